/*
 * Maps between screen pixels and the fixed reference canvas, and decides the order in which
 * canvases and their objects draw. Both conversions share one scale, taken from the screen height,
 * and one left margin, so they undo each other. Drawing order has two levels: ActiveCanvases sorts
 * the canvases, then ObjectsInDrawOrder walks the objects of one of them.
 */
#include "engine/Canvas.h"

#include <algorithm>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/World.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Canvas);

void Canvas::VisitFields(FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("sortingOrder", sortingOrder);
}

// Falls back to 1 on a screen without height, because ScreenToCanvas divides by the result.
float Canvas::ScaleFor(Vec2 screenSize) {
    return screenSize.y > 0 ? screenSize.y / kReferenceHeight : 1.0f;
}

Vec2 Canvas::ScreenToCanvas(Vec2 screen, Vec2 screenSize) {
    float scale = ScaleFor(screenSize);
    // The margin is 240 on a 2400x1080 screen and -240 on 1440x1080, where the canvas sticks out
    // on both sides.
    float left = (screenSize.x - kReferenceWidth * scale) / 2;
    return {(screen.x - left) / scale, screen.y / scale};
}

Vec2 Canvas::CanvasToScreen(Vec2 canvas, Vec2 screenSize) {
    float scale = ScaleFor(screenSize);
    float left = (screenSize.x - kReferenceWidth * scale) / 2;
    return {canvas.x * scale + left, canvas.y * scale};
}

namespace {
Vec2 ScreenSizeOf(const Canvas& canvas) {
    World* w = canvas.world();
    return w ? w->input.screenSize : Vec2{Canvas::kReferenceWidth, Canvas::kReferenceHeight};
}
}  // namespace

Vec2 Canvas::ScreenToCanvas(Vec2 screen) const { return ScreenToCanvas(screen, ScreenSizeOf(*this)); }

Vec2 Canvas::CanvasToScreen(Vec2 canvas) const { return CanvasToScreen(canvas, ScreenSizeOf(*this)); }

std::vector<Canvas*> Canvas::ActiveCanvases(const World& world) {
    // The world keeps its enabled canvases in creation order, as FindObjectsOfType<Canvas> finds them.
    std::vector<Canvas*> canvases;
    canvases.reserve(world.liveCanvases().size());
    for (Component* c : world.liveCanvases()) canvases.push_back(static_cast<Canvas*>(c));
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return canvases;
}

namespace {
// Testing each object's own switch is enough, since the caller has checked the ancestors and an
// inactive parent ends the walk. The owner is exempt from the nested test because the walk starts
// on its object.
void CollectActive(GameObject& object, const Canvas& owner, std::vector<GameObject*>& out) {
    if (!object.activeSelf()) return;
    if (Canvas* nested = object.GetComponent<Canvas>(); nested && nested != &owner) return;
    out.push_back(&object);
    for (const auto& child : object.children()) CollectActive(*child, owner, out);
}
}  // namespace

std::vector<GameObject*> Canvas::ObjectsInDrawOrder() const {
    std::vector<GameObject*> out;
    if (gameObject() && gameObject()->activeInHierarchy()) CollectActive(*gameObject(), *this, out);
    return out;
}

}  // namespace engine
