/*
 * Checks the life cycle of pooled visual effects: spawning through the director, binding to an
 * owner, timed or scripted return, and reuse of the same object. Templates are loaded once per
 * suite, while SetUp gives each test a new world, a reset pool and an audio device that records
 * what is played. A test spawns an effect, steps frames with the runner, then inspects the object
 * and the pool's queue. Because the pool is a singleton and hands the same object out again, many
 * checks concern state that must not leak from one use to the next.
 */
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/TestDirector.h"
#include "engine/Animator.h"
#include "engine/AudioDevice.h"
#include "engine/Content.h"
#include "engine/ContentDir.h"
#include "engine/GameObject.h"
#include "engine/RenderCollector.h"
#include "engine/Resources.h"
#include "engine/SilentAudioDevice.h"
#include "engine/SpriteView.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/headless/HeadlessRunner.h"
#include "fighter/Character.h"
#include "fighter/攻击特效脚本.h"
#include "fighter/文字方向固定.h"
#include "fighter/纯特效脚本.h"
#include "fighter/霸体特效销毁脚本.h"
#include "state/ObjectPool.h"
#include "state/音频管理脚本.h"
#include "tests/support/RecordingAudioDevice.h"

namespace {

// Both names must equal the template lines in the text below, since the tests load by name. A
// spawned copy carries the same name with "(Clone)" added.
const char* const kSpark = "PureEffectTest.火花";
const char* const kHolder = "PureEffectTest.载体";

// The looping clip 闪 keeps a spark alive until something returns it, while 爆 ends itself. At 30
// frames per second its sound event falls at 10/30 = 0.33 s and its return at 30/30 = 1 s. 特效音频
// has a single entry, so 0 is the only valid sound index. 小火花 has a scale of 0.5 so that restoring
// the template's own scale can be told apart from resetting to 1.
const char* const kTemplatesText = R"(
template: PureEffectTest.火花
fps: 30
components:
  - 纯特效脚本
  - Animator: {defaultState: 闪}
children:
  - name: 图
    components:
      - SpriteView: {color: [1, 0.5, 0, 0.5]}
clips:
  闪: {frames: 30, loop: true}
  爆:
    frames: 30
    events:
      - 10 播放音效 0
      - 30 对象池销毁
sounds:
  特效音频: ["PureEffectTest.啪:0.2"]
---
template: PureEffectTest.小火花
scale: [0.5, 0.5, 1]
components:
  - 纯特效脚本
---
template: PureEffectTest.载体
children:
  - name: 本体
    components:
      - 攻击特效脚本
)";

class PureEffectTest : public ::testing::Test {
protected:
    // The aura fixture inherits this function, and GoogleTest calls it once for each suite, so a
    // run of both suites loads the same templates twice. That second load must also report no
    // errors.
    static void SetUpTestSuite() {
        // ADD_FAILURE does not stop the function, so one run lists all the content errors instead
        // of only the first.
        auto check = [](const std::vector<engine::ContentError>& errors) {
            for (const auto& e : errors) ADD_FAILURE() << e.ToString();
        };
        check(engine::LoadTemplatesFromString(kTemplatesText, "pure_effect.yaml"));
        // The shared pure effects of the game's content.
        check(engine::LoadTemplatesFromFile(engine::ContentDir::FilePath("effects/霸体.yaml")));
        check(engine::LoadTemplatesFromFile(engine::ContentDir::FilePath("effects/buff特效.yaml")));
    }

    // The pool outlives the world of a single test, so it is reset before anything is spawned here
    // and again in TearDown. Otherwise a test could meet objects queued by an earlier one.
    void SetUp() override {
        ObjectPool::Instance().对象池初始化();
        // The device writes the names of played clips into played_, which is how the sound tests
        // see what was heard.
        engine::AudioDevice::Install(std::make_unique<RecordingAudioDevice>(played_));
        director_ = world_.CreateObject("测试导演")->AddComponent<测试导演>();
        world_.CreateObject("音频管理")->AddComponent<音频管理脚本>();
        owner_ = MakeFighter("甲", "己方", {0, 0, 0});
    }
    // Runs before the fixture's members are destroyed. The silent device has to replace the
    // recorder here, because the recorder writes into played_, which dies with the fixture.
    void TearDown() override {
        ObjectPool::Instance().对象池初始化();
        engine::AudioDevice::Install(std::make_unique<engine::SilentAudioDevice>());
    }

