// Motion commands, facing, tracking, time stop and slow motion, invincibility and vanish, flashes,
// speed buffs, sounds and the spawn forwarders of the fighter base.
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/TestDirector.h"
#include "engine/AnimationClip.h"
#include "engine/Animator.h"
#include "engine/SoundClipLibrary.h"
#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/SpriteView.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/headless/HeadlessRunner.h"
#include "fighter/Character.h"
#include "fighter/攻击框.h"
#include "fighter/攻击特效脚本.h"
#include "state/ObjectPool.h"
#include "state/音频管理脚本.h"
#include "tests/support/TestFighter.h"
#include "fighter/攻击框行.h"

namespace {

// Gives each test its own world with a director in battle state and a runner that steps frames.
// Tests spawn fighters with 生成, call one command, and read the result at once or after 运行, where
// 60 frames are one second.
class MotionTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The static initialiser runs once per process. This set-up runs again for the suite
        // derived from the fixture, and must not load the content a second time.
        static const bool loaded = [] {
            engine::Resources::LoadAll();  // the content check test judges the files themselves
            return true;
        }();
        (void)loaded;
        // 生成 uses the loaded template without a null check, so a missing one has to be reported
        // here first.
        for (const char* name : {"测试角色", "buff特效", "攻击框"})
            ASSERT_TRUE(engine::Resources::Has(name)) << name;
    }

    void SetUp() override {
        // The world is made current before the pool is initialised and the director is created, so
        // both steps run with this test's world in place.
        world.MakeCurrent();
        ObjectPool::Instance().对象池初始化();
        // A fixed seed makes the random sound picks repeat from run to run.
        engine::Random::Seed(3);
        director = world.CreateObject("测试导演")->AddComponent<测试导演>();
        director->是否战斗状态 = true;
    }

    TestFighter* 生成(const std::string& 归属, float x, float y = 0) {
        const engine::GameObject* tpl = engine::Resources::Load("测试角色");
        engine::GameObject* root = world.Instantiate(*tpl, engine::Vec3{x, y, 0}, engine::Vec3{});
        // The fighter script is looked up from the root downwards, because the root is the base
        // and the script sits below it. Side and controlling side are set to the same value.
        auto* fighter = root->GetComponentInChildren<TestFighter>();
        fighter->角色归属 = 归属;
        fighter->角色控制方 = 归属;
        return fighter;
    }

    void 运行(int frames) { runner.Run(frames); }
    // Returns whether the condition came true within the limit, so a caller has to check the
    // result or a timeout goes unnoticed.
    bool 运行直到(const std::function<bool()>& done, int limit) { return runner.RunUntil(done, limit); }

    static engine::Vec3 底座(const Character& c) { return c.底座位置->position(); }
    // Depth on the ground and height above it share the y axis, so height is the sprite's y less
    // the base's y.
    static float 离地高度(const Character& c) { return c.角色位置->position().y - c.底座位置->position().y; }
    static float 底座透明度(const Character& c) { return c.底座贴图->color.a; }
    static float 透明度(const Character& c) { return c.角色贴图->color.a; }

    // Looks at direct children only and returns the first with that name, or null.
    static const engine::GameObject* 子对象(const engine::Transform& parent, const std::string& name) {
        for (const auto& child : parent.gameObject()->children())
            if (child->name == name) return child.get();
        return nullptr;
    }

    // Declared before the runner, which takes the world in its initialiser; members are built in
    // this order and destroyed in reverse.
    engine::World world;
    engine::HeadlessRunner runner{world};
    测试导演* director = nullptr;
};

// ---- instant moves --------------------------------------------------------------------------

