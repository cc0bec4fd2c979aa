#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "control/人机控制脚本.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "fighter/Attack.h"
#include "fighter/攻击框行.h"
#include "fighter/攻击特效脚本.h"
#include "roster/celestial/Jendrash/Jendrash.h"
#include "roster/celestial/Jendrash/Jendrash技能特效脚本.h"
#include "roster/placeholder/占位角色.h"
#include "state/E_人机难度.h"
#include "state/全局管理脚本.h"
#include "tests/roster/FreeFighterChecks.h"
#include "tests/roster/RosterTestTools.h"

// Jendrash: the move tour through every row of both frame tables, the energy thresholds of the
// counter stance and the sub-skills, the counter by the kind of the incoming box, flight, the
// execution's unlock, the ultimate lead-in's targets, the vanish of the full ultimate, the armour
// by clip and the computer hook.
namespace {

using E = Jendrash技能特效脚本;

class JendrashTest : public RosterFoeTest<Jendrash> {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(SpawnWithFoe("Jendrash", true)); }

    bool Idle(int frames = 900) {
        return arena.Until([&] { return own->攻击状态 == "无" && own->受击状态 == "无"; }, frames);
    }
    // Idle, landed, on the ground form, the foe up and `dx` ahead.
    void Reset(float dx = 3) {
        ASSERT_TRUE(Idle());
        arena.Until([&] { return own->特殊形态 == "暂无" && own->攻击状态 == "无"; }, 300);
        ASSERT_TRUE(Idle());
        arena.Until([&] { return foe->受击状态 == "无" && !foe->是否无敌; }, 300);
        // The placeholder's getting-up invincibility is not what the tour is about.
        while (foe->是否无敌) foe->无敌解除();
        own->落地();
        own->一技能冷却计时 = own->二技能冷却计时 = own->奥义冷却计时 = own->秘卷冷却计时 = 0;
        own->当前能量 = 75;
        own->底座位置->SetPosition({0, -2, 0});
        own->设置朝向(1);
        if (dx > 0) KeepFoe(dx);
        else FoeAway();
    }
    void Stance() {
        own->二技能冷却计时 = 0;
        own->当前能量 = 75;
        own->使用二技能();
        ASSERT_TRUE(own->虚化中());
    }
    // An effect of Jendrash's template 0 playing `clip`, owned by `owner`, at `x` on the floor.
    E* Effect(Character* owner, const char* clip, float x, int entry = 0) {
        engine::GameObject* o = owner->生成攻击特效(own->技能特效(entry), {x, -2}, {1, 1}, static_cast<int>(owner->攻击方向.x),
                                                    clip, owner, owner->角色归属, "暂无", 0);
        return o ? o->GetComponentInChildren<E>(true) : nullptr;
    }
    bool Reached(const char* clip, float frame) {
        return arena.Until([&] { return own->当前片段名() == clip && ClipFrame(*own) >= frame; }, 200);
    }
};

