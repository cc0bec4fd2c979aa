// The Nestrom possession: its bonuses, its five renewed blocks (spent before the fighter's own) and
// how it ends; and the rage routine of the scroll "怒", which rides on its user the same way.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/战斗通用事件.h"
#include "battle/显示UI脚本.h"
#include "engine/AnimationClip.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/UIText.h"
#include "engine/World.h"
#include "engine/headless/HeadlessRunner.h"
#include "fighter/纯特效脚本.h"
#include "state/ObjectPool.h"
#include "summon/Nestrom脚本.h"
#include "summon/秘卷特效脚本.h"
#include "summon/秘卷通灵功能.h"
#include "tests/support/TestFighter.h"
#include "tests/summon/SummonTestScene.h"

namespace {

using engine::Vec3;

class PossessionFixture : public summon_test::SummonTestScene {
protected:
    static void SetUpTestSuite() { summon_test::准备通灵印("Nestrom"); }

    void SetUp() override { OpenScene(9, {-50, 50}, {-5, 5}, {.hud = true}); }
    // The time scale is global and one test sets it to 0, so it is put back here before the scene
    // is closed.
    void TearDown() override {
        engine::Time::SetTimeScale(1);
        SummonTestScene::TearDown();
    }

    // Adding a half rounds to the nearest frame, since a product such as 2.6f * 60 may fall
    // slightly below 156 and the cast would drop a frame.
    void Seconds(float s) { runner.Run(static_cast<int>(s * 60 + 0.5f)); }
};

// The fixture for the possession on its user. Possess leaves it bound and active, and Hit sends
// one real attack through the fighter's damage path, so the tests can count spent blocks by the
// health lost.
class NestromPossessionTest : public PossessionFixture {
protected:
    // Summons Nestrom and lets its arrival clip bind it and start the possession.
    Nestrom脚本* Possess(Character* by = nullptr) {
        Character* user = by ? by : owner;
        // The effects already present are noted first, because a second possession can exist
        // beside the first and the newcomer is found as the one not in this list.
        std::vector<Nestrom脚本*> before = world.FindObjectsOfType<Nestrom脚本>();
        service->通灵("Nestrom", user);
        Seconds(0.5f);
        for (Nestrom脚本* s : world.FindObjectsOfType<Nestrom脚本>()) {
            bool old = false;
            for (Nestrom脚本* b : before) old = old || b == s;
            if (!old) return s;
        }
        ADD_FAILURE() << "no new Nestrom";
        return nullptr;
    }
    static std::string Clip(const Nestrom脚本* s) { return s->特效动画->CurrentStateName(); }

