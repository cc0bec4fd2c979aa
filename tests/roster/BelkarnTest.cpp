#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Animator.h"
#include "engine/Transform.h"
#include "fighter/攻击框行.h"
#include "roster/organisation/Belkarn/Belkarn.h"
#include "roster/organisation/Belkarn/Belkarn特效脚本.h"
#include "roster/placeholder/占位角色.h"
#include "tests/roster/RosterTestTools.h"

// Belkarn: the move tour through every row of both frame tables, the perfect and the normal counter,
// the stance machine's follow-up rules and energy, the strong variant's counter and phases, the
// "复" scroll, the waves' energy, the armour by clip and fights under the computer opponent.
namespace {

class BelkarnTest : public RosterDuelTest<Belkarn> {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(SpawnIdleDuel("Belkarn"));
    }
    void Ready(float dx = 4) {
        FoeUpInFront(dx);
        foe->设置朝向(static_cast<int>(-own->攻击方向.x));
        arena.Frames(1);
    }
    bool WaitIdle(int frames = 900) {
        return arena.Until([&] { return own->攻击状态 == "无" && own->受击状态 == "无" && own->浮空高度 < 0.1f; }, frames);
    }
    // The partner strikes the fighter from 2 in front.
    void Strike() {
        StandFoeInFront(2);
        foe->设置朝向(static_cast<int>(-own->攻击方向.x));
        foe->生成攻击框(kSparringStrike);
    }
    // Skill one in stance `s`, with the follow-up window open when `window`.
    void Stance(int s, bool window = true) {
        own->Belkarn一技能形态 = s;
        own->一技能冷却计时 = 0;
        own->当前能量 = 100;
        own->一技能可接 = window;
        own->使用一技能();
    }
};

TEST_F(BelkarnTest, TheMoveTourFiresEveryRowOfBothFrameTables) {
    auto none = [] {};
    own->攻击转阶段("出场", "出场", 0);
    ASSERT_TRUE(WaitIdle());

    // The normal chain held through the air normal, which marks, to the fifth normal that drops on the mark.
    for (const char* last : {"普攻4段", "空中普攻", "普攻5段"}) {
        Ready(3);
        ASSERT_TRUE(Hold([&] { own->使用普攻(); }, [&] { return In(last); }, 400)) << last;
        ASSERT_TRUE(WaitIdle()) << last;
    }

    // Each stance from idle or its window, and the normals they lead into.
    for (int s : {0, 1, 2}) {
        Ready(3);
        Stance(s, false);
        ASSERT_FALSE(In("无")) << s;
        ASSERT_TRUE(Hold(none, [&] { return own->普攻可接; }, 60)) << s;
        own->使用普攻();
        ASSERT_TRUE(WaitIdle()) << s;
    }
    // The air slash (it marks and goes on into the strike at the mark).
    Ready(6);
    own->起跳(4, 20, 0);
    ASSERT_TRUE(arena.Until([&] { return own->浮空高度 >= 0.5f; }, 30));
    Stance(3);
    ASSERT_TRUE(In("一技能空中斩"));
    own->命中回调("Belkarn空中斩回调", own, foe);
    ASSERT_TRUE(WaitIdle());
    // The one-stroke slash: from frame 8, then the perfect one from the start.
    Ready(3);
    Stance(4);
    ASSERT_TRUE(In("一技能一心斩"));
    ASSERT_TRUE(WaitIdle());
    Ready(3);
    own->完美一心斩可接 = true;
    Stance(5);
    ASSERT_TRUE(own->是否完美一心斩);
    ASSERT_TRUE(WaitIdle());
    Ready(3);
    Stance(5);
    ASSERT_TRUE(In("普通防反"));
    ASSERT_TRUE(WaitIdle());

    // The guard: a hit before it holds (perfect counter), then one after (normal counter) with its follow-up.
    Ready(4);
    own->二技能冷却计时 = 0;
    own->使用二技能();
    ASSERT_TRUE(In("二技能1段"));
    Strike();
    ASSERT_TRUE(Hold(none, [&] { return In("完美防反"); }, 20));
    ASSERT_TRUE(WaitIdle());
    Ready(4);
    own->二技能冷却计时 = 0;
    own->使用二技能();
    ASSERT_TRUE(Hold(none, [&] { return In("二技能持续防反"); }, 30));
    Strike();
    ASSERT_TRUE(Hold(none, [&] { return In("普通防反受击"); }, 20));
    ASSERT_TRUE(Hold(none, [&] { return own->普攻可接 && own->Belkarn一技能形态 == 0; }, 90));
    own->使用普攻();
    ASSERT_TRUE(In("二强化普攻"));
    ASSERT_TRUE(WaitIdle());
    // A guard that nobody tests.
    Ready(12);
    own->二技能冷却计时 = 0;
    own->使用二技能();
    ASSERT_TRUE(In("二技能1段"));
    ASSERT_TRUE(WaitIdle());
    // The air follow-up of skill two.
    Ready(4);
    own->起跳(4, 20, 0);
    ASSERT_TRUE(arena.Until([&] { return own->浮空高度 >= 0.5f; }, 30));
    own->Belkarn一技能形态 = 3;
    own->二技能可接 = true;
    own->二技能冷却计时 = 0;
    own->使用二技能();
    ASSERT_TRUE(In("二技能2段"));
    ASSERT_TRUE(WaitIdle());

    Ready(4);
    own->当前奥义点数 = 4;
    own->使用奥义();
    ASSERT_TRUE(In("奥义"));
    ASSERT_TRUE(WaitIdle());
    ExpectEveryRowFired("Belkarn帧表");
    ExpectEveryRowFired("Belkarn特效帧表");
}

