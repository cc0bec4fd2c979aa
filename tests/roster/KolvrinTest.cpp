#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "fighter/墙体框.h"
#include "fighter/攻击框.h"
#include "roster/heroes/Kolvrin/Kolvrin.h"
#include "roster/heroes/Kolvrin/Kolvrin特效脚本.h"
#include "tests/roster/RosterTestTools.h"

// Kolvrin: the move tour through every row of both frame tables, the reflecting dash turning a
// projectile and its side over inside its window, the sub-skills' timed close, the exclusive
// scroll's cooldowns, the held ultimate's shots, the strong variant's energy and a computer fight.
namespace {

class KolvrinTest : public RosterDuelTest<Kolvrin> {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(SpawnDuel("Kolvrin", 4, 1000000));
        arena.Frames(1);
        own->攻击状态 = "无";
        own->受击状态 = "无";
        arena.Frames(1);
    }
    void Ready(float dx = 3) {
        FoeUpInFront(dx);
        own->一技能冷却计时 = own->二技能冷却计时 = 0;
        arena.Frames(1);
    }
    bool Idle(int frames = 900) { return WaitSettled(frames); }
    template <class Window>
    bool Await(Window&& open, int frames = 120) {
        return arena.Until(open, frames);
    }
    void Stick(float x, float y) { arena.director->己方移动按键输入 = {x, y}; }
    // The fourth hit on a standing partner, the stick at (x, y) from its start.
    void FourthHit(float x, float y) {
        Stick(x, y);
        own->攻击转阶段("普攻4段", "普攻4段", 0, false);
    }
};

