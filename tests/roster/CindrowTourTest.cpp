#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "control/人机控制脚本.h"
#include "engine/AnimationClip.h"
#include "engine/Animator.h"
#include "engine/ClipLibrary.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "roster/placeholder/占位角色.h"
#include "roster/village/Cindrow/Cindrow.h"
#include "roster/village/Cindrow/Cindrow蛤蟆脚本.h"
#include "state/E_人机难度.h"
#include "tests/roster/RosterTestTools.h"

// Cindrow: a move tour through both forms that fires every row of the fighter's, the effects' and
// the toad's frame tables; the clip timelines against the jumps of the frame script; a fight
// against the placeholder fighter under computer control.
namespace {

class CindrowTourTest : public RosterDuelTest<Cindrow> {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(SpawnDuel("Cindrow", 5, 1000000));  // the tour must not kill its sparring partner
        arena.Frames(1);
    }

    bool WaitIdle(int maxFrames = 900) { return WaitSettled(maxFrames); }
    // Lets the sparring partner get up, then stands it `dx` in front of the fighter.
    void Ready(float dx = 4) {
        arena.Until([&] { return foe->受击状态 == "无" && !foe->是否无敌; }, 900);  // up, and past the get-up cover
        StandFoeInFront(dx);
        foe->落地();
        arena.Frames(1);
    }
    void Normal() { own->使用普攻(); }
    void One() { own->使用一技能(); }
    void Two() { own->使用二技能(); }
};

TEST_F(CindrowTourTest, BothFormsThroughEveryButtonFireEveryRowOfEveryFrameTable) {
    auto none = [] {};
    // The entrance and a walk in the default form.
    own->攻击转阶段("出场", "出场", 0);
    ASSERT_TRUE(WaitIdle());
    Walk(1, 0, 70);

    // The default chain to the fifth stage; the change window passes untouched, then the
    // sixth-stage window opens: the needle volley.
    Ready();
    ASSERT_TRUE(Hold([&] { Normal(); }, [&] { return In("普攻5段"); }));
    ASSERT_TRUE(Hold(none, [&] { return own->普攻可接 && !own->普攻可切换; }, 120));
    Normal();
    EXPECT_TRUE(In("普攻6段刺"));
    ASSERT_TRUE(WaitIdle());

    // The swing catches the partner and turns into its follow-up with the puddles.
    Ready();
    Two();
    ASSERT_TRUE(In("二技能荡"));
    ASSERT_TRUE(arena.Until([&] { return In("二技能荡秋千命中") || In("无"); }, 120));
    EXPECT_TRUE(In("二技能荡秋千命中")) << "the swing's grab missed a partner standing 4 in front";
    ASSERT_TRUE(WaitIdle());

    // The swing into nothing falls back and lands by itself; with skill one held it turns into
    // the air giant ball from frame 4.
    Ready(30);
    own->二技能冷却计时 = 0;
    Two();
    ASSERT_TRUE(In("二技能荡"));
    ASSERT_TRUE(WaitIdle());
    own->二技能冷却计时 = own->一技能冷却计时 = 0;
    Two();
    ASSERT_TRUE(Hold([&] { One(); }, [&] { return In("一技能巨光玉"); }, 120));
    ASSERT_TRUE(WaitIdle());

    // The ultimate's sound wave catches the partner: the follow-up with the toad background.
    Ready(6);
    own->当前奥义点数 = 4;
    own->使用奥义();
    ASSERT_TRUE(In("奥义"));
    ASSERT_TRUE(arena.Until([&] { return In("奥义2") || In("无"); }, 300));
    EXPECT_TRUE(In("奥义2")) << "the sound-wave grab missed";
    ASSERT_TRUE(WaitIdle(1200));

    // Skill one on the ground, the enhanced fifth stage from its window, and the form change
    // inside the change window: the toad arrives.
    Ready();
    own->一技能冷却计时 = 0;
    One();
    ASSERT_TRUE(In("一技能火"));
    ASSERT_TRUE(Hold(none, [&] { return own->普攻可接; }, 120));
    Normal();
    ASSERT_TRUE(In("普攻5段"));
    ASSERT_TRUE(Hold([&] { Normal(); }, [&] { return own->是Velgrim(); }, 120));
    EXPECT_TRUE(In("普攻5段普"));
    ASSERT_NE(own->当前蛤蟆(), nullptr);
    ASSERT_TRUE(WaitIdle());
    arena.Frames(90);  // the toad's arrival and a lap of its idle clip
    Walk(-1, 0, 70);

    // The Velgrim chain with the toad's paws (the stick down pulls the toad back at the third
    // stage), then the fire volley after the change window.
    Ready();
    arena.director->己方移动按键输入 = {0, -1};
    ASSERT_TRUE(Hold([&] { Normal(); }, [&] { return In("普攻4段普"); }));
    arena.director->己方移动按键输入 = {0, 0};
    ASSERT_TRUE(Hold([&] { Normal(); }, [&] { return In("普攻5段普"); }));
    ASSERT_TRUE(Hold(none, [&] { return own->普攻可接 && !own->普攻可切换; }, 120));
    Normal();
    EXPECT_TRUE(In("普攻6段火"));
    ASSERT_TRUE(WaitIdle());
    EXPECT_TRUE(own->是Velgrim());
    EXPECT_NE(own->当前蛤蟆(), nullptr) << "the enhanced stage's departure keeps the toad while in Velgrim";

    // The needle guard loops into the stab; the toad's tongue and squeeze.
    Ready();
    own->二技能冷却计时 = 0;
    Two();
    ASSERT_TRUE(In("二技能针普"));
    ASSERT_TRUE(arena.Until([&] { return In("二技能扎普"); }, 300));
    ASSERT_TRUE(WaitIdle());
    arena.Frames(60);

    // The run loops once into the dash; the toad sprays.
    Ready();
    own->一技能冷却计时 = 0;
    One();
    ASSERT_TRUE(In("一技能丸跑"));
    ASSERT_TRUE(arena.Until([&] { return In("一技能丸冲"); }, 300));
    ASSERT_TRUE(WaitIdle());

    // A marking hit of the third Velgrim stage, then the run with skill one held: the giant ball
    // from frame 0, which ends the form.
    Ready();
    ASSERT_TRUE(Hold([&] { Normal(); }, [&] { return In("普攻3段普"); }));
    ASSERT_TRUE(WaitIdle());
    ASSERT_NE(own->Cindrow普攻标记目标.Get(), nullptr) << "the third stage did not mark the partner";
    own->一技能冷却计时 = 0;
    ASSERT_TRUE(Hold([&] { One(); }, [&] { return In("一技能巨光玉"); }, 60));
    EXPECT_FALSE(own->是Velgrim());
    ASSERT_TRUE(WaitIdle());

    ExpectEveryRowFired("Cindrow普攻帧表");
    ExpectEveryRowFired("Cindrow技能帧表");
    ExpectEveryRowFired("Cindrow特效帧表");
    ExpectEveryRowFired("Cindrow蛤蟆帧表");
}