TEST_F(JendrashTest, TheMoveTourFiresEveryRowOfBothFrameTables) {
    auto none = [] {};
    own->攻击转阶段("出场", "出场", 0);
    // The chain to stage 6, whose diving grab catches; then the flying normal, whose grab misses.
    ASSERT_NO_FATAL_FAILURE(Reset(3));
    ASSERT_TRUE(Hold([&] { own->使用普攻(); KeepFoe(3); }, [&] { return In("普攻6段"); }, 400));
    ASSERT_TRUE(Hold([&] { KeepFoe(1); }, [&] { return own->普攻6a命中; }, 30));
    ASSERT_TRUE(Idle());
    // Stage 6's combination window leads into the enhanced lead-in, which plays out.
    ASSERT_NO_FATAL_FAILURE(Reset(3));
    ASSERT_TRUE(Hold([&] { own->使用普攻(); KeepFoe(3); }, [&] { return In("普攻6段"); }, 400));
    ASSERT_TRUE(Hold([&] { own->使用奥义(); }, [&] { return In("奥义1段强化"); }, 60));
    ASSERT_TRUE(Idle());
    ASSERT_NO_FATAL_FAILURE(Reset(0));
    own->飞行启动();
    own->使用普攻();
    ASSERT_TRUE(In("普攻6段"));
    ASSERT_TRUE(Idle());
    // The enhanced normal from the stance.
    ASSERT_NO_FATAL_FAILURE(Reset(3));
    ASSERT_NO_FATAL_FAILURE(Stance());
    own->使用普攻();
    ASSERT_TRUE(In("普攻强化"));
    // Skill one on the ground: caught and held into the held press; caught and on into the
    // follow-up with the fireball and stage 5; missed; caught and on into its ultimate.
    ASSERT_NO_FATAL_FAILURE(Reset(3));
    ASSERT_TRUE(Hold([&] { own->使用一技能(); }, [&] { return In("一技能长按"); }, 120));
    ASSERT_TRUE(Idle());
    ASSERT_NO_FATAL_FAILURE(Reset(3));
    own->使用一技能();
    ASSERT_TRUE(Hold([&] { own->使用普攻(); }, [&] { return In("普攻5段"); }, 200));
    ASSERT_TRUE(Idle());
    for (float foeAt : {3.f, 0.f}) {
        ASSERT_NO_FATAL_FAILURE(Reset(foeAt));
        own->使用一技能();
        ASSERT_TRUE(In("一技能1段"));
        ASSERT_TRUE(Idle());
    }
    ASSERT_NO_FATAL_FAILURE(Reset(3));
    own->使用一技能();
    ASSERT_TRUE(Hold([&] { own->使用奥义(); }, [&] { return In("一技能奥义"); }, 120));
    ASSERT_TRUE(Idle());
    // Skill one in the air: missed (it takes off), and caught (it skips to its slam).
    for (bool caught : {false, true}) {
        ASSERT_NO_FATAL_FAILURE(Reset(0));
        own->滞空(3);
        own->浮空高度 = 3;  // what the next upkeep reads off the sprite
        own->使用一技能();
        ASSERT_TRUE(In("一技能空中"));
        if (caught) {
            ASSERT_TRUE(Reached("一技能空中", 5));
            own->抓取回调("一技能命中检测", own, foe);
        }
        ASSERT_TRUE(Idle());
    }
    // The enhanced skill one.
    ASSERT_NO_FATAL_FAILURE(Reset(3));
    ASSERT_NO_FATAL_FAILURE(Stance());
    own->使用一技能();
    ASSERT_TRUE(In("一技能强化"));
    ASSERT_TRUE(Idle());
    // The execution, unlocked: its grab catches; then it misses.
    for (bool caught : {true, false}) {
        ASSERT_NO_FATAL_FAILURE(Reset(3));
        own->是否可夺舍 = true;
        own->使用一技能();
        ASSERT_TRUE(arena.Until([&] { return In("斩杀技"); }, 120));
        if (!caught) FoeAway();
        ASSERT_TRUE(Idle());
    }
    own->是否可夺舍 = false;
    // The melee counter, from a blow of the foe during the stance.
    ASSERT_NO_FATAL_FAILURE(Reset(3));
    ASSERT_NO_FATAL_FAILURE(Stance());
    arena.Frames(2);
    FoeStrikes();
    ASSERT_TRUE(arena.Until([&] { return In("二技能防反"); }, 10));
    ASSERT_TRUE(Idle());
    // The sub-skills: the ground rod catching, the air rod missing, the ground rod missing, the
    // pillar.
    for (int pass = 0; pass < 4; ++pass) {
        ASSERT_NO_FATAL_FAILURE(Reset(pass == 0 || pass == 3 ? 3 : 0));
        if (pass == 1) own->飞行启动();
        ASSERT_NO_FATAL_FAILURE(Stance());
        if (pass == 3) own->使用子技能二();
        else own->使用子技能一();
        ASSERT_TRUE(own->攻击状态.rfind("子技能", 0) == 0) << pass;
        ASSERT_TRUE(Idle());
        arena.Frames(60);
    }
    // The ultimate lead-ins and, with 4 points, the full ultimates.
    ASSERT_NO_FATAL_FAILURE(Reset(3));
    own->使用奥义();
    ASSERT_TRUE(In("奥义1段"));
    ASSERT_TRUE(Idle());
    for (bool stance : {false, true}) {
        ASSERT_NO_FATAL_FAILURE(Reset(3));
        if (stance) { ASSERT_NO_FATAL_FAILURE(Stance()); }
        own->当前奥义点数 = 4;
        own->使用奥义();
        ASSERT_TRUE(In(stance ? "奥义1段强化" : "奥义1段"));
        ASSERT_TRUE(Hold([&] { own->使用普攻(); }, [&] { return In(stance ? "奥义空中" : "奥义"); }, 60));
        ASSERT_TRUE(Idle());
        arena.Frames(90);
    }
    // The scrolls it plays itself: "扦插" and "时空间", whose window replays it and throws the rod
    // detection.
    ASSERT_NO_FATAL_FAILURE(Reset(6));
    own->绑定秘卷 = "扦插";
    own->使用秘卷();
    ASSERT_TRUE(In("秘卷时雨"));
    ASSERT_TRUE(Idle());
    for (bool normal : {true, false}) {
        ASSERT_NO_FATAL_FAILURE(Reset(3));
        own->绑定秘卷 = "时空间";
        own->使用秘卷();
        ASSERT_TRUE(In("秘卷时空间"));
        ASSERT_TRUE(Hold(none, [&] { return own->组合技可接; }, 30));
        if (normal) own->使用普攻();
        else own->使用二技能();
        EXPECT_FALSE(own->组合技可接);
        ASSERT_TRUE(Idle());
        arena.Frames(40);
    }
    ExpectEveryRowFired("Jendrash帧表");
    ExpectEveryRowFired("Jendrash特效帧表");
}

