// The battle panels: pause, the practice tools, the test-mode keys, the device switch, the
// result panel's buttons (rematch with the ranked stakes, exit, revive, continue) and the pause
// held through the end sequence of a real battle scene.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BattleFixture.h"

#include "battle/战斗UI管理脚本.h"
#include "battle/战斗通用事件.h"
#include "battle/通用战斗场景.h"
#include "control/人机控制脚本.h"
#include "engine/Animator.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/RectTransform.h"
#include "engine/Routine.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/UIButton.h"
#include "engine/UIImage.h"
#include "engine/UIRender.h"
#include "engine/UIText.h"
#include "engine/World.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/headless/ScratchDataFolder.h"
#include "fighter/Character.h"
#include "state/MyTools.h"
#include "state/ObjectPool.h"
#include "state/RankData.h"
#include "state/SaveManager.h"
#include "state/全局管理脚本.h"
#include "state/存档类基本.h"
#include "state/存档类玩法.h"
#include "state/存档读档脚本.h"
#include "state/预制体池.h"

namespace {

// Presses the battle panels' buttons and keys in running frames and checks what changes in the
// fighters, the time scale, the saved records and the active scene. PanelsTest loads a small scene
// built by BuildPanelScene, with two fighters that count cooldown resets; PanelsScenarioTest
// starts the battle scene itself for the end sequence, the banner and ranked quits. In both, the
// global object is made in SetUp and outlives scene loads, while panels and fighters belong to the
// scene and must be fetched again after a load. Button presses go through PressInFrame, which
// finishes the frame, so a requested scene change has happened before the assertions run.
constexpr float kFrame = 1.0f / 60.0f;
constexpr const char* kPanelScene = "面板测试场景";

// A fighter that counts the cooldown resets it gets.
class 计数角色 : public Character {
    ENGINE_COMPONENT(计数角色)
public:
    int 冷却重置次数 = 0;
    // Counts the call and then passes it on, so the fighter's normal reset still takes place.
    void 冷却重置() override {
        ++冷却重置次数;
        Character::冷却重置();
    }
};

// Builds a root at the ground position with a body child 1.5 above it; the body carries the
// fighter and its computer control. The world owns the objects, and the returned pointer lasts as
// long as the scene keeps them.
计数角色* MakeFighter(engine::World& world, const std::string& side, engine::Vec3 base, bool facingLeft) {
    engine::GameObject* root = world.CreateObject(side + "角色");
    root->transform()->localPosition = base;
    engine::GameObject* body = root->CreateChild("角色位置");
    body->transform()->localPosition = {0, 1.5f, 0};
    auto* c = body->AddComponent<计数角色>();
    // The transforms are bound before 设置朝向 is called, as a fighter's facing shows in the yaw of
    // 角色位置.
    c->底座位置 = root->transform();
    c->角色位置 = body->transform();
    c->设置朝向(facingLeft ? -1 : 1);
    c->角色归属 = side;
    c->角色控制方 = side;
    // Both sides get a computer control, so a test can tell that the switch reaches just the
    // opposing one.
    auto* ai = body->AddComponent<人机控制脚本>();
    ai->绑定角色 = c;
    return c;
}

// The panels on a canvas with one fighter per side: a scene of its own, so that a reset reloads
// it and the result buttons leave it.
void BuildPanelScene(engine::World& world) {
    engine::GameObject* canvas = world.CreateObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
    战斗UI管理脚本::创建战斗面板(canvas);
    // Without a global object the panels are still built, but there is nowhere to register
    // fighters, so none are made.
    全局管理脚本* g = 全局管理脚本::Instance.Get();
    if (!g) return;
    g->己方角色实例 = MakeFighter(world, "己方", {-4, -2, 0}, false);
    g->敌方角色实例 = MakeFighter(world, "敌方", {4, -2, 0}, true);
}

// Runs `press` inside the next frame, as a button press would (a scene load then waits for the
// frame's end).
engine::Routine InNextFrame(std::function<void()> press) {
    // The callable is a by-value parameter, so the coroutine holds its own copy across this wait.
    // A reference could dangle once the caller had returned.
    co_await engine::NextFrame{};
    press();
}

// Presses a button inside a frame and finishes that frame.
void PressInFrame(engine::World& world, const engine::Ref<engine::UIButton>& button) {
    // A fatal failure inside a helper returns from the helper alone; the calling test goes on,
    // with the failure recorded.
    ASSERT_NE(button, nullptr);
    // The handle is copied into the routine, which then does not depend on the caller's reference.
    // It is tested again before the click, in case the button has gone by then.
    engine::Ref<engine::UIButton> b = button;
    world.StartTask(InNextFrame([b] {
        if (b) b->Click();
    }));
    world.Step(kFrame);
}

class PanelsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Random::Seed(11);
        // The saved records are static, so fresh ones keep a test from seeing the coins, scores or
        // progress left by another.
        存档读档脚本::存档实例玩法 = std::make_shared<存档类玩法>(存档读档脚本::DefaultPlayRecord());
        存档读档脚本::存档实例基本 = std::make_shared<存档类基本>();
        engine::World::RegisterScene(kPanelScene, BuildPanelScene);
        // Empty scenes under the names that the buttons load, so a test can read the destination
        // from the active scene's name without building the real screens.
        for (const char* name : {"战斗加载场景", "选人界面", "主界面"})
            engine::World::RegisterScene(name, [](engine::World&) {});
        g = world.CreateObject("全局管理")->AddComponent<全局管理脚本>();
        g->玩法模式 = 玩法::演练模式;
        g->玩法模式细分 = 玩法细分值{};
        g->设备显示类型 = "电脑";
    }

    // Loads the panel scene with the mode set as the test wants it and runs its first frame.
    void Load() {
        // Mode, sub-mode and lineups have to be set before this call, because the panels are
        // created by the load. Pointers taken from P, Own or Foe before it belong to the previous
        // scene.
        world.LoadScene(kPanelScene);
        world.Step(kFrame);
    }

    战斗UI管理脚本* P() const { return 战斗UI管理脚本::Instance.Get(); }
    // The cast holds because BuildPanelScene puts a 计数角色 in both slots.
    计数角色* Own() const { return static_cast<计数角色*>(g->己方角色实例.Get()); }
    计数角色* Foe() const { return static_cast<计数角色*>(g->敌方角色实例.Get()); }

    void Press(const engine::Ref<engine::UIButton>& button) { PressInFrame(world, button); }

    void Run(int frames) {
        for (int i = 0; i < frames; ++i) world.Step(kFrame);
    }

    float TimeScale() const { return world.time.timeScale; }

    // Declared before the world, so it is created first and still exists while the world is torn
    // down.
    engine::ScratchDataFolder data{"battle-panels"};
    engine::World world;
    全局管理脚本* g = nullptr;
};

