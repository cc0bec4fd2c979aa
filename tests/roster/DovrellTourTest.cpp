#include <gtest/gtest.h>

#include "engine/Animator.h"
#include "engine/Transform.h"
#include "roster/guests2/Dovrell/Dovrell.h"
#include "roster/guests2/Dovrell/Dovrell特效脚本.h"
#include "roster/placeholder/占位角色.h"
#include "tests/roster/RosterTestTools.h"

// Dovrell: a move tour through its buttons (the low-flight chain, the shield and its burst, both
// stages of skill one, the combination caught, the rise, the high-flight chain with its steered
// shot, skill one in high flight, the descent, the ultimate, the substitution, getting up and
// death) that fires every row of the fighter's and its effects' frame tables.
namespace {

class DovrellTourTest : public RosterDuelTourTest<Dovrell> {
protected:
    DovrellTourTest() : RosterDuelTourTest("Dovrell") {}
    void Fresh() {
        own->一技能冷却计时 = own->二技能冷却计时 = 0;
        own->一技能2段可接计时 = 0;
        foe->当前血量 = foe->总血量;
    }
    // A hit-state clip, played while the fighter is in that hit state.
    void PlayClip(const char* clip, 受击状态值 state) {
        own->受击状态 = state;
        own->躺地计时 = 5;
        own->角色动画->Play(clip, 0, 0);
        arena.Frames(6);
        own->受击状态 = "无";
        arena.Frames(2);
    }
};

TEST_F(DovrellTourTest, EveryButtonFiresEveryRowOfBothFrameTables) {
    auto none = [] {};
    own->攻击转阶段("出场", "出场", 0);
    ASSERT_TRUE(Idle());

    // The low-flight chain.
    FoeAt(3);
    ASSERT_TRUE(Hold([&] { own->使用普攻(); }, [&] { return In("普攻4段"); }, 600));
    ASSERT_TRUE(Idle());
    arena.Frames(30);

    // The shield, its burst.
    Fresh();
    FoeAt(3);
    own->使用二技能();
    ASSERT_TRUE(In("二技能1段"));
    ASSERT_TRUE(Hold(none, [&] { return own->二技能可接 && own->二技能护盾计时 > 0; }, 60));
    own->使用二技能();
    ASSERT_TRUE(In("二技能2段"));
    ASSERT_TRUE(Idle());

    // Skill one and its second stage; then the combination, caught.
    Fresh();
    FoeAt(6);
    own->使用一技能();
    ASSERT_TRUE(In("一技能1段"));
    ASSERT_TRUE(Hold(none, [&] { return own->一技能可接; }, 60));
    own->使用一技能();
    ASSERT_TRUE(In("一技能2段"));
    ASSERT_TRUE(Idle());
    arena.Frames(60);
    Fresh();
    FoeAt(6);
    own->使用一技能();
    ASSERT_TRUE(Hold(none, [&] { return own->组合技可接; }, 30));
    own->使用二技能();
    ASSERT_TRUE(In("组合技"));
    ASSERT_TRUE(Hold([&] { FoeAt(1); }, [&] { return own->是否组合技抓取命中 || !In("组合技"); }, 60));
    ASSERT_TRUE(own->是否组合技抓取命中) << "the grab caught nobody";
    ASSERT_TRUE(Idle());
    arena.Frames(60);

    // The rise, the high-flight chain with its steered shot, skill one in high flight, the descent.
    Fresh();
    own->当前能量 = 100;
    own->使用子技能一();
    ASSERT_TRUE(In("子技能一"));
    ASSERT_TRUE(Idle());
    ASSERT_EQ(own->特殊形态, "高飞");
    own->当前能量 = 100;
    FoeAt(3);
    ASSERT_TRUE(Hold([&] { own->使用普攻(); }, [&] { return In("普攻4段（飞行）"); }, 600));
    ASSERT_TRUE(Idle());
    own->当前能量 = 100;
    Fresh();
    own->使用一技能();
    ASSERT_TRUE(In("一技能1段"));
    ASSERT_TRUE(Idle());
    own->当前能量 = 100;
    own->使用子技能一();
    ASSERT_TRUE(In("子技能二"));
    ASSERT_TRUE(Idle());
    ASSERT_EQ(own->特殊形态, "低飞");

    // The ultimate.
    arena.Frames(60);
    own->当前奥义点数 = 4;
    FoeAt(5);
    own->使用奥义();
    ASSERT_TRUE(In("奥义"));
    ASSERT_TRUE(Idle(900));
    arena.Frames(200);

    // The substitution, getting up, death.
    own->当前奥义点数 = 4;
    own->替身冷却计时 = 0;
    own->受击状态 = "僵直";
    own->僵直计时 = 1;
    own->使用替身();
    ASSERT_TRUE(In("替身"));
    ASSERT_TRUE(Idle());
    PlayClip("起身", "躺地");
    PlayClip("死亡", "躺地");

    ExpectEveryRowFired("Dovrell帧表");
    ExpectEveryRowFired("Dovrell特效帧表");
}

}  // namespace
