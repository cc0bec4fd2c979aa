#include <string>

#include <gtest/gtest.h>

#include "battle/HUD布局.h"
#include "battle/显示UI脚本.h"
#include "control/人机控制脚本.h"
#include "engine/Animator.h"
#include "engine/SpriteView.h"
#include "engine/Transform.h"
#include "engine/UIImage.h"
#include "roster/guests2/Corrath/Corrath.h"
#include "roster/guests2/Corrath/Corrath特效脚本.h"
#include "roster/placeholder/占位角色.h"
#include "summon/通灵特效脚本.h"
#include "tests/roster/RosterTestTools.h"

// Corrath: the execution scan against the other side's health (lines, points, the strengthened
// execution, the strong variant), the buttons it lights and darkens, the list of targets, the kill
// factor of the execution boxes; the charge move and what it strengthens; the enhanced normal
// window; the crit routine; the wall and its tracking; the ultimate's halt; the armour by clip;
// the hard computer hook; the strengthened summon clip.
namespace {

class CorrathTest : public RosterDuelTest<Corrath> {
protected:
    显示UI脚本* hud = nullptr;

    void SetUp() override {
        hud = HUD布局::创建战斗HUD(arena.world);
        ASSERT_NO_FATAL_FAILURE(SpawnDuel("Corrath", 3, 1000));
        ASSERT_NE(hud, nullptr);
        hud->UI绑定(own, "己方");
        hud->UI绑定(foe, "敌方");
        arena.Frames(2);
        own->攻击状态 = "无";
        own->受击状态 = "无";
    }
    bool Idle(int frames = 900) {
        if (!arena.Until([&] { return own->攻击状态 == "无" && own->受击状态 == "无"; }, frames)) return false;
        arena.Frames(1);
        return true;
    }
    static bool Shown(const engine::Ref<engine::UIImage>& icon) { return icon && icon->gameObject()->activeSelf(); }
    bool SubOne() const { return Shown(hud->己方子技能一图标); }
    bool SubTwo() const { return Shown(hud->己方子技能二图标); }
    std::string SubOneIcon() const { return hud->己方子技能一图标->sprite; }
    std::string SubTwoIcon() const { return hud->己方子技能二图标->sprite; }
    static std::string Icon(int i) { return "Corrath图标" + std::to_string(i); }
    // Past the next scan (0.2 s at 60 frames a second, with a frame to spare).
    void Scan() { arena.Frames(14); }
    void Strengthen() {
        own->是否强化斩杀 = true;
        own->子技能一可接 = false;
        hud->子技能关闭(own, "己方", 1);
    }
};

// ---- the scan ---------------------------------------------------------------------------------

struct ScanCase {
    const char* name;
    int health;  // of 1000
    int points;
    bool strengthened;
    bool strong;
    int subOneIcon;  // -1: not lit with an execution icon
    bool subTwo;
};

TEST_F(CorrathTest, TheScanLightsTheButtonOfTheLineTheOpponentFellUnder) {
    const ScanCase cases[] = {
        {"10 % with a point", 100, 1, false, false, -1, true},
        {"13 % with a point", 130, 1, false, false, -1, false},
        {"10 % without points", 100, 0, false, false, -1, false},
        {"25 % with 4 points, strengthened", 250, 4, true, false, 5, false},
        {"25 % with 4 points, not strengthened", 250, 4, false, false, -1, false},
        {"10 % with 4 points, strengthened: only sub-skill one", 100, 4, true, false, 5, false},
        {"25 % with 3 points, strengthened", 250, 3, true, false, -1, false},
        {"strong: 20 % with a point", 200, 1, false, true, -1, true},
        {"strong: 45 % with 4 points, strengthened", 450, 4, true, true, 5, false},
    };
    for (const ScanCase& c : cases) {
        SCOPED_TRACE(c.name);
        own->斩杀线1 = c.strong ? 0.22f : 0.12f;
        own->斩杀线2 = c.strong ? 0.50f : 0.30f;
        own->是否强化斩杀 = c.strengthened;
        own->子技能二可接 = false;
        own->斩杀目标.clear();
        hud->子技能关闭(own, "己方", 0);
        own->当前奥义点数 = c.points;
        foe->当前血量 = c.health;
        Scan();
        EXPECT_EQ(own->子技能二可接, c.subOneIcon >= 0 || c.subTwo);
        EXPECT_EQ(SubTwo(), c.subTwo);
        if (c.subTwo) { EXPECT_EQ(SubTwoIcon(), Icon(4)); }
        EXPECT_EQ(SubOne(), c.subOneIcon >= 0);
        if (c.subOneIcon >= 0) { EXPECT_EQ(SubOneIcon(), Icon(c.subOneIcon)); }
    }
}

TEST(CorrathStrongTest, TheStrongVariantStartsWithHigherLines) {
    for (bool strong : {false, true}) {
        RosterArena arena;
        Corrath* c = arena.Spawn<Corrath>("Corrath", "己方", 0);
        ASSERT_NE(c, nullptr);
        if (strong) c->强化形态 = "强者";
        arena.Frames(1);
        EXPECT_FLOAT_EQ(c->斩杀线1, strong ? 0.22f : 0.12f);
        EXPECT_FLOAT_EQ(c->斩杀线2, strong ? 0.50f : 0.30f);
    }
}

// At start the charge move is lit on sub-skill one.
TEST_F(CorrathTest, TheChargeMoveIsLitAtStart) {
    EXPECT_TRUE(own->子技能一可接);
    EXPECT_TRUE(SubOne());
    EXPECT_EQ(SubOneIcon(), Icon(3));
    EXPECT_FALSE(SubTwo());
}

// A target that stays under the line is listed once, however many scans see it.
TEST_F(CorrathTest, TheListHoldsEachTargetOnce) {
    own->当前奥义点数 = 1;
    foe->当前血量 = 100;
    arena.Frames(120);  // ten scans
    ASSERT_TRUE(own->子技能二可接);
    EXPECT_EQ(own->斩杀目标.size(), 1u);
}

TEST_F(CorrathTest, TheButtonsGoDarkInTheFrameNoListedTargetQualifies) {
    struct Case {
        const char* name;
        void (*change)(占位角色&);
    };
    const Case cases[] = {
        {"healed above the line", [](占位角色& f) { f.当前血量 = 200; }},
        {"dead", [](占位角色& f) { f.当前血量 = 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        own->当前奥义点数 = 1;
        foe->当前血量 = 100;
        Scan();
        ASSERT_TRUE(SubTwo());
        c.change(*foe);
        arena.Frames(1);
        EXPECT_FALSE(own->子技能二可接);
        EXPECT_FALSE(SubTwo());
        EXPECT_TRUE(own->斩杀目标.empty());
        foe->当前血量 = 1000;
        foe->是否死亡 = false;
        foe->受击状态 = "无";
        arena.Frames(2);
    }
}

TEST_F(CorrathTest, AListedTargetThatIsGoneIsDropped) {
    own->当前奥义点数 = 1;
    foe->当前血量 = 100;
    Scan();
    ASSERT_TRUE(SubTwo());
    arena.world.Destroy(foe->底座对象());
    foe = nullptr;
    arena.Frames(2);
    EXPECT_FALSE(own->子技能二可接);
    EXPECT_FALSE(SubTwo());
    EXPECT_TRUE(own->斩杀目标.empty());
}

TEST_F(CorrathTest, WithNoPointsALitSmallExecutionGoesDark) {
    own->当前奥义点数 = 1;
    foe->当前血量 = 100;
    Scan();
    ASSERT_TRUE(SubTwo());
    own->当前奥义点数 = 0;
    arena.Frames(1);
    EXPECT_FALSE(own->子技能二可接);
    EXPECT_FALSE(SubTwo());
}

// From 4 points to 3 while strengthened: sub-skill one goes dark; a target under the small line
// keeps the readiness and the next scan lights sub-skill two; one between the lines is dropped.
TEST_F(CorrathTest, FallingToThreePointsWhileStrengthened) {
    Strengthen();
    for (int health : {100, 250}) {
        SCOPED_TRACE(health);
        own->斩杀目标.clear();
        own->子技能二可接 = false;
        hud->子技能关闭(own, "己方", 0);
        own->当前奥义点数 = 4;
        foe->当前血量 = health;
        Scan();
        ASSERT_TRUE(SubOne());
        ASSERT_EQ(SubOneIcon(), Icon(5));
        own->当前奥义点数 = 3;
        arena.Frames(1);
        EXPECT_FALSE(SubOne());
        EXPECT_EQ(own->子技能二可接, health == 100);
        Scan();
        EXPECT_EQ(SubTwo(), health == 100);
    }
}

// While frozen the scan waits, the enhanced window waits and the charge gauge empties at once.
TEST_F(CorrathTest, AFreezePausesTheScanAndTheWindowAndEmptiesTheGauge) {
    own->当前奥义点数 = 1;
    own->强化普攻计时 = 1.6f;
    own->是否时停 = true;
    own->时停计时 = 10;
    foe->当前血量 = 100;
    arena.Frames(30);
    EXPECT_FALSE(own->子技能二可接);
    EXPECT_FLOAT_EQ(own->强化普攻计时, 1.6f);
    own->是否时停 = false;
    own->时停计时 = 0;
    Scan();
    EXPECT_TRUE(own->子技能二可接);

    own->使用子技能一();
    ASSERT_EQ(own->攻击状态, "子技能一");
    arena.Frames(60);
    EXPECT_NEAR(own->当前能量, 20, 2) << "a fifth of the 5-s charge";
    own->是否时停 = true;
    own->时停计时 = 1;
    arena.Frames(1);
    EXPECT_EQ(own->当前能量, 0);
    EXPECT_EQ(own->子技能蓄力计时, 0);
}

// ---- the kill ---------------------------------------------------------------------------------

struct KillCase {
    const char* key;
    float line;
    int health;  // of 1000
    bool dies;
};

TEST_F(CorrathTest, TheExecutionBoxesKillWithinTheirFactorOfTheLine) {
    const KillCase cases[] = {
        {"小斩杀", 0.12f, 143, true},  {"小斩杀", 0.12f, 145, false}, {"小斩杀", 0.22f, 263, true},
        {"小斩杀", 0.22f, 265, false}, {"大斩杀", 0.30f, 389, true},  {"大斩杀", 0.30f, 391, false},
        {"大斩杀", 0.50f, 649, true},  {"大斩杀", 0.50f, 651, false},
    };
    for (const KillCase& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.line) + " at " + std::to_string(c.health));
        (std::string(c.key) == "小斩杀" ? own->斩杀线1 : own->斩杀线2) = c.line;
        foe->当前血量 = c.health;
        foe->复活次数 = 2;
        own->命中回调(c.key, own, foe);
        EXPECT_EQ(foe->当前血量, c.dies ? 0 : c.health);
        EXPECT_EQ(foe->复活次数, c.dies ? 0 : 2);
    }
}

// Two opponents under the line: a scan lists only the first; the small execution's box kills both,
// and one between the mark line and the kill threshold dies too.
TEST_F(CorrathTest, TheSmallExecutionKillsEveryOpponentUnderItsThreshold) {
    占位角色* second = arena.Spawn<占位角色>("占位角色", "敌方", 5);
    ASSERT_NE(second, nullptr);
    second->总血量 = 1000;
    arena.Frames(2);
    own->当前奥义点数 = 1;
    foe->当前血量 = 100;
    second->当前血量 = 130;  // under the kill threshold, above the mark line
    Scan();
    ASSERT_TRUE(own->子技能二可接);
    EXPECT_EQ(own->斩杀目标.size(), 1u);
    own->使用子技能二();
    ASSERT_EQ(own->攻击状态, "子技能二");
    EXPECT_EQ(own->当前奥义点数, 0);
    EXPECT_FALSE(SubTwo());
    ASSERT_TRUE(arena.Until([&] { return own->攻击状态 != "子技能二"; }, 300));
    EXPECT_LE(foe->当前血量, 0);
    EXPECT_LE(second->当前血量, 0);
    EXPECT_TRUE(own->斩杀目标.empty());
}

TEST_F(CorrathTest, TheExecutionUltimateCostsFourPointsAndTurnsSubSkillOneOff) {
    Strengthen();
    own->当前奥义点数 = 4;
    foe->当前血量 = 250;
    Scan();
    ASSERT_TRUE(SubOne());
    EXPECT_FALSE(SubTwo());
    own->使用子技能一();
    EXPECT_EQ(own->攻击状态, "奥义");
    EXPECT_EQ(own->当前奥义点数, 0);
    EXPECT_FALSE(own->子技能二可接);
    EXPECT_FALSE(SubOne());
    ASSERT_TRUE(Idle(1200));
    EXPECT_LE(foe->当前血量, 0) << "25 % is within 39 %";
}

// ---- the charge move --------------------------------------------------------------------------

TEST_F(CorrathTest, TheChargeMoveStrengthensTheExecutionAtItsFifthHit) {
    FoeAt(3);
    own->使用子技能一();
    ASSERT_EQ(own->攻击状态, "子技能一");
    ASSERT_TRUE(arena.Until([&] { return own->子技能蓄力计时 > 0; }, 10));
    EXPECT_NEAR(own->子技能蓄力计时, 5, 0.05f);
    ASSERT_TRUE(arena.Until([&] { return own->是否强化斩杀; }, 600));
    EXPECT_FALSE(own->子技能一可接);
    EXPECT_FALSE(SubOne());
    ASSERT_TRUE(Idle());
    own->使用子技能一();
    EXPECT_EQ(own->攻击状态, "无") << "no points, no target: sub-skill one does nothing now";
}

// Interrupted between its fourth and fifth hits, the move leaves the crit buff running but the
// execution not strengthened, and can be used again.
TEST_F(CorrathTest, AnInterruptedChargeMoveKeepsTheBuffButNotTheStrengthening) {
    const float crit = own->暴击率;
    own->使用子技能一();
    ASSERT_TRUE(arena.Until([&] { return own->暴击率 > crit; }, 600));
    own->攻击状态 = "无";
    own->受击状态 = "僵直";
    own->僵直计时 = 0.3f;
    arena.Frames(1);
    ASSERT_TRUE(Idle());
    EXPECT_FALSE(own->是否强化斩杀);
    EXPECT_EQ(own->暴击率, crit + 10);
    EXPECT_TRUE(own->子技能一可接);
    own->使用子技能一();
    EXPECT_EQ(own->攻击状态, "子技能一");
}

// The stick during the charge, with the normal-attack window open, skips to the finish.
TEST_F(CorrathTest, TheStickSkipsTheCharge) {
    own->使用子技能一();
    ASSERT_TRUE(arena.Until([&] { return own->普攻可接; }, 200));
    arena.director->己方移动按键输入 = {1, 0};
    ASSERT_TRUE(arena.Until([&] { return !own->普攻可接; }, 5));
    arena.director->己方移动按键输入 = {0, 0};
    ASSERT_TRUE(arena.Until([&] { return !own->角色动画->HasPendingPlay(); }, 5));
    EXPECT_EQ(own->攻击状态, "子技能一");
    EXPECT_GE(ClipFrame(*own), 111);
}

TEST_F(CorrathTest, TheCritBuffRaisesTenForEightSecondsAndStacks) {
    const float crit = own->暴击率;
    own->暴击率提升();
    EXPECT_EQ(own->暴击率, crit + 10);
    arena.Frames(4 * 60);
    own->暴击率提升();
    EXPECT_EQ(own->暴击率, crit + 20);
    arena.Frames(4 * 60 + 10);
    EXPECT_EQ(own->暴击率, crit + 10);
    arena.Frames(4 * 60);
    EXPECT_EQ(own->暴击率, crit);
}

TEST_F(CorrathTest, TheChargeHitsSlowAndFrighten) {
    const float speed = foe->移动速度;
    own->命中回调("子技能减速", own, foe);
    EXPECT_NEAR(foe->额外移速, -speed * 0.4f, 0.01f);
    EXPECT_FLOAT_EQ(foe->减速计时, 6);
    foe->替身冷却计时 = 2;
    own->命中回调("子技能恐惧", own, foe);
    EXPECT_FLOAT_EQ(foe->替身冷却计时, 3.5f);
    own->命中回调("别的", own, foe);
}

// ---- the normal chain -------------------------------------------------------------------------

TEST_F(CorrathTest, ARestartWithinTheEnhancedWindowBeginsAtTheThirdStep) {
    own->强化普攻计时 = 1.6f;
    arena.Frames(1);
    EXPECT_NEAR(own->普攻黄条值, own->强化普攻计时 / 1.5f, 0.01f);
    own->使用普攻();
    EXPECT_EQ(own->攻击状态, "普攻3段");
    EXPECT_EQ(own->强化普攻计时, 0);
    ASSERT_TRUE(Idle());
    own->使用普攻();
    EXPECT_EQ(own->攻击状态, "普攻1段");
}

// The strong variant's finisher out of a skill takes 2 s off both skill cooldowns.
TEST_F(CorrathTest, TheStrongFinisherOutOfASkillShortensTheCooldowns) {
    for (bool strong : {false, true}) {
        SCOPED_TRACE(strong);
        ASSERT_TRUE(Idle());
        own->强化形态 = strong ? "强者" : "暂无";
        own->一技能冷却计时 = own->二技能冷却计时 = 0;
        own->使用二技能();
        ASSERT_EQ(own->攻击状态, "二技能1段");
        ASSERT_TRUE(arena.Until([&] { return own->普攻可接; }, 120));
        own->一技能冷却计时 = 5;
        const float two = own->二技能冷却计时;
        own->使用普攻();
        EXPECT_EQ(own->攻击状态, "普攻6段");
        EXPECT_NEAR(own->一技能冷却计时, strong ? 3 : 5, 0.05f);
        EXPECT_NEAR(own->二技能冷却计时, strong ? two - 2 : two, 0.05f);
    }
}

// ---- the wall ---------------------------------------------------------------------------------

TEST_F(CorrathTest, TheWallRisesNearOrFarAndTracksTheOpponent) {
    struct Case {
        bool far;
        float foeAt;  // -1: out of reach
        float wallAt;
        int facing;
    };
    const Case cases[] = {
        {false, -1, 4, 1},
        {true, -1, 12, -1},
        {false, 5, 5 - 2, 1},   // between Corrath and the target
        {true, 10, 10 + 2, -1}, // behind the target
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.far) + " " + std::to_string(c.foeAt));
        ASSERT_TRUE(Idle());
        own->底座位置->SetPosition({0, -2, 0});
        own->设置朝向(1);
        own->一技能冷却计时 = 0;
        own->当前骨墙 = nullptr;
        if (c.foeAt < 0) foe->底座位置->SetPosition({0, 4.5f, 0});
        else FoeAt(c.foeAt);
        own->使用一技能();
        ASSERT_EQ(own->攻击状态, "一技能1段");
        if (c.far) { ASSERT_TRUE(Hold([&] { own->使用一技能(); }, [&] { return own->一技能长按计时 > 0; }, 20)); }
        ASSERT_TRUE(arena.Until([&] { return own->当前骨墙对象() != nullptr; }, 60));
        Corrath特效脚本* wall = own->当前骨墙对象();
        arena.Frames(6);  // the detection box reports
        EXPECT_NEAR(wall->底座变换()->position().x, c.wallAt, 0.3f);
        EXPECT_EQ(wall->攻击方向, c.facing);
        arena.Frames(200);  // the wall box (2.8 s) is gone before the next case
    }
}