TEST_F(PanelsTest, PauseHoldsUntilContinueAndShowsThePanel) {
    Load();
    ASSERT_NE(P(), nullptr);
    EXPECT_FALSE(P()->暂停面板->activeSelf());
    EXPECT_EQ(P()->暂停按钮img->sprite, P()->运行贴图);

    Press(P()->暂停按钮);
    EXPECT_TRUE(P()->是否暂停);
    EXPECT_EQ(TimeScale(), 0);
    EXPECT_TRUE(P()->暂停面板->activeSelf());
    EXPECT_EQ(P()->暂停按钮img->sprite, P()->暂停贴图);

    Press(P()->暂停按钮);  // a second press keeps it paused
    // Frames keep running during the pause; it is the time scale of 0 that stands for it, and 30
    // frames must not change it.
    Run(30);
    EXPECT_TRUE(P()->是否暂停);
    EXPECT_EQ(TimeScale(), 0);

    // The press waits for a frame and not for scaled time, so buttons still answer at time scale
    // 0.
    Press(P()->继续按钮);
    EXPECT_FALSE(P()->是否暂停);
    EXPECT_EQ(TimeScale(), 1);
    EXPECT_FALSE(P()->暂停面板->activeSelf());
    EXPECT_EQ(P()->暂停按钮img->sprite, P()->运行贴图);

    P()->继续();  // not paused: nothing
    EXPECT_EQ(TimeScale(), 1);
}

// The HUD is laid out again only when something it reads changes; each such change is followed
// in the step it is made before: a control made or shown again under the result panel steps back,
// the result row breaks into rows when the screen turns upright, the pause caption follows its
// picture, and the controls come back when the panel closes.
TEST_F(PanelsTest, TheLayoutFollowsEachChangeInTheStepAfterIt) {
    Load();
    ASSERT_NE(P(), nullptr);
    engine::GameObject* area = P()->gameObject()->parent();
    ASSERT_NE(area, nullptr);
    P()->战斗结束面板->SetActive(true);
    // All four buttons are switched on by hand, so the row count does not depend on which ones the
    // mode would show.
    for (const auto& b : P()->战斗结束按钮) b->gameObject()->SetActive(true);
    Run(3);  // then nothing changes for a while
    world.input.screenSize = {1920, 1080};
    Run(30);
    // Counts the distinct heights among the result buttons, which is the number of rows. The exact
    // comparison works because buttons of one row get the same y.
    auto rowsOf = [&] {
        std::vector<float> heights;
        for (const auto& b : P()->战斗结束按钮) {
            const float y = b->GetComponent<engine::RectTransform>()->anchoredPosition.y;
            if (std::find(heights.begin(), heights.end(), y) == heights.end()) heights.push_back(y);
        }
        return heights.size();
    };
    EXPECT_EQ(rowsOf(), 1u) << "sideways the four buttons make one row";

    // The control is created while the result panel is open and no frame runs before the loop
    // below; that creation is the first change, so its entry has an empty make function.
    engine::GameObject* control = area->CreateChild("新按键");
    control->AddComponent<engine::RectTransform>()->anchor = {0.1f, 0.1f};
    control->AddComponent<engine::UIImage>();
    control->AddComponent<engine::UIButton>();
    struct Change {
        const char* what;
        std::function<void()> make;
        std::function<bool()> followed;
    };
    // The order matters, as each change starts from the state the one before it left. Turning
    // sideways again needs the upright screen first, and closing the panel comes last because it
    // brings the hidden control back.
    const std::vector<Change> changes = {
        {"a touch control made under the panel", [] {}, [&] { return !control->activeSelf(); }},
        {"the control shown again", [&] { control->SetActive(true); }, [&] { return !control->activeSelf(); }},
        {"the screen turned upright", [&] { world.input.screenSize = {1170, 2532}; }, [&] { return rowsOf() > 1; }},
        {"the pause picture changed", [&] { P()->暂停按钮img->sprite = "继续"; },
         [&] {
             const auto* caption = P()->暂停按钮img->gameObject()->GetComponentInChildren<engine::UIText>(true);
             return caption && caption->text == "继续";
         }},
        {"the screen sideways again", [&] { world.input.screenSize = {1920, 1080}; }, [&] { return rowsOf() == 1; }},
        {"the panel closed", [&] { P()->战斗结束面板->SetActive(false); }, [&] { return control->activeSelf(); }},
    };
    for (const Change& c : changes) {
        c.make();
        // One step is all the layout gets to follow the change. The ten frames after it show that
        // the result stays and does not flip back.
        Run(1);
        EXPECT_TRUE(c.followed()) << c.what;
        Run(10);
        EXPECT_TRUE(c.followed()) << c.what << ", frames later";
    }
}

