#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "control/人机控制脚本.h"
#include "engine/AnimationClip.h"
#include "engine/Animator.h"
#include "engine/ClipLibrary.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "roster/placeholder/占位角色.h"
#include "roster/village/Dastrel/Dastrel.h"
#include "state/E_人机难度.h"
#include "tests/roster/RosterTestTools.h"

// Dastrel: a move tour through both blades that fires every row of the fighter's two frame tables
// and of its effects' table; the clip timelines held against the jumps of the frame tables; a
// fight against the placeholder fighter under computer control.
namespace {

class DastrelTourTest : public RosterDuelTest<Dastrel> {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(SpawnDuel("Dastrel", 5, 10000000));  // the tour must not kill its sparring partner
        arena.Frames(1);
    }

    bool WaitIdle(int maxFrames = 1200) { return WaitSettled(maxFrames); }
    // Every cooldown over, points for any follow-up: the tour is about the frame events.
    void Fresh() {
        own->一技能冷却计时 = own->二技能冷却计时 = own->奥义冷却计时 = 0;
        own->后台一技能冷却计时 = own->后台二技能冷却计时 = 0;
        own->当前奥义点数 = 3;
    }
    // Lets the sparring partner get up, then stands it `dx` in front of the fighter.
    void Ready(float dx = 4) {
        arena.Until([&] { return foe->受击状态 == "无"; }, 1200);
        StandFoeInFront(dx);
        foe->落地();
        arena.Frames(1);
    }
    void Normal() { own->使用普攻(); }
    void One() { own->使用一技能(); }
    void Two() { own->使用二技能(); }
    void Ult() { own->使用奥义(); }
};

