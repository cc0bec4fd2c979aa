#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "control/人机控制脚本.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "fighter/残影.h"
#include "roster/celestial/Lessrin/Lessrin.h"
#include "roster/celestial/Lessrin/Lessrin特效脚本.h"
#include "roster/placeholder/占位角色.h"
#include "state/E_人机难度.h"
#include "tests/roster/RosterTestTools.h"

// Lessrin: the move tour through every row of both frame tables, the sub-skill's short press
// against its hold, the energy and its button, the strong variant, skill two's forms and early
// exit, the heights of the air follow-ups, the statue, the moon stage, the armour by clip and the
// computer hook.
namespace {

using E = Lessrin特效脚本;

class LessrinTest : public RosterFoeTest<Lessrin> {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(SpawnWithFoe("Lessrin", true)); }

    bool Idle(int frames = 900) {
        return arena.Until([&] { return own->攻击状态 == "无" && own->受击状态 == "无"; }, frames);
    }
    // Idle and landed at x 0 facing right, cooldowns over, full energy, the foe up `dx` ahead (0:
    // away).
    void Reset(float dx = 3) {
        ASSERT_TRUE(Idle());
        arena.Until([&] { return foe->受击状态 == "无" && !foe->是否无敌; }, 300);
        while (foe->是否无敌) foe->无敌解除();  // the placeholder's getting-up invincibility
        own->落地();
        own->一技能冷却计时 = own->二技能冷却计时 = own->秘卷冷却计时 = 0;
        own->当前能量 = own->总能量;
        own->底座位置->SetPosition({0, -2, 0});
        own->设置朝向(1);
        if (dx > 0) KeepFoe(dx);
        else FoeAway();
    }
    // Holds the fighter `h` above its base, as its upkeep then reads it.
    void At(float h) {
        own->滞空(h);
        own->浮空高度 = h;
    }
    bool Reached(const char* clip, float frame, int frames = 200) {
        return arena.Until([&] { return own->当前片段名() == clip && ClipFrame(*own) >= frame; }, frames);
    }
    E* Effect(const char* clip, float x, int entry) {
        engine::GameObject* o = own->生成攻击特效(own->通用特效(entry), {x, -2}, {1, 1}, 1, clip, own, own->角色归属, "暂无", 0);
        return o ? o->GetComponentInChildren<E>(true) : nullptr;
    }
};

