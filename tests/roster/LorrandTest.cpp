#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/显示UI脚本.h"
#include "battle/战斗通用事件.h"
#include "control/人机控制脚本.h"
#include "engine/AnimationClip.h"
#include "engine/Animator.h"
#include "engine/ClipLibrary.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/UIImage.h"
#include "fighter/墙体框.h"
#include "fighter/纯特效脚本.h"
#include "roster/village/Lorrand/Lorrand.h"
#include "roster/village/Lorrand/Lorrand特效脚本.h"
#include "state/E_人机难度.h"
#include "tests/roster/RosterTestTools.h"

// Lorrand: a tour of every move through its buttons, the element forms, the warp, the sub-skill's
// unlock, mark and execution, the fire loop, the earth wall, armour by clip, the clip timelines,
// the computer-opponent hook and a fight under computer control.
namespace {

class LorrandTest : public RosterFighterTest<Lorrand> {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(SpawnFighter("Lorrand"));
        foe = arena.Spawn<Character>("占位角色", "敌方", 30);  // out of reach unless a test brings it close
        SkipEntrance();
    }

    // Presses the normal button from idle, then once per listed vertical input as soon as each
    // stage opens the next one.
    void Chain(const std::vector<float>& ys) {
        own->使用普攻();
        for (float y : ys) {
            const std::string from = own->攻击状态;
            ASSERT_TRUE(arena.Until(
                [&] {
                    own->输入方向 = {0, y};
                    own->使用普攻();
                    return own->攻击状态 != from;
                },
                60))
                << "no stage after " << from;
        }
    }

    // Presses skill two as soon as the current move lets it follow.
    void SkillTwoFromTheChain() {
        ASSERT_TRUE(arena.Until([&] { return own->二技能可接; }, 60));
        own->使用二技能();
    }
};

// ---- the move tour -------------------------------------------------------------------------

TEST_F(LorrandTest, LorrandMoveTourFiresEveryRowOfTheFighterAndEffectTables) {
    // The entrance, then the whole normal chain.
    own->攻击转阶段("出场", "出场", 0);
    ASSERT_TRUE(Finish());
    Chain({0, 0, 0, 0, 0});
    EXPECT_EQ(own->攻击状态, "普攻6段");
    ASSERT_TRUE(Finish());

    // Skill one from idle (the warp), then inside a normal stage's window.
    own->使用一技能();
    EXPECT_EQ(own->攻击状态, "一技能1段");
    ASSERT_TRUE(Finish());
    Ready();
    own->使用普攻();
    ASSERT_TRUE(arena.Until([&] { return own->一技能可接; }, 60));
    own->使用一技能();
    EXPECT_EQ(own->攻击状态, "一技能1段空中");
    ASSERT_TRUE(Finish());

    // Skill two in every element, then the strong variant's water and fire.
    auto element = [&](std::vector<float> chain, const char* stage) {
        Ready();
        if (chain.empty()) {
            own->使用二技能();
        } else {
            chain.pop_back();
            Chain(chain);
            SkillTwoFromTheChain();
        }
        EXPECT_EQ(own->攻击状态, stage);
        ASSERT_TRUE(Finish());
    };
    element({}, "二技能雷法");
    element({0}, "二技能土遁");
    element({-1, 0}, "二技能水遁");
    element({1, 0}, "二技能火遁");

    // The ultimate with its thunder hound and double thunder.
    own->当前奥义点数 = 4;
    own->使用奥义();
    EXPECT_EQ(own->攻击状态, "奥义");
    ASSERT_TRUE(Finish());

    // Sub-skill one: the kick marks an opponent close by and the execution follows.
    NewFoe(3);
    arena.Frames(2);
    own->当前奥义点数 = 1;
    own->子技能一可接 = true;
    own->使用子技能一();
    EXPECT_EQ(own->当前片段名(), "待机") << "the clip starts at the next animator update";
    ASSERT_TRUE(Finish());
    EXPECT_TRUE(own->子技能是否命中) << "the kick missed";
    NewFoe(30);

    own->强化形态 = "强者";
    own->当前奥义点数 = 0;
    element({-1, 0}, "二技能水遁");
    element({1, 0}, "二技能火遁");
    element({}, "二技能雷法");
    element({0}, "二技能土遁");
    arena.Frames(200);  // the last effects run out

    ExpectEveryRowFired("Lorrand帧表");
    // Every effect and pure effect the tour spawned is back in its pool.
    for (Lorrand特效脚本* e : arena.world.FindObjectsOfType<Lorrand特效脚本>())
        ADD_FAILURE() << e->gameObject()->name << " still out playing " << e->当前动画名;
    for (纯特效脚本* e : arena.world.FindObjectsOfType<纯特效脚本>())
        if (e->gameObject()->name.rfind("Lorrand", 0) == 0) ADD_FAILURE() << e->gameObject()->name << " still out";
    ExpectEveryRowFired("Lorrand特效帧表");
}