TEST_F(DastrelTourTest, BothBladesThroughEveryButtonFireEveryRowOfEveryFrameTable) {
    auto none = [] {};
    // The entrance, a walk.
    own->攻击转阶段("出场", "出场", 0);
    ASSERT_TRUE(WaitIdle());
    Walk(1, 0, 20);
    Walk(-1, 0, 20);
    own->设置朝向(1);

    // ---- lightning blade ----
    // The normal chain to the fifth stage, then the sixth from the fifth.
    Ready();
    ASSERT_TRUE(Hold([&] { Normal(); }, [&] { return In("普攻5段"); }));
    ASSERT_TRUE(Hold([&] { Normal(); }, [&] { return In("普攻6段"); }));
    ASSERT_TRUE(WaitIdle());

    // Skill one, its second stage from the combination window, the plain follow-up that catches.
    Fresh();
    Ready();
    ASSERT_TRUE(Hold([&] { One(); }, [&] { return In("一技能1段"); }));
    ASSERT_TRUE(Hold(none, [&] { return own->组合技可接; }));
    One();
    arena.Frames(1);
    ASSERT_TRUE(In("一技能2段"));
    ASSERT_TRUE(Hold(none, [&] { return own->奥义可接; }));
    Ready(6);
    Ult();
    ASSERT_TRUE(In("切刀技"));
    ASSERT_TRUE(WaitIdle());
    ASSERT_TRUE(own->是炎刀()) << "the follow-up switches to the flame blade";

    // ---- flame blade, enhanced ----
    // Enhanced skill one, repeated once, then the enhanced follow-up "小奥义（炎刀）".
    Fresh();
    Ready();
    ASSERT_GT(own->切刀技能强化计时, 0);
    One();
    arena.Frames(1);
    ASSERT_TRUE(In("一技能1段强化（炎刀）"));
    ASSERT_TRUE(Hold(none, [&] { return own->组合技可接; }));
    One();
    ASSERT_EQ(own->小奥义循环次数, 1);
    ASSERT_TRUE(Hold(none, [&] { return own->奥义可接; }));
    Ult();
    ASSERT_TRUE(In("小奥义（炎刀）"));
    ASSERT_TRUE(WaitIdle());
    ASSERT_FALSE(own->是炎刀());

    // ---- lightning blade, enhanced ----
    // Enhanced skill one and the enhanced follow-up "小奥义" that catches.
    Fresh();
    Ready(3);
    One();
    arena.Frames(1);
    ASSERT_TRUE(In("一技能1段强化"));
    ASSERT_TRUE(Hold(none, [&] { return own->奥义可接; }));
    StandFoeInFront(3);
    Ult();
    ASSERT_TRUE(In("小奥义"));
    ASSERT_TRUE(WaitIdle());
    ASSERT_TRUE(own->是炎刀());

    // ---- flame blade, enhanced: skill two ----
    Fresh();
    Ready();
    ASSERT_GT(own->切刀技能强化计时, 0);
    Two();
    arena.Frames(1);
    ASSERT_TRUE(In("二技能1段强化（炎刀）"));
    ASSERT_TRUE(WaitIdle());

    // ---- flame blade, plain: skill one with its follow-up ----
    own->切刀技能强化计时 = 0;
    Fresh();
    Ready();
    One();
    arena.Frames(1);
    ASSERT_TRUE(In("一技能1段（炎刀）"));
    ASSERT_TRUE(Hold(none, [&] { return own->奥义可接; }));
    Ult();
    ASSERT_TRUE(In("切刀技（炎刀）"));
    ASSERT_TRUE(WaitIdle());
    ASSERT_FALSE(own->是炎刀());

    // ---- lightning blade, enhanced skill two and its second stage ----
    Fresh();
    Ready();
    ASSERT_GT(own->切刀技能强化计时, 0);
    Two();
    arena.Frames(1);
    ASSERT_TRUE(In("二技能1段强化"));
    ASSERT_TRUE(Hold(none, [&] { return own->二技能可接; }));
    Two();
    ASSERT_TRUE(In("二技能2段"));
    ASSERT_TRUE(WaitIdle());

    // ---- lightning blade, plain skill two ----
    own->切刀技能强化计时 = 0;
    Fresh();
    Ready();
    Two();
    arena.Frames(1);
    ASSERT_TRUE(In("二技能1段"));
    ASSERT_TRUE(WaitIdle());

    // ---- the standing switch to the flame blade, the flame normal chain ----
    Fresh();
    Ult();
    ASSERT_TRUE(In("切刀雷"));
    ASSERT_TRUE(WaitIdle());
    ASSERT_TRUE(own->是炎刀());
    Ready();
    ASSERT_TRUE(Hold([&] { Normal(); }, [&] { return In("普攻5段（炎刀）"); }));
    ASSERT_TRUE(Hold([&] { Normal(); }, [&] { return In("普攻6段（炎刀）"); }));
    ASSERT_TRUE(WaitIdle());

    // The air skills out of the fourth flame stage: skill one in the air, skill two after it,
    // the fifth stage after that; then the air follow-up and the sixth stage out of it.
    Fresh();
    Ready();
    ASSERT_TRUE(Hold([&] { Normal(); }, [&] { return In("普攻4段（炎刀）"); }));
    ASSERT_TRUE(Hold(none, [&] { return own->普攻可接; }));
    One();
    ASSERT_TRUE(In("一技能空中（炎刀）"));
    ASSERT_TRUE(Hold(none, [&] { return own->普攻可接; }));
    Two();
    ASSERT_TRUE(In("二技能空中（炎刀）"));
    ASSERT_TRUE(Hold(none, [&] { return own->普攻可接; }));
    Normal();
    ASSERT_TRUE(In("普攻5段（炎刀）"));
    ASSERT_TRUE(WaitIdle());
    // Both air skills played to their landing.
    for (bool skillOne : {true, false}) {
        Fresh();
        Ready();
        ASSERT_TRUE(Hold([&] { Normal(); }, [&] { return In("普攻4段（炎刀）"); }));
        ASSERT_TRUE(Hold(none, [&] { return own->普攻可接; }));
        if (skillOne) One();
        else Two();
        ASSERT_TRUE(In(skillOne ? "一技能空中（炎刀）" : "二技能空中（炎刀）"));
        ASSERT_TRUE(WaitIdle());
    }
    Fresh();
    Ready();
    ASSERT_TRUE(Hold([&] { Normal(); }, [&] { return In("普攻4段（炎刀）"); }));
    ASSERT_TRUE(Hold(none, [&] { return own->普攻可接; }));
    One();
    ASSERT_TRUE(In("一技能空中（炎刀）"));
    ASSERT_TRUE(Hold(none, [&] { return own->奥义可接; }));
    Ult();
    ASSERT_TRUE(In("切刀技空中（炎刀）")) << own->攻击状态 << " at height " << own->浮空高度;
    ASSERT_TRUE(WaitIdle());
    ASSERT_FALSE(own->是炎刀());

    // Back to the flame blade by the switch out of a normal stage; the sixth flame stage out of
    // the air follow-up; plain flame skill two.
    Fresh();
    Ready();
    ASSERT_TRUE(Hold([&] { Normal(); }, [&] { return own->秘卷通灵可接; }));
    Ult();
    ASSERT_TRUE(In("切刀雷"));
    ASSERT_TRUE(WaitIdle());
    ASSERT_TRUE(own->是炎刀());
    own->切刀技能强化计时 = 0;
    Fresh();
    Ready();
    ASSERT_TRUE(Hold([&] { Normal(); }, [&] { return In("普攻4段（炎刀）"); }));
    ASSERT_TRUE(Hold(none, [&] { return own->普攻可接; }));
    Two();
    ASSERT_TRUE(In("二技能空中（炎刀）"));
    ASSERT_TRUE(Hold(none, [&] { return own->奥义可接; }));
    Ult();
    ASSERT_TRUE(In("切刀技空中（炎刀）"));
    ASSERT_TRUE(Hold(none, [&] { return own->普攻可接; }));
    Normal();
    ASSERT_TRUE(In("普攻6段（炎刀）"));
    ASSERT_TRUE(WaitIdle());
    ASSERT_TRUE(own->是炎刀());
    own->切刀技能强化计时 = 0;
    Fresh();
    Ready();
    Two();
    arena.Frames(1);
    ASSERT_TRUE(In("二技能1段（炎刀）"));
    ASSERT_TRUE(WaitIdle());

    // ---- the full ultimate from the flame blade (its vanish path) ----
    arena.Until([&] { return own->切刀技能强化计时 <= 0; }, 600);
    own->当前奥义点数 = 4;
    Ready();
    own->使用子技能一();
    ASSERT_TRUE(In("奥义"));
    ASSERT_TRUE(WaitIdle(1800));
    EXPECT_FALSE(own->是炎刀());

    // ---- victory ----
    own->攻击转阶段("胜利", "胜利", 0);
    arena.Frames(60);

    for (const char* table : {"Dastrel雷刀帧表", "Dastrel炎刀帧表", "Dastrel特效帧表"}) ExpectEveryRowFired(table);
}

