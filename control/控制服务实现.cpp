// control/'s side of what a fighter asks of its controls (fighter/战斗服务.h, 操作接口). It holds
// no state of its own, so it is installed when the library is loaded: a fighter finds its
// computer opponent and joystick with or without a battle.
#include "control/Stick.h"
#include "control/人机控制脚本.h"
#include "engine/GameObject.h"
#include "fighter/Character.h"
#include "fighter/战斗服务.h"

namespace {

class 操作实现 final : public 操作接口 {
public:
    bool 在场() const override { return true; }

    engine::Ref<人机控制脚本> 查找人机(const engine::GameObject& 对象, bool 含子物体) override {
        return 含子物体 ? 对象.GetComponentInChildren<人机控制脚本>(true) : 对象.GetComponent<人机控制脚本>();
    }
    bool 人机启用(const engine::Ref<人机控制脚本>& 人机) override {
        const 人机控制脚本* ai = 人机.Get();
        return ai && ai->是否启用人机;
    }
    void 停用人机(const engine::Ref<人机控制脚本>& 人机) override {
        if (人机控制脚本* ai = 人机.Get()) ai->是否启用人机 = false;
    }
    E_人机难度 人机难度(const engine::Ref<人机控制脚本>& 人机) override {
        const 人机控制脚本* ai = 人机.Get();
        return ai ? ai->人机难度 : E_人机难度::简单;
    }
    Character* 锁定目标(const engine::Ref<人机控制脚本>& 人机) override {
        const 人机控制脚本* ai = 人机.Get();
        return ai ? ai->锁定目标.Get() : nullptr;
    }
    void 改用通用困难逻辑(人机控制脚本& 人机) override {
        if (!人机.困难人机是否通用) 人机.困难人机是否通用 = true;
    }

    engine::Ref<Stick> 查找摇杆(const engine::GameObject& 对象) override { return 对象.GetComponent<Stick>(); }
    engine::Vec2 摇杆方向(const engine::Ref<Stick>& 摇杆) override {
        const Stick* stick = 摇杆.Get();
        return stick ? stick->摇杆方向 : engine::Vec2();
    }
    int 摇杆水平方向(const engine::Ref<Stick>& 摇杆) override {
        const Stick* stick = 摇杆.Get();
        return stick ? stick->摇杆水平方向 : 0;
    }
    bool 三百六十度(const engine::Ref<Stick>& 摇杆) override {
        const Stick* stick = 摇杆.Get();
        return stick && static_cast<int>(stick->摇杆模式) == 1;
    }
};

操作实现 k操作;
const bool k已安装 = (操作接口::安装(&k操作), true);

}  // namespace
