/*
 * Each test puts the fighter in a known state by writing its public fields, calls a button method,
 * animation event or callback directly, and then reads state, cooldowns, energy and points, either
 * at once or after stepping the arena. Values read before any frame has passed are compared
 * exactly or closely, while those read later allow for timers that have run down. Several moves on
 * one fighter need the running one finished and the state reset in between. The wave tests count
 * fired frame-table rows through shared counters, which they clear first.
 */
#include <string>

#include <gtest/gtest.h>

#include "control/人机控制脚本.h"
#include "engine/Animator.h"
#include "engine/ParticleSource.h"
#include "engine/Transform.h"
#include "fighter/帧表统计.h"
#include "roster/guests2/Valdrisk/Valdrisk.h"
#include "roster/guests2/Valdrisk/Valdrisk特效脚本.h"
#include "tests/roster/RosterTestTools.h"

// Valdrisk's own rules: the three ultimates around the release state, the costs of the enhanced
// skills, the two enhanced-normal windows, the hold window of skill one, the grab chain of the
// enhanced skill two, armour by clip, the substitution heal, the enhanced wave's loops and the
// computer hook.
namespace {

class ValdriskTest : public RosterFoeTest<Valdrisk> {
protected:
    // A failed spawn ends the test here, before a body can use own or foe.
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(SpawnWithFoe("Valdrisk", false)); }
    // Resets only the two states and three cooldowns. Release flag, energy, points and both window
    // timers carry over, so a test that presses twice either relies on them or sets them itself.
    void Rest() {
        own->攻击状态 = "无";
        own->受击状态 = "无";
        own->一技能冷却计时 = own->二技能冷却计时 = own->奥义冷却计时 = 0;
    }
};

// The ultimate press by release state, energy, variant and armed flag.
struct UltimateCase {
    const char* name;
    bool strong;
    bool released;
    bool armed;
    float energy;
    int points;
    // Three different moves share the attack state "奥义", so only the clip name tells them apart.
    const char* clip;  // "" when nothing plays
    bool releasedAfter;
    bool armedAfter;
    float energyAfter;
    int pointsAfter;
    float cooldownAfter;
};

// The rows differ in what they spend. An ordinary finisher takes all 4 points and ends the
// release; the strong one keeps the release and ends on 1 point, from 4 as well as from 5. The
// ordinary 2-point ultimate goes 4 to 2 with a 12 s cooldown, while the strong one goes 6 to 4,
// refills energy from 20 to 100 and sets no cooldown. Firing the armed finisher uses up the armed
// flag.
TEST_F(ValdriskTest, UltimateBranchesAroundTheReleaseState) {
    const UltimateCase cases[] = {
        {"three points do nothing", false, false, false, 0, 3, "", false, false, 0, 3, 0},
        {"three points released do nothing", false, true, false, 100, 3, "", true, false, 100, 3, 0},
        {"entering spends no point", false, false, false, 0, 4, "奥义1段", true, false, 100, 4, 0},
        {"full energy fires the finisher", false, true, false, 100, 4, "终极奥义", false, false, 0, 0, 0},
        {"spent energy fires the 2-point ultimate", false, true, false, 50, 4, "奥义", false, false, 0, 2, 12},
        {"strong finisher keeps the release", true, true, false, 100, 4, "终极奥义", true, false, 0, 1, 0},
        {"strong armed finisher at any energy", true, true, true, 0, 5, "终极奥义", true, false, 0, 1, 0},
        {"strong 2-point ultimate arms", true, true, false, 20, 6, "奥义", true, true, 100, 4, 0},
    };
    for (const UltimateCase& c : cases) {
        SCOPED_TRACE(c.name);
        Rest();
        own->强化形态 = c.strong ? "强者" : "暂无";
        own->奥义强化 = c.released;
        own->强者奥义强化 = c.armed;
        own->当前能量 = c.energy;
        own->当前奥义点数 = c.points;
        own->使用奥义();
        // The cooldown has already run for this one frame when it is read, hence the 0.05
        // tolerance below.
        arena.Frames(1);
        if (*c.clip) {
            EXPECT_EQ(own->攻击状态, "奥义");
            EXPECT_EQ(own->当前片段名(), c.clip);
        } else {
            EXPECT_EQ(own->攻击状态, "无");
        }
        EXPECT_EQ(own->奥义强化, c.releasedAfter);
        EXPECT_EQ(own->强者奥义强化, c.armedAfter);
        EXPECT_FLOAT_EQ(own->当前能量, c.energyAfter);
        EXPECT_EQ(own->当前奥义点数, c.pointsAfter);
        EXPECT_NEAR(own->奥义冷却计时, c.cooldownAfter, 0.05f);
        // The move has to end before the next row overwrites the fields, or its later events would
        // act on that row's values.
        ASSERT_TRUE(Finish(1200));
    }
}

