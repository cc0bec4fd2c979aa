#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

// The battle modes. Their names are the system's own strings: what the launcher's --mode takes,
// what the menus write into the global state, what the battle's mode label shows. The table below
// is the one place they are written; everything else compares the typed value.
enum class 玩法 { 忍术对战, 演练模式, 测试模式, 群雄大战, 无尽试炼, 强者挑战, 忍术擂台 };

struct 玩法名称 {
    玩法 模式;
    std::string_view 名称;
};

inline constexpr std::array<玩法名称, 7> k玩法表 = {{
    {玩法::忍术对战, "忍术对战"},
    {玩法::演练模式, "演练模式"},
    {玩法::测试模式, "测试模式"},
    {玩法::群雄大战, "群雄大战"},
    {玩法::无尽试炼, "无尽试炼"},
    {玩法::强者挑战, "强者挑战"},
    {玩法::忍术擂台, "忍术擂台"},
}};

// The mode's name from the table.
constexpr std::string_view 玩法名(玩法 模式) {
    for (const 玩法名称& row : k玩法表)
        if (row.模式 == 模式) return row.名称;
    return {};
}

// The mode a name stands for; none for a text that names no mode.
constexpr std::optional<玩法> 解析玩法(std::string_view 名称) {
    for (const 玩法名称& row : k玩法表)
        if (row.名称 == 名称) return row.模式;
    return std::nullopt;
}

// The mode as the global state keeps it: the text as written (the field content and saves read,
// the label shows) and the mode it names, parsed when it is written. It compares only with a typed
// mode, so a misspelt mode does not compile; a text that names no mode equals none of them.
class 玩法模式值 {
public:
    explicit 玩法模式值(玩法 模式) : 文本_(玩法名(模式)), 模式_(模式) {}
    玩法模式值& operator=(玩法 模式) {
        文本_ = std::string(玩法名(模式));
        模式_ = 模式;
        return *this;
    }
    玩法模式值& operator=(std::string_view 文本) {
        文本_ = std::string(文本);
        模式_ = 解析玩法(文本);
        return *this;
    }
    玩法模式值& operator=(const char* 文本) { return *this = std::string_view(文本); }
    玩法模式值& operator=(const std::string& 文本) { return *this = std::string_view(文本); }

    const std::string& 文本() const { return 文本_; }
    std::optional<玩法> 模式() const { return 模式_; }
    bool operator==(玩法 模式) const { return 模式_ == 模式; }

private:
    std::string 文本_;
    std::optional<玩法> 模式_;
};
