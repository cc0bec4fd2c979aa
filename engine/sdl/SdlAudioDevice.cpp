/*
 * Play gets a chunk for a clip through Load and starts it on a mixer channel; without a chunk or a
 * free channel the voice runs on silent_ instead. Callers hold voice ids, which voices_ maps to a
 * channel or to a silent voice, and the control methods branch on that. Chunks stay in chunks_ and
 * generated_ until the destructor, since a channel may still be reading them. Update moves the
 * silent clock on, readies preloads natively and forgets finished voices.
 */
#include "engine/sdl/SdlAudioDevice.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <system_error>

#ifdef __EMSCRIPTEN__
#include <emscripten/eventloop.h>
#endif

#include "engine/ContentDir.h"
#include "engine/Log.h"
#include "engine/SoundClipLibrary.h"
#include "engine/WebHost.h"
#include "engine/sdl/MixerLibrary.h"

namespace engine {

namespace {
#ifdef __EMSCRIPTEN__
SdlAudioDevice* preloadingDevice = nullptr;  // the device whose timer loop runs, while it lives
#endif

// Maps 0..1 to the mixer's whole steps up to MIX_MAX_VOLUME (128): 0.5 gives 64, and 1.7 is
// clamped to 128.
int MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// Called by the mixer on the audio thread with the finished 16-bit sum.
void LimitMix(void* limiter, Uint8* stream, int bytes) {
    // Two bytes make one sample, counted over both channels: 4096 bytes are 2048 samples.
    static_cast<SoftLimiter*>(limiter)->Process(reinterpret_cast<int16_t*>(stream), static_cast<size_t>(bytes) / 2);
}

// Changes the samples in place, so it must run once per chunk and before the chunk plays. The gain
// is 1 when the output is not 16-bit, and the samples are then left as they are.
void ScaleChunk(Mix_Chunk* chunk, float gain) {
    if (chunk && gain != 1) AudioMix::Scale(reinterpret_cast<int16_t*>(chunk->abuf), chunk->alen / 2, gain);
}
}  // namespace

SdlAudioDevice::SdlAudioDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("no sound (SDL audio did not start): ") + SDL_GetError());
        return;
    }
    if (!MixerLibrary::Open()) {
        // opened_ is still false here, which makes the destructor skip its teardown, so each early
        // return undoes what has started so far.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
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
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    // The limiter handles 16-bit samples. For another format frequency_ and outputChannels_ stay
    // 0, which sends Generated and NoteStarted down their other paths.
    if (Mix_QuerySpec(&frequency, &format, &channels) && format == AUDIO_S16SYS) {
        frequency_ = frequency;
        outputChannels_ = channels;
        limiter_ = std::make_unique<SoftLimiter>(frequency, channels);
        headroom_ = AudioMix::kHeadroom;
        Mix_SetPostMix(LimitMix, limiter_.get());
    } else {
        Log::Warning("the sound output is not 16-bit; the mix is not limited");
    }
}

