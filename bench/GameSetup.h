// What the battle benchmarks share: the content loaded as the executable loads it, whether a
// battle is running, and an off-screen picture drawn by SDL's software renderer.
#pragma once
#ifdef INKSTORM_BATTLE_BENCH

#include <SDL.h>

#include "battle/启动参数.h"
#include "battle/战斗通用事件.h"
#include "battle/通用战斗场景.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "fighter/Character.h"
#include "state/全局管理脚本.h"
#include "state/音效替身.h"

namespace battle_bench {

// Every content file, the sound stand-ins and the battle scene, once per process. The scenes
// the result panel's buttons lead to are empty.
inline void LoadGameContent() {
    static bool loaded = false;
    if (loaded) return;
    loaded = true;
    engine::Resources::LoadAll();
    音效替身::分配();
    Register通用战斗场景();
    for (const char* name : {"战斗加载场景", "选人界面", "主界面"})
        if (!engine::World::HasScene(name)) engine::World::RegisterScene(name, [](engine::World&) {});
}

inline bool BattleRunning() {
    const 战斗通用事件* d = 战斗通用事件::Instance.Get();
    return d && d->是否战斗状态;
}

// The war on "Melvrik战场" with a placeholder row as the own fighter: it stands and lets the
// crowd build.
inline 启动参数 StandingWar() {
    启动参数 battle;
    battle.玩法模式 = std::string(玩法名(玩法::群雄大战));
    battle.群战关卡 = "Melvrik战场";
    battle.己方阵容 = "Ostellan";
    return battle;
}

// Once the war runs: its own fighter, given health it cannot lose in a run (nullptr when the war
// did not start).
inline Character* StandingOwnFighter() {
    const 全局管理脚本* g = 全局管理脚本::Instance.Get();
    if (!战斗通用事件::Instance.Get() || !g || !BattleRunning() || !g->己方角色实例) return nullptr;
    Character* own = g->己方角色实例.Get();
    own->总血量 = 1000000000;
    own->当前血量 = 1000000000;
    return own;
}

// A software renderer drawing into a surface of its own; `renderer` is nullptr when SDL could
// not make one.
struct SoftwarePicture {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    SoftwarePicture(int width, int height) {
        surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    }
    ~SoftwarePicture() {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
    SoftwarePicture(const SoftwarePicture&) = delete;
    SoftwarePicture& operator=(const SoftwarePicture&) = delete;
};

}  // namespace battle_bench

#endif  // INKSTORM_BATTLE_BENCH
