#include <string>

#include <gtest/gtest.h>

#include "control/人机控制脚本.h"
#include "engine/Animator.h"
#include "engine/Transform.h"
#include "roster/guests2/Umrath/Umrath.h"
#include "roster/guests2/Umrath/Umrath特效脚本.h"
#include "roster/placeholder/占位角色.h"
#include "tests/roster/RosterTestTools.h"

// Umrath: the slides out of the first skill stages and their raw cooldowns, the parry (once, only
// on a hit the guard held, cleared only by a skill from it or a launch), the launch from the guard
// with 2 points for every controller, the ball's mark on its own field, the spike's shorter reach
// and the armour by clip.
namespace {

class UmrathTest : public RosterFoeTest<Umrath> {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(SpawnWithFoe("Umrath", false)); }
    void Guard() {
        own->当前奥义点数 = 1;
        own->奥义冷却计时 = 0;
        own->使用奥义();
        ASSERT_EQ(own->攻击状态, "防御");
        arena.Frames(3);
        ASSERT_TRUE(own->是否护盾) << "the guard clip raises the shield";
    }
    // A strike of the opponent at the fighter with attack strength `strength`.
    void Strike(int strength) {
        攻击框行 r{};
        r.说明 = r.给豆类型 = "普攻";
        r.伤害 = 10;
        r.强度 = strength;
        r.宽 = 4;
        r.深 = 3;
        r.高度 = {false, 0, 6};
        r.站立 = {"僵直", 0.5f, "地面受击1"};
        const engine::Vec3 p = own->底座位置->position();
        foe->底座位置->SetPosition({p.x + 1, p.y, 0});
        foe->生成攻击框(r);
    }
    Umrath特效脚本* Effect(const char* clip, float x) {
        engine::GameObject* o = own->生成攻击特效(own->技能特效(0), {x, own->底座().y}, {1, 1}, 1, clip, own, own->角色归属, "暂无", 0);
        return o ? o->GetComponentInChildren<Umrath特效脚本>(true) : nullptr;
    }
};

// The normal attack during a first skill stage starts its slide and sets that skill's cooldown
// to exactly 12 s, whatever the cooldown reduction.
TEST_F(UmrathTest, TheSlidesSetTheirCooldownRaw) {
    own->一技能冷却缩减比例 = own->二技能冷却缩减比例 = 0.5f;
    for (int skill = 1; skill <= 2; ++skill) {
        own->一技能冷却计时 = own->二技能冷却计时 = 0;
        if (skill == 1) own->使用一技能();
        else own->使用二技能();
        EXPECT_NEAR(skill == 1 ? own->一技能冷却计时 : own->二技能冷却计时, 5, 1e-4f) << "the skill itself is reduced";
        ASSERT_TRUE(arena.Until([&] { return own->普攻可接; }, 240));
        own->使用普攻();
        EXPECT_EQ(own->攻击状态, skill == 1 ? "一技能滑普攻" : "二技能滑普攻");
        EXPECT_EQ(skill == 1 ? own->一技能冷却计时 : own->二技能冷却计时, 12);
        ASSERT_TRUE(Finish());
    }
}

// A hit the guard holds is the parry; a hit that breaks the guard into a hit reaction is none.
TEST_F(UmrathTest, OnlyAHitTheGuardHoldsIsAParry) {
    struct Case {
        int strength;
        bool parries;
    };
    for (const Case c : {Case{1, true}, Case{3, false}}) {
        own->是否防御成功 = false;
        ASSERT_NO_FATAL_FAILURE(Guard());
        Strike(c.strength);
        arena.Until([&] { return own->攻击状态 != "防御"; }, 12);
        EXPECT_EQ(own->是否防御成功, c.parries) << c.strength;
        EXPECT_EQ(own->攻击状态 == "防御成功", c.parries) << c.strength;
        arena.Until([&] { return own->攻击状态 == "无" && own->受击状态 == "无"; }, 600);
        arena.Frames(5);
    }
}

