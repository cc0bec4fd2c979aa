#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "fighter/墙体框.h"
#include "fighter/纯特效脚本.h"
#include "roster/celestial/Nerrath/Nerrath.h"
#include "roster/celestial/Nerrath/Nerrath技能特效脚本.h"
#include "roster/placeholder/占位角色.h"
#include "tests/roster/RosterTestTools.h"

// Nerrath: the move tour through every row of both frame tables, the bounce wall, the slide's
// arming, the hold and tap variants of skill one, the strong and war-mode variants, the
// ultimate's second press, the effects' reset on spawn and their handles, the camera shake, the
// armour by stage and computer fights.
namespace {

class NerrathTest : public RosterFoeTest<Nerrath> {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(SpawnWithFoe("Nerrath", false)); }

    void Cool() {
        own->一技能冷却计时 = own->二技能冷却计时 = 0;
        own->受击状态 = "无";
    }
    bool ChainTo(const char* stage, float dx = 2) {
        return arena.Hold([&] { KeepFoe(dx); own->使用普攻(); }, [&] { return In(stage); }, 400);
    }
    template <class Flag>
    bool Await(Flag flag, float dx = 3, int frames = 120) {
        return arena.Until([&] { KeepFoe(dx); return flag(); }, frames);
    }
    // Skill one held down (pressed every frame) for `frames` frames, the foe kept `dx` ahead.
    void HoldSkillOne(int frames, float dx) {
        for (int i = 0; i < frames; ++i) {
            KeepFoe(dx);
            own->使用一技能();
            arena.Frames(1);
        }
    }
    std::vector<墙体框*> Walls() { return arena.world.FindObjectsOfType<墙体框>(); }
    Nerrath技能特效脚本* Effect(Character* owner, int entry, const char* clip, float x = 0) {
        engine::GameObject* o =
            owner->生成攻击特效(own->技能特效(entry), {x, -2}, {1, 1}, 1, clip, owner, owner->角色归属, "暂无", 0);
        return o ? o->GetComponentInChildren<Nerrath技能特效脚本>(true) : nullptr;
    }
};

TEST_F(NerrathTest, TheMoveTourFiresEveryRowOfBothFrameTables) {
    own->攻击转阶段("出场", "出场", 0);
    ASSERT_TRUE(Finish());
    // The chain through the fourth normal's grab to the fifth.
    ASSERT_TRUE(ChainTo("普攻4段"));
    ASSERT_TRUE(Await([&] { return own->普攻抓取 && own->普攻可接; }, 1.5f));
    own->使用普攻();
    ASSERT_TRUE(In("普攻5段"));
    ASSERT_TRUE(Finish(600, 2));
    // Again, into the grab follow-up.
    Cool();
    ASSERT_TRUE(ChainTo("普攻4段"));
    ASSERT_TRUE(Await([&] { return own->普攻抓取 && own->二技能可接; }, 1.5f));
    own->使用二技能();
    ASSERT_TRUE(In("二技能3段"));
    ASSERT_TRUE(Finish(600, 2));
    // The repel wave, then the slide, plain and strong.
    Cool();
    own->使用二技能();
    ASSERT_TRUE(In("二技能1段"));
    ASSERT_TRUE(Finish(600, 2));
    for (const char* form : {"暂无", "强者"}) {
        own->强化形态 = form;
        Cool();
        own->使用二技能();
        own->使用普攻();
        ASSERT_TRUE(arena.Until([&] { return In("二技能2段"); }, 30)) << form;
        ASSERT_TRUE(Finish(600, 2));
        arena.Frames(40);
    }
    own->强化形态 = "暂无";
    // Skill one tapped: the three stages, the second with a catch and without one.
    for (float dx : {4.0f, 30.0f}) {
        Cool();
        own->使用一技能();
        ASSERT_TRUE(In("一技能1段"));
        ASSERT_TRUE(Await([&] { return own->一技能可接; }, dx, 200));
        own->使用一技能();
        ASSERT_TRUE(In("一技能2段"));
        ASSERT_TRUE(Await([&] { return own->一技能可接 || own->攻击状态 != "一技能2段"; }, dx, 200));
        if (own->攻击状态 != "一技能2段") { ASSERT_TRUE(Finish(600)); }
        own->使用一技能();
        ASSERT_TRUE(In("一技能3段"));
        ASSERT_TRUE(Finish(600, dx));
        arena.Frames(30);
    }
    // Skill one held: the slam on the caught foe.
    Cool();
    own->一技能2段可接计时 = own->一技能3段可接计时 = 0;
    HoldSkillOne(30, 3);
    ASSERT_TRUE(In("一技能4段")) << own->攻击状态;
    ASSERT_TRUE(Finish(600, 3));
    arena.Frames(400);  // the rain filter's time
    // The ultimate, with and without the second press.
    for (bool second : {false, true}) {
        own->当前奥义点数 = 4;
        KeepFoe(3);
        own->使用奥义();
        ASSERT_TRUE(In("奥义"));
        if (second) {
            ASSERT_TRUE(arena.Until([&] { return own->奥义二段 > 0; }, 10));
            own->使用奥义();
        }
        ASSERT_TRUE(Finish(900));
        arena.Frames(120);
    }
    ExpectEveryRowFired("Nerrath帧表");
    ExpectEveryRowFired("Nerrath特效帧表");
}

