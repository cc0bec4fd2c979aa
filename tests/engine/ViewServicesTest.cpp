// Materials, masks, second cameras, particle sources and the film player, as the render list
// and content see them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/Content.h"
#include "engine/FilmPlayer.h"
#include "engine/GameObject.h"
#include "engine/ParticleSource.h"
#include "engine/Random.h"
#include "engine/RenderCollector.h"
#include "engine/Resources.h"
#include "engine/ScreenEffects.h"
#include "engine/ShapeMask.h"
#include "engine/SpriteView.h"
#include "engine/World.h"

using namespace engine;

namespace {

// Nominal length of a 60 Hz frame in seconds. The film test depends on this size: 30 steps make
// half a second of a one-second clip.
constexpr float kFrame = 1.0f / 60.0f;

// Returns the component, not the object; callers that need the object go through the view. The
// name is not mere decoration: with no label set, the view's quad is drawn with the object's name
// as its label, which the last test checks.
SpriteView* AddSprite(World& world, const std::string& name, Color color = Color::White()) {
    auto* view = world.CreateObject(name)->AddComponent<SpriteView>();
    view->color = color;
    return view;
}

// Compares each channel with a small tolerance because blended colours are rarely exact in binary
// floats. The checks are EXPECTs, so one wrong channel does not hide the others, and the text
// tells which row of a table failed.
void ExpectColor(Color actual, Color expected, const std::string& what) {
    EXPECT_NEAR(actual.r, expected.r, 1e-4f) << what;
    EXPECT_NEAR(actual.g, expected.g, 1e-4f) << what;
    EXPECT_NEAR(actual.b, expected.b, 1e-4f) << what;
    EXPECT_NEAR(actual.a, expected.a, 1e-4f) << what;
}

// Puts each error on its own line, so that a failed "no errors" assertion prints why the content
// was refused.
std::string Describe(const std::vector<ContentError>& errors) {
    std::string text;
    for (const ContentError& e : errors) text += e.ToString() + "\n";
    return text;
}

}  // namespace

// ---- materials ----------------------------------------------------------------------------------

TEST(MaterialSwapTest, DrawnColourFollowsLookTintAndFlash) {
    struct Case {
        const char* what;
        const char* material;
        float flash;        // < 0: not set
        Color flashColor;   // used when set
        Color expected;
    };
    // Three different colour channels, so a swapped or forgotten channel shows up. The alpha of
    // 0.8 must come back in every row, whatever the flash colour's own alpha is.
    const Color base{0.2f, 0.4f, 0.6f, 0.8f};
    // The colour is worked out as look first, then flash: c + (flash - c) * amount. Half a white
    // flash takes red from 0.2 to 0.2 + 0.8 * 0.5 = 0.6. The last row fixes the order: inverting
    // gives 0.8 and half black gives 0.4, whereas flashing first and then inverting would give
    // 0.9.
    const Case cases[] = {
        {"default, no flash", Material::kDefault, -1, {}, base},
        {"negative image inverts and keeps alpha", Material::kNegative, -1, {}, {0.8f, 0.6f, 0.4f, 0.8f}},
        {"flash without a colour goes toward white", Material::kDefault, 0.5f, Color::White(), {0.6f, 0.7f, 0.8f, 0.8f}},
        {"full purple flash", Material::kDefault, 1, {0.65f, 0, 1, 1}, {0.65f, 0, 1, 0.8f}},
        {"flash over 1 is full", Material::kDefault, 3, {0, 0, 0, 1}, {0, 0, 0, 0.8f}},
        {"flash 0 leaves it", Material::kOutline, 0, {1, 0, 0, 1}, base},
        {"flash lies over the negative image", Material::kNegative, 0.5f, {0, 0, 0, 1}, {0.4f, 0.3f, 0.2f, 0.8f}},
    };
    for (const Case& c : cases) {
        World world;
        SpriteView* view = AddSprite(world, "Fighter", base);
        // The swap has to come before the parameters are set, because it replaces the whole
        // material and drops whatever was set on the old one.
        view->SetMaterial(c.material);
        // A negative amount leaves the parameter absent instead of storing it, so those rows cover
        // a material on which no flash was ever set.
        if (c.flash >= 0) {
            view->material.SetFloat("_FlashAmount", c.flash);
            // A white flash colour is deliberately not set, so the white row tests the fallback
            // used when only the amount is present.
            if (!(c.flashColor == Color::White())) view->material.SetColor("_FlashColor", c.flashColor);
        }
        ExpectColor(view->MakeDraw().color, c.expected, c.what);
    }
}

