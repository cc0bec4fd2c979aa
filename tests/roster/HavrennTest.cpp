#include <algorithm>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Animator.h"
#include "engine/Input.h"
#include "engine/Resources.h"
#include "control/人机控制脚本.h"
#include "engine/Transform.h"
#include "engine/UIText.h"
#include "fighter/Attack.h"
#include "fighter/攻击框.h"
#include "fighter/攻击框行.h"
#include "fighter/墙体框.h"
#include "roster/celestial/six_path/Havrenn.h"
#include "roster/celestial/six_path/Havrenn特效脚本.h"
#include "roster/celestial/six_path/六道子技能UI脚本.h"
#include "roster/celestial/six_path/六道管理脚本.h"
#include "roster/placeholder/占位角色.h"
#include "tests/roster/RosterTestTools.h"

// The six-path fighter: a team's formation, its switches and hand-overs, the upper passives, the
// wheel and the lower sub-skills, team death; the lone bodies' passives; the 天道 move tour.
namespace {

using 道 = Havrenn::E_所属六道;

class HavrennTest : public ::testing::Test {
protected:
    RosterArena arena;

    static void Ready(Character& c) {
        c.攻击状态 = "无";
        c.受击状态 = "无";
    }

    // A lone body of `name`, past its entrance.
    Havrenn* Lone(const std::string& name, float x = 0) {
        Havrenn* h = arena.Spawn<Havrenn>(name, "己方", x);
        arena.Frames(2);
        if (h) Ready(*h);
        return h;
    }

    // A team of "己方": the first body past its entrance, the manager and its wheel up.
    Havrenn* first = nullptr;
    六道管理脚本* m = nullptr;
    void Team() {
        first = arena.Spawn<Havrenn>("六道集结天道", "己方", 0);
        ASSERT_NE(first, nullptr);
        first->是否主控 = true;
        arena.Frames(3);
        Ready(*first);
        m = first->绑定六道管理器.Get();
        ASSERT_NE(m, nullptr);
    }
    Havrenn* Body(int i) const { return m->身体(i); }

    占位角色* Foe(float x) {
        占位角色* f = arena.Spawn<占位角色>("占位角色", "敌方", x);
        arena.Frames(1);
        if (f) Ready(*f);
        return f;
    }
};

// ---- the team ----------------------------------------------------------------------------------

TEST_F(HavrennTest, TheFirstBodyFormsTheTeamWithFiveBodiesOffStageAndOpensTheAnimalWheel) {
    Team();
    EXPECT_EQ(m->当前主道序号, 0);
    EXPECT_EQ(m->当前副道序号, 5);
    EXPECT_EQ(Body(0), first);
    const 道 paths[] = {道::天道, 道::人间道, 道::修罗道, 道::饿鬼道, 道::地狱道, 道::畜生道};
    for (int i = 1; i < 6; ++i) {
        SCOPED_TRACE(i);
        Havrenn* b = Body(i);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->所属六道, paths[i]);
        EXPECT_TRUE(b->是否六道集结);
        EXPECT_EQ(b->绑定六道管理器.Get(), m);
        EXPECT_TRUE(b->是否脱战);
        EXPECT_FALSE(b->是否主控);
        EXPECT_EQ(b->当前血量, b->总血量);
        EXPECT_LT(BaseX(b), -90);
    }
    六道子技能UI脚本* wheel = m->轮盘();
    ASSERT_NE(wheel, nullptr);
    EXPECT_TRUE(wheel->是否启用);
    EXPECT_TRUE(m->是否启用子技能);
    EXPECT_EQ(m->上三道被动, "暂无");
}

// The five new bodies take the first body's stats, the summon cooldown cut among them.
TEST_F(HavrennTest, TheNewBodiesCopyTheFirstBodysStats) {
    first = arena.Spawn<Havrenn>("六道集结天道", "敌方", 0);
    ASSERT_NE(first, nullptr);
    first->通灵冷却缩减 = 0.3f;
    first->总血量 = first->当前血量 = 20000;
    first->暴击率 = 25;
    first->强化形态 = "群战";
    arena.Frames(3);
    m = first->绑定六道管理器.Get();
    ASSERT_NE(m, nullptr);
    for (int i = 1; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(Body(i)->通灵冷却缩减, 0.3f);
        EXPECT_EQ(Body(i)->总血量, 20000);
        EXPECT_EQ(Body(i)->当前血量, 20000);
        EXPECT_FLOAT_EQ(Body(i)->暴击率, 25);
        EXPECT_EQ(Body(i)->强化形态, "群战");
        EXPECT_EQ(Body(i)->角色归属, "敌方");
    }
}

// The other side's wheel keys (keypad / * + -) act only while that side is not computer-driven.
TEST_F(HavrennTest, TheOtherSidesWheelKeysActOnlyForAPlayer) {
    first = arena.Spawn<Havrenn>("六道集结天道", "敌方", 0);
    ASSERT_NE(first, nullptr);
    arena.Frames(3);
    Ready(*first);
    m = first->绑定六道管理器.Get();
    ASSERT_NE(m, nullptr);
    first->人机控制器->是否启用人机 = true;
    uint64_t now = arena.runner.framesRun();
    arena.runner.script.HoldKey(engine::KeyCode::KeypadDivide, now + 1, now + 3);
    arena.Frames(3);
    EXPECT_EQ(m->当前主道序号, 0) << "a computer-driven side ignores the keys";
    first->人机控制器->是否启用人机 = false;
    now = arena.runner.framesRun();
    arena.runner.script.HoldKey(engine::KeyCode::KeypadDivide, now + 1, now + 3);
    arena.Frames(3);
    EXPECT_EQ(m->当前主道序号, 1);
}

