#pragma once
#include "fighter/Attack.h"
#include "fighter/攻击框行.h"

// The attack box: a hit that applies, per state of the target, the effect, parameter and hit
// animation of its description (airborne, standing, lying, grabbed) through 通用攻击效果.
//
// Effect choice after a passed height test:
//   "浮空", or "无"/"僵直" above 0.1 of height  -> 对浮空效果 with 攻击强度
//   "无" or "僵直" on the ground              -> 对站立效果 with 攻击强度
//   "躺地"                                   -> 对躺地效果 with 攻击强度
//   "抓取" under the tag 破抓标志              -> 对抓取效果 (parameter 抓取高度) with strength 2
//   "抓取" under another tag                  -> damage only (仅伤害效果)
//   any other state ("死亡")                  -> nothing; the target stays listed
class 攻击框 : public Attack {
    ENGINE_COMPONENT(攻击框)
public:
    using Attack::初始化;

    // The row the box was made from, kept whole (its texts last as long as the box: 框行记录::常驻).
    攻击框行 来源行{};

    // Takes its description from the row: the band is placed on the owner (a row may say "around
    // its float height"), "" points kind means the label, the pull position is along 朝向. Without
    // 绑定特效 it is the owner's box: the side is the owner's and the knock-back direction is
    // multiplied by the owner's facing. With one it is that effect's box: the side is the effect's,
    // the knock-back direction is multiplied by the effect's facing, and callbacks, hit sounds and
    // "自定义" sparks go to the effect.
    void 初始化(const 攻击框行& 行, float 朝向, Character* 绑定角色, 攻击特效脚本* 绑定特效 = nullptr);

    void 攻击命中判定(Character* 敌人) override;
};
