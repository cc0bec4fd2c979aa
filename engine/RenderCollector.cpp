#include "engine/RenderCollector.h"

#include <algorithm>

#include "engine/Camera.h"
#include "engine/DrawHook.h"
#include "engine/ParticleSource.h"
#include "engine/ShapeMask.h"
#include "engine/TriggerArea.h"
#include "engine/Physics2D.h"
#include "engine/ScreenEffects.h"
#include "engine/SpriteView.h"
#include "engine/TextMesh.h"
#include "engine/UIRender.h"
#include "engine/World.h"

namespace engine {

namespace {

void AddHitBoxes(const World& world, std::vector<SpriteDraw>& sprites) {
    for (const TriggerArea* collider : world.FindObjectsOfType<TriggerArea>()) {
        Bounds2D b = collider->WorldBounds();
        SpriteDraw draw;
        draw.corners[0] = b.min;
        draw.corners[1] = {b.max.x, b.min.y};
        draw.corners[2] = b.max;
        draw.corners[3] = {b.min.x, b.max.y};
        draw.color = Color::FromName(collider->name().c_str());
        draw.shape = ShapeKind::Outline;
        draw.sortingOrder = RenderCollector::kHitBoxSortingOrder;
        sprites.push_back(draw);
    }
}

}  // namespace

RenderList RenderCollector::Collect(World& world) {
    for (DrawHook* hook : world.FindObjectsOfType<DrawHook>()) hook->BeforeDraw();

    RenderList list;
    Camera* mainCamera = Camera::FirstActive(world);
    list.camera = mainCamera ? mainCamera->View() : CameraView{};

    // FindObjectsOfType lists components in creation order, which the stable sort keeps for ties.
    for (const SpriteView* renderer : world.FindObjectsOfType<SpriteView>()) renderer->AppendDraws(list.sprites);
    for (const ParticleSource* source : world.FindObjectsOfType<ParticleSource>()) source->AppendDraws(list.sprites);
    std::stable_sort(list.sprites.begin(), list.sprites.end(),
                     [](const SpriteDraw& a, const SpriteDraw& b) { return a.sortingOrder < b.sortingOrder; });
    if (Physics2D::showHitBoxes) AddHitBoxes(world, list.sprites);

    for (const TextMesh* text : world.FindObjectsOfType<TextMesh>()) list.texts.push_back(text->MakeDraw());
    std::stable_sort(list.texts.begin(), list.texts.end(),
                     [](const TextDraw& a, const TextDraw& b) { return a.sortingOrder < b.sortingOrder; });

    for (const ShapeMask* mask : world.FindObjectsOfType<ShapeMask>()) list.masks.push_back(mask->MakeDraw());

    // Every camera sees the same world; each second view carries its own passes.
    std::vector<Camera*> secondViews = Camera::SecondViews(world);
    for (const Camera* camera : secondViews) {
        WorldPicture picture;
        picture.camera = camera->View();
        picture.sprites = list.sprites;
        picture.texts = list.texts;
        picture.masks = list.masks;
        list.overlays.push_back(std::move(picture));
    }
    for (const ScreenEffects* effects : world.FindObjectsOfType<ScreenEffects>()) {
        WorldPicture* picture = &list;
        const Camera* owner = effects->GetComponent<Camera>();
        for (size_t i = 0; i < secondViews.size(); ++i)
            if (secondViews[i] == owner) picture = &list.overlays[i];
        for (const ScreenPassDraw& pass : effects->ActivePasses()) picture->passes.push_back(pass);
    }

    CollectUIDraws(world, list.ui);
    return list;
}

}  // namespace engine
