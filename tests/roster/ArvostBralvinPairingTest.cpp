// A sample of seeded headless battles of Arvost and Bralvin under computer control, from the
// launcher's global state to the result panel: each against the other and against two village
// fighters, both sides with a scroll and a summon. The bouts must end without an error line, and
// the fighter must have used its skills; across its bouts (at 困难, where its own computer hook
// runs, and at 一般, which reaches for the ultimate, the scroll and the summon most) it must also
// show its ultimate, its scroll and its summon. The full round of every pairing belongs in a
// Release run, not here.
#include <string>

#include <gtest/gtest.h>

#include "tests/roster/PairingBout.h"

namespace {

const pairing::SampleBout kBouts[] = {
    {"Arvost", "Ulrevin", 0, "困难"},
    {"Arvost", "Olvren", 1, "一般"},
    {"Arvost", "Ulrevin", 2, "一般"},
    {"Bralvin", "Arvost", 3, "困难"},
    {"Bralvin", "Ulrevin", 4, "一般"},
    {"Bralvin", "Olvren", 5, "困难"},
    {"Bralvin", "Arvost", 6, "一般"},
};

const char* const kFighters[] = {"Arvost", "Bralvin"};

class ArvostBralvinPairingTest : public pairing::SampleBoutsTest {
protected:
    ArvostBralvinPairingTest() : SampleBoutsTest("arvost-bralvin-pairing", {.seedBase = 7400}) {}
};

TEST_P(ArvostBralvinPairingTest, FightsItsSampleToTheResultPanelsUsingEveryKindOfMove) {
    ExpectSampleShows(GetParam(), kBouts);
}

INSTANTIATE_TEST_SUITE_P(Sample, ArvostBralvinPairingTest, ::testing::ValuesIn(kFighters),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
