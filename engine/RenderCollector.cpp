#include "engine/RenderCollector.h"

#include <algorithm>
#include <typeinfo>
#include <unordered_map>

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

// The kinds of component the gathering looks for. A world holds a thousand components or so and
// each search of a kind would cast every one of them; instead one walk sorts them all, with the
// kinds of each type of component found once (by its casts) and kept by that type.
enum Kind : unsigned {
    kDrawHook = 1u << 0,
    kSpriteView = 1u << 1,
    kParticleSource = 1u << 2,
    kTextMesh = 1u << 3,
    kShapeMask = 1u << 4,
    kScreenEffects = 1u << 5,
    kTriggerArea = 1u << 6,
};

unsigned KindsOf(const Component& c) {
    // Keyed by the type's own description: a type seen through two of them is merely found twice.
    thread_local std::unordered_map<const std::type_info*, unsigned> known;
    const std::type_info* type = &typeid(c);
    if (auto it = known.find(type); it != known.end()) return it->second;
    unsigned kinds = 0;
    if (dynamic_cast<const DrawHook*>(&c)) kinds |= kDrawHook;
    if (dynamic_cast<const SpriteView*>(&c)) kinds |= kSpriteView;
    if (dynamic_cast<const ParticleSource*>(&c)) kinds |= kParticleSource;
    if (dynamic_cast<const TextMesh*>(&c)) kinds |= kTextMesh;
    if (dynamic_cast<const ShapeMask*>(&c)) kinds |= kShapeMask;
    if (dynamic_cast<const ScreenEffects*>(&c)) kinds |= kScreenEffects;
    if (dynamic_cast<const TriggerArea*>(&c)) kinds |= kTriggerArea;
    known.emplace(type, kinds);
    return kinds;
}

// Every component of the kinds above in a world (on or off), in creation order, with its kinds.
// Taken again only once an object was made or given up anywhere: while neither happened, the
// world holds the same components in the same order, and each pointer kept is still good.
struct Census {
    struct Entry {
        Component* component;
        unsigned kinds;
    };
    const World* world = nullptr;
    ObjectStamp stamp;
    std::vector<Entry> entries;

    void Update(const World& of) {
        if (!stamp.Renew() && world == &of) return;
        entries.clear();
        for (Component* c : of.FindObjectsOfType<Component>(true))
            if (const unsigned kinds = KindsOf(*c)) entries.push_back({c, kinds});
        world = &of;
    }
};

Census& WorldCensus() {
    thread_local Census census;
    return census;
}

std::vector<std::pair<DrawHook*, ObjectId>>& DueHooks() {
    thread_local std::vector<std::pair<DrawHook*, ObjectId>> hooks;
    return hooks;
}

// The active, enabled components of the kinds above, each list in creation order.
struct Found {
    std::vector<const SpriteView*> spriteViews;
    std::vector<const ParticleSource*> particleSources;
    std::vector<const TextMesh*> textMeshes;
    std::vector<const ShapeMask*> shapeMasks;
    std::vector<const ScreenEffects*> screenEffects;
    std::vector<const TriggerArea*> triggerAreas;

    explicit Found(const Census& census) {
        for (const Census::Entry& e : census.entries) {
            const Component* c = e.component;
            if (!c->isActiveAndEnabled()) continue;
            const unsigned kinds = e.kinds;
            if (kinds & kSpriteView) spriteViews.push_back(static_cast<const SpriteView*>(c));
            if (kinds & kParticleSource) particleSources.push_back(static_cast<const ParticleSource*>(c));
            if (kinds & kTextMesh) textMeshes.push_back(static_cast<const TextMesh*>(c));
            if (kinds & kShapeMask) shapeMasks.push_back(static_cast<const ShapeMask*>(c));
            if (kinds & kScreenEffects) screenEffects.push_back(static_cast<const ScreenEffects*>(c));
            if (kinds & kTriggerArea) triggerAreas.push_back(static_cast<const TriggerArea*>(c));
        }
    }
};

