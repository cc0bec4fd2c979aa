#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Animator.h"
#include "engine/Transform.h"
#include "fighter/攻击框行.h"
#include "roster/marker/Ilvosk/Ilvosk.h"
#include "roster/marker/Ilvosk/Ilvosk技能.h"
#include "roster/marker/Ilvosk/Ilvosk防反捡标碰撞检测.h"
#include "roster/placeholder/占位角色.h"
#include "state/SaveManager.h"
#include "state/全局管理脚本.h"
#include "tests/roster/FreeFighterChecks.h"
#include "tests/roster/RosterTestTools.h"

// Ilvosk: the move tour, the counter from the stance into "防反成功" with its follow-ups and its
// season achievement, the kunai lists and the dash, the pickups and the parry form.
namespace {

using engine::Vec3;
using Key = Character::出招按键;

class IlvoskTest : public RosterFoeTest<Ilvosk> {
protected:
    void SetUp() override { SpawnWithFoe("Ilvosk", true); }
    // Its moves run longer than the base allows.
    bool Finish(int frames = 900, float foeAt = 0) { return RosterFoeTest::Finish(frames, foeAt); }
    void Settle() {
        Finish();
        Ready(*own);
        own->一技能冷却计时 = own->二技能冷却计时 = 0;
        own->一技能2段可接计时 = 0;
        own->是否时停 = false;
        own->落地();
    }
    // The stance from the parry form, countered by a foe's strike.
    bool Counter() {
        own->开启防反();
        arena.Frames(1);
        Ready(*own);
        own->防反cd = 0;
        own->使用普攻();
        if (own->攻击状态 != "普攻6段") return false;
        arena.Frames(2);
        FoeStrikes();
        return arena.Until([&] { return own->攻击状态 == "防反成功"; }, 10);
    }
};

TEST_F(IlvoskTest, TheMoveTourFiresEveryRowOfItsFrameTables) {
    own->攻击转阶段("出场", "出场", 0);
    Finish();
    Stick(1, 0);
    arena.Frames(40);
    Stick(0, 0);
    arena.Frames(2);
    // The normal chain, then the stance and the taunt in the parry form.
    Settle();
    KeepFoe(4);
    for (int i = 0; i < 400 && own->攻击状态 != "普攻5段"; ++i) {
        own->使用普攻();
        arena.Frames(1);
        KeepFoe(4);
    }
    ASSERT_EQ(own->攻击状态, "普攻5段");
    Finish(600, 4);
    Settle();
    own->开启防反();
    arena.Frames(1);
    own->双击摇杆();
    ASSERT_EQ(own->攻击状态, "嘲讽");
    Finish();
    Settle();
    own->开启防反();
    arena.Frames(1);
    own->使用普攻();
    ASSERT_EQ(own->攻击状态, "普攻6段");
    Finish();
    // Counters: no choice, skill one's grab, skill two's kick.
    for (int choice = 0; choice < 3; ++choice) {
        Settle();
        KeepFoe(2);
        ASSERT_TRUE(Counter()) << choice;
        if (choice == 1) {
            ASSERT_TRUE(arena.Until([&] { return own->一技能可接; }, 30));
            own->使用一技能();
            ASSERT_EQ(own->防反是否能接技能, 1);
        } else if (choice == 2) {
            ASSERT_TRUE(arena.Until([&] { return own->二技能可接; }, 30));
            own->使用二技能();
            ASSERT_EQ(own->防反是否能接技能, 2);
        }
        Finish(900, choice == 0 ? 0 : 2);
        arena.Frames(60);
    }
    // Skill one played out; then cancelled, its second stage dashing over the kunai, its end.
    Settle();
    FoeAway();
    own->使用一技能();
    ASSERT_EQ(own->攻击状态, "一技能1段");
    Finish();
    arena.Frames(60);
    Settle();
    FoeAway();
    own->使用一技能();
    ASSERT_TRUE(arena.Until([&] { return own->一技能打断; }, 60));
    own->使用普攻();
    ASSERT_EQ(own->攻击状态, "一技能1段取消");
    Finish();
    ASSERT_GT(own->一技能2段可接计时, 0);
    own->普攻生成苦无(own->transform()->position() + Vec3{6, 0, 0});
    Ready(*own);
    own->使用一技能();
    ASSERT_EQ(own->攻击状态, "一技能2段");
    arena.Frames(2);
    own->迅雷印2段时间 = 3;  // a long pause at the first kunai: the clip plays on to its end
    Finish();
    // Skill two played out, then with its second press.
    Settle();
    KeepFoe(3);
    own->使用二技能();
    ASSERT_EQ(own->攻击状态, "二技能1段");
    Finish(900, 3);
    Settle();
    KeepFoe(3);
    own->使用二技能();
    ASSERT_EQ(own->攻击状态, "二技能1段");
    ASSERT_TRUE(arena.Until([&] { return own->二技能可接; }, 60));
    own->使用二技能();
    ASSERT_EQ(own->攻击状态, "二技能2段");
    Finish(900, 3);
    // The ultimate.
    Settle();
    KeepFoe(8);
    own->当前奥义点数 = 4;
    own->使用奥义();
    ASSERT_EQ(own->攻击状态, "奥义");
    Finish(900, 8);
    // A thrown pair and a planted kunai left to vanish.
    own->当前动画名 = "普攻3段";
    own->A动画事件(1);
    own->技能生成苦无({-20, -2, 0});
    arena.Frames(60 * 11);
    ExpectEveryRowFired("Ilvosk帧表");
    ExpectEveryRowFired("Ilvosk技能帧表");
    ExpectEveryRowFired("Ilvosk技能通用表");
}

// The ultimate hides the fighter for 7 s while its object plays, longer than the fighter's clip:
// the stage lasts the vanish, so the fighter is never free to act while nothing can see or hit it,
// and the vanish is not cut short. Its object is still playing when the clip would have ended.
TEST_F(IlvoskTest, TheUltimateStageLastsItsVanishWhileItsObjectPlays) {
    Settle();
    KeepFoe(8);
    own->当前奥义点数 = 4;
    own->使用奥义();
    ASSERT_EQ(own->攻击状态, "奥义");
    ASSERT_TRUE(arena.Until([&] { return own->是否消失; }, 60)) << "the ultimate never hid the fighter";
    int hidden = 0;
    while (own->是否消失 && hidden < 900) {
        EXPECT_EQ(own->攻击状态, "奥义") << "free to act while hidden, " << hidden << " frames into the vanish";
        if (own->攻击状态 != "奥义") break;
        arena.Frames(1);
        ++hidden;
    }
    EXPECT_GE(hidden, 7 * 60 - 2) << "the vanish was cut short";
    EXPECT_LE(hidden, 7 * 60 + 2);
    ASSERT_TRUE(arena.Until([&] { return own->攻击状态 != "奥义"; }, 10)) << "the stage outlasted the vanish";
    EXPECT_FALSE(own->是否消失);
    EXPECT_FALSE(own->是否无敌) << "still untouchable after the ultimate";
    EXPECT_FALSE(own->是否动画停止) << "the fighter's clip was left held";
}

// The counter from the stance: the foe's strike starts "防反成功", disarms the watch, names the
// attacker and counts one step of the five-step season achievement in a ladder battle.
TEST_F(IlvoskTest, TheStanceCountersIntoItsSuccessAndCountsTheSeasonAchievement) {
    engine::GameObject* g = arena.world.CreateObject("全局管理脚本");
    全局管理脚本* global = g->AddComponent<全局管理脚本>();
    global->玩法模式 = 玩法::忍术对战;
    global->玩法模式细分 = 玩法细分::人机小队;
    global->是否计算积分 = true;
    SaveManager::ResetAllAchievement();
    ASSERT_TRUE(Counter());
    EXPECT_EQ(own->防反对方.Get(), foe);
    EXPECT_FALSE(own->碰撞检测->防反);
    EXPECT_EQ(own->特殊形态, "暂无") << "the counter spends the parry form";
    EXPECT_EQ(SaveManager::GetAchievementData("赛季成就1", 5)->currentProgress, 1);
    // Without a follow-up the counter ends after its strike, in its own stage.
    ASSERT_TRUE(arena.Until([&] { return own->当前动画名 == "防反成功" && ClipFrame(*own) > 12; }, 60));
    EXPECT_EQ(own->攻击状态, "防反成功");
    Finish();
    // A second counter is a second step.
    Settle();
    ASSERT_TRUE(Counter());
    EXPECT_EQ(SaveManager::GetAchievementData("赛季成就1", 5)->currentProgress, 2);
}

TEST_F(IlvoskTest, OnlyAnArmedStanceAgainstTheOtherSideCounters) {
    struct Case {
        const char* name;
        bool stance;
        bool armed;
        const char* side;
        bool counters;
    };
    const Case cases[] = {
        {"armed stance", true, true, "敌方", true},
        {"own side's box", true, true, "己方", false},
        {"disarmed", true, false, "敌方", false},
    };
    for (const Case& c : cases) {
        Settle();
        own->开启防反();
        arena.Frames(1);
        Ready(*own);
        own->防反cd = 0;
        own->使用普攻();
        ASSERT_EQ(own->攻击状态, "普攻6段");
        own->碰撞检测->防反 = c.armed;
        foe->角色归属 = c.side;
        arena.Frames(2);
        FoeStrikes();
        arena.Frames(6);
        EXPECT_EQ(own->攻击状态 == "防反成功", c.counters) << c.name;
        foe->角色归属 = "敌方";
        Finish();
    }
    // Outside the parry form the normal button runs the chain, and the stance waits 0.3 s.
    Settle();
    own->使用普攻();
    EXPECT_EQ(own->攻击状态, "普攻1段");
}

TEST_F(IlvoskTest, EitherSkillPicksTheCounterFollowUp) {
    for (int skill : {1, 2}) {
        Settle();
        KeepFoe(2);
        ASSERT_TRUE(Counter());
        ASSERT_TRUE(arena.Until([&] { return own->一技能可接 && own->二技能可接; }, 30));
        if (skill == 1) own->使用一技能();
        else own->使用二技能();
        EXPECT_EQ(own->防反是否能接技能, skill);
        EXPECT_EQ(own->攻击状态, "防反成功") << "the choice starts no new skill";
        EXPECT_FLOAT_EQ(skill == 1 ? own->一技能冷却计时 : own->二技能冷却计时, skill == 1 ? own->cd1 - 2.5f : own->cd2 - 1);
        ASSERT_TRUE(arena.Until([&] { return own->攻击状态 == (skill == 1 ? "防反1" : "防反2"); }, 60)) << skill;
        Finish(900, 2);
    }
}

// The counter played through the buttons: the stance pressed in the parry form (what a kunai
// pickup opens), the foe's real strike landing on it, and then the counter alone, with either
// skill's follow-up, or with a skill pressed once the follow-up can no longer start (the press
// still buys its moment of protection). Two frames after the fighter is free again, the foe's
// real strike lands: the counter's protection is over with its stages. (None of these stages
// gives way to a walk, so each is waited out.)
TEST_F(IlvoskTest, FreeAfterTheCounterTheFoesStrikeLands) {
    struct Case {
        const char* name;
        std::vector<ButtonStep> followUp;
        std::optional<Key> late;  // pressed from this frame of the counter's clip on
    };
    constexpr float kLateFrame = 30;  // of 36; the follow-up is taken at frame 10
    const Case cases[] = {
        {"the counter alone", {}, std::nullopt},
        {"skill one's follow-up", {{Key::一技能, "防反1"}}, std::nullopt},
        {"skill two's follow-up", {{Key::二技能, "防反2"}}, std::nullopt},
        {"skill one pressed late", {}, Key::一技能},
        {"skill two pressed late", {}, Key::二技能},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Settle();
        KeepFoe(3);
        own->开启防反();
        arena.Frames(1);
        int stanceFrames = 0;
        auto keepFoe = [&] {
            if (own->攻击状态 == "普攻6段") {
                if (++stanceFrames == 2) FoeStrikes();  // into the armed stance
            } else if (own->攻击状态 == "无") {
                KeepFoe(3);
            }
            foe->当前血量 = foe->总血量;
            if (c.late && own->攻击状态 == "防反成功" && ClipFrame(*own) >= kLateFrame) own->按下(*c.late);
        };
        std::vector<ButtonStep> steps{{Key::普攻, "普攻6段"}, {Key::普攻, "防反成功"}};
        steps.insert(steps.end(), c.followUp.begin(), c.followUp.end());
        const float cooldown = own->一技能冷却计时 + own->二技能冷却计时;
        ASSERT_TRUE(PlayThroughTheButtons(arena, *own, steps, WayOut::Waited, keepFoe));
        if (c.late) {
            EXPECT_GT(own->一技能冷却计时 + own->二技能冷却计时, cooldown) << "the late press was not taken";
        }
        arena.Frames(2);
        ExpectARealStrikeLands(arena, *foe, *own);
        Finish();
    }
}

TEST_F(IlvoskTest, KunaiListsRecycleTheirFirstEntryAndLandOnTheStage) {
    own->普攻生成苦无({1, -2, 0});
    own->普攻生成苦无({2, -2, 0});
    engine::GameObject* first = own->普攻苦无[0].Get();
    own->普攻生成苦无({99, -2, 0});
    ASSERT_EQ(own->普攻苦无.size(), 2u);
    EXPECT_EQ(own->普攻苦无[1].Get(), first);
    EXPECT_FLOAT_EQ(first->transform()->position().x, 40);
    for (float x : {1.0f, 2.0f, 3.0f, 4.0f}) own->技能生成苦无({x, -2, 0});
    engine::GameObject* third = own->技能苦无[2].Get();
    own->技能生成苦无({5, -2, 0});
    EXPECT_EQ(own->技能苦无.size(), 4u);
    EXPECT_EQ(own->技能苦无[2].Get(), third) << "the third and fourth stay";
    EXPECT_FLOAT_EQ(own->技能苦无[1]->transform()->position().x, 5);
}

// The dash runs from kunai to kunai, picking them up; it stops when the fighter is hit and holds
// still while it is time-stopped.
TEST_F(IlvoskTest, TheKunaiDashPicksUpAndStopsWhenHit) {
    own->普攻生成苦无({6, -2, 0});
    own->普攻生成苦无({12, -2, 0});
    own->普攻追标 = true;
    own->攻击状态 = "一技能2段";
    ASSERT_TRUE(arena.Until([&] { return own->普攻苦无.size() == 1; }, 60));
    EXPECT_GE(own->捡标次数, 1);
    EXPECT_EQ(own->特殊形态, "防反") << "a pickup opens the parry form";
    EXPECT_GT(own->迅雷印2段时间, 0);
    // Time-stopped: no move.
    own->是否时停 = true;
    const float x = own->底座位置->position().x;
    arena.Frames(10);
    own->是否时停 = false;
    EXPECT_NEAR(own->底座位置->position().x, x, 0.3f);
    // Hit: the dash is over and no stage is forced on the fighter.
    own->受击状态 = "僵直";
    own->僵直计时 = 1;
    arena.Frames(2);
    EXPECT_FALSE(own->普攻追标 || own->技能追标);
    EXPECT_NE(own->攻击状态, "一技能3段");
    // With both lists empty the dash ends at once in "一技能3段" with the parry form.
    Ready(*own);
    own->普攻苦无.clear();
    own->技能苦无.clear();
    own->技能追标 = true;
    own->攻击状态 = "一技能2段";
    arena.Frames(1);
    EXPECT_EQ(own->攻击状态, "一技能3段");
    EXPECT_FLOAT_EQ(own->超级无敌防反 > 2.9f, true);
}

TEST_F(IlvoskTest, TheTwentyFifthPickupGrantsItsAchievementOnce) {
    engine::GameObject* g = arena.world.CreateObject("全局管理脚本");
    全局管理脚本* global = g->AddComponent<全局管理脚本>();
    global->玩法模式 = 玩法::忍术对战;
    global->玩法模式细分 = 玩法细分::人机小队;
    global->是否计算积分 = true;
    SaveManager::ResetAllAchievement();
    own->捡标次数 = 24;
    arena.Frames(1);
    EXPECT_FALSE(own->是否捡到25次);
    own->捡标次数 = 25;
    arena.Frames(1);
    EXPECT_TRUE(own->是否捡到25次);
    own->捡标次数 = 30;
    arena.Frames(1);
    EXPECT_EQ(SaveManager::GetAchievementData("赛季成就5", 1)->currentProgress, 1);
}

// The cancel returns the skill-one effect only while it still runs its clip for this fighter.
TEST_F(IlvoskTest, TheSkillOneCancelReturnsOnlyItsOwnRunningEffect) {
    for (bool gone : {false, true}) {
        Settle();
        FoeAway();
        own->使用一技能();
        ASSERT_TRUE(arena.Until([&] { return own->超级无敌迅雷印 != nullptr && own->一技能打断; }, 60));
        engine::Ref<engine::GameObject> effect = own->超级无敌迅雷印;
        Ilvosk技能* s = effect->GetComponentInChildren<Ilvosk技能>(true);
        if (gone) {
            s->对象池销毁();
            // The pool hands it to another use.
            own->生成攻击特效(own->技能特效(0), {30, -2}, {1, 1}, 1, "4a", own, own->角色归属, "暂无", 0);
        }
        const bool activeBefore = effect->activeSelf();
        own->使用普攻();
        EXPECT_EQ(own->攻击状态, "一技能1段取消");
        EXPECT_EQ(own->超级无敌迅雷印.Get(), nullptr);
        if (gone) EXPECT_EQ(effect->activeSelf(), activeBefore) << "another use's effect is left alone";
        else EXPECT_FALSE(effect->activeSelf());
        Finish();
    }
}

TEST_F(IlvoskTest, ArmourFollowsTheClip) {
    ExpectArmourByClip(*own, "普攻1段",
                       {
                           {"奥义", 2, false, 3}, {"防反成功", 0, false, 2}, {"防反1", 3, false, 3}, {"一技能2段", 2, false, 1},
                           {"普攻6段", 2, false, 0}, {"二技能1段", 2, true, 2},
                       });
}

// Ilvosk's ultimate meets a real fighter that presses a move on the same frame, or a frame or two
// either side: however its grab caught the foe, the foe is let go when the ultimate ends (the hold
// itself lasts 100 s, and a foe off the release strikes was held on).
TEST(IlvoskUltimateMeetingTest, AFoeCaughtWhilePressingAMoveIsLetGoWithTheUltimate) {
    struct Meeting {
        const char* foe;
        Key key;
        bool staggers;  // a plain strike staggers it at rest (六道修罗道's passive block stops one)
    };
    const Meeting meetings[] = {{"Gestrin", Key::奥义, true}, {"六道修罗道", Key::二技能, false}};
    constexpr int kUltimateFrames = 20 * 30;  // far past the ultimate's 7 s vanish
    constexpr int kLetGoFrames = 30;          // once the ultimate is over
    int caughtMeetings = 0;
    for (const Meeting& m : meetings) {
        for (int offset = -2; offset <= 2; ++offset) {
            SCOPED_TRACE(std::string(m.foe) + " presses " + std::to_string(offset) + " frames after Ilvosk");
            RosterArena arena;
            Ilvosk* own = arena.Spawn<Ilvosk>("Ilvosk", "己方", 0);
            Character* foe = arena.Spawn<Character>(m.foe, "敌方", 5);
            ASSERT_TRUE(own && foe);
            arena.Frames(2);
            for (Character* c : {static_cast<Character*>(own), foe}) {
                c->攻击状态 = "无";
                c->受击状态 = "无";
                c->总血量 = c->当前血量 = 10000000;
                c->当前奥义点数 = c->总奥义点数;
                c->一技能冷却计时 = c->二技能冷却计时 = 0;
                c->落地();
            }
            bool caught = false;
            for (int f = std::min(offset, 0); f < kUltimateFrames; ++f) {
                if (f == 0) {
                    own->使用奥义();
                    ASSERT_EQ(own->攻击状态, "奥义");
                }
                if (f == offset) foe->按下(m.key);
                arena.Frames(1);
                caught = caught || (foe->受击状态 == "抓取" && foe->抓取标志 == "奥义抓");
                if (f >= 0 && own->攻击状态 != "奥义") break;
            }
            ASSERT_NE(own->攻击状态, "奥义") << "the ultimate never ended";
            if (!caught) continue;
            ++caughtMeetings;
            ASSERT_TRUE(arena.Until([&] { return foe->受击状态 != "抓取"; }, kLetGoFrames))
                << "still held when the ultimate is over, " << foe->抓取计时 << " s of the hold left";
            // Down and up again, and open to a real strike.
            ASSERT_TRUE(arena.Until([&] { return foe->受击状态 == "无" && foe->攻击状态 == "无" && !foe->是否无敌; },
                                    kUltimateFrames));
            if (m.staggers) ExpectARealStrikeLands(arena, *own, *foe);
        }
    }
    EXPECT_GT(caughtMeetings, 0) << "no meeting ended in the ultimate's grab";
}

}  // namespace