TEST_F(PanelsTest, UnlimitedFireResetsBothFightersFiveTimesASecondAndStopsWhilePaused) {
    Load();
    engine::UIText* label = P()->无限火力按钮->gameObject()->GetComponentInChildren<engine::UIText>(true);
    ASSERT_NE(label, nullptr);
    Press(P()->无限火力按钮);
    EXPECT_TRUE(P()->无限火力启用);
    EXPECT_EQ(label->color, (engine::Color{1, 0, 0, 1}));

    // Five resets a second over 120 frames of 1/60 s make ten. Nine is accepted too, as the last
    // one may fall just past the end.
    Run(119);  // two seconds with the press frame
    EXPECT_GE(Own()->冷却重置次数, 9);
    EXPECT_LE(Own()->冷却重置次数, 10);
    EXPECT_EQ(Foe()->冷却重置次数, Own()->冷却重置次数);

    Press(P()->暂停按钮);
    // Read after the pause press, since that press runs a frame of its own in which a reset may
    // still come.
    const int before = Own()->冷却重置次数;
    Run(120);
    EXPECT_EQ(Own()->冷却重置次数, before) << "scaled time stands still while paused";

    Press(P()->继续按钮);
    Press(P()->无限火力按钮);
    EXPECT_FALSE(P()->无限火力启用);
    EXPECT_EQ(label->color, engine::Color::White());
    // A new baseline, because the two presses before it also ran frames. In the 60 frames that
    // follow, five more resets would show if the loop were still going.
    const int off = Own()->冷却重置次数;
    Run(60);
    EXPECT_EQ(Own()->冷却重置次数, off);
}

TEST_F(PanelsTest, HealRestoresBothFightersAndPlaceMovesTheOpponentOntoTheOwnFighter) {
    Load();
    // Different losses on the two sides show that each fighter is filled to its own maximum.
    Own()->当前血量 = 4000;
    Foe()->当前血量 = 10000;
    Press(P()->回复按钮);
    EXPECT_EQ(Own()->当前血量, Own()->总血量);
    EXPECT_EQ(Foe()->当前血量, Foe()->总血量);

    struct Case {
        engine::Vec3 base;
        int facing;
        float expectedYaw;
    };
    // One case for each facing: left gives a yaw of 180 and right a yaw of 0. The opponent is
    // first turned the other way, so the press has to change its facing as well as its place.
    for (const Case& c : {Case{{3, -1, 0.5f}, -1, 180.0f}, Case{{-6, -3, 0.2f}, 1, 0.0f}}) {
        Own()->底座位置->SetPosition(c.base);
        Own()->设置朝向(c.facing);
        Foe()->设置朝向(-c.facing);
        Press(P()->设置位置按钮);
        engine::Vec3 p = Foe()->底座位置->position();
        engine::Vec3 own = Own()->底座位置->position();
        EXPECT_FLOAT_EQ(p.x, c.base.x);
        EXPECT_FLOAT_EQ(p.y, c.base.y);
        // Compared with the own fighter's present depth and not with the case's number, so the
        // check is that both stand at the same depth.
        EXPECT_FLOAT_EQ(p.z, own.z);
        EXPECT_EQ(Foe()->攻击方向.x, static_cast<float>(c.facing));
        EXPECT_FLOAT_EQ(Foe()->角色位置->localEulerAngles.y, c.expectedYaw);
    }
}

