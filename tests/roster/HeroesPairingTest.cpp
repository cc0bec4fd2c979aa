// A sample of seeded headless versus battles of the hero and rival fighters, from the launcher's
// global state to their result panels, both sides under computer control: each fighter against
// the others of its group built so far and two village fighters. The bouts are short (normal
// health), must end without an error line, and each fighter must have used its skills in every
// bout; across a fighter's sample its ultimate, its scroll and its summon must show. As in the
// village round, until a side has shown its ultimate its gauge stays full and its opponent's
// substitution spent. The full round of every pairing belongs to the Release script, not here.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/roster/PairingBout.h"

namespace {

const pairing::SidesSample kSamples[] = {
    {"Elvanor", {"Ulrevin", "Olvren"}, 1},
    {"Fennock", {"Dastrel", "Jorrath", "Elvanor"}, 2},
    {"Fravolk", {"Lorrand", "Mostrell", "Elvanor", "Fennock"}, 3},
    {"Kolvrin", {"Ulrevin", "Cindrow", "Elvanor", "Fennock", "Fravolk"}, 4},
    {"Lenvask", {"Jorrath", "Dastrel", "Elvanor", "Fennock", "Fravolk", "Kolvrin"}, 5},
};

class HeroesPairingTest : public pairing::SidesSampleTest {
protected:
    HeroesPairingTest() : SidesSampleTest("heroes-pairing", 7100) {}
};

// The fighter's sample, on alternating sides: it uses both skills in every bout, and across the
// sample every kind of move; its opponents use their skills too.
TEST_P(HeroesPairingTest, ItsSampleFightsToTheResultPanelWithEveryKindOfMove) {
    ExpectSampleShows(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Group, HeroesPairingTest, ::testing::ValuesIn(kSamples),
                         [](const ::testing::TestParamInfo<pairing::SidesSample>& info) {
                             return std::string(info.param.fighter);
                         });

}  // namespace
