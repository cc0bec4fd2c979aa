#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Animator.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "roster/organisation/Abrevo/Abrevo.h"
#include "roster/organisation/Abrevo/Abrevo标记.h"
#include "roster/organisation/Abrevo/Abrevo特效脚本.h"
#include "roster/placeholder/占位角色.h"
#include "state/E_人机难度.h"
#include "tests/roster/RosterTestTools.h"

// Abrevo: the move tour through every row of both frame tables, the three-stage skill one with its
// window of enhanced normals, the marks and the energy of the sub-skill, the spike, the armour by
// clip and a fight under the computer opponent.
namespace {

class AbrevoTest : public RosterDuelTest<Abrevo> {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(SpawnIdleDuel("Abrevo"));
    }
    // Lets the partner get up and stands it `dx` in front.
    void Ready(float dx = 4) {
        FoeUpInFront(dx);
        arena.Frames(1);
    }
    bool WaitIdle(int frames = 900) { return WaitSettled(frames); }
    Abrevo特效脚本* Effect(const char* clip, float dx) {
        const engine::Vec3 b = own->底座位置->position();
        engine::GameObject* o = own->生成攻击特效(own->通用特效(2), {b.x + dx, b.y}, {1, 1}, 1, clip, own, own->角色归属,
                                                  "暂无", 0);
        return o ? o->GetComponentInChildren<Abrevo特效脚本>(true) : nullptr;
    }
};

TEST_F(AbrevoTest, TheMoveTourFiresEveryRowOfBothFrameTables) {
    auto none = [] {};
    // The plain chain, held, with the partner in reach: the third normal hits and the fourth lands on it.
    Ready(3);
    ASSERT_TRUE(Hold([&] { own->使用普攻(); }, [&] { return In("普攻4段"); }, 300));
    ASSERT_TRUE(WaitIdle());

    // Skill one held: its three stages; then, in the window of a fresh first stage, the enhanced chain.
    Ready(3);
    own->使用一技能();
    ASSERT_TRUE(In("一技能1段"));
    ASSERT_TRUE(WaitIdle());
    ASSERT_GT(own->一技能2段可接计时, 0);
    ASSERT_TRUE(Hold([&] { own->使用一技能(); }, [&] { return In("一技能3段"); }, 200));
    ASSERT_TRUE(WaitIdle());
    own->一技能冷却计时 = 0;
    own->使用一技能();
    ASSERT_TRUE(WaitIdle());
    own->使用一技能();  // pressed once: the second stage runs to its end
    ASSERT_TRUE(In("一技能2段"));
    ASSERT_TRUE(WaitIdle());
    own->一技能冷却计时 = 0;
    own->使用一技能();
    ASSERT_TRUE(WaitIdle());
    Ready(8);
    ASSERT_TRUE(Hold([&] { own->使用普攻(); }, [&] { return In("强化普攻4段"); }, 300));
    ASSERT_TRUE(WaitIdle());
    own->一技能2段可接计时 = 0;

    // Skill two catching the partner, held into its finisher; then missing (nobody in front).
    Ready(6);
    own->二技能冷却计时 = 0;
    ASSERT_TRUE(Hold([&] { own->使用二技能(); }, [&] { return In("二技能长按"); }, 200));
    ASSERT_TRUE(WaitIdle());
    Ready(6);
    own->二技能冷却计时 = 0;
    own->使用二技能();
    ASSERT_TRUE(Hold(none, [&] { return In("二技能2段"); }, 60));
    ASSERT_TRUE(Hold([&] { own->使用普攻(); }, [&] { return In("强化普攻3段"); }, 120));
    ASSERT_TRUE(WaitIdle());

    // The sub-skill over the marks, then the ultimate.
    Ready(3);
    own->当前能量 = 100;
    own->子技能一可接 = true;
    own->使用子技能一();
    ASSERT_TRUE(In("子技能2"));
    ASSERT_TRUE(WaitIdle());
    own->当前奥义点数 = 4;
    own->使用奥义();
    ASSERT_TRUE(In("奥义"));
    ASSERT_TRUE(WaitIdle());
    ExpectEveryRowFired("Abrevo帧表");

    // The effect clips the fighter's moves did not reach on their own.
    for (const char* clip : {"Stavrin刺多加2个", "Abrevo大招召唤砂铁", "Stavrin强普5a"}) {
        Ready(3);
        ASSERT_NE(Effect(clip, 2), nullptr) << clip;
        arena.Frames(200);
    }
    ExpectEveryRowFired("Abrevo特效帧表");
}

