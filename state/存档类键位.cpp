/*
 * Turns the three key-layout lists into JSON text and back.
 */
#include "state/存档类键位.h"

#include <nlohmann/json.hpp>

#include "engine/JsonWriter.h"
#include "state/SaveSystem.h"

std::string 存档类键位::ToJson() const {
    engine::JsonWriter writer;
    writer.BeginObject();
    writer.Key("电脑按键");
    SaveSystem::WriteList(writer, 电脑按键);
    writer.Key("手机键位");
    SaveSystem::WriteList(writer, 手机键位);
    writer.Key("手机按键缩放");
    SaveSystem::WriteList(writer, 手机按键缩放);
    writer.EndObject();
    return writer.Text();
}

// Each list is read on its own and its length taken as it comes, so an index valid in one need not
// be valid in another.
void 存档类键位::ReadJson(const nlohmann::json& object) {
    SaveSystem::ReadIfPresent(object, "电脑按键", 电脑按键);
    SaveSystem::ReadIfPresent(object, "手机键位", 手机键位);
    SaveSystem::ReadIfPresent(object, "手机按键缩放", 手机按键缩放);
}