// The skill-two switch starts the 10-s cooldown on the outgoing body before the hand-over, so the
// incoming one inherits it; 天道 as the new secondary lends +1.8 speed to all six bodies, and the
// switch back takes it off.
TEST_F(HavrennTest, TheSkillTwoSwitchHandsOverTheCooldownAndThePassiveFollowsTheSecondary) {
    Team();
    std::vector<float> speeds;
    for (int i = 0; i < 6; ++i) speeds.push_back(Body(i)->移动速度);
    first->当前血量 = 6000;
    first->使用二技能();
    EXPECT_EQ(m->当前主道序号, 5);
    EXPECT_EQ(m->当前副道序号, 0);
    Havrenn* animal = Body(5);
    EXPECT_FLOAT_EQ(first->二技能冷却计时, 10);
    EXPECT_FLOAT_EQ(animal->二技能冷却计时, 10);
    EXPECT_EQ(animal->当前血量, 6000);
    EXPECT_EQ(animal->攻击状态, "六道出场");
    EXPECT_TRUE(animal->是否主控);
    EXPECT_FALSE(animal->是否脱战);
    EXPECT_TRUE(first->是否脱战);
    EXPECT_FALSE(m->轮盘()->是否启用);
    EXPECT_EQ(m->上三道被动, "天道");
    for (int i = 0; i < 6; ++i) EXPECT_FLOAT_EQ(Body(i)->移动速度, speeds[i] + 1.8f) << i;

    // Still on cooldown: nothing.
    Ready(*animal);
    animal->使用二技能();
    EXPECT_EQ(m->当前主道序号, 5);
    // Off cooldown: back again, the passive removed.
    animal->二技能冷却计时 = 0;
    animal->使用二技能();
    EXPECT_EQ(m->当前主道序号, 0);
    EXPECT_EQ(m->当前副道序号, 5);
    EXPECT_EQ(m->上三道被动, "暂无");
    for (int i = 0; i < 6; ++i) EXPECT_FLOAT_EQ(Body(i)->移动速度, speeds[i]) << i;
    arena.Frames(1);
    EXPECT_TRUE(m->轮盘()->是否启用) << "the animal wheel reopens for the secondary on the next frame";
}

// Each body keeps its own skill-one cooldown and energy; health and the shared timers pass.
TEST_F(HavrennTest, TheHandOverPassesHealthPointsAndSharedTimersOnly) {
    Team();
    first->一技能冷却计时 = 7;
    first->当前能量 = 80;
    first->当前奥义点数 = 3;
    first->秘卷冷却计时 = 5;
    first->通灵冷却计时 = 6;
    first->替身冷却计时 = 4;
    first->切换下一道(2, "二技能");
    Havrenn* shura = Body(2);
    EXPECT_EQ(shura->当前奥义点数, 3);
    EXPECT_FLOAT_EQ(shura->秘卷冷却计时, 5);
    EXPECT_FLOAT_EQ(shura->通灵冷却计时, 6);
    EXPECT_FLOAT_EQ(shura->替身冷却计时, 4);
    EXPECT_FLOAT_EQ(shura->一技能冷却计时, 0);
    EXPECT_FLOAT_EQ(shura->当前能量, 0);
    EXPECT_FLOAT_EQ(shura->底座位置->position().x, first->底座位置->position().x);
    EXPECT_FLOAT_EQ(shura->攻击方向.x, first->攻击方向.x);
}

// The normal-attack switch moves the main index by one, skipping the secondary: from 地狱道 (4)
// with 畜生道 (5) as the secondary it brings in 天道.
TEST_F(HavrennTest, TheNormalAttackSwitchSkipsTheSecondary) {
    Team();
    m->当前主道序号 = 4;
    Havrenn* hell = Body(4);
    Ready(*hell);
    hell->攻击状态 = "普攻2段";
    hell->普攻可接 = true;
    hell->使用普攻();
    EXPECT_EQ(m->当前主道序号, 0);
    EXPECT_EQ(m->当前副道序号, 5);
    EXPECT_EQ(first->攻击状态, "六道普攻");
    EXPECT_TRUE(first->是否主控);
    EXPECT_FALSE(hell->是否主控);

    // A lone 地狱道 body has no further stage after "普攻2段".
    Havrenn* lone = Lone("六道地狱道", 20);
    lone->攻击状态 = "普攻2段";
    lone->普攻可接 = true;
    lone->使用普攻();
    EXPECT_EQ(lone->攻击状态, "普攻2段");
}

// A switch toward a body that is gone changes nothing: the indexes stay as they were.
TEST_F(HavrennTest, ASwitchToAMissingBodyLeavesTheIndexesAlone) {
    Team();
    arena.world.Destroy(m->Havrenn实例[5].Get());
    arena.Frames(1);
    first->使用二技能();
    EXPECT_EQ(m->当前主道序号, 0);
    EXPECT_EQ(m->当前副道序号, 5);
    EXPECT_TRUE(first->是否主控);
    m->当前副道序号 = 4;
    Havrenn* hell = Body(4);
    arena.world.Destroy(m->Havrenn实例[1].Get());
    arena.Frames(1);
    first->攻击状态 = "普攻6段";
    first->普攻可接 = true;
    first->使用普攻();
    EXPECT_EQ(m->当前主道序号, 0);
    EXPECT_NE(hell, nullptr);
}

