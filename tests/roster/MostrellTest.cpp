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
#include "engine/UIText.h"
#include "fighter/墙体框.h"
#include "fighter/纯特效脚本.h"
#include "roster/village/Mostrell/Mostrell.h"
#include "state/E_人机难度.h"
#include "tests/roster/RosterTestTools.h"

// Mostrell: a tour of every move through its buttons, the energy from skill landings and the
// energy heal, the skill follow-ups and their cooldowns, the air start of skill one, the
// skill-two throw and its bounce walls, the ultimate's line for one opponent, armour by clip, the
// clip timelines and a fight under computer control.
namespace {

class MostrellTest : public RosterFighterTest<Mostrell> {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(SpawnFighter("Mostrell"));
        foe = arena.Spawn<Character>("占位角色", "敌方", 30);  // out of reach unless a test brings it close
        SkipEntrance();
    }

    // Holds the normal button until the stage changes.
    bool PressNormal(int frames = 60) {
        const std::string from = own->攻击状态;
        return arena.Until(
            [&] {
                own->使用普攻();
                return own->攻击状态 != from;
            },
            frames);
    }
    int Walls(const char* label) {
        int n = 0;
        for (墙体框* w : arena.world.FindObjectsOfType<墙体框>())
            if (w->说明 == label) ++n;
        return n;
    }
};

// ---- the move tour -------------------------------------------------------------------------

TEST_F(MostrellTest, MostrellMoveTourFiresEveryRowOfTheFrameTable) {
    own->攻击转阶段("出场", "出场", 0);
    ASSERT_TRUE(Finish());
    own->使用普攻();
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(PressNormal()) << "stage " << i + 2;
    EXPECT_EQ(own->攻击状态, "普攻5段");
    ASSERT_TRUE(Finish());

    // Skill one and its follow-up.
    own->使用一技能();
    EXPECT_EQ(own->攻击状态, "一技能1段");
    ASSERT_TRUE(PressNormal());
    EXPECT_EQ(own->攻击状态, "一技能滑普攻");
    ASSERT_TRUE(Finish());

    // Skill two and its follow-up, with an opponent to throw.
    Ready();
    own->使用二技能();
    EXPECT_EQ(own->攻击状态, "二技能1段");
    ASSERT_TRUE(arena.Until([&] { return own->普攻可接; }, 60));
    NewFoe(1.5f);
    arena.Frames(1);
    ASSERT_TRUE(PressNormal());
    EXPECT_EQ(own->攻击状态, "二技能滑普攻");
    ASSERT_TRUE(Finish());
    EXPECT_TRUE(own->二技能抓到) << "the follow-up caught nobody";

    own->当前奥义点数 = 4;
    own->使用奥义();
    EXPECT_EQ(own->攻击状态, "奥义");
    ASSERT_TRUE(Finish());

    own->子技能一可接 = true;
    own->使用子技能一();
    EXPECT_EQ(own->攻击状态, "子技能一1段");
    ASSERT_TRUE(Finish());

    ExpectEveryRowFired("Mostrell帧表");
    arena.Frames(60);
    for (纯特效脚本* e : arena.world.FindObjectsOfType<纯特效脚本>())
        if (e->gameObject()->name.rfind("Mostrell", 0) == 0) ADD_FAILURE() << e->gameObject()->name << " still out";
}

// ---- energy ---------------------------------------------------------------------------------

