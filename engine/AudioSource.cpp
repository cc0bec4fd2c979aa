/*
 * Keeps one main voice and a list of one-shot voices as numbers handed out by the current
 * AudioDevice, with negative meaning none. Play, PlayOnce, Pause and Stop turn calls on the source
 * into calls on those voices. A number stays stored after its sound has ended, so isPlaying asks
 * the device. Disabling and destroying both go through Stop, which is harmless to repeat because
 * it empties the state it works from.
 */
#include "engine/AudioSource.h"

#include <algorithm>

#include "engine/AudioDevice.h"

namespace engine {

namespace {
// NaN fails both comparisons and becomes 0, so the change check in Update settles instead of
// firing every frame.
float ClampVolume(float volume) { return volume > 1 ? 1 : (volume > 0 ? volume : 0); }
}  // namespace

// Voices belong to the source that started them: the copy gets none.
AudioSource::AudioSource(const AudioSource& other)
    : Component(other), clip(other.clip), volume(other.volume), loop(other.loop), playOnAwake(other.playOnAwake) {}

void AudioSource::VisitFields(FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("clip", clip);
    v.Field("volume", volume);
    v.Field("loop", loop);
    v.Field("playOnAwake", playOnAwake);
}

void AudioSource::OnEnable() {
    Component::OnEnable();
    if (playOnAwake) Play();
}

void AudioSource::Update() {
    Component::Update();
    // Follows changes of the `volume` field while the voice plays.
    if (voice_ >= 0 && ClampVolume(volume) != appliedVolume_) SetVolume(volume);
}

void AudioSource::OnDisable() {
    Stop();
    Component::OnDisable();
}

void AudioSource::OnDestroy() {
    Stop();
    Component::OnDestroy();
}

// The old voice is stopped and forgotten before UnPause, which would otherwise resume it along
// with the one-shots. This happens even when the clip is empty, so such a call still ends the old
// voice and the pause.
void AudioSource::Play() {
    AudioDevice& device = AudioDevice::Current();
    if (voice_ >= 0) device.Stop(voice_);
    voice_ = -1;
    if (paused_) UnPause();
    if (clip.empty() || !isActiveAndEnabled()) return;  // a switched-off source stays silent
    appliedVolume_ = ClampVolume(volume);
    voice_ = device.Play(clip, appliedVolume_, loop);
}

// The volume is fixed at the start: a later change of the field reaches the main voice but not
// these.
void AudioSource::PlayOnce(const std::string& clipName, float volumeScale) {
    if (clipName.empty() || !isActiveAndEnabled()) return;
    AudioDevice& device = AudioDevice::Current();
    // Forget the one-shots that are over.
    onceSounds_.erase(std::remove_if(onceSounds_.begin(), onceSounds_.end(),
                                   [&](int voice) { return !device.IsPlaying(voice); }),
                    onceSounds_.end());
    // Clamped twice: volume 0.5 with scale 3 gives 1.5, which is played at 1.
    int voice = device.Play(clipName, ClampVolume(ClampVolume(volume) * volumeScale), false);
    if (voice >= 0) onceSounds_.push_back(voice);
}

void AudioSource::Stop() {
    AudioDevice& device = AudioDevice::Current();
    if (voice_ >= 0) device.Stop(voice_);
    voice_ = -1;
    for (int voice : onceSounds_) device.Stop(voice);
    onceSounds_.clear();
    paused_ = false;
}

void AudioSource::Pause() {
    if (!isPlaying()) return;  // nothing to hold
    AudioDevice& device = AudioDevice::Current();
    if (voice_ >= 0) device.Pause(voice_);
    for (int voice : onceSounds_) device.Pause(voice);
    paused_ = true;
}

void AudioSource::UnPause() {
    AudioDevice& device = AudioDevice::Current();
    if (voice_ >= 0) device.Resume(voice_);
    for (int voice : onceSounds_) device.Resume(voice);
    paused_ = false;
}

// The flag outlives the voices, so a pause whose voices are all gone does not count.
bool AudioSource::isPaused() const { return paused_ && isPlaying(); }

bool AudioSource::isPlaying() const {
    const AudioDevice& device = AudioDevice::Current();
    if (voice_ >= 0 && device.IsPlaying(voice_)) return true;
    return std::any_of(onceSounds_.begin(), onceSounds_.end(), [&](int voice) { return device.IsPlaying(voice); });
}

// Recording the applied value here keeps the next Update from sending the same volume again.
void AudioSource::SetVolume(float newVolume) {
    volume = ClampVolume(newVolume);
    appliedVolume_ = volume;
    if (voice_ >= 0) AudioDevice::Current().SetVolume(voice_, volume);
}

}  // namespace engine
