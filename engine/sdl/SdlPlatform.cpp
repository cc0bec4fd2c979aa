/*
 * Runs the game's window, or an off-screen surface, through SDL: it opens the output, turns SDL
 * events into input state and puts finished pictures on show. Create must succeed before anything
 * else is called; after that PollEvents feeds the input and Present draws, shows and paces a
 * frame. Both refresh the output size, which the pointer conversion and the drawing share. Input
 * positions are in output pixels with y up, while SDL counts y down. SaveScreenshot reads back
 * what the latest Present drew.
 */
#include "engine/sdl/SdlPlatform.h"

#include "engine/Application.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/WebHost.h"
#include "engine/sdl/PngWriter.h"
#include "engine/sdl/SdlFrameRenderer.h"
#include "engine/sdl/SdlKeyMap.h"

namespace engine {

std::unique_ptr<SdlPlatform> SdlPlatform::Create(const Options& options) {
    std::unique_ptr<SdlPlatform> platform(new SdlPlatform(options));
    // A failed Open may leave some handles made and others null; returning here destroys the
    // object, and its destructor releases just those that exist.
    if (!platform->Open()) return nullptr;
    return platform;
}

SdlPlatform::SdlPlatform(const Options& options) : options_(options) {
    // A zero or negative size could not give a usable surface or window, so each side is raised to
    // at least 16.
    options_.width = std::max(options_.width, 16);
    options_.height = std::max(options_.height, 16);
}

SdlPlatform::~SdlPlatform() {
    frameRenderer_.reset();  // its textures go before the renderer
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    // The software renderer draws into this surface, so it is freed only after that renderer is
    // gone.
    if (surface_) SDL_FreeSurface(surface_);
    // Stops only what Open started; off-screen the mask is still 0 and nothing is stopped.
    if (subsystems_) SDL_QuitSubSystem(subsystems_);
}

bool SdlPlatform::Open() {
    // SDL reads this hint as each texture is created, so it is set before the renderer makes one.
    // "1" asks for linear filtering.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    if (options_.offscreen) {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, options_.width, options_.height, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
        if (!renderer_) {
            Log::Error(std::string("cannot make an off-screen renderer: ") + SDL_GetError());
            return false;
        }
    } else {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            Log::Error(std::string("cannot start SDL video: ") + SDL_GetError());
            return false;
        }
        // Recorded only after the start succeeded, so the destructor never quits subsystems this
        // object did not start.
        subsystems_ = SDL_INIT_VIDEO | SDL_INIT_EVENTS;
        // The renderer draws flat, so its GL context gets no depth or stencil buffer. In the page
        // such a buffer is as large as the canvas (12 MB on a phone), and the browser counts it
        // towards what starts its script engine's collections: with it, one came mid-battle.
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
        SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
        Uint32 windowFlags = SDL_WINDOW_RESIZABLE;
#ifdef __EMSCRIPTEN__
        // The page's canvas holds a pixel per device pixel, not per CSS pixel (sharp on a phone).
        windowFlags |= SDL_WINDOW_ALLOW_HIGHDPI;
#endif
        // SDL applies the GL attributes above when it creates the window, so they have to be set
        // before this call.
        window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   options_.width, options_.height, windowFlags);
        if (!window_) {
            Log::Error(std::string("cannot open a window: ") + SDL_GetError());
            return false;
        }
        Uint32 flags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
        if (options_.vsync && Application::vSync) flags |= SDL_RENDERER_PRESENTVSYNC;
        renderer_ = SDL_CreateRenderer(window_, -1, flags);
        if (!renderer_) {
            Log::Info(std::string("no accelerated renderer (") + SDL_GetError() + "), drawing in software");
            renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
        }
        // The last resort gives up render targets; SdlFrameRenderer then draws straight to the
        // output and skips the passes.
        if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        if (!renderer_) {
            Log::Error(std::string("cannot make a renderer: ") + SDL_GetError());
            return false;
        }
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0) {
        // Takes what the renderer reports rather than what was requested, since a fallback above
        // may have been made without vsync.
        vsynced_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
        Log::Info(std::string("SDL renderer: ") + info.name + (vsynced_ ? " (vsync)" : ""));
    }
    frameRenderer_ = std::make_unique<SdlFrameRenderer>(renderer_);
    startSeconds_ = WallClockSeconds();
    lastPresent_ = startSeconds_;
    QuerySizes();
    return true;
}

void SdlPlatform::QuitSdl() { SDL_Quit(); }

