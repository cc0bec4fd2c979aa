// The director's spawners for test, practice, versus, strong versus, the gauntlet boss, the arena
// and the endless floors, on the headless engine with fighter templates and roster tables built
// here.
#include <cmath>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "BattleFixture.h"

#include "battle/战斗UI管理脚本.h"
#include "battle/战斗通用事件.h"
#include "battle/显示UI脚本.h"
#include "battle/镜头跟随脚本.h"
#include "control/人机控制脚本.h"
#include "engine/AnimationClip.h"
#include "engine/Camera.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "fighter/Character.h"
#include "state/MyTools.h"
#include "state/ObjectPool.h"
#include "state/全局管理脚本.h"
#include "state/存档读档脚本.h"
#include "state/预制体池.h"

namespace {

// One simulated step of 1/60 s. Waits in these tests are counted in such steps, so Run(230) is
// about 3.83 s and Run(20) about 0.33 s; changing the value moves every delay check.
constexpr float kFrame = 1.0f / 60.0f;

// A fighter template: the root (the base) and the child with the Character, the computer
// opponent and an animator with the states the spawners play.
std::unique_ptr<engine::GameObject> SpawnerTemplate(const std::string& name, bool withCharacter = true) {
    // The state names must cover what the tests later ask of Plays: "待机" for an idle practice
    // opponent, "出场" for an entrance and "秘卷通灵" for a squad reserve that has left the field.
    return AnimatedFighterTemplate(name, {"待机", "出场", "秘卷通灵"}, withCharacter);
}

// Builds a table row whose three texts derive from one name, so a test can recognise the row by
// that name. The object pointer is borrowed, not owned; scroll and summon rows leave it null,
// while a fighter row needs a template that outlives the table.
角色信息类 Row(const std::string& name, const engine::GameObject* object = nullptr) {
    角色信息类 row;
    row.图标名称 = name;
    row.展示名称 = name;
    row.图标贴图 = name + "图";
    row.图标绑定对象 = object;
    return row;
}

// Goes through the base because the Character sits on a child object, while the spawn spot is a
// position of the root.
engine::Vec3 RootPosition(const Character* c) { return c->底座位置->position(); }

// The search starts at the Character's own object and includes inactive ones. It gives null when
// there is no such component, so callers that dereference the result rely on the template carrying
// one.
人机控制脚本* AiOf(const Character* c) {
    return c->transform()->gameObject()->GetComponentInChildren<人机控制脚本>(true);
}

engine::Animator* AnimatorOf(const Character* c) {
    return c->transform()->gameObject()->GetComponent<engine::Animator>();
}

// Whether the animator is in, or has been asked for, `state`.
bool Plays(const Character* c, const std::string& state) {
    engine::Animator* a = AnimatorOf(c);
    return a && a->IsCurrent(state);
}

// Holds a small world with the global state, the tables, the HUD, the camera and the director. The
// raw pointers are borrowed from objects living in world_, while templates_ owns the fighter
// prototypes that the table rows and the global state point at.
class SpawningTest : public ::testing::Test {
protected:
    void SetUp() override {
        ObjectPool::Instance().对象池初始化();
        // The fixed seed makes the arena spots and the randomly chosen extra foes the same on each
        // run.
        engine::Random::Seed(11);
        global_ = world_.CreateObject("全局管理脚本")->AddComponent<全局管理脚本>();
        // The tables are filled below, not read from content.
        auto tables = std::make_unique<engine::GameObject>("预制体池");
        auto* pool = tables->AddComponent<预制体池>();
        // The names are set on the local template, before Instantiate, so the copy that enters the
        // world already carries them. tables_ points into that copy, not into the template, which
        // dies at the end of SetUp.
        pool->忍者池表名 = pool->秘卷池表名 = pool->通灵池表名 = "";
        tables_ = world_.Instantiate(*tables)->GetComponent<预制体池>();
        hud_ = world_.CreateObject("显示UI脚本")->AddComponent<显示UI脚本>();
        director_ = world_.CreateObject("战斗通用事件")->AddComponent<战斗通用事件>();
        engine::GameObject* camera = world_.CreateObject("Main Camera");
        camera->AddComponent<engine::Camera>();
        follow_ = camera->AddComponent<镜头跟随脚本>();

        // Fighter rows 0-20: "忍者k"; row 20 (the golem's) is its own template.
        for (int k = 0; k <= 20; ++k) templates_.push_back(SpawnerTemplate("忍者" + std::to_string(k)));
        tables_->忍者池.角色信息.clear();
        // Row k points at templates_[k], so the number in a clone's name gives the table row it
        // came from: "忍者7(Clone)" is row 7. The pointers stay valid when the vector grows, because
        // it stores owning pointers and not the objects.
        for (int k = 0; k <= 20; ++k) tables_->忍者池.角色信息.push_back(Row("忍者" + std::to_string(k), templates_[k].get()));
        tables_->秘卷池.角色信息.clear();
        tables_->通灵池.角色信息.clear();
        for (int k = 0; k < 9; ++k) {
            tables_->秘卷池.角色信息.push_back(Row("秘卷" + std::to_string(k)));
            tables_->通灵池.角色信息.push_back(Row("通灵" + std::to_string(k)));
        }

        // The fighter on the field is set here directly, independent of the lineups below. That is
        // why the single spawners yield 忍者1 and 忍者2 although the own lineup starts with 0.
        global_->己方登场角色 = templates_[1].get();
        global_->敌方登场角色 = templates_[2].get();
        // Entries 0-2 are fighters, 3-5 scrolls and 6-8 summons, and team slot s uses s, s + 3 and
        // s + 6. The opposing list is shuffled so that a mix-up of sides shows: slot 0 gives
        // scroll 3 and summon 6 here, but 5 and 8 there.
        global_->己方阵容 = {0, 1, 2, 3, 4, 5, 6, 7, 8};
        global_->敌方阵容 = {1, 2, 0, 5, 4, 3, 8, 7, 6};
        global_->双方当前登场位 = {0, 0};
        global_->己方对战继承信息 = 全局管理脚本::对战继承信息{};
        global_->敌方对战继承信息 = 全局管理脚本::对战继承信息{};

        // The director's scene start runs in the first frame; with a mode outside its table it
        // sets nothing up, so each test calls the spawners itself.
        global_->玩法模式 = 玩法模式值::解析("未选择");
        Run(1);
    }

