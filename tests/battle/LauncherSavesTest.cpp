// A battle started the way the launcher starts one keeps the player's progress: every section
// file and the ranked record hold, after the battle and after the next save of every section, what
// they held before it, changed only by what the battle itself earns.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BattleDriver.h"
#include "battle/启动准备.h"
#include "battle/启动参数.h"
#include "engine/KeyValueStore.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "engine/headless/ScratchDataFolder.h"
#include "state/GameSaveData.h"
#include "state/ObjectPool.h"
#include "state/SaveManager.h"
#include "state/SaveSystem.h"
#include "state/全局管理脚本.h"
#include "state/存档读档脚本.h"

namespace {

constexpr int kStoredCoins = 500;
constexpr int kStoredFloor = 30;  // an endless win on this floor pays 1 coin

// What the player has stored before the launch: nothing at its construction value.
struct StoredSaves {
    存档类基本 base;
    存档类设置 settings;
    存档类键位 keys;
    存档类奖励 reward;
    存档类玩法 play = 存档读档脚本::DefaultPlayRecord();
    GameSaveData ranked{SaveManager::CURRENT_SAVE_VERSION};
};

StoredSaves MakeStoredSaves() {
    StoredSaves s;
    s.base.版本号 = 1.01f;
    s.base.金币数量 = kStoredCoins;
    s.base.纹印数量 = 7;
    s.base.存档验证 = "abc";

    s.settings.背景音量 = 0.25f;
    s.settings.音效音量 = 0.5f;
    s.settings.是否动态模糊 = false;
    s.settings.是否屏幕抖动 = false;
    s.settings.是否练习场关闭暴击 = true;
    s.settings.是否无尽匹配乱入 = true;
    s.settings.主界面序号 = 2;
    s.settings.摇杆模式 = 1;

    for (int i = 0; i < 18; ++i) s.keys.电脑按键.push_back(100 + 3 * i);
    s.keys.手机键位 = {{10, -20}, {30.5f, 40}};
    s.keys.手机按键缩放 = {1.25f, 0.75f};

    for (int i = 0; i < 300; ++i) s.reward.是否解锁奖励.push_back(i % 3 != 1);
    for (int i = 0; i < 200; ++i) s.reward.奖池抽奖次数.push_back(2 * i + 1);
    s.reward.备用浮点存档数据 = {0.5f};

    s.play.无尽试炼当前层 = kStoredFloor;
    s.play.无尽试炼最高层 = 40;
    s.play.无尽当前存档序号 = 1;
    s.play.无尽下局增幅 = 3;
    s.play.群雄大战最高分 = 321;
    s.play.无尽试炼小祝福[1] = 2;
    s.play.无尽试炼大祝福[11] = 1;
    s.play.强者挑战最高分[1] = 123;
    s.play.强者挑战最高分[41] = 77;
    s.play.肉鸽整型存档数据 = {4, 5};

    s.ranked.rankData->rankPoint = 777;
    s.ranked.rankData->winStreak = 4;
    s.ranked.PutRoleBattle("0", std::make_shared<RoleBattleData>(RoleBattleData{10, 6}));
    s.ranked.PutRoleBattle("9", std::make_shared<RoleBattleData>(RoleBattleData{3, 1}));
    auto achievement = std::make_shared<AchievementData>(3);
    achievement->currentProgress = 1;
    s.ranked.PutAchievement("赛季成就2", achievement);
    s.ranked.RebuildListsFromMaps();
    return s;
}

// One battle from the launcher, won (the foe is struck down in every bout).
struct LaunchCase {
    const char* label;
    std::function<void(启动参数&)> options;
    int pay;  // coins the battle adds to the stored ones, from its start to its result panel
    // The play record the battle leaves: the stored one with what the win changes, some of it
    // (health, points and energy carried to the next floor) taken from what the battle left.
    std::function<void(存档类玩法& expected, const 存档类玩法& left)> playChanges;
    // The ranked record the battle leaves, from the stored one; null when it must stay as stored.
    std::function<void(GameSaveData&)> rankedChanges;
};

const LaunchCase kCases[] = {
    {"versus", [](启动参数& o) { o.己方阵容 = "Ulrevin"; }, 0, nullptr, nullptr},
    {"endless",
     [](启动参数& o) {
         o.玩法模式 = "无尽试炼";
         o.己方阵容 = "Ulrevin";
     },
     1,
     [](存档类玩法& expected, const 存档类玩法& left) {
         expected.无尽试炼当前层 = kStoredFloor + 1;
         expected.无尽当前血量比例 = left.无尽当前血量比例;
         expected.无尽当前奥义点 = left.无尽当前奥义点;
         expected.无尽当前能量 = left.无尽当前能量;
     },
     nullptr},
    {"gauntlet",
     [](启动参数& o) {
         o.玩法模式 = "强者挑战";
         o.强者挑战目标序号 = 0;
     },
     5,
     [](存档类玩法& expected, const 存档类玩法& left) {
         EXPECT_GT(left.强者挑战最高分[0], 0) << "the first score of target 0 is its best";
         expected.强者挑战最高分[0] = left.强者挑战最高分[0];
     },
     nullptr},
    // The stake leaves the stored coins as the battle starts; a won bet pays twice the stake.
    {"arena_bet_won",
     [](启动参数& o) {
         o.玩法模式 = "忍术擂台";
         o.擂台阵容 = "Ulrevin,Dastrel,Cindrow,Olvren";
         o.擂台助威方 = 0;
         o.擂台助威金币 = 200;
     },
     200, nullptr, nullptr},
    {"arena_bet_lost",
     [](启动参数& o) {
         o.玩法模式 = "忍术擂台";
         o.擂台阵容 = "Ulrevin,Dastrel,Cindrow,Olvren";
         o.擂台助威方 = 1;
         o.擂台助威金币 = kStoredCoins;
     },
     -kStoredCoins, nullptr, nullptr},
    {"ranked_squad",
     [](启动参数& o) {
         o.玩法模式细分 = "人机小队";
         o.己方阵容 = "Ulrevin,Dastrel,Cindrow";
         o.天梯积分 = 100;
     },
     0, nullptr,
     [](GameSaveData& expected) {
         // Played at the given 100 points with the stored streak of 4: the win pays 29 * 1.5,
         // rounded to 44, and extends the streak.
         expected.rankData->rankPoint = 144;
         expected.rankData->winStreak = 5;
         for (const char* id : {"0", "2", "1"}) {
             if (!expected.FindRoleBattle(id)) expected.PutRoleBattle(id, std::make_shared<RoleBattleData>());
             std::shared_ptr<RoleBattleData> record = expected.FindRoleBattle(id);
             ++record->totalBattleCount;
             ++record->winCount;
         }
     }},
};

class LauncherSavesTest : public ::testing::TestWithParam<LaunchCase> {
protected:
    static void SetUpTestSuite() { engine::Resources::LoadAll(); }

