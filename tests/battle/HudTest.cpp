#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BattleTestFighter.h"
#include "battle/HUD布局.h"
#include "battle/显示UI脚本.h"
#include "control/手机按键脚本.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"
#include "engine/World.h"
#include "engine/headless/ScratchDataFolder.h"
#include "fighter/Character.h"
#include "state/全局管理脚本.h"
#include "state/预制体池.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The HUD as the battle scene builds it, with the global state it reads.
class HudTest : public ::testing::Test {
protected:
    void SetUp() override {
        global_ = world_.CreateObject("全局管理脚本")->AddComponent<全局管理脚本>();
        global_->设备显示类型 = "手机";
        hud_ = HUD布局::创建战斗HUD(world_);
        own_ = BattleTestFighter::Make(world_, "己方", {-5, 0, 0});
        other_ = BattleTestFighter::Make(world_, "敌方", {5, 0, 0});
        hud_->UI绑定(own_.character, "己方");
        hud_->UI绑定(other_.character, "敌方");
        world_.Step(kFrame);
    }

    void Run(float seconds) {
        for (float t = 0; t < seconds - kFrame / 2; t += kFrame) world_.Step(kFrame);
    }

    static bool Shown(const engine::Component* widget) {
        return widget && widget->gameObject()->activeSelf();
    }
    static engine::Vec3 LocalPosition(const engine::Component* widget) {
        return 显示UI脚本::本地位置(widget->gameObject());
    }

    engine::ScratchDataFolder data_{"hud"};
    engine::World world_;
    全局管理脚本* global_ = nullptr;
    显示UI脚本* hud_ = nullptr;
    BattleTestFighter own_, other_;
};

TEST_F(HudTest, BarsFollowTheBoundFightersEveryFrame) {
    Character* c = own_.character;
    c->当前能量 = 25;
    c->一技能黄条值 = 0.5f;
    c->普攻黄条值 = 0.25f;
    other_.character->当前血量 = 2500;
    world_.Step(kFrame);
    EXPECT_FLOAT_EQ(hud_->己方角色能量条->fillAmount(), 0.25f);
    EXPECT_FLOAT_EQ(hud_->己方一技能黄条->fillAmount(), 0.5f);
    EXPECT_FLOAT_EQ(hud_->己方普攻黄条->fillAmount(), 0.25f);
    EXPECT_FLOAT_EQ(hud_->敌方角色血条->fillAmount(), 0.25f);

    // Energy above the total and points above the total are clamped.
    c->当前能量 = 300;
    c->当前奥义点数 = 9;
    world_.Step(kFrame);
    world_.Step(kFrame);
    EXPECT_FLOAT_EQ(hud_->己方角色能量条->fillAmount(), 1);
    EXPECT_TRUE(hud_->己方奥义点->IsCurrent("奥义点4_4"));
}

TEST_F(HudTest, TheWhiteBarTrailsDamageAndJumpsToAHeal) {
    Character* c = own_.character;
    c->当前血量 = 7500;  // a quarter of the 10000
    world_.Step(kFrame);
    EXPECT_FLOAT_EQ(hud_->己方角色血条->fillAmount(), 0.75f);
    EXPECT_FLOAT_EQ(hud_->己方角色白条->fillAmount(), 1) << "the white bar keeps the old value";
    world_.Step(kFrame);
    EXPECT_NEAR(hud_->己方角色白条->fillAmount(), 1 - kFrame, 1e-4f) << "then drains 1 fill per second";
    Run(0.1f);
    EXPECT_NEAR(hud_->己方角色白条->fillAmount(), 1 - 7 * kFrame, 1e-4f);
    Run(0.25f);
    EXPECT_FLOAT_EQ(hud_->己方角色白条->fillAmount(), 0.75f) << "it meets the health bar and stays";

    c->当前血量 = 9000;
    hud_->状态UI更新();  // what a heal does
    world_.Step(kFrame);
    EXPECT_FLOAT_EQ(hud_->己方角色白条->fillAmount(), 0.9f);
}

