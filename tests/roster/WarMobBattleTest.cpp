// The war mobs in whole battles from the launcher's global state, both sides under computer
// control as `--computer-own` plays them: the war "群雄大战" on "Melvrik战场" with the real mobs,
// fought through every wave to the golem's fall, and a few versus bouts of the mobs against each
// other and against village fighters. Seeded and headless.
#include <set>
#include <string>
#include <tuple>

#include <gtest/gtest.h>

#include "tests/roster/LauncherBattleFixture.h"

namespace {

class WarMobBattleTest : public LauncherBattleTest {};

// Every wave of "Melvrik战场" with the real mobs: the waves after each tenth one come at the kill
// counts 10, 30 (1 strong), 55 (3 strong) and 86 (6 strong); the bosses stand at waves 10, 20, 30
// and 40, the golem at wave 50, and its death ends the stage with "胜利".
TEST_F(WarMobBattleTest, MelvrikFieldFightsThroughEveryWaveToTheGolemsFall) {
    engine::Random::Seed(3);
    启动参数 options;
    options.玩法模式 = "群雄大战";
    options.群战关卡 = "Melvrik战场";
    options.己方阵容 = "Ulrevin";
    options.血量倍率 = 0.3f;
    Start(options);
    engine::LogCapture log;

    const float r = 0.3f;
    auto scaled = [&](int h) { return 战斗通用事件::血量取整(static_cast<float>(h) * r); };
    struct Seen {
        int wave;
        std::string name;
        int total;
        std::string side;
    };
    std::vector<Seen> seen;
    // A freed mob's address can come back for a later one, so a fighter counts as known by its
    // address together with the wave and the health it came with.
    std::set<std::tuple<const Character*, int, int>> known;
    std::map<int, std::pair<int, int>> killsAtWave;  // wave -> (kills, strong kills) as it came
    int lastWave = 0;
    bool golemDied = false;
    int frames = 0;
    for (; frames < 60 * 900 && !ResultShown(); ++frames) {
        world_->Step(kFrame);
        战斗通用事件* d = D();
        if (!d) continue;
        if (d->当前层数 != lastWave) {
            lastWave = d->当前层数;
            killsAtWave[lastWave] = {d->击败Melvrik数量, d->击败强化Melvrik数量};
        }
        if (frames % 6 != 0) continue;  // mobs live far longer than 6 frames
        for (Character* c : world_->FindObjectsOfType<Character>()) {
            if (known.insert({c, d->当前层数, c->总血量}).second && c != g_->己方角色实例.Get())
                seen.push_back({d->当前层数, c->底座对象() ? c->底座对象()->name : "", c->总血量, c->角色归属});
            if (c->角色名称 == "魔像" && c->是否死亡) golemDied = true;
        }
    }
    ASSERT_TRUE(ResultShown()) << "no result after " << frames << " frames, at wave " << lastWave;
    EXPECT_EQ(D()->战斗结果, "胜利");
    EXPECT_EQ(lastWave, 50);
    EXPECT_TRUE(golemDied);

    const std::pair<int, int> expected[] = {{10, 0}, {30, 1}, {55, 3}, {86, 6}};
    for (int i = 0; i < 4; ++i) {
        const int wave = 10 * (i + 1) + 1;
        ASSERT_TRUE(killsAtWave.count(wave)) << "wave " << wave << " never came";
        EXPECT_EQ(killsAtWave[wave], expected[i]) << "wave " << wave;
    }
    // The bosses: maximum health as their spawner gave it (a mob has 10000 x the multiplier).
    struct Boss {
        int wave;
        const char* name;
        int health;
    };
    const Boss bosses[] = {{10, "Melvrik(Clone)", 1500}, {20, "强化Melvrik(Clone)", 6000}, {30, "强化Melvrik(Clone)", 10000},
                           {40, "强化Melvrik(Clone)", 9000}, {50, "魔像(Clone)", 20000}};
    for (const Boss& b : bosses) {
        bool found = false;
        for (const Seen& s : seen) found = found || (s.wave == b.wave && s.name == b.name && s.total == scaled(b.health));
        EXPECT_TRUE(found) << "no boss " << b.name << " at wave " << b.wave;
    }
    // Every enemy the waves sent is one of the real mobs, and the allies are the real 武士.
    std::set<std::string> names;
    for (const Seen& s : seen) names.insert(s.side + ":" + s.name);
    for (const std::string& n : names)
        EXPECT_TRUE(n == "敌方:Melvrik(Clone)" || n == "敌方:强化Melvrik(Clone)" || n == "敌方:Polvrin小怪(Clone)" ||
                    n == "敌方:魔像(Clone)" || n == "己方:武士(Clone)")
            << n;
    for (const engine::LogLine& line : log.Lines())
        if (line.level == engine::LogLevel::Error) ADD_FAILURE() << "error line: " << line.message;
}

// A lineup left out draws a built fighter, never one of the war mobs (only fought when named).
TEST_F(WarMobBattleTest, ARandomOpponentIsNeverAWarMob) {
    const std::set<int> mobs = {MyTools::Melvrik序号, MyTools::Orrisk序号, MyTools::武士序号, MyTools::小Polvrin序号,
                                MyTools::魔像序号, 60, 61};
    for (int i = 0; i < 300; ++i) {
        启动参数 options;
        std::string error;
        ASSERT_TRUE(options.写入(*g_, *pool_, error)) << error;
        for (int row : {g_->己方阵容[0], g_->敌方阵容[0]}) {
            EXPECT_EQ(mobs.count(row), 0u) << row;
            EXPECT_TRUE(启动参数::已制作(pool_->忍者池, row)) << row;
        }
    }
}

// A few versus bouts of the group (the mobs, the captain and the assassin) against each other and village fighters, to their result panels: no error
// line, and the mob uses its skills and its ultimate.
class WarMobVersusTest : public LauncherBattleTest, public ::testing::WithParamInterface<Bout> {};

TEST_P(WarMobVersusTest, FightsToTheResultPanelUsingItsMoves) { FightBout(GetParam()); }

const Bout kBouts[] = {
    {"Melvrik", "Cindrow", "Melvrik"},   {"武士", "Olvren", "武士"},
    {"小Polvrin", "魔像", "Polvrin小怪"}, {"魔像", "Jorrath", "魔像"},
    {"大Melvrik", "Orrisk", "大Melvrik"}, {"Dunvrik大巨灵", "Ulrevin", "Dunvrik大巨灵"},
    {"石堡队长", "Olvren", "石堡队长"},   {"石堡队长", "武士", "石堡队长"},
    {"黑衣暗卫", "Jorrath", "黑衣暗卫"},   {"黑衣暗卫", "石堡队长", "黑衣暗卫"},
};

INSTANTIATE_TEST_SUITE_P(Sample, WarMobVersusTest, ::testing::ValuesIn(kBouts),
                         [](const ::testing::TestParamInfo<Bout>& info) { return "Bout" + std::to_string(info.index); });

}  // namespace
