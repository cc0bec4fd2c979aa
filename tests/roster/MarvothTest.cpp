#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/HUD布局.h"
#include "battle/显示UI脚本.h"
#include "control/人机控制脚本.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/UIImage.h"
#include "fighter/墙体框.h"
#include "roster/organisation/Marvoth/Marvoth.h"
#include "roster/organisation/Marvoth/Marvoth特效脚本.h"
#include "roster/placeholder/占位角色.h"
#include "tests/roster/RosterTestTools.h"

// Marvoth: the move tour through both stances, the stance switch with its parked cooldowns, the
// serpent move, the enhanced normal's skill starts, the gates and their buffs, the icons of a
// fighter switched in, the armour by clip, the computer hook and the clip timelines.
namespace {

class MarvothTest : public RosterDuelTest<Marvoth> {
protected:
    显示UI脚本* hud = nullptr;

    void SetUp() override {
        hud = HUD布局::创建战斗HUD(arena.world);
        ASSERT_NO_FATAL_FAILURE(SpawnDuel("Marvoth", 5, 1000000));
        ASSERT_NE(hud, nullptr);
        hud->UI绑定(own, "己方");
        hud->UI绑定(foe, "敌方");
        arena.Frames(1);
        own->攻击状态 = "无";
        own->受击状态 = "无";
    }

