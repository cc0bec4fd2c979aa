#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/RenderList.h"

namespace engine {

class World;

// An orthographic camera looking down -z at the x/y plane from its object's position.
// `orthographicSize` is half the height of the view in world units; the width follows the
// screen's aspect. Screen points are pixels with the origin at the lower-left corner (as input
// reports them); the screen size is the world's input.screenSize.
//
// More than one camera: the first active, enabled camera (in creation order) is the main one; its
// picture fills the screen. Every other active, enabled camera is a second view drawn over it,
// lowest `depth` first (ties in creation order), into its viewport: the part of the screen given
// by `viewportOrigin` and `viewportSize` in viewport units (0..1, origin lower-left; the default is
// the whole screen, so a second camera covers the main view while it is on). With
// `clearBackground` the viewport is filled with `backgroundColor` first; without it the second
// view's drawings lie over the main picture. Switching a second camera on and off is enabling
// and disabling it or its object. A ScreenEffects on a second camera's object acts on that
// camera's picture only; every other one acts on the main picture. Each view works out its
// own scale from its viewport's height, and the UI is drawn once, over everything.
//
// On a screen taller than wide (a phone held upright) the main camera's view is made for a 16:9
// field across the top of the screen, full width (FieldArea): the view the camera gives on a 16:9
// screen shows there at that band's scale, and the screen below it shows what lies under that
// view (the space the controls take). View() and the conversions below work in that picture.
class Camera : public Component {
    ENGINE_COMPONENT(Camera)
public:
    static constexpr Color kDefaultBackground{0.08f, 0.09f, 0.12f, 1};

    float orthographicSize = 5;
    Color backgroundColor = kDefaultBackground;
    int depth = 0;                 // order among the second views (larger draws later)
    Vec2 viewportOrigin{0, 0};     // viewport units
    Vec2 viewportSize{1, 1};
    bool clearBackground = true;

    // The first active, enabled camera of the current world in creation order. With none, a
    // stand-in camera at the origin with the default size (never nullptr; it belongs to no object).
    static Camera* main();
    // The first active, enabled camera of `world`, or nullptr.
    static Camera* FirstActive(const World& world);
    // What the first active camera of `world` sees (the default view when there is none).
    static CameraView MainView(const World& world);
    // The active, enabled cameras of `world` other than the main one, in drawing order.
    static std::vector<Camera*> SecondViews(const World& world);

    CameraView View() const;
    Vec2 ScreenSize() const;
    // World units to screen pixels; z becomes the distance in front of the camera.
    Vec3 WorldToScreenPoint(Vec3 world) const;
    // Screen pixels to world units; z is the distance in front of the camera.
    Vec3 ScreenToWorldPoint(Vec3 screen) const;

    // The same conversions for any view and screen size.
    static Vec2 WorldToScreen(const CameraView& view, Vec2 screenSize, Vec2 world);
    static Vec2 ScreenToWorld(const CameraView& view, Vec2 screenSize, Vec2 screen);
    static float PixelsPerUnit(const CameraView& view, Vec2 screenSize);

    // The part of a screen of `screenSize` pixels the main camera's field shows in (pixels, origin
    // lower-left): the whole screen, or on a screen taller than wide the 16:9 band across its top.
    static Rect FieldArea(Vec2 screenSize);
    // Whether a screen of `screenSize` pixels is held upright (taller than wide).
    static bool Upright(Vec2 screenSize) { return screenSize.y > screenSize.x; }

    void VisitFields(FieldVisitor& v) override;

private:
    float PositionZ() const;
};

}  // namespace engine
