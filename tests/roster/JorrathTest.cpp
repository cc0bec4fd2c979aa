// Jorrath, the clay-bomb fighter: its move tour through every frame row of its own and its
// creatures' tables, its energy economy, the enhancement, the counter, the dragon form with its
// hurt box, the self-destruct, the creatures' motions, the timelines' jump constraints and a fight
// under computer control.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/HUD布局.h"
#include "battle/显示UI脚本.h"
#include "control/人机控制脚本.h"
#include "engine/AnimationClip.h"
#include "engine/Animator.h"
#include "engine/ClipLibrary.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/RenderCollector.h"
#include "engine/SpriteView.h"
#include "engine/UIImage.h"
#include "engine/World.h"
#include "fighter/攻击框.h"
#include "fighter/攻击框行.h"
#include "fighter/纯特效脚本.h"
#include "roster/placeholder/占位角色.h"
#include "roster/village/Jorrath/GrenvolC2龙受击脚本.h"
#include "roster/village/Jorrath/Jorrath.h"
#include "roster/village/Jorrath/Jorrath特效.h"
#include "state/E_人机难度.h"
#include "state/全局管理脚本.h"
#include "tests/roster/RosterTestTools.h"

namespace {

using engine::Vec3;

constexpr float kFps = 60;

// The scene: Jorrath of the own side at x 0 facing right, the placeholder fighter of the other
// side in front of it (standing still: its computer opponent is off), both registered as the
// sides' live fighters.
class JorrathTest : public ::testing::Test {
protected:
    RosterArena arena;
    全局管理脚本* state = nullptr;
    Jorrath* own = nullptr;
    占位角色* foe = nullptr;

    // The manager object exists before either fighter is spawned, and both are registered before
    // the first frame runs. That frame lets the fresh objects start; then their stages are forced
    // to "无" so that each test begins from idle whatever stage the start left them in, and a
    // second frame settles that. A failed assertion here skips the test body, so the tests use the
    // pointers without checking them.
    void SetUp() override {
        state = arena.world.CreateObject("全局管理脚本")->AddComponent<全局管理脚本>();
        own = arena.Spawn<Jorrath>("Jorrath", "己方", 0);
        foe = arena.Spawn<占位角色>("占位角色", "敌方", 6);
        ASSERT_NE(own, nullptr);
        ASSERT_NE(foe, nullptr);
        state->己方角色实例 = own;
        state->敌方角色实例 = foe;
        arena.Frames(1);
        own->攻击状态 = foe->攻击状态 = "无";
        arena.Frames(1);
    }

    // Gives an empty string while the fighter has no animator, so a comparison with a clip name
    // fails instead of crashing.
    std::string Clip() const { return own->角色动画 ? own->角色动画->CurrentStateName() : ""; }
    Vec3 Base(const Character* c) const { return c->底座位置->position(); }

