#pragma once
#include <map>
#include <set>
#include <string>

#include "engine/AudioDevice.h"

namespace engine {

// Plays nothing but keeps the clock: a voice of a known clip (SoundClipLibrary) plays until its
// length has passed through Update; a looping voice plays until it is stopped. A missing clip
// gives no voice (-1) and one warning per name. A paused voice keeps its remaining time until it
// is resumed.
class SilentAudioDevice : public AudioDevice {
public:
    int Play(const std::string& clip, float volume, bool loop) override;
    void Stop(int voice) override;
    void SetVolume(int voice, float volume) override;
    bool IsPlaying(int voice) const override;
    void Pause(int voice) override;
    void Resume(int voice) override;
    void Update(float seconds) override;

    // For tests and tools.
    int PlayingCount() const { return static_cast<int>(voices_.size()); }
    // The volume of a playing voice, or -1.
    float VolumeOf(int voice) const;
    // The clip of a playing voice, or an empty string.
    std::string ClipOf(int voice) const;
    // True for a playing voice that is paused.
    bool IsPaused(int voice) const;

private:
    struct Voice {
        std::string clip;
        float volume = 1;
        bool loop = false;
        float remaining = 0;  // seconds left, for a voice that does not loop
        bool paused = false;
    };
    std::map<int, Voice> voices_;
    int nextVoice_ = 0;
    std::set<std::string> warnedMissing_;
};

}  // namespace engine
