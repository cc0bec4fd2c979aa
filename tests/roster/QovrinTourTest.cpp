#include <string>

#include <gtest/gtest.h>

#include "engine/Animator.h"
#include "engine/Transform.h"
#include "roster/guest/Qovrin/Qovrin.h"
#include "roster/placeholder/占位角色.h"
#include "tests/roster/RosterTestTools.h"

// Qovrin: a move tour through its buttons (both normal chains with their upward branches, skill one
// plain and enhanced on the ground and in the air, skill two with the guard and its counter, the
// own scroll's form, the ultimate, the walk and the death) that fires every row of the fighter's
// and its effects' frame tables.
namespace {

class QovrinTourTest : public RosterDuelTourTest<Qovrin> {
protected:
    QovrinTourTest() : RosterDuelTourTest("Qovrin", true) {}
    void Fresh(bool enhanced = false) {
        own->一技能冷却计时 = own->二技能冷却计时 = own->后台一技能冷却计时 = 0;
        own->二技能2段可接计时 = 0;
        own->当前奥义点数 = 4;
        own->设置强化(enhanced);
        own->当前能量 = enhanced ? 100 : 0;
    }
    void Air() {
        own->角色位置->SetPosition(own->底座位置->position() + engine::Vec3{0, 3, 0});
        own->起跳(0.1f, 0, 0);
        arena.Frames(1);
    }
    // Presses the normal attack through a chain: `up` holds the stick up for the press into `to`.
    void Chain(std::initializer_list<const char*> stages, const char* upInto = nullptr) {
        for (const char* s : stages) {
            const bool up = upInto && std::string(s) == upInto;
            ASSERT_TRUE(Hold([&] { own->输入方向 = up ? engine::Vec2{0, 1} : engine::Vec2{0, 0}; own->使用普攻(); FoeAt(2.5f); },
                             [&] { return In(s); }, 120))
                << s;
        }
        own->输入方向 = {0, 0};
        ASSERT_TRUE(Idle());
    }
};

TEST_F(QovrinTourTest, EveryButtonFiresEveryRowOfBothFrameTables) {
    own->攻击转阶段("出场", "出场", 0);
    ASSERT_TRUE(Idle());
    Walk(1, 0, 40);
    Walk(-1, 0, 40);
    own->设置朝向(1);

    // The plain chain, then its upward branch.
    Fresh();
    ASSERT_NO_FATAL_FAILURE(Chain({"普攻1段", "普攻2段", "普攻3段", "普攻4段", "普攻5段"}));
    Fresh();
    ASSERT_NO_FATAL_FAILURE(Chain({"普攻1段", "上普攻5段", "上普攻6段"}, "上普攻5段"));
    Fresh();
    ASSERT_NO_FATAL_FAILURE(Chain({"普攻1段", "上普攻5段"}, "上普攻5段"));  // left to land
    // The enhanced chain and its air branch.
    Fresh(true);
    ASSERT_NO_FATAL_FAILURE(Chain({"强化普攻1段", "强化普攻2段", "强化普攻3段", "强化普攻4段", "强化普攻5段"}));
    Fresh(true);
    ASSERT_NO_FATAL_FAILURE(Chain({"强化普攻1段", "强化普攻3段空中"}, "强化普攻3段空中"));

    // Skill one plain and enhanced, on the ground and in the air.
    for (int enhanced = 0; enhanced < 2; ++enhanced) {
        for (int air = 0; air < 2; ++air) {
            Fresh(enhanced == 1);
            FoeAt(3);
            if (air) Air();
            own->使用一技能();
            ASSERT_TRUE(own->攻击状态.rfind("一技能", 0) == 0) << own->攻击状态;
            ASSERT_TRUE(Idle());
        }
    }

    // Skill two on the ground and in the air, the guard and its counter.
    Fresh();
    FoeAt(3);
    own->使用二技能();
    ASSERT_TRUE(In("二技能1段"));
    ASSERT_TRUE(Idle());
    Fresh();
    Air();
    own->使用二技能();
    ASSERT_TRUE(In("二技能空中"));
    ASSERT_TRUE(Idle());
    own->二技能2段可接计时 = 2;
    own->底座位置->SetPosition({0, -2, 0});
    own->设置朝向(1);
    FoeAt(1.5f);
    arena.Until([&] { return !foe->是否时停 && !foe->是否无敌; }, 300);
    foe->设置朝向(own->攻击方向.x > 0 ? -1 : 1);
    own->使用二技能();
    ASSERT_TRUE(In("二技能2段"));
    foe->使用普攻();
    ASSERT_TRUE(arena.Until([&] { return own->是否防反触发; }, 60));
    ASSERT_TRUE(Idle());

    // The own scroll's form, walked in; the ultimate; the death.
    Fresh();
    own->绑定秘卷 = "霸体";
    own->秘卷冷却计时 = 0;
    own->使用秘卷();
    ASSERT_TRUE(In("秘卷"));
    ASSERT_TRUE(Idle());
    Walk(1, 0, 40);
    own->设置朝向(1);
    Fresh();
    FoeAt(3);
    own->使用奥义();
    ASSERT_TRUE(In("奥义"));
    ASSERT_TRUE(Idle());
    own->当前血量 = 0;
    arena.Frames(20);

    ExpectEveryRowFired("Qovrin帧表");
    ExpectEveryRowFired("Qovrin特效帧表");
}

}  // namespace
