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
//   ui       the canvases' items (CollectUIDraws).
class RenderCollector {
public:
    static constexpr int kHitBoxSortingOrder = 1 << 30;

    static RenderList Collect(World& world);
};

}  // namespace engine
