#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "control/人机控制脚本.h"
#include "engine/Animator.h"
#include "engine/Transform.h"
#include "roster/guests2/Yorrand/Yorrand特效脚本.h"
#include "roster/guests2/Zenvrik/Zenvrik.h"
#include "roster/placeholder/占位角色.h"
#include "tests/roster/RosterTestTools.h"

// Zenvrik: the dash and its endings (the counter on a held hit, a knocking hit, the time-out, the
// running grab, the scroll), the cooldowns each path leaves, the counter's restarts, the three
// skill-one stages, the looping fourth normal stage, the dash meter and the armour by clip.
namespace {

class ZenvrikTest : public RosterFoeTest<Zenvrik> {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(SpawnWithFoe("Zenvrik", false)); }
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
    float speed0 = 0;
    void Dash() {
        speed0 = own->移动速度;
        own->二技能冷却计时 = 0;
        own->使用二技能();
        ASSERT_GT(own->二技能冲刺计时, 0);
    }
};

// A hit the dash holds turns into the counter stance: shield at half damage, the dash and its
// bonus gone, skill one 3 s nearer (below 0 too), the meter empty.
TEST_F(ZenvrikTest, TheDashTurnsABlockedHitIntoTheCounter) {
    own->一技能冷却计时 = 1;
    ASSERT_NO_FATAL_FAILURE(Dash());
    EXPECT_FLOAT_EQ(own->移动速度, speed0 + 2);
    EXPECT_FLOAT_EQ(own->二技能冷却计时, 10);
    arena.Frames(2);
    Strike(1);
    ASSERT_TRUE(arena.Until([&] { return own->攻击状态 == "二技能2段"; }, 12));
    EXPECT_EQ(own->受击状态, 受击态::无);
    EXPECT_TRUE(own->是否防御成功);
    EXPECT_TRUE(own->是否护盾);
    EXPECT_FLOAT_EQ(own->免伤率, 0.5f);
    EXPECT_FALSE(own->是否格挡);
    EXPECT_EQ(own->二技能冲刺计时, 0);
    EXPECT_FLOAT_EQ(own->移动速度, speed0);
    EXPECT_LT(own->一技能冷却计时, -1.5f);
    arena.Frames(1);
    EXPECT_EQ(own->当前能量, 0);
}

// One dash gives one counter; the stance restarts on further hits at most twice.
TEST_F(ZenvrikTest, TheCounterStanceRestartsAtMostTwice) {
    ASSERT_NO_FATAL_FAILURE(Dash());
    arena.Frames(2);
    Strike(1);
    ASSERT_TRUE(arena.Until([&] { return own->攻击状态 == "二技能2段"; }, 12));
    for (int i = 0; i < 4; ++i) {
        own->组合技可接 = true;
        own->护盾(0.5f);
        Strike(1);
        arena.Frames(8);
    }
    EXPECT_EQ(own->二技能格挡次数, 2);
}

// A hit that imposes a reaction ends the dash without a counter and gives the bonus back.
TEST_F(ZenvrikTest, AKnockingHitEndsTheDashWithoutACounter) {
    ASSERT_NO_FATAL_FAILURE(Dash());
    arena.Frames(2);
    Strike(3);
    ASSERT_TRUE(arena.Until([&] { return own->受击状态 != "无"; }, 12));
    arena.Frames(1);
    EXPECT_NE(own->攻击状态, "二技能2段");
    EXPECT_FALSE(own->是否防御成功);
    EXPECT_EQ(own->二技能冲刺计时, 0);
    EXPECT_FLOAT_EQ(own->移动速度, speed0);
}

// The dash runs out after 2.5 s; the meter shows the time left and is empty after it.
TEST_F(ZenvrikTest, TheDashRunsOutAndTheMeterFollowsIt) {
    ASSERT_NO_FATAL_FAILURE(Dash());
    arena.Frames(1);
    EXPECT_GT(own->当前能量, 95);
    FoeAway();
    arena.Frames(75);
    EXPECT_NEAR(own->当前能量, own->二技能冲刺计时 / 2.5f * 100, 1e-3f);
    EXPECT_NEAR(own->当前能量, 50, 5);
    ASSERT_TRUE(arena.Until([&] { return own->二技能冲刺计时 <= 0; }, 120));
    arena.Frames(1);
    EXPECT_EQ(own->当前能量, 0);
    EXPECT_FLOAT_EQ(own->移动速度, speed0);
    EXPECT_FALSE(own->是否格挡);
}

// The skill-two cooldown after each path out of the dash: 10 s for the dash, 12 s after the
// running grab, 10 s after the counter's normal attack.
TEST_F(ZenvrikTest, EachPathOutOfTheDashLeavesItsCooldown) {
    ASSERT_NO_FATAL_FAILURE(Dash());
    EXPECT_FLOAT_EQ(own->二技能冷却计时, 10);
    ASSERT_TRUE(Finish());
    own->使用普攻();
    EXPECT_EQ(own->攻击状态, "强化普攻");
    EXPECT_FLOAT_EQ(own->二技能冷却计时, 12);
    EXPECT_GT(own->二技能冲刺计时, 0);
    arena.Frames(8);
    EXPECT_EQ(own->二技能冲刺计时, 0) << "the running grab cuts the dash to 0.1 s";
    EXPECT_FLOAT_EQ(own->移动速度, speed0);
    ASSERT_TRUE(Finish(900));
    ASSERT_NO_FATAL_FAILURE(Dash());
    arena.Frames(2);
    Strike(1);
    ASSERT_TRUE(arena.Until([&] { return own->攻击状态 == "二技能2段" && own->组合技可接; }, 20));
    own->使用普攻();
    EXPECT_EQ(own->攻击状态, "普攻防反");
    EXPECT_NEAR(own->二技能冷却计时, 10, 1e-4f);
}

