#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Animator.h"
#include "engine/Transform.h"
#include "fighter/攻击框.h"
#include "roster/masked/Mobs/大型小怪脚本.h"
#include "roster/masked/Mobs/小怪特效脚本.h"
#include "roster/masked/Mobs/小怪脚本.h"
#include "state/MyTools.h"
#include "state/全局管理脚本.h"
#include "state/预制体池.h"
#include "tests/roster/RosterTestTools.h"

// The war-mode mobs: the small mob's kinds (Melvrik, 强化Melvrik, 武士, Polvrin小怪 and the kinds
// without frame events), the large mob's kinds (魔像, 大Melvrik, Dunvrik大巨灵), their effect object,
// the names the war director reads and the strong golem's calls.
namespace {

using 小 = 小怪脚本::E_角色适用;
using 大 = 大型小怪脚本::E_角色适用;

constexpr int kFps = 60;

// A mob of class T from template `name` on "己方" facing a placeholder `foeDx` ahead.
template <class T>
class MobTest : public ::testing::Test {
protected:
    RosterArena arena;
    T* own = nullptr;
    Character* foe = nullptr;

    // `strong` "" keeps the template's variant.
    void SpawnMob(const std::string& name, const std::string& strong = "", float foeDx = 3) {
        own = arena.Spawn<T>(name, "己方", 0);
        ASSERT_NE(own, nullptr);
        if (!strong.empty()) own->强化形态 = strong;
        own->是否主控 = true;
        if (foeDx > 0) {
            foe = arena.Spawn<Character>("占位角色", "敌方", foeDx);
            ASSERT_NE(foe, nullptr);
        }
        arena.Frames(1);
        Settle(*own);
        if (foe) Settle(*foe);
        arena.Frames(1);
    }
    static void Settle(Character& c) {
        c.攻击状态 = "无";
        c.受击状态 = "无";
    }
    // The foe back in front at `dx`, idle and at full health.
    void KeepFoe(float dx) {
        if (!foe) return;
        Settle(*foe);
        foe->当前血量 = foe->总血量;
        const engine::Vec3 p = own->底座位置->position();
        foe->底座位置->SetPosition({p.x + dx * own->攻击方向.x, p.y, 0});
    }
    bool Finish(int frames = 900) {
        return arena.Until([&] {
            KeepFoe(3);
            return own->攻击状态 == "无";
        }, frames);
    }
    // One move started by `press` from idle, played to its end.
    template <class Press>
    void Play(Press press, const char* stage) {
        Settle(*own);
        own->一技能冷却计时 = own->二技能冷却计时 = own->奥义冷却计时 = 0;
        press();
        EXPECT_EQ(own->攻击状态, stage);
        Finish();
    }
    // The normal chain held until `last` starts, then played out.
    void Chain(const char* last) {
        Settle(*own);
        ASSERT_TRUE(arena.Hold([&] { own->使用普攻(); }, [&] { return own->攻击状态 == last; }, 300)) << last;
        Finish();
    }
    void Walk(int frames) {
        arena.director->己方移动按键输入 = {1, 0};
        arena.Frames(frames);
        arena.director->己方移动按键输入 = {0, 0};
        arena.Frames(2);
    }
    template <class E>
    std::vector<E*> All() {
        return arena.world.FindObjectsOfType<E>();
    }
};

using SmallMobTest = MobTest<小怪脚本>;
using LargeMobTest = MobTest<大型小怪脚本>;

// ---- the move tours ---------------------------------------------------------------------------

// Every move of every small kind, so every row of the three kinds' tables and of the effect
// object's Melvrik and 武士 clips fires (the strong 武士's skill two blocks as it leaps).
TEST_F(SmallMobTest, TheMoveTourFiresEveryRowOfEveryKind) {
    for (const char* name : {"Melvrik", "武士", "Polvrin小怪"}) {
        SCOPED_TRACE(name);
        SpawnMob(name, std::string(name) == "武士" ? "强者" : "");
        Chain("普攻2段");
        Play([&] { own->使用一技能(); }, "一技能1段");
        Play([&] { own->使用二技能(); }, "二技能1段");
        own->当前奥义点数 = 4;
        Play([&] { own->使用奥义(); }, "奥义");
        arena.world.Destroy(own->底座对象());
        arena.world.Destroy(foe->底座对象());
        arena.Frames(60);
    }
    ExpectEveryRowFired("小怪帧表Melvrik");
    ExpectEveryRowFired("小怪帧表武士");
    ExpectEveryRowFired("小怪帧表Polvrin小怪");
}

// Every move of every large kind, the golem's walk too, so every row of the three kinds' tables
// and, with the small mobs' skills, every row of the effect object's table fires.
TEST_F(LargeMobTest, TheMoveTourFiresEveryRowOfEveryKindAndOfTheEffectObject) {
    for (const char* name : {"魔像", "大Melvrik", "Dunvrik大巨灵"}) {
        SCOPED_TRACE(name);
        SpawnMob(name);
        Walk(40);
        Chain(std::string(name) == "Dunvrik大巨灵" ? "普攻3段" : "普攻2段");
        Play([&] { own->使用一技能(); }, "一技能1段");
        Play([&] { own->使用二技能(); }, "二技能1段");
        own->当前奥义点数 = 4;
        Play([&] { own->使用奥义(); }, "奥义");
        arena.Frames(90);  // the effect objects play out
        arena.world.Destroy(own->底座对象());
        arena.world.Destroy(foe->底座对象());
        arena.Frames(2);
    }
    // The small mobs' thrown and slashing skills.
    for (const char* name : {"Melvrik", "武士"}) {
        小怪脚本* mob = arena.Spawn<小怪脚本>(name, "己方", 0);
        ASSERT_NE(mob, nullptr);
        arena.Frames(1);
        Settle(*mob);
        mob->使用一技能();
        arena.Frames(120);
        arena.world.Destroy(mob->底座对象());
    }
    ExpectEveryRowFired("大型小怪帧表魔像");
    ExpectEveryRowFired("大型小怪帧表大Melvrik");
    ExpectEveryRowFired("大型小怪帧表Dunvrik大巨灵");
    ExpectEveryRowFired("小怪特效帧表");
}

// ---- names and kinds --------------------------------------------------------------------------

// The fighter-table rows the war mode spawns from give the names its kill rules read, with the
// kind and the variant each row plays.
TEST(WarMobNames, TheWarRowsSpawnMobsNamedAsTheKillRulesReadThem) {
    RosterArena arena;
    预制体池* pool = arena.world.CreateObject("预制体池")->AddComponent<预制体池>();
    struct Case {
        int row;
        const char* name;
        int kind;
        bool large;
        const char* strong;
    };
    const Case cases[] = {
        {MyTools::Melvrik序号, "Melvrik", 0, false, "暂无"},   {MyTools::Orrisk序号, "强化Melvrik", 0, false, "强者"},
        {MyTools::武士序号, "武士", 1, false, "暂无"},         {MyTools::小Polvrin序号, "Polvrin小怪", 3, false, "暂无"},
        {MyTools::魔像序号, "魔像", 0, true, "暂无"},           {60, "大Melvrik", 1, true, "暂无"},
        {61, "Dunvrik大巨灵", 2, true, "暂无"},
    };
    float x = -30;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const 角色信息类* row = pool->忍者池.取行(c.row);
        ASSERT_NE(row, nullptr);
        ASSERT_NE(row->图标绑定对象, nullptr);
        engine::GameObject* root = arena.world.Instantiate(*row->图标绑定对象.Get(), {x, -2, 0}, {});
        x += 10;
        root->SetActive(true);
        arena.Frames(1);
        Character* mob = root->GetComponentInChildren<Character>(true);
        ASSERT_NE(mob, nullptr);
        EXPECT_EQ(mob->角色名称, c.name);
        EXPECT_EQ(root->name, std::string(c.name) + "(Clone)");
        EXPECT_EQ(mob->强化形态, c.strong);
        EXPECT_NE(mob->人机控制器.Get(), nullptr);
        if (c.large) {
            auto* big = dynamic_cast<大型小怪脚本*>(mob);
            ASSERT_NE(big, nullptr);
            EXPECT_EQ(static_cast<int>(big->角色适用), c.kind);
        } else {
            auto* small = dynamic_cast<小怪脚本*>(mob);
            ASSERT_NE(small, nullptr);
            EXPECT_EQ(static_cast<int>(small->角色适用), c.kind);
        }
        // The entrance ends and gives the mob back to idle.
        mob->攻击转阶段("出场", "出场", 0);
        EXPECT_TRUE(arena.Until([&] { return mob->攻击状态 == "无"; }, 120));
    }
}

