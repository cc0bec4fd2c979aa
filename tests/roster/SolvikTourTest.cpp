#include <string>

#include <gtest/gtest.h>

#include "engine/Animator.h"
#include "engine/Transform.h"
#include "roster/guest/Solvik/Solvik.h"
#include "roster/guest/Solvik/Solvik特效脚本.h"
#include "roster/placeholder/占位角色.h"
#include "tests/roster/RosterTestTools.h"

// Solvik: a move tour through its buttons (the chain, both skills with their follow-ups, the
// enhanced form with its rush and long skills, the pinning second stage, the counter stance, the
// time-stop ultimate with both time-stop skills, the revive's beats and its final death) that
// fires every row of the fighter's and its familiar's frame tables.
namespace {

class SolvikTourTest : public RosterDuelTest<Solvik> {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(SpawnDuel("Solvik", 3, 100000000));
        arena.Frames(1);
    }
    void Fresh() {
        own->一技能冷却计时 = own->二技能冷却计时 = own->替身冷却计时 = 0;
        own->当前奥义点数 = 4;
    }
    bool Idle(int frames = 900) {
        return arena.Until([&] { return own->攻击状态 == "无" && own->受击状态 == "无"; }, frames);
    }
    bool Until(const char* stage, int frames = 300) {
        return arena.Until([&] { return own->攻击状态 == stage; }, frames);
    }
    void Form() {
        own->当前能量 = 100;
        arena.Frames(1);
        own->使用子技能一();
        ASSERT_EQ(own->攻击状态, "子技能1段");
        ASSERT_TRUE(arena.Until([&] { return own->在强化(); }, 60));
    }
};

