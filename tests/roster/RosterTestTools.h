#pragma once
// Tools the roster tests share on top of RosterArena: a duel fixture, the armour-by-clip check,
// clip-timeline look-ups and the jump check, and the pieces of a fight under the computer
// opponent (controllers on, fighters kept alive, the stages gone through, no error line).
#include <cstddef>
#include <initializer_list>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "control/人机控制脚本.h"
#include "engine/AnimationClip.h"
#include "engine/Animator.h"
#include "engine/ClipLibrary.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "fighter/Character.h"
#include "fighter/攻击框行.h"
#include "roster/placeholder/占位角色.h"
#include "state/E_人机难度.h"
#include "tests/roster/RosterArena.h"

// ---- the fighter ------------------------------------------------------------------------------

inline float BaseX(const Character* c) { return c->底座位置->position().x; }

// The frame (at 30 per second) the fighter's clip has reached; 0 without an animator.
inline float ClipFrame(const Character& c) {
    const engine::Animator* a = c.角色动画.Get();
    return a ? a->NormalizedTime() * a->CurrentClipLength() * 30 : 0;
}

// A plain strike of the placeholder's: a short ground stagger.
inline 攻击框行 PlaceholderStrike() {
    攻击框行 r{};
    r.说明 = "普攻";
    r.给豆类型 = "普攻";
    r.伤害 = 10;
    r.宽 = 4;
    r.深 = 3;
    r.高度 = {false, 0, 6};
    r.持续 = 0.2f;
    r.站立 = {"僵直", 0.2f, "地面受击1"};
    return r;
}

// A plain launching strike of the sparring partner, wide enough to reach the fighter from 2 ahead.
inline constexpr 攻击框行 kSparringStrike{.说明 = "普攻", .给豆类型 = "普攻", .伤害 = 100, .强度 = 1, .跟随 = "不跟随", .dx = 2,
                                       .宽 = 6, .深 = 3, .持续 = 0.1f, .高度 = {false, 0, 8},
                                       .浮空 = {"击飞", 6, "空中受击1"}, .站立 = {"击飞", 6, "空中受击1"},
                                       .躺地 = {"击飞", 6, "空中受击1"}, .音效 = 1000};

// `striker` steps to 1 ahead of `target`, at its depth, and opens the box `r`.
inline void StrikeFromAhead(Character& striker, const Character& target, const 攻击框行& r) {
    const engine::Vec3 p = target.底座位置->position();
    striker.底座位置->SetPosition({p.x + 1, p.y, 0});
    striker.生成攻击框(r);
}

// A fighter of class T of "己方" (steered by the director's move keys) and the placeholder
// fighter of "敌方" in front of it. SpawnDuel makes them; the derived fixture runs the frames.
template <class T>
class RosterDuelTest : public ::testing::Test {
protected:
    RosterArena arena;
    T* own = nullptr;
    占位角色* foe = nullptr;

    // `name` at x 0 and the placeholder at `foeX` with `foeHealth` (enough for the test not to
    // kill it).
    void SpawnDuel(const std::string& name, float foeX, int foeHealth) {
        own = arena.Spawn<T>(name, "己方", 0);
        foe = arena.Spawn<占位角色>("占位角色", "敌方", foeX);
        ASSERT_NE(own, nullptr);
        ASSERT_NE(foe, nullptr);
        foe->总血量 = foe->当前血量 = foeHealth;
        own->是否主控 = true;
    }

    // SpawnDuel with health that lasts, one frame run and both idle: how most scenario tests start.
    void SpawnIdleDuel(const std::string& name, float foeX = 4) {
        SpawnDuel(name, foeX, 1000000);
        if (::testing::Test::HasFatalFailure()) return;
        arena.Frames(1);
        own->攻击状态 = "无";
        own->受击状态 = "无";
        foe->攻击状态 = "无";
    }

