// The masked fighters in short versus bouts from the launcher's global state, both sides under
// computer control as `--computer-own` plays them: each masked fighter against the others built
// and two village fighters, to the result panel, with no error line, using its skills and its
// ultimate. Seeded and headless.
#include <string>

#include <gtest/gtest.h>

#include "tests/roster/LauncherBattleFixture.h"

namespace {

class MaskedVersusTest : public LauncherBattleTest, public ::testing::WithParamInterface<Bout> {};

TEST_P(MaskedVersusTest, FightsToTheResultPanelUsingItsMoves) { FightBout(GetParam()); }

const Bout kBouts[] = {
    {"Ostellan", "Olvren", "Ostellan"},
    {"Ostellan", "Jorrath", "Ostellan"},
    {"Ostellan", "黑衣暗卫", "Ostellan"},
    {"Ostellan", "石堡队长", "Ostellan"},
    {"Ostellan", "Rendisk", "Ostellan"},
    {"Rendisk", "Ostellan", "Rendisk"},
    {"Rendisk", "Olvren", "Rendisk"},
    {"Rendisk", "Jorrath", "Rendisk"},
    {"Sarvolt", "Rendisk", "Sarvolt"},
    {"Sarvolt", "Ostellan", "Sarvolt"},
    {"Sarvolt", "Olvren", "Sarvolt"},
    {"Sarvolt", "Jorrath", "Sarvolt"},
    {"Pardrow", "Ostellan", "Pardrow"},
    {"Pardrow", "Rendisk", "Pardrow"},
    {"Pardrow", "Sarvolt", "Pardrow"},
    {"Pardrow", "Olvren", "Pardrow"},
    {"Pardrow", "Jorrath", "Pardrow"},
    {"Quelvar", "Ostellan", "Quelvar"},
    {"Quelvar", "Rendisk", "Quelvar"},
    {"Quelvar", "Sarvolt", "Quelvar"},
    {"Quelvar", "Pardrow", "Quelvar"},
    {"Quelvar", "Olvren", "Quelvar"},
    {"Quelvar", "Jorrath", "Quelvar"},
};

INSTANTIATE_TEST_SUITE_P(Sample, MaskedVersusTest, ::testing::ValuesIn(kBouts),
                         [](const ::testing::TestParamInfo<Bout>& info) { return "Bout" + std::to_string(info.index); });

}  // namespace
