#pragma once
#include <string>

#include "engine/Math.h"
#include "engine/Object.h"
#include "fighter/Character.h"

class 攻击特效脚本;

// What the two lightning swordsmen Yorrand and Umrath share: the 鸣神 form that strengthens the
// first four normal stages, the guard stance on the ultimate button (1 point, 5 s) and the launch
// of the real ultimate "奥义" from the guard with skill one (form on) or skill two (form off), the
// parry's second skill stages, the mark the lightning balls and the ultimate's grab leave, and the
// callbacks of their grabs. Each fighter adds its own parry, chain ends, armour and frame script.
class 鸣神剑士 : public Character {
public:
    bool 是否防御成功 = false;     // the current guard has parried
    bool 是否鸣神形态 = false;     // the strengthened clips of normal stages one to four
    bool 图标是否改变 = false;     // the skill buttons show the parry follow-ups
    bool 是否奥义抓取命中 = false;  // the ultimate's grab caught someone
    int 二技能循环次数 = 0;         // restarts left of skill one's looping stages
    float 奥义可接计时 = 0;         // the ultimate-launch window of the guard
    engine::Ref<Character> 雷球标记目标;
    // The ultimate's follow-up while it holds the fighter's clip frozen; the freeze ends also when
    // the follow-up is gone, the fighter is hit or leaves the move.
    engine::Ref<攻击特效脚本> 奥义跟随特效;
    int 奥义跟随代数 = 0;
    bool 奥义定格中 = false;

    void VisitFields(engine::FieldVisitor& v) override;

    // The form flag and the energy-bar sprite of the form (技能图标 7 on, 6 off).
    void 切换形态(bool a);
    // The HUD's skill-one, skill-two and ultimate icons (技能图标 indexes).
    void 图标(int 一技能, int 二技能, int 奥义);
    void 能量条图标(int 序号);
    int 朝向() const { return 攻击方向.x < 0 ? -1 : 1; }
    engine::Vec3 底座() const;

    // The guard on the ultimate button.
    void 使用奥义() override;
    void 抓取回调(const std::string& 回调效果, Character* 绑定角色, Character* 命中目标) override;

    // Event 4 of "奥义": after a catch of a marked opponent still there, vanish for 5.5 s, freeze
    // the clip and spawn the follow-up "奥义1段" at the mark's base + 偏移 along the facing
    // (true); otherwise the miss ending from frame 30 (false).
    bool 奥义追击(float 偏移);

protected:
    // Entry: energy full, the HUD redrawn, the icons 0, 1, 2.
    void 入场();
    // Per frame: ends the ultimate's freeze once nothing will end it any more.
    void 奥义定格维护();
    // Normal stages one to four (the strengthened clip in the form) from idle or along the chain;
    // whether one of these rules applied.
    bool 普攻连段();
    // The skill button outside the launch: the second stage after a parry (cooldown 反击冷却),
    // else the first (cooldown 10). 技能 is 1 or 2. Whether a stage started.
    bool 技能起手(int 技能, float 反击冷却);
    // The launch of "奥义" from the guard with skill 技能 (1: form on, 2: form off); 需三点 when a
    // computer-driven fighter needs 3 points. Whether it launched.
    bool 发动奥义(int 技能, bool 电脑需三点);
};
