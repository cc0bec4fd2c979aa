/*
 * Checks that game state survives the trip between the live global object, the static section
 * records and the files on disk. A save by section name copies values from the global object into
 * that section's record and writes it; a read replaces the record from the file and copies values
 * back. Two index tables at the top state the on-disk positions of reward flags and counters, and
 * the reward tests loop over them. The fixture renews the shared static records before each test,
 * so tests only set what they need. Later tests cover the endless trial slots, the bounds put on
 * stored values and the removal of leftover temporary files.
 */
#include <array>
#include <climits>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/DataFolder.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/headless/ScratchDataFolder.h"
#include "state/EndlessSaveMgr.h"
#include "state/SaveLimits.h"
#include "state/SaveSystem.h"
#include "state/全局管理脚本.h"
#include "state/存档读档脚本.h"

namespace {

namespace fs = std::filesystem;
using engine::LogCapture;
using engine::LogLevel;
using Script = 存档读档脚本;

// Where the saved unlock list keeps each flag.
struct FlagPlace {
    size_t index;
    // A pointer to member, so one loop can set or read each flag on whichever object it is given,
    // as in global_->*place.flag.
    bool 全局管理脚本::*flag;
};
// The gaps matter as much as the entries: positions such as 0, 1, 6 and 9 belong to no flag here,
// and a save is expected to leave them untouched. Moving an entry would make existing files unlock
// something else, so a new flag needs an index not used in this table.
const std::vector<FlagPlace> kFlagPlaces = {
    {2, &全局管理脚本::是否解锁叉子},          {3, &全局管理脚本::是否解锁Ravindt},
    {4, &全局管理脚本::是否解锁Arvost},        {5, &全局管理脚本::是否解锁新春熊猫},
    {7, &全局管理脚本::是否解锁Tendrisk},      {8, &全局管理脚本::是否解锁Amrelk},
    {14, &全局管理脚本::是否解锁Wendrik},      {15, &全局管理脚本::是否解锁Yostrel},
    {16, &全局管理脚本::是否解锁Cavrell},      {19, &全局管理脚本::是否解锁Bralvin},
    {20, &全局管理脚本::是否解锁队长},         {22, &全局管理脚本::是否解锁Cindrow},
    {23, &全局管理脚本::是否解锁Lessrin},      {24, &全局管理脚本::是否解锁Sulvorn},
    {25, &全局管理脚本::是否解锁Dastrel},      {26, &全局管理脚本::是否解锁Fimbrel},
    {28, &全局管理脚本::是否解锁Bostrem},      {29, &全局管理脚本::是否解锁CorrathAmbrisk},
    {30, &全局管理脚本::是否解锁Gestrin},      {31, &全局管理脚本::是否解锁Ubrell},
    {32, &全局管理脚本::是否解锁Nivrolt},      {34, &全局管理脚本::是否解锁lisvrat},
    {35, &全局管理脚本::是否解锁Gulvane包},    {36, &全局管理脚本::是否解锁Quorvask},
    {37, &全局管理脚本::是否解锁Jendrash},     {38, &全局管理脚本::是否解锁ZenvrikBendrow},
    {39, &全局管理脚本::是否解锁Zoravin},      {40, &全局管理脚本::是否解锁新春木龙},
    {41, &全局管理脚本::是否解锁Yestrak场景},  {42, &全局管理脚本::是否解锁Derrask},
    {43, &全局管理脚本::是否解锁DovrellAxvolm}, {45, &全局管理脚本::是否解锁Zimrath场景},
    {46, &全局管理脚本::是否解锁六道场景},     {47, &全局管理脚本::是否解锁六道集结},
    {48, &全局管理脚本::是否解锁SolvikRastrell}, {49, &全局管理脚本::是否解锁Oskarn},
    {50, &全局管理脚本::是否解锁Grenvol},      {51, &全局管理脚本::是否解锁Dalvrok},
    {52, &全局管理脚本::是否解锁Ulrevin},      {53, &全局管理脚本::是否解锁Vostrim},
    {54, &全局管理脚本::是否解锁幻影剑},       {55, &全局管理脚本::是否解锁Tamrenn},
    {56, &全局管理脚本::是否解锁Ilstrom},      {57, &全局管理脚本::是否解锁Ostellan},
    {58, &全局管理脚本::是否解锁列国议厅场景}, {59, &全局管理脚本::是否解锁Ilvosk},
    {60, &全局管理脚本::是否解锁Zarvolk场景},
};
// These flags have no place in the file: a save must not write them anywhere, and a read must not
// change them.
const std::vector<bool 全局管理脚本::*> kUnsavedFlags = {&全局管理脚本::是否解锁Korvalt,
                                                        &全局管理脚本::是否解锁Wardrell};

// Where the saved counter list keeps each counter.
struct CounterPlace {
    size_t index;
    // A function rather than a pointer to member, because some counters are elements of an array
    // and a pointer to member cannot name a single element. The lambdas below capture nothing, so
    // they convert to this plain function pointer.
    int& (*value)(全局管理脚本&);
};
// The first four pool charges are not stored side by side: elements 0, 1, 2 and 3 go to positions
// 1, 8, 13 and 14.
const std::vector<CounterPlace> kCounterPlaces = {
    {1, [](全局管理脚本& g) -> int& { return g.抽奖池当前充能[0]; }},
    {6, [](全局管理脚本& g) -> int& { return g.抽奖当前充能六道; }},
    {7, [](全局管理脚本& g) -> int& { return g.PC金币兑换码次数; }},
    {8, [](全局管理脚本& g) -> int& { return g.抽奖池当前充能[1]; }},
    {13, [](全局管理脚本& g) -> int& { return g.抽奖池当前充能[2]; }},
    {14, [](全局管理脚本& g) -> int& { return g.抽奖池当前充能[3]; }},
    {15, [](全局管理脚本& g) -> int& { return g.解锁巅峰Kolvrin; }},
    {16, [](全局管理脚本& g) -> int& { return g.解锁巅峰骨架; }},
};

// Tells the flag positions from the ones a save has to preserve; for example 2 gives true, while 6
// gives false.
bool IsFlagIndex(size_t index) {
    for (const FlagPlace& place : kFlagPlaces)
        if (place.index == index) return true;
    return false;
}

// A new player's reward record: 300 false flags, 200 zero counters.
存档类奖励 NewPlayerRewards() {
    存档类奖励 reward;
    reward.是否解锁奖励.assign(300, false);
    reward.奖池抽奖次数.assign(200, 0);
    return reward;
}

class SaveLoadTest : public testing::Test {
protected:
    // The records and slots are static and would otherwise carry values from one test into the
    // next. The play record starts from DefaultPlayRecord rather than a plain default object,
    // because the run tests rely on its starting values. The global object is created last and
    // lives in world_.
    void SetUp() override {
        Script::存档实例基本 = std::make_shared<存档类基本>();
        Script::存档实例设置 = std::make_shared<存档类设置>();
        Script::存档实例键位 = std::make_shared<存档类键位>();
        Script::存档实例奖励 = std::make_shared<存档类奖励>();
        Script::存档实例玩法 = std::make_shared<存档类玩法>(Script::DefaultPlayRecord());
        Script::saveA = Script::saveB = Script::saveC = 存档类无尽备份{};
        global_ = world_.CreateObject("全局管理")->AddComponent<全局管理脚本>();
    }

