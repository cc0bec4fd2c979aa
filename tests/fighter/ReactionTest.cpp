// Hit reactions, grabs, hit-stop, knock-back, pull, landing and get-up, armour, blocks and shields.
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/TestDirector.h"
#include "engine/AnimationClip.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/SpriteView.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/headless/HeadlessRunner.h"
#include "fighter/Character.h"
#include "state/ObjectPool.h"
#include "tests/support/TestFighter.h"
#include "fighter/抓取框行.h"

namespace {

// Gives each test a current world with a director and spawns fighters from the 测试角色 template.
// Tests mostly call the reaction methods directly and read the fields at once, stepping frames
// only where timers, movement or hit boxes matter. Hits are judged against 10000 starting health.
class ReactionTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // A function-local static is initialised once per process, so the content is loaded a
        // single time even if the suite is set up again, as happens with repeated runs.
        static const bool loaded = [] {
            engine::Resources::LoadAll();  // the content check test judges the files themselves
            return true;
        }();
        (void)loaded;
        // Fails early with the name of the missing template, instead of letting later tests
        // dereference a null result of Load.
        for (const char* name : {"测试角色", "霸体", "攻击框", "抓取框"})
            ASSERT_TRUE(engine::Resources::Has(name)) << name;
    }

    // The world is made current and the pool reset before anything is created, because the pool is
    // shared by all tests of the process. The fixed seed makes random draws repeat from run to
    // run.
    void SetUp() override {
        world.MakeCurrent();
        ObjectPool::Instance().对象池初始化();
        engine::Random::Seed(5);
        director = world.CreateObject("测试导演")->AddComponent<测试导演>();
        director->是否战斗状态 = true;
    }

    // Instantiates the template at (x, 0) and returns the fighter component found below the root.
    // The object to destroy afterwards is therefore 底座对象(), not the fighter's own.
    TestFighter* 生成(const std::string& 归属, float x) {
        const engine::GameObject* tpl = engine::Resources::Load("测试角色");
        engine::GameObject* root = world.Instantiate(*tpl, engine::Vec3{x, 0, 0}, engine::Vec3{});
        auto* fighter = root->GetComponentInChildren<TestFighter>();
        fighter->角色归属 = 归属;
        fighter->角色控制方 = 归属;
        fighter->暴击率 = -1;  // no critical hits: the figures stay exact
        return fighter;
    }

    // One frame is 1/60 s, so 30 frames are half a second. The frame counts in the tests are
    // chosen to land just before or just after a timer's end.
    void 运行(int frames) { runner.Run(frames); }
    // Runs frame by frame until `done` holds; false after `limit` frames.
    bool 运行直到(const std::function<bool()>& done, int limit) { return runner.RunUntil(done, limit); }

    // Height is the sprite's y minus the base's y, so it stays right for fighters whose base is
    // not at y = 0.
    static float 离地高度(const Character& c) { return c.角色位置->position().y - c.底座位置->position().y; }
    static float 底座x(const Character& c) { return c.底座位置->position().x; }
    static float 动画速度(const Character& c) { return c.角色动画->speed; }

    // Looks only at direct children of the object carrying the Character, which is where a
    // following aura is attached.
    static int 子对象数(const Character& c, const std::string& name) {
        int n = 0;
        for (const auto& child : c.gameObject()->children()) n += child->name == name ? 1 : 0;
        return n;
    }

    // A grab box of the owner at `at` holding on the spot ("原地抓取") for 2 s at height 1.
    static void 抓取框(Character& owner, engine::Vec2 at, bool 对地, const std::string& 标志,
                       const std::string& 破抓) {
        // 标志 is the tag a seized target will carry, 破抓 the tag of an existing hold that this box
        // may take over. The damage of 100 shows whether the box touched at all, since health
        // drops from 10000 to 9900 even when no grab follows.
        owner.生成抓取框(抓取框行{.说明 = "测试抓取", .给豆类型 = "普攻", .伤害 = 100, .强度 = 1, .宽 = 3, .深 = 2,
                                  .高度 = {.高 = 6}, .对地 = 对地, .抓取标志 = 标志.c_str(), .对抓取效果 = "原地抓取",
                                  .抓取高度 = 1, .受击动作 = "抓取受击1", .抓取时间 = 2, .破抓标志 = 破抓.c_str(),
                                  .击退 = {"暂无", 0, 0, 0}},
                         at, 1);
    }

    engine::World world;
    // Keeps a reference to world, so it must stay declared after it.
    engine::HeadlessRunner runner{world};
    测试导演* director = nullptr;
};

// ---- strength against armour ----------------------------------------------------------------

