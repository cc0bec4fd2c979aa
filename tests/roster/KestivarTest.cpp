#include <string>

#include <gtest/gtest.h>

#include "control/人机控制脚本.h"
#include "engine/Animator.h"
#include "engine/Transform.h"
#include "roster/guest/Kestivar/Kestivar.h"
#include "roster/guest/Kestivar/Kestivar特效脚本.h"
#include "roster/placeholder/占位角色.h"
#include "tests/roster/RosterTestTools.h"

// Kestivar: the form and its meter, the strong variant, the skills' second stages and combos, the
// blue circles that unlock the sub-skills and the sub-skills' teleport, the exclusive scroll, the
// armour by clip and the computer hook.
namespace {

class KestivarTest : public RosterDuelTest<Kestivar> {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(SpawnDuel("Kestivar", 3, 1000000));
        arena.Frames(1);
        own->攻击状态 = "无";
    }
    bool Idle(int frames = 900) {
        return arena.Until([&] { return own->攻击状态 == "无" && own->受击状态 == "无"; }, frames);
    }
    Kestivar特效脚本* Circle(int 序号, const char* clip) {
        const engine::Vec3 b = own->底座();
        engine::GameObject* o = own->生成攻击特效(own->技能特效(序号), {b.x, b.y}, {1, 1}, 1, clip, own, own->角色归属, "暂无", 0);
        return o ? o->GetComponentInChildren<Kestivar特效脚本>(true) : nullptr;
    }
};

// More than 3 points switch the form on with a full meter; 3 do not.
TEST_F(KestivarTest, ALandingHitSwitchesTheFormOnOnlyWithMoreThanThreePoints) {
    own->特殊形态 = "暂无";
    own->当前能量 = 0;
    own->当前奥义点数 = 3;
    own->命中回调("一技能命中", own, foe);
    EXPECT_EQ(own->特殊形态, "暂无");
    EXPECT_EQ(own->一技能2段可接计时, 3);
    own->当前奥义点数 = 4;
    own->命中回调("二技能命中检测5", own, foe);
    EXPECT_EQ(own->特殊形态, "雷凯");
    EXPECT_EQ(own->当前能量, 100);
}

TEST_F(KestivarTest, AFreshFormLasts20Seconds) {
    own->当前奥义点数 = 4;
    own->形态刷新();
    arena.Frames(19 * 60);
    EXPECT_EQ(own->特殊形态, "雷凯");
    EXPECT_TRUE(own->雷凯->activeSelf());
    arena.Frames(75);
    EXPECT_EQ(own->特殊形态, "暂无");
    EXPECT_EQ(own->当前能量, 0);
    arena.Frames(1);
    EXPECT_FALSE(own->雷凯->activeSelf());
}

TEST_F(KestivarTest, TheStrongVariantKeepsTheFormAndChainsOnlyTheFinisher) {
    own->强化形态 = "强者";
    own->当前奥义点数 = 0;
    arena.Frames(5 * 60);
    EXPECT_EQ(own->特殊形态, "雷凯");
    EXPECT_GT(own->当前能量, 99);
    own->使用普攻();
    EXPECT_EQ(own->攻击状态, "普攻6段");
    ASSERT_TRUE(Idle());
    own->使用一技能();
    EXPECT_EQ(own->一技能2段可接计时, 6);
    EXPECT_TRUE(own->子技能一可接);
}

// The second stage needs the window and the floor, not the cooldown; in the air nothing happens.
TEST_F(KestivarTest, TheSecondStageOfSkillOneNeedsTheWindowOnTheFloor) {
    own->特殊形态 = "雷凯";  // the base lands an idle fighter only outside a form
    own->当前奥义点数 = 0;
    own->一技能冷却计时 = 5;
    own->一技能2段可接计时 = 2;
    own->角色位置->SetPosition({0, 0, 0});  // 2 above the base
    arena.Frames(1);
    ASSERT_GE(own->浮空高度, 0.2f);
    own->使用一技能();
    EXPECT_EQ(own->攻击状态, "无");
    own->落地();
    arena.Frames(1);
    own->一技能2段可接计时 = 2;
    own->使用一技能();
    EXPECT_EQ(own->攻击状态, "一技能2段");
    EXPECT_EQ(own->一技能2段可接计时, 0);
    EXPECT_NEAR(own->一技能冷却计时, 12, 0.05f);
}

// On the hit path skill one's second stage ends with a hop cut short by its clip, in the form the
// hit switched on; once free the fighter stands on its base all the same.
TEST_F(KestivarTest, TheSecondStageOfSkillOneEndsOnTheBaseInTheForm) {
    own->当前奥义点数 = 4;
    ASSERT_TRUE(arena.Hold([&] { own->使用一技能(); }, [&] { return own->攻击状态 == "一技能2段"; }, 300));
    ASSERT_TRUE(Idle());
    arena.Frames(2);
    ASSERT_EQ(own->特殊形态, "雷凯");
    EXPECT_NEAR(own->角色位置->position().y, own->底座位置->position().y, 0.01f);
}

