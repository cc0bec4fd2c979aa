/*
 * Exercises the engine core through a World: handles, lifecycle hooks, time, routines, tasks,
 * copying, transforms, scenes, logging and lookups. A typical test builds objects in its own
 * World, drives it with Step calls of chosen length, then compares recorded strings, counters or
 * handles with the expected result. Small components defined here act as probes; several write
 * through a raw pointer into a vector or counter owned by the test, which must therefore be
 * declared before the World so that it is destroyed after it. Step lengths are picked against a
 * fixed step of 0.02 s, so each decides whether FixedUpdate runs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"

using namespace engine;

namespace {

// A 60 Hz frame of about 0.0167 s is shorter than the 0.02 s fixed step, so a single frame on a
// new world holds no fixed step. Tests that need a fixed step at a known point pass 0.02f instead.
constexpr float kFrame = 1.0f / 60.0f;

// Records every hook it receives into a shared log, tagged with its label.
class HookRecorder : public Component {
    ENGINE_COMPONENT(HookRecorder)
public:
    // Prefix of each entry, so that several recorders can share one log; with the default, an
    // Update is logged as "r:Update".
    std::string label = "r";
    // Not owned. While it is null the hooks leave no trace, which is why a recorder added to a
    // live object misses its own Awake and OnEnable unless the pointer is set by the constructor,
    // as Witness does.
    std::vector<std::string>* log = nullptr;

    void Record(const char* hook) {
        if (log) log->push_back(label + ":" + hook);
    }
    void Awake() override { Record("Awake"); }
    void OnEnable() override { Record("OnEnable"); }
    void Start() override { Record("Start"); }
    void Update() override { Record("Update"); }
    void FixedUpdate() override { Record("FixedUpdate"); }
    void OnDisable() override { Record("OnDisable"); }
    void OnDestroy() override { Record("OnDestroy"); }
};

// Holds handles to other objects (for the copy tests).
class Linker : public Component {
    ENGINE_COMPONENT(Linker)
public:
    // The three fields cover a handle to an object, a handle to a component of the same type, and
    // handles inside a container, since a copy has to retarget each of these forms.
    Ref<GameObject> target;
    Ref<Linker> peer;
    std::vector<Ref<Transform>> list;
};

}  // namespace

// Destroy marks the object and the end of Step removes it, so the handles are checked on both
// sides of one Step. Ref is used for the later checks because a raw pointer would dangle once the
// object is gone.
TEST(CoreHandles, DestroyedObjectReadsAsNullOnlyAfterFrameEnd) {
    World world;
    GameObject* object = world.CreateObject("victim");
    auto* recorder = object->AddComponent<HookRecorder>();
    Ref<GameObject> handle = object;
    Ref<HookRecorder> componentHandle = recorder;

    // Both handles must turn null from this one call: destroying the object takes its components
    // with it.
    world.Destroy(object);
    EXPECT_NE(handle, nullptr) << "destroy is deferred to the end of the frame";
    world.Step(kFrame);
    EXPECT_EQ(handle, nullptr);
    EXPECT_EQ(componentHandle, nullptr);
    EXPECT_EQ(world.Find("victim"), nullptr);
}

// If the second object lands in the slot the first one left, a handle that compared the slot alone
// would now resolve to the wrong object. The stale handle must read as null whether or not the
// slot is reused.
TEST(CoreHandles, StaleHandleDoesNotResolveToTheSlotsNextOccupant) {
    World world;
    GameObject* first = world.CreateObject("first");
    Ref<GameObject> stale = first;
    // Removes the object without waiting for a Step, so the slot can be free before the next
    // CreateObject.
    world.DestroyImmediate(first);
    GameObject* second = world.CreateObject("second");  // may reuse the slot
    EXPECT_EQ(stale, nullptr);
    // The counterpart check: a handle taken from the new object resolves, so the null above comes
    // from staleness and not from handles failing in general.
    EXPECT_NE(Ref<GameObject>(second), nullptr);
}

// The delay of 0.5 s is counted in scaled time. 25 frames give about 0.42 s, the 60 paused frames
// add nothing, and 10 more bring the total to 35 frames or about 0.58 s, past the limit.
TEST(CoreHandles, TimedDestroyWaitsForScaledTime) {
    World world;
    GameObject* object = world.CreateObject("timed");
    Ref<GameObject> handle = object;
    world.Destroy(object, 0.5f);
    for (int i = 0; i < 25; ++i) world.Step(kFrame);  // ~0.42 s
    EXPECT_NE(handle, nullptr);
    world.time.timeScale = 0;
    // A full second of unscaled time, twice the delay, so a countdown on the wrong clock would
    // destroy the object here.
    for (int i = 0; i < 60; ++i) world.Step(kFrame);
    EXPECT_NE(handle, nullptr) << "a paused game does not run timed destroys";
    world.time.timeScale = 1;
    for (int i = 0; i < 10; ++i) world.Step(kFrame);
    EXPECT_EQ(handle, nullptr);
}

TEST(CoreLifecycle, HookOrderFromCreationToDestruction) {
    std::vector<std::string> log;  // outlives the world, whose teardown still runs hooks
    World world;
    GameObject* object = world.CreateObject("o");
    auto* r = object->AddComponent<HookRecorder>();
    r->log = &log;  // Awake and OnEnable ran inside AddComponent, before the log was attached
    log.clear();

    world.Step(0.02f);  // exactly one fixed step
    // An assertion and not an expectation, because the indexing below would read past the end of a
    // shorter log.
    ASSERT_GE(log.size(), 3u);
    EXPECT_EQ(log[0], "r:Start") << "start runs right before the first FixedUpdate or Update";
    EXPECT_EQ(log[1], "r:FixedUpdate");
    EXPECT_EQ(log[2], "r:Update");
    log.clear();

    world.Step(0.02f);
    EXPECT_EQ(log, (std::vector<std::string>{"r:FixedUpdate", "r:Update"})) << "Start runs once";
    log.clear();

    world.Destroy(object);
    // A step of zero length adds no time, so no FixedUpdate appears, yet Update still runs. The
    // doomed object gets that last Update before OnDisable and OnDestroy, in that order, at the
    // end of the frame.
    world.Step(0.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"r:Update", "r:OnDisable", "r:OnDestroy"}));
}

TEST(CoreLifecycle, InstantiateRunsAwakeAndEnableAtOnceAndStartBeforeFirstUpdate) {
    std::vector<std::string> log;  // outlives the world, whose teardown still runs hooks
    World world;
    // Constructed directly and not through the world, which makes it a template: its components
    // keep their field values but run no hooks.
    GameObject source("template");
    auto* r = source.AddComponent<HookRecorder>();
    // Set on the template before copying, so the copy already holds the pointer when its Awake
    // runs. This is how the test can see Awake and OnEnable, which a recorder added to a live
    // object would lose.
    r->log = &log;
    EXPECT_TRUE(log.empty()) << "a template never runs hooks";

    // Both hooks have run by the time Instantiate returns, without a Step. Start is left for the
    // next frame.
    GameObject* copy = world.Instantiate(source);
    EXPECT_EQ(log, (std::vector<std::string>{"r:Awake", "r:OnEnable"}));
    EXPECT_EQ(copy->name, "template(Clone)");
    log.clear();
    world.Step(0.01f);  // no fixed step yet
    EXPECT_EQ(log, (std::vector<std::string>{"r:Start", "r:Update"}));
}

TEST(CoreLifecycle, UpdatesRunInCreationOrder) {
    std::vector<std::string> log;  // outlives the world, whose teardown still runs hooks
    World world;
    for (const char* label : {"a", "b", "c"}) {
        auto* r = world.CreateObject(label)->AddComponent<HookRecorder>();
        r->label = label;
        r->log = &log;
    }
    log.clear();
    // Uses up the three Start calls, so that the second step logs nothing but updates. The two
    // steps add up to 0.01 s, half a fixed step.
    world.Step(0.005f);
    log.clear();
    world.Step(0.005f);  // still short of a fixed step
    EXPECT_EQ(log, (std::vector<std::string>{"a:Update", "b:Update", "c:Update"}));
}

TEST(CoreLifecycle, InactiveObjectAwakesOnFirstActivation) {
    std::vector<std::string> log;  // outlives the world, whose teardown still runs hooks
    World world;
    GameObject source("t");
    // The inactive flag is copied along with the template, so the copy is born asleep and its
    // Awake is put off, not skipped.
    source.SetActive(false);
    source.AddComponent<HookRecorder>()->log = &log;
    GameObject* copy = world.Instantiate(source);
    world.Step(kFrame);
    EXPECT_TRUE(log.empty());
    copy->SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"r:Awake", "r:OnEnable"}));
    // The second round trip must bring OnEnable again but not Awake; the count below proves that
    // Awake belongs to the first activation alone.
    copy->SetActive(false);
    copy->SetActive(true);
    EXPECT_EQ(log.back(), "r:OnEnable");
    EXPECT_EQ(std::count(log.begin(), log.end(), "r:Awake"), 1);
}

TEST(CoreLifecycle, DeactivatingAParentDisablesChildren) {
    std::vector<std::string> log;  // outlives the world, whose teardown still runs hooks
    World world;
    GameObject* parent = world.CreateObject("p");
    GameObject* child = world.CreateObject("c", parent->transform());
    auto* r = child->AddComponent<HookRecorder>();
    r->log = &log;
    log.clear();
    // Only the parent's flag is changed. The child is switched off through the hierarchy, so its
    // component gets OnDisable and reports itself as not active although neither it nor its own
    // object was touched.
    parent->SetActive(false);
    EXPECT_EQ(log, (std::vector<std::string>{"r:OnDisable"}));
    EXPECT_FALSE(r->isActiveAndEnabled());
    world.Step(kFrame);
    // The single entry is the OnDisable from before the step; the size would grow if the frame
    // reached the child.
    EXPECT_EQ(log.size(), 1u) << "no Update while the parent is inactive";
    parent->SetActive(true);
    EXPECT_EQ(log.back(), "r:OnEnable");
}

// ---- time ---------------------------------------------------------------------------------

TEST(CoreTime, FrameTimeIsCappedScaledAndFixedStepsFollowScaledTime) {
    // Lives outside the world because the component increments it through a pointer.
    int fixedSteps = 0;
    World world;
    class Counter : public Component {
        ENGINE_COMPONENT(Counter)
    public:
        // Must be set before the first fixed step, since FixedUpdate dereferences it without a
        // check.
        int* steps = nullptr;
        void FixedUpdate() override { ++*steps; }
    };
    world.CreateObject("c")->AddComponent<Counter>()->steps = &fixedSteps;

    // The frame is cut to 1/3 s. At 0.02 s a step, 16 steps use 0.32 s and about 0.013 s is left
    // over.
    world.Step(1.0f);  // a one-second hitch
    EXPECT_FLOAT_EQ(world.time.deltaTime, 1.0f / 3.0f);
    EXPECT_EQ(fixedSteps, 16) << "a third of a second holds 16 whole fixed steps";

    fixedSteps = 0;
    world.time.timeScale = 0.5f;
    // Ten frames of 0.04 s at half speed give 0.02 s each, one fixed step per frame. The remainder
    // from the hitch brings the sum to about 0.213 s, still ten whole steps, and keeps it clear of
    // the rounding edge at exactly 0.2 s.
    for (int i = 0; i < 10; ++i) world.Step(0.04f);  // 0.2 s scaled
    EXPECT_EQ(fixedSteps, 10);

    fixedSteps = 0;
    world.time.timeScale = 0;
    for (int i = 0; i < 10; ++i) world.Step(0.04f);
    EXPECT_EQ(fixedSteps, 0);
    EXPECT_FLOAT_EQ(world.time.deltaTime, 0);
    // Pausing stops the scaled clock only; the unscaled frame time still shows the length passed
    // to Step.
    EXPECT_FLOAT_EQ(world.time.unscaledDeltaTime, 0.04f);
}

// ---- routines -----------------------------------------------------------------------------

namespace {

class Sequencer : public Component {
    ENGINE_COMPONENT(Sequencer)
public:
    std::vector<std::string> log;
    // Passes through three kinds of wait in turn: a frame, scaled time, and another routine, whose
    // own wait runs on real time. The last log entry therefore tells which wait the routine is
    // held at.
    Routine Waits() {
        log.push_back("begin");
        co_await NextFrame{};
        log.push_back("next frame");
        co_await Seconds{0.5f};
        log.push_back("half second");
        // Awaiting a routine runs it to its end before going on here, so "after inner" can't
        // appear before "inner end".
        co_await Inner();
        log.push_back("after inner");
    }
    Routine Inner() {
        log.push_back("inner begin");
        co_await RealSeconds{0.1f};
        log.push_back("inner end");
    }
    // Has no end of its own, so it stops growing the log only when something stops it. The first
    // tick comes from StartRoutine itself and each later one from a frame.
    Routine Forever() {
        for (;;) {
            log.push_back("tick");
            co_await NextFrame{};
        }
    }
};

}  // namespace

// Follows Waits through its stages by frame count. The half second starts in the first step, where
// NextFrame resumes, so the frames after that one are what count towards it.
TEST(CoreRoutines, WaitsResumeOnTheirClocks) {
    World world;
    auto* s = world.CreateObject("s")->AddComponent<Sequencer>();
    s->StartRoutine(s->Waits());
    EXPECT_EQ(s->log, (std::vector<std::string>{"begin"})) << "a routine runs at once to its first wait";
    world.Step(kFrame);
    EXPECT_EQ(s->log.back(), "next frame");
    // 29 frames are about 0.483 s and two more make about 0.517 s. The extra frame beyond 30 gives
    // room for rounding, since 30 times 1/60 need not add up to exactly 0.5.
    for (int i = 0; i < 29; ++i) world.Step(kFrame);
    EXPECT_EQ(s->log.back(), "next frame") << "29 frames are less than half a second";
    world.Step(kFrame);
    world.Step(kFrame);
    EXPECT_EQ(s->log.back(), "inner begin");
    // Eight frames are about 0.133 s, more than the 0.1 s wait in Inner even with rounding. The
    // outer routine has gone on by then as well.
    for (int i = 0; i < 8; ++i) world.Step(kFrame);
    EXPECT_EQ(s->log.back(), "after inner");
}

TEST(CoreRoutines, ScaledWaitsStandStillWhenPausedRealWaitsDoNot) {
    World world;
    auto* s = world.CreateObject("s")->AddComponent<Sequencer>();
    s->StartRoutine(s->Waits());
    world.Step(kFrame);
    world.time.timeScale = 0;
    // Two seconds of frames at scale zero, four times the wait of 0.5 s. The log must stay at the
    // entry written just before that wait.
    for (int i = 0; i < 120; ++i) world.Step(kFrame);
    EXPECT_EQ(s->log.back(), "next frame");
}

// Covers two ways for routines to end: switching off the object, and destroying it.
TEST(CoreRoutines, DeactivationAndDestructionStopRoutines) {
    World world;
    GameObject* o = world.CreateObject("s");
    auto* s = o->AddComponent<Sequencer>();
    s->StartRoutine(s->Forever());
    world.Step(kFrame);
    size_t ticks = s->log.size();
    // One tick from StartRoutine and one from the step.
    EXPECT_EQ(ticks, 2u);
    o->SetActive(false);
    world.Step(kFrame);
    // Switching the object back on must not revive the old routine; a caller who wants it again
    // has to start it anew, as the next part does.
    o->SetActive(true);
    world.Step(kFrame);
    EXPECT_EQ(s->log.size(), ticks) << "a deactivated object's routines are gone, not paused";

    s->StartRoutine(s->Forever());
    world.Destroy(o);
    world.Step(kFrame);
    world.Step(kFrame);  // must not resume a routine of a destroyed component
}

// Routines depend on the object being active, not on the component being enabled: the second tick
// arrives even though the component was disabled before the step. This differs from
// SetActive(false), which ends them.
TEST(CoreRoutines, DisablingTheComponentKeepsItsRoutines) {
    World world;
    auto* s = world.CreateObject("s")->AddComponent<Sequencer>();
    s->StartRoutine(s->Forever());
    s->SetEnabled(false);
    world.Step(kFrame);
    EXPECT_EQ(s->log.size(), 2u);
}

TEST(CoreRoutines, StopRoutineFromInsideAnotherRoutine) {
    World world;
    auto* s = world.CreateObject("s")->AddComponent<Sequencer>();
    // The handle is kept so that a different routine can name this one when stopping it.
    RoutineHandle ticking = s->StartRoutine(s->Forever());
    struct Stopper {
        // The pointer and the handle come in as parameters because a static function of a local
        // class can't use the test's local variables. A coroutine keeps its by-value parameters in
        // its frame, so both are still valid after the wait.
        static Routine Run(Sequencer* s, RoutineHandle h) {
            co_await NextFrame{};
            s->StopRoutine(h);
        }
    };
    s->StartRoutine(Stopper::Run(s, ticking));
    world.Step(kFrame);
    // Measured after the frame in which the stop happens, so it doesn't matter whether the ticking
    // routine resumed before or after the stopper in that frame. The following frame must add
    // nothing.
    size_t n = s->log.size();
    world.Step(kFrame);
    EXPECT_EQ(s->log.size(), n);
}

// A task is started on the world and has no component to end with; its life is bound to the active
// scene instead.
TEST(CoreTasks, WallClockTasksRunWhilePausedAndEndWithTheScene) {
    World::RegisterScene("core-test-a", [](World&) {});
    World::RegisterScene("core-test-b", [](World&) {});
    // Declared before the world, because the task holds a raw pointer to it for as long as it can
    // run.
    std::vector<int> marks;
    World world;
    world.LoadScene("core-test-a");
    struct Task {
        static Routine Run(std::vector<int>* marks) {
            marks->push_back(1);
            co_await WallSeconds{0.5f};
            marks->push_back(2);
            co_await WallSeconds{10.0f};
            marks->push_back(3);
        }
    };
    world.StartTask(Task::Run(&marks));
    world.time.timeScale = 0;
    // 31 frames are about 0.517 s, enough for the first wait and far short of the second. That
    // mark 2 appears at a time scale of zero shows the wait doesn't use scaled time.
    for (int i = 0; i < 31; ++i) world.Step(kFrame);
    EXPECT_EQ(marks, (std::vector<int>{1, 2}));
    world.LoadScene("core-test-b");
    // 700 frames are about 11.7 s, more than the 10 s wait, so a task that had survived the scene
    // change would have added mark 3.
    for (int i = 0; i < 700; ++i) world.Step(kFrame);
    EXPECT_EQ(marks, (std::vector<int>{1, 2})) << "the task ended with its scene";
}

// ---- instantiate ----------------------------------------------------------------------------

TEST(CoreInstantiate, InternalHandlesPointIntoTheCopyExternalOnesStay) {
    World world;
    GameObject* outside = world.CreateObject("outside");
    // A live tree: a root whose linker points around the tree and out of it.
    GameObject* child = world.CreateObject("temp-child");
    auto* rootLinker = child->AddComponent<Linker>();
    GameObject* grandChild = world.CreateObject("grand", child->transform());
    auto* childLinker = grandChild->AddComponent<Linker>();
    rootLinker->target = grandChild;
    rootLinker->peer = childLinker;
    // One inner and one outer target in the same list, so retargeting has to be decided per
    // element and not per field.
    rootLinker->list = {grandChild->transform(), outside->transform()};
    childLinker->target = outside;
    childLinker->peer = rootLinker;

    // Only the root of the copy gets "(Clone)" added to its name, so the grandchild can be looked
    // up below under its old name.
    GameObject* copy = world.Instantiate(*child);
    auto* copyRoot = copy->GetComponent<Linker>();
    GameObject* copyGrand = copy->transform()->Find("grand")->gameObject();
    auto* copyChild = copyGrand->GetComponent<Linker>();

    EXPECT_EQ(copy->name, "temp-child(Clone)");
    EXPECT_EQ(copyGrand->name, "grand");
    EXPECT_EQ(copyRoot->target.Get(), copyGrand);
    EXPECT_EQ(copyRoot->peer.Get(), copyChild);
    ASSERT_EQ(copyRoot->list.size(), 2u);
    EXPECT_EQ(copyRoot->list[0].Get(), copyGrand->transform());
    EXPECT_EQ(copyRoot->list[1].Get(), outside->transform()) << "a handle out of the tree stays";
    EXPECT_EQ(copyChild->target.Get(), outside);
    EXPECT_EQ(copyChild->peer.Get(), copyRoot);
    // The source is untouched.
    EXPECT_EQ(rootLinker->target.Get(), grandChild);
    EXPECT_EQ(childLinker->peer.Get(), rootLinker);
}

// With no placement given, a copy of a template takes over its local position. With a position and
// rotation given, these are world values, even under a parent.
TEST(CoreInstantiate, CopyOfATemplateKeepsLocalPlacementAndPlacesWhereAsked) {
    World world;
    GameObject source("box");
    source.transform()->localPosition = {1, 2, 0};
    source.transform()->localScale = {2, 2, 1};
    GameObject* a = world.Instantiate(source);
    EXPECT_EQ(a->transform()->position(), Vec3(1, 2, 0));
    GameObject* parent = world.CreateObject("parent");
    parent->transform()->localPosition = {10, 0, 0};
    // The parent stands at x = 10, so a position taken as local would put the copy at x = 13 and
    // not at 3.
    GameObject* b = world.Instantiate(source, {3, 4, 0}, {0, 180, 0}, parent->transform());
    EXPECT_EQ(b->transform()->position(), Vec3(3, 4, 0));
    EXPECT_EQ(b->transform()->parent(), parent->transform());
    EXPECT_NEAR(b->transform()->right().x, -1, 1e-5) << "a half turn about y faces left";
}

// ---- transform -------------------------------------------------------------------------------

TEST(CoreTransform, ParentingAndMirroring) {
    World world;
    GameObject* root = world.CreateObject("root");
    GameObject* child = world.CreateObject("child", root->transform());
    child->transform()->localPosition = {1, 0.5f, 0};
    root->transform()->localPosition = {5, 0, 0};
    EXPECT_EQ(child->transform()->position(), Vec3(6, 0.5f, 0));
    // Half a turn about y flips the sign of the child's x offset: 5 - 1 = 4. Doubling the scale
    // below then gives 5 - 2 = 3 and a y of 0.5 * 2 = 1.
    root->transform()->localEulerAngles = {0, 180, 0};
    EXPECT_EQ(child->transform()->position(), Vec3(4, 0.5f, 0));
    root->transform()->localScale = {2, 2, 2};
    EXPECT_EQ(child->transform()->position(), Vec3(3, 1, 0));
    child->transform()->SetPosition({0, 0, 0});
    EXPECT_NEAR(child->transform()->position().x, 0, 1e-5);

    child->transform()->SetParent(nullptr);
    EXPECT_NEAR(child->transform()->position().x, 0, 1e-5) << "world position stays";
    EXPECT_EQ(child->parent(), nullptr);
    // Works because the child has just been detached. It makes the child the root's parent, so
    // that the next SetParent, the other way round, would close a loop.
    root->transform()->SetParent(child->transform());
    LogCapture capture;
    child->transform()->SetParent(root->transform());
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "descendant")) << "a cycle is refused";
}

// A transform that was queried before, then changed, places things exactly as a new one set up
// the same way: a kept world matrix (or its inverse) never outlives what it was built from.
TEST(CoreTransform, AChangedTransformPlacesLikeAFreshOne) {
    // Local values for a parent and its child, with scales defaulting to one so that an unset
    // placement is not collapsed to zero size.
    struct Placement {
        Vec3 parentPosition, parentEuler, parentScale{1, 1, 1};
        Vec3 position, euler, scale{1, 1, 1};
    };
    struct Case {
        const char* what;
        Placement before, after;
    };
    // The fields go in order: parent position, parent angles, parent scale, then the same three
    // for the child. Both are turned and unevenly scaled, so a stale part of the matrix would
    // shift the result.
    const Placement turned{{5, 0, 0}, {0, 180, 0}, {2, 1, 1}, {1, 0.5f, 0}, {0, 0, 90}, {1, 3, 1}};
    Placement moved = turned;
    moved.position = {-2, 4, 0};
    Placement turnedBack = moved;
    turnedBack.euler = {};
    Placement rescaled = moved;
    rescaled.scale = {0.5f, 0.5f, 1};
    Placement parentMoved = moved;
    parentMoved.parentPosition = {-3, 1, 0};
    Placement parentTurned = moved;
    parentTurned.parentEuler = {};
    // Each case changes one field between before and after, so a change that goes unnoticed in
    // that field alone can't be hidden by another.
    const std::vector<Case> cases = {
        {"moved after a turn", turned, moved},
        {"turned back after a move", moved, turnedBack},
        {"scaled after a move", moved, rescaled},
        {"the parent moved", moved, parentMoved},
        {"the parent turned", moved, parentTurned},
    };
    // Assigns the fields directly, with no call that announces a change. A kept matrix has to be
    // found out of date when it is next asked for.
    auto place = [](Transform* parent, Transform* child, const Placement& p) {
        parent->localPosition = p.parentPosition;
        parent->localEulerAngles = p.parentEuler;
        parent->localScale = p.parentScale;
        child->localPosition = p.position;
        child->localEulerAngles = p.euler;
        child->localScale = p.scale;
    };
    const Vec3 point{0.25f, -1.5f, 0};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        World world;
        Transform* parent = world.CreateObject("parent")->transform();
        Transform* child = world.CreateObject("child", parent)->transform();
        // The three queries that follow make the transforms work out their matrices and inverses
        // for the old placement. Without them nothing would be kept and the test would not touch
        // the stale case.
        place(parent, child, c.before);
        (void)child->position();
        (void)child->InverseTransformPoint(point);
        (void)parent->InverseTransformPoint(point);
        place(parent, child, c.after);
        // Must stay ahead of the other queries: a call to position() first could bring the
        // matrices up to date and hide a fault in OffsetFrom's own path.
        const Vec3 offset = child->OffsetFrom(*parent);  // the first query after the change

        // The reference pair has answered no query before its placement is set, so its results
        // can't depend on older values.
        Transform* freshParent = world.CreateObject("fresh parent")->transform();
        Transform* fresh = world.CreateObject("fresh child", freshParent)->transform();
        place(freshParent, fresh, c.after);
        EXPECT_EQ(child->position(), fresh->position());
        EXPECT_EQ(child->TransformPoint(point), fresh->TransformPoint(point));
        EXPECT_EQ(child->InverseTransformPoint(point), fresh->InverseTransformPoint(point));
        EXPECT_EQ(offset, fresh->position() - freshParent->position());

        // Setting a world position turns it into a local one through the parent, so equal local
        // results show that the parent's inverse was renewed too.
        child->SetPosition(point);
        fresh->SetPosition(point);
        EXPECT_EQ(child->localPosition, fresh->localPosition) << "placed through the parent's inverse";
    }
}

// An offset between two transforms is the difference of their world positions, to the bit, for
// the transform itself, an ancestor further up, one whose ancestor changed since the last query
// and one in another tree.
TEST(CoreTransform, AnOffsetIsTheDifferenceOfTheWorldPositions) {
    World world;
    Transform* top = world.CreateObject("top")->transform();
    Transform* middle = world.CreateObject("middle", top)->transform();
    Transform* low = world.CreateObject("low", middle)->transform();
    Transform* other = world.CreateObject("other")->transform();
    top->localPosition = {3.3f, -1.7f, 0};
    top->localEulerAngles = {0, 180, 0};
    middle->localPosition = {0.1f, 2.9f, 0};
    middle->localScale = {1.5f, 0.75f, 1};
    low->localPosition = {-0.35f, 0.6f, 0};
    other->localPosition = {7.25f, 0.2f, 0};
    auto expectOffsets = [&] {
        // Covers the transform itself, its parent, its grandparent and a root of a separate tree,
        // for which there is no common ancestor.
        for (const Transform* from : {low, middle, top, other})
            EXPECT_EQ(low->OffsetFrom(*from), low->position() - from->position()) << from->gameObject()->name;
    };
    expectOffsets();
    top->localPosition.y += 0.45f;  // the ancestors' kept matrices are stale until the walk
    // Asked for before any position() call, so OffsetFrom has to notice by itself that the topmost
    // ancestor moved, though neither of the two transforms it is given was changed.
    const Vec3 offset = low->OffsetFrom(*middle);
    EXPECT_EQ(offset, low->position() - middle->position());
    // Changes the link in the middle of the chain, which affects the low transform and its parent
    // but not the top one, and then repeats the four comparisons.
    middle->localEulerAngles = {0, 0, 30};
    expectOffsets();
}

// ---- scenes -----------------------------------------------------------------------------------

TEST(CoreScenes, LoadKeepsOnlyKeptObjects) {
    World::RegisterScene("core-scene-1", [](World& w) { w.CreateObject("scene1-object"); });
    World::RegisterScene("core-scene-2", [](World& w) { w.CreateObject("scene2-object"); });
    World world;
    // Outside a step the load takes effect before the call returns: the scene's object can be
    // found a few lines below without a Step.
    world.LoadScene("core-scene-1");
    GameObject* kept = world.CreateObject("kept");
    world.CreateObject("kept-child", kept->transform());
    // Marks the root only; its child was not marked and is expected to survive along with it.
    world.DontDestroyOnLoad(kept);
    // Held as a handle so that it can be compared with null after the load has destroyed the
    // object.
    Ref<GameObject> sceneObject = world.Find("scene1-object");
    ASSERT_NE(sceneObject, nullptr);

    world.Step(kFrame);
    struct Loader : Component {
        ENGINE_COMPONENT(Loader)
    public:
        // Asks for the load from inside the update of an object that the load itself removes. The
        // checks wait until Step has returned, when the new scene must be in place.
        void Update() override { world()->LoadScene("core-scene-2"); }
    };
    world.Find("scene1-object")->AddComponent<Loader>();
    world.Step(kFrame);

    EXPECT_EQ(world.activeSceneName(), "core-scene-2");
    EXPECT_EQ(sceneObject, nullptr);
    EXPECT_NE(world.Find("kept"), nullptr);
    EXPECT_NE(world.Find("kept/kept-child"), nullptr);
    EXPECT_NE(world.Find("scene2-object"), nullptr);
}

TEST(CoreScenes, UnknownSceneIsLoggedAndIgnored) {
    World world;
    // Set up before the load, because the capture has to be in place when the error is logged.
    LogCapture capture;
    world.LoadScene("no-such-scene");
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "no-such-scene"));
}

// Builds a three-level template with CreateChild, without the world. The linker sits at the root
// and points two levels down, so the retargeting must reach through the whole tree.
TEST(CoreInstantiate, TemplateTreeCopiesWithRetargetedHandlesAndNoHooksOnTheTemplate) {
    std::vector<std::string> log;
    World world;
    GameObject fighter("fighter");
    GameObject* sprite = fighter.CreateChild("sprite");
    GameObject* hitbox = sprite->CreateChild("hitbox");
    auto* linker = fighter.AddComponent<Linker>();
    linker->target = hitbox;
    // Both copies inherit this pointer and so write to the same log, which is why it ends with two
    // pairs of Awake and OnEnable.
    hitbox->AddComponent<HookRecorder>()->log = &log;
    EXPECT_TRUE(hitbox->IsTemplate());
    EXPECT_TRUE(log.empty());

    GameObject* a = world.Instantiate(fighter);
    GameObject* b = world.Instantiate(fighter);
    GameObject* aHitbox = a->transform()->Find("sprite/hitbox")->gameObject();
    GameObject* bHitbox = b->transform()->Find("sprite/hitbox")->gameObject();
    EXPECT_EQ(a->GetComponent<Linker>()->target.Get(), aHitbox);
    EXPECT_EQ(b->GetComponent<Linker>()->target.Get(), bHitbox);
    // The template's own handle must still point to its own hitbox; otherwise the second copy
    // would be made from a changed source.
    EXPECT_EQ(linker->target.Get(), hitbox);
    EXPECT_EQ(log, (std::vector<std::string>{"r:Awake", "r:OnEnable", "r:Awake", "r:OnEnable"}));
}

// When a child routine finishes, the one awaiting it resumes in that same frame. One step must
// therefore yield both entries; a parent that waited for the next frame would leave just the
// first.
TEST(CoreRoutines, AParentGoesOnInTheFrameItsChildEnds) {
    World world;
    auto* s = world.CreateObject("s")->AddComponent<Sequencer>();
    struct Nested {
        static Routine Child(Sequencer* s) {
            co_await NextFrame{};
            s->log.push_back("child done");
        }
        static Routine Parent(Sequencer* s) {
            co_await Child(s);
            s->log.push_back("parent on");
        }
    };
    s->StartRoutine(Nested::Parent(s));
    world.Step(kFrame);
    EXPECT_EQ(s->log, (std::vector<std::string>{"child done", "parent on"}));
}

// A held stderr keeps its lines back until released, or forgets them; captures see every line.
TEST(CoreLog, HeldStderrLinesWaitForReleaseOrAreDropped) {
    // Created first so that it sees every line of the test, held or not.
    engine::LogCapture capture;
    testing::internal::CaptureStderr();
    engine::Log::HoldStderr();
    engine::Log::Info("first");
    engine::Log::Warning("second");
    // Reading the captured text also ends that capture, so a new CaptureStderr is needed before
    // each further part.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    testing::internal::CaptureStderr();
    // Writes the held lines in their original order and ends the hold, so "third" goes out
    // directly and lands after them.
    engine::Log::ReleaseStderr();
    engine::Log::Error("third");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[info] first\n[warning] second\n[error] third\n");

    testing::internal::CaptureStderr();
    engine::Log::HoldStderr();
    engine::Log::Info("dropped");
    engine::Log::DropHeldStderr();
    // The dropped line must not come back here, and the hold is over, so "after" is printed at
    // once.
    engine::Log::ReleaseStderr();  // nothing is left to release
    engine::Log::Info("after");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[info] after\n");
    // first, second, third, dropped and after: neither holding nor dropping takes a line away from
    // the capture.
    EXPECT_EQ(capture.Lines().size(), 5u);
}

// ---- components added at run time ------------------------------------------------------------

namespace {

// A hook recorder that logs from its very first hook (its log is given at construction), and can
// switch its own object off in Awake.
class Witness : public HookRecorder {
    ENGINE_COMPONENT(Witness)
public:
    Witness() = default;
    // The inherited fields are set in the body because a constructor's initializer list can't name
    // members of a base class.
    Witness(std::vector<std::string>* to, std::string as, bool offInAwake = false) : switchOffInAwake(offInAwake) {
        log = to;
        label = std::move(as);
    }
    bool switchOffInAwake = false;
    void Awake() override {
        // Recorded before the object is switched off, so "Awake" is in the log ahead of whatever
        // hooks the switch causes.
        HookRecorder::Awake();
        if (switchOffInAwake) gameObject()->SetActive(false);
    }
};

// Adds a witness to its own object in its first Update.
class LateAdder : public Component {
    ENGINE_COMPONENT(LateAdder)
public:
    std::vector<std::string>* log = nullptr;
    void Update() override {
        // std::exchange hands over the log and sets the field to null, so the test for null fails
        // in later updates and a single witness is added. The component list of the object grows
        // while its own update is running.
        if (log) gameObject()->AddComponent<Witness>(std::exchange(log, nullptr), "added");
    }
};

}  // namespace

TEST(CoreAddComponent, OnALiveObjectAwakeAndEnableRunAtOnceStartBeforeItsFirstUpdate) {
    std::vector<std::string> log;  // outlives the world, whose teardown still runs hooks
    World world;
    GameObject* o = world.CreateObject("o");
    // Leaves no time over towards the next fixed step, so the 0.01 s step further down can't
    // complete one and FixedUpdate stays out of the log.
    world.Step(0.02f);  // one whole fixed step
    auto* w = o->AddComponent<Witness>(&log, "w");
    EXPECT_EQ(log, (std::vector<std::string>{"w:Awake", "w:OnEnable"}));
    EXPECT_EQ(o->GetComponent<Witness>(), w);
    log.clear();
    world.Step(0.01f);  // no fixed step
    EXPECT_EQ(log, (std::vector<std::string>{"w:Start", "w:Update"}));
}

// The witness arrives while the update pass is under way: Awake and OnEnable run at once, but
// Start and Update have to wait. The second step brings the total to 0.02 s, so Start comes before
// a FixedUpdate this time.
TEST(CoreAddComponent, AddedDuringAnUpdatePassItStartsInTheNextFrame) {
    std::vector<std::string> log;
    World world;
    world.CreateObject("o")->AddComponent<LateAdder>()->log = &log;
    world.Step(0.01f);
    EXPECT_EQ(log, (std::vector<std::string>{"added:Awake", "added:OnEnable"}));
    world.Step(0.01f);  // makes up a fixed step
    EXPECT_EQ(log, (std::vector<std::string>{"added:Awake", "added:OnEnable", "added:Start", "added:FixedUpdate",
                                             "added:Update"}));
}

TEST(CoreAddComponent, OnAnInactiveObjectTheHooksWaitForItsActivation) {
    std::vector<std::string> log;
    World world;
    GameObject* parent = world.CreateObject("parent");
    GameObject* o = world.CreateObject("o", parent->transform());
    // The object's own flag stays on; it is inactive through its parent, and that alone must hold
    // the hooks back.
    parent->SetActive(false);
    o->AddComponent<Witness>(&log, "w");
    world.Step(kFrame);
    EXPECT_TRUE(log.empty());
    parent->SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"w:Awake", "w:OnEnable"}));
}

// Awake runs inside AddComponent and switches the object off before OnEnable is due. The component
// counts as awake but not enabled, so the later activation brings OnEnable without a second Awake.
TEST(CoreAddComponent, AnAwakeThatSwitchesItsObjectOffHoldsOnEnableUntilTheObjectIsBack) {
    std::vector<std::string> log;
    World world;
    GameObject* o = world.CreateObject("o");
    auto* w = o->AddComponent<Witness>(&log, "w", true);
    EXPECT_EQ(log, (std::vector<std::string>{"w:Awake"}));
    EXPECT_FALSE(w->isActiveAndEnabled());
    w->switchOffInAwake = false;
    o->SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"w:Awake", "w:OnEnable"}));
    o->SetActive(false);
    EXPECT_EQ(log.back(), "w:OnDisable") << "every OnEnable has its OnDisable";
}

// An object has exactly one transform. Asking for another logs a warning and returns the existing
// one, so the caller still gets a usable pointer.
TEST(CoreAddComponent, ASecondTransformGivesBackTheObjectsOwn) {
    World world;
    GameObject* o = world.CreateObject("o");
    LogCapture capture;
    Transform* t = o->AddComponent<Transform>();
    EXPECT_EQ(t, o->transform());
    EXPECT_EQ(o->GetComponents<Transform>().size(), 1u);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "one transform"));
}

// ---- copies of live objects ------------------------------------------------------------------

namespace {

// State a fighter changes while it plays.
class Stats : public Component {
    ENGINE_COMPONENT(Stats)
public:
    int health = 100;
    std::string state = "idle";
    std::vector<float> timers;
    Ref<GameObject> self;
    Ref<Stats> partner;
};

}  // namespace

// Copies an object in the middle of play. Field values, late components and on or off flags come
// along, while hook progress does not: the copy's components awake for themselves.
TEST(CoreInstantiate, ALiveObjectCopiesWithItsCurrentStateAndItsOwnHooks) {
    std::vector<std::string> log;
    World world;
    GameObject* fighter = world.CreateObject("fighter");
    GameObject* sprite = world.CreateObject("sprite", fighter->transform());
    GameObject* mark = world.CreateObject("mark", sprite->transform());
    auto* stats = fighter->AddComponent<Stats>();
    world.Step(kFrame);
    // Changed at run time: field values, a component added late, a disabled one, a child off.
    stats->health = 37;
    stats->state = "hit";
    stats->timers = {0.5f, 1.25f};
    stats->self = fighter;
    auto* late = sprite->AddComponent<Stats>();
    // The two components point at each other from different objects of the tree, so in the copy
    // both directions have to be retargeted.
    late->partner = stats;
    stats->partner = late;
    // Added to a live object, this witness and the next one have already logged hooks of their
    // own; the clear below leaves the hooks of the copy alone in the log.
    sprite->AddComponent<Witness>(&log, "off")->SetEnabled(false);
    mark->AddComponent<Witness>(&log, "mark");
    mark->SetActive(false);
    fighter->transform()->localPosition = {4, 1, 0};
    log.clear();

    GameObject* copy = world.Instantiate(*fighter);
    auto* copyStats = copy->GetComponent<Stats>();
    GameObject* copySprite = copy->transform()->Find("sprite")->gameObject();
    auto* copyLate = copySprite->GetComponent<Stats>();
    GameObject* copyMark = copySprite->transform()->Find("mark")->gameObject();
    ASSERT_NE(copyStats, nullptr);
    ASSERT_NE(copyLate, nullptr);
    EXPECT_EQ(copyStats->health, 37);
    EXPECT_EQ(copyStats->state, "hit");
    EXPECT_EQ(copyStats->timers, (std::vector<float>{0.5f, 1.25f}));
    EXPECT_EQ(copyStats->self.Get(), copy);
    EXPECT_EQ(copyStats->partner.Get(), copyLate);
    EXPECT_EQ(copyLate->partner.Get(), copyStats);
    EXPECT_FALSE(copySprite->GetComponent<Witness>()->enabled());
    EXPECT_FALSE(copyMark->activeSelf());
    EXPECT_EQ(copy->transform()->position(), Vec3(4, 1, 0));
    // The copy awakes; its disabled component is not enabled and its inactive child sleeps.
    EXPECT_EQ(log, (std::vector<std::string>{"off:Awake"}));

    // Each goes on on its own.
    copyStats->health = 5;
    EXPECT_EQ(stats->health, 37);
    // The source's mark awoke long ago, but its copy has not, so its first activation runs Awake
    // and then OnEnable.
    copyMark->SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"off:Awake", "mark:Awake", "mark:OnEnable"}));
    EXPECT_FALSE(mark->activeSelf());
}

// With no parent given, a copy of a live child takes over its world placement, so it doesn't jump
// when the fighter above it is gone from the chain.
TEST(CoreInstantiate, ACopyOfALiveChildAtTheRootStandsWhereTheChildStands) {
    World world;
    GameObject* fighter = world.CreateObject("fighter");
    fighter->transform()->localPosition = {10, 2, 0};
    fighter->transform()->localEulerAngles = {0, 180, 0};
    fighter->transform()->localScale = {2, 2, 1};
    GameObject* sprite = world.CreateObject("sprite", fighter->transform());
    sprite->transform()->localPosition = {1, 0.5f, 0};
    GameObject* holder = world.CreateObject("holder");
    holder->transform()->localPosition = {-5, 0, 0};

    GameObject* atRoot = world.Instantiate(*sprite);
    EXPECT_EQ(atRoot->parent(), nullptr);
    EXPECT_EQ(atRoot->transform()->position(), sprite->transform()->position());
    // By hand: the local (1, 0.5) doubled is (2, 1), the half turn makes it (-2, 1), and adding
    // (10, 2) gives (8, 3).
    EXPECT_EQ(atRoot->transform()->position(), Vec3(8, 3, 0));
    EXPECT_EQ(atRoot->transform()->eulerAngles(), Vec3(0, 180, 0));
    EXPECT_EQ(atRoot->transform()->lossyScale(), Vec3(2, 2, 1));

    // Given a parent, the copy keeps (1, 0.5) as its local position and so does not stand where
    // the source stands.
    GameObject* held = world.Instantiate(*sprite, holder->transform());
    EXPECT_EQ(held->transform()->localPosition, Vec3(1, 0.5f, 0)) << "under a parent the local placement stays";
    GameObject* placed = world.Instantiate(*sprite, {0, 1, 0}, {0, 0, 0});
    EXPECT_EQ(placed->transform()->position(), Vec3(0, 1, 0));
    // Position and rotation are replaced by the ones passed in, but the scale still comes from the
    // source's world scale, not its local scale of one.
    EXPECT_EQ(placed->transform()->lossyScale(), Vec3(2, 2, 1));
}

// ---- lookups ----------------------------------------------------------------------------------

TEST(CoreFind, AChildByNameIsADirectChildOnlyActiveOrNot) {
    World world;
    GameObject* target = world.CreateObject("target");
    GameObject* sprite = world.CreateObject("sprite", target->transform());
    world.CreateObject("mark(Clone)", sprite->transform());  // a grandchild of the target
    Transform* t = target->transform();
    // At this point the sole match is a grandchild, so a search that went deeper would return it
    // and not null.
    EXPECT_EQ(t->Find("mark(Clone)"), nullptr) << "only direct children are looked at";

    GameObject* mark = world.CreateObject("mark(Clone)", t);
    // Transform::Find must still return it, unlike World::Find, which skips inactive objects.
    mark->SetActive(false);
    EXPECT_EQ(t->Find("mark(Clone)"), mark->transform());
    EXPECT_EQ(t->Find("sprite/mark(Clone)")->parent(), sprite->transform()) << "a path walks down";
    EXPECT_EQ(t->Find("other"), nullptr);
}

// Three objects share the name "x": one under an inactive root, one two levels down, and a later
// root. The nested one wins because its root comes before the last one.
TEST(CoreFind, ASearchByNameGivesTheFirstActiveOneDepthFirst) {
    World world;
    GameObject* off = world.CreateObject("off");
    world.CreateObject("x", off->transform());
    off->SetActive(false);
    GameObject* outer = world.CreateObject("outer");
    GameObject* deep = world.CreateObject("x", world.CreateObject("inner", outer->transform())->transform());
    GameObject* later = world.CreateObject("x");
    EXPECT_EQ(world.Find("x"), deep) << "not below an inactive object; children before later roots";
    // The object stays alive until the end of the frame, but the search must pass over it as soon
    // as it is marked.
    world.Destroy(deep);
    EXPECT_EQ(world.Find("x"), later) << "an object on its way out is not found";
    EXPECT_EQ(world.Find("y"), nullptr);
}

// The order is that of the components, not of their objects: the second Stats on the first object
// was made last and so comes last in the result.
TEST(CoreFind, ASceneWideSearchGivesEveryComponentOfATypeInCreationOrder) {
    World world;
    GameObject* a = world.CreateObject("a");
    GameObject* b = world.CreateObject("b");
    GameObject* off = world.CreateObject("off", b->transform());
    GameObject* gone = world.CreateObject("gone");
    auto* sa = a->AddComponent<Stats>();
    auto* sb = b->AddComponent<Stats>();
    sb->SetEnabled(false);
    auto* sOff = off->AddComponent<Stats>();
    off->SetActive(false);
    gone->AddComponent<Stats>();
    auto* sLate = a->AddComponent<Stats>();  // a second one, made last
    world.Destroy(gone);
    // Lets the deferred destroy happen, so the component of the destroyed object is missing even
    // from the search that includes inactive ones.
    world.Step(kFrame);
    a->AddComponent<HookRecorder>();  // another type

    EXPECT_EQ(world.FindObjectsOfType<Stats>(), (std::vector<Stats*>{sa, sLate}));
    EXPECT_EQ(world.FindObjectsOfType<Stats>(true), (std::vector<Stats*>{sa, sb, sOff, sLate}))
        << "disabled ones and those of inactive objects too";
    EXPECT_EQ(world.FindObjectOfType<Stats>(), sa);
    a->SetActive(false);
    // The first object holds two of the Stats and is now off; the remaining two are disabled or on
    // an inactive object, so nothing qualifies.
    EXPECT_EQ(world.FindObjectOfType<Stats>(), nullptr);
    EXPECT_EQ(world.FindObjectOfType<Stats>(true), sa);
    EXPECT_EQ(world.FindObjectsOfType<Linker>(true), std::vector<Linker*>{});
}
