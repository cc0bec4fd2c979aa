/*
 * Ends battles in each mode and checks what is left behind: the result, coins, play record, squad
 * state, ranked points, result panel and saved files. Some tests start an end sequence and step
 * frames until its waits run out; others set 战斗结果 by hand and call 结束面板 directly, which skips the
 * judgement and the waits. Derived fixtures extend Reset with a roster or the panels, and table
 * tests call Reset again when a row needs a fresh battle. The last fixture plays the loaded battle
 * scene itself. Play records, ranked data and registered scenes are static, so they outlive a
 * world and must be set anew or put back.
 */
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "BattleTestFighter.h"
#include "battle/战斗UI管理脚本.h"
#include "battle/战斗通用事件.h"
#include "fighter/贴图存储脚本.h"
#include "battle/通用战斗场景.h"
#include "control/人机控制脚本.h"
#include "engine/AnimationClip.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Routine.h"
#include "engine/Time.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"
#include "engine/World.h"
#include "engine/headless/ScratchDataFolder.h"
#include "fighter/Character.h"
#include "state/ObjectPool.h"
#include "state/MyTools.h"
#include "state/SaveManager.h"
#include "state/SaveSystem.h"
#include "state/全局管理脚本.h"
#include "state/存档读档脚本.h"
#include "state/预制体池.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Base for the tests that build a battle by hand. It starts without fighters, so a test can also
// end a battle that has none. Members are destroyed in reverse order, so the world goes before the
// scratch folder that holds its saves.
class SettlementTest : public ::testing::Test {
protected:
    // Reset is virtual and called from SetUp, when the derived fixture is fully constructed; a
    // call from the constructor would not reach the override.
    void SetUp() override { Reset(); }

    // A fresh battle scene: global state, director and no fighters.
    virtual void Reset() {
        // The old world goes first, because make_unique alone would build the new one while the
        // old was still alive, and engine::Time and the singletons are reached statically, with no
        // world named.
        world_.reset();
        world_ = std::make_unique<engine::World>();
        engine::Random::Seed(21);
        ObjectPool::Instance().对象池初始化();
        // The records are static and the tests change floors and scores in them, so each reset
        // starts from new ones.
        存档读档脚本::存档实例玩法 = std::make_shared<存档类玩法>(存档读档脚本::DefaultPlayRecord());
        存档读档脚本::存档实例基本 = std::make_shared<存档类基本>();
        g_ = world_->CreateObject("全局管理脚本")->AddComponent<全局管理脚本>();
        g_->玩法模式 = 玩法模式值::解析("暂无");  // the scene start runs no mode branch
        g_->金币数量 = 0;
        d_ = world_->CreateObject("战斗通用事件")->AddComponent<战斗通用事件>();
        // Gets the components' first frame over with before a test sets their fields.
        world_->Step(kFrame);
        // The squad sequence loads this scene by name between bouts; an empty one is enough here.
        // An existing registration is left alone, so a test that replaces it has to put the empty
        // one back.
        if (!engine::World::HasScene("战斗加载场景"))
            engine::World::RegisterScene("战斗加载场景", [](engine::World&) {});
    }

    // Both live instances with the given health; the battle running.
    void Fighters(int own, int ownTotal, int foe, int foeTotal) {
        own_ = BattleTestFighter::Make(*world_, "己方", {-5, -2, 0});
        foe_ = BattleTestFighter::Make(*world_, "敌方", {5, -2, 0}, 1.5f, true);
        own_.character->总血量 = ownTotal;
        own_.character->当前血量 = own;
        foe_.character->总血量 = foeTotal;
        foe_.character->当前血量 = foe;
        // The end reads the fighters through the global state. Without these two assignments the
        // judgement would find no one and call a draw, whatever the health.
        g_->己方角色实例 = own_.character;
        g_->敌方角色实例 = foe_.character;
        d_->是否战斗状态 = true;
    }

    // Frames of 1/60 s until `seconds` of wall-clock time have passed.
    void Run(float seconds) {
        // The division may come out just under a whole number, which the cast then cuts: 1.1 s is
        // 66 frames but could become 65. The added frame makes up for that, so a run may last
        // slightly longer than asked, never noticeably shorter.
        const int frames = static_cast<int>(seconds / kFrame) + 1;
        for (int i = 0; i < frames; ++i) world_->Step(kFrame);
    }

    // Reads the file, not the running state. The -1 for a missing save keeps "nothing was written"
    // apart from a saved balance of 0.
    int SavedCoins() {
        std::shared_ptr<存档类基本> base = SaveSystem::读取基本存档();
        return base ? base->金币数量 : -1;
    }

    engine::ScratchDataFolder data_{"settlement"};
    std::unique_ptr<engine::World> world_;
    全局管理脚本* g_ = nullptr;
    战斗通用事件* d_ = nullptr;
    BattleTestFighter own_, foe_;
};

// ---- judgement -------------------------------------------------------------------------------

TEST_F(SettlementTest, HealthRatioDecidesTheResult) {
    struct Case {
        int own, ownTotal, foe, foeTotal;
        const char* expected;
    };
    const Case cases[] = {
        {5000, 10000, 5000, 10000, "平局"},   // equal ratios
        {50, 100, 5000, 10000, "平局"},       // ratios, not amounts
        {0, 100, 1, 100, "失败"},
        {7000, 10000, 6999, 10000, "胜利"},
        {13000, 15000, 9000, 10000, "失败"},  // 0.866 < 0.9
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        // A battle ends only once, so each row needs a new director.
        Reset();
        Fighters(c.own, c.ownTotal, c.foe, c.foeTotal);
        // No frame is stepped afterwards: the result and the cleared battle flag must be there
        // when the call returns, before the timed part of the sequence.
        d_->战斗结束();
        EXPECT_EQ(d_->战斗结果, c.expected);
        EXPECT_FALSE(d_->是否战斗状态);
    }
}

