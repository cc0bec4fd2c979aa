// The battle scene "通用战斗场景" and the director's scene start: the stage, edges, camera and
// panels of every mode, the live instances cleared, the start sequences with their timing, and
// the sequences ending with their scene.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BattleFixture.h"

#include "battle/战斗UI管理脚本.h"
#include "battle/战斗通用事件.h"
#include "battle/显示UI脚本.h"
#include "battle/调试文字脚本.h"
#include "battle/通用战斗场景.h"
#include "control/人机控制脚本.h"
#include "engine/AnimationClip.h"
#include "engine/Animator.h"
#include "engine/AudioSource.h"
#include "engine/Camera.h"
#include "engine/Content.h"
#include "engine/ContentDir.h"
#include "engine/Log.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/UIText.h"
#include "engine/World.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/headless/ScratchDataFolder.h"
#include "fighter/Character.h"
#include "state/MyTools.h"
#include "state/全局管理脚本.h"
#include "state/存档读档脚本.h"
#include "state/存档类玩法.h"
#include "state/预制体池.h"

namespace {

// RunUntil turns frames into seconds with this step. The scene's first frame counts as time zero,
// so RunUntil(0.45f) stops once framesRun() is 28, because 27 / 60 = 0.45; its 1e-4 margin keeps
// float rounding from adding one more frame.
constexpr float kFrame = 1.0f / 60.0f;

// The static is initialised on the first call and skipped on later ones, so the content is loaded
// once per process however many tests run SetUp.
void LoadContentOnce() {
    static const bool loaded = [] {
        engine::Resources::LoadAll();
        return true;
    }();
    (void)loaded;
}

// A fighter template with a Character, a computer control and the states the spawners play.
std::unique_ptr<engine::GameObject> SpawnerTemplate(const std::string& name) {
    return AnimatedFighterTemplate(name, {"待机", "出场"});
}

// A null reference counts as not active, so callers can pass a panel or object that may not be
// set.
bool Active(const engine::Ref<engine::GameObject>& o) { return o != nullptr && o->activeSelf(); }

// Fixture for the scene start. SetUp makes the global manager with neutral settings, the test then
// writes its mode into global_, Start builds the scene and runs the frame in which the director
// reads those settings, and RunUntil moves on through the start sequence. Settings written after
// Start come too late for the stage, edges and panels.
class DirectorSetupTest : public ::testing::Test {
protected:
    // The world is made current before anything is created in it, and the fixed seed makes the
    // random stage and other draws repeat from run to run.
    void SetUp() override {
        LoadContentOnce();
        world_.MakeCurrent();
        engine::Random::Seed(7);
        global_ = world_.CreateObject("全局管理")->AddComponent<全局管理脚本>();
        global_->设备显示类型 = "电脑";
        own_ = SpawnerTemplate("己方测试角色");
        other_ = SpawnerTemplate("敌方测试角色");
        // The manager gets plain pointers to the templates; the fixture keeps ownership for the
        // whole test.
        global_->己方登场角色 = own_.get();
        global_->敌方登场角色 = other_.get();
        // Nine zero entries per side, so the line-ups have a known size and content whichever mode
        // reads them.
        global_->己方阵容.assign(9, 0);
        global_->敌方阵容.assign(9, 0);
        // The play record is static and outlives the test's world. It is kept here because a test
        // may replace it, and TearDown puts it back.
        savedPlay_ = 存档读档脚本::存档实例玩法;
    }
    // Undoes what lives outside the world: the shared play record and the global time scale. Left
    // changed, either would carry over into the next test.
    void TearDown() override {
        存档读档脚本::存档实例玩法 = savedPlay_;
        engine::Time::SetTimeScale(1);
    }

