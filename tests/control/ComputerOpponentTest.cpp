/*
 * Pins down how the computer opponent 人机控制脚本 behaves, piece by piece, from its per-level numbers
 * to the actions it asks of its fighter. The tests put fighters on a scene, attach an opponent to
 * one of them, and then either call a single method on prepared fields or let real frames run. The
 * opponent's work goes from target search through position and attack judgement to a state, and
 * that state decides movement, skills and delayed actions. Most expectations read the opponent's
 * public fields, the fighter's 输入方向, or the log of requested actions that RecordingFighter keeps.
 * Setup order matters in the direct tests: the target is locked before the case changes its
 * fields, and the state is set last before the call.
 */
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "control/人机控制脚本.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/headless/ScratchDataFolder.h"
#include "fighter/Character.h"
#include "fighter/战斗对象缓存.h"
#include "fighter/攻击特效脚本.h"
#include "state/E_人机难度.h"

#include "OpponentScene.h"

namespace {

using 待释放 = 人机控制脚本::E_待释放动作;

// ---- difficulty parameters ----------------------------------------------------------------------

using ComputerDifficultyTest = OpponentScene;

// The rows run on one opponent, so values carry over from level to level unless the change
// rewrites them. The last row shows this best: 超凡 leaves 思考间隔 at 0.045, and 地狱 must bring it back
// to 0.12.
TEST_F(ComputerDifficultyTest, EachLevelAppliesItsRowAtTheNextFrameEvenWhileOff) {
    // The five numbers stand for 思考间隔, 动作承诺时间, 锁定刷新间隔, 替身判定间隔 and 替身触发概率, in that order.
    struct Row {
        E_人机难度 level;
        float think, commit, lock, interval, chance;
    };
    // 简单 pairs an interval of 999 s with a chance of 0. 地狱 also has a chance of 0 but keeps a
    // short interval of 0.3 s, so a zero chance does not imply a long interval.
    const Row rows[] = {
        {E_人机难度::简单, 0.35f, 0.08f, 0.35f, 999, 0},      {E_人机难度::一般, 0.2f, 0.1f, 0.22f, 1, 0.65f},
        {E_人机难度::困难, 0.12f, 0.12f, 0.15f, 0.8f, 0.65f}, {E_人机难度::极难, 0.08f, 0.12f, 0.1f, 0.5f, 0.75f},
        {E_人机难度::超凡, 0.045f, 0.1f, 0.06f, 0.5f, 0.9f},  {E_人机难度::地狱, 0.12f, 0.2f, 0.15f, 0.3f, 0},
    };
    RecordingFighter* s = Fighter("己方", {0, 0});
    auto* ai = s->gameObject()->AddComponent<人机控制脚本>();  // off: 是否启用人机 stays false
    for (const Row& row : rows) {
        // "地狱" plays with the template values even right after another level.
        ai->人机难度 = row.level;
        // One frame must be enough, because the level is compared with 上一次难度 in the frame update
        // even while 是否启用人机 is false.
        Frames(1);
        SCOPED_TRACE(static_cast<int>(row.level));
        EXPECT_EQ(ai->上一次难度, row.level);
        EXPECT_FLOAT_EQ(ai->思考间隔, row.think);
        EXPECT_FLOAT_EQ(ai->动作承诺时间, row.commit);
        EXPECT_FLOAT_EQ(ai->锁定刷新间隔, row.lock);
        EXPECT_FLOAT_EQ(ai->替身判定间隔, row.interval);
        EXPECT_FLOAT_EQ(ai->替身触发概率, row.chance);
    }
}

// The authored values lie outside the permitted ranges, and the copy must come out with each
// pulled to its nearest limit: 0.001 rises to 0.02, -1 rises to 0 and 1.5 falls to 1. The template
// is built outside the world, so the values are in place before a copy exists.
TEST_F(ComputerDifficultyTest, TheHellLevelKeepsTheTemplateValuesClampedAsEveryLevel) {
    auto tpl = std::make_unique<engine::GameObject>("人机模板");
    engine::GameObject* body = tpl->CreateChild("角色位置");
    body->AddComponent<RecordingFighter>();
    auto* authored = body->AddComponent<人机控制脚本>();
    authored->人机难度 = E_人机难度::地狱;
    authored->思考间隔 = 0.001f;
    authored->动作承诺时间 = -1;
    authored->锁定刷新间隔 = 0;
    authored->替身判定间隔 = 0.01f;
    authored->替身触发概率 = 1.5f;
    authored->水平边缘警戒距离 = 0;
    authored->竖直边缘警戒距离 = 0.05f;
    authored->待释放最小时间 = 0;
    // A maximum below the minimum would turn the delay range upside down. Both ends come out at
    // 0.02, which leaves a range of zero width that can still be drawn from.
    authored->待释放最大时间 = -1;
    // At a factor of 1 the line that ends an edge escape would coincide with the line that starts
    // it, and the fighter could flip direction there. The floor of 1.1 keeps a gap between them.
    authored->边缘退出距离倍率 = 1;

    // No frame runs between this call and the checks, so binding the fighter and clamping the
    // values must both be finished when Instantiate returns.
    engine::GameObject* copy = world.Instantiate(*tpl);
    人机控制脚本* ai = copy->GetComponentInChildren<人机控制脚本>(true);
    ASSERT_NE(ai, nullptr);
    // The copy has to drive its own fighter. A pointer still aimed at the template's fighter would
    // pass a plain null check, hence the comparison with the copy's child.
    EXPECT_EQ(ai->绑定角色.Get(), copy->GetComponentInChildren<RecordingFighter>(true));
    EXPECT_FLOAT_EQ(ai->思考间隔, 0.02f);
    EXPECT_FLOAT_EQ(ai->动作承诺时间, 0);
    EXPECT_FLOAT_EQ(ai->锁定刷新间隔, 0.03f);
    EXPECT_FLOAT_EQ(ai->替身判定间隔, 0.05f);
    EXPECT_FLOAT_EQ(ai->替身触发概率, 1);
    EXPECT_FLOAT_EQ(ai->水平边缘警戒距离, 0.1f);
    EXPECT_FLOAT_EQ(ai->竖直边缘警戒距离, 0.1f);
    EXPECT_FLOAT_EQ(ai->待释放最小时间, 0.02f);
    EXPECT_FLOAT_EQ(ai->待释放最大时间, 0.02f);
    EXPECT_FLOAT_EQ(ai->边缘退出距离倍率, 1.1f);
}

// Values chosen under the old level must not leak into the new one: a delay or commitment drawn
// for 困难 would otherwise still hold after the switch to 极难.
TEST_F(ComputerDifficultyTest, AChangeRestartsTheCountdownsAndDropsThePendingActionAndTheEdgeEscape) {
    RecordingFighter* s = Fighter("己方", {0, 0});
    人机控制脚本* ai = Drive(s, E_人机难度::困难);
    ai->是否启用人机 = false;  // nothing but the change itself runs
    // The countdowns start at 0.5 so that a reset to 0 can be told from a field nobody touched.
    // With the opponent off they do not tick either, which is why the unchanged-level check can
    // expect exactly 0.5.
    ai->思考计时 = ai->动作承诺计时 = ai->替身判定计时 = ai->待释放计时 = 0.5f;
    ai->锁定刷新计时 = 0.5f;
    ai->待释放动作 = 待释放::秘卷;
    ai->正在脱离左边缘 = ai->正在脱离下边缘 = true;

    Frames(1);  // the same level: nothing changes
    EXPECT_EQ(ai->待释放动作, 待释放::秘卷);
    EXPECT_FLOAT_EQ(ai->思考计时, 0.5f);

    ai->人机难度 = E_人机难度::极难;
    Frames(1);
    EXPECT_EQ(ai->思考计时, 0);
    EXPECT_EQ(ai->动作承诺计时, 0);
    EXPECT_EQ(ai->替身判定计时, 0);
    EXPECT_EQ(ai->待释放计时, 0);
    EXPECT_EQ(ai->待释放动作, 待释放::无);
    EXPECT_FALSE(ai->正在脱离左边缘 || ai->正在脱离右边缘 || ai->正在脱离下边缘 || ai->正在脱离上边缘);
    EXPECT_FLOAT_EQ(ai->锁定刷新计时, 0.5f);  // the target search keeps its rhythm
    EXPECT_FLOAT_EQ(ai->思考间隔, 0.08f);
}

// ---- lifecycle ------------------------------------------------------------------------------------

using ComputerLifecycleTest = OpponentScene;

// Two separate switches silence the opponent: 是否启用人机 on the opponent and 是否脱战 on its fighter. Both
// are tested with a foe only 2 units away, so a lack of targets cannot explain the silence.
TEST_F(ComputerLifecycleTest, ItIsIdleUntilSwitchedOnAndWhileItsFighterIsOutOfTheBattle) {
    RecordingFighter* s = Fighter("敌方", {0, 0});
    RecordingFighter* t = Fighter("己方", {2, 0});
    人机控制脚本* ai = Drive(s, E_人机难度::一般);
    ai->是否启用人机 = false;
    Frames(10);
    EXPECT_EQ(ai->锁定目标, nullptr);
    EXPECT_EQ(ai->人机状态, "待机");
    EXPECT_TRUE(s->calls.empty());

    ai->是否启用人机 = true;
    Frames(1);
    EXPECT_EQ(ai->锁定目标.Get(), t);
    EXPECT_EQ(ai->人机状态, "攻击");  // the first thinking step comes with the first frame
    // Three actions in a single frame are possible because the fighter only records the requests
    // and starts no cooldown. TakeCalls() also empties the log, which the check for an empty list
    // after 是否脱战 depends on.
    EXPECT_EQ(s->TakeCalls(), "二技能,一技能,普攻");

    s->是否脱战 = true;
    Frames(10);
    EXPECT_TRUE(s->calls.empty());
}

// A lost target has to reset everything derived from it: state, commitment, pending action,
// distances, judgement flags and input. A leftover input would keep the fighter walking toward
// nobody.
TEST_F(ComputerLifecycleTest, LosingTheTargetReturnsToIdleAndCancelsThePendingAction) {
    RecordingFighter* s = Fighter("己方", {0, 0});
    RecordingFighter* t = Fighter("敌方", {3, 0});
    人机控制脚本* ai = Drive(s, E_人机难度::困难);
    Frames(1);
    ASSERT_EQ(ai->锁定目标.Get(), t);
    ai->待释放动作 = 待释放::通灵;
    // With 5 s left the action cannot come due in the next frame, so its disappearance can only
    // mean that it was cancelled.
    ai->待释放计时 = 5;

    // The loss must show one frame later, although the regular search of 困难 comes only every 0.15
    // s. The validity of the held target is therefore checked apart from the search.
    t->当前血量 = 0;
    Frames(1);
    EXPECT_EQ(ai->锁定目标, nullptr);
    EXPECT_EQ(ai->人机状态, "待机");
    EXPECT_EQ(ai->承诺状态, "待机");
    EXPECT_EQ(ai->待释放动作, 待释放::无);
    EXPECT_EQ(ai->待释放计时, 0);
    EXPECT_EQ(ai->当前水平距离, 0);
    EXPECT_EQ(ai->当前平面距离, 0);
    EXPECT_FALSE(ai->攻击状态 || ai->位置状态 || ai->水平追击 || ai->竖直追击);
    EXPECT_EQ(s->输入方向.x, 0);
    EXPECT_EQ(s->输入方向.y, 0);
}

// ---- target choice --------------------------------------------------------------------------------

using ComputerTargetTest = OpponentScene;

// The four candidates that must be skipped stand at distances 1, 2, 3 and 0, closer than the
// expected target at 6. Dropping one of the filters would make the search pick the wrong fighter.
TEST_F(ComputerTargetTest, TheNearestLiveFoeWinsAndAlliesTheDeadAndTheAbsentAreSkipped) {
    RecordingFighter* s = Fighter("己方", {0, 0});
    Fighter("敌方", {10, 0});
    // Standing on the negative side also checks that distance is taken without its sign: -6 counts
    // as 6, which beats 10 but would not be reported as -6.
    RecordingFighter* near = Fighter("敌方", {-6, 0});
    Fighter("己方", {1, 0});                        // an ally
    Fighter("敌方", {2, 0})->当前血量 = 0;           // dead
    Fighter("敌方", {3, 0})->是否脱战 = true;        // out of the battle
    Fighter("敌方", {0, 0})->底座位置 = nullptr;     // no base
    人机控制脚本* ai = Drive(s, E_人机难度::困难);
    ai->更新锁定目标();
    EXPECT_EQ(ai->锁定目标.Get(), near);
    EXPECT_FLOAT_EQ(ai->当前水平距离, 6);  // the search measures the new target at once
}

// The side string is not compared for plain inequality. 己方 hunts 敌方, while this third side hunts
// 己方, so the 敌方 fighter at distance 1 is passed over for the 己方 fighter at 4.
TEST_F(ComputerTargetTest, AFighterOfAnyOtherSideHuntsTheOwnSide) {
    RecordingFighter* s = Fighter("幻分身", {0, 0});
    Fighter("敌方", {1, 0});
    RecordingFighter* own = Fighter("己方", {4, 0});
    人机控制脚本* ai = Drive(s, E_人机难度::一般);
    ai->更新锁定目标();
    EXPECT_EQ(ai->锁定目标.Get(), own);
}

TEST_F(ComputerTargetTest, TheLockReachesFiftyUnitsOfPlanarDistanceAndNoFurther) {
    RecordingFighter* s = Fighter("己方", {0, 0});
    RecordingFighter* t = Fighter("敌方", {30, 40});  // 50 on the plane
    人机控制脚本* ai = Drive(s, E_人机难度::困难);
    ai->更新锁定目标();
    EXPECT_EQ(ai->锁定目标.Get(), t);
    EXPECT_TRUE(ai->锁定目标有效());

    Place(t, {30, 40.01f});
    EXPECT_FALSE(ai->锁定目标有效());
    // A search that finds nobody leaves the old lock standing, even an invalid one. Dropping it is
    // the job of 锁定丢失(), so a caller needs the validity check as well as the search.
    ai->更新锁定目标();  // nobody in reach: the previous target stays
    EXPECT_EQ(ai->锁定目标.Get(), t);
    ai->锁定丢失();
    EXPECT_EQ(ai->锁定目标, nullptr);
}

// The three foes are all 5 units away, since 3 and 4 also give 5. A candidate replaces the best
// one so far only when it is strictly nearer, so the list order settles ties.
TEST_F(ComputerTargetTest, AmongEqualDistancesTheFirstListedWinsEvenOverTheCurrentTarget) {
    RecordingFighter* s = Fighter("己方", {0, 0});
    RecordingFighter* first = Fighter("敌方", {-5, 0});
    RecordingFighter* second = Fighter("敌方", {3, 4});
    RecordingFighter* third = Fighter("敌方", {5, 0});
    人机控制脚本* ai = Drive(s, E_人机难度::困难);
    // The last of the three is made the current target to show that holding the lock earns no
    // preference in a tie.
    ai->锁定目标 = third;
    ai->更新锁定目标();
    EXPECT_EQ(ai->锁定目标.Get(), first);

    // Strictly nearer beats the list order.
    Place(second, {3, 3.99f});
    // 3 and 3.99 give about 4.992, just under the 5 of the first foe, so the second one wins in
    // spite of its later place in the list.
    ai->更新锁定目标();
    EXPECT_EQ(ai->锁定目标.Get(), second);
}

// Between searches the opponent stays with its target even if a closer foe appears. The interval
// of 0.15 s is 9 frames, so the checks sit at 7 frames (0.117 s) and 10 frames (0.167 s) after the
// first search to stay clear of rounding.
TEST_F(ComputerTargetTest, ANearerFoeIsTakenAtTheNextSearchOnly) {
    RecordingFighter* s = Fighter("己方", {0, 0});
    RecordingFighter* far = Fighter("敌方", {10, 0});
    RecordingFighter* later = Fighter("敌方", {20, 0});
    人机控制脚本* ai = Drive(s, E_人机难度::困难);  // a search every 0.15 s
    Frames(1);
    ASSERT_EQ(ai->锁定目标.Get(), far);
    Place(later, {2, 0});
    Frames(7);  // 7/60 s < 0.15 s
    EXPECT_EQ(ai->锁定目标.Get(), far);
    EXPECT_FLOAT_EQ(ai->当前水平距离, 10);
    Frames(3);  // 10/60 s > 0.15 s
    EXPECT_EQ(ai->锁定目标.Get(), later);
    EXPECT_FLOAT_EQ(ai->当前水平距离, 2);
}

// ---- position, attack judgement and state choice -------------------------------------------------

using ComputerThinkingTest = OpponentScene;

// The attack position is a rectangle of 4.5 by 1 around the fighter, not a circle. The axes are
// judged separately, so at (4.51, 0) only 水平追击 is set, while (-5, 2) sets both chase flags.
TEST_F(ComputerThinkingTest, TheAttackPositionIncludesItsBorders) {
    struct Case {
        Vec2 target;
        bool inside, chaseX, chaseY;
    };
    const Case cases[] = {
        {{4.5f, 1}, true, false, false},    {{-4.5f, -1}, true, false, false}, {{4.51f, 0}, false, true, false},
        {{0, 1.01f}, false, false, true},   {{-5, 2}, false, true, true},
    };
    RecordingFighter* s = Fighter("己方", {0, 0});
    RecordingFighter* t = Fighter("敌方", {0, 0});
    人机控制脚本* ai = Drive(s, E_人机难度::困难);
    for (const Case& c : cases) {
        Place(t, c.target);
        Lock(ai, t);
        ai->更新位置状态();
        SCOPED_TRACE(testing::Message() << c.target.x << "," << c.target.y);
        EXPECT_EQ(ai->位置状态, c.inside);
        EXPECT_EQ(ai->水平追击, c.chaseX);
        EXPECT_EQ(ai->竖直追击, c.chaseY);
    }
    ai->清空锁定目标();
    // The flags are set by hand first, because a call without a target must clear old results and
    // not just return early.
    ai->位置状态 = ai->水平追击 = true;
    ai->更新位置状态();
    EXPECT_FALSE(ai->位置状态 || ai->水平追击 || ai->竖直追击);
}

// Covers 更新攻击状态(), whose rule grows with the level. 简单 looks at its two skills and whether the
// target is being hit, 一般 wants to attack a free target, and 困难 weighs armour, invincibility and
// ready resources.
TEST_F(ComputerThinkingTest, TheWishToAttackFollowsTheDifficulty) {
    struct Case {
        const char* what;
        E_人机难度 level;
        bool before;  // 攻击状态 before the judgement
        std::function<void(Character& s, Character& t)> setUp;
        bool expected;
    };
    // Puts the four resources on cooldown as a common starting point, so that a case can open just
    // the one it is about. The 5 only has to be above 0, as no time passes here.
    auto busy = [](Character& c) { c.一技能冷却计时 = c.二技能冷却计时 = c.秘卷冷却计时 = c.通灵冷却计时 = 5; };
    // Except for the two "keeps" rows, 攻击状态 starts at the opposite of the expected value, so a
    // judgement that leaves the flag alone cannot pass. Those two rows want just that: at 一般 a
    // target being hit leaves the earlier wish as it was.
    const Case cases[] = {
        {"easy: both skills cooling, target free", E_人机难度::简单, true, [&](Character& s, Character&) { busy(s); }, false},
        {"easy: skill 2 ready", E_人机难度::简单, false,
         [&](Character& s, Character&) { busy(s); s.二技能冷却计时 = 0; }, true},
        {"easy: skill 1 ready", E_人机难度::简单, false,
         [&](Character& s, Character&) { busy(s); s.一技能冷却计时 = 0; }, true},
        {"easy: target being hit", E_人机难度::简单, false,
         [&](Character& s, Character& t) { busy(s); t.受击状态 = "僵直"; }, true},
        {"normal: target free", E_人机难度::一般, false, [&](Character& s, Character&) { busy(s); }, true},
        {"normal: target hit keeps the wish off", E_人机难度::一般, false,
         [&](Character&, Character& t) { t.受击状态 = "僵直"; }, false},
        {"normal: target hit keeps the wish on", E_人机难度::一般, true,
         [&](Character& s, Character& t) { busy(s); t.受击状态 = "僵直"; }, true},
        {"hard: equal armour", E_人机难度::困难, false, [&](Character& s, Character&) { busy(s); }, true},
        {"hard: weaker armour, all cooling, target free", E_人机难度::困难, true,
         [&](Character& s, Character& t) { busy(s); t.霸体等级 = 1; }, false},
        {"hard: weaker armour but the scroll ready", E_人机难度::困难, false,
         [&](Character& s, Character& t) { busy(s); s.秘卷冷却计时 = 0; t.霸体等级 = 1; }, true},
        {"hard: weaker armour but the target hit", E_人机难度::困难, false,
         [&](Character& s, Character& t) { busy(s); t.霸体等级 = 1; t.受击状态 = "躺地"; }, true},
        {"hard: invincible target", E_人机难度::困难, true, [&](Character&, Character& t) { t.是否无敌 = true; }, false},
        {"hard: full-armour target", E_人机难度::困难, true, [&](Character&, Character& t) { t.霸体等级 = 3; }, false},
        {"hard: own full armour faces an invincible target", E_人机难度::困难, false,
         [&](Character& s, Character& t) { busy(s); s.霸体等级 = 3; t.是否无敌 = true; }, true},
        {"hard: both invincible, target not in full armour", E_人机难度::困难, false,
         [&](Character& s, Character& t) { s.是否无敌 = t.是否无敌 = true; t.霸体等级 = 2; }, true},
        {"hard: invincible against an attacking full-armour target", E_人机难度::困难, true,
         [&](Character& s, Character& t) {
             // Being invincible does not help against a full-armour target in the middle of an
             // attack. The next case differs only in the missing attack, and there the wish to
             // attack is on.
             s.是否无敌 = true;
             t.霸体等级 = 3;
             t.攻击状态 = "二技能";
         },
         false},
        {"hard: invincible against an idle full-armour target", E_人机难度::困难, false,
         [&](Character& s, Character& t) { s.是否无敌 = true; t.霸体等级 = 3; }, true},
    };
    // Earlier pairs stay in the world while later cases run. That does no harm, since the target
    // is locked by hand for each pair and no search takes part.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RecordingFighter* s = Fighter("己方", {0, 0});
        RecordingFighter* t = Fighter("敌方", {2, 0});
        人机控制脚本* ai = Drive(s, c.level);
        Lock(ai, t);
        c.setUp(*s, *t);
        ai->攻击状态 = c.before;
        ai->更新攻击状态();
        EXPECT_EQ(ai->攻击状态, c.expected);
    }
}