TEST_F(MotionTest, InstantMovesStepTheWholeFighterByFacingAndInput) {
    struct Case {
        const char* what;
        std::function<void(Character&)> move;
        int facing;
        engine::Vec2 input;
        engine::Vec2 step;
    };
    // In the three-number form the first number is the step without input, the second the step
    // with sideways input, the third the depth per unit of input. 四面瞬移 goes by the facing: facing
    // left with input 0.7, -0.5 gives -3, -0.5. 四面瞬移可控 goes by the input: facing right with input
    // -1, 0.5 gives -3, 0.5, and no input gives no step at all.
    const Case cases[] = {
        {"水平瞬移 right", [](Character& c) { c.水平瞬移(2); }, 1, {0, 1}, {2, 0}},
        {"水平瞬移 left", [](Character& c) { c.水平瞬移(2); }, -1, {0, 0}, {-2, 0}},
        {"四面瞬移 two", [](Character& c) { c.四面瞬移(2, 3); }, -1, {0.5f, 1}, {-2, 3}},
        {"四面瞬移 no input", [](Character& c) { c.四面瞬移(2, 3, 1); }, 1, {0, 0}, {2, 0}},
        {"四面瞬移 straight up", [](Character& c) { c.四面瞬移(2, 3, 1); }, 1, {0, 1}, {0, 1}},
        {"四面瞬移 forward", [](Character& c) { c.四面瞬移(2, 3, 1); }, -1, {0.7f, -0.5f}, {-3, -0.5f}},
        {"四面瞬移 tiny input counts as none", [](Character& c) { c.四面瞬移(2, 3, 1); }, 1, {1e-6f, 0}, {2, 0}},
        {"可控 no input", [](Character& c) { c.四面瞬移可控(2, 3, 1); }, 1, {0, 0}, {0, 0}},
        {"可控 input", [](Character& c) { c.四面瞬移可控(2, 3, 1); }, 1, {-1, 0.5f}, {-3, 0.5f}},
        {"可控 straight up", [](Character& c) { c.四面瞬移可控(2, 3, 1); }, -1, {0, 1}, {0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The start is away from the origin, so a move that set a position instead of adding a
        // step would fail.
        TestFighter* fighter = 生成("己方", 1, -1);
        fighter->设置朝向(c.facing);
        fighter->输入方向 = c.input;
        const engine::Vec3 before = 底座(*fighter);
        c.move(*fighter);
        EXPECT_NEAR(底座(*fighter).x - before.x, c.step.x, 1e-5f);
        EXPECT_NEAR(底座(*fighter).y - before.y, c.step.y, 1e-5f);
        EXPECT_EQ(fighter->角色位置->position().x, 底座(*fighter).x);  // the sprite comes along
    }
}

// ---- dashes and jumps -----------------------------------------------------------------------

TEST_F(MotionTest, ADashRunsItsDistanceAtFullSpeedThenSlowsToAStop) {
    TestFighter* fighter = 生成("敌方", 0);
    运行(1);  // the enemy side faces left
    fighter->攻击状态 = "冲刺测试";  // a dash belongs to a move: walking would end it
    fighter->水平冲刺(3, 20, 5);
    EXPECT_FLOAT_EQ(fighter->冲刺方向.x, -1);
    // Six frames are 0.1 seconds, so 20 units per second cover 2 of the 3 units and the dash is
    // still at full speed.
    运行(6);
    EXPECT_NEAR(底座(*fighter).x, -2, 0.01f);  // 20 units per second
    EXPECT_FLOAT_EQ(fighter->冲刺速度.x, 20);
    // The limit of 120 frames keeps a dash that never ends from hanging the test.
    ASSERT_TRUE(运行直到([&] { return !fighter->是否冲刺; }, 120));
    // 3 units, then from 20 down at 50 units per second per second: 4 more.
    EXPECT_NEAR(底座(*fighter).x, -7, 0.4f);
}

TEST_F(MotionTest, ANegativeDashSpeedDashesAwayFromTheFacing) {
    TestFighter* fighter = 生成("己方", 0);
    运行(1);
    fighter->攻击状态 = "后撤";
    fighter->水平冲刺(1, -10, 5);
    // The sign moves into the direction: the speed is stored as a positive 10 and the direction
    // becomes -1, against the facing. Six frames then cover 1 unit to the left.
    EXPECT_FLOAT_EQ(fighter->冲刺速度.x, 10);
    EXPECT_FLOAT_EQ(fighter->冲刺方向.x, -1);
    运行(6);
    EXPECT_NEAR(底座(*fighter).x, -1, 0.01f);
}

TEST_F(MotionTest, JumpAndHoverSetUps) {
    TestFighter* fighter = 生成("己方", 0);
    fighter->起跳(2, 8, -20);
    // The sprite leaves the ground by 0.1 within the call itself, before any frame runs, and the
    // current jump height is the sprite's world y, not its height above the base.
    EXPECT_NEAR(离地高度(*fighter), 0.1f, 1e-5f);
    EXPECT_FLOAT_EQ(fighter->当前跳跃高度, fighter->角色位置->position().y);
    EXPECT_FLOAT_EQ(fighter->跳跃高度, 2);
    EXPECT_FLOAT_EQ(fighter->下落速度, 8);
    EXPECT_FLOAT_EQ(fighter->跳跃加速度, -20);
    EXPECT_TRUE(fighter->是否跳跃);

    // Hovering replaces the jump that was just set up: speed and acceleration drop to 0 so nothing
    // pulls the fighter down, yet it still counts as jumping.
    fighter->滞空(1.5f);
    EXPECT_NEAR(离地高度(*fighter), 1.5f, 1e-5f);
    EXPECT_FLOAT_EQ(fighter->下落速度, 0);
    EXPECT_FLOAT_EQ(fighter->跳跃加速度, 0);
    EXPECT_TRUE(fighter->是否跳跃);
}

TEST_F(MotionTest, SteeringSetUps) {
    TestFighter* fighter = 生成("己方", 0);
    // With one argument the second speed takes the value of the first; with two, each is set on
    // its own.
    fighter->变速启动(6);
    EXPECT_TRUE(fighter->是否变速);
    EXPECT_FLOAT_EQ(fighter->变速速度, 6);
    EXPECT_FLOAT_EQ(fighter->变速速度2, 6);
    fighter->变速启动(6, 2);
    EXPECT_FLOAT_EQ(fighter->变速速度2, 2);
}

// ---- facing ---------------------------------------------------------------------------------

TEST_F(MotionTest, TurningFollowsInputStickOrTheOtherSide) {
    enum Op { 翻转, 反向, 自身 };
    struct Case {
        const char* what;
        Op op;
        int start;
        engine::Vec2 input;
        // The stick's horizontal direction, -1, 0 or 1. Where it is not 0 it outranks the input
        // direction.
        int stick;
        int facing;
        float vertical;
    };
    // 翻转 faces the input, 反向 faces away from it, and both keep the facing when there is none. 自身
    // swaps the facing, but with the stick held it faces away from the stick: starting left with
    // the stick right, it stays left. The vertical part becomes the sign of the input, so -0.3
    // gives -1.
    const Case cases[] = {
        {"input right", 翻转, -1, {1, -0.3f}, 0, 1, -1},
        {"input left", 翻转, 1, {-1, 0.2f}, 0, -1, 1},
        {"no input keeps it", 翻转, -1, {0, 0}, 0, -1, 0},
        {"stick right", 翻转, -1, {0, 0}, 1, 1, 0},
        {"left wins over right", 翻转, 1, {1, 0}, -1, -1, 0},
        {"mirror of right", 反向, 1, {1, 1}, 0, -1, 1},
        {"mirror of left", 反向, -1, {-1, 0}, 0, 1, 0},
        {"mirror keeps it", 反向, -1, {0, 0}, 0, -1, 0},
        {"right turns left", 自身, 1, {0, 0}, 0, -1, 0},
        {"left turns right", 自身, -1, {0, 0}, 0, 1, 0},
        {"stick right turns left", 自身, -1, {0, 0}, 1, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestFighter* fighter = 生成("己方", 0);
        fighter->设置朝向(c.start);
        // Cleared first, so the vertical value checked below comes from the turn and not from the
        // spawn.
        fighter->攻击方向.y = 0;
        fighter->输入方向 = c.input;
        fighter->摇杆水平方向 = c.stick;
        if (c.op == 翻转) fighter->角色翻转();
        if (c.op == 反向) fighter->反向翻转();
        if (c.op == 自身) fighter->自身翻转();
        EXPECT_FLOAT_EQ(fighter->攻击方向.x, static_cast<float>(c.facing));
        // Facing left is a half turn of the sprite about the y axis.
        EXPECT_FLOAT_EQ(fighter->角色位置->localEulerAngles.y, c.facing < 0 ? 180.0f : 0.0f);
        EXPECT_FLOAT_EQ(fighter->攻击方向.y, c.vertical);
    }
}

// ---- tracking -------------------------------------------------------------------------------

TEST_F(MotionTest, TheNearestOpponentIsFoundByHorizontalDistanceWithin100) {
    TestFighter* self = 生成("己方", 0);
    TestFighter* mate = 生成("己方", 1);  // a team mate is never a target
    EXPECT_EQ(self->追踪最近敌方(), nullptr);
    // At 120 this opponent lies beyond the limit of 100, so there is still no target.
    TestFighter* far = 生成("敌方", 120);
    EXPECT_EQ(self->追踪最近敌方(), nullptr);
    TestFighter* a = 生成("敌方", 30, 0);
    // Depth plays no part: 20 away in x beats 30, even with 4 units of depth added.
    TestFighter* b = 生成("敌方", -20, -4);  // nearer in x, farther in depth
    EXPECT_EQ(self->追踪最近敌方(), b);
    // Equal distances of 20 go to the fighter found later, so a candidate replaces the best one on
    // a tie as well.
    TestFighter* c = 生成("敌方", 20);  // as near as b, found later
    EXPECT_EQ(self->追踪最近敌方(), c);
    // Seen from x 20, the mate at 1 is 19 away and the first fighter at 0 is 20 away.
    EXPECT_EQ(c->追踪最近敌方(), mate);  // the opposite side, seen from the other one
    (void)far;
    (void)a;

    // A fighter of neither side has no opposite side, so it finds nobody even with others close
    // by.
    TestFighter* neutral = 生成("中立", 0);
    EXPECT_EQ(neutral->追踪最近敌方(), nullptr);
}

TEST_F(MotionTest, RangeTrackingJumpsOntoTheNearestOpponentOnlyWhenItIsInRange) {
    struct Case {
        const char* what;
        engine::Vec2 opponent;
        bool moves;
    };
    for (const Case& c : {Case{"in range", {2.5f, -1.5f}, true}, Case{"too far", {3.5f, -1}, false},
                          Case{"too deep", {2, -3}, false}}) {
        SCOPED_TRACE(c.what);
        TestFighter* self = 生成("己方", 0, -1);
        TestFighter* opponent = 生成("敌方", c.opponent.x, c.opponent.y);
        // The limits are 3 in x and 1 in depth, measured from the own place at depth -1. The first
        // opponent is 2.5 and 0.5 away and qualifies; the second fails with 3.5 in x, the third
        // with 2 in depth.
        self->追踪范围内敌方(3, 1);
        const engine::Vec3 expected = c.moves ? engine::Vec3{c.opponent.x, c.opponent.y, 0} : engine::Vec3{0, -1, 0};
        EXPECT_EQ(底座(*self), expected);
        // Both fighters go at once, or the next case would find an opponent left over from this
        // one.
        world.DestroyImmediate(opponent->底座对象());
        world.DestroyImmediate(self->底座对象());
    }
}

TEST_F(MotionTest, RangeTrackingPicksByStraightLineDistance) {
    TestFighter* self = 生成("己方", 0);
    生成("敌方", 1, -3);   // nearest in x, 3.2 away
    生成("敌方", 2.5f, 0);  // nearest by distance
    // 追踪最近敌方, which goes by x alone, would choose the fighter at x 1. This command must land on
    // the one at 2.5.
    self->追踪范围内敌方(3, 1);
    EXPECT_EQ(底座(*self), (engine::Vec3{2.5f, 0, 0}));
}

// ---- time stop and slow motion --------------------------------------------------------------

TEST_F(MotionTest, ATimeStopFreezesTheOtherSideWhileTheOwnSideActs) {
    TestFighter* user = 生成("己方", -3);
    TestFighter* mate = 生成("己方", -5);
    TestFighter* e1 = 生成("敌方", 3);
    TestFighter* e2 = 生成("敌方", 5);
    // One frame lets the fighters start before the stop is applied.
    运行(1);
    user->时停(2);
    EXPECT_TRUE(director->战斗时停);
    EXPECT_FLOAT_EQ(director->时停计时, 2);
    // The director and each opponent keep a timer of their own, and a frozen opponent's animation
    // stands still through a speed of 0.
    for (TestFighter* e : {e1, e2}) {
        EXPECT_TRUE(e->是否时停);
        EXPECT_FLOAT_EQ(e->时停计时, 2);
        EXPECT_FLOAT_EQ(e->角色动画->speed, 0);
    }
    EXPECT_FALSE(user->是否时停);
    EXPECT_FALSE(mate->是否时停);

    运行(60);  // one second in
    // Both sides try the same attack halfway through the stop. The mate's counts, while the frozen
    // fighter's is dropped.
    mate->使用普攻();
    e1->使用普攻();
    EXPECT_EQ(mate->普攻次数, 1);
    EXPECT_EQ(e1->普攻次数, 0);
    EXPECT_TRUE(e2->是否时停);

    // 60 and 63 frames make 2.05 seconds, just past the stop, by when both the director and the
    // opponents must be released and the animations back at speed 1.
    运行(63);  // past two seconds
    EXPECT_FALSE(director->战斗时停);
    for (TestFighter* e : {e1, e2}) {
        EXPECT_FALSE(e->是否时停);
        EXPECT_FLOAT_EQ(e->角色动画->speed, 1);
    }
}

TEST_F(MotionTest, ATimeStopWithExtraFramesHoldsTheOpponentsLonger) {
    TestFighter* user = 生成("敌方", 3);
    TestFighter* target = 生成("己方", -3);
    // The extra time goes to the opponents only: the director counts 1 second, the target 1.5. The
    // user is on the enemy side here, so the stop works from either side.
    user->时停(1, 0.5f);
    EXPECT_FLOAT_EQ(director->时停计时, 1);
    EXPECT_FLOAT_EQ(target->时停计时, 1.5f);
    EXPECT_FALSE(user->是否时停);
}

TEST_F(MotionTest, AFighterOfNeitherSideStopsNothing) {
    TestFighter* neutral = 生成("中立", 0);
    TestFighter* other = 生成("敌方", 3);
    // Like the search for an opponent, a stop needs a side to act against. Without one neither the
    // director nor the other fighter may change.
    neutral->时停(2);
    EXPECT_FALSE(director->战斗时停);
    EXPECT_FALSE(other->是否时停);
}

TEST_F(MotionTest, SlowMotionSetsTheTimeScaleAndHandsTheEndToTheDirector) {
    TestFighter* fighter = 生成("己方", 0);
    fighter->时缓(0.5f, 2);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.5f);
    EXPECT_TRUE(director->时间缓速);
    // The director's timer is in scaled time: 2 seconds at a scale of 0.5 are stored as 1.
    EXPECT_FLOAT_EQ(director->时缓计时, 1);
    EXPECT_FLOAT_EQ(director->时缓尺度, 0.5f);
    // 1 s of scaled time is 2 s of frames at half speed.
    运行(110);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.5f);
    运行(20);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    EXPECT_FALSE(director->时间缓速);
}

TEST_F(MotionTest, SlowMotionWithAScaleOfZeroOrLessIsRefused) {
    TestFighter* fighter = 生成("己方", 0);
    // Not-a-number is a case of its own: each ordered comparison with it is false, so a test for
    // zero or less would let it through.
    for (float scale : {0.0f, -0.5f, std::numeric_limits<float>::quiet_NaN()}) {
        SCOPED_TRACE(scale);
        // The capture is made anew for each scale, so exactly one warning is expected from each
        // refused call.
        engine::LogCapture log;
        fighter->时缓(scale, 2);
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
        EXPECT_FALSE(director->时间缓速);
        EXPECT_FLOAT_EQ(director->时缓尺度, 1);
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    }
}

TEST_F(MotionTest, AFrozenAnimationOutlastsATimeStop) {
    TestFighter* fighter = 生成("己方", 0);
    运行(1);
    fighter->动画停止();
    EXPECT_TRUE(fighter->是否动画停止);
    // The hit stop ends after 0.1 seconds, well within the ten frames. Its end must not restart
    // the animation while 是否动画停止 is set; the speed returns to 1 when 动画停止解除 is called.
    fighter->卡肉(0.1f);
    运行(10);
    EXPECT_FALSE(fighter->是否时停);
    EXPECT_FLOAT_EQ(fighter->角色动画->speed, 0);
    fighter->动画停止解除();
    EXPECT_FALSE(fighter->是否动画停止);
    EXPECT_FLOAT_EQ(fighter->角色动画->speed, 1);
}

// ---- invincibility and vanish ---------------------------------------------------------------

TEST_F(MotionTest, InvincibilityLayersStackAndUnstack) {
    TestFighter* fighter = 生成("己方", 0);
    // The sprite starts half transparent, so the full opacity at the end proves that removing the
    // last layer restored it.
    fighter->角色透明(0.5f);
    fighter->无敌();
    fighter->无敌();
    // Two layers were added and one is taken, so the fighter must still be invincible. The flag
    // falls when the count reaches 0.
    fighter->无敌解除();
    EXPECT_TRUE(fighter->是否无敌);
    EXPECT_EQ(fighter->无敌层数, 1);
    fighter->无敌解除();
    EXPECT_FALSE(fighter->是否无敌);
    EXPECT_EQ(fighter->无敌层数, 0);
    EXPECT_FLOAT_EQ(透明度(*fighter), 1);
}

TEST_F(MotionTest, TheLastLayerKeepsTheSpriteHalfTransparentDuringASubstitution) {
    TestFighter* fighter = 生成("己方", 0);
    fighter->角色透明(0.5f);
    // While the substitution's own timer is running, taking the last layer ends the invincibility
    // but leaves the opacity at 0.5.
    fighter->替身无敌计时 = 1;
    fighter->无敌();
    fighter->无敌解除();
    EXPECT_FALSE(fighter->是否无敌);
    EXPECT_FLOAT_EQ(透明度(*fighter), 0.5f);
}

TEST_F(MotionTest, ATimedLayerIsReplacedNotStacked) {
    TestFighter* fighter = 生成("己方", 0);
    fighter->定时无敌(1);
    EXPECT_EQ(fighter->无敌层数, 1);
    // The timed layer is already running, so the second call only sets its time to 2 and the count
    // stays 1.
    fighter->定时无敌(2);
    EXPECT_EQ(fighter->无敌层数, 1);
    EXPECT_FLOAT_EQ(fighter->无敌持续计时, 2);

    TestFighter* other = 生成("己方", 2);
    other->无敌();
    other->定时无敌(1);  // no timed layer runs yet: one more layer
    EXPECT_EQ(other->无敌层数, 2);
}

TEST_F(MotionTest, VanishHidesTheRingAndInvincibilityShowsItAgain) {
    TestFighter* fighter = 生成("己方", 0);
    fighter->消失();
    EXPECT_TRUE(fighter->是否消失);
    EXPECT_TRUE(fighter->是否无敌);
    EXPECT_FLOAT_EQ(底座透明度(*fighter), 0);
    // Ends the vanish and shows the ring again, but the layer the vanish added stays. With the
    // timed one there are two.
    fighter->定时无敌(1);
    EXPECT_FALSE(fighter->是否消失);
    EXPECT_FLOAT_EQ(底座透明度(*fighter), 1);
    EXPECT_EQ(fighter->无敌层数, 2);

    // The second vanish brings the layers to three, so it takes three releases until the fighter
    // can be hit again.
    fighter->消失();
    fighter->消失解除();
    fighter->消失解除();
    fighter->消失解除();
    EXPECT_FALSE(fighter->是否无敌);
    EXPECT_FALSE(fighter->是否消失);
    EXPECT_FLOAT_EQ(底座透明度(*fighter), 1);
}

TEST_F(MotionTest, ATimedVanishEndsWithItsTime) {
    TestFighter* fighter = 生成("己方", 0);
    运行(1);
    fighter->定时消失(0.5f);
    EXPECT_FLOAT_EQ(底座透明度(*fighter), 0);
    // 25 frames are about 0.42 seconds, still inside the half second; 8 more make 0.55, by when
    // the layer, the vanish and the hidden ring must all be undone.
    运行(25);
    EXPECT_TRUE(fighter->是否消失);
    运行(8);
    EXPECT_FALSE(fighter->是否消失);
    EXPECT_FALSE(fighter->是否无敌);
    EXPECT_FLOAT_EQ(底座透明度(*fighter), 1);
}

TEST_F(MotionTest, TransparencyKeepsTheSpriteColour) {
    TestFighter* fighter = 生成("己方", 0);
    // A colour with three different channels shows that the call changes the alpha and nothing
    // else.
    fighter->角色贴图->color = {0.2f, 0.4f, 0.6f, 1};
    fighter->角色透明(0.3f);
    EXPECT_EQ(fighter->角色贴图->color, (engine::Color{0.2f, 0.4f, 0.6f, 0.3f}));
}

// ---- flash and speed buffs ------------------------------------------------------------------

TEST_F(MotionTest, TheHitFlashIsClearedAfterItsTime) {
    TestFighter* fighter = 生成("敌方", 0);
    运行(1);
    engine::Material& material = fighter->角色贴图->material;
    // The flash values are set by hand. 命中滤镜 leaves them as they are and times their removal: they
    // hold after 15 frames, 0.25 seconds, and are reset after 20, about 0.33.
    material.SetFloat("_FlashAmount", 0.7f);
    material.SetColor("_FlashColor", {1, 0, 0, 1});
    fighter->命中滤镜(0.3f);
    运行(15);
    EXPECT_FLOAT_EQ(material.GetFloat("_FlashAmount"), 0.7f);
    运行(5);
    EXPECT_FLOAT_EQ(material.GetFloat("_FlashAmount"), 0);
    // The colour goes back to white along with the amount, so nothing of the red is left in the
    // material.
    EXPECT_EQ(material.GetColor("_FlashColor"), engine::Color::White());
}

TEST_F(MotionTest, TwoSlowsAddUpAndAreGivenBackTogether) {
    TestFighter* fighter = 生成("敌方", 0);
    运行(1);
    fighter->移速减少(0.5f, 2);
    运行(30);
    fighter->移速减少(0.5f, 2);
    // Each slow of 0.5 takes 6 off the speed. The sum is kept in 减速累积, so the end can give back
    // exactly what was taken.
    EXPECT_FLOAT_EQ(fighter->额外移速, -12);
    EXPECT_FLOAT_EQ(fighter->减速累积, 12);
    运行(96);  // 2.1 s after the first: the second restarted the timer
    EXPECT_FLOAT_EQ(fighter->额外移速, -12);
    // Now 126 frames, 2.1 seconds, have passed since the second slow, and both amounts come back
    // in one step.
    运行(30);
    EXPECT_FLOAT_EQ(fighter->额外移速, 0);
    EXPECT_FALSE(fighter->是否减速);
}

TEST_F(MotionTest, SpeedBuffsShowTheirIconsOnTheSpriteAndOnTheBase) {
    TestFighter* fighter = 生成("己方", 2, -1);
    运行(1);
    fighter->移速减少(0.25f, 1);
    fighter->移速增加(0.5f, 1);
    // A slow of 0.25 takes 3 and a haste of 0.5 adds 6. The two are independent and sum up to 3.
    EXPECT_FLOAT_EQ(fighter->额外移速, -3 + 6);
    EXPECT_TRUE(fighter->是否加速);
    // Both icons are clones of one template with the same name, so the parent is what tells them
    // apart: the slow hangs on the sprite, the haste on the base.
    const engine::GameObject* slow = 子对象(*fighter->角色位置, "buff特效(Clone)");
    const engine::GameObject* haste = 子对象(*fighter->底座位置, "buff特效(Clone)");
    ASSERT_NE(slow, nullptr);
    ASSERT_NE(haste, nullptr);
    // The animators need a frame before they report the state they were told to play.
    运行(1);
    EXPECT_EQ(slow->GetComponent<engine::Animator>()->CurrentStateName(), "移速减少");
    EXPECT_EQ(haste->GetComponent<engine::Animator>()->CurrentStateName(), "移速增加");
    EXPECT_FLOAT_EQ(haste->transform()->position().y, -1);
}

// ---- sounds ---------------------------------------------------------------------------------

class MotionSoundTest : public MotionTest {
protected:
    void SetUp() override {
        // The fixture's set-up comes first, because the audio manager and the fighter are created
        // in the world it prepares.
        MotionTest::SetUp();
        world.CreateObject("音频管理")->AddComponent<音频管理脚本>();
        for (const char* clip : {"测试音0", "测试音1", "测试音2"}) engine::SoundClipLibrary::Register(clip, 0.5f);
        fighter = 生成("己方", 0);
        // Three entries, so the valid indexes are 0 to 2.
        fighter->角色音频 = {"测试音0", "测试音1", "测试音2"};
    }

    // Clips playing right now, by name.
    std::map<std::string, int> 正在播放() const {
        // A clip's first hit creates its entry at 0 before it is raised, so the map holds no clip
        // that is silent.
        std::map<std::string, int> out;
        for (engine::AudioSource* source : world.FindObjectsOfType<engine::AudioSource>())
            if (source->isPlaying()) ++out[source->clip];
        return out;
    }
    int 播放数() const {
        int n = 0;
        for (const auto& [clip, count] : 正在播放()) n += count;
        return n;
    }

    TestFighter* fighter = nullptr;
};

TEST_F(MotionSoundTest, AnIndexOutsideTheListPlaysNothing) {
    // One past the end, below zero and far outside must all return null without starting a source.
    for (int index : {3, -1, 40}) {
        SCOPED_TRACE(index);
        EXPECT_EQ(fighter->播放音效(index), nullptr);
    }
    EXPECT_EQ(播放数(), 0);
    // The last valid index still plays, so the refusal above is not a sound system that never
    // works.
    engine::GameObject* player = fighter->播放音效(2);
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->GetComponent<engine::AudioSource>()->clip, "测试音2");
}

