#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "fighter/攻击框.h"
#include "roster/heroes/Fennock/Fennock.h"
#include "roster/heroes/Fennock/Fennock特效脚本.h"
#include "tests/roster/RosterTestTools.h"

// Fennock: the move tour through every row of both frame tables, the fourth-hit cycle on the
// energy bar, the skeleton form, the black flame and its combo, the effects' own rules and a
// computer fight.
namespace {

// The frame (at 30 per second) an effect's clip has reached.
float ClipFrameOf(const 攻击特效脚本& e) {
    const engine::Animator* a = e.特效动画.Get();
    return a ? a->NormalizedTime() * a->CurrentClipLength() * 30 : 0;
}

class FennockTest : public RosterDuelTest<Fennock> {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(SpawnDuel("Fennock", 4, 1000000));
        arena.Frames(1);
        own->攻击状态 = "无";
        own->受击状态 = "无";
        arena.Frames(1);
    }
    void Ready(float dx = 3) {
        arena.Until([&] { return foe->受击状态 == "无"; }, 600);
        StandFoeInFront(dx);
        foe->落地();
        own->一技能冷却计时 = own->二技能冷却计时 = 0;
        arena.Frames(1);
    }
    bool Idle(int frames = 900) { return WaitSettled(frames); }
    // Idle with the form over.
    bool Plain(int frames = 900) {
        return arena.Until([&] { return In("无") && own->受击状态 == "无" && own->骨架持续计时 <= 0; }, frames);
    }
    template <class Window>
    bool Await(Window&& open, int frames = 120) {
        return arena.Until(open, frames);
    }
    // The normal chain held to its third stage, then one more press when the window opens.
    void ChainToFourth() {
        ASSERT_TRUE(Hold([&] { own->使用普攻(); }, [&] { return In("普攻3段"); }));
        ASSERT_TRUE(Await([&] { return own->普攻可接; }));
        own->使用普攻();
    }
    Fennock特效脚本* Effect(int slot, const std::string& clip, engine::Vec2 at) {
        engine::GameObject* g =
            own->生成攻击特效(own->技能特效(slot), at, {1, 1}, 1, clip, own, own->角色归属, "暂无", 0);
        return g ? g->GetComponentInChildren<Fennock特效脚本>(true) : nullptr;
    }
};

TEST_F(FennockTest, TheMoveTourFiresEveryRowOfBothFrameTables) {
    own->攻击转阶段("出场", "出场", 0);
    ASSERT_TRUE(Idle());
    Walk(1, 0, 40);
    // The walking skill one (the stage stays "无") into the flame combo's grab twin: first the
    // grab combo out of the walk.
    Ready();
    arena.director->己方移动按键输入 = {1, 0};
    ASSERT_TRUE(Await([&] { return own->当前动画名 == "移动"; }));
    own->使用一技能();
    arena.director->己方移动按键输入 = {0, 0};
    ASSERT_TRUE(Await([&] { return own->在骨架(); }, 10));
    ASSERT_TRUE(Plain());
    // The three fourth hits in turn; the third plays through, then again with its jump to frame 31.
    for (const char* fourth : {"新普攻4段1", "新普攻4段2", "新普攻4段3"}) {
        Ready();
        ChainToFourth();
        EXPECT_TRUE(In(fourth));
        ASSERT_TRUE(Idle());
    }
    own->攻击转阶段("新普攻4段3", "新普攻4段3", 0, false);
    ASSERT_TRUE(Await([&] { return own->组合技可接; }));
    own->使用普攻();
    ASSERT_TRUE(Idle());
    ASSERT_TRUE(arena.Until([&] { return EffectsPlaying<Fennock特效脚本>(arena.world, "普攻雷球").empty(); }, 300));
    // The clips no action starts.
    for (const char* clip : {"普攻4段", "普攻5段", "胜利"}) {
        own->攻击转阶段(clip, clip, 0);
        arena.Frames(50);
        own->攻击状态 = "无";
        ASSERT_TRUE(Idle());
    }
    // Skill one, then the dash slash out of the form, the fourth hit out of it and its restart.
    Ready();
    own->使用一技能();
    ASSERT_TRUE(In("一技能1段"));
    ASSERT_TRUE(Idle());
    ASSERT_TRUE(own->在骨架());
    own->使用普攻();
    ASSERT_TRUE(In("一技能2段"));
    ASSERT_TRUE(Await([&] { return own->卡双刀计时 > 0 && own->普攻可接; }, 60));
    own->使用普攻();
    ASSERT_TRUE(In("新普攻4段1"));
    ASSERT_TRUE(Await([&] { return own->普攻可接; }));
    own->使用普攻();
    EXPECT_TRUE(In("新普攻4段1"));
    ASSERT_TRUE(Plain());
    // Skill two and its second stage with the pull-in: the buff, then the buffed slash.
    Ready(12);
    own->使用二技能();
    ASSERT_TRUE(In("二技能1段"));
    ASSERT_TRUE(Await([&] { return own->二技能可接 && own->持续黑炎(); }));
    own->使用二技能();
    ASSERT_TRUE(In("二技能2段"));
    ASSERT_TRUE(Await([&] { return own->普攻可接; }, 20));
    own->使用普攻();
    ASSERT_TRUE(Await([&] { return own->黑炎强化计时 > 0; }, 30));
    ASSERT_TRUE(Plain());
    own->一技能冷却计时 = 0;
    own->使用一技能();
    ASSERT_TRUE(Idle());
    own->使用普攻();
    ASSERT_TRUE(In("一技能2段"));
    ASSERT_TRUE(Plain());
    // The grab combo catching the partner, in the strong variant (with the eruption).
    own->强化形态 = "强者";
    Ready(6);
    own->使用一技能();
    own->使用二技能();
    ASSERT_TRUE(In("组合技1"));
    ASSERT_TRUE(Plain(1200));
    // The flame combo: skill two, then skill one and skill two inside the lingering window.
    Ready(12);
    own->使用二技能();
    ASSERT_TRUE(Await([&] { return own->二技能2段可接计时 > 0; }, 60));
    ASSERT_TRUE(Idle());
    own->一技能冷却计时 = 0;
    own->使用一技能();
    own->使用二技能();
    ASSERT_TRUE(In("组合技2"));
    ASSERT_TRUE(Plain());
    // The strong skill two in the form.
    Ready();
    own->使用一技能();
    ASSERT_TRUE(Idle());
    own->组合技可接计时 = 0;
    own->二技能冷却计时 = own->二技能2段可接计时 = 0;
    own->使用二技能();
    ASSERT_TRUE(In("二技能强化"));
    ASSERT_TRUE(Plain());
    // The ultimate.
    Ready(5);
    own->当前奥义点数 = 4;
    own->使用奥义();
    ASSERT_TRUE(In("奥义"));
    ASSERT_TRUE(Idle(1200));
    arena.Frames(120);
    ExpectEveryRowFired("Fennock帧表");
    ExpectEveryRowFired("Fennock特效帧表");
}

