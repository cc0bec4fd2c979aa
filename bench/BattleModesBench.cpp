// Whole battles of the battle scene, headless, with the real roster tables (random picks come from
// the built fighters, the eight of the village group) and their computer controls:
//   BM_VersusBattle99s   a versus battle of 99 s, computer against computer, from the scene load
//                        to its result panel (goal: under 1 s of wall time)
//   BM_WarFrameAtWave30  one frame of a war battle on "Melvrik战场" once wave 30 is on the field
//                        (goal: under 1 ms)
// Results and the machine they ran on: bench/RESULTS.md.
#ifdef INKSTORM_BATTLE_BENCH

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "battle/启动参数.h"
#include "bench/GameSetup.h"
#include "battle/战斗UI管理脚本.h"
#include "battle/战斗通用事件.h"
#include "battle/通用战斗场景.h"
#include "control/人机控制脚本.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "engine/headless/ScratchDataFolder.h"
#include "fighter/Character.h"
#include "state/ObjectPool.h"
#include "state/全局管理脚本.h"
#include "state/存档读档脚本.h"
#include "state/预制体池.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

using battle_bench::LoadGameContent;

// A world with the global objects, the launcher's state for `options` written and the battle
// scene loaded (it builds at the next frame). nullptr when the launcher refuses the options.
std::unique_ptr<engine::World> BattleWorld(const 启动参数& options) {
    ObjectPool::Instance().对象池初始化();
    存档读档脚本::存档实例玩法 = std::make_shared<存档类玩法>(存档读档脚本::DefaultPlayRecord());
    存档读档脚本::存档实例基本 = std::make_shared<存档类基本>();
    auto world = std::make_unique<engine::World>();
    auto* global = world->CreateObject("全局管理")->AddComponent<全局管理脚本>();
    auto* tables = world->CreateObject("预制体池")->AddComponent<预制体池>();
    std::string error;
    if (!options.写入(*global, *tables, error)) {
        engine::Log::Error("bench: " + error);
        return nullptr;
    }
    world->LoadScene(k通用战斗场景);
    return world;
}

bool Running() { return battle_bench::BattleRunning(); }

bool ResultPanelShown() {
    const 战斗通用事件* d = 战斗通用事件::Instance.Get();
    const 战斗UI管理脚本* p = 战斗UI管理脚本::Instance.Get();
    return d && !d->战斗结果.empty() && p && p->战斗结束面板 && p->战斗结束面板->activeSelf();
}

void EnableComputers(engine::World& world) {
    for (人机控制脚本* ai : world.FindObjectsOfType<人机控制脚本>()) ai->是否启用人机 = true;
}

// Scene load, start sequence, up to 99 s of battle and the end sequence up to the result panel.
// Counters: the simulated battle seconds and the frames of one battle.
void BM_VersusBattle99s(benchmark::State& state) {
    LoadGameContent();
    engine::LogCapture quiet;
    engine::ScratchDataFolder data("bench-versus");
    启动参数 options;
    options.玩法模式 = std::string(玩法名(玩法::忍术对战));
    options.玩法模式细分 = std::string(细分名(玩法细分::人机单人));
    options.战斗时间 = 99;
    float battleSeconds = 0;
    int frames = 0;
    int battles = 0;
    for (auto _ : state) {
        engine::Random::Seed(99 + battles);
        std::unique_ptr<engine::World> world = BattleWorld(options);
        if (!world) {
            state.SkipWithError("the launcher refused the versus options");
            return;
        }
        int n = 0;
        int fought = 0;
        while (!ResultPanelShown() && n < 60 * 120) {
            if (Running()) {
                EnableComputers(*world);
                ++fought;
            }
            world->Step(kFrame);
            ++n;
        }
        benchmark::DoNotOptimize(n);
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
        battleSeconds += fought * kFrame;
        frames += n;
        ++battles;
    }
    state.counters["battle_s"] = battleSeconds / static_cast<float>(battles);
    state.counters["frames"] = static_cast<float>(frames) / static_cast<float>(battles);
}
BENCHMARK(BM_VersusBattle99s)->Unit(benchmark::kMillisecond)->Iterations(5);

// A war battle on the forest stage: the start sequence, then the wave clock jumped so that the
// last `range(0)` waves up to wave 30 come in 0.5 s apart (1: wave 30 alone; 10: waves 21-30 all on
// the field at once, a crowd no player lets grow), 2 s for the last one to come in, then frames
// measured one by one. The own fighter stands with health it cannot lose in the run and its
// computer off, so the battle neither ends nor thins out; the computer mobs come at it the whole
// time. Counters: the live fighters on the field.
void BM_WarFrameAtWave30(benchmark::State& state) {
    LoadGameContent();
    engine::LogCapture quiet;
    engine::ScratchDataFolder data("bench-war");
    engine::Random::Seed(30);
    std::unique_ptr<engine::World> world = BattleWorld(battle_bench::StandingWar());
    for (int i = 0; world && i < 60 * 8 && !Running(); ++i) world->Step(kFrame);
    战斗通用事件* d = 战斗通用事件::Instance.Get();
    if (!world || !battle_bench::StandingOwnFighter()) {
        state.SkipWithError("the war battle did not start");
        return;
    }
    const int waves = static_cast<int>(state.range(0));
    d->当前层数 = 30 - waves;
    for (int w = 0; w < waves; ++w) {
        d->群雄大战刷怪倒计时 = 0.01f;
        for (int i = 0; i < 30; ++i) world->Step(kFrame);
    }
    for (int i = 0; i < 120; ++i) world->Step(kFrame);
    if (d->当前层数 != 30) {
        state.SkipWithError("wave 30 did not come");
        return;
    }

    for (auto _ : state) world->Step(kFrame);

    int fighters = 0;
    for (Character* c : world->FindObjectsOfType<Character>())
        if (c->当前血量 > 0) ++fighters;
    state.counters["fighters"] = static_cast<float>(fighters);
    state.counters["wave"] = static_cast<float>(d->当前层数);
    state.counters["running"] = Running() ? 1 : 0;
}
BENCHMARK(BM_WarFrameAtWave30)->Arg(1)->Arg(10)->Unit(benchmark::kMicrosecond);

}  // namespace

#endif  // INKSTORM_BATTLE_BENCH
