#pragma once
#include <string>

#include "engine/Object.h"
#include "fighter/Character.h"
#include "fighter/角色钩子.h"

class 人机控制脚本;
class 石堡队长特效脚本;

// The squad captain: a three-hit chain whose second hit throws a stone hand and whose third
// raises an earth wall; skill one mounts a clay figure for up to 4 s (a second press within 5 s
// dismounts with a charging strike); skill two charges and shatters the captain's own wall when it
// is near; the ultimate holds the targets with an earth grab, pummels them and knocks them into a
// bounce wall at the stage edge it faces. Any hit reaction throws it off the clay figure. Frame
// tables in 石堡队长帧表.cpp; the stone hand, the wall, the charge and the ultimate are
// 石堡队长特效脚本 objects.
class 石堡队长 : public Character {
    ENGINE_COMPONENT(石堡队长)
public:
    engine::Ref<石堡队长特效脚本> 绑定土石壁;  // the earth wall of the latest third hit
    int 土石壁出池代数 = -1;                  // the use of that wall object
    float 土石壁被碰撞计时 = 0;
    bool 粘土人乘中 = false;
    float 粘土人骑乘剩余时间 = 0;
    受击状态值 上一帧受击状态;

    INKSTORM_OVERRIDES(Start, 切换上场, Update, 默认状态维护, 霸体更新, 使用普攻, 使用一技能, 使用二技能, 使用秘卷, 使用通灵, 使用奥义, 命中回调, A动画事件,
                       困难人机自定义)

    void 强制下马_受击();
    void 下马处理();
    void 奥义生成石拳弹墙();

    // The wall while it is still this captain's use of the object, active on the stage; else
    // nullptr (and the field is cleared).
    石堡队长特效脚本* 土石壁();
    void 记录土石壁(engine::GameObject* 对象);
    std::string 图标(int i) const;
};