// ---- the ultimate -----------------------------------------------------------------------------

TEST_F(CorrathTest, TheUltimateWaitsForItsStrikeAndGoesOnAtFrame130) {
    own->当前奥义点数 = 4;
    own->使用奥义();
    ASSERT_EQ(own->攻击状态, "奥义");
    ASSERT_TRUE(arena.Until([&] { return own->是否动画停止; }, 120));
    ASSERT_TRUE(arena.Until([&] { return !own->是否动画停止 && !own->角色动画->HasPendingPlay(); }, 300));
    EXPECT_GE(ClipFrame(*own), 129);
    EXPECT_EQ(own->攻击状态, "奥义");
}

// The halted ultimate goes on when its strike object is gone before it hands the move back.
TEST_F(CorrathTest, TheUltimateIsReleasedWhenItsStrikeIsGone) {
    own->当前奥义点数 = 4;
    own->使用奥义();
    ASSERT_TRUE(arena.Until([&] { return own->是否动画停止; }, 120));
    std::vector<Corrath特效脚本*> strikes = EffectsPlaying<Corrath特效脚本>(arena.world, "奥义特效");
    ASSERT_EQ(strikes.size(), 1u);
    strikes[0]->对象池销毁();
    arena.Frames(2);
    EXPECT_FALSE(own->是否动画停止);
    ASSERT_TRUE(Idle(600)) << "the clip runs on to its end";
}