// After the third hit the fourth cycles 1, 2, 3 through two 6 s windows, and the energy bar
// shows the open window: 100 at once, falling to 0 over 6 s.
TEST_F(FennockTest, TheFourthHitCyclesAndTheEnergyBarShowsItsWindow) {
    ChainToFourth();
    ASSERT_TRUE(In("新普攻4段1"));
    EXPECT_FLOAT_EQ(own->普攻4段2可接计时, 6);
    arena.Frames(1);
    EXPECT_GT(own->当前能量, 99);
    arena.Frames(179);  // 3 s in
    EXPECT_NEAR(own->当前能量, 50, 2);
    ASSERT_TRUE(Idle());
    ChainToFourth();
    EXPECT_TRUE(In("新普攻4段2"));
    EXPECT_FLOAT_EQ(own->普攻4段2可接计时, 0);
    EXPECT_FLOAT_EQ(own->普攻4段3可接计时, 6);
    ASSERT_TRUE(Idle());
    ChainToFourth();
    EXPECT_TRUE(In("新普攻4段3"));
    EXPECT_FLOAT_EQ(own->普攻4段3可接计时, 0);
    ASSERT_TRUE(Idle());
    // Energy from anywhere else is cleared with both windows shut.
    own->当前能量 = 40;
    arena.Frames(1);
    EXPECT_FLOAT_EQ(own->当前能量, 0);
    // A window left to run out sends the next fourth hit back to the first.
    ChainToFourth();
    ASSERT_TRUE(In("新普攻4段1"));
    arena.Frames(6 * 60 + 5);
    EXPECT_FLOAT_EQ(own->普攻4段2可接计时, 0);
    EXPECT_FLOAT_EQ(own->当前能量, 0);
    ChainToFourth();
    EXPECT_TRUE(In("新普攻4段1"));
}

TEST_F(FennockTest, TheFormRedirectsTheNormalAttackAndEndsWithItsGuard) {
    own->使用一技能();
    ASSERT_TRUE(Await([&] { return own->在骨架(); }, 20));
    EXPECT_FLOAT_EQ(own->骨架持续计时, 3);
    EXPECT_TRUE(own->是否格挡);
    ASSERT_TRUE(Idle());
    own->一技能冷却计时 = 0;
    own->使用一技能();
    EXPECT_TRUE(In("无")) << "skill one is locked in the form";
    own->使用普攻();
    EXPECT_TRUE(In("一技能2段"));
    EXPECT_FLOAT_EQ(own->骨架持续计时, 0.2f);
    arena.Frames(15);
    EXPECT_FALSE(own->在骨架());
    ASSERT_TRUE(Plain());
    // The guard gone with time left: the form ends in the same frame.
    own->一技能冷却计时 = 0;
    own->使用一技能();
    ASSERT_TRUE(Await([&] { return own->在骨架(); }, 20));
    own->格挡解除();
    arena.Frames(1);
    EXPECT_FALSE(own->在骨架());
    EXPECT_FLOAT_EQ(own->骨架持续计时, 0);
}

