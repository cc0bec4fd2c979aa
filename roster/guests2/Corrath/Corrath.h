#pragma once
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "fighter/Character.h"
#include "fighter/角色钩子.h"

namespace engine {
class Animator;
class SpriteView;
}  // namespace engine
class 人机控制脚本;
class Corrath特效脚本;

// The executioner. Every 0.2 s it looks over the other side: an opponent fallen under the small
// line (12 % of its health, 22 % for the strong variant) lights the small execution on sub-skill
// two (1 point, kills within 1.2 x the line); once the charge move of sub-skill one has
// strengthened it, 4 points and an opponent under the large line (30 %, 50 %) light the execution
// ultimate on sub-skill one instead (4 points, 1.3 x the line). Around this: a six-step normal
// chain with a grab and a portal strike, the bone wall of skill one that its detection box moves
// next to an opponent, the storm of skill two, the charge move's slow, fear and crit buff.
//
// The frame script (A动画事件) is the table in Corrath帧表.cpp; the slashes, storm, wall and the
// ultimate strike are Corrath特效脚本.
class Corrath : public Character {
    ENGINE_COMPONENT(Corrath)
public:
    float 斩杀检测计时 = 0;
    float 一技能长按计时 = 0;
    float 子技能蓄力计时 = 0;
    float 强化普攻计时 = 0;
    bool 普攻抓取命中 = false;
    std::vector<engine::Ref<Character>> 斩杀目标;
    std::vector<engine::Ref<Character>> 全体敌方;
    engine::Ref<engine::SpriteView> 等级标志;  // child "等级标志", found at creation
    // The wall of the latest skill one with its 出池代数; read it through 当前骨墙对象().
    engine::Ref<engine::GameObject> 当前骨墙;
    int 当前骨墙出池代数 = 0;
    engine::Ref<engine::Animator> 强化特效;  // child "强化特效", found at creation
    bool 是否强化斩杀 = false;
    float 斩杀线1 = 0.12f;
    float 斩杀线2 = 0.30f;
    // The ultimate strike the halted "奥义" waits for, with its 出池代数.
    engine::Ref<engine::GameObject> 奥义特效;
    int 奥义特效出池代数 = 0;
    bool 奥义冻结中 = false;

    bool 是强者() const { return 强化形态 == "强者"; }
    int 朝向() const { return 攻击方向.x < 0 ? -1 : 1; }
    engine::Vec3 底座() const;
    // The wall's effect when it is still out for this fighter's latest skill one; else nullptr
    // (and the wall is forgotten).
    Corrath特效脚本* 当前骨墙对象();
    void 保存骨墙(engine::GameObject* 对象);
    void 保存奥义特效(engine::GameObject* 对象);
    // Ends the ultimate's halt: the animation runs again.
    void 奥义冻结解除();
    // Execution scan: lights a button for the first opponent under the line it qualifies for.
    void 斩杀检测();
    // Drops listed targets that no longer qualify; the buttons go dark with none left.
    void 斩杀目标维护();
    // Marks every opposing fighter at or under `线` of its health, with the mark clip `标记`.
    void 标记斩杀目标(float 线, const char* 标记, bool 记录);
    // The kill of the execution boxes: at or under 线 x 系数 of its health the target dies.
    void 斩杀(Character* 目标, float 线, float 系数);
    void 暴击率提升();
    engine::Routine 暴击率提升协程();
    void 刷新图标();
    void 子技能图标(int 按钮, int 图标);
    void 子技能关闭(int 按钮);

    // ---- overrides ----
    INKSTORM_OVERRIDES(Awake, Start, 切换上场, Update, 霸体更新, 使用普攻, 使用一技能, 使用二技能, 使用子技能一, 使用子技能二, 命中回调, 抓取回调,
                       A动画事件, 困难人机自定义)
};
