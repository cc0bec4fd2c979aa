// The attack box: target list and re-test cadence, height band, effect choice per target state,
// the reaction kinds, feedback (points, flash, sound, sparks, callbacks) and the checked handles
// of owner and bound effect.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/TestDirector.h"
#include "engine/Animator.h"
#include "engine/SoundClipLibrary.h"
#include "engine/AudioSource.h"
#include "engine/BoxTrigger.h"
#include "engine/Content.h"
#include "engine/ContentDir.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Body.h"
#include "engine/SpriteView.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/headless/HeadlessRunner.h"
#include "fighter/Character.h"
#include "fighter/攻击框.h"
#include "fighter/攻击框行.h"
#include "fighter/攻击特效脚本.h"
#include "fighter/纯特效脚本.h"
#include "state/ObjectPool.h"
#include "state/音频管理脚本.h"
#include "tests/support/TestFighter.h"

#include "BoxTestFixture.h"

namespace {

// A test fighter that also counts its hit hook.
class AttackBoxTest角色 : public TestFighter {
    ENGINE_COMPONENT(AttackBoxTest角色)
public:
    int 受击事件次数 = 0;
    // Runs the base hook before counting, so the test fighter behaves as usual. The count lets a
    // test tell a hit that caused a reaction from one that only dealt damage.
    void 受击事件() override {
        TestFighter::受击事件();
        ++受击事件次数;
    }
};

// An effect object that counts the hit callbacks of the boxes bound to it.
class AttackBoxTest特效 : public 攻击特效脚本 {
    ENGINE_COMPONENT(AttackBoxTest特效)
public:
    int 命中回调次数 = 0;
    engine::Ref<Character> 最近绑定角色;
    // Keeps the base behaviour, then records the call and the fighter passed as the bound one. A
    // test can then check both whether the effect got the callback and on whose behalf.
    void 命中回调(const std::string& 回调效果, Character* 特效绑定角色, Character* 命中目标) override {
        攻击特效脚本::命中回调(回调效果, 特效绑定角色, 命中目标);
        ++命中回调次数;
        最近绑定角色 = 特效绑定角色;
    }
};

// One hit box's description with quiet defaults; each test overrides what it is about.
struct 框描述 {
    // Lowest and highest reachable height, in that order. 行of reads both entries with at(), so a
    // band with fewer than two throws std::out_of_range instead of making a box; short bands are
    // tested on Attack::高度可及 directly.
    std::vector<float> 对空范围{0, 6};
    float 持续时间 = 1;
    int 伤害 = 100;
    int 强度 = 1;
    std::string 给豆类型 = "普攻";
    std::string 浮空效果 = "暂无";
    float 浮空参数 = 0;
    std::string 站立效果 = "暂无";
    float 站立参数 = 0;
    std::string 躺地效果 = "暂无";
    float 躺地参数 = 0;
    std::string 抓取效果 = "暂无";
    float 抓取参数 = 0;
    std::string 破抓标志;
    std::string 击退效果 = "暂无";
    int 击退强度 = 1;
    int 击退方向 = 1;
    std::string 吸附效果 = "暂无";
    float 吸附水平位置 = 0;
    float 吸附时间 = 0;
    float 吸附速度 = 0;
    float 卡肉时间 = 0;
    std::string 特效类型 = "暂无";
    int 特效参数 = 0;
    // An index beyond the clip list plays nothing, as the sound test checks with this same number,
    // so hits stay silent unless a test picks another index.
    int 音效 = 1000;
    std::string 滤镜 = "暂无";
    std::string 回调 = "暂无";
};

// Turns a 框描述 into a row, lets the director spawn the box from it, and then works in one of two
// ways. Either frames are stepped and the box's trigger lists the target, which also exercises the
// cadence, or 测一次 lists a distant target by hand and judges it at once, which isolates the outcome
// of a single hit.
class AttackBoxTest : public BoxTestFixture {
protected:
    // The seed goes to engine::Random in SetUp before each test, so random results such as spark
    // jitter repeat from run to run.
    AttackBoxTest() : BoxTestFixture(5) {}

    // A fighter of the test fighter class that counts its hit hook.
    AttackBoxTest角色* 角色(const std::string& 归属, float x, float y = 0) {
        return 建角色<AttackBoxTest角色>("AttackBoxTest角色", 归属, x, y);
    }

    // Builds a root with a child 本体 that carries the component, and places the root before 初始化
    // binds owner, side and facing. The side is passed separately from the owner, so a test can
    // make an effect that fights for the other side.
    AttackBoxTest特效* 特效(Character* owner, const std::string& 归属, int 方向, float x = 0, float y = 0) {
        engine::GameObject* root = world.CreateObject("AttackBoxTest特效");
        root->transform()->localPosition = {x, y, 0};
        auto* fx = root->CreateChild("本体")->AddComponent<AttackBoxTest特效>();
        fx->初始化(owner, 归属, 方向, "", 0);
        return fx;
    }

    // The description as a row, its pull position as given.
    static 攻击框行 行of(const 框描述& d, engine::Vec2 size, 框跟随值 跟随) {
        // Designated initialisers must follow the declaration order of 攻击框行, so a field moved
        // there has to move here too. The c_str() pointers point into d, which therefore has to
        // stay alive and unchanged for as long as the row may read them; the callers below keep d
        // for the whole spawn call.
        return {.说明 = "测试", .给豆类型 = d.给豆类型.c_str(), .伤害 = d.伤害, .强度 = d.强度, .跟随 = 跟随,
                .宽 = size.x, .深 = size.y, .持续 = d.持续时间, .高度 = {.低 = d.对空范围.at(0), .高 = d.对空范围.at(1)},
                .浮空 = {d.浮空效果.c_str(), d.浮空参数, "空中受击1"}, .站立 = {d.站立效果.c_str(), d.站立参数, "地面受击1"},
                .躺地 = {d.躺地效果.c_str(), d.躺地参数, "躺地"}, .击退 = {d.击退效果.c_str(), d.击退强度, 10, 20},
                .卡肉 = d.卡肉时间, .音效 = d.音效, .火花 = {d.特效类型.c_str(), d.特效参数},
                .被抓 = {d.抓取效果.c_str(), d.抓取参数, "受击动作"}, .破抓标志 = d.破抓标志.c_str(), .击退方向 = d.击退方向,
                .吸附 = {d.吸附效果.c_str(), d.吸附水平位置, d.吸附时间, d.吸附速度}, .命中滤镜 = d.滤镜.c_str(),
                .命中回调 = d.回调.c_str()};
    }

