// Ulrevin, the sand fighter: its move tour, its timelines, the sand meter and shield, the
// platform form, the normal chain and sand dash, the skills with their pits and second stages,
// the sand recall, the scroll and ultimate rules, the effect script and its boxes, the computer
// opponent's hook, and a fight against the stand-in fighter.
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "control/人机控制脚本.h"
#include "engine/AnimationClip.h"
#include "engine/Animator.h"
#include "engine/ClipLibrary.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "fighter/抓取框.h"
#include "fighter/攻击框.h"
#include "fighter/攻击框行.h"
#include "roster/placeholder/占位角色.h"
#include "roster/village/Ulrevin/Ulrevin.h"
#include "roster/village/Ulrevin/Ulrevin特效脚本.h"
#include "state/E_人机难度.h"
#include "tests/roster/RosterTestTools.h"

namespace {

using engine::Vec2;
using engine::Vec3;

// One tolerance serves both clip times in seconds and world positions. At 60 frames a second a
// frame lasts about 0.0167 s, so an event that is a whole frame off is still told apart.
constexpr float kEps = 1e-3f;

// ---- the scene ------------------------------------------------------------------------------

// Ulrevin of "己方" at x = 0 and, when asked, the stand-in fighter of "敌方" at `foeX`. The first
// frame has run (both start hooks).
struct UlrevinScene {
    // `u` and `foe` are plain pointers into this arena's world. They must not be used after the
    // scene leaves its scope, which is why the tests that loop over cases build a new scene in
    // each round.
    RosterArena arena;
    Ulrevin* u = nullptr;
    占位角色* foe = nullptr;

    // `foe` stays null unless `withFoe` is true, so a test that calls FoeHits(s.foe) has to ask
    // for it. A fighter spawned later by the test itself has missed this first frame and needs one
    // of its own.
    explicit UlrevinScene(bool withFoe = false, float foeX = 6) {
        u = arena.Spawn<Ulrevin>("Ulrevin", "己方", 0);
        if (withFoe) foe = arena.Spawn<占位角色>("占位角色", "敌方", foeX);
        arena.Frames(1);
    }

    void Frames(int n) { arena.Frames(n); }
    template <class Done>
    bool Until(Done done, int maxFrames = 600) {
        return arena.Until(done, maxFrames);
    }
    // Presses `action` once per frame (a held button) until `done`.
    template <class Done>
    bool Hold(void (Ulrevin::*action)(), Done done, int maxFrames = 600) {
        // The press is repeated every frame, so one call can walk through a whole chain: holding
        // 使用普攻 until "普攻5段" passes the earlier stages on the way. It gives false when `maxFrames`
        // run out, hence the ASSERT_TRUE around the calls.
        return arena.Hold([&] { (u->*action)(); }, done, maxFrames);
    }
    bool HoldUntilState(void (Ulrevin::*action)(), const std::string& state, int maxFrames = 600) {
        return Hold(action, [&] { return u->攻击状态 == state; }, maxFrames);
    }
    bool UntilIdle(int maxFrames = 600) {
        // Looks at the attack state alone. A fighter that stands on the platform in the form 沙底座
        // is idle in this sense too, which EnterForm relies on.
        return Until([&] { return u->攻击状态 == "无"; }, maxFrames);
    }

    // The live effects of the fighter playing `clip`.
    std::vector<Ulrevin特效脚本*> Effects(const std::string& clip) {
        // Matches the clip an effect plays now. An effect that changes its clip drops out of one
        // list and turns up in another, as a pit does when the recall switches it to
        // "Ulrevin子技能收沙".
        return EffectsPlaying<Ulrevin特效脚本>(arena.world, clip);
    }
    template <class Box>
    std::vector<Box*> BoxesOf(const 攻击特效脚本* e) {
        // Works for 攻击框 and 抓取框 alike, since both carry 绑定特效. Boxes are short-lived, so callers
        // ask again after each frame instead of keeping the pointers.
        std::vector<Box*> out;
        for (Box* b : arena.world.FindObjectsOfType<Box>())
            if (b->绑定特效.Get() == e) out.push_back(b);
        return out;
    }

