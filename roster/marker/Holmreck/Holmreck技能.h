#pragma once
#include <string>
#include <vector>

#include "engine/Object.h"
#include "fighter/攻击特效脚本.h"
#include "fighter/角色钩子.h"

namespace engine {
class Transform;
}
class Holmreck;

// Holmreck's skill effects: the thrown kunai of skill one and the normal chain, the kunai throws
// that plant kunai, the kunai dash and the sphere stages. Its frame events act by number whatever
// the clip: boxes, planting, teleporting the owner to the object's reference points and carrying
// grabbed fighters to its hold point.
//
// Object layout (template data): child 0 a flash point, child 2 the reference points 0-7, child 3
// the flash points of 闪光, and a child "抓取位置" the hold point.
class Holmreck技能 : public 攻击特效脚本 {
    ENGINE_COMPONENT(Holmreck技能)
public:
    bool 一技能命中 = false;
    engine::Ref<engine::Transform> 抓取位置;
    std::vector<engine::Ref<Character>> 三段抓取;

    INKSTORM_OVERRIDES(Awake, Update, B动画事件, 命中回调, 抓取回调, OnAnimationEvent)
    void 闪光(int n);
    // Back to the pool: the grabbed list emptied, then the moving root returned as the base does.
    void 对象池销毁1();

    Holmreck* 主人() const;
    // Child `i` of child `group` of the object, or nullptr.
    engine::Transform* 参考点(int group, int i) const;
};

// Holmreck's ultimate: two screen filters, a long grab, large hits, a time stop and the last blow.
class Holmreck奥义 : public 攻击特效脚本 {
    ENGINE_COMPONENT(Holmreck奥义)
public:
    void B动画事件(int 触发帧) override;
};
