#pragma once
#include <span>
#include <string_view>

#include "fighter/抓取框行.h"
#include "fighter/攻击框行.h"

// The box rows of every scroll clip, in spawn order. The scroll effect spawns, for a clip's frame,
// every row of that clip, frame and variant in table order.
class 秘卷框表 {
public:
    static std::span<const 攻击框行> 攻击框();
    static std::span<const 抓取框行> 抓取框();
};
