#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/SpriteView.h"
#include "engine/Transform.h"
#include "fighter/攻击框.h"
#include "roster/heroes/Fravolk/Fravolk.h"
#include "roster/heroes/Fravolk/Fravolk其他脚本.h"
#include "roster/heroes/Fravolk/Fravolk特效脚本.h"
#include "tests/roster/RosterTestTools.h"

// Fravolk: the move tour through every row of its three frame tables, the down-attack memory on
// the energy bar, the small-toad form and its hold lists, the ride, the toad's own hops, and a
// computer fight.
namespace {

class FravolkTest : public RosterDuelTest<Fravolk> {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(SpawnDuel("Fravolk", 4, 1000000));
        arena.Frames(1);
        own->攻击状态 = "无";
        own->受击状态 = "无";
        arena.Frames(1);
    }
    void Ready(float dx = 3) {
        arena.Until([&] { return foe->受击状态 == "无" && foe->角色贴图->color.a > 0.5f; }, 900);
        StandFoeInFront(dx);
        foe->落地();
        own->一技能冷却计时 = own->二技能冷却计时 = 0;
        own->一技能2段可接计时 = own->二技能2段可接计时 = 0;
        arena.Frames(1);
    }
    // Idle, out of the form, no toad ride.
    bool Free(int frames = 1200) {
        return arena.Until(
            [&] { return In("无") && own->受击状态 == "无" && !own->在小蛤蟆() && !own->蛤蟆骑乘中; }, frames);
    }
    template <class Window>
    bool Await(Window&& open, int frames = 120) {
        return arena.Until(open, frames);
    }
    bool InForm(int frames = 120) {
        return arena.Until([&] { return own->在小蛤蟆() && In("无"); }, frames);
    }
};

