// A sample of seeded headless versus battles for the sword, stance, gauge, point, water and
// stone fighters (Gorlith and the organisation fighters built beside it): each fights the others
// of the group and two village fighters, from the launcher's global state to the result panel,
// both sides under computer control with a scroll and a summon of the catalogues. The battles end
// without an error line, and across its bouts each fighter of the group uses its skills, its
// ultimate, its scroll and its summon.
//
// As in the village pairings, the bout keeps a side's ultimate gauge full and its opponent's
// substitution spent until that side has shown its ultimate, and nobody falls below a quarter of
// its health until both sides have shown every kind of move; nothing else is arranged. The full
// round of every pairing is left to the on-demand Release sweep; this sample stays small.
#include <cstddef>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Resources.h"
#include "tests/roster/PairingBout.h"

namespace {

// The group's fighters built so far, and the bouts of the sample: each group fighter against
// every later one of the group and two village fighters.
const char* const kGroup[] = {"Gorlith", "Marvoth", "Tamrenn", "Gestrin", "Jastrel", "Quarrik"};
const char* const kVillageSparring[] = {"Ulrevin", "Olvren"};

using Bout = pairing::RoundBout;

// The bouts of the round that the group's `a`-th fighter fights on the own side.
std::vector<Bout> BoutsOf(std::size_t a) {
    std::vector<Bout> out;
    for (const Bout& bout : pairing::RoundOf(kGroup, kVillageSparring))
        if (bout.own == kGroup[a]) out.push_back(bout);
    return out;
}

std::string KindOf(const std::string& stage) {
    const std::string kind = pairing::KindOf(stage);
    if (kind.empty() && stage == "组合技") return "一技能";
    return kind;
}

// The level the group's fighter fights at: 一般, the level that reaches for its scroll, summon and
// ultimate most, except for a fighter whose ultimate is a follow-up that only its own decision hook
// strings together (the controller asks that hook from 困难 on).
E_人机难度 LevelOf(const std::string& fighter) {
    return fighter == "Tamrenn" ? E_人机难度::困难 : E_人机难度::一般;
}

class RivalsEldersPairingTest : public pairing::PairingFixture<std::size_t> {
protected:
    RivalsEldersPairingTest() : PairingFixture("rivals-elders-pairing") {}
    // One bout to its result panel; returns the kinds of move the own side used.
    std::set<std::string> Fight(const Bout& bout);
};

std::set<std::string> RivalsEldersPairingTest::Fight(const Bout& bout) {
    FreshSeeded(9500 + bout.index);
    for (const std::string& name : {bout.own, bout.enemy})
        EXPECT_TRUE(engine::Resources::Has(name)) << "no template " << name;
    pairing::BoutRules rules;
    rules.own = pairing::Member(bout.own, 2 * bout.index, 2 * bout.index + 3);
    rules.enemy = pairing::Member(bout.enemy, 2 * bout.index + 1, 2 * bout.index + 4);
    rules.ownLevel = LevelOf(bout.own);
    rules.boutSeconds = 20;
    rules.longestBout = 150;
    rules.kindOf = KindOf;
    rules.mustFight = {bout.own, bout.enemy};
    return PairingFixture::Fight(rules)["己方"];
}

// The fighter's bouts, each to its result panel; across them it shows every kind of move.
TEST_P(RivalsEldersPairingTest, FightsItsBoutsToTheResultPanelUsingEveryKindOfMove) {
    const std::string fighter = kGroup[GetParam()];
    std::set<std::string> shown;
    for (const Bout& bout : BoutsOf(GetParam())) {
        const std::set<std::string> used = Fight(bout);
        shown.insert(used.begin(), used.end());
    }
    for (const char* kind : pairing::kKinds) EXPECT_TRUE(shown.count(kind)) << fighter << " never used " << kind;
}

INSTANTIATE_TEST_SUITE_P(Sample, RivalsEldersPairingTest, ::testing::Range<std::size_t>(0, std::size(kGroup)),
                         [](const ::testing::TestParamInfo<std::size_t>& info) { return std::string(kGroup[info.param]); });

}  // namespace
