#pragma once
#include <string>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "fighter/Character.h"
#include "fighter/角色钩子.h"

class 人机控制脚本;

// The lightning-armour brawler. Holding more than 3 ultimate points at certain moments switches on
// the form "雷凯" with a full meter that drains 5 a second (armour 2 on the skill clips, and a
// normal attack whose detection catches a reeling opponent jumps into the grab finisher). Both
// skills have a second stage in a 3-s window after a landing hit and cross into two combos; the
// blue circles the skills leave unlock the sub-skills for 3 s, which teleport to the opponent the
// circle caught. The scroll "傀儡术" summons a partner instead of the scroll service. The strong
// variant keeps the form, chains only the finisher and opens the windows on every skill.
//
// The frame script (A动画事件) is the table in Kestivar帧表.cpp; the circles and the partner are
// Kestivar特效脚本.
class Kestivar : public Character {
    ENGINE_COMPONENT(Kestivar)
public:
    bool 二技能抓到 = false;
    bool 一技能抓到 = false;
    bool 一技能踩中 = false;
    engine::Ref<Character> 一技能踩中目标;
    engine::Ref<Character> 蓝圈检测目标;
    engine::Ref<engine::GameObject> 雷凯;   // child "雷凯", found at creation
    engine::Ref<engine::GameObject> 雷凯1;  // child "雷凯1", found at creation
    float 子技能1存在时间 = 0;
    float 子技能2存在时间 = 0;

    void Crastel子技能解锁();
    void Crastel子技能二解锁();
    // With more than 3 points: the form on and the meter full.
    void 形态刷新();
    bool 在雷凯() const { return 特殊形态 == "雷凯"; }
    bool 是强者() const { return 强化形态 == "强者"; }
    engine::Vec3 底座() const;
    int 朝向() const { return 攻击方向.x < 0 ? -1 : 1; }

    // ---- overrides ----
    INKSTORM_OVERRIDES(Awake, Start, 切换上场, Update, 霸体更新, 使用普攻, 使用一技能, 使用二技能, 使用秘卷, 使用通灵, 使用子技能一, 使用子技能二, 命中回调,
                       抓取回调, A动画事件, 困难人机自定义)

private:
    void 图标(int 一技能图标, int 二技能图标);
};
