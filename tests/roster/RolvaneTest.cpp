#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Animator.h"
#include "engine/SpriteView.h"
#include "engine/Transform.h"
#include "fighter/Attack.h"
#include "fighter/攻击框行.h"
#include "roster/organisation/Rolvane/Rolvane.h"
#include "roster/organisation/Rolvane/Rolvane特效脚本.h"
#include "roster/placeholder/占位角色.h"
#include "tests/roster/RosterTestTools.h"

// Rolvane: the move tour through every row of both frame tables, the parry window turning a
// projectile over (and parrying a blow or a pit at its owner), the active substitution's
// invincibility, the energy, the exclusive scroll, skill one's and skill two's stages and combo,
// the negative image, the armour by clip and computer fights.
namespace {

class RolvaneTest : public RosterDuelTest<Rolvane> {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(SpawnIdleDuel("Rolvane"));
    }
    void Ready(float dx = 4) {
        FoeUpInFront(dx);
        foe->设置朝向(static_cast<int>(-own->攻击方向.x));
        arena.Frames(1);
    }
    bool WaitIdle(int frames = 900) { return WaitSettled(frames); }
    // An effect of Rolvane's template owned by `owner`, with `clip`, at `x`, facing `facing`.
    Rolvane特效脚本* Effect(Character* owner, const char* clip, float x, int facing, int entry = 0) {
        engine::GameObject* o = owner->生成攻击特效(own->技能特效(entry), {x, BaseX(own) * 0 - 2}, {1, 1}, facing, clip, owner,
                                                    owner->角色归属, "暂无", 0);
        return o ? o->GetComponentInChildren<Rolvane特效脚本>(true) : nullptr;
    }
    void Substitute() {
        own->当前能量 = 100;
        own->子技能一可接 = true;
        own->使用子技能一();
    }
};

TEST_F(RolvaneTest, TheMoveTourFiresEveryRowOfBothFrameTables) {
    auto none = [] {};
    own->攻击转阶段("出场", "出场", 0);
    ASSERT_TRUE(WaitIdle());
    // The chain: its clone thrown ahead; with the stick up at the third normal, the swap and the fourth.
    Ready(3);
    ASSERT_TRUE(Hold([&] { own->使用普攻(); }, [&] { return In("普攻5段"); }, 400));
    ASSERT_TRUE(WaitIdle());
    Ready(3);
    ASSERT_TRUE(Hold([&] { own->使用普攻(); }, [&] { return In("普攻3段"); }, 400));
    own->输入方向 = {0, 1};
    arena.director->己方移动按键输入 = {0, 1};
    ASSERT_TRUE(Hold(none, [&] { return In("普攻4段"); }, 60));
    ASSERT_TRUE(Hold(none, [&] { return own->普攻可接; }, 60));
    arena.director->己方移动按键输入 = {0, 0};
    own->使用普攻();
    ASSERT_TRUE(WaitIdle());
    // The strong chain and the enhanced normal.
    own->强化形态 = "强者";
    ASSERT_TRUE(Hold([&] { own->使用普攻(); }, [&] { return In("普攻3段"); }, 200));
    ASSERT_TRUE(WaitIdle());
    own->强化形态 = "暂无";
    own->普攻强化计时 = 1;
    own->使用普攻();
    ASSERT_TRUE(In("强化普攻"));
    ASSERT_TRUE(WaitIdle());
    // Skill one and its steered flame, burst by the normal; skill two, its swap; the combo.
    Ready(12);
    own->使用一技能();
    ASSERT_TRUE(Hold(none, [&] { return own->组合技可接; }, 30));
    own->使用一技能();
    ASSERT_TRUE(In("一技能2段"));
    ASSERT_TRUE(Hold(none, [&] { return own->组合技可接; }, 30));
    arena.Frames(20);
    own->使用普攻();
    ASSERT_TRUE(WaitIdle());
    Ready(4);
    own->使用二技能();
    ASSERT_TRUE(In("二技能1段"));
    ASSERT_TRUE(WaitIdle());
    own->使用二技能();
    ASSERT_TRUE(In("二技能2段"));
    ASSERT_TRUE(WaitIdle());
    Ready(4);
    own->二技能冷却计时 = own->一技能冷却计时 = 0;
    own->使用二技能();
    ASSERT_TRUE(Hold(none, [&] { return own->组合技可接; }, 30));
    own->使用一技能();
    ASSERT_TRUE(In("组合技一"));
    ASSERT_TRUE(WaitIdle());
    own->攻击转阶段("组合技二", "组合技二", 0);
    ASSERT_TRUE(WaitIdle());
    // The exclusive scroll.
    own->绑定秘卷 = "傀儡术";
    own->秘卷冷却计时 = 0;
    own->使用秘卷();
    ASSERT_TRUE(In("秘卷"));
    ASSERT_TRUE(WaitIdle());
    // The active substitution: unparried, parried by a blow, parried with a projectile.
    Substitute();
    ASSERT_TRUE(WaitIdle());
    Ready(4);
    Substitute();
    arena.Frames(2);
    StandFoeInFront(2);
    foe->生成攻击框(kSparringStrike);
    ASSERT_TRUE(WaitIdle());
    Ready(8);
    Substitute();
    arena.Frames(2);
    ASSERT_NE(Effect(foe, "烈火球", BaseX(foe), static_cast<int>(foe->攻击方向.x)), nullptr);
    ASSERT_TRUE(WaitIdle());
    // The ultimate: catching (its scene at the mark), missing (at the fighter), strong.
    for (int pass = 0; pass < 3; ++pass) {
        Ready(pass == 1 ? 40 : 6);
        own->强化形态 = pass == 2 ? "强者" : "暂无";
        own->当前奥义点数 = 4;
        own->使用奥义();
        ASSERT_TRUE(In("奥义")) << pass;
        ASSERT_TRUE(WaitIdle()) << pass;
        arena.Frames(60);
    }
    own->强化形态 = "暂无";
    ExpectEveryRowFired("Rolvane帧表");

    // Effect clips the moves did not take through every row.
    Ready(30);
    for (const char* clip : {"分身大爆炸", "冥火一技能"}) {
        ASSERT_NE(Effect(own, clip, BaseX(own) + own->攻击方向.x * 2, static_cast<int>(own->攻击方向.x)), nullptr);
        arena.Frames(120);
    }
    Rolvane特效脚本* bomb = Effect(own, "分身大爆炸", BaseX(own), static_cast<int>(own->攻击方向.x));
    ASSERT_TRUE(arena.Until([&] { return ClipFrame(*own) >= 0 && bomb->特效动画->NormalizedTime() * 56 > 31; }, 60));
    bomb->命中回调("分身大爆炸检测", own, foe);
    arena.Frames(60);
    own->一技能2段可接计时 = 0;
    ASSERT_NE(Effect(own, "冥火移动", BaseX(own), static_cast<int>(own->攻击方向.x)), nullptr);
    ASSERT_NE(Effect(own, "分身普攻1", BaseX(own), static_cast<int>(own->攻击方向.x)), nullptr);
    arena.Frames(90);
    Rolvane特效脚本* runner = Effect(own, "分身大爆炸", BaseX(own), static_cast<int>(own->攻击方向.x));
    arena.Frames(4);
    runner->命中回调("分身爆炸", own, foe);
    arena.Frames(60);
    Rolvane特效脚本* clone = Effect(own, "分身普攻1", BaseX(own), static_cast<int>(own->攻击方向.x));
    arena.Frames(4);
    clone->特效转阶段("分身手里剑", 0);
    arena.Frames(90);
    ExpectEveryRowFired("Rolvane特效帧表");
}

