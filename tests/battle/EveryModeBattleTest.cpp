// Every mode of the battle scene from the launcher's global state to its result panel, headless
// and seeded, with the real roster tables (every row plays the placeholder fighter) and the
// placeholder's computer opponent on both sides.
//
// How each case reaches its end:
// - Versus, gauntlet and endless battles are fought out by the computer controls. Their battle
//   timer is cut to a short limit once the battle runs, so a bout that nobody wins in time ends
//   through the timer's own judgement by health ratio.
// - Squad bouts go on through the loading scene ("战斗加载场景", empty here: the test loads the
//   battle scene again, as the loading scene would) until the squad is done.
// - The arena has no time limit: it is fought for a while; if no side has lost two fighters by
//   then, the opposing side's fighters are struck down one at a time (health 0, their own death
//   path) until it ends.
// - The war mode's waves take far too long: the war cases jump the director's wave number (the
//   forest stage) or kill counts (the invasion stage) and let the own fighter fall.
// - Practice and test modes never end by themselves: they show the revival of the fallen opposing
//   fighter after 4 s and leave through the pause panel's exit.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "BattleDriver.h"
#include "battle/启动参数.h"
#include "battle/战斗UI管理脚本.h"
#include "battle/战斗通用事件.h"
#include "battle/通用战斗场景.h"
#include "control/人机控制脚本.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Routine.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"
#include "engine/World.h"
#include "engine/headless/ScratchDataFolder.h"
#include "fighter/Character.h"
#include "state/ObjectPool.h"
#include "state/SaveManager.h"
#include "state/SaveSystem.h"
#include "state/全局管理脚本.h"
#include "state/存档读档脚本.h"
#include "state/预制体池.h"

namespace {

constexpr float kFrame = BattleDriver::kFrame;
constexpr int kStartCoins = 100;

// What a finished battle must have written.
enum class 结算 {
    对战,        // result panel, no coins, the base section written
    小队,        // squad over: result panel, nothing paid, nothing written
    排位小队,    // squad over: ladder points ±30 from 0, the reward text
    无尽,        // a win pays 1 coin on floor 12 and moves to floor 13 (play section written)
    强者普通,    // a win pays 5 coins and stores the score
    强者困难,    // a win pays 12 coins and stores the score
    擂台,        // backing the own side with 10 coins: a win pays 20
    群战森林,    // lost at wave 10 with ratio 1: 6 coins
    群战入侵,    // lost after 2 plain and 1 strengthened kill: 3*2 + 6*1 = 12 coins
    复活,        // practice and test: the fallen opposing fighter comes back
};

struct ModeCase {
    const char* label;
    const char* mode;
    const char* sub;
    结算 expect;
    std::function<void(启动参数&)> options;  // extra launcher options
    // Cases that must be won: 2 s into every bout the opposing fighter is struck down (health 0,
    // its own death path), so the paying branch of the settlement is the one shown.
    bool 击倒敌方 = false;
};

engine::Routine InNextFrame(std::function<void()> press) {
    co_await engine::NextFrame{};
    press();
}

// The battle scene with the real tables, ready for a case of type P.
template <class P>
class EveryModeFixture : public ::testing::TestWithParam<P> {
protected:
    static void SetUpTestSuite() { engine::Resources::LoadAll(); }

    void SetUp() override {
        engine::Random::Seed(20261227);
        PrepareBattleScene();
        存档读档脚本::存档实例玩法->无尽试炼当前层 = 12;

        world_ = StartingWorld(g_, pool_);
        driver_.world = world_.get();
        SaveManager::SetRankPoint(0);
        SaveManager::SetWinStreak(0);
    }

    void TearDown() override { world_.reset(); }

    战斗通用事件* D() const { return driver_.D(); }
    战斗UI管理脚本* Panels() const { return driver_.Panels(); }
    bool ResultPanelShown() const { return driver_.ResultPanelShown(); }
    void Frame() { driver_.Frame(); }
    bool RunUntil(const std::function<bool()>& done, int budget) { return driver_.RunUntil(done, budget); }
    void Run(float seconds) { driver_.Run(seconds); }

