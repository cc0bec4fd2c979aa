// The desktop executable: builds a scene and runs it in a window, off-screen or headless.
#include <chrono>
#include <cstdlib>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "app/Launcher.h"
#include "app/Replays.h"
#include "app/SmokeScene.h"
#include "app/StandInScenes.h"
#include "battle/启动参数.h"
#include "battle/启动准备.h"
#include "battle/战斗报告脚本.h"
#include "battle/通用战斗场景.h"
#include "control/按键修改.h"
#include "control/按键修改场景.h"
#include "engine/Application.h"
#include "engine/AudioDevice.h"
#include "engine/ContentDir.h"
#include "engine/DataFolder.h"
#include "engine/Log.h"
#include "engine/MemoryUse.h"
#include "engine/Platform.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/WebHost.h"
#include "engine/World.h"
#include "engine/sdl/SdlAudioDevice.h"
#include "engine/sdl/SdlPlatform.h"
#include "state/SaveSystem.h"
#include "state/全局管理脚本.h"
#include "state/音效替身.h"
#include "state/预制体池.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/RenderList.h"
#include "engine/UIButton.h"
#include "engine/UIDragArea.h"
#include "engine/UIImage.h"
#include "engine/UISlider.h"
#include "engine/UIText.h"
#endif

namespace {

constexpr int kDefaultScreenshotFrame = 60;
constexpr float kFixedFrameSeconds = 1.0f / 60.0f;
// The page's rehearsal gathers the picture of one frame in this many: each effect, number and bar
// stays up for many more frames than that, so what prepares their pictures is still all called.
constexpr int kRehearsalGatherEvery = 8;

uint64_t SeedFromClock() {
    return static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

// A refusal: the log lines held back so far are dropped, so the line is the only one.
int Refuse(int status, const std::string& message) {
    engine::Log::DropHeldStderr();
    std::fprintf(stderr, "inkstorm: %s\n", message.c_str());
    return status;
}

// The watch that reports each battle's result on stdout (and ends a headless run without a
// frame count there) and, with --computer-own, hands the own fighter to its computer control.
void AddBattleReport(engine::World& world, const LaunchOptions& options) {
    engine::GameObject* holder = world.CreateObject("战斗报告");
    world.DontDestroyOnLoad(holder);
    auto* report = holder->AddComponent<战斗报告脚本>();
    report->己方人机 = options.computerOwn;
    const bool quitAtResult = options.headless && !options.frames;
    engine::Ref<再战连打> replays;
    if (options.replays) {
        replays = holder->AddComponent<再战连打>();
        replays->remaining = *options.replays;
    }
    report->报告 = [quitAtResult, replays, battles = 0](const std::string& line) mutable {
        std::printf("%s\n", line.c_str());
        bool more = false;
        if (replays) {
            const engine::MemoryUse use = engine::MemoryUse::Now();
            std::printf("memory: battle=%d resident=%llu heap=%llu\n", ++battles,
                        static_cast<unsigned long long>(use.residentBytes),
                        static_cast<unsigned long long>(use.heapInUseBytes));
            more = replays->Result();
        }
        std::fflush(stdout);
        if ((quitAtResult || replays) && !more) engine::Application::quitRequested = true;
    };
}

#ifdef __EMSCRIPTEN__
struct BrowserLoop {
    std::unique_ptr<engine::World> world;
    std::unique_ptr<engine::SdlPlatform> platform;
    engine::FrameClock clock;
};

}  // namespace

// The page is told that the game has ended (web/pre.js shows it and how to start again).
EM_JS(void, inkstorm_game_ended, (), {
    if (Module.inkstormEnd) Module.inkstormEnd();
});

namespace {

engine::World* g_pageWorld = nullptr;

void BrowserFrame(void* arg) {
    auto* loop = static_cast<BrowserLoop*>(arg);
    if (engine::RunFrame(*loop->world, *loop->platform, loop->clock, 0) && !engine::Application::quitRequested) return;
    // The game quits (退出游戏): it ends as a desktop run does once its loop returns (the scene
    // goes, then the sound device and SDL), and the page takes over from the canvas.
    emscripten_cancel_main_loop();
    g_pageWorld = nullptr;
    loop->world.reset();
    engine::AudioDevice::Install(nullptr);
    loop->platform.reset();
    engine::SdlPlatform::QuitSdl();
    delete loop;
    inkstorm_game_ended();
}

[[noreturn]] void RunInBrowser(std::unique_ptr<engine::World> world, std::unique_ptr<engine::SdlPlatform> platform) {
    auto* loop = new BrowserLoop{std::move(world), std::move(platform), {}};
    g_pageWorld = loop->world.get();
    emscripten_set_main_loop_arg(BrowserFrame, loop, 0, true);  // does not return
    std::abort();
}

}  // namespace

// What the page's scene shows, for a look from the page (its tests): every shown control, slider
// handle, text and image of the shown canvases in drawing order, in canvas units, as JSON written to
// /tmp/scene-boxes.json (the page reads it through Module.FS). Between two frames only.
extern "C" EMSCRIPTEN_KEEPALIVE int inkstorm_scene_boxes() {
    if (!g_pageWorld) return 0;
    nlohmann::json items = nlohmann::json::array();
    auto add = [&](const char* kind, const engine::GameObject& o, engine::Rect r, float alpha) {
        std::string path;
        for (const engine::GameObject* p = &o; p; p = p->parent()) path = "/" + p->name + path;
        items.push_back({{"kind", kind}, {"path", path}, {"x", r.x}, {"y", r.y}, {"w", r.width}, {"h", r.height},
                         {"alpha", alpha}});
        return &items.back();
    };
    for (engine::Canvas* canvas : engine::Canvas::ActiveCanvases(*g_pageWorld))
        for (engine::GameObject* o : canvas->ObjectsInDrawOrder()) {
            if (!o->activeInHierarchy()) continue;
            const auto* button = o->GetComponent<engine::UIButton>();
            const auto* drag = o->GetComponent<engine::UIDragArea>();
            if ((button && button->isActiveAndEnabled()) || (drag && drag->isActiveAndEnabled()))
                add("control", *o, engine::RectTransform::CanvasRectOf(*o), 1);
            if (const auto* slider = o->GetComponent<engine::UISlider>(); slider && slider->isActiveAndEnabled()) {
                std::vector<engine::UIDraw> parts;
                slider->AppendDraws(parts);
                if (!parts.empty()) add("handle", *o, parts.back().rect, 1);
            }
            if (const auto* image = o->GetComponent<engine::UIImage>(); image && image->isActiveAndEnabled()) {
                const engine::UIDraw d = image->Draw();
                add("image", *o, {d.rect.x, d.rect.y, d.rect.width * d.fillAmount, d.rect.height}, d.color.a);
                if (!d.label.empty())
                    (*add("label", *o, d.rect, engine::UIDraw::kLabelInk.a))["text"] = d.label;
            }
            if (const auto* text = o->GetComponent<engine::UIText>(); text && text->isActiveAndEnabled()) {
                const engine::UIDraw d = text->Draw();
                auto* item = add("text", *o, d.rect, d.color.a);
                (*item)["text"] = d.text;
                (*item)["size"] = d.fontSize;
                (*item)["align"] = d.alignment;
            }
        }
    std::ofstream("/tmp/scene-boxes.json") << items.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return static_cast<int>(items.size());
}

namespace {
#endif

int Run(const LaunchOptions& options, uint64_t seed) {
    auto worldHolder = std::make_unique<engine::World>();
    engine::World& world = *worldHolder;
    std::string error;
    // A start in a stand-in menu stakes nothing yet: the menu's replay starts the battle.
    const bool intoBattle = options.scene == Launcher::kBattleScene || options.scene == StandInScenes::kLoadingScene;
    if (!启动准备::开始(world, options.battle, error, intoBattle)) return Refuse(2, error);
    engine::Log::ReleaseStderr();
    engine::Log::Info("inkstorm: scene " + options.scene + ", seed " + std::to_string(seed));
    AddBattleReport(world, options);
    world.LoadScene(options.scene);

    if (options.headless) {
        // The page's rehearsal does what a drawn run does, the picture's own work included, and
        // throws the pictures away: the code the page's frames call is the code it calls.
        const bool rehearsal = engine::WebHost::Rehearsing();
        engine::Application::drawsNothing = !rehearsal;
        engine::NullPlatform platform(rehearsal ? kRehearsalGatherEvery : 0);
        engine::RunLoop(world, platform, options.frames.value_or(-1), kFixedFrameSeconds);
        return 0;
    }

    if (!options.screenshot.empty()) {
        engine::SdlPlatform::Options platformOptions;
        platformOptions.offscreen = true;
        platformOptions.width = options.width;
        platformOptions.height = options.height;
        auto platform = engine::SdlPlatform::Create(platformOptions);
        if (!platform) return 1;
        int frames = options.frames.value_or(kDefaultScreenshotFrame);
        engine::RunLoop(world, *platform, frames > 0 ? frames : 1, kFixedFrameSeconds);
        return platform->SaveScreenshot(options.screenshot) ? 0 : 1;
    }

    engine::AudioDevice::Install(std::make_unique<engine::SdlAudioDevice>());
    engine::SdlPlatform::Options windowOptions;
    windowOptions.width = options.width;
    windowOptions.height = options.height;
    auto platform = engine::SdlPlatform::Create(windowOptions);
    if (!platform) return 1;
#ifdef __EMSCRIPTEN__
    // The browser calls the frame (once per display frame) and gets control back after each;
    // the world and the window live on for as long as the page.
    RunInBrowser(std::move(worldHolder), std::move(platform));
#endif
    engine::RunLoop(world, *platform, options.frames.value_or(-1), 0);
    return 0;
}

// The controls for --help, from the key layout the global state reads (saved over the defaults).
// The run only looks: a saved layout that is damaged stays as it is, the defaults stand where it is
// damaged, and a note under the controls says so.
std::string Controls() {
    engine::World world;
    auto* global = world.CreateObject("全局管理")->AddComponent<全局管理脚本>();
    std::string controls = 启动参数::操作说明(*global);
    for (const SaveSystem::LookedAtFault& fault : SaveSystem::LookedAtFaults()) {
        if (!controls.empty() && controls.back() != '\n') controls += '\n';
        controls += "  note: the saved key layout " + fault.file + ": " + fault.problem +
                    "; the defaults are shown where it is damaged, and the file is left as it is (a start "
                    "that plays keeps it aside as " + fault.file + SaveSystem::kDamagedSuffix + ")\n";
    }
    return controls;
}

// One line when the content folder is missing or holds nothing; empty when it is there.
std::string ContentFolderProblem() {
    const std::string folder = engine::ContentDir::Path();
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec))
        return "the content folder " + folder + " is missing (set INKSTORM_CONTENT_DIR to the game's content/)";
    if (engine::Resources::Names().empty())
        return "the content folder " + folder + " is empty (set INKSTORM_CONTENT_DIR to the game's content/)";
    return "";
}

}  // namespace

