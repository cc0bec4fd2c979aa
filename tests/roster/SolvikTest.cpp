#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "control/人机控制脚本.h"
#include "engine/Animator.h"
#include "engine/Transform.h"
#include "roster/guest/Rastrell/Rastrell.h"
#include "roster/guest/Solvik/Solvik.h"
#include "roster/guest/Solvik/Solvik特效脚本.h"
#include "roster/placeholder/占位角色.h"
#include "tests/roster/RosterTestTools.h"

// Solvik: the meter and its hit gains, the enhanced form, the time-stop ultimate and the time stop
// of Rastrell it breaks, the counter stance, the revive, the familiar's recovery, the long second
// stage's move to its target, the armour by clip.
namespace {

class SolvikTest : public RosterDuelTest<Solvik> {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(SpawnDuel("Solvik", 3, 1000000));
        arena.Frames(1);
    }
    bool Idle(int frames = 900) {
        return arena.Until([&] { return own->攻击状态 == "无" && own->受击状态 == "无"; }, frames);
    }
    void Form() {
        own->当前能量 = 100;
        arena.Frames(1);
        own->使用子技能一();
        ASSERT_EQ(own->攻击状态, "子技能1段");
        ASSERT_TRUE(arena.Until([&] { return own->在强化(); }, 60));
    }
    Solvik特效脚本* Familiar(const char* clip) {
        own->时灵(clip, {BaseX(own) + 3, -2}, false);
        return own->当前Irvolm();
    }
};

TEST_F(SolvikTest, TheMeterStartsAt50AndRefillsAt25TenthsASecond) {
    EXPECT_EQ(own->复活次数, 1);
    EXPECT_NEAR(own->当前能量, 50, 0.1f);
    const float start = own->当前能量;
    arena.Frames(60);
    EXPECT_NEAR(own->当前能量 - start, 2.5f, 0.1f);
    own->当前能量 = 99.99f;
    arena.Frames(2);
    EXPECT_EQ(own->当前能量, 100) << "clamped at the top";
    EXPECT_TRUE(own->子技能一可接);
}

// Own normal hits add 1 and familiar hits with the energy callback 2, up to 96; none in the form.
TEST_F(SolvikTest, HitGainsStopAbove96AndInTheForm) {
    Solvik特效脚本* familiar = Familiar("Solvik二技能一段");
    ASSERT_NE(familiar, nullptr);
    struct Case {
        float energy;
        bool own;
        float after;
    };
    for (const Case& c : {Case{96, true, 97}, Case{96, false, 98}, Case{96.5f, true, 96.5f}, Case{96.5f, false, 96.5f}}) {
        own->当前能量 = c.energy;
        if (c.own) own->命中回调("Solvik普攻增加能量条", own, foe);
        else familiar->命中回调("Irvolm普攻增加能量条", own, foe);
        EXPECT_EQ(own->当前能量, c.after) << c.energy << (c.own ? " own" : " familiar");
    }
    own->特殊形态 = "强化普攻";
    own->当前能量 = 50;
    own->命中回调("Solvik普攻增加能量条", own, foe);
    familiar->命中回调("Irvolm普攻增加能量条", own, foe);
    EXPECT_EQ(own->当前能量, 50);
}

// Sub-skill one at a full meter leaves 97 and enters the form, which drains 6 a second at rest and
// ends at 0, taking an idling familiar back.
TEST_F(SolvikTest, TheFormDrainsTheMeterAndEndsWithIt) {
    ASSERT_NO_FATAL_FAILURE(Form());
    EXPECT_NEAR(own->当前能量, 97, 0.5f);
    ASSERT_TRUE(Idle());
    own->当前能量 = 60;
    arena.Frames(60);
    EXPECT_NEAR(own->当前能量, 54, 0.2f);
    EXPECT_TRUE(own->气焰->activeSelf());
    Solvik特效脚本* familiar = Familiar("Solvik待机");
    ASSERT_NE(familiar, nullptr);
    arena.Frames(2);
    own->当前能量 = 0.01f;
    arena.Frames(2);
    EXPECT_FALSE(own->在强化());
    EXPECT_FALSE(own->气焰->activeSelf());
    EXPECT_EQ(own->当前Irvolm(), nullptr) << "the idling familiar went back";
}

