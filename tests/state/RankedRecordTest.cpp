/*
 * Checks the ranked record on its whole way: parsed from the key-value store when a SaveManager is
 * created, changed in memory by its static methods, by battle settlement and by achievement
 * progress, and written back as JSON. A test usually puts text into the store, creates the
 * manager, then compares the log, the record in memory and the file as a newly opened store reads
 * it. The manager is found through a static Instance and the first one wins, so loops that load
 * several texts destroy it after each case. Plain setters change memory only, while settlement,
 * season progress and the resets also store.
 */
#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/DataFolder.h"
#include "engine/GameObject.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/headless/ScratchDataFolder.h"
#include "state/BattleResultRecorder.h"
#include "state/GameSaveData.h"
#include "state/SaveManager.h"
#include "state/全局管理脚本.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;

// Compared as text with what is on disk, so key order, spacing and the way the version is printed
// all count. The version must stay equal to SaveManager::CURRENT_SAVE_VERSION.
const char* const kEmptyRecord =
    R"({"saveVersion":1.02,"roleBattleList":[],"rankData":{"rankPoint":0,"winStreak":0},"achievementList":[]})";

// Each test runs in its own scene with its own data folder (and so its own key-value store).
class RankedRecordTest : public testing::Test {
protected:
    static engine::KeyValueStore& Store() { return engine::KeyValueStore::Default(); }
    static std::string Stored() { return Store().GetString(SaveManager::SAVE_DATA_KEY); }
    // What a fresh run would find on disk.
    std::string StoredOnDisk() const {
        // A second store opened on the same file does not see values that the default store holds
        // only in memory, so this tells a real write from a pending one.
        engine::KeyValueStore reopened(folder_.In("prefs.json"));
        return reopened.GetString(SaveManager::SAVE_DATA_KEY);
    }

    SaveManager* CreateSaveManager(const std::string& name = "SaveManager") {
        // The record has been loaded, or created and stored, by the time this returns. A
        // LogCapture meant to see the load must therefore exist before the call.
        return world_.CreateObject(name)->AddComponent<SaveManager>();
    }
    全局管理脚本* CreateGlobal(int reward, int penalty) {
        // Settlement takes its reward and penalty from this object;
        // SettlementWithoutGlobalStateChangesNothing shows that it refuses to run without one.
        auto* global = world_.CreateObject("全局管理")->AddComponent<全局管理脚本>();
        global->获胜积分奖励 = reward;
        global->失败积分惩罚 = penalty;
        return global;
    }

    // Declared before world_, so it is set up first and destroyed last: the objects of the world
    // can use the data folder for as long as they live.
    engine::ScratchDataFolder folder_{"ranked"};
    engine::World world_;
};

TEST_F(RankedRecordTest, StoredFormHasFourKeysInOrderAndMapsInFirstAddedOrder) {
    GameSaveData empty(SaveManager::CURRENT_SAVE_VERSION);
    EXPECT_EQ(empty.ToJson(), kEmptyRecord);

    GameSaveData record(1.02f);
    // "10" goes in before "2" on purpose. The expected text keeps that order, which sorting by
    // number or shortest-first would turn round.
    record.PutRoleBattle("10", std::make_shared<RoleBattleData>(RoleBattleData{3, 2}));
    record.PutRoleBattle("2", std::make_shared<RoleBattleData>(RoleBattleData{1, 0}));
    record.PutRoleBattle("10", std::make_shared<RoleBattleData>(RoleBattleData{4, 3}));  // keeps its place
    auto achievement = std::make_shared<AchievementData>(5);
    achievement->currentProgress = 2;
    record.PutAchievement("赛季成就1", achievement);
    record.rankData->rankPoint = 40;
    record.rankData->winStreak = 2;
    // The Put calls fill the maps, while ToJson writes the lists, so the lists must be rebuilt
    // before the record is written.
    record.RebuildListsFromMaps();
    EXPECT_EQ(record.ToJson(),
              R"({"saveVersion":1.02,"roleBattleList":[{"roleId":"10","data":{"totalBattleCount":4,"winCount":3}},)"
              R"({"roleId":"2","data":{"totalBattleCount":1,"winCount":0}}],"rankData":{"rankPoint":40,"winStreak":2},)"
              R"("achievementList":[{"achId":"赛季成就1","data":{"isComplete":false,"rewardClaimed":false,)"
              R"("currentProgress":2,"targetProgress":5}}]})");
    // The rebuilt list shares the map's records.
    EXPECT_EQ(record.roleBattleList[0].data, record.FindRoleBattle("10"));

    // Parsing fills the lists; the maps that the Find calls use are rebuilt from them in a
    // separate step. The comparisons below go through the pointers because the parsed record has
    // its own objects.
    std::shared_ptr<GameSaveData> back = GameSaveData::FromJson(record.ToJson());
    ASSERT_TRUE(back);
    back->RebuildMapsFromLists();
    EXPECT_EQ(back->ToJson(), record.ToJson());
    EXPECT_EQ(*back->FindRoleBattle("10"), (RoleBattleData{4, 3}));
    EXPECT_EQ(*back->FindAchievement("赛季成就1"), *achievement);
}

TEST_F(RankedRecordTest, NothingStoredCreatesAndStoresAnEmptyRecord) {
    // Starts before the manager is created, since both expected lines are logged during creation.
    LogCapture capture;
    SaveManager* manager = CreateSaveManager();
    EXPECT_EQ(SaveManager::Instance.Get(), manager);
    ASSERT_TRUE(manager->_currentSaveData);
    EXPECT_TRUE(capture.Contains("无本地存档，创建全新存档"));
    EXPECT_TRUE(capture.Contains("存档保存完成"));
    EXPECT_EQ(StoredOnDisk(), kEmptyRecord);
}