    // Clears the unsaved flags as well, so a test that turns on one flag afterwards knows it is
    // the only one set, whatever the object's defaults are.
    void ClearAllFlags() {
        for (const FlagPlace& place : kFlagPlaces) global_->*place.flag = false;
        for (bool 全局管理脚本::*flag : kUnsavedFlags) global_->*flag = false;
    }

    // A run of the endless trial that differs from the default slot everywhere.
    static void StartRun(存档类玩法& play) {
        play.无尽当前奥义点 = 4;
        play.无尽下局增幅 = 3;
        play.无尽当前能量 = 55.5f;
        play.无尽当前血量比例 = 0.75f;
        play.无尽是否再战 = true;
        play.无尽试炼当前层 = 9;
        // The second entry, 3, is the number the switch log is expected to show for the small
        // blessings.
        play.无尽试炼小祝福 = {0, 3, 1};
        play.无尽试炼中祝福 = {2};
        play.无尽试炼大祝福 = {};
    }
    // Builds the slot that a switch should write for a run, field by field. 无尽下局增幅 is left out on
    // purpose: a switch does not store it, so the expected slot keeps the default even when the
    // run holds 3.
    static 存档类无尽备份 SlotOfRun(const 存档类玩法& play) {
        存档类无尽备份 slot;
        slot.无尽当前奥义点 = play.无尽当前奥义点;
        slot.无尽当前能量 = play.无尽当前能量;
        slot.无尽当前血量比例 = play.无尽当前血量比例;
        slot.无尽是否再战 = play.无尽是否再战;
        slot.无尽试炼当前层 = play.无尽试炼当前层;
        slot.无尽试炼小祝福 = play.无尽试炼小祝福;
        slot.无尽试炼中祝福 = play.无尽试炼中祝福;
        slot.无尽试炼大祝福 = play.无尽试炼大祝福;
        return slot;
    }
    static 存档类无尽备份 OtherSlot() {
        存档类无尽备份 slot;
        slot.无尽当前奥义点 = 1;
        // Differs from the 3 set by StartRun, so a switch that wrongly took the slot's boost would
        // show up as 8.
        slot.无尽下局增幅 = 8;
        slot.无尽当前能量 = 10;
        slot.无尽当前血量比例 = 0.5f;
        slot.无尽试炼当前层 = 20;
        slot.无尽试炼小祝福 = {5, 6};
        slot.无尽试炼大祝福 = {7, 7, 7};
        return slot;
    }

