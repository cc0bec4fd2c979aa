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

// Mono 16-bit samples at `sampleRate`.
struct SynthClip {
    int sampleRate = 0;
    std::vector<int16_t> samples;

    float Seconds() const { return sampleRate > 0 ? static_cast<float>(samples.size()) / sampleRate : 0; }
};

class SoundSynth {
public:
    static constexpr int kSampleRate = 22050;

    // The waveform of `kind`: always the same samples (its noise has a fixed seed), peaking at
    // 60 % of full scale (several play at once), fading in and out without a click.
    static SynthClip Make(SoundKind kind, int sampleRate = kSampleRate);
    // How long the clip of `kind` lasts.
    static float Seconds(SoundKind kind);
    // A plain name for logs and tools ("hit", "heavy hit", ...).
    static const char* Name(SoundKind kind);
    // The clip as a RIFF/WAVE file image (PCM, mono, 16 bit), for players that read files.
    static std::vector<uint8_t> WaveFile(const SynthClip& clip);
};

}  // namespace engine