TEST_F(RankedRecordTest, VersionIsComparedAsFloat) {
    // Starts with a comma because the loop puts the opening brace and the version in front of it.
    const std::string body =
        R"(,"roleBattleList":[{"roleId":"4","data":{"totalBattleCount":9,"winCount":5}}],)"
        R"("rankData":{"rankPoint":77,"winStreak":3},"achievementList":[]})";
    struct Case {
        const char* version;
        bool accepted;
        const char* shownVersion;
    };
    // The accepted spellings all round to the float nearest 1.02, which is about 1.01999998. The
    // next float is about 1.0000001 times as large and prints as 1.0200001, so that text is
    // already another version. A mismatch resets the record even where the rest of the text is
    // well formed.
    const Case cases[] = {
        {"1.02", true, ""},
        {"1.0199999809265137", true, ""},
        {"1.020000000001", true, ""},
        {"102e-2", true, ""},
        {"1.01", false, "1.01"},
        {"1.03", false, "1.03"},
        {"1.0200001", false, "1.0200001"},  // the next float up
        {"0", false, "0"},
        {"\"1.02\"", false, "0"},  // wrong type: the field keeps its default
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        std::string text = std::string(R"({"saveVersion":)") + c.version + body;
        Store().SetString(SaveManager::SAVE_DATA_KEY, text);
        LogCapture capture;
        auto* manager = CreateSaveManager();
        if (c.accepted) {
            EXPECT_TRUE(capture.Contains("读取本地存档成功"));
            EXPECT_EQ(SaveManager::GetRankData()->rankPoint, 77);
            EXPECT_EQ(SaveManager::GetRoleBattleData("4")->winCount, 5);
            // Equality with the original text shows more than equal values: a rewrite would have
            // turned 102e-2 into 1.02.
            EXPECT_EQ(Stored(), text) << "an accepted record is not rewritten by loading";
        } else {
            EXPECT_TRUE(capture.Contains(std::string("存档版本不匹配，本地版本") + c.shownVersion +
                                         "，当前游戏版本1.02，已重置存档"));
            EXPECT_EQ(SaveManager::GetRankData()->rankPoint, 0);
            EXPECT_EQ(StoredOnDisk(), kEmptyRecord);
        }
        // With the old manager still alive, the next one would not become the Instance and the
        // static getters would go on answering from this case's record. The immediate form is
        // needed because the next case starts without a world step.
        world_.DestroyImmediate(manager->gameObject());
        ASSERT_TRUE(SaveManager::Instance == nullptr);
    }
}

TEST_F(RankedRecordTest, PartialRecordsGetDefaultsAndEntriesWithoutIdAreSkipped) {
    // Holds the ten faults that the log line counts: two role entries without a usable id, the
    // values 3 and null, the winCount of the wrong type, role 0 without data, the three fields
    // missing from 赛季成就2 as one, 赛季成就3 without data, the achievement without an id, and the absent
    // rankData. The repeated id "1" is no fault.
    const std::string text =
        R"({"saveVersion":1.02,"roleBattleList":[)"
        R"({"data":{"totalBattleCount":5,"winCount":5}},)"   // no id
        R"({"roleId":7,"data":{"totalBattleCount":5}},)"     // id of the wrong type
        R"(3,null,)"                                         // not entries at all
        R"({"roleId":"1","data":{"winCount":"x","totalBattleCount":2}},)"
        R"({"roleId":"0"},)"                                 // no record
        R"({"roleId":"1","data":{"totalBattleCount":6,"winCount":1}}],)"  // later one wins
        R"("achievementList":[{"achId":"赛季成就2","data":{"isComplete":true}},{"achId":"赛季成就3"},)"
        R"({"data":{"isComplete":true}}]})";
    Store().SetString(SaveManager::SAVE_DATA_KEY, text);
    LogCapture capture;
    CreateSaveManager();
    EXPECT_TRUE(capture.Contains("读取本地存档成功"));
    // What was skipped is gone with the next save, so the text as it was is kept first.
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "排位存档有10处内容无法读取"));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "排位存档缺少字段\"rankData\""));
    // The whole original text is kept, with the parts that could be read too.
    EXPECT_EQ(Store().GetString(SaveManager::DAMAGED_SAVE_DATA_KEY), text);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "没有roleId"));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "没有achId"));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "winCount"));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "角色0的战绩缺少字段\"data\""));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "成就赛季成就3缺少字段\"data\""));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning,
                                 "成就赛季成就2缺少字段\"rewardClaimed\"、\"currentProgress\"、\"targetProgress\""));

    GameSaveData::RoleBattleDic roles = SaveManager::GetAllExistRoleDatas();
    // Two of the seven array items share the id "1" and one has "0"; the other four are dropped.
    // The later "1" replaces the values {0, 2 battles} of the earlier one but keeps its place, so
    // "1" still comes before "0".
    ASSERT_EQ(roles.size(), 2u);
    EXPECT_EQ(roles[0].first, "1");
    EXPECT_EQ(*roles[0].second, (RoleBattleData{6, 1}));
    EXPECT_EQ(roles[1].first, "0");
    EXPECT_EQ(*roles[1].second, (RoleBattleData{0, 0}));
    EXPECT_EQ(*SaveManager::GetRankData(), (RankData{0, 0}));

    // The 9 does not reach a record that exists already: targetProgress stays at 1, the default
    // used for the missing field.
    AchievementData second = *SaveManager::GetAchievementData("赛季成就2", 9);
    EXPECT_TRUE(second.isComplete);
    EXPECT_FALSE(second.rewardClaimed);
    EXPECT_EQ(second.targetProgress, 1);
    EXPECT_EQ(*SaveManager::GetAchievementData("赛季成就3", 9), AchievementData{});
}

