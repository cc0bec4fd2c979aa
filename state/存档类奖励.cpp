/*
 * Maps the three reward lists to JSON and back through SaveSystem's list helpers. No length is
 * checked here, so after a load a list is as long as the one stored.
 */
#include "state/存档类奖励.h"

#include <nlohmann/json.hpp>

#include "engine/JsonWriter.h"
#include "state/SaveSystem.h"

std::string 存档类奖励::ToJson() const {
    engine::JsonWriter writer;
    writer.BeginObject();
    writer.Key("是否解锁奖励");
    SaveSystem::WriteList(writer, 是否解锁奖励);
    writer.Key("奖池抽奖次数");
    SaveSystem::WriteList(writer, 奖池抽奖次数);
    writer.Key("备用浮点存档数据");
    SaveSystem::WriteList(writer, 备用浮点存档数据);
    writer.EndObject();
    return writer.Text();
}

void 存档类奖励::ReadJson(const nlohmann::json& object) {
    SaveSystem::ReadIfPresent(object, "是否解锁奖励", 是否解锁奖励);
    SaveSystem::ReadIfPresent(object, "奖池抽奖次数", 奖池抽奖次数);
    SaveSystem::ReadIfPresent(object, "备用浮点存档数据", 备用浮点存档数据);
}
