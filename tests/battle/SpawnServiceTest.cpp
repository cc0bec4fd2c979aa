/*
 * Checks the spawning calls of one director component against a small live world. Pure effects and
 * floating numbers come from templates through a shared object pool, so those tests watch for
 * state carried over from one use to the next; attack, grab and wall boxes are made afresh from
 * description rows. The base fixture builds the director, a camera, two templates and a
 * left-facing fighter, and the box fixture adds three box templates and a live attack effect on
 * top. Each test spawns something, then reads parent, world position, scale, facing or stored
 * fields back from the result.
 */
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "BattleTestFighter.h"
#include "battle/伤害跳字.h"
#include "battle/战斗通用事件.h"
#include "engine/AnimationClip.h"
#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/TextMesh.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/BoxTrigger.h"
#include "engine/ContentDir.h"
#include "engine/Resources.h"
#include "fighter/墙体框.h"
#include "fighter/抓取框.h"
#include "fighter/抓取框行.h"
#include "fighter/攻击框.h"
#include "fighter/攻击框行.h"
#include "fighter/攻击特效脚本.h"
#include "fighter/纯特效脚本.h"
#include "state/ObjectPool.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Angles compared modulo a full turn.
float Turn(float degrees) {
    // fmod keeps the sign of its input, so -180 stays -180 here and the next line lifts it to 180.
    // A half turn then compares equal whichever sign the engine reports it with, and 360 becomes
    // 0.
    float t = std::fmod(degrees, 360.0f);
    return t < 0 ? t + 360 : t;
}

// Base for all tests here. GoogleTest builds a new instance for each test, so the world, the
// fighter and the templates start fresh, while the object pool and the random generator are
// reached through static calls and have to be set up again in SetUp.
class SpawnServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The pool is a singleton that outlives each test's world, so it is initialised before the
        // first spawn of the test.
        ObjectPool::Instance().对象池初始化();
        // A fixed seed makes the random offsets of the heal numbers the same on every run, so the
        // spread checks cannot pass one time and fail the next.
        engine::Random::Seed(7);
        director_ = world_.CreateObject("战斗通用事件")->AddComponent<战斗通用事件>();
        camera_ = world_.CreateObject("Main Camera");
        // Off the origin on all three axes, so that world and local positions differ for an effect
        // parented here: world (1, 2, 0) is local (-2, 0, 10). A spawn that mixed the two up would
        // show in the position check.
        camera_->transform()->localPosition = {3, 2, -10};
        camera_->AddComponent<engine::Camera>();

        // A pure-effect template with a scale of its own and two clips.
        effect_ = std::make_unique<engine::GameObject>("测试纯特效");
        // A scale other than 1 separates multiplying from overwriting: a requested size of 2 has
        // to give 3 in x, not 2.
        effect_->transform()->localScale = {1.5f, 1, 1};
        effect_->AddComponent<纯特效脚本>();
        auto* animator = effect_->AddComponent<engine::Animator>();
        // Two clips are needed to tell a requested clip from a default one. The clip test asks for
        // the second, so an animator that merely started its first clip would not pass.
        animator->AddClip(Clip("亮"));
        animator->AddClip(Clip("暗"));

        number_ = std::make_unique<engine::GameObject>("伤害跳字");
        number_->AddComponent<engine::TextMesh>();
        number_->AddComponent<伤害跳字>();
        director_->伤害跳字预制体 = number_.get();

        // The fighter faces left on purpose: with a turned sprite, a facing applied in local space
        // or a direction that ignores the owner gives a different result from the expected one.
        owner_ = BattleTestFighter::Make(world_, "己方", {-4, -2, 0}, 1.5f, /*facingLeft=*/true);
    }

    // A live effect object of the owner: root "测试特效" with the effect script on a child.
    攻击特效脚本* MakeAttackEffect(engine::Vec3 at) {
        engine::GameObject* root = world_.CreateObject("测试特效(Clone)");
        root->transform()->localPosition = at;
        auto* script = root->CreateChild("特效本体")->AddComponent<攻击特效脚本>();
        // The base is a different object from the one that carries the script, so a parent check
        // can tell which of the two a spawn attached to. Spawns that follow the base depend on
        // this field being set.
        script->特效底座 = root;
        script->绑定角色 = owner_.character;
        script->归属 = "己方";
        return script;
    }

    // Gives nullptr for an object at the scene root.
    static engine::Transform* ParentOf(engine::GameObject* o) { return o->transform()->parent(); }

    engine::World world_;
    战斗通用事件* director_ = nullptr;
    engine::GameObject* camera_ = nullptr;
    // Templates are owned by the fixture and are not created through world_. The searches for
    // numbers and boxes rely on that: they expect an empty result while the templates still exist.
    std::unique_ptr<engine::GameObject> effect_;
    std::unique_ptr<engine::GameObject> number_;
    BattleTestFighter owner_;
};

// ---- pure effects ----

TEST_F(SpawnServiceTest, PureEffectsFollowWhatTheirFollowKindNames) {
    // Names the expected parent symbolically; the switch below turns it into the transform to
    // compare with.
    enum Parent { Base, Sprite, Camera, None };
    // A text that names no follow mode ("no跟随底座", "") does not compile (tests/docs/state_names_test.py).
    struct Case {
        跟随类型值 follow;
        Parent parent;
    } cases[] = {
        {"跟随底座", Base},
        {"跟随角色", Sprite},
        {"跟随相机", Camera},
        {"不跟随", None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.follow.文本());
        engine::GameObject* fx = director_->生成纯特效({.特效 = effect_.get(), .生成位置 = {1, 2}, .水平方向 = 1,
                                                        .动画 = "亮", .跟随类型 = c.follow,
                                                        .绑定角色 = owner_.character});
        ASSERT_NE(fx, nullptr);
        EXPECT_TRUE(fx->activeSelf());
        // The same point is expected under every parent, although the base stands at (-4, -2, 0)
        // and the camera at (3, 2, -10). The spawn takes a 2D point, and world z comes out as 0.
        EXPECT_EQ(fx->transform()->position(), (engine::Vec3{1, 2, 0})) << "placed in world space";
        engine::Transform* parent = ParentOf(fx);
        switch (c.parent) {
            case Base: EXPECT_EQ(parent, owner_.root->transform()); break;
            case Sprite: EXPECT_EQ(parent, owner_.body->transform()); break;
            case Camera: EXPECT_EQ(parent, camera_->transform()); break;
            case None:
                // Not following is checked as having none of the three possible parents, not as
                // having a null parent, so a pool's own grouping object would be accepted here.
                EXPECT_NE(parent, owner_.root->transform());
                EXPECT_NE(parent, owner_.body->transform());
                EXPECT_NE(parent, camera_->transform());
                break;
        }
        // Handing the effect back lets the next case reuse the same object, so a parent left over
        // from the previous follow kind would be noticed.
        fx->GetComponent<纯特效脚本>()->对象池销毁();
    }
}

