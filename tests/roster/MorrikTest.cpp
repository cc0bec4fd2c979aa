#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Animator.h"
#include "engine/Transform.h"
#include "fighter/攻击框.h"
#include "roster/placeholder/占位角色.h"
#include "roster/variants/Morrik/Morrik.h"
#include "roster/variants/Morrik/Morrik特效脚本.h"
#include "tests/roster/RosterTestTools.h"

// Morrik: the move tour through every row of both frame tables, the barrage's second stage against
// its restart, the flight form, the sub-skill's energy and window, the shells, the ultimate's
// clamped blows, the armour by clip and a fight under the computer opponent.
namespace {

class MorrikTest : public RosterDuelTest<Morrik> {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(SpawnIdleDuel("Morrik"));
    }
    void Ready(float dx = 4) {
        FoeUpInFront(dx);
        arena.Frames(1);
    }
    bool WaitIdle(int frames = 900) { return WaitSettled(frames); }
    // Until the fighter is idle on the ground, out of flight.
    bool WaitGrounded(int frames = 900) {
        return arena.Until([&] { return own->攻击状态 == "无" && own->受击状态 == "无" && !own->飞行中(); }, frames);
    }
    Morrik特效脚本* Shell(const char* clip, float x) {
        engine::GameObject* o = own->生成攻击特效(own->技能特效(2), {x, -2}, {1, 1}, 1, clip, own, own->角色归属, "暂无", 0);
        return o ? o->GetComponentInChildren<Morrik特效脚本>(true) : nullptr;
    }
};

TEST_F(MorrikTest, TheMoveTourFiresEveryRowOfBothFrameTables) {
    auto none = [] {};
    own->攻击转阶段("出场", "出场", 0);
    ASSERT_TRUE(WaitIdle());

    // The ground chain held to the take-off; in flight the dive, and the dive's window takes off again.
    Ready(3);
    ASSERT_TRUE(Hold([&] { own->使用普攻(); }, [&] { return In("普攻起飞"); }, 400));
    ASSERT_TRUE(Hold(none, [&] { return own->飞行中() && In("无"); }, 120));
    own->使用普攻();
    ASSERT_TRUE(In("普攻下砸"));
    ASSERT_TRUE(Hold(none, [&] { return own->组合技可接; }, 60));
    own->使用普攻();
    ASSERT_TRUE(In("普攻起飞"));
    // In flight, skill one: the special technique with the first shell, ending in the landing.
    ASSERT_TRUE(Hold(none, [&] { return own->飞行中() && In("无"); }, 120));
    own->一技能冷却计时 = 0;
    own->使用一技能();
    ASSERT_TRUE(In("特殊技"));
    ASSERT_TRUE(WaitGrounded());
    // Barrage shells that meet nobody fly three times.
    foe->底座位置->SetPosition({-30, -2, 0});
    ASSERT_NE(Shell("一技能小炮", BaseX(own)), nullptr);
    ASSERT_NE(Shell("一技能大炮", BaseX(own)), nullptr);
    arena.Frames(90);

    // The barrage, its second stage in the window.
    Ready(6);
    own->一技能冷却计时 = 0;
    own->使用一技能();
    ASSERT_TRUE(In("一技能1段"));
    ASSERT_TRUE(WaitIdle());
    own->使用一技能();
    ASSERT_TRUE(In("一技能2段"));
    ASSERT_TRUE(WaitIdle());

    // The blade dash.
    Ready(3);
    own->二技能冷却计时 = 0;
    own->使用二技能();
    ASSERT_TRUE(In("二技能1段"));
    ASSERT_TRUE(WaitIdle());

    // The sub-skill three times: through, with the slam from its window, with skill two's shell.
    for (int pass = 0; pass < 3; ++pass) {
        Ready(3);
        own->当前能量 = 100;
        own->子技能一可接 = true;
        own->二技能冷却计时 = 0;
        own->使用子技能一();
        ASSERT_TRUE(In("二技能长按")) << pass;
        if (pass > 0) {
            ASSERT_TRUE(Hold(none, [&] { return own->子技能2段可接; }, 60));
            if (pass == 1) own->使用普攻();
            else own->使用二技能();
            EXPECT_TRUE(In(pass == 1 ? "二技能长按" : "特殊技")) << pass;
        }
        ASSERT_TRUE(WaitGrounded()) << pass;
    }

    own->当前奥义点数 = 4;
    own->使用奥义();
    ASSERT_TRUE(In("奥义"));
    ASSERT_TRUE(WaitIdle());
    ExpectEveryRowFired("Morrik帧表");
    ExpectEveryRowFired("Morrik特效帧表");
}