    // Members are constructed in this order and destroyed in reverse, so the scratch folder is in
    // place before the world exists and outlives the objects in it.
    engine::ScratchDataFolder folder_{"save-load"};
    engine::World world_;
    // Not owned here: the component belongs to an object in world_, so a test that destroys that
    // object must also reset this pointer.
    全局管理脚本* global_ = nullptr;
};

// Sets one flag per pass, so two flags with swapped or shared positions cannot hide each other.
// The record is renewed each time, since a flag left over from the previous pass would otherwise
// blur the result.
TEST_F(SaveLoadTest, EachUnlockFlagLandsAtItsOwnIndex) {
    for (const FlagPlace& place : kFlagPlaces) {
        SCOPED_TRACE(place.index);
        ClearAllFlags();
        global_->*place.flag = true;
        *Script::存档实例奖励 = NewPlayerRewards();
        Script::保存存档("奖励");
        auto saved = SaveSystem::读取奖励存档();
        ASSERT_NE(saved, nullptr);
        ASSERT_EQ(saved->是否解锁奖励.size(), 300u);
        // With the flag of index 2 set, entry 2 must be true and the other 299 false.
        for (size_t i = 0; i < saved->是否解锁奖励.size(); ++i) EXPECT_EQ(saved->是否解锁奖励[i], i == place.index) << i;
    }
    for (bool 全局管理脚本::*flag : kUnsavedFlags) {
        ClearAllFlags();
        global_->*flag = true;
        *Script::存档实例奖励 = NewPlayerRewards();
        Script::保存存档("奖励");
        // An all-false list proves that the unsaved flag did not end up at some other position.
        EXPECT_EQ(SaveSystem::读取奖励存档()->是否解锁奖励, std::vector<bool>(300, false));
    }
}

// Fills the record with values a save would not produce from the cleared global object, true and
// -1, so each entry the save writes stands out from those it passes through.
TEST_F(SaveLoadTest, SaveLeavesTheEntriesWithoutAFlagAsTheRecordHadThem) {
    ClearAllFlags();
    存档类奖励 reward = NewPlayerRewards();
    reward.是否解锁奖励.assign(300, true);
    reward.奖池抽奖次数.assign(200, -1);
    reward.备用浮点存档数据 = {2.5f};
    *Script::存档实例奖励 = reward;
    Script::保存存档("奖励");

    auto saved = SaveSystem::读取奖励存档();
    ASSERT_NE(saved, nullptr);
    // Entry 2 belongs to a flag that is off, so it turns false; entry 0 belongs to none and stays
    // true.
    for (size_t i = 0; i < 300; ++i) EXPECT_EQ(saved->是否解锁奖励[i], !IsFlagIndex(i)) << i;
    for (size_t i = 0; i < 200; ++i) {
        bool counter = false;
        for (const CounterPlace& place : kCounterPlaces) counter = counter || place.index == i;
        // The counters of the new global object are zero, so position 1 changes from -1 to 0 while
        // position 2 keeps its -1.
        EXPECT_EQ(saved->奖池抽奖次数[i], counter ? 0 : -1) << i;
    }
    EXPECT_EQ(saved->备用浮点存档数据, std::vector<float>{2.5f});
}

TEST_F(SaveLoadTest, CountersLandAtTheirIndexesAndComeBack) {
    // Each counter gets its own number, from 1000 for the first table entry to 1007 for the last,
    // so any two that were swapped would be noticed.
    for (size_t i = 0; i < kCounterPlaces.size(); ++i) kCounterPlaces[i].value(*global_) = 1000 + static_cast<int>(i);
    *Script::存档实例奖励 = NewPlayerRewards();
    Script::保存存档("奖励");
    auto saved = SaveSystem::读取奖励存档();
    ASSERT_NE(saved, nullptr);
    for (size_t i = 0; i < kCounterPlaces.size(); ++i)
        EXPECT_EQ(saved->奖池抽奖次数[kCounterPlaces[i].index], 1000 + static_cast<int>(i)) << i;

    // Wipes the live values so that the numbers checked next can only have come from the file.
    for (const CounterPlace& place : kCounterPlaces) place.value(*global_) = 0;
    Script::读取存档("奖励");
    for (size_t i = 0; i < kCounterPlaces.size(); ++i)
        EXPECT_EQ(kCounterPlaces[i].value(*global_), 1000 + static_cast<int>(i)) << i;
    // Pools from 4 on have no position in the file, so the read must leave them at zero.
    for (size_t pool = 4; pool < 10; ++pool) EXPECT_EQ(global_->抽奖池当前充能[pool], 0);
}

TEST_F(SaveLoadTest, ReadTakesEachFlagFromItsIndexAndNeverTheTwoUnsavedOnes) {
    // Each flag reads from its own index: a file with only that index set turns only that flag on.
    for (const FlagPlace& place : kFlagPlaces) {
        SCOPED_TRACE(place.index);
        存档类奖励 reward = NewPlayerRewards();
        reward.是否解锁奖励[place.index] = true;
        // Written straight through SaveSystem, without the script's save, so the read is tested on
        // its own and a matching mistake in both directions cannot cancel out.
        ASSERT_TRUE(SaveSystem::创建具体存档(reward));
        ClearAllFlags();
        Script::读取存档("奖励");
        for (const FlagPlace& other : kFlagPlaces) EXPECT_EQ(global_->*other.flag, other.index == place.index) << other.index;
    }

    // Round trip of every flag; the two without an index keep whatever the object holds.
    for (const FlagPlace& place : kFlagPlaces) global_->*place.flag = true;
    // Turned on before the save and off before the read: if the save had stored them anywhere the
    // read looks, they would come back on and fail the last check.
    for (bool 全局管理脚本::*flag : kUnsavedFlags) global_->*flag = true;
    *Script::存档实例奖励 = NewPlayerRewards();
    Script::保存存档("奖励");
    ClearAllFlags();
    Script::读取存档("奖励");
    for (const FlagPlace& place : kFlagPlaces) EXPECT_TRUE(global_->*place.flag) << place.index;
    for (bool 全局管理脚本::*flag : kUnsavedFlags) EXPECT_FALSE(global_->*flag);
}

TEST_F(SaveLoadTest, RewardFileWithoutCountersIsRepairedBeforeAnyCounterIsRead) {
    存档类奖励 reward = NewPlayerRewards();
    // An empty counter list is what makes the read treat the file as holding no save. A list that
    // is merely short takes another path, covered by the next test.
    reward.奖池抽奖次数.clear();
    ASSERT_TRUE(SaveSystem::创建具体存档(reward));
    // Nonzero values show that the read really copies the repaired zeros into the global object
    // instead of skipping the counters.
    for (const CounterPlace& place : kCounterPlaces) place.value(*global_) = 42;

    LogCapture log;
    Script::读取存档("奖励");
    EXPECT_TRUE(log.Contains("妹有存档"));
    EXPECT_EQ(Script::存档实例奖励->奖池抽奖次数, std::vector<int>(200, 0));
    for (const CounterPlace& place : kCounterPlaces) EXPECT_EQ(place.value(*global_), 0) << place.index;
}

// Covers both directions: a save has to enlarge lists that are too small, and a read has to cope
// with a file that ends before some of the known positions.
TEST_F(SaveLoadTest, ShortRewardListsGrowToTheIndexesTheyNeed) {
    // Saving the fresh record of a new object (empty lists) grows them instead of running past.
    global_->是否解锁Zarvolk场景 = true;
    global_->解锁巅峰骨架 = 6;
    LogCapture log;
    Script::保存存档("奖励");
    EXPECT_GT(log.Count(LogLevel::Warning), 0);
    auto saved = SaveSystem::读取奖励存档();
    ASSERT_NE(saved, nullptr);
    ASSERT_EQ(saved->是否解锁奖励.size(), Script::kRewardFlagCount);
    ASSERT_EQ(saved->奖池抽奖次数.size(), Script::kRewardCounterCount);
    EXPECT_TRUE(saved->是否解锁奖励[60]);
    EXPECT_EQ(saved->奖池抽奖次数[16], 6);

    // A short file reads its entries and treats the missing ones as off and zero.
    存档类奖励 shortFile;
    // The flags at 2 and 3 are present and on; the one for position 8 lies past the end. Likewise
    // the counters below reach positions 1 and 6 but not 16.
    shortFile.是否解锁奖励 = {false, false, true, true};
    shortFile.奖池抽奖次数 = {0, 9, 0, 0, 0, 0, 4};
    ASSERT_TRUE(SaveSystem::创建具体存档(shortFile));
    // Set beforehand so the missing entries must actively switch the flag off and the counter to
    // zero; leaving the old values in place would fail.
    global_->是否解锁Amrelk = true;
    global_->解锁巅峰骨架 = 6;
    log.Clear();
    Script::读取存档("奖励");
    // The counter list is short but not empty, so the repair for a missing save must not run, or
    // it would wipe the 9 and the 4.
    EXPECT_FALSE(log.Contains("妹有存档"));
    EXPECT_TRUE(global_->是否解锁叉子);
    EXPECT_TRUE(global_->是否解锁Ravindt);
    EXPECT_FALSE(global_->是否解锁Amrelk);
    EXPECT_EQ(global_->抽奖池当前充能[0], 9);
    EXPECT_EQ(global_->抽奖当前充能六道, 4);
    EXPECT_EQ(global_->解锁巅峰骨架, 0);
}

TEST_F(SaveLoadTest, BaseSectionCarriesTheCoinsAndVersion) {
    global_->金币数量 = 1234;
    // The coins come from the global object, while these two fields are set on the record itself;
    // both kinds must reach the file.
    Script::存档实例基本->纹印数量 = 7;
    Script::存档实例基本->存档验证 = "abc";
    Script::保存存档("基本");
    auto saved = SaveSystem::读取基本存档();
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->版本号, 1.01f);
    EXPECT_EQ(saved->金币数量, 1234);
    EXPECT_EQ(saved->纹印数量, 7);
    EXPECT_EQ(saved->存档验证, "abc");