    // Builds a bare fighter without a template: a root acting as the base and a child that carries
    // the Character. Tests that remove a fighter must therefore destroy the parent of its object,
    // not the object alone.
    Character* MakeFighter(const std::string& name, const std::string& side, engine::Vec3 at) {
        engine::GameObject* root = world_.CreateObject(name + "(Clone)");
        root->transform()->SetPosition(at);
        engine::GameObject* body = root->CreateChild("角色位置");
        auto* fighter = body->AddComponent<Character>();
        // No template fills these links, so they are set by hand. SpawnAura reads 角色位置 to place
        // the aura.
        fighter->底座位置 = root->transform();
        fighter->角色位置 = body->transform();
        fighter->角色归属 = side;
        fighter->SetEnabled(false);  // its upkeep plays no part here
        return fighter;
    }

    // Spawns at the fixed point (1, 2) and sets no 消失时间, so the effect stays until a clip event, a
    // script or the test returns it. Tests of the timer build their own request instead.
    engine::GameObject* SpawnFor(Character* owner, const char* name, engine::Vec2 size, int direction,
                                 const std::string& clip, 跟随类型值 follow = "不跟随") {
        return director_->生成纯特效({.特效 = engine::Resources::Load(name), .生成位置 = {1, 2}, .生成大小 = size,
                                      .水平方向 = direction, .动画 = clip, .跟随类型 = follow, .绑定角色 = owner});
    }

    // Tells whether this very object waits in the pool. Queues are filed under KeyOf(name), which
    // for "霸体(Clone)" is "霸体". The comparison is by identity, so another queued copy of the same
    // template does not count.
    static bool Queued(engine::GameObject* object) {
        for (const auto& entry : ObjectPool::Instance().objectPool[ObjectPool::KeyOf(object->name)])
            if (entry.Get() == object) return true;
        return false;
    }

    engine::World world_;
    // Built from a reference to world_, so it has to stay declared after it: members are
    // initialised in declaration order.
    engine::HeadlessRunner runner_{world_};
    std::vector<std::string> played_;
    测试导演* director_ = nullptr;
    Character* owner_ = nullptr;
};

