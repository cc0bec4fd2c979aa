/*
 * Covers the global state component 全局管理脚本: its starting values, which object holds the static
 * Instance, how a saved key layout and the device type are applied, and how mode names are parsed.
 * Instance is shared by all Worlds, while the fixture gives each test a World and a data folder of
 * its own. The component does its setup as soon as it is created in a World, so a saved layout or
 * a template field it should pick up has to be in place by then. Copies that lose to the first
 * object stay readable until the World steps, and several tests depend on that.
 */
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/headless/ScratchDataFolder.h"
#include "state/SaveSystem.h"
#include "state/全局管理脚本.h"

namespace {

using engine::LogCapture;

// Every test gets a data folder of its own, removed afterwards.
class GlobalStateTest : public testing::Test {
protected:
    // A global state object made from a template, so its fields can be set before creation.
    全局管理脚本* CreateFromTemplate(const std::string& deviceType) {
        // The device type is set on the source because the copy acts on it while it is being
        // created, too early for the caller to change it. The source ends with this function; the
        // returned pointer belongs to the copy that world_ owns.
        engine::GameObject source("全局管理");
        source.AddComponent<全局管理脚本>()->设备显示类型 = deviceType;
        return world_.Instantiate(source)->GetComponent<全局管理脚本>();
    }

    static void SaveKeyLayout(int keyCount) {
        存档类键位 layout;
        // Codes from 400 up lie above all default keys, the highest of which is 265, so a key
        // taken from the file is easy to recognise.
        for (int i = 0; i < keyCount; ++i) layout.电脑按键.push_back(400 + i);
        layout.手机键位 = {{1.5f, -2}, {3, 4}};
        layout.手机按键缩放 = {0.5f, 1.25f};
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(SaveSystem::创建具体存档(layout));
    }

