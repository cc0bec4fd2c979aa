/*
 * Computes short sound effects as 16-bit mono samples from sines, square waves and filtered noise.
 * Make sizes a buffer from the kind's Seconds, lets Render fill it, then fades the edges, scales
 * the wave to a common peak and converts it to integers; WaveFile puts a WAV header before the
 * result. SoundVoice::Of turns a clip name into pitch, brightness, decay and noise seed, so that
 * names sharing a kind can differ in sound. Oscillators, filters and curves live only for one
 * call, so the same kind, voice and rate give the same samples.
 */
#include "engine/SoundSynth.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kPeak = 0.9;  // of full scale: the mix sets how loud it plays

// White noise of its own (the game's random numbers stay untouched), -1..1.
class Noise {
public:
    // A zero state would stay zero through every shift and xor, so seed 0 becomes 1.
    explicit Noise(uint32_t seed) : state_(seed ? seed : 1) {}
    double Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        // The state runs from 1 to 4294967295, which this maps to just above -1 up to 1.
        return static_cast<double>(state_) / 2147483647.5 - 1.0;
    }

private:
    uint32_t state_ = 1;
};

// One-pole low-pass: `amount` 0..1 of the way to the input per sample.
struct LowPass {
    double value = 0;
    // An amount of 1 passes the input through unchanged; smaller amounts follow it more slowly and
    // so take away more of the highs.
    double Step(double in, double amount) { return value += (in - value) * amount; }
};

// A sine or square oscillator whose frequency may change every sample.
struct Oscillator {
    double phase = 0;  // 0..1
    double Sine(double hz, int rate) { return std::sin(2 * kPi * Advance(hz, rate)); }
    double Square(double hz, int rate) { return Advance(hz, rate) < 0.5 ? 1.0 : -1.0; }
    // Returns the phase before the step, so a new oscillator starts at 0. Adding up the phase,
    // rather than multiplying the frequency by the time, keeps the wave unbroken while the
    // frequency sweeps. Dropping the whole part holds the phase within one cycle.
    double Advance(double hz, int rate) {
        const double at = phase;
        phase += hz / rate;
        phase -= std::floor(phase);
        return at;
    }
};

// A value that changes by one factor every sample: value_i = start * factor^i. An exponential
// sweep or decay made so costs a multiplication per sample instead of a power.
class Curve {
public:
    // From `from` at the first of `samples` samples towards `to` after the last.
    static Curve Sweep(double from, double to, size_t samples) {
        // The factor is the samples-th root of the whole ratio, so both ends must be non-zero and
        // of the same sign. For 240 to 100 over 7056 samples it is slightly below 1, and 7056
        // steps multiply up to 100/240.
        return {from, samples ? std::pow(to / from, 1.0 / static_cast<double>(samples)) : 1.0};
    }
    // From 1, down to about 1/1000 after `seconds`.
    static Curve Decay(double seconds, int rate) { return {1.0, std::exp(-6.9 / (seconds * rate))}; }
    // Call it exactly once per sample: a skipped or doubled call shifts the curve in time.
    double Next() {
        const double now = value_;
        value_ *= factor_;
        return now;
    }

private:
    Curve(double start, double factor) : value_(start), factor_(factor) {}
    double value_, factor_;
};

// A tune of `notes` (Hz), each `noteSeconds` long, the last one held `lastSeconds`: square and
// sine mixed, each note struck and fading.
void Tune(std::vector<double>& out, int rate, const double* notes, int count, double noteSeconds, double lastSeconds) {
    // The oscillators are shared by all the notes, so the phase runs on from one note to the next
    // without a jump.
    Oscillator square, sine, octave;
    size_t at = 0;
    for (int n = 0; n < count; ++n) {
        const double length = n + 1 == count ? lastSeconds : noteSeconds;
        const size_t samples = static_cast<size_t>(length * rate);
        // Decaying over 1.2 times the length leaves a note at about 0.3% of its level when it
        // ends, low enough for the next to begin.
        Curve decay = Curve::Decay(length * 1.2, rate);
        // `at` runs on across notes. The size check stops a tune that rounds to too many samples;
        // one that comes out short leaves zeros at the end.
        for (size_t i = 0; i < samples && at < out.size(); ++i, ++at) {
            const double time = static_cast<double>(i) / rate;
            // A 5 ms rise at the start of each note keeps it from clicking.
            const double envelope = std::min(1.0, time / 0.005) * decay.Next();
            out[at] += envelope * (0.3 * square.Square(notes[n], rate) + 0.5 * sine.Sine(notes[n], rate) +
                                   0.2 * octave.Sine(notes[n] * 2, rate));
        }
    }
}