TEST_F(PanelsTest, ComputerSwitchDrivesOnlyTheOpposingSide) {
    Load();
    人机控制脚本* ownAi = Own()->gameObject()->GetComponent<人机控制脚本>();
    人机控制脚本* foeAi = Foe()->gameObject()->GetComponent<人机控制脚本>();
    engine::UIText* label = P()->人机按钮->gameObject()->GetComponentInChildren<engine::UIText>(true);
    engine::LogCapture log;

    Press(P()->人机按钮);
    EXPECT_TRUE(P()->是否人机启用);
    EXPECT_TRUE(foeAi->是否启用人机);
    EXPECT_FALSE(ownAi->是否启用人机);
    EXPECT_EQ(label->color, (engine::Color{1, 0, 0, 1}));
    EXPECT_TRUE(log.Contains("已启用人机"));

    Press(P()->人机按钮);
    EXPECT_FALSE(P()->是否人机启用);
    EXPECT_FALSE(foeAi->是否启用人机);
    EXPECT_EQ(label->color, engine::Color::White());

    // No opposing computer control in the scene.
    world.Destroy(foeAi->gameObject()->parent());
    world.Step(kFrame);
    // Emptied so that the message found below comes from this press.
    log.Clear();
    Press(P()->人机按钮);
    EXPECT_FALSE(P()->是否人机启用);
    // The label has three colours: red for on, white for off and black when there is no opponent
    // to switch.
    EXPECT_EQ(label->color, engine::Color::Black());
    EXPECT_TRUE(log.Contains("无可用敌方"));
}

TEST_F(PanelsTest, DeviceSwitchFlipsPhoneAndDesktopOnly) {
    Load();
    engine::HeadlessRunner runner(world);
    runner.script.TapKey('v', 1);
    runner.Run(2);
    EXPECT_EQ(g->设备显示类型, "手机");
    Press(P()->切换设备按钮);
    EXPECT_EQ(g->设备显示类型, "电脑");
    // The switch swaps two known values; a third one is left as it is, and not forced to either.
    g->设备显示类型 = "暂无";
    P()->切换设备();
    EXPECT_EQ(g->设备显示类型, "暂无");
}

TEST_F(PanelsTest, ModeLabelNamesTheStrongVersusAndOtherwiseTheMode) {
    struct Case {
        const char* mode;
        const char* sub;
        const char* label;
    };
    for (const Case& c : {Case{"忍术对战", "人机强者", "强者对战"}, Case{"忍术对战", "玩家强者", "强者对战"},
                          Case{"忍术对战", "人机单人", "忍术对战"}, Case{"无尽试炼", "", "无尽试炼"}}) {
        // The trace names the sub-mode, which is what separates the two 忍术对战 labels.
        SCOPED_TRACE(c.sub);
        g->玩法模式 = 玩法模式值::解析(c.mode);
        g->玩法模式细分 = 玩法细分值::解析(c.sub);
        Load();
        EXPECT_EQ(P()->玩法模式文本->text, c.label);
    }
}

TEST_F(PanelsTest, TestModeKeys) {
    g->玩法模式 = 玩法::测试模式;
    Load();
    engine::HeadlessRunner runner(world);
    Own()->当前血量 = 10;
    // The own fighter is turned away from its starting direction, so the facing given by the place
    // key has to come from its present state.
    Own()->设置朝向(-1);
    // The taps are two frames apart, so every key has a frame to itself, and the nine frames run
    // below cover the last tap at 7.
    runner.script.TapKey('n', 1);
    runner.script.TapKey('h', 3);
    runner.script.TapKey('b', 5);
    runner.script.TapKey('x', 7);
    runner.Run(9);
    EXPECT_EQ(Own()->冷却重置次数, 1);
    EXPECT_EQ(Foe()->冷却重置次数, 1);
    EXPECT_EQ(Own()->当前血量, Own()->总血量);
    EXPECT_EQ(Foe()->底座位置->position().x, Own()->底座位置->position().x);
    EXPECT_EQ(Foe()->攻击方向.x, -1);
    EXPECT_TRUE(P()->是否人机启用);

    // M: the next practice stage and a fresh scene; Return: a fresh scene.
    // A handle, not an address: the fresh scene's panels may well take the old ones' memory.
    const engine::Ref<战斗UI管理脚本> before = P();
    g->演练模式地图序号 = 2;
    // The frame number continues from the nine frames already run, so a tap at 11 falls within the
    // four that follow. Stage 2 then becomes 3.
    runner.script.TapKey('m', 11);
    runner.Run(4);
    EXPECT_EQ(g->演练模式地图序号, 3);
    ASSERT_NE(P(), nullptr);
    EXPECT_EQ(before, nullptr) << "the old scene's panels are gone";
    EXPECT_FALSE(P()->是否人机启用) << "the practice flags live as long as the scene";
    EXPECT_EQ(world.activeSceneName(), kPanelScene);

    // Outside the test mode these keys do nothing.
    g->玩法模式 = 玩法::演练模式;
    Load();
    // A new runner counts its frames from the start again, so the tap at 1 comes early in the
    // three frames run here.
    engine::HeadlessRunner practice(world);
    practice.script.TapKey('n', 1);
    practice.Run(3);
    EXPECT_EQ(Own()->冷却重置次数, 0);
}

