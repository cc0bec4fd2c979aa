#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/AudioClipLibrary.h"
#include "engine/AudioDevice.h"
#include "engine/AudioSource.h"
#include "engine/Log.h"
#include "engine/SilentAudioDevice.h"
#include "engine/World.h"

namespace engine {
namespace {

// Clip names are prefixed: the library is shared with every other test of the process.
const std::string kHit = "AudioTest.hit";      // 0.5 s
const std::string kMusic = "AudioTest.music";  // 2 s

void RegisterTestClips() {
    AudioClipLibrary::Register(kHit, 0.5f);
    AudioClipLibrary::Register(kMusic, 2);
}

TEST(AudioTest, LibraryKnowsRegisteredClipsAndTheirLengths) {
    RegisterTestClips();
    EXPECT_TRUE(AudioClipLibrary::Has(kHit));
    EXPECT_FLOAT_EQ(AudioClipLibrary::Length(kMusic).value_or(-1), 2);
    EXPECT_FALSE(AudioClipLibrary::Has("AudioTest.never"));
    EXPECT_FALSE(AudioClipLibrary::Length("AudioTest.never").has_value());
}

TEST(AudioTest, SilentDeviceKeepsTheClockOfItsVoices) {
    RegisterTestClips();
    SilentAudioDevice device;
    int once = device.Play(kHit, 1, false);
    int looping = device.Play(kHit, 1, true);
    ASSERT_GE(once, 0);
    ASSERT_GE(looping, 0);
    EXPECT_NE(once, looping);

    device.Update(0.25f);
    EXPECT_TRUE(device.IsPlaying(once));
    device.Update(0.25f);
    EXPECT_FALSE(device.IsPlaying(once));  // its 0.5 s are over
    for (int i = 0; i < 40; ++i) device.Update(0.25f);
    EXPECT_TRUE(device.IsPlaying(looping));
    device.Stop(looping);
    EXPECT_FALSE(device.IsPlaying(looping));
    EXPECT_EQ(device.PlayingCount(), 0);
}

TEST(AudioTest, SilentDeviceClampsVolumes) {
    RegisterTestClips();
    SilentAudioDevice device;
    int voice = device.Play(kMusic, 3, false);
    EXPECT_FLOAT_EQ(device.VolumeOf(voice), 1);
    device.SetVolume(voice, -2);
    EXPECT_FLOAT_EQ(device.VolumeOf(voice), 0);
}

TEST(AudioTest, AMissingClipIsSilentWithOneWarningPerName) {
    SilentAudioDevice device;
    LogCapture log;
    EXPECT_EQ(device.Play("AudioTest.missing", 1, false), -1);
    EXPECT_EQ(device.Play("AudioTest.missing", 1, true), -1);
    EXPECT_FALSE(device.IsPlaying(-1));
    device.Stop(-1);
    device.SetVolume(-1, 1);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_EQ(device.PlayingCount(), 0);
}

TEST(AudioTest, CurrentDeviceIsSilentUntilOneIsInstalled) {
    RegisterTestClips();
    AudioDevice& fallback = AudioDevice::Current();
    EXPECT_NE(dynamic_cast<SilentAudioDevice*>(&fallback), nullptr);
    auto installed = std::make_unique<SilentAudioDevice>();
    SilentAudioDevice* raw = installed.get();
    AudioDevice::Install(std::move(installed));
    EXPECT_EQ(&AudioDevice::Current(), raw);
    AudioDevice::Install(nullptr);
    EXPECT_EQ(&AudioDevice::Current(), &fallback);
}

// Each test plays through a fresh silent device of its own.
class AudioSourceTest : public testing::Test {
protected:
    void SetUp() override {
        RegisterTestClips();
        auto owned = std::make_unique<SilentAudioDevice>();
        device = owned.get();
        AudioDevice::Install(std::move(owned));
        object = world.CreateObject("speaker");
        source = object->AddComponent<AudioSource>();
        source->clip = kMusic;
    }
    void TearDown() override { AudioDevice::Install(nullptr); }

