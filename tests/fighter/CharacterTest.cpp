/*
 * Runs fighters in a small headless battle world and checks how their timers, states, moves and
 * side components behave frame by frame. A typical test spawns fighters from the template, runs a
 * frame so that their start has happened, writes the state it wants straight into the fighter's or
 * director's fields, runs a counted number of frames and reads the fields back. The director
 * carries what the fighters share: fight state, map limits, movement input, battle time stop and
 * result. Expected frame counts follow from the 1/60 s step, so 0.2 s is 12 frames, and checks are
 * placed a little before or after a change to allow for rounding. Table-driven tests either spawn
 * a fresh fighter per case or run their steps in sequence on one fighter, where the order of the
 * rows matters.
 */
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/TestDirector.h"
#include "engine/Animator.h"
#include "engine/BoxTrigger.h"
#include "engine/Content.h"
#include "engine/ContentDir.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Body.h"
#include "engine/SpriteView.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/headless/ScratchDataFolder.h"
#include "fighter/Character.h"
#include "fighter/PhysicsCheck.h"
#include "fighter/PlayerAnimation.h"
#include "fighter/假人脚本.h"
#include "fighter/战斗对象缓存.h"
#include "fighter/残影.h"
#include "fighter/负面效果脚本.h"
#include "tests/support/TestFighter.h"

namespace {

using engine::Vec2;
using engine::Vec3;

// Every count of a fighter's moves on one line, so that a step shows all of them when one is off.
std::string 计数(const Character::出招统计& n) {
    // Expected and actual counts both pass through here, so the wording of the labels is free. A
    // counter added to the struct must be added here as well, or a difference in it would go
    // unnoticed wherever these strings are compared.
    return "normal=" + std::to_string(n.普攻) + " skill=" + std::to_string(n.技能) + " ultimate=" +
           std::to_string(n.奥义) + " scroll=" + std::to_string(n.秘卷) + " summon=" + std::to_string(n.通灵) +
           " substitution=" + std::to_string(n.替身);
}

// A battle scene with a director in its fight state and fighters spawned from the test
// fighter's template. Frames are 1/60 s unless a test changes the runner.
class CharacterFixture : public ::testing::Test {
protected:
    // GoogleTest calls this once per suite name. The suites below are aliases of this one fixture,
    // so the resources are loaded again as each of them begins, before its first test.
    static void SetUpTestSuite() { engine::Resources::LoadAll(); }

    // The director exists before any fighter does, in the fight state that walking depends on. The
    // limits of 50 by 5 leave room for most positions used here; a test that goes further in
    // depth, or wants to reach an edge, sets its own.
    void SetUp() override {
        // Seeding before each test gives it the same random sequence whether it runs alone or
        // after others.
        engine::Random::Seed(20240607);
        engine::GameObject* directorObject = world.CreateObject("测试导演");
        director = directorObject->AddComponent<测试导演>();
        director->是否战斗状态 = true;
        director->地图x轴边缘 = {-50, 50};
        director->地图y轴边缘 = {-5, 5};
    }

    // Puts a fighter into the world and returns its component, which sits on a child of the
    // spawned root; the root is the base that moves over the map. The side and the controlling
    // side are written before any frame runs, because the first frame reads them to set the
    // facing. Without a control side the fighter is controlled by its own side. The world owns the
    // object, so the pointer is dead once the root has been destroyed.
    TestFighter* Spawn(const std::string& side, Vec3 at, const std::string& controlSide = "") {
        const engine::GameObject* tpl = engine::Resources::Load("测试角色");
        // A function that returns a value can't use ASSERT, so a missing template is reported here
        // and null is returned.
        EXPECT_NE(tpl, nullptr);
        if (!tpl) return nullptr;
        engine::GameObject* root = world.Instantiate(*tpl, at, Vec3());
        TestFighter* fighter = root->GetComponentInChildren<TestFighter>(true);
        fighter->角色归属 = side;
        fighter->角色控制方 = controlSide.empty() ? side : controlSide;
        return fighter;
    }

    void Frames(int n) { runner.Run(n); }
    static Vec3 Base(Character* c) { return c->底座位置->position(); }
    static Vec3 Sprite(Character* c) { return c->角色位置->position(); }

    // Members are built in this order and destroyed in reverse: the data folder is there before
    // the world and outlives it, and the runner, which is constructed from the world, comes after
    // it. Keep the order when adding members.
    engine::ScratchDataFolder data{"character"};
    engine::World world;
    engine::HeadlessRunner runner{world};
    测试导演* director = nullptr;
};

// ---- construction, start and death --------------------------------------------------------

using CharacterLifecycleTest = CharacterFixture;

TEST_F(CharacterLifecycleTest, CreationFindsTheTreeAndStartNamesTheFighterAfterItsRoot) {
    TestFighter* f = Spawn("己方", {0, 0, 0});
    Frames(1);
    EXPECT_EQ(f->角色名称, "测试角色");
    EXPECT_EQ(f->底座位置->gameObject()->name, "测试角色(Clone)");
    EXPECT_EQ(f->角色位置.Get(), f->transform());
    ASSERT_NE(f->角色动画, nullptr);
    ASSERT_NE(f->移动控制, nullptr);
    EXPECT_EQ(f->移动控制->gameObject(), f->底座位置->gameObject());
    ASSERT_NE(f->角色贴图, nullptr);
    EXPECT_EQ(f->角色贴图->gameObject()->name, "角色图片");
    ASSERT_NE(f->底座贴图, nullptr);
    EXPECT_EQ(f->底座贴图->gameObject(), f->底座位置->gameObject());
    ASSERT_NE(f->角色碰撞, nullptr);

    // A copy of a copy loses every "(Clone)".
    engine::GameObject* twice = world.Instantiate(*f->底座位置->gameObject());
    Frames(1);
    EXPECT_EQ(twice->GetComponentInChildren<TestFighter>()->角色名称, "测试角色");
}

// The facing is written before the first frame, since that is the frame in which the side set-up
// turns the fighter. Each case spawns it facing so that a wrongly applied or wrongly skipped turn
// shows.
TEST_F(CharacterLifecycleTest, SideSetUpTurnsTheFighterUnlessItIsAClone) {
    struct Case {
        const char* side;
        const char* control;
        float spawnedFacing;
        float expectedFacing;
    } cases[] = {
        {"敌方", "敌方", 1, -1},
        {"己方", "己方", -1, 1},
        {"敌方", "幻分身", 1, 1},  // a clone keeps the facing it was spawned with
        {"中立", "中立", -1, -1},  // another side is left alone
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.side) + "/" + c.control);
        TestFighter* f = Spawn(c.side, {0, 0, 0}, c.control);
        f->设置朝向(static_cast<int>(c.spawnedFacing));
        Frames(1);
        EXPECT_EQ(f->攻击方向.x, c.expectedFacing);
        EXPECT_EQ(f->角色位置->localEulerAngles.y, c.expectedFacing < 0 ? 180.0f : 0.0f);
        // Destroying the root takes the fighter with it, and the extra frame lets the removal
        // finish before the next case spawns. Without it, a leftover fighter could take part in
        // the following case.
        world.Destroy(f->底座位置->gameObject());
        Frames(1);
    }
}

// Both fighters are counted before any frame has run, so registration has to happen while they are
// being created and not in their first frame.
TEST_F(CharacterLifecycleTest, FightersAreListedWhileTheyLive) {
    TestFighter* a = Spawn("己方", {0, 0, 0});
    TestFighter* b = Spawn("敌方", {3, 0, 0});
    // Has to stay a reference: the checks below watch the same list change as fighters are
    // registered, unregistered and destroyed.
    const auto& list = 战斗对象缓存::当前角色列表();
    auto count = [&](Character* c) {
        int n = 0;
        for (const auto& entry : list) n += entry.Get() == c;
        return n;
    };
    EXPECT_EQ(count(a), 1);
    EXPECT_EQ(count(b), 1);

    战斗对象缓存::注册角色(a);  // twice keeps one entry
    战斗对象缓存::注册角色(nullptr);
    EXPECT_EQ(count(a), 1);

    // Taken after the repeated registration, so that two removals of the same fighter must shorten
    // the list by exactly one.
    size_t before = list.size();
    战斗对象缓存::注销角色(a);
    战斗对象缓存::注销角色(a);  // not listed any more: nothing
    EXPECT_EQ(list.size(), before - 1);
    战斗对象缓存::注册角色(a);

    world.Destroy(b->底座位置->gameObject());
    Frames(1);
    for (const auto& entry : list) EXPECT_NE(entry.Get(), nullptr);
    EXPECT_EQ(count(a), 1);
}

