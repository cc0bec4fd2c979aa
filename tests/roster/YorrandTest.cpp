#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "control/人机控制脚本.h"
#include "engine/Animator.h"
#include "engine/Transform.h"
#include "roster/guests2/Yorrand/Yorrand.h"
#include "roster/guests2/Yorrand/Yorrand特效脚本.h"
#include "roster/placeholder/占位角色.h"
#include "tests/roster/RosterTestTools.h"

// Yorrand: the guard and its parry (the cooldowns shortened once, the restarts), the launch of the
// ultimate from the guard, the lightning ball's explosion and mark, the spike's homing, the
// ultimate's freeze and its release, the armour by clip and the computer hook.
namespace {

class YorrandTest : public RosterFoeTest<Yorrand> {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(SpawnWithFoe("Yorrand", false)); }
    // The guard with `points` points before paying for it, a few frames in.
    void Guard(int points) {
        own->当前奥义点数 = points;
        own->奥义冷却计时 = 0;
        own->使用奥义();
        ASSERT_EQ(own->攻击状态, "防御");
        arena.Frames(3);
    }
    void StrikeAndWait(int frames = 3) {
        FoeStrikes();
        arena.Frames(frames);
    }
    Yorrand特效脚本* Effect(const char* clip, float x) {
        engine::GameObject* o = own->生成攻击特效(own->技能特效(0), {x, own->底座().y}, {1, 1}, 1, clip, own, own->角色归属, "暂无", 0);
        return o ? o->GetComponentInChildren<Yorrand特效脚本>(true) : nullptr;
    }
    // The ultimate launched from the guard with skill one, the opponent in front.
    void Launch() {
        KeepFoe(3);
        ASSERT_NO_FATAL_FAILURE(Guard(4));
        own->一技能冷却计时 = 0;
        own->使用一技能();
        ASSERT_EQ(own->攻击状态, "奥义");
    }
};

// Both cooldowns lose 3 s at the first parry of a guard, at least down to 0.2 s; further hits
// during the parry restart it and leave the cooldowns alone.
TEST_F(YorrandTest, TheFirstParryShortensBothCooldownsOnce) {
    struct Case {
        float before, after;
    };
    for (const Case c : {Case{8, 5}, Case{2, 0.2f}, Case{0, 0.2f}}) {
        own->是否防御成功 = false;
        own->一技能冷却计时 = own->二技能冷却计时 = c.before;
        ASSERT_NO_FATAL_FAILURE(Guard(1));
        FoeStrikes();
        ASSERT_TRUE(arena.Until([&] { return own->攻击状态 == "防御成功"; }, 12)) << c.before;
        EXPECT_TRUE(own->是否防御成功);
        // (Cooldowns count down in ticks of 0.1 s.)
        EXPECT_NEAR(own->一技能冷却计时, c.after, 0.15f) << c.before;
        EXPECT_NEAR(own->二技能冷却计时, own->一技能冷却计时, 1e-4f);
        const float kept = own->一技能冷却计时;
        arena.Until([&] { return own->组合技可接; }, 10);
        FoeStrikes();
        EXPECT_TRUE(arena.Until([&] { return own->奥义格挡次数 == 1; }, 12));
        EXPECT_GE(own->一技能冷却计时, kept - 0.1f) << "a second hit shortened the cooldown";
        ASSERT_TRUE(Finish());
        KeepFoe(3);
        arena.Frames(30);
    }
}

// The parry restarts at most four times in one guard, only while the parry clip has opened
// 组合技可接.
TEST_F(YorrandTest, TheParryRestartsAtMostFourTimes) {
    ASSERT_NO_FATAL_FAILURE(Guard(1));
    StrikeAndWait(8);
    for (int i = 0; i < 6; ++i) {
        own->组合技可接 = true;
        StrikeAndWait(8);
    }
    EXPECT_EQ(own->奥义格挡次数, 4);
    own->组合技可接 = false;
    StrikeAndWait(8);
    EXPECT_EQ(own->奥义格挡次数, 4);
}