TEST_F(PureEffectTest, AnEffectReturnsToThePoolWithTheScaleItHadWhenSpawned) {
    // spawned is the template's own scale times the requested size, with z left alone: 小火花 gives
    // 0.5 x 2 = 1. returned is the template's own scale again, 0.5 for 小火花 and 1 for the spark.
    struct Case {
        const char* name;
        engine::Vec2 size;
        engine::Vec3 spawned;
        engine::Vec3 returned;
    } cases[] = {
        {kSpark, {2, 2}, {2, 2, 1}, {1, 1, 1}},
        {kSpark, {2, 0.5f}, {2, 0.5f, 1}, {1, 1, 1}},
        {"PureEffectTest.小火花", {2, 2}, {1, 1, 1}, {0.5f, 0.5f, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(c.size.x) + " x " + std::to_string(c.size.y));
        engine::GameObject* effect = SpawnFor(owner_, c.name, c.size, 1, "闪");
        ASSERT_NE(effect, nullptr);
        EXPECT_EQ(effect->transform()->localScale, c.spawned);
        effect->GetComponent<纯特效脚本>()->对象池销毁();
        EXPECT_EQ(effect->transform()->localScale, c.returned);
        EXPECT_FALSE(effect->activeSelf());
        // A returned object is inactive and hangs under a parent named after its key, such as
        // "霸体Pool".
        EXPECT_EQ(effect->parent()->name, ObjectPool::KeyOf(effect->name) + "Pool");
        EXPECT_TRUE(Queued(effect));
        // Spawned again, it grows from its own scale, not from the last use's.
        engine::GameObject* again = SpawnFor(owner_, c.name, c.size, 1, "闪");
        EXPECT_EQ(again, effect);
        EXPECT_EQ(again->transform()->localScale, c.spawned);
        // Returned once more so that the next case, which may use the same template, also starts
        // from a pooled object and not from a fresh copy.
        again->GetComponent<纯特效脚本>()->对象池销毁();
    }
}

TEST_F(PureEffectTest, TheTimedSpawnReturnsAfterItsTimeAndAnEarlyReturnCancelsTheTimer) {
    engine::GameObject* effect =
        director_->生成纯特效({.特效 = engine::Resources::Load(kSpark), .生成位置 = {0, 0}, .水平方向 = 1, .动画 = "闪",
                               .绑定角色 = owner_, .消失时间 = 0.5f});
    ASSERT_NE(effect, nullptr);
    // The runner steps 60 frames per second. 27 frames are 0.45 s, just short of the 0.5 s asked
    // for; the 5 that follow make 0.53 s, just past it.
    runner_.Run(27);
    EXPECT_TRUE(effect->activeSelf());
    runner_.Run(5);
    EXPECT_FALSE(effect->activeSelf());
    EXPECT_TRUE(Queued(effect));

    // Returned early and spawned again untimed: the first timer must not take the second use.
    effect = director_->生成纯特效({.特效 = engine::Resources::Load(kSpark), .生成位置 = {0, 0}, .水平方向 = 1,
                                    .动画 = "闪", .绑定角色 = owner_, .消失时间 = 0.5f});
    // Only 0.1 s of the 0.5 s has passed when the effect is returned by hand, so a timer left
    // running would fire about 24 frames into the second use. The 60 frames run below go well
    // beyond that point.
    runner_.Run(6);
    effect->GetComponent<纯特效脚本>()->对象池销毁();
    engine::GameObject* again = SpawnFor(owner_, kSpark, {1, 1}, 1, "闪");
    ASSERT_EQ(again, effect);
    runner_.Run(60);
    EXPECT_TRUE(again->activeSelf());
}

// While 是否定时销毁 is set, 定时销毁 starts nothing: 30 frames are 0.5 s, five times the requested 0.1 s,
// and the effect is still there. 初始化 clears the flag, after which the same call works.
TEST_F(PureEffectTest, TheTimerFlagBlocksATimerUntilTheNextBinding) {
    engine::GameObject* effect = SpawnFor(owner_, kSpark, {1, 1}, 1, "闪");
    auto* script = effect->GetComponent<纯特效脚本>();
    script->是否定时销毁 = true;
    script->定时销毁(0.1f);
    runner_.Run(30);
    EXPECT_TRUE(effect->activeSelf());

    script->初始化(owner_, effect);
    EXPECT_FALSE(script->是否定时销毁);
    script->定时销毁(0.1f);
    runner_.Run(10);
    EXPECT_FALSE(effect->activeSelf());
}

TEST_F(PureEffectTest, APooledEffectTakenByAnotherOwnerOrByNoneKeepsNothingOfTheFirst) {
    Character* second = MakeFighter("乙", "敌方", {3, 0, 0});
    engine::GameObject* effect = SpawnFor(owner_, kSpark, {1, 1}, 1, "闪");
    // The pointer is fetched once and used for all three owners, which holds only because the pool
    // hands the same object, and so the same component, out again.
    auto* script = effect->GetComponent<纯特效脚本>();
    EXPECT_EQ(script->绑定角色.Get(), owner_);
    script->对象池销毁();

    EXPECT_EQ(SpawnFor(second, kSpark, {1, 1}, 1, "闪"), effect);
    EXPECT_EQ(script->绑定角色.Get(), second);
    script->对象池销毁();

    // A spark of a hit box is bound with no owner.
    engine::GameObject* spark = ObjectPool::Instance().GetObject(engine::Resources::Load(kSpark));
    // GetObject goes round the director, so nobody has bound the effect yet. Binding with a null
    // owner must clear the previous one and not leave it in place.
    ASSERT_EQ(spark, effect);
    script->初始化(nullptr, spark);
    EXPECT_EQ(script->绑定角色, nullptr);
}

// The request names the carrier in 绑定特效 and gives no 绑定角色. The spark must still end up with the
// owner that the carrier received in its own 初始化.
TEST_F(PureEffectTest, AnEffectObjectsForwarderBindsThePureEffectToTheEffectsOwnerAndRoot) {
    engine::GameObject* holder = ObjectPool::Instance().GetObject(engine::Resources::Load(kHolder));
    ASSERT_NE(holder, nullptr);
    auto* carrier = holder->GetComponentInChildren<攻击特效脚本>();
    carrier->初始化(owner_, "己方", 1, "暂无", 0);
    holder->transform()->SetPosition({5, -1, 0});

    carrier->生成纯特效({.特效 = engine::Resources::Load(kSpark), .生成位置 = {6, -1}, .水平方向 = -1, .动画 = "爆",
                         .跟随类型 = "跟随底座", .绑定特效 = carrier});
    // Looking the spark up under the holder also proves the parenting: "跟随底座" attaches it to the
    // effect's root, not to the fighter.
    engine::Transform* found = holder->transform()->Find(std::string(kSpark) + "(Clone)");
    ASSERT_NE(found, nullptr);
    // The requested position is in world space. Taken as an offset from the holder at x = 5, it
    // would give 11.
    EXPECT_FLOAT_EQ(found->position().x, 6);
    auto* script = found->gameObject()->GetComponent<纯特效脚本>();
    EXPECT_EQ(script->绑定角色.Get(), owner_);
    // Direction -1 shows as a half turn about the vertical axis, not as a negative scale.
    EXPECT_FLOAT_EQ(found->eulerAngles().y, 180);
}

TEST_F(PureEffectTest, TheSpriteAndItsFirstColourAreRecorded) {
    engine::GameObject* effect = SpawnFor(owner_, kSpark, {1, 1}, 1, "闪");
    auto* script = effect->GetComponent<纯特效脚本>();
    ASSERT_NE(script->贴图, nullptr);
    EXPECT_EQ(script->贴图->gameObject()->name, "图");
    EXPECT_EQ(script->颜色, engine::Color(1, 0.5f, 0, 0.5f));
    // Changes the live colour between two uses. If the script recorded the colour at each enable,
    // the second spawn would pick up white.
    script->贴图->color = engine::Color::White();
    script->对象池销毁();
    SpawnFor(owner_, kSpark, {1, 1}, 1, "闪");
    EXPECT_EQ(script->颜色, engine::Color(1, 0.5f, 0, 0.5f));  // the colour of the first enable
}

// Traced at 60 steps per second: 21 frames are 0.35 s, past the sound at 0.33 s, and 66 frames are
// 1.1 s, past the return at 1 s.
TEST_F(PureEffectTest, ClipEventsPlayTheSoundAndReturnTheEffectAtTheEnd) {
    engine::GameObject* effect = SpawnFor(owner_, kSpark, {1, 1}, 1, "爆");
    runner_.Run(1);
    EXPECT_TRUE(played_.empty());
    runner_.Run(20);  // frame 10 of 30 per second
    EXPECT_EQ(played_, std::vector<std::string>{"PureEffectTest.啪"});
    EXPECT_TRUE(effect->activeSelf());
    runner_.Run(45);  // past the clip's end
    EXPECT_FALSE(effect->activeSelf());
    EXPECT_TRUE(Queued(effect));
}

TEST_F(PureEffectTest, SoundIndexesOutsideTheListPlayNothing) {
    engine::GameObject* effect = SpawnFor(owner_, kSpark, {1, 1}, 1, "闪");
    auto* script = effect->GetComponent<纯特效脚本>();
    // 1 is the first index past the single entry, -1 lies below the range and 7 far above it. The
    // valid call afterwards shows that the silence is not caused by a dead audio path.
    for (int index : {1, -1, 7}) script->播放音效(index);
    EXPECT_TRUE(played_.empty());
    script->播放音效(0);
    EXPECT_EQ(played_.size(), 1u);
}

TEST_F(PureEffectTest, 特效转阶段StartsAtTheFrameOrDoesNothingForAnUnknownClip) {
    engine::GameObject* effect = SpawnFor(owner_, kSpark, {1, 1}, 1, "闪");
    auto* script = effect->GetComponent<纯特效脚本>();
    auto* animator = effect->GetComponent<engine::Animator>();
    runner_.Run(2);
    // An unknown clip name must leave the running state alone. A frame is stepped before looking,
    // so that a wrongly requested change would have had time to appear.
    script->特效转阶段("没有这个", 3);
    runner_.Run(1);
    EXPECT_EQ(animator->CurrentStateName(), "闪");
    script->特效转阶段("爆", 15);  // 30 per second, 1 s: half way, past the sound at frame 10
    runner_.Run(1);
    EXPECT_EQ(animator->CurrentStateName(), "爆");
    // The frame stepped after the jump may already have advanced the one-second clip by 1/60,
    // hence the tolerance.
    EXPECT_NEAR(animator->NormalizedTime(), 0.5f, 1.0f / 60 + 1e-4f);
    runner_.Run(10);
    EXPECT_TRUE(played_.empty());
}

// ---- the super-armour aura ----

class PureEffectAuraTest : public PureEffectTest {
protected:
    // Places the aura on the owner's body and gives no time limit, so it is up to the aura itself
    // to notice when it should leave.
    engine::GameObject* SpawnAura(Character* owner, 跟随类型值 follow) {
        engine::Vec3 at = owner->角色位置->position();
        return director_->生成纯特效({.特效 = engine::Resources::Load("霸体"), .生成位置 = {at.x, at.y}, .水平方向 = 1,
                                      .动画 = "霸体", .跟随类型 = follow, .绑定角色 = owner});
    }
};

TEST_F(PureEffectAuraTest, TheAuraStaysWhileTheOwnerIsArmouredAndGoesOnTheFirstFrameAfter) {
    owner_->是否霸体 = true;
    engine::GameObject* aura = SpawnAura(owner_, "跟随角色");
    ASSERT_NE(aura, nullptr);
    EXPECT_EQ(aura->name, "霸体(Clone)");
    // "跟随角色" parents the aura to the object that carries the Character, which is why the lookup
    // after its return must find nothing there.
    EXPECT_EQ(aura->parent(), owner_->gameObject());
    runner_.Run(30);
    EXPECT_TRUE(aura->activeSelf());

    owner_->是否霸体 = false;
    runner_.Run(1);
    EXPECT_FALSE(aura->activeSelf());
    EXPECT_EQ(aura->parent()->name, "霸体Pool");
    EXPECT_EQ(owner_->transform()->Find("霸体(Clone)"), nullptr);  // the next 霸体 may show it again
    EXPECT_TRUE(Queued(aura));
}

TEST_F(PureEffectAuraTest, TheAuraGoesBackWhenItsOwnerIsGone) {
    owner_->是否霸体 = true;
    // Spawned without following, so that the aura is not a child of the fighter and is not
    // destroyed together with it. It has to find out for itself that its owner is gone.
    engine::GameObject* aura = SpawnAura(owner_, "不跟随");
    runner_.Run(5);
    ASSERT_TRUE(aura->activeSelf());
    world_.Destroy(owner_->gameObject()->parent());
    runner_.Run(2);
    EXPECT_FALSE(aura->activeSelf());
    EXPECT_TRUE(Queued(aura));
}

TEST_F(PureEffectAuraTest, AnAuraTakenByAnotherOwnerFollowsTheNewOwnersArmour) {
    Character* second = MakeFighter("乙", "敌方", {4, 0, 0});
    owner_->是否霸体 = true;
    engine::GameObject* aura = SpawnAura(owner_, "不跟随");
    owner_->是否霸体 = false;
    runner_.Run(1);
    ASSERT_FALSE(aura->activeSelf());

    // The two owners now hold opposite values. An aura still watching the first one would leave
    // within a frame, so lasting 20 frames proves that the binding moved.
    second->是否霸体 = true;
    owner_->是否霸体 = false;
    EXPECT_EQ(SpawnAura(second, "不跟随"), aura);
    runner_.Run(20);
    EXPECT_TRUE(aura->activeSelf());
    second->是否霸体 = false;
    runner_.Run(1);
    EXPECT_FALSE(aura->activeSelf());
}

// ---- text kept readable on mirrored effects ----

TEST(PureEffectTextTest, TheQuaternionTestFindsOnlyAHalfTurnAboutTheVerticalAxis) {
    // The expected values are the y part of the quaternion. With x at 0 that is sin(y/2) *
    // cos(z/2): a 90 degree turn gives sin 45° = 0.7071, and a half turn with a roll of 90 gives 1
    // * cos 45° = 0.7071. A plain half turn reaches 1, or -1 when turned the other way.
    struct Case {
        engine::Vec3 euler;
        float expect;
    } cases[] = {
        {{0, 180, 0}, 1}, {{0, -180, 0}, -1}, {{0, 0, 0}, 0}, {{0, 90, 0}, 0.70710677f}, {{0, 180, 90}, 0.70710677f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.euler.x) + ", " + std::to_string(c.euler.y) + ", " + std::to_string(c.euler.z));
        EXPECT_NEAR(文字方向固定::旋转四元数y(c.euler.x, c.euler.y, c.euler.z), c.expect, 1e-6f);
    }
}