// When the spawn names an attack effect instead of a fighter, the follow kinds resolve against
// that effect: its root object is the base. \"跟随角色\" yields no parent in this form, and the else
// branch also rules out the owner's sprite.
TEST_F(SpawnServiceTest, AnEffectObjectsPureEffectsKnowOnlyItsBaseAndTheCamera) {
    攻击特效脚本* attackEffect = MakeAttackEffect({6, -3, 0});
    engine::Transform* effectRoot = attackEffect->特效底座->transform();
    struct Case {
        跟随类型值 follow;
        engine::Transform* parent;  // nullptr: none of the three
    } cases[] = {
        {"跟随底座", effectRoot},
        {"跟随相机", camera_->transform()},
        {"跟随角色", nullptr},
        {"不跟随", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.follow.文本());
        // Only the attack effect is passed, with no fighter, so the owner checked further down can
        // only have come through the effect's own 绑定角色.
        engine::GameObject* fx = director_->生成纯特效({.特效 = effect_.get(), .生成位置 = {7, -3}, .水平方向 = 1,
                                                        .动画 = "暗", .跟随类型 = c.follow, .绑定特效 = attackEffect});
        ASSERT_NE(fx, nullptr);
        EXPECT_EQ(fx->transform()->position(), (engine::Vec3{7, -3, 0}));
        engine::Transform* parent = ParentOf(fx);
        if (c.parent) {
            EXPECT_EQ(parent, c.parent);
        } else {
            EXPECT_NE(parent, effectRoot);
            EXPECT_NE(parent, camera_->transform());
            EXPECT_NE(parent, owner_.body->transform());
        }
        // Bound to the effect's owner.
        EXPECT_EQ(fx->GetComponent<纯特效脚本>()->绑定角色.Get(), owner_.character);
        fx->GetComponent<纯特效脚本>()->对象池销毁();
    }
}

// The fighter moves from x -4 to x 0. The following effect, one unit above the base, has to shift
// by the same 4 and end at (0, -1, 0), while the other one stays where it was made.
TEST_F(SpawnServiceTest, APureEffectMovesWithTheObjectItFollows) {
    engine::GameObject* onBase = director_->生成纯特效({.特效 = effect_.get(), .生成位置 = {-4, -1}, .水平方向 = 1,
                                                        .动画 = "亮", .跟随类型 = "跟随底座",
                                                        .绑定角色 = owner_.character});
    // No follow kind is given here, which checks the default: the effect does not follow. The
    // first effect is still in use, so this is a second object and not the same one reused.
    engine::GameObject* still = director_->生成纯特效({.特效 = effect_.get(), .生成位置 = {-4, -1}, .水平方向 = 1,
                                                       .动画 = "亮", .绑定角色 = owner_.character});
    owner_.root->transform()->SetPosition({0, -2, 0});
    EXPECT_EQ(onBase->transform()->position(), (engine::Vec3{0, -1, 0}));
    EXPECT_EQ(still->transform()->position(), (engine::Vec3{-4, -1, 0}));
}

// The steps begin with -1 so that the kept value, 180, differs from an unturned object. After it,
// 0 and 2 leave 180 in place, 1 sets 0, the next 0 keeps that, and -1 turns it back.
TEST_F(SpawnServiceTest, PureEffectFacingTurnsForOneAndMinusOneOnly) {
    // One pooled object in turn: 1 and -1 set its rotation, any other value keeps the last one.
    struct Step {
        int direction;
        float worldYaw;  // expected world rotation about y afterwards
    } steps[] = {
        {-1, 180}, {0, 180}, {2, 180}, {1, 0}, {0, 0}, {-1, 180},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE("direction " + std::to_string(s.direction));
        engine::GameObject* fx = director_->生成纯特效({.特效 = effect_.get(), .生成位置 = {0, 0},
                                                        .水平方向 = s.direction, .动画 = "亮",
                                                        .绑定角色 = owner_.character});
        ASSERT_NE(fx, nullptr);
        EXPECT_FLOAT_EQ(Turn(fx->transform()->eulerAngles().y), s.worldYaw);
        // Returning the object each time is what makes the steps share one instance. If it stayed
        // in use, the next step would get another object and \"keeps the last one\" could not be
        // observed.
        fx->GetComponent<纯特效脚本>()->对象池销毁();
    }
}

TEST_F(SpawnServiceTest, PureEffectFacingIsInWorldSpaceUnderATurnedFighter) {
    // The owner faces left (its sprite turned half about y); "跟随角色" puts the effect under it.
    for (int direction : {1, -1}) {
        SCOPED_TRACE(direction);
        engine::GameObject* fx = director_->生成纯特效({.特效 = effect_.get(), .生成位置 = {0, 0},
                                                        .水平方向 = direction, .动画 = "亮", .跟随类型 = "跟随角色",
                                                        .绑定角色 = owner_.character});
        ASSERT_NE(fx, nullptr);
        // Because the parent sprite is already turned by 180 degrees, direction 1 needs a local
        // half turn to read 0 in world space. Setting the local rotation directly would swap the
        // two expected values.
        EXPECT_FLOAT_EQ(Turn(fx->transform()->eulerAngles().y), direction == 1 ? 0.0f : 180.0f);
        fx->GetComponent<纯特效脚本>()->对象池销毁();
    }
}

TEST_F(SpawnServiceTest, PureEffectSizeMultipliesThePooledScaleAndTheReturnRestoresIt) {
    engine::GameObject* fx = director_->生成纯特效({.特效 = effect_.get(), .生成位置 = {0, 0}, .生成大小 = {2, 0.5f},
                                                    .水平方向 = 1, .动画 = "亮", .绑定角色 = owner_.character});
    ASSERT_NE(fx, nullptr);
    // Template scale (1.5, 1, 1) times the requested (2, 0.5) gives 1.5 * 2 = 3 in x and 1 * 0.5 =
    // 0.5 in y; z keeps its 1.
    EXPECT_EQ(fx->transform()->localScale, (engine::Vec3{3, 0.5f, 1}));
    // This pointer is also used after the object has gone back to the pool. That works because the
    // pool hands out the same object again, as checked below, so the script still exists.
    auto* script = fx->GetComponent<纯特效脚本>();
    EXPECT_EQ(script->原始大小, (engine::Vec2{1.5f, 1})) << "the scale is recorded before it is multiplied";
    EXPECT_EQ(script->绑定角色.Get(), owner_.character);
    script->对象池销毁();

    // Neither a size nor an owner is given this time, so whatever differs from the defaults must
    // be left over from the first use. Without the restore on return, the scale would still be (3,
    // 0.5, 1).
    engine::GameObject* again = director_->生成纯特效({.特效 = effect_.get(), .生成位置 = {0, 0}, .水平方向 = 1,
                                                       .动画 = "亮", .绑定角色 = static_cast<Character*>(nullptr)});
    EXPECT_EQ(again, fx) << "the pool hands the same object out again";
    EXPECT_EQ(again->transform()->localScale, (engine::Vec3{1.5f, 1, 1})) << "(1, 1) keeps the template's scale";
    EXPECT_EQ(script->绑定角色, nullptr) << "a use without an owner keeps nothing of the earlier one";
}