TEST_F(CharacterLifecycleTest, HealthBelowOneDiesAtTheNextFrameOnceAndIsRemovedAfterFourSeconds) {
    TestFighter* f = Spawn("敌方", {0, 0, 0});
    Frames(2);
    // The reference is taken while the object lives and compares equal to null once it is gone,
    // which is how the removal is detected at the end. A raw pointer couldn't show that.
    engine::Ref<engine::GameObject> root = f->底座位置->gameObject();
    f->当前血量 = 0;
    EXPECT_FALSE(f->是否死亡);  // nothing until the frame hook
    Frames(1);
    ASSERT_TRUE(f->是否死亡);
    EXPECT_EQ(f->受击状态, 受击态::死亡);
    EXPECT_FALSE(f->角色碰撞->enabled());
    EXPECT_FLOAT_EQ(f->角色贴图->color.a, 0.5f);
    EXPECT_EQ(Sprite(f).y, Base(f).y);

    // The death is processed once: a second call changes nothing.
    f->受击状态 = "无";
    f->角色死亡();
    EXPECT_EQ(f->受击状态, 受击态::无);
    f->受击状态 = "死亡";

    // The blink: half, solid after 0.5 s, half after 1 s, solid after 2 s, gone after 3.5 s.
    struct Step {
        int frames;
        float alpha;
    } steps[] = {{33, 1}, {30, 0.5f}, {60, 1}, {90, 0}};
    // Each check falls about three frames after a change. The running totals are 33, 63, 123 and
    // 213 frames, or 0.55, 1.05, 2.05 and 3.55 s after the death.
    for (const Step& s : steps) {
        Frames(s.frames);
        // Checked before the sprite is read, because the fighter's pointer is no longer valid once
        // the root has been removed.
        ASSERT_NE(root, nullptr);
        EXPECT_FLOAT_EQ(f->角色贴图->color.a, s.alpha);
    }
    EXPECT_FLOAT_EQ(f->底座贴图->color.a, 0);

    // Paused, the routine waits.
    engine::Time::SetTimeScale(0);
    // At 3.55 s, another 60 counted frames would pass the four-second mark, so a root that
    // survives them proves that the routine stands still. The 32 frames after the pause bring the
    // counted time to about 4.08 s.
    Frames(60);
    EXPECT_NE(root, nullptr);
    engine::Time::SetTimeScale(1);
    Frames(32);
    EXPECT_EQ(root, nullptr);
}

// ---- frame upkeep and movement ----------------------------------------------------------------

using CharacterMovementTest = CharacterFixture;

TEST_F(CharacterMovementTest, WalkingSpeedIsElevenTwelfthsWithDepthAtFiftyFivePercent) {
    // One second of walking covers 6.05 in depth, which the fixture's limit of 5 would cut short.
    director->地图y轴边缘 = {-10, 10};
    TestFighter* f = Spawn("己方", {0, 0, 0});
    f->是否主控 = true;
    Frames(1);
    director->己方移动按键输入 = Vec2(1, 1);
    // Sixty frames make one second: 11 units along x and 11 * 0.55 = 6.05 in depth. The diagonal
    // input is not shortened to unit length, or x would fall well below 11.
    Frames(60);
    EXPECT_NEAR(Base(f).x, 11.0f, 0.02f);
    EXPECT_NEAR(Base(f).y, 6.05f * 1.0f, 0.02f);
    EXPECT_EQ(f->攻击方向.x, 1);

    // A slow that takes the speed below 1 still walks at 1, now leftwards and facing left.
    f->额外移速 = -12;
    director->己方移动按键输入 = Vec2(-1, 0);
    float x = Base(f).x;
    Frames(60);
    EXPECT_NEAR(x - Base(f).x, 1.0f, 0.02f);
    EXPECT_EQ(f->攻击方向.x, -1);
    EXPECT_EQ(f->角色位置->localEulerAngles.y, 180.0f);
}

// The own keys point right and the opposing keys left in every case, so the sign of the walk tells
// which input the fighter read. An own fighter under second control goes left, because it takes
// the opposing side's keys.
TEST_F(CharacterMovementTest, InputComesFromTheControlsOfTheSide) {
    struct Case {
        const char* side;
        bool main;
        bool second;
        float expectedX;  // sign of the walk
    } cases[] = {
        {"己方", true, false, 1},    // own keys
        {"己方", false, true, -1},   // second key set
        {"己方", false, false, 0},   // nobody drives it
        {"敌方", false, false, -1},  // opposing keys
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.side + std::string(c.main ? " main" : "") + (c.second ? " second" : ""));
        TestFighter* f = Spawn(c.side, {0, 0, 0});
        f->是否主控 = c.main;
        f->是否副控 = c.second;
        director->己方移动按键输入 = Vec2(1, 0);
        director->敌方移动按键输入 = Vec2(-1, 0);
        Frames(30);
        float x = Base(f).x;
        // Reduces the position to -1, 0 or 1, and the dead band of 0.1 keeps a tiny drift from
        // counting as a walk.
        EXPECT_EQ(x > 0.1f ? 1 : (x < -0.1f ? -1 : 0), c.expectedX);
        world.Destroy(f->底座位置->gameObject());
        Frames(1);
    }
    // Outside the fight state nobody walks.
    director->是否战斗状态 = false;
    // The director still holds the right-hand input from the last case, so this fighter stands
    // still because of the fight state and not for lack of input.
    TestFighter* f = Spawn("己方", {0, 0, 0});
    f->是否主控 = true;
    Frames(30);
    EXPECT_EQ(Base(f).x, 0);
}

TEST_F(CharacterMovementTest, ADoubleTapIsAReleaseAndPressWithinTheWindowButNotAHold) {
    struct Case {
        int releasedFrames;
        bool counts;
    } cases[] = {{3, false}, {5, true}, {7, true}, {12, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.releasedFrames);
        TestFighter* f = Spawn("己方", {0, 0, 0});
        f->是否主控 = true;
        Frames(1);
        // Opened anew for each case, so a double tap logged by the case before can't satisfy or
        // spoil this one.
        engine::LogCapture log;
        director->己方移动按键输入 = Vec2(1, 0);
        Frames(20);  // holding is no double tap
        EXPECT_FALSE(log.Contains("双击摇杆！"));
        director->己方移动按键输入 = Vec2();
        Frames(c.releasedFrames);
        director->己方移动按键输入 = Vec2(1, 0);
        Frames(1);
        EXPECT_EQ(log.Contains("双击摇杆！"), c.counts);
        world.Destroy(f->底座位置->gameObject());
        Frames(1);
    }
}

// A position exactly on the limit must stay as it is, and one beyond both limits is pulled back on
// each axis separately: (-14, -7) becomes (-10, -3).
TEST_F(CharacterMovementTest, TheBaseIsKeptInsideTheMapLimits) {
    director->地图x轴边缘 = {-10, 10};
    director->地图y轴边缘 = {-3, 2};
    TestFighter* onEdge = Spawn("敌方", {10, 2, 0});
    TestFighter* beyond = Spawn("敌方", {0, 0, 0});
    Frames(1);
    beyond->底座位置->SetPosition(Vec3(-14, -7, 0));
    Frames(1);
    EXPECT_EQ(Base(onEdge).x, 10);
    EXPECT_EQ(Base(onEdge).y, 2);
    EXPECT_EQ(Base(beyond).x, -10);
    EXPECT_EQ(Base(beyond).y, -3);

    // A fighter on its way out is not held while idle.
    beyond->是否脱战 = true;
    beyond->攻击状态 = "退场";
    beyond->底座位置->SetPosition(Vec3(-30, 0, 0));
    Frames(1);
    EXPECT_EQ(Base(beyond).x, -30);
}

