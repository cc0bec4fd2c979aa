/*
 * Moves the camera either after a bound fighter or toward a close-up point. 镜头绑定 supplies the
 * fighter and transform that Update needs; without both the camera stands still, even in a
 * close-up. 镜头特写 stores a point, speed and time that replace the follow until the time runs out.
 * The range operations only change limits and offsets, which take effect when Update next reads
 * them.
 */
#include "battle/镜头跟随脚本.h"

#include <algorithm>

#include "battle/战斗通用事件.h"
#include "engine/Camera.h"
#include "engine/ComponentRegistry.h"
#include "engine/Fields.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "fighter/Character.h"
#include "state/全局管理脚本.h"

ENGINE_REGISTER_COMPONENT(镜头跟随脚本);

engine::Ref<镜头跟随脚本> 镜头跟随脚本::Instance;

镜头跟随脚本* 镜头跟随脚本::主镜头() {
    if (镜头跟随脚本* live = Instance.Get()) return live;
    engine::World* world = engine::World::Current();
    if (!world) return nullptr;
    engine::Camera* camera = engine::Camera::FirstActive(*world);
    return camera ? camera->GetComponent<镜头跟随脚本>() : nullptr;
}

void 镜头跟随脚本::Awake() {
    Component::Awake();
    if (Instance == nullptr) Instance = this;
}

void 镜头跟随脚本::VisitFields(engine::FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("前视点数值", 前视点数值);
    v.Field("高度数值", 高度数值);
    v.Field("smoothSpeed", smoothSpeed);
    v.Field("widthX", widthX);
    v.Field("minY", minY);
    v.Field("maxY", maxY);
    v.Field("minX", minX);
    v.Field("maxX", maxX);
}

// Unlike std::clamp, this is defined when the bounds cross. With edges -15 and 15 and widthX 16
// they are 1 and -1, and a value of 0 gives 1.
float 镜头跟随脚本::限位(float value, float lower, float upper) {
    if (value < lower) return lower;
    if (value > upper) return upper;
    return value;
}

void 镜头跟随脚本::镜头绑定(engine::GameObject* 绑定角色) {
    if (!绑定角色) return;
    Character* c = 绑定角色->GetComponent<Character>();
    if (!c) c = 绑定角色->GetComponentInChildren<Character>(true);
    主控角色 = c;
    target = 绑定角色->transform();
}

void 镜头跟随脚本::镜头特写(engine::Vec3 目标点, float 速度, float 时间) { 镜头特写(目标点, 速度, 时间, 0, 0); }

void 镜头跟随脚本::镜头特写(engine::Vec3 目标点, float 速度, float 时间, float 边缘限制, float 底部限制) {
    镜头特写目标点 = 目标点;
    镜头特写速度 = 速度;
    镜头特写时间 = 时间;
    镜头特写x限制 = 边缘限制;
    镜头特写y限制 = 底部限制;
    是否镜头特写 = true;
}

bool 镜头跟随脚本::是否锁定镜头范围() {
    const 战斗通用事件* director = 战斗通用事件::Instance.Get();
    if (!director || !director->是否战斗状态) return false;
    const 全局管理脚本* global = 全局管理脚本::Instance.Get();
    if (!global) return false;
    if (global->玩法模式 == 玩法::群雄大战 && global->是否有2p选人) return true;
    if (global->玩法模式 == 玩法::忍术擂台) return true;
    return global->玩法模式 == 玩法::忍术对战 && global->玩法模式细分.模式() && 是玩家对战(*global->玩法模式细分.模式());
}

void 镜头跟随脚本::重设镜头范围(float 镜头大小, float x1, float y1, float y2) {
    if (是否锁定镜头范围()) return;
    if (战斗通用事件* director = 战斗通用事件::Instance.Get()) director->原始镜头大小 = 镜头大小;
    widthX = x1;
    minY = y1;
    maxY = y2;
}

void 镜头跟随脚本::重设镜头范围(float 镜头大小, float x1, float y1, float y2, float x2) {
    // Tested here as well as in the shorter overload, whose early return would not stop the
    // look-ahead from being changed.
    if (是否锁定镜头范围()) return;
    重设镜头范围(镜头大小, x1, y1, y2);
    前视点数值 = x2;
}

void 镜头跟随脚本::重设聚焦位置(float y) {
    if (是否锁定镜头范围()) return;
    高度数值 = y;
}

void 镜头跟随脚本::镜头设置恢复() {
    if (是否锁定镜头范围()) return;
    widthX = 10;
    minY = 2;
    maxY = 2;
    前视点数值 = 6;
    if (战斗通用事件* director = 战斗通用事件::Instance.Get()) director->原始镜头大小 = 8;
}

void 镜头跟随脚本::Update() {
    Component::Update();
    Character* fighter = 主控角色.Get();
    engine::Transform* followed = target.Get();
    if (!fighter || !followed) return;

    const 战斗通用事件* director = 战斗通用事件::Instance.Get();
    const float left = director ? director->地图x轴边缘[0] : -15;
    const float right = director ? director->地图x轴边缘[1] : 15;
    const float dt = engine::Time::deltaTime();
    engine::Transform* self = transform();
    engine::Vec3 camera = self->position();

    if (!是否镜头特写) {
        engine::Vec3 aim = followed->position();
        // With edges -15 and 15 and widthX 10, x stays within -5 to 5: a fighter at 3 facing 1
        // with look-ahead 6 asks for 9 and gets 5.
        float x = 限位(aim.x + fighter->攻击方向.x * 前视点数值, left + widthX, right - widthX);
        float y = 限位(aim.y + 高度数值, minY, maxY);
        // At smoothSpeed 5 a frame of 1/60 s closes about 8% of the gap; the clamp keeps frames
        // over 0.2 s from overshooting.
        float t = std::clamp(smoothSpeed * dt, 0.0f, 1.0f);
        self->SetPosition({camera.x + (x - camera.x) * t, camera.y + (y - camera.y) * t, camera.z});
        return;
    }

    engine::Vec2 to{镜头特写目标点.x - camera.x, 镜头特写目标点.y - camera.y};
    float distance = to.Length();
    float step = 镜头特写速度 * dt;
    engine::Vec2 next{镜头特写目标点.x, 镜头特写目标点.y};
    // Within one step of the point, the camera lands on it exactly; the second test rules out
    // dividing by zero.
    if (distance > step && distance > 0)
        next = {camera.x + to.x / distance * step, camera.y + to.y / distance * step};
    // A positive edge allowance widens the range on both sides, and only the lower height limit
    // applies in a close-up.
    next.x = 限位(next.x, left + widthX - 镜头特写x限制, right - widthX + 镜头特写x限制);
    next.y = std::max(next.y, minY - 镜头特写y限制);
    self->SetPosition({next.x, next.y, camera.z});

    // Tested before it is lowered, so a close-up of time 0 still moves for one frame.
    if (镜头特写时间 > 0) {
        镜头特写时间 -= dt;
    } else {
        镜头特写时间 = 0;
        是否镜头特写 = false;
    }
}
