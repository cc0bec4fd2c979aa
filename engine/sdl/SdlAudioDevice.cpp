#include "engine/sdl/SdlAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/ContentDir.h"
#include "engine/Log.h"

namespace engine {

namespace {
int MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
}  // namespace

SdlAudioDevice::SdlAudioDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("no sound (SDL audio did not start): ") + SDL_GetError());
        return;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Warning(std::string("no sound (cannot open the audio device): ") + Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(kChannels);
    opened_ = true;
}

SdlAudioDevice::~SdlAudioDevice() {
    if (!opened_) return;
    Mix_HaltChannel(-1);
    for (auto& [name, chunk] : chunks_)
        if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudioDevice::Load(const std::string& clip) {
    if (auto it = chunks_.find(clip); it != chunks_.end()) return it->second;
    Mix_Chunk* chunk = nullptr;
    const std::string base = ContentDir::FilePath("audio/" + clip);
    for (const char* extension : {".wav", ".ogg"}) {
        SDL_RWops* file = SDL_RWFromFile((base + extension).c_str(), "rb");
        if (!file) continue;
        chunk = Mix_LoadWAV_RW(file, 1);
        if (chunk) break;
        Log::Warning("cannot read sound file " + base + extension + ": " + Mix_GetError());
    }
    if (!chunk) Log::Warning("no sound file for clip " + clip + " (" + base + ".wav or .ogg)");
    chunks_[clip] = chunk;
    return chunk;
}

int SdlAudioDevice::Play(const std::string& clip, float volume, bool loop) {
    Mix_Chunk* chunk = opened_ ? Load(clip) : nullptr;
    Voice voice;
    if (chunk) {
        voice.channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
        if (voice.channel < 0 && !warnedChannelsFull_) {
            warnedChannelsFull_ = true;
            Log::Warning("every sound channel is busy; extra clips play silently");
        }
    }
    if (voice.channel >= 0) {
        Mix_Volume(voice.channel, MixerVolume(volume));
        // A channel that finished may be handed out again: its old voice is over.
        for (auto it = voices_.begin(); it != voices_.end();)
            it = it->second.channel == voice.channel ? voices_.erase(it) : std::next(it);
    } else {
        voice.silentVoice = silent_.Play(clip, volume, loop);
        if (voice.silentVoice < 0) return -1;
    }
    int id = nextVoice_++;
    voices_[id] = voice;
    return id;
}

void SdlAudioDevice::Stop(int voice) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    if (it->second.channel >= 0) Mix_HaltChannel(it->second.channel);
    else silent_.Stop(it->second.silentVoice);
    voices_.erase(it);
}

void SdlAudioDevice::SetVolume(int voice, float volume) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    if (it->second.channel >= 0) Mix_Volume(it->second.channel, MixerVolume(volume));
    else silent_.SetVolume(it->second.silentVoice, volume);
}

bool SdlAudioDevice::VoicePlays(const Voice& voice) const {
    return voice.channel >= 0 ? Mix_Playing(voice.channel) != 0 : silent_.IsPlaying(voice.silentVoice);
}

bool SdlAudioDevice::IsPlaying(int voice) const {
    auto it = voices_.find(voice);
    return it != voices_.end() && VoicePlays(it->second);
}

// A paused mixer channel still counts as playing (Mix_Playing), so a held voice is never taken
// for finished and its channel is never handed to another clip.
void SdlAudioDevice::Pause(int voice) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    if (it->second.channel >= 0) Mix_Pause(it->second.channel);
    else silent_.Pause(it->second.silentVoice);
}

void SdlAudioDevice::Resume(int voice) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    if (it->second.channel >= 0) Mix_Resume(it->second.channel);
    else silent_.Resume(it->second.silentVoice);
}

void SdlAudioDevice::Update(float seconds) {
    silent_.Update(seconds);
    for (auto it = voices_.begin(); it != voices_.end();)
        it = VoicePlays(it->second) ? std::next(it) : voices_.erase(it);
}

}  // namespace engine