    // Reads the live instance afresh on each call. A spawn replaces it, so a test that spawns
    // twice must call this again and not keep the earlier pointer.
    Character* Own() const { return global_->己方角色实例.Get(); }
    Character* Foe() const { return global_->敌方角色实例.Get(); }

    void Run(int frames) {
        for (int i = 0; i < frames; ++i) world_.Step(kFrame);
    }

    engine::World world_;
    全局管理脚本* global_ = nullptr;
    预制体池* tables_ = nullptr;
    显示UI脚本* hud_ = nullptr;
    战斗通用事件* director_ = nullptr;
    镜头跟随脚本* follow_ = nullptr;
    std::vector<std::unique_ptr<engine::GameObject>> templates_;
};

// ---- test and practice ------------------------------------------------------------------------

TEST_F(SpawningTest, PracticeSpawnsBothSidesAndWritesTheLiveInstances) {
    global_->玩法模式 = 玩法::演练模式;
    director_->角色生成("己方");
    director_->角色生成("敌方");
    Run(1);

    Character* own = Own();
    Character* foe = Foe();
    ASSERT_NE(own, nullptr);
    ASSERT_NE(foe, nullptr);
    EXPECT_EQ(RootPosition(own), engine::Vec3(-9.5f, -2, 0));
    EXPECT_EQ(RootPosition(foe), engine::Vec3(9.5f, -2, 0));
    EXPECT_EQ(own->角色归属, "己方");
    EXPECT_EQ(own->角色控制方, "己方");
    EXPECT_EQ(foe->角色归属, "敌方");
    EXPECT_EQ(foe->角色控制方, "敌方");
    // The sides differ in practice: the own fighter plays its entrance, while the opponent stands
    // idle at once with its computer control off.
    EXPECT_EQ(own->攻击状态, "出场");
    EXPECT_TRUE(Plays(own, "出场"));
    EXPECT_EQ(foe->攻击状态, "无");
    EXPECT_TRUE(Plays(foe, "待机"));
    EXPECT_TRUE(own->是否主控);
    EXPECT_EQ(AiOf(foe)->人机难度, E_人机难度::困难);
    EXPECT_FALSE(AiOf(foe)->是否启用人机);
    EXPECT_EQ(hud_->己方角色.Get(), own);
    EXPECT_EQ(hud_->敌方角色.Get(), foe);
    EXPECT_EQ(follow_->主控角色.Get(), own);
    // Slot 0 of each lineup: scroll entry 3, summon entry 6.
    EXPECT_EQ(own->绑定秘卷, "秘卷3");
    EXPECT_EQ(own->绑定通灵, "通灵6");
    EXPECT_EQ(foe->绑定秘卷, "秘卷5");
    EXPECT_EQ(foe->绑定通灵, "通灵8");
    EXPECT_EQ(own->transform()->gameObject()->GetComponentInChildren<Character>(), own);
}

TEST_F(SpawningTest, StrongFormFollowsTheModeAndSide) {
    struct Case {
        const char* mode;
        bool strong;
        const char* own;
        const char* foe;
    };
    // With the strong flag set, practice strengthens just the own side and test mode strengthens
    // both. The third row clears the flag again, which shows that the earlier setting leaves
    // nothing behind.
    const Case cases[] = {
        {"演练模式", true, "强者", "暂无"},
        {"测试模式", true, "强者", "强者"},
        {"测试模式", false, "暂无", "暂无"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + (c.strong ? " strong" : ""));
        global_->玩法模式 = 玩法模式值::解析(c.mode);
        global_->是否设置强者 = c.strong;
        director_->角色生成("己方");
        director_->角色生成("敌方");
        EXPECT_EQ(Own()->强化形态, c.own);
        EXPECT_EQ(Foe()->强化形态, c.foe);
    }
}

TEST_F(SpawningTest, PracticeOpponentStartsUnderComputerControlWhenThePanelSaysSo) {
    global_->玩法模式 = 玩法::演练模式;
    auto* panels = world_.CreateObject("战斗UI管理脚本")->AddComponent<战斗UI管理脚本>();
    // Both values run in one world, so the flag has to be read from the panel at the time of each
    // spawn and not remembered from the first.
    for (bool on : {false, true}) {
        SCOPED_TRACE(on);
        panels->是否人机启用 = on;
        director_->角色生成("敌方");
        EXPECT_EQ(AiOf(Foe())->是否启用人机, on);
    }
}

TEST_F(SpawningTest, UnknownSideSpawnsNothing) {
    global_->玩法模式 = 玩法::测试模式;
    for (const char* side : {"友方", ""}) {
        director_->角色生成(side);
        director_->角色生成in对战(side);
        director_->角色生成in强者对战(side);
        director_->角色生成in无尽(side);
    }
    EXPECT_EQ(Own(), nullptr);
    EXPECT_EQ(Foe(), nullptr);
    // Checking the live instances would miss a fighter that was created but not registered, so the
    // whole world is searched too, inactive objects included.
    EXPECT_TRUE(world_.FindObjectsOfType<Character>(true).empty());
}

// ---- versus and squad bouts ---------------------------------------------------------------------

TEST_F(SpawningTest, VersusScalesHealthAndAppliesTheCarryOver) {
    global_->玩法模式 = 玩法::忍术对战;
    global_->对战玩法血量倍率 = 1.5f;
    // The first number is the share of health left and the third the skill points. The own total
    // is 10000 x 1.5 = 15000, and half of it leaves 7500; the opponent's share of 1 keeps all
    // 15000.
    global_->己方对战继承信息 = 全局管理脚本::对战继承信息{0.5f, 0, 3, "暂无"};
    global_->敌方对战继承信息 = 全局管理脚本::对战继承信息{1, 0, 1, "暂无"};
    global_->对战玩法人机难度 = E_人机难度::极难;
    director_->角色生成in对战("己方");
    director_->角色生成in对战("敌方");

    Character* own = Own();
    Character* foe = Foe();
    ASSERT_NE(own, nullptr);
    ASSERT_NE(foe, nullptr);
    EXPECT_EQ(own->总血量, 15000);
    EXPECT_EQ(own->当前血量, 7500);
    EXPECT_EQ(own->当前奥义点数, 3);
    EXPECT_EQ(foe->总血量, 15000);
    EXPECT_EQ(foe->当前血量, 15000);
    EXPECT_EQ(foe->当前奥义点数, 1);
    EXPECT_EQ(own->攻击状态, "出场");
    EXPECT_EQ(foe->攻击状态, "出场");
    EXPECT_TRUE(own->是否主控);
    EXPECT_FALSE(foe->是否主控);
    EXPECT_EQ(AiOf(foe)->人机难度, E_人机难度::极难);
    EXPECT_EQ(hud_->己方角色.Get(), own);
    EXPECT_EQ(hud_->敌方角色.Get(), foe);
}

// Health that a multiplier would push past the int range saturates at the ceiling; a vanishing
// multiplier (or one that is not a number) still spawns the fighter with 1.
TEST_F(SpawningTest, VersusHealthMultiplierSaturatesBetweenOneAndTheCeiling) {
    global_->玩法模式 = 玩法::忍术对战;
    struct Case {
        const char* sub;
        float multiplier;
        int health;
    };
    // With a base of 10000, 1e30 leads to 1e34, far beyond an int, and 1e-30 to a value that would
    // truncate to 0. Infinity and NaN have their own rows because converting either to int is
    // undefined in C++, so the limits must apply before the conversion.
    const Case cases[] = {
        {"人机单人", 1e30f, 战斗通用事件::k血量上限},
        {"人机单人", 1e-30f, 1},
        {"人机单人", std::numeric_limits<float>::infinity(), 战斗通用事件::k血量上限},
        {"人机单人", std::numeric_limits<float>::quiet_NaN(), 1},
        {"人机强者", 1e30f, 战斗通用事件::k血量上限},
        {"人机强者", 1e-30f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.sub) + " " + std::to_string(c.multiplier));
        global_->玩法模式细分 = 玩法细分值::解析(c.sub);
        global_->对战玩法血量倍率 = c.multiplier;
        if (std::string(c.sub) == "人机强者") director_->角色生成in强者对战("己方");
        else director_->角色生成in对战("己方");
        ASSERT_NE(Own(), nullptr);
        EXPECT_EQ(Own()->总血量, c.health);
        // The carry-over record is still the default one, which means full health, so the current
        // value must equal the total exactly, even at the ceiling.
        EXPECT_EQ(Own()->当前血量, c.health);
    }
}