// Skill one in its 4 s window gives stage two while the cooldown runs; once 冷却重置 has brought the
// cooldown to 0, the same press restarts stage one with a fresh window and cooldown.
TEST_F(MorrikTest, SkillOneRestartsStageOneOnceItsCooldownIsResetInsteadOfStageTwo) {
    foe->底座位置->SetPosition({30, -2, 0});
    own->使用一技能();
    ASSERT_TRUE(In("一技能1段"));
    EXPECT_FLOAT_EQ(own->一技能2段可接计时, 4);
    int frames = 0;
    ASSERT_TRUE(arena.Until([&] { return ++frames, WaitIdle(0); }, 900));
    EXPECT_EQ(own->一技能循环次数, 4);
    EXPECT_NEAR(own->一技能冷却计时, 9 + 4 * 1.3f - frames / 60.0f, 0.2f) << "a full barrage adds 4 x 1.3 s";
    ASSERT_GT(own->一技能2段可接计时, 0);
    own->冷却重置();
    ASSERT_TRUE(arena.Until([&] { return own->一技能冷却计时 <= 0; }, 30));
    ASSERT_GT(own->一技能2段可接计时, 0) << "the window still runs";
    own->使用一技能();
    EXPECT_TRUE(In("一技能1段")) << "a ready cooldown restarts the barrage";
    EXPECT_FLOAT_EQ(own->一技能2段可接计时, 4);
    EXPECT_GE(own->一技能冷却计时, 9);
    ASSERT_TRUE(WaitIdle());
    own->使用一技能();
    EXPECT_TRUE(In("一技能2段")) << "with the cooldown running the window gives stage two";
    EXPECT_FLOAT_EQ(own->一技能2段可接计时, 0);
    ASSERT_TRUE(WaitIdle());
    own->使用一技能();
    EXPECT_TRUE(In("无")) << "neither window nor cooldown";
}

// 冷却重置 lifts the energy to 99 only: the sub-skill button opens when regeneration passes 100.
TEST_F(MorrikTest, CooldownResetLiftsEnergyTo99AndRegenerationOpensTheSubSkill) {
    own->当前能量 = 10;
    own->子技能一可接 = false;
    own->冷却重置();
    EXPECT_FLOAT_EQ(own->当前能量, 99);
    EXPECT_FALSE(own->子技能一可接);
    own->使用子技能一();
    EXPECT_TRUE(In("无"));
    ASSERT_TRUE(arena.Until([&] { return own->子技能一可接; }, 60));
    EXPECT_GE(own->当前能量, 100);
    own->使用子技能一();
    EXPECT_TRUE(In("二技能长按"));
    EXPECT_FLOAT_EQ(own->当前能量, 0);
    EXPECT_FALSE(own->子技能一可接);
}

// The flight form: 3 s, the flight clips while idle, the landing clip when it runs out idle; a hit
// ends it at once without the landing.
TEST_F(MorrikTest, FlightLastsThreeSecondsAndAHitEndsItAtOnce) {
    foe->底座位置->SetPosition({30, -2, 0});
    own->攻击状态 = "普攻4段";
    own->普攻可接 = true;
    own->使用普攻();
    ASSERT_TRUE(In("普攻起飞"));
    ASSERT_TRUE(arena.Until([&] { return own->飞行中(); }, 30));
    EXPECT_NEAR(own->飞行计时, 3, 0.05f);
    ASSERT_TRUE(arena.Until([&] { return In("无"); }, 60));
    arena.Frames(2);
    EXPECT_EQ(own->当前片段名(), "待机（飞行）");
    EXPECT_NEAR(own->一技能黄条值, own->飞行计时 / 3, 1e-4f);
    ASSERT_TRUE(arena.Until([&] { return !own->飞行中(); }, 200));
    EXPECT_TRUE(In("飞行结束")) << "ran out while idle: the landing";
    EXPECT_FLOAT_EQ(own->飞行计时, 0);
    ASSERT_TRUE(WaitIdle());

    // Again, and a hit in flight.
    own->攻击状态 = "普攻4段";
    own->普攻可接 = true;
    own->使用普攻();
    ASSERT_TRUE(arena.Until([&] { return own->飞行中() && In("无"); }, 60));
    own->受击状态 = "僵直";
    arena.Frames(1);
    EXPECT_FALSE(own->飞行中());
    EXPECT_FLOAT_EQ(own->飞行计时, 0);
    EXPECT_NE(own->攻击状态, "飞行结束");
}

TEST_F(MorrikTest, ATakeOffFromTheSecondNormalNeedsTheStickStraightUp) {
    struct Case {
        float x, y;
        const char* next;
    };
    const Case cases[] = {{0, 1, "普攻起飞"}, {0.7071f, 0.7071f, "普攻3段"}, {0, 0, "普攻3段"}, {0, -1, "普攻3段"}};
    for (const Case& c : cases) {
        own->攻击状态 = "普攻2段";
        own->普攻可接 = true;
        own->输入方向 = {c.x, c.y};
        own->使用普攻();
        EXPECT_EQ(own->攻击状态, c.next) << c.x << "," << c.y;
    }
}