// Four points are enough to enter the release, so each press is stopped by one condition alone:
// first the 5 s cooldown, then the time stop with the cooldown back at 0.
TEST_F(ValdriskTest, TheReleaseWaitsForTheCooldownOfTheTwoPointUltimateAndNotWhileTimeStopped) {
    Rest();
    own->当前奥义点数 = 4;
    own->奥义冷却计时 = 5;
    own->使用奥义();
    EXPECT_EQ(own->攻击状态, "无");
    own->奥义冷却计时 = 0;
    own->是否时停 = true;
    own->使用奥义();
    EXPECT_EQ(own->攻击状态, "无");
    EXPECT_FALSE(own->奥义强化);
}

TEST_F(ValdriskTest, EnhancedSkillCostsAndCooldowns) {
    struct Case {
        bool strong;
        float energy;
        float energyAfter;
        float cooldown;
    };
    // An enhanced skill costs 50 energy, and exactly 50 is enough. The strong variant with energy
    // pays the same but waits 3 s instead of 10; with none it still gets the enhanced skill, at
    // the full 10 s.
    const Case cases[] = {{false, 100, 50, 10}, {false, 50, 0, 10}, {true, 100, 50, 3}, {true, 0, 0, 10}};
    for (const Case& c : cases) {
        for (int skill = 1; skill <= 2; ++skill) {
            SCOPED_TRACE(testing::Message() << "strong " << c.strong << " energy " << c.energy << " skill " << skill);
            Rest();
            own->强化形态 = c.strong ? "强者" : "暂无";
            own->奥义强化 = true;
            own->当前能量 = c.energy;
            if (skill == 1) own->使用一技能();
            else own->使用二技能();
            EXPECT_EQ(own->攻击状态, skill == 1 ? "一技能强化" : "二技能1段强化");
            EXPECT_FLOAT_EQ(own->当前能量, c.energyAfter);
            EXPECT_NEAR(skill == 1 ? own->一技能冷却计时 : own->二技能冷却计时, c.cooldown, 0.01f);
            // Unlike the plain skills, an enhanced one does not open the 3 s small window.
            EXPECT_FLOAT_EQ(own->普攻强化计时, 0);
            ASSERT_TRUE(Finish(600));
        }
    }
}

TEST_F(ValdriskTest, NormalSkillsOpenTheSmallWindowAndTheFinisherFromRest) {
    Rest();
    own->当前能量 = 49;
    own->使用二技能();
    EXPECT_EQ(own->攻击状态, "二技能1段");
    EXPECT_NEAR(own->二技能冷却计时, 10, 0.01f);
    EXPECT_FLOAT_EQ(own->普攻强化计时, 3);
    // Nothing chains from skill two into a normal attack.
    own->普攻可接 = true;
    own->使用普攻();
    EXPECT_EQ(own->攻击状态, "二技能1段");
    ASSERT_TRUE(Finish(600));
    // The window opens at the press and has to outlast the skill itself, since the finisher is
    // pressed from rest.
    ASSERT_GT(own->普攻强化计时, 0);
    // The bar shows the share of the 3 s still left, so 1.5 s would read 0.5.
    EXPECT_NEAR(own->普攻黄条值, own->普攻强化计时 / 3, 0.01f);
    own->使用普攻();
    EXPECT_EQ(own->攻击状态, "普攻5段");
    // Using the window cuts it to 0.1 s instead of clearing it.
    EXPECT_FLOAT_EQ(own->普攻强化计时, 0.1f);
}

