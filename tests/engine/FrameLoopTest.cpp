// The frame loop's bookkeeping: the passes visit the live components that have the hook, in
// creation order, while hooks switch components and objects on and off; world placements follow
// every change of a transform or a parent; the main camera follows the cameras' changes.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/World.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60.0f;
using Log = std::vector<std::string>;

// Logs its Update, and runs an action from it once.
class Updater : public Component {
    ENGINE_COMPONENT(Updater)
public:
    // Borrowed, not owned: the log must outlive every Step that can reach this component. While it
    // is null the hook records nothing.
    Log* log = nullptr;
    std::function<void()> action;
    void Update() override {
        if (log) log->push_back(name() + ":Update");
        // The exchange empties the member before the call, so the action runs in one Update only
        // and later frames show just its lasting effect. The callable lives in a temporary during
        // the call, so changes to this component's own field cannot pull it away.
        if (action) std::exchange(action, nullptr)();
    }
};

// Only Start: it is still visited once, in its place among the others.
class Starter : public Component {
    ENGINE_COMPONENT(Starter)
public:
    Log* log = nullptr;
    void Start() override {
        if (log) log->push_back(name() + ":Start");
    }
};

// Only FixedUpdate.
class Fixer : public Component {
    ENGINE_COMPONENT(Fixer)
public:
    Log* log = nullptr;
    void FixedUpdate() override {
        if (log) log->push_back(name() + ":FixedUpdate");
    }
};

// No hook at all of its own.
class Quiet : public Component {
    ENGINE_COMPONENT(Quiet)
};

// Derived without a line of its own: its class has an Update its base lacks.
class StarterWithUpdate : public Starter {
public:
    void Update() override {
        if (log) log->push_back(name() + ":Update");
    }
};

}  // namespace

// Compares the mask worked out from the class alone, with no world or object. A class with no hook
// of its own must give 0, the engine's Camera and Transform included.
TEST(FrameLoopHooks, AClassTellsWhichHooksItOverrides) {
    struct Case {
        const char* what;
        unsigned hooks;
        unsigned expected;
    };
    const Case cases[] = {
        {"Updater", HooksOf<Updater>(), kHookUpdate},
        {"Starter", HooksOf<Starter>(), kHookStart},
        {"Fixer", HooksOf<Fixer>(), kHookFixedUpdate},
        {"Quiet", HooksOf<Quiet>(), 0u},
        {"Camera", HooksOf<Camera>(), 0u},
        {"Transform", HooksOf<Transform>(), 0u},
    };
    for (const Case& c : cases) EXPECT_EQ(c.hooks, c.expected) << c.what;
}

TEST(FrameLoopHooks, AClassDerivedWithoutItsOwnLineGetsEveryHook) {
    World world;
    Log log;
    GameObject* o = world.CreateObject("d");
    // Goes through the overload that takes a ready-made component.
    auto* d = static_cast<StarterWithUpdate*>(o->AddComponent(std::make_unique<StarterWithUpdate>()));
    d->log = &log;
    // Starter's own mask holds Start alone, so inheriting it would leave this class's Update
    // unvisited. Falling back to the full mask costs some empty calls but misses no hook.
    EXPECT_EQ(d->HookMask(), kAllHooks);
    world.Step(kFrame);
    EXPECT_EQ(log, (Log{"d:Start", "d:Update"}));
}

// Start is not a pass of its own here: it runs when the first pass reaches the component. The
// first fixed step logs a, b's Start, c; the second logs a and c, as b has already started; d's
// Update follows, and e logs nothing.
TEST(FrameLoopHooks, StartRunsInCreationOrderAmongTheHooksOfTheFirstPass) {
    World world;
    Log log;
    // Halving a float is exact, so two fixed steps add up to kFrame with no remainder that could
    // drop the second one.
    world.time.fixedDeltaTime = kFrame / 2;  // two fixed steps a frame
    world.CreateObject("a")->AddComponent<Fixer>()->log = &log;
    world.CreateObject("b")->AddComponent<Starter>()->log = &log;
    world.CreateObject("c")->AddComponent<Fixer>()->log = &log;
    world.CreateObject("d")->AddComponent<Updater>()->log = &log;
    world.CreateObject("e")->AddComponent<Quiet>();
    world.Step(kFrame);
    EXPECT_EQ(log, (Log{"a:FixedUpdate", "b:Start", "c:FixedUpdate", "a:FixedUpdate", "c:FixedUpdate",
                        "d:Update"}));
}

