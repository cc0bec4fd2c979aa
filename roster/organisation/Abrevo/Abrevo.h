#pragma once
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "fighter/Character.h"
#include "fighter/角色钩子.h"

class 人机控制脚本;
class Abrevo特效脚本;

// The iron-sand fighter. Skill one opens an 8 s window (the inherited 一技能2段可接计时) in which
// the normals become the enhanced chain of iron-sand projectiles and the skill can be pressed again
// for a second and a held third stage. Skill two throws a detection box and plants a spike at what
// it found (or 12 ahead), going on into a second stage and a held finisher when the spike catches
// someone. Marking hits give energy and put an iron-sand mark on the target; the sub-skill turns
// every mark into an exploding block. The frame script is Abrevo帧表.cpp; the spike, blocks,
// projectiles and ultimate sand are Abrevo特效脚本, the mark Abrevo标记.
class Abrevo : public Character {
    ENGINE_COMPONENT(Abrevo)
public:
    bool 一技能长按可接 = false;   // the hold window of skill one's third stage
    bool 二技能长按可接 = false;   // the hold window of skill two's held stage
    bool Abrevo刺是否命中 = false;  // skill two's detection box found someone
    bool Abrevo刺是否抓取命中 = false;  // the spike caught someone
    engine::Ref<engine::GameObject> 爆气特效;  // the aura child "爆气特效", shown while the window runs
    engine::Ref<Character> Abrevo刺命中;        // what the detection box found
    std::vector<engine::Ref<Character>> Abrevo标记人物;  // the characters carrying a mark
    engine::Ref<engine::GameObject> 刺;         // the spike of the current skill two
    int 刺出池代数 = 0;                         // the spike's use when it was spawned
    engine::Ref<Character> Abrevo普攻命中;      // what the third normal hit
    bool Abrevo普攻是否命中 = false;
    bool 奥义消失中 = false;  // the ultimate hid the fighter (ends with the stage at the latest)

    INKSTORM_OVERRIDES(Awake, Start, 切换上场, Update, 霸体更新, 使用普攻, 使用一技能, 使用二技能, 使用子技能一, 命中回调, A动画事件, 困难人机自定义)

    // The spike of this use while it is still out of the pool for it, else nullptr.
    Abrevo特效脚本* 当前刺() const;
    // A live character still on the stage, else nullptr.
    static Character* 在场(const engine::Ref<Character>& c);

private:
    // A marking hit on `目标`: energy, the HUD, a mark when it has none, the sub-skill button
    // (reported to the HUD for the side `侧`).
    void 标记命中(Character* 目标);
    void 显示图标(int a, int b, int c);
};