// The launch needs 2 points left after the guard for a player, 3 for the computer opponent, and
// the launch window of a guard begun with at least 2 points left.
TEST_F(YorrandTest, TheLaunchNeedsTwoPointsForAPlayerAndThreeForTheComputer) {
    struct Case {
        int points;  // before the guard
        bool computer;
        bool launches;
    };
    for (const Case c : {Case{3, false, true}, Case{3, true, false}, Case{4, true, true}, Case{2, false, false}}) {
        own->一技能冷却计时 = 0;
        ASSERT_NO_FATAL_FAILURE(Guard(c.points));
        EXPECT_EQ(own->奥义可接计时 > 0, c.points >= 3) << c.points;
        own->一技能冷却计时 = 0;
        own->人机控制器->是否启用人机 = c.computer;
        own->使用一技能();
        own->人机控制器->是否启用人机 = false;
        EXPECT_EQ(own->攻击状态 == "奥义", c.launches) << c.points << (c.computer ? " computer" : " player");
        if (c.launches) {
            EXPECT_EQ(own->当前奥义点数, c.points - 3);
            EXPECT_TRUE(own->是否鸣神形态);
            EXPECT_FLOAT_EQ(own->奥义可接计时, 0.05f);
        }
        own->攻击转阶段("无", "待机", 0);
        own->攻击状态 = "无";
        own->护盾解除();
        arena.Frames(10);
    }
}

// The launch window closes 0.5 s after the guard starts.
TEST_F(YorrandTest, TheLaunchWindowClosesHalfASecondIntoTheGuard) {
    ASSERT_NO_FATAL_FAILURE(Guard(4));
    arena.Until([&] { return own->奥义可接计时 <= 0; }, 40);
    EXPECT_GE(own->攻击转阶段保护计时, -1.0f);
    own->一技能冷却计时 = 0;
    own->使用一技能();
    EXPECT_EQ(own->攻击状态, "防御");
    EXPECT_EQ(own->奥义可接计时, 0);
}

// Ball two left alone explodes by its own timer into its own explosion frames, not ball one's.
TEST_F(YorrandTest, BallTwoExplodesByItsTimerIntoItsOwnClip) {
    FoeAway();
    Yorrand特效脚本* ball = Effect("普攻雷球2", 0);
    ASSERT_NE(ball, nullptr);
    arena.Until([&] { return ball->雷球是否命中; }, 30);
    ASSERT_TRUE(ball->雷球是否命中);
    arena.Frames(2);
    EXPECT_EQ(ball->当前片段(), "普攻雷球2");
}

// The first touch of the sensor explodes the ball and its explosion marks the opponent; a second
// touch does nothing.
TEST_F(YorrandTest, TheBallExplodesOnceAndMarksWhatItHits) {
    KeepFoe(5);
    Yorrand特效脚本* ball = Effect("普攻雷球1", BaseX(own) + 1);
    ASSERT_NE(ball, nullptr);
    ASSERT_TRUE(arena.Until([&] { return own->雷球标记目标.Get() == foe; }, 30));
    const float at = ball->底座变换()->position().x;
    ball->命中回调("雷球爆炸", own, foe);
    arena.Frames(1);
    EXPECT_NEAR(ball->底座变换()->position().x, at, 0.3f);
}

// Only the nearest opponent is tested against the spike's reach (7 across, 2.5 deep).
TEST_F(YorrandTest, TheLastSpikeHomesOnlyOntoTheNearestOpponentWithinReach) {
    struct Case {
        float dx, dy;
        bool moves;
    };
    for (const Case c : {Case{6.5f, 2, true}, Case{7.5f, 0, false}, Case{3, 3, false}, Case{120, 0, false}}) {
        FoeAway();
        Yorrand特效脚本* spike = Effect("二技能刺1", 0);
        ASSERT_NE(spike, nullptr);
        const engine::Vec3 p = spike->底座变换()->position();
        foe->底座位置->SetPosition({p.x + c.dx, p.y + c.dy, 0});
        spike->刺追踪();
        EXPECT_EQ(spike->底座变换()->position().x != p.x, c.moves) << c.dx << ", " << c.dy;
        spike->对象池销毁();
    }
}

// The ultimate's catch freezes the fighter's clip until the follow-up releases it; a follow-up
// gone early releases it too.
TEST_F(YorrandTest, TheUltimateFreezeEndsWhenItsFollowUpIsGone) {
    ASSERT_NO_FATAL_FAILURE(Launch());
    ASSERT_TRUE(arena.Until([&] { KeepFoe(3); return own->是否动画停止; }, 60));
    arena.Frames(1);
    std::vector<Yorrand特效脚本*> follow = EffectsPlaying<Yorrand特效脚本>(arena.world, "奥义1段");
    ASSERT_EQ(follow.size(), 1u);
    follow[0]->对象池销毁();
    arena.Frames(2);
    EXPECT_FALSE(own->是否动画停止);
    EXPECT_TRUE(Finish());
}

