#pragma once
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/GameObject.h"
#include "engine/Object.h"

// One row of a roster table: a fighter, a scroll or a summon. A freshly made row is empty (0,
// empty texts, no object). Scrolls and summons are known by their 图标名称, which a fighter keeps
// as its 绑定秘卷 / 绑定通灵.
class 角色信息类 {
public:
    int 序号 = 0;
    std::string 图标名称;  // icon name; for scrolls and summons also the name the services take
    std::string 展示名称;  // display name
    std::string 图标贴图;  // icon sprite
    engine::Ref<const engine::GameObject> 图标绑定对象;  // the template spawned for this row
    std::string 介绍文案;  // description
    std::string 图标绑定对象名称;  // the template name the table gave ("" for none)

    // Reads a row written as a JSON object with the field names as keys; 图标绑定对象 names a
    // template, looked up in Resources. A field that is missing or of the wrong type keeps its
    // value and is logged (`where` names the row); an unknown template is logged as an error and
    // leaves the row without an object.
    void ReadJson(const nlohmann::json& row, const std::string& where);
};
