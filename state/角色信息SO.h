#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "state/角色信息类.h"

// One roster table (fighters, scrolls or summons). A lineup value is the position of a row in
// 角色信息 (not its 序号); -1 is an empty slot.
//
// Tables are content: "tables/<name>.json" in the content folder, an object whose array
// "角色信息" holds one object per row with the fields of 角色信息类 (图标绑定对象 as a template
// name). Templates must be loaded (Resources) before a table that names them.
class 角色信息SO {
public:
    std::vector<角色信息类> 角色信息;

    // The row at `位置`, or nullptr: quietly for -1 (an empty slot), with a warning for any other
    // position outside the table.
    const 角色信息类* 取行(int 位置) const;

    // A table from its text. A text that is not a table (not JSON, nested too deep, no list
    // "角色信息") gives nullopt and an error naming `fileName`. An entry that is not an object
    // stays in place as an empty row, so the positions after it keep their meaning.
    static std::optional<角色信息SO> FromJsonText(std::string_view text, const std::string& fileName);
    // The table named `tableName` from the content folder; an empty table and an error when the
    // file is missing or damaged.
    static 角色信息SO Load(const std::string& tableName);
    // <content folder>/tables/<tableName>.json
    static std::string TablePath(const std::string& tableName);
};
