#include <string>

#include <gtest/gtest.h>

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/SpriteView.h"
#include "engine/Transform.h"
#include "roster/masked/Ostellan/Ostellan.h"
#include "roster/masked/Ostellan/Ostellan特效脚本.h"
#include "state/全局管理脚本.h"
#include "fighter/墙体框.h"
#include "fighter/攻击框行.h"
#include "tests/roster/RosterTestTools.h"

// Ostellan: the move tour through both frame tables, the swallow and its banish, the skill-two
// charges, the perfect-phase counter and free phase, the space backdrop and the bounce wall.
namespace {

class OstellanTest : public RosterFighterTest<Ostellan> {
protected:
    全局管理脚本* state = nullptr;

    void SetUp() override {
        state = arena.world.CreateObject("全局管理脚本")->AddComponent<全局管理脚本>();
        SpawnFighter("Ostellan");
        SkipEntrance();
    }
    void KeepFoe(float dx) {
        if (!foe) return;
        foe->当前血量 = foe->总血量;
        if (foe->受击状态 == "抓取") return;
        foe->攻击状态 = "无";
        foe->受击状态 = "无";
        const engine::Vec3 p = own->底座位置->position();
        foe->底座位置->SetPosition({p.x + dx * own->攻击方向.x, p.y, 0});
    }
    // Plays `stage` from its first frame, the foe kept `dx` ahead, until the fighter is idle.
    bool Play(const char* stage, float dx = 3, int frames = 400) {
        own->受击状态 = "无";
        own->攻击转阶段(stage, stage, 0);
        return arena.Until([&] {
            KeepFoe(dx);
            return own->攻击状态 == "无";
        }, frames);
    }
    bool Idle(int frames = 400) {
        return arena.Until([&] {
            KeepFoe(3);
            return own->攻击状态 == "无" && own->受击状态 == "无";
        }, frames);
    }
};

TEST_F(OstellanTest, TheMoveTourFiresEveryRowOfBothFrameTables) {
    NewFoe(3);
    ASSERT_TRUE(Play("出场"));
    // The chain of five through the button.
    ASSERT_TRUE(arena.Hold([&] { KeepFoe(3); own->使用普攻(); }, [&] { return own->攻击状态 == "普攻5段"; }, 300));
    ASSERT_TRUE(Idle());
    arena.Frames(40);
    // Skill one, its three stages and a feint into each phase stage.
    Ready();
    own->使用一技能();
    ASSERT_EQ(own->攻击状态, "一技能1段");
    ASSERT_TRUE(arena.Until([&] { KeepFoe(3); return own->二技能可接; }, 30));
    own->使用二技能();
    EXPECT_TRUE(own->是否佯攻);
    ASSERT_TRUE(arena.Until([&] { KeepFoe(3); return own->攻击状态 == "一技能虚化"; }, 60));
    ASSERT_TRUE(arena.Until([&] { KeepFoe(3); return own->二技能可接; }, 30));
    own->使用普攻();
    EXPECT_EQ(own->攻击状态, "一技能虚化a");
    ASSERT_TRUE(Idle());
    ASSERT_TRUE(Play("一技能虚化"));
    ASSERT_TRUE(Play("一技能2段"));
    ASSERT_TRUE(Play("一技能3段"));
    own->是否界隐抓取 = false;
    own->一技能抓取 = true;
    ASSERT_TRUE(Play("一技能虚化2"));
    ASSERT_TRUE(Idle());
    own->界隐抓取计时 = 0;
    arena.Frames(5);
    // The phase grab caught: the follow-up from frame 84, and the space strike from the window.
    own->是否界隐抓取 = false;
    own->攻击转阶段("一技能虚化2", "一技能虚化2", 0);
    ASSERT_TRUE(arena.Until([&] { KeepFoe(3); return own->子技能二可接 && own->一技能抓取; }, 60));
    own->使用子技能一();
    ASSERT_EQ(own->攻击状态, "一技能虚化3");
    ASSERT_TRUE(Idle());
    own->一技能抓取 = true;
    own->攻击转阶段("一技能虚化2", "一技能虚化2", 0);
    ASSERT_TRUE(arena.Until([&] { KeepFoe(3); return own->当前动画名 == "一技能虚化2" && own->二技能可接; }, 30));
    own->使用普攻();
    ASSERT_EQ(own->攻击状态, "一技能虚化2a");
    ASSERT_TRUE(Idle());
    // Skill two's swallow, the fire breath that throws them out, the combo.
    arena.Frames(30);
    Ready();
    ASSERT_TRUE(Play("二技能"));
    ASSERT_GT(own->界隐抓取计时, 0);
    own->使用普攻();
    ASSERT_EQ(own->攻击状态, "二技能吐火");
    ASSERT_TRUE(Idle());
    arena.Frames(30);
    ASSERT_TRUE(Play("二技能"));
    ASSERT_GT(own->界隐抓取计时, 0);
    own->一技能冷却计时 = 0;
    own->使用一技能();
    ASSERT_EQ(own->攻击状态, "组合技");
    ASSERT_TRUE(Idle());
    arena.Frames(30);
    // The reflect stance and its teleport.
    own->绑定秘卷 = "反";
    own->秘卷冷却计时 = 0;
    own->使用秘卷();
    ASSERT_EQ(own->攻击状态, "反弹1");
    ASSERT_TRUE(Idle());
    ASSERT_TRUE(Play("反弹2"));
    ASSERT_TRUE(Idle());
    ASSERT_TRUE(Play("反弹过渡"));
    ASSERT_TRUE(Play("伸懒腰"));
    Play("胜利动作", 3, 80);  // the victory pose holds: it plays its label and is left
    own->攻击状态 = "无";
    arena.Frames(2);
    // The ultimate and the walk.
    own->当前奥义点数 = 4;
    own->使用奥义();
    ASSERT_EQ(own->攻击状态, "奥义");
    ASSERT_TRUE(Idle(600));
    arena.Frames(60);
    // Without the global state the director leaves the move keys to the test.
    arena.world.Destroy(state->gameObject());
    arena.Frames(1);
    own->是否主控 = true;
    arena.director->己方移动按键输入 = {1, 0};
    arena.Frames(40);
    arena.director->己方移动按键输入 = {0, 0};
    arena.Frames(2);
    ExpectEveryRowFired("Ostellan帧表");
    ExpectEveryRowFired("Ostellan特效帧表");
}

// A swallowed lead is banished at or below 14 % of its health; a fighter that is not a side's lead,
// one above the threshold, a second swallow while one is armed and a clone's swallow never are.
TEST_F(OstellanTest, BanishesASwallowedLeadAtOrBelowFourteenPercent) {
    struct Case {
        int health;
        bool lead;
        const char* control;
        bool banished;
    };
    const Case cases[] = {
        {1400, true, "己方", true},  {1300, true, "己方", true},    {1401, true, "己方", false},
        {1000, false, "己方", false}, {1000, true, "幻分身", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.health);
        NewFoe(3);
        foe->总血量 = 10000;
        foe->当前血量 = c.health;
        foe->复活次数 = 2;
        state->敌方角色实例 = c.lead ? foe : nullptr;
        own->角色控制方 = c.control;
        own->是否放逐 = 0;
        own->清空界隐目标();
        own->抓取回调("Ostellan二技能抓取", own, foe);
        ASSERT_EQ(own->界隐抓取目标.size(), 1u);
        EXPECT_EQ(own->是否放逐 == 1, c.banished);
        EXPECT_EQ(foe->复活次数, c.banished ? 0 : 2);
        EXPECT_FLOAT_EQ(own->界隐抓取计时, c.banished ? 8 : 2);
        if (c.banished) {
            EXPECT_EQ(own->放逐目标.Get(), foe);
        }
        own->时停计时 = 0;
        own->角色控制方 = "己方";
    }
}

// In play: skill two swallows the lead at 14 %, the clip's banish event plays "放逐" and the
// overlay kills it; the swallow ends without a throw-out.
TEST_F(OstellanTest, TheBanishOverlayKillsTheSwallowedLead) {
    NewFoe(3);
    foe->总血量 = 10000;
    foe->当前血量 = 1400;
    state->敌方角色实例 = foe;
    Ready();
    own->攻击转阶段("二技能", "二技能", 0);
    ASSERT_TRUE(arena.Until([&] { return own->是否放逐 == 1; }, 30));
    ASSERT_TRUE(arena.Until([&] { return own->攻击状态 == "放逐"; }, 30));
    EXPECT_EQ(own->是否放逐, 0);
    ASSERT_TRUE(arena.Until([&] { return foe->当前血量 == 0; }, 60 * 8));
    EXPECT_FLOAT_EQ(own->界隐抓取计时, 0);
    arena.Frames(5);
    EXPECT_EQ(foe->受击状态, 受击态::死亡);
}

// The swallow lifts the target out of view and throws it out after 2 s, in front of the fighter;
// a holder that dies first lets it go at once.
TEST_F(OstellanTest, SwallowedTargetsAreThrownOutByTimeOrWhenTheHolderDies) {
    for (const bool dies : {false, true}) {
        SCOPED_TRACE(dies);
        NewFoe(3);
        Ready();
        own->当前血量 = own->总血量;
        own->攻击转阶段("二技能", "二技能", 0);
        ASSERT_TRUE(arena.Until([&] { return !own->界隐抓取目标.empty(); }, 30));
        EXPECT_EQ(foe->受击状态, 受击态::抓取);
        EXPECT_FLOAT_EQ(foe->底座贴图->color.a, 0);
        if (dies) {
            own->当前血量 = 0;
            ASSERT_TRUE(arena.Until([&] { return own->界隐抓取目标.empty(); }, 10));
        } else {
            ASSERT_FALSE(arena.Until([&] { return own->界隐抓取目标.empty(); }, 100));
            ASSERT_TRUE(arena.Until([&] { return own->界隐抓取目标.empty(); }, 40));
        }
        EXPECT_FLOAT_EQ(foe->底座贴图->color.a, 1);
        EXPECT_NE(foe->受击状态, 受击态::抓取);
        if (dies) break;
        Idle();
    }
}

// Skill two needs its cooldown and a charge; a fresh fighter holds two; the meter refills at 1/s
// and 二技能禁用 shows the meter before the frame's refill.
TEST_F(OstellanTest, SkillTwoIsPaidFromTwoCharges) {
    EXPECT_FLOAT_EQ(own->二技能能量, 2 * own->cd2mini);
    own->使用二技能();
    EXPECT_FLOAT_EQ(own->虚化时间, 0.6f);
    EXPECT_FLOAT_EQ(own->二技能冷却计时, own->cd2);
    EXPECT_FLOAT_EQ(own->二技能能量, own->cd2mini);
    arena.Frames(40);
    own->二技能冷却计时 = 0;
    own->虚化时间 = 0;
    own->使用二技能();
    EXPECT_LT(own->二技能能量, own->cd2mini);
    arena.Frames(1);
    EXPECT_TRUE(own->二技能禁用);
    own->二技能冷却计时 = 0;
    own->虚化时间 = 0;
    const float before = own->二技能能量;
    own->使用二技能();
    EXPECT_FLOAT_EQ(own->二技能能量, before) << "no charge: nothing";
    own->冷却重置();
    EXPECT_FLOAT_EQ(own->二技能能量, 2 * own->cd2mini);
}

// Two counters from 0 unlock free phase; from 8 one does (capped at 12); free phase drains 2/s
// while on, 1/s while merely unlocked, and the toggle waits 0.35 s.
TEST_F(OstellanTest, PerfectCountersUnlockFreePhaseWhichDrains) {
    struct Case {
        float start;
        int counters;
        bool unlocked;
    };
    for (const Case c : {Case{0, 1, false}, Case{0, 2, true}, Case{8, 1, true}}) {
        SCOPED_TRACE(c.start);
        own->当前能量 = c.start;
        own->是否开启自由虚化 = false;
        for (int i = 0; i < c.counters; ++i) own->触发完美防反();
        EXPECT_EQ(own->是否开启自由虚化, c.unlocked);
        EXPECT_LE(own->当前能量, 12);
        own->时停计时 = 0;
    }
    own->当前能量 = 12;
    own->是否开启自由虚化 = true;
    own->自由虚化cd = 0;
    own->攻击状态 = "无";
    own->使用子技能一();
    EXPECT_TRUE(own->是否自由虚化);
    own->使用子技能一();
    EXPECT_TRUE(own->是否自由虚化) << "the toggle waits 0.35 s";
    arena.Frames(60);
    EXPECT_NEAR(own->当前能量, 12 - 2, 0.1f);
    EXPECT_TRUE(own->是否无敌);
    arena.Frames(300);
    EXPECT_FALSE(own->是否开启自由虚化);
    EXPECT_FLOAT_EQ(own->当前能量, 0);
}

// The perfect window is opened by the phase dash; an opposing box entering the detector in it
// is the counter (energy +6, the other side frozen), the detector hidden again.
TEST_F(OstellanTest, AnOpposingBoxInThePerfectWindowTriggersTheCounter) {
    Character* enemy = NewFoe(2);
    Ready();
    own->使用二技能();
    ASSERT_TRUE(own->完美防反检测 && own->完美防反检测->activeSelf());
    enemy->攻击方向.x = -1;
    enemy->设置朝向(-1);
    const 攻击框行 box{.说明 = "普攻", .伤害 = 10, .强度 = 0, .dx = 2, .宽 = 3, .深 = 3, .高度 = {false, 0, 5}};
    enemy->生成攻击框(box);
    arena.Frames(3);
    EXPECT_FLOAT_EQ(own->当前能量, 6);
    EXPECT_TRUE(enemy->是否时停);
    EXPECT_FLOAT_EQ(own->完美虚化计时, 0);
    EXPECT_FALSE(own->完美防反检测->activeSelf());
}

// The bounce wall's knock-back speed grows with the distance to the edge ahead.
TEST_F(OstellanTest, TheBounceWallSpeedFollowsTheDistanceToTheEdge) {
    EXPECT_EQ(own->攻击方向.x, 1);
    struct Case {
        float gap;
        float speed;
    };
    for (const Case c : {Case{8.9f, 7.5f}, Case{9, 15}, Case{17.9f, 15}, Case{18, 18.75f}, Case{27, 22.5f}}) {
        SCOPED_TRACE(c.gap);
        own->底座位置->SetPosition({40 - c.gap, -2, 0});
        const auto before = arena.world.FindObjectsOfType<墙体框>().size();
        own->Ostellan生成弹墙();
        const auto walls = arena.world.FindObjectsOfType<墙体框>();
        ASSERT_EQ(walls.size(), before + 1);
        bool found = false;
        for (墙体框* w : walls)
            if (std::abs(w->击退速度 - c.speed) < 1e-4f && std::abs(w->transform()->position().x - 40.7f) < 1e-3f) found = true;
        EXPECT_TRUE(found);
        for (墙体框* w : walls) arena.world.Destroy(w->gameObject());
        arena.Frames(1);
    }
}

// The space backdrop swaps between its second and third clip; a clone has none and skips it.
TEST_F(OstellanTest, TheSpaceBackdropSwapsAndACloneHasNone) {
    Ostellan攻击特效* space = own->空间();
    ASSERT_NE(space, nullptr);
    own->空间切换(true);
    arena.Frames(1);
    EXPECT_EQ(space->特效动画->CurrentStateName(), "Ostellan界隐空间2");
    own->空间切换(true);
    arena.Frames(1);
    EXPECT_EQ(space->特效动画->CurrentStateName(), "Ostellan界隐空间3");
    Ostellan* clone = arena.Spawn<Ostellan>("Ostellan", "己方", 5);
    clone->角色控制方 = "幻分身";
    arena.Frames(2);
    EXPECT_EQ(clone->空间(), nullptr);
    clone->空间切换(true);
    clone->当前能量 = 12;
    clone->是否开启自由虚化 = true;
    clone->攻击状态 = "无";
    clone->使用子技能一();
    EXPECT_TRUE(clone->是否自由虚化);
    EXPECT_EQ(space->特效动画->CurrentStateName(), "Ostellan界隐空间3") << "the clone left the lead's space alone";
}

TEST_F(OstellanTest, ArmourFollowsTheClipAndTheStage) {
    ExpectArmourByClip(*own, "反弹1",
                       {{"待机", 0, false, 3}, {"普攻1段", 0, true, 3}});
    ExpectArmourByClip(*own, "普攻1段",
                       {{"一技能1段", 0, false, 1}, {"二技能吐火", 0, false, 1}, {"普攻3段", 1, false, 0},
                        {"伸懒腰", 1, false, 0}, {"普攻3段", 1, true, 1}});
}

// The ultimate's vanish, started for longer than its clip, ends with its stage.
TEST_F(OstellanTest, TheUltimatesVanishEndsWithItsStage) {
    own->当前奥义点数 = 4;
    own->使用奥义();
    ExpectTheVanishEndsWithItsStage(arena, *own, "奥义");
}

}  // namespace
