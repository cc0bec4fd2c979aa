/*
 * Plays clips through the sound service on a silent device and follows each player from the pool
 * and back. A call to 播放音频 takes a player, sets its volume to the global effect volume times the
 * volume of the call and starts the source; a recycler component on the player returns it to the
 * pool once the source has stopped. Time passes only when a test steps frames. The clip library,
 * the audio device and the pool are shared by the process, so the fixture sets them up anew before
 * each test and resets the pool and the device afterwards.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/SoundClipLibrary.h"
#include "engine/AudioDevice.h"
#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SilentAudioDevice.h"
#include "engine/World.h"
#include "engine/headless/HeadlessRunner.h"
#include "state/ObjectPool.h"
#include "state/全局管理脚本.h"
#include "state/音频管理脚本.h"
#include "state/音频销毁脚本.h"

namespace {

// Clip names are prefixed: the clip library is shared by every test of the process.
const std::string kHit = "StateAudioTest.hit";  // 0.5 s

class StateAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::SoundClipLibrary::Register(kHit, 0.5f);
        auto device = std::make_unique<engine::SilentAudioDevice>();
        device_ = device.get();
        engine::AudioDevice::Install(std::move(device));
        // Clears what earlier tests left in the pool, since several tests expect it to be empty or
        // count its players.
        ObjectPool::Instance().对象池初始化();
        global_ = world_.CreateObject("全局")->AddComponent<全局管理脚本>();
        audio_ = world_.CreateObject("音频管理")->AddComponent<音频管理脚本>();
    }
    // The pool is reset while world_ is still alive. Installing a fresh device ends the use of
    // device_, which only borrows the old one.
    void TearDown() override {
        ObjectPool::Instance().对象池初始化();
        engine::AudioDevice::Install(std::make_unique<engine::SilentAudioDevice>());
    }

    size_t QueuedPlayers() {
        auto& queues = ObjectPool::Instance().objectPool;
        // A missing queue means that no player has come back yet. The lookup uses find because
        // operator[] would add an empty queue and so break the checks that the pool is empty.
        auto found = queues.find(音频管理脚本::kBuiltInPlayerName);
        return found == queues.end() ? 0 : found->second.size();
    }

    engine::World world_;
    engine::HeadlessRunner runner_{world_};
    engine::SilentAudioDevice* device_ = nullptr;
    全局管理脚本* global_ = nullptr;
    音频管理脚本* audio_ = nullptr;
};

TEST_F(StateAudioTest, AtEffectVolumeZeroNothingPlaysAndNoPlayerIsTaken) {
    global_->音效音量 = 0;
    EXPECT_EQ(audio_->播放音频(kHit, 1), nullptr);
    EXPECT_EQ(device_->PlayingCount(), 0);
    EXPECT_TRUE(ObjectPool::Instance().objectPool.empty());
    // The pool's root is made on first use, so a null here shows that the call returned before it
    // asked for a player.
    EXPECT_EQ(ObjectPool::Instance().pool, nullptr);
}

TEST_F(StateAudioTest, AClipPlaysAtEffectVolumeTimesItsVolumeAndThePlayerReturnsAtVolumeOne) {
    global_->音效音量 = 0.8f;
    engine::GameObject* player = audio_->播放音频(kHit, 0.5f);
    ASSERT_NE(player, nullptr);
    auto* source = player->GetComponent<engine::AudioSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->clip, kHit);
    EXPECT_FLOAT_EQ(source->volume, 0.4f);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(device_->PlayingCount(), 1);
    EXPECT_TRUE(player->GetComponent<音频销毁脚本>()->enabled());

    // A frame is 1/60 s, so 20 frames make 0.333 s of the 0.5 s clip; the next 20 bring it to
    // 0.667 s, past the end.
    runner_.Run(20);  // a third of a second: still playing
    EXPECT_TRUE(player->activeSelf());
    EXPECT_EQ(QueuedPlayers(), 0u);

    runner_.Run(20);  // the clip has ended
    EXPECT_FALSE(player->activeSelf());
    // The source may still be read, because a recycled player is deactivated and not destroyed.
    EXPECT_FLOAT_EQ(source->volume, 1);
    EXPECT_FALSE(player->GetComponent<音频销毁脚本>()->enabled());
    EXPECT_EQ(QueuedPlayers(), 1u);

    // The next sound reuses the same player.
    EXPECT_EQ(audio_->播放音频(kHit, 1), player);
    // The reused player gets 0.8 * 1; nothing of the 0.4 from its first sound is left.
    EXPECT_FLOAT_EQ(source->volume, 0.8f);
}

TEST_F(StateAudioTest, APausedPlayerIsKeptUntilTheFlagIsClearedThenRecycledAtTheNextFixedStep) {
    engine::GameObject* player = audio_->播放音频(kHit, 1);
    ASSERT_NE(player, nullptr);
    auto* recycler = player->GetComponent<音频销毁脚本>();
    // Set before Stop, because a stopped source is what makes the recycler take the player back.
    recycler->是否全局暂停 = true;
    player->GetComponent<engine::AudioSource>()->Stop();

    runner_.Run(10);
    EXPECT_TRUE(player->activeSelf());
    EXPECT_EQ(QueuedPlayers(), 0u);

    recycler->是否全局暂停 = false;
    runner_.Run(2);  // a 1/60 s frame may hold no fixed step; two always hold one
    EXPECT_FALSE(player->activeSelf());
    EXPECT_EQ(QueuedPlayers(), 1u);
}

TEST_F(StateAudioTest, StoppingTheSourceEndsTheSoundAndRecyclesThePlayer) {
    engine::GameObject* player = audio_->播放音频(kHit, 1);
    ASSERT_NE(player, nullptr);
    runner_.Run(3);
    EXPECT_TRUE(player->activeSelf());
    // Goes through the recycler's own reference, which must be the source that the service
    // started.
    player->GetComponent<音频销毁脚本>()->音频源->Stop();
    runner_.Run(2);
    EXPECT_FALSE(player->activeSelf());
    EXPECT_EQ(QueuedPlayers(), 1u);
}

TEST_F(StateAudioTest, SoundsThatOverlapGetPlayersOfTheirOwn) {
    engine::GameObject* first = audio_->播放音频(kHit, 1);
    engine::GameObject* second = audio_->播放音频(kHit, 1);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(device_->PlayingCount(), 2);
    EXPECT_EQ(first->parent(), second->parent());
    // Players of one kind are kept under a common parent named after them.
    EXPECT_EQ(first->parent()->name, std::string(音频管理脚本::kBuiltInPlayerName) + "Pool");
}

TEST_F(StateAudioTest, WithoutAClipOrAUsablePlayerNothingPlaysAndNothingFails) {
    // A name of its own on every run: the warning is given once per name and process.
    static int run = 0;
    const std::string missing = "StateAudioTest.never" + std::to_string(run++);
    engine::LogCapture log;
    // An empty name gives no warning; the single one counted below belongs to the missing clip.
    EXPECT_EQ(audio_->播放音频("", 1), nullptr);
    EXPECT_EQ(audio_->播放音频(missing, 1), nullptr);
    EXPECT_EQ(audio_->播放音频(missing, 1), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);  // once per missing clip
    EXPECT_TRUE(ObjectPool::Instance().objectPool.empty());

    // A player template without the parts of a player: an error, no sound, the object pooled.
    engine::GameObject mute("无声播放器");
    audio_->音频播放器预制体 = &mute;
    EXPECT_EQ(audio_->播放音频(kHit, 1), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_EQ(device_->PlayingCount(), 0);
    // The queue is keyed by the template's name without the (Clone) suffix, and at() throws if the
    // object was not returned.
    EXPECT_EQ(ObjectPool::Instance().objectPool.at("无声播放器").size(), 1u);
}

TEST_F(StateAudioTest, WithNoGlobalStateTheEffectVolumeIsFull) {
    // Destroyed at once, as the next line expects Instance to be null without a frame in between.
    // The volume is then 1 * 0.5.
    world_.DestroyImmediate(global_->gameObject());
    ASSERT_EQ(全局管理脚本::Instance, nullptr);
    engine::GameObject* player = audio_->播放音频(kHit, 0.5f);
    ASSERT_NE(player, nullptr);
    EXPECT_FLOAT_EQ(player->GetComponent<engine::AudioSource>()->volume, 0.5f);
}

TEST_F(StateAudioTest, ASecondServiceInTheSceneDestroysItselfAndTheFirstStays) {
    engine::GameObject* second = world_.CreateObject("音频管理2");
    second->AddComponent<音频管理脚本>();
    // The Ref reads as null once its object is destroyed, whereas the raw pointer would dangle
    // after the step.
    engine::Ref<engine::GameObject> secondRef = second;
    world_.Step(1.0f / 60);
    EXPECT_EQ(secondRef, nullptr);
    EXPECT_EQ(音频管理脚本::Instance.Get(), audio_);
}

TEST_F(StateAudioTest, APlayerTemplateNothingDefinesFallsBackToTheBuiltInOne) {
    engine::LogCapture log;
    // With no template set, the service looks one up by name. The failed lookup logs one error and
    // the sound still plays.
    audio_->音频播放器预制体 = nullptr;
    audio_->音频播放器预制体名称 = "StateAudioTest.没有的播放器";
    engine::GameObject* player = audio_->播放音频(kHit, 1);
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->name, std::string(音频管理脚本::kBuiltInPlayerName) + "(Clone)");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

}  // namespace