// A damaged key name reads as a missing field: the 3-1 record would become 0-0 and the next save
// would drop the unknown key. Each such entry is a fault named in its own line, and the text as
// it was is kept aside before anything replaces it.
TEST_F(RankedRecordTest, ADamagedKeyNameIsNamedAndTheTextKeptAside) {
    struct Case {
        std::string text;
        const char* line;
    };
    // An entry of the list, in a record that is whole otherwise.
    const auto entry = [](const char* e) {
        return std::string(R"({"saveVersion":1.02,"roleBattleList":[)") + e +
               R"(],"rankData":{"rankPoint":0,"winStreak":0},"achievementList":[]})";
    };
    // A misspelt name is unknown and leaves the proper one missing, yet both are told in one line
    // and counted as one fault, hence the fixed 1 in the loop. An extra field with nothing missing
    // counts as a fault too.
    const Case cases[] = {
        {entry(R"({"roleId":"3","dbta":{"totalBattleCount":4,"winCount":3}})"), "角色3的战绩有未知字段\"dbta\"，缺少字段\"data\""},
        {entry(R"({"roleId":"3","data":{"totalBattleCount":4,"winCoumt":3}})"), "角色3的战绩有未知字段\"winCoumt\"，缺少字段\"winCount\""},
        {entry(R"({"roleId":"3","data":{"totalBattleCount":4,"winCount":3},"extra":1})"), "角色3的战绩有未知字段\"extra\""},
        // The same at the record's root and in its rank: a damaged list name would lose every entry.
        {R"({"saveVersion":1.02,"roleBattleLisv":[],"rankData":{"rankPoint":0,"winStreak":0},"achievementList":[]})",
         "排位存档有未知字段\"roleBattleLisv\"，缺少字段\"roleBattleList\""},
        {R"({"saveVersion":1.02,"roleBattleList":[],"rankData":{"rankPoint":0,"winStreak":0},"achievementList":[],"x":1})",
         "排位存档有未知字段\"x\""},
        {R"({"saveVersion":1.02,"roleBattleList":[],"rankData":{"rankPoimt":40,"winStreak":2},"achievementList":[]})",
         "排位存档的段位数据有未知字段\"rankPoimt\"，缺少字段\"rankPoint\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Frees the first key, so the copy of this case lands there instead of under a numbered
        // key.
        Store().DeleteKey(SaveManager::DAMAGED_SAVE_DATA_KEY);
        Store().SetString(SaveManager::SAVE_DATA_KEY, c.text);
        LogCapture capture;
        CreateSaveManager();
        EXPECT_TRUE(capture.Contains(LogLevel::Warning, c.line));
        EXPECT_TRUE(capture.Contains(LogLevel::Error, "排位存档有1处内容无法读取"));
        EXPECT_EQ(Store().GetString(SaveManager::DAMAGED_SAVE_DATA_KEY), c.text);
        world_.DestroyImmediate(SaveManager::Instance->gameObject());
    }

    // The record as the game writes it has no such fault.
    const std::string whole = R"({"saveVersion":1.02,"roleBattleList":[{"roleId":"3","data":{"totalBattleCount":4,)"
                              R"("winCount":3}}],"rankData":{"rankPoint":0,"winStreak":0},"achievementList":[]})";
    Store().SetString(SaveManager::SAVE_DATA_KEY, whole);
    LogCapture capture;
    CreateSaveManager();
    // A count of zero covers other wording as well: a false alarm on a normal record would fail
    // here whatever it said.
    EXPECT_EQ(capture.Count(LogLevel::Warning), 0);
    EXPECT_EQ(capture.Count(LogLevel::Error), 0);
    EXPECT_EQ(*SaveManager::GetAllExistRoleDatas()[0].second, (RoleBattleData{4, 3}));
}

TEST_F(RankedRecordTest, DamagedRecordIsKeptAsideAndReplacedByAnEmptyOne) {
    // Being valid JSON is not enough: [1,2] and "text" parse but are not objects. The nested
    // brackets are balanced, so that entry is refused for its depth and not for its syntax.
    const std::vector<std::string> damaged = {
        R"({"saveVersion":1.02,)",
        "not json",
        "[1,2]",
        R"("text")",
        "",
        R"({"saveVersion":1.02,"rankData":)" + std::string(70, '[') + std::string(70, ']') + "}",  // too deep
    };
    // Each one damaged in its turn: each is kept under the first free key, the older copies stay.
    for (size_t n = 0; n < damaged.size(); ++n) {
        const std::string& text = damaged[n];
        SCOPED_TRACE(text);
        // The kept copies of earlier rounds are left in the store on purpose, so the free key
        // moves on by one in each round.
        Store().SetString(SaveManager::SAVE_DATA_KEY, text);
        LogCapture capture;
        SaveManager* manager = CreateSaveManager();
        // The first copy takes the plain key and later ones get a number: n = 0 gives the stem
        // alone, n = 1 the stem followed by 1, n = 2 the stem followed by 2.
        const std::string key = std::string(SaveManager::DAMAGED_SAVE_DATA_KEY) + (n == 0 ? "" : std::to_string(n));
        EXPECT_TRUE(capture.Contains(LogLevel::Error, "排位存档已损坏，原内容已保存到" + key));
        // A damaged text leaves the manager without a record. This has to be checked before
        // GetRankData, because that call creates the missing record.
        EXPECT_FALSE(manager->_currentSaveData);
        EXPECT_EQ(Store().GetRawText(key), text);
        for (size_t older = 0; older < n; ++older) {
            const std::string olderKey =
                std::string(SaveManager::DAMAGED_SAVE_DATA_KEY) + (older == 0 ? "" : std::to_string(older));
            EXPECT_EQ(Store().GetRawText(olderKey), damaged[older]) << olderKey;
        }

        // The first access makes the empty record, logs the warning checked next and leaves the
        // empty text on disk in place of the damaged one.
        EXPECT_EQ(SaveManager::GetRankData()->rankPoint, 0);
        EXPECT_TRUE(capture.Contains(LogLevel::Warning, "_currentSaveData 为空，自动新建存档"));
        EXPECT_EQ(StoredOnDisk(), kEmptyRecord);
        world_.DestroyImmediate(manager->gameObject());
    }
}

// An older kept copy is never replaced, on either path that keeps the text: a record that cannot be
// read at all, and one read without what it could not read. The copy goes to the first free key
// (a gap is filled), and with every key taken the line says it could not be kept.
TEST_F(RankedRecordTest, AKeptCopyIsNeverReplacedByTheNextDamagedRecord) {
    const std::string stem = SaveManager::DAMAGED_SAVE_DATA_KEY;
    const std::string unreadable = "not json";
    const std::string faulty = R"({"saveVersion":1.02,"roleBattleLisv":[],"rankData":{"rankPoint":0,"winStreak":0},)"
                               R"("achievementList":[]})";
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> taken;  // keys holding older copies
        std::string expectedKey;         // empty: none free
        const char* line;
    };
    // The plain key plus the numbers 1 to kMaxDamagedCopyNumber, which makes kMaxDamagedCopyNumber
    // + 1 keys. With all of them taken there is nowhere left to keep a copy.
    std::vector<std::string> everyKey{stem};
    for (int n = 1; n <= SaveManager::kMaxDamagedCopyNumber; ++n) everyKey.push_back(stem + std::to_string(n));
    // Both ways of keeping a text are run against the same rule. With the plain key, 1 and 3
    // taken, the copy goes to 2: the search looks for the first free key and not for the one after
    // the highest.
    const Case cases[] = {
        {"unreadable after one copy", unreadable, {stem}, stem + "1", "排位存档已损坏，原内容已保存到"},
        {"unreadable fills the gap", unreadable, {stem, stem + "1", stem + "3"}, stem + "2", "排位存档已损坏，原内容已保存到"},
        {"faulty after one copy", faulty, {stem}, stem + "1", "排位存档有1处内容无法读取，原内容已保存到"},
        {"faulty after two copies", faulty, {stem, stem + "1"}, stem + "2", "排位存档有1处内容无法读取，原内容已保存到"},
        {"unreadable, every key taken", unreadable, everyKey, "", "排位存档已损坏，原内容无法保存到"},
        {"faulty, every key taken", faulty, everyKey, "", "排位存档有1处内容无法读取，原内容无法保存到"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Auto-save is off while the keys are laid out, so a single Save() puts them on disk
        // together. It is on again before the manager loads, as the checks below expect the
        // manager's own changes in the file.
        Store().SetAutoSave(false);
        // Copies left by the previous case would occupy keys that this case counts as free.
        Store().DeleteAll();
        for (const std::string& key : c.taken) Store().SetString(key, "older copy in " + key);
        Store().SetString(SaveManager::SAVE_DATA_KEY, c.text);
        Store().Save();
        Store().SetAutoSave(true);
        LogCapture capture;
        SaveManager* manager = CreateSaveManager();
        // The line and the key are joined to one search text, so a copy reported under a wrong key
        // fails. When no key is free, the line itself carries the message that the text could not
        // be kept.
        EXPECT_TRUE(capture.Contains(LogLevel::Error, c.line + c.expectedKey));
        for (const std::string& key : c.taken) {
            EXPECT_EQ(Store().GetRawText(key), "older copy in " + key) << key;
            // Checked on disk as well as in memory, since an older copy lost from the file would
            // be gone for the next run.
            engine::KeyValueStore reopened(folder_.In("prefs.json"));
            EXPECT_EQ(reopened.GetRawText(key), "older copy in " + key) << key << " on disk";
        }
        if (!c.expectedKey.empty()) {
            EXPECT_EQ(Store().GetRawText(c.expectedKey), c.text);
            engine::KeyValueStore reopened(folder_.In("prefs.json"));
            EXPECT_EQ(reopened.GetRawText(c.expectedKey), c.text) << "on disk";
        }
        world_.DestroyImmediate(manager->gameObject());
    }
}

// A stored record that is not a string at all is kept aside as the file held it, not as "".
TEST_F(RankedRecordTest, ARecordThatIsNotAStringIsKeptAsideAsItsRawText) {
    const std::string prefs = folder_.In("prefs.json");
    for (const std::string raw : {"5", "2.5", "true", R"([1,"x"])", "null"}) {
        SCOPED_TRACE(raw);
        // The stream is a temporary, so the file is closed and complete at the end of this
        // statement, before the store reads it. The literal key has to match
        // SaveManager::SAVE_DATA_KEY. Writing the file directly is what allows a value that is not
        // a string, which SetString could not produce.
        std::ofstream(prefs) << R"({"GameMainSaveData":)" + raw + "}";
        engine::DataFolder::SetOverride(folder_.In("elsewhere"));  // the default store reopens the file
        // Not an idle call: using the default store while the folder points elsewhere makes it
        // leave prefs.json. The next use, after the folder is set back, then reads the text
        // written above and not values from the round before.
        Store();
        engine::DataFolder::SetOverride(folder_.path().string());
        LogCapture capture;
        SaveManager* manager = CreateSaveManager();
        EXPECT_TRUE(capture.Contains(LogLevel::Error, "排位存档已损坏"));
        // The copy is itself stored as a string, so a number 5 in the file comes back as the text
        // "5".
        EXPECT_EQ(Store().GetString(SaveManager::DAMAGED_SAVE_DATA_KEY), raw);
        world_.DestroyImmediate(manager->gameObject());
    }
}

// Found by id through an index: a stored record of many fighters reads and finds each of them.
TEST_F(RankedRecordTest, ARecordOfManyFightersFindsEachByItsId) {
    GameSaveData data(SaveManager::CURRENT_SAVE_VERSION);
    // Record i has i battles and i / 2 wins, so an entry can be told by its values: id 1999 must
    // give 1999 battles and 999 wins. Only id 7 differs, because it is replaced after the loop.
    const int count = 2'000;
    for (int i = 0; i < count; ++i)
        data.PutRoleBattle(std::to_string(i), std::make_shared<RoleBattleData>(RoleBattleData{i, i / 2}));
    data.PutRoleBattle("7", std::make_shared<RoleBattleData>(RoleBattleData{1, 1}));  // replaces in place
    data.RebuildListsFromMaps();
    Store().SetString(SaveManager::SAVE_DATA_KEY, data.ToJson());
    CreateSaveManager();
    GameSaveData::RoleBattleDic roles = SaveManager::GetAllExistRoleDatas();
    ASSERT_EQ(roles.size(), static_cast<size_t>(count));
    // Ids were added in counting order, so position and id agree; the replaced entry still stands
    // at position 7 and the size is still 2000.
    EXPECT_EQ(roles[7].first, "7");
    EXPECT_EQ(*SaveManager::GetRoleBattleData("7"), (RoleBattleData{1, 1}));
    EXPECT_EQ(*SaveManager::GetRoleBattleData("1999"), (RoleBattleData{1999, 999}));
    SaveManager::UpdateRoleBattleRecord("new", true);
    EXPECT_EQ(SaveManager::GetAllExistRoleDatas().size(), static_cast<size_t>(count + 1));
    // Positions run from 0, so index 2000 is the last of 2001 entries: a new fighter goes to the
    // end.
    EXPECT_EQ(SaveManager::GetAllExistRoleDatas()[count].first, "new");
}

TEST_F(RankedRecordTest, FirstInstanceWinsAndSurvivesSceneLoads) {
    // An empty scene is enough: what matters is that loading it clears away the old one, which the
    // first manager has to outlive.
    engine::World::RegisterScene("RankedRecordTest空场景", [](engine::World&) {});
    SaveManager* first = CreateSaveManager("first");
    SaveManager::SetRankPoint(12);  // in memory only
    SaveManager* second = CreateSaveManager("second");
    EXPECT_EQ(SaveManager::Instance.Get(), first);
    // The surplus manager's object is gone after a world step, so looking for it sooner could
    // still find it.
    world_.Step(1.0f / 60);
    EXPECT_EQ(world_.Find("second"), nullptr);
    (void)second;

    world_.LoadScene("RankedRecordTest空场景");
    EXPECT_EQ(SaveManager::Instance.Get(), first);
    EXPECT_EQ(SaveManager::GetRankData()->rankPoint, 12) << "the record is loaded once, at creation";
    EXPECT_EQ(StoredOnDisk(), kEmptyRecord) << "setters do not store";
}

TEST_F(RankedRecordTest, MissingInstanceIsCreatedOnDemand) {
    // No manager is created here and both lists are left out. GetRankData has to make the manager,
    // which then loads this text, so the 30 points show that the stored record was used and not a
    // fresh one.
    Store().SetString(SaveManager::SAVE_DATA_KEY,
                      R"({"saveVersion":1.02,"rankData":{"rankPoint":30,"winStreak":1}})");
    LogCapture capture;
    EXPECT_EQ(SaveManager::GetRankData()->rankPoint, 30);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "未找到SaveManager，自动生成"));
    ASSERT_NE(world_.Find("AutoCreate_SaveSystem"), nullptr);
    EXPECT_EQ(world_.Find("AutoCreate_SaveSystem")->GetComponent<SaveManager>(), SaveManager::Instance.Get());
    // A missing list reads as empty and is written back as one.
    SaveManager::SaveDataToLocal();
    EXPECT_EQ(StoredOnDisk(), R"({"saveVersion":1.02,"roleBattleList":[],"rankData":{"rankPoint":30,"winStreak":1},)"
                              R"("achievementList":[]})");
}

