#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "fighter/抓取框.h"
#include "roster/placeholder/占位角色.h"
#include "roster/variants/Gorlith/Gorlith.h"
#include "roster/variants/Gorlith/TolvaskGorlith特效脚本.h"
#include "tests/roster/RosterTestTools.h"

// Gorlith: the move tour through both frame tables, the three-stage skill two and its hold, the
// strong chain with its windows on the energy bar, the combination move's branch, the lightning
// ball, the armour by clip and the clip timelines the frame script relies on.
namespace {

using engine::Vec3;

class GorlithTest : public RosterDuelTest<Gorlith> {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(SpawnDuel("Gorlith", 5, 1000000));
        arena.Frames(1);
        own->攻击状态 = "无";
        own->受击状态 = "无";
    }

    // Lets the partner get up and stands it `dx` in front of the fighter.
    void Ready(float dx = 4) {
        FoeUpInFront(dx);
        own->一技能冷却计时 = own->二技能冷却计时 = 0;
        arena.Frames(1);
    }
    bool WaitIdle(int frames = 900) { return WaitSettled(frames); }
    void Normal() { own->使用普攻(); }
    void One() { own->使用一技能(); }
    void Two() { own->使用二技能(); }

    // A lightning ball of the fighter's template list at x `x`.
    TolvaskGorlith特效脚本* Ball(float x) {
        engine::GameObject* object = own->生成攻击特效(own->技能特效(3), {x, -2}, {1, 1}, 1, "二技能三段雷球", own,
                                                       own->角色归属, "暂无", 0);
        return object ? object->GetComponentInChildren<TolvaskGorlith特效脚本>(true) : nullptr;
    }
    static float EffectFrame(const TolvaskGorlith特效脚本& e) {
        const engine::Animator* a = e.特效动画.Get();
        return a ? a->NormalizedTime() * a->CurrentClipLength() * 30 : 0;
    }
};

TEST_F(GorlithTest, TheMoveTourFiresEveryRowOfBothFrameTables) {
    auto none = [] {};
    own->攻击转阶段("出场", "出场", 0);
    ASSERT_TRUE(WaitIdle());

    // The normal chain to the fireball.
    Ready(3);
    ASSERT_TRUE(Hold([&] { Normal(); }, [&] { return In("普攻5段"); }));
    ASSERT_TRUE(WaitIdle());

    // Skill one and its slide.
    Ready();
    One();
    ASSERT_TRUE(In("一技能"));
    ASSERT_TRUE(Hold([&] { Normal(); }, [&] { return In("一技能滑普攻"); }, 90));
    ASSERT_TRUE(WaitIdle());

    // Skill two's first stage into the combination move, whose dash grab catches the partner.
    Ready();
    Two();
    ASSERT_TRUE(In("二技能1段"));
    ASSERT_TRUE(arena.Until([&] { return own->组合技可接; }, 60));
    One();
    ASSERT_TRUE(In("组合技"));
    ASSERT_TRUE(arena.Until([&] { return own->组合技抓取是否命中 || In("无"); }, 120));
    EXPECT_TRUE(own->组合技抓取是否命中) << "the dash grab missed a partner standing 4 in front";
    ASSERT_TRUE(WaitIdle());

    // The three stages: the second slides out, the third is held once to replay its end, with the
    // partner far away so that both balls fly back to the stab.
    Ready();
    own->二技能2段可接计时 = own->二技能3段可接计时 = 0;
    Two();
    ASSERT_TRUE(In("二技能1段"));
    ASSERT_TRUE(Hold([&] { Two(); }, [&] { return In("二技能2段"); }, 90));
    ASSERT_TRUE(Hold([&] { Normal(); }, [&] { return In("二技能滑普攻"); }, 90));
    ASSERT_TRUE(WaitIdle());
    StandFoeInFront(30);
    Two();
    ASSERT_TRUE(In("二技能3段"));
    ASSERT_TRUE(Hold(none, [&] { return own->二技能3段长按可接; }, 60));
    Two();
    EXPECT_FALSE(own->二技能3段长按可接);
    EXPECT_TRUE(In("二技能3段"));
    ASSERT_TRUE(WaitIdle());
    arena.Frames(60);  // the balls arrive and explode

    // The ultimate.
    Ready(5);
    own->当前奥义点数 = 4;
    own->使用奥义();
    ASSERT_TRUE(In("奥义"));
    ASSERT_TRUE(WaitIdle());
    arena.Frames(60);

    ExpectEveryRowFired("Gorlith帧表");
    ExpectEveryRowFired("Gorlith特效帧表");
}

