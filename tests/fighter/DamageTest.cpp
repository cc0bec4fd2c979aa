// Damage, critical hits, air-combo protection, blocking and healing of the fighter base.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/TestDirector.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Body.h"
#include "engine/SpriteView.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/headless/HeadlessRunner.h"
#include "fighter/Character.h"
#include "state/ObjectPool.h"
#include "state/全局管理脚本.h"
#include "tests/support/TestFighter.h"

namespace {

// A fighter that counts its hit hook.
class 受击计数角色 : public Character {
    ENGINE_COMPONENT(受击计数角色)
public:
    int 受击事件次数 = 0;
    void 受击事件() override { ++受击事件次数; }
};

// The first integer roll 0-99 the global generator gives after Seed(seed).
int 首次掷点(uint64_t seed) {
    // A local generator is used so that probing leaves the global one untouched. The result is
    // only a valid prediction while Random(seed) and the global Seed(seed) start the same
    // sequence, and while the hit draws its roll with the same 0 to 99 range.
    engine::Random probe(seed);
    return probe.NextInt(0, 100);
}

// A seed whose first damage roll is `roll`.
uint64_t 掷出(int roll) {
    for (uint64_t seed = 1; seed < 100000; ++seed)
        if (首次掷点(seed) == roll) return seed;
    // ADD_FAILURE marks the test as failed but does not stop it, so a value still has to be
    // returned; the caller carries on with seed 0.
    ADD_FAILURE() << "no seed rolls " << roll;
    return 0;
}

// GoogleTest builds a new fixture for each test, so world, director and recorded numbers start
// afresh every time. The loaded resources and the global random generator outlive a test, which is
// why the first are loaded once and the second is reseeded in SetUp.
class DamageTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // A function-local static is initialised once per process, so the content is loaded a
        // single time even if the suite is set up again, as with repeated runs.
        static const bool loaded = [] {
            engine::Resources::LoadAll();  // the content check test judges the files themselves
            return true;
        }();
        (void)loaded;
        for (const char* name : {"测试角色", "buff特效"})
            ASSERT_TRUE(engine::Resources::Has(name)) << name;
    }

    void SetUp() override {
        world.MakeCurrent();
        ObjectPool::Instance().对象池初始化();
        // A fixed seed makes the rolls of tests that do not seed for themselves repeatable and
        // independent of the order in which tests run.
        engine::Random::Seed(11);
        director = world.CreateObject("测试导演")->AddComponent<测试导演>();
        // Damage is ignored while this flag is false, so without it nearly every test here would
        // see unchanged health.
        director->是否战斗状态 = true;
    }

    TestFighter* 生成(const std::string& 归属, float x) {
        const engine::GameObject* tpl = engine::Resources::Load("测试角色");
        // EXPECT rather than ASSERT, because GoogleTest's fatal assertions can only be used in
        // functions that return void.
        EXPECT_NE(tpl, nullptr);
        engine::GameObject* root = world.Instantiate(*tpl, engine::Vec3{x, 0, 0}, engine::Vec3{});
        // The caller gets the fighter component, which may sit below the instantiated root; a test
        // that needs the root has to climb up from it.
        auto* fighter = root->GetComponentInChildren<TestFighter>();
        fighter->角色归属 = 归属;
        fighter->角色控制方 = 归属;
        return fighter;
    }

    // A hand-built fighter tree of the given class, playing the test fighter's clips.
    template <class T>
    T* 手工生成(const std::string& 归属) {
        // The tree has two levels: the root carries the Body, while the animator and the fighter
        // sit on the child 角色位置. The fighter is added last, when the parts beside and above it
        // already exist.
        engine::GameObject* root = world.CreateObject("手工角色");
        root->AddComponent<engine::Body>();
        root->AddComponent<engine::SpriteView>();
        engine::GameObject* body = root->CreateChild("角色位置");
        body->AddComponent<engine::Animator>()->controller = "测试角色";
        body->AddComponent<engine::SpriteView>();
        T* fighter = body->AddComponent<T>();
        fighter->角色归属 = 归属;
        return fighter;
    }

    // The floating numbers the fighters asked the battle for, in order.
    const std::vector<测试导演::跳字记录>& 跳字() const { return director->跳字; }

    // The figures of the brief: base 1000, bonus 0.5, 免伤率 0.25, 格挡防御 2 with 叠加防御力 0.5.
    static void 设定标准防御(Character& target) {
        // Worked through for a 1000 hit with bonus 0.5: 1000 x 1.5 = 1500, less a quarter is 1125,
        // divided by 2 + 0.5 gives 450. A critical hit at 1.5 gives 675.
        target.免伤率 = 0.25f;
        target.格挡防御 = 2;
        target.叠加防御力 = 0.5f;
    }

    engine::World world;
    // Points at a component inside world, so it is valid only as long as its object lives there;
    // the fixture does not delete it.
    测试导演* director = nullptr;
};

