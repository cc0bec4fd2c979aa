// One measured stretch of the game for bench/instruction_guard, run under
// `valgrind --tool=callgrind --collect-atstart=no`: only what lies between the two toggles is
// counted, the same instructions on every run of one build. Prints the frames it counted.
//
//   inkstorm_counts versus        every frame of a versus of 99 s (seed 99), scene load to result,
//                                 nothing drawn (as BM_GameVersusBattle99s)
//   inkstorm_counts war           60 frames of the war with about 50 live fighters
//   inkstorm_counts phone-step    60 frames' step of the phone's versus at 2532 x 1170 (drawn: the
//                                 HUD's layout included)
//   inkstorm_counts phone-gather  ... their gathering
//   inkstorm_counts phone-draw    ... and their drawing by the software renderer
//   inkstorm_counts six-path-window-step  60 frames' step of a drawn versus at 1280 x 720 with the
//                                 six-path team (the computer plays it) while its sub-skill wheel
//                                 is open (the HUD's and the wheel's layout included)
#include <SDL.h>

#include <cstdio>
#include <string>

#include "bench/GameRun.h"
#include "bench/GameSetup.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/RenderCollector.h"
#include "engine/headless/ScratchDataFolder.h"
#include "engine/sdl/SdlFrameRenderer.h"
#include "roster/celestial/six_path/六道子技能UI脚本.h"

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define INKSTORM_COUNT_TOGGLE() CALLGRIND_TOGGLE_COLLECT
#else
#define INKSTORM_COUNT_TOGGLE()
#endif

namespace {

using battle_bench::GameRun;

int Versus() {
    engine::Random::Seed(99);
    GameRun run(battle_bench::Versus99s(), true);
    if (!run.ok) return -1;
    int frames = 0;
    INKSTORM_COUNT_TOGGLE();
    while (!run.reported && frames < 60 * 130) {
        run.Frame();
        ++frames;
    }
    INKSTORM_COUNT_TOGGLE();
    return run.reported ? frames : -1;
}

int War() {
    engine::Random::Seed(30);
    GameRun run(battle_bench::StandingWar(), false);
    if (!battle_bench::WarWithCrowd(run, 50)) return -1;
    constexpr int kFrames = 60;
    INKSTORM_COUNT_TOGGLE();
    for (int i = 0; i < kFrames; ++i) run.Frame();
    INKSTORM_COUNT_TOGGLE();
    return kFrames;
}

enum class PhonePart { step, gathering, drawing };

int Phone(PhonePart part) {
    engine::Random::Seed(7);
    GameRun run(battle_bench::Versus99s(), true, true);
    const int height = 1170;
    const int width = battle_bench::PhoneVersus(run, height);
    battle_bench::SoftwarePicture picture(width > 0 ? width : 1, height);
    if (width == 0 || !picture.renderer) return -1;
    engine::SdlFrameRenderer frames(picture.renderer);
    constexpr int kFrames = 60;
    double seconds = 0;
    for (int i = 0; i < kFrames; ++i) {
        // Only the part asked for lies between the toggles.
        auto counted = [&](PhonePart which, auto&& work) {
            if (which == part) INKSTORM_COUNT_TOGGLE();
            work();
            if (which == part) INKSTORM_COUNT_TOGGLE();
        };
        engine::RenderList list;
        counted(PhonePart::step, [&] { run.Frame(); });
        counted(PhonePart::gathering, [&] { list = engine::RenderCollector::Collect(*run.world); });
        counted(PhonePart::drawing, [&] { frames.Draw(list, width, height, seconds); });
        seconds += 1.0 / 60;
    }
    return kFrames;
}

int SixPathWindow() {
    engine::Random::Seed(1);
    启动参数 battle = battle_bench::Versus99s();
    battle.己方阵容 = "六道集结天道";
    GameRun run(battle, true, true);
    run.world->input.screenSize = {1280, 720};
    auto wheelOpen = [&] {
        for (const 六道子技能UI脚本* wheel : run.world->FindObjectsOfType<六道子技能UI脚本>())
            if (wheel->是否启用) return true;
        return false;
    };
    for (int i = 0; run.ok && i < 60 * 30 && !(battle_bench::BattleRunning() && wheelOpen()); ++i) run.Frame();
    if (!run.ok || !wheelOpen()) return -1;
    constexpr int kFrames = 60;
    INKSTORM_COUNT_TOGGLE();
    for (int i = 0; i < kFrames; ++i) run.Frame();
    INKSTORM_COUNT_TOGGLE();
    return kFrames;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string which = argc > 1 ? argv[1] : "";
    battle_bench::LoadGameContent();
    engine::LogCapture quiet;
    engine::ScratchDataFolder data("inkstorm-counts");
    int frames = -1;
    if (which == "versus") frames = Versus();
    else if (which == "war") frames = War();
    else if (which == "phone-step") frames = Phone(PhonePart::step);
    else if (which == "phone-gather") frames = Phone(PhonePart::gathering);
    else if (which == "phone-draw") frames = Phone(PhonePart::drawing);
    else if (which == "six-path-window-step") frames = SixPathWindow();
    else {
        std::fprintf(stderr, "usage: inkstorm_counts versus|war|phone-step|phone-gather|phone-draw|six-path-window-step\n");
        return 2;
    }
    if (frames < 0) {
        std::fprintf(stderr, "inkstorm_counts: the %s case did not run as set up\n", which.c_str());
        return 1;
    }
    std::printf("frames %d\n", frames);
    return 0;
}
