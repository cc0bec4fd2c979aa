#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Animator.h"
#include "engine/Transform.h"
#include "fighter/攻击框.h"
#include "fighter/攻击框行.h"
#include "roster/organisation/Harvolt/Harvolt.h"
#include "roster/organisation/Harvolt/Harvolt技能特效脚本.h"
#include "roster/placeholder/占位角色.h"
#include "tests/roster/RosterTestTools.h"

// Harvolt: the move tour through every row of both frame tables, the element mode's energy economy,
// the two phases of the guard, the stick blast's lock-out, the ultimate's levels, the wind meeting
// the fire, the moves that need a nearest opponent, the armour by clip and fights under the computer.
namespace {

class HarvoltTest : public RosterDuelTest<Harvolt> {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(SpawnIdleDuel("Harvolt"));
    }
    void Ready(float dx = 4) {
        FoeUpInFront(dx);
        arena.Frames(1);
    }
    bool WaitIdle(int frames = 900) { return WaitSettled(frames); }
    void Strike() {
        StandFoeInFront(2);
        foe->设置朝向(static_cast<int>(-own->攻击方向.x));
        foe->生成攻击框(kSparringStrike);
    }
    Harvolt技能特效脚本* Element(const char* clip, float x, Character* owner = nullptr) {
        Character* o = owner ? owner : own;
        engine::GameObject* obj = o->生成攻击特效(own->技能特效(1), {x, -2}, {1, 1}, 1, clip, o, o->角色归属, "暂无", 0);
        return obj ? obj->GetComponentInChildren<Harvolt技能特效脚本>(true) : nullptr;
    }
    // The mode started by skill two's clip, with `energy` before the +40.
    void StartMode(float energy) {
        own->攻击状态 = "无";
        own->当前能量 = energy;
        own->二技能冷却计时 = 0;
        own->输入方向 = {0, 0};
        own->使用二技能();
    }
};

TEST_F(HarvoltTest, TheMoveTourFiresEveryRowOfBothFrameTables) {
    auto none = [] {};
    own->攻击转阶段("出场", "出场", 0);
    ASSERT_TRUE(WaitIdle());
    Ready(3);
    ASSERT_TRUE(Hold([&] { own->使用普攻(); }, [&] { return In("普攻5段"); }, 400));
    ASSERT_TRUE(WaitIdle());
    // The guard's two phases: the perfect counter, the guard pose with its follow-up, the enhanced normal.
    Ready(4);
    own->使用一技能();
    ASSERT_TRUE(In("一技能1段"));
    Strike();
    ASSERT_TRUE(Hold(none, [&] { return In("一技能3段"); }, 20));
    ASSERT_TRUE(WaitIdle());
    Ready(4);
    own->一技能冷却计时 = 0;
    own->使用一技能();
    ASSERT_TRUE(Hold(none, [&] { return own->霸体等级 == 2; }, 30));
    Strike();
    ASSERT_TRUE(Hold(none, [&] { return In("一技能格挡"); }, 20));
    ASSERT_TRUE(Hold(none, [&] { return own->普攻可接 && !own->是否护盾; }, 30));
    own->使用一技能();
    ASSERT_TRUE(In("一技能2段"));
    ASSERT_TRUE(WaitIdle());
    // A guard that nobody tests runs into its recovery.
    Ready(15);
    own->一技能冷却计时 = 0;
    own->使用一技能();
    ASSERT_TRUE(In("一技能1段"));
    ASSERT_TRUE(WaitIdle());
    Ready(3);
    own->一技能冷却计时 = 0;
    own->使用一技能();
    ASSERT_TRUE(Hold(none, [&] { return own->普攻可接; }, 30));
    own->使用普攻();
    ASSERT_TRUE(In("强化普攻"));
    ASSERT_TRUE(WaitIdle());
    // The mode and its three elements, a normal from its window; then the stick blast.
    Ready(6);
    StartMode(60);
    ASSERT_TRUE(In("二技能1段"));
    ASSERT_TRUE(WaitIdle());
    own->使用二技能();
    ASSERT_TRUE(In("二技能火"));
    ASSERT_TRUE(WaitIdle());
    own->使用子技能一();
    ASSERT_TRUE(In("二技能风"));
    ASSERT_TRUE(WaitIdle());
    own->使用子技能二();
    ASSERT_TRUE(In("二技能雷"));
    ASSERT_TRUE(WaitIdle());
    own->二技能冷却计时 = 0;
    own->输入方向 = {1, 0};
    own->使用二技能();
    own->输入方向 = {0, 0};
    arena.Frames(60);
    // The ultimate, and the substitution.
    Ready(6);
    own->当前奥义点数 = 4;
    own->使用奥义();
    ASSERT_TRUE(In("奥义"));
    ASSERT_TRUE(WaitIdle());
    own->攻击转阶段("替身", "替身", 0);
    ASSERT_TRUE(WaitIdle());
    ExpectEveryRowFired("Harvolt帧表");

    // The element objects the moves did not take through every row: a wind that meets nobody, a
    // wind that finds someone, a fire-wind, a full pit.
    foe->底座位置->SetPosition({-35, -2, 0});
    ASSERT_NE(Element("二技能风", BaseX(own)), nullptr);
    arena.Frames(60);
    Harvolt技能特效脚本* wind = Element("二技能风", BaseX(own));
    arena.Frames(6);
    wind->命中回调("风命中", own, foe);
    arena.Frames(60);
    ASSERT_NE(Element("二技能火风", BaseX(own)), nullptr);
    ASSERT_NE(Element("二技能火坑", BaseX(own)), nullptr);
    ASSERT_NE(Element("一技能手", BaseX(own)), nullptr);
    arena.Frames(200);
    ExpectEveryRowFired("Harvolt特效帧表");
}

