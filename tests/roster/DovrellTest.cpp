/*
 * Drives one fighter through a simulated duel and checks its state fields, its HUD and its effect
 * objects frame by frame. The fixture builds the HUD, spawns the pair and clears their states,
 * then the tests press buttons through calls such as 使用二技能 or write timers and states directly.
 * Time moves through the arena, either by a set number of frames or until a condition holds, and
 * the expected values count 60 frames as one second. Effects and attack boxes are made by fixture
 * helpers, and their contact callbacks are called by hand, so a contact happens at a chosen
 * moment. Flags that depend on the gauge are read after at least one frame has run.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/HUD布局.h"
#include "battle/显示UI脚本.h"
#include "control/人机控制脚本.h"
#include "engine/Animator.h"
#include "engine/BoxTrigger.h"
#include "engine/SpriteView.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/UIImage.h"
#include "fighter/攻击框.h"
#include "fighter/攻击框行.h"
#include "roster/guests2/Dovrell/Dovrell.h"
#include "roster/guests2/Dovrell/Dovrell特效脚本.h"
#include "roster/placeholder/占位角色.h"
#include "tests/roster/RosterTestTools.h"

// Dovrell: the two flight forms and the gauge between them; the shield's count, break, time-out,
// cut and burst; the skill-one icon; the frozen fighter; the projectiles' single stop; the wave's
// stun by armour and its reflect; the armour by clip; the hard computer hook.
namespace {

// The helpers that use ASSERT macros return void, because a fatal failure leaves just the helper
// itself. A test that calls Rise or RaiseShield therefore wraps the call in
// ASSERT_NO_FATAL_FAILURE to stop as well.
class DovrellTest : public RosterDuelTest<Dovrell> {
protected:
    显示UI脚本* hud = nullptr;

    // The HUD comes first and is checked before use, since both fighters are bound to it by side.
    // After two frames the fighter's attack and hit states are overwritten with 无, so a test can
    // begin a move at once.
    void SetUp() override {
        hud = HUD布局::创建战斗HUD(arena.world);
        ASSERT_NO_FATAL_FAILURE(SpawnDuel("Dovrell", 3, 1000000));
        ASSERT_NE(hud, nullptr);
        hud->UI绑定(own, "己方");
        hud->UI绑定(foe, "敌方");
        arena.Frames(2);
        own->攻击状态 = "无";
        own->受击状态 = "无";
    }
    // Waits until the fighter is in neither a move nor a hit state, then runs one more frame so
    // that values derived from the state can follow. Returns false when the limit passes first, so
    // callers must check the result.
    bool Idle(int frames = 900) {
        if (!arena.Until([&] { return own->攻击状态 == "无" && own->受击状态 == "无"; }, frames)) return false;
        arena.Frames(1);
        return true;
    }
    // Needs both the icon and its active flag; a null icon counts as hidden.
    bool SubOne() const { return hud->己方子技能一图标 && hud->己方子技能一图标->gameObject()->activeSelf(); }
    static std::string Icon(int i) { return "Dovrell图标" + std::to_string(i); }
    // Fills the gauge first, because the rise is refused at 40. It returns in high flight with the
    // rise finished, and the gauge has been draining meanwhile, so tests that need an exact amount
    // set it again.
    void Rise() {
        own->当前能量 = 100;
        own->使用子技能一();
        ASSERT_EQ(own->攻击状态, "子技能一");
        ASSERT_TRUE(Idle());
        ASSERT_EQ(own->特殊形态, "高飞");
    }
    // The shield raised by skill two, the move then left.
    void RaiseShield() {
        // Clears the cooldown so the shield can be raised repeatedly within one test. The helper
        // returns as soon as the shield flag is up, possibly with the move still running; a test
        // that needs the neutral state calls Idle afterwards.
        own->二技能冷却计时 = 0;
        own->使用二技能();
        ASSERT_EQ(own->攻击状态, "二技能1段");
        ASSERT_TRUE(arena.Until([&] { return own->是否护盾; }, 60));
    }
    // A hit that the shield's armour stops (strength 0, a launch): it reaches 受击事件.
    void ShieldHit() {
        // The hit state is cleared before the launch so that successive hits start alike. No frame
        // runs here, so several calls in a row cost the shield no time and just its hit count can
        // end it.
        own->受击状态 = "无";
        own->击飞(0, 5, "空中受击1");
        own->格挡结算();
    }
    // The template is taken from own even when the owner is foe, which gives the opponent a
    // Dovrell effect to be reflected. The result is null if nothing was spawned or the spawned
    // object has no such script.
    Dovrell特效脚本* Effect(Character& owner, const std::string& side, const char* clip, float x, int dir) {
        engine::GameObject* o = owner.生成攻击特效(own->技能特效(0), {x, -2}, {1, 1}, dir, clip, &owner, side, "暂无", 0);
        return o ? o->GetComponentInChildren<Dovrell特效脚本>(true) : nullptr;
    }
    // A box of `side` bound to `shot`, at its root.
    Attack* BoxOn(Dovrell特效脚本& shot) {
        // The row is zeroed first, so fields not set below stay at zero or empty. The box is then
        // found by searching the world for one whose current effect is this shot; null means none
        // was made.
        攻击框行 r{};
        r.说明 = "普攻";
        r.伤害 = 10;
        r.宽 = 2;
        r.深 = 2;
        r.高度 = {false, 0, 6};
        r.持续 = 1;
        r.跟随 = "跟随底座";
        shot.生成攻击框(r);
        for (攻击框* b : arena.world.FindObjectsOfType<攻击框>())
            if (b->当前特效() == &shot) return b;
        return nullptr;
    }
};

// ---- forms and the gauge ----------------------------------------------------------------------

TEST_F(DovrellTest, ItStartsInLowFlightWithHalfAGaugeAndTheRiseShown) {
    EXPECT_EQ(own->特殊形态, "低飞");
    // The tolerance covers the refill during set-up: at 3 a second, two frames add 0.1.
    EXPECT_NEAR(own->当前能量, 50, 0.2f);
    EXPECT_TRUE(own->子技能一可接);
    EXPECT_TRUE(SubOne());
    EXPECT_EQ(hud->己方子技能一图标->sprite, Icon(3));
    arena.Frames(30);
    EXPECT_NEAR(own->浮空高度, 2, 0.05f) << "it hovers 2 above its shadow";
}

TEST_F(DovrellTest, LowFlightRefillsTheGaugeAndAHitHalvesTheRate) {
    struct Case {
        受击状态值 state;
        float perSecond;
    };
    // Sixty frames are one second, so 20 grows to 23 when free and to 21.5 in hit stun. The stun
    // timer of 5 seconds outlasts the measurement, so the state holds throughout.
    for (const Case& c : {Case{"无", 3}, Case{"僵直", 1.5f}}) {
        SCOPED_TRACE(c.state);
        own->当前能量 = 20;
        own->受击状态 = c.state;
        own->僵直计时 = 5;
        arena.Frames(60);
        EXPECT_NEAR(own->当前能量, 20 + c.perSecond, 0.1f);
        own->受击状态 = "无";
        own->僵直计时 = 0;
        arena.Frames(2);
    }
    // A second of refill would carry 99.99 to about 103, so this checks the cap at 100.
    own->当前能量 = 99.99f;
    arena.Frames(60);
    EXPECT_LE(own->当前能量, 100);
}

TEST_F(DovrellTest, UnderFiftyTheRiseIsHiddenAndRefused) {
    own->当前能量 = 40;
    arena.Frames(1);
    EXPECT_FALSE(own->子技能一可接);
    EXPECT_FALSE(SubOne());
    own->使用子技能一();
    EXPECT_EQ(own->攻击状态, "无");
    own->当前能量 = 50;
    arena.Frames(1);
    EXPECT_TRUE(SubOne());
}

TEST_F(DovrellTest, HighFlightDrainsTheGaugeAndDescendsByItselfWhenIdle) {
    for (bool strong : {false, true}) {
        SCOPED_TRACE(strong);
        own->强化形态 = strong ? "强者" : "暂无";
        ASSERT_NO_FATAL_FAILURE(Rise());
        // One second takes 30 down to 20, or to 25 for the strong form, which drains at half the
        // rate. Both results are under fifty, yet the button stays shown: that threshold applies
        // to the rise and not to the descent. The strong form then needs about 5 more seconds to
        // empty, inside the 7 allowed.
        own->当前能量 = 30;
        arena.Frames(60);
        EXPECT_NEAR(own->当前能量, strong ? 25 : 20, 0.2f);
        EXPECT_TRUE(SubOne()) << "the descent stays available";
        ASSERT_TRUE(arena.Until([&] { return own->当前能量 <= 0; }, 60 * 7));
        EXPECT_EQ(own->特殊形态, "低飞");
        EXPECT_EQ(own->攻击状态, "子技能二");
        ASSERT_TRUE(Idle());
    }
}

TEST_F(DovrellTest, AHitInHighFlightBringsItToLowFlightAtOnce) {
    ASSERT_NO_FATAL_FAILURE(Rise());
    own->受击状态 = "僵直";
    own->僵直计时 = 0.5f;
    arena.Frames(1);
    EXPECT_EQ(own->特殊形态, "低飞");
    // A hit changes the form directly, without starting the descent move that an empty gauge
    // starts.
    EXPECT_NE(own->攻击状态, "子技能二");
}

TEST_F(DovrellTest, TheUltimateInHighFlightEndsIt) {
    ASSERT_NO_FATAL_FAILURE(Rise());
    // A full gauge rules out the drain as the reason for the return to low flight.
    own->当前能量 = 100;
    own->当前奥义点数 = 4;
    own->使用奥义();
    ASSERT_EQ(own->攻击状态, "奥义");
    EXPECT_EQ(own->当前奥义点数, 0);
    ASSERT_TRUE(arena.Until([&] { return own->特殊形态 == "低飞"; }, 10));
    EXPECT_GT(own->当前能量, 90) << "whatever the gauge";
    EXPECT_TRUE(foe->是否时停);
}

TEST_F(DovrellTest, ACooldownResetRaisesTheGaugeToNinetyNine) {
    // The reset lifts 10 to 99 but leaves 99.5 alone, so it must not lower a gauge that is already
    // higher.
    for (float before : {10.0f, 99.5f}) {
        own->当前能量 = before;
        own->冷却重置();
        EXPECT_FLOAT_EQ(own->当前能量, before < 99 ? 99 : before);
    }
}

// ---- the shield -------------------------------------------------------------------------------

TEST_F(DovrellTest, TheShieldBreaksOnTheThirdHitOrTheFifthForTheStrong) {
    for (bool strong : {false, true}) {
        SCOPED_TRACE(strong);
        ASSERT_TRUE(Idle());
        own->强化形态 = strong ? "强者" : "暂无";
        ASSERT_NO_FATAL_FAILURE(RaiseShield());
        EXPECT_NEAR(own->二技能护盾计时, strong ? 3 : 2, 0.05f);
        EXPECT_EQ(own->霸体等级, 3);
        EXPECT_FLOAT_EQ(own->免伤率, 0.99f);
        // For the normal form two hits leave the shield up with a count of 2 and the third breaks
        // it; for the strong form four hits leave it up and the fifth breaks it. Breaking also
        // clears the timer and returns the armour from 3 to 1.
        const int breaksAt = strong ? 5 : 3;
        for (int hit = 1; hit < breaksAt; ++hit) ShieldHit();
        EXPECT_TRUE(own->是否护盾);
        EXPECT_EQ(own->护盾受击次数, breaksAt - 1);
        ShieldHit();
        EXPECT_FALSE(own->是否护盾);
        EXPECT_EQ(own->二技能护盾计时, 0);
        EXPECT_EQ(own->霸体等级, 1);
    }
}

TEST_F(DovrellTest, TheShieldRunsOutAfterItsTime) {
    engine::SpriteView* picture = own->护盾动画->gameObject()->GetComponent<engine::SpriteView>();
    ASSERT_NE(picture, nullptr);
    EXPECT_FALSE(picture->enabled());
    ASSERT_NO_FATAL_FAILURE(RaiseShield());
    // The shield lasts 2 seconds, or 120 frames. After 60 it still stands with the bar near 0.5,
    // since the bar is the remaining time times 0.5; 62 more frames pass the end by a small
    // margin.
    arena.Frames(60);
    EXPECT_TRUE(own->是否护盾);
    EXPECT_TRUE(picture->enabled());
    EXPECT_NEAR(own->二技能黄条值, own->二技能护盾计时 * 0.5f, 0.01f);
    arena.Frames(62);
    EXPECT_FALSE(own->是否护盾);
    EXPECT_FALSE(picture->enabled());
    EXPECT_EQ(own->二技能黄条值, 0);
}

// A window that runs out to exactly nothing ends the shield as well.
TEST_F(DovrellTest, AShieldWindowEndingAtExactlyZeroDropsTheShield) {
    ASSERT_NO_FATAL_FAILURE(RaiseShield());
    arena.Frames(1);
    const float dt = engine::Time::deltaTime();
    ASSERT_GT(dt, 0);
    // With exactly one frame's time left, the next frame brings the timer to zero and not below.
    // An end test that accepted just negative values would keep the shield up.
    own->二技能护盾计时 = dt;
    arena.Frames(1);
    EXPECT_LE(own->二技能护盾计时, 0);
    EXPECT_FALSE(own->是否护盾);
}

// The burst deals 400 and 150 more for each hit the shield took.
TEST_F(DovrellTest, TheBurstGrowsWithTheHitsAbsorbed) {
    // Two hits are the most a normal shield can take and still stand, giving 400 + 150 * 2 = 700.
    for (int hits : {0, 2}) {
        SCOPED_TRACE(hits);
        ASSERT_TRUE(Idle());
        ASSERT_NO_FATAL_FAILURE(RaiseShield());
        for (int i = 0; i < hits; ++i) ShieldHit();
        ASSERT_TRUE(arena.Until([&] { return own->二技能可接; }, 60));
        own->使用二技能();
        ASSERT_EQ(own->攻击状态, "二技能2段");
        // Minus one means no burst box has been seen yet. The world is searched on each frame of
        // the wait, and the floor of 400 skips weaker boxes that carry the same 说明.
        int damage = -1;
        ASSERT_TRUE(arena.Until([&] {
            for (攻击框* b : arena.world.FindObjectsOfType<攻击框>())
                if (b->说明 == "二技能" && b->绑定角色.Get() == own && b->攻击伤害 >= 400) damage = b->攻击伤害;
            return damage >= 0;
        }, 30));
        EXPECT_EQ(damage, 400 + 150 * hits);
        ASSERT_TRUE(Idle());
        EXPECT_FALSE(own->是否护盾);
    }
}

TEST_F(DovrellTest, ANormalAttackDuringTheShieldJumpsToTheFourthStepAndCutsIt) {
    ASSERT_NO_FATAL_FAILURE(RaiseShield());
    ASSERT_TRUE(Idle());
    // More than 0.5 seconds must remain, or the cut to 0.2 below would not show as a shortening.
    // The 0.2 seconds are 12 frames, so the shield is gone after 14.
    ASSERT_GT(own->二技能护盾计时, 0.5f);
    own->使用普攻();
    EXPECT_EQ(own->攻击状态, "普攻4段");
    EXPECT_FLOAT_EQ(own->二技能护盾计时, 0.2f);
    arena.Frames(14);
    EXPECT_FALSE(own->是否护盾);
}

// ---- buttons and icons ------------------------------------------------------------------------

TEST_F(DovrellTest, SkillOnesSecondStageWindowShowsOnItsIcon) {
    own->使用一技能();
    ASSERT_EQ(own->攻击状态, "一技能1段");
    EXPECT_FLOAT_EQ(own->一技能2段可接计时, 3);
    arena.Frames(1);
    EXPECT_EQ(hud->己方一技能图标->sprite, Icon(5));
    // The bar is the remaining share of the 3-second window, so 1.5 seconds left would show as
    // 0.5.
    EXPECT_NEAR(own->一技能黄条值, own->一技能2段可接计时 / 3, 0.01f);
    ASSERT_TRUE(arena.Until([&] { return own->一技能2段可接计时 <= 0; }, 4 * 60));
    arena.Frames(1);
    EXPECT_EQ(hud->己方一技能图标->sprite, Icon(0));
    EXPECT_EQ(own->一技能黄条值, 0);
}

TEST_F(DovrellTest, TheCombinationFollowUpWaitsForItsGrab) {
    foe->底座位置->SetPosition({0, 4.5f, 0});  // nobody to catch
    own->使用一技能();
    ASSERT_TRUE(arena.Until([&] { return own->组合技可接; }, 30));
    own->使用二技能();
    ASSERT_EQ(own->攻击状态, "组合技");
    ASSERT_TRUE(Idle(300));
    EXPECT_FALSE(own->是否组合技抓取命中);
    EXPECT_LT(ClipFrame(*own), 22) << "the miss ended before the follow-up";
}

// While the fighter is frozen, neither the gauge nor the shield time changes, but its steered shot
// still follows the stick.
TEST_F(DovrellTest, AFrozenFighterKeepsItsGaugeAndShieldButSteersItsShot) {
    ASSERT_NO_FATAL_FAILURE(Rise());
    own->当前能量 = 80;
    FoeAt(30);
    ASSERT_TRUE(Hold([&] { own->使用普攻(); }, [&] { return own->攻击状态 == "普攻3段（飞行）"; }, 300));
    ASSERT_TRUE(arena.Until([&] { return own->是否可控3a; }, 60));
    Dovrell特效脚本* shot = own->当前3a特效();
    ASSERT_NE(shot, nullptr);
    own->二技能护盾计时 = 1;
    // The freeze of 5 seconds outlasts the 20 frames run below. Unfrozen, those frames would drain
    // about 3.3 from the gauge and a third of a second from the shield timer, so exact equality
    // shows that both stood still.
    own->是否时停 = true;
    own->时停计时 = 5;
    const float gauge = own->当前能量;
    const float y = shot->底座变换()->position().y;
    arena.director->己方移动按键输入 = {0, 1};
    arena.Frames(20);
    arena.director->己方移动按键输入 = {0, 0};
    EXPECT_FLOAT_EQ(own->当前能量, gauge);
    EXPECT_FLOAT_EQ(own->二技能护盾计时, 1);
    EXPECT_GT(shot->底座变换()->position().y, y + 0.5f);
}

// ---- effects ----------------------------------------------------------------------------------

// A projectile that meets two fighters at once stops and jumps on only once.
TEST_F(DovrellTest, AProjectileStopsOnItsFirstContactOnly) {
    Dovrell特效脚本* shot = Effect(*own, "己方", "1a特效", 0, 1);
    ASSERT_NE(shot, nullptr);
    arena.Frames(8);
    ASSERT_FALSE(shot->普攻是否命中);
    shot->命中回调("普攻命中检测1", own, foe);
    EXPECT_TRUE(shot->普攻是否命中);
    arena.Frames(1);
    // Both times are read one frame after a callback. A second jump would land on the same point
    // again and give an equal time, whereas an effect that simply plays on gives a later one.
    const float at = shot->特效动画->NormalizedTime();
    shot->命中回调("普攻命中检测1", own, foe);
    arena.Frames(1);
    EXPECT_GT(shot->特效动画->NormalizedTime(), at) << "no second jump back to frame 17";
}

TEST_F(DovrellTest, TheWaveStunsByTheTargetsArmour) {
    struct Case {
        int armour;
        float stop;  // 0: none
    };
    for (const Case& c : {Case{0, 1.6f}, Case{1, 1.6f}, Case{2, 1.2f}, Case{3, 0}}) {
        SCOPED_TRACE(c.armour);
        Dovrell特效脚本* wave = Effect(*own, "己方", "一技能1段特效", 0, 1);
        ASSERT_NE(wave, nullptr);
        // The stop from the previous case is cleared first, otherwise armour 3 would seem to be
        // stunned by an earlier wave.
        foe->是否时停 = false;
        foe->时停计时 = 0;
        foe->霸体等级 = c.armour;
        wave->命中回调("一技能命中", own, foe);
        EXPECT_EQ(foe->是否时停, c.stop > 0);
        if (c.stop > 0) { EXPECT_FLOAT_EQ(foe->时停计时, c.stop); }
        wave->对象池销毁();
        arena.Frames(2);
    }
}

// The reflect takes over only an opposing box carried by a flying effect, and only while the wave
// is open; the effect changes side and way but keeps its owner.
TEST_F(DovrellTest, TheWaveReflectsOnlyOpposingFlyingEffects) {
    struct Case {
        const char* name;
        bool open;
        const char* side;
        bool flying;
        bool reflected;
    };
    // The first case meets every condition; each of the others changes one of them and must leave
    // the box and the effect untouched.
    const Case cases[] = {
        {"an opposing projectile", true, "敌方", true, true},
        {"the window closed", false, "敌方", true, false},
        {"an own projectile", true, "己方", true, false},
        {"an opposing effect that does not fly", true, "敌方", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Dovrell特效脚本* wave = Effect(*own, "己方", "一技能1段特效", 0, 1);
        Dovrell特效脚本* shot = Effect(*foe, c.side, "4a特效", 6, -1);
        ASSERT_TRUE(wave && shot);
        wave->是否可以反弹 = c.open;
        shot->是否飞行物 = c.flying;
        Attack* box = BoxOn(*shot);
        ASSERT_NE(box, nullptr);
        // The box holds its own side and knockback direction apart from those of the effect, so
        // both are recorded before contact and checked separately. A reflect that turned just the
        // effect would leave a box that still belongs to the old side.
        const std::string boxSide = box->归属;
        const int kb = box->击退方向;
        wave->OnBoxEnter(box->碰撞组件.Get());
        const char* flipped = std::string(c.side) == "敌方" ? "己方" : "敌方";
        EXPECT_EQ(box->归属, c.reflected ? flipped : boxSide);
        EXPECT_EQ(box->击退方向, c.reflected ? -kb : kb);
        EXPECT_EQ(shot->归属, c.reflected ? flipped : c.side);
        EXPECT_EQ(shot->攻击方向, c.reflected ? 1 : -1);
        EXPECT_EQ(shot->绑定角色.Get(), foe) << "the owner stays";
        wave->对象池销毁();
        shot->对象池销毁();
        arena.Frames(2);
    }
}

// A reflected projectile flies 18 from where it was caught at 50 a second, the other way; a second
// wave of the other side turns it back again.
TEST_F(DovrellTest, AReflectedProjectileFliesBackAndCanBeTurnedAgain) {
    Dovrell特效脚本* wave = Effect(*own, "己方", "一技能1段特效", 0, 1);
    Dovrell特效脚本* shot = Effect(*foe, "敌方", "4a特效", 6, -1);
    ASSERT_TRUE(wave && shot);
    wave->是否可以反弹 = true;
    shot->是否飞行物 = true;
    Attack* box = BoxOn(*shot);
    ASSERT_NE(box, nullptr);
    wave->OnBoxEnter(box->碰撞组件.Get());
    const float x0 = shot->底座变换()->position().x;
    arena.Frames(12);
    // Twelve frames at 50 a second cover 10 units. The full 18 take about 22 frames, so after 40
    // in all the shot must have stopped there rather than flown on.
    EXPECT_NEAR(shot->底座变换()->position().x - x0, 50.0f * 12 / 60, 0.5f);
    arena.Frames(28);
    EXPECT_NEAR(shot->底座变换()->position().x - x0, 18, 0.5f);

    // After the first reflect the box belongs to 己方, so a wave of 敌方 now counts as its opponent
    // and may turn it back.
    Dovrell特效脚本* back = Effect(*foe, "敌方", "一技能1段特效", 30, -1);
    ASSERT_NE(back, nullptr);
    back->是否可以反弹 = true;
    back->OnBoxEnter(box->碰撞组件.Get());
    EXPECT_EQ(shot->归属, "敌方");
    EXPECT_EQ(shot->攻击方向, -1);
    EXPECT_EQ(box->归属, "敌方");
}

// An effect taken again from the pool cannot reflect until its own wave labels open the window.
TEST_F(DovrellTest, AReusedEffectStartsUnableToReflect) {
    Dovrell特效脚本* wave = Effect(*own, "己方", "一技能1段特效", 0, 1);
    ASSERT_NE(wave, nullptr);
    // The effect goes back to the pool while its window is open; that is the leftover state the
    // reused object must not keep.
    ASSERT_TRUE(arena.Until([&] { return wave->是否可以反弹; }, 10));
    wave->对象池销毁();
    arena.Frames(1);
    Dovrell特效脚本* again = Effect(*own, "己方", "1a特效", 0, 1);
    // If the pool gave out a different object, the check below would prove nothing about reuse, so
    // the test stops here.
    ASSERT_EQ(again, wave) << "the pool hands the same object out again";
    EXPECT_FALSE(again->是否可以反弹);
}

// ---- armour and the computer ------------------------------------------------------------------

TEST_F(DovrellTest, ArmourByClip) {
    ExpectArmourByClip(*own, "普攻1段",
                       {{"奥义", 0, false, 3},
                        {"奥义", 2, true, 3},
                        {"一技能1段", 0, false, 1},
                        {"组合技", 0, false, 1},
                        {"二技能2段", 3, true, 3},
                        {"普攻3段", 1, false, 0},
                        {"普攻4段（飞行）", 2, false, 0},
                        {"子技能二", 1, false, 0},
                        {"普攻1段", 2, true, 2}});
}

TEST_F(DovrellTest, TheHardHookPicksItsMoves) {
    人机控制脚本* ai = own->人机控制器.Get();
    ASSERT_NE(ai, nullptr);
    ai->锁定目标 = foe;
    struct Case {
        const char* state;
        float x, y;
        bool oneReady, twoReady;
        const char* expect;
    };
    // Distance matters differently by state: in 追击 skill two starts at 10 but not at 4, while in
    // 走位 it starts at 3 but not at 6. In 待机 nothing starts even with both skills ready.
    const Case cases[] = {
        {"攻击", 12, 1, true, true, "一技能1段"},
        {"追击", 18, 1, true, true, "无"},
        {"追击", 10, 1, false, true, "二技能1段"},
        {"追击", 4, 1, false, true, "无"},
        {"走位", 3, 1, false, true, "二技能1段"},
        {"走位", 6, 1, false, true, "无"},
        {"待机", 3, 1, true, true, "无"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.state) + " " + std::to_string(c.x));
        ASSERT_TRUE(Idle());
        own->一技能冷却计时 = c.oneReady ? 0 : 5;
        own->二技能冷却计时 = c.twoReady ? 0 : 5;
        // Closes any second-stage window left by an earlier case, so skill one can begin just from
        // its first stage.
        own->一技能2段可接计时 = 0;
        ai->人机状态 = c.state;
        ai->当前水平距离 = c.x;
        ai->当前竖直距离 = c.y;
        own->困难人机自定义(ai);
        EXPECT_EQ(own->攻击状态, c.expect);
        // The chosen move is dropped by hand instead of being played out. A raised shield is
        // removed through 护盾解除 and its timer zeroed, so that the next case starts without it.
        own->攻击状态 = "无";
        if (own->是否护盾) own->护盾解除();
        own->二技能护盾计时 = 0;
        arena.Frames(2);
    }
}

// The ultimate's vanish, started for longer than its clip, ends with its stage.
TEST_F(DovrellTest, TheUltimatesVanishEndsWithItsStage) {
    // The ultimate spends 4 points, so they are granted first.
    own->当前奥义点数 = 4;
    own->使用奥义();
    ExpectTheVanishEndsWithItsStage(arena, *own, "奥义");
}

}  // namespace
