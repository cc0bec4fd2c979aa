#pragma once
#include <array>
#include <cstddef>
#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>

#include "state/玩法模式.h"

// What a hit does to a fighter: standing free, staggered, in the air, lying, held by a grab, dead.
// The names are the system's own texts (the logs and the figure's snapshot write them); the table
// below is the one place they are written.
enum class 受击态 : unsigned char { 无, 僵直, 浮空, 躺地, 抓取, 死亡 };

inline constexpr std::array<名称行<受击态>, 6> k受击态表 = {{
    {受击态::无, "无"},
    {受击态::僵直, "僵直"},
    {受击态::浮空, "浮空"},
    {受击态::躺地, "躺地"},
    {受击态::抓取, "抓取"},
    {受击态::死亡, "死亡"},
}};

constexpr const auto& 名称表(受击态) { return k受击态表; }
constexpr std::string_view 名称种类(受击态) { return "受击状态"; }

namespace 受击状态细节 {
// Never defined: a literal that names no hit state reaches this call while the build evaluates the
// name, and the build stops there ("call to non-constexpr function ... 不是受击状态的名称").
void 不是受击状态的名称();

consteval 受击态 按名称(std::string_view 名称) {
    if (const auto 值 = 解析名称<受击态>(名称)) return *值;
    不是受击状态的名称();
    return 受击态::无;
}
}  // namespace 受击状态细节

// A fighter's hit state. It is written and compared as the text always was (`受击状态 != "无"`,
// `受击状态 = "浮空"`), but a literal is read while the program builds: one that names no hit state
// (`"无 "`, `"倒地"`) does not compile. There is no way in from a text known only at run time, and
// no comparison with one; the name goes out as text through 名称() for logs and snapshots.
class 受击状态值 {
public:
    constexpr 受击状态值() = default;
    constexpr 受击状态值(受击态 值) : 值_(值) {}
    template <std::size_t N>
    consteval 受击状态值(const char (&名称)[N]) : 值_(受击状态细节::按名称(std::string_view(名称, N - 1))) {}

    constexpr 受击态 值() const { return 值_; }
    constexpr std::string_view 名称() const { return 名称of(值_); }
    std::string 文本() const { return std::string(名称()); }

    friend constexpr bool operator==(受击状态值, 受击状态值) = default;

    // Whether the state is one of a few (`受击状态.属于({"抓取", "无", "死亡"})`).
    constexpr bool 属于(std::initializer_list<受击状态值> 名单) const {
        for (const 受击状态值 s : 名单)
            if (s == *this) return true;
        return false;
    }

    friend std::ostream& operator<<(std::ostream& os, 受击状态值 状态) { return os << 状态.名称(); }
    friend std::string operator+(std::string text, 受击状态值 状态) { return text.append(状态.名称()); }

private:
    受击态 值_ = 受击态::无;
};

inline std::ostream& operator<<(std::ostream& os, 受击态 状态) { return os << 名称of(状态); }
