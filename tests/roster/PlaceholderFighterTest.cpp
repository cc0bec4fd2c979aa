#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/战斗通用事件.h"
#include "control/人机控制脚本.h"
#include "engine/AnimationClip.h"
#include "engine/Animator.h"
#include "engine/ClipLibrary.h"
#include "engine/Content.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/headless/ScratchDataFolder.h"
#include "fighter/攻击框.h"
#include "roster/placeholder/占位角色.h"
#include "state/E_人机难度.h"

// The stand-in fighter "占位角色" that every roster row spawns until the roster is built: its
// template, its four moves and a fight of two of them driven by their computer opponents.
namespace {

using engine::Vec3;

constexpr const char* kTemplate = "占位角色";

// Returns null after recording a failure, since a fatal ASSERT cannot be used in a function that
// returns a value. Callers have to test the pointer themselves.
const engine::GameObject* Template() {
    const engine::GameObject* tpl = engine::Resources::Load(kTemplate);
    EXPECT_NE(tpl, nullptr);
    return tpl;
}

// A battle scene with the director (stage edges, time stop) and fighters made from the template.
struct Arena {
    // Declared before the runner, which is built on it: members are constructed in this order and
    // destroyed in reverse, so the world outlives its runner.
    engine::World world;
    engine::HeadlessRunner runner{world};
    战斗通用事件* director = nullptr;

    Arena() {
        director = world.CreateObject("战斗通用事件")->AddComponent<战斗通用事件>();
        runner.StepFrame();             // the director's start hook: without a mode it sets nothing up
        director->是否战斗状态 = true;  // stage edges: the director's defaults, x -15..15
    }

    // A fighter of `side` standing at (x, -2), with no scroll and no summon equipped (as the
    // arena spawner leaves its fighters).
    占位角色* Spawn(const char* side, float x) {
        // A missing template or fighter component gives a null result with the failure already
        // recorded, so a test needs to stop before using the pointer.
        const engine::GameObject* tpl = Template();
        if (!tpl) return nullptr;
        engine::GameObject* root = world.Instantiate(*tpl, Vec3(x, -2, 0), Vec3());
        auto* fighter = root->GetComponentInChildren<占位角色>(true);
        EXPECT_NE(fighter, nullptr);
        if (!fighter) return nullptr;
        fighter->角色归属 = fighter->角色控制方 = side;
        fighter->绑定秘卷 = fighter->绑定通灵 = "禁用";
        // 999 is far above the 90 second limit of the longest fight below, so neither countdown
        // comes into play during a test.
        fighter->秘卷冷却计时 = fighter->通灵冷却计时 = 999;
        return fighter;
    }