TEST_F(KolvrinTest, TheMoveTourFiresEveryRowOfBothFrameTables) {
    own->攻击转阶段("出场", "出场", 0);
    ASSERT_TRUE(Idle());
    Walk(1, 0, 40);
    // The chain held (the partner launched by its second and third hits); then the fourth hit:
    // up (the high swap), forward (the low swap), neither (the clones), a miss.
    Ready();
    ASSERT_TRUE(Hold([&] { own->使用普攻(); }, [&] { return In("普攻4段"); }));
    ASSERT_TRUE(Idle());
    for (engine::Vec2 stick : {engine::Vec2{0, 1}, engine::Vec2{1, 0}, engine::Vec2{0, 0}}) {
        Ready(2);
        FourthHit(stick.x * own->攻击方向.x, stick.y);
        ASSERT_TRUE(Idle());
        Stick(0, 0);
        arena.Frames(30);
    }
    Ready(-30);
    ASSERT_TRUE(Hold([&] { own->使用普攻(); }, [&] { return In("普攻4段"); }));
    ASSERT_TRUE(Await([&] { return In("普攻4段后摇"); }, 30));
    ASSERT_TRUE(Idle());
    // Skill one on the ground and in the air (with its shuriken).
    Ready(8);
    own->使用一技能();
    ASSERT_TRUE(In("一技能1段"));
    ASSERT_TRUE(Idle());
    Ready(8);
    own->滞空(3);
    own->浮空高度 = 3;
    own->使用一技能();
    ASSERT_TRUE(In("一技能1段"));
    ASSERT_TRUE(Idle());
    arena.Frames(60);
    // The ground dash that hits, into the first combo; then into a sub-skill.
    Ready(8);
    own->使用二技能();
    ASSERT_TRUE(In("二技能1段"));
    ASSERT_TRUE(Await([&] { return own->组合技可接 && own->二技能冲刺命中; }, 60));
    own->使用一技能();
    ASSERT_TRUE(In("组合技一"));
    ASSERT_TRUE(Idle());
    for (bool second : {false, true}) {
        Ready(8);
        own->使用二技能();
        ASSERT_TRUE(Await([&] { return own->组合技可接 && own->子技能一可接; }, 60));
        if (second) own->使用子技能二();
        else own->使用子技能一();
        ASSERT_TRUE(In(second ? "子技能二1段" : "子技能一1段"));
        ASSERT_TRUE(Idle());
    }
    // The reflecting dash that lands its hit, into the second combo.
    Ready(3);
    own->使用二技能();
    ASSERT_TRUE(Await([&] { return own->普攻可接; }, 10));
    own->使用普攻();
    ASSERT_TRUE(In("二技能反弹"));
    ASSERT_TRUE(Await([&] { return own->巨兽弹组合技可接计时 > 0; }, 40));
    own->使用一技能();
    ASSERT_TRUE(In("组合技二"));
    ASSERT_TRUE(Idle());
    // The air dash.
    Ready(8);
    own->滞空(3);
    own->浮空高度 = 3;  // as the next upkeep measures it
    own->使用二技能();
    ASSERT_TRUE(In("二技能空中"));
    ASSERT_TRUE(Idle());
    // The exclusive form.
    own->绑定秘卷 = "复";
    own->秘卷冷却计时 = 0;
    own->使用秘卷();
    ASSERT_TRUE(own->当前动画名 == "仙灵形态" || own->角色动画->HasPendingPlay());
    ASSERT_TRUE(Idle());
    // The ultimate held on, with a shot ahead, one behind and the automatic ones.
    Ready(5);
    own->当前奥义点数 = 4;
    own->使用奥义();
    ASSERT_TRUE(In("奥义"));
    ASSERT_TRUE(Await([&] { return own->组合技可接; }, 300));
    own->使用奥义();
    ASSERT_TRUE(Await([&] { return In("奥义长按"); }, 60));
    ASSERT_TRUE(Await([&] { return own->奥义长按特效.Get() != nullptr; }, 30));
    Kolvrin特效脚本* held = own->奥义长按特效->GetComponentInChildren<Kolvrin特效脚本>(true);
    for (float x : {1.0f, -1.0f}) {
        ASSERT_TRUE(Await([&] { return held->奥义可发射; }, 200));
        Stick(x * own->攻击方向.x, 0);
        arena.Frames(1);
        own->使用普攻();
        Stick(0, 0);
    }
    ASSERT_TRUE(Idle(1500));
    // The plain ultimate.
    Ready(5);
    own->当前奥义点数 = 4;
    own->使用奥义();
    ASSERT_TRUE(Idle(1500));
    // The clone strike no step starts.
    engine::GameObject* clone = own->特效(0, {BaseX(own), -2}, "分身一技能攻击3", 1);
    ASSERT_NE(clone, nullptr);
    arena.Frames(40);
    ExpectEveryRowFired("Kolvrin帧表");
    ExpectEveryRowFired("Kolvrin特效帧表");
}

