// The grab box: which states it seizes, the tag rules, the three grab kinds, armour level 3 and
// the callbacks.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/TestDirector.h"
#include "engine/Animator.h"
#include "engine/BoxTrigger.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Body.h"
#include "engine/SpriteView.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "fighter/Character.h"
#include "fighter/抓取框.h"
#include "fighter/抓取框行.h"
#include "fighter/攻击特效脚本.h"
#include "fighter/纯特效脚本.h"
#include "state/ObjectPool.h"
#include "tests/support/TestFighter.h"

#include "BoxTestFixture.h"

namespace {

// A test fighter that counts its hit hook and the grab callbacks of its own boxes.
class GrabBoxTest角色 : public TestFighter {
    ENGINE_COMPONENT(GrabBoxTest角色)
public:
    // Each counter starts at 0 with its fighter, so a test that needs clean counts makes a new
    // fighter instead of resetting an old one.
    int 受击事件次数 = 0;
    int 抓取回调次数 = 0;
    std::string 最近抓取回调;
    void 受击事件() override {
        // The base version runs first, so the fighter reacts to the hit as it would without the
        // counter and the test only observes.
        TestFighter::受击事件();
        ++受击事件次数;
    }
    void 抓取回调(const std::string& 回调效果, Character* 绑定角色, Character* 命中目标) override {
        TestFighter::抓取回调(回调效果, 绑定角色, 命中目标);
        ++抓取回调次数;
        // Keeps the text of the latest callback; an earlier one is overwritten.
        最近抓取回调 = 回调效果;
    }
};

// An effect script that counts both callbacks and still runs the base versions. Its counters
// beside the owner's show which of the two a box bound to an effect reports to.
class GrabBoxTest特效 : public 攻击特效脚本 {
    ENGINE_COMPONENT(GrabBoxTest特效)
public:
    int 命中回调次数 = 0;
    int 抓取回调次数 = 0;
    void 命中回调(const std::string& 回调效果, Character* 特效绑定角色, Character* 命中目标) override {
        攻击特效脚本::命中回调(回调效果, 特效绑定角色, 命中目标);
        ++命中回调次数;
    }
    void 抓取回调(const std::string& 回调效果, Character* 特效绑定角色, Character* 命中目标) override {
        攻击特效脚本::抓取回调(回调效果, 特效绑定角色, 命中目标);
        ++抓取回调次数;
    }
};

// One grab box's description with quiet defaults.
struct 抓描述 {
    // Low and high end of the height band, in that order. 行of reads both with at(), so a list of
    // fewer than two values throws instead of giving a broken row.
    std::vector<float> 对空范围{0, 6};
    float 持续时间 = 1;
    int 伤害 = 100;
    int 强度 = 1;
    std::string 给豆类型 = "普攻";
    bool 对地 = false;
    // The tag a seized target carries afterwards. 破抓标志 below is the other half of the rule: a
    // target already held can be seized again when the tag it carries equals it.
    std::string 抓取标志 = "新抓取";
    std::string 效果 = "原地抓取";
    float 高度 = 1;
    std::string 动作 = "抓取受击1";
    float 时间 = 1;
    std::string 破抓标志;
    float 水平偏移 = 0;
    std::string 击退效果 = "暂无";
    int 击退方向 = 1;
    float 卡肉时间 = 0;
    float 自身卡肉时间 = 0;
    std::string 特效类型 = "暂无";
    std::string 命中回调 = "暂无";
    std::string 抓取回调 = "暂无";
};

class GrabBoxTest : public BoxTestFixture {
protected:
    GrabBoxTest() : BoxTestFixture(9) {}

    GrabBoxTest角色* 角色(const std::string& 归属, float x, float y = 0) {
        return 建角色<GrabBoxTest角色>("GrabBoxTest角色", 归属, x, y);
    }

    // Builds the effect in two levels: a root that is placed in the world and a child 本体 that
    // carries the script. The follow-grab test needs the split, because the held target is bound
    // to the root and not to the script's own object.
    GrabBoxTest特效* 特效(Character* owner, float x) {
        engine::GameObject* root = world.CreateObject("GrabBoxTest特效");
        root->transform()->localPosition = {x, 0, 0};
        auto* fx = root->CreateChild("本体")->AddComponent<GrabBoxTest特效>();
        fx->初始化(owner, owner->角色归属, 1, "", 0);
        return fx;
    }