// The second bout of a squad battle: the next member of each side comes in with what the
// previous bout left in the carry-over records, and equips its own lineup slot.
TEST_F(SpawningTest, SquadBoutCarriesHealthAndPointsIntoTheNextMember) {
    global_->玩法模式 = 玩法::忍术对战;
    global_->玩法模式细分 = 玩法细分::人机小队;
    global_->是否小队模式 = true;
    director_->角色生成in对战("己方");
    director_->角色生成in对战("敌方");
    Character* first = Own();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->当前血量, 10000);
    EXPECT_EQ(first->绑定秘卷, "秘卷3");

    // The first bout ends with the own member at 40 % and 3 points; the foe's next member comes
    // in fresh. The battle end renews the records and the team slots.
    global_->己方对战继承信息 = 全局管理脚本::对战继承信息{0.4f, 0, 3, "暂无"};
    global_->敌方对战继承信息 = 全局管理脚本::对战继承信息{};
    // Slots and templates are changed together, as the spawner takes the fighter from 登场角色 and the
    // slot just picks the scroll and the summon. Moving one without the other would bring in a
    // fighter with a teammate's equipment.
    global_->双方当前登场位 = {1, 2};
    global_->己方登场角色 = templates_[4].get();
    global_->敌方登场角色 = templates_[5].get();
    director_->角色生成in对战("己方");
    director_->角色生成in对战("敌方");

    Character* second = Own();
    ASSERT_NE(second, nullptr);
    // The first fighter is not destroyed here, so its address cannot be reused and the comparison
    // of pointers is meaningful.
    EXPECT_NE(second, first);
    EXPECT_EQ(second->底座对象()->name, "忍者4(Clone)");
    // 40 % of the new member's own total of 10000; what passes between bouts is a share, not a
    // number of health points.
    EXPECT_EQ(second->当前血量, 4000);
    EXPECT_EQ(second->当前奥义点数, 3);
    EXPECT_EQ(second->绑定秘卷, "秘卷4");  // own lineup entry 1 + 3
    EXPECT_EQ(second->绑定通灵, "通灵7");  // entry 1 + 6
    EXPECT_EQ(Foe()->绑定秘卷, "秘卷3");   // opposing lineup entry 2 + 3 holds 3
    EXPECT_EQ(Foe()->绑定通灵, "通灵6");
    // The default record brings 2 skill points along with full health.
    EXPECT_EQ(Foe()->当前奥义点数, 2);
    EXPECT_EQ(hud_->己方角色.Get(), second);
    EXPECT_EQ(follow_->主控角色.Get(), second);
}

TEST_F(SpawningTest, RankedTeamBattlePicksTheOpponentFromTheLadderPoints) {
    global_->玩法模式 = 玩法::忍术对战;
    global_->玩法模式细分 = 玩法细分::人机小队;
    global_->是否计算积分 = true;
    // None of the point bands below yields 简单, so a spawner that ignored the ladder would fail on
    // the first case.
    global_->对战玩法人机难度 = E_人机难度::简单;
    // The bands are 300 points wide and are tested on both sides of each border: 299 is still 一般
    // and 300 is already 困难. From 900 upwards the top level holds without limit.
    const std::pair<int, E_人机难度> cases[] = {
        {0, E_人机难度::一般},   {299, E_人机难度::一般}, {300, E_人机难度::困难}, {599, E_人机难度::困难},
        {600, E_人机难度::极难}, {899, E_人机难度::极难}, {900, E_人机难度::超凡}, {5000, E_人机难度::超凡},
    };
    for (const auto& [points, level] : cases) {
        SCOPED_TRACE(points);
        global_->当前积分 = points;
        director_->角色生成in对战("敌方");
        EXPECT_EQ(AiOf(Foe())->人机难度, level);
    }
    // Unranked, the chosen difficulty holds.
    global_->是否计算积分 = false;
    director_->角色生成in对战("敌方");
    EXPECT_EQ(AiOf(Foe())->人机难度, E_人机难度::简单);
}