TEST_F(RankedRecordTest, BattleSettlementMovesPointsStreaksAndCounts) {
    struct Case {
        const char* what;
        int points, streak, reward, penalty;
        bool isWin;
        std::vector<std::string> ids;
        int expectedPoints, expectedStreak;
        const char* logLine;
    };
    // The last two rows guard the arithmetic. INT_MAX - 1 plus 5 does not fit in an int and is
    // held at INT_MAX, as is a streak already there. INT_MIN minus INT_MAX does not fit either and
    // ends at the floor of 0, like 5 - 20 in the third row.
    const Case cases[] = {
        {"win", 100, 2, 25, 20, true, {"0", "1", "2"}, 125, 3, "战斗胜利，加分25，当前积分125，连胜3"},
        {"loss", 100, 2, 25, 20, false, {"0", "1", "2"}, 80, 0, "战斗失败，扣分20，当前积分80，连胜已重置"},
        {"loss floors at zero", 5, 4, 25, 20, false, {"0", "1", "2"}, 0, 0, "战斗失败，扣分20，当前积分0，连胜已重置"},
        {"first win", 0, 0, 10, 0, true, {"3", "3", "3"}, 10, 1, "战斗胜利，加分10，当前积分10，连胜1"},
        {"empty ids count too", 50, 0, 0, 0, false, {"", "", "7"}, 50, 0, "战斗失败，扣分0，当前积分50，连胜已重置"},
        {"points held at the int range", INT_MAX - 1, INT_MAX, 5, 0, true, {"0", "1", "2"}, INT_MAX, INT_MAX,
         "连胜2147483647"},
        {"penalty below the int range", INT_MIN, 0, 0, INT_MAX, false, {"0", "1", "2"}, 0, 0, "当前积分0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CreateGlobal(c.reward, c.penalty);
        // Clears the fighters counted in the previous case, since the manager and its record live
        // on through the loop. The points and streak must be set after it, or they would be reset
        // too.
        SaveManager::ResetAllSave();
        SaveManager::SetRankPoint(c.points);
        SaveManager::SetWinStreak(c.streak);

        LogCapture capture;
        BattleResultRecorder::BattleSettle(c.ids[0], c.ids[1], c.ids[2], c.isWin);
        EXPECT_TRUE(capture.Contains(c.logLine));
        EXPECT_TRUE(capture.Contains("战斗结算完成：角色战绩、段位数据已保存"));
        EXPECT_EQ(SaveManager::GetRankData()->rankPoint, c.expectedPoints);
        EXPECT_EQ(SaveManager::GetRankData()->winStreak, c.expectedStreak);

        // Each id position counts one battle, so a repeated id counts several.
        for (const std::string& id : c.ids) {
            // For {"3", "3", "3"} this is 3, so the single record of "3" must show three battles
            // and, after a win, three wins. The loop then checks the same record three times,
            // which does no harm.
            int times = static_cast<int>(std::count(c.ids.begin(), c.ids.end(), id));
            RoleBattleData record = *SaveManager::GetRoleBattleData(id);
            EXPECT_EQ(record.totalBattleCount, times) << id;
            EXPECT_EQ(record.winCount, c.isWin ? times : 0) << id;
        }
        // Stored at once.
        std::shared_ptr<GameSaveData> stored = GameSaveData::FromJson(StoredOnDisk());
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->rankData->rankPoint, c.expectedPoints);
        // The stored list has one entry per distinct id, like the record in memory: one for three
        // times "3", three for "0", "1", "2".
        EXPECT_EQ(stored->roleBattleList.size(), SaveManager::GetAllExistRoleDatas().size());

        // Removes this case's reward and penalty, so that the next CreateGlobal supplies the
        // Instance that settlement reads.
        world_.DestroyImmediate(全局管理脚本::Instance->gameObject());
    }
}