// The wall stands 0.7 outside the edge the fighter faces, and bounces back toward the fighter
// faster the farther that edge is.
TEST_F(NerrathTest, TheBounceWallStandsOutsideTheFacedEdgeWithItsSpeedByDistance) {
    arena.director->地图x轴边缘 = {-30, 30};
    struct Case {
        float x;
        int facing;
        float wallX;
        float speed;
    };
    for (const Case c : {Case{25, 1, 30.7f, 10}, {21, 1, 30.7f, 20}, {12.1f, 1, 30.7f, 20}, {12, 1, 30.7f, 25},
                         {3.5f, 1, 30.7f, 25}, {0, 1, 30.7f, 30}, {-25, -1, -30.7f, 10}, {0, -1, -30.7f, 30},
                         {-3.1f, -1, -30.7f, 25}, {-20, -1, -30.7f, 20}}) {
        for (墙体框* w : Walls()) arena.world.Destroy(w->gameObject());
        arena.Frames(1);
        own->底座位置->SetPosition({c.x, -2, 0});
        own->设置朝向(c.facing);
        own->命中回调("Varreth弹墙", own, foe);
        const std::vector<墙体框*> walls = Walls();
        ASSERT_EQ(walls.size(), 1u) << c.x;
        墙体框* w = walls[0];
        EXPECT_NEAR(w->transform()->position().x, c.wallX, 1e-3f) << c.x;
        EXPECT_NEAR(w->transform()->position().y, -2, 1e-3f);
        EXPECT_FLOAT_EQ(w->击退速度, c.speed) << c.x;
        EXPECT_EQ(w->击退方向, -c.facing) << "back toward the fighter";
        EXPECT_EQ(w->墙体类型, "反弹");
        EXPECT_EQ(w->攻击伤害, 200);
        EXPECT_FLOAT_EQ(w->击退阻力, 3);
    }
    EXPECT_FLOAT_EQ(Nerrath::弹墙速度(8.99f), 10);
    EXPECT_FLOAT_EQ(Nerrath::弹墙速度(9), 20);
    EXPECT_FLOAT_EQ(Nerrath::弹墙速度(18), 25);
    EXPECT_FLOAT_EQ(Nerrath::弹墙速度(27), 30);
}