TEST_F(PanelsTest, ResultButtonsLeaveForTheStandInScenes) {
    struct Case {
        const char* mode;
        const char* sub;
        int button;  // 0 再战, 1 退出, 2 玩法复活, 3 玩法继续
        const char* scene;
    };
    const Case cases[] = {
        {"无尽试炼", "", 0, "战斗加载场景"}, {"忍术对战", "人机单人", 0, "选人界面"},
        {"演练模式", "", 0, kPanelScene},    {"群雄大战", "", 1, "主界面"},
        {"无尽试炼", "", 3, "战斗加载场景"}, {"演练模式", "", 3, kPanelScene},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " button " + std::to_string(c.button));
        g->玩法模式 = 玩法模式值::解析(c.mode);
        g->玩法模式细分 = 玩法细分值::解析(c.sub);
        Load();
        const engine::Ref<战斗UI管理脚本> before = P();  // a handle: a reload may reuse the address
        // Starts each case as if paused, so the exit case can show that leaving sets the time
        // scale back to 1.
        world.time.timeScale = 0;
        Press(P()->战斗结束按钮[c.button]);
        EXPECT_EQ(world.activeSceneName(), c.scene);
        // The scene name alone cannot tell a reload from no action, since both end in the test
        // scene. The handle can: it still points at the same panels if nothing was reloaded and is
        // empty after a reload.
        if (c.button == 3 && std::string(c.scene) == kPanelScene) {
            EXPECT_EQ(before.Get(), P()) << "continue outside the endless mode does nothing";
        }
        if (c.button == 0 && std::string(c.scene) == kPanelScene) {
            EXPECT_EQ(before, nullptr) << "a rematch in practice reloads the scene";
        }
        if (c.button == 1) {
            EXPECT_EQ(TimeScale(), 1);
        }
    }
}

TEST_F(PanelsTest, SelectDoesNothingInTheArenaAndOtherwiseOpensTheSelectScreen) {
    g->玩法模式 = 玩法::忍术擂台;
    Load();
    Press(P()->选人按钮);
    EXPECT_EQ(world.activeSceneName(), kPanelScene);

    g->玩法模式 = 玩法::忍术对战;
    Load();
    // Paused first, so the check at the end shows that leaving for the select screen also ends the
    // pause.
    Press(P()->暂停按钮);
    Press(P()->选人按钮);
    EXPECT_EQ(world.activeSceneName(), "选人界面");
    EXPECT_EQ(TimeScale(), 1);
}

TEST_F(PanelsTest, QuittingATwoPlayerVersusLeavesBothLineupsAsNineZeros) {
    for (const char* sub : {"玩家单人", "玩家小队", "人机单人"}) {
        // Both ways out are tried, the pause panel's exit and the result panel's, as they are
        // separate buttons that must clear the lineups alike.
        for (int viaPause = 0; viaPause < 2; ++viaPause) {
            SCOPED_TRACE(std::string(sub) + (viaPause ? " from the pause panel" : " from the result panel"));
            g->玩法模式 = 玩法::忍术对战;
            g->玩法模式细分 = 玩法细分值::解析(sub);
            // Set again in each round, because the round before may have zeroed both lineups.
            g->己方阵容 = {1, 2, 4, 3, 3, 3, 5, 5, 5};
            g->敌方阵容 = {8, 9, 10, 1, 1, 1, 2, 2, 2};
            Load();
            Press(viaPause ? P()->退出按钮 : P()->战斗结束按钮[1]);
            EXPECT_EQ(world.activeSceneName(), "主界面");
            // A battle against the computer keeps its lineup: slot 0 still holds the 1 set above.
            if (std::string(sub) == "人机单人") {
                EXPECT_EQ(g->己方阵容[0], 1);
            } else {
                EXPECT_EQ(g->己方阵容, std::vector<int>(9, 0));
                EXPECT_EQ(g->敌方阵容, std::vector<int>(9, 0));
            }
        }
    }
}

TEST_F(PanelsTest, EndlessReviveSellsAFreshStartForTenCoins) {
    g->玩法模式 = 玩法::无尽试炼;
    // Low values, so that a purchase is visible: it raises health from 0.2 to 1 and the points
    // from 1 to 4.
    存档读档脚本::存档实例玩法->无尽当前血量比例 = 0.2f;
    存档读档脚本::存档实例玩法->无尽当前奥义点 = 1;

    // One coin short of the price: the scene, the coins and the stored health all stay as they
    // were.
    g->金币数量 = 9;
    Load();
    Press(P()->战斗结束按钮[2]);
    EXPECT_EQ(world.activeSceneName(), kPanelScene);
    EXPECT_EQ(g->金币数量, 9);
    EXPECT_FLOAT_EQ(存档读档脚本::存档实例玩法->无尽当前血量比例, 0.2f);

    // Exactly the price is enough and leaves 0 coins.
    g->金币数量 = 10;
    Load();
    Press(P()->战斗结束按钮[2]);
    EXPECT_EQ(world.activeSceneName(), "战斗加载场景");
    EXPECT_EQ(g->金币数量, 0);
    EXPECT_FLOAT_EQ(存档读档脚本::存档实例玩法->无尽当前血量比例, 1.0f);
    EXPECT_EQ(存档读档脚本::存档实例玩法->无尽当前奥义点, 4);

    // Another mode sells nothing.
    g->玩法模式 = 玩法::演练模式;
    g->金币数量 = 50;
    Load();
    Press(P()->战斗结束按钮[2]);
    EXPECT_EQ(g->金币数量, 50);
}