TEST_F(HudTest, ProtectionLevelsPickTheFrameState) {
    struct Case {
        int level;
        const char* state;
    };
    const Case cases[] = {{0, "无保护"}, {1, "无保护"}, {2, "黄保护"}, {4, "黄保护"}, {5, "红保护"}, {9, "红保护"},
                          {0, "无保护"}};
    for (const Case& k : cases) {
        hud_->保护值UI更新(own_.character, "己方", k.level);
        world_.Step(kFrame);
        EXPECT_TRUE(hud_->己方保护值显示框->IsCurrent(k.state)) << k.level;
    }
    // The opposing frame changes only while it is shown.
    hud_->敌方保护值显示框->gameObject()->SetActive(false);
    hud_->保护值UI更新(other_.character, "敌方", 5);
    hud_->敌方保护值显示框->gameObject()->SetActive(true);
    world_.Step(kFrame);
    EXPECT_TRUE(hud_->敌方保护值显示框->IsCurrent("无保护"));
    // A fighter not bound to the side changes nothing.
    hud_->保护值UI更新(other_.character, "己方", 9);
    world_.Step(kFrame);
    EXPECT_TRUE(hud_->己方保护值显示框->IsCurrent("无保护"));
}

TEST_F(HudTest, TheComboCountsItsHitsInColoursAndLapsesAfterTwoSeconds) {
    struct Case {
        int hits;
        engine::Color color;
    };
    const engine::Color white = engine::Color::White();
    const Case cases[] = {{9, white},
                          {10, {0, 1, 0, 1}},
                          {29, {0, 1, 0, 1}},
                          {30, {1, 235.0f / 255.0f, 4.0f / 255.0f, 1}},
                          {49, {1, 235.0f / 255.0f, 4.0f / 255.0f, 1}},
                          {50, {1, 0, 0, 1}}};
    int hits = 0;
    for (const Case& k : cases) {
        while (hits < k.hits) {
            hud_->连击统计更新("己方");
            ++hits;
            world_.Step(kFrame);
        }
        EXPECT_EQ(hud_->己方连击文本->text, std::to_string(k.hits) + "hit");
        EXPECT_EQ(hud_->己方连击文本->color, k.color) << k.hits;
    }
    EXPECT_EQ(hud_->己方连击数, 50);
    EXPECT_EQ(hud_->敌方连击数, 0);

    Run(2.1f);
    EXPECT_EQ(hud_->己方连击文本->text, "");
    EXPECT_EQ(hud_->己方连击数, 0);
    hud_->连击统计更新("己方");
    EXPECT_EQ(hud_->己方连击文本->text, "1hit");
    EXPECT_EQ(hud_->己方连击文本->color, white);

    // Every string other than "己方" counts for the opposing side.
    hud_->连击统计更新("幻分身");
    EXPECT_EQ(hud_->敌方连击数, 1);
    EXPECT_EQ(hud_->敌方连击文本->text, "1hit");
}

