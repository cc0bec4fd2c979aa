#include <string>

#include <gtest/gtest.h>

#include "control/人机控制脚本.h"
#include "engine/Animator.h"
#include "engine/Transform.h"
#include "fighter/攻击框.h"
#include "roster/guest/Perrask/Perrask.h"
#include "roster/guest/Perrask/Perrask技能特效脚本.h"
#include "roster/placeholder/占位角色.h"
#include "tests/roster/RosterTestTools.h"

// Perrask: the dodge and its counter trigger against real boxes, the ray charge, the scroll "复",
// the marks, the energy refills, the armour by clip and the computer hook.
namespace {

class PerraskTest : public RosterDuelTest<Perrask> {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(SpawnDuel("Perrask", 1.5f, 1000000));
        arena.Frames(1);
        own->攻击状态 = "无";
    }
    bool Idle(int frames = 900) {
        if (!arena.Until([&] { return own->攻击状态 == "无" && own->受击状态 == "无"; }, frames)) return false;
        arena.Frames(1);
        return true;
    }
    // The placeholder strikes the fighter with its normal attack.
    void FoeStrikes() {
        foe->受击状态 = "无";
        foe->攻击状态 = "无";
        foe->设置朝向(-1);
        foe->使用普攻();
    }
};

TEST_F(PerraskTest, ItStartsWithAFullMeterAndLowerDefence) {
    EXPECT_EQ(own->当前能量, 100);
    EXPECT_NEAR(own->一技能充能, 13.9f, 0.05f);
    EXPECT_NEAR(own->叠加防御力, -0.1f, 0.001f);
    EXPECT_TRUE(own->主动替身可用);
}

// An opposing box entering the trigger during the dodge's window fires the counter once: the
// other side stops, the dodge restarts at frame 50 and the window closes.
TEST_F(PerraskTest, AnOpposingBoxInTheDodgeWindowFiresTheCounterTrigger) {
    own->当前能量 = 25;
    own->使用替身();
    ASSERT_EQ(own->攻击状态, "主动替身");
    EXPECT_EQ(own->当前能量, 0);
    EXPECT_NEAR(own->防反可触发计时, 0.8f, 0.01f);
    EXPECT_TRUE(own->是否无敌);
    FoeStrikes();
    ASSERT_TRUE(arena.Until([&] { return foe->是否时停; }, 30)) << "no counter";
    EXPECT_EQ(own->防反可触发计时, 0);
    EXPECT_TRUE(own->是否消失);
    arena.Frames(1);
    EXPECT_GE(ClipFrame(*own), 49);
    EXPECT_EQ(own->当前血量, own->总血量) << "the dodge's invulnerability took the hit";
}

TEST_F(PerraskTest, TheDodgeNeeds25EnergyAndTheWindow) {
    own->当前能量 = 24.9f;
    own->使用替身();
    EXPECT_EQ(own->攻击状态, "无");
    // After the window an opposing box fires nothing.
    own->当前能量 = 25;
    own->使用替身();
    ASSERT_EQ(own->攻击状态, "主动替身");
    arena.Frames(60);
    FoeStrikes();
    arena.Frames(20);
    EXPECT_FALSE(foe->是否时停);
}

TEST_F(PerraskTest, AnAllysBoxOrTheSubstitutionsInvulnerabilityFiresNoCounter) {
    own->使用替身();
    ASSERT_EQ(own->攻击状态, "主动替身");
    占位角色* ally = arena.Spawn<占位角色>("占位角色", "己方", 3);
    ASSERT_NE(ally, nullptr);
    arena.Frames(1);
    foe->底座位置->SetPosition({30, -2, 0});
    ally->攻击状态 = "无";
    ally->设置朝向(-1);
    ally->使用普攻();
    arena.Frames(20);
    EXPECT_GT(own->防反可触发计时, 0) << "an ally's box";
    own->替身无敌计时 = 1;
    foe->底座位置->SetPosition({1.5f, -2, 0});
    FoeStrikes();
    arena.Frames(20);
    EXPECT_FALSE(foe->是否时停) << "during the substitution's invulnerability";
}

// A tap at charge 7 fires a small ray and leaves 0; skill one waits 7 s for the next. A hold turns
// it into the large ray: charge 0, cooldown 13 s.
TEST_F(PerraskTest, TheRaysSpendTheCharge) {
    own->一技能充能 = 7;
    own->使用一技能();
    EXPECT_EQ(own->攻击状态, "一技能1段");
    EXPECT_NEAR(own->一技能充能, 0, 0.05f);
    EXPECT_LE(own->一技能冷却计时, 0);
    ASSERT_TRUE(Idle());
    own->使用一技能();
    EXPECT_EQ(own->攻击状态, "无");
    EXPECT_TRUE(own->一技能禁用);
    ASSERT_TRUE(arena.Until([&] { return own->一技能充能 >= 7; }, 7 * 60 + 10));
    EXPECT_FALSE(own->一技能禁用);
    own->使用一技能();
    ASSERT_EQ(own->攻击状态, "一技能1段");
    ASSERT_TRUE(arena.Hold([&] { own->使用一技能(); }, [&] { return own->攻击状态 == "一技能2段"; }, 30));
    EXPECT_NEAR(own->一技能充能, 0, 0.05f);
    EXPECT_NEAR(own->一技能冷却计时, 13, 0.1f);
}