TEST_F(ReactionTest, AReactionWeakerThanTheArmourLevelIsRefused) {
    // apply fixes the other arguments of a reaction and leaves only the strength open, so one loop
    // can drive all four. state is what the fighter enters when the reaction is accepted.
    struct Reaction {
        const char* name;
        std::function<void(Character&, int)> apply;
        受击状态值 state;
    };
    const Reaction reactions[] = {
        {"击飞", [](Character& c, int s) { c.击飞(s, 8, "空中受击1"); }, "浮空"},
        {"击落", [](Character& c, int s) { c.击落(s, 8, "空中受击1"); }, "浮空"},
        {"浮空", [](Character& c, int s) { c.浮空(s, 2, "空中受击1"); }, "浮空"},
        {"僵直", [](Character& c, int s) { c.僵直(s, 0.5f, "地面受击1"); }, "僵直"},
    };
    for (const Reaction& r : reactions)
        for (int level = 0; level <= 3; ++level)
            for (int strength = 0; strength <= 3; ++strength) {
                SCOPED_TRACE(std::string(r.name) + " level " + std::to_string(level) + " strength " +
                             std::to_string(strength));
                TestFighter* target = 生成("敌方", 0);
                target->霸体等级 = level;
                r.apply(*target, strength);
                // Equal strength is enough: at level 2 a strength of 2 reacts and a strength of 1
                // does not. Level 0 lets strength 0 through. A fresh fighter per combination keeps
                // an earlier reaction from deciding the result.
                EXPECT_EQ(target->受击状态, strength >= level ? r.state : 受击态::无);
            }
}

// The same rule through a real attack. 霸体(3) raises the level to 2, so strength 1 is refused and
// strength 2 stuns. Armour stops only the reaction: both hits take 500 health.
TEST_F(ReactionTest, SuperArmourKeepsAStrengthOneHitFromReactingButNotAStrengthTwoHit) {
    for (int strength : {1, 2}) {
        SCOPED_TRACE(strength);
        TestFighter* attacker = 生成("己方", 0);
        TestFighter* target = 生成("敌方", 1.5f);
        运行(1);
        target->霸体(3);
        EXPECT_EQ(target->霸体等级, 2);
        attacker->普攻强度 = strength;
        attacker->使用普攻();
        ASSERT_TRUE(运行直到([&] { return target->当前血量 < 10000; }, 40));
        EXPECT_EQ(target->当前血量, 9500);  // the damage goes through either way
        EXPECT_EQ(target->受击状态, strength >= 2 ? 受击态::僵直 : 受击态::无);
        // Both fighters are removed, and a frame is run, before the next pair appears at the same
        // positions. Otherwise the second attack could also meet the first target.
        world.Destroy(attacker->底座对象());
        world.Destroy(target->底座对象());
        运行(1);
    }
}

// Zero and negative times are refused, leaving the state and the timer untouched, yet 是否可起立 is
// cleared even then. The flag is set by hand first so that the clearing can be seen.
TEST_F(ReactionTest, AStunNeedsTimeAndAnyStunAttemptClearsTheGetUpFlag) {
    for (float time : {0.0f, -1.0f, 0.4f}) {
        SCOPED_TRACE(time);
        TestFighter* target = 生成("敌方", 0);
        target->是否可起立 = true;
        target->僵直(1, time, "地面受击1");
        EXPECT_FALSE(target->是否可起立);
        EXPECT_EQ(target->受击状态, time > 0 ? 受击态::僵直 : 受击态::无);
        EXPECT_FLOAT_EQ(target->僵直计时, time > 0 ? time : 0);
    }
}

TEST_F(ReactionTest, ALaunchRaisesTheSpriteAndRecordsTheFirstLaunchOfTheCombo) {
    TestFighter* target = 生成("敌方", 0);
    target->当前血量 = 8000;
    target->击飞(1, 8, "空中受击1");
    // The launch lifts the sprite at once, without waiting for a frame. A positive 下落速度 moves it
    // upwards.
    EXPECT_NEAR(离地高度(*target), 0.8f, 1e-5f);
    EXPECT_FLOAT_EQ(target->下落速度, 8);
    // The first launch clears 是否首次击飞 and stores the health at that moment. The second one, at
    // 5000, finds the flag cleared and leaves the stored 8000 alone.
    EXPECT_FALSE(target->是否首次击飞);
    EXPECT_EQ(target->首次击飞时血量, 8000);
    target->当前血量 = 5000;
    target->击飞(1, 8, "空中受击1");
    EXPECT_EQ(target->首次击飞时血量, 8000);  // a later launch keeps the combo's start

    target->击落(1, 10, "空中受击2");
    // A slam given 10 sets a downward speed of -25 and marks the next landing as a forced bounce.
    EXPECT_FLOAT_EQ(target->下落速度, -25);
    EXPECT_TRUE(target->是否强制弹地);
    target->浮空(1, 2.5f, "空中受击1");
    // 浮空 sets the given height exactly, whatever the height before, and stops vertical motion.
    EXPECT_NEAR(离地高度(*target), 2.5f, 1e-5f);
    EXPECT_FLOAT_EQ(target->下落速度, 0);
}

