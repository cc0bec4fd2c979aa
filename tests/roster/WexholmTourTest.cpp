#include <gtest/gtest.h>

#include "engine/Animator.h"
#include "engine/Transform.h"
#include "roster/guests2/Wexholm/Wexholm.h"
#include "tests/roster/RosterTestTools.h"

// Wexholm: a move tour through its buttons at every release level (the chain, both skills, the
// skill-one slide, skill two's second stage, the combo, the small ultimate caught, the three
// ultimates, the eight released steps and the finisher) that fires every row of the fighter's
// frame and box tables and of its effects' tables.
namespace {

class WexholmTourTest : public RosterDuelTourTest<Wexholm> {
protected:
    WexholmTourTest() : RosterDuelTourTest("Wexholm", true) {}
    void Fresh() {
        own->一技能冷却计时 = own->二技能冷却计时 = own->奥义冷却计时 = 0;
        own->当前能量 = 90;
    }
    // Presses normal attack whenever the chain window is open, with the opponent kept in reach,
    // until the stage is `stage`.
    bool ChainTo(const char* stage, int frames = 600) {
        return Hold([&] { own->使用普攻(); FoeAt(2); }, [&] { return In(stage); }, frames);
    }
};

TEST_F(WexholmTourTest, EveryButtonFiresEveryRowOfItsTables) {
    auto none = [] {};
    own->攻击转阶段("出场", "出场", 0);
    ASSERT_TRUE(Idle());
    own->当前动画名 = "死亡";
    own->A动画事件(1);

    // Level 0: the chain, skill one into its slide, skill two played out, its second stage into
    // the small ultimate (caught), and the combo.
    Fresh();
    FoeAt(2);
    ASSERT_TRUE(ChainTo("普攻4段"));
    ASSERT_TRUE(Idle());
    Fresh();
    FoeAt(4);
    own->使用一技能();
    ASSERT_TRUE(In("一技能1段"));
    ASSERT_TRUE(Hold(none, [&] { return own->普攻可接; }, 60));
    own->使用普攻();
    ASSERT_TRUE(In("一技能滑普攻"));
    ASSERT_TRUE(Idle());
    Fresh();
    FoeAt(4);
    own->使用二技能();
    ASSERT_TRUE(In("二技能1段"));
    ASSERT_TRUE(Idle());
    Fresh();
    own->当前奥义点数 = 2;
    FoeAt(3);
    own->使用二技能();
    ASSERT_TRUE(Hold(none, [&] { return own->组合技可接; }, 30));
    own->使用普攻();
    ASSERT_TRUE(In("二技能2段"));
    ASSERT_TRUE(Hold([&] { FoeAt(3); }, [&] { return own->组合技可接; }, 60));
    own->二技能2段是否命中2 = true;  // whether the last hit landed is the scenarios' matter
    own->使用奥义();
    ASSERT_TRUE(In("小奥义1段"));
    ASSERT_TRUE(Hold([&] {
        if (own->当前片段名() == "小奥义1段" && ClipFrame(*own) >= 16) own->是否奥义抓取命中 = true;
    }, [&] { return In("小奥义2段"); }, 60));
    ASSERT_TRUE(Idle());
    arena.Frames(160);
    Fresh();
    FoeAt(3);
    own->使用二技能();
    ASSERT_TRUE(Hold(none, [&] { return own->组合技可接; }, 30));
    own->使用一技能();
    ASSERT_TRUE(own->是否触发组合技);
    ASSERT_TRUE(Hold(none, [&] { return In("一技能组合技"); }, 30));
    ASSERT_TRUE(Idle());

    // Level 1: the release, the strengthened chain (the wave marks, the third step teleports),
    // skill one with its follow-up, the strengthened skill two into its second stage.
    Fresh();
    own->当前奥义点数 = 2;
    FoeAt(3);
    own->使用奥义();
    ASSERT_TRUE(In("奥义1段"));
    ASSERT_TRUE(Idle());
    ASSERT_EQ(own->魔力解放等级, 1);
    Fresh();
    FoeAt(2);
    ASSERT_TRUE(ChainTo("强化普攻2段"));
    ASSERT_TRUE(ChainTo("普攻4段"));
    ASSERT_TRUE(Idle());
    // A marking wave that hits nobody bursts by its own frame.
    FoeAt(-20);
    own->攻击转阶段("强化普攻2段", "强化普攻2段", 0);
    ASSERT_TRUE(Idle());
    arena.Frames(30);
    Fresh();
    FoeAt(4);
    own->使用一技能();
    ASSERT_TRUE(In("一技能1段"));
    ASSERT_TRUE(Hold([&] { own->使用一技能(); }, [&] { return In("一技能2段"); }, 60));
    ASSERT_TRUE(Idle());
    Fresh();
    FoeAt(3);
    own->使用二技能();
    ASSERT_TRUE(In("二技能强化"));
    ASSERT_TRUE(Hold(none, [&] { return own->组合技可接; }, 30));
    own->使用普攻();
    ASSERT_TRUE(In("二技能2段强化"));
    ASSERT_TRUE(Idle());

    // Level 2: the released state, its chain of eight steps, the finisher.
    Fresh();
    own->当前奥义点数 = 2;
    FoeAt(3);
    own->使用奥义();
    ASSERT_TRUE(In("奥义2段"));
    ASSERT_TRUE(Idle());
    ASSERT_EQ(own->魔力解放等级, 2);
    Fresh();
    FoeAt(2);
    ASSERT_TRUE(Hold([&] { own->奥义持续计时 = 9; own->使用普攻(); FoeAt(2); }, [&] { return In("解放普攻8段"); }, 900));
    ASSERT_TRUE(Idle());
    FoeAt(4);
    own->使用奥义();
    ASSERT_TRUE(In("奥义"));
    ASSERT_TRUE(Idle());
    arena.Frames(200);

    ExpectEveryRowFired("Wexholm帧表");
    ExpectEveryRowFired("Wexholm攻击框");
    ExpectEveryRowFired("Wexholm抓取框");
    ExpectEveryRowFired("Wexholm特效帧表");
    ExpectEveryRowFired("Wexholm特效攻击框");
    ExpectEveryRowFired("Wexholm特效抓取框");
}

}  // namespace
