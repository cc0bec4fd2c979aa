/*
 * Checks what the director does when a fighter's health reaches zero or a kill is judged directly:
 * revival in the practice and test modes, an immediate battle end, or a frozen ultimate splash
 * followed by the result. A test usually builds the fighters and the splash object, sets the
 * killer's attack state, and then either steps the world with a victim at zero health or calls the
 * kill check itself. The fixtures share the director and the global state, whose instance pointers
 * decide which deaths count. Time scale is shared too, so durations here depend on whether the
 * game clock or the wall clock is running.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "BattleTestFighter.h"
#include "battle/战斗通用事件.h"
#include "battle/战斗UI管理脚本.h"
#include "battle/显示UI脚本.h"
#include "engine/AnimationClip.h"
#include "engine/Animator.h"
#include "engine/SoundClipLibrary.h"
#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"
#include "engine/World.h"
#include "engine/headless/ScratchDataFolder.h"
#include "fighter/Character.h"
#include "state/ObjectPool.h"
#include "state/全局管理脚本.h"
#include "state/存档读档脚本.h"
#include "state/音频销毁脚本.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class DeathReviveTest : public BattleDirectorFixture {
protected:
    DeathReviveTest() : BattleDirectorFixture("deathrevive") {}

    void SetUp() override { StartDirector(41); }

    // A versus battle with both live instances; the own one's killer rows.
    void Versus() {
        // The two instance pointers matter as much as the fighters themselves: a death settles the
        // battle when it belongs to one of them, while other fighters on the same side are passed
        // over (see OtherDeathsDoNothingHere). Tests that want empty instances skip this helper.
        g_->玩法模式 = 玩法::忍术对战;
        own_ = BattleTestFighter::Make(world_, "己方", {-5, -2, 0});
        foe_ = BattleTestFighter::Make(world_, "敌方", {5, -2, 0}, 1.5f, true);
        g_->己方角色实例 = own_.character;
        g_->敌方角色实例 = foe_.character;
        // Two rows, so the pick between them may differ; tests accept either text but require the
        // picture of the same row, 图甲 with 斩！ and 图乙 with 破！.
        own_.character->奥义图信息 = {{"斩！", "图甲", "音甲"}, {"破！", "图乙", "音乙"}};
        d_->是否战斗状态 = true;
    }

    // Lets the splash run out, then removes both fighters and the splash.
    void FinishAndClearVersus() {
        // Five seconds outlast the splash, which ends between 4.6 and 4.8 seconds in
        // UltimateKillShowsTheSplashThenEnds. Destroying the objects earlier would pull them away
        // from a splash still in progress.
        Run(5);
        world_.Destroy(own_.root);
        world_.Destroy(foe_.root);
        world_.Destroy(splash_);
        // One more frame passes after the destroys, before the next loop pass builds objects with
        // the same names.
        world_.Step(kFrame);
    }

    // The splash object: animator with both states on itself, a text and an image below it.
    void Splash() {
        splash_ = world_.CreateObject("奥义图");
        animator_ = splash_->AddComponent<engine::Animator>();
        animator_->AddClip(Clip("静止"));
        animator_->AddClip(Clip("奥义图晃动"));
        animator_->AddClip(Clip("奥义图破碎"));
        text_ = splash_->CreateChild("文字")->AddComponent<engine::UIText>();
        image_ = splash_->CreateChild("图片")->AddComponent<engine::UIImage>();
        // Starts hidden, so an active splash later proves that the director showed it.
        splash_->SetActive(false);
        d_->奥义图 = splash_;
    }

    BattleTestFighter own_, foe_;
    // Plain pointers to objects that live in the world. After FinishAndClearVersus they refer to
    // destroyed objects until Splash fills them again, so a loop must call Splash in each pass
    // before reading them.
    engine::GameObject* splash_ = nullptr;
    engine::Animator* animator_ = nullptr;
    engine::UIText* text_ = nullptr;
    engine::UIImage* image_ = nullptr;
};

// ---- practice and test revival -------------------------------------------------------------------

class DeathRevivePracticeTest : public DeathReviveTest {
protected:
    // Fighters are spawned by the director from templates instead of being made by hand as in
    // Versus. The mode and both templates must be set before the 角色生成 calls, and the last step
    // gives the new fighters a frame before a test touches them.
    void SetUp() override {
        DeathReviveTest::SetUp();
        own_tpl_ = FighterTemplate("练习己方");
        foe_tpl_ = FighterTemplate("练习敌方");
        g_->己方登场角色 = own_tpl_.get();
        g_->敌方登场角色 = foe_tpl_.get();
        g_->玩法模式 = 玩法::演练模式;
        d_->角色生成("己方");
        d_->角色生成("敌方");
        d_->是否战斗状态 = true;
        world_.Step(kFrame);
    }

    // The global state holds only the raw pointers from get(), so the fixture must keep the
    // templates alive for as long as fighters may be spawned from them.
    std::unique_ptr<engine::GameObject> own_tpl_, foe_tpl_;
};

TEST_F(DeathRevivePracticeTest, PracticeRevivesAfterFourSecondsOfGameTime) {
    for (const char* side : {"己方", "敌方"}) {
        SCOPED_TRACE(side);
        const bool own = std::string(side) == "己方";
        for (int round = 0; round < 2; ++round) {  // however often it happens
            // Read afresh in each round: in round two this is the fighter that was revived in
            // round one, which proves that a revived fighter can die and return again.
            Character* dead = own ? g_->己方角色实例.Get() : g_->敌方角色实例.Get();
            ASSERT_NE(dead, nullptr);
            dead->当前血量 = 0;
            world_.Step(kFrame);
            ASSERT_TRUE(dead->是否死亡);
            EXPECT_TRUE(Alive(side).empty());
            // Brackets the four-second delay: nobody is alive at 3.9 seconds after the death
            // frame, and one fighter is back at 4.05.
            Run(3.9f);
            EXPECT_TRUE(Alive(side).empty());
            Run(0.15f);
            ASSERT_EQ(Alive(side).size(), 1u);
            // Revival makes a new object instead of healing the old one, and the global instance
            // pointer must move to it.
            EXPECT_NE(Alive(side).front(), dead);
            EXPECT_EQ(own ? g_->己方角色实例.Get() : g_->敌方角色实例.Get(), Alive(side).front());
        }
    }
    EXPECT_TRUE(d_->战斗结果.empty());
}

TEST_F(DeathRevivePracticeTest, RevivalWaitsInGameTime) {
    g_->己方角色实例->当前血量 = 0;
    world_.Step(kFrame);
    // Ten seconds of wall clock pass with no game time, so a delay measured in real time would
    // have revived the fighter here. The scale goes back to 1 before the four seconds can elapse.
    engine::Time::SetTimeScale(0);
    Run(10);
    EXPECT_TRUE(Alive("己方").empty());
    engine::Time::SetTimeScale(1);
    Run(4.1f);
    EXPECT_EQ(Alive("己方").size(), 1u);
}

TEST_F(DeathRevivePracticeTest, TestModeRevivesToo) {
    // The mode changes after SetUp has spawned both fighters in practice mode, so only the death
    // and the revival see the test mode.
    g_->玩法模式 = 玩法::测试模式;
    g_->敌方角色实例->当前血量 = 0;
    world_.Step(kFrame);
    Run(4.1f);
    EXPECT_EQ(Alive("敌方").size(), 1u);
}

TEST_F(DeathRevivePracticeTest, CopiesCompanionsAndMobsStayDown) {
    // These three carry a side but are not the live instances in the global state, so their deaths
    // must not start a revival.
    BattleTestFighter copy = BattleTestFighter::Make(world_, "己方");
    BattleTestFighter mob = BattleTestFighter::Make(world_, "敌方");
    BattleTestFighter stray = BattleTestFighter::Make(world_, "路人");
    d_->角色死亡结算(copy.character);
    d_->角色死亡结算(mob.character);
    d_->角色死亡结算(stray.character);
    // The live instance of the other side does not come back for the own side either.
    Character* foe = g_->敌方角色实例.Get();
    // The fighter is still the opposing instance but now claims the own side, so it matches
    // neither side's live instance.
    foe->角色归属 = "己方";
    d_->角色死亡结算(foe);
    Run(4.5f);
    // Two fighters from SetUp plus the three made here. A revival would add a sixth, and 4.5
    // seconds is longer than the four-second delay.
    EXPECT_EQ(world_.FindObjectsOfType<Character>().size(), 5u);
}

// ---- the ultimate-kill check -----------------------------------------------------------------------

TEST_F(DeathReviveTest, KillOutsideAnUltimateEndsAtOnce) {
    Versus();
    Splash();
    // A normal attack is no ultimate, so the result arrives in the same step as the death and the
    // splash stays hidden.
    own_.character->攻击状态 = "普攻1";
    foe_.character->当前血量 = 0;
    world_.Step(kFrame);
    EXPECT_EQ(d_->战斗结果, "胜利");
    EXPECT_FALSE(d_->是否正在奥义图);
    EXPECT_FALSE(splash_->activeSelf());
    EXPECT_EQ(own_.character->当前奥义点数, 2);
}

TEST_F(DeathReviveTest, UltimateKillShowsTheSplashThenEnds) {
    Versus();
    Splash();
    // A later stage such as 奥义二段 counts as an ultimate just as plain 奥义 does in the other tests.
    own_.character->攻击状态 = "奥义二段";
    own_.character->当前奥义点数 = 4;
    foe_.character->当前血量 = 0;
    world_.Step(kFrame);
    EXPECT_EQ(own_.character->当前奥义点数, 5);  // no upper bound here
    EXPECT_TRUE(d_->是否正在奥义图);
    EXPECT_TRUE(splash_->activeSelf());
    EXPECT_TRUE(text_->text == "斩！" || text_->text == "破！");
    EXPECT_EQ(image_->sprite, text_->text == "斩！" ? "图甲" : "图乙");
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
    // The splash sets the time scale to 0, so an animator running on scaled time would never move.
    EXPECT_TRUE(animator_->useUnscaledTime);
    world_.Step(kFrame);
    EXPECT_TRUE(animator_->IsCurrent("奥义图晃动"));
    EXPECT_TRUE(d_->战斗结果.empty());

    // A second ultimate kill while the splash shows starts nothing.
    foe_.character->攻击状态 = "奥义";
    // The argument is the victim; the killer is the live fighter of the other side. The foe
    // therefore gets its point, but the splash in progress is neither restarted nor cut short by a
    // result.
    d_->奥义击杀判断(own_.character);
    EXPECT_EQ(foe_.character->当前奥义点数, 3);
    EXPECT_TRUE(d_->战斗结果.empty());

    Run(4.6f);  // wall clock: the game itself is frozen
    EXPECT_TRUE(d_->战斗结果.empty());
    Run(0.2f);
    EXPECT_EQ(d_->战斗结果, "胜利");
    EXPECT_FALSE(d_->是否正在奥义图);
    EXPECT_FALSE(splash_->activeSelf());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(DeathReviveTest, OpposingUltimateKillOfTheOwnFighter) {
    Versus();
    Splash();
    // A single row makes the text predictable, and it shows that the rows come from the killer,
    // not from the own side.
    foe_.character->奥义图信息 = {{"终！", "图丙", "音丙"}};
    foe_.character->攻击状态 = "奥义";
    own_.character->当前血量 = 0;
    world_.Step(kFrame);
    EXPECT_EQ(text_->text, "终！");
    Run(4.8f);
    // The result is told from the own side's view, so the same kind of kill gives 失败 here and 胜利
    // when the foe dies.
    EXPECT_EQ(d_->战斗结果, "失败");
}

TEST_F(DeathReviveTest, KillerWithoutSplashRowsEndsAtOnceAndKeepsTheFlag) {
    Versus();
    Splash();
    // With no row to show, the battle ends in the death frame, yet 是否正在奥义图 has already been set
    // and stays true.
    own_.character->奥义图信息.clear();
    own_.character->攻击状态 = "奥义";
    foe_.character->当前血量 = 0;
    world_.Step(kFrame);
    EXPECT_EQ(d_->战斗结果, "胜利");
    EXPECT_TRUE(d_->是否正在奥义图);
    EXPECT_FALSE(splash_->activeSelf());
}

TEST_F(DeathReviveTest, OtherDeathsDoNothingHere) {
    Versus();
    BattleTestFighter summon = BattleTestFighter::Make(world_, "敌方");
    d_->角色死亡结算(summon.character);
    EXPECT_TRUE(d_->战斗结果.empty());
    EXPECT_TRUE(d_->是否战斗状态);
}

TEST_F(DeathReviveTest, EmptyInstancesAreTolerated) {
    // Versus is not called, so both instance pointers are empty and the fighter below matches
    // neither of them.
    g_->玩法模式 = 玩法::强者挑战;
    d_->是否战斗状态 = true;
    BattleTestFighter f = BattleTestFighter::Make(world_, "敌方");
    d_->角色死亡结算(f.character);
    d_->显示奥义图(nullptr, nullptr);
    EXPECT_EQ(d_->战斗结果, "平局");
}

TEST_F(DeathReviveTest, SpecialRowOnlyForTheExactOpponent) {
    struct Case {
        const char* victimRoot;
        const char* rowName;
        bool special;
    };
    // The row name must equal the victim's root name once a trailing "(Clone)" is dropped, with
    // case and length both counting: "Dastrel(Clone)" matches "Dastrel" but neither "Dastrel2" nor
    // "dastrel".
    const Case cases[] = {
        {"Dastrel(Clone)", "Dastrel", true},
        {"Dastrel(Clone)", "Dastrel2", false},
        {"Dastrel(Clone)", "dastrel", false},
        {"Dastrel", "Dastrel", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.victimRoot) + " " + c.rowName);
        // Each pass needs a clean flag and result, because a kill judged while the flag is set
        // shows no new splash.
        d_->是否正在奥义图 = false;
        d_->战斗结果.clear();
        Versus();
        Splash();
        foe_.root->name = c.victimRoot;
        // The matching row comes second, so the test also fails if the first row were taken
        // without comparing names.
        own_.character->彩蛋图信息 = {{"别人", "特一", "彩图一", "彩音一"}, {c.rowName, "特二", "彩图二", "彩音二"}};
        own_.character->攻击状态 = "奥义";
        d_->奥义击杀判断(foe_.character);
        if (c.special) {
            EXPECT_EQ(text_->text, "特二");
            EXPECT_EQ(image_->sprite, "彩图二");
        } else {
            EXPECT_TRUE(text_->text == "斩！" || text_->text == "破！");
        }
        FinishAndClearVersus();
    }
}

TEST_F(DeathReviveTest, KillerAtAFifthOfItsHealthShatters) {
    struct Case {
        int health;  // of 10000
        const char* state;
    };
    // The limit is inclusive: 2000 of 10000 is exactly a fifth and shatters, while 2100 is 21
    // percent and only shakes.
    const Case cases[] = {{2000, "奥义图破碎"}, {100, "奥义图破碎"}, {2100, "奥义图晃动"}, {10000, "奥义图晃动"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.health);
        d_->是否正在奥义图 = false;
        d_->战斗结果.clear();
        Versus();
        Splash();
        own_.character->当前血量 = c.health;
        own_.character->攻击状态 = "奥义";
        d_->奥义击杀判断(foe_.character);
        world_.Step(kFrame);  // the animator takes the state as it advances
        EXPECT_TRUE(animator_->IsCurrent(c.state));
        FinishAndClearVersus();
    }
}

TEST_F(DeathReviveTest, TheBattleTimerHoldsDuringTheSplash) {
    Versus();
    Splash();
    d_->战斗倒计时 = 60;
    own_.character->攻击状态 = "奥义";
    d_->奥义击杀判断(foe_.character);
    engine::Time::SetTimeScale(1);  // even were the game running, the timer holds
    Run(1);
    EXPECT_FLOAT_EQ(d_->战斗倒计时, 60);
    // Brings the total to five seconds, so the splash has run out before the fixture is torn down.
    Run(4);
}

TEST_F(DeathReviveTest, TheSplashHoldsTheSoundsThatPlayAndResumesOnlyThose) {
    // The registered length of 60 far exceeds the splash, so the sound cannot reach its own end
    // during the test.
    engine::SoundClipLibrary::Register("测试长音", 60);
    auto player = [&](bool playing) {
        engine::GameObject* o = world_.CreateObject("音频播放器");
        auto* source = o->AddComponent<engine::AudioSource>();
        source->clip = "测试长音";
        auto* holder = o->AddComponent<音频销毁脚本>();
        if (playing) source->Play();  // a player that is not playing goes back to its pool
        world_.Step(kFrame);
        return holder;
    };
    音频销毁脚本* playing = player(true);
    音频销毁脚本* idle = player(false);
    ASSERT_TRUE(playing->音频源->isPlaying());
    Versus();
    Splash();
    own_.character->攻击状态 = "奥义";
    d_->奥义击杀判断(foe_.character);
    // Checked without a step in between: the sounds are held within the call that starts the
    // splash. The flag marks which sources were held, which is how the idle one is left silent at
    // the end.
    EXPECT_TRUE(playing->是否全局暂停);
    EXPECT_TRUE(playing->音频源->isPaused()) << "held in place, not stopped";
    EXPECT_FALSE(idle->是否全局暂停);
    Run(4.8f);
    EXPECT_FALSE(playing->是否全局暂停);
    EXPECT_TRUE(playing->音频源->isPlaying());
    EXPECT_FALSE(playing->音频源->isPaused()) << "it goes on from where it was";
    EXPECT_FALSE(idle->音频源->isPlaying());
}

TEST_F(DeathReviveTest, TheSplashLeavesTheGamePausedWhenThePausePanelIsOpen) {
    auto* panels = world_.CreateObject("战斗UI管理")->AddComponent<战斗UI管理脚本>();
    Versus();
    Splash();
    own_.character->攻击状态 = "奥义";
    foe_.character->当前血量 = 0;
    world_.Step(kFrame);
    ASSERT_TRUE(d_->是否正在奥义图);
    // Opened after the splash has begun, so the director has to look at the panel when the splash
    // ends, not when it starts. The flag clears and the result is set as usual; only the time
    // scale stays at 0.
    panels->是否暂停 = true;
    Run(4.8f);
    EXPECT_FALSE(d_->是否正在奥义图);
    EXPECT_EQ(d_->战斗结果, "胜利");
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
    // The time scale is static engine state and would otherwise stay frozen beyond this test.
    engine::Time::SetTimeScale(1);
}

}  // namespace
