#pragma once
#include <memory>
#include <string>

namespace engine {

// What plays sound: SDL_mixer on the desktop, a silent clock-keeping player when headless.
// Voices are small integers; -1 is "nothing plays".
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    // Starts `clip` (a name; a missing clip is silent but still keeps its clock when known).
    virtual int Play(const std::string& clip, float volume, bool loop) = 0;
    virtual void Stop(int voice) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    virtual bool IsPlaying(int voice) const = 0;
    // Holds a voice where it is: it makes no sound and its clock stops, but it still counts as
    // playing until it is stopped. Resume continues it from where it was held. Both ignore
    // voices the device does not know (and voices already in that state).
    virtual void Pause(int voice) = 0;
    virtual void Resume(int voice) = 0;
    // Advances the device's clock (unscaled seconds); called once per frame.
    virtual void Update(float seconds) = 0;
    // Readies `clip`'s sound ahead of its first play (read from its file or made, and converted
    // to the output's format), so that play costs no more than a later one; a device may do it
    // over the frames that follow (Update). Silent and unknown clips are passed over without a word.
    virtual void Preload(const std::string& clip) { (void)clip; }
    // Whether Preload does anything here (a device that makes no sound has nothing to ready).
    virtual bool Preloads() const { return false; }

    // The device everything plays through (a silent one until a platform installs its own).
    static AudioDevice& Current();
    static void Install(std::unique_ptr<AudioDevice> device);
};

}  // namespace engine