TEST_F(KestivarTest, EachSkillCrossesIntoAComboDuringTheOther) {
    own->使用二技能();
    ASSERT_EQ(own->攻击状态, "二技能1段");
    ASSERT_TRUE(arena.Until([&] { return own->组合技可接; }, 30));
    own->使用一技能();
    EXPECT_EQ(own->攻击状态, "组合技1");
    ASSERT_TRUE(Idle());
    own->一技能冷却计时 = own->二技能冷却计时 = 0;
    own->使用一技能();
    ASSERT_EQ(own->攻击状态, "一技能1段");
    ASSERT_TRUE(arena.Until([&] { return own->组合技可接; }, 30));
    own->使用二技能();
    EXPECT_EQ(own->攻击状态, "组合技2");
}

// A circle unlocks its sub-skill for 3 s and marks the opponent, but only one not being hit.
TEST_F(KestivarTest, ACircleUnlocksItsSubSkillOnlyOnAnOpponentNotBeingHit) {
    foe->底座位置->SetPosition({30, -2, 0});  // out of reach of the circles' own detection
    Kestivar特效脚本* one = Circle(2, "Crastel蓝圈特效");
    Kestivar特效脚本* two = Circle(6, "Bilvorn蓝圈2特效");
    ASSERT_NE(one, nullptr);
    ASSERT_NE(two, nullptr);
    foe->受击状态 = "僵直";
    one->命中回调("Crastel蓝圈检测", own, foe);
    EXPECT_FALSE(own->子技能一可接);
    EXPECT_EQ(own->蓝圈检测目标.Get(), nullptr);
    foe->受击状态 = "无";
    two->命中回调("Crastel蓝圈2检测", own, foe);
    EXPECT_TRUE(own->子技能二可接);
    EXPECT_FALSE(own->子技能一可接);
    EXPECT_EQ(own->蓝圈检测目标.Get(), foe);
    arena.Frames(3 * 60 + 2);
    EXPECT_FALSE(own->子技能二可接) << "the unlock lasts 3 s";
}

// A sub-skill needs a point but spends none, and teleports 4 short of the marked opponent.
TEST_F(KestivarTest, ASubSkillTeleportsBeforeTheMarkedOpponentWithoutSpendingAPoint) {
    own->Crastel子技能解锁();
    own->当前奥义点数 = 0;
    own->使用子技能一();
    EXPECT_EQ(own->攻击状态, "无") << "refused with no point";
    own->当前奥义点数 = 1;
    foe->底座位置->SetPosition({12, -2, 0});
    own->蓝圈检测目标 = foe;
    own->设置朝向(1);
    own->使用子技能一();
    ASSERT_EQ(own->攻击状态, "子技能一1段");
    EXPECT_EQ(own->当前奥义点数, 1);
    ASSERT_TRUE(arena.Until([&] { return own->当前片段名() == "子技能一2段" && ClipFrame(*own) >= 2; }, 60));
    EXPECT_NEAR(BaseX(own), 12 - 4, 0.5f);
}

TEST_F(KestivarTest, ASubSkillWithNobodyToReachStaysWhereItIs) {
    arena.world.Destroy(foe->底座对象());
    arena.Frames(1);
    own->Crastel子技能二解锁();
    own->当前奥义点数 = 1;
    own->使用子技能二();
    ASSERT_EQ(own->攻击状态, "子技能二1段");
    const float before = BaseX(own);
    ASSERT_TRUE(arena.Until([&] { return own->当前片段名() == "子技能二2段" && ClipFrame(*own) >= 2; }, 60));
    EXPECT_NEAR(BaseX(own), before, 3) << "only the back-step of its first clip";
}

// The exclusive scroll summons the partner for a flat 20 s and does nothing while being hit.
TEST_F(KestivarTest, TheExclusiveScrollSummonsThePartner) {
    own->绑定秘卷 = "傀儡术";
    own->受击状态 = "僵直";
    own->僵直计时 = 1;
    own->使用秘卷();
    EXPECT_EQ(own->秘卷冷却计时, 0);
    own->受击状态 = "无";
    own->使用秘卷();
    EXPECT_EQ(own->攻击状态, "秘卷");
    EXPECT_EQ(own->秘卷冷却计时, 20);
    arena.Frames(2);
    EXPECT_EQ(EffectsPlaying<Kestivar特效脚本>(arena.world, "Bilvorn召唤Rivost").size(), 1u);
}

TEST_F(KestivarTest, ArmourFollowsTheClipAndTheForm) {
    ExpectArmourByClip(*own, "奥义", {{"奥义", 2, false, 3}, {"组合技1", 0, false, 1}, {"组合技1", 2, true, 2},
                                     {"普攻3段", 1, false, 0}});
    own->特殊形态 = "雷凯";
    ExpectArmourByClip(*own, "奥义", {{"一技能2段", 0, false, 2}, {"慢放划普攻", 1, true, 2}});
}

TEST_F(KestivarTest, TheComputerCrossesIntoTheCombo) {
    人机控制脚本* ai = own->人机控制器.Get();
    ASSERT_NE(ai, nullptr);
    ai->锁定目标 = foe;
    ai->人机状态 = "攻击";
    ai->当前水平距离 = 10;
    ai->当前竖直距离 = 0;
    own->困难人机自定义(ai);
    EXPECT_EQ(own->攻击状态, "一技能1段");
}

}  // namespace