    void SetUp() override {
        engine::Random::Seed(20260311);
        ObjectPool::Instance().对象池初始化();
        // The run starts with the play record of a new run.
        存档读档脚本::存档实例玩法 = std::make_shared<存档类玩法>(存档读档脚本::DefaultPlayRecord());
        Register通用战斗场景();
        for (const char* name : {"战斗加载场景", "选人界面", "主界面"})
            engine::World::RegisterScene(name, [](engine::World&) {});

        ASSERT_TRUE(SaveSystem::创建具体存档(stored_.base));
        ASSERT_TRUE(SaveSystem::创建具体存档(stored_.settings));
        ASSERT_TRUE(SaveSystem::创建具体存档(stored_.keys));
        ASSERT_TRUE(SaveSystem::创建具体存档(stored_.reward));
        ASSERT_TRUE(SaveSystem::创建具体存档(stored_.play));
        engine::KeyValueStore::Default().SetString(SaveManager::SAVE_DATA_KEY, stored_.ranked.ToJson());

        world_ = std::make_unique<engine::World>();
        driver_.world = world_.get();
        driver_.strikeFoe = true;
    }

    void TearDown() override { world_.reset(); }

    // What is on disk: every section file and the ranked record, as a fresh run would read them.
    void ExpectStoredAsBefore(const 存档类玩法& expectedPlay, const GameSaveData& expectedRanked, int pay) const {
        存档类基本 base = stored_.base;
        base.金币数量 = kStoredCoins + pay;
        const auto readBase = SaveSystem::读取基本存档();
        ASSERT_NE(readBase, nullptr);
        EXPECT_EQ(*readBase, base) << "coins " << readBase->金币数量 << ", 纹印数量 " << readBase->纹印数量
                                   << ", 存档验证 \"" << readBase->存档验证 << "\"";
        const auto settings = SaveSystem::读取设置存档();
        ASSERT_NE(settings, nullptr);
        EXPECT_EQ(*settings, stored_.settings);
        const auto keys = SaveSystem::读取键位存档();
        ASSERT_NE(keys, nullptr);
        EXPECT_EQ(*keys, stored_.keys);
        const auto reward = SaveSystem::读取奖励存档();
        ASSERT_NE(reward, nullptr);
        EXPECT_EQ(*reward, stored_.reward) << "unlock flags and counters";
        const auto play = SaveSystem::读取玩法存档();
        ASSERT_NE(play, nullptr);
        EXPECT_EQ(*play, expectedPlay) << "floor " << play->无尽试炼当前层 << ", war best " << play->群雄大战最高分;

        engine::KeyValueStore reopened(data_.In("prefs.json"));
        const std::string text = reopened.GetString(SaveManager::SAVE_DATA_KEY);
        EXPECT_EQ(text, expectedRanked.ToJson()) << "the ranked record";
    }

