#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Animator.h"
#include "engine/FilmPlayer.h"
#include "engine/Transform.h"
#include "fighter/攻击框.h"
#include "fighter/攻击框行.h"
#include "roster/marker/Holmreck/Holmreck.h"
#include "roster/marker/Holmreck/Holmreck导雷.h"
#include "roster/marker/Holmreck/Holmreck技能.h"
#include "roster/placeholder/占位角色.h"
#include "tests/roster/RosterTestTools.h"

// Holmreck: the move tour, skill one by empowerment, the meter, the kunai and the teleport
// choice, the two-counter stance, the scroll counter, the dash cancel and the entrance film.
namespace {

using engine::Vec3;

class HolmreckTest : public RosterFoeTest<Holmreck> {
protected:
    void SetUp() override { SpawnWithFoe("Holmreck", true); }
    // Its moves run longer than the base allows.
    bool Finish(int frames = 900, float foeAt = 0) { return RosterFoeTest::Finish(frames, foeAt); }
    void Settle(float empowerment = 0) {
        Finish();
        Ready(*own);
        own->一技能冷却计时 = 0;
        own->一技能2段可接计时 = 0;
        own->强化能量 = empowerment;
        own->二技能能量 = 3 * own->cd2;
        own->是否时停 = false;
    }
};

TEST_F(HolmreckTest, TheMoveTourFiresEveryRowOfItsFrameTables) {
    own->攻击转阶段("出场", "出场", 0);
    Finish();
    // The normal chain to the flying kick, then with the stick down onto the mark, held, released.
    for (float down : {0.0f, -1.0f}) {
        Settle();
        KeepFoe(4);
        for (int i = 0; i < 300 && own->攻击状态 != "普攻3段"; ++i) {
            own->使用普攻();
            arena.Frames(1);
            KeepFoe(4);
        }
        ASSERT_TRUE(arena.Until([&] { KeepFoe(4); return own->普攻可接; }, 60));
        if (down < 0) {
            own->普攻标记 = true;
            own->飞标(foe);
        }
        Stick(0, down);
        arena.Frames(1);
        own->使用普攻();
        Stick(0, 0);
        ASSERT_EQ(own->攻击状态, down < 0 ? "普攻5段" : "普攻4段");
        if (down < 0) {
            arena.Hold([&] { own->使用普攻(); KeepFoe(3); }, [&] { return own->普攻可接; }, 120);
            arena.Frames(2);
            own->使用普攻();
            ASSERT_EQ(own->攻击状态, "普攻6段");
        }
        Finish(600, 3);
    }
    // Skill one at empowerment 0: the kunai hits, the teleport, the follow-up to the mark.
    Settle();
    FoeAway();
    own->使用一技能();
    ASSERT_EQ(own->攻击状态, "一技能1");
    ASSERT_TRUE(arena.Until([&] { return own->当前片段名() == "一技能1段" && ClipFrame(*own) > 8; }, 60));
    KeepFoe(4);
    own->命中回调("迅雷印", own, foe);
    own->攻击转阶段("一技能2", "一技能2段", 0);  // as the kunai's hit does
    ASSERT_TRUE(arena.Until([&] { return own->一技能打断; }, 60));
    own->使用一技能();
    ASSERT_EQ(own->攻击状态, "一技能11");
    Finish(600, 3);
    own->一技能2段可接计时 = 3;
    own->使用一技能();
    ASSERT_EQ(own->攻击状态, "一技能3");
    Finish(600, 3);
    // Empowerment 1-2: the first and the second stage (held, behind the mark).
    Settle(1.5f);
    KeepFoe(3);
    own->使用一技能();
    ASSERT_EQ(own->攻击状态, "一技能4");
    Finish(600, 3);
    own->强化能量 = 1.5f;
    own->飞标(foe);
    own->一技能2段可接计时 = 3;
    arena.Hold([&] { own->使用一技能(); }, [&] { return own->当前动画名 == "一技能9段" && ClipFrame(*own) > 6; }, 60);
    Finish(600, 3);
    // Above 2: the dash played out, caught, cancelled; the second stage with and without a catch.
    for (int pass = 0; pass < 3; ++pass) {
        Settle(3);
        if (pass == 1) KeepFoe(3);
        else FoeAway();
        own->使用一技能();
        ASSERT_EQ(own->攻击状态, "一技能5");
        if (pass == 2) {
            ASSERT_TRUE(arena.Until([&] { return own->一技能打断; }, 60));
            own->使用普攻();
            ASSERT_EQ(own->攻击状态, "一技能5取消");
        }
        Finish(900, pass == 1 ? 3 : 0);
        arena.Frames(60);
    }
    for (bool near : {true, false}) {
        Settle(3);
        if (near) KeepFoe(1);
        else FoeAway();
        own->一技能2段可接计时 = 3;
        own->使用一技能();
        ASSERT_EQ(own->攻击状态, "一技能6");
        Finish(900, near ? 1 : 0);
        arena.Frames(60);
    }
    // Sub-skill one with the stick up, down and neutral: three kunai throws.
    for (float y : {1.0f, -1.0f, 0.0f}) {
        Settle();
        FoeAway();
        Stick(0, y);
        own->使用子技能一();
        ASSERT_EQ(own->攻击状态, "二技能1");
        arena.Frames(10);
        Stick(0, 0);
        Finish();
        arena.Frames(30);
    }
    ASSERT_FALSE(own->在场苦无().empty());
    // Skill two toward the right kunai.
    Settle();
    Stick(1, 0);
    own->使用二技能();
    ASSERT_EQ(own->攻击状态, "二技能2");
    arena.Frames(4);
    Stick(0, 0);
    Finish();
    // The stance answered by an opposing strike.
    Settle();
    own->生成苦无({10, -2, 0});
    own->使用子技能二();
    ASSERT_GT(own->超级无敌防反, 0);
    arena.Frames(1);
    FoeStrikes();
    ASSERT_TRUE(arena.Until([&] { return own->攻击状态 == "二技能3"; }, 10));
    Finish();
    // The scroll counter against a strike and against a projectile, and its cancel.
    for (bool projectile : {false, true}) {
        Settle();
        own->绑定秘卷 = "反";
        own->秘卷冷却计时 = 0;
        own->使用秘卷();
        ASSERT_EQ(own->攻击状态, "防反1");
        arena.Frames(2);
        if (projectile) {
            engine::GameObject* shot = foe->生成攻击特效(own->技能特效(0), {own->底座位置->position().x + 1, -2}, {1, 1}, -1,
                                                         "s普攻", foe, "敌方", "暂无", 0);
            ASSERT_NE(shot, nullptr);
            shot->GetComponentInChildren<攻击特效脚本>(true)->是否飞行物 = true;
        } else {
            FoeStrikes();
        }
        ASSERT_TRUE(arena.Until([&] { return own->攻击状态 == (projectile ? "防反2" : "防反3"); }, 20)) << projectile;
        if (!projectile) {
            ASSERT_TRUE(arena.Until([&] { return own->一技能打断; }, 60));
            own->使用普攻();
            ASSERT_EQ(own->攻击状态, "防反取消");
        }
        Finish();
    }
    // The ultimate.
    Settle();
    KeepFoe(8);
    own->当前奥义点数 = 4;
    own->使用奥义();
    ASSERT_EQ(own->攻击状态, "奥义");
    Finish(900, 8);
    arena.Frames(120);
    ExpectEveryRowFired("Holmreck帧表");
    ExpectEveryRowFired("Holmreck技能帧表");
    ExpectEveryRowFired("Holmreck奥义帧表");
}

// Skill one's stages by empowerment: the first stage sets cd1 + 3 at 0 and above 2, cd1 at 1-2;
// every second stage cd1, whatever the cooldown, inside the 5 s window.
TEST_F(HolmreckTest, SkillOneTakesItsStageFromTheEmpowerment) {
    struct Case {
        float empowerment;
        const char* first;
        float firstCooldown;
        const char* second;
    };
    const float cd1 = own->cd1;
    const Case cases[] = {
        {0, "一技能1", cd1 + 3, "一技能3"},
        {1.5f, "一技能4", cd1, "一技能9"},
        {2, "一技能4", cd1, "一技能9"},
        {3.5f, "一技能5", cd1 + 3, "一技能6"},
    };
    for (const Case& c : cases) {
        Ready(*own);
        own->一技能冷却计时 = 0;
        own->一技能2段可接计时 = 0;
        own->强化能量 = c.empowerment;
        own->使用一技能();
        EXPECT_EQ(own->攻击状态, c.first) << c.empowerment;
        EXPECT_FLOAT_EQ(own->一技能冷却计时, c.firstCooldown) << c.empowerment;
        EXPECT_FLOAT_EQ(own->一技能2段可接计时, 5);
        Ready(*own);
        own->强化能量 = c.empowerment;
        own->使用一技能();
        EXPECT_EQ(own->攻击状态, c.second) << c.empowerment << ": the window counts, not the cooldown";
        EXPECT_FLOAT_EQ(own->一技能冷却计时, cd1);
        EXPECT_FLOAT_EQ(own->一技能2段可接计时, 0);
    }
}

TEST_F(HolmreckTest, TheEmpowermentDecaysOutsideItsSkillStatesAndShowsOnTheEnergyBar) {
    struct Case {
        const char* stage;
        bool keeps;
    };
    for (const Case& c : {Case{"一技能3", true}, Case{"二技能2", true}, Case{"防反3", true}, Case{"一技能10", false},
                          Case{"二技能1", false}, Case{"无", false}}) {
        own->强化能量 = 3;
        own->攻击状态 = c.stage;
        arena.Frames(30);
        own->攻击状态 = c.stage;
        arena.Frames(30);
        if (c.keeps) EXPECT_FLOAT_EQ(own->强化能量, 3) << c.stage;
        else EXPECT_NEAR(own->强化能量, 2, 0.05f) << c.stage;
        EXPECT_NEAR(own->当前能量, own->强化能量 * 25, 1) << c.stage;
    }
}

// The stance: two counters at most, the first renewing it for 0.75 s; own-side boxes and
// armour 3 do not trigger it; sub-skill two needs a kunai and a meter.
TEST_F(HolmreckTest, TheStanceCountersTwiceAtMost) {
    own->使用子技能二();
    EXPECT_FLOAT_EQ(own->超级无敌防反, 0) << "no kunai planted";
    own->生成苦无({-10, -2, 0});
    own->二技能能量 = own->cd2;
    own->使用子技能二();
    ASSERT_FLOAT_EQ(own->超级无敌防反, 1);
    EXPECT_EQ(own->防反次数, 2);
    EXPECT_FLOAT_EQ(own->二技能能量, 0);
    arena.Frames(1);
    FoeStrikes();
    ASSERT_TRUE(arena.Until([&] { return own->攻击状态 == "二技能3"; }, 10));
    EXPECT_EQ(own->防反次数, 1);
    EXPECT_NEAR(own->超级无敌防反, 0.75f, 0.05f);
    ASSERT_TRUE(arena.Until([&] { return own->防反间隔 == 0; }, 30));
    arena.Frames(1);
    FoeStrikes();
    ASSERT_TRUE(arena.Until([&] { return own->防反次数 == 0; }, 10));
    EXPECT_EQ(own->攻击状态, "二技能3");
    Finish();
    Ready(*own);
    FoeStrikes();
    arena.Frames(10);
    EXPECT_NE(own->攻击状态, "二技能3") << "no counter left";
    // Armour 3 blocks the stance counter.
    own->二技能能量 = own->cd2;
    own->超级无敌防反 = 0;
    Ready(*own);
    own->使用子技能二();
    ASSERT_EQ(own->防反次数, 2);
    own->霸体等级 = 3;
    own->是否霸体 = true;
    own->霸体持续计时 = 5;
    Ready(*own);
    own->攻击状态 = "奥义";
    own->当前动画名 = "奥义";
    arena.Frames(1);
    FoeStrikes();
    arena.Frames(5);
    EXPECT_EQ(own->防反次数, 2);
}

TEST_F(HolmreckTest, KunaiRecycleTheOldestAndTheTeleportChoiceFollowsThem) {
    EXPECT_FLOAT_EQ(own->迅雷印选择(0).pos.x, own->transform()->position().x) << "no kunai: in place";
    own->生成苦无({5, -2, 0});
    own->生成苦无({-5, -2, 0});
    std::vector<engine::GameObject*> kunai = own->在场苦无();
    ASSERT_EQ(kunai.size(), 2u);
    own->生成苦无({99, -2, 0});
    EXPECT_EQ(own->在场苦无().size(), 2u);
    EXPECT_EQ(own->苦无[1].Get(), kunai[0]) << "the oldest moved and became the newest";
    EXPECT_FLOAT_EQ(kunai[0]->transform()->position().x, 40) << "clamped to the stage edge";
    EXPECT_FLOAT_EQ(own->迅雷印选择(0).pos.x, -5);
    EXPECT_FLOAT_EQ(own->迅雷印选择(1).pos.x, 40);
    EXPECT_EQ(own->迅雷印选择(1).num, 1);
    EXPECT_FLOAT_EQ(own->迅雷印选择(2).pos.x, 40);
}

// The dash cancel strikes from the dash effect only while it is still this use's; the effect
// then goes back to its pool and the handle is cleared.
TEST_F(HolmreckTest, TheDashCancelUsesTheDashEffectOnlyWhileItRuns) {
    for (bool gone : {false, true}) {
        Ready(*own);
        own->一技能冷却计时 = 0;
        own->一技能2段可接计时 = 0;
        own->强化能量 = 3;
        FoeAway();
        own->使用一技能();
        ASSERT_TRUE(arena.Until([&] { return own->一技能打断; }, 60));
        engine::GameObject* dash = own->超级无敌迅雷印.Get();
        ASSERT_NE(dash, nullptr);
        if (gone) dash->GetComponentInChildren<攻击特效脚本>(true)->对象池销毁();
        own->使用普攻();
        EXPECT_EQ(own->攻击状态, "一技能5取消");
        arena.Frames(1);
        bool strike = false;
        for (攻击框* box : arena.world.FindObjectsOfType<攻击框>()) strike = strike || box->攻击伤害 == 40;
        EXPECT_EQ(strike, !gone) << gone;
        EXPECT_EQ(own->超级无敌迅雷印.Get(), nullptr);
        EXPECT_FALSE(dash->activeSelf());
        Finish();
    }
}

// 对象池销毁1 returns the effect's moving root, so the pool hands the whole effect out again.
TEST_F(HolmreckTest, TheSkillEffectGoesBackToThePoolWhole) {
    engine::GameObject* obj = own->生成攻击特效(own->技能特效(0), {0, -2}, {1, 1}, 1, "s普攻", own, "己方", "暂无", 0);
    ASSERT_NE(obj, nullptr);
    Holmreck技能* s = obj->GetComponentInChildren<Holmreck技能>(true);
    s->三段抓取.push_back(foe);
    s->对象池销毁1();
    EXPECT_FALSE(s->底座变换()->gameObject()->activeSelf());
    EXPECT_TRUE(s->三段抓取.empty());
    engine::GameObject* again = own->生成攻击特效(own->技能特效(0), {0, -2}, {1, 1}, 1, "s普攻", own, "己方", "暂无", 0);
    EXPECT_EQ(again, s->底座变换()->gameObject());
}

TEST_F(HolmreckTest, TheEntranceFilmEndsAtNinetyEightPercentOrAtOnceWithoutAClip) {
    engine::Ref<engine::GameObject> film;
    for (const auto& child : own->底座对象()->children())
        if (child->name == "出场") film = child.get();
    ASSERT_NE(film, nullptr);
    arena.Frames(60);
    EXPECT_TRUE(film->activeSelf());
    arena.Frames(40);
    EXPECT_EQ(film.Get(), nullptr) << "gone at 98 % of its 1.5 s";
    // No clip: gone at once.
    Holmreck* other = arena.Spawn<Holmreck>("Holmreck", "敌方", 20);
    ASSERT_NE(other, nullptr);
    for (const auto& child : other->底座对象()->children())
        if (Holmreck出场* e = child->GetComponent<Holmreck出场>()) e->vc = "";
    arena.Frames(2);
    for (const auto& child : other->底座对象()->children())
        EXPECT_EQ(child->GetComponent<Holmreck出场>(), nullptr) << "the entrance without a film ended";
}

TEST_F(HolmreckTest, TheMeterStartsAtTwoPricesAndRefills) {
    EXPECT_NEAR(own->二技能能量, 2 * own->cd2, 0.1f);
    own->二技能能量 = 0;
    arena.Frames(60);
    EXPECT_NEAR(own->二技能能量, 1, 0.05f);
    own->强化形态 = "强者";
    arena.Frames(60);
    EXPECT_NEAR(own->二技能能量, 3, 0.1f);
    own->冷却重置();
    EXPECT_FLOAT_EQ(own->二技能能量, 3 * own->cd2);
}

}  // namespace
