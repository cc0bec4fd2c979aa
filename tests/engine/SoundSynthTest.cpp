// The made-up sounds: their samples measured (nobody can listen here), their stand-in entries in
// the clip library, and the SDL player sounding them through the dummy audio driver.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/AudioMix.h"
#include "engine/Log.h"
#include "engine/SoundClipLibrary.h"
#include "engine/SoundSynth.h"
#include "engine/sdl/SdlAudioDevice.h"

namespace engine {
namespace {

// A scratch path of this process's own: the sanitizer and the release suites may run at once on
// one machine, and two processes writing one file read each other's sound.
std::filesystem::path TempPath(const std::string& name) {
    return std::filesystem::temp_directory_path() / (name + "." + std::to_string(getpid()));
}

struct Measure {
    double peak = 0;  // 0..1 of full scale
    double rms = 0;
    double crossingsPerSecond = 0;
};

Measure Measured(const SynthClip& clip, size_t from = 0, size_t to = SIZE_MAX) {
    Measure m;
    to = std::min(to, clip.samples.size());
    if (to <= from) return m;
    double sum = 0;
    int crossings = 0;
    for (size_t i = from; i < to; ++i) {
        const double v = clip.samples[i] / 32768.0;
        m.peak = std::max(m.peak, std::abs(v));
        sum += v * v;
        if (i > from && (clip.samples[i - 1] < 0) != (clip.samples[i] < 0)) ++crossings;
    }
    m.rms = std::sqrt(sum / (to - from));
    m.crossingsPerSecond = crossings * static_cast<double>(clip.sampleRate) / (to - from);
    return m;
}

TEST(SoundSynthTest, EveryKindIsAudibleBoundedAndOfItsLength) {
    for (SoundKind kind : kAllSoundKinds) {
        SCOPED_TRACE(SoundSynth::Name(kind));
        const SynthClip clip = SoundSynth::Make(kind);
        EXPECT_EQ(clip.sampleRate, SoundSynth::kSampleRate);
        EXPECT_NEAR(clip.Seconds(), SoundSynth::Seconds(kind), 1.0 / clip.sampleRate);
        EXPECT_GE(SoundSynth::Seconds(kind), 0.03f);
        EXPECT_LE(SoundSynth::Seconds(kind), 1.0f);  // a few hundred ms, not music

        const Measure m = Measured(clip);
        EXPECT_GT(m.peak, 0.85);  // the whole 16 bits: the mix sets how loud it plays
        EXPECT_LT(m.peak, 0.95);
        EXPECT_GT(m.rms, 0.04);   // a body, not one spike
        // Fades in and out: the edges do not click.
        EXPECT_LT(std::abs(clip.samples.front()), 300);
        EXPECT_LT(std::abs(clip.samples.back()), 300);

        EXPECT_EQ(SoundSynth::Make(kind).samples, clip.samples);  // the same every time
    }
}

TEST(SoundSynthTest, LowThudsAreLowAndTicksAndClanksAreBright) {
    auto rate = [](SoundKind kind) { return Measured(SoundSynth::Make(kind)).crossingsPerSecond; };
    for (SoundKind low : {SoundKind::Land, SoundKind::HeavyHit}) {
        SCOPED_TRACE(SoundSynth::Name(low));
        EXPECT_LT(rate(low), 600);
        EXPECT_LT(rate(low), rate(SoundKind::Hit));
    }
    for (SoundKind bright : {SoundKind::Block, SoundKind::UiClick}) {
        SCOPED_TRACE(SoundSynth::Name(bright));
        EXPECT_GT(rate(bright), 1500);
    }
    // A hit is over well before a heavy hit has faded.
    EXPECT_LT(SoundSynth::Seconds(SoundKind::Hit), SoundSynth::Seconds(SoundKind::HeavyHit));
}

TEST(SoundSynthTest, TheStartStingRisesAndTheEndStingFalls) {
    for (SoundKind sting : {SoundKind::StartSting, SoundKind::EndSting}) {
        SCOPED_TRACE(SoundSynth::Name(sting));
        const SynthClip clip = SoundSynth::Make(sting);
        const size_t tenth = clip.samples.size() / 10;
        // The first note against the last one.
        const double first = Measured(clip, tenth / 4, tenth).crossingsPerSecond;
        const double last = Measured(clip, clip.samples.size() - 4 * tenth, clip.samples.size() - 2 * tenth)
                                .crossingsPerSecond;
        if (sting == SoundKind::StartSting)
            EXPECT_GT(last, first * 1.2);
        else
            EXPECT_LT(last * 1.2, first);
    }
}

TEST(SoundSynthTest, ClipsOfOneKindSoundApartByTheirNames) {
    const char* names[] = {"Olvren特效.命中00", "Olvren特效.命中01", "Morrik.命中00", "Abrevo.命中02",
                           "Rolvane.命中05",    "Ulrevin特效.命中12", "Olvren.声02",   "通灵.鹰打击1"};
    for (SoundKind kind : {SoundKind::Hit, SoundKind::HeavyHit, SoundKind::Block, SoundKind::Land, SoundKind::Whoosh}) {
        SCOPED_TRACE(SoundSynth::Name(kind));
        EXPECT_EQ(SoundSynth::Make(kind, SoundVoice{}).samples, SoundSynth::Make(kind).samples);
        std::vector<SynthClip> clips;
        double lowest = 1e9, highest = 0;
        for (const char* name : names) {
            clips.push_back(SoundSynth::Make(kind, SoundVoice::Of(name)));
            EXPECT_EQ(SoundSynth::Make(kind, SoundVoice::Of(name)).samples, clips.back().samples) << name;
            EXPECT_NEAR(clips.back().Seconds(), SoundSynth::Seconds(kind), 1.0 / clips.back().sampleRate);
            const double rate = Measured(clips.back()).crossingsPerSecond;
            lowest = std::min(lowest, rate);
            highest = std::max(highest, rate);
        }
        for (size_t i = 0; i < clips.size(); ++i)
            for (size_t j = i + 1; j < clips.size(); ++j)
                EXPECT_NE(clips[i].samples, clips[j].samples) << names[i] << " and " << names[j];
        // Pitch and brightness spread over the names: the busiest clip crosses zero far more
        // often than the calmest.
        EXPECT_GT(highest, 1.25 * lowest);
    }
}

TEST(SoundSynthTest, TheWaveFileReadsBackAsTheSameSamples) {
    const SynthClip clip = SoundSynth::Make(SoundKind::Block);
    const std::vector<uint8_t> file = SoundSynth::WaveFile(clip);
    ASSERT_EQ(file.size(), 44 + clip.samples.size() * 2);

    SDL_AudioSpec spec{};
    Uint8* data = nullptr;
    Uint32 bytes = 0;
    ASSERT_NE(SDL_LoadWAV_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1, &spec, &data, &bytes),
              nullptr)
        << SDL_GetError();
    EXPECT_EQ(spec.freq, clip.sampleRate);
    EXPECT_EQ(spec.channels, 1);
    EXPECT_EQ(spec.format, AUDIO_S16LSB);
    ASSERT_EQ(bytes, clip.samples.size() * 2);
    for (size_t i = 0; i < clip.samples.size(); i += 97) {
        const int16_t read = static_cast<int16_t>(data[2 * i] | (data[2 * i + 1] << 8));
        ASSERT_EQ(read, clip.samples[i]) << "sample " << i;
    }
    SDL_FreeWAV(data);
}

// Names are prefixed: the library is shared by every test of the process.
class StandInTest : public ::testing::Test {
protected:
    void TearDown() override { SoundClipLibrary::SetResolver({}); }
};

TEST_F(StandInTest, AStandInMakesAClipOfItsKindsLengthAndKeepsALengthContentGave) {
    SoundClipLibrary::SetStandIn("StandInTest.new", SoundKind::Land);
    EXPECT_EQ(SoundClipLibrary::StandIn("StandInTest.new"), SoundKind::Land);
    EXPECT_EQ(SoundClipLibrary::Length("StandInTest.new"), SoundSynth::Seconds(SoundKind::Land));

    SoundClipLibrary::Register("StandInTest.listed", 0.3f);
    SoundClipLibrary::SetStandIn("StandInTest.listed", SoundKind::Hit);
    EXPECT_EQ(SoundClipLibrary::Length("StandInTest.listed"), 0.3f);
    EXPECT_EQ(SoundClipLibrary::StandIn("StandInTest.listed"), SoundKind::Hit);

    SoundClipLibrary::Register("StandInTest.plain", 1);
    EXPECT_FALSE(SoundClipLibrary::StandIn("StandInTest.plain").has_value());
}

TEST_F(StandInTest, TheResolverIsAskedOnceAboutEachUnknownName) {
    int asked = 0;
    SoundClipLibrary::SetResolver([&](const std::string& name) -> std::optional<SoundKind> {
        ++asked;
        if (name == "StandInTest.swing") return SoundKind::Whoosh;
        return std::nullopt;
    });
    EXPECT_TRUE(SoundClipLibrary::Has("StandInTest.swing"));
    EXPECT_EQ(SoundClipLibrary::StandIn("StandInTest.swing"), SoundKind::Whoosh);
    EXPECT_EQ(SoundClipLibrary::Length("StandInTest.swing"), SoundSynth::Seconds(SoundKind::Whoosh));
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(SoundClipLibrary::Has("StandInTest.nothing"));
    EXPECT_FALSE(SoundClipLibrary::StandIn("StandInTest.nothing").has_value());
    EXPECT_EQ(asked, 2);

    SoundClipLibrary::Register("StandInTest.known", 1);
    EXPECT_TRUE(SoundClipLibrary::Has("StandInTest.known"));
    EXPECT_FALSE(SoundClipLibrary::StandIn("StandInTest.known").has_value());
    EXPECT_EQ(asked, 2);  // a registered name is not asked about

    SoundClipLibrary::SetResolver({});
    EXPECT_FALSE(SoundClipLibrary::Has("StandInTest.other"));
}

// The SDL player on the dummy driver: it mixes into nothing, but its channels, chunks and volumes
// are those of a real device.
class SdlStandInTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        device_ = std::make_unique<SdlAudioDevice>();
        if (!device_->opened()) GTEST_SKIP() << "no audio device, not even the dummy one";
    }
    void TearDown() override {
        device_.reset();
        SoundClipLibrary::SetResolver({});
    }

    // The chunk a voice sounds, or nullptr.
    const Mix_Chunk* ChunkOf(int voice) const {
        const int channel = device_->ChannelOf(voice);
        return channel < 0 ? nullptr : Mix_GetChunk(channel);
    }

    std::unique_ptr<SdlAudioDevice> device_;
};

