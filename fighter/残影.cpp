/*
 * Runs the trail in two steps per update: first it fades the ghosts already out and drops the
 * finished ones, then it may leave one new ghost. Because the fade comes first, ghosts go on
 * fading after the effect is switched off. The list of ghosts ties the steps together and lets the
 * trail clear up when it is destroyed.
 */
#include "fighter/残影.h"

#include "engine/ComponentRegistry.h"
#include "engine/SpriteView.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"

ENGINE_REGISTER_COMPONENT(残影);

// The ghost list is left out, so it starts empty; sharing it would make two trails fade and
// destroy the same ghosts.
残影::残影(const 残影& other)
    : Component(other),
      openGhoseEffect(other.openGhoseEffect),
      durationTime(other.durationTime),
      spawnTimeval(other.spawnTimeval),
      spawnTimer(0),
      ghostColor(other.ghostColor),
      sr(other.sr) {}

void 残影::VisitFields(engine::FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("openGhoseEffect", openGhoseEffect);
    v.Field("durationTime", durationTime);
    v.Field("spawnTimeval", spawnTimeval);
    v.Field("ghostColor", ghostColor);
}

void 残影::Awake() {
    Component::Awake();
    if (!sr) sr = gameObject()->GetComponentInChildren<engine::SpriteView>(true);
}

void 残影::Update() {
    Component::Update();
    const float dt = engine::Time::deltaTime();

    // Runs backwards so that erasing an entry doesn't shift those still to be visited.
    for (int i = static_cast<int>(ghostList.size()) - 1; i >= 0; --i) {
        engine::GameObject* ghost = ghostList[i].Get();
        if (!ghost || ghost->destroyRequested()) {
            ghostList.erase(ghostList.begin() + i);
            continue;
        }
        engine::SpriteView* sprite = ghost->GetComponent<engine::SpriteView>();
        bool gone = !sprite || durationTime <= 0;
        if (!gone) {
            // The step is a share of the full fade: alpha 0.8 over 0.5 seconds loses 0.16 in a 0.1
            // second frame. The test above keeps a zero duration out of the division.
            sprite->color.a -= ghostColor.a / durationTime * dt;
            gone = sprite->color.a <= 0;
        }
        if (gone) {
            engine::Destroy(ghost);
            ghostList.erase(ghostList.begin() + i);
        }
    }

    if (!openGhoseEffect) return;
    spawnTimer += dt;
    if (spawnTimer < spawnTimeval) return;
    // The overshoot is dropped: with an interval of 0.1 and frames of 0.04, a ghost comes every
    // 0.12 seconds.
    spawnTimer = 0;
    engine::SpriteView* source = sr.Get();
    if (!source || durationTime <= 0 || !world()) return;

    engine::GameObject* ghost = world()->CreateObject("ghost");
    engine::Transform* from = source->transform();
    ghost->transform()->SetPosition(from->position());
    ghost->transform()->SetEulerAngles(from->eulerAngles());
    ghost->transform()->localScale = from->localScale;
    auto* copy = ghost->AddComponent<engine::SpriteView>();
    copy->sprite = source->sprite;
    copy->size = source->size;
    copy->shape = source->shape;
    copy->label = source->label;
    copy->flipX = source->flipX;
    copy->flipY = source->flipY;
    copy->sketch = source->sketch;  // a drawn figure leaves a copy of its pose
    copy->sortingOrder = source->sortingOrder - 1;
    copy->color = ghostColor;
    ghostList.push_back(ghost);
}

void 残影::OnDestroy() {
    // Ghosts are made in the world, not under this object, so they have to be destroyed one by
    // one.
    for (const engine::Ref<engine::GameObject>& ghost : ghostList)
        if (engine::GameObject* object = ghost.Get()) engine::Destroy(object);
    ghostList.clear();
    Component::OnDestroy();
}
