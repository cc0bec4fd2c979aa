/*
 * Builds a scene that exercises sprites, text, controls, animation and a second camera together.
 * BuildSmokeScene places the main camera and plain sprites in code, then takes the walker from a
 * template and hands its animator to BuildSmokeUI, whose slider sets its speed; BuildSmokeViews
 * adds pieces from further templates. The small components work out their state afresh from
 * Time::time() on each Update. Where a template is not found, its piece is left out and the rest
 * is still built.
 */
#include "app/SmokeScene.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/Content.h"
#include "engine/Canvas.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/ScreenEffects.h"
#include "engine/UIButton.h"
#include "engine/UIImage.h"
#include "engine/UISlider.h"
#include "engine/UIText.h"
#include "engine/SpriteView.h"
#include "engine/TextMesh.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace {

// Swings its object along x around where it started.
class SmokeSwinger : public engine::Component {
    ENGINE_COMPONENT(SmokeSwinger)
public:
    float amplitude = 3;
    float secondsPerSwing = 2;

    void Start() override {
        Component::Start();
        // Local, so a swinging child moves relative to its parent. Taken once: a position set from
        // elsewhere later is overwritten by the next Update.
        origin_ = transform()->localPosition;
    }
    void Update() override {
        Component::Update();
        // One full turn of 2 pi per swing: with 2 seconds per swing, time 0.5 gives pi/2, a sine
        // of 1 and so x = origin + 3.
        float phase = engine::Time::time() / secondsPerSwing * 2 * 3.14159265f;
        // Worked out from the origin each time instead of added to the last position, so no error
        // builds up over the frames.
        transform()->localPosition = origin_ + engine::Vec3{amplitude * std::sin(phase), 0, 0};
        // Face the way it moves: a half turn about y mirrors it.
        transform()->localEulerAngles.y = std::cos(phase) >= 0 ? 0.0f : 180.0f;
    }

private:
    engine::Vec3 origin_;
};

// Pulses the flash of the sprite on its object: "_FlashAmount" rises and falls toward purple.
class SmokeFlasher : public engine::Component {
    ENGINE_COMPONENT(SmokeFlasher)
public:
    void Update() override {
        Component::Update();
        if (auto* sprite = GetComponent<engine::SpriteView>()) {
            // fabs folds the negative half of the sine up, so the amount runs between 0 and 0.9
            // and peaks about once a second (every pi/3).
            sprite->material.SetFloat("_FlashAmount", 0.9f * std::fabs(std::sin(engine::Time::time() * 3)));
            sprite->material.SetColor("_FlashColor", {0.65f, 0, 1, 1});
        }
    }
};

// Switches the second camera's object on for four seconds, then off for one, and says so.
class SmokeViewSwitch : public engine::Component {
    ENGINE_COMPONENT(SmokeViewSwitch)
public:
    engine::Ref<engine::GameObject> view;
    engine::Ref<engine::TextMesh> caption;

    void Update() override {
        Component::Update();
        // The remainder runs from 0 up to 5: time 7 gives 2 and the view is on, time 9.5 gives 4.5
        // and it is off.
        bool on = std::fmod(engine::Time::time(), 5.0f) < 4;
        // `view` is empty when its template was not found. SetActive is called only when the state
        // has to change, not on every frame.
        if (engine::GameObject* v = view.Get(); v && v->activeSelf() != on) v->SetActive(on);
        if (caption) caption->text = on ? "第二摄像机：开" : "第二摄像机：关";
    }
};

engine::SpriteView* AddSprite(engine::World& world, const char* name, engine::Vec3 position, engine::Vec2 size,
                                  const char* shape, engine::Color color, int sortingOrder) {
    engine::GameObject* o = world.CreateObject(name);
    o->transform()->localPosition = position;
    auto* r = o->AddComponent<engine::SpriteView>();
    r->sprite = name;
    r->size = size;
    r->shape = shape;
    r->color = color;
    r->sortingOrder = sortingOrder;
    return r;
}

engine::GameObject* AddWidget(engine::GameObject* parent, const char* name, engine::Vec2 position, engine::Vec2 size) {
    engine::GameObject* o = parent->CreateChild(name);
    auto* rect = o->AddComponent<engine::RectTransform>();
    rect->anchoredPosition = position;
    rect->size = size;
    return o;
}

