/*
 * Turns the settings record into JSON text and reads a parsed object back into it. Both directions
 * spell out the same key strings, so a key renamed on one side only is written but not picked up
 * again.
 */
#include "state/存档类设置.h"

#include <nlohmann/json.hpp>

#include "engine/JsonWriter.h"
#include "state/SaveSystem.h"

std::string 存档类设置::ToJson() const {
    engine::JsonWriter writer;
    writer.BeginObject();
    writer.Key("背景音量");
    writer.Value(背景音量);
    writer.Key("音效音量");
    writer.Value(音效音量);
    writer.Key("是否动态模糊");
    writer.Value(是否动态模糊);
    writer.Key("是否屏幕抖动");
    writer.Value(是否屏幕抖动);
    writer.Key("是否练习场关闭暴击");
    writer.Value(是否练习场关闭暴击);
    // CopySettings does not refresh this field before a save, so the value the record already
    // holds goes out.
    writer.Key("是否无尽匹配乱入");
    writer.Value(是否无尽匹配乱入);
    writer.Key("主界面序号");
    writer.Value(主界面序号);
    writer.Key("摇杆模式");
    writer.Value(摇杆模式);
    writer.EndObject();
    return writer.Text();
}

void 存档类设置::ReadJson(const nlohmann::json& object) {
    SaveSystem::ReadIfPresent(object, "背景音量", 背景音量);
    SaveSystem::ReadIfPresent(object, "音效音量", 音效音量);
    SaveSystem::ReadIfPresent(object, "是否动态模糊", 是否动态模糊);
    SaveSystem::ReadIfPresent(object, "是否屏幕抖动", 是否屏幕抖动);
    SaveSystem::ReadIfPresent(object, "是否练习场关闭暴击", 是否练习场关闭暴击);
    SaveSystem::ReadIfPresent(object, "是否无尽匹配乱入", 是否无尽匹配乱入);
    SaveSystem::ReadIfPresent(object, "主界面序号", 主界面序号);
    SaveSystem::ReadIfPresent(object, "摇杆模式", 摇杆模式);
}
