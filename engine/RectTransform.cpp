#include "engine/RectTransform.h"

#include <unordered_map>

#include "engine/Canvas.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(RectTransform);

void RectTransform::VisitFields(FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("anchor", anchor);
    v.Field("anchoredPosition", anchoredPosition);
    v.Field("size", size);
    v.Field("pivot", pivot);
}

namespace {

// A rect on the canvas and the scale that the object's children inherit.
struct Placement {
    Rect rect;
    Vec2 scale{1, 1};
};

Rect WithPositiveSize(Rect r) {
    if (r.width < 0) {
        r.x += r.width;
        r.width = -r.width;
    }
    if (r.height < 0) {
        r.y += r.height;
        r.height = -r.height;
    }
    return r;
}

Vec2 LocalScaleOf(const GameObject& object) {
    const Transform* t = object.transform();
    return t ? Vec2{t->localScale.x, t->localScale.y} : Vec2{1, 1};
}

// The placements kept while a RectTransform::SamePlacements lives, or nullptr.
thread_local std::unordered_map<const GameObject*, Placement>* keptPlacements = nullptr;

Placement WorkedOut(const GameObject* object);

Placement PlacementOf(const GameObject* object) {
    if (!keptPlacements || !object) return WorkedOut(object);
    if (auto it = keptPlacements->find(object); it != keptPlacements->end()) return it->second;
    const Placement placement = WorkedOut(object);
    keptPlacements->emplace(object, placement);
    return placement;
}

Placement WorkedOut(const GameObject* object) {
    if (!object || object->GetComponent<Canvas>()) return {Canvas::FullRect(), {1, 1}};
    Placement parent = PlacementOf(object->parent());
    Vec2 localScale = LocalScaleOf(*object);
    Vec2 scale{parent.scale.x * localScale.x, parent.scale.y * localScale.y};
    Placement out;
    out.scale = scale;
    if (const RectTransform* layout = object->GetComponent<RectTransform>()) {
        Vec2 anchorPoint{parent.rect.x + layout->anchor.x * parent.rect.width,
                         parent.rect.y + layout->anchor.y * parent.rect.height};
        Vec2 pivotPoint{anchorPoint.x + layout->anchoredPosition.x * parent.scale.x,
                        anchorPoint.y + layout->anchoredPosition.y * parent.scale.y};
        float width = layout->size.x * scale.x;
        float height = layout->size.y * scale.y;
        out.rect = {pivotPoint.x - layout->pivot.x * width, pivotPoint.y - layout->pivot.y * height, width, height};
    } else {
        // A plain object fills its parent, scaled about the parent's centre.
        Vec2 center = parent.rect.Center();
        float width = parent.rect.width * localScale.x;
        float height = parent.rect.height * localScale.y;
        out.rect = {center.x - width / 2, center.y - height / 2, width, height};
    }
    out.rect = WithPositiveSize(out.rect);
    return out;
}

}  // namespace

RectTransform::SamePlacements::SamePlacements() {
    if (keptPlacements) return;
    keptPlacements = new std::unordered_map<const GameObject*, Placement>();
    owner_ = true;
}

RectTransform::SamePlacements::~SamePlacements() {
    if (!owner_) return;
    delete keptPlacements;
    keptPlacements = nullptr;
}

Rect RectTransform::CanvasRect() const {
    return gameObject() ? PlacementOf(gameObject()).rect : Rect{0, 0, size.x, size.y};
}

Vec2 RectTransform::CanvasScale() const { return gameObject() ? PlacementOf(gameObject()).scale : Vec2{1, 1}; }

Vec2 RectTransform::AnchoredPositionFor(Vec2 canvasPoint) const {
    if (!gameObject() || gameObject()->GetComponent<Canvas>()) return anchoredPosition;
    Placement parent = PlacementOf(gameObject()->parent());
    Vec2 anchorPoint{parent.rect.x + anchor.x * parent.rect.width, parent.rect.y + anchor.y * parent.rect.height};
    Vec2 offset = canvasPoint - anchorPoint;
    return {parent.scale.x != 0 ? offset.x / parent.scale.x : 0, parent.scale.y != 0 ? offset.y / parent.scale.y : 0};
}

Rect RectTransform::CanvasRectOf(const GameObject& object) { return PlacementOf(&object).rect; }

Vec2 RectTransform::CanvasScaleOf(const GameObject& object) { return PlacementOf(&object).scale; }

}  // namespace engine
