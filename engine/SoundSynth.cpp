#include "engine/SoundSynth.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kPeak = 0.6;  // of full scale: room for a few at once

// White noise of its own (the game's random numbers stay untouched), -1..1.
class Noise {
public:
    explicit Noise(uint32_t seed) : state_(seed ? seed : 1) {}
    double Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<double>(state_) / 2147483647.5 - 1.0;
    }

private:
    uint32_t state_ = 1;
};

// One-pole low-pass: `amount` 0..1 of the way to the input per sample.
struct LowPass {
    double value = 0;
    double Step(double in, double amount) { return value += (in - value) * amount; }
};

// A sine or square oscillator whose frequency may change every sample.
struct Oscillator {
    double phase = 0;  // 0..1
    double Sine(double hz, int rate) { return std::sin(2 * kPi * Advance(hz, rate)); }
    double Square(double hz, int rate) { return Advance(hz, rate) < 0.5 ? 1.0 : -1.0; }
    double Advance(double hz, int rate) {
        const double at = phase;
        phase += hz / rate;
        phase -= std::floor(phase);
        return at;
    }
};

// Exponential sweep from `from` to `to` over t = 0..1.
double Sweep(double from, double to, double t) { return from * std::pow(to / from, std::clamp(t, 0.0, 1.0)); }

// Decays to about 1/1000 over `seconds`.
double Decay(double time, double seconds) { return std::exp(-6.9 * time / seconds); }

// A tune of `notes` (Hz), each `noteSeconds` long, the last one held `lastSeconds`: square and
// sine mixed, each note struck and fading.
void Tune(std::vector<double>& out, int rate, const double* notes, int count, double noteSeconds, double lastSeconds) {
    Oscillator square, sine, octave;
    size_t at = 0;
    for (int n = 0; n < count; ++n) {
        const double length = n + 1 == count ? lastSeconds : noteSeconds;
        const size_t samples = static_cast<size_t>(length * rate);
        for (size_t i = 0; i < samples && at < out.size(); ++i, ++at) {
            const double time = static_cast<double>(i) / rate;
            const double envelope = std::min(1.0, time / 0.005) * Decay(time, length * 1.2);
            out[at] += envelope * (0.3 * square.Square(notes[n], rate) + 0.5 * sine.Sine(notes[n], rate) +
                                   0.2 * octave.Sine(notes[n] * 2, rate));
        }
    }
}

