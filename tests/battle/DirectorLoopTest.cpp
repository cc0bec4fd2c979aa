// The director's frame loop and fixed step: the battle timer, time stop and slow motion, the
// timed zoom and the camera easing, the keyboard controls bound through 电脑按键, the test-mode
// pause and single step, and the war clocks.
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/战斗通用事件.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/UIText.h"
#include "engine/World.h"
#include "engine/headless/HeadlessRunner.h"
#include "fighter/Character.h"
#include "state/全局管理脚本.h"

namespace {

// A fighter that counts the actions it is asked for.
class 按键计数角色 : public Character {
    ENGINE_COMPONENT(按键计数角色)
public:
    // Indexed in the order of the key layout, so slot k matches key k for the own fighter and key
    // k + 9 for the opposing one. The overrides only count and never call the base class, so no
    // action changes the fighter's state.
    std::array<int, 9> 次数{};
    void 使用普攻() override { ++次数[0]; }
    void 使用一技能() override { ++次数[1]; }
    void 使用二技能() override { ++次数[2]; }
    void 使用奥义() override { ++次数[3]; }
    void 使用秘卷() override { ++次数[4]; }
    void 使用通灵() override { ++次数[5]; }
    void 使用子技能一() override { ++次数[6]; }
    void 使用子技能二() override { ++次数[7]; }
    void 使用替身() override { ++次数[8]; }
};

// Builds the two-level shape of a fighter, a root with the body below it, and wires both
// transforms by hand. The caller still has to store the result in the global state, since the
// director sends keys to the instances bound there. The world owns the object.
按键计数角色* 计数角色(engine::World& world, const std::string& side) {
    engine::GameObject* root = world.CreateObject("计数角色(Clone)");
    engine::GameObject* body = root->CreateChild("角色位置");
    auto* c = body->AddComponent<按键计数角色>();
    c->底座位置 = root->transform();
    c->角色位置 = body->transform();
    c->角色归属 = side;
    c->角色控制方 = side;
    return c;
}

// A world with the global state, a camera and a director whose scene start ran in a mode with no
// set-up of its own; the battle is then switched on by hand.
class DirectorLoopTest : public ::testing::Test {
protected:
    // The global state and the camera exist before the director, and the first frame runs the
    // director's start while the battle is still off. Switching the battle on earlier would let
    // that frame count against the timer and the clocks.
    void SetUp() override {
        world_.MakeCurrent();
        global_ = world_.CreateObject("全局管理")->AddComponent<全局管理脚本>();
        global_->玩法模式 = 玩法模式值::解析("循环测试");
        global_->是否屏幕抖动 = true;
        camera_ = world_.CreateObject("Main Camera")->AddComponent<engine::Camera>();
        // This is the resting size that the zoom and camera tests expect to return to.
        camera_->orthographicSize = 8;
        director_ = world_.CreateObject("战斗通用事件")->AddComponent<战斗通用事件>();
        timerText_ = world_.CreateObject("战斗倒计时")->AddComponent<engine::UIText>();
        director_->战斗倒计时文本 = timerText_;
        // The runner counts in frames, 60 to the second, so Run(30) is half a second of wall
        // clock.
        runner_.Run(1);
        director_->是否战斗状态 = true;
    }

