// The six-path fighter in real battles from the launcher's global state: a small seeded sample of
// versus bouts under computer control to the result panel (the team and lone bodies against each
// other and two village fighters), the invasion stage of the war mode spawning the real bodies
// and counting its strong kills by their names, and the launcher's refusal of the team where the
// character select hides it.
#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/battle/BattleFixture.h"
#include "tests/roster/PairingBout.h"
#include "battle/启动参数.h"
#include "battle/战斗通用事件.h"
#include "battle/通用战斗场景.h"
#include "control/人机控制脚本.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/headless/ScratchDataFolder.h"
#include "fighter/Character.h"
#include "roster/celestial/six_path/Havrenn.h"
#include "state/E_人机难度.h"
#include "state/ObjectPool.h"
#include "state/全局管理脚本.h"
#include "state/预制体池.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class HavrennBattleTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { engine::Resources::LoadAll(); }
    void SetUp() override {
        engine::Random::Seed(4242);
        PrepareBattleScene();
        world_ = StartingWorld(g_, pool_);
    }
    void TearDown() override {
        world_.reset();
        ObjectPool::Instance().对象池初始化();
    }
    战斗通用事件* D() const { return 战斗通用事件::Instance.Get(); }
    bool ResultShown() const { return pairing::ResultShown(); }
    void ComputersOn() { UnderComputerControl(*world_, E_人机难度::一般); }
    void Step() { world_->Step(kFrame); }

    engine::ScratchDataFolder data_{"havrenn-battle"};
    std::unique_ptr<engine::World> world_;
    全局管理脚本* g_ = nullptr;
    预制体池* pool_ = nullptr;
};

// ---- versus bouts ------------------------------------------------------------------------------

struct Bout {
    const char* own;
    const char* enemy;
    const char* label;
};

class HavrennVersusTest : public HavrennBattleTest, public ::testing::WithParamInterface<Bout> {};

// A 30-s bout under the computer on both sides, to the result panel, with no error line; the
// six-path side (and a team's switched-in bodies) use their skills.
TEST_P(HavrennVersusTest, FightsToTheResultPanelUsingItsSkills) {
    const Bout& b = GetParam();
    启动参数 options;
    options.玩法模式 = "忍术对战";
    options.己方阵容 = b.own;
    options.敌方阵容 = b.enemy;
    options.人机难度 = "一般";
    std::string error;
    ASSERT_TRUE(options.写入(*g_, *pool_, error)) << error;
    engine::LogCapture log;
    world_->LoadScene(k通用战斗场景);
    std::set<std::string> roots, skills;
    bool cut = false;
    int frames = 0;
    for (; frames < 60 * 60 && !ResultShown(); ++frames) {
        战斗通用事件* d = D();
        if (d && d->是否战斗状态 && d->战斗结果.empty()) {
            ComputersOn();
            if (!cut) {
                cut = true;
                d->战斗倒计时 = 30;
            }
            for (Havrenn* h : world_->FindObjectsOfType<Havrenn>()) {
                if (h->底座位置) roots.insert(h->底座位置->gameObject()->name);
                if (h->攻击状态.rfind("一技能", 0) == 0 || h->攻击状态.rfind("二技能", 0) == 0 ||
                    h->攻击状态 == "六道出场")
                    skills.insert(h->角色归属);
            }
        }
        Step();
    }
    EXPECT_TRUE(ResultShown()) << "no result after " << frames << " frames";
    EXPECT_TRUE(roots.count(std::string(b.own) + "(Clone)")) << b.own << " never fought";
    EXPECT_TRUE(skills.count("己方")) << b.own << " used no skill";
    ExpectNoErrorLine(log);
}

const Bout kBouts[] = {
    {"六道集结天道", "Ulrevin", "team_Ulrevin"},
    {"六道集结天道", "Olvren", "team_Olvren"},
    {"六道天道", "Jorrath", "heaven_Jorrath"},
    {"六道天道", "六道集结天道", "heaven_team"},
    {"六道修罗道", "六道地狱道", "asura_hell"},
};

INSTANTIATE_TEST_SUITE_P(Sample, HavrennVersusTest, ::testing::ValuesIn(kBouts),
                         [](const ::testing::TestParamInfo<Bout>& info) {
                             return std::string(info.param.label);
                         });

// ---- the invasion stage ------------------------------------------------------------------------

