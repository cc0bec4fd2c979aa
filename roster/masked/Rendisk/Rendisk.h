#pragma once
#include <string>

#include "engine/Object.h"
#include "fighter/Character.h"
#include "fighter/角色钩子.h"

namespace engine {
class Animator;
}
class 人机控制脚本;
class Rendisk特效脚本;

// Rendisk: a masked swordsman on a two-level phase and a three-stage combo. Skill two is pressed
// up to three times (phase level one, phase level two, the steerable dash "二技能3段"), each press
// accepted only after a short delay and within a window; from each step skill one (normal attack
// in the strong variant) branches into the matching combo stage, and normal attack leaves the
// phase with "三刀大斩". The second normal stage blocks; a blocked hit arms a counter on skill one
// that lands on the opponent and jumps into the combo's last stage. A moon stands behind it from
// its entrance. Frame tables in Rendisk帧表.cpp; the slashes, the combo's first-stage effect and
// the moon are Rendisk特效脚本 objects.
class Rendisk : public Character {
    ENGINE_COMPONENT(Rendisk)
public:
    float 普攻格挡计时 = 0;
    float 二技能一段虚化计时 = 0;
    float 二技能二段虚化计时 = 0;
    float 二技能一段延时计时 = 0;
    float 二技能二段延时计时 = 0;
    engine::Ref<Character> 格挡追踪敌方;
    engine::Ref<engine::Animator> 虚化特效动画;
    bool 组合技抓取是否命中 = false;
    bool 奥义抓取是否命中 = false;
    bool 组合技追踪是否命中 = false;
    engine::Ref<Rendisk特效脚本> 月亮;
    int 月亮出池代数 = -1;  // the use of the moon object taken last
    bool 普攻格挡是否成功 = false;
    bool 是否单段组合技 = false;

    INKSTORM_OVERRIDES(Start, 切换上场, Update, 霸体更新, 使用普攻, 使用一技能, 使用二技能, 受击事件, 命中回调, 抓取回调, A动画事件, 困难人机自定义)

    // The moon while it is still this fighter's use of the object and active; else nullptr (and
    // the field is cleared).
    Rendisk特效脚本* 当前月亮();
    // A moon from the pool behind the fighter; the previous one goes back to the pool.
    void 新月亮();
    void 月亮变色(const char* 状态);
    bool 人机驱动() const;
    void 虚化结束();
    void 滤镜(int 序号, const std::string& 片段, engine::Vec2 大小);
    void 纯特效(int 序号, const std::string& 片段, float dx, float dy, engine::Vec2 大小 = {1, 1},
             跟随类型值 跟随 = "不跟随");
    void 斩(const char* 片段, float dx, int 序号 = 0);
    engine::Vec2 前方(float dx, float dy) const;
    int 朝向() const { return 攻击方向.x < 0 ? -1 : 1; }
    std::string 图标(int i) const;
};