TEST_F(LessrinTest, TheMoveTourFiresEveryRowOfBothFrameTables) {
    auto none = [] {};
    own->攻击转阶段("出场", "出场", 0);
    // The chain to its fifth stage and the giant fist.
    ASSERT_NO_FATAL_FAILURE(Reset(4));
    ASSERT_TRUE(Hold([&] { own->使用普攻(); }, [&] { return In("普攻5段"); }, 400));
    ASSERT_TRUE(Idle());
    // Skill one on the ground, and in its window above 3.5 the air wheel; in the air wheel's window
    // the air sub-skill.
    ASSERT_NO_FATAL_FAILURE(Reset(4));
    own->使用一技能();
    ASSERT_TRUE(In("一技能1段"));
    ASSERT_TRUE(Hold(none, [&] { return own->一技能可接; }, 60));
    At(4);
    own->一技能冷却计时 = 0;
    own->使用一技能();
    ASSERT_TRUE(In("一技能空中"));
    ASSERT_TRUE(Hold([&] { At(4); }, [&] { return own->二技能可接; }, 30));
    own->使用子技能一();
    ASSERT_TRUE(In("子技能空中"));
    ASSERT_TRUE(Idle());
    arena.Frames(30);
    ASSERT_NO_FATAL_FAILURE(Reset(4));
    own->使用一技能();
    ASSERT_TRUE(Hold(none, [&] { return own->一技能可接; }, 60));
    At(4);
    own->一技能冷却计时 = 0;
    own->使用一技能();
    ASSERT_TRUE(In("一技能空中"));
    ASSERT_TRUE(Idle());
    // The shield: played out; its early exit; into the dashing grab, caught and missed.
    ASSERT_NO_FATAL_FAILURE(Reset(3));
    own->使用二技能();
    ASSERT_TRUE(In("二技能1段"));
    ASSERT_TRUE(Idle());
    ASSERT_NO_FATAL_FAILURE(Reset(3));
    own->使用二技能();
    ASSERT_TRUE(In("二技能1段"));
    ASSERT_TRUE(Hold(none, [&] { return own->二技能1段可取消; }, 30));
    own->使用二技能();
    EXPECT_TRUE(Reached("二技能1段", 124, 3));
    ASSERT_TRUE(Idle());
    for (float dx : {3.f, 0.f}) {
        ASSERT_NO_FATAL_FAILURE(Reset(dx));
        own->使用二技能();
        ASSERT_TRUE(Hold(none, [&] { return own->普攻可接; }, 30));
        own->使用普攻();
        ASSERT_TRUE(In("二技能2段"));
        ASSERT_TRUE(Idle());
        arena.Frames(30);
    }
    // The sub-skill: a short press with its shield press; a hold through the long barrage.
    ASSERT_NO_FATAL_FAILURE(Reset(4));
    own->使用子技能一();
    ASSERT_TRUE(In("子技能短按"));
    ASSERT_TRUE(Hold(none, [&] { return own->二技能可接; }, 30));
    own->使用普攻();
    ASSERT_TRUE(In("子技能开盾"));
    ASSERT_TRUE(Idle());
    ASSERT_NO_FATAL_FAILURE(Reset(4));
    ASSERT_TRUE(Hold([&] { own->使用子技能一(); }, [&] { return own->子技能长按段数 >= 2; }, 300));
    ASSERT_TRUE(Idle());
    ASSERT_NO_FATAL_FAILURE(Reset(4));
    own->使用子技能一();
    ASSERT_TRUE(Idle());
    // The statue: one that strikes at a fighter it sees, one that sees nobody.
    own->绑定秘卷 = "傀儡术";
    for (float dx : {8.f, 0.f}) {
        ASSERT_NO_FATAL_FAILURE(Reset(dx));
        own->使用秘卷();
        ASSERT_TRUE(In("秘卷"));
        ASSERT_TRUE(Idle());
        arena.Frames(160);
    }
    // The ultimate.
    ASSERT_NO_FATAL_FAILURE(Reset(4));
    own->当前奥义点数 = 4;
    own->使用奥义();
    ASSERT_TRUE(In("奥义"));
    ASSERT_TRUE(Idle());
    ExpectEveryRowFired("Lessrin帧表");

    // The air smash of the dashing grab's catch above 3.5 (the catch needs a foe that high).
    ASSERT_NE(Effect("Lessrin球空中砸开", 3, 1), nullptr);
    arena.Frames(40);
    ExpectEveryRowFired("Lessrin特效帧表");
}

// A press plays the short barrage; a button held past its window turns it into the long one,
// which a held button restarts at most 11 times; the energy is paid once.
TEST_F(LessrinTest, TheSubSkillsShortPressAgainstItsHold) {
    ASSERT_NO_FATAL_FAILURE(Reset(0));
    own->当前能量 = 50;
    own->使用子技能一();
    ASSERT_TRUE(In("子技能短按"));
    EXPECT_NEAR(own->当前能量, 0, 0.01f);
    StageTrail press = FightFor(arena, *own, 120, [] {});
    EXPECT_FALSE(press.Has("子技能长按"));

    ASSERT_NO_FATAL_FAILURE(Reset(0));
    own->当前能量 = 60;
    int restarts = 0, lastCount = 0, frames = 0;
    StageTrail held;
    for (; frames < 900 && (frames == 0 || own->攻击状态 != "无"); ++frames) {
        own->使用子技能一();
        arena.Frames(1);
        held.Note(own->攻击状态);
        if (own->子技能长按段数 != lastCount && own->子技能长按段数 <= 11) ++restarts;
        lastCount = own->子技能长按段数;
    }
    EXPECT_TRUE(held.Has("子技能长按"));
    EXPECT_EQ(restarts, 11);
    EXPECT_EQ(own->子技能长按段数, 20);  // the closing barrage ran
    EXPECT_NEAR(own->当前能量, 10 + 2.5f * frames / 60, 0.5f);  // paid once, then regenerating
}

