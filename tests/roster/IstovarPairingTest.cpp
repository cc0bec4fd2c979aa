// A sample of seeded headless battles of Istovar under computer control, from the launcher's
// global state to the result panel: against two village fighters and two guests of the first
// group, one bout each, both sides with a scroll and a summon. The bouts must end without an error
// line, Istovar must have used its skills in each, and across them (two at 困难, where its own
// computer hook runs, two at 一般, where the generic rules drive it) also its ultimate, its scroll
// and its summon. The bouts run in order and share what they saw; the arrangement is the one of
// every pairing round (PairingBout.h).
#include <string>

#include <gtest/gtest.h>

#include "tests/roster/PairingBout.h"

namespace {

const pairing::SampleBout kBouts[] = {
    {"Istovar", "Ulrevin", 0, "困难"},
    {"Istovar", "Olvren", 1, "一般"},
    {"Istovar", "Tervolt", 4, "一般"},
    {"Istovar", "Qovrin", 3, "困难"},
};

// Istovar's skill buttons run its fist and leg chains: a stage of either chain, a cross-link or a
// burst skill is a skill of its button; any stage holding "奥义" is an ultimate.
std::string KindOf(const std::string& stage) {
    const std::string kind = pairing::KindOf(stage);
    if (!kind.empty()) return kind;
    if (stage.rfind("拳", 0) == 0) return "一技能";
    if (stage.rfind("腿", 0) == 0) return "二技能";
    if (stage.find("技能") != std::string::npos) return "技能";
    return kind;
}

class IstovarPairingTest : public pairing::SampleBoutsTest {
protected:
    IstovarPairingTest()
        : SampleBoutsTest("istovar-pairing", {.seedBase = 7700,
                                              .ownScroll = 2,
                                              .ownSummon = 1,
                                              .enemyScroll = 1,
                                              .enemySummon = 2,
                                              .kindOf = KindOf}) {}
};

TEST_F(IstovarPairingTest, FightsItsSampleToTheResultPanelsUsingEveryKindOfMove) {
    ExpectSampleShows("Istovar", kBouts, {"一技能", "二技能", "奥义", "秘卷", "通灵"});
}

}  // namespace
