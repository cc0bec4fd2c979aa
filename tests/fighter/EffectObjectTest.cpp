/*
 * Drives a pooled effect object through a live world that a headless runner steps at 60 frames per
 * second, checking its travel, stage clamp, timers, clip events, sounds and hit-box callbacks. An
 * in-memory template gives the effect a root and a body below it; Spawn takes a copy from the
 * pool, binds it to an owner, places the root and starts a clip. A test then calls operations on
 * the effect, steps the runner and reads back positions, flags and recorded calls. Pool and audio
 * device are process-wide, so the fixture resets them before and after a test. Binding stops
 * travel and clears flags, so a test sets those up after Spawn, not before.
 */
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/TestDirector.h"
#include "engine/Animator.h"
#include "engine/AudioDevice.h"
#include "engine/ComponentRegistry.h"
#include "engine/BoxTrigger.h"
#include "engine/Content.h"
#include "engine/ContentDir.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SilentAudioDevice.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/headless/HeadlessRunner.h"
#include "fighter/Character.h"
#include "fighter/抓取框.h"
#include "fighter/抓取框行.h"
#include "fighter/攻击框.h"
#include "fighter/攻击框行.h"
#include "fighter/攻击特效脚本.h"
#include "state/ObjectPool.h"
#include "state/音频管理脚本.h"
#include "tests/support/RecordingAudioDevice.h"

// An effect subclass that records what the base hands to its hooks.
class EffectObjectTest记录特效 : public 攻击特效脚本 {
    ENGINE_COMPONENT(EffectObjectTest记录特效)
public:
    // The three lists live as long as the pooled object and nothing here empties them on return,
    // so a test that spawns repeatedly has to clear them itself between uses.
    std::vector<int> 触发帧记录;
    std::vector<std::string> 特效事件记录;
    std::vector<std::string> 命中回调记录;
    void B动画事件(int 触发帧) override { 触发帧记录.push_back(触发帧); }
    void 特效事件(const std::string& 效果) override { 特效事件记录.push_back(效果); }
    // The base version still runs first, so recording a callback does not replace the normal
    // handling.
    void 命中回调(const std::string& 回调效果, Character* 特效绑定角色, Character* 命中目标) override {
        攻击特效脚本::命中回调(回调效果, 特效绑定角色, 命中目标);
        命中回调记录.push_back(回调效果);
    }
};
// The template text below names this class as a component of the body, so it has to be known to
// the registry before that text is loaded.
ENGINE_REGISTER_COMPONENT(EffectObjectTest记录特效);

namespace {

// The length of one runner step in seconds. Expected distances are built from it: a speed of 6
// gives 0.1 units per frame.
constexpr float kFrame = 1.0f / 60;
// Must match the template line in the text below. The same string also gives the root its name,
// the pool its parent object's name, and the key in the pool's map.
const char* const kTemplate = "EffectObjectTest.飞镖";

// A root with the effect body below it; clips at 24 frames per second, 1 s long.
const char* const kTemplateText = R"(
template: EffectObjectTest.飞镖
fps: 24
children:
  - name: 本体
    components:
      - EffectObjectTest记录特效
      - Animator: {defaultState: 飞行}
clips:
  飞行: {frames: 24, loop: true}
  爆炸:
    frames: 24
    events:
      - 6 B动画事件 6
      - 12 B动画事件 12
      - 12 播放音效 1
      - 24 对象池销毁
sounds:
  特效音频: ["EffectObjectTest.出手:0.3", "EffectObjectTest.爆裂:0.3"]
)";

class EffectObjectTest : public ::testing::Test {
protected:
    // Runs once per suite rather than once per test. The suites built on the derived fixture
    // inherit it, so they load the same templates again.
    static void SetUpTestSuite() {
        std::vector<engine::ContentError> errors = engine::LoadTemplatesFromString(kTemplateText, "effect_object.yaml");
        // The hit box the director makes, with the sparks it names.
        for (const char* file : {"boxes/攻击框.yaml", "boxes/sparks.yaml"})
            for (auto& e : engine::LoadTemplatesFromFile(engine::ContentDir::FilePath(file))) errors.push_back(e);
        // ADD_FAILURE does not abort, so one run reports the whole list of load errors.
        for (const auto& e : errors) ADD_FAILURE() << e.ToString();
    }

    void SetUp() override {
        // The pool is a singleton that outlives this fixture's world, so copies pooled by an
        // earlier test must not be handed out in this one.
        ObjectPool::Instance().对象池初始化();
        // The device records into played_, which belongs to the fixture. TearDown swaps in a
        // silent device before that vector is destroyed.
        engine::AudioDevice::Install(std::make_unique<RecordingAudioDevice>(played_));
        director_ = world_.CreateObject("测试导演")->AddComponent<测试导演>();
        // Small round bounds, so the clamp tests can state their results directly: with a margin
        // of 1 the right limit is 10 + 1 = 11.
        director_->地图x轴边缘 = {-10, 10};
        director_->地图y轴边缘 = {-5, 1};
        world_.CreateObject("音频管理")->AddComponent<音频管理脚本>();
        owner_ = MakeFighter("甲", "己方");
    }
    void TearDown() override {
        ObjectPool::Instance().对象池初始化();
        engine::AudioDevice::Install(std::make_unique<engine::SilentAudioDevice>());
    }