TEST_F(MotionSoundTest, ARandomPickPlaysOnlyWhenEveryIndexIsInTheList) {
    // One index outside the list refuses the whole call, whichever place it has among the
    // arguments, even when the others are valid.
    fighter->播放音效(0, 3);
    fighter->播放音效(0, 1, -1);
    fighter->播放音效(0, 1, 2, 3);
    EXPECT_EQ(播放数(), 0);

    // No frame runs between the calls, so all 30 clips are still playing when they are counted.
    for (int i = 0; i < 30; ++i) fighter->播放音效(0, 2);
    const std::map<std::string, int> played = 正在播放();
    EXPECT_EQ(播放数(), 30);
    // The arguments are a list of choices and not a range: 0 and 2 never give 1.
    EXPECT_EQ(played.count("测试音1"), 0u);
    // An even pick gives about 15 of 30 for each clip; more than 5 is enough to show that both are
    // chosen.
    EXPECT_GT(played.count("测试音0") ? played.at("测试音0") : 0, 5);
    EXPECT_GT(played.count("测试音2") ? played.at("测试音2") : 0, 5);
}

// ---- spawning -------------------------------------------------------------------------------

TEST_F(MotionTest, AnEffectObjectIsBoundPlacedScaledAndTurned) {
    // The test owns this template, which lives outside the world and must last until the final
    // spawn from it.
    auto tpl = std::make_unique<engine::GameObject>("测试攻击特效");
    tpl->transform()->localScale = {2, 3, 5};
    tpl->AddComponent<攻击特效脚本>();
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = "飞行";
    tpl->AddComponent<engine::Animator>()->AddClip(clip);

    struct Case {
        int direction;
        engine::Vec2 size;
        float turn;
        engine::Vec3 scale;
    };
    TestFighter* owner = 生成("己方", 0);
    // Width and height multiply the template's scale, while depth is set to 1 whatever the
    // template has: 2 by 3 with a size of 2 and 0.5 gives 4 by 1.5. Direction -1 turns the effect
    // by 180 degrees.
    for (const Case& c : {Case{-1, {1, 1}, 180, {2, 3, 1}}, Case{1, {2, 0.5f}, 0, {4, 1.5f, 1}}}) {
        SCOPED_TRACE(c.direction);
        engine::GameObject* effect =
            owner->生成攻击特效(tpl.get(), {4, -1}, c.size, c.direction, "飞行", owner, "己方", "暂无", 2);
        ASSERT_NE(effect, nullptr);
        EXPECT_EQ(effect->name, "测试攻击特效(Clone)");
        EXPECT_EQ(effect->transform()->position(), (engine::Vec3{4, -1, 0}));
        EXPECT_EQ(effect->transform()->localScale, c.scale);
        EXPECT_FLOAT_EQ(effect->transform()->eulerAngles().y, c.turn);
        const 攻击特效脚本* script = effect->GetComponent<攻击特效脚本>();
        EXPECT_EQ(script->绑定角色.Get(), owner);
        EXPECT_EQ(script->归属, "己方");
        EXPECT_EQ(script->攻击方向, c.direction);
        EXPECT_EQ(script->特殊序号, 2);
        运行(1);
        EXPECT_EQ(effect->GetComponent<engine::Animator>()->CurrentStateName(), "飞行");
        // Returned to the pool, the object can serve the next case, so direction 1 has to write a
        // turn of 0 over the 180 left from before.
        ObjectPool::Instance().PushObject(effect);
    }
}

