#include <string>

#include <gtest/gtest.h>

#include "engine/Animator.h"
#include "engine/Transform.h"
#include "roster/guest/Tervolt/Tervolt.h"
#include "roster/guest/Tervolt/Tervolt特效脚本.h"
#include "roster/placeholder/占位角色.h"
#include "tests/roster/RosterTestTools.h"

// Tervolt: a move tour through its buttons (the chain and the upward chain onto its mark, both
// skills on the ground and in the air with their second stages, the combo strike, the combo, the
// dodge, the ultimate caught and missed) that fires every row of the fighter's and its effects'
// frame tables.
namespace {

class TervoltTourTest : public RosterDuelTourTest<Tervolt> {
protected:
    TervoltTourTest() : RosterDuelTourTest("Tervolt", true) {}
    void Fresh() {
        own->一技能能量数 = own->二技能能量数 = 2;
        own->当前奥义点数 = 4;
        own->替身冷却计时 = 0;
        if (own->强化技能计时 > 0) own->Kembrow强化技能解除();
    }
    bool AtLabel(const char* clip, float frame) {
        return arena.Until([&] { return !own->角色动画->HasPendingPlay() && own->当前片段名() == clip && ClipFrame(*own) >= frame; }, 120);
    }
    void Up(bool on) { own->输入方向 = on ? engine::Vec2{0, 1} : engine::Vec2{0, 0}; }
};

TEST_F(TervoltTourTest, EveryButtonFiresEveryRowOfBothFrameTables) {
    auto none = [] {};
    own->攻击转阶段("出场", "出场", 0);
    ASSERT_TRUE(Idle());

    // The chain to its fifth stage.
    FoeAt(2);
    ASSERT_TRUE(Hold([&] { own->使用普攻(); FoeAt(2); }, [&] { return In("普攻5段"); }));
    ASSERT_TRUE(Idle());
    // The upward chain: its third stage marks the opponent, the fourth and fifth teleport onto it;
    // then once more without a mark.
    for (int marked = 1; marked >= 0; --marked) {
        Fresh();
        FoeAt(2);
        ASSERT_TRUE(Hold([&] { own->使用普攻(); FoeAt(2); }, [&] { return In("普攻2段"); }));
        ASSERT_TRUE(Hold(none, [&] { return own->普攻可接; }, 60));
        own->输入方向 = {0, 1};
        own->使用普攻();
        ASSERT_TRUE(In("上普攻3段"));
        own->输入方向 = {0, 0};
        ASSERT_TRUE(AtLabel("上普攻3段", 9));
        own->普攻是否追踪命中 = true;  // as its hit would
        if (!marked) own->当前追踪目标 = nullptr;
        ASSERT_TRUE(Hold(none, [&] { return own->普攻可接; }, 60));
        own->使用普攻();
        ASSERT_TRUE(In("上普攻4段"));
        ASSERT_TRUE(Hold(none, [&] { return own->普攻可接; }, 60));
        if (marked) {
            own->使用普攻();
            ASSERT_TRUE(In("上普攻5段"));
        }
        ASSERT_TRUE(Idle());
    }

    // Skill one, its second stage in the enhanced form (the orb to its finale), skill two and its
    // second stage, the combo strike and the combo.
    Fresh();
    FoeAt(3);
    own->使用一技能();
    ASSERT_TRUE(In("一技能1段"));
    ASSERT_TRUE(Hold(none, [&] { return own->一技能可接; }, 60));
    own->使用一技能();
    ASSERT_TRUE(In("一技能2段"));
    ASSERT_TRUE(Idle());
    arena.Frames(60);
    Fresh();
    FoeAt(3);
    own->使用一技能();  // left to run: the orb loops to its finale
    ASSERT_TRUE(Idle());
    arena.Frames(90);
    Fresh();
    FoeAt(3);
    own->使用二技能();
    ASSERT_TRUE(In("二技能1段"));
    ASSERT_TRUE(Hold(none, [&] { return own->二技能可接; }, 60));
    own->二技能是否追踪命中 = true;
    own->当前追踪目标 = foe;
    foe->受击状态 = "僵直";
    foe->僵直计时 = 2;
    own->使用二技能();
    ASSERT_TRUE(In("二技能2段"));
    ASSERT_TRUE(Idle());
    Fresh();
    FoeAt(3);
    own->使用二技能();
    ASSERT_TRUE(Hold(none, [&] { return own->组合技可接; }, 30));
    own->使用普攻();
    ASSERT_TRUE(In("二技能烈闪"));
    ASSERT_TRUE(Idle());
    Fresh();
    FoeAt(3);
    own->使用二技能();
    ASSERT_TRUE(Hold(none, [&] { return own->组合技可接; }, 30));
    own->使用一技能();
    ASSERT_TRUE(In("组合技"));
    ASSERT_TRUE(Idle());
    arena.Frames(90);

    // Both skills in the air, with a mark; the upward chain on from them.
    for (int skill = 1; skill <= 2; ++skill) {
        Fresh();
        FoeAt(3);
        own->当前追踪目标 = foe;
        own->角色位置->SetPosition(own->底座位置->position() + engine::Vec3{0, 3, 0});
        own->起跳(0.1f, 0, 0);
        arena.Frames(1);
        ASSERT_GE(own->浮空高度, 0.5f);
        if (skill == 1) own->使用一技能();
        else own->使用二技能();
        ASSERT_TRUE(In(skill == 1 ? "一技能空中" : "二技能空中"));
        ASSERT_TRUE(Idle());
    }

    // The dodge.
    Fresh();
    own->使用替身();
    ASSERT_TRUE(In("主动替身"));
    ASSERT_TRUE(Idle());

    // The ultimate, caught (the object releases the frozen fighter) and missed.
    Fresh();
    FoeAt(3);
    own->使用奥义();
    ASSERT_TRUE(In("奥义"));
    ASSERT_TRUE(Idle(1200));
    EXPECT_FALSE(own->是否动画停止);
    Fresh();
    foe->底座位置->SetPosition({35, -2, 0});
    own->使用奥义();
    ASSERT_TRUE(In("奥义"));
    ASSERT_TRUE(Idle(1200));

    ExpectEveryRowFired("Tervolt帧表");
    ExpectEveryRowFired("Tervolt特效帧表");
}

}  // namespace