// Levels 0 and 1 bounce and level 2 lies down. A forced bounce overrides the level, and armour
// prevents the bounce even at level 0.
TEST_F(CharacterMovementTest, ALandingBouncesOrLiesDownByProtectionLevelForceAndArmour) {
    struct Case {
        int level;
        bool forced;
        bool armour;
        bool bounces;
    } cases[] = {
        {0, false, false, true},  {1, false, false, true}, {2, false, false, false},
        {2, true, false, true},   {0, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "level " << c.level << " forced " << c.forced << " armour " << c.armour);
        TestFighter* f = Spawn("敌方", {0, 0, 0});
        Frames(1);
        f->受击状态 = "浮空";
        f->浮空保护等级 = c.level;
        f->是否强制弹地 = c.forced;
        f->是否霸体 = c.armour;
        f->角色位置->SetPosition(Base(f) + Vec3(0, 1, 0));
        f->下落速度 = 0;
        // Stops at the first frame that shows either outcome: a landing that lies down changes the
        // hit state, while a bounce keeps it and turns the fall speed positive, which is upwards.
        // Checking later would let the bounce's speed decay and spoil the exact comparison.
        ASSERT_TRUE(runner.RunUntil([&] { return f->受击状态 != "浮空" || f->下落速度 > 0; }, 120));
        if (c.bounces) {
            EXPECT_EQ(f->受击状态, 受击态::浮空);
            EXPECT_FALSE(f->是否可弹地);
            EXPECT_FALSE(f->是否强制弹地);
            // The bounce speed is stored as a negative number, so the upward speed after a bounce
            // is its negation.
            EXPECT_NEAR(f->下落速度, -f->弹地速度, 1e-4f);
            EXPECT_GT(f->下落速度, 0);
        } else {
            EXPECT_EQ(f->受击状态, 受击态::躺地);
        }
        EXPECT_EQ(Sprite(f).y, Base(f).y);
        world.Destroy(f->底座位置->gameObject());
        Frames(1);
    }
}

TEST_F(CharacterMovementTest, LyingTimeShrinksWithTheFloorDamageOfTheCombo) {
    struct Case {
        bool firstLaunch;
        int floorDamage;
        float expected;
    } cases[] = {
        {true, 5000, 0.5f},   // no launch yet in this combo
        {false, 900, 0.5f},   // below a tenth of the health at the first launch
        {false, 1500, 0.3f},  // below a fifth
        {false, 2500, 0.1f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.floorDamage);
        TestFighter* f = Spawn("敌方", {0, 0, 0});
        // Takes the bounce away, so that the first touch of the floor leads straight to lying
        // down.
        f->是否可弹地 = false;
        Frames(1);
        f->受击状态 = "浮空";
        f->是否首次击飞 = c.firstLaunch;
        f->首次击飞时血量 = 10000;
        f->扫地保护值 = c.floorDamage;
        f->角色位置->SetPosition(Base(f) + Vec3(0, 0.5f, 0));
        ASSERT_TRUE(runner.RunUntil([&] { return f->受击状态 == "躺地"; }, 120));
        // The lying time has run one frame already when the landing frame was not the last step.
        EXPECT_NEAR(f->躺地计时, c.expected, 1.0f / 60 + 1e-4f);
        world.Destroy(f->底座位置->gameObject());
        Frames(1);
    }
}

// The stun of 0.2 s is 12 frames, checked after 11 and again after 13. The height of the sprite
// over its base then decides: 0.5 goes on as a fall, 0.1 returns to no hit state, with the border
// at 0.3.
TEST_F(CharacterMovementTest, AStunEndsInTheAirOrOnTheFloorByHeight) {
    for (float height : {0.5f, 0.1f}) {
        SCOPED_TRACE(height);
        TestFighter* f = Spawn("敌方", {0, 0, 0});
        Frames(1);
        f->受击状态 = "僵直";
        f->僵直计时 = 0.2f;
        f->角色位置->SetPosition(Base(f) + Vec3(0, height, 0));
        Frames(11);
        EXPECT_EQ(f->受击状态, 受击态::僵直);
        Frames(2);
        EXPECT_EQ(f->受击状态, height >= 0.3f ? 受击态::浮空 : 受击态::无);
        world.Destroy(f->底座位置->gameObject());
        Frames(1);
    }
}

TEST_F(CharacterMovementTest, AFollowGrabTracksTheGrabberAndBreaksWhenTheGrabberIsHit) {
    TestFighter* grabber = Spawn("己方", {0, 0, 0});
    TestFighter* held = Spawn("敌方", {3, 0, 0});
    Frames(1);
    held->受击状态 = "抓取";
    held->抓取计时 = 5;
    held->跟随抓取计时 = 5;
    held->跟随抓取绑定对象 = grabber;
    held->跟随抓取绑定位置 = grabber->底座位置;
    // The two parts of the offset act on different things. The x part moves the held fighter's
    // base, 2 + 1.5 = 3.5, while the y part lifts the sprite alone: the base stays at the
    // grabber's depth of 1 and the sprite hangs at 1.5.
    held->跟随抓取偏移位置 = Vec2(1.5f, 0.5f);
    grabber->底座位置->SetPosition(Vec3(2, 1, 0));
    Frames(1);
    EXPECT_NEAR(Base(held).x, 3.5f, 1e-4f);
    EXPECT_NEAR(Base(held).y, 1, 1e-4f);
    EXPECT_NEAR(Sprite(held).y, 1.5f, 1e-4f);

    grabber->受击状态 = "僵直";
    grabber->僵直计时 = 5;
    Frames(1);
    EXPECT_EQ(held->跟随抓取绑定对象, nullptr);
    // The hit on the grabber cuts the remaining grab from 5 s to 0.1 s instead of ending it at
    // once. The tolerance allows for one frame already counted, and the 8 frames that follow (0.13
    // s) outlast the rest.
    EXPECT_NEAR(held->抓取计时, 0.1f, 1.0f / 60 + 1e-4f);
    Frames(8);
    EXPECT_EQ(held->受击状态, 受击态::浮空);  // launched with strength 2
    EXPECT_EQ(held->跟随抓取计时, 0);
}

TEST_F(CharacterMovementTest, APullMovesTheBaseTowardsItsPointUnlessArmoured) {
    TestFighter* f = Spawn("敌方", {0, 0, 0});
    Frames(1);
    f->是否吸附 = true;
    f->吸附计时 = 1;
    f->吸附速度 = 6;
    f->吸附目标位置 = Vec2(3, 0);
    // At 6 units per second the 3 units take exactly these 30 frames. The pull stays active until
    // its own 1 s has run out, which the next 31 frames cover, and the fighter must not overshoot
    // in the meantime.
    Frames(30);
    EXPECT_NEAR(Base(f).x, 3, 1e-3f);  // arrived exactly
    Frames(31);
    EXPECT_FALSE(f->是否吸附);

    f->是否吸附 = true;
    f->吸附计时 = 1;
    f->吸附目标位置 = Vec2(-3, 0);
    // Level 3 makes the fighter resist: the pull is cancelled in the next frame without any
    // movement. An idle fighter without armour has its level reset to 0, hence the attack state
    // set along with it.
    f->霸体等级 = 3;
    f->攻击状态 = "奥义";  // keeps the level
    Frames(1);
    EXPECT_NEAR(Base(f).x, 3, 1e-3f);
    EXPECT_FALSE(f->是否吸附);
}

// The order is the depth times -100 without its fraction: -1.234 gives 123 and 0.5 gives -50. A
// fighter further down therefore gets the higher order.
TEST_F(CharacterMovementTest, TheSortingOrderFollowsTheDepthOfTheBase) {
    TestFighter* f = Spawn("敌方", {0, -1.234f, 0});
    Frames(1);
    EXPECT_EQ(f->角色贴图->sortingOrder, 123);
    f->底座位置->SetPosition(Vec3(0, 0.5f, 0));
    Frames(1);
    EXPECT_EQ(f->角色贴图->sortingOrder, -50);
}

TEST_F(CharacterMovementTest, TheGetUpClipEndsInIdleAndTheHitClipsInAFall) {
    TestFighter* f = Spawn("敌方", {0, 0, 0});
    Frames(1);
    f->攻击状态 = "起身";
    f->角色动画->Play("起身");
    ASSERT_TRUE(runner.RunUntil([&] { return f->攻击状态 == "无"; }, 40));
    Frames(1);
    EXPECT_EQ(f->当前动画名, "待机");

    f->受击状态 = "浮空";
    f->角色位置->SetPosition(Base(f) + Vec3(0, 20, 0));
    // With no acceleration and 20 units of height the fighter can't land before the clip is over,
    // so the change to the falling clip comes from the end of the clip.
    f->下落加速度 = 0;
    f->角色动画->Play("空中受击1");
    ASSERT_TRUE(runner.RunUntil([&] { return f->当前动画名 == "下落"; }, 40));
}