TEST_F(PanelsTest, RankedStakesFollowPointsAndStreak) {
    struct Case {
        int rp, ws, reward, penalty;
    };
    // Points set the base stakes and the streak raises the reward alone: at 2500 points a streak
    // of 3 lifts it from 10 to 15 while the penalty stays at 20. Exact halves go to the even
    // number, which is why 22.5 gives 22 but 19.5 gives 20. From 1000 points on, the penalty in
    // these rows is 20.
    const Case cases[] = {
        {0, 0, 30, 30},    {400, 0, 25, 25},   {1000, 3, 24, 20},  {1330, 3, 16, 20}, {1330, 0, 11, 20},
        {1400, 5, 15, 20}, {2500, 0, 10, 20},  {2500, 3, 15, 20},  {2169, 0, 10, 20}, {2170, 0, 10, 20},
        {1050, 3, 22, 20},  // 22.5 goes to 22
        {1190, 3, 20, 20},  // 19.5 goes to 20
        {560, 0, 22, 23},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.rp) + "/" + std::to_string(c.ws));
        战斗UI管理脚本::排位奖惩 s = 战斗UI管理脚本::计算排位奖惩(c.rp, c.ws);
        EXPECT_EQ(s.获胜积分奖励, c.reward);
        EXPECT_EQ(s.失败积分惩罚, c.penalty);
    }
}

TEST_F(PanelsTest, RankedRematchSetsTheStakesAndDrawsARandomOpposingLineup) {
    g->玩法模式 = 玩法::忍术对战;
    g->玩法模式细分 = 玩法细分::人机小队;
    g->是否计算积分 = true;
    // Shorter than a full lineup on purpose: the rematch has to supply all nine slots and not just
    // overwrite those present.
    g->敌方阵容 = {0, 0, 0};
    // 1000 points with a streak of 3 is also a row of the stakes test, which gives the 24 and 20
    // expected below.
    SaveManager::SetRankPoint(1000);
    SaveManager::SetWinStreak(3);
    Load();

    // The expected lineup is made by repeating the rematch's draws from the same seed. The order
    // counts: three fighters first, then a scroll and a summon by turns for each member. A
    // different order, even with the same ranges, would give other numbers.
    engine::Random::Seed(99);
    std::vector<int> expected(9, 0);
    for (int i = 0; i < 3; ++i) expected[i] = MyTools::生成随机数(8, 14);
    for (int k = 3; k <= 5; ++k) {
        expected[k] = MyTools::生成随机数(0, 28);
        expected[k + 3] = MyTools::生成随机数(0, 36);
    }
    // Seeded again right before the press, so no other draw may slip in between this line and the
    // rematch.
    engine::Random::Seed(99);
    Press(P()->战斗结束按钮[0]);
    EXPECT_EQ(world.activeSceneName(), "选人界面");
    EXPECT_EQ(g->获胜积分奖励, 24);
    EXPECT_EQ(g->失败积分惩罚, 20);
    EXPECT_EQ(g->敌方阵容, expected);

    // An unranked versus rematch leaves the stakes and the lineup.
    g->是否计算积分 = false;
    // A marker for the reward: if the stakes were worked out again, 7 would be replaced.
    g->获胜积分奖励 = 7;
    Load();
    Press(P()->战斗结束按钮[0]);
    EXPECT_EQ(g->获胜积分奖励, 7);
    EXPECT_EQ(g->敌方阵容, expected);
}

// ---- in the real battle scene --------------------------------------------------------------------

class PanelsScenarioTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Random::Seed(5);
        PrepareBattleScene();

        g = world.CreateObject("全局管理")->AddComponent<全局管理脚本>();
        // Makes two fighter templates, rows 0 and 1, which the lineups below refer to by number.
        pool = AddFighterRoster(world, 2, templates);
        g->玩法模式 = 玩法::忍术对战;
        g->玩法模式细分 = 玩法细分::人机单人;
        g->己方阵容 = {0, -1, -1, -1, -1, -1, -1, -1, -1};
        g->敌方阵容 = {1, -1, -1, -1, -1, -1, -1, -1, -1};
        g->双方当前登场位 = {0, 0};
        // The global state just refers to the templates; the fixture's vector owns them.
        g->己方登场角色 = templates[0].get();
        g->敌方登场角色 = templates[1].get();
        g->对战玩法战斗时间 = 99;
    }

    void Run(float seconds) { RunFrames(world, seconds); }

    战斗通用事件* StartBattle() { return StartBattleScene(world); }

    void Press(const engine::Ref<engine::UIButton>& button) { PressInFrame(world, button); }

    engine::ScratchDataFolder data{"battle-panels-scene"};
    engine::World world;
    全局管理脚本* g = nullptr;
    预制体池* pool = nullptr;
    std::vector<std::unique_ptr<engine::GameObject>> templates;
};

