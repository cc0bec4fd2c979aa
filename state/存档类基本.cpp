/*
 * Turns the base record into a flat JSON object of four keys and back. Both directions spell the
 * same key strings, so a key renamed on one side alone no longer loads its field.
 */
#include "state/存档类基本.h"

#include <nlohmann/json.hpp>

#include "engine/JsonWriter.h"
#include "state/SaveSystem.h"

std::string 存档类基本::ToJson() const {
    engine::JsonWriter writer;
    writer.BeginObject();
    writer.Key("版本号");
    writer.Value(版本号);
    writer.Key("金币数量");
    writer.Value(金币数量);
    writer.Key("纹印数量");
    writer.Value(纹印数量);
    writer.Key("存档验证");
    writer.Value(存档验证);
    writer.EndObject();
    return writer.Text();
}

void 存档类基本::ReadJson(const nlohmann::json& object) {
    SaveSystem::ReadIfPresent(object, "版本号", 版本号);
    SaveSystem::ReadIfPresent(object, "金币数量", 金币数量);
    SaveSystem::ReadIfPresent(object, "纹印数量", 纹印数量);
    SaveSystem::ReadIfPresent(object, "存档验证", 存档验证);
}