    // The opposing side's live fighters struck down, one per call.
    void StrikeDownOneFoe() {
        for (Character* c : world_->FindObjectsOfType<Character>())
            if (c->角色归属 == "敌方" && c->当前血量 > 0) {
                c->当前血量 = 0;
                return;
            }
    }

    bool Running() const { return driver_.Running(); }

    // The launcher's options for `mode` and `sub` (and `extra`) written to the global state.
    void WriteOptions(const char* mode, const char* sub, const std::function<void(启动参数&)>& extra) {
        启动参数 options;
        options.玩法模式 = mode;
        options.玩法模式细分 = sub;
        if (extra) extra(options);
        std::string error;
        ASSERT_TRUE(options.写入(*g_, *pool_, error)) << error;
    }

    engine::ScratchDataFolder data_{"every-mode"};
    std::unique_ptr<engine::World> world_;
    全局管理脚本* g_ = nullptr;
    预制体池* pool_ = nullptr;
    BattleDriver driver_;
};

class EveryModeBattleTest : public EveryModeFixture<ModeCase> {};

TEST_P(EveryModeBattleTest, RunsFromTheLauncherStateToItsEnd) {
    const ModeCase& c = GetParam();
    driver_.strikeFoe = c.击倒敌方;
    ASSERT_NO_FATAL_FAILURE(WriteOptions(c.mode, c.sub, c.options));
    g_->金币数量 = kStartCoins;
    const int floor = 存档读档脚本::存档实例玩法->无尽试炼当前层;

    world_->LoadScene(k通用战斗场景);
    ASSERT_TRUE(RunUntil([&] { return Running(); }, 60 * 8)) << "the start sequence did not end";
    ASSERT_NE(D(), nullptr);
    // The mode's own set-up: the gauntlet's boss health, the endless squad's three members.
    if (c.expect == 结算::强者普通 || c.expect == 结算::强者困难) {
        ASSERT_NE(g_->敌方角色实例.Get(), nullptr);
        EXPECT_EQ(g_->敌方角色实例->总血量, c.expect == 结算::强者普通 ? 15000 : 30000);
    }
    if (std::string(c.mode) == "无尽试炼" && std::string(c.sub) == "无尽小队") {
        ASSERT_EQ(D()->无尽小队角色.size(), 3u);
        for (const engine::Ref<engine::GameObject>& member : D()->无尽小队角色) EXPECT_NE(member, nullptr);
    }

    if (c.expect == 结算::复活) {
        Run(3);  // both sides fight a little
        Character* foe = g_->敌方角色实例.Get();
        ASSERT_NE(foe, nullptr);
        const engine::Ref<Character> fallen = foe;
        foe->当前血量 = 0;
        ASSERT_TRUE(RunUntil([&] { return g_->敌方角色实例.Get() != fallen.Get() && g_->敌方角色实例 != nullptr; },
                             60 * 5))
            << "no revival within 5 s";
        Character* back = g_->敌方角色实例.Get();
        EXPECT_GT(back->当前血量, 0);
        EXPECT_TRUE(D()->战斗结果.empty()) << "practice has no result";
        EXPECT_TRUE(D()->是否战斗状态);
        战斗UI管理脚本* panels = Panels();
        ASSERT_NE(panels, nullptr);
        world_->StartTask(InNextFrame([panels] { panels->退出(); }));
        Run(0.1f);
        EXPECT_EQ(world_->activeSceneName(), "主界面");
        EXPECT_EQ(g_->金币数量, kStartCoins);
        return;
    }

    if (c.expect == 结算::群战森林) {
        D()->当前层数 = 9;
        D()->群雄大战刷怪倒计时 = 0.01f;
        Run(0.1f);
        ASSERT_EQ(D()->当前层数, 10);
        ASSERT_NE(g_->己方角色实例.Get(), nullptr);
        g_->己方角色实例->当前血量 = 0;
    } else if (c.expect == 结算::群战入侵) {
        D()->击败Melvrik数量 = 2;
        D()->击败强化Melvrik数量 = 1;
        ASSERT_NE(g_->己方角色实例.Get(), nullptr);
        g_->己方角色实例->当前血量 = 0;
    } else if (c.expect == 结算::擂台) {
        if (!RunUntil([&] { return !D() || !D()->战斗结果.empty(); }, 60 * 60)) {
            for (int i = 0; i < 8 && D() && D()->战斗结果.empty(); ++i) {
                StrikeDownOneFoe();
                Run(0.5f);
            }
        }
    }

    // Squads need several bouts of kBoutTimeLimit plus about 10 s of banners and starts each.
    const int budget = 60 * 260;
    ASSERT_TRUE(RunUntil([&] { return ResultPanelShown(); }, budget))
        << "no result panel after " << driver_.frames << " frames, " << driver_.bouts << " bouts; result '"
        << (D() ? D()->战斗结果 : std::string("no director")) << "' scene " << world_->activeSceneName();
    Run(0.2f);

    const std::string result = D()->战斗结果;
    const bool won = result == "胜利";
    if (c.击倒敌方) {
        EXPECT_EQ(result, "胜利");
    }
    SCOPED_TRACE("result " + result + " after " + std::to_string(driver_.bouts) + " bouts, " + std::to_string(driver_.frames) + " frames");
    const auto base = SaveSystem::读取基本存档();
    const auto play = SaveSystem::读取玩法存档();
    const std::string reward = Panels()->奖励结算文本 != nullptr ? Panels()->奖励结算文本->text : std::string();

    switch (c.expect) {
    case 结算::对战:
        EXPECT_EQ(g_->金币数量, kStartCoins);
        ASSERT_NE(base, nullptr) << "the base section is written";
        EXPECT_EQ(base->金币数量, kStartCoins);
        EXPECT_EQ(reward, "金币+0");
        break;
    case 结算::小队:
        EXPECT_GE(driver_.bouts, 3) << "a squad battle takes at least three bouts";
        EXPECT_EQ(g_->金币数量, kStartCoins);
        EXPECT_EQ(base, nullptr) << "a squad battle pays nothing and writes no base section";
        break;
    case 结算::排位小队: {
        EXPECT_GE(driver_.bouts, 3);
        const int a = g_->双方当前登场位[0], b = g_->双方当前登场位[1];
        const int points = SaveManager::GetRankData()->rankPoint;
        if (a < b) {
            EXPECT_EQ(points, 30);
            EXPECT_EQ(SaveManager::GetRankData()->winStreak, 1);
            EXPECT_EQ(reward, "积分：+30");
        } else if (b < a) {
            EXPECT_EQ(points, 0);  // 0 - 30, floored at 0
            EXPECT_EQ(reward, "积分：-30");
        } else {
            EXPECT_EQ(points, 0);
            EXPECT_EQ(reward, "积分不变！");
        }
        EXPECT_EQ(g_->金币数量, kStartCoins);
        break;
    }
    case 结算::无尽:
        ASSERT_NE(base, nullptr);
        EXPECT_EQ(g_->金币数量, kStartCoins + (won ? 1 : 0));
        EXPECT_EQ(base->金币数量, g_->金币数量);
        if (won) {
            ASSERT_NE(play, nullptr) << "a won floor writes the play section";
            EXPECT_EQ(play->无尽试炼当前层, floor + 1);
            EXPECT_GE(play->无尽试炼最高层, floor);
            EXPECT_GE(play->无尽当前血量比例, 0.01f);
        } else {
            EXPECT_EQ(存档读档脚本::存档实例玩法->无尽试炼当前层, floor);
        }
        break;
    case 结算::强者普通:
    case 结算::强者困难: {
        ASSERT_NE(base, nullptr);
        const int pay = c.expect == 结算::强者普通 ? 5 : 12;
        EXPECT_EQ(g_->金币数量, kStartCoins + (won ? pay : 0));
        EXPECT_EQ(base->金币数量, g_->金币数量);
        if (won) {
            ASSERT_NE(play, nullptr) << "a new best score writes the play section";
            ASSERT_FALSE(play->强者挑战最高分.empty());
            EXPECT_GT(play->强者挑战最高分[0], 0);
            EXPECT_EQ(reward, "分数：" + std::to_string(play->强者挑战最高分[0]) + "\n金币+" + std::to_string(pay));
        }
        break;
    }
    case 结算::擂台:
        ASSERT_NE(base, nullptr);
        EXPECT_EQ(g_->金币数量, kStartCoins + (won ? 20 : 0));
        EXPECT_EQ(base->金币数量, g_->金币数量);
        break;
    case 结算::群战森林:
        EXPECT_EQ(result, "失败");
        EXPECT_EQ(g_->金币数量, kStartCoins + 6);
        ASSERT_NE(base, nullptr);
        EXPECT_EQ(base->金币数量, kStartCoins + 6);
        EXPECT_EQ(reward, "金币+6");
        break;
    case 结算::群战入侵:
        EXPECT_EQ(result, "失败");
        EXPECT_EQ(g_->金币数量, kStartCoins + 12);
        ASSERT_NE(base, nullptr);
        EXPECT_EQ(base->金币数量, kStartCoins + 12);
        EXPECT_EQ(reward, "金币+12");
        break;
    case 结算::复活:
        break;
    }

    // The battle has stopped for good: nothing pays or saves twice.
    const int coins = g_->金币数量;
    Run(3);
    EXPECT_EQ(g_->金币数量, coins);
}

// A drawn versus battle shows the draw banner: picture 5 and the state "平局".
using EveryModeBannerTest = EveryModeBattleTest;
TEST_F(EveryModeBannerTest, ADrawShowsTheDrawBanner) {
    启动参数 options;
    options.玩法模式 = "忍术对战";
    options.玩法模式细分 = "人机单人";
    std::string error;
    ASSERT_TRUE(options.写入(*g_, *pool_, error)) << error;
    world_->LoadScene(k通用战斗场景);
    ASSERT_TRUE(RunUntil([&] { return Running(); }, 60 * 8));
    Character* own = g_->己方角色实例.Get();
    Character* foe = g_->敌方角色实例.Get();
    ASSERT_TRUE(own && foe);
    own->当前血量 = own->总血量 / 2;
    foe->当前血量 = foe->总血量 / 2;
    D()->战斗结束();
    ASSERT_EQ(D()->战斗结果, "平局");
    for (int i = 0; i < 70; ++i) world_->Step(kFrame);  // the banner comes after 1 s
    engine::GameObject* banner = Panels()->过场展示.Get();
    ASSERT_NE(banner, nullptr);
    ASSERT_NE(banner->GetComponent<engine::UIImage>(), nullptr);
    EXPECT_EQ(banner->GetComponent<engine::UIImage>()->sprite, "平局");
    ASSERT_NE(banner->GetComponent<engine::Animator>(), nullptr);
    EXPECT_TRUE(banner->GetComponent<engine::Animator>()->IsCurrent("平局"));
}

// A won squad battle shows the squad's portraits, each captioned with its fighter's name as the
// fighter table gives it (the six-path bodies' pictures are named otherwise: 饿鬼道 is 六道饿鬼道).
TEST_F(EveryModeBannerTest, TheSquadsResultPortraitsAreCaptionedWithTheirFightersNames) {
    const char* names[] = {"六道饿鬼道", "六道畜生道", "六道人间道"};
    ASSERT_NO_FATAL_FAILURE(WriteOptions("忍术对战", "人机小队", [&](启动参数& o) {
        o.己方阵容 = std::string(names[0]) + "," + names[1] + "," + names[2];
    }));
    world_->LoadScene(k通用战斗场景);
    ASSERT_TRUE(RunUntil([&] { return Running(); }, 60 * 8));
    g_->双方当前登场位 = {2, 2};
    Character* foe = g_->敌方角色实例.Get();
    ASSERT_NE(foe, nullptr);
    foe->当前血量 = foe->总血量 / 2;
    D()->战斗结束();
    ASSERT_EQ(D()->战斗结果, "胜利");
    auto caption = [&](int k) {
        engine::UIImage* image = (k == 0 ? Panels()->结算头像1 : k == 1 ? Panels()->结算头像2 : Panels()->结算头像3).Get();
        const engine::UIText* text = image ? image->gameObject()->GetComponentInChildren<engine::UIText>(true) : nullptr;
        return image && image->gameObject()->activeInHierarchy() && text ? text->text : std::string();
    };
    ASSERT_TRUE(RunUntil([&] { return !caption(2).empty(); }, 60 * 6)) << "no portraits came up";
    for (int k = 0; k < 3; ++k) EXPECT_EQ(caption(k), names[k]) << "portrait " << k + 1;
}

const ModeCase kCases[] = {
    // The foe must fall for the mode's own revival: a foe that gets up by itself is not drawn.
    {"practice", "演练模式", "", 结算::复活, [](启动参数& o) { o.敌方阵容 = "Olvren"; }},
    {"test", "测试模式", "", 结算::复活, [](启动参数& o) { o.敌方阵容 = "Olvren"; }},
    {"versus_computer_single", "忍术对战", "人机单人", 结算::对战, nullptr},
    {"versus_computer_ranked_squad_won", "忍术对战", "人机小队", 结算::排位小队,
     [](启动参数& o) { o.天梯积分 = 0; }, true},
    {"versus_computer_squad", "忍术对战", "人机小队", 结算::小队, nullptr},
    {"versus_computer_ranked_squad", "忍术对战", "人机小队", 结算::排位小队,
     [](启动参数& o) { o.天梯积分 = 0; }},
    {"versus_computer_strong", "忍术对战", "人机强者", 结算::对战, nullptr},
    {"versus_player_single", "忍术对战", "玩家单人", 结算::对战, [](启动参数& o) { o.双人 = true; }},
    {"versus_player_squad", "忍术对战", "玩家小队", 结算::小队, [](启动参数& o) { o.双人 = true; }},
    {"versus_player_strong", "忍术对战", "玩家强者", 结算::对战, [](启动参数& o) { o.双人 = true; }},
    // The war cases end by the own lead's fall: a lead that gets up again (a revive) is not drawn.
    {"war_forest", "群雄大战", "", 结算::群战森林, [](启动参数& o) { o.群战关卡 = "Melvrik战场"; o.己方阵容 = "Ulrevin"; }},
    {"war_invasion", "群雄大战", "", 结算::群战入侵, [](启动参数& o) { o.群战关卡 = "Varreth入侵"; o.己方阵容 = "Ulrevin"; }},
    {"endless_single", "无尽试炼", "", 结算::无尽, nullptr},
    {"endless_squad", "无尽试炼", "无尽小队", 结算::无尽, nullptr},
    {"endless_single_won", "无尽试炼", "", 结算::无尽, nullptr, true},
    {"endless_squad_won", "无尽试炼", "无尽小队", 结算::无尽, nullptr, true},
    {"gauntlet_normal", "强者挑战", "", 结算::强者普通, [](启动参数& o) { o.强者挑战难度 = "普通"; }},
    {"gauntlet_hard", "强者挑战", "", 结算::强者困难, [](启动参数& o) { o.强者挑战难度 = "困难"; }},
    {"gauntlet_normal_won", "强者挑战", "", 结算::强者普通, [](启动参数& o) { o.强者挑战难度 = "普通"; }, true},
    {"gauntlet_hard_won", "强者挑战", "", 结算::强者困难, [](启动参数& o) { o.强者挑战难度 = "困难"; }, true},
    {"arena", "忍术擂台", "", 结算::擂台,
     [](启动参数& o) {
         o.擂台助威方 = 0;
         o.擂台助威金币 = 10;
     }},
};

INSTANTIATE_TEST_SUITE_P(EveryMode, EveryModeBattleTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<ModeCase>& info) { return std::string(info.param.label); });

