#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class GameObject;

// The root of a screen-space UI. Widgets below it are laid out in canvas units on a reference
// canvas of 1920x1080 (origin lower-left). The screen shows the canvas scaled to fit its height
// and centred horizontally, so a wider screen shows bands beside the canvas and a narrower one
// cuts its sides.
//
// Canvases draw in order of sortingOrder (creation order among equals); the last drawn is the
// topmost for pointers. Only active and enabled canvases draw and take pointers. A canvas nested
// below another draws on its own, by its own sortingOrder, and covers the whole canvas.
class Canvas : public Component {
    ENGINE_COMPONENT(Canvas)
public:
    static constexpr float kReferenceWidth = 1920;
    static constexpr float kReferenceHeight = 1080;

    int sortingOrder = 0;

    void VisitFields(FieldVisitor& v) override;

    // The rect the canvas object covers: 0,0 .. 1920,1080.
    static Rect FullRect() { return {0, 0, kReferenceWidth, kReferenceHeight}; }

    // Screen pixels per canvas unit on a screen of `screenSize` pixels.
    static float ScaleFor(Vec2 screenSize);
    static Vec2 ScreenToCanvas(Vec2 screen, Vec2 screenSize);
    static Vec2 CanvasToScreen(Vec2 canvas, Vec2 screenSize);
    // The same for the screen of this canvas's world (the reference size outside a world).
    Vec2 ScreenToCanvas(Vec2 screen) const;
    Vec2 CanvasToScreen(Vec2 canvas) const;

    // The active canvases of a world in drawing order.
    static std::vector<Canvas*> ActiveCanvases(const World& world);
    // This canvas's active objects in drawing order: depth first, parents before children,
    // siblings in order. Subtrees of nested canvases are left to those canvases.
    std::vector<GameObject*> ObjectsInDrawOrder() const;
};

}  // namespace engine