    // A fighter standing at x = 0 whose own upkeep plays no part here.
    Character* MakeFighter(const std::string& name, const std::string& side) {
        // A fighter is two objects: a root that serves as its base and a body that holds the
        // Character. Destroying a fighter therefore means destroying the body's parent.
        engine::GameObject* root = world_.CreateObject(name + "(Clone)");
        engine::GameObject* body = root->CreateChild("角色位置");
        auto* fighter = body->AddComponent<Character>();
        // Spawning a box row needs this base; the wiring test sets it to null to provoke the stop.
        fighter->底座位置 = root->transform();
        fighter->角色归属 = side;
        fighter->SetEnabled(false);
        return fighter;
    }

    // What a fighter's 生成攻击特效 does: take the root from the pool, bind the effect, place
    // the root, play the first clip and face it.
    EffectObjectTest记录特效* Spawn(Character* owner, int direction, engine::Vec2 at, const std::string& clip = "飞行",
                                  const std::string& variant = "暂无", int index = 0) {
        engine::GameObject* root = ObjectPool::Instance().GetObject(engine::Resources::Load(kTemplate));
        if (!root) return nullptr;
        auto* effect = root->GetComponentInChildren<EffectObjectTest记录特效>();
        // Binding comes before placing and playing because it resets what the previous use left
        // behind, such as running travel, the clamp flag and the projectile flag.
        effect->初始化(owner, owner ? owner->角色归属 : "", direction, variant, index);
        root->transform()->SetPosition({at.x, at.y, 0});
        effect->特效动画->Play(clip);
        // Facing left is a half turn of the root about the y axis, which the body inherits as its
        // child.
        root->transform()->localEulerAngles = {0, direction == -1 ? 180.0f : 0.0f, 0};
        return effect;
    }

    engine::GameObject* Root(攻击特效脚本* effect) { return effect->特效底座.Get(); }
    float RootX(攻击特效脚本* effect) { return Root(effect)->transform()->position().x; }

    engine::World world_;
    // Declared after world_ because it is built from a reference to it; members are destroyed in
    // reverse order, so the runner goes first.
    engine::HeadlessRunner runner_{world_};
    std::vector<std::string> played_;
    测试导演* director_ = nullptr;
    Character* owner_ = nullptr;
};

TEST_F(EffectObjectTest, TheRootIsTheCopyOfTheTemplateAndTheBodyStaysCentredOnIt) {
    EffectObjectTest记录特效* effect = Spawn(owner_, 1, {3, -2});
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(Root(effect)->name, std::string(kTemplate) + "(Clone)");
    EXPECT_EQ(effect->gameObject()->name, "本体");
    EXPECT_EQ(effect->特效动画.Get(), effect->GetComponent<engine::Animator>());
    // The sound list comes from the template's sounds section.
    ASSERT_EQ(effect->特效音频.size(), 2u);
    EXPECT_EQ(effect->特效音频[1], "EffectObjectTest.爆裂");

    runner_.Run(1);
    EXPECT_EQ(effect->当前动画名, "飞行");
    // The root was placed at (3, -2) and the body is never moved itself, so equal world positions
    // mean its local offset is still zero after a frame.
    EXPECT_FLOAT_EQ(effect->transform()->position().x, 3);
    EXPECT_FLOAT_EQ(effect->transform()->position().y, -2);
}

