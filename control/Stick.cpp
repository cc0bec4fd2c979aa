/*
 * Turns the drag of one pointer into a knob position and a movement direction. The listeners added
 * in Awake claim a pointer and hand its events to 更新摇杆, which measures the radius, clamps and
 * places the knob, then derives the angle and the raw direction. The mode picked in Start turns
 * those two values into 摇杆方向, so they have to be written before either output function runs.
 * Release, disabling and the dead zone all end in 清空摇杆, which recentres the knob and zeroes the
 * outputs.
 */
#include "control/Stick.h"

#include <algorithm>
#include <cmath>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "state/全局管理脚本.h"

ENGINE_REGISTER_COMPONENT(Stick);

using engine::Vec2;

namespace {
constexpr float kDegreesPerRadian = 57.29578f;
// A length in the joystick's local units, not a fraction of the radius.
constexpr float kDeadZone = 0.01f;
}  // namespace

void Stick::Awake() {
    UIDragArea::Awake();
    跟随指针_ = kNoPointer;  // a copy of a joystick in use starts free
    // The drag area's own bookkeeping runs before these listeners.
    AddBeginDragListener([this](const engine::UIPointerEvent& e) {
        // A second finger pressed while one is followed fails both tests, so it cannot pull the
        // knob away.
        if (跟随指针_ == kNoPointer) 跟随指针_ = e.pointerId;
        if (e.pointerId == 跟随指针_) 更新摇杆(e);
    });
    AddDragListener([this](const engine::UIPointerEvent& e) {
        if (跟随指针_ == kNoPointer) 跟随指针_ = e.pointerId;  // the followed finger left, another drags on
        if (e.pointerId == 跟随指针_) 更新摇杆(e);
    });
    AddEndDragListener([this](const engine::UIPointerEvent& e) {
        if (e.pointerId != 跟随指针_) return;
        跟随指针_ = kNoPointer;
        清空摇杆();
    });
}

void Stick::Start() {
    UIDragArea::Start();
    更新摇杆可移动半径();
    全局管理脚本* global = 全局管理脚本::Instance.Get();
    // Replaces the header's default mode: only the value 1 selects eight directions, and a missing
    // global object means 360 degrees.
    摇杆模式 = global && global->摇杆模式 == 1 ? E_摇杆移动模式::八方向 : E_摇杆移动模式::三百六十度;
}

void Stick::OnDisable() {
    UIDragArea::OnDisable();
    跟随指针_ = kNoPointer;
    清空摇杆();
}

engine::RectTransform* Stick::摇杆头() {
    // The found knob is stored in content, so the children are searched only while content is
    // empty.
    if (content == nullptr && gameObject())
        for (const auto& child : gameObject()->children())
            if (auto* rect = child->GetComponent<engine::RectTransform>()) {
                content = rect;
                break;
            }
    return content.Get();
}

Vec2 Stick::中心位置() {
    engine::RectTransform* knob = 摇杆头();
    if (!knob || !gameObject()) return {};
    return knob->AnchoredPositionFor(engine::RectTransform::CanvasRectOf(*gameObject()).Center());
}

Vec2 Stick::摇杆偏移() const {
    // Being const, this cannot run the caching lookup of 摇杆头, so it returns zero until content is
    // set.
    engine::RectTransform* knob = content.Get();
    if (!knob || !gameObject()) return {};
    return knob->anchoredPosition -
           knob->AnchoredPositionFor(engine::RectTransform::CanvasRectOf(*gameObject()).Center());
}

void Stick::放置摇杆头(Vec2 offset) {
    if (engine::RectTransform* knob = 摇杆头()) knob->anchoredPosition = 中心位置() + offset;
}

void Stick::更新摇杆可移动半径() {
    engine::RectTransform* self = GetComponent<engine::RectTransform>();
    engine::RectTransform* knob = 摇杆头();
    if (!self || !knob) {
        m = 1;
        return;
    }
    const engine::Vec3 knobScale = knob->transform()->localScale;
    const float knobExtent = std::max(knob->size.x * std::fabs(knobScale.x), knob->size.y * std::fabs(knobScale.y));
    // Half the room left between the knob's larger scaled side and the area's shorter side: a 200
    // x 240 area with an 80 unit knob gives (200 - 80) * 0.5 = 60. The floor of 1 keeps the later
    // division by m valid when the knob fills the area.
    m = std::max((std::min(self->size.x, self->size.y) - knobExtent) * 0.5f, 1.0f);
}