TEST_F(SdlStandInTest, AOneShotWithoutAFileSoundsItsStandInAtItsVolume) {
    SoundClipLibrary::Register("SdlStandInTest.hit", 0.3f);
    SoundClipLibrary::SetStandIn("SdlStandInTest.hit", SoundKind::Hit);
    SoundClipLibrary::SetStandIn("SdlStandInTest.land", SoundKind::Land);
    LogCapture log;
    const int hit = device_->Play("SdlStandInTest.hit", 0.5f, false);
    const int land = device_->Play("SdlStandInTest.land", 1, false);
    ASSERT_GE(device_->ChannelOf(hit), 0);
    ASSERT_GE(device_->ChannelOf(land), 0);
    EXPECT_TRUE(device_->IsPlaying(hit));
    EXPECT_EQ(Mix_Volume(device_->ChannelOf(hit), -1), MIX_MAX_VOLUME / 2);
    EXPECT_EQ(Mix_Volume(device_->ChannelOf(land), -1), MIX_MAX_VOLUME);
    device_->SetVolume(land, 0.25f);
    EXPECT_EQ(Mix_Volume(device_->ChannelOf(land), -1), MIX_MAX_VOLUME / 4);
    EXPECT_NE(ChunkOf(hit), ChunkOf(land));  // each kind its own sound
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);

    // A second clip of the same kind has a voice of its own; the same clip again keeps its sound.
    SoundClipLibrary::SetStandIn("SdlStandInTest.hit2", SoundKind::Hit);
    EXPECT_NE(ChunkOf(device_->Play("SdlStandInTest.hit2", 1, false)), ChunkOf(hit));
    EXPECT_EQ(ChunkOf(device_->Play("SdlStandInTest.hit", 1, false)), ChunkOf(hit));
}

