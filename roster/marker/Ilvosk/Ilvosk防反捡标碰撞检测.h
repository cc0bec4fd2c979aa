#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "fighter/角色钩子.h"

namespace engine {
class GameObject;
class TriggerArea;
}
class Ilvosk;

// Ilvosk's counter and pickup trigger, a child of the fighter's root: it picks up the fighter's
// planted kunai that it touches (pausing the kunai dash after each), and, while the counter stance
// is armed, turns an opposing box that reaches the fighter into "防反成功".
class Ilvosk防反捡标碰撞检测 : public engine::Component {
    ENGINE_COMPONENT(Ilvosk防反捡标碰撞检测)
public:
    bool 防反 = false;
    float 迅雷印2段时间 = 0.15f;
    engine::Ref<Ilvosk> 绑定角色;

    INKSTORM_OVERRIDES(VisitFields, Start, OnBoxEnter, OnBoxStay)
    void 接触(engine::TriggerArea* other);

private:
    bool 捡标(std::vector<engine::Ref<engine::GameObject>>& 列表, engine::GameObject* 对象, bool 暂停, int 音效事件);
};

// Turns a flash sprite to a random angle when a clip event calls 旋转.
class Ilvosk闪光 : public engine::Component {
    ENGINE_COMPONENT(Ilvosk闪光)
public:
    void 旋转();
    bool OnAnimationEvent(const std::string& function, const engine::ClipEventArg& arg) override;
};
