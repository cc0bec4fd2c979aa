#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "fighter/Character.h"
#include "tests/roster/RosterTestTools.h"

// The timed invincibility that moves start for longer than what is left of their clip: played
// from its first frame, each stage makes its fighter untouchable, and once the stage is over the
// fighter can be hit again.
namespace {

struct InvincibilityCase {
    const char* name;  // the case's name in the test list
    const char* fighter;
    const char* stage;
    const char* clip;
};

void PrintTo(const InvincibilityCase& c, std::ostream* os) { *os << c.fighter << " " << c.stage; }

class InvincibilityEndsWithItsStageTest : public RosterDuelTest<Character>,
                                          public ::testing::WithParamInterface<InvincibilityCase> {};
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(InvincibilityEndsWithItsStageTest);

TEST_P(InvincibilityEndsWithItsStageTest, TheFighterCanBeHitAgainWhenTheStageEnds) {
    const InvincibilityCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(SpawnIdleDuel(c.fighter, 3));
    own->攻击转阶段(c.stage, c.clip, 0);
    ExpectTheInvincibilityEndsWithItsStage(arena, *own, c.stage);
}

[[maybe_unused]] std::string CaseName(const ::testing::TestParamInfo<InvincibilityCase>& info) { return info.param.name; }

}  // namespace

// Each group of moves adds its cases below as
// INSTANTIATE_TEST_SUITE_P(<Group>, InvincibilityEndsWithItsStageTest, ::testing::Values(...), CaseName);

INSTANTIATE_TEST_SUITE_P(
    GroupB, InvincibilityEndsWithItsStageTest,
    ::testing::Values(InvincibilityCase{"HeavenPathRepelSecond", "六道天道", "二技能2段", "二技能2段"},
                      InvincibilityCase{"HeavenPathRepelThird", "六道天道", "二技能3段", "二技能3段"},
                      InvincibilityCase{"HeavenPathRepelThirdInTheAir", "六道天道", "二技能3段空中", "二技能3段空中"},
                      InvincibilityCase{"TervoltSkillOneSecond", "Tervolt", "一技能2段", "一技能2段"},
                      InvincibilityCase{"LorrandNormalSixth", "Lorrand", "普攻6段", "普攻6段"},
                      InvincibilityCase{"RolvaneSkillTwoFirst", "Rolvane", "二技能1段", "二技能1段"},
                      InvincibilityCase{"GavrinnGoldenSeal", "Gavrinn", "一技能金身迅雷印", "一技能金身迅雷印"},
                      InvincibilityCase{"LenvaskSubSkill", "Lenvask", "子技能一", "子技能一"},
                      InvincibilityCase{"JastrelSkillTwoFirst", "Jastrel", "二技能1段", "二技能1段"},
                      InvincibilityCase{"IlvoskSkillOneFirst", "Ilvosk", "一技能1段", "一技能1段"}),
    CaseName);
