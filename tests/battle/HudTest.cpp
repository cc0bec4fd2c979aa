#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BattleTestFighter.h"
#include "HudTestTools.h"
#include "battle/HUD布局.h"
#include "battle/伤害跳字.h"
#include "battle/战斗UI管理脚本.h"
#include "battle/显示UI脚本.h"
#include "control/手机按键脚本.h"
#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/SpriteView.h"
#include "engine/TextMesh.h"
#include "engine/Transform.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"
#include "engine/World.h"
#include "engine/headless/ScratchDataFolder.h"
#include "fighter/Character.h"
#include "fighter/角色图形.h"
#include "state/ObjectPool.h"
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
    hud_->技能图标更新(clone.character, "幻分身", {.一技能 = "x1", .二技能 = "x2", .奥义 = "x3"});
    hud_->技能图标更新(teammate.character, "己方", {.一技能 = "y1", .二技能 = "y2", .奥义 = "y3"});
    hud_->子技能启用(teammate.character, "己方", {.子技能一 = "z1", .子技能二 = "z2"});
    EXPECT_EQ(hud_->己方一技能图标->sprite, "一技能");
    EXPECT_FALSE(Shown(hud_->己方子技能一图标.Get()));

    hud_->技能图标更新(own_.character, "己方", {.一技能 = "火遁", .二技能 = "", .奥义 = "奥义一"});
    EXPECT_EQ(hud_->己方一技能图标->sprite, "火遁");
    EXPECT_EQ(hud_->己方二技能图标->sprite, "二技能") << "an empty sprite keeps the current one";
    EXPECT_EQ(hud_->己方奥义图标->sprite, "奥义一");
    hud_->替身图标更新(own_.character, "己方", "木桩");
    hud_->普攻图标更新(own_.character, "己方", "拳");
    hud_->能量条图标更新(own_.character, "己方", "蓝焰");
    hud_->秘卷通灵图标更新(own_.character, "己方", {.秘卷 = "卷轴", .通灵 = "蛤蟆"});
    EXPECT_EQ(hud_->己方替身图标->sprite, "木桩");
    EXPECT_EQ(hud_->己方普攻图标->sprite, "拳");
    EXPECT_EQ(hud_->己方角色能量条->sprite, "蓝焰");
    EXPECT_EQ(hud_->己方秘卷图标->sprite, "卷轴");
    EXPECT_EQ(hud_->己方通灵图标->sprite, "蛤蟆");
    hud_->技能图标更新(other_.character, "敌方", {.一技能 = "敌一", .二技能 = "敌二", .奥义 = "敌奥"});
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
    hud_->子技能启用(own_.character, "己方", {.子技能一 = "", .子技能二 = ""});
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

// The portrait box shows the bound fighter's own head in its figure's colours, not a caption.
TEST_F(HudTest, ThePortraitDrawsTheBoundFightersHead) {
    BattleTestFighter next = BattleTestFighter::Make(world_, "敌方");
    next.character->角色贴图 = next.body->AddComponent<engine::SpriteView>();
    auto* figure = next.body->AddComponent<角色图形>();
    hud_->UI绑定(next.character, "敌方");
    engine::UIImage* portrait = hud_->敌方角色头像.Get();
    ASSERT_NE(portrait, nullptr);
    EXPECT_GT(portrait->sketch.size(), 5u);
    EXPECT_EQ(portrait->Draw().label.find("头像"), std::string::npos);
    const 配色& colours = figure->显示配色();
    EXPECT_TRUE(std::any_of(portrait->sketch.begin(), portrait->sketch.end(),
                            [&](const engine::SketchPart& part) { return 色差(part.color, colours.衣) < 1; }));

    // A fighter without a figure does not keep the earlier fighter's head.
    hud_->UI绑定(other_.character, "敌方");
    EXPECT_TRUE(portrait->sketch.empty());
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
    global_->玩法模式 = 玩法::演练模式;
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
    global_->玩法模式 = 玩法::忍术对战;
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
        // Each waiting member shows its own head.
        EXPECT_FALSE(hud_->己方角色头像2->sketch.empty());
        EXPECT_FALSE(hud_->敌方角色头像3->sketch.empty());
        EXPECT_FALSE(Shown(hud_->战败红叉[2].Get()));
    }

    // The endless squad's waiting members on the scroll and summon slots.
    hud_->无尽小队秘卷通灵更新();
    EXPECT_TRUE(Shown(hud_->秘卷位头像.Get()));
    EXPECT_EQ(hud_->秘卷位头像->sprite, "头像1");
    EXPECT_EQ(hud_->通灵位头像->sprite, "头像2");
}

