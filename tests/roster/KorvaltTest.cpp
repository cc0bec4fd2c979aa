#include <set>
#include <string>
#include <tuple>

#include <gtest/gtest.h>

#include "battle/显示UI脚本.h"
#include "engine/Animator.h"
#include "engine/BoxTrigger.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/UIImage.h"
#include "fighter/攻击框行.h"
#include "roster/celestial/Korvalt/Korvalt.h"
#include "roster/celestial/Korvalt/Korvalt技能特效脚本.h"
#include "roster/placeholder/占位角色.h"
#include "tests/roster/RosterTestTools.h"

// Korvalt: the move tour through every row of both frame tables, the counter filling an element
// slot by the countered box's point kind, the slots and their buttons, the strong variant's
// full-point enhancement, the pressure point's time stop, the stance's collider, the black rod
// handle, the armour by clip and computer fights.
namespace {

class KorvaltTest : public RosterFoeTest<Korvalt> {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(SpawnWithFoe("Korvalt", false)); }

    void Cool() {
        own->一技能冷却计时 = own->二技能冷却计时 = 0;
        own->受击状态 = "无";
    }
    // Holds the normal attack (the foe kept `dx` ahead) until the fighter is in `stage`.
    bool ChainTo(const char* stage, float dx = 3) {
        return arena.Hold([&] { KeepFoe(dx); own->使用普攻(); }, [&] { return In(stage); }, 400);
    }
    // Waits for `flag` with the foe kept `dx` ahead.
    template <class Flag>
    bool Await(Flag flag, float dx = 3, int frames = 120) {
        return arena.Until([&] { KeepFoe(dx); return flag(); }, frames);
    }
    // An opposing box of the point kind `kind` at the fighter.
    void StrikeWith(const char* kind, const std::string& side = "敌方") {
        攻击框行 r{};
        r.说明 = kind;
        r.给豆类型 = kind;
        r.伤害 = 10;
        r.宽 = 4;
        r.深 = 3;
        r.高度 = {false, 0, 6};
        r.持续 = 0.2f;
        r.站立 = {"僵直", 0.2f, "地面受击1"};
        const engine::Vec3 p = own->底座位置->position();
        Character* owner = side == "敌方" ? static_cast<Character*>(foe) : own;
        foe->底座位置->SetPosition({p.x + own->攻击方向.x * 1, p.y, 0});
        if (side == "敌方") {
            foe->生成攻击框(r);
        } else {
            owner->生成攻击框(r);
        }
    }
    // Into the stance with its shield up.
    void StanceUp() {
        Cool();
        own->攻击状态 = "无";
        own->使用二技能();
        ASSERT_TRUE(In("二技能1段"));
        ASSERT_TRUE(arena.Until([&] { return own->是否护盾; }, 20));
    }
};