TEST_F(SpawnServiceTest, PureEffectsPlayTheirClip) {
    engine::GameObject* fx = director_->生成纯特效({.特效 = effect_.get(), .生成位置 = {0, 0}, .水平方向 = 1,
                                                    .动画 = "暗", .绑定角色 = owner_.character});
    ASSERT_NE(fx, nullptr);
    // One step is run before asking, so an animator that switches clips in its update has had the
    // chance to do so.
    world_.Step(kFrame);
    EXPECT_TRUE(fx->GetComponent<engine::Animator>()->IsCurrent("暗"));
}

// Naming .消失时间 in the braces is what selects the timed form. A second effect without it serves as
// the control and has to outlive the first.
TEST_F(SpawnServiceTest, TheTimedOverloadReturnsTheEffectAfterItsTime) {
    // It follows the base and is doubled in size so that its return has something to undo: it must
    // leave the fighter, and its scale must go from (3, 2, 1) back to (1.5, 1, 1).
    engine::GameObject* timed = director_->生成纯特效({.特效 = effect_.get(), .生成位置 = {0, 0}, .生成大小 = {2, 2},
                                                       .水平方向 = 1, .动画 = "亮", .跟随类型 = "跟随底座",
                                                       .绑定角色 = owner_.character, .消失时间 = 0.5f});
    engine::GameObject* untimed = director_->生成纯特效({.特效 = effect_.get(), .生成位置 = {0, 0}, .水平方向 = 1,
                                                         .动画 = "亮", .绑定角色 = owner_.character});
    ASSERT_NE(timed, nullptr);
    ASSERT_NE(untimed, nullptr);
    // The two checks sit three frames before and three frames after the 0.5 s limit, so rounding
    // in the summed step times does not decide the result.
    for (int i = 0; i < 27; ++i) world_.Step(kFrame);  // 0.45 s
    EXPECT_TRUE(timed->activeSelf());
    for (int i = 0; i < 6; ++i) world_.Step(kFrame);  // 0.55 s
    EXPECT_FALSE(timed->activeSelf());
    EXPECT_NE(ParentOf(timed), owner_.root->transform()) << "it left the fighter for its pool group";
    EXPECT_EQ(timed->transform()->localScale, (engine::Vec3{1.5f, 1, 1}));
    EXPECT_TRUE(untimed->activeSelf());
}

// Covers the three ways to ask for an effect: by owner, by owner with a time, and by attack
// effect. Everything except the template is valid, so the null result can only be due to the
// template.
TEST_F(SpawnServiceTest, AMissingTemplateSpawnsNothing) {
    engine::LogCapture log;
    EXPECT_EQ(director_->生成纯特效({.特效 = nullptr, .生成位置 = {0, 0}, .水平方向 = 1, .动画 = "亮",
                                     .跟随类型 = "跟随底座", .绑定角色 = owner_.character}), nullptr);
    EXPECT_EQ(director_->生成纯特效({.特效 = nullptr, .生成位置 = {0, 0}, .水平方向 = 1, .动画 = "亮",
                                     .跟随类型 = "跟随底座", .绑定角色 = owner_.character, .消失时间 = 1.0f}), nullptr);
    EXPECT_EQ(director_->生成纯特效({.特效 = nullptr, .生成位置 = {0, 0}, .水平方向 = 1, .动画 = "亮",
                                     .跟随类型 = "跟随底座", .绑定特效 = MakeAttackEffect({})}), nullptr);
    // At least one warning over the three calls is enough; the test does not demand one per call.
    EXPECT_GE(log.Count(engine::LogLevel::Warning), 1);
    // Runs a frame afterwards so that work a call might have queued for later, such as the timed
    // form's return, would come to light with no object behind it.
    world_.Step(kFrame);
}

// ---- floating numbers ----

TEST_F(SpawnServiceTest, ADamageNumberLandsOnThePointAndAHealNumberNearIt) {
    director_->生成伤害跳字({.伤害值 = 100, .生成位置 = {2.5f, -1.25f}, .归属 = "敌方", .是否暴击 = false});
    std::vector<伤害跳字*> numbers = world_.FindObjectsOfType<伤害跳字>();
    // Exactly one number may exist, as the next check reads the first entry.
    ASSERT_EQ(numbers.size(), 1u);
    EXPECT_EQ(numbers[0]->transform()->position(), (engine::Vec3{2.5f, -1.25f, 0}));
    // Put back before the loop, and each heal number likewise, because the loop takes front() of
    // the search and so needs the newest number to be the only one in use.
    ObjectPool::Instance().PushObject(numbers[0]->gameObject());

    // The starting values lie outside the allowed offsets of 0.8 and 0.5 and on the opposite side,
    // so the first draw replaces both the minimum and the maximum.
    float minX = 1, maxX = -1, minY = 1, maxY = -1;
    for (int i = 0; i < 200; ++i) {
        director_->生成恢复跳字(50, {10, 20});
        伤害跳字* heal = world_.FindObjectsOfType<伤害跳字>().front();
        const engine::Vec3 p = heal->transform()->position();
        // The point is subtracted, so what is tracked is the offset from (10, 20).
        minX = std::min(minX, p.x - 10);
        maxX = std::max(maxX, p.x - 10);
        minY = std::min(minY, p.y - 20);
        maxY = std::max(maxY, p.y - 20);
        EXPECT_EQ(p.z, 0);
        ObjectPool::Instance().PushObject(heal->gameObject());
    }
    // These four are the hard limits: up to 0.8 to either side and 0.5 up or down.
    EXPECT_GE(minX, -0.8f);
    EXPECT_LE(maxX, 0.8f);
    EXPECT_GE(minY, -0.5f);
    EXPECT_LE(maxY, 0.5f);
    // The draws spread over the whole range, both sides of the point.
    EXPECT_LT(minX, -0.6f);
    // If the draws are even over 1.6 units, one in eight lands beyond 0.6 on a given side, so 200
    // draws reach it practically for sure. A narrower or one-sided spread fails here though it
    // passes the limits above.
    EXPECT_GT(maxX, 0.6f);
    EXPECT_LT(minY, -0.35f);
    EXPECT_GT(maxY, 0.35f);
}

TEST_F(SpawnServiceTest, NumbersWithoutATemplateDoNothing) {
    director_->伤害跳字预制体 = nullptr;
    // Clearing the pointer alone may not take the template away: the director looks box templates
    // up by name when their pointer is null, so the name is cleared here as well.
    director_->伤害跳字预制体名称 = "";
    engine::LogCapture log;
    director_->生成伤害跳字({.伤害值 = 1, .生成位置 = {0, 0}, .归属 = "敌方", .是否暴击 = false});
    director_->生成恢复跳字(1, {0, 0});
    // The argument true widens the search to inactive objects, so a number that was made and then
    // hidden would count too.
    EXPECT_TRUE(world_.FindObjectsOfType<伤害跳字>(true).empty());
    world_.Step(kFrame);
}

// ---- boxes ----