void Stick::更新摇杆(const engine::UIPointerEvent& e) {
    if (!gameObject()) return;
    // Measured again for each event, so a resized joystick or knob takes effect during a drag.
    更新摇杆可移动半径();

    // The pointer as a point of the joystick's own space, measured from its centre.
    const engine::Rect rect = engine::RectTransform::CanvasRectOf(*gameObject());
    const Vec2 scale = engine::RectTransform::CanvasScaleOf(*gameObject());
    const Vec2 fromCentre = e.position - rect.Center();
    // Canvas units divided by the scale give local units, the same units as m; an axis scaled to
    // zero yields 0 instead of a division by zero.
    Vec2 offset{scale.x != 0 ? fromCentre.x / scale.x : 0, scale.y != 0 ? fromCentre.y / scale.y : 0};

    // With m = 60 an offset of (90, 120), length 150, becomes (36, 48), so the knob stops on the
    // circle in the finger's direction.
    if (offset.SqrLength() > m * m) offset = offset.Normalized() * m;
    放置摇杆头(offset);

    if (offset.SqrLength() <= kDeadZone * kDeadZone) {
        清空摇杆();
        return;
    }
    const Vec2 unit = offset.Normalized();
    操作结果 = engine::Vec3(unit.x, unit.y, 0);
    // The clamped (36, 48) with m = 60 gives (0.6, 0.8). Rounding can leave the length slightly
    // above 1, which the next line corrects.
    摇杆原始方向 = offset / m;
    if (摇杆原始方向.SqrLength() > 1) 摇杆原始方向 = 摇杆原始方向.Normalized();
    摇杆水平方向 = offset.x > 0 ? 1 : (offset.x < 0 ? -1 : 0);
    摇杆角度 = std::atan2(offset.y, offset.x) * kDegreesPerRadian;

    if (摇杆模式 == E_摇杆移动模式::八方向)
        设置八方向输出();
    else
        设置三百六十度输出();
}

void Stick::清空摇杆() {
    放置摇杆头({});
    操作结果 = engine::Vec3();
    摇杆原始方向 = Vec2();
    摇杆方向 = Vec2();
    摇杆水平方向 = 0;
    摇杆角度 = 0;
}

// Eight sectors of 45 degrees around the axes and diagonals, each closed at its lower angle and
// open at its upper one.
void Stick::设置八方向输出() {
    // Diagonals come out as (1, 1), not as a unit vector, so each axis carries its full value.
    const float a = 摇杆角度;
    if (a >= -22.5f && a < 22.5f)
        摇杆方向 = Vec2(1, 0);
    else if (a >= 22.5f && a < 67.5f)
        摇杆方向 = Vec2(1, 1);
    else if (a >= 67.5f && a < 112.5f)
        摇杆方向 = Vec2(0, 1);
    else if (a >= 112.5f && a < 157.5f)
        摇杆方向 = Vec2(-1, 1);
    else if (a >= 157.5f || a < -157.5f)
        摇杆方向 = Vec2(-1, 0);
    else if (a >= -157.5f && a < -112.5f)
        摇杆方向 = Vec2(-1, -1);
    else if (a >= -112.5f && a < -67.5f)
        摇杆方向 = Vec2(0, -1);
    else if (a >= -67.5f && a < -22.5f)
        摇杆方向 = Vec2(1, -1);
    else
        摇杆方向 = Vec2();  // not a number
}

// Full horizontal speed outside the cones of 13 degrees about straight up and down; a slow
// vertical component for small vertical offsets.
void Stick::设置三百六十度输出() {
    const float a = 摇杆角度;
    const Vec2 raw = 摇杆原始方向;
    float x = 0;
    // At 80 or -100 degrees the distance from vertical is 10, so x stays 0; at 70 degrees it is 20
    // and x becomes 1.
    if (!(std::fabs(std::fabs(a) - 90.0f) <= 13.0f)) x = raw.x >= 0 ? 1.0f : -1.0f;
    const float sign = raw.y >= 0 ? 1.0f : -1.0f;
    float y = 0;
    if (raw.y == 0)
        y = 0;
    else if (std::fabs(raw.y) < 0.4f)
        y = 0.3f * sign;
    else
        y = sign;
    摇杆方向 = Vec2(x, y);
}
