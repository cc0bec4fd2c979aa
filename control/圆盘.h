#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class UIImage;
}

// Draws a translucent round pad on the canvas with the plain rects the UI draws: a stack of
// 条数 horizontal bands, each as wide as the circle at its height, filling the rect of the
// nearest RectTransform at or above its object (a plain object fills its parent's rect). The
// bands are its object's children; they let pointers through. They follow the rect's size every
// frame, so a resized or scaled joystick stays round.
class 圆盘 : public engine::Component {
    ENGINE_COMPONENT(圆盘)
public:
    engine::Color 颜色{1, 1, 1, 0.3f};
    int 条数 = 15;

    void Awake() override;
    void Update() override;

    // The bands' half widths for a circle of diameter 1, top band first (each band 1/count high,
    // as wide as the circle at the band's middle height).
    static std::vector<float> 半宽(int count);

private:
    void 布置();
    std::vector<engine::Ref<engine::UIImage>> bands_;
    engine::Vec2 laidOut_{-1, -1};
    engine::Color laidColor_;
};