    // Declared before world_, so it is created first and removed last, and the World's objects
    // have the folder for their whole life.
    engine::ScratchDataFolder folder_{"global-state"};
    engine::World world_;
};

// The default desktop keys, as the game's key codes.
const std::vector<int> kDefaultKeys = {106, 117, 105, 111, 107, 108, 55,  56,  32,  257,
                                       260, 261, 262, 258, 259, 263, 264, 256, 113, 265};

TEST_F(GlobalStateTest, FreshObjectHoldsTheStartingValuesOtherScenesRelyOn) {
    auto* global = world_.CreateObject("全局管理")->AddComponent<全局管理脚本>();

    EXPECT_TRUE(global->己方阵容.empty());
    EXPECT_TRUE(global->敌方阵容.empty());
    EXPECT_EQ(global->双方当前登场位, (std::vector<int>{0, 0}));
    EXPECT_EQ(global->电脑按键, kDefaultKeys);
    EXPECT_FALSE(global->己方对战继承信息.has_value());
    EXPECT_FALSE(global->敌方对战继承信息.has_value());
    EXPECT_EQ(global->玩法模式.文本(), "演练模式");
    EXPECT_TRUE(global->是否有2p选人);
    EXPECT_EQ(global->对战玩法人机难度, E_人机难度::简单);
    EXPECT_EQ(global->群战关卡选择, "Melvrik战场");
    EXPECT_EQ(global->强者挑战难度, "普通");
    EXPECT_EQ(global->强者挑战目标, "暂无");
    EXPECT_EQ(global->忍术擂台倍率[0], 1.0f);
    EXPECT_EQ(global->忍术擂台倍率[1], 1.0f);
    EXPECT_EQ(global->设备显示类型, "手机");
    EXPECT_EQ(global->音效音量, 1.0f);
    EXPECT_EQ(global->背景音量, 1.0f);
    EXPECT_TRUE(global->己方角色实例.Id().IsNone());

    // The defaults of a fighter carried into the next fight, which apply until real values are
    // stored: full health, no energy and two ultimate points.
    全局管理脚本::对战继承信息 carried;
    EXPECT_EQ(carried.当前血量比例, 1.0f);
    EXPECT_EQ(carried.当前能量, 0.0f);
    EXPECT_EQ(carried.当前奥义点数, 2);
    EXPECT_EQ(carried.当前状态, "暂无");

    // Pins the numbers behind the names, so a difficulty inserted between these two would show up
    // here.
    EXPECT_EQ(static_cast<int>(E_人机难度::一般), 1);
    EXPECT_EQ(static_cast<int>(E_人机难度::地狱), 5);
}

TEST_F(GlobalStateTest, FirstObjectWinsAndSurvivesSceneLoadsWhileLaterCopiesGo) {
    engine::World::RegisterScene("GlobalStateTest.menu", [](engine::World& w) {
        w.CreateObject("全局管理(菜单)")->AddComponent<全局管理脚本>();
    });
    auto* first = world_.CreateObject("全局管理")->AddComponent<全局管理脚本>();
    // Values that differ from the defaults, to prove after the load that the survivor is the same
    // object with its fields intact.
    first->金币数量 = 777;
    first->玩法模式 = 玩法::忍术对战;
    EXPECT_EQ(全局管理脚本::Instance, first);

    world_.LoadScene("GlobalStateTest.menu");
    world_.Step(1.0f / 60);  // the copy asks to be destroyed during the load ...
    world_.Step(1.0f / 60);  // ... and is gone at the end of the next frame

    EXPECT_EQ(全局管理脚本::Instance, first);
    EXPECT_EQ(first->金币数量, 777);
    EXPECT_EQ(first->玩法模式.文本(), "忍术对战");
    // Counting the components as well as looking up the name shows that the copy is really gone
    // and not just renamed.
    EXPECT_EQ(world_.FindObjectsOfType<全局管理脚本>().size(), 1u);
    EXPECT_EQ(world_.Find("全局管理(菜单)"), nullptr);
    EXPECT_NE(world_.Find("全局管理"), nullptr);
}

TEST_F(GlobalStateTest, InstanceReadsEmptyOnceItsObjectIsGoneAndTheNextObjectTakesOver) {
    {
        // This World ends with the block and takes its object along. The static Instance outlives
        // both, so it must read as null then and leave room for the next object.
        engine::World other;
        other.CreateObject("全局管理")->AddComponent<全局管理脚本>();
        EXPECT_NE(全局管理脚本::Instance, nullptr);
    }
    EXPECT_EQ(全局管理脚本::Instance, nullptr);
    auto* next = world_.CreateObject("全局管理")->AddComponent<全局管理脚本>();
    EXPECT_EQ(全局管理脚本::Instance, next);
}

TEST_F(GlobalStateTest, LaterCopyStillReadsTheKeyLayoutBeforeItGoes) {
    world_.CreateObject("全局管理")->AddComponent<全局管理脚本>();
    // Saved after the first object exists and before the copy is made, so the 400 read below shows
    // that the copy loads the file itself.
    SaveKeyLayout(18);
    auto* copy = world_.CreateObject("全局管理(副本)")->AddComponent<全局管理脚本>();
    EXPECT_NE(全局管理脚本::Instance, copy);
    EXPECT_TRUE(copy->是否按键修改);
    EXPECT_EQ(copy->电脑按键[0], 400);
    // Destruction is only requested at this point. No step has run, which is why the copy's fields
    // could still be read.
    EXPECT_TRUE(copy->gameObject()->destroyRequested());
}

TEST_F(GlobalStateTest, DeviceTypeIsDetectedOnlyWhenItReadsNone) {
    struct Case {
        std::string given;
        std::string expected;
        bool logsDetection;
    };
    // Only 暂无 starts the detection. 手机 stays as given even on this desktop platform, so a type
    // chosen beforehand is not overruled.
    const Case cases[] = {
        {"暂无", "电脑", true},
        {"电脑", "电脑", false},
        {"手机", "手机", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given);
        LogCapture log;
        // Each round adds an object to the same World. The later ones are surplus copies, yet they
        // go through the detection too and stay readable because the World is not stepped.
        全局管理脚本* global = CreateFromTemplate(c.given);
        EXPECT_EQ(global->设备显示类型, c.expected);
        EXPECT_EQ(log.Contains("当前是PC平台,进行PC兼容性处理"), c.logsDetection);
        EXPECT_FALSE(log.Contains("当前是手机平台"));
    }
    EXPECT_FALSE(全局管理脚本::IsMobilePlatform());
}

TEST_F(GlobalStateTest, SavedKeyListReplacesTheFirstEighteenKeysOnlyWhenLongEnough) {
    struct Case {
        int savedKeys;
        bool keysReplaced;
    };
    // The limit lies between 17 and 18. A list of 25 is long enough, but only its first 18 codes
    // are used and the live list stays at 20.
    const Case cases[] = {{0, false}, {17, false}, {18, true}, {20, true}, {25, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.savedKeys);
        SaveKeyLayout(c.savedKeys);
        // A new World for each case, so the object under test is the first one every time and not
        // a surplus copy.
        engine::World world;
        LogCapture log;
        auto* global = world.CreateObject("全局管理")->AddComponent<全局管理脚本>();

        // The flag tells that a layout was read, not that the desktop keys changed: with 17 saved
        // keys it is true while the defaults stay. The touch positions and scales are taken over
        // in either case.
        EXPECT_TRUE(global->是否按键修改);
        EXPECT_EQ(global->手机按键位置, (std::vector<engine::Vec2>{{1.5f, -2}, {3, 4}}));
        EXPECT_EQ(global->手机按键缩放, (std::vector<float>{0.5f, 1.25f}));
        ASSERT_EQ(global->电脑按键.size(), 20u);
        for (int i = 0; i < 18; ++i) EXPECT_EQ(global->电脑按键[i], c.keysReplaced ? 400 + i : kDefaultKeys[i]) << i;
        // The emote keys never come from the file.
        EXPECT_EQ(global->电脑按键[18], 113);
        EXPECT_EQ(global->电脑按键[19], 265);
        EXPECT_EQ(log.Contains("按键已修改"), c.keysReplaced);
    }
}

TEST_F(GlobalStateTest, WithoutAKeyFileTheDefaultLayoutStays) {
    LogCapture log;
    auto* global = world_.CreateObject("全局管理")->AddComponent<全局管理脚本>();
    EXPECT_FALSE(global->是否按键修改);
    EXPECT_EQ(global->电脑按键, kDefaultKeys);
    EXPECT_TRUE(global->手机按键位置.empty());
    EXPECT_TRUE(global->手机按键缩放.empty());
    EXPECT_TRUE(log.Contains("键位部分读档失败！！"));
}

TEST_F(GlobalStateTest, WritingTheKeyLayoutReloadsItIntoTheLiveObject) {
    auto* global = world_.CreateObject("全局管理")->AddComponent<全局管理脚本>();
    ASSERT_FALSE(global->是否按键修改);
    // The write alone must update the object: no step runs and no new object is made before the
    // checks.
    SaveKeyLayout(18);
    EXPECT_TRUE(global->是否按键修改);
    // Index 17 is the last one taken from the file, 400 + 17.
    EXPECT_EQ(global->电脑按键[17], 417);
    EXPECT_EQ(global->手机按键缩放.size(), 2u);
}

TEST_F(GlobalStateTest, ScreenNeverSleepsWhileTheGameIsInFront) {
    auto* global = world_.CreateObject("全局管理")->AddComponent<全局管理脚本>();
    world_.Step(1.0f / 60);
    EXPECT_EQ(global->screenSleepTimeout, 全局管理脚本::kNeverSleep);

    // The pause and quit handlers are called by hand. A pause gives the screen back to the system
    // setting, and the return must claim it again.
    global->OnApplicationPause(true);
    EXPECT_EQ(global->screenSleepTimeout, 全局管理脚本::kSystemSleepSetting);
    global->OnApplicationPause(false);
    EXPECT_EQ(global->screenSleepTimeout, 全局管理脚本::kNeverSleep);
    global->OnApplicationQuit();
    EXPECT_EQ(global->screenSleepTimeout, 全局管理脚本::kSystemSleepSetting);
}

// Text becomes a mode or a sub-mode only through the parse: neither takes text by assignment, so
// a misspelt name in code does not compile.
static_assert(!std::is_assignable_v<玩法模式值&, const char*>);
static_assert(!std::is_assignable_v<玩法模式值&, std::string>);
static_assert(!std::is_assignable_v<玩法模式值&, std::string_view>);
static_assert(!std::is_assignable_v<玩法细分值&, const char*>);
static_assert(!std::is_assignable_v<玩法细分值&, std::string>);
// Shows that assignment from the enums does work; otherwise the checks above would also hold for
// types that cannot be assigned at all.
static_assert(std::is_assignable_v<玩法模式值&, 玩法> && std::is_assignable_v<玩法细分值&, 玩法细分>);

// Every name of a table parses back to its value; a text that names none is kept as written,
// equals none of them, and the parse names it in the log (an empty text is "none" and is quiet).
template <class 枚举>
void ExpectTableParses(const char* field) {
    // The value-initialised 枚举{} only picks the table for the type; its value has no meaning here.
    for (const auto& row : 名称表(枚举{})) {
        EXPECT_EQ(解析名称<枚举>(row.名称), row.值) << row.名称;
        EXPECT_EQ(名称of(row.值), row.名称);
        engine::LogCapture log;
        const 名称值<枚举> value = 名称值<枚举>::解析(row.名称);
        EXPECT_TRUE(value == row.值) << row.名称;
        EXPECT_EQ(value.文本(), row.名称);
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0) << row.名称;
    }
    // Near misses, among them a name with a trailing space, which must not be trimmed into a
    // match. The same texts run against both tables, so none of them may be a name in either.
    for (const char* text : {"", "演练", "忍术对战 ", "无尽试练", "人机小对", "untouched"}) {
        engine::LogCapture log;
        const 名称值<枚举> value = 名称值<枚举>::解析(text);
        EXPECT_EQ(value.模式(), std::nullopt) << text;
        EXPECT_EQ(value.文本(), text);
        for (const auto& row : 名称表(枚举{})) EXPECT_FALSE(value == row.值) << text;
        // Tests for the empty text, the one unknown text that must leave the log without a single
        // line.
        if (*text)
            EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, std::string(field) + "：'" + text + "'")) << text;
        else
            EXPECT_TRUE(log.Lines().empty());
    }
}

