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


// A stand-in is made in the output's own format: a tone comes out at the output's rate as the same
// tone, in every channel alike, at the gain asked for; what the output's rate cannot hold is cut
// (going down); at the same rate the samples are only scaled.
TEST(AudioMixTest, AConvertedToneIsTheSameToneAtTheOutputsRateInEveryChannel) {
    constexpr double kPi = 3.14159265358979323846, kAmplitude = 16000;
    const struct {
        int from, to, channels;
        double hz;
        float gain;
        bool kept;  // the tone lies below the lower rate's half
    } cases[] = {
        {22050, 48000, 2, 1000, 0.125f, true},  {22050, 44100, 1, 3000, 1, true},  {22050, 48000, 2, 7000, 0.5f, true},
        {22050, 22050, 2, 1000, 0.5f, true},    {44100, 22050, 1, 1000, 1, true},  {48000, 16000, 1, 12000, 1, false},
        {22050, 11025, 2, 8000, 1, false},
    };
    for (const auto& c : cases) {
        const size_t count = static_cast<size_t>(c.from / 10);  // a tenth of a second
        std::vector<int16_t> tone(count);
        for (size_t i = 0; i < count; ++i)
            tone[i] = static_cast<int16_t>(std::lround(kAmplitude * std::sin(2 * kPi * c.hz * i / c.from)));
        const std::vector<int16_t> out = AudioMix::Convert(tone.data(), count, c.from, c.to, c.channels, c.gain);
        const std::string what = std::to_string(c.from) + " to " + std::to_string(c.to) + ", " + std::to_string(c.hz) + " Hz";
        const size_t frames = out.size() / c.channels;
        ASSERT_EQ(frames, static_cast<size_t>(std::llround(static_cast<double>(count) * c.to / c.from))) << what;
        ASSERT_EQ(out.size() % c.channels, 0u) << what;
        double off = 0, level = 0;
        const size_t edge = 16;  // the kernel's reach past either end reads silence
        for (size_t j = edge; j + edge < frames; ++j) {
            for (int ch = 1; ch < c.channels; ++ch) ASSERT_EQ(out[j * c.channels + ch], out[j * c.channels]) << what;
            const double got = out[j * c.channels];
            const double wanted = c.kept ? c.gain * kAmplitude * std::sin(2 * kPi * c.hz * j / c.to) : 0;
            off += (got - wanted) * (got - wanted);
            level += got * got;
        }
        const double n = static_cast<double>(frames - 2 * edge), full = c.gain * kAmplitude / std::sqrt(2.0);
        if (c.from == c.to) {
            for (size_t i = 0; i < count; ++i)
                EXPECT_EQ(out[i * c.channels], static_cast<int16_t>(std::lround(tone[i] * c.gain))) << what;
        } else if (c.kept) {
            EXPECT_LT(std::sqrt(off / n), 0.02 * full) << what;  // the tone, nothing beside it
        } else {
            EXPECT_LT(std::sqrt(level / n), 0.05 * full) << what;  // the tone is gone
        }
    }
    // Nothing to convert, or nowhere to: nothing.
    const int16_t one[1] = {1000};
    EXPECT_TRUE(AudioMix::Convert(one, 0, 22050, 48000, 2, 1).empty());
    EXPECT_TRUE(AudioMix::Convert(nullptr, 1, 22050, 48000, 2, 1).empty());
    EXPECT_TRUE(AudioMix::Convert(one, 1, 0, 48000, 2, 1).empty());
    EXPECT_TRUE(AudioMix::Convert(one, 1, 22050, 48000, 0, 1).empty());
    // Loud samples past the 16-bit range are held inside it.
    const int16_t loud[2] = {30000, -30000};
    const std::vector<int16_t> held = AudioMix::Convert(loud, 2, 22050, 22050, 1, 2);
    EXPECT_EQ(held, (std::vector<int16_t>{32767, -32768}));
}

// Scaling and converting at the same rate round a sample as std::lround does: a half away from
// zero, anything short of it down (in float, 0.49999997 + 0.5 would come out 1), and hold it
// inside the 16-bit range.
TEST(AudioMixTest, ScaledSamplesRoundAsLroundDoesAndStayInRange) {
    const struct {
        int16_t sample;
        float gain;
        int16_t rounded;
    } cases[] = {
        {1, 0.49999997f, 0}, {-1, 0.49999997f, 0}, {1, 0.5f, 1},      {-1, 0.5f, -1},       {3, 0.5f, 2},
        {-3, 0.5f, -2},      {1000, 1.0f, 1000},   {30000, 2, 32767}, {-30000, 2, -32768},
    };
    for (const auto& c : cases) {
        const std::string what = std::to_string(c.sample) + " x " + std::to_string(c.gain);
        int16_t scaled = c.sample;
        AudioMix::Scale(&scaled, 1, c.gain);
        EXPECT_EQ(scaled, c.rounded) << what;
        EXPECT_EQ(AudioMix::Convert(&c.sample, 1, 22050, 22050, 1, c.gain), std::vector<int16_t>{c.rounded}) << what;
    }
}

}  // namespace
}  // namespace engine