// A state change starts a timer, and until it runs out a different wish is ignored. Being hit and
// a forced evasion are the two exceptions, and both leave the timer at 0 so that the next wish is
// free again.
TEST_F(ComputerThinkingTest, TheWantedStateWaitsForTheCommitmentUnlessHitOrForcedToEvade) {
    RecordingFighter* s = Fighter("己方", {0, 0});
    RecordingFighter* t = Fighter("敌方", {2, 0});
    人机控制脚本* ai = Drive(s, E_人机难度::困难);  // commitment 0.12 s
    Lock(ai, t);
    // Writes the two judgement flags directly and so tests only the choice between states. Attack
    // and position give 攻击, attack alone gives 追击, and no wish to attack gives 走位 whether in
    // position or not.
    auto think = [&](bool attack, bool inPosition) {
        ai->攻击状态 = attack;
        ai->位置状态 = inPosition;
        ai->更新人机状态();
        return ai->人机状态;
    };

    EXPECT_EQ(think(true, true), "攻击");
    // The level's base time is scaled by state: 0.12 s becomes 0.144 s for 攻击, 0.084 s for 追击 and
    // 0.096 s for 走位.
    EXPECT_FLOAT_EQ(ai->动作承诺计时, 0.12f * 1.2f);
    EXPECT_EQ(think(false, false), "攻击");  // committed
    ai->动作承诺计时 = 0.01f;
    EXPECT_EQ(think(true, false), "攻击");
    ai->动作承诺计时 = 0;
    EXPECT_EQ(think(true, false), "追击");
    EXPECT_FLOAT_EQ(ai->动作承诺计时, 0.12f * 0.7f);
    ai->动作承诺计时 = 0;
    EXPECT_EQ(think(false, false), "走位");
    EXPECT_FLOAT_EQ(ai->动作承诺计时, 0.12f * 0.8f);
    // The same wish again does not restart the timer.
    ai->动作承诺计时 = 0.05f;
    // Restarting the timer on an unchanged wish would extend the commitment at each thinking step,
    // and the opponent might hold one state for good.
    EXPECT_EQ(think(false, true), "走位");
    EXPECT_FLOAT_EQ(ai->动作承诺计时, 0.05f);

    // Being hit overrides any commitment at once.
    ai->动作承诺计时 = 1;
    s->受击状态 = "僵直";
    EXPECT_EQ(think(true, true), "挨打");
    EXPECT_EQ(ai->承诺状态, "挨打");
    EXPECT_EQ(ai->动作承诺计时, 0);
    s->受击状态 = "无";
    EXPECT_EQ(think(true, true), "攻击");

    // So does an invincible target, or an attacking full-armour one, while the own armour is weaker.
    ai->动作承诺计时 = 1;
    t->是否无敌 = true;
    EXPECT_EQ(think(true, true), "走位");
    // A forced evasion commits to nothing. That is why the attack can resume in the very next
    // call, as soon as the target stops being invincible.
    EXPECT_EQ(ai->动作承诺计时, 0);
    t->是否无敌 = false;
    EXPECT_EQ(think(true, true), "攻击");
    ai->动作承诺计时 = 1;
    t->霸体等级 = 3;
    EXPECT_EQ(think(true, true), "攻击");  // idle in its armour: no need to run
    t->攻击状态 = "奥义";
    EXPECT_EQ(think(true, true), "走位");
    s->霸体等级 = 3;
    // The previous step ended in 走位, so the attack commitment is set up again by hand. With equal
    // full armour the attacking target no longer forces an evasion, and the committed attack
    // stands.
    ai->承诺状态 = "攻击";
    ai->动作承诺计时 = 1;
    EXPECT_EQ(think(true, true), "攻击");
}

