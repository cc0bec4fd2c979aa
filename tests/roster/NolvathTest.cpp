#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "control/人机控制脚本.h"
#include "engine/Animator.h"
#include "engine/SpriteView.h"
#include "engine/Transform.h"
#include "fighter/Attack.h"
#include "roster/placeholder/占位角色.h"
#include "roster/variants/Nolvath/Nolvath.h"
#include "roster/variants/Nolvath/Nolvath特效脚本.h"
#include "state/E_人机难度.h"
#include "state/全局管理脚本.h"
#include "tests/roster/RosterTestTools.h"

// Nolvath: the move tour through every row of both frame tables, skill one's stage windows against
// its cooldown, the held skill two, the strong ally copy and its values, the sub-skill button, the
// dashing clone's single switch, the armour by clip and fights under the computer opponent.
namespace {

class NolvathTest : public RosterDuelTest<Nolvath> {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(SpawnIdleDuel("Nolvath"));
    }
    void Ready(float dx = 4) {
        FoeUpInFront(dx);
        arena.Frames(1);
    }
    bool WaitIdle(int frames = 900) { return WaitSettled(frames); }
    std::vector<Nolvath*> Copies() {
        std::vector<Nolvath*> out;
        for (Nolvath* n : arena.world.FindObjectsOfType<Nolvath>())
            if (n != own) out.push_back(n);
        return out;
    }
};

TEST_F(NolvathTest, TheMoveTourFiresEveryRowOfBothFrameTables) {
    auto none = [] {};
    own->攻击转阶段("出场", "出场", 0);
    ASSERT_TRUE(WaitIdle());
    Ready(3);
    ASSERT_TRUE(Hold([&] { own->使用普攻(); }, [&] { return In("普攻5段"); }, 400));
    ASSERT_TRUE(WaitIdle());

    // The three stages of skill one, each clone touching the partner; then a clone that meets nobody.
    Ready(5);
    for (int stage = 1; stage <= 3; ++stage) {
        StandFoeInFront(5);
        foe->受击状态 = "无";
        foe->落地();
        own->使用一技能();
        ASSERT_EQ(own->一技能段数, stage);
        ASSERT_TRUE(WaitIdle());
        arena.Frames(20);
    }
    arena.Frames(40);
    foe->底座位置->SetPosition({-35, -2, 0});
    own->一技能冷却计时 = 0;
    own->一技能2段可接计时 = own->一技能3段可接计时 = 0;
    own->使用一技能();
    ASSERT_TRUE(WaitIdle());
    arena.Frames(60);
    // The slide from a stage's window.
    Ready(3);
    own->一技能冷却计时 = 0;
    own->一技能2段可接计时 = own->一技能3段可接计时 = 0;
    own->使用一技能();
    ASSERT_TRUE(Hold(none, [&] { return own->普攻可接; }, 60));
    own->使用普攻();
    ASSERT_TRUE(In("一技能滑普攻"));
    ASSERT_TRUE(WaitIdle());

    // Skill two tapped, then held.
    Ready(3);
    own->二技能冷却计时 = 0;
    own->使用二技能();
    ASSERT_TRUE(In("二技能1段"));
    ASSERT_TRUE(WaitIdle());
    Ready(3);
    own->二技能冷却计时 = 0;
    ASSERT_TRUE(Hold([&] { own->使用二技能(); }, [&] { return In("二技能长按"); }, 60));
    ASSERT_TRUE(WaitIdle());

    // The strong sub-skill and the ultimate.
    Ready(4);
    own->强化形态 = "强者";
    own->当前奥义点数 = 4;
    arena.Frames(1);
    own->使用子技能一();
    ASSERT_TRUE(In("子技能"));
    ASSERT_TRUE(WaitIdle());
    own->当前奥义点数 = 4;
    own->使用奥义();
    ASSERT_TRUE(In("奥义"));
    ASSERT_TRUE(WaitIdle());
    ExpectEveryRowFired("Nolvath帧表");
    ExpectEveryRowFired("Nolvath特效帧表");
}

