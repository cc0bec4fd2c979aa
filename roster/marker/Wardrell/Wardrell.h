#pragma once
#include <string>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "fighter/Character.h"
#include "fighter/角色钩子.h"

class 人机控制脚本;
class Wardrell特效脚本;

// The marking swordsman. The second normal stage throws a kunai that marks the opponent it hits for
// 4 s (8 s strong); while the mark lives the third normal stage, the end of every skill-one stage
// and the combo clone reappear 3 units behind the marked opponent. Skill one is a three-stage hand
// seal whose clone performs the slash (a normal press during the seal makes the fighter slash
// itself, holding skill one sends the stage-one clone on into a held chain); skill two is a dashing
// grab, replaced in the strong variant by the combo clone, after whose grab a second press swaps
// the fighter onto the clone. The energy bar shows the mark's remaining time, not energy.
// The frame script is Wardrell帧表.cpp; clones and projectiles are Wardrell特效脚本.
class Wardrell : public Character {
    ENGINE_COMPONENT(Wardrell)
public:
    float 迅雷印标记计时 = 0;                 // seconds left of the mark; 0 = none
    engine::Ref<Character> 普攻标记敌方;      // the marked opponent
    bool 二技能抓取命中 = false;              // the first grab of "二技能1段" caught someone
    engine::Ref<engine::GameObject> 当前分身;    // the clone of the running seal stage
    int 当前分身代数 = -1;                       // its 出池代数 when it was stored
    engine::Ref<engine::GameObject> 组合技分身;  // the clone of the last combo
    int 组合技分身代数 = -1;
    engine::Ref<engine::GameObject> 奥义特效;    // the running ultimate, which releases the frozen clip
    int 奥义特效代数 = -1;
    bool 奥义定格 = false;                       // the ultimate froze this fighter's clip

    bool 是强者() const { return 强化形态 == "强者"; }

    INKSTORM_OVERRIDES(Start, 切换上场, Update, 霸体更新, 使用普攻, 使用一技能, 使用二技能, 命中回调, 抓取回调, A动画事件, 困难人机自定义)

    // The effect script of a stored clone while it is on the stage, still the same use, bound to
    // this fighter and playing `片段`; otherwise nullptr (and the handle is cleared).
    Wardrell特效脚本* 有效分身(engine::Ref<engine::GameObject>& 分身, int 代数, const char* 片段);
    // Stores the effect object `对象` (spawned by this fighter) in `分身` with its use.
    static void 存分身(engine::GameObject* 对象, engine::Ref<engine::GameObject>& 分身, int& 代数);
    // Skill one or the non-strong skill two in the air: snap to the ground and leave a flash.
    void 落地闪光();
    // Stand 3 units behind the marked opponent, facing its way; nothing without a mark.
    bool 瞬移到标记身后();

private:
    void 刷新图标();
};
