/*
 * Drives one fighter, own, against a second one, foe, in a simulated arena and checks the
 * fighter's fields, its effects and the battle HUD after button presses, callbacks and frames.
 * Each test starts from the fixture's idle state, writes the level, mana, points and timers it
 * needs straight into the fighter, then presses a button or steps the arena. Those fields are
 * shared state that keeps changing while frames run, so a test sets a value just before the step
 * that depends on it. Stages are waited out with Finish, and Rest then clears the cooldowns that
 * would refuse the next press.
 */
#include <string>

#include <gtest/gtest.h>

#include "battle/HUD布局.h"
#include "battle/显示UI脚本.h"
#include "control/人机控制脚本.h"
#include "engine/Animator.h"
#include "engine/AudioSource.h"
#include "engine/UIImage.h"
#include "engine/Transform.h"
#include "fighter/帧表统计.h"
#include "roster/guests2/Wexholm/Wexholm.h"
#include "roster/guests2/Wexholm/Wexholm特效脚本.h"
#include "tests/roster/RosterTestTools.h"

// Wexholm's own rules: mana regeneration and its gate, the release levels with their buttons,
// icons, timer, particles, music and background, the combo and the small ultimate, the hit
// callbacks that feed mana, the mark of the sword wave and the teleport to it, armour by clip,
// the ultimate text and the finisher's explosion, and the computer hook.
namespace {

class WexholmTest : public RosterDuelTest<Wexholm> {
protected:
    显示UI脚本* hud = nullptr;

    // The HUD is bound only after the spawn because the binding takes both fighters. A fatal
    // failure in here makes gtest skip the test body, so tests can use own, foe and hud without
    // checking them again. The single frame lets fighter and HUD update once before Rest sets the
    // idle state.
    void SetUp() override {
        hud = HUD布局::创建战斗HUD(arena.world);
        ASSERT_NO_FATAL_FAILURE(SpawnDuel("Wexholm", 4, 100000000));
        ASSERT_NE(hud, nullptr);
        hud->UI绑定(own, "己方");
        hud->UI绑定(foe, "敌方");
        arena.Frames(1);
        Rest();
    }
    // Clears the action state, the hit state and the three cooldowns, nothing else: mana, points,
    // release level, level timer and follow-up windows carry over, so a test that presses again
    // must set those itself.
    void Rest() {
        own->攻击状态 = "无";
        own->受击状态 = "无";
        own->一技能冷却计时 = own->二技能冷却计时 = own->奥义冷却计时 = 0;
    }
    // Returns false if the stage is still running when the frames are used up. The arena runs 60
    // frames per second, so the default allows 15 seconds.
    bool Finish(int frames = 900) { return arena.Until([&] { return own->攻击状态 == "无"; }, frames); }
    // Takes a pointer to a HUD member, so one helper reads whichever icon slot the caller names.
    std::string Icon(engine::Ref<engine::UIImage> 显示UI脚本::*image) const { return (hud->*image)->sprite; }
    static std::string Icon(int i) { return "Wexholm图标" + std::to_string(i); }
    // The arguments are icon numbers in the order skill one, skill two, ultimate; 6, 6, 5 is the
    // set for level 2.
    void ExpectIcons(int a, int b, int c) const {
        EXPECT_EQ(Icon(&显示UI脚本::己方一技能图标), Icon(a));
        EXPECT_EQ(Icon(&显示UI脚本::己方二技能图标), Icon(b));
        EXPECT_EQ(Icon(&显示UI脚本::己方奥义图标), Icon(c));
    }
    // Level 2 entered through the frames of "奥义2段" (music, background, text).
    void EnterLevelTwo() {
        // Level 1 with two points is what turns the press into the second release. The asserts
        // return only from this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop as
        // well. The level timer has already been running during the stage when this returns.
        own->魔力解放等级 = 1;
        own->当前奥义点数 = 2;
        own->使用奥义();
        ASSERT_EQ(own->攻击状态, "奥义2段");
        ASSERT_TRUE(Finish());
        ASSERT_EQ(own->魔力解放等级, 2);
    }
};

TEST_F(WexholmTest, EntersWithNinetyManaAndRegeneratesBelowNinetyByLevel) {
    EXPECT_NEAR(own->当前能量, 90, 0.01f);
    struct Case {
        int level;
        float mana;
        float perSecond;
    };
    for (const Case& c : {Case{0, 50, 3.5f}, Case{1, 50, 4}, Case{2, 50, 4}, Case{0, 95, 0}}) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " mana " << c.mana);
        own->魔力解放等级 = c.level;
        // Level 2 ends when its timer runs out, so it gets 100 seconds here to outlast the
        // measured one; otherwise the level would change in the middle of the measurement.
        own->奥义持续计时 = c.level == 2 ? 100 : 0;
        own->当前能量 = c.mana;
        arena.Frames(60);  // one second
        EXPECT_NEAR(own->当前能量, c.mana + c.perSecond, 0.15f);
    }
    own->魔力解放等级 = 0;
    // Just under the limit a single update must still add mana, while the 95 case above shows that
    // mana over the limit neither grows nor falls.
    own->当前能量 = 89.99f;
    own->Update();
    EXPECT_GT(own->当前能量, 89.99f);
    own->当前能量 = 50;
    own->是否时停 = true;
    own->Update();
    EXPECT_FLOAT_EQ(own->当前能量, 50);
}