// Inside the window an enemy projectile is turned over to the fighter's side, the window closes
// and the counter jumps to its projectile part; the attacker is recorded.
TEST_F(RolvaneTest, TheParryWindowTurnsAnEnemyProjectileOver) {
    Ready(8);
    Substitute();
    ASSERT_TRUE(In("主动替身"));
    ASSERT_TRUE(arena.Until([&] { return own->防反可触发计时 > 0; }, 10));
    EXPECT_TRUE(own->是否无敌);
    Rolvane特效脚本* ball = Effect(foe, "烈火球", BaseX(foe), static_cast<int>(foe->攻击方向.x));
    ASSERT_NE(ball, nullptr);
    ASSERT_TRUE(arena.Until([&] { return own->主动替身防反成功; }, 30)) << "the projectile never reached the trigger";
    EXPECT_EQ(ball->归属, "己方") << "the projectile is the fighter's now";
    bool turned = false;
    for (Attack* box : arena.world.FindObjectsOfType<Attack>())
        if (box->当前特效() == ball) turned = box->归属 == "己方";
    EXPECT_TRUE(turned) << "its box too";
    EXPECT_FLOAT_EQ(own->防反可触发计时, 0);
    EXPECT_EQ(own->防反追踪敌方.Get(), foe);
    arena.Frames(1);
    EXPECT_GE(ClipFrame(*own), 91.5f) << "the projectile counter";
    EXPECT_TRUE(foe->是否时停);
}

// A blow, and an effect that does not fly (a pit, a clone), are parried at their owner without
// changing side.
TEST_F(RolvaneTest, ABlowOrAGroundEffectIsParriedAtItsOwnerWithoutChangingSide) {
    Ready(8);
    Substitute();
    ASSERT_TRUE(arena.Until([&] { return own->防反可触发计时 > 0; }, 10));
    Rolvane特效脚本* pit = Effect(foe, "冥火一技能", BaseX(own), 1);
    ASSERT_NE(pit, nullptr);
    ASSERT_TRUE(arena.Until([&] { return own->主动替身防反成功; }, 40));
    EXPECT_EQ(pit->归属, "敌方") << "a ground effect is not taken over";
    arena.Frames(1);
    EXPECT_NEAR(ClipFrame(*own), 25.5f, 1.5f) << "the blow counter";
    EXPECT_GT(own->防反可触发计时, 0);
    EXPECT_EQ(own->防反追踪敌方.Get(), foe);
}