    存档类基本 file;
    file.金币数量 = 99;
    ASSERT_TRUE(SaveSystem::创建具体存档(file));
    // Holding a second shared pointer keeps the old record alive after the read, so the test can
    // tell a swapped record from one edited in place.
    auto before = Script::存档实例基本;
    Script::读取存档("基本");
    EXPECT_EQ(global_->金币数量, 99);
    EXPECT_NE(Script::存档实例基本, before);  // replaced, not changed in place
    // The save above had copied the coins into this record, and the later read of 99 must not
    // reach it.
    EXPECT_EQ(before->金币数量, 1234);
    EXPECT_EQ(*Script::存档实例基本, file);
}

TEST_F(SaveLoadTest, SettingsSectionCopiesTheSevenOptions) {
    global_->背景音量 = 0.2f;
    global_->音效音量 = 0.3f;
    global_->是否动态模糊 = false;
    global_->是否屏幕抖动 = true;
    global_->是否练习场关闭暴击 = true;
    global_->主界面序号 = 4;
    global_->摇杆模式 = 1;
    // Set on the record and not on the global object, so it shows that a save keeps the settings
    // it does not collect from there.
    Script::存档实例设置->是否无尽匹配乱入 = true;
    Script::保存存档("设置");

    // Comparing whole records also checks that fields not listed here still hold their defaults
    // after the save.
    存档类设置 expected;
    expected.背景音量 = 0.2f;
    expected.音效音量 = 0.3f;
    expected.是否动态模糊 = false;
    expected.是否屏幕抖动 = true;
    expected.是否练习场关闭暴击 = true;
    expected.是否无尽匹配乱入 = true;
    expected.主界面序号 = 4;
    expected.摇杆模式 = 1;
    EXPECT_EQ(*SaveSystem::读取设置存档(), expected);
}

