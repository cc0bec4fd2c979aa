#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "control/人机控制脚本.h"
#include "engine/Animator.h"
#include "engine/Transform.h"
#include "fighter/墙体框.h"
#include "roster/guest/Rastrell/Rastrell.h"
#include "roster/guest/Rastrell/Rastrell特效脚本.h"
#include "roster/placeholder/占位角色.h"
#include "tests/roster/RosterTestTools.h"

// Rastrell: the meter, its own time stop and what it freezes, the counter stance, the revive, the
// road sign, the familiars it holds, the bounce wall, the armour by clip and the meeting with
// Solvik.
namespace {

class RastrellTest : public RosterDuelTest<Rastrell> {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(SpawnDuel("Rastrell", 3, 1000000));
        arena.Frames(1);
    }
    bool Idle(int frames = 900) {
        return arena.Until([&] { return own->攻击状态 == "无" && own->受击状态 == "无"; }, frames);
    }
    // Fills the meter to the brim through the fighter's own step, then casts the time stop.
    void StopTime() {
        own->当前能量 = 99.99f;
        arena.Frames(1);
        own->使用子技能一();
        ASSERT_EQ(own->攻击状态, "子技能一1段");
        ASSERT_TRUE(arena.Until([&] { return own->是否启动时停; }, 30));
    }
    Rastrell特效脚本* Familiar(const char* clip, float x) {
        engine::GameObject* o = own->特效(1, {x, -2}, clip, 1);
        return o ? o->GetComponentInChildren<Rastrell特效脚本>(true) : nullptr;
    }
};

TEST_F(RastrellTest, TheMeterStartsAt49AndFillsAt33TenthsASecondOr4AfterTheRevive) {
    EXPECT_EQ(own->复活次数, 1);
    EXPECT_NEAR(own->当前能量, 49, 0.1f);
    const float start = own->当前能量;
    arena.Frames(60);
    EXPECT_NEAR(own->当前能量 - start, 3.3f, 0.1f);
    EXPECT_TRUE(own->主动替身可用);
    own->是否吸血 = true;
    const float later = own->当前能量;
    arena.Frames(60);
    EXPECT_NEAR(own->当前能量 - later, 4, 0.1f);
    // The sub-skill opens when the meter first reaches 100.
    EXPECT_FALSE(own->子技能一可接);
    own->当前能量 = 99.99f;
    arena.Frames(1);
    EXPECT_TRUE(own->子技能一可接);
    EXPECT_GE(own->当前能量, 100);
}

TEST_F(RastrellTest, TheCooldownResetLeavesTheMeterAt99) {
    own->当前能量 = 10;
    own->冷却重置();
    EXPECT_EQ(own->当前能量, 99);
    own->当前能量 = 99.5f;
    own->冷却重置();
    EXPECT_EQ(own->当前能量, 99.5f);
}

// The other side stands frozen (its timers, its clip and its boxes) while the fighter's own two
// skill cooldowns fall at half speed, the meter stands still, the stance is refused and its knives
// hang until the stop is over.
TEST_F(RastrellTest, ItsTimeStopFreezesTheOtherSideWhileItsKnivesWaitItOut) {
    foe->一技能冷却计时 = 5;
    ASSERT_NO_FATAL_FAILURE(StopTime());
    EXPECT_TRUE(foe->是否时停);
    EXPECT_TRUE(arena.director->战斗时停);
    const float foeCooldown = foe->一技能冷却计时;
    const float energy = own->当前能量;
    own->一技能冷却计时 = 0;
    own->二技能冷却计时 = 3;
    arena.Frames(60);
    EXPECT_NEAR(own->二技能冷却计时, 2.5f, 0.05f);
    EXPECT_EQ(foe->一技能冷却计时, foeCooldown) << "the other side's cooldowns stand still";
    EXPECT_EQ(own->当前能量, energy) << "no refill during the stop";
    // The other side's moves do not start, its boxes do not move on.
    foe->使用一技能();
    EXPECT_NE(foe->攻击状态, "一技能");
    // The knives of the time-stop skill one wait in their first clip.
    ASSERT_TRUE(Idle());
    own->一技能冷却计时 = 0;
    own->使用一技能();
    ASSERT_EQ(own->攻击状态, "时停一技能");
    arena.Frames(20);
    std::vector<Rastrell特效脚本*> knives = EffectsPlaying<Rastrell特效脚本>(arena.world, "Hestrel飞刀");
    ASSERT_EQ(knives.size(), 1u);
    ASSERT_TRUE(own->是否启动时停);
    arena.Frames(30);
    EXPECT_EQ(knives[0]->当前动画名, "Hestrel飞刀");
    // The stop ends 4 s after it began: the icons come back, the knives fly.
    ASSERT_TRUE(arena.Until([&] { return !own->是否启动时停; }, 4 * 60));
    arena.Frames(3);
    EXPECT_EQ(knives[0]->当前动画名, "Hestrel飞刀飞行");
    EXPECT_FALSE(own->子技能一可接);
}