// The window of skill one: 8 s set by the first stage, a second press starts the second stage
// though the cooldown runs, the hold its third; the normals are enhanced while the window runs.
TEST_F(AbrevoTest, SkillOneOpensAnEightSecondWindowOfEnhancedNormalsAndTwoMoreStages) {
    foe->底座位置->SetPosition({30, -2, 0});
    own->使用一技能();
    EXPECT_TRUE(In("一技能1段"));
    EXPECT_FLOAT_EQ(own->一技能2段可接计时, 8);
    EXPECT_GT(own->一技能冷却计时, 0);
    ASSERT_TRUE(WaitIdle());
    arena.Frames(2);
    EXPECT_NEAR(own->一技能黄条值, own->一技能2段可接计时 * 0.125f, 1e-5f);
    EXPECT_TRUE(own->爆气特效 && own->爆气特效->activeSelf());

    // A normal now is the enhanced one.
    own->使用普攻();
    EXPECT_TRUE(In("强化普攻1段"));
    ASSERT_TRUE(WaitIdle());

    // The second press: stage two, the window ends; held, stage three with its longer cooldown.
    ASSERT_GT(own->一技能冷却计时, 0);
    own->使用一技能();
    EXPECT_TRUE(In("一技能2段"));
    EXPECT_FLOAT_EQ(own->一技能2段可接计时, 0);
    ASSERT_TRUE(Hold([&] { own->使用一技能(); }, [&] { return In("一技能3段"); }, 60));
    EXPECT_NEAR(own->一技能冷却计时, 14, 0.11f);
    ASSERT_TRUE(WaitIdle());
    arena.Frames(2);
    EXPECT_FLOAT_EQ(own->一技能黄条值, 0);
    EXPECT_FALSE(own->爆气特效->activeSelf());
    own->使用普攻();
    EXPECT_TRUE(In("普攻1段"));
    ASSERT_TRUE(WaitIdle());

    // Stage one again only once the cooldown is over; the window then runs out by itself.
    own->使用一技能();
    EXPECT_TRUE(In("无"));
    own->一技能冷却计时 = 0;
    own->使用一技能();
    EXPECT_TRUE(In("一技能1段"));
    ASSERT_TRUE(WaitIdle());
    arena.Frames(8 * 60 + 30);
    EXPECT_FLOAT_EQ(own->一技能2段可接计时, 0);
    own->使用普攻();
    EXPECT_TRUE(In("普攻1段"));
}

TEST_F(AbrevoTest, TheStrongVariantAlwaysStartsTheEnhancedChain) {
    own->强化形态 = "强者";
    own->使用普攻();
    EXPECT_TRUE(In("强化普攻1段"));
}

TEST_F(AbrevoTest, TheNormalChainGoesOnFromTheSkillsByTable) {
    struct Case {
        const char* from;
        const char* to;
    };
    const Case cases[] = {{"强化普攻3段", "强化普攻4段"}, {"二技能2段", "强化普攻3段"}, {"强化普攻2段", "强化普攻3段"},
                          {"强化普攻1段", "强化普攻2段"}, {"普攻3段", "普攻4段"},       {"一技能2段", "普攻4段"},
                          {"一技能3段", "普攻4段"},       {"二技能长按", "普攻4段"},     {"普攻2段", "普攻3段"},
                          {"普攻1段", "普攻2段"},         {"普攻4段", "普攻4段"},        {"强化普攻4段", "强化普攻4段"}};
    for (const Case& c : cases) {
        own->攻击状态 = c.from;
        own->普攻可接 = true;
        own->使用普攻();
        EXPECT_EQ(own->攻击状态, c.to) << c.from;
    }
    own->攻击状态 = "普攻1段";
    own->普攻可接 = false;
    own->使用普攻();
    EXPECT_EQ(own->攻击状态, "普攻1段") << "no step without the window";
}

// Marking hits: +25 below 100 (overshooting until the upkeep clamps it), nothing at 100 but the
// sub-skill button; one mark per character; "强者" fills to 100.
TEST_F(AbrevoTest, MarkingHitsPayEnergyMarkOnceAndOpenTheSubSkill) {
    struct Case {
        float before;
        bool strong;
        float after;
        bool opens;
    };
    const Case cases[] = {{0, false, 25, false}, {50, false, 75, true}, {99, false, 124, true},
                          {100, false, 100, true}, {10, true, 100, true}};
    for (const Case& c : cases) {
        own->强化形态 = c.strong ? "强者" : "暂无";
        own->当前能量 = c.before;
        own->子技能一可接 = false;
        own->命中回调("Abrevo命中加能量", own, foe);
        EXPECT_FLOAT_EQ(own->当前能量, c.after) << c.before;
        EXPECT_EQ(own->子技能一可接, c.opens) << c.before;
    }
    arena.Frames(1);
    EXPECT_FLOAT_EQ(own->当前能量, 100) << "the upkeep clamps to the total";
    EXPECT_EQ(own->Abrevo标记人物.size(), 1u) << "a character is marked and listed once";
    EXPECT_NE(foe->gameObject()->GetComponentInChildren<Abrevo标记>(), nullptr);

    own->命中回调("Abrevo普攻检测命中", own, foe);
    EXPECT_TRUE(own->Abrevo普攻是否命中);
    EXPECT_EQ(own->Abrevo普攻命中.Get(), foe);
    const float energy = own->当前能量;
    own->命中回调("别的", own, foe);
    EXPECT_FLOAT_EQ(own->当前能量, energy);
}

