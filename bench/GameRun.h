// A battle as the executable runs it, for the benchmarks and the instruction counts: the world
// started by the launcher's set-up, stepped a frame at a time, and the set-ups the frame
// measurements share (the versus of 99 s, the war with a crowd, the phone's screen).
#pragma once
#ifdef INKSTORM_BATTLE_BENCH

#include <memory>
#include <string>

#include "battle/启动准备.h"
#include "battle/战斗报告脚本.h"
#include "battle/战斗通用事件.h"
#include "bench/GameSetup.h"
#include "engine/Application.h"
#include "engine/Platform.h"
#include "engine/World.h"
#include "fighter/Character.h"

namespace battle_bench {

// A world as the executable starts it for `battle`; `reported` turns true at the result line.
// Unless `drawn`, nothing is drawn, as in the executable's --headless run.
struct GameRun {
    std::unique_ptr<engine::World> world = std::make_unique<engine::World>();
    engine::NullPlatform platform;
    engine::FrameClock clock;
    bool reported = false;
    bool ok = false;

    GameRun(const 启动参数& battle, bool computerOwn, bool drawn = false) {
        engine::Application::drawsNothing = !drawn;
        std::string error;
        if (!启动准备::开始(*world, battle, error)) return;
        engine::GameObject* holder = world->CreateObject("战斗报告");
        world->DontDestroyOnLoad(holder);
        auto* report = holder->AddComponent<战斗报告脚本>();
        report->己方人机 = computerOwn;
        report->报告 = [this](const std::string&) { reported = true; };
        world->LoadScene(k通用战斗场景);
        ok = true;
    }
    ~GameRun() { engine::Application::drawsNothing = false; }
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;
    void Frame() { engine::RunFrame(*world, platform, clock, 1.0f / 60.0f); }
};

inline 启动参数 Versus99s() {
    启动参数 battle;
    battle.玩法模式 = std::string(玩法名(玩法::忍术对战));
    battle.玩法模式细分 = std::string(细分名(玩法细分::人机单人));
    battle.战斗时间 = 99;
    return battle;
}

inline int LiveFighters(engine::World& world) {
    int fighters = 0;
    for (Character* c : world.FindObjectsOfType<Character>())
        if (c->当前血量 > 0) ++fighters;
    return fighters;
}

// The war on "Melvrik战场" (a run of StandingWar, not drawn): after the start sequence waves come
// in 0.5 s apart until about `wanted` fighters stand on the field, then 2 s to settle. The own
// fighter has health it cannot lose in the run and its computer off, so the crowd keeps coming at
// it. False when the war did not start.
inline bool WarWithCrowd(GameRun& run, int wanted) {
    for (int i = 0; run.ok && i < 60 * 8 && !BattleRunning(); ++i) run.Frame();
    战斗通用事件* d = 战斗通用事件::Instance.Get();
    if (!run.ok || !StandingOwnFighter()) return false;
    d->当前层数 = 0;
    for (int wave = 0; wave < 30 && LiveFighters(*run.world) < wanted; ++wave) {
        d->群雄大战刷怪倒计时 = 0.01f;
        for (int i = 0; i < 30; ++i) run.Frame();
    }
    for (int i = 0; i < 120; ++i) run.Frame();
    return true;
}

// The versus (a drawn run of Versus99s) stepped until it runs, on a phone's screen `height` pixels
// high (19.5:9, sideways); the screen's width, or 0 when the battle did not start.
inline int PhoneVersus(GameRun& run, int height) {
    for (int i = 0; run.ok && i < 60 * 20 && !BattleRunning(); ++i) run.Frame();
    if (!run.ok || !BattleRunning()) return 0;
    const int width = height * 2532 / 1170;
    run.world->input.screenSize = {static_cast<float>(width), static_cast<float>(height)};
    return width;
}

}  // namespace battle_bench

#endif  // INKSTORM_BATTLE_BENCH
