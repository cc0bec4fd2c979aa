// The game's own frame, as the executable runs it: the world set up by the launcher's start
// (启动准备::开始, the battle report watch with the own side under computer control), then
// engine::RunFrame on a platform that draws nothing, with the audio clock, 1/60 s a frame.
//   BM_GameVersusBattle99s  a versus battle of 99 s, scene load to result panel (seeds 99-103);
//                           counter frame_us: the mean CPU time of a frame (goal: under 12 us)
//   BM_GameWarFrame/N       one frame of a war with about N live fighters on the field (goals:
//                           25 under 100 us, 50 under 200 us)
//   BM_GameBattleDrawFrame  a real versus battle frame, its HUD included, gathered and drawn at
//                           1280 x 720 by the software renderer (goal: under 1 ms)
//   BM_GamePhoneFrame/H/A   the versus battle played on, each frame stepped, gathered, drawn and
//                           presented at a phone's H pixels high (19.5:9), by the software
//                           renderer (A = 0) or an accelerated one in a hidden window (A = 1, as a
//                           browser with WebGL; skipped without one); counters: the frame's
//                           median, 90th percentile and slowest in microseconds
// Results: bench/RESULTS.md.
#ifdef INKSTORM_BATTLE_BENCH

#include <benchmark/benchmark.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "battle/启动准备.h"
#include "battle/战斗报告脚本.h"
#include "battle/战斗通用事件.h"
#include "battle/通用战斗场景.h"
#include "bench/GameRun.h"
#include "bench/GameSetup.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Random.h"
#include "engine/RenderCollector.h"
#include "engine/World.h"
#include "engine/headless/ScratchDataFolder.h"
#include "engine/sdl/SdlFrameRenderer.h"
#include "fighter/Character.h"
#include "state/全局管理脚本.h"

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
// Under callgrind each run of the measured frames is a dump of its own (nothing outside callgrind).
#define INKSTORM_COUNT_FROM_HERE() CALLGRIND_ZERO_STATS
#define INKSTORM_COUNT_TO_HERE() CALLGRIND_DUMP_STATS_AT("measured frames")
#else
#define INKSTORM_COUNT_FROM_HERE()
#define INKSTORM_COUNT_TO_HERE()
#endif