TEST_F(WexholmTest, BelowThirtyManaTheSkillsGreyOutAndDoNotStartButTheFollowUpDoes) {
    own->当前能量 = 29;
    arena.Frames(1);
    EXPECT_TRUE(own->一技能禁用);
    EXPECT_TRUE(own->二技能禁用);
    // Set again because the frame above regenerated a little, about 3.5 / 60 = 0.06.
    own->当前能量 = 29;
    own->使用一技能();
    own->使用二技能();
    EXPECT_EQ(own->攻击状态, "无");
    // With its window open, the second stage is exempt from the 30 mana gate and costs nothing:
    // mana stays at 29.
    own->魔力解放等级 = 1;
    own->一技能2段可接计时 = 1;
    own->使用一技能();
    EXPECT_EQ(own->攻击状态, "一技能2段");
    EXPECT_NEAR(own->当前能量, 29, 0.01f);
    own->当前能量 = 30;
    arena.Frames(1);
    EXPECT_FALSE(own->一技能禁用);
    EXPECT_FALSE(own->二技能禁用);
}

TEST_F(WexholmTest, SkillCostsAndCooldownsByLevel) {
    own->当前能量 = 90;
    own->使用一技能();
    EXPECT_EQ(own->攻击状态, "一技能1段");
    EXPECT_NEAR(own->当前能量, 60, 0.01f);
    EXPECT_NEAR(own->一技能冷却计时, 1, 0.01f);
    ASSERT_TRUE(Finish());
    Rest();
    own->魔力解放等级 = 1;
    own->当前能量 = 90;
    own->使用一技能();
    EXPECT_NEAR(own->一技能冷却计时, 2.8f, 0.01f);
    EXPECT_FLOAT_EQ(own->一技能2段可接计时, 2.5f);
    ASSERT_TRUE(Finish());
    Rest();
    own->当前能量 = 90;
    own->使用二技能();
    EXPECT_EQ(own->攻击状态, "二技能强化");
    EXPECT_NEAR(own->当前能量, 60, 0.01f);
    ASSERT_TRUE(Finish());
    Rest();
    // Mana is about 60 or more and Rest has cleared the cooldowns, so it is the level that refuses
    // both presses.
    own->魔力解放等级 = 2;
    own->奥义持续计时 = 9;
    own->使用一技能();
    own->使用二技能();
    EXPECT_EQ(own->攻击状态, "无");
}

TEST_F(WexholmTest, AComboPressWithoutFollowUpAndSkillOneCoolingOnlyClearsTheSkillTwoCooldown) {
    own->攻击状态 = "二技能1段";
    own->组合技可接 = true;
    own->二技能冷却计时 = 1;
    own->一技能冷却计时 = 0.5f;
    own->当前能量 = 90;
    own->使用一技能();
    EXPECT_FLOAT_EQ(own->二技能冷却计时, 0);
    EXPECT_TRUE(own->组合技可接);
    EXPECT_FALSE(own->是否触发组合技);
    EXPECT_NEAR(own->当前能量, 90, 0.01f);
    // Ready, at level 1: the combo costs 30 and starts the 3-s cooldown and the follow-up window.
    own->魔力解放等级 = 1;
    // The refused press left the combo window open and the stage unchanged, so with the cooldown
    // gone the same press now goes through.
    own->一技能冷却计时 = 0;
    own->使用一技能();
    EXPECT_TRUE(own->是否触发组合技);
    EXPECT_FALSE(own->组合技可接);
    EXPECT_NEAR(own->当前能量, 60, 0.01f);
    EXPECT_NEAR(own->一技能冷却计时, 3, 0.01f);
    EXPECT_FLOAT_EQ(own->一技能2段可接计时, 2.5f);
}