TEST_F(SpawningTest, StrongVersusIgnoresTheCarriedHealth) {
    global_->玩法模式 = 玩法::忍术对战;
    global_->玩法模式细分 = 玩法细分::人机强者;
    global_->对战玩法血量倍率 = 1;
    // Just the points of this record count here. If the share of 0.3 were applied, the own fighter
    // would enter with 3900 of 13000 health; the 4 points do carry over.
    global_->己方对战继承信息 = 全局管理脚本::对战继承信息{0.3f, 0, 4, "暂无"};
    global_->对战玩法人机难度 = E_人机难度::一般;
    global_->是否计算积分 = true;
    // 950 points would mean 超凡 in a ranked team battle. Strong versus has to keep the chosen 一般,
    // so the ladder must not reach this spawner.
    global_->当前积分 = 950;
    director_->角色生成in强者对战("己方");
    director_->角色生成in强者对战("敌方");
    for (Character* c : {Own(), Foe()}) {
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->总血量, 13000);
        EXPECT_EQ(c->当前血量, 13000);
        EXPECT_EQ(c->强化形态, "强者");
        EXPECT_FLOAT_EQ(c->替身冷却, 12);
        EXPECT_EQ(c->攻击状态, "出场");
    }
    EXPECT_EQ(Own()->当前奥义点数, 4);
    EXPECT_EQ(AiOf(Foe())->人机难度, E_人机难度::一般);

    // The multiplier works on the strong form's 13000 and not on the plain 10000, hence 26000.
    global_->对战玩法血量倍率 = 2;
    director_->角色生成in强者对战("己方");
    EXPECT_EQ(Own()->总血量, 26000);
}

// ---- the gauntlet boss ----------------------------------------------------------------------------

TEST_F(SpawningTest, GauntletBossByDifficulty) {
    global_->玩法模式 = 玩法::强者挑战;
    // The opposing slot is set to 1 on purpose. The boss still has to take scroll 5 and summon 8
    // from entries 3 and 6; slot 1 would give 4 and 7.
    global_->双方当前登场位 = {0, 1};
    struct Case {
        const char* level;
        int health;
        int points;
    };
    // The level changes health and starting points, but not the computer opponent: it stays at 困难
    // and switched off in both cases.
    for (const Case& c : {Case{"普通", 15000, 2}, Case{"困难", 30000, 4}}) {
        SCOPED_TRACE(c.level);
        director_->角色生成in强者(c.level);
        Character* boss = Foe();
        ASSERT_NE(boss, nullptr);
        EXPECT_EQ(RootPosition(boss), engine::Vec3(10, -2, 0));
        EXPECT_EQ(boss->总血量, c.health);
        EXPECT_EQ(boss->当前血量, c.health);
        EXPECT_EQ(boss->当前奥义点数, c.points);
        EXPECT_EQ(boss->强化形态, "强者");
        EXPECT_EQ(boss->攻击状态, "出场");
        EXPECT_EQ(boss->绑定秘卷, "秘卷5");
        EXPECT_EQ(boss->绑定通灵, "通灵8");
        EXPECT_EQ(AiOf(boss)->人机难度, E_人机难度::困难);
        EXPECT_FALSE(AiOf(boss)->是否启用人机);
    }
}

// ---- the arena --------------------------------------------------------------------------------------

TEST_F(SpawningTest, ArenaSpotsAreTwoDistinctSpotsCoveringEveryPair) {
    std::set<std::pair<int, int>> seen;
    // Four spots give 4 x 3 = 12 ordered pairs. If they are equally likely, the chance that 400
    // draws miss a given pair is (11/12)^400, well below one in a billion, and the fixed seed
    // keeps the outcome stable.
    for (int i = 0; i < 400; ++i) {
        const std::vector<int> p = director_->获取位置();
        ASSERT_EQ(p.size(), 2u);
        ASSERT_NE(p[0], p[1]);
        ASSERT_GE(p[0], 0);
        ASSERT_LE(p[0], 3);
        ASSERT_GE(p[1], 0);
        ASSERT_LE(p[1], 3);
        seen.insert({p[0], p[1]});
    }
    EXPECT_EQ(seen.size(), 12u);  // every ordered pair of distinct spots
}

TEST_F(SpawningTest, ArenaSpawnsFourComputerFightersOutsideTheHud) {
    global_->玩法模式 = 玩法::忍术擂台;
    global_->忍术擂台阵容信息 = {3, 4, 5, 6};
    for (int 难度 : {0, 1}) {
        SCOPED_TRACE(难度);
        // Destroys the base and not just the child with the Character, so no empty root stays
        // behind. The frame that follows lets the removal finish; otherwise the first round's four
        // fighters could be counted in the second.
        for (Character* c : world_.FindObjectsOfType<Character>(true)) world_.Destroy(c->底座对象());
        Run(1);
        global_->忍术擂台难度 = 难度;
        director_->角色生成in忍术擂台();
        std::vector<Character*> fighters = world_.FindObjectsOfType<Character>(true);
        ASSERT_EQ(fighters.size(), 4u);
        std::set<std::pair<float, float>> ownSpots, foeSpots;
        std::set<std::string> names;
        for (Character* c : fighters) {
            const engine::Vec3 at = RootPosition(c);
            names.insert(c->底座对象()->name);
            EXPECT_EQ(c->攻击状态, "出场");
            // Arena fighters get neither scroll nor summon. Besides the "禁用" binding, both
            // cooldowns are set to 999.
            EXPECT_EQ(c->绑定秘卷, "禁用");
            EXPECT_EQ(c->绑定通灵, "禁用");
            EXPECT_FLOAT_EQ(c->秘卷冷却计时, 999);
            EXPECT_FLOAT_EQ(c->通灵冷却计时, 999);
            EXPECT_EQ(AiOf(c)->人机难度, 难度 ? E_人机难度::困难 : E_人机难度::一般);
            EXPECT_TRUE(at.x == 15 || at.x == 7 || at.x == -15 || at.x == -7) << at.x;
            EXPECT_TRUE(at.y == -2 || at.y == -6) << at.y;
            if (c->角色归属 == "己方") {
                EXPECT_LT(at.x, 0);
                ownSpots.insert({at.x, at.y});
            } else {
                EXPECT_EQ(c->角色归属, "敌方");
                EXPECT_GT(at.x, 0);
                foeSpots.insert({at.x, at.y});
            }
        }
        // The sets merge equal positions, so a size of 2 on each side proves that teammates do not
        // share a spot and that the four fighters split evenly. The set of names below proves in
        // the same way that each lineup entry came in once.
        EXPECT_EQ(ownSpots.size(), 2u);
        EXPECT_EQ(foeSpots.size(), 2u);
        EXPECT_EQ(names, (std::set<std::string>{"忍者3(Clone)", "忍者4(Clone)", "忍者5(Clone)", "忍者6(Clone)"}));
        EXPECT_EQ(Own(), nullptr);
        EXPECT_EQ(Foe(), nullptr);
        EXPECT_EQ(hud_->己方角色.Get(), nullptr);
        EXPECT_EQ(hud_->敌方角色.Get(), nullptr);
    }
}