// The scroll during the dash leaves it one more frame, then ends it.
TEST_F(ZenvrikTest, TheScrollEndsTheDashOnTheNextFrame) {
    own->绑定秘卷 = "复";
    own->秘卷冷却计时 = 0;
    ASSERT_NO_FATAL_FAILURE(Dash());
    ASSERT_TRUE(Finish());
    own->使用秘卷();
    EXPECT_EQ(own->攻击状态, "秘卷");
    EXPECT_GT(own->二技能冲刺计时, 0);
    arena.Frames(8);
    EXPECT_EQ(own->二技能冲刺计时, 0);
    EXPECT_FLOAT_EQ(own->移动速度, speed0);
}

// Each skill-one stage restarts the cooldown (14.5, 14.5, 13 s) and opens the next stage's
// 3.5 s window.
TEST_F(ZenvrikTest, TheThreeSkillOneStagesEachRestartTheCooldown) {
    const char* stages[] = {"一技能1段", "一技能2段", "一技能3段"};
    const float cooldowns[] = {14.5f, 14.5f, 13};
    for (int i = 0; i < 3; ++i) {
        own->使用一技能();
        EXPECT_EQ(own->攻击状态, stages[i]);
        EXPECT_FLOAT_EQ(own->一技能冷却计时, cooldowns[i]) << stages[i];
        EXPECT_FLOAT_EQ(i == 0 ? own->一技能2段可接计时 : own->一技能3段可接计时, i < 2 ? 3.5f : 0) << stages[i];
        ASSERT_TRUE(Finish());
    }
    own->使用一技能();
    EXPECT_EQ(own->攻击状态, "无") << "no window left and the cooldown running";
}

// Every variant of the fourth normal stage plays twice before the next; the count is left at 2
// after the fifth stage starts and reset when the fourth is entered again.
TEST_F(ZenvrikTest, TheFourthNormalStageLoopsThroughItsVariantsTwiceEach) {
    const char* variants[] = {"普攻4段", "普攻4段2", "普攻4段3", "普攻4段4"};
    int count[4] = {0, 0, 0, 0};
    // The stages entered, counted at each change of stage.
    StageTrail stages;
    ASSERT_TRUE(Hold([&] { own->使用普攻(); KeepFoe(3); stages.Note(own->攻击状态 + "#" + std::to_string(static_cast<int>(own->普攻循环次数))); },
         [&] { return own->攻击状态 == "普攻5段"; }, 1500));
    EXPECT_EQ(own->普攻循环次数, 2);
    for (const std::string& s : stages.stages)
        for (int v = 0; v < 4; ++v)
            if (s.rfind(std::string(variants[v]) + "#", 0) == 0) ++count[v];
    // Each variant shows up under two counts: its first play and its repeat.
    for (int v = 0; v < 4; ++v) EXPECT_EQ(count[v], 2) << variants[v];
    ASSERT_TRUE(Finish());
    own->普攻循环次数 = 2;
    own->攻击状态 = "普攻3段";
    own->普攻可接 = true;
    own->使用普攻();
    EXPECT_EQ(own->攻击状态, "普攻4段");
    EXPECT_EQ(own->普攻循环次数, 0);
}

// "一技能组合技" with no opposing fighter on the stage spawns nothing.
TEST_F(ZenvrikTest, TheComboWithNobodyToCatchSpawnsNothing) {
    arena.world.Destroy(foe->底座对象());
    arena.Frames(1);
    own->攻击转阶段("一技能组合技", "一技能组合技", 0);
    ASSERT_TRUE(Finish());
    EXPECT_TRUE(EffectsPlaying<Yorrand特效脚本>(arena.world, "一技能组合技").empty());
}

TEST_F(ZenvrikTest, ArmourFollowsTheClip) {
    ExpectArmourByClip(*own, "普攻1段",
                       {{"奥义", 2, false, 3},
                        {"二技能1段", 0, false, 3},
                        {"一技能组合技", 1, false, 3},
                        {"一技能1段", 3, false, 1},
                        {"普攻4段2", 2, true, 2},
                        {"普攻2段", 1, false, 0},
                        {"普攻4段3", 0, false, 2},
                        {"普攻防反", 3, false, 3},
                        {"移动（冲锋）", 3, true, 2}});
}

// A press of the ultimate during a hit reaction is refused: the points stay and nothing starts.
TEST_F(ZenvrikTest, TheUltimateWaitsForTheHitReactionToEnd) {
    own->当前奥义点数 = 4;
    Strike(3);
    ASSERT_TRUE(arena.Until([&] { return own->受击状态 != "无"; }, 12));
    own->使用奥义();
    EXPECT_NE(own->攻击状态, "奥义");
    EXPECT_EQ(own->当前奥义点数, 4);
    ASSERT_TRUE(arena.Until([&] { return own->受击状态 == "无" && own->攻击状态 == "无"; }, 300));
    own->使用奥义();
    EXPECT_EQ(own->攻击状态, "奥义");
    EXPECT_EQ(own->当前奥义点数, 0);
}

}  // namespace