    // Steps until the fighter's stage is "无" again and returns whether that happened in time. The
    // default of 600 frames is ten simulated seconds.
    bool Idle(int frames = 600) {
        return arena.Until([&] { return own->攻击状态 == "无"; }, frames);
    }
    // Steps until `done`, calling `press` every frame (a held button).
    template <class Press, class Done>
    bool Hold(Press&& press, Done&& done, int frames = 600) {
        return arena.Hold(press, done, frames);
    }
    // The dummy stands fresh at x (relative to Jorrath), same depth, able to be hit.
    void PlaceFoe(float dx) {
        // Moves the base and the body to the same point, which removes any height left from a
        // launch. The resets that follow take back what an earlier hit may have left behind: a
        // running hit reaction, invulnerability, the protection counters and lost health. Without
        // them a later strike in the same test could miss or act differently.
        const Vec3 p = Base(own);
        foe->底座位置->SetPosition({p.x + dx, p.y, 0});
        if (foe->角色位置) foe->角色位置->SetPosition({p.x + dx, p.y, 0});
        foe->受击状态 = "无";
        foe->攻击状态 = "无";
        foe->是否无敌 = false;
        foe->无敌层数 = 0;
        foe->无敌持续计时 = 0;
        foe->是否跳跃 = false;
        foe->是否击退 = false;
        foe->当前血量 = foe->总血量;
        foe->浮空保护值 = foe->扫地保护值 = 0;
        foe->浮空保护等级 = 0;
    }
    // Jorrath stands at x, facing right, on the ground.
    void PlaceOwn(float x) {
        own->底座位置->SetPosition({x, -2, 0});
        own->落地();
        own->设置朝向(1);
    }
    // Clears the cooldowns and fills the energy but leaves the ultimate points and the arming
    // alone. Tests that need points set 当前奥义点数 themselves, and an armed fighter stays armed
    // through this call.
    void Ready() {
        own->一技能冷却计时 = own->二技能冷却计时 = own->替身冷却计时 = 0;
        own->当前能量 = 100;
    }
    // The dummy strikes everything around it with a light stagger.
    void FoeStrikes() {
        // The box is 40 wide and spans heights 0 to 20, so the exact distance of the fighter
        // hardly matters. It lasts 0.1 s, six frames, which makes the frame of the call decide
        // whether the hit falls inside a counter window. The reaction is a 0.3 s stagger for an
        // airborne, a standing and a lying target alike.
        foe->生成攻击框(攻击框行{.说明 = "普攻", .伤害 = 50, .强度 = 0, .跟随 = "跟随底座", .宽 = 40, .深 = 6, .持续 = 0.1f,
                                 .高度 = {false, 0, 20}, .浮空 = {"僵直", 0.3f, "空中受击1"},
                                 .站立 = {"僵直", 0.3f, "地面受击1"}, .躺地 = {"僵直", 0.3f, "空中受击1"}});
    }
    // Holds the stick up (y 1) or down (y -1) for the next `frames` frames through the keys.
    void Input(float y, int frames) {
        // Main control stays on after the key is released; a test that wants it off again has to
        // say so. With y 0 this switch is all that happens, since no key is scripted.
        own->是否主控 = true;
        // The key goes down on the next frame, not on the current one: with 400 frames the hold is
        // scripted from now + 1 to now + 401.
        const uint64_t now = arena.runner.framesRun();
        if (y != 0) arena.runner.script.HoldKey(y > 0 ? 'w' : 's', now + 1, now + 1 + frames);
    }
};

// ---- the move tour -----------------------------------------------------------------------------

TEST_F(JorrathTest, TheMoveTourFiresEveryRowOfTheFighterAndCreatureTables) {
    // Entrance.
    own->攻击转阶段("出场", "出场", 0);
    ASSERT_TRUE(Idle());

    // The normal chain with the stick level, then up, then down at the third stage.
    for (float y : {0.0f, 1.0f, -1.0f}) {
        Input(y, 400);
        // Remembers when the held key is let go. The pass waits for this frame before it ends,
        // otherwise the stick of one pass would still be held during the next one.
        const uint64_t release = arena.runner.framesRun() + 400;
        Ready();
        PlaceFoe(8);
        // During the fourth and sixth stages the dummy is put back at distance 8 every frame,
        // because the earlier hits may have pushed it away or launched it. The limit of 380 frames
        // is shorter than the 400 for which the key is held, so the whole chain runs with the
        // stick in one position.
        Hold([&] { own->使用普攻(); if (own->攻击状态 == "普攻4段" || own->攻击状态 == "普攻6段") PlaceFoe(8); },
             [&] { return own->攻击状态 == "普攻8段"; }, 380);
        EXPECT_EQ(own->攻击状态, "普攻8段") << "stick " << y;
        PlaceFoe(6);
        ASSERT_TRUE(Idle());
        arena.Until([&] { return arena.runner.framesRun() >= release; }, 400);
        arena.Frames(60);
    }
    // The passes above switched main control on through Input; the rest of the tour drives the
    // fighter by direct calls.
    own->是否主控 = false;
    // Each stage from the third on, left to land without a further press.
    for (int last = 3; last <= 8; ++last) {
        Ready();
        PlaceFoe(30);
        const std::string stage = "普攻" + std::to_string(last) + "段";
        // The press is repeated every frame only until the wanted stage appears. From then on
        // nothing is pressed, so the stage plays out to idle by itself, which a chain driven on to
        // the eighth stage never shows for the earlier ones.
        ASSERT_TRUE(Hold([&] { own->使用普攻(); }, [&] { return own->攻击状态 == stage; }, 400)) << stage;
        ASSERT_TRUE(Idle());
    }

    // The eighth stage's birds flown out to their end, nobody in their way and the stage edge far.
    Ready();
    own->底座位置->SetPosition({-38, -2, 0});
    own->设置朝向(1);
    PlaceFoe(2);
    // PlaceFoe has already reset the dummy's state; this second move only takes its base from
    // height -2 up to 4.5, out of the birds' way.
    foe->底座位置->SetPosition({-36, 4.5f, 0});
    ASSERT_TRUE(Hold([&] { own->使用普攻(); }, [&] { return own->攻击状态 == "普攻8段"; }, 400));
    ASSERT_TRUE(Idle());
    arena.Frames(40);

    // Substitution (the clay clone explodes on the dummy).
    Ready();
    PlaceFoe(1);
    own->当前奥义点数 = 4;
    own->使用替身();
    EXPECT_EQ(own->攻击状态, "主动替身");
    ASSERT_TRUE(Idle());

    // Skill one from idle.
    Ready();
    own->使用一技能();
    EXPECT_EQ(own->攻击状态, "一技能1段");
    ASSERT_TRUE(Idle());

    // Counters: the centipede follow-up, the grab follow-up, the slide, a success left to run out,
    // and a hit that comes after the window.
    for (int variant = 0; variant < 5; ++variant) {
        Ready();
        PlaceFoe(5);
        arena.Frames(30);
        own->使用二技能();
        ASSERT_EQ(own->攻击状态, "二技能1段");
        ASSERT_TRUE(Hold([&] { own->使用一技能(); }, [&] { return own->攻击状态 == "一技能防反"; }, 60));
        if (variant == 2) {
            // The slide needs no hit: a normal press while the counter clip has its window open is
            // enough, so this variant leaves before the dummy strikes.
            ASSERT_TRUE(Hold([&] { own->使用普攻(); }, [&] { return own->攻击状态 == "一技能滑普攻"; }, 30));
            ASSERT_TRUE(Idle());
            continue;
        }
        if (variant == 4) {
            arena.Frames(20);  // past label 1
            FoeStrikes();
            arena.Frames(4);
            EXPECT_NE(own->攻击状态, "一技能防反成功");
            EXPECT_FALSE(own->是否防反成功);
            arena.Frames(120);
            continue;
        }
        FoeStrikes();  // a hit inside the window
        ASSERT_TRUE(arena.Until([&] { return own->攻击状态 == "一技能防反成功"; }, 4));
        if (variant == 3) {
            ASSERT_TRUE(Idle());
            // Running out without a follow-up must also drop the success flag; left set, it would
            // still count as a counter in the next moves, for instance in the armour level.
            EXPECT_FALSE(own->是否防反成功);
            arena.Frames(120);
            continue;
        }
        // Sub-skills after a success come out in their enhanced form although the counter has
        // disarmed the fighter. The press is repeated because the success stage accepts it only
        // once its window opens, and the loop ends as soon as the stage changes.
        ASSERT_TRUE(Hold([&] { variant == 0 ? own->使用子技能一() : own->使用子技能二(); },
                         [&] { return own->攻击状态 != "一技能防反成功"; }, 120));
        EXPECT_EQ(own->攻击状态, variant == 0 ? "强化子技能1" : "强化子技能2");
        if (variant == 1) PlaceFoe(1.5f);
        ASSERT_TRUE(Idle());
        arena.Frames(200);  // the time stop and the creature end
    }

    // Grounded sub-skills, plain and armed; the snake and the dash need the dummy close.
    struct Sub {
        bool armed;
        int which;
        float at;
    };
    for (const Sub& s : {Sub{false, 1, 10}, Sub{false, 2, 3}, Sub{true, 1, 5}, Sub{true, 2, 1.5f}}) {
        Ready();
        PlaceOwn(0);
        if (s.armed) {
            own->使用二技能();
            ASSERT_TRUE(Idle());
            // Arming has just spent 25 energy and started a cooldown, so both are restored before
            // the sub-skill. The arming itself survives the call.
            Ready();
        }
        PlaceFoe(s.at);
        s.which == 1 ? own->使用子技能一() : own->使用子技能二();
        EXPECT_NE(own->攻击状态, "无") << s.which << (s.armed ? " armed" : "");
        ASSERT_TRUE(Idle());
        arena.Frames(240);
    }

    // Airborne sub-skills from the third normal stage, plain and armed; the clay man once with and
    // once without a target in reach.
    struct Air {
        bool armed;
        int which;
        float at;
    };
    // A distance above 20 only marks the case without a target in reach. The fighter is then
    // placed at x -38 and the dummy 76 further on, at x 38, so the written 40 is not the distance
    // used. The other rows keep the fighter at 0 and use their distance as it stands.
    for (const Air& a : {Air{false, 1, 6}, Air{false, 1, 40}, Air{false, 2, 4}, Air{true, 1, 4}, Air{true, 1, 40}, Air{true, 2, 4}}) {
        Ready();
        PlaceOwn(a.at > 20 ? -38.0f : 0.0f);
        PlaceFoe(30);
        if (a.armed) {
            // Coming from the arming clip, a normal press in its window leads straight to the
            // third stage; the plain branch reaches the same stage from idle through the first and
            // second.
            own->使用二技能();
            ASSERT_TRUE(Hold([&] { own->使用普攻(); }, [&] { return own->攻击状态 == "普攻3段"; }, 120));
        } else {
            ASSERT_TRUE(Hold([&] { own->使用普攻(); }, [&] { return own->攻击状态 == "普攻3段"; }, 120));
        }
        // Both conditions are needed before the sub-skill is pressed: the window lets the stage be
        // left, and being off the ground selects the airborne form.
        ASSERT_TRUE(arena.Until([&] { return own->二技能可接 && !own->着地(); }, 120));
        PlaceFoe(a.at > 20 ? 76.0f : a.at);
        Ready();
        a.which == 1 ? own->使用子技能一() : own->使用子技能二();
        const std::string started = own->攻击状态;
        // With a start position of 0, rfind can only match at the very beginning, so a result of 0
        // means that the stage name starts with these characters; otherwise it is npos.
        EXPECT_EQ(started.rfind("飞天", 0), 0u) << started;
        if (started == "飞天强化子技能2") {
            // Nothing is pressed while waiting. The normal is accepted here only when both aa and
            // the window are set, and it replays part of the same clip, so the stage name stays as
            // it was.
            ASSERT_TRUE(Hold([] {}, [&] { return own->aa && own->普攻可接; }, 120));
            own->使用普攻();
            EXPECT_EQ(own->攻击状态, "飞天强化子技能2");
        }
        ASSERT_TRUE(Idle(900));
        arena.Frames(300);
    }

    // The release of the enhancement: three skill birds, on the dummy and past it.
    for (float at : {8.0f, 40.0f}) {
        Ready();
        PlaceOwn(at > 20 ? -38.0f : 0.0f);
        own->使用二技能();
        ASSERT_TRUE(Idle());
        // The same convention as for the airborne sub-skills: 40 stands for a dummy 76 away, at
        // the other end of the stage, which lets the birds fly past without a target.
        PlaceFoe(at > 20 ? 76.0f : at);
        own->使用二技能();
        EXPECT_EQ(own->攻击状态, "强化普攻");
        ASSERT_TRUE(Idle());
        arena.Frames(120);
    }

    // The plain ultimate, then the transformation and the dragon's moves.
    Ready();
    PlaceFoe(8);
    own->当前奥义点数 = 4;
    own->使用奥义();
    EXPECT_EQ(own->攻击状态, "c3奥义");
    ASSERT_TRUE(Idle());
    arena.Frames(120);

    Ready();
    own->使用二技能();
    ASSERT_TRUE(Idle());
    PlaceFoe(8);
    // The transformation needs at least 50 energy as well as the arming, and arming has spent some
    // of it, so it is refilled just before the press.
    own->当前能量 = 100;
    own->当前奥义点数 = 4;
    own->使用奥义();
    EXPECT_EQ(own->攻击状态, "奥义");
    ASSERT_TRUE(Idle());
    EXPECT_EQ(own->特殊形态, "龙");

    // The dragon loses energy while idle and its moves can spend more, and at zero the form ends.
    // Each of its moves therefore starts from a refill; otherwise the tour could fall back to the
    // human form halfway.
    own->当前能量 = 100;
    PlaceFoe(6);
    ASSERT_TRUE(Hold([&] { own->使用普攻(); }, [&] { return own->攻击状态 == "c2普攻3段"; }, 200));
    ASSERT_TRUE(Idle());
    own->当前能量 = 100;
    PlaceFoe(11);
    own->使用一技能();
    EXPECT_EQ(own->攻击状态, "c2技能");
    ASSERT_TRUE(Idle());
    arena.Frames(120);
    own->当前能量 = 100;
    PlaceFoe(9);
    own->使用二技能();
    EXPECT_EQ(own->攻击状态, "c2技能2");
    ASSERT_TRUE(Idle());
    arena.Frames(120);
    own->当前能量 = 100;
    PlaceFoe(4);
    own->当前奥义点数 = 4;
    own->使用奥义();
    EXPECT_EQ(own->攻击状态, "c2奥义");
    ASSERT_TRUE(Idle());
    EXPECT_EQ(own->特殊形态, "暂无");
    arena.Frames(300);

    // Transform again and let the energy run out: the dragon's exit.
    Ready();
    own->使用二技能();
    ASSERT_TRUE(Idle());
    own->当前奥义点数 = 4;
    own->当前能量 = 100;
    own->使用奥义();
    ASSERT_TRUE(Idle());
    ASSERT_EQ(own->特殊形态, "龙");
    // At 14 energy per second the last point is gone after about five frames, so the exit stage
    // has to appear well within the limit.
    own->当前能量 = 1;
    ASSERT_TRUE(arena.Until([&] { return own->攻击状态 == "c2龙结束"; }, 120));
    ASSERT_TRUE(Idle());

    // The self-destruct (a fighter not under main control: the clip runs to its end).
    Ready();
    own->是否主控 = false;
    own->当前血量 = 2000;
    // One frame is needed for the fighter to notice the low health and unlock the self-destruct;
    // the flag does not change at the moment the health is written.
    arena.Frames(1);
    ASSERT_TRUE(own->是否可以自爆);
    PlaceFoe(4);
    own->一技能冷却计时 = 0;
    own->使用一技能();
    ASSERT_EQ(own->攻击状态, "一技能1段");
    ASSERT_TRUE(Hold([&] { own->使用一技能(); }, [&] { return own->攻击状态 == "c0自爆"; }, 60));
    arena.Until([&] { return own->是否死亡; }, 600);
    EXPECT_TRUE(own->是否死亡);

    // This runs last because it judges everything the tour has done. A row added to one of these
    // tables needs a move above that reaches it, or this check fails.
    for (const char* table : {"Jorrath帧表", "Jorrath龙形帧表", "Jorrath特效帧表"}) ExpectEveryRowFired(table);
}


// ---- energy ------------------------------------------------------------------------------------

using JorrathEnergyTest = JorrathTest;

// The fixture has already run two frames, which explains the tolerance of 0.1 around 50. Sixty
// frames at 0.03 add 1.8. From 99.99, two frames would give 100.05, so the exact 100 proves the
// cap.
TEST_F(JorrathEnergyTest, StartsAt50AndRegenerates1_8PerSecondUpToTheConstant100) {
    EXPECT_NEAR(own->当前能量, 50, 0.1f);
    own->当前能量 = 50;
    arena.Frames(60);
    EXPECT_NEAR(own->当前能量, 51.8f, 0.05f);
    own->当前能量 = 99.99f;
    arena.Frames(2);
    EXPECT_FLOAT_EQ(own->当前能量, 100);
}

TEST_F(JorrathEnergyTest, Below25TheSkillTwoIsLockedAndNoSubSkillOrArmingStarts) {
    struct Case {
        float energy;
        bool locked;
    };
    for (const Case& c : {Case{24.9f, true}, Case{25, false}}) {
        // The lock is worked out during a frame, and that frame also regenerates 0.03. Starting at
        // 24.87 therefore tests the lock at 24.9, and 24.97 tests it at 25, which is the lowest
        // value that unlocks.
        own->当前能量 = c.energy - 1.8f / kFps;  // one frame of regeneration brings it to the value
        arena.Frames(1);
        EXPECT_EQ(own->二技能禁用, c.locked) << c.energy;
        // Written again exactly, because the sub-skill compares the energy itself at the press and
        // a rounding error from the addition could land on the wrong side of 25.
        own->当前能量 = c.energy;
        own->使用子技能一();
        EXPECT_EQ(own->攻击状态 != "无", !c.locked) << c.energy;
        own->攻击状态 = "无";
        own->当前能量 = c.energy;
        own->使用二技能();
        EXPECT_EQ(own->是否强化下次技能, !c.locked) << c.energy;
        // Takes back the arming, the stage and the cooldown, so that the next case starts like the
        // first one.
        own->是否强化下次技能 = false;
        own->攻击状态 = "无";
        own->二技能冷却计时 = 0;
    }
}

// The first skill-one stage adds 25 and then 10 with no cap of its own; the base's upkeep of the
// next frame cuts the energy to 总能量, and regeneration never lifts it past 100.
TEST_F(JorrathEnergyTest, TheFirstSkillStageGainsLastOnlyUntilTheNextFramesUpkeep) {
    own->当前能量 = 96;
    own->使用一技能();
    ASSERT_EQ(own->攻击状态, "一技能1段");
    float peak = 0;
    int framesAbove = 0;
    for (int i = 0; i < 40; ++i) {
        arena.Frames(1);
        peak = std::max(peak, own->当前能量);
        // Counts the frames that end above the cap. There are two gains, so a count of two is
        // allowed; a higher one would mean that a surplus had survived the next upkeep. The first
        // gain from 96 reaches about 121, which is why the peak must exceed 120.
        if (own->当前能量 > 100) ++framesAbove;
    }
    EXPECT_GT(peak, 120) << "96 + 25 at label 1";
    EXPECT_LE(framesAbove, 2) << "each gain above the cap lasts one frame";
    EXPECT_FLOAT_EQ(own->当前能量, 100);
}

// 99 is a floor and not a fixed result: 10 and 98.9 are both raised to 99, while 99.5 stays as it
// is.
TEST_F(JorrathEnergyTest, CooldownResetRaisesTheEnergyTo99) {
    for (float before : {10.0f, 98.9f, 99.5f}) {
        own->当前能量 = before;
        own->冷却重置();
        EXPECT_FLOAT_EQ(own->当前能量, std::max(before, 99.0f)) << before;
    }
}

// ---- the enhancement -----------------------------------------------------------------------------

using JorrathEnhancementTest = JorrathTest;

TEST_F(JorrathEnhancementTest, ArmingCosts25ShowsTheAuraAndOnlyALaterPressReleasesTheEnhancedAttack) {
    ASSERT_NE(own->爆气, nullptr);
    EXPECT_FALSE(own->爆气->activeSelf());
    own->当前能量 = 60;
    // No frame runs between this press and the checks after it, so the energy is exactly 60 - 25 =
    // 35 and the cooldown has not started to count down.
    own->使用二技能();
    EXPECT_EQ(own->攻击状态, "二技能1段");
    EXPECT_TRUE(own->是否强化下次技能);
    EXPECT_FLOAT_EQ(own->当前能量, 35);
    EXPECT_FLOAT_EQ(own->二技能冷却计时, 4);
    EXPECT_TRUE(own->爆气->activeSelf());
    arena.Frames(3);
    own->使用二技能();
    EXPECT_EQ(own->攻击状态, "二技能1段") << "the second quick press does nothing";
    ASSERT_TRUE(Idle());
    EXPECT_TRUE(own->是否强化下次技能);
    // Once the arming clip has ended the same button releases the attack. Nothing resets the
    // cooldown of 4 before this press: the release is a second use of the armed state and not a
    // new arming.
    own->使用二技能();
    EXPECT_EQ(own->攻击状态, "强化普攻");
    EXPECT_FALSE(own->是否强化下次技能);
    EXPECT_FALSE(own->爆气->activeSelf());
}

TEST_F(JorrathEnhancementTest, SubSkillsPickTheirFormByHeightAndArming) {
    struct Case {
        int which;
        bool airborne;
        bool armed;
        const char* stage;
    };
    const Case cases[] = {
        {1, false, false, "子技能1"},       {1, false, true, "强化子技能1"},
        {1, true, false, "飞天子技能1"},    {1, true, true, "飞天强化子技能1"},
        {2, false, false, "子技能2"},       {2, false, true, "强化子技能2"},
        {2, true, false, "飞天子技能2"},    {2, true, true, "飞天强化子技能2"},
    };
    // The eight rows are all combinations of button, height and arming. The price does not depend
    // on the form: each press takes 25 from 80 and leaves 55. Height and arming are written
    // directly, so no earlier move has to lead into the state.
    for (const Case& c : cases) {
        own->攻击状态 = "无";
        own->当前能量 = 80;
        own->是否强化下次技能 = c.armed;
        own->浮空高度 = c.airborne ? 3 : 0;
        c.which == 1 ? own->使用子技能一() : own->使用子技能二();
        EXPECT_EQ(own->攻击状态, c.stage);
        EXPECT_FLOAT_EQ(own->当前能量, 55) << c.stage;
        EXPECT_FALSE(own->是否强化下次技能) << c.stage << ": every sub-skill disarms";
        arena.Frames(1);
    }
}

TEST_F(JorrathEnhancementTest, TheUltimateTransformsOnlyWhenArmedWith50EnergyOnTheGround) {
    struct Case {
        const char* form;
        bool armed;
        float energy;
        bool airborne;
        const char* stage;
    };
    // The first two rows hold the energy limit: 50 transforms and 49 gives the plain ultimate. The
    // third has arming and energy enough but is in the air, which also gives the plain one. In the
    // last row the dragon has its own ultimate without being armed.
    const Case cases[] = {
        {"暂无", true, 50, false, "奥义"},  {"暂无", true, 49, false, "c3奥义"}, {"暂无", true, 80, true, "c3奥义"},
        {"暂无", false, 80, false, "c3奥义"}, {"龙", false, 80, false, "c2奥义"},
    };
    for (const Case& c : cases) {
        own->攻击状态 = "无";
        own->特殊形态 = c.form;
        own->是否强化下次技能 = c.armed;
        own->当前能量 = c.energy;
        own->浮空高度 = c.airborne ? 3 : 0;
        own->当前奥义点数 = 4;
        own->使用奥义();
        EXPECT_EQ(own->攻击状态, c.stage) << c.form << " " << c.energy;
        // The press takes all four points, not just one, while the energy is only a condition and
        // stays untouched.
        EXPECT_EQ(own->当前奥义点数, 0);
        EXPECT_FLOAT_EQ(own->当前能量, c.energy) << "the ultimate spends no energy";
    }
}

// The normal chain: the first matching row wins; a row marked with the window needs 普攻可接.
TEST_F(JorrathEnhancementTest, TheNormalChainFollowsItsRowsInOrder) {
    struct Case {
        const char* from;
        bool window;
        const char* to;
    };
    // Stage and window are written by hand and no frame runs between the cases, so only the lookup
    // is tested and no clip can change the state. The third row shows that a press outside the
    // window is ignored, and the eighth stage has no successor even with the window open.
    const Case cases[] = {
        {"无", false, "普攻1段"},          {"普攻1段", true, "普攻2段"},       {"普攻1段", false, "普攻1段"},
        {"普攻2段", true, "普攻3段"},      {"普攻3段", true, "普攻4段"},       {"普攻4段", true, "普攻5段"},
        {"普攻5段", true, "普攻6段"},      {"普攻6段", true, "普攻7段"},       {"普攻7段", true, "普攻8段"},
        {"普攻8段", true, "普攻8段"},      {"二技能1段", true, "普攻3段"},     {"强化普攻", true, "普攻3段"},
        {"飞天子技能2", true, "普攻4段"},  {"一技能防反", true, "一技能滑普攻"}, {"一技能滑普攻", true, "普攻4段"},
        {"子技能2命中", true, "普攻3段"},
    };
    for (const Case& c : cases) {
        own->攻击状态 = c.from;
        own->普攻可接 = c.window;
        own->使用普攻();
        EXPECT_EQ(own->攻击状态, c.to) << "from " << c.from;
        // Only checks rows that really changed the stage with the window open. Where the stage
        // stays the same, as from the eighth one, the expression is false anyway and the window is
        // not judged.
        EXPECT_FALSE(own->普攻可接 && c.window && std::string(c.to) != c.from) << "the row clears the window";
    }
}

TEST_F(JorrathEnhancementTest, TheCarrierBirdDashReplaysFromFrame100OnANormalPress) {
    // The stage is entered directly and the two flags are set by hand, so the test does not have
    // to wait for the clip to offer the replay.
    own->攻击转阶段("飞天强化子技能2", "飞天强化子技能2", 0);
    arena.Frames(2);
    own->aa = true;
    own->普攻可接 = true;
    own->使用普攻();
    EXPECT_FALSE(own->aa);
    arena.Frames(1);
    ASSERT_EQ(Clip(), "飞天强化子技能2");
    // Normalized time multiplied by the clip length gives seconds. Clip frames count 30 to the
    // second, so frame 100 lies at about 3.33 s; the tolerance of 0.05 covers the one simulated
    // frame that has run since the jump.
    const float seconds = own->角色动画->NormalizedTime() * own->角色动画->CurrentClipLength();
    EXPECT_NEAR(seconds, 100.0f / 30, 0.05f);
}

// ---- the counter -----------------------------------------------------------------------------------

using JorrathCounterTest = JorrathTest;

TEST_F(JorrathCounterTest, SkillOneIsTheCounterInTheArmingClipAndTheFirstStageFromIdle) {
    own->使用一技能();
    EXPECT_EQ(own->攻击状态, "一技能1段");
    EXPECT_FLOAT_EQ(own->一技能冷却计时, 6);
    ASSERT_TRUE(Idle());
    Ready();
    own->使用二技能();
    // The press is repeated because the arming clip does not have to accept the counter on its
    // first frame. The same button thus gives another move, with a cooldown of 8 instead of 6,
    // depending on the stage in which it is pressed.
    ASSERT_TRUE(Hold([&] { own->使用一技能(); }, [&] { return own->攻击状态 != "二技能1段"; }, 60));
    EXPECT_EQ(own->攻击状态, "一技能防反");
    EXPECT_FLOAT_EQ(own->一技能冷却计时, 8);
    EXPECT_FALSE(own->是否强化下次技能) << "the counter disarms";
}

TEST_F(JorrathCounterTest, AHitInsideTheWindowFreezesTheFoeAndPutsTheFighterNextToIt) {
    struct Case {
        int waitFrames;
        bool success;
    };
    // The dummy strikes one frame after the counter starts, which is inside the window, or twenty
    // frames after, when the window has closed.
    for (const Case& c : {Case{1, true}, Case{20, false}}) {
        Ready();
        PlaceOwn(0);
        PlaceFoe(8);
        own->使用二技能();
        ASSERT_TRUE(Hold([&] { own->使用一技能(); }, [&] { return own->攻击状态 == "一技能防反"; }, 60));
        arena.Frames(c.waitFrames);
        FoeStrikes();
        // The result is ignored on purpose: in the late case the success stage must not come, so
        // the wait runs out there, and the flag checked next tells the two cases apart.
        arena.Until([&] { return own->攻击状态 == "一技能防反成功"; }, 4);
        EXPECT_EQ(own->是否防反成功, c.success) << c.waitFrames;
        if (c.success) {
            EXPECT_TRUE(foe->是否时停);
            arena.Frames(2);
            // With the dummy at 8 and the fighter facing right, the fighter ends near x 5.
            EXPECT_NEAR(Base(own).x, Base(foe).x - 3, 0.5f) << "3 short of the foe along the facing";
        }
        Idle();
        arena.Frames(90);
    }
}

// An opposing-side Jorrath counters onto the fighter of the own side, not onto the registered
// enemy instance (itself); without a live opponent it stays where it is.
TEST_F(JorrathCounterTest, TheCounterTeleportsToTheFightersOwnOpponentAndStaysWithoutOne) {
    // The rival takes the registered enemy place from the placeholder, so an opposing fighter that
    // simply looked up the enemy instance would find itself and stay near x 10. It must use the
    // other side's entry instead: with the opponent at -5 and the rival facing left, it ends at
    // -2.
    Jorrath* rival = arena.Spawn<Jorrath>("Jorrath", "敌方", 10);
    ASSERT_NE(rival, nullptr);
    state->敌方角色实例 = rival;
    arena.Frames(2);
    rival->攻击状态 = "无";
    own->底座位置->SetPosition({-5, -2, 0});
    rival->攻击转阶段("一技能防反成功", "一技能防反成功", 0);
    arena.Frames(2);
    EXPECT_NEAR(Base(rival).x, -5 + 3, 0.5f) << "facing left, 3 short of its opponent";

    own->攻击转阶段("一技能防反成功", "一技能防反成功", 0);
    // The placeholder still stands in the world but is no longer registered. The fighter must
    // therefore go by the registration and leave its position alone when that is null.
    state->敌方角色实例 = nullptr;
    const float before = Base(own).x;
    arena.Frames(2);
    EXPECT_NEAR(Base(own).x, before, 0.5f) << "no opponent: no teleport";
}

TEST_F(JorrathCounterTest, TheGrabFollowUpTeleportsTwoShortOfTheOpponent) {
    PlaceOwn(-10);
    PlaceFoe(15);
    // Builds the moment after a successful counter by hand: the stage, the success flag, the open
    // window and energy above the price of 25. The teleport is checked without running a frame, so
    // the press itself has to move the fighter, here from -10 to 13, two short of the dummy at 15.
    own->攻击状态 = "一技能防反成功";
    own->是否防反成功 = true;
    own->二技能可接 = true;
    own->当前能量 = 60;
    own->使用子技能二();
    EXPECT_EQ(own->攻击状态, "强化子技能2");
    EXPECT_NEAR(Base(own).x, Base(foe).x - 2, 1e-3f);
    EXPECT_FLOAT_EQ(own->当前能量, 35);
}

// ---- armour ------------------------------------------------------------------------------------

TEST_F(JorrathTest, ArmourFollowsTheClipAndTheCounterFlag) {
    struct Case {
        const char* clip;
        bool countered;
        int before;
        int after;
    };
    // The starting levels lie above as well as below the results, which shows that the update sets
    // the level in both directions, such as 2 down to 0 for the enhanced attack. The counter flag
    // lifts the grounded sub-skill from 1 to 2 but leaves the airborne one at 1.
    const Case cases[] = {
        {"c2待机", false, 0, 3},       {"c0自爆", false, 2, 3},     {"奥义", false, 1, 3},
        {"一技能防反", false, 0, 2},   {"子技能1", true, 0, 2},     {"子技能1", false, 0, 1},
        {"一技能1段", false, 0, 1},    {"飞天子技能2", true, 0, 1}, {"普攻3段", false, 1, 0},
        {"强化普攻", false, 2, 0},     {"普攻5段", false, 0, 0},
    };
    for (const Case& c : cases) {
        own->攻击状态 = "测试";  // a stage, so the base's idle rule leaves the level alone
        // Only the clip name is written and no clip is played; the update reads it and is called
        // directly, so no frame can change the inputs in between.
        own->当前动画名 = c.clip;
        own->是否防反成功 = c.countered;
        own->霸体等级 = c.before;
        own->是否霸体 = false;
        own->霸体更新();
        EXPECT_EQ(own->霸体等级, c.after) << c.clip << (c.countered ? " after a counter" : "");
    }
}

TEST_F(JorrathTest, TheActiveSubstitutionNeedsAPointTheGroundAndNoUltimate) {
    own->当前奥义点数 = 2;
    own->使用替身();
    EXPECT_EQ(own->攻击状态, "主动替身");
    EXPECT_EQ(own->当前奥义点数, 1);
    EXPECT_FLOAT_EQ(own->替身冷却计时, 5);
    EXPECT_TRUE(own->是否无敌);
    ASSERT_TRUE(Idle());
    // The cooldown is cleared so that the height is what stops the next press, not the wait left
    // over from the first substitution.
    own->替身冷却计时 = 0;
    own->浮空高度 = 3;
    own->使用替身();
    EXPECT_EQ(own->攻击状态, "无") << "airborne and not hit: nothing";
}

// ---- the switch-in icons -------------------------------------------------------------------------

// A battle HUD bound to Jorrath of the own side.
class JorrathHudTest : public ::testing::Test {
protected:
    RosterArena arena;
    显示UI脚本* hud = nullptr;
    Jorrath* own = nullptr;

