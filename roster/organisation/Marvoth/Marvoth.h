#pragma once
#include <string>

#include "engine/Object.h"
#include "fighter/Character.h"
#include "fighter/角色钩子.h"

class 人机控制脚本;

// The two-stance fighter: bare hand ("暂无") and sword ("剑"), switched by the sub-skill for 66
// energy. Each stance has its own normal chain, skills and pair of skill cooldowns; the pair of
// the stance not in use is parked in 后台一技能冷却计时 / 后台二技能冷却计时 and keeps running in frame
// time, and every switch swaps the pairs. Bare hand: a four-hit chain that sends a snake, an
// enhanced normal with two grabs, the gates of skill one (chosen with the stick, each with its
// buff) and the snake-hand grab of skill two with its held snake clone. Sword: a five-hit chain,
// skill one whose first stage opens a 3-s serpent move, and a two-stage skill two ending in a
// grab. The frame script is Marvoth帧表.cpp, the effects Marvoth特效脚本.
class Marvoth : public Character {
    ENGINE_COMPONENT(Marvoth)
public:
    bool 二技能是否长按 = false;    // the bare-hand skill-two follow-up was asked for
    bool 二技能抓取命中 = false;    // a skill-two grab caught someone
    bool 强化普攻抓取命中 = false;  // the enhanced normal's grab caught someone
    bool 蛇形是否加速 = false;      // the serpent move's +6 walking speed is on
    float 后台一技能冷却计时 = 0;   // the parked pair of the stance not in use
    float 后台二技能冷却计时 = 0;
    int 罗刹门类型 = 0;                       // 1-3: the gate chosen by skill one
    engine::Ref<Character> 罗刹门追踪目标;  // the first opponent the gate's detection box found

    INKSTORM_OVERRIDES(Start, 切换上场, Update, 霸体更新, 冷却重置, 使用普攻, 使用一技能, 使用二技能, 使用奥义, 使用替身, 使用子技能一, 命中回调, 抓取回调,
                       A动画事件, 困难人机自定义)

    // The smoke of a skill started out of the enhanced normal: pure effect 1 at the base.
    void 强化普攻烟雾();

private:
    void 开始(const std::string& 阶段, int 帧 = 0);
    // The skill icons of the stance held now: 3, 4, 2 with the sword, 0, 1, 2 bare-handed.
    void 形态图标();
};
