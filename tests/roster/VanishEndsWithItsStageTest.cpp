#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "fighter/Character.h"
#include "tests/roster/RosterTestTools.h"

// The timed vanishes that moves start for longer than what is left of their clip: played from its
// first frame, each stage hides its fighter, and once the stage is over the fighter shows again
// and can be hit.
namespace {

class VanishEndsWithItsStageTest : public RosterDuelTest<Character>, public ::testing::WithParamInterface<StageCase> {};

TEST_P(VanishEndsWithItsStageTest, TheFighterShowsAgainWhenTheStageEnds) {
    const StageCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(SpawnIdleDuel(c.fighter, 3));
    own->攻击转阶段(c.stage, c.clip, 0);
    ExpectTheVanishEndsWithItsStage(arena, *own, c.stage);
}

INSTANTIATE_TEST_SUITE_P(
    Moves, VanishEndsWithItsStageTest,
    ::testing::Values(StageCase{"WexholmSmallUltimate", "Wexholm", "小奥义2段", "小奥义2段"},
                      StageCase{"FalstrenUltimate", "Falstren", "奥义", "奥义"},
                      StageCase{"GavrinnUltimate", "Gavrinn", "奥义", "奥义"},
                      StageCase{"HolmreckSkillOneFifth", "Holmreck", "一技能5", "一技能5段"},
                      StageCase{"HolmreckUltimate", "Holmreck", "奥义", "奥义"},
                      StageCase{"IlvoskUltimate", "Ilvosk", "奥义", "奥义"},
                      StageCase{"PrendalUltimate", "Prendal", "奥义", "奥义"},
                      StageCase{"RolvaneUltimate", "Rolvane", "奥义", "奥义"},
                      StageCase{"LorrandUltimate", "Lorrand", "奥义", "奥义"},
                      StageCase{"DastrelBladeSwitch", "Dastrel", "切刀技", "切刀技"},
                      StageCase{"HellPathUltimate", "六道地狱道", "奥义", "奥义"},
                      StageCase{"AnimalPathUltimate", "六道畜生道", "奥义", "奥义"},
                      StageCase{"QovrinSkillTwoSecond", "Qovrin", "二技能2段", "二技能2段"},
                      StageCase{"YorrandParry", "Yorrand", "普攻防反", "普攻防反"},
                      StageCase{"UmrathParry", "Umrath", "普攻防反", "普攻防反"},
                      StageCase{"MaskedGuardUltimate", "黑衣暗卫", "奥义", "奥义"},
                      StageCase{"HeavenPathHellKingStrike", "六道天道", "阎王子技能", "阎王子技能"}),
    StageCaseName);

}  // namespace
