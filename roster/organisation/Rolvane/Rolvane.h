#pragma once
#include <string>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "fighter/Character.h"
#include "fighter/角色钩子.h"

class 人机控制脚本;
class Rolvane特效脚本;

// The illusion fighter of clones and black flames. Its normal chain sends a clone ahead to swap
// places with; skill one blasts a black flame and goes on into a steerable moving flame; skill two
// leaves a clone to swap with on the second press. Its energy sub-skill, the active substitution,
// opens a 0.6 s parry window in which an enemy box or projectile reaching it triggers a counter
// (Rolvane防反脚本 watches for it). With the scroll "傀儡术" bound, the scroll key gives its own
// clone bomb. The frame script is Rolvane帧表.cpp, the effects Rolvane特效脚本.
class Rolvane : public Character {
    ENGINE_COMPONENT(Rolvane)
public:
    float 防反可触发计时 = 0;  // the parry window
    engine::Ref<Character> 奥义标记敌方;
    engine::Ref<Character> 防反追踪敌方;
    bool 奥义抓取命中 = false;
    bool 主动替身防反成功 = false;
    bool 专属秘卷图标替换 = false;
    bool 主动替身无敌 = false;  // the active substitution's untimed invincibility is up
    engine::Ref<engine::GameObject> 普攻分身;
    engine::Ref<engine::GameObject> 二技能分身;
    engine::Ref<engine::GameObject> 组合技分身;
    engine::Ref<engine::GameObject> 一技能冥火;

    INKSTORM_OVERRIDES(Start, 切换上场, Update, 霸体更新, 使用普攻, 使用一技能, 使用二技能, 使用秘卷, 使用子技能一, 抓取回调, A动画事件, 困难人机自定义)

    // The parry, called by the trigger component.
    void 触发防反(Character* 攻击方, bool 是否有飞行物);
    // The script of a clone or flame reference while its object is on the stage for this fighter.
    Rolvane特效脚本* 效果(const engine::Ref<engine::GameObject>& 对象) const;
    static Character* 在场(const engine::Ref<Character>& c);
    bool 强者() const { return 强化形态 == "强者"; }
    // Ends the active substitution's invincibility if it is still up.
    void 解除主动替身无敌();

private:
    void 图标();
};