TEST_F(PerraskTest, TheScrollFuRaisesTheChargeTo18AndDoesNothingWhileHit) {
    own->绑定秘卷 = "复";
    own->一技能充能 = 13;
    own->受击状态 = "僵直";
    own->僵直计时 = 1;
    own->使用秘卷();
    EXPECT_EQ(own->一技能充能, 13);
    own->受击状态 = "无";
    own->使用秘卷();
    EXPECT_EQ(own->一技能充能, 18);
    EXPECT_EQ(own->一技能黄条值, 1);
    arena.Frames(60);
    EXPECT_EQ(own->一技能充能, 18) << "above 14 it is not refilled";
}

// The first projectile's hit marks the opponent for 3 s; the later normals then spawn on it.
TEST_F(PerraskTest, ANormalHitMarksTheOpponent) {
    foe->底座位置->SetPosition({30, -2, 0});  // out of the projectile's way
    engine::GameObject* o = own->生成攻击特效(own->技能特效(0), {0, -2}, {1, 1}, 1, "1a", own, "己方", "暂无", 0);
    Perrask技能特效脚本* shot = o ? o->GetComponentInChildren<Perrask技能特效脚本>(true) : nullptr;
    ASSERT_NE(shot, nullptr);
    shot->命中回调("1a命中", own, foe);
    EXPECT_EQ(own->标记目标(), foe);
    EXPECT_EQ(own->普攻标记计时, 3);
    arena.Frames(3 * 60 + 2);
    EXPECT_EQ(own->标记目标(), nullptr);
    EXPECT_EQ(own->普攻标记目标.Get(), nullptr);
}

// The effects "3a" and "4a" of the normal attack push a target of armour 1 that their strength-0
// reactions leave standing.
TEST_F(PerraskTest, TheThirdAndFourthNormalEffectsPushAnArmouredTarget) {
    for (const char* clip : {"3a", "4a"}) {
        SCOPED_TRACE(clip);
        foe->受击状态 = "无";
        foe->攻击状态 = "无";
        foe->是否霸体 = true;
        foe->霸体等级 = 1;
        foe->底座位置->SetPosition({BaseX(own) + 6, -2, 0});
        const int health = foe->当前血量;
        engine::GameObject* o = own->生成攻击特效(own->技能特效(0), {BaseX(own) + 5, -2}, {1, 1}, 1, clip, own, "己方", "暂无", 0);
        ASSERT_NE(o, nullptr);
        ASSERT_TRUE(arena.Until([&] { return foe->当前血量 < health; }, 30)) << "not hit";
        EXPECT_TRUE(arena.Until([&] { return foe->是否击退; }, 30)) << "never pushed";
        EXPECT_EQ(foe->受击状态, 受击态::无);
        ASSERT_TRUE(arena.Until([&] { return !o->activeInHierarchy(); }, 300));
        foe->是否霸体 = false;
    }
}

TEST_F(PerraskTest, TheTauntRefills25EnergyCappedAt100) {
    own->当前能量 = 90;
    own->使用子技能一();
    ASSERT_EQ(own->攻击状态, "嘲讽");
    ASSERT_TRUE(Idle());
    EXPECT_EQ(own->当前能量, 100);
    own->当前能量 = 10;
    own->使用子技能一();
    ASSERT_TRUE(Idle());
    EXPECT_EQ(own->当前能量, 35);
}

TEST_F(PerraskTest, ArmourFollowsTheClip) {
    ExpectArmourByClip(*own, "一技能1段", {{"奥义", 2, false, 3}, {"组合技二", 0, false, 1}, {"普攻3段", 1, false, 0},
                                         {"普攻3段", 2, true, 2}});
}

TEST_F(PerraskTest, TheComputerDodgesAnAttackingTarget) {
    人机控制脚本* ai = own->人机控制器.Get();
    ASSERT_NE(ai, nullptr);
    ai->锁定目标 = foe;
    ai->人机状态 = "走位";
    ai->当前水平距离 = 3;
    ai->当前竖直距离 = 0;
    foe->攻击状态 = "无";
    own->一技能冷却计时 = 5;
    own->困难人机自定义(ai);
    EXPECT_NE(own->攻击状态, "主动替身");
    foe->攻击状态 = "普攻";
    own->困难人机自定义(ai);
    EXPECT_EQ(own->攻击状态, "主动替身");
}

}  // namespace
