/*
 * Checks two on-screen joysticks, Stick and the plain 摇杆脚本, by scripting pointer events in a
 * headless world and reading their public fields after chosen frames. The fixture builds the
 * world, the global state and the canvas; MakeStick then adds a joystick and runs one frame, so
 * gestures are scripted for frames after that one. RunTo advances to an absolute frame number,
 * which must not lie behind the frames already run. A few tests skip the pointers, set the angle,
 * raw direction or knob scale by hand and call the matching update method directly. Tests that
 * loop over cases destroy their stick and run a frame before building the next at the same place.
 */
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "control/Stick.h"
#include "control/手机操作布局.h"
#include "control/摇杆脚本.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/UIImage.h"
#include "engine/World.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/headless/ScratchDataFolder.h"
#include "state/全局管理脚本.h"

using engine::Vec2;

namespace {

// On that screen a canvas point and a screen pixel have the same coordinates, so most tests hand
// canvas points straight to script.Pointer. The test with other screen sizes converts them first.
constexpr Vec2 kCentre{400, 300};  // canvas units; the screen is 1920 x 1080 unless a test says

// A canvas with a joystick of `size` and a knob of `knobSize` (m = (min(size) - knob) / 2), a
// global state object whose 摇杆模式 picks the output mode, and a runner that has run one frame so
// that the joystick has started.
class JoystickTest : public ::testing::Test {
protected:
    // Members are constructed in this order and destroyed in reverse: the scratch folder outlives
    // the world, and the runner, which is built from the world, has to come after it.
    engine::ScratchDataFolder scratch{"joystick"};
    engine::World world;
    engine::HeadlessRunner runner{world};
    // Created in the world, not owned here. Once a test has destroyed its object, this pointer
    // must not be used again; MakeStick therefore goes through Instance.
    全局管理脚本* global = nullptr;
    engine::GameObject* canvas = nullptr;

    void SetUp() override {
        world.input.screenSize = {1920, 1080};
        global = world.CreateObject("全局管理")->AddComponent<全局管理脚本>();
        canvas = world.CreateObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
    }

    // Builds a joystick around `centre` with its knob as a child, adds the component T last, when
    // the rect, image and knob are in place, and runs one frame so that it starts. That frame
    // counts: the first gesture of a fresh test can be scripted for frame 2.
    template <class T = Stick>
    T* MakeStick(int globalMode, Vec2 size = {300, 300}, Vec2 knobSize = {100, 100}, Vec2 centre = kCentre) {
        // Has to be set before the frame below, because the stick reads the mode when it starts
        // and ignores later changes. Without a global object `globalMode` has no effect.
        if (全局管理脚本* g = 全局管理脚本::Instance.Get()) g->摇杆模式 = globalMode;
        engine::GameObject* o = world.CreateObject("虚拟摇杆", canvas->transform());
        auto* rect = o->AddComponent<engine::RectTransform>();
        rect->anchor = {0, 0};
        rect->anchoredPosition = centre;
        rect->size = size;
        o->AddComponent<engine::UIImage>();
        engine::GameObject* knob = o->CreateChild("摇杆头");
        knob->AddComponent<engine::RectTransform>()->size = knobSize;
        // A press on the knob should reach the joystick underneath, which handles the drag, so the
        // knob's own image takes no part in hit testing.
        knob->AddComponent<engine::UIImage>()->raycastTarget = false;
        T* stick = o->AddComponent<T>();
        runner.Run(1);
        return stick;
    }

