#pragma once
#include <string>

#include "engine/Math.h"
#include "engine/Object.h"
#include "fighter/Character.h"
#include "fighter/角色钩子.h"

class 人机控制脚本;
class 纯特效脚本;
struct 攻击框行;

// The close-combat fighter of staged chains: a six-stage normal chain (the fifth stage needs a
// target marked by the fourth), skill one in three stages within 3-s windows, skill two paid from
// its own gauge of two uses (二技能能量) instead of a long cooldown, and on the ultimate button a
// "third skill" of three stages on the ultimate cooldown. The ultimate proper is a follow-up for
// 2 points out of the fourth stages, which skill two opens from the first stage of either chain.
// A full energy bar starts the strengthened mode, which lasts while the energy drains at 18 a
// second and keeps the skill-two gauge full. The frame script is Tamrenn帧表.cpp, the effects
// Tamrenn技能 and Tamrenn奥义纯特效.
class Tamrenn : public Character {
    ENGINE_COMPONENT(Tamrenn)
public:
    // Settings of the fighter object.
    float cd1 = 0;           // skill one's cooldown, s
    float cd2 = 0;           // the price of one skill-two use in gauge seconds (the gauge holds two)
    float cd3 = 0;           // the third skill's cooldown (the "奥义" timer), s
    bool iskong = false;     // the air variants of skill two and the third stage
    bool 大招可接 = false;   // the fourth stages may go on into the ultimate

    bool 是否强化 = false;
    engine::Ref<Character> 普攻命中;      // the fighter last marked by a normal
    engine::Ref<Character> 一技能追踪敌方;  // the target of the fourth stages' and the ultimate's search
    engine::Ref<Character> 奥义抓取;      // the opponent the ultimate's grab holds
    float 二技能能量 = 0;                 // skill two's gauge, 0 to 2 × cd2
    float 组合技1 = 0;                    // skill two turns "一技能1段" into "一技能4段" while above 0
    float 组合技2 = 0;                    // skill two turns "三技能1段" into "三技能4段" while above 0
    engine::Vec2 一技能位置;              // the base where "一技能1段" started
    bool 普攻6a = false;
    bool 一技能抓取 = false;
    bool 三技能命中 = false;
    bool 奥义命中 = false;
    bool 人机奥义 = false;                // the computer runs its skill-one, skill-two, ultimate sequence
    engine::Ref<纯特效脚本> 滤镜;         // the strengthened "一技能3段" filter
    engine::Ref<纯特效脚本> 强化滤镜;     // the strengthened mode's filter
    float 滤镜时间 = 0;

    INKSTORM_OVERRIDES(VisitFields, Start, 切换上场, Update, 霸体更新, 冷却重置, 使用普攻, 使用一技能, 使用二技能, 使用秘卷, 使用奥义, 受击事件,
                       命中回调, 抓取回调, A动画事件, 困难人机自定义)

    // The gauge's full value, 2 × cd2.
    float 二技能满值() const { return 2 * cd2; }
    // The filter `f` while it is out of its pool for this fighter, else nullptr.
    纯特效脚本* 有效滤镜(const engine::Ref<纯特效脚本>& f) const;
    // The opposing fighter whose base lies within [base − 0.5 × facing, base + reach × facing] and
    // less than `tolerance` from the own base's height, first in the scene's order; stored in
    // 一技能追踪敌方 and frozen for `freeze` s. `log` writes the span to the log.
    Character* 搜索目标(float reach, float tolerance, float freeze, bool log);
    // A box of `row` (dx along the facing) at the world point `at`, owned by this fighter.
    void 生成框于(const 攻击框行& row, engine::Vec2 at, float facing);

private:
    void 图标更新();
    void 强化模式();
    bool 自由(bool 窗口) const { return 受击状态 == "无" && (攻击状态 == "无" || 窗口); }
    void 开始(const std::string& 阶段, int 帧 = 0) { 攻击转阶段(阶段, 阶段, 帧); }
    void 开始奥义();
};