// ---- delayed computer control --------------------------------------------------------------------

TEST_F(SpawningTest, ComputerControlStartsAfterItsDelayOfGameTime) {
    global_->玩法模式 = 玩法::测试模式;
    director_->角色生成("敌方");
    人机控制脚本* ai = AiOf(Foe());
    ASSERT_NE(ai, nullptr);
    // The routine is started by hand with a delay of 4 s, which is 240 frames at normal speed.
    director_->StartRoutine(director_->启动人机(Foe()->底座对象(), 4));

    // Paused: no game time passes.
    engine::Time::SetTimeScale(0);
    Run(600);
    EXPECT_FALSE(ai->是否启用人机);
    engine::Time::SetTimeScale(1);
    // 230 frames are about 3.83 s and 250 about 4.17 s. The ten frames left on either side of 240
    // absorb rounding and the frame in which the routine starts.
    Run(230);
    EXPECT_FALSE(ai->是否启用人机);
    Run(20);
    EXPECT_TRUE(ai->是否启用人机);
}

TEST_F(SpawningTest, ComputerControlOnAnObjectWithoutOneEndsQuietly) {
    engine::GameObject* bare = world_.CreateObject("无人机");
    director_->StartRoutine(director_->启动人机(bare, 0.1f));
    engine::GameObject* gone = world_.CreateObject("将被销毁");
    director_->StartRoutine(director_->启动人机(gone, 0.1f));
    // Destroyed while the routine is still waiting, so the routine has to notice after its delay
    // that the target is gone. The 20 frames below last about 0.33 s and reach past the 0.1 s; the
    // test passes if nothing crashes.
    world_.Destroy(gone);
    Run(20);
    SUCCEED();
}

// ---- bad lineups and templates --------------------------------------------------------------------

TEST_F(SpawningTest, SquadSlotOfMinusOneIsLoggedAndLeavesNoScrollOrSummon) {
    engine::LogCapture log;
    global_->玩法模式 = 玩法::忍术对战;
    // Checking just the final index would not be enough: slot -1 gives entry 2 for the scroll, a
    // valid index that holds a fighter, and would equip 秘卷2. Slot 7 gives entry 10, past the nine
    // entries. The slot itself has to be checked before the offset is added.
    global_->双方当前登场位 = {-1, 7};
    director_->角色生成in对战("己方");
    director_->角色生成in对战("敌方");
    director_->角色生成in强者对战("己方");
    ASSERT_NE(Own(), nullptr);
    ASSERT_NE(Foe(), nullptr);
    EXPECT_EQ(Own()->绑定秘卷, "暂无");
    EXPECT_EQ(Own()->绑定通灵, "暂无");
    EXPECT_EQ(Foe()->绑定秘卷, "暂无");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "squad slot -1"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "squad slot 7"));
}

TEST_F(SpawningTest, EmptyOrShortLineupEntriesEquipNothing) {
    engine::LogCapture log;
    global_->玩法模式 = 玩法::演练模式;
    global_->己方阵容 = {0, 1, 2, -1, 4, 5, 99, 7, 8};  // no scroll, a summon index past the table
    global_->敌方阵容 = {1};                           // too short for any scroll or summon
    // Both fighters still spawn, because they come from 登场角色 and not from the lineup. A bad entry
    // costs the equipment, not the fighter.
    director_->角色生成("己方");
    director_->角色生成("敌方");
    EXPECT_EQ(Own()->绑定秘卷, "暂无");
    EXPECT_EQ(Own()->绑定通灵, "暂无");
    EXPECT_EQ(Foe()->绑定秘卷, "暂无");
    EXPECT_EQ(Foe()->绑定通灵, "暂无");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "lineup has no entry 3"));
}

TEST_F(SpawningTest, MissingTemplatesAreLoggedAndSpawnNothing) {
    auto bare = SpawnerTemplate("无角色模板", /*withCharacter=*/false);
    struct Case {
        const char* name;
        const engine::GameObject* tpl;
        const char* message;
    };
    const Case cases[] = {
        {"no template", nullptr, "no fighter template"},
        {"no Character", bare.get(), "carries no Character"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Created inside the loop, so the message has to come from this case and cannot be left
        // over from the one before.
        engine::LogCapture log;
        global_->己方登场角色 = c.tpl;
        global_->敌方登场角色 = c.tpl;
        global_->己方角色实例 = nullptr;
        global_->敌方角色实例 = nullptr;
        global_->玩法模式 = 玩法::测试模式;
        director_->角色生成("己方");
        director_->角色生成("敌方");
        director_->角色生成in对战("己方");
        director_->角色生成in强者对战("敌方");
        director_->角色生成in强者("普通");
        director_->角色生成in无尽("己方");
        director_->角色生成in无尽("敌方");
        // One frame lets a rejected clone disappear. The template without a Character may be
        // instantiated before the fault is noticed, and the search by name below makes sure that
        // no such root remains.
        Run(1);
        EXPECT_EQ(Own(), nullptr);
        EXPECT_EQ(Foe(), nullptr);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.message));
        EXPECT_TRUE(world_.FindObjectsOfType<Character>(true).empty());
        EXPECT_EQ(world_.Find("无角色模板(Clone)"), nullptr);
    }

    // A table row without a template: the arena skips that fighter and spawns the others.
    engine::LogCapture log;
    tables_->忍者池.角色信息[4].图标绑定对象 = nullptr;
    // Row 3 is good, row 4 has just lost its template, 40 lies past the 21 rows and -1 before
    // them. No fighter existed before this call, so the count of 1 is the fighter of row 3.
    global_->忍术擂台阵容信息 = {3, 4, 40, -1};
    director_->角色生成in忍术擂台();
    EXPECT_EQ(world_.FindObjectsOfType<Character>(true).size(), 1u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "fighter row 4 has no template"));
}

