/*
 * Puts one fighter through simulated duels and checks its stages, forms, cooldowns, toad, mark and
 * computer-opponent choices by writing fields, pressing buttons and running frames. The duel tests
 * share a fixture with the fighter and a foe, and enter a stage either directly by name or through
 * real presses; the parameterised suites repeat this from tables of rows. The HUD tests build
 * their own arena, because they also need a screen for icons, subtitles and blur. A press changes
 * the fighter's state at once, while clips, timers and effects move on as frames run, so where a
 * test runs its frames decides what its checks mean.
 */
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/HUD布局.h"
#include "battle/显示UI脚本.h"
#include "control/人机控制脚本.h"
#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/Transform.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"
#include "state/RadialBlur.h"
#include "state/全局管理脚本.h"
#include "fighter/攻击框.h"
#include "roster/placeholder/占位角色.h"
#include "roster/village/Cindrow/Cindrow.h"
#include "roster/village/Cindrow/Cindrow特效脚本.h"
#include "roster/village/Cindrow/Cindrow蛤蟆脚本.h"
#include "tests/roster/RosterTestTools.h"

// Cindrow: the two forms and their cooldown pairs, the mark, the toad's life, the loops of the
// frame script, armour by clip and the computer opponent's choices.
namespace {

// Seconds per simulated frame, used to turn a count of frames into cooldown time. The frame counts
// in the tests rest on the same rate: 60 frames are 1 s and 42 are 0.7 s.
constexpr float kFrame = 1.0f / 60.0f;

// The base class supplies `own` (the fighter under test), `foe`, `arena` and the In and Hold
// helpers. The methods added here reach the fighter's second form and look at its toad.
class CindrowTest : public RosterDuelTest<Cindrow> {
protected:
    void SetUp() override {
        // If spawning fails fatally, this stops SetUp before it runs a frame on a half-built duel,
        // and gtest then skips the test body. Without the frame after it, the tests would start on
        // fighters that have not yet had their first update.
        ASSERT_NO_FATAL_FAILURE(SpawnDuel("Cindrow", 5, 1000000));
        arena.Frames(1);
    }

