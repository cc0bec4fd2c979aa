/*
 * Drives one fighter, Istovar, through a small simulated duel and checks what each press, callback
 * or frame label leaves behind. Most tests write the fighter's public state directly (stage,
 * windows, energy, points), call one method, and read the result before another frame runs,
 * because a frame refills energy and runs timers down. Where timing matters they step the arena
 * instead, at 60 frames to the second. The HUD is built beside the duel, so icon changes are read
 * from its images. The time scale is global: a test that starts the leg skill puts it back to 1. A
 * derived fixture adds the computer controller and calls its hook by hand.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/HUD布局.h"
#include "battle/显示UI脚本.h"
#include "control/人机控制脚本.h"
#include "engine/Animator.h"
#include "engine/SpriteView.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/UIImage.h"
#include "fighter/纯特效脚本.h"
#include "roster/guests2/Istovar/Istovar.h"
#include "roster/guests2/Istovar/Wolstrin特效脚本.h"
#include "roster/placeholder/占位角色.h"
#include "tests/roster/RosterTestTools.h"

// Istovar: the energy meter and its refill, the burst form's entry and exits, the move graph of
// the two skill buttons with their cross-links and finisher links, the ultimate and its follow-up,
// the charge stance and the hits it absorbs, the callbacks, the light pillars, the leg skill's jump
// target, the HUD after a squad switch, the armour by clip and the computer hook.
namespace {

// Fixture for the tests below: a duel of Istovar (own) against a foe 3 away, both bound to a
// battle HUD. Two ways back to idle exist: Ready forces the state at once, Idle waits for the move
// to play out.
class IstovarTest : public RosterDuelTest<Istovar> {
protected:
    // Null until SetUp creates it in the arena's world.
    显示UI脚本* hud = nullptr;

    // The HUD is made before the fighters are spawned, then bound to them once both exist. The two
    // frames let the bindings and start-up code run, and Ready then clears whatever stage they
    // left, so each test starts from idle.
    void SetUp() override {
        hud = HUD布局::创建战斗HUD(arena.world);
        ASSERT_NO_FATAL_FAILURE(SpawnDuel("Istovar", 3, 1000000));
        ASSERT_NE(hud, nullptr);
        hud->UI绑定(own, "己方");
        hud->UI绑定(foe, "敌方");
        arena.Frames(2);
        Ready();
    }
    // Forces the fighter free without playing anything out: both states become "无" and the five
    // follow-up windows close. Energy, ultimate points, form, facing and time stop are left as
    // they were, so a test that depends on them must set them itself. Burst relies on this to keep
    // the form.
    void Ready() {
        own->攻击状态 = "无";
        own->受击状态 = "无";
        own->一技能可接 = own->二技能可接 = own->组合技可接 = own->奥义可接 = own->普攻可接 = false;
    }
    // Waits for the current move or hit reaction to end by itself, and returns false if that takes
    // longer than `frames`. A fighter still 0.2 or more off the ground is landed, and one more
    // frame runs before the next step. It returns almost at once if nothing has started yet.
    bool Idle(int frames = 900) {
        if (!arena.Until([&] { return own->攻击状态 == "无" && own->受击状态 == "无"; }, frames)) return false;
        if (own->浮空高度 >= 0.2f) own->落地();
        arena.Frames(1);
        return true;
    }
    // The name of an icon sprite from its number: Icon(10) is "Istovar图标10".
    static std::string Icon(int i) { return "Istovar图标" + std::to_string(i); }
    // An unset image reads as an empty string, so a missing icon shows up as a failed comparison
    // and not as a null access.
    static std::string Sprite(const engine::Ref<engine::UIImage>& image) { return image ? image->sprite : std::string(); }
    // The HUD's skill-one, skill-two and ultimate icons.
    std::vector<std::string> Icons() const {
        return {Sprite(hud->己方一技能图标), Sprite(hud->己方二技能图标), Sprite(hud->己方奥义图标)};
    }
    std::vector<std::string> IconsOf(int a, int b, int c) const { return {Icon(a), Icon(b), Icon(c)}; }
    // Tells the forms apart: the tests expect "outline" in the burst and "default" outside it.
    std::string Material() const { return own->角色贴图->material.name(); }
    // Pure effects now out that play `clip` (after a frame, so that the clips asked for have started).
    int PureEffects(const std::string& clip) {
        // This frame also refills energy by 4/60, so callers compare the meter before they count
        // effects, or set it again afterwards.
        arena.Frames(1);
        int n = 0;
        for (纯特效脚本* e : arena.world.FindObjectsOfType<纯特效脚本>()) {
            engine::Animator* a = e->gameObject()->GetComponent<engine::Animator>();
            if (a && a->CurrentStateName() == clip) ++n;
        }
        return n;
    }
    // A box of the placeholder's at the fighter: `reaction` on a standing target, at `strength`.
    void Strike(const char* reaction, int strength = 1) {
        // Value-initialised, so each field not set below is zero or empty. Only the standing
        // reaction is filled in, so the target has to be on the ground for `reaction` to apply.
        攻击框行 r{};
        r.说明 = "普攻";
        r.给豆类型 = "普攻";
        r.伤害 = 10;
        r.强度 = strength;
        r.宽 = 4;
        r.深 = 3;
        r.高度 = {false, 0, 6};
        r.持续 = 0.2f;
        // A launch gets 8 as its second value, the other reactions 0.2.
        r.站立 = {reaction, reaction == std::string("击飞") ? 8.0f : 0.2f, "地面受击1"};
        // The foe is moved to 1 unit beside the fighter on the same depth line, wherever it stood,
        // so that distance does not decide whether the box meets its target. It stays there
        // afterwards.
        const engine::Vec3 p = own->底座位置->position();
        foe->底座位置->SetPosition({p.x + 1, p.y, 0});
        foe->生成攻击框(r);
    }
    // Enters the burst with the least energy that allows it, 30, which the press spends entirely.
    // Ready then drops the entry stage while the form stays on. The fighter must be free when this
    // is called. A failed ASSERT in here leaves only this helper, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop the test as well.
    void Burst() {
        own->当前能量 = 30;
        own->使用普攻();
        ASSERT_EQ(own->特殊形态, "爆气");
        Ready();
    }
};

// ---- energy -----------------------------------------------------------------------------------

TEST_F(IstovarTest, EnergyRefillsAtFourASecondUpToAHundred) {
    // 60 frames are one second, so 10 + 4 = 14.
    own->当前能量 = 10;
    arena.Frames(60);
    EXPECT_NEAR(own->当前能量, 14, 0.1f);
    // Five frames would add 4 * 5 / 60 = 0.33 and reach 100.23, so an uncapped refill would show.
    own->当前能量 = 99.9f;
    arena.Frames(5);
    EXPECT_FLOAT_EQ(own->当前能量, 100) << "the refill stops at 100";
}

// The scroll "复" adds half the total without a cap; the framework's upkeep then holds the meter
// at its total, and the refill has nothing to add.
TEST_F(IstovarTest, TheScrollFuAddsHalfTheTotalEnergy) {
    own->绑定秘卷 = "复";
    own->当前能量 = 80;
    // The cooldown is cleared so that it cannot be what refuses the press.
    own->秘卷冷却计时 = 0;
    own->使用秘卷();
    EXPECT_EQ(own->攻击状态, "秘卷");
    // 80 plus half of 100 is 130. It has to be read before the next frame, which pulls the meter
    // back to 100.
    EXPECT_FLOAT_EQ(own->当前能量, 130);
    EXPECT_EQ(own->霸体等级, 3);
    arena.Frames(1);
    EXPECT_FLOAT_EQ(own->当前能量, 100);
    EXPECT_GT(own->秘卷冷却计时, 20) << "the scroll service ran the scroll";
}

// A full meter is left alone, and anything below the total becomes 99. That can also lower it:
// 99.5 goes down to 99.
TEST_F(IstovarTest, TheCooldownResetLeavesTheMeterOneBelowItsTotal) {
    struct Case {
        float before, after;
    };
    for (const Case& c : {Case{100, 100}, Case{20, 99}, Case{99.5f, 99}}) {
        own->当前能量 = c.before;
        own->冷却重置();
        EXPECT_FLOAT_EQ(own->当前能量, c.after) << c.before;
    }
}

// ---- the burst form ---------------------------------------------------------------------------

TEST_F(IstovarTest, TheBurstNeedsThirtyEnergyAndGlows) {
    // Just under the price: the press must change neither stage, form nor material.
    own->当前能量 = 29.9f;
    own->使用普攻();
    EXPECT_EQ(own->攻击状态, "无");
    EXPECT_EQ(own->特殊形态, "暂无");
    EXPECT_EQ(Material(), "default");
    own->当前能量 = 30;
    own->使用普攻();
    EXPECT_EQ(own->攻击状态, "爆气");
    EXPECT_EQ(own->特殊形态, "爆气");
    EXPECT_FLOAT_EQ(own->当前能量, 0);
    EXPECT_EQ(Material(), "outline");
    EXPECT_EQ(Icons(), IconsOf(1, 2, 7));
    // Its entry frees the fighter for a moment and freezes the other side.
    ASSERT_TRUE(arena.Until([&] { return foe->是否时停; }, 10));
    EXPECT_TRUE(own->是否无敌);
    // In the form the normal button does nothing more.
    ASSERT_TRUE(Idle());
    // Twice the price of the burst, so the refusal that follows comes from the form and not from a
    // lack of energy.
    own->当前能量 = 60;
    own->使用普攻();
    EXPECT_EQ(own->攻击状态, "无");
    EXPECT_FLOAT_EQ(own->当前能量, 60);
}

TEST_F(IstovarTest, NeitherTimeNorHitsEndTheBurst) {
    ASSERT_NO_FATAL_FAILURE(Burst());
    // Five seconds refill the empty meter only to 20, so the form outlasts both an empty meter and
    // a long wait.
    own->当前能量 = 0;
    arena.Frames(300);
    EXPECT_EQ(own->特殊形态, "爆气");
    Strike("僵直");
    // The hit has to be seen first. Idle would otherwise succeed at once on a fighter that has not
    // been struck yet, and the check after it would prove nothing.
    ASSERT_TRUE(arena.Until([&] { return own->受击状态 != "无"; }, 30));
    ASSERT_TRUE(Idle());
    EXPECT_EQ(own->特殊形态, "爆气");
    EXPECT_EQ(own->当前动画名, "待机") << "the form keeps the idle clip";
}

// Each burst move ends the form, puts the plain material back and shows its link icon.
TEST_F(IstovarTest, EachBurstMoveEndsTheForm) {
    // `press` is a pointer to the button's method, so one loop covers the three moves. `icons`
    // holds the expected numbers for skill one, skill two and the ultimate, in that order.
    struct Case {
        const char* name;
        void (Istovar::*press)();
        const char* stage;
        std::vector<int> icons;
    };
    const Case cases[] = {
        {"skill one", &Istovar::使用一技能, "拳技能", {10, 4, 3}},
        {"skill two", &Istovar::使用二技能, "腿技能", {5, 11, 3}},
        {"ultimate", &Istovar::使用奥义, "爆气奥义", {10, 11, 8}},
    };
    for (const Case& c : cases) {
        ASSERT_NO_FATAL_FAILURE(Burst());
        // 5 is below the price of a cross-link (15) and of the burst (30), so a move that charged
        // energy would be refused or would change the meter.
        own->当前能量 = 5;  // the burst moves cost nothing more
        own->当前奥义点数 = 4;
        // Both hit flags start true so that the reset can be seen: the fist skill must clear the
        // first and the leg skill the second.
        own->二技能命中 = own->一技能命中 = true;
        (own->*c.press)();
        EXPECT_EQ(own->攻击状态, c.stage) << c.name;
        EXPECT_EQ(own->特殊形态, "暂无") << c.name;
        EXPECT_EQ(Material(), "default") << c.name;
        EXPECT_EQ(Icons(), IconsOf(c.icons[0], c.icons[1], c.icons[2])) << c.name;
        EXPECT_FLOAT_EQ(own->当前能量, 5) << c.name;
        if (c.stage == std::string("拳技能")) { EXPECT_FALSE(own->一技能命中); }
        if (c.stage == std::string("腿技能")) { EXPECT_FALSE(own->二技能命中); }
        // The leg skill slows the global time scale to 0.8. It is put back before the wait, so
        // that this case and the next ones run at normal speed.
        engine::Time::SetTimeScale(1);
        ASSERT_TRUE(Idle(1200)) << c.name;
    }
}

TEST_F(IstovarTest, InTheBurstASkillNeedsIdleOrItsWindow) {
    ASSERT_NO_FATAL_FAILURE(Burst());
    // Burst leaves the stage at "无", from which a skill would start. Setting the entry stage
    // again, with both windows shut, is what makes the first two presses fail.
    own->攻击状态 = "爆气";
    own->使用一技能();
    own->使用二技能();
    EXPECT_EQ(own->攻击状态, "爆气");
    own->二技能可接 = true;
    own->使用二技能();
    EXPECT_EQ(own->攻击状态, "腿技能");
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.8f) << "the leg skill starts its slow motion";
    // The scale is static and would outlive this test.
    engine::Time::SetTimeScale(1);
}

// ---- the move graph of the skill buttons ------------------------------------------------------

struct GraphCase {
    // One press on the graph: the stage it starts from, the button, whether that button's window
    // and the combo window are open, and the energy before and after. A row whose `to` equals its
    // `from` expects the press to be refused with the energy untouched.
    const char* from;
    int button;  // 1 or 2
    bool window, combo;
    float energy;
    const char* to;
    float energyAfter;
};

// Each row is set up by hand and checked with no frame in between, so the energy is exact. For
// example, "拳普攻4段" with button 2 and 20 energy pays 15 for the cross-link and keeps 5. "腿技能" with
// button 1, both windows open and 14 energy cannot pay for the finisher, so it falls back to the
// free restart "拳普攻1段" and keeps 14.
TEST_F(IstovarTest, TheSkillButtonsFollowTheMoveGraph) {
    const GraphCase cases[] = {
        {"无", 1, false, false, 0, "拳普攻1段", 0},
        {"无", 2, false, false, 0, "腿普攻1段", 0},
        {"拳普攻1段", 1, true, false, 0, "拳普攻2段", 0},
        {"拳普攻2段", 1, true, false, 0, "拳普攻3段", 0},
        {"拳普攻3段", 1, true, false, 0, "拳普攻4段", 0},
        {"拳普攻4段", 1, true, false, 0, "拳普攻1段", 0},
        {"拳普攻2段", 1, false, false, 50, "拳普攻2段", 50},
        {"腿普攻1段", 2, true, false, 0, "腿普攻2段", 0},
        {"腿普攻3段", 2, true, false, 0, "腿普攻4段", 0},
        {"腿普攻4段", 2, true, false, 0, "腿普攻1段", 0},
        // The cross-links cost 15.
        {"拳普攻1段", 2, true, false, 15, "拳接腿普攻", 0},
        {"拳普攻4段", 2, true, false, 20, "拳接腿普攻", 5},
        {"拳普攻3段", 2, true, false, 14.9f, "拳普攻3段", 14.9f},
        {"腿普攻2段", 1, true, false, 15, "腿接拳普攻", 0},
        {"腿普攻4段", 1, true, false, 40, "腿接拳普攻", 25},
        {"腿普攻1段", 1, false, false, 40, "腿普攻1段", 40},
        // The restarts.
        {"集气", 1, true, false, 0, "拳普攻1段", 0},
        {"奥义接奥义", 2, true, false, 0, "腿普攻1段", 0},
        {"拳接腿普攻", 1, true, false, 0, "拳普攻1段", 0},
        {"腿接拳普攻", 2, true, false, 0, "腿普攻1段", 0},
        {"拳技能", 1, true, false, 0, "拳普攻1段", 0},
        {"腿技能", 2, true, false, 0, "腿普攻1段", 0},
        // The finisher links need only the combo window and 15 energy.
        {"腿技能", 1, false, true, 15, "腿技能接奥义", 0},
        {"拳技能", 2, false, true, 15, "拳技能接奥义", 0},
        {"腿技能", 1, true, true, 14, "拳普攻1段", 14},
        {"腿技能", 1, false, true, 14, "腿技能", 14},
        {"拳技能", 2, true, true, 14, "腿普攻1段", 14},
        {"拳技能", 1, false, true, 40, "拳技能", 40},
    };
    for (const GraphCase& c : cases) {
        Ready();
        own->攻击状态 = c.from;
        own->当前能量 = c.energy;
        // Only the pressed button's window is opened, so a row cannot pass through the other
        // button's window.
        own->一技能可接 = c.button == 1 && c.window;
        own->二技能可接 = c.button == 2 && c.window;
        own->组合技可接 = c.combo;
        if (c.button == 1) own->使用一技能();
        else own->使用二技能();
        EXPECT_EQ(own->攻击状态, c.to) << c.from << " skill " << c.button;
        EXPECT_FLOAT_EQ(own->当前能量, c.energyAfter) << c.from << " skill " << c.button;
    }
}

TEST_F(IstovarTest, ASkillDuringAHitDoesNothing) {
    own->受击状态 = "僵直";
    // A full meter rules out energy as the reason for the refusals.
    own->当前能量 = 100;
    own->使用一技能();
    own->使用二技能();
    own->使用普攻();
    own->使用子技能一();
    EXPECT_EQ(own->攻击状态, "无");
}

// The leg finisher keeps the facing; the fist finisher turns toward the stick.
TEST_F(IstovarTest, TheLegFinisherDoesNotTurnTheFistFinisherDoes) {
    // Facing right with the stick held left, the two finishers give opposite results: the leg
    // finisher (button 1 from "腿技能") stays at 1, the fist finisher (button 2 from "拳技能") turns to
    // -1. The 50 energy covers the price of 15.
    for (int button : {1, 2}) {
        Ready();
        own->设置朝向(1);
        own->输入方向 = {-1, 0};
        own->攻击状态 = button == 1 ? "腿技能" : "拳技能";
        own->组合技可接 = true;
        own->当前能量 = 50;
        if (button == 1) own->使用一技能();
        else own->使用二技能();
        EXPECT_EQ(own->攻击方向.x, button == 1 ? 1 : -1) << button;
        EXPECT_EQ(Icons(), IconsOf(10, 11, 3));
    }
    own->输入方向 = {0, 0};
}

// ---- the ultimate -----------------------------------------------------------------------------

TEST_F(IstovarTest, TheUltimateFreezesTheOtherSideAndShowsItsFollowUpIcon) {
    own->当前奥义点数 = 4;
    own->使用奥义();
    EXPECT_EQ(own->攻击状态, "奥义");
    EXPECT_EQ(own->当前奥义点数, 0);
    EXPECT_EQ(own->霸体等级, 3);
    EXPECT_TRUE(foe->是否时停);
    // Read straight after the press, before a frame can run the timer down.
    EXPECT_NEAR(foe->时停计时, 0.3f, 1e-4f);
    EXPECT_EQ(Icons(), IconsOf(10, 11, 6));
    arena.Frames(1);
    EXPECT_LT(ClipFrame(*own), 2) << "from its first frame";
}

TEST_F(IstovarTest, TheUltimateFromTheChargeSkipsTheWindUp) {
    own->当前能量 = 50;
    own->使用子技能一();
    ASSERT_EQ(own->攻击状态, "集气");
    // The window opens a little into the charge, so the test steps up to 30 frames for it and does
    // not set it by hand.
    ASSERT_TRUE(arena.Until([&] { return own->奥义可接; }, 30)) << "the charge opens the ultimate window";
    own->当前奥义点数 = 4;
    own->使用奥义();
    EXPECT_EQ(own->攻击状态, "奥义");
    // Half the freeze of an ultimate started from idle, which is 0.3 s.
    EXPECT_NEAR(foe->时停计时, 0.15f, 1e-4f);
    arena.Frames(1);
    // The clip starts at about frame 20 instead of 0. The range up to 22 leaves room for the frame
    // just played.
    EXPECT_GE(ClipFrame(*own), 20);
    EXPECT_LT(ClipFrame(*own), 22);
}

TEST_F(IstovarTest, TheFollowUpCostsFortyFiveEnergyAndNoPoints) {
    struct Case {
        const char* from;
        float energy;
        const char* to;
    };
    // The price is met exactly (45 - 45 = 0), met with some left (50 - 45 = 5), and missed by one
    // (44 stays 44 and the stage does not change).
    for (const Case& c : {Case{"奥义", 45, "奥义接奥义"}, Case{"爆气奥义", 50, "爆气奥义接奥义"}, Case{"奥义", 44, "奥义"}}) {
        Ready();
        // Clears the freeze of the case before, which would otherwise still be there when the
        // burst follow-up is checked for freezing nobody.
        foe->是否时停 = false;
        foe->时停计时 = 0;
        own->攻击状态 = c.from;
        own->组合技可接 = true;
        own->当前能量 = c.energy;
        own->当前奥义点数 = 0;
        own->使用奥义();
        EXPECT_EQ(own->攻击状态, c.to) << c.from << " " << c.energy;
        EXPECT_EQ(own->当前奥义点数, 0);
        if (std::string(c.to) == "奥义接奥义") {
            // Compared before PureEffects, whose frame would refill the meter.
            EXPECT_FLOAT_EQ(own->当前能量, 0);
            EXPECT_NEAR(foe->时停计时, 0.6f, 1e-4f);
            EXPECT_EQ(PureEffects("Wolstrin滤镜6"), 1);
        } else if (std::string(c.to) == "爆气奥义接奥义") {
            EXPECT_FLOAT_EQ(own->当前能量, 5);
            // The freeze of this follow-up comes later, from label 1 of its clip.
            EXPECT_FALSE(foe->是否时停) << "the burst follow-up freezes nobody at the press";
        } else {
            EXPECT_FLOAT_EQ(own->当前能量, 44);
        }
    }
}

// Each refusal has one cause: a missing point, then a time stop, then a running stage with its
// window shut. The four points are still there at the end because a refused press spends nothing,
// so opening the window is enough.
TEST_F(IstovarTest, TheUltimateNeedsFourPointsAndAFreeFighter) {
    own->当前奥义点数 = 3;
    own->使用奥义();
    EXPECT_EQ(own->攻击状态, "无");
    own->当前奥义点数 = 4;
    own->是否时停 = true;
    own->使用奥义();
    EXPECT_EQ(own->攻击状态, "无");
    own->是否时停 = false;
    own->攻击状态 = "拳普攻2段";
    own->使用奥义();
    EXPECT_EQ(own->攻击状态, "拳普攻2段");
    own->奥义可接 = true;
    own->使用奥义();
    EXPECT_EQ(own->攻击状态, "奥义");
}

// ---- the charge stance ------------------------------------------------------------------------

TEST_F(IstovarTest, TheChargeCostsTenAndRaisesTheDefenceWhileItLasts) {
    own->当前能量 = 9.9f;
    own->使用子技能一();
    EXPECT_EQ(own->攻击状态, "无");
    own->当前能量 = 10;
    // The value before the stance, against which both the bonus and its removal are measured.
    const float defence = own->叠加防御力;
    own->使用子技能一();
    ASSERT_EQ(own->攻击状态, "集气");
    EXPECT_FLOAT_EQ(own->当前能量, 0);
    // Enough for a second charge, so the unchanged meter shows that the running stance refuses it.
    own->当前能量 = 50;
    own->使用子技能一();
    EXPECT_FLOAT_EQ(own->当前能量, 50) << "a press during the charge does nothing";
    arena.Frames(2);
    EXPECT_TRUE(own->是否加防御);
    EXPECT_FLOAT_EQ(own->叠加防御力, defence + 1);
    EXPECT_EQ(own->霸体等级, 2);
    ASSERT_TRUE(Idle());
    EXPECT_FALSE(own->是否加防御);
    // The bonus must come off exactly once; a leftover would add up with each charge.
    EXPECT_FLOAT_EQ(own->叠加防御力, defence);
}

TEST_F(IstovarTest, TheChargeHasArmourThreeInTheBurst) {
    ASSERT_NO_FATAL_FAILURE(Burst());
    own->当前能量 = 20;
    own->使用子技能一();
    ASSERT_EQ(own->攻击状态, "集气");
    arena.Frames(2);
    // Outside the burst the same stance reads 2.
    EXPECT_EQ(own->霸体等级, 3);
}

// A hit the charge absorbs gives 4 energy in all; a hit that breaks it, or any hit outside it,
// gives 1; a pure-damage hit gives none.
TEST_F(IstovarTest, AbsorbedHitsDuringTheChargeGiveFourEnergy) {
    // `gain` is what the hit itself should add, without the refill. The launch has strength 3
    // against the stance's armour of 2, so it breaks through and earns only the ordinary 1.
    struct Case {
        const char* name;
        bool charging;
        const char* reaction;
        int strength;
        float gain;
    };
    const Case cases[] = {
        {"absorbed stagger", true, "僵直", 1, 4},
        {"launch through the armour", true, "击飞", 3, 1},
        {"stagger outside the charge", false, "僵直", 1, 1},
        {"pure damage", true, "纯伤害", 1, 0},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(Idle()) << c.name;
        // After the launch case the fighter may be untouchable for a while even when idle, and the
        // next strike would pass through it.
        ASSERT_TRUE(arena.Until([&] { return !own->是否无敌; }, 300)) << "up from the last case";
        Ready();
        own->当前能量 = 50;
        if (c.charging) {
            own->使用子技能一();
            arena.Frames(2);
        }
        // Taken after the charge has spent its 10 and two frames have refilled, so neither counts
        // as part of the hit's gain.
        const float before = own->当前能量;
        Strike(c.reaction, c.strength);
        const engine::Vec3 p = own->底座位置->position();
        // Count what the hit gave, not the refill of the frames it took.
        arena.Frames(15);
        // 15 frames refill 1, so an absorbed hit should show 4 + 1 = 5 in all, and pure damage
        // only 1.
        const float refill = 4.0f * 15 / 60;
        EXPECT_NEAR(own->当前能量 - before, c.gain + refill, 0.02f) << c.name;
        // A gain of 4 marks the absorbed case, the only one that should show the block effect.
        EXPECT_EQ(PureEffects("格挡"), c.gain == 4 ? 1 : 0) << c.name;
        // Takes the foe 30 away from where the fighter was struck; Strike brings it back for the
        // next case.
        foe->底座位置->SetPosition({p.x + 30, p.y, 0});
    }
}

// ---- callbacks --------------------------------------------------------------------------------

TEST_F(IstovarTest, HitCallbacksFeedTheMeterAndSpawnTheirEffects) {
    // `effect` is the clip the callback should spawn, or null when nothing is checked. The last
    // row is a key without a handler, which must leave the meter alone.
    struct Case {
        const char* key;
        float gain;
        const char* effect;
    };
    const Case cases[] = {
        {"Wolstrin普攻命中增加能量1", 3, nullptr},
        {"Wolstrin技能命中增加能量1", 3, nullptr},
        {"Wolstrin普攻命中增加能量2", 4, "地震波"},
        {"Wolstrin大招命中生成血1", 0, "Wolstrin血1"},
        {"Wolstrin大招命中生成血2", 0, "Wolstrin血2"},
        {"Wolstrin命中闪白", 0, "Wolstrin滤镜5"},
        {"未知的键", 0, nullptr},
    };
    for (const Case& c : cases) {
        const int before = c.effect ? PureEffects(c.effect) : 0;
        // Set after the count above, because counting runs a frame and refills the meter.
        own->当前能量 = 10;
        own->命中回调(c.key, own, foe);
        EXPECT_FLOAT_EQ(own->当前能量, 10 + c.gain) << c.key;
        if (c.effect) { EXPECT_EQ(PureEffects(c.effect), before + 1) << c.key; }
    }
    // This key only remembers the opponent, as the target that the leg skill's jump uses later.
    own->命中回调("Wolstrin跳检测位置", own, foe);
    EXPECT_EQ(own->跳追踪敌方.Get(), foe);
}

TEST_F(IstovarTest, GrabCallbacksJumpToTheirHitSequences) {
    struct Case {
        const char* key;
        const char* stage;
        int frame;
        float gain;
    };
    const Case cases[] = {
        {"Wolstrin大招抓取命中检测", "奥义", 65, 0},
        {"Wolstrin强化大招抓取命中检测", "爆气奥义", 375, 0},
        {"Wolstrin拳接腿抓取命中检测", "拳接腿普攻", 80, 3},
        {"Wolstrin腿技能抓取命中检测", "腿技能", 105, 0},
    };
    for (const Case& c : cases) {
        Ready();
        own->攻击转阶段(c.stage, c.stage, 0);
        arena.Frames(1);
        // Steering is switched on in each case, so that the plain ultimate's catch (the row with
        // frame 65) can be seen to end it.
        own->变速启动(0, 10);
        own->当前能量 = 10;
        own->抓取回调(c.key, own, foe);
        EXPECT_EQ(own->攻击状态, c.stage) << c.key;
        EXPECT_NEAR(own->当前能量, 10 + c.gain, 1e-4f) << c.key;
        if (c.frame == 65) { EXPECT_FALSE(own->是否变速) << "the catch ends the steering"; }
        arena.Frames(1);
        // The callback jumps inside the running clip without changing the stage. The tolerance
        // covers the frame played since.
        EXPECT_NEAR(ClipFrame(*own), c.frame, 1.5f) << c.key;
    }
}

// ---- the light pillars ------------------------------------------------------------------------

// The row stands 5.5 ahead and 4 apart, raised by the vertical input, and every pillar faces the
// way the fighter faces, whatever the stick says: a neutral stick gives no zero direction and a
// stick held down does not turn the row backwards.
TEST_F(IstovarTest, ThePillarsFaceTheFightersFacingWhateverTheStick) {
    for (int facing : {1, -1}) {
        for (int stick : {0, 1, -1}) {
            arena.Frames(60);  // the earlier row is back in its pool
            own->设置朝向(facing);
            const engine::Vec3 base = own->底座位置->position();
            // The pillars come from a coroutine, and 40 frames are enough for all six to be out.
            own->StartRoutine(own->生成光柱(stick));
            arena.Frames(40);
            std::vector<Wolstrin特效脚本*> pillars = EffectsPlaying<Wolstrin特效脚本>(arena.world, "Wolstrin光柱");
            ASSERT_EQ(pillars.size(), 6u) << facing << " " << stick;
            std::vector<float> xs;
            for (Wolstrin特效脚本* p : pillars) {
                EXPECT_EQ(p->攻击方向, facing) << "stick " << stick;
                EXPECT_EQ(p->Wolstrin.Get(), own);
                EXPECT_EQ(p->绑定角色.Get(), own);
                const engine::Vec3 at = p->底座变换()->position();
                EXPECT_NEAR(at.y, base.y + stick, 1e-3f);
                // Multiplying by the facing turns both directions into a distance ahead, so one
                // expected list serves both.
                xs.push_back((at.x - base.x) * facing);
            }
            // The search gives no order to rely on. Sorted, the row must read 5.5, 9.5, 13.5,
            // 17.5, 21.5, 25.5.
            std::sort(xs.begin(), xs.end());
            for (int i = 0; i < 6; ++i) EXPECT_NEAR(xs[i], 5.5f + 4 * i, 1e-3f) << facing << " " << stick;
        }
    }
}

TEST_F(IstovarTest, APillarHitFlashesTheTargetPurpleAndGivesHalfAPoint) {
    own->StartRoutine(own->生成光柱(0));
    // One frame is enough for the first pillar, and this test needs no more than one.
    arena.Frames(1);
    std::vector<Wolstrin特效脚本*> pillars = EffectsPlaying<Wolstrin特效脚本>(arena.world, "Wolstrin光柱");
    ASSERT_FALSE(pillars.empty());
    own->当前能量 = 10;
    pillars[0]->命中回调("Wolstrin光柱命中变紫", own, foe);
    EXPECT_FLOAT_EQ(own->当前能量, 10.5f);
    const engine::Material& m = foe->角色贴图->material;
    EXPECT_FLOAT_EQ(m.GetFloat("_FlashAmount"), 0.75f);
    EXPECT_EQ(m.GetColor("_FlashColor"), engine::Color(0.65f, 0, 1, 1));
    // 110 frames are 1.83 s, just inside the flash; the 15 after them make 2.08 s, just past its
    // end.
    arena.Frames(110);
    EXPECT_FLOAT_EQ(foe->角色贴图->material.GetFloat("_FlashAmount"), 0.75f) << "it lasts 2 s";
    arena.Frames(15);
    EXPECT_FLOAT_EQ(foe->角色贴图->material.GetFloat("_FlashAmount"), 0);

    own->当前能量 = 10;
    pillars[0]->命中回调("Wolstrin技能命中增加能量1", own, foe);
    // The same key gives 3 when the fighter's own callback receives it.
    EXPECT_FLOAT_EQ(own->当前能量, 12) << "+2 from an effect's box";
    const int filters = PureEffects("Wolstrin滤镜5");
    pillars[0]->命中回调("Wolstrin命中闪白", own, foe);
    EXPECT_EQ(PureEffects("Wolstrin滤镜5"), filters + 1);
    // The amount was back at 0 before these calls, so this is a new flash and not the rest of the
    // first.
    EXPECT_FLOAT_EQ(foe->角色贴图->material.GetFloat("_FlashAmount"), 0.75f);
}

// ---- the leg skill's jump target ----------------------------------------------------------------

// Label 0 of the leg skill dashes onto the remembered opponent only while it can still be reached:
// one that died or left the field since its detection is forgotten, and the jump goes 18 ahead.
TEST_F(IstovarTest, TheLegSkillJumpsOntoALiveRememberedOpponentOnly) {
    // `distance`, `speed` and `drag` are the dash that label 0 should set up. With a live target
    // the distance is the gap to it; the three fallback rows share 18, 80 and 65.
    struct Case {
        const char* name;
        bool remembered, dead, away;
        float distance, speed, drag;
    };
    const Case cases[] = {
        {"nobody remembered", false, false, false, 18, 80, 65},
        {"a live opponent 10 ahead", true, false, false, 10, 90, 110},
        {"a dead opponent", true, true, false, 18, 80, 65},
        {"an opponent that left the field", true, false, true, 18, 80, 65},
    };
    for (const Case& c : cases) {
        // The fighter stands at -40 and the foe at -30, which gives the gap of 10 in the second
        // row.
        own->底座位置->SetPosition({100 - 140, -2, 0});
        foe->底座位置->SetPosition({110 - 140, -2, 0});
        foe->是否死亡 = c.dead;
        foe->是否脱战 = c.away;
        // Set again in each case, because the dead and absent cases clear it.
        own->跳追踪敌方 = c.remembered ? foe : nullptr;
        // What a label does depends on the current clip, so the clip's name is set before the
        // event is called by hand.
        own->当前动画名 = "腿技能";
        own->A动画事件(0);
        EXPECT_FLOAT_EQ(own->冲刺距离, c.distance) << c.name;
        EXPECT_FLOAT_EQ(own->冲刺速度.x, c.speed) << c.name;
        EXPECT_FLOAT_EQ(own->冲刺阻力, c.drag) << c.name;
        if (c.dead || c.away) { EXPECT_EQ(own->跳追踪敌方.Get(), nullptr) << c.name; }
        // Ends the dash so that the next case starts from rest.
        own->急停();
    }
    foe->是否死亡 = foe->是否脱战 = false;
}

TEST_F(IstovarTest, TheLegSkillForgetsTheOpponentOfItsLastUse) {
    ASSERT_NO_FATAL_FAILURE(Burst());
    own->跳追踪敌方 = foe;
    own->使用二技能();
    EXPECT_EQ(own->跳追踪敌方.Get(), nullptr);
    engine::Time::SetTimeScale(1);
}

// ---- frame events -----------------------------------------------------------------------------

TEST_F(IstovarTest, AnUnlistedLabelDoesNothing) {
    own->当前动画名 = "拳普攻1段";
    own->A动画事件(7);
    EXPECT_FALSE(own->是否冲刺);
    // A label that does act on the same clip, to show that the silence of label 7 comes from the
    // label and not from the setup.
    own->A动画事件(1);
    EXPECT_TRUE(own->是否冲刺) << "label 1 dashes";
}

// The big pillar of the follow-up stands 6 ahead of the base on the facing side, facing that way.
TEST_F(IstovarTest, TheFollowUpsLargePillarStandsSixAhead) {
    for (int facing : {1, -1}) {
        arena.Frames(90);  // the earlier pillar is back in its pool
        own->设置朝向(facing);
        const engine::Vec3 base = own->底座位置->position();
        own->当前动画名 = "奥义接奥义";
        own->A动画事件(2);
        arena.Frames(1);
        std::vector<Wolstrin特效脚本*> pillars = EffectsPlaying<Wolstrin特效脚本>(arena.world, "Wolstrin奥义光柱");
        ASSERT_EQ(pillars.size(), 1u) << facing;
        EXPECT_EQ(pillars[0]->攻击方向, facing);
        EXPECT_NEAR(pillars[0]->底座变换()->position().x, base.x + 6 * facing, 1e-3f);
    }
}

TEST_F(IstovarTest, TheBurstFollowUpsStrikeFreezesTheOtherSideForLong) {
    own->当前动画名 = "爆气奥义接奥义";
    own->A动画事件(1);
    EXPECT_TRUE(foe->是否时停);
    // Twice the 0.6 s of the plain follow-up, and started by the strike, not by the press.
    EXPECT_NEAR(foe->时停计时, 1.2f, 1e-4f);
}

// ---- the HUD ----------------------------------------------------------------------------------

TEST_F(IstovarTest, ItShowsItsEnergyBarAndChargeButtonAtTheStart) {
    EXPECT_EQ(Sprite(hud->己方角色能量条), Icon(0));
    EXPECT_EQ(Sprite(hud->己方子技能一图标), Icon(9));
    EXPECT_TRUE(hud->己方子技能一图标->gameObject()->activeSelf());
    EXPECT_EQ(Icons(), IconsOf(10, 11, 3));
}

TEST_F(IstovarTest, LabelMinusOnePutsTheNormalIconsBack) {
    // Link icons are put up first; without them the normal icons would already be there and the
    // check would pass even if the label did nothing.
    own->刷新技能图标(10, 4, 6);
    own->当前动画名 = "拳普攻1段";
    own->A动画事件(-1);
    EXPECT_EQ(Icons(), IconsOf(10, 11, 3));
}

// A member brought in by the endless squad switch gets the HUD closed for its sub-skills and the
// outgoing member's icons: it puts back its energy bar, its charge button and the icons of its form.
TEST_F(IstovarTest, AfterAnEndlessSquadSwitchItShowsItsOwnHud) {
    for (bool burst : {false, true}) {
        Character* lead = arena.Spawn<Character>("Ulrevin", "己方", -10);
        Character* third = arena.Spawn<Character>("Olvren", "己方", -99);
        ASSERT_TRUE(lead && third);
        // The lead is in slot 0 and Istovar in slot 1, with the order 0, 1, 2, so the lead's
        // switch brings Istovar in next.
        arena.director->无尽小队角色 = {lead->底座对象(), own->底座对象(), third->底座对象()};
        arena.director->无尽小队登场顺序 = {0, 1, 2};
        arena.Frames(2);
        // Both waiting members are off the field. The form is then written by hand, so the icons
        // can only come from the refresh made on entry.
        own->是否脱战 = third->是否脱战 = true;
        own->特殊形态 = burst ? "爆气" : "暂无";
        lead->是否主控 = true;
        lead->秘卷冷却计时 = 0;
        lead->攻击状态 = "无";
        lead->受击状态 = "无";
        hud->UI绑定(lead, "己方");
        lead->技能图标刷新();
        // Makes sure the HUD really shows the lead's icons before the switch; otherwise the check
        // for the normal icons could pass without any refresh.
        ASSERT_NE(Icons(), IconsOf(10, 11, 3));
        arena.service->小队秘卷切人(lead);
        ASSERT_EQ(hud->己方角色.Get(), own);
        EXPECT_EQ(Sprite(hud->己方角色能量条), Icon(0)) << burst;
        EXPECT_TRUE(hud->己方子技能一图标->gameObject()->activeSelf()) << burst;
        EXPECT_EQ(Sprite(hud->己方子技能一图标), Icon(9)) << burst;
        EXPECT_EQ(Icons(), burst ? IconsOf(1, 2, 7) : IconsOf(10, 11, 3)) << burst;
        // Takes the two extra members out again and empties the director's list, so that the
        // second round builds its squad afresh around the same Istovar.
        arena.world.Destroy(lead->底座对象());
        arena.world.Destroy(third->底座对象());
        arena.director->无尽小队角色.clear();
        arena.Frames(1);
        own->是否脱战 = false;
    }
}

// ---- armour by clip ---------------------------------------------------------------------------

TEST_F(IstovarTest, ArmourFollowsTheClip) {
    // The last number of a row is the armour expected, in line with the levels read during play: 2
    // for the charge outside the burst, 3 for the ultimate.
    ExpectArmourByClip(*own, "奥义",
                       {{"爆气奥义", 0, false, 3},
                        {"奥义接奥义", 1, true, 3},
                        {"奥义", 2, false, 3},
                        {"腿技能接奥义", 0, true, 2},
                        {"拳技能接奥义", 3, false, 2},
                        {"集气", 0, false, 2},
                        {"腿技能", 3, false, 1},
                        {"拳接腿普攻", 0, false, 1},
                        {"爆气", 2, true, 2},
                        {"拳普攻3段", 2, false, 0},
                        {"腿普攻1段", 1, true, 1},
                        {"秘卷通灵", 3, false, 3}});
}

// ---- the computer opponent --------------------------------------------------------------------

class IstovarComputerTest : public IstovarTest {
protected:
    人机控制脚本* ai = nullptr;
    // The base runs first because the controller belongs to the fighter it spawns. The controller
    // is then given a target, the state "攻击" and no depth difference, so a case has to vary only
    // form, energy, points and distance.
    void SetUp() override {
        IstovarTest::SetUp();
        ai = own->人机控制器.Get();
        ASSERT_NE(ai, nullptr);
        ai->锁定目标 = foe;
        ai->人机状态 = "攻击";
        ai->当前竖直距离 = 0;
    }
};

TEST_F(IstovarComputerTest, TheHookPicksItsMoveByFormEnergyAndDistance) {
    // `h` is the horizontal distance handed to the hook, and `foeSubstitution` the time left on
    // the foe's substitution cooldown. The rows sit around the limits: 31 energy starts the charge
    // from afar while 30 does not, and in the burst a distance of 8 gets the leg skill while 12
    // gets nothing.
    struct Case {
        const char* name;
        bool burst;
        float energy, h;
        int points;
        float foeSubstitution;
        const char* stateBefore;
        const char* expected;
    };
    const Case cases[] = {
        {"far and full: the charge", false, 31, 30, 0, 0, "无", "集气"},
        {"far with 30: nothing", false, 30, 30, 0, 0, "无", "无"},
        {"the ultimate on a spent substitution", false, 40, 10, 4, 8, "无", "奥义"},
        {"45 energy: the burst", false, 45, 10, 0, 0, "无", "爆气"},
        {"close: the fist chain", false, 20, 1, 0, 0, "无", "拳普攻1段"},
        {"too far for the chain", false, 20, 5, 0, 0, "无", "无"},
        {"burst, 60 energy: the burst ultimate", true, 60, 20, 4, 0, "无", "爆气奥义"},
        {"burst, close: the leg skill", true, 10, 8, 0, 0, "无", "腿技能"},
        {"burst, far: nothing", true, 10, 12, 0, 0, "无", "无"},
    };
    for (const Case& c : cases) {
        Ready();
        own->特殊形态 = c.burst ? "爆气" : "暂无";
        own->当前能量 = c.energy;
        own->当前奥义点数 = c.points;
        foe->替身冷却计时 = c.foeSubstitution;
        foe->是否无敌 = false;
        // The distance is written into the controller directly, so the fighters need not be moved.
        ai->当前水平距离 = c.h;
        own->困难人机自定义(ai);
        EXPECT_EQ(own->攻击状态, c.expected) << c.name;
        // Undoes what the chosen move may have started (slow motion, the foe's freeze, the form)
        // before the next case.
        engine::Time::SetTimeScale(1);
        foe->是否时停 = false;
        own->特殊形态 = "暂无";
    }
}

TEST_F(IstovarComputerTest, TheHookCrossesOverFromTheThirdStages) {
    struct Case {
        const char* from;
        const char* to;
    };
    for (const Case& c : {Case{"拳普攻3段", "拳接腿普攻"}, Case{"腿普攻3段", "腿接拳普攻"}}) {
        Ready();
        own->攻击状态 = c.from;
        // Both windows are open, so the hook could also continue the same chain; it must pick the
        // other button. The 20 energy covers the cross-link's 15.
        own->一技能可接 = own->二技能可接 = true;
        own->当前能量 = 20;
        ai->当前水平距离 = 5;
        own->困难人机自定义(ai);
        EXPECT_EQ(own->攻击状态, c.to);
    }
}

// The hook presses the skill buttons: the fist chain it opens from the skill button counts as a
// skill, whatever its stage is called.
TEST_F(IstovarComputerTest, TheHooksSkillPressCountsAsASkill) {
    Ready();
    own->当前能量 = 20;
    ai->当前水平距离 = 1;
    own->出招次数 = {};
    own->困难人机自定义(ai);
    ASSERT_EQ(own->攻击状态, "拳普攻1段");
    // The stage name contains "普攻", yet the count follows the button that was pressed.
    EXPECT_EQ(own->出招次数.技能, 1);
    EXPECT_EQ(own->出招次数.普攻, 0);
}

TEST_F(IstovarComputerTest, TheHookActsOnlyInItsThreeStates) {
    ai->人机状态 = "待机";
    // 45 energy brought out the burst and a distance of 1 the fist chain in the table above, so
    // the idle result here comes from the state "待机".
    own->当前能量 = 45;
    ai->当前水平距离 = 1;
    own->困难人机自定义(ai);
    EXPECT_EQ(own->攻击状态, "无");
    EXPECT_FALSE(ai->困难人机是否通用) << "it never hands over to the generic rules";
}

// A minute under the hardest computer opponent against the placeholder: no error line, and it
// moves.
TEST(IstovarComputerFightTest, AMinuteUnderTheComputerRunsClean) {
    // Runs its own fight without the fixture. A fighter that stands idle for the minute fails,
    // since more than 10 moves are required.
    EXPECT_GT(MovesInAComputerFight<Istovar>("Istovar", 41, false), 10);
}

}  // namespace
