// A sample of seeded headless versus battles of Korvalt and Nerrath, from the launcher's global
// state to their result panels, both sides under computer control: each against the other (once
// both are built), the six-path team and two village fighters. A bout must end without an error
// line, and the fighter must have used both skills in every bout; across its sample its ultimate,
// its scroll and its summon must show. As in the village round, until a side has shown its
// ultimate its gauge stays full and its opponent's substitution spent. The full round of every
// pairing belongs to the Release script, not here.
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Resources.h"
#include "tests/roster/PairingBout.h"

namespace {

using pairing::kKinds;

struct Sample {
    const char* fighter;
    std::vector<const char*> opponents;
    int seed;
};

const Sample kSamples[] = {
    {"Korvalt", {"Ulrevin", "Olvren", "六道集结天道"}, 1},
};

class KorvaltNerrathPairingTest : public pairing::PairingFixture<Sample> {
protected:
    KorvaltNerrathPairingTest() : PairingFixture("korvalt-nerrath-pairing") {}
    pairing::UsedKinds Fight(const std::string& own, const std::string& enemy, int seed, const std::string& side,
                             const std::set<std::string>& shown) {
        FreshSeeded(7300 + seed);
        pairing::BoutRules rules;
        rules.own = pairing::Member(own, 3 * seed, 3 * seed);
        rules.enemy = pairing::Member(enemy, 3 * seed + 1, 3 * seed + 1);
        rules.healthScale.reset();
        rules.timerAtStart = false;
        rules.goal = [&](const pairing::UsedKinds& used) {
            std::set<std::string> all = shown;
            if (auto it = used.find(side); it != used.end()) all.insert(it->second.begin(), it->second.end());
            return pairing::EveryKind(all);
        };
        rules.boutSeconds = 20;
        rules.longestBout = 150;
        rules.spareSeconds = 80;
        rules.clipsShowMoves = true;
        rules.mustFight = {own, enemy};
        return PairingFixture::Fight(rules);
    }
};

// The fighter's sample, on alternating sides: both skills in every bout, every kind of move across
// the sample; its opponents use their skills too.
TEST_P(KorvaltNerrathPairingTest, ItsSampleFightsToTheResultPanelWithEveryKindOfMove) {
    const Sample& s = GetParam();
    ASSERT_TRUE(engine::Resources::Has(s.fighter));
    std::set<std::string> shown;
    int k = 0;
    for (const char* opponent : s.opponents) {
        const bool own = k % 2 == 0;
        const std::string side = own ? "己方" : "敌方", other = own ? "敌方" : "己方";
        auto used = own ? Fight(s.fighter, opponent, 10 * s.seed + k, side, shown)
                        : Fight(opponent, s.fighter, 10 * s.seed + k, side, shown);
        for (const char* kind : {"一技能", "二技能"})
            EXPECT_TRUE(used[side].count(kind)) << s.fighter << " never used " << kind << " against " << opponent;
        EXPECT_TRUE(used[other].count("一技能") || used[other].count("二技能")) << opponent << " never used a skill";
        shown.insert(used[side].begin(), used[side].end());
        ++k;
    }
    for (const char* kind : kKinds) EXPECT_TRUE(shown.count(kind)) << s.fighter << " never used " << kind;
}

INSTANTIATE_TEST_SUITE_P(Group, KorvaltNerrathPairingTest, ::testing::ValuesIn(kSamples),
                         [](const ::testing::TestParamInfo<Sample>& info) { return std::string(info.param.fighter); });

}  // namespace
