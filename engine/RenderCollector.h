#pragma once
#include "engine/RenderList.h"

namespace engine {

class World;

// Gathers what a frame draws from a world, after calling every active, enabled DrawHook:
//   camera   the first active camera's view (the default view when there is none),
//   sprites  every active, enabled SpriteView and the particles of every active, enabled
//            ParticleSource, by sortingOrder, ties in creation order (a source's particles
//            oldest first); then, while Physics2D::showHitBoxes is set, an outline per active
//            collider (sorting order kHitBoxSortingOrder, so they lie on top),
//   texts    every active, enabled TextMesh, ordered the same way,
//   masks    every active, enabled ShapeMask,
//   passes   the active passes of every active, enabled ScreenEffects that is not on a second
//            camera's object,
//   overlays one picture per second camera (Camera::SecondViews): its view, the same sprites,
//            texts and masks, and the passes of the ScreenEffects on its object,
//   ui       the canvases' items (CollectUIDraws); an image no larger than a quarter of the
//            canvas that covers an area a draw hook asked to keep visible (KeepVisible) is drawn
//            at kSeeThroughAlpha of its alpha, so what lies behind it shows (texts stay as they are),
//            unless it lies inside an area a draw hook asked to keep opaque (KeepOpaque: a panel
//            that is up hides what lies under it).
class RenderCollector {
public:
    static constexpr int kHitBoxSortingOrder = 1 << 30;
    static constexpr float kSeeThroughAlpha = 0.35f;

    static RenderList Collect(World& world);
    // Called by a draw hook from BeforeDraw: the world area (in the main camera's view) that the
    // HUD must not hide in the frame being gathered.
    static void KeepVisible(Bounds2D area);
    // Called by a draw hook from BeforeDraw: a canvas area (1920x1080 units, origin lower-left)
    // whose images are drawn as they are in the frame being gathered, over a kept area too.
    static void KeepOpaque(Rect canvasArea);
    // The UI canvas's rectangle (1920x1080 units, origin lower-left) over world area `area` seen
    // through `view` filling the whole screen: the canvas is fitted to the screen's height and
    // centred, as the view is.
    static Rect CanvasRect(const CameraView& view, Bounds2D area);
};

}  // namespace engine
