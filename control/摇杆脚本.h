#pragma once
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/UIDragArea.h"

namespace engine {
class RectTransform;
}

// A plain joystick: a drag area whose first child rect is the knob. The knob moves with the
// finger from where the drag began, kept within `摇杆半径` (0.3 of the area's width) of the
// centre; the outputs are its unit direction and its distance as a part of that radius. At the
// end of the drag the knob returns to the centre and both outputs become zero. It follows the
// first pointer that pressed on it.
class 摇杆脚本 : public engine::UIDragArea {
    ENGINE_COMPONENT(摇杆脚本)
public:
    // The knob: the first child with a RectTransform unless set.
    engine::Ref<engine::RectTransform> content;

    float 摇杆半径 = 0;
    engine::Vec2 摇杆方向;
    float 摇杆距离 = 0;  // 0..1

    void Awake() override;
    void OnDisable() override;

    // The knob's offset from the area's centre, in the area's local units.
    engine::Vec2 摇杆偏移() const;

private:
    static constexpr int kNoPointer = -1000;

    engine::RectTransform* 摇杆头();
    engine::Vec2 本地位置(engine::Vec2 canvasPoint) const;
    void 开始拖动(const engine::UIPointerEvent& e);
    void 拖动(const engine::UIPointerEvent& e);
    void 结束拖动();

    int 跟随指针_ = kNoPointer;
    engine::Vec2 按下位置_;  // the pointer where the drag began, local units from the centre
    engine::Vec2 起始偏移_;  // the knob's offset then
};