TEST_F(SettlementTest, TheEndStopsEveryComputerOpponentAndRestoresTheTimeScale) {
    Fighters(100, 100, 50, 100);
    // The own side gets a computer controller as well, so an end that stopped only the opposing
    // one would fail here.
    auto* ai = own_.body->AddComponent<人机控制脚本>();
    auto* foeAi = foe_.body->AddComponent<人机控制脚本>();
    ai->是否启用人机 = foeAi->是否启用人机 = true;
    engine::Time::SetTimeScale(0.3f);
    d_->战斗结束();
    EXPECT_FALSE(ai->是否启用人机);
    EXPECT_FALSE(foeAi->是否启用人机);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(SettlementTest, MissingInstancesStillEndTheBattle) {
    d_->是否战斗状态 = true;
    g_->玩法模式 = 玩法::忍术对战;
    d_->战斗结束();
    EXPECT_EQ(d_->战斗结果, "平局");
    Run(3);
    // A balance of 0, not -1, shows that the sequence got as far as saving the base section
    // although there were no fighters.
    EXPECT_EQ(SavedCoins(), 0);
}

// ---- a battle ends once -------------------------------------------------------------------------

TEST_F(SettlementTest, EveryEndSequenceRunsOncePaysOnceAndSavesOnce) {
    g_->玩法模式 = 玩法::无尽试炼;
    存档读档脚本::存档实例玩法->无尽试炼当前层 = 12;
    Fighters(8000, 10000, 0, 10000);
    d_->战斗结束();
    // Repeats come in the same frame, through the other modes' ends with the opposite result, and
    // once more after the sequence has run out. A second pass would overwrite the win, pay a
    // second coin or move the floor to 14.
    d_->战斗结束();
    d_->群战玩法战斗结束("失败");
    d_->忍术擂台玩法战斗结束("失败");
    EXPECT_EQ(d_->战斗结果, "胜利");
    Run(3);
    d_->战斗结束();
    Run(3);
    EXPECT_EQ(g_->金币数量, 1);
    EXPECT_EQ(SavedCoins(), 1);
    EXPECT_EQ(存档读档脚本::存档实例玩法->无尽试炼当前层, 13);
    std::shared_ptr<存档类玩法> saved = SaveSystem::读取玩法存档();
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->无尽试炼当前层, 13);
}

TEST_F(SettlementTest, WarAndArenaEndsRunOnce) {
    for (const char* mode : {"群雄大战", "忍术擂台"}) {
        SCOPED_TRACE(mode);
        // Both modes share one world without a Reset, so the result, coins and battle flag left by
        // the first round have to be put back by hand.
        d_->战斗结果.clear();
        g_->金币数量 = 0;
        g_->玩法模式 = 玩法模式值::解析(mode);
        g_->群战关卡选择 = "Melvrik战场";
        g_->忍术擂台金币奖励 = 40;
        g_->忍术擂台助威方 = 0;
        d_->当前层数 = 10;
        d_->是否战斗状态 = true;
        const bool war = std::string(mode) == "群雄大战";
        auto end = [&](const std::string& r) {
            if (war) d_->群战玩法战斗结束(r);
            else d_->忍术擂台玩法战斗结束(r);
        };
        // The first call decides: neither the opposite result nor the general end may replace the
        // win. The call after the wait checks that a finished sequence does not start again.
        end("胜利");
        end("失败");
        d_->战斗结束();
        EXPECT_EQ(d_->战斗结果, "胜利");
        Run(3.2f);
        end("胜利");
        Run(3.2f);
        EXPECT_EQ(g_->金币数量, war ? 21 : 40);  // k = 6, (6 + 15) × 1
        EXPECT_EQ(SavedCoins(), g_->金币数量);
    }
}

TEST_F(SettlementTest, ThePanelComesThreeSecondsAfterTheWarEnd) {
    g_->玩法模式 = 玩法::群雄大战;
    g_->群战关卡选择 = "Melvrik战场";
    d_->当前层数 = 10;
    // No fighters are made, so the war end takes its result from the argument and needs no
    // instances.
    d_->群战玩法战斗结束("失败");
    Run(2.9f);
    // At about 2.9 s nothing may be paid; the next 0.2 s cross the 3 s mark, and wave 10 then pays
    // 1 + 5 = 6.
    EXPECT_EQ(g_->金币数量, 0);
    Run(0.2f);
    EXPECT_EQ(g_->金币数量, 6);
}

TEST_F(SettlementTest, TheEndSequencesRunInWallClockTimeWhilePaused) {
    g_->玩法模式 = 玩法::群雄大战;
    g_->群战关卡选择 = "Melvrik战场";
    d_->当前层数 = 10;
    d_->群战玩法战斗结束("失败");
    // Paused only once the sequence is under way. A wait counted in scaled time would never end at
    // scale 0, and the coins would stay at 0.
    engine::Time::SetTimeScale(0);
    Run(3.1f);
    EXPECT_EQ(g_->金币数量, 6);
    engine::Time::SetTimeScale(1);
}

// ---- coins and records -------------------------------------------------------------------------

TEST_F(SettlementTest, EndlessWinsPayByFloorAndStoreTheNextFloor) {
    struct Case {
        int floor, coins;
    };
    // The rows stand on both sides of each step in pay: 1 coin up to floor 49, 2 from 50 to 249
    // and 3 from 250.
    const Case cases[] = {{1, 1}, {49, 1}, {50, 2}, {249, 2}, {250, 3}, {600, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.floor);
        Reset();
        g_->玩法模式 = 玩法::无尽试炼;
        存档类玩法& play = *存档读档脚本::存档实例玩法;
        play.无尽试炼当前层 = c.floor;
        play.无尽试炼最高层 = 100;
        play.无尽是否再战 = true;
        // Set by hand because 结束面板 takes the result as given; the judgement that normally sets it
        // is not run.
        d_->战斗结果 = "胜利";
        Fighters(2500, 10000, 0, 10000);
        own_.character->当前奥义点数 = 3;
        own_.character->当前能量 = 40;
        d_->结束面板();
        EXPECT_EQ(g_->金币数量, c.coins);
        EXPECT_EQ(play.无尽试炼当前层, c.floor + 1);
        // The best floor takes the floor just won, not the next one: winning 250 gives a best of
        // 250 and a current floor of 251. Winning 49 leaves the best at the preset 100.
        EXPECT_EQ(play.无尽试炼最高层, std::max(100, c.floor));
        EXPECT_FLOAT_EQ(play.无尽当前血量比例, 0.25f);
        EXPECT_EQ(play.无尽当前奥义点, 3);
        EXPECT_FLOAT_EQ(play.无尽当前能量, 40);
        EXPECT_FALSE(play.无尽是否再战);
        // The checks above look at the record in memory; reading it back shows that the same
        // values reached the file.
        std::shared_ptr<存档类玩法> saved = SaveSystem::读取玩法存档();
        ASSERT_NE(saved, nullptr);
        EXPECT_EQ(saved->无尽试炼当前层, c.floor + 1);
        EXPECT_EQ(SavedCoins(), c.coins);
    }
}