// Outside the form the recovery lets the familiar go (back to its pool); in the form it returns
// beside the fighter.
TEST_F(SolvikTest, TheRecoveryLetsTheFamiliarGoOutsideTheForm) {
    Solvik特效脚本* familiar = Familiar("Solvik主动替身防反");
    ASSERT_NE(familiar, nullptr);
    familiar->替身后摇回收();
    EXPECT_EQ(own->当前Irvolm(), nullptr);
    EXPECT_FALSE(familiar->特效底座->activeSelf());
    familiar = Familiar("Solvik主动替身防反");
    ASSERT_NE(familiar, nullptr);
    own->特殊形态 = "强化普攻";
    familiar->替身后摇回收();
    EXPECT_EQ(own->当前Irvolm(), familiar);
    arena.Frames(2);
    EXPECT_TRUE(familiar->当前动画名 == "Solvik待机回归" || familiar->当前动画名 == "Solvik待机") << familiar->当前动画名;
    EXPECT_TRUE(familiar->Irvolm跟随);
}

// The ultimate freezes the other side for 5 s (the battle's stop 4.4 s), the skills turn into
// their time-stop variants without cooldown, and when the stop ends both get 3 s.
TEST_F(SolvikTest, TheUltimateStopsTimeAndSwitchesBothSkills) {
    own->当前奥义点数 = 4;
    own->使用奥义();
    ASSERT_EQ(own->攻击状态, "奥义");
    EXPECT_EQ(own->当前奥义点数, 0);
    ASSERT_TRUE(arena.Until([&] { return own->是否启动时停; }, 30));
    EXPECT_TRUE(foe->是否时停);
    EXPECT_NEAR(foe->时停计时, 5, 0.05f);
    EXPECT_NEAR(arena.director->时停计时, 4.4f, 0.05f);
    EXPECT_TRUE(own->气焰2->activeSelf());
    ASSERT_TRUE(Idle());
    own->使用一技能();
    EXPECT_EQ(own->攻击状态, "时停一技能奥义");
    ASSERT_TRUE(Idle());
    own->使用二技能();
    EXPECT_EQ(own->攻击状态, "时停二技能奥义");
    ASSERT_TRUE(arena.Until([&] { return !own->是否启动时停; }, 6 * 60));
    EXPECT_NEAR(own->一技能冷却计时, 3, 0.05f);
    EXPECT_NEAR(own->二技能冷却计时, 3, 0.05f);
    EXPECT_FALSE(own->气焰2->activeSelf());
}

// Solvik against Rastrell: held by Rastrell's time stop, its ultimate ends that stop, frees
// Solvik, ends the enhanced form and then stops Rastrell in its turn.
TEST_F(SolvikTest, ItsUltimateBreaksARunningRastrellTimeStop) {
    arena.world.Destroy(foe->底座对象());
    arena.Frames(1);
    Rastrell* rival = arena.Spawn<Rastrell>("Rastrell", "敌方", 4);
    ASSERT_NE(rival, nullptr);
    arena.Frames(2);
    rival->攻击状态 = "无";
    rival->当前能量 = 99.99f;
    arena.Frames(1);
    rival->使用子技能一();
    ASSERT_EQ(rival->攻击状态, "子技能一1段");
    ASSERT_TRUE(arena.Until([&] { return rival->是否启动时停; }, 30));
    ASSERT_TRUE(own->是否时停);
    ASSERT_TRUE(arena.director->战斗时停);
    own->攻击状态 = "无";
    own->受击状态 = "无";
    own->特殊形态 = "强化普攻";
    own->当前奥义点数 = 3;
    own->使用奥义();
    EXPECT_TRUE(own->是否时停) << "4 points are needed";
    own->当前奥义点数 = 4;
    own->使用奥义();
    EXPECT_EQ(own->攻击状态, "奥义");
    EXPECT_FALSE(own->是否时停);
    EXPECT_EQ(own->角色动画->speed, 1);
    EXPECT_EQ(own->特殊形态, "暂无");
    EXPECT_EQ(own->当前奥义点数, 0);
    ASSERT_TRUE(arena.Until([&] { return own->是否启动时停; }, 30));
    EXPECT_TRUE(rival->是否时停) << "Solvik's own stop freezes Rastrell";
    EXPECT_TRUE(arena.director->战斗时停);
}

