/*
 * Checks the war mode of a battle: how spawners set fighters up, which waves come and when, how
 * deaths move the counters, and how the chest and the end of the war hold the clock. Tests write
 * the wave number, kill counters and countdown straight into the battle's fields, then call a
 * spawner, wave or death method, or step the world, and read the same fields back. Template
 * fighters must stand before anything spawns, because spawners clone them and kills are recognised
 * by the clone's root name. Each wave sets the countdown or leaves it at 0, and then enough kills
 * call the next one.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "BattleTestFighter.h"
#include "battle/战斗通用事件.h"
#include "battle/战斗玩法宝箱脚本.h"
#include "control/人机控制脚本.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/UIText.h"
#include "engine/World.h"
#include "engine/headless/ScratchDataFolder.h"
#include "fighter/Character.h"
#include "state/ObjectPool.h"
#include "state/全局管理脚本.h"
#include "state/存档读档脚本.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A fighter template with its computer control and a damage bonus of 0.1.
std::unique_ptr<engine::GameObject> WarFighterTemplate(const std::string& name) {
    auto root = ComputerFighterTemplate(name);
    // The bonus starts away from zero so that a kept value differs from a reset one: the 援助 row
    // expects 0.1 back, while most other rows expect 0.5 less.
    root->GetComponentInChildren<Character>(true)->伤害加成 = 0.1f;
    return root;
}

// Sets up a running war on the Melvrik stage with a template for each role. Invasion tests switch
// the stage name themselves before they call anything.
class WarModeTest : public BattleDirectorFixture {
protected:
    WarModeTest() : BattleDirectorFixture("warmode") {}

    void SetUp() override {
        StartDirector(31);

        // The order is a contract: the assignments below and Kill() pick templates by index, so 0
        // and 1 are normal mobs, 2 the strong one, 3 the ally and 4 the golem. Insert new names at
        // the end.
        for (const char* name : {"Melvrik", "Polvrin小怪", "强化Melvrik", "武士", "魔像", "玩家", "队友"})
            templates_.push_back(WarFighterTemplate(name));
        d_->Melvrik预制体 = templates_[0].get();
        d_->小Polvrin预制体 = templates_[1].get();
        d_->Orrisk预制体 = templates_[2].get();
        d_->武士预制体 = templates_[3].get();
        d_->魔像预制体 = templates_[4].get();
        g_->己方登场角色 = templates_[5].get();
        g_->敌方登场角色 = templates_[6].get();

        // Wave and death handling depend on these three values. Tests overwrite the stage or the
        // battle flag to reach the other branches.
        g_->玩法模式 = 玩法::群雄大战;
        g_->群战关卡选择 = "Melvrik战场";
        d_->是否战斗状态 = true;
    }

    // A live enemy of the template `index` dies (its root keeps the template name).
    void Kill(int index) {
        // The victim is spawned fresh, so the spawner's own naming and set-up are part of each
        // kill.
        d_->生成小怪in群战(templates_[index].get(), {0, -2, 0}, 1000);
        world_.Step(kFrame);  // names are taken at the start hook
        Character* victim = nullptr;
        // Other enemies may be alive, so the root name decides; with several matches the last one
        // is taken.
        for (Character* c : Alive("敌方"))
            if (c->底座对象()->name == templates_[index]->name + "(Clone)") victim = c;
        // A failed ASSERT leaves only this helper, not the calling test, which then goes on
        // without its kill.
        ASSERT_NE(victim, nullptr);
        // Health is set to 0 and the world stepped, so the fighter finds its own death and reports
        // it. Tests that call 角色死亡结算 directly skip that path.
        victim->当前血量 = 0;
        world_.Step(kFrame);
        ASSERT_TRUE(victim->是否死亡);
    }

    // Clears the stage, then wave `wave` comes at once.
    void StartWave(int wave) {
        // Fighters of the previous row must be gone, or they would be counted with the new wave;
        // the step lets the removal take effect.
        for (Character* ch : world_.FindObjectsOfType<Character>()) world_.Destroy(ch->底座对象());
        world_.Step(kFrame);
        // The wave method raises the counter before it spawns: for wave 11 it is set to 10 here
        // and reads 11 afterwards.
        d_->当前层数 = wave - 1;
        // Zeroed so that a clock left by the previous row can't pass for one set by this wave.
        d_->群雄大战刷怪倒计时 = 0;
        d_->群雄大战刷怪();
    }

    // The own player (single player) at full health.
    Character* Player() {
        // Spawning goes through the game's own method, which also fills 己方角色实例; the kill rewards
        // look the player up there.
        d_->角色生成in群战("己方");
        Character* c = g_->己方角色实例.Get();
        c->总血量 = 10000;
        // Half of the total, so heals of 100 or 1500 show in full and are not cut off at the
        // maximum.
        c->当前血量 = 5000;
        return c;
    }

    // Owns the templates. The battle's fields and the invasion list hold plain pointers to them,
    // so an entry must not be dropped while a test can still spawn.
    std::vector<std::unique_ptr<engine::GameObject>> templates_;
};

// ---- spawners --------------------------------------------------------------------------------

TEST_F(WarModeTest, SpawnersConfigureTheirFighters) {
    // One spawner call and what it must produce: r is the enemy health multiplier, health the
    // argument passed, total and current the resulting maximum and present health.
    struct Case {
        const char* spawner;
        float r;
        int health;
        const char* side;
        int total, current;
        float speed, bonus;
        E_人机难度 difficulty;
        const char* scroll;
        const char* summon;
    };
    // The multiplier works on enemies only. A 小怪 at 1.5 gets 10000 x 1.5 = 15000 total and 1300 x
    // 1.5 = 1950 current, and a 首领 gets 6000 x 1.5 = 9000 for both. The 武士 at 2 still has 10000
    // and 3000.
    const Case cases[] = {
        {"小怪", 1, 1300, "敌方", 10000, 1300, 10, -0.4f, E_人机难度::简单, "禁用", "禁用"},
        {"小怪", 1.5f, 1300, "敌方", 15000, 1950, 10, -0.4f, E_人机难度::简单, "禁用", "禁用"},
        {"首领", 1.5f, 6000, "敌方", 9000, 9000, 10, -0.4f, E_人机难度::一般, "禁用", "禁用"},
        {"魔像", 0.75f, 20000, "敌方", 15000, 15000, 8, -0.4f, E_人机难度::一般, "禁用", "禁用"},
        {"Nerrathin", 1, 16000, "敌方", 16000, 16000, 8, -0.1f, E_人机难度::困难, "霸体", "熊猫"},
        {"武士", 2, 3000, "己方", 10000, 3000, 10, -0.4f, E_人机难度::一般, "禁用", "禁用"},
        {"援助", 2, 10000, "己方", 10000, 10000, 10, 0.1f, E_人机难度::一般, "禁用", "忍犬"},
        // Multipliers out of all proportion keep health between 1 and the ceiling.
        {"首领", 1e30f, 6000, "敌方", 10000000, 10000000, 10, -0.4f, E_人机难度::一般, "禁用", "禁用"},
        {"小怪", 1e-30f, 1300, "敌方", 1, 1, 10, -0.4f, E_人机难度::简单, "禁用", "禁用"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.spawner) + " " + std::to_string(c.r));
        g_->群战敌人血量倍率 = c.r;
        const std::string s = c.spawner;
        // Every spawner gets the same template, so differences between rows come from the spawner
        // and the multiplier.
        const engine::GameObject* t = templates_[0].get();
        const engine::Vec3 at{3, -1, 0};
        if (s == "小怪") d_->生成小怪in群战(t, at, c.health);
        else if (s == "首领") d_->生成首领in群战(t, at, c.health);
        else if (s == "魔像") d_->生成魔像in群战(t, at, c.health);
        else if (s == "Nerrathin") d_->生成Nerrathin群战(t, at, c.health);
        else if (s == "武士") d_->生成武士in群战(t, at, c.health);
        else d_->生成援助in群战(t, at, c.health);

        std::vector<Character*> all = world_.FindObjectsOfType<Character>();
        ASSERT_FALSE(all.empty());
        Character* m = all.back();
        EXPECT_EQ(m->角色归属, c.side);
        EXPECT_EQ(m->总血量, c.total);
        EXPECT_EQ(m->当前血量, c.current);
        EXPECT_FLOAT_EQ(m->移动速度, c.speed);
        EXPECT_NEAR(m->伤害加成, c.bonus, 1e-6f);
        EXPECT_EQ(m->绑定秘卷, c.scroll);
        EXPECT_EQ(m->绑定通灵, c.summon);
        EXPECT_EQ(m->攻击状态, "出场");
        EXPECT_EQ(m->底座对象()->transform()->position().x, 3);
        auto* ai = m->gameObject()->GetComponent<人机控制脚本>();
        ASSERT_NE(ai, nullptr);
        EXPECT_EQ(ai->人机难度, c.difficulty);
        EXPECT_FALSE(ai->是否启用人机);
        // Removed before the next row, so that all.back() there is the newly spawned fighter.
        world_.Destroy(m->底座对象());
        world_.Step(kFrame);
    }
}

// The two runs bracket the moment: still off after 0.7 s, on after 0.85 s.
TEST_F(WarModeTest, SpawnedMobsAreHandedToTheComputerAfterPointEightSeconds) {
    d_->生成小怪in群战(templates_[0].get(), {0, -2, 0}, 1000);
    auto* ai = world_.FindObjectOfType<人机控制脚本>();
    ASSERT_NE(ai, nullptr);
    Run(0.7f);
    EXPECT_FALSE(ai->是否启用人机);
    Run(0.15f);
    EXPECT_TRUE(ai->是否启用人机);
}

// With the two-player flag set, both ally spawners return without creating a fighter, even though
// the template is valid.
TEST_F(WarModeTest, AlliesStayAwayFromTwoPlayerWars) {
    g_->群战是否双人挑战 = true;
    d_->生成武士in群战(templates_[3].get(), {-10, -2, 0}, 3000);
    d_->生成援助in群战(templates_[3].get(), {-10, -2, 0}, 10000);
    EXPECT_TRUE(world_.FindObjectsOfType<Character>().empty());
}

// A null template is skipped and the wave still counts: 19 becomes 20 although one of its mobs
// can't be made.
TEST_F(WarModeTest, MissingTemplateSpawnsNothing) {
    d_->生成小怪in群战(nullptr, {0, -2, 0}, 1000);
    d_->Orrisk预制体 = nullptr;
    d_->当前层数 = 19;
    d_->群雄大战刷怪();  // wave 20 names the missing strong mob
    EXPECT_EQ(d_->当前层数, 20);
}

TEST_F(WarModeTest, PlayersJoinTheOwnSide) {
    d_->角色生成in群战("己方");
    d_->角色生成in群战("敌方");
    // A side that is neither of the two creates no one, which the count of 2 below confirms.
    d_->角色生成in群战("路人");
    Character* p1 = g_->己方角色实例.Get();
    Character* p2 = g_->敌方角色实例.Get();
    ASSERT_NE(p1, nullptr);
    ASSERT_NE(p2, nullptr);
    EXPECT_EQ(world_.FindObjectsOfType<Character>().size(), 2u);
    EXPECT_EQ(p1->角色归属, "己方");
    EXPECT_EQ(p1->角色控制方, "己方");
    EXPECT_TRUE(p1->是否主控);
    // The second player fights on the own side but keeps the other side's controls, so ownership
    // and control must be read from separate fields.
    EXPECT_EQ(p2->角色归属, "己方");
    EXPECT_EQ(p2->角色控制方, "敌方");
    EXPECT_TRUE(p2->是否副控);
    EXPECT_FLOAT_EQ(p1->替身冷却, 10);
    EXPECT_FLOAT_EQ(p2->替身冷却, 10);
    EXPECT_EQ(p1->攻击状态, "出场");
    EXPECT_FLOAT_EQ(p1->底座对象()->transform()->position().x, -9);
    EXPECT_FLOAT_EQ(p2->底座对象()->transform()->position().x, -5);
}

// ---- waves -------------------------------------------------------------------------------------

TEST_F(WarModeTest, MelvrikWavesSpawnAndRearmTheClock) {
    struct Case {
        int wave;
        size_t enemies, allies;
        float clock;  // after the wave; 0: waits for kills
    };
    // Rows sit at the edges where a value changes: the clock goes from 5 to 8 after wave 20 and to
    // 12 after wave 40, and one more enemy comes at 26, 36 and 46. Tenth waves leave the clock at
    // 0 and bring allies.
    const Case cases[] = {
        {1, 1, 0, 5},  {9, 1, 0, 5},  {10, 1, 1, 0}, {11, 2, 0, 5}, {19, 2, 0, 5},  {20, 3, 2, 0},
        {21, 2, 0, 8}, {26, 3, 0, 8}, {30, 5, 3, 0}, {35, 3, 0, 8}, {36, 4, 0, 8},  {40, 3, 3, 0},
        {41, 4, 0, 12}, {46, 5, 0, 12}, {49, 5, 0, 12}, {50, 3, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wave);
        StartWave(c.wave);
        EXPECT_EQ(d_->当前层数, c.wave);
        EXPECT_EQ(Alive("敌方").size(), c.enemies);
        EXPECT_EQ(Alive("己方").size(), c.allies);
        EXPECT_FLOAT_EQ(d_->群雄大战刷怪倒计时, c.clock);
    }
}

// The label is found as the child "文本" of the panel and written after the counter moves, so 6
// shows as 7.
TEST_F(WarModeTest, WaveLabelShowsTheWave) {
    d_->群战模式面板 = world_.CreateObject("群战模式面板");
    auto* label = d_->群战模式面板->CreateChild("文本")->AddComponent<engine::UIText>();
    d_->当前层数 = 6;
    d_->群雄大战刷怪();
    EXPECT_EQ(label->text, "当前波次：7");
}

// Wave 1 comes at 3 s and sets the clock to 5, so wave 2 is due at about 8 s; the runs end at 2.9,
// 3.1 and 8.2 s.
TEST_F(WarModeTest, WavesComeFromTheFixedStepClock) {
    d_->群雄大战刷怪倒计时 = 3;
    Run(2.9f);
    EXPECT_EQ(d_->当前层数, 0);
    Run(0.2f);
    EXPECT_EQ(d_->当前层数, 1);
    Run(5.1f);
    EXPECT_EQ(d_->当前层数, 2);
}

// Each guard is tried alone, and the counter must not move, or a wave would be lost without
// spawning.
TEST_F(WarModeTest, NoWaveOutsideABattleOrOnAnUnknownStage) {
    d_->是否战斗状态 = false;
    d_->群雄大战刷怪();
    EXPECT_EQ(d_->当前层数, 0);
    d_->是否战斗状态 = true;
    g_->群战关卡选择 = "别处";
    d_->群雄大战刷怪();
    EXPECT_EQ(d_->当前层数, 0);
}

// Wave 50 is the last; a further call closes the battle with a result instead of starting wave 51.
TEST_F(WarModeTest, PastTheLastWaveTheBattleEnds) {
    Player();
    d_->当前层数 = 50;
    d_->群雄大战刷怪();
    EXPECT_FALSE(d_->是否战斗状态);
    EXPECT_FALSE(d_->战斗结果.empty());
}

TEST_F(WarModeTest, InvasionWavesFollowTheirTable) {
    g_->群战关卡选择 = "Varreth入侵";
    // Eight entries of one template are enough here, since the table checks numbers and clocks,
    // not who comes.
    for (int i = 0; i < 8; ++i) d_->群战Varreth入侵角色预制体.push_back(templates_[0].get());
    struct Case {
        int wave;
        size_t enemies, allies;
        float clock;
    };
    // Waves 3, 5 and 7 leave the clock at 0, so time alone brings nothing after them.
    const Case cases[] = {{1, 1, 0, 30}, {2, 1, 0, 30}, {3, 2, 1, 0}, {4, 1, 0, 40},
                          {5, 1, 0, 0},  {6, 2, 0, 30}, {7, 1, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wave);
        StartWave(c.wave);
        EXPECT_EQ(Alive("敌方").size(), c.enemies);
        EXPECT_EQ(Alive("己方").size(), c.allies);
        EXPECT_FLOAT_EQ(d_->群雄大战刷怪倒计时, c.clock);
    }
    Character* boss = Alive("敌方").front();
    EXPECT_EQ(boss->强化形态, "群战");  // wave 7: the final boss
    EXPECT_EQ(boss->总血量, 16000);
}

// One entry can't supply the two enemies wave 3 normally has. The wave spawns none, but still
// advances the counter.
TEST_F(WarModeTest, InvasionWithAShortListSpawnsWhatItHas) {
    g_->群战关卡选择 = "Varreth入侵";
    d_->群战Varreth入侵角色预制体 = {templates_[0].get()};
    d_->当前层数 = 2;
    d_->群雄大战刷怪();
    EXPECT_EQ(d_->当前层数, 3);
    EXPECT_TRUE(Alive("敌方").empty());
}

// ---- deaths --------------------------------------------------------------------------------------

TEST_F(WarModeTest, KillThresholdsCallTheNextWave) {
    struct Case {
        int normalBefore, strongBefore;
        int killed;  // template index
        bool nextWave;
    };
    // Counts are those before the kill. {9, 0} becomes 10 and 0 and calls a wave, but {10, 0}
    // becomes 11 and 0 and does not, so going past 10 is not enough. {55, 2} with a strong kill
    // becomes 55 and 3 and does.
    const Case cases[] = {
        {9, 0, 0, true},    // the tenth normal kill
        {9, 0, 1, true},    // small beasts count as normal
        {29, 0, 0, false},  // 30 normal, no strong kill yet
        {30, 0, 2, true},   // the strong boss: 30 and 1
        {54, 3, 0, true},   {85, 6, 0, true}, {10, 0, 0, false}, {55, 2, 2, true},
    };
    Character* p = Player();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.normalBefore) + "/" + std::to_string(c.strongBefore));
        d_->击败Melvrik数量 = c.normalBefore;
        d_->击败强化Melvrik数量 = c.strongBefore;
        d_->当前层数 = 10;
        d_->群雄大战刷怪倒计时 = 0;
        // Battle flag off and clock at 0, so a true flag and a 3 afterwards can only come from the
        // kill.
        d_->是否战斗状态 = false;
        // Health carries over from row to row, so the heal of 100 is measured against the value
        // just before each kill.
        const int before = p->当前血量;
        Kill(c.killed);
        EXPECT_EQ(p->当前血量, before + 100);
        EXPECT_FLOAT_EQ(d_->群雄大战刷怪倒计时, c.nextWave ? 3 : 0);
        EXPECT_EQ(d_->是否战斗状态, c.nextWave);
    }
}

// The counters would call a wave at an earlier stage of the war, as the {85, 6} row shows; here
// the wave number alone prevents it.
TEST_F(WarModeTest, NoNextWaveAfterWaveFortyNine) {
    Player();
    d_->当前层数 = 50;
    d_->击败Melvrik数量 = 85;
    d_->击败强化Melvrik数量 = 6;
    Kill(0);
    EXPECT_FLOAT_EQ(d_->群雄大战刷怪倒计时, 0);
}

TEST_F(WarModeTest, ThresholdsReArmNothingOnceTheWarIsDecided) {
    Character* p = Player();
    d_->当前层数 = 10;
    d_->击败Melvrik数量 = 9;
    // Losing through a real death sets the result first; the kill after it is the tenth, which
    // would otherwise call a wave.
    p->当前血量 = 0;
    world_.Step(kFrame);
    ASSERT_EQ(d_->战斗结果, "失败");
    Kill(0);  // an ally's last blow lands after the loss
    EXPECT_FALSE(d_->是否战斗状态);
    EXPECT_FLOAT_EQ(d_->群雄大战刷怪倒计时, 0);
    // Longer than the 3 s clock, so a wave armed by mistake would have arrived.
    Run(5);
    EXPECT_EQ(d_->当前层数, 10);
}

// Victory must not cut the kill reward short: 5000 + 100 = 5100.
TEST_F(WarModeTest, GolemKillWinsAndStillHeals) {
    Character* p = Player();
    Kill(4);
    EXPECT_EQ(d_->战斗结果, "胜利");
    EXPECT_EQ(p->当前血量, 5100);
}

// Allies are expendable in a single-player war; only the player's own death loses it.
TEST_F(WarModeTest, OwnSideDeathsSinglePlayer) {
    Player();
    d_->生成武士in群战(templates_[3].get(), {-10, -2, 0}, 3000);
    Character* ally = nullptr;
    for (Character* c : Alive("己方"))
        if (c != g_->己方角色实例.Get()) ally = c;
    ASSERT_NE(ally, nullptr);
    d_->角色死亡结算(ally);
    EXPECT_TRUE(d_->战斗结果.empty());
    d_->角色死亡结算(g_->己方角色实例.Get());
    EXPECT_EQ(d_->战斗结果, "失败");
    EXPECT_FALSE(d_->是否战斗状态);
}

// Only the two player instances count as deaths. The stranger on their side leaves the counter at
// 0, the first player's death makes it 1 without a result, and the second loses the war.
TEST_F(WarModeTest, OwnSideDeathsTwoPlayers) {
    g_->群战是否双人挑战 = true;
    d_->角色生成in群战("己方");
    d_->角色生成in群战("敌方");
    BattleTestFighter stranger = BattleTestFighter::Make(world_, "己方");
    d_->角色死亡结算(stranger.character);
    EXPECT_EQ(d_->己方死亡次数, 0);
    d_->角色死亡结算(g_->敌方角色实例.Get());
    EXPECT_EQ(d_->己方死亡次数, 1);
    EXPECT_TRUE(d_->战斗结果.empty());
    d_->角色死亡结算(g_->己方角色实例.Get());
    EXPECT_EQ(d_->战斗结果, "失败");
}

// The reward of 100 is split, 50 for each player.
TEST_F(WarModeTest, TwoPlayerKillsHealBothPlayers) {
    g_->群战是否双人挑战 = true;
    d_->角色生成in群战("己方");
    d_->角色生成in群战("敌方");
    Character* a = g_->己方角色实例.Get();
    Character* b = g_->敌方角色实例.Get();
    a->当前血量 = b->当前血量 = 1000;
    Kill(0);
    EXPECT_EQ(a->当前血量, 1050);
    EXPECT_EQ(b->当前血量, 1050);
}

// No player is spawned, so the heal has no receiver; the tenth kill must still set the clock.
TEST_F(WarModeTest, KillsWithTheOwnInstanceMissingDoNotFail) {
    d_->击败Melvrik数量 = 9;
    Kill(0);
    EXPECT_FLOAT_EQ(d_->群雄大战刷怪倒计时, 3);
}

TEST_F(WarModeTest, InvasionDeathsCountByRootName) {
    g_->群战关卡选择 = "Varreth入侵";
    Character* p = Player();
    struct Case {
        const char* root;
        int normal, strong;
    };
    // Kills in order; the counters after each.
    const Case cases[] = {{"六道天道(Clone)", 0, 1}, {"某人(Clone)", 1, 1}, {"六道地狱道(Clone)", 1, 2}};
    d_->当前层数 = 5;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.root);
        BattleTestFighter f = BattleTestFighter::Make(world_, "敌方");
        f.root->name = c.root;
        d_->群雄大战刷怪倒计时 = 0;
        d_->角色死亡结算(f.character);
        EXPECT_EQ(d_->击败Melvrik数量, c.normal);
        EXPECT_EQ(d_->击败强化Melvrik数量, c.strong);
    }
    // The clock was zeroed before each row, so this 6 belongs to the last kill, made at wave 5.
    EXPECT_FLOAT_EQ(d_->群雄大战刷怪倒计时, 6);  // the second strong kill
    EXPECT_EQ(p->当前血量, 5000 + 3 * 1500);

    BattleTestFighter last = BattleTestFighter::Make(world_, "敌方");
    // This name ends the war and is left out of the normal count, which stays at 1.
    last.root->name = "Nerrath(Clone)";
    d_->角色死亡结算(last.character);
    EXPECT_EQ(d_->战斗结果, "胜利");
    EXPECT_EQ(d_->击败Melvrik数量, 1);
}

TEST_F(WarModeTest, InvasionFourNormalKillsCallTheNextWave) {
    g_->群战关卡选择 = "Varreth入侵";
    Player();
    d_->当前层数 = 2;
    d_->击败Melvrik数量 = 3;
    BattleTestFighter f = BattleTestFighter::Make(world_, "敌方");
    d_->角色死亡结算(f.character);
    EXPECT_FLOAT_EQ(d_->群雄大战刷怪倒计时, 6);
}

// ---- the chest of the tenth waves ------------------------------------------------------------------

TEST_F(WarModeTest, ClearedTenthWaveOpensTheChestWhichHoldsTheNextWave) {
    Character* p = Player();
    engine::GameObject* panel = world_.CreateObject("群战宝箱面板");
    auto* chest = panel->AddComponent<战斗玩法宝箱脚本>();
    // Hidden first, so that activeSelf() below proves the kill opened it.
    panel->SetActive(false);
    d_->群战宝箱面板 = panel;
    d_->当前层数 = 10;
    d_->击败Melvrik数量 = 9;
    Kill(0);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_TRUE(chest->是否初始化);
    EXPECT_FALSE(d_->是否战斗状态);
    // Beyond the 3 s countdown: with the battle flag off no wave may come, however long the player
    // thinks.
    Run(5);
    EXPECT_EQ(d_->当前层数, 10);  // the wave waits for the choice
    chest->宝箱选择(0);
    EXPECT_TRUE(d_->是否战斗状态);
    // One second is enough, so the choice does not start a full 3 s wait.
    Run(1);
    EXPECT_EQ(d_->当前层数, 11);
    (void)p;
}

// The war is decided while the chest is open: neither a choice nor a refresh does anything then.
TEST_F(WarModeTest, AChestDoesNothingOnceTheWarIsDecided) {
    Character* p = Player();
    engine::GameObject* panel = world_.CreateObject("群战宝箱面板");
    auto* chest = panel->AddComponent<战斗玩法宝箱脚本>();
    panel->SetActive(false);
    d_->群战宝箱面板 = panel;
    g_->金币数量 = 10;
    // Opens the chest directly, without a kill.
    d_->群雄大战宝箱奖励(10);
    ASSERT_TRUE(chest->是否初始化);
    d_->群战玩法战斗结束("失败");
    ASSERT_EQ(d_->战斗结果, "失败");
    // Everything a refresh or a choice could change is noted down now. It is compared exactly,
    // since nothing may be written at all.
    const std::vector<int> offered = chest->当前宝箱效果序号;
    const float bonus = p->伤害加成, speed = p->移动速度, crit = p->暴击率, critMult = p->暴击倍率;
    const int health = p->总血量;

    chest->刷新宝箱();
    EXPECT_EQ(g_->金币数量, 10);
    EXPECT_EQ(chest->当前宝箱效果序号, offered);
    for (int v = 0; v < 3; ++v) chest->宝箱选择(v);
    EXPECT_FALSE(d_->是否战斗状态);
    EXPECT_TRUE(chest->是否初始化);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(p->伤害加成, bonus);
    EXPECT_EQ(p->移动速度, speed);
    EXPECT_EQ(p->暴击率, crit);
    EXPECT_EQ(p->暴击倍率, critMult);
    EXPECT_EQ(p->总血量, health);
}

// With no panel to wait for, the tenth kill resumes the battle at once and wave 11 follows after 3
// s.
TEST_F(WarModeTest, WithoutAChestPanelTheWarGoesOn) {
    Player();
    d_->当前层数 = 10;
    d_->击败Melvrik数量 = 9;
    Kill(0);
    EXPECT_TRUE(d_->是否战斗状态);
    Run(3.1f);
    EXPECT_EQ(d_->当前层数, 11);
}

TEST_F(WarModeTest, ChestOpensOnlyOnTenthWaves) {
    engine::GameObject* panel = world_.CreateObject("群战宝箱面板");
    panel->AddComponent<战斗玩法宝箱脚本>();
    panel->SetActive(false);
    d_->群战宝箱面板 = panel;
    // Wave 0 is a multiple of ten too, but must not open the chest.
    for (int wave : {0, 7, 15}) {
        d_->群雄大战宝箱奖励(wave);
        EXPECT_FALSE(panel->activeSelf());
        EXPECT_TRUE(d_->是否战斗状态);
    }
    d_->群雄大战宝箱奖励(20);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_FALSE(d_->是否战斗状态);
    EXPECT_FLOAT_EQ(d_->群雄大战刷怪倒计时, 3);
}

// ---- the war clocks at the end ---------------------------------------------------------------------

TEST_F(WarModeTest, WarClocksStopAtTheEnd) {
    Player();
    d_->群雄大战刷怪倒计时 = 3;
    d_->群战玩法战斗结束("失败");
    const float blessing = d_->群战祝福计时;
    // Twice the 3 s left on the wave clock, so a clock still running would bring a wave and move
    // the blessing time.
    Run(6);
    EXPECT_EQ(d_->当前层数, 0);
    EXPECT_FLOAT_EQ(d_->群战祝福计时, blessing);
}

// No player is spawned, and a missing own fighter must not be taken for a lost one: the result
// stays empty.
TEST_F(WarModeTest, WarClocksSkipADeadOrMissingFighter) {
    g_->群战关卡选择 = "Varreth入侵";
    for (int i = 0; i < 8; ++i) d_->群战Varreth入侵角色预制体.push_back(templates_[0].get());
    d_->当前层数 = 4;
    d_->群战祝福计时 = 24.9f;
    Run(1);  // no own fighter: the blessing has no one to go to
    EXPECT_TRUE(d_->战斗结果.empty());
}

}  // namespace