TEST_F(HavrennTest, TheUltimateSwitchAlwaysBringsIn天道WithNoPoints) {
    Team();
    struct Case {
        int main, secondary, newMain, newSecondary;
    };
    for (const Case c : {Case{3, 0, 0, 3}, Case{3, 4, 0, 4}, Case{2, 5, 0, 5}}) {
        SCOPED_TRACE(c.main * 10 + c.secondary);
        m->当前主道序号 = c.main;
        m->当前副道序号 = c.secondary;
        Havrenn* out = Body(c.main);
        Ready(*out);
        Ready(*first);
        out->当前奥义点数 = 4;
        out->使用奥义();
        EXPECT_EQ(m->当前主道序号, c.newMain);
        EXPECT_EQ(m->当前副道序号, c.newSecondary);
        EXPECT_EQ(first->攻击状态, "奥义（六道）");
        EXPECT_EQ(first->当前奥义点数, 0);
    }
}

// The animal-path summon from the held key 3: with main 0 and secondary 5 the four other bodies
// are 1, 2, 3, 4, so the third is 饿鬼道; the sub-skill cooldown of 12 shows on the wheel.
TEST_F(HavrennTest, TheAnimalSummonFromHeldKeyThreeBringsInTheThirdOtherBody) {
    Team();
    const uint64_t now = arena.runner.framesRun();
    arena.runner.script.HoldKey('3', now + 1, now + 4);
    arena.Frames(1);
    EXPECT_EQ(m->当前主道序号, 3);
    Havrenn* ghost = Body(3);
    EXPECT_EQ(ghost->攻击状态, "六道子技能");
    EXPECT_FLOAT_EQ(Body(5)->子技能冷却, 12);
    arena.Frames(3);  // still held: the cooldown blocks the repeats
    EXPECT_EQ(m->当前主道序号, 3);
    ASSERT_NE(m->轮盘()->子技能冷却文本.Get(), nullptr);
    EXPECT_EQ(m->轮盘()->子技能冷却文本->text, "12");

    // With main 2 the summon buttons bring in 0, 1, 3, 4.
    Body(5)->子技能冷却 = 0;
    m->当前主道序号 = 2;
    Ready(*Body(2));
    m->六道切人子技能(1);
    EXPECT_EQ(m->当前主道序号, 0);
}

TEST_F(HavrennTest, TheLowerSubSkillsGoThroughSubSkillOne) {
    Team();
    // Secondary 5 (the animal) or an upper path: nothing.
    first->使用子技能一();
    EXPECT_EQ(first->攻击状态, "无");
    // Secondary 4: the hell king strike on the main body, 20 s on body 4.
    m->当前副道序号 = 4;
    first->使用子技能一();
    EXPECT_EQ(first->攻击状态, "阎王子技能");
    EXPECT_FLOAT_EQ(Body(4)->子技能冷却, 20);
    // Secondary 3: the hungry ghost raises its shield; the main body is invulnerable.
    Ready(*first);
    m->当前副道序号 = 3;
    first->使用子技能一();
    EXPECT_EQ(Body(3)->攻击状态, "子技能1段");
    EXPECT_FLOAT_EQ(Body(3)->子技能冷却, 20);
    EXPECT_TRUE(first->是否无敌);
    // The cooldown counts down on the body itself, off stage too.
    arena.Frames(30);
    EXPECT_LT(Body(3)->子技能冷却, 20);
    first->冷却重置();
    EXPECT_FLOAT_EQ(Body(3)->子技能冷却, 0);
    EXPECT_FLOAT_EQ(Body(4)->子技能冷却, 0);
}

// The vigour burst replaces the scroll "幻分身" of a team body: 18 s, and skill two blocked for
// at least 0.2 s without cutting a longer running cooldown short.
TEST_F(HavrennTest, TheVigourBurstNeverLowersARunningSkillTwoCooldown) {
    Team();
    first->绑定秘卷 = "幻分身";
    first->使用秘卷();
    EXPECT_EQ(first->攻击状态, "秘卷");
    EXPECT_FLOAT_EQ(first->秘卷冷却计时, 18);
    EXPECT_GE(first->二技能冷却计时, 0.2f);

    Ready(*first);
    first->秘卷冷却计时 = 0;
    first->二技能冷却计时 = 5;
    first->使用秘卷();
    EXPECT_FLOAT_EQ(first->二技能冷却计时, 5);
}

// Only the main body ends the team: a body that falls off the main index keeps 1 health; the main
// body's death takes the other five, the wheel and the manager with it.
TEST_F(HavrennTest, OnlyTheMainBodysDeathEndsTheTeam) {
    Team();
    Havrenn* other = Body(2);
    other->当前血量 = 0;
    arena.Frames(1);
    EXPECT_FALSE(other->是否死亡);
    EXPECT_GE(other->当前血量, 1);
    EXPECT_NE(first->绑定六道管理器.Get(), nullptr);

    engine::Ref<engine::GameObject> wheel = m->子技能UI;
    std::vector<engine::Ref<engine::GameObject>> bodies(m->Havrenn实例.begin() + 1, m->Havrenn实例.end());
    first->当前血量 = 0;
    arena.Frames(2);
    EXPECT_TRUE(first->是否死亡);
    EXPECT_EQ(first->绑定六道管理器.Get(), nullptr);
    EXPECT_EQ(wheel.Get(), nullptr);
    for (const auto& b : bodies) EXPECT_EQ(b.Get(), nullptr);
}

// The team ultimate's vanish lasts as long as its stage: once "奥义（六道）" has ended the 天道 body
// shows again and can be hit.
TEST_F(HavrennTest, TheTeamUltimatesVanishEndsWithItsStage) {
    Team();
    m->当前主道序号 = 3;
    m->当前副道序号 = 0;
    Havrenn* out = Body(3);
    Ready(*out);
    out->当前奥义点数 = 4;
    out->使用奥义();
    ASSERT_EQ(first->攻击状态, "奥义（六道）");
    ASSERT_TRUE(arena.Until([&] { return first->是否消失; }, 10));
    ASSERT_TRUE(arena.Until([&] { return first->攻击状态 != "奥义（六道）"; }, 120));
    arena.Frames(1);
    EXPECT_FALSE(first->是否消失);
    EXPECT_FALSE(first->是否无敌);
    EXPECT_EQ(first->无敌层数, 0);
}