// ---- timelines -----------------------------------------------------------------------------------

// What a same-clip jump asks of a clip's timeline: the labels that must come before the target
// frame (the ones that lead to the jump and may not run again after it), the labels that must sit
// at or after it (the part the jump goes on with), and the labels that must come before a given
// event label (a backward loop's body before its jumping event).
struct 跳转约束 {
    const char* 函数;       // "A动画事件" or "B动画事件"
    const char* 片段;
    int 目标帧;
    std::vector<int> 之前;
    std::vector<int> 之后;
};

// Empty when the clip keeps the constraint, else what breaks it.
std::string Check(const engine::AnimationClip& clip, const 跳转约束& c) {
    std::string out;
    for (const std::string& fault : JumpFaults(clip, ClipJump{c.函数, c.目标帧, c.之前, c.之后})) out += fault + "; ";
    return out;
}

// The first 攻击结束 of a clip before `frame` (the miss path of a forward jump ends there).
bool EndsBefore(const engine::AnimationClip& clip, int frame) {
    for (const engine::ClipEvent& e : clip.events)
        if (e.function == "攻击结束" && e.time < static_cast<double>(frame) / clip.frameRate - 1e-6) return true;
    return false;
}

const 跳转约束 kFighterJumps[] = {
    // Label 4 jumps forward to 40 on a catch; 41, 5 and 6 are the catch's part.
    {"A动画事件", "切刀技", 40, {1, 2, 3, 4}, {41, 5, 6}},
    // Label 5 jumps forward to 142 on a miss; 31 and 71 lie in the later part.
    {"A动画事件", "小奥义", 142, {1, 2, 3, 4, 5}, {31, 71}},
    // The stop at label 3 is resumed at 85 by the burst; 4 and 11 follow the resume.
    {"A动画事件", "奥义", 85, {1, 2, 3}, {4, 11}},
    // Label 4 jumps to 145 from the lightning blade; 11 runs only on the flame path before it.
    {"A动画事件", "奥义", 145, {4, 11}, {}},
    // Label 21 loops back to 44: the reset (1) and the spawn (2) before, the hit and the jump in
    // the loop, the camera and blade switch (3, 4) after the jump.
    {"A动画事件", "小奥义（炎刀）", 44, {1, 2}, {11, 21, 3, 4}},
    // Skill one restarts the clip at frame 4: the reset and the block before it.
    {"A动画事件", "一技能1段强化（炎刀）", 4, {1, 2, 3}, {21, 4, 5, 99}},
    // The enhanced lightning skill two plays this clip from frame 2: only label 1 before.
    {"A动画事件", "二技能1段", 2, {1}, {2, 3, 4, 21, 99}},
};

