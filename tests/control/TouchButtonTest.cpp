#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "control/控制服务.h"
#include "control/手机按键脚本.h"
#include "control/手机操作布局.h"
#include "control/手机普攻脚本.h"
#include "control/手机点按脚本.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/UIImage.h"
#include "engine/World.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/headless/ScratchDataFolder.h"
#include "fighter/Character.h"
#include "state/全局管理脚本.h"
#include "tests/support/TestDirector.h"

using engine::Vec2;

namespace {

// A fighter that only counts the actions the buttons call.
class 按键记录角色 : public Character {
    ENGINE_COMPONENT(按键记录角色)
public:
    std::map<std::string, int> 调用次数;

    void 使用普攻() override { ++调用次数["普攻"]; }
    void 使用一技能() override { ++调用次数["一技能"]; }
    void 使用二技能() override { ++调用次数["二技能"]; }
    void 使用奥义() override { ++调用次数["奥义"]; }
    void 使用秘卷() override { ++调用次数["秘卷"]; }
    void 使用通灵() override { ++调用次数["通灵"]; }
    void 使用替身() override { ++调用次数["替身"]; }
    void 使用子技能一() override { ++调用次数["子技能一"]; }
    void 使用子技能二() override { ++调用次数["子技能二"]; }

    int 总调用() const {
        int total = 0;
        for (const auto& [name, count] : 调用次数) total += count;
        return total;
    }
};

// Canvas centres of the icons of one panel (the screen is 1920 x 1080, so canvas = screen).
constexpr float kOwnRow = 200;
constexpr float kEnemyRow = 800;
constexpr Vec2 kEmptySpot{960, 500};
const std::vector<std::string> kIconNames = {"一技能", "二技能", "奥义", "替身", "秘卷", "通灵", "子技能一", "子技能二", "普攻"};

Vec2 IconCentre(const std::string& name, float row) {
    for (size_t i = 0; i < kIconNames.size(); ++i)
        if (kIconNames[i] == name) return {150.0f + 200.0f * static_cast<float>(i), row};
    ADD_FAILURE() << "no icon " << name;
    return {};
}

// The scroll service's squad switches as the touch buttons reach them (control/控制服务.h): each
// call is recorded with the fighter it was given.
class 切人服务记录 final : public 切人接口 {
public:
    bool 在场() const override { return true; }
    void 小队秘卷切人(Character* 绑定角色) override { 记录.emplace_back("秘卷", 绑定角色); }
    void 小队通灵切人(Character* 绑定角色) override { 记录.emplace_back("通灵", 绑定角色); }
    std::vector<std::pair<std::string, Character*>> 记录;
};

// A battle scene with the global state, the test director in its fighting state, one recording
// fighter per side, and both control panels built by the phone-layout builder. The fighting state
// and the fighters are put in by hand after the scene's first frame.
class TouchButtonTest : public ::testing::Test {
protected:
    engine::ScratchDataFolder scratch{"touch-buttons"};
    engine::World world;
    engine::HeadlessRunner runner{world};
    全局管理脚本* global = nullptr;
    测试导演* director = nullptr;
    engine::GameObject* canvas = nullptr;
    按键记录角色* own = nullptr;
    按键记录角色* enemy = nullptr;
    std::vector<Character*> 切人记录;

    void SetUp() override {
        world.input.screenSize = {1920, 1080};
        global = world.CreateObject("全局管理")->AddComponent<全局管理脚本>();
        global->玩法模式 = 玩法模式值::解析("按键测试");
        director = world.CreateObject("测试导演")->AddComponent<测试导演>();
        world.Step(1.0f / 60);
        director->是否战斗状态 = true;
        own = MakeFighter("己方");
        enemy = MakeFighter("敌方");
        global->己方角色实例 = own;
        global->敌方角色实例 = enemy;

        canvas = world.CreateObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
        手机操作布局::添加面板按键(MakePanelIcons("己方", kOwnRow), "己方");
        手机操作布局::添加面板按键(MakePanelIcons("敌方", kEnemyRow), "敌方");
        // A button holds only once it has bound a fighter, on its first frame. Scripted frames
        // count from here.
        world.Step(1.0f / 60);
    }