TEST_F(ReactionTest, FormFightersPlayTheirOwnHitClips) {
    TestFighter* target = 生成("敌方", 0);
    engine::Animator* animator = target->角色动画.Get();
    auto clip = std::make_shared<engine::AnimationClip>();
    // The form's own clip is found by name: the clip name followed by the form in full-width
    // brackets. The fighter has to have 是否双形态受击 set as well.
    clip->name = "空中受击1（炎刀）";
    clip->length = 0.4f;
    animator->AddClip(clip);
    target->是否双形态受击 = true;

    target->特殊形态 = "炎刀";
    target->受击动画("空中受击1");
    // A requested clip stays pending until the animator advances. Advancing by zero applies it
    // without moving time.
    animator->Advance(0, 0);
    EXPECT_EQ(animator->CurrentStateName(), "空中受击1（炎刀）");

    target->特殊形态 = "暂无";
    target->受击动画("地面受击1");
    animator->Advance(0, 0);
    EXPECT_EQ(animator->CurrentStateName(), "地面受击1");

    target->受击动画("暂无");  // names no clip
    EXPECT_FALSE(animator->HasPendingPlay());
}

// ---- grabs ----------------------------------------------------------------------------------

TEST_F(ReactionTest, AGrabHoldsTheFighterFacingTheGrabber) {
    // The grabbed fighter faces against the grab's direction, -1 giving 1 and 1 giving -1. For
    // direction 0 the expected facing is the -1 set beforehand.
    struct Case {
        int direction;
        float facing;
    };
    for (const Case& c : {Case{-1, 1}, Case{1, -1}, Case{0, -1}}) {
        SCOPED_TRACE(c.direction);
        TestFighter* target = 生成("敌方", 0);
        target->设置朝向(-1);
        // These two fields are spoilt on purpose. The grab has to allow the bounce again and stop
        // vertical motion, or the fighter would drift out of the hold and land wrongly after
        // release.
        target->是否可弹地 = false;
        target->下落速度 = 3;
        target->抓取(1.5f, "抓取受击1", 2, "二技能抓取", c.direction);
        EXPECT_EQ(target->受击状态, 受击态::抓取);
        EXPECT_EQ(target->抓取标志, "二技能抓取");
        EXPECT_FLOAT_EQ(target->抓取计时, 2);
        EXPECT_TRUE(target->是否可起立);
        EXPECT_TRUE(target->是否可弹地);
        EXPECT_FLOAT_EQ(target->下落速度, 0);
        EXPECT_NEAR(离地高度(*target), 1.5f, 1e-5f);
        EXPECT_FLOAT_EQ(target->攻击方向.x, c.facing);
    }
}

// All three ways to be grabbed follow one rule: level 3 refuses, and so does a time of zero or
// less. The negative time is paired with level 2, a level that does not refuse by itself.
TEST_F(ReactionTest, NoGrabWithoutTimeOrAgainstLevelThree) {
    struct Case {
        const char* what;
        int level;
        float time;
    };
    for (const Case& c : {Case{"level 3", 3, 2}, Case{"no time", 0, 0}, Case{"negative time", 2, -1}}) {
        SCOPED_TRACE(c.what);
        TestFighter* holder = 生成("己方", 0);
        TestFighter* target = 生成("敌方", 1);
        target->霸体等级 = c.level;
        target->抓取(1, "抓取受击1", c.time, "甲", 1);
        target->跟随抓取(holder->底座位置.Get(), "抓取受击1", c.time, "甲", 1, {1, 1});
        target->跟随抓取(holder, "抓取受击1", c.time, "甲", 1, {1, 1});
        EXPECT_EQ(target->受击状态, 受击态::无);
        EXPECT_EQ(target->抓取标志, "暂无");
    }
}

TEST_F(ReactionTest, AFighterUsingItsUltimateCannotBeGrabbedOrPulled) {
    TestFighter* target = 生成("敌方", 0);
    运行(1);
    // The points are filled in by hand so that 使用奥义 goes through. The ultimate then raises the
    // level to 3, which is what refuses the grab.
    target->当前奥义点数 = 4;
    target->使用奥义();
    运行(1);
    ASSERT_EQ(target->霸体等级, 3);
    target->抓取(1, "抓取受击1", 2, "甲", 1);
    EXPECT_EQ(target->受击状态, 受击态::无);
    // Strength 2 is below level 3, so this pull is turned down at the call. The next one, with
    // strength 3, passes that test and must be stopped while running instead: after 10 frames the
    // flag is off and x is still 0.
    target->吸附(2, "中心吸附", 5, 0, 1, 10);
    EXPECT_FALSE(target->是否吸附);
    target->吸附(3, "中心吸附", 5, 0, 1, 10);  // strong enough to start, but level 3 is never moved
    运行(10);
    EXPECT_FALSE(target->是否吸附);
    EXPECT_FLOAT_EQ(底座x(*target), 0);
}

