/*
 * Turns one achievement entry, an id with its record, into JSON and back. Reading is strict about
 * the id, without which the entry is dropped, and lenient about the record, whose lost parts fall
 * back to defaults. The same fault counter is passed through every step, so the caller gets one
 * total.
 */
#include "state/AchievementPair.h"

#include <nlohmann/json.hpp>

#include "engine/JsonWriter.h"
#include "engine/Log.h"
#include "state/SaveSystem.h"

void AchievementPair::WriteJson(engine::JsonWriter& writer) const {
    writer.BeginObject();
    writer.Key("achId");
    writer.Value(achId);
    writer.Key("data");
    (data ? *data : AchievementData{}).WriteJson(writer);
    writer.EndObject();
}

std::optional<AchievementPair> AchievementPair::ReadJson(const nlohmann::json& object, int* faults) {
    // Only an object is searched; for other values the end iterator stands in and the test below
    // returns before id is dereferenced.
    auto id = object.is_object() ? object.find("achId") : object.end();
    if (!object.is_object() || id == object.end() || !id->is_string()) {
        engine::Log::Warning("排位存档中有一条成就没有achId，已跳过");
        if (faults) ++*faults;
        return std::nullopt;
    }
    AchievementPair pair;
    pair.achId = id->get<std::string>();
    // As for the fighters' records: a damaged key name would read as a fresh record.
    const std::string what = "排位存档中成就" + pair.achId;
    SaveSystem::ReportKeyFaults(object, {"achId", "data"}, what, faults);
    auto data = object.find("data");
    // Without "data" there are no inner keys to check, and the record below is a default one.
    if (data != object.end())
        SaveSystem::ReportKeyFaults(*data, {"isComplete", "rewardClaimed", "currentProgress", "targetProgress"}, what,
                                    faults);
    pair.data = std::make_shared<AchievementData>(data != object.end() ? AchievementData::ReadJson(*data, faults)
                                                                       : AchievementData{});
    return pair;
}