    // Returns false when the limit runs out, so a stage that does not end becomes a failed
    // assertion instead of a hang. The default of 900 frames is 15 s.
    bool WaitIdle(int maxFrames = 900) {
        return arena.Until([&] { return own->攻击状态 == "无"; }, maxFrames);
    }
    // Goes straight into a stage without asking the button rules. Tests that need particular
    // windows or timers set them after this call, so that nothing done on entering the stage can
    // overwrite them.
    void Stage(const char* stage, int frame = 0) { own->攻击转阶段(stage, stage, frame); }
    // `x` is a world position, not a distance from the fighter. The two agree only while the
    // fighter stands at 0.
    void PlaceFoe(float x) {
        foe->底座位置->SetPosition({x, -2, 0});
        foe->落地();
    }
    // Enters Velgrim the way a player does: the enhanced fifth stage with normal attack held.
    void EnterVelgrim() {
        // Pressing on every frame is what catches the change window: presses before it opens leave
        // the stage alone, and the first one inside it flips the form. The final wait lets callers
        // begin their own presses from idle.
        Stage("普攻5段");
        ASSERT_TRUE(Hold([&] { own->使用普攻(); }, [&] { return own->是Velgrim(); }, 60));
        ASSERT_TRUE(WaitIdle());
    }
    // Leaves Velgrim the same way from the Velgrim enhanced stage.
    void LeaveVelgrim() {
        // Unlike EnterVelgrim, this returns in the middle of the stage without waiting for idle.
        // Callers rely on that to watch the toad while it is still leaving, or to change form
        // again before it has gone.
        Stage("普攻5段普");
        ASSERT_TRUE(Hold([&] { own->使用普攻(); }, [&] { return !own->是Velgrim(); }, 60));
    }
    // Looks the toad up afresh on each call and gives an empty string when the fighter has none,
    // so a comparison with a clip name simply fails instead of dereferencing null.
    std::string ToadClip() {
        Cindrow蛤蟆脚本* toad = own->当前蛤蟆();
        return toad && toad->特效动画 ? toad->特效动画->CurrentStateName() : "";
    }
};

// ---- the normal-attack rules ----------------------------------------------------------------------

struct NormalCase {
    // Becomes the test's name suffix, so it must be unique within its suite and hold only letters,
    // digits and underscores.
    const char* name;
    bool velgrim;
    const char* state;
    bool window;     // 普攻可接
    bool change;     // 普攻可切换
    float enhanced;  // 普攻强化计时
    bool combo;      // 组合技可接
    // When this equals `state`, the press is expected to do nothing.
    const char* expected;
    bool velgrimAfter;
};

class CindrowNormalRuleTest : public CindrowTest, public ::testing::WithParamInterface<NormalCase> {};

TEST_P(CindrowNormalRuleTest, TheFirstMatchingRowPicksTheStage) {
    const NormalCase& c = GetParam();
    own->特殊形态 = c.velgrim ? "Velgrim" : "暂无";
    // "无" is the idle state the fighter already has after spawning, so idle rows enter no stage.
    if (std::string(c.state) != "无") Stage(c.state);
    own->普攻可接 = c.window;
    own->普攻可切换 = c.change;
    own->普攻强化计时 = c.enhanced;
    own->组合技可接 = c.combo;
    own->使用普攻();
    EXPECT_EQ(own->攻击状态, c.expected);
    EXPECT_EQ(own->是Velgrim(), c.velgrimAfter);
    // Rows in which nothing happens are left out because the window may rightly stay open there:
    // WindowWithoutEnhancement opens it, gets no step, and has nothing to close it.
    if (std::string(c.expected) != c.state) {
        EXPECT_FALSE(own->普攻可接) << "the row closes the window";
    }
}

// Some rows make two conditions true at once to pin down which wins. ChangeWindowEntersVelgrim
// opens both windows at 普攻5段 and expects 普攻5段普 rather than 普攻6段刺, so the form change comes before
// the chain. ChainBeforeEnhancement has the chain window open at 普攻1段 with 1 s of enhancement left
// and expects 普攻2段 rather than 普攻5段, so the chain comes before the enhancement. RunDash and
// GuardStab need 组合技可接 alone, with the normal window shut.
INSTANTIATE_TEST_SUITE_P(
    Rows, CindrowNormalRuleTest,
    ::testing::Values(
        NormalCase{"IdleDefault", false, "无", false, false, 0, false, "普攻1段", false},
        NormalCase{"IdleVelgrim", true, "无", false, false, 0, false, "普攻1段普", true},
        NormalCase{"NoWindowNoStep", false, "普攻1段", false, false, 0, false, "普攻1段", false},
        NormalCase{"Second", false, "普攻1段", true, false, 0, false, "普攻2段", false},
        NormalCase{"SecondVelgrim", true, "普攻1段普", true, false, 0, false, "普攻2段普", true},
        NormalCase{"Third", false, "普攻2段", true, false, 0, false, "普攻3段", false},
        NormalCase{"ThirdVelgrim", true, "普攻2段普", true, false, 0, false, "普攻3段普", true},
        NormalCase{"Fourth", false, "普攻3段", true, false, 0, false, "普攻4段", false},
        NormalCase{"FourthVelgrim", true, "普攻3段普", true, false, 0, false, "普攻4段普", true},
        NormalCase{"Fifth", false, "普攻4段", true, false, 0, false, "普攻5段", false},
        NormalCase{"FifthVelgrim", true, "普攻4段普", true, false, 0, false, "普攻5段普", true},
        NormalCase{"SixthNeedles", false, "普攻5段", true, false, 0, false, "普攻6段刺", false},
        NormalCase{"SixthFire", true, "普攻5段普", true, false, 0, false, "普攻6段火", true},
        NormalCase{"ChangeWindowEntersVelgrim", false, "普攻5段", true, true, 0, false, "普攻5段普", true},
        NormalCase{"ChangeWindowWithoutChainWindow", false, "普攻5段", false, true, 0, false, "普攻5段普", true},
        NormalCase{"ChangeWindowLeavesVelgrim", true, "普攻5段普", false, true, 0, false, "普攻5段", false},
        NormalCase{"EnhancedAfterSkill", false, "一技能火", true, false, 0.5f, false, "普攻5段", false},
        NormalCase{"EnhancedVelgrim", true, "一技能丸冲", true, false, 0.5f, false, "普攻5段普", true},
        NormalCase{"WindowWithoutEnhancement", false, "一技能火", true, false, 0, false, "一技能火", false},
        NormalCase{"ChainBeforeEnhancement", false, "普攻1段", true, false, 1, false, "普攻2段", false},
        NormalCase{"RunDash", true, "一技能丸跑", false, false, 0, true, "一技能丸冲", true},
        NormalCase{"GuardStab", true, "二技能针普", false, false, 0, true, "二技能扎普", true},
        NormalCase{"RunWithoutCombo", true, "一技能丸跑", false, false, 0, false, "一技能丸跑", true}),
    [](const ::testing::TestParamInfo<NormalCase>& info) { return std::string(info.param.name); });

TEST_F(CindrowTest, NothingStartsWhileHit) {
    own->受击状态 = "僵直";
    own->使用普攻();
    own->使用一技能();
    own->使用二技能();
    // The ultimate costs four points, so granting them rules out a lack of points as the reason it
    // is refused. The unchanged count at the end shows that a refused press costs nothing.
    own->当前奥义点数 = 4;
    own->使用奥义();
    EXPECT_EQ(own->攻击状态, "无");
    EXPECT_EQ(own->当前奥义点数, 4);
}

TEST_F(CindrowTest, TheEnhancedStageSpendsTheEnhancementAndItsBar) {
    Stage("一技能火");
    own->普攻可接 = true;
    own->普攻强化计时 = 1;
    // Set by hand because no frame runs here to derive the bar from the timer. For the same reason
    // the zeros checked below come from the press itself, not from a timer running out.
    own->普攻黄条值 = 0.6f;
    own->使用普攻();
    ASSERT_TRUE(In("普攻5段"));
    EXPECT_FLOAT_EQ(own->普攻强化计时, 0);
    EXPECT_FLOAT_EQ(own->普攻黄条值, 0);
}

// ---- forms and their cooldown pairs ------------------------------------------------------------------

TEST_F(CindrowTest, TwoFormChangesGiveBackTheCooldownsLessTheTimeSpent) {
    // Each form has its own pair of cooldowns. A change puts the live pair into the store of the
    // form being left and brings back the pair stored for the form being entered, and a stored
    // pair keeps counting down. If 8 s were left at the first change and 2 s passed before the
    // second, the skill would come back with 6 s.
    own->一技能冷却计时 = 9;
    own->二技能冷却计时 = 4;
    Stage("普攻5段");
    ASSERT_TRUE(arena.Until([&] { return own->普攻可切换; }, 60));
    const float one = own->一技能冷却计时, two = own->二技能冷却计时;  // the base ticks them meanwhile
    own->使用普攻();
    ASSERT_TRUE(own->是Velgrim());
    // Taken right after the press with no frame in between, and `spent` is worked out right before
    // the second press, so the difference covers just the frames spent in the other form.
    const auto enteredAt = arena.runner.framesRun();
    EXPECT_FLOAT_EQ(own->一技能冷却计时, 0) << "the Velgrim pair was never used";
    EXPECT_FLOAT_EQ(own->二技能冷却计时, 0);
    EXPECT_FLOAT_EQ(own->Cindrow后台一技能冷却, one);
    EXPECT_FLOAT_EQ(own->Cindrow后台二技能冷却, two);
    ASSERT_TRUE(WaitIdle());
    arena.Frames(60);
    Stage("普攻5段普");
    ASSERT_TRUE(arena.Until([&] { return own->普攻可切换; }, 60));
    const float spent = static_cast<float>(arena.runner.framesRun() - enteredAt) * kFrame;
    own->使用普攻();
    ASSERT_FALSE(own->是Velgrim());
    // The tolerance is a little over one frame of 1/60 s. Both starting cooldowns must outlast the
    // stay: once one reached 0 the timer would stop there, while the subtraction went on below
    // zero.
    EXPECT_NEAR(own->一技能冷却计时, one - spent, 0.02f);
    EXPECT_NEAR(own->二技能冷却计时, two - spent, 0.02f);
    EXPECT_EQ(own->攻击状态, "普攻5段") << "the default enhanced clip goes on";
}

TEST_F(CindrowTest, TheFormChangeContinuesTheOtherEnhancedClipAtFrame16) {
    Stage("普攻5段");
    ASSERT_TRUE(Hold([&] { own->使用普攻(); }, [&] { return own->是Velgrim(); }, 60));
    arena.Frames(1);
    ASSERT_NE(own->角色动画, nullptr);
    EXPECT_EQ(own->角色动画->CurrentStateName(), "普攻5段普");
    // Normalized time multiplied by the clip length gives seconds, and 30 turns them into clip
    // frames, so frame 16 lies about 0.53 s in. One simulated frame moves a clip half a clip frame
    // at normal speed, so the tolerance of 1.1 allows for two of them since the change.
    EXPECT_NEAR(own->角色动画->NormalizedTime() * 30 * own->角色动画->CurrentClipLength(), 16, 1.1f);
    EXPECT_FALSE(own->普攻可切换);
}

TEST_F(CindrowTest, PressingAfterTheChangeWindowContinuesTheChainInstead) {
    Stage("普攻5段");
    // Let the change window open and close without pressing, then press in the chain window.
    ASSERT_TRUE(arena.Until([&] { return own->普攻可切换; }, 60));
    // The change window has to be seen closing before the press. While it is open a press changes
    // the form even when the chain window is open too, and 普攻6段刺 would not be reached.
    ASSERT_TRUE(arena.Until([&] { return !own->普攻可切换; }, 60));
    ASSERT_TRUE(arena.Until([&] { return own->普攻可接; }, 60));
    own->使用普攻();
    EXPECT_TRUE(In("普攻6段刺"));
    EXPECT_FALSE(own->是Velgrim());
}

TEST_F(CindrowTest, TheGiantBallChangeStoresItsNewCooldownAsTheVelgrimOne) {
    EnterVelgrim();
    own->Cindrow后台一技能冷却 = 5;  // what the default form left behind
    // The mark is what lets a second press turn the run into the giant ball; without one, further
    // presses of skill one leave the run going.
    own->标记目标(foe);
    own->一技能冷却计时 = 0;
    own->使用一技能();
    ASSERT_TRUE(In("一技能丸跑"));
    ASSERT_TRUE(Hold([&] { own->使用一技能(); }, [&] { return !own->是Velgrim(); }, 30));
    EXPECT_TRUE(In("一技能巨光玉"));
    // The stored 5 s has been counting down since it was set, through the frames in which the
    // button was held. The tolerance of 0.2 s leaves room for 12 such frames.
    EXPECT_NEAR(own->一技能冷却计时, 5, 0.2f) << "the default form's stored cooldown is back";
    EXPECT_NEAR(own->Velgrim后台一技能冷却, 15, 0.05f);
    EXPECT_FALSE(own->一技能巨光玉强化);
    EXPECT_FALSE(own->是否变速);
    arena.Frames(30);
    EXPECT_LT(own->Velgrim后台一技能冷却, 15) << "the stored cooldown counts down in the background";
}

TEST_F(CindrowTest, WithoutAMarkSkillOneDuringTheRunDoesNothingMore) {
    PlaceFoe(30);  // out of the toad's spray, which would mark it
    EnterVelgrim();
    own->一技能冷却计时 = 0;
    own->使用一技能();
    ASSERT_TRUE(In("一技能丸跑"));
    // Waiting for this flag leaves the missing mark as the reason the presses below fail; earlier
    // presses could fail merely because the moment had not come.
    ASSERT_TRUE(arena.Until([&] { return own->一技能巨光玉强化; }, 30));
    for (int i = 0; i < 3; ++i) {
        own->使用一技能();
        arena.Frames(1);
    }
    EXPECT_TRUE(In("一技能丸跑")) << own->攻击状态 << " " << own->受击状态;
    EXPECT_TRUE(own->是Velgrim());
    ASSERT_TRUE(own->组合技可接);
    own->使用普攻();
    EXPECT_TRUE(In("一技能丸冲"));
}

TEST_F(CindrowTest, TheUltimateInVelgrimReturnsToTheDefaultFormAndTheIconsFollowNextFrame) {
    EnterVelgrim();
    // Two different numbers show which way the swap goes: the live 3 ends in the Velgrim store and
    // the stored 7 becomes live. No frame runs before the checks, so both can be compared exactly.
    own->一技能冷却计时 = 3;
    own->Cindrow后台一技能冷却 = 7;
    own->当前奥义点数 = 4;
    own->使用奥义();
    ASSERT_TRUE(In("奥义"));
    EXPECT_FALSE(own->是Velgrim());
    EXPECT_EQ(own->当前奥义点数, 0);
    EXPECT_EQ(own->霸体等级, 3);
    EXPECT_FLOAT_EQ(own->一技能冷却计时, 7);
    EXPECT_FLOAT_EQ(own->Velgrim后台一技能冷却, 3);
    EXPECT_TRUE(own->Velgrim技能图标替换) << "not pushed by the ultimate itself";
    arena.Frames(1);
    EXPECT_FALSE(own->Velgrim技能图标替换) << "the per-frame restore pushed the default icons";
}

TEST_F(CindrowTest, SwitchingInKeepsTheForm) {
    EnterVelgrim();
    own->切换上场();
    arena.Frames(1);
    EXPECT_TRUE(own->是Velgrim());
    // The flag stays true although switching in puts the default icons on the HUD, so it cannot be
    // read as a record of what the screen shows.
    EXPECT_TRUE(own->Velgrim技能图标替换);
}

// ---- skill one ---------------------------------------------------------------------------------------

struct SkillOneCase {
    const char* name;
    // A height up to and including 0.2 takes the ground move. Above that, the air move also needs
    // `window`, and without it the press does nothing.
    float height;
    bool window;
    const char* state;
    const char* expected;
    int frame;  // the clip frame it starts at
};

class CindrowSkillOneTest : public CindrowTest, public ::testing::WithParamInterface<SkillOneCase> {};

TEST_P(CindrowSkillOneTest, TheHeightPicksTheGroundOrTheAirMove) {
    const SkillOneCase& c = GetParam();
    if (std::string(c.state) != "无") Stage(c.state);
    own->一技能可接 = c.window;
    // Written right before the press with no frame between, because an idle frame would bring a
    // raised fighter back to the ground and the IdleInTheAir row would then test the ground move.
    own->浮空高度 = c.height;
    own->使用一技能();
    EXPECT_EQ(own->攻击状态, c.expected);
    // A refused press sets no cooldown and starts no clip, so the remaining checks apply only to
    // rows in which a move begins.
    if (std::string(c.expected) == c.state) return;
    EXPECT_NEAR(own->一技能冷却计时, 15, 0.01f);
    arena.Frames(1);
    EXPECT_NEAR(own->角色动画->NormalizedTime() * 30 * own->角色动画->CurrentClipLength(), c.frame, 1.1f);
}

INSTANTIATE_TEST_SUITE_P(
    Heights, CindrowSkillOneTest,
    ::testing::Values(SkillOneCase{"OnTheGround", 0, false, "无", "一技能火", 0},
                      SkillOneCase{"AtExactly0_2", 0.2f, false, "无", "一技能火", 0},
                      SkillOneCase{"InTheAirFromTheWindow", 0.3f, true, "二技能荡", "一技能巨光玉", 4},
                      SkillOneCase{"InTheAirWithoutTheWindow", 0.3f, false, "二技能荡", "二技能荡", 0},
                      SkillOneCase{"IdleInTheAir", 0.3f, false, "无", "无", 0}),
    [](const ::testing::TestParamInfo<SkillOneCase>& info) { return std::string(info.param.name); });

TEST_F(CindrowTest, SkillOneFromTheNeedleGuardReleasesTheGuardAndSendsTheTongueAtFrame58) {
    EnterVelgrim();
    own->使用二技能();
    ASSERT_TRUE(In("二技能针普"));
    // Both conditions are awaited: the skill window makes the press count, and the raised guard
    // gives the later check that it was released something to prove.
    ASSERT_TRUE(arena.Until([&] { return own->一技能可接 && own->是否格挡; }, 60));
    own->使用一技能();
    EXPECT_TRUE(In("一技能丸跑"));
    EXPECT_FALSE(own->是否格挡);
    EXPECT_NEAR(own->一技能冷却计时, 16, 0.01f);
    arena.Frames(1);
    Cindrow蛤蟆脚本* toad = own->当前蛤蟆();
    ASSERT_NE(toad, nullptr);
    ASSERT_EQ(ToadClip(), "蛤蟆吐舌");
    EXPECT_NEAR(toad->特效动画->NormalizedTime() * toad->特效动画->CurrentClipLength() * 30, 58, 1.1f);
}

// Counts how often `counter` grows while `frames` frames run or until `done` holds.
int Increments(RosterArena& arena, const int& counter, const std::function<bool()>& done, int frames) {
    // Adds up rises only. `last` follows the counter down as well as up, so a reset neither counts
    // nor hides later rises: the values 0, 1, 0, 1 give 2. `done` is tested before each frame, so
    // a rise in the very frame that makes it true is still counted.
    int grew = 0, last = counter;
    for (int i = 0; i < frames && !done(); ++i) {
        arena.Frames(1);
        if (counter > last) grew += counter - last;
        last = counter;
    }
    return grew;
}

TEST_F(CindrowTest, TheRunLoopsOnceThenDashes) {
    EnterVelgrim();
    own->使用一技能();
    ASSERT_TRUE(In("一技能丸跑"));
    EXPECT_EQ(Increments(arena, own->一技能循环次数, [&] { return In("一技能丸冲"); }, 300), 1);
    // The count above can also end at its limit of 300 frames, so this confirms that the run
    // really turned into the dash.
    EXPECT_TRUE(In("一技能丸冲"));
    EXPECT_FALSE(own->是否变速) << "the dash ends the steering of the run";
}

// ---- skill two ---------------------------------------------------------------------------------------

TEST_F(CindrowTest, TheSwingThatMissesFallsBackWithTheEnhancementAndSkillOneOpen) {
    // Out of the swing's reach. With the foe at 4 the same press grabs and goes on to 二技能荡秋千命中
    // instead.
    PlaceFoe(30);
    own->使用二技能();
    ASSERT_TRUE(In("二技能荡"));
    EXPECT_NEAR(own->二技能冷却计时, 15, 0.01f);
    ASSERT_TRUE(arena.Until([&] { return own->一技能可接; }, 120));
    EXPECT_TRUE(In("二技能荡"));
    EXPECT_TRUE(own->普攻可接);
    EXPECT_NEAR(own->普攻强化计时, 1.5f, 0.05f);
    EXPECT_EQ(own->Cindrow普攻标记目标.Get(), nullptr);
}

TEST_F(CindrowTest, TheSwingThatGrabsTurnsIntoItsFollowUpAndMarks) {
    PlaceFoe(4);
    own->使用二技能();
    // Idle ends the wait as well, so a swing that misses fails at the next check without using up
    // the whole limit.
    ASSERT_TRUE(arena.Until([&] { return In("二技能荡秋千命中") || In("无"); }, 120));
    EXPECT_TRUE(In("二技能荡秋千命中"));
    EXPECT_FALSE(own->二技能抓取命中) << "read and cleared at the swing's event 3";
    EXPECT_EQ(own->Cindrow普攻标记目标.Get(), foe);
}

TEST_F(CindrowTest, TheNeedleGuardBlocksTwentyHitsAtDefenceTwoAndLoopsFourTimesIntoTheStab) {
    EnterVelgrim();
    own->使用二技能();
    ASSERT_TRUE(In("二技能针普"));
    EXPECT_NEAR(own->二技能冷却计时, 16, 0.01f);
    ASSERT_TRUE(arena.Until([&] { return own->是否格挡; }, 30));
    EXPECT_EQ(own->格挡次数, 20);
    EXPECT_FLOAT_EQ(own->格挡防御, 2);
    EXPECT_NEAR(own->格挡持续计时, 2.5f, 0.1f);
    // Because rises are summed, the result is still 4 if the counter is cleared in the frame that
    // enters the stab.
    EXPECT_EQ(Increments(arena, own->二技能循环次数, [&] { return In("二技能扎普"); }, 300), 4);
    ASSERT_TRUE(In("二技能扎普"));
    ASSERT_TRUE(arena.Until([&] { return own->普攻可接; }, 60));
    EXPECT_FALSE(own->是否格挡) << "the stab releases the guard";
    EXPECT_NEAR(own->普攻强化计时, 0.6f, 0.05f);
}

// ---- the ultimate ------------------------------------------------------------------------------------

int LiveBackgrounds(engine::World& world) {
    int n = 0;
    // The background is told apart from other effects run by the same script by the name of its
    // current clip.
    for (Cindrow特效脚本* e : world.FindObjectsOfType<Cindrow特效脚本>())
        if (e->特效动画 && e->特效动画->CurrentStateName() == "Cindrow奥义蛤蟆背景") ++n;
    return n;
}

TEST_F(CindrowTest, TheUltimateThatCatchesNobodyEndsByItself) {
    PlaceFoe(35);
    own->当前奥义点数 = 4;
    own->使用奥义();
    ASSERT_TRUE(In("奥义"));
    bool second = false;
    int backgrounds = 0;
    ASSERT_TRUE(arena.Until(
        [&] {
            // Both are sampled on each poll because a second stage or a background that came and
            // went would leave no trace once the fighter is idle again.
            second = second || In("奥义2");
            backgrounds += LiveBackgrounds(arena.world);
            return In("无");
        },
        600));
    EXPECT_FALSE(second);
    EXPECT_EQ(backgrounds, 0);
}

TEST_F(CindrowTest, TheUltimateThatCatchesPlaysItsLoopsWithTheToadBackground) {
    PlaceFoe(6);
    own->当前奥义点数 = 4;
    own->使用奥义();
    ASSERT_TRUE(arena.Until([&] { return In("奥义2") || In("无"); }, 300));
    ASSERT_TRUE(In("奥义2"));
    arena.Frames(2);
    EXPECT_EQ(LiveBackgrounds(arena.world), 1);
    EXPECT_TRUE(own->是否无敌);
    // The counter climbs to 3 in the first loop, is reset, and climbs to 7 in the second.
    std::vector<int> peaks;
    int last = own->奥义循环次数;
    ASSERT_TRUE(arena.Until(
        [&] {
            // A fall means the counter was reset, and the value before it is that loop's peak: 0,
            // 1, 2, 3, 0 records 3. The comparison comes before the idle test, so a reset in the
            // same frame as the return to idle is still recorded.
            if (own->奥义循环次数 < last) peaks.push_back(last);
            last = own->奥义循环次数;
            return In("无");
        },
        1200));
    EXPECT_EQ(peaks, (std::vector<int>{3, 7}));
    EXPECT_LT(foe->当前血量, foe->总血量);
}

// ---- the mark ----------------------------------------------------------------------------------------

TEST_F(CindrowTest, TheMarkLastsOneAndAHalfSecondsFrozenWhileTimeStopped) {
    own->命中回调("Cindrow普攻标记", own, foe);
    EXPECT_EQ(own->Cindrow普攻标记目标.Get(), foe);
    arena.Frames(60);
    EXPECT_EQ(own->Cindrow普攻标记目标.Get(), foe);
    own->卡肉(1);  // the fighter's own hit-stop
    // One second of the mark's 1.5 s has passed, leaving 0.5 s. These 50 frames last about 0.83 s
    // and would outlive it if its timer kept running during the hit-stop. The 40 frames after the
    // stop, about 0.67 s, are then enough to end it.
    arena.Frames(50);
    EXPECT_EQ(own->Cindrow普攻标记目标.Get(), foe) << "frozen while time-stopped";
    arena.Until([&] { return !own->是否时停; }, 120);
    arena.Frames(40);
    EXPECT_EQ(own->Cindrow普攻标记目标.Get(), nullptr);
    EXPECT_FLOAT_EQ(own->Cindrow普攻标记目标计时, 0);
}

TEST_F(CindrowTest, CallbacksMarkAndFlagByTheirKeysOnly) {
    own->命中回调("其他", own, foe);
    own->抓取回调("其他", own, foe);
    EXPECT_EQ(own->Cindrow普攻标记目标.Get(), nullptr);
    EXPECT_FALSE(own->二技能抓取命中);
    // This key sets its own flag but places no mark. It has to be tried before the swing's key
    // below, which does mark the foe and would make the null check that follows fail.
    own->抓取回调("奥义声波抓取命中", own, foe);
    EXPECT_TRUE(own->Cindrow奥义抓取命中);
    EXPECT_EQ(own->Cindrow普攻标记目标.Get(), nullptr);
    own->抓取回调("二技能抓取命中检测", own, foe);
    EXPECT_TRUE(own->二技能抓取命中);
    EXPECT_EQ(own->Cindrow普攻标记目标.Get(), foe);
    EXPECT_FLOAT_EQ(own->Cindrow普攻标记目标计时, 1.5f);
}

TEST_F(CindrowTest, AMarkedOpponentThatIsGoneReadsAsNoMark) {
    own->标记目标(foe);
    // The frame lets the destruction take effect, after which the mark must read as null. The
    // giant ball then has no target to blink to and still has to play through to idle.
    arena.world.Destroy(foe->底座对象());
    arena.Frames(1);
    EXPECT_EQ(own->Cindrow普攻标记目标.Get(), nullptr);
    Stage("一技能巨光玉");
    ASSERT_TRUE(arena.Until([&] { return In("无"); }, 300)) << "the blink without a mark";
}

struct MarkJumpCase {
    const char* name;
    const char* stage;
    // Any value other than 0 counts as a held stick; the rows try both directions.
    float stickX;
    bool jumps;
};

class CindrowMarkJumpTest : public CindrowTest, public ::testing::WithParamInterface<MarkJumpCase> {};

TEST_P(CindrowMarkJumpTest, TheEnhancedStageJumpsOntoTheMarkOnlyWithTheStickAtRestAndClearsIt) {
    const MarkJumpCase& c = GetParam();
    PlaceFoe(20);
    own->特殊形态 = std::string(c.stage) == "普攻5段普" ? "Velgrim" : "暂无";
    Stage(c.stage);
    arena.director->己方移动按键输入 = {c.stickX, 0};
    arena.Until([&] { return own->普攻可切换; }, 60);
    // Marked only after the change window has been waited for, so the mark is fresh when the stage
    // comes to use it.
    own->标记目标(foe);
    // The limit of 60 frames is 1 s, shorter than the 1.5 s a mark lasts, so the clearing seen
    // here is the stage using up the mark and not the mark expiring. It is cleared in the rows
    // without a jump too.
    ASSERT_TRUE(arena.Until([&] { return own->Cindrow普攻标记目标 == nullptr; }, 60));
    EXPECT_EQ(std::fabs(BaseX(own) - BaseX(foe)) < 0.01f, c.jumps) << "fighter at " << BaseX(own);
    arena.director->己方移动按键输入 = {0, 0};
}

INSTANTIATE_TEST_SUITE_P(Stages, CindrowMarkJumpTest,
                         ::testing::Values(MarkJumpCase{"DefaultAtRest", "普攻5段", 0, true},
                                           MarkJumpCase{"DefaultStickHeld", "普攻5段", 1, false},
                                           MarkJumpCase{"VelgrimAtRest", "普攻5段普", 0, true},
                                           MarkJumpCase{"VelgrimStickHeld", "普攻5段普", -1, false}),
                         [](const ::testing::TestParamInfo<MarkJumpCase>& info) { return std::string(info.param.name); });

TEST_F(CindrowTest, TheGiantBallBlinksEightInFrontOfTheMark) {
    PlaceFoe(20);
    own->标记目标(foe);
    Stage("一技能巨光玉");
    ASSERT_TRUE(arena.Until([&] { return own->Cindrow普攻标记目标 == nullptr; }, 60));
    // The fighter comes from the left, so in front means a smaller x: with the foe still at 20 it
    // lands at 12.
    EXPECT_NEAR(BaseX(own), BaseX(foe) - 8, 0.01f);
}

// ---- per-frame timers ---------------------------------------------------------------------------------

TEST_F(CindrowTest, WindowBarsAndStoredCooldownsRunDownToZero) {
    own->普攻强化计时 = 1.5f;
    own->一技能旋光丸黄条显示计时 = 2.5f;
    own->二技能针甲黄条显示计时 = 1.4f;
    own->Velgrim后台一技能冷却 = 1;
    own->Cindrow后台二技能冷却 = 0.5f;
    // Each bar is the time left divided by its full time: 1.5 - 0.7 leaves 0.8, and 0.8 / 1.5 is
    // about 0.53. The stored 0.5 s cooldown would reach -0.2 and must stop at 0. The later 120
    // frames bring the total to 2.7 s, past the longest timer of 2.5 s.
    arena.Frames(42);  // 0.7 s
    EXPECT_NEAR(own->普攻黄条值, 0.8f / 1.5f, 0.02f);
    EXPECT_NEAR(own->一技能黄条值, 1.8f / 2.5f, 0.02f);
    EXPECT_NEAR(own->二技能黄条值, 0.7f / 1.4f, 0.02f);
    EXPECT_NEAR(own->Velgrim后台一技能冷却, 0.3f, 0.02f);
    EXPECT_FLOAT_EQ(own->Cindrow后台二技能冷却, 0);
    arena.Frames(120);
    for (float v : {own->普攻强化计时, own->普攻黄条值, own->一技能黄条值, own->二技能黄条值,
                    own->Velgrim后台一技能冷却, own->一技能旋光丸黄条显示计时})
        EXPECT_FLOAT_EQ(v, 0);
}

TEST_F(CindrowTest, TheVelgrimFormIdlesAndWalksOnItsOwnClips) {
    own->特殊形态 = "Velgrim";
    arena.Frames(2);
    EXPECT_EQ(own->角色动画->CurrentStateName(), "待机（Velgrim）");
    arena.director->己方移动按键输入 = {1, 0};
    arena.Frames(3);
    EXPECT_EQ(own->角色动画->CurrentStateName(), "移动（Velgrim）");
    // The stick goes back to rest first because it is the idle state that brings a raised fighter
    // down.
    arena.director->己方移动按键输入 = {0, 0};
    own->滞空(2);
    arena.Frames(1);
    EXPECT_FALSE(own->是否跳跃) << "idle puts a raised fighter back on the ground";
}

// ---- armour by clip -----------------------------------------------------------------------------------

TEST_F(CindrowTest, ArmourFollowsTheClip) {
    ExpectArmourByClip(*own, "某阶段",
                       {
                           {"奥义", 0, false, 3},         {"奥义2", 2, true, 3},          {"奥义", 3, false, 3},
                           {"一技能丸跑", 3, false, 1},   {"二技能针普", 0, false, 1},    {"一技能巨光玉", 2, false, 1},
                           {"二技能荡", 0, true, 0},      {"普攻1段", 2, false, 0},       {"普攻6段刺", 1, false, 0},
                           {"普攻6段火", 2, false, 0},    {"普攻5段普", 0, false, 0},     {"普攻3段", 2, true, 2},
                           {"一技能火", 0, false, 1},     {"二技能荡秋千命中", 0, false, 1}, {"待机", 2, false, 2},
                       });
}

// ---- the toad -----------------------------------------------------------------------------------------

int LiveToads(engine::World& world) { return static_cast<int>(world.FindObjectsOfType<Cindrow蛤蟆脚本>().size()); }

TEST_F(CindrowTest, TheToadArrivesFacingTheFighterAndFollowsTheVelgrimChain) {
    // The direction is set before the form change because the toad takes the fighter's facing when
    // it arrives.
    own->设置朝向(-1);
    EnterVelgrim();
    Cindrow蛤蟆脚本* toad = own->当前蛤蟆();
    ASSERT_NE(toad, nullptr);
    EXPECT_EQ(toad->攻击方向, -1);
    EXPECT_EQ(toad->绑定角色.Get(), own);
    arena.Frames(40);
    EXPECT_EQ(ToadClip(), "蛤蟆待机") << "after its arrival";
    own->使用普攻();
    arena.Frames(6);
    EXPECT_EQ(ToadClip(), "蛤蟆1a");
}

TEST_F(CindrowTest, TheToadStaysWhenTheEnhancedVelgrimStageSendsItAwayWithoutAFormChange) {
    EnterVelgrim();
    engine::GameObject* toad = own->Cindrow蛤蟆.Get();
    // No button is pressed, so the change window passes unused. The stage still starts the toad's
    // departure, and with the form unchanged the same object must go back to its idle clip beside
    // the fighter instead of returning to the pool.
    Stage("普攻5段普");
    ASSERT_TRUE(arena.Until([&] { return ToadClip() == "蛤蟆退场"; }, 30));
    ASSERT_TRUE(arena.Until([&] { return ToadClip() == "蛤蟆待机"; }, 120));
    EXPECT_EQ(own->Cindrow蛤蟆.Get(), toad);
    EXPECT_NEAR(own->当前蛤蟆()->底座变换()->position().x, BaseX(own), 3) << "pulled back to the fighter";
}

TEST_F(CindrowTest, TheToadLeavesAfterTheFormChangeAndTheReferenceIsDroppedThenANewEntryTakesItAgain) {
    EnterVelgrim();
    // Kept as a plain pointer because the fighter drops its own reference once the toad is pooled,
    // and the test must still recognise the object when it is taken again.
    engine::GameObject* toad = own->Cindrow蛤蟆.Get();
    ASSERT_NE(toad, nullptr);
    LeaveVelgrim();
    ASSERT_TRUE(arena.Until([&] { return !toad->activeSelf(); }, 120)) << "the toad never went back to its pool";
    EXPECT_EQ(own->Cindrow蛤蟆.Get(), nullptr) << "the reference to a pooled toad is dropped";
    own->蛤蟆动作("蛤蟆1a");  // nothing to command
    EXPECT_FALSE(toad->activeSelf());
    ASSERT_TRUE(WaitIdle());
    auto* script = toad->GetComponentInChildren<Cindrow蛤蟆脚本>(true);
    // Leftovers planted while the toad lies in the pool. They must be gone after the next entry,
    // or a reused toad would begin with the loop count and hit flag of its last use.
    script->循环次数 = 3;
    script->是否命中 = true;
    EnterVelgrim();
    EXPECT_EQ(own->Cindrow蛤蟆.Get(), toad) << "the pooled toad is taken again";
    EXPECT_TRUE(toad->activeSelf());
    EXPECT_NE(own->当前蛤蟆(), nullptr);
    EXPECT_EQ(script->循环次数, 0) << "a toad from the pool starts over";
    EXPECT_FALSE(script->是否命中);
}

TEST_F(CindrowTest, AToadTakenForAnotherUseIsNeitherCommandedNorDestroyed) {
    EnterVelgrim();
    Cindrow蛤蟆脚本* toad = own->当前蛤蟆();
    ASSERT_NE(toad, nullptr);
    engine::GameObject* root = toad->特效底座.Get();
    // Something else sends the toad back and the pool hands it to another use.
    toad->对象池销毁();
    ASSERT_EQ(ObjectPool::Instance().GetObject(own->技能特效(2)), root);
    // Binding the object to the foe is what makes it someone else's. The test leaves the fighter's
    // own reference alone, so the fighter has to judge ownership by whom the toad is bound to and
    // not by still holding a reference.
    toad->初始化(foe, "敌方", 1, "暂无", 0);
    toad->特效转阶段("蛤蟆待机", 0);
    arena.Frames(2);
    EXPECT_EQ(own->当前蛤蟆(), nullptr);
    own->蛤蟆动作("蛤蟆4a");
    arena.Frames(2);
    EXPECT_EQ(toad->特效动画->CurrentStateName(), "蛤蟆待机");
    own->当前血量 = 0;
    arena.Frames(2);
    ASSERT_TRUE(own->是否死亡);
    EXPECT_TRUE(root->activeSelf());
    EXPECT_FALSE(root->destroyRequested()) << "the fighter destroys only its own toad";
}

TEST_F(CindrowTest, ACopyOfTheFighterDoesNotTakeOverItsToad) {
    EnterVelgrim();
    engine::GameObject* toad = own->Cindrow蛤蟆.Get();
    ASSERT_NE(toad, nullptr);
    // A phantom clone copies the whole fighter, the toad reference with it.
    engine::GameObject* copyRoot = arena.world.Instantiate(*own->底座对象(), {3, -2, 0}, {});
    auto* copy = copyRoot->GetComponentInChildren<Cindrow>(true);
    ASSERT_NE(copy, nullptr);
    arena.Frames(1);
    EXPECT_EQ(copy->当前蛤蟆(), nullptr) << "the toad is bound to the original";
    // Death destroys a fighter's toad, so killing the copy is the case in which a reference taken
    // over by copying would cost the original its toad.
    copy->当前血量 = 0;
    arena.Frames(2);
    ASSERT_TRUE(copy->是否死亡);
    EXPECT_TRUE(toad->activeSelf());
    EXPECT_FALSE(toad->destroyRequested());
    EXPECT_EQ(own->当前蛤蟆()->特效底座.Get(), toad);
}

TEST_F(CindrowTest, DyingInVelgrimDestroysTheToadAndThePoolNeverHandsItOutAgain) {
    EnterVelgrim();
    // Held as a Ref because it reads null once the object is destroyed, whereas a plain pointer
    // would be left dangling and could not be checked.
    engine::Ref<engine::GameObject> toad = own->Cindrow蛤蟆;
    ASSERT_NE(toad, nullptr);
    own->当前血量 = 0;
    arena.Frames(2);
    EXPECT_EQ(toad, nullptr);
    engine::GameObject* again = ObjectPool::Instance().GetObject(own->技能特效(2));
    ASSERT_NE(again, nullptr);
    EXPECT_NE(engine::Ref<engine::GameObject>(again), toad);
    EXPECT_EQ(LiveToads(arena.world), 1);
}

TEST_F(CindrowTest, AToadReplacedByANewEntryLeavesAtItsDeparture) {
    EnterVelgrim();
    engine::GameObject* first = own->Cindrow蛤蟆.Get();
    LeaveVelgrim();  // the first toad sings its departure
    EnterVelgrim();  // back before it left: a second toad
    engine::GameObject* second = own->Cindrow蛤蟆.Get();
    ASSERT_NE(second, nullptr);
    // Two different objects show that the first toad had not yet gone back to the pool when the
    // second was taken. From here the fighter refers only to the second, and the first has to
    // leave without it.
    ASSERT_NE(second, first);
    arena.Frames(120);
    EXPECT_FALSE(first->activeSelf()) << "a toad the fighter no longer owns must not stay for ever";
    EXPECT_TRUE(second->activeSelf());
    EXPECT_EQ(own->当前蛤蟆()->特效底座.Get(), second);
}

TEST_F(CindrowTest, ThePuddlesWalkForwardByTwoAndOnlyTheLastLaunchesHard) {
    std::set<int> offsets;
    std::set<int> hardOnes;
    own->生成特效(0, "荡秋千后续水坑", 3);
    for (int i = 0; i < 90; ++i) {
        arena.Frames(1);
        for (攻击框* box : arena.world.FindObjectsOfType<攻击框>()) {
            // Boxes of other moves are skipped, and so are boxes without a bound effect, since the
            // offset is measured from that effect's base.
            if (box->说明 != "荡秋千水坑" || !box->绑定特效) continue;
            const float dx = box->transform()->position().x - box->绑定特效->底座变换()->position().x;
            // Rounded to whole tenths so that small position noise does not make one puddle look
            // like two: 4.03 becomes 40, the same as 4.0. The set then holds each offset once,
            // however many frames its box lives.
            offsets.insert(static_cast<int>(std::lround(dx * 10)));
            if (box->对站立参数 >= 10) hardOnes.insert(static_cast<int>(std::lround(dx * 10)));
        }
    }
    EXPECT_EQ(offsets, (std::set<int>{20, 40, 60, 80, 100}));
    EXPECT_EQ(hardOnes, (std::set<int>{100})) << "only the last puddle launches hard";
}

TEST(CindrowEffectTest, TheUltimateLineGoesOnlyToTheListedObjectNames) {
    for (const char* name : {"六道集结天道(Clone)", "六道天道(Clone)", "六道修罗道(Clone)", "六道地狱道(Clone)",
                             "六道畜生道(Clone)", "六道人间道(Clone)", "六道饿鬼道(Clone)", "Nolvath(Clone)"})
        EXPECT_FALSE(Cindrow特效脚本::彩蛋字幕(name).empty()) << name;
    // Near misses showing that the whole object name must match: the suffix missing, the suffix
    // doubled, a fighter that is not listed, and no name at all.
    for (const char* name : {"六道天道", "Nolvath", "Nolvath(Clone)(Clone)", "占位角色(Clone)", ""})
        EXPECT_TRUE(Cindrow特效脚本::彩蛋字幕(name).empty()) << name;
    EXPECT_NE(Cindrow特效脚本::彩蛋字幕("六道集结天道(Clone)").find("Cindrow"), std::string::npos)
        << "the line of resolve says the fighter's own name";
}

// ---- the HUD and the screen ----------------------------------------------------------------------------

class CindrowHudTest : public ::testing::Test {
protected:
    RosterArena arena;
    显示UI脚本* hud = nullptr;
    Cindrow* own = nullptr;
    占位角色* foe = nullptr;
    RadialBlur* blur = nullptr;