TEST_F(KorvaltTest, TheMoveTourFiresEveryRowOfBothFrameTables) {
    own->攻击转阶段("出场", "出场", 0);
    ASSERT_TRUE(Finish());
    // The chain with every hit landing, then the skill-two follow-up from the fourth stage.
    ASSERT_TRUE(ChainTo("普攻5段"));
    ASSERT_TRUE(Finish(600, 3));
    Cool();
    ASSERT_TRUE(ChainTo("普攻4段"));
    ASSERT_TRUE(Await([&] { return own->普攻可接; }));
    own->使用二技能();
    ASSERT_TRUE(In("二技能3段"));
    ASSERT_TRUE(Await([&] { return own->组合技可接; }));
    ASSERT_TRUE(Finish(600, 3));
    // Skill one, all six passes of its loop; the strong variant's enhanced normal.
    Cool();
    own->使用一技能();
    ASSERT_TRUE(In("一技能1段"));
    ASSERT_TRUE(Finish(600, 3));
    own->强化形态 = "强者";
    own->使用普攻();
    ASSERT_TRUE(In("强化普攻"));
    ASSERT_TRUE(Finish(600, 3));
    own->强化形态 = "暂无";
    // The stance left alone, then the stance and its follow-up to their ends.
    ASSERT_NO_FATAL_FAILURE(StanceUp());
    ASSERT_TRUE(Finish(600, 3));
    ASSERT_NO_FATAL_FAILURE(StanceUp());
    ASSERT_TRUE(Await([&] { return own->普攻可接; }));
    own->使用普攻();
    ASSERT_TRUE(In("二技能2段"));
    ASSERT_TRUE(Finish(600, 3));
    for (int slot = 0; slot < 2; ++slot) own->Korvalt子技能解除(slot + 1);
    // The stance and its follow-up, then the black rod from the blade the follow-up won.
    ASSERT_NO_FATAL_FAILURE(StanceUp());
    ASSERT_TRUE(Await([&] { return own->普攻可接; }));
    own->使用普攻();
    ASSERT_TRUE(In("二技能2段"));
    ASSERT_TRUE(Await([&] { return own->组合技可接 && own->子技能一可接; }));
    own->使用子技能一();
    ASSERT_TRUE(In("子技能黑棒"));
    ASSERT_TRUE(Finish(600, 3));
    // Again, the black rod turned into the combination by skill one.
    ASSERT_NO_FATAL_FAILURE(StanceUp());
    ASSERT_TRUE(Await([&] { return own->普攻可接; }));
    own->使用普攻();
    ASSERT_TRUE(Await([&] { return own->组合技可接 && own->子技能一可接; }));
    own->子技能内容[0] = 1;
    own->使用子技能一();
    ASSERT_TRUE(In("子技能黑棒"));
    ASSERT_TRUE(Await([&] { return own->组合技可接; }));
    own->使用一技能();
    ASSERT_TRUE(In("组合技"));
    ASSERT_TRUE(Finish(600, 3));
    // Each element: fire to lightning through the transition, the blade used directly.
    for (int code = 2; code <= 6; ++code) {
        ASSERT_NO_FATAL_FAILURE(StanceUp());
        ASSERT_TRUE(Await([&] { return own->普攻可接; }));
        own->使用普攻();
        ASSERT_TRUE(Await([&] { return own->组合技可接 && own->子技能一可接; })) << code;
        own->子技能内容[0] = code;
        own->使用子技能一();
        ASSERT_TRUE(In("子技能过渡")) << code;
        ASSERT_TRUE(arena.Until([&] { return own->攻击状态 != "子技能过渡"; }, 120)) << code;
        EXPECT_EQ(own->攻击状态, Korvalt::元素招式(code).first) << code;
        ASSERT_TRUE(Finish(600, 3));
        for (int slot = 0; slot < 2; ++slot) own->Korvalt子技能解除(slot + 1);
        arena.Frames(60);
    }
    own->Korvalt子技能填充(1);
    own->使用子技能一();
    ASSERT_TRUE(In("子技能刀"));
    ASSERT_TRUE(Finish(600, 3));
    // The ultimate.
    own->当前奥义点数 = 4;
    KeepFoe(8);
    own->使用奥义();
    ASSERT_TRUE(In("奥义"));
    ASSERT_TRUE(Finish(600));
    arena.Frames(90);
    ExpectEveryRowFired("Korvalt帧表");
    ExpectEveryRowFired("Korvalt特效帧表");
}

// The countered box's point kind decides the element: the blade for a normal attack, a scroll or a
// summon, a random element other than the blade for a skill, a combination or an ultimate.
TEST_F(KorvaltTest, TheCounterFillsASlotByTheCounteredBoxsPointKind) {
    for (auto [kind, blade] : {std::tuple{"普攻", true}, {"秘卷", true}, {"通灵", true}, {"一技能", false},
                               {"二技能", false}, {"组合技", false}, {"奥义", false}}) {
        std::set<int> seen;
        for (int pass = 0; pass < 12; ++pass) {
            own->Korvalt子技能解除(1);
            own->Korvalt子技能解除(2);
            ASSERT_NO_FATAL_FAILURE(StanceUp());
            const int points = own->当前奥义点数 = 1;
            ASSERT_FALSE(own->二技能是否触发防反) << kind << pass;
            StrikeWith(kind);
            ASSERT_TRUE(arena.Until([&] { return own->二技能是否触发防反; }, 10)) << kind;
            EXPECT_EQ(own->当前奥义点数, points + 1) << kind;
            EXPECT_TRUE(own->二技能命中);
            EXPECT_TRUE(foe->是否时停) << "the opposing side is frozen";
            EXPECT_TRUE(own->子技能一可接) << kind;
            seen.insert(own->子技能内容[0]);
            EXPECT_EQ(own->子技能内容[1], 0) << "the first empty slot takes it";
            arena.Frames(80);  // the freeze passes
            ASSERT_TRUE(Finish(300));
        }
        if (blade) {
            EXPECT_EQ(seen, std::set<int>{1}) << kind;
        } else {
            EXPECT_EQ(seen.count(1), 0u) << kind;
            EXPECT_GE(seen.size(), 3u) << kind << ": random elements 2-6";
            for (int code : seen) EXPECT_TRUE(code >= 2 && code <= 6) << kind << " gave " << code;
        }
    }
}

