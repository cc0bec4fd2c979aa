// A sample of seeded headless battles of Corrath and Dovrell under computer control, from the
// launcher's global state to the result panel: each against the other and against two village
// fighters, both sides with a scroll and a summon. The bouts must end without an error line, and
// each fighter must have used its skills; across its bouts (at 困难, where its own computer hook
// runs, and at 一般, which reaches for the ultimate, the scroll and the summon most) it must also
// show its ultimate, its scroll and its summon. The full round of every pairing belongs in a
// Release run, not here.
#include <map>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "state/E_人机难度.h"
#include "state/ObjectPool.h"
#include "tests/roster/PairingBout.h"

namespace {

struct Bout {
    const char* fighter;
    const char* other;
    int index;
    const char* difficulty;
};

const Bout kBouts[] = {
    {"Corrath", "Ulrevin", 0, "困难"},
    {"Corrath", "Olvren", 1, "一般"},
    {"Corrath", "Dovrell", 2, "一般"},
    {"Dovrell", "Corrath", 3, "困难"},
    {"Dovrell", "Ulrevin", 4, "一般"},
    {"Dovrell", "Olvren", 5, "困难"},
};

const char* const kFighters[] = {"Corrath", "Dovrell"};

// The execution moves (sub-skills) count as skills.
std::string KindOf(const std::string& stage) {
    const std::string kind = pairing::KindOf(stage);
    if (kind.empty() && stage.find("技能") != std::string::npos) return "技能";
    return kind;
}

class CorrathDovrellPairingTest : public pairing::PairingFixture<const char*> {
protected:
    CorrathDovrellPairingTest() : PairingFixture("corrath-dovrell-pairing") {}
    void Fresh(int seed) {
        world_.reset();
        ObjectPool::Instance().对象池初始化();
        FreshSeeded(7500 + seed);
    }
    pairing::UsedKinds Fight(const Bout& b) {
        const E_人机难度 level = std::string(b.difficulty) == "困难" ? E_人机难度::困难 : E_人机难度::一般;
        pairing::BoutRules rules;
        rules.own = pairing::Member(b.fighter, 3 * b.index + 40, 3 * b.index + 40);
        rules.enemy = pairing::Member(b.other, 3 * b.index + 41, 3 * b.index + 41);
        rules.difficulty = b.difficulty;
        rules.healthScale = 2;
        rules.ownLevel = rules.enemyLevel = level;
        rules.boutSeconds = 20;
        rules.longestBout = 90;
        rules.kindOf = KindOf;
        rules.mustFight = {b.fighter};
        pairing::UsedKinds used = PairingFixture::Fight(rules);
        EXPECT_TRUE(used["己方"].count("一技能") || used["己方"].count("二技能")) << b.fighter << " used no skill";
        return used;
    }
};

TEST_P(CorrathDovrellPairingTest, FightsItsSampleToTheResultPanelsUsingEveryKindOfMove) {
    const std::string fighter = GetParam();
    std::set<std::string> shown;
    for (const Bout& b : kBouts) {
        if (fighter != b.fighter) continue;
        Fresh(b.index);
        std::map<std::string, std::set<std::string>> used = Fight(b);
        shown.insert(used["己方"].begin(), used["己方"].end());
    }
    for (const char* kind : {"奥义", "秘卷", "通灵"}) EXPECT_TRUE(shown.count(kind)) << fighter << " never used " << kind;
}

INSTANTIATE_TEST_SUITE_P(Sample, CorrathDovrellPairingTest, ::testing::ValuesIn(kFighters),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
