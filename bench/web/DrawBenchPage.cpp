// The drawing benchmark in the browser: the drawing benchmarks' scene (two fighters, 30 drawn
// effects, a pull line) drawn at 1280 x 720 into the page's canvas, the way the game draws there
// (SDL's accelerated renderer on WebGL), and into an off-screen software surface as the native
// benchmark does. Each run gathers and draws 300 frames and writes one console line:
//   "bench: <name> frames=N median=X ms p90=Y ms"
// then the page's frame loop runs the scene (simulation and drawing) for 300 display frames and
// writes "bench: browser-frames ..." with the time between them. bench/web/run_bench drives it.
#include <emscripten.h>

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/DrawScene.h"
#include "engine/Log.h"
#include "engine/RenderCollector.h"
#include "engine/sdl/SdlFrameRenderer.h"

namespace {

constexpr int kWidth = 1280, kHeight = 720, kFrames = 300;

void Report(const std::string& name, std::vector<double> ms) {
    if (ms.empty()) return;
    std::sort(ms.begin(), ms.end());
    std::printf("bench: %s frames=%zu median=%.3f ms p90=%.3f ms\n", name.c_str(), ms.size(), ms[ms.size() / 2],
                ms[ms.size() * 9 / 10]);
    std::fflush(stdout);
}

// Gathers and draws kFrames frames of the still scene; the times of each.
std::vector<double> DrawFrames(battle_bench::DrawScene& scene, SDL_Renderer* renderer, bool present) {
    std::vector<double> ms;
    engine::SdlFrameRenderer frames(renderer);
    double seconds = 0;
    for (int i = 0; i < kFrames; ++i) {
        const double start = emscripten_get_now();
        const engine::RenderList list = engine::RenderCollector::Collect(scene.world);
        frames.Draw(list, kWidth, kHeight, seconds);
        if (present) SDL_RenderPresent(renderer);
        ms.push_back(emscripten_get_now() - start);
        seconds += battle_bench::kFrame;
    }
    return ms;
}

struct Loop {
    battle_bench::DrawScene* scene = nullptr;
    SDL_Renderer* renderer = nullptr;
    engine::SdlFrameRenderer* frames = nullptr;
    std::vector<double> between;
    std::vector<double> work;
    double last = 0;
    double seconds = 0;
};

void Frame(void* arg) {
    auto* loop = static_cast<Loop*>(arg);
    const double start = emscripten_get_now();
    if (loop->last > 0) loop->between.push_back(start - loop->last);
    loop->last = start;
    loop->scene->world.Step(battle_bench::kFrame);
    const engine::RenderList list = engine::RenderCollector::Collect(loop->scene->world);
    loop->frames->Draw(list, kWidth, kHeight, loop->seconds);
    SDL_RenderPresent(loop->renderer);
    loop->seconds += battle_bench::kFrame;
    loop->work.push_back(emscripten_get_now() - start);
    if (static_cast<int>(loop->between.size()) >= kFrames) {
        Report("browser-frame-work", loop->work);
        Report("browser-frame-interval", loop->between);
        std::printf("bench: done\n");
        std::fflush(stdout);
        emscripten_cancel_main_loop();
    }
}

}  // namespace

int main() {
    engine::LogCapture quiet;
    battle_bench::LoadBattleContent();
    auto* scene = new battle_bench::DrawScene;  // lives as long as the page
    if (!scene->own || !scene->enemy) {
        std::printf("bench: error the base fighter template did not load\n");
        return 1;
    }
    std::printf("bench: scene drawnEffects=%d\n", scene->drawnEffects);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::printf("bench: error %s\n", SDL_GetError());
        return 1;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* software = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (software) {
        Report("software-surface-draw", DrawFrames(*scene, software, false));
        SDL_DestroyRenderer(software);
    }
    SDL_Window* window = SDL_CreateWindow("bench", 0, 0, kWidth, kHeight, 0);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (!renderer) {
        std::printf("bench: error no canvas renderer: %s\n", SDL_GetError());
        return 1;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) == 0) std::printf("bench: renderer %s\n", info.name);
    Report("canvas-draw", DrawFrames(*scene, renderer, true));
    auto* loop = new Loop{scene, renderer, new engine::SdlFrameRenderer(renderer), {}, {}, 0, 0};
    emscripten_set_main_loop_arg(Frame, loop, 0, true);
    return 0;
}