// Inside its 0.25 s window the reflecting dash turns an opposing projectile over: the box and
// the effect change sides, the knock-back and the travel turn round, the wall rises once.
TEST_F(KolvrinTest, TheReflectWindowTurnsAProjectileAndItsSideOver) {
    foe->底座位置->SetPosition({30, -2, 0});
    own->攻击转阶段("二技能反弹", "二技能反弹", 0);
    ASSERT_TRUE(Await([&] { return own->反弹可触发计时 > 0; }, 10));
    EXPECT_NEAR(own->反弹可触发计时, 0.25f, 0.02f);
    // The opponent's shuriken, flying left into the fighter.
    engine::GameObject* root =
        foe->生成攻击特效(own->技能特效(0), {BaseX(own) + 1, -2}, {1, 1}, -1, "手里剑飞行", foe, "敌方", "暂无", 0);
    ASSERT_NE(root, nullptr);
    Kolvrin特效脚本* star = root->GetComponentInChildren<Kolvrin特效脚本>(true);
    ASSERT_TRUE(Await([&] { return own->是否触发反弹; }, 12)) << "the projectile was not reflected";
    EXPECT_EQ(star->归属, "己方");
    EXPECT_EQ(star->攻击方向, 1);
    EXPECT_FLOAT_EQ(star->水平移动距离, 15);
    EXPECT_FLOAT_EQ(star->水平移动速度, 50);
    int boxes = 0;
    for (攻击框* box : arena.world.FindObjectsOfType<攻击框>()) {
        if (box->当前特效() != star) continue;
        ++boxes;
        EXPECT_EQ(box->归属, "己方") << "the projectile's box kept its side";
        EXPECT_EQ(box->击退方向, 1) << "the knock-back was not turned round";
    }
    EXPECT_GT(boxes, 0);
    EXPECT_NEAR(own->巨兽弹组合技可接计时, 0.6f, 0.05f);
    arena.Frames(1);
    std::vector<墙体框*> walls = arena.world.FindObjectsOfType<墙体框>();
    ASSERT_EQ(walls.size(), 1u);
    EXPECT_NEAR(walls[0]->transform()->position().x, arena.director->地图x轴边缘[1] + 0.7f, 1e-3f);
    // Past the window a second projectile goes through untouched.
    arena.Frames(20);
    own->是否触发反弹 = false;
    ASSERT_LE(own->反弹可触发计时, 0);
    engine::GameObject* late =
        foe->生成攻击特效(own->技能特效(0), {BaseX(own) + 1, -2}, {1, 1}, -1, "手里剑飞行", foe, "敌方", "暂无", 0);
    Kolvrin特效脚本* star2 = late->GetComponentInChildren<Kolvrin特效脚本>(true);
    arena.Frames(10);
    EXPECT_EQ(star2->归属, "敌方");
    EXPECT_EQ(star2->攻击方向, -1);
    EXPECT_FALSE(own->是否触发反弹);
}

// The reflect passes by boxes of the fighter's own side and effects that are no projectile.
TEST_F(KolvrinTest, TheReflectLeavesItsOwnSideAndNonProjectilesAlone) {
    own->攻击转阶段("二技能反弹", "二技能反弹", 0);
    ASSERT_TRUE(Await([&] { return own->反弹可触发计时 > 0; }, 10));
    engine::GameObject* mine =
        own->生成攻击特效(own->技能特效(0), {BaseX(own) + 1, -2}, {1, 1}, 1, "手里剑飞行", own, "己方", "暂无", 0);
    engine::GameObject* blast =
        foe->生成攻击特效(own->技能特效(0), {BaseX(own) + 1, -2}, {1, 1}, -1, "组合技2", foe, "敌方", "暂无", 0);
    ASSERT_TRUE(mine && blast);
    arena.Frames(12);
    EXPECT_FALSE(own->是否触发反弹);
    EXPECT_EQ(blast->GetComponentInChildren<Kolvrin特效脚本>(true)->归属, "敌方");
}

// The normal variant's sub-skills close 0.8 s after the first dash hit, a second hit or not.
TEST_F(KolvrinTest, TheSubSkillsCloseEightTenthsOfASecondAfterTheFirstDashHit) {
    own->命中回调("Kolvrin二技能判定", own, foe);
    EXPECT_TRUE(own->子技能一可接);
    arena.Frames(24);
    own->命中回调("Kolvrin二技能判定", own, foe);
    arena.Frames(24 + 2);
    EXPECT_FALSE(own->子技能一可接) << "the first close came late";
}

// The exclusive form takes 6 s off both skills (floored at 0.2 s) and 3 s off the substitution
// (kept within 0.1 to 15), and sets its own 25 s cooldown without the scroll service.
TEST_F(KolvrinTest, TheExclusiveScrollTakesTimeOffTheCooldowns) {
    struct Case {
        float skill, substitution;
        float skillAfter, substitutionAfter;
    };
    const Case cases[] = {{0, 0, 0.2f, 0.1f}, {10, 10, 4, 7}, {6.1f, 20, 0.2f, 15}};
    own->绑定秘卷 = "复";
    for (const Case& c : cases) {
        own->攻击状态 = "无";
        own->秘卷冷却计时 = 0;
        own->一技能冷却计时 = own->二技能冷却计时 = c.skill;
        own->替身冷却计时 = c.substitution;
        own->使用秘卷();
        EXPECT_EQ(own->攻击状态, "秘卷");
        EXPECT_FLOAT_EQ(own->秘卷冷却计时, 25);
        EXPECT_NEAR(own->一技能冷却计时, c.skillAfter, 1e-4f) << c.skill;
        EXPECT_NEAR(own->二技能冷却计时, c.skillAfter, 1e-4f) << c.skill;
        EXPECT_NEAR(own->替身冷却计时, c.substitutionAfter, 1e-4f) << c.substitution;
    }
}