// The mode: +40 at its start, each element once for 20, a use above 20 keeps the mode for 3 s more,
// a use at 20 ends it at once; 19 energy fires nothing.
TEST_F(HarvoltTest, TheElementModeSpendsTwentyAnElementAndEndsWhenTheEnergyDoes) {
    foe->底座位置->SetPosition({30, -2, 0});
    StartMode(30);
    ASSERT_TRUE(In("二技能1段"));
    EXPECT_FLOAT_EQ(own->当前能量, 70);
    EXPECT_FLOAT_EQ(own->二技能持续计时, 3);
    EXPECT_FLOAT_EQ(own->二技能2段可接计时, 3);
    EXPECT_TRUE(own->子技能一可接 && own->子技能二可接);
    ASSERT_TRUE(WaitIdle());
    const float left = own->二技能持续计时;
    ASSERT_LT(left, 3);
    own->使用二技能();
    EXPECT_TRUE(In("二技能火"));
    EXPECT_FLOAT_EQ(own->当前能量, 50);
    EXPECT_FLOAT_EQ(own->二技能持续计时, 3) << "a use above 20 refreshes the mode";
    EXPECT_FLOAT_EQ(own->二技能2段可接计时, 0) << "fire once per mode";
    ASSERT_TRUE(WaitIdle());
    own->使用二技能();
    EXPECT_TRUE(In("无")) << "no second fire; the cooldown runs";
    own->使用子技能一();
    EXPECT_TRUE(In("二技能风"));
    EXPECT_FALSE(own->子技能一可接);
    ASSERT_TRUE(WaitIdle());
    own->使用子技能一();
    EXPECT_TRUE(In("无")) << "wind once per mode";
    own->当前能量 = 20;
    own->使用子技能二();
    EXPECT_TRUE(In("二技能雷")) << "at exactly 20 the element still fires";
    EXPECT_FLOAT_EQ(own->当前能量, 0);
    EXPECT_FLOAT_EQ(own->二技能持续计时, 0) << "and the mode ends at once";
    ASSERT_TRUE(WaitIdle());

    // 19 energy: no element.
    own->二技能冷却计时 = 5;
    own->二技能持续计时 = 2;
    own->二技能2段可接计时 = 2;
    own->子技能一可接 = own->子技能二可接 = true;
    own->当前能量 = 19;
    own->使用二技能();
    own->使用子技能一();
    own->使用子技能二();
    EXPECT_TRUE(In("无"));
    EXPECT_FLOAT_EQ(own->当前能量, 19);
    // Gains stop at 100.
    own->当前能量 = 70;
    own->Kravinn充能(60);
    EXPECT_FLOAT_EQ(own->当前能量, 100);
}