TEST_F(HudTest, CooldownOverlaysAndNumbers) {
    Character* c = own_.character;
    auto redraw = [&] { hud_->冷却UI更新("己方"); };

    c->一技能冷却计时 = 2.1f;
    redraw();
    EXPECT_TRUE(Shown(hud_->己方一技能冷却图层.Get()));
    EXPECT_EQ(hud_->己方一技能冷却文本->text, "3") << "the ceiling of the seconds left";
    c->一技能2段可接计时 = 0.5f;  // a follow-up stage may be used
    redraw();
    EXPECT_FALSE(Shown(hud_->己方一技能冷却图层.Get()));
    EXPECT_EQ(hud_->己方一技能冷却文本->text, "");
    c->一技能2段可接计时 = 0;
    c->一技能冷却计时 = 0;
    c->一技能禁用 = true;
    redraw();
    EXPECT_TRUE(Shown(hud_->己方一技能冷却图层.Get())) << "a disabled skill keeps its overlay";
    EXPECT_EQ(hud_->己方一技能冷却文本->text, "");

    // Ultimate: 3 of 4 points keeps the overlay, 4 hides it.
    c->当前奥义点数 = 3;
    c->奥义冷却计时 = 0;
    redraw();
    world_.Step(kFrame);
    EXPECT_TRUE(Shown(hud_->己方奥义冷却图层.Get()));
    EXPECT_TRUE(hud_->己方奥义点->IsCurrent("奥义点3_4"));
    c->当前奥义点数 = 4;
    redraw();
    EXPECT_FALSE(Shown(hud_->己方奥义冷却图层.Get()));
    c->奥义冷却计时 = 4.5f;
    redraw();
    EXPECT_TRUE(Shown(hud_->己方奥义冷却图层.Get()));
    EXPECT_EQ(hud_->己方奥义冷却文本->text, "5");

    // Substitution: no points shows the overlay unless an active substitution is available.
    c->替身冷却计时 = 0;
    c->当前奥义点数 = 0;
    redraw();
    EXPECT_TRUE(Shown(hud_->己方替身冷却图层.Get()));
    EXPECT_EQ(hud_->己方替身冷却文本->text, "");
    c->主动替身可用 = true;
    redraw();
    EXPECT_FALSE(Shown(hud_->己方替身冷却图层.Get()));
    c->主动替身可用 = false;
    c->替身冷却计时 = 10;
    c->当前奥义点数 = 2;
    redraw();
    EXPECT_TRUE(Shown(hud_->己方替身冷却图层.Get()));
    EXPECT_EQ(hud_->己方替身冷却文本->text, "10");

    // Scroll and summon: shown with a number while cooling, hidden and cleared once ready.
    c->秘卷冷却计时 = 0.2f;
    c->通灵冷却计时 = 7;
    redraw();
    EXPECT_TRUE(Shown(hud_->己方秘卷冷却图层.Get()));
    EXPECT_EQ(hud_->己方秘卷冷却文本->text, "1");
    EXPECT_EQ(hud_->己方通灵冷却文本->text, "7");
    c->秘卷冷却计时 = 0;
    redraw();
    EXPECT_FALSE(Shown(hud_->己方秘卷冷却图层.Get()));
    EXPECT_EQ(hud_->己方秘卷冷却文本->text, "");

    // Charge pips and the charge bar.
    c->总秘卷充能点 = 3;
    c->当前秘卷充能点 = 2;
    c->开启秘卷充能 = true;
    c->秘卷充能计时 = 1;
    c->秘卷充能总时间 = 4;
    hud_->充能点开启(c);
    redraw();
    ASSERT_EQ(hud_->己方秘卷充能点.size(), 3u);
    for (size_t k = 0; k < 3; ++k) {
        EXPECT_TRUE(Shown(hud_->己方秘卷充能点[k].Get()));
        float v = k < 2 ? 1.0f : 0.5f;
        EXPECT_EQ(hud_->己方秘卷充能点[k]->color, (engine::Color{v, v, v, 1})) << k;
    }
    EXPECT_FLOAT_EQ(hud_->己方秘卷黄条->fillAmount(), 0.25f);
}

TEST_F(HudTest, TheOpposingCooldownsRedrawOnlyWhileItsPanelIsShown) {
    other_.character->一技能冷却计时 = 3;
    hud_->敌方UI面板->SetActive(false);
    hud_->冷却UI更新("敌方");
    EXPECT_EQ(hud_->敌方一技能冷却文本->text, "");
    hud_->敌方UI面板->SetActive(true);
    hud_->冷却UI更新("敌方");
    EXPECT_EQ(hud_->敌方一技能冷却文本->text, "3");
    hud_->冷却UI更新("幻分身");  // any other string does nothing
}