// ---- the timelines against the jumps ----------------------------------------------------------

// Where a label must sit on its clip, against a frame of that clip.
struct Placement {
    const char* clip;
    int label;
    enum Relation { Before, After } relation;
    int frame;
    const char* why;
};

// The jumps of the frame script: a jump to frame n of its own clip from label k needs k after n
// (else it loops for ever); labels that must run once sit before the target, labels that must
// run again after it; the form change continues the other enhanced clip at frame 16.
const Placement kFighterPlacements[] = {
    {"普攻5段", 1, Placement::Before, 16, "the change continues the other clip at 16"},
    {"普攻5段", 2, Placement::Before, 16, "the change window opens before the change point"},
    {"普攻5段", 3, Placement::Before, 16, "the change window closes before the change point"},
    {"普攻5段", 4, Placement::After, 16, "the strike runs from the clip changed into"},
    {"普攻5段", 5, Placement::After, 16, "the landing runs from the clip changed into"},
    {"普攻5段普", 1, Placement::Before, 16, "the change continues the other clip at 16"},
    {"普攻5段普", 2, Placement::Before, 16, "the change window opens before the change point"},
    {"普攻5段普", 3, Placement::Before, 16, "the change window closes before the change point"},
    {"普攻5段普", 4, Placement::After, 16, "the strike runs from the clip changed into"},
    {"普攻5段普", 5, Placement::After, 16, "the landing runs from the clip changed into"},
    {"一技能丸跑", 1, Placement::Before, 15, "the run's start runs once"},
    {"一技能丸跑", 2, Placement::Before, 15, "the giant-ball window closes once"},
    {"一技能丸跑", 4, Placement::After, 15, "label 4 jumps back to 15"},
    {"二技能针普", 1, Placement::Before, 8, "the guard starts once"},
    {"二技能针普", 3, Placement::After, 8, "label 3 jumps back to 8"},
    {"奥义2", 1, Placement::Before, 3, "the counter resets once"},
    {"奥义2", 4, Placement::After, 3, "label 4 jumps back to 3"},
    {"奥义2", 4, Placement::Before, 23, "label 4 must not run again after its jump to 23"},
    {"奥义2", 5, Placement::After, 23, "label 5 jumps back to 23"},
    {"奥义2", 5, Placement::Before, 38, "label 5 must not run again after its jump to 38"},
    {"一技能巨光玉", 0, Placement::Before, 4, "the air start skips the charge"},
    {"一技能巨光玉", 1, Placement::Before, 4, "the air start skips the rise"},
    {"一技能巨光玉", 2, Placement::After, 4, "the air start keeps the blink"},
    {"一技能巨光玉", 3, Placement::After, 4, "the air start keeps the ball"},
    {"一技能巨光玉", 4, Placement::After, 4, "the air start keeps the blast"},
    {"一技能巨光玉", 5, Placement::After, 4, "the air start keeps the fall"},
    {"一技能巨光玉", 6, Placement::After, 4, "the air start keeps the landing"},
};
const Placement kToadPlacements[] = {
    {"蛤蟆待机", 2, Placement::After, 1, "the idle loops back to 1"},
    {"蛤蟆1a", 11, Placement::Before, 0x7fff, ""},  // placed by the ordering rule below
    {"蛤蟆吐舌", 1, Placement::Before, 58, "the stab's squeeze starts at 58"},
    {"蛤蟆吐舌", 2, Placement::Before, 58, "the stab's squeeze starts at 58: no second tongue"},
    {"蛤蟆吐舌", 4, Placement::After, 58, "the squeeze runs from 58"},
    {"蛤蟆吐舌", 5, Placement::After, 58, "the return to idle runs from 58"},
};

