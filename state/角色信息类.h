#pragma once
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/GameObject.h"
#include "engine/Object.h"

// The template a table row spawns, known by name and looked up in Resources when first used (the
// store builds a template when it is first asked for it, so reading a table builds none). Whether
// there is one is answered without building it.
class 行模板 {
public:
    行模板() = default;
    行模板(std::nullptr_t) {}
    行模板(const engine::GameObject* object) : object_(object) {}
    行模板& operator=(const engine::GameObject* object) {
        *this = 行模板(object);
        return *this;
    }
    行模板& operator=(std::nullptr_t) { return *this = 行模板(); }
    // The template named `name` (which the store has), looked up when first used.
    static 行模板 名为(std::string name);

    const engine::GameObject* Get() const;
    const engine::GameObject* operator->() const { return Get(); }
    const engine::GameObject& operator*() const { return *Get(); }
    explicit operator bool() const { return 有(); }
    bool operator==(std::nullptr_t) const { return !有(); }
    bool operator!=(std::nullptr_t) const { return 有(); }
    operator engine::Ref<const engine::GameObject>() const { return Get(); }

private:
    bool 有() const;

    mutable std::string name_;  // until looked up: the template's name
    mutable engine::Ref<const engine::GameObject> object_;
};

// One row of a roster table: a fighter, a scroll or a summon. A freshly made row is empty (0,
// empty texts, no object). Scrolls and summons are known by their 图标名称, which a fighter keeps
// as its 绑定秘卷 / 绑定通灵.
class 角色信息类 {
public:
    int 序号 = 0;
    std::string 图标名称;  // icon name; for scrolls and summons also the name the services take
    std::string 展示名称;  // display name
    std::string 图标贴图;  // icon sprite
    行模板 图标绑定对象;  // the template spawned for this row
    std::string 介绍文案;  // description
    std::string 图标绑定对象名称;  // the template name the table gave ("" for none)

    // Reads a row written as a JSON object with the field names as keys; 图标绑定对象 names a
    // template, looked up in Resources (and built there when first used). A field that is missing or of the wrong type keeps its
    // value and is logged (`where` names the row); an unknown template is logged as an error and
    // leaves the row without an object.
    void ReadJson(const nlohmann::json& row, const std::string& where);
};