TEST_F(ValdriskTest, TheBigWindowWinsAndWipesTheSmallOne) {
    Rest();
    own->普攻强化计时 = 2;
    own->普攻大强化计时 = 3;
    arena.Frames(1);
    EXPECT_FLOAT_EQ(own->普攻强化计时, 0);
    EXPECT_GT(own->普攻黄条值, 1.4f);  // the big window's bar starts at 1.5
    // Set again with no frame in between, so both windows are open at the press and the choice
    // falls to the press itself, not to the wipe.
    own->普攻强化计时 = 2;
    own->使用普攻();
    EXPECT_EQ(own->攻击状态, "普攻5段强化");
    EXPECT_FLOAT_EQ(own->普攻大强化计时, 0.1f);
}

TEST_F(ValdriskTest, NeitherWindowRunsDownWhileTimeStopped) {
    Rest();
    own->普攻强化计时 = 2;
    own->是否时停 = true;
    // Update is called directly, so nothing else in the arena moves the timers.
    own->Update();
    EXPECT_FLOAT_EQ(own->普攻强化计时, 2);
    own->普攻大强化计时 = 2;
    own->Update();
    EXPECT_FLOAT_EQ(own->普攻大强化计时, 2);
    // The wipe of the small window by the big one is held back by the time stop as well.
    EXPECT_FLOAT_EQ(own->普攻强化计时, 2);
}

TEST_F(ValdriskTest, TheSecondSkillOnePressInsideTheHoldWindow) {
    Rest();
    own->当前能量 = 0;
    own->使用一技能();
    EXPECT_NEAR(own->一技能冷却计时, 9, 0.01f);
    ASSERT_TRUE(arena.Until([&] { return own->一技能可长按; }, 60));
    own->使用一技能();
    EXPECT_EQ(own->攻击状态, "一技能2段");
    // The second stage replaces the first stage's 9 s with 12 s; the two do not add up.
    EXPECT_NEAR(own->一技能冷却计时, 12, 0.01f);
    EXPECT_FALSE(own->一技能可长按);
    EXPECT_FLOAT_EQ(own->普攻强化计时, 3);
}

// A first stage cut short inside its hold window closes the window: the next first stage does not
// take an early press for the held one.
TEST_F(ValdriskTest, AFirstSkillOneStageCutShortClosesTheHoldWindow) {
    Rest();
    own->当前能量 = 0;
    own->使用一技能();
    // The strike is held until the fighter is no longer invincible, otherwise it could not cut the
    // stage short.
    ASSERT_TRUE(arena.Until([&] { return own->一技能可长按 && !own->是否无敌; }, 60));
    攻击框行 r = PlaceholderStrike();
    r.强度 = 3;
    r.站立 = {"僵直", 0.3f, "地面受击1"};
    StrikeFromAhead(*foe, *own, r);
    ASSERT_TRUE(arena.Until([&] { return own->受击状态 != "无"; }, 10));
    arena.Frames(1);
    EXPECT_FALSE(own->一技能可长按);
    ASSERT_TRUE(arena.Until([&] { return own->受击状态 == "无" && own->攻击状态 == "无"; }, 300));
    FoeAway();
    Rest();
    own->使用一技能();
    ASSERT_EQ(own->攻击状态, "一技能1段");
    arena.Frames(2);
    // Two frames in, the new stage has not reached its own hold window, so a flag left over from
    // the interrupted stage would show here as "一技能2段".
    own->使用一技能();
    EXPECT_EQ(own->攻击状态, "一技能1段");
    EXPECT_LT(own->一技能冷却计时, 10) << "no second stage's 12 s";
}

// A fighter being hit presses no second stage either: before, the hold window alone let a hit
// fighter start "一技能2段" (and its 12 s cooldown) mid-reaction.
TEST_F(ValdriskTest, ABeingHitFighterGetsNoSecondSkillOnePress) {
    own->攻击状态 = "一技能1段";
    own->一技能可长按 = true;
    own->一技能冷却计时 = 9;
    own->受击状态 = "僵直";
    own->使用一技能();
    EXPECT_EQ(own->攻击状态, "一技能1段");
    EXPECT_TRUE(own->一技能可长按);
    EXPECT_NEAR(own->一技能冷却计时, 9, 0.01f);
}