// A fighter hit during the halt is released at once, and the strike's hand-back later does not
// pull it into the ultimate again.
TEST_F(CorrathTest, AFighterHitDuringTheHaltIsNotPulledBackIntoTheUltimate) {
    own->当前奥义点数 = 4;
    own->使用奥义();
    ASSERT_TRUE(arena.Until([&] { return own->是否动画停止; }, 120));
    own->受击状态 = "僵直";
    own->僵直计时 = 0.5f;
    arena.Frames(2);
    EXPECT_FALSE(own->是否动画停止);
    EXPECT_EQ(own->攻击状态, "无");
    ASSERT_TRUE(arena.Until([&] { return EffectsPlaying<Corrath特效脚本>(arena.world, "奥义特效").empty(); }, 300));
    EXPECT_NE(own->攻击状态, "奥义");
}

// ---- armour, computer, summon -----------------------------------------------------------------

TEST_F(CorrathTest, ArmourByClip) {
    ExpectArmourByClip(*own, "普攻1段",
                       {{"奥义", 0, false, 3},
                        {"奥义死终", 2, false, 3},
                        {"子技能二", 1, true, 3},
                        {"一技能1段", 0, false, 1},
                        {"子技能一", 2, false, 1},
                        {"二技能1段", 0, true, 0},
                        {"普攻3段", 1, false, 0},
                        {"普攻6段", 2, false, 0},
                        {"普攻3段", 2, true, 2}});
}

