#pragma once
#include <functional>

namespace engine {
class World;
}

// Small scenes that stand in for the menus: "主界面" and "选人界面" offer to play the same battle
// again or to quit; "战斗加载场景" goes on to the battle scene at its first frame.
class StandInScenes {
public:
    // Registers the three scenes. `replay` writes the battle's global state again (the result
    // panel may have cleared the lineups); the stand-in menus call it before loading the battle,
    // and stay where they are when it refuses (an arena stake the coins no longer cover).
    static void Register(std::function<bool()> replay);

    // The objects every scene finds already there, made by the first scene that needs them (with
    // every save section read into the global state then). Nothing is made twice.
    static void EnsureGlobalObjects(engine::World& world);

    static constexpr const char* kMainMenu = "主界面";
    static constexpr const char* kSelectScreen = "选人界面";
    static constexpr const char* kLoadingScene = "战斗加载场景";
};
