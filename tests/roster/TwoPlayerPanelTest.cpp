// The two panels of a two-player war from the launcher's global state: the second player fights on
// the own side (角色归属 "己方") and is shown on the opposing panel, so what its fighter tells the
// HUD (skill icons, sub-skill buttons, the scroll icon, the cooldowns) lands on that panel, and the
// first player's panel keeps its own fighter's.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "battle/显示UI脚本.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"
#include "roster/guest/Qovrin/Qovrin.h"
#include "roster/guests2/Corrath/Corrath.h"
#include "roster/organisation/Quarrik/Quarrik.h"
#include "tests/roster/LauncherBattleFixture.h"

namespace {

using Widget = engine::Ref<engine::UIImage> 显示UI脚本::*;

bool Shown(const engine::UIImage* image) { return image && image->gameObject()->activeSelf(); }

class TwoPlayerPanelTest : public LauncherBattleTest {
protected:
    // A two-player war of `first` and `second`, run until both are on the field and bound.
    void StartWar(const char* first, const char* second) {
        engine::Random::Seed(5);
        启动参数 options;
        options.玩法模式 = "群雄大战";
        options.双人 = true;
        options.己方阵容 = first;
        options.敌方阵容 = second;
        report_->己方人机 = false;  // both players idle: only what a test does moves their panels
        Start(options);
        for (int i = 0; i < 60 && !(Hud() && Hud()->己方角色.Get() && Hud()->敌方角色.Get()); ++i) Step();
        ASSERT_TRUE(Hud() && Hud()->己方角色.Get() && Hud()->敌方角色.Get());
        ASSERT_EQ(Second()->角色归属, "己方");
        ASSERT_EQ(Second()->角色控制方, "敌方");
        Step(10);  // both past their start hooks
    }
    static 显示UI脚本* Hud() { return 显示UI脚本::Instance.Get(); }
    Character* First() const { return g_->己方角色实例.Get(); }
    Character* Second() const { return g_->敌方角色实例.Get(); }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world_->Step(kFrame);
    }
    static std::string Sprite(Widget w) {
        const engine::UIImage* image = (Hud()->*w).Get();
        return image ? image->sprite : "<none>";
    }
};

// A move of the second player's fighter that updates its panel: afterwards the opposing panel's
// widget shows the fighter's icon, and the first player's panel is untouched.
struct PanelCase {
    const char* label;
    const char* second;
    std::function<void(Character&)> provoke;
    Widget own;       // the first player's widget of the same kind
    Widget opposing;  // the second player's
    int icon;         // the entry of the second fighter's 技能图标 it must show
};

class TwoPlayerIconTest : public TwoPlayerPanelTest, public ::testing::WithParamInterface<PanelCase> {};

TEST_P(TwoPlayerIconTest, TheSecondPlayersFighterUpdatesTheOpposingPanel) {
    const PanelCase& c = GetParam();
    StartWar("Ulrevin", c.second);
    Character& second = *Second();
    ASSERT_GT(second.技能图标.size(), static_cast<std::size_t>(c.icon));
    const std::string ownBefore = Sprite(c.own);
    c.provoke(second);
    Step(2);
    EXPECT_EQ(Sprite(c.opposing), second.技能图标[static_cast<std::size_t>(c.icon)]);
    EXPECT_TRUE(Shown((Hud()->*c.opposing).Get()));
    EXPECT_EQ(Sprite(c.own), ownBefore);
}

const PanelCase kIconCases[] = {
    // Its exclusive scroll takes the scroll slot's icon once.
    {"scroll_icon", "Qovrin",
     [](Character& c) {
         auto& q = static_cast<Qovrin&>(c);
         q.绑定秘卷 = "霸体";
         q.专属秘卷图标替换 = false;
     },
     &显示UI脚本::己方秘卷图标, &显示UI脚本::敌方秘卷图标, 4},
    // The skill icons follow the skill form every frame.
    {"skill_icons", "Quarrik", [](Character& c) { static_cast<Quarrik&>(c).当前技能形态 = 1; },
     &显示UI脚本::己方一技能图标, &显示UI脚本::敌方一技能图标, 5},
    // Switched in, it opens its sub-skill button with its own icon.
    {"sub_skill_button", "Istovar",
     [](Character& c) {
         if (engine::UIImage* icon = 显示UI脚本::Instance.Get()->敌方子技能一图标.Get()) icon->gameObject()->SetActive(false);
         c.切换上场();
     },
     &显示UI脚本::己方子技能一图标, &显示UI脚本::敌方子技能一图标, 9},
};

INSTANTIATE_TEST_SUITE_P(Sample, TwoPlayerIconTest, ::testing::ValuesIn(kIconCases),
                         [](const ::testing::TestParamInfo<PanelCase>& info) { return std::string(info.param.label); });

// Out of executions, the second player's fighter closes its own panel's sub-skill buttons.
TEST_F(TwoPlayerPanelTest, TheSecondPlayersFighterClosesItsOwnSubSkillButtons) {
    StartWar("Ulrevin", "Corrath");
    auto& corrath = static_cast<Corrath&>(*Second());
    Hud()->子技能启用(First(), "己方", {.子技能一 = "a", .子技能二 = "b"});
    Hud()->子技能启用(&corrath, "敌方", {.子技能一 = "a", .子技能二 = "b"});
    ASSERT_TRUE(Shown(Hud()->敌方子技能二图标.Get()));
    corrath.当前奥义点数 = 0;
    corrath.斩杀目标维护();
    EXPECT_FALSE(Shown(Hud()->敌方子技能二图标.Get()));
    EXPECT_TRUE(Shown(Hud()->己方子技能二图标.Get()));
}

// Each panel counts its own fighter's cooldown down.
TEST_F(TwoPlayerPanelTest, EachPanelShowsItsOwnFightersCooldowns) {
    StartWar("Ulrevin", "Olvren");
    First()->一技能冷却计时 = 2.5f;
    Second()->一技能冷却计时 = 4.5f;
    Step(12);
    const engine::UIText* own = Hud()->己方一技能冷却文本.Get();
    const engine::UIText* opposing = Hud()->敌方一技能冷却文本.Get();
    ASSERT_TRUE(own && opposing);
    EXPECT_EQ(opposing->text, "5");
    EXPECT_EQ(own->text, "3");
}

// The second player's scroll charges light the pips of its own panel.
TEST_F(TwoPlayerPanelTest, TheSecondPlayersScrollChargesShowOnItsOwnPanel) {
    StartWar("Ulrevin", "Olvren");
    ASSERT_FALSE(Hud()->敌方秘卷充能点.empty());
    for (auto* pips : {&Hud()->己方秘卷充能点, &Hud()->敌方秘卷充能点})
        for (const auto& pip : *pips)
            if (engine::UIImage* image = pip.Get()) image->gameObject()->SetActive(false);
    Second()->总秘卷充能点 = 2;
    Hud()->充能点开启(Second());
    EXPECT_TRUE(Shown(Hud()->敌方秘卷充能点[0].Get()));
    EXPECT_TRUE(Shown(Hud()->敌方秘卷充能点[1].Get()));
    EXPECT_FALSE(Shown(Hud()->己方秘卷充能点[0].Get()));
}

}  // namespace
