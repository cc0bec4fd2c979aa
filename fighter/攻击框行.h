#pragma once

#include <array>
#include <string_view>

#include "fighter/字面名称.h"
#include "fighter/服务参数.h"
#include "state/玩法模式.h"

// How a box from a row is placed: left where it spawned, or parented to its spawner's base (the
// fighter's, or the effect's root) so that it moves with it.
enum class 框跟随方式 : unsigned char { 不跟随, 跟随底座 };

inline constexpr std::array<名称行<框跟随方式>, 2> k框跟随方式表 = {{
    {框跟随方式::不跟随, "不跟随"},
    {框跟随方式::跟随底座, "跟随底座"},
}};
constexpr const auto& 名称表(框跟随方式) { return k框跟随方式表; }
constexpr std::string_view 名称种类(框跟随方式) { return "框行跟随"; }
using 框跟随值 = 字面名称<框跟随方式>;

// One attack box as a row of a frame table: the clip whose frame event spawns it, the frame label,
// and everything the box does. Rows are written with designated initialisers, in field order, and
// name only what differs from these defaults (a table whose rows share more writes a small
// constexpr helper for it). Spawned by 攻击特效脚本::生成攻击框(row) at the effect's root, or by
// Character::生成攻击框(row) at the fighter's base; offsets and the pull position are along the
// spawner's facing.
struct 攻击框行 {
    // How a state of the target is treated: effect, its parameter and the reaction clip.
    struct 状态效果 {
        const char* 效果 = "暂无";
        float 参数 = 0;
        const char* 动作 = "受击动作";
    };
    struct 击退参数 {
        const char* 效果 = "暂无";
        int 强度 = 1;
        float 速度 = 0;
        float 阻力 = 0;
    };
    // 位置 is given along the effect's facing, like dx.
    struct 吸附参数 {
        const char* 效果 = "暂无";
        float 位置 = 0;
        float 时间 = 0;
        float 速度 = 0;
    };
    struct 类型参数 {
        const char* 类型 = "暂无";
        int 参数 = 0;
    };
    // The screen shake a hit asks for: a kind of the shakes' table (暂无: none) and its strength.
    struct 抖动参数 {
        抖动类型值 类型 = 抖动方式::暂无;
        int 参数 = 0;
    };
    // The height band {低, 高}: from the floor, or around the owner's float height when the row
    // is placed on the owner and says so.
    struct 高度带 {
        bool 随角色浮空 = false;
        float 低 = 0;
        float 高 = 0;
    };

    const char* 片段 = "";  // the clip whose frame spawns the row
    int 帧 = 0;             // the frame event's integer
    int 变体 = 0;           // which of a frame's alternatives (random draw, arrow index)
    const char* 说明 = "";      // the box label
    const char* 给豆类型 = "";  // "" means the same as 说明
    int 伤害 = 0;
    int 强度 = 1;
    框跟随值 跟随 = 框跟随方式::不跟随;
    float dx = 0;
    float 宽 = 0;
    float 深 = 0;
    float 持续 = 0.2f;
    高度带 高度{};
    状态效果 浮空{};
    状态效果 站立{};
    状态效果 躺地{};
    击退参数 击退{};
    float 卡肉 = 0;
    float 自身卡肉 = 0;
    抖动参数 抖动{};
    int 音效 = 0;
    类型参数 火花{};
    状态效果 被抓{};  // against a grabbed target
    const char* 破抓标志 = "";
    int 击退方向 = 1;
    吸附参数 吸附{};
    const char* 命中滤镜 = "暂无";
    const char* 命中回调 = "暂无";
    bool 原点为角色 = false;  // an effect's row placed at the owner's base instead of the root
};
