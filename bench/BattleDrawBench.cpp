// Drawing one battle frame: the battle scene of BattleFrameBench with 30 drawn effects (8
// travelling and 4 standing attack effects, 4 walls, 6 auras and 8 hit sparks of the four kinds)
// and a pull line, gathered (the draw hooks that shape every effect, then the render list) and
// drawn at 1280 x 720 (and 640 x 360) by the SDL renderer into a software renderer's surface, off-screen. Goal:
// under 2 ms per frame. Results: bench/RESULTS.md.
#ifdef INKSTORM_BATTLE_BENCH

#include <benchmark/benchmark.h>

#include <SDL.h>

#include <vector>

#include "bench/BattleScene.h"
#include "bench/DrawScene.h"
#include "bench/GameSetup.h"
#include "engine/Log.h"
#include "engine/RenderCollector.h"
#include "engine/sdl/SdlFrameRenderer.h"

namespace {

using battle_bench::DrawScene;
using battle_bench::kFrame;

constexpr int kWidth = 1280, kHeight = 720;

// The benchmark's picture size: its argument is the height (16:9).
int Height(const benchmark::State& state) { return static_cast<int>(state.range(0)); }
int Width(const benchmark::State& state) { return Height(state) * 16 / 9; }

void BM_BattleDrawFrame(benchmark::State& state) {
    engine::LogCapture quiet;
    DrawScene scene;
    if (!scene.own || !scene.enemy) {
        state.SkipWithError("the base fighter template did not load");
        return;
    }
    battle_bench::SoftwarePicture picture(Width(state), Height(state));
    if (!picture.renderer) {
        state.SkipWithError("no software renderer");
        return;
    }
    size_t sprites = 0;
    {
        engine::SdlFrameRenderer frames(picture.renderer);
        double seconds = 0;
        for (auto _ : state) {
            const engine::RenderList list = engine::RenderCollector::Collect(scene.world);
            frames.Draw(list, Width(state), Height(state), seconds);
            sprites = list.sprites.size();
            seconds += kFrame;
        }
    }
    state.counters["drawnEffects"] = scene.drawnEffects;
    state.counters["sprites"] = static_cast<double>(sprites);
}
BENCHMARK(BM_BattleDrawFrame)->Arg(720)->Arg(360)->Unit(benchmark::kMicrosecond);

// The renderer's fixed cost: an empty picture (background only) at the same size.
void BM_EmptyFrameDraw(benchmark::State& state) {
    battle_bench::SoftwarePicture picture(kWidth, kHeight);
    if (!picture.renderer) {
        state.SkipWithError("no software renderer");
        return;
    }
    {
        engine::SdlFrameRenderer frames(picture.renderer);
        const engine::RenderList empty;
        for (auto _ : state) frames.Draw(empty, kWidth, kHeight, 0);
    }
}
BENCHMARK(BM_EmptyFrameDraw)->Unit(benchmark::kMicrosecond);

// The gathering alone: the draw hooks and the render list, without the pixels.
void BM_BattleGatherFrame(benchmark::State& state) {
    engine::LogCapture quiet;
    DrawScene scene;
    if (!scene.own || !scene.enemy) {
        state.SkipWithError("the base fighter template did not load");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(engine::RenderCollector::Collect(scene.world));
    state.counters["drawnEffects"] = scene.drawnEffects;
}
BENCHMARK(BM_BattleGatherFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

#endif  // INKSTORM_BATTLE_BENCH
