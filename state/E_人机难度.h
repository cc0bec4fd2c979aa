#pragma once

// How hard the computer opponent plays.
enum class E_人机难度 : int {
    简单 = 0,
    一般 = 1,
    困难 = 2,
    极难 = 3,
    超凡 = 4,
    地狱 = 5,
};