// After 3 frames the stage is still inside its guard and the window stays shut; after 8 it can
// open. The movement key has been held since before that, so a held key is enough to cancel once
// the window is open. The cancel also closes the window, and the log names the stage that was cut
// off.
TEST_F(CharacterMovementTest, AMovementCancelEndsTheStageWhenTheWindowIsOpen) {
    TestFighter* f = Spawn("己方", {0, 0, 0});
    f->是否主控 = true;
    Frames(1);
    engine::LogCapture log;
    f->攻击转阶段("普攻", "普攻", 0);
    director->己方移动按键输入 = Vec2(1, 0);
    Frames(3);
    f->后摇移动可接(1);  // inside the guard: refused
    EXPECT_FALSE(f->移动可接);
    Frames(5);
    f->后摇移动可接(2);  // only 1 opens it
    EXPECT_FALSE(f->移动可接);
    f->后摇移动可接(1);
    EXPECT_TRUE(f->移动可接);
    Frames(1);
    EXPECT_EQ(f->攻击状态, "无");
    EXPECT_FALSE(f->移动可接);
    EXPECT_TRUE(log.Contains("移动取消后摇普攻"));
}

// The winner is stunned for 0.1 s, or 6 frames: after 2 it still can't pose, after 8 it does. The
// loser is free the whole time, so its standing idle is due to the result alone.
TEST_F(CharacterMovementTest, TheWinnerPosesOnceFreeAndTheLoserNever) {
    TestFighter* own = Spawn("己方", {0, 0, 0});
    TestFighter* enemy = Spawn("敌方", {5, 0, 0});
    Frames(1);
    own->受击状态 = "僵直";
    own->僵直计时 = 0.1f;
    director->战斗结果 = "胜利";
    Frames(2);
    EXPECT_EQ(own->攻击状态, "无");
    Frames(6);
    EXPECT_EQ(own->攻击状态, "胜利");
    EXPECT_EQ(enemy->攻击状态, "无");
    Frames(60);
    EXPECT_EQ(own->当前动画名, "胜利");
    EXPECT_NE(enemy->当前动画名, "胜利");
}

// One frame turns the flag into the exit stage. The end of the stage leaves the base at x = -99,
// far outside the limit of -50, so the map limits must not pull it back.
TEST_F(CharacterMovementTest, TheExitPlaysTheScrollClipAndParksTheFighterOffStage) {
    TestFighter* f = Spawn("己方", {2, 1, 0});
    Frames(1);
    f->是否脱战 = true;
    Frames(1);
    EXPECT_EQ(f->攻击状态, "退场");
    ASSERT_TRUE(runner.RunUntil([&] { return f->攻击状态 == "无"; }, 60));
    EXPECT_EQ(Base(f), Vec3(-99, 0, 0));
}

// The stop lasts 0.25 s, or 15 frames. After 10 the fighter must not have fallen or slid; after 16
// the stop is over, the stored knock-back has been handed on and its store emptied, and two more
// frames show both movements.
TEST_F(CharacterMovementTest, PersonalTimeStopFreezesFallsAndReleasesAStoredKnockBack) {
    TestFighter* f = Spawn("敌方", {0, 0, 0});
    Frames(1);
    f->受击状态 = "浮空";
    f->角色位置->SetPosition(Base(f) + Vec3(0, 3, 0));
    f->是否时停 = true;
    f->时停计时 = 0.25f;
    // Set by hand, so that the later speed of 1 proves that the end of the stop restores it.
    f->角色动画->speed = 0;
    f->是否击退 = true;
    f->冲刺方向.x = 1;
    f->击退存储速度 = 6;
    f->冲刺阻力 = 0;
    Frames(10);
    EXPECT_NEAR(Sprite(f).y, 3, 1e-4f);
    EXPECT_EQ(Base(f).x, 0);
    Frames(6);
    EXPECT_FALSE(f->是否时停);
    EXPECT_EQ(f->角色动画->speed, 1);
    EXPECT_EQ(f->击退存储速度, 0);
    Frames(2);
    EXPECT_GT(Base(f).x, 0);
    EXPECT_LT(Sprite(f).y, 3);

    // With the animation frozen by the fighter itself the speed stays 0.
    f->是否动画停止 = true;
    f->角色动画->speed = 0;
    f->是否时停 = true;
    f->时停计时 = 0.05f;
    Frames(5);
    EXPECT_FALSE(f->是否时停);
    EXPECT_EQ(f->角色动画->speed, 0);
}

// The accumulated fields remember how much each effect changed the speed, and that amount is given
// back when its timer ends. The speed starts at -12 + 3 = -9, becomes 3 when the slow ends after
// 0.5 s and 0 when the haste ends after 1 s. The speed must equal the sum of what is remembered,
// or a remainder would stay for good.
TEST_F(CharacterMovementTest, SlowsAndHastesGiveBackWhatTheyTookWhenTheyRunOut) {
    TestFighter* f = Spawn("敌方", {0, 0, 0});
    Frames(1);
    f->是否减速 = true;
    f->减速累积 = 12;
    f->减速计时 = 0.5f;
    f->额外移速 = -12;
    f->是否加速 = true;
    f->加速累积 = 3;
    f->加速计时 = 1;
    f->额外移速 += 3;
    Frames(31);
    EXPECT_FALSE(f->是否减速);
    EXPECT_FLOAT_EQ(f->额外移速, 3);
    Frames(30);
    EXPECT_FALSE(f->是否加速);
    EXPECT_FLOAT_EQ(f->额外移速, 0);
}

TEST_F(CharacterMovementTest, InvincibilityLayersEndByTheirTimers) {
    TestFighter* f = Spawn("敌方", {0, 0, 0});
    Frames(1);
    // A timed layer and the substitution layer: the timed one ends first, the other keeps the
    // fighter invincible and half transparent; the battle time stop holds the substitution layer.
    f->是否无敌 = true;
    // One layer for each of the two timers below. The counter has to match the running timers, as
    // each of them takes one layer off when it ends.
    f->无敌层数 = 2;
    f->无敌持续计时 = 0.1f;
    f->替身无敌计时 = 0.5f;
    f->角色贴图->color.a = 0.5f;
    Frames(7);
    EXPECT_EQ(f->无敌层数, 1);
    EXPECT_TRUE(f->是否无敌);
    EXPECT_FLOAT_EQ(f->角色贴图->color.a, 0.5f);
    director->战斗时停 = true;
    director->时停计时 = 10;
    Frames(60);
    EXPECT_TRUE(f->是否无敌);
    director->战斗时停 = false;
    // Seven frames of the 0.5 s were used up before the time stop, leaving about 0.38 s or 23
    // frames. Had the 60 stopped frames counted, the layer would have ended during the stop.
    Frames(25);
    EXPECT_FALSE(f->是否无敌);
    EXPECT_EQ(f->无敌层数, 0);
    EXPECT_FLOAT_EQ(f->角色贴图->color.a, 1);

    // The end of the last layer shows a vanished fighter's ring again.
    f->是否无敌 = true;
    f->无敌层数 = 1;
    f->无敌持续计时 = 0.05f;
    f->是否消失 = true;
    f->底座贴图->color = engine::Color(1, 1, 1, 0);
    Frames(4);
    EXPECT_FALSE(f->是否消失);
    EXPECT_FLOAT_EQ(f->底座贴图->color.a, 1);
}

// Timed armour raises the level to 2 while it lasts, 0.2 s or 12 frames. Its end leaves level 1
// for one frame, and only the next idle frame clears it to 0. A hit state breaks the shield in a
// single frame and takes the armour and the damage reduction with it.
TEST_F(CharacterMovementTest, TimedArmourDropsToLevelOneAndAShieldBreaksOnAHit) {
    TestFighter* f = Spawn("敌方", {0, 0, 0});
    Frames(1);
    f->是否霸体 = true;
    f->霸体持续计时 = 0.2f;
    f->霸体使用保护计时 = 0.5f;
    f->霸体等级 = 0;
    Frames(1);
    EXPECT_EQ(f->霸体等级, 2);
    Frames(12);
    EXPECT_FALSE(f->是否霸体);
    EXPECT_EQ(f->霸体等级, 1);
    Frames(1);
    EXPECT_EQ(f->霸体等级, 0);  // idle without armour

    f->是否霸体 = true;
    f->是否护盾 = true;
    f->霸体等级 = 3;
    f->免伤率 = 0.5f;
    f->受击状态 = "僵直";
    f->僵直计时 = 1;
    Frames(1);
    EXPECT_FALSE(f->是否护盾);
    EXPECT_FALSE(f->是否霸体);
    EXPECT_EQ(f->霸体等级, 1);
    EXPECT_EQ(f->免伤率, 0);
}