// A hit during the guard before it holds gives the perfect counter (+25, the perfect one-stroke
// slash ready); a hit blocked by the guard gives the normal counter (+5, "普通防反" next).
TEST_F(BelkarnTest, APerfectCounterBeforeTheGuardHoldsAndANormalOneAfter) {
    auto none = [] {};
    Ready(4);
    own->使用二技能();
    ASSERT_TRUE(In("二技能1段"));
    EXPECT_FLOAT_EQ(own->当前能量, 75);
    EXPECT_EQ(own->霸体等级, 3);
    own->当前能量 = 40;
    Strike();
    ASSERT_TRUE(Hold(none, [&] { return In("完美防反"); }, 20));
    EXPECT_EQ(own->受击状态, 受击态::无) << "the armour took the hit";
    EXPECT_NEAR(own->当前能量, 65, 0.2f);
    EXPECT_TRUE(own->完美一心斩可接);
    EXPECT_EQ(own->Belkarn一技能形态, 5);
    // Skill one in the counter's window: the perfect one-stroke slash from its start.
    ASSERT_TRUE(Hold(none, [&] { return own->一技能可接; }, 5));
    own->一技能冷却计时 = 0;
    own->使用一技能();
    EXPECT_TRUE(In("一技能一心斩"));
    EXPECT_TRUE(own->是否完美一心斩);
    EXPECT_FALSE(own->完美一心斩可接);
    ASSERT_TRUE(WaitIdle());

    Ready(4);
    own->二技能冷却计时 = 0;
    own->使用二技能();
    ASSERT_TRUE(Hold(none, [&] { return In("二技能持续防反"); }, 30));
    EXPECT_TRUE(own->是否格挡);
    own->当前能量 = 40;
    Strike();
    ASSERT_TRUE(Hold(none, [&] { return In("普通防反受击"); }, 20));
    EXPECT_EQ(own->受击状态, 受击态::无);
    EXPECT_LT(own->当前能量, 50) << "the normal counter pays 5, not 25";
    EXPECT_GT(own->当前能量, 44.9f);
    EXPECT_FALSE(own->完美一心斩可接);
    EXPECT_EQ(own->Belkarn一技能形态, 5);
    ASSERT_TRUE(Hold(none, [&] { return own->一技能可接; }, 5));
    own->一技能冷却计时 = 0;
    own->使用一技能();
    EXPECT_TRUE(In("普通防反"));
}

