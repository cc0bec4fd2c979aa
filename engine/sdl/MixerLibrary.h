#pragma once
// SDL_mixer for the sound device. Natively the library is not linked: it is opened by its soname
// when the sound device opens, so a run that plays no sound (headless, off-screen) loads neither it
// nor its codecs. The browser build links it. Include this instead of <SDL_mixer.h>: natively the
// Mix_ functions below then call through the opened library.
#include <SDL_mixer.h>

namespace engine {

struct MixerLibrary {
    decltype(&::Mix_Init) Init;
    decltype(&::Mix_Quit) Quit;
    decltype(&::Mix_OpenAudio) OpenAudio;
    decltype(&::Mix_CloseAudio) CloseAudio;
    decltype(&::Mix_QuerySpec) QuerySpec;
    decltype(&::Mix_AllocateChannels) AllocateChannels;
    decltype(&::Mix_SetPostMix) SetPostMix;
    decltype(&::Mix_LoadWAV_RW) LoadWAV_RW;
    decltype(&::Mix_QuickLoad_RAW) QuickLoad_RAW;
    decltype(&::Mix_FreeChunk) FreeChunk;
    decltype(&::Mix_PlayChannel) PlayChannel;
    decltype(&::Mix_PlayChannelTimed) PlayChannelTimed;
    decltype(&::Mix_HaltChannel) HaltChannel;
    decltype(&::Mix_Pause) Pause;
    decltype(&::Mix_Resume) Resume;
    decltype(&::Mix_Volume) Volume;
    decltype(&::Mix_Playing) Playing;
    decltype(&::Mix_GetChunk) GetChunk;

    // Opens the library once; false (and a log line naming it) when it or one of the functions
    // is missing. The browser build's is linked, so there it is always true.
    static bool Open();
    // The functions; only after Open returned true.
    static const MixerLibrary& Functions();
};

}  // namespace engine

#ifndef __EMSCRIPTEN__
#define Mix_Init (::engine::MixerLibrary::Functions().Init)
#define Mix_Quit (::engine::MixerLibrary::Functions().Quit)
#define Mix_OpenAudio (::engine::MixerLibrary::Functions().OpenAudio)
#define Mix_CloseAudio (::engine::MixerLibrary::Functions().CloseAudio)
#define Mix_QuerySpec (::engine::MixerLibrary::Functions().QuerySpec)
#define Mix_AllocateChannels (::engine::MixerLibrary::Functions().AllocateChannels)
#define Mix_SetPostMix (::engine::MixerLibrary::Functions().SetPostMix)
#define Mix_LoadWAV_RW (::engine::MixerLibrary::Functions().LoadWAV_RW)
#define Mix_QuickLoad_RAW (::engine::MixerLibrary::Functions().QuickLoad_RAW)
#define Mix_FreeChunk (::engine::MixerLibrary::Functions().FreeChunk)
#define Mix_PlayChannel (::engine::MixerLibrary::Functions().PlayChannel)
#define Mix_PlayChannelTimed (::engine::MixerLibrary::Functions().PlayChannelTimed)
#define Mix_HaltChannel (::engine::MixerLibrary::Functions().HaltChannel)
#define Mix_Pause (::engine::MixerLibrary::Functions().Pause)
#define Mix_Resume (::engine::MixerLibrary::Functions().Resume)
#define Mix_Volume (::engine::MixerLibrary::Functions().Volume)
#define Mix_Playing (::engine::MixerLibrary::Functions().Playing)
#define Mix_GetChunk (::engine::MixerLibrary::Functions().GetChunk)
#endif