TEST_F(ReactionTest, AFollowGrabOnATransformPlacesTheFighterAtOnceAndFollowsIt) {
    TestFighter* target = 生成("敌方", 0);
    engine::GameObject* anchor = world.CreateObject("抓取点");
    anchor->transform()->SetPosition({4, -1, 0});
    运行(1);
    target->跟随抓取(anchor->transform(), "抓取受击1", 1, "跟随", 1, {1.5f, 2});
    // The following time is 0.05 s shorter than the grab: 1 - 0.05 = 0.95.
    EXPECT_FLOAT_EQ(target->跟随抓取计时, 0.95f);
    // The x offset moves the base and the y offset lifts only the sprite. An anchor at (4, -1)
    // with the offset (1.5, 2) puts the base at (5.5, -1) and the sprite at y = -1 + 2 = 1.
    EXPECT_EQ(target->底座位置->position(), (engine::Vec3{5.5f, -1, 0}));
    EXPECT_EQ(target->角色位置->position(), (engine::Vec3{5.5f, 1, 0}));
    anchor->transform()->SetPosition({6, -1, 0});
    运行(1);
    EXPECT_FLOAT_EQ(底座x(*target), 7.5f);
}

// The boundary of the rule that following ends 0.05 s early: 0.05 - 0.05 leaves no time to follow.
// The fighter is still grabbed and held, but moving the anchor no longer moves it.
TEST_F(ReactionTest, AFollowGrabOfAtMostFiftyMillisecondsNeverFollows) {
    TestFighter* target = 生成("敌方", 0);
    engine::GameObject* anchor = world.CreateObject("抓取点");
    运行(1);
    target->跟随抓取(anchor->transform(), "抓取受击1", 0.05f, "跟随", 1, {1, 0});
    EXPECT_EQ(target->受击状态, 受击态::抓取);
    const float placed = 底座x(*target);
    anchor->transform()->SetPosition({3, 0, 0});
    运行(1);
    EXPECT_FLOAT_EQ(底座x(*target), placed);
}

