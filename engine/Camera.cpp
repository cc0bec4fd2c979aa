/*
 * Picks the cameras of a world and converts between world units and screen pixels. The world's
 * list of live cameras decides the roles: its front is the main camera, the rest are second views.
 * View gathers a camera's settings into a CameraView, and the static conversions work from that
 * value and a screen size alone. The point conversions on a camera go through View, so they follow
 * the same upright adjustment as the picture.
 */
#include "engine/Camera.h"

#include <algorithm>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Camera);

Camera* Camera::main() {
    if (World* w = World::Current())
        if (Camera* c = FirstActive(*w)) return c;
    // Never destroyed: handed out whenever a scene has no camera. Its settings are reset on
    // every call, so a caller that changed them cannot leak the change into the next one.
    static Camera* standIn = new Camera();
    standIn->orthographicSize = 5;
    standIn->backgroundColor = kDefaultBackground;
    return standIn;
}

Camera* Camera::FirstActive(const World& world) {
    const std::vector<Component*>& cameras = world.liveCameras();
    return cameras.empty() ? nullptr : static_cast<Camera*>(cameras.front());
}

CameraView Camera::MainView(const World& world) {
    const Camera* c = FirstActive(world);
    return c ? c->View() : CameraView{};
}

// The list is copied before sorting, since the world's own order decides which camera is main. The
// sort is stable to keep creation order among equal depths.
std::vector<Camera*> Camera::SecondViews(const World& world) {
    std::vector<Camera*> cameras;
    const std::vector<Component*>& live = world.liveCameras();
    for (size_t i = 1; i < live.size(); ++i) cameras.push_back(static_cast<Camera*>(live[i]));  // not the main one
    std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return cameras;
}

// Second views skip the upright adjustment, so a camera's view can change when it becomes the main
// one.
CameraView Camera::View() const {
    CameraView view;
    if (const Transform* t = transform()) view.center = t->position().xy();
    view.orthographicSize = orthographicSize;
    const World* w = world();
    if (w && FirstActive(*w) == this) {
        // Upright: the camera's view at the top band's scale, the band's middle on the camera's
        // position; the screen's own middle lies further down.
        const Vec2 screen = w->input.screenSize;
        const Rect field = FieldArea(screen);
        // On a wide screen the field is the full height and nothing changes. A zero width gives a
        // zero field height, which must not reach the division.
        if (field.height > 0 && field.height < screen.y) {
            // On 1080x1920 the band is 607.5 high, so size 5 becomes about 15.8 and the centre
            // drops by about 10.8. The band's middle, pixel row 1616.25, then shows the camera's
            // own y.
            view.orthographicSize = orthographicSize * screen.y / field.height;
            view.center.y -= view.orthographicSize - orthographicSize;
        }
    }
    view.background = backgroundColor;
    view.viewport = {viewportOrigin.x, viewportOrigin.y, viewportSize.x, viewportSize.y};
    view.clearBackground = clearBackground;
    return view;
}

Vec2 Camera::ScreenSize() const {
    if (const World* w = world()) return w->input.screenSize;
    if (const World* w = World::Current()) return w->input.screenSize;
    return InputState{}.screenSize;
}

float Camera::PositionZ() const {
    const Transform* t = transform();
    return t ? t->position().z : 0.0f;
}

// Size 5 on a 1080 pixel high screen gives 108. The floor keeps a zero or negative size from
// dividing by zero or flipping the picture.
float Camera::PixelsPerUnit(const CameraView& view, Vec2 screenSize) {
    float halfHeight = view.orthographicSize > 1e-6f ? view.orthographicSize : 1e-6f;
    return screenSize.y / (2 * halfHeight);
}

Rect Camera::FieldArea(Vec2 screenSize) {
    if (!Upright(screenSize)) return {0, 0, screenSize.x, screenSize.y};
    const float height = screenSize.x * 9 / 16;
    return {0, screenSize.y - height, screenSize.x, height};
}

Vec2 Camera::WorldToScreen(const CameraView& view, Vec2 screenSize, Vec2 world) {
    float ppu = PixelsPerUnit(view, screenSize);
    return {(world.x - view.center.x) * ppu + screenSize.x / 2, (world.y - view.center.y) * ppu + screenSize.y / 2};
}

Vec2 Camera::ScreenToWorld(const CameraView& view, Vec2 screenSize, Vec2 screen) {
    float ppu = PixelsPerUnit(view, screenSize);
    // A screen of zero height has no scale to divide by.
    if (ppu <= 0) return view.center;
    return {(screen.x - screenSize.x / 2) / ppu + view.center.x, (screen.y - screenSize.y / 2) / ppu + view.center.y};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    Vec2 p = WorldToScreen(View(), ScreenSize(), world.xy());
    return {p.x, p.y, world.z - PositionZ()};
}

// Undoes WorldToScreenPoint: with the camera at z -10, a point at z 0 has distance 10, and -10 +
// 10 gives 0 again.
Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    Vec2 p = ScreenToWorld(View(), ScreenSize(), screen.xy());
    return {p.x, p.y, PositionZ() + screen.z};
}

void Camera::VisitFields(FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("orthographicSize", orthographicSize);
    v.Field("backgroundColor", backgroundColor);
    v.Field("depth", depth);
    v.Field("viewportOrigin", viewportOrigin);
    v.Field("viewportSize", viewportSize);
    v.Field("clearBackground", clearBackground);
}

}  // namespace engine