void Render(SoundKind kind, std::vector<double>& out, int rate) {
    const size_t count = out.size();
    const double length = static_cast<double>(count) / rate;
    Noise noise(0x9e3779b9u + static_cast<uint32_t>(kind) * 7919u);
    LowPass low, low2;
    Oscillator a, b, c;
    switch (kind) {
        case SoundKind::Hit:
            for (size_t i = 0; i < count; ++i) {
                const double time = static_cast<double>(i) / rate, t = time / length;
                const double crack = low.Step(noise.Next(), 0.7) * Decay(time, 0.05);
                const double thump = a.Sine(Sweep(240, 100, t), rate) * Decay(time, 0.1);
                out[i] = 1.1 * crack + 0.6 * thump;
            }
            break;
        case SoundKind::HeavyHit:
            for (size_t i = 0; i < count; ++i) {
                const double time = static_cast<double>(i) / rate, t = time / length;
                const double rumble = low.Step(noise.Next(), 0.12) * Decay(time, 0.3);
                const double boom = a.Sine(Sweep(120, 38, t), rate) * Decay(time, 0.34);
                const double crack = noise.Next() * Decay(time, 0.025);
                out[i] = std::tanh(1.8 * (1.4 * rumble + boom + 0.5 * crack));
            }
            break;
        case SoundKind::Block:
            for (size_t i = 0; i < count; ++i) {
                const double time = static_cast<double>(i) / rate;
                const double ring = (0.5 * a.Sine(1220, rate) + 0.35 * b.Sine(1870, rate) + 0.25 * c.Square(2950, rate)) *
                                    Decay(time, 0.16);
                const double clack = noise.Next() * Decay(time, 0.01);
                out[i] = ring + 0.6 * clack;
            }
            break;
        case SoundKind::Whoosh:
            for (size_t i = 0; i < count; ++i) {
                const double time = static_cast<double>(i) / rate, t = time / length;
                // Band of noise between two low-passes, its band sliding up, swelling then fading.
                const double cut = Sweep(0.03, 0.2, t);
                const double n = noise.Next();
                const double band = low.Step(n, cut) - low2.Step(n, cut * 0.25);
                out[i] = band * std::pow(std::sin(kPi * t), 1.5);
            }
            break;
        case SoundKind::Dash:
            for (size_t i = 0; i < count; ++i) {
                const double time = static_cast<double>(i) / rate, t = time / length;
                const double rush = low.Step(noise.Next(), Sweep(0.08, 0.5, t));
                const double rise = a.Sine(Sweep(180, 720, t), rate);
                const double envelope = std::min(1.0, t / 0.25) * (1 - t);
                out[i] = envelope * (0.8 * rush + 0.45 * rise);
            }
            break;
        case SoundKind::Land:
            for (size_t i = 0; i < count; ++i) {
                const double time = static_cast<double>(i) / rate, t = time / length;
                const double thud = a.Sine(Sweep(95, 45, t), rate) * Decay(time, 0.13);
                const double scuff = low.Step(noise.Next(), 0.08) * Decay(time, 0.07);
                out[i] = thud + 1.5 * scuff;
            }
            break;
        case SoundKind::UiClick:
            for (size_t i = 0; i < count; ++i) {
                const double time = static_cast<double>(i) / rate;
                out[i] = (0.7 * a.Square(1800, rate) + 0.3 * b.Sine(3600, rate)) * Decay(time, 0.02);
            }
            break;
        case SoundKind::StartSting: {
            const double notes[] = {523.25, 659.25, 783.99};  // up a major chord
            Tune(out, rate, notes, 3, 0.14, length - 0.28);
            break;
        }
        case SoundKind::EndSting: {
            const double notes[] = {783.99, 659.25, 523.25};  // back down it
            Tune(out, rate, notes, 3, 0.18, length - 0.36);
            break;
        }
    }
}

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

SynthClip SoundSynth::Make(SoundKind kind, int sampleRate) {
    SynthClip clip;
    if (sampleRate <= 0) return clip;
    clip.sampleRate = sampleRate;
    const size_t count = static_cast<size_t>(std::lround(Seconds(kind) * sampleRate));
    std::vector<double> wave(count, 0.0);
    Render(kind, wave, sampleRate);

    // Soft edges: 2 ms in, 15 ms out (a cut-off waveform clicks).
    const size_t in = std::min(count, static_cast<size_t>(0.002 * sampleRate));
    const size_t out = std::min(count, static_cast<size_t>(0.015 * sampleRate));
    for (size_t i = 0; i < in; ++i) wave[i] *= static_cast<double>(i) / in;
    for (size_t i = 0; i < out; ++i) wave[count - 1 - i] *= static_cast<double>(i) / out;

    double peak = 0;
    for (double v : wave) peak = std::max(peak, std::abs(v));
    const double gain = peak > 0 ? kPeak / peak : 0;
    clip.samples.resize(count);
    for (size_t i = 0; i < count; ++i)
        clip.samples[i] = static_cast<int16_t>(std::lround(std::clamp(wave[i] * gain, -1.0, 1.0) * 32767));
    return clip;
}

std::vector<uint8_t> SoundSynth::WaveFile(const SynthClip& clip) {
    const uint32_t dataBytes = static_cast<uint32_t>(clip.samples.size() * 2);
    std::vector<uint8_t> file;
    file.reserve(44 + dataBytes);
    const auto tag = [&](const char* four) { file.insert(file.end(), four, four + 4); };
    tag("RIFF");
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
    for (int16_t s : clip.samples) PutLE(file, static_cast<uint16_t>(s), 2);
    return file;
}

}  // namespace engine