// The first normal press after the repel wave starts arms the slide and starts nothing; once the
// wave has passed its turning frame, or ended, a press is a normal press again.
TEST_F(NerrathTest, TheSlideArmsOnlyWhileTheRepelWaveCanStillTurn) {
    FoeAway();
    own->使用二技能();
    ASSERT_TRUE(In("二技能1段"));
    own->使用普攻();
    EXPECT_TRUE(own->二技能滑普攻1);
    EXPECT_TRUE(In("二技能1段")) << "the arming press starts no attack";
    ASSERT_TRUE(arena.Until([&] { return In("二技能2段"); }, 20));
    EXPECT_NEAR(own->二技能冷却计时, 10, 0.2f);
    ASSERT_TRUE(Finish());
    // Unarmed: the wave runs out; a normal press afterwards is not swallowed.
    Cool();
    own->使用二技能();
    ASSERT_TRUE(Finish());
    EXPECT_FLOAT_EQ(own->二技能滑普攻, 0);
    own->使用普攻();
    EXPECT_TRUE(In("普攻1段")) << "a press after the wave starts the chain";
    ASSERT_TRUE(Finish());
    // A press after the turning frame arms nothing either.
    Cool();
    own->使用二技能();
    ASSERT_TRUE(arena.Until(
        [&] { return !own->角色动画->HasPendingPlay() && own->当前片段名() == "二技能1段" && ClipFrame(*own) > 4; }, 30));
    own->使用普攻();
    EXPECT_FALSE(own->二技能滑普攻1);
    arena.Frames(10);
    EXPECT_TRUE(In("二技能1段"));
}

// Holding skill one past its first frame gives the hold variant (12 s, no stage-two window);
// letting go at once gives the tap chain (15 s, a 3 s window).
TEST_F(NerrathTest, SkillOneHeldAgainstTapped) {
    FoeAway();
    own->使用一技能();
    ASSERT_TRUE(In("一技能1段"));
    EXPECT_NEAR(own->一技能冷却计时, 15, 1e-3f);
    ASSERT_TRUE(arena.Until([&] { return own->一技能 && ClipFrame(*own) > 3; }, 20));
    Nerrath技能特效脚本* field = own->在场(own->一技能);
    ASSERT_NE(field, nullptr);
    EXPECT_FALSE(field->是否长按);
    EXPECT_GT(own->一技能2段可接计时, 2.5f);
    EXPECT_GT(own->一技能冷却计时, 14);
    ASSERT_TRUE(Finish());
    arena.Frames(30);
    Cool();
    own->一技能2段可接计时 = 0;
    HoldSkillOne(8, 30);
    ASSERT_TRUE(In("一技能1段"));
    field = own->在场(own->一技能);
    ASSERT_NE(field, nullptr);
    EXPECT_TRUE(field->是否长按);
    EXPECT_NEAR(own->一技能冷却计时, 12, 0.3f);
    EXPECT_FLOAT_EQ(own->一技能2段可接计时, 0);
}

// A hit in the first or third stage takes the field away at once; in the second it runs on.
TEST_F(NerrathTest, AHitRemovesTheFieldOfTheFirstAndThirdStageOnly) {
    FoeAway();
    for (int stage : {0, 1, 2}) {
        Cool();
        own->攻击状态 = "无";
        const char* clips[] = {"引力天牵1", "引力天牵2", "引力天牵3"};
        Nerrath技能特效脚本* field = Effect(own, 0, clips[stage]);
        ASSERT_NE(field, nullptr);
        own->一技能 = field;
        own->一技能段数 = stage;
        own->受击状态 = "僵直";
        own->僵直计时 = 1;
        arena.Frames(1);
        EXPECT_EQ(field->gameObject()->activeInHierarchy(), stage == 1) << stage;
        own->受击状态 = "无";
        field->对象池销毁();
        arena.Frames(1);
    }
}