TEST_F(BelkarnTest, FollowUpStancesNeedTheirWindowAndEnergyPaysEveryPress) {
    struct Case {
        int stance;
        bool window;
        bool air;
        float energy;
        const char* stage;
    };
    const Case cases[] = {
        {0, false, false, 100, "一技能十字斩"}, {0, false, true, 100, "无"},       {1, false, true, 100, "一技能一字斩"},
        {2, false, false, 100, "一技能突刺斩"}, {2, true, true, 100, "无"},        {3, false, true, 100, "无"},
        {3, true, false, 100, "无"},            {3, true, true, 100, "一技能空中斩"}, {4, false, false, 100, "无"},
        {4, true, false, 100, "一技能一心斩"},  {5, false, false, 100, "无"},      {5, true, false, 100, "普通防反"},
        {1, false, false, 24.9f, "无"},
    };
    for (const Case& c : cases) {
        own->攻击状态 = "无";
        own->浮空高度 = c.air ? 2 : 0;
        own->Belkarn一技能形态 = c.stance;
        own->一技能冷却计时 = 0;
        own->当前能量 = c.energy;
        own->一技能可接 = c.window;
        own->使用一技能();
        EXPECT_EQ(own->攻击状态, c.stage) << "stance " << c.stance << (c.window ? " window" : "") << (c.air ? " air" : "");
        if (std::string(c.stage) != "无") { EXPECT_FLOAT_EQ(own->当前能量, c.energy - 25); }
    }
    own->攻击状态 = "无";
    own->浮空高度 = 0;
    own->当前能量 = 24.9f;
    arena.Frames(1);
    EXPECT_TRUE(own->一技能禁用 && own->二技能禁用);
    ASSERT_TRUE(arena.Until([&] { return !own->一技能禁用; }, 10));
}

// The stick chooses the stance while the third normal's window runs: up 0, down 1, none 2.
TEST_F(BelkarnTest, TheStickChoosesTheStanceInTheThirdNormalsWindow) {
    for (auto [y, stance] : {std::pair{1.0f, 0}, std::pair{-1.0f, 1}, std::pair{0.0f, 2}}) {
        own->Belkarn一技能形态 = 4;
        own->Belkarn普攻切换一技能形态检测时间 = 0.15f;
        arena.director->己方移动按键输入 = {0, y};
        arena.Frames(1);
        EXPECT_EQ(own->Belkarn一技能形态, stance) << y;
    }
    arena.director->己方移动按键输入 = {0, 0};
    arena.Frames(12);
    EXPECT_FLOAT_EQ(own->Belkarn普攻切换一技能形态检测时间, 0);
    own->Belkarn一技能形态 = 4;
    arena.Frames(1);
    EXPECT_EQ(own->Belkarn一技能形态, 4) << "the window is over";
}

// The strong counter answers a hit with full energy by the substitution, only with a point to spend.
TEST_F(BelkarnTest, TheStrongCounterNeedsFullEnergyAndAPointToSpend) {
    own->强化形态 = "强者";
    struct Case {
        int points;
        float energy;
        受击状态值 hit;
        bool counters;
    };
    const Case cases[] = {{0, 100, "僵直", false}, {1, 100, "僵直", true}, {2, 99, "僵直", false},
                          {2, 100, "抓取", false}, {2, 100, "无", false}};
    for (const Case& c : cases) {
        own->攻击状态 = "无";
        own->受击状态 = c.hit;
        own->当前奥义点数 = c.points;
        own->当前能量 = c.energy;
        own->一技能冷却计时 = 0;
        own->替身冷却计时 = 0;
        own->Belkarn一技能形态 = 0;
        own->浮空高度 = 0;
        own->使用一技能();
        const bool counters = own->攻击状态 == "普通防反";
        EXPECT_EQ(counters, c.counters) << c.points << " points, " << c.energy << ", " << c.hit;
        if (c.counters) {
            EXPECT_EQ(own->当前奥义点数, c.points - 1);
            EXPECT_FLOAT_EQ(own->当前能量, c.energy - 50);
            EXPECT_NEAR(own->一技能冷却计时, 0.5f, 1e-4f);
            EXPECT_TRUE(own->是否格挡);
            EXPECT_EQ(own->Belkarn一技能形态, 3);
        }
        EXPECT_GE(own->当前奥义点数, 0);
        own->格挡解除();
        arena.Frames(1);
    }
}