TEST_F(PureEffectTest, AMirroredBuffIconTurnsItsTextBackAndAFacingRightOneResetsIt) {
    engine::GameObject* icon = SpawnFor(owner_, "buff特效", {1, 1}, -1, "移速减少");
    ASSERT_NE(icon, nullptr);
    auto* keeper = icon->GetComponent<文字方向固定>();
    ASSERT_NE(keeper, nullptr);
    engine::Transform* text = icon->transform()->Find("文字");
    ASSERT_EQ(keeper->文字贴图.Get(), text);
    runner_.Run(1);
    EXPECT_TRUE(keeper->是否翻转);
    // The icon's root is turned by 180 and the text by another 180 inside it, which adds up to a
    // full turn. The check below takes the remainder by 360 because the sum may be reported as 0
    // or as 360.
    EXPECT_FLOAT_EQ(text->localEulerAngles.y, 180);
    EXPECT_NEAR(std::fmod(text->eulerAngles().y, 360.0f), 0, 1e-4f);  // reads left to right

    icon->GetComponent<纯特效脚本>()->对象池销毁();
    // The pool hands back the icon whose text was just turned, so the keeper has to undo that
    // local turn, not merely skip adding one.
    EXPECT_EQ(SpawnFor(owner_, "buff特效", {1, 1}, 1, "移速增加"), icon);
    runner_.Run(1);
    EXPECT_FALSE(keeper->是否翻转);
    EXPECT_FLOAT_EQ(text->localEulerAngles.y, 0);
}

