#pragma once

// What the on-screen joystick publishes: eight quantised directions, or full horizontal speed
// with a slow vertical component ("360 degrees").
enum class E_摇杆移动模式 : int {
    八方向 = 0,
    三百六十度 = 1,
};