    // Takes the last entry of the world's list as the box just made, so it has to be called right
    // after a spawn. Boxes of earlier cases may still be in the world; with no box at all the
    // result is null.
    抓取框* 最新框() const {
        std::vector<抓取框*> boxes = world.FindObjectsOfType<抓取框>();
        return boxes.empty() ? nullptr : boxes.back();
    }

    // The description as a row, its hold offset as given.
    static 抓取框行 行of(const 抓描述& d) {
        // The row stores bare pointers into the strings of d, so it is valid only while d lives
        // and its strings stay unchanged. The helpers below use the row within the call that
        // spawns the box, and d outlives that call.
        return {.说明 = "测试", .给豆类型 = d.给豆类型.c_str(), .伤害 = d.伤害, .强度 = d.强度, .宽 = 1, .深 = 1,
                .高度 = {.低 = d.对空范围.at(0), .高 = d.对空范围.at(1)}, .对地 = d.对地, .抓取标志 = d.抓取标志.c_str(),
                .对抓取效果 = d.效果.c_str(), .抓取高度 = d.高度, .受击动作 = d.动作.c_str(), .抓取时间 = d.时间,
                .破抓标志 = d.破抓标志.c_str(), .偏移 = d.水平偏移, .音效 = 1000, .火花 = {d.特效类型.c_str(), 1},
                .命中回调 = d.命中回调.c_str(), .抓取回调 = d.抓取回调.c_str(), .持续 = d.持续时间,
                .击退 = {d.击退效果.c_str(), 1, 10, 20}, .卡肉 = d.卡肉时间, .自身卡肉 = d.自身卡肉时间,
                .击退方向 = d.击退方向};
    }

    抓取框* 抓框(Character* owner, engine::Vec2 at, const 抓描述& d) {
        director->生成抓取框(行of(d), at, 1, owner);
        return 最新框();
    }

    // Spawns with the same owner as 抓框 but also hands over the effect, which becomes the box's
    // binding for callbacks and follow grabs.
    抓取框* 特效抓框(Character* owner, 攻击特效脚本* fx, engine::Vec2 at, const 抓描述& d) {
        director->生成抓取框(行of(d), at, 1, owner, fx);
        return 最新框();
    }

    // Runs one verdict by hand, with no frame and no overlap in between. The target is listed
    // first because the verdict's result includes whether it takes the target off the list: a
    // target still listed afterwards can be tested again.
    static void 测一次(抓取框& box, Character& target) {
        box.allEnemys.emplace_back(&target);
        box.攻击命中判定(&target);
    }
    static bool 已列出(const 抓取框& box, const Character* target) {
        return std::any_of(box.allEnemys.begin(), box.allEnemys.end(),
                           [&](const engine::Ref<Character>& r) { return r == target; });
    }

    // Sparks are told apart from other pure effects by the name of their template plus the suffix
    // a clone gets. The count covers the whole world, so sparks of earlier cases are in it while
    // they live.
    size_t 火花数() const {
        size_t n = 0;
        for (纯特效脚本* pure : world.FindObjectsOfType<纯特效脚本>())
            if (pure->gameObject()->name == "打击火花(Clone)") ++n;
        return n;
    }
};

// State and tag are set by hand, one verdict runs, and hold, damage and listing are checked
// separately, since a target can be hurt without being held.
TEST_F(GrabBoxTest, WhoIsSeizedDependsOnTheStateTheGroundFlagAndTheTag) {
    struct Case {
        const char* what;
        受击状态值 state;
        bool ground;
        const char* heldTag;  // the target's 抓取标志 before the hit
        bool seized;
        bool damaged;
        bool listed;
    };
    // In each row listed is the opposite of damaged: a target that was hurt is settled and leaves
    // the list, one that got nothing stays on it.
    const Case cases[] = {
        {"free", "无", false, "暂无", true, true, false},
        {"airborne", "浮空", false, "暂无", true, true, false},
        {"stunned", "僵直", false, "暂无", true, true, false},
        {"lying, box not for the ground", "躺地", false, "暂无", false, false, true},
        {"lying, box for the ground", "躺地", true, "暂无", true, true, false},
        {"dead", "死亡", true, "暂无", false, false, true},
        {"held under the break tag", "抓取", false, "旧抓取", true, true, false},
        {"held under another tag: damage only", "抓取", false, "别人的抓取", false, true, false},
    };
    GrabBoxTest角色* owner = 角色("己方", 0);
    抓描述 d;
    // The break tag is the same for all cases. The target held under 旧抓取 matches it and is seized
    // anew; the one under 别人的抓取 does not, so it loses health but keeps its state and tag.
    d.破抓标志 = "旧抓取";
    float x = 50;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Targets stand at 60, 70 and so on up to 130, clear of the box at 0, so the verdict run
        // by hand is the one that counts.
        GrabBoxTest角色* target = 角色("敌方", x += 10);
        target->受击状态 = c.state;
        target->抓取标志 = c.heldTag;
        d.对地 = c.ground;
        抓取框* box = 抓框(owner, {0, 0}, d);
        测一次(*box, *target);
        if (c.seized) {
            EXPECT_EQ(target->受击状态, 受击态::抓取);
            EXPECT_EQ(target->抓取标志, "新抓取");  // the box's tag replaces the old one
            EXPECT_FLOAT_EQ(target->抓取计时, 1);
        } else {
            EXPECT_EQ(target->受击状态, c.state);
            EXPECT_EQ(target->抓取标志, c.heldTag);
        }
        EXPECT_EQ(target->当前血量 < 10000, c.damaged);
        EXPECT_EQ(已列出(*box, target), c.listed);
    }
}