// Factors of 1.2, 0.7 and 0.8 apply to the base of 0.1 s. 挨打 and 待机 return 0, as neither is a
// state the opponent should be held in.
TEST_F(ComputerThinkingTest, CommitmentTimesArePerStateAndTheIdleStateCommitsNobody) {
    RecordingFighter* s = Fighter("己方", {0, 0});
    RecordingFighter* t = Fighter("敌方", {2, 0});
    人机控制脚本* ai = Drive(s, E_人机难度::一般);  // commitment 0.1 s
    const std::pair<const char*, float> times[] = {{"攻击", 0.12f}, {"追击", 0.07f}, {"走位", 0.08f},
                                                   {"挨打", 0},     {"待机", 0}};
    for (const auto& [state, seconds] : times) EXPECT_FLOAT_EQ(ai->获取当前状态承诺时间(state), seconds) << state;

    // A running timer does not hold the idle state.
    Lock(ai, t);
    ai->承诺状态 = "待机";
    ai->动作承诺计时 = 1;
    // 位置状态 is left false, so the wish to attack has to come out as 追击 even though 1 s is still on
    // the timer.
    ai->攻击状态 = true;
    ai->更新人机状态();
    EXPECT_EQ(ai->人机状态, "追击");
}

// Shows thinking interval and commitment working together over real frames. The switch can only
// happen at a thinking step, so the real hold is longer than the 0.144 s of commitment.
TEST_F(ComputerThinkingTest, ACommittedAttackOutlastsTheFirstThinkingStepAfterTheTargetLeaves) {
    RecordingFighter* s = Fighter("己方", {0, 0});
    RecordingFighter* t = Fighter("敌方", {2, 0});
    人机控制脚本* ai = Drive(s, E_人机难度::困难);  // thinks every 0.12 s, commits to "攻击" for 0.144 s
    Frames(1);
    ASSERT_EQ(ai->人机状态, "攻击");
    Place(t, {9, 0});
    int frames = 0;
    // The limit of 60 frames ends the loop if the state never changes, so that the test fails on
    // the checks below and does not hang.
    while (ai->人机状态 == "攻击" && frames < 60) {
        Frames(1);
        ++frames;
    }
    EXPECT_EQ(ai->人机状态, "追击");
    // At 60 frames a second the thinking steps come every 8 frames (0.133 s). The step 8 frames
    // after the commitment finds 0.011 s of it left; the one 16 frames after switches.
    EXPECT_EQ(frames, 16);
}