// ---- element forms --------------------------------------------------------------------------

TEST_F(LorrandTest, LorrandElementTheChainPicksTheNextSkillTwo) {
    struct Case {
        std::vector<float> chain;  // vertical inputs of the presses after the first
        const char* lastStage;
        int form;
        const char* skillTwo;
        float cooldown;
    };
    const Case cases[] = {
        {{}, "普攻1段", Lorrand::k土, "二技能土遁", 4.5f},
        {{1}, "普攻5段", Lorrand::k火, "二技能火遁", 10},
        {{-1}, "普攻3段", Lorrand::k水, "二技能水遁", 10},
        {{0}, "普攻2段", Lorrand::k土, "二技能土遁", 4.5f},          // stage 2 keeps the element
        {{0, 0, 0}, "普攻4段", Lorrand::k水, "二技能水遁", 10},      // so does stage 4
        {{1, 0}, "普攻6段", Lorrand::k火, "二技能火遁", 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lastStage);
        ASSERT_TRUE(Finish());
        Ready();
        own->二技能形态 = Lorrand::k雷;
        Chain(c.chain);
        EXPECT_EQ(own->攻击状态, c.lastStage);
        EXPECT_EQ(own->二技能形态, c.form);
        arena.Frames(1);
        EXPECT_EQ(own->当前二技能图标形态, c.form) << "the icon follows within a frame";
        SkillTwoFromTheChain();
        EXPECT_EQ(own->攻击状态, c.skillTwo);
        EXPECT_FLOAT_EQ(own->二技能冷却计时, c.cooldown);
        EXPECT_EQ(own->二技能形态, Lorrand::k雷) << "a non-lightning skill two resets the element";
    }
    // After a lightning skill two the element stays lightning.
    ASSERT_TRUE(Finish());
    Ready();
    own->使用二技能();
    EXPECT_EQ(own->攻击状态, "二技能雷法");
    EXPECT_FLOAT_EQ(own->二技能冷却计时, 9);
    EXPECT_EQ(own->二技能形态, Lorrand::k雷);
    // A form outside 0-3 makes skill two do nothing.
    ASSERT_TRUE(Finish());
    Ready();
    own->二技能形态 = 7;
    own->使用二技能();
    EXPECT_EQ(own->攻击状态, "无");
    EXPECT_FLOAT_EQ(own->二技能冷却计时, 0);
}

TEST_F(LorrandTest, LorrandElementSkillOneResetsTheElementAndCostsByWhereItStarts) {
    own->二技能形态 = Lorrand::k火;
    own->使用一技能();
    EXPECT_EQ(own->攻击状态, "一技能1段");
    EXPECT_FLOAT_EQ(own->一技能冷却计时, 11);
    EXPECT_EQ(own->二技能形态, Lorrand::k雷);
    arena.Frames(1);
    EXPECT_EQ(own->当前片段名(), "一技能1段");
    ASSERT_TRUE(Finish());
    Ready();
    own->使用普攻();
    EXPECT_EQ(own->二技能形态, Lorrand::k土);
    ASSERT_TRUE(arena.Until([&] { return own->一技能可接; }, 60));
    own->使用一技能();
    EXPECT_EQ(own->攻击状态, "一技能1段空中");
    EXPECT_FLOAT_EQ(own->一技能冷却计时, 10);
    EXPECT_EQ(own->二技能形态, Lorrand::k雷);
    arena.Frames(1);
    EXPECT_EQ(own->当前片段名(), "一技能1段空中");
    // The ultimate and the sub-skill reset it too.
    ASSERT_TRUE(Finish());
    own->二技能形态 = Lorrand::k水;
    own->当前奥义点数 = 4;
    own->使用奥义();
    EXPECT_EQ(own->二技能形态, Lorrand::k雷);
}