TEST_F(SpawningTest, NoGlobalStateSpawnsNothing) {
    // From here on global_ points at a destroyed component. Own() and Foe() read through it and
    // must not be called, so the result is checked through the world alone.
    world_.Destroy(global_->gameObject());
    Run(1);
    engine::LogCapture log;
    director_->角色生成("己方");
    director_->角色生成in忍术擂台();
    director_->角色生成in无尽小队();
    EXPECT_TRUE(world_.FindObjectsOfType<Character>(true).empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no global state"));
}

// ---- endless floors ----------------------------------------------------------------------------------

class SpawningEndlessTest : public SpawningTest {
protected:
    void SetUp() override {
        SpawningTest::SetUp();
        // The play record is static and outlives the test, so it is kept here and put back in
        // TearDown. record_ shares ownership with the static pointer, which lets a test edit the
        // record after SetUp and have the director see it.
        saved_ = 存档读档脚本::存档实例玩法;
        record_ = std::make_shared<存档类玩法>(存档读档脚本::DefaultPlayRecord());
        存档读档脚本::存档实例玩法 = record_;
        // Set after the base SetUp has run its frame, so the director's scene start has already
        // passed without setting up an endless floor.
        global_->玩法模式 = 玩法::无尽试炼;
    }
    void TearDown() override { 存档读档脚本::存档实例玩法 = saved_; }

    std::shared_ptr<存档类玩法> saved_;
    std::shared_ptr<存档类玩法> record_;
};

TEST_F(SpawningEndlessTest, OwnFighterGetsEveryStatisticBlessing) {
    // The nine levels are all different, so a blessing read from the wrong index changes a result.
    // Health shows the scale: level 2 at 0.08 a level gives 10000 x 1.16 = 11600, and the ratio of
    // 0.5 then applies to the raised total, giving 5800.
    record_->无尽试炼小祝福 = {1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 0, 0};
    record_->无尽试炼中祝福 = {1, 2, 9, 9, 12, 3, 4, 5, 6, 0, 0, 0};
    record_->无尽试炼大祝福 = {0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 0};
    record_->无尽当前血量比例 = 0.5f;
    record_->无尽当前奥义点 = 3;
    director_->角色生成in无尽("己方");
    Character* c = Own();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(RootPosition(c), engine::Vec3(-9.5f, -2, 0));
    EXPECT_NEAR(c->伤害加成, 0.025f, 1e-5f);
    EXPECT_EQ(c->总血量, 11600);  // 10000 x 1.16
    EXPECT_EQ(c->当前血量, 5800);
    EXPECT_EQ(c->当前奥义点数, 3);
    EXPECT_NEAR(c->移动速度, 12 + 1.2f, 1e-4f);
    EXPECT_NEAR(c->奥义伤害加成, 0.32f, 1e-5f);
    EXPECT_NEAR(c->普攻伤害加成, 0.35f, 1e-5f);
    EXPECT_NEAR(c->一技能伤害加成, 0.66f, 1e-5f);
    EXPECT_NEAR(c->二技能伤害加成, 0.77f, 1e-5f);
    EXPECT_NEAR(c->秘卷伤害加成, 0.18f * 8 + 4, 1e-4f);  // small 8 plus large 2 x 2
    EXPECT_NEAR(c->通灵伤害加成, 2.25f, 1e-5f);
    EXPECT_NEAR(c->暴击倍率, 1.5f + 0.25f, 1e-5f);
    EXPECT_NEAR(c->暴击率, 10 + 10.0f, 1e-4f);
    EXPECT_NEAR(c->替身冷却, 15 - 3.0f, 1e-5f);
    // At 0.08 a level, 12 levels would give 0.96; the cap at 10 keeps it at 0.8. The second
    // skill's 0.32 is four levels at the same rate.
    EXPECT_NEAR(c->一技能冷却缩减比例, 0.8f, 1e-5f);  // level 12 counts as 10
    EXPECT_NEAR(c->二技能冷却缩减比例, 0.32f, 1e-5f);
    EXPECT_NEAR(c->替身无敌延长时间, 2.0f, 1e-5f);
    EXPECT_NEAR(c->叠加防御力, 0.3f, 1e-5f);
    EXPECT_NEAR(c->通灵冷却缩减, 10.5f, 1e-5f);
    EXPECT_EQ(c->攻击状态, "出场");
    EXPECT_TRUE(c->是否主控);
    EXPECT_EQ(c->绑定秘卷, "秘卷3");
    EXPECT_EQ(c->绑定通灵, "通灵6");
    EXPECT_EQ(hud_->己方角色.Get(), c);
}

TEST_F(SpawningEndlessTest, OneFloorBoostForSingleAndSquad) {
    struct Case {
        int boost;
        float bonus[2], defence[2], rate[2], mult[2];  // single, squad member
        const char* form;
    };
    // A squad member gets a smaller share than a single fighter for boosts 1 to 6; with boost 5
    // the critical rate rises from 10 to 25 alone but to 20 in a squad. Boost 7 gives the strong
    // form to both. Values 0 and 8 leave these statistics at their defaults.
    const Case cases[] = {
        {0, {0, 0}, {0, 0}, {10, 10}, {1.5f, 1.5f}, "暂无"},
        {1, {0.15f, 0.08f}, {0, 0}, {10, 10}, {1.5f, 1.5f}, "暂无"},
        {2, {0.3f, 0.15f}, {0, 0}, {10, 10}, {1.5f, 1.5f}, "暂无"},
        {3, {0, 0}, {1, 0.5f}, {10, 10}, {1.5f, 1.5f}, "暂无"},
        {4, {0, 0}, {2, 1}, {10, 10}, {1.5f, 1.5f}, "暂无"},
        {5, {0, 0}, {0, 0}, {25, 20}, {2.0f, 1.8f}, "暂无"},
        {6, {0, 0}, {0, 0}, {35, 20}, {2.3f, 2.0f}, "暂无"},
        {7, {0, 0}, {0, 0}, {10, 10}, {1.5f, 1.5f}, "强者"},
        {8, {0, 0}, {0, 0}, {10, 10}, {1.5f, 1.5f}, "暂无"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.boost);
        record_->无尽下局增幅 = c.boost;
        // Emptied before each round, so the size of 3 below counts this round's squad alone.
        director_->无尽小队角色.clear();
        director_->角色生成in无尽("己方");
        director_->角色生成in无尽小队();
        ASSERT_EQ(director_->无尽小队角色.size(), 3u);
        std::vector<Character*> fighters = {Own()};  // the squad's first member replaced the single
        for (const auto& member : director_->无尽小队角色) fighters.push_back(member->GetComponentInChildren<Character>(true));
        // The single fighter is the one spawned before the squad.
        std::vector<Character*> all = world_.FindObjectsOfType<Character>(true);
        Character* single = nullptr;
        for (Character* f : all)
            if (f->底座对象()->name == "忍者1(Clone)" && f->是否主控 && f->绑定秘卷 == "秘卷3") single = f;
        ASSERT_NE(single, nullptr);
        for (int squad = 0; squad < 2; ++squad) {
            // Entry 0 of the list is Own(), which is the squad's first member again, so the squad
            // pass starts at entry 1.
            for (Character* f : squad ? std::vector<Character*>(fighters.begin() + 1, fighters.end())
                                      : std::vector<Character*>{single}) {
                EXPECT_NEAR(f->伤害加成, c.bonus[squad], 1e-5f);
                EXPECT_NEAR(f->叠加防御力, c.defence[squad], 1e-5f);
                EXPECT_NEAR(f->暴击率, c.rate[squad], 1e-4f);
                EXPECT_NEAR(f->暴击倍率, c.mult[squad], 1e-5f);
                EXPECT_EQ(f->强化形态, c.form);
            }
        }
        // Clears the field for the next boost; a single fighter from this round would otherwise
        // match the search by name, control and scroll.
        for (Character* f : world_.FindObjectsOfType<Character>(true)) world_.Destroy(f->底座对象());
        Run(1);
    }
}

TEST_F(SpawningEndlessTest, SquadSpawnsOneActiveMemberAndTwoReserves) {
    global_->己方阵容 = {2, 5, 7, 3, 4, 5, 6, 7, 8};
    record_->无尽当前血量比例 = 0.5f;
    record_->无尽试炼小祝福 = {0, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    // Changed on the template before the spawn, since the clone takes its values from there. A
    // different total for one member shows that the ratio is applied per fighter: 8000 x 1.4 =
    // 11200 and half of it is 5600, against 7000 for the others.
    templates_[5]->GetComponentInChildren<Character>(true)->总血量 = 8000;
    director_->角色生成in无尽小队();
    Run(1);
    ASSERT_EQ(director_->无尽小队角色.size(), 3u);
    const char* names[] = {"忍者2(Clone)", "忍者5(Clone)", "忍者7(Clone)"};
    const engine::Vec3 at[] = {{-9.5f, -2, 0}, {-12, -4, 0}, {-12, 0, 0}};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        engine::GameObject* object = director_->无尽小队角色[k].Get();
        ASSERT_NE(object, nullptr);
        Character* c = object->GetComponentInChildren<Character>(true);
        EXPECT_EQ(object->name, names[k]);
        EXPECT_EQ(object->transform()->position(), at[k]);
        EXPECT_EQ(c->角色归属, "己方");
        EXPECT_EQ(c->角色控制方, "己方");
        EXPECT_EQ(c->绑定秘卷, "队友");
        EXPECT_EQ(c->绑定通灵, "队友");
        // The shared ratio on each member's own total.
        const int total = k == 1 ? 11200 : 14000;  // x 1.4
        EXPECT_EQ(c->总血量, total);
        EXPECT_EQ(c->当前血量, total / 2);
        if (k == 0) {
            EXPECT_EQ(Own(), c);
            EXPECT_EQ(follow_->主控角色.Get(), c);
            EXPECT_EQ(hud_->己方角色.Get(), c);
            EXPECT_EQ(c->攻击状态, "出场");
            EXPECT_TRUE(c->是否主控);
            EXPECT_FALSE(c->是否脱战);
        } else {
            // Reserves exist in the world from the start but are out of the fight: no main
            // control, marked 脱战 and in the state "退场". The live instance, HUD and camera belong
            // to the first member.
            EXPECT_NE(Own(), c);
            EXPECT_EQ(c->攻击状态, "退场");
            EXPECT_TRUE(Plays(c, "秘卷通灵"));
            EXPECT_FALSE(c->是否主控);
            EXPECT_TRUE(c->是否脱战);
        }
    }
}

TEST_F(SpawningEndlessTest, SquadMemberThatCannotSpawnLeavesAnEmptySlot) {
    engine::LogCapture log;
    global_->己方阵容 = {2, -1, 7, 3, 4, 5, 6, 7, 8};
    director_->角色生成in无尽小队();
    ASSERT_EQ(director_->无尽小队角色.size(), 3u);
    // The failed member keeps its place as a null entry, so the list index stays equal to the
    // lineup position and 忍者7 is still found at 2. Code that walks this list has to expect null.
    EXPECT_EQ(director_->无尽小队角色[1].Get(), nullptr);
    ASSERT_NE(director_->无尽小队角色[0].Get(), nullptr);
    ASSERT_NE(director_->无尽小队角色[2].Get(), nullptr);
    EXPECT_EQ(director_->无尽小队角色[2]->name, "忍者7(Clone)");
    EXPECT_EQ(Own(), director_->无尽小队角色[0]->GetComponentInChildren<Character>(true));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no fighter template"));

    // Without even the first member nothing is bound.
    global_->己方角色实例 = nullptr;
    director_->无尽小队角色.clear();
    // Three ways to fail at once: a negative row, a row past the table and a third entry that does
    // not exist. The list still gets its three slots.
    global_->己方阵容 = {-1, 40};
    director_->角色生成in无尽小队();
    EXPECT_EQ(director_->无尽小队角色.size(), 3u);
    EXPECT_EQ(Own(), nullptr);
}

TEST_F(SpawningEndlessTest, FoeStrengthGrowsWithTheFloor) {
    struct Case {
        int floor;
        int health;
        float bonus;
        E_人机难度 level;
    };
    // The rows up to floor 100 fit (5000 + 50 x floor) times a step factor: 6250 at 25, 7450 x 1.2
    // = 8940 at 49 and 10000 x 1.5 = 15000 at 100. Neighbouring floors such as 49 and 50 or 100
    // and 101 stand on both sides of a step, in difficulty or in strength.
    const Case cases[] = {
        {1, 5050, -0.498f, E_人机难度::一般},     {25, 6250, -0.45f, E_人机难度::一般},
        {49, 8940, -0.353f, E_人机难度::一般},    {50, 9000, -0.35f, E_人机难度::困难},
        {100, 15000, 0, E_人机难度::困难},        {101, 17090, 0.055f, E_人机难度::困难},
        {250, 37500, 0.9f, E_人机难度::困难},     {399, 67860, 2.194f, E_人机难度::困难},
        {450, 80500, 3.0f, E_人机难度::困难},     {451, 85160, 3.508f, E_人机难度::困难},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.floor);
        record_->无尽试炼当前层 = c.floor;
        director_->角色生成in无尽("敌方");
        // Some of these floors bring in a second foe as well; floor 100 has the golem. The live
        // instance and the HUD must still hold the main opponent.
        Character* foe = Foe();
        ASSERT_NE(foe, nullptr);
        EXPECT_EQ(RootPosition(foe), engine::Vec3(9.5f, -2, 0));
        EXPECT_EQ(foe->总血量, c.health);
        EXPECT_EQ(foe->当前血量, c.health);
        EXPECT_NEAR(foe->伤害加成, c.bonus, 1e-4f);
        EXPECT_EQ(AiOf(foe)->人机难度, c.level);
        EXPECT_EQ(foe->攻击状态, "出场");
        EXPECT_EQ(foe->绑定秘卷, "秘卷5");
        EXPECT_EQ(foe->绑定通灵, "通灵8");
        EXPECT_EQ(hud_->敌方角色.Get(), foe);
    }
}