    engine::ScratchDataFolder data_{"launcher-saves"};
    const StoredSaves stored_ = MakeStoredSaves();
    std::unique_ptr<engine::World> world_;
    BattleDriver driver_;
};

TEST_P(LauncherSavesTest, ABattleKeepsEverySectionAndTheRankedRecord) {
    const LaunchCase& c = GetParam();
    启动参数 options;
    c.options(options);
    std::string error;
    ASSERT_TRUE(启动准备::开始(*world_, options, error)) << error;

    // The stored progress is what the battle starts from.
    全局管理脚本* g = 全局管理脚本::Instance.Get();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->金币数量, kStoredCoins - (options.玩法模式 == "忍术擂台" ? options.擂台助威金币.value_or(0) : 0))
        << "the stake is taken as the battle starts";
    EXPECT_EQ(g->背景音量, stored_.settings.背景音量);
    EXPECT_EQ(g->摇杆模式, stored_.settings.摇杆模式);
    EXPECT_TRUE(g->是否解锁叉子 && g->是否解锁Zarvolk场景 && !g->是否解锁Ulrevin);  // indexes 2, 60, 52
    EXPECT_EQ(g->抽奖池当前充能[3], stored_.reward.奖池抽奖次数[14]);
    EXPECT_EQ(g->解锁巅峰骨架, stored_.reward.奖池抽奖次数[16]);
    EXPECT_EQ(std::vector<int>(g->电脑按键.begin(), g->电脑按键.begin() + 18), stored_.keys.电脑按键);
    EXPECT_EQ(*存档读档脚本::存档实例玩法, stored_.play);
    if (options.天梯积分) {
        EXPECT_EQ(g->当前积分, *options.天梯积分);
        EXPECT_EQ(g->获胜积分奖励, 44) << "the stakes follow the stored streak";
        EXPECT_EQ(g->失败积分惩罚, 29);
    }