// Energy: 74 at the start, at most 75 after every upkeep; skill two asks for more than 25, a
// sub-skill for 25 exactly.
TEST_F(JendrashTest, SkillTwoNeedsMoreThan25EnergyAndASubSkillExactly25) {
    EXPECT_FLOAT_EQ(own->总能量, 75);
    EXPECT_NEAR(own->当前能量, 74, 0.2f);
    own->当前能量 = 74;
    own->使用二技能();
    ASSERT_TRUE(own->虚化中());
    EXPECT_FLOAT_EQ(own->当前能量, 49);
    EXPECT_TRUE(own->子技能一可接);
    own->使用二技能();  // a second press during the stance does nothing
    EXPECT_FLOAT_EQ(own->当前能量, 49);
    ASSERT_TRUE(arena.Until([&] { return !own->虚化中(); }, 120));
    EXPECT_FALSE(own->子技能一可接);

    own->二技能冷却计时 = 0;
    own->当前能量 = 25;
    own->使用二技能();
    EXPECT_FALSE(own->虚化中());
    EXPECT_FLOAT_EQ(own->当前能量, 25);

    // A stance opened with 50 offers the sub-skills (25 left after paying), which take exactly 25.
    own->当前能量 = 50;
    own->使用二技能();
    ASSERT_TRUE(own->虚化中());
    EXPECT_FLOAT_EQ(own->当前能量, 25);
    EXPECT_TRUE(own->子技能一可接);
    own->使用子技能二();
    EXPECT_TRUE(In("子技能二"));
    EXPECT_FLOAT_EQ(own->当前能量, 0);
    EXPECT_FALSE(own->子技能一可接);

    ASSERT_TRUE(Idle());
    own->冷却重置();
    EXPECT_FLOAT_EQ(own->当前能量, 99);
    // The base caps it at the start of each frame; the regeneration after that adds a frame's worth.
    arena.Frames(1);
    EXPECT_LE(own->当前能量, 75 + 2.6f / 30);
}

