#include <string>

#include <gtest/gtest.h>

#include "control/人机控制脚本.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/SpriteView.h"
#include "engine/Transform.h"
#include "roster/masked/Pardrow/Pardrow.h"
#include "roster/masked/Pardrow/Pardrow特效脚本.h"
#include "tests/roster/RosterTestTools.h"

// Pardrow: the move tour through both frame tables, the swallow and its releases, the red-eye
// enhancements, the phase, the small ultimate and its inner space, the reflect stance and the
// computer hook.
namespace {

class PardrowTest : public RosterHolderTest<Pardrow> {
protected:
    void SetUp() override {
        SpawnFighter("Pardrow");
        SkipEntrance();
    }
    // Skill two's dash grab from idle; true when the foe is swallowed.
    bool Swallow() {
        Ready();
        own->二技能强化计时 = 0;
        KeepFoe(3);
        own->使用二技能();
        if (own->攻击状态 != "二技能1段") return false;
        return arena.Until([&] { return own->界隐抓取计时 > 0; }, 30);
    }
    // The foe strikes the fighter where it stands.
    void FoeStrikes() {
        攻击框行 r = PlaceholderStrike();
        r.浮空 = {"击飞", 3, "空中受击1"};
        StrikeFromAhead(*foe, *own, r);
    }
    static float ShadowAlpha(const Character* c) {
        const engine::SpriteView* s = c->底座贴图.Get();
        return s ? s->color.a : -1;
    }
};

TEST_F(PardrowTest, TheMoveTourFiresEveryRowOfBothFrameTables) {
    NewFoe(3);
    own->攻击转阶段("出场", "出场", 0);
    ASSERT_TRUE(Idle());
    // The normal chain with the shuriken and both teleports.
    ASSERT_TRUE(arena.Hold([&] { KeepFoe(3); own->使用普攻(); }, [&] { return own->攻击状态 == "普攻5段"; }, 400));
    ASSERT_TRUE(Idle());
    // Skill one arms the red-eye skill two: the phase, left with the enhanced dash grab.
    Ready();
    own->使用一技能();
    ASSERT_EQ(own->攻击状态, "一技能1段");
    ASSERT_TRUE(Idle());
    EXPECT_GT(own->二技能强化计时, 0);
    own->二技能冷却计时 = 0;
    own->使用二技能();
    ASSERT_EQ(own->特殊形态, "虚化");
    arena.Frames(10);
    own->使用普攻();
    ASSERT_EQ(own->攻击状态, "二技能强化");
    ASSERT_TRUE(Idle());
    arena.Frames(150);
    // The swallow, thrown out by the release strike.
    ASSERT_TRUE(Swallow());
    ASSERT_TRUE(Idle());
    own->使用普攻();
    ASSERT_EQ(own->攻击状态, "强化普攻");
    ASSERT_TRUE(Idle());
    arena.Frames(150);
    // The swallow, thrown out by the combo.
    ASSERT_TRUE(Swallow());
    ASSERT_TRUE(Idle());
    own->一技能冷却计时 = 0;
    own->使用一技能();
    ASSERT_EQ(own->攻击状态, "组合技");
    ASSERT_TRUE(Idle());
    arena.Frames(150);
    // The red-eye skill one after a dash grab that caught nobody.
    NewFoe(40);
    arena.Frames(1);
    foe->无敌();
    Ready();
    own->二技能强化计时 = 0;
    own->使用二技能();
    ASSERT_TRUE(Finish());
    ASSERT_EQ(own->界隐抓取计时, 0);
    ASSERT_GT(own->一技能强化计时, 0);
    own->一技能冷却计时 = 0;
    own->使用一技能();
    ASSERT_EQ(own->攻击状态, "一技能强化");
    ASSERT_TRUE(Idle());
    // The small ultimate out of a swallow, then the ultimate that closes the inner space.
    foe->无敌解除();
    arena.Frames(150);
    ASSERT_TRUE(Swallow());
    own->当前奥义点数 = 2;
    ASSERT_TRUE(arena.Until([&] { return own->子技能一可接 && own->奥义可接; }, 90));
    own->使用子技能一();
    ASSERT_EQ(own->攻击状态, "小奥义");
    ASSERT_TRUE(Idle(900));
    EXPECT_TRUE(own->是否进入界隐空间);
    ASSERT_NE(own->空间(), nullptr);
    own->当前奥义点数 = 4;
    own->使用奥义();
    ASSERT_EQ(own->攻击状态, "奥义");
    ASSERT_TRUE(Idle(900));
    EXPECT_FALSE(own->是否进入界隐空间);
    arena.Frames(150);
    // The reflect stance: untouched to its end, struck into its strike, cancelled by the warp.
    own->绑定秘卷 = "反";
    Ready();
    own->使用秘卷();
    ASSERT_EQ(own->攻击状态, "Uvrell反弹1段");
    ASSERT_TRUE(Idle());
    own->秘卷冷却计时 = 0;
    own->使用秘卷();
    arena.Frames(3);
    FoeStrikes();
    ASSERT_TRUE(arena.Until([&] { return own->攻击状态 == "Uvrell反弹3段"; }, 60));
    ASSERT_TRUE(Idle());
    own->秘卷冷却计时 = 0;
    own->使用秘卷();
    ASSERT_TRUE(arena.Until([&] { return own->反弹可位移; }, 20));
    own->使用普攻();
    ASSERT_EQ(own->攻击状态, "反弹过渡");
    ASSERT_TRUE(Idle());
    ExpectEveryRowFired("Pardrow帧表");
    ExpectEveryRowFired("Pardrow特效帧表");
}

// The dash grab swallows: the foe held out of view with its shadow hidden for 1.6 s, then put
// back in front of the fighter and launched; skill one in the meantime gives the combo (the hold
// wins over the armed enhancement, which is spent).
TEST_F(PardrowTest, TheSwallowHoldsThenReleasesAndTheCombWinsOverTheEnhancement) {
    NewFoe(3);
    ASSERT_TRUE(Swallow());
    EXPECT_EQ(ShadowAlpha(foe), 0);
    EXPECT_FLOAT_EQ(own->界隐抓取计时, 1.6f);
    ASSERT_EQ(own->界隐抓取目标.size(), 1u);
    ASSERT_TRUE(arena.Until([&] { return own->界隐抓取计时 <= 0; }, 120));
    EXPECT_TRUE(own->界隐抓取目标.empty());
    EXPECT_EQ(ShadowAlpha(foe), 1);
    EXPECT_EQ(foe->受击状态, 受击态::浮空);
    EXPECT_NEAR(BaseX(foe), BaseX(own) + 0.5f * own->攻击方向.x, 0.3f);

    Idle();
    arena.Frames(120);
    ASSERT_TRUE(Swallow());
    Idle(60);
    own->一技能强化计时 = 2;
    own->一技能冷却计时 = 0;
    own->使用一技能();
    EXPECT_EQ(own->攻击状态, "组合技");
    EXPECT_FLOAT_EQ(own->一技能强化计时, 0);
    EXPECT_FLOAT_EQ(own->当前能量, 0);
    EXPECT_FLOAT_EQ(own->一技能冷却计时, 12);
    EXPECT_FLOAT_EQ(own->界隐抓取计时, 0.5f);
}

// Skill cooldowns: 10 / 12 s, 9 / 11 s inside the inner space, 5 / 6 s in the strong variant.
TEST_F(PardrowTest, SkillCooldownsFollowTheSpaceAndTheVariant) {
    struct Case {
        bool inside;
        const char* variant;
        float plain, enhanced;
    };
    for (const Case c : {Case{false, "暂无", 10, 12}, Case{true, "暂无", 9, 11}, Case{true, "强者", 5, 6}}) {
        SCOPED_TRACE(c.variant + std::string(c.inside ? " inside" : ""));
        own->是否进入界隐空间 = c.inside;
        own->强化形态 = c.variant;
        Ready();
        own->攻击状态 = "无";
        own->一技能强化计时 = 0;
        own->使用一技能();
        EXPECT_FLOAT_EQ(own->一技能冷却计时, c.plain);
        Ready();
        own->攻击状态 = "无";
        own->一技能强化计时 = 2;
        own->使用一技能();
        EXPECT_FLOAT_EQ(own->一技能冷却计时, c.enhanced);
        Idle();
    }
}

// The small-ultimate button shows only while a hold runs, with two points, outside the space;
// it costs 2 points (1 strong); the strong ultimate leaves 1 point.
TEST_F(PardrowTest, TheSmallUltimateButtonAndThePointCosts) {
    own->当前奥义点数 = 2;
    own->界隐抓取计时 = 1;
    arena.Frames(1);
    EXPECT_TRUE(own->子技能一可接);
    own->当前奥义点数 = 1;
    arena.Frames(1);
    EXPECT_FALSE(own->子技能一可接) << "one point";
    own->当前奥义点数 = 2;
    own->是否进入界隐空间 = true;
    arena.Frames(1);
    EXPECT_FALSE(own->子技能一可接) << "inside the space";
    own->是否进入界隐空间 = false;
    arena.Frames(1);
    ASSERT_TRUE(own->子技能一可接);
    own->使用子技能一();
    EXPECT_EQ(own->攻击状态, "小奥义");
    EXPECT_EQ(own->当前奥义点数, 0);
    EXPECT_FLOAT_EQ(own->界隐抓取计时, 3);
    Idle(900);

    own->强化形态 = "强者";
    own->是否进入界隐空间 = false;
    own->当前奥义点数 = 3;
    own->界隐抓取计时 = 1;
    arena.Frames(1);
    own->使用子技能一();
    EXPECT_EQ(own->当前奥义点数, 2);
    Idle(900);
    own->当前奥义点数 = 4;
    own->使用奥义();
    EXPECT_EQ(own->攻击状态, "奥义");
    EXPECT_EQ(own->当前奥义点数, 1);
}

// The phase: 1.6 s that a personal freeze does not count, left with normal attack into the
// enhanced dash grab.
TEST_F(PardrowTest, ThePhaseOutlastsAFreezeAndEndsByTime) {
    own->二技能强化计时 = 2;
    own->使用二技能();
    ASSERT_EQ(own->特殊形态, "虚化");
    EXPECT_FLOAT_EQ(own->二技能冷却计时, 12);
    EXPECT_FLOAT_EQ(own->二技能强化计时, 0);
    own->是否时停 = true;
    arena.Frames(120);
    EXPECT_EQ(own->特殊形态, "虚化");
    EXPECT_FLOAT_EQ(own->二技能虚化计时, 1.6f);
    own->是否时停 = false;
    arena.Frames(2);
    EXPECT_EQ(own->当前片段名(), "待机（虚化）");
    arena.Frames(100);
    EXPECT_EQ(own->特殊形态, "暂无");
}

// The reflect stance turns a hit taken while its shield holds into the second stage and an 18 s
// cooldown; a hit after the shield came off at label 3 does not.
TEST_F(PardrowTest, TheReflectFiresOnlyWhileItsShieldHolds) {
    NewFoe(8);
    own->绑定秘卷 = "反";
    own->使用秘卷();
    ASSERT_EQ(own->攻击状态, "Uvrell反弹1段");
    EXPECT_TRUE(own->是否护盾);
    EXPECT_FLOAT_EQ(own->秘卷冷却计时, 25);
    arena.Frames(3);
    FoeStrikes();
    ASSERT_TRUE(arena.Until([&] { return own->攻击状态 != "Uvrell反弹1段"; }, 30));
    EXPECT_EQ(own->攻击状态, "Uvrell反弹2段");
    EXPECT_FLOAT_EQ(own->秘卷冷却计时, 18);
    EXPECT_TRUE(foe->是否时停);
    Idle();
    arena.Frames(120);

    own->秘卷冷却计时 = 0;
    own->使用秘卷();
    ASSERT_TRUE(UntilClipFrame("Uvrell反弹1段", 31, 150));
    EXPECT_FALSE(own->是否护盾);
    own->受击事件();
    EXPECT_EQ(own->攻击状态, "Uvrell反弹1段");
}

// A scroll other than "反" is the base scroll; the exclusive icon never shows.
TEST_F(PardrowTest, AnotherScrollIsTheBaseScroll) {
    own->绑定秘卷 = "灵能";
    own->使用秘卷();
    EXPECT_EQ(own->攻击状态, "秘卷");
    arena.Frames(1);
    EXPECT_FALSE(own->专属秘卷图标替换);
}

// A release skips a target that died while swallowed but still empties the list.
TEST_F(PardrowTest, AReleaseSkipsTheDeadAndEmptiesTheList) {
    NewFoe(3);
    ASSERT_TRUE(Swallow());
    const float heldX = BaseX(foe);
    foe->受击状态 = "死亡";
    own->释放到(3, 4.2f, true, [](Character& c) { c.击飞(2, 2, "空中受击1"); });
    EXPECT_TRUE(own->界隐抓取目标.empty());
    EXPECT_EQ(foe->受击状态, 受击态::死亡);
    EXPECT_FLOAT_EQ(BaseX(foe), heldX);
}

// The ultimate's last label outside the space spawns its vanish only: no grab, the flag stays off.
TEST_F(PardrowTest, TheUltimateOutsideTheSpaceGrabsNothing) {
    NewFoe(2);
    own->当前动画名 = "奥义";
    own->A动画事件(43);
    arena.Frames(3);
    EXPECT_FALSE(own->是否进入界隐空间);
    EXPECT_TRUE(own->界隐抓取目标.empty());
    EXPECT_NE(foe->受击状态, 受击态::抓取);
}

// The space object once returned and taken again by another use is not the fighter's any more:
// the ultimate neither turns that object to the space's end clip nor keeps pointing at it.
TEST_F(PardrowTest, TheUltimateLeavesASpaceObjectTakenAgainAlone) {
    engine::GameObject* made =
        own->生成攻击特效(own->技能特效(1), {0, 0}, {1, 1}, 1, "小奥义界隐空间", own, own->角色归属, "暂无", 0);
    ASSERT_NE(made, nullptr);
    Pardrow特效脚本* space = made->GetComponentInChildren<Pardrow特效脚本>(true);
    ASSERT_NE(space, nullptr);
    own->记住空间(space);
    ASSERT_EQ(own->空间(), space);
    space->对象池销毁();
    engine::GameObject* again =
        own->生成攻击特效(own->技能特效(1), {0, 0}, {1, 1}, 1, "一技能火", own, own->角色归属, "暂无", 0);
    ASSERT_EQ(again, made) << "the pool hands the same object out again";
    arena.Frames(1);
    own->是否进入界隐空间 = true;
    own->当前动画名 = "奥义";
    own->A动画事件(43);
    EXPECT_EQ(space->特效动画->CurrentStateName(), "一技能火");
    EXPECT_EQ(own->空间(), nullptr);
    EXPECT_FALSE(own->是否进入界隐空间);
}

// A second small ultimate's space sends the old one back to the pool first.
TEST_F(PardrowTest, ANewSpaceSendsTheOldOneBack) {
    own->当前动画名 = "小奥义";
    own->A动画事件(4);
    Pardrow特效脚本* first = own->空间();
    ASSERT_NE(first, nullptr);
    const int use = first->出池代数;
    own->A动画事件(4);
    Pardrow特效脚本* second = own->空间();
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second != first || second->出池代数 != use);
    if (second != first) { EXPECT_FALSE(first->gameObject()->activeInHierarchy()); }
}