TEST_F(MostrellTest, MostrellEnergyHealGivesUnitsOfAnEightiethByEnergy) {
    struct Case {
        float energy;
        bool strong;
        int heal;
        float armour;  // seconds of timed armour at the start (strong only)
    };
    const Case cases[] = {
        {0, false, 0, 0},     {0, true, 0, 2},      {50, false, 200, 0},  {50, true, 400, 4.5f},
        {99, false, 300, 0},  {99, true, 700, 6.95f}, {100, false, 500, 0}, {100, true, 1000, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.energy) + (c.strong ? " strong" : ""));
        ASSERT_TRUE(Finish());
        own->强化形态 = c.strong ? "强者" : "暂无";
        own->总血量 = 8000;
        own->当前血量 = 1000;
        own->当前能量 = c.energy;
        own->是否霸体 = false;
        own->霸体持续计时 = 0;
        own->子技能一可接 = true;  // lit earlier: the start does not look at the energy
        own->使用子技能一();
        ASSERT_EQ(own->攻击状态, "子技能一1段");
        EXPECT_FALSE(own->子技能一可接);
        if (c.strong)
            EXPECT_NEAR(own->霸体持续计时, c.armour, 1e-4f);
        else
            EXPECT_FALSE(own->是否霸体);
        ASSERT_TRUE(Finish());
        EXPECT_EQ(own->当前血量, 1000 + c.heal);
        EXPECT_FLOAT_EQ(own->当前能量, 0);
    }
    EXPECT_EQ(own->能量回复量(99), 700) << "the strong variant counts 198 in units of 25";
}

TEST_F(MostrellTest, MostrellEnergyTheFirstLandingOfEachSkillUseGivesTwentyFiveOnce) {
    // Skill one's landing grab both hits and grabs: 25 once, which lights the sub-skill at 50.
    own->当前能量 = 25;
    own->使用一技能();
    ASSERT_TRUE(UntilClipFrame("一技能1段", 13));  // past the dive, before the landing
    NewFoe(3);
    ASSERT_TRUE(UntilClipFrame("一技能1段", 17));
    EXPECT_TRUE(own->一技能踩中) << "the landing caught nobody";
    EXPECT_FLOAT_EQ(own->当前能量, 50);
    EXPECT_TRUE(own->子技能一可接);
    ASSERT_TRUE(Finish());

    // From 0 it takes two landed uses: skill one gives 25, the first skill-two hit 25 more.
    own->当前能量 = 0;
    own->子技能一可接 = false;
    Ready();
    own->使用一技能();
    ASSERT_TRUE(UntilClipFrame("一技能1段", 13));
    NewFoe(3);
    ASSERT_TRUE(Finish());
    EXPECT_FLOAT_EQ(own->当前能量, 25);
    EXPECT_FALSE(own->子技能一可接);
    Ready();
    NewFoe(3);
    arena.Frames(2);
    own->使用二技能();
    ASSERT_TRUE(Finish());
    EXPECT_TRUE(own->二技能截停);
    EXPECT_FLOAT_EQ(own->当前能量, 50) << "two boxes landed, one gain";
    EXPECT_TRUE(own->子技能一可接);

    // Above the maximum the gain lasts only until the next frame's upkeep.
    own->当前能量 = 90;
    own->二技能截停 = false;
    own->命中回调("二技能命中检测", own, foe);
    EXPECT_FLOAT_EQ(own->当前能量, 115);
    arena.Frames(1);
    EXPECT_FLOAT_EQ(own->当前能量, 100);
    // A key the fighter does not know does nothing; the grab callback of skill two gives none.
    own->命中回调("别的检测", own, foe);
    own->抓取回调("二技能抓取命中检测", own, foe);
    EXPECT_FLOAT_EQ(own->当前能量, 100);
    EXPECT_TRUE(own->二技能抓到);
}

TEST_F(MostrellTest, MostrellSkillOneInTheAirStartsAtFrameTwoAndClearsItsStompFlag) {
    own->起跳(3, 10, 0);
    arena.Frames(3);
    ASSERT_TRUE(own->是否跳跃);
    own->一技能踩中 = true;  // left over from an earlier use
    own->使用一技能();
    EXPECT_EQ(own->攻击状态, "一技能1段");
    EXPECT_FALSE(own->一技能踩中) << "an air start skips the frame that clears it";
    EXPECT_NEAR(own->角色位置->position().y - own->底座位置->position().y, 5.5f, 1e-3f);
    arena.Frames(1);
    EXPECT_EQ(own->当前片段名(), "一技能1段");
    EXPECT_NEAR(ClipFrame(*own), 2.5f, 0.6f) << "starts at frame 2";
    // So a landing of the air start still gives its energy.
    own->当前能量 = 0;
    own->抓取回调("一技能抓取命中检测", own, foe);
    EXPECT_FLOAT_EQ(own->当前能量, 25);
}

