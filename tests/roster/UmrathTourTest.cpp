#include <string>

#include <gtest/gtest.h>

#include "engine/Animator.h"
#include "engine/Transform.h"
#include "roster/guests2/Umrath/Umrath.h"
#include "roster/placeholder/占位角色.h"
#include "tests/roster/GuardTourTest.h"

// Umrath: a move tour through its buttons (the plain chain, the strengthened chain with its balls,
// the guard, its parry and the counter, both skills with their slides and their parry stages, the
// ultimate launched from the guard and its follow-up) that fires every row of the fighter's and
// its effects' frame tables.
namespace {

class UmrathTourTest : public GuardTourTest<Umrath> {
protected:
    UmrathTourTest() : GuardTourTest("Umrath") {}
};

TEST_F(UmrathTourTest, EveryButtonFiresEveryRowOfBothFrameTables) {
    own->攻击转阶段("出场", "出场", 0);
    ASSERT_TRUE(Idle());

    KeepFoe(3);
    ASSERT_TRUE(Hold([&] { own->使用普攻(); KeepFoe(3); }, [&] { return In("普攻5段"); }));
    ASSERT_TRUE(Idle());
    own->切换形态(true);
    ASSERT_TRUE(Hold([&] { own->使用普攻(); KeepFoe(6); }, [&] { return In("普攻5段"); }));
    ASSERT_TRUE(Idle());
    FoeAway();
    ASSERT_TRUE(Hold([&] { own->使用普攻(); }, [&] { return In("普攻3段"); }));
    ASSERT_TRUE(Idle());

    ASSERT_TRUE(Parry());
    own->使用普攻();
    ASSERT_TRUE(In("普攻防反"));
    ASSERT_TRUE(Idle());

    // Both skills and their slides.
    for (int skill = 1; skill <= 2; ++skill) {
        Fresh();
        if (skill == 1) own->使用一技能();
        else own->使用二技能();
        ASSERT_TRUE(In(skill == 1 ? "一技能1段" : "二技能1段"));
        ASSERT_TRUE(Idle());
        Fresh();
        if (skill == 1) own->使用一技能();
        else own->使用二技能();
        ASSERT_TRUE(arena.Until([&] { return own->普攻可接; }, 240));
        own->使用普攻();
        ASSERT_TRUE(In(skill == 1 ? "一技能滑普攻" : "二技能滑普攻"));
        ASSERT_TRUE(Idle());
        ASSERT_TRUE(Parry());
        if (skill == 1) own->使用一技能();
        else own->使用二技能();
        ASSERT_TRUE(In(skill == 1 ? "一技能2段" : "二技能2段"));
        ASSERT_TRUE(Idle());
    }

    // The ultimate from the guard, catching the opponent.
    Fresh();
    own->当前奥义点数 = 3;
    own->使用奥义();
    ASSERT_TRUE(In("防御"));
    arena.Frames(2);
    own->使用一技能();
    ASSERT_TRUE(In("奥义"));
    ASSERT_TRUE(Idle());
    arena.Frames(60);

    ExpectEveryRowFired("Umrath帧表");
    ExpectEveryRowFired("Umrath特效帧表");
}

}  // namespace