// The distance is checked after a step is taken, so travel ends on a whole step. At 7 units per
// second a step is about 0.1167; 21 steps give 2.45, still short of 2.5, and the 22nd ends at
// about 2.567, which is kept.
TEST_F(EffectObjectTest, HorizontalTravelStopsOnTheFirstFrameAtItsDistanceAndKeepsThatFramesOvershoot) {
    struct Case {
        const char* what;
        int direction;
        float distance;
        float speed;
    } cases[] = {
        {"left, 3 units at 10 per second", -1, 3, 10},
        {"right, 2.5 units at 7 per second", 1, 2.5f, 7},
        {"distance 0 moves for exactly one frame", 1, 0, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EffectObjectTest记录特效* effect = Spawn(owner_, c.direction, {0, 0.5f});
        ASSERT_NE(effect, nullptr);
        EXPECT_TRUE(effect->是否停止移动);  // 初始化 starts no travel
        effect->水平移动(c.distance, c.speed);
        const float step = c.speed * kFrame * c.direction;

        std::vector<float> xs;
        // The cap of 600 frames, 10 seconds, turns travel that never stops into a failed check
        // instead of a hang.
        while (!effect->是否停止移动 && xs.size() < 600) {
            runner_.Run(1);
            xs.push_back(RootX(effect));
        }
        ASSERT_FALSE(xs.empty());
        const float last = xs.back();
        EXPECT_GE(std::fabs(last), c.distance);
        if (xs.size() > 1) {
            EXPECT_LT(std::fabs(xs[xs.size() - 2]), c.distance);
        }
        // The final step must be as long as the others, which shows that the end position is not
        // snapped back to the distance. With a single frame the previous position is the start, 0.
        EXPECT_NEAR(last - (xs.size() > 1 ? xs[xs.size() - 2] : 0.0f), step, 1e-4f);
        if (c.distance == 0) {
            EXPECT_EQ(xs.size(), 1u);
        }

        // Extra frames prove that the stop holds and that horizontal travel left y and z alone.
        runner_.Run(10);
        EXPECT_FLOAT_EQ(RootX(effect), last);
        EXPECT_FLOAT_EQ(Root(effect)->transform()->position().y, 0.5f);
        EXPECT_FLOAT_EQ(Root(effect)->transform()->position().z, 0);
        // Puts the object back so that the next case draws from the pool and also checks that
        // binding resets a used effect.
        effect->对象池销毁();
    }
}

TEST_F(EffectObjectTest, VerticalTravelMovesOnlyTheBodyAndKeepsItOverTheMovingRoot) {
    EffectObjectTest记录特效* effect = Spawn(owner_, 1, {0, 0});
    // The sign of the speed picks the direction here, while the distance is a plain amount: 2 at
    // -5 ends at or just below y = -2. Horizontal travel takes its sign from the facing instead.
    effect->竖直移动(2, -5);
    // 100 units at 6 per second take about 1000 frames, far longer than the fall of about 24, so
    // the root is moving for the whole check.
    effect->水平移动(100, 6);
    std::vector<float> ys;
    while (!effect->是否落地 && ys.size() < 600) {
        runner_.Run(1);
        ys.push_back(effect->transform()->position().y);
        EXPECT_FLOAT_EQ(effect->transform()->position().x, RootX(effect));
        EXPECT_FLOAT_EQ(Root(effect)->transform()->position().y, 0);
    }
    // Guards the index of the second-to-last sample used below.
    ASSERT_GE(ys.size(), 2u);
    EXPECT_LE(ys.back(), -2);
    EXPECT_GT(ys[ys.size() - 2], -2);
    EXPECT_NEAR(ys[0], -5 * kFrame, 1e-5f);
    runner_.Run(5);
    EXPECT_FLOAT_EQ(effect->transform()->position().y, ys.back());
}

TEST_F(EffectObjectTest, TheStageClampStopsOnlyAnEffectThatHeadsOutward) {
    // Stage: x in [-10, 10], y in [-5, 1].
    struct Case {
        const char* what;
        engine::Vec2 start;
        int direction;
        // Widens the x range on both sides but not the y range: with a margin of 1, y = 3 still
        // comes back to 1 and y = -7 to -5.
        float margin;
        bool clampEveryFrame;  // 特效限位, else no clamp at all
        float expectX, expectY;
        bool expectStopped;
    } cases[] = {
        {"travelling right past the right edge stops at edge + margin, y pulled in", {9.5f, 3}, 1, 1, true, 11, 1, true},
        {"beyond the left edge but travelling right keeps travelling", {-12, 0}, 1, 1, true, -12 + 3, 0, true},
        {"beyond the left edge travelling left is put back at once", {-12, -7}, -1, 1, true, -11, -5, true},
        {"without the clamp the effect leaves the stage", {9.5f, 3}, 1, 1, false, 9.5f + 3, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EffectObjectTest记录特效* effect = Spawn(owner_, c.direction, c.start);
        effect->特效限位 = c.clampEveryFrame;
        effect->特效限位裕度 = c.margin;
        // A step is 0.5 units, so the full 3 units need about 6 of the 30 frames. From 9.5 heading
        // right the limit of 11 is met on the way, before the distance is used up.
        effect->水平移动(3, 30);
        runner_.Run(30);
        const engine::Vec3 p = Root(effect)->transform()->position();
        EXPECT_NEAR(p.x, c.expectX, 0.51f) << "x " << p.x;  // the travel may overshoot by one frame
        // An expected x that differs from start plus full travel was set by the clamp, so it must
        // match exactly. The inward case, -12 + 3 = -9, is left to the tolerance above.
        if (c.clampEveryFrame && c.expectX != c.start.x + 3 * c.direction) {
            EXPECT_FLOAT_EQ(p.x, c.expectX);
        }
        EXPECT_FLOAT_EQ(p.y, c.expectY);
        EXPECT_EQ(effect->是否停止移动, c.expectStopped);
        effect->对象池销毁();
    }
}

TEST_F(EffectObjectTest, TheOneTimeClampUsesItsOwnMarginAndLeavesTheEveryFrameClampOff) {
    EffectObjectTest记录特效* effect = Spawn(owner_, 1, {12, 2});
    effect->水平移动(50, 5);
    // No frame runs before the checks, so the call itself must do the clamping: x goes from 12 to
    // 10 + 0.5 and y from 2 to 1.
    effect->特效单次限位(0.5f);
    EXPECT_TRUE(effect->是否停止移动);
    EXPECT_FALSE(effect->特效限位);
    EXPECT_FLOAT_EQ(RootX(effect), 10.5f);
    EXPECT_FLOAT_EQ(Root(effect)->transform()->position().y, 1);

    // Inside the stage the one-time clamp changes nothing.
    effect->水平移动(50, 5);
    // The jump is relative: 10.5 - 3 = 7.5, which lies inside the stage even with a margin of 0,
    // so the travel just started must survive the clamp.
    effect->水平瞬移(-3);
    effect->特效单次限位(0);
    EXPECT_FALSE(effect->是否停止移动);
    EXPECT_FLOAT_EQ(RootX(effect), 7.5f);
}

TEST_F(EffectObjectTest, BindingClearsTheClampAndProjectileFlagsAndStopsTravel) {
    EffectObjectTest记录特效* effect = Spawn(owner_, 1, {0, 0});
    effect->特效限位 = true;
    effect->飞行物(1);
    effect->水平移动(5, 5);
    effect->竖直移动(5, 5);
    EXPECT_TRUE(effect->是否飞行物);
    // Binds again without a return to the pool in between, so the cleared flags can come from the
    // binding alone.
    effect->初始化(owner_, "敌方", -1, "变体", 2);
    EXPECT_FALSE(effect->特效限位);
    EXPECT_FALSE(effect->是否飞行物);
    EXPECT_TRUE(effect->是否停止移动);
    EXPECT_TRUE(effect->是否落地);
    EXPECT_EQ(effect->归属, "敌方");
    EXPECT_EQ(effect->攻击方向, -1);
    EXPECT_EQ(effect->特殊功能, "变体");
    EXPECT_EQ(effect->特殊序号, 2);
}

TEST_F(EffectObjectTest, TheReturnTimerSendsTheEffectBackToItsPoolAfterItsTime) {
    EffectObjectTest记录特效* effect = Spawn(owner_, 1, {0, 0});
    engine::GameObject* root = Root(effect);
    effect->定时销毁(0.5f);
    // Half a second is 30 frames. Checking at 27 and 32 keeps clear of the exact frame, where
    // float rounding could decide the result.
    runner_.Run(27);  // 0.45 s
    EXPECT_TRUE(root->activeSelf());
    EXPECT_TRUE(effect->是否开始消失);
    runner_.Run(5);  // 0.53 s
    EXPECT_FALSE(root->activeSelf());
    EXPECT_FALSE(effect->是否开始消失);
    EXPECT_FLOAT_EQ(effect->消失计时, 0);
    // A returned root is switched off, parented under the pool's own object and queued under the
    // template's name. The queue holds one entry because SetUp emptied the pool.
    ASSERT_NE(root->parent(), nullptr);
    EXPECT_EQ(root->parent()->name, std::string(kTemplate) + "Pool");
    const auto& queue = ObjectPool::Instance().objectPool.at(kTemplate);
    ASSERT_EQ(queue.size(), 1u);
    EXPECT_EQ(queue.front().Get(), root);
}

// A negative time behaves like zero: the timer stays marked as started but never runs out, here
// over 120 frames or 2 seconds.
TEST_F(EffectObjectTest, ATimerArmedWithZeroNeverFires) {
    EffectObjectTest记录特效* effect = Spawn(owner_, 1, {0, 0});
    effect->定时销毁(0);
    effect->定时特效事件(-1, "从不");
    runner_.Run(120);
    EXPECT_TRUE(Root(effect)->activeSelf());
    EXPECT_TRUE(effect->是否开始消失);
    EXPECT_TRUE(effect->是否开始特效事件);
    EXPECT_TRUE(effect->特效事件记录.empty());
}

TEST_F(EffectObjectTest, TheEventTimerKeepsOnlyTheLastArmingAndFiresOnce) {
    EffectObjectTest记录特效* effect = Spawn(owner_, 1, {0, 0});
    effect->定时特效事件(0.5f, "一");
    effect->定时特效事件(0.25f, "二");
    // The second arming is due after 15 frames, so it is silent at 13 and has fired by 17.
    runner_.Run(13);  // 0.217 s
    EXPECT_TRUE(effect->特效事件记录.empty());
    runner_.Run(4);  // 0.283 s
    EXPECT_EQ(effect->特效事件记录, std::vector<std::string>{"二"});
    EXPECT_FALSE(effect->是否开始特效事件);
    // Runs well past the 0.5 s of the first arming, which would have added a second entry had it
    // survived.
    runner_.Run(60);
    EXPECT_EQ(effect->特效事件记录.size(), 1u);
    EXPECT_TRUE(Root(effect)->activeSelf());  // the event does not return the effect
}

TEST_F(EffectObjectTest, ReturningToThePoolClearsTheVariantEventAndTimersButKeepsTheBinding) {
    EffectObjectTest记录特效* effect = Spawn(owner_, -1, {2, 0}, "飞行", "分身", 3);
    engine::GameObject* root = Root(effect);
    effect->定时特效事件(5, "爆");
    effect->定时销毁(5);
    effect->水平移动(4, 2);
    // Identifies one use of the pooled object. Code that keeps a pointer to the effect can compare
    // it later to learn whether the object has been returned since.
    const int use = effect->出池代数;
    EXPECT_TRUE(effect->是否同一次出池(use));

    effect->对象池销毁();
    EXPECT_FALSE(root->activeSelf());
    EXPECT_EQ(effect->特殊功能, "");
    EXPECT_EQ(effect->特殊序号, 0);
    EXPECT_EQ(effect->特效事件效果, "");
    EXPECT_FALSE(effect->是否开始消失);
    EXPECT_FALSE(effect->是否开始特效事件);
    EXPECT_FLOAT_EQ(effect->消失计时, 0);
    EXPECT_FLOAT_EQ(effect->特效事件计时, 0);
    EXPECT_FALSE(effect->是否同一次出池(use));
    // Owner, side, facing and travel are left for the next use.
    EXPECT_EQ(effect->绑定角色.Get(), owner_);
    EXPECT_EQ(effect->归属, "己方");
    EXPECT_EQ(effect->攻击方向, -1);
    EXPECT_FLOAT_EQ(effect->水平移动距离, 4);

    // Taken again without a new 初始化, it still reads as returned.
    engine::GameObject* again = ObjectPool::Instance().GetObject(engine::Resources::Load(kTemplate));
    EXPECT_EQ(again, root);
    EXPECT_EQ(effect->特殊功能, "");
    EXPECT_EQ(effect->特殊序号, 0);
}

TEST_F(EffectObjectTest, AReturnStopsTheRoutinesOfThatUse) {
    EffectObjectTest记录特效* effect = Spawn(owner_, 1, {0, 0});
    // The waits are 18 and 24 frames, but the effect goes back after 6, so both routines are still
    // pending at that moment.
    effect->StartRoutine(effect->动画切换协程("爆炸", 0, 0.3f));
    effect->StartRoutine(effect->定时销毁协程(0.4f));
    runner_.Run(6);
    effect->对象池销毁();

    EffectObjectTest记录特效* again = Spawn(owner_, 1, {0, 0});
    ASSERT_EQ(again, effect);
    runner_.Run(40);  // past both waits
    // A leftover return routine would have switched the root off by now, and a leftover clip
    // switch would have changed the clip name.
    EXPECT_TRUE(Root(again)->activeSelf());
    EXPECT_EQ(again->当前动画名, "飞行");
    EXPECT_TRUE(again->触发帧记录.empty());
}

TEST_F(EffectObjectTest, TheRoutinesSwitchTheClipAndReturnAfterTheirWait) {
    EffectObjectTest记录特效* effect = Spawn(owner_, 1, {0, 0});
    // Starting at frame 13 leaves 11 clip frames, about 0.46 s, before the clip's own return
    // event. The return seen by frame 22 therefore comes from the 0.35 s routine.
    effect->StartRoutine(effect->动画切换协程("爆炸", 13, 0.2f));
    effect->StartRoutine(effect->定时销毁协程(0.35f));
    runner_.Run(10);
    EXPECT_EQ(effect->当前动画名, "飞行");
    runner_.Run(4);
    EXPECT_EQ(effect->当前动画名, "爆炸");
    EXPECT_TRUE(Root(effect)->activeSelf());
    runner_.Run(8);
    EXPECT_FALSE(Root(effect)->activeSelf());
}

TEST_F(EffectObjectTest, APooledEffectTakenByAnotherOwnerIsNoLongerTheFirstOwners) {
    Character* second = MakeFighter("乙", "敌方");
    EffectObjectTest记录特效* first = Spawn(owner_, 1, {0, 0});
    const int firstUse = first->出池代数;
    first->定时特效事件(0.2f, "甲的事件");
    first->对象池销毁();

    EffectObjectTest记录特效* reused = Spawn(second, -1, {4, 0});
    ASSERT_EQ(reused, first);  // the same pooled object
    EXPECT_EQ(reused->绑定角色.Get(), second);
    EXPECT_EQ(reused->归属, "敌方");
    EXPECT_EQ(reused->攻击方向, -1);
    // The object is the same, so pointer equality cannot tell the two uses apart; the use number
    // can.
    EXPECT_FALSE(reused->是否同一次出池(firstUse));
    EXPECT_TRUE(reused->是否同一次出池(reused->出池代数));
    runner_.Run(30);
    EXPECT_TRUE(reused->特效事件记录.empty());  // the first use's event went with it
}

TEST_F(EffectObjectTest, AnEffectWhoseOwnerIsDestroyedReadsAsOwnerlessAndKeepsRunning) {
    EffectObjectTest记录特效* effect = Spawn(owner_, 1, {0, 0});
    effect->水平移动(1, 6);
    // The parent is the fighter's root, so its body and Character go with it. The effect's
    // reference reads as null after the next frame instead of dangling.
    world_.Destroy(owner_->gameObject()->parent());
    runner_.Run(1);
    EXPECT_EQ(effect->绑定角色, nullptr);
    runner_.Run(20);
    EXPECT_TRUE(effect->是否停止移动);
    EXPECT_GE(RootX(effect), 1);
}

// Events before the starting frame are skipped, not caught up: from 7 the event at 6 is missing,
// and from 13 both the event and the sound at 12 are.
TEST_F(EffectObjectTest, 特效转阶段StartsTheClipAtTheGivenFrame) {
    struct Case {
        int frame;
        std::vector<int> expectFrames;  // B动画事件 calls of the clip's first pass
        bool expectBurst;               // the frame-12 sound
    } cases[] = {
        {0, {6, 12}, true},
        {7, {12}, true},
        {13, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("from frame " + std::to_string(c.frame));
        played_.clear();
        EffectObjectTest记录特效* effect = Spawn(owner_, 1, {0, 0});
        // The later cases get the same pooled object, which still holds the frames recorded by the
        // case before.
        effect->触发帧记录.clear();
        engine::GameObject* root = Root(effect);
        effect->特效转阶段("爆炸", c.frame);
        runner_.Run(1);
        EXPECT_EQ(effect->当前动画名, "飞行");  // the play takes over at the animator update
        runner_.Run(1);
        EXPECT_EQ(effect->当前动画名, "爆炸");
        // The clip's last event returns the effect: (24 - frame) / 24 s later.
        runner_.Run(static_cast<int>((24 - c.frame) / 24.0f * 60) + 2);
        EXPECT_EQ(effect->触发帧记录, c.expectFrames);
        EXPECT_EQ(!played_.empty() && played_.back() == "EffectObjectTest.爆裂", c.expectBurst);
        EXPECT_FALSE(root->activeSelf());
    }
}

TEST_F(EffectObjectTest, 特效转阶段ConvertsTheFrameWithTheClipsRateAndLength) {
    EffectObjectTest记录特效* effect = Spawn(owner_, 1, {0, 0});
    effect->特效转阶段("爆炸", 12);  // 24 frames per second, 1 s long: half way
    runner_.Run(1);
    // Frame 12 at 24 per second is 0.5 s of a 1 s clip. The upper bound allows for at most one
    // runner step already played.
    const float t = effect->特效动画->NormalizedTime();
    EXPECT_GE(t, 0.5f - 1e-4f);
    EXPECT_LE(t, 0.5f + kFrame + 1e-4f);
}

TEST_F(EffectObjectTest, 特效转阶段WithAnUnknownClipLeavesThePlayingOneAlone) {
    EffectObjectTest记录特效* effect = Spawn(owner_, 1, {0, 0});
    runner_.Run(3);
    // Capturing starts just before the call, so the warning count covers the bad request and the
    // frames after it.
    engine::LogCapture log;
    effect->特效转阶段("没有这个", 4);
    runner_.Run(3);
    EXPECT_EQ(effect->当前动画名, "飞行");
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
}

TEST_F(EffectObjectTest, SoundIndexesOutsideTheListPlayNothing) {
    struct Case {
        int index;
        const char* expect;  // nullptr: nothing
    } cases[] = {{0, "EffectObjectTest.出手"}, {1, "EffectObjectTest.爆裂"}, {2, nullptr}, {-1, nullptr}, {99, nullptr}};
    EffectObjectTest记录特效* effect = Spawn(owner_, 1, {0, 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        played_.clear();
        effect->播放音效(c.index);
        if (c.expect) {
            EXPECT_EQ(played_, std::vector<std::string>{c.expect});
        } else {
            EXPECT_TRUE(played_.empty());
        }
    }
}

TEST_F(EffectObjectTest, SingleArgumentOperationsAnswerClipEventsByName) {
    EffectObjectTest记录特效* effect = Spawn(owner_, 1, {0, 0});
    // Fills both values because the called operation takes the one that fits its parameter: the
    // jump uses the float 2.5 although the integer is 0. The result tells whether the name was
    // recognised.
    auto event = [&](const char* function, int i, float f) {
        engine::ClipEventArg arg;
        arg.intValue = i;
        arg.floatValue = f;
        return effect->OnAnimationEvent(function, arg);
    };
    EXPECT_TRUE(event("飞行物", 1, 1));
    EXPECT_TRUE(effect->是否飞行物);
    EXPECT_TRUE(event("水平瞬移", 0, 2.5f));
    EXPECT_FLOAT_EQ(RootX(effect), 2.5f);
    EXPECT_TRUE(event("特效滞空", 0, 1.5f));
    // The root stays at y = 0, so this height is the body's offset above it.
    EXPECT_FLOAT_EQ(effect->transform()->position().y, 1.5f);
    effect->水平移动(9, 9);
    EXPECT_TRUE(event("停止移动", 0, 0));
    EXPECT_TRUE(effect->是否停止移动);
    EXPECT_TRUE(event("B动画事件", 42, 42));
    EXPECT_EQ(effect->触发帧记录, std::vector<int>{42});
    EXPECT_TRUE(event("定时销毁", 0, 0.1f));
    EXPECT_TRUE(effect->是否开始消失);
    EXPECT_FALSE(event("攻击结束", 0, 0));  // not an effect's
    // Comes last because it switches the root off and ends the use that the other calls act on.
    EXPECT_TRUE(event("对象池销毁", 0, 0));
    EXPECT_FALSE(Root(effect)->activeSelf());
}

TEST_F(EffectObjectTest, WithoutADirectorTheForwardersSpawnNothing) {
    EffectObjectTest记录特效* effect = Spawn(owner_, 1, {0, 0});
    world_.Destroy(director_->gameObject());
    runner_.Run(1);
    // The instance pointer must be null before the forwarders are called, otherwise the test would
    // not exercise the path without a director.
    ASSERT_EQ(测试导演::Instance, nullptr);
    effect->特效限位 = true;
    // A step is 1 unit, so 30 units take about 30 of the 60 frames, and the tolerance of 1.01
    // covers one step of overshoot.
    effect->水平移动(30, 60);
    effect->生成纯特效({.特效 = engine::Resources::Load(kTemplate), .生成位置 = {0, 0}, .水平方向 = 1, .动画 = "飞行",
                        .跟随类型 = "跟随底座", .绑定特效 = effect});
    effect->生成攻击框(攻击框行{.说明 = "测试", .给豆类型 = "暂无", .伤害 = 100, .跟随 = "跟随底座", .宽 = 1, .深 = 1,
                                .持续 = 0.1f, .高度 = {.高 = 5}, .浮空 = {"击飞", 5, "空中受击1"},
                                .站立 = {"僵直", 0.3f, "地面受击1"}, .躺地 = {"暂无", 0, ""}, .被抓 = {"暂无", 0, ""},
                                .破抓标志 = "暂无"},
                      {0, 0}, 1);
    runner_.Run(60);  // no clamp without a stage: the effect travels its whole way
    EXPECT_NEAR(RootX(effect), 30, 1.01f);
    EXPECT_EQ(ObjectPool::Instance().objectPool.at(kTemplate).size(), 0u);  // no second copy made
}

// A hit box of the effect: pure damage that calls the effect back with the key "命中".
void SpawnCallbackBox(攻击特效脚本* effect, engine::Vec2 at, 框跟随值 follow) {
    effect->生成攻击框(攻击框行{.说明 = "测试", .给豆类型 = "暂无", .伤害 = 1, .跟随 = follow, .宽 = 2, .深 = 2,
                                .持续 = 1.0f, .高度 = {.高 = 5}, .浮空 = {"纯伤害", 0, "空中受击1"},
                                .站立 = {"纯伤害", 0, "地面受击1"}, .躺地 = {"纯伤害", 0, "躺地"}, .破抓标志 = "暂无",
                                .命中回调 = "命中"},
                      at, 1);
}

// Finds boxes attached somewhere below the given root; a box left free on the stage is not among
// them.
std::vector<攻击框*> BoxesUnder(engine::GameObject* root) {
    std::vector<攻击框*> boxes;
    root->ForEachInTree([&](engine::GameObject& o) {
        if (auto* box = o.GetComponent<攻击框>()) boxes.push_back(box);
    });
    return boxes;
}

// Adds an enemy the boxes can strike. Its trigger, centred 1.6 above the base and 1.6 by 3.2 in
// size, spans x from 2.2 to 3.8 and y from 0 to 3.2.
class EffectObjectBoxTest : public EffectObjectTest {
protected:
    void SetUp() override {
        EffectObjectTest::SetUp();
        foe_ = MakeFighter("乙", "敌方");
        engine::GameObject* body = foe_->gameObject();
        body->parent()->transform()->SetPosition({3, 0, 0});
        auto* collider = body->AddComponent<engine::BoxTrigger>();
        collider->size = {1.6f, 3.2f};
        collider->offset = {0, 1.6f};
        foe_->角色碰撞 = collider;
    }
    Character* foe_ = nullptr;
};

TEST_F(EffectObjectBoxTest, ABoxOfTheEffectCallsTheEffectBack) {
    EffectObjectTest记录特效* effect = Spawn(owner_, 1, {0, 0});
    SpawnCallbackBox(effect, {3, 0}, "跟随底座");
    std::vector<攻击框*> boxes = BoxesUnder(Root(effect));
    ASSERT_EQ(boxes.size(), 1u);  // "跟随底座" carries the box on the effect's root
    EXPECT_EQ(boxes[0]->绑定特效.Get(), effect);
    EXPECT_EQ(boxes[0]->归属, "己方");
    runner_.Run(6);
    // The box lasts 1 s and still overlaps the foe after these 6 frames, so a single entry also
    // shows that it did not strike again on each frame.
    EXPECT_EQ(effect->命中回调记录, std::vector<std::string>{"命中"});
}

TEST_F(EffectObjectBoxTest, ABoxCarriedOnTheRootGoesWithTheUseThatMadeIt) {
    EffectObjectTest记录特效* effect = Spawn(owner_, 1, {0, 0});
    SpawnCallbackBox(effect, {3, 0}, "跟随底座");
    effect->对象池销毁();
    // Gives the world a frame to finish destroying the box before the tree is searched.
    runner_.Run(1);
    EXPECT_TRUE(BoxesUnder(Root(effect)).empty());

    Character* other = MakeFighter("丙", "己方");
    EffectObjectTest记录特效* reused = Spawn(other, 1, {0, 0});
    ASSERT_EQ(reused, effect);
    runner_.Run(10);
    EXPECT_TRUE(reused->命中回调记录.empty());
}

TEST_F(EffectObjectBoxTest, ABoxLeftOnTheStageNoLongerReachesTheEffectOnceItIsTakenAgain) {
    EffectObjectTest记录特效* effect = Spawn(owner_, 1, {0, 0});
    // This box is not a child of the root, so the return does not take it along. It still points
    // at the same effect object, and must notice that the object now serves another use.
    SpawnCallbackBox(effect, {3, 0}, "不跟随");
    effect->对象池销毁();
    Character* other = MakeFighter("丙", "己方");
    EffectObjectTest记录特效* reused = Spawn(other, 1, {0, 0});
    ASSERT_EQ(reused, effect);
    runner_.Run(10);
    EXPECT_TRUE(reused->命中回调记录.empty());
}

// A box row from a fighter the code never wired with a base stops the debug and sanitizer builds at
// the spawn, naming the fighter and the row; the release build spawns nothing. An owner that is gone
// is no fault: its effect's rows spawn nothing in every build.
using EffectObjectWiringDeathTest = EffectObjectBoxTest;

TEST_F(EffectObjectWiringDeathTest, ABoxRowFromASpawnerNobodyWiredStopsAtTheSpawnNamingTheRow) {
    // The threadsafe style starts the test binary afresh for the child process, which runs this
    // test from its beginning up to the expected death.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    static const 攻击框行 kHit{.说明 = "无主框", .给豆类型 = "暂无", .伤害 = 100, .跟随 = "不跟随", .宽 = 9, .深 = 9,
                               .持续 = 1.0f, .高度 = {.高 = 5}, .浮空 = {"纯伤害", 0, "空中受击1"},
                               .站立 = {"纯伤害", 0, "地面受击1"}, .躺地 = {"纯伤害", 0, "躺地"}, .破抓标志 = "暂无",
                               .命中回调 = "命中"};
    // Both rows are 9 wide, so a box made near x = 0 would reach the foe at x = 3. Unchanged
    // health is then real evidence that no box appeared.
    static const 抓取框行 kGrab{.说明 = "无主抓", .伤害 = 10, .宽 = 9, .深 = 9, .高度 = {.高 = 5}};
    struct Case {
        const char* what;
        std::function<void()> spawn;
        const char* names;  // what the stop names
    } cases[] = {
        {"a baseless fighter's hit row",
         [this] {
             owner_->角色名称 = "甲";
             owner_->底座位置 = nullptr;
             owner_->生成攻击框(kHit);
         },
         "甲: box row 无主框 spawned by a fighter with no base"},
        {"a baseless fighter's grab row",
         [this] {
             owner_->角色名称 = "甲";
             owner_->底座位置 = nullptr;
             owner_->生成抓取框(kGrab);
         },
         "甲: box row 无主抓 spawned by a fighter with no base"},
    };
    const int health = foe_->当前血量;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
#ifdef NDEBUG
        c.spawn();
        runner_.Run(6);
        EXPECT_TRUE(world_.FindObjectsOfType<攻击框>().empty());
        EXPECT_TRUE(world_.FindObjectsOfType<抓取框>().empty());
        EXPECT_EQ(foe_->当前血量, health);
#else
        // The spawn runs in the child process, so the cleared base does not reach this process's
        // fighter. The text is matched as a pattern against the child's error output.
        EXPECT_DEATH(c.spawn(), c.names);
#endif
    }

    // The owner destroyed while its effect flies: its rows spawn nothing, and nothing stops.
    EffectObjectTest记录特效* orphan = Spawn(owner_, 1, {0, 0});
    world_.Destroy(owner_->gameObject()->parent());
    // Lets the owner reference turn null first, so the rows meet a missing owner rather than one
    // without a base.
    runner_.Run(1);
    orphan->生成攻击框(kHit);
    orphan->生成抓取框(kGrab);
    runner_.Run(6);
    EXPECT_TRUE(world_.FindObjectsOfType<攻击框>().empty());
    EXPECT_TRUE(world_.FindObjectsOfType<抓取框>().empty());
    EXPECT_EQ(foe_->当前血量, health);

    // The same row from a wired effect strikes the foe.
    EffectObjectTest记录特效* wired = Spawn(MakeFighter("丙", "己方"), 1, {3, 0});
    wired->生成攻击框(kHit);
    runner_.Run(6);
    EXPECT_EQ(wired->命中回调记录, std::vector<std::string>{"命中"});
}

}  // namespace
