#include <gtest/gtest.h>

#include "engine/Transform.h"
#include "roster/guests2/Bralvin/Bralvin.h"
#include "tests/roster/SteeredTourTest.h"

// Bralvin: a move tour through its buttons in both forms (the entrance, taunt and substitution
// clips, the normal chain with its leap and grab, the dash into the normal chain and into the
// combo, skill one, the parry stance alone and with its counter, the release and the ultimate; in
// the released form the released chain, dash, combo and skill one) that fires every row of the
// fighter's and its effects' frame tables.
namespace {

class BralvinTourTest : public SteeredTourTest<Bralvin> {
protected:
    BralvinTourTest() : SteeredTourTest("Bralvin") {}
    void Fresh() {
        own->当前能量 = 100;
        own->当前奥义点数 = 4;
        own->奥义冷却计时 = 0;
    }
    // The normal chain to its last stage, the foe kept in reach.
    void Chain(const char* last) {
        Fresh();
        KeepFoe(2);
        ASSERT_TRUE(Hold([&] { own->使用普攻(); KeepFoe(2); }, [&] { return In(last); }));
        // The foe stands in reach of the last stage's grab.
        ASSERT_TRUE(Wait([&] { KeepFoe(1); return own->是否普攻抓取命中 || !In(last); }, 60));
        ASSERT_TRUE(Idle());
    }
    // The dash, then `follow` in its window.
    template <class Follow>
    void DashThen(Follow follow, const char* stage) {
        Fresh();
        KeepFoe(8);
        own->使用二技能();
        ASSERT_TRUE(Wait([&] { return own->组合技可接; }));
        ASSERT_TRUE(Wait([&] { return own->普攻可接 || own->攻击状态 == "二技能2段"; }, 30));
        follow();
        ASSERT_TRUE(In(stage));
        ASSERT_TRUE(Idle());
    }
};

TEST_F(BralvinTourTest, EveryButtonFiresEveryRowOfBothFrameTables) {
    for (const char* clip : {"出场", "嘲讽", "替身"}) {
        own->攻击转阶段(clip, clip, 0);
        ASSERT_TRUE(Idle());
    }

    // The normal form: the chain, the dash into the chain and into the combo, skill one.
    ASSERT_NO_FATAL_FAILURE(Chain("普攻5段"));
    ASSERT_NO_FATAL_FAILURE(DashThen([&] { own->使用普攻(); }, "普攻3段"));
    ASSERT_NO_FATAL_FAILURE(DashThen([&] { own->使用一技能(); }, "组合技1段"));
    Fresh();
    KeepFoe(4);
    own->使用一技能();
    ASSERT_TRUE(In("一技能1段"));
    ASSERT_TRUE(Idle());

    // The stance alone, then parrying a hit into the counter stage.
    Fresh();
    FoeAway();
    own->使用子技能一();
    ASSERT_TRUE(In("格挡前摇"));
    ASSERT_TRUE(Idle());
    Fresh();
    own->使用子技能一();
    ASSERT_TRUE(Wait([&] { return own->是否护盾; }));
    FoeStrikes();
    ASSERT_TRUE(Wait([&] { return In("格挡"); }, 30));
    ASSERT_TRUE(Idle());

    // The release, then the released form's moves, then the ultimate.
    Fresh();
    KeepFoe(4);
    own->使用奥义();
    ASSERT_TRUE(In("奥义解放"));
    ASSERT_TRUE(Idle());
    ASSERT_TRUE(own->是否奥义解放);
    ASSERT_NO_FATAL_FAILURE(Chain("强化普攻3段"));
    ASSERT_NO_FATAL_FAILURE(DashThen([&] { own->使用一技能(); }, "组合技强化"));
    Fresh();
    FoeAway();
    own->使用二技能();
    ASSERT_TRUE(In("二技能2段"));
    ASSERT_TRUE(Idle());
    Fresh();
    KeepFoe(4);
    own->使用一技能();
    ASSERT_TRUE(In("一技能强化"));
    ASSERT_TRUE(Idle());
    Fresh();
    KeepFoe(4);
    own->使用奥义();
    ASSERT_TRUE(In("奥义"));
    ASSERT_TRUE(Idle());
    EXPECT_FALSE(own->是否奥义解放);

    ExpectEveryRowFired("Bralvin帧表");
    ExpectEveryRowFired("Bralvin特效帧表");
}

}  // namespace