// Relative luminance of an sRGB colour, and the contrast ratio of two colours.
float Luminance(engine::Color c) {
    auto channel = [](float v) { return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * channel(c.r) + 0.7152f * channel(c.g) + 0.0722f * channel(c.b);
}
float Contrast(engine::Color a, engine::Color b) {
    float la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}
engine::Color Over(engine::Color top, engine::Color below) {
    auto mix = [&](float t, float b) { return t * top.a + b * (1 - top.a); };
    return {mix(top.r, below.r), mix(top.g, below.g), mix(top.b, below.b), 1};
}

// Every action icon's caption reads at 4.5:1 or more against what lies under it, whatever the
// stage behind (white and black as the extremes) and the tile's own colour, in both layouts.
TEST_F(HudTest, IconCaptionsKeepTheirContrastOverAnyBackground) {
    for (const char* device : {"手机", "电脑"}) {
        SCOPED_TRACE(device);
        hud_->图标显示模式(device);
        int captions = 0;
        for (engine::GameObject* panel : {hud_->己方UI面板.Get(), hud_->敌方UI面板.Get()})
            for (engine::UIText* text : panel->GetComponentsInChildren<engine::UIText>(true)) {
                engine::GameObject* o = text->gameObject();
                if (o->name != "名称") continue;
                ++captions;
                const auto* backing = o->GetComponent<engine::UIImage>();
                ASSERT_NE(backing, nullptr) << o->parent()->name << ": a caption with nothing under it";
                std::vector<engine::Color> below = {engine::Color::White(), {0, 0, 0, 1}};
                if (const auto* tile = o->parent()->GetComponent<engine::UIImage>()) below.push_back(tile->color);
                for (engine::Color stage : below) {
                    const engine::Color under = Over(backing->color, stage);
                    EXPECT_GE(Contrast(Over(text->color, under), under), 4.5f)
                        << o->parent()->name << " '" << text->text << "'";
                }
            }
        EXPECT_GE(captions, 12);
    }
}

// The energy bar takes a fighter's own sprite, whose name it does not print in its 18 units.
TEST_F(HudTest, TheEnergyBarPrintsNoCaption) {
    hud_->能量条图标更新(own_.character, "己方", "雷遁能量条");
    EXPECT_EQ(hud_->己方角色能量条->sprite, "雷遁能量条");
    EXPECT_EQ(hud_->己方角色能量条->Draw().label.find_first_not_of(' '), std::string::npos);
}

// Team portraits of lineups whose every fighter-table row is named `name` (its sprite another).
void NameTeams(engine::World& world, 全局管理脚本& global, 显示UI脚本& hud, const std::string& name) {
    预制体池* pool = 预制体池::Instance.Get();
    if (!pool) pool = world.CreateObject("预制体池")->AddComponent<预制体池>();
    pool->忍者池.角色信息.assign(6, 角色信息类{});
    for (角色信息类& row : pool->忍者池.角色信息) {
        row.图标贴图 = "头像";
        row.展示名称 = name;
    }
    global.己方阵容 = {0, 1, 2, -1, -1, -1, -1, -1, -1};
    global.敌方阵容 = {3, 4, 5, -1, -1, -1, -1, -1, -1};
    hud.小队头像显示();
}

// A team portrait's name (its row's, never its sprite's) and a long fighter name fit their boxes
// on one line.
TEST_F(HudTest, NamesFitTheirBoxes) {
    const std::string names[] = {"Dunvrik大巨灵", "Havrenn", "石堡队长", "W"};
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        NameTeams(world_, *global_, *hud_, name);
        own_.character->角色名称 = name + name;
        world_.Step(kFrame);
        engine::UIText* tag = nullptr;
        for (engine::UIText* t : hud_->己方角色头像2->gameObject()->GetComponentsInChildren<engine::UIText>(true)) tag = t;
        ASSERT_NE(tag, nullptr);
        EXPECT_EQ(tag->text, name);
        EXPECT_EQ(hud_->己方角色头像2->Draw().label.find_first_not_of(' '), std::string::npos)
            << "the portrait prints the name only through its caption";
        for (engine::UIText* label : {tag, hud_->己方角色名称.Get()}) {
            // The drawn line: a CJK glyph about 0.85 of the font size wide, a Latin one 0.55.
            float em = 0;
            for (size_t i = 0; i < label->text.size();) {
                const auto c = static_cast<unsigned char>(label->text[i]);
                i += c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
                em += c < 0x80 ? 0.55f : 0.85f;
            }
            const float box = label->GetComponent<engine::RectTransform>()->size.x;
            EXPECT_LE(em * label->fontSize, box) << label->text;
            EXPECT_GE(label->fontSize, 8) << label->text;
        }
    }
}