    void SetUp() override {
        arena.world.CreateObject("全局管理脚本")->AddComponent<全局管理脚本>();
        hud = HUD布局::创建战斗HUD(arena.world);
        engine::GameObject* camera = arena.world.CreateObject("Main Camera");
        camera->AddComponent<engine::Camera>();
        blur = camera->AddComponent<RadialBlur>();
        own = arena.Spawn<Cindrow>("Cindrow", "己方", 0);
        foe = arena.Spawn<占位角色>("占位角色", "敌方", 5);
        ASSERT_NE(own, nullptr);
        ASSERT_NE(foe, nullptr);
        foe->总血量 = foe->当前血量 = 1000000;
        // Binding has to come before the first frame, because the fighter pushes its icons in that
        // frame and the HUD must already be showing this fighter to receive them.
        hud->UI绑定(own, "己方");
        arena.Frames(1);  // the fighter's start hook pushes its icons
    }
    std::string One() const { return hud->己方一技能图标->sprite; }
    std::string Two() const { return hud->己方二技能图标->sprite; }
    void EnterVelgrim() {
        // Presses once per frame until the form flips, for at most 60 frames, and returns in the
        // middle of the stage without waiting for idle.
        own->攻击转阶段("普攻5段", "普攻5段", 0);
        for (int i = 0; i < 60 && !own->是Velgrim(); ++i) {
            own->使用普攻();
            arena.Frames(1);
        }
        ASSERT_TRUE(own->是Velgrim());
    }
};

TEST_F(CindrowHudTest, EachFormShowsItsIconsAndSwitchingInShowsTheDefaultOnes) {
    EXPECT_EQ(One(), "Cindrow一技能");
    EXPECT_EQ(Two(), "Cindrow二技能");
    EXPECT_EQ(hud->己方奥义图标->sprite, "Cindrow奥义");
    EnterVelgrim();
    EXPECT_EQ(One(), "Velgrim一技能");
    EXPECT_EQ(Two(), "Velgrim二技能");
    own->切换上场();
    EXPECT_EQ(One(), "Cindrow一技能") << "pushed whatever the form";
    arena.Frames(30);
    EXPECT_EQ(One(), "Cindrow一技能") << "they stay until the next form change";
    EXPECT_TRUE(own->是Velgrim());
}

TEST_F(CindrowHudTest, TheUltimateInVelgrimLeavesTheIconsToTheNextFrame) {
    EnterVelgrim();
    arena.Frames(40);
    own->当前奥义点数 = 4;
    own->使用奥义();
    EXPECT_EQ(One(), "Velgrim一技能");
    arena.Frames(1);
    EXPECT_EQ(One(), "Cindrow一技能");
    EXPECT_EQ(Two(), "Cindrow二技能");
}

TEST_F(CindrowHudTest, TheUltimatesLastHitInvertsTheScreenAndGreetsOnlyTheListedOpponents) {
    engine::GameObject* object =
        own->生成攻击特效(own->技能特效(3), {0, -2}, {1, 1}, 1, "Cindrow奥义蛤蟆背景", own, "己方", "暂无", 0);
    ASSERT_NE(object, nullptr);
    auto* effect = object->GetComponentInChildren<Cindrow特效脚本>(true);
    ASSERT_NE(effect, nullptr);
    // Emptied first so that text left from earlier cannot pass for a line shown by the callback.
    hud->字幕显示文本->text = "";
    effect->命中回调("Cindrow奥义彩蛋检测", own, foe);
    EXPECT_TRUE(blur->是否启用) << "the inversion runs without a line too";
    EXPECT_EQ(hud->字幕显示文本->text, "");
    // The first inversion has to run out, or the second check could not tell a new one from the
    // one still running.
    arena.Frames(30);
    ASSERT_FALSE(blur->是否启用);
    // The greeting is looked up by the name of the opponent's base object, so renaming the
    // placeholder is enough to make it a listed opponent.
    foe->底座对象()->name = "Nolvath(Clone)";
    effect->命中回调("Cindrow奥义彩蛋检测", own, foe);
    EXPECT_TRUE(blur->是否启用);
    EXPECT_EQ(hud->字幕显示文本->text, Cindrow特效脚本::彩蛋字幕("Nolvath(Clone)"));
    EXPECT_NE(hud->字幕显示文本->text.find("Nolvath"), std::string::npos);
    EXPECT_FLOAT_EQ(hud->字幕显示倒计时, 2);
}

// ---- the computer opponent -------------------------------------------------------------------------------

struct OpponentCase {
    const char* name;
    const char* state;
    bool velgrim;
    float h, v;
    bool targetAttacking;
    int points;
    const char* expected;
};

class CindrowOpponentTest : public CindrowTest, public ::testing::WithParamInterface<OpponentCase> {};

TEST_P(CindrowOpponentTest, TheHookPressesWhatItsRowsSay) {
    const OpponentCase& c = GetParam();
    人机控制脚本* ai = own->人机控制器.Get();
    ASSERT_NE(ai, nullptr);
    own->特殊形态 = c.velgrim ? "Velgrim" : "暂无";
    ai->人机状态 = c.state;
    ai->锁定目标 = foe;
    // The distances are written in, not measured, so the fighters need not be moved. The hook is
    // called directly with no frame between, which leaves no chance for them to be recalculated
    // from the real positions.
    ai->当前水平距离 = c.h;
    ai->当前竖直距离 = c.v;
    foe->攻击状态 = c.targetAttacking ? "普攻" : "无";
    foe->替身冷却计时 = 5;
    // Low health lets the ultimate count as a kill in the rows that grant four points.
    foe->当前血量 = 1000;
    own->当前奥义点数 = c.points;
    own->困难人机自定义(ai);
    EXPECT_EQ(own->攻击状态, c.expected);
    EXPECT_FALSE(ai->困难人机是否通用) << "the hook keeps the controller calling it";
}

// Several rows sit close to a limit or differ only in the controller's state. At 12.5 the Velgrim
// skill one is pressed in 追击, whose limit is 13, but not in 攻击, whose limit is 12. At 30 with four
// points the ultimate is used in 攻击 and withheld in 追击.
INSTANTIATE_TEST_SUITE_P(
    Rows, CindrowOpponentTest,
    ::testing::Values(OpponentCase{"AttackSkillTwoOnAnAttackingTarget", "攻击", false, 15, 2, true, 0, "二技能荡"},
                      OpponentCase{"AttackSkillOneWithin12", "攻击", false, 11, 2, false, 0, "一技能火"},
                      OpponentCase{"AttackNothingBeyond12", "攻击", false, 13, 2, false, 0, "无"},
                      OpponentCase{"AttackUltimateKill", "攻击", false, 30, 5, false, 4, "奥义"},
                      OpponentCase{"ChaseSkillOneWithin18", "追击", false, 17, 2, false, 0, "一技能火"},
                      OpponentCase{"ChaseNeverUltimate", "追击", false, 30, 5, false, 4, "无"},
                      OpponentCase{"AttackVelgrimSkillOneWithin12", "攻击", true, 11.5f, 2, false, 0, "一技能丸跑"},
                      OpponentCase{"ChaseVelgrimSkillOneWithin13", "追击", true, 12.5f, 2, false, 0, "一技能丸跑"},
                      OpponentCase{"AttackVelgrimNothingBeyond12", "攻击", true, 12.5f, 2, false, 0, "无"},
                      OpponentCase{"AttackVelgrimSkillTwoWithin10", "攻击", true, 9, 2, true, 0, "二技能针普"},
                      OpponentCase{"EvadeSkillTwoWithin16", "走位", false, 15, 2, true, 0, "二技能荡"},
                      OpponentCase{"EvadeVelgrimSkillTwoWithin10", "走位", true, 9, 2, true, 0, "二技能针普"},
                      OpponentCase{"EvadeNothingOnAnIdleTarget", "走位", false, 5, 1, false, 0, "无"},
                      OpponentCase{"OtherStatesDoNothing", "待机", false, 5, 1, true, 4, "无"}),
    [](const ::testing::TestParamInfo<OpponentCase>& info) { return std::string(info.param.name); });

// Without a locked target the kill check and every "target attacking" row stay quiet, while the
// rows that read only the distances and the fighter's own state still press their buttons.
struct NoTargetCase {
    const char* name;
    const char* state;
    bool velgrim;
    // When false, both skills are put on cooldown, which leaves the normal attack and the ultimate
    // as possible presses.
    bool cooldownsReady;
    const char* stage;  // the stage the fighter is in (nullptr = idle)
    const char* expected;
};

class CindrowNoTargetTest : public CindrowTest, public ::testing::WithParamInterface<NoTargetCase> {};

TEST_P(CindrowNoTargetTest, OnlyTheRowsThatReadTheTargetStayQuiet) {
    const NoTargetCase& c = GetParam();
    人机控制脚本* ai = own->人机控制器.Get();
    ASSERT_NE(ai, nullptr);
    own->特殊形态 = c.velgrim ? "Velgrim" : "暂无";
    if (!c.cooldownsReady) own->一技能冷却计时 = own->二技能冷却计时 = 5;
    if (c.stage) {
        Stage(c.stage);
        // Written after the stage is entered. Together with the running timer, the open window is
        // what a press needs to go from 一技能火 to 普攻5段.
        own->普攻可接 = true;
        own->普攻强化计时 = 1;
    }
    ai->人机状态 = c.state;
    ai->锁定目标 = nullptr;
    // The target is close and four points are granted below, so distance and points cannot be what
    // holds back the ultimate or skill two; the missing target is.
    ai->当前水平距离 = 1;
    ai->当前竖直距离 = 0;
    own->当前奥义点数 = 4;
    own->困难人机自定义(ai);
    EXPECT_EQ(own->攻击状态, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, CindrowNoTargetTest,
    ::testing::Values(NoTargetCase{"AttackSkillOneButNoUltimateOrSkillTwo", "攻击", false, true, nullptr, "一技能火"},
                      NoTargetCase{"ChaseVelgrimSkillOne", "追击", true, true, nullptr, "一技能丸跑"},
                      NoTargetCase{"AttackNormalFromAListedStage", "攻击", false, false, "一技能火", "普攻5段"},
                      NoTargetCase{"AttackNothingWhileEverythingCoolsDown", "攻击", false, false, nullptr, "无"},
                      NoTargetCase{"EvadeWaitsForTheTarget", "走位", false, true, nullptr, "无"}),
    [](const ::testing::TestParamInfo<NoTargetCase>& info) { return std::string(info.param.name); });

TEST_F(CindrowTest, TheHookChainsIntoTheNormalAttackFromTheListedStages) {
    人机控制脚本* ai = own->人机控制器.Get();
    ASSERT_NE(ai, nullptr);
    ai->人机状态 = "攻击";
    ai->锁定目标 = foe;
    ai->当前水平距离 = 19;
    ai->当前竖直距离 = 1;
    // With both skills cooling down they cannot be chosen, so the step into 普攻5段 must come from
    // the hook's normal-attack row.
    own->一技能冷却计时 = own->二技能冷却计时 = 5;
    Stage("一技能火");
    own->普攻可接 = true;
    own->普攻强化计时 = 1;
    own->困难人机自定义(ai);
    EXPECT_EQ(own->攻击状态, "普攻5段");
}

}  // namespace