TEST_F(MotionTest, AnEffectWithAnotherDirectionKeepsTheRotationItCameWith) {
    auto tpl = std::make_unique<engine::GameObject>("测试攻击特效");
    tpl->AddComponent<攻击特效脚本>();
    TestFighter* owner = 生成("己方", 0);
    engine::GameObject* effect = owner->生成攻击特效(tpl.get(), {0, 0}, {1, 1}, -1, "", owner, "己方", "暂无", 0);
    ObjectPool::Instance().PushObject(effect);
    // Direction 0 is neither left nor right, so the rotation is not written. The object comes back
    // from the pool with the 180 degrees of its first use and keeps them.
    effect = owner->生成攻击特效(tpl.get(), {0, 0}, {1, 1}, 0, "", owner, "己方", "暂无", 0);
    EXPECT_FLOAT_EQ(effect->transform()->eulerAngles().y, 180);
}

TEST_F(MotionTest, SpawnersGoThroughTheDirectorAndDoNothingWithoutIt) {
    TestFighter* owner = 生成("己方", 0);
    const 攻击框行 row{.说明 = "测试", .给豆类型 = "普攻", .伤害 = 100, .跟随 = "跟随底座", .宽 = 2, .深 = 2,
                       .高度 = {.高 = 6}, .浮空 = {"击飞", 8, "空中受击1"}, .站立 = {"僵直", 0.5f, "地面受击1"},
                       .躺地 = {"暂无", 0, "暂无"}, .击退 = {"暂无", 0, 0, 0}};
    engine::GameObject* box = owner->生成攻击框(row, {1, 0}, 1);
    ASSERT_NE(box, nullptr);
    EXPECT_NE(box->GetComponent<攻击框>(), nullptr);
    // The row asks to follow the base, so the box becomes a child of the owner's base transform.
    EXPECT_EQ(box->transform()->parent(), owner->底座位置.Get());

    // With the director gone, both spawners must return null instead of reaching for it.
    world.DestroyImmediate(director->gameObject());
    EXPECT_EQ(owner->生成攻击框(row, {1, 0}, 1), nullptr);
    EXPECT_EQ(owner->生成纯特效({.特效 = engine::Resources::Load("buff特效"), .生成位置 = {0, 0}, .水平方向 = 1,
                                 .动画 = "移速增加", .跟随类型 = "跟随底座", .绑定角色 = owner}),
              nullptr);
    owner->移速减少(0.5f, 1);  // the slow still applies; only its icon is missing
    EXPECT_FLOAT_EQ(owner->额外移速, -6);
}

}  // namespace