TEST_F(HudTest, OnlyTheBoundFighterChangesIconsAndSubSkills) {
    BattleTestFighter clone = BattleTestFighter::Make(world_, "己方");
    clone.character->角色控制方 = "幻分身";
    BattleTestFighter teammate = BattleTestFighter::Make(world_, "己方");
    hud_->技能图标更新(clone.character, "幻分身", "x1", "x2", "x3");
    hud_->技能图标更新(teammate.character, "己方", "y1", "y2", "y3");
    hud_->子技能启用(teammate.character, "己方", "z1", "z2");
    EXPECT_EQ(hud_->己方一技能图标->sprite, "一技能");
    EXPECT_FALSE(Shown(hud_->己方子技能一图标.Get()));

    hud_->技能图标更新(own_.character, "己方", "火遁", "", "奥义一");
    EXPECT_EQ(hud_->己方一技能图标->sprite, "火遁");
    EXPECT_EQ(hud_->己方二技能图标->sprite, "二技能") << "an empty sprite keeps the current one";
    EXPECT_EQ(hud_->己方奥义图标->sprite, "奥义一");
    hud_->替身图标更新(own_.character, "己方", "木桩");
    hud_->普攻图标更新(own_.character, "己方", "拳");
    hud_->能量条图标更新(own_.character, "己方", "蓝焰");
    hud_->秘卷通灵图标更新(own_.character, "己方", "卷轴", "蛤蟆");
    EXPECT_EQ(hud_->己方替身图标->sprite, "木桩");
    EXPECT_EQ(hud_->己方普攻图标->sprite, "拳");
    EXPECT_EQ(hud_->己方角色能量条->sprite, "蓝焰");
    EXPECT_EQ(hud_->己方秘卷图标->sprite, "卷轴");
    EXPECT_EQ(hud_->己方通灵图标->sprite, "蛤蟆");
    hud_->技能图标更新(other_.character, "敌方", "敌一", "敌二", "敌奥");
    EXPECT_EQ(hud_->敌方一技能图标->sprite, "敌一");

    hud_->子技能一启用(own_.character, "己方", "分身");
    EXPECT_TRUE(Shown(hud_->己方子技能一图标.Get()));
    EXPECT_FALSE(Shown(hud_->己方子技能二图标.Get()));
    hud_->子技能二启用(own_.character, "己方", "影");
    EXPECT_EQ(hud_->己方子技能二图标->sprite, "影");

    // Closing a sub-skill lets go of the touch button held under it.
    auto* button = hud_->己方子技能一图标->gameObject()->GetComponentInChildren<手机按键脚本>(true);
    ASSERT_NE(button, nullptr);
    button->是否按下 = true;
    hud_->子技能关闭(teammate.character, "己方", 3);
    EXPECT_TRUE(Shown(hud_->己方子技能一图标.Get()));
    hud_->子技能关闭(own_.character, "己方", 1);
    EXPECT_FALSE(Shown(hud_->己方子技能一图标.Get()));
    EXPECT_TRUE(Shown(hud_->己方子技能二图标.Get()));
    EXPECT_FALSE(button->是否按下);
    hud_->子技能启用(own_.character, "己方", "", "");
    hud_->子技能关闭(own_.character, "己方", 0);
    EXPECT_FALSE(Shown(hud_->己方子技能一图标.Get()));
    EXPECT_FALSE(Shown(hud_->己方子技能二图标.Get()));
}

TEST_F(HudTest, BindingSetsThePortraitAndTheName) {
    BattleTestFighter next = BattleTestFighter::Make(world_, "己方");
    next.character->角色头像 = "新头像";
    hud_->UI绑定(next.character, "己方");
    world_.Step(kFrame);
    EXPECT_EQ(hud_->己方角色头像->sprite, "新头像");
    EXPECT_EQ(hud_->己方角色名称->text, "测试角色");
    EXPECT_EQ(hud_->己方角色.Get(), next.character);
    hud_->UI绑定(own_.character, "幻分身");
    EXPECT_EQ(hud_->己方角色.Get(), next.character);
}