TEST(MaterialSwapTest, SwappingPutsAFreshCopyAndTheOldParametersGo) {
    World world;
    SpriteView* view = AddSprite(world, "Fighter");
    view->material.SetFloat("_FlashAmount", 0.75f);
    view->SetMaterial(Material::kOutline);
    EXPECT_EQ(view->material.name(), "outline");
    EXPECT_FALSE(view->material.HasFloat("_FlashAmount"));
    SpriteDraw outlined = view->MakeDraw();
    EXPECT_GT(outlined.outlineWidth, 0);

    // Tuning one renderer's copy leaves the library and other renderers alone.
    view->material.SetColor("_OutlineColor", {1, 0.8f, 0, 1});
    // The second renderer takes the outline after the first one's copy was tuned; a shared
    // material would show the tuned colour here.
    SpriteView* other = AddSprite(world, "Other");
    other->SetMaterial(Material::kOutline);
    EXPECT_EQ(other->material.GetColor("_OutlineColor"), Color::White());
    EXPECT_EQ(Material::Named("outline").GetColor("_OutlineColor"), Color::White());

    view->SetMaterial(Material::kDefault);
    EXPECT_EQ(view->MakeDraw().outlineWidth, 0);

    // An unknown name is the default material, not a failure.
    view->SetMaterial("no such material");
    EXPECT_EQ(view->material.name(), "default");
    EXPECT_EQ(view->material.look(), MaterialLook::Plain);
}

TEST(MaterialSwapTest, WaveStrengthBecomesTheDrawsSway) {
    World world;
    SpriteView* view = AddSprite(world, "Ghost");
    EXPECT_EQ(view->MakeDraw().wave, 0);
    view->material.SetFloat("_WaveStrength", 0.3f);
    EXPECT_FLOAT_EQ(view->MakeDraw().wave, 0.3f);
    view->material.SetFloat("_WaveStrength", -2);
    EXPECT_EQ(view->MakeDraw().wave, 0) << "a negative strength is no wave";
}

TEST(MaterialSwapTest, ContentNamesTheMaterialAndACopiedObjectKeepsARunTimeSwap) {
    // The colour lists three channels, so alpha comes out as 1. Red under the negative material is
    // then drawn as cyan, (0, 1, 1, 1).
    const char* text = R"(
template: MaterialTest.Figure
components:
  - SpriteView: {color: [1, 0, 0], material: negative, maskMode: inside}
)";
    std::vector<ContentError> errors = LoadTemplatesFromString(text, "material.yaml");
    // An ASSERT, not an EXPECT: the result of Resources::Load is dereferenced just below, so a
    // failed load must end the test here.
    ASSERT_TRUE(errors.empty()) << Describe(errors);
    World world;
    GameObject* figure = world.Instantiate(*Resources::Load("MaterialTest.Figure"));
    auto* view = figure->GetComponent<SpriteView>();
    EXPECT_EQ(view->material.name(), "negative");
    ExpectColor(view->MakeDraw().color, {0, 1, 1, 1}, "content's negative material");
    EXPECT_EQ(view->MakeDraw().mask, MaskMode::Inside);

    // A material put on at run time, even straight into the member, survives a copy.
    view->material = Material::Named(Material::kOutline);
    view->material.SetFloat("_FlashAmount", 0.25f);
    GameObject* copy = world.Instantiate(*figure);
    auto* copied = copy->GetComponent<SpriteView>();
    EXPECT_EQ(copied->material.name(), "outline");
    EXPECT_FLOAT_EQ(copied->material.GetFloat("_FlashAmount"), 0.25f);
}

// ---- masks --------------------------------------------------------------------------------------

TEST(ShapeMaskTest, CopiesASpritesShapeAndFollowsItsTransform) {
    World world;
    SpriteView* fighter = AddSprite(world, "Fighter");
    fighter->sprite = "站立";
    fighter->size = {2, 4};
    fighter->shape = "ellipse";
    GameObject* layer = world.CreateObject("遮挡层");
    auto* mask = layer->AddComponent<ShapeMask>();
    mask->CopySprite(*fighter);
    EXPECT_EQ(mask->sprite, "站立");
    EXPECT_EQ(mask->size, Vec2(2, 4));
    EXPECT_EQ(mask->shape, "ellipse");

    // Half the size is (1, 2), so the lower-left corner starts at (-1, -2). The scale of -1 turns
    // it to (1, -2) and the position moves it to (4, -1). The upper-right corner goes from (1, 2)
    // through (-1, 2) to (2, 3).
    layer->transform()->localPosition = {3, 1, 0};
    layer->transform()->localScale = {-1, 1, 1};  // facing left
    RenderList list = RenderCollector::Collect(world);
    // Must be an ASSERT, since the next line indexes the list.
    ASSERT_EQ(list.masks.size(), 1u);
    const MaskDraw& draw = list.masks[0];
    EXPECT_EQ(draw.shape, ShapeKind::Ellipse);
    EXPECT_NEAR(draw.corners[0].x, 4, 1e-4f) << "mirrored: the lower-left corner lies right";
    EXPECT_NEAR(draw.corners[0].y, -1, 1e-4f);
    EXPECT_NEAR(draw.corners[2].x, 2, 1e-4f);
    EXPECT_NEAR(draw.corners[2].y, 3, 1e-4f);

    layer->SetActive(false);
    EXPECT_TRUE(RenderCollector::Collect(world).masks.empty()) << "an inactive mask hides nothing";
}