// The block time of 0.1 s runs out within the 8 frames in both cases. With a special charge left
// the block stays up and just the ordinary charges are lost; without one the block ends, the
// armour goes with it and the block defence returns to 1.
TEST_F(CharacterMovementTest, ABlockRunsOutUnlessSpecialChargesAreLeft) {
    for (int special : {0, 1}) {
        SCOPED_TRACE(special);
        TestFighter* f = Spawn("敌方", {0, 0, 0});
        Frames(1);
        f->是否霸体 = true;
        f->是否格挡 = true;
        f->格挡持续计时 = 0.1f;
        f->格挡次数 = 2;
        f->Nestrom格挡次数 = special;
        f->格挡防御 = 2;
        Frames(8);
        if (special) {
            EXPECT_TRUE(f->是否格挡);
            EXPECT_EQ(f->格挡次数, 0);
            EXPECT_EQ(f->Nestrom格挡次数, 1);
        } else {
            EXPECT_FALSE(f->是否格挡);
            EXPECT_FALSE(f->是否霸体);
            EXPECT_EQ(f->格挡防御, 1);
        }
        world.Destroy(f->底座位置->gameObject());
        Frames(1);
    }
}

// ---- actions, cooldowns and resources ----------------------------------------------------------

using CharacterActionTest = CharacterFixture;

TEST_F(CharacterActionTest, CooldownKindsClampTheirTimes) {
    struct Case {
        const char* kind;
        float time;
        // A pointer to member lets one table check calls that write to different timers.
        float Character::*timer;
        float expected;
    } cases[] = {
        {"一技能", 2, &Character::一技能冷却计时, 0.2f},  // 95 % off, but at least 0.2
        {"一技能", 10, &Character::一技能冷却计时, 0.5f},
        {"二技能", 10, &Character::二技能冷却计时, 10},
        {"替身", 0.3f, &Character::替身冷却计时, 0.5f},
        {"奥义", 150, &Character::奥义冷却计时, 99},
        {"奥义", 0.1f, &Character::奥义冷却计时, 0.2f},
        {"秘卷", 150, &Character::秘卷冷却计时, 99},
        {"通灵", 10, &Character::通灵冷却计时, 7},
        {"通灵", 3.2f, &Character::通灵冷却计时, 0.5f},
        {"切人1", 10, &Character::秘卷冷却计时, 10 - 3 * 2.5f / 3.5f},
        {"切人2", 10, &Character::通灵冷却计时, 10 - 3 * 2.5f / 3.5f},
    };
    TestFighter* f = Spawn("己方", {0, 0, 0});
    f->一技能冷却缩减比例 = 0.95f;
    f->通灵冷却缩减 = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + std::to_string(c.time));
        // The fighter is reused and no frame runs in between, so each call must overwrite the
        // timer and not add to it. Worked rows: 2 * 0.05 = 0.1 is raised to 0.2; 10 - 3 = 7; 3.2 -
        // 3 = 0.2 is raised to 0.5; 150 is cut to 99. The two 切人 kinds write to the scroll and
        // summon timers and take off about 2.14.
        f->技能冷却(c.kind, c.time);
        EXPECT_NEAR(f->*(c.timer), c.expected, 1e-5f);
    }
    // Another kind sets nothing.
    std::vector<float> before;
    for (const Case& c : cases) before.push_back(f->*(c.timer));
    f->技能冷却("子技能一", 5);
    for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(f->*(cases[i].timer), before[i]);
    EXPECT_EQ(f->子技能一冷却计时, 0);
}

// Time is gathered until it reaches a step, here 4 frames of 0.03 s = 0.12 s. A cooldown of 1 s
// needs 9 such steps, since 8 give only 0.96, which makes 36 frames.
TEST_F(CharacterActionTest, CooldownsTickInAccumulatedStepsThatPauseDuringTheBattleTimeStop) {
    TestFighter* f = Spawn("己方", {0, 0, 0});
    runner.frameSeconds = 0.03f;
    f->技能冷却("一技能", 1);
    f->一技能命中 = true;
    int frame = 0;
    // The cap of 100 frames turns a cooldown that doesn't run down into a failed check instead of
    // an endless loop.
    while (f->一技能冷却计时 > 0 && frame < 100) {
        Frames(1);
        ++frame;
    }
    EXPECT_EQ(frame, 36);
    EXPECT_FALSE(f->一技能命中);

    // Steps of 0.12 s: the sub-skill timers are the fighter's own.
    f->二技能冷却计时 = 1;
    f->子技能一冷却计时 = 1;
    Frames(4);
    EXPECT_NEAR(f->二技能冷却计时, 0.88f, 1e-4f);
    EXPECT_EQ(f->子技能一冷却计时, 1);

    director->战斗时停 = true;
    director->时停计时 = 100;
    // Twenty frames would be five steps, so an unpaused timer would have lost 0.6 s.
    Frames(20);
    EXPECT_NEAR(f->二技能冷却计时, 0.88f, 1e-4f);
}

// The tick is called directly, so each call takes off exactly 0.2. For the first skill the
// third-stage window is counted first and the second-stage one waits for the next call, whereas
// both windows of the third skill count in the same call. A timer with less than 0.2 left stops at
// 0 and doesn't go negative.
TEST_F(CharacterActionTest, TheTickCountsOneWindowOfEachPairAndEveryTimerDownToZero) {
    TestFighter* f = Spawn("己方", {0, 0, 0});
    f->一技能3段可接计时 = 0.05f;
    f->一技能2段可接计时 = 1;
    f->二技能2段可接计时 = 1;
    f->三技能2段可接计时 = 0.5f;
    f->三技能3段可接计时 = 0.05f;
    f->替身冷却计时 = 0.3f;
    f->奥义冷却计时 = 0.05f;
    f->秘卷冷却计时 = 0.3f;
    f->通灵冷却计时 = 0.3f;
    f->技能冷却刷新(0.2f);
    EXPECT_EQ(f->一技能3段可接计时, 0);
    EXPECT_EQ(f->一技能2段可接计时, 1);  // the third-stage window went first
    EXPECT_NEAR(f->二技能2段可接计时, 0.8f, 1e-6f);
    EXPECT_NEAR(f->三技能2段可接计时, 0.3f, 1e-6f);
    EXPECT_EQ(f->三技能3段可接计时, 0);
    EXPECT_NEAR(f->替身冷却计时, 0.1f, 1e-6f);
    EXPECT_EQ(f->奥义冷却计时, 0);
    EXPECT_NEAR(f->秘卷冷却计时, 0.1f, 1e-6f);
    EXPECT_NEAR(f->通灵冷却计时, 0.1f, 1e-6f);
    f->技能冷却刷新(0.2f);
    EXPECT_NEAR(f->一技能2段可接计时, 0.8f, 1e-6f);
}

TEST_F(CharacterActionTest, ChargeScrollsGainChargesAndRefuseTheScrollWithoutOne) {
    TestFighter* f = Spawn("己方", {0, 0, 0});
    Frames(1);
    f->开启秘卷充能 = true;
    f->当前秘卷充能点 = 0;
    f->总秘卷充能点 = 2;
    // Ten ticks of 0.1 fill this time, one here and nine in the loop below. A value just under 1
    // keeps rounding in the sum from pushing the charge to an eleventh tick.
    f->秘卷充能总时间 = 0.95f;
    f->技能冷却刷新(0.1f);
    // Without a charge the tick puts 0.2 on the scroll's cooldown, and that is what refuses the
    // use that follows. Once a charge is gained the cooldown goes to 0 and the scroll starts.
    EXPECT_FLOAT_EQ(f->秘卷冷却计时, 0.2f);
    f->使用秘卷();
    EXPECT_EQ(f->攻击状态, "无");

    for (int i = 0; i < 9; ++i) f->技能冷却刷新(0.1f);
    EXPECT_EQ(f->当前秘卷充能点, 1);
    EXPECT_EQ(f->秘卷冷却计时, 0);
    f->使用秘卷();
    EXPECT_EQ(f->攻击状态, "秘卷");
    EXPECT_EQ(f->霸体等级, 3);

    // Full: no progress.
    f->当前秘卷充能点 = 2;
    f->秘卷充能计时 = 0.5f;
    f->技能冷却刷新(0.1f);
    EXPECT_FLOAT_EQ(f->秘卷充能计时, 0.5f);
}