TEST_F(RankedRecordTest, SettlementWithoutGlobalStateChangesNothing) {
    // Also creates the manager, which stores an empty record. The 40 stays in memory, which is why
    // the file is still expected to be empty at the end.
    SaveManager::SetRankPoint(40);
    LogCapture capture;
    BattleResultRecorder::BattleSettle("0", "1", "2", true);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "战斗结算失败：全局管理脚本实例为空"));
    EXPECT_EQ(SaveManager::GetRankData()->rankPoint, 40);
    EXPECT_TRUE(SaveManager::GetAllExistRoleDatas().empty());
    EXPECT_EQ(StoredOnDisk(), kEmptyRecord);
}

TEST_F(RankedRecordTest, AchievementProgressCapsAtTheTargetAndCompletesOnce) {
    struct Step {
        int add, target;
        int expectedProgress, expectedTarget;
        bool expectedComplete;
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;
        int completionLines;
    };
    // In the first row 3 + 4 = 7 is cut to the target 5 and completes. A later step with target 8
    // moves the target, but progress stays 5 and the achievement stays complete. In the fifth row,
    // adding 0 with target 3 pulls progress down from 4 to 3 and completes it. In the last, 1 +
    // INT_MAX would overflow an int, so the cap must apply without forming that sum in an int.
    const Case cases[] = {
        {"3 of 5 plus 4 completes at 5, later only the target moves",
         {{3, 5, 3, 5, false}, {4, 5, 5, 5, true}, {4, 8, 5, 8, true}}, 1},
        {"exactly the target", {{2, 2, 2, 2, true}}, 1},
        {"one step at a time", {{1, 3, 1, 3, false}, {1, 3, 2, 3, false}, {1, 3, 3, 3, true}}, 1},
        {"raising the target before completion", {{4, 5, 4, 5, false}, {1, 10, 5, 10, false}}, 0},
        {"lowering the target below the progress", {{4, 5, 4, 5, false}, {0, 3, 3, 3, true}}, 1},
        {"a huge step does not wrap around", {{1, 5, 1, 5, false}, {INT_MAX, 5, 5, 5, true}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one id, so progress or completion from the case before must be cleared
        // first.
        SaveManager::ResetAllAchievement();
        LogCapture capture;
        for (const Step& step : c.steps) {
            SaveManager::AddAchievementProgress("赛季成就1", step.add, step.target);
            AchievementData data = *SaveManager::GetAchievementData("赛季成就1", 1);
            EXPECT_EQ(data.currentProgress, step.expectedProgress);
            EXPECT_EQ(data.targetProgress, step.expectedTarget);
            EXPECT_EQ(data.isComplete, step.expectedComplete);
        }
        int lines = 0;
        // The comparison adds 1 for a matching line and 0 otherwise. Counting, where Contains
        // would do for presence, is what shows that completion is announced once.
        for (const auto& line : capture.Lines()) lines += line.message == "成就赛季成就1完成，可以领取奖励";
        EXPECT_EQ(lines, c.completionLines);
    }
}

TEST_F(RankedRecordTest, RewardIsClaimedOnceAfterCompletion) {
    LogCapture capture;
    SaveManager::ClaimAchievementReward("赛季成就4");
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "成就赛季成就4未完成，无法领取奖励"));
    // The refused claim has left a record with target 1, and the 20 passed here does not change
    // it.
    EXPECT_EQ(*SaveManager::GetAchievementData("赛季成就4", 20), AchievementData(1));

    SaveManager::AddAchievementProgress("赛季成就4", 1, 1);
    // Drops the earlier refusal, so what is found from here on belongs to the claims below.
    capture.Clear();
    SaveManager::ClaimAchievementReward("赛季成就4");
    EXPECT_TRUE(capture.Contains(LogLevel::Info, "成就赛季成就4奖励领取成功"));
    EXPECT_TRUE(SaveManager::GetAchievementData("赛季成就4", 1)->rewardClaimed);
    // The reward flag is already set, so this claim takes the other refusal and not the one for an
    // unfinished achievement.
    SaveManager::ClaimAchievementReward("赛季成就4");
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "成就赛季成就4奖励已领取过了"));
}