    // Presses `action` every frame (a held button) until `done` holds; false when it never did.
    template <class Action, class Done>
    bool Hold(Action&& action, Done&& done, int maxFrames = 600) {
        return arena.Hold(action, done, maxFrames);
    }
    bool In(const char* stage) const { return own->攻击状态 == stage; }
    // Idle and not being hit.
    bool WaitSettled(int maxFrames) {
        return arena.Until([&] { return own->攻击状态 == "无" && own->受击状态 == "无"; }, maxFrames);
    }
    // Stands the placeholder `dx` in front of the fighter, at its depth, whatever it is doing.
    void StandFoeInFront(float dx) {
        const engine::Vec3 p = own->底座位置->position();
        foe->底座位置->SetPosition({p.x + dx * own->攻击方向.x, p.y, 0});
    }
    // Waits (at most 900 frames) for the placeholder to be up and open to hits; with `fromLeft`
    // the fighter goes back to x -20 facing right; then the placeholder stands, landed, `dx` in
    // front of it.
    void FoeUpInFront(float dx, bool fromLeft = false) {
        arena.Until([&] { return foe->受击状态 == "无" && !foe->是否无敌; }, 900);
        if (fromLeft) {
            own->底座位置->SetPosition({-20, -2, 0});
            own->设置朝向(1);
        }
        StandFoeInFront(dx);
        foe->落地();
    }
    // The placeholder back on its feet `dx` in front of the fighter.
    void FoeAt(float dx = 3) {
        foe->受击状态 = "无";
        foe->攻击状态 = "无";
        foe->落地();
        StandFoeInFront(dx);
    }
    // Holds the move stick at (x, y) for `frames` frames, lets go and lets two frames pass.
    void Walk(float x, float y, int frames) {
        arena.director->己方移动按键输入 = {x, y};
        arena.Frames(frames);
        arena.director->己方移动按键输入 = {0, 0};
        arena.Frames(2);
    }
};

// A fighter of class T of "己方" at x 0 and the placeholder of "敌方" 4 ahead with health enough
// never to fall, both idle after a frame; the test places the placeholder again as it needs.
template <class T>
class RosterFoeTest : public RosterDuelTest<T> {
protected:
    // `steered`: the director's move keys steer the fighter.
    void SpawnWithFoe(const std::string& name, bool steered) {
        this->own = this->arena.template Spawn<T>(name, "己方", 0);
        ASSERT_NE(this->own, nullptr);
        this->foe = this->arena.template Spawn<占位角色>("占位角色", "敌方", 4);
        ASSERT_NE(this->foe, nullptr);
        this->foe->总血量 = this->foe->当前血量 = 1000000;
        if (steered) this->own->是否主控 = true;
        this->arena.Frames(1);
        Ready(*this->own);
        Ready(*this->foe);
    }
    static void Ready(Character& c) {
        c.攻击状态 = "无";
        c.受击状态 = "无";
    }
    // The foe back on its feet and at full health `dx` ahead of the fighter, at its depth.
    void KeepFoe(float dx = 3) {
        Ready(*this->foe);
        this->foe->当前血量 = this->foe->总血量;
        this->StandFoeInFront(dx);
    }
    // The foe out of reach, deep in the stage.
    void FoeAway() {
        Ready(*this->foe);
        this->foe->底座位置->SetPosition({this->own->底座位置->position().x, 4.5f, 0});
    }
    void Stick(float x, float y) { this->arena.director->己方移动按键输入 = {x, y}; }
    // Until the fighter is idle; with `foeAt`, the foe is kept that far ahead all along.
    bool Finish(int frames = 600, float foeAt = 0) {
        return this->arena.Until([&] {
            if (foeAt > 0) KeepFoe(foeAt);
            return this->own->攻击状态 == "无";
        }, frames);
    }
    // For a fighter whose stage `stage` jumps to its ball's mark (`雷球标记目标`): with the foe
    // marked 15 ahead, by clip frame `frame` the fighter stands behind a live mark, and a dead mark
    // counts as none (the stage's own dash leaves it short of 9).
    void ExpectTheStageJumpsOnlyToALiveMark(const char* stage, float frame) {
        for (const bool dead : {false, true}) {
            SCOPED_TRACE(dead ? "dead mark" : "live mark");
            this->own->底座位置->SetPosition({0, -2, 0});
            this->own->设置朝向(1);
            this->foe->底座位置->SetPosition({15, -2, 0});
            if (dead) this->foe->角色死亡();
            this->own->雷球标记目标 = this->foe;
            this->own->攻击转阶段(stage, stage, 0);
            ASSERT_TRUE(this->arena.Until(
                [&] { return !this->own->角色动画->HasPendingPlay() && ClipFrame(*this->own) >= frame; }, 30));
            if (dead) EXPECT_LT(BaseX(this->own), 9);
            else EXPECT_NEAR(BaseX(this->own), 14, 1.5f);
            ASSERT_TRUE(Finish());
        }
    }
    // An opposing box of the foe's at the fighter, as a placeholder strike.
    void FoeStrikes() { StrikeFromAhead(*this->foe, *this->own, PlaceholderStrike()); }
};

