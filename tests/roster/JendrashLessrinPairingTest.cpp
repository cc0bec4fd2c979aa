// Seeded headless versus battles of Jendrash and Lessrin from the launcher's global state to their
// result panels, both sides under the hard computer opponent (so the fighters' own decision hooks
// choose their moves), each with a scroll and a summon: each fighter against the other fighters of
// its group built here and two village fighters. A bout must end without an error line; the
// fighter uses skill one in every bout, and across its sample its ultimate, its scroll and its
// summon show. As in the village round, until a side has shown its ultimate its gauge stays full
// and its opponent's substitution spent. The full round of every pairing belongs to the Release
// script, not here.
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Resources.h"
#include "tests/roster/PairingBout.h"

namespace {

struct Sample {
    const char* fighter;
    std::vector<const char*> opponents;
    int seed;
    // The kinds of move its sample must show.
    std::vector<const char*> kinds;
};

// Jendrash's skill two is a stance that keeps the clip and the stage; it shows as a stage only when
// a blow is countered ("二技能防反"), so its sample is not asked for it.
const Sample kSamples[] = {
    {"Jendrash", {"Ulrevin", "Olvren", "六道天道"}, 1, {"一技能", "奥义", "秘卷", "通灵"}},
    {"Lessrin", {"Jorrath", "Jendrash", "Ulrevin", "六道天道"}, 2, {"一技能", "二技能", "奥义", "秘卷", "通灵"}},
};

class JendrashLessrinPairingTest : public pairing::PairingFixture<Sample> {
protected:
    JendrashLessrinPairingTest() : PairingFixture("jendrash-lessrin-pairing") {}
    pairing::UsedKinds Fight(const std::string& own, const std::string& enemy, int seed, const std::string& side,
                             const std::vector<const char*>& kinds, const std::set<std::string>& shown) {
        FreshSeeded(7300 + seed);
        pairing::BoutRules rules;
        rules.own = pairing::Member(own, 3 * seed, 3 * seed);
        rules.enemy = pairing::Member(enemy, 3 * seed + 1, 3 * seed + 1);
        rules.healthScale.reset();
        rules.ownLevel = rules.enemyLevel = E_人机难度::困难;
        rules.timerAtStart = false;
        rules.goal = [&, side](const pairing::UsedKinds& used) {
            std::set<std::string> all = shown;
            if (auto it = used.find(side); it != used.end()) all.insert(it->second.begin(), it->second.end());
            for (const char* k : kinds)
                if (!all.count(k)) return false;
            return true;
        };
        rules.boutSeconds = 20;
        rules.longestBout = 150;
        rules.spareSeconds = 80;
        rules.clipsShowMoves = true;
        rules.mustFight = {own, enemy};
        return PairingFixture::Fight(rules);
    }
};

TEST_P(JendrashLessrinPairingTest, ItsSampleFightsToTheResultPanelUsingItsMoves) {
    const Sample& s = GetParam();
    ASSERT_TRUE(engine::Resources::Has(s.fighter));
    std::set<std::string> shown;
    int k = 0;
    for (const char* opponent : s.opponents) {
        const bool own = k % 2 == 0;
        const std::string side = own ? "己方" : "敌方", other = own ? "敌方" : "己方";
        auto used = own ? Fight(s.fighter, opponent, 10 * s.seed + k, side, s.kinds, shown)
                        : Fight(opponent, s.fighter, 10 * s.seed + k, side, s.kinds, shown);
        EXPECT_TRUE(used[side].count("一技能")) << s.fighter << " never used skill one against " << opponent;
        EXPECT_TRUE(used[other].count("一技能") || used[other].count("二技能")) << opponent << " never used a skill";
        shown.insert(used[side].begin(), used[side].end());
        ++k;
    }
    for (const char* kind : s.kinds) EXPECT_TRUE(shown.count(kind)) << s.fighter << " never used " << kind;
}

INSTANTIATE_TEST_SUITE_P(Group, JendrashLessrinPairingTest, ::testing::ValuesIn(kSamples),
                         [](const ::testing::TestParamInfo<Sample>& info) { return std::string(info.param.fighter); });

}  // namespace