namespace {

constexpr float kFrame = 1.0f / 60.0f;

using battle_bench::BattleRunning;
using battle_bench::GameRun;
using battle_bench::LiveFighters;
using battle_bench::LoadGameContent;
using battle_bench::Versus99s;

void BM_GameVersusBattle99s(benchmark::State& state) {
    LoadGameContent();
    engine::LogCapture quiet;
    engine::ScratchDataFolder data("bench-game-versus");
    double frames = 0, frameSeconds = 0;
    int battles = 0;
    for (auto _ : state) {
        engine::Random::Seed(99 + battles % 5);
        const std::clock_t start = std::clock();
        GameRun run(Versus99s(), true);
        if (!run.ok) {
            state.SkipWithError("the launcher refused the versus battle");
            return;
        }
        int n = 0;
        while (!run.reported && n < 60 * 130) {
            run.Frame();
            ++n;
        }
        frameSeconds += static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
        frames += n;
        ++battles;
        state.PauseTiming();
        run.world.reset();
        state.ResumeTiming();
    }
    state.counters["frames"] = frames / battles;
    state.counters["frame_us"] = frameSeconds * 1e6 / frames;
}
BENCHMARK(BM_GameVersusBattle99s)->Unit(benchmark::kMillisecond)->Iterations(5);

// The war on "Melvrik战场": after the start sequence waves come in 0.5 s apart until about
// range(0) fighters stand on the field, then 2 s to settle (counters: the live fighters then and
// after the measured frames). The own fighter (a placeholder row)
// has health it cannot lose in the run and its computer off, so the crowd keeps coming at it.
void BM_GameWarFrame(benchmark::State& state) {
    LoadGameContent();
    engine::LogCapture quiet;
    engine::ScratchDataFolder data("bench-game-war");
    engine::Random::Seed(30);
    GameRun run(battle_bench::StandingWar(), false);
    if (!battle_bench::WarWithCrowd(run, static_cast<int>(state.range(0)))) {
        state.SkipWithError("the war battle did not start");
        return;
    }
    const 战斗通用事件* d = 战斗通用事件::Instance.Get();
    const int before = LiveFighters(*run.world);

    INKSTORM_COUNT_FROM_HERE();
    for (auto _ : state) run.Frame();
    INKSTORM_COUNT_TO_HERE();

    state.counters["fighters"] = before;
    state.counters["fighters_end"] = LiveFighters(*run.world);
    state.counters["wave"] = static_cast<double>(d->当前层数);
    state.counters["running"] = BattleRunning() ? 1 : 0;
}
BENCHMARK(BM_GameWarFrame)->Arg(10)->Arg(25)->Arg(50)->Unit(benchmark::kMicrosecond);

// Five seconds into a versus battle (seed 7), the frame gathered with the HUD and drawn.
void BM_GameBattleDrawFrame(benchmark::State& state) {
    LoadGameContent();
    engine::LogCapture quiet;
    engine::ScratchDataFolder data("bench-game-draw");
    engine::Random::Seed(7);
    GameRun run(Versus99s(), true, true);
    int fought = 0;
    for (int i = 0; run.ok && i < 60 * 20 && fought < 300; ++i) {
        run.Frame();
        if (BattleRunning()) ++fought;
    }
    if (!run.ok || fought < 300) {
        state.SkipWithError("the versus battle did not start");
        return;
    }
    constexpr int kWidth = 1280, kHeight = 720;
    run.world->input.screenSize = {kWidth, kHeight};
    battle_bench::SoftwarePicture picture(kWidth, kHeight);
    if (!picture.renderer) {
        state.SkipWithError("no software renderer");
        return;
    }
    size_t sprites = 0, texts = 0;
    {
        engine::SdlFrameRenderer frames(picture.renderer);
        double seconds = 0;
        for (auto _ : state) {
            const engine::RenderList list = engine::RenderCollector::Collect(*run.world);
            frames.Draw(list, kWidth, kHeight, seconds);
            sprites = list.sprites.size();
            texts = list.ui.size();
            seconds += kFrame;
        }
    }
    state.counters["sprites"] = static_cast<double>(sprites);
    state.counters["ui"] = static_cast<double>(texts);
}
BENCHMARK(BM_GameBattleDrawFrame)->Unit(benchmark::kMicrosecond);

// An accelerated renderer on a hidden window of width x height pixels, or none.
struct AcceleratedPicture {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    AcceleratedPicture(int width, int height) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
        window = SDL_CreateWindow("bench", 0, 0, width, height, SDL_WINDOW_HIDDEN);
        renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE) : nullptr;
    }
    ~AcceleratedPicture() {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    AcceleratedPicture(const AcceleratedPicture&) = delete;
    AcceleratedPicture& operator=(const AcceleratedPicture&) = delete;
};

void BM_GamePhoneFrame(benchmark::State& state) {
    LoadGameContent();
    engine::LogCapture quiet;
    engine::ScratchDataFolder data("bench-game-phone");
    engine::Random::Seed(7);
    GameRun run(Versus99s(), true, true);
    const int height = static_cast<int>(state.range(0));
    const int width = battle_bench::PhoneVersus(run, height);
    if (width == 0) {
        state.SkipWithError("the versus battle did not start");
        return;
    }
    const bool accelerated = state.range(1) != 0;
    battle_bench::SoftwarePicture software(accelerated ? 1 : width, accelerated ? 1 : height);
    std::unique_ptr<AcceleratedPicture> gpu;
    if (accelerated) gpu = std::make_unique<AcceleratedPicture>(width, height);
    SDL_Renderer* renderer = accelerated ? gpu->renderer : software.renderer;
    if (!renderer) {
        state.SkipWithError(accelerated ? "no accelerated renderer" : "no software renderer");
        return;
    }
    std::vector<double> us;
    {
        engine::SdlFrameRenderer frames(renderer);
        double seconds = 0;
        for (auto _ : state) {
            const auto start = std::chrono::steady_clock::now();
            run.Frame();
            const engine::RenderList list = engine::RenderCollector::Collect(*run.world);
            SDL_Texture* picture = frames.Draw(list, width, height, seconds);
            if (accelerated) {
                SDL_SetRenderTarget(renderer, nullptr);
                if (picture) SDL_RenderCopy(renderer, picture, nullptr, nullptr);
                SDL_RenderPresent(renderer);
            }
            us.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
            seconds += kFrame;
        }
    }
    std::sort(us.begin(), us.end());
    if (us.empty()) return;
    state.counters["median_us"] = us[us.size() / 2];
    state.counters["p90_us"] = us[us.size() * 9 / 10];
    state.counters["max_us"] = us.back();
}
BENCHMARK(BM_GamePhoneFrame)->Args({1170, 0})->Args({1170, 1})->Iterations(300)->Unit(benchmark::kMicrosecond);

}  // namespace

#endif  // INKSTORM_BATTLE_BENCH