// Held upright (390 x 844 CSS px at device scale 3), each team portrait's name stands on a line
// of its own beside its box at 12 CSS px or more, clear of the other portrait and its name; turned
// sideways again, the name is back on its 70-unit box.
TEST_F(HudTest, UprightTeamNamesReadBesideTheirPortraits) {
    hud_->小队头像显示();
    for (auto* area : world_.FindObjectsOfType<HUD可视区域>(true)) area->像素比 = 3;
    const engine::Vec2 upright{1170, 2532}, sideways{2532, 1170};
    const float css = engine::Canvas::ScaleFor(upright) / 3;
    for (const std::string name : {"Dunvrik大巨灵", "Havrenn", "石堡队长", "W"}) {
        SCOPED_TRACE(name);
        NameTeams(world_, *global_, *hud_, name);
        world_.input.screenSize = upright;
        world_.Step(kFrame);
        for (engine::UIImage* portrait : {hud_->己方角色头像2.Get(), hud_->敌方角色头像3.Get()}) {
            engine::UIText* tag = portrait->gameObject()->GetComponentInChildren<engine::UIText>(true);
            ASSERT_NE(tag, nullptr);
            EXPECT_EQ(tag->text, name);
            EXPECT_GE(tag->fontSize * engine::RectTransform::CanvasScaleOf(*tag->gameObject()).y * css,
                      HUD触控尺寸::kMinCaptionCss - 0.01f);
            // The line fits its box (a CJK glyph about 0.85 of the font size, a Latin one 0.55).
            float em = 0;
            for (size_t i = 0; i < name.size();) {
                const auto c = static_cast<unsigned char>(name[i]);
                i += c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
                em += c < 0x80 ? 0.55f : 0.85f;
            }
            EXPECT_LE(em * tag->fontSize, tag->GetComponent<engine::RectTransform>()->size.x);
        }
        // Box, name, box, name along the row, apart.
        for (bool own : {true, false}) {
            engine::UIImage* second = own ? hud_->己方角色头像2.Get() : hud_->敌方角色头像2.Get();
            engine::UIImage* third = own ? hud_->己方角色头像3.Get() : hud_->敌方角色头像3.Get();
            const engine::Rect boxes[] = {second->CanvasRect(),
                                          second->gameObject()->GetComponentInChildren<engine::UIText>(true)->CanvasRect(),
                                          third->CanvasRect(), third->gameObject()->GetComponentInChildren<engine::UIText>(true)->CanvasRect()};
            for (size_t i = 0; i < 4; ++i)
                for (size_t j = i + 1; j < 4; ++j) {
                    const engine::Rect& a = boxes[i];
                    const engine::Rect& b = boxes[j];
                    const bool apart = a.x + a.width <= b.x + 0.01f || b.x + b.width <= a.x + 0.01f;
                    EXPECT_TRUE(apart) << (own ? "own " : "opposing ") << i << " and " << j;
                }
        }
        world_.input.screenSize = sideways;
        world_.Step(kFrame);
        engine::UIText* tag = hud_->己方角色头像3->gameObject()->GetComponentInChildren<engine::UIText>(true);
        EXPECT_FLOAT_EQ(tag->GetComponent<engine::RectTransform>()->size.x, 70);
        EXPECT_FLOAT_EQ(tag->CanvasRect().x + tag->CanvasRect().width / 2,
                        hud_->己方角色头像3->CanvasRect().x + hud_->己方角色头像3->CanvasRect().width / 2);
        EXPECT_FLOAT_EQ(LocalPosition(hud_->己方角色头像3.Get()).x - LocalPosition(hud_->己方角色头像2.Get()).x, 110);
    }
}

