#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Animator.h"
#include "engine/Transform.h"
#include "roster/placeholder/占位角色.h"
#include "roster/variants/Prendal/Prendal.h"
#include "roster/variants/Prendal/Prendal技能特效脚本.h"
#include "tests/roster/RosterTestTools.h"

// Prendal: the move tour through every row of both frame tables, skill two's three forms, the
// energy and the special move at 90, the strong variant's beast and revenge meter, skill one's
// branches, the ultimate's freeze and its release, the armour by clip and computer fights.
namespace {

class PrendalTest : public RosterDuelTest<Prendal> {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(SpawnDuel("Prendal", 4, 1000000));
        arena.Frames(1);
        own->攻击状态 = "无";
        own->受击状态 = "无";
        foe->攻击状态 = "无";
    }
    void Ready(float dx = 4) {
        arena.Until([&] { return foe->受击状态 == "无" && !foe->是否无敌; }, 900);
        StandFoeInFront(dx);
        foe->落地();
        arena.Frames(1);
    }
    bool WaitIdle(int frames = 1200) { return WaitSettled(frames); }
    std::vector<Prendal技能特效脚本*> Beasts() { return EffectsPlaying<Prendal技能特效脚本>(arena.world, "阴Quenvak"); }
    bool AuraShown() const { return own->强化特效 && own->强化特效->activeSelf(); }
};

TEST_F(PrendalTest, TheMoveTourFiresEveryRowOfBothFrameTables) {
    auto none = [] {};
    own->攻击转阶段("出场", "出场", 0);
    ASSERT_TRUE(WaitIdle());
    // Skill one with nobody to catch: it plays on to its own end.
    foe->底座位置->SetPosition({35, -2, 0});
    own->使用一技能();
    ASSERT_TRUE(In("一技能1段"));
    ASSERT_TRUE(WaitIdle());
    own->一技能冷却计时 = 0;
    // The chain held: the fourth normal's grab catches, its combo window gives the enhanced strike.
    Ready(3);
    ASSERT_TRUE(Hold([&] { own->使用普攻(); }, [&] { return In("普攻5段"); }, 400));
    ASSERT_TRUE(WaitIdle());
    Ready(3);
    own->攻击状态 = "普攻3段";  // straight into the fourth normal, the partner standing in reach
    own->普攻可接 = true;
    own->使用普攻();
    ASSERT_TRUE(In("普攻4段"));
    ASSERT_TRUE(Hold(none, [&] { return own->组合技可接 && ClipFrame(*own) >= 15; }, 60));
    own->二技能冷却计时 = 0;
    own->使用二技能();
    ASSERT_TRUE(In("二技能2段"));
    ASSERT_TRUE(WaitIdle());
    // A fourth normal that misses.
    Ready(3);
    ASSERT_TRUE(Hold([&] { own->使用普攻(); }, [&] { return In("普攻4段"); }, 400));
    foe->底座位置->SetPosition({-35, -2, 0});
    ASSERT_TRUE(WaitIdle());
    // Skill one: missed, caught below 90 (same clip) with the combo grab, caught at 90 (enhanced clip).
    Ready(4);
    own->一技能冷却计时 = 0;
    own->当前能量 = 0;
    own->使用一技能();
    ASSERT_TRUE(Hold(none, [&] { return own->组合技可接; }, 120));
    own->二技能冷却计时 = 0;
    own->使用二技能();
    ASSERT_TRUE(In("二技能3段"));
    ASSERT_TRUE(WaitIdle());
    Ready(4);
    own->一技能冷却计时 = 0;
    own->当前能量 = 95;
    own->使用一技能();
    ASSERT_TRUE(Hold(none, [&] { return In("一技能2段"); }, 120));
    ASSERT_TRUE(WaitIdle());
    // Skill two on its own, the special move, the ultimate.
    Ready(8);
    own->二技能冷却计时 = 0;
    own->使用二技能();
    ASSERT_TRUE(In("二技能1段"));
    ASSERT_TRUE(WaitIdle());
    own->子技能一可接 = true;
    own->使用子技能一();
    ASSERT_TRUE(In("特殊技"));
    ASSERT_TRUE(WaitIdle());
    Ready(6);
    own->当前奥义点数 = 4;
    own->使用奥义();
    ASSERT_TRUE(In("奥义"));
    ASSERT_TRUE(WaitIdle());
    ExpectEveryRowFired("Prendal帧表");
    for (const char* clip : {"一技能普通", "一技能强化", "二技能法阵"}) {
        Ready(4);
        const engine::Vec3 b = own->底座位置->position();
        ASSERT_NE(own->生成技能特效(1, clip, {b.x + 3 * own->攻击方向.x, b.y}), nullptr);
        arena.Frames(70);
    }
    ExpectEveryRowFired("Prendal特效帧表");
}

