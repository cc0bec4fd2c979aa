/*
 * Checks one fighter's rules by running it against a foe in an arena stepped frame by frame. Some
 * tests press its actions and open real hit boxes; others write its fields or call its callbacks
 * and clip labels directly, to reach one case at once. Both kinds work on the same energy, timers,
 * flags and stage names, so a test sets the state, acts, steps frames where timers or caps must
 * catch up, and then reads. Between two cases in one test the last stage has to end, or its state
 * be reset by hand, or the next press is judged against leftovers.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "control/人机控制脚本.h"
#include "engine/GameObject.h"
#include "engine/SpriteView.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "fighter/攻击框.h"
#include "fighter/纯特效脚本.h"
#include "fighter/负面效果脚本.h"
#include "roster/guests2/Bralvin/Bralvin.h"
#include "roster/guests2/Bralvin/Bralvin特效脚本.h"
#include "tests/roster/FreeFighterChecks.h"
#include "tests/roster/RosterTestTools.h"

// Bralvin: the perfect dodge against real boxes (its window, its energy, the free window, what
// never triggers it), the 25-energy line of the skills and icons, the release and the ultimate,
// the health burn, the parry and its re-blocks, the mark with its burn, the leap of the last
// normal stage, the strong variant, the ultimate's vanish, the effect objects, the armour by clip,
// the cooldown reset, the scrolls and the computer hook.
namespace {

class BralvinTest : public RosterFoeTest<Bralvin> {
protected:
    // A fatal assertion inside a helper leaves just that helper, so the wrapper is what stops the
    // set-up when the spawn fails.
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(SpawnWithFoe("Bralvin", true)); }
    // A box of the foe's `dx` ahead of the fighter (in its way), lasting `seconds`.
    void FoeBox(float dx, float seconds = 0.2f, int strength = 1) {
        // One light box with the same 0.3 s stagger for a standing, airborne or lying target. The
        // foe itself is moved, since the box is opened from it: dx runs along the fighter's
        // facing, so with the fighter at x = 2 facing left, 0.5 puts the foe at 1.5.
        攻击框行 r{};
        r.说明 = r.给豆类型 = "普攻";
        r.伤害 = 10;
        r.强度 = strength;
        r.宽 = 3;
        r.深 = 3;
        r.高度 = {false, 0, 6};
        r.持续 = seconds;
        r.站立 = r.浮空 = r.躺地 = {"僵直", 0.3f, "地面受击1"};
        const engine::Vec3 p = own->底座位置->position();
        foe->受击状态 = "无";
        foe->底座位置->SetPosition({p.x + dx * own->攻击方向.x, p.y, 0});
        foe->生成攻击框(r);
    }
    // Starts skill two from either of its stages and returns once the dodge timer runs, so a box
    // opened right afterwards falls inside the window. It asserts, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE.
    void Dash() {
        own->使用二技能();
        ASSERT_TRUE(own->攻击状态 == "二技能1段" || own->攻击状态 == "二技能2段");
        ASSERT_TRUE(arena.Until([&] { return own->完美闪避触发计时 > 0; }, 10));
    }
    // Fills in the target, state and distances that a computer hook is given to read, so that a
    // test can call the hook directly with chosen values.
    人机控制脚本* Ai(const char* state, float h, float v) {
        人机控制脚本* ai = own->人机控制器.Get();
        ai->锁定目标 = foe;
        ai->人机状态 = state;
        ai->当前水平距离 = h;
        ai->当前竖直距离 = v;
        return ai;
    }
    // Fires a clip label without playing the clip up to it. The clip's name is set first, so that
    // the event runs under that clip and not under the one really playing.
    void Label(const char* clip, int label) {
        own->当前动画名 = clip;
        own->A动画事件(label);
    }
    // Counts active direct children, so a mark that is switched off but still attached does not
    // count.
    int Marks(Character* c) {
        int n = 0;
        for (int i = 0; i < c->角色位置->childCount(); ++i)
            if (c->角色位置->GetChild(i)->gameObject()->name == "Bralvin纯特效(Clone)" &&
                c->角色位置->GetChild(i)->gameObject()->activeSelf())
                ++n;
        return n;
    }
};

// ---- the perfect dodge --------------------------------------------------------------------------

TEST_F(BralvinTest, AnOpposingBoxInTheDashsFirstMomentIsAPerfectDodge) {
    // 100 less the dash's 25 is 75. At 3.5 energy a second a frame adds about 0.06, so the 0.2 of
    // tolerance covers three frames of refill.
    own->当前能量 = 100;
    ASSERT_NO_FATAL_FAILURE(Dash());
    EXPECT_NEAR(own->当前能量, 75, 0.2f) << "the dash's 25 and a few frames of refill";
    FoeBox(0.5f);
    ASSERT_TRUE(arena.Until([&] { return own->是否完美闪避; }, 5)) << "no dodge";
    EXPECT_EQ(own->完美闪避触发计时, 0);
    EXPECT_NEAR(own->扫码空间计时, 2, 0.05f);
    EXPECT_TRUE(foe->是否时停);
    EXPECT_TRUE(own->是否无敌);
    EXPECT_NEAR(engine::Time::timeScale(), 0.3f, 0.01f);
    // The energy is read a frame later, when the cap has been applied: the refill has already
    // lifted the 75 a little, so with the dodge's 25 the sum would pass 100.
    arena.Frames(1);
    EXPECT_NEAR(own->当前能量, 100, 0.01f) << "75 + 25";
}

TEST_F(BralvinTest, TheDodgeWindowLasts0Point2SecondsAndADashDodgesOnce) {
    ASSERT_NO_FATAL_FAILURE(Dash());
    // 13 frames at 60 a second are 0.217 s, just past the window.
    arena.Frames(13);  // past 0.2 s
    EXPECT_LE(own->完美闪避触发计时, 0);
    FoeBox(0.5f);
    arena.Frames(5);
    EXPECT_FALSE(own->是否完美闪避);
    // A dodged dash does not dodge again, nor does a dash inside the free window.
    own->是否完美闪避 = true;
    // The timer is opened by hand so that the flag alone can stop the dodge. The flag is already
    // true and proves nothing here; the free window's timer staying at 0 is what shows that no
    // second dodge came.
    own->完美闪避触发计时 = 0.2f;
    FoeBox(0.5f);
    arena.Frames(3);
    EXPECT_EQ(own->扫码空间计时, 0);
    own->是否完美闪避 = false;
    own->扫码空间计时 = 1;
    FoeBox(0.5f);
    arena.Frames(3);
    EXPECT_FALSE(own->是否完美闪避);
}

TEST_F(BralvinTest, AnAllysBoxABoxAlreadyThereOrTheSubstitutionsInvulnerabilityNeverDodges) {
    // A box of the fighter's own side.
    Character* ally = arena.Spawn<Character>("占位角色", "己方", 0.5f);
    ASSERT_NE(ally, nullptr);
    arena.Frames(1);
    // With the foe out of reach, the ally's box is the one that can touch the fighter during this
    // dash.
    FoeAway();
    ASSERT_NO_FATAL_FAILURE(Dash());
    攻击框行 r{};
    r.说明 = "普攻";
    r.伤害 = 1;
    r.宽 = 3;
    r.深 = 3;
    r.高度 = {false, 0, 6};
    ally->生成攻击框(r);
    arena.Frames(3);
    EXPECT_FALSE(own->是否完美闪避) << "an ally's box";
    ASSERT_TRUE(Finish());
    // A box overlapping the sensor before the window opened.
    own->底座位置->SetPosition({0, -2, 0});
    // This box lasts 2 s and lies right on the fighter before the dash. The stagger it causes is
    // cleared by hand below, or the dash could not start. The dodge answers a box that arrives
    // during the window, not one that overlaps already.
    FoeBox(0, 2);
    arena.Frames(2);
    own->受击状态 = "无";
    own->攻击状态 = "无";
    ASSERT_NO_FATAL_FAILURE(Dash());
    arena.Frames(3);
    EXPECT_FALSE(own->是否完美闪避) << "a box already there";
    ASSERT_TRUE(arena.Until([&] { return own->攻击状态 == "无" && own->受击状态 == "无"; }, 300));
    // The substitution's invulnerability.
    ASSERT_NO_FATAL_FAILURE(Dash());
    // One second of invulnerability outlasts the three frames in which the box could set off a
    // dodge.
    own->替身无敌计时 = 1;
    FoeBox(0.5f);
    arena.Frames(3);
    EXPECT_FALSE(own->是否完美闪避) << "during the substitution's invulnerability";
}

struct CapCase {
    const char* form;
    float before;
    float after;
};

TEST_F(BralvinTest, TheDodgesEnergyIsCappedAtTheMeter) {
    // Both cases would overshoot: 90 + 25 = 115 is cut to 100, and 140 + 25 = 165 to the strong
    // variant's 150. The meter's size is set by hand because the form is changed long after the
    // spawn.
    for (const CapCase& c : {CapCase{"暂无", 90, 100}, CapCase{"强者", 140, 150}}) {
        own->强化形态 = c.form;
        own->总能量 = std::string(c.form) == "强者" ? 150 : 100;
        own->攻击状态 = "二技能1段";
        own->是否完美闪避 = false;
        own->扫码空间计时 = 0;
        own->当前能量 = c.before;
        own->触发完美闪避();
        arena.Frames(1);
        EXPECT_EQ(own->当前能量, c.after) << c.form;
        // Lets the foe's freeze from this dodge run out before the next case.
        arena.Until([&] { return !foe->是否时停; }, 120);
    }
}

TEST_F(BralvinTest, TheFreeWindowMakesTheSkillsCostNothing) {
    // At 0 energy each of these presses would be refused without the free window. It is set again
    // before skill one, because playing the combo to its end may have used up the first 2 s.
    own->扫码空间计时 = 2;
    own->当前能量 = 0;
    own->使用二技能();
    ASSERT_EQ(own->攻击状态, "二技能1段");
    ASSERT_TRUE(arena.Until([&] { return own->组合技可接; }, 30));
    own->使用一技能();
    EXPECT_EQ(own->攻击状态, "组合技1段");
    ASSERT_TRUE(Finish());
    own->扫码空间计时 = 2;
    own->使用一技能();
    EXPECT_EQ(own->攻击状态, "一技能1段");
    EXPECT_LT(own->当前能量, 25);
}

// ---- the 25 line --------------------------------------------------------------------------------

TEST_F(BralvinTest, Below25TheSkillsAndTheStanceDoNothingAndTheIconsAreCovered) {
    // One frame of refill brings 24.9 to about 24.96, still under the line, so the icons must be
    // covered. The value is then set anew for the presses. From 24.9 two frames of refill reach
    // 25, and exactly 25 is enough for the stance and leaves 0.
    own->当前能量 = 24.9f;
    arena.Frames(1);
    EXPECT_TRUE(own->一技能禁用);
    EXPECT_TRUE(own->二技能禁用);
    own->当前能量 = 24.9f;
    own->使用一技能();
    own->使用二技能();
    own->使用子技能一();
    EXPECT_EQ(own->攻击状态, "无");
    ASSERT_TRUE(arena.Until([&] { return own->当前能量 >= 25; }, 10));
    arena.Frames(1);
    EXPECT_FALSE(own->一技能禁用);
    EXPECT_FALSE(own->二技能禁用);
    own->当前能量 = 25;
    own->使用子技能一();
    EXPECT_EQ(own->攻击状态, "格挡前摇");
    EXPECT_EQ(own->当前能量, 0);
}

TEST_F(BralvinTest, WhileFrozenTheIconsKeepTheirState) {
    own->当前能量 = 30;
    arena.Frames(1);
    ASSERT_FALSE(own->一技能禁用);
    // The freeze stops both the refill and the icon check: after 30 frames the energy is still 0
    // and the icon still open. The first frame after the freeze covers it.
    own->卡肉(1);
    own->当前能量 = 0;
    arena.Frames(30);
    EXPECT_FALSE(own->一技能禁用);
    EXPECT_EQ(own->当前能量, 0);
    arena.Until([&] { return !own->是否时停; }, 60);
    arena.Frames(1);
    EXPECT_TRUE(own->一技能禁用);
}

TEST_F(BralvinTest, EnergyRefills3Point5ASecondAnd5Released) {
    own->当前能量 = 10;
    arena.Frames(60);
    EXPECT_NEAR(own->当前能量, 13.5f, 0.05f);
    own->是否奥义解放 = true;
    own->当前血量 = own->总血量 / 2;  // no burn
    own->当前能量 = 10;
    arena.Frames(60);
    EXPECT_NEAR(own->当前能量, 15, 0.05f);
}

// ---- release, ultimate, burn ------------------------------------------------------------------

TEST_F(BralvinTest, TheReleaseCostsNoPointAndTheUltimateTakesAllFourAfterTheCooldown) {
    own->当前奥义点数 = 4;
    own->使用奥义();
    // One button serves both moves: it gives the release while the fighter is not released, and
    // the ultimate once it is. So the four points must survive the first press and go with the
    // second.
    ASSERT_EQ(own->攻击状态, "奥义解放");
    EXPECT_EQ(own->当前奥义点数, 4);
    EXPECT_NEAR(own->奥义冷却计时, 3, 0.01f);
    ASSERT_TRUE(Finish());
    EXPECT_TRUE(own->是否奥义解放);
    own->奥义冷却计时 = 0.5f;
    own->使用奥义();
    EXPECT_EQ(own->攻击状态, "无") << "the cooldown still runs";
    own->奥义冷却计时 = 0;
    own->使用奥义();
    ASSERT_EQ(own->攻击状态, "奥义");
    EXPECT_EQ(own->当前奥义点数, 0);
    ASSERT_TRUE(Finish());
    EXPECT_FALSE(own->是否奥义解放);
    EXPECT_FALSE(own->是否消失);
    EXPECT_FALSE(own->是否无敌);
}

// The release's armour is its stage's: a strike opened on the frame the stage has ended, or just
// after, staggers the fighter (the clip's name lingers until the next clip's first event, and an
// armour read from it turned the first strike into damage alone).
TEST_F(BralvinTest, AStrikeAsTheReleaseEndsStaggers) {
    // Puts the fighter back to an idle, grounded state and plays a new release each round. The
    // released flag must be cleared, or the press would give the ultimate instead.
    auto release = [&] {
        Finish();
        Ready(*own);
        own->落地();
        own->当前奥义点数 = 4;
        own->奥义冷却计时 = 0;
        own->是否奥义解放 = false;
        FoeAway();
        own->使用奥义();
        ASSERT_EQ(own->攻击状态, "奥义解放");
    };
    for (int after = 0; after <= 2; ++after) {
        SCOPED_TRACE("the strike opened " + std::to_string(after) + " frames after the stage's end");
        release();
        ASSERT_TRUE(arena.Until([&] { return own->攻击状态 != "奥义解放"; }, 600)) << "the release never ended";
        arena.Frames(after);
        ExpectARealStrikeLands(arena, *foe, *own);
        // Health is restored so that the strikes of the three rounds do not add up.
        own->当前血量 = own->总血量;
    }
}

struct BurnCase {
    int from;
    int to;
};

TEST_F(BralvinTest, TheReleasedFormBurnsHealthDownToHalf) {
    own->总血量 = 1000;
    // A step takes 20 health here and is taken while health is above half. From 600 five steps end
    // exactly on 500 and the burn stops; 501 is still above half, so it takes one whole step and
    // ends below, at 481.
    for (const BurnCase& c : {BurnCase{600, 500}, BurnCase{501, 481}}) {
        own->当前血量 = c.from;
        own->是否奥义解放 = true;
        own->奥义解放烧血计时 = 0;
        arena.Frames(60 * 9);
        EXPECT_EQ(own->当前血量, c.to) << "from " << c.from;
    }
    own->强化形态 = "强者";
    own->当前血量 = 900;
    arena.Frames(120);
    EXPECT_EQ(own->当前血量, 900) << "the strong variant does not burn";
}

// ---- the parry ----------------------------------------------------------------------------------

TEST_F(BralvinTest, AParriedHitGives25FreezesTheAttackerAndEntersTheCounter) {
    // 55 less the stance's 25 is 30, and the parry pays 25 back. The box has to wait for the
    // shield flag, since the stance does not guard from its first frame.
    own->当前能量 = 55;
    own->使用子技能一();
    ASSERT_EQ(own->当前能量, 30);
    ASSERT_TRUE(arena.Until([&] { return own->是否护盾; }, 10));
    FoeBox(0.5f);
    ASSERT_TRUE(arena.Until([&] { return own->攻击状态 == "格挡"; }, 5));
    EXPECT_NEAR(own->当前能量, 55, 0.2f);
    EXPECT_TRUE(foe->是否时停);
    EXPECT_TRUE(own->是否格挡成功);
    EXPECT_EQ(own->受击状态, 受击态::无);
}

TEST_F(BralvinTest, TheCounterReblocksFiveTimesWhileItsWindowIsOpen) {
    own->攻击转阶段("格挡", "格挡", 0);
    own->格挡次数上限 = 0;
    const float energy = own->当前能量;
    // Hits one to five each use up the open window and raise the count. The sixth finds the count
    // at its limit of 5, so the window stays open. Unlike the first parry, a re-block pays no
    // energy and does not freeze the foe, as the checks at the end show.
    for (int i = 1; i <= 6; ++i) {
        own->攻击状态 = "格挡";
        own->组合技可接 = true;
        own->受击事件();
        EXPECT_EQ(own->格挡次数上限, std::min(i, 5)) << "hit " << i;
        EXPECT_EQ(own->组合技可接, i > 5) << "hit " << i;
    }
    own->组合技可接 = false;
    own->受击事件();
    EXPECT_EQ(own->格挡次数上限, 5);
    EXPECT_EQ(own->当前能量, energy);
    EXPECT_FALSE(foe->是否时停);
}

TEST_F(BralvinTest, AStrongHitBreaksTheStance) {
    own->当前能量 = 55;
    own->使用子技能一();
    ASSERT_TRUE(arena.Until([&] { return own->是否护盾; }, 10));
    // Strength 2, where the parried box of the earlier test has strength 1.
    FoeBox(0.5f, 0.2f, 2);
    arena.Frames(3);
    EXPECT_NE(own->攻击状态, "格挡");
    EXPECT_FALSE(own->是否格挡成功);
}

// ---- the mark and the leap ------------------------------------------------------------------------

TEST_F(BralvinTest, AMarkReplaysOnAMarkedFighterAndArmsTheBlackFlame) {
    own->Bralvin标记(foe);
    arena.Frames(1);
    EXPECT_EQ(Marks(foe), 1);
    负面效果脚本* burn = foe->gameObject()->GetComponent<负面效果脚本>();
    ASSERT_NE(burn, nullptr);
    EXPECT_EQ(burn->效果类型, "黑炎");
    // A second passes before the second mark, so a timer close to 6 afterwards shows that the burn
    // was started anew and did not simply run on.
    arena.Frames(60);
    own->Bralvin标记(foe);
    arena.Frames(1);
    EXPECT_EQ(Marks(foe), 1) << "replayed, not a second";
    EXPECT_NEAR(burn->持续时间计时, 6, 0.05f);
    const int before = foe->当前血量;
    arena.Frames(70);
    // One burn step falls within the 70 frames. It takes 0.3 % of total health cut to a whole
    // number: a total of 5500 would give 16.5, so 16.
    EXPECT_EQ(foe->当前血量, before - static_cast<int>(foe->总血量 * 0.003f));
}

TEST_F(BralvinTest, TheGrabAndTheUltimateMarkTheirTarget) {
    own->抓取回调("普攻抓取命中检测", own, foe);
    EXPECT_TRUE(own->是否普攻抓取命中);
    own->命中回调("奥义命中", own, foe);
    arena.Frames(1);
    EXPECT_EQ(Marks(foe), 1);
    own->命中回调("其他", own, foe);
    own->命中回调("普攻4a命中检测", own, foe);
    Character* other = arena.Spawn<Character>("占位角色", "敌方", 20);
    own->命中回调("普攻4a命中检测", own, other);
    EXPECT_EQ(own->普攻4a命中目标.Get(), foe) << "the first fighter hit";
}

TEST_F(BralvinTest, TheLeapLandsOnTheSlashedFighterOrSteps7Ahead) {
    // The leap copies both coordinates of its target, so the foe stands off the fighter's line as
    // well as far ahead.
    foe->底座位置->SetPosition({12, -1, 0});
    own->是否普攻4a命中 = true;
    own->普攻4a命中目标 = foe;
    Label("普攻5段", 2);
    EXPECT_NEAR(BaseX(own), 12, 0.01f);
    EXPECT_NEAR(own->底座位置->position().y, -1, 0.01f);
    own->底座位置->SetPosition({0, -2, 0});
    own->是否普攻4a命中 = false;
    Label("普攻5段", 2);
    EXPECT_NEAR(BaseX(own), 7, 0.01f);
    // A slashed fighter that has since gone: the plain step.
    own->底座位置->SetPosition({0, -2, 0});
    own->是否普攻4a命中 = true;
    // The hit flag stays true while its target is destroyed, so the leap must check the target as
    // well as the flag. The test's own pointer is cleared because it would dangle.
    arena.world.Destroy(foe->底座对象());
    foe = nullptr;
    arena.Frames(1);
    Label("普攻5段", 2);
    EXPECT_NEAR(BaseX(own), 7, 0.01f);
}

TEST_F(BralvinTest, AMissedLastGrabSkipsItsFollowUp) {
    // Label 41 is fired one frame into the clip. After a miss it jumps to frame 31 or later; after
    // a catch the clip just plays on, so it is still among its first frames.
    own->攻击转阶段("普攻5段", "普攻5段", 0);
    arena.Frames(1);
    own->是否普攻抓取命中 = false;
    Label("普攻5段", 41);
    arena.Frames(1);
    EXPECT_GE(ClipFrame(*own), 31);
    own->攻击转阶段("普攻5段", "普攻5段", 0);
    arena.Frames(1);
    own->是否普攻抓取命中 = true;
    Label("普攻5段", 41);
    arena.Frames(1);
    EXPECT_LT(ClipFrame(*own), 10);
}

// ---- the strong variant and the ultimate's vanish ------------------------------------------------

TEST_F(BralvinTest, TheStrongVariantStartsReleasedAndKeepsItsFormThroughTheUltimate) {
    Bralvin* strong = arena.Spawn<Bralvin>("Bralvin", "己方", -10);
    ASSERT_NE(strong, nullptr);
    // The form is set between the spawn and the first frame, because that frame is where the
    // strong variant gets its 150 energy, its released state and the active effect.
    strong->强化形态 = "强者";
    arena.Frames(1);
    EXPECT_EQ(strong->当前能量, 150);
    EXPECT_EQ(strong->总能量, 150);
    EXPECT_TRUE(strong->是否奥义解放);
    ASSERT_NE(strong->奥义解放特效.Get(), nullptr);
    EXPECT_TRUE(strong->奥义解放特效->activeSelf());
    strong->攻击状态 = "无";
    strong->受击状态 = "无";
    strong->当前奥义点数 = 4;
    strong->使用奥义();
    ASSERT_EQ(strong->攻击状态, "奥义");
    EXPECT_EQ(strong->当前奥义点数, 0);
    ASSERT_TRUE(arena.Until([&] { return strong->一技能可接; }, 120)) << "the skill-one window";
    EXPECT_TRUE(strong->是否奥义解放);
}

// The ultimate's untimed vanish ends with its stage however the stage ends: the strong variant's
// skill one out of it, or a stage ended before its last label.
TEST_F(BralvinTest, TheUltimatesVanishEndsWithItsStage) {
    own->强化形态 = "强者";
    // Set by hand because the form was changed after the spawn. Without it the button would give
    // the release.
    own->是否奥义解放 = true;
    own->当前奥义点数 = 4;
    own->当前能量 = 100;
    own->使用奥义();
    ASSERT_EQ(own->攻击状态, "奥义");
    ASSERT_TRUE(arena.Until([&] { return own->一技能可接; }, 120));
    ASSERT_TRUE(own->是否消失);
    own->使用一技能();
    ASSERT_EQ(own->攻击状态, "一技能强化");
    arena.Frames(1);
    EXPECT_FALSE(own->是否消失);
    EXPECT_FALSE(own->是否无敌);
    ASSERT_TRUE(Finish());
    // Back to the ordinary variant. The released state is still on, since the strong variant keeps
    // it through the ultimate, so this press gives the ultimate again.
    own->强化形态 = "暂无";
    own->当前奥义点数 = 4;
    own->奥义冷却计时 = 0;
    own->使用奥义();
    ASSERT_EQ(own->攻击状态, "奥义");
    ASSERT_TRUE(arena.Until([&] { return own->是否消失; }, 30));
    // Cuts the stage off while the fighter is vanished, so no later label of the clip can bring it
    // back.
    own->攻击转阶段("无", "待机", 0);
    own->攻击状态 = "无";
    arena.Frames(2);
    EXPECT_FALSE(own->是否消失);
    EXPECT_FALSE(own->是否无敌);
}

// ---- effects ------------------------------------------------------------------------------------

TEST_F(BralvinTest, TheReleasedFinishersWaveOnlyPlays) {
    // The foe stands right where the wave appears, so any box would reach it.
    KeepFoe(0);
    own->生成攻击特效(own->技能特效(0), {0, -2}, {1, 1}, 1, "强化5a剑气特效", own, "己方", "暂无", 0);
    arena.Frames(30);
    EXPECT_EQ(foe->当前血量, foe->总血量);
    EXPECT_TRUE(arena.world.FindObjectsOfType<攻击框>().empty());
}

TEST_F(BralvinTest, TheUltimatesTitleReadsRightBothWays) {
    FoeAway();
    // Left comes twice, with right in between: each effect goes back to the pool, so a later one
    // may be a reused object, and its title must be flipped anew and not keep the last state.
    for (int facing : {-1, 1, -1}) {
        engine::GameObject* o =
            own->生成攻击特效(own->技能特效(4), {0, -2}, {1, 1}, facing, "奥义特效", own, "己方", "暂无", 0);
        Bralvin特效脚本* fx = o ? o->GetComponentInChildren<Bralvin特效脚本>(true) : nullptr;
        ASSERT_NE(fx, nullptr);
        ASSERT_NE(fx->奥义文字.Get(), nullptr);
        arena.Frames(3);
        EXPECT_EQ(fx->奥义文字->flipX, facing == -1) << facing;
        fx->对象池销毁();
        arena.Until([&] { return !foe->是否时停; }, 200);
    }
}

TEST_F(BralvinTest, SkillOnesWaveTravels13And15Released) {
    FoeAway();
    struct Case {
        const char* clip;
        float distance;
    };
    for (const Case& c : {Case{"一技能剑气特效", 13}, Case{"一技能剑气特效强化", 15}}) {
        engine::GameObject* o = own->生成攻击特效(own->技能特效(2), {0, -2}, {1, 1}, 1, c.clip, own, "己方", "暂无", 0);
        ASSERT_NE(o, nullptr);
        arena.Frames(40);
        // The tolerance is one frame at 35 units a second, about 0.58. At that speed even 15 units
        // take 0.43 s, so after 40 frames (0.67 s) the wave has covered its distance.
        EXPECT_NEAR(o->transform()->position().x, c.distance, 35.0f / 60) << c.clip << " (within a frame's travel)";
        arena.Frames(30);
    }
}

// ---- armour, reset, scrolls, computer -------------------------------------------------------------

TEST_F(BralvinTest, ArmourFollowsTheClip) {
    ExpectArmourByClip(*own, "普攻1段",
                       {{"奥义解放", 0, false, 3}, {"格挡", 2, false, 3}, {"二技能2段", 0, false, 1}, {"组合技1段", 0, false, 1},
                        {"格挡前摇", 0, false, 1}, {"普攻3段", 2, false, 0}, {"嘲讽", 1, false, 0}, {"普攻5段", 1, false, 0},
                        {"普攻5段", 1, true, 1}});
    // A successful parry changes the expected armour, even for a clip in the table above, so the
    // flag is set between the two tables.
    own->是否格挡成功 = true;
    ExpectArmourByClip(*own, "普攻1段", {{"普攻5段", 0, false, 2}, {"组合技强化", 2, true, 2}});
}

TEST_F(BralvinTest, TheCooldownResetRaisesEnergyTo99) {
    own->当前能量 = 40;
    own->一技能禁用 = own->二技能禁用 = true;
    // The reset itself must clear the flags, as no frame runs before they are read. It raises
    // energy to 99 but never lowers it: 40 becomes 99, while 100 stays.
    own->冷却重置();
    EXPECT_EQ(own->当前能量, 99);
    EXPECT_FALSE(own->一技能禁用);
    own->当前能量 = 100;
    own->冷却重置();
    EXPECT_EQ(own->当前能量, 100);
}

TEST_F(BralvinTest, TheScrollsOfRageAndRenewalRefillEnergy) {
    struct Case {
        const char* scroll;
        float gain;
    };
    // Cooldown and energy are set again each round, since the last scroll left a cooldown and its
    // frames refilled energy. From 10 the results are 35, 60 and 10; the third scroll still plays
    // its stage but pays nothing.
    for (const Case& c : {Case{"怒", 25}, Case{"复", 50}, Case{"禁用", 0}}) {
        own->绑定秘卷 = c.scroll;
        own->秘卷冷却计时 = 0;
        own->当前能量 = 10;
        own->使用秘卷();
        EXPECT_EQ(own->攻击状态, "秘卷") << c.scroll;
        EXPECT_EQ(own->当前能量, 10 + c.gain) << c.scroll;
        ASSERT_TRUE(Finish());
    }
}

TEST_F(BralvinTest, TheComputerReleasesAgainstAnAttackingTarget) {
    own->当前奥义点数 = 4;
    // 10 energy rules out the skills that need 25, while the release costs none. The two calls
    // differ only in the foe's stage, so that alone decides.
    own->当前能量 = 10;
    foe->攻击状态 = "无";
    own->困难人机自定义(Ai("走位", 5, 0));
    EXPECT_EQ(own->攻击状态, "无");
    foe->攻击状态 = "普攻1段";
    own->困难人机自定义(Ai("走位", 5, 0));
    EXPECT_EQ(own->攻击状态, "奥义解放");
}

}  // namespace

namespace {

// A minute of each variant under the hardest computer opponent against the placeholder: no error
// line and moves all along.
TEST(BralvinComputerFightTest, BothVariantsFightAMinuteUnderTheComputer) {
    // Asking for more than 20 moves makes a fighter that gets stuck in one stage fail, even when
    // the fight runs to its end.
    for (bool strong : {false, true}) EXPECT_GT(MovesInAComputerFight<Bralvin>("Bralvin", 31, strong), 20) << strong;
}

}  // namespace
