#include <string>

#include <gtest/gtest.h>

#include "engine/Transform.h"
#include "roster/masked/MaskedGuard/黑衣暗卫.h"
#include "roster/masked/MaskedGuard/黑衣暗卫特效脚本.h"
#include "tests/roster/RosterTestTools.h"

// The masked assassin 黑衣暗卫: its moves through both frame tables, the skills' hand-over into
// the third normal stage, the chain's fourth stage and the hopping clone.
namespace {

class MaskedGuardTest : public RosterFighterTest<黑衣暗卫> {
protected:
    void SetUp() override {
        SpawnFighter("黑衣暗卫");
        SkipEntrance();
    }
    bool Done(int frames = 600) {
        return arena.Until([&] {
            KeepFoe(4);
            return own->攻击状态 == "无";
        }, frames);
    }
};

TEST_F(MaskedGuardTest, TheMoveTourFiresEveryRowOfBothFrameTables) {
    NewFoe(4);
    own->攻击转阶段("出场", "出场", 0);
    Done();
    ASSERT_TRUE(arena.Hold([&] { own->使用普攻(); }, [&] { return own->攻击状态 == "普攻4段"; }, 300));
    Done();
    Ready();
    own->使用一技能();
    ASSERT_EQ(own->攻击状态, "一技能");
    Done();
    arena.Frames(60);  // the clone's last hop and hit
    Ready();
    own->使用二技能();
    ASSERT_EQ(own->攻击状态, "二技能");
    Done();
    own->当前奥义点数 = 4;
    own->使用奥义();
    ASSERT_EQ(own->攻击状态, "奥义");
    Done();
    arena.Frames(30);
    ExpectEveryRowFired("黑衣暗卫帧表");
    ExpectEveryRowFired("黑衣暗卫特效帧表");
}

// Each skill hands over into "普攻3段" only once its clip opened the normal attack (label 2 of
// "一技能", label 12 of "二技能"); before that the button does nothing.
TEST_F(MaskedGuardTest, BothSkillsHandOverIntoTheThirdNormalStage) {
    struct Case {
        const char* stage;
        float openFrame;
    };
    for (const Case c : {Case{"一技能", 2}, Case{"二技能", 28}}) {
        SCOPED_TRACE(c.stage);
        Ready();
        own->攻击状态 = "无";
        if (std::string(c.stage) == "一技能") own->使用一技能();
        else own->使用二技能();
        ASSERT_EQ(own->攻击状态, c.stage);
        arena.Frames(1);
        own->使用普攻();
        EXPECT_EQ(own->攻击状态, c.stage) << "too early";
        ASSERT_TRUE(UntilClipFrame(c.stage, c.openFrame));
        EXPECT_TRUE(own->普攻可接);
        own->使用普攻();
        EXPECT_EQ(own->攻击状态, "普攻3段");
        Finish();
    }
}

TEST_F(MaskedGuardTest, SkillOneWaitsForItsCooldownAndItsFollowUpWindows) {
    Ready();
    own->一技能2段可接计时 = 0.5f;
    own->使用一技能();
    EXPECT_EQ(own->攻击状态, "无");
    own->一技能2段可接计时 = 0;
    own->一技能3段可接计时 = 0.5f;
    own->使用一技能();
    EXPECT_EQ(own->攻击状态, "无");
    own->一技能3段可接计时 = 0;
    own->使用一技能();
    EXPECT_EQ(own->攻击状态, "一技能");
    EXPECT_FLOAT_EQ(own->一技能冷却计时, 10);
    Finish();
    own->使用二技能();
    EXPECT_FLOAT_EQ(own->二技能冷却计时, 8);
}

// The clone hops 4.5, 4 and 6 ahead (14.5 in all; each hop may end up to one frame's step of 0.7
// past its distance) and stays inside the stage.
TEST_F(MaskedGuardTest, TheCloneHopsForwardThreeTimes) {
    Ready();
    own->使用一技能();
    ASSERT_TRUE(arena.Until([&] { return !EffectsPlaying<黑衣暗卫特效脚本>(arena.world, "一技能分身攻击").empty(); }, 30));
    黑衣暗卫特效脚本* clone = EffectsPlaying<黑衣暗卫特效脚本>(arena.world, "一技能分身攻击").front();
    const float x0 = clone->底座变换()->position().x;
    arena.Frames(70);
    const float travelled = clone->底座变换()->position().x - x0;
    EXPECT_GE(travelled, 14.5f - 1e-3f);
    EXPECT_LE(travelled, 14.5f + 3 * 0.7f + 1e-3f);
    EXPECT_TRUE(clone->特效限位);
}

TEST_F(MaskedGuardTest, ArmourFollowsTheClip) {
    ExpectArmourByClip(*own, "二技能",
                       {{"奥义", 0, false, 3},
                        {"一技能", 3, false, 1},
                        {"二技能", 0, false, 1},
                        {"普攻3段", 2, false, 0},
                        {"普攻4段", 1, false, 1},
                        {"普攻1段", 1, true, 1}});
}

}  // namespace