    攻击框* 出框(Character* owner, engine::Vec2 at, engine::Vec2 size, const 框描述& d,
                 框跟随值 跟随 = "不跟随") {
        // The director may return null, and that is passed on as a null box, so tests that depend
        // on the spawn assert the result first.
        engine::GameObject* object = director->生成攻击框(行of(d, size, 跟随), at, 1, owner);
        return object ? object->GetComponent<攻击框>() : nullptr;
    }

    攻击框* 特效出框(Character* owner, 攻击特效脚本* fx, engine::Vec2 at, engine::Vec2 size, const 框描述& d,
                     框跟随值 跟随 = "不跟随") {
        // Differs from 出框 in handing fx to the director as the source of the box; side, facing,
        // hit sounds and callbacks are then expected to come from the effect and not from the
        // owner.
        engine::GameObject* object = director->生成攻击框(行of(d, size, 跟随), at, 1, owner, fx);
        return object ? object->GetComponent<攻击框>() : nullptr;
    }

    // Lists the target by hand (as its trigger entry would) and tests it once.
    static void 测一次(攻击框& box, Character& target) {
        // The entry has to be in the list before the judgement, because being removed from it or
        // left in it is part of the result. No frame is stepped, so neither the trigger nor the
        // re-test clock has a say in this hit.
        box.allEnemys.emplace_back(&target);
        box.攻击命中判定(&target);
    }
    static bool 已列出(const 攻击框& box, const Character* target) {
        // Compares the checked handles with the raw pointer, so an entry whose fighter has been
        // destroyed does not match a live target.
        return std::any_of(box.allEnemys.begin(), box.allEnemys.end(),
                           [&](const engine::Ref<Character>& r) { return r == target; });
    }