// A catch whose marked opponent is gone before the follow-up plays the miss ending.
TEST_F(YorrandTest, TheUltimateWithoutAMarkPlaysTheMissEnding) {
    ASSERT_NO_FATAL_FAILURE(Launch());
    ASSERT_TRUE(arena.Until([&] { return own->是否奥义抓取命中; }, 30));
    own->雷球标记目标 = nullptr;
    ASSERT_TRUE(arena.Until([&] { return ClipFrame(*own) >= 30; }, 40));
    EXPECT_FALSE(own->是否动画停止);
    EXPECT_TRUE(EffectsPlaying<Yorrand特效脚本>(arena.world, "奥义1段").empty());
}

// The strong third stage teleports beside a live mark; a mark that is dead counts as none and the
// stage dashes 5 ahead instead.
TEST_F(YorrandTest, TheStrongThirdStageTeleportsOnlyOntoALiveMark) {
    ExpectTheStageJumpsOnlyToALiveMark("强化普攻3段", 6);
}

// The normal attack during skill two's window makes the next spike the strong one (skill two
// cooldown 8); during skill one's first stage it does nothing.
TEST_F(YorrandTest, TheNormalAttackDuringTheSkillsFirstStages) {
    own->使用二技能();
    ASSERT_TRUE(arena.Until([&] { return own->组合技可接; }, 10));
    own->使用普攻();
    EXPECT_EQ(own->攻击状态, "二技能1段");
    EXPECT_FLOAT_EQ(own->Yorrand二技能划普攻计时, 0.25f);
    EXPECT_FLOAT_EQ(own->二技能冷却计时, 8);
    ASSERT_TRUE(arena.Until([&] { return !EffectsPlaying<Yorrand特效脚本>(arena.world, "二技能刺3").empty(); }, 20));
    EXPECT_TRUE(EffectsPlaying<Yorrand特效脚本>(arena.world, "二技能刺1").empty());
    ASSERT_TRUE(Finish());
    own->一技能冷却计时 = 0;
    own->使用一技能();
    own->普攻可接 = true;
    own->使用普攻();
    EXPECT_EQ(own->攻击状态, "一技能1段");
}

TEST_F(YorrandTest, ArmourFollowsTheClip) {
    ExpectArmourByClip(*own, "普攻1段",
                       {{"奥义", 2, false, 3},
                        {"防御", 0, false, 1},
                        {"防御", 3, true, 3},
                        {"一技能1段", 3, false, 1},
                        {"普攻5段", 0, false, 1},
                        {"一技能2段", 0, true, 2},
                        {"普攻防反", 0, false, 2},
                        {"强化普攻2段", 1, false, 0},
                        {"强化普攻2段", 2, true, 2},
                        {"出场", 2, false, 2}});
}

// With a finishing blow in reach the computer hook takes the guard and then launches from it.
TEST_F(YorrandTest, TheComputerHookGuardsAndLaunchesForTheKill) {
    人机控制脚本* ai = own->人机控制器.Get();
    ASSERT_NE(ai, nullptr);
    ai->是否启用人机 = true;
    ai->锁定目标 = foe;
    ai->人机状态 = "攻击";
    ai->当前水平距离 = 3;
    ai->当前竖直距离 = 0;
    foe->当前血量 = 100;
    foe->替身冷却计时 = 5;
    own->当前奥义点数 = 4;
    own->一技能冷却计时 = own->二技能冷却计时 = 0;
    own->困难人机自定义(ai);
    EXPECT_EQ(own->攻击状态, "防御");
    arena.Frames(3);
    own->困难人机自定义(ai);
    EXPECT_EQ(own->攻击状态, "奥义");
}

// The catch's vanish, started for longer than the rest of the clip, ends with the stage.
TEST_F(YorrandTest, TheUltimatesVanishEndsWithItsStage) {
    ASSERT_NO_FATAL_FAILURE(Launch());
    arena.Until([&] { KeepFoe(3); return own->是否消失; }, 60);
    ExpectTheVanishEndsWithItsStage(arena, *own, "奥义");
}

}  // namespace
