#include <string>

#include <gtest/gtest.h>

#include "battle/HUD布局.h"
#include "battle/显示UI脚本.h"
#include "control/人机控制脚本.h"
#include "engine/Animator.h"
#include "engine/Transform.h"
#include "engine/UIImage.h"
#include "fighter/残影.h"
#include "roster/guest/Tervolt/Tervolt.h"
#include "roster/guest/Tervolt/Tervolt特效脚本.h"
#include "roster/placeholder/占位角色.h"
#include "tests/roster/RosterTestTools.h"

// Tervolt: the two charges per skill, spent and recharged, on the energy bar; the enhanced form;
// the strong variant's energy; the dodge; the marks; the crit routine; the skill-one orb it keeps;
// the ultimate's wait for its object; the armour by clip.
namespace {

class TervoltTest : public RosterDuelTest<Tervolt> {
protected:
    显示UI脚本* hud = nullptr;

    void SetUp() override {
        hud = HUD布局::创建战斗HUD(arena.world);
        ASSERT_NO_FATAL_FAILURE(SpawnDuel("Tervolt", 3, 1000000));
        ASSERT_NE(hud, nullptr);
        hud->UI绑定(own, "己方");
        hud->UI绑定(foe, "敌方");
        arena.Frames(2);
        own->攻击状态 = "无";
    }
    bool Idle(int frames = 900) {
        if (!arena.Until([&] { return own->攻击状态 == "无" && own->受击状态 == "无"; }, frames)) return false;
        if (own->浮空高度 >= 0.2f) own->落地();
        arena.Frames(1);
        return true;
    }
    std::string Bar() const { return hud->己方角色能量条->sprite; }
    static std::string Icon(int i) { return "Tervolt图标" + std::to_string(i); }
    void EndForm() {
        if (own->强化技能计时 > 0) own->Kembrow强化技能解除();
    }
};

// Each use spends a charge, the bar shows 7 + 3 x skill-one + skill-two charges, and a charge
// comes back 11 s after the counter fell below 2.
TEST_F(TervoltTest, TwoChargesPerSkillAreSpentAndRechargedOnTheEnergyBar) {
    EXPECT_EQ(own->一技能能量数, 2);
    EXPECT_EQ(own->二技能能量数, 2);
    EXPECT_EQ(Bar(), Icon(15));
    own->使用一技能();
    ASSERT_EQ(own->攻击状态, "一技能1段");
    EXPECT_EQ(own->一技能能量数, 1);
    EXPECT_EQ(Bar(), Icon(12)) << "1 and 2 charges: 7 + 3 + 2";
    ASSERT_TRUE(Idle());
    EndForm();
    own->使用一技能();
    ASSERT_TRUE(Idle());
    EndForm();
    own->使用二技能();
    ASSERT_TRUE(Idle());
    EndForm();
    own->使用二技能();
    ASSERT_TRUE(Idle());
    EndForm();
    EXPECT_EQ(own->一技能能量数, 0);
    EXPECT_EQ(own->二技能能量数, 0);
    EXPECT_EQ(Bar(), Icon(7));
    EXPECT_TRUE(own->一技能禁用);
    own->使用一技能();
    own->使用二技能();
    EXPECT_EQ(own->攻击状态, "无") << "no charge, no skill";
    // The first charges come back 11 s after each counter first fell below 2.
    ASSERT_TRUE(arena.Until([&] { return own->一技能能量数 == 1; }, 12 * 60));
    ASSERT_TRUE(arena.Until([&] { return own->二技能能量数 == 1; }, 12 * 60));
    EXPECT_EQ(Bar(), Icon(11));
    EXPECT_FALSE(own->一技能禁用);
    // From here both recharge in 11 s each.
    const float before = own->一技能充能计时;
    arena.Frames(60);
    EXPECT_NEAR(own->一技能充能计时 - before, 1, 0.05f);
    EXPECT_NEAR(own->一技能黄条值, own->一技能充能计时 / 11, 0.01f);
    ASSERT_TRUE(arena.Until([&] { return own->一技能能量数 == 2 && own->二技能能量数 == 2; }, 12 * 60));
    EXPECT_EQ(Bar(), Icon(15));
}

TEST_F(TervoltTest, TheBarSpritesFollowTheCharges) {
    struct Case {
        int one, two, icon;
    };
    for (const Case& c : {Case{2, 1, 14}, Case{0, 2, 9}, Case{1, 0, 10}, Case{0, 0, 7}}) {
        own->一技能能量数 = c.one;
        own->二技能能量数 = c.two;
        own->Tervolt能量条更新();
        EXPECT_EQ(Bar(), Icon(c.icon)) << c.one << " and " << c.two;
    }
}

TEST_F(TervoltTest, AnEnergyGainToAHundredRefillsBothCounters) {
    own->一技能能量数 = own->二技能能量数 = 0;
    own->当前能量 = 100;
    arena.Frames(1);
    EXPECT_EQ(own->一技能能量数, 2);
    EXPECT_EQ(own->二技能能量数, 2);
    EXPECT_EQ(own->当前能量, 99);
}

// A skill press during the 2-s form spends a charge, ends the form and gives the second stage.
TEST_F(TervoltTest, ASkillInTheEnhancedFormGivesItsSecondStage) {
    const float speed = own->移动速度;
    own->使用二技能();
    ASSERT_TRUE(arena.Until([&] { return own->特殊形态 == "强化"; }, 30));
    EXPECT_NEAR(own->移动速度, speed * 1.2f, 0.01f);
    EXPECT_TRUE(own->残影控制器->openGhoseEffect);
    ASSERT_TRUE(arena.Until([&] { return own->二技能可接; }, 60));
    own->使用二技能();
    EXPECT_EQ(own->攻击状态, "二技能2段");
    EXPECT_EQ(own->二技能能量数, 0);
    EXPECT_EQ(own->特殊形态, "暂无");
    EXPECT_NEAR(own->移动速度, speed, 0.01f);
    EXPECT_FALSE(own->残影控制器->openGhoseEffect);
}

TEST_F(TervoltTest, TheStrongVariantPaysEnergyAndKeepsItsCounters) {
    own->强化形态 = "强者";
    own->当前能量 = 24;
    own->使用一技能();
    EXPECT_EQ(own->攻击状态, "无");
    own->当前能量 = 30;
    own->使用一技能();
    EXPECT_EQ(own->攻击状态, "一技能1段");
    EXPECT_NEAR(own->当前能量, 5, 0.01f);
    EXPECT_EQ(own->一技能能量数, 2);
    const float e = own->当前能量;
    arena.Frames(60);
    EXPECT_NEAR(own->当前能量 - e, 5, 0.1f);
}

// The dodge costs a point and 12 s outside the strong variant, nothing with no point, and is free
// with 8 s in the strong variant.
TEST_F(TervoltTest, TheDodge) {
    own->当前奥义点数 = 0;
    own->使用替身();
    EXPECT_EQ(own->攻击状态, "无");
    own->当前奥义点数 = 2;
    own->使用替身();
    EXPECT_EQ(own->攻击状态, "主动替身");
    EXPECT_EQ(own->当前奥义点数, 1);
    EXPECT_EQ(own->替身冷却计时, 12);
    EXPECT_TRUE(own->是否无敌);
    ASSERT_TRUE(Idle());
    own->强化形态 = "强者";
    own->替身冷却计时 = 0;
    own->使用替身();
    EXPECT_EQ(own->当前奥义点数, 1);
    EXPECT_EQ(own->替身冷却计时, 8);
    ASSERT_TRUE(Idle());
    own->替身冷却计时 = 0;
    own->受击状态 = "抓取";
    own->使用替身();
    EXPECT_EQ(own->攻击状态, "无") << "nothing while grabbed";
}

// The combo strike's hit raises the crit rate by 8 for 6 s; two overlapping raise it by 16.
TEST_F(TervoltTest, TheComboStrikeRaisesTheCritRateForSixSeconds) {
    const float base = own->暴击率;
    own->命中回调("烈闪命中检测", own, foe);
    EXPECT_EQ(own->暴击率, base + 8);
    EXPECT_EQ(own->当前追踪目标.Get(), foe);
    own->命中回调("烈闪命中检测", own, foe);
    EXPECT_EQ(own->暴击率, base + 8) << "the mark is set: no second routine";
    arena.Frames(3 * 60);
    own->二技能是否追踪命中 = false;
    own->命中回调("烈闪命中检测", own, foe);
    EXPECT_EQ(own->暴击率, base + 16);
    arena.Frames(3 * 60 + 10);
    EXPECT_EQ(own->暴击率, base + 8);
    arena.Frames(3 * 60);
    EXPECT_EQ(own->暴击率, base);
}

// An orb hit marks the target for the fighter only while it has no skill-two mark.
TEST_F(TervoltTest, AnOrbHitMarksOnlyWithoutAMark) {
    engine::GameObject* o = own->生成攻击特效(own->技能特效(1), {0, -2}, {1, 1}, 1, "二技能特效", own, "己方", "暂无", 0);
    Tervolt特效脚本* orb = o ? o->GetComponentInChildren<Tervolt特效脚本>(true) : nullptr;
    ASSERT_NE(orb, nullptr);
    orb->命中回调("一技能命中检测", own, foe);
    EXPECT_TRUE(own->二技能是否追踪命中);
    EXPECT_EQ(own->当前追踪目标.Get(), foe);
    占位角色* other = arena.Spawn<占位角色>("占位角色", "敌方", 6);
    orb->命中回调("二技能命中检测", own, other);
    EXPECT_EQ(own->当前追踪目标.Get(), foe);
}

// The skill-one orb is held only while it is out for this fighter: a pooled orb taken back is not
// forced to its finale by a later second stage.
TEST_F(TervoltTest, TheHeldOrbIsDroppedWhenItGoesBackToThePool) {
    own->使用一技能();
    ASSERT_TRUE(arena.Until([&] { return own->当前一技能球() != nullptr; }, 60));
    Tervolt特效脚本* orb = own->当前一技能球();
    orb->对象池销毁();
    EXPECT_EQ(own->当前一技能球(), nullptr);
    EXPECT_EQ(own->一技能球.Get(), nullptr);
}

// The ultimate's wait, vanished with the animation stopped, ends with the object; and also when
// the fighter is hit meanwhile or the object is gone.
TEST_F(TervoltTest, TheUltimateWaitEndsWhenTheFighterIsHitOrTheObjectIsGone) {
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "hit" : "object gone");
        own->当前奥义点数 = 4;
        StandFoeInFront(3);
        foe->受击状态 = "无";
        own->使用奥义();
        ASSERT_EQ(own->攻击状态, "奥义");
        ASSERT_TRUE(arena.Until([&] { return own->奥义冻结中; }, 120)) << "the grab caught nobody";
        EXPECT_TRUE(own->是否动画停止);
        EXPECT_TRUE(own->是否消失);
        if (pass == 0) {
            own->受击状态 = "僵直";
            own->僵直计时 = 0.3f;
        } else if (engine::GameObject* object = own->奥义特效.Get()) {
            if (auto* s = object->GetComponentInChildren<Tervolt特效脚本>(true)) s->对象池销毁();
        }
        arena.Frames(2);
        EXPECT_FALSE(own->奥义冻结中);
        EXPECT_FALSE(own->是否动画停止);
        EXPECT_FALSE(own->是否消失);
        ASSERT_TRUE(Idle(1200));
        arena.Until([&] { return foe->受击状态 == "无" && !foe->是否无敌; }, 600);
    }
}

TEST_F(TervoltTest, ArmourFollowsTheClip) {
    ExpectArmourByClip(*own, "奥义", {{"奥义", 2, false, 3}, {"二技能烈闪", 3, false, 1}, {"组合技", 0, true, 0},
                                     {"上普攻5段", 1, false, 0}});
}

TEST_F(TervoltTest, TheComputerSpendsAFullSkillTwo) {
    人机控制脚本* ai = own->人机控制器.Get();
    ASSERT_NE(ai, nullptr);
    ai->锁定目标 = foe;
    ai->人机状态 = "攻击";
    own->二技能能量数 = 1;
    own->困难人机自定义(ai);
    EXPECT_EQ(own->攻击状态, "无");
    own->二技能能量数 = 2;
    own->困难人机自定义(ai);
    EXPECT_EQ(own->攻击状态, "二技能1段");
}

}  // namespace
