#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "state/AchievementData.h"
#include "state/AchievementPair.h"
#include "state/RankData.h"
#include "state/RoleBattleData.h"
#include "state/RoleBattlePair.h"

// The ladder record: per-fighter battle counts, the ladder standing and the season achievements.
//
// Stored as compact JSON with exactly four keys in this order:
//   {"saveVersion":1.02,"roleBattleList":[{"roleId":"3","data":{"totalBattleCount":2,"winCount":1}}],
//    "rankData":{"rankPoint":40,"winStreak":2},
//    "achievementList":[{"achId":"赛季成就1","data":{"isComplete":false,"rewardClaimed":false,
//                        "currentProgress":1,"targetProgress":5}}]}
// The lists are what is stored; the maps are the working copies, keyed by id. The maps keep their
// entries in the order the ids were first added, and the lists are rebuilt in that order.

// Records by id in the order the ids were first added, with an index so that finding or putting
// an id takes logarithmic time however many entries a stored record brings.
template <class Record>
class IdDic {
public:
    using Entry = std::pair<std::string, std::shared_ptr<Record>>;
    using value_type = Entry;

    // The record of an id, or null.
    std::shared_ptr<Record> Find(std::string_view id) const {
        auto found = index_.find(id);
        return found == index_.end() ? nullptr : entries_[found->second].second;
    }
    // An id already present keeps its place and takes the new record.
    void Put(const std::string& id, std::shared_ptr<Record> record) {
        auto [found, added] = index_.try_emplace(id, entries_.size());
        if (added) entries_.emplace_back(id, std::move(record));
        else entries_[found->second].second = std::move(record);
    }
    void clear() {
        entries_.clear();
        index_.clear();
    }
    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    const Entry& operator[](size_t i) const { return entries_[i]; }
    typename std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
    typename std::vector<Entry>::const_iterator end() const { return entries_.end(); }

private:
    std::vector<Entry> entries_;
    std::map<std::string, size_t, std::less<>> index_;
};

class GameSaveData {
public:
    using RoleBattleDic = IdDic<RoleBattleData>;
    using AchievementDic = IdDic<AchievementData>;

    GameSaveData() = default;
    explicit GameSaveData(float version) : saveVersion(version) {}

    float saveVersion = 0;
    std::vector<RoleBattlePair> roleBattleList;
    std::shared_ptr<RankData> rankData = std::make_shared<RankData>();
    std::vector<AchievementPair> achievementList;
    RoleBattleDic roleBattleDic;        // not stored
    AchievementDic achievementDic;      // not stored

    // The record of an id in the map, or null.
    std::shared_ptr<RoleBattleData> FindRoleBattle(std::string_view roleId) const;
    std::shared_ptr<AchievementData> FindAchievement(std::string_view achId) const;
    // Puts a record under an id: an id already present keeps its place and takes the new record.
    void PutRoleBattle(const std::string& roleId, std::shared_ptr<RoleBattleData> data);
    void PutAchievement(const std::string& achId, std::shared_ptr<AchievementData> data);

    // Both maps from the lists, in list order (a later duplicate id replaces the earlier record).
    void RebuildMapsFromLists();
    // Both lists from the maps: one new pair per entry, sharing the map's record.
    void RebuildListsFromMaps();

    // The JSON text of the stored fields (the lists as they are; rebuild them first).
    std::string ToJson() const;
    // The same text indented, for the log.
    std::string ToIndentedJson() const;
    // A record from JSON text, or null (and a warning with the reason) when the text is not a JSON
    // object. Missing fields keep their defaults, list entries without an id are skipped, and a
    // field of the wrong type is logged and keeps its default. The maps are left empty. *faults is
    // set to the number of skipped entries and fields of the wrong type.
    static std::shared_ptr<GameSaveData> FromJson(std::string_view text, int* faults = nullptr);
};