TEST_F(RastrellTest, AfterTheReviveTheTimeStopLasts6Seconds) {
    own->是否吸血 = true;
    ASSERT_NO_FATAL_FAILURE(StopTime());
    arena.Frames(5 * 60);
    EXPECT_TRUE(own->是否启动时停);
    ASSERT_TRUE(arena.Until([&] { return !own->是否启动时停; }, 90));
}

// A member switched in was out while its routine would have ended the stop: the flag is cleared.
TEST_F(RastrellTest, SwitchingInClearsAStaleTimeStop) {
    own->是否启动时停 = true;
    own->切换上场();
    EXPECT_FALSE(own->是否启动时停);
    own->当前能量 = 60;
    own->使用替身();
    EXPECT_EQ(own->攻击状态, "秘卷防反") << "the stance works again";
}

TEST_F(RastrellTest, TheStanceCostsFiftyAndIsRefusedDuringTheStopOrBelowFifty) {
    own->当前能量 = 49;
    own->使用替身();
    EXPECT_EQ(own->攻击状态, "无");
    own->当前能量 = 70;
    own->使用替身();
    EXPECT_EQ(own->攻击状态, "秘卷防反");
    EXPECT_NEAR(own->当前能量, 20, 0.01f);
    ASSERT_TRUE(Idle());
    ASSERT_NO_FATAL_FAILURE(StopTime());
    ASSERT_TRUE(Idle());
    own->当前能量 = 80;
    own->使用替身();
    EXPECT_EQ(own->攻击状态, "无");
}

// A hit in the stance starts the counter at frame 0 with a 1 s stop of the other side and 1.3 s of
// invincibility; a normal press starts it at frame 15 with 0.5 s and 1 s.
TEST_F(RastrellTest, AHitOrANormalPressInTheStanceCounters) {
    struct Case {
        bool byHit;
        float stop, invincible;
    };
    for (const Case& c : {Case{true, 1, 1.3f}, Case{false, 0.5f, 1}}) {
        SCOPED_TRACE(c.byHit ? "by a hit" : "by a press");
        ASSERT_TRUE(Idle());
        arena.Until([&] { return !foe->是否时停 && foe->受击状态 == "无"; }, 300);
        own->当前能量 = 60;
        own->使用替身();
        ASSERT_EQ(own->攻击状态, "秘卷防反");
        if (c.byHit) {
            StandFoeInFront(1.5f);
            foe->设置朝向(-1);
            foe->使用普攻();
            ASSERT_TRUE(arena.Until([&] { return own->攻击状态 == "秘卷防反成功"; }, 60));
        } else {
            ASSERT_TRUE(Hold([&] { own->使用普攻(); }, [&] { return In("秘卷防反成功"); }, 60));
        }
        EXPECT_EQ(own->受击状态, 受击态::无);
        EXPECT_TRUE(foe->是否时停);
        EXPECT_NEAR(foe->时停计时, c.stop, 0.05f);
        EXPECT_NEAR(own->无敌持续计时, c.invincible, 0.05f);
        arena.Frames(1);
        EXPECT_NEAR(ClipFrame(*own), c.byHit ? 0 : 15, 2.5f);
    }
}

// The revive: back 25, beside the companion it heals and stops the other side; too far from it,
// the death. The second death is final.
TEST_F(RastrellTest, ItRevivesOnceAndOnlyBesideItsCompanion) {
    Rastrell特效脚本* companion = own->当前Fellvar();
    ASSERT_NE(companion, nullptr);
    own->设置朝向(1);
    own->底座位置->SetPosition({companion->根().x + 25, -2, 0});
    own->当前血量 = 0;
    ASSERT_TRUE(arena.Until([&] { return own->当前片段名() == "复活成功" && ClipFrame(*own) >= 2; }, 120));
    EXPECT_FALSE(own->是否死亡);
    EXPECT_EQ(own->复活次数, 0);
    EXPECT_TRUE(own->是否吸血);
    EXPECT_TRUE(foe->是否时停);
    EXPECT_GE(own->当前血量, 1 + 1500);
    EXPECT_TRUE(own->吸血强化气焰->activeSelf());
    ASSERT_TRUE(Idle());
    own->当前血量 = 0;
    arena.Frames(2);
    EXPECT_TRUE(own->是否死亡) << "the second death is final";
}

