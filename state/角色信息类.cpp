/*
 * Fills a roster row from JSON and binds its template lazily: ReadJson checks that the name
 * exists, 名为 stores it, and the first Get swaps it for the object.
 */
#include "state/角色信息类.h"

#include <nlohmann/json.hpp>

#include "engine/JsonReader.h"
#include "engine/Log.h"
#include "engine/Resources.h"

void 角色信息类::ReadJson(const nlohmann::json& row, const std::string& where) {
    if (!row.is_object()) {
        engine::Log::Warning(where + "：不是一行表数据，保留空行");
        return;
    }
    engine::ReadField(row, "序号", 序号);
    engine::ReadField(row, "图标名称", 图标名称);
    engine::ReadField(row, "展示名称", 展示名称);
    engine::ReadField(row, "图标贴图", 图标贴图);
    engine::ReadField(row, "介绍文案", 介绍文案);
    if (!engine::ReadField(row, "图标绑定对象", 图标绑定对象名称)) return;
    // Cleared before the checks, so an empty or unknown name cannot leave the template of an
    // earlier read in place.
    图标绑定对象 = nullptr;
    if (图标绑定对象名称.empty()) return;
    if (!engine::Resources::Has(图标绑定对象名称)) {
        engine::Log::Error(where + "：没有名为" + 图标绑定对象名称 + "的模板");
        return;
    }
    图标绑定对象 = 行模板::名为(图标绑定对象名称);
}

行模板 行模板::名为(std::string name) {
    行模板 named;
    named.name_ = std::move(name);
    return named;
}

const engine::GameObject* 行模板::Get() const {
    // A non-empty name_ means the lookup is still due; once it is cleared, 有 judges by object_
    // alone.
    if (!name_.empty()) {
        object_ = engine::Resources::Load(name_);
        // Looked up once: a template the store replaces later stays alive as it was.
        name_.clear();
    }
    return object_.Get();
}

bool 行模板::有() const { return name_.empty() ? object_ != nullptr : engine::Resources::Has(name_); }
