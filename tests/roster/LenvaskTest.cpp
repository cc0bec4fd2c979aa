#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "roster/heroes/Lenvask/Lenvask.h"
#include "roster/heroes/Lenvask/Lenvask技能特效脚本.h"
#include "tests/roster/RosterTestTools.h"

// Lenvask: the move tour through every row of both frame tables, the rage stages, the cannon
// chain on the ground and in the air, the strong variant's buttons, the shots' single explosion
// and a computer fight.
namespace {

// The frame an effect's clip has reached, at 30 per second.
float ClipFrameOf(const 攻击特效脚本& e) {
    const engine::Animator* a = e.特效动画.Get();
    return a ? a->NormalizedTime() * a->CurrentClipLength() * 30 : 0;
}

class LenvaskTest : public RosterDuelTest<Lenvask> {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(SpawnDuel("Lenvask", 4, 1000000));
        arena.Frames(1);
        own->攻击状态 = "无";
        own->受击状态 = "无";
        arena.Frames(1);
    }
    void Ready(float dx = 3) {
        FoeUpInFront(dx);
        own->一技能冷却计时 = own->二技能冷却计时 = 0;
        own->一技能2段可接计时 = own->一技能3段可接计时 = 0;
        own->二技能2段可接计时 = own->二技能3段可接计时 = 0;
        arena.Frames(1);
    }
    bool Idle(int frames = 900) { return WaitSettled(frames); }
    template <class Window>
    bool Await(Window&& open, int frames = 120) {
        return arena.Until(open, frames);
    }
    // Holds the sprite `h` above the base, as the next upkeep measures it.
    void Lift(float h) {
        own->滞空(h);
        own->浮空高度 = h;
    }
    Lenvask技能特效脚本* Shot(const char* clip, float x) {
        engine::GameObject* g = own->生成攻击特效(own->技能特效(0), {x, -2}, {1, 1}, 1, clip, own, "己方", "暂无", 0);
        return g ? g->GetComponentInChildren<Lenvask技能特效脚本>(true) : nullptr;
    }
};

TEST_F(LenvaskTest, TheMoveTourFiresEveryRowOfBothFrameTables) {
    own->攻击转阶段("出场", "出场", 0);
    ASSERT_TRUE(Idle());
    Walk(1, 0, 40);
    // The chain through its five hits, then "普攻1段" straight into the fifth.
    Ready();
    own->使用普攻();
    ASSERT_TRUE(In("普攻1段"));
    for (const char* stage : {"普攻2段", "普攻3段", "普攻4段", "普攻5段"}) {
        ASSERT_TRUE(Await([&] { return own->普攻可接 && !own->组合技可接; }, 60)) << stage;
        own->使用普攻();
        ASSERT_TRUE(In(stage));
    }
    ASSERT_TRUE(Idle());
    Ready();
    own->使用普攻();
    ASSERT_TRUE(Await([&] { return own->普攻可接 && own->组合技可接; }, 60));
    own->使用普攻();
    EXPECT_TRUE(In("普攻5段"));
    ASSERT_TRUE(Idle());
    // The cannon chain: three shots on the ground, then the air shot.
    Ready(10);
    for (const char* stage : {"一技能1段", "一技能2段", "一技能3段"}) {
        ASSERT_TRUE(Await([&] { return In("无") || own->一技能可接; }, 60)) << stage;
        own->使用一技能();
        ASSERT_TRUE(In(stage));
    }
    ASSERT_TRUE(Idle());
    Ready(10);
    Lift(3);
    own->使用一技能();
    ASSERT_TRUE(In("一技能空中"));
    ASSERT_TRUE(Idle());
    // The claw, then the dive.
    Ready(5);
    own->使用二技能();
    ASSERT_TRUE(In("二技能1段"));
    ASSERT_TRUE(Idle());
    Ready(5);
    Lift(3);
    own->使用二技能();
    ASSERT_TRUE(In("二技能2段"));
    ASSERT_TRUE(Idle());
    // The sub-skill of the first rage stage and the ultimate.
    own->当前血量 = 7000;
    arena.Frames(2);
    own->使用子技能一();
    ASSERT_TRUE(In("子技能一"));
    ASSERT_TRUE(Idle());
    Ready(5);
    own->当前奥义点数 = 4;
    own->使用奥义();
    ASSERT_TRUE(In("奥义"));
    ASSERT_TRUE(Idle(900));
    arena.Frames(60);
    ExpectEveryRowFired("Lenvask帧表");
    ExpectEveryRowFired("Lenvask特效帧表");
}