// A move tour's duel: the fighter `name` steered by the director and a placeholder 3 ahead that
// never falls, a frame past. With `landWhenIdle`, Idle lands a fighter left in the air.
template <class T>
class RosterDuelTourTest : public RosterDuelTest<T> {
protected:
    explicit RosterDuelTourTest(std::string name, bool landWhenIdle = false)
        : name_(std::move(name)), landWhenIdle_(landWhenIdle) {}
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(this->SpawnDuel(name_, 3, 100000000));
        this->arena.Frames(1);
    }
    // Until the fighter is idle and not being hit, then a frame more.
    bool Idle(int frames = 900) {
        if (!this->WaitSettled(frames)) return false;
        if (landWhenIdle_ && this->own->浮空高度 >= 0.2f) this->own->落地();
        this->arena.Frames(1);
        return true;
    }

private:
    std::string name_;
    bool landWhenIdle_;
};

// A move tour against the placeholder of RosterFoeTest, the fighter `name` not steered.
template <class T>
class RosterFoeTourTest : public RosterFoeTest<T> {
protected:
    explicit RosterFoeTourTest(std::string name) : name_(std::move(name)) {}
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(this->SpawnWithFoe(name_, false)); }
    // Until the fighter is idle and not being hit, the foe kept 3 ahead; then it lands and a frame
    // passes.
    bool Idle(int frames = 900) {
        if (!this->arena.Until([&] {
                this->KeepFoe(3);
                return this->own->攻击状态 == "无" && this->own->受击状态 == "无";
            }, frames))
            return false;
        this->own->落地();
        this->arena.Frames(1);
        return true;
    }

private:
    std::string name_;
};

// A fighter of class T of "己方" at x 0 on its own; a test brings in a placeholder opponent with
// NewFoe.
template <class T>
class RosterFighterTest : public ::testing::Test {
protected:
    RosterArena arena;
    T* own = nullptr;
    Character* foe = nullptr;

    void SpawnFighter(const std::string& name) {
        own = arena.Spawn<T>(name, "己方", 0);
        ASSERT_NE(own, nullptr);
    }
    // Runs the start hooks, skips the entrance and lets a frame pass.
    void SkipEntrance() {
        arena.Frames(1);
        own->攻击状态 = "无";
        own->受击状态 = "无";
        arena.Frames(1);
    }
    // A fresh placeholder opponent `dx` ahead of the fighter (the old one is removed).
    Character* NewFoe(float dx) {
        if (foe) arena.world.Destroy(foe->底座对象());
        const float x = own ? BaseX(own) + own->攻击方向.x * dx : dx;
        foe = arena.Spawn<Character>("占位角色", "敌方", x);
        return foe;
    }
    // The opponent, if any, back on its feet at full health `dx` ahead of the fighter.
    void KeepFoe(float dx) {
        if (!foe) return;
        foe->攻击状态 = "无";
        foe->受击状态 = "无";
        foe->当前血量 = foe->总血量;
        const engine::Vec3 p = own->底座位置->position();
        foe->底座位置->SetPosition({p.x + dx * own->攻击方向.x, p.y, 0});
    }
    bool Finish(int frames = 600) {
        return arena.Until([&] { return own->攻击状态 == "无"; }, frames);
    }
    // Steps until the fighter's clip `clip` has passed frame `frame` (a clip just asked for counts
    // from the animator update that starts it, not from the end of the one before).
    bool UntilClipFrame(const char* clip, float frame, int frames = 120) {
        return arena.Until(
            [&] { return !own->角色动画->HasPendingPlay() && own->当前片段名() == clip && ClipFrame(*own) >= frame; },
            frames);
    }
    // Both skills off cooldown, not being hit.
    void Ready() {
        own->一技能冷却计时 = own->二技能冷却计时 = 0;
        own->受击状态 = "无";
    }
};

