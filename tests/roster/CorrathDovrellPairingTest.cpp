// A sample of seeded headless battles of Corrath and Dovrell under computer control, from the
// launcher's global state to the result panel: each against the other and against two village
// fighters, both sides with a scroll and a summon. The bouts must end without an error line, and
// each fighter must have used its skills; across its bouts (at 困难, where its own computer hook
// runs, and at 一般, which reaches for the ultimate, the scroll and the summon most) it must also
// show its ultimate, its scroll and its summon. The full round of every pairing belongs in a
// Release run, not here.
#include <string>

#include <gtest/gtest.h>

#include "tests/roster/PairingBout.h"

namespace {

const pairing::SampleBout kBouts[] = {
    {"Corrath", "Ulrevin", 9, "困难"},
    {"Corrath", "Olvren", 10, "一般"},
    {"Corrath", "Dovrell", 11, "一般"},
    {"Dovrell", "Corrath", 3, "困难"},
    {"Dovrell", "Ulrevin", 4, "一般"},
    {"Dovrell", "Olvren", 5, "困难"},
};

const char* const kFighters[] = {"Corrath", "Dovrell"};

class CorrathDovrellPairingTest : public pairing::SampleBoutsTest {
protected:
    CorrathDovrellPairingTest()
        : SampleBoutsTest("corrath-dovrell-pairing",
                          {.seedBase = 7500, .ownScroll = 40, .ownSummon = 40, .enemyScroll = 41, .enemySummon = 41}) {}
};

TEST_P(CorrathDovrellPairingTest, FightsItsSampleToTheResultPanelsUsingEveryKindOfMove) {
    ExpectSampleShows(GetParam(), kBouts);
}

INSTANTIATE_TEST_SUITE_P(Sample, CorrathDovrellPairingTest, ::testing::ValuesIn(kFighters),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