TEST_F(SettlementTest, EndlessWinWithNoHealthLeftKeepsASliver) {
    g_->玩法模式 = 玩法::无尽试炼;
    d_->战斗结果 = "胜利";
    Fighters(0, 10000, 0, 10000);
    d_->结束面板();
    // The ratio 0 / 10000 is raised to 0.01, so the health carried to the next floor is not zero.
    EXPECT_FLOAT_EQ(存档读档脚本::存档实例玩法->无尽当前血量比例, 0.01f);
}

TEST_F(SettlementTest, EndlessLossPaysNothingAndKeepsTheFloor) {
    g_->玩法模式 = 玩法::无尽试炼;
    存档读档脚本::存档实例玩法->无尽试炼当前层 = 30;
    d_->战斗结果 = "失败";
    Fighters(0, 10000, 100, 10000);
    d_->结束面板();
    EXPECT_EQ(g_->金币数量, 0);
    EXPECT_EQ(存档读档脚本::存档实例玩法->无尽试炼当前层, 30);
    EXPECT_EQ(SavedCoins(), 0);  // the base section is saved even with no coins
}

TEST_F(SettlementTest, WarCoinsFollowWavesKillsAndTheHealthFactor) {
    struct Case {
        const char* stage;
        const char* result;
        int wave, normal, strong;
        float r;
        int coins;
    };
    // The first stage pays by wave: a tenth and a half of it, each rounded down, plus extras on
    // higher waves, and 15 for a win. Wave 29 gives 2 + 14 + 2 = 18, times 1.5 is 27. The second
    // stage ignores the wave and pays 3 per normal and 6 per strong kill, with the same 15 for a
    // win. Another stage name pays nothing, even for a win with kills.
    const Case cases[] = {
        {"Melvrik战场", "失败", 10, 0, 0, 1, 6},      // 1 + 5
        {"Melvrik战场", "胜利", 50, 0, 0, 1, 56},     // 5 + 25 + 4 + 3 + 4 + 15
        {"Melvrik战场", "失败", 0, 0, 0, 1, 0},
        {"Melvrik战场", "失败", 29, 0, 0, 1.5f, 27},  // k = 2 + 14 + 2 = 18
        {"Varreth入侵", "失败", 5, 4, 1, 1, 18},      // 12 + 6
        {"Varreth入侵", "胜利", 7, 6, 2, 2, 90},      // (18 + 12 + 15) × 2
        {"其他关卡", "胜利", 50, 9, 9, 1, 0},
    };
    g_->玩法模式 = 玩法::群雄大战;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.stage) + " " + std::to_string(c.wave));
        g_->金币数量 = 0;
        g_->群战关卡选择 = c.stage;
        g_->群战敌人血量倍率 = c.r;
        d_->当前层数 = c.wave;
        d_->击败Melvrik数量 = c.normal;
        d_->击败强化Melvrik数量 = c.strong;
        d_->战斗结果 = c.result;
        // The panel step pays on every call; the rule that a battle ends once is kept by the
        // sequences before it. That is why the rows can share one director.
        d_->结束面板();
        EXPECT_EQ(g_->金币数量, c.coins);
    }
}

TEST_F(SettlementTest, GauntletScoresAndCoins) {
    struct Case {
        const char* difficulty;
        int health;  // of 10000
        float timeLeft;
        int score, coins;
    };
    // The normal score is 75 times the health ratio plus half the seconds left, at most 75: 0.8
    // gives 60, 101 s gives 50, and 160 s gives 75, not 80. The hard score is 150 times the ratio
    // plus the whole seconds, at most 150, so 101.7 s counts as 101. Coins depend on the
    // difficulty alone, 5 or 12.
    const Case cases[] = {
        {"普通", 8000, 101, 110, 5},   // 60 + 50
        {"普通", 8000, 160, 135, 5},   // 60 + 75
        {"普通", 10000, 150, 150, 5},
        {"困难", 5000, 101.7f, 176, 12},  // 75 + 101
        {"困难", 10000, 200, 300, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.difficulty) + " " + std::to_string(c.score));
        Reset();
        g_->玩法模式 = 玩法::强者挑战;
        g_->强者挑战目标序号 = 4;
        // The list is cleared for each row, because only a score above the stored best would show
        // in it.
        存档读档脚本::存档实例玩法->强者挑战最高分.assign(42, 0);
        g_->金币数量 = 0;
        g_->强者挑战难度 = c.difficulty;
        Fighters(c.health, 10000, 0, 15000);
        d_->战斗倒计时 = c.timeLeft;
        d_->战斗结果 = "胜利";
        d_->结束面板();
        EXPECT_EQ(存档读档脚本::存档实例玩法->强者挑战最高分[4], c.score);
        EXPECT_EQ(g_->金币数量, c.coins);
    }
}

TEST_F(SettlementTest, GauntletKeepsAHigherBestButStillPays) {
    g_->玩法模式 = 玩法::强者挑战;
    g_->强者挑战难度 = "普通";
    g_->强者挑战目标序号 = 2;
    存档读档脚本::存档实例玩法->强者挑战最高分.assign(42, 0);
    // This battle scores 60 + 50 = 110, below the stored 140, so the best must stay while the 5
    // coins are still paid.
    存档读档脚本::存档实例玩法->强者挑战最高分[2] = 140;
    Fighters(8000, 10000, 0, 15000);
    d_->战斗倒计时 = 101;
    d_->战斗结果 = "胜利";
    d_->结束面板();
    EXPECT_EQ(存档读档脚本::存档实例玩法->强者挑战最高分[2], 140);
    EXPECT_EQ(g_->金币数量, 5);
}

TEST_F(SettlementTest, GauntletTargetOutsideTheScoreListIsLoggedAndPays) {
    g_->玩法模式 = 玩法::强者挑战;
    g_->强者挑战难度 = "普通";
    存档读档脚本::存档实例玩法->强者挑战最高分.assign(3, 0);
    Fighters(8000, 10000, 0, 15000);
    d_->战斗倒计时 = 101;
    // With three entries the valid targets are 0 to 2. The rows try the first index past the end,
    // one far past it and a negative one.
    for (int target : {3, 42, -1}) {
        SCOPED_TRACE(target);
        g_->金币数量 = 0;
        g_->强者挑战目标序号 = target;
        d_->战斗结果 = "胜利";
        // A new capture per row, so a message from one target cannot satisfy the check for the
        // next.
        engine::LogCapture log;
        d_->结束面板();
        EXPECT_EQ(g_->金币数量, 5);
        EXPECT_TRUE(log.Contains("gauntlet target"));
    }
    // None of the three targets may have written into the list or made it longer.
    EXPECT_EQ(存档读档脚本::存档实例玩法->强者挑战最高分, std::vector<int>(3, 0));
}

