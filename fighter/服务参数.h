#pragma once
// The records and names the upward services of fighter/战斗服务.h take, so that a call names each
// of its values and a value in the wrong place does not compile. A record is filled with
// designated initialisers in field order and names only what differs from its defaults:
//
//     生成纯特效({.特效 = tpl, .生成位置 = {p.x, p.y}, .水平方向 = 朝向(), .动画 = "出场炸气",
//                 .跟随类型 = "跟随底座", .绑定角色 = this});
//
// The mode texts are the system's own strings (logs and saves write them as they were); a
// literal that names none of them does not compile (fighter/字面名称.h).
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Math.h"
#include "fighter/字面名称.h"
#include "state/玩法模式.h"

namespace engine {
class GameObject;
}
class Character;
class 攻击特效脚本;

// The side a fighter plays for, as its 角色归属 and 角色控制方 hold it: the own side, the opposing
// side, a shadow clone of a fighter (幻分身), and 暂无, none. The HUD keeps a panel for each of the
// two sides and shows a fighter only on the panel of the side it is bound to.
enum class 阵营 : unsigned char { 暂无, 己方, 敌方, 幻分身 };

inline constexpr std::array<名称行<阵营>, 4> k阵营表 = {{
    {阵营::暂无, "暂无"},
    {阵营::己方, "己方"},
    {阵营::敌方, "敌方"},
    {阵营::幻分身, "幻分身"},
}};
constexpr const auto& 名称表(阵营) { return k阵营表; }
constexpr std::string_view 名称种类(阵营) { return "阵营"; }
using 阵营值 = 字面名称<阵营>;

// The side a fighter's field names; a text that names none (a fighter not yet given a side) is
// 暂无, which no panel shows.
constexpr 阵营值 阵营of(std::string_view 文本) { return 阵营值::解析(文本).value_or(阵营::暂无); }

// The icons of a fighter's panel, each a sprite name; an empty name (or one left out) leaves that
// slot's sprite in place. A set is made for the one call it is passed to (several fighters pass
// theirs every frame), so it holds views of the names, which the callee copies where it keeps one.
struct 技能图标组 {
    std::string_view 一技能{};
    std::string_view 二技能{};
    std::string_view 奥义{};
};
struct 秘卷通灵图标组 {
    std::string_view 秘卷{};
    std::string_view 通灵{};
};
struct 子技能图标组 {
    std::string_view 子技能一{};
    std::string_view 子技能二{};
};

// A floating damage number of 伤害值 at 生成位置, coloured for 归属, the side of the fighter that
// was hit, and larger when 是否暴击.
struct 伤害跳字参数 {
    int 伤害值 = 0;
    engine::Vec2 生成位置{};
    阵营值 归属 = 阵营::暂无;
    bool 是否暴击 = false;
};

// What a pure effect is parented to: nothing (it stays where it was put), the bound fighter's base
// or its body, or the main camera. An effect bound to an effect object follows that object's root
// for "跟随底座" and is not parented for "跟随角色".
enum class 跟随方式 : unsigned char { 不跟随, 跟随底座, 跟随角色, 跟随相机 };

inline constexpr std::array<名称行<跟随方式>, 4> k跟随方式表 = {{
    {跟随方式::不跟随, "不跟随"},
    {跟随方式::跟随底座, "跟随底座"},
    {跟随方式::跟随角色, "跟随角色"},
    {跟随方式::跟随相机, "跟随相机"},
}};
constexpr const auto& 名称表(跟随方式) { return k跟随方式表; }
constexpr std::string_view 名称种类(跟随方式) { return "跟随类型"; }
using 跟随类型值 = 字面名称<跟随方式>;

// The screen shakes of the battle's camera; 暂无 is none (a box row that shakes nothing).
enum class 抖动方式 : unsigned char { 暂无, 单次, 两次, 定格, 上下 };

inline constexpr std::array<名称行<抖动方式>, 5> k抖动方式表 = {{
    {抖动方式::暂无, "暂无"},
    {抖动方式::单次, "单次"},
    {抖动方式::两次, "两次"},
    {抖动方式::定格, "定格"},
    {抖动方式::上下, "上下"},
}};
constexpr const auto& 名称表(抖动方式) { return k抖动方式表; }
constexpr std::string_view 名称种类(抖动方式) { return "抖动类型"; }
using 抖动类型值 = 字面名称<抖动方式>;

// A pooled pure effect: a copy of 特效 at 生成位置, its scale multiplied by 生成大小, turned to
// 水平方向 (1 right, -1 left; any other value keeps the template's turn), playing 动画 and
// parented as 跟随类型 says. It is bound to the fighter 绑定角色, or to the effect object
// 绑定特效 (whose root it follows and whose owner it is bound to) when that is given; with
// 消失时间 it goes back to its pool after that many seconds.
struct 纯特效参数 {
    const engine::GameObject* 特效 = nullptr;
    engine::Vec2 生成位置{};
    engine::Vec2 生成大小 = {1, 1};
    int 水平方向 = 1;
    std::string 动画;
    跟随类型值 跟随类型 = 跟随方式::不跟随;
    Character* 绑定角色 = nullptr;
    攻击特效脚本* 绑定特效 = nullptr;
    std::optional<float> 消失时间{};
};