TEST_F(SpawningEndlessTest, ExtraFoeOnGolemFloorsAndFromFloorFourHundred) {
    struct Case {
        int floor;
        int extraHealth;  // 0: no extra foe
        bool golem;
    };
    // The golem's health fits 10000 + 100 x floor: 20000, 30000 and 40000. From 400 on an ordinary
    // fighter comes instead, with 80 x floor + 8000, so 401 gives 40080. Floors 99, 301 and 399
    // check that neither rule spills over to its neighbours.
    const Case cases[] = {
        {99, 0, false},       {100, 20000, true},  {200, 30000, true}, {300, 40000, true},
        {301, 0, false},      {399, 0, false},     {400, 40000, false}, {401, 40080, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.floor);
        // Extras are recognised below as whatever is not Foe(), so fighters of the previous floor
        // must be gone before the next spawn.
        for (Character* f : world_.FindObjectsOfType<Character>(true)) world_.Destroy(f->底座对象());
        Run(1);
        record_->无尽试炼当前层 = c.floor;
        director_->角色生成in无尽("敌方");
        std::vector<Character*> extras;
        for (Character* f : world_.FindObjectsOfType<Character>(true))
            if (f != Foe()) extras.push_back(f);
        if (c.extraHealth == 0) {
            EXPECT_TRUE(extras.empty());
            continue;
        }
        ASSERT_EQ(extras.size(), 1u);
        Character* extra = extras[0];
        EXPECT_EQ(RootPosition(extra), engine::Vec3(8, 0, 0));
        EXPECT_EQ(extra->总血量, c.extraHealth);
        EXPECT_EQ(extra->当前血量, c.extraHealth);
        EXPECT_EQ(extra->角色归属, "敌方");
        EXPECT_EQ(extra->攻击状态, "出场");
        EXPECT_EQ(extra->绑定秘卷, "禁用");
        EXPECT_EQ(extra->绑定通灵, "禁用");
        EXPECT_EQ(AiOf(extra)->人机难度, E_人机难度::简单);
        EXPECT_NE(hud_->敌方角色.Get(), extra);
        if (c.golem) {
            EXPECT_EQ(extra->底座对象()->name, "忍者20(Clone)");
            EXPECT_EQ(director_->魔像预制体.Get(), templates_[MyTools::魔像序号].get());
            EXPECT_FLOAT_EQ(extra->移动速度, 8);
        } else {
            const std::string name = extra->底座对象()->name;
            // Cuts the prefix by its length in bytes, as std::string counts them, and stoi stops
            // at the bracket: "忍者12(Clone)" becomes "12(Clone)" and then 12. The row is random, so
            // just its range of 0 to 14 is checked.
            const int row = std::stoi(name.substr(std::string("忍者").size()));
            EXPECT_GE(row, 0);
            EXPECT_LE(row, 14);
            EXPECT_NEAR(extra->伤害加成, 0.006f * c.floor + 0.3f, 1e-4f);
        }
        // Its computer control comes on 4 s of game time later.
        EXPECT_FALSE(AiOf(extra)->是否启用人机);
        Run(230);
        EXPECT_FALSE(AiOf(extra)->是否启用人机);
        Run(20);
        EXPECT_TRUE(AiOf(extra)->是否启用人机);
    }
}

