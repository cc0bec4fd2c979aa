/*
 * Opens a shared library at run time through SDL and looks its functions up by name. A failed open
 * or a missing function is logged and leaves complete_ false.
 */
#include "engine/sdl/LoadedLibrary.h"

#include <SDL.h>

#include "engine/Log.h"

namespace engine {

LoadedLibrary::LoadedLibrary(const char* soname, const char* lacking) : soname_(soname), lacking_(lacking) {
    library_ = SDL_LoadObject(soname);
    if (!library_) {
        Log::Warning(lacking_ + " (cannot load " + soname_ + "): " + SDL_GetError());
        return;
    }
    complete_ = true;
}

void* LoadedLibrary::Find(const char* name) {
    // The failed open is already logged, so lookups stay quiet.
    if (!library_) return nullptr;
    void* function = SDL_LoadFunction(library_, name);
    if (!function) {
        Log::Warning(lacking_ + " (" + soname_ + " has no " + name + ")");
        complete_ = false;
    }
    return function;
}

}  // namespace engine