TEST_F(SolvikTourTest, EveryButtonFiresEveryRowOfBothFrameTables) {
    auto none = [] {};
    own->攻击转阶段("出场", "出场", 0);
    ASSERT_TRUE(Idle());
    own->攻击转阶段("彩蛋出场", "彩蛋出场", 0);
    ASSERT_TRUE(Idle());

    // The chain to its fifth stage, the familiar's strike.
    FoeAt();
    ASSERT_TRUE(Hold([&] { own->使用普攻(); FoeAt(2); }, [&] { return In("普攻5段"); }));
    ASSERT_TRUE(Idle());
    arena.Frames(30);

    // Skill one alone, then with its follow-up and the ground crack.
    Fresh();
    FoeAt();
    own->使用一技能();
    ASSERT_TRUE(In("一技能1段"));
    ASSERT_TRUE(Idle());
    arena.Frames(10);
    Fresh();
    FoeAt();
    own->使用一技能();
    ASSERT_TRUE(In("一技能1段"));
    ASSERT_TRUE(Hold(none, [&] { return own->普攻可接; }, 60));
    own->使用一技能();
    ASSERT_TRUE(In("一技能接普攻"));
    ASSERT_TRUE(Idle());
    arena.Frames(40);

    // Skill two and its plain second stage.
    Fresh();
    FoeAt();
    own->使用二技能();
    ASSERT_TRUE(In("二技能1段"));
    ASSERT_TRUE(Hold(none, [&] { return own->二技能可接; }, 60));
    own->使用二技能();
    ASSERT_TRUE(In("二技能2段"));
    ASSERT_TRUE(Idle());
    arena.Frames(30);

    // The enhanced form: the long skills, the pinned second stage, the rush, the idle familiar.
    ASSERT_NO_FATAL_FAILURE(Form());
    ASSERT_TRUE(Idle());
    Fresh();
    FoeAt();
    own->使用一技能();
    ASSERT_TRUE(In("一技能1段长"));
    ASSERT_TRUE(Idle());
    Fresh();
    FoeAt();
    own->使用二技能();
    ASSERT_TRUE(In("二技能1段"));
    ASSERT_TRUE(arena.Until([&] { return own->当前片段名() == "二技能1段" && ClipFrame(*own) > 5; }, 60));
    own->Solvik二技能一段长按抓取是否命中 = true;  // as the pinning grab at the edge would
    own->长按抓取目标 = foe;
    ASSERT_TRUE(Hold(none, [&] { return own->二技能可接; }, 60));
    own->使用二技能();
    ASSERT_TRUE(In("二技能长按2段"));
    ASSERT_TRUE(Idle());
    // The plain second stage turned long by its label 1.
    Fresh();
    FoeAt();
    own->使用二技能();
    ASSERT_TRUE(Hold(none, [&] { return own->二技能可接; }, 60));
    own->使用二技能();
    ASSERT_TRUE(In("二技能2段"));
    own->Solvik二技能一段长按抓取是否命中 = true;
    ASSERT_TRUE(Until("二技能长按2段", 30));
    ASSERT_TRUE(Idle());
    // The rush, each stage pressed late so that the familiar finishes its strike first; the fifth
    // loops back to the third.
    own->当前能量 = 100;
    FoeAt();
    own->使用普攻();
    ASSERT_TRUE(In("强化普攻1"));
    for (const char* next : {"强化普攻2", "强化普攻3", "强化普攻4", "强化普攻5", "强化普攻3"}) {
        ASSERT_TRUE(arena.Until([&] { own->当前能量 = 100; FoeAt(3); return own->普攻可接 && ClipFrame(*own) >= 16.5f; }, 60));
        own->使用普攻();
        ASSERT_TRUE(In(next));
    }
    ASSERT_TRUE(Idle());
    // The familiar back beside the fighter; its resting clip (the fighter idles in "待机（强化）"
    // in the form, so the follow step does not reach "Solvik待机" by itself).
    own->当前能量 = 100;
    ASSERT_TRUE(arena.Until([&] {
        Solvik特效脚本* f = own->当前Irvolm();
        return f && f->当前动画名 == "Solvik待机回归";
    }, 120));
    own->当前Irvolm()->Solvik动画转("Solvik待机", 0);
    arena.Frames(20);

    // The stance that nothing breaks.
    Fresh();
    own->使用替身();
    ASSERT_TRUE(In("主动替身防反"));
    ASSERT_TRUE(Idle());
    arena.Frames(10);
    // The counter stance by a press, then the rush where the familiar stands; and outside the
    // form, the fifth stage.
    for (int pass = 0; pass < 2; ++pass) {
        Fresh();
        FoeAt();
        if (pass == 0) own->当前能量 = 100;
        own->使用替身();
        ASSERT_TRUE(In("主动替身防反"));
        ASSERT_TRUE(Hold([&] { own->使用普攻(); }, [&] { return In("主动替身防反成功"); }, 60));
        ASSERT_TRUE(Hold(none, [&] { return own->普攻可接; }, 120));
        own->使用普攻();
        ASSERT_TRUE(In(pass == 0 ? "强化普攻1原地" : "普攻5段")) << own->攻击状态;
        ASSERT_TRUE(Idle());
        if (pass == 0) {
            own->当前能量 = 0;  // the form ends
            ASSERT_TRUE(arena.Until([&] { return !own->在强化(); }, 10));
        }
    }
    // A hit in the stance counters from frame 0, with the familiar's whole counter.
    Fresh();
    FoeAt(1.5f);
    own->使用替身();
    own->受击事件();
    ASSERT_TRUE(In("主动替身防反成功"));
    ASSERT_TRUE(Idle());
    arena.Frames(30);

    // The ultimate's time stop and both time-stop skills.
    Fresh();
    FoeAt();
    own->使用奥义();
    ASSERT_TRUE(In("奥义"));
    ASSERT_TRUE(arena.Until([&] { return own->是否启动时停; }, 30));
    ASSERT_TRUE(Idle());
    own->使用一技能();
    ASSERT_TRUE(In("时停一技能奥义"));
    ASSERT_TRUE(Idle());
    own->使用二技能();
    ASSERT_TRUE(In("时停二技能奥义"));
    ASSERT_TRUE(Idle());
    ASSERT_TRUE(arena.Until([&] { return !own->是否启动时停; }, 400));

    // The revive: beats until the roll succeeds; then the last event of the pacemaker.
    own->当前奥义点数 = 4;
    own->当前血量 = 0;
    ASSERT_TRUE(arena.Until([&] { return own->攻击状态 == "Irvolm起搏器"; }, 10));
    ASSERT_TRUE(Hold([&] { own->使用普攻(); }, [&] { return In("复活成功"); }, 1200));
    ASSERT_TRUE(Idle());
    own->攻击转阶段("Irvolm起搏器", "Irvolm起搏器", 140);
    ASSERT_TRUE(arena.Until([&] { return own->是否死亡; }, 60));

    ExpectEveryRowFired("Solvik帧表");
    ExpectEveryRowFired("Solvik特效帧表");
}

}  // namespace