TEST(ShapeMaskTest, MaskModesReachTheDraws) {
    struct Case {
        const char* mode;
        MaskMode expected;
    };
    // The last two rows cover text that names no mode: both empty and unknown text mean no
    // masking, so a misspelt mode leaves the sprite visible as usual.
    const Case cases[] = {{"none", MaskMode::None}, {"inside", MaskMode::Inside}, {"outside", MaskMode::Outside},
                          {"", MaskMode::None}, {"sideways", MaskMode::None}};
    for (const Case& c : cases) {
        World world;
        SpriteView* view = AddSprite(world, "Figure");
        view->maskMode = c.mode;
        EXPECT_EQ(view->MakeDraw().mask, c.expected) << c.mode;
    }
}

// ---- cameras ------------------------------------------------------------------------------------

TEST(SecondCameraTest, AnEnabledSecondCameraAddsItsPictureWithItsOwnPasses) {
    World world;
    GameObject* mainObject = world.CreateObject("Main Camera");
    // Created before the second camera on purpose: the first camera is the main one, and the rest
    // of the test depends on that order.
    mainObject->AddComponent<Camera>();
    auto* mainEffects = mainObject->AddComponent<ScreenEffects>();
    mainEffects->SetPass(ScreenPassKind::Greyscale, 1);
    AddSprite(world, "Fighter");

    GameObject* second = world.CreateObject("奥义视角");
    // The view looks at a spot 100 units above the fighter. Only x and y reach the view's centre;
    // the -10 in z does not appear in it.
    second->transform()->localPosition = {0, 100, -10};
    auto* camera = second->AddComponent<Camera>();
    camera->orthographicSize = 3;
    camera->viewportOrigin = {0.5f, 0.5f};
    camera->viewportSize = {0.5f, 0.5f};
    camera->clearBackground = false;
    auto* effects = second->AddComponent<ScreenEffects>();
    effects->SetPass(ScreenPassKind::Invert, 1);
    // Switching off the whole object silences its effects as well as its camera, which is why only
    // the greyscale pass is left in the first list.
    second->SetActive(false);

    RenderList off = RenderCollector::Collect(world);
    EXPECT_TRUE(off.overlays.empty());
    ASSERT_EQ(off.passes.size(), 1u);

    second->SetActive(true);
    RenderList on = RenderCollector::Collect(world);
    EXPECT_EQ(on.camera.center, Vec2(0, 0)) << "the first camera stays the main one";
    EXPECT_EQ(Camera::main(), mainObject->GetComponent<Camera>());
    ASSERT_EQ(on.overlays.size(), 1u);
    const WorldPicture& view = on.overlays[0];
    EXPECT_EQ(view.camera.center, Vec2(0, 100));
    EXPECT_EQ(view.camera.orthographicSize, 3);
    EXPECT_EQ(view.camera.viewport.x, 0.5f);
    EXPECT_EQ(view.camera.viewport.height, 0.5f);
    EXPECT_FALSE(view.camera.clearBackground);
    // The fighter stands at the origin, far outside a view centred on (0, 100) with a size of 3,
    // yet it is still listed. Sprites are not culled per camera during collection.
    EXPECT_EQ(view.sprites.size(), on.sprites.size()) << "every camera sees the same world";
    ASSERT_EQ(view.passes.size(), 1u);
    EXPECT_EQ(view.passes[0].kind, ScreenPassKind::Invert);
    ASSERT_EQ(on.passes.size(), 1u) << "the second camera's passes stay off the main picture";
    EXPECT_EQ(on.passes[0].kind, ScreenPassKind::Greyscale);

    // Only the component is disabled here; the object and its ScreenEffects stay active. The
    // effects no longer have an enabled camera beside them, so the invert pass joins the greyscale
    // one. Code that wants the whole view gone has to deactivate the object, as was done further
    // up.
    camera->SetEnabled(false);
    RenderList disabled = RenderCollector::Collect(world);
    EXPECT_TRUE(disabled.overlays.empty());
    ASSERT_EQ(disabled.passes.size(), 2u) << "with its camera off, its object's passes fall to the main picture";
}