// The stance counters by the kind of the incoming box: a blow plays the counter clip with a 5 s
// skill-two cooldown; a projectile (ended at once) and a technique lengthen the stance instead.
// Own-side boxes and blows against armour 3 do nothing.
TEST_F(JendrashTest, TheCounterGoesByTheKindOfTheIncomingBox) {
    struct Case {
        const char* name;
        const char* effectClip;  // nullptr: a blow of the foe
        bool flying;
        bool ownSide;
        int armour;
        const char* stage;  // expected after the box arrives
        float stance;       // expected stance left (0: ended), checked loosely
    };
    const Case cases[] = {
        {"blow", nullptr, false, false, 0, "二技能防反", 0},
        {"blow against armour 3", nullptr, false, false, 3, "无", 0.85f},
        {"projectile", "一技能火球", true, false, 0, "无", 1.9f},
        {"technique", "子技能石柱", false, false, 0, "无", 1.5f},
        {"own projectile", "一技能火球", true, true, 0, "无", 0.85f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Idle());
        arena.Until([&] { return !own->虚化中() && !foe->是否时停 && own->二技能冷却计时 <= 0; }, 400);
        own->二技能冷却计时 = 0;
        own->落地();
        KeepFoe(2);
        ASSERT_NO_FATAL_FAILURE(Stance());
        arena.Frames(2);
        own->是否霸体 = c.armour > 0;
        own->霸体等级 = c.armour;
        E* fx = nullptr;
        if (!c.effectClip) {
            FoeStrikes();
        } else {
            Character* owner = c.ownSide ? static_cast<Character*>(own) : foe;
            fx = Effect(owner, c.effectClip, BaseX(own));
            ASSERT_NE(fx, nullptr);
            fx->是否飞行物 = c.flying;
            攻击框行 r{.说明 = "普攻", .给豆类型 = "普攻", .伤害 = 10, .强度 = 0, .宽 = 4, .深 = 3, .持续 = 0.2f,
                       .高度 = {false, 0, 6}};
            fx->生成攻击框(r);
        }
        arena.Frames(2);
        own->是否霸体 = false;
        EXPECT_EQ(own->攻击状态, c.stage);
        if (c.stance == 0) {
            EXPECT_FALSE(own->虚化中());
            EXPECT_GT(own->二技能冷却计时, 4.5f);
        } else {
            EXPECT_NEAR(own->二技能虚化计时, c.stance, 0.12f);
        }
        if (fx && c.flying && !c.ownSide) { EXPECT_FALSE(fx->特效底座->activeSelf()) << "the projectile ends at once"; }
        ASSERT_TRUE(Idle());
        arena.Until([&] { return !own->虚化中(); }, 200);
    }
}

// An absorbed projectile with less than 25 energy still lengthens the stance and gives
// invulnerability, but offers no sub-skill.
TEST_F(JendrashTest, AnAbsorbWithoutEnergyOffersNoSubSkill) {
    ASSERT_NO_FATAL_FAILURE(Stance());
    own->当前能量 = 10;
    own->子技能一可接 = false;
    own->触发防反("飞行物");
    EXPECT_FLOAT_EQ(own->二技能虚化计时, 2);
    EXPECT_TRUE(own->是否无敌);
    EXPECT_FALSE(own->子技能一可接);
    own->当前能量 = 30;
    own->触发防反("忍术");
    EXPECT_FLOAT_EQ(own->二技能虚化计时, 1.6f);
    EXPECT_TRUE(own->子技能一可接);
}

// Being hit ends the flight's form but not its timer; a later start runs from 2.5 s again.
TEST_F(JendrashTest, AHitEndsTheFlightButNotItsTimer) {
    own->飞行启动();
    arena.Frames(10);
    ASSERT_EQ(own->特殊形态, "飞行");
    EXPECT_EQ(own->当前片段名(), "待机（飞行）");
    const float left = own->飞行计时;
    own->僵直(0, 1, "地面受击1");
    arena.Frames(1);
    EXPECT_EQ(own->特殊形态, "暂无");
    EXPECT_NEAR(own->飞行计时, left, 0.05f);
    ASSERT_TRUE(Idle());
    own->飞行启动();
    EXPECT_FLOAT_EQ(own->飞行计时, 2.5f);
    // Running out while idle plays the landing.
    ASSERT_TRUE(arena.Until([&] { return In("飞行解除"); }, 200));
}

// A skill-one grab unlocks the execution only on one of the two live fighter instances strictly
// below 16 % health.
TEST_F(JendrashTest, TheExecutionUnlocksOnALiveFighterBelowSixteenPercent) {
    全局管理脚本* g = arena.world.CreateObject("全局")->AddComponent<全局管理脚本>();
    ASSERT_NE(全局管理脚本::Instance.Get(), nullptr);
    struct Case {
        float ratio;
        bool instance;
        bool unlocks;
    };
    for (const Case& c : {Case{0.16f, true, false}, Case{0.15f, false, false}, Case{0.15f, true, true}}) {
        own->是否可夺舍 = false;
        全局管理脚本::Instance->敌方角色实例 = c.instance ? static_cast<Character*>(foe) : nullptr;
        foe->当前血量 = static_cast<int>(c.ratio * foe->总血量);
        own->抓取回调("一技能命中检测", own, foe);
        EXPECT_TRUE(own->一技能抓取命中);
        EXPECT_EQ(own->是否可夺舍, c.unlocks) << c.ratio << (c.instance ? " instance" : " other");
    }
    (void)g;
}