// A damage number spawned high in the view (a jumping fighter) or rising from the fighter's head
// stops below the HUD's band at the top of the view; one low in the view rises freely.
TEST_F(HudTest, DamageNumbersStayBelowTheHud) {
    ObjectPool::Instance().对象池初始化();
    engine::GameObject* cameraObject = world_.CreateObject("Main Camera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->orthographicSize = 8;
    cameraObject->transform()->SetPosition({0, 2, -10});
    const float ceiling = 2 + 8 - 2 * 8 * 伤害跳字::顶部HUD占比;
    struct Case {
        float startY;
        bool reachesTheBand;
    };
    for (const Case& c : {Case{9.5f, true}, Case{5.5f, true}, Case{-2.0f, false}}) {
        SCOPED_TRACE(c.startY);
        engine::GameObject* o = world_.CreateObject("伤害跳字");
        auto* mesh = o->AddComponent<engine::TextMesh>();
        auto* number = o->AddComponent<伤害跳字>();
        o->transform()->SetPosition({3, c.startY, 0});
        number->初始化(160, "己方", true);
        float highest = -100;
        for (int f = 0; f < 60; ++f) {
            world_.Step(kFrame);
            highest = std::max(highest, o->transform()->position().y + mesh->size / 2);
        }
        EXPECT_LE(highest, ceiling + 1e-3f);
        if (!c.reachesTheBand) { EXPECT_GT(o->transform()->position().y, c.startY + 1) << "it rises"; }
    }
}

// The drawn canvas rect of every shown own touch button and caption, in CSS pixels of a page at
// the given device pixel ratio.
struct TouchSizes {
    float button = 1e9f, caption = 1e9f;
};
TouchSizes MeasureTouch(const 显示UI脚本& hud, engine::Vec2 screen, float ratio) {
    TouchSizes out;
    const float css = engine::Canvas::ScaleFor(screen) / ratio;
    const engine::Component* buttons[] = {hud.己方一技能图标.Get(), hud.己方二技能图标.Get(), hud.己方奥义图标.Get(),
                                          hud.己方替身图标.Get(),   hud.己方秘卷图标.Get(),   hud.己方通灵图标.Get(),
                                          hud.己方子技能一图标.Get(), hud.己方子技能二图标.Get(),
                                          hud.己方普攻->GetComponent<engine::UIImage>()};
    for (const engine::Component* b : buttons) {
        if (!b->gameObject()->activeInHierarchy()) continue;
        const engine::Rect r = engine::RectTransform::CanvasRectOf(*b->gameObject());
        out.button = std::min(out.button, std::min(r.width, r.height) * css);
        for (const engine::UIText* t : b->gameObject()->GetComponentsInChildren<engine::UIText>(false))
            if (t->gameObject()->name == "名称")
                out.caption = std::min(out.caption, t->fontSize * engine::RectTransform::CanvasScaleOf(*t->gameObject()).y * css);
    }
    return out;
}

// On a phone held sideways (844 x 390 CSS px at 2 device pixels each) every own touch button is
// at least 44 CSS px across and its caption at least 12 CSS px high, with the buttons where the
// phone table or the stored layout puts them; the stored layout is left as it was. A desktop-sized
// screen keeps the buttons at their laid-out size.
TEST_F(HudTest, TouchButtonsAreSizedForAThumbOnAPhone) {
    struct Case {
        const char* what;
        engine::Vec2 screen;
        float ratio;
        bool stored;
        bool grows;
    };
    const Case cases[] = {
        {"phone table, phone sideways", {1688, 780}, 2, false, true},
        {"stored layout, phone sideways", {1688, 780}, 2, true, true},
        {"phone table, tablet (only the captions grow)", {2048, 1536}, 2, false, false},
        {"phone table, desktop window", {1920, 1080}, 1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        global_->是否按键修改 = c.stored;
        global_->手机按键位置.assign(10, {0, 0});
        global_->手机按键缩放.assign(10, 0.7f);
        for (int i = 0; i < 10; ++i) global_->手机按键位置[static_cast<size_t>(i)] = {-90.0f * static_cast<float>(i % 4), 90.0f * static_cast<float>(i / 4)};
        const auto storedPositions = global_->手机按键位置;
        const auto storedScales = global_->手机按键缩放;
        world_.input.screenSize = c.screen;
        for (auto* size : world_.FindObjectsOfType<HUD触控尺寸>(true)) size->像素比 = c.ratio;
        hud_->子技能启用(own_.character, "己方", {.子技能一 = "", .子技能二 = ""});
        hud_->图标显示模式("手机");
        const engine::Vec3 before = LocalPosition(hud_->己方一技能图标.Get());
        const float scaleBefore = hud_->己方一技能图标->transform()->localScale.x;
        world_.Step(kFrame);
        const TouchSizes got = MeasureTouch(*hud_, c.screen, c.ratio);
        EXPECT_GE(got.button, HUD触控尺寸::kMinButtonCss - 0.01f);
        EXPECT_GE(got.caption, HUD触控尺寸::kMinCaptionCss - 0.01f);
        // Positions and scales as laid out; the stored layout untouched.
        EXPECT_EQ(LocalPosition(hud_->己方一技能图标.Get()).x, before.x);
        EXPECT_EQ(hud_->己方一技能图标->transform()->localScale.x, scaleBefore);
        EXPECT_EQ(global_->手机按键位置, storedPositions);
        EXPECT_EQ(global_->手机按键缩放, storedScales);
        // The joystick does not move with the buttons.
        const float layer = engine::RectTransform::CanvasScaleOf(*hud_->己方一技能图标->gameObject()->parent()).x;
        EXPECT_EQ(layer > 1.01f, c.grows) << layer;
        EXPECT_EQ(engine::RectTransform::CanvasScaleOf(*hud_->虚拟摇杆.Get()).x,
                  engine::RectTransform::CanvasScaleOf(*hud_->己方UI面板.Get()).x * hud_->虚拟摇杆->transform()->localScale.x);
    }
}

// A phone at device scale 3 (844 x 390 CSS px sideways, 390 x 844 upright), with the phone table
// and with a stored layout: every touchable control, the pause button included, is at least
// 44 CSS px each way and on the screen; sideways the touch buttons are translucent; upright the
// field is the top band, every control lies below it and the fighters' names read at 12 CSS px
// or more; turned back, every control is where it was, and the stored
// layout stays as stored.
TEST_F(HudTest, EveryTouchControlFitsAThumbSidewaysAndUpright) {
    战斗UI管理脚本::创建战斗面板(hud_->gameObject());
    hud_->敌方UI面板->SetActive(false);  // as in a battle against the computer
    const engine::Vec2 sideways{2532, 1170}, upright{1170, 2532};
    constexpr float kRatio = 3;
    auto controls = [&](engine::Vec2 screen) {
        world_.input.screenSize = screen;
        for (auto* size : world_.FindObjectsOfType<HUD触控尺寸>(true)) size->像素比 = kRatio;
        for (int f = 0; f < 3; ++f) world_.Step(kFrame);
        return HUD触控尺寸::触控控件列表(world_, kRatio);
    };
    auto check = [&](const std::vector<HUD触控尺寸::触控控件>& list, engine::Vec2 screen) {
        const engine::Vec2 page{screen.x / kRatio, screen.y / kRatio};
        std::vector<std::string> names;
        for (const auto& c : list) {
            names.push_back(c.名称);
            EXPECT_GE(std::min(c.矩形.width, c.矩形.height), HUD触控尺寸::kMinButtonCss - 0.01f) << c.名称;
            EXPECT_GE(c.矩形.x, -0.5f) << c.名称;
            EXPECT_GE(c.矩形.y, -0.5f) << c.名称;
            EXPECT_LE(c.矩形.x + c.矩形.width, page.x + 0.5f) << c.名称;
            EXPECT_LE(c.矩形.y + c.矩形.height, page.y + 0.5f) << c.名称;
        }
        for (const char* needed : {"暂停按钮", "虚拟摇杆", "己方普攻", "一技能图标", "通灵图标"})
            EXPECT_NE(std::find(names.begin(), names.end(), needed), names.end()) << needed;
    };
    for (const bool stored : {false, true}) {
        SCOPED_TRACE(stored ? "stored layout" : "phone table");
        global_->是否按键修改 = stored;
        global_->手机按键位置.clear();
        global_->手机按键缩放.assign(10, 0.8f);
        for (int i = 0; i < 10; ++i)
            global_->手机按键位置.push_back({-100.0f * static_cast<float>(i % 3), 100.0f * static_cast<float>(i / 3)});
        global_->手机按键位置[9] = {-1300, 0};  // the joystick, at the left
        const auto storedPositions = global_->手机按键位置;
        const auto storedScales = global_->手机按键缩放;
        world_.input.screenSize = sideways;
        hud_->图标显示模式("手机");

        const auto before = controls(sideways);
        SCOPED_TRACE("sideways");
        check(before, sideways);
        for (const auto& c : before) {
            if (c.名称 != "暂停按钮" && c.名称 != "虚拟摇杆") {
                EXPECT_LE(c.颜色.a, HUD布局::kTouchAlpha + 0.01f) << c.名称;
            }
        }

        const auto held = controls(upright);
        {
            SCOPED_TRACE("upright");
            check(held, upright);
            const engine::Rect field = engine::Camera::FieldArea(upright);
            const float fieldBottom = (upright.y - field.y) / kRatio;
            EXPECT_NEAR(fieldBottom, 390.0f * 9 / 16, 0.5f);
            for (const auto& c : held) EXPECT_GE(c.矩形.y, fieldBottom - 0.5f) << c.名称 << " lies over the field";
            const float css = engine::Canvas::ScaleFor(upright) / kRatio;
            for (const engine::UIText* name : {hud_->己方角色名称.Get(), hud_->敌方角色名称.Get()})
                EXPECT_GE(name->fontSize * engine::RectTransform::CanvasScaleOf(*name->gameObject()).y * css,
                          HUD触控尺寸::kMinCaptionCss - 0.01f);
        }

        ExpectTheSameControls(controls(sideways), before);
        EXPECT_EQ(global_->手机按键位置, storedPositions);
        EXPECT_EQ(global_->手机按键缩放, storedScales);
    }
}

// The panels' buttons on a phone, sideways and upright: the practice tools, the pause panel and
// the result row with all four buttons shown are each at least 44 CSS px each way and on the
// screen, and on a desktop they keep the size they were laid out at.
TEST_F(HudTest, ThePanelsButtonsFitAThumbSidewaysAndUpright) {
    战斗UI管理脚本* panels = 战斗UI管理脚本::创建战斗面板(hud_->gameObject());
    ASSERT_NE(panels, nullptr);
    hud_->敌方UI面板->SetActive(false);
    constexpr float kRatio = 3;
    auto show = [&](bool tools, bool pause, bool result) {
        panels->辅助功能面板->SetActive(tools);
        panels->暂停面板->SetActive(pause);
        panels->战斗结束面板->SetActive(result);
        for (const auto& b : panels->战斗结束按钮) b->gameObject()->SetActive(result);
    };
    struct Case {
        const char* what;
        bool tools, pause, result;
        std::vector<std::string> buttons;
    };
    const std::vector<Case> cases = {
        {"practice tools", true, false, false, {"复位按钮", "人机按钮", "无限火力按钮", "回复按钮", "设置位置按钮"}},
        {"pause panel", false, true, false, {"继续按钮", "选人按钮", "退出按钮", "切换设备按钮"}},
        {"result row", false, false, true, {"再战按钮", "退出按钮", "复活按钮", "继续按钮"}},
    };
    global_->设备显示类型 = "手机";
    hud_->图标显示模式("手机");
    for (const engine::Vec2 screen : {engine::Vec2{2532, 1170}, engine::Vec2{1170, 2532}}) {
        SCOPED_TRACE(screen.x > screen.y ? "sideways" : "upright");
        const engine::Vec2 page{screen.x / kRatio, screen.y / kRatio};
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            show(c.tools, c.pause, c.result);
            world_.input.screenSize = screen;
            for (auto* size : world_.FindObjectsOfType<HUD触控尺寸>(true)) size->像素比 = kRatio;
            for (int f = 0; f < 3; ++f) world_.Step(kFrame);
            const auto list = HUD触控尺寸::触控控件列表(world_, kRatio);
            for (const std::string& name : c.buttons) {
                const auto found = std::find_if(list.begin(), list.end(), [&](const auto& k) { return k.名称 == name; });
                ASSERT_NE(found, list.end()) << name;
                EXPECT_GE(std::min(found->矩形.width, found->矩形.height), HUD触控尺寸::kMinButtonCss - 0.01f) << name;
                EXPECT_GE(found->矩形.x, -0.5f) << name;
                EXPECT_GE(found->矩形.y, -0.5f) << name;
                EXPECT_LE(found->矩形.x + found->矩形.width, page.x + 0.5f) << name;
                EXPECT_LE(found->矩形.y + found->矩形.height, page.y + 0.5f) << name;
            }
        }
    }
    global_->设备显示类型 = "电脑";
    show(true, true, true);
    world_.Step(kFrame);
    EXPECT_FLOAT_EQ(panels->暂停面板->transform()->localScale.x, 1) << "the desktop keeps the laid-out size";
}

// The opposing panel on a phone, moved by a layout change while its buttons stand in a thumb-sized
// grid (a two-player battle turns to its desktop rows a moment in): the grid keeps the rows' own
// scale as the one to grow from, so upright its buttons are a thumb's size, not the sideways
// grid's; wide on a desktop again, the rows are back at 0.45.
TEST_F(HudTest, TheOpposingGridGrowsFromItsRowsWhateverMovedIt) {
    hud_->敌方UI面板->SetActive(true);
    for (auto* area : world_.FindObjectsOfType<HUD可视区域>(true)) area->像素比 = 3;
    for (auto* size : world_.FindObjectsOfType<HUD触控尺寸>(true)) size->像素比 = 3;
    auto opposing = [&](engine::Vec2 screen) {
        world_.input.screenSize = screen;
        for (int f = 0; f < 3; ++f) world_.Step(kFrame);
        float smallest = 1e9f, largest = 0;
        for (const auto& c : HUD触控尺寸::触控控件列表(world_, 3)) {
            if (c.名称.rfind("敌方/", 0) != 0) continue;
            smallest = std::min(smallest, std::min(c.矩形.width, c.矩形.height));
            largest = std::max(largest, std::min(c.矩形.width, c.矩形.height));
        }
        return std::pair{smallest, largest};
    };
    const engine::Vec2 sideways{2532, 1170}, upright{1170, 2532};
    opposing(sideways);
    hud_->图标显示模式("电脑");  // moves the opposing panel, leaves its scale
    for (const engine::Vec2 screen : {sideways, upright, sideways}) {
        const auto [smallest, largest] = opposing(screen);
        EXPECT_GE(smallest, HUD触控尺寸::kMinButtonCss - 0.01f);
        EXPECT_LE(largest, HUD触控尺寸::kMinButtonCss * 1.2f);
    }
    global_->设备显示类型 = "电脑";
    opposing({1920, 1080});
    EXPECT_FLOAT_EQ(hud_->敌方UI面板->transform()->localScale.x, 0.45f);
    EXPECT_FLOAT_EQ(hud_->敌方一技能图标->color.a, 1) << "the desktop rows are opaque";
    EXPECT_FLOAT_EQ(显示UI脚本::本地位置(hud_->敌方UI面板.Get()).x, hud_->初始敌方UI水平位置);
}

// The joystick shows as a translucent round pad: what it draws lets the field show through, and
// the pad and the knob are each one ellipse inscribed in their squares (filled by the renderer at
// the screen's resolution, not built of bands), before and after the joystick is resized.
TEST_F(HudTest, TheJoystickIsATranslucentRoundPad) {
    engine::GameObject* stick = hud_->虚拟摇杆.Get();
    for (const float size : {0.0f, 400.0f}) {
        SCOPED_TRACE(size);
        if (size > 0) stick->GetComponent<engine::RectTransform>()->size = {size, size};
        world_.Step(kFrame);
        int discs = 0;
        for (const engine::UIImage* image : stick->GetComponentsInChildren<engine::UIImage>(false)) {
            const engine::UIDraw d = image->Draw();
            if (d.color.a > 0.01f && d.fillAmount > 0) {
                EXPECT_LE(d.color.a, 0.6f) << image->gameObject()->name << " hides the field behind it";
            }
            for (const engine::UIShape& shape : d.shapes) {
                EXPECT_EQ(shape.shape, engine::ShapeKind::Ellipse) << image->gameObject()->name;
                EXPECT_LE(shape.color.a, 0.6f) << image->gameObject()->name << " hides the field behind it";
                // Inscribed: the corners are the drawn rect's corners.
                EXPECT_NEAR(shape.corners[0].x, d.rect.x, 0.01f);
                EXPECT_NEAR(shape.corners[0].y, d.rect.y, 0.01f);
                EXPECT_NEAR(shape.corners[2].x, d.rect.x + d.rect.width, 0.01f);
                EXPECT_NEAR(shape.corners[2].y, d.rect.y + d.rect.height, 0.01f);
                ++discs;
            }
        }
        EXPECT_EQ(discs, 2) << "the pad and the knob";
        const engine::Rect pad = engine::RectTransform::CanvasRectOf(*stick);
        const engine::UIImage* base = stick->transform()->Find("底盘")->gameObject()->GetComponent<engine::UIImage>();
        EXPECT_NEAR(base->Draw().rect.width, pad.width, 0.01f);
    }
    EXPECT_EQ(stick->GetComponent<engine::UIImage>()->raycastTarget, true) << "the whole square still takes the drag";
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