// ---- lone bodies -------------------------------------------------------------------------------

TEST_F(HavrennTest, TheLone修罗道FillsItsBarIntoThreeBlocksAndRefillsWhenTheBlockEnds) {
    Havrenn* s = Lone("六道修罗道");
    EXPECT_NEAR(s->当前能量, 60, 1);  // from 60, +8 a second
    s->当前能量 = 99.9f;
    arena.Frames(2);
    EXPECT_TRUE(s->是否格挡);
    EXPECT_EQ(s->格挡次数, 3);
    EXPECT_TRUE(s->修罗道是否加盾);
    EXPECT_FLOAT_EQ(s->当前能量, 100);
    for (const auto& [left, bar] : {std::pair{2, 67.0f}, std::pair{1, 34.0f}}) {
        s->格挡次数 = left;
        s->受击事件();
        EXPECT_FLOAT_EQ(s->当前能量, bar);
    }
    // The block ends another way (cleared): the bar fills again from where it is.
    s->格挡清除();
    arena.Frames(30);
    EXPECT_FALSE(s->修罗道是否加盾);
    EXPECT_GT(s->当前能量, 34);
}

TEST_F(HavrennTest, TheLone地狱道RevivesOnceAndReportsOnlyItsSecondDeath) {
    Havrenn* h = Lone("六道地狱道");
    EXPECT_EQ(h->复活次数, 1);
    h->当前血量 = 0;
    arena.Frames(1);
    EXPECT_FALSE(h->是否死亡);
    EXPECT_EQ(h->当前血量, 1);
    EXPECT_FLOAT_EQ(h->当前能量, 0);
    EXPECT_TRUE(h->是否无敌);
    EXPECT_EQ(h->攻击状态, "复活");
    EXPECT_EQ(h->复活次数, 0);
    h->当前血量 = 0;
    arena.Frames(1);
    EXPECT_TRUE(h->是否死亡);
}

TEST_F(HavrennTest, TheLone畜生道PaysFiftyEnergyForSkillOne) {
    Havrenn* a = Lone("六道畜生道");
    a->能量恢复速率 = 0;
    a->当前能量 = 49;
    a->使用一技能();
    EXPECT_EQ(a->攻击状态, "无");
    a->当前能量 = 50;
    a->使用一技能();
    EXPECT_EQ(a->攻击状态, "一技能1段");
    EXPECT_FLOAT_EQ(a->当前能量, 0);
    EXPECT_FLOAT_EQ(a->一技能冷却计时, 1);
    arena.Frames(1);
    EXPECT_TRUE(a->一技能禁用);
}

// The soul marks of 人间道: mark 1, 2 (+3 s substitution), 3 (slow), then 5 % of the maximum
// health as doubled ultimate damage, and mark 1 again.
TEST_F(HavrennTest, FourHumanPathHitsWalkTheSoulMarks) {
    Havrenn* h = Lone("六道人间道");
    占位角色* t = Foe(30);
    t->总血量 = t->当前血量 = 10000;
    auto has = [&](const char* mark) {
        return std::find(t->特殊标志位表.begin(), t->特殊标志位表.end(), mark) != t->特殊标志位表.end();
    };
    h->命中回调("人间道技能命中2", h, t);
    EXPECT_TRUE(has("人间道标记1"));
    EXPECT_FLOAT_EQ(t->二技能冷却计时, 2);
    const float sub = t->替身冷却计时;
    h->命中回调("人间道技能命中1", h, t);
    EXPECT_TRUE(has("人间道标记2"));
    EXPECT_FLOAT_EQ(t->替身冷却计时, sub + 3);
    h->命中回调("人间道技能命中1", h, t);
    EXPECT_TRUE(has("人间道标记3"));
    const int before = t->当前血量;
    h->命中回调("人间道技能命中1", h, t);
    EXPECT_FALSE(has("人间道标记3"));
    EXPECT_LT(t->当前血量, before);
    h->命中回调("人间道技能命中1", h, t);
    EXPECT_TRUE(has("人间道标记1"));
}

// The 饿鬼道 drain adds its bonus on top of what the body has and replaces only its own part.
TEST_F(HavrennTest, TheHungryGhostDrainKeepsOtherBonuses) {
    Havrenn* g = Lone("六道饿鬼道");
    占位角色* t = Foe(30);
    const float speed = g->移动速度;
    g->伤害加成 = 0.3f;  // a timed buff of another source
    t->当前奥义点数 = 3;
    g->当前血量 = 5000;
    g->命中回调("饿鬼道二技能命中", g, t);
    EXPECT_FLOAT_EQ(g->当前能量, 25);
    EXPECT_FLOAT_EQ(g->移动速度, speed + 0.5f);
    EXPECT_FLOAT_EQ(g->伤害加成, 0.35f);
    EXPECT_EQ(g->当前血量, 5150);
    g->命中回调("饿鬼道二技能命中", g, t);
    EXPECT_FLOAT_EQ(g->移动速度, speed + 1.0f);
    EXPECT_FLOAT_EQ(g->伤害加成, 0.4f);
}

