#pragma once
#include <string>

#include "engine/Object.h"
#include "fighter/Character.h"
#include "fighter/角色钩子.h"

class 人机控制脚本;
class Nerrath技能特效脚本;
class 纯特效脚本;
namespace engine {
class Transform;
}

// The push-and-pull fighter: a three-stage attract skill one whose hold variant grabs one opponent
// and slams it, a repel shockwave (skill two) whose hit raises a bounce wall at the stage edge in
// front of it, with a slide and a grab follow-up, and a two-stage ultimate whose second stage
// takes a second press within a second. The strong variant ("强者") hits harder, gains a bonus
// once below half health and armours itself periodically; the war-mode boss ("群战") keeps its
// armour and has no fourth normal. The frame script is Nerrath帧表.cpp, the effects
// Nerrath技能特效脚本.
class Nerrath : public Character {
    ENGINE_COMPONENT(Nerrath)
public:
    bool 普攻加二 = false;  // the template's choice: "二技能3段" out of "普攻4段"
    bool 二技能滑普攻1 = false;
    bool 普攻抓取 = false;
    bool 一技能3段抓取命中 = false;
    bool 强者半血 = false;
    engine::Ref<engine::Transform> 长按抓取角色;
    engine::Ref<纯特效脚本> 滤镜;
    engine::Ref<Nerrath技能特效脚本> 一技能;
    engine::Ref<Nerrath技能特效脚本> 奥义;
    engine::Ref<Nerrath技能特效脚本> 二技能;
    int 一技能段数 = 0;
    float 二技能滑普攻 = 0;
    float 一技能长按 = 0;
    float 一技能长按1 = 0;
    float 滤镜时间 = 0;
    float 奥义二段 = 0;
    float 强者霸体计时 = 0;

    INKSTORM_OVERRIDES(VisitFields, Start, 切换上场, Update, 霸体更新, 使用普攻, 使用一技能, 使用二技能, 使用奥义, 命中回调, 抓取回调, A动画事件,
                       困难人机自定义)

    // The bounce wall at the stage edge the fighter faces.
    void Varreth生成弹墙();
    // The knock-back speed of the wall for a distance `d` from the fighter to the edge.
    static float 弹墙速度(float d);

    // The effect of a reference while its object is out for this fighter; nullptr otherwise.
    Nerrath技能特效脚本* 在场(const engine::Ref<Nerrath技能特效脚本>& 特效) const;
    纯特效脚本* 在场滤镜() const;
    // The caught opponent's base while that opponent is still on the stage.
    engine::Transform* 抓取目标() const;
    bool 强者() const { return 强化形态 == "强者"; }
    bool 群战() const { return 强化形态 == "群战"; }
    std::string 图标(int i) const;
    // Fades the rain filter out (if one is up) and forgets it.
    void 滤镜淡出();

private:
    void 图标刷新(int 一技能图标, int 奥义图标);
};
