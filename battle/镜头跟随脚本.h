#pragma once
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class Transform;
}
class Character;

// The battle camera follow, on the main camera of the battle scene. Every frame it moves the
// camera after the bound fighter, looking ahead in its facing, kept inside the stage edges of the
// battle director; during a close-up it moves toward a fixed point instead. Times are scaled
// frame times, so a paused game freezes the camera.
//
// The first live follow keeps Instance; 主镜头() also finds it on the main camera.
class 镜头跟随脚本 : public engine::Component {
    ENGINE_COMPONENT(镜头跟随脚本)
public:
    static engine::Ref<镜头跟随脚本> Instance;
    // Instance, else the follow component of the current world's main camera, or nullptr.
    static 镜头跟随脚本* 主镜头();

    engine::Ref<Character> 主控角色;
    engine::Ref<engine::Transform> target;
    bool 是否镜头特写 = false;
    engine::Vec3 镜头特写目标点;
    float 镜头特写速度 = 0;
    float 镜头特写时间 = 0;
    float 镜头特写x限制 = 0;
    float 镜头特写y限制 = 0;
    float 前视点数值 = 6;
    float 高度数值 = 3;
    float smoothSpeed = 5;
    float widthX = 10;
    float minY = 2;
    float maxY = 2;
    float minX = 0;  // scene fields with no part in the behaviour
    float maxX = 0;

    // Follows the fighter found in the object or its children, at the object's own transform.
    void 镜头绑定(engine::GameObject* 绑定角色);

    void 镜头特写(engine::Vec3 目标点, float 速度, float 时间);
    void 镜头特写(engine::Vec3 目标点, float 速度, float 时间, float 边缘限制, float 底部限制);

    // Range operations; ignored during the fight of a two-human battle or the arena.
    void 重设镜头范围(float 镜头大小, float x1, float y1, float y2);
    void 重设镜头范围(float 镜头大小, float x1, float y1, float y2, float x2);
    void 重设聚焦位置(float y);
    void 镜头设置恢复();
    // True while the range operations are ignored.
    static bool 是否锁定镜头范围();

    // Below the lower bound gives the lower bound, otherwise above the upper bound the upper one.
    static float 限位(float value, float lower, float upper);

    void Awake() override;
    void Update() override;
    void VisitFields(engine::FieldVisitor& v) override;
};