TEST_F(HavrennTest, TheArmourFollowsTheClip) {
    Havrenn* h = Lone("六道天道");
    ExpectArmourByClip(*h, "普攻1段",
                       {{"二技能1段", 0, false, 1}, {"一技能六道3段", 3, false, 1}, {"普攻5段", 1, false, 0},
                        {"六道普攻", 2, false, 0}, {"二技能1段", 0, true, 0}});
    Havrenn* g = Lone("六道饿鬼道", 20);
    ExpectArmourByClip(*g, "普攻1段", {{"一技能1段", 0, false, 1}, {"一技能1段", 2, false, 2}, {"六道出场", 0, false, 1}});
}

// ---- the 天道 move tour ------------------------------------------------------------------------

class Havrenn天道TourTest : public HavrennTest {
protected:
    Havrenn* h = nullptr;
    占位角色* foe = nullptr;

    void KeepFoeAhead(float dx = 2) {
        Ready(*foe);
        foe->当前血量 = foe->总血量;
        foe->是否无敌 = false;
        foe->无敌层数 = 0;
        foe->底座位置->SetPosition({BaseX(h) + dx * h->攻击方向.x, -2, 0});
    }
    void FoeAway() { foe->底座位置->SetPosition({35, 4.5f, 0}); }
    // Enters `stage` and plays it out, the foe kept in front (or away), `press` called each frame.
    template <class Press>
    void Play(const char* stage, bool foeNear, Press press, int frames = 400) {
        Ready(*h);
        h->当前奥义点数 = 4;
        h->转阶段(stage);
        for (int i = 0; i < frames && h->攻击状态 != "无"; ++i) {
            if (foeNear) KeepFoeAhead();
            else FoeAway();
            press();
            arena.Frames(1);
        }
        arena.Frames(2);
    }
    void Play(const char* stage, bool foeNear = true) {
        Play(stage, foeNear, [] {});
    }
};

TEST_F(Havrenn天道TourTest, EveryRowOfThe天道AndItsObjectsTablesFires) {
    h = Lone("六道天道");
    foe = Foe(3);
    ASSERT_NE(foe, nullptr);
    foe->总血量 = 1000000;
    for (const char* stage : {"出场", "出场（六道）", "普攻1段", "普攻2段", "普攻3段", "普攻4段", "普攻6段", "组合技",
                              "二技能3段", "二技能3段空中", "一技能六道1段", "一技能六道2段", "奥义（六道）"})
        Play(stage);
    // Both ways of the grabbing stages: caught and missed.
    for (const char* stage : {"普攻5段", "强化普攻", "六道普攻", "一技能六道3段"}) {
        Play(stage, true);
        Play(stage, false);
    }
    // Skill one short, then held into its second stage; then the rod of the second stage.
    Play("一技能1段");
    Play("一技能1段", true, [&] {
        if (h->组合技可接) h->使用一技能();
    });
    Play("一技能2段");
    // The repel chain, the second press held through each stage.
    Play("二技能1段", true, [&] { h->使用二技能(); });
    Play("二技能空中", true, [&] { h->使用二技能(); });
    // The ultimate: the object releases the frozen clip.
    Play("奥义");
    EXPECT_FALSE(h->是否动画停止);
    EXPECT_FALSE(h->是否消失);
    ExpectEveryRowFired("Havrenn天道帧表");
}

// Every effect object's clips, with a foe in reach and without: the team's skill, blast, links and
// burst, the king of hell caught and not, the animals, and the small hound's counter.
TEST_F(Havrenn天道TourTest, EveryRowOfTheEffectObjectsTableFires) {
    h = Lone("六道天道");
    foe = Foe(3);
    ASSERT_NE(foe, nullptr);
    foe->总血量 = 1000000;
    Havrenn* hell = Lone("六道地狱道", -30);
    Havrenn* animal = Lone("六道畜生道", -30);
    const engine::GameObject* link = engine::Resources::Load("六道连携");
    const engine::GameObject* king = hell->技能特效(2);
    const engine::GameObject* beast = animal->技能特效(0);
    auto run = [&](const engine::GameObject* tpl, const char* clip, bool near, int frames = 120) {
        Ready(*h);
        h->攻击状态 = "一技能2段";  // the rod objects that need the second stage of skill one
        h->底座位置->SetPosition({0, -2, 0});
        h->特效对象(tpl, clip, 0);
        for (int i = 0; i < frames; ++i) {
            if (near) KeepFoeAhead(3);
            else FoeAway();
            arena.Frames(1);
        }
        h->攻击状态 = "无";
    };
    for (const char* clip : {"3a黑棒", "4a黑棒1", "4a黑棒2", "六道天道一技能2段1", "六道天道一技能2段2", "六道奥义特效"})
        run(h->技能特效(0), clip, true);
    for (const char* clip : {"一技能短按特效", "一技能长按特效", "一技能黑棒特效", "六道天道一技能1段"}) run(h->技能特效(3), clip, true);
    run(h->技能特效(4), "组合技特效", true);
    run(h->技能特效(5), "天道奥义超斥力", true);
    for (const char* clip : {"天道人间道连携", "六道人间道连携", "六道修罗道连携"}) {
        run(link, clip, true);
        run(link, clip, false);
    }
    for (const char* clip : {"天道修罗道连携", "六道天道连携", "炸气"}) run(link, clip, true);
    run(king, "阎王攻击", true);
    run(king, "阎王攻击", false);
    run(king, "阎王出场", false, 90);
    for (const char* clip : {"熊猫", "变色龙", "地狱犬"}) run(beast, clip, true);
    run(beast, "地狱犬小", false);  // no counter: the window closes by itself
    // The small hound counters an opposing box that enters it while its window is open.
    h->特效对象(beast, "地狱犬小", 0);
    arena.Frames(2);
    std::vector<Havrenn特效脚本*> hounds = EffectsPlaying<Havrenn特效脚本>(arena.world, "地狱犬小");
    ASSERT_EQ(hounds.size(), 1u);
    EXPECT_TRUE(hounds[0]->是否可以触发狗防反);
    foe->底座位置->SetPosition({hounds[0]->根位置().x + 1, -2, 0});
    const 攻击框行 jab{.说明 = "普攻", .伤害 = 10, .强度 = 0, .dx = -1, .宽 = 6, .深 = 3, .持续 = 0.2f, .高度 = {false, 0, 5}};
    foe->生成攻击框(jab);
    arena.Until([&] { return !hounds[0]->是否可以触发狗防反; }, 10);
    EXPECT_EQ(hounds[0]->狗追踪目标.Get(), foe);
    arena.Frames(90);
    ExpectEveryRowFired("Havrenn特效帧表");
}

