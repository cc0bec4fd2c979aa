#include <string>

#include <gtest/gtest.h>

#include "engine/Animator.h"
#include "engine/Transform.h"
#include "roster/guest/Kestivar/Kestivar.h"
#include "roster/placeholder/占位角色.h"
#include "tests/roster/RosterTestTools.h"

// Kestivar: a move tour through its buttons (the chain, the finisher from the detection in the
// form and in the strong variant, both skills with their second stages, both combos caught and
// missed, both sub-skills, the exclusive scroll and the ultimate) that fires every row of the
// fighter's and its effects' frame tables.
namespace {

class KestivarTourTest : public RosterDuelTourTest<Kestivar> {
protected:
    KestivarTourTest() : RosterDuelTourTest("Kestivar", true) {}
    void Fresh() {
        own->一技能冷却计时 = own->二技能冷却计时 = own->秘卷冷却计时 = 0;
        own->一技能2段可接计时 = own->二技能2段可接计时 = 0;
        // 3 points: no hit switches the form on, and the form's hops do not keep it in the air.
        own->当前奥义点数 = 3;
        own->特殊形态 = "暂无";
    }
    // Idle, not being hit, and back on the floor: in the form an idle fighter is not landed by
    // the base, so a hop at the end of a move would keep it up there.
    bool Until(const char* stage, int frames = 300) {
        return arena.Until([&] { return own->攻击状态 == stage; }, frames);
    }
    bool AtLabel(const char* clip, float frame) {
        return arena.Until([&] { return !own->角色动画->HasPendingPlay() && own->当前片段名() == clip && ClipFrame(*own) >= frame; }, 120);
    }
};

TEST_F(KestivarTourTest, EveryButtonFiresEveryRowOfBothFrameTables) {
    auto none = [] {};
    own->攻击转阶段("出场", "出场", 0);
    ASSERT_TRUE(Idle());

    // The chain to the fifth stage.
    FoeAt(2);
    ASSERT_TRUE(Hold([&] { own->使用普攻(); FoeAt(2); }, [&] { return In("普攻5段"); }));
    ASSERT_TRUE(Idle());
    // In the form, the detection of the first stage catches a lying opponent: the finisher.
    Fresh();
    FoeAt(2);
    own->当前奥义点数 = 4;
    own->形态刷新();
    foe->受击状态 = "躺地";
    foe->躺地计时 = 10;
    own->使用普攻();
    ASSERT_TRUE(Until("普攻6段", 30));
    ASSERT_TRUE(Idle());
    // The strong variant chains the finisher from its start.
    own->强化形态 = "强者";
    FoeAt(2);
    own->使用普攻();
    ASSERT_TRUE(In("普攻6段"));
    ASSERT_TRUE(Idle());
    own->强化形态 = "暂无";

    // Skill one and its second stage; skill two and its second stage.
    for (int skill = 1; skill <= 2; ++skill) {
        Fresh();
        FoeAt(4);
        if (skill == 1) own->使用一技能();
        else own->使用二技能();
        ASSERT_TRUE(In(skill == 1 ? "一技能1段" : "二技能1段"));
        ASSERT_TRUE(Idle());
        if (skill == 1) own->一技能2段可接计时 = 3;
        else own->二技能2段可接计时 = 3;
        FoeAt(4);
        if (skill == 1) own->使用一技能();
        else own->使用二技能();
        ASSERT_TRUE(In(skill == 1 ? "一技能2段" : "二技能2段"));
        ASSERT_TRUE(Idle());
    }

    // Both combos, caught and missed.
    for (int caught = 0; caught < 2; ++caught) {
        Fresh();
        FoeAt(2);
        own->使用二技能();
        ASSERT_TRUE(In("二技能1段"));
        ASSERT_TRUE(Hold(none, [&] { return own->组合技可接; }, 30));
        own->使用一技能();
        ASSERT_TRUE(In("组合技1"));
        ASSERT_TRUE(AtLabel("组合技1", 6));
        own->二技能抓到 = caught == 1;
        ASSERT_TRUE(Idle());
        Fresh();
        FoeAt(2);
        own->使用一技能();
        ASSERT_TRUE(Hold(none, [&] { return own->组合技可接; }, 30));
        own->使用二技能();
        ASSERT_TRUE(In("组合技2"));
        ASSERT_TRUE(AtLabel("组合技2", 6));
        own->一技能抓到 = caught == 1;
        ASSERT_TRUE(Idle());
    }

    // Both sub-skills, unlocked by their circles.
    Fresh();
    own->Crastel子技能解锁();
    own->Crastel子技能二解锁();
    FoeAt(8);
    own->使用子技能一();
    ASSERT_TRUE(In("子技能一1段"));
    ASSERT_TRUE(Idle());
    FoeAt(8);
    own->使用子技能二();
    ASSERT_TRUE(In("子技能二1段"));
    ASSERT_TRUE(Idle());

    // The exclusive scroll and the ultimate.
    Fresh();
    own->绑定秘卷 = "傀儡术";
    own->使用秘卷();
    ASSERT_TRUE(In("秘卷"));
    ASSERT_TRUE(Idle());
    arena.Frames(40);
    Fresh();
    own->当前奥义点数 = 4;
    FoeAt();
    own->使用奥义();
    ASSERT_TRUE(In("奥义"));
    ASSERT_TRUE(Idle());

    ExpectEveryRowFired("Kestivar帧表");
    ExpectEveryRowFired("Kestivar特效帧表");
}

}  // namespace
