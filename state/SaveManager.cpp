#include "state/SaveManager.h"

#include <optional>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "engine/ShortestReal.h"
#include "engine/World.h"
#include "state/SaveLimits.h"

ENGINE_REGISTER_COMPONENT(SaveManager);

engine::Ref<SaveManager> SaveManager::Instance;

namespace {

// The shortest text that reads back as the same float: 1.02f is "1.02".
std::string FloatText(float value) { return engine::ShortestText(value); }

// Sets `key` to `text` and writes the store to disk once; false (with the store's error line) when
// the write failed. The default store saves every change by itself, which would write the file
// twice and hide whether the write went through.
bool StoreString(std::string_view key, std::string_view text) {
    engine::KeyValueStore& store = engine::KeyValueStore::Default();
    store.SetAutoSave(false);
    store.SetString(key, text);
    const bool saved = store.Save();
    store.SetAutoSave(true);
    return saved;
}

// Keeps a ranked record's text aside under the first free of DAMAGED_SAVE_DATA_KEY and that key
// + "1" to "99", as a damaged file goes to the first free ".bad" name: an older copy is never
// replaced. The key it went to, or nullopt (every key taken, or the store not written).
std::optional<std::string> KeepDamagedRecord(std::string_view text) {
    engine::KeyValueStore& store = engine::KeyValueStore::Default();
    const std::string stem = SaveManager::DAMAGED_SAVE_DATA_KEY;
    for (int n = 0; n <= SaveManager::kMaxDamagedCopyNumber; ++n) {
        std::string key = n == 0 ? stem : stem + std::to_string(n);
        if (store.GetRawText(key)) continue;
        if (StoreString(key, text)) return key;
        return std::nullopt;
    }
    return std::nullopt;
}

// "原内容已保存到<key>", or that it could not be.
std::string KeptAsideText(std::string_view text) {
    if (std::optional<std::string> key = KeepDamagedRecord(text)) return "原内容已保存到" + *key;
    return "原内容无法保存到" + std::string(SaveManager::DAMAGED_SAVE_DATA_KEY) + "或其后的空位";
}

}  // namespace

void SaveManager::Awake() {
    Component::Awake();
    SaveManager* current = Instance.Get();
    if (current && current != this) {
        world()->Destroy(gameObject());
        return;
    }
    BecomeInstance();
}

void SaveManager::BecomeInstance() {
    Instance = this;
    if (world()) world()->DontDestroyOnLoad(gameObject());
    LoadSaveData();
}

bool SaveManager::CheckInstance() {
    if (Instance == nullptr) {
        engine::World* world = engine::World::Current();
        if (!world) {
            engine::Log::Error("没有运行中的场景，无法创建SaveManager");
            return false;
        }
        if (SaveManager* found = world->FindObjectOfType<SaveManager>()) {
            found->BecomeInstance();
        } else {
            world->CreateObject("AutoCreate_SaveSystem")->AddComponent<SaveManager>();
            engine::Log::Warning("未找到SaveManager，自动生成");
        }
    }
    SaveManager* instance = Instance.Get();
    if (!instance) return false;
    if (!instance->_currentSaveData) {
        instance->CreateNewEmptySave();
        engine::Log::Warning("_currentSaveData 为空，自动新建存档");
    }
    return true;
}

GameSaveData& SaveManager::Data() {
    if (CheckInstance()) return *Instance->_currentSaveData;
    static GameSaveData detached(CURRENT_SAVE_VERSION);
    return detached;
}

void SaveManager::LoadSaveData() {
    engine::KeyValueStore& store = engine::KeyValueStore::Default();
    // The stored text; a value that is not a string comes as its own JSON text, so that what is
    // kept aside below is what the file held.
    std::optional<std::string> stored = store.GetRawText(SAVE_DATA_KEY);
    if (!stored) {
        CreateNewEmptySave();
        engine::Log::Info("无本地存档，创建全新存档");
        return;
    }
    const std::string& text = *stored;
    int faults = 0;
    std::shared_ptr<GameSaveData> loaded = GameSaveData::FromJson(text, &faults);
    if (loaded && faults > 0) {
        // What was skipped is gone with the next save: the text as it was is kept first.
        engine::Log::Error("排位存档有" + std::to_string(faults) + "处内容无法读取，" + KeptAsideText(text));
    }
    if (!loaded) {
        // Kept aside so that the empty record that replaces it does not silently lose it.
        engine::Log::Error("排位存档已损坏，" + KeptAsideText(text));
        _currentSaveData = nullptr;
        return;
    }
    if (loaded->saveVersion == CURRENT_SAVE_VERSION) {
        _currentSaveData = loaded;
        _currentSaveData->RebuildMapsFromLists();
        engine::Log::Info("读取本地存档成功");
        return;
    }
    float storedVersion = loaded->saveVersion;
    CreateNewEmptySave();
    engine::Log::Info("存档版本不匹配，本地版本" + FloatText(storedVersion) + "，当前游戏版本" +
                      FloatText(CURRENT_SAVE_VERSION) + "，已重置存档");
}