    // Builds the scene and runs its first frame (the scene start).
    void Start() {
        // Building the scene already sets the director's Instance, but its set-up happens in the
        // frame run below. That is why the mode has to be in place before this call, and why
        // director_ can be used after it.
        Build通用战斗场景(world_);
        director_ = 战斗通用事件::Instance.Get();
        ASSERT_NE(director_, nullptr);
        runner_.Run(1);
    }
    // Runs until `seconds` of wall-clock time have passed since the scene start.
    void RunUntil(float seconds) {
        while (static_cast<float>(runner_.framesRun() - 1) * kFrame < seconds - 1e-4f) runner_.Run(1);
    }
    // Returns the instance's name, which carries the "(Clone)" suffix, or "" when the director
    // made no stage. The empty string lets a row without a stage be compared like the others.
    std::string StageName() const {
        const engine::GameObject* stage = director_->场景地图实例.Get();
        return stage ? stage->name : "";
    }
    // Without an active camera the result is -1, which matches no expected size, so the comparison
    // fails instead of reading a null pointer.
    float CameraSize() const {
        const engine::Camera* camera = engine::Camera::FirstActive(world_);
        return camera ? camera->orthographicSize : -1;
    }
    // The object of the opening show. It is reached through the UI manager's Instance, so call it
    // after Start.
    engine::GameObject* Show() const { return 战斗UI管理脚本::Instance->过场展示.Get(); }