    // Active pure effects made from the template `name`.
    std::vector<engine::GameObject*> 火花(const std::string& name) const {
        std::vector<engine::GameObject*> out;
        // Instances carry the template's name with "(Clone)" added. Matching the whole name keeps
        // the three spark templates apart when sparks of several kinds are in the world.
        for (纯特效脚本* pure : world.FindObjectsOfType<纯特效脚本>())
            if (pure->gameObject()->name == name + "(Clone)") out.push_back(pure->gameObject());
        return out;
    }
};

TEST_F(AttackBoxTest, AStandingTargetUnder触地IsHitEveryThirdFrameAt60FramesPerSecond) {
    AttackBoxTest角色* owner = 角色("己方", 0);
    AttackBoxTest角色* target = 角色("敌方", 1);
    框描述 d;
    d.站立效果 = "触地";
    // Small enough that the target survives the whole run: even 15 hits in 45 frames take just 150
    // of its 10000 health.
    d.伤害 = 10;
    ASSERT_NE(出框(owner, {1, 0}, {3, 2}, d), nullptr);

    engine::HeadlessRunner runner(world);
    std::vector<uint64_t> hitFrames;
    int health = target->当前血量;
    for (int frame = 1; frame <= 45; ++frame) {
        runner.StepFrame();
        // A hit is recognised by the drop since the previous frame, so the stored health has to be
        // refreshed after the comparison on each pass.
        if (target->当前血量 < health) hitFrames.push_back(runner.framesRun());
        health = target->当前血量;
    }
    // At one hit in three frames, 45 frames allow 15 hits. Asking for 12 leaves 9 frames for the
    // trigger entry and the first test, and keeps the spacing loop below from passing on an empty
    // list.
    ASSERT_GE(hitFrames.size(), 12u);
    for (size_t i = 1; i < hitFrames.size(); ++i) EXPECT_EQ(hitFrames[i] - hitFrames[i - 1], 3u) << "hit " << i;
    // "触地" on a fighter that is not lying deals damage only: no reaction, no hit hook.
    EXPECT_EQ(target->受击状态, 受击态::无);
    EXPECT_EQ(target->受击事件次数, 0);
    // Also rules out two hits in one frame: they would be recorded as one entry but cost 20
    // health, and the sum would no longer match.
    EXPECT_EQ(target->当前血量, 10000 - 10 * static_cast<int>(hitFrames.size()));
}

TEST_F(AttackBoxTest, TheFirstReTestComesOnceAHundredthOfASecondOfGameTimeHasPassed) {
    AttackBoxTest角色* owner = 角色("己方", 0);
    AttackBoxTest角色* target = 角色("敌方", 50);  // far away: listed by hand, no trigger
    框描述 d;
    d.站立效果 = "纯伤害";
    攻击框* box = 出框(owner, {0, 0}, {1, 1}, d);
    ASSERT_NE(box, nullptr);
    box->allEnemys.emplace_back(target);
    world.time.timeScale = 0;  // paused: the box's clock stands still
    // Five times the 0.01 s threshold in real time, yet no hit may come, because at time scale 0
    // no game time passes.
    world.Step(0.05f);
    EXPECT_EQ(target->当前血量, 10000);
    world.time.timeScale = 1;
    // 0.009 s of game time is just under the threshold. The 0.002 s step further down brings the
    // sum to 0.011 s, and the default damage of 100 takes the health from 10000 to 9900.
    world.Step(0.009f);
    EXPECT_EQ(target->当前血量, 10000);
    world.Step(0.002f);
    EXPECT_EQ(target->当前血量, 9900);
    EXPECT_FALSE(已列出(*box, target));
}

TEST_F(AttackBoxTest, TheHeightBandReachesABodyWhoseBottomOrTopLiesInside) {
    struct Case {
        const char* what;
        std::vector<float> band;
        float bottom, top;
        bool reached;
    };
    // A body is reached when its bottom or its top lies within the band, edges included. With band
    // 1 to 2, a body from 0 to 3 is missed although the two overlap, since neither 0 nor 3 lies
    // between 1 and 2. With band 0 to 2 the same body is reached through its bottom at 0.
    const Case cases[] = {
        {"body inside the band", {0, 6}, 0, 4.5f, true},
        {"bottom inside", {1, 2}, 1.5f, 6, true},
        {"top inside", {1, 2}, -1, 1.5f, true},
        {"band strictly inside the body", {1, 2}, 0, 3, false},
        {"band from the floor", {0, 2}, 0, 3, true},
        {"body above the band", {0, 2}, 2.5f, 5, false},
        {"body below the band", {3, 5}, 0, 2.9f, false},
        {"touching edges count", {3, 5}, 0, 3, true},
        {"a band of one entry reaches nothing", {0}, 0, 3, false},
        {"no band reaches nothing", {}, 0, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Attack::高度可及(c.band, c.bottom, c.top), c.reached);
    }
}

TEST_F(AttackBoxTest, TheBodyHeightComesFromTheFirstEntryStandingAndTheSecondAirborneOrLying) {
    AttackBoxTest角色* owner = 角色("己方", 0);
    AttackBoxTest角色* target = 角色("敌方", 50);
    框描述 d;
    d.对空范围 = {4, 6};  // reaches the top of a body of 4.5 from the floor, not one of 2.5
    // The three states get a damaging effect each, so when damage is missing the height band is
    // the cause and not an ignored effect.
    d.站立效果 = "纯伤害";
    d.浮空效果 = "纯伤害";
    d.躺地效果 = "纯伤害";
    for (const 受击状态值 state : {受击态::无, 受击态::躺地, 受击态::浮空}) {
        SCOPED_TRACE(state);
        攻击框* box = 出框(owner, {0, 0}, {1, 1}, d);
        target->受击状态 = state;
        // The target is shared by the rounds and has already lost health in the first one, so the
        // comparison needs the value just before this hit and not the starting 10000.
        const int before = target->当前血量;
        测一次(*box, *target);
        EXPECT_EQ(target->当前血量 < before, state == "无");
        EXPECT_EQ(已列出(*box, target), state != "无");  // unreachable: stays listed
    }
}

TEST_F(AttackBoxTest, TheTargetsStateChoosesTheEffectParameterAndStrength) {
    struct Case {
        const char* what;
        受击状态值 state;
        float height;
        const char* tag;
        int armour;
        float stun;  // the 僵直计时 the chosen row gives; 0: no reaction
        bool damaged;
        bool listed;
    };
    // Every row stuns, with its own time; the box's strength is 0, the grabbed row passes 2.
    const Case cases[] = {
        {"airborne", "浮空", 1, "暂无", 0, 0.3f, true, false},
        {"free above 0.1 counts as airborne", "无", 0.2f, "暂无", 0, 0.3f, true, false},
        {"free at 0.1 stands", "无", 0.1f, "暂无", 0, 0.5f, true, false},
        {"stunned on the ground stands", "僵直", 0, "暂无", 0, 0.5f, true, false},
        {"lying", "躺地", 0, "暂无", 0, 0.7f, true, false},
        {"grabbed under the break tag, with strength 2", "抓取", 0, "破甲", 2, 0.9f, true, false},
        {"grabbed under another tag: damage only", "抓取", 0, "别的", 0, 0, true, false},
        {"dead: nothing, stays listed", "死亡", 0, "暂无", 0, 0, false, true},
    };
    AttackBoxTest角色* owner = 角色("己方", 0);
    框描述 d;
    // The grabbed row's target has armour level 2, which a strength of 0 could not get through.
    // Its stun of 0.9 s therefore shows that the grabbed case passes its own strength instead of
    // the box's.
    d.强度 = 0;
    d.浮空效果 = "僵直";
    d.浮空参数 = 0.3f;
    d.站立效果 = "僵直";
    d.站立参数 = 0.5f;
    d.躺地效果 = "僵直";
    d.躺地参数 = 0.7f;
    d.抓取效果 = "僵直";
    d.抓取参数 = 0.9f;
    d.破抓标志 = "破甲";
    float x = 50;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new target for each row keeps stun time, state and health from carrying over. The
        // targets stand from x = 60 onwards, far from the box at 0, so the trigger does not
        // interfere.
        AttackBoxTest角色* target = 角色("敌方", x += 10);
        target->受击状态 = c.state;
        // State and height are set as plain fields, without a launch, so that the limit can be
        // probed exactly: a free fighter at 0.2 takes the airborne row (0.3 s) and one at 0.1 the
        // standing row (0.5 s).
        target->浮空高度 = c.height;
        target->抓取标志 = c.tag;
        target->霸体等级 = c.armour;
        攻击框* box = 出框(owner, {0, 0}, {1, 1}, d);
        测一次(*box, *target);
        EXPECT_FLOAT_EQ(target->僵直计时, c.stun);
        // Without a reaction the state must be the one set above: the target grabbed under another
        // tag stays 抓取 although it was damaged, and the dead one stays 死亡.
        EXPECT_EQ(target->受击状态, c.stun > 0 ? 受击态::僵直 : c.state);
        EXPECT_EQ(target->当前血量 < 10000, c.damaged);
        EXPECT_EQ(已列出(*box, target), c.listed);
    }
}