TEST(SecondCameraTest, SecondViewsAreOrderedByDepthThenCreation) {
    World world;
    // A depth of 50 is higher than the others' and still has no effect on the result: the main
    // camera is picked by creation order and is left out of the second views altogether.
    world.CreateObject("Main")->AddComponent<Camera>()->depth = 50;
    auto add = [&](const char* name, int depth) {
        GameObject* o = world.CreateObject(name);
        o->AddComponent<Camera>()->depth = depth;
        return o;
    };
    // B comes first with -1. A and C tie at 2, so creation order decides between them; a sort that
    // did not keep ties in order could swap the two.
    add("A", 2);
    add("B", -1);
    add("C", 2);
    std::vector<std::string> order;
    for (Camera* c : Camera::SecondViews(world)) order.push_back(c->gameObject()->name);
    EXPECT_EQ(order, (std::vector<std::string>{"B", "A", "C"}));
}

// Held upright, the main camera's field is the 16:9 band across the top of the screen: a world
// point lands in that band where a 16:9 screen of the band's size shows it (the same scale, the
// camera's position in the band's middle), for the picture the renderer gets and for the
// conversions; a second view and a screen held sideways are as before.
TEST(UprightCameraTest, TheMainFieldIsTheBandAcrossTheTop) {
    World world;
    GameObject* mainObject = world.CreateObject("Main Camera");
    mainObject->transform()->localPosition = {2, 1, -10};
    auto* camera = mainObject->AddComponent<Camera>();
    camera->orthographicSize = 4;
    auto* second = world.CreateObject("Second")->AddComponent<Camera>();
    second->orthographicSize = 3;
    // 1170 * 9 is an integer product, so the divisor has to be a float: the height is 658.125, and
    // dividing by a plain 16 would cut it to 658.
    const Vec2 band{1170, 1170 * 9 / 16.0f};
    struct Case {
        Vec2 screen;
        Rect field;
    };
    // Screen y grows upwards, so the band at the top starts at 2532 - 658.125 = 1873.875. The
    // square screen is the boundary case: it does not count as upright and keeps its full area.
    const Case cases[] = {
        {{1170, 2532}, {0, 2532 - band.y, band.x, band.y}},
        {{2532, 1170}, {0, 0, 2532, 1170}},
        {{1080, 1080}, {0, 0, 1080, 1080}},
    };
    for (const Case& c : cases) {
        // Names the failing row by its screen height, which differs in each row.
        SCOPED_TRACE(c.screen.y);
        // The camera's own conversions are not given a screen size, so the world's input must hold
        // this row's size before they are called. The static helpers below take the size as an
        // argument instead.
        world.input.screenSize = c.screen;
        const Rect field = Camera::FieldArea(c.screen);
        EXPECT_FLOAT_EQ(field.y, c.field.y);
        EXPECT_FLOAT_EQ(field.height, c.field.height);
        const CameraView bandView{{2, 1}, 4};
        // The first point is the camera's own position and must land in the middle of the field.
        // On the upright screen one unit is 658.125 / 8, about 82.27 pixels, so (-3, 2.5) lies 5
        // units left of and 1.5 above the middle, at about (173.7, 2326.3).
        for (const Vec2 point : {Vec2{2, 1}, Vec2{-3, 2.5f}, Vec2{7, -2}}) {
            // Where a screen of the field's own size shows it, moved to the field's place.
            Vec2 expected = Camera::WorldToScreen(bandView, {field.width, field.height}, point);
            expected = {expected.x + field.x, expected.y + field.y};
            const Vec3 got = camera->WorldToScreenPoint({point.x, point.y, 0});
            EXPECT_NEAR(got.x, expected.x, 0.01f);
            EXPECT_NEAR(got.y, expected.y, 0.01f);
            const Vec3 back = camera->ScreenToWorldPoint({got.x, got.y, 0});
            EXPECT_NEAR(back.x, point.x, 1e-3f);
            EXPECT_NEAR(back.y, point.y, 1e-3f);
        }
        const RenderList frame = RenderCollector::Collect(world);
        // The orthographic size of 4 is half the visible height, hence the division by 8. On the
        // upright screen that gives about 82.27 pixels per unit; spreading the same 8 units over
        // the full height would give 316.5.
        EXPECT_FLOAT_EQ(Camera::PixelsPerUnit(frame.camera, c.screen), field.height / 8);
        ASSERT_EQ(frame.overlays.size(), 1u);
        EXPECT_EQ(frame.overlays[0].camera.orthographicSize, 3) << "a second view keeps its own";
    }
}

