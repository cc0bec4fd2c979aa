#include <string>

#include <gtest/gtest.h>

#include "engine/Animator.h"
#include "engine/Transform.h"
#include "roster/guest/Rastrell/Rastrell.h"
#include "roster/guest/Rastrell/Rastrell特效脚本.h"
#include "roster/placeholder/占位角色.h"
#include "tests/roster/RosterTestTools.h"

// Rastrell: a move tour through its buttons (the chain with and without its third clip, both
// lasers and the slide, skill two, the counter stance and both counter follow-ups, the time stop
// with its three variants and its strengthened form, the ultimate with its follow-up, the road
// sign, the revive beside the companion and the final death) that fires every row of the
// fighter's and its effects' frame tables.
namespace {

class RastrellTourTest : public RosterDuelTest<Rastrell> {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(SpawnDuel("Rastrell", 3, 100000000));
        arena.Frames(1);
    }
    void Fresh() {
        own->一技能冷却计时 = own->二技能冷却计时 = 0;
        own->当前奥义点数 = 4;
    }
    bool Idle(int frames = 900) {
        return arena.Until([&] { return own->攻击状态 == "无" && own->受击状态 == "无"; }, frames);
    }
    bool Until(const char* stage, int frames = 300) {
        return arena.Until([&] { return own->攻击状态 == stage; }, frames);
    }
};

TEST_F(RastrellTourTest, EveryButtonFiresEveryRowOfBothFrameTables) {
    auto none = [] {};
    // The entrances.
    own->攻击转阶段("出场", "出场", 0);
    ASSERT_TRUE(Idle());
    own->攻击转阶段("彩蛋出场", "彩蛋出场", 0);
    ASSERT_TRUE(Idle());

    // The chain's second stage left alone hands over to the third clip.
    FoeAt();
    ASSERT_TRUE(Hold([&] { own->使用普攻(); }, [&] { return In("普攻2段"); }));
    ASSERT_TRUE(arena.Until([&] { return own->当前片段名() == "普攻3段"; }, 120));
    ASSERT_TRUE(Idle());
    // The whole chain to the sixth stage, whose grab catches.
    FoeAt();
    ASSERT_TRUE(Hold([&] { own->使用普攻(); FoeAt(2); }, [&] { return In("普攻6段"); }));
    ASSERT_TRUE(Until("普攻6段命中", 120));
    ASSERT_TRUE(Idle());

    // Skill one: the short laser, the long one (held), the slide that catches.
    Fresh();
    FoeAt();
    own->使用一技能();
    ASSERT_TRUE(In("一技能1段"));
    ASSERT_TRUE(Idle());
    Fresh();
    own->使用一技能();
    ASSERT_TRUE(Hold([&] { own->使用一技能(); }, [&] { return In("一技能1段") && own->一技能普攻接平a; }, 60));
    EXPECT_TRUE(own->一技能是否长按);
    ASSERT_TRUE(Idle());
    Fresh();
    FoeAt(2);
    own->使用一技能();
    ASSERT_TRUE(Hold([&] { own->使用普攻(); }, [&] { return In("一技能滑普攻"); }, 60));
    ASSERT_TRUE(Until("一技能滑普攻命中", 60));
    ASSERT_TRUE(Idle());

    // Skill two, twice: a new familiar takes the place of the one in play.
    for (int i = 0; i < 2; ++i) {
        Fresh();
        FoeAt();
        own->使用二技能();
        ASSERT_TRUE(In("二技能1段"));
        arena.Frames(10);
    }
    ASSERT_TRUE(Idle());

    // The counter stance by a normal press, then each skill's counter follow-up.
    for (int skill = 1; skill <= 2; ++skill) {
        Fresh();
        FoeAt();
        own->当前能量 = 100;
        own->使用替身();
        ASSERT_TRUE(In("秘卷防反"));
        ASSERT_TRUE(Hold([&] { own->使用普攻(); }, [&] { return In("秘卷防反成功"); }, 60));
        ASSERT_TRUE(Hold(none, [&] { return own->一技能可接; }, 60));
        if (skill == 1) own->使用一技能();
        else own->使用二技能();
        ASSERT_TRUE(In(skill == 1 ? "一技能防反" : "二技能防反"));
        ASSERT_TRUE(Idle());
    }

    // The time stop, plain and strengthened, with its three variants.
    for (int pass = 0; pass < 2; ++pass) {
        Fresh();
        FoeAt();
        own->是否吸血 = pass == 1;
        own->当前能量 = 99.99f;
        arena.Frames(1);
        own->使用子技能一();
        ASSERT_TRUE(In("子技能一1段"));
        ASSERT_TRUE(Idle());
        ASSERT_TRUE(own->是否启动时停);
        // The carry: held for a while, then let go.
        FoeAt();
        for (int i = 0; i < 30; ++i) {
            own->使用普攻();
            arena.Frames(1);
        }
        ASSERT_TRUE(Idle());
        Fresh();
        FoeAt();
        own->使用一技能();
        ASSERT_TRUE(In("时停一技能"));
        ASSERT_TRUE(Idle());
        Fresh();
        own->使用二技能();
        ASSERT_TRUE(In("时停二技能"));
        ASSERT_TRUE(Idle());
        ASSERT_TRUE(arena.Until([&] { return !own->是否启动时停; }, 600));
        arena.Frames(60);  // the knives fly on
    }

    // The ultimate and its follow-up.
    Fresh();
    FoeAt();
    own->使用奥义();
    ASSERT_TRUE(In("奥义"));
    ASSERT_TRUE(Hold(none, [&] { return own->普攻可接; }, 400));
    own->使用普攻();
    ASSERT_TRUE(Idle(600));

    // The road sign: picked up where it lies, swung.
    ASSERT_TRUE(arena.Until([&] { return own->当前铁杆标() != nullptr; }, 60 * 22));
    own->底座位置->SetPosition(own->当前铁杆标()->根());
    arena.Frames(2);
    ASSERT_EQ(own->特殊形态, "捡标砸地");
    own->使用普攻();
    ASSERT_TRUE(In("铁杆普攻"));
    ASSERT_TRUE(Idle());

    // The revive beside the companion, then a death far from it.
    Rastrell特效脚本* companion = own->当前Fellvar();
    ASSERT_NE(companion, nullptr);
    own->设置朝向(1);
    own->底座位置->SetPosition({companion->根().x + 25, -2, 0});
    own->当前血量 = 0;
    ASSERT_TRUE(arena.Until([&] { return own->当前片段名() == "复活成功"; }, 120));
    ASSERT_TRUE(Idle());
    own->复活次数 = 1;
    own->底座位置->SetPosition({30, -2, 0});
    own->当前血量 = 0;
    ASSERT_TRUE(arena.Until([&] { return own->是否死亡; }, 120));

    ExpectEveryRowFired("Rastrell帧表");
    ExpectEveryRowFired("Rastrell特效帧表");
}

}  // namespace
