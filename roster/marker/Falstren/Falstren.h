#pragma once
#include <string>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "fighter/Character.h"
#include "fighter/角色钩子.h"

class 人机控制脚本;

// The skill-group swordsman. Both skill buttons walk through three skill groups: group 1 offers
// the openers, using one moves to group 2 or 3, the next use to the other of the two and the third
// back to group 1. Every skill costs 25 energy (the bar holds 75, strong 100, and refills by
// itself) and opens a 5 s window for the next group; when it runs out the fighter falls back to
// group 1. The fourth normal hit marks an opponent, the fifth lands next to it; the ultimate is a
// grab that a second press extends into a long finisher played by an effect object.
// The frame script is Falstren帧表.cpp; the waves and the finisher are Falstren特效脚本.
class Falstren : public Character {
    ENGINE_COMPONENT(Falstren)
public:
    int 当前技能组序号 = 1;             // 1, 2 or 3
    bool 是否再次切换技能组 = false;    // the walk made its second switch; the next skill goes home
    bool 奥义抓取命中 = false;          // the ultimate's grab caught someone
    bool 是否长按奥义 = false;          // the ultimate was extended
    engine::Ref<Character> 普攻标记目标;  // marked by the fourth normal hit
    engine::Ref<engine::GameObject> 奥义特效;  // the running finisher, which releases the frozen clip
    int 奥义特效代数 = -1;
    bool 奥义定格 = false;                    // the finisher froze this fighter's clip

    bool 是强者() const { return 强化形态 == "强者"; }

    INKSTORM_OVERRIDES(Start, 切换上场, Update, 霸体更新, 冷却重置, 使用普攻, 使用一技能, 使用二技能, 使用秘卷, 使用奥义, 命中回调, 抓取回调, A动画事件,
                       困难人机自定义)

    // Pays for a skill of button 技能类型 (1 or 2) used in group 当前序号 and moves to the next group.
    void 切换技能组(int 技能类型, int 当前序号);

private:
    void 图标(int a, int b);
    void 能量条图标();
    // The skill of button `button` in the current group, or nullptr when its gates fail.
    const char* 可用技能(int button) const;
    void 使用技能(int button);
};
