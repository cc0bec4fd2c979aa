#include <string>

#include <gtest/gtest.h>

#include "control/人机控制脚本.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/SpriteView.h"
#include "engine/Transform.h"
#include "fighter/纯特效脚本.h"
#include "roster/masked/Quelvar/Quelvar.h"
#include "roster/masked/Quelvar/Quelvar特效脚本.h"
#include "tests/roster/RosterTestTools.h"

// Quelvar: the move tour through both frame tables, the phase with its uses, the perfect counter,
// the sub-skills with their feints and finishers, the swallow, the wood bind and its ignition, and
// the waits of the combo and the small ultimate.
namespace {

// The frame (at 30 per second) an effect's clip has reached.
float ClipFrameOf(const 攻击特效脚本& e) {
    const engine::Animator* a = e.特效动画.Get();
    return a ? a->NormalizedTime() * a->CurrentClipLength() * 30 : 0;
}

class QuelvarTest : public RosterHolderTest<Quelvar> {
protected:
    void SetUp() override {
        SpawnFighter("Quelvar");
        SkipEntrance();
    }
    bool Play(const char* stage, const char* clip, int frame, int frames = 600) {
        own->受击状态 = "无";
        own->攻击转阶段(stage, clip, frame, false);
        return Idle(frames);
    }
    // The foe strikes the fighter where it stands.
    void FoeStrikes() { StrikeFromAhead(*foe, *own, PlaceholderStrike()); }
    // Skill two and a perfect counter off the foe's strike.
    bool Counter() {
        own->二技能冷却计时 = 0;
        own->使用二技能();
        FoeStrikes();
        return arena.Until([&] { return own->二技能是否触发完美防反; }, 10);
    }
    // A sub-skill whose grab lands, until the clip opens normal attack.
    bool LandedSubSkill(int which) {
        KeepFoe(3);
        foe->是否时停 = false;
        if (which == 1) own->使用子技能一();
        else own->使用子技能二();
        return arena.Until([&] { return own->子技能抓取是否命中 && own->普攻可接; }, 90);
    }
    static float ShadowAlpha(const Character* c) {
        const engine::SpriteView* s = c->底座贴图.Get();
        return s ? s->color.a : -1;
    }
};

TEST_F(QuelvarTest, TheMoveTourFiresEveryRowOfBothFrameTables) {
    NewFoe(3);
    ASSERT_TRUE(Play("出场", "出场", 0));
    // The normal chain to its sixth stage, and the sixth stage's follow-up after a catch.
    ASSERT_TRUE(arena.Hold([&] { KeepFoe(3); own->使用普攻(); }, [&] { return own->攻击状态 == "普攻6段"; }, 500));
    ASSERT_TRUE(Idle());
    ASSERT_TRUE(Play("普攻6段", "普攻6段", 44));
    NewFoe(30);
    arena.Frames(1);
    foe->无敌();
    own->攻击转阶段("普攻6段", "普攻6段", 0, false);
    ASSERT_TRUE(Finish());
    NewFoe(3);
    // Skill one: the wood wave binds the foe, the fire of the second stage ignites the bind.
    Ready();
    KeepFoe(4);
    own->使用一技能();
    ASSERT_EQ(own->攻击状态, "一技能1段");
    ASSERT_TRUE(arena.Until([&] { return own->一技能可接; }, 90));
    own->使用一技能();
    ASSERT_EQ(own->攻击状态, "一技能2段");
    ASSERT_TRUE(Idle());
    arena.Frames(240);
    // A bind left alone to its end.
    Ready();
    KeepFoe(4);
    own->一技能2段可接计时 = 0;
    own->使用一技能();
    ASSERT_EQ(own->攻击状态, "一技能1段");
    ASSERT_TRUE(Idle());
    arena.Frames(240);
    // The wood wave that catches nobody runs its miss recovery.
    NewFoe(40);
    arena.Frames(1);
    foe->无敌();
    Ready();
    own->一技能2段可接计时 = 0;
    own->使用一技能();
    ASSERT_TRUE(arena.Until([&] { return own->攻击状态 == "无"; }, 300));
    foe->无敌解除();
    // Phased: the aerial skill one and its second stage in the air, then both from the ground.
    Ready();
    own->一技能2段可接计时 = 0;
    own->使用二技能();
    own->使用一技能();
    ASSERT_EQ(own->攻击状态, "一技能1段空中");
    ASSERT_TRUE(arena.Until([&] { return own->一技能可接 && own->浮空高度 > 0.5f; }, 60));
    own->使用一技能();
    ASSERT_EQ(own->攻击状态, "一技能2段空中");
    ASSERT_TRUE(Idle());
    ASSERT_TRUE(Play("一技能2段空中", "一技能2段空中", 0));
    ASSERT_TRUE(Play("一技能1段空中", "一技能1段空中", 0));
    arena.Frames(120);
    // The swallow of the enhanced normal attacks, released by normal attack from idle.
    ASSERT_TRUE(Play("强化普攻", "强化普攻", 0));
    ASSERT_TRUE(Play("强化普攻2", "强化普攻2", 0));
    // The sub-skills: feinted, then landed after a perfect counter into the combo, the small
    // ultimate from each sub-skill.
    Ready();
    own->使用二技能();
    own->使用子技能一();
    ASSERT_EQ(own->攻击状态, "子技能一");
    ASSERT_TRUE(arena.Until([&] { return own->组合技可接; }, 10));
    own->使用子技能一();
    ASSERT_EQ(own->攻击状态, "子技能一佯攻");
    ASSERT_TRUE(Idle());
    own->二技能冷却计时 = 0;
    own->使用二技能();
    own->使用子技能二();
    ASSERT_EQ(own->攻击状态, "子技能二");
    ASSERT_TRUE(arena.Until([&] { return own->组合技可接; }, 10));
    own->使用子技能二();
    ASSERT_EQ(own->攻击状态, "子技能二佯攻");
    ASSERT_TRUE(Idle());
    arena.Frames(60);
    ASSERT_TRUE(Counter());
    ASSERT_TRUE(LandedSubSkill(1));
    own->一技能冷却计时 = 0;
    own->使用一技能();
    ASSERT_EQ(own->攻击状态, "组合技一");
    ASSERT_TRUE(Idle(900));
    arena.Frames(420);
    NewFoe(3);
    ASSERT_TRUE(Counter());
    ASSERT_TRUE(LandedSubSkill(2));
    own->当前奥义点数 = 1;
    own->使用奥义();
    ASSERT_EQ(own->攻击状态, "小奥义");
    ASSERT_TRUE(Idle(900));
    arena.Frames(420);
    NewFoe(3);
    ASSERT_TRUE(Counter());
    ASSERT_TRUE(LandedSubSkill(1));
    ASSERT_TRUE(Idle(900));
    NewFoe(3);
    ASSERT_TRUE(Counter());
    ASSERT_TRUE(LandedSubSkill(2));
    ASSERT_TRUE(Idle(900));
    // The ultimate.
    own->当前奥义点数 = 4;
    own->使用奥义();
    ASSERT_EQ(own->攻击状态, "奥义");
    ASSERT_TRUE(Idle(900));
    ExpectEveryRowFired("Quelvar帧表");
    ExpectEveryRowFired("Quelvar特效帧表");
}

// Skill two phases for 2 s with two uses (three strong); a perfect counter lengthens the phase to
// 3.2 s with three uses (six strong); the uses decay while the phase has not attacked.
TEST_F(QuelvarTest, ThePhaseUsesDecayByTheTimeLeft) {
    struct Case {
        const char* variant;
        bool counter;
        int start;
        int below2, below1;
    };
    for (const Case c : {Case{"暂无", false, 2, 2, 1}, Case{"暂无", true, 3, 2, 1}, Case{"强者", false, 3, 3, 3},
                         Case{"强者", true, 6, 5, 4}}) {
        SCOPED_TRACE(std::string(c.variant) + (c.counter ? " counter" : ""));
        own->强化形态 = c.variant;
        if (c.counter) {
            NewFoe(3);
            ASSERT_TRUE(Counter());
        } else {
            own->二技能冷却计时 = 0;
            own->使用二技能();
        }
        EXPECT_EQ(own->子技能可用次数, c.start);
        EXPECT_NEAR(own->二技能虚化计时, c.counter ? 3.2f : 2, 0.05f);
        ASSERT_TRUE(arena.Until([&] { return own->二技能虚化计时 < 1.9f; }, 200));
        EXPECT_EQ(own->子技能可用次数, c.below2);
        ASSERT_TRUE(arena.Until([&] { return own->二技能虚化计时 < 0.9f; }, 200));
        EXPECT_EQ(own->子技能可用次数, c.below1);
        ASSERT_TRUE(arena.Until([&] { return own->二技能虚化计时 <= 0; }, 200));
        EXPECT_EQ(own->子技能可用次数, 0);
        EXPECT_FALSE(own->子技能一可接);
        arena.Frames(60);
    }
}

// Only an opposing box inside the 0.25 s window, outside substitution invulnerability, starts
// the counter.
TEST_F(QuelvarTest, TheCounterNeedsAnOpposingBoxInsideItsWindow) {
    NewFoe(3);
    struct Case {
        const char* what;
        int waitFrames;
        bool substitution;
        bool fires;
    };
    for (const Case c : {Case{"in the window", 0, false, true}, Case{"after the window", 20, false, false},
                         Case{"during substitution invulnerability", 0, true, false}}) {
        SCOPED_TRACE(c.what);
        KeepFoe(3);
        own->二技能冷却计时 = 0;
        own->使用二技能();
        if (c.substitution) own->替身无敌计时 = 1;
        arena.Frames(c.waitFrames);
        FoeStrikes();
        arena.Frames(6);
        EXPECT_EQ(own->二技能是否触发完美防反, c.fires);
        own->替身无敌计时 = 0;
        arena.Frames(200);
    }
    // A box of its own side does not.
    own->二技能冷却计时 = 0;
    own->使用二技能();
    攻击框行 r{};
    r.说明 = "普攻";
    r.伤害 = 10;
    r.宽 = 4;
    r.深 = 3;
    r.高度 = {false, 0, 6};
    own->生成攻击框(r);
    arena.Frames(4);
    EXPECT_FALSE(own->二技能是否触发完美防反);
}

// A feint spends no use, grabs nothing and leaves the skill-two cooldown alone; an attacking
// sub-skill adds exactly 2.5 s to it.
TEST_F(QuelvarTest, AFeintSpendsNothingAndAnAttackLengthensTheCooldownBy2Point5) {
    NewFoe(3);
    own->使用二技能();
    own->使用子技能一();
    EXPECT_EQ(own->子技能可用次数, 1);
    ASSERT_TRUE(arena.Until([&] { return own->组合技可接; }, 10));
    own->使用子技能一();
    EXPECT_EQ(own->攻击状态, "子技能一佯攻");
    EXPECT_EQ(own->子技能可用次数, 1);
    const float before = own->二技能冷却计时;
    ASSERT_TRUE(Idle());
    EXPECT_FALSE(own->子技能抓取是否命中);
    EXPECT_LE(own->二技能冷却计时, before);

    arena.Frames(30);
    own->二技能冷却计时 = 0;
    own->使用二技能();
    own->使用子技能二();
    ASSERT_TRUE(UntilClipFrame("子技能二", 9, 30));
    const float t = own->二技能冷却计时;
    ASSERT_TRUE(UntilClipFrame("子技能二", 11, 30));
    EXPECT_NEAR(own->二技能冷却计时, t + 2.5f, 0.15f);
}

// After a counter and a landed sub-skill grab the finishers: the combo from "子技能一" at frame 0,
// the small ultimate (1 point) from "子技能二" at frame 40 in state "小奥义"; a computer-driven
// fighter may not start the enhanced normal attack within 0.3 s of the grab, a human one may.
TEST_F(QuelvarTest, TheFinishersAfterACounterGrab) {
    NewFoe(3);
    ASSERT_TRUE(Counter());
    ASSERT_TRUE(LandedSubSkill(2));
    EXPECT_EQ(own->奥义解锁点数, 1);
    own->当前奥义点数 = 1;
    own->使用奥义();
    EXPECT_EQ(own->攻击状态, "小奥义");
    EXPECT_EQ(own->当前奥义点数, 0);
    EXPECT_GE(ClipFrame(*own), 39.0f);
    ASSERT_TRUE(Idle(900));
    arena.Frames(420);

    for (const bool computer : {true, false}) {
        SCOPED_TRACE(computer ? "computer" : "human");
        NewFoe(3);
        ASSERT_TRUE(Counter());
        ASSERT_TRUE(LandedSubSkill(1));
        人机控制脚本* ai = own->gameObject()->GetComponentInChildren<人机控制脚本>(true);
        ASSERT_NE(ai, nullptr);
        ai->是否启用人机 = computer;
        own->完美虚化普攻防误触计时 = 0.2f;
        own->使用普攻();
        EXPECT_EQ(own->攻击状态, computer ? "子技能一" : "强化普攻");
        ai->是否启用人机 = false;
        ASSERT_TRUE(Idle(900));
        arena.Frames(420);
    }
}

// Normal attack from idle while a target is swallowed releases it 0.1 s later and starts
// "普攻3段"; the release puts the target 2 ahead and launches it.
TEST_F(QuelvarTest, NormalAttackFromIdleReleasesTheSwallowedTarget) {
    NewFoe(2);
    ASSERT_TRUE(Play("强化普攻", "强化普攻", 0));
    ASSERT_EQ(own->界隐抓取目标.size(), 1u);
    EXPECT_EQ(ShadowAlpha(foe), 0);
    own->使用普攻();
    EXPECT_EQ(own->攻击状态, "普攻3段");
    EXPECT_FLOAT_EQ(own->界隐抓取计时, 0.1f);
    ASSERT_TRUE(arena.Until([&] { return own->界隐抓取目标.empty(); }, 12));
    EXPECT_EQ(ShadowAlpha(foe), 1);
}

// The second stage of skill one within its 4 s window restarts the cooldown at 12 s.
TEST_F(QuelvarTest, SkillOneSecondStageRestartsTheCooldownAt12) {
    NewFoe(30);
    own->使用一技能();
    EXPECT_FLOAT_EQ(own->一技能冷却计时, 13);
    EXPECT_FLOAT_EQ(own->一技能2段可接计时, 4);
    arena.Frames(2);
    EXPECT_NEAR(own->一技能黄条值, 4.0f / 3, 0.05f);
    ASSERT_TRUE(Finish());
    own->使用一技能();
    EXPECT_EQ(own->攻击状态, "一技能2段");
    EXPECT_FLOAT_EQ(own->一技能冷却计时, 12);
    EXPECT_FLOAT_EQ(own->一技能2段可接计时, 0);
}

// The counter returns the swirl of its skill two; a swirl object already back in the pool and
// taken again for another effect is left alone.
TEST_F(QuelvarTest, TheCounterLeavesASwirlObjectTakenAgainAlone) {
    NewFoe(3);
    own->使用二技能();
    Quelvar纯特效* swirl = own->当前界隐小();
    ASSERT_NE(swirl, nullptr);
    swirl->对象池销毁();
    engine::GameObject* again = own->生成纯特效({.特效 = own->技能特效(0), .生成位置 = {0, 0}, .水平方向 = 1,
                                                 .动画 = "界隐出现", .绑定角色 = own});
    ASSERT_EQ(again, swirl->gameObject()) << "the pool hands the same object out again";
    own->触发完美防反();
    arena.Frames(1);
    // Still the same use: active and playing its own clip (not sent back and handed out again).
    const engine::Animator* clip = again->GetComponentInChildren<engine::Animator>();
    ASSERT_NE(clip, nullptr);
    EXPECT_TRUE(again->activeInHierarchy());
    EXPECT_EQ(clip->CurrentStateName(), "界隐出现") << clip->CurrentStateName();
    EXPECT_EQ(own->当前界隐小(), nullptr);
}

// A landed sub-skill grab near the bind ends it early; a bind object already back in the pool and
// taken again by the wood wave is left alone.
TEST_F(QuelvarTest, ASubSkillGrabLeavesABindObjectTakenAgainAlone) {
    NewFoe(3);
    engine::GameObject* made = own->特效(2, "一技能命中", own->前方(1, 0));
    own->记住木遁(made);
    Quelvar特效脚本* bind = own->当前木遁();
    ASSERT_NE(bind, nullptr);
    bind->对象池销毁();
    engine::GameObject* wave = own->特效(1, "一技能地面木遁", own->前方(1, 0));
    ASSERT_EQ(wave, made) << "the pool hands the same object out again";
    arena.Frames(1);
    own->子技能抓取是否命中 = false;
    own->抓取回调("子技能抓取命中检测", own, foe);
    EXPECT_EQ(bind->特效动画->CurrentStateName(), "一技能地面木遁");
    EXPECT_EQ(own->当前木遁(), nullptr);

    // A live bind within reach is ended.
    engine::GameObject* live = own->特效(2, "一技能命中", own->前方(1, 0));
    own->记住木遁(live);
    arena.Frames(1);
    own->子技能抓取是否命中 = false;
    own->抓取回调("子技能抓取命中检测", own, foe);
    arena.Frames(1);
    ASSERT_NE(own->当前木遁(), nullptr);
    EXPECT_GE(ClipFrameOf(*own->当前木遁()), 127.0f) << "not yet ignitable: the plain end";
}

// The combo stands at frame 72, vanished, until its fire resumes it; it also resumes when the
// fire is gone, and its vanish ends with the stage.
TEST_F(QuelvarTest, TheComboWaitEndsWhenItsFireIsGone) {
    NewFoe(3);
    own->攻击转阶段("组合技一", "组合技一", 40);
    ASSERT_TRUE(arena.Until([&] { return own->动画等待; }, 120));
    EXPECT_TRUE(own->是否无敌);
    Quelvar特效脚本* fire = own->等待特效.Get();
    ASSERT_NE(fire, nullptr);
    fire->对象池销毁();
    arena.Frames(2);
    EXPECT_FALSE(own->动画等待);
    ASSERT_TRUE(arena.Until([&] { return own->攻击状态 == "无"; }, 120)) << "the clip runs on to its end";
    arena.Frames(2);
    EXPECT_FALSE(own->阶段消失);
}

// The small ultimate's wait and vanish end when the fighter leaves the stage.
TEST_F(QuelvarTest, TheSmallUltimateWaitEndsWhenTheFighterLeaves) {
    NewFoe(3);
    own->攻击转阶段("小奥义", "小奥义", 40);
    ASSERT_TRUE(arena.Until([&] { return own->动画等待; }, 120));
    own->底座对象()->SetActive(false);
    EXPECT_FALSE(own->动画等待);
    EXPECT_FALSE(own->阶段消失);
}

// A holder that dies, or leaves the stage, lets its swallowed target go.
TEST_F(QuelvarTest, AHolderThatDiesOrLeavesReleasesItsTarget) {
    for (const bool dies : {true, false}) {
        SCOPED_TRACE(dies ? "dies" : "leaves");
        NewFoe(2);
        ASSERT_TRUE(Play("强化普攻", "强化普攻", 0));
        ASSERT_EQ(own->界隐抓取目标.size(), 1u);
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
        arena.world.Destroy(own->底座对象());
        own = arena.Spawn<Quelvar>("Quelvar", "己方", 0);
        ASSERT_NE(own, nullptr);
        SkipEntrance();
    }
}

// The wood bind burns only from its own fighter's fire, between its labels 1 and 11, once.
TEST_F(QuelvarTest, TheBindIsIgnitedOnlyByItsOwnFire) {
    NewFoe(3);
    engine::GameObject* made = own->特效(2, "一技能命中", own->前方(3, 0));
    own->记住木遁(made);
    Quelvar特效脚本* bind = own->当前木遁();
    ASSERT_NE(bind, nullptr);
    ASSERT_TRUE(arena.Until([&] { return bind->木遁是否可点燃; }, 30));
    // The foe's box does not ignite it.
    FoeStrikes();
    arena.Frames(3);
    EXPECT_TRUE(bind->木遁是否可点燃);
    own->特效(3, "一技能地面火", own->前方(0, 0));
    ASSERT_TRUE(arena.Until([&] { return !bind->木遁是否可点燃; }, 30));
    EXPECT_GE(ClipFrameOf(*bind), 100.0f);
}

}  // namespace