TEST_F(AttackBoxTest, EachEffectKindDealsRemovesSettlesAndCallsBackAsItsRowSays) {
    struct Case {
        const char* kind;
        bool lying;
        bool damaged;
        bool removed;
        int hitHooks;   // 受击事件 runs only at the block settlement of the reaction rows
        int callbacks;
    };
    // Removal decides whether a target can be hit again without leaving the box. 触地 on a standing
    // target and an unknown effect name both deal damage but leave the target listed, so later
    // re-tests would hit it again. 检测 calls back without damage, 纯吸附 removes without either, and
    // 暂无 leaves the target listed for a later change of state.
    const Case cases[] = {
        {"击飞", false, true, true, 1, 1},
        {"击落", false, true, true, 1, 1},
        {"僵直", false, true, true, 1, 1},
        {"浮空", false, true, true, 1, 1},
        {"触地", true, true, true, 1, 1},
        {"触地", false, true, false, 0, 1},
        {"纯伤害", false, true, true, 0, 1},
        {"纯吸附", false, false, true, 0, 0},
        {"检测", false, false, true, 0, 1},
        {"暂无", false, false, false, 0, 0},
        {"乱写的效果", false, true, false, 0, 1},
    };
    float x = 50;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + (c.lying ? " lying" : " standing"));
        // A new owner for each row, because its callback counter and last callback values would
        // otherwise still hold those of the previous row.
        AttackBoxTest角色* owner = 角色("己方", 0);
        AttackBoxTest角色* target = 角色("敌方", x += 10);
        if (c.lying) target->受击状态 = "躺地";
        框描述 d;
        d.站立效果 = c.kind;
        d.站立参数 = 0.5f;
        // The lying row gets the same kind as the standing row, so the two 触地 cases differ in the
        // target's state alone.
        d.躺地效果 = c.kind;
        d.躺地参数 = 0.5f;
        d.回调 = "测试回调";
        攻击框* box = 出框(owner, {0, 0}, {1, 1}, d);
        测一次(*box, *target);
        EXPECT_EQ(target->当前血量 < 10000, c.damaged);
        EXPECT_EQ(已列出(*box, target), !c.removed);
        EXPECT_EQ(target->受击事件次数, c.hitHooks);
        // The box has no bound effect here, so the callback goes to the owning fighter.
        EXPECT_EQ(owner->命中回调次数, c.callbacks);
        if (c.callbacks) {
            EXPECT_EQ(owner->最近回调效果, "测试回调");
            EXPECT_EQ(owner->最近命中目标.Get(), target);
        }
    }
}

TEST_F(AttackBoxTest, A触地HitOnALyingTargetStunsItOnlyWhileItCanRise) {
    for (bool canRise : {true, false}) {
        SCOPED_TRACE(canRise);
        AttackBoxTest角色* owner = 角色("己方", 0);
        AttackBoxTest角色* target = 角色("敌方", 50);
        target->受击状态 = "躺地";
        target->是否可起立 = canRise;
        框描述 d;
        d.躺地效果 = "触地";
        d.躺地参数 = 0.5f;
        d.卡肉时间 = 0.1f;
        测一次(*出框(owner, {0, 0}, {1, 1}, d), *target);
        // A target that cannot rise keeps lying, yet the hit still counts as a reaction hit: the
        // hook and the hit-stop checks below hold in both rounds.
        EXPECT_EQ(target->受击状态, canRise ? 受击态::僵直 : 受击态::躺地);
        if (canRise) {
            EXPECT_FLOAT_EQ(target->僵直计时, 0.5f - 0.1f);  // the stun minus the hit-stop
        }
        EXPECT_TRUE(target->是否时停);  // the hit-stop applies either way
        EXPECT_EQ(target->受击事件次数, 1);
    }
}

TEST_F(AttackBoxTest, SuperArmourRefusesReactionsWeakerThanItsLevelButNotTheDamage) {
    struct Case {
        const char* what;
        int strength;
        bool shield;  // 护盾: level 3, else a timed super armour: level 2
        bool launched;
    };
    const Case cases[] = {
        {"strength 1 against super armour", 1, false, false},
        {"strength 2 against super armour", 2, false, true},
        {"strength 2 against a shield", 2, true, false},
        {"strength 3 against a shield", 3, true, true},
    };
    float x = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A real attack: the test fighter's normal attack spawns its box at frame 4 of its clip.
        const engine::GameObject* tpl = engine::Resources::Load("测试角色");
        ASSERT_NE(tpl, nullptr);
        auto* owner = world.Instantiate(*tpl, engine::Vec3{x, 0, 0}, engine::Vec3{})->GetComponentInChildren<TestFighter>();
        owner->角色归属 = owner->角色控制方 = "己方";
        // Switches critical hits off, as the fixture does for fighters built by hand; a crit would
        // break the exact damage check below.
        owner->暴击率 = -1;
        owner->对站立效果 = "击飞";
        owner->对站立参数 = 10;
        owner->普攻强度 = c.strength;
        AttackBoxTest角色* target = 角色("敌方", x + 2);
        // Earlier pairs stay in the world, so the next pair is set 100 units further on, out of
        // reach of their attacks. The wide stage of the fixture leaves room for this.
        x += 100;
        帧(1);
        if (c.shield) target->护盾(0);
        else target->霸体(2);
        owner->使用普攻();
        // Stops in the frame the hit lands, so the launch state is read right after it, before the
        // target can come down. If no hit comes within 30 frames, the damage check fails.
        for (int i = 0; i < 30 && target->当前血量 == 10000; ++i) 帧(1);
        EXPECT_EQ(target->当前血量, 10000 - owner->普攻伤害);
        // A reaction goes through when the strength is at least the armour level: 2 against level
        // 2 launches, 2 against level 3 does not. The damage above is the same in the four cases.
        EXPECT_EQ(target->受击状态 == "浮空", c.launched);
    }
}

TEST_F(AttackBoxTest, TwoOpponentsInsideAreHitAtTheSameTickAndTheOwnSideIsNeverListed) {
    AttackBoxTest角色* owner = 角色("己方", 0);
    AttackBoxTest角色* first = 角色("敌方", 1);
    AttackBoxTest角色* second = 角色("敌方", 1.5f);
    AttackBoxTest角色* ally = 角色("己方", 1.2f);
    框描述 d;
    d.站立效果 = "纯伤害";
    攻击框* box = 出框(owner, {1, 0}, {4, 2}, d);
    // The loop ends in the very frame the first opponent is hit. The second must have lost its
    // health by then as well, which shows that one re-test covers both.
    for (int i = 0; i < 10 && first->当前血量 == 10000; ++i) 帧(1);
    EXPECT_EQ(first->当前血量, 9900);
    EXPECT_EQ(second->当前血量, 9900);
    EXPECT_EQ(ally->当前血量, 10000);
    EXPECT_FALSE(已列出(*box, ally));
    // Affected once per entry: staying inside does not hit them again.
    帧(20);
    EXPECT_EQ(first->当前血量, 9900);
    EXPECT_EQ(second->当前血量, 9900);
}