// The lead-in drops one block on every target its box reported (twice for one reported twice),
// or one 8 ahead when none was; a target gone by then is skipped.
TEST_F(JendrashTest, TheLeadInDropsABlockOnEveryRecordedTarget) {
    auto blocks = [&] { return EffectsPlaying<E>(arena.world, "奥义玄方坠"); };
    FoeAway();
    own->使用奥义();
    ASSERT_TRUE(Reached("奥义1段", 11));
    ASSERT_EQ(blocks().size(), 1u);
    EXPECT_NEAR(blocks()[0]->根位置().x, BaseX(own) + 8 * own->攻击方向.x, 0.01f);
    ASSERT_TRUE(Idle());
    arena.Frames(40);

    own->奥义冷却计时 = 0;
    占位角色* gone = arena.Spawn<占位角色>("占位角色", "敌方", 30);
    own->使用奥义();
    ASSERT_TRUE(Reached("奥义1段", 5));
    own->奥义追踪目标 = {foe, foe, gone};
    own->奥义是否追踪 = true;
    arena.world.Destroy(gone->底座对象());
    ASSERT_TRUE(Reached("奥义1段", 11));
    ASSERT_EQ(blocks().size(), 2u);
    for (E* b : blocks()) EXPECT_NEAR(b->根位置().x, BaseX(foe), 0.01f);
}

// The full ultimate's vanish lasts from its label 3 to label 5; when the stage is cut off before
// label 5 (a new stage, his death) it ends with it, so he never stays vanished.
TEST_F(JendrashTest, TheUltimatesVanishEndsWithItsStage) {
    for (bool dies : {false, true}) {
        SCOPED_TRACE(dies ? "death" : "a new stage");
        ASSERT_TRUE(Idle());
        own->奥义冷却计时 = 0;
        own->当前奥义点数 = 4;
        own->使用奥义();
        ASSERT_TRUE(Hold([&] { own->使用普攻(); }, [&] { return In("奥义"); }, 60));
        ASSERT_TRUE(arena.Until([&] { return own->是否消失; }, 60));
        EXPECT_TRUE(own->是否无敌);
        if (dies) own->当前血量 = 0;
        else own->攻击转阶段("普攻1段", "普攻1段", 0);
        arena.Frames(1);
        EXPECT_FALSE(own->是否消失);
        EXPECT_FALSE(own->是否无敌);
        EXPECT_EQ(own->无敌层数, 0);
    }
}

// The execution's finishing box reaches the victim its grab holds up in the air and takes a
// quarter of its health.
TEST_F(JendrashTest, TheExecutionTakesAQuarterOfTheHeldVictimsHealth) {
    ASSERT_NO_FATAL_FAILURE(Reset(3));
    own->是否可夺舍 = true;
    own->使用一技能();
    ASSERT_TRUE(arena.Until([&] { return In("斩杀技"); }, 120));
    const int before = foe->当前血量;
    ASSERT_TRUE(arena.Until([&] { return own->是否可夺舍特写; }, 30)) << "the grab caught nobody";
    ASSERT_TRUE(Idle());
    EXPECT_NEAR(before - foe->当前血量, foe->总血量 / 4, foe->总血量 / 100);
}

TEST_F(JendrashTest, ArmourFollowsTheClip) {
    ExpectArmourByClip(*own, "普攻1段",
                       {{"奥义", 0, false, 3},
                        {"秘卷时空间", 2, true, 3},
                        {"一技能1段", 3, false, 1},
                        {"子技能一空中", 0, false, 1},
                        {"一技能1段", 2, true, 2},
                        {"普攻3段", 2, false, 0},
                        {"普攻强化", 0, false, 0}});
}