    // An opponent's normal attack of 500 that lands on the owner, with no critical hit; returns the
    // damage the owner took.
    int Hit(TestFighter* enemy) {
        // A negative critical rate rules out a critical hit, so the damage is exactly 500, or 250
        // when blocked.
        enemy->暴击率 = -1;
        const int health = owner->当前血量;
        enemy->使用普攻();
        Seconds(0.5f);
        return health - owner->当前血量;
    }
};

TEST_F(NestromPossessionTest, TheArrivalRidesOnTheSummonerAndGivesTheBonusesAndABlock) {
    // The extra speed is compared with its value before the summon, so only the share added by the
    // possession counts.
    const float speed = owner->额外移速;
    Nestrom脚本* s = Possess();
    ASSERT_NE(s, nullptr);
    EXPECT_FLOAT_EQ(s->下落加速度, -20);
    EXPECT_EQ(s->底座变换()->parent(), owner->transform()) << "the whole effect rides on the summoner";
    EXPECT_TRUE(s->是否开始附身);
    EXPECT_TRUE(s->是否格挡生效);
    // The fighter starts with a critical rate of 10 and a substitution cooldown of 15, the values
    // it returns to at the end. The possession adds 10 to the one and takes 2 off the other.
    EXPECT_FLOAT_EQ(owner->暴击率, 20);
    EXPECT_FLOAT_EQ(owner->一技能冷却缩减比例, 0.1f);
    EXPECT_FLOAT_EQ(owner->二技能冷却缩减比例, 0.1f);
    EXPECT_FLOAT_EQ(owner->替身冷却, 13);
    EXPECT_FLOAT_EQ(owner->额外移速 - speed, 0.2f * owner->移动速度);
    EXPECT_EQ(owner->Nestrom格挡次数, 1);
    EXPECT_TRUE(owner->是否格挡);
    EXPECT_FLOAT_EQ(owner->格挡防御, 2);
    EXPECT_GE(owner->霸体等级, 2);
    EXPECT_EQ(hud->字幕显示文本->text, "Nestrom附身！");
    EXPECT_NEAR(owner->通灵冷却计时, 60, 0.6f);  // counting down since the summon

    owner->底座位置->SetPosition({7, 1, 0});
    runner.Run(1);
    EXPECT_NEAR(s->底座变换()->position().x, 7, 1e-4f) << "it moves with the summoner";
}

TEST_F(NestromPossessionTest, FiveBlockedHitsEndThePossessionAndTheSixthIsNotBlocked) {
    TestFighter* enemy = Spawn("敌方", {2, 0, 0});
    runner.Run(1);
    Nestrom脚本* s = Possess();
    ASSERT_NE(s, nullptr);
    // The root is taken while the possession runs, to see later whether it was returned and
    // detached.
    engine::GameObject* root = s->特效底座.Get();
    for (int block = 1; block <= 5; ++block) {
        SCOPED_TRACE(block);
        EXPECT_EQ(Hit(enemy), 250) << "the block halves the damage";
        EXPECT_EQ(owner->受击状态, 受击态::无) << "and its armour keeps the summoner standing";
        // The counter runs 1, 2, 3, 4 and is back at 0 after the fifth block, which ends the
        // possession instead of starting another cooldown.
        EXPECT_EQ(s->当前受击次数, block == 5 ? 0 : block);
        if (block < 5) {
            EXPECT_FALSE(s->是否格挡生效);
            EXPECT_EQ(Clip(s), "Nestrom冷却");
            Seconds(2.6f);
            EXPECT_TRUE(s->是否格挡生效) << "renewed 2.5 s later";
            EXPECT_EQ(owner->Nestrom格挡次数, 1);
            EXPECT_EQ(Clip(s), "Nestrom待机");
        }
    }
    EXPECT_FALSE(s->是否开始附身);
    EXPECT_EQ(Clip(s), "Nestrom死亡");
    EXPECT_FLOAT_EQ(owner->暴击率, 10);
    EXPECT_FLOAT_EQ(owner->一技能冷却缩减比例, 0);
    EXPECT_FLOAT_EQ(owner->二技能冷却缩减比例, 0);
    EXPECT_FLOAT_EQ(owner->替身冷却, 15);
    // Three seconds are longer than the renewal time of 2.5 s, so a block still to come would have
    // appeared.
    Seconds(3);
    EXPECT_FALSE(s->是否格挡生效) << "no renewal once it has fallen off";
    EXPECT_EQ(Hit(enemy), 500);
    EXPECT_FALSE(root->activeSelf()) << "its last clip returned it";
    EXPECT_NE(root->transform()->parent(), owner->transform()) << "back in the pool, off the summoner";
}

TEST_F(NestromPossessionTest, ItsBlockIsSpentBeforeTheFightersOwn) {
    TestFighter* enemy = Spawn("敌方", {2, 0, 0});
    runner.Run(1);
    // The fighter's own block has two uses here. The first hit takes the possession's block; the
    // second comes about half a second later, before the 2.5 s renewal, and so takes the own count
    // from 2 to 1.
    owner->格挡(30, 2, 1.5f);
    Nestrom脚本* s = Possess();
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(owner->Nestrom格挡次数, 1);
    Hit(enemy);
    EXPECT_EQ(owner->Nestrom格挡次数, 0);
    EXPECT_EQ(owner->格挡次数, 2) << "the fighter's own block is untouched";
    EXPECT_TRUE(owner->是否格挡);
    Hit(enemy);
    EXPECT_EQ(owner->格挡次数, 1);
}

TEST_F(NestromPossessionTest, ARenewalWaitsUntilTheSummonerIsFree) {
    Nestrom脚本* s = Possess();
    ASSERT_NE(s, nullptr);
    owner->格挡清除();  // the block is used up
    // 200 frames are about 3.3 s, past the renewal time. The stun is written again in each frame
    // so that it cannot run out; once it is lifted a single frame is enough, because the waiting
    // time is already over.
    for (int i = 0; i < 200; ++i) {
        owner->受击状态 = "僵直";
        owner->僵直计时 = 10;
        runner.Run(1);
    }
    EXPECT_FALSE(s->是否格挡生效);
    EXPECT_EQ(owner->Nestrom格挡次数, 0);
    owner->受击状态 = "无";
    owner->僵直计时 = 0;
    runner.Run(1);
    EXPECT_TRUE(s->是否格挡生效);
    EXPECT_EQ(owner->Nestrom格挡次数, 1);
}

TEST_F(NestromPossessionTest, ItsBlockOutlivesTheBlockTimer) {
    Nestrom脚本* s = Possess();
    ASSERT_NE(s, nullptr);
    // The block timer has three frames left and runs out early in the second that follows, yet the
    // possession's block must stay.
    owner->格挡持续计时 = 0.05f;
    Seconds(1);
    EXPECT_TRUE(owner->是否格挡);
    EXPECT_EQ(owner->Nestrom格挡次数, 1);
    EXPECT_TRUE(s->是否格挡生效);
}

TEST_F(NestromPossessionTest, TwoPossessionsStackAndEachTakesItsOwnBonusesBack) {
    Nestrom脚本* first = Possess();
    Nestrom脚本* second = Possess();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // Both add up: 10 + 10 + 10 gives 30, and 15 - 2 - 2 gives 11.
    EXPECT_FLOAT_EQ(owner->暴击率, 30);
    EXPECT_FLOAT_EQ(owner->替身冷却, 11);
    // One blocked hit counts for both possessions, so five are enough to end the pair. The pause
    // of 2.6 s lets the block renew before the next one.
    for (int i = 0; i < 5; ++i) {
        owner->格挡结算();  // a blocked hit
        Seconds(2.6f);
    }
    EXPECT_FALSE(first->是否开始附身);
    EXPECT_FALSE(second->是否开始附身);
    EXPECT_FLOAT_EQ(owner->暴击率, 10);
    EXPECT_FLOAT_EQ(owner->替身冷却, 15);
    EXPECT_NEAR(owner->一技能冷却缩减比例, 0, 1e-6f);
}

TEST_F(NestromPossessionTest, ASummonerGoneEndsThePossessionAndThePoolStillServes) {
    // Gone before the arrival binds it: the effect does nothing.
    service->通灵("Nestrom", owner);
    // After one frame the effect exists but its arrival clip has not yet bound it, so the summoner
    // can vanish in between.
    runner.Run(1);
    std::vector<Nestrom脚本*> early = world.FindObjectsOfType<Nestrom脚本>();
    ASSERT_EQ(early.size(), 1u);
    engine::Ref<Nestrom脚本> loose = early[0];
    world.Destroy(owner->底座位置->gameObject());
    Seconds(1);
    ASSERT_NE(loose, nullptr);
    EXPECT_FALSE(loose->是否开始附身);
    // The unbound effect is returned by hand, since no possession will end and do it.
    loose->对象池销毁();

    // Destroyed together with its summoner while it clings; the pool hands out a working copy.
    owner = Spawn("己方", {0, 0, 0});
    runner.Run(1);
    Nestrom脚本* clinging = Possess();
    ASSERT_NE(clinging, nullptr);
    engine::Ref<Nestrom脚本> handle = clinging;
    world.Destroy(owner->底座位置->gameObject());
    // The effect is a child of the summoner and is destroyed with it. The pool therefore must not
    // hand out this object again, which the next summon checks.
    Seconds(0.5f);
    EXPECT_EQ(handle, nullptr) << "it went with its summoner";

    TestFighter* next = Spawn("己方", {3, 0, 0});
    runner.Run(1);
    owner = next;
    Nestrom脚本* fresh = Possess(next);
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->特效底座->activeSelf());
    EXPECT_EQ(fresh->底座变换()->parent(), next->transform());
    EXPECT_TRUE(fresh->是否开始附身);
}