// A RosterFighterTest for a fighter that holds its opponent: KeepFoe brings the foe back to full
// health and, unless it is held ("抓取"), to its feet, open to hits, `dx` ahead; Idle waits with
// the foe kept 3 ahead until the fighter is idle and not being hit.
template <class T>
class RosterHolderTest : public RosterFighterTest<T> {
protected:
    void KeepFoe(float dx) {
        Character* foe = this->foe;
        if (!foe) return;
        foe->当前血量 = foe->总血量;
        if (foe->受击状态 == "抓取") return;
        foe->攻击状态 = "无";
        foe->受击状态 = "无";
        foe->是否无敌 = false;
        const engine::Vec3 p = this->own->底座位置->position();
        foe->底座位置->SetPosition({p.x + dx * this->own->攻击方向.x, p.y, 0});
    }
    bool Idle(int frames = 600) {
        return this->arena.Until([&] {
            KeepFoe(3);
            return this->own->攻击状态 == "无" && this->own->受击状态 == "无";
        }, frames);
    }
};

// The effects of class E now out of the pool that play `clip`.
template <class E>
std::vector<E*> EffectsPlaying(engine::World& world, const std::string& clip) {
    std::vector<E*> out;
    for (E* e : world.FindObjectsOfType<E>())
        if (e->特效动画 && e->特效动画->CurrentStateName() == clip) out.push_back(e);
    return out;
}

// ---- armour by clip ---------------------------------------------------------------------------

// The clip named, the armour level before, whether timed armour runs, the level expected after.
struct ArmourCase {
    const char* clip;
    int before;
    bool timed;
    int after;
};

// Runs the fighter's armour upkeep for each case while it is busy in `stage` (so the base's idle
// rule leaves the level alone) and expects the level each case names.
template <class T>
void ExpectArmourByClip(T& fighter, const char* stage, std::initializer_list<ArmourCase> cases) {
    for (const ArmourCase& c : cases) {
        fighter.攻击状态 = stage;
        fighter.当前动画名 = c.clip;
        fighter.霸体等级 = c.before;
        fighter.是否霸体 = c.timed;
        fighter.霸体更新();
        EXPECT_EQ(fighter.霸体等级, c.after) << c.clip << " from " << c.before << (c.timed ? " with timed armour" : "");
    }
}

// ---- a vanish or an invincibility and its stage ------------------------------------------------

// A stage of a move played from its first frame, for the tables of timed layers that must end
// with their stage.
struct StageCase {
    const char* name;  // the case's name in the test list
    const char* fighter;
    const char* stage;
    const char* clip;
};

inline void PrintTo(const StageCase& c, std::ostream* os) { *os << c.fighter << " " << c.stage; }
inline std::string StageCaseName(const ::testing::TestParamInfo<StageCase>& info) { return info.param.name; }

// The fighter, busy in `stage`, takes its timed layer within `frames` (hidden when `hidden`, else
// untouchable); the frame after the stage has ended it shows again and can be hit, whatever time
// the layer was started with.
inline void ExpectTheLayerEndsWithItsStage(RosterArena& arena, Character& fighter, const std::string& stage,
                                           bool hidden, int frames = 900) {
    ASSERT_EQ(fighter.攻击状态, stage);
    ASSERT_TRUE(arena.Until([&] { return hidden ? fighter.是否消失 : fighter.是否无敌; }, frames))
        << stage << (hidden ? " never hid the fighter" : " never made the fighter untouchable");
    ASSERT_TRUE(arena.Until([&] { return fighter.攻击状态 != stage; }, frames)) << stage << " never ended";
    arena.Frames(1);
    EXPECT_FALSE(fighter.是否消失) << "still hidden after " << stage;
    EXPECT_FALSE(fighter.是否无敌) << "still untouchable after " << stage;
}

inline void ExpectTheVanishEndsWithItsStage(RosterArena& arena, Character& fighter, const std::string& stage,
                                            int frames = 900) {
    ExpectTheLayerEndsWithItsStage(arena, fighter, stage, true, frames);
}

inline void ExpectTheInvincibilityEndsWithItsStage(RosterArena& arena, Character& fighter, const std::string& stage,
                                                   int frames = 900) {
    ExpectTheLayerEndsWithItsStage(arena, fighter, stage, false, frames);
}

// ---- clip timelines ---------------------------------------------------------------------------

// The clips of the clip set `set` (content names it after its template); empty when none.
inline const std::vector<engine::ClipPtr>& ClipSet(const std::string& set) {
    static const std::vector<engine::ClipPtr> none;
    const std::vector<engine::ClipPtr>* clips = engine::ClipLibrary::Find(set);
    return clips ? *clips : none;
}