TEST_F(PanelsScenarioTest, PauseStaysThroughTheEndSequenceAndTheResultPanelLeadsHome) {
    战斗通用事件* d = StartBattle();
    ASSERT_NE(d, nullptr);
    战斗UI管理脚本* panels = 战斗UI管理脚本::Instance.Get();
    ASSERT_NE(panels, nullptr);
    Press(panels->暂停按钮);
    ASSERT_EQ(world.time.timeScale, 0);

    // Leaves the opponent behind on health, so the end of the battle counts as a win for the own
    // side.
    g->敌方角色实例->当前血量 = 5000;
    d->战斗结束();
    bool stayedPaused = true;
    // 300 frames are five seconds. The time scale is looked at after every step, because a short
    // resume in the middle would not show in a single check at the end. The result panel still
    // opens, so the end sequence does not depend on scaled time.
    for (int i = 0; i < 300; ++i) {
        world.Step(kFrame);
        stayedPaused = stayedPaused && world.time.timeScale == 0;
    }
    EXPECT_TRUE(stayedPaused);
    EXPECT_EQ(d->战斗结果, "胜利");
    EXPECT_TRUE(panels->战斗结束面板->activeInHierarchy());
    EXPECT_TRUE(panels->战斗结束按钮[0]->gameObject()->activeSelf());
    EXPECT_TRUE(panels->战斗结束按钮[1]->gameObject()->activeSelf());

    // Continuing after the result is known gives normal speed again, and the exit button then
    // leads to the main screen.
    Press(panels->继续按钮);
    EXPECT_EQ(world.time.timeScale, 1);
    Press(panels->战斗结束按钮[1]);
    EXPECT_EQ(world.activeSceneName(), "主界面");
}

TEST_F(PanelsScenarioTest, PauseStaysThroughTheUltimateKillSplashAndTheEndAfterIt) {
    战斗通用事件* d = StartBattle();
    ASSERT_NE(d, nullptr);
    战斗UI管理脚本* panels = 战斗UI管理脚本::Instance.Get();
    ASSERT_NE(panels, nullptr);
    Character* own = g->己方角色实例.Get();
    Character* foe = g->敌方角色实例.Get();
    ASSERT_TRUE(own && foe);
    // The attack state and one splash entry are set by hand, so that the kill below is judged as
    // an ultimate kill and starts the splash without playing the move.
    own->攻击状态 = "奥义";
    own->奥义图信息.push_back(奥义图类{});
    Press(panels->暂停按钮);

    foe->当前血量 = 0;
    d->奥义击杀判断(foe);
    EXPECT_TRUE(d->是否正在奥义图);
    bool stayedPaused = true;
    // Nine seconds of frames, enough for the splash and the end sequence after it, with the pause
    // checked after each step.
    for (int i = 0; i < 60 * 9; ++i) {
        world.Step(kFrame);
        stayedPaused = stayedPaused && world.time.timeScale == 0;
    }
    EXPECT_TRUE(stayedPaused);
    EXPECT_FALSE(d->是否正在奥义图);
    EXPECT_EQ(d->战斗结果, "胜利");
    EXPECT_TRUE(panels->战斗结束面板->activeInHierarchy());
    Press(panels->继续按钮);
    EXPECT_EQ(world.time.timeScale, 1);
}

