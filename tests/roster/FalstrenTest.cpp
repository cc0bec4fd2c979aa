#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Animator.h"
#include "engine/Transform.h"
#include "fighter/攻击框.h"
#include "roster/marker/Falstren/Falstren.h"
#include "roster/marker/Falstren/Falstren特效脚本.h"
#include "roster/placeholder/占位角色.h"
#include "tests/roster/RosterTestTools.h"

// Falstren: the move tour, the walk through the skill groups on energy, the window's expiry, the
// ultimate's extension, the callbacks, the scroll "复", the strong fifth hit and the timelines.
namespace {

using engine::Vec3;

class FalstrenTest : public RosterFoeTest<Falstren> {
protected:
    void SetUp() override { SpawnWithFoe("Falstren", false); }
    // The damages of the attack boxes on the stage.
    std::multiset<int> BoxDamages() {
        std::multiset<int> out;
        for (攻击框* box : arena.world.FindObjectsOfType<攻击框>()) out.insert(box->攻击伤害);
        return out;
    }
};

TEST_F(FalstrenTest, TheMoveTourFiresEveryRowOfBothFrameTables) {
    own->攻击转阶段("出场", "出场", 0);
    Finish();
    // The normal chain.
    KeepFoe(4);
    for (int i = 0; i < 600 && own->攻击状态 != "普攻5段"; ++i) {
        own->使用普攻();
        arena.Frames(1);
        KeepFoe(4);
    }
    ASSERT_EQ(own->攻击状态, "普攻5段");
    Finish(600, 4);
    // Skill one through its three groups, then skill two through its three (unpressed), then a
    // walk whose "二技能2段" is cut short by a normal press.
    auto use = [&](int button, const char* stage) {
        own->当前能量 = 75;
        own->一技能冷却计时 = own->二技能冷却计时 = 0;
        KeepFoe();
        if (button == 1) own->使用一技能();
        else own->使用二技能();
        EXPECT_EQ(own->攻击状态, stage);
    };
    for (const char* stage : {"一技能1段", "一技能2段", "一技能3段"}) {
        use(1, stage);
        Finish(600, 3);
    }
    for (const char* stage : {"二技能1段", "二技能2段", "二技能3段"}) {
        use(2, stage);
        Finish(600, 3);
    }
    use(2, "二技能1段");
    Finish(600, 3);
    use(2, "二技能2段");
    ASSERT_TRUE(arena.Until([&] { return own->普攻可接; }, 30));
    own->使用普攻();
    Finish(600, 3);
    // The ultimate unextended, then extended (the button held).
    own->当前奥义点数 = 4;
    KeepFoe();
    own->使用奥义();
    ASSERT_EQ(own->攻击状态, "奥义");
    Finish(600, 3);
    own->当前奥义点数 = 4;
    KeepFoe();
    arena.Hold([&] { own->使用奥义(); }, [&] { return own->是否长按奥义; }, 30);
    ASSERT_TRUE(own->是否长按奥义);
    Finish(600, 3);
    arena.Frames(120);
    ExpectEveryRowFired("Falstren帧表");
    ExpectEveryRowFired("Falstren特效帧表");
}

// A full bar pays for exactly one walk: opener, follow-up, follow-up, 25 energy each; the walk
// goes 1 -> 2 -> 3 -> 1 (or 1 -> 3 -> 2 -> 1) and the follow-ups' names do not follow the groups.
TEST_F(FalstrenTest, AFullBarWalksOnceThroughTheThreeSkillGroups) {
    struct Press {
        int button;
        const char* stage;
        int groupAfter;
        float energyAfter;
        float windowAfter;
    };
    const std::vector<std::vector<Press>> walks = {
        {{1, "一技能1段", 2, 50, 5}, {2, "二技能3段", 3, 25, 5}, {1, "一技能3段", 1, 0, 0}},
        {{2, "二技能1段", 3, 50, 5}, {2, "二技能2段", 2, 25, 5}, {2, "二技能3段", 1, 0, 0}},
        {{1, "一技能1段", 2, 50, 5}, {1, "一技能2段", 3, 25, 5}, {2, "二技能2段", 1, 0, 0}},
    };
    for (const std::vector<Press>& walk : walks) {
        own->当前能量 = 75;
        own->一技能冷却计时 = own->二技能冷却计时 = 0;
        for (const Press& p : walk) {
            Ready(*own);
            if (p.button == 1) own->使用一技能();
            else own->使用二技能();
            EXPECT_EQ(own->攻击状态, p.stage);
            EXPECT_EQ(own->当前技能组序号, p.groupAfter) << p.stage;
            EXPECT_FLOAT_EQ(own->当前能量, p.energyAfter) << p.stage;
            EXPECT_FLOAT_EQ(own->一技能2段可接计时, p.windowAfter) << p.stage;
            EXPECT_FLOAT_EQ(own->二技能2段可接计时, p.windowAfter) << p.stage;
            EXPECT_FLOAT_EQ(own->一技能冷却计时, 0.2f) << p.stage;
        }
        EXPECT_FALSE(own->是否再次切换技能组);
    }
    // An empty bar: both buttons disabled, nothing starts, and about 8.9 s bring it back to 25.
    Ready(*own);
    own->一技能冷却计时 = own->二技能冷却计时 = 0;
    arena.Frames(1);
    EXPECT_TRUE(own->一技能禁用 && own->二技能禁用);
    own->使用一技能();
    EXPECT_EQ(own->攻击状态, "无");
    arena.Frames(60 * 8);
    EXPECT_LT(own->当前能量, 25);
    arena.Frames(60);
    EXPECT_GE(own->当前能量, 25);
    EXPECT_FALSE(own->一技能禁用);
}

TEST_F(FalstrenTest, AnUnusedGroupWindowFallsBackToGroupOne) {
    own->使用一技能();
    ASSERT_EQ(own->当前技能组序号, 2);
    // In group 2 the cooldowns are not asked, only the window and the energy.
    own->一技能冷却计时 = 99;
    Ready(*own);
    EXPECT_STREQ(own->攻击状态.c_str(), "无");
    arena.Until([&] { return own->一技能2段可接计时 <= 0 && own->二技能2段可接计时 <= 0; }, 60 * 6);
    arena.Frames(1);
    EXPECT_EQ(own->当前技能组序号, 1);
    own->一技能冷却计时 = 0;
    own->当前能量 = 75;
    Ready(*own);
    own->使用一技能();
    EXPECT_EQ(own->攻击状态, "一技能1段") << "an opener again";
}

// The ultimate unextended jumps past the finisher; extended, it strikes with exactly one of its
// two strikes, the heavy one only when the grab caught someone, and the finisher takes over.
TEST_F(FalstrenTest, TheExtendedUltimateStrikesWithExactlyOneOfItsTwoStrikes) {
    for (bool caught : {true, false}) {
        Ready(*own);
        own->当前奥义点数 = 4;
        KeepFoe(caught ? 3 : 40);
        own->是否长按奥义 = false;
        arena.Hold([&] { own->使用奥义(); }, [&] { return own->是否长按奥义; }, 30);
        ASSERT_TRUE(own->是否长按奥义);
        std::multiset<int> seen;
        int finishers = 0;
        arena.Until([&] {
            for (int d : BoxDamages()) seen.insert(d);
            finishers = std::max(finishers, static_cast<int>(EffectsPlaying<Falstren特效脚本>(arena.world, "奥义巨灵特效").size()));
            if (caught) KeepFoe(3);
            return own->攻击状态 == "无";
        }, 600);
        EXPECT_EQ(own->奥义抓取命中, caught);
        EXPECT_EQ(seen.count(2500) > 0, caught) << caught;
        EXPECT_EQ(seen.count(800) > 0, !caught) << caught;
        EXPECT_EQ(finishers, 1);
        EXPECT_FALSE(own->是否动画停止);
        arena.Frames(150);
    }
    // Unextended: no strike and no finisher.
    Ready(*own);
    own->当前奥义点数 = 4;
    own->使用奥义();
    bool finisher = false, strike = false;
    arena.Until([&] {
        finisher = finisher || !EffectsPlaying<Falstren特效脚本>(arena.world, "奥义巨灵特效").empty();
        for (int d : BoxDamages()) strike = strike || d == 2500 || d == 800;
        return own->攻击状态 == "无";
    }, 600);
    EXPECT_FALSE(own->是否长按奥义);
    EXPECT_FALSE(finisher);
    EXPECT_FALSE(strike);
}

TEST_F(FalstrenTest, TheFrozenUltimateIsReleasedWhenTheFinisherIsGone) {
    own->当前奥义点数 = 4;
    KeepFoe(3);
    arena.Hold([&] { own->使用奥义(); }, [&] { return own->是否动画停止; }, 120);
    ASSERT_TRUE(own->是否动画停止);
    std::vector<Falstren特效脚本*> finishers = EffectsPlaying<Falstren特效脚本>(arena.world, "奥义巨灵特效");
    ASSERT_EQ(finishers.size(), 1u);
    finishers[0]->对象池销毁();
    arena.Frames(2);
    EXPECT_FALSE(own->是否动画停止);
    EXPECT_TRUE(Finish(300));
}

TEST_F(FalstrenTest, HitKeysGiveEnergyAndTheFourthHitMarks) {
    struct Case {
        const char* key;
        float gain;
    };
    const Case cases[] = {{"一技能命中1", 4}, {"一技能命中2", 1}, {"一技能命中3", 0.8f}, {"二技能命中1", 1},
                          {"二技能命中2", 1.5f}, {"二技能命中3", 1}, {"普攻标记", 0}, {"奥义抓取命中检测", 0}};
    for (const Case& c : cases) {
        own->当前能量 = 10;
        own->命中回调(c.key, own, foe);
        EXPECT_FLOAT_EQ(own->当前能量, 10 + c.gain) << c.key;
    }
    // The waves pass their two keys on; others stay with the wave.
    engine::GameObject* wave =
        own->生成攻击特效(own->技能特效(1), {0, -2}, {1, 1}, 1, "二技能3段特效", own, own->角色归属, "暂无", 0);
    ASSERT_NE(wave, nullptr);
    Falstren特效脚本* script = wave->GetComponentInChildren<Falstren特效脚本>(true);
    for (const Case& c : {Case{"二技能命中2", 1.5f}, Case{"二技能命中3", 1}, Case{"二技能命中1", 0}}) {
        own->当前能量 = 10;
        script->命中回调(c.key, own, foe);
        EXPECT_FLOAT_EQ(own->当前能量, 10 + c.gain) << c.key;
    }
    EXPECT_EQ(own->普攻标记目标.Get(), nullptr);
    own->命中回调("Falstren普攻标记", own, foe);
    EXPECT_EQ(own->普攻标记目标.Get(), foe);
}

TEST_F(FalstrenTest, TheFifthHitLandsSixShortOfTheMarkedOpponent) {
    foe->底座位置->SetPosition({20, -1, 0});
    own->设置朝向(1);
    own->当前动画名 = "普攻5段";
    own->A动画事件(3);
    EXPECT_NEAR(own->底座位置->position().x, 0, 0.01f) << "no mark: only the dash";
    own->普攻标记目标 = foe;
    own->A动画事件(3);
    EXPECT_FLOAT_EQ(own->底座位置->position().x, 14);
    EXPECT_FLOAT_EQ(own->底座位置->position().y, -1);
    EXPECT_TRUE(own->是否冲刺);
    // The fourth hit's first label forgets the mark.
    own->当前动画名 = "普攻4段";
    own->A动画事件(1);
    EXPECT_EQ(own->普攻标记目标.Get(), nullptr);
}

TEST_F(FalstrenTest, OnlyTheStrongVariantRepeatsTheFifthHit) {
    for (const char* variant : {"暂无", "强者"}) {
        own->强化形态 = variant;
        own->攻击状态 = "普攻5段";
        own->普攻可接 = true;
        own->使用普攻();
        const bool repeated = own->攻击状态 == "普攻5段" && !own->普攻可接;
        EXPECT_EQ(repeated, std::string(variant) == "强者") << variant;
    }
}

// The scroll "复" adds 30 energy, sets its own 30 s cooldown and goes through the scroll service;
// the base's upkeep then holds the bar at its maximum.
TEST_F(FalstrenTest, TheOwnScrollAddsEnergyAndSetsItsOwnCooldown) {
    own->绑定秘卷 = "复";
    own->当前能量 = 40;
    own->使用秘卷();
    EXPECT_FLOAT_EQ(own->当前能量, 70);
    EXPECT_FLOAT_EQ(own->秘卷冷却计时, 30);
    Ready(*own);
    own->秘卷冷却计时 = 0;
    own->当前能量 = 75;
    own->使用秘卷();
    arena.Frames(1);
    EXPECT_LE(own->当前能量, own->总能量);
    // Refused while being hit.
    Ready(*own);
    own->受击状态 = "僵直";
    own->秘卷冷却计时 = 0;
    own->当前能量 = 10;
    own->使用秘卷();
    EXPECT_FLOAT_EQ(own->当前能量, 10);
}

TEST_F(FalstrenTest, TheCooldownResetLeavesTheBarOneBelowItsMaximum) {
    own->当前能量 = 0;
    own->冷却重置();
    EXPECT_FLOAT_EQ(own->当前能量, own->总能量 - 1);
    EXPECT_FLOAT_EQ(own->总能量, 75);
}

TEST_F(FalstrenTest, TheStrongVariantHasAFullerBarAndAShorterSubstitution) {
    Falstren* strong = arena.Spawn<Falstren>("Falstren", "己方", -10);
    ASSERT_NE(strong, nullptr);
    strong->强化形态 = "强者";
    arena.Frames(1);
    EXPECT_FLOAT_EQ(strong->总能量, 100);
    EXPECT_FLOAT_EQ(strong->当前能量, 100);
    EXPECT_FLOAT_EQ(strong->替身冷却, 12.5f);
}

TEST_F(FalstrenTest, ArmourFollowsTheClip) {
    ExpectArmourByClip(*own, "普攻1段",
                       {
                           {"奥义", 0, false, 3},     {"二技能2段", 3, false, 1}, {"二技能1段", 0, true, 0},
                           {"一技能1段", 0, false, 1}, {"一技能3段", 2, false, 2}, {"普攻4段", 1, false, 0},
                           {"普攻5段", 1, false, 1},
                       });
    own->是否护盾 = true;
    own->攻击状态 = "无";
    own->霸体更新();
    EXPECT_FALSE(own->是否护盾) << "the shield ends with the move";
}

TEST_F(FalstrenTest, FalstrenTimelinesKeepTheirJumpsAheadOfTheirTargets) {
    struct Check {
        const char* clip;
        ClipJump jump;
    };
    const Check checks[] = {
        {"二技能2段",
         {.function = "A动画事件", .target = 66, .before = {21, 22, 23, 31, 32, 33, 41, 42, 43}, .after = {51, 52, 53},
          .missEnds = true}},
        {"奥义",
         {.function = "A动画事件", .target = 100, .before = {1, 2, 4, 5, 6, 7, 8, 9}, .after = {21}, .jumpLabel = 3}},
    };
    for (const Check& c : checks) {
        engine::ClipPtr clip = FindClip("Falstren", c.clip);
        ASSERT_NE(clip, nullptr) << c.clip;
        for (const std::string& fault : JumpFaults(*clip, c.jump)) ADD_FAILURE() << fault;
    }
    engine::ClipPtr ultimate = FindClip("Falstren", "奥义");
    const float window = LabelFrame(*ultimate, "前摇组合技可接", 1);
    EXPECT_GT(window, LabelFrame(*ultimate, "A动画事件", 1));
    EXPECT_LT(window, LabelFrame(*ultimate, "A动画事件", 2));
}

}  // namespace