TEST_F(SaveLoadTest, SettingsReadCopiesTheSevenOptionsIntoTheGlobalState) {
    存档类设置 file;
    file.背景音量 = 0.6f;
    file.音效音量 = 0.0f;
    file.是否动态模糊 = false;
    file.是否屏幕抖动 = false;
    file.是否练习场关闭暴击 = true;
    file.主界面序号 = 2;
    file.摇杆模式 = 1;
    ASSERT_TRUE(SaveSystem::创建具体存档(file));
    // The opposite of what the file holds, so the false values checked below cannot be leftovers.
    global_->是否动态模糊 = true;
    global_->是否屏幕抖动 = true;
    Script::读取存档("设置");
    EXPECT_EQ(global_->背景音量, 0.6f);
    EXPECT_EQ(global_->音效音量, 0.0f);
    EXPECT_FALSE(global_->是否动态模糊);
    EXPECT_FALSE(global_->是否屏幕抖动);
    EXPECT_TRUE(global_->是否练习场关闭暴击);
    EXPECT_EQ(global_->主界面序号, 2);
    EXPECT_EQ(global_->摇杆模式, 1);
    EXPECT_EQ(*Script::存档实例设置, file);
}

TEST_F(SaveLoadTest, PlaySectionIsWrittenAsItIsAndReplacedByTheFile) {
    Script::存档实例玩法->群雄大战最高分 = 321;
    Script::保存存档("玩法");
    auto saved = SaveSystem::读取玩法存档();
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(*saved, *Script::存档实例玩法);

    // Changes only the loaded copy and its file. The record in memory still has the old value
    // until the read, so 50 can arrive only by way of the file, while 321 shows that the rest of
    // the section came along.
    saved->无尽试炼最高层 = 50;
    ASSERT_TRUE(SaveSystem::创建具体存档(*saved));
    Script::读取存档("玩法");
    EXPECT_EQ(Script::存档实例玩法->无尽试炼最高层, 50);
    EXPECT_EQ(Script::存档实例玩法->群雄大战最高分, 321);
}

// Pins the values of DefaultPlayRecord, from which SetUp fills the record. A run starts at floor 1
// with full health and blessing lists already sized to 12 zeros.
TEST_F(SaveLoadTest, PlayRecordStartsWithTheRunDefaults) {
    const 存档类玩法& play = *Script::存档实例玩法;
    EXPECT_EQ(play.无尽当前奥义点, 2);
    EXPECT_EQ(play.无尽当前血量比例, 1.0f);
    EXPECT_EQ(play.无尽试炼当前层, 1);
    EXPECT_EQ(play.无尽试炼小祝福, std::vector<int>(12, 0));
    EXPECT_EQ(play.无尽试炼中祝福, std::vector<int>(12, 0));
    EXPECT_EQ(play.无尽试炼大祝福, std::vector<int>(12, 0));
    EXPECT_EQ(play.强者挑战最高分, std::vector<int>(42, 0));
    EXPECT_EQ(play.无尽当前能量, 0.0f);
    EXPECT_TRUE(play.肉鸽整型存档数据.empty());
}

TEST_F(SaveLoadTest, MissingFilesChangeNothing) {
    global_->金币数量 = 17;
    global_->背景音量 = 0.4f;
    global_->是否解锁叉子 = true;
    global_->抽奖池当前充能[0] = 3;
    Script::存档实例玩法->无尽试炼最高层 = 8;
    // Copies of the shared pointers, compared by identity later: with no file to read, each record
    // must remain the very same object, not be replaced by an equal one.
    const auto base = Script::存档实例基本;
    const auto settings = Script::存档实例设置;
    const auto reward = Script::存档实例奖励;
    const auto play = Script::存档实例玩法;

    for (const char* section : {"基本", "设置", "奖励", "玩法"}) Script::读取存档(section);

    EXPECT_EQ(Script::存档实例基本, base);
    EXPECT_EQ(Script::存档实例设置, settings);
    EXPECT_EQ(Script::存档实例奖励, reward);
    EXPECT_EQ(Script::存档实例玩法, play);
    EXPECT_EQ(play->无尽试炼最高层, 8);
    EXPECT_EQ(global_->金币数量, 17);
    EXPECT_EQ(global_->背景音量, 0.4f);
    EXPECT_TRUE(global_->是否解锁叉子);
    EXPECT_EQ(global_->抽奖池当前充能[0], 3);
}

TEST_F(SaveLoadTest, DamagedSectionFileKeepsTheGlobalValues) {
    global_->金币数量 = 17;
    // No save has run in this test, so the folder must be made before a file can be written by
    // hand.
    fs::create_directories(SaveSystem::FolderPath());
    std::string damaged = SaveSystem::EncodeSectionFile(R"({"金币数量":5})");
    // Encodes a valid section first and then cuts off its last three bytes, so the loss of the end
    // is the only thing wrong with the file.
    damaged.resize(damaged.size() - 3);
    {
        std::FILE* file = std::fopen(SaveSystem::FilePath(SaveSystem::kBaseFile).c_str(), "wb");
        ASSERT_NE(file, nullptr);
        std::fwrite(damaged.data(), 1, damaged.size(), file);
        std::fclose(file);
    }
    LogCapture log;
    Script::读取存档("基本");
    EXPECT_EQ(global_->金币数量, 17);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "基本部分读档失败"));
    // The damaged data is kept under an added .bad ending, so a failed read does not throw the
    // player's file away.
    EXPECT_TRUE(fs::exists(SaveSystem::FilePath(SaveSystem::kBaseFile) + ".bad"));
}

TEST_F(SaveLoadTest, KeyLayoutAndUnknownNamesDoNothing) {
    const auto keyLayout = Script::存档实例键位;
    for (const char* section : {"键位", "other", ""}) {
        SCOPED_TRACE(section);
        Script::保存存档(section);
        Script::读取存档(section);
    }
    EXPECT_EQ(Script::存档实例键位, keyLayout);
    // Not even the folder may appear, which proves that none of the three names led to a write.
    EXPECT_FALSE(fs::exists(SaveSystem::FolderPath()));
}