const 跳转约束 kEffectJumps[] = {
    {"B动画事件", "二技能黑炎强化", 11, {1}, {2, 3, 4}},
    {"B动画事件", "小奥义黑炎持续", 11, {1}, {2, 3, 4}},
};

TEST(DastrelTimelineTest, TheClipsKeepTheJumpsOfTheFrameTables) {
    engine::Resources::LoadAll();
    for (const 跳转约束& c : kFighterJumps) {
        engine::ClipPtr clip = FindClip("Dastrel", c.片段);
        ASSERT_NE(clip, nullptr) << c.片段;
        EXPECT_EQ(Check(*clip, c), "");
    }
    for (const 跳转约束& c : kEffectJumps) {
        engine::ClipPtr clip = FindClip("Dastrel黑炎", c.片段);
        ASSERT_NE(clip, nullptr) << c.片段;
        EXPECT_EQ(Check(*clip, c), "");
    }
    // A backward loop's jumping label comes after its body, or it never reaches it.
    auto before = [](const char* tpl, const char* clip, const char* fn, int first, int second) {
        engine::ClipPtr c = FindClip(tpl, clip);
        if (!c) return false;
        const std::vector<float> a = EventTimes(*c, fn, first), b = EventTimes(*c, fn, second);
        return !a.empty() && !b.empty() && a.back() < b.front();
    };
    EXPECT_TRUE(before("Dastrel", "小奥义（炎刀）", "A动画事件", 11, 21));
    EXPECT_TRUE(before("Dastrel黑炎", "二技能黑炎强化", "B动画事件", 2, 3));
    EXPECT_TRUE(before("Dastrel黑炎", "小奥义黑炎持续", "B动画事件", 2, 3));
    // The miss path of "切刀技" ends before the catch's part, so it never switches twice.
    engine::ClipPtr cut = FindClip("Dastrel", "切刀技");
    ASSERT_NE(cut, nullptr);
    EXPECT_TRUE(EndsBefore(*cut, 40));
    // Every attack clip of the fighter ends its stage; every effect clip returns its object.
    ASSERT_FALSE(ClipSet("Dastrel").empty());
    for (const engine::ClipPtr& clip : ClipSet("Dastrel")) {
        bool attack = false, ends = false;
        for (const engine::ClipEvent& e : clip->events) {
            attack = attack || e.function == "A动画事件";
            ends = ends || e.function == "攻击结束";
        }
        if (attack && clip->name != "胜利") {
            EXPECT_TRUE(ends) << clip->name << " never ends its stage";
        }
    }
    for (const char* effect : {"Dastrel雷电", "Dastrel黑炎", "Dastrel炎雷", "Dastrel奥义特效", "Dastrel滤镜", "Dastrel烟雾"}) {
        ASSERT_FALSE(ClipSet(effect).empty()) << effect;
        for (const engine::ClipPtr& clip : ClipSet(effect)) {
            EXPECT_TRUE(HasEventAtEnd(*clip, "对象池销毁", 1e-6f)) << effect << "/" << clip->name << " does not return at its last frame";
        }
    }
}

