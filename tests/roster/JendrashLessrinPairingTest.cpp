// Seeded headless versus battles of Jendrash and Lessrin from the launcher's global state to their
// result panels, both sides under the hard computer opponent (so the fighters' own decision hooks
// choose their moves), each with a scroll and a summon: each fighter against the other fighters of
// its group built here and two village fighters. A bout must end without an error line; the
// fighter uses skill one in every bout, and across its sample its ultimate, its scroll and its
// summon show. As in the village round, until a side has shown its ultimate its gauge stays full
// and its opponent's substitution spent. The full round of every pairing belongs to the Release
// script, not here.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/roster/PairingBout.h"

namespace {

// Jendrash's skill two is a stance that keeps the clip and the stage; it shows as a stage only when
// a blow is countered ("二技能防反"), so its sample is not asked for it. Each bout asks for skill
// one only.
const pairing::SidesSample kSamples[] = {
    {"Jendrash", {"Ulrevin", "Olvren", "六道天道"}, 1, {"一技能", "奥义", "秘卷", "通灵"}, {"一技能"}},
    {"Lessrin",
     {"Jorrath", "Jendrash", "Ulrevin", "六道天道"},
     2,
     {"一技能", "二技能", "奥义", "秘卷", "通灵"},
     {"一技能"}},
};

class JendrashLessrinPairingTest : public pairing::SidesSampleTest {
protected:
    JendrashLessrinPairingTest() : SidesSampleTest("jendrash-lessrin-pairing", 7300, E_人机难度::困难) {}
};

TEST_P(JendrashLessrinPairingTest, ItsSampleFightsToTheResultPanelUsingItsMoves) {
    ExpectSampleShows(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Group, JendrashLessrinPairingTest, ::testing::ValuesIn(kSamples),
                         [](const ::testing::TestParamInfo<pairing::SidesSample>& info) {
                             return std::string(info.param.fighter);
                         });

}  // namespace