TEST_F(FravolkTest, TheMoveTourFiresEveryRowOfItsFrameTables) {
    own->攻击转阶段("出场", "出场", 0);
    ASSERT_TRUE(Free());
    Walk(1, 0, 40);
    // The chain held: stage four restarts its second half from its combo window, then stage five.
    Ready();
    ASSERT_TRUE(Hold([&] { own->使用普攻(); }, [&] { return In("普攻5段"); }, 600));
    ASSERT_TRUE(Free());
    // Stage four played through, and the clip no button starts.
    for (const char* clip : {"普攻4段", "抓取终结"}) {
        Ready();
        own->攻击转阶段(clip, clip, 0);
        ASSERT_TRUE(Free());
    }
    // The seal into the form, the finisher out of it.
    Ready();
    own->使用一技能();
    ASSERT_TRUE(In("一技能结印"));
    ASSERT_TRUE(InForm());
    own->使用普攻();
    ASSERT_TRUE(In("一技能终结"));
    ASSERT_TRUE(Free());
    // The seal into the flying kick, played through.
    Ready();
    own->使用一技能();
    ASSERT_TRUE(Await([&] { return own->普攻可接; }, 30));
    own->使用普攻();
    ASSERT_TRUE(In("一技能飞踢"));
    ASSERT_TRUE(Free());
    // The seal held into the fire column.
    Ready();
    own->使用一技能();
    ASSERT_TRUE(Await([&] { return own->组合技可接; }, 30));
    own->使用一技能();
    ASSERT_TRUE(In("一技能长按"));
    ASSERT_TRUE(Free());
    // The third stage's grab into the form, the jump-out by skill one.
    Ready();
    ASSERT_TRUE(Hold([&] { own->使用普攻(); }, [&] { return In("普攻3段"); }));
    ASSERT_TRUE(Await([&] { return own->组合技可接; }, 30));
    own->使用一技能();
    ASSERT_TRUE(In("一技能夹住"));
    ASSERT_TRUE(InForm());
    own->使用一技能();
    ASSERT_TRUE(In("一技能跳出"));
    ASSERT_TRUE(Free());
    // Skill two: the seal, the fire breath into the ride, the ride's three moves and the dismount.
    Ready(8);
    own->使用二技能();
    ASSERT_TRUE(In("二技能结印"));
    ASSERT_TRUE(Await([&] { return own->普攻可接; }, 30));
    own->使用普攻();
    ASSERT_TRUE(In("二技能喷火"));
    ASSERT_TRUE(Free(1500));
    // The seal into the second-stage ride; the fire from frame 32, then the tongue.
    Ready(8);
    own->使用二技能();
    ASSERT_TRUE(Await([&] { return own->组合技可接; }, 30));
    own->使用二技能();
    ASSERT_TRUE(In("二技能二段骑乘"));
    ASSERT_TRUE(Await([&] { return In("二技能骑乘持续"); }, 60));
    own->使用普攻();
    ASSERT_TRUE(In("二技能喷火"));
    ASSERT_TRUE(Free(1500));
    Ready(8);
    own->使用二技能();
    ASSERT_TRUE(Await([&] { return own->组合技可接; }, 30));
    own->使用二技能();
    ASSERT_TRUE(Await([&] { return In("二技能骑乘持续"); }, 60));
    own->使用二技能();
    ASSERT_TRUE(In("二技能吐舌"));
    ASSERT_TRUE(Free(1500));
    // The toad steered: it stops and slams, then spits its tongue.
    Ready(8);
    own->使用二技能();
    ASSERT_TRUE(In("二技能结印"));
    ASSERT_TRUE(Free());
    ASSERT_GT(own->二技能2段可接计时, 0);
    own->使用二技能();
    ASSERT_TRUE(In("二技能控制"));
    ASSERT_TRUE(Await([&] { return own->普攻可接 && own->当前片段名() == "二技能控制" && ClipFrame(*own) >= 11; }, 60));
    own->使用普攻();
    ASSERT_TRUE(In("二技能控制吐舌"));
    ASSERT_TRUE(Free());
    // A toad with nobody in reach idles between its hops.
    Ready(8);
    own->使用二技能();
    foe->底座位置->SetPosition({BaseX(own) - 35, -2, 0});
    ASSERT_TRUE(Free());
    arena.Frames(240);
    // The fifth stage's grab into the ultimate grab.
    own->当前奥义点数 = 4;
    Ready(4);
    own->攻击转阶段("普攻5段", "普攻5段", 0);
    // The partner, launched by the stage's blows, stands again in front of its last grab.
    ASSERT_TRUE(Await(
        [&] { return !own->角色动画->HasPendingPlay() && own->当前片段名() == "普攻5段" && ClipFrame(*own) >= 29; }, 90));
    foe->受击状态 = "无";
    foe->抓取标志 = "暂无";
    foe->落地();
    StandFoeInFront(3);
    ASSERT_TRUE(Await([&] { return own->奥义强化计时 > 0; }, 30));
    own->使用奥义();
    ASSERT_TRUE(In("奥义抓取"));
    ASSERT_TRUE(Free(1500));
    // The plain ultimate.
    own->当前奥义点数 = 4;
    Ready(5);
    own->使用奥义();
    ASSERT_TRUE(In("奥义"));
    ASSERT_TRUE(Free(1500));
    arena.Frames(120);
    ExpectEveryRowFired("Fravolk帧表");
    ExpectEveryRowFired("Fravolk特效帧表");
    ExpectEveryRowFired("Fravolk其他帧表");
}

// The normal attack with the stick down replays the stored stage, and the energy bar shows the
// one it will replay next: 40, 60, 80, 100 for stages 2 to 5.
TEST_F(FravolkTest, TheDownAttackReplaysTheStoredStageAndTheBarShowsIt) {
    EXPECT_EQ(own->普攻段数, 2);
    struct Case {
        int stored;
        const char* stage;
        int next;
        float energy;
    };
    const Case cases[] = {{2, "普攻2段", 3, 60}, {3, "普攻3段", 4, 80}, {4, "普攻4段", 5, 100}, {5, "普攻5段", 2, 40}};
    for (const Case& c : cases) {
        for (const char* from : {"普攻1段", "一技能终结", "一技能跳出", "一技能长按", "二技能控制吐舌"}) {
            own->攻击状态 = from;
            own->普攻可接 = true;
            own->普攻段数 = c.stored;
            own->输入方向 = {0, -1};
            own->使用普攻();
            EXPECT_EQ(own->攻击状态, c.stage) << from << " with " << c.stored;
            EXPECT_EQ(own->普攻段数, c.next);
            EXPECT_FLOAT_EQ(own->当前能量, c.energy);
        }
    }
    // The plain chain rewrites the memory too.
    own->攻击状态 = "普攻1段";
    own->普攻可接 = true;
    own->输入方向 = {0, 0};
    own->使用普攻();
    EXPECT_EQ(own->攻击状态, "普攻2段");
    EXPECT_EQ(own->普攻段数, 3);
    EXPECT_FLOAT_EQ(own->当前能量, 60);
    // The stick just above -0.2 is no down-attack.
    own->攻击状态 = "一技能终结";
    own->普攻可接 = true;
    own->输入方向 = {0, -0.19f};
    own->使用普攻();
    EXPECT_EQ(own->攻击状态, "一技能终结");
}

