#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Animator.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "fighter/攻击框.h"
#include "roster/marker/Gavrinn/Gavrinn.h"
#include "roster/marker/Gavrinn/Gavrinn特效脚本.h"
#include "roster/placeholder/占位角色.h"
#include "tests/roster/RosterTestTools.h"

// Gavrinn: the move tour, the golden form, the marker and its swaps, the mark and its teleports,
// the sub-skill, and the windows that close with their stage.
namespace {

using engine::Vec3;
using 特 = Gavrinn特效脚本;

class GavrinnTest : public RosterFoeTest<Gavrinn> {
protected:
    void SetUp() override { SpawnWithFoe("Gavrinn", true); }
    void Settle() {
        Finish();
        Ready(*own);
        own->一技能冷却计时 = own->二技能冷却计时 = 0;
        own->是否时停 = false;
        own->当前能量 = 0;
        own->Gavrinn金身强化 = false;
    }
    void Mark() {
        own->Gavrinn标记目标 = foe;
        own->Gavrinn标记目标计时 = 5;
        own->Gavrinn标记目标延续计时 = 5.5f;
    }
    // A marker planted `dx` ahead of the fighter.
    void PlantAhead(float dx) {
        const Vec3 p = own->底座位置->position();
        own->生成插标({p.x + dx * own->攻击方向.x, p.y, 0}, 1);
        ASSERT_NE(own->有效插标(), nullptr);
    }
};

TEST_F(GavrinnTest, TheMoveTourFiresEveryRowOfItsFrameTables) {
    // The entrance plants markers and throws the entrance kunai.
    own->攻击转阶段("出场", "出场", 0);
    Finish();
    arena.Frames(40);
    // "普攻1段" straight on to "普攻5段" (stick up: the kunai "Gavrinn标上").
    Settle();
    KeepFoe();
    own->使用普攻();
    ASSERT_TRUE(arena.Until([&] { return own->普攻可接 && own->Gavrinn插标强化; }, 30));
    own->使用普攻();
    ASSERT_EQ(own->攻击状态, "普攻5段");
    Stick(0, 1);
    Finish(600, 3);
    Stick(0, 0);
    // The long press: "普攻1段" -> "普攻2段" ... "普攻6段".
    Settle();
    own->使用普攻();
    ASSERT_TRUE(arena.Until([&] { return own->判断1a长按时间 > 0; }, 30));
    own->使用普攻();
    ASSERT_TRUE(own->判断1a长按);
    ASSERT_TRUE(arena.Until([&] { return own->普攻可接 && !own->Gavrinn插标强化; }, 30));
    own->使用普攻();
    ASSERT_EQ(own->攻击状态, "普攻2段");
    Mark();
    for (int i = 0; i < 600 && own->攻击状态 != "普攻6段"; ++i) {
        own->使用普攻();
        arena.Frames(1);
        KeepFoe(5);
    }
    ASSERT_EQ(own->攻击状态, "普攻6段");
    Finish(600, 3);
    // Skill one held into the high jump (stick down: "Gavrinn标下"), then its late swap.
    Settle();
    PlantAhead(8);
    FoeAway();  // no kunai hit to start the chain
    own->使用一技能();
    ASSERT_EQ(own->攻击状态, "一技能1段");
    ASSERT_TRUE(arena.Hold([&] { own->使用一技能(); }, [&] { return own->攻击状态 == "一技能高跳"; }, 60));
    Stick(0, -1);
    ASSERT_TRUE(arena.Until([&] { return own->组合技可接; }, 90));
    Stick(0, 0);
    own->使用普攻();
    ASSERT_EQ(own->攻击状态, "技能换位后摇");
    Finish();
    arena.Frames(30);
    // Skill one played out.
    Settle();
    FoeAway();
    own->使用一技能();
    ASSERT_EQ(own->攻击状态, "一技能1段");
    Finish();
    // The chain onto the mark: once in full, once cancelled, once into the dive.
    for (int pass = 0; pass < 3; ++pass) {
        Settle();
        KeepFoe(4);
        own->命中回调("一技能标记", own, foe);
        ASSERT_EQ(own->攻击状态, "一技能命中连段");
        if (pass == 1) {
            ASSERT_TRUE(arena.Until([&] { return own->普攻可接; }, 30));
            own->使用普攻();
            ASSERT_EQ(own->攻击状态, "一技能取消后摇");
        } else if (pass == 2) {
            arena.Frames(2);
            own->二技能冷却计时 = 0;
            own->使用二技能();
            ASSERT_EQ(own->攻击状态, "二技能盖帽");
        }
        Finish(600, 3);
    }
    // Skill two with the stick up (the rush), then neutral and held into the dive.
    Settle();
    Stick(0, 1);
    KeepFoe(4);
    own->使用二技能();
    ASSERT_EQ(own->攻击状态, "二技能1段");
    arena.Frames(3);
    Stick(0, 0);
    Finish(600, 4);
    Settle();
    KeepFoe(4);
    Mark();
    own->使用二技能();
    arena.Frames(2);
    own->使用二技能();
    ASSERT_EQ(own->攻击状态, "二技能盖帽");
    Finish(600, 3);
    // The strong fighter's sub-skill swap onto a marker.
    Settle();
    own->强化形态 = "强者";
    own->当前能量 = 30;
    arena.Frames(1);
    PlantAhead(6);
    own->使用子技能一();
    ASSERT_EQ(own->攻击状态, "子技能换位");
    Finish();
    own->强化形态 = "暂无";
    // The golden form: skill one cancelled and in full, skill two held into the grab.
    for (int pass = 0; pass < 2; ++pass) {
        Settle();
        own->当前能量 = 75;
        arena.Frames(1);
        ASSERT_TRUE(own->Gavrinn金身强化);
        own->一技能冷却计时 = 0;
        KeepFoe(4);
        own->使用一技能();
        ASSERT_EQ(own->攻击状态, "一技能金身迅雷印");
        if (pass == 0) {
            ASSERT_TRUE(arena.Until([&] { return own->普攻可接; }, 60));
            own->使用普攻();
            ASSERT_EQ(own->攻击状态, "一技能金身取消后摇");
        }
        Finish(600, 4);
        arena.Frames(100);
    }
    Settle();
    own->当前能量 = 75;
    arena.Frames(1);
    own->二技能冷却计时 = 0;
    KeepFoe(3);
    Mark();
    own->使用二技能();
    ASSERT_EQ(own->攻击状态, "二技能金身旋光丸");
    Finish(600, 3);
    Settle();
    own->当前能量 = 75;
    arena.Frames(1);
    own->二技能冷却计时 = 0;
    KeepFoe(3);
    Mark();
    own->使用二技能();
    ASSERT_TRUE(arena.Hold([&] { own->使用二技能(); }, [&] { return own->攻击状态 == "二技能金身抓取"; }, 30));
    Finish(600, 3);
    // The ultimate.
    Settle();
    own->当前奥义点数 = 4;
    KeepFoe(3);
    own->使用奥义();
    ASSERT_EQ(own->攻击状态, "奥义");
    Finish(600, 3);
    // A kunai of the skill's variant, and the markers' own clips.
    own->生成攻击特效(own->技能特效(0), {0, -2}, {1, 1}, 1, "Gavrinn一技能苦无", own, own->角色归属, "暂无", 0);
    own->生成插标({1, -2, 0}, 2);
    arena.Frames(120);
    ExpectEveryRowFired("Gavrinn帧表");
    ExpectEveryRowFired("Gavrinn特效帧表");
    ExpectEveryRowFired("Gavrinn苦无落地表");
}

// Every ordinary skill start adds 25 (strong 50); at 75 the golden form parks both cooldowns at
// 0.1 s; a golden skill ends it, restores the other cooldown from the parked one (capped at 10 s)
// and spends 75.
TEST_F(GavrinnTest, TheGoldenFormComesAt75EnergyAndEndsWithAGoldenSkill) {
    own->当前能量 = 50;
    own->使用一技能();
    EXPECT_FLOAT_EQ(own->当前能量, 75);
    own->一技能冷却计时 = 8;
    own->二技能冷却计时 = 3;
    arena.Frames(1);
    ASSERT_TRUE(own->Gavrinn金身强化);
    EXPECT_FLOAT_EQ(own->一技能冷却计时, 0.1f);
    EXPECT_FLOAT_EQ(own->二技能冷却计时, 0.1f);
    EXPECT_NEAR(own->Gavrinn后台一技能冷却, 8, 0.05f);
    // The parked cooldowns run on; the golden skill one 5 s later.
    arena.Until([&] { Ready(*own); return own->Gavrinn后台二技能冷却 <= 0; }, 60 * 4);
    arena.Frames(60 * 2);
    Ready(*own);
    own->一技能冷却计时 = 0;
    own->使用一技能();
    EXPECT_EQ(own->攻击状态, "一技能金身迅雷印");
    EXPECT_FALSE(own->Gavrinn金身强化);
    EXPECT_FLOAT_EQ(own->当前能量, 0);
    EXPECT_FLOAT_EQ(own->二技能冷却计时, 0) << "3 s parked, counted down to 0";
    EXPECT_FLOAT_EQ(own->一技能冷却计时, 12);
    // The strong fighter keeps 25 of its 100 and its sub-skill.
    Gavrinn* strong = arena.Spawn<Gavrinn>("Gavrinn", "己方", -10);
    ASSERT_NE(strong, nullptr);
    strong->强化形态 = "强者";
    arena.Frames(1);
    Ready(*strong);
    strong->当前能量 = 100;
    arena.Frames(1);
    ASSERT_TRUE(strong->Gavrinn金身强化);
    Ready(*strong);
    strong->二技能冷却计时 = 0;
    strong->使用二技能();
    EXPECT_EQ(strong->攻击状态, "二技能金身旋光丸");
    EXPECT_FLOAT_EQ(strong->当前能量, 25);
    arena.Frames(1);
    EXPECT_TRUE(strong->子技能一可接);
}

TEST_F(GavrinnTest, TheEarlySwapLandsOnTheMarkerPlantsTheNextAndCostsTwoSecondsOutsideTheGoldenForm) {
    for (bool golden : {false, true}) {
        Settle();
        own->底座位置->SetPosition({0, -2, 0});
        PlantAhead(10);
        own->Gavrinn金身强化 = golden;
        own->攻击状态 = "一技能1段";
        own->当前动画名 = "一技能1段";
        own->一技能冷却计时 = 5;
        own->Gavrinn换位前摇可接(10);
        own->使用普攻();
        EXPECT_NEAR(own->底座位置->position().x, 10, 0.01f) << golden;
        EXPECT_FLOAT_EQ(own->一技能冷却计时, golden ? 5 : 7) << golden;
        EXPECT_FALSE(own->换位前摇可接);
        Gavrinn特效脚本* next = own->有效插标();
        ASSERT_NE(next, nullptr);
        EXPECT_NEAR(next->底座变换()->position().x, 0, 0.01f) << "the next marker where the fighter stood";
        EXPECT_FLOAT_EQ(own->Gavrinn插标时长, 10);
        own->Gavrinn金身强化 = false;
        Finish();
    }
}

TEST_F(GavrinnTest, ANewMarkerEndsTheOldOneAndAnExpiredMarkerIsForgotten) {
    PlantAhead(5);
    Gavrinn特效脚本* first = own->有效插标();
    PlantAhead(8);
    ASSERT_NE(own->有效插标(), first);
    arena.Frames(1);
    EXPECT_GE(first->特效动画->NormalizedTime() * first->特效动画->CurrentClipLength() * 15, 149.0f)
        << "the replaced marker winds up from frame 150";
    arena.Frames(60 * 11);
    EXPECT_EQ(own->Gavrinn插标.Get(), nullptr);
    EXPECT_FLOAT_EQ(own->Gavrinn插标时长, 0);
    EXPECT_FLOAT_EQ(own->一技能黄条值, 0);
}

// A marker object that passed to another fighter is only forgotten; a short template list plants
// nothing.
TEST_F(GavrinnTest, AMarkerServingAnotherFighterIsLeftAloneAndAShortListPlantsNothing) {
    Gavrinn* other = arena.Spawn<Gavrinn>("Gavrinn", "敌方", 20);
    ASSERT_NE(other, nullptr);
    arena.Frames(1);
    PlantAhead(5);
    engine::GameObject* object = own->Gavrinn插标.Get();
    Gavrinn特效脚本* script = object->GetComponentInChildren<Gavrinn特效脚本>(true);
    script->初始化(other, other->角色归属, 1, "暂无", 0);  // the pool handed it to the other fighter
    script->特效转阶段("插标1", 0);
    engine::LogCapture log;
    own->生成插标({3, -2, 0}, 1);
    arena.Frames(1);
    EXPECT_LT(script->特效动画->NormalizedTime() * script->特效动画->CurrentClipLength() * 15, 100.0f)
        << "the other fighter's marker keeps running";
    bool ignored = false;
    for (const engine::LogLine& line : log.Lines()) ignored = ignored || line.message.find("忽略其他实例的插标") == 0;
    EXPECT_TRUE(ignored);
    // Two templates only: the error lines, and no marker.
    own->技能预制体.resize(2);
    own->Gavrinn插标 = nullptr;
    own->生成插标({3, -2, 0}, 1);
    EXPECT_EQ(own->Gavrinn插标.Get(), nullptr);
    bool error = false;
    for (const engine::LogLine& line : log.Lines()) error = error || line.message.find("索引2无效") != std::string::npos;
    EXPECT_TRUE(error);
}

// The sub-skill swaps only onto a marker that is still on the stage; without one it is refused.
TEST_F(GavrinnTest, TheSubSkillNeedsALiveMarker) {
    own->强化形态 = "强者";
    own->当前能量 = 30;
    arena.Frames(1);
    ASSERT_TRUE(own->子技能一可接);
    Ready(*own);
    own->Gavrinn插标 = nullptr;
    own->使用子技能一();
    EXPECT_EQ(own->攻击状态, "无");
    EXPECT_FLOAT_EQ(own->当前能量, 30);
    PlantAhead(6);
    own->有效插标()->对象池销毁();
    own->使用子技能一();
    EXPECT_EQ(own->攻击状态, "无") << "a marker back in the pool is no marker";
    PlantAhead(6);
    own->使用子技能一();
    EXPECT_EQ(own->攻击状态, "子技能换位");
    EXPECT_FLOAT_EQ(own->当前能量, 5);
    ASSERT_TRUE(Finish());
    EXPECT_NEAR(own->底座位置->position().x, 6, 0.5f);
}

TEST_F(GavrinnTest, TheEarlySwapWindowClosesWithItsStageAndWhenHit) {
    own->攻击状态 = "二技能1段";
    own->换位前摇可接 = true;
    own->转阶段("二技能盖帽");
    EXPECT_FALSE(own->换位前摇可接);
    own->换位前摇可接 = own->组合技可接 = own->一技能可长按 = own->二技能可长按 = true;
    own->受击状态 = "僵直";
    own->僵直计时 = 1;
    arena.Frames(1);
    EXPECT_FALSE(own->换位前摇可接 || own->组合技可接 || own->一技能可长按 || own->二技能可长按);
    Ready(*own);
    own->换位前摇可接 = true;
    arena.Frames(1);
    EXPECT_FALSE(own->换位前摇可接) << "an idle fighter has no swap window";
    // Event 111 opens it in any clip.
    own->攻击状态 = "普攻6段";
    own->当前动画名 = "普攻6段";
    own->A动画事件(111);
    EXPECT_TRUE(own->换位前摇可接);
}

TEST_F(GavrinnTest, TeleportsOntoTheMarkLandPastItOrGoThreeForwardWithoutIt) {
    foe->底座位置->SetPosition({10, -1, 0});
    own->设置朝向(1);
    Mark();
    own->Gavrinn迅雷印连段瞬移(4, 0);
    EXPECT_FLOAT_EQ(own->底座位置->position().x, 14);
    EXPECT_FLOAT_EQ(own->攻击方向.x, -1) << "turned to face the opponent";
    own->Gavrinn标记目标 = nullptr;
    own->底座位置->SetPosition({0, -1, 0});
    own->设置朝向(1);
    own->Gavrinn迅雷印连段瞬移(4, 0);
    EXPECT_NEAR(own->底座位置->position().x, 3, 0.01f);
    // The dive with a lapsed mark goes 3 forward too instead of moving onto nothing.
    own->底座位置->SetPosition({0, -1, 0});
    own->设置朝向(1);
    own->当前动画名 = "二技能盖帽";
    own->A动画事件(1);
    EXPECT_NEAR(own->底座位置->position().x, 3, 0.01f);
}

TEST_F(GavrinnTest, TheFourthNormalRepositionsShortOfTheMarkedOpponent) {
    struct Case {
        float stick;
        bool moves;
    };
    for (const Case& c : {Case{0, true}, Case{1, true}, Case{-1, false}}) {
        own->底座位置->SetPosition({0, -2, 0});
        own->设置朝向(1);
        foe->底座位置->SetPosition({12, -1, 0});
        Mark();
        own->输入方向 = {c.stick, 0};
        own->当前动画名 = "普攻4段";
        own->A动画事件(0);
        const Vec3 p = own->底座位置->position();
        if (c.moves) {
            EXPECT_FLOAT_EQ(p.x, 8) << c.stick;
            EXPECT_FLOAT_EQ(p.z, 10) << c.stick;
        } else {
            EXPECT_NE(p.x, 8) << c.stick;
        }
    }
}

TEST_F(GavrinnTest, MarkKeysMarkTheTargetAndReuseItsMarkEffect) {
    own->命中回调("普攻标记", own, foe);
    EXPECT_EQ(own->Gavrinn标记目标.Get(), foe);
    EXPECT_FLOAT_EQ(own->Gavrinn标记目标计时, 5);
    int marks = 0;
    for (const auto& child : foe->gameObject()->children()) marks += child->name == "Gavrinn迅雷印标记(Clone)" && child->activeSelf();
    EXPECT_EQ(marks, 1);
    own->命中回调("普攻标记", own, foe);
    marks = 0;
    for (const auto& child : foe->gameObject()->children()) marks += child->name == "Gavrinn迅雷印标记(Clone)" && child->activeSelf();
    EXPECT_EQ(marks, 1);
    // During the ultimate the planted-kunai key marks and opens skill two but does not teleport.
    own->攻击状态 = "奥义";
    own->二技能可接 = false;
    own->命中回调("一技能插标标记", own, foe);
    EXPECT_EQ(own->攻击状态, "奥义");
    EXPECT_TRUE(own->二技能可接);
    // The mark is forgotten after 5.5 s.
    Ready(*own);
    arena.Frames(60 * 6);
    EXPECT_EQ(own->Gavrinn标记目标.Get(), nullptr);
}

TEST_F(GavrinnTest, TheSkillKunaiOfTheHighJumpStrikesHarder) {
    std::vector<int> damages;
    for (int variant : {0, 1}) {
        engine::GameObject* k =
            own->生成攻击特效(own->技能特效(0), {0, -2}, {1, 1}, 1, "Gavrinn标上", own, own->角色归属, "暂无", variant);
        ASSERT_NE(k, nullptr);
        arena.Frames(12);
        int most = 0;
        for (攻击框* box : arena.world.FindObjectsOfType<攻击框>()) most = std::max(most, box->攻击伤害);
        damages.push_back(most);
        arena.Frames(60);
    }
    EXPECT_EQ(damages[0], 100);
    EXPECT_EQ(damages[1], 480);
}

TEST_F(GavrinnTest, ArmourFollowsTheClip) {
    ExpectArmourByClip(*own, "普攻1段",
                       {
                           {"奥义", 0, false, 3},        {"一技能命中连段", 3, false, 1}, {"子技能换位", 0, false, 1},
                           {"二技能盖帽", 0, true, 0},   {"普攻5段", 2, false, 0},       {"普攻6段", 2, false, 2},
                       });
}

}  // namespace