    void TearDown() override {
        手机按键脚本::默认切人函数();
        切人接口::安装(nullptr);
    }

    按键记录角色* MakeFighter(const std::string& side) {
        engine::GameObject* root = world.CreateObject(side + "角色");
        auto* fighter = root->CreateChild("角色位置")->AddComponent<按键记录角色>();
        fighter->角色归属 = side;
        fighter->角色控制方 = side;
        return fighter;
    }

    手机操作布局::面板图标 MakePanelIcons(const std::string& side, float row) {
        auto icon = [&](const std::string& name) {
            engine::GameObject* o = world.CreateObject(side + name + "图标", canvas->transform());
            auto* rect = o->AddComponent<engine::RectTransform>();
            rect->anchor = {0, 0};
            rect->anchoredPosition = IconCentre(name, row);
            rect->size = {120, 120};
            o->AddComponent<engine::UIImage>()->sprite = name;
            return o;
        };
        手机操作布局::面板图标 icons;
        icons.一技能 = icon("一技能");
        icons.二技能 = icon("二技能");
        icons.奥义 = icon("奥义");
        icons.替身 = icon("替身");
        icons.秘卷 = icon("秘卷");
        icons.通灵 = icon("通灵");
        icons.子技能一 = icon("子技能一");
        icons.子技能二 = icon("子技能二");
        icons.普攻 = icon("普攻");
        return icons;
    }

    void WatchSquadSwitches() {
        手机按键脚本::小队秘卷切人函数 = [this](Character* c) {
            切人记录.push_back(c);
            if (auto* f = dynamic_cast<按键记录角色*>(c)) ++f->调用次数["小队秘卷切人"];
        };
        手机按键脚本::小队通灵切人函数 = [this](Character* c) {
            切人记录.push_back(c);
            if (auto* f = dynamic_cast<按键记录角色*>(c)) ++f->调用次数["小队通灵切人"];
        };
    }

    // Finger `id` goes down on `at` at frame `from` and lifts at frame `to`.
    void HoldFinger(int id, Vec2 at, uint64_t from, uint64_t to) {
        runner.script.Pointer(from, id, at, true);
        runner.script.Pointer(to, id, at, false);
    }
};

// ---- the action of each button --------------------------------------------------------------------

TEST_F(TouchButtonTest, AHeldButtonCallsItsActionOnceEveryFrameUntilReleased) {
    // The finger is down on frames 1..10 and lifts on frame 11: ten calls.
    struct Case {
        const char* icon;
        const char* action;  // "" : none
    };
    const Case cases[] = {
        {"一技能", "一技能"},     {"二技能", "二技能"},     {"奥义", "奥义"},   {"替身", "替身"},
        {"秘卷", "秘卷"},         {"通灵", "通灵"},         {"子技能一", "子技能一"},
        {"子技能二", "子技能二"}, {"普攻", "普攻"},
    };
    uint64_t start = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.icon);
        own->调用次数.clear();
        enemy->调用次数.clear();
        HoldFinger(0, IconCentre(c.icon, kOwnRow), start, start + 10);
        runner.Run(static_cast<int>(start + 12 - runner.framesRun()));
        EXPECT_EQ(own->调用次数[c.action], 10);
        EXPECT_EQ(own->总调用(), 10) << "no other action";
        EXPECT_EQ(enemy->总调用(), 0) << "the own panel drives the own fighter only";
        start += 14;
    }
}

