// One battle frame: the battle director, two fighters and 30 live boxes and effects. Goal: under
// 100 µs per frame on one core. Results and the machine they ran on: bench/RESULTS.md.
//
// Needs the game libraries (summon, battle, control, fighter, state) linked into the benchmark
// executable; the build enables it with INKSTORM_BATTLE_BENCH once they are.
#ifdef INKSTORM_BATTLE_BENCH

#include <benchmark/benchmark.h>

#include "bench/BattleScene.h"
#include "engine/Log.h"
#include "fighter/Attack.h"
#include "fighter/墙体框.h"
#include "fighter/攻击特效脚本.h"
#include "fighter/纯特效脚本.h"

namespace {

using battle_bench::BattleScene;
using battle_bench::kFrame;

void BM_BattleFrame(benchmark::State& state) {
    engine::LogCapture quiet;
    BattleScene scene;
    if (!scene.own || !scene.enemy) {
        state.SkipWithError("the base fighter template did not load");
        return;
    }
    const int live = scene.LiveBoxesAndEffects();
    for (auto _ : state) scene.world.Step(kFrame);
    state.counters["boxesAndEffects"] = live;
    state.counters["stillLive"] = scene.LiveBoxesAndEffects();
    state.counters["listedTargets"] = scene.ListedTargets();
    state.counters["ownHealth"] = scene.own->当前血量;
}
BENCHMARK(BM_BattleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

#endif  // INKSTORM_BATTLE_BENCH
