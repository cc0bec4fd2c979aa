/*
 * Keeps a text label above one fighter. 初始化 binds the fighter and switches the label on; until
 * then Update stops after the base call. From then on each Update rewrites the text and colour and
 * moves the label, until the fighter is gone or dead.
 */
#include "battle/调试文字脚本.h"

#include <cstdio>
#include <string>

#include "engine/ComponentRegistry.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/TextMesh.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "fighter/Character.h"

ENGINE_REGISTER_COMPONENT(调试文字脚本);

void 调试文字脚本::Awake() {
    Component::Awake();
    if (文本 == nullptr) 文本 = GetComponent<engine::TextMesh>();
    if (位置 == nullptr) 位置 = transform();
}

void 调试文字脚本::VisitFields(engine::FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("跟随角色", 跟随角色);
    v.Field("正常颜色", 正常颜色);
    v.Field("无敌颜色", 无敌颜色);
}

void 调试文字脚本::初始化(Character* 角色) {
    绑定角色 = 角色;
    是否启用 = true;
}

std::string 调试文字脚本::状态文本(const Character& 角色) {
    char height[32];
    std::snprintf(height, sizeof height, "%.1f", static_cast<double>(角色.浮空高度));
    return "霸体:" + std::to_string(角色.霸体等级) + "  H:" + height + "\n" + 角色.攻击状态;
}

void 调试文字脚本::Update() {
    Component::Update();
    if (!是否启用) return;
    Character* c = 绑定角色.Get();
    if (!c || c->受击状态 == "死亡") {
        // Cleared before the destroy call, so a further Update on this object would return early.
        是否启用 = false;
        world()->Destroy(gameObject());
        return;
    }
    if (engine::TextMesh* label = 文本.Get()) {
        label->text = 状态文本(*c);
        label->color = c->是否无敌 ? 无敌颜色 : 正常颜色;
    }
    // x comes from the base and only y from the chosen transform: a raised sprite at y 1 puts the
    // label at 6.5.
    engine::Transform* base = c->底座位置.Get();
    engine::Transform* raised = 跟随角色 ? c->角色位置.Get() : base;
    if (engine::Transform* self = 位置.Get(); self && base && raised)
        self->SetPosition({base->position().x, raised->position().y + 5.5f, 0});
}
