// Every pairing of the eight village fighters fights seeded headless versus battles from the
// launcher's global state to their result panels, both sides under computer control, each side
// with a scroll and a summon of the catalogues (another pair for every bout). The battles must end
// without an error line, and each fighter must have used its skills, its ultimate, its scroll and
// its summon. Navrick, whose clips hit nothing, fights too (its bouts end by the timer).
//
// The computer saves its ultimate for an opponent whose substitution is spent, with a full gauge:
// until a side has shown its ultimate, the bout keeps that side's gauge full and its opponent's
// substitution spent (at least 8 s of cooldown left); and until both sides have shown every kind
// of move, nobody falls below a quarter of its health and the timer waits. Nothing else of the
// fight is arranged. A
// stage played from the ultimate button counts as an ultimate: the upgrades ("一技能奥义"), the
// small ultimates ("小奥义") and the blade switch ("切刀技").
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Random.h"
#include "engine/Resources.h"
#include "tests/roster/PairingBout.h"

namespace {

using pairing::RoundBout;
using pairing::UsedKinds;

// The village round: every fighter of the list against every other (a name added here joins a
// bout against each of them).
const char* const kVillage[] = {"Ulrevin", "Cindrow", "Dastrel", "Jorrath",
                                "Lorrand", "Mostrell", "Navrick", "Olvren"};

// Which kind of move a fighter's stage name shows; the blade switch counts as an ultimate.
std::string KindOf(const std::string& stage) {
    if (stage.rfind("切刀技", 0) == 0) return "奥义";
    return pairing::KindOf(stage);
}

class VillagePairingTest : public pairing::PairingFixture<RoundBout> {
protected:
    VillagePairingTest() : PairingFixture("village-pairing") {}
    void SetUp() override { FreshSeeded(9000 + GetParam().index); }

    UsedKinds Bout(const std::string& own, const std::string& enemy, int slot);
};

// One bout, `own` against `enemy` with the scrolls and summons of `slot`: fought to its result
// panel; returns the kinds of move each side used (by side).
UsedKinds VillagePairingTest::Bout(const std::string& own, const std::string& enemy, int slot) {
    pairing::BoutRules rules;
    rules.own = pairing::Member(own, slot, slot);
    rules.enemy = pairing::Member(enemy, slot + 1, slot + 1);
    rules.difficulty = "一般";  // the level that reaches for its scroll, summon and ultimate most
    rules.kindOf = KindOf;
    rules.mustFight = {own, enemy};
    return Fight(rules);
}

// Both legs of the pairing, each fighter once on each side with another scroll and summon; every
// fighter must show every kind of move in at least one of its two bouts.
TEST_P(VillagePairingTest, FightsToTheResultPanelWithEveryKindOfMoveOnBothSides) {
    const RoundBout& p = GetParam();
    for (const std::string& who : {p.own, p.enemy}) ASSERT_TRUE(engine::Resources::Has(who)) << "no template " << who;

    std::map<std::string, std::set<std::string>> shown;  // fighter -> kinds of move
    auto first = Bout(p.own, p.enemy, 4 * p.index);
    shown[p.own].insert(first["己方"].begin(), first["己方"].end());
    shown[p.enemy].insert(first["敌方"].begin(), first["敌方"].end());
    Fresh();
    auto second = Bout(p.enemy, p.own, 4 * p.index + 2);
    shown[p.enemy].insert(second["己方"].begin(), second["己方"].end());
    shown[p.own].insert(second["敌方"].begin(), second["敌方"].end());
    for (const std::string& who : {p.own, p.enemy})
        for (const char* kind : pairing::kKinds) EXPECT_TRUE(shown[who].count(kind)) << who << " never used " << kind;
}

INSTANTIATE_TEST_SUITE_P(EveryPairing, VillagePairingTest, ::testing::ValuesIn(pairing::RoundOf(kVillage)),
                         [](const ::testing::TestParamInfo<RoundBout>& info) {
                             return info.param.own + "_" + info.param.enemy;
                         });

}  // namespace