// Exactly 50 energy allows a use and leaves 0; the button stays lit through the ground barrage
// and goes out on the first frame after it.
TEST_F(LessrinTest, TheButtonFollowsTheEnergyAndStaysLitThroughTheBarrage) {
    EXPECT_NEAR(own->当前能量, 50, 0.2f);
    EXPECT_TRUE(own->子技能一可接);
    own->当前能量 = 50;
    own->使用子技能一();
    ASSERT_TRUE(In("子技能短按"));
    arena.Frames(5);
    EXPECT_TRUE(own->子技能一可接);
    ASSERT_TRUE(arena.Until([&] { return own->攻击状态 != "子技能短按"; }, 200));
    arena.Frames(1);
    EXPECT_FALSE(own->子技能一可接);
    own->当前能量 = 49;
    own->使用子技能一();
    EXPECT_FALSE(In("子技能短按"));
}

TEST_F(LessrinTest, TheStrongVariantHasMoreEnergyAndRefillsFaster) {
    Lessrin* strong = arena.Spawn<Lessrin>("Lessrin", "己方", -10);
    ASSERT_NE(strong, nullptr);
    strong->强化形态 = "强者";
    arena.Frames(1);
    EXPECT_FLOAT_EQ(strong->总能量, 200);
    EXPECT_NEAR(strong->当前能量, 150, 0.2f);
    const float before = strong->当前能量;
    arena.Frames(30);
    EXPECT_NEAR(strong->当前能量 - before, 5.5f * 30 / 60, 0.3f);
    strong->冷却重置();
    EXPECT_FLOAT_EQ(strong->当前能量, 200);
}

// Skill two: the shield on the ground, the dashing grab above 0.5; a time-stopped fighter gets
// neither.
TEST_F(LessrinTest, SkillTwoByHeightAndNotWhileTimeStopped) {
    struct Case {
        float height;
        bool stopped;
        const char* stage;
    };
    for (const Case& c : {Case{0, false, "二技能1段"}, Case{0.6f, false, "二技能2段"}, Case{0, true, "无"},
                          Case{0.6f, true, "无"}}) {
        ASSERT_NO_FATAL_FAILURE(Reset(0));
        arena.Frames(1);
        if (c.height > 0) At(c.height);
        own->是否时停 = c.stopped;
        own->使用二技能();
        EXPECT_EQ(own->攻击状态, c.stage) << c.height << (c.stopped ? " stopped" : "");
        own->是否时停 = false;
        own->二技能冷却计时 = 0;
    }
}

// The fifth normal rises for longer than its clip lasts: once the fighter is free it is back on its
// base (a ground strike passes under a fighter still climbing), near the foe and away from it.
TEST_F(LessrinTest, TheFifthNormalEndsOnTheBase) {
    for (float dx : {4.f, 0.f}) {
        ASSERT_NO_FATAL_FAILURE(Reset(dx));
        ASSERT_TRUE(Hold([&] { own->使用普攻(); }, [&] { return In("普攻5段"); }, 400)) << dx;
        ASSERT_TRUE(Idle()) << dx;
        arena.Frames(2);
        EXPECT_NEAR(own->角色位置->position().y, own->底座位置->position().y, 0.01f) << dx;
        EXPECT_FALSE(own->是否跳跃) << dx;
    }
}

// From an air move a normal press goes on with stage 4 above 3.5, stage 3 below, nothing at 3.5.
TEST_F(LessrinTest, TheAirFollowUpGoesByHeight) {
    for (auto [h, stage] : {std::pair{4.f, "普攻4段"}, std::pair{3.f, "普攻3段"}, std::pair{3.5f, "技能2段抓取未命中"}}) {
        own->攻击状态 = "技能2段抓取未命中";
        own->普攻可接 = true;
        own->浮空高度 = h;
        own->使用普攻();
        EXPECT_EQ(own->攻击状态, stage) << h;
        own->攻击状态 = "无";
    }
}

// Every move of an effect's child is skipped on an object without one.
TEST_F(LessrinTest, AnEffectWithoutItsChildSkipsTheChildsMoves) {
    for (const char* clip : {"Lessrin球空中散射", "Lessrin球空中砸开", "银轮空中"}) {
        E* fx = Effect(clip, 3, 1);
        ASSERT_NE(fx, nullptr);
        fx->子 = nullptr;
        arena.Frames(80);
        EXPECT_FALSE(fx->特效底座->activeSelf()) << clip << " played to its end";
    }
}

