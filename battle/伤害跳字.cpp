#include "battle/伤害跳字.h"

#include "engine/Camera.h"
#include "engine/ComponentRegistry.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/TextMesh.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "state/ObjectPool.h"

ENGINE_REGISTER_COMPONENT(伤害跳字);

void 伤害跳字::Awake() {
    Component::Awake();
    if (文本组件 == nullptr) 文本组件 = GetComponent<engine::TextMesh>();
}

void 伤害跳字::VisitFields(engine::FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("预设颜色0", 预设颜色[0]);
    v.Field("预设颜色1", 预设颜色[1]);
    v.Field("预设颜色2", 预设颜色[2]);
    v.Field("预设颜色3", 预设颜色[3]);
    v.Field("预设颜色4", 预设颜色[4]);
    v.Field("停留时间", 停留时间);
    v.Field("销毁速度", 销毁速度);
    v.Field("移动速度", 移动速度);
    v.Field("字号比例", 字号比例);
}

void 伤害跳字::初始化(int 伤害值, const std::string& 归属, bool 暴击) {
    是否暴击 = 暴击;
    if (!暴击) 停留时间 = 0.2f;  // a critical hit keeps the 0.5 s it came back from the pool with
    if (归属 == "敌方")
        显示(伤害值, 暴击 ? 敌方暴击 : 敌方普通, 暴击 ? 10 : 8);
    else
        显示(伤害值, 暴击 ? 己方暴击 : 己方普通, 暴击 ? 10 : 8);
}

void 伤害跳字::初始化(int 恢复值) {
    停留时间 = 0.6f;
    显示(恢复值, 恢复, 9);
}

void 伤害跳字::显示(int 数值, int 预设, int 字号) {
    颜色 = 预设颜色[static_cast<size_t>(预设)];
    字体大小 = 字号;
    if (engine::TextMesh* text = 文本组件.Get()) {
        text->text = std::to_string(数值);
        text->color = 颜色;
        text->size = static_cast<float>(字号) * 字号比例;
    }
}

void 伤害跳字::Update() {
    Component::Update();
    const float dt = engine::Time::deltaTime();
    if (停留时间 > 0) {
        停留时间 -= dt;
        留在场内();
        return;
    }
    engine::Transform* t = transform();
    t->SetPosition(t->position() + 移动速度 * dt);
    留在场内();
    颜色.a -= 销毁速度 * dt;
    if (engine::TextMesh* text = 文本组件.Get()) text->color = 颜色;
    if (颜色.a <= 0) {
        停留时间 = 默认停留时间;
        ObjectPool::Instance().PushObject(gameObject());
    }
}

void 伤害跳字::留在场内() {
    const engine::World* w = world();
    const engine::Camera* camera = w ? engine::Camera::FirstActive(*w) : nullptr;
    if (!camera) return;
    const engine::TextMesh* text = 文本组件.Get();
    const float half = text ? text->size / 2 : 0;
    const float size = camera->orthographicSize;
    const float ceiling = camera->transform()->position().y + size - 2 * size * 顶部HUD占比 - half;
    engine::Transform* t = transform();
    engine::Vec3 p = t->position();
    if (p.y > ceiling) t->SetPosition({p.x, ceiling, p.z});
}
