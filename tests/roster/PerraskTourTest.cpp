#include <string>

#include <gtest/gtest.h>

#include "engine/Animator.h"
#include "engine/Transform.h"
#include "roster/guest/Perrask/Perrask.h"
#include "roster/placeholder/占位角色.h"
#include "tests/roster/RosterTestTools.h"

// Perrask: a move tour through its buttons (the chain with and without a mark, both rays, skill
// two caught, both combos with the flight's rays and its landing, the taunt, the dodge with its
// counter and its dash strike, the ultimate on a mark and without) that fires every row of the
// fighter's and its effects' frame tables.
namespace {

class PerraskTourTest : public RosterDuelTourTest<Perrask> {
protected:
    PerraskTourTest() : RosterDuelTourTest("Perrask", true) {}
    void Fresh() {
        own->一技能冷却计时 = own->二技能冷却计时 = 0;
        own->一技能充能 = 14;
        own->当前奥义点数 = 4;
        own->当前能量 = 100;
    }
};

TEST_F(PerraskTourTest, EveryButtonFiresEveryRowOfBothFrameTables) {
    auto none = [] {};
    own->攻击转阶段("出场", "出场", 0);
    ASSERT_TRUE(Idle());

    // The chain, first on a marked opponent, then without a mark.
    for (int marked = 1; marked >= 0; --marked) {
        Fresh();
        FoeAt(2);
        if (marked) {
            own->普攻标记目标 = foe;
            own->普攻标记计时 = 3;
        } else {
            own->普攻标记计时 = 0;
            own->普攻标记目标 = nullptr;
        }
        ASSERT_TRUE(Hold([&] { own->使用普攻(); FoeAt(2); }, [&] { return In("普攻5段"); }));
        ASSERT_TRUE(Idle());
    }

    // The small ray, the large ray (held), skill two caught, both combos.
    Fresh();
    own->使用一技能();
    ASSERT_TRUE(In("一技能1段"));
    ASSERT_TRUE(Idle());
    Fresh();
    own->使用一技能();
    ASSERT_TRUE(Hold([&] { own->使用一技能(); }, [&] { return In("一技能2段"); }, 30));
    ASSERT_TRUE(Idle());
    Fresh();
    FoeAt(6.5f);
    own->使用二技能();
    ASSERT_TRUE(In("二技能1段"));
    ASSERT_TRUE(arena.Until([&] { return own->当前片段名() == "二技能1段" && ClipFrame(*own) >= 6; }, 60));
    own->二技能抓取命中 = true;  // as the grab of the effect would
    ASSERT_TRUE(Idle());
    Fresh();
    FoeAt(5);
    own->使用二技能();
    ASSERT_TRUE(Hold(none, [&] { return own->组合技可接; }, 30));
    own->使用一技能();
    ASSERT_TRUE(In("组合技一"));
    ASSERT_TRUE(Idle());
    // The flight: rays fired during it, the loop, the landing; then one left to fall.
    for (int land = 1; land >= 0; --land) {
        Fresh();
        own->使用一技能();
        ASSERT_TRUE(Hold(none, [&] { return own->组合技可接; }, 30));
        own->使用二技能();
        ASSERT_TRUE(In("组合技二"));
        ASSERT_TRUE(arena.Until([&] { return own->组合技可接 && ClipFrame(*own) >= 16; }, 120));
        own->使用一技能();
        arena.Frames(60);
        if (land) {
            ASSERT_TRUE(arena.Until([&] { return own->组合技可接; }, 60));
            own->使用普攻();
        }
        ASSERT_TRUE(Idle(600));
    }

    // The taunt; the dodge with its counter and its dash strike.
    Fresh();
    own->当前能量 = 50;
    own->使用子技能一();
    ASSERT_TRUE(In("嘲讽"));
    ASSERT_TRUE(Idle());
    Fresh();
    own->底座位置->SetPosition({0, -2, 0});
    own->设置朝向(1);
    FoeAt(1.5f);
    arena.Until([&] { return !foe->是否时停 && !foe->是否无敌; }, 300);
    foe->设置朝向(-1);
    own->替身冷却计时 = 0;
    own->使用替身();
    ASSERT_TRUE(In("主动替身"));
    foe->使用普攻();
    ASSERT_TRUE(Idle());
    Fresh();
    own->替身冷却计时 = 0;
    own->使用替身();
    ASSERT_TRUE(Hold([&] { own->使用普攻(); }, [&] { return In("普攻5段"); }, 60));
    ASSERT_TRUE(Idle());

    // The ultimate on a mark, then without.
    for (int marked = 1; marked >= 0; --marked) {
        Fresh();
        FoeAt(4);
        own->普攻标记目标 = marked ? foe : nullptr;
        own->普攻标记计时 = marked ? 3 : 0;
        own->使用奥义();
        ASSERT_TRUE(In("奥义"));
        ASSERT_TRUE(Idle());
    }
    // The base substitution's clip.
    own->攻击转阶段("替身", "替身", 0);
    ASSERT_TRUE(Idle());

    ExpectEveryRowFired("Perrask帧表");
    ExpectEveryRowFired("Perrask特效帧表");
}

}  // namespace
