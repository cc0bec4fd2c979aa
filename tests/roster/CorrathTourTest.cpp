#include <gtest/gtest.h>

#include "engine/Transform.h"
#include "roster/guests2/Corrath/Corrath.h"
#include "roster/guests2/Corrath/Corrath特效脚本.h"
#include "roster/placeholder/占位角色.h"
#include "tests/roster/RosterTestTools.h"

// Corrath: a move tour through its buttons (the chain with its grab, fifth and sixth steps and the
// enhanced restart, both walls, the storm, the charge move to its end, both executions, the
// ultimate and the substitution) that fires every row of the fighter's and its effects' frame
// tables.
namespace {

class CorrathTourTest : public RosterDuelTourTest<Corrath> {
protected:
    CorrathTourTest() : RosterDuelTourTest("Corrath") {}
    void Fresh() {
        own->一技能冷却计时 = own->二技能冷却计时 = 0;
        foe->当前血量 = foe->总血量;
    }
    // The foe at `share` of its health until a scan lights an execution.
    bool UnderTheLine(float share, int points) {
        own->当前奥义点数 = points;
        foe->当前血量 = static_cast<int>(share * static_cast<float>(foe->总血量));
        return arena.Until([&] { return own->子技能二可接; }, 30);
    }
};

TEST_F(CorrathTourTest, EveryButtonFiresEveryRowOfBothFrameTables) {
    auto none = [] {};
    own->攻击转阶段("出场", "出场", 0);
    ASSERT_TRUE(Idle());

    // The chain: the fourth step's grab catches, the fifth follows, the sixth strikes through its
    // portal and the chain turns back to the third; then the enhanced restart at the third.
    FoeAt(3);
    ASSERT_TRUE(Hold([&] { own->使用普攻(); }, [&] { return In("普攻4段"); }));
    // The grab catches a foe standing in front of it.
    ASSERT_TRUE(Hold([&] { FoeAt(3); }, [&] { return own->普攻抓取命中 || !In("普攻4段"); }, 60));
    ASSERT_TRUE(Hold(none, [&] { return In("普攻5段"); }, 60)) << "the grab caught nobody";
    ASSERT_TRUE(Hold([&] { own->使用普攻(); }, [&] { return In("普攻6段"); }, 120));
    ASSERT_TRUE(Hold([&] { own->使用普攻(); }, [&] { return In("普攻3段"); }, 120));
    ASSERT_TRUE(Idle());
    ASSERT_TRUE(Hold([&] { own->使用普攻(); FoeAt(3); }, [&] { return In("普攻6段"); }, 600));
    ASSERT_TRUE(Idle());
    ASSERT_GT(own->强化普攻计时, 0);
    own->使用普攻();
    EXPECT_TRUE(In("普攻3段"));
    ASSERT_TRUE(Idle());

    // Skill one near, then far (a second press in the window), with the foe in reach of the
    // detection box; skill two's storm.
    arena.Frames(60);
    Fresh();
    FoeAt(5);
    own->使用一技能();
    ASSERT_TRUE(In("一技能1段"));
    ASSERT_TRUE(Idle());
    Fresh();
    FoeAt(10);
    own->使用一技能();
    ASSERT_TRUE(Hold([&] { own->使用一技能(); }, [&] { return own->一技能长按计时 > 0; }, 30));
    ASSERT_TRUE(Idle());
    arena.Frames(120);
    Fresh();
    FoeAt(4);
    own->使用二技能();
    ASSERT_TRUE(In("二技能1段"));
    ASSERT_TRUE(Idle());
    arena.Frames(90);

    // The charge move, left to run to its fifth hit, strengthens the execution.
    Fresh();
    FoeAt(3);
    own->使用子技能一();
    ASSERT_TRUE(In("子技能一"));
    ASSERT_TRUE(Idle());
    ASSERT_TRUE(own->是否强化斩杀);

    // The small execution, then the execution ultimate (the foe healed once the move runs, so it
    // lives on for the rest of the tour).
    Fresh();
    FoeAt(3);
    ASSERT_TRUE(UnderTheLine(0.1f, 2));
    own->使用子技能二();
    ASSERT_TRUE(In("子技能二"));
    foe->当前血量 = foe->总血量;
    ASSERT_TRUE(Idle());
    Fresh();
    ASSERT_TRUE(UnderTheLine(0.25f, 4));
    own->使用子技能一();
    ASSERT_EQ(own->攻击状态, "奥义");
    arena.Frames(40);
    foe->当前血量 = foe->总血量;
    ASSERT_TRUE(Idle(1200));

    // The ultimate: halted at its fourth label until the strike hands it back.
    arena.Frames(480);
    Fresh();
    FoeAt(6);
    own->当前奥义点数 = 4;
    own->使用奥义();
    ASSERT_TRUE(In("奥义"));
    ASSERT_TRUE(Idle(1200));
    EXPECT_FALSE(own->是否动画停止);

    // The substitution.
    own->当前奥义点数 = 4;
    own->替身冷却计时 = 0;
    own->受击状态 = "僵直";
    own->僵直计时 = 1;
    own->使用替身();
    ASSERT_TRUE(In("替身"));
    ASSERT_TRUE(Idle());

    ExpectEveryRowFired("Corrath帧表");
    ExpectEveryRowFired("Corrath特效帧表");
}

}  // namespace