// The fighter's handles act only on objects still out for it: a field back in the pool and taken
// by another owner is not removed by the fighter's hit.
TEST_F(NerrathTest, HandlesActOnlyOnLiveObjectsOfThisOwner) {
    Nerrath技能特效脚本* field = Effect(own, 0, "引力天牵1");
    ASSERT_NE(field, nullptr);
    own->一技能 = field;
    own->一技能段数 = 0;
    field->对象池销毁();
    Nerrath技能特效脚本* again = Effect(foe, 0, "引力天牵3", 20);
    ASSERT_EQ(again, field) << "the pool hands the same object out";
    own->受击状态 = "僵直";
    own->僵直计时 = 1;
    arena.Frames(1);
    ASSERT_EQ(own->受击状态, 受击态::僵直);
    EXPECT_TRUE(again->gameObject()->activeInHierarchy()) << "another owner's field stays";
    EXPECT_EQ(own->在场(own->一技能), nullptr);
    own->受击状态 = "无";
    EXPECT_FALSE(own->一技能) << "the stale handle is dropped";
}

// A reused object starts clean: no catch, no variant, no second stage and empty lists.
TEST_F(NerrathTest, EffectFieldsAndListsAreClearedOnSpawn) {
    Nerrath技能特效脚本* fx = Effect(own, 2, "Varreth奥义1");
    ASSERT_NE(fx, nullptr);
    fx->是否二段 = fx->是否长按 = fx->抓取命中 = true;
    fx->二段抓取.emplace_back(foe);
    fx->普攻抓取.emplace_back(foe);
    fx->对象池销毁();
    Nerrath技能特效脚本* again = Effect(own, 2, "Varreth奥义1");
    ASSERT_EQ(again, fx);
    EXPECT_FALSE(again->是否二段);
    EXPECT_FALSE(again->是否长按);
    EXPECT_FALSE(again->抓取命中);
    EXPECT_TRUE(again->二段抓取.empty());
    EXPECT_TRUE(again->普攻抓取.empty());
    // Without the reset the old second press would turn the new ultimate into its second stage.
    arena.Frames(40);
    EXPECT_EQ(again->特效动画->CurrentStateName(), "Varreth奥义1");
}

// The fourth normal's grab object launches its catch only while the owner's catch flag stands:
// with the fifth normal already started nobody is launched, and the list is emptied either way.
TEST_F(NerrathTest, TheFourthNormalsGrabLaunchesOnlyWhileTheCatchStands) {
    for (bool stands : {true, false}) {
        Nerrath技能特效脚本* grab = Effect(own, 1, "4a抓取", 30);
        ASSERT_NE(grab, nullptr);
        arena.Frames(3);
        KeepFoe(2);
        grab->普攻抓取.emplace_back(foe);
        own->普攻抓取 = stands;
        ASSERT_TRUE(arena.Until([&] { return grab->普攻抓取.empty(); }, 30));
        arena.Frames(1);
        EXPECT_EQ(foe->受击状态 == "浮空", stands) << stands;
        grab->对象池销毁();
        KeepFoe(2);
        arena.Frames(30);
    }
}

// The camera shake's offsets sum to nothing, also when its object leaves the stage mid-shake.
TEST_F(NerrathTest, TheCameraShakeLeavesNoOffset) {
    engine::GameObject* cam = arena.world.CreateObject("Main Camera");
    cam->AddComponent<engine::Camera>();
    cam->tag = "MainCamera";
    ASSERT_EQ(engine::Camera::main(), cam->GetComponent<engine::Camera>());
    cam->transform()->SetPosition({1, 2, -10});
    for (int cut : {-1, 3}) {
        Nerrath技能特效脚本* fx = Effect(own, 2, "Varreth奥义2");
        ASSERT_NE(fx, nullptr);
        fx->StartRoutine(fx->抖动协程());
        bool moved = false;
        for (int i = 0; i < 30; ++i) {
            arena.Frames(1);
            moved = moved || std::fabs(cam->transform()->position().y - 2) > 0.5f;
            if (i == cut) fx->对象池销毁();
        }
        EXPECT_TRUE(moved) << cut;
        EXPECT_NEAR(cam->transform()->position().y, 2, 1e-4f) << (cut < 0 ? "whole shake" : "cut short");
        if (fx->gameObject()->activeInHierarchy()) fx->对象池销毁();
    }
}

