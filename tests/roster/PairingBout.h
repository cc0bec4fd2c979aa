// The computer-against-computer bout the pairing tests fight: a versus battle from the launcher's
// global state to its result panel, both sides under computer control, with the move-kind
// bookkeeping and the arrangement every pairing round shares.
//
// The computer saves its ultimate for an opponent whose substitution is spent, with a full gauge:
// until a side has shown its ultimate, the bout keeps that side's gauge full and its opponent's
// substitution spent (at least 8 s of cooldown left); and until the bout's goal is met (by default
// both sides have shown every kind of move), nobody falls below a quarter of its health and the
// timer waits. Nothing else of the fight is arranged.
#pragma once

#include <functional>
#include <initializer_list>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "engine/headless/ScratchDataFolder.h"
#include "state/E_人机难度.h"
#include "state/ObjectPool.h"
#include "tests/battle/BattleFixture.h"
#include "tests/roster/RosterTestTools.h"

class 全局管理脚本;
class 预制体池;

namespace pairing {

constexpr float kFrame = 1.0f / 60.0f;

// The kinds of move a side can show.
constexpr const char* kKinds[] = {"一技能", "二技能", "奥义", "秘卷", "通灵"};

// Kinds of move shown, by side ("己方", "敌方").
using UsedKinds = std::map<std::string, std::set<std::string>>;

bool EveryKind(const std::set<std::string>& shown);

// The plain reading of a stage name: an ultimate wherever "奥义" appears, else the kind it starts
// with; "" for none.
std::string KindOf(const std::string& stage);

// The scrolls and summons the bouts hand out, in catalogue order, without "禁用".
std::vector<std::string> UsableScrolls();
std::vector<std::string> UsableSummons();

// A lineup "fighter:scroll:summon" with the `scroll`-th usable scroll and the `summon`-th usable
// summon (both counted round the catalogue).
std::string Member(const std::string& fighter, int scroll, int summon);

// The battle's result panel is up with a result.
bool ResultShown();

// What one bout is and how it is arranged.
struct BoutRules {
    std::string own;                  // lineups as the launcher takes them
    std::string enemy;
    std::string difficulty = "一般";  // the launcher's level
    std::optional<float> healthScale = 3.0f;  // long enough a bout for every kind of move; none: normal
    E_人机难度 ownLevel = E_人机难度::一般;    // the controllers' level, the own side's too
    E_人机难度 enemyLevel = E_人机难度::一般;  // where a human would play
    float boutSeconds = 30;   // the timer once the goal is met
    float longestBout = 240;  // seconds of battle at most before that
    float spareSeconds = 30;  // seconds past both before the bout counts as stuck
    bool timerAtStart = true; // the timer starts at boutSeconds (else at the battle's own)
    std::function<std::string(const std::string&)> kindOf = KindOf;
    bool clipsShowMoves = false;  // the clip's name counts as well as the stage's
    // The goal; by default both sides have shown every kind of move.
    std::function<bool(const UsedKinds&)> goal;
    std::vector<std::string> mustFight;  // fighters whose own templates must take the field
};

// Fights the bout in `world` (with the tables and state of a starting world) to its result panel;
// returns the kinds of move each side used. A bout that does not reach its panel, a fighter of
// mustFight that never took the field and an error line are failures.
UsedKinds FightBout(engine::World& world, 全局管理脚本& global, 预制体池& tables, const BoutRules& rules);

// A pairing test's fixture: the tables loaded once, a fresh starting world per bout.
template <class Param>
class PairingFixture : public ::testing::TestWithParam<Param> {
protected:
    explicit PairingFixture(const char* scratch) : data_(scratch) {}
    static void SetUpTestSuite() { engine::Resources::LoadAll(); }
    void TearDown() override {
        world_.reset();
        ObjectPool::Instance().对象池初始化();
    }
    // A fresh world with the global state and the tables, as the game starts with.
    void Fresh() {
        world_.reset();
        PrepareBattleScene();
        world_ = StartingWorld(g_, pool_);
    }
    void FreshSeeded(int seed) {
        world_.reset();
        engine::Random::Seed(seed);
        PrepareBattleScene();
        world_ = StartingWorld(g_, pool_);
    }
    UsedKinds Fight(const BoutRules& rules) { return FightBout(*world_, *g_, *pool_, rules); }