void AddHitBoxes(const std::vector<const TriggerArea*>& colliders, std::vector<SpriteDraw>& sprites) {
    for (const TriggerArea* collider : colliders) {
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

// The areas the draw hooks of the frame being gathered asked to keep visible.
std::vector<Bounds2D>& KeptVisible() {
    thread_local std::vector<Bounds2D> areas;
    return areas;
}

// The canvas areas the draw hooks of the frame being gathered asked to keep opaque.
std::vector<Rect>& KeptOpaque() {
    thread_local std::vector<Rect> areas;
    return areas;
}

constexpr float kCanvasWidth = 1920, kCanvasHeight = 1080;

bool Inside(const Rect& a, const Rect& b) {
    constexpr float e = 0.5f;  // canvas units: a child placed flush with its panel's edge
    return a.x >= b.x - e && a.y >= b.y - e && a.x + a.width <= b.x + b.width + e && a.y + a.height <= b.y + b.height + e;
}

bool Overlaps(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Small HUD images over a kept area let it show through.
void SeeThrough(const CameraView& view, std::vector<UIDraw>& ui) {
    const Rect full{0, 0, 1, 1};
    if (KeptVisible().empty() || !(view.viewport.x == full.x && view.viewport.y == full.y &&
                                   view.viewport.width == full.width && view.viewport.height == full.height))
        return;
    std::vector<Rect> kept;
    for (const Bounds2D& area : KeptVisible()) kept.push_back(RenderCollector::CanvasRect(view, area));
    for (UIDraw& item : ui) {
        if (item.kind != UIDrawKind::Image || item.rect.width * item.rect.height > kCanvasWidth * kCanvasHeight / 4)
            continue;
        if (std::any_of(KeptOpaque().begin(), KeptOpaque().end(), [&](const Rect& r) { return Inside(item.rect, r); }))
            continue;
        if (std::any_of(kept.begin(), kept.end(), [&](const Rect& r) { return Overlaps(item.rect, r); })) {
            item.color.a *= RenderCollector::kSeeThroughAlpha;
            for (UIShape& shape : item.shapes) shape.color.a *= RenderCollector::kSeeThroughAlpha;
        }
    }
}

}  // namespace

void RenderCollector::KeepVisible(Bounds2D area) { KeptVisible().push_back(area); }

void RenderCollector::KeepOpaque(Rect canvasArea) { KeptOpaque().push_back(canvasArea); }

Rect RenderCollector::CanvasRect(const CameraView& view, Bounds2D area) {
    const float k = kCanvasHeight / 2 / std::max(view.orthographicSize, 1e-3f);
    const float x0 = kCanvasWidth / 2 + (area.min.x - view.center.x) * k;
    const float y0 = kCanvasHeight / 2 + (area.min.y - view.center.y) * k;
    return {x0, y0, (area.max.x - area.min.x) * k, (area.max.y - area.min.y) * k};
}

RenderList RenderCollector::Collect(World& world) {
    KeptVisible().clear();
    KeptOpaque().clear();
    Census& census = WorldCensus();
    census.Update(world);
    // The hooks of the components live before any of them ran; one a hook makes or switches on
    // runs from the next frame on, and one a hook destroyed at once does not run.
    std::vector<std::pair<DrawHook*, ObjectId>>& hooks = DueHooks();
    hooks.clear();
    for (const Census::Entry& e : census.entries)
        if ((e.kinds & kDrawHook) && e.component->isActiveAndEnabled())
            hooks.emplace_back(static_cast<DrawHook*>(e.component), e.component->Id());
    // The late ones after the others, each group in creation order.
    size_t late = 0;
    for (auto& due : hooks) {
        const auto& [hook, id] = due;
        if (Object::Releases() != census.stamp.releases() && Object::Resolve(id) != hook) continue;
        if (hook->DrawsLate()) hooks[late++] = due;
        else hook->BeforeDraw();
    }
    hooks.resize(late);
    for (const auto& [hook, id] : hooks)
        if (Object::Releases() == census.stamp.releases() || Object::Resolve(id) == hook) hook->BeforeDraw();
    // What the hooks left.
    census.Update(world);
    const Found found(census);

    RenderList list;
    Camera* mainCamera = Camera::FirstActive(world);
    list.camera = mainCamera ? mainCamera->View() : CameraView{};

    // FindObjectsOfType lists components in creation order, which the stable sort keeps for ties.
    for (const SpriteView* renderer : found.spriteViews) renderer->AppendDraws(list.sprites);
    for (const ParticleSource* source : found.particleSources) source->AppendDraws(list.sprites);
    std::stable_sort(list.sprites.begin(), list.sprites.end(),
                     [](const SpriteDraw& a, const SpriteDraw& b) { return a.sortingOrder < b.sortingOrder; });
    if (Physics2D::showHitBoxes) AddHitBoxes(found.triggerAreas, list.sprites);

    for (const TextMesh* text : found.textMeshes) list.texts.push_back(text->MakeDraw());
    std::stable_sort(list.texts.begin(), list.texts.end(),
                     [](const TextDraw& a, const TextDraw& b) { return a.sortingOrder < b.sortingOrder; });

    for (const ShapeMask* mask : found.shapeMasks) list.masks.push_back(mask->MakeDraw());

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
    for (const ScreenEffects* effects : found.screenEffects) {
        WorldPicture* picture = &list;
        const Camera* owner = effects->GetComponent<Camera>();
        for (size_t i = 0; i < secondViews.size(); ++i)
            if (secondViews[i] == owner) picture = &list.overlays[i];
        for (const ScreenPassDraw& pass : effects->ActivePasses()) picture->passes.push_back(pass);
    }

    CollectUIDraws(world, list.ui);
    SeeThrough(list.camera, list.ui);
    KeptVisible().clear();
    KeptOpaque().clear();
    return list;
}

}  // namespace engine
