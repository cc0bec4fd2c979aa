/*
 * Tests what a drawn frame is made of: most cases build a small World, pass it to
 * RenderCollector::Collect and check the sprites, texts, passes, UI items or camera view in the
 * returned list. Others check the camera's mapping between world and screen, copied materials, and
 * RunLoop driving platforms that record what they are handed. The draw hooks defined between the
 * tests change the scene or ask for see-through or opaque areas while a list is gathered, so their
 * effect shows in that same list. Worlds own the objects and components; the tests hold plain
 * pointers that end with them.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/BoxTrigger.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Physics2D.h"
#include "engine/Platform.h"
#include "engine/DrawHook.h"
#include "engine/RenderCollector.h"
#include "engine/ScreenEffects.h"
#include "engine/SpriteView.h"
#include "engine/TextMesh.h"
#include "engine/RectTransform.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"
#include "engine/World.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Leaves the view's own label unset, so its draw carries the object's name, which is what the
// tests compare. The returned pointer is good only while the object lives.
SpriteView* AddSprite(World& world, const std::string& name, int sortingOrder = 0) {
    GameObject* o = world.CreateObject(name);
    auto* r = o->AddComponent<SpriteView>();
    r->sortingOrder = sortingOrder;
    return r;
}

// Keeps the order of the list, so comparing the result checks the drawing order as well as which
// sprites are present.
std::vector<std::string> Labels(const RenderList& list) {
    std::vector<std::string> labels;
    for (const SpriteDraw& s : list.sprites) labels.push_back(s.label);
    return labels;
}

// Allows 1e-4 per coordinate for rounding in turned and scaled corners; the text names the failing
// table row.
void ExpectNear(Vec2 actual, Vec2 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
}

// Shows each frame's sprite labels and quits after a given number of polls.
class RecordingPlatform : public Platform {
public:
    // The poll that goes past this count returns false, so a value of 3 allows three frames and
    // takes four polls.
    int pollsBeforeQuit = 1000;
    std::vector<std::vector<std::string>> presented;
    // What key 'a' read on entry to each poll, before that poll set it.
    std::vector<bool> keyHeldAtPoll;
    int polls = 0;

    bool PollEvents(InputState& input) override {
        keyHeldAtPoll.push_back(input.KeyDown('a'));
        // The key has been recorded by now, so the poll that ends the run leaves an entry too.
        if (++polls > pollsBeforeQuit) return false;
        input.SetKey('a', polls % 2 == 1);
        return true;
    }
    void Present(const RenderList& frame) override { presented.push_back(Labels(frame)); }
};

// The headless platform, noting what each frame handed it.
class CountingNullPlatform : public NullPlatform {
public:
    using NullPlatform::NullPlatform;
    std::vector<size_t> spritesPresented;
    // The base still handles each frame; this override only adds a record of how many sprites came
    // with it.
    void Present(const RenderList& frame) override {
        NullPlatform::Present(frame);
        spritesPresented.push_back(frame.sprites.size());
    }
};

}  // namespace

TEST(RenderCollectorTest, SortsBySortingOrderKeepingCreationOrderForTies) {
    World world;
    // Expected order: d at -1, then b and e at 0, then a, c and f at 2, each tie in the order of
    // this table.
    const std::vector<std::pair<std::string, int>> sprites = {
        {"a", 2}, {"b", 0}, {"c", 2}, {"d", -1}, {"e", 0}, {"f", 2}};
    for (const auto& [name, order] : sprites) AddSprite(world, name, order);
    EXPECT_EQ(Labels(RenderCollector::Collect(world)), (std::vector<std::string>{"d", "b", "e", "a", "c", "f"}));

    // Changing an order at run time moves the sprite on the next collection.
    world.Find("a")->GetComponent<SpriteView>()->sortingOrder = -5;
    // At -5, a now comes before d at -1, while c and f are still tied at 2 and keep their order.
    EXPECT_EQ(Labels(RenderCollector::Collect(world)), (std::vector<std::string>{"a", "d", "b", "e", "c", "f"}));
}

TEST(RenderCollectorTest, ManyTiesKeepCreationOrder) {
    // Enough sprites that an unstable sort would reorder equal keys.
    World world;
    // Since 7 leaves 3 when divided by 4, sprites 0, 1, 2, 3 get the orders 0, 3, 2, 1 and the
    // pattern repeats. The expected list is therefore 0, 4, 8 and so on, then 3, 7, 11 and so on,
    // with 15 sprites for each order.
    std::vector<std::string> expected;
    for (int order = 0; order < 4; ++order)
        for (int i = 0; i < 60; ++i)
            if ((i * 7) % 4 == order) expected.push_back(std::to_string(i));
    for (int i = 0; i < 60; ++i) AddSprite(world, std::to_string(i), (i * 7) % 4);
    EXPECT_EQ(Labels(RenderCollector::Collect(world)), expected);
}

TEST(RenderCollectorTest, QuadFollowsPositionScaleFlipsAndHalfTurn) {
    struct Case {
        const char* what;
        float turnY;
        bool flipX;
        Vec3 scale;
        // Corners keep their place in the array when the sprite is mirrored: its own lower-left
        // stays corner 0 even where it lands on the right, as at (2, -0.5) after a half turn.
        Vec2 lowerLeft, lowerRight, upperRight;  // world corners of the sprite's own corners
        // True in the rows where one of flipX, a half turn or a negative x scale applies; flipX
        // and a half turn together cancel out.
        bool mirrored;
    };
    // Sprite 2 x 1 centred on (1, 0).
    const Case cases[] = {
        {"plain", 0, false, {1, 1, 1}, {0, -0.5f}, {2, -0.5f}, {2, 0.5f}, false},
        {"half turn about y faces left", 180, false, {1, 1, 1}, {2, -0.5f}, {0, -0.5f}, {0, 0.5f}, true},
        {"flipX mirrors", 0, true, {1, 1, 1}, {2, -0.5f}, {0, -0.5f}, {0, 0.5f}, true},
        {"flipX and half turn cancel", 180, true, {1, 1, 1}, {0, -0.5f}, {2, -0.5f}, {2, 0.5f}, false},
        {"scale stretches", 0, false, {2, 3, 1}, {-1, -1.5f}, {3, -1.5f}, {3, 1.5f}, false},
        {"negative x scale mirrors", 0, false, {-1, 1, 1}, {2, -0.5f}, {0, -0.5f}, {0, 0.5f}, true},
    };
    // Each row gets its own world, so the list holds just its sprite. In the scaled row the half
    // size 1 x 0.5 becomes 2 x 1.5 around (1, 0), which gives corners from (-1, -1.5) to (3, 1.5).
    for (const Case& c : cases) {
        World world;
        SpriteView* r = AddSprite(world, "s");
        r->size = {2, 1};
        r->flipX = c.flipX;
        r->transform()->localPosition = {1, 0, 0};
        r->transform()->localEulerAngles = {0, c.turnY, 0};
        r->transform()->localScale = c.scale;
        RenderList list = RenderCollector::Collect(world);
        ASSERT_EQ(list.sprites.size(), 1u) << c.what;
        const SpriteDraw& d = list.sprites[0];
        ExpectNear(d.corners[0], c.lowerLeft, std::string(c.what) + ": lower-left");
        ExpectNear(d.corners[1], c.lowerRight, std::string(c.what) + ": lower-right");
        ExpectNear(d.corners[2], c.upperRight, std::string(c.what) + ": upper-right");
        EXPECT_EQ(d.flipX, c.mirrored) << c.what;
    }
}

TEST(RenderCollectorTest, QuadUsesTheParentsTurnAndScale) {
    World world;
    GameObject* fighter = world.CreateObject("fighter");
    fighter->transform()->localPosition = {5, 0, 0};
    fighter->transform()->localEulerAngles = {0, 180, 0};
    fighter->transform()->localScale = {2, 2, 1};
    GameObject* arm = world.CreateObject("arm", fighter->transform());
    arm->transform()->localPosition = {1, 0, 0};  // in front of a fighter facing left: x = 3
    arm->AddComponent<SpriteView>()->size = {1, 1};
    const SpriteDraw d = RenderCollector::Collect(world).sprites.at(0);
    // Opposite corners average to the centre whichever way the quad is turned.
    ExpectNear((d.corners[0] + d.corners[2]) / 2, {3, 0}, "centre");
    // The parent's scale doubles the half size from 0.5 to 1. The half turn puts the arm's own
    // left side on the right, so its lower-left is at 3 + 1 = 4 and y = -1.
    ExpectNear(d.corners[0], {4, -1}, "lower-left, mirrored and doubled");
    EXPECT_TRUE(d.flipX);
}

TEST(RenderCollectorTest, SkipsInactiveDisabledAndDestroyedRenderers) {
    World world;
    AddSprite(world, "shown");
    AddSprite(world, "inactive")->gameObject()->SetActive(false);
    AddSprite(world, "disabled")->SetEnabled(false);
    GameObject* parent = world.CreateObject("parent");
    parent->SetActive(false);
    // The child is active itself; only its parent keeps it from being drawn.
    world.CreateObject("child of inactive", parent->transform())->AddComponent<SpriteView>();
    AddSprite(world, "destroyed");
    // Destroy takes effect at the frame's end, so a step has to pass before the list is gathered.
    world.Destroy(world.Find("destroyed"));
    world.Step(kFrame);
    EXPECT_EQ(Labels(RenderCollector::Collect(world)), std::vector<std::string>{"shown"});

    world.FindIncludingInactive("inactive")->SetActive(true);
    world.FindIncludingInactive("disabled")->GetComponent<SpriteView>()->SetEnabled(true);
    // Both sprites return to the places given by their creation; being switched on again does not
    // move them behind others.
    EXPECT_EQ(Labels(RenderCollector::Collect(world)), (std::vector<std::string>{"shown", "inactive", "disabled"}));
}

TEST(RenderCollectorTest, DrawItemCarriesLabelShapeAndMaterialTint) {
    World world;
    SpriteView* named = AddSprite(world, "Ninja");
    SpriteView* labelled = AddSprite(world, "Effect");
    labelled->label = "slash";
    labelled->shape = "ellipse";
    labelled->color = {1, 0.5f, 1, 0.5f};
    // The material's colour multiplies the view's channel by channel: (1, 0.5, 1, 0.5) times (0.5,
    // 1, 1, 0.5) gives (0.5, 0.5, 1, 0.25).
    labelled->material.SetColor("_Color", {0.5f, 1, 1, 0.5f});
    AddSprite(world, "Box")->shape = "outline";
    // An unknown shape name falls back to a rectangle instead of dropping the sprite.
    named->shape = "no such shape";

    RenderList list = RenderCollector::Collect(world);
    ASSERT_EQ(list.sprites.size(), 3u);
    EXPECT_EQ(list.sprites[0].label, "Ninja");
    EXPECT_EQ(list.sprites[0].shape, ShapeKind::Rectangle);
    EXPECT_EQ(list.sprites[1].label, "slash");
    EXPECT_EQ(list.sprites[1].shape, ShapeKind::Ellipse);
    EXPECT_EQ(list.sprites[1].color, (Color{0.5f, 0.5f, 1, 0.25f}));
    EXPECT_EQ(list.sprites[2].shape, ShapeKind::Outline);
}

TEST(RenderCollectorTest, TextsSortedAndScaled) {
    World world;
    GameObject* a = world.CreateObject("a");
    a->transform()->localPosition = {1, 2, 0};
    // The x and y scales differ to show which one the text size follows: it is y, as 0.5 * 2 gives
    // the 1.0 expected below.
    a->transform()->localScale = {1, 2, 1};
    auto* top = a->AddComponent<TextMesh>();
    top->text = "你好";
    top->size = 0.5f;
    top->sortingOrder = 3;
    auto* bottom = world.CreateObject("b")->AddComponent<TextMesh>();
    // Made second and left at the default sorting order, yet it comes first in the list because
    // the other text was raised to 3.
    bottom->text = "under";
    RenderList list = RenderCollector::Collect(world);
    ASSERT_EQ(list.texts.size(), 2u);
    EXPECT_EQ(list.texts[0].text, "under");
    EXPECT_EQ(list.texts[1].text, "你好");
    EXPECT_FLOAT_EQ(list.texts[1].size, 1.0f);
    ExpectNear(list.texts[1].position, {1, 2}, "text position");
}

TEST(RenderCollectorTest, OutlinesCollidersOnlyWhileHitBoxesAreShown) {
    World world;
    GameObject* fighter = world.CreateObject("fighter");
    fighter->transform()->localPosition = {2, 1, 0};
    fighter->AddComponent<BoxTrigger>()->size = {2, 4};
    GameObject* hidden = world.CreateObject("hidden");
    hidden->AddComponent<BoxTrigger>();
    hidden->SetActive(false);
    // Even this high order does not put the sprite above the collider outline, which is expected
    // after it at index 1.
    AddSprite(world, "on top of everything else", 1000);

    // The flag is static and so shared with other tests; it is set here rather than taken to be
    // off.
    Physics2D::showHitBoxes = false;
    EXPECT_EQ(RenderCollector::Collect(world).sprites.size(), 1u);

    Physics2D::showHitBoxes = true;
    RenderList list = RenderCollector::Collect(world);
    // Switched off before the checks, because a failing ASSERT leaves the test at once and would
    // keep the flag on for the tests that follow.
    Physics2D::showHitBoxes = false;
    ASSERT_EQ(list.sprites.size(), 2u);
    const SpriteDraw& box = list.sprites[1];
    EXPECT_EQ(box.shape, ShapeKind::Outline);
    EXPECT_TRUE(box.label.empty());
    // A 2 x 4 box centred on (2, 1) reaches from (1, -1) to (3, 3).
    ExpectNear(box.corners[0], {1, -1}, "box lower-left");
    ExpectNear(box.corners[2], {3, 3}, "box upper-right");
}

TEST(RenderCameraTest, WorldAndScreenPointsRoundTrip) {
    World world;
    world.input.screenSize = {1280, 720};
    GameObject* o = world.CreateObject("camera");
    o->transform()->localPosition = {3, -2, -10};
    auto* camera = o->AddComponent<Camera>();
    camera->orthographicSize = 4;

    // The centre of the view is the centre of the screen; the top edge is the view's half height up.
    Vec3 centre = camera->WorldToScreenPoint({3, -2, 0});
    EXPECT_FLOAT_EQ(centre.x, 640);
    EXPECT_FLOAT_EQ(centre.y, 360);
    // The z of a screen point is the distance in front of the camera: from -10 to 0 is 10.
    EXPECT_FLOAT_EQ(centre.z, 10);
    EXPECT_FLOAT_EQ(camera->WorldToScreenPoint({3, 2, 0}).y, 720);
    // The half width follows from the half height and the screen's proportions, 4 * 1280 / 720, or
    // about 7.11 units, so this point lies on the left edge.
    EXPECT_FLOAT_EQ(camera->WorldToScreenPoint({3 - 4 * 1280.0f / 720, -2, 0}).x, 0);

    // The last point has a z of 2, so its depth of 12 must survive the round trip along with x and
    // y.
    for (Vec3 p : {Vec3{0, 0, 0}, Vec3{-7.25f, 3.5f, 0}, Vec3{10, -9, 2}}) {
        Vec3 back = camera->ScreenToWorldPoint(camera->WorldToScreenPoint(p));
        EXPECT_NEAR(back.x, p.x, 1e-4f);
        EXPECT_NEAR(back.y, p.y, 1e-4f);
        EXPECT_NEAR(back.z, p.z, 1e-4f);
    }
    // The screen size follows the window.
    world.input.screenSize = {800, 800};
    // Pixel row 800 is now the top edge, which is the camera's y plus its half height: -2 + 4 = 2.
    EXPECT_FLOAT_EQ(camera->ScreenToWorldPoint({400, 800, 10}).y, 2);
}

TEST(RenderCameraTest, MainIsTheFirstActiveEnabledCameraOrAStandIn) {
    World world;
    // With no camera in the world, main() still gives an object, but one attached to no
    // GameObject. Code that follows gameObject() from the result has to allow for null.
    Camera* standIn = Camera::main();
    ASSERT_NE(standIn, nullptr);
    EXPECT_EQ(standIn->gameObject(), nullptr);
    EXPECT_FLOAT_EQ(standIn->orthographicSize, 5);
    EXPECT_EQ(RenderCollector::Collect(world).camera.center, (Vec2{0, 0}));

    auto* off = world.CreateObject("off")->AddComponent<Camera>();
    // Made first but disabled, so it shows that main() passes over it and takes the later camera.
    off->SetEnabled(false);
    GameObject* on = world.CreateObject("on");
    on->transform()->localPosition = {4, 1, -10};
    auto* camera = on->AddComponent<Camera>();
    camera->orthographicSize = 7;
    camera->backgroundColor = {1, 0, 0, 1};
    EXPECT_EQ(Camera::main(), camera);
    CameraView view = RenderCollector::Collect(world).camera;
    EXPECT_EQ(view.center, (Vec2{4, 1}));
    EXPECT_FLOAT_EQ(view.orthographicSize, 7);
    EXPECT_EQ(view.background, (Color{1, 0, 0, 1}));
}

TEST(RenderMaterialTest, InstantiateCopiesParametersPerRenderer) {
    World world;
    SpriteView* original = AddSprite(world, "fighter");
    original->material.SetFloat("_Strength", 0.25f);
    original->material.SetColor("_Color", {1, 0, 0, 1});

    GameObject* copy = world.Instantiate(*original->gameObject());
    auto* copied = copy->GetComponent<SpriteView>();
    ASSERT_NE(copied, original);
    // The fallback of -1 tells a parameter lost in copying from one that was copied.
    EXPECT_FLOAT_EQ(copied->material.GetFloat("_Strength", -1), 0.25f);
    EXPECT_EQ(copied->material.GetColor("_Color"), (Color{1, 0, 0, 1}));

    copied->material.SetFloat("_Strength", 0.75f);
    EXPECT_FLOAT_EQ(original->material.GetFloat("_Strength"), 0.25f) << "each renderer owns its material";
    // Asking for a name that was not set gives the caller's fallback, here 3 and black.
    EXPECT_FALSE(copied->material.HasFloat("_Missing"));
    EXPECT_FLOAT_EQ(copied->material.GetFloat("_Missing", 3), 3);
    EXPECT_EQ(copied->material.GetColor("_Missing", Color::Black()), Color::Black());
}

TEST(RenderScreenEffectsTest, MaterialFloatsAndSetPassesBecomeOrderedPasses) {
    World world;
    auto* effects = world.CreateObject("camera")->AddComponent<ScreenEffects>();
    effects->material.SetFloat("invert", 0.5f);
    effects->material.SetFloat("greyscale", 0);      // zero strength is not drawn
    effects->material.SetFloat("wave", 3);           // clamped to 1
    effects->material.SetFloat("blur", 0.2f);
    // Only x is set, so the centre expected below, (0.25, 0.5), keeps the default 0.5 for y.
    effects->material.SetFloat("blurCenterX", 0.25f);
    effects->material.SetFloat("flash", 0.1f);       // replaced by the pass set below
    effects->SetPass(ScreenPassKind::Flash, 0.9f, {1, 0, 0, 1});

    std::vector<ScreenPassDraw> passes = RenderCollector::Collect(world).passes;
    // Six floats give four passes: greyscale is dropped at zero and blurCenterX only places the
    // blur. The passes come in an order of their own, as invert was set first and is drawn third.
    ASSERT_EQ(passes.size(), 4u);
    EXPECT_EQ(passes[0].kind, ScreenPassKind::Wave);
    EXPECT_FLOAT_EQ(passes[0].strength, 1);
    EXPECT_EQ(passes[1].kind, ScreenPassKind::RadialBlur);
    EXPECT_EQ(passes[1].center, (Vec2{0.25f, 0.5f}));
    EXPECT_EQ(passes[2].kind, ScreenPassKind::Invert);
    EXPECT_FLOAT_EQ(passes[2].strength, 0.5f);
    EXPECT_EQ(passes[3].kind, ScreenPassKind::Flash);
    EXPECT_FLOAT_EQ(passes[3].strength, 0.9f);
    EXPECT_EQ(passes[3].color, (Color{1, 0, 0, 1}));

    // Clearing the pass takes away only what SetPass put there; the flash float of 0.1 was kept
    // beneath it.
    effects->ClearPass(ScreenPassKind::Flash);
    EXPECT_FLOAT_EQ(effects->ActivePasses().back().strength, 0.1f) << "the material float drives it again";
    effects->SetEnabled(false);
    EXPECT_TRUE(RenderCollector::Collect(world).passes.empty());
}

TEST(RenderPlatformTest, RunLoopClearsInputPollsStepsAndPresents) {
    World world;
    AddSprite(world, "s");
    RecordingPlatform platform;
    platform.pollsBeforeQuit = 3;
    // The -1 sets no limit on the frames, so the platform's refusal on its fourth poll ends the
    // run.
    int frames = RunLoop(world, platform, -1, kFrame);
    EXPECT_EQ(frames, 3);
    // The refusing poll neither steps nor presents, hence three frames against four recorded
    // polls.
    EXPECT_EQ(world.time.frameCount, 3u);
    EXPECT_NEAR(world.time.time, 3 * kFrame, 1e-6);
    ASSERT_EQ(platform.presented.size(), 3u);
    EXPECT_EQ(platform.presented[2], std::vector<std::string>{"s"});
    // Each poll sees a fresh frame: the press made during the previous poll is already cleared.
    EXPECT_EQ(platform.keyHeldAtPoll, (std::vector<bool>{false, false, false, false}));

    NullPlatform null;
    EXPECT_EQ(RunLoop(world, null, 5, kFrame), 5);
    EXPECT_EQ(null.framesPresented(), 5);
    null.RequestQuit();
    // A quit asked for beforehand ends the loop before its first frame, although five were
    // allowed.
    EXPECT_EQ(RunLoop(world, null, 5, kFrame), 0);
}

TEST(RenderPlatformTest, APlatformThatDrawsNothingIsHandedNoRenderList) {
    World world;
    AddSprite(world, "s");
    CountingNullPlatform headless;
    EXPECT_EQ(RunLoop(world, headless, 3, kFrame), 3);
    EXPECT_EQ(headless.framesPresented(), 3);
    // Present is still called on each frame, so skipped gathering shows as three zeros rather than
    // as an empty record.
    EXPECT_EQ(headless.spritesPresented, (std::vector<size_t>{0, 0, 0})) << "nothing was gathered";
    EXPECT_EQ(RenderCollector::Collect(world).sprites.size(), 1u) << "a list is still there for whoever asks";
}

// Readies its view's drawing only when a frame is drawn.
class PoseCounter : public DrawHook {
    ENGINE_COMPONENT(PoseCounter)
public:
    int calls = 0;
    void BeforeDraw() override {
        ++calls;
        // A sketch made of a disc is gathered as an ellipse, so the shape in the list tells
        // whether this ran before the views were read.
        if (auto* view = GetComponent<SpriteView>()) view->sketch = {SketchPart::Disc({0, 0}, {1, 1}, Color::White())};
    }
};

TEST(RenderPlatformTest, DrawHooksRunBeforeADrawnFrameAndNotInAHeadlessOne) {
    World world;
    SpriteView* view = AddSprite(world, "figure");
    auto* hook = view->gameObject()->AddComponent<PoseCounter>();
    CountingNullPlatform headless;
    RunLoop(world, headless, 3, kFrame);
    EXPECT_EQ(hook->calls, 0) << "a headless run readies nothing";
    RenderList list = RenderCollector::Collect(world);
    EXPECT_EQ(hook->calls, 1);
    ASSERT_EQ(list.sprites.size(), 1u);
    EXPECT_EQ(list.sprites[0].shape, ShapeKind::Ellipse) << "the hook ran before the views were gathered";
    hook->SetEnabled(false);
    RenderCollector::Collect(world);
    EXPECT_EQ(hook->calls, 1) << "a disabled hook is left out";
}

TEST(RenderPlatformTest, AGatheringHeadlessPlatformIsHandedTheListOfEveryNthFrameAndDrawsNone) {
    World world;
    SpriteView* view = AddSprite(world, "figure");
    auto* hook = view->gameObject()->AddComponent<PoseCounter>();
    // With an interval of 3, the frames 0, 3 and 6 out of seven are gathered. That gives the ones
    // in the list below and the three hook calls.
    CountingNullPlatform gathering(3);
    EXPECT_EQ(RunLoop(world, gathering, 7, kFrame), 7);
    EXPECT_EQ(gathering.framesPresented(), 7);
    EXPECT_EQ(gathering.spritesPresented, (std::vector<size_t>{1, 0, 0, 1, 0, 0, 1}))
        << "the first frame and every third after it are gathered";
    EXPECT_EQ(hook->calls, 3) << "the pictures of those frames were readied, and only theirs";
}

namespace {

// Shows its own object's view and hides another one when a frame is drawn.
class ViewSwitch : public DrawHook {
    ENGINE_COMPONENT(ViewSwitch)
public:
    // May stay null, in which case nothing is hidden. The view belongs to the world, not to this
    // hook.
    SpriteView* hide = nullptr;
    void BeforeDraw() override {
        if (auto* view = GetComponent<SpriteView>()) view->SetEnabled(true);
        if (hide) hide->SetEnabled(false);
    }
};

// A view of a type of its own, gathered as any view.
class BannerView : public SpriteView {
    ENGINE_COMPONENT(BannerView)
};

}  // namespace

TEST(RenderCollectorTest, GathersWhatTheDrawHooksLeftOfEveryKindOfView) {
    World world;
    SpriteView* shown = AddSprite(world, "shown by the hook", 1);
    // Disabling the view leaves the hook added to the same object enabled, so the hook can still
    // run and switch the view on.
    shown->SetEnabled(false);
    SpriteView* hidden = AddSprite(world, "hidden by the hook", 2);
    shown->gameObject()->AddComponent<ViewSwitch>()->hide = hidden;
    GameObject* banner = world.CreateObject("banner");
    banner->AddComponent<BannerView>()->sortingOrder = 3;
    GameObject* label = world.CreateObject("label");
    label->AddComponent<TextMesh>()->text = "墨";
    // The hidden sprite at order 2 is missing, and the banner at 3 is found although its type is
    // derived from SpriteView.
    EXPECT_EQ(Labels(RenderCollector::Collect(world)), (std::vector<std::string>{"shown by the hook", "banner"}));
    EXPECT_EQ(RenderCollector::Collect(world).texts.size(), 1u);
}

namespace {

// Asks the frame to keep a world area visible through the HUD.
class KeepsAreaVisible : public DrawHook {
    ENGINE_COMPONENT(KeepsAreaVisible)
public:
    // World units: a square of side 2 around the origin, which is where the default camera view is
    // centred.
    Bounds2D area{{-1, -1}, {1, 1}};
    void BeforeDraw() override { RenderCollector::KeepVisible(area); }
};

// Asks the frame to draw the images inside a canvas area as they are (a panel that is up).
class KeepsAreaOpaque : public DrawHook {
    ENGINE_COMPONENT(KeepsAreaOpaque)
public:
    // Canvas units: x from 860 to 1060 and y from 440 to 640, a square around the middle of a 1920
    // x 1080 canvas.
    Rect area{860, 440, 200, 200};
    // The request holds for one gathering, so it is made again on each run, and switching the
    // object off is enough to end it.
    void BeforeDraw() override { RenderCollector::KeepOpaque(area); }
};

// With the anchor at (0, 0) the position is counted from the canvas corner, so the centre reads as
// canvas coordinates: (960, 540) is the middle of a 1920 x 1080 canvas.
GameObject* AddUIItem(World& world, GameObject* canvas, const std::string& name, Vec2 center, Vec2 size) {
    GameObject* o = world.CreateObject(name, canvas->transform());
    auto* layout = o->AddComponent<RectTransform>();
    layout->anchor = {0, 0};
    layout->anchoredPosition = center;
    layout->size = size;
    return o;
}

}  // namespace

// A world area a hook keeps visible maps onto the canvas as the view shows it (fitted to its
// height, centred), and the small HUD images over it turn see-through for that frame; images
// elsewhere, a full-screen panel and texts stay as they are.
TEST(RenderCollectorTest, SmallHudImagesOverAnAreaKeptVisibleTurnSeeThrough) {
    World world;
    world.input.screenSize = {1920, 1080};
    GameObject* canvas = world.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    auto image = [&](const std::string& name, Vec2 center, Vec2 size, Color color) {
        auto* i = AddUIItem(world, canvas, name, center, size)->AddComponent<UIImage>();
        i->sprite = name;
        i->label = name;  // what the draws are told apart by
        i->color = color;
    };
    // The kept area will cover 852 to 1068 across and 432 to 648 up. The first image, 910 to 1010
    // by 490 to 590, lies inside it; the second is far away; the third covers it but fills the
    // screen.
    image("over", {960, 540}, {100, 100}, {1, 0, 0, 0.8f});
    image("elsewhere", {200, 1000}, {100, 100}, {1, 0, 0, 0.8f});
    image("panel", {960, 540}, {1920, 1080}, {0, 0, 0, 0.5f});
    AddUIItem(world, canvas, "caption", {960, 540}, {200, 50})->AddComponent<UIText>()->text = "名";

    const CameraView view;  // centre 0, 5 units up and down
    // Ten units of view height over 1080 canvas units give 108 per world unit. The area's left
    // edge at -1 is thus at 960 - 108 = 852, and its width is 2 * 108 = 216.
    const Rect r = RenderCollector::CanvasRect(view, {{-1, -1}, {1, 1}});
    EXPECT_NEAR(r.x, 960 - 108, 1e-3f);
    EXPECT_NEAR(r.y, 540 - 108, 1e-3f);
    EXPECT_NEAR(r.width, 216, 1e-3f);

    // Gathers anew at each call, so the same lambda can be used before and after a hook is added.
    // Texts are keyed by their content, images by their label.
    auto alphas = [&] {
        std::map<std::string, float> out;
        for (const UIDraw& item : RenderCollector::Collect(world).ui)
            out[item.kind == UIDrawKind::Text ? item.text : item.label] = item.color.a;
        return out;
    };
    // Taken before the hook exists, as the base that the later alphas are compared with.
    const std::map<std::string, float> plain = alphas();
    world.CreateObject("figure")->AddComponent<KeepsAreaVisible>();
    const std::map<std::string, float> kept = alphas();
    // Equal sizes make sure that no draw was dropped, which a loop over the kept ones alone would
    // not notice.
    ASSERT_EQ(kept.size(), plain.size());
    for (const auto& [name, alpha] : kept) {
        // The see-through factor multiplies the image's own alpha of 0.8 instead of replacing it.
        const float expected = name == "over" ? plain.at(name) * RenderCollector::kSeeThroughAlpha : plain.at(name);
        EXPECT_NEAR(alpha, expected, 1e-5f) << name;
    }
}

// A panel that is up hides what lies under it: the small images inside an area a hook keeps
// opaque are drawn as they are over an area kept visible, those reaching out of it or elsewhere
// turn see-through as before, and the next frame without the hook lets them show through again.
TEST(RenderCollectorTest, ImagesInsideAnAreaKeptOpaqueStayAsTheyAreOverAKeptArea) {
    World world;
    world.input.screenSize = {1920, 1080};
    GameObject* canvas = world.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    auto image = [&](const std::string& name, Vec2 center, Vec2 size) {
        auto* i = AddUIItem(world, canvas, name, center, size)->AddComponent<UIImage>();
        i->sprite = name;
        i->label = name;  // what the draws are told apart by
        i->color = {0.1f, 0.1f, 0.1f, 1};
    };
    // All four images overlap the area kept visible. The backdrop fills the opaque area exactly,
    // so shared edges count as inside, and the button spans 900 to 1020 by 530 to 590. The third
    // reaches from 830 to 1090 across and the last from 850 to 1150, so both stick out.
    image("backdrop", {960, 540}, {200, 200});
    image("button on it", {960, 560}, {120, 60});
    image("reaching out", {960, 540}, {260, 60});
    image("touch control", {1000, 500}, {300, 300});
    world.CreateObject("figure")->AddComponent<KeepsAreaVisible>();
    auto alphas = [&] {
        std::map<std::string, float> out;
        for (const UIDraw& item : RenderCollector::Collect(world).ui) out[item.label] = item.color.a;
        return out;
    };
    // The images have an alpha of 1, so a see-through one ends up at the factor itself.
    const float see = RenderCollector::kSeeThroughAlpha;
    GameObject* panel = world.CreateObject("panel");
    panel->AddComponent<KeepsAreaOpaque>();
    const std::map<std::string, float> up = alphas();
    EXPECT_FLOAT_EQ(up.at("backdrop"), 1);
    EXPECT_FLOAT_EQ(up.at("button on it"), 1);
    EXPECT_FLOAT_EQ(up.at("reaching out"), see);
    EXPECT_FLOAT_EQ(up.at("touch control"), see);
    // The hook of an inactive object does not run, so nothing asks for the opaque area in the next
    // gathering.
    panel->SetActive(false);
    const std::map<std::string, float> closed = alphas();
    EXPECT_FLOAT_EQ(closed.at("backdrop"), see);
    EXPECT_FLOAT_EQ(closed.at("button on it"), see);
}

namespace {

// Makes a sprite the first time it runs.
class MakesASprite : public DrawHook {
    ENGINE_COMPONENT(MakesASprite)
public:
    // Keeps later gatherings from adding one more sprite each time.
    bool made = false;
    void BeforeDraw() override {
        if (made) return;
        made = true;
        world()->CreateObject("made by a hook")->AddComponent<SpriteView>();
    }
};

// Destroys an object at once the first time it runs.
class DestroysAtOnce : public DrawHook {
    ENGINE_COMPONENT(DestroysAtOnce)
public:
    GameObject* target = nullptr;
    void BeforeDraw() override {
        if (target) world()->DestroyImmediate(target);
        // Cleared because the object is gone; a later run must not hand the dead pointer to the
        // world again.
        target = nullptr;
    }
};

class CountsItsRuns : public DrawHook {
    ENGINE_COMPONENT(CountsItsRuns)
public:
    // Points to a counter held by the test, so the count can still be read after this component is
    // destroyed. It must be set before the first gathering, as it is used without a check for
    // null.
    int* runs = nullptr;
    void BeforeDraw() override { ++*runs; }
};

}  // namespace

// A gathering sees the world as it is, however it changed since the last one: objects and
// components made, objects destroyed at the frame's end or at once (by a hook too: the hook of the
// object it destroyed does not run), a sprite a hook makes (gathered in that frame), and another
// world gathered in between.
TEST(RenderCollectorTest, EachGatheringSeesTheWorldAsItIsNow) {
    World world;
    AddSprite(world, "one");
    EXPECT_EQ(Labels(RenderCollector::Collect(world)), std::vector<std::string>{"one"});
    AddSprite(world, "two");
    EXPECT_EQ(Labels(RenderCollector::Collect(world)), (std::vector<std::string>{"one", "two"}));
    world.Find("one")->AddComponent<TextMesh>()->text = "墨";
    EXPECT_EQ(RenderCollector::Collect(world).texts.size(), 1u);

    // Removes an object that has both a sprite and a text, so both lists must lose an entry.
    world.Destroy(world.Find("one"));
    world.Step(kFrame);
    RenderList list = RenderCollector::Collect(world);
    EXPECT_EQ(Labels(list), std::vector<std::string>{"two"});
    EXPECT_TRUE(list.texts.empty());

    World other;
    AddSprite(other, "elsewhere");
    EXPECT_EQ(Labels(RenderCollector::Collect(other)), std::vector<std::string>{"elsewhere"});
    // Unlike Destroy, this needs no step: the very next gathering must already do without the
    // sprite.
    world.DestroyImmediate(world.Find("two"));
    EXPECT_TRUE(RenderCollector::Collect(world).sprites.empty());
    // The other world's list is unchanged by what was destroyed in the first one, even with
    // gatherings of the two alternating.
    EXPECT_EQ(Labels(RenderCollector::Collect(other)), std::vector<std::string>{"elsewhere"});

    world.CreateObject("maker")->AddComponent<MakesASprite>();
    EXPECT_EQ(Labels(RenderCollector::Collect(world)), std::vector<std::string>{"made by a hook"});

    int runs = 0;
    // Made before its target, so its hook runs while the target's own hook is still waiting its
    // turn.
    auto* destroyer = world.CreateObject("destroyer")->AddComponent<DestroysAtOnce>();
    GameObject* counted = world.CreateObject("counted");
    counted->AddComponent<CountsItsRuns>()->runs = &runs;
    counted->AddComponent<SpriteView>();
    destroyer->target = counted;
    // The target's sprite is gone from this same list, and the maker, which has already run, adds
    // no second sprite.
    EXPECT_EQ(Labels(RenderCollector::Collect(world)), std::vector<std::string>{"made by a hook"});
    EXPECT_EQ(runs, 0);
    // Shows that gathering still picks up new objects after a hook has destroyed one in the middle
    // of a run.
    AddSprite(world, "after");
    EXPECT_EQ(Labels(RenderCollector::Collect(world)), (std::vector<std::string>{"made by a hook", "after"}));
}