// Against anyone else a frozen Solvik cannot start the ultimate, and the form runs on.
TEST_F(SolvikTest, AgainstOthersTheUltimateNeedsItFreeAndKeepsTheForm) {
    own->当前奥义点数 = 4;
    own->是否时停 = true;
    own->使用奥义();
    EXPECT_EQ(own->攻击状态, "无");
    own->是否时停 = false;
    own->特殊形态 = "强化普攻";
    own->使用奥义();
    EXPECT_EQ(own->攻击状态, "奥义");
    EXPECT_EQ(own->特殊形态, "强化普攻");
}

// A weak hit in the stance counters at frame 0 and adds 50 energy; a press counters from frame
// 160; the stance costs a point and 6 s.
TEST_F(SolvikTest, TheStanceCountersAWeakHitOrAPress) {
    own->当前奥义点数 = 2;
    own->使用替身();
    ASSERT_EQ(own->攻击状态, "主动替身防反");
    EXPECT_EQ(own->当前奥义点数, 1);
    EXPECT_NEAR(own->替身冷却计时, 6, 0.05f);
    own->当前能量 = 10;
    StandFoeInFront(1.5f);
    foe->设置朝向(-1);
    foe->使用普攻();
    ASSERT_TRUE(arena.Until([&] { return own->攻击状态 == "主动替身防反成功"; }, 60));
    EXPECT_TRUE(foe->是否时停);
    EXPECT_TRUE(arena.Until([&] { return own->当前能量 >= 59; }, 60)) << "the counter adds 50 at its label 0";
    ASSERT_TRUE(Idle());
    arena.Until([&] { return !foe->是否时停; }, 300);
    own->替身冷却计时 = 0;
    own->使用替身();
    ASSERT_TRUE(Hold([&] { own->使用普攻(); }, [&] { return In("主动替身防反成功"); }, 60));
    arena.Frames(1);
    EXPECT_NEAR(ClipFrame(*own), 160, 2);
}

TEST_F(SolvikTest, TheStanceDoesNotCancelItsOwnStagesOrTheLongSecondStage) {
    own->当前奥义点数 = 4;
    for (const char* stage : {"主动替身防反成功", "二技能长按2段"}) {
        own->攻击状态 = stage;
        own->替身冷却计时 = 0;
        own->使用替身();
        EXPECT_EQ(own->攻击状态, stage);
    }
    own->攻击状态 = "普攻3段";
    own->使用替身();
    EXPECT_EQ(own->攻击状态, "主动替身防反") << "any other stage is cancelled";
}

// The revive needs a point but spends none; each beat spends one and adds 25 %; four beats make
// it certain. Without a point the death is final.
TEST_F(SolvikTest, ThePacemakerRevivesOnTheBeats) {
    own->当前奥义点数 = 4;
    own->当前血量 = 0;
    ASSERT_TRUE(arena.Until([&] { return own->攻击状态 == "Irvolm起搏器"; }, 10));
    EXPECT_EQ(own->当前奥义点数, 4);
    EXPECT_EQ(own->复活次数, 0);
    EXPECT_EQ(own->复活成功率, 0);
    EXPECT_FALSE(own->是否死亡);
    ASSERT_TRUE(Hold([&] { own->使用普攻(); }, [&] { return In("复活成功"); }, 1200));
    EXPECT_LE(own->复活成功率, 100);
    EXPECT_GE(own->复活成功率, 25);
    EXPECT_LT(own->当前奥义点数, 4);
    EXPECT_TRUE(own->在强化());
    EXPECT_EQ(own->当前血量, 1 + 1500);
    ASSERT_TRUE(Idle());
    own->当前血量 = 0;
    arena.Frames(2);
    EXPECT_TRUE(own->是否死亡);
}