// The invasion's waves spawn the lone bodies by their fighter-table rows; kills count as strong
// for 天道 and 地狱道 (the latter only on its second, real death), plain for the others.
TEST_F(HavrennBattleTest, TheInvasionSpawnsTheBodiesWaveByWaveAndCountsStrongKillsByName) {
    启动参数 options;
    options.玩法模式 = "群雄大战";
    options.群战关卡 = "Varreth入侵";
    options.己方阵容 = "Ulrevin";
    std::string error;
    ASSERT_TRUE(options.写入(*g_, *pool_, error)) << error;
    world_->LoadScene(k通用战斗场景);
    auto running = [&] { return D() && D()->是否战斗状态; };
    for (int i = 0; i < 60 * 8 && !running(); ++i) Step();
    ASSERT_TRUE(running());
    战斗通用事件* d = D();
    ASSERT_EQ(d->群战Varreth入侵角色预制体.size(), 8u);
    const char* expected[] = {"六道饿鬼道", "六道畜生道", "六道人间道", "六道修罗道", "六道地狱道", "六道天道"};
    for (int i = 0; i < 6; ++i) {
        const engine::GameObject* tpl = d->群战Varreth入侵角色预制体[i].Get();
        ASSERT_NE(tpl, nullptr) << i;
        EXPECT_EQ(tpl->name, expected[i]);
    }
    auto keepOwnAlive = [&] {
        if (Character* own = g_->己方角色实例.Get()) own->当前血量 = own->总血量;
    };
    // The enemy of the wave just spawned, by its root name.
    auto foe = [&](const std::string& root) -> Havrenn* {
        for (Havrenn* h : world_->FindObjectsOfType<Havrenn>())
            if (h->角色归属 == "敌方" && !h->是否死亡 && h->底座对象() && h->底座对象()->name == root) return h;
        return nullptr;
    };
    auto waitFor = [&](const std::string& root) {
        Havrenn* h = nullptr;
        for (int i = 0; i < 60 * 40 && !(h = foe(root)); ++i) {
            keepOwnAlive();
            Step();
        }
        return h;
    };
    auto strike = [&](Havrenn* h) {
        h->是否无敌 = false;
        h->无敌层数 = 0;
        h->当前血量 = 0;
        for (int i = 0; i < 3; ++i) {
            keepOwnAlive();
            Step();
        }
    };
    // Wave 1: 饿鬼道, a plain kill.
    Havrenn* ghost = waitFor("六道饿鬼道(Clone)");
    ASSERT_NE(ghost, nullptr);
    EXPECT_EQ(ghost->角色名称, "六道饿鬼道");
    strike(ghost);
    EXPECT_EQ(d->击败Melvrik数量, 1);
    EXPECT_EQ(d->击败强化Melvrik数量, 0);
    // Wave 4: 地狱道 revives once and counts on its second death.
    d->当前层数 = 3;
    d->群雄大战刷怪倒计时 = 0.01f;
    Havrenn* hell = waitFor("六道地狱道(Clone)");
    ASSERT_NE(hell, nullptr);
    strike(hell);
    EXPECT_FALSE(hell->是否死亡);
    EXPECT_EQ(d->击败强化Melvrik数量, 0);
    strike(hell);
    EXPECT_TRUE(hell->是否死亡);
    EXPECT_EQ(d->击败强化Melvrik数量, 1);
    // Wave 5: 天道, the second strong kill calls the next wave.
    d->群雄大战刷怪倒计时 = 0.01f;
    Havrenn* heaven = waitFor("六道天道(Clone)");
    ASSERT_NE(heaven, nullptr);
    d->群雄大战刷怪倒计时 = 0;
    strike(heaven);
    EXPECT_EQ(d->击败强化Melvrik数量, 2);
    EXPECT_GT(d->群雄大战刷怪倒计时, 0);
    EXPECT_TRUE(d->战斗结果.empty());
}

// ---- the launcher ------------------------------------------------------------------------------

TEST_F(HavrennBattleTest, TheLauncherRefusesTheTeamInTheEndlessSquadAndTheTwoPlayerWar) {
    struct Case {
        const char* mode;
        const char* sub;
        bool twoPlayers;
        bool allowed;
    };
    for (const Case c : {Case{"无尽试炼", "无尽小队", false, false}, Case{"群雄大战", "", true, false},
                         Case{"群雄大战", "", false, true}, Case{"忍术对战", "人机小队", false, true}}) {
        SCOPED_TRACE(std::string(c.mode) + c.sub);
        启动参数 options;
        options.玩法模式 = c.mode;
        options.玩法模式细分 = c.sub;
        options.双人 = c.twoPlayers;
        options.己方阵容 = "六道集结天道";
        std::string error;
        EXPECT_EQ(options.写入(*g_, *pool_, error), c.allowed) << error;
        if (!c.allowed) {
            EXPECT_NE(error.find("六道集结天道"), std::string::npos);
            EXPECT_EQ(error.find('\n'), std::string::npos);
        }
    }
    // A random pick in those modes never draws the team.
    for (int seed = 0; seed < 30; ++seed) {
        engine::Random::Seed(seed);
        启动参数 options;
        options.玩法模式 = "无尽试炼";
        options.玩法模式细分 = "无尽小队";
        std::string error;
        ASSERT_TRUE(options.写入(*g_, *pool_, error)) << error;
    }
}

}  // namespace