int main(int argc, char** argv) {
    LaunchOptions options;
    // In the browser the launcher's options come from the page's address.
    std::vector<std::string> addressArguments;
    std::vector<char*> addressArgv;
    if (engine::WebHost::InBrowser() && argc <= 1) {
        addressArguments = engine::WebHost::AddressArguments();
        addressArgv.push_back(argv[0]);
        for (std::string& a : addressArguments) addressArgv.push_back(a.data());
        addressArgv.push_back(nullptr);
        argc = static_cast<int>(addressArgv.size()) - 1;
        argv = addressArgv.data();
    }
    if (!Launcher::Parse(argc, argv, options)) return 2;
    // --help and --list only read: they move, copy and write nothing in the data folder (nor make
    // it), so they take no lock and may run beside a copy that plays.
    if (options.help || options.list) engine::DataFolder::SetLookOnly(true);
    // Until the battle is written, log lines wait: a refusal below is the only line on stderr.
    engine::Log::HoldStderr();
    if (options.help) {
        const std::string controls = Controls();
        engine::Log::DropHeldStderr();
        Launcher::PrintHelp(controls);
        return 0;
    }
    if (options.scene.empty()) options.scene = Launcher::kBattleScene;

    // A run that plays holds its data folder until it ends: a second copy on the same folder would
    // write its saves over the first one's, so a folder this run could write but not lock is
    // refused as one in use is. --list reads no saves, so it neither claims the folder nor writes
    // the log of a copy that may be playing.
    if (!options.list) {
        std::string lockProblem;
        switch (engine::DataFolder::ClaimForThisRun(&lockProblem)) {
            case engine::DataFolder::Claim::Taken:
            case engine::DataFolder::Claim::Unwritable: break;
            case engine::DataFolder::Claim::InUse:
                return Refuse(2, engine::DataFolder::InUseMessage(engine::DataFolder::Path()));
            case engine::DataFolder::Claim::Unlockable:
                return Refuse(2, engine::DataFolder::UnlockableMessage(engine::DataFolder::Path(), lockProblem));
        }
        std::string logPath = engine::DataFolder::Path() + "/inkstorm.log";
        if (!engine::Log::OpenFile(logPath)) engine::Log::Warning("cannot open the log file " + logPath);
    }

    std::vector<engine::ContentError> contentErrors = engine::Resources::LoadAll();
    if (std::string problem = ContentFolderProblem(); !problem.empty()) return Refuse(1, problem);
    if (!contentErrors.empty())
        engine::Log::Error("content: " + std::to_string(contentErrors.size()) + " problems (see above)");
    // Clips without a file sound like their kind (a hit, a whoosh, ...).
    音效替身::分配();

    engine::World::RegisterScene("smoke", BuildSmokeScene);
    Register按键修改Scene();
    按键修改::退出程序 = [] { engine::Application::quitRequested = true; };
    const 启动参数 battle = options.battle;
    StandInScenes::Register([battle] {
        std::string error;
        if (启动准备::写入战斗(battle, error)) return true;
        engine::Log::Error("launcher: " + error);
        return false;
    });
    Register通用战斗场景();
    if (options.list) {
        engine::Log::ReleaseStderr();
        预制体池 tables;
        tables.读取表();
        std::fputs(启动参数::列表文本(tables).c_str(), stdout);
        return 0;
    }
    if (!engine::World::HasScene(options.scene)) return Refuse(2, "no scene named '" + options.scene + "'");

    uint64_t seed = options.seed.value_or(SeedFromClock());
    engine::Random::Seed(seed);
    engine::WebHost::NoteSeed(std::to_string(seed));

    int status = Run(options, seed);
    // The scene is gone (its sources stopped their voices); now the sound device may close.
    engine::AudioDevice::Install(nullptr);
    engine::SdlPlatform::QuitSdl();
    return status;
}