    // Runs up to and including `frame`.
    void RunTo(uint64_t frame) { runner.Run(static_cast<int>(frame - runner.framesRun())); }
};

// Compares each component on its own. A tolerance of 0 demands exact equality, which the tests use
// for 摇杆方向 of a Stick, since its components are set to fixed values such as 1 or 0.3 instead of
// being scaled from the drag.
void ExpectVec(Vec2 actual, Vec2 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

// The idle state: all outputs exactly zero and the knob back at the centre. Release, the dead zone
// and hiding must all lead here.
void ExpectCleared(const Stick& stick) {
    EXPECT_EQ(stick.摇杆方向, Vec2());
    EXPECT_EQ(stick.摇杆原始方向, Vec2());
    EXPECT_EQ(stick.操作结果, engine::Vec3());
    EXPECT_EQ(stick.摇杆水平方向, 0);
    EXPECT_EQ(stick.摇杆角度, 0);
    ExpectVec(stick.摇杆偏移(), {}, 1e-6f);
}

// ---- the knob radius ------------------------------------------------------------------------------

TEST_F(JoystickTest, TheKnobRadiusIsHalfTheRoomTheKnobLeavesAndAtLeastOne) {
    struct Case {
        Vec2 size;
        Vec2 knobSize;
        Vec2 knobScale;
        float expected;
    };
    // Expected is (shorter joystick side - larger scaled knob side) / 2, at least 1. For the third
    // row the knob sides are 100 * 1.5 = 150 and 60 * 2 = 120, so m = (300 - 150) / 2 = 75. In the
    // sixth row (100 - 150) / 2 = -25 becomes 1.
    const Case cases[] = {
        {{300, 300}, {100, 100}, {1, 1}, 100},
        {{300, 200}, {100, 100}, {1, 1}, 50},       // the shorter side counts
        {{300, 300}, {100, 60}, {1.5f, 2}, 75},     // the larger scaled knob side: 150
        {{300, 300}, {100, 100}, {-2, 1}, 50},      // a mirrored knob by its size
        {{300, 300}, {100, 100}, {0.5f, 0.5f}, 125},
        {{100, 100}, {150, 150}, {1, 1}, 1},        // a knob larger than the joystick
        {{101, 101}, {100, 100}, {1, 1}, 1},        // 0.5 is raised to 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size.x << "x" << c.size.y << " knob " << c.knobSize.x << "x"
                                        << c.knobSize.y << " scale " << c.knobScale.x << "," << c.knobScale.y);
        Stick* stick = MakeStick(1, c.size, c.knobSize);
        stick->content->transform()->localScale = {c.knobScale.x, c.knobScale.y, 1};
        // The scale was changed after the stick had started, so the radius is recomputed
        // explicitly before it is read.
        stick->更新摇杆可移动半径();
        EXPECT_FLOAT_EQ(stick->m, c.expected);
        world.Destroy(stick->gameObject());
        runner.Run(1);
    }
}

// Covers the two missing inputs of the radius: a joystick object without a RectTransform, and a
// joystick whose knob is gone. Both fall back to the minimum of 1.
TEST_F(JoystickTest, WithoutARectOrAKnobTheRadiusIsOne) {
    engine::GameObject* bare = world.CreateObject("无矩形", canvas->transform());
    bare->CreateChild("摇杆头")->AddComponent<engine::RectTransform>();
    Stick* noRect = bare->AddComponent<Stick>();
    Stick* noKnob = MakeStick(1);
    world.Destroy(noKnob->content->gameObject());
    runner.Run(1);
    // The knob object has been destroyed by now; the reference is emptied so that the update below
    // meets a null content.
    noKnob->content = nullptr;
    noRect->更新摇杆可移动半径();
    noKnob->更新摇杆可移动半径();
    EXPECT_EQ(noRect->m, 1);
    EXPECT_EQ(noKnob->m, 1);
}

TEST_F(JoystickTest, TheBuiltJoystickLetsTheKnobMoveSeventyFiveUnits) {
    engine::GameObject* o = 手机操作布局::创建虚拟摇杆(canvas, kCentre);
    Stick* stick = o->GetComponent<Stick>();
    ASSERT_NE(stick, nullptr);
    // Nothing is scripted for frame 1, which leaves it for the new joystick to start; MakeStick is
    // not used here. The drag of 200 up is then cut to the radius, and straight up gives {0, 1} in
    // both output modes, so the mode does not matter.
    runner.script.Pointer(2, 0, kCentre, true);
    runner.script.Pointer(3, 0, kCentre + Vec2(0, 200), true);
    RunTo(3);
    EXPECT_FLOAT_EQ(stick->m, 75);
    ExpectVec(stick->摇杆偏移(), {0, 75});
    ExpectVec(stick->摇杆方向, {0, 1});
}

// ---- drags and their outputs ----------------------------------------------------------------------

struct DragCase {
    Vec2 drag;  // from the centre, canvas units
    int globalMode;  // 全局管理脚本.摇杆模式: 1 eight directions, 0 360 degrees
    // The drag itself while it is no longer than m, otherwise shortened to length m in the same
    // direction: (10, 100) is about 100.5 long and becomes (9.95, 99.50).
    Vec2 knob;       // the knob's offset after the drag
    // In 360-degree mode the two components are decided separately. The upward cone only sets x to
    // 0, while y depends on the raw y: the drag (0, 0.5) points at 90 degrees, yet its raw y of
    // 0.005 gives 0.3, not 1.
    Vec2 direction;  // 摇杆方向
    // Follows the sign of the drag's x, not 摇杆方向: (20, 60) is snapped to straight up, {0, 1}, but
    // still reports 1 here.
    int horizontal;  // 摇杆水平方向
    // Degrees counter-clockwise from the right, positive above the centre and negative below;
    // straight left is 180.
    float angle;     // 摇杆角度
};

// m = 100. The last rows are the 360-degree examples: (30, 80) is at about 69.4 degrees, (10, 100)
// at about 84.3 (inside the upward cone), (100, 20) has a raw y of about 0.196.
const DragCase kDrags[] = {
    {{200, 0}, 1, {100, 0}, {1, 0}, 1, 0},
    {{50, 50}, 1, {50, 50}, {1, 1}, 1, 45},
    {{0, 80}, 1, {0, 80}, {0, 1}, 0, 90},
    {{-60, 60}, 1, {-60, 60}, {-1, 1}, -1, 135},
    {{-90, 0}, 1, {-90, 0}, {-1, 0}, -1, 180},
    {{-50, -50}, 1, {-50, -50}, {-1, -1}, -1, -135},
    {{0, -300}, 1, {0, -100}, {0, -1}, 0, -90},
    {{50, -50}, 1, {50, -50}, {1, -1}, 1, -45},
    {{60, 20}, 1, {60, 20}, {1, 0}, 1, 18.434949f},
    {{20, 60}, 1, {20, 60}, {0, 1}, 1, 71.565051f},
    {{30, 80}, 0, {30, 80}, {1, 1}, 1, 69.443955f},
    {{10, 100}, 0, {9.950372f, 99.50372f}, {0, 1}, 1, 84.289406f},
    {{100, 20}, 0, {98.05807f, 19.611614f}, {1, 0.3f}, 1, 11.309932f},
    {{-100, -10}, 0, {-99.50372f, -9.950372f}, {-1, -0.3f}, -1, -174.28941f},
    {{-10, -100}, 0, {-9.950372f, -99.50372f}, {0, -1}, -1, -95.710594f},
    {{40, 0}, 0, {40, 0}, {1, 0}, 1, 0},
    {{-30, 10}, 0, {-30, 10}, {-1, 0.3f}, -1, 161.56505f},
    {{0, 0.5f}, 0, {0, 0.5f}, {0, 0.3f}, 0, 90},
};

TEST_F(JoystickTest, DragsGiveTheirDirections) {
    // Press at the centre (inside the dead zone), drag to the point, rest, release.
    for (const DragCase& c : kDrags) {
        SCOPED_TRACE(testing::Message() << "drag " << c.drag.x << "," << c.drag.y << " mode " << c.globalMode);
        Stick* stick = MakeStick(c.globalMode);
        // Read anew for each case, since every case adds frames and scripted events need absolute
        // frame numbers.
        const uint64_t f = runner.framesRun();
        runner.script.Pointer(f + 1, 0, kCentre, true);
        runner.script.Pointer(f + 2, 0, kCentre + c.drag, true);
        runner.script.Pointer(f + 6, 0, kCentre + c.drag, false);
        RunTo(f + 1);
        ExpectCleared(*stick);
        RunTo(f + 2);
        EXPECT_FLOAT_EQ(stick->m, 100);
        ExpectVec(stick->摇杆偏移(), c.knob, 2e-3f);
        ExpectVec(stick->摇杆方向, c.direction, 0);
        EXPECT_EQ(stick->摇杆水平方向, c.horizontal);
        EXPECT_NEAR(stick->摇杆角度, c.angle, 1e-3f);
        // 操作结果 is the unit vector of the knob offset, whereas 摇杆原始方向 is the offset divided by m
        // and so keeps its strength. For the drag (50, 50) the first is about (0.707, 0.707) and
        // the second (0.5, 0.5).
        const Vec2 unit = c.knob.Normalized();
        EXPECT_NEAR(stick->操作结果.x, unit.x, 1e-4f);
        EXPECT_NEAR(stick->操作结果.y, unit.y, 1e-4f);
        EXPECT_EQ(stick->操作结果.z, 0);
        ExpectVec(stick->摇杆原始方向, c.knob / 100, 1e-4f);

        RunTo(f + 5);  // the finger rests: the output stays
        ExpectVec(stick->摇杆方向, c.direction, 0);
        RunTo(f + 6);  // released: cleared in that very frame
        ExpectCleared(*stick);
        // The next case builds its joystick at the same centre, so this one has to be gone before
        // then; the extra frame lets the destruction take effect.
        world.Destroy(stick->gameObject());
        runner.Run(1);
    }
}

// A press needs no movement to steer: in its very first frame (-70, 5), at about 176 degrees,
// falls into the left sector.
TEST_F(JoystickTest, APressDirectlyOffCentreAlreadySteers) {
    Stick* stick = MakeStick(1);
    runner.script.Pointer(2, -1, kCentre + Vec2(-70, 5), true);  // the mouse this time
    RunTo(2);
    ExpectVec(stick->摇杆方向, {-1, 0}, 0);
    runner.script.Pointer(3, -1, kCentre + Vec2(-70, 5), false);
    RunTo(3);
    ExpectCleared(*stick);
}

TEST_F(JoystickTest, TheDeadZoneClearsEverything) {
    struct Case {
        Vec2 drag;
        bool cleared;
    };
    // The distance from the centre counts. (0.007, 0.007) is about 0.0099 away and clears; (0.02,
    // 0) is outside and already gives the full {1, 0}, as the output in this mode does not grow
    // with the distance.
    const Case cases[] = {{{0.005f, 0.005f}, true}, {{0.007f, 0.007f}, true}, {{0, 0}, true}, {{0.02f, 0}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.drag.x << "," << c.drag.y);
        Stick* stick = MakeStick(1);
        const uint64_t f = runner.framesRun();
        runner.script.Pointer(f + 1, 0, kCentre + Vec2(60, 60), true);  // steering first
        runner.script.Pointer(f + 2, 0, kCentre + c.drag, true);
        runner.script.Pointer(f + 3, 0, kCentre + c.drag, false);
        RunTo(f + 1);
        ExpectVec(stick->摇杆方向, {1, 1}, 0);
        RunTo(f + 2);
        if (c.cleared)
            ExpectCleared(*stick);
        else
            ExpectVec(stick->摇杆方向, {1, 0}, 0);
        RunTo(f + 3);
        world.Destroy(stick->gameObject());
        runner.Run(1);
    }
}

// ---- the output rules -----------------------------------------------------------------------------

TEST_F(JoystickTest, EightSectorsAreClosedBelowAndOpenAbove) {
    // Exact sector edges cannot come out of a drag, so the angle is set directly.
    struct Case {
        float angle;
        Vec2 direction;
    };
    // Each sector spans 45 degrees around its direction, with the edge of 22.5 going to the
    // upper-right one. The left sector is the one that wraps: it runs from 157.5 through 180 and
    // -180 up to, but not including, -157.5.
    const Case cases[] = {
        {0, {1, 0}},          {-22.5f, {1, 0}},      {22.4999f, {1, 0}},     {22.5f, {1, 1}},
        {67.4999f, {1, 1}},   {67.5f, {0, 1}},       {112.4999f, {0, 1}},    {112.5f, {-1, 1}},
        {157.4999f, {-1, 1}}, {157.5f, {-1, 0}},     {180, {-1, 0}},         {-180, {-1, 0}},
        {-157.5001f, {-1, 0}}, {-157.5f, {-1, -1}},  {-112.5001f, {-1, -1}}, {-112.5f, {0, -1}},
        {-67.5001f, {0, -1}}, {-67.5f, {1, -1}},     {-22.5001f, {1, -1}},
    };
    Stick* stick = MakeStick(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        // No frame runs between setting the angle and reading the result, so only the direct call
        // below acts on it.
        stick->摇杆角度 = c.angle;
        stick->设置八方向输出();
        EXPECT_EQ(stick->摇杆方向, c.direction);
    }
}

TEST_F(JoystickTest, ThreeSixtyDegreesKeepsFullHorizontalSpeedOutsideTheVerticalCones) {
    struct Case {
        float angle;
        Vec2 raw;
        Vec2 direction;
    };
    // x is 0 within 13 degrees of straight up or down, the edges 77 and 103 included, and
    // otherwise a full 1 or -1. y keeps the sign of the raw y: 0 for 0, 0.3 in size below 0.4, and
    // 1 from 0.4 on. So 21.7 degrees with a raw y of 0.3999 gives {1, 0.3}.
    const Case cases[] = {
        {77, {0.22f, 0.97f}, {0, 1}},             // 13 degrees off straight up: inside the cone
        {76.9f, {0.23f, 0.97f}, {1, 1}},
        {103, {-0.22f, 0.97f}, {0, 1}},
        {103.1f, {-0.23f, 0.97f}, {-1, 1}},
        {-103, {-0.22f, -0.97f}, {0, -1}},
        {-76.9f, {0.23f, -0.97f}, {1, -1}},
        {0, {1, 0}, {1, 0}},                      // y 0 for a raw y of 0
        {21.8f, {0.9f, 0.4f}, {1, 1}},            // |raw y| 0.4 and more: full
        {21.7f, {0.9f, 0.3999f}, {1, 0.3f}},      // below: slow
        {-24, {0.9f, -0.4f}, {1, -1}},
        {-0.1f, {1, -1e-6f}, {1, -0.3f}},
        {179.9f, {-1, 1e-6f}, {-1, 0.3f}},
    };
    Stick* stick = MakeStick(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.angle << " raw " << c.raw.x << "," << c.raw.y);
        stick->摇杆角度 = c.angle;
        // This mode needs the raw direction besides the angle, so the two are set as a matching
        // pair.
        stick->摇杆原始方向 = c.raw;
        stick->设置三百六十度输出();
        EXPECT_EQ(stick->摇杆方向, c.direction);
    }
}