TEST_F(DamageTest, TheRollDecidesBetweenTheNormalAndTheCriticalFigure) {
    struct Case {
        int roll;
        bool critical;
    };
    // With 暴击率 10 the rolls 0 to 10 crit (11 in 100).
    for (const Case& c : {Case{0, true}, Case{10, true}, Case{11, false}, Case{57, false}, Case{99, false}}) {
        SCOPED_TRACE(c.roll);
        TestFighter* target = 生成("敌方", 0);
        设定标准防御(*target);
        // The director's list keeps growing across the cases, so each case compares against the
        // size before its own hit.
        const size_t numbers = 跳字().size();
        // Seeded after the target is spawned and directly before the hit, so that the critical
        // roll is the first number drawn. Any draw in between would shift the roll and break the
        // case.
        engine::Random::Seed(掷出(c.roll));
        target->伤害结算(1000, 10, 1.5f, 0.5f, false);
        EXPECT_EQ(target->当前血量, 10000 - (c.critical ? 675 : 450));
        ASSERT_EQ(跳字().size(), numbers + 1);
        const 测试导演::跳字记录& number = 跳字().back();
        EXPECT_FALSE(number.是否恢复);
        EXPECT_EQ(number.归属, "敌方");
        EXPECT_EQ(number.是否暴击, c.critical);
        EXPECT_EQ(number.数值, c.critical ? 675 : 450);
    }
}

TEST_F(DamageTest, PracticeWithCriticalHitsOffNeverCrits) {
    auto* global = world.CreateObject("全局管理")->AddComponent<全局管理脚本>();
    struct Case {
        const char* mode;
        bool critsOff;
        bool critical;
    };
    // The switch counts only together with 演练模式: the last case has it set as well, but in 忍术对战 the
    // hit still crits.
    for (const Case& c : {Case{"演练模式", true, false}, Case{"演练模式", false, true}, Case{"忍术对战", true, true}}) {
        SCOPED_TRACE(std::string(c.mode) + (c.critsOff ? " off" : " on"));
        global->玩法模式 = 玩法模式值::解析(c.mode);
        global->是否练习场关闭暴击 = c.critsOff;
        for (int hit = 0; hit < 40; ++hit) {
            // A new target per hit keeps the expected health a plain subtraction from 10000; 40
            // hits of 450 on one fighter would add up to 18000 and take it below zero.
            TestFighter* target = 生成("敌方", 0);
            设定标准防御(*target);
            target->伤害结算(1000, 100, 1.5f, 0.5f, false);  // every roll is within 100
            ASSERT_EQ(target->当前血量, 10000 - (c.critical ? 675 : 450)) << "hit " << hit;
        }
    }
}