engine::UIText* AddLabel(engine::GameObject* parent, const char* name, engine::Vec2 position, const char* text) {
    engine::GameObject* o = AddWidget(parent, name, position, {520, 70});
    auto* label = o->AddComponent<engine::UIText>();
    label->text = text;
    label->fontSize = 44;
    return label;
}

// A button with Chinese text that counts its clicks, and a slider that sets the walker's
// animation speed.
void BuildSmokeUI(engine::World& world, engine::Ref<engine::Animator> walker) {
    engine::GameObject* canvas = world.CreateObject("Canvas");
    canvas->AddComponent<engine::Canvas>();

    engine::GameObject* button = AddWidget(canvas, "StartButton", {-560, -400}, {360, 110});
    button->AddComponent<engine::UIImage>()->color = {0.2f, 0.45f, 0.8f, 1};
    engine::UIText* caption = AddLabel(button, "Caption", {0, 0}, "开始战斗");
    auto* clicks = button->AddComponent<engine::UIButton>();
    engine::Ref<engine::UIText> captionRef = caption;
    // Shared, because the lambda is not mutable and could not change a plain int it captured;
    // copies of the listener also keep one common count.
    auto count = std::make_shared<int>(0);
    clicks->AddClickListener([captionRef, count] {
        ++*count;
        engine::Log::Info("按钮点击 " + std::to_string(*count));
        if (captionRef) captionRef->text = "已点击 " + std::to_string(*count) + " 次";
    });

    engine::GameObject* sliderObject = AddWidget(canvas, "SpeedSlider", {300, -400}, {600, 40});
    auto* slider = sliderObject->AddComponent<engine::UISlider>();
    slider->minValue = 0;
    slider->maxValue = 3;
    // Matches the label's 速度 1.0. The listener is attached only afterwards, so the walker's own
    // speed stays untouched until the slider reports a change.
    slider->SetValueWithoutNotify(1);
    engine::UIText* speedLabel = AddLabel(canvas, "SpeedLabel", {300, -330}, "速度 1.0");
    engine::Ref<engine::UIText> speedRef = speedLabel;
    slider->AddValueChangedListener([walker, speedRef](float value) {
        if (walker) walker->speed = value;
        char text[32];
        std::snprintf(text, sizeof text, "速度 %.1f", value);
        if (speedRef) speedRef->text = text;
    });
}

// Looks at direct children only and returns the first match, or null. The parent keeps ownership
// of the child.
engine::GameObject* ChildNamed(engine::GameObject* parent, const char* name) {
    for (const auto& child : parent->children())
        if (child->name == name) return child.get();
    return nullptr;
}

// Returns null when no template has that name, so callers that go on to use the object test it
// first.
engine::GameObject* Spawn(engine::World& world, const char* templateName, engine::Vec3 position) {
    const engine::GameObject* found = engine::Resources::Load(templateName);
    return found ? world.Instantiate(*found, position, {0, 0, 0}) : nullptr;
}

// The drawing services from content: materials, a mask, particles and a second camera.
void BuildSmokeViews(engine::World& world) {
    if (engine::GameObject* looks = Spawn(world, "SmokeLooks", {-6.2f, 2.2f, 0})) {
        if (engine::GameObject* flash = ChildNamed(looks, "闪光")) flash->AddComponent<SmokeFlasher>();
        if (engine::GameObject* wave = ChildNamed(looks, "波动"))
            wave->GetComponent<engine::SpriteView>()->material.SetFloat("_WaveStrength", 0.12f);
    }
    if (engine::GameObject* panel = Spawn(world, "SmokeMaskPanel", {1.3f, -2.2f, 0}))
        if (engine::GameObject* mask = ChildNamed(panel, "遮罩")) {
            // Sits on the mask, not the panel, so the mask slides 1.2 to either side while the
            // panel's own object stays where it is.
            auto* swing = mask->AddComponent<SmokeSwinger>();
            swing->amplitude = 1.2f;
            swing->secondsPerSwing = 3;
        }
    Spawn(world, "SmokeFountain", {7, -3.1f, 0});

    // Far above the stage, whose objects are placed within five units of y = 0, so it stays out of
    // the main camera's picture.
    engine::GameObject* second = Spawn(world, "SmokeSecondView", {0, 100, -10});
    engine::GameObject* captionObject = world.CreateObject("SecondViewCaption");
    captionObject->transform()->localPosition = {6.3f, 0.85f, 0};
    auto* caption = captionObject->AddComponent<engine::TextMesh>();
    caption->size = 0.32f;
    caption->color = {0.7f, 1, 0.9f, 1};
    caption->sortingOrder = 10;
    // On an object of its own: the object being switched off is then not the one that must switch
    // it on again.
    auto* viewSwitch = world.CreateObject("SecondViewSwitch")->AddComponent<SmokeViewSwitch>();
    viewSwitch->view = second;
    viewSwitch->caption = caption;
}

}  // namespace