    // Runs the normal chain into the form and waits until the fighter idles on the platform.
    void EnterForm() {
        // The form already begins when stage five is entered, and its five seconds run while the
        // fighter finishes that move. On return less than 5 s are therefore left. A failed ASSERT
        // leaves only this helper, not the calling test.
        ASSERT_TRUE(HoldUntilState(&Ulrevin::使用普攻, "普攻5段"));
        ASSERT_EQ(u->特殊形态, "沙底座");
        ASSERT_TRUE(UntilIdle());
    }
};

float BaseY(const Character* c) { return c->底座位置->position().y; }
// The y of the base is the depth on the field, so the height of the body is the difference of the
// two: 0 on the ground and more than 2 on the platform.
float SpriteHeight(const Character* c) { return c->角色位置->position().y - BaseY(c); }

// A box from the stand-in at its own base: 100 damage, strength 1, a short stagger; deep enough
// to reach a body raised on the platform.
void FoeHits(占位角色* foe) {
    // Strength 1 is below the shield's armour level 2, so a shielded fighter pays in the meter but
    // does not stagger. The box is 8 wide around the foe's base, so a foe at x = 1 reaches a
    // fighter at 0.
    const 攻击框行 row{.说明 = "普攻", .伤害 = 100, .强度 = 1, .跟随 = "跟随底座", .宽 = 8, .深 = 10, .持续 = 0.1f,
                       .高度 = {false, 0, 8}, .浮空 = {"击飞", 6, "空中受击1"}, .站立 = {"僵直", 0.4f, "地面受击1"}};
    foe->生成攻击框(row);
}

// ---- timelines ----------------------------------------------------------------------------------

float First(const std::vector<float>& t) { return t.empty() ? -1 : t.front(); }

// The fighter's attack clips and the A动画事件 numbers each must carry, in this order.
const std::map<std::string, std::vector<int>> kFighterLabels = {
    {"出场", {0}},          {"沙化", {0}},           {"普攻1段", {0}},       {"普攻2段", {0, 1, 2}},
    {"普攻3段", {0}},       {"普攻4段", {0, 1, 2}},  {"普攻5段", {0}},       {"强化普攻1段", {0}},
    {"强化普攻2段", {0}},   {"强化普攻3段", {0, 1}}, {"退出沙底座", {0}},    {"一技能1段", {0, 1, 2}},
    {"一技能2段", {0, 1}},  {"二技能1段", {0, 1}},   {"二技能2段", {0, 1}},  {"子技能1段", {0, 1, 2}},
    {"奥义", {0, 1, 2, 3}},
};
// The effect clips and their B动画事件 numbers in the order they must fire.
const std::map<std::string, std::vector<int>> kEffectLabels = {
    {"Ulrevin1a", {0}},           {"Ulrevin2a", {0, 1}},          {"Ulrevin3a", {0}},
    {"Ulrevin4a", {0, 1}},        {"Ulrevin强化1a", {0, 1}},      {"Ulrevin强化2a", {0, 1}},
    {"Ulrevin强化3a", {0, 1}},    {"Ulrevin1技能", {0, 1, 2}},    {"Ulrevin1技能2段", {0, 1, 2}},
    {"Ulrevin2技能", {0, 1, 2, 3}}, {"Ulrevin2技能2段", {0, 1, 2}}, {"Ulrevin子技能收沙", {0, 1}},
    {"Ulrevin奥义", {0, 1, 2, 3, 4, 5, 6}},
};

// What the fighter's and the effect's clips must hold for the moves to play as written:
// - every attack clip carries its numbers once each, in order (a stage-2 anchor before the
//   stages that use it, the sand-dash window opening before it closes, the grab before the hit
//   that breaks it, the pit drop after the hit) and ends with 攻击结束 on its last frame;
// - the second normal stage opens its next stage only after it has recorded the anchor (0), and
//   the sand-dash window (1 .. 2) opens before the normal window so a held direction can use it;
// - the descent flag of the listed moves is set before the move ends, and no earlier than the
//   number that sends out the move's effect (a spent form must not land the fighter first);
// - the skill stages and the recall open the follow-up into the fifth normal stage;
// - every effect clip returns the effect to the pool on its last frame; the pit clips keep the
//   pit past its 3 s window and release the reference (900001 / 900002) after the window and
//   before the return.
std::vector<std::string> TimelineProblems(const ClipMap& fighter, const ClipMap& effect) {
    // Problems are collected instead of stopping at the first one, and an empty list means the
    // clips are good. First() gives -1 for an event that does not exist, and the comparisons below
    // use this so that a missing event fails them as well.
    std::vector<std::string> out;
    // `last` starts at -1 so that an event at time 0 passes. Only an earlier time is refused, so
    // two numbers may share a frame. Numbers that a clip carries beyond the list are not reported.
    auto labelsInOrder = [&](const ClipMap& set, const std::string& name, const std::vector<int>& labels,
                             const char* function) {
        auto it = set.find(name);
        if (it == set.end()) {
            out.push_back("missing clip " + name);
            return;
        }
        float last = -1;
        for (int label : labels) {
            std::vector<float> t = EventTimes(it->second, function, label);
            if (t.size() != 1) {
                out.push_back(name + ": " + function + " " + std::to_string(label) + " must fire once");
                // `last` keeps the time of the last good number, so one missing or doubled event
                // does not make the following ones look out of order.
                continue;
            }
            if (t[0] < last) out.push_back(name + ": " + function + " " + std::to_string(label) + " out of order");
            last = t[0];
        }
    };
    for (const auto& [name, labels] : kFighterLabels) {
        labelsInOrder(fighter, name, labels, "A动画事件");
        auto it = fighter.find(name);
        // The missing clip was already reported by labelsInOrder, so it is only skipped here; the
        // checks further down do the same.
        if (it == fighter.end()) continue;
        const engine::AnimationClip& c = it->second;
        // A missing 攻击结束 counts as -1 and fails too. Because only the first one is compared, an
        // extra early one is also caught.
        if (std::fabs(First(EventTimes(c, "攻击结束")) - c.length) > kEps) out.push_back(name + ": no 攻击结束 on its last frame");
        // This catches what the order check lets through: a descent flag moved to 0.7 s still
        // comes after number 0, but it lies behind the end of the clip.
        for (const engine::ClipEvent& e : c.events)
            if (e.time > c.length + kEps) out.push_back(name + ": event past the end");
    }
    if (auto it = fighter.find("普攻2段"); it != fighter.end()) {
        // A missing window gives -1, which is below the anchor's time and is reported by the first
        // check. The `next >= 0` in the second check keeps the same fault from being listed twice.
        const float next = First(EventTimes(it->second, "普攻下一段可接", 1));
        if (next < First(EventTimes(it->second, "A动画事件", 0)))
            out.push_back("普攻2段: the next stage opens before the anchor");
        if (next >= 0 && next < First(EventTimes(it->second, "A动画事件", 2)))
            out.push_back("普攻2段: the next stage opens inside the sand-dash window");
    }
    // Only the presence of the window is asked for, not its time. A window moved to 99 s is still
    // found here and is reported by the check for events past the end.
    for (const char* name : {"一技能1段", "一技能2段", "二技能1段", "二技能2段", "子技能1段"}) {
        auto it = fighter.find(name);
        if (it == fighter.end()) continue;
        if (EventTimes(it->second, "普攻下一段可接", 1).empty()) out.push_back(std::string(name) + ": no window into 普攻5段");
    }
    // The number beside each name is the event that sends out the move's effect. For 一技能1段 this
    // meets the order check from the other side: number 1 may be neither later nor earlier than
    // number 2, so both must fall on the same time.
    for (const auto& [name, strike] : std::map<std::string, int>{{"强化普攻3段", 0}, {"一技能1段", 2}, {"二技能1段", 0}}) {
        auto it = fighter.find(name);
        if (it == fighter.end()) continue;
        if (First(EventTimes(it->second, "A动画事件", 1)) < First(EventTimes(it->second, "A动画事件", strike)))
            out.push_back(name + ": the descent flag comes before the move strikes");
    }
    for (const auto& [name, labels] : kEffectLabels) labelsInOrder(effect, name, labels, "B动画事件");
    for (const auto& [name, c] : effect) {
        // Clips without events are passed over. As soon as a clip has one, it must also carry
        // 对象池销毁 at its full length; a missing one counts as -1 and is reported.
        if (c.events.empty()) continue;
        if (std::fabs(First(EventTimes(c, "对象池销毁")) - c.length) > kEps) out.push_back(name + ": not returned on its last frame");
    }
    for (const auto& [pit, release] : std::map<std::string, int>{{"Ulrevin1技能沙坑", 900001}, {"Ulrevin2技能沙坑", 900002}}) {
        auto it = effect.find(pit);
        if (it == effect.end()) {
            out.push_back("missing clip " + pit);
            continue;
        }
        // The release only clears the pit's reference when the second-stage window is at 0, so an
        // event inside the 3 s would do nothing. It must therefore lie strictly after 3 s and no
        // later than the return; 2.0 s fails the first check, and a missing release (-1) does too.
        const float at = First(EventTimes(it->second, "B动画事件", release));
        if (at <= 3.0f) out.push_back(pit + ": released within its 3 s window");
        if (at > First(EventTimes(it->second, "对象池销毁"))) out.push_back(pit + ": released after its return");
    }
    return out;
}

class UlrevinTimelineTest : public ::testing::Test {
protected:
    // This suite builds no arena, so the content is loaded here, once, before the first clips are
    // copied.
    static void SetUpTestSuite() { engine::Resources::LoadAll(); }
};

TEST_F(UlrevinTimelineTest, TheContentTimelinesKeepEveryConstraint) {
    const ClipMap fighter = CopyClips("Ulrevin"), effect = CopyClips("Ulrevin特效");
    // Empty sets are stopped here; otherwise the list below would only repeat "missing clip" for
    // each entry of the tables.
    ASSERT_FALSE(fighter.empty());
    ASSERT_FALSE(effect.empty());
    for (const std::string& p : TimelineProblems(fighter, effect)) ADD_FAILURE() << p;
}

// Each broken timeline is one the moves cannot survive; the check must name it.
TEST_F(UlrevinTimelineTest, BrokenTimelinesAreRejected) {
    struct Case {
        const char* what;
        bool fighterSide;
        const char* clip;
        std::function<void(engine::AnimationClip&)> breakIt;
    };
    // Moves every event of `function` whose argument is `value`; a negative value takes any
    // argument, as needed for 攻击结束 and 对象池销毁. The events are sorted again so the list stays in
    // time order, and the stable sort keeps the order of events that share a time.
    auto move = [](const char* function, int value, float to) {
        return [=](engine::AnimationClip& c) {
            for (engine::ClipEvent& e : c.events)
                if (e.function == function && (value < 0 || e.arg.intValue == value)) e.time = to;
            std::stable_sort(c.events.begin(), c.events.end(),
                             [](const engine::ClipEvent& a, const engine::ClipEvent& b) { return a.time < b.time; });
        };
    };
    const Case cases[] = {
        {"sand-dash window closes before it opens", true, "普攻2段", move("A动画事件", 1, 0.5f)},
        {"next stage opens before the anchor", true, "普攻2段", move("普攻下一段可接", 1, 0.0f)},
        {"pit drop before the crushing hit's grab", false, "Ulrevin1技能", move("B动画事件", 1, 0.5f)},
        {"skill-one pit released inside its window", false, "Ulrevin1技能沙坑", move("B动画事件", 900001, 2.0f)},
        {"skill-two pit released after its return", false, "Ulrevin2技能沙坑", move("B动画事件", 900002, 3.4f)},
        {"descent flag after the end", true, "强化普攻3段", move("A动画事件", 1, 0.7f)},
        {"descent flag before skill one's sand", true, "一技能1段", move("A动画事件", 1, 0.1f)},
        {"ultimate without 攻击结束", true, "奥义", move("攻击结束", -1, 1.0f)},
        {"effect not returned at its end", false, "Ulrevin奥义", move("对象池销毁", -1, 2.0f)},
        {"skill stage without the jump into stage five", true, "二技能1段", move("普攻下一段可接", 1, 99.0f)},
    };
    for (const Case& c : cases) {
        // Each case works on new copies, so the damage of one case does not leak into the next.
        ClipMap fighter = CopyClips("Ulrevin"), effect = CopyClips("Ulrevin特效");
        ClipMap& set = c.fighterSide ? fighter : effect;
        // Without this check `set[c.clip]` would create an empty clip under a mistyped name, and
        // the case would then fail the timeline check for the wrong reason.
        ASSERT_TRUE(set.count(c.clip)) << c.clip;
        c.breakIt(set[c.clip]);
        // Any problem is enough; its text is not compared. The unbroken content yields none in the
        // test above, so whatever is listed here comes from the one moved event.
        EXPECT_FALSE(TimelineProblems(fighter, effect).empty()) << c.what;
    }
}

// ---- the move tour --------------------------------------------------------------------------------

class UlrevinMoveTourTest : public ::testing::Test {};

TEST_F(UlrevinMoveTourTest, EveryRowOfEveryTableFires) {
    // One scene runs through all moves in a row, because the row check at the end needs the whole
    // tour. A move dropped from the middle shows up there as rows that did not fire.
    UlrevinScene s;
    Ulrevin* u = s.u;

    // The entrance is not on a button, so its state is entered directly.
    u->攻击转阶段("出场", "出场", 0);
    ASSERT_TRUE(s.UntilIdle());

    // Normal chain with a sand dash, into the form; the enhanced loop until the form runs out.
    ASSERT_TRUE(s.HoldUntilState(&Ulrevin::使用普攻, "普攻2段"));
    // The direction is set only once the window is open, since the press reads both at that
    // moment: the open window and a held direction turn it into the dash instead of the next
    // stage.
    ASSERT_TRUE(s.Until([&] { return u->是否可沙化; }));
    u->输入方向 = {1, 0};
    u->使用普攻();
    ASSERT_EQ(u->攻击状态, "沙化");
    ASSERT_TRUE(s.HoldUntilState(&Ulrevin::使用普攻, "普攻5段"));
    ASSERT_TRUE(s.HoldUntilState(&Ulrevin::使用普攻, "强化普攻3段"));
    // The button is held until the form's five seconds are over and the running move has let the
    // fighter down. That takes longer than the other waits, so 900 frames (15 s) are allowed.
    ASSERT_TRUE(s.HoldUntilState(&Ulrevin::使用普攻, "退出沙底座", 900));
    // The chain again without a direction: the sand-dash window closes by itself.
    ASSERT_TRUE(s.HoldUntilState(&Ulrevin::使用普攻, "普攻3段"));
    ASSERT_TRUE(s.UntilIdle());

    // Both skills, their pits and second stages.
    u->当前能量 = 90;
    // The meter was set to 90 because the second stage below costs 40, and with less than that the
    // press would fire nothing.
    ASSERT_TRUE(s.HoldUntilState(&Ulrevin::使用一技能, "一技能1段"));
    ASSERT_TRUE(s.Until([&] { return u->一技能沙坑有效() != nullptr; }));
    ASSERT_TRUE(s.UntilIdle());
    // The first stage's cooldown is still running here, so it is the pit's open window that turns
    // the same button into the second stage.
    ASSERT_TRUE(s.HoldUntilState(&Ulrevin::使用一技能, "一技能2段"));
    ASSERT_TRUE(s.UntilIdle());
    ASSERT_TRUE(s.HoldUntilState(&Ulrevin::使用二技能, "二技能1段"));
    ASSERT_TRUE(s.Until([&] { return u->二技能沙坑有效() != nullptr; }));
    ASSERT_TRUE(s.UntilIdle());
    // Filled again so that the 40 for this second stage are there, whatever the first one took and
    // the upkeep gave back.
    u->当前能量 = 90;
    ASSERT_TRUE(s.HoldUntilState(&Ulrevin::使用二技能, "二技能2段"));
    ASSERT_TRUE(s.UntilIdle());

    // Both pits again, then the recall.
    u->冷却重置();
    s.Frames(12);
    ASSERT_TRUE(s.HoldUntilState(&Ulrevin::使用一技能, "一技能1段"));
    ASSERT_TRUE(s.UntilIdle());
    ASSERT_TRUE(s.HoldUntilState(&Ulrevin::使用二技能, "二技能1段"));
    // The recall is only offered while a pit is there, so the skill-two pit is awaited before its
    // button is held.
    ASSERT_TRUE(s.Until([&] { return u->二技能沙坑有效() != nullptr; }));
    ASSERT_TRUE(s.UntilIdle());
    ASSERT_TRUE(s.HoldUntilState(&Ulrevin::使用子技能一, "子技能1段"));
    ASSERT_TRUE(s.UntilIdle());

    // The ultimate.
    u->当前奥义点数 = 4;
    ASSERT_TRUE(s.HoldUntilState(&Ulrevin::使用奥义, "奥义"));
    ASSERT_TRUE(s.UntilIdle());
    // The ultimate's effect plays its own clip and may outlast the fighter's move, so another
    // second is run before the rows are counted.
    s.Frames(60);

    ExpectEveryRowFired("Ulrevin帧表");
    ExpectEveryRowFired("Ulrevin特效帧表");
    ExpectEveryRowFired("Ulrevin特效攻击框");
    ExpectEveryRowFired("Ulrevin特效抓取框");
}

// ---- sand meter and shield ------------------------------------------------------------------------

class UlrevinShieldTest : public ::testing::Test {};

// The meter starts at 50 and gains 2.5 a second, so it reaches 100 after 20 s. The test looks half
// a second before that and then allows a second for the shield to appear.
TEST_F(UlrevinShieldTest, AFreshFighterRaisesItsShieldAfterTwentySecondsAndDropsItAtSeventyFive) {
    UlrevinScene s;
    Ulrevin* u = s.u;
    EXPECT_NEAR(u->当前能量, 50, 0.1f);
    EXPECT_FALSE(u->是否沙盾);
    ASSERT_TRUE(u->沙盾);
    EXPECT_FALSE(u->沙盾->activeSelf());

    s.Frames(60 * 20 - 30);
    EXPECT_FALSE(u->是否沙盾) << "up before 20 s";
    ASSERT_TRUE(s.Until([&] { return u->是否沙盾; }, 60));
    EXPECT_FLOAT_EQ(u->当前能量, 100);
    EXPECT_TRUE(u->沙盾->activeSelf());

    s.Frames(2);
    EXPECT_TRUE(u->是否霸体);
    EXPECT_FALSE(u->是否护盾);
    EXPECT_EQ(u->霸体等级, 2);
    EXPECT_FLOAT_EQ(u->免伤率, 0.99f);
    EXPECT_LT(u->当前能量, 100) << "drains while up";

    // 25 points at 8 per second: 3.125 s.
    int frames = 0;
    // The comma counts one frame for each check before the shield is looked at. From 100 down to
    // 75 at 8 a second is 187.5 frames; the two frames already run after the shield rose fit into
    // the tolerance of 0.1 s (6 frames).
    ASSERT_TRUE(s.Until([&] { return ++frames, !u->是否沙盾; }, 400));
    EXPECT_NEAR(frames / 60.0f, 3.125f, 0.1f);
    EXPECT_LE(u->当前能量, 75);
    EXPECT_FALSE(u->是否霸体);
    EXPECT_EQ(u->霸体等级, 1);
    EXPECT_FLOAT_EQ(u->免伤率, 0);
    EXPECT_FALSE(u->沙盾->activeSelf());

    // Back to 100 in 10 s.
    s.Frames(60 * 10 - 30);
    EXPECT_FALSE(u->是否沙盾);
    EXPECT_TRUE(s.Until([&] { return u->是否沙盾; }, 60));
}

TEST_F(UlrevinShieldTest, HitsWhileUpCostFiveAndTheOneThatLeavesSeventyFiveDropsIt) {
    UlrevinScene s(true, 1);
    Ulrevin* u = s.u;
    // Set just below 100 and not to 100, because only a gain that reaches 100 raises the shield.
    // One frame adds about 0.04, which is enough from 99.99.
    u->当前能量 = 99.99f;
    ASSERT_TRUE(s.Until([&] { return u->是否沙盾; }, 10));
    s.Frames(1);

    u->当前能量 = 90;
    const int health = u->当前血量;
    FoeHits(s.foe);
    // The drain alone takes at most 4 in these 30 frames, from 90 to 86, so a value below 86 needs
    // the hit's 5. The tolerance of 0.5 in the next check covers the few frames of drain around
    // the hit.
    ASSERT_TRUE(s.Until([&] { return u->当前能量 < 86; }, 30)) << "the hit cost nothing";
    EXPECT_NEAR(u->当前能量, 85, 0.5f);
    EXPECT_TRUE(u->是否沙盾);
    EXPECT_EQ(u->受击状态, 受击态::无) << "armour 2 ignores a strength-1 reaction";
    EXPECT_GT(u->当前血量, health - 10) << "99 % of the damage is removed";

    s.Frames(20);
    // 79 minus 5 is 74 and so below the limit, while 30 frames of drain alone would only come down
    // to 75. The first hit, in contrast, left about 85 and kept the shield.
    u->当前能量 = 79;
    FoeHits(s.foe);
    ASSERT_TRUE(s.Until([&] { return u->当前能量 < 75; }, 30));
    // The meter has fallen through the hit, but the shield is taken down by the upkeep, so one
    // more frame is needed.
    s.Frames(1);
    EXPECT_FALSE(u->是否沙盾);
    EXPECT_FALSE(u->沙盾->activeSelf());
}

TEST_F(UlrevinShieldTest, TheRecallKeepsFillingWithTheShieldUpAndHoldsItAtHundred) {
    UlrevinScene s;
    Ulrevin* u = s.u;
    u->当前能量 = 99.99f;
    ASSERT_TRUE(s.Until([&] { return u->是否沙盾; }, 10));
    // There is no pit in this scene, so the recall has to be opened by hand before the press.
    u->子技能一可接 = true;
    u->使用子技能一();
    ASSERT_EQ(u->攻击状态, "子技能1段");
    for (int i = 0; i < 30 && u->攻击状态 == "子技能1段"; ++i) {
        s.Frames(1);
        // The shield otherwise costs 8 a second, about 0.13 a frame, so a single drained frame
        // would already fail this exact comparison.
        EXPECT_FLOAT_EQ(u->当前能量, 100) << "frame " << i;
        EXPECT_TRUE(u->是否沙盾);
    }
}

TEST_F(UlrevinShieldTest, AMeterSetToHundredFromOutsideDoesNotRaiseTheShield) {
    UlrevinScene s;
    Ulrevin* u = s.u;
    // Writing the field is not a gain: the upkeep cuts 120 down to 100, but the shield stays down.
    // The recall's own bonus past 100, tested further below, does raise it.
    u->当前能量 = 120;
    s.Frames(30);
    EXPECT_FALSE(u->是否沙盾);
    EXPECT_FLOAT_EQ(u->当前能量, 100) << "capped by the base upkeep";
}

TEST_F(UlrevinShieldTest, ACooldownResetRaisesTheMeterToNinetyNine) {
    struct Case {
        float before, after;
    };
    // The reset lifts the meter to 99 but does not lower it: 98.5 becomes 99, and 100 stays 100.
    for (const Case c : {Case{50, 99}, Case{98.5f, 99}, Case{100, 100}}) {
        UlrevinScene s;
        s.u->当前能量 = c.before;
        s.u->冷却重置();
        EXPECT_FLOAT_EQ(s.u->当前能量, c.after) << c.before;
    }
}

TEST_F(UlrevinShieldTest, ArmourFollowsTheClipUnlessTimedArmourRuns) {
    struct Case {
        void (Ulrevin::*action)();
        const char* state;
        bool shield;
        int level;
    };
    // Without the shield the level is the one the clip asks for, from 0 for a normal attack to 3
    // for the ultimate. In the last row the same normal attack keeps level 2, because the shield's
    // armour goes before the clip's.
    const Case cases[] = {
        {&Ulrevin::使用普攻, "普攻1段", false, 0},
        {&Ulrevin::使用一技能, "一技能1段", false, 1},
        {&Ulrevin::使用二技能, "二技能1段", false, 1},
        {&Ulrevin::使用奥义, "奥义", false, 3},
        {&Ulrevin::使用普攻, "普攻1段", true, 2},
    };
    for (const Case& c : cases) {
        UlrevinScene s;
        Ulrevin* u = s.u;
        u->当前奥义点数 = 4;
        if (c.shield) {
            u->当前能量 = 99.99f;
            ASSERT_TRUE(s.Until([&] { return u->是否沙盾; }, 10));
        }
        ASSERT_TRUE(s.HoldUntilState(c.action, c.state));
        s.Frames(3);
        EXPECT_EQ(u->霸体等级, c.level) << c.state << (c.shield ? " with the shield" : "");
    }
}

// ---- the normal chain, the sand dash and the form ----------------------------------------------

class UlrevinNormalTest : public ::testing::Test {};

TEST_F(UlrevinNormalTest, TheSandDashNeedsTheWindowAndADirection) {
    struct Case {
        const char* what;
        bool waitForWindow;
        Vec2 input;
        bool dashes;
    };
    const Case cases[] = {
        {"window open, direction held", true, {1, 0}, true},
        {"window open, depth held", true, {0, -1}, true},
        {"window open, no direction", true, {0, 0}, false},
        {"before the window, direction held", false, {1, 0}, false},
    };
    for (const Case& c : cases) {
        UlrevinScene s;
        Ulrevin* u = s.u;
        ASSERT_TRUE(s.HoldUntilState(&Ulrevin::使用普攻, "普攻2段"));
        if (c.waitForWindow) {
            ASSERT_TRUE(s.Until([&] { return u->是否可沙化; }));
        }
        // The direction is written right before the press with no frame between, so nothing can
        // change it before the press reads it. The last case shows that a direction alone is not
        // enough while 是否可沙化 is false.
        u->输入方向 = c.input;
        u->使用普攻();
        EXPECT_EQ(u->攻击状态 == "沙化", c.dashes) << c.what;
        if (c.dashes) {
            EXPECT_FALSE(u->是否可沙化);
            // The state changes with the press itself, but invincibility and movement are checked
            // only after two frames of the dash.
            s.Frames(2);
            EXPECT_TRUE(u->是否无敌) << "the dash is invincible";
            EXPECT_TRUE(u->是否变速);
        }
    }
}

TEST_F(UlrevinNormalTest, StagesThreeAndFourStrikeFromTheAnchorOfStageTwoAfterASandDash) {
    UlrevinScene s;
    Ulrevin* u = s.u;
    ASSERT_TRUE(s.HoldUntilState(&Ulrevin::使用普攻, "普攻2段"));
    // Taken as stage two begins, before the dash moves the fighter. The anchor is 4.5 ahead of
    // this point.
    const float x0 = u->底座位置->position().x;
    ASSERT_TRUE(s.Until([&] { return u->是否可沙化; }));
    u->输入方向 = {1, 0};
    u->使用普攻();
    ASSERT_EQ(u->攻击状态, "沙化");
    EXPECT_NEAR(u->生成位置.x, x0 + 4.5f, kEps);
    s.Frames(10);  // the dash moves the fighter (input held by the dash's steering)
    ASSERT_TRUE(s.HoldUntilState(&Ulrevin::使用普攻, "普攻3段"));
    s.Frames(2);
    std::vector<Ulrevin特效脚本*> third = s.Effects("Ulrevin3a");
    ASSERT_EQ(third.size(), 1u);
    EXPECT_NEAR(third[0]->底座变换()->position().x, x0 + 4.5f, kEps);
    ASSERT_TRUE(s.HoldUntilState(&Ulrevin::使用普攻, "普攻4段"));
    s.Frames(2);
    std::vector<Ulrevin特效脚本*> fourth = s.Effects("Ulrevin4a");
    ASSERT_EQ(fourth.size(), 1u);
    // Stage four lies 4 beyond the anchor: 4.5 + 4 = 8.5 from where stage two began. The distance
    // the dash covered does not enter into it.
    EXPECT_NEAR(fourth[0]->底座变换()->position().x, x0 + 8.5f, kEps);
}

TEST_F(UlrevinNormalTest, StageFiveStartsTheFormOnARaisedPlatform) {
    UlrevinScene s;
    Ulrevin* u = s.u;
    ASSERT_TRUE(s.HoldUntilState(&Ulrevin::使用普攻, "普攻5段"));
    EXPECT_EQ(u->特殊形态, "沙底座");
    EXPECT_NEAR(u->强化普攻剩余时间, 5, 0.05f);
    EXPECT_EQ(u->当前强化普攻, 0);
    ASSERT_TRUE(s.UntilIdle());
    s.Frames(2);
    EXPECT_GT(SpriteHeight(u), 2) << "the fighter stays on the platform";
    EXPECT_EQ(u->角色动画->CurrentStateName(), "沙底座待机");
    EXPECT_EQ(u->沙底座->CurrentStateName(), "Ulrevin沙底座开始");
    // The bar is worth a quarter per second left, so a full five seconds show as 1.25 and four
    // seconds as 1.
    EXPECT_NEAR(u->普攻黄条值, u->强化普攻剩余时间 * 0.25f, kEps);
}

TEST_F(UlrevinNormalTest, AnIdlePressResumesTheEnhancedLoopWhereItStopped) {
    UlrevinScene s;
    Ulrevin* u = s.u;
    s.EnterForm();
    u->使用普攻();
    EXPECT_EQ(u->攻击状态, "强化普攻1段");
    ASSERT_TRUE(s.UntilIdle());
    u->使用普攻();
    EXPECT_EQ(u->攻击状态, "强化普攻2段");
    ASSERT_TRUE(s.UntilIdle());
    u->使用普攻();
    EXPECT_EQ(u->攻击状态, "强化普攻3段");
    EXPECT_FALSE(u->下沙判定);
    ASSERT_TRUE(s.HoldUntilState(&Ulrevin::使用普攻, "强化普攻1段"));
    // 当前强化普攻 holds the stage the next press will use, counted from 0. After the third stage the
    // loop is back at the first, and having entered that, the index points at the second.
    EXPECT_EQ(u->当前强化普攻, 1);
    EXPECT_EQ(u->特殊形态, "沙底座");
}

TEST_F(UlrevinNormalTest, TheFormOutlastsItsTimerUntilTheMoveMayLand) {
    struct Case {
        int next;              // 当前强化普攻 when pressed
        const char* state;     // the move that is running when the time is up
        bool landsMidMove;     // ends as soon as 下沙判定 is set
    };
    for (const Case c : {Case{0, "强化普攻1段", false}, Case{1, "强化普攻2段", false}, Case{2, "强化普攻3段", true}}) {
        UlrevinScene s;
        Ulrevin* u = s.u;
        s.EnterForm();
        u->当前强化普攻 = c.next;
        u->使用普攻();
        ASSERT_EQ(u->攻击状态, c.state);
        // Shorter than one frame, so the timer runs out at the next upkeep while the move is still
        // in its beginning.
        u->强化普攻剩余时间 = 0.01f;
        int framesWithFlag = 0;  // frames that ended in the move with the descent flag set
        while (u->攻击状态 == c.state) {
            s.Frames(1);
            // The frame that leaves the move may also end the form, so its result must not be held
            // against the checks below.
            if (u->攻击状态 != c.state) break;
            EXPECT_EQ(u->特殊形态, "沙底座") << c.state;
            if (u->下沙判定) ++framesWithFlag;
        }
        // The flag is set by a clip event after the frame's upkeep; the next upkeep lands.
        if (c.landsMidMove) {
            EXPECT_EQ(framesWithFlag, 1) << "the form outlived the descent flag";
        } else {
            EXPECT_EQ(u->攻击状态, "无");
            s.Frames(1);  // the first idle upkeep lands
        }
        EXPECT_EQ(u->攻击状态, "退出沙底座") << c.state;
        EXPECT_EQ(u->特殊形态, "暂无");
        EXPECT_FLOAT_EQ(u->强化普攻剩余时间, 0);
        s.Frames(2);
        EXPECT_EQ(u->沙底座->CurrentStateName(), "Ulrevin沙底座结束");
        ASSERT_TRUE(s.UntilIdle());
        s.Frames(2);
        EXPECT_NEAR(SpriteHeight(u), 0, kEps) << "the descent brings the fighter down";
    }
}

// A skill started on the platform sends out its sand before a spent form may take the fighter
// down: the descent flag of each first stage comes no earlier than the frame that spawns the
// skill's effect.
TEST_F(UlrevinNormalTest, ASkillStartedInTheFormStrikesBeforeTheSpentFormLands) {
    struct Case {
        void (Ulrevin::*press)();
        const char* state;
        const char* effect;
    };
    for (const Case c : {Case{&Ulrevin::使用一技能, "一技能1段", "Ulrevin1技能"},
                         Case{&Ulrevin::使用二技能, "二技能1段", "Ulrevin2技能"}}) {
        UlrevinScene s;
        Ulrevin* u = s.u;
        s.EnterForm();
        (u->*c.press)();
        ASSERT_EQ(u->攻击状态, c.state);
        // The time is used up right after the press, which is the hardest case: the fighter would
        // land before the sand if the descent flag came too early in the clip.
        u->强化普攻剩余时间 = 0.01f;
        ASSERT_TRUE(s.Until([&] { return u->攻击状态 != c.state; }, 120)) << c.state;
        EXPECT_EQ(u->攻击状态, "退出沙底座") << c.state;
        EXPECT_EQ(u->特殊形态, "暂无") << c.state;
        s.Frames(2);
        EXPECT_FALSE(s.Effects(c.effect).empty()) << c.state << ": the form landed before the skill struck";
    }
}

TEST_F(UlrevinNormalTest, AHitInTheFormEndsItAtOnceWithoutTheDescent) {
    UlrevinScene s;
    Ulrevin* u = s.u;
    s.EnterForm();
    ASSERT_GT(u->强化普攻剩余时间, 0);
    // Spawned only after the form has begun, so it missed the scene's first frame and gets its own
    // here. At x = 1 its box covers the fighter.
    占位角色* foe = s.arena.Spawn<占位角色>("占位角色", "敌方", 1);
    s.Frames(1);
    FoeHits(foe);
    ASSERT_TRUE(s.Until([&] { return u->受击状态 != "无"; }, 30));
    s.Frames(1);
    EXPECT_EQ(u->特殊形态, "暂无");
    EXPECT_FLOAT_EQ(u->强化普攻剩余时间, 0);
    EXPECT_FLOAT_EQ(u->普攻黄条值, 0);
    EXPECT_EQ(u->沙底座->CurrentStateName(), "Ulrevin沙底座结束");
    // A form that runs out of time is followed by the descent move once the fighter is idle. Two
    // seconds are watched to show that a form ended by a hit leaves nothing behind that would
    // start it.
    for (int i = 0; i < 120; ++i) {
        s.Frames(1);
        ASSERT_NE(u->攻击状态, "退出沙底座");
    }
}

TEST_F(UlrevinNormalTest, TheUltimateKeepsTheFormAndThePlatform) {
    UlrevinScene s;
    Ulrevin* u = s.u;
    s.EnterForm();
    const float height = SpriteHeight(u);
    u->当前奥义点数 = 4;
    u->使用奥义();
    ASSERT_EQ(u->攻击状态, "奥义");
    EXPECT_EQ(u->特殊形态, "沙底座");
    EXPECT_EQ(u->当前奥义点数, 0);
    s.Frames(5);
    EXPECT_NEAR(SpriteHeight(u), height, 0.05f) << "the ultimate does not land the fighter";
    EXPECT_EQ(u->霸体等级, 3);
    // Its frame 3 opens the enhanced normal inside the form.
    ASSERT_TRUE(s.Until([&] { return u->普攻可接; }, 300));
    EXPECT_TRUE(u->一技能可接);
    EXPECT_TRUE(u->二技能可接);
    u->使用普攻();
    EXPECT_EQ(u->攻击状态, "强化普攻1段");
}

TEST_F(UlrevinNormalTest, OutsideTheFormTheUltimateOpensOnlySkillTwo) {
    UlrevinScene s;
    Ulrevin* u = s.u;
    u->当前奥义点数 = 4;
    u->使用奥义();
    ASSERT_EQ(u->攻击状态, "奥义");
    // Once skill two is open, the other two flags must still be false; in the form all three are
    // open at this point.
    ASSERT_TRUE(s.Until([&] { return u->二技能可接; }, 300));
    EXPECT_FALSE(u->普攻可接);
    EXPECT_FALSE(u->一技能可接);
}

TEST_F(UlrevinNormalTest, ScrollAndSummonEndTheFormAlsoWhenHit) {
    struct Case {
        void (Ulrevin::*action)();
        受击状态值 hitState;  // "无": used standing
        const char* entered;   // the state entered, or "" for the hit path
    };
    const Case cases[] = {
        {&Ulrevin::使用秘卷, "无", "秘卷"},
        {&Ulrevin::使用通灵, "无", "通灵"},
        {&Ulrevin::使用秘卷, "抓取", ""},
        {&Ulrevin::使用通灵, "僵直", ""},
    };
    for (const Case& c : cases) {
        UlrevinScene s;
        Ulrevin* u = s.u;
        s.EnterForm();
        // The hit state is written directly, so no foe is needed. In the two cases with an empty
        // `entered` only the end of the form is checked, not a state or an armour level.
        u->受击状态 = c.hitState;
        (u->*c.action)();
        // No frame has run since the press, so the call itself has to end the form and clear its
        // timer and bar. The platform's own animation follows one frame later.
        EXPECT_EQ(u->特殊形态, "暂无") << c.entered << " " << c.hitState;
        EXPECT_FLOAT_EQ(u->强化普攻剩余时间, 0);
        EXPECT_FLOAT_EQ(u->普攻黄条值, 0);
        EXPECT_FALSE(u->是否变速);
        if (*c.entered) {
            EXPECT_EQ(u->攻击状态, c.entered);
            EXPECT_EQ(u->霸体等级, 3);
            EXPECT_NEAR(SpriteHeight(u), 0, kEps) << "the scroll lands the fighter";
        }
        s.Frames(1);
        EXPECT_EQ(u->沙底座->CurrentStateName(), "Ulrevin沙底座结束");
    }
}

// ---- skills, pits and the recall ------------------------------------------------------------------

class UlrevinSkillTest : public ::testing::Test {};

TEST_F(UlrevinSkillTest, ASecondPressWithinThePitWindowFiresTheSecondStageForForty) {
    struct Case {
        bool skillOne;
        float energy;
        bool fires;
    };
    for (const Case c : {Case{true, 60, true}, Case{true, 39, false}, Case{false, 40, true}, Case{false, 39.5f, false}}) {
        UlrevinScene s;
        Ulrevin* u = s.u;
        auto press = c.skillOne ? &Ulrevin::使用一技能 : &Ulrevin::使用二技能;
        const std::string first = c.skillOne ? "一技能1段" : "二技能1段";
        const std::string second = c.skillOne ? "一技能2段" : "二技能2段";
        // `window` and `cooldown` are references to the fighter's fields, so every later check
        // reads the current value and not the one from this point.
        float& window = c.skillOne ? u->一技能2段可接计时 : u->二技能2段可接计时;
        float& cooldown = c.skillOne ? u->一技能冷却计时 : u->二技能冷却计时;
        ASSERT_TRUE(s.HoldUntilState(press, first));
        EXPECT_FLOAT_EQ(cooldown, 14);
        ASSERT_TRUE(s.Until([&] { return window > 0; }));
        EXPECT_TRUE(u->子技能一可接);
        Ulrevin特效脚本* pit = c.skillOne ? u->一技能沙坑有效() : u->二技能沙坑有效();
        ASSERT_NE(pit, nullptr);
        // The first stage must be over while the window is still open, which the next line makes
        // sure of; otherwise the press below would test something else.
        ASSERT_TRUE(s.UntilIdle());
        ASSERT_GT(window, 0);
        // Set right before the press, with no frame between, so the upkeep cannot add to it. This
        // makes the limit sharp: 40 fires and leaves 0, 39.5 does not fire.
        u->当前能量 = c.energy;
        (u->*press)();
        if (!c.fires) {
            // The open window claims the press for the second stage, which is too expensive, and
            // the first stage is still on its 14 s cooldown. So the fighter stays idle and pays
            // nothing.
            EXPECT_EQ(u->攻击状态, "无") << c.energy << ": neither stage fires";
            EXPECT_FLOAT_EQ(u->当前能量, c.energy);
            continue;
        }
        EXPECT_EQ(u->攻击状态, second);
        EXPECT_FLOAT_EQ(u->当前能量, c.energy - 40);
        EXPECT_FLOAT_EQ(cooldown, 13);
        EXPECT_FLOAT_EQ(window, 0);
        EXPECT_FALSE(u->子技能一可接) << "no other pit: the recall is withdrawn";
        s.Frames(1);
        // The second stage has no new effect object: the pit that was already lying there changes
        // its clip.
        EXPECT_EQ(pit->特效动画->CurrentStateName(), c.skillOne ? "Ulrevin1技能2段" : "Ulrevin2技能2段");
    }
}

TEST_F(UlrevinSkillTest, TheSkillOnePitLiesFourAheadAndItsSecondStageStrikesNineAheadOfIt) {
    for (int facing : {1, -1}) {
        UlrevinScene s;
        Ulrevin* u = s.u;
        u->设置朝向(facing);
        const float x0 = u->底座位置->position().x;
        ASSERT_TRUE(s.HoldUntilState(&Ulrevin::使用一技能, "一技能1段"));
        ASSERT_TRUE(s.Until([&] { return u->一技能沙坑有效() != nullptr; }));
        Ulrevin特效脚本* pit = u->一技能沙坑有效();
        EXPECT_NEAR(pit->底座变换()->position().x, x0 + facing * 4.0f, kEps);
        EXPECT_EQ(pit->攻击方向, facing);
        ASSERT_TRUE(s.UntilIdle());
        u->当前能量 = 80;
        u->使用一技能();
        ASSERT_EQ(u->攻击状态, "一技能2段");
        ASSERT_TRUE(s.Until([&] { return !s.BoxesOf<抓取框>(pit).empty(); }, 60));
        抓取框* grab = s.BoxesOf<抓取框>(pit).front();
        // The 9 is counted from the pit, which lies 4 ahead: 4 + 9 = 13 from the starting point,
        // or -13 when facing left.
        EXPECT_NEAR(grab->transform()->position().x, x0 + facing * 13.0f, kEps);
        EXPECT_NEAR(grab->抓取水平偏移, facing * 1.0f, kEps);
        EXPECT_EQ(grab->抓取标志, "Ulrevin1技能抓取");
    }
}

TEST_F(UlrevinSkillTest, TheRecallStrikesFromEveryPitAndPaysItsBonus) {
    struct Case {
        bool pitOne, pitTwo;
        float before, after;
    };
    // The recall pays 5, and 5 more when both pits are there. The limit is read before paying:
    // from 95 the full 10 are added and the meter overshoots to 105, while at 95.5 nothing is
    // paid.
    const Case cases[] = {
        {false, false, 60, 65}, {true, false, 60, 65}, {false, true, 60, 65},
        {true, true, 60, 70},   {true, true, 95, 105}, {true, true, 95.5f, 95.5f},
    };
    for (const Case& c : cases) {
        UlrevinScene s;
        Ulrevin* u = s.u;
        if (c.pitOne) u->生成一技能沙坑({6, -2}, 1);
        if (c.pitTwo) u->生成二技能沙坑({-6, -2, 0}, -1);
        s.Frames(1);
        ASSERT_TRUE(u->子技能一可接 || (!c.pitOne && !c.pitTwo));
        // Without a pit the upkeep does not open the recall, so the first case has to open it by
        // hand.
        u->子技能一可接 = true;
        u->使用子技能一();
        ASSERT_EQ(u->攻击状态, "子技能1段");
        EXPECT_FLOAT_EQ(u->一技能2段可接计时, 0);
        EXPECT_FLOAT_EQ(u->二技能2段可接计时, 0);
        EXPECT_FALSE(u->子技能一可接);
        s.Frames(1);  // the clip starts: frame 0 sends the pits home
        const int recalling = static_cast<int>(s.Effects("Ulrevin子技能收沙").size());
        EXPECT_EQ(recalling, int(c.pitOne) + int(c.pitTwo));
        // The event is called by hand right after the meter is set. No frame lies between, so the
        // result is the bonus alone, without upkeep.
        u->当前能量 = c.before;
        u->A动画事件(1);
        EXPECT_FLOAT_EQ(u->当前能量, c.after) << c.pitOne << c.pitTwo << " at " << c.before;
        if (c.after > 100) {
            s.Frames(1);
            EXPECT_TRUE(u->是否沙盾) << "the bonus past 100 raises the shield";
            EXPECT_FLOAT_EQ(u->当前能量, 100);
        }
    }
}

// The sand holds what it caught, and the crushing hit with the grab's tag launches the held
// target. The target stands beyond the reach of the first hit, which would float it out of the
// grab's depth.
TEST_F(UlrevinSkillTest, TheCrushingHitLaunchesTheTargetTheSandHolds) {
    UlrevinScene s(true, 17);
    ASSERT_TRUE(s.HoldUntilState(&Ulrevin::使用一技能, "一技能1段"));
    bool held = false, launchedAfterHold = false;
    for (int i = 0; i < 240 && !launchedAfterHold; ++i) {
        s.Frames(1);
        // The order matters: a target that is floated without having been held first does not
        // count as launched from the grab.
        if (s.foe->受击状态 == "抓取") {
            held = true;
            EXPECT_EQ(s.foe->抓取标志, "Ulrevin1技能抓取");
        } else if (held && s.foe->受击状态 == "浮空") {
            launchedAfterHold = true;
        }
    }
    EXPECT_TRUE(held);
    EXPECT_TRUE(launchedAfterHold) << "the held target was not launched";
}

TEST_F(UlrevinSkillTest, ARecallPitHitsTwiceAsANormalAttack) {
    UlrevinScene s(true, 9);
    Ulrevin* u = s.u;
    u->生成一技能沙坑({0, -2}, 1);
    // One frame lets the upkeep see the pit and open the recall; the press would be refused before
    // that.
    s.Frames(1);
    u->使用子技能一();
    ASSERT_TRUE(s.Until([&] { return !s.Effects("Ulrevin子技能收沙").empty(); }, 10));
    Ulrevin特效脚本* pit = s.Effects("Ulrevin子技能收沙").front();
    std::vector<int> damages;
    std::vector<std::string> beans;
    for (int i = 0; i < 40; ++i) {
        for (攻击框* b : s.BoxesOf<攻击框>(pit))
            if (damages.empty() || damages.back() != b->攻击伤害) {
                damages.push_back(b->攻击伤害);
                beans.push_back(b->给豆类型);
                EXPECT_NEAR(b->transform()->position().x, 9, kEps);
            }
        s.Frames(1);
    }
    EXPECT_EQ(damages, (std::vector<int>{50, 100}));
    EXPECT_EQ(beans, (std::vector<std::string>{"普攻", "普攻"}));
    EXPECT_LT(s.foe->当前血量, s.foe->总血量);
}

TEST_F(UlrevinSkillTest, OnePitKeepsTheRecallWhenTheOtherSkillsWindowEnds) {
    UlrevinScene s;
    Ulrevin* u = s.u;
    u->生成二技能沙坑({5, -2, 0}, 1);
    s.Frames(1);
    // Closes only the window of skill one, which has no pit. The shared recall flag must then
    // follow the pit of skill two.
    u->一技能2段可接计时 = 0;
    s.Frames(1);
    EXPECT_TRUE(u->子技能一可接) << "the skill-two pit is still there";
    u->二技能2段可接计时 = 0;
    u->二技能沙坑 = nullptr;
    s.Frames(1);
    EXPECT_FALSE(u->子技能一可接);
}

// ---- the effect script ----------------------------------------------------------------------------

class UlrevinEffectTest : public ::testing::Test {};

TEST_F(UlrevinEffectTest, ReleaseEventsClearAPitOnlyAfterItsWindow) {
    struct Case {
        int value;
        bool skillOne;
        float window;
        bool cleared;
    };
    // A number releases only its own skill's pit, and only with the window at 0. The last row
    // sends skill one's number to a pit of skill two, which must stay although its window is
    // closed.
    const Case cases[] = {
        {900001, true, 1.5f, false}, {900001, true, 0, true},  {900002, false, 2, false},
        {900002, false, 0, true},    {900001, false, 0, false},
    };
    for (const Case& c : cases) {
        UlrevinScene s;
        Ulrevin* u = s.u;
        if (c.skillOne) {
            u->生成一技能沙坑({4, -2}, 1);
        } else {
            u->生成二技能沙坑({4, -2, 0}, 1);
        }
        s.Frames(1);
        Ulrevin特效脚本* pit = c.skillOne ? u->一技能沙坑.Get() : u->二技能沙坑.Get();
        ASSERT_NE(pit, nullptr);
        (c.skillOne ? u->一技能2段可接计时 : u->二技能2段可接计时) = c.window;
        // Whatever clip the effect plays.
        pit->特效转阶段("Ulrevin奥义", 80);
        pit->B动画事件(c.value);
        const bool cleared = (c.skillOne ? u->一技能沙坑.Get() : u->二技能沙坑.Get()) == nullptr;
        EXPECT_EQ(cleared, c.cleared) << c.value << " window " << c.window;
    }
}

TEST_F(UlrevinEffectTest, FacingLeftMirrorsTheOffsetsAndThePull) {
    for (int facing : {1, -1}) {
        UlrevinScene s;
        Ulrevin* u = s.u;
        u->设置朝向(facing);
        Ulrevin特效脚本* e = u->生成特效("Ulrevin强化3a", {0, -2});
        ASSERT_NE(e, nullptr);
        ASSERT_TRUE(s.Until([&] { return !s.BoxesOf<攻击框>(e).empty(); }, 10));
        攻击框* box = s.BoxesOf<攻击框>(e).front();
        const float root = e->底座变换()->position().x;
        // Facing right, the box sits 1 behind the effect's root and pulls towards 6 ahead of it;
        // facing left both signs turn round. The wider tolerance of 0.2 is for the position only,
        // as the pull is a fixed value.
        EXPECT_NEAR(box->transform()->position().x - root, -1.0f * facing, 0.2f);
        EXPECT_NEAR(box->吸附水平位置, 6.0f * facing, kEps);
        EXPECT_EQ(box->吸附效果, "水平吸附");
    }
}

TEST_F(UlrevinEffectTest, TheThirdEnhancedNormalTravelsUntilItsChildHasSunk) {
    UlrevinScene s;
    Ulrevin* u = s.u;
    s.EnterForm();
    // Index 2 makes the next press the third stage at once, without playing the first two.
    u->当前强化普攻 = 2;
    u->使用普攻();
    ASSERT_TRUE(s.Until([&] { return !s.Effects("Ulrevin强化3a").empty(); }, 10));
    Ulrevin特效脚本* e = s.Effects("Ulrevin强化3a").front();
    engine::GameObject* child = e->子物体of(0);
    ASSERT_NE(child, nullptr);
    EXPECT_NEAR(child->transform()->position().y, u->角色位置->position().y + 3, 0.2f);
    const float x0 = e->底座变换()->position().x;
    ASSERT_TRUE(s.Until([&] { return e->是否上升; }, 10));
    // 是否上升 covers both directions: the speed is negative, so the child sinks. When it is down, the
    // effect stops travelling, and the distance covered must lie between 0.5 and 8.5.
    EXPECT_FLOAT_EQ(e->上升速度, -24);
    ASSERT_TRUE(s.Until([&] { return e->是否停止移动; }, 60));
    const float travelled = std::fabs(e->底座变换()->position().x - x0);
    EXPECT_GT(travelled, 0.5f);
    EXPECT_LE(travelled, 8.5f);
}

TEST_F(UlrevinEffectTest, TheEnhancedNormalsStayAheadOfTheFighterUntilTheirFrameOne) {
    UlrevinScene s;
    Ulrevin* u = s.u;
    s.EnterForm();
    u->使用普攻();
    ASSERT_TRUE(s.Until([&] { return !s.Effects("Ulrevin强化1a").empty(); }, 10));
    Ulrevin特效脚本* e = s.Effects("Ulrevin强化1a").front();
    EXPECT_TRUE(e->是否跟随角色);
    s.Frames(1);
    // While 是否跟随角色 is set, the effect is kept 3 ahead of the fighter's base, so it moves along
    // with a fighter that steers during the attack.
    EXPECT_NEAR(e->transform()->position().x, u->底座位置->position().x + 3, 0.05f);
    ASSERT_TRUE(s.Until([&] { return !e->是否跟随角色; }, 30));
}

// A pit or effect that went back to the pool is no longer the fighter's: it is neither commanded
// nor counted, and the next use of the pooled object starts clean.
TEST_F(UlrevinEffectTest, PooledEffectsAreCheckedAndStartClean) {
    UlrevinScene s;
    Ulrevin* u = s.u;
    u->生成一技能沙坑({4, -2}, 1);
    s.Frames(1);
    Ulrevin特效脚本* pit = u->一技能沙坑.Get();
    ASSERT_NE(pit, nullptr);
    pit->是否跟随角色 = true;
    // The follow flag, the child's movement and its height are all changed on purpose before the
    // return. Each of them must be back at its starting value when the object is used again.
    pit->子物体竖直位移(pit->子物体of(0), -24, true, 1);
    pit->子物体of(0)->transform()->localPosition = {0, 9, 0};
    pit->对象池销毁();
    EXPECT_EQ(u->一技能沙坑有效(), nullptr);
    EXPECT_EQ(u->一技能沙坑.Get(), nullptr);

    // The pool hands the same object to a normal attack.
    Ulrevin特效脚本* reused = u->生成特效("Ulrevin1a", {0, -2});
    // The checks below only prove something if the pool really gives back the same object, so the
    // test stops here if it does not.
    ASSERT_EQ(reused, pit);
    EXPECT_FALSE(reused->是否跟随角色);
    EXPECT_FALSE(reused->是否上升);
    EXPECT_EQ(reused->上升子物体.Get(), nullptr);
    EXPECT_FLOAT_EQ(reused->界限, 0);
    EXPECT_NEAR(reused->子物体of(0)->transform()->localPosition.y, 1.5f, kEps);

    // A second stage with the window still open does not take the reused object.
    u->一技能2段可接计时 = 2;
    u->一技能沙坑 = reused;  // a stale handle from before the return
    u->当前能量 = 80;
    s.Frames(1);
    u->使用一技能();
    // The second stage still starts, because its window is open and the meter is enough. But the
    // object under the old handle now plays a normal attack and must not be switched to the pit's
    // clip, so a handle that is set is not yet a valid pit.
    EXPECT_EQ(u->攻击状态, "一技能2段");
    s.Frames(1);
    EXPECT_EQ(reused->特效动画->CurrentStateName(), "Ulrevin1a");
}

// ---- the computer opponent's hook -----------------------------------------------------------------

class UlrevinOpponentTest : public ::testing::Test {};

TEST_F(UlrevinOpponentTest, TheHookPicksItsMovesByItsOwnRules) {
    struct Case {
        const char* what;
        const char* mode;
        float dx, dy;
        int points;
        float foeSubstitution;
        bool foeInvincible;
        const char* expected;
    };
    const Case cases[] = {
        {"ultimate", "攻击", 10, 1, 4, 7, false, "奥义"},
        {"ultimate refused: foe can substitute", "追击", 10, 1, 4, 2, false, "一技能1段"},
        {"ultimate refused: foe invincible", "走位", 10, 1, 4, 7, true, "一技能1段"},
        {"skill one in reach", "攻击", 16, 2.2f, 0, 0, false, "一技能1段"},
        {"too deep for the skills", "攻击", 5, 3, 0, 0, false, "无"},
        {"not an attacking mode", "待机", 5, 0, 4, 7, false, "无"},
    };
    for (const Case& c : cases) {
        UlrevinScene s(true, 5);
        Ulrevin* u = s.u;
        人机控制脚本* ai = u->人机控制器.Get();
        ASSERT_NE(ai, nullptr);
        ai->人机状态 = c.mode;
        ai->锁定目标 = s.foe;
        // The hook takes the distances from the controller, so they are set by hand and need not
        // match where the foe stands. No frame runs before the call, which keeps the controller
        // from writing its own values over them.
        ai->当前水平距离 = c.dx;
        ai->当前竖直距离 = c.dy;
        u->当前奥义点数 = c.points;
        s.foe->替身冷却计时 = c.foeSubstitution;
        s.foe->是否无敌 = c.foeInvincible;
        u->困难人机自定义(ai);
        EXPECT_EQ(u->攻击状态, c.expected) << c.what;
        EXPECT_FALSE(ai->困难人机是否通用) << "the fighter keeps its own tactics";
    }
}

TEST_F(UlrevinOpponentTest, TheRecallIsAimedAtThePits) {
    for (float foeX : {7.0f, 12.0f}) {
        UlrevinScene s(true, foeX);
        Ulrevin* u = s.u;
        u->生成一技能沙坑({5, -2}, 1);
        s.Frames(1);
        u->一技能2段可接计时 = 0.5f;
        // Both first stages are blocked by their cooldowns, which leaves only the recall and the
        // second stage to choose from.
        u->一技能冷却计时 = u->二技能冷却计时 = 5;
        u->当前能量 = 80;
        人机控制脚本* ai = u->人机控制器.Get();
        ai->人机状态 = "攻击";
        ai->锁定目标 = s.foe;
        ai->当前水平距离 = foeX;
        u->困难人机自定义(ai);
        // Within 3 of the pit the recall fires; otherwise the second stage does (energy 80 >= 50).
        EXPECT_EQ(u->攻击状态, foeX < 8 ? "子技能1段" : "一技能2段") << foeX;
    }
}

TEST_F(UlrevinOpponentTest, InTheFormItSteersAroundAStaggeredTarget) {
    struct Case {
        int facing;
        float foeX;
        float input;
    };
    // The fighter stands at 8, so the foe is 8 or 6 away. At 8 the input goes with the facing, at
    // 6 against it. The distance in the controller is 20 in all four cases, so the choice must
    // come from the real positions.
    for (const Case c : {Case{1, 0, 1}, Case{1, 2, -1}, Case{-1, 0, -1}, Case{-1, 2, 1}}) {
        UlrevinScene s(true, c.foeX);
        Ulrevin* u = s.u;
        s.EnterForm();
        // The attack sets 是否变速, so the hook is called while the fighter can be steered in its
        // move.
        u->使用普攻();
        ASSERT_TRUE(u->是否变速);
        u->设置朝向(c.facing);
        u->底座位置->SetPosition({8, -2, 0});
        s.foe->底座位置->SetPosition({c.foeX, -2, 0});
        s.foe->受击状态 = "僵直";
        u->一技能冷却计时 = u->二技能冷却计时 = 5;
        人机控制脚本* ai = u->人机控制器.Get();
        ai->人机状态 = "追击";
        ai->锁定目标 = s.foe;
        ai->当前水平距离 = 20;
        u->困难人机自定义(ai);
        EXPECT_FLOAT_EQ(u->输入方向.x, c.input) << c.facing << " foe " << c.foeX;
    }
}

// ---- a real fight ---------------------------------------------------------------------------------

class UlrevinBattleTest : public ::testing::TestWithParam<E_人机难度> {};

TEST_P(UlrevinBattleTest, SixtySecondsAgainstTheStandInUnderComputerControl) {
    // The capture starts before the arena is built, so that error lines from spawning the two
    // fighters are caught as well.
    engine::LogCapture log;
    RosterArena arena(11);
    Ulrevin* u = arena.Spawn<Ulrevin>("Ulrevin", "己方", -6);
    占位角色* foe = arena.Spawn<占位角色>("占位角色", "敌方", 6);
    ASSERT_TRUE(u && foe);
    ASSERT_TRUE(UnderComputerControl({u, foe}, GetParam()));
    std::map<std::string, int> states;
    for (int i = 0; i < kFightMinute; ++i) {
        arena.Frames(1);
        // A death ends the run before the frame is counted; a short fight is therefore no failure
        // as long as the checks below hold.
        if (u->是否死亡 || foe->是否死亡) break;
        states[u->攻击状态]++;
    }
    ExpectNoErrorLine(log);
    // Being idle counts as a state too, so more than 3 entries mean at least three different
    // moves.
    EXPECT_GT(states.size(), 3u) << "the fighter hardly acted";
    EXPECT_TRUE(foe->当前血量 < foe->总血量 || u->当前血量 < u->总血量) << "nobody was hit";
}

INSTANTIATE_TEST_SUITE_P(Levels, UlrevinBattleTest,
                         ::testing::Values(E_人机难度::一般, E_人机难度::困难, E_人机难度::地狱));

}  // namespace
