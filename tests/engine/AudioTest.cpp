/*
 * Checks the clock, pause, volume and stop rules of the silent audio device, then the playback of
 * AudioSource components on top of it. Clips are registered as names with a length in seconds, and
 * a voice's time passes as a test calls Update on the device, so endings are exact and nothing
 * waits on real time. The first tests use a device directly through the voice numbers that Play
 * returns. The AudioSourceTest fixture installs a device as the current one and checks the
 * source's calls by what that device then reports. Voice numbers start at 0 on a fresh device,
 * which lets fixture tests name voices 0 and 1 outright.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/SoundClipLibrary.h"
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

// Called by each test that plays these clips, so a test also works when it is run alone. Repeated
// calls give the same names the same lengths.
void RegisterTestClips() {
    SoundClipLibrary::Register(kHit, 0.5f);
    SoundClipLibrary::Register(kMusic, 2);
}

TEST(AudioTest, LibraryKnowsRegisteredClipsAndTheirLengths) {
    RegisterTestClips();
    EXPECT_TRUE(SoundClipLibrary::Has(kHit));
    // The fallback of -1 turns a missing length into a failed comparison instead of a read from an
    // empty optional.
    EXPECT_FLOAT_EQ(SoundClipLibrary::Length(kMusic).value_or(-1), 2);
    EXPECT_FALSE(SoundClipLibrary::Has("AudioTest.never"));
    EXPECT_FALSE(SoundClipLibrary::Length("AudioTest.never").has_value());
}

// Two voices of the same clip get separate numbers and separate clocks. The steps of 0.25 s are
// exact in binary, so two of them add up to precisely the clip's 0.5 s.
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
    // Ten seconds, twenty times the clip's length, so a voice that did not loop would be long
    // over.
    for (int i = 0; i < 40; ++i) device.Update(0.25f);
    EXPECT_TRUE(device.IsPlaying(looping));
    device.Stop(looping);
    EXPECT_FALSE(device.IsPlaying(looping));
    EXPECT_EQ(device.PlayingCount(), 0);
}

// The held voice uses 0.25 s, sits through 5 s without losing any time, then uses 0.2 s and 0.05 s
// to reach its 0.5 s. The second voice starts alongside it and is never paused, which shows that a
// pause touches only the voice it names.
TEST(AudioTest, SilentDevicePausedVoiceKeepsPlayingWithItsClockHeld) {
    RegisterTestClips();
    SilentAudioDevice device;
    int held = device.Play(kHit, 1, false);
    int running = device.Play(kHit, 1, false);
    device.Update(0.25f);
    device.Pause(held);
    device.Pause(held);  // pausing twice changes nothing
    EXPECT_TRUE(device.IsPaused(held));
    EXPECT_FALSE(device.IsPaused(running));

    device.Update(5);
    EXPECT_TRUE(device.IsPlaying(held));  // held with 0.25 s left
    EXPECT_FALSE(device.IsPlaying(running));

    device.Resume(held);
    EXPECT_FALSE(device.IsPaused(held));
    device.Update(0.2f);
    EXPECT_TRUE(device.IsPlaying(held));  // continues, not restarted and not over
    device.Update(0.05f);
    EXPECT_FALSE(device.IsPlaying(held));
}

TEST(AudioTest, SilentDevicePauseKeepsLoopingVoicesAndStopStillEndsThem) {
    RegisterTestClips();
    SilentAudioDevice device;
    int looping = device.Play(kHit, 1, true);
    device.Pause(looping);
    device.Update(3);
    EXPECT_TRUE(device.IsPlaying(looping));
    device.Stop(looping);  // a held voice can be stopped
    EXPECT_FALSE(device.IsPlaying(looping));
    EXPECT_FALSE(device.IsPaused(looping));
    device.Resume(looping);  // no longer known: ignored
    EXPECT_EQ(device.PlayingCount(), 0);
}

TEST(AudioTest, SilentDevicePauseAndResumeIgnoreUnknownVoices) {
    RegisterTestClips();
    SilentAudioDevice device;
    int voice = device.Play(kHit, 1, false);
    LogCapture log;
    // The value a failed Play returns, the number just after the only voice given out, and one far
    // beyond it.
    for (int unknown : {-1, voice + 1, 1000}) {
        device.Pause(unknown);
        device.Resume(unknown);
        EXPECT_FALSE(device.IsPlaying(unknown));
        EXPECT_FALSE(device.IsPaused(unknown));
    }
    EXPECT_FALSE(device.IsPaused(voice));
    EXPECT_EQ(device.PlayingCount(), 1);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    device.Update(0.5f);
    EXPECT_FALSE(device.IsPlaying(voice));  // its clock was never held
}

TEST(AudioTest, SilentDeviceClampsVolumes) {
    RegisterTestClips();
    SilentAudioDevice device;
    int voice = device.Play(kMusic, 3, false);
    EXPECT_FLOAT_EQ(device.VolumeOf(voice), 1);
    device.SetVolume(voice, -2);
    EXPECT_FLOAT_EQ(device.VolumeOf(voice), 0);
}

// Play answers -1 for a clip that is not registered, and the calls that take a voice accept that
// -1 quietly, so a caller can pass the result on unchecked. The second attempt with the same name
// adds no further warning.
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

// Installing null brings back the very same fallback object, which is why addresses are compared.
// This relies on earlier tests having removed their own devices.
TEST(AudioTest, CurrentDeviceIsSilentUntilOneIsInstalled) {
    RegisterTestClips();
    AudioDevice& fallback = AudioDevice::Current();
    EXPECT_NE(dynamic_cast<SilentAudioDevice*>(&fallback), nullptr);
    auto installed = std::make_unique<SilentAudioDevice>();
    // Taken before the move, which leaves the unique_ptr empty.
    SilentAudioDevice* raw = installed.get();
    AudioDevice::Install(std::move(installed));
    EXPECT_EQ(&AudioDevice::Current(), raw);
    AudioDevice::Install(nullptr);
    EXPECT_EQ(&AudioDevice::Current(), &fallback);
}

// Each test plays through a fresh silent device of its own.
class AudioSourceTest : public testing::Test {
protected:
    // Installs the device before any source exists, so whatever a source plays lands on the device
    // that the test inspects.
    void SetUp() override {
        RegisterTestClips();
        auto owned = std::make_unique<SilentAudioDevice>();
        device = owned.get();
        AudioDevice::Install(std::move(owned));
        object = world.CreateObject("speaker");
        source = object->AddComponent<AudioSource>();
        source->clip = kMusic;
    }
    // Runs before the fixture's members are destroyed, so the world and its sources go away with
    // the fallback device current again.
    void TearDown() override { AudioDevice::Install(nullptr); }

    World world;
    // Borrowed: ownership went to AudioDevice::Install, so use it only until TearDown.
    SilentAudioDevice* device = nullptr;
    GameObject* object = nullptr;
    AudioSource* source = nullptr;
};

// The second Play comes at 1.5 s and replaces the first voice instead of adding one. At 3 s the
// first would have been over, yet the source still plays; it ends at 3.5 s, 2 s after the restart.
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

TEST_F(AudioSourceTest, PlayOnceSoundsOverlayAndStopWithTheSource) {
    source->loop = true;
    source->Play();
    source->PlayOnce(kHit, 0.5f);
    source->PlayOnce(kHit);
    EXPECT_EQ(source->clip, kMusic);
    // The looping clip and two one-shots, all owned by the source, so one Stop ends the three.
    EXPECT_EQ(device->PlayingCount(), 3);
    source->Stop();
    EXPECT_EQ(device->PlayingCount(), 0);

    source->Stop();
    source->PlayOnce(kHit);
    EXPECT_TRUE(source->isPlaying());  // a one-shot alone counts as playing
    device->Update(0.5f);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, PauseHoldsThePlayVoiceAndPlayOnceSoundsUntilUnPause) {
    source->Play();  // 2 s, voice 0
    source->PlayOnce(kHit);  // 0.5 s, voice 1
    device->Update(0.25f);
    source->Pause();
    EXPECT_TRUE(source->isPaused());
    EXPECT_TRUE(device->IsPaused(0));
    EXPECT_TRUE(device->IsPaused(1));

    // Longer than either clip, so both voices would be over if their clocks ran.
    device->Update(10);
    EXPECT_TRUE(source->isPlaying());  // held voices still count as playing
    EXPECT_EQ(device->PlayingCount(), 2);

    source->UnPause();
    EXPECT_FALSE(source->isPaused());
    EXPECT_FALSE(device->IsPaused(0));
    EXPECT_FALSE(device->IsPaused(1));
    device->Update(0.25f);
    EXPECT_FALSE(device->IsPlaying(1));  // the one-shot had 0.25 s left
    device->Update(1.25f);
    EXPECT_TRUE(source->isPlaying());  // the clip had 1.75 s left, not 2
    device->Update(0.25f);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FALSE(source->isPaused());
}

TEST_F(AudioSourceTest, APauseEndsWithPlayStopOrSwitchingOff) {
    struct Case {
        const char* label;
        void (*end)(GameObject&, AudioSource&);
        // Play leaves 2: the restarted looping clip and the one-shot, released from its pause. The
        // other cases end both voices.
        int playingAfter;  // voices left playing
    };
    const Case cases[] = {
        {"play", [](GameObject&, AudioSource& s) { s.Play(); }, 2},
        {"stop", [](GameObject&, AudioSource& s) { s.Stop(); }, 0},
        {"object deactivated", [](GameObject& o, AudioSource&) { o.SetActive(false); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        GameObject* o = world.CreateObject(c.label);
        auto* s = o->AddComponent<AudioSource>();
        s->clip = kMusic;
        s->loop = true;
        s->Play();
        s->PlayOnce(kHit);
        s->Pause();
        c.end(*o, *s);
        EXPECT_FALSE(s->isPaused());
        EXPECT_EQ(device->PlayingCount(), c.playingAfter);
        device->Update(0.5f);  // nothing is left held: the one-shot ends
        EXPECT_EQ(device->PlayingCount(), c.playingAfter == 0 ? 0 : 1);
        // The count covers the whole device, so a looping voice left over from the play case would
        // spoil the next case.
        s->Stop();
    }
}

// A pause holds the voices that exist when it is called, not those started later. The one-shot,
// voice 1, runs out while the clip, voice 0, stays held past its 2 s.
TEST_F(AudioSourceTest, APlayOnceSoundDuringAPausePlaysWhileTheRestStaysHeld) {
    source->Play();
    source->Pause();
    source->PlayOnce(kHit);
    EXPECT_FALSE(device->IsPaused(1));
    device->Update(0.5f);
    EXPECT_FALSE(device->IsPlaying(1));
    EXPECT_TRUE(source->isPaused());
    device->Update(5);
    EXPECT_TRUE(device->IsPlaying(0));
}

// With no voice to hold, Pause leaves no paused state behind that could catch a later sound.
TEST_F(AudioSourceTest, PausingASilentSourceHoldsNothing) {
    source->Pause();
    EXPECT_FALSE(source->isPaused());
    source->PlayOnce(kHit);  // plays: there was no pause
    EXPECT_FALSE(source->isPaused());
    device->Update(0.5f);
    EXPECT_FALSE(source->isPlaying());
    source->UnPause();  // harmless without a pause
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, VolumeIsClampedAndScalesPlayOnceSounds) {
    source->volume = 4;
    source->Play();
    EXPECT_FLOAT_EQ(device->VolumeOf(0), 1);
    source->volume = 0.5f;
    source->PlayOnce(kHit, 0.5f);
    // The source's volume times the call's own scale: 0.5 x 0.5.
    EXPECT_FLOAT_EQ(device->VolumeOf(1), 0.25f);
    world.Step(1.0f / 60);  // the playing voice follows the field
    EXPECT_FLOAT_EQ(device->VolumeOf(0), 0.5f);
    // Unlike a write to the field, this reaches the playing voice without a Step, and the field
    // itself is clamped to 0.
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
        s->PlayOnce(kHit);
        EXPECT_EQ(device->PlayingCount(), 2);
        // The destroyed case steps the world before the count is read. Its object and source must
        // not be touched afterwards.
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
    // Lets the first voice run out, so the sound after reactivation can only come from the new
    // enable.
    device->Update(0.5f);
    copy->SetActive(false);
    copy->SetActive(true);
    EXPECT_TRUE(s->isPlaying());

    GameObject* second = world.Instantiate(*copy);
    // One voice for each object: the copy was made while the original was sounding, yet it started
    // its own.
    EXPECT_EQ(device->PlayingCount(), 2);
    second->GetComponent<AudioSource>()->Stop();
    EXPECT_TRUE(s->isPlaying());  // the copy's Stop leaves the original's voice alone
}

TEST_F(AudioSourceTest, MissingOrEmptyClipsAreSilent) {
    LogCapture log;
    source->clip = "AudioTest.absent";
    source->Play();
    source->PlayOnce("AudioTest.absent");
    EXPECT_FALSE(source->isPlaying());
    source->clip.clear();
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    // Two plays of one absent name and a play of an empty clip may log one warning between them at
    // most.
    EXPECT_LE(log.Count(LogLevel::Warning), 1);
}

// With the object inactive, neither Play nor PlayOnce creates a voice, not even a looping one.
TEST_F(AudioSourceTest, ASwitchedOffSourceDoesNotStartVoices) {
    source->loop = true;
    object->SetActive(false);
    source->Play();
    source->PlayOnce(kHit);
    EXPECT_EQ(device->PlayingCount(), 0);
}

}  // namespace
}  // namespace engine