TEST_F(RastrellTest, ARevive12AwayFromTheCompanionEndsInDeath) {
    Rastrell特效脚本* companion = own->当前Fellvar();
    ASSERT_NE(companion, nullptr);
    own->设置朝向(1);
    // The dash takes it back about 25: it lands about 12 short of the companion.
    own->底座位置->SetPosition({companion->根().x + 37.5f, -2, 0});
    own->当前血量 = 0;
    ASSERT_TRUE(arena.Until([&] { return own->是否死亡; }, 120));
    EXPECT_NE(own->当前片段名(), "复活成功");
}

TEST_F(RastrellTest, TheRoadSignIsTakenWithinTwoAndLostToAHit) {
    ASSERT_TRUE(arena.Until([&] { return own->当前铁杆标() != nullptr; }, 60 * 22));
    const engine::Vec3 sign = own->当前铁杆标()->根();
    own->底座位置->SetPosition({sign.x + 2.5f, sign.y, 0});
    arena.Frames(2);
    EXPECT_EQ(own->特殊形态, "暂无") << "2.5 away is out of reach";
    own->底座位置->SetPosition({sign.x + 1.9f, sign.y + 1.9f, 0});
    arena.Frames(2);
    EXPECT_EQ(own->特殊形态, "捡标砸地");
    EXPECT_EQ(own->当前铁杆标(), nullptr) << "the sign went back to its pool";
    EXPECT_TRUE(own->铁杆强化特效->activeSelf());
    own->受击状态 = "僵直";
    own->僵直计时 = 0.5f;
    arena.Frames(1);
    EXPECT_EQ(own->特殊形态, "暂无");
    EXPECT_FALSE(own->铁杆强化特效->activeSelf());
}

// An older familiar that releases itself leaves the newer one held; one back in its pool is not
// held any more; a pooled familiar starts with its follow modes off.
TEST_F(RastrellTest, OnlyTheFamiliarInPlayIsHeld) {
    Rastrell特效脚本* old = Familiar("时灵连打", 2);
    ASSERT_NE(old, nullptr);
    own->保存时灵(old->特效底座.Get());
    old->是否跟随Hestrel = true;
    Rastrell特效脚本* fresh = Familiar("时灵2a", 4);
    ASSERT_NE(fresh, nullptr);
    own->保存时灵(fresh->特效底座.Get());
    old->释放();
    EXPECT_EQ(own->当前时灵(), fresh);
    fresh->对象池销毁();
    EXPECT_EQ(own->当前时灵(), nullptr);
    old->对象池销毁();
    Rastrell特效脚本* again = Familiar("时灵5a", 0);
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->是否跟随Hestrel);
    EXPECT_EQ(again->偏移.x, 0);
}

// The bounce wall 0.7 beyond the faced edge; its speed and drag by the fighter's distance to it.
TEST_F(RastrellTest, TheBounceWallTakesItsSpeedsFromTheDistanceToTheEdge) {
    struct Case {
        float distance;
        bool tableB;
        float speed, drag;
    };
    const Case cases[] = {{8.9f, false, 20, 10}, {9, false, 25, 9}, {8.9f, true, 25, 9}, {9, true, 35, 7},
                          {18, false, 30, 8},    {27, true, 50, 5}};
    for (const Case& c : cases) {
        own->底座位置->SetPosition({40 - c.distance, -2, 0});
        arena.Frames(1);
        own->角色位置->SetPosition({40 - c.distance, -2, 0});
        Rastrell特效脚本* f = Familiar("时灵时停", 0);
        ASSERT_NE(f, nullptr);
        f->弹墙(1, 0.5f, 10, c.tableB);
        墙体框* wall = nullptr;
        for (墙体框* w : arena.world.FindObjectsOfType<墙体框>()) wall = w;
        ASSERT_NE(wall, nullptr);
        EXPECT_NEAR(wall->transform()->position().x, 40.7f, 0.01f);
        EXPECT_EQ(wall->击退方向, -1);
        EXPECT_EQ(wall->击退速度, c.speed) << c.distance << (c.tableB ? " B" : " A");
        EXPECT_EQ(wall->击退阻力, c.drag) << c.distance << (c.tableB ? " B" : " A");
        arena.world.Destroy(wall->gameObject());
        f->对象池销毁();
        arena.Frames(1);
    }
}

