#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "battle/启动参数.h"

// The command line of the desktop executable: how to run (window, off-screen, headless) and,
// standing in for the menus, which battle to start.
struct LaunchOptions {
    bool headless = false;
    bool help = false;
    bool list = false;
    bool computerOwn = false;  // the own side plays under computer control too
    std::optional<int> frames;
    std::optional<int> replays;  // battles played again through 再战 after the first
    std::string screenshot;
    // The window's (or the off-screen picture's) size in pixels.
    int width = 1280;
    int height = 720;
    std::optional<uint64_t> seed;
    std::string scene;  // empty: the battle scene
    启动参数 battle;
};

class Launcher {
public:
    static constexpr const char* kBattleScene = "通用战斗场景";

    // Fills `options`; returns false after one line on stderr naming what is allowed.
    static bool Parse(int argc, char** argv, LaunchOptions& options);
    // The options, then `controls` (the key layout in force, 启动参数::操作说明).
    static void PrintHelp(const std::string& controls);
};