    engine::ScratchDataFolder data_;
    std::unique_ptr<engine::World> world_;
    全局管理脚本* g_ = nullptr;
    预制体池* pool_ = nullptr;
};

// One bout of a group's round: `own` against `enemy`; `index` counts the round's bouts in order
// (a bout's seed and its scrolls and summons come from it).
struct RoundBout {
    std::string own;
    std::string enemy;
    int index;
};
inline void PrintTo(const RoundBout& b, std::ostream* os) { *os << b.index << " " << b.own << " vs " << b.enemy; }

// A group's round, the one shape of a pairing list: each fighter of `group` against every one
// after it, then against each of `sparring`, numbered in that order. A name added to the group
// joins a bout against every other fighter of it and every sparring partner.
std::vector<RoundBout> RoundOf(std::span<const char* const> group, std::span<const char* const> sparring = {});

// A stage reading for fighters whose follow-up moves (sub-skills) keep "技能" in their stage names:
// KindOf, and "技能" for any other stage holding it.
std::string KindOrSkill(const std::string& stage);

// One bout of a group's sample: `fighter` on the own side against `other`, at the launcher's
// `difficulty` ("困难" runs the fighter's own computer hook, "一般" the generic one), both
// controllers at that level too.
struct SampleBout {
    const char* fighter;
    const char* other;
    int index;
    const char* difficulty;
};

// How a group's sample bouts are seeded and equipped: bout i runs on seed seedBase + i; the own
// side takes the (3i + ownScroll)-th scroll and the (3i + ownSummon)-th summon, the enemy side
// likewise with its offsets.
struct SampleRound {
    int seedBase = 0;
    int ownScroll = 0, ownSummon = 0;
    int enemyScroll = 1, enemySummon = 1;
    std::function<std::string(const std::string&)> kindOf = KindOrSkill;
};

// A group's sample of bouts on doubled health (at most 90 s until both sides have shown every kind
// of move, 20 s after): each bout in a fresh seeded world with an empty object pool, to its result
// panel, the fighter using a skill in each.
class SampleBoutsTest : public PairingFixture<const char*> {
protected:
    SampleBoutsTest(const char* scratch, SampleRound round) : PairingFixture(scratch), round_(std::move(round)) {}
    // Fights the bouts of `fighter` among `bouts`, in order; returns the kinds of move it showed
    // across them.
    std::set<std::string> FightSample(const std::string& fighter, std::span<const SampleBout> bouts);
    // Fights the sample and expects `kinds` among what the fighter showed.
    void ExpectSampleShows(const std::string& fighter, std::span<const SampleBout> bouts,
                           std::initializer_list<const char*> kinds = {"奥义", "秘卷", "通灵"});

private:
    UsedKinds FightOne(const SampleBout& b);
    SampleRound round_;
};

// One fighter of a group and its sample: a bout against each opponent, in order and on alternating
// sides (own side first), bout k on seed 10 * seed + k.
struct SidesSample {
    const char* fighter;
    std::vector<const char*> opponents;
    int seed;
    // The kinds of move the sample must show, and those each bout must.
    std::vector<const char*> kinds = {std::begin(kKinds), std::end(kKinds)};
    std::vector<const char*> everyBout = {"一技能", "二技能"};
};

// A sample on normal health (short bouts) whose bouts share what the fighter showed: until it has
// shown every kind of its sample's (in this bout or an earlier one), nobody falls below a quarter
// of its health and the timer waits; then the bout ends soon. The stage shows the move, or the
// clip where a move keeps the stage idle; both sides' fighters must take the field, and the
// opponent must use a skill.
class SidesSampleTest : public PairingFixture<SidesSample> {
protected:
    SidesSampleTest(const char* scratch, int seedBase, E_人机难度 level = E_人机难度::一般)
        : PairingFixture(scratch), seedBase_(seedBase), level_(level) {}
    // Fights the sample; returns the kinds of move the fighter showed across it.
    std::set<std::string> FightSample(const SidesSample& s);
    // Fights the sample and expects its kinds among what the fighter showed.
    void ExpectSampleShows(const SidesSample& s);

private:
    UsedKinds FightOne(const SidesSample& s, const std::string& own, const std::string& enemy, int seed,
                       const std::string& side, const std::set<std::string>& shown);
    int seedBase_;
    E_人机难度 level_;
};

}  // namespace pairing
