// The arena's deaths with the scroll service in the scene: the first death of the battle gives
// the other fighter of that side the last stand (the service's attack buff, for fifteen seconds),
// and a side loses at its second death.
#include <vector>

#include <gtest/gtest.h>

#include "battle/战斗通用事件.h"
#include "engine/World.h"
#include "fighter/Character.h"
#include "state/全局管理脚本.h"
#include "summon/秘卷通灵功能.h"
#include "tests/battle/BattleFixture.h"
#include "tests/battle/BattleTestFighter.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class DeathReviveArenaTest : public BattleDirectorFixture {
protected:
    DeathReviveArenaTest() : BattleDirectorFixture("deathrevive") {}

    void SetUp() override {
        StartDirector(41);
        service_ = world_.CreateObject("秘卷通灵功能")->AddComponent<秘卷通灵功能>();
        g_->玩法模式 = 玩法::忍术擂台;
        for (int i = 0; i < 2; ++i) {
            own_side_.push_back(BattleTestFighter::Make(world_, "己方", {-7.0f - 8 * i, -2, 0}));
            foe_side_.push_back(BattleTestFighter::Make(world_, "敌方", {7.0f + 8 * i, -2, 0}));
        }
        d_->是否战斗状态 = true;
        world_.Step(kFrame);
    }

    秘卷通灵功能* service_ = nullptr;
    std::vector<BattleTestFighter> own_side_, foe_side_;
};

TEST_F(DeathReviveArenaTest, FirstDeathGivesItsSideTheLastStand) {
    own_side_[0].character->当前血量 = 0;
    world_.Step(kFrame);
    EXPECT_EQ(d_->己方死亡次数, 1);
    EXPECT_FLOAT_EQ(own_side_[1].character->伤害加成, 0.5f);
    EXPECT_FLOAT_EQ(foe_side_[0].character->伤害加成, 0);
    EXPECT_TRUE(d_->战斗结果.empty());

    foe_side_[0].character->当前血量 = 0;  // not the first death of the battle: no last stand
    world_.Step(kFrame);
    EXPECT_EQ(d_->击败Melvrik数量, 1);
    EXPECT_FLOAT_EQ(foe_side_[1].character->伤害加成, 0);

    own_side_[1].character->当前血量 = 0;
    world_.Step(kFrame);
    EXPECT_EQ(d_->战斗结果, "失败");
    EXPECT_FALSE(d_->是否战斗状态);
}

TEST_F(DeathReviveArenaTest, OpposingSideLosesAtItsSecondDeath) {
    foe_side_[1].character->当前血量 = 0;
    world_.Step(kFrame);
    EXPECT_FLOAT_EQ(foe_side_[0].character->伤害加成, 0.5f);
    EXPECT_FLOAT_EQ(own_side_[0].character->伤害加成, 0);
    foe_side_[0].character->当前血量 = 0;
    world_.Step(kFrame);
    EXPECT_EQ(d_->击败Melvrik数量, 2);
    EXPECT_EQ(d_->战斗结果, "胜利");
    // A late death after the result changes nothing.
    own_side_[0].character->当前血量 = 0;
    own_side_[1].character->当前血量 = 0;
    world_.Step(kFrame);
    EXPECT_EQ(d_->战斗结果, "胜利");
}

TEST_F(DeathReviveArenaTest, TheLastStandLastsFifteenSeconds) {
    own_side_[0].character->当前血量 = 0;
    world_.Step(kFrame);
    Run(14.8f);
    EXPECT_FLOAT_EQ(own_side_[1].character->伤害加成, 0.5f);
    Run(0.4f);
    EXPECT_FLOAT_EQ(own_side_[1].character->伤害加成, 0);
}

}  // namespace