TEST_F(RankedRecordTest, SeasonProgressCountsOnlyInLadderTeamBattles) {
    struct Case {
        const char* mode;
        const char* subMode;
        bool ranked;
        bool counts;
    };
    // Progress counts when mode, sub-mode and the ranked flag all fit. Each of the next three rows
    // breaks one of them, and the last leaves the sub-mode unset.
    const Case cases[] = {
        {"忍术对战", "人机小队", true, true},
        {"忍术对战", "人机单人", true, false},
        {"忍术对战", "人机小队", false, false},
        {"演练模式", "人机小队", true, false},
        {"忍术对战", "", true, false},
    };
    全局管理脚本* global = CreateGlobal(0, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + "/" + c.subMode + (c.ranked ? " ranked" : ""));
        // The first case stores a finished achievement. This reset also writes to disk, so the
        // later cases, which expect an empty stored list, do not read that one.
        SaveManager::ResetAllAchievement();
        global->玩法模式 = 玩法模式值::解析(c.mode);
        global->玩法模式细分 = 玩法细分值::解析(c.subMode);
        global->是否计算积分 = c.ranked;
        LogCapture capture;
        BattleResultRecorder::AddSeasonAchievementProgress("赛季成就5", 1, 1);
        std::shared_ptr<GameSaveData> stored = GameSaveData::FromJson(StoredOnDisk());
        ASSERT_TRUE(stored);
        if (c.counts) {
            EXPECT_TRUE(capture.Contains("赛季成就更新完成 Key:赛季成就5 增加进度1，目标1，已持久化存档"));
            ASSERT_EQ(stored->achievementList.size(), 1u);
            EXPECT_TRUE(stored->achievementList[0].data->isComplete);
        } else {
            // Outside ladder team battles the call returns without a log line, so an empty capture
            // is required and not just the absence of the success line.
            EXPECT_TRUE(capture.Lines().empty());
            EXPECT_TRUE(stored->achievementList.empty());
        }
    }
}

