#pragma once

#include "fighter/攻击框行.h"

// One wall box as a row (see 墙体框 for the kinds): named fields with designated initialisers, in
// field order, as the box rows are. The spawner places it at a position of its own choosing; a
// wall of the owner's side leaves 归属 "". The bounce fields are read by a "反弹" wall only; their
// defaults are the wall's own (nothing).
struct 墙体框行 {
    const char* 说明 = "";
    const char* 墙体类型 = "阻挡";  // "反弹", "阻挡" or "阻挡攻击"
    const char* 归属 = "";          // the side; "" means the owner's
    框跟随值 跟随 = 框跟随方式::不跟随;  // or "跟随底座": parented to the owner's base
    float 宽 = 0;
    float 深 = 0;
    攻击框行::高度带 高度{};  // from the floor, or around the owner's float height
    float 持续 = 0;
    int 伤害 = 0;
    int 强度 = 0;
    float 击飞力度 = 0;
    攻击框行::击退参数 击退{"", 0, 0, 0};
    int 击退方向 = 0;  // used as given (not multiplied by any facing)
    float 卡肉 = 0;
    攻击框行::抖动参数 抖动{};
};