// Stage two needs only its window, not the cooldown: 2.9 s after stage one it starts; past 3 s the
// window has closed and nothing starts until the cooldown ends.
TEST_F(NolvathTest, TheStageWindowsOpenStagesTwoAndThreeWhileTheCooldownRuns) {
    foe->底座位置->SetPosition({30, -2, 0});
    own->使用一技能();
    ASSERT_TRUE(In("一技能1段"));
    EXPECT_FLOAT_EQ(own->一技能2段可接计时, 3);
    EXPECT_GT(own->一技能冷却计时, 12);
    ASSERT_TRUE(arena.Until([&] { return own->一技能2段可接计时 <= 0.15f; }, 400));
    ASSERT_GT(own->一技能2段可接计时, 0);
    own->攻击状态 = "无";
    own->使用一技能();
    EXPECT_TRUE(In("一技能2段"));
    EXPECT_EQ(own->一技能段数, 2);
    EXPECT_FLOAT_EQ(own->一技能2段可接计时, 0);
    EXPECT_FLOAT_EQ(own->一技能3段可接计时, 3);
    EXPECT_NEAR(own->一技能冷却计时, 13, 0.11f) << "stage two restarts the cooldown";
    ASSERT_TRUE(WaitIdle());
    own->使用一技能();
    EXPECT_TRUE(In("一技能3段"));
    EXPECT_NEAR(own->一技能冷却计时, 10, 0.11f);
    ASSERT_TRUE(WaitIdle());

    // Stage one again, its window left to run out.
    own->一技能冷却计时 = 0;
    own->使用一技能();
    ASSERT_TRUE(WaitIdle());
    ASSERT_TRUE(arena.Until([&] { return own->一技能2段可接计时 <= 0; }, 400));
    own->使用一技能();
    EXPECT_TRUE(In("无")) << "window closed, cooldown running";
    own->一技能冷却计时 = 0;
    own->使用一技能();
    EXPECT_TRUE(In("一技能1段"));
}

// The held button turns skill two into its held version at the window.
TEST_F(NolvathTest, HoldingSkillTwoTurnsItIntoTheHeldRush) {
    foe->底座位置->SetPosition({30, -2, 0});
    own->使用二技能();
    ASSERT_TRUE(In("二技能1段"));
    EXPECT_FALSE(own->二技能长按可接);
    EXPECT_TRUE(arena.Hold([&] { own->使用二技能(); }, [&] { return In("二技能长按"); }, 60));
    EXPECT_NEAR(own->二技能冷却计时, 10, 0.11f);
}

// The strong ally: a copy of the live fighter 3 ahead on its side, "暂无" control, a fifth of the
// health, half a point less bonus, grey, the computer at "一般", no scroll or summon; its name
// carries one "(Clone)" and its death reaches no side's count.
TEST_F(NolvathTest, TheStrongAllyIsAGreyComputerDrivenCopyThatNoSideCounts) {
    全局管理脚本* g = arena.world.CreateObject("全局管理")->AddComponent<全局管理脚本>();
    g->玩法模式 = 玩法::忍术擂台;
    arena.Frames(1);
    foe->底座位置->SetPosition({30, -2, 0});
    own->强化形态 = "强者";
    own->伤害加成 = 0.3f;
    own->当前奥义点数 = 4;
    arena.Frames(1);
    ASSERT_TRUE(own->子技能一可接);
    own->使用子技能一();
    ASSERT_TRUE(In("子技能"));
    EXPECT_EQ(own->当前奥义点数, 2);
    ASSERT_TRUE(arena.Until([&] { return !Copies().empty(); }, 30));
    ASSERT_EQ(Copies().size(), 1u);
    Nolvath* ally = Copies()[0];
    EXPECT_EQ(ally->角色归属, own->角色归属);
    EXPECT_EQ(ally->角色控制方, "暂无");
    EXPECT_EQ(ally->当前血量, 2000);
    EXPECT_NEAR(ally->伤害加成, -0.2f, 1e-5f);
    EXPECT_FLOAT_EQ(ally->秘卷冷却计时, 999);
    EXPECT_FLOAT_EQ(ally->通灵冷却计时, 999);
    EXPECT_FALSE(ally->是否主控);
    EXPECT_EQ(ally->强化形态, "强者");
    ASSERT_NE(ally->角色贴图.Get(), nullptr);
    EXPECT_FLOAT_EQ(ally->角色贴图->color.r, 0.5f);
    ASSERT_NE(ally->人机控制器.Get(), nullptr);
    EXPECT_TRUE(ally->人机控制器->是否启用人机);
    EXPECT_EQ(ally->人机控制器->人机难度, E_人机难度::一般);
    EXPECT_EQ(ally->底座对象()->name, own->底座对象()->name);
    EXPECT_NEAR(BaseX(ally), BaseX(own) + 3 * own->攻击方向.x, 0.6f);
    EXPECT_EQ(ally->角色名称, "Nolvath");

    ally->当前血量 = 0;
    arena.Frames(2);
    EXPECT_TRUE(ally->是否死亡);
    EXPECT_EQ(arena.director->己方死亡次数, 0) << "the copy's death counted for the side";
    EXPECT_EQ(arena.director->击败Melvrik数量, 0);
    ASSERT_TRUE(arena.Until([&] { return Copies().empty(); }, 400)) << "the death sequence removes the copy";
}