TEST_F(WexholmTest, ReleaseLevelsByTheUltimateButton) {
    engine::GameObject* strong = own->魔力强化粒子.Get();
    engine::GameObject* released = own->魔力解放粒子.Get();
    ASSERT_NE(strong, nullptr);
    ASSERT_NE(released, nullptr);
    // Each release costs two points: one point does nothing, two leave 0 at level 1, and three
    // leave 1 at level 2.
    own->当前奥义点数 = 1;
    own->使用奥义();
    EXPECT_EQ(own->攻击状态, "无");
    own->当前奥义点数 = 2;
    own->使用奥义();
    EXPECT_EQ(own->攻击状态, "奥义1段");
    EXPECT_EQ(own->魔力解放等级, 1);
    EXPECT_EQ(own->当前奥义点数, 0);
    EXPECT_TRUE(strong->activeSelf());
    ASSERT_TRUE(Finish());
    arena.Frames(1);
    ExpectIcons(0, 1, 4);
    EXPECT_EQ(own->奥义解锁点数, 2);
    Rest();
    own->当前奥义点数 = 3;
    own->使用奥义();
    EXPECT_EQ(own->攻击状态, "奥义2段");
    EXPECT_EQ(own->魔力解放等级, 2);
    EXPECT_EQ(own->当前奥义点数, 1);
    EXPECT_FLOAT_EQ(own->奥义持续计时, 9);
    EXPECT_FALSE(strong->activeSelf());
    ASSERT_TRUE(Finish());
    EXPECT_TRUE(released->activeSelf());
    ExpectIcons(6, 6, 5);
    EXPECT_EQ(own->奥义解锁点数, 0);
    // The bar shows the seconds left times 0.125, so 4 seconds left read 0.5. The timer ran on
    // during the stage, hence the comparison with its current value rather than with 9.
    EXPECT_NEAR(own->一技能黄条值, own->奥义持续计时 * 0.125f, 0.01f);
    // The finisher with points left: it clears them.
    Rest();
    own->使用奥义();
    EXPECT_EQ(own->攻击状态, "奥义");
    EXPECT_EQ(own->魔力解放等级, 0);
    EXPECT_EQ(own->当前奥义点数, 0);
    EXPECT_FLOAT_EQ(own->一技能黄条值, 0);
    EXPECT_FALSE(released->activeSelf());
    ASSERT_TRUE(Finish());
}

// The finisher's vanish, started for longer than its clip, ends with its stage.
TEST_F(WexholmTest, TheFinishersVanishEndsWithItsStage) {
    // Writing the fields reaches level 2 without playing its stage, which is enough for the next
    // ultimate press to be the finisher.
    own->魔力解放等级 = 2;
    own->奥义持续计时 = 5;
    own->使用奥义();
    ExpectTheVanishEndsWithItsStage(arena, *own, "奥义");
}

TEST_F(WexholmTest, LevelTwoCountsOnlyUnfrozenTimeAndEndsKeepingThePoints) {
    own->魔力解放等级 = 2;
    own->奥义持续计时 = 1;
    own->当前奥义点数 = 3;
    own->是否时停 = true;
    // The frozen update leaves the timer alone but still refreshes the bar: 1 second times 0.125.
    own->Update();
    EXPECT_FLOAT_EQ(own->奥义持续计时, 1);
    EXPECT_NEAR(own->二技能黄条值, 0.125f, 0.001f);
    own->是否时停 = false;
    ASSERT_TRUE(arena.Until([&] { return own->魔力解放等级 == 0; }, 90));
    // Running out of time keeps the points, unlike the finisher, which clears them.
    EXPECT_EQ(own->当前奥义点数, 3);
    EXPECT_FALSE(own->魔力解放粒子->activeSelf());
}

