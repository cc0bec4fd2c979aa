#include <string>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/SpriteView.h"
#include "engine/Transform.h"
#include "roster/masked/Sarvolt/Sarvolt.h"
#include "roster/masked/Sarvolt/Sarvolt特效脚本.h"
#include "tests/roster/RosterTestTools.h"

// Sarvolt: the move tour through both frame tables, the swallow and its three releases, the
// fireball's single explosion, the ultimate's wait and the strong variant's last stand.
namespace {

class SarvoltTest : public RosterFighterTest<Sarvolt> {
protected:
    void SetUp() override {
        SpawnFighter("Sarvolt");
        SkipEntrance();
    }
    void KeepFoe(float dx) {
        if (!foe) return;
        foe->当前血量 = foe->总血量;
        if (foe->受击状态 == "抓取") return;
        foe->攻击状态 = "无";
        foe->受击状态 = "无";
        const engine::Vec3 p = own->底座位置->position();
        foe->底座位置->SetPosition({p.x + dx * own->攻击方向.x, p.y, 0});
    }
    bool Idle(int frames = 600) {
        return arena.Until([&] {
            KeepFoe(3);
            return own->攻击状态 == "无" && own->受击状态 == "无";
        }, frames);
    }
    // The chain to the swallow of normal 3; true when the foe is held.
    bool Swallow() {
        own->受击状态 = "无";
        if (!arena.Hold([&] { KeepFoe(3); own->使用普攻(); }, [&] { return own->攻击状态 == "普攻3段"; }, 200)) return false;
        return arena.Until([&] { KeepFoe(3); return own->界隐抓取计时 > 0; }, 30);
    }
};

TEST_F(SarvoltTest, TheMoveTourFiresEveryRowOfBothFrameTables) {
    NewFoe(3);
    own->攻击转阶段("出场", "出场", 0);
    ASSERT_TRUE(Idle());
    // Normal 3 swallows; each button throws out with its own strike.
    ASSERT_TRUE(Swallow());
    ASSERT_TRUE(arena.Until([&] { return own->普攻可接; }, 30));
    own->使用普攻();
    ASSERT_EQ(own->攻击状态, "普攻4段");
    ASSERT_TRUE(Idle());
    ASSERT_TRUE(Swallow());
    ASSERT_TRUE(Idle());
    Ready();
    own->使用一技能();
    ASSERT_EQ(own->攻击状态, "一技能2段");
    ASSERT_TRUE(Idle());
    ASSERT_TRUE(Swallow());
    ASSERT_TRUE(Idle());
    Ready();
    own->使用二技能();
    ASSERT_EQ(own->攻击状态, "二技能2段");
    ASSERT_TRUE(Idle());
    arena.Frames(150);
    // The fireball and its slide, the vanish and its slide; the strong pair of fireballs.
    Ready();
    NewFoe(8);
    own->使用一技能();
    ASSERT_EQ(own->攻击状态, "一技能1段");
    ASSERT_TRUE(arena.Until([&] { return own->普攻可接; }, 30));
    own->使用普攻();
    ASSERT_EQ(own->攻击状态, "一技能滑普攻");
    ASSERT_TRUE(Idle());
    arena.Frames(150);
    Ready();
    own->使用二技能();
    ASSERT_EQ(own->攻击状态, "二技能1段");
    ASSERT_TRUE(arena.Until([&] { return own->普攻可接; }, 60));
    own->使用普攻();
    ASSERT_EQ(own->攻击状态, "二技能滑普攻");
    ASSERT_TRUE(Idle());
    arena.Frames(150);
    Ready();
    NewFoe(30);
    own->强化形态 = "强者";
    own->使用一技能();
    ASSERT_TRUE(Idle());
    own->强化形态 = "暂无";
    Ready();
    own->使用二技能();
    ASSERT_TRUE(Idle());
    arena.Frames(60);
    NewFoe(3);
    own->当前奥义点数 = 4;
    own->使用奥义();
    ASSERT_EQ(own->攻击状态, "奥义");
    ASSERT_TRUE(Idle(900));
    arena.Frames(60);
    ExpectEveryRowFired("Sarvolt帧表");
    ExpectEveryRowFired("Sarvolt特效帧表");
}

// A second catch restarts the 2 s; at the time-out every held target comes out together, 0.5
// ahead, with its shadow back; a holder that dies lets go at once.
TEST_F(SarvoltTest, HeldTargetsComeOutTogetherAtTheTimeOutOrWhenTheHolderDies) {
    Character* a = NewFoe(3);
    Character* b = arena.Spawn<Character>("占位角色", "敌方", 20);
    own->抓取回调("界隐抓取命中检测", own, a);
    arena.Frames(60);
    own->抓取回调("界隐抓取命中检测", own, b);
    EXPECT_FLOAT_EQ(own->界隐抓取计时, 2);
    EXPECT_FLOAT_EQ(b->底座贴图->color.a, 0);
    ASSERT_FALSE(arena.Until([&] { return own->界隐抓取目标.empty(); }, 115));
    ASSERT_TRUE(arena.Until([&] { return own->界隐抓取目标.empty(); }, 10));
    for (Character* c : {a, b}) {
        EXPECT_FLOAT_EQ(c->底座贴图->color.a, 1);
        EXPECT_NEAR(BaseX(c), BaseX(own) + 0.5f * own->攻击方向.x, 0.6f);
    }
    own->抓取回调("界隐抓取命中检测", own, a);
    own->当前血量 = 0;
    ASSERT_TRUE(arena.Until([&] { return own->界隐抓取目标.empty(); }, 5));
    EXPECT_FLOAT_EQ(a->底座贴图->color.a, 1);
}

// Normal 3 leads to normal 4 only while targets are held.
TEST_F(SarvoltTest, TheChainEndsAtTheThirdStageWithoutAHold) {
    own->攻击状态 = "普攻3段";
    own->普攻可接 = true;
    own->使用普攻();
    EXPECT_EQ(own->攻击状态, "普攻3段");
    own->界隐抓取计时 = 2;
    own->使用普攻();
    EXPECT_EQ(own->攻击状态, "普攻4段");
    EXPECT_FLOAT_EQ(own->界隐抓取计时, 1);
}

// The fireball explodes once, on its first contact, even with two opponents in its box.
TEST_F(SarvoltTest, TheFireballExplodesOnceOnFirstContact) {
    Ready();
    NewFoe(8);
    Character* second = arena.Spawn<Character>("占位角色", "敌方", BaseX(foe) + 0.3f);
    own->使用一技能();
    ASSERT_TRUE(arena.Until([&] { return !EffectsPlaying<Sarvolt特效脚本>(arena.world, "一技能火").empty(); }, 30));
    Sarvolt特效脚本* ball = EffectsPlaying<Sarvolt特效脚本>(arena.world, "一技能火").front();
    ASSERT_TRUE(arena.Until([&] { return ball->一技能是否命中; }, 60));
    const int hp = foe->当前血量 + second->当前血量;
    arena.Frames(30);
    EXPECT_LT(foe->当前血量 + second->当前血量, hp) << "the explosion hit";
    EXPECT_LE(hp - (foe->当前血量 + second->当前血量), 2 * 1300 * 2) << "once";
}

// The ultimate waits frozen and hidden for its strike; a hit during the wait ends it.
TEST_F(SarvoltTest, TheUltimatesWaitEndsWithItsStrikeOrAHit) {
    for (const bool hit : {false, true}) {
        SCOPED_TRACE(hit);
        NewFoe(3);
        own->当前奥义点数 = 4;
        own->受击状态 = "无";
        own->使用奥义();
        ASSERT_TRUE(arena.Until([&] { return own->奥义等待; }, 60));
        EXPECT_TRUE(own->是否动画停止);
        if (hit) {
            own->僵直(5, 1, "地面受击1");
            ASSERT_NE(own->受击状态, 受击态::无);
            arena.Frames(1);
            EXPECT_FALSE(own->奥义等待);
            EXPECT_FALSE(own->是否动画停止);
            EXPECT_FALSE(own->是否消失);
            own->受击状态 = "无";
        } else {
            ASSERT_TRUE(arena.Until([&] { return !own->是否动画停止; }, 120));
        }
        own->攻击状态 = "无";
        arena.Frames(200);
    }
}

// The strong last stand starts below 30 % (not at it), once, keeps the ultimate points and sets
// the substitution cooldown to 3 s.
TEST_F(SarvoltTest, TheStrongLastStandRunsOnceBelowThirtyPercent) {
    own->强化形态 = "强者";
    own->当前奥义点数 = 3;
    own->当前血量 = 3000;
    arena.Frames(2);
    EXPECT_FALSE(own->是否强者大蒸);
    own->当前血量 = 2999;
    arena.Frames(1);
    EXPECT_TRUE(own->是否强者大蒸);
    EXPECT_EQ(own->攻击状态, "奥义");
    EXPECT_EQ(own->当前奥义点数, 3);
    EXPECT_NEAR(own->替身冷却计时, 3, 0.11f);
    EXPECT_NEAR(BaseX(own), 0, 1e-3f);
}

}  // namespace
