/*
 * Puts a Dastrel fighter and a foe into a headless arena, acts on them by calling the button
 * methods or by setting fields straight, then steps frames and compares state, clip, cooldowns,
 * points and HUD icons. The base fixture binds both fighters to a battle HUD; the derived fixtures
 * add table rows as parameters or helpers for effect objects. A typical scenario presses a button,
 * waits for a window such as 奥义可接 to open, presses again and follows the stage until it ends.
 * Values written by a press are read before the next frame, because timers run on with the frames.
 * Blade changes are found by comparing 特殊形态 from one frame to the next.
 */
#include <functional>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

#include <gtest/gtest.h>

#include "battle/HUD布局.h"
#include "battle/显示UI脚本.h"
#include "control/人机控制脚本.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/UIImage.h"
#include "fighter/抓取框行.h"
#include "fighter/攻击框.h"
#include "fighter/攻击框行.h"
#include "roster/placeholder/占位角色.h"
#include "roster/village/Dastrel/Dastrel.h"
#include "roster/village/Dastrel/Dastrel特效脚本.h"
#include "tests/roster/RosterTestTools.h"

// Dastrel's scenarios: the blade switches and their cooldown pairs, the follow-ups and their
// costs, the full ultimate and its stop, the grab of no time, the effect objects and the
// computer-opponent hook.
namespace {

class DastrelTest : public RosterDuelTest<Dastrel> {
protected:
    显示UI脚本* hud = nullptr;

    // The HUD has to exist before UI绑定 can tie the two fighters to it. The two frames at the end
    // let fighters and HUD settle, so a scenario can read icons and energy without stepping a
    // frame of its own.
    void SetUp() override {
        hud = HUD布局::创建战斗HUD(arena.world);
        ASSERT_NO_FATAL_FAILURE(SpawnDuel("Dastrel", 5, 10000000));
        ASSERT_NE(hud, nullptr);
        hud->UI绑定(own, "己方");
        hud->UI绑定(foe, "敌方");
        arena.Frames(2);
    }

