// A sample of seeded headless battles of the guest fighters under computer control, from the
// launcher's global state to the result panel: each guest against the other guests built so far
// and against two village fighters, one bout each, both sides with a scroll and a summon. The
// bouts must end without an error line, and each guest must have used its skills; across its
// bouts (one at 困难, where its own computer hook runs, one at 一般, which reaches for the
// ultimate, the scroll and the summon most) it must also show its ultimate, its scroll and its
// summon. The bouts of one guest run in order and share what they saw.
//
// As in the village round, the computer saves its ultimate for an opponent whose substitution is
// spent, with a full gauge: until a side has shown its ultimate, its gauge stays full and its
// opponent's substitution spent; until both sides have shown every kind of move nobody falls below
// a quarter of its health (at most 90 seconds). The full round of every pairing belongs
// in a Release run, not here.
#include <string>

#include <gtest/gtest.h>

#include "tests/roster/PairingBout.h"

namespace {

// Each guest against the guests before it and two village fighters.
const pairing::SampleBout kBouts[] = {
    {"Rastrell", "Ulrevin", 0, "困难"},
    {"Rastrell", "Olvren", 1, "一般"},
    {"Solvik", "Rastrell", 2, "困难"},
    {"Solvik", "Ulrevin", 3, "一般"},
    {"Solvik", "Olvren", 4, "困难"},
    {"Kestivar", "Rastrell", 5, "困难"},
    {"Kestivar", "Solvik", 6, "一般"},
    {"Kestivar", "Ulrevin", 7, "一般"},
    {"Kestivar", "Olvren", 8, "困难"},
    {"Tervolt", "Rastrell", 9, "一般"},
    {"Tervolt", "Solvik", 10, "困难"},
    {"Tervolt", "Kestivar", 11, "困难"},
    {"Tervolt", "Ulrevin", 12, "一般"},
    {"Tervolt", "Olvren", 13, "困难"},
    {"Qovrin", "Rastrell", 14, "困难"},
    {"Qovrin", "Solvik", 15, "一般"},
    {"Qovrin", "Kestivar", 16, "困难"},
    {"Qovrin", "Tervolt", 17, "一般"},
    {"Qovrin", "Ulrevin", 18, "困难"},
    {"Qovrin", "Olvren", 19, "一般"},
    {"Perrask", "Rastrell", 20, "一般"},
    {"Perrask", "Solvik", 21, "困难"},
    {"Perrask", "Kestivar", 22, "一般"},
    {"Perrask", "Tervolt", 23, "困难"},
    {"Perrask", "Qovrin", 24, "一般"},
    {"Perrask", "Ulrevin", 25, "困难"},
    {"Perrask", "Olvren", 26, "一般"},
};

// The guests of the sample, in building order.
const char* const kGuests[] = {"Rastrell", "Solvik", "Kestivar", "Tervolt", "Qovrin", "Perrask"};

class GuestPairingTest : public pairing::SampleBoutsTest {
protected:
    GuestPairingTest() : SampleBoutsTest("guest-pairing", {.seedBase = 7100}) {}
};

TEST_P(GuestPairingTest, FightsItsSampleToTheResultPanelsUsingEveryKindOfMove) {
    ExpectSampleShows(GetParam(), kBouts);
}

INSTANTIATE_TEST_SUITE_P(Sample, GuestPairingTest, ::testing::ValuesIn(kGuests),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
