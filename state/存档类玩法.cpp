/*
 * Converts the play-mode record, nine single values and seven lists, to a JSON object and back.
 * ToJson and ReadJson are matched by key text alone, so a new field needs the same key in both, or
 * it is saved without being loaded again.
 */
#include "state/存档类玩法.h"

#include <nlohmann/json.hpp>

#include "engine/JsonWriter.h"
#include "state/SaveSystem.h"

std::string 存档类玩法::ToJson() const {
    engine::JsonWriter writer;
    writer.BeginObject();
    writer.Key("无尽当前奥义点");
    writer.Value(无尽当前奥义点);
    writer.Key("无尽当前存档序号");
    writer.Value(无尽当前存档序号);
    writer.Key("无尽下局增幅");
    writer.Value(无尽下局增幅);
    writer.Key("无尽当前能量");
    writer.Value(无尽当前能量);
    writer.Key("无尽当前血量比例");
    writer.Value(无尽当前血量比例);
    writer.Key("无尽是否再战");
    writer.Value(无尽是否再战);
    writer.Key("无尽试炼当前层");
    writer.Value(无尽试炼当前层);
    writer.Key("无尽试炼最高层");
    writer.Value(无尽试炼最高层);
    writer.Key("群雄大战最高分");
    writer.Value(群雄大战最高分);
    // The element type picks the WriteList overload: int for the blessings, scores and integer
    // data, float and bool for the last two lists.
    writer.Key("无尽试炼小祝福");
    SaveSystem::WriteList(writer, 无尽试炼小祝福);
    writer.Key("无尽试炼中祝福");
    SaveSystem::WriteList(writer, 无尽试炼中祝福);
    writer.Key("无尽试炼大祝福");
    SaveSystem::WriteList(writer, 无尽试炼大祝福);
    writer.Key("强者挑战最高分");
    SaveSystem::WriteList(writer, 强者挑战最高分);
    writer.Key("肉鸽整型存档数据");
    SaveSystem::WriteList(writer, 肉鸽整型存档数据);
    writer.Key("肉鸽浮点存档数据");
    SaveSystem::WriteList(writer, 肉鸽浮点存档数据);
    writer.Key("肉鸽布尔存档数据");
    SaveSystem::WriteList(writer, 肉鸽布尔存档数据);
    writer.EndObject();
    return writer.Text();
}

// Each key is looked up by itself, so their order in the file does not matter and one bad value
// does not stop the rest. An object holding only 无尽试炼当前层 with 12 sets that field and leaves the
// other fifteen as they were.
void 存档类玩法::ReadJson(const nlohmann::json& object) {
    SaveSystem::ReadIfPresent(object, "无尽当前奥义点", 无尽当前奥义点);
    SaveSystem::ReadIfPresent(object, "无尽当前存档序号", 无尽当前存档序号);
    SaveSystem::ReadIfPresent(object, "无尽下局增幅", 无尽下局增幅);
    SaveSystem::ReadIfPresent(object, "无尽当前能量", 无尽当前能量);
    SaveSystem::ReadIfPresent(object, "无尽当前血量比例", 无尽当前血量比例);
    SaveSystem::ReadIfPresent(object, "无尽是否再战", 无尽是否再战);
    SaveSystem::ReadIfPresent(object, "无尽试炼当前层", 无尽试炼当前层);
    SaveSystem::ReadIfPresent(object, "无尽试炼最高层", 无尽试炼最高层);
    SaveSystem::ReadIfPresent(object, "群雄大战最高分", 群雄大战最高分);
    SaveSystem::ReadIfPresent(object, "无尽试炼小祝福", 无尽试炼小祝福);
    SaveSystem::ReadIfPresent(object, "无尽试炼中祝福", 无尽试炼中祝福);
    SaveSystem::ReadIfPresent(object, "无尽试炼大祝福", 无尽试炼大祝福);
    SaveSystem::ReadIfPresent(object, "强者挑战最高分", 强者挑战最高分);
    SaveSystem::ReadIfPresent(object, "肉鸽整型存档数据", 肉鸽整型存档数据);
    SaveSystem::ReadIfPresent(object, "肉鸽浮点存档数据", 肉鸽浮点存档数据);
    SaveSystem::ReadIfPresent(object, "肉鸽布尔存档数据", 肉鸽布尔存档数据);
}