TEST_F(HudTest, SubtitlesClearWhenTheirTimeRunsOut) {
    hud_->字幕显示("风起", 0.5f);
    Run(0.4f);
    EXPECT_EQ(hud_->字幕显示文本->text, "风起");
    Run(0.2f);
    EXPECT_EQ(hud_->字幕显示文本->text, "");
    hud_->字幕显示("常驻", 0);
    Run(1);
    EXPECT_EQ(hud_->字幕显示文本->text, "常驻") << "time 0 keeps it until the next subtitle";
}

TEST_F(HudTest, TheOwnEmoteTogglesStrongModeInPractice) {
    global_->玩法模式 = "演练模式";
    global_->是否设置强者 = false;
    hud_->己方表情();
    world_.Step(kFrame);
    EXPECT_TRUE(global_->是否设置强者);
    EXPECT_EQ(hud_->字幕显示文本->text, "进入强者模式，复位后生效！");
    EXPECT_TRUE(hud_->己方至高标->enabled());
    EXPECT_TRUE(hud_->己方摸头->GetComponent<engine::Animator>()->IsCurrent("摸头"));
    hud_->己方表情();
    world_.Step(kFrame);
    EXPECT_FALSE(global_->是否设置强者);
    EXPECT_EQ(hud_->字幕显示文本->text, "取消强者模式，复位后生效！");
    EXPECT_FALSE(hud_->己方至高标->enabled());
    Run(3.05f);
    EXPECT_EQ(hud_->字幕显示文本->text, "");

    // Outside the practice and test modes the emote only plays.
    global_->玩法模式 = "忍术对战";
    hud_->己方表情();
    EXPECT_FALSE(global_->是否设置强者);
    hud_->敌方表情();
    world_.Step(kFrame);
    EXPECT_TRUE(hud_->敌方摸头->GetComponent<engine::Animator>()->IsCurrent("摸头"));
}

struct IconPlace {
    const char* name;
    engine::Ref<engine::UIImage> 显示UI脚本::*icon;
    engine::Vec2 position;
    float scale;
};

TEST_F(HudTest, ThePhoneLayoutPlacesTheOwnIcons) {
    const IconPlace places[] = {
        {"通灵", &显示UI脚本::己方通灵图标, {-34, 297}, 0.8f},       {"秘卷", &显示UI脚本::己方秘卷图标, {-34, 215}, 0.8f},
        {"替身", &显示UI脚本::己方替身图标, {-253, -7}, 0.9f},       {"一技能", &显示UI脚本::己方一技能图标, {-149, -7}, 0.9f},
        {"二技能", &显示UI脚本::己方二技能图标, {-139, 100}, 0.9f},  {"子技能一", &显示UI脚本::己方子技能一图标, {-224, 110}, 0.8f},
        {"子技能二", &显示UI脚本::己方子技能二图标, {-140, 186}, 0.8f}, {"奥义", &显示UI脚本::己方奥义图标, {-34, 123}, 0.9f},
    };
    hud_->图标显示模式("电脑");
    hud_->图标显示模式("手机");
    for (const IconPlace& p : places) {
        const engine::UIImage* icon = (hud_->*p.icon).Get();
        engine::Vec3 at = LocalPosition(icon);
        EXPECT_FLOAT_EQ(at.x, p.position.x) << p.name;
        EXPECT_FLOAT_EQ(at.y, p.position.y) << p.name;
        EXPECT_FLOAT_EQ(icon->transform()->localScale.x, p.scale) << p.name;
    }
    EXPECT_TRUE(hud_->己方普攻->activeSelf());
    EXPECT_TRUE(hud_->虚拟摇杆->activeSelf());
    engine::Vec3 panel = 显示UI脚本::本地位置(hud_->己方UI面板.Get());
    EXPECT_FLOAT_EQ(panel.x, hud_->初始己方UI水平位置);
    EXPECT_FLOAT_EQ(panel.y, hud_->初始己方UI竖直位置);
    EXPECT_EQ(hud_->己方UI面板->GetComponent<engine::RectTransform>()->anchor, (engine::Vec2{1, 0}));
    engine::Vec3 otherPanel = 显示UI脚本::本地位置(hud_->敌方UI面板.Get());
    EXPECT_FLOAT_EQ(otherPanel.x, -hud_->初始敌方UI水平位置);
}