TEST_F(SettlementTest, ArenaPaysOnlyAWinningBet) {
    struct Case {
        const char* result;
        int backed;
        int coins;
    };
    // Backing 0 bets on the own side and 1 on the opposing one, so a bet on 1 is won when the
    // result, told from the own side, is 失败.
    const Case cases[] = {{"胜利", 0, 40}, {"失败", 1, 40}, {"胜利", 1, 0}, {"失败", 0, 0}};
    g_->玩法模式 = 玩法::忍术擂台;
    g_->忍术擂台金币奖励 = 40;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.result) + std::to_string(c.backed));
        g_->金币数量 = 0;
        g_->忍术擂台助威方 = c.backed;
        d_->战斗结果 = c.result;
        d_->结束面板();
        EXPECT_EQ(g_->金币数量, c.coins);
    }
}

TEST_F(SettlementTest, VersusAndPracticePayNothingButSaveTheBase) {
    for (const char* mode : {"忍术对战", "演练模式", "测试模式"}) {
        SCOPED_TRACE(mode);
        g_->玩法模式 = 玩法模式值::解析(mode);
        // Starting from 7 makes an untouched balance different from one that was reset to 0.
        g_->金币数量 = 7;
        d_->战斗结果 = "胜利";
        d_->结束面板();
        EXPECT_EQ(g_->金币数量, 7);
        EXPECT_EQ(SavedCoins(), 7);
    }
}

// ---- squad bouts ---------------------------------------------------------------------------------

class SettlementSquadTest : public SettlementTest {
protected:
    void Reset() override {
        // The base goes first: it creates the world the pool is added to, and it destroys the old
        // one, whose pool and global state still pointed at the templates cleared on the next
        // line.
        SettlementTest::Reset();
        templates_.clear();
        pool_ = world_->CreateObject("预制体池")->AddComponent<预制体池>();
        pool_->忍者池.角色信息.clear();
        for (int i = 0; i < 6; ++i) {
            templates_.push_back(std::make_unique<engine::GameObject>("角色" + std::to_string(i)));
            角色信息类 row;
            row.序号 = i;
            row.图标贴图 = "头像" + std::to_string(i);
            row.图标绑定对象 = templates_.back().get();
            pool_->忍者池.角色信息.push_back(row);
        }
        g_->玩法模式 = 玩法::忍术对战;
        g_->玩法模式细分 = 玩法细分::人机小队;
        g_->是否小队模式 = true;
        // Lineups hold roster numbers. With these, slot s means templates_[s] for the own side and
        // templates_[3 + s] for the opposing one.
        g_->己方阵容 = {0, 1, 2, 0, 0, 0, 0, 0, 0};
        g_->敌方阵容 = {3, 4, 5, 0, 0, 0, 0, 0, 0};
    }

    预制体池* pool_ = nullptr;
    std::vector<std::unique_ptr<engine::GameObject>> templates_;
};

TEST_F(SettlementSquadTest, BoutWinnerCarriesHealthAndPointsIntoTheNextBout) {
    struct Case {
        int ownHealth;  // of 10000
        float expectedRatio;
    };
    // The winner gets 0.2 of its total health back, and the ratio is kept between 0.01 and 1. So
    // 0.9 + 0.2 is cut to 1, 0.005 + 0.2 stays 0.205, and -0.5 + 0.2 is raised to 0.01.
    const Case cases[] = {{9000, 1.0f}, {50, 0.205f}, {-5000, 0.01f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ownHealth);
        Reset();
        g_->双方当前登场位 = {0, 0};
        // A leftover record for the side about to lose; it must be replaced by a fresh one with
        // full health and 2 points, as the next member has not fought yet.
        g_->敌方对战继承信息 = 全局管理脚本::对战继承信息{0.3f, 10, 1, "x"};
        // The opposing ratio is -1, so the own side still wins in the row where its own ratio is
        // -0.5.
        Fighters(c.ownHealth, 10000, -10000, 10000);
        own_.character->当前奥义点数 = 3;
        own_.character->SetEnabled(false);  // keeps even a negative health as it is
        d_->战斗结束();
        EXPECT_EQ(d_->战斗结果, "胜利");
        Run(1.1f);
        EXPECT_EQ(g_->双方当前登场位, (std::vector<int>{0, 1}));
        ASSERT_TRUE(g_->己方对战继承信息.has_value());
        EXPECT_NEAR(g_->己方对战继承信息->当前血量比例, c.expectedRatio, 1e-5f);
        EXPECT_EQ(g_->己方对战继承信息->当前奥义点数, 3);
        ASSERT_TRUE(g_->敌方对战继承信息.has_value());
        EXPECT_FLOAT_EQ(g_->敌方对战继承信息->当前血量比例, 1);
        EXPECT_EQ(g_->敌方对战继承信息->当前奥义点数, 2);
        EXPECT_EQ(g_->敌方对战继承信息->当前状态, "暂无");
        Run(1.6f);  // the next fighters are chosen 1.5 s after the banner
        // The winner stays on as template 0, while the loser's slot has moved to 1, which is
        // roster number 4.
        EXPECT_EQ(g_->己方登场角色.Get(), templates_[0].get());
        EXPECT_EQ(g_->敌方登场角色.Get(), templates_[4].get());
    }
}

TEST_F(SettlementSquadTest, DrawnBoutSendsBothNextMembersAndKeepsTheRecords) {
    g_->双方当前登场位 = {1, 1};
    // The two records differ in every field, so one that was swapped, refreshed or overwritten
    // would show below.
    g_->己方对战继承信息 = 全局管理脚本::对战继承信息{0.4f, 5, 1, "甲"};
    g_->敌方对战继承信息 = 全局管理脚本::对战继承信息{0.6f, 7, 3, "乙"};
    Fighters(5000, 10000, 5000, 10000);
    d_->战斗结束();
    EXPECT_EQ(d_->战斗结果, "平局");
    Run(2.6f);
    EXPECT_EQ(g_->双方当前登场位, (std::vector<int>{2, 2}));
    EXPECT_FLOAT_EQ(g_->己方对战继承信息->当前血量比例, 0.4f);
    EXPECT_EQ(g_->己方对战继承信息->当前状态, "甲");
    EXPECT_FLOAT_EQ(g_->敌方对战继承信息->当前血量比例, 0.6f);
    EXPECT_EQ(g_->己方登场角色.Get(), templates_[2].get());
    EXPECT_EQ(g_->敌方登场角色.Get(), templates_[5].get());
}