    // The default limit of 600 frames is 10 s of play at 60 frames a second. The result has to be
    // asserted by the caller, since a wait that runs out only shows in the returned value.
    bool WaitFor(const std::function<bool()>& done, int maxFrames = 600) { return arena.Until(done, maxFrames); }
    bool WaitIdle(int maxFrames = 1800) { return WaitSettled(maxFrames); }
    // The clip the fighter's animator plays and the frame it is at (30 frames per second).
    std::string Clip() const { return own->角色动画->CurrentStateName(); }
    float Frame() const { return ClipFrame(*own); }
    // Taking a pointer to member lets one helper read whichever HUD image a scenario names. The
    // overload below builds the expected sprite name instead, so Icon(6) is "Dastrel图标6" and the
    // two can be compared directly.
    std::string Icon(engine::Ref<engine::UIImage> 显示UI脚本::*image) const { return (hud->*image)->sprite; }
    static std::string Icon(int i) { return "Dastrel图标" + std::to_string(i); }
    // Steps frames and counts the blade changes on the way.
    int CountSwitches(const std::function<bool()>& until, int maxFrames = 1800) {
        int switches = 0;
        // The form at the time of the call is the reference, so a change made by the press before
        // the call is not counted.
        std::string form = own->特殊形态;
        // The condition is tested before a frame is stepped: if it already holds, nothing moves
        // and the count is 0. Running out of frames is not reported either; the count so far is
        // returned.
        for (int i = 0; i < maxFrames && !until(); ++i) {
            arena.Frames(1);
            if (own->特殊形态 != form) {
                ++switches;
                form = own->特殊形态;
            }
        }
        return switches;
    }
    std::vector<攻击框*> Boxes() const { return arena.world.FindObjectsOfType<攻击框>(); }
};

// ---- blade switches ----------------------------------------------------------------------------

TEST_F(DastrelTest, TheStandingSwitchAtRestPlaysTheSwitchClipAndShowsTheFlameIcons) {
    // The baseline for the comparisons further down: the lightning blade shows icons 0, 2 and 14.
    // Only the skill icons and the energy bar change with the blade; the ultimate icon is 2 in
    // both forms.
    EXPECT_EQ(Icon(&显示UI脚本::己方一技能图标), Icon(0));
    EXPECT_EQ(Icon(&显示UI脚本::己方奥义图标), Icon(2));
    EXPECT_EQ(Icon(&显示UI脚本::己方角色能量条), Icon(14));
    EXPECT_FLOAT_EQ(own->当前能量, own->总能量);
    EXPECT_EQ(own->奥义解锁点数, 0);

    own->使用奥义();
    EXPECT_TRUE(In("切刀雷"));
    EXPECT_TRUE(own->是炎刀());
    // The switch puts 1 s on its own button. The way back clears that timer by hand, so it does
    // not depend on how long the switch clip took.
    EXPECT_FLOAT_EQ(own->奥义冷却计时, 1);
    EXPECT_EQ(Icon(&显示UI脚本::己方一技能图标), Icon(6));
    EXPECT_EQ(Icon(&显示UI脚本::己方二技能图标), Icon(7));
    EXPECT_EQ(Icon(&显示UI脚本::己方奥义图标), Icon(2));
    EXPECT_EQ(Icon(&显示UI脚本::己方角色能量条), Icon(15));
    ASSERT_TRUE(WaitIdle());
    arena.Frames(2);
    EXPECT_EQ(Clip(), "待机（炎刀）");

    // And back: "切刀炎", the lightning icons.
    own->奥义冷却计时 = 0;
    own->使用奥义();
    EXPECT_TRUE(In("切刀炎"));
    EXPECT_FALSE(own->是炎刀());
    EXPECT_EQ(Icon(&显示UI脚本::己方一技能图标), Icon(0));
    EXPECT_EQ(Icon(&显示UI脚本::己方角色能量条), Icon(14));
}

TEST_F(DastrelTest, TheStandingSwitchWithTheStickHeldKeepsMovingOnTheMovingSwitchClip) {
    arena.director->己方移动按键输入 = {1, 0};
    arena.Frames(5);
    ASSERT_EQ(Clip(), "移动");
    const float x0 = own->底座位置->position().x;
    own->使用奥义();
    // The blade changes at the press while the attack state stays "无": with the stick held the
    // switch is no attack stage, which is why the walk can go on beneath it.
    EXPECT_TRUE(In("无"));
    EXPECT_TRUE(own->是炎刀());
    EXPECT_FLOAT_EQ(own->移动切刀保护计时, 0.2f);
    // 0.2 s at 60 frames per second: the moving switch clip plays all along.
    for (int i = 0; i < 12; ++i) {
        arena.Frames(1);
        EXPECT_EQ(Clip(), "移动切刀") << "frame " << i;
    }
    EXPECT_GT(own->底座位置->position().x, x0 + 1) << "the fighter kept walking";
    arena.director->己方移动按键输入 = {0, 0};
    arena.Frames(3);
    EXPECT_EQ(Clip(), "待机（炎刀）");
}

TEST_F(DastrelTest, ASwitchParksTheSkillCooldownsOfTheBladeLeftBehind) {
    own->使用一技能();
    ASSERT_TRUE(In("一技能1段"));
    EXPECT_FLOAT_EQ(own->一技能冷却计时, 20);
    ASSERT_TRUE(WaitIdle());
    // A switch exchanges two pairs of cooldowns, the one in use and the one in the background.
    // Here the lightning skill one has `left` seconds to go and the flame one 0, so after the
    // press the field in use reads 0 and the background field reads `left`.
    const float left = own->一技能冷却计时;
    own->使用奥义();  // to the flame blade
    ASSERT_TRUE(own->是炎刀());
    EXPECT_FLOAT_EQ(own->一技能冷却计时, 0) << "the flame skill one is ready at once";
    EXPECT_FLOAT_EQ(own->后台一技能冷却计时, left);
    ASSERT_TRUE(WaitIdle());
    own->使用一技能();
    EXPECT_TRUE(In("一技能1段（炎刀）"));
    ASSERT_TRUE(WaitIdle());

    // The parked cooldown keeps running in the background, but not while the fighter is frozen.
    const float parked = own->后台一技能冷却计时;
    // The freeze lasts 0.5 s, or 30 frames. After 20 of them the parked value must be exactly
    // unchanged; after 60 more, some 50 frames have run free, about 0.8 s, which clears the 0.4 s
    // asked for below with room to spare.
    own->卡肉(0.5f);
    arena.Frames(20);
    EXPECT_FLOAT_EQ(own->后台一技能冷却计时, parked) << "frozen: the background pair holds";
    arena.Frames(60);
    EXPECT_LT(own->后台一技能冷却计时, parked - 0.4f);

    // The next switch brings the lightning skill one back with what is left of its cooldown.
    const float back = own->后台一技能冷却计时;
    const float flameLeft = own->一技能冷却计时;
    own->奥义冷却计时 = 0;
    own->使用奥义();
    EXPECT_FALSE(own->是炎刀());
    // Exact equality works because no frame passes between reading both values and the press that
    // exchanges them.
    EXPECT_FLOAT_EQ(own->一技能冷却计时, back);
    EXPECT_FLOAT_EQ(own->后台一技能冷却计时, flameLeft);
}

TEST_F(DastrelTest, TheOneSecondUltimateCooldownBlocksOnlyTheSwitches) {
    own->使用奥义();
    ASSERT_TRUE(own->是炎刀());
    ASSERT_TRUE(WaitIdle());
    // The same 0.8 s is set twice, once at rest and once inside a skill. At rest the button means
    // a switch and does nothing; with 奥义可接 open it means the follow-up, which does not look at
    // this timer.
    own->奥义冷却计时 = 0.8f;
    own->使用奥义();
    EXPECT_TRUE(own->是炎刀()) << "no switch during the cooldown";
    EXPECT_TRUE(In("无"));
    own->使用一技能();
    ASSERT_TRUE(In("一技能1段（炎刀）"));
    ASSERT_TRUE(WaitFor([&] { return own->奥义可接; }));
    own->奥义冷却计时 = 0.8f;
    own->使用奥义();
    EXPECT_TRUE(In("切刀技（炎刀）")) << "the follow-up ignores the cooldown";
}

TEST_F(DastrelTest, TheSubSkillOneButtonFollowsTheUltimatePoints) {
    engine::GameObject* button = hud->己方子技能一图标->gameObject();
    own->当前奥义点数 = 4;
    // The button follows the points during the frame update, not at the assignment, so a frame has
    // to pass before the HUD is read. The same holds for the drop to 3 below.
    arena.Frames(1);
    EXPECT_TRUE(own->奥义是否开启);
    EXPECT_TRUE(button->activeSelf());
    EXPECT_EQ(Icon(&显示UI脚本::己方子技能一图标), Icon(3));
    own->当前奥义点数 = 3;  // a substitution, say
    arena.Frames(1);
    EXPECT_FALSE(own->奥义是否开启);
    EXPECT_FALSE(button->activeSelf());
}

TEST_F(DastrelTest, TheFourthLightningStageGoesToTheSixthOnlyInsideTheCombinationWindow) {
    // Both passes reach the fourth stage the same way and differ only in the moment of the press.
    // The early one presses as soon as 普攻可接 opens and gets the fifth stage; the late one also
    // waits for 组合技可接 and gets the sixth. Either press must close the combination window, or it
    // would carry over into the next stage.
    for (bool late : {false, true}) {
        ASSERT_TRUE(Hold([&] { own->使用普攻(); }, [&] { return In("普攻4段"); }));
        ASSERT_TRUE(WaitFor([&] { return own->普攻可接 && (!late || own->组合技可接); }));
        own->使用普攻();
        EXPECT_TRUE(In(late ? "普攻6段" : "普攻5段")) << (late ? "late" : "early");
        EXPECT_FALSE(own->组合技可接);
        ASSERT_TRUE(WaitIdle());
    }
}

TEST_F(DastrelTest, TheEnhancedFlameSkillOneRepeatsThreeTimesFromFrameFour) {
    own->特殊形态 = "炎刀";
    own->切刀技能强化计时 = 3;
    own->使用一技能();
    ASSERT_TRUE(In("一技能1段强化（炎刀）"));
    // The enhancement is spent by the press that uses it, not left to run out, so a second skill
    // would come out plain.
    EXPECT_FLOAT_EQ(own->切刀技能强化计时, 0);
    for (int repeat = 1; repeat <= 4; ++repeat) {
        ASSERT_TRUE(WaitFor([&] { return own->组合技可接; })) << "repeat " << repeat;
        own->使用一技能();
        EXPECT_FALSE(own->组合技可接);
        // The counter stops at 3. Requests 1 to 3 give 1, 2 and 3 and restart the clip; request 4
        // still closes the window but leaves the counter at 3 and lets the clip run on.
        EXPECT_EQ(own->小奥义循环次数, std::min(repeat, 3));
        arena.Frames(1);
        if (repeat <= 3) {
            // One arena frame is 1/60 s and the clip runs at 30 frames a second, so a step moves
            // it by half a frame: 4 + 0.5 = 4.5.
            EXPECT_NEAR(Frame(), 4.5f, 0.01f) << "restarted at frame 4";
        } else {
            EXPECT_GT(Frame(), 8) << "a fourth request does not restart the clip";
        }
    }
}

// The enhancement after a follow-up switch: icons, bars and the end of it.
TEST_F(DastrelTest, TheFollowUpSwitchEnhancesBothSkillsForThreeSeconds) {
    // Called straight, the form change needs no running skill, no open window and no point, which
    // leaves the enhancement as the only thing under test.
    own->技能形态切换();
    EXPECT_TRUE(own->是炎刀());
    EXPECT_EQ(Icon(&显示UI脚本::己方一技能图标), Icon(8));
    EXPECT_EQ(Icon(&显示UI脚本::己方二技能图标), Icon(9));
    arena.Frames(60);
    // The bar is the share of the 3 s that is left: after 60 frames 1 s is gone and 2/3 remains.
    // The 125 frames that follow make 185 in all, just past the 180 that the enhancement lasts, so
    // timer and bars must be at 0 and the plain flame icons back.
    EXPECT_NEAR(own->一技能黄条值, 2.0f / 3, 0.02f);
    EXPECT_FLOAT_EQ(own->一技能黄条值, own->二技能黄条值);
    arena.Frames(125);
    EXPECT_FLOAT_EQ(own->切刀技能强化计时, 0);
    EXPECT_FLOAT_EQ(own->一技能黄条值, 0);
    EXPECT_EQ(Icon(&显示UI脚本::己方一技能图标), Icon(6));
    EXPECT_EQ(Icon(&显示UI脚本::己方二技能图标), Icon(7));
    // From the flame blade it goes back to the lightning one, enhanced.
    own->技能形态切换();
    EXPECT_FALSE(own->是炎刀());
    EXPECT_EQ(Icon(&显示UI脚本::己方一技能图标), Icon(4));
    EXPECT_EQ(Icon(&显示UI脚本::己方角色能量条), Icon(14));
}

TEST_F(DastrelTest, TheFollowUpIconShowsWhileTheSkillRuns) {
    own->使用一技能();
    ASSERT_TRUE(WaitFor([&] { return own->奥义可接; }));
    EXPECT_EQ(Icon(&显示UI脚本::己方奥义图标), Icon(10));
    ASSERT_TRUE(WaitIdle());
    arena.Frames(1);
    EXPECT_EQ(Icon(&显示UI脚本::己方奥义图标), Icon(2));
    // The enhanced lightning skill two offers "小奥义" from the same clip.
    own->切刀技能强化计时 = 3;
    own->二技能冷却计时 = 0;
    own->使用二技能();
    ASSERT_TRUE(In("二技能1段强化"));
    ASSERT_TRUE(WaitFor([&] { return own->奥义可接; }));
    EXPECT_EQ(Icon(&显示UI脚本::己方奥义图标), Icon(11));
    // The flag tells this offer apart from the plain follow-up, which shows icon 10 instead of 11.
    EXPECT_TRUE(own->是否小奥义图标);
}

// ---- follow-ups and their costs ----------------------------------------------------------------

struct FollowUpCase {
    const char* 状态;
    bool 炎刀;
    // The strong variant pays one point less. By the rows below, "切刀技" costs 1 point, or 0 when
    // strong, and "小奥义" costs 2, or 1 when strong; the flame versions cost the same as the
    // lightning ones.
    bool 强者;
    int 点数;
    const char* 进入;
    int 剩余点数;
};

class DastrelFollowUpTest : public DastrelTest, public ::testing::WithParamInterface<FollowUpCase> {};

TEST_P(DastrelFollowUpTest, TheUltimateButtonInsideASkillGivesItsFollowUp) {
    const FollowUpCase& c = GetParam();
    own->特殊形态 = c.炎刀 ? "炎刀" : "暂无";
    if (c.强者) own->强化形态 = "强者";
    own->当前奥义点数 = c.点数;
    // The strengthened second skill's stages play the first stage's clip, as the fighter plays them.
    const std::string stage = c.状态;
    // The stage is entered directly, so no skill press, cooldown or earlier hit plays a part. The
    // clip has to be given apart from the stage, because two of the stages have no clip under
    // their own name here.
    own->攻击转阶段(c.状态, stage == "二技能2段" || stage == "二技能1段强化" ? "二技能1段" : c.状态, 0);
    arena.Frames(1);
    own->奥义冷却计时 = 0.5f;  // the switch cooldown does not matter here
    // Opens the follow-up window by hand instead of waiting for the clip to get there. With it
    // open, the stage alone decides what the button gives.
    own->后摇奥义可接(1);
    own->使用奥义();
    EXPECT_EQ(own->攻击状态, c.进入);
    EXPECT_EQ(own->当前奥义点数, c.剩余点数);
}

// Two rows mark the edges. "二技能2段" starts with 0 points and still enters "小奥义", ending at 0, so
// missing points neither block the follow-up nor drive the count below zero. "普攻3段" has no
// follow-up: stage and points stay as they were even though the window is open.
INSTANTIATE_TEST_SUITE_P(
    DastrelCases, DastrelFollowUpTest,
    ::testing::Values(FollowUpCase{"一技能1段", false, false, 2, "切刀技", 1},
                      FollowUpCase{"二技能1段", false, true, 2, "切刀技", 2},
                      FollowUpCase{"一技能1段强化", false, false, 3, "小奥义", 1},
                      FollowUpCase{"二技能2段", false, false, 0, "小奥义", 0},
                      FollowUpCase{"二技能1段强化", false, true, 2, "小奥义", 1},
                      FollowUpCase{"一技能1段（炎刀）", true, false, 1, "切刀技（炎刀）", 0},
                      FollowUpCase{"二技能1段强化（炎刀）", true, false, 4, "小奥义（炎刀）", 2},
                      FollowUpCase{"一技能1段强化（炎刀）", true, true, 2, "小奥义（炎刀）", 1},
                      FollowUpCase{"普攻3段", false, false, 2, "普攻3段", 2}));

TEST_F(DastrelTest, TheFlameFollowUpsShieldTheFighterAndTheEnhancedOneTakesItsShieldFromTheButton) {
    own->特殊形态 = "炎刀";
    own->当前奥义点数 = 4;
    own->攻击转阶段("二技能1段强化（炎刀）", "二技能1段强化（炎刀）", 0);
    arena.Frames(1);
    own->后摇奥义可接(1);
    own->使用奥义();
    ASSERT_TRUE(In("小奥义（炎刀）"));
    // Shield, damage cut and armour are read with no frame stepped since the press, so they must
    // come from the button handling itself and not from a later row of the clip.
    EXPECT_TRUE(own->是否护盾);
    EXPECT_FLOAT_EQ(own->免伤率, 0.99f);
    EXPECT_EQ(own->霸体等级, 3);
    // Its loop: label 21 jumps back three times, then the blade switches and the shield ends.
    EXPECT_EQ(CountSwitches([&] { return In("无"); }), 1);
    EXPECT_EQ(own->小奥义循环次数, 3);
    EXPECT_FALSE(own->是否护盾);
    EXPECT_FALSE(own->是炎刀());
}

// The strong variant takes 5 s off both: 20 becomes 15 for the second skill and 16 becomes 11 for
// the air skill.
struct CooldownCase {
    bool 强者;
    float 技能;
    float 空中;
};

class DastrelCooldownTest : public DastrelTest, public ::testing::WithParamInterface<CooldownCase> {};

TEST_P(DastrelCooldownTest, SkillAndAirSkillCooldownsByVariant) {
    if (GetParam().强者) own->强化形态 = "强者";
    own->使用二技能();
    EXPECT_FLOAT_EQ(own->二技能冷却计时, GetParam().技能);
    ASSERT_TRUE(WaitIdle());
    // Setting the form directly changes the blade without exchanging the cooldown pairs. Skill one
    // has not been used yet, so it is ready for the air version below.
    own->特殊形态 = "炎刀";
    // The air skill is reached only through the chain here: skill one pressed in the fourth flame
    // stage, once 普攻可接 is open. Its cooldown goes into the same field as that of the grounded
    // skill one.
    ASSERT_TRUE(Hold([&] { own->使用普攻(); }, [&] { return In("普攻4段（炎刀）"); }));
    ASSERT_TRUE(WaitFor([&] { return own->普攻可接; }));
    own->使用一技能();
    ASSERT_TRUE(In("一技能空中（炎刀）"));
    EXPECT_FLOAT_EQ(own->一技能冷却计时, GetParam().空中);
}

INSTANTIATE_TEST_SUITE_P(DastrelVariants, DastrelCooldownTest,
                         ::testing::Values(CooldownCase{false, 20, 16}, CooldownCase{true, 15, 11}));

// ---- the lightning follow-ups' branches --------------------------------------------------------

TEST_F(DastrelTest, TheLightningFollowUpWithoutACatchSwitchesOnceAndNeverJumps) {
    own->使用一技能();
    ASSERT_TRUE(WaitFor([&] { return own->奥义可接; }));
    foe->底座位置->SetPosition({60, -2, 0});  // nobody to catch
    own->使用奥义();
    ASSERT_TRUE(In("切刀技"));
    float furthest = 0;
    int switches = 0;
    std::string form = own->特殊形态;
    while (In("切刀技")) {
        arena.Frames(1);
        // The stage changes at the press, but the animator may still be showing the previous clip.
        // Without the check on the clip, a frame number of the skill before could be taken for
        // progress in this one.
        if (Clip() == "切刀技") furthest = std::max(furthest, Frame());
        if (own->特殊形态 != form) {
            ++switches;
            form = own->特殊形态;
        }
    }
    EXPECT_EQ(switches, 1);
    EXPECT_FALSE(own->切刀技抓取是否命中);
    EXPECT_LT(furthest, 40) << "the miss path never reaches the catch's part";
    // The switch grants 3 s, so more than 2 s left after the stage has ended means that less than
    // 1 s passed since the blade changed. A switch at the end of the catch's part is told apart by
    // the frame limit above.
    EXPECT_GT(own->切刀技能强化计时, 2) << "the switch came early, at label 4";
}

TEST_F(DastrelTest, TheLightningFollowUpWithACatchJumpsToFrameFortyAndSwitchesOnceAtItsEnd) {
    foe->底座位置->SetPosition({60, -2, 0});  // the skill misses; the follow-up finds it standing
    own->使用一技能();
    ASSERT_TRUE(WaitFor([&] { return own->奥义可接; }));
    // The foe is brought back only once the follow-up window is open, so the catch belongs to the
    // follow-up and not to the skill before it.
    StandFoeInFront(5);
    own->使用奥义();
    ASSERT_TRUE(In("切刀技"));
    bool jumped = false;
    int switches = 0;
    while (In("切刀技")) {
        const float before = Frame();
        const std::string form = own->特殊形态;
        arena.Frames(1);
        // A normal step moves the clip by half a frame, so going from below 20 to 40 or more
        // within one step can only be a jump.
        if (Clip() == "切刀技" && Frame() >= 40 && before < 20) jumped = true;
        if (own->特殊形态 != form) {
            ++switches;
            EXPECT_GT(Frame(), 40) << "the switch comes after the jump";
        }
    }
    EXPECT_TRUE(own->切刀技抓取是否命中);
    EXPECT_TRUE(jumped);
    EXPECT_EQ(switches, 1);
}

TEST_F(DastrelTest, TheEnhancedLightningFollowUpAfterAMissSwitchesAtOnceAndSkipsTheCinematicHit) {
    own->切刀技能强化计时 = 3;
    own->使用二技能();
    ASSERT_TRUE(In("二技能1段强化"));
    ASSERT_TRUE(WaitFor([&] { return own->奥义可接; }));
    foe->底座位置->SetPosition({60, -2, 0});
    own->当前奥义点数 = 2;
    own->使用奥义();
    ASSERT_TRUE(In("小奥义"));
    EXPECT_EQ(own->当前奥义点数, 0);
    // The cinematic hit is recognised by its damage of 200 together with the type "奥义". The boxes
    // are looked up again after a frame step, because a box may be gone by the time the stage
    // ends.
    std::set<攻击框*> heavy;
    int switches = 0;
    bool lateJump = false;
    std::string form = own->特殊形态;
    while (In("小奥义")) {
        arena.Frames(1);
        for (攻击框* box : Boxes())
            if (box->攻击伤害 == 200 && box->给豆类型 == "奥义") heavy.insert(box);
        if (own->特殊形态 != form) {
            ++switches;
            form = own->特殊形态;
            // The extra frame lets the animator take up the jump that comes with the switch; the
            // clip's frame is read only after that.
            arena.Frames(1);
            lateJump = Frame() >= 142;
        }
    }
    EXPECT_EQ(switches, 1);
    EXPECT_TRUE(lateJump) << "the miss goes on at frame 142";
    EXPECT_TRUE(heavy.empty()) << "no cinematic hit after a miss";
}

// ---- the full ultimate ---------------------------------------------------------------------------

TEST_F(DastrelTest, TheFullUltimateFromTheLightningBladeEndsInTheFlameFormWithThePairsExchanged) {
    // The two values are far apart so that an exchange shows: 15 s in use and 0 in the background
    // must end up as about 0 in use and the rest of the 15 in the background.
    own->一技能冷却计时 = 15;
    own->后台一技能冷却计时 = 0;
    own->当前奥义点数 = 4;
    own->使用子技能一();
    ASSERT_TRUE(In("奥义"));
    EXPECT_EQ(own->当前奥义点数, 0);
    // The fighter's clip halts here until the burst effect resumes it. Meanwhile the battle-wide
    // stop is on and the foe is frozen as well.
    ASSERT_TRUE(WaitFor([&] { return own->是否动画停止; }));
    EXPECT_TRUE(arena.director->战斗时停);
    EXPECT_TRUE(foe->是否时停);
    // The burst resumes the clip at frame 85; the blade switches once and the clip goes on at 145.
    bool resumed = false;
    int switches = 0;
    std::string form = own->特殊形态;
    while (In("奥义")) {
        arena.Frames(1);
        // The resume puts the clip at frame 85. The range of 3 clip frames covers about 6 arena
        // steps, so the check does not hang on the exact step in which the clip starts moving
        // again.
        if (!own->是否动画停止 && Clip() == "奥义" && Frame() >= 85 && Frame() < 88) resumed = true;
        if (own->特殊形态 != form) {
            ++switches;
            form = own->特殊形态;
        }
    }
    EXPECT_TRUE(resumed);
    EXPECT_EQ(switches, 1);
    EXPECT_TRUE(own->是炎刀());
    EXPECT_FALSE(own->是否消失) << "the vanish of label 11 is the flame path's";
    EXPECT_EQ(Icon(&显示UI脚本::己方一技能图标), Icon(6));
    EXPECT_EQ(Icon(&显示UI脚本::己方二技能图标), Icon(7));
    EXPECT_EQ(Icon(&显示UI脚本::己方角色能量条), Icon(15));
    EXPECT_LT(own->一技能冷却计时, 0.01f) << "the flame pair came in";
    // The loose bound leaves room for the parked cooldown to run down during the move: from 15 s
    // it could lose almost 10 and still pass.
    EXPECT_GT(own->后台一技能冷却计时, 5) << "the lightning cooldown was parked";
    EXPECT_LT(foe->当前血量, foe->总血量);
}

TEST_F(DastrelTest, TheFullUltimateFromTheFlameBladeVanishesAndEndsInTheLightningForm) {
    own->特殊形态 = "炎刀";
    own->当前奥义点数 = 4;
    own->使用子技能一();
    ASSERT_TRUE(In("奥义"));
    bool vanished = false;
    while (In("奥义")) {
        arena.Frames(1);
        // Gathered over the frames, so that a vanish which is over before the move ends still
        // counts.
        vanished = vanished || own->是否消失;
    }
    EXPECT_TRUE(vanished);
    EXPECT_FALSE(own->是炎刀());
    EXPECT_EQ(Icon(&显示UI脚本::己方一技能图标), Icon(0));
    EXPECT_EQ(Icon(&显示UI脚本::己方角色能量条), Icon(14));
}

// A box of the opposing side of the given strength that reaches the fighter where it stands.
void HitFromTheFoe(Dastrel& d, int strength) {
    for (Character* c : 战斗通用事件::Instance->world()->FindObjectsOfType<Character>()) {
        if (c == &d) continue;
        // The box row takes its offset along the attacker's facing, so the distance in the world
        // is multiplied by the direction. With the attacker at 5 facing left (-1) and the fighter
        // at 0, dx is -5 and the row gets 5: five units in front.
        const float dx = d.底座位置->position().x - c->底座位置->position().x;
        c->生成攻击框(攻击框行{.说明 = "普攻", .伤害 = 100, .强度 = strength, .dx = dx * c->攻击方向.x, .宽 = 4,
                               .深 = 2, .高度 = {false, 0, 8}, .站立 = {"僵直", 0.3f}});
    }
}

// What can end the full ultimate's wait for its burst; each one must release the stop, or the
// fighter would stay frozen in its clip.
struct StopCase {
    const char* 名称;
    // Runs on the fighter while its clip is halted. It may act on the fighter's fields, on the foe
    // through a hit, or on effects in the world.
    std::function<void(Dastrel&)> 动作;
};

class DastrelUltimateStopTest : public DastrelTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(DastrelUltimateStopTest, TheStopIsReleasedWhenTheBurstCanNoLongerResumeIt) {
    own->当前奥义点数 = 4;
    own->使用子技能一();
    ASSERT_TRUE(WaitFor([&] { return own->是否动画停止; }));
    const int hp = own->当前血量;
    GetParam().动作(*own);
    arena.Frames(4);
    // Without the loss of health, a box that missed would go unnoticed as the cause under test.
    // The check is tied to the row by its name, so renaming "reaction" in the table silently drops
    // it.
    if (std::string(GetParam().名称) == "reaction") {
        EXPECT_LT(own->当前血量, hp) << "the box reached the fighter";
    }
    EXPECT_FALSE(own->是否动画停止);
    // Clearing the flag is not enough: the animator's own speed must be above zero again, or the
    // clip would still stand.
    EXPECT_GT(own->角色动画->speed, 0);
    // The burst's own resume later does not freeze or pull the fighter back.
    arena.Frames(150);
    EXPECT_FALSE(own->是否动画停止);
}

// The last argument turns the row's name into the test's name, so names have to be unique and made
// of letters, digits or underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(
    DastrelCauses, DastrelUltimateStopTest,
    ::testing::Values(
        // A box strong enough for the ultimate's armour: the fighter reels and the stage is left.
        StopCase{"reaction", [](Dastrel& d) { HitFromTheFoe(d, 3); }},
        StopCase{"dies", [](Dastrel& d) { d.当前血量 = 0; }},
        StopCase{"leaves", [](Dastrel& d) { d.是否脱战 = true; }},
        StopCase{"burstGone",
                 [](Dastrel&) {
                     // Returns the live Dastrel effects to their pool, the burst among them, so
                     // nothing is left that could hand the clip back.
                     for (Dastrel特效脚本* fx : 战斗通用事件::Instance->world()->FindObjectsOfType<Dastrel特效脚本>())
                         fx->对象池销毁();
                 }}),
    [](const ::testing::TestParamInfo<StopCase>& info) { return std::string(info.param.名称); });

