#pragma once
#include "control/E_摇杆移动模式.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/UIDragArea.h"

namespace engine {
class RectTransform;
}

// The on-screen joystick of the phone layout (the HUD's `虚拟摇杆`). A drag area whose first
// child rect is the knob: a finger pressed on it puts the knob under the finger, kept within a
// circle of radius `m`, and the joystick publishes a quantised direction that fighters copy into
// their input every frame. It follows one pointer at a time, the first that pressed on it.
//
// The output stays while the finger rests; release, the end of the drag or a knob inside the dead
// zone clear it. Disabling the joystick (the desktop layout hides it) clears it too, so a fighter
// never keeps running on a direction no finger holds.
class Stick : public engine::UIDragArea {
    ENGINE_COMPONENT(Stick)
public:
    // The knob: the first child with a RectTransform unless set.
    engine::Ref<engine::RectTransform> content;

    E_摇杆移动模式 摇杆模式 = E_摇杆移动模式::八方向;
    engine::Vec3 操作结果;       // unit direction of the knob, zero when released
    float m = 1;                 // radius the knob may move, in the joystick's local units
    engine::Vec2 摇杆原始方向;   // knob offset / m, length at most 1
    engine::Vec2 摇杆方向;       // the quantised output fighters read
    int 摇杆水平方向 = 0;        // sign of the knob's x offset
    float 摇杆角度 = 0;          // degrees, -180..180, 0 right, 90 up
    // Declared for the fighters' double-tap detection; the joystick never writes them.
    float 连按倒计数 = 0;
    bool 是否双击摇杆 = false;

    void Awake() override;
    void Start() override;
    void OnDisable() override;

    void 更新摇杆可移动半径();
    // Puts the knob under the pointer (canvas units) and recomputes every output.
    void 更新摇杆(const engine::UIPointerEvent& e);
    void 清空摇杆();
    // The output of each mode from 摇杆角度 and 摇杆原始方向.
    void 设置八方向输出();
    void 设置三百六十度输出();

    // The knob's offset from the joystick's centre, in the joystick's local units.
    engine::Vec2 摇杆偏移() const;

private:
    static constexpr int kNoPointer = -1000;

    engine::RectTransform* 摇杆头();
    // The knob's anchoredPosition that puts it on the joystick's centre.
    engine::Vec2 中心位置();
    void 放置摇杆头(engine::Vec2 offset);

    int 跟随指针_ = kNoPointer;
};
