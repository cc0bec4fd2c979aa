#pragma once
#include "fighter/Attack.h"
#include "fighter/抓取框行.h"

// The grab box: seizes an opposing fighter and holds it for 抓取时间, where it stands
// ("原地抓取"), at the box's anchor ("固定抓取") or on the moving owner or effect ("跟随抓取"),
// writing its tag 抓取标志 into the target. Shares list, re-test, height test, damage, feedback,
// spark and callbacks with the attack box; no strength test of its own and no hit-stop.
//
// Who can be seized after a passed height test:
//   "无", "浮空", "僵直", and "躺地" only when 抓取是否对地 is set -> 抓取攻击效果
//   "抓取" under the tag 破抓标志                                -> 抓取攻击效果 again
//   "抓取" under another tag                                    -> damage only (仅伤害效果)
//   any other state                                             -> nothing; the target stays listed
class 抓取框 : public Attack {
    ENGINE_COMPONENT(抓取框)
public:
    using Attack::初始化;

    // The row the box was made from, kept whole (its texts last as long as the box: 框行记录::常驻).
    抓取框行 来源行{};

    // Takes its description from the row, as the attack box does (band, points kind, the owner's
    // or the effect's box); the hold offset is along 朝向.
    void 初始化(const 抓取框行& 行, float 朝向, Character* 绑定角色, 攻击特效脚本* 绑定特效 = nullptr);

    void 攻击命中判定(Character* 敌人) override;
};