TEST_F(JoystickTest, TheGlobalSettingPicksTheModeOnceAtStart) {
    struct Case {
        std::optional<int> globalMode;  // none: no global state object
        E_摇杆移动模式 expected;
    };
    // Only 1 selects eight directions; other values and a missing global object give 360 degrees.
    // The case without the object must stay last, because it destroys the fixture's global state
    // and nothing creates it again.
    const Case cases[] = {
        {1, E_摇杆移动模式::八方向},
        {0, E_摇杆移动模式::三百六十度},
        {2, E_摇杆移动模式::三百六十度},
        {std::nullopt, E_摇杆移动模式::三百六十度},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.globalMode ? std::to_string(*c.globalMode) : "no global");
        if (!c.globalMode) {
            world.Destroy(global->gameObject());
            runner.Run(1);
        }
        Stick* stick = MakeStick(c.globalMode.value_or(0));
        EXPECT_EQ(stick->摇杆模式, c.expected);
        // Switches 1 to 0 and 0 to 1 while the stick is running; its own mode must stay as it was
        // at the start.
        if (全局管理脚本* g = 全局管理脚本::Instance.Get()) g->摇杆模式 = 1 - g->摇杆模式;
        runner.Run(2);
        EXPECT_EQ(stick->摇杆模式, c.expected) << "a later change waits for the next scene";
        world.Destroy(stick->gameObject());
        runner.Run(1);
    }
}