// The parry fires once: later guards cannot parry until a skill used from the parry (or a launch)
// clears the flag; the counter leaves it set.
TEST_F(UmrathTest, TheParryFlagStaysUntilASkillFromTheParryClearsIt) {
    ASSERT_NO_FATAL_FAILURE(Guard());
    FoeStrikes();
    ASSERT_TRUE(arena.Until([&] { return own->攻击状态 == "防御成功"; }, 12));
    FoeStrikes();
    arena.Frames(8);
    EXPECT_EQ(own->攻击状态, "防御成功") << "a second hit restarts nothing";
    own->使用普攻();
    EXPECT_EQ(own->攻击状态, "普攻防反");
    ASSERT_TRUE(Finish(600, 3));
    EXPECT_TRUE(own->是否防御成功);
    ASSERT_NO_FATAL_FAILURE(Guard());
    FoeStrikes();
    arena.Frames(8);
    EXPECT_EQ(own->攻击状态, "防御");
    ASSERT_TRUE(Finish());
    // From a parry, a skill clears the flag (a guard entered with it set cannot parry, so the
    // parry state is set up here).
    own->攻击状态 = "防御成功";
    own->一技能可接 = true;
    own->一技能冷却计时 = 0;
    own->使用一技能();
    EXPECT_EQ(own->攻击状态, "一技能2段");
    EXPECT_FALSE(own->是否防御成功);
    EXPECT_NEAR(own->一技能冷却计时, 10, 1e-4f);
}

// The launch from the guard needs 2 points for the computer opponent too.
TEST_F(UmrathTest, TheComputerLaunchesWithTwoPoints) {
    own->当前奥义点数 = 3;
    own->使用奥义();
    arena.Frames(2);
    own->人机控制器->是否启用人机 = true;
    own->一技能冷却计时 = 0;
    own->使用一技能();
    own->人机控制器->是否启用人机 = false;
    EXPECT_EQ(own->攻击状态, "奥义");
    EXPECT_EQ(own->当前奥义点数, 0);
}

// The ball's explosion marks the opponent in Umrath's own field, which its third strengthened
// stage reads.
TEST_F(UmrathTest, TheBallMarksOnUmrathsOwnField) {
    KeepFoe(5);
    Umrath特效脚本* ball = Effect("普攻雷球1", BaseX(own) + 1);
    ASSERT_NE(ball, nullptr);
    EXPECT_TRUE(arena.Until([&] { return own->雷球标记目标.Get() == foe; }, 30));
}

// The last spike reaches 4.5 across and 2 deep.
TEST_F(UmrathTest, TheLastSpikeHasTheShorterReach) {
    struct Case {
        float dx, dy;
        bool moves;
    };
    for (const Case c : {Case{4.5f, 2, true}, Case{5, 0, false}, Case{2, 2.3f, false}}) {
        FoeAway();
        Umrath特效脚本* spike = Effect("二技能刺1", 0);
        ASSERT_NE(spike, nullptr);
        const engine::Vec3 p = spike->底座变换()->position();
        foe->底座位置->SetPosition({p.x + c.dx, p.y + c.dy, 0});
        spike->刺追踪();
        EXPECT_EQ(spike->底座变换()->position().x != p.x, c.moves) << c.dx << ", " << c.dy;
        spike->对象池销毁();
    }
}

// The strong third stage teleports behind a live mark; a dead mark counts as none, and the stage
// dashes 5 instead.
TEST_F(UmrathTest, TheStrongThirdStageTeleportsOnlyOntoALiveMark) {
    ExpectTheStageJumpsOnlyToALiveMark("强化普攻3段", 6);
}

TEST_F(UmrathTest, ArmourFollowsTheClip) {
    ExpectArmourByClip(*own, "普攻1段",
                       {{"奥义", 1, false, 3},
                        {"防御", 3, false, 1},
                        {"防御成功", 0, false, 1},
                        {"防御", 3, true, 3},
                        {"二技能2段", 0, false, 2},
                        {"普攻防反", 0, false, 2},
                        {"普攻4段", 1, false, 0},
                        {"普攻5段", 2, true, 2},
                        {"强化普攻1段", 1, false, 0}});
}

// The catch's vanish, started for longer than the rest of the clip, ends with the stage.
TEST_F(UmrathTest, TheUltimatesVanishEndsWithItsStage) {
    KeepFoe(3);
    own->当前奥义点数 = 3;
    own->使用奥义();
    arena.Frames(2);
    own->一技能冷却计时 = 0;
    own->使用一技能();
    ASSERT_EQ(own->攻击状态, "奥义");
    arena.Until([&] { KeepFoe(3); return own->是否消失; }, 60);
    ExpectTheVanishEndsWithItsStage(arena, *own, "奥义");
}

}  // namespace