TEST_F(SdlStandInTest, MusicAndClipsWithoutAStandInPlaySilentlyWithOneWarning) {
    SoundClipLibrary::Register("SdlStandInTest.music", 2);
    SoundClipLibrary::SetStandIn("SdlStandInTest.loop", SoundKind::Whoosh);
    SoundClipLibrary::Register("SdlStandInTest.plain", 0.5f);
    LogCapture log;
    const int music = device_->Play("SdlStandInTest.music", 1, true);
    const int loop = device_->Play("SdlStandInTest.loop", 1, true);  // a looping clip is music
    const int plain = device_->Play("SdlStandInTest.plain", 1, false);
    device_->Play("SdlStandInTest.plain", 1, false);
    for (int voice : {music, loop, plain}) {
        EXPECT_EQ(device_->ChannelOf(voice), -1);
        EXPECT_TRUE(device_->IsPlaying(voice));  // its clock runs
    }
    EXPECT_EQ(Mix_Playing(-1), 0);
    EXPECT_EQ(log.Count(LogLevel::Warning), 3);  // once per name
}

TEST_F(SdlStandInTest, AFileUnderTheContentFolderWinsOverTheStandIn) {
    const std::filesystem::path folder = TempPath("SdlStandInTest");
    std::filesystem::create_directories(folder / "audio");
    SynthClip longer = SoundSynth::Make(SoundKind::EndSting);
    {
        std::ofstream out(folder / "audio" / "SdlStandInTest.filed.wav", std::ios::binary);
        const std::vector<uint8_t> wave = SoundSynth::WaveFile(longer);
        out.write(reinterpret_cast<const char*>(wave.data()), static_cast<std::streamsize>(wave.size()));
    }
    const char* before = std::getenv("INKSTORM_CONTENT_DIR");
    const std::string saved = before ? before : "";
    setenv("INKSTORM_CONTENT_DIR", folder.c_str(), 1);
    SoundClipLibrary::SetStandIn("SdlStandInTest.filed", SoundKind::UiClick);
    SoundClipLibrary::SetStandIn("SdlStandInTest.click", SoundKind::UiClick);
    const int filed = device_->Play("SdlStandInTest.filed", 1, false);
    const int click = device_->Play("SdlStandInTest.click", 1, false);
    if (before) setenv("INKSTORM_CONTENT_DIR", saved.c_str(), 1);
    else unsetenv("INKSTORM_CONTENT_DIR");
    std::filesystem::remove_all(folder);

    ASSERT_NE(ChunkOf(filed), nullptr);
    ASSERT_NE(ChunkOf(click), nullptr);
    // The file's end sting is far longer than the stand-in's click, whatever the output format.
    EXPECT_GT(ChunkOf(filed)->alen, 10 * ChunkOf(click)->alen);
}