// The banner of the result: after a win, a loss and a draw (also once the opening show has played
// out) it is on screen, on the canvas, printed with its word, and nothing is drawn over it.
TEST_F(PanelsScenarioTest, TheResultBannerShowsItsWordOnScreen) {
    struct Case {
        int ownHealth, foeHealth;
        const char* word;
    } cases[] = {{5000, 2000, "胜利"}, {2000, 5000, "失败"}, {3000, 3000, "平局"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        战斗通用事件* d = StartBattle();
        ASSERT_NE(d, nullptr);
        // Equal maximums on both sides, so the health set below orders the fighters the same way
        // as an amount and as a share.
        for (Character* f : {g->己方角色实例.Get(), g->敌方角色实例.Get()}) f->总血量 = 10000;
        g->己方角色实例->当前血量 = c.ownHealth;
        g->敌方角色实例->当前血量 = c.foeHealth;
        d->战斗结束();
        Run(2.6f);  // the banner after 1 s, the result panel 1.5 s later
        // Fatal, as the banner checks below mean nothing if the result itself is different.
        ASSERT_EQ(d->战斗结果, c.word);
        战斗UI管理脚本* panels = 战斗UI管理脚本::Instance.Get();
        ASSERT_NE(panels, nullptr);
        ASSERT_TRUE(panels->战斗结束面板->activeInHierarchy());

        engine::GameObject* banner = panels->过场展示.Get();
        ASSERT_NE(banner, nullptr);
        EXPECT_TRUE(banner->activeInHierarchy());
        auto* image = banner->GetComponent<engine::UIImage>();
        ASSERT_NE(image, nullptr);
        EXPECT_TRUE(image->isActiveAndEnabled());
        EXPECT_EQ(image->sprite, c.word);
        // Being active is not enough to be seen: a faded banner would pass the checks above, so
        // its alpha is tested too, and the word's further down.
        EXPECT_GT(image->color.a, 0.5f);
        EXPECT_TRUE(banner->GetComponent<engine::Animator>()->IsCurrent(c.word));
        auto* word = banner->GetComponentInChildren<engine::UIText>(true);
        ASSERT_NE(word, nullptr);
        EXPECT_TRUE(word->isActiveAndEnabled());
        EXPECT_EQ(word->text, c.word);
        EXPECT_GT(word->color.a, 0.5f);

        std::vector<engine::UIDraw> draws;
        // The draws are listed in painting order, so an entry later in the list lies over an
        // earlier one. The search for the banner and both loops after it rely on that.
        engine::CollectUIDraws(world, draws);
        // The banner's image (its word is the text printed on it, not the image's own label).
        const engine::Rect shown = image->CanvasRect();
        // The size of the list stands for not found. If several draws match, the last one is kept,
        // which is the topmost.
        size_t at = draws.size();
        for (size_t i = 0; i < draws.size(); ++i)
            if (draws[i].kind == engine::UIDrawKind::Image && draws[i].rect.x == shown.x &&
                draws[i].rect.y == shown.y && draws[i].rect.width == shown.width && draws[i].fillAmount > 0 &&
                draws[i].color.a > 0.5f)
                at = i;
        ASSERT_LT(at, draws.size()) << "the banner is drawn";
        const engine::Rect r = draws[at].rect;
        EXPECT_GT(r.width, 0);
        EXPECT_GT(r.height, 0);
        // Two opposite corners inside the 1920 by 1080 area mean that the whole rectangle is on
        // screen.
        EXPECT_TRUE(engine::Rect({0, 0, 1920, 1080}).Contains({r.x, r.y}));
        EXPECT_TRUE(engine::Rect({0, 0, 1920, 1080}).Contains({r.x + r.width, r.y + r.height}));
        bool wordDrawn = false;
        // The search starts after the banner's own draw, because a word painted before it would be
        // hidden underneath.
        for (size_t i = at + 1; i < draws.size(); ++i)
            wordDrawn = wordDrawn || (draws[i].kind == engine::UIDrawKind::Text && draws[i].text == c.word &&
                                      draws[i].rect.Contains(r.Center()));
        EXPECT_TRUE(wordDrawn) << "the word is printed on the banner";
        for (size_t i = at + 1; i < draws.size(); ++i) {
            // Something counts as covering when it is an image, more than half opaque, and lies
            // over the banner's centre. Text is left out, since the word itself is printed there.
            const bool covers = draws[i].kind == engine::UIDrawKind::Image && draws[i].color.a > 0.5f &&
                                draws[i].rect.Contains(r.Center());
            EXPECT_FALSE(covers) << "drawn over the banner: " << draws[i].label;
        }
    }
}

TEST_F(PanelsScenarioTest, ForcedQuitOfARankedBattleRecordsALossOnlyWhileUnsettled) {
    g->玩法模式细分 = 玩法细分::人机小队;
    g->是否小队模式 = true;
    g->是否计算积分 = true;
    // The penalty of 30 is what separates the outcomes: 100 points become 70 when a loss is
    // recorded and stay at 100 when not.
    g->失败积分惩罚 = 30;
    g->己方阵容 = {0, 0, 0, -1, -1, -1, -1, -1, -1};
    g->敌方阵容 = {1, 1, 1, -1, -1, -1, -1, -1, -1};

    struct Case {
        const char* what;
        bool decided;  // the bout has its result
        bool settled;  // the ranked record has the battle's
        bool viaPausePanel;
        int points;
    };
    // What decides is the settlement and the way out, not the bout's result: in the third case the
    // win is known but not yet settled, so quitting from the pause panel still costs 30. The
    // result panel's exit takes nothing, even with nothing settled.
    const Case cases[] = {
        {"quit from the pause panel", false, false, true, 70},
        {"exit from the result panel", false, false, false, 100},
        {"quit after the bout's result, before the settlement", true, false, true, 70},
        {"quit after the settlement", true, true, true, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The saved points and streak carry over from one case to the next, so they are reset
        // before each battle.
        SaveManager::SetRankPoint(100);
        SaveManager::SetWinStreak(2);
        g->双方当前登场位 = {0, 0};
        g->己方登场角色 = templates[0].get();
        g->敌方登场角色 = templates[1].get();
        战斗通用事件* d = StartBattle();
        ASSERT_NE(d, nullptr);
        // Result and settlement flag are set directly, which puts the battle in the wanted state
        // without playing its end sequence.
        if (c.decided) d->战斗结果 = "胜利";
        d->排位已结算 = c.settled;
        战斗UI管理脚本* panels = 战斗UI管理脚本::Instance.Get();
        ASSERT_NE(panels, nullptr);
        Press(c.viaPausePanel ? panels->退出按钮 : panels->战斗结束按钮[1]);
        EXPECT_EQ(world.activeSceneName(), "主界面");
        EXPECT_EQ(SaveManager::GetRankData()->rankPoint, c.points);
        // A recorded loss also ends the streak, from 2 to 0; otherwise the streak is kept.
        EXPECT_EQ(SaveManager::GetRankData()->winStreak, c.points == 70 ? 0 : 2);
    }
}

}  // namespace
