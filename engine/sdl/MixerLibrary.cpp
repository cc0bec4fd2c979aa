#include "engine/sdl/MixerLibrary.h"

#include <SDL.h>

#include <string>
#include <type_traits>

#include "engine/Log.h"

namespace engine {

namespace {
MixerLibrary& Table() {
    static MixerLibrary table{};
    return table;
}
}  // namespace

#ifdef __EMSCRIPTEN__

bool MixerLibrary::Open() {
    static const bool filled = [] {
        Table() = {&::Mix_Init,          &::Mix_Quit,        &::Mix_OpenAudio,      &::Mix_CloseAudio,
                   &::Mix_QuerySpec,     &::Mix_AllocateChannels, &::Mix_SetPostMix, &::Mix_LoadWAV_RW,
                   &::Mix_QuickLoad_RAW, &::Mix_FreeChunk,   &::Mix_PlayChannel,    &::Mix_PlayChannelTimed,
                   &::Mix_HaltChannel,   &::Mix_Pause,       &::Mix_Resume,         &::Mix_Volume,
                   &::Mix_Playing,       &::Mix_GetChunk};
        return true;
    }();
    return filled;
}

#else

namespace {
constexpr const char* kSoname = "libSDL2_mixer-2.0.so.0";

bool Load() {
    void* library = SDL_LoadObject(kSoname);
    if (!library) {
        Log::Warning(std::string("no sound (cannot load ") + kSoname + "): " + SDL_GetError());
        return false;
    }
    bool complete = true;
    auto take = [&](auto& slot, const char* name) {
        slot = reinterpret_cast<std::remove_reference_t<decltype(slot)>>(SDL_LoadFunction(library, name));
        if (!slot) {
            Log::Warning(std::string("no sound (") + kSoname + " has no " + name + ")");
            complete = false;
        }
    };
    MixerLibrary& t = Table();
    take(t.Init, "Mix_Init");
    take(t.Quit, "Mix_Quit");
    take(t.OpenAudio, "Mix_OpenAudio");
    take(t.CloseAudio, "Mix_CloseAudio");
    take(t.QuerySpec, "Mix_QuerySpec");
    take(t.AllocateChannels, "Mix_AllocateChannels");
    take(t.SetPostMix, "Mix_SetPostMix");
    take(t.LoadWAV_RW, "Mix_LoadWAV_RW");
    take(t.QuickLoad_RAW, "Mix_QuickLoad_RAW");
    take(t.FreeChunk, "Mix_FreeChunk");
    take(t.PlayChannel, "Mix_PlayChannel");
    take(t.PlayChannelTimed, "Mix_PlayChannelTimed");
    take(t.HaltChannel, "Mix_HaltChannel");
    take(t.Pause, "Mix_Pause");
    take(t.Resume, "Mix_Resume");
    take(t.Volume, "Mix_Volume");
    take(t.Playing, "Mix_Playing");
    take(t.GetChunk, "Mix_GetChunk");
    // The library stays open for the rest of the run: chunks and the mixer's thread live in it.
    return complete;
}
}  // namespace

bool MixerLibrary::Open() {
    static const bool opened = Load();
    return opened;
}

#endif

const MixerLibrary& MixerLibrary::Functions() { return Table(); }

}  // namespace engine