TEST_F(RankedRecordTest, WinRateAndResets) {
    struct Case {
        int total, wins;
        float rate;
    };
    // A total of zero or less gives 0, so there is no division by zero and -3 with 2 wins does not
    // give a negative rate. The quotients 1/4 and 3/3 are exact in a float, which allows the plain
    // equality.
    for (const Case& c : {Case{0, 0, 0.0f}, Case{-3, 2, 0.0f}, Case{4, 1, 0.25f}, Case{3, 3, 1.0f}}) {
        EXPECT_EQ((RoleBattleData{c.total, c.wins}).GetWinRate(), c.rate) << c.total << "/" << c.wins;
    }

    SaveManager::UpdateRoleBattleRecord("5", true);
    SaveManager::AddAchievementProgress("赛季成就6", 1, 10);
    SaveManager::SetRankPoint(60);
    // Puts fighters, achievements and points on disk together, so each reset below can be seen to
    // clear its own part. The setters before it change memory only.
    SaveManager::SaveDataToLocal();

    SaveManager::ResetRoleBattleData();
    std::shared_ptr<GameSaveData> stored = GameSaveData::FromJson(StoredOnDisk());
    EXPECT_TRUE(stored->roleBattleList.empty());
    EXPECT_EQ(stored->achievementList.size(), 1u);

    // Keeps the old rank record alive past the reset. A caller that holds such a pointer goes on
    // seeing 60, so the rank has to be fetched again after a reset.
    std::shared_ptr<RankData> held = SaveManager::GetRankData();
    SaveManager::ResetRankData();
    EXPECT_EQ(SaveManager::GetRankData()->rankPoint, 0);
    EXPECT_EQ(held->rankPoint, 60) << "the reset replaces the record instead of clearing it";
    EXPECT_EQ(GameSaveData::FromJson(StoredOnDisk())->rankData->rankPoint, 0);

    SaveManager::ResetAllAchievement();
    EXPECT_TRUE(GameSaveData::FromJson(StoredOnDisk())->achievementList.empty());

    // Gives the full reset a fighter to remove, as the earlier resets have left the record empty.
    SaveManager::UpdateRoleBattleRecord("5", true);
    LogCapture capture;
    SaveManager::ResetAllSave();
    EXPECT_TRUE(capture.Contains("全部存档已重置"));
    EXPECT_TRUE(SaveManager::GetAllExistRoleDatas().empty());
    EXPECT_EQ(StoredOnDisk(), kEmptyRecord);
}