// The 人间道 body: the grabbing stages caught and missed, the ultimate and the entries; a team
// body calls the link of an upper secondary from skill one.
TEST_F(Havrenn天道TourTest, EveryRowOfThe人间道TableFires) {
    h = Lone("六道人间道");
    foe = Foe(3);
    ASSERT_NE(foe, nullptr);
    foe->总血量 = 1000000;
    for (const char* stage : {"出场", "普攻1段", "普攻2段", "普攻3段", "奥义", "六道普攻"}) Play(stage);
    for (const char* stage : {"一技能1段", "二技能1段"}) {
        Play(stage, true);
        Play(stage, false);
    }
    ExpectEveryRowFired("Havrenn人间道帧表");
}

// The 修罗道 body: both skill-one clips caught and missed, the follow-ups behind the remembered
// foe, the stance looping until it runs out, the air skill two both ways, the assist strike.
TEST_F(Havrenn天道TourTest, EveryRowOfThe修罗道TableFires) {
    h = Lone("六道修罗道");
    foe = Foe(3);
    ASSERT_NE(foe, nullptr);
    foe->总血量 = 1000000;
    for (const char* stage : {"出场", "普攻1段", "普攻2段", "普攻3段", "普攻4段", "二技能1段", "奥义"}) Play(stage);
    for (const char* stage : {"一技能1段", "一技能空中", "二技能空中", "六道普攻"}) {
        Play(stage, true);
        Play(stage, false);
    }
    for (const char* stage : {"一技能2段", "二技能2段", "援护技能"}) {
        h->当前追踪目标 = foe;
        Play(stage);
        EXPECT_EQ(h->当前追踪目标.Get(), nullptr);
    }
    ExpectEveryRowFired("Havrenn修罗道帧表");
}

// The 饿鬼道 body: the chain, the shield, the drain grab caught and missed, the ultimate both ways
// and the entries; the team's shield is played by a team body.
TEST_F(Havrenn天道TourTest, EveryRowOfThe饿鬼道TableFires) {
    h = Lone("六道饿鬼道");
    foe = Foe(3);
    ASSERT_NE(foe, nullptr);
    foe->总血量 = 1000000;
    for (const char* stage : {"出场", "普攻1段", "普攻2段", "普攻3段", "一技能1段", "子技能1段", "六道普攻"}) Play(stage);
    for (const char* stage : {"二技能1段", "奥义"}) {
        Play(stage, true);
        Play(stage, false);
    }
    ExpectEveryRowFired("Havrenn饿鬼道帧表");
}

// The ultimate spends the drained vigour: only the drain's own bonus comes off.
TEST_F(HavrennTest, The饿鬼道UltimateTakesOffOnlyTheDrainBonus) {
    Havrenn* g = Lone("六道饿鬼道");
    占位角色* t = Foe(30);
    const float speed = g->移动速度;
    g->命中回调("饿鬼道二技能命中", g, t);
    g->命中回调("饿鬼道二技能命中", g, t);
    g->伤害加成 += 0.2f;  // a buff of another source
    g->当前动画名 = "奥义";
    g->A动画事件(9);
    EXPECT_FLOAT_EQ(g->当前能量, 0);
    EXPECT_FLOAT_EQ(g->移动速度, speed);
    EXPECT_FLOAT_EQ(g->伤害加成, 0.2f);
}

// The team's hungry-ghost shield: body 3 steps 1.5 in front of the main body, facing as it does,
// and its first absorbed hit gives the main body an ultimate point.
TEST_F(HavrennTest, TheLentShieldStandsInFrontOfTheMainBody) {
    Team();
    m->当前副道序号 = 3;
    first->设置朝向(-1);
    first->当前奥义点数 = 1;
    first->使用子技能一();
    Havrenn* ghost = Body(3);
    arena.Frames(3);
    EXPECT_EQ(ghost->攻击状态, "子技能1段");
    EXPECT_FLOAT_EQ(ghost->攻击方向.x, -1);
    EXPECT_NEAR(BaseX(ghost), BaseX(first) - 1.5f, 0.01f);
    EXPECT_TRUE(ghost->是否护盾);
    ghost->受击事件();
    ghost->受击事件();
    EXPECT_EQ(first->当前奥义点数, 2);
}

// The 地狱道 body: the chain, the king's strike, the wall throw caught and missed, the revive,
// the ultimate both ways and the entries.
TEST_F(Havrenn天道TourTest, EveryRowOfThe地狱道TableFires) {
    h = Lone("六道地狱道");
    foe = Foe(3);
    ASSERT_NE(foe, nullptr);
    foe->总血量 = 1000000;
    for (const char* stage : {"出场", "普攻1段", "普攻2段", "一技能1段", "复活", "六道普攻"}) Play(stage);
    for (const char* stage : {"二技能1段", "奥义"}) {
        Play(stage, true);
        Play(stage, false);
    }
    ExpectEveryRowFired("Havrenn地狱道帧表");
}

