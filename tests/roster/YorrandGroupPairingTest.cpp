// A sample of seeded headless battles of Yorrand, Umrath and Zenvrik under computer control, from
// the launcher's global state to the result panel: each against the others of the three built
// before it and against two village fighters, one bout each, both sides with a scroll and a
// summon. The bouts must end without an error line, and each fighter must have used its skills;
// across its bouts (at 困难, where its own computer hook runs, and at 一般, which reaches for the
// ultimate, the scroll and the summon most) it must also show its ultimate, its scroll and its
// summon. The full round of every pairing belongs in a Release run, not here.
#include <string>

#include <gtest/gtest.h>

#include "tests/roster/PairingBout.h"

namespace {

const pairing::SampleBout kBouts[] = {
    {"Yorrand", "Ulrevin", 0, "困难"},
    {"Yorrand", "Olvren", 1, "一般"},
    {"Umrath", "Yorrand", 2, "困难"},
    {"Umrath", "Ulrevin", 3, "一般"},
    {"Umrath", "Olvren", 4, "困难"},
    {"Zenvrik", "Yorrand", 5, "一般"},
    {"Zenvrik", "Umrath", 6, "困难"},
    {"Zenvrik", "Ulrevin", 7, "一般"},
    {"Zenvrik", "Olvren", 8, "困难"},
};

const char* const kFighters[] = {"Yorrand", "Umrath", "Zenvrik"};

class YorrandGroupPairingTest : public pairing::SampleBoutsTest {
protected:
    YorrandGroupPairingTest() : SampleBoutsTest("yorrand-group-pairing", {.seedBase = 7400}) {}
};

TEST_P(YorrandGroupPairingTest, FightsItsSampleToTheResultPanelsUsingEveryKindOfMove) {
    ExpectSampleShows(GetParam(), kBouts);
}

INSTANTIATE_TEST_SUITE_P(Sample, YorrandGroupPairingTest, ::testing::ValuesIn(kFighters),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
