/*
 * Reads the main camera's world position and drops its z, answering with the caller's point when
 * there is no camera.
 */
#include "fighter/主镜头.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

engine::Vec2 主镜头位置(engine::Vec2 没有镜头时) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera || !camera->gameObject()) return 没有镜头时;
    const engine::Vec3 p = camera->transform()->position();
    return {p.x, p.y};
}
