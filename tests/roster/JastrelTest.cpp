#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "roster/organisation/Jastrel/Jastrel.h"
#include "roster/organisation/Jastrel/Jastrel特效脚本.h"
#include "roster/placeholder/占位角色.h"
#include "tests/roster/RosterTestTools.h"

// Jastrel: the move tour through the dive form, both pools and every shark, the dive entry window
// after the fifth normal, the pool plunges and their invincibility, the pools' replacement, the
// hunting shark, the pool zone, the armour by clip and the clip timelines.
namespace {

class JastrelTest : public RosterDuelTest<Jastrel> {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(SpawnDuel("Jastrel", 5, 1000000));
        arena.Frames(1);
        own->攻击状态 = "无";
        own->受击状态 = "无";
    }
    // The fighter at x -20 facing right, the partner up and `dx` in front of it.
    void Ready(float dx = 4) {
        FoeUpInFront(dx, true);
        own->一技能冷却计时 = own->二技能冷却计时 = 0;
        arena.Frames(1);
    }
    bool WaitIdle(int frames = 900) { return WaitSettled(frames); }
    void Normal() { own->使用普攻(); }
    void One() { own->使用一技能(); }
    void Two() { own->使用二技能(); }
    // A dive from idle: the window open and the stick down.
    void Dive() {
        arena.director->己方移动按键输入 = {0, -1};
        arena.Frames(1);
        own->可下海计数 = 0.3f;
        Normal();
        arena.director->己方移动按键输入 = {0, 0};
    }
    bool Diving() { return arena.Until([&] { return own->特殊形态 == "潜水" && In("无"); }, 120); }
};

TEST_F(JastrelTest, TheMoveTourFiresEveryRowOfBothFrameTables) {
    own->攻击转阶段("出场", "出场", 0);
    ASSERT_TRUE(WaitIdle());

    // The chain to the fifth stage, caught and missed; out of the caught one, the dive and back up.
    for (float dx : {3.0f, 40.0f}) {
        Ready(dx);
        ASSERT_TRUE(Hold([&] { Normal(); }, [&] { return In("普攻5段"); }, 300));
        ASSERT_TRUE(WaitIdle());
    }
    Dive();
    ASSERT_TRUE(In("普攻潜水"));
    ASSERT_TRUE(Diving());
    Normal();
    ASSERT_TRUE(In("普攻出水"));
    ASSERT_TRUE(WaitIdle());

    // Skill one gathering water (pool one), then held: the steered shark surfaces into a new pool.
    Ready(30);
    One();
    ASSERT_TRUE(In("一技能1段"));
    ASSERT_TRUE(WaitIdle());
    ASSERT_NE(own->水潭一(), nullptr);
    own->一技能冷却计时 = 0;
    One();
    ASSERT_TRUE(Hold([&] { One(); }, [&] { return In("一技能长按"); }, 60));
    ASSERT_TRUE(Hold([&] { One(); }, [&] { return In("无"); }, 400));
    ASSERT_NE(own->水潭一(), nullptr);

    // Skill two leaves pool two; the second press swaps to pool one.
    Ready(4);
    Two();
    ASSERT_TRUE(In("二技能1段"));
    ASSERT_TRUE(arena.Until([&] { return own->二技能是否可长按; }, 120));
    Two();
    ASSERT_TRUE(WaitIdle());
    ASSERT_NE(own->水潭二(), nullptr);

    // Plunges into both pools.
    for (bool two : {false, true}) {
        Ready(30);
        Dive();
        ASSERT_TRUE(Diving());
        if (two) Two();
        else One();
        ASSERT_TRUE(In(two ? "水潭潜水2" : "水潭潜水"));
        ASSERT_TRUE(arena.Until([&] { return In(two ? "潜水2技能" : "潜水1技能"); }, 240));
        ASSERT_TRUE(WaitIdle());
    }

    // The strong variant: its skill one's hunting shark and its repeated dash.
    own->强化形态 = "强者";
    Ready(8);
    One();
    ASSERT_TRUE(In("一技能强者"));
    ASSERT_TRUE(WaitIdle());
    arena.Frames(120);
    Ready(4);
    Two();
    ASSERT_TRUE(WaitIdle());
    own->强化形态 = "暂无";

    // The ultimate; then a pool closed and forgotten.
    Ready(4);
    own->当前奥义点数 = 4;
    own->使用奥义();
    ASSERT_TRUE(In("奥义"));
    ASSERT_TRUE(WaitIdle());
    for (Jastrel特效脚本* pool : {own->水潭一(), own->水潭二()})
        if (pool) pool->水潭销毁(pool == own->水潭一() ? 0 : 1);
    arena.Frames(90);
    EXPECT_EQ(own->水潭一(), nullptr);
    EXPECT_EQ(own->水潭二(), nullptr);
    // Shark clips the moves above may leave out, played on their own.
    for (const char* clip : {"Jastrel一技能鲨鱼落下", "Jastrel一技能鲨鱼出水", "Jastrel强者鲨鱼潭出水"}) {
        own->生成攻击特效(own->技能特效(3), {0, -2}, {1, 1}, 1, clip, own, own->角色归属, "暂无", 0);
        arena.Frames(40);
    }
    ExpectEveryRowFired("Jastrel帧表");
    ExpectEveryRowFired("Jastrel特效帧表");
}