// One counter per stance; none for an own-side box, outside the stance or after its shield fell.
TEST_F(KorvaltTest, TheCounterFiresOncePerStanceAndOnlyForAnOpposingBoxUnderTheShield) {
    ASSERT_NO_FATAL_FAILURE(StanceUp());
    StrikeWith("普攻", "己方");
    arena.Frames(4);
    EXPECT_FALSE(own->二技能是否触发防反) << "an own-side box";
    StrikeWith("一技能");
    ASSERT_TRUE(arena.Until([&] { return own->二技能是否触发防反; }, 10));
    const int points = own->当前奥义点数;
    const int filled = own->子技能内容[0];
    arena.Frames(50);  // the freeze and the box pass
    foe->攻击状态 = "无";
    foe->受击状态 = "无";
    StrikeWith("普攻");
    arena.Frames(4);
    EXPECT_EQ(own->当前奥义点数, points) << "a second box in the same stance";
    EXPECT_EQ(own->子技能内容[1], 0);
    EXPECT_EQ(own->子技能内容[0], filled);
    // After the shield is lowered (label 2) the stance counters nothing.
    ASSERT_TRUE(Finish(300));
    ASSERT_NO_FATAL_FAILURE(StanceUp());
    ASSERT_TRUE(arena.Until([&] { return !own->是否护盾; }, 60));
    StrikeWith("普攻");
    arena.Frames(4);
    EXPECT_FALSE(own->二技能是否触发防反);
    // Outside the stance.
    ASSERT_TRUE(Finish(300));
    StrikeWith("普攻");
    arena.Frames(4);
    EXPECT_FALSE(own->二技能是否触发防反);
}

// With both slots full a new element overwrites one of them at random; the same element may sit in
// both; a button empties its slot and plays the element's move.
TEST_F(KorvaltTest, SlotsFillInOrderThenOverwriteEitherAtRandom) {
    own->Korvalt子技能填充(4);
    own->Korvalt子技能填充(4);
    EXPECT_EQ(own->子技能内容[0], 4);
    EXPECT_EQ(own->子技能内容[1], 4) << "both slots may hold the same element";
    int first = 0, second = 0;
    for (int i = 0; i < 60; ++i) {
        own->子技能内容 = {2, 3};
        own->Korvalt子技能填充(6);
        if (own->子技能内容[0] == 6) ++first;
        if (own->子技能内容[1] == 6) ++second;
        EXPECT_EQ((own->子技能内容[0] == 6) + (own->子技能内容[1] == 6), 1);
    }
    EXPECT_GT(first, 10);
    EXPECT_GT(second, 10);
    own->子技能内容 = {5, 0};
    own->子技能一可接 = true;
    own->攻击状态 = "无";
    own->使用子技能二();
    EXPECT_EQ(own->攻击状态, "无") << "an empty slot does nothing";
    own->使用子技能一();
    EXPECT_EQ(own->攻击状态, "子技能风");
    EXPECT_EQ(own->子技能内容[0], 0);
    EXPECT_FALSE(own->子技能一可接);
    // A code outside 1-6 only empties the slot.
    ASSERT_TRUE(Finish());
    own->子技能内容 = {0, 9};
    own->子技能二可接 = true;
    own->使用子技能二();
    EXPECT_EQ(own->攻击状态, "无");
    EXPECT_FALSE(own->子技能二可接);
}