// Labels that must fire before another label of the same clip (the later one leaves the clip).
struct Order {
    const char* clip;
    const char* function;
    int first;
    int then;
};
const Order kOrders[] = {
    {"蛤蟆1a", "B动画事件", 11, 2},        // idle at label 2 leaves the clip
    {"蛤蟆2a", "B动画事件", 3, 4},
    {"蛤蟆4a", "B动画事件", 2, 4},
    {"蛤蟆喷水", "B动画事件", 1, 2},
    {"蛤蟆退场", "B动画事件", 4, 5},       // the pool check comes before the return to idle
    {"二技能荡", "A动画事件", 3, 5},       // the miss path lands after its fall
    {"二技能荡秋千命中", "A动画事件", 1, 11},
    {"二技能荡秋千命中", "A动画事件", 11, 12},
    {"奥义", "A动画事件", 3, 4},           // the grab is tested after it was spawned
};

using Clips = std::vector<engine::AnimationClip>;

Clips Load(const char* set) {
    Clips out;
    for (const engine::ClipPtr& c : ClipSet(set))
        if (c) out.push_back(*c);
    return out;
}

// Every label's frame (or -1 when the clip does not carry it) and the failures of the rules.
std::vector<std::string> Check(const Clips& clips, const char* function, const Placement* placements, int n,
                               bool checkEnds) {
    std::vector<std::string> faults;
    auto find = [&](const char* name) -> const engine::AnimationClip* {
        for (const engine::AnimationClip& c : clips)
            if (c.name == name) return &c;
        return nullptr;
    };
    for (int i = 0; i < n; ++i) {
        const Placement& p = placements[i];
        if (p.frame == 0x7fff) continue;
        const engine::AnimationClip* c = find(p.clip);
        if (!c) {
            faults.push_back(std::string(p.clip) + ": no clip");
            continue;
        }
        const float at = LabelFrame(*c, function, p.label);
        if (at < 0) {
            faults.push_back(std::string(p.clip) + ": no label " + std::to_string(p.label));
            continue;
        }
        const bool ok = p.relation == Placement::Before ? at < p.frame - 0.01f : at > p.frame + 0.01f;
        if (!ok)
            faults.push_back(std::string(p.clip) + " label " + std::to_string(p.label) + " at frame " +
                             std::to_string(at) + ": " + p.why);
    }
    for (const Order& o : kOrders) {
        if (std::string(o.function) != function) continue;
        const engine::AnimationClip* c = find(o.clip);
        if (!c) continue;
        const float a = LabelFrame(*c, function, o.first), b = LabelFrame(*c, function, o.then);
        if (a < 0 || b < 0 || !(a < b))
            faults.push_back(std::string(o.clip) + ": label " + std::to_string(o.first) + " must come before " +
                             std::to_string(o.then));
    }
    for (const engine::AnimationClip& c : clips)
        for (const engine::ClipEvent& e : c.events)
            if ((e.function == "A动画事件" || e.function == "B动画事件") && e.time * c.frameRate < 0.5f)
                faults.push_back(c.name + ": a label on the clip's first frame runs under the clip left behind");
    if (checkEnds) {
        const char* stages[] = {"普攻1段", "普攻2段", "普攻3段", "普攻4段", "普攻5段", "普攻6段刺", "普攻1段普",
                                "普攻2段普", "普攻3段普", "普攻4段普", "普攻5段普", "普攻6段火", "一技能火",
                                "一技能巨光玉", "一技能丸跑", "一技能丸冲", "二技能荡", "二技能荡秋千命中",
                                "二技能针普", "二技能扎普", "奥义", "奥义2", "出场"};
        for (const char* s : stages) {
            const engine::AnimationClip* c = find(s);
            if (!c || !HasEventAtEnd(*c, "攻击结束")) faults.push_back(std::string(s) + " does not end with 攻击结束");
        }
    }
    return faults;
}