void SaveManager::CreateNewEmptySave() {
    _currentSaveData = std::make_shared<GameSaveData>(CURRENT_SAVE_VERSION);
    Store(*_currentSaveData);
}

bool SaveManager::SaveDataToLocal() {
    // Without an instance there is only the detached stand-in, which must never replace what is stored.
    if (!CheckInstance()) return false;
    return Store(*Instance->_currentSaveData);
}

bool SaveManager::Store(GameSaveData& data) {
    data.RebuildListsFromMaps();
    if (!StoreString(SAVE_DATA_KEY, data.ToJson())) {
        engine::Log::Error("存档保存失败");
        return false;
    }
    engine::Log::Info("存档保存完成");
    return true;
}

std::shared_ptr<RoleBattleData> SaveManager::GetRoleBattleData(const std::string& roleId) {
    GameSaveData& data = Data();
    std::shared_ptr<RoleBattleData> record = data.FindRoleBattle(roleId);
    if (!record) {
        record = std::make_shared<RoleBattleData>();
        data.PutRoleBattle(roleId, record);
    }
    return record;
}

void SaveManager::UpdateRoleBattleRecord(const std::string& roleId, bool isWin) {
    std::shared_ptr<RoleBattleData> record = GetRoleBattleData(roleId);
    record->totalBattleCount = SaveLimits::SaturatingAdd(record->totalBattleCount, 1);
    if (isWin) record->winCount = SaveLimits::SaturatingAdd(record->winCount, 1);
}

std::shared_ptr<RankData> SaveManager::GetRankData() {
    GameSaveData& data = Data();
    if (!data.rankData) data.rankData = std::make_shared<RankData>();
    return data.rankData;
}

void SaveManager::SetRankPoint(int point) { GetRankData()->rankPoint = point; }

void SaveManager::SetWinStreak(int streak) { GetRankData()->winStreak = streak; }

GameSaveData::RoleBattleDic SaveManager::GetAllExistRoleDatas() { return Data().roleBattleDic; }

std::shared_ptr<AchievementData> SaveManager::GetAchievementData(const std::string& achId, int targetProgress) {
    GameSaveData& data = Data();
    std::shared_ptr<AchievementData> record = data.FindAchievement(achId);
    if (!record) {
        record = std::make_shared<AchievementData>(targetProgress);
        data.PutAchievement(achId, record);
    }
    return record;
}

void SaveManager::AddAchievementProgress(const std::string& achId, int addNum, int target) {
    std::shared_ptr<AchievementData> record = GetAchievementData(achId, target);
    record->targetProgress = target;
    if (record->isComplete) return;
    // Added in 64 bits so that a huge step cannot wrap around below the target.
    long long sum = static_cast<long long>(record->currentProgress) + addNum;
    if (sum >= target) {
        record->currentProgress = target;
        record->isComplete = true;
        engine::Log::Info("成就" + achId + "完成，可以领取奖励");
        return;
    }
    record->currentProgress = SaveLimits::SaturatingAdd(record->currentProgress, addNum);
}

void SaveManager::ClaimAchievementReward(const std::string& achId) {
    std::shared_ptr<AchievementData> record = GetAchievementData(achId, 1);
    if (!record->isComplete) {
        engine::Log::Warning("成就" + achId + "未完成，无法领取奖励");
        return;
    }
    if (record->rewardClaimed) {
        engine::Log::Warning("成就" + achId + "奖励已领取过了");
        return;
    }
    record->rewardClaimed = true;
    engine::Log::Info("成就" + achId + "奖励领取成功");
}

void SaveManager::ResetAllSave() {
    if (!CheckInstance()) return;
    Instance->CreateNewEmptySave();
    engine::Log::Info("全部存档已重置");
}

void SaveManager::ResetRoleBattleData() {
    Data().roleBattleDic.clear();
    SaveDataToLocal();
}

void SaveManager::ResetRankData() {
    Data().rankData = std::make_shared<RankData>();
    SaveDataToLocal();
}

void SaveManager::ResetAllAchievement() {
    Data().achievementDic.clear();
    SaveDataToLocal();
}

void SaveManager::PrintAllSaveLog() {
    GameSaveData& data = Data();
    data.RebuildListsFromMaps();
    engine::Log::Info("完整存档：\n" + data.ToIndentedJson());
}