TEST(DastrelTimelineTest, ATimelineThatBreaksAJumpIsRejected) {
    auto clip = [](std::vector<std::pair<int, int>> frameLabels) {
        engine::AnimationClip c;
        c.name = "切刀技";
        c.frameRate = 30;
        c.length = 72.0f / 30;
        for (auto [frame, label] : frameLabels) {
            engine::ClipEvent e;
            e.time = static_cast<float>(frame) / 30;
            e.function = "A动画事件";
            e.arg.intValue = label;
            c.events.push_back(e);
        }
        return c;
    };
    const 跳转约束& cut = kFighterJumps[0];
    // The jumping label 4 after its target: every catch would jump back onto it for ever.
    EXPECT_NE(Check(clip({{0, 1}, {4, 2}, {8, 3}, {45, 4}, {40, 41}, {46, 5}, {60, 6}}), cut), "");
    // The catch's switch (6) before the target: the miss path would switch twice.
    EXPECT_NE(Check(clip({{0, 1}, {4, 2}, {8, 3}, {12, 4}, {40, 41}, {46, 5}, {30, 6}}), cut), "");
    // A label missing altogether.
    EXPECT_NE(Check(clip({{0, 1}, {4, 2}, {12, 4}, {40, 41}, {46, 5}, {60, 6}}), cut), "");
    EXPECT_EQ(Check(clip({{0, 1}, {4, 2}, {8, 3}, {12, 4}, {40, 41}, {46, 5}, {60, 6}}), cut), "");
}

// ---- a real fight -------------------------------------------------------------------------------

TEST(DastrelFightTest, FightsThePlaceholderUnderComputerControlForAMinute) {
    RosterArena arena(21);
    engine::LogCapture log;
    Dastrel* own = arena.Spawn<Dastrel>("Dastrel", "己方", -4);
    占位角色* foe = arena.Spawn<占位角色>("占位角色", "敌方", 4);
    ASSERT_NE(own, nullptr);
    ASSERT_NE(foe, nullptr);
    own->总血量 = own->当前血量 = foe->总血量 = foe->当前血量 = 2000000;
    arena.Frames(1);
    ASSERT_TRUE(UnderComputerControl({own, foe}, E_人机难度::极难));  // the fighter's own hook decides its skills
    StageTrail trail;
    for (int frame = 0; frame < kFightMinute; ++frame) {
        if (frame % 600 == 0) own->当前奥义点数 = 4;  // the follow-ups and the full ultimate come up
        arena.Frames(1);
        trail.Note(own->攻击状态);
    }
    ExpectNoErrorLine(log);
    EXPECT_LT(foe->当前血量, foe->总血量);
    EXPECT_TRUE(trail.Has("一技能1段") || trail.Has("一技能1段（炎刀）")) << "skill one never used";
    EXPECT_TRUE(trail.Has("二技能1段") || trail.Has("二技能1段（炎刀）")) << "skill two never used";
}

}  // namespace