TEST_F(GrabBoxTest, AnUnreachableTargetGetsNothingAndStaysListed) {
    GrabBoxTest角色* owner = 角色("己方", 0);
    GrabBoxTest角色* target = 角色("敌方", 50);
    抓描述 d;
    // A band that starts above the target's body. The miss must leave the target on the list, so a
    // later re-test can still catch it.
    d.对空范围 = {5, 6};
    target->浮空高度 = 0;  // body 0 to 4.5 under a band of 5 to 6
    抓取框* box = 抓框(owner, {0, 0}, d);
    测一次(*box, *target);
    EXPECT_EQ(target->受击状态, 受击态::无);
    EXPECT_EQ(target->当前血量, 10000);
    EXPECT_TRUE(已列出(*box, target));
}

TEST_F(GrabBoxTest, AGrabOfKind暂无DealsNothingAndAnUnknownKindDamagesAtEveryReTest) {
    GrabBoxTest角色* owner = 角色("己方", 0);
    owner->当前奥义点数 = 0;
    GrabBoxTest角色* target = 角色("敌方", 1);
    抓描述 d;
    d.效果 = "暂无";
    d.给豆类型 = "一技能";
    d.命中回调 = "测试命中";
    d.抓取回调 = "测试抓取";
    d.特效类型 = "打击";
    抓取框* box = 抓框(owner, {1, 0}, d);
    // Here the box finds the target through real frames: both are at x 1, and twelve frames leave
    // room for several re-tests.
    帧(12);
    EXPECT_EQ(target->当前血量, 10000);
    EXPECT_EQ(owner->当前奥义点数, 0);
    EXPECT_EQ(owner->命中回调次数, 0);
    EXPECT_EQ(owner->抓取回调次数, 0);
    EXPECT_TRUE(已列出(*box, target));
    // The first box goes before the second is spawned, with a frame in between, so that what
    // follows comes from the new box alone.
    world.Destroy(box->gameObject());
    帧(1);

    // A kind outside the three: damage and feedback at every re-test, no hold, no spark, no
    // block settlement, and the target stays listed.
    d.效果 = "乱抓";
    box = 抓框(owner, {1, 0}, d);
    帧(12);
    // At least three re-tests of 100 damage each must fit into the twelve frames, so health is
    // 9700 or less. The exact number of re-tests is left open.
    EXPECT_LE(target->当前血量, 10000 - 3 * 100);
    EXPECT_EQ(target->受击状态, 受击态::无);
    EXPECT_EQ(owner->当前奥义点数, 1);  // one point per use of the skill
    EXPECT_GE(owner->命中回调次数, 3);
    EXPECT_GE(owner->抓取回调次数, 3);
    EXPECT_EQ(target->受击事件次数, 0);
    EXPECT_EQ(火花数(), 0u);
    EXPECT_TRUE(已列出(*box, target));
}