TEST_F(LorrandTest, LorrandStrongSkillOneCutsFiveSecondsOffSkillTwo) {
    struct Case {
        float left;
        float ratio;
        float expected;
    };
    for (const Case& c : {Case{0, 0, 0.2f}, Case{8, 0, 3}, Case{8, 0.5f, 1.5f}, Case{5.1f, 0, 0.2f}}) {
        ASSERT_TRUE(Finish());
        own->强化形态 = "强者";
        own->一技能冷却计时 = 0;
        own->二技能冷却计时 = c.left;
        own->二技能冷却缩减比例 = c.ratio;
        own->使用一技能();
        ASSERT_EQ(own->攻击状态, "一技能1段");
        EXPECT_NEAR(own->二技能冷却计时, c.expected, 1e-4f) << "left " << c.left << ", ratio " << c.ratio;
    }
    // The normal variant leaves skill two alone.
    ASSERT_TRUE(Finish());
    own->强化形态 = "暂无";
    own->一技能冷却计时 = 0;
    own->二技能冷却计时 = 8;
    own->二技能冷却缩减比例 = 0;
    own->使用一技能();
    EXPECT_FLOAT_EQ(own->二技能冷却计时, 8);
}

TEST_F(LorrandTest, LorrandElementTheSkillTwoButtonShowsTheNextElement) {
    auto* hud = arena.world.CreateObject("HUD")->AddComponent<显示UI脚本>();
    auto image = [&](const char* name) { return arena.world.CreateObject(name)->AddComponent<engine::UIImage>(); };
    engine::UIImage* one = image("一技能");
    engine::UIImage* two = image("二技能");
    engine::UIImage* ultimate = image("奥义");
    engine::UIImage* sub = image("子技能一");
    hud->己方一技能图标 = one;
    hud->己方二技能图标 = two;
    hud->己方奥义图标 = ultimate;
    hud->己方子技能一图标 = sub;
    hud->己方角色 = own;
    sub->gameObject()->SetActive(false);
    arena.Frames(1);

    own->切换上场();  // a team member switched in shows its three icons
    EXPECT_EQ(one->sprite, "Lorrand一技能");
    EXPECT_EQ(two->sprite, "Lorrand雷法");
    EXPECT_EQ(ultimate->sprite, "Lorrand奥义");

    struct Step {
        float y;  // vertical input of the press; NAN: skill two
        const char* icon;
    };
    for (const Step& step : {Step{0, "Lorrand土遁"}, Step{-1, "Lorrand水遁"}, Step{NAN, "Lorrand雷法"}}) {
        if (std::isnan(step.y)) {
            SkillTwoFromTheChain();
        } else {
            own->输入方向 = {0, step.y};
            if (own->攻击状态 == "无") own->使用普攻();
            else ASSERT_TRUE(arena.Until([&] { own->输入方向 = {0, step.y}; own->使用普攻(); return own->攻击状态 == "普攻3段"; }, 60));
        }
        arena.Frames(1);
        EXPECT_EQ(two->sprite, step.icon) << own->攻击状态;
        EXPECT_EQ(one->sprite, "Lorrand一技能") << "the other icons stay";
    }

    // The sub-skill button lights on the unlock and goes out when the sub-skill starts.
    ASSERT_TRUE(Finish());
    foe->当前血量 = 1000;
    own->命中回调("Lorrand普攻检测", own, foe);
    EXPECT_TRUE(sub->gameObject()->activeSelf());
    EXPECT_EQ(sub->sprite, "Lorrand子技能一");
    own->当前奥义点数 = 1;
    own->使用子技能一();
    EXPECT_FALSE(sub->gameObject()->activeSelf());
}

TEST_F(LorrandTest, LorrandLightningTheStrongDashRunsFurtherUnderInvincibility) {
    float travelled[2] = {0, 0};
    for (int strong = 0; strong < 2; ++strong) {
        SCOPED_TRACE(strong ? "strong" : "normal");
        ASSERT_TRUE(Finish());
        Ready();
        own->强化形态 = strong ? "强者" : "暂无";
        const float start = BaseX(own);
        own->使用二技能();
        ASSERT_EQ(own->攻击状态, "二技能雷法");
        ASSERT_TRUE(UntilClipFrame("二技能雷法", 8.5f));
        EXPECT_EQ(own->是否无敌, strong == 1) << "0.35 s of invincibility on the strong dash";
        ASSERT_TRUE(Finish());
        travelled[strong] = BaseX(own) - start;
    }
    EXPECT_GT(travelled[1], travelled[0] + 1);
}

