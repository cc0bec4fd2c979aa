/*
 * Loads the three roster tables by name when the first pool awakes; a duplicate stops before 读取表,
 * so it reads nothing. Names set in content must arrive before Awake to count there.
 */
#include "state/预制体池.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "state/SingleInstance.h"

ENGINE_REGISTER_COMPONENT(预制体池);

engine::Ref<预制体池> 预制体池::Instance;

void 预制体池::VisitFields(engine::FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("忍者池", 忍者池表名);
    v.Field("秘卷池", 秘卷池表名);
    v.Field("通灵池", 通灵池表名);
}

void 预制体池::Awake() {
    Component::Awake();
    if (!KeepFirstInstance(Instance, *this)) return;
    读取表();
}

void 预制体池::读取表() {
    if (!忍者池表名.empty()) 忍者池 = 角色信息SO::Load(忍者池表名);
    if (!秘卷池表名.empty()) 秘卷池 = 角色信息SO::Load(秘卷池表名);
    if (!通灵池表名.empty()) 通灵池 = 角色信息SO::Load(通灵池表名);
}
