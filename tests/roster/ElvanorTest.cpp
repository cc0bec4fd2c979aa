#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Animator.h"
#include "engine/Transform.h"
#include "fighter/攻击框.h"
#include "roster/heroes/Elvanor/Elvanor.h"
#include "roster/heroes/Elvanor/Elvanor特效脚本.h"
#include "tests/roster/RosterTestTools.h"

// Elvanor: the move tour through every frame-table row, the repeatable skill one, the two-stage
// skill two with its icon window, the branches out of the skills, the needles and a computer
// fight.
namespace {

class ElvanorTest : public RosterDuelTest<Elvanor> {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(SpawnDuel("Elvanor", 4, 1000000));
        arena.Frames(1);
        own->攻击状态 = "无";
        own->受击状态 = "无";
        arena.Frames(1);
    }
    // The partner up again and standing `dx` in front.
    void Ready(float dx = 3) {
        arena.Until([&] { return foe->受击状态 == "无"; }, 600);
        StandFoeInFront(dx);
        foe->落地();
        own->一技能冷却计时 = own->二技能冷却计时 = 0;
        arena.Frames(1);
    }
    bool Idle(int frames = 900) { return WaitSettled(frames); }
    // Waits for a window of the current stage, then presses.
    template <class Window, class Press>
    bool PressWhen(Window&& open, Press&& press, int frames = 120) {
        if (!arena.Until(open, frames)) return false;
        press();
        return true;
    }
};

TEST_F(ElvanorTest, TheMoveTourFiresEveryRowOfBothFrameTables) {
    own->攻击转阶段("出场", "出场", 0);
    ASSERT_TRUE(Idle());
    // The chain held to stage five.
    Ready();
    ASSERT_TRUE(Hold([&] { own->使用普攻(); }, [&] { return In("普攻5段"); }));
    ASSERT_TRUE(Idle());
    // Skill one through its finishing sequence, then with the slide attack and the combo.
    Ready();
    own->使用一技能();
    ASSERT_TRUE(In("一技能1段"));
    ASSERT_TRUE(Idle());
    Ready();
    own->使用一技能();
    ASSERT_TRUE(PressWhen([&] { return own->普攻可接; }, [&] { own->使用普攻(); }));
    EXPECT_TRUE(In("一技能滑普攻"));
    ASSERT_TRUE(arena.Until([&] { return !EffectsPlaying<Elvanor特效脚本>(arena.world, "雷啸飞针飞行").empty(); }, 30));
    ASSERT_TRUE(Idle());
    Ready();
    own->使用一技能();
    ASSERT_TRUE(PressWhen([&] { return own->组合技可接; }, [&] { own->使用二技能(); }));
    EXPECT_TRUE(In("组合技"));
    ASSERT_TRUE(Idle());
    // Skill two: stage one into the enhanced normal; stage one into stage two into stage three.
    Ready();
    own->二技能2段可接计时 = 0;
    own->使用二技能();
    ASSERT_TRUE(In("二技能1段"));
    ASSERT_TRUE(PressWhen([&] { return own->普攻可接; }, [&] { own->使用普攻(); }));
    EXPECT_TRUE(In("强化普攻"));
    ASSERT_TRUE(Idle());
    Ready();
    own->二技能2段可接计时 = 0;
    own->使用二技能();
    ASSERT_TRUE(PressWhen([&] { return own->二技能可接; }, [&] { own->使用二技能(); }));
    EXPECT_TRUE(In("二技能2段"));
    ASSERT_TRUE(PressWhen([&] { return own->普攻可接; }, [&] { own->使用普攻(); }));
    EXPECT_TRUE(In("普攻3段"));
    ASSERT_TRUE(Idle());
    // The ultimate.
    Ready(5);
    own->当前奥义点数 = 4;
    own->使用奥义();
    ASSERT_TRUE(In("奥义"));
    ASSERT_TRUE(Idle(1200));
    ExpectEveryRowFired("Elvanor帧表");
    ExpectEveryRowFired("Elvanor特效帧表");
}

// Held, skill one repeats its opening each time the window opens: six repeats, each restarting
// the 8 s cooldown; a seventh press inside the window does nothing.
TEST_F(ElvanorTest, HeldSkillOneRepeatsSixTimesAndTheSeventhPressDoesNothing) {
    own->使用一技能();
    ASSERT_TRUE(In("一技能1段"));
    EXPECT_EQ(own->一技能蓄力次数, 0);
    for (int repeat = 1; repeat <= 6; ++repeat) {
        own->一技能冷却计时 = 5;  // the running cooldown, so the press is a repeat
        ASSERT_TRUE(arena.Until([&] { return own->一技能长按可接; }, 60)) << "window " << repeat;
        own->使用一技能();
        EXPECT_EQ(own->一技能蓄力次数, repeat);
        EXPECT_FALSE(own->一技能长按可接);
        EXPECT_FLOAT_EQ(own->一技能冷却计时, 8);
        arena.Frames(1);
        EXPECT_NEAR(ClipFrame(*own), 2, 1.5f) << "the repeat restarts the clip at frame 2";
    }
    ASSERT_TRUE(arena.Until([&] { return own->一技能长按可接; }, 60));
    own->一技能冷却计时 = 5;
    own->使用一技能();
    EXPECT_EQ(own->一技能蓄力次数, 6);
    EXPECT_FLOAT_EQ(own->一技能冷却计时, 5) << "the seventh press started the cooldown again";
    EXPECT_TRUE(own->一技能长按可接);
}

