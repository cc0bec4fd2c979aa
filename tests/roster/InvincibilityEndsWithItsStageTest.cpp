#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "fighter/Character.h"
#include "tests/roster/RosterTestTools.h"

// The timed invincibility that moves start for longer than what is left of their clip: played
// from its first frame, each stage makes its fighter untouchable, and once the stage is over the
// fighter can be hit again.
namespace {

class InvincibilityEndsWithItsStageTest : public RosterDuelTest<Character>,
                                          public ::testing::WithParamInterface<StageCase> {};

TEST_P(InvincibilityEndsWithItsStageTest, TheFighterCanBeHitAgainWhenTheStageEnds) {
    const StageCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(SpawnIdleDuel(c.fighter, 3));
    own->攻击转阶段(c.stage, c.clip, 0);
    ExpectTheInvincibilityEndsWithItsStage(arena, *own, c.stage);
}

INSTANTIATE_TEST_SUITE_P(
    Moves, InvincibilityEndsWithItsStageTest,
    ::testing::Values(StageCase{"ArvostUltimate", "Arvost", "奥义", "奥义"},
                      StageCase{"ArvostSkillOneOutOfSkillTwo", "Arvost", "二技能z1", "二技能z1"},
                      StageCase{"TamrennUltimateCaught", "Tamrenn", "奥义", "奥义1"},
                      StageCase{"TamrennStrongUltimateCaught", "Tamrenn", "奥义", "奥义2"},
                      StageCase{"NerrathSkillTwoSlide", "Nerrath", "二技能2段", "二技能2段"},
                      StageCase{"LessrinUltimate", "Lessrin", "奥义", "奥义"},
                      StageCase{"MarvothEnhancedNormal", "Marvoth", "强化普攻", "强化普攻"},
                      StageCase{"JorrathSkillOneSlideNormal", "Jorrath", "一技能滑普攻", "一技能滑普攻"},
                      StageCase{"QuarrikAirNormalFirst", "Quarrik", "空中普攻1段", "空中普攻1段"},
                      StageCase{"LessrinSubSkillShield", "Lessrin", "子技能开盾", "子技能开盾"},
                      StageCase{"JendrashSkillOneEnhanced", "Jendrash", "一技能强化", "一技能强化"},
                      StageCase{"HeavenPathRepelSecond", "六道天道", "二技能2段", "二技能2段"},
                      StageCase{"HeavenPathRepelThird", "六道天道", "二技能3段", "二技能3段"},
                      StageCase{"HeavenPathRepelThirdInTheAir", "六道天道", "二技能3段空中", "二技能3段空中"},
                      StageCase{"TervoltSkillOneSecond", "Tervolt", "一技能2段", "一技能2段"},
                      StageCase{"LorrandNormalSixth", "Lorrand", "普攻6段", "普攻6段"},
                      StageCase{"RolvaneSkillTwoFirst", "Rolvane", "二技能1段", "二技能1段"},
                      StageCase{"GavrinnGoldenSeal", "Gavrinn", "一技能金身迅雷印", "一技能金身迅雷印"},
                      StageCase{"LenvaskSubSkill", "Lenvask", "子技能一", "子技能一"},
                      StageCase{"JastrelSkillTwoFirst", "Jastrel", "二技能1段", "二技能1段"},
                      StageCase{"IlvoskSkillOneFirst", "Ilvosk", "一技能1段", "一技能1段"}),
    StageCaseName);

// Moves that go on in a later stage: the invincibility the first stage starts lasts through the
// move's later stages and ends with its last stage, `last`, which the move must have reached.
class InvincibilityEndsWithItsMoveTest : public RosterDuelTest<Character> {
protected:
    template <class Press>
    void ExpectTheInvincibilityEndsWithTheMove(std::initializer_list<const char*> stages, const std::string& last,
                                               Press&& press) {
        auto inMove = [&] {
            for (const char* s : stages)
                if (own->攻击状态 == s) return true;
            return false;
        };
        ASSERT_TRUE(inMove());
        ASSERT_TRUE(arena.Until([&] { return own->是否无敌; }, 900)) << "the move never made the fighter untouchable";
        const std::string first = own->攻击状态;
        std::string reached;
        bool covered = true;  // untouchable in every frame of the later stages
        ASSERT_TRUE(arena.Hold(
            [&] {
                reached = own->攻击状态;
                if (reached != first) covered = covered && own->是否无敌;
                press();
            },
            [&] { return !inMove(); }, 1800))
            << "the move never ended";
        ASSERT_EQ(reached, last);
        EXPECT_TRUE(covered) << "open to hits before the move was over";
        arena.Frames(1);
        EXPECT_FALSE(own->是否无敌) << "still untouchable after " << last;
    }
};

TEST_F(InvincibilityEndsWithItsMoveTest, TamrennsMissedUltimateEndsItWithItsCancel) {
    for (const char* clip : {"奥义1", "奥义2"}) {
        SCOPED_TRACE(clip);
        ASSERT_NO_FATAL_FAILURE(SpawnIdleDuel("Tamrenn", 40));  // nobody in reach: the grab misses
        own->攻击转阶段("奥义", clip, 0);
        ExpectTheInvincibilityEndsWithTheMove({"奥义", "奥义取消"}, "奥义取消", [] {});
    }
}

TEST_F(InvincibilityEndsWithItsMoveTest, NerrathsUltimateEndsItWithItsLastStage) {
    // Without the second press the effect moves the fighter on to "奥义2"; with it, to "奥义3".
    for (const bool second : {false, true}) {
        SCOPED_TRACE(second ? "second press" : "one press");
        ASSERT_NO_FATAL_FAILURE(SpawnIdleDuel("Nerrath", 3));
        own->攻击转阶段("奥义", "奥义", 0);
        ExpectTheInvincibilityEndsWithTheMove({"奥义", "奥义2", "奥义3"}, second ? "奥义3" : "奥义2", [&] {
            if (second && In("奥义")) own->使用奥义();
        });
    }
}

TEST_F(InvincibilityEndsWithItsMoveTest, QuarriksMissedAirSkillOneEndsItWithItsStage) {
    ASSERT_NO_FATAL_FAILURE(SpawnIdleDuel("Quarrik", 40));  // the grab misses; a catch goes on to another clip
    own->攻击转阶段("空中一技能", "空中一技能", 0);
    ExpectTheInvincibilityEndsWithTheMove({"空中一技能"}, "空中一技能", [] {});
}

}  // namespace