// ---- the banner's word ----------------------------------------------------------------------------

// How a banner case ends its battle at once, the moment it runs.
enum class 结局 { 胜, 负, 平 };
enum class 终局 {
    血量,      // the general end: by health ratio
    小队末局,  // a squad's last bout (both squads on their third member), then the health ratio
    小队首局,  // a squad's first bout, by health ratio
    群战,      // the war end with the result
    擂台,      // the arena end with the result (the own side backed)
};

struct BannerCase {
    const char* label;
    const char* mode;
    const char* sub;
    终局 how;
    结局 outcome;
    const char* word;  // what the banner must print
    std::function<void(启动参数&)> options;
};

class EveryModeBannerWordTest : public EveryModeFixture<BannerCase> {};

// Every mode and sub-mode with a result, won, lost and drawn where it can be: the banner prints
// the word of the outcome (its state), on the outcome's picture.
TEST_P(EveryModeBannerWordTest, TheBannerPrintsTheOutcome) {
    const BannerCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(WriteOptions(c.mode, c.sub, c.options));
    world_->LoadScene(k通用战斗场景);
    ASSERT_TRUE(RunUntil([&] { return Running(); }, 60 * 8)) << "the start sequence did not end";

    const char* 结果 = c.outcome == 结局::胜 ? "胜利" : c.outcome == 结局::负 ? "失败" : "平局";
    switch (c.how) {
    case 终局::小队末局:
    case 终局::小队首局:
    case 终局::血量: {
        if (c.how == 终局::小队末局) g_->双方当前登场位 = {2, 2};
        Character* own = g_->己方角色实例.Get();
        Character* foe = g_->敌方角色实例.Get();
        ASSERT_TRUE(own && foe);
        own->当前血量 = c.outcome == 结局::负 ? own->总血量 / 2 : own->总血量;
        foe->当前血量 = c.outcome == 结局::胜 ? foe->总血量 / 2 : foe->总血量;
        D()->战斗结束();
        ASSERT_EQ(D()->战斗结果, 结果);
        break;
    }
    case 终局::群战:
        D()->群战玩法战斗结束(结果);
        break;
    case 终局::擂台:
        D()->忍术擂台玩法战斗结束(结果);
        break;
    }
    // Every banner is up 1.5 s after the end; a squad's next bout loads 5 s after it.
    for (int i = 0; i < 60 * 2; ++i) world_->Step(kFrame);

    engine::GameObject* banner = Panels()->过场展示.Get();
    ASSERT_NE(banner, nullptr);
    ASSERT_TRUE(banner->activeInHierarchy());
    auto* word = banner->GetComponentInChildren<engine::UIText>(true);
    ASSERT_NE(word, nullptr);
    EXPECT_TRUE(word->enabled());
    EXPECT_EQ(word->text, c.word);
    EXPECT_EQ(banner->GetComponent<engine::UIImage>()->sprite, c.word) << "the picture of the word";
    EXPECT_TRUE(banner->GetComponent<engine::Animator>()->IsCurrent(c.word));
}

