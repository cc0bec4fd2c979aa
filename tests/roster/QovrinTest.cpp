#include <string>

#include <gtest/gtest.h>

#include "control/人机控制脚本.h"
#include "engine/Animator.h"
#include "engine/SpriteView.h"
#include "engine/Transform.h"
#include "roster/guest/Qovrin/Qovrin.h"
#include "roster/guest/Qovrin/Qovrin特效脚本.h"
#include "roster/placeholder/占位角色.h"
#include "tests/roster/RosterTestTools.h"

// Qovrin: the meter and the enhanced state, the two skill-one cooldowns, the guard and its
// counter, the own scroll's form, the waves' slow-down, the armour by clip and the computer hook.
namespace {

class QovrinTest : public RosterDuelTest<Qovrin> {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(SpawnDuel("Qovrin", 3, 1000000));
        arena.Frames(1);
        own->攻击状态 = "无";
    }
    bool Idle(int frames = 900) {
        if (!arena.Until([&] { return own->攻击状态 == "无" && own->受击状态 == "无"; }, frames)) return false;
        if (own->浮空高度 >= 0.2f) own->落地();
        arena.Frames(1);
        return true;
    }
    std::string Material() const { return own->角色贴图->material.name(); }
};

// Skill one at a full meter switches the enhanced state on (its material too); at 99.9 it stays
// plain. The state drains 16 a second and ends at 0.
TEST_F(QovrinTest, SkillOneAtAFullMeterEntersTheEnhancedState) {
    foe->底座位置->SetPosition({35, -2, 0});  // no hit refills the meter
    own->当前能量 = 99.9f;
    own->使用一技能();
    EXPECT_EQ(own->攻击状态, "一技能1段");
    EXPECT_FALSE(own->是否强化状态);
    ASSERT_TRUE(Idle());
    own->一技能冷却计时 = 0;
    own->当前能量 = 100;
    own->使用一技能();
    EXPECT_EQ(own->攻击状态, "一技能强化");
    EXPECT_TRUE(own->是否强化状态);
    EXPECT_EQ(Material(), own->强化材质);
    arena.Frames(40);  // past the cast's slow motion
    const float before = own->当前能量;
    arena.Frames(60);
    EXPECT_NEAR(before - own->当前能量, 16, 0.5f);
    ASSERT_TRUE(arena.Until([&] { return !own->是否强化状态; }, 6 * 60));
    EXPECT_EQ(Material(), own->默认材质);
    // In the enhanced state the normal attack runs the enhanced chain.
}

TEST_F(QovrinTest, TheEnhancedStateRunsTheEnhancedChainAndNoDrainWhileFrozen) {
    own->当前能量 = 100;
    own->设置强化(true);
    own->使用普攻();
    EXPECT_EQ(own->攻击状态, "强化普攻1段");
    own->是否时停 = true;
    own->时停计时 = 5;
    const float before = own->当前能量;
    arena.Frames(30);
    EXPECT_EQ(own->当前能量, before);
}

// Own hits fill the meter: +1, +2, +5 by key; a wave's hits +5, +2, +1.
TEST_F(QovrinTest, HitsFillTheMeter) {
    own->当前能量 = 0;
    own->命中回调("普攻命中", own, foe);
    own->命中回调("普攻命中2", own, foe);
    own->命中回调("普攻命中3", own, foe);
    own->命中回调("普攻命中1", own, foe);
    EXPECT_EQ(own->当前能量, 8);
    engine::GameObject* o = own->生成攻击特效(own->技能特效(0), {0, -2}, {1, 1}, 1, "二技能1", own, "己方", "暂无", 0);
    Qovrin特效脚本* wave = o ? o->GetComponentInChildren<Qovrin特效脚本>(true) : nullptr;
    ASSERT_NE(wave, nullptr);
    wave->命中回调("普攻命中", own, foe);
    wave->命中回调("一技能命中", own, foe);
    wave->命中回调("强普命中", own, foe);
    EXPECT_EQ(own->当前能量, 16);
}