// A box that changes sides (a reflected projectile) spares the fighters it listed before that are
// now of its own side.
TEST_F(AttackBoxTest, ABoxThatChangedSidesSparesTheFightersOfItsNewSide) {
    AttackBoxTest角色* owner = 角色("己方", 0);
    AttackBoxTest角色* target = 角色("敌方", 1);
    框描述 d;
    d.站立效果 = "纯伤害";
    target->无敌();  // listed, not hit yet
    攻击框* box = 出框(owner, {1, 0}, {3, 2}, d);
    帧(10);
    // Without this entry the unharmed target at the end would prove nothing, since it might just
    // never have been listed.
    ASSERT_TRUE(已列出(*box, target));
    // Only the box changes sides; its owner remains 己方. The side check therefore has to use the
    // box's own 归属 at the time of the hit and not the owner's side or the side at entry.
    box->归属 = "敌方";
    target->无敌解除();
    帧(10);
    EXPECT_EQ(target->当前血量, 10000);
}

TEST_F(AttackBoxTest, AStandingTargetTheBoxIgnoresIsHitByTheAirborneRowOnceLaunched) {
    AttackBoxTest角色* owner = 角色("己方", 0);
    AttackBoxTest角色* target = 角色("敌方", 1);
    框描述 d;
    // Reaches far above the default 6, so that the launched body does not leave the height band
    // before the next re-test.
    d.对空范围 = {0, 20};
    d.站立效果 = "暂无";
    d.浮空效果 = "纯伤害";
    // Deep enough that the raised body (its collider rises with the sprite) stays inside.
    攻击框* box = 出框(owner, {1, 0}, {3, 6}, d);
    帧(10);
    EXPECT_EQ(target->当前血量, 10000);
    EXPECT_TRUE(已列出(*box, target));
    target->击飞(5, 2, "空中受击1");
    帧(3);  // the next re-test comes within three frames
    EXPECT_EQ(target->当前血量, 9900);
    EXPECT_FALSE(已列出(*box, target));
}

TEST_F(AttackBoxTest, AnInvincibleTargetIsSkippedAndStaysListed) {
    AttackBoxTest角色* owner = 角色("己方", 0);
    AttackBoxTest角色* target = 角色("敌方", 1);
    框描述 d;
    d.站立效果 = "纯伤害";
    target->无敌();
    攻击框* box = 出框(owner, {1, 0}, {3, 2}, d);
    帧(10);
    EXPECT_EQ(target->当前血量, 10000);
    // The trigger reports an entry once, and the target does not leave the box. Staying listed is
    // what allows the hit soon after the invincibility ends.
    EXPECT_TRUE(已列出(*box, target));
    target->无敌解除();
    帧(3);
    EXPECT_EQ(target->当前血量, 9900);
}

TEST_F(AttackBoxTest, ABoxWhoseOwnerIsGoneDealsNoDamageAndCallsNoCallback) {
    for (bool ownerGone : {false, true}) {
        SCOPED_TRACE(ownerGone ? "owner gone" : "owner alive");
        AttackBoxTest角色* owner = 角色("己方", 0);
        AttackBoxTest角色* target = 角色("敌方", 30);  // outside until the owner's fate is settled
        AttackBoxTest特效* fx = 特效(owner, "己方", 1);
        框描述 d;
        d.站立效果 = "纯伤害";
        d.回调 = "测试回调";
        攻击框* box = 特效出框(owner, fx, {1, 0}, {3, 2}, d);
        ASSERT_NE(box, nullptr);
        // Destroys the whole fighter tree by its root while the box and the effect live on, so the
        // box's owner handle no longer resolves when the target arrives.
        if (ownerGone) world.Destroy(owner->底座对象());
        帧(1);
        // Moves the base into the box, so the target is listed by a real trigger entry during the
        // frames that follow.
        target->底座位置->SetPosition({1, 0, 0});
        帧(10);
        EXPECT_EQ(target->当前血量, ownerGone ? 10000 : 9900);
        EXPECT_EQ(fx->命中回调次数, ownerGone ? 0 : 1);
        if (!ownerGone) {
            EXPECT_EQ(fx->最近绑定角色.Get(), owner);
            EXPECT_EQ(owner->命中回调次数, 0);  // a bound effect takes the callback, not the owner
        }
        // With the owner gone the hit is given up before it is settled, so the target is not taken
        // off the list.
        EXPECT_EQ(已列出(*box, target), ownerGone);
        // The box of this round lasts a second and is still there in the next round. With its
        // owner destroyed it deals no damage, so it cannot hit the next round's target and spoil
        // the expected 10000.
        if (!ownerGone) world.Destroy(owner->底座对象());
        world.Destroy(target->底座对象());
        帧(1);
    }
}

TEST_F(AttackBoxTest, AnEffectBackInThePoolOrTakenForAnotherUseGetsNoCallbackFromTheOldBox) {
    AttackBoxTest角色* owner = 角色("己方", 0);
    AttackBoxTest角色* other = 角色("己方", -30);
    AttackBoxTest角色* target = 角色("敌方", 1);
    AttackBoxTest特效* fx = 特效(owner, "己方", 1, -40);
    框描述 d;
    d.站立效果 = "纯伤害";
    d.回调 = "测试回调";
    d.音效 = 0;
    攻击框* box = 特效出框(owner, fx, {1, 0}, {3, 2}, d);
    EXPECT_EQ(box->当前特效(), fx);
    fx->对象池销毁();
    fx->初始化(other, "己方", 1, "", 0);  // the pooled effect now serves another owner
    // The effect object is the same one and still exists, so checking that it is alive would not
    // be enough: the box has to notice that the use it was bound to has ended.
    EXPECT_EQ(box->当前特效(), nullptr);
    帧(10);
    EXPECT_EQ(target->当前血量, 9900);  // the box's owner is alive: the damage stands
    EXPECT_EQ(fx->命中回调次数, 0);
    // The lost callback is not redirected either: the box's own fighter does not step in for the
    // effect, and the effect's new owner hears nothing.
    EXPECT_EQ(owner->命中回调次数, 0);
    EXPECT_EQ(other->命中回调次数, 0);
}