// One moon per battle: the first ultimate puts it up, a second one and a second Lessrin (a
// revival is a new object) put up none.
TEST_F(LessrinTest, OneMoonPerBattle) {
    auto moons = [&] {
        int n = 0;
        for (engine::Transform* t : arena.world.FindObjectsOfType<engine::Transform>())
            n += t->gameObject()->name == "Lessrin月球地图(Clone)";
        return n;
    };
    for (int pass = 0; pass < 2; ++pass) {
        own->A动画事件(0);  // nothing outside a clip
        own->当前动画名 = "奥义";
        own->A动画事件(102);
        own->当前动画名 = "待机";
        EXPECT_EQ(moons(), 1) << pass;
    }
    Lessrin* revived = arena.Spawn<Lessrin>("Lessrin", "己方", -5);
    ASSERT_NE(revived, nullptr);
    arena.Frames(1);
    revived->当前动画名 = "奥义";
    revived->A动画事件(102);
    EXPECT_EQ(moons(), 1);
    EXPECT_TRUE(revived->是否生成月球地图);
}

// Two fighters in the statue's sight at once make it strike once.
TEST_F(LessrinTest, TheStatueStrikesOnceThroughItsDetection) {
    E* statue = Effect("Lessrin石像出现", 0, 14);
    ASSERT_NE(statue, nullptr);
    ASSERT_TRUE(arena.Until([&] { return statue->石像可攻击; }, 60));
    statue->命中回调("Lessrin石像检测命中", own, foe);
    const float t = statue->特效动画->NormalizedTime();
    statue->命中回调("Lessrin石像检测命中", own, foe);
    EXPECT_FALSE(statue->石像可攻击);
    EXPECT_FLOAT_EQ(statue->特效动画->NormalizedTime(), t);
    arena.Frames(2);
    EXPECT_GE(statue->特效动画->NormalizedTime() * 160, 140.f);
}

// The shield's hit effects and the afterimage's end come with the block settlement.
TEST_F(LessrinTest, AHitOnTheShieldShowsItsEffectsAndEndsTheAfterimage) {
    ASSERT_NE(own->残影控制器.Get(), nullptr);
    own->残影开关(true);
    own->攻击状态 = "二技能1段";
    own->受击事件();
    EXPECT_FALSE(own->残影控制器->openGhoseEffect);
}

TEST_F(LessrinTest, ArmourFollowsTheClip) {
    ExpectArmourByClip(*own, "普攻1段",
                       {{"奥义", 0, false, 3},
                        {"二技能1段", 0, false, 2},
                        {"二技能1段", 3, false, 3},
                        {"二技能1段", 1, true, 2},
                        {"子技能开盾", 3, false, 1},
                        {"子技能开盾", 3, true, 3},
                        {"普攻4段", 2, false, 0},
                        {"召唤石像", 2, false, 2}});
}

TEST_F(LessrinTest, TheComputerHookRaisesTheShieldAndGrabsFromIt) {
    人机控制脚本* ai = own->人机控制器.Get();
    ASSERT_NE(ai, nullptr);
    ai->锁定目标 = foe;
    ai->绑定角色 = own;
    ai->人机状态 = "走位";
    ai->当前水平距离 = 5;
    ai->当前竖直距离 = 0;
    own->困难人机自定义(ai);
    EXPECT_TRUE(In("二技能1段"));
    ASSERT_TRUE(arena.Until([&] { return own->普攻可接; }, 30));
    own->困难人机自定义(ai);
    EXPECT_TRUE(In("二技能2段"));
}

TEST_F(LessrinTest, ClipJumpsKeepTheirOrder) {
    struct Jump {
        const char* clip;
        ClipJump jump;
    };
    const Jump jumps[] = {
        {"二技能1段", {"A动画事件", 125, {0, 1, 2, 500}, {}, false, true, -1}},
        {"二技能2段", {"A动画事件", 40, {0, 3, 500}, {1, 2, 4, 5, 6, 7, 501}, false, true, -1}},
        {"子技能长按", {"A动画事件", 15, {500}, {1, 2, 3, 4, 501}}},
    };
    for (const Jump& j : jumps) {
        engine::ClipPtr clip = FindClip("Lessrin", j.clip);
        ASSERT_TRUE(clip) << j.clip;
        for (const std::string& f : JumpFaults(*clip, j.jump)) ADD_FAILURE() << f;
    }
    engine::ClipPtr statue = FindClip("Lessrin石像", "Lessrin石像出现");
    ASSERT_TRUE(statue);
    for (const std::string& f : JumpFaults(*statue, {"B动画事件", 140, {0, 1, 2, 21}, {11}})) ADD_FAILURE() << f;
}

}  // namespace