// A refused use must not cost anything, so the 3 points are still there afterwards.
TEST_F(CharacterActionTest, TheUltimateNeedsFourPointsAndSpendsThemAll) {
    TestFighter* f = Spawn("己方", {0, 0, 0});
    Frames(1);
    f->当前奥义点数 = 3;
    f->使用奥义();
    EXPECT_EQ(f->攻击状态, "无");
    EXPECT_EQ(f->当前奥义点数, 3);
    f->当前奥义点数 = 4;
    f->使用奥义();
    EXPECT_EQ(f->攻击状态, "奥义");
    EXPECT_EQ(f->当前奥义点数, 0);
    EXPECT_EQ(f->霸体等级, 3);
    Frames(2);
    EXPECT_EQ(f->当前动画名, "奥义");
}

// Both moves share one set of conditions: no hit state, no personal time stop, no cooldown, and
// either no running stage or an open follow-up window. The first row meets them all; the others
// change one or two things at a time.
TEST_F(CharacterActionTest, ScrollAndSummonStartTheirStageOnlyWhenFreeAndReady) {
    struct Case {
        受击状态值 hitState;
        const char* attackState;
        bool window;
        float cooldown;
        bool timeStopped;
        bool starts;
    } cases[] = {
        {"无", "无", false, 0, false, true},
        {"无", "普攻", false, 0, false, false},
        {"无", "普攻", true, 0, false, true},
        {"无", "无", false, 0.5f, false, false},
        {"无", "无", false, 0, true, false},
        {"僵直", "无", false, 0, false, false},
    };
    for (bool summon : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message() << (summon ? "通灵 " : "秘卷 ") << c.hitState << "/" << c.attackState);
            TestFighter* f = Spawn("己方", {0, 0, 0});
            Frames(1);
            f->受击状态 = c.hitState;
            f->攻击状态 = c.attackState;
            f->秘卷通灵可接 = c.window;
            (summon ? f->通灵冷却计时 : f->秘卷冷却计时) = c.cooldown;
            f->是否时停 = c.timeStopped;
            // Serves as a second sign of the outcome, since a refused move must leave the jump
            // alone.
            f->是否跳跃 = true;
            if (summon) f->使用通灵();
            else f->使用秘卷();
            EXPECT_EQ(f->攻击状态 == (summon ? "通灵" : "秘卷"), c.starts);
            EXPECT_EQ(f->是否跳跃, !c.starts);  // a start lands the fighter
            world.Destroy(f->底座位置->gameObject());
            Frames(1);
        }
    }
}

// The counts the launcher reports: a stage starting from no move, from another kind of move or
// from its kind's follow-up window is a new use; a stage carrying the move on is not.
TEST_F(CharacterActionTest, MovesAreCountedByKindAsTheyStart) {
    struct Step {
        const char* stage;
        bool window;  // the follow-up windows are open as the stage starts
        Character::出招统计 after;
    };
    // The rows run in order on one fighter and the counts are running totals, so each row depends
    // on the stage left by the one before. Inserting a row means correcting every row after it.
    const Step steps[] = {
        {"普攻1段", false, {1, 0, 0, 0, 0, 0}},
        {"普攻2段", false, {1, 0, 0, 0, 0, 0}},   // carried on by the clip
        {"普攻2段", true, {2, 0, 0, 0, 0, 0}},    // pressed again in the window
        {"一技能1段", false, {2, 1, 0, 0, 0, 0}},
        {"一技能2段", false, {2, 1, 0, 0, 0, 0}},
        {"二技能滑普攻", true, {2, 2, 0, 0, 0, 0}},  // a skill stage, named after what it leads into
        {"强化普攻", false, {3, 2, 0, 0, 0, 0}},
        {"c2奥义", false, {3, 2, 1, 0, 0, 0}},
        {"奥义2", false, {3, 2, 1, 0, 0, 0}},
        {"秘卷", false, {3, 2, 1, 1, 0, 0}},
        {"通灵", false, {3, 2, 1, 1, 1, 0}},
        {"主动替身", false, {3, 2, 1, 1, 1, 1}},
        {"出场", false, {3, 2, 1, 1, 1, 1}},       // not a move
        {"子技能1段", false, {3, 3, 1, 1, 1, 1}},
    };
    TestFighter* f = Spawn("己方", {0, 0, 0});
    Frames(1);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.stage);
        // Set anew for every step, because a stage change closes these windows again.
        f->普攻可接 = f->一技能可接 = f->二技能可接 = f->奥义可接 = f->秘卷通灵可接 = step.window;
        f->攻击转阶段(step.stage, "普攻", 0);  // the stage counts; the clip is one the test fighter has
        const Character::出招统计& n = f->出招次数;
        EXPECT_EQ(n.普攻, step.after.普攻);
        EXPECT_EQ(n.技能, step.after.技能);
        EXPECT_EQ(n.奥义, step.after.奥义);
        EXPECT_EQ(n.秘卷, step.after.秘卷);
        EXPECT_EQ(n.通灵, step.after.通灵);
        EXPECT_EQ(n.替身, step.after.替身);
    }
    f->攻击状态 = "无";
    f->普攻可接 = false;
    f->攻击转阶段("普攻", "普攻", 0, false);
    EXPECT_EQ(f->出招次数.普攻, 4) << "both ways into a stage count";
    f->受击状态 = "僵直";
    f->当前奥义点数 = 1;
    f->替身冷却计时 = 0;
    f->使用替身();
    EXPECT_EQ(f->出招次数.替身, 2);
}

// A press counts the move its button started, once, and nothing when its action refuses it.
TEST_F(CharacterActionTest, PressesCountWhatTheirButtonsStarted) {
    using 按键 = Character::出招按键;
    struct Step {
        const char* label;
        按键 button;
        std::function<void(TestFighter&)> before;
        Character::出招统计 after;
    };
    // The steps build on each other. The ultimate, for example, is pressed while the normal attack
    // still runs and so needs its window opened first, and the totals carry on from row to row.
    const Step steps[] = {
        {"normal attack from no move", 按键::普攻, nullptr, {1, 0, 0, 0, 0, 0}},
        {"held on, no window: refused", 按键::普攻, nullptr, {1, 0, 0, 0, 0, 0}},
        {"pressed on in the window", 按键::普攻, [](TestFighter& f) { f.普攻可接 = true; }, {2, 0, 0, 0, 0, 0}},
        {"a button without a move", 按键::一技能, nullptr, {2, 0, 0, 0, 0, 0}},
        {"ultimate short of points", 按键::奥义,
         [](TestFighter& f) {
             f.奥义可接 = true;
             f.当前奥义点数 = 3;
         },
         {2, 0, 0, 0, 0, 0}},
        {"ultimate", 按键::奥义,
         [](TestFighter& f) {
             f.奥义可接 = true;
             f.当前奥义点数 = 4;
         },
         {2, 0, 1, 0, 0, 0}},
        {"substitution, counted once", 按键::替身,
         [](TestFighter& f) {
             f.受击状态 = "僵直";
             f.当前奥义点数 = 1;
             f.替身冷却计时 = 0;
         },
         {2, 0, 1, 0, 0, 1}},
        {"substitution on cooldown", 按键::替身, [](TestFighter& f) { f.当前奥义点数 = 1; }, {2, 0, 1, 0, 0, 1}},
        {"scroll", 按键::秘卷,
         [](TestFighter& f) {
             f.受击状态 = "无";
             // The substitution before has left its own stage running, which would refuse the
             // scroll.
             f.攻击状态 = "无";
             f.秘卷冷却计时 = 0;
         },
         {2, 0, 1, 1, 0, 1}},
    };
    TestFighter* f = Spawn("己方", {0, 0, 0});
    Frames(1);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.label);
        // Rows without preparation hold an empty function, and calling one would throw.
        if (step.before) step.before(*f);
        f->按下(step.button);
        EXPECT_EQ(计数(f->出招次数), 计数(step.after));
    }
}

// Stun, fall and lying allow a substitution; being grabbed, dead or not hit at all doesn't. The
// results are read without running a frame, so the timers still hold their full starting values of
// 15 and 1.8 s.
TEST_F(CharacterActionTest, SubstitutionNeedsAHitStateAPointAndNoCooldown) {
    struct Case {
        受击状态值 hitState;
        int points;
        float cooldown;
        bool works;
    } cases[] = {
        {"无", 1, 0, false},   {"抓取", 1, 0, false}, {"死亡", 1, 0, false}, {"僵直", 1, 0, true},
        {"浮空", 2, 0, true},  {"躺地", 1, 0, true},  {"僵直", 0, 0, false}, {"僵直", 1, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hitState);
        TestFighter* f = Spawn("敌方", {0, 0, 0});
        Frames(1);
        f->受击状态 = c.hitState;
        f->当前奥义点数 = c.points;
        f->替身冷却计时 = c.cooldown;
        f->使用替身();
        EXPECT_EQ(f->攻击状态 == "替身", c.works);
        if (c.works) {
            EXPECT_EQ(f->当前奥义点数, c.points - 1);
            EXPECT_EQ(f->受击状态, 受击态::无);
            EXPECT_FLOAT_EQ(f->替身冷却计时, 15);
            EXPECT_TRUE(f->是否无敌);
            EXPECT_EQ(f->无敌层数, 1);
            EXPECT_FLOAT_EQ(f->替身无敌计时, 1.8f);
            EXPECT_FLOAT_EQ(f->角色贴图->color.a, 0.5f);
        }
        world.Destroy(f->底座位置->gameObject());
        Frames(1);
    }
}