TEST_F(CorrathTest, TheHardHookPicksItsMoves) {
    人机控制脚本* ai = own->人机控制器.Get();
    ASSERT_NE(ai, nullptr);
    ai->锁定目标 = foe;
    struct Case {
        const char* state;
        float h, v;
        bool skillOneReady, skillTwoReady;
        const char* expect;
    };
    const Case cases[] = {
        {"攻击", 20, 5, true, true, "一技能1段"},
        {"攻击", 20, 5, false, true, "二技能1段"},
        {"追击", 14, 1, true, true, "二技能1段"},
        {"追击", 12, 1, true, true, "一技能1段"},
        {"追击", 12, 1, false, false, "普攻1段"},
        {"追击", 14, 1, false, false, "无"},
        {"走位", 3, 1, true, true, "子技能一"},
        {"别的", 3, 1, true, true, "无"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.state) + " " + std::to_string(c.h));
        ASSERT_TRUE(Idle());
        own->一技能冷却计时 = c.skillOneReady ? 0 : 5;
        own->二技能冷却计时 = c.skillTwoReady ? 0 : 5;
        own->当前奥义点数 = 0;
        ai->人机状态 = c.state;
        ai->当前水平距离 = c.h;
        ai->当前竖直距离 = c.v;
        own->困难人机自定义(ai);
        EXPECT_EQ(own->攻击状态, c.expect);
        own->攻击状态 = "无";
        arena.Frames(2);
    }
}