TEST_F(DastrelTest, AHitTheArmourShrugsOffLeavesTheWaitToTheBurst) {
    own->当前奥义点数 = 4;
    own->使用子技能一();
    ASSERT_TRUE(WaitFor([&] { return own->是否动画停止; }));
    const int hp = own->当前血量;
    // Strength 0 costs health but causes no reaction against the ultimate's armour, whereas
    // strength 3 makes the fighter reel. The loss of health checked next proves that the box
    // landed, so the unbroken wait is not just the result of a miss.
    HitFromTheFoe(*own, 0);
    ASSERT_TRUE(WaitFor([&] { return own->当前血量 < hp; }, 10)) << "the box reached the fighter";
    arena.Frames(4);
    EXPECT_TRUE(own->是否动画停止) << "no reaction: the clip still waits";
    EXPECT_TRUE(In("奥义"));
    // The burst still resumes the clip at frame 85, and the blade switches once.
    bool resumed = false;
    int switches = 0;
    std::string form = own->特殊形态;
    while (In("奥义")) {
        arena.Frames(1);
        if (!own->是否动画停止 && Clip() == "奥义" && Frame() >= 85 && Frame() < 88) resumed = true;
        if (own->特殊形态 != form) {
            ++switches;
            form = own->特殊形态;
        }
    }
    EXPECT_TRUE(resumed);
    EXPECT_EQ(switches, 1);
}