// ---- the small mob's actions ------------------------------------------------------------------

TEST_F(SmallMobTest, TheNormalChainHasTwoHits) {
    SpawnMob("Melvrik");
    own->使用普攻();
    EXPECT_EQ(own->攻击状态, "普攻1段");
    own->普攻可接 = true;
    own->使用普攻();
    EXPECT_EQ(own->攻击状态, "普攻2段");
    EXPECT_FALSE(own->普攻可接);
    own->普攻可接 = true;
    own->使用普攻();
    EXPECT_EQ(own->攻击状态, "普攻2段");
    EXPECT_TRUE(own->普攻可接) << "a third press changes nothing";
}

// Cooldowns of both skills by kind, and the kinds whose clips spawn nothing.
TEST_F(SmallMobTest, SkillCooldownsByKindAndTheKindsWithoutFrameEvents) {
    SpawnMob("Melvrik");
    struct Case {
        小 kind;
        float one, two;
        bool spawns;
    };
    const Case cases[] = {
        {小::Melvrik, 9, 8, true},     {小::武士, 9, 8, true},        {小::暗卫, 9, 8, false},
        {小::Polvrin小怪, 7.5f, 7.5f, true}, {小::Polvrin盾, 9, 8, false}, {小::Polvrin锤, 9, 8, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        own->角色适用 = c.kind;
        Settle(*own);
        own->一技能冷却计时 = own->二技能冷却计时 = 0;
        own->使用一技能();
        EXPECT_EQ(own->攻击状态, "一技能1段");
        EXPECT_FLOAT_EQ(own->一技能冷却计时, c.one);
        const size_t before = All<攻击框>().size() + All<小怪特效脚本>().size();
        arena.Frames(30);
        const size_t after = All<攻击框>().size() + All<小怪特效脚本>().size();
        if (!c.spawns) { EXPECT_EQ(after, before) << "a kind without frame events spawned something"; }
        Finish();
        own->使用二技能();
        EXPECT_EQ(own->攻击状态, "二技能1段");
        EXPECT_FLOAT_EQ(own->二技能冷却计时, c.two);
        Finish();
        arena.Frames(30);
    }
}

// The strong 武士: 90 of 90 energy from the start; skill one at exactly 30 energy takes it all and
// a 0.5 s cooldown, at 29.9 nothing happens; the meter refills at 3 per second.
TEST_F(SmallMobTest, TheStrongSamuraiSpendsThirtyEnergyOnSkillOne) {
    SpawnMob("武士", "强者");
    EXPECT_FLOAT_EQ(own->总能量, 90);
    EXPECT_GE(own->当前能量, 89.9f);

    own->当前能量 = 29.9f;
    own->使用一技能();
    EXPECT_EQ(own->攻击状态, "无");
    EXPECT_FLOAT_EQ(own->一技能冷却计时, 0);
    EXPECT_FLOAT_EQ(own->当前能量, 29.9f);

    own->当前能量 = 30;
    own->使用一技能();
    EXPECT_EQ(own->攻击状态, "一技能1段");
    EXPECT_FLOAT_EQ(own->一技能冷却计时, 0.5f);
    EXPECT_FLOAT_EQ(own->当前能量, 0);
    arena.Frames(1);
    EXPECT_TRUE(own->一技能禁用);
    EXPECT_NEAR(own->一技能黄条值, own->当前能量 / 90, 1e-5f);
    Finish();
    const float before = own->当前能量;
    arena.Frames(kFps);
    EXPECT_NEAR(own->当前能量 - before, 3, 0.1f);

    // The plain 武士 has no meter: skill one costs nothing and cools for 9 s.
    own->强化形态 = "暂无";
    Settle(*own);
    own->一技能冷却计时 = 0;
    own->当前能量 = 0;
    own->使用一技能();
    EXPECT_EQ(own->攻击状态, "一技能1段");
    EXPECT_FLOAT_EQ(own->一技能冷却计时, 9);
}

// The ultimate's cost: the strong Melvrik keeps 2 of 4 points, every other kind ends with none;
// Polvrin小怪 waits for its own cooldown and gets 2 points back with a 12 s cooldown.
TEST_F(SmallMobTest, UltimateCostsByKind) {
    SpawnMob("强化Melvrik");
    own->当前奥义点数 = 4;
    own->使用奥义();
    EXPECT_EQ(own->攻击状态, "奥义");
    EXPECT_EQ(own->当前奥义点数, 2);
    Finish();
    own->当前奥义点数 = 3;
    own->使用奥义();
    EXPECT_EQ(own->攻击状态, "无") << "3 points are not enough";

    own->强化形态 = "暂无";
    own->当前奥义点数 = 4;
    own->使用奥义();
    EXPECT_EQ(own->当前奥义点数, 0);
    Finish();

    own->角色适用 = 小::Polvrin小怪;
    own->当前奥义点数 = 4;
    own->奥义冷却计时 = 1;
    own->使用奥义();
    EXPECT_EQ(own->攻击状态, "无") << "the ultimate's own cooldown runs";
    own->奥义冷却计时 = 0;
    own->使用奥义();
    EXPECT_EQ(own->攻击状态, "奥义");
    ASSERT_TRUE(arena.Until([&] { return own->奥义冷却计时 > 0; }, 30));
    EXPECT_EQ(own->当前奥义点数, 2);
    EXPECT_NEAR(own->奥义冷却计时, 12, 0.05f);
}

TEST_F(SmallMobTest, ArmourFollowsTheClip) {
    SpawnMob("Melvrik", "", 0);
    ExpectArmourByClip(*own, "二技能1段",
                       {{"奥义", 0, false, 3},
                        {"奥义", 2, true, 3},
                        {"一技能1段", 3, false, 1},
                        {"二技能1段", 0, false, 1},
                        {"一技能1段", 3, true, 3},
                        {"普攻1段", 2, false, 0},
                        {"普攻2段", 1, false, 0},
                        {"普攻2段", 2, true, 2}});
}

// The Melvrik skill two: the grab holds the target under its tag and the later hit launches it.
TEST_F(SmallMobTest, MelvrikSkillTwoGrabsAndTheBreakingHitLaunches) {
    SpawnMob("Melvrik", "", 0);
    foe = arena.Spawn<Character>("占位角色", "敌方", 4);
    arena.Frames(1);
    Settle(*foe);
    own->使用二技能();
    ASSERT_TRUE(arena.Until([&] { return foe->受击状态 == "抓取"; }, 60));
    EXPECT_EQ(foe->抓取标志, "Melvrik二技能抓取");
    EXPECT_TRUE(arena.Until([&] { return foe->受击状态 == "浮空"; }, 60)) << "the breaking hit launches the held foe";
}

// ---- the large mob ----------------------------------------------------------------------------

TEST_F(LargeMobTest, OnlyTheSpiritArmourHasAThirdNormalHit) {
    SpawnMob("魔像", "", 0);
    for (大 kind : {大::魔像, 大::大Melvrik, 大::Dunvrik大巨灵}) {
        own->角色适用 = kind;
        Settle(*own);
        own->攻击转阶段("普攻2段", "普攻2段", 0);
        own->普攻可接 = true;
        own->使用普攻();
        EXPECT_EQ(own->攻击状态, kind == 大::Dunvrik大巨灵 ? "普攻3段" : "普攻2段") << static_cast<int>(kind);
    }
    Settle(*own);
    own->使用一技能();
    EXPECT_FLOAT_EQ(own->一技能冷却计时, 10);
    Finish();
    own->使用二技能();
    EXPECT_FLOAT_EQ(own->二技能冷却计时, 10);
}

// Armour 3 always: a launch of strength below 3 deals damage but leaves the mob standing, and
// no grab takes it; the substitution button does nothing.
TEST_F(LargeMobTest, OrdinaryHitsNeverMoveALargeMob) {
    SpawnMob("魔像", "", 2.5f);
    own->霸体等级 = 0;
    arena.Frames(1);
    EXPECT_EQ(own->霸体等级, 3);
    // The placeholder's launcher (strength 1) and its heavy stagger (strength 2).
    for (int move = 0; move < 2; ++move) {
        KeepFoe(2.5f);
        foe->一技能冷却计时 = foe->二技能冷却计时 = 0;
        const int before = own->当前血量;
        if (move == 0) foe->使用一技能();
        else foe->使用二技能();
        bool reacted = false;
        arena.Until([&] {
            reacted = reacted || own->受击状态 != "无";
            return foe->攻击状态 == "无";
        }, 120);
        EXPECT_LT(own->当前血量, before) << "the hit deals its damage";
        EXPECT_FALSE(reacted) << "but moves nothing";
    }
    own->受击状态 = "僵直";
    own->当前奥义点数 = 4;
    own->使用替身();
    EXPECT_EQ(own->当前奥义点数, 4) << "no substitution";
    EXPECT_NE(own->攻击状态, "替身");
}

// A wave of the golem's lightning shows three strikes but one box, from the object of variant
// "攻击".
TEST_F(LargeMobTest, TheGolemsLightningHitsOnlyThroughItsAttackingObject) {
    SpawnMob("魔像", "", 0);
    own->使用一技能();
    ASSERT_TRUE(arena.Until([&] { return EffectsPlaying<小怪特效脚本>(arena.world, "魔像一技能雷电").size() == 3; }, 60));
    std::vector<小怪特效脚本*> bolts = EffectsPlaying<小怪特效脚本>(arena.world, "魔像一技能雷电");
    int attacking = 0;
    for (小怪特效脚本* b : bolts) attacking += b->特殊功能 == "攻击";
    EXPECT_EQ(attacking, 1);
    arena.Frames(6);
    int boxes = 0;
    for (攻击框* box : All<攻击框>()) boxes += box->绑定特效.Get() != nullptr;
    EXPECT_EQ(boxes, 1);
}

// The strong golem calls a row-19 mob 15 s after it enters and every 25 s after, within 2 of its
// base, always on "敌方", with a tenth of its maximum health (times the war multiplier); a plain
// golem and a strong mob of another kind never call one.
TEST(StrongGolemTest, CallsASmallBeastMobFifteenSecondsInThenEveryTwentyFive) {
    RosterArena arena;
    arena.world.CreateObject("预制体池")->AddComponent<预制体池>();
    全局管理脚本* g = arena.world.CreateObject("全局管理")->AddComponent<全局管理脚本>();
    g->群战敌人血量倍率 = 1.5f;
    auto golem = [&](const char* name, const char* side, float x, const char* strong) {
        大型小怪脚本* m = arena.Spawn<大型小怪脚本>(name, side, x);
        m->强化形态 = strong;
        m->总血量 = m->当前血量 = 40000;
        return m;
    };
    大型小怪脚本* strong = golem("魔像", "己方", 0, "强者");
    golem("魔像", "敌方", 20, "暂无");
    golem("大Melvrik", "敌方", -20, "强者");
    auto called = [&] {
        std::vector<Character*> out;
        for (Character* c : arena.world.FindObjectsOfType<Character>())
            if (c->底座对象() && c->底座对象()->name == "Polvrin小怪(Clone)") out.push_back(c);
        return out;
    };
    arena.Frames(1);
    const engine::Vec3 at = strong->底座位置->position();
    arena.Frames(15 * kFps - 6);
    EXPECT_TRUE(called().empty()) << "no call before 15 s";
    arena.Frames(8);
    std::vector<Character*> first = called();
    ASSERT_EQ(first.size(), 1u);
    Character* mob = first.front();
    EXPECT_EQ(mob->角色归属, "敌方");
    EXPECT_EQ(mob->当前血量, 6000);
    EXPECT_EQ(mob->总血量, 15000);
    const engine::Vec3 p = mob->底座位置->position();
    EXPECT_LE(std::abs(p.x - at.x), 2.0f);
    EXPECT_LE(std::abs(p.y - at.y), 2.0f);
    arena.Frames(25 * kFps - 12);
    EXPECT_EQ(called().size(), 1u) << "the next call waits 25 s";
    arena.Frames(12);
    EXPECT_EQ(called().size(), 2u);
}

}  // namespace
