/*
 * Fills one shared table of SDL_mixer function pointers, which the Mix_ macros call through in the
 * native build. Until Open has run, the table's pointers are null. The browser build fills it from
 * the linked functions, the native one by name from the opened library.
 */
#include "engine/sdl/MixerLibrary.h"

#include <SDL.h>

#include "engine/sdl/LoadedLibrary.h"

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
        // Filled by position, so the order must match the fields of MixerLibrary; a swap between
        // two functions of the same type would compile.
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
bool Load() {
    LoadedLibrary library("libSDL2_mixer-2.0.so.0", "no sound");
    MixerLibrary& t = Table();
    library.Take(t.Init, "Mix_Init");
    library.Take(t.Quit, "Mix_Quit");
    library.Take(t.OpenAudio, "Mix_OpenAudio");
    library.Take(t.CloseAudio, "Mix_CloseAudio");
    library.Take(t.QuerySpec, "Mix_QuerySpec");
    library.Take(t.AllocateChannels, "Mix_AllocateChannels");
    library.Take(t.SetPostMix, "Mix_SetPostMix");
    library.Take(t.LoadWAV_RW, "Mix_LoadWAV_RW");
    library.Take(t.QuickLoad_RAW, "Mix_QuickLoad_RAW");
    library.Take(t.FreeChunk, "Mix_FreeChunk");
    library.Take(t.PlayChannel, "Mix_PlayChannel");
    library.Take(t.PlayChannelTimed, "Mix_PlayChannelTimed");
    library.Take(t.HaltChannel, "Mix_HaltChannel");
    library.Take(t.Pause, "Mix_Pause");
    library.Take(t.Resume, "Mix_Resume");
    library.Take(t.Volume, "Mix_Volume");
    library.Take(t.Playing, "Mix_Playing");
    library.Take(t.GetChunk, "Mix_GetChunk");
    // The library stays open for the rest of the run: chunks and the mixer's thread live in it.
    return library.complete();
}
}  // namespace

bool MixerLibrary::Open() {
    // The static's initialiser runs once, so a failed load is not tried again and later calls get
    // the same answer.
    static const bool opened = Load();
    return opened;
}

#endif

const MixerLibrary& MixerLibrary::Functions() { return Table(); }

}  // namespace engine
