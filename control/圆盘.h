#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class UIImage;
}

// Draws a translucent round pad on the canvas: one ellipse inscribed in the rect of the nearest
// RectTransform at or above its object (a plain object fills its parent's rect), filled by the
// renderer at the screen's own resolution, so its rim stays smooth at any size and pixel ratio.
// The pad is an image on its object with no fill of its own; it lets pointers through. It follows
// the rect's size by itself, so a resized or scaled joystick stays round.
class 圆盘 : public engine::Component {
    ENGINE_COMPONENT(圆盘)
public:
    engine::Color 颜色{1, 1, 1, 0.3f};

    void Awake() override;
    void Update() override;

private:
    void 布置();
    engine::Ref<engine::UIImage> image_;
};