SdlAudioDevice::~SdlAudioDevice() {
#ifdef __EMSCRIPTEN__
    // The timer loop checks this pointer, so clearing it ends the loop before it can touch a
    // destroyed device.
    if (preloadingDevice == this) preloadingDevice = nullptr;
#endif
    if (!opened_) return;
    // The order matters: channels stop before their chunks are freed, and the limiter leaves the
    // mix before limiter_ is destroyed, because the audio thread uses both.
    Mix_HaltChannel(-1);
    Mix_SetPostMix(nullptr, nullptr);
    for (auto& [name, chunk] : chunks_)
        if (chunk) Mix_FreeChunk(chunk);
    for (auto& [clip, chunk] : generated_)
        if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioDevice::MayHaveFile(const std::string& clip) {
    const std::string folder = ContentDir::FilePath("audio");
    // Listed again when the content folder changes; a file added to the same folder later is not
    // noticed.
    if (!folderListed_ || folder != listedFolder_) {
        listedFolder_ = folder;
        folderListed_ = true;
        audioFiles_.clear();
        // With an error code a missing folder gives an empty listing instead of an exception.
        std::error_code error;
        for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
            audioFiles_.insert(it->path().filename().string());
    }
    // A name into a subfolder is looked for as it is.
    return clip.find('/') != std::string::npos || audioFiles_.count(clip + ".wav") || audioFiles_.count(clip + ".ogg");
}

// Loads a clip's file at the first request and answers from chunks_ afterwards. A failure is
// stored as null, so the disk is not asked again for that name.
Mix_Chunk* SdlAudioDevice::FileChunk(const std::string& clip) {
    if (auto it = chunks_.find(clip); it != chunks_.end()) return it->second;
    Mix_Chunk* chunk = nullptr;
    if (!MayHaveFile(clip)) {
        chunks_[clip] = nullptr;
        return nullptr;
    }
    const std::string base = ContentDir::FilePath("audio/" + clip);
    // A .wav is taken before an .ogg; one that opens but cannot be decoded is logged and the next
    // extension is tried.
    for (const char* extension : {".wav", ".ogg"}) {
        SDL_RWops* file = SDL_RWFromFile((base + extension).c_str(), "rb");
        if (!file) continue;
        // The 1 hands the file to the mixer, which closes it.
        chunk = Mix_LoadWAV_RW(file, 1);
        ScaleChunk(chunk, headroom_);
        if (chunk) break;
        Log::Warning("cannot read sound file " + base + extension + ": " + Mix_GetError());
    }
    chunks_[clip] = chunk;
    return chunk;
}

Mix_Chunk* SdlAudioDevice::Generated(const std::string& clip, SoundKind kind) {
    if (auto it = generated_.find(clip); it != generated_.end()) return it->second;
    SynthClip sound = SoundSynth::Make(kind, SoundVoice::Of(clip));
    const float gain = SoundSynth::Level(kind) * headroom_;
    Mix_Chunk* chunk = nullptr;
    if (frequency_ > 0 && outputChannels_ > 0) {
        // Made in the output's own format, so the mixer plays the samples as they are.
        const std::vector<int16_t> samples =
            AudioMix::Convert(sound.samples.data(), sound.samples.size(), sound.sampleRate, frequency_, outputChannels_, gain);
        const size_t bytes = samples.size() * sizeof(int16_t);
        // Mix_FreeChunk releases an allocated chunk's samples with SDL's own free, so they must
        // come from SDL_malloc. An empty sound skips this and leaves the chunk null.
        if (auto* buffer = static_cast<Uint8*>(bytes ? SDL_malloc(bytes) : nullptr)) {
            std::memcpy(buffer, samples.data(), bytes);
            chunk = Mix_QuickLoad_RAW(buffer, static_cast<Uint32>(bytes));
            if (chunk) chunk->allocated = 1;  // Mix_FreeChunk frees the samples with it
            else SDL_free(buffer);
        }
    } else {
        AudioMix::Scale(sound.samples.data(), sound.samples.size(), gain);
        const std::vector<uint8_t> wave = SoundSynth::WaveFile(sound);
        // The mixer converts the samples to the device's format and keeps its own copy.
        chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wave.data(), static_cast<int>(wave.size())), 1);
    }
    if (!chunk) Log::Warning(std::string("cannot make the ") + SoundSynth::Name(kind) + " sound of " + clip + ": " + Mix_GetError());
    generated_[clip] = chunk;
    return chunk;
}

Mix_Chunk* SdlAudioDevice::Load(const std::string& clip, bool loop) {
    if (Mix_Chunk* file = FileChunk(clip)) return file;
    if (!loop) {
        if (std::optional<SoundKind> kind = SoundClipLibrary::StandIn(clip))
            if (Mix_Chunk* chunk = Generated(clip, *kind)) return chunk;
    }
    // insert tells whether the name is new, which keeps this to one warning per clip.
    if (warnedNoSound_.insert(clip).second)
        Log::Warning("no sound file for clip " + clip + " (" + ContentDir::FilePath("audio/" + clip) +
                     ".wav or .ogg)" + (loop ? "" : " and no stand-in"));
    return nullptr;
}

void SdlAudioDevice::Preload(const std::string& clip) {
    // A name found in either map has been tried already, even if its entry is null.
    if (!opened_ || clip.empty() || chunks_.count(clip) || generated_.count(clip)) return;
    // preloading_ mirrors the queue, so a clip asked for twice waits once.
    if (!preloading_.insert(clip).second) return;
    preloads_.push_back(clip);
#ifdef __EMSCRIPTEN__
    // Between the page's frames rather than inside them: a loop of timer tasks while clips wait.
    if (preloads_.size() == 1 && preloadingDevice != this) {
        preloadingDevice = this;
        emscripten_set_timeout_loop(
            [](double, void*) -> EM_BOOL {
                // EM_TRUE keeps the timer going. When the queue runs dry the loop ends and clears
                // the pointer, so a later Preload can start a new one.
                if (preloadingDevice && preloadingDevice->ReadyPreloads()) return EM_TRUE;
                preloadingDevice = nullptr;
                return EM_FALSE;
            },
            1, nullptr);
    }
#endif
}