TEST_F(PrendalTest, SkillTwoTakesItsFormFromWhatTheFighterIsDoing) {
    struct Case {
        const char* state;
        bool combo;
        const char* clip;
        float cooldown;
    };
    const Case cases[] = {{"普攻4段", true, "二技能2段", 10}, {"一技能1段", true, "二技能3段", 10},
                          {"一技能2段", true, "二技能3段", 10}, {"无", false, "二技能1段", 12},
                          {"普攻4段", false, "普攻4段", 0},     {"普攻3段", true, "普攻3段", 0}};
    for (const Case& c : cases) {
        own->攻击状态 = c.state;
        own->组合技可接 = c.combo;
        own->二技能可接 = false;
        own->二技能冷却计时 = 0;
        own->使用二技能();
        EXPECT_EQ(own->攻击状态, c.clip) << c.state << (c.combo ? " combo" : "");
        EXPECT_NEAR(own->二技能冷却计时, c.cooldown, 1e-4f) << c.state;
    }
}

// The normal variant: skill two fills the energy; at 90 the aura shows and the sub-skill opens the
// special move, which empties the energy, hides the aura and calls up the beast.
TEST_F(PrendalTest, TheSpecialMoveOpensAtNinetyEnergyAndSpendsItAll) {
    foe->底座位置->SetPosition({30, -2, 0});
    EXPECT_FALSE(AuraShown());
    own->当前能量 = 30;
    own->Prendal能量增加(30);
    EXPECT_FALSE(own->子技能一可接);
    own->Prendal能量增加(30);
    EXPECT_FLOAT_EQ(own->当前能量, 90);
    EXPECT_TRUE(own->子技能一可接) << "exactly 90 opens it";
    EXPECT_TRUE(AuraShown());
    own->当前能量 = 80;
    own->Prendal能量增加(60);
    EXPECT_FLOAT_EQ(own->当前能量, 140);
    arena.Frames(1);
    EXPECT_FLOAT_EQ(own->当前能量, own->总能量) << "clamped by the upkeep";
    own->使用子技能一();
    ASSERT_TRUE(In("特殊技"));
    EXPECT_FALSE(own->子技能一可接);
    ASSERT_TRUE(arena.Until([&] { return !Beasts().empty(); }, 60));
    EXPECT_FLOAT_EQ(own->当前能量, 0);
    EXPECT_FALSE(AuraShown());
    ASSERT_TRUE(WaitIdle());
    own->使用子技能一();
    EXPECT_TRUE(In("无")) << "closed until the next 90";
}

TEST_F(PrendalTest, TheStrongVariantCallsTheBeastAndFillsARevengeMeterOnlyWhileHit) {
    foe->底座位置->SetPosition({30, -2, 0});
    own->强化形态 = "强者";
    own->当前能量 = 10;
    own->Prendal能量增加(60);
    EXPECT_FLOAT_EQ(own->当前能量, 10) << "skill two gives no energy in the strong variant";
    own->使用二技能();
    ASSERT_TRUE(In("二技能1段"));
    arena.Frames(1);
    std::vector<Prendal技能特效脚本*> beasts = Beasts();
    ASSERT_EQ(beasts.size(), 1u);
    EXPECT_NEAR(beasts[0]->底座变换()->position().x, BaseX(own) - 6 * own->攻击方向.x, 0.5f);
    ASSERT_TRUE(WaitIdle());
    arena.Frames(90);

    own->当前能量 = 88;
    arena.Frames(30);
    EXPECT_FLOAT_EQ(own->当前能量, 88) << "free: the meter does not move";
    own->受击状态 = "僵直";
    own->僵直计时 = 5;
    ASSERT_TRUE(arena.Until([&] { return own->当前能量 < 1; }, 45));
    arena.Frames(1);
    beasts = Beasts();
    ASSERT_EQ(beasts.size(), 1u);
    EXPECT_NEAR(beasts[0]->底座变换()->position().x, BaseX(own) - 10 * own->攻击方向.x, 0.5f);
}