TEST_F(AttackBoxTest, ABoxCarriedOnTheBodyDiesTheFrameItsOwnerIsHit) {
    AttackBoxTest角色* owner = 角色("己方", 0);
    框描述 d;
    攻击框* carried = 出框(owner, {1, 0}, {3, 2}, d, "跟随底座");
    ASSERT_NE(carried, nullptr);
    EXPECT_TRUE(carried->是否随身框);
    EXPECT_EQ(carried->transform()->parent(), owner->底座位置.Get());
    // The same follow kind from an effect object parents the box to the effect without the flag.
    AttackBoxTest特效* fx = 特效(owner, "己方", 1, 5);
    攻击框* onEffect = 特效出框(owner, fx, {6, 0}, {3, 2}, d, "跟随底座");
    ASSERT_NE(onEffect, nullptr);
    EXPECT_FALSE(onEffect->是否随身框);
    EXPECT_EQ(onEffect->transform()->parent(), fx->底座变换());

    // The boxes are destroyed during the steps below. The handles then compare equal to null,
    // whereas the raw pointers would dangle.
    engine::Ref<攻击框> carriedRef = carried, effectRef = onEffect;
    帧(2);
    // Two frames without a hit on the owner must leave the box alive; otherwise its end below
    // could not be put down to the hit.
    EXPECT_NE(carriedRef, nullptr);
    owner->僵直(5, 1, "地面受击1");
    帧(1);
    EXPECT_EQ(carriedRef, nullptr);
    EXPECT_NE(effectRef, nullptr);
}

TEST_F(AttackBoxTest, ABoxEndsAfterItsDuration) {
    AttackBoxTest角色* owner = 角色("己方", 0);
    框描述 d;
    d.持续时间 = 0.25f;
    engine::Ref<攻击框> box = 出框(owner, {1, 0}, {3, 2}, d);
    帧(14);  // 0.233 s
    EXPECT_NE(box, nullptr);
    // 0.25 s is 15 frames of 1/60 s. The box is checked after 14 frames (0.233 s) and after 16
    // (0.267 s), leaving out frame 15, where rounding of the summed time could decide either way.
    帧(2);
    EXPECT_EQ(box, nullptr);
}

TEST_F(AttackBoxTest, TheBonusIsTheOwnersForTheCategoryTakenAtInitialisation) {
    struct Case {
        const char* category;
        float bonus;
    };
    const Case cases[] = {
        {"普攻", 0.11f}, {"一技能", 0.21f}, {"二技能", 0.41f}, {"组合技", 0.61f},
        {"奥义", 0.81f}, {"秘卷", 1.61f},   {"通灵", 3.21f},   {"别的", 0.01f},
    };
    AttackBoxTest角色* owner = 角色("己方", 0);
    // The general bonus is added to that of the category. As the values double from 0.1 to 3.2, a
    // sum shows which ones went in: 组合技 gives 0.01 + 0.2 + 0.4 = 0.61, both skill bonuses
    // together, and an unknown category just 0.01.
    owner->伤害加成 = 0.01f;
    owner->普攻伤害加成 = 0.1f;
    owner->一技能伤害加成 = 0.2f;
    owner->二技能伤害加成 = 0.4f;
    owner->奥义伤害加成 = 0.8f;
    owner->秘卷伤害加成 = 1.6f;
    owner->通灵伤害加成 = 3.2f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.category);
        框描述 d;
        d.给豆类型 = c.category;
        攻击框* box = 出框(owner, {0, 0}, {1, 1}, d);
        EXPECT_NEAR(box->额外伤害加成, c.bonus, 1e-5f);
    }
    框描述 d;
    攻击框* box = 出框(owner, {0, 0}, {1, 1}, d);
    // Changed after the box was made; reading the owner again would give 5.01 instead of 0.11.
    owner->普攻伤害加成 = 5;
    EXPECT_NEAR(box->额外伤害加成, 0.11f, 1e-5f);  // a snapshot
}

TEST_F(AttackBoxTest, SideAndKnockBackDirectionComeFromTheOwnerOrTheEffect) {
    AttackBoxTest角色* owner = 角色("己方", 0);
    owner->设置朝向(-1);
    框描述 d;
    d.击退方向 = 1;
    攻击框* own = 出框(owner, {0, 0}, {1, 1}, d);
    EXPECT_EQ(own->归属, "己方");
    // The row's direction is multiplied by the facing: 1 times -1 gives -1.
    EXPECT_EQ(own->击退方向, -1);
    EXPECT_EQ(own->绑定角色.Get(), owner);

    // An effect turned over to the other side: the box takes the effect's side and facing.
    AttackBoxTest特效* fx = 特效(owner, "敌方", 1);
    d.击退方向 = -1;
    攻击框* onEffect = 特效出框(owner, fx, {0, 0}, {1, 1}, d);
    EXPECT_EQ(onEffect->归属, "敌方");
    // -1 times the effect's facing of 1 gives -1. Had the owner's facing of -1 been used, the
    // result would be 1, so this check tells the two sources apart.
    EXPECT_EQ(onEffect->击退方向, -1);
    EXPECT_EQ(onEffect->绑定特效.Get(), fx);
}

TEST_F(AttackBoxTest, SkillHitsGiveOnePointPerUseAndComboHitsAtMostTwo) {
    struct Case {
        const char* category;
        int hits;
        int points;  // starting from 0 of at most 4
        bool skillOne, skillTwo;
    };
    const Case cases[] = {
        {"一技能", 3, 1, true, false}, {"二技能", 2, 1, false, true}, {"组合技", 3, 2, true, true},
        {"普攻", 3, 0, false, false},  {"奥义", 2, 0, false, false},
    };
    AttackBoxTest角色* target = 角色("敌方", 50);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.category);
        // The hit flags live on the owner and limit the points to one per skill use, so each row
        // needs an owner whose flags are not set yet.
        AttackBoxTest角色* owner = 角色("己方", 0);
        owner->当前奥义点数 = 0;
        框描述 d;
        d.给豆类型 = c.category;
        d.站立效果 = "纯伤害";
        // Each hit comes from a new box, which shows that the limit does not depend on the box:
        // three 一技能 boxes still give 1 point, and three 组合技 boxes give 2, one for each skill flag.
        for (int i = 0; i < c.hits; ++i) 测一次(*出框(owner, {0, 0}, {1, 1}, d), *target);
        EXPECT_EQ(owner->当前奥义点数, c.points);
        EXPECT_EQ(owner->一技能命中, c.skillOne);
        EXPECT_EQ(owner->二技能命中, c.skillTwo);
    }
    // Full points: the flag is still set, the points stay.
    AttackBoxTest角色* owner = 角色("己方", 0);
    owner->当前奥义点数 = owner->总奥义点数;
    框描述 d;
    d.给豆类型 = "一技能";
    d.站立效果 = "纯伤害";
    测一次(*出框(owner, {0, 0}, {1, 1}, d), *target);
    EXPECT_EQ(owner->当前奥义点数, owner->总奥义点数);
    EXPECT_TRUE(owner->一技能命中);
}