// The strong variant guards five blocks for 4.1 s with a 4 s form; the plain one three for 3.1 s.
TEST_F(FennockTest, TheStrongVariantHasTheLongerGuardAndForm) {
    for (bool strong : {false, true}) {
        own->强化形态 = strong ? "强者" : "暂无";
        own->格挡解除();
        own->骨架持续计时 = 0;
        own->特殊形态 = "暂无";
        own->当前动画名 = "一技能1段";
        own->A动画事件(1);
        EXPECT_FLOAT_EQ(own->骨架持续计时, strong ? 4 : 3);
        EXPECT_EQ(own->格挡次数, strong ? 5 : 3);
        EXPECT_FLOAT_EQ(own->格挡持续计时, strong ? 4.1f : 3.1f);
        EXPECT_EQ(own->特殊形态, "骨架");
    }
}

TEST_F(FennockTest, AWalkingSkillOneIgnoresTheNormalAttackForItsFirstTenthOfASecond) {
    arena.director->己方移动按键输入 = {1, 0};
    ASSERT_TRUE(Await([&] { return own->当前动画名 == "移动"; }));
    own->使用一技能();
    EXPECT_TRUE(In("无"));
    EXPECT_FLOAT_EQ(own->普攻防误触计时, 0.1f);
    own->使用普攻();
    EXPECT_TRUE(In("无")) << "a press inside the first 0.1 s started a move";
    arena.Frames(5);
    EXPECT_TRUE(own->在骨架()) << "label 1 of the walking clip did not enter the form";
    EXPECT_EQ(own->当前动画名, "一技能1段（移动）");
    arena.director->己方移动按键输入 = {0, 0};
    arena.Frames(4);
    own->使用普攻();
    EXPECT_TRUE(In("一技能2段"));
}

// Skill two's thrown flame leaves the lingering flame, which opens the 3 s window; the second
// stage detonates it, and a detonation near the fighter grants the 6 s buff.
TEST_F(FennockTest, TheSecondStageDetonatesTheLingeringFlame) {
    own->使用二技能();
    ASSERT_TRUE(Await([&] { return own->持续黑炎() != nullptr; }, 60));
    Fennock特效脚本* flame = own->持续黑炎();
    arena.Frames(1);
    EXPECT_EQ(flame->特效动画->CurrentStateName(), "二技能持续");
    EXPECT_NEAR(flame->底座变换()->position().x, BaseX(own) + 15.5f, 0.6f);
    EXPECT_NEAR(own->二技能2段可接计时, 3, 0.11f);
    ASSERT_TRUE(Idle());
    own->二技能冷却计时 = 5;  // the second stage ignores the cooldown
    own->使用二技能();
    ASSERT_TRUE(In("二技能2段"));
    EXPECT_FLOAT_EQ(own->二技能冷却计时, 11);
    ASSERT_TRUE(Await([&] { return own->二技能黑炎.Get() == nullptr; }, 30));
    arena.Frames(1);
    EXPECT_EQ(flame->特效动画->CurrentStateName(), "二技能2段爆炸");
    EXPECT_TRUE(flame->是否可以追踪) << "without the pull-in the explosion seeks a target";
    EXPECT_FLOAT_EQ(own->黑炎强化计时, 0) << "15 away is too far for the buff";
}

// The flame combo out of skill one while the lingering window runs: the flame explodes at the
// fighter, and the 5 s buff and the attached flame come in any case.
TEST_F(FennockTest, TheFlameComboReachesTheDetonation) {
    own->使用二技能();
    ASSERT_TRUE(Await([&] { return own->持续黑炎() != nullptr; }, 60));
    Fennock特效脚本* flame = own->持续黑炎();
    ASSERT_TRUE(Idle());
    own->二技能冷却计时 = 7;
    own->使用一技能();
    ASSERT_TRUE(In("一技能1段"));
    own->使用二技能();
    ASSERT_TRUE(In("组合技2"));
    EXPECT_FLOAT_EQ(own->二技能2段可接计时, 0);
    EXPECT_FLOAT_EQ(own->二技能冷却计时, 10);
    ASSERT_TRUE(Await([&] { return own->黑炎强化计时 > 0; }, 30));
    EXPECT_NEAR(own->黑炎强化计时, 5, 0.05f);
    EXPECT_EQ(own->二技能黑炎.Get(), nullptr);
    arena.Frames(1);
    EXPECT_EQ(flame->特效动画->CurrentStateName(), "二技能2段爆炸");
    EXPECT_FALSE(flame->是否可以追踪);
    EXPECT_NEAR(flame->底座变换()->position().x, BaseX(own), 1);
    EXPECT_EQ(EffectsPlaying<Fennock特效脚本>(arena.world, "黑炎附着").size(), 1u);
}