TEST_F(DastrelTest, AFullUltimateWithoutItsBurstNeverFreezes) {
    // Slot 4 holds the burst's prefab; with it empty the ultimate has nothing to wait for.
    own->技能预制体[4] = nullptr;
    own->当前奥义点数 = 4;
    own->使用子技能一();
    ASSERT_TRUE(In("奥义"));
    int frozen = 0;
    for (int i = 0; i < 600 && In("奥义"); ++i) {
        arena.Frames(1);
        if (own->是否动画停止) ++frozen;
    }
    // One halted frame is accepted: the clip may set the stop at its label and have it released
    // only at the next update, when no burst is found.
    EXPECT_LE(frozen, 1);
    EXPECT_TRUE(In("无")) << "the clip played to its end";
}

// ---- grabs ---------------------------------------------------------------------------------------

TEST_F(DastrelTest, AHoldOfNoTimeCatchesAndLetsGoAtTheNextTick) {
    // Zero and a negative time must behave alike: caught in the frame of the hit, released one
    // frame later.
    for (float time : {0.0f, -2.0f}) {
        arena.Until([&] { return foe->受击状态 == "无"; }, 900);
        StandFoeInFront(3);
        // Puts the foe on the ground, so the second pass starts from the same footing as the
        // first, which ended in a fall.
        foe->落地();
        arena.Frames(1);
        抓取框行 r{.片段 = "切刀技", .帧 = 2, .说明 = "切刀抓取", .给豆类型 = "奥义", .伤害 = 100, .强度 = 2, .dx = 3,
                  .宽 = 6, .深 = 2, .高度 = {false, 0, 8}, .抓取标志 = "Dastrel切刀抓取", .抓取高度 = 0.1f,
                  .受击动作 = "地面受击1", .抓取时间 = time};
        const int hp = foe->当前血量;
        own->出抓取(r);
        // The loss of health marks the frame in which the grab connects. The catch has to be
        // checked right then, since one step later the hold is over.
        ASSERT_TRUE(WaitFor([&] { return foe->当前血量 < hp; }, 30)) << "time " << time;
        EXPECT_EQ(foe->抓取标志, "Dastrel切刀抓取") << "it was caught";
        arena.Frames(1);
        EXPECT_NE(foe->受击状态, 受击态::抓取) << "and let go";
        EXPECT_NE(foe->受击状态, 受击态::无) << "falling from the released hold";
        arena.Frames(240);
    }
}