TEST_F(AttackBoxTest, TheFlashSetsTheTableColourAndAmountAndAnUnknownNameTouchesNothing) {
    struct Case {
        const char* name;
        bool known;
        engine::Color colour;
        float amount;
    };
    const Case cases[] = {
        {"闪白", true, {1, 1, 1, 1}, 0.7f},
        {"闪黑", true, {0, 0, 0, 1}, 0.95f},
        {"闪黄", true, {1, 0.92156863f, 0.015686275f, 1}, 0.95f},
        {"闪紫", true, {0.65f, 0, 1, 1}, 0.75f},
        {"闪橙", false, {}, 0},
    };
    AttackBoxTest角色* owner = 角色("己方", 0);
    float x = 50;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new target for each colour, so its sprite material starts without the flash
        // properties. HasFloat then shows whether this hit wrote them.
        AttackBoxTest角色* target = 角色("敌方", x += 10);
        engine::SpriteView* sprite = target->角色贴图.Get();
        ASSERT_NE(sprite, nullptr);
        框描述 d;
        d.站立效果 = "纯伤害";
        d.滤镜 = c.name;
        测一次(*出框(owner, {0, 0}, {1, 1}, d), *target);
        EXPECT_EQ(sprite->material.HasFloat("_FlashAmount"), c.known);
        if (c.known) {
            EXPECT_FLOAT_EQ(sprite->material.GetFloat("_FlashAmount"), c.amount);
            EXPECT_EQ(sprite->material.GetColor("_FlashColor"), c.colour);
        }
        帧(20);  // 0.33 s: a known flash has ended, an unknown one never started a timer
        // The end of a flash sets the amount to 0 but keeps the property, so the property is still
        // there for a known name and still missing for an unknown one.
        EXPECT_EQ(sprite->material.HasFloat("_FlashAmount"), c.known);
        if (c.known) {
            EXPECT_FLOAT_EQ(sprite->material.GetFloat("_FlashAmount"), 0);
        }
    }
}

