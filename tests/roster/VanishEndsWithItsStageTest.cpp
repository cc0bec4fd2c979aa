#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "fighter/Character.h"
#include "tests/roster/RosterTestTools.h"

// The timed vanishes that moves start for longer than what is left of their clip: played from its
// first frame, each stage hides its fighter, and once the stage is over the fighter shows again
// and can be hit.
namespace {

struct VanishCase {
    const char* name;  // the case's name in the test list
    const char* fighter;
    const char* stage;
    const char* clip;
};

void PrintTo(const VanishCase& c, std::ostream* os) { *os << c.fighter << " " << c.stage; }

class VanishEndsWithItsStageTest : public RosterDuelTest<Character>, public ::testing::WithParamInterface<VanishCase> {};

TEST_P(VanishEndsWithItsStageTest, TheFighterShowsAgainWhenTheStageEnds) {
    const VanishCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(SpawnIdleDuel(c.fighter, 3));
    own->攻击转阶段(c.stage, c.clip, 0);
    ExpectTheVanishEndsWithItsStage(arena, *own, c.stage);
}

INSTANTIATE_TEST_SUITE_P(
    Moves, VanishEndsWithItsStageTest,
    ::testing::Values(VanishCase{"WexholmSmallUltimate", "Wexholm", "小奥义2段", "小奥义2段"},
                      VanishCase{"FalstrenUltimate", "Falstren", "奥义", "奥义"},
                      VanishCase{"GavrinnUltimate", "Gavrinn", "奥义", "奥义"},
                      VanishCase{"HolmreckSkillOneFifth", "Holmreck", "一技能5", "一技能5段"},
                      VanishCase{"HolmreckUltimate", "Holmreck", "奥义", "奥义"},
                      VanishCase{"IlvoskUltimate", "Ilvosk", "奥义", "奥义"},
                      VanishCase{"PrendalUltimate", "Prendal", "奥义", "奥义"},
                      VanishCase{"RolvaneUltimate", "Rolvane", "奥义", "奥义"},
                      VanishCase{"LorrandUltimate", "Lorrand", "奥义", "奥义"},
                      VanishCase{"DastrelBladeSwitch", "Dastrel", "切刀技", "切刀技"},
                      VanishCase{"HellPathUltimate", "六道地狱道", "奥义", "奥义"},
                      VanishCase{"AnimalPathUltimate", "六道畜生道", "奥义", "奥义"},
                      VanishCase{"QovrinSkillTwoSecond", "Qovrin", "二技能2段", "二技能2段"},
                      VanishCase{"YorrandParry", "Yorrand", "普攻防反", "普攻防反"},
                      VanishCase{"UmrathParry", "Umrath", "普攻防反", "普攻防反"},
                      VanishCase{"MaskedGuardUltimate", "黑衣暗卫", "奥义", "奥义"},
                      VanishCase{"HeavenPathHellKingStrike", "六道天道", "阎王子技能", "阎王子技能"}),
    [](const ::testing::TestParamInfo<VanishCase>& info) { return std::string(info.param.name); });

}  // namespace