// A switched-in fighter shows the buttons of the slots it still holds, with their icons.
TEST_F(KorvaltTest, FilledSlotsShowTheirButtonsAgainAfterASwitchIn) {
    auto* hud = arena.world.CreateObject("HUD")->AddComponent<显示UI脚本>();
    auto image = [&](const char* name) { return arena.world.CreateObject(name)->AddComponent<engine::UIImage>(); };
    engine::UIImage* sub1 = image("子技能一");
    engine::UIImage* sub2 = image("子技能二");
    hud->己方子技能一图标 = sub1;
    hud->己方子技能二图标 = sub2;
    hud->己方角色 = own;
    arena.Frames(1);
    own->Korvalt子技能填充(1);
    own->Korvalt子技能填充(5);
    EXPECT_TRUE(sub1->gameObject()->activeSelf());
    EXPECT_EQ(sub2->sprite, "Korvalt风");
    // Another fighter's turn hid them; this one comes back.
    sub1->gameObject()->SetActive(false);
    sub2->gameObject()->SetActive(false);
    own->切换上场();
    EXPECT_TRUE(sub1->gameObject()->activeSelf());
    EXPECT_TRUE(sub2->gameObject()->activeSelf());
    EXPECT_EQ(sub1->sprite, "Korvalt刀");
    EXPECT_EQ(sub2->sprite, "Korvalt风");
    // An emptied slot stays hidden.
    own->Korvalt子技能解除(2);
    sub1->gameObject()->SetActive(false);
    own->切换上场();
    EXPECT_TRUE(sub1->gameObject()->activeSelf());
    EXPECT_FALSE(sub2->gameObject()->activeSelf());
}

// The strong variant at exactly 4 points: +0.5 damage, +15 critical rate, energy 100 and the aura;
// spending a point takes them away, regaining 4 gives them once more.
TEST_F(KorvaltTest, TheStrongVariantsFullPointEnhancement) {
    own->强化形态 = "强者";
    const float bonus = own->伤害加成, crit = own->暴击率;
    own->当前奥义点数 = 4;
    arena.Frames(1);
    EXPECT_TRUE(own->强者满豆强化);
    EXPECT_FLOAT_EQ(own->伤害加成, bonus + 0.5f);
    EXPECT_FLOAT_EQ(own->暴击率, crit + 15);
    EXPECT_FLOAT_EQ(own->当前能量, 100);
    ASSERT_TRUE(own->强者强化特效);
    EXPECT_TRUE(own->强者强化特效->activeSelf());
    arena.Frames(5);
    EXPECT_FLOAT_EQ(own->伤害加成, bonus + 0.5f) << "applied once";
    own->当前奥义点数 = 3;
    arena.Frames(1);
    EXPECT_FALSE(own->强者满豆强化);
    EXPECT_FLOAT_EQ(own->伤害加成, bonus);
    EXPECT_FLOAT_EQ(own->暴击率, crit);
    EXPECT_FLOAT_EQ(own->当前能量, 0);
    EXPECT_FALSE(own->强者强化特效->activeSelf());
    own->当前奥义点数 = 4;
    arena.Frames(3);
    EXPECT_FLOAT_EQ(own->伤害加成, bonus + 0.5f);
}

// The strong variant's skill one opens the stance with an 8 s cooldown, and its follow-up starts
// none; the plain follow-up starts a 10 s skill-two cooldown.
TEST_F(KorvaltTest, TheStrongSkillOneOpensTheStanceAndItsFollowUpStartsNoCooldown) {
    own->强化形态 = "强者";
    own->使用一技能();
    EXPECT_TRUE(In("二技能1段"));
    EXPECT_NEAR(own->一技能冷却计时, 8, 1e-4f);
    own->二技能冷却计时 = 0;
    own->普攻可接 = true;
    own->使用普攻();
    EXPECT_TRUE(In("二技能2段"));
    EXPECT_FLOAT_EQ(own->二技能冷却计时, 0);
    own->强化形态 = "暂无";
    own->攻击状态 = "二技能1段";
    own->普攻可接 = true;
    own->使用普攻();
    EXPECT_NEAR(own->二技能冷却计时, 10, 1e-4f);
}

