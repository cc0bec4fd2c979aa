/*
 * Loads a roster table in steps: the table name becomes a path, the file becomes text, and
 * FromJsonText checks the outline before each entry fills its own row. A failed load gives an
 * empty table, for which 取行 answers nullptr at any position.
 */
#include "state/角色信息SO.h"

#include <nlohmann/json.hpp>

#include "engine/AtomicFile.h"
#include "engine/ContentDir.h"
#include "engine/JsonReader.h"
#include "engine/Log.h"

namespace {
// Tables are flat: the root object, its row list and the rows.
constexpr int kMaxTableDepth = 8;
}  // namespace

// The pointer aims into the vector, so it holds only while the table lives and its rows are not
// resized. With 3 rows, 0 to 2 give a row, while 3 and -2 log a warning.
const 角色信息类* 角色信息SO::取行(int 位置) const {
    if (位置 >= 0 && static_cast<size_t>(位置) < 角色信息.size()) return &角色信息[static_cast<size_t>(位置)];
    if (位置 != -1)
        engine::Log::Warning("角色信息表没有第" + std::to_string(位置) + "行（共" + std::to_string(角色信息.size()) + "行）");
    return nullptr;
}

std::optional<角色信息SO> 角色信息SO::FromJsonText(std::string_view text, const std::string& fileName) {
    std::optional<nlohmann::json> root = engine::ParseJson(text, kMaxTableDepth);
    if (!root) {
        engine::Log::Error("角色信息表" + fileName + "读取失败：不是有效的JSON");
        return std::nullopt;
    }
    // The order counts: contains runs before the non-const operator[], which would insert a null
    // entry for a missing key.
    if (!root->is_object() || !root->contains("角色信息") || !(*root)["角色信息"].is_array()) {
        engine::Log::Error("角色信息表" + fileName + "读取失败：缺少行列表\"角色信息\"");
        return std::nullopt;
    }
    const nlohmann::json& rows = (*root)["角色信息"];
    角色信息SO table;
    table.角色信息.resize(rows.size());
    for (size_t i = 0; i < rows.size(); ++i)
        table.角色信息[i].ReadJson(rows[i], fileName + "第" + std::to_string(i) + "行");
    return table;
}

std::string 角色信息SO::TablePath(const std::string& tableName) {
    return engine::ContentDir::FilePath("tables/" + tableName + ".json");
}

角色信息SO 角色信息SO::Load(const std::string& tableName) {
    const std::string path = TablePath(tableName);
    std::optional<std::string> text = engine::ReadWholeFile(path);
    if (!text) {
        engine::Log::Error("角色信息表" + path + "不存在");
        return {};
    }
    std::optional<角色信息SO> table = FromJsonText(*text, path);
    return table ? std::move(*table) : 角色信息SO{};
}