// ---- particles ----------------------------------------------------------------------------------

TEST(ParticleSourceTest, PlayEmitsAtItsRateAndStopLetsTheLiveOnesRunOut) {
    World world;
    GameObject* o = world.CreateObject("Sparks");
    auto* source = o->AddComponent<ParticleSource>();
    EXPECT_TRUE(source->isPlaying()) << "plays on enable by default";
    // The source is already playing with its default settings. Passing true also removes live
    // particles, so the counts below start from zero; the plain Stop further down lets them live
    // on.
    source->Stop(true);
    source->rate = 10;
    source->lifetime = 0.5f;
    source->burst = 3;
    source->Play();
    EXPECT_EQ(source->particleCount(), 3) << "the burst comes at once";
    // Emission owes 10 * 0.25 = 2.5 particles: two appear and the half is carried over. The next
    // step then owes 0.5 + 2.5 = 3. Dropping the fraction would make the rate depend on the frame
    // length.
    source->Step(0.25f);
    EXPECT_EQ(source->particleCount(), 5) << "3 + 10/s x 0.25 s, rounded down";
    source->Step(0.25f);  // the burst's particles reach their lifetime; the half owed comes now
    EXPECT_EQ(source->particleCount(), 2 + 3);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    // The pair from the first step is now at least 0.25 + 0.3 = 0.55 s old, past the lifetime of
    // 0.5. The later three still have time left and go in the next step.
    source->Step(0.3f);
    EXPECT_EQ(source->particleCount(), 3) << "the oldest two ran out, nothing new";
    source->Step(0.3f);
    EXPECT_EQ(source->particleCount(), 0);

    source->Emit(4);
    EXPECT_EQ(source->particleCount(), 4) << "emit works while stopped";
    source->maxParticles = 6;
    // Four are alive and the cap is 6, so only two of the ten requested are added; the request is
    // cut short, not refused.
    source->Emit(10);
    EXPECT_EQ(source->particleCount(), 6) << "capped";
}

TEST(ParticleSourceTest, OneShotStopsAfterItsDurationAndLoopsRestartWithABurst) {
    struct Case {
        bool looping;
        float step;
        int steps;
        bool playing;
        int count;  // emitted after the first burst
    };
    // The one-shot steps through 1.5 s but emits only during its duration of 1 s, giving 10. The
    // loop emits 15 in the same time plus one burst at 1 s. The single step of 2.5 s owes 25 plus
    // the bursts at 1 s and 2 s, so bursts are counted per cycle crossed and not once per step.
    const Case cases[] = {
        {false, 0.5f, 3, false, 10},  // emits 1 s at 10/s, then stops
        {true, 0.5f, 3, true, 15 + 1},  // keeps going; the second cycle starts with its burst
        {true, 2.5f, 1, true, 25 + 2},  // one long step crosses two cycle starts
    };
    for (const Case& c : cases) {
        World world;
        auto* source = world.CreateObject("Sparks")->AddComponent<ParticleSource>();
        source->looping = c.looping;
        source->duration = 1;
        source->rate = 10;
        source->burst = c.looping ? 1 : 0;
        // Far longer than the time stepped, so nothing dies and the particle count equals the
        // number emitted.
        source->lifetime = 100;
        // The source began playing with its defaults when it was added. Clearing it and playing
        // again starts a new cycle with the values set above.
        source->Stop(true);
        source->Play();
        // Taken after Play, so the burst that opens the first cycle is left out of the expected
        // counts.
        int before = source->particleCount();
        for (int i = 0; i < c.steps; ++i) source->Step(c.step);
        EXPECT_EQ(source->isPlaying(), c.playing) << c.looping << " " << c.step;
        EXPECT_EQ(source->particleCount() - before, c.count) << c.looping << " " << c.step;
    }
}