// ---- movement -------------------------------------------------------------------------------------

using ComputerMovementTest = OpponentScene;

// The input per axis is just a sign, and an axis within the attack position gets 0. At (8, 0.5)
// only x is walked, because a depth of 0.5 is already inside the limit of 1.
TEST_F(ComputerMovementTest, ChasingClosesOnlyTheAxesThatAreTooFar) {
    for (E_人机难度 level : {E_人机难度::简单, E_人机难度::一般, E_人机难度::困难, E_人机难度::地狱}) {
        RecordingFighter* s = Fighter("己方", {0, 0});
        RecordingFighter* t = Fighter("敌方", {0, 0});
        人机控制脚本* ai = Drive(s, level);
        struct Case {
            Vec2 target;
            const char* state;
            Vec2 input;
        };
        // The third case is in 攻击 and still moves: with the target at (1, 3) the fighter closes in
        // on y while attacking. Only when both axes are within limits does the input drop to zero.
        const Case cases[] = {{{8, 0.5f}, "追击", {1, 0}}, {{-8, -3}, "追击", {-1, -1}}, {{1, 3}, "攻击", {0, 1}},
                              {{1, 0.5f}, "攻击", {0, 0}}};
        for (const Case& c : cases) {
            Place(t, c.target);
            Lock(ai, t);
            ai->更新位置状态();
            ai->人机状态 = c.state;
            ai->Move();
            SCOPED_TRACE(testing::Message() << static_cast<int>(level) << " " << c.target.x << "," << c.target.y);
            EXPECT_EQ(s->输入方向.x, c.input.x);
            EXPECT_EQ(s->输入方向.y, c.input.y);
        }
    }
}

// Evading means walking away from the target on both axes. 一般 does so at any offset and takes +1
// where the offset is 0, while 困难 gives no input for an offset below 0.5 in x or 0.2 in y.
TEST_F(ComputerMovementTest, EvasionByLevel) {
    struct Case {
        E_人机难度 level;
        Vec2 target;  // the fighter stands at (0, 0)
        Vec2 input;
    };
    // The borders of the dead zone at 困难 belong to the moving side: (-0.5, -0.2) yields (1, 1),
    // but (-0.4, -0.19) yields no input. 一般 has no such zone and still turns away from (0.1,
    // 0.05).
    const Case cases[] = {
        {E_人机难度::简单, {2, 0.5f}, {0, 0}},  // the easiest level never evades
        {E_人机难度::一般, {2, 0.5f}, {-1, -1}},  {E_人机难度::一般, {-2, -0.5f}, {1, 1}},
        {E_人机难度::一般, {0, 0}, {1, 1}},       {E_人机难度::一般, {0.1f, 0.05f}, {-1, -1}},
        {E_人机难度::困难, {2, 0.5f}, {-1, -1}},  {E_人机难度::困难, {0.4f, 0.1f}, {0, 0}},
        {E_人机难度::困难, {0.6f, 0.3f}, {-1, -1}}, {E_人机难度::困难, {-0.5f, -0.2f}, {1, 1}},
        {E_人机难度::困难, {-0.4f, -0.19f}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.level) << " " << c.target.x << "," << c.target.y);
        RecordingFighter* s = Fighter("己方", {0, 0});
        RecordingFighter* t = Fighter("敌方", c.target);
        人机控制脚本* ai = Drive(s, c.level);
        Lock(ai, t);
        ai->人机状态 = "走位";
        ai->Move();
        EXPECT_EQ(s->输入方向.x, c.input.x);
        EXPECT_EQ(s->输入方向.y, c.input.y);
        // The pair is removed and a frame run before the next case creates its own, so each case
        // has the stage to itself.
        world.Destroy(s->底座位置->gameObject());
        world.Destroy(t->底座位置->gameObject());
        Frames(1);
    }
}

TEST_F(ComputerMovementTest, OtherStatesStandStill) {
    RecordingFighter* s = Fighter("己方", {0, 0});
    RecordingFighter* t = Fighter("敌方", {9, 3});
    人机控制脚本* ai = Drive(s, E_人机难度::超凡);
    Lock(ai, t);
    ai->更新位置状态();
    for (const char* state : {"挨打", "待机"}) {
        // The input starts at (1, 1) to prove that these states write a zero. If Move() merely
        // skipped them, the fighter would go on walking with its last input.
        s->输入方向 = Vec2(1, 1);
        ai->人机状态 = state;
        ai->Move();
        EXPECT_EQ(s->输入方向.x, 0) << state;
        EXPECT_EQ(s->输入方向.y, 0) << state;
    }
}

// ---- edge escape ----------------------------------------------------------------------------------

using ComputerEdgeEscapeTest = OpponentScene;

// The evading fighter walks through a row of places; at each it reports its input.
struct EdgeWalk {
    // The fighter is put at this place before Move() is called. The order of a walk counts,
    // because the escape flags set at one place still apply at the next.
    Vec2 at;
    Vec2 input;
};

// Starting and ending an escape at different lines prevents trembling at the edge. On the left it
// starts at -15 + 3 = -12 and ends at -15 + 6 = -9, and in between the direction depends on what
// happened before.
TEST_F(ComputerEdgeEscapeTest, FromVeryHardOnTheEdgesTurnTheEvasionUntilTwiceTheWarningDistance) {
    struct Walk {
        const char* edge;
        // The target shares one coordinate with the fighter. That offset of 0 falls into the dead
        // zone of these levels, so the evasion gives input on the tested axis only.
        Vec2 target;  // the evasion alone runs toward the edge
        std::vector<EdgeWalk> steps;
    };
    // Edges x -15..15 (warning 3, exit at 6), y -5..1 (warning 1.2, exit at 2.4).
    const Walk walks[] = {
        {"left", {5, -2}, {{{-11.9f, -2}, {-1, 0}}, {{-12, -2}, {1, 0}}, {{-10, -2}, {1, 0}}, {{-9.01f, -2}, {1, 0}},
                           {{-9, -2}, {-1, 0}}, {{-11, -2}, {-1, 0}}}},
        {"right", {-5, -2}, {{{11.9f, -2}, {1, 0}}, {{12, -2}, {-1, 0}}, {{9.01f, -2}, {-1, 0}}, {{9, -2}, {1, 0}}}},
        {"bottom", {-8, 0}, {{{-8, -3.7f}, {0, -1}}, {{-8, -3.81f}, {0, 1}}, {{-8, -2.61f}, {0, 1}},
                             {{-8, -2.59f}, {0, -1}}}},
        {"top", {-8, -3}, {{{-8, -0.3f}, {0, 1}}, {{-8, -0.19f}, {0, -1}}, {{-8, -1.39f}, {0, -1}},
                           {{-8, -1.41f}, {0, 1}}}},
    };
    for (E_人机难度 level : {E_人机难度::极难, E_人机难度::超凡, E_人机难度::地狱}) {
        for (const Walk& walk : walks) {
            RecordingFighter* s = Fighter("己方", walk.steps.front().at);
            RecordingFighter* t = Fighter("敌方", walk.target);
            人机控制脚本* ai = Drive(s, level);
            Lock(ai, t);
            ai->人机状态 = "走位";
            // The same position can give opposite results within one walk. On the left, -10 still
            // turns right because the escape from -12 is running, while -11 at the end runs left
            // again, since -9 has ended the escape and -12 is not yet reached.
            for (const EdgeWalk& step : walk.steps) {
                Place(s, step.at);
                ai->Move();
                SCOPED_TRACE(testing::Message() << static_cast<int>(level) << " " << walk.edge << " at " << step.at.x
                                                << "," << step.at.y);
                EXPECT_EQ(s->输入方向.x, step.input.x);
                EXPECT_EQ(s->输入方向.y, step.input.y);
            }
            world.Destroy(s->底座位置->gameObject());
            world.Destroy(t->底座位置->gameObject());
            Frames(1);
        }
    }
}

