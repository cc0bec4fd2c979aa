/*
 * Checks the battle director and the HUD as scene singletons, then parts of each alone: the
 * director's battle clocks and zoom state, and the HUD's binding, combo counts and subtitles. Each
 * table row pairs a way to add a component with a way to read its Instance, so the shared checks
 * run unchanged on both types. Every test works in a fresh World, and stepping that world is what
 * carries out destruction and runs the clocks down.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "BattleTestFighter.h"
#include "SceneSingleton.h"
#include "battle/战斗通用事件.h"
#include "battle/显示UI脚本.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/UIText.h"
#include "engine/World.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The battle's scene singletons; each row adds one and reads its Instance.
const SingletonKind kKinds[] = {
    {"战斗通用事件", [](engine::GameObject* o) -> engine::Component* { return o->AddComponent<战斗通用事件>(); },
     []() -> engine::Component* { return 战斗通用事件::Instance.Get(); }},
    {"显示UI脚本", [](engine::GameObject* o) -> engine::Component* { return o->AddComponent<显示UI脚本>(); },
     []() -> engine::Component* { return 显示UI脚本::Instance.Get(); }},
};

TEST(SceneSingletonTest, TheFirstLiveOneWinsAndALaterOneRemovesItsObject) {
    for (const SingletonKind& kind : kKinds) CheckTheFirstLiveOneWins(kind);
}

// An ASSERT that fails inside the helper returns from the helper only, so the loop still goes on
// to the next kind.
TEST(SceneSingletonTest, AOneLeftFromAnEarlierSceneCountsAsEmpty) {
    for (const SingletonKind& kind : kKinds) CheckOneFromAnEarlierSceneCountsAsEmpty(kind);
}

TEST(SceneSingletonTest, TheDirectorLeavesTheTimeScaleAtOneWhenDestroyed) {
    engine::World world;
    engine::GameObject* holder = world.CreateObject("director");
    holder->AddComponent<战斗通用事件>();
    engine::Time::SetTimeScale(0);
    world.Destroy(holder);
    // Destruction takes effect in the step, and it has to do so although the time scale is 0 at
    // that moment.
    world.Step(kFrame);
    EXPECT_FLOAT_EQ(world.time.timeScale, 1);
}

// ---- the director's battle-wide time stop and slow motion ----

TEST(BattleClockTest, TimeStopAndSlowMotionRunOutWhileTheBattleRuns) {
    engine::World world;
    auto* director = world.CreateObject("director")->AddComponent<战斗通用事件>();
    director->是否战斗状态 = true;
    director->战斗时停 = true;
    // At 1/120 s of scaled time per frame, 0.04 s lies between frame 4 (0.033 s) and frame 5
    // (0.042 s), so neither check below sits on the boundary.
    director->时停计时 = 0.04f;
    world.time.timeScale = 0.5f;
    director->时间缓速 = true;
    director->时缓尺度 = 0.5f;
    director->时缓计时 = 0.1f;
    // Both count scaled time: 1/120 s per frame at half speed.
    for (int i = 0; i < 4; ++i) world.Step(kFrame);  // 0.033 s scaled
    EXPECT_TRUE(director->战斗时停);
    EXPECT_TRUE(director->时间缓速);
    for (int i = 0; i < 2; ++i) world.Step(kFrame);  // 0.05 s scaled
    EXPECT_FALSE(director->战斗时停);
    // The clock stops at exactly 0 and keeps no negative remainder from the frame that overshot
    // it.
    EXPECT_FLOAT_EQ(director->时停计时, 0);
    EXPECT_TRUE(director->时间缓速);
    // The end of the time stop must not touch the scale, which still belongs to the slow motion.
    EXPECT_FLOAT_EQ(world.time.timeScale, 0.5f);
    // Frame 12 would land right on 0.1 s, where rounding decides; the 13th is clearly past it.
    for (int i = 0; i < 7; ++i) world.Step(kFrame);  // 0.108 s scaled
    EXPECT_FALSE(director->时间缓速);
    EXPECT_FLOAT_EQ(director->时缓计时, 0);
    EXPECT_FLOAT_EQ(director->时缓尺度, 1);
    EXPECT_FLOAT_EQ(world.time.timeScale, 1);
}

TEST(BattleClockTest, NothingRunsOutBeforeTheBattleStarts) {
    engine::World world;
    auto* director = world.CreateObject("director")->AddComponent<战斗通用事件>();
    director->战斗时停 = true;
    director->时停计时 = 0.05f;
    // Ten frames are about 0.167 s, over three times the stop's 0.05 s, yet with 是否战斗状态 unset
    // nothing is counted.
    for (int i = 0; i < 10; ++i) world.Step(kFrame);
    EXPECT_TRUE(director->战斗时停);
    EXPECT_FLOAT_EQ(director->时停计时, 0.05f);
}

// ---- camera commands on the director's side ----

TEST(CameraCommandTest, ZoomsAndCloseUpsSetTheZoomStateAndRecoveryShortensIt) {
    engine::World world;
    auto* director = world.CreateObject("director")->AddComponent<战斗通用事件>();

    director->视野缩放(1.5f, 2);
    EXPECT_FLOAT_EQ(director->视角缩放倍数, 1.5f);
    EXPECT_FLOAT_EQ(director->视角缩放计时, 2);
    EXPECT_FLOAT_EQ(director->视角缩放速度, 10);
    EXPECT_TRUE(director->是否视角缩放);

    // A close-up replaces a zoom still in progress. The distinct arguments show which one lands
    // where: 0.7 is the time, 0.8 the factor and 3 the speed.
    director->镜头特写限位({1, 2, 0}, 5, 0.7f, 0.8f, 3, 4, 5);
    EXPECT_FLOAT_EQ(director->视角缩放倍数, 0.8f);
    EXPECT_FLOAT_EQ(director->视角缩放计时, 0.7f);
    EXPECT_FLOAT_EQ(director->视角缩放速度, 3);

    director->镜头恢复();
    // Recovery leaves a short rest on the timer and does not set it to 0.
    EXPECT_FLOAT_EQ(director->视角缩放计时, 0.01f);
}

// ---- the HUD's calling rule ----

TEST(HudBindingTest, SettersActOnlyForTheFighterBoundToTheNamedSide) {
    engine::World world;
    auto* hud = world.CreateObject("HUD")->AddComponent<显示UI脚本>();
    BattleTestFighter own = BattleTestFighter::Make(world, "己方");
    BattleTestFighter enemy = BattleTestFighter::Make(world, "敌方");
    BattleTestFighter clone = BattleTestFighter::Make(world, "己方");
    hud->UI绑定(own.character, "己方");
    hud->UI绑定(enemy.character, "敌方");
    hud->UI绑定(clone.character, "幻分身");  // not a side: binds nothing

    struct Case {
        const char* name;
        Character* fighter;
        const char* side;
        bool acts;
    } cases[] = {
        {"own fighter, own side", own.character, "己方", true},
        {"enemy fighter, enemy side", enemy.character, "敌方", true},
        {"own fighter named as the enemy side", own.character, "敌方", false},
        {"enemy fighter named as the own side", enemy.character, "己方", false},
        {"a second own-side fighter off the field", clone.character, "己方", false},
        {"a phantom clone's control side", own.character, "幻分身", false},
        {"no fighter", nullptr, "己方", false},
    };
    for (const Case& c : cases) EXPECT_EQ(hud->是否绑定角色(c.fighter, 阵营of(c.side)), c.acts) << c.name;
    // Binding the clone under a string that names no side has left both earlier bindings in place.
    EXPECT_EQ(hud->己方角色.Get(), own.character);
    EXPECT_EQ(hud->敌方角色.Get(), enemy.character);
}

TEST(HudBindingTest, ABoundFighterThatIsGoneIsNoLongerBound) {
    engine::World world;
    auto* hud = world.CreateObject("HUD")->AddComponent<显示UI脚本>();
    BattleTestFighter own = BattleTestFighter::Make(world, "己方");
    hud->UI绑定(own.character, "己方");
    world.Destroy(own.root);
    world.Step(kFrame);
    EXPECT_EQ(hud->己方角色, nullptr);
    // The emptied slot reads as null, so a bare comparison would match a null fighter; null has to
    // be refused in its own right.
    EXPECT_FALSE(hud->是否绑定角色(nullptr, "己方"));
}

TEST(HudBindingTest, CombosCountPerSideAndSubtitlesShowForTheirTime) {
    engine::World world;
    auto* hud = world.CreateObject("HUD")->AddComponent<显示UI脚本>();
    auto* label = world.CreateObject("字幕")->AddComponent<engine::UIText>();
    hud->字幕显示文本 = label;

    hud->连击统计更新("己方");
    hud->连击统计更新("己方");
    hud->连击统计更新("敌方");
    hud->连击统计更新("幻分身");  // every other string counts for the opposing side
    EXPECT_EQ(hud->己方连击数, 2);
    EXPECT_EQ(hud->敌方连击数, 2);
    // Each hit sets the timer to 2 s again and does not add to it: two hits still give 2, not 4.
    EXPECT_FLOAT_EQ(hud->己方连击计时, 2);
    EXPECT_FLOAT_EQ(hud->敌方连击计时, 2);

    hud->字幕显示("开场", 1.5f);
    EXPECT_EQ(label->text, "开场");
    EXPECT_FLOAT_EQ(hud->字幕显示倒计时, 1.5f);
}

}  // namespace