TEST_F(RankedRecordTest, PrintAllSaveLogShowsTheIndentedRecord) {
    SaveManager::UpdateRoleBattleRecord("2", false);
    LogCapture capture;
    SaveManager::PrintAllSaveLog();
    ASSERT_FALSE(capture.Lines().empty());
    const std::string& line = capture.Lines().back().message;
    // rfind with start position 0 can match only at the beginning, so this tests for a prefix: the
    // label, a line break, then the record indented by four spaces.
    EXPECT_EQ(line.rfind("完整存档：\n{\n    \"saveVersion\": 1.02,", 0), 0u) << line;
    EXPECT_NE(line.find("\"roleId\": \"2\""), std::string::npos);
    EXPECT_EQ(StoredOnDisk(), kEmptyRecord) << "printing does not store";
}

// A ranked save goes to disk in one write of the store, and a write that fails is never reported
// as saved. The store's file name is taken by a folder, so each write of the store fails (and
// logs one line naming the file).
TEST_F(RankedRecordTest, AFailedRankedSaveIsNotReportedAsSavedAndEachSaveWritesTheStoreOnce) {
    const std::string prefs = folder_.In("prefs.json");
    // Creates prefs.json itself as a folder, with a folder inside so that it is not empty.
    std::filesystem::create_directories(prefs + "/taken");
    全局管理脚本* global = CreateGlobal(25, 20);
    // Mode, sub-mode and ranked flag must all fit, or the season progress further down would
    // return without trying to store.
    global->玩法模式 = 玩法::忍术对战;
    global->玩法模式细分 = 玩法细分::人机小队;
    global->是否计算积分 = true;
    // Created before the first capture, so that the failed write of its own initial save is not
    // counted among the writes below.
    CreateSaveManager();
    auto storeWrites = [&](const LogCapture& capture) {
        return std::count_if(capture.Lines().begin(), capture.Lines().end(), [&](const engine::LogLine& line) {
            // The store logs one error per failed write, so counting these lines counts the write
            // attempts. The file path in the text keeps other errors, such as the failed-save
            // message, out of the count.
            return line.level == LogLevel::Error && line.message.find("Cannot write " + prefs) != std::string::npos;
        });
    };

    {
        LogCapture capture;
        SaveManager::SaveDataToLocal();
        EXPECT_EQ(storeWrites(capture), 1);
        EXPECT_TRUE(capture.Contains(LogLevel::Error, "存档保存失败"));
        EXPECT_FALSE(capture.Contains("存档保存完成"));
    }
    {
        LogCapture capture;
        // Three fighters and the rank change here, yet one write is expected: the settlement
        // updates memory first and stores once at the end.
        BattleResultRecorder::BattleSettle("0", "1", "2", true);
        EXPECT_EQ(storeWrites(capture), 1);
        EXPECT_FALSE(capture.Contains("已保存"));
        EXPECT_TRUE(capture.Contains(LogLevel::Error, "角色战绩、段位数据未能保存"));
    }
    {
        LogCapture capture;
        BattleResultRecorder::AddSeasonAchievementProgress("赛季成就5", 1, 1);
        EXPECT_EQ(storeWrites(capture), 1);
        EXPECT_FALSE(capture.Contains("已持久化存档"));
        EXPECT_TRUE(capture.Contains(LogLevel::Error, "赛季成就更新完成 Key:赛季成就5 增加进度1，目标1，但未能保存"));
    }

    // Once the file can be written, the same settlement is stored and says so.
    std::filesystem::remove_all(prefs);
    LogCapture capture;
    BattleResultRecorder::BattleSettle("0", "1", "2", true);
    EXPECT_EQ(capture.Count(LogLevel::Error), 0);
    EXPECT_TRUE(capture.Contains("战斗结算完成：角色战绩、段位数据已保存"));
    std::shared_ptr<GameSaveData> stored = GameSaveData::FromJson(StoredOnDisk());
    ASSERT_TRUE(stored);
    // The settlement that could not be stored still changed the record in memory: 0 + 25 = 25
    // points and streak 1. This second win brings 25 + 25 = 50 and streak 2, so the write that
    // succeeds also carries what the failed one could not.
    EXPECT_EQ(stored->rankData->rankPoint, 50);
    EXPECT_EQ(stored->rankData->winStreak, 2);
}

}  // namespace
