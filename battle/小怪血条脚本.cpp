#include "battle/小怪血条脚本.h"

#include <algorithm>

#include "engine/ComponentRegistry.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/SpriteView.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "fighter/Character.h"

ENGINE_REGISTER_COMPONENT(小怪血条脚本);

namespace {

engine::SpriteView* 填充贴图of(engine::GameObject& root) {
    engine::SpriteView* found = nullptr;
    root.ForEachInTree([&](engine::GameObject& o) {
        if (!found && o.name == "填充") found = o.GetComponent<engine::SpriteView>();
    });
    return found;
}

}  // namespace

void 小怪血条脚本::Awake() {
    Component::Awake();
    if (位置 == nullptr) 位置 = transform();
    if (贴图 == nullptr) 贴图 = 填充贴图of(*gameObject());
    if (engine::SpriteView* fill = 贴图.Get(); fill && 满条宽度 <= 0) 满条宽度 = fill->size.x;
}

void 小怪血条脚本::VisitFields(engine::FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("蓝条", 蓝条);
    v.Field("蓝条颜色", 蓝条颜色);
}

void 小怪血条脚本::初始化(Character* 角色) {
    绑定角色 = 角色;
    是否启用 = true;
    if (角色 && 角色->角色归属 == "己方")
        if (engine::SpriteView* fill = 贴图.Get()) {
            fill->sprite = 蓝条;
            fill->color = 蓝条颜色;
        }
}

void 小怪血条脚本::Update() {
    Component::Update();
    if (!是否启用) return;
    Character* mob = 绑定角色.Get();
    if (!mob || mob->当前血量 <= 0) {
        是否启用 = false;
        world()->Destroy(gameObject());
        return;
    }
    设置填充(mob->总血量 > 0 ? static_cast<float>(mob->当前血量) / static_cast<float>(mob->总血量) : 0);
    if (engine::Transform* bar = 位置.Get())
        if (engine::Transform* base = mob->底座位置.Get()) {
            engine::Vec3 p = base->position();
            bar->SetPosition({p.x, p.y + 5, 0});
        }
}

void 小怪血条脚本::设置填充(float fill) {
    填充 = std::clamp(fill, 0.0f, 1.0f);
    engine::SpriteView* sprite = 贴图.Get();
    if (!sprite) return;
    // The fill keeps its left end where the full bar starts.
    engine::Transform* t = sprite->transform();
    t->localScale.x = 填充;
    t->localPosition.x = -(1 - 填充) * 满条宽度 / 2;
}