// Every value of a hit description is distinct, so that two parameters passed in each other's
// place show up as a wrong field.
struct HitValues {
    std::string 说明 = "说明文字";
    // Low end first, then high end. The row builders read both with at(0) and at(1), which throw
    // if a test supplies fewer than two values.
    std::vector<float> 对空范围 = {-1.5f, 4.5f};
    float 持续时间 = 30;
    int 攻击伤害 = 321;
    int 攻击强度 = 3;
    std::string 给豆类型 = "给豆甲";
    std::string 对浮空效果 = "浮空效果甲", 对浮空受击动作 = "浮空动作甲";
    float 对浮空参数 = 1.25f;
    std::string 对站立效果 = "站立效果甲", 对站立受击动作 = "站立动作甲";
    float 对站立参数 = 2.25f;
    std::string 对躺地效果 = "躺地效果甲", 对躺地受击动作 = "躺地动作甲";
    float 对躺地参数 = 3.25f;
    std::string 对抓取效果 = "抓取效果甲", 对抓取受击动作 = "抓取动作甲";
    // For a hit box this value ends up in the field 抓取高度. The grab box fills its field of that
    // name from the separate 10.5 below, so the two checks expect different numbers there.
    float 对抓取参数 = 4.25f;
    std::string 破抓标志 = "破抓甲";
    std::string 击退效果 = "击退效果甲";
    int 击退强度 = 2;
    // Hit and grab boxes store this relative to the facing of their source, so 1 arrives as -1
    // with the left-facing owner. The long wall form passes it on unchanged. That is why it is
    // absent from the common checks and tested separately.
    int 击退方向 = 1;
    float 击退速度 = 5.5f, 击退阻力 = 6.5f;
    std::string 吸附效果 = "吸附效果甲";
    float 吸附水平位置 = 7.5f, 吸附距离 = 8.5f, 吸附速度 = 9.5f;
    float 卡肉时间 = 0.125f, 自身卡肉时间 = 0.375f;
    抖动类型值 抖动类型 = 抖动方式::两次;
    int 抖动参数 = 2;
    int 命中音效索引 = 5;
    std::string 命中特效类型 = "特效甲";
    int 命中特效参数 = 4;
    std::string 命中滤镜 = "滤镜甲";
    std::string 命中回调 = "回调甲";
    // Grab boxes.
    bool 抓取是否对地 = true;
    std::string 抓取标志 = "抓取标志甲";
    float 抓取高度 = 10.5f, 抓取时间 = 11.5f, 抓取水平偏移 = 12.5f;
    std::string 抓取回调 = "抓取回调甲";
    // Wall boxes.
    std::string 墙体类型 = "墙体甲";
    float 击飞力度 = 13.5f;
};

// Holds for hit and grab boxes, which share the Attack base. EXPECT is used instead of ASSERT so
// that one run reports every wrong field, not just the first.
void ExpectCommonFields(const Attack& box, const HitValues& v) {
    EXPECT_EQ(box.说明, v.说明);
    EXPECT_EQ(box.对空范围, v.对空范围);
    EXPECT_FLOAT_EQ(box.持续时间, v.持续时间);
    EXPECT_EQ(box.攻击伤害, v.攻击伤害);
    EXPECT_EQ(box.攻击强度, v.攻击强度);
    EXPECT_EQ(box.给豆类型, v.给豆类型);
    EXPECT_EQ(box.破抓标志, v.破抓标志);
    EXPECT_EQ(box.击退效果, v.击退效果);
    EXPECT_EQ(box.击退强度, v.击退强度);
    EXPECT_FLOAT_EQ(box.击退速度, v.击退速度);
    EXPECT_FLOAT_EQ(box.击退阻力, v.击退阻力);
    EXPECT_FLOAT_EQ(box.卡肉时间, v.卡肉时间);
    EXPECT_FLOAT_EQ(box.自身卡肉时间, v.自身卡肉时间);
    // The row carries a typed value while the box stores its name as text, so the name is what
    // gets compared.
    EXPECT_EQ(box.抖动类型, v.抖动类型.名称());
    EXPECT_EQ(box.抖动参数, v.抖动参数);
    EXPECT_EQ(box.命中音效索引, v.命中音效索引);
    EXPECT_EQ(box.命中特效类型, v.命中特效类型);
    EXPECT_EQ(box.命中特效参数, v.命中特效参数);
    EXPECT_EQ(box.命中滤镜, v.命中滤镜);
    EXPECT_EQ(box.命中回调, v.命中回调);
}

void ExpectHitFields(const 攻击框& box, const HitValues& v) {
    ExpectCommonFields(box, v);
    EXPECT_EQ(box.对浮空效果, v.对浮空效果);
    EXPECT_FLOAT_EQ(box.对浮空参数, v.对浮空参数);
    EXPECT_EQ(box.对浮空受击动作, v.对浮空受击动作);
    EXPECT_EQ(box.对站立效果, v.对站立效果);
    EXPECT_FLOAT_EQ(box.对站立参数, v.对站立参数);
    EXPECT_EQ(box.对站立受击动作, v.对站立受击动作);
    EXPECT_EQ(box.对躺地效果, v.对躺地效果);
    EXPECT_FLOAT_EQ(box.对躺地参数, v.对躺地参数);
    EXPECT_EQ(box.对躺地受击动作, v.对躺地受击动作);
    EXPECT_EQ(box.对抓取效果, v.对抓取效果);
    EXPECT_FLOAT_EQ(box.抓取高度, v.对抓取参数) << "the hit box keeps its grab parameter there";
    EXPECT_EQ(box.对抓取受击动作, v.对抓取受击动作);
    EXPECT_EQ(box.吸附效果, v.吸附效果);
    // Turned by the facing passed to the call and not by the owner's own: Spawn passes 1, so 7.5
    // stays positive even though the owner faces left.
    EXPECT_FLOAT_EQ(box.吸附水平位置, v.吸附水平位置);
    EXPECT_FLOAT_EQ(box.吸附距离, v.吸附距离);
    EXPECT_FLOAT_EQ(box.吸附速度, v.吸附速度);
}

void ExpectGrabFields(const 抓取框& box, const HitValues& v) {
    ExpectCommonFields(box, v);
    EXPECT_EQ(box.抓取是否对地, v.抓取是否对地);
    EXPECT_EQ(box.抓取标志, v.抓取标志);
    EXPECT_EQ(box.对抓取效果, v.对抓取效果);
    EXPECT_FLOAT_EQ(box.抓取高度, v.抓取高度);
    EXPECT_EQ(box.对抓取受击动作, v.对抓取受击动作);
    EXPECT_FLOAT_EQ(box.抓取时间, v.抓取时间);
    EXPECT_FLOAT_EQ(box.抓取水平偏移, v.抓取水平偏移);
    EXPECT_EQ(box.抓取回调, v.抓取回调);
}

// A wall box is not an Attack, so the shared fields are compared again here. This set applies to
// the long form; the short form supplies only a few of these values.
void ExpectWallFields(const 墙体框& box, const HitValues& v) {
    EXPECT_EQ(box.说明, v.说明);
    EXPECT_EQ(box.墙体类型, v.墙体类型);
    EXPECT_EQ(box.对空范围, v.对空范围);
    EXPECT_FLOAT_EQ(box.持续时间, v.持续时间);
    EXPECT_EQ(box.攻击伤害, v.攻击伤害);
    EXPECT_EQ(box.攻击强度, v.攻击强度);
    EXPECT_FLOAT_EQ(box.击飞力度, v.击飞力度);
    EXPECT_EQ(box.击退效果, v.击退效果);
    EXPECT_EQ(box.击退强度, v.击退强度);
    EXPECT_EQ(box.击退方向, v.击退方向);
    EXPECT_FLOAT_EQ(box.击退速度, v.击退速度);
    EXPECT_FLOAT_EQ(box.击退阻力, v.击退阻力);
    EXPECT_FLOAT_EQ(box.卡肉时间, v.卡肉时间);
    EXPECT_EQ(box.抖动类型, v.抖动类型.名称());
    EXPECT_EQ(box.抖动参数, v.抖动参数);
}

