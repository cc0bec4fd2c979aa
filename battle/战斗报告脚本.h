#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "fighter/Character.h"

class 战斗通用事件;

// The launcher's watch over the battles it starts, on an object kept across scene loads.
//   - With 己方人机 set, the own fighter plays under its computer control while a battle runs, as
//     the opposing one does and at its level: a battle of computer against computer; an open war
//     chest takes its first choice.
//   - It notes every fighter that takes part in a battle: those that stand in the own or the
//     opposing slot of the global state (the members of a team battle one after another; a squad
//     member once over all the bouts it fights, its moves added up) and the arena's four, and
//     keeps what each one last showed, also after it left the field.
//   - When the result panel opens it hands 报告 one line, once per battle (结果行).
class 战斗报告脚本 : public engine::Component {
    ENGINE_COMPONENT(战斗报告脚本)
public:
    struct 参战记录 {
        std::string 名称;  // the fighter's own name (角色名称)
        int 血量 = 0;
        Character::出招统计 出招次数;
    };

    bool 己方人机 = false;
    std::function<void(const std::string&)> 报告;

    // "result: <outcome> frame=<N> | <fighter> hp=<h> normal=<n> skill=<n> ultimate=<n> scroll=<n>
    // summon=<n> substitution=<n> | <fighter> ...", one segment per fighter in the order they came in.
    // "normal=<n> skill=<n> ultimate=<n> scroll=<n> summon=<n> substitution=<n>": a segment's counts.
    static std::string 出招文本(const Character::出招统计& 出招次数);
    static std::string 结果行(const std::string& 结果, uint64_t 帧, const std::vector<参战记录>& 参战);

    const std::vector<参战记录>& 参战() const { return 记录_; }
    bool 已报告() const { return 已报告_; }

    void Update() override;

private:
    // A fighter on the field and the record it feeds. In a squad battle a member is known by its
    // side and lineup slot (成员), so that it keeps one record over the bouts it fights.
    struct 出场 {
        engine::Ref<Character> 角色;
        std::string 成员;
        Character::出招统计 先前;  // its moves in the bouts before this fighter object
    };
    void 记下(Character* 角色, std::string_view 成员);

    engine::Ref<战斗通用事件> 战斗_;
    std::vector<出场> 出场_;
    std::vector<参战记录> 记录_;
    bool 已报告_ = false;
};
