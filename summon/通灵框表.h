#pragma once
#include <span>

#include "fighter/抓取框行.h"
#include "fighter/攻击框行.h"

// The box rows of every summon clip, in spawn order, on the summons' two baselines: an attack box
// follows the root ("跟随底座"), gives points as "通灵" and reaches from the floor to its height;
// a grab box likewise. The summon effect spawns, for a clip's frame, every attack row and then
// every grab row of that clip, frame and variant, the common table before the custom one, each in
// table order.
class 通灵框表 {
public:
    // Rows of the creature summons and the shared summons.
    static std::span<const 攻击框行> 攻击框();
    static std::span<const 抓取框行> 抓取框();

    // The summon baselines, for rows written elsewhere: the row with the point kind "通灵", the
    // follow kind (the root's unless a row says "不跟随") and a band from the floor to h.
    static constexpr 攻击框行 攻击基线(攻击框行 r, float h, 框跟随值 跟随 = "跟随底座") {
        r.给豆类型 = "通灵";
        r.跟随 = 跟随;
        r.高度 = {false, 0, h};
        return r;
    }
    static constexpr 抓取框行 抓取基线(抓取框行 r, float h, 框跟随值 跟随 = "跟随底座") {
        r.给豆类型 = "通灵";
        r.跟随 = 跟随;
        r.高度 = {false, 0, h};
        return r;
    }
};

// Rows of the summons with custom frame scripts (Yarvolt, Hendrisk, the multi-phase creatures,
// the guest summons, Quorvask), defined in summon/通灵框表定制.cpp.
std::span<const 攻击框行> 通灵定制攻击框();
std::span<const 抓取框行> 通灵定制抓取框();