TEST_F(ReactionTest, AFollowGrabOnAFighterFollowsItsBaseAndLetsGoSoonAfterItIsHit) {
    TestFighter* holder = 生成("己方", 0);
    TestFighter* target = 生成("敌方", 2);
    运行(1);
    target->跟随抓取(holder, "抓取受击1", 3, "跟随", -1, {1.5f, 0.5f});
    // Unlike the overload taking a transform, this one only stores the holder. The position
    // changes in the next frame, to the holder's base plus the offset: -3 + 1.5 = -1.5.
    EXPECT_FLOAT_EQ(底座x(*target), 2);  // no placement until the next frame
    holder->底座位置->SetPosition({-3, 0, 0});
    运行(1);
    EXPECT_FLOAT_EQ(底座x(*target), -1.5f);
    EXPECT_NEAR(离地高度(*target), 0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(target->攻击方向.x, 1);

    holder->僵直(1, 1, "地面受击1");
    运行(1);
    // When the holder itself is hit, the link is dropped and the remaining hold, nearly 3 s, is
    // cut to 0.1 s. That is about 6 frames, so the limit of 10 below leaves some room.
    EXPECT_EQ(target->跟随抓取绑定对象, nullptr);
    EXPECT_NEAR(target->抓取计时, 0.1f - 1 / 60.0f, 1e-5f);  // 0.1 s, already counting
    ASSERT_TRUE(运行直到([&] { return target->受击状态 != "抓取"; }, 10));
    EXPECT_EQ(target->受击状态, 受击态::浮空);  // released with a launch
}

TEST_F(ReactionTest, AGrabBoxSeizesALyingTargetOnlyWhenItGrabsOnTheGround) {
    for (bool onGround : {false, true}) {
        SCOPED_TRACE(onGround);
        TestFighter* owner = 生成("己方", 0);
        TestFighter* target = 生成("敌方", 1.5f);
        运行(1);
        // Puts the target on the ground directly, with a lying time long enough that it cannot get
        // up during the 8 frames. A box that does not grab on the ground misses it altogether: not
        // even the damage lands.
        target->受击状态 = "躺地";
        target->躺地计时 = 5;
        抓取框(*owner, {1.5f, 0}, onGround, "地面抓取", "");
        运行(8);
        EXPECT_EQ(target->受击状态, onGround ? 受击态::抓取 : 受击态::躺地);
        EXPECT_EQ(target->当前血量, onGround ? 9900 : 10000);
        world.Destroy(owner->底座对象());
        world.Destroy(target->底座对象());
        运行(1);
    }
}

TEST_F(ReactionTest, AHeldTargetIsSeizedAgainOnlyByTheSameTag) {
    struct Case {
        const char* breakTag;
        bool seized;
    };
    // The target is held under the tag 甲. Only a box whose break tag is also 甲 takes it over, and
    // the hold then carries the box's own tag 丙. An empty break tag matches nothing here.
    for (const Case& c : {Case{"甲", true}, Case{"乙", false}, Case{"", false}}) {
        SCOPED_TRACE(c.breakTag);
        TestFighter* owner = 生成("己方", 0);
        TestFighter* target = 生成("敌方", 1.5f);
        运行(1);
        // Held for 5 s, far longer than the 8 frames, so the hold cannot run out before the box
        // touches.
        target->抓取(1, "抓取受击1", 5, "甲", 1);
        抓取框(*owner, {1.5f, 0}, false, "丙", c.breakTag);
        运行(8);
        EXPECT_EQ(target->受击状态, 受击态::抓取);
        EXPECT_EQ(target->抓取标志, c.seized ? "丙" : "甲");
        EXPECT_EQ(target->当前血量, 9900);  // another tag only damages
        world.Destroy(owner->底座对象());
        world.Destroy(target->底座对象());
        运行(1);
    }
}

// ---- hit-stop -------------------------------------------------------------------------------

TEST_F(ReactionTest, HitStopsStackToTheLongestAndNeverShorten) {
    // The remaining time becomes the larger of the old and the new value, not their sum. 0.1 s
    // followed by 0.3 s leaves 0.3 s; after 6 frames about 0.2 s remain, so a further 0.1 s
    // changes nothing.
    TestFighter* target = 生成("敌方", 0);
    运行(1);
    target->卡肉(0.1f);
    EXPECT_TRUE(target->是否时停);
    EXPECT_FLOAT_EQ(动画速度(*target), 0);
    运行(1);
    target->卡肉(0.3f);
    EXPECT_FLOAT_EQ(target->时停计时, 0.3f);
    运行(6);  // 0.1 s into the long stop
    const float left = target->时停计时;
    target->卡肉(0.1f);
    EXPECT_FLOAT_EQ(target->时停计时, left);
    运行(10);  // 0.27 s after the second hit
    EXPECT_TRUE(target->是否时停);
    运行(3);  // 0.32 s
    EXPECT_FALSE(target->是否时停);
    EXPECT_FLOAT_EQ(动画速度(*target), 1);
}

// The attacker's own stop only sets the animation speed to 0 and gives it back later. If something
// else froze the animation meanwhile, giving the speed back would cut that short, so it has to
// stay at 0.
TEST_F(ReactionTest, TheAttackersOwnHitStopGivesTheSpeedBackOnlyWhenNothingElseHoldsIt) {
    struct Case {
        const char* what;
        std::function<void(Character&)> during;
        float speedAfter;
    };
    const Case cases[] = {
        {"nothing else", [](Character&) {}, 1},
        {"frozen animation", [](Character& c) { c.动画停止(); }, 0},
        {"a hit-stop", [](Character& c) { c.卡肉(0.5f); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestFighter* attacker = 生成("己方", 0);
        运行(1);
        attacker->自身卡肉(0.1f);
        EXPECT_FLOAT_EQ(动画速度(*attacker), 0);
        EXPECT_FALSE(attacker->是否时停);  // movement and timers run on
        // Two frames into the six that 0.1 s takes, so the second freeze starts while the first
        // still runs. The eight frames below pass the end of the first but not of the 0.5 s
        // hit-stop.
        运行(2);
        c.during(*attacker);
        运行(8);  // past the 0.1 s
        EXPECT_FLOAT_EQ(动画速度(*attacker), c.speedAfter);
    }
}

// A stop without time must not touch the speed at all, since no timer would follow to restore it.
TEST_F(ReactionTest, AnAttackerHitStopOfNoTimeDoesNothing) {
    TestFighter* attacker = 生成("己方", 0);
    运行(1);
    attacker->自身卡肉(0);
    attacker->自身卡肉(-0.2f);
    EXPECT_FLOAT_EQ(动画速度(*attacker), 1);
}

// ---- knock-back and pull --------------------------------------------------------------------

TEST_F(ReactionTest, KnockBackKindsStrengthAndAirborneDrag) {
    // Knock-back needs a known kind and a strength of at least the level. The unknown kind comes
    // with strength 3 against level 0, so only the kind can be the reason for its refusal.
    struct Case {
        const char* what;
        std::string kind;
        int strength, level;
        受击状态值 state;
        bool knocked;
        float drag;
    };
    const Case cases[] = {
        {"standing", "水平击退", 1, 1, "僵直", true, 15},
        {"airborne slides further", "水平击退", 1, 0, "浮空", true, 12},
        {"too weak", "水平击退", 1, 2, "无", false, 0},
        {"unknown kind", "推开", 3, 0, "无", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestFighter* target = 生成("敌方", 0);
        target->霸体等级 = c.level;
        target->受击状态 = c.state;
        // Knock-back uses the same direction, speed and drag fields as a dash, so an accepted one
        // has to end the dash. A refused one must leave it running.
        target->是否冲刺 = true;
        target->击退(c.kind, c.strength, -1, 10, 15);
        EXPECT_EQ(target->是否击退, c.knocked);
        EXPECT_EQ(target->是否冲刺, !c.knocked);
        if (!c.knocked) continue;
        EXPECT_FLOAT_EQ(target->冲刺方向.x, -1);
        EXPECT_FLOAT_EQ(target->冲刺速度.x, 10);
        // The requested drag of 15 is kept on the ground and becomes 12 in the air, so the same
        // push carries further.
        EXPECT_FLOAT_EQ(target->冲刺阻力, c.drag);
    }
}

TEST_F(ReactionTest, AStopKnockBackEndsTheMotionOnlyWhenStrongEnough) {
    for (int level : {1, 2}) {
        SCOPED_TRACE(level);
        TestFighter* target = 生成("敌方", 0);
        // Started before the level is changed, so both rounds begin with the same motion. Stopping
        // follows the strength rule too: strength 1 stops the fighter at level 1 but not at level
        // 2, where the speed stays 10.
        target->击退("水平击退", 3, 1, 10, 15);
        target->霸体等级 = level;
        target->击退("停止", 1, 1, 0, 0);
        EXPECT_EQ(target->是否击退, level > 1);
        EXPECT_FLOAT_EQ(target->冲刺速度.x, level > 1 ? 10 : 0);
    }
}

TEST_F(ReactionTest, AKnockBackDuringATimeStopWaitsAndThenSlides) {
    TestFighter* target = 生成("敌方", 0);
    运行(1);
    target->僵直(1, 1, "地面受击1");
    target->卡肉(0.2f);
    target->击退("水平击退", 1, 1, 10, 15);
    // During a hit-stop the speed is parked in 击退存储速度 and the live speed stays 0. The stop of 0.2
    // s lasts 12 frames, so after 11 the fighter has not moved, though it already counts as
    // knocked back.
    EXPECT_FLOAT_EQ(target->冲刺速度.x, 0);
    EXPECT_FLOAT_EQ(target->击退存储速度, 10);
    运行(11);
    EXPECT_FLOAT_EQ(底座x(*target), 0);
    EXPECT_TRUE(target->是否击退);
    运行(4);  // the stop is over
    EXPECT_GT(底座x(*target), 0.1f);
    ASSERT_TRUE(运行直到([&] { return !target->是否击退; }, 60));
    // 10 units per second, slowing by 150 per second: about a third of a unit.
    EXPECT_NEAR(底座x(*target), 10.0f * 10.0f / (2 * 150), 0.1f);
}

// Follows the order of a complete hit: damage, stun and hit-stop arrive together, and the slide
// starts only once the stop is over. Half a second is enough for both the 0.1 s stop and the
// slide.
TEST_F(ReactionTest, ANormalAttackKnocksTheTargetBackAfterItsHitStop) {
    TestFighter* attacker = 生成("己方", 0);
    TestFighter* target = 生成("敌方", 1.5f);
    运行(1);
    attacker->使用普攻();
    ASSERT_TRUE(运行直到([&] { return target->当前血量 < 10000; }, 40));
    EXPECT_EQ(target->受击状态, 受击态::僵直);
    EXPECT_TRUE(target->是否时停);  // 0.1 s of hit-stop: the knock-back waits
    EXPECT_FLOAT_EQ(底座x(*target), 1.5f);
    运行(30);
    EXPECT_GT(底座x(*target), 1.5f + 0.1f);  // pushed away from the attacker
    EXPECT_FALSE(target->是否击退);
}

TEST_F(ReactionTest, PullKindsAndTheirTargetPoints) {
    struct Case {
        std::string kind;
        int strength;
        bool pulled;
        engine::Vec2 target;
    };
    // A horizontal pull keeps the base's own y of -2, while a centre pull also takes the point's y
    // of 0.5. The base is moved off 0 so the two can be told apart. The last case fails on
    // strength, 0 against level 1; the two before it fail on their kind.
    for (const Case& c : {Case{"水平吸附", 1, true, {4, -2}}, Case{"中心吸附", 1, true, {4, 0.5f}},
                          Case{"暂无", 3, false, {}}, Case{"旋转吸附", 3, false, {}},
                          Case{"中心吸附", 0, false, {}}}) {
        SCOPED_TRACE(c.kind + " " + std::to_string(c.strength));
        TestFighter* target = 生成("敌方", 0);
        target->底座位置->SetPosition({0, -2, 0});
        target->霸体等级 = 1;
        target->吸附(c.strength, c.kind, 4, 0.5f, 0.6f, 7);
        EXPECT_EQ(target->是否吸附, c.pulled);
        if (!c.pulled) continue;
        EXPECT_EQ(target->吸附目标位置, c.target);
        EXPECT_FLOAT_EQ(target->吸附计时, 0.6f);
        EXPECT_FLOAT_EQ(target->吸附速度, 7);
    }
}

TEST_F(ReactionTest, APulledFighterMovesAtThePullSpeedAndStopsOnThePoint) {
    TestFighter* target = 生成("敌方", 0);
    运行(1);
    target->吸附(1, "水平吸附", 3, 0, 2, 6);
    运行(15);  // a quarter of a second at 6 units per second
    // 15 frames at 6 units per second cover 1.5. The tolerance allows one step of 6/60 = 0.1 more
    // or less.
    EXPECT_NEAR(底座x(*target), 1.5f, 0.11f);
    运行(30);
    // The point is reached after 3 / 6 = 0.5 s, although the pull lasts 2 s. The fighter has to
    // stop exactly there, without overshooting or swinging around it.
    EXPECT_FLOAT_EQ(底座x(*target), 3);
}

// ---- landing and getting up -----------------------------------------------------------------

TEST_F(ReactionTest, ALaunchedFighterBouncesOnceThenLiesDown) {
    TestFighter* target = 生成("敌方", 0);
    运行(1);
    target->击飞(1, 10, "空中受击1");
    // 是否可弹地 turns false at the first touch of the ground, which marks the bounce. The second
    // landing finds it false and puts the fighter down.
    ASSERT_TRUE(运行直到([&] { return target->是否可弹地 == false; }, 120));
    EXPECT_EQ(target->受击状态, 受击态::浮空);  // the bounce keeps it in the air
    EXPECT_GT(target->下落速度, 0);
    ASSERT_TRUE(运行直到([&] { return target->受击状态 != "浮空"; }, 120));
    EXPECT_EQ(target->受击状态, 受击态::躺地);
    // The lying time starts at 0.5 s and has already counted one frame when the loop sees the new
    // state.
    EXPECT_NEAR(target->躺地计时, 0.5f - 1 / 60.0f, 1e-5f);  // the first landing of a combo
    EXPECT_NEAR(离地高度(*target), 0, 1e-5f);
}

TEST_F(ReactionTest, AtProtectionLevelTwoALaunchEndsLyingUnlessTheBounceIsForced) {
    for (bool slam : {false, true}) {
        SCOPED_TRACE(slam);
        TestFighter* target = 生成("敌方", 0);
        运行(1);
        target->浮空保护等级 = 2;
        if (slam)
            target->击落(1, 10, "空中受击2");
        else
            target->击飞(1, 10, "空中受击1");
        // Waits for whichever comes first, lying down or a used-up bounce, so the same loop serves
        // both outcomes.
        ASSERT_TRUE(运行直到([&] { return target->受击状态 == "躺地" || !target->是否可弹地; }, 120));
        EXPECT_EQ(target->受击状态, slam ? 受击态::浮空 : 受击态::躺地);
        // The forced bounce is good for one landing only. If it stayed set, a later landing at
        // this protection level would bounce too.
        EXPECT_FALSE(target->是否强制弹地);
        world.Destroy(target->底座对象());
        运行(1);
    }
}

TEST_F(ReactionTest, AfterGettingUpTheFighterIsInvincibleAndHalfTransparentFor18Seconds) {
    TestFighter* target = 生成("敌方", 0);
    运行(1);
    // Fills in what a long combo leaves behind, so the test can see that getting up clears it.
    // Otherwise the next combo would start with the protection of the last one.
    target->浮空保护值 = 2500;
    target->浮空保护等级 = 2;
    target->扫地保护值 = 300;
    target->保护值免伤率 = 0.1f;
    target->是否首次击飞 = false;
    target->受击状态 = "躺地";
    // A lying time of 0.05 s is 3 frames, so the get-up comes well within the limit of 10.
    target->躺地计时 = 0.05f;
    ASSERT_TRUE(运行直到([&] { return target->受击状态 == "无"; }, 10));
    EXPECT_EQ(target->攻击状态, "起身");
    EXPECT_TRUE(target->是否无敌);
    EXPECT_FLOAT_EQ(target->角色贴图->color.a, 0.5f);
    EXPECT_TRUE(target->是否首次击飞);
    EXPECT_EQ(target->浮空保护值, 0);
    EXPECT_EQ(target->浮空保护等级, 0);
    EXPECT_EQ(target->扫地保护值, 0);
    EXPECT_FLOAT_EQ(target->保护值免伤率, 0);

    // The invincibility lasts 1.8 s, or 108 frames. The check at 100 frames lies just before its
    // end and the one at 112 just after it.
    运行(100);  // 1.67 s
    EXPECT_TRUE(target->是否无敌);
    EXPECT_EQ(target->攻击状态, "无");  // the get-up clip is over
    运行(12);  // 1.87 s
    EXPECT_FALSE(target->是否无敌);
    EXPECT_FLOAT_EQ(target->角色贴图->color.a, 1);
}

// ---- armour, blocks and shields -------------------------------------------------------------

TEST_F(ReactionTest, ArmourRaisesTheLevelToTwoAndShowsOneAura) {
    for (int level : {0, 1, 2, 3}) {
        SCOPED_TRACE(level);
        TestFighter* target = 生成("敌方", 0);
        运行(1);
        target->霸体等级 = level;
        // Called twice in a row: the time is set to 2 and not added up to 4, and the second call
        // must not attach another aura. The level is only ever raised here, so a fighter at 3
        // stays at 3.
        target->霸体(2);
        target->霸体(2);
        EXPECT_EQ(target->霸体等级, level <= 1 ? 2 : level);
        EXPECT_TRUE(target->是否霸体);
        EXPECT_FLOAT_EQ(target->霸体持续计时, 2);
        EXPECT_FLOAT_EQ(target->霸体使用保护计时, 0.5f);
        EXPECT_EQ(子对象数(*target, "霸体(Clone)"), 1);
    }
}

TEST_F(ReactionTest, EndingArmourDependsOnTheLevelAndAnActiveBlock) {
    struct Case {
        const char* what;
        int level;
        bool blocking;
        bool armoured;
        int levelAfter;
    };
    // Ending armour takes level 2 down to 1. An active block keeps both the armour and the level,
    // since blocking relies on them. At level 3 the armour flag goes but the level stays.
    for (const Case& c : {Case{"plain", 2, false, false, 1}, Case{"blocking", 2, true, true, 2},
                          Case{"level 3", 3, false, false, 3}}) {
        SCOPED_TRACE(c.what);
        TestFighter* target = 生成("敌方", 0);
        if (c.blocking) target->格挡(5, 2, 2);
        target->霸体(2);
        // Set after 霸体, which would otherwise raise a lower value to 2 by itself.
        target->霸体等级 = c.level;
        target->霸体解除();
        EXPECT_FLOAT_EQ(target->霸体持续计时, 0);
        EXPECT_EQ(target->是否霸体, c.armoured);
        EXPECT_EQ(target->霸体等级, c.levelAfter);
    }
}

TEST_F(ReactionTest, BlockSetUpReleaseAndClear) {
    TestFighter* target = 生成("敌方", 0);
    // A block brings armour along: without a separate call the level rises to 2.
    target->格挡(3, 2, 2);
    EXPECT_TRUE(target->是否格挡);
    EXPECT_TRUE(target->是否霸体);
    EXPECT_EQ(target->霸体等级, 2);
    EXPECT_FLOAT_EQ(target->格挡防御, 2);
    EXPECT_FLOAT_EQ(target->格挡持续计时, 3);

    // Adds one charge of the second kind beside the ordinary ones. The block ends only when
    // neither kind is left, so releasing the ordinary charges keeps it up.
    target->Nestrom格挡(3, 1, 2);
    target->格挡解除();  // a second-counter charge keeps the block: only the ordinary charges go
    EXPECT_TRUE(target->是否格挡);
    EXPECT_EQ(target->格挡次数, 0);
    EXPECT_EQ(target->Nestrom格挡次数, 1);

    // Clearing differs from releasing: it drops both kinds of charge and takes the armour with
    // them. The defence goes back to 1, its neutral value, and the level to 1.
    target->格挡清除();
    EXPECT_FALSE(target->是否格挡);
    EXPECT_FALSE(target->是否霸体);
    EXPECT_EQ(target->Nestrom格挡次数, 0);
    EXPECT_FLOAT_EQ(target->格挡防御, 1);
    EXPECT_EQ(target->霸体等级, 1);
}

TEST_F(ReactionTest, ShieldAndCounterStanceOnlyWhileFree) {
    struct Case {
        const char* what;
        bool counter;
        受击状态值 state;
        bool up;
    };
    for (const Case& c : {Case{"shield", false, "无", true}, Case{"counter", true, "无", true},
                          Case{"shield while stunned", false, "僵直", false}}) {
        SCOPED_TRACE(c.what);
        TestFighter* target = 生成("敌方", 0);
        target->受击状态 = c.state;
        if (c.counter)
            target->防反(0.6f);
        else
            target->护盾(0.6f);
        EXPECT_EQ(target->是否护盾, c.up);
        if (!c.up) continue;
        EXPECT_TRUE(target->是否霸体);
        // Both stances set 是否护盾 and differ in level: the shield gives 3, the counter stance 2.
        EXPECT_EQ(target->霸体等级, c.counter ? 2 : 3);
        EXPECT_FLOAT_EQ(target->免伤率, 0.6f);
        // One release ends either stance and has to undo all of it. A damage reduction left at 0.6
        // would go on protecting the fighter after the stance is gone.
        target->护盾解除();
        EXPECT_FALSE(target->是否护盾);
        EXPECT_FALSE(target->是否霸体);
        EXPECT_EQ(target->霸体等级, 1);
        EXPECT_FLOAT_EQ(target->免伤率, 0);
    }
}

}  // namespace
