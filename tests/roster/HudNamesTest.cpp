// The names the HUD prints under the portraits are the fighters' own: a row of the table that still
// plays the placeholder fighter prints its row's name, which the launcher's --own takes for that row.
#include <string>

#include <gtest/gtest.h>

#include "battle/显示UI脚本.h"
#include "tests/roster/LauncherBattleFixture.h"

namespace {

class HudNamesTest : public LauncherBattleTest {};

TEST_F(HudNamesTest, APlaceholderRowPrintsItsOwnName) {
    const 角色信息SO& table = pool_->忍者池;
    int placeholders = 0;
    for (int row = 0; row < static_cast<int>(table.角色信息.size()); ++row) {
        if (启动参数::已制作(table, row) || table.取行(row)->图标绑定对象 == nullptr) continue;
        ++placeholders;
        SCOPED_TRACE("row " + std::to_string(row));
        engine::Random::Seed(5);
        启动参数 options;
        options.玩法模式 = "忍术对战";
        options.己方阵容 = std::to_string(row);
        options.敌方阵容 = "Ulrevin";
        Start(options);
        for (int i = 0; i < 60 * 10 && !(D() && D()->是否战斗状态); ++i) world_->Step(kFrame);
        ASSERT_TRUE(D() && D()->是否战斗状态);
        world_->Step(kFrame);
        const 显示UI脚本* hud = 显示UI脚本::Instance.Get();
        ASSERT_NE(hud, nullptr);
        ASSERT_NE(hud->己方角色名称.Get(), nullptr);
        const std::string shown = hud->己方角色名称->text;
        EXPECT_NE(shown, 启动参数::k占位角色模板);
        EXPECT_EQ(启动参数::查找行(table, shown), row) << "the HUD prints '" << shown << "'";
        EXPECT_EQ(hud->敌方角色名称->text, "Ulrevin");
    }
    EXPECT_GE(placeholders, 1);
}

}  // namespace