TEST_F(TouchButtonTest, FunctionsWithoutAnActionCallNothing) {
    // Function 4 belongs to the tap button, 1..3 and 7..8 to the hold button; the rest do nothing.
    struct Case {
        bool tapButton;
        int function;
    };
    const Case cases[] = {{false, 0}, {false, 4}, {false, 9}, {false, -1}, {true, -1}, {true, 1}, {true, 7}, {true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.tapButton ? "点按 " : "按键 ") << c.function);
        engine::GameObject* icon = world.Find("己方一技能图标");
        const bool* held = nullptr;
        if (c.tapButton) {
            icon->GetComponent<手机按键脚本>()->SetEnabled(false);
            手机点按脚本* tap = icon->GetComponent<手机点按脚本>();
            if (!tap) tap = 手机操作布局::添加点按(icon, "己方", c.function);
            tap->按键功能 = c.function;
            held = &tap->是否按下;
        } else {
            手机按键脚本* button = icon->GetComponent<手机按键脚本>();
            button->按键功能 = c.function;
            held = &button->是否按下;
        }
        runner.Run(1);  // a new button binds its fighter first
        own->调用次数.clear();
        uint64_t at = runner.framesRun() + 1;
        HoldFinger(0, IconCentre("一技能", kOwnRow), at, at + 5);
        runner.Run(3);
        EXPECT_TRUE(*held);
        runner.Run(4);
        EXPECT_FALSE(*held);
        EXPECT_EQ(own->总调用(), 0);
    }
}

// ---- press, release, enter and exit ---------------------------------------------------------------

TEST_F(TouchButtonTest, PressEnterReleaseAndExitByButtonKind) {
    // Pointer paths over one button of each kind; the count is the frames the action ran.
    enum Where { On, Off };
    struct Case {
        const char* name;
        std::vector<std::tuple<uint64_t, int, Where, bool>> steps;
        int holdCalls;  // 手机按键脚本 (skill 2) and 手机普攻脚本
        int tapCalls;   // 手机点按脚本 (substitution)
    };
    const Case cases[] = {
        {"press on, release on frame 6", {{1, 0, On, true}, {6, 0, On, false}}, 5, 5},
        {"pressed elsewhere, slid on at 3, off at 6, lifted at 9",
         {{1, 0, Off, true}, {3, 0, On, true}, {6, 0, Off, true}, {9, 0, Off, false}}, 3, 0},
        {"pressed on, slid off at 4, lifted elsewhere at 8",
         {{1, 0, On, true}, {4, 0, Off, true}, {8, 0, Off, false}}, 3, 7},
        {"pressed on, slid off at 3 and back on at 5, lifted at 8",
         {{1, 0, On, true}, {3, 0, Off, true}, {5, 0, On, true}, {8, 0, On, false}}, 5, 7},
        {"the mouse hovering over it with no button held", {{1, -1, Off, false}, {2, -1, On, false}, {8, -1, Off, false}}, 0, 0},
        // The button never got the mouse's press, so it gets no release either; letting go of the
        // mouse button over it must still let it go.
        {"the mouse dragged onto it with its button held, released on it",
         {{1, -1, Off, true}, {3, -1, On, true}, {7, -1, On, false}}, 4, 0},
        {"the mouse pressed on it, released on it", {{2, -1, On, true}, {5, -1, On, false}}, 3, 3},
    };
    const char* kinds[] = {"二技能", "普攻", "替身"};
    for (const Case& c : cases) {
        for (const char* kind : kinds) {
            SCOPED_TRACE(testing::Message() << c.name << " / " << kind);
            own->调用次数.clear();
            const uint64_t base = runner.framesRun();
            for (const auto& [frame, id, where, down] : c.steps)
                runner.script.Pointer(base + frame, id, where == On ? IconCentre(kind, kOwnRow) : kEmptySpot, down);
            runner.Run(12);
            const bool tap = std::string(kind) == "替身";
            EXPECT_EQ(own->调用次数[kind], tap ? c.tapCalls : c.holdCalls);
        }
    }
}

TEST_F(TouchButtonTest, APressWithNoFighterBoundDoesNotHoldTheButton) {
    global->己方角色实例 = nullptr;
    手机按键脚本* skill = world.Find("己方一技能图标")->GetComponent<手机按键脚本>();
    runner.script.Pointer(2, 0, IconCentre("一技能", kOwnRow), true);
    runner.Run(3);
    EXPECT_FALSE(skill->是否按下);
    global->己方角色实例 = own;  // the fighter arrives while the finger stays down
    runner.Run(5);
    EXPECT_EQ(own->总调用(), 0);
}