// At (-14, -4.5) the fighter is 1 unit from the left edge and 0.5 from the bottom, well inside
// both warning distances. Running on toward the corner therefore shows that no edge handling took
// part.
TEST_F(ComputerEdgeEscapeTest, BelowVeryHardOrWithoutADirectorTheEvasionRunsIntoTheEdge) {
    RecordingFighter* s = Fighter("己方", {-14, -4.5f});
    RecordingFighter* t = Fighter("敌方", {0, 0});
    人机控制脚本* ai = Drive(s, E_人机难度::困难);
    Lock(ai, t);
    ai->人机状态 = "走位";
    ai->Move();
    EXPECT_EQ(s->输入方向.x, -1);
    EXPECT_EQ(s->输入方向.y, -1);
    EXPECT_FALSE(ai->正在脱离左边缘 || ai->正在脱离下边缘);

    // Setting 上一次难度 together with the level hides the change from the opponent, so no reset and no
    // new parameters come into play.
    ai->人机难度 = ai->上一次难度 = E_人机难度::极难;
    world.Destroy(director->gameObject());
    Frames(1);
    // The frame above also ran the opponent and may have chosen another state, so the evasion is
    // set again before the call.
    ai->人机状态 = "走位";
    ai->Move();
    EXPECT_EQ(s->输入方向.x, -1);
    EXPECT_EQ(s->输入方向.y, -1);
}

// The update takes the position and the four edges as plain numbers in the order left, right,
// bottom, top. Here -12 lies on the left warning line and -3.81 just past the bottom one at -3.8.
TEST_F(ComputerEdgeEscapeTest, StartingOneSideClearsTheOpposite) {
    RecordingFighter* s = Fighter("己方", {0, 0});
    人机控制脚本* ai = Drive(s, E_人机难度::极难);
    // Opposite flags together would ask for two directions on one axis. They are set first so that
    // the new escape has to remove them.
    ai->正在脱离右边缘 = ai->正在脱离上边缘 = true;
    ai->更新边缘脱离状态({-12, -3.81f}, -15, 15, -5, 1);
    EXPECT_TRUE(ai->正在脱离左边缘);
    EXPECT_FALSE(ai->正在脱离右边缘);
    EXPECT_TRUE(ai->正在脱离下边缘);
    EXPECT_FALSE(ai->正在脱离上边缘);
    ai->清空边缘脱离状态();
    EXPECT_FALSE(ai->正在脱离左边缘 || ai->正在脱离下边缘);
}

// The same turn as in the table of walks, but with real movement over 240 frames, or 4 s. The
// fighter starts 1 unit before the warning line at -12, turns there, and turns again once it has
// come back to -9.
TEST_F(ComputerEdgeEscapeTest, AnEvadingFighterTurnsAtTheLeftEdgeAndWalksBackTwiceTheWarningDistance) {
    director->是否战斗状态 = true;  // fighters walk by their input
    RecordingFighter* s = Fighter("己方", {-11, -2});
    RecordingFighter* t = Fighter("敌方", {5, -2});
    t->是否无敌 = true;  // evade at once and keep evading
    人机控制脚本* ai = Drive(s, E_人机难度::极难);
    // The starting values lie beyond what the walk can reach in that direction, so the first
    // measured x replaces them. The maximum is taken only after the turn, because the fighter's
    // start at -11 is not part of the way back.
    float lowest = 0, highestAfterTurn = -99;
    bool turned = false;
    for (int frame = 0; frame < 240; ++frame) {
        Frames(1);
        const float x = s->底座位置->position().x;
        lowest = std::min(lowest, x);
        if (ai->正在脱离左边缘) turned = true;
        if (turned) highestAfterTurn = std::max(highestAfterTurn, x);
    }
    EXPECT_EQ(ai->人机状态, "走位");
    EXPECT_TRUE(turned);
    EXPECT_GT(lowest, -12.3f);  // turned right where the warning starts (one frame of walking late)
    EXPECT_GE(highestAfterTurn, -9);  // walked back until xL + 6
    // Past -9 the escape is over and the evasion pulls left again, so the fighter swings between
    // the two lines. The 0.3 units of slack allow for the step that carries it over the line.
    EXPECT_LT(highestAfterTurn, -8.7f);
}

// ---- action choice --------------------------------------------------------------------------------

using ComputerActionTest = OpponentScene;

