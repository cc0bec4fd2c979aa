// A sample of seeded headless versus battles of Korvalt and Nerrath, from the launcher's global
// state to their result panels, both sides under computer control: each against the other (once
// both are built), the six-path team and two village fighters. A bout must end without an error
// line, and the fighter must have used both skills in every bout; across its sample its ultimate,
// its scroll and its summon must show. As in the village round, until a side has shown its
// ultimate its gauge stays full and its opponent's substitution spent. The full round of every
// pairing belongs to the Release script, not here. Last, the invasion stage of the war mode: its
// final wave's Nerrath comes as the armoured war boss, and its death wins the battle.
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Resources.h"
#include "roster/celestial/Nerrath/Nerrath.h"
#include "tests/roster/LauncherBattleFixture.h"
#include "tests/roster/PairingBout.h"

namespace {

const pairing::SidesSample kSamples[] = {
    {"Korvalt", {"Ulrevin", "Olvren", "六道集结天道"}, 1},
    {"Nerrath", {"Jorrath", "Ulrevin", "六道集结天道", "Korvalt"}, 2},
};

class KorvaltNerrathPairingTest : public pairing::SidesSampleTest {
protected:
    KorvaltNerrathPairingTest() : SidesSampleTest("korvalt-nerrath-pairing", 7300) {}
};

// The fighter's sample, on alternating sides: both skills in every bout, every kind of move across
// the sample; its opponents use their skills too.
TEST_P(KorvaltNerrathPairingTest, ItsSampleFightsToTheResultPanelWithEveryKindOfMove) {
    ExpectSampleShows(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Group, KorvaltNerrathPairingTest, ::testing::ValuesIn(kSamples),
                         [](const ::testing::TestParamInfo<pairing::SidesSample>& info) {
                             return std::string(info.param.fighter);
                         });

// The invasion's last wave under computer control: Nerrath spawns as the war boss with the
// scroll "霸体" and the summon "熊猫", keeps its armour, and its death ends the battle in "胜利".
class NerrathInvasionTest : public LauncherBattleTest {};

TEST_F(NerrathInvasionTest, TheFinalWavesNerrathIsTheWarBossAndItsDeathWins) {
    启动参数 options;
    options.玩法模式 = "群雄大战";
    options.群战关卡 = "Varreth入侵";
    options.己方阵容 = "Ulrevin";
    engine::Random::Seed(4711);
    Start(options);
    engine::LogCapture log;
    auto running = [&] { return D() && D()->是否战斗状态; };
    for (int i = 0; i < 60 * 8 && !running(); ++i) world_->Step(kFrame);
    ASSERT_TRUE(running());
    auto keepOwnAlive = [&] {
        if (Character* own = g_->己方角色实例.Get()) own->当前血量 = own->总血量;
    };
    D()->当前层数 = 6;
    D()->群雄大战刷怪倒计时 = 0.01f;
    Nerrath* boss = nullptr;
    for (int i = 0; i < 60 * 20 && !boss; ++i) {
        keepOwnAlive();
        world_->Step(kFrame);
        for (Nerrath* n : world_->FindObjectsOfType<Nerrath>())
            if (n->角色归属 == "敌方" && n->底座对象() && n->底座对象()->name == "Nerrath(Clone)") boss = n;
    }
    ASSERT_NE(boss, nullptr) << "the last wave brought no Nerrath";
    world_->Step(kFrame);
    EXPECT_EQ(boss->强化形态, "群战");
    EXPECT_EQ(boss->绑定秘卷, "霸体");
    EXPECT_EQ(boss->绑定通灵, "熊猫");
    EXPECT_TRUE(boss->是否霸体);
    // The boss fights the own side's computer for a while, then falls.
    std::set<std::string> stages;
    boss->当前血量 = std::min(boss->当前血量, 3000);
    int frames = 0;
    for (; frames < 60 * 120 && !ResultShown(); ++frames) {
        keepOwnAlive();
        UnderComputerControl(*world_, E_人机难度::困难);
        if (!boss->是否死亡) {
            stages.insert(boss->攻击状态);
            EXPECT_NE(boss->攻击状态, "普攻4段");
            if (frames == 60 * 40) boss->当前血量 = 0;  // the own side took too long
        }
        world_->Step(kFrame);
    }
    EXPECT_TRUE(ResultShown()) << "no result after " << frames << " frames";
    EXPECT_EQ(D()->战斗结果, "胜利");
    EXPECT_TRUE(boss->是否死亡);
    EXPECT_GT(stages.size(), 2u) << "the boss fought";
    ExpectNoErrorLine(log);
}

}  // namespace