double SdlPlatform::WallClockSeconds() {
    // The counter's starting point is arbitrary, so only differences between two readings mean
    // anything.
    return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

void SdlPlatform::QuerySizes() {
    if (options_.offscreen) {
        outputWidth_ = surface_->w;
        outputHeight_ = surface_->h;
        windowToOutputX_ = windowToOutputY_ = 1;
        return;
    }
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    // The output can have more pixels than the window has units: a 1280-wide window with a
    // 2560-wide output gives a scale of 2. If the query fails, the window's size stands in and the
    // scale becomes 1.
    if (SDL_GetRendererOutputSize(renderer_, &outputWidth_, &outputHeight_) != 0) {
        outputWidth_ = ww;
        outputHeight_ = wh;
    }
    // Keeps each side at 1 or more, so a window reported as empty still gives the renderer a valid
    // size.
    outputWidth_ = std::max(outputWidth_, 1);
    outputHeight_ = std::max(outputHeight_, 1);
    windowToOutputX_ = ww > 0 ? static_cast<float>(outputWidth_) / ww : 1;
    windowToOutputY_ = wh > 0 ? static_cast<float>(outputHeight_) / wh : 1;
}

Vec2 SdlPlatform::FromWindow(float x, float y) const {
    // Scales first, then flips: with an output height of 1440 and a scale of 2, window y 100
    // becomes 1440 - 200 = 1240.
    return {x * windowToOutputX_, outputHeight_ - y * windowToOutputY_};
}

int SdlPlatform::FingerSlot(int64_t fingerId, bool allocate) {
    if (auto it = fingerSlots_.find(fingerId); it != fingerSlots_.end()) return it->second;
    if (!allocate) return -1;
    // The smallest id that no finger holds and none released this frame.
    for (int slot = 0;; ++slot) {
        // With fingers in slots 0 and 1, if the first lifts and another lands in the same poll,
        // the newcomer gets 2. Reusing 0 at once would merge the old touch's end with the new
        // touch's start. The next poll makes 0 available again.
        bool used = std::find(slotsToFree_.begin(), slotsToFree_.end(), slot) != slotsToFree_.end();
        for (const auto& [id, s] : fingerSlots_) used = used || s == slot;
        if (!used) {
            fingerSlots_[fingerId] = slot;
            return slot;
        }
    }
}

bool SdlPlatform::PollEvents(InputState& input) {
    slotsToFree_.clear();
    if (options_.offscreen) {
        input.screenSize = {static_cast<float>(outputWidth_), static_cast<float>(outputHeight_)};
        return true;
    }
    // Done before the queue is read, because pointer events are converted with these sizes.
    QuerySizes();
    input.screenSize = {static_cast<float>(outputWidth_), static_cast<float>(outputHeight_)};
    bool keepRunning = true;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // A quit request does not end the loop, so the events queued behind it still reach the
        // input.
        if (event.type == SDL_QUIT) keepRunning = false;
        HandleEvent(event, input);
    }
    return keepRunning;
}

void SdlPlatform::HandleEvent(const SDL_Event& event, InputState& input) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            bool down = event.type == SDL_KEYDOWN;
            // F11 is kept from the game on both press and release, and repeats are ignored so that
            // holding it does not flip the mode over and over.
            if (event.key.keysym.sym == SDLK_F11) {
                if (down && !event.key.repeat) ToggleFullscreen();
                return;
            }
            if (down && event.key.repeat) return;
            int code = SdlKeyMap::ToGameCode(event.key.keysym.sym);
            if (code < 0) return;
            input.SetKey(code, down);
            // Remembers what is held so that losing focus can release it.
            if (down) keysDown_.insert(code);
            else keysDown_.erase(code);
            return;
        }
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                // A key let go while another window has the focus may never be reported here, and
                // would otherwise stay pressed.
                for (int code : keysDown_) input.SetKey(code, false);
                keysDown_.clear();
            }
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                // Refreshed in the middle of the queue, so pointer events that follow the resize
                // use the new scale.
                QuerySizes();
                input.screenSize = {static_cast<float>(outputWidth_), static_cast<float>(outputHeight_)};
            }
            return;
        // Touches also arrive as synthetic mouse events; the finger events below carry them.
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return;
            input.SetMousePosition(FromWindow(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
            return;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.which == SDL_TOUCH_MOUSEID) return;
            // The game numbers the buttons left 0, right 1, middle 2, whereas SDL puts middle
            // before right; other buttons are dropped.
            int button = event.button.button == SDL_BUTTON_LEFT    ? 0
                         : event.button.button == SDL_BUTTON_RIGHT ? 1
                         : event.button.button == SDL_BUTTON_MIDDLE ? 2
                                                                    : -1;
            if (button < 0) return;
            // The position goes first, so the press is registered where it happened and not at the
            // last motion.
            input.SetMousePosition(FromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
            input.SetMouseButton(button, event.type == SDL_MOUSEBUTTONDOWN);
            return;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Finger coordinates run from 0 to 1 across the window, so they need no window scale:
            // y 0.25 on a 720-pixel output gives 540 counted from the bottom.
            Vec2 position{event.tfinger.x * outputWidth_, (1 - event.tfinger.y) * outputHeight_};
            bool lifted = event.type == SDL_FINGERUP;
            // A lift never claims a slot, so one from an unknown finger is ignored. A motion from
            // an unknown finger does claim one and counts as a touch.
            int slot = FingerSlot(event.tfinger.fingerId, !lifted);
            if (slot < 0) return;
            input.SetTouch(slot, position, !lifted);
            if (lifted) {
                fingerSlots_.erase(event.tfinger.fingerId);
                slotsToFree_.push_back(slot);
            }
            return;
        }
        default: return;
    }
}