TEST_F(HudTest, TheDesktopLayoutHidesTheTouchControls) {
    hud_->图标显示模式("电脑");
    EXPECT_FALSE(hud_->己方普攻->activeSelf());
    EXPECT_FALSE(hud_->虚拟摇杆->activeSelf());
    EXPECT_FLOAT_EQ(hud_->己方UI面板->transform()->localScale.x, 0.45f);
    engine::Vec3 one = LocalPosition(hud_->己方一技能图标.Get());
    engine::Vec3 two = LocalPosition(hud_->己方二技能图标.Get());
    engine::Vec3 sub1 = LocalPosition(hud_->己方子技能一图标.Get());
    engine::Vec3 sub2 = LocalPosition(hud_->己方子技能二图标.Get());
    EXPECT_FLOAT_EQ(sub1.x, one.x);
    EXPECT_FLOAT_EQ(sub1.y, one.y - 100);
    EXPECT_FLOAT_EQ(sub2.x, two.x);
    EXPECT_FLOAT_EQ(sub2.y, two.y - 100);
    EXPECT_FLOAT_EQ(hud_->己方奥义图标->transform()->localScale.x, 1.1f);
    engine::Vec3 panel = 显示UI脚本::本地位置(hud_->己方UI面板.Get());
    EXPECT_FLOAT_EQ(panel.x, -hud_->初始敌方UI水平位置);
    EXPECT_FLOAT_EQ(panel.y, hud_->初始敌方UI竖直位置);
    engine::Vec3 otherPanel = 显示UI脚本::本地位置(hud_->敌方UI面板.Get());
    EXPECT_FLOAT_EQ(otherPanel.x, hud_->初始敌方UI水平位置);

    // An unknown device leaves everything where it is.
    hud_->图标显示模式("平板");
    EXPECT_FALSE(hud_->虚拟摇杆->activeSelf());
}

TEST_F(HudTest, ThePlayerLayoutComesFromTheSavedPositionsAndScales) {
    global_->是否按键修改 = true;
    global_->手机按键位置.clear();
    global_->手机按键缩放.clear();
    for (int i = 0; i < 10; ++i) {
        global_->手机按键位置.push_back({-10.0f * static_cast<float>(i), 5.0f * static_cast<float>(i)});
        global_->手机按键缩放.push_back(0.5f + 0.1f * static_cast<float>(i));
    }
    hud_->图标显示模式("手机");
    const engine::UIImage* order[] = {hud_->己方一技能图标.Get(), hud_->己方二技能图标.Get(), hud_->己方奥义图标.Get(),
                                      hud_->己方替身图标.Get(), hud_->己方子技能一图标.Get(), hud_->己方子技能二图标.Get(),
                                      hud_->己方秘卷图标.Get(), hud_->己方通灵图标.Get()};
    for (int i = 0; i < 8; ++i) {
        engine::Vec3 at = LocalPosition(order[i]);
        EXPECT_FLOAT_EQ(at.x, -10.0f * static_cast<float>(i)) << i;
        EXPECT_FLOAT_EQ(at.y, 5.0f * static_cast<float>(i)) << i;
        EXPECT_FLOAT_EQ(order[i]->transform()->localScale.x, 0.5f + 0.1f * static_cast<float>(i)) << i;
    }
    EXPECT_FLOAT_EQ(显示UI脚本::本地位置(hud_->己方普攻.Get()).x, -80);
    // The joystick shows at its saved scale once, as the layout editor's preview does: 250 units
    // at scale 1.4 are 350 across, not 250 x 1.4 x 1.4.
    EXPECT_FLOAT_EQ(hud_->虚拟摇杆->transform()->localScale.x, 1.4f);
    auto* stickRect = hud_->虚拟摇杆->GetComponentInChildren<engine::RectTransform>(true);
    ASSERT_NE(stickRect, nullptr);
    EXPECT_FLOAT_EQ(stickRect->size.x * stickRect->transform()->localScale.x, 250 * 1.4f);
    EXPECT_FLOAT_EQ(stickRect->size.y * stickRect->transform()->localScale.y, 250 * 1.4f);
    EXPECT_TRUE(hud_->虚拟摇杆->activeSelf());
}

