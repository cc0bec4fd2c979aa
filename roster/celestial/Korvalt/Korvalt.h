#pragma once
#include <array>
#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "fighter/Character.h"
#include "fighter/角色钩子.h"

class 人机控制脚本;
class Korvalt技能特效脚本;
namespace engine {
class TriggerArea;
}

// The element fighter: a five-stage normal chain with two grabs and a pressure-point blow, a
// skill one that repeats a two-hit advance and releases a ball, a counter stance (skill two) with a
// grabbing follow-up, and two sub-skill slots that each hold one element (blade, fire, earth,
// water, wind or lightning), won by a counter or by the follow-up's marking grab and spent by the
// two sub-skill buttons. The strong variant opens the stance from skill one, has an enhanced
// normal attack and gains damage and critical rate while its ultimate points are full.
// The frame script is Korvalt帧表.cpp, the effects Korvalt技能特效脚本, the counter trigger
// Korvalt防反脚本.
class Korvalt : public Character {
    ENGINE_COMPONENT(Korvalt)
public:
    // Element codes of the slots: 0 none, 1 blade, 2 fire, 3 earth, 4 water, 5 wind, 6 lightning.
    static constexpr int k元素数 = 6;

    bool 普攻3a命中 = false;
    bool 普攻抓取命中 = false;
    bool 普攻点穴命中 = false;
    bool 二技能抓取命中 = false;
    bool 碰撞是否修改 = false;
    bool 强者满豆强化 = false;
    bool 二技能是否触发防反 = false;
    int 一技能循环次数 = 0;
    int 子技能待转序号 = 0;
    engine::Vec2 二技能标记位置{0, 0};
    std::array<int, 2> 子技能内容{0, 0};
    engine::Ref<engine::GameObject> 子技能黑棒;
    engine::Ref<engine::GameObject> 强者强化特效;  // the child "强者强化特效" when not set
    // The body collider as it was before the stance widened it.
    engine::Vec2 原碰撞大小{0, 0};
    engine::Vec2 原碰撞偏移{0, 0};

    INKSTORM_OVERRIDES(Awake, Start, 切换上场, Update, 霸体更新, 使用普攻, 使用一技能, 使用二技能, 使用子技能一, 使用子技能二, 命中回调, 抓取回调,
                       A动画事件, 困难人机自定义)

    void Korvalt解锁子技能(const std::string& 类型);
    void Korvalt子技能填充(int 技能内容);
    void Korvalt子技能解除(int 序号);
    // The counter, called by the trigger component with the entering area.
    void Korvalt触发防反(engine::TriggerArea* other);

    // The stance's widened body collider, and putting back the one it replaced.
    void 加宽碰撞();
    void 恢复碰撞();
    // The black rod while its object is on the stage for this fighter.
    Korvalt技能特效脚本* 黑棒效果() const;
    bool 强者() const { return 强化形态 == "强者"; }
    // The icon entry `i` of 技能图标, or an empty name.
    std::string 图标(int i) const;
    // The element state and clip of a code 1-6 (nullptr pair otherwise).
    static std::pair<const char*, const char*> 元素招式(int 代码);

private:
    void 图标刷新();
    // The sub-skill press of slot `槽` (0 or 1).
    void 使用子技能(int 槽);
};
