#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Log.h"
#include "state/玩法模式.h"

namespace 字面名称细节 {
// Never defined: a literal that names nothing in the table of 枚举 reaches this call while the
// build evaluates the name, and the build stops there ("call to non-constexpr function ...
// 不是已知的名称 [with 枚举 = ...]").
template <class 枚举>
void 不是已知的名称();
}  // namespace 字面名称细节

// A value of one of the small tables of names (名称行, state/玩法模式.h), written as the system's
// own text: `"跟随底座"`, `"上下"`. A literal is read while the program builds, so one that names
// nothing in the table (`"不跟"`, `"上下 "`) does not compile, and a text in the place of another
// kind of name (a clip name where a follow mode goes) does not convert. A text known only at run
// time comes in through 解析, which gives none for a text that names nothing (and logs it when told
// where the text came from); the name goes out through 名称().
template <class 枚举>
class 字面名称 {
public:
    constexpr 字面名称(枚举 值) : 值_(值) {}
    template <std::size_t N>
    consteval 字面名称(const char (&名称)[N]) : 值_(按名称(std::string_view(名称, N - 1))) {}

    static constexpr std::optional<字面名称> 解析(std::string_view 文本) {
        if (const auto 值 = 解析名称<枚举>(文本)) return 字面名称(*值);
        return std::nullopt;
    }
    // The same for a text read from content (a template's field, a file, an option): one that
    // names nothing gives none and says so in the log, with where it came from.
    static std::optional<字面名称> 解析(std::string_view 文本, std::string_view 来源) {
        const auto 值 = 解析(文本);
        if (!值)
            engine::Log::Warning(std::string(来源) + "：" + std::string(名称种类(枚举{})) + " '" + std::string(文本) +
                                 "' 不是已知的名称");
        return 值;
    }

    constexpr 枚举 值() const { return 值_; }
    constexpr std::string_view 名称() const { return 名称of(值_); }
    std::string 文本() const { return std::string(名称()); }

    friend constexpr bool operator==(字面名称, 字面名称) = default;

private:
    static consteval 枚举 按名称(std::string_view 名称) {
        if (const auto 值 = 解析名称<枚举>(名称)) return *值;
        字面名称细节::不是已知的名称<枚举>();
        return 枚举{};
    }

    枚举 值_;
};
