#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/HUD布局.h"
#include "battle/显示UI脚本.h"
#include "control/人机控制脚本.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/UIImage.h"
#include "fighter/攻击框.h"
#include "fighter/负面效果脚本.h"
#include "roster/organisation/Gestrin/Gestrin.h"
#include "roster/organisation/Gestrin/Gestrin反弹脚本.h"
#include "roster/organisation/Gestrin/Gestrin技能特效脚本.h"
#include "roster/placeholder/占位角色.h"
#include "tests/roster/RosterTestTools.h"

// Gestrin: the move tour, the two-stage ultimate paid in points, the active substitution, the
// shell of the strong variant, the poison, the reflect window, the pit and the opponent the moves
// go to, the ultimate icon, the armour by clip and the clip timelines.
namespace {

class GestrinTest : public RosterDuelTest<Gestrin> {
protected:
    显示UI脚本* hud = nullptr;

    void SetUp() override {
        hud = HUD布局::创建战斗HUD(arena.world);
        ASSERT_NO_FATAL_FAILURE(SpawnDuel("Gestrin", 5, 1000000));
        hud->UI绑定(own, "己方");
        hud->UI绑定(foe, "敌方");
        arena.Frames(1);
        own->攻击状态 = "无";
        own->受击状态 = "无";
    }
    // The fighter at x -20 facing right, the partner up and `dx` in front of it.
    void Ready(float dx = 4) {
        FoeUpInFront(dx, true);
        own->一技能冷却计时 = own->二技能冷却计时 = own->奥义冷却计时 = own->替身冷却计时 = 0;
        arena.Frames(1);
    }
    bool WaitIdle(int frames = 900) { return WaitSettled(frames); }
    void Normal() { own->使用普攻(); }
    void One() { own->使用一技能(); }
    void Two() { own->使用二技能(); }
    void Ultimate() { own->使用奥义(); }
    Gestrin技能特效脚本* Effect(const char* clip, float x) {
        engine::GameObject* o =
            own->生成攻击特效(own->技能特效(0), {x, -2}, {1, 1}, 1, clip, own, own->角色归属, "暂无", 0);
        return o ? o->GetComponentInChildren<Gestrin技能特效脚本>(true) : nullptr;
    }
};

TEST_F(GestrinTest, TheMoveTourFiresEveryRowOfBothFrameTables) {
    auto none = [] {};
    own->攻击转阶段("出场", "出场", 0);
    ASSERT_TRUE(WaitIdle());
    Walk(1, 0, 40);

    // The active substitution.
    Ready(30);
    own->当前奥义点数 = 2;
    own->使用替身();
    ASSERT_TRUE(In("主动替身"));
    ASSERT_TRUE(WaitIdle());

    // The chain to the fifth stage, whose grab catches; the combination move out of it.
    Ready(3);
    ASSERT_TRUE(Hold([&] { Normal(); }, [&] { return In("普攻4段"); }, 300));
    ASSERT_TRUE(WaitIdle());
    Ready(3);
    Normal();
    ASSERT_TRUE(arena.Until([&] { return own->组合技可接 && own->普攻可接; }, 60));
    Normal();
    ASSERT_TRUE(In("普攻5段"));
    ASSERT_TRUE(arena.Until([&] { return own->组合技可接 || In("无"); }, 120));
    EXPECT_TRUE(own->普攻抓取命中);
    One();
    ASSERT_TRUE(In("组合技1段"));
    ASSERT_TRUE(WaitIdle());

    // Skill one's two stages; skill two's second stage caught and missed.
    Ready(5);
    One();
    ASSERT_TRUE(In("一技能1段"));
    ASSERT_TRUE(arena.Until([&] { return own->组合技可接; }, 60));
    One();
    ASSERT_TRUE(In("一技能2段"));
    ASSERT_TRUE(WaitIdle());
    for (float dx : {4.0f, -20.0f}) {
        Ready(dx);
        Two();
        ASSERT_TRUE(In("二技能1段"));
        ASSERT_TRUE(WaitIdle());
        Ready(dx);
        own->二技能2段可接计时 = 3;
        Two();
        ASSERT_TRUE(In("二技能2段"));
        ASSERT_TRUE(WaitIdle());
    }

    // The two-stage ultimate.
    Ready(6);
    own->当前奥义点数 = 4;
    Ultimate();
    ASSERT_TRUE(In("奥义1段"));
    ASSERT_TRUE(Hold(none, [&] { return own->组合技可接; }, 60));
    Ultimate();
    ASSERT_TRUE(In("奥义"));
    ASSERT_TRUE(WaitIdle());
    arena.Frames(120);
    ExpectEveryRowFired("Gestrin帧表");
    ExpectEveryRowFired("Gestrin特效帧表");
}

// The ultimate's first stage costs a point (none in "强者", which still needs one); the full
// ultimate needs three points left in the first stage's window and spends them all.
TEST_F(GestrinTest, TheTwoStageUltimateIsPaidInPoints) {
    struct Case {
        bool strong;
        int points;
        bool first;
        int afterFirst;
        bool full;
    };
    for (const Case& c : {Case{false, 4, true, 3, true}, Case{false, 3, true, 2, false}, Case{false, 0, false, 0, false},
                          Case{true, 3, true, 3, true}, Case{true, 0, false, 0, false}}) {
        SCOPED_TRACE(std::string(c.strong ? "强者 " : "") + std::to_string(c.points));
        Ready(30);
        own->强化形态 = c.strong ? "强者" : "暂无";
        own->当前奥义点数 = c.points;
        Ultimate();
        ASSERT_EQ(In("奥义1段"), c.first);
        EXPECT_EQ(own->当前奥义点数, c.afterFirst);
        if (c.first) {
            EXPECT_FLOAT_EQ(own->奥义冷却计时, 8);
            ASSERT_TRUE(arena.Until([&] { return own->组合技可接; }, 60));
            Ultimate();
            EXPECT_EQ(In("奥义"), c.full);
            EXPECT_EQ(own->当前奥义点数, c.full ? 0 : c.afterFirst);
        }
        ASSERT_TRUE(WaitIdle());
        own->格挡解除();
        own->存储格挡次数 = 0;
    }
}

// The active substitution: a point, 10 s, invincible, in place with the stick at rest.
TEST_F(GestrinTest, TheActiveSubstitutionCostsAPoint) {
    Ready(30);
    own->当前奥义点数 = 2;
    const float x = BaseX(own);
    own->使用替身();
    EXPECT_TRUE(In("主动替身"));
    EXPECT_EQ(own->当前奥义点数, 1);
    EXPECT_FLOAT_EQ(own->替身冷却计时, 10);
    EXPECT_TRUE(own->是否无敌);
    EXPECT_FLOAT_EQ(BaseX(own), x);
    ASSERT_TRUE(WaitIdle());
    own->当前奥义点数 = 0;
    own->替身冷却计时 = 0;
    own->使用替身();
    EXPECT_TRUE(In("无")) << "no point, no substitution";
}

// The strong variant's shell: every skill use adds 3 blocks up to 10; the energy bar shows it.
TEST_F(GestrinTest, TheStrongShellStoresUpToTenBlocks) {
    own->强化形态 = "强者";
    own->存储格挡次数 = 9;
    Ready(30);
    One();
    ASSERT_TRUE(In("一技能1段"));
    EXPECT_EQ(own->存储格挡次数, 10);
    EXPECT_TRUE(own->是否格挡);
    EXPECT_EQ(own->格挡次数, 10);
    arena.Frames(1);
    EXPECT_FLOAT_EQ(own->当前能量, 100);
    own->格挡次数 = 4;
    own->受击事件();
    EXPECT_EQ(own->存储格挡次数, 4);
    arena.Frames(1);
    EXPECT_FLOAT_EQ(own->当前能量, 40);
    own->强化形态 = "暂无";
    own->Gestrin强者龟壳();
    EXPECT_EQ(own->存储格挡次数, 4) << "no shell outside the strong variant";
}

// The poison: 6 s at 0.002 (9 s at 0.008 in "强者"); the effects always give the plain one.
TEST_F(GestrinTest, ThePoisonOfTheFighterAndOfItsEffects) {
    own->命中回调("中毒效果", own, foe);
    负面效果脚本* poison = foe->gameObject()->GetComponent<负面效果脚本>();
    ASSERT_NE(poison, nullptr);
    EXPECT_EQ(poison->效果类型, "中毒");
    EXPECT_FLOAT_EQ(poison->伤害比例, 0.002f);
    own->强化形态 = "强者";
    own->命中回调("中毒效果", own, foe);
    EXPECT_EQ(foe->gameObject()->GetComponent<负面效果脚本>(), poison) << "one component, reused";
    EXPECT_EQ(poison->效果类型, "中毒2");
    EXPECT_FLOAT_EQ(poison->伤害比例, 0.008f);
    Gestrin技能特效脚本* e = Effect("普攻千本", 40);
    ASSERT_NE(e, nullptr);
    e->命中回调("中毒效果", own, foe);
    EXPECT_EQ(poison->效果类型, "中毒");
}

// During the reflect window an opposing projectile's box turns over once.
TEST_F(GestrinTest, TheReflectWindowTurnsAProjectileBack) {
    Ready(30);
    own->当前奥义点数 = 2;
    Ultimate();
    ASSERT_TRUE(In("奥义1段"));
    ASSERT_TRUE(arena.Until([&] { return own->是否可反弹; }, 30));
    // A projectile of the partner's, spawned onto the fighter.
    engine::GameObject* o = foe->生成攻击特效(own->技能特效(0), {BaseX(own) + 6, -2}, {1, 1}, -1, "一技能地面", foe, "敌方", "暂无", 0);
    ASSERT_NE(o, nullptr);
    Gestrin技能特效脚本* shot = o->GetComponentInChildren<Gestrin技能特效脚本>(true);
    ASSERT_TRUE(arena.Until([&] { return shot->归属 == "己方"; }, 30)) << "never reflected";
    EXPECT_EQ(shot->攻击方向, 1);
    arena.Frames(5);
    EXPECT_EQ(shot->归属, "己方") << "reflected once";
}

// The combination move's label 41 dashes back to its own pit only; the aerial skill-one effect
// moves onto an opponent only when there is one.
TEST_F(GestrinTest, TheMovesCheckThePitAndTheOpponentTheyGoTo) {
    own->当前动画名 = "组合技1段";
    own->组合技毒坑 = nullptr;
    own->A动画事件(41);
    EXPECT_FALSE(own->是否冲刺) << "no pit, no dash";

    // A pit that went back to its pool does not count.
    own->A动画事件(3);
    攻击特效脚本* pit = own->有效毒坑();
    ASSERT_NE(pit, nullptr);
    own->急停();
    pit->对象池销毁();
    own->A动画事件(41);
    EXPECT_FALSE(own->是否冲刺);

    arena.world.Destroy(foe->底座对象());
    arena.Frames(1);
    Gestrin技能特效脚本* e = Effect("一技能空中", 12);
    ASSERT_NE(e, nullptr);
    arena.Frames(8);  // past label 11
    EXPECT_NEAR(e->底座变换()->position().x, 12, 0.01f);
}

// The ultimate icon shows the four-point icon at 4 points and returns below.
TEST_F(GestrinTest, TheUltimateIconFollowsThePoints) {
    own->当前奥义点数 = 4;
    arena.Frames(1);
    EXPECT_EQ(hud->己方奥义图标->sprite, own->技能图标[3]);
    own->当前奥义点数 = 3;
    arena.Frames(1);
    EXPECT_EQ(hud->己方奥义图标->sprite, own->技能图标[2]);
}

TEST_F(GestrinTest, ArmourByClip) {
    ExpectArmourByClip(*own, "一技能1段",
                       {{"奥义", 2, false, 3},
                        {"二技能2段", 3, false, 1},
                        {"普攻5段", 1, false, 0},
                        {"奥义1段", 0, false, 2},
                        {"奥义1段", 3, false, 3},
                        {"一技能1段", 2, true, 2}});
}

TEST_F(GestrinTest, TheClipTimelinesHoldTheFrameScriptsJumps) {
    const ClipMap clips = CopyClips("Gestrin");
    auto check = [](const engine::AnimationClip& clip, const ClipJump& j) {
        for (const std::string& fault : JumpFaults(clip, j)) ADD_FAILURE() << fault;
    };
    check(clips.at("普攻5段"), {.function = "A动画事件", .target = 30, .before = {1, 2, 3}, .after = {5, 6, 7}, .missEnds = true, .jumpLabel = 4});
    check(clips.at("二技能2段"), {.function = "A动画事件", .target = 43, .before = {1, 2, 3, 4, 42}, .after = {}, .missEnds = true, .jumpLabel = 41});
    EXPECT_LT(LabelFrame(clips.at("奥义1段"), "A动画事件", 1), LabelFrame(clips.at("奥义1段"), "A动画事件", 3));
    ExpectStagesEndOnTheirLastFrame("Gestrin", {"普攻1段", "普攻2段", "普攻3段", "普攻4段", "普攻5段", "一技能1段", "一技能2段",
                                                "组合技1段", "二技能1段", "二技能2段", "奥义1段", "奥义", "出场", "替身"});
}

}  // namespace