// The six box services, each called with the same description.
enum class BoxService { HitOwner, HitEffect, GrabOwner, GrabEffect, WallLong, WallShort };

const char* NameOf(BoxService s) {
    // There is no default label, which lets compilers warn when an enumerator is added without a
    // name. The return after the switch covers values outside the enum.
    switch (s) {
        case BoxService::HitOwner: return "hit box, owner";
        case BoxService::HitEffect: return "hit box, effect";
        case BoxService::GrabOwner: return "grab box, owner";
        case BoxService::GrabEffect: return "grab box, effect";
        case BoxService::WallLong: return "wall box, long";
        case BoxService::WallShort: return "wall box, short";
    }
    return "";
}

// Adds what box tests need. Spawn sends one description through any of the six services, the row
// builders translate it into each service's own row type, and AllBoxes lets Spawn recognise the
// new object even when a service returns nothing.
class BoxSpawnTest : public SpawnServiceTest {
protected:
    void SetUp() override {
        // Has to come first: the lines below use the director, the world and the owner that it
        // creates.
        SpawnServiceTest::SetUp();
        hitTemplate_ = MakeBoxTemplate<攻击框>("攻击框");
        grabTemplate_ = MakeBoxTemplate<抓取框>("抓取框");
        wallTemplate_ = MakeBoxTemplate<墙体框>("墙体框");
        // The director gets plain pointers and the fixture keeps ownership. With these set, boxes
        // come from the test's own templates and not from a lookup by name.
        director_->攻击框预制体 = hitTemplate_.get();
        director_->抓取框预制体 = grabTemplate_.get();
        director_->墙体框预制体 = wallTemplate_.get();
        // The owner stands off the floor plane in depth (z), so the box depth can be told apart.
        owner_.root->transform()->localPosition = {-4, -2, 0.75f};
        // Depth -0.5 here, 0.75 for the owner and 0 for wall boxes: three different values, so the
        // z of a box reveals which source its depth was taken from.
        attackEffect_ = MakeAttackEffect({6, -3, -0.5f});
        // Faces left like the owner, so one expected knock-back direction serves for boxes made
        // through the effect and for those made by the owner.
        attackEffect_->攻击方向 = -1;
    }

    // Builds a bare template with a trigger and the given box component. It stays outside world_,
    // so AllBoxes does not count it.
    template <class Box>
    static std::unique_ptr<engine::GameObject> MakeBoxTemplate(const std::string& name) {
        auto tpl = std::make_unique<engine::GameObject>(name);
        tpl->AddComponent<engine::BoxTrigger>();
        tpl->AddComponent<Box>();
        return tpl;
    }

    // Calls one service; returns the new box object (found as the newest box when the service
    // returns nothing). The follow mode is a text as content would give it: one that names no mode
    // is logged and the box does not follow.
    engine::GameObject* Spawn(BoxService service, engine::Vec2 at, const std::string& followText, engine::Vec2 size,
                              Character* owner, const HitValues& v = {}) {
        const 框跟随值 follow = 框跟随值::解析(followText, "BoxSpawnTest").value_or(框跟随方式::不跟随);
        // Counted first, because the comparison after the call is the only sign of success for the
        // two wall services.
        const size_t before = AllBoxes().size();
        engine::GameObject* returned = nullptr;
        switch (service) {
            case BoxService::HitOwner:
                returned = director_->生成攻击框(HitRow(v, follow, size), at, 1, owner);
                break;
            case BoxService::HitEffect:
                // Passes attackEffect_ as it currently is. A test may set it to nullptr, and the
                // box is then treated as the owner's own.
                returned = director_->生成攻击框(HitRow(v, follow, size), at, 1, owner, attackEffect_);
                break;
            case BoxService::GrabOwner:
                returned = director_->生成抓取框(GrabRow(v, follow, size), at, 1, owner);
                break;
            case BoxService::GrabEffect:
                returned = director_->生成抓取框(GrabRow(v, follow, size), at, 1, owner, attackEffect_);
                break;
            case BoxService::WallLong:
                director_->生成墙体框(WallRow(v, follow, size), at, owner);
                break;
            case BoxService::WallShort:
                // The short form names its side directly, here deliberately not the owner's, and
                // carries no damage, knock-back or shake values.
                director_->生成墙体框({.说明 = v.说明.c_str(), .墙体类型 = v.墙体类型.c_str(), .归属 = "敌方",
                                       .跟随 = follow, .宽 = size.x, .深 = size.y,
                                       .高度 = {.低 = v.对空范围.at(0), .高 = v.对空范围.at(1)}, .持续 = v.持续时间},
                                      at, owner);
                break;
        }
        std::vector<engine::GameObject*> boxes = AllBoxes();
        // Anything but exactly one new box gives nullptr, which tests read as nothing made.
        if (boxes.size() != before + 1) return nullptr;
        // Relies on searches listing objects in creation order, and on AllBoxes putting wall boxes
        // after all others. A hit or grab box made while a wall box still exists would therefore
        // not be last, so tests that keep their boxes must spawn the wall kinds at the end, as the
        // case tables here do.
        engine::GameObject* made = boxes.back();
        if (service != BoxService::WallLong && service != BoxService::WallShort) {
            EXPECT_EQ(returned, made) << "the box object is returned";
        }
        return made;
    }