    World world;
    SilentAudioDevice* device = nullptr;
    GameObject* object = nullptr;
    AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, PlayRestartsAndStopsItsOwnVoice) {
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    device->Update(1.5f);
    source->Play();  // restarts: 2 s from now
    EXPECT_EQ(device->PlayingCount(), 1);
    device->Update(1.5f);
    EXPECT_TRUE(source->isPlaying());
    device->Update(0.5f);
    EXPECT_FALSE(source->isPlaying());

    source->loop = true;
    source->Play();
    device->Update(10);
    EXPECT_TRUE(source->isPlaying());
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(device->PlayingCount(), 0);
}

TEST_F(AudioSourceTest, OneShotsOverlayAndStopWithTheSource) {
    source->loop = true;
    source->Play();
    source->PlayOneShot(kHit, 0.5f);
    source->PlayOneShot(kHit);
    EXPECT_EQ(source->clip, kMusic);
    EXPECT_EQ(device->PlayingCount(), 3);
    source->Stop();
    EXPECT_EQ(device->PlayingCount(), 0);

    source->Stop();
    source->PlayOneShot(kHit);
    EXPECT_TRUE(source->isPlaying());  // a one-shot alone counts as playing
    device->Update(0.5f);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, VolumeIsClampedAndScalesOneShots) {
    source->volume = 4;
    source->Play();
    EXPECT_FLOAT_EQ(device->VolumeOf(0), 1);
    source->volume = 0.5f;
    source->PlayOneShot(kHit, 0.5f);
    EXPECT_FLOAT_EQ(device->VolumeOf(1), 0.25f);
    world.Step(1.0f / 60);  // the playing voice follows the field
    EXPECT_FLOAT_EQ(device->VolumeOf(0), 0.5f);
    source->SetVolume(-1);
    EXPECT_FLOAT_EQ(source->volume, 0);
    EXPECT_FLOAT_EQ(device->VolumeOf(0), 0);
}

TEST_F(AudioSourceTest, VoicesStopWhenTheSourceIsSwitchedOffOrDestroyed) {
    struct Case {
        const char* label;
        void (*switchOff)(World&, GameObject&, AudioSource&);
    };
    const Case cases[] = {
        {"object deactivated", [](World&, GameObject& o, AudioSource&) { o.SetActive(false); }},
        {"source disabled", [](World&, GameObject&, AudioSource& s) { s.SetEnabled(false); }},
        {"object destroyed", [](World& w, GameObject& o, AudioSource&) { w.Destroy(&o); w.Step(1.0f / 60); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        GameObject* o = world.CreateObject(c.label);
        auto* s = o->AddComponent<AudioSource>();
        s->clip = kMusic;
        s->loop = true;
        s->Play();
        s->PlayOneShot(kHit);
        EXPECT_EQ(device->PlayingCount(), 2);
        c.switchOff(world, *o, *s);
        EXPECT_EQ(device->PlayingCount(), 0);
    }
}

TEST_F(AudioSourceTest, PlayOnAwakePlaysOnEveryEnableAndCopiesOwnNoVoices) {
    auto templateObject = std::make_unique<GameObject>("jingle");
    auto* templateSource = templateObject->AddComponent<AudioSource>();
    templateSource->clip = kHit;
    templateSource->playOnAwake = true;
    EXPECT_EQ(device->PlayingCount(), 0);  // templates never play

    GameObject* copy = world.Instantiate(*templateObject);
    auto* s = copy->GetComponent<AudioSource>();
    EXPECT_TRUE(s->isPlaying());
    device->Update(0.5f);
    copy->SetActive(false);
    copy->SetActive(true);
    EXPECT_TRUE(s->isPlaying());

    GameObject* second = world.Instantiate(*copy);
    EXPECT_EQ(device->PlayingCount(), 2);
    second->GetComponent<AudioSource>()->Stop();
    EXPECT_TRUE(s->isPlaying());  // the copy's Stop leaves the original's voice alone
}

TEST_F(AudioSourceTest, MissingOrEmptyClipsAreSilent) {
    LogCapture log;
    source->clip = "AudioTest.absent";
    source->Play();
    source->PlayOneShot("AudioTest.absent");
    EXPECT_FALSE(source->isPlaying());
    source->clip.clear();
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_LE(log.Count(LogLevel::Warning), 1);
}

TEST_F(AudioSourceTest, ASwitchedOffSourceDoesNotStartVoices) {
    source->loop = true;
    object->SetActive(false);
    source->Play();
    source->PlayOneShot(kHit);
    EXPECT_EQ(device->PlayingCount(), 0);
}

}  // namespace
}  // namespace engine