TEST(ParticleSourceTest, ParticlesFlyInTheObjectsFacingAndAreDrawnAsSmallShapes) {
    World world;
    GameObject* o = world.CreateObject("Sparks");
    o->transform()->localPosition = {2, 1, 0};
    o->transform()->localEulerAngles.y = 180;  // facing left
    auto* source = o->AddComponent<ParticleSource>();
    source->Stop(true);
    // Zero points along the object's own x axis, which the half turn about y makes the world's
    // left. From x = 2 at speed 4 for 0.5 s the particle reaches 2 - 2 = 0, and y stays at 1.
    source->direction = 0;
    source->spread = 0;
    source->speed = 4;
    source->startSize = 0.4f;
    source->endSize = 0;
    source->startColor = {1, 0, 0, 1};
    source->endColor = {0, 0, 1, 0};
    source->lifetime = 1;
    source->sortingOrder = 7;
    // Emitted by hand while stopped, so the step below moves this one particle and adds no others.
    source->Emit(1);
    source->Step(0.5f);
    ASSERT_EQ(source->particleCount(), 1);
    EXPECT_NEAR(source->particles()[0].position.x, 0, 1e-4f) << "mirrored: it flies left";
    EXPECT_NEAR(source->particles()[0].position.y, 1, 1e-4f);

    o->transform()->localPosition = {50, 50, 0};
    RenderList list = RenderCollector::Collect(world);
    ASSERT_EQ(list.sprites.size(), 1u);
    const SpriteDraw& draw = list.sprites[0];
    // After half its lifetime the size is midway between 0.4 and 0, that is 0.2, so the corners
    // lie 0.1 to each side of x = 0. A particle tied to its object would now be near 50.
    EXPECT_NEAR(draw.corners[0].x, -0.1f, 1e-4f) << "world space: moving the source does not drag it";
    EXPECT_NEAR(draw.corners[2].x, 0.1f, 1e-4f) << "half way to its end size";
    EXPECT_EQ(draw.shape, ShapeKind::Ellipse);
    EXPECT_EQ(draw.sortingOrder, 7);
    ExpectColor(draw.color, {0.5f, 0, 0.5f, 0.5f}, "half way to its end colour");

    o->SetActive(false);
    EXPECT_EQ(source->particleCount(), 0) << "hiding the object removes its particles";
}

TEST(ParticleSourceTest, ParticlesLeaveTheGamesRandomSequenceAlone) {
    // Records the first number drawn from this seed, then seeds again. If emitting or stepping
    // took even one number from the shared generator, the draw at the end would differ.
    Random::Seed(42);
    int expected = Random::Range(0, 1000000);
    Random::Seed(42);
    World world;
    auto* source = world.CreateObject("Sparks")->AddComponent<ParticleSource>();
    // Spread and radius are non-zero so that the particles really need random values; without them
    // the test could pass without proving anything.
    source->spread = 90;
    source->emitRadius = 1;
    source->Emit(20);
    source->Step(0.5f);
    EXPECT_EQ(Random::Range(0, 1000000), expected);
}

TEST(ParticleSourceTest, TheFrameLoopMovesThemAndPausedTimeHoldsThemStill) {
    World world;
    auto* source = world.CreateObject("Sparks")->AddComponent<ParticleSource>();
    source->Stop(true);
    // Without spread the particle keeps exactly the default direction, which must have an upward
    // part for the check on y below.
    source->spread = 0;
    source->Emit(1);
    world.Step(kFrame);
    float y = source->particles()[0].position.y;
    EXPECT_GT(y, 0);
    // Particles run on scaled time, unlike the film player. At zero scale the position must not
    // change at all, hence the exact comparison.
    world.time.timeScale = 0;
    world.Step(kFrame);
    EXPECT_EQ(source->particles()[0].position.y, y);
}

// ---- film player --------------------------------------------------------------------------------

TEST(FilmPlayerTest, ClipTextIsNameAndSeconds) {
    struct Case {
        const char* text;
        bool ok;
        const char* name;
        float length;
    };
    // The last colon separates name and length, so "a:b:2" is a clip named a:b. A name alone gets
    // one second, and empty text is a valid clip without length. A written length must be a finite
    // number above zero with nothing after it, and it needs a name in front.
    const Case cases[] = {
        {"出场:3.5", true, "出场", 3.5f}, {"intro", true, "intro", 1}, {"", true, "", 0},
        {"a:b:2", true, "a:b", 2},        {"x:0", false, "", 0},       {"x:-1", false, "", 0},
        {"x:", false, "", 0},              {":2", false, "", 0},        {"x:2s", false, "", 0},
        {"x:inf", false, "", 0},
    };
    for (const Case& c : cases) {
        std::optional<FilmClip> clip = FilmClip::FromText(c.text);
        ASSERT_EQ(clip.has_value(), c.ok) << c.text;
        // Refused texts produce no clip to look at; the name and length in those rows are only
        // placeholders.
        if (!clip) continue;
        EXPECT_EQ(clip->name, c.name) << c.text;
        EXPECT_FLOAT_EQ(clip->length, c.length) << c.text;
    }
}

