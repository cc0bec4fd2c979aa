#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// How the sounds that play at once add up without clipping. Every voice enters the sum at
// kHeadroom of its own level, so the sum of several loud ones stays far from the 16-bit limit;
// the limiter on the finished sum gives that level back and, where voices pile up, turns the
// whole mix down for a moment and rounds off what still sticks out, so no sample ever reaches
// full scale.
struct AudioMix {
    static constexpr float kHeadroom = 0.125f;  // room for eight loud voices at once in the sum
    static constexpr float kThreshold = 0.8f;   // the limiter turns the mix down above this
    static constexpr float kCeiling = 0.95f;    // no mixed sample gets past this (of full scale)

    // Multiplies 16-bit samples by `gain` in place (rounded, held inside the 16-bit range).
    static void Scale(int16_t* samples, size_t count, float gain);

    // `count` mono samples at `fromRate` as `channels` interleaved channels at `toRate`, times
    // `gain` (rounded, held inside the 16-bit range): the output's format, made in one pass. The
    // samples between are those of a windowed sinc (four lobes of Lanczos' window), which holds
    // back what lies above the lower rate's half; at the same rate the samples are only scaled.
    // Nothing for no samples or a rate or channel count below one.
    static std::vector<int16_t> Convert(const int16_t* mono, size_t count, int fromRate, int toRate, int channels,
                                        float gain);
};

// The limiter on the mixed sum: interleaved 16-bit frames of `channels` samples, one gain for
// all channels of a frame. It reacts at once to a peak and lets go within about 80 ms. Its state
// belongs to the one thread that mixes.
class SoftLimiter {
public:
    SoftLimiter(int sampleRate, int channels, float makeUp = 1 / AudioMix::kHeadroom);

    void Process(int16_t* samples, size_t count);
    // The smooth curve under the ceiling: straight up to 0.7, then bending towards kCeiling.
    static float Shape(float x);
    float gain() const { return gain_; }

private:
    int channels_ = 1;
    float makeUp_ = 1;
    float release_ = 1;  // of the way back to unity gain per frame
    float gain_ = 1;
};

}  // namespace engine