TEST_F(RastrellTest, ArmourFollowsTheClip) {
    ExpectArmourByClip(*own, "奥义",
                       {{"奥义", 2, false, 3},
                        {"复活成功", 0, false, 3},
                        {"秘卷防反", 1, false, 2},
                        {"秘卷防反", 2, false, 2},
                        {"一技能1段", 0, false, 1},
                        {"铁杆普攻", 2, false, 1},
                        {"铁杆普攻", 2, true, 2},
                        {"时停普攻", 2, false, 0},
                        {"普攻6段命中", 1, true, 1}});
}

// Against Solvik: its own entrance, and the ultimate grab that tells it caught Solvik.
TEST_F(RastrellTest, ItKnowsSolvikByItsSpawnedObject) {
    own->抓取回调("逮捕Solvik抓取命中", own, foe);
    EXPECT_FALSE(own->抓取Solvik);
    foe->底座对象()->name = "Solvik(Clone)";
    own->抓取回调("逮捕Solvik抓取命中", own, foe);
    EXPECT_TRUE(own->抓取Solvik);
    Rastrell* second = arena.Spawn<Rastrell>("Rastrell", "己方", -3);
    ASSERT_NE(second, nullptr);
    arena.Frames(1);
    EXPECT_EQ(second->攻击状态, "彩蛋出场");
}

TEST_F(RastrellTest, TheComputerEntersTheStanceWhenItHasTheMeter) {
    人机控制脚本* ai = own->人机控制器.Get();
    ASSERT_NE(ai, nullptr);
    ai->锁定目标 = foe;
    ai->人机状态 = "走位";
    ai->当前水平距离 = 10;
    ai->当前竖直距离 = 0;
    own->当前能量 = 59;
    own->困难人机自定义(ai);
    EXPECT_EQ(own->攻击状态, "无");
    own->当前能量 = 60;
    own->困难人机自定义(ai);
    EXPECT_EQ(own->攻击状态, "秘卷防反");
}


// ---- the normal attack's own boxes and its damage bonus -------------------------------------------

// A normal-attack stage reached by holding the button and the damage of each of the hits the
// fighter's own boxes deal in it.
struct NormalBonusCase {
    const char* name;
    const char* stage;
    std::vector<int> hits;
};

void PrintTo(const NormalBonusCase& c, std::ostream* os) { *os << c.stage; }

class RastrellNormalBonusTest : public RastrellTest, public ::testing::WithParamInterface<NormalBonusCase> {};

// The normal attack's damage bonus applies to every box of the chain: with a bonus of 1 (twice the
// damage) and no critical hits, each hit of the stage deals twice its row's damage.
TEST_P(RastrellNormalBonusTest, TheNormalAttackBonusDoublesEveryHitOfTheStage) {
    const NormalBonusCase& c = GetParam();
    own->普攻伤害加成 = 1;
    own->暴击率 = -1;
    auto keepFoe = [&] {
        foe->受击状态 = "无";
        foe->保护值免伤率 = 0;
        foe->落地();
        StandFoeInFront(2);
    };
    ASSERT_TRUE(Hold([&] { keepFoe(); own->按下(Character::出招按键::普攻); }, [&] { return In(c.stage); }, 300));
    std::vector<int> dealt;
    int hp = foe->当前血量;
    while (In(c.stage)) {
        keepFoe();
        hp = foe->当前血量;
        arena.Frames(1);
        if (foe->当前血量 < hp) dealt.push_back(hp - foe->当前血量);
    }
    std::vector<int> doubled;
    for (int h : c.hits) doubled.push_back(2 * h);
    EXPECT_EQ(dealt, doubled);
}

INSTANTIATE_TEST_SUITE_P(Chain, RastrellNormalBonusTest,
                         ::testing::Values(NormalBonusCase{"First", "普攻1段", {120}},
                                           // the second stage plays on into the third stage's clip
                                           NormalBonusCase{"Second", "普攻2段", {40, 60, 150}},
                                           NormalBonusCase{"SixthCaught", "普攻6段命中", {240}}),
                         [](const ::testing::TestParamInfo<NormalBonusCase>& info) { return std::string(info.param.name); });

}  // namespace