// The sub-skill's window gives the special technique to skill two only while the fighter is not hit.
TEST_F(MorrikTest, SkillTwoInTheSubSkillWindowNeedsTheFighterFree) {
    for (const 受击状态值 hit : {受击态::僵直, 受击态::无}) {
        own->攻击状态 = "二技能长按";
        own->子技能2段可接 = true;
        own->二技能冷却计时 = 0;
        own->受击状态 = hit;
        own->使用二技能();
        EXPECT_EQ(own->攻击状态 == "特殊技", hit == "无") << hit;
        own->受击状态 = "无";
    }
    EXPECT_EQ(own->特殊技类型, 2);
}

// Two targets in a shell's flight box give one burst; a pooled shell used again bursts on its first
// hit once more.
TEST_F(MorrikTest, AShellBurstsOnceOnItsFirstHitAndStartsCleanFromThePool) {
    foe->底座位置->SetPosition({30, -2, 0});
    Morrik特效脚本* shell = Shell("一技能大炮", 0);
    ASSERT_NE(shell, nullptr);
    arena.Frames(8);
    shell->命中回调("一技能命中检测", own, foe);
    EXPECT_TRUE(shell->一技能是否命中);
    const float t = shell->特效动画->NormalizedTime();
    shell->命中回调("一技能命中检测", own, foe);
    EXPECT_FLOAT_EQ(shell->特效动画->NormalizedTime(), t) << "the second report does nothing";
    shell->命中回调("别的", own, foe);
    ASSERT_TRUE(arena.Until([&] { return !shell->gameObject()->activeInHierarchy(); }, 120));
    EXPECT_FALSE(shell->一技能是否命中);
    EXPECT_EQ(shell->一技能循环次数, 0);
    Morrik特效脚本* again = Shell("一技能小炮", 0);
    ASSERT_NE(again, nullptr);
    arena.Frames(8);
    EXPECT_FALSE(again->一技能是否命中);
    again->命中回调("一技能命中检测", own, foe);
    EXPECT_TRUE(again->一技能是否命中);
}

// A shell that meets nobody runs its flight three times and bursts at the end of its travel.
TEST_F(MorrikTest, AShellThatMeetsNobodyBurstsAfterItsThirdFlight) {
    foe->底座位置->SetPosition({-30, -2, 0});
    Morrik特效脚本* shell = Shell("一技能小炮", 0);
    ASSERT_NE(shell, nullptr);
    int bursts = 0;
    int restarts = 0;
    ASSERT_TRUE(arena.Until([&] {
        restarts = std::max(restarts, shell->一技能循环次数);
        for (攻击框* box : arena.world.FindObjectsOfType<攻击框>()) bursts += box->攻击伤害 == 100;
        return !shell->gameObject()->activeInHierarchy();
    }, 200));
    EXPECT_EQ(restarts, 2);
    EXPECT_GT(bursts, 0);
    EXPECT_NEAR(shell->底座变换()->position().x, 17, 0.5f);
}

TEST_F(MorrikTest, TheUltimatesLastBlowsStayInsideTheStage) {
    for (int facing : {1, -1}) {
        own->设置朝向(facing);
        own->底座位置->SetPosition({35.0f * facing, -2, 0});
        own->当前动画名 = "奥义";
        own->A动画事件(42);
        own->A动画事件(43);
        arena.Frames(1);
        int seen = 0;
        for (攻击框* box : arena.world.FindObjectsOfType<攻击框>()) {
            if (box->攻击伤害 != 260 && box->攻击伤害 != 350) continue;
            ++seen;
            EXPECT_NEAR(box->transform()->position().x, 40.0f * facing, 1e-3f);
        }
        EXPECT_EQ(seen, 2);
        arena.Frames(30);
    }
}

TEST_F(MorrikTest, ArmourFollowsTheClip) {
    ExpectArmourByClip(*own, "普攻1段",
                       {{"奥义", 2, false, 3}, {"奥义", 1, true, 3}, {"特殊技", 3, false, 1}, {"二技能长按", 2, true, 2},
                        {"普攻起飞", 2, false, 0}, {"飞行结束", 1, false, 0}, {"待机（飞行）", 2, false, 2}});
}

TEST(MorrikComputerTest, FightsAMinuteUnderTheComputerOpponent) {
    EXPECT_GT(MovesInAComputerFight<Morrik>("Morrik", 41, false), 5);
}

}  // namespace
