// A sample of seeded headless battles of Istovar under computer control, from the launcher's
// global state to the result panel: against two village fighters and two guests of the first
// group, one bout each, both sides with a scroll and a summon. The bouts must end without an error
// line, Istovar must have used its skills in each, and across them (two at 困难, where its own
// computer hook runs, two at 一般, where the generic rules drive it) also its ultimate, its scroll
// and its summon. The bouts run in order and share what they saw; the arrangement is the one of
// every pairing round (PairingBout.h).
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "state/E_人机难度.h"
#include "state/ObjectPool.h"
#include "tests/roster/PairingBout.h"

namespace {

struct Bout {
    const char* other;
    int index;
    const char* difficulty;
};

const Bout kBouts[] = {
    {"Ulrevin", 0, "困难"},
    {"Olvren", 1, "一般"},
    {"Tervolt", 2, "一般"},
    {"Qovrin", 3, "困难"},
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

class IstovarPairingTest : public pairing::PairingFixture<int> {
protected:
    IstovarPairingTest() : PairingFixture("istovar-pairing") {}
    void Fresh(int seed) {
        world_.reset();
        ObjectPool::Instance().对象池初始化();
        FreshSeeded(7700 + seed);
    }
    pairing::UsedKinds Fight(const Bout& b) {
        const E_人机难度 level = std::string(b.difficulty) == "困难" ? E_人机难度::困难 : E_人机难度::一般;
        pairing::BoutRules rules;
        rules.own = pairing::Member("Istovar", 3 * b.index + 2, 3 * b.index + 1);
        rules.enemy = pairing::Member(b.other, 3 * b.index + 1, 3 * b.index + 2);
        rules.difficulty = b.difficulty;
        rules.healthScale = 2;
        rules.ownLevel = rules.enemyLevel = level;
        rules.boutSeconds = 20;
        rules.longestBout = 90;
        rules.kindOf = KindOf;
        rules.mustFight = {"Istovar"};
        pairing::UsedKinds used = PairingFixture::Fight(rules);
        EXPECT_TRUE(used["己方"].count("一技能") || used["己方"].count("二技能")) << "against " << b.other << ": no skill";
        return used;
    }
};

TEST_F(IstovarPairingTest, FightsItsSampleToTheResultPanelsUsingEveryKindOfMove) {
    std::set<std::string> shown;
    for (const Bout& b : kBouts) {
        Fresh(b.index);
        pairing::UsedKinds used = Fight(b);
        shown.insert(used["己方"].begin(), used["己方"].end());
    }
    for (const char* kind : {"一技能", "二技能", "奥义", "秘卷", "通灵"}) EXPECT_TRUE(shown.count(kind)) << "never used " << kind;
}

}  // namespace
