#include <gtest/gtest.h>

#include "engine/Animator.h"
#include "engine/Transform.h"
#include "roster/guests2/Valdrisk/Valdrisk.h"
#include "tests/roster/RosterTestTools.h"

// Valdrisk: a move tour through its buttons (the entrance and substitution clips, the chain, both
// enhanced finishers, skill one with and without its second press, skill two, the release, both
// enhanced skills with the grab caught, the 2-point ultimate, the finisher in both variants) that
// fires every row of the fighter's frame and box tables and of its effects' tables.
namespace {

class ValdriskTourTest : public RosterDuelTourTest<Valdrisk> {
protected:
    ValdriskTourTest() : RosterDuelTourTest("Valdrisk") {}
    void Fresh() {
        own->一技能冷却计时 = own->二技能冷却计时 = own->奥义冷却计时 = 0;
        own->普攻强化计时 = own->普攻大强化计时 = 0;
    }
};

TEST_F(ValdriskTourTest, EveryButtonFiresEveryRowOfItsTables) {
    auto none = [] {};
    own->攻击转阶段("出场", "出场", 0);
    ASSERT_TRUE(Idle());
    own->攻击转阶段("替身", "替身", 0);
    ASSERT_TRUE(Idle());

    // The chain to its finisher, then both windows' finishers from rest.
    Fresh();
    FoeAt(2);
    ASSERT_TRUE(Hold([&] { own->使用普攻(); FoeAt(2); }, [&] { return In("普攻5段"); }));
    ASSERT_TRUE(Idle());
    Fresh();
    own->普攻大强化计时 = 3;
    FoeAt(2);
    own->使用普攻();
    ASSERT_TRUE(In("普攻5段强化"));
    ASSERT_TRUE(Idle());

    // Skill one played out, then with its second press; skill two.
    Fresh();
    FoeAt(4);
    own->使用一技能();
    ASSERT_TRUE(In("一技能1段"));
    ASSERT_TRUE(Idle());
    Fresh();
    FoeAt(4);
    own->使用一技能();
    ASSERT_TRUE(Hold(none, [&] { return own->一技能可长按; }, 60));
    own->使用一技能();
    ASSERT_TRUE(In("一技能2段"));
    ASSERT_TRUE(Idle());
    Fresh();
    FoeAt(4);
    own->使用二技能();
    ASSERT_TRUE(In("二技能1段"));
    ASSERT_TRUE(Idle());

    // The release, both enhanced skills (the grab of skill two catching an opponent behind).
    Fresh();
    own->当前奥义点数 = 4;
    FoeAt(4);
    own->使用奥义();
    ASSERT_EQ(own->攻击状态, "奥义");
    ASSERT_TRUE(Idle());
    ASSERT_TRUE(own->奥义强化);
    Fresh();
    FoeAt(4);
    own->使用一技能();
    ASSERT_TRUE(In("一技能强化"));
    ASSERT_TRUE(Idle());
    Fresh();
    own->使用二技能();
    ASSERT_TRUE(In("二技能1段强化"));
    ASSERT_TRUE(Hold([&] { FoeAt(-6); }, [&] { return In("二技能2段强化") || In("无"); }, 120));
    ASSERT_TRUE(In("二技能2段强化"));
    ASSERT_TRUE(Idle());

    // Energy spent: the 2-point ultimate; then the release again and its finisher.
    Fresh();
    own->当前奥义点数 = 4;
    FoeAt(4);
    own->使用奥义();
    ASSERT_EQ(own->攻击状态, "奥义");
    ASSERT_TRUE(Idle());
    ASSERT_FALSE(own->奥义强化);
    Fresh();
    own->当前奥义点数 = 4;
    own->使用奥义();
    ASSERT_TRUE(Idle());
    ASSERT_TRUE(own->奥义强化);
    for (const char* variant : {"暂无", "强者"}) {
        Fresh();
        own->强化形态 = variant;
        own->奥义强化 = true;
        own->强者奥义强化 = std::string(variant) == "强者";
        own->当前奥义点数 = 4;
        own->当前能量 = 100;
        FoeAt(4);
        own->使用奥义();
        ASSERT_EQ(own->当前动画名 == "终极奥义" || own->攻击状态 == "奥义", true);
        ASSERT_TRUE(Idle(1200));
    }

    ExpectEveryRowFired("Valdrisk帧表");
    ExpectEveryRowFired("Valdrisk攻击框");
    ExpectEveryRowFired("Valdrisk抓取框");
    ExpectEveryRowFired("Valdrisk特效帧表");
    ExpectEveryRowFired("Valdrisk特效框");
}

}  // namespace