    void Ready(float dx = 4) {
        FoeUpInFront(dx);
        own->一技能冷却计时 = own->二技能冷却计时 = 0;
        arena.Frames(1);
    }
    bool WaitIdle(int frames = 900) { return WaitSettled(frames); }
    void Normal() { own->使用普攻(); }
    void One() { own->使用一技能(); }
    void Two() { own->使用二技能(); }
    void Switch() {
        own->当前能量 = 100;
        arena.Frames(1);
        own->使用子技能一();
    }
    std::string Icon(engine::Ref<engine::UIImage> 显示UI脚本::*image) const { return (hud->*image)->sprite; }
    std::string IconName(int i) const { return own->技能图标[i]; }
    Marvoth特效脚本* Effect(const char* clip, float x) {
        engine::GameObject* o =
            own->生成攻击特效(own->技能特效(0), {x, -2}, {1, 1}, 1, clip, own, own->角色归属, "暂无", 0);
        return o ? o->GetComponentInChildren<Marvoth特效脚本>(true) : nullptr;
    }
};

TEST_F(MarvothTest, TheMoveTourFiresEveryRowOfBothFrameTables) {
    auto none = [] {};
    own->攻击转阶段("出场", "出场", 0);
    ASSERT_TRUE(WaitIdle());

    // The bare-hand chain into the enhanced normal; then an enhanced normal whose grab catches:
    // the follow-up window and the second half.
    Ready(3);
    ASSERT_TRUE(Hold([&] { Normal(); }, [&] { return In("强化普攻"); }, 400));
    ASSERT_TRUE(WaitIdle());
    Ready(3);
    own->攻击转阶段("强化普攻", "强化普攻", 0);
    ASSERT_TRUE(arena.Until([&] { return own->强化普攻抓取命中 || In("无"); }, 120));
    EXPECT_TRUE(own->强化普攻抓取命中) << BaseX(own) << " " << BaseX(foe) << " " << foe->受击状态;
    ASSERT_TRUE(Hold(none, [&] { return own->普攻可接 || In("无"); }, 120));
    Normal();
    ASSERT_TRUE(WaitIdle());
    // The enhanced normal into nothing.
    Ready(40);
    ASSERT_TRUE(Hold([&] { Normal(); }, [&] { return In("强化普攻"); }, 400));
    ASSERT_TRUE(WaitIdle());

    // The gate, and the snake hand caught, missed and held.
    Ready(6);
    One();
    ASSERT_TRUE(In("一技能1段"));
    ASSERT_TRUE(WaitIdle());
    for (int pass = 0; pass < 3; ++pass) {
        Ready(pass == 1 ? 40 : 5);
        Two();
        ASSERT_TRUE(In("二技能1段"));
        if (pass == 2) {
            ASSERT_TRUE(arena.Until([&] { return own->组合技可接; }, 30));
            Two();
            EXPECT_TRUE(own->二技能是否长按);
        }
        ASSERT_TRUE(WaitIdle());
    }

    // The sword: its chain, the serpent move into stage two, skill two caught and missed.
    Switch();
    ASSERT_TRUE(In("子技能收刀"));
    ASSERT_TRUE(WaitIdle());
    Ready(3);
    ASSERT_TRUE(Hold([&] { Normal(); }, [&] { return In("普攻5段（剑）"); }, 400));
    ASSERT_TRUE(WaitIdle());
    Ready(6);
    One();
    ASSERT_TRUE(In("一技能1段（剑）"));
    ASSERT_TRUE(WaitIdle());
    arena.Frames(3);  // the serpent move
    EXPECT_EQ(own->当前片段名(), "移动（蛇剑）");
    One();
    ASSERT_TRUE(In("一技能2段（剑）"));
    ASSERT_TRUE(WaitIdle());
    for (float dx : {5.0f, -20.0f}) {  // caught, then missed (the partner behind)
        Ready(dx);
        Two();
        ASSERT_TRUE(In("二技能1段（剑）"));
        ASSERT_TRUE(WaitIdle());
        Ready(dx);
        own->二技能2段可接计时 = 3;  // the window of the first stage, kept while the partner gets up
        Two();
        ASSERT_TRUE(In("二技能2段（剑）"));
        ASSERT_TRUE(WaitIdle());
    }

    // Back to bare hand with the thrown sword, then the ultimate.
    Switch();
    ASSERT_TRUE(In("子技能扔刀"));
    ASSERT_TRUE(WaitIdle());
    Ready(8);
    own->当前奥义点数 = 4;
    own->使用奥义();
    ASSERT_TRUE(In("奥义"));
    ASSERT_TRUE(WaitIdle());
    arena.Frames(120);

    // The other two gates, played on their own.
    for (const char* clip : {"一技能门2", "一技能门3"}) {
        ASSERT_NE(Effect(clip, 10), nullptr);
        arena.Frames(100);
    }
    ExpectEveryRowFired("Marvoth帧表");
    ExpectEveryRowFired("Marvoth特效帧表");
}

// The switch swaps the skill pair of the stance in use with the parked pair; the parked pair runs
// in frame time, and the cooldown reset shortens only the pair in use.
TEST_F(MarvothTest, TheStanceSwitchSwapsTheParkedCooldowns) {
    own->一技能冷却计时 = 10;
    own->二技能冷却计时 = 8;
    Switch();
    ASSERT_TRUE(In("子技能收刀"));
    EXPECT_EQ(own->特殊形态, "剑");
    EXPECT_FLOAT_EQ(own->一技能冷却计时, 0) << "the sword's pair was ready";
    EXPECT_FLOAT_EQ(own->二技能冷却计时, 0);
    EXPECT_FLOAT_EQ(own->后台一技能冷却计时, 10);
    EXPECT_FLOAT_EQ(own->后台二技能冷却计时, 8);
    EXPECT_NEAR(own->当前能量, 34, 0.5f);
    EXPECT_EQ(Icon(&显示UI脚本::己方一技能图标), IconName(3));
    EXPECT_EQ(Icon(&显示UI脚本::己方二技能图标), IconName(4));

    arena.Frames(60);  // one second
    EXPECT_NEAR(own->后台一技能冷却计时, 9, 0.05f);
    EXPECT_NEAR(own->后台二技能冷却计时, 7, 0.05f);
    own->冷却重置();
    EXPECT_NEAR(own->后台一技能冷却计时, 9, 0.05f) << "the reset leaves the parked pair alone";
    EXPECT_FLOAT_EQ(own->当前能量, 99);

    ASSERT_TRUE(WaitIdle());
    own->一技能冷却计时 = 5;
    own->当前能量 = 100;
    arena.Frames(1);
    own->使用子技能一();
    ASSERT_TRUE(In("子技能扔刀"));
    EXPECT_EQ(own->特殊形态, "暂无");
    EXPECT_NEAR(own->一技能冷却计时, 9, 0.1f);
    EXPECT_FLOAT_EQ(own->后台一技能冷却计时, 5);
    EXPECT_EQ(Icon(&显示UI脚本::己方一技能图标), IconName(0));
}

// Energy regenerates at 8 per second; the sub-skill button opens at 66 and closes below it.
TEST_F(MarvothTest, TheSubSkillButtonFollowsTheEnergy) {
    EXPECT_TRUE(own->子技能一可接);
    own->当前能量 = 60;
    arena.Frames(1);
    EXPECT_FALSE(own->子技能一可接);
    own->使用子技能一();
    EXPECT_TRUE(In("无"));
    arena.Frames(60);
    EXPECT_NEAR(own->当前能量, 68, 0.3f);
    EXPECT_TRUE(own->子技能一可接);
}

// The serpent move: 3 s after sword skill one's first stage, +6 walking speed and the serpent
// clip; an attack from neutral gives the fifth sword hit at once; being hit ends it that frame
// and the speed goes back the next.
TEST_F(MarvothTest, TheSerpentMoveWindow) {
    Switch();
    ASSERT_TRUE(WaitIdle());
    const float walk = own->移动速度;
    Ready(40);
    One();
    ASSERT_TRUE(In("一技能1段（剑）"));
    EXPECT_FLOAT_EQ(own->一技能2段可接计时, 3);
    ASSERT_TRUE(arena.Until([&] { return own->蛇形是否加速; }, 30));
    EXPECT_FLOAT_EQ(own->移动速度, walk + 6);
    ASSERT_TRUE(WaitIdle());
    arena.Frames(2);
    EXPECT_EQ(own->当前片段名(), "移动（蛇剑）");
    EXPECT_NEAR(own->一技能黄条值, own->一技能2段可接计时 / 3, 1e-4f);
    Normal();
    EXPECT_TRUE(In("普攻5段（剑）"));
    EXPECT_FLOAT_EQ(own->一技能2段可接计时, 0);
    arena.Frames(1);
    EXPECT_FLOAT_EQ(own->移动速度, walk);
    ASSERT_TRUE(WaitIdle());

    // Hit during the window.
    own->一技能冷却计时 = 0;
    One();
    ASSERT_TRUE(arena.Until([&] { return own->蛇形是否加速; }, 30));
    own->受击状态 = "僵直";
    own->僵直计时 = 1;
    arena.Frames(1);
    EXPECT_FLOAT_EQ(own->一技能2段可接计时, 0);
    EXPECT_FLOAT_EQ(own->移动速度, walk + 6);
    arena.Frames(1);
    EXPECT_FLOAT_EQ(own->移动速度, walk);

    // Stage two of either sword skill needs no cooldown and restarts it at 15.
    arena.Until([&] { return own->受击状态 == "无"; }, 300);
    own->攻击状态 = "无";
    own->一技能冷却计时 = 9;
    own->一技能2段可接计时 = 2;
    One();
    EXPECT_TRUE(In("一技能2段（剑）"));
    EXPECT_FLOAT_EQ(own->一技能冷却计时, 15);
    ASSERT_TRUE(WaitIdle());
    own->二技能冷却计时 = 9;
    own->二技能2段可接计时 = 2;
    Two();
    EXPECT_TRUE(In("二技能2段（剑）"));
    EXPECT_FLOAT_EQ(own->二技能冷却计时, 15);
}

// Either skill out of the enhanced normal's window ignores its cooldown and restarts it at 15.
TEST_F(MarvothTest, ASkillOutOfTheEnhancedNormalIgnoresItsCooldown) {
    for (bool one : {true, false}) {
        own->攻击转阶段("强化普攻", "强化普攻", 0);
        own->一技能冷却计时 = own->二技能冷却计时 = 9;
        own->一技能可接 = own->二技能可接 = false;
        own->普攻可接 = true;
        if (one) One();
        else Two();
        EXPECT_TRUE(In(one ? "一技能1段" : "二技能1段"));
        EXPECT_FLOAT_EQ(one ? own->一技能冷却计时 : own->二技能冷却计时, 15);
        ASSERT_TRUE(WaitIdle());
    }
    // The enhanced normal's window also switches to the sword (path B).
    own->攻击转阶段("强化普攻", "强化普攻", 0);
    own->普攻可接 = true;
    own->秘卷通灵可接 = false;
    own->当前能量 = 80;
    own->子技能一可接 = true;
    own->使用子技能一();
    EXPECT_TRUE(In("子技能收刀"));
    EXPECT_EQ(own->特殊形态, "剑");
    EXPECT_NEAR(own->当前能量, 14, 0.01f);
}

// The gate: chosen by the stick (exactly up 2, exactly down 3, else 1), raised at the first
// opponent the detection box found, else 6 ahead, with its buff.
TEST_F(MarvothTest, TheGateFollowsTheStickAndStandsAtTheFirstOpponentFound) {
    struct Case {
        engine::Vec2 stick;
        int kind;
        float foeDx;
    };
    for (const Case& c : {Case{{0, 0}, 1, 9}, Case{{0, 1}, 2, 30}, Case{{0, -1}, 3, 9}, Case{{0.7f, 0.7f}, 1, 30}}) {
        SCOPED_TRACE(c.kind);
        Ready(c.foeDx);
        arena.director->己方移动按键输入 = c.stick;
        arena.Frames(1);
        One();
        ASSERT_TRUE(In("一技能1段"));
        arena.Frames(6);  // the stick is read at label 1
        arena.director->己方移动按键输入 = {0, 0};
        const float x = BaseX(own);
        const float foeX = BaseX(foe);
        const bool raised = arena.Until([&] { return !EffectsPlaying<Marvoth特效脚本>(arena.world, "一技能门" + std::to_string(c.kind)).empty(); }, 60);
        ASSERT_TRUE(raised);
        EXPECT_EQ(own->罗刹门类型, c.kind);
        Marvoth特效脚本* gate = EffectsPlaying<Marvoth特效脚本>(arena.world, "一技能门" + std::to_string(c.kind)).front();
        const float at = gate->底座变换()->position().x;
        if (c.foeDx < 17) EXPECT_NEAR(at, foeX, 0.5f) << "at the opponent";
        else EXPECT_NEAR(at, x + 6 * own->攻击方向.x, 0.5f) << "6 ahead";
        ASSERT_TRUE(WaitIdle());
        arena.Frames(100);
    }
}

// A fighter switched in shows the icons of the stance it holds.
TEST_F(MarvothTest, AFighterSwitchedInWithTheSwordShowsTheSwordIcons) {
    Switch();
    ASSERT_TRUE(WaitIdle());
    hud->技能图标更新(own, "己方", {.一技能 = "x", .二技能 = "y", .奥义 = "z"});
    own->切换上场();
    EXPECT_EQ(Icon(&显示UI脚本::己方一技能图标), IconName(3));
    EXPECT_EQ(Icon(&显示UI脚本::己方二技能图标), IconName(4));
    EXPECT_EQ(Icon(&显示UI脚本::己方奥义图标), IconName(2));
    own->特殊形态 = "暂无";
    own->切换上场();
    EXPECT_EQ(Icon(&显示UI脚本::己方一技能图标), IconName(0));
}

TEST_F(MarvothTest, ArmourByClip) {
    ExpectArmourByClip(*own, "一技能1段",
                       {{"奥义", 0, false, 3},
                        {"一技能1段", 3, false, 1},
                        {"移动（蛇剑）", 0, false, 1},
                        {"子技能扔刀", 2, true, 2},
                        {"强化普攻", 2, false, 0},
                        {"普攻5段（剑）", 1, false, 0},
                        {"待机（剑）", 2, false, 2}});
}

// The first "攻击" rule fires only when the target's substitution cooldown is exactly 2.
TEST_F(MarvothTest, TheComputerHookTestsTheTargetsSubstitutionCooldownForEquality) {
    人机控制脚本* ai = own->人机控制器.Get();
    ASSERT_NE(ai, nullptr);
    ai->锁定目标 = foe;
    ai->人机状态 = "攻击";
    ai->当前水平距离 = 5;
    ai->当前竖直距离 = 0;
    own->子技能一可接 = false;
    for (float cd : {2.5f, 2.0f}) {
        own->攻击状态 = "无";
        own->一技能冷却计时 = 0;
        foe->替身冷却计时 = cd;
        own->困难人机自定义(ai);
        EXPECT_EQ(In("一技能1段"), cd == 2.0f) << cd;
    }
    EXPECT_FALSE(ai->困难人机是否通用);
}

TEST_F(MarvothTest, TheClipTimelinesHoldTheFrameScriptsJumps) {
    const ClipMap clips = CopyClips("Marvoth");
    auto check = [](const engine::AnimationClip& clip, const ClipJump& j) {
        for (const std::string& fault : JumpFaults(clip, j)) ADD_FAILURE() << fault;
    };
    check(clips.at("强化普攻"), {.function = "A动画事件", .target = 80, .before = {1, 2, 3, 6, 7}, .after = {21, 22}, .anyAfter = true,
                                .missEnds = true, .jumpLabel = 4});
    check(clips.at("强化普攻"), {.function = "A动画事件", .target = 35, .before = {1, 2, 3}, .after = {31, 32}, .missEnds = true, .jumpLabel = 21});
    check(clips.at("二技能1段"), {.function = "A动画事件", .target = 43, .before = {1, 2, 3, 4}, .after = {}, .missEnds = true, .jumpLabel = 41});
    check(clips.at("二技能1段"), {.function = "A动画事件", .target = 58, .before = {1, 3, 4, 41, 5, 6}, .after = {}, .missEnds = true, .jumpLabel = 2});
    check(clips.at("二技能2段（剑）"), {.function = "A动画事件", .target = 66, .before = {1, 2, 3, 5, 6, 7, 8}, .after = {71},
                                      .missEnds = true, .jumpLabel = 4});
    EXPECT_LT(LabelFrame(clips.at("一技能1段"), "A动画事件", 2), LabelFrame(clips.at("一技能1段"), "A动画事件", 3));
    ExpectStagesEndOnTheirLastFrame("Marvoth", {"普攻1段", "普攻2段", "普攻3段", "普攻4段", "强化普攻", "一技能1段", "二技能1段",
                                                "子技能收刀", "普攻1段（剑）", "普攻2段（剑）", "普攻3段（剑）", "普攻4段（剑）",
                                                "普攻5段（剑）", "一技能1段（剑）", "一技能2段（剑）", "二技能1段（剑）",
                                                "二技能2段（剑）", "子技能扔刀", "奥义", "出场"});
}

}  // namespace