// Level 2 ending by time ends its music and closes its background: before, both went on (the
// music kept playing at level 0 and the background stayed up until it ran out by itself).
TEST_F(WexholmTest, LevelTwoEndingByTimeStopsItsMusicAndClosesItsBackground) {
    ASSERT_NO_FATAL_FAILURE(EnterLevelTwo());
    engine::AudioSource* player = own->GetComponent<engine::AudioSource>();
    ASSERT_NE(player, nullptr);
    ASSERT_EQ(own->奥义bgm.Get(), player);
    EXPECT_TRUE(player->isPlaying());
    // Kept as a plain pointer because the fighter drops its own reference when the level ends,
    // while the object may stay visible for a while as it closes.
    engine::GameObject* background = own->奥义背景.Get();
    ASSERT_NE(background, nullptr);
    // 0.05 seconds is about three frames, well inside the ten allowed below.
    own->奥义持续计时 = 0.05f;
    ASSERT_TRUE(arena.Until([&] { return own->魔力解放等级 == 0; }, 10));
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(own->奥义bgm.Get(), nullptr);
    EXPECT_EQ(own->奥义背景.Get(), nullptr);
    EXPECT_TRUE(arena.Until([&] { return !background->activeInHierarchy(); }, 90));
}

// The music plays on the fighter's own player: before, it was a pooled one-shot player, which
// the pool could hand to another sound once it was back, so stopping it could cut that sound.
TEST_F(WexholmTest, TheLevelTwoMusicKeepsToTheFightersOwnPlayerUntilTheFinisherStopsIt) {
    ASSERT_NO_FATAL_FAILURE(EnterLevelTwo());
    engine::AudioSource* player = own->GetComponent<engine::AudioSource>();
    ASSERT_EQ(own->奥义bgm.Get(), player);
    // Other sounds played during the music must not take over or stop its player.
    own->播放音效(3);
    own->播放音效(4);
    EXPECT_TRUE(player->isPlaying());
    Rest();
    own->使用奥义();
    ASSERT_EQ(own->攻击状态, "奥义");
    // The short limit checks that the music stops near the start of the finisher, not when its
    // stage ends.
    ASSERT_TRUE(arena.Until([&] { return own->奥义bgm.Get() == nullptr; }, 10));
    EXPECT_FALSE(player->isPlaying());
    ASSERT_TRUE(Finish());
    EXPECT_EQ(own->奥义背景.Get(), nullptr);
}

TEST_F(WexholmTest, NoMusicAtEffectVolumeZeroAndTheFinisherSkipsTheStop) {
    own->GetComponent<engine::AudioSource>()->Stop();
    // This call must start nothing and leave the reference null, which is the state the stop below
    // has to cope with.
    own->播放奥义bgm(999);
    EXPECT_EQ(own->奥义bgm.Get(), nullptr);
    own->停止奥义bgm();
    EXPECT_EQ(own->奥义bgm.Get(), nullptr);
}

// A switch-in shows the icons of the level the fighter is at: before, it showed the level-0
// icons and left the level it had shown alone, so a released fighter coming back from an endless
// squad switch kept the wrong icons.
TEST_F(WexholmTest, ASwitchInShowsTheIconsOfTheCurrentLevel) {
    own->魔力解放等级 = 2;
    own->奥义持续计时 = 9;
    arena.Frames(1);
    ExpectIcons(6, 6, 5);
    hud->技能图标更新(own, "己方", {.一技能 = Icon(0), .二技能 = Icon(1), .奥义 = Icon(2)});  // another fighter's turn
    // The HUD was overwritten without the fighter's 技能图标等级 changing, so comparing levels alone
    // would find nothing to redraw; the switch-in has to force it.
    own->切换上场();
    arena.Frames(1);
    ExpectIcons(6, 6, 5);
    EXPECT_EQ(own->技能图标等级, 2);
}

TEST_F(WexholmTest, CooldownResetRaisesManaToEightyNine) {
    // The reset only lifts mana that is below 89; a higher value such as 95 is not pulled down.
    own->当前能量 = 40;
    own->冷却重置();
    EXPECT_FLOAT_EQ(own->当前能量, 89);
    own->当前能量 = 95;
    own->冷却重置();
    EXPECT_FLOAT_EQ(own->当前能量, 95);
}