// ---- effect objects ------------------------------------------------------------------------------

class DastrelEffectTest : public DastrelTest {
protected:
    // The fighter spawns an effect; returns the script playing `clip`.
    Dastrel特效脚本* Spawn(int index, const char* clip, float dx, int order = 0) {
        own->出特效(index, clip, dx, order);
        // The clip's name can be matched only once the new effect has had a frame to start
        // playing. If no effect plays it, the result is null, so callers assert before using it.
        arena.Frames(1);
        for (Dastrel特效脚本* fx : arena.world.FindObjectsOfType<Dastrel特效脚本>())
            if (fx->当前片段() == clip) return fx;
        return nullptr;
    }
    // The boxes seen so far, by id: a spent box's memory goes to the next one, its id does not.
    using SeenBoxes = std::unordered_set<engine::ObjectId, engine::ObjectIdHash>;
    // Filtering by the bound effect keeps out boxes of the fighter, the foe and other effects, so
    // that the counts concern this effect alone.
    std::vector<攻击框*> BoxesOf(const Dastrel特效脚本* fx) const {
        std::vector<攻击框*> out;
        for (攻击框* b : Boxes())
            if (b->绑定特效.Get() == fx) out.push_back(b);
        return out;
    }
};

// Two skills throw the same clip. The order number passed at the spawn decides which skill the
// boxes count for and how hard the second hit pushes: 1 gives "一技能" and 30, 0 gives "二技能" and 20.
struct AirFlameCase {
    int 特殊序号;
    const char* 给豆类型;
    float 次击退速度;
};