// The ultimate refills the revives to at most 2 and the energy to 50 per revive held.
TEST_F(HavrennTest, The地狱道UltimateRefillsTheRevives) {
    Havrenn* h = Lone("六道地狱道");
    struct Case {
        int before, after;
        float energy;
    };
    for (const Case c : {Case{0, 1, 50}, Case{1, 2, 100}, Case{2, 2, 100}}) {
        h->复活次数 = c.before;
        h->当前动画名 = "奥义";
        h->A动画事件(12);
        EXPECT_EQ(h->复活次数, c.after);
        EXPECT_FLOAT_EQ(h->当前能量, c.energy);
    }
}

// The bouncing wall of skill two stands 12 ahead along the turned facing, clamped 0.7 outside the
// stage.
TEST_F(HavrennTest, The地狱道WallIsClampedOutsideTheStage) {
    Havrenn* h = Lone("六道地狱道");
    for (const auto& [x, facing, wallX] : {std::tuple{35.0f, 1, 40.7f}, std::tuple{-35.0f, -1, -40.7f},
                                          std::tuple{0.0f, -1, -12.0f}}) {
        for (墙体框* w : arena.world.FindObjectsOfType<墙体框>()) arena.world.Destroy(w->gameObject());
        arena.Frames(1);
        h->底座位置->SetPosition({x, -2, 0});
        h->设置朝向(facing);  // the facing after the turn of frame 4
        h->当前动画名 = "二技能1段";
        h->A动画事件(5);
        std::vector<墙体框*> walls = arena.world.FindObjectsOfType<墙体框>();
        ASSERT_EQ(walls.size(), 1u);
        EXPECT_NEAR(walls[0]->transform()->position().x, wallX, 0.01f);
    }
}

// The 畜生道 body: every summon, both forms of skill two, the ultimate released when its hound is
// gone, the entries.
TEST_F(Havrenn天道TourTest, EveryRowOfThe畜生道TableFires) {
    h = Lone("六道畜生道");
    foe = Foe(3);
    ASSERT_NE(foe, nullptr);
    foe->总血量 = 1000000;
    for (const char* stage : {"出场", "普攻1段", "普攻2段", "普攻3段", "一技能1段", "一技能滑普攻", "一技能六道", "组合技",
                              "一技能空中", "二技能1段", "二技能空中", "六道普攻", "奥义"})
        Play(stage);
    EXPECT_FALSE(h->是否动画停止) << "the ultimate's freeze ends with its hound";
    ExpectEveryRowFired("Havrenn畜生道帧表");
}

// "一技能1段" 2 puts the panda 5 ahead, shifted by the stick (not mirrored by the facing).
TEST_F(HavrennTest, The畜生道PandaLandsWhereTheStickPoints) {
    Havrenn* a = Lone("六道畜生道");
    struct Case {
        int facing;
        engine::Vec2 stick, at;
    };
    for (const Case c : {Case{1, {0, 0}, {5, 0}}, Case{1, {1, 1}, {7, 2.2f}}, Case{-1, {1, 0}, {-3, 0}}}) {
        for (Havrenn特效脚本* e : arena.world.FindObjectsOfType<Havrenn特效脚本>()) e->对象池销毁();
        a->底座位置->SetPosition({0, -2, 0});
        a->设置朝向(c.facing);
        a->输入方向 = c.stick;
        a->当前动画名 = "一技能1段";
        a->A动画事件(2);
        std::vector<Havrenn特效脚本*> pandas = EffectsPlaying<Havrenn特效脚本>(arena.world, "熊猫");
        if (pandas.empty()) {
            arena.Frames(1);
            pandas = EffectsPlaying<Havrenn特效脚本>(arena.world, "熊猫");
        }
        ASSERT_EQ(pandas.size(), 1u);
        const engine::Vec3 p = pandas[0]->根位置();
        EXPECT_NEAR(p.x, c.at.x, 0.01f);
        EXPECT_NEAR(p.y, -2 + c.at.y, 0.01f);
    }
}

// "奥义" frame 2 launches airborne targets by the body's own height plus 2.
TEST_F(HavrennTest, The人间道UltimateLaunchesByItsOwnHeight) {
    Havrenn* h = Lone("六道人间道");
    for (const float height : {3.0f, 0.0f}) {
        for (攻击框* b : arena.world.FindObjectsOfType<攻击框>()) arena.world.Destroy(b->gameObject());
        arena.Frames(1);
        h->浮空高度 = height;
        h->当前动画名 = "奥义";
        h->A动画事件(2);
        std::vector<攻击框*> boxes = arena.world.FindObjectsOfType<攻击框>();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_FLOAT_EQ(boxes[0]->对浮空参数, height + 2);
        EXPECT_EQ(boxes[0]->对浮空效果, "浮空");
    }
}

// The shared clips of a team: the skill-two entry, the summoned entry and the hell-king strike.
TEST_F(HavrennTest, TheSharedTeamClipsFireEveryRow) {
    Team();
    占位角色* foe = Foe(3);
    first->使用二技能();  // 畜生道 comes in with "六道出场"
    Havrenn* animal = Body(5);
    arena.Until([&] { return animal->攻击状态 == "无"; }, 200);
    m->当前副道序号 = 5;
    m->当前主道序号 = 5;
    Body(5)->子技能冷却 = 0;
    Ready(*animal);
    // back to a lower secondary to summon from: main 5 has secondary 0 now, so set it up by hand
    m->当前主道序号 = 0;
    m->当前副道序号 = 5;
    Ready(*first);
    first->是否脱战 = false;
    m->六道切人子技能(2);  // 人间道 over the seal
    arena.Frames(40);
    Havrenn* main = m->主道();
    ASSERT_NE(main, nullptr);
    Ready(*main);
    m->当前副道序号 = 4;
    Body(4)->子技能冷却 = 0;
    main->使用子技能一();
    arena.Until([&] { return main->攻击状态 == "无"; }, 200);
    (void)foe;
    ExpectEveryRowFired("Havrenn共用帧表");
}

