#pragma once
// A library the game opens by its soname when it first needs it instead of linking it, so a run
// that never needs it (headless, no sound, no text) loads neither it nor what it links.
#include <string>

namespace engine {

class LoadedLibrary {
public:
    // Opens `soname` for the rest of the run; `lacking` starts the log lines of what is missing
    // ("no sound": "no sound (cannot load libX.so.0): ...", "no sound (libX.so.0 has no F)").
    LoadedLibrary(const char* soname, const char* lacking);
    // Fills `slot` with the library's function `name` (nullptr and a log line when it has none).
    template <class F>
    void Take(F& slot, const char* name) {
        slot = reinterpret_cast<F>(Find(name));
    }
    // The library opened and every function taken was there.
    bool complete() const { return complete_; }

private:
    void* Find(const char* name);

    void* library_ = nullptr;
    std::string soname_, lacking_;
    bool complete_ = false;
};

}  // namespace engine