// Calls 人机攻击() once per case and compares two results: the actions requested at once, in order,
// and the one action left pending. Scroll and summon show up only as pending, because they are
// delayed before use.
TEST_F(ComputerActionTest, ActionsByStateAndLevel) {
    struct Case {
        const char* what;
        E_人机难度 level;
        const char* state;
        // Offset of the target from the fighter, which stands at the origin. Many cases sit right
        // on a range limit or 0.1 beyond it, such as 3 and 3.1 for the summon at 一般.
        float dx, dy;
        std::function<void(Character& s, Character& t)> setUp;
        const char* calls;
        待释放 pending;
    };
    auto busy = [](Character& c) { c.一技能冷却计时 = c.二技能冷却计时 = c.秘卷冷却计时 = c.通灵冷却计时 = 5; };
    // Meets the conditions for an ultimate at 一般 exactly at the health limit: 2600 is accepted and
    // 2601 is not. The 10 s on the target's substitution leave room above the case that fails with
    // 7.9 s.
    auto ultimateReady = [](Character& s, Character& t) {
        s.当前奥义点数 = 4;
        t.替身冷却计时 = 10;
        t.当前血量 = 2600;
    };
    const auto none = [](Character&, Character&) {};
    // The order of the calls is part of the contract. 一般 asks for skill 2 before skill 1, while 困难
    // does so only when chasing and starts with skill 1 in 攻击.
    const Case cases[] = {
        // 简单
        {"easy attack", E_人机难度::简单, "攻击", 1, 0, none, "二技能,一技能,普攻", 待释放::无},
        {"easy attack, skills cooling", E_人机难度::简单, "攻击", 1, 0, [&](Character& s, Character&) { busy(s); },
         "普攻", 待释放::无},
        {"easy chase", E_人机难度::简单, "追击", 1, 0, none, "", 待释放::无},
        {"easy evade", E_人机难度::简单, "走位", 1, 0, none, "", 待释放::无},
        // 一般
        {"normal attack: ultimate on a low target", E_人机难度::一般, "攻击", 1, 0,
         [&](Character& s, Character& t) { busy(s); ultimateReady(s, t); }, "奥义,普攻", 待释放::无},
        {"normal attack: ultimate with the summon ready", E_人机难度::一般, "攻击", 4, 0,
         [&](Character& s, Character& t) {
             // A ready summon lifts the health limit, so even 9000 is no obstacle to the ultimate.
             // At a distance of 4 the summon itself stays out, since 一般 uses it only within 3.
             busy(s);
             ultimateReady(s, t);
             t.当前血量 = 9000;
             s.通灵冷却计时 = 0;
         },
         "奥义,普攻", 待释放::无},
        {"normal attack: no ultimate on a healthy target", E_人机难度::一般, "攻击", 4, 0,
         [&](Character& s, Character& t) { busy(s); ultimateReady(s, t); t.当前血量 = 2601; }, "普攻", 待释放::无},
        {"normal attack: no ultimate while the target's substitution is near", E_人机难度::一般, "攻击", 4, 0,
         [&](Character& s, Character& t) { busy(s); ultimateReady(s, t); t.替身冷却计时 = 7.9f; }, "普攻",
         待释放::无},
        {"normal attack: no ultimate on an invincible target", E_人机难度::一般, "攻击", 4, 0,
         [&](Character& s, Character& t) { busy(s); ultimateReady(s, t); t.是否无敌 = true; }, "普攻", 待释放::无},
        {"normal attack: scroll within 5", E_人机难度::一般, "攻击", 5, 0, none, "二技能,一技能,普攻", 待释放::秘卷},
        {"normal attack: summon within 3 while the scroll cools", E_人机难度::一般, "攻击", 3, 0,
         [&](Character& s, Character&) { s.秘卷冷却计时 = 1; }, "二技能,一技能,普攻", 待释放::通灵},
        {"normal attack: summon beyond 3", E_人机难度::一般, "攻击", 3.1f, 0,
         [&](Character& s, Character&) { s.秘卷冷却计时 = 1; }, "二技能,一技能,普攻", 待释放::无},
        {"normal chase: both skills in reach", E_人机难度::一般, "追击", 8, 1.5f,
         [&](Character& s, Character&) { s.秘卷冷却计时 = s.通灵冷却计时 = 1; }, "二技能,一技能", 待释放::无},
        {"normal chase: skill 2 out of reach", E_人机难度::一般, "追击", 8.1f, 1.5f,
         [&](Character& s, Character&) { s.秘卷冷却计时 = s.通灵冷却计时 = 1; }, "一技能", 待释放::无},
        {"normal chase: skill 1 too deep", E_人机难度::一般, "追击", 8, 1.6f,
         [&](Character& s, Character&) { s.秘卷冷却计时 = s.通灵冷却计时 = 1; }, "二技能", 待释放::无},
        {"normal chase: nothing in reach", E_人机难度::一般, "追击", 10.1f, 2.6f, none, "", 待释放::无},
        {"normal chase: scroll within 5", E_人机难度::一般, "追击", 5, 3, none, "", 待释放::秘卷},
        {"normal evade", E_人机难度::一般, "走位", 1, 0,
         [&](Character&, Character& t) { t.攻击状态 = "普攻"; }, "", 待释放::无},
        // 困难 and above, generic logic
        {"hard attack", E_人机难度::困难, "攻击", 3, 0, none, "一技能,二技能,普攻", 待释放::无},
        {"hard attack: follow-up windows and sub-skills", E_人机难度::极难, "攻击", 3, 0,
         [&](Character& s, Character&) {
             // Both skills are on cooldown, yet both are requested: an open follow-up window
             // counts as ready. The sub-skills come after the main skills and before the normal
             // attack.
             busy(s);
             s.一技能3段可接计时 = 0.5f;
             s.二技能2段可接计时 = 0.5f;
             s.子技能一可接 = s.子技能二可接 = true;
         },
         "一技能,二技能,子技能一,子技能二,普攻", 待释放::无},
        {"hard attack: ultimate by the fighter's kill rule", E_人机难度::困难, "攻击", 3, 0,
         [&](Character& s, Character& t) {
             // From 困难 on the fighter's own kill line replaces the fixed 2600. A target at 3000 is
             // above the bare 奥义斩杀血量 of 2000 and is accepted because of the 0.5 in 伤害加成.
             busy(s);
             ultimateReady(s, t);
             s.伤害加成 = 0.5f;
             s.奥义斩杀血量 = 2000;
             t.当前血量 = 3000;
         },
         "奥义,普攻", 待释放::无},
        {"hard attack: no ultimate above the kill line", E_人机难度::困难, "攻击", 3, 0,
         [&](Character& s, Character& t) {
             // ultimateReady has to run first, because it also writes the target's health. The
             // 2001 set afterwards would pass the limit of 一般 but is 1 above the kill line here.
             busy(s);
             ultimateReady(s, t);
             s.奥义斩杀血量 = 2000;
             t.当前血量 = 2001;
         },
         "普攻", 待释放::无},
        {"hard attack: scroll against an armoured target", E_人机难度::困难, "攻击", 2, 0,
         [&](Character& s, Character& t) {
             // The armour of the target makes the difference: the next case has the same cooldowns
             // and distance without it, and there the scroll stays unused.
             busy(s);
             s.秘卷冷却计时 = 0;
             t.霸体等级 = 1;
         },
         "普攻", 待释放::秘卷},
        {"hard attack: no scroll against a plain target", E_人机难度::困难, "攻击", 2, 0,
         [&](Character& s, Character&) { busy(s); s.秘卷冷却计时 = 0; }, "普攻", 待释放::无},
        {"hard attack: summon against a stronger attacking target", E_人机难度::困难, "攻击", 2, 0,
         [&](Character& s, Character& t) {
             busy(s);
             s.通灵冷却计时 = 0;
             t.霸体等级 = 2;
             t.攻击状态 = "一技能";
         },
         "普攻", 待释放::通灵},
        {"hard chase: skills as normal, no scroll while a skill is ready", E_人机难度::困难, "追击", 8, 1.5f, none,
         "二技能,一技能", 待释放::无},
        {"hard chase: scroll on an open target", E_人机难度::困难, "追击", 5, 0,
         [&](Character& s, Character& t) {
             busy(s);
             s.秘卷冷却计时 = 0;
             busy(t);
             t.替身冷却计时 = 3;
             t.霸体等级 = 1;
         },
         "", 待释放::秘卷},
        {"hard chase: no scroll while the target's scroll is ready", E_人机难度::困难, "追击", 5, 0,
         [&](Character& s, Character& t) {
             busy(s);
             s.秘卷冷却计时 = 0;
             busy(t);
             // This must follow busy(t), which would otherwise put the target's scroll back on
             // cooldown. One ready answer is enough for the target to no longer count as open.
             t.秘卷冷却计时 = 0;
             t.替身冷却计时 = 3;
         },
         "", 待释放::无},
        {"hard chase: no scroll while the target can substitute", E_人机难度::困难, "追击", 5, 0,
         [&](Character& s, Character& t) {
             busy(s);
             s.秘卷冷却计时 = 0;
             busy(t);
             t.替身冷却计时 = 2.9f;
         },
         "", 待释放::无},
        {"hard chase: summon on an open target", E_人机难度::困难, "追击", 7, 0,
         [&](Character& s, Character& t) {
             // The setup matches that of the next case, which moves the target from 7 to 7.1. The
             // reach of the summon in a chase is thus 7 at this level, with the border included.
             busy(s);
             s.通灵冷却计时 = 0;
             busy(t);
             t.替身冷却计时 = 10;
         },
         "", 待释放::通灵},
        {"hard chase: no summon beyond 7", E_人机难度::困难, "追击", 7.1f, 0,
         [&](Character& s, Character& t) {
             busy(s);
             s.通灵冷却计时 = 0;
             busy(t);
             t.替身冷却计时 = 10;
         },
         "", 待释放::无},
        {"hard evade: scroll against an acting target", E_人机难度::困难, "走位", 4, 0,
         [&](Character&, Character& t) { t.攻击状态 = "普攻"; }, "", 待释放::秘卷},
        {"hard evade: not against a substitution", E_人机难度::困难, "走位", 4, 0,
         [&](Character&, Character& t) { t.攻击状态 = "替身"; }, "", 待释放::无},
        {"hard evade: summon while the scroll cools", E_人机难度::困难, "走位", 5, 0,
         [&](Character& s, Character& t) {
             // While evading the scroll is preferred, and the summon gets its turn only because
             // the scroll is cooling for another second.
             s.秘卷冷却计时 = 1;
             t.攻击状态 = "普攻";
         },
         "", 待释放::通灵},
        {"hard: being hit chooses nothing", E_人机难度::困难, "挨打", 1, 0, none, "", 待释放::无},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RecordingFighter* s = Fighter("己方", {0, 0});
        RecordingFighter* t = Fighter("敌方", {c.dx, c.dy});
        人机控制脚本* ai = Drive(s, c.level);
        // With this flag off, the first call at 困难 and above would go to the fighter's own hook
        // and log 自定义 in place of the generic skills.
        ai->困难人机是否通用 = true;  // the hook is covered on its own below
        Lock(ai, t);
        c.setUp(*s, *t);
        ai->人机状态 = c.state;
        ai->人机攻击();
        EXPECT_EQ(s->TakeCalls(), c.calls);
        EXPECT_EQ(ai->待释放动作, c.pending);
    }
}

// Two kinds of fighter share one path. The base hook reports that it has no logic of its own by
// setting 困难人机是否通用, which costs a single call without skills. A fighter that overrides the hook
// leaves the flag off and is asked again on later calls.
TEST_F(ComputerActionTest, FromHardOnTheFightersHookChoosesAndTheBaseHookFallsBackFromTheNextFrame) {
    RecordingFighter* s = Fighter("己方", {0, 0});
    RecordingFighter* t = Fighter("敌方", {3, 0});
    人机控制脚本* ai = Drive(s, E_人机难度::困难);
    Lock(ai, t);
    ai->人机状态 = "攻击";
    ai->人机攻击();
    // The normal attack does not belong to the hook: it follows in 攻击 whichever logic chose the
    // skills. In 追击 further down only the hook's entry appears.
    EXPECT_EQ(s->TakeCalls(), "自定义,普攻");
    EXPECT_TRUE(ai->困难人机是否通用);
    ai->人机攻击();
    EXPECT_EQ(s->TakeCalls(), "一技能,二技能,普攻");

    // A fighter with its own override keeps choosing its skills every frame.
    RecordingFighter* own = Fighter("己方", {0, 0});
    own->ownHardLogic = true;
    人机控制脚本* ownAi = Drive(own, E_人机难度::地狱);
    Lock(ownAi, t);
    ownAi->人机状态 = "追击";
    for (int i = 0; i < 3; ++i) {
        ownAi->人机攻击();
        EXPECT_EQ(own->TakeCalls(), "自定义");
    }

    // Below 困难 there is no hook.
    RecordingFighter* normal = Fighter("己方", {0, 0});
    人机控制脚本* normalAi = Drive(normal, E_人机难度::一般);
    Lock(normalAi, t);
    normalAi->人机状态 = "攻击";
    normalAi->人机攻击();
    EXPECT_EQ(normal->TakeCalls(), "二技能,一技能,普攻");
    EXPECT_FALSE(normalAi->困难人机是否通用);
}

// ---- delayed scroll and summon ---------------------------------------------------------------------

using ComputerDelayedUseTest = OpponentScene;