// ---- box rows ----------------------------------------------------------------------------------

// A box row of a lower body as its table writes it: the frame played with the body at height
// `h`, and what the box it opens carries (strength, knock-back strength, spark, reach, the float
// height its "浮空" reaction lifts to).
struct RowCase {
    const char* name;
    const char* body;
    const char* clip;
    int label;
    float h;
    int strength;
    int knockStrength;
    const char* spark;
    int sparkLevel;
    float reachLow, reachHigh;
    float floatTo;  // the "浮空" parameter; < 0: not checked
};

void PrintTo(const RowCase& c, std::ostream* os) { *os << c.body << " " << c.clip << " " << c.label; }

class HavrennRowTest : public HavrennTest, public ::testing::WithParamInterface<RowCase> {
protected:
    // The own boxes the frame opens (attack and grab boxes alike).
    std::vector<Attack*> Open(Havrenn& body, const RowCase& c) {
        std::vector<Attack*> before = arena.world.FindObjectsOfType<Attack>();
        body.浮空高度 = c.h;
        body.当前动画名 = c.clip;
        body.A动画事件(c.label);
        std::vector<Attack*> out;
        for (Attack* a : arena.world.FindObjectsOfType<Attack>())
            if (a->绑定角色.Get() == &body && std::find(before.begin(), before.end(), a) == before.end()) out.push_back(a);
        return out;
    }
};

TEST_P(HavrennRowTest, TheBoxCarriesWhatItsTableWrites) {
    const RowCase& c = GetParam();
    Havrenn* body = Lone(c.body);
    ASSERT_NE(body, nullptr);
    const std::vector<Attack*> boxes = Open(*body, c);
    ASSERT_EQ(boxes.size(), 1u) << c.clip << " " << c.label;
    const Attack& b = *boxes[0];
    EXPECT_EQ(b.攻击强度, c.strength);
    EXPECT_EQ(b.击退强度, c.knockStrength);
    EXPECT_EQ(b.命中特效类型, c.spark);
    EXPECT_EQ(b.命中特效参数, c.sparkLevel);
    ASSERT_EQ(b.对空范围.size(), 2u);
    EXPECT_FLOAT_EQ(b.对空范围[0], c.reachLow);
    EXPECT_FLOAT_EQ(b.对空范围[1], c.reachHigh);
    if (c.floatTo >= 0) {
        EXPECT_FLOAT_EQ(b.对浮空参数, c.floatTo);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, HavrennRowTest,
    ::testing::Values(
        // The team entry's slashes strike at normal-attack strength 0, knock-back 0 as well.
        RowCase{"AnimalTeamNormalFirstSlash", "六道畜生道", "六道普攻", 2, 0, 0, 0, "打击", 4, 0, 5, 2.5f},
        RowCase{"AnimalTeamNormalSecondSlash", "六道畜生道", "六道普攻", 3, 0, 0, 0, "斩击", 1, 0, 5, 2.5f},
        RowCase{"AnimalTeamNormalThirdSlash", "六道畜生道", "六道普攻", 4, 0, 0, 0, "斩击", 3, 0, 5, -1},
        // Skill two's slashes, the same builder at strength 1.
        RowCase{"AnimalSkillTwoFirstSlash", "六道畜生道", "二技能1段", 2, 0, 1, 1, "打击", 4, 0, 5, 2.5f},
        // The rising flurry: the reach stays [0, 9] and [2, 10] at any height, the float height
        // follows the body's.
        RowCase{"AnimalNormalThirdSecondHit", "六道畜生道", "普攻3段", 2, 1.45f, 0, 0, "打击", 5, 0, 9, 1.95f},
        RowCase{"AnimalNormalThirdThirdHit", "六道畜生道", "普攻3段", 3, 1.45f, 0, 0, "打击", 5, 2, 10, 2.65f},
        // The wall throw's follow-up grab has no spark; the first grab of skill two has "打击" 4.
        RowCase{"HellSkillTwoFollowUpGrab", "六道地狱道", "二技能1段", 11, 0, 2, 2, "暂无", 0, 0, 5.5f, -1},
        RowCase{"HellSkillTwoFirstGrab", "六道地狱道", "二技能1段", 2, 0, 2, 2, "打击", 4, 0, 5, -1}),
    [](const ::testing::TestParamInfo<RowCase>& info) { return std::string(info.param.name); });

// A busy opponent at armour level 1 standing in the team entry's first slash takes its damage and
// is not launched: the slash's strength 0 is below its armour.
TEST_F(HavrennTest, TheAnimalTeamEntrysSlashDoesNotLaunchArmourOne) {
    Havrenn* body = Lone("六道畜生道");
    占位角色* t = Foe(2);
    ASSERT_NE(body, nullptr);
    ASSERT_NE(t, nullptr);
    t->总血量 = t->当前血量 = 100000;
    auto armour = [&] {
        t->攻击状态 = "防御";
        t->霸体等级 = 1;
    };
    armour();
    body->当前动画名 = "六道普攻";
    body->A动画事件(2);
    const int hp = t->当前血量;
    arena.Hold(armour, [&] { return t->当前血量 < hp; }, 10);
    EXPECT_LT(t->当前血量, hp) << "the slash missed";
    EXPECT_EQ(t->受击状态, 受击态::无) << "launched through armour level 1";
}

}  // namespace
