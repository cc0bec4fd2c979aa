#include "app/SmokeScene.h"

#include <cmath>

#include "engine/Camera.h"
#include "engine/ScreenEffects.h"
#include "engine/SpriteRenderer.h"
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
        origin_ = transform()->localPosition;
    }
    void Update() override {
        Component::Update();
        float phase = engine::Time::time() / secondsPerSwing * 2 * 3.14159265f;
        transform()->localPosition = origin_ + engine::Vec3{amplitude * std::sin(phase), 0, 0};
        // Face the way it moves: a half turn about y mirrors it.
        transform()->localEulerAngles.y = std::cos(phase) >= 0 ? 0.0f : 180.0f;
    }

private:
    engine::Vec3 origin_;
};

engine::SpriteRenderer* AddSprite(engine::World& world, const char* name, engine::Vec3 position, engine::Vec2 size,
                                  const char* shape, engine::Color color, int sortingOrder) {
    engine::GameObject* o = world.CreateObject(name);
    o->transform()->localPosition = position;
    auto* r = o->AddComponent<engine::SpriteRenderer>();
    r->sprite = name;
    r->size = size;
    r->shape = shape;
    r->color = color;
    r->sortingOrder = sortingOrder;
    return r;
}

}  // namespace

void BuildSmokeScene(engine::World& world) {
    using engine::Color;
    engine::GameObject* cameraObject = world.CreateObject("Main Camera");
    cameraObject->transform()->localPosition = {0, 0, -10};
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->orthographicSize = 5;
    cameraObject->AddComponent<engine::ScreenEffects>();

    AddSprite(world, "Stage", {0, -3.8f, 0}, {17, 1.2f}, "rect", {0.25f, 0.27f, 0.32f, 1}, -10);

    engine::SpriteRenderer* ninja = AddSprite(world, "Ninja", {-4, -1.7f, 0}, {1.4f, 3}, "rect",
                                              Color::FromName("Ninja"), 0);
    ninja->label = "忍者";

    engine::SpriteRenderer* ronin = AddSprite(world, "Ronin", {4, -1.7f, 0}, {1.4f, 3}, "rect",
                                              Color::FromName("Ronin"), 0);
    ronin->transform()->localEulerAngles.y = 180;  // facing left

    engine::SpriteRenderer* slash = AddSprite(world, "SlashEffect", {-2.6f, -1.2f, 0}, {2.2f, 1.2f}, "ellipse",
                                              Color::FromName("slash", 0.55f), 5);
    slash->label = "slash";

    AddSprite(world, "HitBox", {4, -1.7f, 0}, {1.6f, 3.2f}, "outline", {1, 0.3f, 0.3f, 1}, 20);

    engine::SpriteRenderer* mover = AddSprite(world, "Mover", {0, 1, 0}, {1, 1}, "ellipse",
                                              Color::FromName("Mover"), 2);
    mover->gameObject()->AddComponent<SmokeSwinger>();

    engine::GameObject* greeting = world.CreateObject("Greeting");
    greeting->transform()->localPosition = {0, 3, 0};
    auto* text = greeting->AddComponent<engine::TextMesh>();
    text->text = "你好，世界";
    text->size = 0.9f;
    text->color = {1, 0.95f, 0.8f, 1};
    text->sortingOrder = 10;
}
