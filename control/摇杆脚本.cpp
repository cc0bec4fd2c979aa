/*
 * Turns pointer drags over a UI area into a knob position, a unit direction and a relative
 * distance. Three listeners share one claimed pointer id: begin claims it and stores the starting
 * point and knob offset, while drag and end act only for that pointer. Ending a drag and disabling
 * the component go through the same reset.
 */
#include "control/摇杆脚本.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"

ENGINE_REGISTER_COMPONENT(摇杆脚本);

using engine::Vec2;

void 摇杆脚本::Awake() {
    UIDragArea::Awake();
    跟随指针_ = kNoPointer;
    AddBeginDragListener([this](const engine::UIPointerEvent& e) {
        // A second finger pressed during a drag must not overwrite the stored start values.
        if (跟随指针_ != kNoPointer) return;
        跟随指针_ = e.pointerId;
        开始拖动(e);
    });
    AddDragListener([this](const engine::UIPointerEvent& e) {
        if (e.pointerId == 跟随指针_) 拖动(e);
    });
    AddEndDragListener([this](const engine::UIPointerEvent& e) {
        if (e.pointerId != 跟随指针_) return;
        跟随指针_ = kNoPointer;
        结束拖动();
    });
}

void 摇杆脚本::OnDisable() {
    UIDragArea::OnDisable();
    // An id left claimed here would make the begin listener refuse later drags.
    跟随指针_ = kNoPointer;
    结束拖动();
}

engine::RectTransform* 摇杆脚本::摇杆头() {
    if (content == nullptr && gameObject())
        for (const auto& child : gameObject()->children())
            if (auto* rect = child->GetComponent<engine::RectTransform>()) {
                content = rect;
                break;
            }
    return content.Get();
}

Vec2 摇杆脚本::本地位置(Vec2 canvasPoint) const {
    if (!gameObject()) return {};
    const engine::Rect rect = engine::RectTransform::CanvasRectOf(*gameObject());
    const Vec2 scale = engine::RectTransform::CanvasScaleOf(*gameObject());
    const Vec2 fromCentre = canvasPoint - rect.Center();
    // Undoes the canvas scale: at scale 2, a point 30 units right of the centre gives 15. A zero
    // scale gives 0 instead of a division by zero.
    return {scale.x != 0 ? fromCentre.x / scale.x : 0, scale.y != 0 ? fromCentre.y / scale.y : 0};
}

Vec2 摇杆脚本::摇杆偏移() const {
    // Reads the handle without searching, so the offset is zero until 摇杆头 has found a knob.
    engine::RectTransform* knob = content.Get();
    if (!knob || !gameObject()) return {};
    return knob->anchoredPosition -
           knob->AnchoredPositionFor(engine::RectTransform::CanvasRectOf(*gameObject()).Center());
}

void 摇杆脚本::开始拖动(const engine::UIPointerEvent& e) {
    按下位置_ = 本地位置(e.position);
    起始偏移_ = 摇杆偏移();
}

void 摇杆脚本::拖动(const engine::UIPointerEvent& e) {
    engine::RectTransform* self = GetComponent<engine::RectTransform>();
    // Without a rect the radius is 0, which holds the knob at the centre and the distance at 0.
    摇杆半径 = 0.3f * (self ? self->size.x : 0);

    // The knob follows the finger's movement since the drag began.
    Vec2 offset = 起始偏移_ + (本地位置(e.position) - 按下位置_);
    // With radius 60, an offset of (90, 120) has length 150 and becomes (36, 48), so the distance
    // is 1.
    if (offset.SqrLength() > 摇杆半径 * 摇杆半径) offset = offset.Normalized() * 摇杆半径;
    if (engine::RectTransform* knob = 摇杆头())
        knob->anchoredPosition =
            knob->AnchoredPositionFor(engine::RectTransform::CanvasRectOf(*gameObject()).Center()) + offset;

    摇杆方向 = offset.Normalized();
    摇杆距离 = 摇杆半径 > 0 ? offset.Length() / 摇杆半径 : 0;
}

void 摇杆脚本::结束拖动() {
    if (engine::RectTransform* knob = 摇杆头(); knob && gameObject())
        knob->anchoredPosition = knob->AnchoredPositionFor(engine::RectTransform::CanvasRectOf(*gameObject()).Center());
    摇杆方向 = Vec2();
    摇杆距离 = 0;
}