TEST_F(PureEffectTest, TheSharedPureEffectsLoadAndEveryNameTheyUseResolves) {
    const std::string dir = engine::ContentDir::FilePath("effects");
    for (const engine::ContentError& problem : engine::CheckAllContent(dir)) ADD_FAILURE() << problem.ToString();
    const engine::GameObject* aura = engine::Resources::Load("霸体");
    // Fatal, unlike the checks that follow, because the pointer is dereferenced next.
    ASSERT_NE(aura, nullptr);
    EXPECT_NE(aura->GetComponent<纯特效脚本>(), nullptr);
    EXPECT_NE(aura->GetComponent<霸体特效销毁脚本>(), nullptr);
    const engine::GameObject* icon = engine::Resources::Load("buff特效");
    ASSERT_NE(icon, nullptr);
    EXPECT_NE(icon->GetComponent<文字方向固定>(), nullptr);
}

TEST_F(PureEffectTest, TheBuffIconHasEveryStateItsSpawnersPlayAndItsBlockMarkerReturnsItself) {
    engine::GameObject* icon = SpawnFor(owner_, "buff特效", {1, 1}, 1, "攻击增加");
    auto* animator = icon->GetComponent<engine::Animator>();
    for (const char* state : {"移速减少", "移速增加", "攻击增加", "攻击提升", "攻击减少", "防御增加", "格挡触发"})
        EXPECT_TRUE(animator->HasState(state)) << state;
    // Returned first, so that the block marker below plays on a reused icon.
    icon->GetComponent<纯特效脚本>()->对象池销毁();

    icon = SpawnFor(owner_, "buff特效", {1, 1}, 1, "格挡触发", "跟随角色");
    runner_.Run(40);  // the marker's clip lasts half a second
    EXPECT_FALSE(icon->activeSelf());
    EXPECT_TRUE(Queued(icon));
}