TEST_F(SettlementSquadTest, EmptyOpposingSlotSendsNobody) {
    g_->双方当前登场位 = {0, 0};
    g_->敌方阵容 = {3, -1, 5, 0, 0, 0, 0, 0, 0};
    // The last bout's fighter is still set, so the check proves that an empty slot clears it and
    // does not merely leave it alone.
    g_->敌方登场角色 = templates_[3].get();
    Fighters(9000, 10000, 0, 10000);
    d_->战斗结束();
    Run(2.6f);
    EXPECT_EQ(g_->敌方登场角色.Get(), nullptr);
}

TEST_F(SettlementSquadTest, TheNextBoutLoadsTheLoadingSceneAfterTwoAndAHalfSeconds) {
    // A static can be used by the lambda without a capture and outlives this call. It is zeroed
    // separately, because its initializer runs only once per process.
    static int loads = 0;
    loads = 0;
    engine::World::RegisterScene("战斗加载场景", [](engine::World&) { ++loads; });
    g_->双方当前登场位 = {0, 0};
    Fighters(9000, 10000, 0, 10000);
    d_->战斗结束();
    Run(4.9f);  // 1 s, the banner 1.5 s, then 2.5 s
    EXPECT_EQ(loads, 0);
    Run(0.2f);
    EXPECT_EQ(loads, 1);
    // Scene registrations outlive the test, and Reset registers the empty scene only when there is
    // none, so the counting one would stay for later tests.
    engine::World::RegisterScene("战斗加载场景", [](engine::World&) {});
}

// The ranked settlement follows the squad's outcome: here the last bout is drawn, yet one squad
// has run out of members first.
TEST_F(SettlementSquadTest, RankedSettlementFollowsTheSquadOutcome) {
    struct Case {
        std::vector<int> slots;
        int pointsAfter;
        int streakAfter;
    };
    // Slots are given before the bout, and the draw moves both on by one. A slot of 3 means the
    // squad has no members left, so {0, 2} becomes {1, 3} and the own squad wins.
    const Case cases[] = {
        {{0, 2}, 100 + 30, 2},  // 1 : 3 after the draw: the own squad won
        {{2, 1}, 100 - 25, 0},  // 3 : 2: the own squad lost
        {{2, 2}, 100, 1},       // 3 : 3: no settlement
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pointsAfter);
        Reset();
        g_->是否计算积分 = true;
        g_->获胜积分奖励 = 30;
        g_->失败积分惩罚 = 25;
        SaveManager::SetRankPoint(100);
        // Starting the streak at 1 keeps the outcomes apart: a win makes it 2, a loss 0, and no
        // settlement leaves it at 1.
        SaveManager::SetWinStreak(1);
        g_->双方当前登场位 = c.slots;
        Fighters(5000, 10000, 5000, 10000);
        d_->战斗结束();
        EXPECT_EQ(d_->战斗结果, "平局");
        Run(5.6f);
        EXPECT_EQ(SaveManager::GetRankData()->rankPoint, c.pointsAfter);
        EXPECT_EQ(SaveManager::GetRankData()->winStreak, c.streakAfter);
    }
}

TEST_F(SettlementSquadTest, UnrankedSquadBattleSettlesNothing) {
    // The own squad wins this battle outright, so the flag alone is what keeps the points at 100.
    g_->是否计算积分 = false;
    SaveManager::SetRankPoint(100);
    g_->双方当前登场位 = {0, 2};
    Fighters(9000, 10000, 0, 10000);
    d_->战斗结束();
    Run(5.6f);
    EXPECT_EQ(SaveManager::GetRankData()->rankPoint, 100);
}

TEST_F(SettlementSquadTest, SeasonAchievementsByTheLeadFighter) {
    struct Case {
        int lead;
        std::vector<int> slots;  // before the last bout, which the own side wins
        const char* key;
        int progress;
    };
    // The number in the first lineup place decides which achievement counts. Lead 70 also needs a
    // sweep: starting from {0, 2} ends 3-0 and counts, while {1, 2} ends 3-1 and does not.
    const Case cases[] = {
        {71, {2, 2}, "赛季成就2", 1},
        {70, {0, 2}, "赛季成就3", 1},  // 3-0
        {70, {1, 2}, "赛季成就3", 0},  // 3-1
        {69, {0, 2}, "赛季成就4", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key + std::to_string(c.lead));
        Reset();
        g_->是否计算积分 = true;
        // Progress is not part of the world, so Reset leaves it; without this call an earlier
        // row's progress would carry over.
        SaveManager::ResetAllAchievement();
        d_->战斗结果.clear();
        g_->己方阵容[0] = c.lead;
        g_->双方当前登场位 = c.slots;
        Fighters(9000, 10000, 0, 10000);
        d_->战斗结束();
        Run(5.6f);
        EXPECT_EQ(SaveManager::GetAchievementData(c.key, 0)->currentProgress, c.progress);
    }
}

// ---- the result panel ----------------------------------------------------------------------------

class SettlementPanelTest : public SettlementTest {
protected:
    void Reset() override {
        SettlementTest::Reset();
        engine::GameObject* canvas = world_->CreateObject("画布");
        // The panels belong to the new world, so this pointer is renewed on every reset; one from
        // before it would dangle.
        panels_ = 战斗UI管理脚本::创建战斗面板(canvas);
        world_->Step(kFrame);
    }

    // Which of 再战, 退出, 玩法复活, 玩法继续 are shown.
    std::vector<bool> Buttons() {
        std::vector<bool> out;
        // activeSelf is the button's own flag, so the answer does not depend on whether the panels
        // above it are shown.
        for (auto& button : panels_->战斗结束按钮) out.push_back(button->gameObject()->activeSelf());
        return out;
    }

    战斗UI管理脚本* panels_ = nullptr;
};

