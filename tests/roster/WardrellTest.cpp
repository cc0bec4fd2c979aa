#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "roster/marker/Wardrell/Wardrell.h"
#include "roster/marker/Wardrell/Wardrell特效脚本.h"
#include "roster/placeholder/占位角色.h"
#include "tests/roster/RosterTestTools.h"

// Wardrell: the move tour, the seal chain, the mark and its bar, the kunai, the combo clone and
// its swap, the hold on the seal clone, the ultimate's freeze and the clip timelines.
namespace {

using engine::Vec3;
using 特 = Wardrell特效脚本;

class WardrellTest : public RosterFoeTest<Wardrell> {
protected:
    void SetUp() override { SpawnWithFoe("Wardrell", false); }
    // An effect object of the fighter's template `序号` playing `clip` at x.
    特* Effect(int 序号, const std::string& clip, float x, int facing = 1) {
        engine::GameObject* o =
            own->生成攻击特效(own->技能特效(序号), {x, -2}, {1, 1}, facing, clip, own, own->角色归属, "暂无", 0);
        return o ? o->GetComponentInChildren<特>(true) : nullptr;
    }
    std::vector<engine::GameObject*> MarksOn(Character& c, bool activeOnly = true) {
        std::vector<engine::GameObject*> out;
        for (const auto& child : c.gameObject()->children())
            if (child->name == "Wardrell标记特效(Clone)" && (!activeOnly || child->activeSelf())) out.push_back(child.get());
        return out;
    }
};

// Every move with the paths its rows need: the chain held with the stick up, the seal stages with
// the hold and the fighter's own slashes, skill two caught and missed, the combo and the swap, the
// ultimate; then the effect rows that only the clones and projectiles run.
TEST_F(WardrellTest, TheMoveTourFiresEveryRowOfBothFrameTables) {
    own->攻击转阶段("出场", "出场", 0);
    Finish();
    // The normal chain, the kunai marking the foe, the sixth stage with the stick up.
    KeepFoe(4);
    for (int i = 0; i < 600 && own->攻击状态 != "普攻6段"; ++i) {
        if (own->攻击状态 == "普攻5段") own->输入方向 = {0, 1};
        own->使用普攻();
        arena.Frames(1);
        if (own->攻击状态 == "普攻1段" || own->攻击状态 == "普攻2段") KeepFoe(4);
    }
    ASSERT_EQ(own->攻击状态, "普攻6段");
    Finish();
    // Seal stage one held, with the fighter's own slash; stages two and three with the slash.
    for (const char* stage : {"一技能1段", "一技能2段", "一技能3段"}) {
        KeepFoe();
        own->一技能冷却计时 = 0;
        own->使用一技能();
        ASSERT_EQ(own->攻击状态, stage);
        ASSERT_TRUE(arena.Until([&] { return own->普攻可接; }, 60)) << stage;
        if (std::string(stage) == "一技能1段") {
            own->使用一技能();  // the hold
            ASSERT_FALSE(own->一技能2段可接计时 > 0) << "the hold closes the chain";
            own->一技能2段可接计时 = 3;  // go on through the chain for the tour
        }
        own->使用普攻();
        ASSERT_EQ(own->当前动画名 == stage || own->角色动画->HasPendingPlay(), true);
        Finish();
        arena.Frames(40);
    }
    // Skill two caught, then missed.
    for (float dx : {3.0f, 40.0f}) {
        KeepFoe(dx);
        own->二技能冷却计时 = 0;
        own->使用二技能();
        ASSERT_EQ(own->攻击状态, "二技能1段");
        arena.Until([&] { if (dx < 10) KeepFoe(dx > 0 ? 2 : dx); return own->攻击状态 == "无"; }, 200);
        KeepFoe(40);
        Finish();
    }
    // The combo from skill two, both grabs catching, then the swap onto the clone.
    KeepFoe(3);
    own->一技能冷却计时 = own->二技能冷却计时 = 0;
    own->一技能2段可接计时 = own->一技能3段可接计时 = 0;
    own->使用二技能();
    ASSERT_TRUE(arena.Until([&] { return own->组合技可接; }, 30));
    own->使用一技能();
    ASSERT_EQ(own->攻击状态, "组合技");
    ASSERT_TRUE(arena.Until([&] { KeepFoe(5); return own->二技能2段可接计时 > 0; }, 200));
    Finish();
    own->使用二技能();
    ASSERT_EQ(own->攻击状态, "二技能换位");
    Finish();
    // A combo whose grabs miss: swappable at once.
    foe->底座位置->SetPosition({39, 4, 0});
    own->二技能冷却计时 = 0;
    own->强化形态 = "强者";
    own->使用二技能();
    ASSERT_EQ(own->攻击状态, "组合技");
    Finish();
    arena.Frames(120);
    own->强化形态 = "暂无";
    // The ultimate, released by its effect.
    KeepFoe(3);
    own->当前奥义点数 = 4;
    own->使用奥义();
    ASSERT_EQ(own->攻击状态, "奥义");
    ASSERT_TRUE(Finish(600));
    arena.Frames(120);
    ExpectEveryRowFired("Wardrell帧表");
    ExpectEveryRowFired("Wardrell特效帧表");
}

// The seal chain: 14, 14 and 13 s with 3 s windows; the strong fighter alternates stages one and
// two at 0.5 s and never reaches stage three.
TEST_F(WardrellTest, TheSealChainRunsThreeStagesAndTheStrongVariantOnlyTwo) {
    struct Press {
        const char* stage;  // the stage started, or "" for none
        float cooldown;
        float window2, window3;
    };
    struct Case {
        const char* variant;
        std::vector<Press> presses;
    };
    const Case cases[] = {
        {"暂无", {{"一技能1段", 14, 3, 0}, {"一技能2段", 14, 0, 3}, {"一技能3段", 13, 0, 0}, {"", 13, 0, 0}}},
        {"强者", {{"一技能1段", 0.5f, 3, 0}, {"一技能2段", 0.5f, 0, 0}, {"", 0.5f, 0, 0}}},
    };
    for (const Case& c : cases) {
        own->强化形态 = c.variant;
        own->一技能冷却计时 = own->一技能2段可接计时 = own->一技能3段可接计时 = 0;
        for (const Press& p : c.presses) {
            own->攻击状态 = "无";
            own->使用一技能();
            const std::string started = own->攻击状态 == "无" ? "" : own->攻击状态;
            EXPECT_EQ(started, p.stage) << c.variant;
            EXPECT_FLOAT_EQ(own->一技能冷却计时, p.cooldown) << c.variant << " " << p.stage;
            EXPECT_FLOAT_EQ(own->一技能2段可接计时, p.window2) << c.variant << " " << p.stage;
            EXPECT_FLOAT_EQ(own->一技能3段可接计时, p.window3) << c.variant << " " << p.stage;
        }
    }
    // The strong fighter's cooldown runs out and stage one comes again.
    own->攻击状态 = "无";
    arena.Until([&] { own->攻击状态 = "无"; return own->一技能冷却计时 <= 0; }, 120);
    own->使用一技能();
    EXPECT_EQ(own->攻击状态, "一技能1段");
}

TEST_F(WardrellTest, AnUnusedStageWindowRunsOutAndTheChainStartsAgainOnlyAfterTheCooldown) {
    own->使用一技能();
    ASSERT_EQ(own->攻击状态, "一技能1段");
    arena.Until([&] { return own->一技能2段可接计时 <= 0; }, 60 * 4);
    EXPECT_GT(own->一技能冷却计时, 10);
    Finish();
    own->使用一技能();
    EXPECT_EQ(own->攻击状态, "无") << "no stage two after its window, no stage one before the cooldown";
    EXPECT_FLOAT_EQ(own->一技能黄条值, 0);
}

// The mark on the energy bar: a quarter of the bar per second left, so a 4 s mark starts full and
// an 8 s one stays full for its first 4 s; at 0 the bar is empty and the target forgotten.
TEST_F(WardrellTest, TheMarkShowsItsTimeOnTheEnergyBar) {
    struct Sample {
        float seconds;
        float energy;
    };
    struct Case {
        const char* variant;
        std::vector<Sample> samples;
    };
    const Case cases[] = {
        {"暂无", {{0.5f, 87.5f}, {2, 50}, {3.5f, 12.5f}}},
        {"强者", {{1, 100}, {3.9f, 100}, {6, 50}, {7.5f, 12.5f}}},
    };
    for (const Case& c : cases) {
        own->强化形态 = c.variant;
        own->命中回调("普攻标记", own, foe);
        EXPECT_EQ(own->普攻标记敌方.Get(), foe);
        float t = 0;
        for (const Sample& s : c.samples) {
            while (t < s.seconds - 1e-4f) {
                arena.Frames(1);
                t += 1.0f / 60;
            }
            EXPECT_NEAR(own->当前能量, s.energy, 1.5f) << c.variant << " at " << s.seconds;
        }
        arena.Until([&] { return own->迅雷印标记计时 <= 0; }, 60 * 9);
        arena.Frames(1);
        EXPECT_FLOAT_EQ(own->当前能量, 0) << c.variant;
        EXPECT_EQ(own->普攻标记敌方.Get(), nullptr) << c.variant;
    }
}

TEST_F(WardrellTest, AMarkShowingOnTheOpponentIsReplayedAndOneBackInThePoolIsNotReused) {
    own->命中回调("普攻标记", own, foe);
    std::vector<engine::GameObject*> marks = MarksOn(*foe);
    ASSERT_EQ(marks.size(), 1u);
    arena.Frames(30);
    own->命中回调("普攻标记", own, foe);
    EXPECT_EQ(MarksOn(*foe).size(), 1u) << "replayed, not spawned again";
    engine::Animator* animator = marks[0]->GetComponentInChildren<engine::Animator>(true);
    ASSERT_NE(animator, nullptr);
    arena.Frames(1);
    EXPECT_LT(animator->NormalizedTime(), 0.1f) << "played from the start";
    // An inactive child of that name (a returned mark) is left alone: a fresh one is shown.
    marks[0]->SetActive(false);
    own->命中回调("普攻标记", own, foe);
    EXPECT_EQ(MarksOn(*foe).size(), 1u);
    EXPECT_FALSE(marks[0]->activeSelf());
    // Other keys do nothing.
    own->普攻标记敌方 = nullptr;
    own->迅雷印标记计时 = 0;
    own->命中回调("二技能抓取命中检测", own, foe);
    EXPECT_EQ(own->普攻标记敌方.Get(), nullptr);
}

TEST_F(WardrellTest, AKunaiMarksOnlyTheFirstOpponentItsBoxesHit) {
    占位角色* second = arena.Spawn<占位角色>("占位角色", "敌方", 8);
    ASSERT_NE(second, nullptr);
    特* kunai = Effect(0, "普攻苦无", 1);
    ASSERT_NE(kunai, nullptr);
    arena.Frames(2);  // its label 1 clears the flag
    kunai->命中回调("普攻标记", own, foe);
    kunai->命中回调("普攻标记", own, second);
    EXPECT_EQ(own->普攻标记敌方.Get(), foe);
    // A second kunai moves the mark to another opponent.
    特* next = Effect(0, "普攻苦无", 1);
    ASSERT_NE(next, nullptr);
    arena.Frames(2);
    next->命中回调("普攻标记", own, second);
    EXPECT_EQ(own->普攻标记敌方.Get(), second);
    EXPECT_FLOAT_EQ(own->迅雷印标记计时 > 3.9f, true);
}

TEST_F(WardrellTest, StagesAndClonesReappearBehindTheMarkedOpponentFacingItsWay) {
    foe->底座位置->SetPosition({10, -1, 0});
    foe->设置朝向(-1);
    EXPECT_FALSE(own->瞬移到标记身后()) << "no mark, no move";
    own->命中回调("普攻标记", own, foe);
    ASSERT_TRUE(own->瞬移到标记身后());
    EXPECT_FLOAT_EQ(own->底座位置->position().x, 13);
    EXPECT_FLOAT_EQ(own->底座位置->position().y, -1);
    EXPECT_FLOAT_EQ(own->攻击方向.x, -1);
    // The combo clone with a mark starts behind it too.
    特* clone = Effect(0, "组合技", 0);
    ASSERT_NE(clone, nullptr);
    arena.Frames(1);
    clone->绑定();
    ASSERT_TRUE(clone->分身瞬移到标记身后());
    EXPECT_EQ(clone->攻击方向, -1);
    EXPECT_FLOAT_EQ(clone->底座变换()->position().x, 13);
}

TEST_F(WardrellTest, TheStageFiveCloneComesFromBehindAtAnEdgeItFacesAndFromAheadElsewhere) {
    struct Case {
        float x;
        int facing;
        float cloneX;
        int cloneFacing;
    };
    const Case cases[] = {{39, 1, 33, 1}, {-39, -1, -33, -1}, {0, 1, 12, -1}, {39, -1, 27, 1}};
    for (const Case& c : cases) {
        own->底座位置->SetPosition({c.x, -2, 0});
        own->设置朝向(c.facing);
        own->当前动画名 = "普攻5段";
        ASSERT_TRUE(EffectsPlaying<特>(arena.world, "普攻分身").empty());
        own->A动画事件(2);
        arena.Frames(1);
        std::vector<特*> clones = EffectsPlaying<特>(arena.world, "普攻分身");
        ASSERT_EQ(clones.size(), 1u) << c.x;
        特* clone = clones.front();
        EXPECT_NEAR(clone->底座变换()->position().x, c.cloneX, 0.5f) << c.x << " facing " << c.facing;
        EXPECT_EQ(clone->攻击方向, c.cloneFacing) << c.x << " facing " << c.facing;
        arena.Frames(90);
    }
}

// The swap press acts on the combo clone only while that clone is on the stage, still the same
// use and still playing its clip; a clone that is gone closes the window.
TEST_F(WardrellTest, TheSwapNeedsALiveSwappableComboClone) {
    struct Case {
        const char* name;
        bool swappable;
        int change;  // 0 leave it, 1 back to the pool, 2 playing another clip, 3 taken again by another use
        const char* stage;
        bool windowOpen;
    };
    const Case cases[] = {
        {"swappable", true, 0, "二技能换位", false},
        {"not yet swappable", false, 0, "无", true},
        {"back in the pool", true, 1, "无", false},
        {"vanishing", true, 2, "无", false},
        {"another use", true, 3, "无", false},
    };
    for (const Case& c : cases) {
        Ready(*own);
        own->当前动画名 = "组合技";
        own->A动画事件(2);
        arena.Frames(2);
        engine::GameObject* object = own->组合技分身.Get();
        ASSERT_NE(object, nullptr) << c.name;
        特* clone = object->GetComponentInChildren<特>(true);
        clone->分身可换位 = c.swappable;
        if (c.change == 1) clone->对象池销毁();
        if (c.change == 2) clone->特效转阶段("分身消失", 0);
        if (c.change == 3) clone->初始化(own, own->角色归属, 1, "暂无", 0);
        arena.Frames(1);
        own->二技能2段可接计时 = 2;
        own->二技能冷却计时 = 5;
        own->使用二技能();
        EXPECT_EQ(own->攻击状态, c.stage) << c.name;
        EXPECT_EQ(own->二技能2段可接计时 > 0, c.windowOpen) << c.name;
        Finish();
        if (clone->gameObject()->activeInHierarchy()) clone->对象池销毁();
    }
}

TEST_F(WardrellTest, TheSwapLandsOnTheCloneAndEndsIt) {
    own->当前动画名 = "组合技";
    own->A动画事件(2);
    arena.Frames(2);
    特* clone = own->组合技分身->GetComponentInChildren<特>(true);
    clone->特效转阶段("组合技", 50);  // past its travel
    clone->停止移动();
    clone->底座变换()->SetPosition({9, -1, 0});
    clone->分身可换位 = true;
    own->二技能2段可接计时 = 2;
    own->使用二技能();
    ASSERT_EQ(own->攻击状态, "二技能换位");
    Finish();
    EXPECT_NEAR(own->底座位置->position().x, 9, 0.01f);
    EXPECT_NEAR(own->底座位置->position().y, -1, 0.01f);
    EXPECT_FALSE(clone->gameObject()->activeInHierarchy() && clone->特效动画->CurrentStateName() == "组合技");
}

// The hold on seal stage one goes to the stage's clone only while that clone still does its slash
// for this fighter; otherwise the press is ignored and the window closes.
TEST_F(WardrellTest, TheHoldNeedsTheSealCloneStillSlashing) {
    for (bool cloneGone : {false, true}) {
        Ready(*own);
        own->一技能冷却计时 = own->一技能2段可接计时 = own->一技能3段可接计时 = 0;
        own->使用一技能();
        ASSERT_TRUE(arena.Until([&] { return own->组合技可接; }, 30));
        ASSERT_NE(own->当前分身.Get(), nullptr);
        特* clone = own->当前分身->GetComponentInChildren<特>(true);
        if (cloneGone) clone->对象池销毁();
        const float cooldown = own->一技能冷却计时;
        own->使用一技能();
        EXPECT_EQ(clone->分身是否长按, !cloneGone);
        EXPECT_EQ(own->组合技可接, !cloneGone);
        EXPECT_FLOAT_EQ(own->一技能冷却计时, cloneGone ? cooldown : 13) << cloneGone;
        EXPECT_EQ(own->一技能2段可接计时 > 0, cloneGone);
        EXPECT_EQ(own->攻击状态, "一技能1段");
        if (!cloneGone) {
            ASSERT_TRUE(arena.Until([&] { return clone->特效动画->CurrentStateName() == "一技能3段长按"; }, 90))
                << "the held clone runs on through the held chain";
        }
        Finish();
        arena.Frames(60);
    }
}

TEST_F(WardrellTest, SmallRulesOfTheButtons) {
    // Stage five goes on only with the stick held up.
    own->攻击状态 = "普攻5段";
    own->组合技可接 = true;
    own->输入方向 = {0, 0};
    own->使用普攻();
    EXPECT_EQ(own->攻击状态, "普攻5段");
    own->输入方向 = {0, 1};
    own->使用普攻();
    EXPECT_EQ(own->攻击状态, "普攻6段");
    // Skill one during skill two's window: the combo, only for the normal variant.
    for (const char* variant : {"暂无", "强者"}) {
        own->强化形态 = variant;
        own->攻击状态 = "二技能1段";
        own->组合技可接 = true;
        own->一技能冷却计时 = 0;
        own->一技能2段可接计时 = own->一技能3段可接计时 = 0;
        own->使用一技能();
        EXPECT_EQ(own->攻击状态, std::string(variant) == "暂无" ? "组合技" : "二技能1段") << variant;
    }
    // The strong fighter's skill two is the combo.
    Ready(*own);
    own->二技能冷却计时 = 0;
    own->使用二技能();
    EXPECT_EQ(own->攻击状态, "组合技");
    EXPECT_FLOAT_EQ(own->二技能冷却计时, 10);
}

TEST_F(WardrellTest, ArmourFollowsTheClip) {
    ExpectArmourByClip(*own, "普攻1段",
                       {
                           {"奥义", 0, false, 3},     {"奥义", 2, false, 3},   {"一技能结印", 3, false, 1},
                           {"组合技", 0, false, 1},   {"二技能1段", 2, true, 2}, {"普攻3段", 1, false, 0},
                           {"普攻5段", 2, true, 2},   {"普攻6段", 1, false, 1}, {"二技能换位", 2, false, 2},
                       });
}

// The ultimate's effect releases the frozen clip; when the effect is gone the fighter is released
// as well instead of standing frozen for good.
TEST_F(WardrellTest, TheUltimateFreezeEndsWhenItsEffectIsGone) {
    own->当前奥义点数 = 4;
    own->使用奥义();
    ASSERT_TRUE(arena.Until([&] { return own->是否动画停止; }, 60));
    engine::GameObject* effect = own->奥义特效.Get();
    ASSERT_NE(effect, nullptr);
    effect->GetComponentInChildren<特>(true)->对象池销毁();
    arena.Frames(2);
    EXPECT_FALSE(own->是否动画停止);
    EXPECT_FALSE(own->是否消失);
    EXPECT_TRUE(Finish(200));
}

TEST_F(WardrellTest, WardrellTimelinesKeepTheirJumpsAheadOfTheirTargets) {
    struct Check {
        const char* set;
        const char* clip;
        ClipJump jump;
    };
    const Check checks[] = {
        {"Wardrell", "二技能1段",
         {.function = "A动画事件", .target = 66, .before = {4, 5, 6, 8, 71, 72}, .after = {}, .missEnds = true, .jumpLabel = 3}},
        {"Wardrell", "奥义", {.function = "A动画事件", .target = 40, .before = {1, 21, 2, 3}, .after = {4, 5, 6}}},
        {"Wardrell特效", "组合技",
         {.function = "B动画事件", .target = 62, .before = {2, 3, 5, 22, 31, 32, 41, 42, 43}, .after = {44},
          .jumpLabel = 23}},
    };
    for (const Check& c : checks) {
        engine::ClipPtr clip = FindClip(c.set, c.clip);
        ASSERT_NE(clip, nullptr) << c.clip;
        for (const std::string& fault : JumpFaults(*clip, c.jump)) ADD_FAILURE() << fault;
    }
    // The hold is read at the clone's label 4, after the seal opens its window.
    engine::ClipPtr seal = FindClip("Wardrell", "一技能结印");
    ASSERT_NE(seal, nullptr);
    EXPECT_LT(LabelFrame(*seal, "A动画事件", 2), LabelFrame(*seal, "前摇组合技可接", 1));
    ExpectStagesEndOnTheirLastFrame("Wardrell", {"普攻1段", "普攻2段", "普攻3段", "普攻4段", "普攻5段", "普攻6段",
                                                 "一技能结印", "一技能1段", "二技能1段", "组合技", "二技能换位", "奥义"});
}

}  // namespace