// The whole path on SDL's disk driver, which writes the mixed output to a file: a pile of loud
// sounds at once comes out loud and without one sample at full scale.
TEST(SdlMixTest, APileOfHitsComesOutOfTheMixerWithoutClipping) {
    const std::filesystem::path file = TempPath("SdlMixTest.raw");
    std::filesystem::remove(file);
    const char* before = std::getenv("SDL_AUDIODRIVER");
    const std::string saved = before ? before : "";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    bool limited = false;
    {
        SdlAudioDevice device;
        if (before) setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
        else unsetenv("SDL_AUDIODRIVER");
        if (!device.opened()) GTEST_SKIP() << "no disk audio driver";
        limited = device.limited();
        for (int i = 0; i < 12; ++i) {
            const std::string name = "SdlMixTest.hit" + std::to_string(i % 4);
            SoundClipLibrary::SetStandIn(name, i % 2 ? SoundKind::HeavyHit : SoundKind::Hit);
            device.Play(name, 1, false);
        }
        SDL_Delay(500);  // the disk driver writes in real time
    }
    unsetenv("SDL_DISKAUDIOFILE");
    EXPECT_TRUE(limited);
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove(file);
    ASSERT_GT(bytes.size(), 20000u);
    int peak = 0, full = 0;
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
        int16_t s;
        std::memcpy(&s, &bytes[i], 2);
        peak = std::max(peak, std::abs(static_cast<int>(s)));
        if (s >= 32767 || s <= -32767) ++full;
    }
    EXPECT_EQ(full, 0);
    EXPECT_GT(peak, 32768 / 2);
}