TEST_F(WexholmTest, HitCallbacksFeedMana) {
    struct Case {
        const char* key;
        float gain;
    };
    for (const Case& c : {Case{"二技能命中", 0.4f}, Case{"奥义命中", 0.5f}, Case{"奥义命中2", 1}, Case{"二技能2段命中1", 0.5f},
                          Case{"二技能2段命中2", 1}, Case{"别的", 0}}) {
        SCOPED_TRACE(c.key);
        // No frame runs between this and the check, so regeneration cannot mix with the gain. The
        // last key is an unknown one and must add nothing.
        own->当前能量 = 10;
        own->命中回调(c.key, own, foe);
        EXPECT_NEAR(own->当前能量, 10 + c.gain, 0.001f);
    }
    EXPECT_TRUE(own->二技能2段是否命中1);
    EXPECT_TRUE(own->二技能2段是否命中2);
    own->抓取回调("小奥义抓取命中", own, foe);
    EXPECT_TRUE(own->是否奥义抓取命中);
}

TEST_F(WexholmTest, TheSmallUltimateNeedsTheLastHitOfSkillTwosSecondStage) {
    own->当前奥义点数 = 2;
    own->攻击状态 = "二技能2段";
    own->组合技可接 = true;
    // Points and window are both there, so the missing hit flag alone refuses the press. The
    // accepted press then uses up the flag, and the release level stays 0.
    own->使用奥义();
    EXPECT_EQ(own->攻击状态, "二技能2段");
    own->二技能2段是否命中2 = true;
    own->使用奥义();
    EXPECT_EQ(own->攻击状态, "小奥义1段");
    EXPECT_EQ(own->当前奥义点数, 0);
    EXPECT_EQ(own->魔力解放等级, 0);
    EXPECT_FALSE(own->二技能2段是否命中2);
}

TEST_F(WexholmTest, WhenLevelTwoRunsOutTheFourthReleasedStepNoLongerContinues) {
    own->攻击状态 = "解放普攻4段";
    own->普攻可接 = true;
    own->魔力解放等级 = 0;
    own->使用普攻();
    EXPECT_EQ(own->攻击状态, "解放普攻4段");
    // Only the step from four to five depends on the level: from step five the chain goes on at
    // level 0, and step eight is its end.
    own->攻击状态 = "解放普攻5段";
    own->使用普攻();
    EXPECT_EQ(own->攻击状态, "解放普攻6段");
    own->攻击状态 = "解放普攻8段";
    own->普攻可接 = true;
    own->使用普攻();
    EXPECT_EQ(own->攻击状态, "解放普攻8段");
}

TEST_F(WexholmTest, TheThirdStepTeleportsInFrontOfALiveMarkOnly) {
    own->当前动画名 = "普攻3段";
    const float start = BaseX(own);
    own->A动画事件(11);
    EXPECT_FLOAT_EQ(BaseX(own), start);
    // With the mark at x 10 the fighter lands 3 short of it, at 7. Without a mark the same event
    // left it where it stood.
    foe->底座位置->SetPosition({10, -2, 0});
    own->普攻2a标记目标 = foe;
    own->A动画事件(11);
    EXPECT_NEAR(BaseX(own), 7, 0.01f);
}

TEST_F(WexholmTest, TheMarkingWaveBurstsOnceAndMarks) {
    const engine::Vec3 b = own->底座位置->position();
    engine::GameObject* obj = own->生成攻击特效(own->技能特效(0), {b.x, b.y}, {1, 1}, 1, "普攻剑气", own, own->角色归属, "暂无", 0);
    ASSERT_NE(obj, nullptr);
    Wexholm特效脚本* wave = obj->GetComponentInChildren<Wexholm特效脚本>(true);
    ASSERT_NE(wave, nullptr);
    arena.Frames(1);
    // Set after the frame so that regeneration does not disturb the exact mana checks.
    own->当前能量 = 10;
    wave->命中回调("普攻剑气爆炸", own, foe);
    EXPECT_TRUE(wave->普攻剑气是否命中);
    EXPECT_EQ(own->普攻2a标记目标.Get(), foe);
    EXPECT_NEAR(own->当前能量, 10, 0.001f);
    // The mark is cleared so that a second burst would show by setting it again. The separate
    // marking key still works after the burst, and it is the one that adds 0.5 mana.
    own->普攻2a标记目标 = nullptr;
    wave->命中回调("普攻剑气爆炸", own, foe);
    EXPECT_EQ(own->普攻2a标记目标.Get(), nullptr);
    wave->命中回调("普攻剑气标记", own, foe);
    EXPECT_EQ(own->普攻2a标记目标.Get(), foe);
    EXPECT_NEAR(own->当前能量, 10.5f, 0.001f);
}

