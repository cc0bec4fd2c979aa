// The names the HUD prints under the portraits are the fighters' own: a row of the table that still
// plays the placeholder fighter prints its row's name, which the launcher's --own takes for that row.
#include <string>

#include <gtest/gtest.h>

#include "battle/显示UI脚本.h"
#include "tests/roster/LauncherBattleFixture.h"

namespace {

class HudNamesTest : public LauncherBattleTest {
protected:
    // The name the HUD prints for the own side once a versus of `own` against Ulrevin runs.
    std::string OwnNameShown(const std::string& own) {
        engine::Random::Seed(5);
        启动参数 options;
        options.玩法模式 = "忍术对战";
        options.己方阵容 = own;
        options.敌方阵容 = "Ulrevin";
        Start(options);
        for (int i = 0; i < 60 * 10 && !(D() && D()->是否战斗状态); ++i) world_->Step(kFrame);
        EXPECT_TRUE(D() && D()->是否战斗状态);
        world_->Step(kFrame);
        const 显示UI脚本* hud = 显示UI脚本::Instance.Get();
        if (!hud || !hud->己方角色名称.Get() || !hud->敌方角色名称.Get()) {
            ADD_FAILURE() << "no HUD names";
            return {};
        }
        EXPECT_EQ(hud->敌方角色名称->text, "Ulrevin");
        return hud->己方角色名称->text;
    }
};

TEST_F(HudNamesTest, APlaceholderRowPrintsItsOwnName) {
    const 角色信息SO& table = pool_->忍者池;
    int placeholders = 0;
    for (int row = 0; row < static_cast<int>(table.角色信息.size()); ++row) {
        if (启动参数::已制作(table, row) || table.取行(row)->图标绑定对象 == nullptr) continue;
        ++placeholders;
        SCOPED_TRACE("row " + std::to_string(row));
        const std::string shown = OwnNameShown(std::to_string(row));
        EXPECT_NE(shown, 启动参数::k占位角色模板);
        EXPECT_EQ(启动参数::查找行(table, shown), row) << "the HUD prints '" << shown << "'";
    }
    EXPECT_GE(placeholders, 1);
}

// The six-path team, taken by its table name, starts with its first body in front, and the HUD
// names that body (the name the README gives for the HUD).
TEST_F(HudNamesTest, TheSixPathTeamIsNamedByItsBodyInFront) {
    EXPECT_EQ(OwnNameShown("六道Varreth"), "六道集结天道");
}

}  // namespace