// ---- follow-ups ---------------------------------------------------------------------------

TEST_F(MostrellTest, MostrellFollowUpsRestartTheirSkillsCooldown) {
    struct Case {
        bool strong;
        bool skillOne;
        const char* followUp;
        float cooldown;
    };
    const Case cases[] = {
        {false, true, "一技能滑普攻", 12},
        {true, true, "一技能滑普攻", 9},
        {false, false, "二技能滑普攻", 10},
        {true, false, "二技能滑普攻", 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.followUp) + (c.strong ? " strong" : ""));
        ASSERT_TRUE(Finish());
        Ready();
        own->强化形态 = c.strong ? "强者" : "暂无";
        if (c.skillOne) own->使用一技能();
        else own->使用二技能();
        float& cooldown = c.skillOne ? own->一技能冷却计时 : own->二技能冷却计时;
        EXPECT_FLOAT_EQ(cooldown, c.cooldown);
        ASSERT_TRUE(PressNormal());
        EXPECT_EQ(own->攻击状态, c.followUp);
        EXPECT_FLOAT_EQ(cooldown, c.cooldown) << "restarted, though part of it had run";
    }
    // The chain ends at stage 5: nothing follows it, and no follow-up comes from stage 5.
    ASSERT_TRUE(Finish());
    own->攻击状态 = "普攻5段";
    own->普攻可接 = true;
    own->使用普攻();
    EXPECT_EQ(own->攻击状态, "普攻5段");
}

TEST_F(MostrellTest, MostrellSkillTwoFollowUpThrowsIntoBounceWallsOnlyWhenItHoldsSomeone) {
    for (bool holds : {false, true}) {
        SCOPED_TRACE(holds ? "holding" : "empty");
        ASSERT_TRUE(Finish());
        arena.Frames(60);  // earlier walls gone
        Ready();
        own->使用二技能();
        ASSERT_TRUE(arena.Until([&] { return own->普攻可接; }, 60));
        if (holds) NewFoe(1.5f);
        else NewFoe(30);
        arena.Frames(1);
        ASSERT_TRUE(PressNormal());
        ASSERT_EQ(own->攻击状态, "二技能滑普攻");
        std::vector<float> seen;
        int walls = 0;
        ASSERT_TRUE(arena.Until(
            [&] {
                if (own->当前片段名() == "二技能滑普攻") seen.push_back(ClipFrame(*own));
                walls = std::max(walls, Walls("弹墙"));
                return own->攻击状态 == "无";
            },
            200));
        EXPECT_EQ(own->二技能抓到, holds);
        const bool skipped = std::none_of(seen.begin(), seen.end(), [](float f) { return f > 9 && f < 19.9f; });
        EXPECT_EQ(skipped, !holds) << "the clip jumps to frame 20 exactly when nothing is held";
        EXPECT_EQ(walls, holds ? 2 : 0);
    }
}

TEST_F(MostrellTest, MostrellSkillTwoBounceWallsStandJustOutsideBothStageEdges) {
    Ready();
    own->使用二技能();
    ASSERT_TRUE(arena.Until([&] { return own->普攻可接; }, 60));
    NewFoe(1.5f);
    arena.Frames(1);
    ASSERT_TRUE(PressNormal());
    std::vector<墙体框*> walls;
    ASSERT_TRUE(arena.Until(
        [&] {
            walls.clear();
            for (墙体框* w : arena.world.FindObjectsOfType<墙体框>())
                if (w->说明 == "弹墙") walls.push_back(w);
            return walls.size() == 2;
        },
        120));
    std::sort(walls.begin(), walls.end(),
              [](墙体框* a, 墙体框* b) { return a->transform()->position().x < b->transform()->position().x; });
    struct Expect {
        float x;
        int direction;
    };
    const Expect expected[] = {{-40.5f, 1}, {40.5f, -1}};  // the arena's edges are -40 and 40
    for (int i = 0; i < 2; ++i) {
        墙体框* w = walls[i];
        EXPECT_FLOAT_EQ(w->transform()->position().x, expected[i].x);
        EXPECT_FLOAT_EQ(w->transform()->position().y, -2);
        EXPECT_EQ(w->击退方向, expected[i].direction) << "pushes inwards";
        EXPECT_EQ(w->墙体类型, "反弹");
        EXPECT_FLOAT_EQ(w->持续时间, 0.5f);
        EXPECT_EQ(w->攻击伤害, 150);
        EXPECT_FLOAT_EQ(w->击飞力度, 15);
    }
}