TEST_F(HudTest, TeamPortraitsShowTheMembersNotFighting) {
    auto* pool = world_.CreateObject("预制体池")->AddComponent<预制体池>();
    pool->忍者池.角色信息.clear();
    for (int i = 0; i < 6; ++i) {
        角色信息类 row;
        row.图标贴图 = "头像" + std::to_string(i);
        pool->忍者池.角色信息.push_back(row);
    }
    global_->己方阵容 = {0, 1, 2, -1, -1, -1, -1, -1, -1};
    global_->敌方阵容 = {3, 4, 5, -1, -1, -1, -1, -1, -1};

    struct Case {
        int slot;
        const char *second, *third;
        bool cross2, cross3;
    };
    const Case cases[] = {{0, "头像1", "头像2", false, false}, {1, "头像0", "头像2", true, false}, {2, "头像0", "头像1", true, true}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.slot);
        for (auto& cross : hud_->战败红叉) cross->gameObject()->SetActive(false);
        global_->双方当前登场位 = {k.slot, 0};
        hud_->小队头像显示();
        EXPECT_TRUE(Shown(hud_->己方角色头像2.Get()));
        EXPECT_TRUE(Shown(hud_->敌方角色头像3.Get()));
        EXPECT_EQ(hud_->己方角色头像2->sprite, k.second);
        EXPECT_EQ(hud_->己方角色头像3->sprite, k.third);
        EXPECT_EQ(Shown(hud_->战败红叉[0].Get()), k.cross2);
        EXPECT_EQ(Shown(hud_->战败红叉[1].Get()), k.cross3);
        EXPECT_EQ(hud_->敌方角色头像2->sprite, "头像4");
        EXPECT_FALSE(Shown(hud_->战败红叉[2].Get()));
    }

    // The endless squad's waiting members on the scroll and summon slots.
    hud_->无尽小队秘卷通灵更新();
    EXPECT_TRUE(Shown(hud_->秘卷位头像.Get()));
    EXPECT_EQ(hud_->秘卷位头像->sprite, "头像1");
    EXPECT_EQ(hud_->通灵位头像->sprite, "头像2");
}

TEST(HudBareTest, MissingSidesAndWidgetsAreSkipped) {
    engine::World world;
    auto* bare = world.CreateObject("HUD")->AddComponent<显示UI脚本>();
    bare->小怪血条预制体名称.clear();
    BattleTestFighter f = BattleTestFighter::Make(world, "己方");
    bare->UI绑定(f.character, "己方");
    bare->冷却UI更新("己方");
    bare->连击统计更新("己方");
    bare->保护值UI更新(f.character, "己方", 5);
    bare->图标显示模式("手机");
    bare->图标显示模式("电脑");
    bare->小队头像显示();
    bare->子技能关闭(f.character, "己方", 0);
    bare->充能点开启(f.character);
    bare->生成小怪血条(f.character);
    world.Step(kFrame);
    EXPECT_EQ(bare->己方连击数, 1);
}

}  // namespace
