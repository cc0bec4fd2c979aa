#pragma once
#include <string>
#include <vector>

#include "engine/Object.h"
#include "fighter/攻击特效脚本.h"
#include "fighter/角色钩子.h"

namespace engine {
class GameObject;
}

// The script of Ulrevin's one effect template: every normal, enhanced normal, skill, sand pit,
// sand recall and ultimate effect of the fighter is an instance of it playing its own clip. It
// adds a vertical motion of one child object, an option to keep itself 3 units ahead of the owner,
// and the frame script (Ulrevin特效帧表.cpp) that spawns every hit and grab box of the fighter,
// starts travel, drops the sand pits through the owner and, with the frame values 900001 and
// 900002, releases the owner's pit references once their windows are over.
//
// The script sits on a child of the effect's root, next to the effect's animator; 子物体 are
// children of that object, named in content (field 子物体).
class Ulrevin特效脚本 : public 攻击特效脚本 {
    ENGINE_COMPONENT(Ulrevin特效脚本)
public:
    // The release events of the two pits.
    static constexpr int k一技能沙坑释放 = 900001;
    static constexpr int k二技能沙坑释放 = 900002;

    std::vector<engine::Ref<engine::GameObject>> 子物体;  // resolved at creation from 子物体名称
    bool 是否跟随角色 = false;
    bool 是否上升 = false;
    engine::Ref<engine::GameObject> 上升子物体;
    float 上升速度 = 0;
    bool 是否设置界限 = false;
    float 界限 = 0;

    std::vector<std::string> 子物体名称;  // authored: names of the children, in order

    INKSTORM_OVERRIDES(VisitFields, Awake)
    // Taken from the pool: the follow and child-motion state of the last use is dropped and the
    // child objects go back to where the template put them.
    INKSTORM_OVERRIDES(OnEnable, Update)
    void B动画事件(int 触发帧) override;  // Ulrevin特效帧表.cpp
    INKSTORM_OVERRIDES(命中回调, 抓取回调)

    void 子物体竖直位移(engine::GameObject* 子物体_, float 速度, bool 是否设置界限_, float 界限_);
    void Ulrevin动画转(const std::string& 动画, int a);

    // 子物体[序号], or nullptr.
    engine::GameObject* 子物体of(int 序号) const;

private:
    std::vector<engine::Vec3> 子物体初始位置;  // local positions at creation
};