// At distance 8 the fighter lands 1.5 behind the opponent's back: x = 6.5 when the opponent faces
// right, 9.5 when it faces left, in both cases taking over its depth and facing. At distance 12 it
// stays where it is, but the combo protection is reset all the same.
TEST_F(CharacterActionTest, SubstitutionLandsBehindANearOpponentAndResetsTheCombo) {
    struct Case {
        float distance;
        int opponentFacing;
        bool moves;
    } cases[] = {{12, 1, false}, {8, 1, true}, {8, -1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.distance << " facing " << c.opponentFacing);
        TestFighter* f = Spawn("己方", {0, 0, 0});
        TestFighter* enemy = Spawn("敌方", {c.distance, 1, 0});
        Frames(1);
        enemy->设置朝向(c.opponentFacing);
        f->受击状态 = "浮空";
        f->角色位置->SetPosition(Vec3(0, 2, 0));
        f->浮空保护值 = 3000;
        f->浮空保护等级 = 3;
        f->保护值免伤率 = 0.12f;
        f->是否首次击飞 = false;
        engine::LogCapture log;
        f->替身();
        // Matches just the whole part of the distance, so one unit of depth between the two, about
        // 8.06 in a straight line, doesn't matter.
        EXPECT_TRUE(log.Contains("替身距离:" + std::to_string(static_cast<int>(c.distance))));
        if (c.moves) {
            EXPECT_FLOAT_EQ(Base(f).x, c.distance - 1.5f * c.opponentFacing);
            EXPECT_FLOAT_EQ(Base(f).y, 1);
            EXPECT_EQ(f->攻击方向.x, c.opponentFacing);
        } else {
            EXPECT_EQ(Base(f).x, 0);
        }
        EXPECT_EQ(Sprite(f).y, Base(f).y);
        EXPECT_EQ(f->浮空保护等级, 0);
        EXPECT_EQ(f->浮空保护值, 0);
        EXPECT_EQ(f->保护值免伤率, 0);
        EXPECT_TRUE(f->是否首次击飞);
        world.Destroy(f->底座位置->gameObject());
        world.Destroy(enemy->底座位置->gameObject());
        Frames(1);
    }
}

// An end that arrives 3 frames into a stage is ignored and one after 7 frames is accepted, so a
// call that comes too early can't cut off a stage that has just begun.
TEST_F(CharacterActionTest, AStageEndIsIgnoredWithinItsGuardAndClosesTheWindows) {
    TestFighter* f = Spawn("己方", {0, 0, 0});
    Frames(1);
    f->攻击转阶段("普攻", "普攻", 0);
    f->是否霸体 = true;
    Frames(3);
    f->攻击结束();
    EXPECT_EQ(f->攻击状态, "普攻");
    Frames(4);
    f->后摇可接(1);
    f->普攻下一段可接(1);
    f->攻击结束();
    EXPECT_EQ(f->攻击状态, "无");
    EXPECT_FALSE(f->一技能可接 || f->二技能可接 || f->奥义可接 || f->秘卷通灵可接 || f->普攻可接);
    EXPECT_EQ(f->霸体等级, 2);  // armour without a shield

    // A stage change closes every window but the sub-skills'.
    f->后摇可接(1);
    f->前摇组合技可接(1);
    f->子技能一可接 = true;
    f->攻击转阶段("普攻", "普攻", 0);
    EXPECT_FALSE(f->一技能可接 || f->二技能可接 || f->奥义可接 || f->秘卷通灵可接 || f->组合技可接);
    EXPECT_TRUE(f->子技能一可接);
}

TEST_F(CharacterActionTest, AStageStartsItsClipAtTheGivenFrame) {
    TestFighter* f = Spawn("己方", {0, 0, 0});
    Frames(1);
    // "普攻" is 18 frames at 30 per second: frame 6 is a third of it.
    f->攻击转阶段("普攻", "普攻", 6);
    Frames(1);
    // (The first animator step may already advance the new state by one frame.)
    const float oneFrame = (1.0f / 60) / 0.6f;
    // The accepted range runs from the start point itself to one frame beyond it: centred half a
    // frame later and half a frame wide to each side. One frame is 1/60 of 0.6 s, or about 0.028
    // of the clip.
    EXPECT_NEAR(f->角色动画->NormalizedTime(), 1.0f / 3 + oneFrame / 2, oneFrame / 2 + 1e-3f);

    // The four-argument form converts with the clip playing when it is called ("待机": 30 frames).
    f->攻击状态 = "无";
    f->角色动画->Play("待机");
    // This frame makes the idle clip the current one before the call. Frame 6 is then divided by
    // its 30 frames, giving 0.2, and not by the 18 of the clip being started.
    Frames(1);
    f->攻击转阶段("普攻", "普攻", 6, false);
    Frames(1);
    EXPECT_NEAR(f->角色动画->NormalizedTime(), 0.2f + oneFrame / 2, oneFrame / 2 + 1e-3f);
}

// Nothing but the clip runs between the checks, so the follow-up window and the end of the stage
// must both come from it. The second press is refused because the window is still closed, and the
// attack count stays at 1.
TEST_F(CharacterActionTest, TheNormalAttackClipDrivesTheStageWindowsAndEnd) {
    TestFighter* f = Spawn("己方", {0, 0, 0});
    Frames(1);
    f->使用普攻();
    EXPECT_EQ(f->攻击状态, "普攻");
    f->使用普攻();  // no window yet
    EXPECT_EQ(f->普攻次数, 1);
    ASSERT_TRUE(runner.RunUntil([&] { return f->普攻可接; }, 30));
    ASSERT_TRUE(runner.RunUntil([&] { return f->攻击状态 == "无"; }, 30));
}

// The attacker is on its own side and so faces right: the opponent at 1.5 is in reach and the one
// at -3 is behind it. One hit takes 500 health, stuns, and reports back once with the effect text
// and the target.
TEST_F(CharacterActionTest, TheTestFightersNormalAttackHitsTheOpponentInFront) {
    TestFighter* own = Spawn("己方", {0, 0, 0});
    TestFighter* behind = Spawn("敌方", {-3, 0, 0});
    TestFighter* front = Spawn("敌方", {1.5f, 0, 0});
    own->暴击率 = -1;  // no critical hit
    own->命中回调效果 = "测试命中";
    Frames(1);
    own->使用普攻();
    ASSERT_TRUE(runner.RunUntil([&] { return front->当前血量 < 10000; }, 30));
    EXPECT_EQ(front->当前血量, 10000 - 500);
    EXPECT_EQ(front->受击状态, 受击态::僵直);
    EXPECT_EQ(behind->当前血量, 10000);
    EXPECT_EQ(own->命中回调次数, 1);
    EXPECT_EQ(own->最近回调效果, "测试命中");
    EXPECT_EQ(own->最近命中目标.Get(), front);
}

// A reset brings every cooldown checked here to 0.1, even one that was already 0, and adds an
// ultimate point. Changes are kept within 0 and 4: 3 + 5 gives 4 and 1 - 3 gives 0.
TEST_F(CharacterActionTest, CooldownResetAndUltimatePoints) {
    TestFighter* f = Spawn("己方", {0, 0, 0});
    f->一技能冷却计时 = 0;
    f->二技能冷却计时 = 8;
    f->奥义冷却计时 = 5;
    f->当前奥义点数 = 3;
    f->冷却重置();
    EXPECT_FLOAT_EQ(f->一技能冷却计时, 0.1f);  // a ready skill waits one tick
    EXPECT_FLOAT_EQ(f->二技能冷却计时, 0.1f);
    EXPECT_FLOAT_EQ(f->奥义冷却计时, 0.1f);
    EXPECT_EQ(f->当前奥义点数, 4);

    struct Case {
        int start, change, expected;
    } cases[] = {{2, 1, 3}, {3, 5, 4}, {1, -3, 0}};
    for (const Case& c : cases) {
        f->当前奥义点数 = c.start;
        f->奥义点变动(c.change);
        EXPECT_EQ(f->当前奥义点数, c.expected);
    }
    f->受击状态 = "死亡";
    // The last case left 0 points, so a gain wrongly granted to a dead fighter would show as 1.
    f->奥义点变动(1);
    EXPECT_EQ(f->当前奥义点数, 0);
}