// The range is written to 待释放最小时间 and 待释放最大时间 first and the delay drawn from it, so both fields
// show the scroll's range after a scroll request. Scroll and summon have ranges of their own at
// each of these levels.
TEST_F(ComputerDelayedUseTest, TheDelayIsDrawnFromTheLevelsRange) {
    struct Row {
        E_人机难度 level;
        float scrollMin, scrollMax, summonMin, summonMax;
    };
    const Row rows[] = {
        {E_人机难度::一般, 0.2f, 0.4f, 0.18f, 0.35f}, {E_人机难度::困难, 0.08f, 0.2f, 0.1f, 0.2f},
        {E_人机难度::极难, 0.05f, 0.15f, 0.05f, 0.12f}, {E_人机难度::超凡, 0.02f, 0.08f, 0.02f, 0.06f},
        {E_人机难度::地狱, 0.3f, 0.5f, 0.1f, 0.2f},
    };
    RecordingFighter* s = Fighter("己方", {0, 0});
    for (const Row& row : rows) {
        人机控制脚本* ai = Drive(s, row.level);
        SCOPED_TRACE(static_cast<int>(row.level));
        // A single draw could land inside a wrong range by luck, so the limits are checked over 20
        // draws per action.
        for (int draw = 0; draw < 20; ++draw) {
            ai->尝试延迟释放秘卷通灵(待释放::秘卷);
            EXPECT_EQ(ai->待释放动作, 待释放::秘卷);
            EXPECT_FLOAT_EQ(ai->待释放最小时间, row.scrollMin);
            EXPECT_FLOAT_EQ(ai->待释放最大时间, row.scrollMax);
            EXPECT_GE(ai->待释放计时, row.scrollMin);
            EXPECT_LE(ai->待释放计时, row.scrollMax);
            // Without this the summon request would be ignored, because a pending action blocks a
            // new one.
            ai->清空待释放动作();
            ai->尝试延迟释放秘卷通灵(待释放::通灵);
            EXPECT_EQ(ai->待释放动作, 待释放::通灵);
            EXPECT_GE(ai->待释放计时, row.summonMin);
            EXPECT_LE(ai->待释放计时, row.summonMax);
            ai->清空待释放动作();
        }
        // Only the opponent is removed. The fighter stays and is given a new opponent for the next
        // level.
        world.Destroy(ai);
        Frames(1);
    }
}

TEST_F(ComputerDelayedUseTest, OnePendingActionAtATimeAndNoneAtTheEasiestLevel) {
    RecordingFighter* s = Fighter("己方", {0, 0});
    人机控制脚本* ai = Drive(s, E_人机难度::困难);
    ai->尝试延迟释放秘卷通灵(待释放::秘卷);
    const float delay = ai->待释放计时;
    // The second request must change neither the action nor the delay. If it drew again, repeated
    // requests from one frame to the next could postpone the action without end.
    ai->尝试延迟释放秘卷通灵(待释放::通灵);
    EXPECT_EQ(ai->待释放动作, 待释放::秘卷);
    EXPECT_EQ(ai->待释放计时, delay);
    ai->清空待释放动作();
    ai->尝试延迟释放秘卷通灵(待释放::无);
    EXPECT_EQ(ai->待释放动作, 待释放::无);
    EXPECT_EQ(ai->待释放计时, 0);

    ai->人机难度 = ai->上一次难度 = E_人机难度::简单;
    ai->尝试延迟释放秘卷通灵(待释放::秘卷);
    EXPECT_EQ(ai->待释放动作, 待释放::无);
}

// A hit during the delay cancels the action for good and does not merely postpone it, so the
// fighter cannot answer with a scroll that was chosen before the hit.
TEST_F(ComputerDelayedUseTest, TheScrollFiresOnceAfterItsDelayUnlessTheFighterIsHitMeanwhile) {
    for (bool hitDuringTheDelay : {false, true}) {
        SCOPED_TRACE(hitDuringTheDelay ? "hit" : "free");
        RecordingFighter* s = Fighter("己方", {0, 0});
        RecordingFighter* t = Fighter("敌方", {3, 0});
        t->是否无敌 = true;  // the opponent keeps evading and chooses nothing else
        人机控制脚本* ai = Drive(s, E_人机难度::超凡);
        Frames(1);
        ASSERT_EQ(ai->人机状态, "走位");
        ai->尝试延迟释放秘卷通灵(待释放::秘卷);
        const float delay = ai->待释放计时;
        ASSERT_GE(delay, 0.02f);
        ASSERT_LE(delay, 0.08f);
        if (hitDuringTheDelay) {
            s->受击状态 = "僵直";
            // 10 s of stun outlast the 30 frames watched below, so the fighter does not come free
            // while the test is counting.
            s->僵直计时 = 10;
        }
        int firedAt = 0;
        // The longest delay at 超凡 is 0.08 s, or 5 frames. Watching for 30 leaves enough time to
        // catch a second, unwanted use.
        for (int frame = 1; frame <= 30; ++frame) {
            Frames(1);
            if (!firedAt && s->Count("秘卷") > 0) firedAt = frame;
        }
        EXPECT_EQ(ai->待释放动作, 待释放::无);
        if (hitDuringTheDelay) {
            EXPECT_EQ(s->Count("秘卷"), 0);
        } else {
            EXPECT_EQ(s->Count("秘卷"), 1);
            // The frame in which the countdown reaches 0 (it is reduced before the check).
            EXPECT_EQ(firedAt, static_cast<int>(std::ceil(delay * 60 - 1e-4f)));
        }
        world.Destroy(s->底座位置->gameObject());
        world.Destroy(t->底座位置->gameObject());
        Frames(1);
    }
}

// The countdown is set by hand here, as 更新待释放动作() is called without a frame around it. Above 0 it
// waits, and at 0 it either uses the action or drops it.
TEST_F(ComputerDelayedUseTest, ThePendingSummonNeedsATargetAndAFreeFighter) {
    RecordingFighter* s = Fighter("己方", {0, 0});
    RecordingFighter* t = Fighter("敌方", {3, 0});
    人机控制脚本* ai = Drive(s, E_人机难度::困难);
    Lock(ai, t);
    ai->待释放动作 = 待释放::通灵;
    ai->待释放计时 = 0.05f;
    ai->更新待释放动作();  // waiting
    EXPECT_EQ(ai->待释放动作, 待释放::通灵);
    ai->待释放计时 = 0;
    ai->更新待释放动作();
    EXPECT_EQ(s->TakeCalls(), "通灵");
    EXPECT_EQ(ai->待释放动作, 待释放::无);

    ai->待释放动作 = 待释放::通灵;
    ai->锁定目标 = nullptr;
    // The countdown is already at 0, so the action is due at once. With no target it is thrown
    // away and not kept until one appears.
    ai->更新待释放动作();
    EXPECT_EQ(s->TakeCalls(), "");
    EXPECT_EQ(ai->待释放动作, 待释放::无);
}

// ---- substitution ---------------------------------------------------------------------------------

using ComputerSubstitutionTest = OpponentScene;