TEST_F(HarvoltTest, TheModeTimesOutAfterThreeSecondsAndClosesItsElements) {
    foe->底座位置->SetPosition({30, -2, 0});
    StartMode(0);
    ASSERT_TRUE(arena.Until([&] { return own->二技能持续计时 <= 0; }, 200));
    EXPECT_FALSE(own->子技能一可接);
    EXPECT_FALSE(own->子技能二可接);
    EXPECT_FLOAT_EQ(own->二技能2段可接计时, 0);
    EXPECT_FLOAT_EQ(own->当前能量, 40);
}

TEST_F(HarvoltTest, TheUltimateSpendsEveryPointOfEnergyForItsLevel) {
    struct Case {
        float energy;
        int level;
        int first, second;
    };
    for (const Case& c : {Case{100, 5, 400, 600}, Case{19, 0, 200, 300}, Case{40, 2, 280, 420}}) {
        own->攻击状态 = "无";
        own->当前奥义点数 = 4;
        own->当前能量 = c.energy;
        own->二技能持续计时 = 2;
        own->使用奥义();
        ASSERT_TRUE(In("奥义"));
        EXPECT_EQ(own->奥义强化等级, c.level);
        EXPECT_FLOAT_EQ(own->当前能量, 0);
        EXPECT_FLOAT_EQ(own->二技能持续计时, 0) << "a running mode ends";
        own->当前动画名 = "奥义";
        own->A动画事件(3);
        own->A动画事件(4);
        arena.Frames(1);
        std::vector<int> damage;
        for (攻击框* box : arena.world.FindObjectsOfType<攻击框>())
            if (box->说明 == "奥义") damage.push_back(box->攻击伤害);
        EXPECT_EQ(damage.size(), 2u);
        for (int d : damage) EXPECT_TRUE(d == c.first || d == c.second) << d;
        arena.Frames(200);
    }
}

// A hit on the first phase gives the perfect counter (+60, in front of the foe); a hit on the
// second the guard pose (+20, a 1.5 s window for the follow-up).
TEST_F(HarvoltTest, TheGuardsFirstPhaseCountersAndItsSecondGuards) {
    auto none = [] {};
    Ready(4);
    own->当前能量 = 10;
    own->使用一技能();
    ASSERT_EQ(own->霸体等级, 3);
    Strike();
    ASSERT_TRUE(Hold(none, [&] { return In("一技能3段"); }, 20));
    EXPECT_FLOAT_EQ(own->当前能量, 70);
    ASSERT_TRUE(arena.Until([&] { return own->当前片段名() == "一技能3段" && ClipFrame(*own) >= 4; }, 30));
    EXPECT_NEAR(BaseX(own), BaseX(foe) - 1.5f * own->攻击方向.x, 0.5f) << "in front of the foe";
    ASSERT_TRUE(WaitIdle());

    Ready(4);
    own->一技能冷却计时 = 0;
    own->当前能量 = 90;
    own->使用一技能();
    ASSERT_TRUE(Hold(none, [&] { return own->霸体等级 == 2; }, 30));
    Strike();
    ASSERT_TRUE(Hold(none, [&] { return In("一技能格挡"); }, 20));
    EXPECT_FLOAT_EQ(own->当前能量, 100) << "+20, capped";
    EXPECT_NEAR(own->一技能2段可接计时, 1.5f, 0.11f);
}

