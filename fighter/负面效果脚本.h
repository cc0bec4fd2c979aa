#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

class Character;

// Damage over time on a fighter, with a coloured flash at every tick. Fighter code adds it to the
// affected fighter's object (or reuses the one there) and calls 初始化; calling it again restarts
// the effect with new values. Kinds and tick intervals: "中毒" 2 s, "中毒2" 1 s, "灼烧" 1.5 s,
// "黑炎" 1 s. A tick comes only after a full interval; each deals 伤害比例 of 总血量 as fixed damage.
class 负面效果脚本 : public engine::Component {
    ENGINE_COMPONENT(负面效果脚本)
public:
    engine::Ref<Character> 绑定角色;  // none once the effect is over
    float 持续时间计时 = 0;
    float 触发时间计时 = 0;
    float 伤害比例 = 0;
    std::string 效果类型;

    void 初始化(Character* 绑定角色, const std::string& 效果类型, float 持续时间, float 伤害比例);
    void Update() override;
    void VisitFields(engine::FieldVisitor& v) override;
};