TEST_F(AbrevoTest, TheSubSkillSpendsSeventyFiveAndClosesBelowIt) {
    own->当前能量 = 150;
    own->子技能一可接 = true;
    own->使用子技能一();
    EXPECT_TRUE(In("子技能2"));
    EXPECT_FLOAT_EQ(own->当前能量, 75);
    EXPECT_TRUE(own->子技能一可接);
    own->攻击状态 = "无";
    own->使用子技能一();
    EXPECT_FLOAT_EQ(own->当前能量, 0);
    EXPECT_FALSE(own->子技能一可接);
    own->攻击状态 = "无";
    own->当前能量 = 74;
    own->子技能一可接 = true;
    own->使用子技能一();
    EXPECT_TRUE(In("无")) << "74 energy is not enough";
}

// The sub-skill turns each live mark into a block riding on its character, and empties the list.
TEST_F(AbrevoTest, TheSubSkillTurnsEveryMarkIntoABlockOnItsCharacter) {
    Character* second = arena.Spawn<Character>("占位角色", "敌方", -6);
    ASSERT_NE(second, nullptr);
    arena.Frames(1);
    own->命中回调("Abrevo命中加能量", own, foe);
    own->命中回调("Abrevo命中加能量", own, second);
    own->命中回调("Abrevo命中加能量", own, foe);
    ASSERT_EQ(own->Abrevo标记人物.size(), 2u);
    own->当前能量 = 100;
    own->使用子技能一();
    ASSERT_TRUE(In("子技能2"));
    ASSERT_TRUE(arena.Until([&] { return own->Abrevo标记人物.empty(); }, 60));
    EXPECT_EQ(foe->gameObject()->GetComponentInChildren<Abrevo标记>(), nullptr);
    std::vector<Abrevo特效脚本*> blocks = EffectsPlaying<Abrevo特效脚本>(arena.world, "Abrevo子技能方块");
    ASSERT_EQ(blocks.size(), 2u);
    // While a block follows, it travels with its character.
    for (Abrevo特效脚本* b : blocks) {
        Character* c = b->跟随对方角色.Get();
        ASSERT_NE(c, nullptr);
        if (!b->跟随) continue;
        c->底座位置->SetPosition({c->底座位置->position().x + 1, -2, 0});
        arena.Frames(1);
        EXPECT_NEAR(b->底座变换()->position().x, c->底座位置->position().x, 1e-3f);
    }
}

// Skill two with nobody in its detection box plants the spike 12 ahead and stays in stage one.
TEST_F(AbrevoTest, ASpikeThatFindsNobodyIsPlantedTwelveAheadAndTheSkillEnds) {
    foe->底座位置->SetPosition({30, 3, 0});
    own->使用二技能();
    ASSERT_TRUE(In("二技能1段"));
    ASSERT_TRUE(arena.Until([&] { return own->当前刺() != nullptr; }, 30));
    EXPECT_NEAR(own->当前刺()->底座变换()->position().x, BaseX(own) + 12, 0.5f);
    ASSERT_TRUE(WaitIdle());
    EXPECT_FALSE(own->Abrevo刺是否抓取命中);
    EXPECT_FALSE(own->Abrevo刺是否命中);
}

TEST_F(AbrevoTest, ArmourFollowsTheClip) {
    ExpectArmourByClip(*own, "普攻1段",
                       {{"奥义", 2, false, 3}, {"奥义", 2, true, 3}, {"一技能2段", 3, false, 1}, {"子技能2", 0, false, 1},
                        {"二技能长按", 2, true, 2}, {"普攻3段", 2, false, 0}, {"强化普攻2段", 1, false, 0},
                        {"强化普攻2段", 2, true, 2}, {"秘卷通灵", 3, false, 3}});
}

// A third-normal target that left the stage is not followed: the fighter stays where it is.
TEST_F(AbrevoTest, AThirdNormalTargetThatIsGoneIsNotFollowed) {
    Character* gone = arena.Spawn<Character>("占位角色", "敌方", 20);
    arena.Frames(1);
    own->命中回调("Abrevo普攻检测命中", own, gone);
    arena.world.Destroy(gone->底座对象());
    arena.Frames(1);
    own->当前动画名 = "普攻4段";
    const float x = BaseX(own);
    own->A动画事件(3);
    EXPECT_NEAR(BaseX(own), x, 1e-3f);
}

TEST(AbrevoComputerTest, FightsAMinuteUnderTheComputerOpponent) {
    EXPECT_GT(MovesInAComputerFight<Abrevo>("Abrevo", 31, false), 5);
    EXPECT_GT(MovesInAComputerFight<Abrevo>("Abrevo", 32, true), 5);
}

}  // namespace
