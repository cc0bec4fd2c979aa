#include <string>

#include <gtest/gtest.h>

#include "engine/Animator.h"
#include "engine/Transform.h"
#include "roster/guests2/Yorrand/Yorrand.h"
#include "roster/placeholder/占位角色.h"
#include "tests/roster/GuardTourTest.h"

// Yorrand: a move tour through its buttons (the plain chain, the strengthened chain with its balls,
// the guard with its parry, the counter from the parry and from the guard's early window, both
// skills and their parry stages, the strong spike, the ultimate launched from the guard and its
// follow-up) that fires every row of the fighter's and its effects' frame tables.
namespace {

class YorrandTourTest : public GuardTourTest<Yorrand> {
protected:
    YorrandTourTest() : GuardTourTest("Yorrand") {}
    bool UntilOpen(bool& flag, int frames = 60) {
        return arena.Until([&] { return flag; }, frames);
    }
};

TEST_F(YorrandTourTest, EveryButtonFiresEveryRowOfBothFrameTables) {
    own->攻击转阶段("出场", "出场", 0);
    ASSERT_TRUE(Idle());

    // The plain chain, then the strengthened one (its balls explode on the opponent).
    KeepFoe(3);
    ASSERT_TRUE(Hold([&] { own->使用普攻(); KeepFoe(3); }, [&] { return In("普攻5段"); }));
    ASSERT_TRUE(Idle());
    own->切换形态(true);
    ASSERT_TRUE(Hold([&] { own->使用普攻(); KeepFoe(6); }, [&] { return In("普攻5段"); }));
    ASSERT_TRUE(Idle());
    // The balls once more, out of reach: they explode by their own timer.
    FoeAway();
    ASSERT_TRUE(Hold([&] { own->使用普攻(); }, [&] { return In("普攻3段"); }));
    ASSERT_TRUE(Idle());

    // A guard without a hit ends by itself; a parry, then the counter.
    Fresh();
    own->当前奥义点数 = 1;
    own->使用奥义();
    ASSERT_TRUE(In("防御"));
    ASSERT_TRUE(Idle());
    ASSERT_TRUE(Parry());
    own->使用普攻();
    ASSERT_TRUE(In("普攻防反"));
    ASSERT_TRUE(Idle());
    // The parry runs out by itself.
    ASSERT_TRUE(Parry());
    ASSERT_TRUE(Idle());
    // The early counter from the guard's window.
    Fresh();
    own->当前奥义点数 = 1;
    own->使用奥义();
    ASSERT_TRUE(UntilOpen(own->秘卷通灵可接));
    own->使用普攻();
    ASSERT_TRUE(In("普攻防反"));
    ASSERT_TRUE(Idle());

    // Skill one and its parry stage; skill two with its strong spike and its parry stage.
    Fresh();
    own->使用一技能();
    ASSERT_TRUE(In("一技能1段"));
    ASSERT_TRUE(Idle());
    ASSERT_TRUE(Parry());
    own->使用一技能();
    ASSERT_TRUE(In("一技能2段"));
    ASSERT_TRUE(Idle());
    Fresh();
    own->使用二技能();
    ASSERT_TRUE(In("二技能1段"));
    ASSERT_TRUE(Idle());
    Fresh();
    own->使用二技能();
    ASSERT_TRUE(UntilOpen(own->组合技可接));
    own->使用普攻();
    EXPECT_GT(own->Yorrand二技能划普攻计时, 0);
    ASSERT_TRUE(Idle());
    ASSERT_TRUE(Parry());
    own->使用二技能();
    ASSERT_TRUE(In("二技能2段"));
    ASSERT_TRUE(Idle());

    // The ultimate from the guard, catching the opponent: the follow-up plays out.
    Fresh();
    own->当前奥义点数 = 4;
    own->使用奥义();
    ASSERT_TRUE(In("防御"));
    arena.Frames(2);
    own->使用一技能();
    ASSERT_TRUE(In("奥义"));
    ASSERT_TRUE(Idle());
    arena.Frames(60);

    // The death clip.
    own->当前血量 = 0;
    arena.Frames(3);

    ExpectEveryRowFired("Yorrand帧表");
    ExpectEveryRowFired("Yorrand特效帧表");
}

}  // namespace