// Plain skill two: three presses, each within the 4 s window the one before opened, each a fresh
// 10-s cooldown; the yellow bar shows the open window and the stage icon comes back when both run out.
TEST_F(GorlithTest, SkillTwoRunsItsThreeStagesThroughFourSecondWindows) {
    Ready(30);
    Two();
    ASSERT_TRUE(In("二技能1段"));
    EXPECT_FLOAT_EQ(own->二技能冷却计时, 10);
    EXPECT_FLOAT_EQ(own->二技能2段可接计时, 4);
    EXPECT_TRUE(own->二技能2段图标是否改变);
    arena.Frames(1);
    EXPECT_NEAR(own->二技能黄条值, 1, 0.05f);

    ASSERT_TRUE(Hold([&] { Two(); }, [&] { return In("二技能2段"); }, 90));
    EXPECT_FLOAT_EQ(own->二技能2段可接计时, 0);
    EXPECT_NEAR(own->二技能3段可接计时, 4, 0.11f);
    ASSERT_TRUE(WaitIdle());
    Two();
    ASSERT_TRUE(In("二技能3段"));
    EXPECT_FLOAT_EQ(own->二技能3段可接计时, 0);
    EXPECT_FLOAT_EQ(own->二技能冷却计时, 10);
    ASSERT_TRUE(WaitIdle());
    EXPECT_FLOAT_EQ(own->二技能黄条值, 0);
    EXPECT_FALSE(own->二技能2段图标是否改变);

    // A first stage whose window runs out: the next press waits for the cooldown.
    own->二技能冷却计时 = 0;
    Two();
    ASSERT_TRUE(WaitIdle());
    ASSERT_TRUE(arena.Until([&] { return own->二技能2段可接计时 <= 0; }, 400));
    arena.Frames(2);
    EXPECT_FALSE(own->二技能2段图标是否改变);
    Two();
    EXPECT_TRUE(In("无")) << "a press on cooldown after the window ran out started " << own->攻击状态;
}

// The strong chain: the third normal goes on into the three skill-two stages in turn, each opening
// a 6-s window that the energy bar shows (100 falling to 0), without touching skill two's cooldown.
TEST_F(GorlithTest, TheStrongChainShowsItsStageWindowsOnTheEnergyBar) {
    own->强化形态 = "强者";
    Ready(3);
    own->二技能冷却计时 = 3;
    ASSERT_TRUE(Hold([&] { Normal(); }, [&] { return In("普攻3段"); }));
    ASSERT_TRUE(Hold([&] { Normal(); }, [&] { return In("二技能1段"); }, 60));
    EXPECT_TRUE(own->是否无敌);
    EXPECT_TRUE(own->是否变速);
    EXPECT_GE(ClipFrame(*own), 3.0f) << "the first continuation starts at frame 3";
    EXPECT_NEAR(own->当前能量, 100, 1);
    EXPECT_FLOAT_EQ(own->二技能2段可接计时, 0) << "the continuation opens no skill-two window";
    arena.Frames(180);  // 3 s
    EXPECT_NEAR(own->当前能量, 50, 2);
    EXPECT_NEAR(own->普攻4段2可接计时, 3, 0.1f);

    ASSERT_TRUE(WaitIdle());
    Ready(3);
    own->二技能冷却计时 = 3;
    ASSERT_TRUE(Hold([&] { Normal(); }, [&] { return In("普攻3段"); }));
    ASSERT_TRUE(Hold([&] { Normal(); }, [&] { return In("二技能2段"); }, 60));
    EXPECT_FLOAT_EQ(own->普攻4段2可接计时, 0);
    EXPECT_NEAR(own->普攻4段3可接计时, 6, 0.05f);
    EXPECT_NEAR(own->当前能量, 100, 1);

    ASSERT_TRUE(WaitIdle());
    Ready(3);
    own->二技能冷却计时 = 3;
    ASSERT_TRUE(Hold([&] { Normal(); }, [&] { return In("普攻3段"); }));
    ASSERT_TRUE(Hold([&] { Normal(); }, [&] { return In("二技能3段"); }, 60));
    EXPECT_FLOAT_EQ(own->普攻4段3可接计时, 0);
    arena.Frames(1);
    EXPECT_FLOAT_EQ(own->当前能量, 0) << "no window left: the bar is empty";
    EXPECT_GT(own->二技能冷却计时, 0) << "the continuations leave skill two's cooldown alone";
    EXPECT_LE(own->二技能冷却计时, 3);

    // A window that runs out sends the chain back to the first stage.
    ASSERT_TRUE(WaitIdle());
    own->普攻4段2可接计时 = 0.05f;
    arena.Frames(6);
    EXPECT_FLOAT_EQ(own->当前能量, 0);
    Ready(3);
    ASSERT_TRUE(Hold([&] { Normal(); }, [&] { return In("普攻3段"); }));
    ASSERT_TRUE(Hold([&] { Normal(); }, [&] { return !In("普攻3段"); }, 60));
    EXPECT_TRUE(In("二技能1段"));
}