// ---- pointers -------------------------------------------------------------------------------------

TEST_F(JoystickTest, ItFollowsTheFirstFingerOnly) {
    Stick* stick = MakeStick(1);
    runner.script.Pointer(2, 0, kCentre + Vec2(50, 0), true);
    runner.script.Pointer(3, 1, kCentre + Vec2(-50, 0), true);   // a second finger on the joystick
    runner.script.Pointer(4, 1, kCentre + Vec2(-50, -40), true);
    runner.script.Pointer(5, 0, kCentre + Vec2(50, 0), false);  // the first lifts
    runner.script.Pointer(6, 1, kCentre + Vec2(0, 60), true);    // the second drags on
    runner.script.Pointer(7, 1, kCentre + Vec2(0, 60), false);
    RunTo(4);
    ExpectVec(stick->摇杆方向, {1, 0}, 0);
    RunTo(5);
    ExpectCleared(*stick);
    RunTo(6);
    ExpectVec(stick->摇杆方向, {0, 1}, 0);
    RunTo(7);
    ExpectCleared(*stick);
}

TEST_F(JoystickTest, HidingTheJoystickClearsIt) {
    Stick* stick = MakeStick(1);
    runner.script.Pointer(2, 0, kCentre + Vec2(0, -50), true);
    RunTo(2);
    ExpectVec(stick->摇杆方向, {0, -1}, 0);
    stick->gameObject()->SetActive(false);
    // Checked without running a frame: hiding has to clear the outputs at once, or the last
    // direction would go on steering.
    ExpectCleared(*stick);
    // Finger 0 was never lifted, so this is a movement of a held finger over the hidden joystick;
    // it must not bring the output back.
    runner.script.Pointer(4, 0, kCentre + Vec2(50, 0), true);
    RunTo(4);
    ExpectCleared(*stick);
}

