// The desktop executable: builds a scene and runs it in a window, off-screen or headless.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/SmokeScene.h"
#include "control/按键修改.h"
#include "control/按键修改场景.h"
#include "engine/Application.h"
#include "engine/AudioDevice.h"
#include "engine/DataFolder.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "engine/sdl/SdlAudioDevice.h"
#include "engine/sdl/SdlPlatform.h"

namespace {

constexpr const char* kAllowedOptions =
    "--headless, --frames N, --screenshot FILE, --seed N, --scene NAME, --help";
constexpr int kDefaultScreenshotFrame = 60;
constexpr float kFixedFrameSeconds = 1.0f / 60.0f;

struct Options {
    bool headless = false;
    bool help = false;
    std::optional<int> frames;
    std::string screenshot;
    std::optional<uint64_t> seed;
    std::string scene = "smoke";
};

void PrintHelp() {
    std::printf(
        "usage: inkstorm [options]\n"
        "  --headless         run without a window (fixed 1/60 s frames; until killed without --frames)\n"
        "  --frames N         stop after N frames and exit 0\n"
        "  --screenshot FILE  draw off-screen and write frame N (default %d) to FILE as PNG\n"
        "  --seed N           seed the random generator (default: from the clock)\n"
        "  --scene NAME       the scene to load (default: smoke)\n"
        "  --help             show this text\n",
        kDefaultScreenshotFrame);
}

bool ParseCount(std::string_view text, uint64_t& out) {
    if (text.empty() || text.size() > 19) return false;
    uint64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + static_cast<uint64_t>(c - '0');
    }
    out = value;
    return true;
}

// Returns false (after one line on stderr) when the command line is not understood.
bool ParseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--frames" || arg == "--seed") {
            const char* text = value();
            uint64_t number = 0;
            if (!text || !ParseCount(text, number) || (arg == "--frames" && number > 1000000000u)) {
                std::fprintf(stderr, "inkstorm: %s needs a whole number\n", std::string(arg).c_str());
                return false;
            }
            if (arg == "--frames") options.frames = static_cast<int>(number);
            else options.seed = number;
        } else if (arg == "--screenshot" || arg == "--scene") {
            const char* text = value();
            if (!text || !*text) {
                std::fprintf(stderr, "inkstorm: %s needs a value\n", std::string(arg).c_str());
                return false;
            }
            (arg == "--screenshot" ? options.screenshot : options.scene) = text;
        } else {
            std::fprintf(stderr, "inkstorm: unknown option '%s' (allowed: %s)\n", std::string(arg).c_str(),
                         kAllowedOptions);
            return false;
        }
    }
    if (options.headless && !options.screenshot.empty()) {
        std::fprintf(stderr, "inkstorm: --headless draws nothing, so it cannot take a --screenshot\n");
        return false;
    }
    return true;
}

uint64_t SeedFromClock() {
    return static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

int Run(const Options& options) {
    engine::World world;
    world.LoadScene(options.scene);

    if (options.headless) {
        engine::NullPlatform platform;
        engine::RunLoop(world, platform, options.frames.value_or(-1), kFixedFrameSeconds);
        return 0;
    }

    if (!options.screenshot.empty()) {
        engine::SdlPlatform::Options platformOptions;
        platformOptions.offscreen = true;
        auto platform = engine::SdlPlatform::Create(platformOptions);
        if (!platform) return 1;
        int frames = options.frames.value_or(kDefaultScreenshotFrame);
        engine::RunLoop(world, *platform, frames > 0 ? frames : 1, kFixedFrameSeconds);
        return platform->SaveScreenshot(options.screenshot) ? 0 : 1;
    }

    engine::AudioDevice::Install(std::make_unique<engine::SdlAudioDevice>());
    auto platform = engine::SdlPlatform::Create({});
    if (!platform) return 1;
    engine::RunLoop(world, *platform, options.frames.value_or(-1), 0);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, options)) return 2;
    if (options.help) {
        PrintHelp();
        return 0;
    }

    std::string logPath = engine::DataFolder::Path() + "/inkstorm.log";
    if (!engine::Log::OpenFile(logPath)) engine::Log::Warning("cannot open the log file " + logPath);

    std::vector<engine::ContentError> contentErrors = engine::Resources::LoadAll();
    if (!contentErrors.empty())
        engine::Log::Error("content: " + std::to_string(contentErrors.size()) + " problems (see above)");

    engine::World::RegisterScene("smoke", BuildSmokeScene);
    Register按键修改Scene();
    按键修改::退出程序 = [] { engine::Application::quitRequested = true; };
    if (!engine::World::HasScene(options.scene)) {
        std::fprintf(stderr, "inkstorm: no scene named '%s'\n", options.scene.c_str());
        return 2;
    }

    uint64_t seed = options.seed.value_or(SeedFromClock());
    engine::Random::Seed(seed);
    engine::Log::Info("inkstorm: scene " + options.scene + ", seed " + std::to_string(seed));

    int status = Run(options);
    // The scene is gone (its sources stopped their voices); now the sound device may close.
    engine::AudioDevice::Install(nullptr);
    engine::SdlPlatform::QuitSdl();
    return status;
}