TEST_F(NolvathTest, TheSubSkillButtonFollowsTwoPointsInTheStrongVariantOnly) {
    own->当前奥义点数 = 4;
    arena.Frames(1);
    EXPECT_FALSE(own->子技能一可接) << "not outside the strong variant";
    own->强化形态 = "强者";
    arena.Frames(1);
    EXPECT_TRUE(own->子技能一可接);
    own->当前奥义点数 = 1;
    arena.Frames(1);
    EXPECT_FALSE(own->子技能一可接);
    own->使用子技能一();
    EXPECT_TRUE(In("无"));
    own->当前奥义点数 = 2;
    arena.Frames(1);
    EXPECT_TRUE(own->子技能一可接);
}

// Two touches of the dashing clone switch it once, to its stage's attack, and take its dash box away.
TEST_F(NolvathTest, ADashingCloneSwitchesOnceAndLosesItsDashBox) {
    foe->底座位置->SetPosition({30, -2, 0});
    const engine::Vec3 b = own->底座位置->position();
    engine::GameObject* o = own->生成攻击特效(own->技能特效(2), {b.x, b.y}, {1, 1}, 1, "分身一技能1", own, "己方", "暂无", 2);
    ASSERT_NE(o, nullptr);
    Nolvath特效脚本* clone = o->GetComponentInChildren<Nolvath特效脚本>(true);
    ASSERT_TRUE(arena.Until([&] { return clone->冲刺框.Get() != nullptr; }, 20));
    engine::GameObject* box = clone->冲刺框.Get();
    clone->命中回调("命中检测", own, foe);
    clone->命中回调("命中检测", own, foe);
    EXPECT_TRUE(clone->分身是否触发);
    arena.Frames(2);
    EXPECT_EQ(clone->特效动画->CurrentStateName(), "分身一技能攻击2");
    bool dashBoxLeft = false;
    for (Attack* a : arena.world.FindObjectsOfType<Attack>()) dashBoxLeft = dashBoxLeft || a->gameObject() == box;
    EXPECT_FALSE(dashBoxLeft);
}

TEST_F(NolvathTest, ArmourFollowsTheClip) {
    ExpectArmourByClip(*own, "普攻1段",
                       {{"奥义", 2, false, 3}, {"子技能", 1, true, 3}, {"二技能长按", 3, false, 1}, {"一技能1段", 2, true, 2},
                        {"一技能滑普攻", 2, false, 0}, {"出场", 2, false, 2}});
}

TEST(NolvathComputerTest, FightsAMinuteUnderTheComputerOpponent) {
    EXPECT_GT(MovesInAComputerFight<Nolvath>("Nolvath", 61, false), 5);
    EXPECT_GT(MovesInAComputerFight<Nolvath>("Nolvath", 62, true), 5);
}

}  // namespace