// ---- the rage routine of the scroll "怒" ------------------------------------------------------

class RageScrollRoutineTest : public PossessionFixture {
protected:
    秘卷特效脚本* Rage() {
        return summon_test::生成特效<秘卷特效脚本>(owner, "怒", "怒", {0, 0, 0}, 1);
    }
};

TEST_F(RageScrollRoutineTest, TwoRagesStackAndOtherBuffsMeanwhileStayExact) {
    // A starting bonus other than zero shows that each effect adds and takes back its own share
    // instead of resetting the field.
    owner->伤害加成 = 0.05f;
    owner->暴击率 = 10;
    秘卷特效脚本* first = Rage();
    ASSERT_NE(first, nullptr);
    Seconds(1);
    EXPECT_FLOAT_EQ(owner->伤害加成, 0.25f);
    service->秘卷通灵加攻击(0.15f, 3, owner);
    Seconds(3);  // a second rage while the first runs; the attack-up has ended
    秘卷特效脚本* second = Rage();
    ASSERT_NE(second, nullptr);
    ASSERT_NE(second, first);
    Seconds(1);
    // 0.05 + 0.2 + 0.2 = 0.45; the 0.15 of the attack-up is gone and has left no trace.
    EXPECT_NEAR(owner->伤害加成, 0.45f, 1e-5f);
    EXPECT_FLOAT_EQ(owner->暴击率, 30);
    // Counted from the first rage, this is second 11.5: the first is over, while the second, begun
    // at 4, still runs. Four seconds later, at 15.5, both have ended.
    Seconds(6.5f);  // the first ends about 10 s after its strike
    EXPECT_NEAR(owner->伤害加成, 0.25f, 1e-5f);
    EXPECT_FLOAT_EQ(owner->暴击率, 20);
    EXPECT_FALSE(first->特效底座->activeSelf());
    EXPECT_TRUE(second->特效底座->activeSelf());
    Seconds(4);
    EXPECT_NEAR(owner->伤害加成, 0.05f, 1e-5f);
    EXPECT_FLOAT_EQ(owner->暴击率, 10);
    EXPECT_FALSE(second->特效底座->activeSelf());
}

TEST_F(RageScrollRoutineTest, APauseHoldsTheRage) {
    秘卷特效脚本* rage = Rage();
    ASSERT_NE(rage, nullptr);
    Seconds(1);
    engine::Time::SetTimeScale(0);
    // The frames run on for 20 s with time standing still, twice the length of the rage, so a
    // timer that counted frames would have ended it.
    Seconds(20);
    engine::Time::SetTimeScale(1);
    EXPECT_FLOAT_EQ(owner->暴击率, 20) << "still enraged after a long pause";
    Seconds(10);
    EXPECT_FLOAT_EQ(owner->暴击率, 10);
    EXPECT_FALSE(rage->特效底座->activeSelf());
}

}  // namespace