class DastrelAirFlameTest : public DastrelEffectTest, public ::testing::WithParamInterface<AirFlameCase> {};

TEST_P(DastrelAirFlameTest, TheAirFlameCountsForTheSkillThatThrewIt) {
    foe->底座位置->SetPosition({60, -2, 0});
    Dastrel特效脚本* fx = Spawn(3, "空中飞炎", 2.5f, GetParam().特殊序号);
    ASSERT_NE(fx, nullptr);
    SeenBoxes seen;
    bool second = false;
    for (int i = 0; i < 40; ++i) {
        for (攻击框* b : BoxesOf(fx)) {
            if (!seen.insert(b->Id()).second) continue;
            EXPECT_EQ(b->给豆类型, GetParam().给豆类型);
            // The second hit is picked out by its pull and its float parameter, not by its
            // position in the sequence. The flag makes sure that some box matched; otherwise the
            // speed check could be skipped without notice.
            if (b->吸附水平位置 != 0 && b->对浮空参数 == 1) {
                second = true;
                EXPECT_FLOAT_EQ(b->击退速度, GetParam().次击退速度);
            }
        }
        arena.Frames(1);
    }
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_TRUE(second);
}

INSTANTIATE_TEST_SUITE_P(DastrelThrowers, DastrelAirFlameTest,
                         ::testing::Values(AirFlameCase{1, "一技能", 30}, AirFlameCase{0, "二技能", 20}));

