#include <cstdint>
#include <iomanip>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/TestDirector.h"
#include "control/人机控制脚本.h"
#include "engine/Content.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/headless/ScratchDataFolder.h"
#include "state/E_人机难度.h"
#include "tests/support/ControlTestFighter.h"

// Two fighters, each driven by a computer opponent of the same difficulty, fight on an open stage
// until one of them dies. The fight is seeded, so it is the same every time it runs.
namespace {

using engine::Vec3;

constexpr uint64_t kSeed = 2;

// What one side did during the fight.
struct SideRecord {
    int attacks = 0;  // normal attacks
    int skills = 0;   // skill 1 and skill 2
    int ultimates = 0;
    int scrollsAndSummons = 0;
    int substitutions = 0;
    int health = 0;
};

struct FightRecord {
    std::string loser;  // "己方" or "敌方"; empty when nobody died in time
    float seconds = 0;  // when the loser died
    float closestDistance = 1e9f;
    SideRecord side[2];
    std::string trace;  // health, bases, stages and opponent states, every third frame
};

FightRecord Fight(E_人机难度 difficulty, uint64_t seed, float maxSeconds) {
    FightRecord record;
    engine::Random::Seed(seed);
    engine::World world;
    engine::HeadlessRunner runner(world);
    auto* director = world.CreateObject("测试导演")->AddComponent<测试导演>();
    runner.StepFrame();
    director->是否战斗状态 = true;  // stage edges: the defaults, x -15..15, y -5..1

    const engine::GameObject* tpl = engine::Resources::Load("控制测试角色");
    EXPECT_NE(tpl, nullptr);
    if (!tpl) return record;
    const char* sides[2] = {"己方", "敌方"};
    const Vec3 starts[2] = {{-9, -2, 0}, {9, -2, 0}};
    ControlTestFighter* fighter[2] = {};
    for (int i = 0; i < 2; ++i) {
        engine::GameObject* root = world.Instantiate(*tpl, starts[i], Vec3());
        fighter[i] = root->GetComponentInChildren<ControlTestFighter>(true);
        fighter[i]->角色归属 = fighter[i]->角色控制方 = sides[i];
        人机控制脚本* opponent = fighter[i]->人机控制器.Get();
        EXPECT_NE(opponent, nullptr) << "the fighter did not find its computer opponent";
        if (!opponent) return record;
        opponent->人机难度 = difficulty;  // as the director's spawners do
        opponent->是否启用人机 = true;
    }

    std::ostringstream trace;
    trace << std::setprecision(9);
    const int maxFrames = static_cast<int>(maxSeconds * 60);
    for (int frame = 1; frame <= maxFrames && record.loser.empty(); ++frame) {
        runner.StepFrame();
        const Vec3 a = fighter[0]->底座位置->position(), b = fighter[1]->底座位置->position();
        const float distance = (a - b).Length();
        if (distance < record.closestDistance) record.closestDistance = distance;
        if (frame % 3 == 0)
            for (ControlTestFighter* f : fighter) {
                const Vec3 p = f->底座位置->position();
                trace << f->当前血量 << ' ' << p.x << ' ' << p.y << ' ' << f->攻击状态 << ' ' << f->受击状态 << ' '
                      << f->人机控制器->人机状态 << ';';
            }
        for (int i = 0; i < 2 && record.loser.empty(); ++i)
            if (fighter[i]->当前血量 < 1 || fighter[i]->受击状态 == "死亡") {
                record.loser = sides[i];
                record.seconds = frame / 60.0f;
            }
    }
    for (int i = 0; i < 2; ++i) {
        const ControlTestFighter* f = fighter[i];
        record.side[i] = {f->普攻次数,  f->一技能次数 + f->二技能次数, f->奥义次数, f->秘卷次数 + f->通灵次数,
                          f->替身次数, f->当前血量};
    }
    record.trace = trace.str();
    return record;
}

// One difficulty and the time its fight may take. Eight thousand health goes in 10 to 35 s when
// both sides press on; "简单" attacks in bursts of 0.5 to 3 s between idle periods of 2 to 5 s and
// never substitutes, so its fights take about three times as long.
struct FightCase {
    E_人机难度 difficulty;
    const char* name;
    float maxSeconds;
};

void PrintTo(const FightCase& c, std::ostream* out) { *out << c.name; }

class ComputerFightTest : public ::testing::TestWithParam<FightCase> {
protected:
    static void SetUpTestSuite() { engine::Resources::LoadAll(); }
    engine::ScratchDataFolder data{"computer-fight"};
};

TEST(ComputerFightContentTest, TheFightersTemplateLoadsWithoutErrors) {
    // Other test executables' fighters fail here for want of their classes; this one must not.
    std::vector<engine::ContentError> problems = engine::Resources::LoadAll();
    for (engine::ContentError& built : engine::Resources::BuildAll()) problems.push_back(std::move(built));
    for (const engine::ContentError& problem : problems)
        if (problem.file.find("control_test_fighter") != std::string::npos) ADD_FAILURE() << problem.ToString();
    const engine::GameObject* tpl = engine::Resources::Load("控制测试角色");
    ASSERT_NE(tpl, nullptr);
    EXPECT_NE(tpl->GetComponentInChildren<ControlTestFighter>(true), nullptr);
    EXPECT_NE(tpl->GetComponentInChildren<人机控制脚本>(true), nullptr);
}

TEST_P(ComputerFightTest, TwoOpponentsFightUntilOneLosesAndTheSeedRepeatsTheFight) {
    const FightCase& c = GetParam();
    const FightRecord fight = Fight(c.difficulty, kSeed, c.maxSeconds);

    ASSERT_FALSE(fight.loser.empty()) << c.name << ": nobody lost within " << c.maxSeconds << " s";
    EXPECT_GT(fight.seconds, 2.0f) << "a fight over 18 units of stage cannot end at once";
    // They closed the 18 units between the starting points to within the attack position.
    EXPECT_LT(fight.closestDistance, 4.5f);
    const SideRecord& own = fight.side[0];
    const SideRecord& foe = fight.side[1];
    EXPECT_GT(own.attacks + own.skills, 0);
    EXPECT_GT(foe.attacks + foe.skills, 0);
    EXPECT_GT(own.skills + foe.skills, 0) << "nobody used a skill";
    const SideRecord& winner = fight.loser == "己方" ? foe : own;
    EXPECT_GE(winner.health, 1);
    if (c.difficulty == E_人机难度::简单) {
        // The easiest level never substitutes and never uses a scroll or a summon.
        EXPECT_EQ(own.substitutions + foe.substitutions, 0);
        EXPECT_EQ(own.scrollsAndSummons + foe.scrollsAndSummons, 0);
    } else {
        EXPECT_GT(own.substitutions + foe.substitutions, 0) << "nobody escaped a hit by substitution";
        EXPECT_GT(own.scrollsAndSummons + foe.scrollsAndSummons, 0) << "nobody used a scroll or a summon";
    }

    const FightRecord again = Fight(c.difficulty, kSeed, c.maxSeconds);
    EXPECT_EQ(again.loser, fight.loser);
    EXPECT_EQ(again.seconds, fight.seconds);
    EXPECT_TRUE(again.trace == fight.trace) << "the same seed gave another fight";
}

INSTANTIATE_TEST_SUITE_P(EveryDifficulty, ComputerFightTest,
                         ::testing::Values(FightCase{E_人机难度::简单, "Easy", 150},
                                           FightCase{E_人机难度::一般, "Normal", 60},
                                           FightCase{E_人机难度::困难, "Hard", 45},
                                           FightCase{E_人机难度::极难, "VeryHard", 45},
                                           FightCase{E_人机难度::超凡, "Expert", 45},
                                           FightCase{E_人机难度::地狱, "Hell", 45}),
                         [](const ::testing::TestParamInfo<FightCase>& info) { return std::string(info.param.name); });

}  // namespace