TEST_F(SettlementPanelTest, ButtonsAndTextByMode) {
    struct Case {
        const char* mode;
        const char* result;
        std::vector<bool> buttons;
        const char* text;
    };
    // Gauntlet wins show 150 because full health gives 75 and the 200 s left are capped at 75. An
    // endless win offers to go on instead of a rematch, and an endless loss offers revival. War
    // rows pay nothing at wave 0.
    const std::vector<Case> cases = {
        {"忍术对战", "胜利", {true, true, false, false}, "金币+0"},
        {"群雄大战", "失败", {true, true, false, false}, "金币+0"},
        {"强者挑战", "胜利", {true, true, false, false}, "分数：150\n金币+5"},
        {"强者挑战", "失败", {true, true, false, false}, "金币+0"},
        {"无尽试炼", "胜利", {false, true, false, true}, "金币+1"},
        {"无尽试炼", "失败", {true, true, true, false}, "金币+0"},
        {"忍术擂台", "胜利", {false, true, false, false}, "金币+0"},
        {"演练模式", "平局", {false, true, false, false}, "金币+0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + c.result);
        Reset();
        ASSERT_NE(panels_, nullptr);
        ASSERT_EQ(panels_->战斗结束按钮.size(), 4u);
        g_->玩法模式 = 玩法模式值::解析(c.mode);
        g_->群战关卡选择 = "Melvrik战场";
        // The bet goes on the opposing side, so the arena row, a win for the own side, pays 0.
        g_->忍术擂台助威方 = 1;
        Fighters(10000, 10000, 0, 10000);
        d_->战斗倒计时 = 200;
        d_->战斗结果 = c.result;
        d_->结束面板();
        EXPECT_TRUE(panels_->战斗结束面板->activeSelf());
        EXPECT_TRUE(panels_->奖励结算面板->activeSelf());
        EXPECT_EQ(panels_->奖励结算文本->text, c.text);
        EXPECT_EQ(Buttons(), c.buttons);
    }
}

// A section the end cannot store (the save folder a file, or a section's file a folder, as a full
// or read-only folder refuses the write) is not shown as stored: the panel adds its line, and a
// section that was stored keeps the battle's values.
TEST_F(SettlementPanelTest, ASaveThatFailsIsToldOnThePanel) {
    namespace fs = std::filesystem;
    struct Case {
        const char* mode;
        const char* result;
        const char* blocked;  // what stands in the way: the save folder, or a section file
        const char* text;
    };
    const std::string folder = data_.In(SaveSystem::kFolderName);
    const Case cases[] = {
        {"强者挑战", "胜利", SaveSystem::kFolderName, "分数：150\n金币+5\n结果未能保存"},
        {"强者挑战", "胜利", SaveSystem::kPlayFile, "分数：150\n金币+5\n结果未能保存"},
        {"强者挑战", "胜利", SaveSystem::kBaseFile, "分数：150\n金币+5\n结果未能保存"},
        {"无尽试炼", "胜利", SaveSystem::kPlayFile, "金币+1\n结果未能保存"},
        {"无尽试炼", "失败", SaveSystem::kFolderName, "金币+0\n结果未能保存"},
        {"忍术对战", "胜利", SaveSystem::kBaseFile, "金币+0\n结果未能保存"},
        {"群雄大战", "失败", SaveSystem::kFolderName, "金币+0\n结果未能保存"},
        // Nothing in the way: no line.
        {"强者挑战", "胜利", "", "分数：150\n金币+5"},
        {"无尽试炼", "胜利", "", "金币+1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + c.result + " " + c.blocked);
        Reset();
        fs::remove_all(folder);
        const std::string blocked = c.blocked;
        // A plain file in the folder's place blocks both sections. A directory in the place of one
        // section's file blocks that section only, and the other can still be written.
        if (blocked == SaveSystem::kFolderName) {
            std::ofstream(folder) << "not a folder";
        } else if (!blocked.empty()) {
            fs::create_directories(folder + "/" + blocked);
        }
        g_->玩法模式 = 玩法模式值::解析(c.mode);
        g_->群战关卡选择 = "Melvrik战场";
        // With 3 coins beforehand, the gain shown on the panel differs from the balance that is
        // saved: a gauntlet win shows +5 and stores 8.
        g_->金币数量 = 3;
        Fighters(10000, 10000, 0, 10000);
        d_->战斗倒计时 = 200;
        d_->战斗结果 = c.result;
        engine::LogCapture log;
        d_->结束面板();
        EXPECT_EQ(panels_->奖励结算文本->text, c.text);
        EXPECT_TRUE(panels_->奖励结算面板->activeSelf());
        if (blocked.empty()) continue;
        EXPECT_TRUE(log.Contains("写入失败")) << "the log says which write failed";
        // A section that was stored holds the battle's values.
        if (blocked == SaveSystem::kPlayFile) {
            EXPECT_EQ(SavedCoins(), g_->金币数量);
        }
        if (blocked == SaveSystem::kBaseFile && std::string(c.mode) == "强者挑战") {
            std::shared_ptr<存档类玩法> play = SaveSystem::读取玩法存档();
            ASSERT_TRUE(play);
            // Reset leaves the gauntlet target unset, and the score lands at index 0.
            EXPECT_EQ(play->强者挑战最高分[0], 150);
        }
    }
    fs::remove_all(folder);
}

// Without a play record the end still pays and shows its panel, and says the floor or score was
// not stored.
TEST_F(SettlementPanelTest, AMissingPlayRecordIsToldAndNotRead) {
    struct Case {
        const char* mode;
        const char* text;
    };
    // The gauntlet pays by difficulty and needs no record. The endless pay goes by the floor,
    // which cannot be read here, so it is 0.
    const Case cases[] = {{"强者挑战", "分数：150\n金币+5\n结果未能保存"}, {"无尽试炼", "金币+0\n结果未能保存"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        Reset();
        g_->玩法模式 = 玩法模式值::解析(c.mode);
        Fighters(10000, 10000, 0, 10000);
        d_->战斗倒计时 = 200;
        d_->战斗结果 = "胜利";
        // Cleared only after Reset, which creates a new record, and put back straight after the
        // call because the pointer is static.
        存档读档脚本::存档实例玩法 = nullptr;
        engine::LogCapture log;
        d_->结束面板();
        存档读档脚本::存档实例玩法 = std::make_shared<存档类玩法>(存档读档脚本::DefaultPlayRecord());
        EXPECT_EQ(panels_->奖励结算文本->text, c.text);
        EXPECT_TRUE(log.Contains("no play record"));
        EXPECT_EQ(SavedCoins(), g_->金币数量) << "the coins are stored still";
    }
}

TEST_F(SettlementPanelTest, TheEndLeavesTheGamePausedWhenThePausePanelIsOpen) {
    Fighters(10000, 10000, 50, 100);
    panels_->暂停游戏();
    ASSERT_FLOAT_EQ(engine::Time::timeScale(), 0);
    d_->战斗结束();
    // Without the pause panel the end sets the scale back to 1. With it open, the scale stays 0
    // until the player continues.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
    panels_->继续();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(SettlementPanelTest, BannerShowsTheOutcomeFromThePlayersSide) {
    struct Case {
        const char* mode;
        const char* end;  // "通用", "群战" or "擂台"
        const char* result;
        int backed;
        const char* sprite;
        const char* state;
    };
    const Case cases[] = {
        {"忍术对战", "通用", "胜利", 0, "胜图", "胜利"},
        {"忍术对战", "通用", "失败", 0, "败图", "失败"},
        {"忍术对战", "通用", "平局", 0, "平图", "平局"},
        {"群雄大战", "群战", "胜利", 0, "胜图", "胜利"},
        {"群雄大战", "群战", "失败", 0, "败图", "失败"},
        {"忍术擂台", "擂台", "胜利", 0, "胜图", "胜利"},
        {"忍术擂台", "擂台", "胜利", 1, "败图", "失败"},  // the own side won, the bet did not
        {"忍术擂台", "擂台", "失败", 1, "胜图", "胜利"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + c.result + std::to_string(c.backed));
        Reset();
        engine::GameObject* banner = world_->CreateObject("过场展示");
        auto* image = banner->AddComponent<engine::UIImage>();
        auto* animator = banner->AddComponent<engine::Animator>();
        for (const char* state : {"静止", "胜利", "失败", "平局"}) {
            auto clip = std::make_shared<engine::AnimationClip>();
            clip->name = state;
            clip->length = 1;
            animator->AddClip(clip);
        }
        // The banner picks its sprite by position: 3 for a win, 4 for a loss and 5 for a draw. The
        // first three entries only fill the places before them.
        banner->AddComponent<贴图存储脚本>()->贴图 = {"零", "一", "二", "胜图", "败图", "平图"};
        panels_->过场展示 = banner;
        g_->玩法模式 = 玩法模式值::解析(c.mode);
        g_->忍术擂台助威方 = c.backed;
        const std::string end = c.end;
        if (end == "通用") {
            const bool win = std::string(c.result) == "胜利", loss = std::string(c.result) == "失败";
            // The general end judges by health, so the wanted result is set up as 100 against 50,
            // 50 against 100, or 50 against 50.
            Fighters(win ? 100 : 50, 100, loss ? 100 : 50, 100);
            d_->战斗结束();
            Run(1.05f);
        } else {
            if (end == "群战") d_->群战玩法战斗结束(c.result);
            else d_->忍术擂台玩法战斗结束(c.result);
            // War and arena ends show the banner after about 1.5 s, the general end after 1 s.
            Run(1.55f);
        }
        EXPECT_EQ(image->sprite, c.sprite);
        EXPECT_TRUE(animator->IsCurrent(c.state));
    }
}

// ---- the battle scene from start to result panel -----------------------------------------------

// Runs `press` inside the next frame, as a button press would (a scene load then waits for the
// frame's end).
engine::Routine InNextFrame(std::function<void()> press) {
    // The coroutine is suspended here, so `press` is taken by value and lives in its frame; a
    // reference to the caller's temporary would be dangling when the next frame resumes it.
    co_await engine::NextFrame{};
    press();
}

// Runs ranked squad battles in the loaded battle scene, in one world for the whole test. The
// global state and roster are reached through the same pointers across scene loads, while the
// director and panels are looked up again for each scene.
class SettlementScenarioTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Random::Seed(23);
        PrepareBattleScene();

        g_ = world_.CreateObject("全局管理")->AddComponent<全局管理脚本>();
        pool_ = AddFighterRoster(world_, 6, templates_);
        g_->玩法模式 = 玩法::忍术对战;
        g_->玩法模式细分 = 玩法细分::人机小队;
        g_->是否小队模式 = true;
        g_->是否计算积分 = true;
        g_->获胜积分奖励 = 30;
        g_->失败积分惩罚 = 30;
        g_->己方阵容 = {0, 1, 2, -1, -1, -1, -1, -1, -1};
        g_->敌方阵容 = {3, 4, 5, -1, -1, -1, -1, -1, -1};
        g_->双方当前登场位 = {0, 0};
        // The first pair has to be chosen by hand; for later bouts the squad sequence does it.
        g_->己方登场角色 = templates_[0].get();
        g_->敌方登场角色 = templates_[3].get();
        SaveManager::SetRankPoint(100);
        SaveManager::SetWinStreak(0);
    }

    void Run(float seconds) { RunFrames(world_, seconds); }

    战斗通用事件* StartBout() { return StartBattleScene(world_); }

    engine::ScratchDataFolder data_{"settlement-scene"};
    engine::World world_;
    全局管理脚本* g_ = nullptr;
    预制体池* pool_ = nullptr;
    std::vector<std::unique_ptr<engine::GameObject>> templates_;
};

TEST_F(SettlementScenarioTest, RankedSquadSweepSettlesOnceAtTheEnd) {
    for (int bout = 0; bout < 3; ++bout) {
        SCOPED_TRACE(bout);
        战斗通用事件* d = StartBout();
        ASSERT_NE(d, nullptr);
        Character* foe = g_->敌方角色实例.Get();
        ASSERT_NE(foe, nullptr);
        // The clone's name shows which template entered: number 3, then 4, then 5, as each defeat
        // moves the opposing slot on.
        EXPECT_EQ(foe->底座对象()->name, "角色" + std::to_string(3 + bout) + "(Clone)");
        // No end is called here. The running battle has to notice the fallen fighter and start the
        // sequence by itself.
        foe->当前血量 = 0;
        Run(0.1f);
        EXPECT_EQ(d->战斗结果, "胜利");
        EXPECT_EQ(SaveManager::GetRankData()->rankPoint, 100);  // no settlement per bout
        if (bout < 2) {
            Run(5.1f);  // banner, next members, then the loading scene
            EXPECT_EQ(world_.activeSceneName(), "战斗加载场景");
            EXPECT_EQ(g_->双方当前登场位, (std::vector<int>{0, bout + 1}));
        }
    }
    // After the third win the opposing squad is used up, so no loading scene follows, and the
    // settlement comes about 5.5 s after the result.
    Run(5.6f);
    EXPECT_EQ(world_.activeSceneName(), "通用战斗场景");
    EXPECT_EQ(SaveManager::GetRankData()->rankPoint, 130);
    EXPECT_EQ(SaveManager::GetRankData()->winStreak, 1);
    战斗UI管理脚本* panels = 战斗UI管理脚本::Instance.Get();
    ASSERT_NE(panels, nullptr);
    ASSERT_NE(panels->奖励结算文本.Get(), nullptr);
    EXPECT_EQ(panels->奖励结算文本->text, "积分：+30");
    EXPECT_TRUE(panels->战斗结束面板->activeSelf());
    EXPECT_TRUE(panels->奖励结算面板->activeSelf());

    // Leaving through the pause panel once the battle is decided records no loss.
    world_.StartTask(InNextFrame([panels] { panels->强制退出(); }));
    Run(0.1f);
    EXPECT_EQ(world_.activeSceneName(), "主界面");
    EXPECT_EQ(SaveManager::GetRankData()->rankPoint, 130);
    EXPECT_EQ(SaveManager::GetRankData()->winStreak, 1);
}

TEST_F(SettlementScenarioTest, ForcedQuitWhileUndecidedRecordsALoss) {
    StartBout();
    战斗UI管理脚本* panels = 战斗UI管理脚本::Instance.Get();
    ASSERT_NE(panels, nullptr);
    world_.StartTask(InNextFrame([panels] { panels->强制退出(); }));
    Run(0.1f);
    // The stake is taken off once: 100 - 30 = 70.
    EXPECT_EQ(SaveManager::GetRankData()->rankPoint, 70);
    EXPECT_EQ(SaveManager::GetRankData()->winStreak, 0);
}

// A bout's result settles nothing: leaving between two bouts, or between the last bout's end and
// the settlement 5.5 s later, is leaving a ranked battle undecided, and records the loss once.
TEST_F(SettlementScenarioTest, ForcedQuitBeforeTheSettlementRecordsALossOnce) {
    struct Case {
        const char* label;
        int boutsWon;       // bouts won before the quit (the last one is the one whose end it follows)
        float afterResult;  // seconds after that bout's result
    };
    // Each wait starts about 0.1 s after the result. The second row therefore quits near 4.9 s,
    // before the load at 5 s, and the third near 5.1 s, before the settlement at 5.5 s.
    const Case cases[] = {
        {"after the first bout's banner", 1, 1.0f},
        {"just before the next bout loads", 1, 4.8f},
        {"after the last bout, before the settlement", 3, 5.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // SetUp runs once for the whole table, so each row puts back the points, streak, slots and
        // first fighters itself.
        SaveManager::SetRankPoint(100);
        SaveManager::SetWinStreak(0);
        g_->双方当前登场位 = {0, 0};
        g_->己方登场角色 = templates_[0].get();
        g_->敌方登场角色 = templates_[3].get();
        for (int bout = 0; bout < c.boutsWon; ++bout) {
            战斗通用事件* d = StartBout();
            ASSERT_NE(d, nullptr);
            ASSERT_NE(g_->敌方角色实例.Get(), nullptr);
            g_->敌方角色实例->当前血量 = 0;
            Run(0.1f);
            ASSERT_EQ(d->战斗结果, "胜利");
            if (bout + 1 < c.boutsWon) Run(5.1f);  // on to the next bout
        }
        Run(c.afterResult);
        ASSERT_EQ(world_.activeSceneName(), "通用战斗场景");
        战斗UI管理脚本* panels = 战斗UI管理脚本::Instance.Get();
        ASSERT_NE(panels, nullptr);
        world_.StartTask(InNextFrame([panels] { panels->强制退出(); }));
        Run(0.1f);
        EXPECT_EQ(world_.activeSceneName(), "主界面");
        EXPECT_EQ(SaveManager::GetRankData()->rankPoint, 70);
        EXPECT_EQ(SaveManager::GetRankData()->winStreak, 0);
        // Six seconds are more than the 5.5 s the settlement would have waited. If the sequence
        // had survived the scene change, it would alter the points now.
        Run(6);  // the squad sequence of the left scene settles nothing afterwards
        EXPECT_EQ(SaveManager::GetRankData()->rankPoint, 70);
        EXPECT_EQ(SaveManager::GetRankData()->winStreak, 0);
    }
}

TEST_F(SettlementScenarioTest, RankedRematchStakesForNoPointsAndNoStreak) {
    SaveManager::SetRankPoint(0);
    SaveManager::SetWinStreak(0);
    // Both stakes start at 0, so the 30s checked below cannot be left over from SetUp.
    g_->获胜积分奖励 = g_->失败积分惩罚 = 0;
    战斗通用事件* d = StartBout();
    ASSERT_NE(d, nullptr);
    战斗UI管理脚本* panels = 战斗UI管理脚本::Instance.Get();
    ASSERT_NE(panels, nullptr);
    world_.StartTask(InNextFrame([panels] { panels->再战(); }));
    Run(0.1f);
    EXPECT_EQ(g_->获胜积分奖励, 30);
    EXPECT_EQ(g_->失败积分惩罚, 30);
}

TEST_F(SettlementScenarioTest, WarOnTheForestStageLostAtWaveTenPaysSixCoins) {
    g_->玩法模式 = 玩法::群雄大战;
    g_->玩法模式细分 = 玩法细分值{};
    g_->是否小队模式 = false;
    g_->群战关卡选择 = "Melvrik战场";
    g_->群战敌人血量倍率 = 1;
    g_->金币数量 = 0;
    // The war stage needs the roster entry at this index, and the test roster is shorter. Copies
    // of row 0 fill it up; the comparison is <= because the index itself must exist.
    while (static_cast<int>(pool_->忍者池.角色信息.size()) <= MyTools::魔像序号)
        pool_->忍者池.角色信息.push_back(pool_->忍者池.角色信息[0]);
    world_.LoadScene("通用战斗场景");
    Run(3.1f);  // the start sequence: 0.2 + 1.3 + 1.5 s
    战斗通用事件* d = 战斗通用事件::Instance.Get();
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(d->是否战斗状态);
    // One wave short of ten with the countdown nearly out, so the scene's own spawning step moves
    // the battle to wave 10.
    d->当前层数 = 9;
    d->群雄大战刷怪倒计时 = 0.01f;
    Run(0.1f);
    ASSERT_EQ(d->当前层数, 10);
    Character* own = g_->己方角色实例.Get();
    ASSERT_NE(own, nullptr);
    own->当前血量 = 0;
    Run(3.2f);
    EXPECT_EQ(d->战斗结果, "失败");
    // A loss at wave 10 pays 10 / 10 + 10 / 2 = 6, with no win bonus, and the file and the panel
    // must agree with it.
    EXPECT_EQ(g_->金币数量, 6);
    std::shared_ptr<存档类基本> base = SaveSystem::读取基本存档();
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(base->金币数量, 6);
    战斗UI管理脚本* panels = 战斗UI管理脚本::Instance.Get();
    ASSERT_NE(panels, nullptr);
    EXPECT_EQ(panels->奖励结算文本->text, "金币+6");
}

}  // namespace
