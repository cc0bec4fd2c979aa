#pragma once
#include <string>

#include "engine/Object.h"
#include "fighter/攻击特效脚本.h"
#include "fighter/角色钩子.h"

class Character;

// Every effect object of Abrevo: the spike of skill two, skill one's blocks, the enhanced-normal
// projectiles, the sub-skill blocks and the ultimate's sand. The clip playing picks what its frame
// events do (the table in Abrevo特效脚本.cpp). A sub-skill block rides on its character while
// 跟随 is set; the ultimate's drill grows a radial blur while 加强模糊 is set.
class Abrevo特效脚本 : public 攻击特效脚本 {
    ENGINE_COMPONENT(Abrevo特效脚本)
public:
    bool 跟随 = false;
    bool 加强模糊 = false;
    float 模糊强度 = 0;
    engine::Ref<Character> 跟随对方角色;  // the character a sub-skill block sits on

    // Taken from the pool: no following, no blur, no character of an earlier use.
    INKSTORM_OVERRIDES(OnEnable, Update, B动画事件, 命中回调, 抓取回调)

    // The held skill two sets the spike off: it plays "Stavrin刺长按".
    void 爆炸();
};