// The strong variant's second phase comes once, at 5000 health, with 50 energy and the faster refill;
// its low-health subtitle comes up once and stays up while the health stays at or below 100.
TEST_F(BelkarnTest, TheStrongSecondPhaseAndTheLowHealthSubtitleComeOnce) {
    own->强化形态 = "强者";
    own->当前能量 = 10;
    own->当前血量 = 5001;
    arena.Frames(1);
    EXPECT_FALSE(own->是否二阶段);
    own->当前血量 = 5000;
    arena.Frames(1);
    EXPECT_TRUE(own->是否二阶段);
    EXPECT_NEAR(own->当前能量, 60, 0.2f);
    const float before = own->当前能量;
    arena.Frames(60);
    EXPECT_NEAR(own->当前能量 - before, 4, 0.1f) << "4 a second in the second phase";
    own->当前血量 = 9000;
    arena.Frames(1);
    EXPECT_TRUE(own->是否二阶段) << "no way back";
    own->当前血量 = 50;
    for (int i = 0; i < 5; ++i) {
        arena.Frames(1);
        EXPECT_TRUE(own->已弹出低血量字幕) << i;
    }
}

TEST_F(BelkarnTest, TheRestoreScrollPaysEnergyWithAFlatCooldownAndNoService) {
    own->绑定秘卷 = "复";
    own->当前能量 = 30;
    own->Belkarn一技能形态 = 3;
    own->使用秘卷();
    EXPECT_TRUE(In("秘卷"));
    EXPECT_FLOAT_EQ(own->秘卷冷却计时, 30);
    EXPECT_FLOAT_EQ(own->当前能量, 80);
    EXPECT_EQ(own->Belkarn一技能形态, 0);
    ASSERT_TRUE(WaitIdle());
    own->秘卷冷却计时 = 0;
    own->受击状态 = "僵直";
    own->使用秘卷();
    EXPECT_FLOAT_EQ(own->秘卷冷却计时, 0) << "nothing while being hit";
}

TEST_F(BelkarnTest, CooldownResetLeavesNinetyNineEnergyAndClearsTheFirstHits) {
    own->当前能量 = 10;
    own->一技能命中 = own->二技能命中 = true;
    own->冷却重置();
    EXPECT_FLOAT_EQ(own->当前能量, 99);
    EXPECT_FALSE(own->一技能命中);
    EXPECT_FALSE(own->二技能命中);
}

TEST_F(BelkarnTest, TheWavesPayEnergyByPhase) {
    engine::GameObject* o = own->生成攻击特效(own->技能特效(0), {30, -2}, {1, 1}, 1, "奥义草", own, "己方", "暂无", 0);
    ASSERT_NE(o, nullptr);
    Belkarn特效脚本* wave = o->GetComponentInChildren<Belkarn特效脚本>(true);
    struct Case {
        const char* form;
        bool second;
        const char* key;
        float gain;
    };
    const Case cases[] = {{"暂无", false, "一技能十字斩命中1", 5},  {"强者", false, "一技能十字斩命中1", 8},
                          {"强者", true, "一技能十字斩命中1", 10},  {"暂无", false, "一技能一心剑气命中", 0.25f},
                          {"强者", true, "一技能一心剑气命中", 0.75f}, {"强者", false, "一技能一心剑气爆炸命中", 3},
                          {"暂无", false, "别的", 0}};
    for (const Case& c : cases) {
        own->强化形态 = c.form;
        own->是否二阶段 = c.second;
        own->当前能量 = 10;
        wave->命中回调(c.key, own, foe);
        EXPECT_FLOAT_EQ(own->当前能量, 10 + c.gain) << c.form << c.second << c.key;
    }
}

TEST_F(BelkarnTest, ArmourFollowsTheClip) {
    ExpectArmourByClip(*own, "普攻1段",
                       {{"奥义", 2, false, 3}, {"奥义", 2, true, 3}, {"普通防反", 3, false, 1}, {"二强化普攻", 0, false, 1},
                        {"一技能空中斩", 2, true, 2}, {"空中普攻", 2, false, 0}, {"二技能1段", 3, false, 3}});
}

TEST(BelkarnComputerTest, FightsAMinuteUnderTheComputerOpponent) {
    EXPECT_GT(MovesInAComputerFight<Belkarn>("Belkarn", 51, false), 5);
    EXPECT_GT(MovesInAComputerFight<Belkarn>("Belkarn", 52, true), 5);
}

}  // namespace