// A hit during an enhanced move costs 5 and ends the state at 0 or less; during "静血" a hit gives 5.
TEST_F(QovrinTest, HitsTakenCostOrGiveEnergy) {
    own->设置强化(true);
    own->当前能量 = 4;
    own->攻击状态 = "强化普攻3段";
    own->受击事件();
    EXPECT_FALSE(own->是否强化状态);
    EXPECT_EQ(own->当前能量, -1);
    own->受击事件();
    EXPECT_EQ(own->当前能量, -1) << "the state has ended: no cost";
    own->攻击状态 = "无";
    own->特殊形态 = "静血";
    own->受击事件();
    EXPECT_EQ(own->当前能量, 4);
}

// The guard counters its first absorbed hit only: +50, a stop of the other side.
TEST_F(QovrinTest, TheGuardCountersOnce) {
    own->使用二技能();
    ASSERT_EQ(own->攻击状态, "二技能1段");
    EXPECT_EQ(own->二技能2段可接计时, 3);
    ASSERT_TRUE(arena.Until([&] { return own->二技能可接; }, 30));
    own->使用二技能();
    ASSERT_EQ(own->攻击状态, "二技能2段");
    EXPECT_TRUE(own->是否护盾);
    EXPECT_NEAR(own->二技能冷却计时, 12, 0.05f) << "the guard restarts the cooldown";
    own->当前能量 = 70;
    own->受击事件();
    EXPECT_TRUE(own->是否防反触发);
    EXPECT_EQ(own->当前能量, 120);
    EXPECT_TRUE(foe->是否时停);
    own->受击事件();
    EXPECT_EQ(own->当前能量, 120) << "one counter per guard";
    arena.Frames(1);
    EXPECT_EQ(own->当前能量, 100) << "capped at the next upkeep";
}

// Each form keeps its own skill-one cooldown: going up parks the ground one.
TEST_F(QovrinTest, TheAirFormParksTheGroundCooldown) {
    own->一技能冷却计时 = 8;
    own->后台一技能冷却计时 = 0;
    own->攻击状态 = "上普攻5段";
    own->角色位置->SetPosition(own->底座位置->position() + engine::Vec3{0, 2, 0});
    own->起跳(0.1f, 0, 0);
    arena.Frames(1);
    EXPECT_TRUE(own->是否空中形态);
    EXPECT_LE(own->一技能冷却计时, 0.05f);
    EXPECT_GT(own->后台一技能冷却计时, 7.5f);
}

TEST_F(QovrinTest, TheOwnScrollGivesTheFormWithoutTheService) {
    own->绑定秘卷 = "霸体";
    own->使用秘卷();
    EXPECT_EQ(own->攻击状态, "秘卷");
    EXPECT_EQ(own->特殊形态, "静血");
    EXPECT_TRUE(own->血纹甲->activeSelf());
    ASSERT_TRUE(Idle());
    EXPECT_GE(own->霸体等级, 2);
    arena.Frames(5 * 60);
    EXPECT_EQ(own->特殊形态, "暂无");
    EXPECT_FALSE(own->血纹甲->activeSelf());
}

TEST_F(QovrinTest, TheUltimateEndsTheEnhancedState) {
    own->设置强化(true);
    own->当前能量 = 100;
    own->当前奥义点数 = 4;
    own->使用奥义();
    EXPECT_EQ(own->攻击状态, "奥义");
    EXPECT_FALSE(own->是否强化状态);
    EXPECT_EQ(Material(), own->默认材质);
}

TEST_F(QovrinTest, ArmourFollowsTheClip) {
    ExpectArmourByClip(*own, "一技能1段", {{"普攻3段", 1, false, 0}, {"二技能2段", 0, false, 1}, {"强化普攻2段", 0, false, 2}});
    own->特殊形态 = "静血";
    ExpectArmourByClip(*own, "一技能1段", {{"普攻3段", 0, false, 2}, {"待机（静血）", 0, false, 2}});
}

TEST_F(QovrinTest, TheComputerGoesUpWhenTheAirCooldownIsReady) {
    人机控制脚本* ai = own->人机控制器.Get();
    ASSERT_NE(ai, nullptr);
    ai->锁定目标 = foe;
    ai->人机状态 = "攻击";
    own->一技能冷却计时 = 5;
    own->使用普攻();
    ASSERT_EQ(own->攻击状态, "普攻1段");
    ASSERT_TRUE(arena.Until([&] { return own->普攻可接; }, 30));
    own->困难人机自定义(ai);
    EXPECT_EQ(own->攻击状态, "上普攻5段");
}

}  // namespace