TEST_F(GrabBoxTest, AFixedGrabKeepsOnlyAHorizontalKnockBackAndHoldsTheTargetAtTheAnchor) {
    struct Case {
        const char* knockBack;
        bool moving;  // 是否击退 afterwards
    };
    const Case cases[] = {{"水平击退", true}, {"暂无", false}, {"乱写", false}, {"停止", false}};
    GrabBoxTest角色* owner = 角色("己方", 0);
    float x = 50;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.knockBack);
        GrabBoxTest角色* target = 角色("敌方", x += 10, 3);
        // The knock-back already running makes the rows differ: a horizontal one replaces the
        // speed 7 with the row's 10, while the other three must stop it and leave 0.
        target->是否击退 = true;  // a knock-back already running
        target->冲刺速度.x = 7;
        抓描述 d;
        d.效果 = "固定抓取";
        d.击退效果 = c.knockBack;
        d.水平偏移 = 1.5f;
        d.高度 = 0.5f;
        测一次(*抓框(owner, {4, 1}, d), *target);
        EXPECT_EQ(target->是否击退, c.moving);
        EXPECT_FLOAT_EQ(target->冲刺速度.x, c.moving ? 10 : 0);
        const engine::Vec3 base = target->底座位置->position();
        // Anchor x 4 plus the offset 1.5 gives 5.5. The depth becomes the anchor's 1, although the
        // target stood at 3.
        EXPECT_FLOAT_EQ(base.x, 5.5f);
        EXPECT_FLOAT_EQ(base.y, 1);
        EXPECT_EQ(target->受击状态, 受击态::抓取);
    }
}

TEST_F(GrabBoxTest, AGrabOnTheSpotHoldsTheTargetWhereItStandsFacingTheGrabber) {
    GrabBoxTest角色* owner = 角色("己方", 0);
    GrabBoxTest角色* target = 角色("敌方", 50, 2);
    // Turned to the right first, so that the -1 expected at the end proves the grab turned it.
    target->设置朝向(1);
    抓描述 d;
    d.效果 = "原地抓取";
    d.高度 = 1.5f;
    d.时间 = 0.8f;
    测一次(*抓框(owner, {4, 1}, d), *target);
    EXPECT_EQ(target->受击状态, 受击态::抓取);
    EXPECT_FLOAT_EQ(target->抓取计时, 0.8f);
    // The anchor at x 4 is ignored: the base stays at 50, and the sprite is lifted 1.5 above it.
    EXPECT_FLOAT_EQ(target->底座位置->position().x, 50);
    EXPECT_FLOAT_EQ(target->transform()->position().y - target->底座位置->position().y, 1.5f);
    // The owner faces right, so the direction is 1 and the held fighter faces left.
    EXPECT_FLOAT_EQ(target->攻击方向.x, -1);
}

TEST_F(GrabBoxTest, AFollowGrabBindsTheTargetToTheOwnerOrToTheEffectsMovingRoot) {
    GrabBoxTest角色* owner = 角色("己方", 0);
    抓描述 d;
    d.效果 = "跟随抓取";
    d.水平偏移 = 2;
    d.高度 = 1;

    GrabBoxTest角色* byOwner = 角色("敌方", 50);
    测一次(*抓框(owner, {0, 0}, d), *byOwner);
    EXPECT_EQ(byOwner->受击状态, 受击态::抓取);
    // With no effect the owner is bound twice, as the fighter and as the base transform to follow.
    EXPECT_EQ(byOwner->跟随抓取绑定对象.Get(), owner);
    EXPECT_EQ(byOwner->跟随抓取绑定位置.Get(), owner->底座位置.Get());

    GrabBoxTest特效* fx = 特效(owner, 20);
    GrabBoxTest角色* byEffect = 角色("敌方", 60);
    测一次(*特效抓框(owner, fx, {0, 0}, d), *byEffect);
    EXPECT_EQ(byEffect->受击状态, 受击态::抓取);
    // With an effect the fighter binding must stay null even though the box has an owner; the
    // effect's root is what the target follows.
    EXPECT_EQ(byEffect->跟随抓取绑定对象.Get(), nullptr);
    EXPECT_EQ(byEffect->跟随抓取绑定位置.Get(), fx->底座变换());
    EXPECT_FLOAT_EQ(byEffect->底座位置->position().x, 22);  // placed at once: root x + offset
}

