#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// The kinds of sound the game makes up itself when a clip has no file: each is a short waveform
// computed once (noise bursts, swept tones, small tunes under an envelope).
enum class SoundKind {
    Hit,         // a short slap
    HeavyHit,    // a deep crash
    Block,       // a metallic clank
    Whoosh,      // air cut by a swing
    Dash,        // a rising rush
    Land,        // a soft low thud
    UiClick,     // a tiny tick
    StartSting,  // a rising three-note call
    EndSting,    // a falling three-note close
};

inline constexpr SoundKind kAllSoundKinds[] = {
    SoundKind::Hit,  SoundKind::HeavyHit, SoundKind::Block,      SoundKind::Whoosh,  SoundKind::Dash,
    SoundKind::Land, SoundKind::UiClick,  SoundKind::StartSting, SoundKind::EndSting,
};

// How one clip's sound differs from the others of its kind: drawn from the clip's name, so every
// clip keeps its own sound from run to run. The plain voice (all defaults) is the kind's own.
struct SoundVoice {
    double pitch = 1;   // frequency factor of tones and noise bands, about 0.78..1.3
    double bright = 0.5;  // 0 dull .. 1 bright: how much crack, ring or hiss against the body
    double decay = 1;   // factor of the decay times, about 0.8..1.2
    uint32_t seed = 0;  // the noise's own seed (0: the kind's)

    // The voice of the clip `name` (the plain voice for an empty name).
    static SoundVoice Of(const std::string& name);
};

// Mono 16-bit samples at `sampleRate`.
struct SynthClip {
    int sampleRate = 0;
    std::vector<int16_t> samples;

    float Seconds() const { return sampleRate > 0 ? static_cast<float>(samples.size()) / sampleRate : 0; }
};

class SoundSynth {
public:
    static constexpr int kSampleRate = 22050;

    // The waveform of `kind` in `voice`: always the same samples (its noise has a fixed seed),
    // peaking at 90 % of full scale, fading in and out without a click. How loud it plays against
    // the others is the mix's (Level).
    static SynthClip Make(SoundKind kind, int sampleRate = kSampleRate);
    static SynthClip Make(SoundKind kind, const SoundVoice& voice, int sampleRate = kSampleRate);
    // The level a clip of `kind` plays at in the mix (0..1): hits well above steps and swings.
    static float Level(SoundKind kind);
    // How long the clip of `kind` lasts.
    static float Seconds(SoundKind kind);
    // A plain name for logs and tools ("hit", "heavy hit", ...).
    static const char* Name(SoundKind kind);
    // The clip as a RIFF/WAVE file image (PCM, mono, 16 bit), for players that read files.
    static std::vector<uint8_t> WaveFile(const SynthClip& clip);
};

}  // namespace engine