inline engine::ClipPtr FindClip(const std::string& set, const std::string& name) {
    for (const engine::ClipPtr& c : ClipSet(set))
        if (c && c->name == name) return c;
    return nullptr;
}

// Copies of the clips of `set` by name, for a test to break.
using ClipMap = std::map<std::string, engine::AnimationClip>;
inline ClipMap CopyClips(const std::string& set) {
    ClipMap out;
    for (const engine::ClipPtr& c : ClipSet(set))
        if (c) out[c->name] = *c;
    return out;
}

// Times of the events calling `function` with the int `label` (any label when label < 0).
inline std::vector<float> EventTimes(const engine::AnimationClip& clip, const std::string& function, int label = -1) {
    std::vector<float> out;
    for (const engine::ClipEvent& e : clip.events)
        if (e.function == function && (label < 0 || e.arg.intValue == label)) out.push_back(e.time);
    return out;
}

// The frame (at the clip's rate) of the first event calling `function` with `label`, or -1.
inline float LabelFrame(const engine::AnimationClip& clip, const std::string& function, int label) {
    for (const engine::ClipEvent& e : clip.events)
        if (e.function == function && e.arg.intValue == label) return e.time * clip.frameRate;
    return -1;
}

// Whether an event calling `function` sits on the clip's last frame (within `eps` seconds).
inline bool HasEventAtEnd(const engine::AnimationClip& clip, const std::string& function, float eps = 1e-4f) {
    for (const engine::ClipEvent& e : clip.events)
        if (e.function == function && e.time >= clip.length - eps) return true;
    return false;
}

// Fails for every clip of `set` named in `stages` that is missing or does not end its stage
// (攻击结束) on its last frame.
inline void ExpectStagesEndOnTheirLastFrame(const std::string& set, std::initializer_list<const char*> stages) {
    for (const char* name : stages) {
        engine::ClipPtr clip = FindClip(set, name);
        if (!clip) {
            ADD_FAILURE() << set << " has no clip " << name;
            continue;
        }
        EXPECT_TRUE(HasEventAtEnd(*clip, "攻击结束")) << name;
    }
}

// A jump of a clip to frame `target` of itself, made by one of its labels or by a callback: the
// labels of `function` in `before` must all sit before the target (the part that leads to the
// jump and may not run again), those in `after` at or after it (the part the jump goes on with;
// every occurrence, or one when `anyAfter`). A jump made by the clip's own `jumpLabel` (-1: by a
// callback) needs it before its target, or after it when the jump is a `loop` back. With
// `missEnds` the miss path ends the stage (攻击结束) after the jumping label and before the target.
struct ClipJump {
    std::string function;  // "A动画事件" or "B动画事件"
    int target;
    std::vector<int> before;
    std::vector<int> after;
    bool anyAfter = false;
    bool missEnds = false;
    int jumpLabel = -1;
    bool loop = false;
};

// What is wrong with `clip` for the jump `j`; empty when nothing is.
inline std::vector<std::string> JumpFaults(const engine::AnimationClip& clip, const ClipJump& j) {
    constexpr float eps = 1e-4f;
    std::vector<std::string> out;
    const std::string name = clip.name + ": ";
    const float target = clip.frameRate > 0 ? static_cast<float>(j.target) / clip.frameRate : 0;
    if (target > clip.length + eps) out.push_back(name + "the jump target lies past the clip's end");
    float jumpAt = 0;
    if (j.jumpLabel >= 0) {
        const std::vector<float> at = EventTimes(clip, j.function, j.jumpLabel);
        if (at.empty()) {
            out.push_back(name + "no jumping label " + std::to_string(j.jumpLabel));
        } else {
            jumpAt = at.front();
            if (!j.loop && jumpAt >= target - eps) out.push_back(name + "the jump sits at or after its target");
            if (j.loop && jumpAt < target + eps) out.push_back(name + "the loop's jump sits at or before its target");
        }
    }
    for (int label : j.before) {
        const std::vector<float> at = EventTimes(clip, j.function, label);
        bool ok = !at.empty();
        for (float t : at) ok = ok && t < target - eps;
        if (!ok) out.push_back(name + "label " + std::to_string(label) + " is not before its target");
    }
    for (int label : j.after) {
        const std::vector<float> at = EventTimes(clip, j.function, label);
        bool all = !at.empty(), any = false;
        for (float t : at) {
            all = all && t >= target - eps;
            any = any || t >= target - eps;
        }
        if (!(j.anyAfter ? any : all)) out.push_back(name + "label " + std::to_string(label) + " is not after its target");
    }
    if (j.missEnds) {
        bool ends = false;
        for (float t : EventTimes(clip, "攻击结束"))
            ends = ends || ((j.jumpLabel < 0 || t > jumpAt) && t < target - eps);
        if (!ends) out.push_back(name + "the miss path does not end before the jump target");
    }
    return out;
}