    void SetUp() override {
        auto* state = arena.world.CreateObject("全局管理脚本")->AddComponent<全局管理脚本>();
        // The device type is set before the HUD is created, and the fighter is bound before the
        // first frame. This fixture has no opponent.
        state->设备显示类型 = "手机";
        hud = HUD布局::创建战斗HUD(arena.world);
        ASSERT_NE(hud, nullptr);
        own = arena.Spawn<Jorrath>("Jorrath", "己方", 0);
        ASSERT_NE(own, nullptr);
        hud->UI绑定(own, "己方");
        arena.Frames(1);
        own->攻击状态 = "无";
    }
    // A missing image gives "?", which shows up in the failure message instead of a null access.
    static std::string Sprite(const engine::Ref<engine::UIImage>& image) { return image ? image->sprite : "?"; }
    static bool Shown(const engine::Ref<engine::UIImage>& image) {
        // Asks for activity in the whole hierarchy, so an icon whose parent button is switched off
        // also counts as hidden.
        return image && image->gameObject()->activeInHierarchy();
    }
};

TEST_F(JorrathHudTest, TheSwitchInShowsTheSetOfTheFirstFrame) {
    struct Set {
        std::string skill1, skill2, ultimate, sub1, sub2, energy, substitution;
    };
    auto read = [&] {
        return Set{Sprite(hud->己方一技能图标), Sprite(hud->己方二技能图标), Sprite(hud->己方奥义图标),
                   Sprite(hud->己方子技能一图标), Sprite(hud->己方子技能二图标), Sprite(hud->己方角色能量条),
                   Sprite(hud->己方替身图标)};
    };
    // The set is read first as the reference. Each image is then overwritten with "other", and the
    // switch-in is called without a frame after it, so 切换上场 itself has to write every icon again;
    // the per-frame update cannot hide an omission.
    const Set first = read();
    EXPECT_EQ(first.skill1, own->图标(0));
    EXPECT_EQ(first.sub2, own->图标(4));
    EXPECT_EQ(first.energy, own->图标(5));
    EXPECT_EQ(first.substitution, own->图标(7));
    for (auto* image : {hud->己方一技能图标.Get(), hud->己方二技能图标.Get(), hud->己方奥义图标.Get(),
                        hud->己方子技能一图标.Get(), hud->己方子技能二图标.Get(), hud->己方角色能量条.Get(),
                        hud->己方替身图标.Get()})
        if (image) image->sprite = "other";
    own->切换上场();
    const Set again = read();
    EXPECT_EQ(again.skill1, first.skill1);
    EXPECT_EQ(again.skill2, first.skill2);
    EXPECT_EQ(again.ultimate, first.ultimate);
    EXPECT_EQ(again.sub1, first.sub1);
    EXPECT_EQ(again.sub2, first.sub2);
    EXPECT_EQ(again.energy, first.energy);
    EXPECT_EQ(again.substitution, first.substitution);
}

TEST_F(JorrathHudTest, TheButtonIconsFollowEnergyHeightArmingAndTheSelfDestruct) {
    struct Case {
        const char* name;
        float energy;
        bool armed, airborne, selfDestruct;
        int skill1, skill2, ultimate, sub1, sub2;  // -1: the sub-skill buttons are hidden
    };
    // The numbers are indices for own->图标, and one index can serve several buttons: 13 is the
    // second skill's icon when armed on the ground or below 25 energy, and the first sub-skill's
    // icon in the air. The two armed rows differ only in energy, and only the ultimate's icon
    // reacts to it: 9 at 60 and 2 at 40.
    const Case cases[] = {
        {"plain", 60, false, false, false, 0, 1, 2, 3, 4},
        {"armed with 50", 60, true, false, false, 8, 13, 9, 10, 7},
        {"armed below 50", 40, true, false, false, 8, 13, 2, 10, 7},
        {"airborne", 60, false, true, false, 0, 1, 2, 13, 14},
        {"airborne armed", 60, true, true, false, 0, 1, 2, 11, 12},
        {"self-destruct ready", 60, false, false, true, 16, 1, 2, 3, 4},
        {"below 25", 24.9f, false, false, false, -1, 13, 2, -1, -1},
    };
    for (const Case& c : cases) {
        own->是否可以自爆 = c.selfDestruct;
        // Flag and health are set together. The fighter sets the flag itself below 30 % health and
        // never clears it, so each case writes it anew, and full health keeps it off in the other
        // rows.
        own->当前血量 = c.selfDestruct ? 2000 : own->总血量;
        own->是否强化下次技能 = c.armed;
        hud->己方一技能图标->sprite = "before";
        own->攻击状态 = "测试";  // inside a move, so that a raised fighter is not landed
        if (c.airborne) own->滞空(3);
        else own->落地();
        // The frames need time to update the buttons while regeneration may go on. In the last
        // case the energy can reach 24.87 + 0.06 = 24.93, and after the rewrite 24.9 + 0.03 =
        // 24.93, so it stays below 25 throughout.
        own->当前能量 = c.energy - 1.8f / kFps;
        arena.Frames(2);
        own->当前能量 = c.energy;
        arena.Frames(1);
        // The marker "before" proves a write that does not happen: below 25 energy the first
        // skill's icon must be left alone, which a comparison with a real icon could not show.
        if (c.skill1 >= 0) EXPECT_EQ(Sprite(hud->己方一技能图标), own->图标(c.skill1)) << c.name;
        else EXPECT_EQ(Sprite(hud->己方一技能图标), "before") << c.name << ": left as it was";
        EXPECT_EQ(Sprite(hud->己方二技能图标), own->图标(c.skill2)) << c.name;
        EXPECT_EQ(Sprite(hud->己方奥义图标), own->图标(c.ultimate)) << c.name;
        EXPECT_EQ(own->二技能禁用, c.energy < 25) << c.name;
        if (c.sub1 < 0) {
            EXPECT_FALSE(Shown(hud->己方子技能一图标)) << c.name;
            EXPECT_FALSE(Shown(hud->己方子技能二图标)) << c.name;
        } else {
            EXPECT_TRUE(Shown(hud->己方子技能一图标)) << c.name;
            EXPECT_EQ(Sprite(hud->己方子技能一图标), own->图标(c.sub1)) << c.name;
            EXPECT_EQ(Sprite(hud->己方子技能二图标), own->图标(c.sub2)) << c.name;
        }
    }
}

// ---- the dragon --------------------------------------------------------------------------------

class JorrathDragonTest : public JorrathTest {
protected:
    // Armed with full energy on the ground, the ultimate transforms the fighter.
    void Transform() {
        Ready();
        own->使用二技能();
        ASSERT_TRUE(Idle());
        own->当前能量 = 100;
        own->当前奥义点数 = 4;
        own->使用奥义();
        ASSERT_EQ(own->攻击状态, "奥义");
        // Returns at the moment the form changes, while the transformation clip is still running.
        // Tests that need the dragon standing idle wait for that themselves.
        ASSERT_TRUE(arena.Until([&] { return own->特殊形态 == "龙"; }, 200));
    }
};

TEST_F(JorrathDragonTest, Label54TransformsWithFullEnergyAndTheForest) {
    Transform();
    EXPECT_FLOAT_EQ(own->当前能量, 100);
    ASSERT_NE(own->树林, nullptr);
    EXPECT_TRUE(own->树林->gameObject()->activeInHierarchy());
    ASSERT_TRUE(Idle());
    arena.Frames(2);
    EXPECT_EQ(Clip(), "c2待机");
    EXPECT_EQ(own->霸体等级, 3);
    // The cooldowns are cleared so that only the form can be the reason for the refusal.
    own->秘卷冷却计时 = own->通灵冷却计时 = 0;
    own->使用秘卷();
    own->使用通灵();
    EXPECT_EQ(own->攻击状态, "无") << "no scroll or summon as a dragon";
}

TEST_F(JorrathDragonTest, IdleDrains14PerSecondAndTheExitWaitsForTheAttackToEnd) {
    Transform();
    ASSERT_TRUE(Idle());
    // One second costs 14 and leaves 76; the tolerance of 0.3 is a little more than one frame's
    // drain of 0.23.
    own->当前能量 = 90;
    arena.Frames(60);
    EXPECT_NEAR(own->当前能量, 90 - 14, 0.3f);

    // The dragon's first normal stage costs 10, so 13 leaves 3. The energy is then set to 0 by
    // hand while the stage is running, to catch an exit that would cut the attack off.
    own->当前能量 = 13;
    own->使用普攻();
    ASSERT_EQ(own->攻击状态, "c2普攻1段");
    EXPECT_FLOAT_EQ(own->当前能量, 3);
    own->当前能量 = 0;
    arena.Frames(2);
    EXPECT_EQ(own->特殊形态, "龙") << "the exit waits while the dragon attacks";
    EXPECT_EQ(own->攻击状态, "c2普攻1段");
    ASSERT_TRUE(arena.Until([&] { return own->攻击状态 == "c2龙结束"; }, 120));
    EXPECT_EQ(own->特殊形态, "暂无");
    ASSERT_TRUE(Idle());
    own->当前能量 = 50;
    arena.Frames(60);
    EXPECT_NEAR(own->当前能量, 51.8f, 0.1f) << "regeneration is back";
}

TEST_F(JorrathDragonTest, TheDragonUltimateEndsTheFormAtLabel4AndReturnsTheForestAtLabel7) {
    Transform();
    ASSERT_TRUE(Idle());
    // The plain pointer is kept because the fighter drops its own reference when the forest goes
    // back. The pooled object still exists, only inactive, so it can be examined afterwards.
    纯特效脚本* forest = own->树林.Get();
    ASSERT_NE(forest, nullptr);
    own->当前奥义点数 = 4;
    own->使用奥义();
    ASSERT_EQ(own->攻击状态, "c2奥义");
    // The form ends before the move does: energy and form are gone at this point, but the stage
    // must go on until its last strikes and the return of the forest.
    ASSERT_TRUE(arena.Until([&] { return own->特殊形态 == "暂无"; }, 200));
    EXPECT_FLOAT_EQ(own->当前能量, 0);
    EXPECT_EQ(own->攻击状态, "c2奥义") << "the remaining frames still strike";
    ASSERT_TRUE(arena.Until([&] { return own->树林 == nullptr; }, 200));
    EXPECT_FALSE(forest->gameObject()->activeInHierarchy());
    ASSERT_TRUE(Idle());
}

// A forest that went back to its pool by itself and was handed out again is not the fighter's
// forest any more: the release leaves the new use alone.
TEST_F(JorrathDragonTest, AForestAlreadyBackInItsPoolIsNeverReturnedTwice) {
    Transform();
    ASSERT_TRUE(Idle());
    纯特效脚本* forest = own->树林.Get();
    ASSERT_NE(forest, nullptr);
    engine::GameObject* object = forest->gameObject();
    // Sends the forest back behind the fighter's back. The next frame has to clear the fighter's
    // reference, since from then on the object may be given to somebody else.
    forest->对象池销毁();
    arena.Frames(1);
    EXPECT_EQ(own->树林, nullptr) << "cleared once it is back in its pool";
    for (int i = 0; i < 40 && !object->activeInHierarchy(); ++i)
        own->生成纯(1, {0, 0}, 1, "烟雾");  // until the pool hands the same object out again
    ASSERT_TRUE(object->activeInHierarchy());
    arena.Frames(1);
    // Restores by hand the state that the clearing normally prevents: a reference to an object
    // that is active again, but as something else. The release must tell this from its own forest;
    // going by the object alone would make the smoke vanish.
    own->树林 = forest;  // a stale reference to the object now used by the smoke
    own->回收树林();
    EXPECT_EQ(own->树林, nullptr);
    EXPECT_TRUE(object->activeInHierarchy()) << "the smoke is not the forest";
}

TEST_F(JorrathDragonTest, TheHurtBoxCostsFourEnergyForALaunchingOpposingBoxInReach) {
    struct Case {
        const char* name;
        const char* airborne;
        bool ownSide;
        float low, high;
        float cost;
    };
    // Each row without a cost changes one condition of the first: the reaction is only a stagger,
    // the box belongs to the dragon's own side, or its height band of 20 to 30 lies above the
    // reach.
    const Case cases[] = {
        {"launch", "击飞", false, 0, 10, 4},       {"float", "浮空", false, 0, 10, 4},
        {"stagger", "僵直", false, 0, 10, 0},      {"own side", "击飞", true, 0, 10, 0},
        {"band out of reach", "击飞", false, 20, 30, 0},
    };
    Transform();
    ASSERT_TRUE(Idle());
    for (const Case& c : cases) {
        own->攻击状态 = "测试";  // no idle drain while measuring
        own->当前能量 = 80;
        Character* striker = c.ownSide ? static_cast<Character*>(own) : foe;
        const Vec3 at = Base(own);
        striker->生成攻击框(攻击框行{.说明 = "普攻", .伤害 = 0, .强度 = 0, .宽 = 3, .深 = 3, .持续 = 0.3f,
                                     .高度 = {false, c.low, c.high}, .浮空 = {c.airborne, 1, "空中受击1"},
                                     .站立 = {"暂无", 0, "受击动作"}, .躺地 = {"暂无", 0, "受击动作"}});
        // The box stands where it was spawned: move it onto the dragon.
        for (攻击框* box : arena.world.FindObjectsOfType<攻击框>()) box->transform()->SetPosition(at);
        // The box lasts 0.3 s, 18 frames, so these 20 cover the whole contact. A cost of 4 for
        // each frame would take far more than the expected 80 - 4 = 76.
        arena.Frames(20);
        EXPECT_NEAR(own->当前能量, 80 - c.cost, 1e-3f) << c.name << ": once per entry";
        arena.Frames(20);
    }
}

TEST(JorrathHurtBoxTest, TheBandsOverlapAsClosedIntervalsInEitherOrder) {
    struct Case {
        float x1, x2, y1, y2;
        bool hit;
    };
    // The first two values are one band, the last two the other. Bands that only touch, 0 to 5 and
    // 5 to 9, count as a hit, while 4.9 against 5 does not. The second row gives both bands with
    // their ends swapped.
    const Case cases[] = {
        {0, 10, 5, 20, true}, {10, 0, 20, 5, true}, {0, 5, 5, 9, true},
        {0, 4.9f, 5, 9, false}, {12, 20, -8, 4, false}, {-10, 18, -8, 4, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GrenvolC2龙受击脚本::是否可命中(c.x1, c.x2, c.y1, c.y2), c.hit) << c.x1 << " " << c.x2;
}

// ---- the self-destruct ---------------------------------------------------------------------------

using JorrathSelfDestructTest = JorrathTest;

TEST_F(JorrathSelfDestructTest, UnlocksBelow30PercentAndStartsOnlyFromTheFirstSkillStage) {
    // The total health is 10000, so 3000 is the limit itself and 2999 the first value below it.
    // Each change needs one frame before the flag can follow.
    own->当前血量 = 3000;
    arena.Frames(1);
    EXPECT_FALSE(own->是否可以自爆) << "exactly 30 % is not below";
    own->当前血量 = 2999;
    arena.Frames(1);
    EXPECT_TRUE(own->是否可以自爆);
    own->当前血量 = 9000;
    arena.Frames(1);
    EXPECT_TRUE(own->是否可以自爆) << "never cleared";
    own->当前血量 = 2500;

    // The arming is set to show that it neither turns the press from idle into something else nor
    // survives the start of the self-destruct.
    own->是否强化下次技能 = true;
    own->使用一技能();
    ASSERT_EQ(own->攻击状态, "一技能1段") << "from idle the press starts the first stage";
    ASSERT_TRUE(Hold([&] { own->使用一技能(); }, [&] { return own->攻击状态 == "c0自爆"; }, 60));
    EXPECT_FALSE(own->是否强化下次技能);
    EXPECT_TRUE(own->是否无敌);
}

TEST_F(JorrathSelfDestructTest, HealthIsZeroFromLabel1ButTheClipSettlesTheDeathAtLabel6) {
    own->是否主控 = true;
    own->当前血量 = 2000;
    arena.Frames(1);
    own->使用一技能();
    ASSERT_TRUE(Hold([&] { own->使用一技能(); }, [&] { return own->攻击状态 == "c0自爆"; }, 60));
    ASSERT_TRUE(arena.Until([&] { return own->当前血量 == 0; }, 60));
    // Zero health alone would normally mean death. The ten extra frames give the base's test the
    // chance to end the clip early, which must not happen before the clip reaches its own label.
    arena.Frames(10);
    EXPECT_FALSE(own->是否死亡) << "the base's death test does not cut the clip short";
    EXPECT_EQ(own->攻击状态, "c0自爆");
    ASSERT_TRUE(arena.Until([&] { return own->是否死亡; }, 200));
    EXPECT_EQ(own->受击状态, 受击态::死亡);
    arena.Frames(1);
    EXPECT_EQ(Clip(), "自爆死亡");
}

TEST_F(JorrathSelfDestructTest, WithoutMainControlTheBaseDeathFollowsTheClip) {
    own->是否主控 = false;
    own->当前血量 = 2000;
    arena.Frames(1);
    own->使用一技能();
    ASSERT_TRUE(Hold([&] { own->使用一技能(); }, [&] { return own->攻击状态 == "c0自爆"; }, 60));
    ASSERT_TRUE(arena.Until([&] { return own->当前血量 == 0; }, 60));
    // Without main control the clip does not settle the death itself. It comes later, from the
    // base, so the stage has been left and the special death clip must not be playing.
    ASSERT_TRUE(arena.Until([&] { return own->是否死亡; }, 400));
    EXPECT_NE(own->攻击状态, "c0自爆");
    EXPECT_NE(Clip(), "自爆死亡");
}

// ---- the clay creatures ----------------------------------------------------------------------------

class JorrathCreatureTest : public JorrathTest {
protected:
    Jorrath特效* Make(int entry, const char* clip, Vec3 at = {0, -2, 0}) {
        // Only x and y are passed on; the depth value of the position is not used.
        return own->生成黏土(entry, {at.x, at.y}, clip);
    }
    static float Y(const engine::GameObject* o) { return o->transform()->position().y; }
};

TEST_F(JorrathCreatureTest, AForkedPairSeparatesAtTheSumOfBothDriftSpeeds) {
    // The dummy is sent to the far left so that the creatures meet nobody and their motion stays
    // undisturbed. Other tests below do the same.
    foe->底座位置->SetPosition({-38, -2, 0});
    Jorrath特效* up = Make(2, "Grenvol普攻小鸟1");
    Jorrath特效* down = Make(2, "Grenvol普攻小鸟1");
    Jorrath特效* level = Make(2, "Grenvol普攻小鸟1");
    ASSERT_TRUE(up && down && level);
    up->普攻是否上分叉 = true;
    down->普攻是否下分叉 = true;
    const float y0 = Y(level->gameObject());
    arena.Frames(30);
    // Thirty frames are half a second, hence the factor 0.5. One bird drifts up and the other
    // down, so their distance grows with the sum of the speeds, while the bird without a fork flag
    // must keep its height.
    EXPECT_NEAR(Y(up->gameObject()) - Y(down->gameObject()), (up->上分叉速度 + down->下分叉速度) * 0.5f, 0.05f);
    EXPECT_NEAR(Y(level->gameObject()), y0, 1e-4f);
}

TEST_F(JorrathCreatureTest, TheFallingBombStops8ThenSinksTo5AboveTheObject) {
    foe->底座位置->SetPosition({-38, -2, 0});
    Jorrath特效* bomb = Make(3, "Grenvolc3");
    ASSERT_NE(bomb, nullptr);
    // Part 10 starts 20 above the object. Falling at 50 per second it needs about 15 frames for
    // the 12 down to height 8, so 18 frames are enough and still end before label 1 at frame 20.
    // The remaining 3 at 8 per second take about 23 frames of the next 40. The lower bounds allow
    // one frame of overshoot.
    bomb->部件到高度(10, -2 + 20);
    const float oy = Y(bomb->gameObject());
    engine::GameObject* part = bomb->部件(10);
    ASSERT_NE(part, nullptr);
    arena.Frames(18);  // label 0 at 0, label 1 at 10/30 s
    EXPECT_LE(Y(part) - oy, 8.0f);
    EXPECT_GT(Y(part) - oy, 8.0f - 50.0f / kFps - 1e-3f);
    arena.Frames(40);
    EXPECT_LE(Y(part) - oy, 5.0f);
    EXPECT_GT(Y(part) - oy, 5.0f - 8.0f / kFps - 1e-3f);
}

TEST_F(JorrathCreatureTest, APartAtOrBelowTheObjectNeverMovesAndARisingOneRisesUntilStopped) {
    Jorrath特效* e = Make(3, "Grenvol击飞小龙");
    ASSERT_NE(e, nullptr);
    const float oy = Y(e->gameObject());
    e->部件到高度(2, oy);
    arena.Frames(6);
    EXPECT_NEAR(Y(e->部件(2)), oy, 1e-4f) << "at the object's height the rise never starts";
    Jorrath特效* f = Make(3, "Grenvol击飞小龙");
    f->部件到高度(2, oy + 5);
    arena.Frames(6);  // the rise at 12 per second from label 0 on, before label 1 clears it
    // Five frames at 12 per second lift the part by 1. The tolerance is one frame's rise, 0.2,
    // because the frame in which the motion starts may or may not count.
    EXPECT_NEAR(Y(f->部件(2)), oy + 5 + 12 * 5 / kFps, 12 / kFps + 1e-3f);
}

TEST_F(JorrathCreatureTest, HeightTrackingClimbsAndSettlesJustBelowTheTarget) {
    Jorrath特效* e = Make(3, "Grenvol蛇");
    ASSERT_NE(e, nullptr);
    foe->底座位置->SetPosition({10, 2, 0});  // the foe's body stands 4 above the creature
    arena.Frames(1);
    e->子物体追踪(foe, 6);
    const float target = foe->transform()->position().y;
    // A climb of 4 at 6 per second takes about 40 frames, so after 120 the creature has long
    // settled. It must stop below the target by less than one step of 0.1 and not swing past it.
    arena.Frames(120);
    EXPECT_LE(Y(e->gameObject()), target + 1e-4f);
    EXPECT_GT(Y(e->gameObject()), target - 6 / kFps - 1e-3f);
}

TEST_F(JorrathCreatureTest, TheClayManFallingBelowTheObjectStopsTheTravel) {
    foe->底座位置->SetPosition({-38, -2, 0});
    Jorrath特效* e = Make(3, "Grenvol抓取黏土人");
    ASSERT_NE(e, nullptr);
    // The part begins only 0.2 above the object, so it falls below it almost at once, and that
    // crossing is what has to stop the travel.
    e->部件到高度(6, -2 + 0.2f);
    arena.Frames(2);
    EXPECT_TRUE(e->是否停止移动);
}

TEST_F(JorrathCreatureTest, Event900001DestroysTheBoxesOnTheObjectAndReturnsIt) {
    Jorrath特效* e = Make(3, "Grenvol蛇");
    ASSERT_NE(e, nullptr);
    // A bare object with this name and parent stands in for a strike box. The reference to it
    // becomes null once the object is destroyed, while the creature's root only becomes inactive,
    // since it goes back to its pool.
    engine::GameObject* box = arena.world.CreateObject("攻击判定框(Clone)");
    box->transform()->SetParent(e->transform());
    engine::Ref<engine::GameObject> boxRef(box);
    engine::GameObject* root = e->特效底座.Get();
    e->B动画事件(900001);
    arena.Frames(1);
    EXPECT_EQ(boxRef, nullptr);
    EXPECT_FALSE(root->activeSelf());
}

// A creature handed out again starts without the motions of its last use and with its parts
// where the template puts them.
TEST_F(JorrathCreatureTest, APooledCreatureStartsClean) {
    foe->底座位置->SetPosition({-38, -2, 0});
    Jorrath特效* e = Make(3, "Grenvol蛇");
    ASSERT_NE(e, nullptr);
    const Vec3 part0 = e->部件(0)->transform()->localPosition;
    // Sets every motion the creature can carry and moves a part away, then returns it in the
    // middle of all that. The next use plays another clip, so anything left over could only come
    // from this one.
    e->是否跟随角色 = true;
    e->普攻是否上分叉 = e->普攻是否下分叉 = true;
    e->子物体追踪(foe, 3);
    e->子物体竖直位移(e->部件(0), 5, true, 2);
    e->部件到高度(0, 30);
    e->对象池销毁();
    Jorrath特效* again = Make(3, "Grenvol击飞小龙");
    ASSERT_EQ(again, e) << "the pool hands the same object out";
    EXPECT_FALSE(again->是否跟随角色);
    EXPECT_FALSE(again->普攻是否上分叉 || again->普攻是否下分叉 || again->是否追随 || again->是否上升);
    EXPECT_EQ(again->追随目标, nullptr);
    EXPECT_EQ(again->上升子物体, nullptr);
    const Vec3 now = again->部件(0)->transform()->localPosition;
    EXPECT_NEAR(now.y, part0.y, 1e-4f);
}

TEST_F(JorrathCreatureTest, TheThunderPigWithoutAnOpponentStrikesWhereItWasSpawned) {
    arena.world.Destroy(foe->底座对象());
    // The destruction takes effect with the frame, so the pig is created when the opponent is
    // really gone.
    arena.Frames(1);
    Jorrath特效* pig = Make(3, "Grenvolc2雷霆猪", {5, -2, 0});
    ASSERT_NE(pig, nullptr);
    arena.Frames(30);
    EXPECT_NEAR(pig->根位置().x, 5, 1e-3f);
}

// The carrier bird kept in `a` is this fighter's only while the pool has not handed it out again.
TEST_F(JorrathCreatureTest, TheCarrierBirdHandleDoesNotReachALaterUseOfTheSameObject) {
    own->当前能量 = 80;
    own->是否强化下次技能 = true;
    own->浮空高度 = 3;
    own->使用子技能二();
    ASSERT_EQ(own->攻击状态, "飞天强化子技能2");
    Jorrath特效* bird = own->载具小鸟();
    ASSERT_NE(bird, nullptr);
    EXPECT_TRUE(bird->是否跟随角色);
    // Returns the bird while the fighter still holds it in `a`, and the next request gets the same
    // object. The dash then runs on through labels that would switch the bird's clip; with the old
    // handle they would do so to the new owner's bird.
    bird->对象池销毁();
    Jorrath特效* other = Make(0, "Grenvol摇杆不动小鸟");
    ASSERT_EQ(other, bird);
    EXPECT_EQ(own->载具小鸟(), nullptr);
    arena.Frames(20);  // labels 1 and 2 of the dash
    EXPECT_NE(other->当前动画名, "Grenvol子技能抓取小鸟");
}

// ---- timelines -------------------------------------------------------------------------------------

// A clip that one of its own events (or a callback) restarts at frame `target`: the labels in
// `before` must sit before the target, those in `after` at or after it (every occurrence when
// `only`, at least one otherwise), and a miss path that must end first needs an 攻击结束 there.
struct 跳转约束 {
    const char* 模板;
    const char* 片段;
    const char* 函数;
    int 目标帧;
    std::vector<int> before;
    std::vector<int> after;
    bool only = true;
    bool 需先结束 = false;
};

std::vector<std::string> 违例(const engine::AnimationClip& clip, const 跳转约束& c) {
    // `only` is turned round for the helper: a constraint with `only` false asks for at least one
    // occurrence at or after the target instead of all of them.
    return JumpFaults(clip, ClipJump{.function = c.函数, .target = c.目标帧, .before = c.before, .after = c.after,
                                     .anyAfter = !c.only, .missEnds = c.需先结束});
}

const std::vector<跳转约束>& 约束表() {
    // The target frames repeat what the fighter's code and events jump to, so a changed jump has
    // to be changed here as well. In the first row label 0 causes the jump to frame 30 and must
    // lie before it, while labels 1 to 4 must be reached after it. The dash that replays from
    // frame 100 has labels on both sides, hence `only` false.
    static const std::vector<跳转约束> table = {
        {"Jorrath", "普攻3段", "A动画事件", 30, {0}, {1, 2, 3, 4}},
        {"Jorrath", "强化子技能2", "A动画事件", 110, {0}, {2, 3, 4, 5, 6, 9}, true, true},
        {"Jorrath", "飞天强化子技能2", "A动画事件", 100, {4}, {1, 2, 3, 9}, false, true},
        {"Jorrath黏土", "Grenvol普攻地雷", "B动画事件", 40, {0, 1}, {2}},
        {"Jorrath黏土", "Grenvolc2地雷", "B动画事件", 85, {0, 1}, {2}},
        {"Jorrath黏土", "Grenvol蛇", "B动画事件", 65, {0, 1}, {2}},
        {"Jorrath小鸟", "Grenvol子技能抓取小鸟", "B动画事件", 100, {0}, {1}},
    };
    return table;
}

TEST(JorrathTimelineTest, JumpsKeepTheirLabelsOnTheRightSideOfTheirTargets) {
    // These tests run without the arena fixture, so they load the clips themselves.
    engine::Resources::LoadAll();
    for (const 跳转约束& c : 约束表()) {
        engine::ClipPtr clip = FindClip(c.模板, c.片段);
        ASSERT_NE(clip, nullptr) << c.片段;
        for (const std::string& problem : 违例(*clip, c)) ADD_FAILURE() << problem;
    }
    // The plain ultimate releases the forest it spawned: label 11 after label 54.
    engine::ClipPtr c3 = FindClip("Jorrath", "c3奥义");
    ASSERT_NE(c3, nullptr);
    // Starting at -1 makes a missing label 11 fail the comparison below, since -1 is never greater
    // than the time of the spawn.
    float spawn = -1, release = -1;
    for (const engine::ClipEvent& e : c3->events) {
        if (e.function == "A动画事件" && e.arg.intValue == 54) spawn = e.time;
        if (e.function == "A动画事件" && e.arg.intValue == 11) release = e.time;
    }
    EXPECT_GT(release, spawn);
}

TEST(JorrathTimelineTest, ALabelPlacedAfterItsOwnJumpTargetIsRejected) {
    engine::AnimationClip broken;
    broken.name = "普攻3段";
    broken.length = 48.0f / 30;
    auto event = [](int frame, int label) {
        engine::ClipEvent e;
        e.time = frame / 30.0f;
        e.function = "A动画事件";
        e.arg.intValue = label;
        return e;
    };
    // Label 0 restarts the clip at frame 30 but sits at 35: it would restart it for ever.
    broken.events = {event(10, 1), event(35, 0), event(36, 2), event(40, 3), event(44, 4)};
    const std::vector<std::string> problems = 违例(broken, 约束表()[0]);
    EXPECT_EQ(problems.size(), 2u) << "label 0 after its target, label 1 before it";
}

// ---- the computer opponent's hook -------------------------------------------------------------------

TEST_F(JorrathTest, TheHardComputerHookPressesTheMovesItsSituationCallsFor) {
    struct Case {
        const char* name;
        const char* aiState;
        const char* form;
        float energy;
        float h, v;
        const char* stage;
    };
    const Case cases[] = {
        {"dragon in reach: its first skill", "攻击", "龙", 80, 10, 1, "c2技能"},
        {"low energy, skill one ready", "追击", "暂无", 60, 30, 6, "一技能1段"},
        {"energy for skill two in reach", "攻击", "暂无", 80, 10, 1, "二技能1段"},
        {"not fighting: nothing", "待机", "暂无", 60, 10, 1, "无"},
    };
    人机控制脚本* ai = own->人机控制器.Get();
    ASSERT_NE(ai, nullptr);
    for (const Case& c : cases) {
        own->攻击状态 = "无";
        own->特殊形态 = c.form;
        own->当前能量 = c.energy;
        own->是否强化下次技能 = false;
        // With both cooldowns clear and no ultimate points, only form, energy, distances and the
        // computer's state can decide the move.
        own->一技能冷却计时 = own->二技能冷却计时 = 0;
        own->当前奥义点数 = 0;
        ai->人机状态 = c.aiState;
        ai->锁定目标 = foe;
        // The distances are written straight into the controller and the hook is called without a
        // frame, so they are not replaced by the real ones from the field. The last case has
        // enough energy and a near foe, and only its state "待机" keeps the fighter from acting.
        ai->当前水平距离 = c.h;
        ai->当前竖直距离 = c.v;
        own->困难人机自定义(ai);
        EXPECT_EQ(own->攻击状态, c.stage) << c.name;
    }
}

// ---- what the field shows ---------------------------------------------------------------------------

// The substitution key leaves a clay clone where Jorrath stood: the frame draws its body as a clay
// figure, never as a box (the plain one of a sprite without art, or a framed translucent field).
TEST_F(JorrathTest, TheSubstitutionLeavesAClayFigureBehind) {
    Ready();
    own->是否主控 = true;
    const uint64_t now = arena.runner.framesRun();
    arena.runner.script.HoldKey(engine::KeyCode::Space, now + 1, now + 3);
    ASSERT_TRUE(arena.Until([&] { return own->攻击状态 == "主动替身"; }, 30)) << "the substitution key does nothing";
    arena.Frames(2);
    // The frame is collected first, since the sketches examined below are those of a drawn frame.
    engine::RenderCollector::Collect(arena.world);
    int clones = 0;
    for (const engine::SpriteView* view : arena.world.FindObjectsOfType<engine::SpriteView>()) {
        // Counts only what is visible: pooled clay objects may still exist with the same label but
        // switched off.
        if (!view->isActiveAndEnabled() || view->DisplayLabel() != "黏土") continue;
        ++clones;
        EXPECT_GE(view->sketch.size(), 4u) << "the clone's body is drawn as a plain shape";
        // A plain box, or a translucent framed field, is made of rectangles only.
        EXPECT_TRUE(std::any_of(view->sketch.begin(), view->sketch.end(),
                                [](const engine::SketchPart& part) { return part.shape != engine::ShapeKind::Rectangle; }))
            << "the clone's body is drawn as a box";
    }
    EXPECT_EQ(clones, 1) << "the substitution's clone";
}

// ---- a real fight -----------------------------------------------------------------------------------

TEST_F(JorrathTest, FightsThePlaceholderUnderComputerControlForAMinuteWithoutAnErrorLine) {
    // Puts the two 12 apart around the middle, the fighter at -6 and the dummy at 6.
    PlaceOwn(-6);
    PlaceFoe(12);
    engine::LogCapture log;
    UnderComputerControl(arena.world, E_人机难度::地狱);
    const StageTrail trail = FightFor(arena, *own, kFightMinute, [&] {
        // Keeps both sides in the fight for the whole minute, so that an early knockout does not
        // leave the rest of it empty.
        KeepFighting(*own, 4000);
        KeepFighting(*foe, 2000);
    });
    ExpectNoErrorLine(log);
    // A silent log would also result from a fighter that never acts, so the trail must show a
    // normal stage and at least one skill as well.
    EXPECT_TRUE(trail.HasPrefix("普攻"));
    EXPECT_TRUE(trail.HasPrefix("一技能") || trail.HasPrefix("二技能") || trail.HasPrefix("子技能") || trail.HasPrefix("强化"));
}

}  // namespace