TEST_F(TouchButtonTest, SeveralFingersHoldSeveralButtonsAtOnce) {
    HoldFinger(0, IconCentre("普攻", kOwnRow), 1, 11);
    HoldFinger(1, IconCentre("一技能", kOwnRow), 3, 8);
    HoldFinger(2, IconCentre("奥义", kEnemyRow), 5, 7);
    runner.Run(12);
    EXPECT_EQ(own->调用次数["普攻"], 10);
    EXPECT_EQ(own->调用次数["一技能"], 5);
    EXPECT_EQ(enemy->调用次数["奥义"], 2);
    EXPECT_EQ(own->总调用() + enemy->总调用(), 17);
}

// ---- when the buttons act -----------------------------------------------------------------------

TEST_F(TouchButtonTest, NoButtonActsOutsideTheFightingState) {
    HoldFinger(0, IconCentre("一技能", kOwnRow), 1, 30);
    HoldFinger(1, IconCentre("普攻", kOwnRow), 1, 30);
    HoldFinger(2, IconCentre("替身", kOwnRow), 1, 30);
    director->是否战斗状态 = false;  // the start show
    runner.Run(5);
    EXPECT_EQ(own->总调用(), 0);

    director->是否战斗状态 = true;  // the held buttons act from the next frame on
    runner.Run(5);
    EXPECT_EQ(own->调用次数["一技能"], 5);
    EXPECT_EQ(own->调用次数["普攻"], 5);
    EXPECT_EQ(own->调用次数["替身"], 5);

    world.Destroy(director->gameObject());  // gone at the end of the frame: no director, no battle
    runner.Run(1);
    EXPECT_EQ(own->总调用(), 18);
    runner.Run(5);
    EXPECT_EQ(own->总调用(), 18);
}

TEST_F(TouchButtonTest, AWalkCancelledMoveQuietsOnlyTheSkillButtons) {
    // 移动取消后摇计时 must be exactly 0 for the hold buttons; the normal attack and the tap
    // buttons do not look at it.
    struct Case {
        float timer;
        int skillCalls;
    };
    const Case cases[] = {{0.5f, 0}, {-0.1f, 0}, {1e-6f, 0}, {0, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timer);
        own->调用次数.clear();
        own->移动取消后摇计时 = c.timer;
        const uint64_t at = runner.framesRun() + 1;
        HoldFinger(0, IconCentre("一技能", kOwnRow), at, at + 4);
        HoldFinger(1, IconCentre("秘卷", kOwnRow), at, at + 4);
        HoldFinger(2, IconCentre("普攻", kOwnRow), at, at + 4);
        HoldFinger(3, IconCentre("替身", kOwnRow), at, at + 4);
        runner.Run(6);
        EXPECT_EQ(own->调用次数["一技能"], c.skillCalls);
        EXPECT_EQ(own->调用次数["秘卷"], c.skillCalls);
        EXPECT_EQ(own->调用次数["普攻"], 4);
        EXPECT_EQ(own->调用次数["替身"], 4);
    }
}

TEST_F(TouchButtonTest, ButtonsDriveTheSidesCurrentFighterFromTheNextFrameOn) {
    HoldFinger(0, IconCentre("一技能", kOwnRow), 1, 21);
    HoldFinger(1, IconCentre("普攻", kEnemyRow), 1, 21);
    runner.Run(5);
    EXPECT_EQ(own->调用次数["一技能"], 5);
    EXPECT_EQ(enemy->调用次数["普攻"], 5);

    // The director spawns the next own fighter (a team switch or a revival).
    按键记录角色* next = MakeFighter("己方");
    global->己方角色实例 = next;
    runner.Run(5);
    EXPECT_EQ(own->调用次数["一技能"], 5) << "the old fighter is no longer driven";
    EXPECT_EQ(next->调用次数["一技能"], 5);

    // The opposing fighter is gone: its button binds nothing and nothing breaks.
    world.Destroy(enemy->gameObject()->parent());
    runner.Run(5);
    EXPECT_EQ(world.Find("敌方普攻图标")->GetComponent<手机普攻脚本>()->绑定角色, nullptr);
    EXPECT_EQ(next->调用次数["一技能"], 10);
}

