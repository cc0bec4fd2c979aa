// The computer opponent beside summon effects: a hard opponent evades the first opposing summon
// near it, an easier one ignores it. The opponent reads a summon through the battle's object cache.
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "control/人机控制脚本.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "fighter/战斗对象缓存.h"
#include "state/E_人机难度.h"
#include "summon/通灵特效脚本.h"
#include "tests/control/OpponentScene.h"

namespace {

// The opponent looks for summons in the static object cache and not in the world, so a summon made
// here has to be registered there. The list remembers what was registered, so that TearDown can
// remove it and the next test starts with an empty cache.
class ComputerSummonTest : public OpponentScene {
protected:
    void TearDown() override {
        for (const engine::Ref<通灵特效脚本>& s : summons) 战斗对象缓存::注销通灵(s);
    }

    // An opposing summon effect with its root at `at`.
    通灵特效脚本* Summon(const std::string& side, Vec2 at) {
        engine::GameObject* root = world.CreateObject("通灵(Clone)");
        root->transform()->localPosition = Vec3(at.x, at.y, 0);
        auto* s = root->AddComponent<通灵特效脚本>();
        // The script sits on the root itself and names it as its base, so the root's position is
        // the summon's position.
        s->特效底座 = root;
        s->归属 = side;
        战斗对象缓存::注册通灵(engine::Ref<通灵特效脚本>(s));
        summons.push_back(s);
        return s;
    }

    std::vector<engine::Ref<通灵特效脚本>> summons;
};

TEST_F(ComputerSummonTest, AnOpposingSummonNearbyMakesTheHardOpponentEvadeFromTheMidpoint) {
    RecordingFighter* s = Fighter("己方", {0, 0});
    RecordingFighter* t = Fighter("敌方", {4, 0});
    人机控制脚本* ai = Drive(s, E_人机难度::困难);
    Lock(ai, t);
    // The summon is 19 across and 2 in depth from the fighter, just inside the range of 20 by 3.
    Summon("敌方", {19, 2});
    ai->更新攻击状态();
    EXPECT_TRUE(ai->是否躲避通灵);
    EXPECT_FLOAT_EQ(ai->通灵远离位置.x, 19);
    EXPECT_FLOAT_EQ(ai->通灵远离位置.y, 2);
    EXPECT_FALSE(ai->攻击状态);
    // The order matters: the attack update finds the summon, the state update turns that into
    // movement, and Move then picks the direction.
    ai->更新人机状态();
    EXPECT_EQ(ai->人机状态, "走位");
    ai->Move();
    // The point to flee from is halfway between the locked target and the summon: (4 + 19) / 2 =
    // 11.5 and (0 + 2) / 2 = 1. From (0, 0) this leads left and down.
    EXPECT_FLOAT_EQ(ai->参考远离位置.x, 11.5f);
    EXPECT_FLOAT_EQ(ai->参考远离位置.y, 1);
    EXPECT_EQ(s->输入方向.x, -1);
    EXPECT_EQ(s->输入方向.y, -1);
}

TEST_F(ComputerSummonTest, OnlyTheFirstOpposingSummonWithinTwentyByThreeCounts) {
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, Vec2>> summons;
        bool evade;
        Vec2 from;
    };
    // Both limits are inclusive, as (-20, -3) shows. In the last case the first summon is out of
    // range, and the next one registered wins although the third is nearer.
    const Case cases[] = {
        {"21 units away", {{"敌方", {21, 2}}}, false, {}},
        {"3 in depth", {{"敌方", {-20, -3}}}, true, {-20, -3}},
        {"3.01 in depth", {{"敌方", {5, 3.01f}}}, false, {}},
        {"own side", {{"己方", {5, 0}}}, false, {}},
        {"the first of two", {{"敌方", {30, 0}}, {"敌方", {8, 1}}, {"敌方", {6, 0}}}, true, {8, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RecordingFighter* s = Fighter("己方", {0, 0});
        人机控制脚本* ai = Drive(s, E_人机难度::超凡);
        for (const auto& [side, at] : c.summons) Summon(side, at);
        // The flag starts at the opposite of the expected value, so the check must both set it and
        // clear it.
        ai->是否躲避通灵 = !c.evade;
        ai->通灵检测();
        EXPECT_EQ(ai->是否躲避通灵, c.evade);
        if (c.evade) {
            EXPECT_FLOAT_EQ(ai->通灵远离位置.x, c.from.x);
            EXPECT_FLOAT_EQ(ai->通灵远离位置.y, c.from.y);
        }
        // The cases share one world and one cache, so the summons go before the next case, and a
        // frame lets the removal finish.
        for (const engine::Ref<通灵特效脚本>& summon : summons) {
            战斗对象缓存::注销通灵(summon);
            if (summon) world.Destroy(summon->gameObject());
        }
        summons.clear();
        Frames(1);
    }
}

TEST_F(ComputerSummonTest, BelowHardTheSummonIsIgnored) {
    RecordingFighter* s = Fighter("己方", {0, 0});
    RecordingFighter* t = Fighter("敌方", {2, 0});
    人机控制脚本* ai = Drive(s, E_人机难度::一般);
    Lock(ai, t);
    // This summon is well within range, so only the difficulty explains why the attack goes on.
    Summon("敌方", {3, 0});
    ai->更新攻击状态();
    EXPECT_FALSE(ai->是否躲避通灵);
    EXPECT_TRUE(ai->攻击状态);
}

}  // namespace