// Fills `out`, whose size sets the duration, with an unscaled wave. Levels may differ between
// kinds and pass 1, because Make scales the result afterwards.
void Render(SoundKind kind, const SoundVoice& v, std::vector<double>& out, int rate) {
    const size_t count = out.size();
    const double length = static_cast<double>(count) / rate;
    const double p = v.pitch, b = std::clamp(v.bright, 0.0, 1.0), d = v.decay;
    // Brightness 0 gives 0.7, 0.5 gives 1 and 1 gives 1.3.
    const double air = 0.7 + 0.6 * b;  // scales the noise bands' cut-offs
    // Seed 0 means none was chosen: each kind then gets a fixed seed of its own, so its noise is
    // the same every time.
    Noise noise(v.seed ? v.seed : 0x9e3779b9u + static_cast<uint32_t>(kind) * 7919u);
    LowPass low, low2;
    Oscillator a, b1, c;
    switch (kind) {
        case SoundKind::Hit: {
            Curve crackDecay = Curve::Decay(0.05 * d, rate), thumpDecay = Curve::Decay(0.1 * d, rate);
            // The thump falls in pitch over the whole clip, although its own decay has mostly
            // silenced it before the end.
            Curve pitch = Curve::Sweep(240 * p, 100 * p, count);
            for (size_t i = 0; i < count; ++i) {
                // At brightness 1 the filter amount reaches 1 and the noise is left unfiltered.
                const double crack = low.Step(noise.Next(), 0.4 + 0.6 * b) * crackDecay.Next();
                const double thump = a.Sine(pitch.Next(), rate) * thumpDecay.Next();
                // Driven into a soft clip: a dense slap, not one spike.
                out[i] = std::tanh(2.6 * ((0.7 + 0.8 * b) * crack + 0.6 * thump));
            }
            break;
        }
        case SoundKind::HeavyHit: {
            Curve rumbleDecay = Curve::Decay(0.3 * d, rate), boomDecay = Curve::Decay(0.34 * d, rate),
                  crackDecay = Curve::Decay(0.025 * d, rate);
            Curve pitch = Curve::Sweep(120 * p, 38 * p, count);
            for (size_t i = 0; i < count; ++i) {
                const double rumble = low.Step(noise.Next(), 0.06 + 0.12 * b) * rumbleDecay.Next();
                const double boom = a.Sine(pitch.Next(), rate) * boomDecay.Next();
                // The crack takes its own draw from the same generator, unfiltered, so the two
                // Next calls in each pass must keep their order for the sound to stay the same.
                const double crack = noise.Next() * crackDecay.Next();
                out[i] = std::tanh(1.8 * (1.4 * rumble + boom + (0.2 + 0.6 * b) * crack));
            }
            break;
        }
        case SoundKind::Block: {
            Curve ringDecay = Curve::Decay(0.16 * d, rate), clackDecay = Curve::Decay(0.01 * d, rate);
            for (size_t i = 0; i < count; ++i) {
                // The partials stand in no simple ratio to each other, which gives a metallic ring
                // rather than a clear note.
                const double ring = (0.5 * a.Sine(1220 * p, rate) + 0.35 * b1.Sine(1870 * p, rate) +
                                     0.25 * c.Square(2950 * p, rate)) *
                                    ringDecay.Next();
                const double clack = noise.Next() * clackDecay.Next();
                out[i] = std::tanh(2.0 * (ring + (0.3 + 0.6 * b) * clack));
            }
            break;
        }
        case SoundKind::Whoosh: {
            Curve band = Curve::Sweep(0.03, 0.2, count);
            for (size_t i = 0; i < count; ++i) {
                const double t = static_cast<double>(i) / count;
                // Band of noise between two low-passes, its band sliding up, swelling then fading.
                const double cut = std::min(0.9, band.Next() * p * air);
                // One draw feeds both filters. Their difference cancels the lows that both let
                // through; two separate draws would not cancel.
                const double n = noise.Next();
                const double swell = std::sin(kPi * t);
                // The envelope is the sine to the power 1.5: 0 at the start, 1 halfway. t stays
                // below 1, so the root never sees a negative number.
                out[i] = (low.Step(n, cut) - low2.Step(n, cut * 0.25)) * swell * std::sqrt(swell);
            }
            break;
        }
        case SoundKind::Dash: {
            Curve cut = Curve::Sweep(0.08, 0.5, count), pitch = Curve::Sweep(180 * p, 720 * p, count);
            for (size_t i = 0; i < count; ++i) {
                const double t = static_cast<double>(i) / count;
                const double rush = low.Step(noise.Next(), std::min(0.9, cut.Next() * air));
                const double rise = a.Sine(pitch.Next(), rate);
                // Rises over the first quarter while the second factor already falls, so the peak
                // is 0.75, at t = 0.25.
                const double envelope = std::min(1.0, t / 0.25) * (1 - t);
                out[i] = envelope * (0.8 * rush + 0.45 * rise);
            }
            break;
        }
        case SoundKind::Land: {
            Curve thudDecay = Curve::Decay(0.13 * d, rate), scuffDecay = Curve::Decay(0.07 * d, rate);
            Curve pitch = Curve::Sweep(95 * p, 45 * p, count);
            for (size_t i = 0; i < count; ++i) {
                const double thud = a.Sine(pitch.Next(), rate) * thudDecay.Next();
                const double scuff = low.Step(noise.Next(), 0.04 + 0.08 * b) * scuffDecay.Next();
                out[i] = thud + 1.5 * scuff;
            }
            break;
        }
        case SoundKind::UiClick: {
            Curve decay = Curve::Decay(0.02 * d, rate);
            for (size_t i = 0; i < count; ++i)
                out[i] = (0.7 * a.Square(1800 * p, rate) + 0.3 * b1.Sine(3600 * p, rate)) * decay.Next();
            break;
        }
        case SoundKind::StartSting: {
            const double notes[] = {523.25 * p, 659.25 * p, 783.99 * p};  // up a major chord
            // The last note takes what two notes of 0.14 s leave: 0.42 s of the 0.7 s clip. A
            // change to the note length must change the 0.28 as well.
            Tune(out, rate, notes, 3, 0.14, length - 0.28);
            break;
        }
        case SoundKind::EndSting: {
            const double notes[] = {783.99 * p, 659.25 * p, 523.25 * p};  // back down it
            Tune(out, rate, notes, 3, 0.18, length - 0.36);
            break;
        }
    }
}