TEST_F(DamageTest, BonusShieldProtectionAndDefenceShapeANormalHit) {
    struct Case {
        const char* what;
        int damage;
        float bonus, shield, protection, block, extraDefence;
        bool ultimate;
        int expected;
    };
    // The expected figures follow damage x (1 + bonus) x (1 - shield) x (1 - protection) / (block
    // + extra defence), with protection left out for an ultimate. The bonus factor stops at 0 from
    // below and the bonus at 98 from above, so a bonus of 200 gives 1000 x 99 = 99000. Shield and
    // protection are held within 0 to 1.
    const Case cases[] = {
        {"plain", 1000, 0, 0, 0, 1, 0, false, 1000},
        {"bonus below -1 gives nothing", 1000, -2, 0, 0, 1, 0, false, 0},
        {"bonus capped at 98", 1000, 200, 0, 0, 1, 0, false, 99000},
        {"shield of a quarter", 1000, 0, 0.25f, 0, 1, 0, false, 750},
        {"protection of 12 %", 1000, 0, 0, 0.12f, 1, 0, false, 880},
        {"ultimate ignores protection", 1000, 0, 0, 0.12f, 1, 0, true, 1000},
        {"block divides", 1000, 0, 0, 0, 2, 0, false, 500},
        {"bonus defence adds to the divisor", 1000, 0, 0, 0, 1, 1, false, 500},
        // The divisor never falls below 0.1, for normal hits as for critical ones.
        {"no defence at all", 100, 0, 0, 0, 0, 0, false, 1000},
        {"negative defence", 100, 0, 0, 0, 0.5f, -1, false, 1000},
        // Reductions are fractions: a hit never heals and never grows by them.
        {"shield above 1", 1000, 0, 1.5f, 0, 1, 0, false, 0},
        {"negative shield", 1000, 0, -0.5f, 0, 1, 0, false, 1000},
        {"protection above 1", 1000, 0, 0, 1.2f, 1, 0, false, 0},
        {"negative protection", 1000, 0, 0, -0.3f, 1, 0, false, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestFighter* target = 生成("敌方", 0);
        target->免伤率 = c.shield;
        target->保护值免伤率 = c.protection;
        target->格挡防御 = c.block;
        target->叠加防御力 = c.extraDefence;
        // A chance of 0 would not do here, because a roll equal to the chance crits and a roll of
        // 0 would therefore still be critical.
        target->伤害结算(c.damage, -1, 1.5f, c.bonus, c.ultimate);  // 暴击率 -1: no roll crits
        EXPECT_EQ(target->当前血量, 10000 - c.expected);
    }
}

TEST_F(DamageTest, ACriticalHitIsDividedByTheFlooredDefenceToo) {
    TestFighter* target = 生成("敌方", 0);
    target->格挡防御 = 0;
    target->伤害结算(100, 100, 1.5f, 0, false);
    // The divisor 0 is raised to 0.1, so 100 x 1.5 / 0.1 = 1500.
    EXPECT_EQ(target->当前血量, 10000 - 1500);
}

TEST_F(DamageTest, NothingIsSettledForTheDeadAtZeroHealthOrOutsideTheFight) {
    struct Case {
        const char* what;
        受击状态值 state;
        int health;
        bool fighting;
    };
    // Each case trips one condition alone. The dead fighter keeps 5000 health, for instance, so
    // only its state can be what stops the damage.
    for (const Case& c : {Case{"dead", "死亡", 5000, true}, Case{"health 0", "无", 0, true},
                          Case{"not fighting", "无", 5000, false}}) {
        SCOPED_TRACE(c.what);
        TestFighter* target = 生成("敌方", 0);
        target->受击状态 = c.state;
        target->当前血量 = c.health;
        director->是否战斗状态 = c.fighting;
        const size_t numbers = 跳字().size();
        target->伤害结算(1000, 10, 1.5f, 0, false);
        target->直接伤害结算(1000);
        EXPECT_EQ(target->当前血量, c.health);
        EXPECT_EQ(跳字().size(), numbers);
        // The director is shared by all cases, so the flag is put back before the next fighter is
        // spawned.
        director->是否战斗状态 = true;
    }
}

TEST_F(DamageTest, WithoutADirectorThereIsNoFightAndNoDamage) {
    TestFighter* target = 生成("敌方", 0);
    // From here on the director member must not be used, and neither may 跳字(), which reads through
    // it; the checks below look only at health.
    world.DestroyImmediate(director->gameObject());
    target->伤害结算(1000, 10, 1.5f, 0, false);
    target->直接伤害结算(1000);
    EXPECT_EQ(target->当前血量, 10000);
}

TEST_F(DamageTest, NormalNumbersJitterAroundTheSpriteCriticalOnesSitAboveIt) {
    TestFighter* target = 生成("敌方", 3);
    engine::HeadlessRunner(world).Run(1);
    // Read once and reused for every hit: no further frame runs in the loop, so the sprite stays
    // where it is.
    const engine::Vec3 sprite = target->角色位置->position();
    for (int hit = 0; hit < 30; ++hit) {
        const bool critical = hit % 2 == 1;
        target->伤害结算(10, critical ? 100.0f : -1.0f, 1.5f, 0, false);
        const engine::Vec2 at = 跳字().back().位置;
        if (critical) {
            EXPECT_FLOAT_EQ(at.x, sprite.x);
            EXPECT_FLOAT_EQ(at.y, sprite.y + 3.5f);
        } else {
            EXPECT_LE(std::fabs(at.x - sprite.x), 1.0f);
            // The small extra tolerance absorbs float rounding when a jitter lands right at the
            // half-unit limit.
            EXPECT_LE(std::fabs(at.y - (sprite.y + 3.5f)), 0.5f + 1e-5f);
        }
    }
}

TEST_F(DamageTest, FixedDamageIgnoresEveryReductionAndShowsInTheCriticalStyle) {
    TestFighter* target = 生成("敌方", -2);
    target->免伤率 = 0.5f;
    target->保护值免伤率 = 0.4f;
    target->格挡防御 = 2;
    target->叠加防御力 = 1;
    target->直接伤害结算(300);
    // With the reductions applied, 300 x 0.5 x 0.6 / (2 + 1) would leave only 30, so a loss of the
    // full 300 shows that none of them took part.
    EXPECT_EQ(target->当前血量, 9700);
    ASSERT_EQ(跳字().size(), 1u);
    const 测试导演::跳字记录& number = 跳字().back();
    EXPECT_TRUE(number.是否暴击);
    EXPECT_EQ(number.数值, 300);
    const engine::Vec3 sprite = target->角色位置->position();
    EXPECT_FLOAT_EQ(number.位置.x, sprite.x);
    EXPECT_FLOAT_EQ(number.位置.y, sprite.y + 3.5f);
}

TEST_F(DamageTest, ProtectionLevelsFollowTheDamageTakenInTheAir) {
    struct Case {
        int airDamage;
        int level;
        float reduction;
    };
    // One level per tenth of the maximum health; the reduction starts at level 3.
    for (const Case& c : {Case{0, 0, 0}, Case{999, 0, 0}, Case{1000, 1, 0}, Case{2999, 2, 0},
                          Case{3000, 3, 0.12f}, Case{4000, 4, 0.16f}, Case{5500, 5, 0.2f}}) {
        SCOPED_TRACE(c.airDamage);
        TestFighter* target = 生成("敌方", 0);
        target->受击状态 = "浮空";
        target->保护值更新(c.airDamage);
        EXPECT_EQ(target->浮空保护值, c.airDamage);
        EXPECT_EQ(target->浮空保护等级, c.level);
        EXPECT_FLOAT_EQ(target->保护值免伤率, c.reduction);
        // The update writes the fall acceleration at level 0 too, giving -29; each further level
        // makes the fall faster by 1.
        EXPECT_FLOAT_EQ(target->下落加速度, -static_cast<float>(c.level + 29));
    }
}

TEST_F(DamageTest, OnlyAirborneAndHighGrabbedHitsCountAsAirDamage) {
    struct Case {
        受击状态值 state;
        float height;
        int air, floor;
    };
    // The state decides first: 僵直 at height 1 counts nowhere. Height matters for 抓取, where 0.2
    // counts as air and 0.1 does not, and hits on 躺地 go to a separate counter.
    for (const Case& c : {Case{"浮空", 0, 500, 0}, Case{"抓取", 0.2f, 500, 0}, Case{"抓取", 0.1f, 0, 0},
                          Case{"躺地", 0, 0, 500}, Case{"僵直", 1, 0, 0}, Case{"无", 0, 0, 0}}) {
        SCOPED_TRACE(c.state.文本() + " " + std::to_string(c.height));
        TestFighter* target = 生成("敌方", 0);
        target->受击状态 = c.state;
        target->浮空高度 = c.height;
        target->保护值更新(500);
        EXPECT_EQ(target->浮空保护值, c.air);
        EXPECT_EQ(target->扫地保护值, c.floor);
    }
}

TEST_F(DamageTest, AProtectedAirComboLosesTwelvePercentButNotTheUltimate) {
    TestFighter* target = 生成("敌方", 0);
    target->受击状态 = "浮空";
    // The hit that raises the level is not reduced by it: the full 3000 is lost, and the
    // protection only affects the hits that follow.
    target->伤害结算(3000, -1, 1.5f, 0, false);  // 3000 of 10000 taken in the air: level 3
    EXPECT_EQ(target->浮空保护等级, 3);
    EXPECT_FLOAT_EQ(target->下落加速度, -32);

    target->伤害结算(1000, -1, 1.5f, 0, false);
    EXPECT_EQ(target->当前血量, 7000 - 880);
    target->伤害结算(1000, -1, 1.5f, 0, true);
    EXPECT_EQ(target->当前血量, 7000 - 880 - 1000);
}

TEST_F(DamageTest, ProtectionUpdateWithoutMaximumHealthDoesNothing) {
    TestFighter* target = 生成("敌方", 0);
    target->受击状态 = "浮空";
    target->浮空保护值 = 2000;
    target->浮空保护等级 = 2;
    // Levels are measured in tenths of the maximum health, so a maximum of 0 has no meaningful
    // level and the update has to leave before touching anything.
    target->总血量 = 0;
    target->保护值更新(800);
    EXPECT_EQ(target->浮空保护值, 2000);
    EXPECT_EQ(target->浮空保护等级, 2);
    // -25 is the value from before any update; a completed update would have written -29 or lower.
    EXPECT_FLOAT_EQ(target->下落加速度, -25);
    EXPECT_FLOAT_EQ(target->保护值免伤率, 0);
}

TEST_F(DamageTest, ABlockOfThreeChargesHalvesThreeHitsAndEndsOnTheThird) {
    TestFighter* target = 生成("敌方", 0);
    target->格挡(5, 3, 2);
    for (int hit = 1; hit <= 4; ++hit) {
        SCOPED_TRACE(hit);
        const int before = target->当前血量;
        target->伤害结算(1000, -1, 1.5f, 0, false);
        target->格挡结算();  // as a box does after every hit
        // Damage is settled before the charge is spent, so the third hit is still halved although
        // the block is over right after it. Only the fourth takes the full 1000.
        EXPECT_EQ(before - target->当前血量, hit <= 3 ? 500 : 1000);
        EXPECT_EQ(target->格挡次数, hit <= 3 ? 3 - hit : 0);
        EXPECT_EQ(target->是否格挡, hit < 3);
    }
    // 1 is the neutral divisor. Leaving 2 behind would go on halving damage after the block has
    // ended.
    EXPECT_FLOAT_EQ(target->格挡防御, 1);
    EXPECT_FALSE(target->是否霸体);
    EXPECT_EQ(target->霸体等级, 1);
}

TEST_F(DamageTest, TheSecondCounterIsSpentBeforeTheOrdinaryCharges) {
    TestFighter* target = 生成("敌方", 0);
    target->格挡(5, 2, 2);
    target->Nestrom格挡(5, 1, 2);
    // One charge is used per call. The first takes the single Nestrom格挡 charge and leaves both
    // ordinary ones, which the two later calls then use up.
    target->格挡结算();
    EXPECT_EQ(target->Nestrom格挡次数, 0);
    EXPECT_EQ(target->格挡次数, 2);
    target->格挡结算();
    target->格挡结算();
    EXPECT_EQ(target->格挡次数, 0);
    EXPECT_FALSE(target->是否格挡);
}

TEST_F(DamageTest, AnEndingBlockKeepsTimedArmourAndAShieldsLevel) {
    struct Case {
        const char* what;
        float armourTime;
        bool shield;
        bool armoured;
        int level;
    };
    // The end of a block takes the armour away unless its own timer is still running, and sets the
    // armour level to 1 unless a shield is up, which keeps it at 3.
    for (const Case& c : {Case{"plain", 0, false, false, 1}, Case{"timed armour", 2, false, true, 1},
                          Case{"shield", 0, true, false, 3}}) {
        SCOPED_TRACE(c.what);
        TestFighter* target = 生成("敌方", 0);
        if (c.shield) target->护盾(0.3f);
        target->格挡(5, 1, 2);
        // Set after the block starts and before its only charge is spent, because the ending block
        // looks at this timer to decide whether the armour stays.
        target->霸体持续计时 = c.armourTime;
        target->格挡结算();
        EXPECT_FALSE(target->是否格挡);
        EXPECT_EQ(target->是否霸体, c.armoured);
        EXPECT_EQ(target->是否护盾, c.shield);
        EXPECT_EQ(target->霸体等级, c.level);
    }
}

TEST_F(DamageTest, TheHitHookRunsAfterEveryBlockCheckBlockedOrNot) {
    // Built by hand because the template carries a TestFighter, while this test needs a class that
    // overrides the hook.
    auto* target = 手工生成<受击计数角色>("敌方");
    target->格挡结算();
    EXPECT_EQ(target->受击事件次数, 1);
    target->格挡(5, 1, 2);
    target->格挡结算();
    EXPECT_EQ(target->受击事件次数, 2);
    target->格挡结算();  // the block is over
    EXPECT_EQ(target->受击事件次数, 3);
}

TEST_F(DamageTest, ABlockedHitShowsTheBlockMarkerOnTheFighter) {
    TestFighter* target = 生成("敌方", 1);
    target->格挡(5, 2, 2);
    target->格挡结算();
    engine::Transform* marker = nullptr;
    // The marker is attached below the fighter's own object, and instances carry the "(Clone)"
    // suffix after the template's name.
    for (const auto& child : target->gameObject()->children())
        if (child->name == "buff特效(Clone)") marker = child->transform();
    ASSERT_NE(marker, nullptr);
    EXPECT_FLOAT_EQ(marker->position().y, target->角色位置->position().y + 2.5f);
}

TEST_F(DamageTest, AHealthBelowOneDiesAtTheNextFrameAndTakesNothingAfterwards) {
    TestFighter* target = 生成("敌方", 0);
    engine::HeadlessRunner runner(world);
    runner.Run(1);
    target->当前血量 = 300;
    target->伤害结算(1000, -1, 1.5f, 0, false);
    EXPECT_EQ(target->当前血量, -700);  // not clamped by the damage itself
    EXPECT_FALSE(target->是否死亡);
    // Death is decided in the frame update, not by the damage call, so a fighter can stand at
    // negative health until the next frame; that frame also brings the health back to 0.
    runner.Run(1);
    EXPECT_TRUE(target->是否死亡);
    EXPECT_EQ(target->受击状态, 受击态::死亡);
    EXPECT_EQ(target->当前血量, 0);
    target->伤害结算(1000, -1, 1.5f, 0, false);
    // Healing is refused as well, so a dead fighter cannot be brought back by a late heal.
    target->血量回复(500);
    EXPECT_EQ(target->当前血量, 0);
}

TEST_F(DamageTest, AHealAboveTheMaximumShowsInFullAndIsCutAtTheNextFrame) {
    TestFighter* target = 生成("己方", 0);
    engine::HeadlessRunner runner(world);
    runner.Run(1);
    target->血量回复(500);
    // The heal adds its full amount to a fighter already at 10000; the limit is applied by the
    // frame update, so health read before then may lie above the maximum.
    EXPECT_EQ(target->当前血量, 10500);
    ASSERT_FALSE(跳字().empty());
    EXPECT_TRUE(跳字().back().是否恢复);
    EXPECT_EQ(跳字().back().数值, 500);
    runner.Run(1);
    EXPECT_EQ(target->当前血量, 10000);
}

}  // namespace