TEST_F(FennockTest, TheFlameComboWithoutAFlameStillGivesTheBuff) {
    own->当前动画名 = "组合技2";
    own->A动画事件(3);
    EXPECT_FLOAT_EQ(own->黑炎强化计时, 5);
    arena.Frames(2);
    EXPECT_EQ(EffectsPlaying<Fennock特效脚本>(arena.world, "黑炎附着").size(), 1u);
}

// The attached flame follows the fighter, repeats while the buff lasts and goes back to its pool
// as a whole; with the buff at 0 it strikes once and goes.
TEST_F(FennockTest, TheAttachedFlameFollowsTheFighterAndLeavesWithTheBuff) {
    own->黑炎强化计时 = 1;
    Fennock特效脚本* flame = Effect(0, "黑炎附着", {0, -2});
    ASSERT_NE(flame, nullptr);
    engine::GameObject* root = flame->特效底座.Get();
    arena.Frames(5);
    own->底座位置->SetPosition({6, -2, 0});
    arena.Frames(2);
    EXPECT_NEAR(flame->底座变换()->position().x, own->角色位置->position().x, 1e-3f);
    ASSERT_TRUE(arena.Until([&] { return !root->activeSelf(); }, 120));
    EXPECT_EQ(root->GetComponentInChildren<Fennock特效脚本>(true), flame) << "the pool got back a broken effect";
    EXPECT_NE(root->transform()->parent(), own->角色位置.Get());

    own->黑炎强化计时 = 0;
    const auto boxesBefore = arena.world.FindObjectsOfType<攻击框>().size();
    Fennock特效脚本* once = Effect(0, "黑炎附着", {0, -2});
    ASSERT_NE(once, nullptr);
    engine::GameObject* onceRoot = once->特效底座.Get();
    arena.Frames(3);
    EXPECT_FALSE(onceRoot->activeSelf());
    EXPECT_EQ(arena.world.FindObjectsOfType<攻击框>().size(), boxesBefore + 1);
}

// The lightning ball waits until it reaches the stab point; already there, it explodes at its
// first check; touching an opponent on the way explodes it at once.
TEST_F(FennockTest, TheLightningBallExplodesAtThePointOrOnContact) {
    own->雷球追踪位置 = {BaseX(own), -2, 0};
    Fennock特效脚本* ball = Effect(2, "普攻雷球", {BaseX(own), -2});
    ASSERT_NE(ball, nullptr);
    ASSERT_TRUE(arena.Until([&] { return ball->雷球爆炸; }, 14));
    arena.Frames(1);
    EXPECT_GE(ClipFrameOf(*ball), 7.5f);

    own->雷球追踪位置 = {BaseX(own) + 20, -2, 0};
    Fennock特效脚本* far = Effect(2, "普攻雷球", {BaseX(own), -2});
    ASSERT_NE(far, nullptr);
    arena.Frames(8);
    EXPECT_FALSE(far->雷球爆炸);
    EXPECT_GT(far->底座变换()->position().x, BaseX(own) + 1) << "the ball does not home";
    far->命中回调("雷球检测", own, foe);
    EXPECT_TRUE(far->雷球爆炸);
    EXPECT_FLOAT_EQ(far->雷球追踪计时, 0);
}

// The ultimate freezes and hides the fighter until its blast lets go; when the blast is gone
// early, the fighter is let go as well.
TEST_F(FennockTest, TheUltimateFreezeEndsWhenItsBlastIsGone) {
    own->当前奥义点数 = 4;
    own->使用奥义();
    ASSERT_TRUE(Await([&] { return own->奥义定身; }, 60));
    EXPECT_TRUE(own->是否动画停止);
    ASSERT_NE(own->奥义特效.Get(), nullptr);
    own->奥义特效->GetComponentInChildren<Fennock特效脚本>(true)->对象池销毁();
    arena.Frames(2);
    EXPECT_FALSE(own->奥义定身);
    EXPECT_FALSE(own->是否动画停止);
    EXPECT_FALSE(own->是否消失);
    ASSERT_TRUE(Idle(600));
}

TEST(FennockFightTest, FightsTheComputerForAMinuteWithoutAnErrorLine) {
    EXPECT_GT(MovesInAComputerFight<Fennock>("Fennock", 43, false), 5);
    EXPECT_GT(MovesInAComputerFight<Fennock>("Fennock", 44, true), 5);
}

}  // namespace