TEST_F(ValdriskTest, TheEnhancedSkillTwoMissOpensTheBigWindow) {
    Rest();
    own->奥义强化 = true;
    own->当前能量 = 100;
    FoeAway();
    own->使用二技能();
    // The window opens while the first stage is still playing, and a normal attack may already
    // chain from it.
    ASSERT_TRUE(arena.Until([&] { return own->普攻大强化计时 > 0; }, 120));
    EXPECT_TRUE(own->普攻可接);
    EXPECT_EQ(own->攻击状态, "二技能1段强化");
    ASSERT_TRUE(Finish(300));
    own->使用普攻();
    EXPECT_EQ(own->攻击状态, "普攻5段强化");
}

TEST_F(ValdriskTest, AnOpponentAheadIsNotCaughtByTheGrabBehind) {
    Rest();
    own->奥义强化 = true;
    own->当前能量 = 100;
    own->使用二技能();
    // The opponent kept just ahead of the fighter when the grab comes out.
    ASSERT_TRUE(arena.Until([&] {
        // Repositioned on every check, because the fighter's own movement would otherwise change
        // which side the opponent is on. Either outcome ends the wait, so a wrong catch shows up
        // at once.
        KeepFoe(3);
        return own->普攻大强化计时 > 0 || own->攻击状态 == "二技能2段强化";
    }, 120));
    EXPECT_FALSE(own->二技能抓取命中);
    EXPECT_EQ(own->攻击状态, "二技能1段强化");
}

TEST_F(ValdriskTest, GrabCallbacksSetTheirFlags) {
    own->抓取回调("二技能抓取命中检测", own, foe);
    EXPECT_TRUE(own->二技能抓取命中);
    EXPECT_FALSE(own->奥义抓取命中);
    own->抓取回调("奥义抓取命中检测", own, foe);
    EXPECT_TRUE(own->奥义抓取命中);
    own->二技能抓取命中 = own->奥义抓取命中 = false;
    // An unknown callback name must leave both flags alone.
    own->抓取回调("别的", own, foe);
    EXPECT_FALSE(own->二技能抓取命中 || own->奥义抓取命中);
}

TEST_F(ValdriskTest, TheReleaseLightsTheParticlesAndTheFinisherPutsThemOut) {
    engine::ParticleSource* p = own->解放粒子特效.Get();
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(p->isPlaying());
    Rest();
    own->当前奥义点数 = 4;
    own->使用奥义();
    EXPECT_TRUE(p->isPlaying());
    ASSERT_TRUE(Finish(600));
    // The release flag and the 100 energy from the first press survive this reset, which is why
    // the same press now fires the finisher.
    Rest();
    own->当前奥义点数 = 4;
    own->使用奥义();
    arena.Frames(1);
    ASSERT_EQ(own->当前片段名(), "终极奥义");
    ASSERT_TRUE(Finish(1200));
    EXPECT_FALSE(p->isPlaying());
}

TEST_F(ValdriskTest, ArmourByClip) {
    ExpectArmourByClip(*own, "奥义", {{"奥义1段", 0, false, 3},
                                      {"终极奥义", 1, true, 3},
                                      {"奥义", 0, true, 2},
                                      {"一技能强化", 0, false, 1},
                                      {"二技能2段强化", 3, true, 3},
                                      {"普攻5段强化", 0, false, 1},
                                      {"普攻3段", 2, false, 0},
                                      {"普攻5段", 2, true, 2},
                                      {"秘卷通灵", 2, false, 2}});
}

// The 3 percent is of maximum health: 5000 + 300 + 1 = 5301. Taken from current health it would
// give 5151.
TEST_F(ValdriskTest, TheSubstitutionHealsThreePercentPlusOne) {
    own->总血量 = 10000;
    own->当前血量 = 5000;
    own->当前动画名 = "替身";
    own->A动画事件(1);
    EXPECT_EQ(own->当前血量, 5301);
}

TEST_F(ValdriskTest, EnteringTheReleaseCutsTheRunningSkillCooldowns) {
    own->一技能冷却计时 = 6;
    own->二技能冷却计时 = 0;
    // The event number is interpreted by the current clip name, so the name has to be set first.
    own->当前动画名 = "奥义1段";
    own->A动画事件(2);
    EXPECT_NEAR(own->一技能冷却计时, 2, 0.01f);
    EXPECT_NEAR(own->二技能冷却计时, 0.2f, 0.01f);  // the cooldown rule's minimum
}