// The hook under the hard computer opponent: with 4 points against a target it can finish, the
// full ultimate, and the free lead-in otherwise.
TEST_F(JendrashTest, TheComputerHookPlaysTheUltimateForAKill) {
    人机控制脚本* ai = own->人机控制器.Get();
    ASSERT_NE(ai, nullptr);
    ai->锁定目标 = foe;
    ai->绑定角色 = own;
    ai->人机状态 = "攻击";
    ai->当前水平距离 = 3;
    own->一技能冷却计时 = 5;
    foe->替身冷却计时 = 10;
    foe->当前血量 = 2000;
    own->当前奥义点数 = 4;
    own->奥义可接 = true;
    own->困难人机自定义(ai);
    EXPECT_TRUE(In("奥义"));
    EXPECT_EQ(own->当前奥义点数, 0);
    ASSERT_TRUE(Idle());
    // No kill in sight: the lead-in.
    foe->当前血量 = foe->总血量;
    own->当前奥义点数 = 4;
    own->奥义冷却计时 = 0;
    own->困难人机自定义(ai);
    EXPECT_TRUE(In("奥义1段"));
    // A computer-driven fighter's normal does not turn the lead-in into the ultimate.
    ai->是否启用人机 = true;
    arena.Frames(3);
    own->使用普攻();
    EXPECT_TRUE(In("奥义1段"));
}

TEST_F(JendrashTest, ClipJumpsKeepTheirOrder) {
    const ClipJump jumps[] = {
        {"A动画事件", 28, {1, 2, 3, 4, 5}, {6, 11}, false, true, 3},
        {"A动画事件", 40, {1, 2, 3, 4, 31}, {5, 6, 7}, false, true, 3},
        {"A动画事件", 150, {1, 2, 3, 4, 11, 12}, {31}, true, true, 11},
        {"A动画事件", 27, {1, 2}, {3}, false, false, -1},
    };
    const char* clips[] = {"普攻6段", "一技能1段", "斩杀技", "秘卷时空间"};
    for (int i = 0; i < 4; ++i) {
        engine::ClipPtr clip = FindClip("Jendrash", clips[i]);
        ASSERT_TRUE(clip) << clips[i];
        for (const std::string& f : JumpFaults(*clip, jumps[i])) ADD_FAILURE() << f;
    }
    engine::ClipPtr rod = FindClip("Jendrash特效", "子技能黑棒地面");
    ASSERT_TRUE(rod);
    for (const std::string& f : JumpFaults(*rod, {"B动画事件", 24, {1, 2}, {3, 4}})) ADD_FAILURE() << f;
}

}  // namespace

namespace {

// The fourth stage's grab holds the foe up at the fighter's flying height, out of reach of the
// stage's two strikes; brought down with the fighter once the first strike's box is gone, the foe
// still held by that grab takes the second strike's full 160.
TEST_F(JendrashTest, TheFourthStagesSecondStrikeHurtsATargetItsGrabStillHolds) {
    ASSERT_NO_FATAL_FAILURE(Reset(3));
    own->暴击率 = -1;
    ASSERT_TRUE(Hold([&] { own->按下(Character::出招按键::普攻); KeepFoe(3); }, [&] { return In("普攻4段"); }, 300));
    ASSERT_TRUE(arena.Until([&] { return ClipFrame(*own) >= 11.5f; }, 60));
    ASSERT_EQ(foe->受击状态, 受击态::抓取);
    ASSERT_EQ(foe->抓取标志, "Jendrash4a抓取");
    const int hp = foe->当前血量;
    own->落地();
    ASSERT_TRUE(arena.Until([&] { return foe->当前血量 < hp || !In("普攻4段"); }, 10));
    EXPECT_EQ(hp - foe->当前血量, 160);
}

// The fifth stage's ground check is timed longer than the clip: waited out, near the foe and away
// from it, the fighter is free with none of its own boxes open.
TEST_F(JendrashTest, TheFifthStageClosesItsBoxesWithIt) {
    for (float dx : {3.f, 0.f}) {
        ASSERT_NO_FATAL_FAILURE(Reset(dx));
        ASSERT_TRUE(Hold([&] { own->使用普攻(); }, [&] { return In("普攻5段"); }, 300)) << dx;
        ASSERT_TRUE(arena.Until([&] { return own->攻击状态 != "普攻5段"; }, 120)) << dx;
        ASSERT_EQ(own->攻击状态, "无") << dx;
        arena.Frames(2);
        const std::vector<std::string> open = OwnBoxesOpen(arena.world, *own);
        EXPECT_TRUE(open.empty()) << dx << ": " << (open.empty() ? "" : open.front());
    }
}

}  // namespace
