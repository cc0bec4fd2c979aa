#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "battle/启动参数.h"
#include "battle/战斗UI管理脚本.h"
#include "battle/通用战斗场景.h"
#include "engine/ClipLibrary.h"
#include "engine/MemoryUse.h"
#include "engine/Object.h"
#include "engine/Resources.h"
#include "engine/Routine.h"
#include "engine/SoundClipLibrary.h"
#include "engine/TemplateSource.h"
#include "engine/UIButton.h"
#include "engine/World.h"
#include "engine/headless/ScratchDataFolder.h"
#include "fighter/战斗对象缓存.h"
#include "state/ObjectPool.h"
#include "state/全局管理脚本.h"
#include "state/预制体池.h"
#include "tests/battle/BattleFixture.h"
#include "tests/roster/PairingBout.h"
#include "tests/roster/RosterArena.h"
#include "tests/roster/RosterTestTools.h"

// Battles played one after another in one process leave nothing behind: once a battle's world is
// gone (or the next battle has started in the same world), every process-wide table holds as many
// entries as it did after the first battle. Two ways a process plays battle after battle: the
// test arena, made afresh for each (it loads the content each time), and the game's one world
// through the result panel's 再战.
namespace {

using Counts = std::map<std::string, size_t>;

engine::Routine PressInFrame(engine::Ref<engine::UIButton> button) {
    co_await engine::NextFrame{};
    if (button) button->Click();
}

Counts Registries() {
    return {
        {"live objects", engine::Object::LiveCount()},
        {"templates kept after a replacement", engine::RetiredTemplateCount()},
        {"template names", engine::Resources::Names().size()},
        {"clip sets", engine::ClipLibrary::Names().size()},
        {"sound clips", engine::SoundClipLibrary::Names().size()},
        {"listed fighters", 战斗对象缓存::当前角色列表().size()},
        {"listed summons", 战斗对象缓存::当前通灵列表().size()},
        {"pool queues", ObjectPool::Instance().objectPool.size()},
    };
}

void ExpectSameCounts(const Counts& first, const Counts& later, int battle) {
    for (const auto& [name, count] : first) {
        const auto it = later.find(name);
        ASSERT_NE(it, later.end()) << name;
        EXPECT_EQ(it->second, count) << name << " after battle " << battle << " (after the first: " << count << ")";
    }
}

// A battle in the test arena: two fighters under the computer for 20 s, then the arena is gone.
void ArenaBattle(uint64_t seed) {
    RosterArena arena(seed);
    Character* own = arena.Spawn("Olvren", "己方", -4);
    Character* foe = arena.Spawn("Jorrath", "敌方", 4);
    ASSERT_TRUE(own && foe);
    for (int frame = 0; frame < 20 * 60; ++frame) {
        UnderComputerControl(arena.world, E_人机难度::困难);
        KeepFighting(*own, 3000);
        KeepFighting(*foe, 3000);
        arena.Frames(1);
    }
}

// The game's one world from the launcher's global state: a versus battle of the computer against
// the computer to its result panel, then 再战 pressed through its button, and the menu it leads to
// starting the battle again as the launcher's stand-in menu does.
class GameReplays {
public:
    GameReplays() {
        // A versus battle picks its stage at random, and a stage's template is built when first
        // picked: all are built here, so a later battle's stage is no new tree.
        for (const std::string& stage : 启动参数::地图列表())
            if (engine::Resources::Has(stage)) engine::Resources::Load(stage);
        PrepareBattleScene();
        world_ = StartingWorld(g_, pool_);
        g_->设备显示类型 = "暂无";
        options_.玩法模式 = "忍术对战";
        options_.己方阵容 = "Olvren";
        options_.敌方阵容 = "Jorrath";
        options_.人机难度 = "一般";
        options_.战斗时间 = 15;
        std::string error;
        EXPECT_TRUE(options_.写入(*g_, *pool_, error)) << error;
        world_->LoadScene(k通用战斗场景);
    }
    ~GameReplays() {
        world_.reset();
        ObjectPool::Instance().对象池初始化();
    }