TEST(FilmPlayerTest, PlaysOnUnscaledTimeShowsFramesAndStopsAtTheEnd) {
    World world;
    GameObject* screen = world.CreateObject("vedio");
    auto* sprite = screen->AddComponent<SpriteView>();
    sprite->color = {0.1f, 0.2f, 0.3f, 1};
    sprite->label = "screen";
    auto* player = screen->AddComponent<FilmPlayer>();
    EXPECT_EQ(player->target(), sprite);

    // Releasing before any frame was shown must leave the view as it is: the original label and
    // colour are still expected back at the end.
    player->ReleaseTarget();
    player->SetClip({"出场", 1, 30});
    player->Play();
    EXPECT_TRUE(player->isPlaying());
    EXPECT_EQ(player->length(), 1);
    EXPECT_EQ(sprite->label, "出场 1/30");

    // Half a second covers frames 0 to 14, so frame 15 is showing, and the label counts from one:
    // 16/30.
    world.time.timeScale = 0;  // a paused game does not hold the film
    for (int i = 0; i < 30; ++i) world.Step(kFrame);
    EXPECT_NEAR(player->time(), 0.5, 1e-3);
    EXPECT_NEAR(player->progress(), 0.5, 1e-3);
    EXPECT_EQ(sprite->label, "出场 16/30");
    Color middle = sprite->color;

    // Seventy steps in all make about 1.17 s, past the end. Time is held at 1, and the label stays
    // on 30/30 instead of counting on to a 31st frame.
    for (int i = 0; i < 40; ++i) world.Step(kFrame);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(player->time(), 1) << "it stops at its length";
    EXPECT_EQ(player->progress(), 1);
    EXPECT_EQ(sprite->label, "出场 30/30");
    EXPECT_FALSE(sprite->color == middle) << "the frames differ";

    // The film overwrites the view's label and colour while it shows; releasing puts back what
    // they were before, even after the film has ended.
    player->ReleaseTarget();
    EXPECT_EQ(sprite->label, "screen");
    EXPECT_EQ(sprite->color, Color(0.1f, 0.2f, 0.3f, 1));
    player->Play();
    EXPECT_EQ(player->time(), 0) << "playing a finished film starts it over";
}

TEST(FilmPlayerTest, LoopingWrapsAndAClipOfNoLengthIsDoneAtOnce) {
    World world;
    auto* player = world.CreateObject("Loop")->AddComponent<FilmPlayer>();
    player->looping = true;
    player->SetClip({"loop", 0.5f, 30});
    player->Play();
    // One step longer than two whole loops: 1.2 - 2 * 0.5 = 0.2. Subtracting the length just once
    // would leave 0.7, beyond the end of the clip.
    player->Step(1.2);
    EXPECT_TRUE(player->isPlaying());
    EXPECT_NEAR(player->time(), 0.2, 1e-6);

    // Looping is still on, so the step below would have to wrap by a length of zero. A clip
    // without length counts as finished and its time stays at 0.
    player->SetClip({"blank", 0, 30});
    EXPECT_EQ(player->progress(), 1) << "no division by a zero length";
    player->Play();
    player->Step(kFrame);
    EXPECT_EQ(player->time(), 0);
    EXPECT_EQ(player->frame(), 0);
}

// ---- content ------------------------------------------------------------------------------------

TEST(ViewServicesContentTest, TemplatesDeclareMasksCamerasParticlesAndFilms) {
    // FilmPlayer stands before SpriteView here, yet the player must still find the view as its
    // target, so the lookup cannot depend on the order of the components.
    const char* text = R"(
template: ViewServicesTest.Ultimate
components:
  - FilmPlayer: {clip: "出场:2.5", looping: true}
  - SpriteView: {label: screen}
children:
  - name: 奥义视角
    active: false
    components:
      - Camera: {orthographicSize: 3, depth: 2, viewportOrigin: [0.6, 0.6], viewportSize: [0.4, 0.4], clearBackground: false}
  - name: 遮罩
    components:
      - ShapeMask: {sprite: 遮罩1, size: [2, 3], shape: ellipse}
  - name: 粒子
    components:
      - ParticleSource: {rate: 40, lifetime: 0.6, startColor: "#ff8000", shape: rect, playOnEnable: false, maxParticles: 12}
)";
    std::vector<ContentError> errors = LoadTemplatesFromString(text, "ultimate.yaml");
    ASSERT_TRUE(errors.empty()) << Describe(errors);
    World world;
    GameObject* ultimate = world.Instantiate(*Resources::Load("ViewServicesTest.Ultimate"));
    auto* film = ultimate->GetComponent<FilmPlayer>();
    EXPECT_EQ(film->clip().name, "出场");
    EXPECT_EQ(film->length(), 2.5f);
    EXPECT_TRUE(film->looping);
    EXPECT_EQ(film->target(), ultimate->GetComponent<SpriteView>());

    // Children keep the order in which they are declared, and the inactive camera child still
    // takes up index 0.
    auto* camera = ultimate->children()[0]->GetComponent<Camera>();
    EXPECT_EQ(camera->depth, 2);
    EXPECT_EQ(camera->viewportSize, Vec2(0.4f, 0.4f));
    EXPECT_FALSE(camera->clearBackground);
    auto* mask = ultimate->children()[1]->GetComponent<ShapeMask>();
    EXPECT_EQ(mask->sprite, "遮罩1");
    EXPECT_EQ(mask->shape, "ellipse");
    auto* particles = ultimate->children()[2]->GetComponent<ParticleSource>();
    // The field from the content has to be in place before the source is enabled; otherwise it
    // would already be playing by default.
    EXPECT_FALSE(particles->isPlaying());
    EXPECT_EQ(particles->maxParticles, 12);
    // Hex 80 is 128, so green is 128 / 255, and a colour written with six digits has full alpha.
    EXPECT_EQ(particles->startColor, Color(1, 128 / 255.0f, 0, 1));
}

