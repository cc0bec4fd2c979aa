#pragma once
#include <string>

namespace engine {

// Device and window settings that the game sets and the platform loop honours.
struct Application {
    static inline int targetFrameRate = -1;  // frames per second; -1 (or 0): no cap beyond vsync
    static inline bool vSync = true;         // read when the window is created
    static inline std::string version = "0.1.0";
    // Set by the game to end the program; the platform loop stops after the current frame.
    static inline bool quitRequested = false;
    // Set by a run whose frames are never drawn (the executable's --headless): what only the
    // picture needs (the HUD's bars, icons and captions) is left undone.
    static inline bool drawsNothing = false;
};

}  // namespace engine
