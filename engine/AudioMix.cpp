#include "engine/AudioMix.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float kKnee = 0.7f;
}

void AudioMix::Scale(int16_t* samples, size_t count, float gain) {
    for (size_t i = 0; i < count; ++i)
        samples[i] = static_cast<int16_t>(std::clamp(std::lround(samples[i] * gain), -32768L, 32767L));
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
