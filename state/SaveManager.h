#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Object.h"
#include "state/GameSaveData.h"

// Keeps the ladder record in memory and stores it as JSON in the key-value store under
// "GameMainSaveData". The first SaveManager created becomes Instance, survives scene loads and
// loads the stored record; a later copy destroys its own object. The operations are static: each
// one first makes sure an instance and a record exist (CheckInstance), creating the object
// "AutoCreate_SaveSystem" in the current scene when there is none.
//
// Changes through the setters, UpdateRoleBattleRecord, AddAchievementProgress and
// ClaimAchievementReward stay in memory until the next SaveDataToLocal; the resets store at once.
class SaveManager : public engine::Component {
    ENGINE_COMPONENT(SaveManager)
public:
    static engine::Ref<SaveManager> Instance;
    static constexpr float CURRENT_SAVE_VERSION = 1.02f;
    static constexpr const char* SAVE_DATA_KEY = "GameMainSaveData";
    // Where a stored value that is not valid JSON is kept before an empty record replaces it:
    // this key, or when an older copy holds it, the first free of this key + "1" to "99" (an
    // older copy is never replaced).
    static constexpr const char* DAMAGED_SAVE_DATA_KEY = "GameMainSaveData.bad";
    static constexpr int kMaxDamagedCopyNumber = 99;

    // The record in memory; null until loaded or created.
    std::shared_ptr<GameSaveData> _currentSaveData;

    void Awake() override;

    // Always true once it returns (false only when there is no scene to create the instance in).
    static bool CheckInstance();
    // Loads the stored record into this instance: none stored gives a new empty record (stored at
    // once); another version is replaced by an empty record (stored at once); text that is not
    // valid JSON (or a stored value that is not a string at all) is logged, kept as it was stored
    // under DAMAGED_SAVE_DATA_KEY (or the first free key after it) and leaves this instance
    // without a record. A record with entries or fields that cannot be read is loaded without
    // them, its text kept under such a key first.
    void LoadSaveData();
    // A new empty record of the current version, stored at once.
    void CreateNewEmptySave();

    // Rebuilds both lists from the maps, stores the JSON text and writes the store to disk once;
    // false (with an error line) when the record could not be written.
    static bool SaveDataToLocal();

    // The record of a fighter id, added zeroed when missing (the record itself, not a copy).
    static std::shared_ptr<RoleBattleData> GetRoleBattleData(const std::string& roleId);
    static void UpdateRoleBattleRecord(const std::string& roleId, bool isWin);
    // The live ladder standing.
    static std::shared_ptr<RankData> GetRankData();
    static void SetRankPoint(int point);
    static void SetWinStreak(int streak);
    // A new map with the same entries (the records themselves are shared).
    static GameSaveData::RoleBattleDic GetAllExistRoleDatas();

    // The progress of an achievement id, added (not complete, progress 0, this target) when missing.
    static std::shared_ptr<AchievementData> GetAchievementData(const std::string& achId, int targetProgress);
    // Sets the target; adds progress unless complete, capping at the target and completing there.
    static void AddAchievementProgress(const std::string& achId, int addNum, int target);
    static void ClaimAchievementReward(const std::string& achId);

    static void ResetAllSave();
    static void ResetRoleBattleData();
    static void ResetRankData();
    static void ResetAllAchievement();
    static void PrintAllSaveLog();

private:
    // Makes this instance the one that survives scene loads and loads the stored record.
    void BecomeInstance();
    // Rebuilds the record's lists and writes it under SAVE_DATA_KEY; false when the write failed.
    static bool Store(GameSaveData& data);
    // The instance's record after CheckInstance; a detached empty record when no scene exists, so
    // callers never meet a null.
    static GameSaveData& Data();
};