TEST_F(WexholmTest, TheUltimateTextReadsTheRightWayForEitherFacing) {
    for (int facing : {1, -1}) {
        const engine::Vec3 b = own->底座位置->position();
        engine::GameObject* obj =
            own->生成攻击特效(own->技能特效(0), {b.x, b.y}, {1, 1}, facing, "奥义文字", own, own->角色归属, "暂无", 0);
        ASSERT_NE(obj, nullptr);
        Wexholm特效脚本* text = obj->GetComponentInChildren<Wexholm特效脚本>(true);
        ASSERT_NE(text, nullptr);
        ASSERT_NE(text->奥义文字贴图.Get(), nullptr);
        arena.Frames(3);
        // Turned with its object for a left-facing owner, the text is turned back.
        EXPECT_FLOAT_EQ(text->奥义文字贴图->localEulerAngles.y, facing == 1 ? 0 : 180) << "facing " << facing;
        text->对象池销毁();
    }
}

TEST_F(WexholmTest, TheExplosionComesFifteenAheadOfTheBlade) {
    for (int facing : {1, -1}) {
        SCOPED_TRACE(facing);
        帧表统计::清空();
        own->底座位置->SetPosition({0, -2, 0});
        engine::GameObject* obj = own->生成攻击特效(own->技能特效(0), {0, -2}, {1, 1}, facing, "奥义裁光剑", own, own->角色归属, "暂无", 0);
        ASSERT_NE(obj, nullptr);
        ASSERT_TRUE(arena.Until([&] { return !EffectsPlaying<Wexholm特效脚本>(arena.world, "奥义爆炸").empty(); }, 90));
        Wexholm特效脚本* blast = EffectsPlaying<Wexholm特效脚本>(arena.world, "奥义爆炸").front();
        EXPECT_NEAR(blast->底座变换()->position().x, 15.0f * facing, 1);
        EXPECT_EQ(blast->攻击方向, facing);
        // Lets the first blast finish before the other facing is tried; one still playing would
        // satisfy the search at once and be measured with the wrong sign.
        arena.Frames(400);
    }
}

TEST_F(WexholmTest, ArmourByClip) {
    ExpectArmourByClip(*own, "普攻1段", {{"普攻1段", 2, false, 0},
                                        {"普攻1段", 2, true, 2},
                                        {"一技能1段", 0, false, 1},
                                        {"解放普攻3段", 0, true, 2},
                                        {"强化普攻2段", 1, false, 0}});
    ExpectArmourByClip(*own, "奥义", {{"奥义", 0, false, 3}});
    // These rows differ only in their flag, and the last number drops from 1 to 0, the opposite of
    // 普攻1段 above, where the flag raises it from 0 to 2.
    ExpectArmourByClip(*own, "二技能强化", {{"二技能1段", 0, false, 1}, {"二技能1段", 0, true, 0}});
    ExpectArmourByClip(*own, "小奥义1段", {{"小奥义1段", 0, false, 2}});
}

TEST_F(WexholmTest, ComputerHookAtLevelTwoWithoutPointsFiresTheFinisherAtAThreat) {
    人机控制脚本* ai = own->人机控制器.Get();
    ASSERT_NE(ai, nullptr);
    // The controller's target, distances and state are written by hand and the hook is called
    // directly, so no frame runs that could change them. Between the two calls only the opponent's
    // stage differs: idle gives no press, an attack triggers the finisher even with 0 points.
    ai->锁定目标 = foe;
    ai->当前水平距离 = 6;
    ai->当前竖直距离 = 0;
    ai->人机状态 = "走位";
    own->魔力解放等级 = 2;
    own->奥义持续计时 = 9;
    own->当前奥义点数 = 0;
    foe->攻击状态 = "无";
    own->困难人机自定义(ai);
    EXPECT_EQ(own->攻击状态, "无");
    foe->攻击状态 = "普攻1段";
    own->困难人机自定义(ai);
    EXPECT_EQ(own->攻击状态, "奥义");
    EXPECT_FALSE(ai->困难人机是否通用);
}

}  // namespace
