// A sample of seeded headless versus battles of the marker fighters, from the launcher's global
// state to the result panel, both sides under computer control with a scroll and a summon: each
// marker fighter against the others of its group built so far and two village fighters. A bout
// must end without an error line, and both sides must have used their skills, their ultimate,
// their scroll and their summon.
//
// As in the village round, until a side has shown its ultimate its gauge stays full and its
// opponent's substitution spent; until both sides have shown every kind of move nobody falls
// below a quarter of its health and the timer waits (at most 150 seconds). The full round
// of every pairing is left to the release-build script; this sample keeps the sanitizer suite cheap.
#include <map>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "engine/Resources.h"
#include "tests/roster/PairingBout.h"

namespace {

struct Bout {
    const char* own;
    const char* enemy;
    int seed;
};

const Bout kBouts[] = {
    {"Wardrell", "Ulrevin", 1},
    {"Olvren", "Wardrell", 2},
    {"Falstren", "Wardrell", 3},
    {"Falstren", "Cindrow", 4},
    {"Mostrell", "Falstren", 7},
    {"Gavrinn", "Wardrell", 8},
    {"Falstren", "Gavrinn", 9},
    {"Gavrinn", "Jorrath", 10},
    {"Gavrinn", "Lorrand", 12},
    {"Holmreck", "Wardrell", 13},
    {"Holmreck", "Falstren", 14},
    {"Gavrinn", "Holmreck", 16},
    {"Holmreck", "Ulrevin", 18},
    {"Holmreck", "Cindrow", 17},
    {"Ilvosk", "Wardrell", 21},
    {"Ilvosk", "Falstren", 20},
    {"Gavrinn", "Ilvosk", 25},
    {"Holmreck", "Ilvosk", 22},
    {"Ilvosk", "Jorrath", 23},
    {"Ilvosk", "Lorrand", 24},
};

std::string KindOf(const std::string& stage) {
    if (stage == "组合技") return "二技能";  // the strong variant's skill two
    return pairing::KindOf(stage);
}

class MarkerPairingTest : public pairing::PairingFixture<Bout> {
protected:
    MarkerPairingTest() : PairingFixture("marker-pairing") {}
    void SetUp() override { FreshSeeded(7100 + GetParam().seed); }
};

TEST_P(MarkerPairingTest, FightsToTheResultPanelWithEveryKindOfMoveOnBothSides) {
    const Bout& b = GetParam();
    for (const char* name : {b.own, b.enemy}) ASSERT_TRUE(engine::Resources::Has(name)) << "no template " << name;
    pairing::BoutRules rules;
    rules.own = pairing::Member(b.own, 3 * b.seed, 3 * b.seed);
    rules.enemy = pairing::Member(b.enemy, 3 * b.seed + 1, 3 * b.seed + 1);
    rules.boutSeconds = 20;
    rules.longestBout = 150;
    rules.kindOf = KindOf;
    rules.mustFight = {b.own, b.enemy};
    pairing::UsedKinds used = Fight(rules);
    for (const char* side : {"己方", "敌方"})
        for (const char* kind : pairing::kKinds) EXPECT_TRUE(used[side].count(kind)) << side << " never used " << kind;
}

INSTANTIATE_TEST_SUITE_P(Sample, MarkerPairingTest, ::testing::ValuesIn(kBouts),
                         [](const ::testing::TestParamInfo<Bout>& info) {
                             return std::string(info.param.own) + "_" + info.param.enemy;
                         });

}  // namespace
