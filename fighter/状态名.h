#pragma once
#include <cstddef>
#include <cstring>
#include <string>

// A state name (攻击状态, 受击状态, 特殊形态, 角色归属, the computer's 人机状态) against a name
// written in the code, compared as a value: the length, then the bytes, inline. The same answer as
// ==, which for a C string is a library call that first measures the name; a fighter checks its
// states dozens of times a frame.
template <std::size_t N>
inline bool 状态是(const std::string& state, const char (&name)[N]) {
    return state.size() == N - 1 && std::memcmp(state.data(), name, N - 1) == 0;
}