// Lowest byte first whatever the machine's own order: 258 in two bytes is written as 2, 1.
void PutLE(std::vector<uint8_t>& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

}  // namespace

float SoundSynth::Seconds(SoundKind kind) {
    switch (kind) {
        case SoundKind::Hit: return 0.16f;
        case SoundKind::HeavyHit: return 0.42f;
        case SoundKind::Block: return 0.22f;
        case SoundKind::Whoosh: return 0.26f;
        case SoundKind::Dash: return 0.3f;
        case SoundKind::Land: return 0.18f;
        case SoundKind::UiClick: return 0.05f;
        case SoundKind::StartSting: return 0.7f;
        case SoundKind::EndSting: return 0.95f;
    }
    return 0;
}

const char* SoundSynth::Name(SoundKind kind) {
    switch (kind) {
        case SoundKind::Hit: return "hit";
        case SoundKind::HeavyHit: return "heavy hit";
        case SoundKind::Block: return "block";
        case SoundKind::Whoosh: return "whoosh";
        case SoundKind::Dash: return "dash";
        case SoundKind::Land: return "land";
        case SoundKind::UiClick: return "UI click";
        case SoundKind::StartSting: return "start sting";
        case SoundKind::EndSting: return "end sting";
    }
    return "?";
}

// The same name gives the same voice on every run, and an empty name keeps the default voice.
SoundVoice SoundVoice::Of(const std::string& name) {
    SoundVoice voice;
    if (name.empty()) return voice;
    uint32_t hash = 2166136261u;  // FNV-1a over the name's bytes
    for (unsigned char ch : name) hash = (hash ^ ch) * 16777619u;
    // Three well-mixed draws of the hash, each 0..1.
    uint32_t state = hash;
    // Each call moves the shared state on, so the order of the draws below is part of the result:
    // swapping two would change every named sound.
    const auto draw = [&state] {
        state += 0x9e3779b9u;
        uint32_t z = state;
        z = (z ^ (z >> 16)) * 0x85ebca6bu;
        z = (z ^ (z >> 13)) * 0xc2b2ae35u;
        z ^= z >> 16;
        return static_cast<double>(z) / 4294967295.0;
    };
    // A draw of 0 gives a factor of about 0.77, 0.5 gives 1 and 1 gives about 1.30.
    voice.pitch = std::pow(2.0, (draw() - 0.5) * 0.75);  // within about six semitones of the kind's
    voice.bright = draw();
    voice.decay = 0.8 + 0.4 * draw();
    // 0 would make Render fall back to the kind's own seed, so a hash of 0 is stored as 1.
    voice.seed = hash ? hash : 1;
    return voice;
}