// ---- drawings made of parts ---------------------------------------------------------------------

TEST(SketchTest, PartsReplaceTheQuadFollowTheTransformAndTakeTheViewsColourAndFlash) {
    World world;
    SpriteView* view = AddSprite(world, "Figure", {0.5f, 1, 1, 0.5f});
    view->transform()->SetPosition({10, 2, 0});
    view->sortingOrder = 7;
    // Points are relative to the object, and the bar's 0.5 is its full thickness. Parts are drawn
    // in list order, which the indices below rely on.
    view->sketch = {SketchPart::Bar({0, 0}, {2, 0}, 0.5f, {1, 0.5f, 1, 1}),
                    SketchPart::Disc({0, 1}, {0.25f, 0.25f}, Color::White()),
                    SketchPart::Triangle({0, 0}, {1, 0}, {0, 1}, {0, 0, 1, 1})};
    RenderList list = RenderCollector::Collect(world);
    ASSERT_EQ(list.sprites.size(), 3u) << "one draw per part, no quad of its own";
    EXPECT_EQ(list.sprites[0].shape, ShapeKind::Capsule);
    EXPECT_EQ(list.sprites[1].shape, ShapeKind::Ellipse);
    EXPECT_EQ(list.sprites[2].shape, ShapeKind::Polygon);
    for (const SpriteDraw& d : list.sprites) {
        EXPECT_EQ(d.sortingOrder, 7);
        EXPECT_TRUE(d.label.empty()) << "a drawing prints no name on itself";
    }
    // The bar runs from x 10 to 12 at y 2, a quarter unit to each side.
    EXPECT_NEAR(list.sprites[0].corners[0].x, 10, 1e-4f);
    EXPECT_NEAR(list.sprites[0].corners[0].y, 1.75f, 1e-4f);
    EXPECT_NEAR(list.sprites[0].corners[2].x, 12, 1e-4f);
    EXPECT_NEAR(list.sprites[0].corners[2].y, 2.25f, 1e-4f);
    // Multiplied channel by channel: (1, 0.5, 1, 1) times (0.5, 1, 1, 0.5) gives (0.5, 0.5, 1,
    // 0.5).
    ExpectColor(list.sprites[0].color, {0.5f, 0.5f, 1, 0.5f}, "part colour times the view's");
    EXPECT_EQ(list.sprites[2].corners[3], list.sprites[2].corners[2]) << "a triangle repeats its last corner";

    // Facing left mirrors every part about the object; a flash lies over each part's colour.
    view->flipX = true;
    view->material.SetFloat("_FlashAmount", 1);
    list = RenderCollector::Collect(world);
    ASSERT_EQ(list.sprites.size(), 3u);
    // The bar's far end was 2 to the right of the object at x = 10 and is now 2 to the left, at 8.
    // The corners are already mirrored, and the draw carries the flip flag as well.
    EXPECT_NEAR(list.sprites[0].corners[1].x, 8, 1e-4f);
    EXPECT_TRUE(list.sprites[0].flipX);
    // The flash comes after the part and view colours are multiplied: it replaces the tint
    // completely, while the view's alpha of 0.5 remains.
    ExpectColor(list.sprites[1].color, {1, 1, 1, 0.5f}, "a full flash turns every part white");

    view->sketch.clear();
    list = RenderCollector::Collect(world);
    ASSERT_EQ(list.sprites.size(), 1u) << "without parts the view is its labelled quad again";
    EXPECT_EQ(list.sprites[0].label, "Figure");
}
