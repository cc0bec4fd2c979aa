/*
 * Turns anchors, offsets, sizes and local scales into canvas rects by recursing from an object up
 * to its canvas and building each placement on its parent's. The public queries all go through
 * PlacementOf, which answers from a per-thread map while a SamePlacements is alive and computes
 * afresh otherwise. PlacementWatch takes the other route: it copies the inputs of that walk, so a
 * caller can compare them later without working out any rect.
 */
#include "engine/RectTransform.h"

#include <unordered_map>
#include <unordered_set>

#include "engine/Canvas.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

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

// Moves the origin to the opposite edge so the same area is covered: x 100 with width -40 becomes
// x 60 with width 40.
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
    // Inserted only after WorkedOut returns, because its recursion through the parents adds
    // entries to this same map.
    keptPlacements->emplace(object, placement);
    return placement;
}

Placement WorkedOut(const GameObject* object) {
    // The recursion ends at the nearest canvas or above the root. A canvas object's own local
    // scale and layout fields are not read.
    if (!object || object->GetComponent<Canvas>()) return {Canvas::FullRect(), {1, 1}};
    Placement parent = PlacementOf(object->parent());
    Vec2 localScale = LocalScaleOf(*object);
    Vec2 scale{parent.scale.x * localScale.x, parent.scale.y * localScale.y};
    Placement out;
    out.scale = scale;
    if (const RectTransform* layout = object->GetComponent<RectTransform>()) {
        Vec2 anchorPoint{parent.rect.x + layout->anchor.x * parent.rect.width,
                         parent.rect.y + layout->anchor.y * parent.rect.height};
        // The offset is scaled by the parent's scale, the size below by the object's own as well,
        // so scaling an object leaves its pivot in place. Under an unscaled 1920-wide canvas,
        // anchor 0.5, offset 100, width 100, pivot 0.5 and local scale 2 put the pivot at 1060 and
        // the rect at x 960, 200 wide.
        Vec2 pivotPoint{anchorPoint.x + layout->anchoredPosition.x * parent.scale.x,
                        anchorPoint.y + layout->anchoredPosition.y * parent.scale.y};
        float width = layout->size.x * scale.x;
        float height = layout->size.y * scale.y;
        out.rect = {pivotPoint.x - layout->pivot.x * width, pivotPoint.y - layout->pivot.y * height, width, height};
    } else {
        // A plain object fills its parent, scaled about the parent's centre.
        Vec2 center = parent.rect.Center();
        // The parent's rect already includes the parent's scale, so just the local scale is
        // applied here.
        float width = parent.rect.width * localScale.x;
        float height = parent.rect.height * localScale.y;
        out.rect = {center.x - width / 2, center.y - height / 2, width, height};
    }
    // Only the rect is normalised; out.scale keeps its sign, so the offsets of children still run
    // mirrored.
    out.rect = WithPositiveSize(out.rect);
    return out;
}

}  // namespace

RectTransform::SamePlacements::SamePlacements() {
    // A nested instance leaves owner_ false, so its destructor keeps the map for the outer one,
    // which must therefore outlive it.
    if (keptPlacements) return;
    keptPlacements = new std::unordered_map<const GameObject*, Placement>();
    owner_ = true;
}

RectTransform::SamePlacements::~SamePlacements() {
    if (!owner_) return;
    delete keptPlacements;
    keptPlacements = nullptr;
}

// Without an object there is no parent to measure against, so the result is the unscaled size at
// the origin.
Rect RectTransform::CanvasRect() const {
    return gameObject() ? PlacementOf(gameObject()).rect : Rect{0, 0, size.x, size.y};
}

Vec2 RectTransform::CanvasScale() const { return gameObject() ? PlacementOf(gameObject()).scale : Vec2{1, 1}; }

// Reverses the pivot computation in WorkedOut: with the anchor point at x 960 and a parent scale
// of 2, canvas x 1060 gives 50. A canvas object gets its current value back, since its rect does
// not depend on it. On an axis where the parent's scale is 0 the result is 0, which avoids the
// division.
Vec2 RectTransform::AnchoredPositionFor(Vec2 canvasPoint) const {
    if (!gameObject() || gameObject()->GetComponent<Canvas>()) return anchoredPosition;
    Placement parent = PlacementOf(gameObject()->parent());
    Vec2 anchorPoint{parent.rect.x + anchor.x * parent.rect.width, parent.rect.y + anchor.y * parent.rect.height};
    Vec2 offset = canvasPoint - anchorPoint;
    return {parent.scale.x != 0 ? offset.x / parent.scale.x : 0, parent.scale.y != 0 ? offset.y / parent.scale.y : 0};
}

Rect RectTransform::CanvasRectOf(const GameObject& object) { return PlacementOf(&object).rect; }

void RectTransform::PlacementWatch::Read(Node& node) {
    if (node.rect) {
        node.anchor = node.rect->anchor;
        node.anchoredPosition = node.rect->anchoredPosition;
        node.size = node.rect->size;
        node.pivot = node.rect->pivot;
    }
    node.scale = node.transform ? Vec2{node.transform->localScale.x, node.transform->localScale.y} : Vec2{1, 1};
}

// Compares exactly, without a tolerance, so the smallest change counts, and a NaN field always
// reads as changed.
bool RectTransform::PlacementWatch::Same(const Node& node) {
    auto same = [](Vec2 a, Vec2 b) { return a.x == b.x && a.y == b.y; };
    if (node.transform && !same(node.scale, {node.transform->localScale.x, node.transform->localScale.y})) return false;
    const RectTransform* r = node.rect;
    return !r || (same(node.anchoredPosition, r->anchoredPosition) && same(node.size, r->size) && same(node.anchor, r->anchor) &&
                  same(node.pivot, r->pivot));
}

void RectTransform::PlacementWatch::Take(const std::vector<const GameObject*>& objects) {
    nodes_.clear();
    // An object already seen ends the climb, as its parents were recorded along with it; two
    // siblings thus share one set of parent nodes.
    std::unordered_set<const GameObject*> seen;
    // The levels WorkedOut reads: each object up to (not into) the first canvas object.
    for (const GameObject* o : objects)
        for (; o && !o->GetComponent<Canvas>() && seen.insert(o).second; o = o->parent()) {
            Node node;
            node.rect = o->GetComponent<RectTransform>();
            node.transform = o->transform();
            Read(node);
            nodes_.push_back(node);
        }
}

// With no nodes, as after Clear or when only canvas objects were taken, this is true.
bool RectTransform::PlacementWatch::Unchanged() const {
    for (const Node& node : nodes_)
        if (!Same(node)) return false;
    return true;
}

Vec2 RectTransform::CanvasScaleOf(const GameObject& object) { return PlacementOf(&object).scale; }

}  // namespace engine