    world_->LoadScene(k通用战斗场景);
    ASSERT_TRUE(driver_.RunUntil([&] { return driver_.ResultPanelShown(); }, 60 * 200))
        << "no result panel after " << driver_.frames << " frames, " << driver_.bouts << " bouts";
    driver_.Run(0.2f);
    ASSERT_EQ(driver_.D()->战斗结果, "胜利");
    g = 全局管理脚本::Instance.Get();
    EXPECT_EQ(g->金币数量, kStoredCoins + c.pay);

    存档类玩法 expectedPlay = stored_.play;
    if (c.playChanges) c.playChanges(expectedPlay, *存档读档脚本::存档实例玩法);
    GameSaveData expectedRanked = *GameSaveData::FromJson(stored_.ranked.ToJson());
    expectedRanked.RebuildMapsFromLists();
    if (c.rankedChanges) c.rankedChanges(expectedRanked);
    expectedRanked.RebuildListsFromMaps();

    {
        SCOPED_TRACE("after the battle");
        ExpectStoredAsBefore(expectedPlay, expectedRanked, c.pay);
    }
    // The menus save a section whenever they change one of its values: what they write next is
    // still the player's.
    for (const char* section : {"基本", "设置", "奖励", "玩法"}) 存档读档脚本::保存存档(section);
    SaveManager::SaveDataToLocal();
    {
        SCOPED_TRACE("after the next save of every section");
        ExpectStoredAsBefore(expectedPlay, expectedRanked, c.pay);
    }
}

INSTANTIATE_TEST_SUITE_P(Launch, LauncherSavesTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<LaunchCase>& info) { return std::string(info.param.label); });

// The ladder points given at launch go into the stored record before the battle, where a refused
// option stores nothing.
TEST_F(LauncherSavesTest, LadderPointsAreStoredOnlyForAcceptedOptions) {
    启动参数 refused;
    refused.天梯积分 = 100;  // a ranked battle is a 人机小队 battle
    std::string error;
    EXPECT_FALSE(启动准备::开始(*world_, refused, error));
    EXPECT_EQ(SaveManager::GetRankData()->rankPoint, 777);

    启动参数 accepted = refused;
    accepted.玩法模式细分 = "人机小队";
    ASSERT_TRUE(启动准备::开始(*world_, accepted, error)) << error;
    engine::KeyValueStore reopened(data_.In("prefs.json"));
    std::shared_ptr<GameSaveData> stored = GameSaveData::FromJson(reopened.GetString(SaveManager::SAVE_DATA_KEY));
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->rankData->rankPoint, 100);
    EXPECT_EQ(stored->rankData->winStreak, 4);
    EXPECT_EQ(stored->roleBattleList.size(), 2u);
}

// A stake above the stored coins is refused, and the coins stay as stored; the whole of them may
// be staked, and are taken when the launch goes into the battle.
TEST_F(LauncherSavesTest, AStakeAboveTheStoredCoinsIsRefused) {
    启动参数 options;
    options.玩法模式 = "忍术擂台";
    options.擂台助威金币 = kStoredCoins + 1;
    std::string error;
    EXPECT_FALSE(启动准备::开始(*world_, options, error));
    EXPECT_NE(error.find("--stake"), std::string::npos) << error;
    EXPECT_NE(error.find(std::to_string(kStoredCoins)), std::string::npos) << "names the coins stored: " << error;
    EXPECT_EQ(全局管理脚本::Instance->金币数量, kStoredCoins);
    ASSERT_NE(SaveSystem::读取基本存档(), nullptr);
    EXPECT_EQ(SaveSystem::读取基本存档()->金币数量, kStoredCoins);

    options.擂台助威金币 = kStoredCoins;
    ASSERT_TRUE(启动准备::开始(*world_, options, error, false)) << error;
    EXPECT_EQ(全局管理脚本::Instance->金币数量, kStoredCoins) << "a start in a menu stakes nothing yet";
    ASSERT_TRUE(启动准备::开始(*world_, options, error)) << error;
    EXPECT_EQ(全局管理脚本::Instance->金币数量, 0);
    EXPECT_EQ(SaveSystem::读取基本存档()->金币数量, 0) << "the stake taken is stored";
}

}  // namespace