void SdlPlatform::ToggleFullscreen() {
    if (!window_) return;
    // Asks SDL for the current mode instead of remembering it, so the toggle also follows changes
    // made outside this method.
    bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        Log::Warning(std::string("cannot toggle full screen: ") + SDL_GetError());
}

void SdlPlatform::Present(const RenderList& frame) {
    QuerySizes();
    double now = WallClockSeconds();
    SDL_Texture* picture = frameRenderer_->Draw(frame, outputWidth_, outputHeight_, now - startSeconds_);
    ++framesPresented_;
    // Off-screen there is nothing to show and no pacing, so frames run as fast as they are drawn.
    if (options_.offscreen) return;
    // A null picture means the frame is already in the output. Otherwise it is copied over the
    // whole output unblended and untinted, with the texture's modes reset because drawing may have
    // left others set.
    if (picture) {
        SDL_SetRenderTarget(renderer_, nullptr);
        SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(picture, 255, 255, 255);
        SDL_SetTextureAlphaMod(picture, 255);
        SDL_RenderCopy(renderer_, picture, nullptr, nullptr);
    }
    SDL_RenderPresent(renderer_);
    const bool hostPaces = WebHost::InBrowser() && vsynced_;
    if (Application::targetFrameRate <= 0 && hostPaces) {
        // The host's frames set the pace: no wait, and no clock to read again (a call out of the
        // page's code each time in a browser).
        lastPresent_ = now;
        return;
    }
    // The elapsed time includes drawing and SDL_RenderPresent, so time spent waiting for vsync
    // shortens this wait.
    const double wait = PacingDelaySeconds(Application::targetFrameRate, hostPaces, WallClockSeconds() - lastPresent_);
    // Fractions of a millisecond are cut off: at a 60 cap with 10 ms gone, 6.67 ms remain and the
    // delay is 6.
    if (wait > 0) SDL_Delay(static_cast<Uint32>(wait * 1000));
    lastPresent_ = WallClockSeconds();
}

double SdlPlatform::PacingDelaySeconds(int targetFrameRate, bool hostPacesFrames, double sinceLastPresent) {
    if (targetFrameRate <= 0 && hostPacesFrames) return 0;
    // A target of 30 with 0.020 s gone leaves about 0.0133 s; a target of 0 uses 60. A frame that
    // is already late gives 0, never a negative wait.
    const double frame = 1.0 / (targetFrameRate > 0 ? targetFrameRate : 60);
    return sinceLastPresent < frame ? frame - sinceLastPresent : 0;
}

bool SdlPlatform::SaveScreenshot(const std::string& path) {
    std::vector<uint8_t> pixels;
    int width = 0, height = 0;
    if (framesPresented_ == 0) {
        Log::Error("no frame to save to " + path);
        return false;
    }
    if (!frameRenderer_->ReadLastFrame(pixels, width, height)) return false;
    // The picture is opaque; the alpha left by blending is not part of it.
    for (size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
    if (!PngWriter::WriteRgba(path, width, height, pixels.data(), width * 4)) return false;
    Log::Info("saved the frame to " + path);
    return true;
}

}  // namespace engine
