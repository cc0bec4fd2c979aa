#pragma once
#include <string>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "fighter/Character.h"
#include "fighter/角色钩子.h"

namespace engine {
class Animator;
}  // namespace engine
class 人机控制脚本;
class 残影;
class Tervolt特效脚本;

// The charge sorcerer. Both skills run on two charges each instead of cooldowns, one back every
// 11 s, shown on the energy bar (技能图标 7 + 3 x skill-one charges + skill-two charges); the meter
// itself is pinned at 99. Skills start a 2-s enhanced form "强化" in which a skill press gives its
// second stage. An upward normal chain marks a target and teleports onto it in the air; the combo
// strike of skill two raises the crit rate for 6 s; the substitution button is a dodge when free.
// The strong variant pays 25 energy per skill instead of a charge.
//
// The frame script (A动画事件) is the table in Tervolt帧表.cpp; the orbs and the ultimate object are
// Tervolt特效脚本.
class Tervolt : public Character {
    ENGINE_COMPONENT(Tervolt)
public:
    bool 普攻是否追踪命中 = false;
    bool 二技能是否追踪命中 = false;
    bool 是否空中技能图标 = false;
    bool 奥义抓取命中 = false;
    bool 奥义是否追踪 = false;
    engine::Ref<Character> 当前追踪目标;
    float 一技能充能计时 = 0;
    float 二技能充能计时 = 0;
    float 充能冷却 = 11;
    float 强化技能计时 = 0;
    float 初始移速 = 0;
    int 一技能能量数 = 0;
    int 二技能能量数 = 0;
    // The skill-one orb of the last "一技能1段" with its 出池代数; read it through 当前一技能球().
    engine::Ref<engine::GameObject> 一技能球;
    int 一技能球出池代数 = 0;
    // The ultimate object of the last catch with its 出池代数, and whether the fighter waits,
    // vanished and frozen, for that object to release it.
    engine::Ref<engine::GameObject> 奥义特效;
    int 奥义特效出池代数 = 0;
    bool 奥义冻结中 = false;
    engine::Ref<engine::Animator> 隔绝障特效;  // child "隔绝障特效", found at creation
    engine::Ref<engine::Animator> 咒术特效;    // child "咒术特效", found at creation
    engine::Ref<残影> 残影控制器;

    Tervolt特效脚本* 当前一技能球();
    void Tervolt能量条更新();
    void 保存奥义特效(engine::GameObject* 对象);
    // Ends the ultimate's wait: the animation runs again and the fighter shows.
    void 奥义冻结解除();
    void Kembrow强化技能();
    void Kembrow强化技能解除();
    void 暴击率提升();
    engine::Routine 暴击率提升协程();
    bool 是强者() const { return 强化形态 == "强者"; }
    // The marked target when it is live (exists, not invulnerable, at least 1 health); otherwise
    // the mark is dropped and nullptr comes back.
    Character* 活标记();
    void 刷新技能图标(int 一技能图标, int 二技能图标, int 奥义图标);
    engine::Vec3 底座() const;
    int 朝向() const { return 攻击方向.x < 0 ? -1 : 1; }

    // ---- overrides ----
    INKSTORM_OVERRIDES(Awake, Start, 切换上场, Update, 霸体更新, 冷却重置, 使用普攻, 使用一技能, 使用二技能, 使用秘卷, 使用奥义, 使用替身, 命中回调,
                       抓取回调, A动画事件, 困难人机自定义)

private:
    bool 付得起(int 技能) const;
    void 付费(int 技能);
};