TEST_F(CorrathTest, TheUltimateWaitsForASpentSubstitution) {
    人机控制脚本* ai = own->人机控制器.Get();
    ai->锁定目标 = foe;
    ai->人机状态 = "攻击";
    own->一技能冷却计时 = own->二技能冷却计时 = 5;
    own->当前奥义点数 = 4;
    foe->替身冷却计时 = 5;
    own->困难人机自定义(ai);
    EXPECT_EQ(own->攻击状态, "无");
    foe->替身冷却计时 = 10;
    own->困难人机自定义(ai);
    EXPECT_EQ(own->攻击状态, "奥义");
}

TEST_F(CorrathTest, ItsAmbriskPlaysTheStrengthenedClip) {
    own->绑定通灵 = "Ambrisk";
    own->通灵冷却计时 = 0;
    own->使用通灵();
    EXPECT_EQ(own->攻击状态, "通灵");
    arena.Frames(2);
    bool strengthened = false;
    for (通灵特效脚本* s : arena.world.FindObjectsOfType<通灵特效脚本>())
        strengthened = strengthened || (s->特效动画 && s->特效动画->CurrentStateName() == "Ambrisk强化");
    EXPECT_TRUE(strengthened);
    EXPECT_NEAR(own->通灵冷却计时, 40, 0.5f);
}

}  // namespace
