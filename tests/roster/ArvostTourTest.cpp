#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "roster/guests2/Arvost/Arvost.h"
#include "roster/guests2/Arvost/Arvost一技能.h"
#include "tests/roster/SteeredTourTest.h"

// Arvost: a move tour through its buttons (the walk, the normal chain, skill one's slash and its
// caught second stage, the parry and its counter with the follow-up out of it, the three stages of
// skill two with the caught finisher and a missed grab, both skill-one follow-ups out of skill two, both sub-skills,
// the normal follow-up out of a sub-skill and the ultimate) that fires every row of the fighter's
// and its effects' frame tables.
namespace {

class ArvostTourTest : public SteeredTourTest<Arvost> {
protected:
    ArvostTourTest() : SteeredTourTest("Arvost") {}
    void Fresh() {
        own->一技能冷却计时 = own->二技能冷却计时 = 0;
        own->一技能2段可接计时 = own->二技能2段可接计时 = own->二技能3段可接计时 = 0;
        own->当前能量 = 10;
        own->当前奥义点数 = 4;
    }
};

TEST_F(ArvostTourTest, EveryButtonFiresEveryRowOfBothFrameTables) {
    auto none = [] {};
    own->攻击转阶段("出场", "出场", 0);
    ASSERT_TRUE(Idle());
    Walk(1, 0, 40);
    ASSERT_TRUE(Idle());

    // The normal chain.
    Fresh();
    KeepFoe(2);
    ASSERT_TRUE(Hold([&] { own->使用普攻(); KeepFoe(2); }, [&] { return In("普攻5段"); }));
    ASSERT_TRUE(Idle());

    // Skill one: the slash past an opponent out of reach, then the second stage catching one.
    Fresh();
    FoeAway();
    own->使用一技能();
    ASSERT_TRUE(In("一技能1"));
    ASSERT_TRUE(Wait([&] { return own->一技能可接; }));
    KeepFoe(1.5f);
    own->使用一技能();
    ASSERT_TRUE(In("一技能2"));
    ASSERT_TRUE(Wait([&] { return own->抓1 || !In("一技能2"); }));
    EXPECT_TRUE(own->抓1) << "the grab caught nobody";
    ASSERT_TRUE(Idle());

    // The parry: its counter on a light hit, then skill two's follow-up out of it.
    Fresh();
    FoeAway();
    own->使用一技能();
    ASSERT_TRUE(Wait([&] { return own->普攻可接; }));
    own->使用普攻();
    ASSERT_TRUE(In("防反"));
    FoeStrikes();
    ASSERT_TRUE(Hold([&] { own->使用普攻(); }, [&] { return In("防反1"); }, 30));
    ASSERT_TRUE(Hold([&] { own->使用普攻(); }, [&] { return ClipFrame(*own) >= 16; }, 60));
    own->使用二技能();
    ASSERT_TRUE(In("二接a"));
    ASSERT_TRUE(Idle());

    // Skill two's three stages, the grab caught and its finisher.
    Fresh();
    KeepFoe(2);
    own->使用二技能();
    ASSERT_TRUE(In("二技能1"));
    ASSERT_TRUE(Wait([&] { return own->二技能可接; }));
    KeepFoe(2);
    own->使用二技能();
    ASSERT_TRUE(In("二技能2"));
    ASSERT_TRUE(Wait([&] { return own->二技能可接; }));
    own->底座位置->SetPosition({0, -2, 0});
    KeepFoe(2);
    own->使用二技能();
    ASSERT_TRUE(In("二技能3"));
    ASSERT_TRUE(Wait([&] { return In("二技能4") || !In("二技能3"); }));
    EXPECT_TRUE(own->抓2) << "the grab of the third stage caught nobody";
    ASSERT_TRUE(Idle());
    // The third stage again, missing: its dash plays on.
    Fresh();
    FoeAway();
    own->二技能3段可接计时 = 3;
    own->使用二技能();
    ASSERT_TRUE(In("二技能3"));
    ASSERT_TRUE(Idle());

    // Skill one out of skill two's first and second stages; the normal follow-up out of the first.
    Fresh();
    KeepFoe(3);
    own->使用二技能();
    own->使用一技能();
    ASSERT_TRUE(In("二技能z2"));
    ASSERT_TRUE(Idle());
    Fresh();
    own->使用二技能();
    ASSERT_TRUE(Wait([&] { return own->二技能可接; }));
    own->使用二技能();
    ASSERT_TRUE(In("二技能2"));
    own->使用一技能();
    ASSERT_TRUE(In("二技能z1"));
    ASSERT_TRUE(Idle());
    Fresh();
    own->使用二技能();
    own->使用普攻();
    ASSERT_TRUE(In("二接a"));
    ASSERT_TRUE(Idle());

    // The sub-skills (shown above 6 energy) and the follow-up out of one.
    Fresh();
    arena.Frames(1);
    own->使用子技能一();
    ASSERT_TRUE(In("转刀"));
    ASSERT_TRUE(Idle());
    Fresh();
    FoeAway();
    arena.Frames(1);
    own->使用子技能二();
    ASSERT_TRUE(In("子技能1"));
    ASSERT_TRUE(Hold(none, [&] { return !EffectsPlaying<Arvost一技能>(arena.world, "Arvost子技能2").empty(); }, 60));
    ASSERT_TRUE(Idle());

    // The ultimate.
    Fresh();
    KeepFoe(4);
    own->使用奥义();
    ASSERT_TRUE(In("奥义"));
    ASSERT_TRUE(Idle());

    // An effect object with the clip the fighter plays as a pure effect.
    ASSERT_NE(own->生成攻击特效(own->技能特效(0), {0, -2}, {1, 1}, 1, "一追二a", own, own->角色归属, "暂无", 0), nullptr);
    arena.Frames(30);

    ExpectEveryRowFired("Arvost帧表");
    ExpectEveryRowFired("Arvost一技能帧表");
}

}  // namespace