void Ranked(启动参数& o) { o.天梯积分 = 0; }
void TwoPlayers(启动参数& o) { o.双人 = true; }

const BannerCase kBannerCases[] = {
    {"versus_computer_single_won", "忍术对战", "人机单人", 终局::血量, 结局::胜, "胜利", nullptr},
    {"versus_computer_single_lost", "忍术对战", "人机单人", 终局::血量, 结局::负, "失败", nullptr},
    {"versus_computer_single_drawn", "忍术对战", "人机单人", 终局::血量, 结局::平, "平局", nullptr},
    {"versus_computer_strong_won", "忍术对战", "人机强者", 终局::血量, 结局::胜, "胜利", nullptr},
    {"versus_computer_strong_lost", "忍术对战", "人机强者", 终局::血量, 结局::负, "失败", nullptr},
    {"versus_computer_strong_drawn", "忍术对战", "人机强者", 终局::血量, 结局::平, "平局", nullptr},
    {"versus_player_single_won", "忍术对战", "玩家单人", 终局::血量, 结局::胜, "胜利", TwoPlayers},
    {"versus_player_single_lost", "忍术对战", "玩家单人", 终局::血量, 结局::负, "失败", TwoPlayers},
    {"versus_player_single_drawn", "忍术对战", "玩家单人", 终局::血量, 结局::平, "平局", TwoPlayers},
    {"versus_player_strong_won", "忍术对战", "玩家强者", 终局::血量, 结局::胜, "胜利", TwoPlayers},
    {"versus_player_strong_lost", "忍术对战", "玩家强者", 终局::血量, 结局::负, "失败", TwoPlayers},
    {"versus_player_strong_drawn", "忍术对战", "玩家强者", 终局::血量, 结局::平, "平局", TwoPlayers},
    // Squads: the last bout decides the squad battle; a lost bout against the computer is lost.
    {"versus_computer_squad_won", "忍术对战", "人机小队", 终局::小队末局, 结局::胜, "胜利", nullptr},
    {"versus_computer_squad_lost", "忍术对战", "人机小队", 终局::小队末局, 结局::负, "失败", nullptr},
    {"versus_computer_squad_drawn", "忍术对战", "人机小队", 终局::小队末局, 结局::平, "平局", nullptr},
    {"versus_computer_squad_bout_lost", "忍术对战", "人机小队", 终局::小队首局, 结局::负, "失败", nullptr},
    {"versus_computer_squad_bout_drawn", "忍术对战", "人机小队", 终局::小队首局, 结局::平, "平局", nullptr},
    {"versus_computer_ranked_squad_won", "忍术对战", "人机小队", 终局::小队末局, 结局::胜, "胜利", Ranked},
    {"versus_computer_ranked_squad_lost", "忍术对战", "人机小队", 终局::小队末局, 结局::负, "失败", Ranked},
    {"versus_computer_ranked_squad_drawn", "忍术对战", "人机小队", 终局::小队末局, 结局::平, "平局", Ranked},
    {"versus_computer_ranked_squad_bout_won", "忍术对战", "人机小队", 终局::小队首局, 结局::胜, "胜利", Ranked},
    {"versus_computer_ranked_squad_bout_lost", "忍术对战", "人机小队", 终局::小队首局, 结局::负, "失败", Ranked},
    // Two players at one screen: the second player's squad winning is a win.
    {"versus_player_squad_won", "忍术对战", "玩家小队", 终局::小队末局, 结局::胜, "胜利", TwoPlayers},
    {"versus_player_squad_lost", "忍术对战", "玩家小队", 终局::小队末局, 结局::负, "胜利", TwoPlayers},
    {"versus_player_squad_drawn", "忍术对战", "玩家小队", 终局::小队末局, 结局::平, "平局", TwoPlayers},
    {"endless_single_won", "无尽试炼", "", 终局::血量, 结局::胜, "胜利", nullptr},
    {"endless_single_lost", "无尽试炼", "", 终局::血量, 结局::负, "失败", nullptr},
    {"endless_single_drawn", "无尽试炼", "", 终局::血量, 结局::平, "平局", nullptr},
    {"endless_squad_won", "无尽试炼", "无尽小队", 终局::血量, 结局::胜, "胜利", nullptr},
    {"endless_squad_lost", "无尽试炼", "无尽小队", 终局::血量, 结局::负, "失败", nullptr},
    {"endless_squad_drawn", "无尽试炼", "无尽小队", 终局::血量, 结局::平, "平局", nullptr},
    {"gauntlet_won", "强者挑战", "", 终局::血量, 结局::胜, "胜利", [](启动参数& o) { o.强者挑战难度 = "普通"; }},
    {"gauntlet_lost", "强者挑战", "", 终局::血量, 结局::负, "失败", [](启动参数& o) { o.强者挑战难度 = "普通"; }},
    {"gauntlet_drawn", "强者挑战", "", 终局::血量, 结局::平, "平局", [](启动参数& o) { o.强者挑战难度 = "普通"; }},
    // The war and the arena know no draw.
    {"war_forest_won", "群雄大战", "", 终局::群战, 结局::胜, "胜利", [](启动参数& o) { o.群战关卡 = "Melvrik战场"; }},
    {"war_forest_lost", "群雄大战", "", 终局::群战, 结局::负, "失败", [](启动参数& o) { o.群战关卡 = "Melvrik战场"; }},
    {"war_invasion_won", "群雄大战", "", 终局::群战, 结局::胜, "胜利", [](启动参数& o) { o.群战关卡 = "Varreth入侵"; }},
    {"war_invasion_lost", "群雄大战", "", 终局::群战, 结局::负, "失败", [](启动参数& o) { o.群战关卡 = "Varreth入侵"; }},
    {"arena_backed_side_won", "忍术擂台", "", 终局::擂台, 结局::胜, "胜利", [](启动参数& o) { o.擂台助威方 = 0; }},
    {"arena_backed_side_lost", "忍术擂台", "", 终局::擂台, 结局::负, "失败", [](启动参数& o) { o.擂台助威方 = 0; }},
    {"arena_other_side_backed_and_won", "忍术擂台", "", 终局::擂台, 结局::负, "胜利", [](启动参数& o) { o.擂台助威方 = 1; }},
};

INSTANTIATE_TEST_SUITE_P(EveryMode, EveryModeBannerWordTest, ::testing::ValuesIn(kBannerCases),
                         [](const ::testing::TestParamInfo<BannerCase>& info) { return std::string(info.param.label); });

}  // namespace