void BuildSmokeScene(engine::World& world) {
    using engine::Color;
    engine::GameObject* cameraObject = world.CreateObject("Main Camera");
    cameraObject->transform()->localPosition = {0, 0, -10};
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->orthographicSize = 5;
    cameraObject->AddComponent<engine::ScreenEffects>();

    // Centre -3.8 and height 1.2 put the top at -3.2, which is also where the fighters' lower edge
    // lies (-1.7 less half of 3), so they stand on it.
    AddSprite(world, "Stage", {0, -3.8f, 0}, {17, 1.2f}, "rect", {0.25f, 0.27f, 0.32f, 1}, -10);

    engine::SpriteView* ninja = AddSprite(world, "Ninja", {-4, -1.7f, 0}, {1.4f, 3}, "rect",
                                              Color::FromName("Ninja"), 0);
    ninja->label = "忍者";

    engine::SpriteView* ronin = AddSprite(world, "Ronin", {4, -1.7f, 0}, {1.4f, 3}, "rect",
                                              Color::FromName("Ronin"), 0);
    ronin->transform()->localEulerAngles.y = 180;  // facing left

    engine::SpriteView* slash = AddSprite(world, "SlashEffect", {-2.6f, -1.2f, 0}, {2.2f, 1.2f}, "ellipse",
                                              Color::FromName("slash", 0.55f), 5);
    slash->label = "slash";

    // Centred on Ronin and 0.1 larger on each side; order 20 against Ronin's 0 puts the outline in
    // front.
    AddSprite(world, "HitBox", {4, -1.7f, 0}, {1.6f, 3.2f}, "outline", {1, 0.3f, 0.3f, 1}, 20);

    engine::SpriteView* mover = AddSprite(world, "Mover", {0, 1, 0}, {1, 1}, "ellipse",
                                              Color::FromName("Mover"), 2);
    mover->gameObject()->AddComponent<SmokeSwinger>();

    engine::GameObject* greeting = world.CreateObject("Greeting");
    greeting->transform()->localPosition = {0, 3, 0};
    auto* text = greeting->AddComponent<engine::TextMesh>();
    text->text = "你好，世界";
    text->size = 0.9f;
    text->color = {1, 0.95f, 0.8f, 1};
    text->sortingOrder = 10;

    // The walker comes from content: its looping clip's events step it and log.
    engine::Ref<engine::Animator> walkerAnimator;
    // Its template sits with the app (its script class is the app's own), not in the game content.
    if (!engine::Resources::Has("SmokeWalker")) engine::LoadTemplatesFromFile(INKSTORM_APP_CONTENT_DIR "/smoke_walker.yaml");
    // Without the template the walker is left out and walkerAnimator stays empty, which the
    // slider's listener allows for.
    if (const engine::GameObject* walkerTemplate = engine::Resources::Load("SmokeWalker")) {
        engine::GameObject* walker = world.Instantiate(*walkerTemplate, {-1, 0, 0}, {0, 0, 0});
        walkerAnimator = walker->GetComponent<engine::Animator>();
    }
    // Comes after the walker, because the slider's listener copies the Ref as it is now.
    BuildSmokeUI(world, walkerAnimator);
    BuildSmokeViews(world);
}
