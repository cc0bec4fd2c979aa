#pragma once
#include <string>

#include "fighter/Character.h"
#include "fighter/角色钩子.h"

class 人机控制脚本;

// The close-range grab fighter: a five-stage normal chain whose last stages grab, a leaping grab
// (skill one), a dash strike that plants a wooden-man trap (skill two), an upgrade of either
// running skill for 2 ultimate points, the full ultimate for 4, and its own scroll "扦插" (the clip
// "秘卷镇神门"). The frame script (Olvren帧表.cpp) spawns every box; the trap is Olvren特效脚本.
class Olvren : public Character {
    ENGINE_COMPONENT(Olvren)
public:
    bool 二技能是否命中 = false;      // the first strike of skill two hit during this use
    bool 一技能是否抓取命中 = false;  // the landing grab of skill one caught someone during this use

    INKSTORM_OVERRIDES(Start, 切换上场, 霸体更新, 使用普攻, 使用一技能, 使用二技能, 使用秘卷, 使用通灵, 使用奥义, 使用子技能一, 命中回调, 抓取回调, A动画事件,
                       困难人机自定义)

private:
    // Plays stage `阶段` with the clip of the same name from frame `帧`, unflipped.
    void 转阶段(const std::string& 阶段, int 帧 = 0);
};