TEST_F(GlobalStateTest, ModesAndSubModesAreParsedFromTheirNamesAndAnUnknownNameIsLogged) {
    // The argument is the field name that the warning for this type has to begin with.
    ExpectTableParses<玩法>("玩法模式");
    ExpectTableParses<玩法细分>("玩法模式细分");
}

// A copy made through the fields (a template instantiated, a save read) parses the names again.
TEST_F(GlobalStateTest, TheModeIsParsedFromItsNameWhereverTheNameIsWritten) {
    auto* global = world_.CreateObject("全局管理")->AddComponent<全局管理脚本>();
    EXPECT_TRUE(global->玩法模式 == 玩法::演练模式);
    EXPECT_EQ(global->玩法模式细分.模式(), std::nullopt);
    global->玩法模式 = 玩法::群雄大战;
    global->玩法模式细分 = 玩法细分::无尽小队;
    // Copies a live object whose modes were set from enum values. The copy must arrive at the same
    // modes and texts, and it is read before any step can remove it as a surplus.
    engine::GameObject* copy = world_.Instantiate(*global->gameObject());
    const 全局管理脚本* copied = copy->GetComponent<全局管理脚本>();
    ASSERT_NE(copied, nullptr);
    EXPECT_TRUE(copied->玩法模式 == 玩法::群雄大战);
    EXPECT_EQ(copied->玩法模式.文本(), "群雄大战");
    EXPECT_TRUE(copied->玩法模式细分 == 玩法细分::无尽小队);
    EXPECT_EQ(copied->玩法模式细分.文本(), "无尽小队");

    // A name no table has is kept as written through the copy, and named in the log.
    engine::LogCapture log;
    global->玩法模式细分 = 玩法细分值::解析("人机小对");
    const 全局管理脚本* again = world_.Instantiate(*global->gameObject())->GetComponent<全局管理脚本>();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->玩法模式细分.文本(), "人机小对");
    EXPECT_EQ(again->玩法模式细分.模式(), std::nullopt);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "玩法模式细分：'人机小对'"));
}

}  // namespace