// After a stick blast skill two cannot fire the fire element for 0.25 s.
TEST_F(HarvoltTest, TheStickBlastLocksTheFireElementForAQuarterSecond) {
    foe->底座位置->SetPosition({30, -2, 0});
    own->当前能量 = 0;
    own->输入方向 = {1, 0};
    own->使用二技能();
    EXPECT_TRUE(In("无")) << "the fighter keeps moving";
    EXPECT_FLOAT_EQ(own->当前能量, 40);
    EXPECT_TRUE(own->模式中());
    own->输入方向 = {0, 0};
    arena.Frames(6);
    own->使用二技能();
    EXPECT_TRUE(In("无")) << "inside the lock-out";
    arena.Frames(12);
    own->使用二技能();
    EXPECT_TRUE(In("二技能火"));
}

// A flying wind that touches a burning pit of the same fighter becomes the fire-wind; another
// fighter's pit does not change it.
TEST_F(HarvoltTest, AWindMeetingItsOwnBurningPitBecomesTheFireWind) {
    foe->底座位置->SetPosition({-35, -2, 0});
    for (bool own_pit : {false, true}) {
        Character* owner = own_pit ? static_cast<Character*>(own) : foe;
        Harvolt技能特效脚本* pit = Element("二技能火坑", 8, owner);
        ASSERT_NE(pit, nullptr);
        arena.Frames(4);
        ASSERT_EQ(pit->特殊功能, "Kravinn火");
        Harvolt技能特效脚本* wind = Element("二技能风", 2);
        ASSERT_NE(wind, nullptr);
        const bool merged = arena.Until([&] { return wind->特效动画->CurrentStateName() == "二技能火风"; }, 40);
        EXPECT_EQ(merged, own_pit);
        arena.Frames(120);
    }
}

TEST_F(HarvoltTest, AWindFindingSomeoneTwiceExplodesOnce) {
    foe->底座位置->SetPosition({-35, -2, 0});
    Harvolt技能特效脚本* wind = Element("二技能风", 0);
    arena.Frames(4);
    wind->命中回调("风命中", own, foe);
    EXPECT_TRUE(wind->风是否爆炸);
    const float t = wind->特效动画->NormalizedTime();
    wind->命中回调("风命中", own, foe);
    EXPECT_FLOAT_EQ(wind->特效动画->NormalizedTime(), t);
}

// The follow-up hand and the counter's step need the nearest foe; with none the event does nothing.
TEST_F(HarvoltTest, MovesThatNeedTheNearestFoeSkipWithoutOne) {
    arena.world.Destroy(foe->底座对象());
    arena.Frames(1);
    const float x = BaseX(own);
    own->当前动画名 = "一技能3段";
    own->A动画事件(2);
    EXPECT_FLOAT_EQ(BaseX(own), x);
    own->当前动画名 = "一技能2段";
    own->A动画事件(2);
    arena.Frames(1);
    EXPECT_TRUE(EffectsPlaying<Harvolt技能特效脚本>(arena.world, "一技能手").empty());
}

TEST_F(HarvoltTest, ArmourFollowsTheClip) {
    own->是否护盾 = false;
    ExpectArmourByClip(*own, "普攻1段",
                       {{"奥义", 2, false, 3}, {"强化普攻", 0, false, 1}, {"二技能雷", 2, true, 2}, {"普攻4段", 2, false, 0},
                        {"一技能1段", 3, false, 1}, {"一技能3段", 2, false, 2}, {"一技能3段", 3, false, 1}});
    own->是否护盾 = true;
    ExpectArmourByClip(*own, "一技能1段", {{"一技能1段", 3, false, 3}, {"一技能格挡", 3, false, 3}});
}

TEST(HarvoltComputerTest, FightsAMinuteUnderTheComputerOpponent) {
    EXPECT_GT(MovesInAComputerFight<Harvolt>("Harvolt", 71, false), 5);
}

}  // namespace
