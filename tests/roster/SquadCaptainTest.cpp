#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/HUD布局.h"
#include "battle/显示UI脚本.h"
#include "engine/Animator.h"
#include "engine/UIImage.h"
#include "engine/Transform.h"
#include "fighter/墙体框.h"
#include "roster/masked/SquadCaptain/石堡队长.h"
#include "roster/masked/SquadCaptain/石堡队长特效脚本.h"
#include "state/全局管理脚本.h"
#include "tests/roster/RosterTestTools.h"

// The squad captain 石堡队长: its moves through both frame tables, the clay-figure ride, the
// earth wall and its shattering, and the ultimate's bounce wall.
namespace {

constexpr int kFps = 60;

class SquadCaptainTest : public RosterFighterTest<石堡队长> {
protected:
    void SetUp() override {
        SpawnFighter("石堡队长");
        SkipEntrance();
    }
    bool Done(int frames = 600) {
        return arena.Until([&] {
            KeepFoe(4);
            return own->攻击状态 == "无" && !own->粘土人乘中;
        }, frames);
    }
    // Mounts and steps to the frame that frees the captain on the figure.
    void Mount() {
        Ready();
        own->一技能2段可接计时 = 0;
        own->使用一技能();
        ASSERT_EQ(own->攻击状态, "一技能1段");
        ASSERT_TRUE(arena.Until([&] { return own->粘土人骑乘剩余时间 > 0; }, 60));
    }
    std::vector<石堡队长特效脚本*> Walls() { return EffectsPlaying<石堡队长特效脚本>(arena.world, "3A土石壁特效"); }
};

// The entrance, the walk, the chain, both ways out of the ride, skill two through its own wall
// and the ultimate on a foe: every row of both tables fires.
TEST_F(SquadCaptainTest, TheMoveTourFiresEveryRowOfBothFrameTables) {
    NewFoe(4);
    own->攻击转阶段("出场", "出场", 0);
    Done();
    arena.director->己方移动按键输入 = {1, 0};
    own->是否主控 = true;
    arena.Frames(40);
    arena.director->己方移动按键输入 = {0, 0};
    arena.Frames(2);
    // The chain to its third hit, then skill two into the wall it raised.
    ASSERT_TRUE(arena.Hold([&] { own->使用普攻(); }, [&] { return own->攻击状态 == "普攻3段"; }, 200));
    ASSERT_TRUE(arena.Until([&] { return !Walls().empty(); }, 30));
    Done();
    own->使用二技能();
    ASSERT_EQ(own->攻击状态, "二技能");
    EXPECT_TRUE(arena.Until([&] { return !EffectsPlaying<石堡队长特效脚本>(arena.world, "土石壁炸裂特效").empty(); }, 60))
        << "the charge shatters the wall";
    Done();
    // The ride: the second press, then a ride that runs out.
    Mount();
    arena.Frames(30);
    own->使用一技能();
    EXPECT_EQ(own->攻击状态, "一技能2段");
    Done();
    Mount();
    Done(600);
    // The ultimate.
    Ready();
    own->当前奥义点数 = 4;
    own->使用奥义();
    ASSERT_EQ(own->攻击状态, "奥义");
    Done();
    arena.Frames(60);
    ExpectEveryRowFired("石堡队长帧表");
    ExpectEveryRowFired("石堡队长特效帧表");
}

// Frame 3 of the mount clip frees the captain with 4 s of riding; a second press within the 5 s
// window dismounts into "一技能2段" with a 12 s cooldown and the mount icon back.
TEST_F(SquadCaptainTest, TheRideFreesTheCaptainAndASecondPressWithinFiveSecondsCharges) {
    Ready();
    own->使用一技能();
    EXPECT_FLOAT_EQ(own->一技能冷却计时, 10);
    EXPECT_FLOAT_EQ(own->一技能2段可接计时, 5);
    ASSERT_TRUE(UntilClipFrame("一技能1段骑粘土人", 10));
    EXPECT_TRUE(own->粘土人乘中);
    EXPECT_EQ(own->攻击状态, "无");
    EXPECT_NEAR(own->粘土人骑乘剩余时间, 4, 0.05f);
    EXPECT_TRUE(own->是否格挡) << "the figure blocks while it is ridden";
    // Riding: no normal attack, skill two or ultimate; the riding idle plays.
    own->当前奥义点数 = 4;
    own->二技能冷却计时 = 0;
    own->使用普攻();
    own->使用二技能();
    own->使用奥义();
    EXPECT_EQ(own->攻击状态, "无");
    arena.Frames(2);
    EXPECT_EQ(own->当前片段名(), "骑粘土人待机");
    EXPECT_NEAR(own->一技能黄条值, own->一技能2段可接计时 * 0.25f, 1e-4f);

    arena.Frames(2 * kFps);
    own->使用一技能();
    EXPECT_EQ(own->攻击状态, "一技能2段");
    EXPECT_FLOAT_EQ(own->一技能冷却计时, 12);
    EXPECT_FALSE(own->粘土人乘中);
    EXPECT_FLOAT_EQ(own->粘土人骑乘剩余时间, 0);
    EXPECT_FLOAT_EQ(own->一技能2段可接计时, 0);
    arena.Frames(1);
    EXPECT_FALSE(own->是否格挡) << "the block ends with the ride";
}

// Without a second press the ride lasts its 4 s and ends in "下粘土人".
TEST_F(SquadCaptainTest, ARideThatRunsOutEndsWithTheDismount) {
    Mount();
    arena.Frames(4 * kFps - 10);
    EXPECT_TRUE(own->粘土人乘中);
    ASSERT_TRUE(arena.Until([&] { return own->攻击状态 == "下粘土人"; }, 20));
    EXPECT_FALSE(own->粘土人乘中);
    EXPECT_FLOAT_EQ(own->一技能2段可接计时, 0);
}

// The first frame of a hit reaction throws the captain off, once; a later press of skill one
// starts nothing until its cooldown ends.
TEST_F(SquadCaptainTest, AHitReactionThrowsTheCaptainOffOnce) {
    Mount();
    own->受击状态 = "僵直";
    own->僵直计时 = 1;
    arena.Frames(1);
    EXPECT_FALSE(own->粘土人乘中);
    EXPECT_FLOAT_EQ(own->粘土人骑乘剩余时间, 0);
    EXPECT_FLOAT_EQ(own->一技能2段可接计时, 0);
    EXPECT_EQ(own->上一帧受击状态, own->受击状态);
    // No dismount stage follows: the ride did not run out.
    arena.Frames(5 * kFps);
    EXPECT_NE(own->攻击状态, "下粘土人");
}

// The bounce wall 0.7 beyond the edge the captain faces, faster the farther that edge.
TEST_F(SquadCaptainTest, TheUltimatesBounceWallStandsAtTheFacedEdgeWithItsSpeed) {
    struct Case {
        float x;
        int facing;
        float wallX;
        float speed;
    };
    const Case cases[] = {{35, 1, 40.7f, 10}, {20, 1, 40.7f, 25}, {25, 1, 40.7f, 20}, {-35, -1, -40.7f, 10},
                          {0, 1, 40.7f, 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        own->底座位置->SetPosition({c.x, -2, 0});
        own->设置朝向(c.facing);
        own->攻击方向 = {static_cast<float>(c.facing), 0};
        own->奥义生成石拳弹墙();
        std::vector<墙体框*> walls = arena.world.FindObjectsOfType<墙体框>();
        ASSERT_FALSE(walls.empty());
        墙体框* wall = walls.back();
        EXPECT_NEAR(wall->transform()->position().x, c.wallX, 1e-3f);
        EXPECT_FLOAT_EQ(wall->击退速度, c.speed);
        EXPECT_EQ(wall->击退方向, -c.facing);
        EXPECT_EQ(wall->墙体类型, "反弹");
        for (墙体框* w : walls) arena.world.Destroy(w->gameObject());
        arena.Frames(1);
    }
}

// Skill two shatters the wall only within 0.55 s of its first frame, only near the wall's root
// (1.5 across, 0.8 in depth) and only once per charge.
TEST_F(SquadCaptainTest, TheChargeShattersOnlyANearWallWithinItsWindow) {
    ASSERT_TRUE(arena.Hold([&] { own->使用普攻(); }, [&] { return own->攻击状态 == "普攻3段"; }, 200));
    ASSERT_TRUE(arena.Until([&] { return own->土石壁() != nullptr; }, 30));
    石堡队长特效脚本* wall = own->土石壁();
    ASSERT_TRUE(wall->是否可以被打破);
    const engine::Vec3 w = wall->底座变换()->position();
    struct Case {
        float dx, dy, timer;
        bool shatters;
    };
    const Case cases[] = {{1.6f, 0, 0.3f, false}, {1, 0.9f, 0.3f, false}, {1, 0, 0, false}, {1.4f, 0.7f, 0.3f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dx);
        own->攻击状态 = "二技能";
        own->土石壁被碰撞计时 = c.timer;
        own->底座位置->SetPosition({w.x - c.dx, w.y + c.dy, 0});
        arena.Frames(1);
        EXPECT_EQ(wall->特效动画->CurrentStateName() == "土石壁炸裂特效", c.shatters);
    }
    EXPECT_FLOAT_EQ(own->土石壁被碰撞计时, 0) << "once per charge";
}

// A wall back in its pool is not the captain's any more: the field clears and nothing shatters,
// also when the pool hands the object to someone else.
TEST_F(SquadCaptainTest, AWallBackInItsPoolIsForgotten) {
    ASSERT_TRUE(arena.Hold([&] { own->使用普攻(); }, [&] { return own->攻击状态 == "普攻3段"; }, 200));
    ASSERT_TRUE(arena.Until([&] { return own->土石壁() != nullptr; }, 30));
    石堡队长特效脚本* wall = own->土石壁();
    const engine::Vec3 w = wall->底座变换()->position();
    wall->对象池销毁();
    EXPECT_EQ(own->土石壁(), nullptr);
    EXPECT_EQ(own->绑定土石壁.Get(), nullptr);
    // The same object taken again by another captain's third hit.
    石堡队长* other = arena.Spawn<石堡队长>("石堡队长", "敌方", 20);
    arena.Frames(1);
    engine::GameObject* again = other->生成攻击特效(other->技能特效(0), {w.x, w.y}, {1, 1}, 1, "3A土石壁特效", other,
                                                 "敌方", "暂无", 0);
    ASSERT_NE(again, nullptr);
    own->攻击状态 = "二技能";
    own->土石壁被碰撞计时 = 0.3f;
    own->底座位置->SetPosition({w.x - 1, w.y, 0});
    arena.Frames(1);
    auto* script = again->GetComponentInChildren<石堡队长特效脚本>(true);
    ASSERT_NE(script, nullptr);
    EXPECT_EQ(script->特效动画->CurrentStateName(), "3A土石壁特效");
}

TEST_F(SquadCaptainTest, ArmourFollowsTheClip) {
    ExpectArmourByClip(*own, "二技能",
                       {{"奥义", 0, false, 3},
                        {"骑粘土人移动", 0, false, 1},
                        {"下粘土人", 3, false, 1},
                        {"一技能2段", 2, true, 2},
                        {"普攻3段", 1, false, 0},
                        {"普攻1段", 2, true, 2}});
}

// A second war player: the captain stands on "己方" but is controlled from the HUD's "敌方" side.
// Its skill-one icons change on the side that controls it.
TEST(SquadCaptainHudTest, TheSkillOneIconsChangeOnTheControllingSide) {
    RosterArena arena;
    arena.world.CreateObject("全局管理脚本")->AddComponent<全局管理脚本>()->设备显示类型 = "手机";
    显示UI脚本* hud = HUD布局::创建战斗HUD(arena.world);
    ASSERT_NE(hud, nullptr);
    石堡队长* own = arena.Spawn<石堡队长>("石堡队长", "己方", 0);
    ASSERT_NE(own, nullptr);
    own->角色控制方 = "敌方";
    hud->UI绑定(own, "敌方");
    arena.Frames(1);
    own->攻击状态 = "无";
    auto sprite = [](const engine::Ref<engine::UIImage>& image) { return image ? image->sprite : std::string("?"); };
    EXPECT_EQ(sprite(hud->敌方一技能图标), own->图标(0));
    own->使用一技能();
    EXPECT_EQ(sprite(hud->敌方一技能图标), own->图标(1));
    ASSERT_TRUE(arena.Until([&] { return own->粘土人骑乘剩余时间 > 0; }, 60));
    own->使用一技能();
    EXPECT_EQ(sprite(hud->敌方一技能图标), own->图标(0));
}

}  // namespace
