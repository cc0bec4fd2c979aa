#pragma once
#include <string>
#include <vector>

#include "engine/Object.h"
#include "fighter/攻击特效脚本.h"
#include "fighter/角色钩子.h"

namespace engine {
class Camera;
class ShapeMask;
class SpriteView;
}
class Ilvosk;

// Every effect object of Ilvosk: the planted kunai, the thrown kunai pair, the strikes left behind
// by its teleports, the counter's landing points and sphere, the skill-two explosions and the
// ultimate, which lifts a caught opponent into a scene shown by a second camera.
//
// Object layout (template data): child 2 holds the ultimate's teleport points 0-7, child 3 the
// flash points; children 0 and 1 of the thrown pair are the kunai that fall; the ultimate has the
// children "奥义视角" (a camera, off), "遮罩" (a mask) and "敌方sp0".."敌方sp2" (sprites).
class Ilvosk技能 : public 攻击特效脚本 {
    ENGINE_COMPONENT(Ilvosk技能)
public:
    engine::Ref<::Ilvosk> Ilvosk;
    bool 是否上升 = false;
    engine::Ref<engine::GameObject> 上升子物体;
    float 上升速度 = 0;
    engine::Ref<engine::Camera> 奥义视角;
    bool 奥义是否抓取成功 = false;
    std::string 敌方sp;
    std::vector<std::string> 遮罩sp;
    engine::Ref<engine::ShapeMask> 遮罩;
    std::vector<engine::Ref<engine::SpriteView>> 需设置敌方sp;
    int a = 0;

    INKSTORM_OVERRIDES(VisitFields, Awake, Update, B动画事件, 命中回调, 抓取回调)
    void 闪光(int n);
    void 子物体竖直位移(engine::GameObject* 子物体, float 速度);
    // Child `i` of child `group` of this object, or nullptr.
    engine::Transform* 点(int group, int i) const;
};