TEST(CindrowTimelineTest, TheClipsPlaceEveryLabelWhereTheJumpsOfTheFrameScriptNeedIt) {
    engine::Resources::LoadAll();
    for (const std::string& f :
         Check(Load("Cindrow"), "A动画事件", kFighterPlacements, std::size(kFighterPlacements), true))
        ADD_FAILURE() << f;
    for (const std::string& f : Check(Load("Cindrow蛤蟆"), "B动画事件", kToadPlacements, std::size(kToadPlacements), false))
        ADD_FAILURE() << f;
    for (const char* set : {"Cindrow特效", "Cindrow奥义蛤蟆背景"})
        for (const std::string& f : Check(Load(set), "B动画事件", nullptr, 0, false)) ADD_FAILURE() << f;
}

TEST(CindrowTimelineTest, ATimelineThatBreaksAJumpIsRejected) {
    engine::Resources::LoadAll();
    struct Break {
        const char* clip;
        const char* function;
        int label;
        float frame;  // where the broken timeline puts the label
        bool toad;
    };
    const Break breaks[] = {
        {"奥义2", "A动画事件", 4, 30, false},      // after its own jump to 23: loops for ever
        {"二技能针普", "A动画事件", 3, 6, false},  // before its target 8
        {"普攻5段", "A动画事件", 4, 12, false},    // lost by the form change
        {"一技能巨光玉", "A动画事件", 0, 0, false},  // on the first frame
        {"蛤蟆待机", "B动画事件", 2, 0.8f, true},  // before the idle's loop frame
        {"蛤蟆退场", "B动画事件", 4, 31, true},    // after the return to idle
    };
    for (const Break& b : breaks) {
        Clips clips = Load(b.toad ? "Cindrow蛤蟆" : "Cindrow");
        for (engine::AnimationClip& c : clips)
            if (c.name == b.clip)
                for (engine::ClipEvent& e : c.events)
                    if (e.function == b.function && e.arg.intValue == b.label) e.time = b.frame / c.frameRate;
        const std::vector<std::string> faults =
            b.toad ? Check(clips, b.function, kToadPlacements, std::size(kToadPlacements), false)
                   : Check(clips, b.function, kFighterPlacements, std::size(kFighterPlacements), true);
        EXPECT_FALSE(faults.empty()) << b.clip << " label " << b.label << " at frame " << b.frame
                                     << " passed the check";
    }
}

// ---- a fight ------------------------------------------------------------------------------------

TEST(CindrowFightTest, SixtySecondsAgainstThePlaceholderUnderComputerControlLogNoError) {
    for (E_人机难度 level : {E_人机难度::一般, E_人机难度::地狱}) {
        RosterArena arena(11);
        engine::LogCapture log;  // after the content is loaded: only the fight's lines
        Cindrow* own = arena.Spawn<Cindrow>("Cindrow", "己方", -8);
        占位角色* foe = arena.Spawn<占位角色>("占位角色", "敌方", 8);
        ASSERT_NE(own, nullptr);
        ASSERT_NE(foe, nullptr);
        own->总血量 = own->当前血量 = foe->总血量 = foe->当前血量 = 60000;  // both live the whole minute
        ASSERT_TRUE(UnderComputerControl({own, foe}, level));
        bool velgrim = false;
        const StageTrail trail = FightFor(arena, *own, kFightMinute, [&] { velgrim = velgrim || own->是Velgrim(); });
        ExpectNoErrorLine(log);
        EXPECT_LT(foe->当前血量, foe->总血量) << "Cindrow never hit";
        EXPECT_TRUE(trail.HasPrefix("普攻"));
        EXPECT_TRUE(trail.HasPrefix("一技能"));
        EXPECT_TRUE(trail.HasPrefix("二技能"));
        EXPECT_TRUE(velgrim) << "the opponent never changed form";
    }
}

}  // namespace