TEST_F(SaveLoadTest, WithoutTheGlobalStateSavesAreSkippedAndReadsStillFillTheRecords) {
    world_.DestroyImmediate(global_->gameObject());
    // The component went with its object, so the pointer is cleared rather than left dangling.
    global_ = nullptr;
    ASSERT_EQ(全局管理脚本::Instance, nullptr);

    LogCapture log;
    Script::保存存档("基本");
    EXPECT_FALSE(fs::exists(SaveSystem::FilePath(SaveSystem::kBaseFile)));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "全局管理脚本"));

    存档类基本 file;
    file.金币数量 = 3;
    ASSERT_TRUE(SaveSystem::创建具体存档(file));
    ASSERT_TRUE(SaveSystem::创建具体存档(NewPlayerRewards()));
    Script::读取存档("基本");
    Script::读取存档("奖励");
    // With no global object to copy into, the read still has to replace the records, and must not
    // go through the null Instance on the way.
    EXPECT_EQ(Script::存档实例基本->金币数量, 3);
    EXPECT_EQ(Script::存档实例奖励->是否解锁奖励.size(), 300u);
}

// Marks each static record with a value that differs from its default, so a renewed one can be
// told from a kept one. Creating the script must not reset the play record or the slots, since a
// run in progress would be lost.
TEST_F(SaveLoadTest, CreatingTheScriptRenewsFourRecordsAndKeepsThePlayRecordAndSlots) {
    Script::存档实例基本->金币数量 = 5;
    Script::存档实例设置->主界面序号 = 5;
    Script::存档实例键位->电脑按键 = {1};
    Script::存档实例奖励->奖池抽奖次数 = {1};
    Script::存档实例玩法->无尽试炼最高层 = 5;
    Script::saveB.无尽试炼当前层 = 5;
    const auto play = Script::存档实例玩法;

    auto* first = world_.CreateObject("存档读档")->AddComponent<Script>();
    EXPECT_EQ(Script::Instance, first);
    EXPECT_EQ(*Script::存档实例基本, 存档类基本{});
    EXPECT_EQ(*Script::存档实例设置, 存档类设置{});
    EXPECT_EQ(*Script::存档实例键位, 存档类键位{});
    EXPECT_EQ(*Script::存档实例奖励, 存档类奖励{});
    // Compares the pointers, so the play record must be the same object and not just an equal one.
    EXPECT_EQ(Script::存档实例玩法, play);
    EXPECT_EQ(play->无尽试炼最高层, 5);
    EXPECT_EQ(Script::saveB.无尽试炼当前层, 5);

    // A later copy renews the records too, then goes; the first one stays.
    Script::存档实例基本->金币数量 = 6;
    auto* copy = world_.CreateObject("存档读档(副本)")->AddComponent<Script>();
    EXPECT_EQ(Script::存档实例基本->金币数量, 0);
    // The extra copy is only expected to be gone after the world has advanced one step; its effect
    // on the records is checked before that.
    world_.Step(1.0f / 60);
    EXPECT_EQ(Script::Instance, first);
    EXPECT_EQ(world_.FindObjectsOfType<Script>().size(), 1u);
    (void)copy;
}

TEST_F(SaveLoadTest, SwitchingToTheSameSlotStoresTheRunAndReadsItStraightBack) {
    StartRun(*Script::存档实例玩法);
    // Copied by value, because the switch changes the record that the pointer refers to.
    const 存档类玩法 before = *Script::存档实例玩法;

    LogCapture log;
    // The arguments are the slot being left and the slot being entered, counted from 0. The log
    // counts from 1, so this call is reported as going from 1 to 1.
    Script::无尽试炼切换存档(0, 0);

    // No backup file existed: it was made with three default slots, then slot 0 took the run.
    EXPECT_EQ(Script::saveA, SlotOfRun(before));
    EXPECT_EQ(Script::saveB, EndlessSaveMgr::save);
    EXPECT_EQ(Script::saveC, EndlessSaveMgr::save);
    EndlessSaveMgr::Slots onDisk = EndlessSaveMgr::Load();
    EXPECT_EQ(onDisk[0], SlotOfRun(before));
    // The run holds a boost of 3, but the slot on disk keeps 0 because the switch does not store
    // it.
    EXPECT_EQ(onDisk[0].无尽下局增幅, 0);
    EXPECT_EQ(onDisk[1], EndlessSaveMgr::save);

    // Storing and reading back must be lossless: the slot number is the only field allowed to
    // change, and the boost stays at 3 because the slot's 0 is not copied over it.
    存档类玩法 expected = before;
    expected.无尽当前存档序号 = 0;
    EXPECT_EQ(*Script::存档实例玩法, expected);
    EXPECT_EQ(Script::存档实例玩法->无尽下局增幅, 3);

    for (const char* line : {"从存档1切换到1", "存档：1", "奥义点：4", "当前层数：9", "小祝福：3"})
        EXPECT_TRUE(log.Contains(line)) << line;
    // The play section itself is left for the caller to save.
    EXPECT_FALSE(fs::exists(SaveSystem::FilePath(SaveSystem::kPlayFile)));
}