// ---- a fight under the computer opponent ------------------------------------------------------

constexpr int kFightMinute = 60 * 60;  // frames

// Turns the computer opponent of each fighter on at `level`; fails (and returns false) for a
// fighter without one.
inline bool UnderComputerControl(std::initializer_list<Character*> fighters, E_人机难度 level) {
    bool all = true;
    for (Character* c : fighters) {
        人机控制脚本* ai = c ? c->人机控制器.Get() : nullptr;
        if (!ai) {
            ADD_FAILURE() << "a fighter without a computer opponent";
            all = false;
            continue;
        }
        ai->人机难度 = level;
        ai->是否启用人机 = true;
    }
    return all;
}

// Turns every computer opponent of the world on at `level`.
inline void UnderComputerControl(engine::World& world, E_人机难度 level) {
    for (人机控制脚本* ai : world.FindObjectsOfType<人机控制脚本>()) {
        ai->是否启用人机 = true;
        ai->人机难度 = level;
    }
}

// Health back to full when it fell below `floor`: the fight goes on, deaths are not the point.
inline void KeepFighting(Character& c, int floor) {
    if (c.当前血量 < floor) c.当前血量 = c.总血量;
}

// The stages a fighter went through, one entry at each change.
struct StageTrail {
    std::vector<std::string> stages;

    void Note(const std::string& stage) {
        if (stages.empty() || stages.back() != stage) stages.push_back(stage);
    }
    bool Has(const std::string& stage) const {
        for (const std::string& s : stages)
            if (s == stage) return true;
        return false;
    }
    bool HasPrefix(const std::string& prefix) const {
        for (const std::string& s : stages)
            if (s.rfind(prefix, 0) == 0) return true;
        return false;
    }
    // The moves started: the entries other than idle.
    int Moves() const {
        int n = 0;
        for (const std::string& s : stages) n += s != "无";
        return n;
    }
};

// Runs `frames` frames of the fight; after each, `afterEachFrame()` runs (top-ups, what else the
// test follows) and the fighter's stage is noted. Returns the stages it went through.
template <class AfterEachFrame>
StageTrail FightFor(RosterArena& arena, const Character& fighter, int frames, AfterEachFrame&& afterEachFrame) {
    StageTrail trail;
    for (int frame = 0; frame < frames; ++frame) {
        arena.Frames(1);
        afterEachFrame();
        trail.Note(fighter.攻击状态);
    }
    return trail;
}

// Fails once for every error line the capture holds.
inline void ExpectNoErrorLine(const engine::LogCapture& log) {
    for (const engine::LogLine& line : log.Lines())
        if (line.level == engine::LogLevel::Error) ADD_FAILURE() << "error line: " << line.message;
}

// A minute of the fighter T (template `name` at x -5, "强者" when `strong`) against the placeholder
// at x 5, both under the hardest computer opponent (turned on again every frame), health topped up
// below 3000 and ultimate points every ten seconds. Fails on every error line of the fight;
// returns the number of moves the fighter started.
template <class T>
int MovesInAComputerFight(const std::string& name, uint64_t seed, bool strong) {
    RosterArena fight(seed);
    T* own = fight.Spawn<T>(name, "己方", -5);
    Character* foe = fight.Spawn<Character>("占位角色", "敌方", 5);
    EXPECT_TRUE(own && foe);
    if (!own || !foe) return 0;
    own->强化形态 = strong ? "强者" : "暂无";
    engine::LogCapture log;
    fight.Frames(1);
    StageTrail trail;
    for (int frame = 0; frame < kFightMinute; ++frame) {
        UnderComputerControl(fight.world, E_人机难度::地狱);
        for (Character* c : {static_cast<Character*>(own), foe}) {
            KeepFighting(*c, 3000);
            if (frame % 600 == 0) c->当前奥义点数 = c->总奥义点数;
        }
        trail.Note(own->攻击状态);
        fight.Frames(1);
    }
    ExpectNoErrorLine(log);
    return trail.Moves();
}
