// A sample of seeded headless battles of the light and dark sword pair under computer control,
// from the launcher's global state to the result panel: each against the other and against two
// village fighters, one bout each, both sides with a scroll and a summon. The bouts must end
// without an error line, and each fighter must have used its skills; across its bouts (at 困难,
// where its own computer hook runs, and at 一般, which reaches for the ultimate, the scroll and
// the summon most) it must also show its ultimate, its scroll and its summon.
//
// The bout rules are every group sample's (see PairingBout.h): until a side has shown its ultimate its
// gauge stays full and its opponent's substitution spent; nobody falls below a quarter of its
// health until both sides have shown every kind of move (at most 90 seconds).
#include <string>

#include <gtest/gtest.h>

#include "tests/roster/PairingBout.h"

namespace {

// Each fighter against the one before it and two village fighters.
const pairing::SampleBout kBouts[] = {
    {"Valdrisk", "Ulrevin", 0, "困难"},
    {"Valdrisk", "Olvren", 1, "一般"},
    {"Wexholm", "Valdrisk", 2, "困难"},
    {"Wexholm", "Ulrevin", 3, "一般"},
    {"Wexholm", "Olvren", 4, "困难"},
};

// The fighters of the sample, in building order.
const char* const kFighters[] = {"Valdrisk", "Wexholm"};

class SwordPairPairingTest : public pairing::SampleBoutsTest {
protected:
    SwordPairPairingTest() : SampleBoutsTest("sword-pair-pairing", {.seedBase = 7300}) {}
};

TEST_P(SwordPairPairingTest, FightsItsSampleToTheResultPanelsUsingEveryKindOfMove) {
    ExpectSampleShows(GetParam(), kBouts);
}

INSTANTIATE_TEST_SUITE_P(Sample, SwordPairPairingTest, ::testing::ValuesIn(kFighters),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
