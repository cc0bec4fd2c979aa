#include "engine/AudioMix.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

namespace {
constexpr float kKnee = 0.7f;

// Lanczos' kernel, sinc(x) sinc(x / kLobes) for 0 <= x < kLobes, in kSteps steps per unit.
constexpr int kLobes = 4;
constexpr int kSteps = 1024;
const std::array<float, kLobes * kSteps + 1>& Lanczos() {
    static const auto table = [] {
        constexpr double kPi = 3.14159265358979323846;
        std::array<float, kLobes * kSteps + 1> t{};
        t[0] = 1;
        for (int i = 1; i < kLobes * kSteps; ++i) {
            const double x = static_cast<double>(i) / kSteps;
            t[i] = static_cast<float>(kLobes * std::sin(kPi * x) * std::sin(kPi * x / kLobes) / (kPi * kPi * x * x));
        }
        return t;
    }();
    return table;
}

// Rounded half away from zero (as std::lround), held inside the 16-bit range. The half is added
// in double, where it is exact for every float: in float, a value just below a half would round
// up to the next whole number first.
int16_t Rounded(float value) {
    const double held = std::clamp(value, -32768.0f, 32767.0f);
    return static_cast<int16_t>(held < 0 ? held - 0.5 : held + 0.5);
}
}  // namespace

void AudioMix::Scale(int16_t* samples, size_t count, float gain) {
    for (size_t i = 0; i < count; ++i)
        samples[i] = Rounded(samples[i] * gain);
}

std::vector<int16_t> AudioMix::Convert(const int16_t* mono, size_t count, int fromRate, int toRate, int channels,
                                       float gain) {
    std::vector<int16_t> out;
    if (!mono || count == 0 || fromRate <= 0 || toRate <= 0 || channels <= 0) return out;
    const size_t frames = fromRate == toRate
                              ? count
                              : std::max<size_t>(1, static_cast<size_t>(std::llround(static_cast<double>(count) * toRate / fromRate)));
    out.resize(frames * static_cast<size_t>(channels));
    auto put = [&](size_t frame, int16_t value) {
        int16_t* to = &out[frame * channels];
        if (channels == 2) to[0] = to[1] = value;
        else std::fill_n(to, channels, value);
    };
    if (fromRate == toRate) {
        for (size_t i = 0; i < count; ++i) put(i, Rounded(mono[i] * gain));
        return out;
    }
    // Going down, the kernel widens so that it passes only what the lower rate can hold.
    const double step = static_cast<double>(fromRate) / toRate;
    const double narrow = std::min(1.0, 1 / step);
    const int reach = static_cast<int>(std::ceil(kLobes / narrow)), taps = 2 * reach;
    // The weights of the taps for each of kPhases places between two input samples, each set
    // summing to `gain` (a steady level comes through at its own height).
    constexpr int kPhases = 256;
    const auto& kernel = Lanczos();
    std::vector<float> weights(static_cast<size_t>(kPhases + 1) * taps);
    for (int phase = 0; phase <= kPhases; ++phase) {
        float* w = &weights[static_cast<size_t>(phase) * taps];
        const double frac = static_cast<double>(phase) / kPhases;
        float sum = 0;
        for (int t = 0; t < taps; ++t) {  // tap t reads input sample centre - reach + 1 + t
            const auto index = static_cast<size_t>(std::abs(frac + reach - 1 - t) * narrow * kSteps + 0.5);
            w[t] = index < kernel.size() ? kernel[index] : 0;
            sum += w[t];
        }
        for (int t = 0; t < taps; ++t) w[t] = sum != 0 ? w[t] * gain / sum : 0;
    }
    // The input with room for every tap at both ends.
    std::vector<float> in(count + 2 * static_cast<size_t>(taps), 0.0f);
    for (size_t i = 0; i < count; ++i) in[i + taps] = mono[i];
    for (size_t j = 0; j < frames; ++j) {
        const double at = static_cast<double>(j) * step;
        const auto centre = static_cast<size_t>(at);
        const int phase = static_cast<int>((at - static_cast<double>(centre)) * kPhases + 0.5);
        const float* w = &weights[static_cast<size_t>(phase) * taps];
        const float* x = &in[centre + taps - reach + 1];
        float sum = 0;
        for (int t = 0; t < taps; ++t) sum += w[t] * x[t];
        put(j, Rounded(sum));
    }
    return out;
}

SoftLimiter::SoftLimiter(int sampleRate, int channels, float makeUp)
    : channels_(std::max(1, channels)), makeUp_(makeUp) {
    const float frames = 0.08f * static_cast<float>(std::max(1, sampleRate));
    release_ = 1 - std::exp(-1 / frames);
}

float SoftLimiter::Shape(float x) {
    const float size = std::abs(x);
    if (size <= kKnee) return x;
    const float room = AudioMix::kCeiling - kKnee;
    const float bent = kKnee + room * std::tanh((size - kKnee) / room);
    return x < 0 ? -bent : bent;
}

void SoftLimiter::Process(int16_t* samples, size_t count) {
    for (size_t frame = 0; frame + channels_ <= count; frame += channels_) {
        float peak = 0;
        for (int c = 0; c < channels_; ++c) peak = std::max(peak, std::abs(samples[frame + c] * makeUp_ / 32768.0f));
        const float wanted = peak > AudioMix::kThreshold ? AudioMix::kThreshold / peak : 1.0f;
        gain_ = wanted < gain_ ? wanted : gain_ + (wanted - gain_) * release_;
        for (int c = 0; c < channels_; ++c) {
            const float out = Shape(samples[frame + c] * makeUp_ / 32768.0f * gain_);
            samples[frame + c] = static_cast<int16_t>(std::lround(out * 32767));
        }
    }
}

}  // namespace engine