TEST_F(AttackBoxTest, HitSoundsComeFromTheEffectOrTheOwnerAndAnIndexOutsideThePlaysNothing) {
    world.CreateObject("音频管理")->AddComponent<音频管理脚本>();
    engine::SoundClipLibrary::Register("AttackBoxTest.角色命中", 0.3f);
    engine::SoundClipLibrary::Register("AttackBoxTest.特效命中", 0.3f);
    auto playing = [&](const std::string& clip) {
        int n = 0;
        for (engine::AudioSource* source : world.FindObjectsOfType<engine::AudioSource>())
            if (source->clip == clip && source->isPlaying()) ++n;
        return n;
    };
    AttackBoxTest角色* owner = 角色("己方", 0);
    owner->命中音效 = {"AttackBoxTest.无声", "AttackBoxTest.角色命中"};
    AttackBoxTest特效* fx = 特效(owner, "己方", 1);
    fx->命中音效 = {"AttackBoxTest.特效命中"};
    框描述 d;
    攻击框* own = 出框(owner, {0, 0}, {1, 1}, d);
    攻击框* onEffect = 特效出框(owner, fx, {0, 0}, {1, 1}, d);

    struct Case {
        攻击框* box;
        int index;
        const char* clip;  // nullptr: nothing plays
    };
    // Index 1 is valid for the fighter's list of two but not for the effect's list of one. The
    // silence of the effect's box at 1 shows that it does not fall back on the owner's list.
    const Case cases[] = {
        {own, 1, "AttackBoxTest.角色命中"}, {own, 2, nullptr},        {own, -1, nullptr},
        {own, 1000, nullptr},               {onEffect, 0, "AttackBoxTest.特效命中"}, {onEffect, 1, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        // No frame is stepped between the rows, so clips started earlier may still be playing. The
        // counts are therefore compared before and after instead of with a fixed number.
        const int ownBefore = playing("AttackBoxTest.角色命中");
        const int fxBefore = playing("AttackBoxTest.特效命中");
        c.box->播放命中音效(c.index);
        const std::string clip = c.clip ? c.clip : "";
        EXPECT_EQ(playing("AttackBoxTest.角色命中"), ownBefore + (clip == "AttackBoxTest.角色命中"));
        EXPECT_EQ(playing("AttackBoxTest.特效命中"), fxBefore + (clip == "AttackBoxTest.特效命中"));
    }
}

TEST_F(AttackBoxTest, SparksArePlacedTurnedAndPlayedByKind) {
    AttackBoxTest角色* owner = 角色("己方", 0);
    // With one entry, index 0 is the sole valid choice for 自定义; the rows with 1 and -1 cover both
    // sides of the list and must make no spark.
    owner->通用特效预制体 = {engine::Resources::Load("打击火花")};
    AttackBoxTest角色* target = 角色("敌方", 3, 1);
    const engine::Vec3 sprite = target->transform()->position();
    框描述 d;
    攻击框* box = 出框(owner, {0, 0}, {1, 1}, d);

    struct Case {
        const char* kind;
        int variant;
        int direction;
        const char* spark;  // template of the spark made; nullptr: none
        const char* state;  // state it plays; nullptr: none
    };
    const Case cases[] = {
        {"打击", 5, -1, "打击火花", "打击特效5"}, {"打击", 6, 1, "打击火花", "打击特效6"},
        {"打击", 2, -1, "打击火花", "打击特效2"}, {"斩击", 3, 1, "斩击火花", "斩击特效3"},
        {"属性", 1, 1, "属性火花", "属性特效1"}, {"自定义", 0, 1, "打击火花", nullptr},
        {"自定义", 1, 1, nullptr, nullptr},       {"自定义", -1, 1, nullptr, nullptr},
        {"火焰", 1, 1, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + std::to_string(c.variant));
        // The pool is emptied before the old sparks are destroyed, so that it cannot hand one of
        // them out again, and the count further down sees just the spark of this row.
        ObjectPool::Instance().对象池初始化();
        for (const char* name : {"打击火花", "斩击火花", "属性火花"})
            for (engine::GameObject* old : 火花(name)) world.Destroy(old);
        帧(1);
        box->命中特效参数 = c.variant;
        box->击退方向 = c.direction;
        box->生成命中特效(target, c.kind);
        size_t made = 0;
        // Counts the three templates together, so a spark made from the wrong one, or an
        // additional one, is noticed as well.
        for (const char* name : {"打击火花", "斩击火花", "属性火花"}) made += 火花(name).size();
        ASSERT_EQ(made, c.spark ? 1u : 0u);
        if (!c.spark) continue;
        std::vector<engine::GameObject*> sparks = 火花(c.spark);
        ASSERT_EQ(sparks.size(), 1u);
        engine::GameObject* spark = sparks[0];
        const engine::Vec3 at = spark->transform()->position();
        EXPECT_FLOAT_EQ(at.x, sprite.x);
        const std::string kind = c.kind;
        if (kind == "属性") {
            EXPECT_FLOAT_EQ(at.y, sprite.y + 2.5f);  // no jitter
            EXPECT_EQ(spark->transform()->parent(), target->transform());
        } else {
            // The base height is 2.5 above the fighter's position with up to 0.3 of jitter either
            // way, hence 2.2 to 2.8.
            EXPECT_GE(at.y, sprite.y + 2.2f);
            EXPECT_LE(at.y, sprite.y + 2.8f);
        }
        const engine::Vec3 euler = spark->transform()->eulerAngles();
        // The stronger variants are directional and turn by 180 degrees about y for direction -1.
        // The row with variant 2 is left out because this rule is checked from 5 upwards.
        if (kind == "打击" && c.variant >= 5) {
            EXPECT_FLOAT_EQ(euler.y, c.direction == -1 ? 180 : 0);
        }
        if (kind == "斩击" || kind == "自定义") {
            EXPECT_GE(euler.z, 0);
            EXPECT_LE(euler.z, 360);
        }
        if (c.state) {
            帧(1);
            EXPECT_EQ(spark->GetComponent<engine::Animator>()->CurrentStateName(), c.state);
        }
    }
}

TEST_F(AttackBoxTest, ASparkOnAnAirborneOrLyingTargetSitsHalfAUnitUp) {
    AttackBoxTest角色* owner = 角色("己方", 0);
    AttackBoxTest角色* target = 角色("敌方", 3);
    target->受击状态 = "躺地";
    const engine::Vec3 sprite = target->transform()->position();
    框描述 d;
    攻击框* box = 出框(owner, {0, 0}, {1, 1}, d);
    box->命中特效参数 = 1;
    // The height is random, so several sparks are made to sample the range of 0.5 plus or minus
    // 0.1; the small margin below allows for float rounding at its ends.
    for (int i = 0; i < 8; ++i) box->生成命中特效(target, "打击");
    std::vector<engine::GameObject*> sparks = 火花("打击火花");
    ASSERT_EQ(sparks.size(), 8u);
    for (engine::GameObject* spark : sparks) {
        EXPECT_GE(spark->transform()->position().y, sprite.y + 0.4f - 1e-5f);
        EXPECT_LE(spark->transform()->position().y, sprite.y + 0.6f + 1e-5f);
    }
}

TEST_F(AttackBoxTest, APullAimsAtTheAnchorPlusItsOffsetAndDealsNoDamage) {
    struct Case {
        const char* kind;
        bool pulled;
        float targetY;  // where a pull aims in depth
    };
    const Case cases[] = {{"水平吸附", true, 2}, {"中心吸附", true, 1}, {"暂无", false, 0}, {"斜向吸附", false, 0}};
    AttackBoxTest角色* owner = 角色("己方", 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        AttackBoxTest角色* target = 角色("敌方", 50, 2);
        框描述 d;
        d.站立效果 = "纯吸附";
        d.给豆类型 = "一技能";
        d.吸附效果 = c.kind;
        d.吸附水平位置 = 1.5f;
        d.吸附时间 = 0.3f;
        d.吸附速度 = 20;
        // The box sits at (4, 1), so a pull aims at x = 4 + 1.5 = 5.5. In depth 水平吸附 keeps the
        // target's own 2, while 中心吸附 takes the box's 1.
        测一次(*出框(owner, {4, 1}, {1, 1}, d), *target);
        EXPECT_EQ(target->是否吸附, c.pulled);
        if (c.pulled) {
            EXPECT_FLOAT_EQ(target->吸附目标位置.x, 5.5f);
            EXPECT_FLOAT_EQ(target->吸附目标位置.y, c.targetY);
            EXPECT_FLOAT_EQ(target->吸附计时, 0.3f);
            EXPECT_FLOAT_EQ(target->吸附速度, 20);
        }
        EXPECT_EQ(target->当前血量, 10000);
        // The category would earn a point on a damaging hit, but a pure pull earns none. The owner
        // is shared by the four rows, so a point given in one would also show in the later ones.
        EXPECT_EQ(owner->当前奥义点数, 2);
        EXPECT_FALSE(owner->一技能命中);
    }
}

TEST_F(AttackBoxTest, TheBoxTemplatesLoadAndEveryNameTheyUseResolves) {
    const std::string dir = engine::ContentDir::FilePath("boxes");
    // Each problem is reported as a failure of its own without stopping the test, so one run lists
    // them together.
    for (const engine::ContentError& problem : engine::CheckAllContent(dir)) ADD_FAILURE() << problem.ToString();
    // The fixture loads the content once for the whole run, so without this reload later tests
    // would work with the templates the check left behind.
    engine::Resources::LoadAll();  // the check replaced the templates of that folder
    for (const char* name : {"攻击框", "抓取框", "墙体框", "打击火花", "斩击火花", "属性火花", "弹墙火花"})
        EXPECT_TRUE(engine::Resources::Has(name)) << name;
    const engine::GameObject* tpl = engine::Resources::Load("攻击框");
    ASSERT_NE(tpl, nullptr);
    EXPECT_NE(tpl->GetComponent<攻击框>(), nullptr);
}

}  // namespace