// Holding the button through the whole clip gives the same six repeats and no more.
TEST_F(ElvanorTest, HoldingSkillOneThroughTheClipStopsAtSixRepeats) {
    own->使用一技能();
    ASSERT_TRUE(In("一技能1段"));
    ASSERT_TRUE(Hold([&] { own->使用一技能(); }, [&] { return In("无"); }, 900));
    EXPECT_EQ(own->一技能蓄力次数, 6);
}

TEST_F(ElvanorTest, SkillTwoOpensAThreeSecondSecondStageWithItsOwnIconAndRestoresItAfter) {
    own->使用二技能();
    ASSERT_TRUE(In("二技能1段"));
    EXPECT_FLOAT_EQ(own->二技能冷却计时, 11);
    EXPECT_FLOAT_EQ(own->二技能2段可接计时, 3);
    EXPECT_TRUE(own->二技能图标是否切换);
    arena.Frames(1);
    EXPECT_NEAR(own->二技能黄条值, own->二技能2段可接计时 / 3, 1e-4f);
    // Stage two needs no cooldown inside the window and closes it.
    ASSERT_TRUE(Idle());
    own->使用二技能();
    EXPECT_TRUE(In("二技能2段"));
    EXPECT_FLOAT_EQ(own->二技能冷却计时, 9);
    EXPECT_FLOAT_EQ(own->二技能2段可接计时, 0);
    EXPECT_FALSE(own->二技能图标是否切换);
    ASSERT_TRUE(Idle());
    // A window left to run out restores the icon on the next frame.
    own->二技能冷却计时 = 0;
    own->使用二技能();
    ASSERT_TRUE(own->二技能图标是否切换);
    ASSERT_TRUE(arena.Until([&] { return own->二技能2段可接计时 <= 0; }, 300));
    arena.Frames(1);
    EXPECT_FALSE(own->二技能图标是否切换);
    EXPECT_FLOAT_EQ(own->二技能黄条值, 0);
}

// The branches: what a normal press starts from each skill stage, and the combo's gates.
TEST_F(ElvanorTest, TheBranchesOutOfTheSkills) {
    struct Case {
        const char* stage;
        bool window;
        const char* after;
    };
    const Case cases[] = {
        {"二技能2段", true, "普攻3段"},  {"二技能1段", true, "强化普攻"}, {"一技能1段", true, "一技能滑普攻"},
        {"二技能1段", false, "二技能1段"}, {"普攻5段", true, "普攻5段"},
    };
    for (const Case& c : cases) {
        own->攻击状态 = c.stage;
        own->普攻可接 = c.window;
        own->一技能冷却计时 = 0;
        own->使用普攻();
        EXPECT_EQ(own->攻击状态, c.after) << c.stage;
        if (std::string(c.after) == "一技能滑普攻") {
            EXPECT_FLOAT_EQ(own->一技能冷却计时, 10);
        }
    }
    // The combo: refused while the skill-two cooldown runs without a window; taken with either.
    own->攻击状态 = "一技能1段";
    own->组合技可接 = true;
    own->二技能冷却计时 = 4;
    own->二技能2段可接计时 = 0;
    own->使用二技能();
    EXPECT_EQ(own->攻击状态, "一技能1段");
    own->二技能冷却计时 = 0;
    own->使用二技能();
    EXPECT_EQ(own->攻击状态, "组合技");
    EXPECT_FLOAT_EQ(own->一技能冷却计时, 10);
    EXPECT_FLOAT_EQ(own->二技能冷却计时, 10);
}

TEST_F(ElvanorTest, ArmourByClip) {
    ExpectArmourByClip(*own, "一技能1段",
                       {{"奥义", 2, false, 3}, {"一技能1段", 3, false, 1}, {"组合技", 0, true, 0},
                        {"普攻3段", 1, false, 0}, {"普攻3段", 1, true, 1}, {"待机", 2, false, 2}});
}

// Label 2 of the needles always makes both boxes; the rear one deals the larger damage.
TEST_F(ElvanorTest, TheNeedlesSecondLabelMakesBothBoxesAndTheRearOneHitsHarder) {
    engine::GameObject* root =
        own->生成攻击特效(own->技能特效(0), {0, -2}, {1, 1}, 1, "雷啸飞针飞行", own, "己方", "暂无", 0);
    ASSERT_NE(root, nullptr);
    auto* needles = root->GetComponentInChildren<Elvanor特效脚本>(true);
    ASSERT_NE(needles, nullptr);
    arena.Frames(1);
    std::vector<攻击框*> before = arena.world.FindObjectsOfType<攻击框>();
    needles->B动画事件(2);
    std::vector<int> made;
    for (攻击框* box : arena.world.FindObjectsOfType<攻击框>())
        if (std::find(before.begin(), before.end(), box) == before.end()) made.push_back(box->攻击伤害);
    std::sort(made.begin(), made.end());
    EXPECT_EQ(made, (std::vector<int>{300, 350}));
}

TEST(ElvanorFightTest, FightsTheComputerForAMinuteWithoutAnErrorLine) {
    EXPECT_GT(MovesInAComputerFight<Elvanor>("Elvanor", 41, false), 5);
}

}  // namespace