    // Counts the boxes present in the world at this moment, whoever spawned them; the cast lets
    // the result go into std::max with an int.
    int LiveBoxes() { return static_cast<int>(world.FindObjectsOfType<攻击框>().size()); }
};

class PlaceholderFighterTest : public ::testing::Test {
protected:
    // Runs once per suite, before its first test, so content is loaded by the time an Arena asks
    // for the template. The derived suites inherit it.
    static void SetUpTestSuite() { engine::Resources::LoadAll(); }
    // A fixture member, so each test gets its own; it outlives the Arena in the test body, which
    // is destroyed when the body returns.
    engine::ScratchDataFolder data{"placeholder-fighter"};
};

// ---- the template ---------------------------------------------------------------------------

TEST_F(PlaceholderFighterTest, TheTemplateLoadsWithTheFighterItsOpponentAndEveryClipEventHandled) {
    // Problems from loading and from building are gathered in one list, but only those whose path
    // names placeholder.yaml fail this test. Errors in another fighter's content are ignored here.
    std::vector<engine::ContentError> problems = engine::Resources::LoadAll();
    for (engine::ContentError& built : engine::Resources::BuildAll()) problems.push_back(std::move(built));
    for (const engine::ContentError& problem : problems)
        if (problem.file.find("placeholder.yaml") != std::string::npos) ADD_FAILURE() << problem.ToString();
    const engine::GameObject* tpl = Template();
    ASSERT_NE(tpl, nullptr);
    EXPECT_NE(tpl->GetComponentInChildren<占位角色>(true), nullptr);
    EXPECT_NE(tpl->GetComponentInChildren<人机控制脚本>(true), nullptr);

    const std::vector<engine::ClipPtr>* clips = engine::ClipLibrary::Find(kTemplate);
    ASSERT_NE(clips, nullptr);
    // Gives the first clip of that name, skipping null entries, or null when there is none, which
    // the name check below turns into a failure.
    auto find = [clips](const std::string& name) -> engine::ClipPtr {
        for (const engine::ClipPtr& clip : *clips)
            if (clip && clip->name == name) return clip;
        return nullptr;
    };
    // The base fighter's clips, the entrance and the moves are all there.
    for (const char* name : {"待机", "移动", "胜利", "秘卷通灵", "奥义", "弹地", "躺地", "下落", "起身", "死亡", "替身",
                             "空中受击1", "空中受击2", "地面受击1", "地面受击2", "抓取受击1", "抓取受击2", "受击动作",
                             "出场", "普攻", "一技能", "二技能"})
        EXPECT_NE(find(name), nullptr) << "no clip " << name;
    // The stages that end by themselves end on their last frame; each move spawns its box.
    struct StageClip {
        const char* clip;
        int boxEvent;  // 0: none
    };
    for (const StageClip& s : {StageClip{"普攻", 1}, StageClip{"一技能", 11}, StageClip{"二技能", 21},
                               StageClip{"奥义", 31}, StageClip{"出场", 0}, StageClip{"秘卷通灵", 0},
                               StageClip{"替身", 0}}) {
        // A missing clip was already reported by the name list above, which contains all of these
        // stages, so it is skipped rather than reported twice.
        engine::ClipPtr clip = find(s.clip);
        if (!clip) continue;
        bool ends = false, spawns = false;
        for (const engine::ClipEvent& e : clip->events) {
            // The tolerance absorbs float rounding between the event's time and the clip's length.
            // An 攻击结束 earlier in the clip does not count, because the stage would be cut short.
            if (e.function == "攻击结束" && e.time >= clip->length - 1e-4f) ends = true;
            // For 普攻 this needs an A动画事件 whose integer argument is 1, for 奥义 one with 31.
            if (e.function == "A动画事件" && e.arg.intValue == s.boxEvent) spawns = true;
        }
        EXPECT_TRUE(ends) << s.clip << " does not end its stage on its last frame";
        EXPECT_EQ(spawns, s.boxEvent != 0) << s.clip;
    }

    // Every event of every clip is taken by a component of the animator's object.
    Arena arena;
    占位角色* fighter = arena.Spawn("己方", 0);
    ASSERT_NE(fighter, nullptr);
    arena.runner.StepFrame();
    engine::GameObject* animated = fighter->gameObject();
    for (const engine::ClipPtr& clip : *clips)
        for (const engine::ClipEvent& e : clip->events) {
            bool handled = false;
            // Each component is asked by really calling its hook, so the events of all clips act
            // on this one fighter in turn. Only the returned answer is of interest, not the state
            // the fighter ends up in.
            for (const std::unique_ptr<engine::Component>& c : animated->components())
                if (c->OnAnimationEvent(e.function, e.arg)) handled = true;
            EXPECT_TRUE(handled) << clip->name << ": nobody handles " << e.function;
        }
}

// ---- the moves ------------------------------------------------------------------------------

struct MoveCase {
    // Becomes the suffix of the test's name, so it must be unique in the suite and use only
    // characters GoogleTest accepts.
    const char* name;
    std::function<void(占位角色&)> use;
    // Serves both as the expected 攻击状态 and as the name of the clip the animator should be playing.
    const char* stage;
    // A move without a cooldown returns the sum of both skill timers and expects 0, which proves
    // that it started neither of them.
    std::function<float(const 占位角色&)> cooldown;  // the cooldown the move starts
    float expectedCooldown;
};

// GoogleTest finds this overload by argument lookup and prints the case's name in failure messages
// instead of the raw bytes of the struct.
void PrintTo(const MoveCase& c, std::ostream* out) { *out << c.name; }

class PlaceholderMoveTest : public PlaceholderFighterTest, public ::testing::WithParamInterface<MoveCase> {};

// Follows one move from the button to the end of its stage: the state changes within the call, the
// clip a frame later, and the box must then cost the foe health before 攻击状态 returns to "无".
TEST_P(PlaceholderMoveTest, TheMoveStartsItsStageAndItsBoxHitsTheFoeInFrontThenTheStageEnds) {
    const MoveCase& c = GetParam();
    engine::Random::Seed(7);
    Arena arena;
    占位角色* own = arena.Spawn("己方", 0);
    占位角色* foe = arena.Spawn("敌方", 2.5f);
    ASSERT_TRUE(own && foe);
    arena.runner.StepFrame();
    own->设置朝向(-1);  // the move turns toward the foe by itself
    // Set for every case, though only the ultimate spends points; with 3 it would not start, as
    // the gate suite checks.
    own->当前奥义点数 = 4;
    const int health = foe->当前血量;

    c.use(*own);
    EXPECT_EQ(own->攻击状态, c.stage);
    arena.runner.StepFrame();  // the animator takes the requested clip at its next update
    EXPECT_TRUE(own->角色动画->IsCurrent(c.stage));
    // The foe stands at x 2.5, to the right of the fighter at 0, so turning toward it means +1
    // after the -1 set above.
    EXPECT_EQ(own->攻击方向.x, 1) << "the move did not turn toward the foe";
    EXPECT_FLOAT_EQ(c.cooldown(*own), c.expectedCooldown);
    // The stage is a plain character pointer, so it is wrapped in a string to compare the text and
    // not the addresses.
    if (std::string(c.stage) == "奥义") {
        EXPECT_EQ(own->当前奥义点数, 0);
    }

    // Keeps the largest number of boxes alive together, sampled after each frame, because the box
    // may be gone again by the time the stage ends.
    int boxesSeen = 0;
    // The cap of 150 frames is 2.5 seconds at 60 frames a second. A stage that never ends leaves
    // the loop here and fails the last check instead of hanging.
    for (int frame = 0; frame < 150 && own->攻击状态 == c.stage; ++frame) {
        arena.runner.StepFrame();
        boxesSeen = std::max(boxesSeen, arena.LiveBoxes());
    }
    EXPECT_EQ(boxesSeen, 1) << "one box per move";
    EXPECT_LT(foe->当前血量, health) << "the box missed the foe in front";
    EXPECT_EQ(own->攻击状态, "无") << "the stage did not end";
}

INSTANTIATE_TEST_SUITE_P(
    EveryMove, PlaceholderMoveTest,
    ::testing::Values(
        MoveCase{"NormalAttack", [](占位角色& f) { f.使用普攻(); }, "普攻",
                 [](const 占位角色& f) { return f.一技能冷却计时 + f.二技能冷却计时; }, 0},
        MoveCase{"SkillOne", [](占位角色& f) { f.使用一技能(); }, "一技能",
                 [](const 占位角色& f) { return f.一技能冷却计时; }, 8},
        MoveCase{"SkillTwo", [](占位角色& f) { f.使用二技能(); }, "二技能",
                 [](const 占位角色& f) { return f.二技能冷却计时; }, 11},
        MoveCase{"Ultimate", [](占位角色& f) { f.使用奥义(); }, "奥义",
                 [](const 占位角色& f) { return f.一技能冷却计时 + f.二技能冷却计时; }, 0}),
    [](const ::testing::TestParamInfo<MoveCase>& info) { return std::string(info.param.name); });

// When a move may start: the base's gates (hit, time stop, cooldown, points) and the follow-up
// windows the clips open.
struct GateCase {
    const char* name;
    // Takes the Arena as well, so that a case can let time pass until a clip has opened its
    // window.
    std::function<void(Arena&, 占位角色&)> before;  // brings the fighter into the situation
    std::function<void(占位角色&)> use;
    // A refused move leaves the state as it was: "无" for a free fighter, or the stage of the move
    // already running.
    const char* stageAfter;  // 攻击状态 after the use
};

void PrintTo(const GateCase& c, std::ostream* out) { *out << c.name; }

class PlaceholderGateTest : public PlaceholderFighterTest, public ::testing::WithParamInterface<GateCase> {};

// Runs `frames` clip frames (30 fps) of game time.
void PlayFrames(Arena& arena, int frames) {
    // The world steps at 60 frames a second, twice the clip rate, so 11 clip frames take 22 steps.
    for (int i = 0; i < frames * 2; ++i) arena.runner.StepFrame();
}

TEST_P(PlaceholderGateTest, TheMoveStartsOnlyWhereTheRulesLetIt) {
    const GateCase& c = GetParam();
    engine::Random::Seed(3);
    Arena arena;
    占位角色* own = arena.Spawn("己方", 0);
    占位角色* foe = arena.Spawn("敌方", 20);  // out of reach: nothing hits the fighter
    ASSERT_TRUE(own && foe);
    // This frame runs before the case writes its fields, so that nothing the fighter sets up in
    // its first frame can overwrite them.
    arena.runner.StepFrame();
    c.before(arena, *own);
    c.use(*own);
    EXPECT_EQ(own->攻击状态, c.stageAfter);
}

auto 普攻 = [](占位角色& f) { f.使用普攻(); };
auto 一技能 = [](占位角色& f) { f.使用一技能(); };
auto 二技能 = [](占位角色& f) { f.使用二技能(); };
auto 奥义 = [](占位角色& f) { f.使用奥义(); };

INSTANTIATE_TEST_SUITE_P(
    EveryGate, PlaceholderGateTest,
    ::testing::Values(
        GateCase{"NothingStartsWhileStaggered", [](Arena&, 占位角色& f) { f.受击状态 = "僵直"; }, 普攻, "无"},
        GateCase{"NoSkillWhileLying", [](Arena&, 占位角色& f) { f.受击状态 = "躺地"; }, 一技能, "无"},
        GateCase{"NothingStartsWhileTimeStopped", [](Arena&, 占位角色& f) { f.是否时停 = true; }, 二技能, "无"},
        GateCase{"SkillOneWaitsForItsCooldown", [](Arena&, 占位角色& f) { f.一技能冷却计时 = 0.5f; }, 一技能, "无"},
        GateCase{"SkillTwoWaitsForItsCooldown", [](Arena&, 占位角色& f) { f.二技能冷却计时 = 0.5f; }, 二技能, "无"},
        GateCase{"ADisabledSkillDoesNotStart", [](Arena&, 占位角色& f) { f.一技能禁用 = true; }, 一技能, "无"},
        GateCase{"TheUltimateNeedsFourPoints", [](Arena&, 占位角色& f) { f.当前奥义点数 = 3; }, 奥义, "无"},
        GateCase{"NoSkillCutsIntoAMoveWithoutItsWindow",
                 [](Arena&, 占位角色& f) { f.使用普攻(); }, 一技能, "普攻"},
        GateCase{"ANormalAttackDoesNotRestartBeforeItsWindow",
                 [](Arena& a, 占位角色& f) {
                     f.使用二技能();
                     PlayFrames(a, 5);
                 },
                 普攻, "二技能"},
        GateCase{"TheNormalAttackChainsInItsWindow",
                 [](Arena& a, 占位角色& f) {
                     f.使用普攻();
                     PlayFrames(a, 11);  // past "10 普攻下一段可接 1"
                     EXPECT_EQ(f.攻击状态, "普攻");
                     // The state reads "普攻" both before and after the second press, so the open
                     // window is checked directly here.
                     EXPECT_TRUE(f.普攻可接);
                 },
                 普攻, "普攻"},
        GateCase{"SkillOneCancelsTheEndOfSkillTwo",
                 [](Arena& a, 占位角色& f) {
                     f.使用二技能();
                     PlayFrames(a, 19);  // past "18 后摇一技能可接 1"
                     EXPECT_EQ(f.攻击状态, "二技能");
                 },
                 一技能, "一技能"},
        GateCase{"TheUltimateCannotCutIntoAMove",
                 [](Arena&, 占位角色& f) {
                     f.使用普攻();
                     // Given after the normal attack has begun, so the refusal comes from the
                     // running move and not from a lack of points.
                     f.当前奥义点数 = 4;
                 },
                 奥义, "普攻"}),
    [](const ::testing::TestParamInfo<GateCase>& info) { return std::string(info.param.name); });

// ---- a fight --------------------------------------------------------------------------------

struct FightRecord {
    // The two arrays below use index 0 for "己方" and 1 for "敌方", the order in which Fight spawns
    // them.
    std::string loser;  // "己方" or "敌方"; empty when nobody died in time
    float seconds = 0;
    int health[2] = {0, 0};
    int total[2] = {0, 0};
};

// Plays one computer fight in a world of its own and returns plain values, so nothing in the
// record points into the Arena that dies with the call. A failed spawn returns early with an empty
// loser, which the caller reports.
FightRecord Fight(E_人机难度 difficulty, uint64_t seed, float maxSeconds) {
    FightRecord record;
    // Seeded before the Arena exists, so that random draws made while spawning also repeat from
    // run to run.
    engine::Random::Seed(seed);
    Arena arena;
    const char* sides[2] = {"己方", "敌方"};
    const float starts[2] = {-9, 9};
    占位角色* fighter[2] = {};
    for (int i = 0; i < 2; ++i) {
        fighter[i] = arena.Spawn(sides[i], starts[i]);
        if (!fighter[i]) return record;
        人机控制脚本* opponent = fighter[i]->人机控制器.Get();
        EXPECT_NE(opponent, nullptr) << "the fighter did not find its computer opponent";
        if (!opponent) return record;
        opponent->人机难度 = difficulty;  // as the director's spawners do
        opponent->是否启用人机 = true;
    }
    const int maxFrames = static_cast<int>(maxSeconds * 60);
    // Counting from 1 makes the frame number equal the steps completed: a death seen after step
    // 120 is recorded as 2 seconds. With a limit of 90 seconds the loop runs at most 5400 steps.
    for (int frame = 1; frame <= maxFrames && record.loser.empty(); ++frame) {
        arena.runner.StepFrame();
        // Stops at the first dead fighter, so if both fall in the same frame "己方" is recorded as
        // the loser.
        for (int i = 0; i < 2 && record.loser.empty(); ++i)
            if (fighter[i]->当前血量 < 1 || fighter[i]->受击状态 == "死亡") {
                record.loser = sides[i];
                record.seconds = frame / 60.0f;
            }
    }
    for (int i = 0; i < 2; ++i) {
        record.health[i] = fighter[i]->当前血量;
        record.total[i] = fighter[i]->总血量;
    }
    return record;
}

struct FightCase {
    E_人机难度 difficulty;
    const char* name;
};

void PrintTo(const FightCase& c, std::ostream* out) { *out << c.name; }

class PlaceholderFightTest : public PlaceholderFighterTest, public ::testing::WithParamInterface<FightCase> {};

TEST_P(PlaceholderFightTest, TwoPlaceholdersHitEachOtherUntilOneDiesWithinNinetySecondsAndTheSeedRepeatsIt) {
    const FightCase& c = GetParam();
    const FightRecord fight = Fight(c.difficulty, 5, 90);
    ASSERT_FALSE(fight.loser.empty()) << c.name << ": nobody died within 90 s (health " << fight.health[0] << " / "
                                      << fight.health[1] << ")";
    EXPECT_GT(fight.seconds, 2.0f) << "a fight over 18 units of stage cannot end at once";
    // The winner is the other index: a loser of "己方" (0) gives 1.
    const int winner = fight.loser == "己方" ? 1 : 0;
    // Fails when both died in the same frame, since the supposed winner then has no health left.
    EXPECT_GE(fight.health[winner], 1);
    EXPECT_LT(fight.health[winner], fight.total[winner]) << "the loser never hit back";

    // The second run builds a new world from the same seed. Exact equality of the seconds is fair,
    // because both are a whole frame count divided by 60.
    const FightRecord again = Fight(c.difficulty, 5, 90);
    EXPECT_EQ(again.loser, fight.loser) << "the same seed gave another fight";
    EXPECT_EQ(again.seconds, fight.seconds);
    EXPECT_EQ(again.health[winner], fight.health[winner]);
}

INSTANTIATE_TEST_SUITE_P(SomeDifficulties, PlaceholderFightTest,
                         ::testing::Values(FightCase{E_人机难度::一般, "Normal"},
                                           FightCase{E_人机难度::困难, "Hard"},
                                           FightCase{E_人机难度::地狱, "Hell"}),
                         [](const ::testing::TestParamInfo<FightCase>& info) { return std::string(info.param.name); });

}  // namespace