TEST_F(ValdriskTest, AStrongFighterStartsReleased) {
    Valdrisk* strong = arena.Spawn<Valdrisk>("Valdrisk", "己方", -10);
    ASSERT_NE(strong, nullptr);
    // Set after the spawn but before the first frame, which is when the release is switched on
    // without any press or points.
    strong->强化形态 = "强者";
    arena.Frames(1);
    EXPECT_TRUE(strong->奥义强化);
    ASSERT_NE(strong->解放粒子特效.Get(), nullptr);
    EXPECT_TRUE(strong->解放粒子特效->isPlaying());
}

// The enhanced wave by how many times its boxes fire: without a hit E2 once, E3 twice and E4;
// a first hit during the second pass earns one more loop.
TEST_F(ValdriskTest, TheEnhancedWaveLoopsAndPushesOnAfterItsFirstHit) {
    for (bool hit : {false, true}) {
        SCOPED_TRACE(hit ? "hit in the second pass" : "no hit");
        // The counters outlive a pass of this loop, so the first wave's rows would be added to the
        // second's.
        帧表统计::清空();
        FoeAway();
        const engine::Vec3 b = own->底座位置->position();
        engine::GameObject* obj = own->生成攻击特效(own->技能特效(0), {b.x, b.y}, {1, 1}, 1, "强化剑气", own, own->角色归属, "暂无", 0);
        ASSERT_NE(obj, nullptr);
        Valdrisk特效脚本* wave = obj->GetComponentInChildren<Valdrisk特效脚本>(true);
        ASSERT_NE(wave, nullptr);
        bool pushed = false;
        arena.Until([&] {
            // Rows 1, 2 and 3 are E2, E3 and E4. Waiting for row 2's second firing places the hit
            // inside the second pass, so the one extra loop brings the count to 3.
            if (hit && !pushed && 帧表统计::次数("Valdrisk特效框", 2) == 2) {
                wave->命中回调("命中检测", own, foe);
                wave->命中回调("命中检测", own, foe);  // a second hit changes nothing
                pushed = true;
            }
            return 帧表统计::次数("Valdrisk特效框", 3) > 0;
        }, 200);
        EXPECT_EQ(帧表统计::次数("Valdrisk特效框", 1), 1);
        EXPECT_EQ(帧表统计::次数("Valdrisk特效框", 2), hit ? 3 : 2);
        EXPECT_EQ(帧表统计::次数("Valdrisk特效框", 3), 1);
        EXPECT_EQ(wave->是否命中, hit);
        // Lets this wave run out before the counters are cleared for the next one.
        arena.Frames(30);
    }
}

TEST_F(ValdriskTest, ThePlainWaveDoesNotLoop) {
    帧表统计::清空();
    FoeAway();
    const engine::Vec3 b = own->底座位置->position();
    own->生成攻击特效(own->技能特效(0), {b.x, b.y}, {1, 1}, 1, "普攻剑气", own, own->角色归属, "暂无", 0);
    // Long enough for a repeated firing of row 0 to be counted.
    arena.Frames(40);
    EXPECT_EQ(帧表统计::次数("Valdrisk特效框", 0), 1);
}

TEST_F(ValdriskTest, ComputerHookEntersTheReleaseAndSparesPointsBelowFour) {
    人机控制脚本* ai = own->人机控制器.Get();
    ASSERT_NE(ai, nullptr);
    ai->锁定目标 = foe;
    // The hook's inputs are written by hand, so its choice does not depend on the computer's own
    // targeting.
    ai->当前水平距离 = 4;
    ai->当前竖直距离 = 0;
    ai->人机状态 = "攻击";
    Rest();
    own->当前奥义点数 = 4;
    own->困难人机自定义(ai);
    EXPECT_TRUE(own->奥义强化);
    EXPECT_EQ(own->攻击状态, "奥义");
    ASSERT_TRUE(Finish(600));
    // Released, "走位" with three points: the press does nothing, skill two goes out near.
    Rest();
    own->当前奥义点数 = 3;
    foe->攻击状态 = "普攻1段";
    ai->人机状态 = "走位";
    own->困难人机自定义(ai);
    // The enhanced version comes out because entering the release above filled the energy to 100.
    EXPECT_EQ(own->攻击状态, "二技能1段强化");
    EXPECT_EQ(own->当前奥义点数, 3);
    EXPECT_FALSE(ai->困难人机是否通用);
}

}  // namespace