    engine::World world_;
    // Declared after world_ because it is built from it, and members are initialised in the order
    // of their declaration.
    engine::HeadlessRunner runner_{world_};
    全局管理脚本* global_ = nullptr;
    engine::Camera* camera_ = nullptr;
    战斗通用事件* director_ = nullptr;
    engine::UIText* timerText_ = nullptr;
};

TEST_F(DirectorLoopTest, TimerShowsTheCeilingAndEndsTheBattleAtZero) {
    director_->战斗倒计时 = 60;
    runner_.Run(1);
    // After one frame 59.98 seconds remain, which rounds up to 60. After 61 frames 58.98 remain,
    // shown as 59.
    EXPECT_EQ(timerText_->text, "60");
    EXPECT_NEAR(director_->战斗倒计时, 60 - 1.0f / 60, 1e-4f);
    runner_.Run(60);  // 61 frames: a little over one second
    EXPECT_EQ(timerText_->text, "59");

    // Lasts just under two frames: the first leaves about 0.013 and no result, the second would go
    // below zero, so the timer is clamped to 0 and the battle ends.
    director_->战斗倒计时 = 0.03f;
    runner_.Run(1);
    EXPECT_TRUE(director_->战斗结果.empty());
    runner_.Run(1);
    EXPECT_EQ(director_->战斗倒计时, 0);
    EXPECT_EQ(timerText_->text, "0");
    EXPECT_FALSE(director_->战斗结果.empty()) << "the battle end decides the result";
}

TEST_F(DirectorLoopTest, TimerHoldsInATimeStopAndDuringTheSplash) {
    director_->战斗倒计时 = 60;
    director_->战斗时停 = true;
    // Half a second is exactly 30 frames. The timer must hold in the last of them as well, or it
    // would already read 59.98.
    director_->时停计时 = 0.5f;
    runner_.Run(30);  // the whole time stop: the timer holds
    EXPECT_FLOAT_EQ(director_->战斗倒计时, 60);
    EXPECT_FALSE(director_->战斗时停) << "the time stop ran out";
    EXPECT_EQ(director_->时停计时, 0);
    runner_.Run(30);
    EXPECT_NEAR(director_->战斗倒计时, 59.5f, 1e-3f);

    // Only the flag is set, with no splash running, so nothing else could be holding the timer. It
    // is cleared again before the pause check for the same reason.
    director_->是否正在奥义图 = true;
    runner_.Run(30);
    EXPECT_NEAR(director_->战斗倒计时, 59.5f, 1e-3f);
    director_->是否正在奥义图 = false;

    // A paused game (time scale 0) holds it too.
    engine::Time::SetTimeScale(0);
    runner_.Run(30);
    EXPECT_NEAR(director_->战斗倒计时, 59.5f, 1e-3f);
    engine::Time::SetTimeScale(1);
}

TEST_F(DirectorLoopTest, NoLimitAndZeroNeverCountDown) {
    // 999 means no limit. A timer that already stands at 0 must not end the battle either; only a
    // countdown that arrives there does.
    for (float start : {999.0f, 0.0f}) {
        director_->战斗倒计时 = start;
        runner_.Run(120);
        EXPECT_EQ(director_->战斗倒计时, start);
        EXPECT_TRUE(director_->战斗结果.empty());
    }
}

TEST_F(DirectorLoopTest, TimerDoesNotRunBeforeTheBattleStarts) {
    director_->是否战斗状态 = false;
    director_->战斗倒计时 = 60;
    runner_.Run(60);
    EXPECT_EQ(director_->战斗倒计时, 60);
}

TEST_F(DirectorLoopTest, SlowMotionEndsInScaledTimeAndRestoresTheScale) {
    director_->时间缓速 = true;
    director_->时缓计时 = 0.5f;
    director_->时缓尺度 = 0.5f;
    // Set by hand because the test fills in the slow-motion fields directly. At half speed each
    // frame adds 1/120 second: 55 frames give 0.46 and 65 give 0.54, either side of the 0.5 limit.
    // Measured in real time, the slow motion would be over after 30 frames.
    engine::Time::SetTimeScale(0.5f);
    runner_.Run(55);  // 0.46 s of scaled time
    EXPECT_TRUE(director_->时间缓速);
    runner_.Run(10);
    EXPECT_FALSE(director_->时间缓速);
    EXPECT_EQ(director_->时缓计时, 0);
    EXPECT_EQ(director_->时缓尺度, 1);
    EXPECT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(DirectorLoopTest, TimedZoomThenEasesBackToTheRestingSize) {
    director_->视野缩放(1.5f, 0.5f);  // target 12 at 10 per second
    // Twelve frames are 0.2 seconds, so the size has grown by 2, from 8 to 10. It reaches 12 after
    // 24 frames and waits there until the half second is up.
    runner_.Run(12);
    EXPECT_NEAR(camera_->orthographicSize, 10, 0.05f);
    EXPECT_TRUE(director_->是否视角缩放);
    runner_.Run(18);
    EXPECT_FALSE(director_->是否视角缩放);
    EXPECT_EQ(director_->视角缩放倍数, 1);
    // Back to 8 at 100 per second: within a couple of frames.
    runner_.Run(2);
    EXPECT_EQ(camera_->orthographicSize, 8);
}

TEST_F(DirectorLoopTest, CameraEasesToARestingSizeFromBothSides) {
    // A step is 100/60, about 1.67: from 8 to 9.67, then straight to 10.5 because a full step
    // would overshoot. From 20 the distance of 9.5 needs six steps.
    director_->原始镜头大小 = 10.5f;
    camera_->orthographicSize = 8;
    runner_.Run(1);
    EXPECT_NEAR(camera_->orthographicSize, 8 + 100.0f / 60, 1e-3f);
    runner_.Run(1);
    EXPECT_EQ(camera_->orthographicSize, 10.5f);
    camera_->orthographicSize = 20;
    runner_.Run(6);
    EXPECT_EQ(camera_->orthographicSize, 10.5f);
}

TEST_F(DirectorLoopTest, AfterTheBattleTheCameraSnapsToItsRestingSize) {
    director_->是否战斗状态 = false;
    director_->战斗结果 = "胜利";
    camera_->orthographicSize = 3;
    runner_.Run(1);
    // One frame covers the whole way from 3 to 8. Easing would have stopped at 4.67, so this shows
    // a snap.
    EXPECT_EQ(camera_->orthographicSize, 8);
    // Undecided and not running: the camera is left alone.
    director_->战斗结果.clear();
    camera_->orthographicSize = 3;
    runner_.Run(1);
    EXPECT_EQ(camera_->orthographicSize, 3);
}

TEST_F(DirectorLoopTest, HeldKeysDriveBothBoundFightersEveryFrame) {
    按键计数角色* own = 计数角色(world_, "己方");
    按键计数角色* other = 计数角色(world_, "敌方");
    global_->己方角色实例 = own;
    global_->敌方角色实例 = other;
    // A rebound layout: the director reads the keys from 电脑按键, not from the defaults.
    for (int i = 0; i < 20; ++i) global_->电脑按键[i] = 1000 + i;
    // Frames are numbered from 1, so framesRun() + 1 is the next one to run. The end of a hold is
    // exclusive: keys held from start to start + 3 are down for three frames, and the fourth frame
    // shows that the counting stops on release.
    const uint64_t start = runner_.framesRun() + 1;
    for (int i = 0; i < 18; ++i) runner_.script.HoldKey(1000 + i, start, start + 3);
    runner_.Run(4);
    for (int k = 0; k < 9; ++k) {
        EXPECT_EQ(own->次数[k], 3) << "own action " << k;
        EXPECT_EQ(other->次数[k], 3) << "opposing action " << k;
    }
}

TEST_F(DirectorLoopTest, EachKeyReachesOnlyItsOwnAction) {
    按键计数角色* own = 计数角色(world_, "己方");
    按键计数角色* other = 计数角色(world_, "敌方");
    global_->己方角色实例 = own;
    global_->敌方角色实例 = other;
    for (int index = 0; index < 18; ++index) {
        // Counts start from zero for each key, so a single action proves that the key held in the
        // previous pass has been released.
        own->次数 = {};
        other->次数 = {};
        const uint64_t at = runner_.framesRun() + 1;
        runner_.script.HoldKey(global_->电脑按键[index], at, at + 1);
        runner_.Run(1);
        // The first nine keys belong to the own fighter and the next nine to the opposing one.
        // Index 13, for example, goes to the opposing fighter as action 13 % 9 = 4, the scroll.
        按键计数角色* target = index < 9 ? own : other;
        按键计数角色* idle = index < 9 ? other : own;
        for (int k = 0; k < 9; ++k) {
            EXPECT_EQ(target->次数[k], k == index % 9 ? 1 : 0) << "key index " << index << ", action " << k;
            EXPECT_EQ(idle->次数[k], 0) << "key index " << index;
        }
    }
}

TEST_F(DirectorLoopTest, EndlessSquadKeysSwitchMembersInsteadOfUsingScrollOrSummon) {
    按键计数角色* own = 计数角色(world_, "己方");
    global_->己方角色实例 = own;
    struct Case {
        const char* mode;
        const char* sub;
        int expected;
    };
    // Both the mode and its subdivision must match for the keys to change meaning. The second and
    // third cases each alter one of the two, and the scroll and summon are used again. The check
    // is on the action counts alone, not on which member is active.
    for (const Case& c : {Case{"无尽试炼", "无尽小队", 0}, Case{"测试模式", "无尽小队", 1}, Case{"无尽试炼", "无尽单人", 1}}) {
        global_->玩法模式 = 玩法模式值::解析(c.mode);
        global_->玩法模式细分 = 玩法细分值::解析(c.sub);
        own->次数 = {};
        const uint64_t at = runner_.framesRun() + 1;
        runner_.script.HoldKey(global_->电脑按键[4], at, at + 1);
        runner_.script.HoldKey(global_->电脑按键[5], at, at + 1);
        runner_.Run(1);
        EXPECT_EQ(own->次数[4], c.expected) << c.mode << " " << c.sub;
        EXPECT_EQ(own->次数[5], c.expected) << c.mode << " " << c.sub;
    }
}

TEST_F(DirectorLoopTest, MovementAxesFromLettersAndArrows) {
    struct Case {
        std::vector<int> keys;
        engine::Vec2 own;
        engine::Vec2 other;
    };
    // Letters steer the own side and arrows the opposing side, with left beating right and up
    // beating down when both are held. The empty last row follows a row with keys down, so it
    // catches input that is not reset to zero.
    const Case cases[] = {
        {{}, {0, 0}, {0, 0}},
        {{'a'}, {-1, 0}, {0, 0}},
        {{'d', 'w'}, {1, 1}, {0, 0}},
        {{'a', 'd', 'w', 's'}, {-1, 1}, {0, 0}},  // A wins over D, W over S
        {{'s'}, {0, -1}, {0, 0}},
        {{engine::KeyCode::LeftArrow, engine::KeyCode::DownArrow}, {0, 0}, {-1, -1}},
        {{engine::KeyCode::LeftArrow, engine::KeyCode::RightArrow, engine::KeyCode::UpArrow,
          engine::KeyCode::DownArrow},
         {0, 0},
         {-1, 1}},
        {{}, {0, 0}, {0, 0}},  // every key let go again
    };
    for (const Case& c : cases) {
        // Each row is held for a single frame, so rows cannot mix and their order matters only for
        // the final release check.
        const uint64_t at = runner_.framesRun() + 1;
        for (int key : c.keys) runner_.script.HoldKey(key, at, at + 1);
        runner_.Run(1);
        EXPECT_EQ(director_->己方移动按键输入.x, c.own.x);
        EXPECT_EQ(director_->己方移动按键输入.y, c.own.y);
        EXPECT_EQ(director_->敌方移动按键输入.x, c.other.x);
        EXPECT_EQ(director_->敌方移动按键输入.y, c.other.y);
    }
}

TEST_F(DirectorLoopTest, KeysWithNoBoundFighterDoNothing) {
    global_->己方角色实例 = nullptr;
    global_->敌方角色实例 = nullptr;
    const uint64_t at = runner_.framesRun() + 1;
    // All twenty keys must be scheduled before the layout is cut, since this loop reads every
    // index up to 19. The scheduled codes stay held while the director looks up indexes that are
    // gone.
    for (int i = 0; i < 20; ++i) runner_.script.HoldKey(global_->电脑按键[i], at, at + 2);
    global_->电脑按键.resize(5);  // a short layout: the missing indexes are no keys
    runner_.Run(2);
    // There is no value to compare; getting through both frames without a crash is the whole test.
    SUCCEED();
}

TEST_F(DirectorLoopTest, TabPausesTheTestModeAndAltStepsOneFixedStep) {
    global_->玩法模式 = 玩法::测试模式;
    runner_.script.TapKey(engine::KeyCode::Tab, runner_.framesRun() + 1);
    runner_.Run(1);
    EXPECT_TRUE(global_->是否tab时停);
    EXPECT_EQ(engine::Time::timeScale(), 0);

    // Fixed time stands still at scale 0, so any growth from here on comes from the single step.
    const double fixedBefore = world_.time.fixedTime;
    runner_.script.TapKey(engine::KeyCode::LeftAlt, runner_.framesRun() + 1);
    runner_.Run(1);
    // The step spans several frames, and the flag marks it as in progress so that the second Alt
    // press below is ignored.
    EXPECT_TRUE(director_->单帧步进标记);
    // A second Alt while the step runs starts nothing.
    runner_.script.TapKey(engine::KeyCode::RightAlt, runner_.framesRun() + 1);
    runner_.Run(6);
    EXPECT_FALSE(director_->单帧步进标记);
    EXPECT_EQ(engine::Time::timeScale(), 0);
    const double stepped = world_.time.fixedTime - fixedBefore;
    // The step runs for the frames between its waits: the awaited fixed step and at most what
    // the frames on either side of it hold.
    EXPECT_GT(stepped, 0);
    // Three fixed steps of 0.02 are the most allowed, 0.06 seconds in total, with a small margin
    // for rounding.
    EXPECT_LE(stepped, 0.02 * 3 + 1e-9);
    const double afterStep = world_.time.fixedTime;
    runner_.Run(30);
    // An exact comparison works because no fixed step may run at all in these 30 frames.
    EXPECT_EQ(world_.time.fixedTime, afterStep) << "paused again";

    runner_.script.TapKey(engine::KeyCode::Tab, runner_.framesRun() + 1);
    runner_.Run(1);
    EXPECT_FALSE(global_->是否tab时停);
    EXPECT_EQ(engine::Time::timeScale(), 1);

    // Outside the test mode Tab does nothing.
    global_->玩法模式 = 玩法::演练模式;
    runner_.script.TapKey(engine::KeyCode::Tab, runner_.framesRun() + 1);
    runner_.Run(1);
    EXPECT_FALSE(global_->是否tab时停);
}

TEST_F(DirectorLoopTest, WarClocksHoldInATimeStopAndStopAtTheEnd) {
    global_->玩法模式 = 玩法::群雄大战;
    director_->群雄大战刷怪倒计时 = 10;
    director_->战斗时停 = true;
    // Far longer than the 30 frames below, so the time stop cannot run out by itself and let the
    // clocks move.
    director_->时停计时 = 100;
    runner_.Run(30);
    EXPECT_EQ(director_->群雄大战刷怪倒计时, 10);
    EXPECT_EQ(director_->群战祝福计时, 0);
    director_->战斗时停 = false;
    runner_.Run(30);
    // The spawn clock counts down while the blessing clock counts up. Half a second passes for
    // both, and the tolerance of 0.03 leaves room for about one fixed step.
    EXPECT_NEAR(director_->群雄大战刷怪倒计时, 9.5f, 0.03f);
    EXPECT_NEAR(director_->群战祝福计时, 0.5f, 0.03f);
    // Setting a result is enough to stop both clocks; the test leaves 是否战斗状态 as it was.
    director_->战斗结果 = "失败";
    const float spawn = director_->群雄大战刷怪倒计时;
    const float blessing = director_->群战祝福计时;
    runner_.Run(30);
    EXPECT_EQ(director_->群雄大战刷怪倒计时, spawn);
    EXPECT_EQ(director_->群战祝福计时, blessing);
}

TEST_F(DirectorLoopTest, WarBlessingClockWrapsAfterTwentyFiveSecondsWithNoFighter) {
    global_->玩法模式 = 玩法::群雄大战;
    global_->己方角色实例 = nullptr;  // a missing fighter is skipped
    // 1502 frames are 25.03 seconds. The clock has to start over at 25 even with nobody to bless,
    // which leaves it near 0.03 instead of 25.03.
    runner_.Run(25 * 60 + 2);
    EXPECT_LT(director_->群战祝福计时, 0.1f);
}

TEST_F(DirectorLoopTest, GauntletBossRagesOnceBelowThirtyPercent) {
    struct Case {
        const char* difficulty;
        int gain;
    };
    for (const Case& c : {Case{"普通", 1}, Case{"困难", 2}}) {
        global_->玩法模式 = 玩法::强者挑战;
        global_->强者挑战难度 = c.difficulty;
        // Marks the one-time rage as spent, so it has to be cleared before the second difficulty
        // can trigger it.
        director_->强者敌方是否回豆 = false;
        按键计数角色* boss = 计数角色(world_, "敌方");
        global_->敌方角色实例 = boss;
        boss->总血量 = 10000;
        // The comparison is strict: 3000 of 10000 does nothing and 2999 sets it off, giving one
        // point on 普通 and two on 困难.
        boss->当前血量 = 3000;  // exactly 30 %: no rage yet
        boss->当前奥义点数 = 0;
        runner_.Run(3);
        EXPECT_FALSE(director_->强者敌方是否回豆) << c.difficulty;
        boss->当前血量 = 2999;
        runner_.Run(3);
        EXPECT_TRUE(director_->强者敌方是否回豆) << c.difficulty;
        EXPECT_EQ(boss->当前奥义点数, c.gain) << c.difficulty;
        // The boss stays below the limit for ten more frames, so without the flag the points would
        // keep rising.
        runner_.Run(10);
        EXPECT_EQ(boss->当前奥义点数, c.gain) << "once per battle";
    }
}

TEST_F(DirectorLoopTest, TestModeHotkeyShowsTheSplash) {
    global_->玩法模式 = 玩法::测试模式;
    const uint64_t at = runner_.framesRun() + 1;
    runner_.script.HoldKey('t', at, at + 1);
    // No fighter was bound in this fixture, so either the splash flag or a battle result is
    // accepted as proof that the key was read.
    runner_.Run(1);
    EXPECT_TRUE(director_->是否正在奥义图 || !director_->战斗结果.empty())
        << "the splash started (with no fighters it goes straight to the battle end)";
}

}  // namespace