// What an Update of the middle one of three updaters (in creation order: early, acting, late,
// then a late child under a parent of its own) does to the same pass and to the next one.
TEST(FrameLoopHooks, APassSeesTheChangesItsHooksMake) {
    struct Case {
        const char* what;
        // Called from inside the acting updater's Update, when early has already been visited in
        // this pass while late and the child are still to come. That is why disabling early shows
        // only in the second frame's log and disabling late shows in both.
        std::function<void(World&, GameObject& early, GameObject& late, GameObject& lateParent)> act;
        Log firstFrame;
        Log secondFrame;
    };
    const Case cases[] = {
        {"nothing", [](World&, GameObject&, GameObject&, GameObject&) {},
         {"early:Update", "acting:Update", "late:Update", "child:Update"},
         {"early:Update", "acting:Update", "late:Update", "child:Update"}},
        {"disable a later one",
         [](World&, GameObject&, GameObject& late, GameObject&) { late.GetComponent<Updater>()->SetEnabled(false); },
         {"early:Update", "acting:Update", "child:Update"},
         {"early:Update", "acting:Update", "child:Update"}},
        {"disable an earlier one",
         [](World&, GameObject& early, GameObject&, GameObject&) { early.GetComponent<Updater>()->SetEnabled(false); },
         {"early:Update", "acting:Update", "late:Update", "child:Update"},
         {"acting:Update", "late:Update", "child:Update"}},
        {"switch a later one's parent off",
         [](World&, GameObject&, GameObject&, GameObject& parent) { parent.SetActive(false); },
         {"early:Update", "acting:Update", "late:Update"},
         {"early:Update", "acting:Update", "late:Update"}},
        {"switch off then on again",
         [](World&, GameObject&, GameObject& late, GameObject&) {
             // Both switches happen before the pass reaches late, so it must be visited exactly
             // once: neither skipped for having been off nor visited twice for having been added
             // back.
             late.SetActive(false);
             late.SetActive(true);
         },
         {"early:Update", "acting:Update", "late:Update", "child:Update"},
         {"early:Update", "acting:Update", "late:Update", "child:Update"}},
        {"move a later one under an inactive object",
         [](World& w, GameObject&, GameObject& late, GameObject&) {
             // Late itself stays active here; it drops out only because its new parent is
             // inactive. The child of the other parent is untouched and still runs.
             GameObject* off = w.CreateObject("off");
             off->SetActive(false);
             late.transform()->SetParent(off->transform());
         },
         {"early:Update", "acting:Update", "child:Update"},
         {"early:Update", "acting:Update", "child:Update"}},
        {"add an updater: it waits for the next pass",
         [](World&, GameObject& early, GameObject&, GameObject&) {
             // The new updater sits under early but runs last in the second frame: the order
             // follows the creation of components, not the place in the hierarchy.
             auto* added = early.CreateChild("added")->AddComponent<Updater>();
             added->log = early.GetComponent<Updater>()->log;
         },
         {"early:Update", "acting:Update", "late:Update", "child:Update"},
         {"early:Update", "acting:Update", "late:Update", "child:Update", "added:Update"}},
        {"destroy a later one at once",
         [](World& w, GameObject&, GameObject& late, GameObject&) { w.DestroyImmediate(&late); },
         {"early:Update", "acting:Update", "child:Update"},
         {"early:Update", "acting:Update", "child:Update"}},
    };
    for (const Case& c : cases) {
        // Each case gets its own world, because the actions destroy, move or disable objects the
        // next case would need.
        World world;
        Log log;
        GameObject* early = world.CreateObject("early");
        GameObject* acting = world.CreateObject("acting");
        GameObject* late = world.CreateObject("late");
        GameObject* parent = world.CreateObject("parent");
        GameObject* child = parent->CreateChild("child");
        // This loop sets the expected order: components are added to early, acting, late, then
        // child. The parent gets no updater, so it never appears in a log.
        for (GameObject* o : {early, acting, late, child}) o->AddComponent<Updater>()->log = &log;
        // The parent switched off and on before the first frame: the child's place stays.
        parent->SetActive(false);
        parent->SetActive(true);
        // Captures by reference are enough: the action is used up in the first Step below, while
        // the case and the objects' pointers are still in scope.
        acting->GetComponent<Updater>()->action = [&] { c.act(world, *early, *late, *parent); };
        world.Step(kFrame);
        EXPECT_EQ(log, c.firstFrame) << c.what;
        // Without clearing, the second comparison would see both frames' entries joined together.
        log.clear();
        world.Step(kFrame);
        EXPECT_EQ(log, c.secondFrame) << c.what;
    }
}