// Skill two inside the third stage's window after the pressure point hit freezes the opposing
// side for 1 s before the stance; without the hit it does not.
TEST_F(KorvaltTest, ThePressurePointGivesSkillTwoAOneSecondTimeStop) {
    for (bool hit : {false, true}) {
        Cool();
        own->攻击状态 = "普攻3段";
        own->二技能可接 = true;
        own->普攻点穴命中 = hit;
        foe->是否时停 = false;
        foe->时停计时 = 0;
        own->使用二技能();
        EXPECT_TRUE(In("二技能1段"));
        EXPECT_EQ(foe->是否时停, hit);
        if (hit) { EXPECT_NEAR(foe->时停计时, 1, 1e-4f); }
        ASSERT_TRUE(Finish(300));
        arena.Frames(70);
    }
}

// A stance cut short before its shield falls puts back the collider the fighter had, whatever its
// size and offset were.
TEST_F(KorvaltTest, AnInterruptedStanceRestoresTheColliderItHad) {
    engine::BoxTrigger* box = own->角色碰撞.Get();
    ASSERT_NE(box, nullptr);
    box->size = {2.2f, 3.4f};
    box->offset = {0.3f, 1.7f};
    ASSERT_NO_FATAL_FAILURE(StanceUp());
    EXPECT_FLOAT_EQ(box->size.x, 12);
    own->攻击状态 = "无";  // knocked out of the stance
    arena.Frames(1);
    EXPECT_FALSE(own->碰撞是否修改);
    EXPECT_FALSE(own->是否护盾) << "the shield falls with the stance";
    EXPECT_FLOAT_EQ(box->size.x, 2.2f);
    EXPECT_FLOAT_EQ(box->size.y, 3.4f);
    EXPECT_FLOAT_EQ(box->offset.x, 0.3f);
    EXPECT_FLOAT_EQ(box->offset.y, 1.7f);
    // The label that lowers the shield does the same.
    ASSERT_NO_FATAL_FAILURE(StanceUp());
    ASSERT_TRUE(arena.Until([&] { return !own->是否护盾; }, 60));
    EXPECT_FLOAT_EQ(box->size.x, 2.2f);
    EXPECT_FLOAT_EQ(box->offset.y, 1.7f);
}

// The landing of the black rod move sends on only a rod still out for this fighter, and forgets
// the handle: a rod back in the pool, taken again by another owner, is left alone.
TEST_F(KorvaltTest, TheBlackRodLandingActsOnlyOnALiveRodOfItsOwnAndForgetsIt) {
    auto spawnRod = [&](Character* owner) {
        return owner->生成攻击特效(own->技能特效(0), {0, -2}, {1, 1}, 1, "黑棒", owner, owner->角色归属, "暂无", 0);
    };
    engine::GameObject* rod = spawnRod(own);
    ASSERT_NE(rod, nullptr);
    own->子技能黑棒 = rod;
    auto* script = rod->GetComponentInChildren<Korvalt技能特效脚本>(true);
    script->对象池销毁();
    engine::GameObject* again = spawnRod(foe);
    ASSERT_EQ(again, rod) << "the pool hands the same object out";
    arena.Frames(2);
    own->攻击状态 = own->当前动画名 = "子技能黑棒";
    own->A动画事件(7);
    arena.Frames(1);
    EXPECT_LT(script->特效动画->NormalizedTime() * script->特效动画->CurrentClipLength() * 30, 40)
        << "another owner's rod is not sent on";
    EXPECT_FALSE(own->子技能黑棒) << "the handle is spent";
    // The fighter's own live rod is sent to frame 44.
    script->对象池销毁();
    own->子技能黑棒 = spawnRod(own);
    arena.Frames(1);
    own->攻击状态 = own->当前动画名 = "子技能黑棒";
    own->A动画事件(7);
    arena.Frames(1);
    EXPECT_GE(script->特效动画->NormalizedTime() * script->特效动画->CurrentClipLength() * 30, 44);
    EXPECT_FALSE(own->子技能黑棒);
}

