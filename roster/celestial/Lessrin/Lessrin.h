#pragma once
#include <string>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "fighter/Character.h"
#include "fighter/角色钩子.h"

namespace engine {
class Animator;
}
class 人机控制脚本;
class 残影;

// The fighter of the silver wheel and the seeking balls. A five-stage normal chain whose third
// and fourth stages also follow her air moves; skill one throws a wheel on the ground or from the
// air; skill two raises a shield that a normal press turns into a dashing grab; the energy
// sub-skill fires a ball barrage (50 energy), held on for a long barrage, with an air form and a
// shield press; her own form of the scroll "傀儡术" raises a statue. The frame script is
// Lessrin帧表.cpp, the effect objects Lessrin特效脚本; the ultimate puts up the moon stage once.
class Lessrin : public Character {
    ENGINE_COMPONENT(Lessrin)
public:
    engine::Ref<engine::Animator> 玄冥玉动画;
    int 一技能段数 = 0;
    bool 子技能长按可接 = false;
    bool 二技能1段可取消 = false;
    bool 是否生成月球地图 = false;
    bool 专属秘卷图标替换 = false;
    int 子技能长按段数 = 0;
    float 二技能举盾时间 = 0;
    engine::Ref<const engine::GameObject> 月球地图;
    engine::Ref<残影> 残影控制器;

    std::string 月球地图名称;  // authored: the template of 月球地图

    INKSTORM_OVERRIDES(VisitFields, Awake, Start, 切换上场, Update, 霸体更新, 冷却重置, 使用普攻, 使用一技能, 使用二技能, 使用秘卷, 使用子技能一,
                       受击事件, 命中回调, 抓取回调, A动画事件, 困难人机自定义)

    bool 强者() const { return 强化形态 == "强者"; }
    void 残影开关(bool on);
    // Puts up the moon stage unless it already stands in this battle.
    void 生成月球地图();
    // The moon stage of this battle, if one stands.
    engine::GameObject* 月球地图对象() const;

private:
    void 图标();
};