// Make does not apply this level. It scales every kind to the same peak, so the differences in
// loudness exist only here, for the caller to use.
float SoundSynth::Level(SoundKind kind) {
    switch (kind) {
        case SoundKind::HeavyHit: return 0.85f;
        case SoundKind::Hit: return 0.75f;
        case SoundKind::Block: return 0.7f;
        case SoundKind::StartSting:
        case SoundKind::EndSting: return 0.55f;
        case SoundKind::UiClick: return 0.4f;
        case SoundKind::Dash: return 0.22f;
        case SoundKind::Whoosh: return 0.28f;
        case SoundKind::Land: return 0.25f;
    }
    return 0.5f;
}

SynthClip SoundSynth::Make(SoundKind kind, int sampleRate) { return Make(kind, SoundVoice{}, sampleRate); }

SynthClip SoundSynth::Make(SoundKind kind, const SoundVoice& voice, int sampleRate) {
    SynthClip clip;
    // Without a usable rate the clip comes back with no samples.
    if (sampleRate <= 0) return clip;
    clip.sampleRate = sampleRate;
    // At 44100 Hz a Hit of 0.16 s is 7056 samples.
    const size_t count = static_cast<size_t>(std::lround(Seconds(kind) * sampleRate));
    std::vector<double> wave(count, 0.0);
    Render(kind, voice, wave, sampleRate);

    // Soft edges: 2 ms in, 15 ms out (a cut-off waveform clicks).
    const size_t in = std::min(count, static_cast<size_t>(0.002 * sampleRate));
    const size_t out = std::min(count, static_cast<size_t>(0.015 * sampleRate));
    for (size_t i = 0; i < in; ++i) wave[i] *= static_cast<double>(i) / in;
    // Counts back from the end, so the very last sample is exactly 0.
    for (size_t i = 0; i < out; ++i) wave[count - 1 - i] *= static_cast<double>(i) / out;

    // Measured after the fades, so the loudest sample that remains is the one brought to kPeak. A
    // peak of 1.8 gives a gain of 0.5.
    double peak = 0;
    for (double v : wave) peak = std::max(peak, std::abs(v));
    // An empty or all-zero wave gets gain 0 instead of a division by zero.
    const double gain = peak > 0 ? kPeak / peak : 0;
    clip.samples.resize(count);
    for (size_t i = 0; i < count; ++i)
        clip.samples[i] = static_cast<int16_t>(std::lround(std::clamp(wave[i] * gain, -1.0, 1.0) * 32767));
    return clip;
}

std::vector<uint8_t> SoundSynth::WaveFile(const SynthClip& clip) {
    // Needed before anything is written, since both size fields come ahead of the samples: 7056
    // samples make 14112 bytes.
    const uint32_t dataBytes = static_cast<uint32_t>(clip.samples.size() * 2);
    std::vector<uint8_t> file;
    file.reserve(44 + dataBytes);
    const auto tag = [&](const char* four) {
        for (int i = 0; i < 4; ++i) file.push_back(static_cast<uint8_t>(four[i]));
    };
    tag("RIFF");
    // The RIFF size leaves out its own tag and size field, 8 of the 44 header bytes, hence 36.
    PutLE(file, 36 + dataBytes, 4);
    tag("WAVE");
    tag("fmt ");
    PutLE(file, 16, 4);                                   // format block size
    PutLE(file, 1, 2);                                    // PCM
    PutLE(file, 1, 2);                                    // mono
    PutLE(file, static_cast<uint32_t>(clip.sampleRate), 4);
    PutLE(file, static_cast<uint32_t>(clip.sampleRate) * 2, 4);  // bytes per second
    PutLE(file, 2, 2);                                    // bytes per frame
    PutLE(file, 16, 2);                                   // bits per sample
    tag("data");
    PutLE(file, dataBytes, 4);
    // The cast keeps the two's complement bits, so -2 is written as the bytes 254, 255.
    for (int16_t s : clip.samples) PutLE(file, static_cast<uint16_t>(s), 2);
    return file;
}

}  // namespace engine
