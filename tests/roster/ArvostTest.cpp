#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/HUD布局.h"
#include "battle/显示UI脚本.h"
#include "control/人机控制脚本.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/UIImage.h"
#include "fighter/攻击框.h"
#include "roster/guests2/Arvost/Arvost.h"
#include "roster/guests2/Arvost/Arvost一技能.h"
#include "tests/roster/RosterTestTools.h"

// Arvost: the parry's arithmetic on the small pool and its held repeat, the sub-skill buttons at
// the 6-energy line, regeneration and the cooldown reset, the skill stages and their cooldowns,
// the teleports (a mark that left the stage is not followed), the combo burst at the stage edge,
// the pull-only boxes, the slash's single burst, the HUD after a squad switch, the armour by clip
// and the computer hook.
namespace {

constexpr float kTol = 0.1f;  // a few frames of regeneration

class ArvostTest : public RosterFoeTest<Arvost> {
protected:
    显示UI脚本* hud = nullptr;

    void SetUp() override {
        hud = HUD布局::创建战斗HUD(arena.world);
        ASSERT_NE(hud, nullptr);
        ASSERT_NO_FATAL_FAILURE(SpawnWithFoe("Arvost", true));
        hud->UI绑定(own, "己方");
        hud->UI绑定(foe, "敌方");
        own->当前能量 = 0;
        arena.Frames(1);
    }
    // A box of the foe's at the fighter with the given strength and standing reaction.
    void Strike(int strength) {
        攻击框行 r{};
        r.说明 = r.给豆类型 = "普攻";
        r.伤害 = 10;
        r.强度 = strength;
        r.宽 = 4;
        r.深 = 3;
        r.高度 = {false, 0, 6};
        r.站立 = {"僵直", 0.3f, "地面受击1"};
        r.浮空 = r.躺地 = r.站立;
        const engine::Vec3 p = own->底座位置->position();
        foe->受击状态 = "无";
        foe->底座位置->SetPosition({p.x + 1, p.y, 0});
        foe->生成攻击框(r);
    }
    // Skill one's first stage and, in its window, the parry stance.
    void Parry() {
        own->一技能冷却计时 = 0;
        FoeAway();
        own->使用一技能();
        ASSERT_EQ(own->攻击状态, "一技能1");
        ASSERT_TRUE(arena.Until([&] { return own->普攻可接; }, 60));
        own->使用普攻();
        ASSERT_EQ(own->攻击状态, "防反");
    }
    // The fighter's label `label` of `clip`, as the clip's frame event calls it.
    void Label(const char* clip, int label) {
        own->当前动画名 = clip;
        own->A动画事件(label);
    }
    人机控制脚本* Ai(const char* state, float dx, float dy) {
        人机控制脚本* ai = own->人机控制器.Get();
        ai->锁定目标 = foe;
        ai->人机状态 = state;
        ai->当前水平距离 = dx;
        ai->当前竖直距离 = dy;
        return ai;
    }
    bool Shown(engine::Ref<engine::UIImage> 显示UI脚本::*image) const {
        const engine::UIImage* i = (hud->*image).Get();
        return i && i->gameObject()->activeSelf();
    }
    std::vector<攻击框*> Boxes(int damage) {
        std::vector<攻击框*> out;
        for (攻击框* b : arena.world.FindObjectsOfType<攻击框>())
            if (b->攻击伤害 == damage) out.push_back(b);
        return out;
    }
};

// ---- the parry ----------------------------------------------------------------------------------

// 3 energy, +1 for skill one; the parried hit gives 6 and the held repeat takes 1.5 at once (8.5);
// a further hit while the button stays held repeats the counter for 1.5 (7); after the button is
// let go for a frame a hit does nothing.
TEST_F(ArvostTest, TheParryNets4Point5AndEachHeldRepeatCosts1Point5) {
    own->当前能量 = 3;
    ASSERT_NO_FATAL_FAILURE(Parry());
    EXPECT_NEAR(own->当前能量, 4, kTol);
    const float parried = own->当前能量;
    Strike(1);
    ASSERT_TRUE(Hold([&] { own->使用普攻(); }, [&] { return own->攻击状态 == "防反1"; }, 20)) << "no counter";
    EXPECT_NEAR(own->当前能量, parried + 4.5f, kTol);
    EXPECT_EQ(own->受击状态, 受击态::无);
    ASSERT_TRUE(Hold([&] { own->使用普攻(); }, [&] { return !own->是否无敌 && ClipFrame(*own) > 20; }, 120));
    ASSERT_GT(own->防反长按, 0) << "the held button keeps the window";
    const float before = own->当前能量;
    Strike(1);
    ASSERT_TRUE(Hold([&] { own->使用普攻(); }, [&] { return ClipFrame(*own) < 5; }, 20)) << "no repeat";
    EXPECT_NEAR(own->当前能量, before - 1.5f, kTol);
    // Let go.
    arena.Frames(2);
    EXPECT_EQ(own->防反长按, 0);
    // Past the counter's own boxes (whose hits add their tenths) and its invulnerability.
    ASSERT_TRUE(arena.Until([&] { return !own->是否无敌 && ClipFrame(*own) > 20; }, 120));
    const float after = own->当前能量;
    ASSERT_EQ(own->攻击状态, "防反1");
    Strike(1);
    arena.Frames(10);
    EXPECT_NEAR(own->当前能量, after, kTol);
}

TEST_F(ArvostTest, AHitThatImposesAReactionGivesNoCounter) {
    own->当前能量 = 5;
    ASSERT_NO_FATAL_FAILURE(Parry());
    const float before = own->当前能量;
    Strike(3);
    arena.Frames(5);
    EXPECT_NE(own->受击状态, 受击态::无);
    EXPECT_NE(own->攻击状态, "防反1");
    EXPECT_NEAR(own->当前能量, before, kTol);
}

TEST_F(ArvostTest, TheParryComesOncePerSkillOneCycle) {
    own->攻击状态 = "一技能1";
    own->普攻可接 = true;
    own->fangfan = 1;
    own->使用普攻();
    EXPECT_EQ(own->攻击状态, "一技能1");
    own->攻击状态 = "无";
    own->一技能冷却计时 = 0;
    own->使用一技能();
    EXPECT_EQ(own->fangfan, 0) << "a new first stage re-arms it";
}

// Outside a time stop one frame without the button closes the repeat window; in a time stop it
// stays open.
TEST_F(ArvostTest, ReleasingTheButtonEndsTheRepeatWindowExceptInATimeStop) {
    own->防反长按 = 0.2f;
    own->卡肉(1);
    arena.Frames(30);
    EXPECT_EQ(own->防反长按, 0.2f);
    arena.Until([&] { return !own->是否时停; }, 60);
    arena.Frames(3);
    EXPECT_EQ(own->防反长按, 0);
    EXPECT_EQ(own->防反长按1, 0);
}

// ---- the pool -----------------------------------------------------------------------------------

struct ButtonCase {
    float energy;
    bool shownBefore;
    bool shownAfter;
};

TEST_F(ArvostTest, TheSubSkillButtonsFollowThe6EnergyLine) {
    for (const ButtonCase& c : {ButtonCase{5.9f, true, false}, ButtonCase{6, true, true}, ButtonCase{6, false, false},
                                ButtonCase{6.1f, false, true}}) {
        own->子技能一可接 = own->子技能二可接 = c.shownBefore;
        own->当前能量 = c.energy;
        own->Update();
        EXPECT_EQ(own->子技能一可接, c.shownAfter) << c.energy;
        EXPECT_EQ(own->子技能二可接, c.shownAfter) << c.energy;
    }
}

TEST_F(ArvostTest, Exactly6EnergyPaysForASubSkill) {
    own->子技能一可接 = true;
    own->当前能量 = 5.99f;
    own->使用子技能一();
    EXPECT_EQ(own->攻击状态, "无");
    own->当前能量 = 6;
    own->使用子技能一();
    EXPECT_EQ(own->攻击状态, "转刀");
    EXPECT_EQ(own->当前能量, 0);
    EXPECT_FALSE(own->子技能一可接);
}

TEST_F(ArvostTest, EnergyRegenerates0Point3ASecondBelow12AndNotInATimeStop) {
    own->当前能量 = 2;
    arena.Frames(60);
    EXPECT_NEAR(own->当前能量, 2.3f, 0.01f);
    own->卡肉(2);
    arena.Frames(60);
    EXPECT_NEAR(own->当前能量, 2.3f, 0.01f);
    own->当前能量 = 11.99f;
    arena.Frames(120);
    EXPECT_EQ(own->当前能量, 12);
}

TEST_F(ArvostTest, TheCooldownResetRaisesTheMeterTo12AndNeverLowersIt) {
    own->当前能量 = 5;
    own->冷却重置();
    EXPECT_EQ(own->当前能量, 12);
    own->当前能量 = 15;
    own->冷却重置();
    EXPECT_EQ(own->当前能量, 15);
}

// ---- skill stages ---------------------------------------------------------------------------------

TEST_F(ArvostTest, EachSkillTwoStageRestartsItsCooldownAndAddsAnEnergy) {
    FoeAway();
    own->当前能量 = 2;
    struct Stage {
        const char* name;
        float cooldown;
    };
    for (const Stage& s : {Stage{"二技能1", 13}, Stage{"二技能2", 14}, Stage{"二技能3", 12}}) {
        const float before = own->当前能量;
        own->使用二技能();
        ASSERT_EQ(own->攻击状态, s.name);
        EXPECT_NEAR(own->二技能冷却计时, s.cooldown, 0.01f) << s.name;
        EXPECT_NEAR(own->当前能量, before + 1, 0.01f) << s.name;
        ASSERT_TRUE(arena.Until([&] { return own->二技能可接 || own->攻击状态 == "无"; }, 120));
    }
}

TEST_F(ArvostTest, SkillOneOpensA2SecondWindowForItsSecondStage) {
    FoeAway();
    own->使用一技能();
    ASSERT_EQ(own->攻击状态, "一技能1");
    EXPECT_EQ(own->一技能2段可接计时, 2);
    EXPECT_EQ(own->一技能黄条值, 0) << "drawn from the next frame";
    arena.Frames(1);
    EXPECT_NEAR(own->一技能黄条值, 1, 0.05f);
    ASSERT_TRUE(Finish());
    own->使用一技能();
    EXPECT_EQ(own->攻击状态, "一技能2");
    EXPECT_NEAR(own->一技能冷却计时, own->cd1 + 2, 0.01f);
}

// ---- teleports ------------------------------------------------------------------------------------

TEST_F(ArvostTest, TheSecondStageGoesBehindTheMarkedTarget) {
    foe->底座位置->SetPosition({20, -1, 0});
    foe->设置朝向(-1);
    own->一技能追踪目标 = foe;
    Label("一技能2", 1);
    EXPECT_NEAR(BaseX(own), 21.5f, 0.01f);
    EXPECT_NEAR(own->底座位置->position().y, -1, 0.01f);
    EXPECT_EQ(own->朝向(), -1);
}

TEST_F(ArvostTest, WithoutAMarkTheSecondStageGoesToT3AndTurnsRound) {
    ASSERT_NE(own->t3.Get(), nullptr);
    const float x = own->t3->position().x;
    Label("一技能2", 1);
    EXPECT_NEAR(BaseX(own), x, 0.01f);
    EXPECT_EQ(own->朝向(), -1);
}

// A marked fighter that left the stage (switched out, its object inactive) or died is not
// followed: the stage goes to t3 as without a mark.
TEST_F(ArvostTest, AMarkThatLeftTheStageIsNotFollowed) {
    for (int dead = 0; dead < 2; ++dead) {
        own->设置朝向(1);
        own->底座位置->SetPosition({0, -2, 0});
        foe->底座位置->SetPosition({20, -2, 0});
        own->一技能追踪目标 = foe;
        if (dead)
            foe->是否死亡 = true;
        else
            foe->底座对象()->SetActive(false);
        const float x = own->t3->position().x;
        Label("一技能2", 1);
        EXPECT_NEAR(BaseX(own), x, 0.01f) << (dead ? "dead" : "inactive");
        EXPECT_EQ(own->朝向(), -1);
        foe->底座对象()->SetActive(true);
        foe->是否死亡 = false;
    }
}

TEST_F(ArvostTest, TheCounterGoesBehindTheNearestOpponentAndNowhereWithoutOne) {
    own->fangfan = 1;
    foe->底座位置->SetPosition({10, -2, 0});
    foe->设置朝向(-1);
    Label("防反1", 5);
    EXPECT_NEAR(BaseX(own), 12, 0.01f);
    EXPECT_EQ(own->朝向(), -1);
    arena.world.Destroy(foe->底座对象());
    foe = nullptr;
    arena.Frames(1);
    own->攻击状态 = "防反1";
    Label("防反1", 5);
    EXPECT_NEAR(BaseX(own), 12, 0.01f);
}

TEST_F(ArvostTest, SkillOneOutOfTheFirstSkillTwoStageLandsOnT2) {
    const float x = own->t2->position().x;
    own->fangfan = 0;
    Label("二技能z2", 2);
    EXPECT_NEAR(BaseX(own), x, 0.01f);
}

TEST_F(ArvostTest, TheComboBurstStays12InsideTheEdgeItFaces) {
    struct Case {
        float x;
        int facing;
        float burst;
    };
    for (const Case& c : {Case{35, 1, 28}, Case{-35, -1, -28}, Case{5, 1, 5}, Case{35, -1, 35}}) {
        own->底座位置->SetPosition({c.x, -2, 0});
        own->设置朝向(c.facing);
        Label("二技能z1", 4);
        arena.Frames(1);
        std::vector<Arvost一技能*> bursts = EffectsPlaying<Arvost一技能>(arena.world, "Arvost组合技1");
        ASSERT_EQ(bursts.size(), 1u);
        EXPECT_NEAR(bursts[0]->底座变换()->position().x, c.burst, 0.01f) << c.x << " facing " << c.facing;
        bursts[0]->对象池销毁();
    }
}

// ---- boxes and the slash -----------------------------------------------------------------------

TEST_F(ArvostTest, ThePullBoxesDealNoDamageAndGiveNoPoints) {
    for (const char* clip : {"二技能1", "二技能2"}) {
        KeepFoe(3);
        own->当前奥义点数 = 0;
        own->二技能命中 = false;
        Label(clip, 2);
        arena.Frames(4);
        EXPECT_EQ(foe->当前血量, foe->总血量) << clip;
        EXPECT_EQ(own->当前奥义点数, 0) << clip;
    }
}

TEST_F(ArvostTest, TheSlashBurstsOnceWhereItWasAndMarksTheFirstReported) {
    FoeAway();
    Character* second = arena.Spawn<Character>("占位角色", "敌方", 30);
    ASSERT_NE(second, nullptr);
    engine::GameObject* o = own->生成攻击特效(own->技能特效(0), {10, -2}, {1, 1}, 1, "Arvost一技能", own, "己方", "暂无", 0);
    Arvost一技能* slash = o ? o->GetComponentInChildren<Arvost一技能>(true) : nullptr;
    ASSERT_NE(slash, nullptr);
    slash->命中回调("一技能命中", own, foe);
    slash->命中回调("一技能命中", own, second);
    EXPECT_EQ(own->一技能追踪目标.Get(), foe);
    EXPECT_FALSE(o->activeSelf()) << "the slash went back to its pool";
    const std::vector<攻击框*> bursts = Boxes(500);
    ASSERT_EQ(bursts.size(), 1u);
    EXPECT_NEAR(bursts[0]->transform()->position().x, 11, 0.01f);
}

TEST_F(ArvostTest, ASlashOfAnotherOwnerMarksNobody) {
    engine::GameObject* o = own->生成攻击特效(own->技能特效(0), {0, -2}, {1, 1}, 1, "Arvost一技能", foe, "敌方", "暂无", 0);
    Arvost一技能* slash = o ? o->GetComponentInChildren<Arvost一技能>(true) : nullptr;
    ASSERT_NE(slash, nullptr);
    slash->命中回调("一技能命中", foe, own);
    EXPECT_TRUE(slash->一技能是否命中);
    EXPECT_EQ(own->一技能追踪目标.Get(), nullptr);
    EXPECT_EQ(Boxes(500).size(), 1u);
}

TEST_F(ArvostTest, OwnBoxCallbacksAddATenthAndTheCounterKeyMarks) {
    own->当前能量 = 1;
    own->命中回调("转刀豆", own, foe);
    EXPECT_NEAR(own->当前能量, 1.1f, 0.001f);
    EXPECT_EQ(own->一技能追踪目标.Get(), nullptr);
    own->命中回调("Arvost反", own, foe);
    EXPECT_NEAR(own->当前能量, 1.2f, 0.001f);
    EXPECT_EQ(own->一技能追踪目标.Get(), foe);
}

// ---- HUD ----------------------------------------------------------------------------------------

TEST_F(ArvostTest, ItsSubSkillButtonsComeBackAfterASquadSwitch) {
    own->当前能量 = 10;
    arena.Frames(1);
    ASSERT_TRUE(Shown(&显示UI脚本::己方子技能一图标));
    ASSERT_TRUE(Shown(&显示UI脚本::己方子技能二图标));
    // The squad switch closes the incoming member's sub-skill buttons, then switches it in.
    hud->子技能关闭(own, "己方", 3);
    own->切换上场();
    arena.Frames(1);
    EXPECT_TRUE(Shown(&显示UI脚本::己方子技能一图标));
    EXPECT_TRUE(Shown(&显示UI脚本::己方子技能二图标));
    EXPECT_EQ(hud->己方角色能量条->sprite, own->技能图标[5]);
}

// The substitution out of a hit ends by itself with its clip, and the skills answer again.
TEST_F(ArvostTest, TheSubstitutionEndsByItselfAndFreesTheSkills) {
    own->当前奥义点数 = 2;
    own->替身冷却计时 = 0;
    Strike(3);
    ASSERT_TRUE(arena.Until([&] { return own->受击状态 != "无"; }, 12));
    own->使用替身();
    ASSERT_EQ(own->攻击状态, "替身");
    FoeAway();
    ASSERT_TRUE(arena.Until([&] { return own->攻击状态 == "无"; }, 60));
    own->一技能冷却计时 = 0;
    own->使用一技能();
    EXPECT_EQ(own->攻击状态, "一技能1");
}

// ---- armour and the computer ----------------------------------------------------------------------

TEST_F(ArvostTest, ArmourFollowsTheClip) {
    ExpectArmourByClip(*own, "一技能1",
                       {{"奥义", 2, false, 3}, {"奥义", 2, true, 3}, {"二技能z1", 0, false, 1}, {"转刀", 3, true, 3},
                        {"普攻3", 1, false, 0}, {"普攻3", 2, true, 2}});
    ExpectArmourByClip(*own, "防反", {{"防反", 0, false, 2}, {"普攻1", 3, false, 2}});
}

TEST_F(ArvostTest, TheComputerUsesSubSkillTwoOnlyAtExactly12WhenAttacking) {
    own->二技能冷却计时 = 5;
    own->子技能二可接 = true;
    own->当前能量 = 12.1f;
    own->困难人机自定义(Ai("攻击", 3, 0));
    EXPECT_EQ(own->攻击状态, "无");
    own->当前能量 = 12;
    own->困难人机自定义(Ai("攻击", 3, 0));
    EXPECT_EQ(own->攻击状态, "子技能1");
}

TEST_F(ArvostTest, TheComputerParriesOnlyAnActingTarget) {
    own->攻击状态 = "一技能1";
    own->普攻可接 = true;
    own->一技能冷却计时 = own->二技能冷却计时 = 5;
    foe->攻击状态 = "无";
    own->困难人机自定义(Ai("走位", 3, 0));
    EXPECT_EQ(own->攻击状态, "一技能1");
    foe->攻击状态 = "普攻1段";
    own->困难人机自定义(Ai("走位", 3, 0));
    EXPECT_EQ(own->攻击状态, "防反");
}

}  // namespace