// The conditions fall into two groups. A failed precondition leaves the check interval alone, so
// the next frame may try again. Once they hold, the interval restarts even if distance or chance
// then refuses, which limits how often the opponent may roll.
TEST_F(ComputerSubstitutionTest, OnlyAHitFreeOfGrabsWithTheCooldownReadyIsEscaped) {
    struct Case {
        const char* what;
        std::function<void(Character& s, Character& t, 人机控制脚本& ai)> setUp;
        bool substitutes;
        bool checked;  // the check interval restarts
    };
    const Case cases[] = {
        {"hit within 12", [](Character&, Character&, 人机控制脚本&) {}, true, true},
        {"hit beyond 12", [](Character&, Character&, 人机控制脚本& ai) { ai.当前水平距离 = 12.01f; }, false, true},
        {"not hit", [](Character& s, Character&, 人机控制脚本&) { s.受击状态 = "无"; }, false, false},
        {"grabbed", [](Character& s, Character&, 人机控制脚本&) { s.受击状态 = "抓取"; }, false, false},
        {"cooldown running", [](Character& s, Character&, 人机控制脚本&) { s.替身冷却计时 = 0.1f; }, false, false},
        {"invincible target", [](Character&, Character& t, 人机控制脚本&) { t.是否无敌 = true; }, false, false},
        {"check interval running", [](Character&, Character&, 人机控制脚本& ai) { ai.替身判定计时 = 0.01f; }, false,
         false},
        {"no chance", [](Character&, Character&, 人机控制脚本& ai) { ai.替身触发概率 = 0; }, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RecordingFighter* s = Fighter("己方", {0, 0});
        RecordingFighter* t = Fighter("敌方", {12, 0});
        人机控制脚本* ai = Drive(s, E_人机难度::一般);  // interval 1 s
        // Replaces the 0.65 of this level, so that the outcome depends on the conditions and not
        // on the roll.
        ai->替身触发概率 = 1;
        Lock(ai, t);
        s->受击状态 = "浮空";
        c.setUp(*s, *t, *ai);
        // Read after the case has made its changes, because one of them sets the interval itself
        // to 0.01.
        const float intervalBefore = ai->替身判定计时;
        ai->人机替身();
        EXPECT_EQ(s->Count("替身"), c.substitutes ? 1 : 0);
        if (c.checked) {
            // The interval of 1 s is not restarted at its exact length but with some spread, from
            // 0.7 to 1.2 s.
            EXPECT_GE(ai->替身判定计时, 0.7f);
            EXPECT_LE(ai->替身判定计时, 1.2f);
        } else {
            EXPECT_EQ(ai->替身判定计时, intervalBefore);
        }
    }
}

TEST_F(ComputerSubstitutionTest, TheEasiestLevelNeverSubstitutes) {
    RecordingFighter* s = Fighter("己方", {0, 0});
    Fighter("敌方", {2, 0});  // a target in reach
    人机控制脚本* ai = Drive(s, E_人机难度::简单);
    // A certain roll and a check every 0.05 s would allow about 40 attempts in these 2 s. What
    // holds the opponent back can then only be its level.
    ai->替身触发概率 = 1;
    ai->替身判定间隔 = 0.05f;
    s->受击状态 = "僵直";
    s->僵直计时 = 100;
    Frames(120);
    EXPECT_EQ(s->Count("替身"), 0);
    EXPECT_EQ(ai->人机状态, "挨打");
}

// Asks for the condition alone, without roll or cooldown. Near the target its attack or its lack
// of points decides, and farther away the fighter's own means to strike back do: a ready summon,
// or the scroll together with a skill. A distance of 11 still counts as near and 11.5 does not.
TEST_F(ComputerSubstitutionTest, TheHardConditionLooksAtTheTargetsAttackAndTheOwnResources) {
    struct Case {
        const char* what;
        float dx;
        std::function<void(Character& s, Character& t)> setUp;
        bool holds;
    };
    auto busy = [](Character& c) { c.一技能冷却计时 = c.二技能冷却计时 = c.秘卷冷却计时 = c.通灵冷却计时 = 5; };
    const Case cases[] = {
        {"near, target attacking", 11, [&](Character& s, Character& t) { busy(s); t.攻击状态 = "普攻"; }, true},
        {"near, target idle with points", 11, [&](Character& s, Character&) { busy(s); }, false},
        {"near, target idle without points", 11,
         [&](Character& s, Character& t) { busy(s); t.当前奥义点数 = 0; t.霸体等级 = 2; }, true},
        {"near, target without points in full armour", 11,
         [&](Character& s, Character& t) { busy(s); t.当前奥义点数 = 0; t.霸体等级 = 3; }, false},
        {"far, summon ready", 11.5f, [&](Character& s, Character&) { busy(s); s.通灵冷却计时 = 0; }, true},
        {"far, scroll and skill 2 ready", 11.5f,
         [&](Character& s, Character&) { busy(s); s.秘卷冷却计时 = s.二技能冷却计时 = 0; }, true},
        {"far, scroll ready but both skills cooling", 11.5f,
         [&](Character& s, Character&) { busy(s); s.秘卷冷却计时 = 0; }, false},
        {"far, target attacking does not count", 11.5f,
         [&](Character& s, Character& t) { busy(s); t.攻击状态 = "普攻"; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RecordingFighter* s = Fighter("己方", {0, 0});
        RecordingFighter* t = Fighter("敌方", {c.dx, 0});
        人机控制脚本* ai = Drive(s, E_人机难度::困难);
        Lock(ai, t);
        c.setUp(*s, *t);
        // The target's attack holds at 11 but not at 11.5, so each side of the distance has its
        // own rule and the two are not simply added up.
        EXPECT_EQ(ai->替身条件满足(), c.holds);
    }
}

// With a chance of 0.65, 2000 checks give about 1300 substitutions. The accepted span from 1200 to
// 1400 is more than four standard deviations to each side, as one is about 21.
TEST_F(ComputerSubstitutionTest, TheRollUsesTheLevelsChance) {
    RecordingFighter* s = Fighter("己方", {0, 0});
    RecordingFighter* t = Fighter("敌方", {3, 0});
    人机控制脚本* ai = Drive(s, E_人机难度::一般);  // 0.65
    Lock(ai, t);
    s->受击状态 = "僵直";
    const int checks = 2000;
    for (int i = 0; i < checks; ++i) {
        // Each check restarts the interval, so it has to be cleared or only the first pass would
        // roll. The fighter stays hit throughout, because the substitution is only recorded.
        ai->替身判定计时 = 0;
        ai->人机替身();
    }
    const int used = s->Count("替身");
    EXPECT_GT(used, checks * 0.6);
    EXPECT_LT(used, checks * 0.7);
}

// ---- idle periods of the easiest level ---------------------------------------------------------------

using ComputerIdleTest = OpponentScene;

// Follows one whole cycle in real frames: attack, scheduled idle, freeze, chase and the next
// attack. 简单人机是否发呆 marks a scheduled or running idle, while 简单人机发呆计时 is above 0 only during the
// freeze itself.
TEST_F(ComputerIdleTest, AttackingEasyOpponentsFreezeForTwoToFiveSecondsAfterHalfASecondToThree) {
    for (uint64_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        engine::Random::Seed(seed);
        RecordingFighter* s = Fighter("己方", {0, 0});
        RecordingFighter* t = Fighter("敌方", {2, 0});
        人机控制脚本* ai = Drive(s, E_人机难度::简单);
        const std::string attacking = "二技能,一技能,普攻";  // the recording fighter never cools down

        Frames(1);
        ASSERT_EQ(ai->人机状态, "攻击");
        EXPECT_TRUE(ai->简单人机是否发呆);  // the first frame in "攻击" schedules the idle
        EXPECT_EQ(s->TakeCalls(), attacking);

        // It attacks every frame until the idle begins (set after the frame's actions).
        int frame = 1;
        // The wait is at most 3 s, or 180 frames, so 400 only stops a test in which the idle never
        // begins.
        while (ai->简单人机发呆计时 <= 0 && frame < 400) {
            Frames(1);
            ++frame;
            EXPECT_EQ(s->TakeCalls(), attacking);
        }
        // The idle was scheduled in frame 1, so that frame does not count toward the wait. The
        // bounds allow one frame of 1/60 s on each side.
        const float attackSeconds = (frame - 1) / 60.0f;
        EXPECT_GE(attackSeconds, 0.5f - 1 / 60.0f);
        EXPECT_LE(attackSeconds, 3 + 1 / 60.0f);
        const float idleSeconds = ai->简单人机发呆计时;
        EXPECT_GE(idleSeconds, 2);
        EXPECT_LE(idleSeconds, 5);

        // While frozen it neither acts nor moves, even with the target walking away.
        Place(t, {9, 0});
        int idleFrames = 0;
        while (ai->简单人机发呆计时 > 0 && idleFrames < 400) {
            Frames(1);
            ++idleFrames;
            // In the frame that brings the timer to 0 the opponent is free again and may act, so
            // the check for silence leaves that last frame out.
            if (ai->简单人机发呆计时 > 0) {
                EXPECT_TRUE(s->calls.empty());
                EXPECT_EQ(s->输入方向.x, 0);
            }
        }
        EXPECT_NEAR(idleFrames / 60.0f, idleSeconds, 1.5f / 60);
        EXPECT_FALSE(ai->简单人机是否发呆);
        // The state already changes in the frame that ends the freeze, while the walking input is
        // expected one frame later.
        EXPECT_EQ(ai->人机状态, "追击");
        Frames(1);
        EXPECT_EQ(s->输入方向.x, 1);  // walking after it again

        // The cycle starts again with the next frame in "攻击".
        Place(t, {2, 0});
        // 简单 thinks every 0.35 s, or 21 frames, so 30 frames are enough for a thinking step to
        // notice that the target is back.
        for (int i = 0; i < 30 && ai->人机状态 != "攻击"; ++i) Frames(1);
        ASSERT_EQ(ai->人机状态, "攻击");
        EXPECT_TRUE(ai->简单人机是否发呆);
        EXPECT_GT(s->Count("普攻"), 0);

        world.Destroy(s->底座位置->gameObject());
        world.Destroy(t->底座位置->gameObject());
        Frames(1);
    }
}

// Draws 80 waits and freezes to show that they reach close to both ends of 0.5 to 3 s and 2 to 5
// s. Bounds alone would also accept a constant value.
TEST_F(ComputerIdleTest, TheWaitAndTheFreezeSpanTheirWholeRanges) {
    RecordingFighter* s = Fighter("己方", {0, 0});
    RecordingFighter* t = Fighter("敌方", {2, 0});
    人机控制脚本* ai = Drive(s, E_人机难度::简单);
    Lock(ai, t);
    ai->是否启用人机 = false;  // only the scheduling call and the routine run
    float shortestWait = 99, longestWait = 0, shortestFreeze = 99, longestFreeze = 0;
    for (int draw = 0; draw < 80; ++draw) {
        // Both fields must be cleared, or the call below would find an idle still scheduled or
        // running and would not draw a new one. It also saves waiting through the freeze, whose
        // length is read as soon as it is set.
        ai->简单人机发呆计时 = 0;
        ai->简单人机是否发呆 = false;
        ai->人机状态 = "攻击";
        ai->人机攻击();
        ASSERT_TRUE(ai->简单人机是否发呆);
        int frames = 0;
        while (ai->简单人机发呆计时 <= 0 && frames < 400) {
            Frames(1);
            ++frames;
        }
        shortestWait = std::min(shortestWait, frames / 60.0f);
        longestWait = std::max(longestWait, frames / 60.0f);
        shortestFreeze = std::min(shortestFreeze, ai->简单人机发呆计时);
        longestFreeze = std::max(longestFreeze, ai->简单人机发呆计时);
    }
    // Whole frames: the wait ends in the first frame at or after it.
    EXPECT_GE(shortestWait, 0.5f);
    // This margin is 0.15 s of a range of 2.5 s, or 6 %. With evenly spread draws about 5 of the
    // 80 fall into it, and the margins for the freeze are of similar size.
    EXPECT_LT(shortestWait, 0.65f);
    EXPECT_LE(longestWait, 3 + 1 / 60.0f);
    EXPECT_GT(longestWait, 2.85f);
    EXPECT_GE(shortestFreeze, 2);
    EXPECT_LT(shortestFreeze, 2.2f);
    EXPECT_LE(longestFreeze, 5);
    EXPECT_GT(longestFreeze, 4.8f);
}

}  // namespace