// The held ultimate's shot: the stick times the facing picks the type; a diagonal fires nothing;
// past two passes a shot goes to the ending.
TEST_F(KolvrinTest, TheHeldUltimateShotFollowsTheStickTimesTheFacing) {
    own->奥义长按特效 = own->特效(1, {BaseX(own), -2}, "奥义长按", 1);
    Kolvrin特效脚本* held = own->奥义长按特效->GetComponentInChildren<Kolvrin特效脚本>(true);
    own->攻击状态 = "奥义长按";
    held->奥义可发射 = false;
    own->使用普攻();
    EXPECT_EQ(EffectsPlaying<Kolvrin特效脚本>(arena.world, "奥义长按爆炸1").size(), 0u) << "a closed window fired";
    own->设置朝向(-1);
    struct Case {
        float stickX;
        const char* clip;
    };
    for (const Case& c : {Case{0, "奥义长按爆炸1"}, Case{1, "奥义长按爆炸2"}, Case{-1, "奥义长按爆炸3"}}) {
        held->奥义可发射 = true;
        held->奥义次数 = 0;
        own->输入方向 = {c.stickX, 0};
        own->使用普攻();
        arena.Frames(1);
        own->攻击状态 = "奥义长按";
        EXPECT_FALSE(held->奥义可发射);
        EXPECT_EQ(EffectsPlaying<Kolvrin特效脚本>(arena.world, c.clip).size(), 1u) << c.stickX;
        for (Kolvrin特效脚本* e : EffectsPlaying<Kolvrin特效脚本>(arena.world, c.clip)) e->对象池销毁();
    }
    held->奥义可发射 = true;
    own->输入方向 = {0.5f, 0};
    own->使用普攻();
    EXPECT_TRUE(held->奥义可发射) << "a diagonal stick fired";
    held->奥义次数 = 3;
    held->奥义长按发射(1);
    arena.Frames(1);
    EXPECT_EQ(EffectsPlaying<Kolvrin特效脚本>(arena.world, "奥义长按爆炸1").size(), 0u);
    EXPECT_GE(held->特效动画->NormalizedTime() * held->特效动画->CurrentClipLength() * 30, 106);
}

// The strong variant starts with 50 energy, regains 4.5 a second and opens the sub-skills at 50.
TEST(KolvrinStrongTest, TheStrongVariantsEnergyOpensTheSubSkills) {
    RosterArena fight(5);
    Kolvrin* k = fight.Spawn<Kolvrin>("Kolvrin", "己方", 0);
    ASSERT_NE(k, nullptr);
    k->强化形态 = "强者";
    fight.Frames(2);
    EXPECT_NEAR(k->当前能量, 50, 0.2f);
    EXPECT_TRUE(k->子技能一可接);
    k->攻击状态 = "无";
    k->受击状态 = "无";
    k->使用子技能二();
    EXPECT_EQ(k->攻击状态, "子技能二1段");
    EXPECT_NEAR(k->当前能量, 0, 0.2f);
    fight.Frames(1);
    EXPECT_FALSE(k->子技能一可接);
    fight.Frames(60);
    EXPECT_NEAR(k->当前能量, 4.5f, 0.3f) << "4.5 a second";
}

TEST(KolvrinFightTest, FightsTheComputerForAMinuteWithoutAnErrorLine) {
    EXPECT_GT(MovesInAComputerFight<Kolvrin>("Kolvrin", 47, false), 5);
    EXPECT_GT(MovesInAComputerFight<Kolvrin>("Kolvrin", 48, true), 5);
}

}  // namespace