    // Plays on to the battle's result panel; false when it does not open within a minute.
    bool ToResult() {
        for (int frame = 0; frame < 60 * 60; ++frame) {
            if (pairing::ResultShown()) return true;
            UnderComputerControl(*world_, E_人机难度::一般);
            world_->Step(pairing::kFrame);
        }
        return pairing::ResultShown();
    }

    // 再战 on the result panel (pressed inside a frame, as the event system presses it), then the
    // next battle from the menu; false when either is missing.
    bool Again() {
        const 战斗UI管理脚本* panels = 战斗UI管理脚本::Instance.Get();
        engine::Ref<engine::UIButton> again =
            panels && !panels->战斗结束按钮.empty() ? panels->战斗结束按钮[0] : engine::Ref<engine::UIButton>();
        if (!again || !again->isActiveAndEnabled()) return false;
        world_->StartTask(PressInFrame(again));
        world_->Step(pairing::kFrame);
        if (world_->activeSceneName() != k通用战斗场景) {
            std::string error;
            if (!options_.写入(*g_, *pool_, error)) return false;
            world_->LoadScene(k通用战斗场景);
        }
        world_->Step(pairing::kFrame);
        return !pairing::ResultShown();
    }

private:
    engine::ScratchDataFolder data_{"battle-memory"};
    std::unique_ptr<engine::World> world_;
    全局管理脚本* g_ = nullptr;
    预制体池* pool_ = nullptr;
    启动参数 options_;
};

class BattleMemoryTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { engine::Resources::LoadAll(); }
};

// The same battle each time (one seed): what the first built on first use is there from then on.
TEST_F(BattleMemoryTest, ArenaBattlesLeaveEveryTableAsTheFirstDid) {
    ArenaBattle(5);
    const Counts first = Registries();
    for (int battle = 2; battle <= 4; ++battle) {
        ArenaBattle(5);
        ExpectSameCounts(first, Registries(), battle);
    }
}

// Counted as each battle has started (the last one's scene gone, the new one's built), from the
// second on: the first battle builds the templates it uses as it goes.
TEST_F(BattleMemoryTest, BattlesThroughReplayLeaveEveryTableAsTheFirstDid) {
    GameReplays game;
    ASSERT_TRUE(game.ToResult());
    Counts second;
    for (int battle = 2; battle <= 5; ++battle) {
        ASSERT_TRUE(game.Again()) << "no battle " << battle << " through 再战";
        if (battle == 2) second = Registries();
        else ExpectSameCounts(second, Registries(), battle);
        ASSERT_TRUE(game.ToResult()) << "battle " << battle;
    }
}

// The measurement, not a check (run with --gtest_also_run_disabled_tests): 200 battles of each
// kind in one process, the memory after the 10th and the 200th.
void Measure(const char* what, const std::function<void(int)>& battle) {
    engine::MemoryUse tenth;
    for (int i = 1; i <= 200; ++i) {
        battle(i);
        if (i == 10) tenth = engine::MemoryUse::Now();
    }
    const engine::MemoryUse last = engine::MemoryUse::Now();
    std::printf("%s: resident %.1f MB after the 10th battle, %.1f MB after the 200th; heap in use %.1f MB, %.1f MB\n",
                what, tenth.residentBytes / 1e6, last.residentBytes / 1e6, tenth.heapInUseBytes / 1e6,
                last.heapInUseBytes / 1e6);
}

TEST_F(BattleMemoryTest, DISABLED_MeasureTwoHundredArenaBattles) {
    Measure("arena", [](int i) { ArenaBattle(static_cast<uint64_t>(i)); });
}

TEST_F(BattleMemoryTest, DISABLED_MeasureTwoHundredBattlesThroughReplay) {
    GameReplays game;
    Measure("replays", [&game](int i) {
        if (i > 1) {
            ASSERT_TRUE(game.Again());
        }
        ASSERT_TRUE(game.ToResult());
    });
}

}  // namespace