TEST_F(SpawningEndlessTest, NoHealthLeftStillEntersWithOnePercent) {
    engine::LogCapture log;
    // Zero, a negative share and a positive one below the floor of 0.01 all end at the same 1 %,
    // so a run saved without health cannot bring in a fighter who is already beaten.
    for (float ratio : {0.0f, -1.0f, 0.001f}) {
        SCOPED_TRACE(ratio);
        record_->无尽当前血量比例 = ratio;
        director_->角色生成in无尽("己方");
        EXPECT_EQ(Own()->当前血量, 100);  // 1 % of 10000
    }
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "raised to 0.01"));
    // A tiny total still leaves one point of health.
    templates_[1]->GetComponentInChildren<Character>(true)->总血量 = 50;
    record_->无尽当前血量比例 = 0;
    director_->角色生成in无尽("己方");
    EXPECT_EQ(Own()->当前血量, 1);
}

TEST_F(SpawningEndlessTest, ShortBlessingListsCountAsNotHeld) {
    // The lists may be shorter than the twelve entries used elsewhere, and a missing entry counts
    // as level 0. The one medium level that is present still works: 1.5 + 0.25 = 1.75 critical
    // multiplier, while health stays at 10000.
    record_->无尽试炼小祝福 = {};
    record_->无尽试炼中祝福 = {1};
    record_->无尽试炼大祝福.clear();
    director_->角色生成in无尽("己方");
    ASSERT_NE(Own(), nullptr);
    EXPECT_EQ(Own()->总血量, 10000);
    EXPECT_NEAR(Own()->暴击倍率, 1.75f, 1e-5f);
}

}  // namespace