TEST_F(SaveLoadTest, SwitchingToAnotherSlotContinuesThatSlotsRun) {
    const 存档类无尽备份 other = OtherSlot();
    // Only the middle slot holds a run; the outer two are defaults, so the checks can tell which
    // slot was read and which was written.
    ASSERT_TRUE(EndlessSaveMgr::Save(EndlessSaveMgr::save, other, EndlessSaveMgr::save));
    StartRun(*Script::存档实例玩法);
    const 存档类玩法 before = *Script::存档实例玩法;

    // Leaves slot 2 and enters slot 1: the current run must be stored in 2 before the one in 1
    // replaces it.
    Script::无尽试炼切换存档(2, 1);

    const 存档类玩法& play = *Script::存档实例玩法;
    EXPECT_EQ(play.无尽当前奥义点, other.无尽当前奥义点);
    EXPECT_EQ(play.无尽当前能量, other.无尽当前能量);
    EXPECT_EQ(play.无尽当前血量比例, other.无尽当前血量比例);
    EXPECT_EQ(play.无尽是否再战, other.无尽是否再战);
    EXPECT_EQ(play.无尽试炼当前层, other.无尽试炼当前层);
    EXPECT_EQ(play.无尽试炼小祝福, other.无尽试炼小祝福);
    EXPECT_EQ(play.无尽试炼中祝福, other.无尽试炼中祝福);
    EXPECT_EQ(play.无尽试炼大祝福, other.无尽试炼大祝福);
    EXPECT_EQ(play.无尽下局增幅, 3) << "the slot's boost is never taken";
    EXPECT_EQ(play.无尽当前存档序号, 1);

    EndlessSaveMgr::Slots onDisk = EndlessSaveMgr::Load();
    // Slot 0 takes no part in this switch and has to come through the rewrite of the backup file
    // unchanged.
    EXPECT_EQ(onDisk[0], EndlessSaveMgr::save);
    EXPECT_EQ(onDisk[1], other);
    EXPECT_EQ(onDisk[2], SlotOfRun(before));
}