// The strong variant: at exactly half health nothing; below half +0.3 once (kept when healed) and
// armour every 15 s instead of 20.
TEST_F(NerrathTest, TheStrongVariantsHalfHealthBonusAndPeriodicArmour) {
    own->强化形态 = "强者";
    FoeAway();
    const float bonus = own->伤害加成;
    own->当前血量 = own->总血量 / 2;
    own->强者霸体计时 = 19.9f;
    arena.Frames(1);
    EXPECT_FALSE(own->强者半血);
    EXPECT_FLOAT_EQ(own->伤害加成, bonus);
    arena.Frames(8);
    EXPECT_TRUE(own->是否霸体) << "20 s period";
    own->霸体解除();
    own->当前血量 = own->总血量 / 2 - 1;
    own->强者霸体计时 = 14.9f;
    arena.Frames(1);
    EXPECT_TRUE(own->强者半血);
    EXPECT_FLOAT_EQ(own->伤害加成, bonus + 0.3f);
    arena.Frames(8);
    EXPECT_TRUE(own->是否霸体) << "15 s period below half";
    own->当前血量 = own->总血量;
    arena.Frames(2);
    own->当前血量 = 100;
    arena.Frames(2);
    EXPECT_FLOAT_EQ(own->伤害加成, bonus + 0.3f) << "given once";
}

// The war-mode boss keeps its armour and its chain stops at the third normal.
TEST_F(NerrathTest, TheWarBossKeepsItsArmourAndHasNoFourthNormal) {
    own->强化形态 = "群战";
    arena.Frames(1);
    EXPECT_TRUE(own->是否霸体);
    own->霸体解除();
    arena.Frames(1);
    EXPECT_TRUE(own->是否霸体) << "renewed";
    ASSERT_TRUE(ChainTo("普攻3段"));
    ASSERT_TRUE(Await([&] { return own->普攻可接; }, 2));
    for (int i = 0; i < 30; ++i) {
        own->使用普攻();
        arena.Frames(1);
        EXPECT_NE(own->攻击状态, "普攻4段");
    }
}

// The second press counts within a second of the ultimate's first frame, not later.
TEST_F(NerrathTest, TheUltimatesSecondPressCountsWithinOneSecond) {
    for (auto [wait, second] : {std::tuple{10, true}, {70, false}}) {
        Cool();
        own->攻击状态 = "无";
        own->当前奥义点数 = 4;
        FoeAway();
        own->使用奥义();
        ASSERT_TRUE(In("奥义"));
        EXPECT_EQ(own->当前奥义点数, 0);
        ASSERT_TRUE(arena.Until([&] { return own->在场(own->奥义) != nullptr; }, 5));
        Nerrath技能特效脚本* u = own->在场(own->奥义);
        arena.Frames(wait);
        own->使用奥义();
        EXPECT_EQ(u->是否二段, second) << wait;
        ASSERT_TRUE(Finish(900));
        arena.Frames(120);
    }
}

TEST_F(NerrathTest, ArmourFollowsTheStage) {
    for (auto [stage, before, timed, after] :
         {std::tuple{"奥义", 2, false, 3}, {"奥义3", 1, true, 3}, {"一技能4段", 0, false, 1}, {"二技能3段", 3, false, 1},
          {"二技能1段", 2, true, 2}, {"普攻2段", 2, false, 0}, {"普攻5段", 2, true, 2}}) {
        own->攻击状态 = stage;
        own->当前动画名 = stage;
        own->霸体等级 = before;
        own->是否霸体 = timed;
        own->霸体更新();
        EXPECT_EQ(own->霸体等级, after) << stage;
    }
}

TEST(NerrathComputerTest, FightsAMinuteUnderTheComputerOpponent) {
    EXPECT_GT(MovesInAComputerFight<Nerrath>("Nerrath", 127, false), 5);
    EXPECT_GT(MovesInAComputerFight<Nerrath>("Nerrath", 128, true), 5);
}

}  // namespace
