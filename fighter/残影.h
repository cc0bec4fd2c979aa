#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class SpriteView;
}

// A trail of fading copies of a sprite. While `openGhoseEffect` is on, every `spawnTimeval`
// seconds a copy of `sr` (its sprite, place, turn and scale, drawn just behind it, tinted
// `ghostColor`) is left in the world; each copy fades from `ghostColor.a` to nothing in
// `durationTime` seconds and is then destroyed. A trail with no fade time leaves no copies.
class 残影 : public engine::Component {
    ENGINE_COMPONENT(残影)
public:
    残影() = default;
    残影(const 残影& other);  // a copy starts without copies of its own

    bool openGhoseEffect = false;
    float durationTime = 0;
    float spawnTimeval = 0;
    float spawnTimer = 0;
    engine::Color ghostColor{1, 1, 1, 1};
    engine::Ref<engine::SpriteView> sr;  // the first sprite on the object or below, when unset
    std::vector<engine::Ref<engine::GameObject>> ghostList;

    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
};
