#pragma once
#include <string>

#include "fighter/攻击特效脚本.h"
#include "fighter/角色钩子.h"

// Every attack object of Jastrel, told apart by its clip: the water gathering of skill one, the
// steered and the hunting sharks, the surfacing, falling and rising sharks, the two pools and the
// swap splash.
class Jastrel特效脚本 : public 攻击特效脚本 {
    ENGINE_COMPONENT(Jastrel特效脚本)
public:
    int 强者一技能计数 = 0;  // the hunting shark's passes

    INKSTORM_OVERRIDES(Update, B动画事件, 命中回调)

    void 鲨鱼移动(float a, float b);
    void 鲨鱼起飞();
    void 鲨鱼生成一技能水潭();
    void 水潭销毁(int a);
    void 水潭重置(int a);
    void 强者鲨鱼追踪();
    void 强者鲨鱼移动(float a, float b);
    void 生成一技能鲨鱼升起(float x, float y);
    void 生成二技能鲨鱼升起(float x, float y);

private:
    void 移动(float a, float b, float speed);
};