// Values read from the play file or a backup slot are held to what a run produces before the
// battle uses them (a floor or a blessing level past that overflows the foe's health or loops
// for ever); values inside the bounds come back as they were.
TEST_F(SaveLoadTest, TheRunReadFromAFileIsHeldToWhatTheGameProduces) {
    struct Case {
        const char* name;
        int floor, points, level;
        float ratio;
        int wantFloor, wantPoints, wantLevel;
        float wantRatio;
    };
    const int maxFloor = SaveLimits::kMaxEndlessFloor;
    const int maxLevel = SaveLimits::kMaxBlessingLevel;
    const Case cases[] = {
        {"past every bound", INT_MAX, INT_MAX, 1'000'000, 1e30f, maxFloor, SaveLimits::kMaxUltimatePoints, maxLevel, 1},
        {"below every bound", INT_MIN, -3, -7, -2, 1, 0, 0, 0},
        {"inside the bounds", 451, 3, 12, 0.25f, 451, 3, 12, 0.25f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        存档类玩法 file = Script::DefaultPlayRecord();
        file.无尽试炼当前层 = c.floor;
        file.无尽当前奥义点 = c.points;
        file.无尽当前血量比例 = c.ratio;
        // The three lists have different lengths, 12, 3 and 20, to show that the levels are held
        // to their bounds one by one and no list is cut or padded.
        file.无尽试炼小祝福.assign(12, c.level);
        file.无尽试炼中祝福.assign(3, c.level);
        file.无尽试炼大祝福.assign(20, c.level);
        // The best floor is a record and not part of the current run; it must pass through as it
        // was in every case.
        file.无尽试炼最高层 = 77;
        // Shared by both ways a run can enter the game, the play file and a backup slot, so the
        // two are held to the same bounds.
        auto check = [&](const 存档类玩法& play) {
            EXPECT_EQ(play.无尽试炼当前层, c.wantFloor);
            EXPECT_EQ(play.无尽当前奥义点, c.wantPoints);
            EXPECT_EQ(play.无尽当前血量比例, c.wantRatio);
            EXPECT_EQ(play.无尽试炼小祝福, std::vector<int>(12, c.wantLevel));
            EXPECT_EQ(play.无尽试炼中祝福, std::vector<int>(3, c.wantLevel));
            EXPECT_EQ(play.无尽试炼大祝福, std::vector<int>(20, c.wantLevel));
        };
        ASSERT_TRUE(SaveSystem::创建具体存档(file));
        Script::读取存档("玩法");
        check(*Script::存档实例玩法);
        EXPECT_EQ(Script::存档实例玩法->无尽试炼最高层, 77);

        ASSERT_TRUE(EndlessSaveMgr::Save(EndlessSaveMgr::save, SlotOfRun(file), EndlessSaveMgr::save));
        // Enters slot 1, which holds the unbounded values, and so sends them through the switch
        // instead of the section read.
        Script::无尽试炼切换存档(0, 1);
        check(*Script::存档实例玩法);
    }
}

// Coins are never fewer than none; the most a file can hold is kept as it is.
TEST_F(SaveLoadTest, CoinsReadFromTheBaseFileAreNeverNegative) {
    // The largest int passes unchanged, so there is a lower bound but no upper one.
    for (auto [stored, expected] : {std::pair{-50, 0}, std::pair{INT_MIN, 0}, std::pair{INT_MAX, INT_MAX}}) {
        存档类基本 file;
        file.金币数量 = stored;
        ASSERT_TRUE(SaveSystem::创建具体存档(file));
        Script::读取存档("基本");
        EXPECT_EQ(global_->金币数量, expected) << stored;
    }
}

// Sums that would overflow an int stop at its limits instead. Coins also stop at zero, so 2 and -3
// give 0 and not -1, and the next floor stays at the maximum even when the stored floor is already
// far beyond it.
TEST(SaveLimitsTest, StoredCountsSaturate) {
    EXPECT_EQ(SaveLimits::SaturatingAdd(INT_MAX, 1), INT_MAX);
    EXPECT_EQ(SaveLimits::SaturatingAdd(INT_MIN, -1), INT_MIN);
    EXPECT_EQ(SaveLimits::SaturatingAdd(5, -7), -2);
    EXPECT_EQ(SaveLimits::AddCoins(INT_MAX, 3), INT_MAX);
    EXPECT_EQ(SaveLimits::AddCoins(2, -3), 0);
    EXPECT_EQ(SaveLimits::AddCoins(40, 2), 42);
    EXPECT_EQ(SaveLimits::NextFloor(SaveLimits::kMaxEndlessFloor), SaveLimits::kMaxEndlessFloor);
    EXPECT_EQ(SaveLimits::NextFloor(INT_MAX), SaveLimits::kMaxEndlessFloor);
    EXPECT_EQ(SaveLimits::NextFloor(9), 10);
}

// The first save script of a run removes the temporary files a killed save left in the data and
// save folders; a later script leaves new ones alone.
TEST_F(SaveLoadTest, TheFirstScriptRemovesStaleTemporaryFiles) {
    pid_t child = fork();
    // Uses _exit so the child ends at once, without running the test program's exit handlers or
    // flushing its copied output buffers.
    if (child == 0) _exit(0);
    ASSERT_GT(child, 0);
    // Waiting for the child makes sure its process has ended, so the number used in the file names
    // below belongs to a process that is no longer running.
    waitpid(child, nullptr, 0);
    // With a child numbered 4321 the first path would end in prefs.json.tmp4321-0.
    const std::string suffix = ".tmp" + std::to_string(child) + "-0";
    const std::string stale[] = {engine::DataFolder::FilePath("prefs.json" + suffix),
                                 SaveSystem::FilePath(std::string(SaveSystem::kBaseFile) + suffix),
                                 SaveSystem::FilePath("EndlessSave100.txt" + suffix)};
    fs::create_directories(SaveSystem::FolderPath());
    // Each temporary stream is closed at the end of its statement, so the file is complete on disk
    // before the script looks at it.
    for (const std::string& path : stale) std::ofstream(path) << "half a save";
    // A real save has no temporary ending, so the cleanup must leave it in place.
    const std::string kept = SaveSystem::FilePath(SaveSystem::kBaseFile);
    std::ofstream(kept) << "the save";

    // Makes the next script count as the first of the run.
    Script::Instance = nullptr;
    world_.CreateObject("存档读档")->AddComponent<Script>();
    for (const std::string& path : stale) EXPECT_FALSE(fs::exists(path)) << path;
    EXPECT_TRUE(fs::exists(kept));

    // The same name that was removed a moment ago now has to stay, because an earlier script
    // already exists and the cleanup belongs to the first one only.
    std::ofstream(stale[0]) << "half a save";
    world_.CreateObject("存档读档")->AddComponent<Script>();
    EXPECT_TRUE(fs::exists(stale[0]));
}

TEST_F(SaveLoadTest, SwitchingOutsideTheThreeSlots) {
    StartRun(*Script::存档实例玩法);
    const 存档类玩法 before = *Script::存档实例玩法;

    // To slot 5: the run is stored in the current slot and continues from its own snapshot.
    LogCapture log;
    Script::无尽试炼切换存档(1, 5);
    存档类玩法 expected = before;
    // The requested number is stored as given, without being forced into the range 0 to 2.
    expected.无尽当前存档序号 = 5;
    EXPECT_EQ(*Script::存档实例玩法, expected);
    EXPECT_EQ(EndlessSaveMgr::Load()[1], SlotOfRun(before));
    EXPECT_TRUE(log.Contains("从存档2切换到6"));
    EXPECT_TRUE(log.Contains("存档：6"));

    // From slot 7: no slot takes the run, but the slots are still written back.
    const 存档类无尽备份 other = OtherSlot();
    // All three slots hold the same run, so a write to any of them by the switch from slot 7 would
    // be visible.
    ASSERT_TRUE(EndlessSaveMgr::Save(other, other, other));
    Script::无尽试炼切换存档(7, 0);
    EndlessSaveMgr::Slots onDisk = EndlessSaveMgr::Load();
    EXPECT_EQ(onDisk[0], other);
    EXPECT_EQ(onDisk[1], other);
    EXPECT_EQ(onDisk[2], other);
    // Entering slot 0 still works although the slot being left does not exist: the run continues
    // at floor 20.
    EXPECT_EQ(Script::存档实例玩法->无尽试炼当前层, other.无尽试炼当前层);
    EXPECT_EQ(Script::存档实例玩法->无尽当前存档序号, 0);
}

TEST_F(SaveLoadTest, SwitchLogReadsAShortBlessingListWithoutFailing) {
    StartRun(*Script::存档实例玩法);
    // The log shows the second blessing, so a list with no entries and one with a single entry are
    // both too short for it. The text for "none yet" is expected instead, and the list itself must
    // come back without padding.
    for (std::vector<int> blessings : {std::vector<int>{}, std::vector<int>{4}}) {
        Script::存档实例玩法->无尽试炼小祝福 = blessings;
        LogCapture log;
        Script::无尽试炼切换存档(0, 0);
        EXPECT_TRUE(log.Contains("小祝福：暂无"));
        EXPECT_EQ(Script::存档实例玩法->无尽试炼小祝福, blessings);
    }
}

}  // namespace