// The small-toad form pulses five times over its 3 s, then jumps out, and leaves no form behind.
TEST_F(FravolkTest, TheSmallToadPulsesFiveTimesAndJumpsOut) {
    foe->底座位置->SetPosition({40, -2, 0});
    own->进入小蛤蟆();
    int pulses = 0;
    // Handles, not addresses: a later box may reuse the memory of an earlier one.
    std::vector<engine::Ref<攻击框>> seen;
    for (int i = 0; i < 200 && own->在小蛤蟆(); ++i) {
        arena.Frames(1);
        for (攻击框* b : arena.world.FindObjectsOfType<攻击框>()) {
            if (b->说明 != "小蛤蟆持续伤害") continue;
            if (std::any_of(seen.begin(), seen.end(), [&](const engine::Ref<攻击框>& r) { return r == b; })) continue;
            seen.emplace_back(b);
            ++pulses;
        }
    }
    EXPECT_EQ(pulses, 5);
    EXPECT_EQ(own->特殊形态, "暂无") << "leaving the form writes the base's no-form value";
    EXPECT_TRUE(In("一技能跳出"));
}

// A sealed opponent that is never spat out is released 4.5 s after the grab, half a unit in
// front of the fighter and 4 up, visible again and launched.
TEST_F(FravolkTest, TheHoldTimerReleasesASealedOpponent) {
    own->抓取回调("一技能结印抓取命中", own, foe);
    EXPECT_FLOAT_EQ(foe->角色贴图->color.a, 0);
    EXPECT_FLOAT_EQ(foe->底座贴图->color.a, 0);
    EXPECT_FLOAT_EQ(own->一技能抓取计时, 4.5f);
    arena.Frames(4 * 60 + 25);
    EXPECT_EQ(own->一技能抓取目标.size(), 1u);
    ASSERT_TRUE(arena.Until([&] { return own->一技能抓取目标.empty(); }, 20));
    EXPECT_FLOAT_EQ(foe->角色贴图->color.a, 1) << "visibility is 0 to 1";
    EXPECT_FLOAT_EQ(foe->底座贴图->color.a, 1);
    EXPECT_EQ(foe->受击状态, 受击态::浮空);
    EXPECT_NEAR(BaseX(foe), BaseX(own) + 0.5f * own->攻击方向.x, 0.5f);
}

// A seal that catches one opponent lets every other opponent of the finishing list go first.
TEST_F(FravolkTest, ASealLetsTheOtherOpponentsOfTheFinishingListGo) {
    Character* second = arena.Spawn<Character>("占位角色", "敌方", 6);
    ASSERT_NE(second, nullptr);
    arena.Frames(1);
    second->攻击状态 = "无";
    second->受击状态 = "无";
    own->抓取回调("一技能普攻结印抓取命中", own, foe);
    own->抓取回调("一技能普攻结印抓取命中", own, second);
    EXPECT_FLOAT_EQ(second->角色贴图->color.a, 0);
    EXPECT_NEAR(own->奥义强化计时, 0.5f, 1e-6f);
    own->抓取回调("一技能结印抓取命中", own, foe);
    EXPECT_TRUE(own->一技能终结抓取目标.empty());
    EXPECT_FLOAT_EQ(second->角色贴图->color.a, 1) << "the other opponent stayed hidden";
    EXPECT_EQ(second->受击状态, 受击态::浮空);
    EXPECT_FLOAT_EQ(foe->角色贴图->color.a, 0) << "the sealed one stays hidden until its release";
}