TEST_F(GrabBoxTest, ATargetOfArmourThreeIsHurtAndSettledButNeitherHeldNorCalledBack) {
    struct Case {
        const char* kind;
        bool shield;  // 护盾: armour 3, else a timed super armour: 2
        bool held;
        int grabCallbacks;
    };
    const Case cases[] = {
        {"固定抓取", true, false, 0}, {"跟随抓取", true, false, 0}, {"原地抓取", true, false, 0},
        {"固定抓取", false, true, 1}, {"跟随抓取", false, true, 1}, {"原地抓取", false, true, 1},
    };
    float x = 50;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + (c.shield ? " shield" : " armour"));
        // A new owner for each case, so its callback counters start at 0 and the expected counts
        // need no reset.
        GrabBoxTest角色* owner = 角色("己方", 0);
        owner->当前奥义点数 = 0;
        GrabBoxTest角色* target = 角色("敌方", x += 10);
        if (c.shield) target->护盾(0);
        else target->霸体(2);
        抓描述 d;
        d.效果 = c.kind;
        d.给豆类型 = "二技能";
        d.命中回调 = "测试命中";
        d.抓取回调 = "测试抓取";
        d.特效类型 = "打击";
        // Sparks of earlier cases may still be alive, so the check compares with the count before
        // the hit.
        const size_t sparks = 火花数();
        抓取框* box = 抓框(owner, {0, 0}, d);
        测一次(*box, *target);
        // Armour does not lower the damage: 10000 less 100 for both levels.
        EXPECT_EQ(target->当前血量, 9900);
        EXPECT_EQ(owner->当前奥义点数, 1);
        EXPECT_EQ(owner->命中回调次数, 1);
        EXPECT_EQ(owner->抓取回调次数, c.grabCallbacks);
        EXPECT_EQ(target->受击状态 == "抓取", c.held);
        EXPECT_EQ(火花数(), sparks + 1);
        EXPECT_EQ(target->受击事件次数, 1);
        // The target leaves the list even when armour 3 refuses the hold, so the same box does not
        // hit it again.
        EXPECT_FALSE(已列出(*box, target));
    }
}

TEST_F(GrabBoxTest, AGrabAppliesNoHitStopToEitherSide) {
    GrabBoxTest角色* owner = 角色("己方", 0);
    GrabBoxTest角色* target = 角色("敌方", 1);
    抓描述 d;
    // Both hit-stop times are set well above zero, so the checks below would show a stop if the
    // grab applied one.
    d.卡肉时间 = 0.3f;
    d.自身卡肉时间 = 0.3f;
    抓框(owner, {1, 0}, d);
    // Stops on the frame the damage lands, because a stop of 0.3 seconds must be looked for before
    // it could run out.
    for (int i = 0; i < 10 && target->当前血量 == 10000; ++i) 帧(1);
    // Without a real grab the two checks that follow would pass for nothing, so the test ends here
    // if none happened.
    ASSERT_EQ(target->受击状态, 受击态::抓取);
    EXPECT_FALSE(target->是否时停);
    EXPECT_FLOAT_EQ(owner->角色动画->speed, 1);
}

TEST_F(GrabBoxTest, ABoxBoundToAnEffectCallsTheEffectAndNotTheOwner) {
    GrabBoxTest角色* owner = 角色("己方", 0);
    GrabBoxTest角色* target = 角色("敌方", 50);
    GrabBoxTest特效* fx = 特效(owner, 20);
    抓描述 d;
    d.命中回调 = "测试命中";
    d.抓取回调 = "测试抓取";
    // The owner is still passed along with the effect, so its two zero counts show that the effect
    // replaces it as receiver.
    测一次(*特效抓框(owner, fx, {0, 0}, d), *target);
    EXPECT_EQ(fx->命中回调次数, 1);
    EXPECT_EQ(fx->抓取回调次数, 1);
    EXPECT_EQ(owner->命中回调次数, 0);
    EXPECT_EQ(owner->抓取回调次数, 0);
}

TEST_F(GrabBoxTest, AGrabBoxWhoseOwnerIsGoneSeizesNobody) {
    GrabBoxTest角色* owner = 角色("己方", 0);
    GrabBoxTest角色* target = 角色("敌方", 1);
    抓描述 d;
    抓取框* box = 抓框(owner, {1, 0}, d);
    // Removes the whole fighter from its base object down, while the box stays in the world.
    world.Destroy(owner->底座对象());
    帧(10);
    EXPECT_EQ(target->受击状态, 受击态::无);
    EXPECT_EQ(target->当前血量, 10000);
    // Being listed shows that the box did reach the target, so the missing damage comes from the
    // missing owner and not from a miss.
    EXPECT_TRUE(已列出(*box, target));
}

}  // namespace
