#pragma once
// The framework's invariants, checked in the builds without NDEBUG (the debug and sanitizer
// builds): a broken one logs what broke and where, and stops the program at once, so a test that
// trips it fails on the line that names the fault instead of somewhere after it. A release build
// does not compile the check (nor the message, which is built only when the check fails).
//
//   INKSTORM_ASSERT(clip != nullptr, 角色名称 + ": no clip " + 动画);
#include <string_view>

namespace engine {

[[noreturn]] void AssertFailed(const char* condition, std::string_view what, const char* file, int line);

}  // namespace engine

#ifdef NDEBUG
#define INKSTORM_ASSERT(condition, what) static_cast<void>(0)
#else
#define INKSTORM_ASSERT(condition, what) \
    ((condition) ? static_cast<void>(0) : ::engine::AssertFailed(#condition, (what), __FILE__, __LINE__))
#endif