// Energy the fighter gains elsewhere is gone the next frame unless a strong window runs.
TEST_F(GorlithTest, EnergyFromElsewhereIsClearedOnTheNextFrame) {
    own->当前能量 = 60;
    arena.Frames(1);
    EXPECT_FLOAT_EQ(own->当前能量, 0);
}

// The strong opening of skill two: a press runs the combination move and ends there, also when the
// stage windows still run (the stage-three window is left for later).
TEST_F(GorlithTest, TheStrongSkillTwoPressPlaysTheCombinationMoveAndEndsThere) {
    own->强化形态 = "强者";
    Ready(30);
    Two();
    ASSERT_TRUE(In("组合技"));
    EXPECT_FLOAT_EQ(own->二技能冷却计时, 14);
    EXPECT_FLOAT_EQ(own->二技能2段可接计时, 4);

    // Both windows running and skill two open during a move: step one's combination move stays.
    own->攻击状态 = "二技能1段";
    own->二技能可接 = true;
    own->二技能2段可接计时 = 2;
    own->二技能3段可接计时 = 3;
    Two();
    EXPECT_TRUE(In("组合技")) << "the combination move was replaced by " << own->攻击状态;
    EXPECT_FLOAT_EQ(own->二技能冷却计时, 12);
    EXPECT_FLOAT_EQ(own->二技能2段可接计时, 0);
    EXPECT_FLOAT_EQ(own->二技能3段可接计时, 3);
}

// Skill one links the skill-two stages into the combination move with the stage's cooldowns; from
// the third stage it lands first.
TEST_F(GorlithTest, SkillOneLinksTheSkillTwoStagesIntoTheCombinationMove) {
    struct Case {
        const char* stage;
        float cooldown;
    };
    for (const Case& c : {Case{"二技能1段", 10}, Case{"二技能2段", 11}, Case{"二技能3段", 12}}) {
        SCOPED_TRACE(c.stage);
        own->一技能冷却计时 = 0;
        own->二技能2段可接计时 = own->二技能3段可接计时 = 2;
        own->攻击状态 = c.stage;
        own->组合技可接 = true;
        own->一技能可接 = false;
        own->起跳(5, 20, 10);
        arena.Frames(3);
        own->攻击状态 = c.stage;
        own->组合技可接 = true;
        own->二技能2段可接计时 = own->二技能3段可接计时 = 2;
        One();
        EXPECT_TRUE(In("组合技"));
        EXPECT_FLOAT_EQ(own->一技能冷却计时, c.cooldown);
        EXPECT_FLOAT_EQ(own->二技能冷却计时, c.cooldown);
        if (std::string(c.stage) == "二技能3段") {
            EXPECT_FALSE(own->是否跳跃) << "landed first";
            EXPECT_FLOAT_EQ(own->二技能3段可接计时, 2) << "the third stage leaves the windows alone";
        } else {
            EXPECT_FLOAT_EQ(own->二技能3段可接计时, 0);
        }
        ASSERT_TRUE(WaitIdle());
        own->落地();
    }
    // From skill one through skill two: 12 s each while a stage window runs, else 10.
    for (float window : {0.0f, 2.0f}) {
        own->一技能冷却计时 = own->二技能冷却计时 = 0;
        own->二技能2段可接计时 = window;
        own->二技能3段可接计时 = 0;
        own->攻击状态 = "一技能";
        own->二技能可接 = false;
        own->组合技可接 = true;
        Two();
        EXPECT_TRUE(In("组合技"));
        EXPECT_FLOAT_EQ(own->二技能冷却计时, window > 0 ? 12 : 10);
        EXPECT_FLOAT_EQ(own->二技能2段可接计时, 0);
        ASSERT_TRUE(WaitIdle());
    }
}

// The combination move branches at label 3: a catch jumps to frame 47, a miss plays on and ends
// before it.
TEST_F(GorlithTest, TheCombinationMoveJumpsOnlyWhenItsDashGrabCaughtSomeone) {
    for (bool catchIt : {true, false}) {
        SCOPED_TRACE(catchIt ? "catch" : "miss");
        Ready(catchIt ? 4 : 40);
        own->攻击转阶段("组合技", "组合技", 0);
        float furthest = 0;
        ASSERT_TRUE(arena.Until([&] {
            if (own->当前片段名() == "组合技") furthest = std::max(furthest, ClipFrame(*own));
            return In("无");
        }, 400));
        EXPECT_EQ(own->组合技抓取是否命中, catchIt);
        if (catchIt) EXPECT_GE(furthest, 47.0f);
        else EXPECT_LT(furthest, 47.0f);
    }
}