// A dead strong Prendal fills no revenge meter and calls no beast in the seconds before it goes.
TEST_F(PrendalTest, ADeadStrongFighterFillsNoRevengeMeter) {
    foe->底座位置->SetPosition({30, -2, 0});
    own->强化形态 = "强者";
    own->当前能量 = 88;
    own->角色死亡();
    arena.Frames(60);
    EXPECT_FLOAT_EQ(own->当前能量, 88);
    EXPECT_TRUE(Beasts().empty());
}

TEST_F(PrendalTest, SkillOneContinuesByItsCatchAndTheEnergy) {
    struct Case {
        float energy;
        bool strong;
        bool caught;
        const char* stage;
    };
    for (const Case& c : {Case{95, false, true, "一技能2段"}, Case{0, true, true, "一技能2段"},
                          Case{10, false, true, "一技能1段"}, Case{95, false, false, "一技能1段"}}) {
        own->攻击状态 = "一技能1段";
        own->当前动画名 = "一技能1段";
        own->当前能量 = c.energy;
        own->强化形态 = c.strong ? "强者" : "暂无";
        own->一技能抓取命中 = c.caught;
        own->A动画事件(6);
        EXPECT_EQ(own->攻击状态, c.stage) << c.energy << c.strong << c.caught;
        arena.Frames(1);
        if (c.caught && std::string(c.stage) == "一技能1段") { EXPECT_GE(ClipFrame(*own), 36.5f) << "from frame 37"; }
    }
}

// The ultimate freezes the fighter until its explosion releases it, and also releases it when its
// effects are gone.
TEST_F(PrendalTest, TheUltimatesFreezeEndsWithItsExplosionOrWhenTheEffectIsGone) {
    Ready(6);
    own->当前奥义点数 = 4;
    own->使用奥义();
    ASSERT_TRUE(arena.Until([&] { return own->是否动画停止; }, 60));
    EXPECT_TRUE(own->奥义冻结中);
    ASSERT_TRUE(arena.Until([&] { return !own->是否动画停止; }, 200)) << "the explosion releases it";
    ASSERT_TRUE(WaitIdle());

    own->当前奥义点数 = 4;
    own->使用奥义();
    ASSERT_TRUE(arena.Until([&] { return own->是否动画停止; }, 60));
    engine::GameObject* close = own->奥义特效.Get();
    ASSERT_NE(close, nullptr);
    close->GetComponentInChildren<攻击特效脚本>(true)->对象池销毁();
    arena.Frames(2);
    EXPECT_FALSE(own->是否动画停止) << "no effect left to release it";
    EXPECT_TRUE(WaitIdle());
}

TEST_F(PrendalTest, AMissedFourthNormalGrabSkipsToFrame27) {
    foe->底座位置->SetPosition({30, -2, 0});
    own->攻击状态 = "普攻3段";
    own->普攻可接 = true;
    own->使用普攻();
    ASSERT_TRUE(In("普攻4段"));
    ASSERT_TRUE(arena.Until([&] { return ClipFrame(*own) >= 26.5f; }, 20)) << "jumped well before frame 27 would come";
}

TEST_F(PrendalTest, ArmourFollowsTheClip) {
    ExpectArmourByClip(*own, "普攻1段",
                       {{"奥义", 2, false, 3}, {"特殊技", 1, true, 3}, {"二技能3段", 3, false, 1}, {"一技能2段", 2, true, 2},
                        {"普攻5段", 2, false, 0}, {"出场", 2, false, 2}});
}

TEST(PrendalComputerTest, FightsAMinuteUnderTheComputerOpponent) {
    EXPECT_GT(MovesInAComputerFight<Prendal>("Prendal", 81, false), 5);
    EXPECT_GT(MovesInAComputerFight<Prendal>("Prendal", 82, true), 5);
}

}  // namespace
