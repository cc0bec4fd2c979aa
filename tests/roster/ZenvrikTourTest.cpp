#include <string>

#include <gtest/gtest.h>

#include "engine/Animator.h"
#include "engine/Transform.h"
#include "roster/guests2/Zenvrik/Zenvrik.h"
#include "roster/placeholder/占位角色.h"
#include "tests/roster/RosterTestTools.h"

// Zenvrik: a move tour through its buttons (the chain with its looping fourth stage, the three
// skill-one stages, the dash with its running grab, the counter with both follow-ups, the ultimate
// caught and missed) that fires every row of the fighter's frame table and of the rows of
// Yorrand's effect script that only Zenvrik plays.
namespace {

class ZenvrikTourTest : public RosterFoeTourTest<Zenvrik> {
protected:
    ZenvrikTourTest() : RosterFoeTourTest("Zenvrik") {}
    void Fresh() {
        own->一技能冷却计时 = own->二技能冷却计时 = own->奥义冷却计时 = 0;
        own->一技能2段可接计时 = own->一技能3段可接计时 = 0;
    }
    // Skill two, then a hit the dash holds: the counter stance with its follow-up window open.
    bool Counter() {
        Fresh();
        own->使用二技能();
        if (!In("二技能1段")) return false;
        arena.Frames(2);
        FoeStrikes();
        return arena.Until([&] { return own->攻击状态 == "二技能2段" && own->组合技可接; }, 30);
    }
};

TEST_F(ZenvrikTourTest, EveryButtonFiresEveryRowOfTheFrameTables) {
    own->攻击转阶段("出场", "出场", 0);
    ASSERT_TRUE(Idle());

    KeepFoe(3);
    ASSERT_TRUE(Hold([&] { own->使用普攻(); KeepFoe(3); }, [&] { return In("普攻5段"); }, 1200));
    ASSERT_TRUE(Idle());

    // The three skill-one stages.
    Fresh();
    own->使用一技能();
    ASSERT_TRUE(In("一技能1段"));
    ASSERT_TRUE(Idle());
    own->使用一技能();
    ASSERT_TRUE(In("一技能2段"));
    ASSERT_TRUE(Idle());
    own->使用一技能();
    ASSERT_TRUE(In("一技能3段"));
    ASSERT_TRUE(Idle());

    // The dash, then the running grab out of it.
    Fresh();
    own->使用二技能();
    ASSERT_TRUE(Idle());
    ASSERT_GT(own->二技能冲刺计时, 0);
    KeepFoe(3);
    own->使用普攻();
    ASSERT_TRUE(In("强化普攻"));
    ASSERT_TRUE(Idle());

    // The counter stance played out, then with both follow-ups.
    ASSERT_TRUE(Counter());
    ASSERT_TRUE(Idle());
    ASSERT_TRUE(Counter());
    own->使用普攻();
    ASSERT_TRUE(In("普攻防反"));
    ASSERT_TRUE(Idle());
    ASSERT_TRUE(Counter());
    own->使用一技能();
    ASSERT_TRUE(In("一技能组合技"));
    ASSERT_TRUE(Idle());
    arena.Frames(60);

    // The ultimate, caught and missed.
    for (int caught = 1; caught >= 0; --caught) {
        Fresh();
        own->当前奥义点数 = 4;
        if (caught) KeepFoe(3);
        else FoeAway();
        own->使用奥义();
        ASSERT_TRUE(In("奥义"));
        ASSERT_TRUE(arena.Until([&] { if (caught) KeepFoe(3); return own->攻击状态 == "无"; }, 900));
        ASSERT_TRUE(Idle());
        arena.Frames(30);
    }

    own->当前血量 = 0;
    arena.Frames(3);

    ExpectEveryRowFired("Zenvrik帧表");
    ExpectEveryRowFired("Zenvrik特效帧表");
}

}  // namespace