TEST(FrameLoopHooks, AComponentSwitchedBackOnKeepsItsCreationPlace) {
    World world;
    Log log;
    std::vector<Updater*> updaters;
    for (const char* name : {"a", "b", "c"}) {
        updaters.push_back(world.CreateObject(name)->AddComponent<Updater>());
        updaters.back()->log = &log;
    }
    // Two ways of being off are covered: a by its component's own flag, b through its object.
    updaters[0]->SetEnabled(false);
    updaters[1]->gameObject()->SetActive(false);
    // A frame must pass with a and b off, so that the loop really runs without them before they
    // return. What c logs here is thrown away below.
    world.Step(kFrame);
    // They come back in reverse order, b before a. A list that merely appended on return would
    // give c, b, a instead of the creation order.
    updaters[1]->gameObject()->SetActive(true);
    updaters[0]->SetEnabled(true);
    log.clear();
    world.Step(kFrame);
    EXPECT_EQ(log, (Log{"a:Update", "b:Update", "c:Update"}));
}

// ---- world placement ------------------------------------------------------------------------

namespace {

// The same chain of placements built afresh (its first query builds every level).
Vec3 FreshPosition(const std::vector<Transform*>& chain, Vec3 local) {
    // Only local values are copied, so nothing cached in the original world can leak into the
    // result. The chain must run from the root to the leaf and hold at least one transform, since
    // the last one made is used at the end.
    World world;
    Transform* parent = nullptr;
    for (Transform* t : chain) {
        GameObject* o = world.CreateObject("copy", parent);
        o->transform()->localPosition = t->localPosition;
        o->transform()->localEulerAngles = t->localEulerAngles;
        o->transform()->localScale = t->localScale;
        parent = o->transform();
    }
    return parent->TransformPoint(local);
}

// Compares bits, not closeness: a followed placement must match a fresh one exactly, and even 0
// and -0 count as different.
bool SameBits(Vec3 a, Vec3 b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace

TEST(FrameLoopPlacement, AWorldPlacementFollowsEveryChangeUpTheChain) {
    World world;
    GameObject* root = world.CreateObject("root");
    GameObject* middle = root->CreateChild("middle");
    GameObject* leaf = middle->CreateChild("leaf");
    GameObject* other = world.CreateObject("other");
    root->transform()->localPosition = {3, 1, 0};
    middle->transform()->localPosition = {0.5f, 2, 0};
    middle->transform()->localScale = {1.5f, 0.75f, 1};
    leaf->transform()->localPosition = {0.3f, -0.7f, 0};
    other->transform()->localPosition = {-9, 4, 0};
    other->transform()->localEulerAngles = {0, 180, 30};
    // A point off the origin, so rotation and scale of the leaf itself would show as well as its
    // position.
    const Vec3 local{0.25f, 0.5f, 0};

    struct Step {
        const char* what;
        std::function<void()> change;
    };
    const Step steps[] = {
        {"nothing", [] {}},
        {"the leaf moves", [&] { leaf->transform()->localPosition.x += 0.1f; }},
        {"the root turns round", [&] { root->transform()->localEulerAngles = {0, 180, 0}; }},
        {"the middle is scaled", [&] { middle->transform()->localScale.y = 2.5f; }},
        {"the root tilts", [&] { root->transform()->localEulerAngles.z = 17.5f; }},
        {"the middle moves under the other root",
         [&] { middle->transform()->SetParent(other->transform(), false); }},
        {"the other root moves", [&] { other->transform()->localPosition.y -= 3; }},
        {"the leaf moves to the root", [&] { leaf->transform()->SetParent(nullptr, true); }},
    };
    // The steps build on each other: each change is applied to what the earlier ones left, unlike
    // a table of separate cases.
    for (const Step& step : steps) {
        // Asked before the change too, so a stale matrix would be there to be reused.
        (void)leaf->transform()->TransformPoint(local);
        step.change();
        std::vector<Transform*> chain;
        // Rebuilt after every change because two steps alter the parents. Inserting at the front
        // puts the root first: once middle has moved, the chain is other, middle, leaf; after the
        // last step it is leaf alone.
        for (Transform* t = leaf->transform(); t; t = t->parent()) chain.insert(chain.begin(), t);
        EXPECT_TRUE(SameBits(leaf->transform()->TransformPoint(local), FreshPosition(chain, local))) << step.what;
        // The position is the leaf's own origin, so it is checked against the zero point carried
        // through the fresh chain.
        EXPECT_TRUE(SameBits(leaf->transform()->position(), FreshPosition(chain, {}))) << step.what;
    }
}

TEST(FrameLoopPlacement, AParentGoneAndAnotherInItsPlaceIsNoticed) {
    World world;
    Vec3 before;
    GameObject* child = nullptr;
    {
        GameObject* first = world.CreateObject("first");
        first->transform()->localPosition = {10, 0, 0};
        child = first->CreateChild("child");
        // This query matters beyond its value: it makes the child work out a placement under the
        // first parent, which must not be reused later.
        before = child->transform()->position();
        // Detached before the parent is destroyed, so the child lives on and can be given the
        // second parent.
        child->transform()->SetParent(nullptr, false);
        world.DestroyImmediate(first);
    }
    // Likely to take the freed memory of the first parent.
    GameObject* second = world.CreateObject("second");
    second->transform()->localPosition = {-4, 0, 0};
    child->transform()->SetParent(second->transform(), false);
    EXPECT_EQ(before.x, 10.0f);
    // The child's local position is still zero, so its place is the second parent's, -4. A result
    // of 10 would mean the placement under the first parent was kept.
    EXPECT_EQ(child->transform()->position().x, -4.0f);
}

// ---- the main camera ------------------------------------------------------------------------

TEST(FrameLoopCameras, TheMainCameraIsTheFirstLiveOneInCreationOrder) {
    World world;
    auto* a = world.CreateObject("a")->AddComponent<Camera>();
    auto* b = world.CreateObject("b")->AddComponent<Camera>();
    GameObject* holder = world.CreateObject("holder");
    auto* c = holder->CreateChild("c")->AddComponent<Camera>();
    EXPECT_EQ(Camera::FirstActive(world), a);
    a->SetEnabled(false);
    EXPECT_EQ(Camera::FirstActive(world), b);
    // Here the camera's object goes off while the component stays enabled; that must rule it out
    // just as disabling the component did for a.
    b->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::FirstActive(world), c);
    // With a and b off, c is the main camera, and the main camera is not listed among the second
    // views.
    EXPECT_TRUE(Camera::SecondViews(world).empty());
    a->SetEnabled(true);
    EXPECT_EQ(Camera::FirstActive(world), a);
    // Once a is main again, c becomes a second view, while b stays out because its object is still
    // off.
    EXPECT_EQ(Camera::SecondViews(world), (std::vector<Camera*>{c}));
    // Switches c off through its parent. With a destroyed next and b still off, no live camera is
    // left and the answer is null.
    holder->SetActive(false);
    // From here on a points to a destroyed component and must not be used.
    world.DestroyImmediate(a->gameObject());
    EXPECT_EQ(Camera::FirstActive(world), nullptr);
    b->gameObject()->SetActive(true);
    EXPECT_EQ(Camera::FirstActive(world), b);
    // The search by type agrees with the main camera: a is gone and c is inactive, which leaves b.
    EXPECT_EQ(world.FindObjectOfType<Camera>(), b);
}