// The rage stages at 80, 60, 40 and 20 % with their bonuses; one hit that crosses several walks
// through them one frame each; exactly 80 % is no stage.
TEST_F(LenvaskTest, TheRageStagesComeOneFrameEachAsHealthFalls) {
    const float rate = own->暴击率, mult = own->暴击倍率, bonus = own->伤害加成, speed = own->移动速度;
    own->当前血量 = 8000;
    arena.Frames(2);
    EXPECT_EQ(own->红温阶段, 0) << "exactly 80 % entered a stage";
    own->当前血量 = 1500;  // one hit from above 80 % to below 20 %
    struct Step {
        int stage;
        float energy;
    };
    for (const Step s : {Step{1, 25}, Step{2, 50}, Step{3, 75}, Step{4, 100}}) {
        arena.Frames(1);
        EXPECT_EQ(own->红温阶段, s.stage);
        EXPECT_FLOAT_EQ(own->当前能量, s.energy);
        EXPECT_TRUE(own->子技能一可接);
    }
    arena.Frames(3);
    EXPECT_EQ(own->红温阶段, 4);
    EXPECT_FLOAT_EQ(own->暴击率, rate + 10);
    EXPECT_FLOAT_EQ(own->移动速度, speed + 2);
    EXPECT_NEAR(own->暴击倍率, mult + 0.2f, 1e-5f);
    EXPECT_NEAR(own->伤害加成, bonus + 0.15f, 1e-5f);
    // Healing does not take a stage back.
    own->当前血量 = own->总血量;
    arena.Frames(2);
    EXPECT_EQ(own->红温阶段, 4);
}

// Each stage grants one use of the sub-skill; a grant not yet spent is not stacked.
TEST_F(LenvaskTest, TheSubSkillGrantIsOneUseThatDoesNotStack) {
    own->当前血量 = 7000;
    arena.Frames(2);
    own->当前血量 = 5000;
    arena.Frames(2);
    ASSERT_EQ(own->红温阶段, 2);
    own->使用子技能一();
    EXPECT_TRUE(In("子技能一"));
    EXPECT_FALSE(own->子技能一可接);
    ASSERT_TRUE(Idle());
    own->使用子技能一();
    EXPECT_TRUE(In("无")) << "two grants stacked";
}

// A ground chain goes on in the air: shot 2 fired airborne plays the air clip and opens shot 3.
TEST_F(LenvaskTest, GroundAndAirShotsShareOneChain) {
    own->使用一技能();
    ASSERT_TRUE(In("一技能1段"));
    EXPECT_FLOAT_EQ(own->一技能冷却计时, 12.5f);
    EXPECT_FLOAT_EQ(own->一技能2段可接计时, 3.5f);
    ASSERT_TRUE(Idle());
    Lift(3);
    own->使用一技能();
    EXPECT_TRUE(In("一技能空中"));
    EXPECT_FLOAT_EQ(own->一技能冷却计时, 13.5f);
    EXPECT_FLOAT_EQ(own->一技能2段可接计时, 0);
    EXPECT_FLOAT_EQ(own->一技能3段可接计时, 3.5f);
}

// The strong variant: the skill-two button fires its own cannon chain, and the normal attack
// dives in the air, from idle as well.
TEST(LenvaskStrongTest, TheStrongVariantDivesFromIdleInTheAirAndFiresCannonFromSkillTwo) {
    RosterArena fight(5);
    Lenvask* l = fight.Spawn<Lenvask>("Lenvask", "己方", 0);
    ASSERT_NE(l, nullptr);
    l->强化形态 = "强者";
    fight.Frames(2);
    l->攻击状态 = "无";
    l->受击状态 = "无";
    l->使用二技能();
    EXPECT_EQ(l->攻击状态, "一技能1段");
    EXPECT_FLOAT_EQ(l->二技能冷却计时, 12.5f);
    EXPECT_FLOAT_EQ(l->二技能2段可接计时, 3.5f);
    EXPECT_FLOAT_EQ(l->一技能冷却计时, 0);
    fight.Until([&] { return l->攻击状态 == "无"; }, 300);
    l->滞空(3);
    l->浮空高度 = 3;
    l->使用普攻();
    EXPECT_EQ(l->攻击状态, "二技能2段") << "the air dive did not start from idle";
}

// A shot explodes on its first contact only; one that has exploded by itself cannot be set off
// again by a later contact; a reused shot explodes again.
TEST_F(LenvaskTest, AShotExplodesOnlyOnce) {
    foe->底座位置->SetPosition({-30, -2, 0});
    Lenvask技能特效脚本* shot = Shot("一技能炮1", 0);
    ASSERT_NE(shot, nullptr);
    arena.Frames(8);
    EXPECT_FALSE(shot->一技能是否命中);
    shot->命中回调("爆炸1", own, foe);
    EXPECT_TRUE(shot->一技能是否命中);
    arena.Frames(1);
    const float at = ClipFrameOf(*shot);
    shot->命中回调("爆炸1", own, foe);
    arena.Frames(1);
    EXPECT_GE(ClipFrameOf(*shot), at) << "a second contact jumped the clip back";
    // Left to itself the shot reaches its explosion, and then a contact does nothing.
    Lenvask技能特效脚本* lone = Shot("一技能炮2", 0);
    ASSERT_NE(lone, nullptr);
    ASSERT_TRUE(arena.Until([&] { return lone->一技能是否命中; }, 40)) << "the explosion did not mark the shot";
    arena.Frames(1);
    const float after = ClipFrameOf(*lone);
    lone->命中回调("爆炸2", own, foe);
    arena.Frames(1);
    EXPECT_GE(ClipFrameOf(*lone), after) << "a contact after the explosion set it off again";
}

TEST(LenvaskFightTest, FightsTheComputerForAMinuteWithoutAnErrorLine) {
    EXPECT_GT(MovesInAComputerFight<Lenvask>("Lenvask", 49, false), 5);
    EXPECT_GT(MovesInAComputerFight<Lenvask>("Lenvask", 50, true), 5);
}

}  // namespace
