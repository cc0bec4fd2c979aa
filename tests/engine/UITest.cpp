/*
 * Drives the UI through a small world with one canvas and compares what the widgets report and
 * what would be drawn with expected values. Pointer tests script presses frame by frame or write
 * the input state directly, step the world, and read the text log that the listeners fill. Layout
 * and drawing tests set up rects, change them, and compare the computed rects or the gathered draw
 * list, whose order is the drawing order. Frame numbers in a script count from 1 and go on across
 * successive runs of one scene, so a later press must use frames not yet run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/UIButton.h"
#include "engine/UIDragArea.h"
#include "engine/UIEventSystem.h"
#include "engine/UIImage.h"
#include "engine/UIRender.h"
#include "engine/UISlider.h"
#include "engine/UIText.h"
#include "engine/UIToggle.h"
#include "engine/World.h"
#include "engine/headless/HeadlessRunner.h"

using namespace engine;

namespace {

// Rounds to whole units so that positions and deltas can be compared as text without float noise:
// {249.99, 210.01} becomes "250,210".
std::string Xy(Vec2 v) { return std::to_string(std::lround(v.x)) + "," + std::to_string(std::lround(v.y)); }

// A world with one canvas on a 1920x1080 screen (screen pixels equal canvas units), a log that
// widgets write their events into, and helpers to put widgets on the canvas.
struct UIScene {
    // Declared before the runner because the runner is bound to it: members are built in this
    // order and destroyed in reverse, so the world is there for the runner's whole life.
    World world;
    HeadlessRunner runner{world};
    GameObject* canvasObject = nullptr;
    Canvas* canvas = nullptr;
    // Listeners reach this through the scene's address, so a scene has to stay where it was built
    // for as long as its widgets can fire.
    std::vector<std::string> log;

    // At the default size the scale is 1 and a pointer position is also a canvas position. Any
    // other size puts the mapping between screen and canvas into play.
    explicit UIScene(Vec2 screenSize = {1920, 1080}) {
        world.input.screenSize = screenSize;
        canvasObject = world.CreateObject("Canvas");
        canvas = canvasObject->AddComponent<Canvas>();
    }

    // An object whose rect is centred on `center` (canvas units, measured from the parent
    // rect's lower-left corner), with an image that catches pointers.
    GameObject* AddImageObject(const std::string& name, Vec2 center, Vec2 size, GameObject* parent = nullptr) {
        // With no parent given the object goes directly under the canvas. Creation order matters
        // to the tests: among siblings, the later one is drawn over the earlier and is hit first.
        GameObject* o = world.CreateObject(name, (parent ? parent : canvasObject)->transform());
        auto* layout = o->AddComponent<RectTransform>();
        layout->anchor = {0, 0};
        layout->anchoredPosition = center;
        layout->size = size;
        auto* image = o->AddComponent<UIImage>();
        image->sprite = name;
        image->label = name;  // what the draws are told apart by
        return o;
    }

    UIButton* AddButton(const std::string& name, Vec2 center, Vec2 size = {200, 100}) {
        auto* button = AddImageObject(name, center, size)->AddComponent<UIButton>();
        LogButton(button, name);
        return button;
    }

    void LogButton(UIButton* button, const std::string& name) {
        // Builds one listener per event kind. The name is captured by value, since the caller's
        // string may be a temporary that is gone when the event fires; `what` may stay a pointer
        // because string literals live as long as the program.
        auto pointer = [this, name](const char* what) {
            return [this, name, what](const UIPointerEvent& e) {
                log.push_back(std::string(what) + " " + name + " " + std::to_string(e.pointerId));
            };
        };
        button->AddPointerEnterListener(pointer("enter"));
        button->AddPointerExitListener(pointer("exit"));
        button->AddPointerDownListener(pointer("down"));
        button->AddPointerUpListener(pointer("up"));
        // A click listener gets no event, so its log entry has no pointer id, unlike the four
        // above.
        button->AddClickListener([this, name] { log.push_back("click " + name); });
    }

    // Begin and end log where the pointer is, while drag logs how far it moved since the last
    // step. A finger going from 200,200 to 250,210 therefore reads "begin L 0 200,200", then "drag
    // L 0 50,10".
    UIDragArea* AddDragArea(const std::string& name, Vec2 center, Vec2 size) {
        auto* area = AddImageObject(name, center, size)->AddComponent<UIDragArea>();
        area->AddBeginDragListener([this, name](const UIPointerEvent& e) {
            log.push_back("begin " + name + " " + std::to_string(e.pointerId) + " " + Xy(e.position));
        });
        area->AddDragListener([this, name](const UIPointerEvent& e) {
            log.push_back("drag " + name + " " + std::to_string(e.pointerId) + " " + Xy(e.delta));
        });
        area->AddEndDragListener([this, name](const UIPointerEvent& e) {
            log.push_back("end " + name + " " + std::to_string(e.pointerId) + " " + Xy(e.position));
        });
        return area;
    }

    // No image is added, unlike for the other widgets: the slider catches pointers over its own
    // rect and supplies its own background, fill and handle draws.
    UISlider* AddSlider(Vec2 center, Vec2 size) {
        GameObject* o = world.CreateObject("Slider", canvasObject->transform());
        auto* layout = o->AddComponent<RectTransform>();
        layout->anchor = {0, 0};
        layout->anchoredPosition = center;
        layout->size = size;
        return o->AddComponent<UISlider>();
    }

    // Gathers afresh on every call, so a test can change the scene between two calls and compare
    // the results.
    std::vector<UIDraw> Draws() {
        std::vector<UIDraw> out;
        CollectUIDraws(world, out);
        return out;
    }
};

// Sets one float field by name through VisitFields, as a content override does.
class FloatOverride : public FieldVisitor {
public:
    FloatOverride(std::string name, float value) : name_(std::move(name)), value_(value) {}
    // Writes through the reference the component hands over, without calling a setter, so any
    // limit on the value has to be kept by the component itself. A name that matches no float
    // field changes nothing.
    void Field(std::string_view name, float& value) override {
        if (name == name_) value = value_;
    }
    // Fields of the other types are passed over, even one with the wanted name.
    void Field(std::string_view, int&) override {}
    void Field(std::string_view, bool&) override {}
    void Field(std::string_view, std::string&) override {}
    void Field(std::string_view, Vec2&) override {}
    void Field(std::string_view, Vec3&) override {}
    void Field(std::string_view, Color&) override {}
    void Field(std::string_view, std::vector<float>&) override {}
    void Field(std::string_view, std::vector<int>&) override {}
    void Field(std::string_view, std::vector<std::string>&) override {}

private:
    std::string name_;
    float value_;
};

// Compares within a few units of float rounding, and goes on after a failure so that one run shows
// each side that is wrong.
void ExpectRect(const Rect& r, float x, float y, float width, float height) {
    EXPECT_FLOAT_EQ(r.x, x);
    EXPECT_FLOAT_EQ(r.y, y);
    EXPECT_FLOAT_EQ(r.width, width);
    EXPECT_FLOAT_EQ(r.height, height);
}

// Button A spans x 500..700, button B x 900..1100, both y 490..590.
constexpr Vec2 kOnA{600, 540};
// The 200 unit gap between the two buttons keeps this point clear of A, so a move from one to the
// other crosses an edge of each.
constexpr Vec2 kOnB{1000, 540};
constexpr Vec2 kOnNothing{300, 300};

// One scripted pointer state, given in screen pixels. The id is -1 for the mouse and 0 or more for
// fingers; several steps may share a frame, and they are then taken in the order listed.
struct PointerStep {
    uint64_t frame;
    int id;
    Vec2 position;
    bool down;
};

struct PointerCase {
    const char* name;
    std::vector<PointerStep> steps;
    std::vector<std::string> expected;
};

// The table fixes these rules. The press picks a button, and that button gets the up wherever the
// pointer is let go; a click follows only if that is over the same button. Enter and exit follow
// the pointer even while it is held. A lifted finger also exits what it was over, because it no
// longer exists, whereas the mouse goes on hovering. So a finger sliding from A to B gives up on
// A, exit on B and no click.
TEST(UIPointerTest, PointerScriptsGiveTheExpectedEvents) {
    const std::vector<PointerCase> cases = {
        {"hovering mouse enters and exits",
         {{1, -1, kOnA, false}, {2, -1, kOnNothing, false}},
         {"enter A -1", "exit A -1"}},
        {"mouse click",
         {{1, -1, kOnA, false}, {2, -1, kOnA, true}, {3, -1, kOnA, false}},
         {"enter A -1", "down A -1", "up A -1", "click A"}},
        {"mouse pressed where it appears",
         {{1, -1, kOnA, true}, {2, -1, kOnA, false}},
         {"enter A -1", "down A -1", "up A -1", "click A"}},
        {"released outside: no click",
         {{1, -1, kOnA, true}, {2, -1, kOnNothing, true}, {3, -1, kOnNothing, false}},
         {"enter A -1", "down A -1", "exit A -1", "up A -1"}},
        {"leaves while held and comes back",
         {{1, -1, kOnA, true}, {2, -1, kOnNothing, true}, {3, -1, kOnA, true}, {4, -1, kOnA, false}},
         {"enter A -1", "down A -1", "exit A -1", "enter A -1", "up A -1", "click A"}},
        {"mouse pressed on A released on B",
         {{1, -1, kOnA, true}, {2, -1, kOnB, true}, {3, -1, kOnB, false}},
         {"enter A -1", "down A -1", "exit A -1", "enter B -1", "up A -1"}},
        {"finger tap",
         {{1, 0, kOnA, true}, {2, 0, kOnA, false}},
         {"enter A 0", "down A 0", "up A 0", "click A", "exit A 0"}},
        {"finger tap within one frame",
         {{1, 0, kOnA, true}, {1, 0, kOnA, false}},
         {"enter A 0", "down A 0", "up A 0", "click A", "exit A 0"}},
        {"finger slides from A onto B while held",
         {{1, 0, kOnA, true}, {2, 0, kOnB, true}, {3, 0, kOnB, false}},
         {"enter A 0", "down A 0", "exit A 0", "enter B 0", "up A 0", "exit B 0"}},
        {"finger pressed on nothing slides onto A",
         {{1, 0, kOnNothing, true}, {2, 0, kOnA, true}, {3, 0, kOnA, false}},
         {"enter A 0", "exit A 0"}},
        {"two fingers on two buttons",
         {{1, 0, kOnA, true}, {2, 1, kOnB, true}, {3, 1, kOnB, false}, {4, 0, kOnA, false}},
         {"enter A 0", "down A 0", "enter B 1", "down B 1", "up B 1", "click B", "exit B 1", "up A 0",
          "click A", "exit A 0"}},
        {"two fingers on one button, one lifted outside",
         {{1, 0, kOnA, true}, {2, 1, kOnA, true}, {3, 0, kOnNothing, false}, {4, 1, kOnA, false}},
         {"enter A 0", "down A 0", "enter A 1", "down A 1", "up A 0", "exit A 0", "up A 1", "click A",
          "exit A 1"}},
    };
    for (const PointerCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new scene for each case, so no hover, press or log entry carries over to the next one.
        UIScene scene;
        scene.AddButton("A", kOnA);
        scene.AddButton("B", kOnB);
        uint64_t last = 0;
        for (const PointerStep& s : c.steps) {
            scene.runner.script.Pointer(s.frame, s.id, s.position, s.down);
            last = std::max(last, s.frame);
        }
        // Two frames more than the script needs, so that an event arriving late or twice would
        // show up in the log.
        scene.runner.Run(static_cast<int>(last) + 2);
        EXPECT_EQ(scene.log, c.expected);
    }
}

// RaycastTarget gives the topmost object that catches the pointer, while WidgetObjectAt goes on
// from that object up through its parents to the nearest one with a widget. The checks run in
// sequence on one scene, each building on the state the previous ones left.
TEST(UIPointerTest, TopmostTargetIsHitFirst) {
    UIScene scene;
    UIEventSystem& ui = scene.world.ui();
    GameObject* parent = scene.AddImageObject("parent", {600, 540}, {400, 400});
    parent->AddComponent<UIButton>();
    // The centre is measured from the parent's lower-left corner at 400,340, so it lies at 500,440
    // on the canvas.
    GameObject* child = scene.AddImageObject("child", {100, 100}, {100, 100}, parent);  // 450..550, 390..490
    // It covers 650..850 by 440..640 and the parent ends at x 800, so the point 760,540 used below
    // lies in both.
    GameObject* sibling = scene.AddImageObject("sibling", {750, 540}, {200, 200});      // overlaps parent's right side

    // Children over parents, later siblings over earlier ones.
    EXPECT_EQ(ui.RaycastTarget({500, 440}), child);
    // Above the child's top edge at 490, so only the parent is under this point.
    EXPECT_EQ(ui.RaycastTarget({500, 700}), parent);
    EXPECT_EQ(ui.RaycastTarget({760, 540}), sibling);
    EXPECT_EQ(ui.RaycastTarget({100, 100}), nullptr);
    // The child has no widget: its parent's button takes the pointer. The sibling has none
    // either and nothing above it: it blocks.
    EXPECT_EQ(ui.WidgetObjectAt({500, 440}), parent);
    EXPECT_EQ(ui.WidgetObjectAt({760, 540}), nullptr);

    // A canvas with a higher sortingOrder is over, whatever its creation order.
    GameObject* overlayObject = scene.world.CreateObject("Overlay");
    auto* overlay = overlayObject->AddComponent<Canvas>();
    overlay->sortingOrder = 10;
    // It covers 575..625 by 515..565, with the parent's centre beneath it. Whether 600,540 gives
    // the cover or the parent therefore shows whether the overlay canvas counts and on which side
    // it lies.
    GameObject* cover = scene.AddImageObject("cover", {600, 540}, {50, 50}, overlayObject);
    EXPECT_EQ(ui.RaycastTarget({600, 540}), cover);
    overlay->sortingOrder = -10;
    EXPECT_EQ(ui.RaycastTarget({600, 540}), parent);
    overlay->sortingOrder = 10;
    // Two separate ways to take the canvas out: here its component is disabled, below its object
    // is switched off. Either one must uncover the parent.
    overlay->SetEnabled(false);
    EXPECT_EQ(ui.RaycastTarget({600, 540}), parent);
    overlay->SetEnabled(true);
    overlayObject->SetActive(false);
    EXPECT_EQ(ui.RaycastTarget({600, 540}), parent);

    // Images that do not catch pointers, inactive objects and disabled images are passed over.
    cover->GetComponent<UIImage>()->raycastTarget = false;
    // The overlay is enabled, active and of order 10 again, so the cleared raycastTarget is the
    // only thing that keeps the cover from being hit.
    overlayObject->SetActive(true);
    EXPECT_EQ(ui.RaycastTarget({600, 540}), parent);
    child->GetComponent<UIImage>()->SetEnabled(false);
    // With its image disabled the child catches nothing, although the object itself is still
    // active.
    EXPECT_EQ(ui.RaycastTarget({500, 440}), parent);
    sibling->SetActive(false);
    EXPECT_EQ(ui.RaycastTarget({760, 540}), parent);
}

// Whether the button hears the finger depends first on what lies above it, then on its own
// interactable flag. The panel is made after the button and so lies over it.
TEST(UIPointerTest, BlockingImagesAndButtonsThatAreNotInteractable) {
    UIScene scene;
    UIButton* a = scene.AddButton("A", kOnA);
    GameObject* panel = scene.AddImageObject("panel", kOnA, {300, 300});
    GameObject* label = scene.world.CreateObject("label", scene.canvasObject->transform());
    label->AddComponent<UIText>()->text = "over everything";  // fills the canvas, never catches

    // Pressed in one frame and released in the next, so each use takes up two frame numbers.
    auto click = [&](uint64_t frame) {
        scene.runner.script.Pointer(frame, 0, kOnA, true);
        scene.runner.script.Pointer(frame + 1, 0, kOnA, false);
    };
    click(1);
    // Stops after the press while the finger is still down, since a lifted finger is over nothing.
    // The next run covers the release at frame 2 and one frame more.
    scene.runner.Run(1);
    EXPECT_TRUE(scene.world.ui().IsPointerOverUI(0));
    scene.runner.Run(2);
    EXPECT_TRUE(scene.log.empty()) << "the panel above blocks the button";
    EXPECT_FALSE(scene.world.ui().IsPointerOverUI(0));

    panel->GetComponent<UIImage>()->raycastTarget = false;
    // Frames 1 to 3 have been run, so the next tap starts at 4; the same counting gives 7 further
    // down.
    click(4);
    scene.runner.Run(3);
    EXPECT_EQ(scene.log, (std::vector<std::string>{"enter A 0", "down A 0", "up A 0", "click A", "exit A 0"}));

    scene.log.clear();
    // A button that is not interactable stays quiet altogether: not even enter and exit are
    // logged.
    a->interactable = false;
    click(7);
    scene.runner.Run(3);
    EXPECT_TRUE(scene.log.empty());
}

// A listener may remove the button whose event is being delivered. What still arrives afterwards
// depends on how it was removed, and a second listener on the same event shows whether the rest of
// the list is still called.
TEST(UIPointerTest, ListenerThatDestroysOrHidesItsOwnButton) {
    enum class Action { DestroyOnClick, DestroyImmediateOnDown, DeactivateOnDown };
    struct Case {
        const char* name;
        Action action;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        // Destroy waits for the end of the frame: the rest of this click's listeners and the
        // lifted finger's exit still reach the button; later frames find nothing there.
        {"destroy on click", Action::DestroyOnClick,
         {"enter A 0", "down A 0", "up A 0", "click A", "second click", "exit A 0"}},
        {"destroy at once on down", Action::DestroyImmediateOnDown, {"enter A 0", "down A 0"}},
        {"deactivate on down", Action::DeactivateOnDown, {"enter A 0", "down A 0", "second down"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UIScene scene;
        UIButton* button = scene.AddButton("A", kOnA);
        // A Ref reads as null once its object is destroyed, where a plain pointer would dangle.
        // The check at the end of each case relies on that.
        Ref<GameObject> object = button->gameObject();
        World& world = scene.world;
        switch (c.action) {
            case Action::DestroyOnClick:
                button->AddClickListener([&] { world.Destroy(object.Get()); });
                button->AddClickListener([&] { scene.log.push_back("second click"); });
                break;
            case Action::DestroyImmediateOnDown:
                // The button is gone while its own listener list is being walked, so the walk must
                // stop there: no "second down", and no up, click or exit later.
                button->AddPointerDownListener([&](const UIPointerEvent&) { world.DestroyImmediate(object.Get()); });
                button->AddPointerDownListener([&](const UIPointerEvent&) { scene.log.push_back("second down"); });
                break;
            case Action::DeactivateOnDown:
                // The object lives on, so the remaining down listeners are still called. From then
                // on it gets no events, not even the up and exit for the finger that pressed it.
                button->AddPointerDownListener([&](const UIPointerEvent&) { object->SetActive(false); });
                button->AddPointerDownListener([&](const UIPointerEvent&) { scene.log.push_back("second down"); });
                break;
        }
        scene.runner.script.Pointer(1, 0, kOnA, true);
        scene.runner.script.Pointer(2, 0, kOnA, false);
        // A second tap on the same spot, which must log nothing: by then the button is destroyed
        // or inactive in each of the cases.
        scene.runner.script.Pointer(4, 0, kOnA, true);
        scene.runner.script.Pointer(5, 0, kOnA, false);
        scene.runner.Run(6);
        EXPECT_EQ(scene.log, c.expected);
        EXPECT_EQ(object == nullptr, c.action != Action::DeactivateOnDown);
    }
}

// Writes touches into the input state instead of scripting them, because a script can lift a
// pointer but this test needs it to disappear without a release. The button gets up and exit but
// no click, even though the finger was last seen over it, and the drag ends at its last known
// position.
TEST(UIPointerTest, PointerThatVanishesWhileHeldGetsUpAndExitButNoClick) {
    UIScene scene;
    scene.AddButton("A", kOnA);
    UIDragArea* area = scene.AddDragArea("pad", {1500, 300}, {400, 400});
    scene.world.input.SetTouch(0, kOnA, true);
    scene.world.input.SetTouch(1, {1500, 300}, true);
    scene.world.Step(1.0f / 60);
    EXPECT_TRUE(area->IsDragging());
    scene.world.input = InputState{};  // the platform dropped every pointer
    // Replacing the whole state also dropped the screen size, which the mapping from screen to
    // canvas depends on.
    scene.world.input.screenSize = {1920, 1080};
    scene.world.Step(1.0f / 60);
    EXPECT_EQ(scene.log, (std::vector<std::string>{"enter A 0", "down A 0", "begin pad 1 1500,300", "up A 0",
                                                   "exit A 0", "end pad 1 1500,300"}));
    EXPECT_FALSE(area->IsDragging());
}

// A drag belongs to the area where the finger went down until that finger is lifted, so each area
// follows its own finger wherever it goes. The begin comes with the press, without waiting for
// movement.
TEST(UIDragAreaTest, TwoFingersDriveTwoAreasAtOnce) {
    UIScene scene;
    UIDragArea* left = scene.AddDragArea("L", {480, 270}, {960, 540});    // 0..960 x 0..540
    UIDragArea* right = scene.AddDragArea("R", {1440, 270}, {960, 540});  // 960..1920 x 0..540
    ScriptedInput& script = scene.runner.script;
    script.Pointer(1, 0, {200, 200}, true);
    script.Pointer(2, 0, {250, 210}, true);
    script.Pointer(2, 1, {1500, 200}, true);
    // From 250,210 to here is the "950,90" in the log, reported by L although the finger is now
    // inside R.
    script.Pointer(3, 0, {1200, 300}, true);  // finger 0 crosses into R's rect: still L's drag
    script.Pointer(3, 1, {1450, 180}, true);
    script.Pointer(4, 1, {1450, 180}, false);
    // Moves and lifts in one step: the last 100 units are reported as a drag before the end. In
    // frame 4 this finger stood still, so nothing was logged for it.
    script.Pointer(5, 0, {1300, 300}, false);

    // Stops while both fingers are down to see which area holds which finger; the second run
    // covers the releases.
    scene.runner.Run(3);
    EXPECT_EQ(left->draggingPointers(), std::vector<int>{0});
    EXPECT_EQ(right->draggingPointers(), std::vector<int>{1});
    scene.runner.Run(3);
    EXPECT_EQ(scene.log, (std::vector<std::string>{
                             "begin L 0 200,200",
                             "drag L 0 50,10",
                             "begin R 1 1500,200",
                             "drag L 0 950,90",
                             "drag R 1 -50,-20",
                             "end R 1 1450,180",
                             "drag L 0 100,0",
                             "end L 0 1300,300",
                         }));
    EXPECT_FALSE(left->IsDragging());
    EXPECT_FALSE(right->IsDragging());
}

// The value is the minimum plus the pointer's share of the width times the range. At x 1210 the
// share is (1210 - 460) / 1000 = 0.75, which gives 7.5 on 0..10, 8 with whole numbers, and 2 +
// 0.75 * 2 = 3.5 on 2..4. Past an edge the share stops at 0 or 1, and a press that starts outside
// the rect moves nothing, even if it is dragged in.
TEST(UISliderTest, ValueFollowsThePointerAcrossTheRect) {
    struct Case {
        const char* name;
        float minValue, maxValue;
        bool wholeNumbers;
        float pressX;
        float dragX;  // NaN: released where pressed
        float expected;
    };
    // Marks a case without a drag. NaN equals nothing, itself included, so it has to be detected
    // with isnan below.
    const float none = std::numeric_limits<float>::quiet_NaN();
    const std::vector<Case> cases = {
        {"left edge", 0, 10, false, 460, none, 0},
        {"middle", 0, 10, false, 960, none, 5},
        {"three quarters", 0, 10, false, 1210, none, 7.5f},
        {"whole numbers round up", 0, 10, true, 1210, none, 8},
        {"whole numbers round down", 0, 10, true, 1180, none, 7},
        {"offset range", 2, 4, false, 1210, none, 3.5f},
        {"dragged past the right edge", 0, 10, false, 960, 1700, 10},
        {"dragged past the left edge", 0, 10, false, 960, 100, 0},
        {"press outside the slider", 0, 10, false, 300, 1200, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UIScene scene;
        UISlider* slider = scene.AddSlider({960, 540}, {1000, 40});  // x 460..1460
        slider->minValue = c.minValue;
        slider->maxValue = c.maxValue;
        slider->wholeNumbers = c.wholeNumbers;
        // Starts each case at its own minimum, without a call, so that whatever is heard comes
        // from the pointer.
        slider->SetValueWithoutNotify(c.minValue);
        std::vector<float> heard;
        slider->AddValueChangedListener([&](float v) { heard.push_back(v); });
        scene.runner.script.Pointer(1, 0, {c.pressX, 540}, true);
        float releaseX = std::isnan(c.dragX) ? c.pressX : c.dragX;
        // The slider spans y 520..560, so at 800 the pointer has left it; the slider must keep
        // following x all the same.
        scene.runner.script.Pointer(2, 0, {releaseX, 800}, true);  // off the rect vertically too
        scene.runner.script.Pointer(3, 0, {releaseX, 800}, false);
        scene.runner.Run(4);
        EXPECT_FLOAT_EQ(slider->value(), c.expected);
        // An expected minimum can come about without any change, as with a press on the left edge
        // or outside the slider, and then nothing is heard. The drag past the left edge does
        // notify, first with 5 and finally with 0.
        if (c.expected == c.minValue) {
            EXPECT_TRUE(heard.empty() || heard.back() == c.minValue);
        } else {
            ASSERT_FALSE(heard.empty());
            EXPECT_FLOAT_EQ(heard.back(), c.expected);
        }
    }
}

TEST(UISliderTest, SetValueClampsRoundsAndNotifiesOnChange) {
    UIScene scene;
    UISlider* slider = scene.AddSlider({960, 540}, {1000, 40});
    slider->maxValue = 10;
    std::vector<float> heard;
    slider->AddValueChangedListener([&](float v) { heard.push_back(v); });

    slider->SetValue(42);
    slider->SetValue(42);
    EXPECT_FLOAT_EQ(slider->value(), 10);
    slider->SetValue(-3);
    EXPECT_FLOAT_EQ(slider->value(), 0);
    slider->SetValue(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(slider->value(), 0);
    slider->wholeNumbers = true;
    slider->SetValue(3.4f);
    EXPECT_FLOAT_EQ(slider->value(), 3);
    // The position within the range, taken from the rounded value: 3 / 10, not 3.4 / 10.
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.3f);
    EXPECT_EQ(heard, (std::vector<float>{10, 0, 3}));

    // A narrower range reads the stored value within it.
    slider->maxValue = 2;
    // The stored 3 lies above the new maximum. Nobody calls SetValue here, so the limit has to be
    // applied when the value is read.
    EXPECT_FLOAT_EQ(slider->value(), 2);
    // A content override outside the range is clamped too.
    FloatOverride override("value", 99);
    // The visitor assigns 99 without going through SetValue, so the clamp cannot depend on that
    // call.
    slider->VisitFields(override);
    EXPECT_FLOAT_EQ(slider->value(), 2);
}

TEST(UIImageTest, FillAmountIsClamped) {
    struct Case {
        float set;
        float expected;
    };
    const std::vector<Case> cases = {
        {0.25f, 0.25f}, {1.5f, 1}, {-0.2f, 0}, {std::numeric_limits<float>::quiet_NaN(), 0}, {1, 1}, {0, 0},
    };
    // Attached to no object: setting and drawing an image must work without one here. It is shared
    // by the cases, each of which sets its value before reading it.
    UIImage image;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        image.SetFillAmount(c.set);
        EXPECT_FLOAT_EQ(image.fillAmount(), c.expected);
        EXPECT_FLOAT_EQ(image.Draw().fillAmount, c.expected);
        FloatOverride override("fillAmount", c.set);
        // Puts a different value in between; otherwise the result of the direct call above would
        // still be there and the override could do nothing unnoticed.
        image.SetFillAmount(0.5f);
        image.VisitFields(override);
        EXPECT_FLOAT_EQ(image.fillAmount(), c.expected) << "through a content override";
    }
}


// The sprite name is an asset key and must not reach the screen. Only the label is printed, and it
// stays when the sprite changes.
TEST(UIImageTest, PlaceholderArtPrintsItsLabelAndNeverTheSpriteName) {
    UIImage image;
    image.sprite = "Ulrevin一技能";
    EXPECT_EQ(image.Draw().label, "") << "an image with no label prints nothing";
    image.label = "一";
    EXPECT_EQ(image.Draw().label, "一");
    image.sprite = "Ulrevin沙暴";  // a new sprite keeps the label
    EXPECT_EQ(image.Draw().label, "一");
}
// A drawing on an image is given in the image's own units (centre at the origin, edges at +-0.5)
// and drawn in canvas units over its rect, its alpha times the image's.
TEST(UIImageTest, TheSketchOfAnImageIsDrawnOverItsRect) {
    UIScene scene;
    GameObject* o = scene.AddImageObject("头像", {300, 200}, {150, 100});
    auto* image = o->GetComponent<UIImage>();
    image->color = {1, 1, 1, 0.5f};
    // Centre and radii are fractions of the rect. The rect is centred on 300,200 and is 150 by
    // 100, so the centre falls on 337.5,175 and the radii become 37.5 and 25, giving 300..375 by
    // 150..200.
    image->sketch.push_back(SketchPart::Disc({0.25f, -0.25f}, {0.25f, 0.25f}, {0.2f, 0.4f, 0.6f, 1}));
    const UIDraw draw = image->Draw();
    ASSERT_EQ(draw.shapes.size(), 1u);
    const UIShape& shape = draw.shapes[0];
    EXPECT_EQ(shape.shape, ShapeKind::Ellipse);
    // The disc fills the lower-right quarter of the rect (225..375 by 150..250).
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    // Takes the bounds over the corners, so the check does not depend on the order or the starting
    // corner in which they are listed.
    for (const Vec2& p : shape.corners) {
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    EXPECT_NEAR(minX, 300, 1e-3f);
    EXPECT_NEAR(maxX, 375, 1e-3f);
    EXPECT_NEAR(minY, 150, 1e-3f);
    EXPECT_NEAR(maxY, 200, 1e-3f);
    // The image's white leaves the blue as it was, while its alpha of 0.5 halves that of the disc.
    EXPECT_FLOAT_EQ(shape.color.b, 0.6f);
    EXPECT_FLOAT_EQ(shape.color.a, 0.5f);
}

// The scale is the screen height over 1080, and what is left of the width is split evenly on both
// sides. At 1280x720 the scale is 2/3, so 128 pixels are 192 units. At 2560x1080 it is 1 with 320
// spare pixels on each side, so the canvas starts at screen x 320 and points left of that come out
// negative.
TEST(UICanvasTest, ScreenMapsToTheCanvasByHeightCentredHorizontally) {
    struct Case {
        Vec2 screenSize;
        Vec2 screen;
        Vec2 canvas;
    };
    const std::vector<Case> cases = {
        {{1280, 720}, {0, 0}, {0, 0}},
        {{1280, 720}, {640, 360}, {960, 540}},
        {{1280, 720}, {1280, 720}, {1920, 1080}},
        {{1280, 720}, {128, 72}, {192, 108}},
        {{2560, 1080}, {320, 0}, {0, 0}},
        {{2560, 1080}, {1280, 540}, {960, 540}},
        {{2560, 1080}, {2240, 1080}, {1920, 1080}},
        {{2560, 1080}, {0, 0}, {-320, 0}},  // the band left of the canvas
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Xy(c.screenSize) + " at " + Xy(c.screen));
        Vec2 canvas = Canvas::ScreenToCanvas(c.screen, c.screenSize);
        EXPECT_NEAR(canvas.x, c.canvas.x, 1e-3);
        EXPECT_NEAR(canvas.y, c.canvas.y, 1e-3);
        // The way back is checked from the expected canvas point, not from the computed one, so
        // two errors that cancel out cannot pass.
        Vec2 back = Canvas::CanvasToScreen(c.canvas, c.screenSize);
        EXPECT_NEAR(back.x, c.screen.x, 1e-3);
        EXPECT_NEAR(back.y, c.screen.y, 1e-3);
    }
}

// The button sits at a fixed canvas place, so a press clicks only if it is mapped before the hit
// test. Unmapped, the first case's 400,360 would miss the button, which starts at x 500, and the
// last case's 600,540 would hit it.
TEST(UICanvasTest, PointersAreMappedOnScaledScreens) {
    struct Case {
        Vec2 screenSize;
        Vec2 press;  // screen pixels
        bool clicks;
    };
    const std::vector<Case> cases = {
        {{1280, 720}, {400, 360}, true},    // canvas 600,540
        {{1280, 720}, {600, 360}, false},   // canvas 900,540
        {{2560, 1080}, {920, 540}, true},   // canvas 600,540
        {{2560, 1080}, {600, 540}, false},  // canvas 280,540
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Xy(c.screenSize) + " at " + Xy(c.press));
        UIScene scene(c.screenSize);
        scene.AddButton("A", kOnA);
        // The member takes the screen size from its world and must agree with the static function
        // given that size.
        EXPECT_EQ(scene.canvas->ScreenToCanvas(c.press), Canvas::ScreenToCanvas(c.press, c.screenSize));
        scene.runner.script.Pointer(1, 0, c.press, true);
        scene.runner.script.Pointer(2, 0, c.press, false);
        scene.runner.Run(2);
        bool clicked = std::find(scene.log.begin(), scene.log.end(), "click A") != scene.log.end();
        EXPECT_EQ(clicked, c.clicks);
    }
}

// A rect's lower-left corner is the parent's corner plus anchor times parent size, plus the
// anchored position, minus pivot times own size. The steps build on each other: the panel's scale
// set halfway stays in force to the end.
TEST(UILayoutTest, RectsFollowAnchorsPivotsParentsAndScale) {
    UIScene scene;
    World& world = scene.world;
    EXPECT_EQ(RectTransform::CanvasRectOf(*scene.canvasObject).width, 1920);

    GameObject* panel = world.CreateObject("panel", scene.canvasObject->transform());
    auto* panelLayout = panel->AddComponent<RectTransform>();
    panelLayout->anchor = {0, 0};
    panelLayout->pivot = {0, 0};
    panelLayout->anchoredPosition = {100, 50};
    panelLayout->size = {400, 200};
    ExpectRect(panelLayout->CanvasRect(), 100, 50, 400, 200);

    auto addChild = [&](GameObject* parent, Vec2 anchor, Vec2 pivot, Vec2 position, Vec2 size) {
        auto* layout = world.CreateObject("child", parent->transform())->AddComponent<RectTransform>();
        layout->anchor = anchor;
        layout->pivot = pivot;
        layout->anchoredPosition = position;
        layout->size = size;
        return layout;
    };
    RectTransform* centred = addChild(panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 0}, {50, 20});
    RectTransform* corner = addChild(panel, {1, 1}, {1, 1}, {0, 0}, {50, 20});
    // For x: 100 + 0.5 * 400 + 10 - 0.5 * 50 = 285. The other child has anchor and pivot at 1,1,
    // so its upper right corner lies on the panel's, at 500,250.
    ExpectRect(centred->CanvasRect(), 285, 140, 50, 20);
    ExpectRect(corner->CanvasRect(), 450, 230, 50, 20);

    // A plain object in between fills its parent.
    GameObject* group = world.CreateObject("group", panel->transform());
    // The group has no RectTransform, so this child at its lower-left corner lands on the panel's
    // corner.
    RectTransform* grouped = addChild(group, {0, 0}, {0, 0}, {0, 0}, {10, 10});
    ExpectRect(grouped->CanvasRect(), 100, 50, 10, 10);

    // Scaling the panel about its pivot scales its children's sizes and offsets.
    panel->transform()->localScale = {2, 2, 1};
    // The pivot is the lower-left corner, so that stays at 100,50 while the size doubles.
    ExpectRect(panelLayout->CanvasRect(), 100, 50, 800, 400);
    // Offset and size double along with the panel: 100 + 400 + 20 - 50 = 470 for x.
    ExpectRect(centred->CanvasRect(), 470, 230, 100, 40);
    ExpectRect(corner->CanvasRect(), 800, 410, 100, 40);
    // And a child's own scale acts about its pivot.
    corner->transform()->localScale = {0.5f, 0.5f, 1};
    // The pivot is the upper right corner, which stays at 900,450 while the size halves from 100
    // by 40.
    ExpectRect(corner->CanvasRect(), 850, 430, 50, 20);
    // Scales multiply down the tree: the panel's 2 times its own 0.5.
    EXPECT_FLOAT_EQ(corner->CanvasScale().x, 1);

    // The anchored position that puts a pivot at a canvas point.
    Vec2 place = centred->AnchoredPositionFor({560, 270});
    // The anchor lies at the panel's centre, 500,250 on the canvas. The offset to 560,270 is 60,20
    // canvas units, which the panel's scale of 2 turns into 30,10 of the child's own units.
    EXPECT_FLOAT_EQ(place.x, 30);
    EXPECT_FLOAT_EQ(place.y, 10);
    centred->anchoredPosition = place;
    EXPECT_FLOAT_EQ(centred->CanvasRect().Center().x, 560);
    EXPECT_FLOAT_EQ(centred->CanvasRect().Center().y, 270);
}

// A frame's gathering works each placement out once, and gives the rects a placement of its own
// gives; the placements it kept end with it, so the next frame draws a panel moved, scaled or
// moved to another parent where it now stands.
TEST(UILayoutTest, AGatheringsPlacementsAreEachElementsOwnAndEndWithIt) {
    UIScene scene;
    World& world = scene.world;
    GameObject* panel = scene.AddImageObject("panel", {960, 540}, {800, 400});
    GameObject* other = scene.AddImageObject("other", {300, 300}, {200, 200});
    GameObject* child = scene.AddImageObject("child", {100, 100}, {50, 50}, panel);
    GameObject* group = world.CreateObject("group", child->transform());  // fills its parent
    group->AddComponent<UIText>()->text = "7";
    // The order must match the list in rectsNow, because a position found here is used as the
    // index of the rect.
    static const std::string kShown[] = {"panel", "other", "child", "7"};
    auto rectsNow = [&] {
        std::vector<Rect> rects;
        for (GameObject* o : {panel, other, child, group}) rects.push_back(RectTransform::CanvasRectOf(*o));
        return rects;
    };
    auto drawnRects = [&] {  // in the order of rectsNow, by what each draw shows
        // An element that is missing from the draws leaves a default rect in its slot, which the
        // comparison then reports.
        std::vector<Rect> rects(4);
        for (const UIDraw& d : scene.Draws()) {
            const std::string shown = d.kind == UIDrawKind::Text ? d.text : d.label;
            const auto at = std::find(std::begin(kShown), std::end(kShown), shown);
            if (at != std::end(kShown)) rects[static_cast<size_t>(at - std::begin(kShown))] = d.rect;
        }
        return rects;
    };
    auto expectSame = [](const std::vector<Rect>& a, const std::vector<Rect>& b, const char* step) {
        ASSERT_EQ(a.size(), b.size()) << step;
        for (size_t i = 0; i < a.size(); ++i) ExpectRect(a[i], b[i].x, b[i].y, b[i].width, b[i].height);
    };
    // Worked out with no scope open, so these serve as the reference for the rects read inside
    // one.
    const std::vector<Rect> alone = rectsNow();
    {
        const RectTransform::SamePlacements kept;
        expectSame(rectsNow(), alone, "inside the scope");
        // A second scope inside the first must not disturb the placements already kept. Both end
        // at the brace, before anything in the scene changes.
        const RectTransform::SamePlacements nested;
        expectSame(rectsNow(), alone, "nested");
    }
    expectSame(drawnRects(), alone, "first gathering");
    const struct {
        std::function<void()> change;
        size_t moved;  // the element in kShown whose rect it changes
    } changes[] = {
        {[&] { panel->GetComponent<RectTransform>()->anchoredPosition = {700, 400}; }, 0},
        {[&] { panel->transform()->localScale = {1.5f, 0.5f, 1}; }, 0},
        {[&] { child->transform()->SetParent(other->transform()); }, 2},
    };
    for (const auto& step : changes) {
        // Taken before the change and copied, to prove afterwards that the change really moved the
        // element. Without that proof, draws using outdated placements could pass.
        const Rect before = rectsNow()[step.moved];
        step.change();
        const std::vector<Rect> now = rectsNow();
        EXPECT_TRUE(now[step.moved].x != before.x || now[step.moved].width != before.width) << kShown[step.moved] << " moved";
        // The draws were already gathered once before this change, so a placement kept from that
        // time would show here as an old rect.
        expectSame(drawnRects(), now, "after a change");
    }
}

// The world keeps its enabled canvases as it goes; at every step they are the ones a search of
// every component finds, in the same order.
TEST(UIDrawTest, ActiveCanvasesAreTheOnesASearchFindsThroughEveryChange) {
    World world;
    auto canvas = [&](const std::string& name, int order, Transform* parent = nullptr) {
        GameObject* o = world.CreateObject(name, parent);
        o->AddComponent<Canvas>()->sortingOrder = order;
        return o;
    };
    auto names = [](const std::vector<Canvas*>& canvases) {
        std::vector<std::string> out;
        for (const Canvas* c : canvases) out.push_back(c->gameObject()->name);
        return out;
    };
    // The independent answer: collect the canvases by search and order them here. The sort has to
    // be stable so that canvases of equal order stay in the order in which the search gave them.
    auto searched = [&] {
        std::vector<Canvas*> found = world.FindObjectsOfType<Canvas>();
        std::stable_sort(found.begin(), found.end(), [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
        return names(found);
    };
    GameObject* holder = world.CreateObject("holder");
    GameObject* a = canvas("a", 1);
    GameObject* b = canvas("b", 0, holder->transform());
    GameObject* c = canvas("c", 1);
    // Filled in by one of the steps and used by a later one, which works because the lambdas
    // capture the variable by reference and the steps run in order.
    GameObject* d = nullptr;
    struct Step {
        const char* what;
        std::function<void()> change;
        std::vector<std::string> expected;
    };
    // Each step changes the scene the previous one left. Ties go by creation, not by when a canvas
    // was enabled or moved: a comes before c again after being switched off and reparented. The
    // order is a plain field, so a new value must count without any call to announce it. Destroy
    // takes effect only as the world steps, hence the step in the last change.
    const std::vector<Step> steps = {
        {"as made: by order, ties in creation order", [] {}, {"b", "a", "c"}},
        {"a disabled", [&] { a->GetComponent<Canvas>()->SetEnabled(false); }, {"b", "c"}},
        {"b's parent switched off", [&] { holder->SetActive(false); }, {"c"}},
        {"a enabled again", [&] { a->GetComponent<Canvas>()->SetEnabled(true); }, {"a", "c"}},
        {"a made under the switched-off parent", [&] { a->transform()->SetParent(holder->transform()); }, {"c"}},
        {"the parent on again", [&] { holder->SetActive(true); }, {"b", "a", "c"}},
        {"a newer one of the same order", [&] { d = canvas("d", 1); }, {"b", "a", "c", "d"}},
        {"c destroyed", [&] { world.DestroyImmediate(c); }, {"b", "a", "d"}},
        {"an order changed", [&] { d->GetComponent<Canvas>()->sortingOrder = -2; }, {"d", "b", "a"}},
        {"b's canvas removed", [&] { world.Destroy(b->GetComponent<Canvas>()); world.Step(1.0f / 60); }, {"d", "a"}},
    };
    for (const Step& step : steps) {
        step.change();
        EXPECT_EQ(names(Canvas::ActiveCanvases(world)), step.expected) << step.what;
        EXPECT_EQ(searched(), step.expected) << step.what;
    }
}

TEST(UIDrawTest, ActiveCanvasesDrawInSortingOrderParentsFirst) {
    UIScene scene;
    World& world = scene.world;
    GameObject* panel = scene.AddImageObject("panel", {960, 540}, {800, 400});
    panel->GetComponent<UIImage>()->color = {1, 0, 0, 0.5f};
    panel->GetComponent<UIImage>()->SetFillAmount(0.75f);
    scene.AddImageObject("child", {100, 100}, {50, 50}, panel);
    GameObject* title = world.CreateObject("title", panel->transform());
    auto* titleLayout = title->AddComponent<RectTransform>();
    // Left at its default placement it sits at the panel's centre, 960,540. The scale of 2 makes
    // it 600 by 120, so it starts at 660,480, and the font size of 30 is drawn as 60.
    titleLayout->size = {300, 60};
    title->transform()->localScale = {2, 2, 1};
    auto* text = title->AddComponent<UIText>();
    text->text = "第一回合";
    text->fontSize = 30;
    text->alignment = 5;  // out of range: read as right
    scene.AddImageObject("hidden", {10, 10}, {5, 5})->SetActive(false);
    scene.AddImageObject("disabled", {10, 10}, {5, 5})->GetComponent<UIImage>()->SetEnabled(false);
    UISlider* slider = scene.AddSlider({960, 100}, {1000, 40});
    slider->maxValue = 4;
    slider->SetValue(1);
    slider->handleWidth = 20;

    GameObject* underlay = world.CreateObject("Underlay");  // created later, drawn first
    underlay->AddComponent<Canvas>()->sortingOrder = -1;
    scene.AddImageObject("under", {960, 540}, {1920, 1080}, underlay);
    GameObject* off = world.CreateObject("Off");
    off->AddComponent<Canvas>()->sortingOrder = 3;
    scene.AddImageObject("offImage", {960, 540}, {10, 10}, off);
    off->SetActive(false);

    std::vector<UIDraw> draws = scene.Draws();
    // The under image, panel, child, title and the slider's three parts. The inactive and the
    // disabled image and the one on the switched-off canvas must add nothing.
    ASSERT_EQ(draws.size(), 7u);
    std::vector<std::string> order;
    // Text gets a prefix so that it cannot be mistaken for an image label; the three empty entries
    // are the slider's parts, which carry no label.
    for (const UIDraw& d : draws) order.push_back(d.kind == UIDrawKind::Text ? "text:" + d.text : d.label);
    EXPECT_EQ(order, (std::vector<std::string>{"under", "panel", "child", "text:第一回合", "", "", ""}));

    const UIDraw& panelDraw = draws[1];
    ExpectRect(panelDraw.rect, 560, 340, 800, 400);
    EXPECT_EQ(panelDraw.color, (Color{1, 0, 0, 0.5f}));
    EXPECT_FLOAT_EQ(panelDraw.fillAmount, 0.75f);
    const UIDraw& textDraw = draws[3];
    ExpectRect(textDraw.rect, 660, 480, 600, 120);
    EXPECT_FLOAT_EQ(textDraw.fontSize, 60);
    EXPECT_EQ(textDraw.alignment, 1);

    // The slider: background over the rect, fill to the value, handle centred on the value.
    ExpectRect(draws[4].rect, 460, 80, 1000, 40);
    ExpectRect(draws[5].rect, 460, 80, 1000, 40);
    // The fill keeps the full rect and is cut by its amount, 1 of 4. The handle's centre is at 460
    // + 0.25 * 1000 = 710, so at a width of 20 it starts at 700.
    EXPECT_FLOAT_EQ(draws[5].fillAmount, 0.25f);
    ExpectRect(draws[6].rect, 700, 80, 20, 40);

    scene.canvas->SetEnabled(false);
    // Only the underlay's single image is left, since that canvas is separate from the disabled
    // one.
    EXPECT_EQ(scene.Draws().size(), 1u);
}

// The draws follow every change of what the canvases hold and in what order, from one gathering
// to the next: an element made, a canvas reordered, an object moved to another canvas, switched
// off, given a text, an element disabled, a canvas given up.
TEST(UIRenderTest, TheDrawsFollowWhatTheCanvasesHold) {
    UIScene scene;
    World& world = scene.world;
    GameObject* a = scene.AddImageObject("A", {100, 100}, {50, 50});
    GameObject* b = scene.AddImageObject("B", {200, 100}, {50, 50});
    // Writes the draws as one line in drawing order, each name followed by a space, so both a
    // wrong element and a wrong order show in the text.
    auto order = [&] {
        std::string out;
        for (const UIDraw& d : scene.Draws()) out += (d.kind == UIDrawKind::Text ? d.text : d.label) + " ";
        return out;
    };
    EXPECT_EQ(order(), "A B ");
    GameObject* second = world.CreateObject("Second");
    Canvas* secondCanvas = second->AddComponent<Canvas>();
    scene.AddImageObject("C", {300, 100}, {50, 50}, second);
    EXPECT_EQ(order(), "A B C ");
    secondCanvas->sortingOrder = -1;
    EXPECT_EQ(order(), "C A B ");
    // B goes behind C as the later child, and moves to the front with its new canvas, which is
    // drawn first because of its order of -1.
    b->transform()->SetParent(second->transform(), false);
    EXPECT_EQ(order(), "C B A ");
    b->SetActive(false);
    EXPECT_EQ(order(), "C A ");
    // One object can hold both an image and a text; the image is drawn first, so the text lies
    // over it.
    a->AddComponent<UIText>()->text = "T";
    EXPECT_EQ(order(), "C A T ");
    a->GetComponent<UIImage>()->SetEnabled(false);
    EXPECT_EQ(order(), "C T ");
    world.DestroyImmediate(second);
    EXPECT_EQ(order(), "T ");
    // Only the content changes here while the set of elements stays the same, so the text must be
    // read again on each gathering.
    a->GetComponent<UIText>()->text = "U";
    EXPECT_EQ(order(), "U ");
}

TEST(UIToggleTest, ClickFlipsAndNotifies) {
    UIScene scene;
    GameObject* o = scene.AddImageObject("toggle", kOnA, {100, 100});
    auto* toggle = o->AddComponent<UIToggle>();
    // Lies over the middle of the toggle, where the taps land. It has no widget of its own, so a
    // tap on it goes up to the toggle; while it is disabled the tap meets the toggle's own image.
    GameObject* check = scene.AddImageObject("check", {50, 50}, {40, 40}, o);
    toggle->graphic = check->GetComponent<UIImage>();
    // Sets the starting state without a call. The graphic has to be assigned first, as it is
    // expected to follow the state at once.
    toggle->SetIsOnWithoutNotify(false);
    EXPECT_FALSE(check->GetComponent<UIImage>()->enabled());
    std::vector<bool> heard;
    toggle->AddValueChangedListener([&](bool on) { heard.push_back(on); });

    auto tap = [&](uint64_t frame) {
        scene.runner.script.Pointer(frame, 0, kOnA, true);
        scene.runner.script.Pointer(frame + 1, 0, kOnA, false);
    };
    tap(1);
    scene.runner.Run(2);
    EXPECT_TRUE(toggle->isOn());
    EXPECT_TRUE(check->GetComponent<UIImage>()->enabled());
    tap(3);
    scene.runner.Run(2);
    EXPECT_FALSE(toggle->isOn());
    toggle->SetIsOn(false);  // no change, no call
    // The tap that follows must neither flip the toggle nor add a third entry to what was heard.
    toggle->interactable = false;
    tap(5);
    scene.runner.Run(2);
    EXPECT_FALSE(toggle->isOn());
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

// A copy takes over the settings but none of the listeners, so using it must never reach the
// original's. Widgets are called directly here, so no pointer input or frames are needed.
TEST(UICopyTest, CopiesKeepFieldsButStartWithoutListeners) {
    UIScene scene;
    World& world = scene.world;
    UIButton* button = scene.AddButton("A", kOnA);
    button->interactable = false;
    GameObject* copy = world.Instantiate(*button->gameObject(), scene.canvasObject->transform());
    auto* copied = copy->GetComponent<UIButton>();
    EXPECT_FALSE(copied->interactable);
    // Without this the copy would stay quiet for being switched off, and the empty log would prove
    // nothing about its listeners.
    copied->interactable = true;
    copied->Click();
    copied->OnPointerDown({0, kOnA, {}});
    EXPECT_TRUE(scene.log.empty());
    button->interactable = true;
    button->Click();
    // The original still has its listeners after being copied, and Click reaches only those for
    // clicks, not the ones for down and up.
    EXPECT_EQ(scene.log, std::vector<std::string>{"click A"});

    GameObject* toggleObject = scene.AddImageObject("toggle", kOnB, {100, 100});
    auto* toggle = toggleObject->AddComponent<UIToggle>();
    toggle->graphic = scene.AddImageObject("check", {50, 50}, {40, 40}, toggleObject)->GetComponent<UIImage>();
    toggle->SetIsOn(true);
    int heard = 0;
    toggle->AddValueChangedListener([&](bool) { ++heard; });
    auto* toggleCopy = world.Instantiate(*toggleObject)->GetComponent<UIToggle>();
    EXPECT_TRUE(toggleCopy->isOn());
    ASSERT_NE(toggleCopy->graphic, nullptr);
    // A reference to something inside the copied object must point to its counterpart in the copy.
    // Otherwise switching the copy would show and hide the original's check mark.
    EXPECT_NE(toggleCopy->graphic.Get(), toggle->graphic.Get());
    EXPECT_EQ(toggleCopy->graphic->gameObject()->parent(), toggleCopy->gameObject());
    toggleCopy->Click();
    // The counter is shared with the slider's listener below, so it must still be 0 when that part
    // begins.
    EXPECT_EQ(heard, 0);

    UISlider* slider = scene.AddSlider({960, 200}, {400, 40});
    // Set before the value, because SetValue clamps to the range in force at the time of the call.
    slider->maxValue = 8;
    slider->SetValue(6);
    slider->AddValueChangedListener([&](float) { ++heard; });
    auto* sliderCopy = world.Instantiate(*slider->gameObject())->GetComponent<UISlider>();
    EXPECT_FLOAT_EQ(sliderCopy->value(), 6);
    sliderCopy->SetValue(2);
    EXPECT_EQ(heard, 0);
}

}  // namespace