// The fifth normal opens the dive window (0.4 s): a normal with the stick down dives while it
// runs, on either path of the clip; once it has run out the same input starts the chain.
TEST_F(JastrelTest, TheDiveEntryWindowAfterTheFifthNormal) {
    for (float dx : {3.0f, 40.0f}) {
        SCOPED_TRACE(dx);
        Ready(dx);
        ASSERT_TRUE(Hold([&] { Normal(); }, [&] { return In("普攻5段"); }, 300));
        ASSERT_TRUE(arena.Until([&] { return own->可下海计数 > 0; }, 240));
        EXPECT_NEAR(own->可下海计数, 0.4f, 0.02f);
        arena.director->己方移动按键输入 = {0, -1};
        ASSERT_TRUE(Hold([&] { Normal(); }, [&] { return !In("普攻5段"); }, 60));
        arena.director->己方移动按键输入 = {0, 0};
        EXPECT_TRUE(In("普攻潜水"));
        EXPECT_EQ(own->特殊形态, "潜水");
        ASSERT_TRUE(Diving());
        EXPECT_NEAR(own->当前能量, own->潜水计数 * 100 / 3, 2);
        Normal();
        ASSERT_TRUE(WaitIdle());
    }
    // The window run out.
    own->可下海计数 = 0.01f;
    arena.Frames(2);
    EXPECT_FLOAT_EQ(own->可下海计数, 0);
    arena.director->己方移动按键输入 = {0, -1};
    arena.Frames(1);
    Normal();
    arena.director->己方移动按键输入 = {0, 0};
    EXPECT_TRUE(In("普攻1段"));
}

// A plunge's untimed invincibility ends with the stage, also when the plunge is cut short by a hit.
TEST_F(JastrelTest, APlungesInvincibilityEndsWithItsStage) {
    Ready(30);
    One();
    ASSERT_TRUE(WaitIdle());
    own->底座位置->SetPosition({0, -2, 0});
    Dive();
    ASSERT_TRUE(Diving());
    One();
    ASSERT_TRUE(In("水潭潜水"));
    EXPECT_TRUE(own->是否无敌);
    own->受击状态 = "僵直";
    own->僵直计时 = 0.5f;
    arena.Frames(2);
    EXPECT_FALSE(own->持有无敌);
    ASSERT_TRUE(arena.Until([&] { return !own->是否无敌; }, 240)) << "the plunge left the fighter invincible";
}

// A new pool one closes the one it replaces.
TEST_F(JastrelTest, ANewPoolOneClosesTheOld) {
    own->生成一技能水潭();
    Jastrel特效脚本* first = own->水潭一();
    ASSERT_NE(first, nullptr);
    own->底座位置->SetPosition({10, -2, 0});
    own->生成一技能水潭();
    ASSERT_NE(own->水潭一(), first);
    arena.Frames(90);
    EXPECT_FALSE(first->特效底座->activeSelf()) << "the old pool closed";
    EXPECT_NE(own->水潭一(), nullptr);
}

// The hunting shark holds its course when no opponent is left.
TEST_F(JastrelTest, TheHuntingSharkWithoutAnOpponentStays) {
    arena.world.Destroy(foe->底座对象());
    arena.Frames(1);
    engine::GameObject* o =
        own->生成攻击特效(own->技能特效(4), {5, -2}, {1, 1}, 1, "Jastrel强者一技能鲨鱼特效", own, own->角色归属, "暂无", 0);
    ASSERT_NE(o, nullptr);
    arena.Frames(5);
    EXPECT_NEAR(o->transform()->position().x, 5, 1e-4f);
}