    // The description as the rows the hit and grab services take, their offsets as given.
    static 攻击框行 HitRow(const HitValues& v, 框跟随值 follow, engine::Vec2 size) {
        // The row only borrows its texts from v through c_str(), so v must outlive it. Spawn's
        // default argument does, since a temporary bound to a parameter lives until the full call
        // expression ends.
        return {.说明 = v.说明.c_str(), .给豆类型 = v.给豆类型.c_str(), .伤害 = v.攻击伤害, .强度 = v.攻击强度,
                .跟随 = follow, .宽 = size.x, .深 = size.y, .持续 = v.持续时间,
                .高度 = {.低 = v.对空范围.at(0), .高 = v.对空范围.at(1)},
                .浮空 = {v.对浮空效果.c_str(), v.对浮空参数, v.对浮空受击动作.c_str()},
                .站立 = {v.对站立效果.c_str(), v.对站立参数, v.对站立受击动作.c_str()},
                .躺地 = {v.对躺地效果.c_str(), v.对躺地参数, v.对躺地受击动作.c_str()},
                .击退 = {v.击退效果.c_str(), v.击退强度, v.击退速度, v.击退阻力}, .卡肉 = v.卡肉时间,
                .自身卡肉 = v.自身卡肉时间, .抖动 = {v.抖动类型, v.抖动参数}, .音效 = v.命中音效索引,
                .火花 = {v.命中特效类型.c_str(), v.命中特效参数},
                .被抓 = {v.对抓取效果.c_str(), v.对抓取参数, v.对抓取受击动作.c_str()}, .破抓标志 = v.破抓标志.c_str(),
                .击退方向 = v.击退方向, .吸附 = {v.吸附效果.c_str(), v.吸附水平位置, v.吸附距离, v.吸附速度},
                .命中滤镜 = v.命中滤镜.c_str(), .命中回调 = v.命中回调.c_str()};
    }
    static 抓取框行 GrabRow(const HitValues& v, 框跟随值 follow, engine::Vec2 size) {
        // The same borrowing applies here. The grab row has one effect and one reaction for its
        // target, taken from the 对抓取 pair, where the hit row has separate ones for floating,
        // standing and lying targets.
        return {.说明 = v.说明.c_str(), .给豆类型 = v.给豆类型.c_str(), .伤害 = v.攻击伤害, .强度 = v.攻击强度,
                .跟随 = follow, .宽 = size.x, .深 = size.y,
                .高度 = {.低 = v.对空范围.at(0), .高 = v.对空范围.at(1)}, .对地 = v.抓取是否对地,
                .抓取标志 = v.抓取标志.c_str(), .对抓取效果 = v.对抓取效果.c_str(), .抓取高度 = v.抓取高度,
                .受击动作 = v.对抓取受击动作.c_str(), .抓取时间 = v.抓取时间, .破抓标志 = v.破抓标志.c_str(),
                .偏移 = v.抓取水平偏移, .抖动 = {v.抖动类型, v.抖动参数}, .音效 = v.命中音效索引,
                .火花 = {v.命中特效类型.c_str(), v.命中特效参数}, .命中滤镜 = v.命中滤镜.c_str(),
                .命中回调 = v.命中回调.c_str(), .抓取回调 = v.抓取回调.c_str(), .持续 = v.持续时间,
                .击退 = {v.击退效果.c_str(), v.击退强度, v.击退速度, v.击退阻力}, .卡肉 = v.卡肉时间,
                .自身卡肉 = v.自身卡肉时间, .击退方向 = v.击退方向};
    }

    static 墙体框行 WallRow(const HitValues& v, 框跟随值 follow, engine::Vec2 size) {
        // The row has no field for the side; the long form is expected to take it from the owner.
        return {.说明 = v.说明.c_str(), .墙体类型 = v.墙体类型.c_str(), .跟随 = follow, .宽 = size.x, .深 = size.y,
                .高度 = {.低 = v.对空范围.at(0), .高 = v.对空范围.at(1)}, .持续 = v.持续时间, .伤害 = v.攻击伤害,
                .强度 = v.攻击强度, .击飞力度 = v.击飞力度, .击退 = {v.击退效果.c_str(), v.击退强度, v.击退速度, v.击退阻力},
                .击退方向 = v.击退方向, .卡肉 = v.卡肉时间, .抖动 = {v.抖动类型, v.抖动参数}};
    }

    // Searches twice because wall boxes do not derive from Attack. Inactive boxes are included, so
    // one that was created but switched off is still counted.
    std::vector<engine::GameObject*> AllBoxes() const {
        std::vector<engine::GameObject*> out;
        for (Attack* a : world_.FindObjectsOfType<Attack>(true)) out.push_back(a->gameObject());
        for (墙体框* w : world_.FindObjectsOfType<墙体框>(true)) out.push_back(w->gameObject());
        return out;
    }

    std::unique_ptr<engine::GameObject> hitTemplate_, grabTemplate_, wallTemplate_;
    攻击特效脚本* attackEffect_ = nullptr;
};

