/*
 * Simulates playback by time alone. Being in voices_ is what playing means: Play adds an entry,
 * and Stop or an Update that uses up the remaining time removes it. Calls with the id of a voice
 * that has ended do nothing or return a neutral value, so callers may keep old ids.
 */
#include "engine/SilentAudioDevice.h"

#include "engine/SoundClipLibrary.h"
#include "engine/Log.h"

namespace engine {

namespace {
// NaN fails both comparisons and becomes 0.
float ClampVolume(float volume) { return volume > 1 ? 1 : (volume > 0 ? volume : 0); }
}  // namespace

int SilentAudioDevice::Play(const std::string& clip, float volume, bool loop) {
    std::optional<float> length = SoundClipLibrary::Length(clip);
    if (!length) {
        if (warnedMissing_.insert(clip).second) Log::Warning("missing sound clip " + clip);
        return -1;
    }
    // A looping clip of length 0 does get a voice, since Update does not count loops down.
    if (!loop && *length <= 0) return -1;  // over before it starts
    // Ids count up and are not reused after a voice ends, so an old id cannot reach a newer voice.
    int voice = nextVoice_++;
    voices_[voice] = {clip, ClampVolume(volume), loop, *length};
    return voice;
}

void SilentAudioDevice::Stop(int voice) { voices_.erase(voice); }

void SilentAudioDevice::SetVolume(int voice, float volume) {
    auto it = voices_.find(voice);
    if (it != voices_.end()) it->second.volume = ClampVolume(volume);
}

bool SilentAudioDevice::IsPlaying(int voice) const { return voices_.count(voice) != 0; }

void SilentAudioDevice::Pause(int voice) {
    auto it = voices_.find(voice);
    if (it != voices_.end()) it->second.paused = true;
}

void SilentAudioDevice::Resume(int voice) {
    auto it = voices_.find(voice);
    if (it != voices_.end()) it->second.paused = false;
}

void SilentAudioDevice::Update(float seconds) {
    // Written as a negation so that NaN is turned away along with zero and negative steps.
    if (!(seconds > 0)) return;
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& v = it->second;
        if (v.loop || v.paused) {
            ++it;
            continue;
        }
        v.remaining -= seconds;
        if (v.remaining <= 0)
            it = voices_.erase(it);
        else
            ++it;
    }
}

float SilentAudioDevice::VolumeOf(int voice) const {
    auto it = voices_.find(voice);
    return it == voices_.end() ? -1 : it->second.volume;
}

bool SilentAudioDevice::IsPaused(int voice) const {
    auto it = voices_.find(voice);
    return it != voices_.end() && it->second.paused;
}

std::string SilentAudioDevice::ClipOf(int voice) const {
    auto it = voices_.find(voice);
    return it == voices_.end() ? std::string() : it->second.clip;
}

}  // namespace engine
