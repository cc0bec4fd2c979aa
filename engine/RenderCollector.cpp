#include "engine/RenderCollector.h"

#include <algorithm>

#include "engine/Camera.h"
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
    RenderList list;
    list.camera = Camera::MainView(world);

    // FindObjectsOfType lists components in creation order, which the stable sort keeps for ties.
    for (const SpriteView* renderer : world.FindObjectsOfType<SpriteView>())
        list.sprites.push_back(renderer->MakeDraw());
    std::stable_sort(list.sprites.begin(), list.sprites.end(),
                     [](const SpriteDraw& a, const SpriteDraw& b) { return a.sortingOrder < b.sortingOrder; });
    if (Physics2D::showHitBoxes) AddHitBoxes(world, list.sprites);

    for (const TextMesh* text : world.FindObjectsOfType<TextMesh>()) list.texts.push_back(text->MakeDraw());
    std::stable_sort(list.texts.begin(), list.texts.end(),
                     [](const TextDraw& a, const TextDraw& b) { return a.sortingOrder < b.sortingOrder; });

    for (const ScreenEffects* effects : world.FindObjectsOfType<ScreenEffects>())
        for (const ScreenPassDraw& pass : effects->ActivePasses()) list.passes.push_back(pass);

    CollectUIDraws(world, list.ui);
    return list;
}

}  // namespace engine
