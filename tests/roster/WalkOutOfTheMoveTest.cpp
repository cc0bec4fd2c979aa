#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "fighter/Character.h"
#include "roster/village/Cindrow/Cindrow.h"
#include "tests/roster/RosterTestTools.h"

// Moves whose tail lets the fighter walk away (后摇移动可接) while their timed vanish or
// invincibility still runs: walking ends the stage early, and the fighter must come out of it
// seen and hittable, as when the clip plays to its end. The computer opponent walks out of its
// moves as soon as it may, so this is how its fighters leave them.
namespace {

class WalkOutOfTheMoveTest : public RosterDuelTest<Character>, public ::testing::WithParamInterface<StageCase> {
protected:
    // Walks sideways as soon as `stage` lets the fighter walk; the layer it started is still
    // running then, and the frame after the walk has ended the stage the fighter is seen and
    // hittable.
    void WalkOutOf(const std::string& stage) {
        ASSERT_TRUE(arena.Until([&] { return own->移动可接; }, 600)) << stage << " never let the fighter walk";
        ASSERT_EQ(own->攻击状态, stage);
        ASSERT_TRUE(own->是否无敌) << "nothing of " << stage << " runs past the moment the fighter may walk";
        arena.director->己方移动按键输入 = {1, 0};  // the move keys, held
        ASSERT_TRUE(arena.Until([&] { return own->攻击状态 != stage; }, 2)) << "walking did not end " << stage;
        arena.Frames(1);
        EXPECT_FALSE(own->是否消失) << "still hidden after walking out of " << stage;
        EXPECT_FALSE(own->是否无敌) << "still untouchable after walking out of " << stage;
    }
};

TEST_P(WalkOutOfTheMoveTest, TheFighterIsSeenAndHittableOnceItWalksAway) {
    const StageCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(SpawnIdleDuel(c.fighter, 3));
    own->攻击转阶段(c.stage, c.clip, 0);
    WalkOutOf(c.stage);
}

INSTANTIATE_TEST_SUITE_P(
    Moves, WalkOutOfTheMoveTest,
    ::testing::Values(StageCase{"BralvinCombo", "Bralvin", "组合技1段", "组合技1段"},
                      StageCase{"BralvinReleasedCombo", "Bralvin", "组合技强化", "组合技强化"},
                      StageCase{"RolvaneComboOne", "Rolvane", "组合技一", "组合技一"},
                      StageCase{"HeavenPathRepelInTheAir", "六道天道", "二技能空中", "二技能空中"},
                      StageCase{"AbrevoNormalFourth", "Abrevo", "普攻4段", "普攻4段"},
                      StageCase{"FalstrenSkillTwoThird", "Falstren", "二技能3段", "二技能3段"}),
    StageCaseName);

// Cindrow's fifth normal stage goes on in the other form's fifth stage, which continues the clip at
// the same point: the invincibility of the stage it started in lasts through the switch, and ends
// when the fighter walks out of the stage it switched to.
TEST_F(WalkOutOfTheMoveTest, CindrowsFifthNormalKeepsItsInvincibilityThroughTheFormSwitchOnly) {
    ASSERT_NO_FATAL_FAILURE(SpawnIdleDuel("Cindrow", 3));
    auto* cindrow = dynamic_cast<Cindrow*>(own);
    ASSERT_NE(cindrow, nullptr);
    own->攻击转阶段("普攻5段普", "普攻5段普", 0);
    ASSERT_TRUE(arena.Until([&] { return cindrow->普攻可切换; }, 60)) << "the fifth stage never opened the switch";
    own->使用普攻();
    ASSERT_EQ(own->攻击状态, "普攻5段");
    arena.Frames(1);
    EXPECT_TRUE(own->是否无敌) << "the switch to the other form's stage ended the move's invincibility";
    WalkOutOf("普攻5段");
}

}  // namespace