// Nothing is destroyed between cases, so the boxes pile up; Spawn copes because it compares
// counts, and the wall kinds stand last in the table.
TEST_F(BoxSpawnTest, EveryServiceHandsTheDescriptionUnchangedToTheBox) {
    const HitValues v;
    struct Case {
        BoxService service;
        bool viaEffect;
    } cases[] = {
        {BoxService::HitOwner, false}, {BoxService::HitEffect, true},  {BoxService::GrabOwner, false},
        {BoxService::GrabEffect, true}, {BoxService::WallLong, false}, {BoxService::WallShort, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(NameOf(c.service));
        engine::GameObject* object = Spawn(c.service, {1, 2}, "不跟随", {2, 1}, owner_.character, v);
        ASSERT_NE(object, nullptr);
        // Looking up the base type finds hit and grab boxes alike; a null result means a wall box.
        // The casts below then pick the matching field check.
        if (Attack* box = object->GetComponent<Attack>()) {
            EXPECT_EQ(box->绑定角色.Get(), owner_.character);
            EXPECT_EQ(box->绑定特效.Get(), c.viaEffect ? attackEffect_ : nullptr);
            EXPECT_EQ(box->归属, "己方");
            // The owner faces left; the effect too.
            EXPECT_EQ(box->击退方向, -v.击退方向);
            if (auto* hit = dynamic_cast<攻击框*>(box)) ExpectHitFields(*hit, v);
            if (auto* grab = dynamic_cast<抓取框*>(box)) ExpectGrabFields(*grab, v);
        } else {
            auto* wall = object->GetComponent<墙体框>();
            ASSERT_NE(wall, nullptr);
            EXPECT_EQ(wall->绑定角色.Get(), owner_.character);
            EXPECT_EQ(wall->说明, v.说明);
            EXPECT_EQ(wall->墙体类型, v.墙体类型);
            EXPECT_EQ(wall->对空范围, v.对空范围);
            EXPECT_FLOAT_EQ(wall->持续时间, v.持续时间);
            // Only the long form is given the remaining values, so only it is compared in full.
            if (c.service == BoxService::WallLong) {
                ExpectWallFields(*wall, v);
                EXPECT_EQ(wall->归属, "己方");
            } else {
                EXPECT_EQ(wall->归属, "敌方") << "the short form takes the side it is given";
            }
        }
    }
}

// What a row leaves to the service: the pull position and the hold offset go along the facing it is
// given, a band raised by the owner's float height when the row says so, the label as the bean
// kind when the row names none; the row's dx is the spawner's and moves nothing here.
TEST_F(BoxSpawnTest, ARowsOffsetsGoAlongTheFacingAndItsBandAndBeanFollowTheirRules) {
    // Set for every case, though just the riding one may use it: its band of 1 to 4 becomes 3 to
    // 6, and the others must stay at 1 to 4 despite the float height.
    owner_.character->浮空高度 = 2;
    struct Case {
        const char* name;
        float facing;
        bool riding;       // 随角色浮空
        const char* bean;  // the row's 给豆类型
        float pull, hold;  // expected along the facing
        float low, high;
        const char* beanMade;
    } cases[] = {
        {"facing right", 1, false, "普攻", 3, 1.5f, 1, 4, "普攻"},
        {"facing left", -1, false, "普攻", -3, -1.5f, 1, 4, "普攻"},
        {"riding the float height", 1, true, "普攻", 3, 1.5f, 3, 6, "普攻"},
        {"no bean kind", -1, false, "", -3, -1.5f, 1, 4, "标签"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Built by position: riding flag, low end, high end.
        const 攻击框行::高度带 band{c.riding, 1, 4};
        engine::GameObject* hitObject = director_->生成攻击框(
            {.说明 = "标签", .给豆类型 = c.bean, .dx = 9, .宽 = 1, .深 = 1, .高度 = band, .吸附 = {"水平吸附", 3, 0, 0}},
            {1, 2}, c.facing, owner_.character);
        engine::GameObject* grabObject = director_->生成抓取框(
            {.说明 = "标签", .给豆类型 = c.bean, .dx = 9, .宽 = 1, .深 = 1, .高度 = band, .偏移 = 1.5f}, {1, 2},
            c.facing, owner_.character);
        ASSERT_NE(hitObject, nullptr);
        ASSERT_NE(grabObject, nullptr);
        // The row's dx of 9 would move the box to x 10, or to -8 when facing left, if the service
        // applied it.
        EXPECT_FLOAT_EQ(hitObject->transform()->position().x, 1) << "placed where asked";
        const 攻击框* hit = hitObject->GetComponent<攻击框>();
        const 抓取框* grab = grabObject->GetComponent<抓取框>();
        ASSERT_NE(hit, nullptr);
        ASSERT_NE(grab, nullptr);
        // The owner faces left in all cases, so the changing sign has to come from the facing
        // argument: 3 * -1 = -3, and for the hold offset 1.5 * -1 = -1.5.
        EXPECT_FLOAT_EQ(hit->吸附水平位置, c.pull);
        EXPECT_FLOAT_EQ(grab->抓取水平偏移, c.hold);
        EXPECT_EQ(hit->对空范围, (std::vector<float>{c.low, c.high}));
        EXPECT_EQ(grab->对空范围, (std::vector<float>{c.low, c.high}));
        EXPECT_EQ(hit->给豆类型, c.beanMade);
        EXPECT_EQ(grab->给豆类型, c.beanMade);
    }
}

// A box keeps the row it was made from, whole and as written (offsets along the facing, not yet
// turned), and its texts stay right once the strings the spawner built the row from are gone.
TEST_F(BoxSpawnTest, ABoxKeepsItsRowWholeAfterTheSpawnersTextsAreGone) {
    std::vector<std::string> texts;
    // The rows take 29 texts, 17 for the hit row and 12 for the grab row, well under 64. Short
    // strings usually keep their characters inside the string object, so a reallocation would
    // leave the pointers already stored in a row dangling.
    texts.reserve(64);  // no reallocation moves a text while the rows are built
    // A text of the spawner's own, distinct for each field.
    const auto text = [&texts] { return texts.emplace_back("文本" + std::to_string(texts.size())).c_str(); };
    // Members in a braced list are initialised from left to right, so the texts are numbered in
    // the order they appear here. The comparison lists below must name the fields in this same
    // order.
    攻击框行 hit{.片段 = text(), .帧 = 3, .说明 = text(), .给豆类型 = text(), .伤害 = 17, .跟随 = "跟随底座", .dx = 2,
                .宽 = 1, .深 = 1, .浮空 = {text(), 1, text()}, .站立 = {text(), 2, text()}, .躺地 = {text(), 3, text()},
                .击退 = {text(), 1, 4, 5}, .抖动 = {"定格", 1}, .火花 = {text(), 2}, .被抓 = {text(), 4, text()},
                .破抓标志 = text(), .吸附 = {text(), 6, 0.1f, 7}, .命中滤镜 = text(), .命中回调 = text()};
    抓取框行 grab{.片段 = text(), .帧 = 4, .说明 = text(), .给豆类型 = text(), .跟随 = "跟随底座", .宽 = 1, .深 = 1,
                 .抓取标志 = text(), .对抓取效果 = text(), .受击动作 = text(), .破抓标志 = text(), .偏移 = 1.5f,
                 .抖动 = {"上下", 1}, .火花 = {text(), 2}, .命中滤镜 = text(), .命中回调 = text(), .抓取回调 = text(),
                 .击退 = {text(), 2, 3, 4}};
    // A separate copy of the strings, taken before the originals are overwritten, to compare with
    // later.
    const std::vector<std::string> written = texts;
    engine::GameObject* hitObject = director_->生成攻击框(hit, {1, 2}, -1, owner_.character);
    engine::GameObject* grabObject = director_->生成抓取框(grab, {1, 2}, -1, owner_.character);
    ASSERT_NE(hitObject, nullptr);
    ASSERT_NE(grabObject, nullptr);
    // Freed memory may still hold the old characters, so freeing alone could hide a borrowed
    // pointer. Overwriting first makes such a box show x's instead of the right text.
    for (std::string& t : texts) t.assign(t.size(), 'x');  // overwritten, then gone
    texts.clear();
    texts.shrink_to_fit();

    const 攻击框行& kept = hitObject->GetComponent<攻击框>()->来源行;
    const std::vector<std::string> hitTexts{kept.片段, kept.说明, kept.给豆类型, kept.浮空.效果, kept.浮空.动作,
                                            kept.站立.效果, kept.站立.动作, kept.躺地.效果, kept.躺地.动作,
                                            kept.击退.效果, kept.火花.类型, kept.被抓.效果,
                                            kept.被抓.动作, kept.破抓标志, kept.吸附.效果, kept.命中滤镜, kept.命中回调};
    // The first 17 texts belong to the hit row; the remaining 12 are compared with the grab row
    // below.
    EXPECT_EQ(hitTexts, (std::vector<std::string>(written.begin(), written.begin() + 17)));
    EXPECT_EQ(kept.跟随, 框跟随方式::跟随底座);
    EXPECT_EQ(kept.抖动.类型, 抖动方式::定格);
    EXPECT_EQ(kept.帧, 3);
    EXPECT_EQ(kept.伤害, 17);
    EXPECT_FLOAT_EQ(kept.dx, 2) << "as written";
    EXPECT_FLOAT_EQ(kept.吸附.位置, 6) << "as written; the box's own pull position is along the facing";
    // The call was made with facing -1, so the box's working value is 6 * -1 = -6 while the row it
    // keeps still says 6.
    EXPECT_FLOAT_EQ(hitObject->GetComponent<攻击框>()->吸附水平位置, -6);

    const 抓取框行& held = grabObject->GetComponent<抓取框>()->来源行;
    const std::vector<std::string> grabTexts{held.片段, held.说明, held.给豆类型, held.抓取标志, held.对抓取效果,
                                             held.受击动作, held.破抓标志, held.火花.类型,
                                             held.命中滤镜, held.命中回调, held.抓取回调, held.击退.效果};
    EXPECT_EQ(grabTexts, (std::vector<std::string>(written.begin() + 17, written.end())));
    EXPECT_EQ(held.跟随, 框跟随方式::跟随底座);
    EXPECT_EQ(held.抖动.类型, 抖动方式::上下);
    EXPECT_EQ(held.帧, 4);
    EXPECT_FLOAT_EQ(held.偏移, 1.5f) << "as written";
}

// Three rules are checked together. Only \"跟随底座\" gives a parent; the carried flag is set just for
// boxes on the owner's own base, not on an effect's; and depth comes from the owner, from the
// effect, or is 0 for wall boxes.
TEST_F(BoxSpawnTest, TheFollowKindDecidesParentFlagAndDepth) {
    engine::Transform* base = owner_.root->transform();
    engine::Transform* effectRoot = attackEffect_->特效底座->transform();
    struct Case {
        BoxService service;
        const char* follow;
        engine::Transform* parent;  // nullptr: a scene root
        bool carried;               // 是否随身框
        float z;
    } cases[] = {
        {BoxService::HitOwner, "跟随底座", base, true, 0.75f},
        {BoxService::HitOwner, "跟随角色", nullptr, false, 0.75f},
        {BoxService::HitOwner, "不跟随", nullptr, false, 0.75f},
        {BoxService::HitEffect, "跟随底座", effectRoot, false, -0.5f},
        {BoxService::HitEffect, "跟随角色", nullptr, false, -0.5f},
        {BoxService::GrabOwner, "跟随底座", base, true, 0.75f},
        {BoxService::GrabOwner, "no跟随底座", nullptr, false, 0.75f},
        {BoxService::GrabEffect, "跟随底座", effectRoot, false, -0.5f},
        {BoxService::WallLong, "跟随底座", base, false, 0},
        {BoxService::WallLong, "跟随角色", nullptr, false, 0},
        {BoxService::WallShort, "跟随底座", base, false, 0},
        {BoxService::WallShort, "跟随相机", nullptr, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(NameOf(c.service)) + " " + c.follow);
        // A new capture for each case, so a warning from an earlier row cannot satisfy or spoil
        // this one.
        engine::LogCapture log;
        engine::GameObject* object = Spawn(c.service, {1, 2}, c.follow, {3, 0.5f}, owner_.character);
        ASSERT_NE(object, nullptr);
        // A mode of another kind (an effect's) or a misspelt one is named in the log.
        const bool named = std::string_view(c.follow) == "跟随底座" || std::string_view(c.follow) == "不跟随";
        // Checked both ways: an unknown mode must be named in a warning, and a known one must not
        // cause it.
        EXPECT_EQ(log.Contains(engine::LogLevel::Warning, std::string("框行跟随 '") + c.follow + "' 不是已知的名称"), !named);
        EXPECT_EQ(object->transform()->parent(), c.parent);
        // Under the owner's base at (-4, -2, 0.75) a hit box therefore sits at local (5, 4, 0),
        // and a wall box, whose world z is 0, at local z -0.75.
        EXPECT_EQ(object->transform()->position(), (engine::Vec3{1, 2, c.z})) << "placed where asked";
        EXPECT_EQ(object->transform()->localScale, (engine::Vec3{3, 0.5f, 1}));
        EXPECT_FLOAT_EQ(object->transform()->eulerAngles().y, 0) << "made with no rotation";
        if (Attack* box = object->GetComponent<Attack>()) {
            EXPECT_EQ(box->是否随身框, c.carried);
        }
    }
}

// The requested size becomes the local scale and is not corrected for the parent: 1.5 * 2 = 3 and
// 0.5 * 2 = 1 in world terms. The position, by contrast, is given in world space.
TEST_F(BoxSpawnTest, AFollowingBoxIsScaledInItsParentsSpaceAndMovesWithIt) {
    owner_.root->transform()->localScale = {2, 2, 1};
    engine::GameObject* object = Spawn(BoxService::HitOwner, {-3, -2}, "跟随底座", {1.5f, 0.5f}, owner_.character);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->transform()->localScale, (engine::Vec3{1.5f, 0.5f, 1}));
    EXPECT_EQ(object->transform()->lossyScale(), (engine::Vec3{3, 1, 1}));
    owner_.root->transform()->SetPosition({0, -2, 0.75f});
    // The box was placed one unit to the right of the base at x -4. After the base moves to x 0 it
    // must be at x 1.
    EXPECT_EQ(object->transform()->position(), (engine::Vec3{1, -2, 0.75f}));
}

// Boxes do not go through reuse as pure effects do: two identical requests give two objects, both
// still present at the end.
TEST_F(BoxSpawnTest, BoxesAreNewObjectsEveryTime) {
    engine::GameObject* first = Spawn(BoxService::HitOwner, {0, 0}, "不跟随", {1, 1}, owner_.character);
    engine::GameObject* second = Spawn(BoxService::HitOwner, {0, 0}, "不跟随", {1, 1}, owner_.character);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(AllBoxes().size(), 2u);
}

TEST_F(BoxSpawnTest, WithoutAnOwnerOrTemplateNothingIsMade) {
    engine::LogCapture log;
    for (BoxService service : {BoxService::HitOwner, BoxService::GrabOwner, BoxService::WallLong,
                               BoxService::WallShort}) {
        SCOPED_TRACE(NameOf(service));
        // Spawn yields nullptr because the number of boxes did not grow, which also covers the
        // wall services that return nothing themselves.
        EXPECT_EQ(Spawn(service, {0, 0}, "跟随底座", {1, 1}, nullptr), nullptr);
    }
    // Given no effect, a row's box is the owner's own, on the owner's base.
    attackEffect_ = nullptr;
    for (BoxService service : {BoxService::HitEffect, BoxService::GrabEffect}) {
        SCOPED_TRACE(NameOf(service));
        engine::GameObject* made = Spawn(service, {0, 0}, "跟随底座", {1, 1}, owner_.character);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->transform()->parent(), owner_.root->transform());
        // Destroyed at once so that it does not count in the final check that no box is left.
        world_.DestroyImmediate(made);
    }
    director_->攻击框预制体 = nullptr;
    director_->攻击框预制体名称 = "";
    EXPECT_EQ(Spawn(BoxService::HitOwner, {0, 0}, "跟随底座", {1, 1}, owner_.character), nullptr);
    EXPECT_TRUE(AllBoxes().empty());
    world_.Step(kFrame);
}

// With no templates assigned, the director finds the built-in box templates by name.
TEST_F(BoxSpawnTest, TheBuiltInBoxTemplatesAreFoundByName) {
    // Loads the box templates from the content folder before anything is spawned, so that they are
    // there to be found by name.
    engine::Resources::LoadAll(engine::ContentDir::FilePath("boxes"));
    director_->攻击框预制体 = nullptr;
    director_->抓取框预制体 = nullptr;
    director_->墙体框预制体 = nullptr;
    for (BoxService service : {BoxService::HitOwner, BoxService::GrabOwner, BoxService::WallLong}) {
        SCOPED_TRACE(NameOf(service));
        engine::GameObject* object = Spawn(service, {0, 0}, "不跟随", {1, 1}, owner_.character);
        ASSERT_NE(object, nullptr);
        // Shows that the named template is a complete one, with its trigger, as the hand-made
        // templates of this fixture are.
        EXPECT_NE(object->GetComponent<engine::BoxTrigger>(), nullptr);
    }
    // The template found by name is stored in the director's own field, and it is the very object
    // that Resources returns, not a copy.
    EXPECT_EQ(director_->攻击框预制体.Get(), engine::Resources::Load("攻击框"));
}

}  // namespace
