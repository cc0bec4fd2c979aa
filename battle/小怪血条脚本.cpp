#include "battle/小怪血条脚本.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/ComponentRegistry.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/SpriteView.h"
#include "engine/TextMesh.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "battle/伤害跳字.h"
#include "fighter/Character.h"

ENGINE_REGISTER_COMPONENT(小怪血条脚本);

namespace {

// The scene's bars in the order they were made. Finding them searches every component of the
// scene, so the list is kept and found again only once an object was made or destroyed.
struct 血条名单 {
    const engine::World* world = nullptr;
    engine::ObjectStamp stamp;
    std::vector<engine::Ref<小怪血条脚本>> bars;
};

const std::vector<engine::Ref<小怪血条脚本>>& 场上血条(const engine::World& w) {
    static 血条名单 kept;
    if (kept.stamp.Renew() || kept.world != &w) {
        kept.world = &w;
        kept.bars.clear();
        for (小怪血条脚本* bar : w.FindObjectsOfType<小怪血条脚本>(true)) kept.bars.emplace_back(bar);
    }
    return kept.bars;
}

engine::SpriteView* 填充贴图of(engine::GameObject& root) {
    engine::SpriteView* found = nullptr;
    root.ForEachInTree([&](engine::GameObject& o) {
        if (!found && o.name == "填充") found = o.GetComponent<engine::SpriteView>();
    });
    return found;
}

// How many digits wide a name draws: a character of three or more UTF-8 bytes (CJK) about two.
size_t 字宽of(const std::string& text) {
    size_t width = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) width += c >= 0xE0 ? 2 : 1;
    return width;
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
    // The bar and its name are only seen: a run that draws nothing keeps them where they are.
    if (engine::Application::drawsNothing) return;
    设置填充(mob->总血量 > 0 ? static_cast<float>(mob->当前血量) / static_cast<float>(mob->总血量) : 0);
    if (engine::Transform* bar = 位置.Get())
        if (engine::Transform* base = mob->底座位置.Get()) {
            engine::Vec3 p = base->position();
            bar->SetPosition({p.x, p.y + 5, 0});
        }
    名称让位();
}

engine::Bounds2D 小怪血条脚本::块(engine::Vec2 中心) const {
    // The bar (its frame, else its fill's full width) and the name over it.
    engine::Vec2 half{满条宽度 / 2, 0.17f};
    if (const engine::Transform* frame = transform()->Find("底框"))
        if (const auto* view = frame->gameObject()->GetComponent<engine::SpriteView>()) half = view->size * 0.5f;
    engine::Bounds2D box{中心 - half, 中心 + half};
    if (const engine::TextMesh* name = 名称_.Get(); name && name->isActiveAndEnabled()) {
        const engine::Bounds2D text = 伤害跳字::文字框(中心 + engine::Vec2{0, k名称高度}, 字宽of(name->text), name->size);
        box = {{std::min(box.min.x, text.min.x), std::min(box.min.y, text.min.y)},
               {std::max(box.max.x, text.max.x), std::max(box.max.y, text.max.y)}};
    }
    return box;
}

void 小怪血条脚本::名称让位() {
    if (!已找名称_) {
        已找名称_ = true;
        if (engine::Transform* child = transform()->Find("名称")) {
            名称_ = child->gameObject()->GetComponent<engine::TextMesh>();
            if (名称_) 名称字高_ = 名称_->size;
        }
    }
    // On a small screen the name grows to a readable size.
    if (engine::TextMesh* name = 名称_.Get(); name && 名称字高_ > 0) {
        name->size = std::max(名称字高_, engine::FieldUnitsForCss(*world(), kMinNameCss, 像素比));
    }
    // The bars update in the order they were made: those before this one stand already. A bar
    // and its name are one block that steps up clear of theirs (never aside: beside another
    // fighter it would stand for the wrong one), so bars keep apart as names do.
    std::vector<engine::Bounds2D> taken;
    for (const engine::Ref<小怪血条脚本>& kept : 场上血条(*world())) {
        const 小怪血条脚本* other = kept.Get();
        if (other == this) break;
        if (other && other->isActiveAndEnabled() && other->是否启用)
            taken.push_back(other->块(other->transform()->position().xy()));
    }
    engine::Transform* self = transform();
    const engine::Vec3 bar = self->position();
    const engine::Bounds2D box = 块(bar.xy());
    const engine::Vec2 centre = box.Center();
    const engine::Vec2 at = taken.empty() ? centre
                                          : 伤害跳字::避让位置(centre, box.Size() * 0.5f, taken,
                                                               std::numeric_limits<float>::infinity());
    if (at.x == centre.x && at.y != centre.y) self->SetPosition({bar.x, bar.y + (at.y - centre.y), bar.z});
    if (engine::TextMesh* name = 名称_.Get()) name->transform()->localPosition = {0, k名称高度, 0};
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