// A base strictly within 6 across (and 2 in depth) of a pool is in its zone and keeps the dive.
TEST_F(JastrelTest, ThePoolZone) {
    own->生成一技能水潭();
    Jastrel特效脚本* pool = own->水潭一();
    ASSERT_NE(pool, nullptr);
    const float x = pool->底座变换()->position().x;
    for (float dx : {5.9f, 6.0f}) {
        own->特殊形态 = "潜水";
        own->潜水计数 = 1;
        own->底座位置->SetPosition({x + dx, -2, 0});
        arena.Frames(1);
        EXPECT_EQ(own->一技能移动水潭1, dx < 6) << dx;
        own->特殊形态 = "暂无";
        own->一技能移动水潭1 = false;
    }
}

// The strong chain is "普攻2段" again and again; outside a dive the energy is reset and the speed
// is left as others gave it (no dive factor applies).
TEST_F(JastrelTest, TheStrongChainAndTheDiveReset) {
    own->强化形态 = "强者";
    Ready(30);
    Normal();
    EXPECT_TRUE(In("普攻2段"));
    ASSERT_TRUE(arena.Until([&] { return own->普攻可接; }, 60));
    Normal();
    EXPECT_TRUE(In("普攻2段"));
    EXPECT_GE(ClipFrame(*own), 11.0f);
    own->当前能量 = 50;
    own->移动速度 = 30;
    arena.Frames(1);
    EXPECT_FLOAT_EQ(own->当前能量, 0);
    EXPECT_FLOAT_EQ(own->移动速度, 30) << "a speed given outside a dive is kept";
}

// Speed given from outside (a blessing, a pickup) rides through a dive: the dive scales only the
// default, and on land again the fighter has its default plus what it was given.
TEST_F(JastrelTest, ADiveKeepsTheSpeedOthersGave) {
    Ready(30);
    const float base = own->默认移动速度;
    own->移动速度 += 2;
    Dive();
    ASSERT_TRUE(Diving());
    arena.Frames(1);
    EXPECT_FLOAT_EQ(own->移动速度, base * (own->是否在水潭移动 ? 2.0f : 1.5f) + 2);
    own->潜水计数 = 0.01f;  // the dive runs out
    ASSERT_TRUE(arena.Until([&] { return own->特殊形态 != "潜水"; }, 30));
    ASSERT_TRUE(WaitIdle());
    arena.Frames(1);
    EXPECT_FLOAT_EQ(own->移动速度, base + 2);
}

TEST_F(JastrelTest, ArmourByClip) {
    ExpectArmourByClip(*own, "一技能1段",
                       {{"奥义", 0, false, 3},
                        {"潜水2技能", 3, false, 1},
                        {"一技能强者", 0, false, 1},
                        {"普攻出水", 2, false, 0},
                        {"普攻潜水", 2, true, 2},
                        {"潜水移动", 2, false, 2}});
}

TEST_F(JastrelTest, TheClipTimelinesHoldTheFrameScriptsJumps) {
    const ClipMap clips = CopyClips("Jastrel");
    for (const std::string& fault : JumpFaults(clips.at("普攻5段"), {.function = "A动画事件", .target = 115, .before = {0, 1, 2, 3},
                                                                    .after = {4}, .anyAfter = true, .missEnds = true, .jumpLabel = 5}))
        ADD_FAILURE() << fault;
    for (const std::string& fault : JumpFaults(clips.at("二技能1段"), {.function = "A动画事件", .target = 18, .before = {0, 1, 2, 3},
                                                                      .after = {4, 5, 7, 8, 9, 10}, .jumpLabel = 1}))
        ADD_FAILURE() << fault;
    for (const std::string& fault :
         JumpFaults(clips.at("一技能长按"), {.function = "A动画事件", .target = 20, .before = {1, 2, 4}, .after = {3, 100}}))
        ADD_FAILURE() << fault;
    ExpectStagesEndOnTheirLastFrame("Jastrel", {"普攻1段", "普攻2段", "普攻3段", "普攻4段", "普攻5段", "普攻潜水", "普攻出水", "一技能1段",
                                                "一技能长按", "一技能强者", "二技能1段", "水潭潜水", "水潭潜水2", "潜水1技能",
                                                "潜水2技能", "奥义", "出场"});
}

}  // namespace
