#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/Platform.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
union SDL_Event;

namespace engine {

class SdlFrameRenderer;

// The desktop platform on SDL2: a resizable window (F11 toggles full screen) drawn with an
// SDL_Renderer (accelerated when there is one, software otherwise), keyboard, mouse and touch.
//
// Off-screen mode draws with the software renderer into a surface, with no window and no events,
// so screenshots work with SDL_VIDEODRIVER=dummy or no display at all.
class SdlPlatform : public Platform {
public:
    struct Options {
        bool offscreen = false;
        int width = 1280;
        int height = 720;
        std::string title = "Inkstorm";
        bool vsync = true;
    };

    // nullptr (logged) when SDL cannot give a window or renderer.
    static std::unique_ptr<SdlPlatform> Create(const Options& options);
    ~SdlPlatform() override;
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    bool PollEvents(InputState& input) override;
    void Present(const RenderList& frame) override;
    double WallClockSeconds() override;

    // Writes the last presented frame as a PNG file. Returns success (failures are logged).
    bool SaveScreenshot(const std::string& path);

    // Shuts SDL down entirely (the system libraries it started included). Call it once at exit,
    // after every platform and the SDL audio device are gone.
    static void QuitSdl();

    // How long to wait after a present, `sinceLastPresent` seconds after the one before, so that
    // frames come no faster than the cap: the target frame rate, else the game's own 60 Hz. A
    // driver's claim of vertical sync is no proof that it paces (under Xvfb it claims it and runs
    // at hundreds of frames a second), so the cap holds regardless; where vsync does pace, the
    // present itself took the frame's time and the wait is nothing. Only a host that paces the
    // frames itself (the browser's animation frames) is trusted without a target.
    static double PacingDelaySeconds(int targetFrameRate, bool hostPacesFrames, double sinceLastPresent);

    bool offscreen() const { return options_.offscreen; }
    int framesPresented() const { return framesPresented_; }
    void ToggleFullscreen();

private:
    explicit SdlPlatform(const Options& options);
    bool Open();
    void HandleEvent(const SDL_Event& event, InputState& input);
    // Output size in pixels (drawing) and the scale from window coordinates to it.
    void QuerySizes();
    Vec2 FromWindow(float x, float y) const;  // window coordinates to input pixels (y up)
    int FingerSlot(int64_t fingerId, bool allocate);

    Options options_;
    uint32_t subsystems_ = 0;
    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // off-screen output
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlFrameRenderer> frameRenderer_;
    bool vsynced_ = false;
    int outputWidth_ = 0, outputHeight_ = 0;
    float windowToOutputX_ = 1, windowToOutputY_ = 1;
    int framesPresented_ = 0;
    double lastPresent_ = 0;
    double startSeconds_ = 0;
    std::set<int> keysDown_;              // released when the window loses focus
    std::map<int64_t, int> fingerSlots_;  // SDL finger id -> small pointer id
    std::vector<int> slotsToFree_;        // lifted this frame; reusable from the next one
};

}  // namespace engine