// A stand-in is made in the output's own format, and sounds as the mixer's own conversion of its
// samples sounds: as long, and sample for sample close to it (the two smooth between the samples a
// little differently, near the top of what the synth's rate holds).
TEST_F(SdlStandInTest, AStandInIsMadeInTheOutputsFormatAsTheMixerWouldConvertIt) {
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    ASSERT_TRUE(Mix_QuerySpec(&frequency, &format, &channels));
    if (format != AUDIO_S16SYS) GTEST_SKIP() << "the output is not 16-bit";
    for (const SoundKind kind : kAllSoundKinds) {
        const std::string name = std::string("SdlStandInTest.") + SoundSynth::Name(kind);
        SoundClipLibrary::SetStandIn(name, kind);
        const Mix_Chunk* made = ChunkOf(device_->Play(name, 1, false));
        ASSERT_NE(made, nullptr) << name;
        SynthClip clip = SoundSynth::Make(kind, SoundVoice::Of(name));
        AudioMix::Scale(clip.samples.data(), clip.samples.size(), SoundSynth::Level(kind) * AudioMix::kHeadroom);
        const std::vector<uint8_t> wave = SoundSynth::WaveFile(clip);
        Mix_Chunk* converted = Mix_LoadWAV_RW(SDL_RWFromConstMem(wave.data(), static_cast<int>(wave.size())), 1);
        ASSERT_NE(converted, nullptr) << Mix_GetError();
        const auto* a = reinterpret_cast<const int16_t*>(made->abuf);
        const auto* b = reinterpret_cast<const int16_t*>(converted->abuf);
        const size_t na = made->alen / 2, nb = converted->alen / 2;
        EXPECT_NEAR(static_cast<double>(na), static_cast<double>(nb), 8.0 * channels) << name;
        double off = 0, level = 0;
        for (size_t i = 0; i < std::min(na, nb); ++i) {
            off += (static_cast<double>(a[i]) - b[i]) * (static_cast<double>(a[i]) - b[i]);
            level += static_cast<double>(b[i]) * b[i];
        }
        EXPECT_LT(std::sqrt(off / level), 0.03) << name;
        Mix_FreeChunk(converted);
    }
}

// Preloaded clips are readied over the frames that follow, in turn, each once; a clip played or
// readied already is not asked again, and clips with no sound are passed over without a word.
TEST_F(SdlStandInTest, PreloadedClipsAreReadiedOverTheFramesThatFollow) {
    for (const char* clip : {"SdlStandInTest.pre0", "SdlStandInTest.pre1", "SdlStandInTest.pre2", "SdlStandInTest.pre3"})
        SoundClipLibrary::SetStandIn(clip, SoundKind::Whoosh);
    SoundClipLibrary::Register("SdlStandInTest.preSilent", 0.5f);
    LogCapture log;
    EXPECT_TRUE(device_->Preloads());
    device_->Play("SdlStandInTest.pre3", 1, false);
    for (const char* clip : {"SdlStandInTest.pre0", "SdlStandInTest.pre1", "SdlStandInTest.pre0", "SdlStandInTest.pre2",
                             "SdlStandInTest.pre3", "SdlStandInTest.preSilent", "SdlStandInTest.unknown", ""})
        device_->Preload(clip);
    EXPECT_EQ(device_->PreloadsWaiting(), 5u);  // the twice-named one once; the played one and "" not at all
    int frames = 0;
    while (device_->PreloadsWaiting() > 0 && frames < 10) {
        const size_t before = device_->PreloadsWaiting();
        device_->Update(1 / 60.0f);
        EXPECT_LT(device_->PreloadsWaiting(), before) << "at least one a frame";
        ++frames;
    }
    EXPECT_EQ(device_->PreloadsWaiting(), 0u);
    for (const char* clip : {"SdlStandInTest.pre0", "SdlStandInTest.pre1", "SdlStandInTest.pre2"}) {
        device_->Preload(clip);
        EXPECT_EQ(device_->PreloadsWaiting(), 0u) << clip << " is ready";
        EXPECT_NE(ChunkOf(device_->Play(clip, 1, false)), nullptr) << clip;
    }
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

}  // namespace
}  // namespace engine