TEST_F(MostrellTest, MostrellSkillOneCraterStaysInsideTheStageAtItsEdge) {
    struct Case {
        float x;
        float crater;
    };
    for (const Case& c : {Case{39, 40}, Case{0, 0}}) {  // at the right edge (40): clamped onto it
        SCOPED_TRACE(c.x);
        ASSERT_TRUE(Finish());
        arena.Frames(60);  // the last crater back in its pool
        Ready();
        own->底座位置->SetPosition({c.x, -2, 0});
        arena.Frames(1);
        own->使用一技能();
        ASSERT_TRUE(UntilClipFrame("一技能1段", 16.5f));
        engine::Transform* crater = nullptr;
        for (纯特效脚本* e : arena.world.FindObjectsOfType<纯特效脚本>())
            if (e->gameObject()->name == "Mostrell砸地坑(Clone)") crater = e->transform();
        ASSERT_NE(crater, nullptr);
        if (c.x > 30) {
            EXPECT_FLOAT_EQ(crater->position().x, c.crater);
        } else {
            EXPECT_NEAR(crater->position().x, BaseX(own) + 2.5f, 0.6f) << "2.5 ahead of the landing";
        }
    }
}

// ---- the ultimate's line ------------------------------------------------------------------

TEST_F(MostrellTest, MostrellUltimateThreatensOnlyTheOpponentSpawnedAsGestrin) {
    engine::GameObject* hudObject = arena.world.CreateObject("HUD");
    auto* hud = hudObject->AddComponent<显示UI脚本>();
    auto* line = arena.world.CreateObject("字幕")->AddComponent<engine::UIText>();
    hud->字幕显示文本 = line;
    arena.Frames(1);
    ASSERT_EQ(显示UI脚本::Instance.Get(), hud);
    struct Case {
        const char* name;
        bool shown;
    };
    for (const Case& c : {Case{"Gestrin(Clone)", true}, Case{"Gestrin", false}, Case{"Gestrin(Clone) ", false},
                          Case{"占位角色(Clone)", false}}) {
        line->text.clear();
        hud->字幕显示倒计时 = 0;
        foe->底座对象()->name = c.name;
        own->命中回调("彩蛋检测", own, foe);
        EXPECT_EQ(!line->text.empty(), c.shown) << c.name;
        if (c.shown) {
            EXPECT_FLOAT_EQ(hud->字幕显示倒计时, 2);
        }
    }
    own->命中回调("彩蛋检测", own, nullptr);  // no target: nothing

    // Through the ultimate's fourth blow on an opponent of that name.
    NewFoe(3);
    foe->底座对象()->name = "Gestrin(Clone)";
    arena.Frames(2);
    line->text.clear();
    own->当前奥义点数 = 4;
    own->使用奥义();
    bool shown = false;
    ASSERT_TRUE(arena.Until(
        [&] {
            shown = shown || !line->text.empty();
            return own->攻击状态 == "无";
        },
        400));
    EXPECT_TRUE(shown);
}

// ---- armour -----------------------------------------------------------------------------------

