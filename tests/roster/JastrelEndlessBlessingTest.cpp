#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "control/人机控制脚本.h"
#include "fighter/Character.h"
#include "state/存档读档脚本.h"
#include "tests/roster/LauncherBattleFixture.h"

// Jastrel on an endless floor: the speed blessing the floor gives its own fighter carries it
// farther in a walk, as it does every fighter; the dive's own speed comes on top of it.
namespace {

class JastrelEndlessBlessingTest : public LauncherBattleTest {
protected:
    // The ground the own Jastrel covers in a 0.5 s walk (the own side's left key held) on an
    // endless floor whose small blessing of speed stands at `level`.
    float WalkOnAnEndlessFloor(int level) {
        std::vector<int>& small = 存档读档脚本::存档实例玩法->无尽试炼小祝福;
        if (small.size() < 3) small.resize(12, 0);
        small[2] = level;
        report_->己方人机 = false;
        启动参数 options;
        options.玩法模式 = "无尽试炼";
        options.己方阵容 = "Jastrel";
        Start(options);
        if (::testing::Test::HasFatalFailure()) return 0;
        Character* own = nullptr;
        auto settled = [&] {
            own = g_->己方角色实例.Get();
            for (人机控制脚本* ai : world_->FindObjectsOfType<人机控制脚本>()) ai->是否启用人机 = false;
            return D() && D()->是否战斗状态 && own && own->攻击状态 == "无" && own->受击状态 == "无";
        };
        for (int i = 0; i < 60 * 20 && !settled(); ++i) world_->Step(kFrame);
        EXPECT_TRUE(settled()) << "the endless floor never began";
        if (!settled()) return 0;
        const float from = own->底座位置->position().x;
        world_->input.SetKey('a', true);
        for (int i = 0; i < 30; ++i) {
            settled();
            world_->Step(kFrame);
        }
        world_->input.SetKey('a', false);
        return from - own->底座位置->position().x;
    }
};

TEST_F(JastrelEndlessBlessingTest, TheSpeedBlessingCarriesAWalkFarther) {
    const float plain = WalkOnAnEndlessFloor(0);
    ASSERT_GT(plain, 1.0f) << "the walk went nowhere";
    // A second floor in a fresh launcher state. Five levels add 2 units a second: 1 unit more in the
    // half-second walk.
    TearDown();
    SetUp();
    const float blessed = WalkOnAnEndlessFloor(5);
    EXPECT_NEAR(blessed - plain, 1.0f, 0.2f) << "plain " << plain << ", blessed " << blessed;
}

}  // namespace
