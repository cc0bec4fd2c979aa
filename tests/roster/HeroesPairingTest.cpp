// A sample of seeded headless versus battles of the hero and rival fighters, from the launcher's
// global state to their result panels, both sides under computer control: each fighter against
// the others of its group built so far and two village fighters. The bouts are short (normal
// health), must end without an error line, and each fighter must have used its skills in every
// bout; across a fighter's sample its ultimate, its scroll and its summon must show. As in the
// village round, until a side has shown its ultimate its gauge stays full and its opponent's
// substitution spent. The full round of every pairing belongs to the Release script, not here.
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Resources.h"
#include "tests/roster/PairingBout.h"

namespace {

using pairing::kKinds;

// One fighter of the group and its sample: two village fighters and the group's fighters built
// before it.
struct Sample {
    const char* fighter;
    std::vector<const char*> opponents;
    int seed;
};

const Sample kSamples[] = {
    {"Elvanor", {"Ulrevin", "Olvren"}, 1},
    {"Fennock", {"Dastrel", "Jorrath", "Elvanor"}, 2},
    {"Fravolk", {"Lorrand", "Mostrell", "Elvanor", "Fennock"}, 3},
    {"Kolvrin", {"Ulrevin", "Cindrow", "Elvanor", "Fennock", "Fravolk"}, 4},
    {"Lenvask", {"Jorrath", "Dastrel", "Elvanor", "Fennock", "Fravolk", "Kolvrin"}, 5},
};

class HeroesPairingTest : public pairing::PairingFixture<Sample> {
protected:
    HeroesPairingTest() : PairingFixture("heroes-pairing") {}
    // One bout of `own` against `enemy`, the fighter under test on `side`; returns the kinds of
    // move each side used.
    pairing::UsedKinds Fight(const std::string& own, const std::string& enemy, int seed, const std::string& side,
                             const std::set<std::string>& shown);
};

pairing::UsedKinds HeroesPairingTest::Fight(const std::string& own, const std::string& enemy, int seed,
                                            const std::string& side, const std::set<std::string>& shown) {
    FreshSeeded(7100 + seed);
    pairing::BoutRules rules;
    rules.own = pairing::Member(own, 3 * seed, 3 * seed);
    rules.enemy = pairing::Member(enemy, 3 * seed + 1, 3 * seed + 1);
    rules.healthScale.reset();  // normal health: short bouts
    // Until the fighter under test has shown every kind of move (in this bout or an earlier one of
    // its sample), nobody falls below a quarter of its health and the timer waits; then the bout
    // ends soon.
    rules.timerAtStart = false;
    rules.goal = [&](const pairing::UsedKinds& used) {
        std::set<std::string> all = shown;
        if (auto it = used.find(side); it != used.end()) all.insert(it->second.begin(), it->second.end());
        return pairing::EveryKind(all);
    };
    rules.boutSeconds = 20;
    rules.longestBout = 150;
    rules.spareSeconds = 80;
    // The stage shows the move, or the clip where a move keeps the stage idle.
    rules.clipsShowMoves = true;
    rules.mustFight = {own, enemy};
    return PairingFixture::Fight(rules);
}

// The fighter's sample, on alternating sides: it uses both skills in every bout, and across the
// sample every kind of move; its opponents use their skills too.
TEST_P(HeroesPairingTest, ItsSampleFightsToTheResultPanelWithEveryKindOfMove) {
    const Sample& s = GetParam();
    ASSERT_TRUE(engine::Resources::Has(s.fighter));
    std::set<std::string> shown;
    int k = 0;
    for (const char* opponent : s.opponents) {
        const bool own = k % 2 == 0;
        const std::string side = own ? "己方" : "敌方", other = own ? "敌方" : "己方";
        auto used = own ? Fight(s.fighter, opponent, 10 * s.seed + k, side, shown)
                        : Fight(opponent, s.fighter, 10 * s.seed + k, side, shown);
        for (const char* kind : {"一技能", "二技能"}) {
            EXPECT_TRUE(used[side].count(kind)) << s.fighter << " never used " << kind << " against " << opponent;
        }
        EXPECT_TRUE(used[other].count("一技能") || used[other].count("二技能")) << opponent << " never used a skill";
        shown.insert(used[side].begin(), used[side].end());
        ++k;
    }
    for (const char* kind : kKinds) EXPECT_TRUE(shown.count(kind)) << s.fighter << " never used " << kind;
}

INSTANTIATE_TEST_SUITE_P(Group, HeroesPairingTest, ::testing::ValuesIn(kSamples),
                         [](const ::testing::TestParamInfo<Sample>& info) { return std::string(info.param.fighter); });

}  // namespace