TEST_F(CharacterActionTest, ResourcesAreCappedEveryFrame) {
    TestFighter* f = Spawn("己方", {0, 0, 0});
    Frames(1);
    f->当前血量 = 12000;
    f->当前能量 = 250;
    f->当前奥义点数 = 9;
    Frames(1);
    EXPECT_EQ(f->当前血量, 10000);
    EXPECT_EQ(f->当前能量, 100);
    EXPECT_EQ(f->当前奥义点数, 4);
    f->当前能量 = -20;  // energy has no floor
    Frames(1);
    EXPECT_EQ(f->当前能量, -20);
}

// ---- side components ------------------------------------------------------------------------

using CharacterSideComponentTest = CharacterFixture;

// Each tick takes 0.02 of the 10000 health, or 200. The poison row ticks at 2 and 4 s; the black
// flame row ticks at 1 and 2 s and loses its last half second; the burn row is over before its
// first tick, as unfinished intervals do no damage.
TEST_F(CharacterSideComponentTest, DamageOverTimeTicksAfterFullIntervals) {
    struct Case {
        const char* kind;
        float duration;
        std::vector<int> healthAtHalfSeconds;  // after 1.5, 2.5, ... s
    } cases[] = {
        {"中毒", 5, {10000, 9800, 9800, 9600, 9600}},
        {"灼烧", 1, {10000}},
        {"黑炎", 2.5f, {9800, 9600, 9600}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        TestFighter* f = Spawn("敌方", {0, 0, 0});
        Frames(1);
        auto* effect = f->gameObject()->AddComponent<负面效果脚本>();
        effect->初始化(f, c.kind, c.duration, 0.02f);
        for (size_t s = 0; s < c.healthAtHalfSeconds.size(); ++s) {
            // The first check comes at 1.5 s and the others a second apart, half a second away
            // from the ticks. The last check of every row lies past the duration, when the effect
            // must have let go of its fighter.
            Frames(s == 0 ? 90 : 60);
            EXPECT_EQ(f->当前血量, c.healthAtHalfSeconds[s]) << "after " << s + 1.5 << " s";
        }
        EXPECT_EQ(effect->绑定角色, nullptr);
        EXPECT_NE(f->gameObject()->GetComponent<负面效果脚本>(), nullptr);  // the component stays
        world.Destroy(f->底座位置->gameObject());
        Frames(1);
    }
}

TEST_F(CharacterSideComponentTest, ATickFlashesTheSpriteInTheColourOfItsKind) {
    TestFighter* f = Spawn("敌方", {0, 0, 0});
    Frames(1);
    auto* effect = f->gameObject()->AddComponent<负面效果脚本>();
    effect->初始化(f, "黑炎", 3, 0.01f);
    // One frame past the first tick at 1 s, while the flash is still on.
    Frames(61);
    EXPECT_FLOAT_EQ(f->角色贴图->material.GetFloat("_FlashAmount"), 0.95f);
    EXPECT_EQ(f->角色贴图->material.GetColor("_FlashColor"), engine::Color(0, 0, 0, 1));
    Frames(20);  // the flash is cleared 0.3 s later
    EXPECT_FLOAT_EQ(f->角色贴图->material.GetFloat("_FlashAmount"), 0);
}

TEST_F(CharacterSideComponentTest, ATrailKeepsFadingCopiesAndRemovesThemWithItself) {
    engine::GameObject* holder = world.CreateObject("holder");
    auto* sprite = holder->AddComponent<engine::SpriteView>();
    sprite->sortingOrder = 5;
    auto* trail = holder->AddComponent<残影>();
    trail->spawnTimeval = 0.05f;
    trail->durationTime = 0.3f;
    trail->ghostColor = engine::Color(1, 0.5f, 0.5f, 0.8f);
    trail->openGhoseEffect = true;
    Frames(120);
    // With a copy every 0.05 s and a fade of 0.3 s about 6 exist at once, and the bounds allow one
    // more or less. The 2 s run is long enough for the oldest copies to have been removed.
    EXPECT_GE(trail->ghostList.size(), 5u);
    EXPECT_LE(trail->ghostList.size(), 7u);
    auto* newest = trail->ghostList.back()->GetComponent<engine::SpriteView>();
    EXPECT_EQ(newest->sortingOrder, 4);
    for (const auto& ghost : trail->ghostList) {
        float a = ghost->GetComponent<engine::SpriteView>()->color.a;
        EXPECT_GT(a, 0);
        EXPECT_LE(a, 0.8f);
    }

    // Copied out first, because the list belongs to the trail and goes with it. The references
    // then read as null if the copies were really destroyed.
    std::vector<engine::Ref<engine::GameObject>> copies = trail->ghostList;
    world.Destroy(trail);
    Frames(1);
    for (const auto& ghost : copies) EXPECT_EQ(ghost, nullptr);

    // No fade time: no copies at all.
    auto* still = holder->AddComponent<残影>();
    still->spawnTimeval = 0.05f;
    still->openGhoseEffect = true;
    Frames(30);
    EXPECT_TRUE(still->ghostList.empty());
}

// The dummy's tree is built by hand instead of from the template. It still finds its base, but it
// isn't listed among the fighters, takes no name, doesn't die at zero health and ignores an
// ultimate it has the points for.
TEST_F(CharacterSideComponentTest, TheDummyIsAFighterWithoutBehaviour) {
    engine::GameObject* root = world.CreateObject("假人");
    root->AddComponent<engine::Body>();
    engine::GameObject* body = root->CreateChild("角色位置");
    auto* dummy = body->AddComponent<假人脚本>();
    body->AddComponent<engine::BoxTrigger>();
    Frames(1);
    for (const auto& entry : 战斗对象缓存::当前角色列表()) EXPECT_NE(entry.Get(), dummy);
    EXPECT_TRUE(dummy->角色名称.empty());
    dummy->霸体更新();
    EXPECT_EQ(dummy->霸体等级, 3);
    dummy->当前血量 = 0;
    dummy->当前奥义点数 = 4;
    dummy->使用奥义();
    Frames(5);
    EXPECT_FALSE(dummy->是否死亡);
    EXPECT_EQ(dummy->攻击状态, "无");
    EXPECT_EQ(dummy->底座位置->gameObject(), root);
}

TEST_F(CharacterSideComponentTest, TheGroundCheckSeesCollidersInItsCircle) {
    engine::GameObject* ground = world.CreateObject("ground");
    ground->AddComponent<engine::BoxTrigger>()->size = Vec2(10, 1);
    engine::GameObject* probe = world.CreateObject("probe");
    auto* check = probe->AddComponent<PhysicsCheck>();
    check->落地检测半径 = 0.3f;
    check->底座偏差 = Vec2(0, -0.2f);
    // The top of the ground box is at 0.5. The circle's centre is 0.9 - 0.2 = 0.7 and its lowest
    // point 0.7 - 0.3 = 0.4, so the two overlap; from a height of 3 the circle is well clear.
    probe->transform()->SetPosition(Vec3(0, 0.9f, 0));
    Frames(2);
    EXPECT_TRUE(check->是否落地);
    probe->transform()->SetPosition(Vec3(0, 3, 0));
    Frames(2);
    EXPECT_FALSE(check->是否落地);
    probe->transform()->SetPosition(Vec3(0, 0.9f, 0));
    // Back at the height that touched the ground before, so that the empty layer mask is the one
    // thing that can make the check fail.
    check->地面检测层 = 0;
    Frames(2);
    EXPECT_FALSE(check->是否落地);
}

TEST_F(CharacterSideComponentTest, PlayerAnimationFindsTheFightersParts) {
    TestFighter* f = Spawn("己方", {0, 0, 0});
    // No frame is run before the checks, so the look-ups must already be done when the component
    // has been added.
    auto* lookups = f->gameObject()->AddComponent<PlayerAnimation>();
    EXPECT_EQ(lookups->角色.Get(), f);
    EXPECT_EQ(lookups->角色动画.Get(), f->角色动画.Get());
    EXPECT_EQ(lookups->移动控制.Get(), f->移动控制.Get());
    EXPECT_EQ(lookups->角色位置.Get(), f->transform());
}

}  // namespace