// Over the fighter a buff icon shows its disc and, above it, the name of the state it plays, as a
// text: its text part draws no translucent bar (nor the template's name), facing either way.
TEST_F(PureEffectTest, TheBuffIconsTextPartPrintsItsStateAndDrawsNoBar) {
    // Ten rounds, five states in both directions, on icons that go back to the pool at the end of
    // each round. A text left over from the previous state would therefore show up here.
    for (const char* state : {"移速减少", "攻击增加", "攻击减少", "防御增加", "格挡触发"})
        for (const int facing : {1, -1}) {
            SCOPED_TRACE(std::string(state) + (facing > 0 ? " facing right" : " facing left"));
            engine::GameObject* icon = SpawnFor(owner_, "buff特效", {1, 1}, facing, state, "跟随角色");
            ASSERT_NE(icon, nullptr);
            runner_.Run(4);
            const engine::RenderList list = engine::RenderCollector::Collect(world_);
            runner_.Run(1);
            const engine::RenderList later = engine::RenderCollector::Collect(world_);
            const engine::SpriteView* part = icon->transform()->Find("文字")->gameObject()->GetComponent<engine::SpriteView>();
            const engine::SpriteView* disc = icon->transform()->Find("图标")->gameObject()->GetComponent<engine::SpriteView>();
            // Each part is asked for its own draws, because the list collected from the world
            // mixes the parts of all objects.
            std::vector<engine::SpriteDraw> drawn, discDrawn;
            part->AppendDraws(drawn);
            disc->AppendDraws(discDrawn);
            for (const engine::SpriteDraw& d : drawn) EXPECT_LE(d.color.a, 0.01f) << "the text part draws a shape";
            // Guards against passing for the wrong reason: without it, an icon that draws nothing
            // at all would satisfy the check that the text part is empty.
            EXPECT_TRUE(std::any_of(discDrawn.begin(), discDrawn.end(), [](const engine::SpriteDraw& d) { return d.color.a > 0.05f; }));
            // Counts texts that are clearly visible and carry the state's name. Exactly one is
            // allowed, so both a missing label and a doubled one fail.
            int named = 0;
            for (const engine::TextDraw& t : later.texts) {
                EXPECT_NE(t.text, "buff特效");
                if (t.text == state && t.color.a > 0.5f) {
                    ++named;
                    EXPECT_NEAR(t.position.x, part->transform()->position().x, 1e-3f);
                    EXPECT_GT(t.position.y, disc->transform()->position().y);
                }
            }
            EXPECT_EQ(named, 1);
            for (const engine::SpriteDraw& d : list.sprites) EXPECT_NE(d.label, "buff特效");
            // The icon must be gone before the next round, or its label would be collected
            // together with the new one.
            icon->GetComponent<纯特效脚本>()->对象池销毁();
            runner_.Run(1);
        }
}

}  // namespace