TEST_F(JoystickTest, ScreensOfOtherShapesAndAScaledJoystick) {
    // A wide screen shows bands beside the canvas; a half-size screen halves the pixels. The
    // joystick scaled by 2 moves its knob in its own units: 150 canvas units are 75 of its own.
    struct Case {
        Vec2 screen;
        float stickScale;
        Vec2 drag;  // canvas units
        Vec2 knob;  // joystick units
        Vec2 direction;
    };
    // The knob limit is also in the joystick's own units: at scale 2 a drag of 400 canvas units is
    // 200 of them and is cut to 100.
    const Case cases[] = {
        {{2560, 1080}, 1, {-80, 0}, {-80, 0}, {-1, 0}},
        {{960, 540}, 1, {60, 60}, {60, 60}, {1, 1}},
        {{960, 540}, 1, {0, -400}, {0, -100}, {0, -1}},
        {{1920, 1080}, 2, {150, 0}, {75, 0}, {1, 0}},
        {{1920, 1080}, 2, {0, 400}, {0, 100}, {0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y << " scale " << c.stickScale << " drag "
                                        << c.drag.x << "," << c.drag.y);
        world.input.screenSize = c.screen;
        Stick* stick = MakeStick(1);
        stick->transform()->localScale = {c.stickScale, c.stickScale, 1};
        const Vec2 centre = engine::RectTransform::CanvasRectOf(*stick->gameObject()).Center();
        const uint64_t f = runner.framesRun();
        // Scripted pointers are in screen pixels, so both points go through the conversion for
        // this case's screen; otherwise the press would land elsewhere on the canvas.
        runner.script.Pointer(f + 1, 0, engine::Canvas::CanvasToScreen(centre, c.screen), true);
        runner.script.Pointer(f + 2, 0, engine::Canvas::CanvasToScreen(centre + c.drag, c.screen), true);
        runner.script.Pointer(f + 3, 0, engine::Canvas::CanvasToScreen(centre + c.drag, c.screen), false);
        RunTo(f + 2);
        ExpectVec(stick->摇杆偏移(), c.knob, 1e-2f);
        ExpectVec(stick->摇杆方向, c.direction, 0);
        RunTo(f + 3);
        ExpectCleared(*stick);
        world.Destroy(stick->gameObject());
        runner.Run(1);
    }
}

// ---- the plain joystick ---------------------------------------------------------------------------

TEST_F(JoystickTest, ThePlainJoystickMovesItsKnobWithTheFingerWithinThreeTenthsOfItsWidth) {
    // Width 300: radius 90. The knob follows the finger's movement since the press.
    摇杆脚本* stick = MakeStick<摇杆脚本>(1);
    struct Step {
        Vec2 finger;  // from the centre
        bool down;
        Vec2 knob;
        Vec2 direction;
        float distance;
    };
    // One unbroken gesture, one frame per row. Knob offsets are measured from the press at (10,
    // 0), not from the centre or the previous row: the finger at (60, 0) gives 50, and at (210, 0)
    // it has moved 200, which is cut to 90. The distance is the knob offset divided by the radius,
    // so 50 / 90 and then 1.
    const Step steps[] = {
        {{10, 0}, true, {0, 0}, {0, 0}, 0},              // the press moves nothing
        {{60, 0}, true, {50, 0}, {1, 0}, 50.0f / 90},
        {{10, 40}, true, {0, 40}, {0, 1}, 40.0f / 90},
        {{210, 0}, true, {90, 0}, {1, 0}, 1},           // held on the circle
        {{10, -300}, true, {0, -90}, {0, -1}, 1},
        {{10, -300}, false, {0, 0}, {0, 0}, 0},          // released: back to the centre
    };
    // MakeStick's frame is already counted, so the increment in the loop puts the first step on
    // the frame right after it.
    uint64_t frame = runner.framesRun();
    bool dragged = false;
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << "finger " << s.finger.x << "," << s.finger.y << (s.down ? " down" : " up"));
        runner.script.Pointer(++frame, 0, kCentre + s.finger, s.down);
        RunTo(frame);
        // The radius is compared from the first step after the press onwards, the release
        // included.
        if (dragged) {
            EXPECT_FLOAT_EQ(stick->摇杆半径, 90);
        }
        dragged = true;
        ExpectVec(stick->摇杆偏移(), s.knob, 1e-3f);
        ExpectVec(stick->摇杆方向, s.direction, 1e-5f);
        EXPECT_NEAR(stick->摇杆距离, s.distance, 1e-5f);
    }
}

}  // namespace