TEST_F(LorrandTest, LorrandWaterTheStrongWaveSendsAClonePastTheFoeFacingBack) {
    struct Wave {
        const char* clip;
        float ahead;
        int facing;  // relative to the fighter's
    };
    struct Case {
        const char* variant;
        std::vector<Wave> waves;
    };
    const Case cases[] = {
        {"暂无", {{"水遁特效", -2, 1}}},
        {"强者", {{"水遁特效", -5, 1}, {"水遁特效分身", 15, -1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.variant);
        ASSERT_TRUE(Finish());
        arena.Frames(120);
        Ready();
        own->强化形态 = c.variant;
        own->二技能形态 = Lorrand::k水;
        own->使用二技能();
        ASSERT_TRUE(arena.Until([&] { return !EffectsPlaying<Lorrand特效脚本>(arena.world, "水遁特效").empty(); }, 60));
        arena.Frames(1);
        const float base = BaseX(own);
        const int facing = static_cast<int>(own->攻击方向.x);
        for (const Wave& w : c.waves) {
            std::vector<Lorrand特效脚本*> found = EffectsPlaying<Lorrand特效脚本>(arena.world, w.clip);
            ASSERT_EQ(found.size(), 1u) << w.clip;
            EXPECT_NEAR(found[0]->底座变换()->position().x, base + facing * w.ahead, 0.7f) << w.clip;
            EXPECT_EQ(found[0]->攻击方向, facing * w.facing) << w.clip;
        }
        EXPECT_EQ(EffectsPlaying<Lorrand特效脚本>(arena.world, "水遁特效分身").size(), c.waves.size() - 1);
    }
}

TEST_F(LorrandTest, LorrandWarpGrabsUpToArmourTwoAndItsLaunchBreaksThatGrab) {
    for (int armour : {2, 3}) {
        SCOPED_TRACE(armour);
        ASSERT_TRUE(Finish());
        arena.Frames(90);  // the last warp back in its pool
        Ready();
        NewFoe(8);
        arena.Frames(2);
        foe->霸体(30);
        own->使用一技能();
        bool grabbed = false, launched = false;
        arena.Until(
            [&] {
                foe->霸体等级 = armour;
                if (foe->受击状态 == "抓取" && foe->抓取标志 == "Lorrand一技能抓取") grabbed = true;
                if (grabbed && foe->受击状态 == "浮空") launched = true;
                return launched || own->攻击状态 == "无";
            },
            200);
        EXPECT_EQ(grabbed, armour <= 2);
        EXPECT_EQ(launched, armour <= 2) << "the launch breaks its own grab";
    }
}

// ---- sub-skill one: unlock, cost, mark and execution ------------------------------------------

TEST_F(LorrandTest, LorrandSubSkillAFirstStageHitUnlocksItAtFifteenPercentHealth) {
    // The rule reads the opponent's health as the first stage's hit reports it (after its damage).
    struct Case {
        int health;
        bool suppressed;
        bool unlocks;
    };
    for (const Case& c : {Case{1500, false, true}, Case{1510, false, false}, Case{1499, false, true},
                          Case{900, true, false}}) {
        own->子技能一可接 = false;
        own->子技能是否开启 = c.suppressed;
        foe->总血量 = 10000;
        foe->当前血量 = c.health;
        own->命中回调("Lorrand普攻检测", own, foe);
        EXPECT_EQ(own->子技能一可接, c.unlocks) << c.health << (c.suppressed ? " suppressed" : "");
    }
    own->子技能是否开启 = false;
    own->命中回调("Lorrand普攻检测", own, nullptr);  // no target: nothing
    // Through real first-stage hits: a healthy opponent does not unlock it, a weak one does.
    for (const Case& c : {Case{5000, false, false}, Case{1600, false, true}}) {
        SCOPED_TRACE(c.health);
        ASSERT_TRUE(Finish());
        own->子技能一可接 = false;
        NewFoe(2);
        foe->当前血量 = c.health;
        arena.Frames(2);
        const int before = foe->当前血量;
        own->使用普攻();
        ASSERT_TRUE(arena.Until([&] { return foe->当前血量 < before; }, 30)) << "the first stage missed";
        EXPECT_EQ(own->子技能一可接, c.unlocks);
    }
    // Lit with no point left: the sub-skill does not start.
    ASSERT_TRUE(Finish());
    own->子技能一可接 = true;
    own->当前奥义点数 = 0;
    own->使用子技能一();
    EXPECT_EQ(own->攻击状态, "无");
    // With points it takes exactly one; the ultimate needs four and takes them all.
    own->当前奥义点数 = 3;
    own->使用子技能一();
    EXPECT_EQ(own->攻击状态, "子技能一1段");
    EXPECT_EQ(own->当前奥义点数, 2);
    EXPECT_FALSE(own->子技能一可接);
    ASSERT_TRUE(Finish());
    own->当前奥义点数 = 3;
    own->使用奥义();
    EXPECT_EQ(own->攻击状态, "无");
    own->当前奥义点数 = 4;
    own->使用奥义();
    EXPECT_EQ(own->攻击状态, "奥义");
    EXPECT_EQ(own->当前奥义点数, 0);
    EXPECT_EQ(own->霸体等级, 3);
}

TEST_F(LorrandTest, LorrandSubSkillTheStrongVariantRelightsItWhilePointsAreHeld) {
    own->强化形态 = "强者";
    own->当前奥义点数 = 1;
    arena.Frames(1);
    EXPECT_TRUE(own->子技能一可接);
    own->使用子技能一();
    EXPECT_EQ(own->当前奥义点数, 0);
    arena.Frames(1);
    EXPECT_FALSE(own->子技能一可接) << "no point left to relight it";
}

TEST_F(LorrandTest, LorrandSubSkillTheExecutionAppearsBehindAnOpponentFacingLeft) {
    NewFoe(3);
    arena.Frames(2);
    ASSERT_EQ(foe->攻击方向.x, -1) << "an opposing fighter faces left";
    own->当前奥义点数 = 1;
    own->子技能一可接 = true;
    own->使用子技能一();
    bool teleported = false;
    ASSERT_TRUE(arena.Until(
        [&] {
            if (!own->角色动画->HasPendingPlay() && own->当前片段名() == "子技能一1段" && ClipFrame(*own) >= 12.5f &&
                !teleported) {
                teleported = true;
                EXPECT_NEAR(BaseX(own), BaseX(foe) + 3, 0.3f) << "3 units on the opponent's right";
                EXPECT_EQ(own->攻击方向.x, -1) << "facing the opponent's way";
                EXPECT_TRUE(foe->是否时停);
            }
            return own->攻击状态 == "无";
        },
        300));
    EXPECT_TRUE(teleported);
    EXPECT_EQ(own->子技能命中敌方.Get(), foe);
}

TEST_F(LorrandTest, LorrandSubSkillAMissEndsTheKickBeforeTheExecution) {
    own->当前奥义点数 = 1;
    own->子技能一可接 = true;
    own->使用子技能一();
    float furthest = 0;
    ASSERT_TRUE(arena.Until(
        [&] {
            if (!own->角色动画->HasPendingPlay() && own->当前片段名() == "子技能一1段")
                furthest = std::max(furthest, ClipFrame(*own));
            return own->攻击状态 == "无";
        },
        120));
    EXPECT_LT(furthest, 12) << "the miss ran into the execution part";
    EXPECT_FALSE(own->子技能是否命中);
    EXPECT_FALSE(arena.director->战斗时停);
}

TEST_F(LorrandTest, LorrandSixthStageGoesOntoTheMarkUnlessItIsInvincible) {
    for (bool invincible : {false, true}) {
        SCOPED_TRACE(invincible ? "invincible" : "open");
        ASSERT_TRUE(Finish());
        NewFoe(15);
        arena.Frames(2);
        if (invincible) foe->定时无敌(5);
        own->子技能是否命中 = true;
        own->子技能命中敌方 = foe;
        own->攻击状态 = "普攻5段";
        own->普攻可接 = true;
        own->使用普攻();
        ASSERT_EQ(own->攻击状态, "普攻6段");
        const float start = BaseX(own);
        ASSERT_TRUE(UntilClipFrame("普攻6段", 4.2f, 30));
        if (invincible)
            EXPECT_LT(BaseX(own) - start, 3) << "stays where it is";
        else
            EXPECT_NEAR(BaseX(own), BaseX(foe), 0.5f) << "onto the marked opponent";
    }
    // A mark whose opponent is gone is no mark.
    ASSERT_TRUE(Finish());
    own->子技能是否命中 = true;
    own->子技能命中敌方 = foe;
    arena.world.Destroy(foe->底座对象());
    foe = nullptr;
    arena.Frames(1);
    EXPECT_EQ(own->标记目标(), nullptr);
    own->攻击状态 = "普攻5段";
    own->普攻可接 = true;
    own->使用普攻();
    const float start = BaseX(own);
    ASSERT_TRUE(UntilClipFrame("普攻6段", 4.2f, 30));
    EXPECT_LT(std::abs(BaseX(own) - start), 3);
}

// ---- effects --------------------------------------------------------------------------------

TEST_F(LorrandTest, LorrandFireTheStrongBlastReplaysItsMiddleTwice) {
    struct Case {
        const char* variant;
        const char* clip;
        int passes;
    };
    for (const Case& c : {Case{"暂无", "火遁特效", 0}, Case{"强者", "火遁特效强化", 3}}) {
        SCOPED_TRACE(c.clip);
        ASSERT_TRUE(Finish());
        arena.Frames(120);  // the last blast back in its pool
        Ready();
        own->强化形态 = c.variant;
        own->二技能形态 = Lorrand::k火;
        own->使用二技能();
        ASSERT_EQ(own->攻击状态, "二技能火遁");
        Lorrand特效脚本* blast = nullptr;
        ASSERT_TRUE(arena.Until(
            [&] {
                std::vector<Lorrand特效脚本*> found = EffectsPlaying<Lorrand特效脚本>(arena.world, c.clip);
                if (!found.empty()) blast = found.front();
                return blast != nullptr;
            },
            60));
        std::vector<float> counts;
        ASSERT_TRUE(arena.Until(
            [&] {
                if (counts.empty() || counts.back() != blast->火遁循环计数) counts.push_back(blast->火遁循环计数);
                return !blast->gameObject()->activeInHierarchy();
            },
            300))
            << "the blast never went back to its pool";
        if (c.passes == 0) {
            EXPECT_EQ(counts, std::vector<float>{0});
        } else {
            EXPECT_EQ(counts, (std::vector<float>{0, 1, 2, 3}));
        }
    }
}

TEST_F(LorrandTest, LorrandFireAReusedBlastStartsItsCountAtZero) {
    const engine::GameObject* tpl = own->技能特效(1);
    ASSERT_NE(tpl, nullptr);
    engine::GameObject* first = own->生成攻击特效(tpl, {0, -2}, {1, 1}, 1, "土遁特效", own, "己方", "暂无", 0);
    ASSERT_NE(first, nullptr);
    auto* script = first->GetComponentInChildren<Lorrand特效脚本>(true);
    ASSERT_NE(script, nullptr);
    script->火遁循环计数 = 3;  // what a finished strong blast leaves
    script->对象池销毁();
    arena.Frames(1);
    engine::GameObject* again = own->生成攻击特效(tpl, {0, -2}, {1, 1}, 1, "火遁特效", own, "己方", "暂无", 0);
    ASSERT_EQ(again, first) << "the pool hands the same object out again";
    EXPECT_EQ(script->火遁循环计数, 0);
}

TEST_F(LorrandTest, LorrandEarthTheWallBlocksForTwoSecondsTallerWhenStrong) {
    struct Case {
        const char* variant;
        float height;
        int pillars;
    };
    for (const Case& c : {Case{"暂无", 3, 1}, Case{"强者", 6, 2}}) {
        SCOPED_TRACE(c.variant);
        ASSERT_TRUE(Finish());
        arena.Frames(200);  // earlier walls and pillars gone
        Ready();
        own->强化形态 = c.variant;
        own->二技能形态 = Lorrand::k土;
        own->使用二技能();
        ASSERT_EQ(own->攻击状态, "二技能土遁");
        墙体框* wall = nullptr;
        ASSERT_TRUE(arena.Until(
            [&] {
                for (墙体框* w : arena.world.FindObjectsOfType<墙体框>())
                    if (w->说明 == "土石逼") wall = w;
                return wall != nullptr;
            },
            60));
        EXPECT_EQ(wall->墙体类型, "阻挡");
        EXPECT_EQ(wall->归属, "己方");
        EXPECT_FLOAT_EQ(wall->持续时间, 2);
        EXPECT_FLOAT_EQ(wall->transform()->localScale.x, 6);
        EXPECT_FLOAT_EQ(wall->transform()->localScale.y, c.height);
        EXPECT_NEAR(wall->transform()->position().x, BaseX(own) + 6, 0.6f);
        arena.Frames(1);  // the pillars enter their clip at the next animator update
        EXPECT_EQ(static_cast<int>(EffectsPlaying<Lorrand特效脚本>(arena.world, "土遁特效").size()), c.pillars);
    }
}

// ---- armour -----------------------------------------------------------------------------------

TEST_F(LorrandTest, LorrandArmourFollowsTheClip) {
    ExpectArmourByClip(*own, "一技能1段",
                       {
                           {"奥义", 0, false, 3},        {"子技能一1段", 2, false, 3}, {"子技能一1段", 0, true, 3},
                           {"二技能雷法", 0, false, 1},  {"一技能1段空中", 0, false, 1}, {"二技能水遁", 2, false, 1},
                           {"普攻3段", 1, false, 0},     {"普攻5段", 2, false, 0},    {"普攻2段", 2, true, 2},
                           {"普攻6段", 2, false, 2},     {"普攻6段", 1, false, 1},    {"待机", 0, true, 0},
                           {"一技能1段", 0, true, 0},
                       });
}

// ---- clip timelines ---------------------------------------------------------------------------

// A jump of a clip to its own frame: the label that jumps, the frame it jumps to, the labels that
// must come before that frame and after it, and whether the miss path ends (攻击结束) between the
// jump label and the target.
struct Jump {
    const char* clip;
    const char* function;  // "A动画事件" or "B动画事件"
    int label;
    int target;
    std::vector<int> before;
    std::vector<int> after;
    bool missEnds;
    bool loop = false;  // jumps back: the label sits after its target, the count's reset before it
};

// What is wrong with `clip` for the jump `j` (empty when nothing is).
std::vector<std::string> JumpProblems(const engine::AnimationClip& clip, const Jump& j) {
    return JumpFaults(clip, ClipJump{.function = j.function, .target = j.target, .before = j.before, .after = j.after,
                                     .missEnds = j.missEnds, .jumpLabel = j.label, .loop = j.loop});
}

TEST_F(LorrandTest, LorrandTimelinesKeepTheirJumpsAheadOfTheirTargets) {
    struct Check {
        const char* set;
        Jump jump;
    };
    const Check checks[] = {
        {"Lorrand", {"子技能一1段", "A动画事件", 3, 12, {1, 2, 3}, {4, 5, 6, 7}, true}},
        {"Lorrand属性特效", {"火遁特效强化", "B动画事件", 31, 12, {1}, {31}, false, true}},
    };
    for (const Check& c : checks) {
        engine::ClipPtr clip = FindClip(c.set, c.jump.clip);
        ASSERT_NE(clip, nullptr) << c.jump.clip;
        for (const std::string& p : JumpProblems(*clip, c.jump)) ADD_FAILURE() << p;
    }
    // The check turns down a timeline whose jump sits after its target (it would loop for ever),
    // one that leaves an execution label before the target, and one whose miss runs on.
    engine::ClipPtr real = FindClip("Lorrand", "子技能一1段");
    ASSERT_NE(real, nullptr);
    auto broken = [&](auto change) {
        engine::AnimationClip copy = *real;
        for (engine::ClipEvent& e : copy.events) change(e);
        return JumpProblems(copy, checks[0].jump);
    };
    EXPECT_FALSE(broken([](engine::ClipEvent& e) {
                     if (e.function == "A动画事件" && e.arg.intValue == 3) e.time = 14.0f / 30;
                 }).empty());
    EXPECT_FALSE(broken([](engine::ClipEvent& e) {
                     if (e.function == "A动画事件" && e.arg.intValue == 4) e.time = 9.0f / 30;
                 }).empty());
    EXPECT_FALSE(broken([](engine::ClipEvent& e) {
                     if (e.function == "攻击结束" && e.time < 0.4f) e.time = 20.0f / 30;
                 }).empty());
    // A fire loop whose count restarts inside the loop would replay for ever.
    engine::ClipPtr fire = FindClip("Lorrand属性特效", "火遁特效强化");
    ASSERT_NE(fire, nullptr);
    engine::AnimationClip looping = *fire;
    for (engine::ClipEvent& e : looping.events)
        if (e.function == "B动画事件" && e.arg.intValue == 1) e.time = 14.0f / 30;
    EXPECT_FALSE(JumpProblems(looping, checks[1].jump).empty());
    // Every attack clip ends its stage on its last frame.
    ExpectStagesEndOnTheirLastFrame("Lorrand", {"普攻1段", "普攻2段", "普攻3段", "普攻4段", "普攻5段", "普攻6段", "一技能1段",
                                                "一技能1段空中", "二技能雷法", "二技能土遁", "二技能水遁", "二技能火遁",
                                                "奥义", "子技能一1段", "出场"});
}

// ---- the computer opponent's hook ---------------------------------------------------------------

TEST_F(LorrandTest, LorrandComputerHookPicksSkillsByStateDistanceAndElement) {
    人机控制脚本* ai = own->人机控制器.Get();
    ASSERT_NE(ai, nullptr);
    struct Case {
        const char* state;
        int form;
        float h, v;
        bool skillOneReady;
        bool strong;
        const char* expected;  // the stage started, "无" for none
    };
    const Case cases[] = {
        {"攻击", Lorrand::k雷, 10, 1, true, false, "一技能1段"},
        {"攻击", Lorrand::k雷, 15, 1, false, false, "二技能雷法"},
        {"攻击", Lorrand::k土, 10, 1, false, false, "无"},
        {"攻击", Lorrand::k土, 6, 1, false, false, "二技能土遁"},
        {"攻击", Lorrand::k水, 5, 1, false, false, "二技能水遁"},
        {"攻击", Lorrand::k火, 14, 1.9f, false, false, "二技能火遁"},
        {"追击", Lorrand::k水, 5, 1, false, false, "无"},  // water never chases
        {"追击", Lorrand::k火, 14, 1, false, false, "二技能火遁"},
        {"追击", Lorrand::k雷, 13, 3.5f, true, false, "无"},  // out of every reach by depth
        {"追击", Lorrand::k雷, 13, 2.5f, true, false, "一技能1段"},
        {"走位", Lorrand::k雷, 4, 1, false, false, "无"},
        {"待机", Lorrand::k雷, 4, 1, true, false, "无"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.state) + " form " + std::to_string(c.form) + " h " + std::to_string(c.h));
        ASSERT_TRUE(Finish());
        own->强化形态 = c.strong ? "强者" : "暂无";
        own->二技能形态 = c.form;
        own->一技能冷却计时 = c.skillOneReady ? 0 : 5;
        own->二技能冷却计时 = 0;
        own->当前奥义点数 = 0;
        own->子技能一可接 = false;
        ai->人机状态 = c.state;
        ai->当前水平距离 = c.h;
        ai->当前竖直距离 = c.v;
        ai->锁定目标 = foe;
        own->困难人机自定义(ai);
        EXPECT_EQ(own->攻击状态, c.expected);
        EXPECT_FALSE(ai->困难人机是否通用) << "the fighter keeps its own hook";
    }
    // Moving about, only the strong variant executes, with two points and an attacking target.
    for (bool strong : {false, true}) {
        ASSERT_TRUE(Finish());
        own->强化形态 = strong ? "强者" : "暂无";
        own->当前奥义点数 = 2;
        own->子技能一可接 = true;
        foe->攻击状态 = "普攻";
        ai->人机状态 = "走位";
        ai->当前水平距离 = 4;
        ai->当前竖直距离 = 1;
        ai->锁定目标 = foe;
        own->困难人机自定义(ai);
        EXPECT_EQ(own->攻击状态, strong ? "子技能一1段" : "无");
        foe->攻击状态 = "无";
    }
    // The ultimate, when the target's substitution is far off.
    ASSERT_TRUE(Finish());
    own->当前奥义点数 = 4;
    own->二技能冷却计时 = 4;
    foe->替身冷却计时 = 6;
    ai->人机状态 = "攻击";
    ai->当前水平距离 = 30;
    ai->锁定目标 = foe;
    own->困难人机自定义(ai);
    EXPECT_EQ(own->攻击状态, "奥义");
    // Without a target the hook does nothing that needs one.
    ASSERT_TRUE(Finish());
    own->当前奥义点数 = 4;
    ai->锁定目标 = nullptr;
    ai->当前水平距离 = 30;
    own->困难人机自定义(ai);
    EXPECT_EQ(own->攻击状态, "无");
}

// ---- a real fight -----------------------------------------------------------------------------

TEST(LorrandBattleTest, SixtySecondsAgainstThePlaceholderUnderComputerControl) {
    for (bool strong : {false, true}) {
        SCOPED_TRACE(strong ? "strong" : "normal");
        EXPECT_GT(MovesInAComputerFight<Lorrand>("Lorrand", strong ? 21 : 20, strong), 20)
            << "the computer barely moved the fighter";
    }
}

}  // namespace
