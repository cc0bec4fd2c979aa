#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"

namespace engine {

// Plays sound clips (by name) through AudioDevice::Current(). A missing clip is silent.
// Its voices stop when it is disabled or destroyed; a copy starts with no voices.
class AudioSource : public Component {
    ENGINE_COMPONENT(AudioSource)
public:
    AudioSource() = default;
    AudioSource(const AudioSource& other);

    // Authored fields.
    std::string clip;
    float volume = 1;  // 0..1 (clamped when used)
    bool loop = false;
    bool playOnAwake = false;  // plays `clip` every time the source becomes enabled

    void VisitFields(FieldVisitor& v) override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Starts `clip` from the beginning (stopping the voice of the previous Play). Ends a pause:
    // paused one-shots go on as well.
    void Play();
    // Plays `clipName` once over whatever plays; does not change `clip`. During a pause the new
    // one-shot plays; the held voices stay held.
    void PlayOnce(const std::string& clipName, float volumeScale = 1);
    // Stops the voice of Play and every one-shot (and ends a pause).
    void Stop();
    // Holds the voice of Play and every one-shot where they are; UnPause continues them.
    void Pause();
    void UnPause();
    // True between Pause and UnPause (or Play, Stop) while a voice of the source is held.
    bool isPaused() const;
    // True while the voice of Play or a one-shot still plays; a held voice counts as playing.
    bool isPlaying() const;
    // Sets `volume` (clamped) and applies it to the voice of Play at once.
    void SetVolume(float newVolume);

private:
    int voice_ = -1;              // the voice of Play, -1 when none
    float appliedVolume_ = 0;     // the volume that voice was given
    std::vector<int> onceSounds_;   // voices of PlayOnce
    bool paused_ = false;         // between Pause and UnPause
};

}  // namespace engine
