#pragma once
#include <string>

#include "engine/Object.h"
#include "fighter/攻击特效脚本.h"
#include "fighter/角色钩子.h"

class Dastrel;
struct 攻击框行;

// The effect objects of Dastrel: lightning discharges, lightning-blade strikes, the full
// ultimate's burst, fireballs, flying flames and black flames. Each pooled object plays the clip
// its spawner names; the clip's numbered events spawn the boxes (Dastrel特效脚本.cpp holds the
// table). Most of the flame damage and all the lightning discharges are dealt here.
class Dastrel特效脚本 : public 攻击特效脚本 {
    ENGINE_COMPONENT(Dastrel特效脚本)
public:
    int 循环次数 = 0;                      // repeats of "二技能黑炎强化" (4) and "小奥义黑炎持续" (3)
    engine::Ref<Dastrel> 临时绑定角色;
    bool 雷球爆炸 = false;

    // A pooled object starts every use with its own fields cleared.
    INKSTORM_OVERRIDES(OnEnable, B动画事件, 命中回调)

    // ---- helpers of the frame table ----
    // The clip now playing on the object's animator.
    std::string 当前片段() const;
    // A hit row whose x is held inside the stage's x range (地图x轴边缘).
    void 限边生成攻击框(const 攻击框行& 行);
    // An effect of the owner's 技能预制体[序号] at the root + dx × facing, of this object's side.
    void 出特效(int 序号, const char* 片段, float dx);
    void 抖动(抖动类型值 类型, int 参数);
    void 径向模糊(float 强度, float 时间);
    void 反色(float 时间);
    void 黑白化(float 时间);
    // The burst's third hit resumes the owner's stopped full ultimate at frame 85.
    void 恢复奥义();
};
