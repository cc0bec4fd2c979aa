#include <string>

#include <gtest/gtest.h>

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "fighter/Attack.h"
#include "roster/masked/Rendisk/Rendisk.h"
#include "roster/masked/Rendisk/Rendisk特效脚本.h"
#include "tests/roster/RosterTestTools.h"

// Rendisk: the move tour through both frame tables, the three presses of skill two with their
// delays and cooldowns, the combo's finishing slash, the counter and the moon.
namespace {

class RendiskTest : public RosterHolderTest<Rendisk> {
protected:
    void SetUp() override {
        SpawnFighter("Rendisk");
        SkipEntrance();
    }
    bool Play(const char* stage, const char* clip = nullptr) {
        own->受击状态 = "无";
        own->攻击转阶段(stage, clip ? clip : stage, 0);
        return Idle();
    }
    void Walk(bool on) {
        own->是否主控 = true;
        arena.director->己方移动按键输入 = {on ? 1.0f : 0.0f, 0};
    }
    // Steps `seconds` of frames.
    void Wait(float seconds) { arena.Frames(static_cast<int>(seconds * 60 + 0.5f)); }
};

TEST_F(RendiskTest, TheMoveTourFiresEveryRowOfBothFrameTables) {
    NewFoe(3);
    ASSERT_TRUE(Play("出场"));
    ASSERT_TRUE(arena.Hold([&] { KeepFoe(3); own->使用普攻(); }, [&] { return own->攻击状态 == "普攻5段"; }, 300));
    ASSERT_TRUE(Idle());
    Ready();
    own->使用一技能();
    ASSERT_EQ(own->攻击状态, "一技能1段");
    ASSERT_TRUE(Idle());
    // Skill two three times, then the combo's third stage from skill one.
    Ready();
    own->使用二技能();
    ASSERT_EQ(own->攻击状态, "二技能1段");
    ASSERT_TRUE(Idle());
    own->使用二技能();
    ASSERT_EQ(own->特殊形态, "红虚化二段");
    Wait(0.35f);
    own->使用二技能();
    ASSERT_EQ(own->攻击状态, "二技能3段");
    ASSERT_TRUE(arena.Until([&] { KeepFoe(3); return own->组合技可接; }, 30));
    own->一技能冷却计时 = 0;
    own->使用一技能();
    ASSERT_EQ(own->攻击状态, "组合技3段跳");
    ASSERT_TRUE(Idle());
    // The chained combo: stage one from skill one, two and three from skill two.
    Ready();
    own->使用二技能();
    ASSERT_TRUE(Idle());
    own->一技能冷却计时 = 0;
    own->使用一技能();
    ASSERT_EQ(own->攻击状态, "组合技1段");
    ASSERT_TRUE(arena.Until([&] { KeepFoe(3); return own->二技能可接; }, 30));
    own->使用二技能();
    ASSERT_EQ(own->攻击状态, "组合技2段无敌");
    ASSERT_TRUE(arena.Until([&] { KeepFoe(3); return own->组合技可接; }, 60));
    own->使用二技能();
    ASSERT_EQ(own->攻击状态, "组合技3段跳");
    ASSERT_TRUE(Idle());
    // The dash of the second stage from skill one in phase level two.
    Ready();
    own->使用二技能();
    ASSERT_TRUE(Idle());
    own->使用二技能();
    own->一技能冷却计时 = 0;
    own->使用一技能();
    ASSERT_EQ(own->攻击状态, "组合技2段冲刺");
    ASSERT_TRUE(Idle());
    // The phase exit and the strong slash, the ultimate both ways, the strong ultimate's clip.
    Ready();
    own->使用二技能();
    ASSERT_TRUE(arena.Until([&] { return own->普攻可接; }, 20));
    own->使用普攻();
    ASSERT_EQ(own->攻击状态, "三刀大斩");
    ASSERT_TRUE(Idle());
    own->强化形态 = "强者";
    own->使用普攻();
    ASSERT_EQ(own->攻击状态, "三刀大斩强者");
    ASSERT_TRUE(Idle());
    own->强化形态 = "暂无";
    ASSERT_TRUE(Play("奥义强者"));
    // The dash to its end, and a combo jump that catches nobody (a new moon instead of the slash).
    ASSERT_TRUE(Play("二技能3段"));
    NewFoe(30);
    arena.Frames(1);
    foe->无敌();
    own->攻击转阶段("组合技3段跳", "组合技3段跳", 0);
    ASSERT_TRUE(arena.Until([&] { return own->攻击状态 == "无"; }, 120));
    EXPECT_FALSE(own->组合技抓取是否命中);
    NewFoe(3);
    own->当前奥义点数 = 4;
    own->使用奥义();
    ASSERT_EQ(own->攻击状态, "奥义");
    ASSERT_TRUE(Idle(900));
    ExpectEveryRowFired("Rendisk帧表");
    ExpectEveryRowFired("Rendisk特效帧表");
}

// A second press within 0.2 s of the first is ignored, a third within 0.3 s of the second too;
// each accepted press restarts the cooldown at 9, 11 and 13 s.
TEST_F(RendiskTest, SkillTwoPressesWaitTheirDelaysAndRestartTheCooldown) {
    Walk(true);
    ASSERT_TRUE(arena.Until([&] { return own->当前动画名 == "移动"; }, 30));
    own->使用二技能();
    EXPECT_EQ(own->特殊形态, "红虚化一段");
    EXPECT_EQ(own->攻击状态, "无") << "moving, the fighter keeps moving phased";
    EXPECT_FLOAT_EQ(own->二技能冷却计时, 9);
    Wait(0.1f);
    own->使用二技能();
    EXPECT_EQ(own->特殊形态, "红虚化一段") << "within 0.2 s";
    EXPECT_GT(own->二技能冷却计时, 8.5f);
    EXPECT_LT(own->二技能冷却计时, 9.01f);
    Wait(0.12f);
    own->使用二技能();
    EXPECT_EQ(own->特殊形态, "红虚化二段");
    EXPECT_FLOAT_EQ(own->二技能冷却计时, 11);
    EXPECT_FLOAT_EQ(own->二技能3段可接计时, 1.6f);
    Wait(0.2f);
    own->使用二技能();
    EXPECT_EQ(own->特殊形态, "红虚化二段") << "within 0.3 s";
    Wait(0.12f);
    own->使用二技能();
    EXPECT_EQ(own->攻击状态, "二技能3段");
    EXPECT_EQ(own->特殊形态, "暂无");
    EXPECT_FLOAT_EQ(own->二技能冷却计时, 13);
    Walk(false);
}

// Phase level one lapses after 1 s and its window after 1.2 s; in level two standing still plays
// the first level's idle clip.
TEST_F(RendiskTest, ThePhaseEndsByTimeAndLevelTwoSharesTheIdleClip) {
    own->使用二技能();
    ASSERT_TRUE(Idle(60));
    own->使用二技能();
    ASSERT_EQ(own->特殊形态, "红虚化二段");
    arena.Frames(3);
    EXPECT_EQ(own->当前片段名(), "待机（虚化一段）");
    Wait(1.7f);
    EXPECT_EQ(own->特殊形态, "暂无");
}

// Each phase level keeps the fighter untouchable no longer than the level lasts: two frames after its
// form is gone the fighter can be hit again.
TEST_F(RendiskTest, ThePhaseProtectsNoLongerThanItLasts) {
    for (const bool two : {false, true}) {
        SCOPED_TRACE(two ? "level two" : "level one");
        ASSERT_TRUE(Idle());
        Ready();
        own->使用二技能();
        ASSERT_TRUE(Idle(60));
        if (two) {
            own->使用二技能();
            ASSERT_EQ(own->特殊形态, "红虚化二段");
        }
        EXPECT_TRUE(own->是否无敌) << "the phase protects while it runs";
        ASSERT_TRUE(arena.Until([&] { return own->特殊形态 == "暂无"; }, 180));
        arena.Frames(2);
        EXPECT_FALSE(own->是否无敌);
    }
}

// The finishing slash deals 1000 after a combo entered straight into its last stage and 500 after
// the chained one.
TEST_F(RendiskTest, TheFinishingSlashDealsMoreAfterASingleStageCombo) {
    for (const bool single : {true, false}) {
        SCOPED_TRACE(single);
        NewFoe(0.5f);
        own->是否单段组合技 = single;
        own->攻击转阶段("组合技3段斩", "组合技3段斩", 0);
        int damage = 0;
        arena.Until([&] {
            for (Attack* a : arena.world.FindObjectsOfType<Attack>())
                if (a->说明 == "组合技斩") damage = a->攻击伤害;
            return damage > 0;
        }, 60);
        EXPECT_EQ(damage, single ? 1000 : 500);
        EXPECT_FALSE(own->是否单段组合技);
        Idle();
    }
}

// A hit caught by the second normal stage's block arms the counter: skill one lands on the
// opponent and jumps into the combo's last stage; with no opponent there is no counter.
TEST_F(RendiskTest, TheBlockArmsTheCounterOnSkillOne) {
    Ready();
    own->攻击转阶段("普攻2段", "普攻2段", 0);
    arena.Frames(1);
    own->普攻格挡是否成功 = true;
    own->使用一技能();
    EXPECT_EQ(own->攻击状态, "普攻2段") << "no opponent: no counter";
    NewFoe(8);
    own->组合技追踪是否命中 = true;
    own->使用一技能();
    EXPECT_EQ(own->攻击状态, "组合技3段跳强化");
    EXPECT_NEAR(BaseX(own), BaseX(foe), 1e-3f);
    EXPECT_FALSE(own->组合技追踪是否命中);
    EXPECT_TRUE(own->是否单段组合技);
    EXPECT_FLOAT_EQ(own->一技能冷却计时, 10);
    own->霸体更新();
    EXPECT_GE(own->霸体等级, 2);
}

// The entrance places a moon behind the fighter; the combo's new moon sends the old one back.
TEST_F(RendiskTest, ANewMoonSendsTheOldOneBack) {
    own->新月亮();
    Rendisk特效脚本* first = own->当前月亮();
    ASSERT_NE(first, nullptr);
    EXPECT_NEAR(first->底座变换()->position().x, BaseX(own) - 0.5f, 1e-3f);
    const int use = first->出池代数;
    own->新月亮();
    Rendisk特效脚本* second = own->当前月亮();
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second != first || second->出池代数 != use);
    if (second != first) { EXPECT_FALSE(first->gameObject()->activeSelf()); }
}

}  // namespace
