// The mix of sounds that play at once: the voices enter the sum at the headroom level, the sum is
// added up in 16 bits the way the mixer does, and the limiter gives the level back without a
// sample ever reaching full scale.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/AudioMix.h"
#include "engine/SoundSynth.h"

namespace engine {
namespace {

struct Voice {
    SoundKind kind;
    const char* name;
    double startSeconds;
};

// A clip as the player keeps it: its kind's level and the headroom baked into the samples.
std::vector<int16_t> Kept(const Voice& v) {
    SynthClip clip = SoundSynth::Make(v.kind, SoundVoice::Of(v.name));
    AudioMix::Scale(clip.samples.data(), clip.samples.size(), SoundSynth::Level(v.kind) * AudioMix::kHeadroom);
    return clip.samples;
}

// The voices summed sample by sample, each addition held inside 16 bits (as the mixer adds),
// then limited. Mono at the synth's rate.
std::vector<int16_t> Mixed(const std::vector<Voice>& voices, double seconds) {
    const int rate = SoundSynth::kSampleRate;
    std::vector<int16_t> sum(static_cast<size_t>(seconds * rate), 0);
    for (const Voice& v : voices) {
        const std::vector<int16_t> kept = Kept(v);
        const size_t at = static_cast<size_t>(v.startSeconds * rate);
        for (size_t i = 0; i < kept.size() && at + i < sum.size(); ++i)
            sum[at + i] = static_cast<int16_t>(std::clamp(sum[at + i] + kept[i], -32768, 32767));
    }
    SoftLimiter limiter(rate, 1);
    limiter.Process(sum.data(), sum.size());
    return sum;
}

int FullScale(const std::vector<int16_t>& samples) {
    return static_cast<int>(std::count_if(samples.begin(), samples.end(), [](int16_t s) { return std::abs(s) >= 32767; }));
}

double Peak(const std::vector<int16_t>& samples, size_t from = 0, size_t to = SIZE_MAX) {
    int peak = 0;
    for (size_t i = from; i < std::min(to, samples.size()); ++i) peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
    return peak / 32768.0;
}

double Rms(const std::vector<int16_t>& samples) {
    double sum = 0;
    for (int16_t s : samples) sum += static_cast<double>(s) * s;
    return samples.empty() ? 0 : std::sqrt(sum / samples.size()) / 32768.0;
}

TEST(AudioMixTest, OverlappingSoundsNeverReachFullScale) {
    struct Case {
        const char* what;
        std::vector<Voice> voices;
    };
    std::vector<Voice> pile, crowd;
    for (int i = 0; i < 8; ++i) pile.push_back({SoundKind::HeavyHit, "AudioMixTest.pile", 0});
    for (int i = 0; i < 24; ++i)
        crowd.push_back({i % 3 ? SoundKind::Hit : SoundKind::HeavyHit, i % 2 ? "Olvren.命中1" : "Morrik.命中2", 0.01 * i});
    const Case cases[] = {
        {"two hits at once", {{SoundKind::Hit, "Olvren特效.命中0", 0}, {SoundKind::Hit, "Morrik.命中0", 0}}},
        {"a heavy hit, a block and a landing together",
         {{SoundKind::HeavyHit, "a", 0}, {SoundKind::Block, "b", 0.002}, {SoundKind::Land, "c", 0.004}}},
        {"eight heavy hits in step", pile},
        {"a crowd of hits a frame apart, past what 16 bits can sum", crowd},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<int16_t> mix = Mixed(c.voices, 0.8);
        EXPECT_EQ(FullScale(mix), 0);
        EXPECT_LE(Peak(mix), AudioMix::kCeiling + 0.001);
        EXPECT_GT(Peak(mix), 0.4);  // still loud
    }
}

TEST(AudioMixTest, ALoneSoundPassesTheLimiterUnchangedAndAPileLetsGoSoon) {
    const Voice lone{SoundKind::HeavyHit, "AudioMixTest.lone", 0};
    SynthClip clip = SoundSynth::Make(lone.kind, SoundVoice::Of(lone.name));
    const double level = Peak(clip.samples) * SoundSynth::Level(lone.kind);
    EXPECT_NEAR(Peak(Mixed({lone}, 0.5)), level, 0.01);

    // Right after a pile of eight the mix is turned down; 0.3 s after it ends a lone hit sounds
    // at its own level again.
    std::vector<Voice> voices(8, Voice{SoundKind::HeavyHit, "AudioMixTest.pile", 0});
    const double after = 0.42 + 0.3;
    voices.push_back({lone.kind, lone.name, after});
    const std::vector<int16_t> mix = Mixed(voices, 1.4);
    EXPECT_NEAR(Peak(mix, static_cast<size_t>(after * SoundSynth::kSampleRate)), level, 0.03);
}

TEST(AudioMixTest, HitsAreClearlyLouderThanStepsAndSwings) {
    // The loudness of a clip as kept: the root mean square of its loudest 60 ms.
    const auto loudness = [](SoundKind kind) {
        const std::vector<int16_t> kept = Kept({kind, "AudioMixTest.same", 0});
        const size_t window = std::min(kept.size(), static_cast<size_t>(0.06 * SoundSynth::kSampleRate));
        double loudest = 0;
        for (size_t from = 0; from + window <= kept.size(); from += window / 4)
            loudest = std::max(loudest, Rms({kept.begin() + from, kept.begin() + from + window}));
        return loudest;
    };
    for (SoundKind hit : {SoundKind::Hit, SoundKind::HeavyHit, SoundKind::Block}) {
        for (SoundKind quiet : {SoundKind::Land, SoundKind::Whoosh, SoundKind::Dash}) {
            SCOPED_TRACE(std::string(SoundSynth::Name(hit)) + " against " + SoundSynth::Name(quiet));
            EXPECT_GT(loudness(hit), 2 * loudness(quiet));  // 6 dB and more
            EXPECT_GT(Peak(Kept({hit, "x", 0})), 2 * Peak(Kept({quiet, "x", 0})));
        }
    }
}

}  // namespace
}  // namespace engine