bool SdlAudioDevice::ReadyPreloads() {
    if (preloads_.empty()) return false;
    const Uint64 start = SDL_GetPerformanceCounter();
    // In counter ticks: at 1,000,000,000 ticks a second the 0.002 s budget is 2,000,000.
    const auto budget = static_cast<Uint64>(kPreloadSeconds * static_cast<double>(SDL_GetPerformanceFrequency()));
    // The test comes after the work, so one clip is readied even if it alone takes longer than the
    // budget and the queue keeps moving.
    do {
        const std::string clip = std::move(preloads_.front());
        preloads_.pop_front();
        preloading_.erase(clip);
        // As Load readies it, without its warning: a clip with no sound stays silent when played.
        if (!FileChunk(clip) && kStandInsAhead)
            if (std::optional<SoundKind> kind = SoundClipLibrary::StandIn(clip)) Generated(clip, *kind);
    } while (!preloads_.empty() && SDL_GetPerformanceCounter() - start < budget);
    return !preloads_.empty();
}

// Returns the new voice's id, or -1 when the silent device refuses the clip too.
int SdlAudioDevice::Play(const std::string& clip, float volume, bool loop) {
    Mix_Chunk* chunk = opened_ ? Load(clip, loop) : nullptr;
    Voice voice;
    if (chunk) {
        // Channel -1 asks for a free one; a loop count of -1 repeats until stopped and 0 plays
        // once.
        voice.channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
        if (voice.channel < 0 && !warnedChannelsFull_) {
            warnedChannelsFull_ = true;
            Log::Warning("every sound channel is busy; extra clips play silently");
        }
    }
    if (voice.channel >= 0) {
        Mix_Volume(voice.channel, MixerVolume(volume));
        if (WebHost::InBrowser()) NoteStarted(clip, chunk, volume, loop);
        // A channel that finished may be handed out again: its old voice is over.
        for (auto it = voices_.begin(); it != voices_.end();)
            it = it->second.channel == voice.channel ? voices_.erase(it) : std::next(it);
    } else {
        voice.silentVoice = silent_.Play(clip, volume, loop);
        if (voice.silentVoice < 0) return -1;
    }
    // Ids count up, so the id of a voice that has ended finds nothing rather than a newer sound.
    int id = nextVoice_++;
    voices_[id] = voice;
    return id;
}

void SdlAudioDevice::NoteStarted(const std::string& clip, const Mix_Chunk* chunk, float volume, bool loop) {
    const auto made = generated_.find(clip);
    const std::optional<SoundKind> kind =
        made != generated_.end() && made->second == chunk ? SoundClipLibrary::StandIn(clip) : std::nullopt;
    // A looping clip sounds until it is stopped (-1); a chunk in the output's format says its length.
    float seconds = -1;
    // alen is in bytes, 2 to a sample: 176400 bytes at 44100 Hz on 2 channels last 176400 / (2 *
    // 88200) = 1 second.
    if (!loop && frequency_ > 0 && outputChannels_ > 0)
        seconds = static_cast<float>(chunk->alen) / (2.0f * static_cast<float>(frequency_ * outputChannels_));
    else if (!loop)
        seconds = SoundClipLibrary::Length(clip).value_or(0.0f);
    WebHost::NoteSound(clip, kind ? SoundSynth::Name(*kind) : "file", std::clamp(volume, 0.0f, 1.0f), seconds);
}

// An id that is unknown or already over is ignored, here and in the other controls.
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

int SdlAudioDevice::ChannelOf(int voice) const {
    auto it = voices_.find(voice);
    return it == voices_.end() ? -1 : it->second.channel;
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
#ifndef __EMSCRIPTEN__
    ReadyPreloads();
#endif
    // Comes after the silent clock has moved, so a silent voice that ends in this step is dropped
    // at once.
    for (auto it = voices_.begin(); it != voices_.end();)
        it = VoicePlays(it->second) ? std::next(it) : voices_.erase(it);
}

}  // namespace engine