TEST_F(SolvikTest, WithoutAPointTheFirstDeathIsFinal) {
    own->当前奥义点数 = 0;
    own->当前血量 = 0;
    arena.Frames(2);
    EXPECT_TRUE(own->是否死亡);
    EXPECT_EQ(own->复活次数, 1);
}

// Event 1 of the long second stage moves the fighter 8 before the target it pinned, else before
// the nearest opponent; with neither it stays where it is.
TEST_F(SolvikTest, TheLongSecondStageMovesBeforeItsTarget) {
    auto label1 = [&] {
        own->攻击转阶段("二技能长按2段", "二技能长按2段", 0);
        arena.Frames(1);
        return arena.Until([&] { return own->当前片段名() == "二技能长按2段" && ClipFrame(*own) >= 7; }, 30);
    };
    // The pinned target, behind the fighter.
    own->设置朝向(1);
    foe->底座位置->SetPosition({-10, -2, 0});
    own->长按抓取目标 = foe;
    ASSERT_TRUE(label1());
    EXPECT_EQ(own->攻击方向.x, -1) << "turned toward it";
    EXPECT_NEAR(BaseX(own), -10 + 8, 0.6f);
    ASSERT_TRUE(Idle());
    // No pinned target: the nearest opponent.
    own->长按抓取目标 = nullptr;
    own->设置朝向(1);
    own->底座位置->SetPosition({0, -2, 0});
    foe->底座位置->SetPosition({12, -2, 0});
    ASSERT_TRUE(label1());
    EXPECT_NEAR(BaseX(own), 12 - 8, 0.6f);
    ASSERT_TRUE(Idle());
    // Nobody at all.
    arena.world.Destroy(foe->底座对象());
    arena.Frames(1);
    own->底座位置->SetPosition({0, -2, 0});
    const float before = BaseX(own);
    ASSERT_TRUE(label1());
    EXPECT_NEAR(BaseX(own), before, 4.6f);
    EXPECT_GT(BaseX(own), before - 0.01f) << "only the dash of label 0 moved it";
}

TEST_F(SolvikTest, SwitchingInClearsAStaleTimeStop) {
    own->是否启动时停 = true;
    own->切换上场();
    EXPECT_FALSE(own->是否启动时停);
}

TEST_F(SolvikTest, TheCooldownResetLeavesTheMeterAt95) {
    own->当前能量 = 10;
    own->冷却重置();
    EXPECT_EQ(own->当前能量, 95);
}

TEST_F(SolvikTest, ArmourFollowsTheClip) {
    ExpectArmourByClip(*own, "奥义",
                       {{"奥义", 2, true, 3},
                        {"Irvolm起搏器", 0, false, 3},
                        {"主动替身防反", 1, false, 2},
                        {"主动替身防反", 1, true, 1},
                        {"时停一技能奥义", 0, false, 2},
                        {"二技能长按2段", 2, false, 1},
                        {"强化普攻3", 2, false, 0},
                        {"待机（强化）", 1, false, 0},
                        {"普攻5段", 1, true, 1}});
}

TEST_F(SolvikTest, ItKnowsRastrellAtTheStart) {
    foe->底座对象()->name = "Rastrell(Clone)";
    Solvik* second = arena.Spawn<Solvik>("Solvik", "己方", -3);
    ASSERT_NE(second, nullptr);
    arena.Frames(1);
    EXPECT_EQ(second->攻击状态, "彩蛋出场");
}

TEST_F(SolvikTest, TheComputerUsesTheUltimateOnASpentSubstitution) {
    人机控制脚本* ai = own->人机控制器.Get();
    ASSERT_NE(ai, nullptr);
    ai->锁定目标 = foe;
    ai->人机状态 = "攻击";
    ai->当前水平距离 = 30;
    ai->当前竖直距离 = 0;
    own->当前奥义点数 = 4;
    foe->替身冷却计时 = 5;
    own->困难人机自定义(ai);
    EXPECT_EQ(own->攻击状态, "无");
    foe->替身冷却计时 = 5.5f;
    own->困难人机自定义(ai);
    EXPECT_EQ(own->攻击状态, "奥义");
}

}  // namespace