// The ultimate grab hides its target; once the hold is over the target is shown again.
TEST_F(FravolkTest, TheUltimateGrabTargetIsShownAgainWhenTheHoldEnds) {
    own->抓取回调("奥义抓取命中检测", own, foe);
    EXPECT_TRUE(own->奥义命中);
    EXPECT_FLOAT_EQ(foe->角色贴图->color.a, 0);
    EXPECT_FLOAT_EQ(own->一技能抓取计时, 5);
    arena.Frames(5 * 60 + 5);
    EXPECT_FLOAT_EQ(foe->角色贴图->color.a, 1);
    EXPECT_FLOAT_EQ(foe->底座贴图->color.a, 1);
    EXPECT_EQ(own->奥义抓取目标.Get(), nullptr);
}

// Hit while riding: skill two on a 12 s cooldown and the toad sent off on its last hop.
TEST_F(FravolkTest, BeingHitWhileRidingSendsTheToadOnItsLastHop) {
    own->召唤蛤蟆();
    Fravolk特效脚本* toad = own->获取蛤蟆特效();
    ASSERT_NE(toad, nullptr);
    own->蛤蟆骑乘中 = true;
    toad->是否骑乘状态 = toad->是否跟随角色 = true;
    own->僵直(3, 1, "地面受击1");
    arena.Frames(1);
    EXPECT_FALSE(own->蛤蟆骑乘中);
    EXPECT_NEAR(own->二技能冷却计时, 12, 0.11f);
    EXPECT_FALSE(toad->是否骑乘状态);
    EXPECT_EQ(toad->移动次数计数, 3);
    engine::GameObject* root = toad->特效底座.Get();
    ASSERT_TRUE(arena.Until([&] { return !root->activeSelf(); }, 240)) << "the toad did not vanish after one hop";
    EXPECT_EQ(toad->移动次数计数, 4);
}

// A hop commanded up rises 2.2, one commanded down sinks 1.5, a straight one keeps its height.
TEST_F(FravolkTest, AHopFollowsTheVerticalCommand) {
    for (int command : {1, -1, 0}) {
        own->召唤蛤蟆();
        Fravolk特效脚本* toad = own->获取蛤蟆特效();
        ASSERT_NE(toad, nullptr);
        arena.Frames(2);
        const float y0 = toad->底座变换()->position().y;
        toad->蛤蟆y方向指令 = command;
        toad->移动次数计数 = 2;
        toad->特效转阶段("蛤蟆移动", 0);
        arena.Frames(30);
        const float expected = command == 1 ? 2.2f : command == -1 ? -1.5f : 0;
        EXPECT_NEAR(toad->底座变换()->position().y - y0, expected, 0.05f) << command;
        EXPECT_EQ(toad->蛤蟆y方向指令, 0);
        toad->对象池销毁();
        arena.Frames(1);
    }
}

// At death the fighter returns its toad, but a toad already back in the pool and taken by
// another use is left alone.
TEST_F(FravolkTest, DeathReturnsOnlyAToadThatStillServesTheFighter) {
    own->召唤蛤蟆();
    engine::GameObject* root = own->Sembrek.Get();
    ASSERT_NE(root, nullptr);
    Fravolk特效脚本* toad = own->获取蛤蟆特效();
    toad->对象池销毁();
    arena.Frames(1);
    // The pooled toad taken again by somebody else's use.
    engine::GameObject* again =
        foe->生成攻击特效(own->技能特效(0), {10, -2}, {1, 1}, 1, "骑蛤蟆待机", foe, "敌方", "暂无", 0);
    ASSERT_EQ(again, root) << "the pool gave out another object";
    own->当前血量 = 0;
    arena.Frames(2);
    EXPECT_TRUE(root->activeSelf()) << "the dead fighter took back a toad that was not its own";
}

TEST(FravolkFightTest, FightsTheComputerForAMinuteWithoutAnErrorLine) {
    EXPECT_GT(MovesInAComputerFight<Fravolk>("Fravolk", 45, false), 5);
}

}  // namespace
