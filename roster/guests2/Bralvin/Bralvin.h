#pragma once
#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "fighter/Character.h"
#include "fighter/角色钩子.h"

class 人机控制脚本;

// The dash-and-counter swordsman. Its skills cost 25 energy instead of running on cooldowns
// (energy refills 3.5 a second, 5 in the released form; below 25 both skill icons are covered).
// Skill two is a short dash: an opposing box entering its dodge sensor (Bralvin完美闪避脚本) in
// the dash's first 0.2 s (0.25 s released) is a perfect dodge: the other side freezes, time slows,
// energy comes back and for 2 s (3 s) the skills are free. Sub-skill one is a parry stance whose
// first hit turns into the counter stage "格挡". The ultimate button first releases the fighter
// (other clips, faster energy, a health burn above half health); pressed again it plays the
// ultimate, which ends the form. Several hits mark their target and burn it with "黑炎". The
// strong variant ("强者") starts released with 150 energy and no burn.
//
// The frame script (A动画事件) is the table in Bralvin帧表.cpp; the effect objects are
// Bralvin特效脚本.
class Bralvin : public Character {
    ENGINE_COMPONENT(Bralvin)
public:
    float 完美闪避触发计时 = 0;
    float 扫码空间计时 = 0;
    bool 是否格挡成功 = false;
    bool 是否奥义解放 = false;
    bool 是否完美闪避 = false;
    bool 是否普攻4a命中 = false;
    bool 是否普攻抓取命中 = false;
    engine::Ref<engine::GameObject> 奥义解放特效;  // the child "角色位置/奥义解放特效", found at entry
    float 奥义解放烧血计时 = 0;
    engine::Ref<Character> 普攻4a命中目标;
    int 格挡次数上限 = 0;
    // The ultimate's untimed vanish is held (between its first and last labels): the stage's end
    // releases it whichever way the stage ends.
    bool 奥义消失中 = false;

    void 触发完美闪避();
    void Bralvin标记(Character* 命中目标);
    bool 强者() const { return 强化形态 == "强者"; }
    void 显示解放特效(bool shown);
    engine::Vec3 底座() const;
    int 朝向() const { return 攻击方向.x < 0 ? -1 : 1; }

    // ---- overrides ----
    INKSTORM_OVERRIDES(Start, 切换上场, Update, 霸体更新, 冷却重置, 使用普攻, 使用一技能, 使用二技能, 使用秘卷, 使用奥义, 使用子技能一, 受击事件, 命中回调,
                       抓取回调, A动画事件, 困难人机自定义)

private:
    void 转(const char* 状态) { 攻击转阶段(状态, 状态, 0); }
    void 图标(int a, int b, int c);
    void 字幕(const char* 文字);
};