// A holder that dies, or leaves the stage, lets its swallowed target go.
TEST_F(PardrowTest, AHolderThatDiesOrLeavesReleasesItsTarget) {
    for (const bool dies : {true, false}) {
        SCOPED_TRACE(dies ? "dies" : "leaves");
        NewFoe(3);
        ASSERT_TRUE(Swallow());
        ASSERT_EQ(ShadowAlpha(foe), 0);
        if (dies) {
            own->当前血量 = 0;
            arena.Frames(2);
        } else {
            own->底座对象()->SetActive(false);
        }
        EXPECT_TRUE(own->界隐抓取目标.empty());
        EXPECT_EQ(ShadowAlpha(foe), 1);
        EXPECT_NE(foe->受击状态, 受击态::抓取);
        if (!dies) break;
        // A fresh fighter for the second case.
        arena.world.Destroy(own->底座对象());
        own = arena.Spawn<Pardrow>("Pardrow", "己方", 0);
        ASSERT_NE(own, nullptr);
        SkipEntrance();
    }
}

// The fire's hit callback pushes it on once; a new fire clears the flag.
TEST_F(PardrowTest, TheFireIsPushedOnByItsFirstHitOnly) {
    engine::GameObject* made =
        own->生成攻击特效(own->技能特效(1), {0, 0}, {1, 1}, 1, "一技能火", own, own->角色归属, "暂无", 0);
    ASSERT_NE(made, nullptr);
    Pardrow特效脚本* fire = made->GetComponentInChildren<Pardrow特效脚本>(true);
    ASSERT_NE(fire, nullptr);
    fire->命中回调("一技能命中", own, nullptr);
    EXPECT_TRUE(fire->一技能是否命中);
    EXPECT_FLOAT_EQ(fire->水平移动距离, 1.5f);
    fire->水平移动(0, 0);
    fire->命中回调("一技能命中", own, nullptr);
    EXPECT_FLOAT_EQ(fire->水平移动距离, 0) << "a second hit does not push again";
}

// Under the hard computer: in the phase with the target within 12 x 1.5 it leaves the phase at
// once with normal attack.
TEST_F(PardrowTest, TheComputerLeavesThePhaseNearItsTarget) {
    NewFoe(6);
    own->二技能强化计时 = 2;
    own->使用二技能();
    ASSERT_EQ(own->特殊形态, "虚化");
    人机控制脚本* ai = own->gameObject()->GetComponentInChildren<人机控制脚本>(true);
    ASSERT_NE(ai, nullptr);
    ai->人机状态 = "攻击";
    ai->当前水平距离 = 6;
    ai->当前竖直距离 = 1;
    own->一技能冷却计时 = 5;
    own->困难人机自定义(ai);
    EXPECT_EQ(own->特殊形态, "暂无");
    EXPECT_EQ(own->攻击状态, "二技能强化");
}

// The ultimate's vanish, started for longer than its clip, ends with its stage.
TEST_F(PardrowTest, TheUltimatesVanishEndsWithItsStage) {
    Ready();
    own->当前奥义点数 = 4;
    own->使用奥义();
    ExpectTheVanishEndsWithItsStage(arena, *own, "奥义");
}

}  // namespace