// ---- the endless squad ------------------------------------------------------------------------------

TEST_F(TouchButtonTest, InTheEndlessSquadTheScrollAndSummonButtonsSwitchMembers) {
    struct Case {
        const char* mode;
        const char* subMode;
        const char* icon;
        float row;
        const char* expected;  // what the own fighter records three times
    };
    const Case cases[] = {
        {"无尽试炼", "无尽小队", "秘卷", kOwnRow, "小队秘卷切人"},
        {"无尽试炼", "无尽小队", "通灵", kOwnRow, "小队通灵切人"},
        // The opposing panel's buttons switch the own squad too: the switch takes the own fighter,
        // and the opposing fighter's scroll and summon stay unused.
        {"无尽试炼", "无尽小队", "秘卷", kEnemyRow, "小队秘卷切人"},
        {"无尽试炼", "无尽小队", "通灵", kEnemyRow, "小队通灵切人"},
        // Other modes use the fighter's own scroll and summon; other buttons are unchanged.
        {"无尽试炼", "无尽单人", "秘卷", kOwnRow, "秘卷"},
        {"忍术对战", "无尽小队", "通灵", kOwnRow, "通灵"},
        {"无尽试炼", "无尽小队", "一技能", kOwnRow, "一技能"},
    };
    WatchSquadSwitches();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode << " " << c.subMode << " " << c.icon << " row " << c.row);
        global->玩法模式 = 玩法模式值::解析(c.mode);
        global->玩法模式细分 = 玩法细分值::解析(c.subMode);
        own->调用次数.clear();
        enemy->调用次数.clear();
        切人记录.clear();
        const uint64_t at = runner.framesRun() + 1;
        HoldFinger(0, IconCentre(c.icon, c.row), at, at + 3);
        runner.Run(5);
        EXPECT_EQ(own->调用次数[c.expected], 3);
        EXPECT_EQ(own->总调用(), 3);
        EXPECT_EQ(enemy->总调用(), 0);
        for (Character* passed : 切人记录) EXPECT_EQ(passed, own);
    }
}

TEST_F(TouchButtonTest, TheTapScrollButtonUsesTheScrollEvenInTheEndlessSquad) {
    WatchSquadSwitches();
    global->玩法模式 = 玩法::无尽试炼;
    global->玩法模式细分 = 玩法细分::无尽小队;
    手机点按脚本* tap = 手机操作布局::添加点按(world.Find("己方秘卷图标"), "己方", 5);
    world.Find("己方秘卷图标")->GetComponent<手机按键脚本>()->SetEnabled(false);
    ASSERT_NE(tap, nullptr);
    runner.Run(1);
    HoldFinger(0, IconCentre("秘卷", kOwnRow), 2, 5);
    runner.Run(6);
    EXPECT_EQ(own->调用次数["秘卷"], 3);
    EXPECT_TRUE(切人记录.empty());
}

TEST_F(TouchButtonTest, TheSquadSwitchGoesToTheScrollServiceByDefault) {
    // With the service's own switches in place the button leaves the fighter's scroll alone, with
    // or without a service in the scene.
    global->玩法模式 = 玩法::无尽试炼;
    global->玩法模式细分 = 玩法细分::无尽小队;
    HoldFinger(0, IconCentre("秘卷", kOwnRow), 1, 4);
    runner.Run(5);
    切人服务记录 service;
    切人接口::安装(&service);
    HoldFinger(0, IconCentre("通灵", kOwnRow), 6, 9);
    runner.Run(5);
    EXPECT_EQ(own->总调用(), 0);
    ASSERT_FALSE(service.记录.empty()) << "the summon button switches through the service";
    for (const auto& [key, fighter] : service.记录) {
        EXPECT_EQ(key, "通灵");
        EXPECT_EQ(fighter, own);
    }
}

}  // namespace