TEST_F(DastrelEffectTest, TheFarBlackFlamesStayInsideTheStageAndTheNearOnesDoNot) {
    // With the edge at 40 and the fighter at 38, the effect stands at 38.5. The first box lies at
    // 39.7 and the third at 41.7, past the edge and not held back; the last three are held at
    // exactly 40.
    arena.director->地图x轴边缘 = {-40, 40};
    own->底座位置->SetPosition({38, -2, 0});
    foe->底座位置->SetPosition({-30, -2, 0});
    Dastrel特效脚本* fx = Spawn(2, "二技能黑炎生成", 0.5f);
    ASSERT_NE(fx, nullptr);
    std::vector<float> xs;
    SeenBoxes seen;
    bool lingering = false;
    for (int i = 0; i < 30; ++i) {
        for (攻击框* b : BoxesOf(fx))
            if (seen.insert(b->Id()).second) xs.push_back(b->transform()->position().x);
        // The lingering flame is an effect object of its own, so it is searched for in the world
        // and not among the boxes of `fx`.
        for (Dastrel特效脚本* other : arena.world.FindObjectsOfType<Dastrel特效脚本>())
            lingering = lingering || other->当前片段() == "二技能黑炎持续";
        arena.Frames(1);
    }
    ASSERT_EQ(xs.size(), 6u);
    EXPECT_NEAR(xs[0], 38.5f + 1.2f, 0.01f);
    EXPECT_NEAR(xs[2], 38.5f + 3.2f, 0.01f) << "the near hits go past the edge";
    for (int i = 3; i < 6; ++i) EXPECT_NEAR(xs[static_cast<size_t>(i)], 40, 0.01f) << "hit " << i;
    EXPECT_TRUE(lingering) << "label 6 leaves the lingering flame";
}

struct LoopCase {
    const char* 片段;
    int 目标;
    int 次伤害;  // the damage of label 2, the looped hit
};

class DastrelLoopTest : public DastrelEffectTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(DastrelLoopTest, TheBlackFlameLoopsRepeatTheirMiddleHitAFixedNumberOfTimes) {
    foe->底座位置->SetPosition({60, -2, 0});
    Dastrel特效脚本* fx = Spawn(2, GetParam().片段, 9);
    ASSERT_NE(fx, nullptr);
    // A value the loop never reaches by itself, so the 0 read two frames later can only come from
    // the reset. Without that reset, a reused object could start with its loops already spent.
    fx->循环次数 = 7;
    arena.Frames(2);
    EXPECT_EQ(fx->循环次数, 0) << "label 1 resets the counter";
    SeenBoxes middle;
    int top = 0;
    for (int i = 0; i < 200 && fx->gameObject()->activeInHierarchy(); ++i) {
        for (攻击框* b : BoxesOf(fx))
            if (b->攻击伤害 == GetParam().次伤害) middle.insert(b->Id());
        top = std::max(top, fx->循环次数);
        arena.Frames(1);
    }
    EXPECT_EQ(top, GetParam().目标);
    // The middle hit comes once on the first pass and once more after a jump back: 4 jumps give 5
    // boxes of damage 50, and 3 jumps give 4 boxes of damage 70.
    EXPECT_EQ(static_cast<int>(middle.size()), GetParam().目标 + 1);
    EXPECT_FALSE(fx->gameObject()->activeInHierarchy()) << "back in its pool at the end";
}

