/*
 * Drives small worlds one fixed step at a time and checks what trigger boxes report to the
 * components on their objects, how box bounds follow transforms, and what the overlap queries
 * return. The trigger tests share one pattern: spawn boxes whose recorders append lines to a
 * common log, step the world, compare the whole log, then clear it before the next phase.
 * Comparing whole logs checks order and absence of calls as well as presence. The randomised tests
 * count overlaps by brute force and compare that number with the world's pair count. Query tests
 * need no step, because queries read the boxes directly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/BoxTrigger.h"
#include "engine/GameObject.h"
#include "engine/Physics2D.h"
#include "engine/Physics2DWorld.h"
#include "engine/World.h"

using namespace engine;

namespace {

// A Step of this length is expected to run trigger detection exactly once, so the tests can count
// on one round of enter or stay lines for each Step call.
constexpr float kFixedStep = 0.02f;

using TriggerLog = std::vector<std::string>;

// Writes "<object> <enter|stay|exit> <other object>" for every trigger hook it receives.
class TriggerRecorder : public Component {
    ENGINE_COMPONENT(TriggerRecorder)
public:
    // Not owned, and null turns recording off. Where a test declares the log after its world, the
    // log is destroyed first; this relies on world teardown making no trigger calls.
    TriggerLog* log = nullptr;
    // Runs after the enter is recorded (to let a callback change the world).
    std::function<void(TriggerArea* other)> onEnter;

    // The line is logged before onEnter runs, so an exit caused by that action appears after the
    // enter that triggered it.
    void OnBoxEnter(TriggerArea* other) override {
        Record("enter", other);
        if (onEnter) onEnter(other);
    }
    void OnBoxStay(TriggerArea* other) override { Record("stay", other); }
    void OnBoxExit(TriggerArea* other) override { Record("exit", other); }

private:
    // ASSERT_NE returns from this function alone and needs it to return void. After a null
    // argument nothing is logged, but OnBoxEnter still goes on to run its action.
    void Record(const char* hook, TriggerArea* other) {
        ASSERT_NE(other, nullptr);
        if (log) log->push_back(name() + " " + hook + " " + other->name());
    }
};

// Runs an action once, from its first Update (inside a frame).
class FrameAction : public Component {
    ENGINE_COMPONENT(FrameAction)
public:
    std::function<void()> action;

    void Update() override {
        // The member is emptied before the call, so a later Update finds nothing to run. The
        // callable itself lives in a temporary until the call returns.
        if (action) std::exchange(action, nullptr)();
    }
};

// The size is the full width and height around the position: {1, 1} at the origin covers -0.5 to
// 0.5 on both axes. With a parent, the position is relative to it. A null log leaves the recorder
// out, so that object's side of a pair stays silent in the log.
GameObject* SpawnBox(World& world, const std::string& name, Vec3 position, TriggerLog* log,
                     Vec2 size = {1, 1}, Transform* parent = nullptr) {
    GameObject* object = world.CreateObject(name, parent);
    object->transform()->localPosition = position;
    auto* box = object->AddComponent<BoxTrigger>();
    box->size = size;
    if (log) object->AddComponent<TriggerRecorder>()->log = log;
    return object;
}

BoxTrigger* BoxOf(GameObject* object) { return object->GetComponent<BoxTrigger>(); }

// Both bounds match within float noise.
void ExpectBounds(const Bounds2D& actual, Vec2 min, Vec2 max) {
    EXPECT_NEAR(actual.min.x, min.x, 1e-4f);
    EXPECT_NEAR(actual.min.y, min.y, 1e-4f);
    EXPECT_NEAR(actual.max.x, max.x, 1e-4f);
    EXPECT_NEAR(actual.max.y, max.y, 1e-4f);
}

}  // namespace

// ---- enter and stay -------------------------------------------------------------------------

TEST(Physics2DTriggers, SpawnedInsideReportsEnterAtTheNextFixedStepThenStay) {
    World world;
    TriggerLog log;
    SpawnBox(world, "fighter", {0, 0, 0}, &log);
    SpawnBox(world, "box", {0.5f, 0.5f, 0}, &log);
    EXPECT_TRUE(log.empty()) << "nothing is reported at spawn";

    world.Step(0.01f);  // half a fixed step: no trigger detection yet
    EXPECT_TRUE(log.empty());

    // The two half steps add up to 0.02, so unused time must carry over from one Step to the next.
    // Within a pair, the box registered first hears first.
    world.Step(0.01f);
    EXPECT_EQ(log, (TriggerLog{"fighter enter box", "box enter fighter"}));

    log.clear();
    // Each of these two steps adds one stay per side. The step that reported the enter adds no
    // stay of its own.
    world.Step(kFixedStep);
    world.Step(kFixedStep);
    EXPECT_EQ(log, (TriggerLog{"fighter stay box", "box stay fighter", "fighter stay box", "box stay fighter"}));
}

TEST(Physics2DTriggers, BoxSpawnedByACallbackWaitsForTheFollowingStep) {
    World world;
    TriggerLog log;
    GameObject* fighter = SpawnBox(world, "fighter", {0, 0, 0}, &log);
    SpawnBox(world, "hit", {0, 0, 0}, &log);
    // The fighter enters the spark in the second step, which runs this hook again. Without the
    // flag it would spawn another spark there.
    bool spawned = false;
    fighter->GetComponent<TriggerRecorder>()->onEnter = [&](TriggerArea*) {
        if (!spawned) SpawnBox(world, "spark", {0, 0, 0}, &log);
        spawned = true;
    };

    // The spark appears while this step is still making its calls and already overlaps both boxes,
    // yet its pairs must wait for the next detection.
    world.Step(kFixedStep);
    EXPECT_EQ(log, (TriggerLog{"fighter enter hit", "hit enter fighter"}));

    log.clear();
    world.Step(kFixedStep);
    // The spark is the newest registration: its pairs come after the older one.
    EXPECT_EQ(log, (TriggerLog{"fighter stay hit", "hit stay fighter", "fighter enter spark", "spark enter fighter",
                               "hit enter spark", "spark enter hit"}));
}

TEST(Physics2DTriggers, EveryComponentOfBothObjectsHearsInRegistrationOrder) {
    World world;
    TriggerLog log;
    GameObject* a = SpawnBox(world, "a", {0, 0, 0}, &log);
    a->AddComponent<TriggerRecorder>()->log = &log;  // a second listener on the same object
    GameObject* b = SpawnBox(world, "b", {0, 0, 0}, &log);
    TriggerRecorder* sleeping = b->AddComponent<TriggerRecorder>();
    sleeping->log = &log;
    sleeping->SetEnabled(false);  // a disabled component of an active object is called too

    // There is one pair but two recorders on each side, so four calls result: both listeners of a,
    // then both of b.
    world.Step(kFixedStep);
    EXPECT_EQ(log, (TriggerLog{"a enter b", "a enter b", "b enter a", "b enter a"}));
}

TEST(Physics2DTriggers, ADisabledComponentHearsEnterStayAndExitWhileItsObjectIsActive) {
    World world;
    TriggerLog log;
    // With no recorder on hit, the log holds the guard's side alone.
    SpawnBox(world, "hit", {0, 0, 0}, nullptr);
    GameObject* guard = SpawnBox(world, "guard", {0, 0, 0}, &log);
    // This disables the listener, not the BoxTrigger, so the pair still forms.
    guard->GetComponent<TriggerRecorder>()->SetEnabled(false);

    world.Step(kFixedStep);
    world.Step(kFixedStep);
    // The guard now covers x from 4.5 to 5.5, well clear of hit, which ends at 0.5.
    guard->transform()->localPosition = {5, 0, 0};
    world.Step(kFixedStep);
    EXPECT_EQ(log, (TriggerLog{"guard enter hit", "guard stay hit", "guard exit hit"}));

    // Back inside with the object switched off: nothing is heard until it is on again.
    log.clear();
    guard->transform()->localPosition = {0, 0, 0};
    // The earlier exit already ended the pair and no step has run since the move back, so
    // switching the object off has no pair to end and logs nothing.
    guard->SetActive(false);
    world.Step(kFixedStep);
    EXPECT_TRUE(log.empty());
    guard->SetActive(true);
    world.Step(kFixedStep);
    EXPECT_EQ(log, (TriggerLog{"guard enter hit"}));
}

// Whether a pair has begun is remembered for the pair, not for each listener. A recorder added
// later therefore joins at the stay stage.
TEST(Physics2DTriggers, AListenerAddedToAnOverlappingPairHearsStayAndExitButNoEnter) {
    World world;
    TriggerLog log;
    GameObject* a = SpawnBox(world, "a", {0, 0, 0}, nullptr);
    GameObject* b = SpawnBox(world, "b", {0.5f, 0, 0}, nullptr);
    world.Step(kFixedStep);  // the pair begins with nobody to hear it
    a->AddComponent<TriggerRecorder>()->log = &log;
    world.Step(kFixedStep);
    b->transform()->localPosition = {5, 0, 0};
    world.Step(kFixedStep);
    EXPECT_EQ(log, (TriggerLog{"a stay b", "a exit b"}));
}

TEST(Physics2DTriggers, ACollidersPairsEndInOrderAndTheOthersGoOn) {
    World world;
    TriggerLog log;
    SpawnBox(world, "a", {0, 0, 0}, &log);
    GameObject* b = SpawnBox(world, "b", {0, 0, 0}, &log);
    SpawnBox(world, "c", {0, 0, 0}, &log);
    SpawnBox(world, "d", {0, 0, 0}, &log);
    world.Step(kFixedStep);
    // Four boxes on one spot give 4 * 3 / 2 = 6 pairs. The assertion stops the test here if the
    // starting point is wrong.
    ASSERT_EQ(world.physics().PairCount(), 6u);
    log.clear();

    // The exits are sent inside SetEnabled, before any further step. The pairs of b end in the
    // order a, c, d, and in each one the earlier registered side hears first, so a precedes b but
    // b precedes c.
    BoxOf(b)->SetEnabled(false);
    EXPECT_EQ(log, (TriggerLog{"a exit b", "b exit a", "b exit c", "c exit b", "b exit d", "d exit b"}));
    EXPECT_EQ(world.physics().PairCount(), 3u);
    log.clear();
    world.Step(kFixedStep);
    EXPECT_EQ(log, (TriggerLog{"a stay c", "c stay a", "a stay d", "d stay a", "c stay d", "d stay c"}));
}

TEST(Physics2DTriggers, CollidersOfOneObjectDoNotPairThoseOfOneTreeDo) {
    World world;
    TriggerLog log;
    GameObject* body = SpawnBox(world, "body", {0, 0, 0}, &log);
    body->AddComponent<BoxTrigger>();  // a second box on the same object
    // The weapon is a child of the body, and its position is local to it. Being in the same tree
    // does not prevent a pair; sharing one object does.
    SpawnBox(world, "weapon", {0.2f, 0, 0}, &log, {1, 1}, body->transform());

    world.Step(kFixedStep);
    // Two boxes of the body touch the weapon: two pairs, no pair of the body with itself.
    EXPECT_EQ(log, (TriggerLog{"body enter weapon", "weapon enter body", "body enter weapon", "weapon enter body"}));
    EXPECT_EQ(world.physics().PairCount(), 2u);
}

TEST(Physics2DTriggers, CopiesRegisterOnTheirOwn) {
    World world;
    TriggerLog log;
    GameObject* live = SpawnBox(world, "live", {0, 0, 0}, &log);
    GameObject blueprint("blueprint");  // a template never runs and never registers
    blueprint.AddComponent<BoxTrigger>();
    blueprint.AddComponent<TriggerRecorder>()->log = &log;
    // The blueprint is built outside the world, so its box is absent from the count and live is
    // the single entry.
    EXPECT_EQ(world.physics().Colliders().size(), 1u);

    // The copied recorders write to the same log, which is how the clones' lines show up below.
    // Three boxes at the origin then form three pairs and six enter lines.
    world.Instantiate(*live);
    world.Instantiate(blueprint);
    EXPECT_EQ(world.physics().Colliders().size(), 3u);

    world.Step(kFixedStep);
    EXPECT_EQ(log, (TriggerLog{"live enter live(Clone)", "live(Clone) enter live", "live enter blueprint(Clone)",
                               "blueprint(Clone) enter live", "live(Clone) enter blueprint(Clone)",
                               "blueprint(Clone) enter live(Clone)"}));
}

TEST(Physics2DTriggers, NoFixedStepAtTimeScaleZeroMeansNoCallbacks) {
    World world;
    TriggerLog log;
    world.time.timeScale = 0;
    SpawnBox(world, "a", {0, 0, 0}, &log);
    GameObject* b = SpawnBox(world, "b", {0, 0, 0}, &log);
    // Thirty frames of 1/60 second make half a second, which would be 25 fixed steps at normal
    // speed. At time scale zero none of it accumulates.
    for (int i = 0; i < 30; ++i) world.Step(1.0f / 60);
    b->transform()->localPosition = {10, 0, 0};  // and parting while paused reports nothing either
    for (int i = 0; i < 30; ++i) world.Step(1.0f / 60);
    EXPECT_TRUE(log.empty());

    // The boxes overlap again before time resumes, so the first detection sees them together. A
    // single enter per side, with no stay, shows that the paused time is not caught up.
    b->transform()->localPosition = {0, 0, 0};
    world.time.timeScale = 1;
    world.Step(kFixedStep);
    EXPECT_EQ(log, (TriggerLog{"a enter b", "b enter a"}));
}

// ---- exit -----------------------------------------------------------------------------------

struct ExitCase {
    const char* what;
    // Runs between two Step calls, after the pair has reported its enter.
    std::function<void(World&, GameObject* box)> act;
    TriggerLog expected;  // from the action through the end of the next fixed step
};

TEST(Physics2DTriggers, ExitsWhenThePairEnds) {
    const std::vector<ExitCase> cases = {
        {"box moved apart", [](World&, GameObject* box) { box->transform()->localPosition = {5, 0, 0}; },
         {"fighter exit box", "box exit fighter"}},
        {"box collider disabled: both sides hear it at once",
         [](World&, GameObject* box) { BoxOf(box)->SetEnabled(false); },
         {"fighter exit box", "box exit fighter"}},
        {"box object deactivated: only the fighter hears it",
         [](World&, GameObject* box) { box->SetActive(false); }, {"fighter exit box"}},
        {"box destroyed: the survivor hears it at frame end",
         [](World& world, GameObject* box) { world.Destroy(box); },
         {"fighter stay box", "box stay fighter", "fighter exit box"}},
        {"box destroyed at once during an update",
         [](World& world, GameObject* box) {
             // The action waits for the script's first Update in the next Step. The expected stay
             // lines come before the exit, so detection in that frame runs ahead of Update. The
             // box pointer is captured by value and is still valid then, as nothing else destroys
             // the box.
             world.CreateObject("script")->AddComponent<FrameAction>()->action = [&world, box] {
                 world.DestroyImmediate(box);
             };
         },
         {"fighter stay box", "box stay fighter", "fighter exit box"}},
        {"only the box's collider destroyed", [](World& world, GameObject* box) { world.Destroy(BoxOf(box)); },
         {"fighter stay box", "box stay fighter", "fighter exit box"}},
    };
    for (const ExitCase& c : cases) {
        SCOPED_TRACE(c.what);
        World world;
        TriggerLog log;
        SpawnBox(world, "fighter", {0, 0, 0}, &log);
        GameObject* box = SpawnBox(world, "box", {0.5f, 0, 0}, &log);
        world.Step(kFixedStep);
        ASSERT_EQ(log.size(), 2u);

        log.clear();
        c.act(world, box);
        // This step is needed even for the cases that end the pair at once: a moved box is noticed
        // at detection, and a deferred destroy takes effect at frame end, after one more stay.
        world.Step(kFixedStep);
        EXPECT_EQ(log, c.expected);
        EXPECT_EQ(world.physics().PairCount(), 0u);

        log.clear();
        world.Step(kFixedStep);
        world.Step(kFixedStep);
        EXPECT_TRUE(log.empty()) << "an ended pair reports nothing more";
    }
}

TEST(Physics2DTriggers, TeardownAndSceneUnloadEndPairsWithoutCalls) {
    // Declared before the world so that it is still alive, and can be checked, after the world is
    // gone.
    TriggerLog log;
    auto world = std::make_unique<World>();
    SpawnBox(*world, "a", {0, 0, 0}, &log);
    SpawnBox(*world, "b", {0, 0, 0}, &log);
    world->Step(kFixedStep);
    log.clear();
    // Destroys the world while the pair is still overlapping, which must not produce exit calls.
    world.reset();
    EXPECT_TRUE(log.empty());

    // The scene is registered with the World class rather than with one world, and its builder
    // holds the log by reference. It must therefore be loaded only while this test is running.
    World::RegisterScene("Physics2DTriggers.next", [&log](World& w) { SpawnBox(w, "fresh", {0, 0, 0}, &log); });
    World scene;
    GameObject* kept = SpawnBox(scene, "kept", {0, 0, 0}, &log);
    scene.DontDestroyOnLoad(kept);
    SpawnBox(scene, "old", {0, 0, 0}, &log);
    scene.Step(kFixedStep);
    log.clear();
    // The pair of kept and old is gone as soon as this call returns. The new pair of kept and
    // fresh is found by the next step, and kept hears first because it registered earlier.
    scene.LoadScene("Physics2DTriggers.next");
    EXPECT_TRUE(log.empty()) << "the unloaded scene's boxes end their pairs quietly";
    EXPECT_EQ(scene.physics().PairCount(), 0u);
    scene.Step(kFixedStep);
    EXPECT_EQ(log, (TriggerLog{"kept enter fresh", "fresh enter kept"}));
}

TEST(Physics2DTriggers, ReEnabledColliderEntersAgainAtTheNextStep) {
    World world;
    TriggerLog log;
    SpawnBox(world, "fighter", {0, 0, 0}, &log);
    GameObject* box = SpawnBox(world, "box", {0, 0, 0}, &log);
    world.Step(kFixedStep);
    log.clear();

    // Switching off and on without a step between still ends the pair: the exit is sent at once,
    // while the new enter waits for detection.
    BoxOf(box)->SetEnabled(false);
    BoxOf(box)->SetEnabled(true);
    EXPECT_EQ(log, (TriggerLog{"fighter exit box", "box exit fighter"}));
    log.clear();
    world.Step(kFixedStep);
    EXPECT_EQ(log, (TriggerLog{"fighter enter box", "box enter fighter"}));
}

TEST(Physics2DTriggers, CallbacksThatDestroyTheOtherSideDoNotDoubleReport) {
    struct Case {
        const char* what;
        bool immediate;
        TriggerLog expected;
    };
    const std::vector<Case> cases = {
        // A deferred destroy leaves the victim alive until frame end: it still hears its enter.
        {"deferred", false, {"killer enter victim", "victim enter killer", "killer exit victim"}},
        {"immediate", true, {"killer enter victim", "killer exit victim"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        World world;
        TriggerLog log;
        GameObject* killer = SpawnBox(world, "killer", {0, 0, 0}, &log);
        SpawnBox(world, "victim", {0, 0, 0}, &log);
        // The hook runs in the middle of a pair's calls. An immediate destroy removes the victim
        // before its turn, so its enter is skipped, yet the killer has heard an enter and is owed
        // an exit.
        killer->GetComponent<TriggerRecorder>()->onEnter = [&world, immediate = c.immediate](TriggerArea* other) {
            if (immediate)
                world.DestroyImmediate(other->gameObject());
            else
                world.Destroy(other->gameObject());
        };
        // The pair is over within the first step; the other three would expose a repeated exit or
        // a late stay.
        for (int i = 0; i < 4; ++i) world.Step(kFixedStep);
        EXPECT_EQ(log, c.expected);
    }
}

TEST(Physics2DTriggers, CallbackThatDestroysAThirdColliderSkipsItsPendingCalls) {
    World world;
    TriggerLog log;
    SpawnBox(world, "center", {0, 0, 0}, &log);
    // Left covers x from -1 to 0, center from -0.5 to 0.5 and right from 0 to 1, so three pairs
    // are found before the calls begin.
    GameObject* left = SpawnBox(world, "left", {-0.5f, 0, 0}, &log);
    SpawnBox(world, "right", {0.5f, 0, 0}, &log);  // touches center and (at the edge) left
    left->GetComponent<TriggerRecorder>()->onEnter = [&world](TriggerArea*) {
        // Runs when left hears center, after center has already heard left. The two pairs
        // involving right are then still waiting, and their calls must be dropped. The null check
        // covers a later enter, when right no longer exists.
        if (GameObject* right = world.Find("right")) world.DestroyImmediate(right);
    };
    world.Step(kFixedStep);
    world.Step(kFixedStep);
    // The right box dies during the first call of the first pair: it never hears anything, and
    // only the sides that heard its enter hear its exit (none did).
    EXPECT_EQ(log, (TriggerLog{"center enter left", "left enter center", "center stay left", "left stay center"}));
}

TEST(Physics2DTriggers, ColliderDisabledByItsOwnEnterEndsThePairForBothSides) {
    World world;
    TriggerLog log;
    GameObject* a = SpawnBox(world, "a", {0, 0, 0}, &log);
    SpawnBox(world, "b", {0, 0, 0}, &log);
    // Disabling the box inside a's own enter ends the pair before b's turn. The recorder on a
    // stays enabled, and a hears its exit at once.
    a->GetComponent<TriggerRecorder>()->onEnter = [a](TriggerArea*) { BoxOf(a)->SetEnabled(false); };
    world.Step(kFixedStep);
    world.Step(kFixedStep);
    // b never heard the enter, so it hears no exit.
    EXPECT_EQ(log, (TriggerLog{"a enter b", "a exit b"}));
}

// ---- box geometry ---------------------------------------------------------------------------

TEST(Physics2DBoxes, OffsetIsMirroredWhenFacingLeft) {
    struct Case {
        float turnY;
        float parentTurnY;
        float expectedCenterX;
    };
    const std::vector<Case> cases = {
        {0, 0, 12},    // facing right: offset ahead to the right
        {180, 0, 8},   // facing left: the offset flips behind the origin
        {0, 180, 8},   // the parent faces left
        {180, 180, 12} // two half turns face right again
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "turn " << c.turnY << " parent turn " << c.parentTurnY);
        World world;
        GameObject* root = world.CreateObject("root");
        root->transform()->localPosition = {10, 0, 0};
        root->transform()->localEulerAngles = {0, c.parentTurnY, 0};
        GameObject* fighter = SpawnBox(world, "fighter", {0, 0, 0}, nullptr, {1, 2}, root->transform());
        fighter->transform()->localEulerAngles = {0, c.turnY, 0};
        BoxOf(fighter)->offset = {2, 1};
        // With the root at x = 10, an offset of 2 gives centre 12, and the mirrored offset gives
        // 8. The vertical offset is not mirrored: centre 1 and height 2 cover y from 0 to 2. The
        // bounds are read without a step, so they follow the transform directly.
        ExpectBounds(BoxOf(fighter)->WorldBounds(), {c.expectedCenterX - 0.5f, 0}, {c.expectedCenterX + 0.5f, 2});
    }
}

TEST(Physics2DBoxes, MirroredOffsetDecidesWhatIsHit) {
    World world;
    TriggerLog log;
    GameObject* fighter = SpawnBox(world, "fighter", {0, 0, 0}, &log);
    // The box now covers x from 2.5 to 3.5. After the half turn it covers -3.5 to -2.5, exactly
    // where the other box stands.
    BoxOf(fighter)->offset = {3, 0};
    SpawnBox(world, "behind", {-3, 0, 0}, &log);
    world.Step(kFixedStep);
    EXPECT_TRUE(log.empty());

    fighter->transform()->localEulerAngles = {0, 180, 0};
    world.Step(kFixedStep);
    EXPECT_EQ(log, (TriggerLog{"fighter enter behind", "behind enter fighter"}));
}

TEST(Physics2DBoxes, ScaleStretchesTheBox) {
    struct Case {
        Vec3 parentScale;
        Vec3 scale;
        Vec2 size;
        Vec2 offset;
        Vec2 expectedMin, expectedMax;
    };
    // Parent and own scale multiply per axis: 2 * 1.5 gives a width of 3, hence -1.5 to 1.5. A
    // negative scale flips the offset but must not swap min and max: scale -2 with offset 1 puts
    // the centre at -2 and the width at 2, hence -3 to -1.
    const std::vector<Case> cases = {
        {{1, 1, 1}, {1, 1, 1}, {1, 1}, {0, 0}, {-0.5f, -0.5f}, {0.5f, 0.5f}},
        {{1, 1, 1}, {2, 3, 1}, {1, 2}, {0, 0}, {-1, -3}, {1, 3}},
        {{2, 2, 1}, {1.5f, 1, 1}, {1, 1}, {0, 0}, {-1.5f, -1}, {1.5f, 1}},     // lossy scale
        {{1, 1, 1}, {-2, 1, 1}, {1, 1}, {1, 0}, {-3, -0.5f}, {-1, 0.5f}},      // negative scale mirrors
        {{1, 1, 1}, {2, 2, 1}, {1, 1}, {1, 1}, {1, 1}, {3, 3}},                 // offset scales too
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "scale " << c.scale.x << "," << c.scale.y);
        World world;
        GameObject* root = world.CreateObject("root");
        root->transform()->localScale = c.parentScale;
        GameObject* box = SpawnBox(world, "box", {0, 0, 0}, nullptr, c.size, root->transform());
        box->transform()->localScale = c.scale;
        BoxOf(box)->offset = c.offset;
        ExpectBounds(BoxOf(box)->WorldBounds(), c.expectedMin, c.expectedMax);
    }
}

TEST(Physics2DBoxes, GrowingABoxMakesItOverlap) {
    World world;
    TriggerLog log;
    GameObject* a = SpawnBox(world, "a", {0, 0, 0}, &log);
    SpawnBox(world, "b", {2, 0, 0}, &log);
    world.Step(kFixedStep);
    EXPECT_TRUE(log.empty());
    a->transform()->localScale = {3, 1, 1};  // now reaches x = 1.5, b starts at 1.5
    world.Step(kFixedStep);
    EXPECT_EQ(log, (TriggerLog{"a enter b", "b enter a"}));
}

TEST(Physics2DBoxes, SweepFindsExactlyTheOverlappingPairs) {
    World world;
    // The fixed seed repeats the same number sequence, but the standard library decides how it
    // maps to floats. The expected count is therefore taken from the actual boxes instead of being
    // written down.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> place(-50, 50), extent(0.1f, 4);
    std::vector<BoxTrigger*> boxes;
    for (int i = 0; i < 300; ++i) {
        GameObject* o = SpawnBox(world, std::string("b").append(std::to_string(i)), {place(random), place(random) / 5, 0}, nullptr,
                                 {extent(random), extent(random)});
        boxes.push_back(BoxOf(o));
    }
    for (int round = 0; round < 3; ++round) {
        world.Step(kFixedStep);
        std::vector<Bounds2D> bounds;
        for (BoxTrigger* b : boxes) bounds.push_back(b->WorldBounds());
        size_t expected = 0;  // every pair checked directly
        // Starting j after i counts each pair once, as PairCount does; for 300 boxes that is 44850
        // comparisons.
        for (size_t i = 0; i < bounds.size(); ++i)
            for (size_t j = i + 1; j < bounds.size(); ++j)
                if (bounds[i].Overlaps(bounds[j])) ++expected;
        // Guards against an almost empty layout, in which matching counts would prove little.
        EXPECT_GT(expected, 50u);
        EXPECT_EQ(world.physics().PairCount(), expected);
        // Shifts each box by up to 2.5 either way, enough to change the order along x between
        // rounds.
        for (BoxTrigger* b : boxes) b->transform()->localPosition.x += place(random) / 20;
    }
}

// The sweep starts each step from the order of the last one: whatever the crowd did in between,
// the pairs are exactly the overlapping ones of the live boxes.
TEST(Physics2DBoxes, SweepKeepsUpWithACrowdThatMovesSwitchesAndChanges) {
    using Change = std::function<void(World&, std::vector<BoxTrigger*>&, std::mt19937&)>;
    struct Case {
        const char* what;
        Change change;
    };
    std::uniform_real_distribution<float> place(-50, 50), extent(0.1f, 4);
    const Case cases[] = {
        {"drift", [&](World&, std::vector<BoxTrigger*>& boxes, std::mt19937& random) {
             for (BoxTrigger* b : boxes) b->transform()->localPosition.x += place(random) / 20;
         }},
        {"everyone jumps anywhere", [&](World&, std::vector<BoxTrigger*>& boxes, std::mt19937& random) {
             // Leaves the previous order along x with no relation to the new one, unlike the small
             // moves of the drift case.
             for (BoxTrigger* b : boxes) b->transform()->localPosition.x = place(random);
         }},
        {"every third switches off or back on, some move", [&](World&, std::vector<BoxTrigger*>& boxes,
                                                               std::mt19937& random) {
             for (size_t i = 0; i < boxes.size(); i += 3) {
                 GameObject* o = boxes[i]->gameObject();
                 // The index runs 0, 3, 6, 9, so odd ones such as 3 toggle the object and even
                 // ones such as 6 toggle the collider. Each box keeps its kind of switch and
                 // alternates between off and on from round to round.
                 if (i % 2) o->SetActive(!o->activeSelf());
                 else boxes[i]->SetEnabled(!boxes[i]->enabled());
                 boxes[i]->transform()->localPosition.x += place(random) / 5;
             }
         }},
        {"some go, newcomers land anywhere", [&](World& world, std::vector<BoxTrigger*>& boxes,
                                                 std::mt19937& random) {
             for (size_t i = 0; i < boxes.size(); i += 7) {
                 world.DestroyImmediate(boxes[i]->gameObject());
                 GameObject* o = SpawnBox(world, "n", {place(random), place(random) / 5, 0}, nullptr,
                                          {extent(random), extent(random)});
                 // The old pointer is dead after the destroy, so the slot must be refilled before
                 // the next round reads its bounds.
                 boxes[i] = BoxOf(o);
             }
         }},
    };
    for (const Case& c : cases) {
        World world;
        // A new world and the same seed for each case keep the cases independent of what ran
        // before them.
        std::mt19937 random(11);
        std::vector<BoxTrigger*> boxes;
        for (int i = 0; i < 300; ++i)
            boxes.push_back(BoxOf(SpawnBox(world, "b", {place(random), place(random) / 5, 0}, nullptr,
                                           {extent(random), extent(random)})));
        for (int round = 0; round < 4; ++round) {
            world.Step(kFixedStep);
            std::vector<Bounds2D> bounds;
            // Covers both kinds of switch: a box that is disabled, or whose object is inactive,
            // must not be in any pair.
            for (BoxTrigger* b : boxes)
                if (b->isActiveAndEnabled()) bounds.push_back(b->WorldBounds());
            size_t expected = 0;
            for (size_t i = 0; i < bounds.size(); ++i)
                for (size_t j = i + 1; j < bounds.size(); ++j)
                    if (bounds[i].Overlaps(bounds[j])) ++expected;
            EXPECT_EQ(world.physics().PairCount(), expected) << c.what << ", step " << round;
            // The change follows the check, so round 0 tests the untouched layout and each later
            // round tests the change made before it.
            c.change(world, boxes, random);
        }
    }
}

TEST(Physics2DBoxes, BoxAtNaNMeetsNothing) {
    World world;
    TriggerLog log;
    std::vector<GameObject*> lost;
    for (int i = 0; i < 20; ++i) {
        // The lost boxes are registered in between the valid ones, so NaN positions end up spread
        // through the collection rather than gathered at one end.
        lost.push_back(SpawnBox(world, "lost", {0, 0, 0}, &log));
        SpawnBox(world, std::string("a").append(std::to_string(i)), {3.0f * i, 0, 0}, &log);
    }
    SpawnBox(world, "b", {0.5f, 0, 0}, &log);
    // Ordered comparisons with NaN are false, so these boxes have no proper place in a sorted
    // order. They must neither pair nor hide the one real overlap: a0 ends at 0.5 and b starts at
    // 0, while a1 starts at 2.5.
    for (GameObject* o : lost) o->transform()->localPosition = {NAN, 0, 0};
    world.Step(kFixedStep);
    EXPECT_EQ(log, (TriggerLog{"a0 enter b", "b enter a0"}));
    EXPECT_EQ(Physics2D::OverlapCircleAll({0.2f, 0}, 0.1f).size(), 2u);  // a0 and b
    EXPECT_EQ(Physics2D::OverlapBoxAll({0.2f, 0}, {0.1f, 0.1f}).size(), 2u);
}

// ---- queries --------------------------------------------------------------------------------

TEST(Physics2DQueries, CircleTouchesTheClosestPointOfTheBox) {
    World world;
    SpawnBox(world, "box", {0, 0, 0}, nullptr, {2, 2});  // covers [-1, 1] on both axes
    struct Case {
        const char* what;
        Vec2 center;
        float radius;
        bool hit;
    };
    // Edge case: the box ends at x = 1, so a circle centred at 3 needs radius 2. In the last case
    // the gap is 0.9 on each axis, below the radius of 1.2, but the corner is about 1.27 away.
    const std::vector<Case> cases = {
        {"centre inside", {0.5f, -0.5f}, 0.01f, true},
        {"zero radius inside", {0, 0}, 0, true},
        {"circle around the whole box", {0, 0}, 10, true},
        {"touching an edge", {3, 0}, 2, true},
        {"just short of an edge", {3, 0}, 1.999f, false},
        {"touching a corner", {4, 5}, 5, true},  // distance to (1, 1) is exactly 5
        {"just short of a corner", {4, 5}, 4.999f, false},
        {"inside the corner square but off the round corner", {1.9f, 1.9f}, 1.2f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Physics2D::OverlapCircleAll(c.center, c.radius).size(), c.hit ? 1u : 0u);
        // The single-result query must agree with the list, returning null when nothing is hit.
        EXPECT_EQ(Physics2D::OverlapCircle(c.center, c.radius) != nullptr, c.hit);
    }
}

TEST(Physics2DQueries, ListActiveEnabledCollidersInRegistrationOrder) {
    World world;
    GameObject* first = SpawnBox(world, "first", {0, 0, 0}, nullptr);
    GameObject* off = SpawnBox(world, "off", {0, 0, 0}, nullptr);
    GameObject* hidden = SpawnBox(world, "hidden", {0, 0, 0}, nullptr);
    GameObject* last = SpawnBox(world, "last", {0.5f, 0, 0}, nullptr);
    SpawnBox(world, "far", {9, 0, 0}, nullptr);
    BoxOf(off)->SetEnabled(false);
    hidden->SetActive(false);
    BoxOf(first)->SetEnabled(false);  // re-enabled: it now registers after the others
    BoxOf(first)->SetEnabled(true);

    // Off has a disabled collider, hidden has an inactive object, and far is out of reach, which
    // leaves two. The comparison includes order, so first comes after last.
    std::vector<TriggerArea*> expected = {BoxOf(last), BoxOf(first)};
    EXPECT_EQ(Physics2D::OverlapCircleAll({0, 0}, 1), expected);
    // The single-result query returns the earliest registered hit, the same box that heads the
    // list.
    EXPECT_EQ(Physics2D::OverlapCircle({0, 0}, 1), BoxOf(last));
    EXPECT_EQ(Physics2D::OverlapBoxAll({0, 0}, {0.2f, 0.2f}), expected);
    // Touching edges count: the far box starts at x = 8.5.
    EXPECT_EQ(Physics2D::OverlapBoxAll({7.5f, 0}, {2, 2}), std::vector<TriggerArea*>{BoxOf(world.Find("far"))});
    // The query box covers x from 19 to 21, while the far box ends at 9.5.
    EXPECT_TRUE(Physics2D::OverlapBoxAll({20, 0}, {2, 2}).empty());
}