// The later grabs of the combination move stay inside the stage, however near the edge it starts.
TEST_F(GorlithTest, TheCombinationGrabsNearAnEdgeStayInsideTheStage) {
    StandFoeInFront(-30);
    own->底座位置->SetPosition({37, -2, 0});
    own->当前动画名 = "组合技";
    own->A动画事件(41);
    arena.Frames(1);
    std::vector<抓取框*> grabs = arena.world.FindObjectsOfType<抓取框>();
    ASSERT_EQ(grabs.size(), 1u);
    EXPECT_FLOAT_EQ(grabs[0]->transform()->position().x, arena.director->地图x轴边缘[1]);
}

// The lightning ball flies to the fighter's latest stab, wherever the fighter stands; a ball that
// touches an opponent explodes from frame 8 on the way; a ball whose owner is gone explodes where
// it is.
TEST_F(GorlithTest, TheLightningBallFliesBackToTheStabAndExplodes) {
    StandFoeInFront(-30);
    own->雷球追踪位置 = Vec3(12, -2, 0);
    TolvaskGorlith特效脚本* ball = Ball(0);
    ASSERT_NE(ball, nullptr);
    ASSERT_TRUE(arena.Until([&] { return ball->雷球爆炸; }, 120));
    arena.Frames(1);
    EXPECT_NEAR(ball->底座变换()->position().x, 12, 0.1f);
    EXPECT_GE(EffectFrame(*ball), 9.0f);
    arena.Frames(30);
    EXPECT_FALSE(ball->特效底座->activeSelf()) << "back in its pool";

    // On the way, the partner touches the contact box.
    foe->底座位置->SetPosition({6, -2, 0});
    own->雷球追踪位置 = Vec3(-20, -2, 0);
    ball = Ball(6);
    ASSERT_NE(ball, nullptr);
    ASSERT_TRUE(arena.Until([&] { return ball->雷球爆炸; }, 30));
    EXPECT_GT(ball->底座变换()->position().x, -15) << "exploded before it arrived";
}

TEST_F(GorlithTest, ALightningBallWhoseOwnerIsGoneExplodesWhereItIs) {
    StandFoeInFront(-30);
    own->雷球追踪位置 = Vec3(30, -2, 0);
    TolvaskGorlith特效脚本* ball = Ball(0);
    ASSERT_NE(ball, nullptr);
    arena.Frames(3);  // bound and flying
    const float x = ball->底座变换()->position().x;
    arena.world.Destroy(own->底座对象());
    ASSERT_TRUE(arena.Until([&] { return ball->雷球爆炸; }, 60)) << "the ball kept looking for its owner";
    EXPECT_LT(ball->底座变换()->position().x, x + 5);
    ASSERT_TRUE(arena.Until([&] { return !ball->特效底座->activeSelf(); }, 60));
}

TEST_F(GorlithTest, ArmourByClip) {
    ExpectArmourByClip(*own, "一技能",
                       {{"奥义", 0, false, 3},
                        {"奥义", 3, true, 3},
                        {"一技能", 0, false, 1},
                        {"组合技", 2, false, 1},
                        {"二技能3段长按", 0, false, 1},
                        {"二技能滑普攻", 2, true, 2},
                        {"普攻3段", 1, false, 0},
                        {"普攻5段", 2, true, 2},
                        {"胜利", 2, false, 2}});
}

// The timelines the frame script relies on.
TEST_F(GorlithTest, TheClipTimelinesHoldTheFrameScriptsJumps) {
    const ClipMap clips = CopyClips("Gorlith");
    ASSERT_TRUE(clips.count("组合技") && clips.count("二技能3段") && clips.count("二技能1段"));
    for (const std::string& fault :
         JumpFaults(clips.at("组合技"), {.function = "A动画事件", .target = 47, .before = {1, 5, 6}, .after = {10, 12, 13, 14, 41, 42, 43},
                                         .missEnds = true, .jumpLabel = 3}))
        ADD_FAILURE() << fault;
    EXPECT_LT(LabelFrame(clips.at("组合技"), "A动画事件", 6), LabelFrame(clips.at("组合技"), "A动画事件", 3))
        << "the check comes after the dash grab";
    for (const std::string& fault : JumpFaults(clips.at("二技能3段"),
                                               {.function = "A动画事件", .target = 18, .before = {1, 2}, .after = {8},
                                                .anyAfter = true, .missEnds = true, .jumpLabel = 7}))
        ADD_FAILURE() << fault;
    for (const std::string& fault :
         JumpFaults(clips.at("二技能1段"), {.function = "A动画事件", .target = 3, .before = {1}, .after = {2, 4, 5, 6, 7}}))
        ADD_FAILURE() << fault;
    ExpectStagesEndOnTheirLastFrame("Gorlith", {"普攻1段", "普攻2段", "普攻3段", "普攻4段", "普攻5段", "一技能",
                                                "一技能滑普攻", "二技能滑普攻", "二技能1段", "二技能2段", "二技能3段",
                                                "组合技", "奥义", "出场"});
}

}  // namespace