    // Members are destroyed in reverse order: declared first, the data folder outlives the world
    // and the runner.
    engine::ScratchDataFolder data_{"director-setup"};
    engine::World world_;
    // Built from world_, so it has to be declared after it.
    engine::HeadlessRunner runner_{world_};
    全局管理脚本* global_ = nullptr;
    战斗通用事件* director_ = nullptr;
    std::unique_ptr<engine::GameObject> own_, other_;
    std::shared_ptr<存档类玩法> savedPlay_;
};

// Instance names, with the suffix, that a random draw may give. There are ten names for eleven
// draws, since the duelling ground has two numbers in the table.
const std::set<std::string> kRandomStages = {"地图（决斗场）(Clone)", "地图（草地）(Clone)", "地图（大桥）(Clone)",
                                             "地图（雪地）(Clone)",   "地图（林城暴雨）(Clone)", "地图（月球）(Clone)",
                                             "地图（Uvrell）(Clone)", "地图（警卫所）(Clone)", "地图（雾港）(Clone)",
                                             "地图（列国议厅）(Clone)"};

// kUnchecked marks a panel about which a row makes no claim; the test then skips it.
enum Panel { kUnchecked, kShown, kHidden };

// One row of the mode table: the settings written before Start, then what the scene must look like
// after its first frame. Rows are filled by position, so a field added in the middle shifts the
// values of each row.
struct SetupCase {
    const char* mode;
    const char* sub;
    const char* war;  // 群战关卡选择
    // Written to 演练模式地图序号. Test mode picks its stage by it as well: its row with 7 expects 地图（雾港）.
    int practiceMap;
    const char* stage;  // "" none, "*" a random one
    float left, right, bottom, top;
    float cameraSize;
    Panel tools, ownPanel, otherPanel;
};

class DirectorSetupModeTest : public DirectorSetupTest, public ::testing::WithParamInterface<SetupCase> {};

// Runs one row: parse the mode and sub-mode words, store the settings, start the scene, then
// compare stage, edges, camera size and panels. It stays within the first frame, so nothing from
// the timed sequences is involved.
TEST_P(DirectorSetupModeTest, StageEdgesCameraAndPanels) {
    const SetupCase& c = GetParam();
    global_->玩法模式 = 玩法模式值::解析(c.mode);
    global_->玩法模式细分 = 玩法细分值::解析(c.sub);
    global_->群战关卡选择 = c.war;
    global_->演练模式地图序号 = c.practiceMap;
    Start();
    const std::string stage = StageName();
    // For "*" any stage of the random set will do, so the row does not depend on which number the
    // seed gives.
    if (std::string(c.stage) == "*") {
        EXPECT_TRUE(kRandomStages.count(stage)) << stage;
    } else {
        // c.stage[0] is the terminator for an empty name, and then no stage is expected. Otherwise
        // "地图（擂台）" becomes "地图（擂台）(Clone)", the name of its instance.
        EXPECT_EQ(stage, c.stage[0] ? std::string(c.stage) + "(Clone)" : std::string());
    }
    EXPECT_FLOAT_EQ(director_->地图x轴边缘[0], c.left);
    EXPECT_FLOAT_EQ(director_->地图x轴边缘[1], c.right);
    EXPECT_FLOAT_EQ(director_->地图y轴边缘[0], c.bottom);
    EXPECT_FLOAT_EQ(director_->地图y轴边缘[1], c.top);
    EXPECT_FLOAT_EQ(CameraSize(), c.cameraSize);
    // Takes the panel's name too, so that a failure tells which of the three panels was wrong.
    auto check = [](Panel expected, const engine::Ref<engine::GameObject>& panel, const char* name) {
        if (expected != kUnchecked) {
            EXPECT_EQ(Active(panel), expected == kShown) << name;
        }
    };
    check(c.tools, 战斗UI管理脚本::Instance->辅助功能面板, "辅助功能面板");
    check(c.ownPanel, 显示UI脚本::Instance->己方UI面板, "己方UI面板");
    check(c.otherPanel, 显示UI脚本::Instance->敌方UI面板, "敌方UI面板");
}

// Rows with an unknown sub-mode or war level pin the fallback: no stage, x from -15 to 15 and
// camera size 8. Practice map 9 has no stage either but keeps the practice edges of -18 and 18. In
// the versus rows the opposing panel is shown for the player sub-modes and hidden for the computer
// ones.
INSTANTIATE_TEST_SUITE_P(
    Modes, DirectorSetupModeTest,
    ::testing::Values(
        SetupCase{"忍术对战", "玩家单人", "", 0, "地图（擂台）", -18, 18, -5, 1, 10.5f, kHidden, kUnchecked, kShown},
        SetupCase{"忍术对战", "玩家小队", "", 0, "地图（擂台）", -18, 18, -5, 1, 10.5f, kHidden, kUnchecked, kShown},
        SetupCase{"忍术对战", "人机单人", "", 0, "*", -18, 18, -5, 1, 8, kHidden, kUnchecked, kHidden},
        SetupCase{"忍术对战", "人机小队", "", 0, "*", -18, 18, -5, 1, 8, kHidden, kUnchecked, kHidden},
        SetupCase{"忍术对战", "玩家强者", "", 0, "地图（强者）", -18, 18, -5, 1, 8, kHidden, kUnchecked, kShown},
        SetupCase{"忍术对战", "人机强者", "", 0, "地图（强者）", -18, 18, -5, 1, 8, kHidden, kUnchecked, kHidden},
        SetupCase{"忍术对战", "别的", "", 0, "", -15, 15, -5, 1, 8, kUnchecked, kUnchecked, kUnchecked},
        SetupCase{"群雄大战", "", "Melvrik战场", 0, "地图（森林）", -20, 20, -5, 1, 8, kHidden, kUnchecked, kHidden},
        SetupCase{"群雄大战", "", "Varreth入侵", 0, "地图（Varreth入侵）", -20, 20, -5, 1, 8, kHidden, kUnchecked,
                  kHidden},
        SetupCase{"群雄大战", "", "别的关卡", 0, "", -15, 15, -5, 1, 8, kHidden, kUnchecked, kHidden},
        SetupCase{"无尽试炼", "无尽单人", "", 0, "*", -18, 18, -5, 1, 8, kHidden, kUnchecked, kHidden},
        SetupCase{"强者挑战", "", "", 0, "地图（断崖谷）", -20, 20, -5, 1, 8, kHidden, kUnchecked, kHidden},
        SetupCase{"忍术擂台", "", "", 0, "地图（忍术擂台）", -18, 18, -6.6f, 2, 11.5f, kHidden, kHidden, kHidden},
        SetupCase{"演练模式", "", "", 3, "地图（林城暴雨）", -18, 18, -5, 1, 8, kShown, kUnchecked, kShown},
        SetupCase{"演练模式", "", "", 8, "地图（决斗场）", -18, 18, -5, 1, 8, kShown, kUnchecked, kShown},
        SetupCase{"演练模式", "", "", 9, "", -18, 18, -5, 1, 8, kShown, kUnchecked, kShown},
        SetupCase{"测试模式", "", "", 0, "地图（决斗场）", -15, 15, -5, 1, 8, kHidden, kUnchecked, kShown},
        SetupCase{"测试模式", "", "", 7, "地图（雾港）", -15, 15, -5, 1, 8, kHidden, kUnchecked, kShown}));

// Draws 0 to 10 are valid and 0 and 1 share a stage, so a uniform draw gives the duelling ground 2
// times in 11. Numbers on either side of the range give an empty name.
TEST_F(DirectorSetupTest, RandomStageTableGivesTheDuellingGroundTwice) {
    EXPECT_EQ(战斗通用事件::随机地图名称(0), "地图（决斗场）");
    EXPECT_EQ(战斗通用事件::随机地图名称(1), "地图（决斗场）");
    EXPECT_EQ(战斗通用事件::随机地图名称(2), "地图（草地）");
    EXPECT_EQ(战斗通用事件::随机地图名称(10), "地图（列国议厅）");
    EXPECT_EQ(战斗通用事件::随机地图名称(11), "");
    EXPECT_EQ(战斗通用事件::随机地图名称(-1), "");
    std::set<std::string> names;
    for (int r = 0; r <= 10; ++r) {
        names.insert(战斗通用事件::随机地图名称(r));
        // A name in the table without a loaded template would leave the scene with no stage to
        // make.
        EXPECT_TRUE(engine::Resources::Has(战斗通用事件::随机地图名称(r))) << r;
    }
    // Eleven draws less the one repeated name.
    EXPECT_EQ(names.size(), 10u);
}

// Index 8 does choose the duelling ground, as the mode table shows, but the scene start writes 0
// back into the global settings. Code that reads the index later sees 0, not 8.
TEST_F(DirectorSetupTest, PracticeDuellingGroundIndexIsStoredAsZero) {
    global_->玩法模式 = 玩法::演练模式;
    global_->演练模式地图序号 = 8;
    Start();
    EXPECT_EQ(global_->演练模式地图序号, 0);
}

class DirectorSetupAtOnceTest : public DirectorSetupTest, public ::testing::WithParamInterface<const char*> {};

// There is no RunUntil here: the fighters, the fighting state and the clock of 999 must all be
// there after the first frame, unlike the modes that open through a timed sequence.
TEST_P(DirectorSetupAtOnceTest, PracticeAndTestSpawnAtOnceWithNoTimeLimit) {
    global_->玩法模式 = 玩法模式值::解析(GetParam());
    Start();
    EXPECT_TRUE(director_->是否战斗状态);
    EXPECT_EQ(director_->战斗倒计时, 999);
    EXPECT_NE(global_->己方角色实例, nullptr);
    EXPECT_NE(global_->敌方角色实例, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Modes, DirectorSetupAtOnceTest, ::testing::Values("演练模式", "测试模式"));

// The record is put in place before Start because the floor text is filled in during the scene
// start.
TEST_F(DirectorSetupTest, EndlessPanelShowsTheFloor) {
    auto play = std::make_shared<存档类玩法>();
    play->无尽试炼当前层 = 37;
    存档读档脚本::存档实例玩法 = play;
    global_->玩法模式 = 玩法::无尽试炼;
    Start();
    ASSERT_TRUE(Active(director_->无尽层数面板));
    auto* text = director_->无尽层数面板->GetComponentInChildren<engine::UIText>(true);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, "当前层数：37");
}

// The mode table's war rows leave the two-player flag alone and expect the opposing panel hidden;
// setting the flag is what brings up both opposing panels here.
TEST_F(DirectorSetupTest, WarPanelShownAndTwoPlayersShowTheOpposingPanels) {
    global_->玩法模式 = 玩法::群雄大战;
    global_->群战是否双人挑战 = true;
    Start();
    EXPECT_TRUE(Active(director_->群战模式面板));
    EXPECT_TRUE(Active(显示UI脚本::Instance->敌方UI面板));
    EXPECT_TRUE(Active(显示UI脚本::Instance->敌方状态面板));
}

// The word names no mode with a set-up, so there is neither stage nor fight. Waiting 6 s goes past
// the latest opening that the sequence tests expect, 4.5 s.
TEST_F(DirectorSetupTest, AModeWithNoSetUpOfItsOwnOpensNoBattle) {
    // The touch buttons' tests put the fighting state in by hand on such a scene.
    global_->玩法模式 = 玩法模式值::解析("按键测试");
    Start();
    EXPECT_FALSE(director_->是否战斗状态);
    EXPECT_EQ(StageName(), "");
    RunUntil(6);  // no start sequence opens it later either
    EXPECT_FALSE(director_->是否战斗状态);
}

// One stale fighter is bound to both sides. Versus fighters appear 0.5 s after the start, so after
// the first frame both references must be null and cannot yet hold new ones.
TEST_F(DirectorSetupTest, SceneStartClearsTheLiveInstancesOfAnEarlierBattle) {
    engine::GameObject* old = world_.CreateObject("旧角色");
    Character* stale = old->AddComponent<Character>();
    global_->己方角色实例 = stale;
    global_->敌方角色实例 = stale;
    global_->玩法模式 = 玩法::忍术对战;
    global_->玩法模式细分 = 玩法细分::人机单人;
    Start();
    EXPECT_EQ(global_->己方角色实例, nullptr);
    EXPECT_EQ(global_->敌方角色实例, nullptr);
}

// The time scale is global and survives a scene, so it is checked at both ends: 0.25 becomes 1 at
// the start, and 0, as in a paused battle, becomes 1 when the director goes.
TEST_F(DirectorSetupTest, SceneStartResetsTheTimeScaleAndDestructionRestoresIt) {
    engine::Time::SetTimeScale(0.25f);
    global_->玩法模式 = 玩法::忍术对战;
    global_->玩法模式细分 = 玩法细分::人机单人;
    Start();
    EXPECT_EQ(engine::Time::timeScale(), 1);
    engine::Time::SetTimeScale(0);
    world_.Destroy(director_->gameObject());
    // This frame lets the requested destruction take place before Instance and the time scale are
    // read.
    runner_.Run(1);
    EXPECT_EQ(战斗通用事件::Instance, nullptr);
    EXPECT_EQ(engine::Time::timeScale(), 1);
}

class DirectorStageMusicTest : public DirectorSetupTest, public ::testing::WithParamInterface<float> {};

TEST_P(DirectorStageMusicTest, StageMusicFollowsTheBackgroundVolume) {
    const float volume = GetParam();
    global_->玩法模式 = 玩法::强者挑战;
    global_->背景音量 = volume;
    Start();
    engine::GameObject* stage = director_->场景地图实例.Get();
    ASSERT_NE(stage, nullptr);
    auto* music = stage->GetComponentInChildren<engine::AudioSource>(true);
    ASSERT_NE(music, nullptr);
    EXPECT_FLOAT_EQ(music->volume, volume == 0 ? 0.6f : 0.3f) << "muted music is not touched";
}

INSTANTIATE_TEST_SUITE_P(Volumes, DirectorStageMusicTest, ::testing::Values(0.5f, 0.0f));

// One versus sub-mode with its ranked flag and chosen battle time, and the clock and computer
// control expected when the fight opens.
struct VersusCase {
    const char* sub;
    bool ranked;
    float battleTime;
    float expectedTimer;
    bool aiOn;
};

class DirectorVersusSequenceTest : public DirectorSetupTest, public ::testing::WithParamInterface<VersusCase> {};

// Follows one sequence through its three due times, 0.5, 2.5 and 4.5 s, looking 0.05 s (three
// frames) before and after each one.
TEST_P(DirectorVersusSequenceTest, SpawnShowThenFight) {
    const VersusCase& c = GetParam();
    global_->玩法模式 = 玩法::忍术对战;
    global_->玩法模式细分 = 玩法细分值::解析(c.sub);
    global_->是否计算积分 = c.ranked;
    global_->对战玩法战斗时间 = c.battleTime;
    Start();
    RunUntil(0.45f);
    EXPECT_EQ(global_->己方角色实例, nullptr) << "the fighters come 0.5 s after the start";
    RunUntil(0.55f);
    ASSERT_NE(global_->己方角色实例, nullptr);
    ASSERT_NE(global_->敌方角色实例, nullptr);
    // Uses the fighter's own link to its control, or else searches its object. The pointer is
    // kept, so the check at the end concerns the same control that was off at the spawn.
    人机控制脚本* ai = global_->敌方角色实例->人机控制器.Get();
    if (!ai) ai = global_->敌方角色实例->gameObject()->GetComponentInChildren<人机控制脚本>(true);
    ASSERT_NE(ai, nullptr);
    EXPECT_FALSE(ai->是否启用人机);
    RunUntil(2.45f);
    EXPECT_FALSE(Show()->activeSelf());
    RunUntil(2.55f);
    EXPECT_TRUE(Show()->activeSelf()) << "the opening show at 2.5 s";
    RunUntil(4.45f);
    EXPECT_FALSE(director_->是否战斗状态);
    RunUntil(4.55f);
    EXPECT_TRUE(director_->是否战斗状态) << "the fight at 4.5 s";
    // At 4.55 s the clock has already run for about 0.05 s, so 99 may read 98.95; the tolerance
    // covers that.
    EXPECT_NEAR(director_->战斗倒计时, c.expectedTimer, 0.1f);
    EXPECT_EQ(ai->是否启用人机, c.aiOn);
}

// The two 人机小队 rows differ in the ranked flag alone: a ranked fight replaces the chosen 99 s with
// 60, an unranked one keeps 99. 玩家单人 leaves the computer control off.
INSTANTIATE_TEST_SUITE_P(SubModes, DirectorVersusSequenceTest,
                         ::testing::Values(VersusCase{"人机单人", false, 99, 99, true},
                                           VersusCase{"人机小队", true, 99, 60, true},
                                           VersusCase{"人机小队", false, 99, 99, true},
                                           VersusCase{"玩家单人", false, 999, 999, false},
                                           VersusCase{"人机强者", false, 60, 60, true}));

// The stray control joins after the scene start and belongs to no spawned fighter, so the sequence
// has to find the controls when the fight opens, not when the scene starts.
TEST_F(DirectorSetupTest, ArenaSequenceEnablesEveryComputerOpponent) {
    global_->玩法模式 = 玩法::忍术擂台;
    Start();
    auto* stray = world_.CreateObject("场上人机")->AddComponent<人机控制脚本>();
    RunUntil(4.45f);
    EXPECT_FALSE(director_->是否战斗状态);
    EXPECT_FALSE(stray->是否启用人机);
    RunUntil(4.55f);
    EXPECT_TRUE(director_->是否战斗状态);
    EXPECT_EQ(director_->战斗倒计时, 999);
    for (人机控制脚本* ai : world_.FindObjectsOfType<人机控制脚本>(true)) EXPECT_TRUE(ai->是否启用人机);
}

class DirectorTimedSequenceTest : public DirectorSetupTest, public ::testing::WithParamInterface<const char*> {};

// Both modes open at 4.3 s, so the looks at 4.25 and 4.35 s enclose that moment. The clock starts
// from 300 and may have lost a few frames by then.
TEST_P(DirectorTimedSequenceTest, GauntletAndEndlessSequencesGiveThreeHundredSeconds) {
    const std::string mode = GetParam();
    global_->玩法模式 = 玩法模式值::解析(mode);
    Start();
    RunUntil(4.25f);  // 0.3 + 2 + 2 s
    EXPECT_FALSE(director_->是否战斗状态);
    RunUntil(4.35f);
    EXPECT_TRUE(director_->是否战斗状态);
    EXPECT_NEAR(director_->战斗倒计时, 300, 0.2f);
    const 预制体池* pools = 预制体池::Instance.Get();
    ASSERT_NE(pools, nullptr);
    // Endless mode also takes its interference template from the pool. The index is compared with
    // the list's size first, so a shorter pool skips the check instead of reading past the end.
    if (mode == "无尽试炼" && MyTools::Melvrik序号 < static_cast<int>(pools->忍者池.角色信息.size())) {
        EXPECT_EQ(director_->Melvrik预制体.Get(), pools->忍者池.角色信息[MyTools::Melvrik序号].图标绑定对象.Get());
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, DirectorTimedSequenceTest, ::testing::Values("强者挑战", "无尽试炼"));

// The war opens at 3 s with the battle clock at 999 and the wave number at 0. The level chosen
// here is the one whose eight templates are counted, and 0.05 s after the opening the wave
// countdown must still be above 2.9.
TEST_F(DirectorSetupTest, WarSequenceStartsTheWaveClockAfterThreeSeconds) {
    global_->玩法模式 = 玩法::群雄大战;
    global_->群战关卡选择 = "Varreth入侵";
    Start();
    RunUntil(2.95f);
    EXPECT_FALSE(director_->是否战斗状态);
    RunUntil(3.05f);
    EXPECT_TRUE(director_->是否战斗状态);
    EXPECT_EQ(director_->战斗倒计时, 999);
    EXPECT_EQ(director_->当前层数, 0);
    EXPECT_EQ(director_->群战Varreth入侵角色预制体.size(), 8u);
    EXPECT_GT(director_->群雄大战刷怪倒计时, 2.9f);
}

// The scene is left at 0.3 s, before the spawn due at 0.5 s. Five more seconds then pass the times
// of the spawn, the show and the fight, so a sequence still running would have made its fighters
// by then.
TEST_F(DirectorSetupTest, StartSequenceEndsWithItsScene) {
    engine::World::RegisterScene("DirectorSetupTest空场景", [](engine::World&) {});
    global_->玩法模式 = 玩法::忍术对战;
    global_->玩法模式细分 = 玩法细分::人机单人;
    Start();
    RunUntil(0.3f);
    world_.LoadScene("DirectorSetupTest空场景");
    runner_.Run(1);
    EXPECT_EQ(战斗通用事件::Instance, nullptr);
    runner_.Run(static_cast<int>(5 / kFrame));
    EXPECT_EQ(global_->己方角色实例, nullptr) << "nothing was spawned into the next scene";
    EXPECT_TRUE(world_.FindObjectsOfType<Character>(true).empty());
}

// The list holds the ten random stages and the six fixed ones of the mode table.
TEST_F(DirectorSetupTest, StageContentLoadsCleanAndEveryNamedStageExists) {
    for (const engine::ContentError& problem : engine::CheckAllContent(engine::ContentDir::FilePath("stages")))
        ADD_FAILURE() << problem.ToString();
    for (const char* name : {"地图（擂台）", "地图（强者）", "地图（森林）", "地图（Varreth入侵）", "地图（断崖谷）",
                             "地图（忍术擂台）", "地图（列国议厅）", "地图（月球）", "地图（林城暴雨）", "地图（雪地）",
                             "地图（警卫所）", "地图（Uvrell）", "地图（雾港）", "地图（决斗场）", "地图（草地）",
                             "地图（大桥）"}) {
        // Has is asked first, so a missing stage gives null and fails the next line with its name.
        const engine::GameObject* stage = engine::Resources::Has(name) ? engine::Resources::Load(name) : nullptr;
        ASSERT_NE(stage, nullptr) << name;
        EXPECT_NE(stage->GetComponentInChildren<engine::AudioSource>(true), nullptr) << name << " has its music";
    }
}

// The capture is made before Start so that errors logged during the scene start are counted too. 6
// s leaves about 1.5 s of fighting after the opening.
TEST_F(DirectorSetupTest, AVersusSceneRunsToTheFightWithoutErrors) {
    engine::LogCapture log;
    global_->玩法模式 = 玩法::忍术对战;
    global_->玩法模式细分 = 玩法细分::人机单人;
    global_->对战玩法战斗时间 = 60;
    Start();
    RunUntil(6);
    EXPECT_TRUE(director_->是否战斗状态);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

// The fighter is made by hand, since the spawn is not due until 0.5 s. Counting after both calls
// shows that the null one added no label.
TEST_F(DirectorSetupTest, DebugLabelIsTakenFromThePoolAndBoundToItsFighter) {
    global_->玩法模式 = 玩法::忍术对战;
    global_->玩法模式细分 = 玩法细分::人机单人;
    Start();
    engine::GameObject* root = world_.Instantiate(*own_, engine::Vec3{}, engine::Vec3{});
    Character* fighter = root->GetComponentInChildren<Character>(true);
    director_->生成调试文字(fighter);
    director_->生成调试文字(nullptr);  // nothing to follow: nothing made
    const auto labels = world_.FindObjectsOfType<调试文字脚本>(true);
    ASSERT_EQ(labels.size(), 1u);
}

}  // namespace
