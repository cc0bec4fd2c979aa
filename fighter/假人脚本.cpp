/*
 * Calls engine::Component's hooks directly, so whatever Character does in Awake, Start and Update
 * is skipped.
 */
#include "fighter/假人脚本.h"

#include "engine/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(假人脚本);

void 假人脚本::Awake() {
    engine::Component::Awake();
    查找组件();
}

void 假人脚本::Start() { engine::Component::Start(); }

void 假人脚本::Update() { engine::Component::Update(); }

void 假人脚本::霸体更新() { 霸体等级 = 3; }

void 假人脚本::A动画事件(int) {}