TEST_F(KorvaltTest, ArmourFollowsTheClip) {
    own->二技能是否触发防反 = false;
    ExpectArmourByClip(*own, "普攻1段",
                       {{"奥义", 2, true, 3}, {"一技能1段", 0, false, 1}, {"子技能刀", 3, false, 1}, {"二技能3段", 0, false, 1},
                        {"普攻3段", 2, false, 0}, {"强化普攻", 1, false, 0}, {"普攻3段", 2, true, 2},
                        {"二技能1段", 0, false, 1}, {"二技能1段", 2, false, 2}, {"二技能2段", 0, false, 1},
                        {"子技能雷", 3, false, 1}});
    own->二技能是否触发防反 = true;
    ExpectArmourByClip(*own, "普攻1段",
                       {{"二技能2段", 0, false, 2}, {"子技能黑棒", 1, false, 2}, {"子技能过渡", 0, false, 2},
                        {"组合技", 0, false, 2}, {"子技能火土", 0, false, 2}, {"子技能水风", 3, false, 2}});
}

// The clip jumps sit where the rows need them.
TEST_F(KorvaltTest, TheClipJumpsSitWhereTheRowsNeedThem) {
    const std::vector<std::pair<const char*, ClipJump>> jumps = {
        {"普攻3段", {"A动画事件", 52, {1, 2, 3, 4, 31, 32, 33, 34, 35}, {}, false, false, 31}},
        {"普攻4段", {"A动画事件", 27, {0, 1, 2, 21, 11, 3}, {}, false, false, 21}},
        {"二技能2段", {"A动画事件", 66, {1, 2, 3, 4, 5, 51, 7, 61, 62, 81}, {}, false, false, 51}},
        {"一技能1段", {"A动画事件", 19, {1}, {2, 3, 4, 5}, false, false, 5, true}},
        {"一技能1段", {"A动画事件", 33, {1, 2, 3, 4, 5}, {6, 7}}},
        {"强化普攻", {"A动画事件", 19, {1}, {2, 3, 4, 5}, false, false, 5, true}},
        {"强化普攻", {"A动画事件", 33, {1, 2, 3, 4, 5}, {6, 7}}},
    };
    for (const auto& [clip, jump] : jumps) {
        engine::ClipPtr c = FindClip("Korvalt", clip);
        ASSERT_TRUE(c) << clip;
        for (const std::string& fault : JumpFaults(*c, jump)) ADD_FAILURE() << fault;
    }
    const std::vector<std::pair<const char*, ClipJump>> effectJumps = {
        {"一技能丸子", {"B动画事件", 10, {0, 1}, {2}}},
        {"黑棒", {"B动画事件", 44, {0, 1}, {2}}},
    };
    for (const auto& [clip, jump] : effectJumps) {
        engine::ClipPtr c = FindClip("Korvalt特效", clip);
        ASSERT_TRUE(c) << clip;
        for (const std::string& fault : JumpFaults(*c, jump)) ADD_FAILURE() << fault;
    }
    for (const auto& [clip, jump] : std::vector<std::pair<const char*, ClipJump>>{
             {"Korvalt火遁", {"B动画事件", 8, {1}, {2, 3, 11}}},
             {"Korvalt土遁", {"B动画事件", 41, {1, 2, 21}, {11, 3}}},
             {"Korvalt风法", {"B动画事件", 3, {0, 1}, {2, 4}, false, false, 3, true}}}) {
        engine::ClipPtr c = FindClip("Korvalt元素", clip);
        ASSERT_TRUE(c) << clip;
        for (const std::string& fault : JumpFaults(*c, jump)) ADD_FAILURE() << fault;
    }
    ExpectStagesEndOnTheirLastFrame("Korvalt", {"普攻1段", "普攻2段", "普攻3段", "普攻4段", "普攻5段", "一技能1段",
                                                "强化普攻", "组合技", "二技能1段", "二技能2段", "二技能3段", "子技能刀",
                                                "子技能黑棒", "子技能过渡", "子技能火土", "子技能水风", "子技能雷", "奥义"});
}

TEST(KorvaltComputerTest, FightsAMinuteUnderTheComputerOpponent) {
    EXPECT_GT(MovesInAComputerFight<Korvalt>("Korvalt", 121, false), 5);
    EXPECT_GT(MovesInAComputerFight<Korvalt>("Korvalt", 122, true), 5);
}

}  // namespace