// The active substitution's invincibility ends with its stage, parried or not.
TEST_F(RolvaneTest, TheActiveSubstitutionsInvincibilityEndsWithItsStage) {
    foe->底座位置->SetPosition({30, -2, 0});
    Substitute();
    ASSERT_TRUE(arena.Until([&] { return own->是否无敌; }, 10));
    ASSERT_TRUE(WaitIdle());
    arena.Frames(2);
    EXPECT_FALSE(own->是否无敌);
    EXPECT_EQ(own->无敌层数, 0);
    // A second use at 50 energy leaves 0 and closes the button.
    own->当前能量 = 50;
    own->子技能一可接 = true;
    own->使用子技能一();
    EXPECT_FLOAT_EQ(own->当前能量, 0);
    EXPECT_FALSE(own->子技能一可接);
}

TEST_F(RolvaneTest, EnergyStartsAt49AndOpensTheSubSkillAtFifty) {
    EXPECT_LT(own->当前能量, 50);
    EXPECT_FALSE(own->子技能一可接);
    ASSERT_TRUE(arena.Until([&] { return own->子技能一可接; }, 60));
    EXPECT_GE(own->当前能量, 50);
}

TEST_F(RolvaneTest, TheOwnScrollGivesTheCloneBombWithASixteenSecondCooldown) {
    own->绑定秘卷 = "傀儡术";
    own->使用秘卷();
    EXPECT_TRUE(In("秘卷"));
    EXPECT_EQ(own->霸体等级, 3);
    EXPECT_FLOAT_EQ(own->秘卷冷却计时, 16);
    ASSERT_TRUE(WaitIdle());
    own->秘卷冷却计时 = 0;
    own->受击状态 = "僵直";
    own->使用秘卷();
    EXPECT_FLOAT_EQ(own->秘卷冷却计时, 0) << "no use while hit";
}

TEST_F(RolvaneTest, SkillStagesAndTheCombo) {
    foe->底座位置->SetPosition({30, -2, 0});
    own->攻击状态 = "一技能1段";
    own->组合技可接 = true;
    own->一技能冷却计时 = 5;
    own->使用一技能();
    EXPECT_TRUE(In("一技能2段"));
    EXPECT_FLOAT_EQ(own->一技能2段可接计时, 1.7f);
    EXPECT_NEAR(own->一技能冷却计时, 14, 1e-4f);
    own->攻击状态 = "二技能1段";
    own->组合技可接 = true;
    own->一技能冷却计时 = 0;
    own->二技能2段可接计时 = 2;
    own->使用一技能();
    EXPECT_TRUE(In("组合技一"));
    EXPECT_NEAR(own->一技能冷却计时, 10, 1e-4f);
    EXPECT_NEAR(own->二技能冷却计时, 10, 1e-4f);
    EXPECT_FLOAT_EQ(own->二技能2段可接计时, 0);
    own->攻击状态 = "无";
    own->二技能2段可接计时 = 2;
    own->使用二技能();
    EXPECT_TRUE(In("二技能2段")) << "the swap within the window";
}

// The negative image puts the enemy's own material back, also when the scene leaves early.
TEST_F(RolvaneTest, TheNegativeImageRestoresTheEnemysOwnMaterial) {
    engine::SpriteView* image = foe->gameObject()->GetComponentInChildren<engine::SpriteView>();
    ASSERT_NE(image, nullptr);
    image->SetMaterial("outline");
    const auto look = image->material.look();
    Rolvane特效脚本* scene = Effect(own, "奥义特效2", BaseX(own), 1, 1);
    ASSERT_NE(scene, nullptr);
    scene->StartRoutine(scene->负片效果(foe, 3.3f));
    EXPECT_EQ(image->material.look(), engine::MaterialLook::Negative);
    scene->对象池销毁();
    arena.Frames(1);
    EXPECT_EQ(image->material.look(), look) << "the enemy's own material is back";
}

TEST_F(RolvaneTest, ArmourFollowsTheClip) {
    for (auto [clip, before, timed, after] :
         {std::tuple{"奥义", 2, false, 3}, {"秘卷分身", 1, true, 3}, {"组合技一", 3, false, 1}, {"强化普攻", 2, true, 2},
          {"普攻5段", 2, false, 0}, {"普攻2段改", 2, false, 2}}) {
        own->攻击转阶段("普攻1段", clip, 0);
        arena.Frames(1);
        own->当前动画名 = clip;
        own->霸体等级 = before;
        own->是否霸体 = timed;
        own->霸体更新();
        EXPECT_EQ(own->霸体等级, after) << clip;
    }
    own->是否霸体 = false;
    own->当前动画名 = "主动替身";
    own->霸体等级 = 0;
    own->霸体更新();
    EXPECT_EQ(own->霸体等级, 2);
}

TEST(RolvaneComputerTest, FightsAMinuteUnderTheComputerOpponent) {
    EXPECT_GT(MovesInAComputerFight<Rolvane>("Rolvane", 91, false), 5);
    EXPECT_GT(MovesInAComputerFight<Rolvane>("Rolvane", 92, true), 5);
}

}  // namespace
