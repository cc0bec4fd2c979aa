/*
 * Presses the fighter's keys by calling its methods directly, steps the arena frame by frame, and
 * reads the results from the fighter's public state. Every test starts after the entrance is
 * skipped, with "无" standing for no stage running. A press sets the stage and cooldown at once, so
 * those are checked before any frame runs, while the clip is read one frame later. Timers are
 * written by hand where a test must not wait for them.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Animator.h"
#include "engine/AudioDevice.h"
#include "state/音频管理脚本.h"
#include "fighter/攻击框.h"
#include "roster/village/Navrick/Navrick.h"
#include "tests/roster/RosterTestTools.h"
#include "tests/support/RecordingAudioDevice.h"

// Navrick: the stages its keys run, their cooldowns and windows, armour by clip, and no hit box
// from any of its clips.
namespace {

class NavrickTest : public RosterFighterTest<Navrick> {
protected:
    void SetUp() override {
        // A failed spawn ends the setup here, so the entrance is not skipped on a fighter that was
        // never made.
        ASSERT_NO_FATAL_FAILURE(SpawnFighter("Navrick"));
        SkipEntrance();
    }

    // Steps until the stage ends (at most `frames`).
    void FinishStage(int frames = 200) { Finish(frames); }
    // Without an animator this gives an empty string, so a clip comparison fails instead of
    // crashing.
    std::string Clip() const { return own->角色动画 ? own->角色动画->CurrentStateName() : ""; }
};

TEST_F(NavrickTest, ThreePressesOfSkillOneRunTheThreeStagesOnOneClipWithCooldowns13_13_10) {
    struct Step {
        const char* stage;
        float cooldown;
    };
    // The 13 s set by the first press still runs at the second, since a stage gets at most 200
    // frames; only the open window lets the next stage start.
    for (const Step& step : {Step{"一技能1段", 13}, Step{"一技能2段", 13}, Step{"一技能3段", 10}}) {
        own->使用一技能();
        EXPECT_EQ(own->攻击状态, step.stage);
        EXPECT_FLOAT_EQ(own->一技能冷却计时, step.cooldown) << step.stage;
        arena.Frames(1);
        EXPECT_EQ(Clip(), "一技能1段") << step.stage;
        FinishStage();
        ASSERT_EQ(own->攻击状态, "无");
    }
    // The third stage closed both windows: the next press waits for the cooldown.
    own->使用一技能();
    EXPECT_EQ(own->攻击状态, "无");
}

TEST_F(NavrickTest, ALapsedWindowLeavesSkillOneToItsCooldown) {
    own->使用一技能();
    ASSERT_EQ(own->攻击状态, "一技能1段");
    // 180 frames are 3 s: the window has closed, but about 10 of the 13 s of cooldown remain.
    arena.Frames(60 * 3);  // past the 2.5 s window
    ASSERT_EQ(own->攻击状态, "无");
    EXPECT_LE(own->一技能2段可接计时, 0);
    own->使用一技能();
    EXPECT_EQ(own->攻击状态, "无") << "the cooldown of 13 s still runs";
    own->一技能冷却计时 = 0;
    own->使用一技能();
    EXPECT_EQ(own->攻击状态, "一技能1段") << "a fresh first stage once the cooldown is over";
}

TEST_F(NavrickTest, HoldingSkillTwoRunsTheHeldStageFromFrame5WithCooldown6) {
    own->使用二技能();
    ASSERT_EQ(own->攻击状态, "二技能1段");
    EXPECT_FLOAT_EQ(own->二技能冷却计时, 4);
    ASSERT_TRUE(arena.Until(
        [&] {
            own->使用二技能();  // held: called every frame
            return own->攻击状态 != "二技能1段";
        },
        120));
    // The wait above also ends if the stage simply runs out to "无", so the stage reached is
    // checked by name.
    EXPECT_EQ(own->攻击状态, "二技能长按");
    EXPECT_FLOAT_EQ(own->二技能冷却计时, 6);
    arena.Frames(1);
    EXPECT_EQ(Clip(), "二技能长按");
    ASSERT_NE(own->角色动画, nullptr);
    const float clipSeconds = 36.0f / 30.0f;
    // Normalized time times 1.2 s gives seconds into the clip; frame 5 is 0.167 s, and the
    // tolerance of 1.5 clip frames covers the step already run.
    EXPECT_NEAR(own->角色动画->NormalizedTime() * clipSeconds, 5.0f / 30.0f, 0.05f) << "starts at frame 5";
}

TEST_F(NavrickTest, AHeldNormalAttackRunsTheFiveStagesAndNoClipSpawnsAHitBox) {
    std::vector<std::string> stages;
    int boxes = 0;
    for (int frame = 0; frame < 400; ++frame) {
        own->使用普攻();
        // Only changes are recorded, and gaps of "无" are skipped, so a stage lasting many frames
        // appears once.
        if (stages.empty() || stages.back() != own->攻击状态)
            if (own->攻击状态 != "无") stages.push_back(own->攻击状态);
        // A box alive for several frames would be counted in each, which is harmless as the
        // expected sum is zero.
        boxes += static_cast<int>(arena.world.FindObjectsOfType<攻击框>().size());
        if (own->攻击状态 == "普攻5段") break;
        arena.Frames(1);
    }
    EXPECT_EQ(stages, (std::vector<std::string>{"普攻1段", "普攻2段", "普攻3段", "普攻4段", "普攻5段"}));
    FinishStage();
    own->使用一技能();
    FinishStage();
    own->使用二技能();
    FinishStage();
    own->当前奥义点数 = 4;
    own->使用奥义();
    FinishStage(400);
    boxes += static_cast<int>(arena.world.FindObjectsOfType<攻击框>().size());
    EXPECT_EQ(boxes, 0);
}

// Its moves are heard: each move's clip plays the move sounds of its sound table.
TEST_F(NavrickTest, EveryMoveIsHeard) {
    std::vector<std::string> played;
    engine::AudioDevice::Install(std::make_unique<RecordingAudioDevice>(played));
    arena.world.CreateObject("音频管理")->AddComponent<音频管理脚本>();
    struct Case {
        const char* move;
        void (Navrick::*press)();
        std::vector<std::string> heard;
    };
    const std::vector<Case> cases = {
        {"normal stage one", &Navrick::使用普攻, {"Navrick.挥00"}},
        {"skill one", &Navrick::使用一技能, {"Navrick.冲02"}},
        {"skill two", &Navrick::使用二技能, {"Navrick.冲02"}},
        {"ultimate", &Navrick::使用奥义, {"Navrick.冲02", "Navrick.落地03"}},
    };
    for (const Case& c : cases) {
        played.clear();
        own->当前奥义点数 = 4;
        (own->*c.press)();
        FinishStage(400);
        // The whole list is compared, so an extra, missing or reordered sound fails too.
        EXPECT_EQ(played, c.heard) << c.move;
    }
    // The device records into the local list, so it is uninstalled before that list goes out of
    // scope.
    engine::AudioDevice::Install(nullptr);
}

TEST_F(NavrickTest, AFighterBeingHitIgnoresItsOwnActionKeys) {
    own->受击状态 = "僵直";
    own->使用普攻();
    own->使用一技能();
    own->使用二技能();
    own->使用子技能一();
    own->使用子技能二();
    EXPECT_EQ(own->攻击状态, "无");
    // Cooldowns still at zero show that the ignored presses cost nothing.
    EXPECT_FLOAT_EQ(own->一技能冷却计时, 0);
    EXPECT_FLOAT_EQ(own->二技能冷却计时, 0);
}

TEST_F(NavrickTest, ArmourFollowsTheClip) {
    // Each row gives the clip, the armour level before, whether timed armour is on, and the level
    // expected after. Timed armour keeps level 2 in "普攻2段", while without it "普攻3段" drops from 1
    // to 0; "奥义" gives 3 either way.
    ExpectArmourByClip(*own, "一技能1段",
                       {
                           {"奥义", 2, false, 3},      {"奥义", 0, true, 3},        {"一技能1段", 0, false, 1},
                           {"二技能1段", 0, false, 1}, {"二技能长按", 2, false, 1}, {"一技能1段", 2, true, 2},
                           {"普攻3段", 1, false, 0},   {"普攻1段", 0, false, 0},    {"普攻2段", 2, true, 2},
                       });
}

}  // namespace