TEST_F(MostrellTest, MostrellArmourFollowsTheAnimatorsClip) {
    struct Case {
        const char* clip;
        int before;
        bool timed;
        int after;
    };
    const Case cases[] = {
        {"奥义", 0, false, 3},         {"奥义", 2, true, 3},          {"一技能1段", 0, false, 1},
        {"二技能滑普攻", 2, false, 1}, {"子技能一1段", 0, false, 1},  {"一技能滑普攻", 0, true, 0},
        {"普攻1段", 1, false, 0},      {"普攻4段", 2, false, 0},      {"普攻5段", 2, true, 2},
        {"待机", 0, false, 0},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(own->角色动画);
        own->攻击状态 = "一技能1段";  // busy, so the idle upkeep does not play "待机" over it
        own->受击状态 = "无";
        own->角色动画->Play(c.clip, 0, 0.5f);
        arena.Frames(1);
        ASSERT_EQ(own->当前片段名(), c.clip);
        own->攻击状态 = "一技能1段";  // a stage, so the base's idle rule leaves the level alone
        own->当前动画名 = "待机";     // the animator's clip decides, not this name
        own->霸体等级 = c.before;
        own->是否霸体 = c.timed;
        own->霸体更新();
        EXPECT_EQ(own->霸体等级, c.after) << c.clip << " from " << c.before << (c.timed ? " with timed armour" : "");
    }
}

// ---- clip timelines ---------------------------------------------------------------------------

engine::ClipPtr FindClip(const char* name) { return ::FindClip("Mostrell", name); }

// The frame (at the clip's rate) of A动画事件 `label`, or -1.
float LabelFrame(const engine::AnimationClip& clip, int label) { return ::LabelFrame(clip, "A动画事件", label); }

// The problems of skill two's follow-up: its jump label 11 before frame 20, the throw between the
// jump and frame 20, and nothing but windows and the stage's end after frame 20.
std::vector<std::string> ThrowProblems(const engine::AnimationClip& clip) {
    std::vector<std::string> out;
    const float jump = LabelFrame(clip, 11);
    if (jump < 0 || jump >= 20) out.push_back("label 11 not before frame 20");
    for (int l : {21, 22, 3, 31})
        if (float f = LabelFrame(clip, l); f <= jump || f >= 20) out.push_back(std::to_string(l) + " outside the throw");
    for (const engine::ClipEvent& e : clip.events)
        if (e.function == "A动画事件" && e.time * clip.frameRate >= 20)
            out.push_back("label " + std::to_string(e.arg.intValue) + " after the jump target");
    return out;
}

TEST_F(MostrellTest, MostrellTimelinesFitTheAirStartAndTheThrowsJump) {
    engine::ClipPtr dive = FindClip("一技能1段");
    ASSERT_NE(dive, nullptr);
    EXPECT_GE(LabelFrame(*dive, 1), 0);
    EXPECT_LT(LabelFrame(*dive, 1), 2) << "the air start skips the take-off";
    for (int l : {2, 21, 3, 4, 5}) EXPECT_GE(LabelFrame(*dive, l), 2) << l;

    engine::ClipPtr slam = FindClip("二技能滑普攻");
    ASSERT_NE(slam, nullptr);
    for (const std::string& p : ThrowProblems(*slam)) ADD_FAILURE() << p;
    // A jump placed after its target is turned down (it would replay the throw for ever), and so
    // is a throw label left after the target.
    for (auto change : {+[](engine::ClipEvent& e) {
                            if (e.arg.intValue == 11) e.time = 22.0f / 30;
                        },
                        +[](engine::ClipEvent& e) {
                            if (e.arg.intValue == 31) e.time = 21.0f / 30;
                        }}) {
        engine::AnimationClip copy = *slam;
        for (engine::ClipEvent& e : copy.events)
            if (e.function == "A动画事件") change(e);
        EXPECT_FALSE(ThrowProblems(copy).empty());
    }
    ExpectStagesEndOnTheirLastFrame("Mostrell", {"普攻1段", "普攻2段", "普攻3段", "普攻4段", "普攻5段", "一技能1段",
                                                 "一技能滑普攻", "二技能1段", "二技能滑普攻", "奥义", "子技能一1段", "出场"});
}

// ---- a real fight -----------------------------------------------------------------------------

TEST(MostrellBattleTest, SixtySecondsAgainstThePlaceholderUnderComputerControl) {
    for (bool strong : {false, true}) {
        SCOPED_TRACE(strong ? "strong" : "normal");
        EXPECT_GT(MovesInAComputerFight<Mostrell>("Mostrell", strong ? 31 : 30, strong), 20)
            << "the computer barely moved the fighter";
    }
}

}  // namespace
