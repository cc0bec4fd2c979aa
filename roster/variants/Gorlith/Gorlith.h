#pragma once
#include <string>

#include "engine/Math.h"
#include "fighter/Character.h"
#include "fighter/角色钩子.h"

class 人机控制脚本;

// The sword-and-lightning fighter: a five-stage normal chain whose last stage throws a fireball,
// slide attacks out of both skills, a lightning-spear skill one, a three-stage skill two (dash
// cut, a stab that marks a point, a teleport with a lightning ball that flies back to that point)
// whose third stage can be held to replay its end, and a combination move linking the two skills
// through a grab. The strong variant ("强者") continues its normal chain into the three skill-two
// stages, opens skill two with the combination move and shows on the energy bar how long the chain
// may still go on. The frame script is Gorlith帧表.cpp, the effects TolvaskGorlith特效脚本.
class Gorlith : public Character {
    ENGINE_COMPONENT(Gorlith)
public:
    bool 组合技抓取是否命中 = false;    // the combination move's first grab caught someone
    bool 二技能2段图标是否改变 = false;  // the HUD shows a stage icon of skill two
    bool 二技能3段长按可接 = false;      // the third stage may be held to replay its end
    engine::Vec3 雷球追踪位置;           // where the lightning ball flies back to
    float 普攻4段2可接计时 = 0;          // "强者": the chain may continue into "二技能2段"
    float 普攻4段3可接计时 = 0;          // "强者": the chain may continue into "二技能3段"

    INKSTORM_OVERRIDES(Start, 切换上场, Update, 霸体更新, 使用普攻, 使用一技能, 使用二技能, 命中回调, 抓取回调, A动画事件, 困难人机自定义)

private:
    // The HUD's skill-two icon: 技能图标 entry `序号`, the other icons left as they are.
    void 二技能图标(int 序号);
    // Skill one, skill two and ultimate icons: entries 0, 1 and 4.
    void 普通图标();
    bool 强者() const { return 强化形态 == "强者"; }
};