INSTANTIATE_TEST_SUITE_P(DastrelLoops, DastrelLoopTest,
                         ::testing::Values(LoopCase{"二技能黑炎强化", 4, 50}, LoopCase{"小奥义黑炎持续", 3, 70}));

TEST_F(DastrelEffectTest, TheDischargeStopHoldsOnlyTargetsOfArmourTwoOrLess) {
    Dastrel特效脚本* fx = Spawn(0, "4a1电流", 5);
    ASSERT_NE(fx, nullptr);
    for (int armour : {0, 2, 3}) {
        // The stop is cleared between passes; otherwise the one from armour 2 would still be set
        // when armour 3 is checked.
        foe->是否时停 = false;
        foe->时停计时 = 0;
        foe->霸体等级 = armour;
        fx->命中回调("电流卡肉", own, foe);
        EXPECT_EQ(foe->是否时停, armour <= 2) << "armour " << armour;
        if (armour <= 2) {
            EXPECT_FLOAT_EQ(foe->时停计时, 0.9f);
        }
    }
    fx->命中回调("电流卡肉", own, nullptr);  // a target gone meanwhile: nothing
}

TEST_F(DastrelEffectTest, APooledEffectStartsEveryUseWithItsOwnFieldsCleared) {
    Dastrel特效脚本* fx = Spawn(2, "二技能黑炎持续", 5);
    ASSERT_NE(fx, nullptr);
    // Leaves traces in the fields of this use, so the checks on the next use have something to
    // find if the reset is missed.
    fx->循环次数 = 3;
    fx->雷球爆炸 = true;
    fx->临时绑定角色 = own;
    fx->对象池销毁();
    arena.Frames(1);
    Dastrel特效脚本* again = Spawn(2, "切刀技黑炎爆炸", 5);
    // The rest proves something only if this is the same object: a fresh one would have clear
    // fields anyway. Both spawns therefore use slot 2.
    ASSERT_EQ(again, fx) << "the pool hands the same object out again";
    EXPECT_EQ(again->循环次数, 0);
    EXPECT_FALSE(again->雷球爆炸);
    EXPECT_EQ(again->临时绑定角色.Get(), nullptr);
}

TEST_F(DastrelEffectTest, TheBurstResumesOnlyAFullUltimateStillWaitingForIt) {
    // A burst spawned outside the full ultimate (or after the stop was released) leaves the
    // fighter alone at its third hit.
    Dastrel特效脚本* fx = Spawn(4, "Dastrel奥义特效", 0);
    ASSERT_NE(fx, nullptr);
    for (int i = 0; i < 120; ++i) arena.Frames(1);
    // After 120 frames, or 2 s, the fighter must still be at rest: the burst may move a clip on
    // only while a full ultimate is waiting for it.
    EXPECT_TRUE(In("无"));
    EXPECT_NE(Clip(), "奥义");
}

// ---- the computer opponent's hook ----------------------------------------------------------------

struct HookCase {
    const char* 名称;
    const char* 人机状态;
    // Runs after the common setup, so a row states only what differs from it: lightning blade, no
    // enhancement, target locked 2 units away at the same height.
    std::function<void(Dastrel&, Character&)> 准备;
    const char* 进入;
};

class DastrelHookTest : public DastrelTest, public ::testing::WithParamInterface<HookCase> {};

TEST_P(DastrelHookTest, TheHookPicksTheMoveItsTableNames) {
    人机控制脚本* ai = own->人机控制器.Get();
    ASSERT_NE(ai, nullptr);
    ai->锁定目标 = foe;
    ai->人机状态 = GetParam().人机状态;
    ai->当前水平距离 = 2;
    ai->当前竖直距离 = 0;
    GetParam().准备(*own, *foe);
    // The hook is called directly, without letting the controller take its own turn, so state and
    // distances are exactly those set above and a single decision is checked.
    own->困难人机自定义(ai);
    EXPECT_EQ(own->攻击状态, GetParam().进入);
    EXPECT_FALSE(ai->困难人机是否通用) << "the generic hard logic stays off for this fighter";
}

INSTANTIATE_TEST_SUITE_P(
    DastrelTable, DastrelHookTest,
    ::testing::Values(
        HookCase{"KillWithTheFullUltimate", "攻击",
                 [](Dastrel& d, Character& t) {
                     // The full ultimate is picked with 4 points in hand, its window open, the
                     // target's substitution still cooling down and its health down to 2000.
                     d.当前奥义点数 = 4;
                     d.后摇奥义可接(1);
                     t.替身冷却计时 = 5;
                     t.当前血量 = 2000;
                 },
                 "奥义"},
        HookCase{"SwitchWhenBothSkillsWaitAndTheTargetIsHit", "攻击",
                 [](Dastrel& d, Character& t) {
                     // With both skills waiting, the hook changes blades while the target is still
                     // reeling, which brings in the other pair of cooldowns.
                     d.一技能冷却计时 = d.二技能冷却计时 = 5;
                     t.受击状态 = "僵直";
                 },
                 "切刀雷"},
        HookCase{"FlameSkillTwoUpClose", "攻击", [](Dastrel& d, Character&) { d.特殊形态 = "炎刀"; },
                 "二技能1段（炎刀）"},
        HookCase{"LightningSkillOneUpClose", "攻击", [](Dastrel&, Character&) {}, "一技能1段"},
        HookCase{"EnhancedSkillOneWhilePositioning", "走位", [](Dastrel& d, Character&) { d.切刀技能强化计时 = 2; },
                 "一技能1段强化"},
        HookCase{"ChaseWithSkillTwo", "追击", [](Dastrel&, Character&) {}, "二技能1段"},
        HookCase{"NothingInAnotherState", "待机", [](Dastrel&, Character&) {}, "无"}),
    [](const ::testing::TestParamInfo<HookCase>& info) { return std::string(info.param.名称); });

}  // namespace
