/*
 * Deals damage over time to one fighter and flashes its sprite at each tick. 初始化 sets the target,
 * kind, duration and damage share; Update then runs the duration down and the tick timer up, and
 * lets go of the fighter once time is up.
 */
#include "fighter/负面效果脚本.h"

#include "engine/ComponentRegistry.h"
#include "engine/SpriteView.h"
#include "engine/Time.h"
#include "fighter/Character.h"

ENGINE_REGISTER_COMPONENT(负面效果脚本);

namespace {

struct Kind {
    const char* name = nullptr;
    float interval = 0;
    float flashAmount = 0;
    engine::Color flashColor;
};

const Kind kKinds[] = {
    {"中毒", 2.0f, 0.75f, {0.65f, 0, 1, 1}},
    {"中毒2", 1.0f, 0.75f, {0.65f, 0, 1, 1}},
    {"灼烧", 1.5f, 0.7f, {1, 0, 0, 1}},
    {"黑炎", 1.0f, 0.95f, {0, 0, 0, 1}},
};

const Kind* FindKind(const std::string& name) {
    for (const Kind& kind : kKinds)
        if (name == kind.name) return &kind;
    return nullptr;
}

}  // namespace

void 负面效果脚本::VisitFields(engine::FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("持续时间计时", 持续时间计时);
    v.Field("伤害比例", 伤害比例);
    v.Field("效果类型", 效果类型);
}

void 负面效果脚本::初始化(Character* 角色, const std::string& 类型, float 持续时间, float 比例) {
    绑定角色 = 角色;
    效果类型 = 类型;
    伤害比例 = 比例;
    持续时间计时 = 持续时间;
}

void 负面效果脚本::Update() {
    Component::Update();
    Character* fighter = 绑定角色.Get();
    if (!fighter || 持续时间计时 <= 0) return;
    const float dt = engine::Time::deltaTime();
    持续时间计时 -= dt;
    触发时间计时 += dt;

    // A kind without a row in the table runs out its duration without ticking. "中毒" for 5 s ticks
    // at about 2 s and 4 s.
    if (const Kind* kind = FindKind(效果类型); kind && 触发时间计时 >= kind->interval) {
        触发时间计时 = 0;
        if (engine::SpriteView* sprite = fighter->角色贴图.Get()) {
            sprite->material.SetFloat("_FlashAmount", kind->flashAmount);
            sprite->material.SetColor("_FlashColor", kind->flashColor);
        }
        fighter->命中滤镜(0.3f);
        // The fraction is cut off: a share of 0.25 of 1001 gives 250.
        fighter->直接伤害结算(static_cast<int>(伤害比例 * static_cast<float>(fighter->总血量)));
    }

    if (持续时间计时 < 0) 绑定角色 = nullptr;
}
