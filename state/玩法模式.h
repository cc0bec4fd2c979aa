#pragma once
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Log.h"

// The battle modes and their sub-modes. Their names are the system's own strings: what the
// launcher's --mode and --sub take, what the menus write into the global state, what the battle's
// mode label shows. The tables below are the one place they are written; everything else compares
// the typed value.
enum class 玩法 { 忍术对战, 演练模式, 测试模式, 群雄大战, 无尽试炼, 强者挑战, 忍术擂台 };
// A mode's variant: against the computer or a second player, alone, as a squad or as the strong
// opponents; the endless squad. A mode without one has none (its text is empty).
enum class 玩法细分 { 人机单人, 人机小队, 人机强者, 玩家单人, 玩家小队, 玩家强者, 无尽小队 };

template <class 枚举>
struct 名称行 {
    枚举 值;
    std::string_view 名称;
};

inline constexpr std::array<名称行<玩法>, 7> k玩法表 = {{
    {玩法::忍术对战, "忍术对战"},
    {玩法::演练模式, "演练模式"},
    {玩法::测试模式, "测试模式"},
    {玩法::群雄大战, "群雄大战"},
    {玩法::无尽试炼, "无尽试炼"},
    {玩法::强者挑战, "强者挑战"},
    {玩法::忍术擂台, "忍术擂台"},
}};

inline constexpr std::array<名称行<玩法细分>, 7> k玩法细分表 = {{
    {玩法细分::人机单人, "人机单人"},
    {玩法细分::人机小队, "人机小队"},
    {玩法细分::人机强者, "人机强者"},
    {玩法细分::玩家单人, "玩家单人"},
    {玩法细分::玩家小队, "玩家小队"},
    {玩法细分::玩家强者, "玩家强者"},
    {玩法细分::无尽小队, "无尽小队"},
}};

constexpr const auto& 名称表(玩法) { return k玩法表; }
constexpr const auto& 名称表(玩法细分) { return k玩法细分表; }
// What the log calls a text of each table.
constexpr std::string_view 名称种类(玩法) { return "玩法模式"; }
constexpr std::string_view 名称种类(玩法细分) { return "玩法模式细分"; }

// A value's name from its table.
template <class 枚举>
constexpr std::string_view 名称of(枚举 值) {
    for (const auto& row : 名称表(值))
        if (row.值 == 值) return row.名称;
    return {};
}

// The value a name stands for; none for a text that names none.
template <class 枚举>
constexpr std::optional<枚举> 解析名称(std::string_view 名称) {
    for (const auto& row : 名称表(枚举{}))
        if (row.名称 == 名称) return row.值;
    return std::nullopt;
}

constexpr std::string_view 玩法名(玩法 模式) { return 名称of(模式); }
constexpr std::optional<玩法> 解析玩法(std::string_view 名称) { return 解析名称<玩法>(名称); }
constexpr std::string_view 细分名(玩法细分 细分) { return 名称of(细分); }
constexpr std::optional<玩法细分> 解析细分(std::string_view 名称) { return 解析名称<玩法细分>(名称); }

// Whether a versus sub-mode is fought by two players (玩家…) rather than against the computer.
constexpr bool 是玩家对战(玩法细分 细分) {
    return 细分 == 玩法细分::玩家单人 || 细分 == 玩法细分::玩家小队 || 细分 == 玩法细分::玩家强者;
}

// A mode or sub-mode as the global state keeps it: the text as written (the field content and
// saves read, the label shows) and the value it names. It is set from a typed value, or from text
// only through 解析, which logs a text that names nothing (an empty text is "none" and is not
// logged); so a misspelt name does not compile, and one read from a file is named in the log. It
// compares only with a typed value; a text that names nothing equals none of them.
template <class 枚举>
class 名称值 {
public:
    名称值() = default;
    explicit 名称值(枚举 值) : 文本_(名称of(值)), 值_(值) {}
    名称值& operator=(枚举 值) { return *this = 名称值(值); }

    static 名称值 解析(std::string_view 文本) {
        名称值 result;
        result.文本_ = std::string(文本);
        result.值_ = 解析名称<枚举>(文本);
        if (!result.值_ && !文本.empty())
            engine::Log::Warning(std::string(名称种类(枚举{})) + "：'" + result.文本_ + "' 不是已知的名称");
        return result;
    }

    const std::string& 文本() const { return 文本_; }
    std::optional<枚举> 模式() const { return 值_; }
    bool operator==(枚举 值) const { return 值_ == 值; }

private:
    std::string 文本_;
    std::optional<枚举> 值_;
};

using 玩法模式值 = 名称值<玩法>;
using 玩法细分值 = 名称值<玩法细分>;
