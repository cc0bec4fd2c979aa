#pragma once
#include <string>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "fighter/Character.h"
#include "fighter/角色钩子.h"

class 人机控制脚本;

// The twin-blade swordsman. Its own hits fill an energy meter; skill one with a full meter turns on
// the enhanced state (a second normal chain of flying slashes, enhanced skill-one waves, its own
// sprite material), which drains 16 a second and costs 5 per hit taken in an enhanced move. Skill
// one keeps a ground and an air cooldown that swap with the form. Skill two's second press within
// 3 s is a guard stance whose first absorbed hit counters. The scroll "霸体" gives the 5-s armour
// form "静血" instead of the scroll service.
//
// The frame script (A动画事件) is the table in Qovrin帧表.cpp; the waves, slashes and the
// ultimate's blast are Qovrin特效脚本.
class Qovrin : public Character {
    ENGINE_COMPONENT(Qovrin)
public:
    bool 是否强化状态 = false;
    bool 是否空中形态 = false;
    bool 是否防反触发 = false;
    bool 专属秘卷图标替换 = false;
    float 后台一技能冷却计时 = 0;
    float 血纹甲持续计时 = 0;
    engine::Ref<engine::GameObject> 血纹甲;  // child "血纹甲", found at creation
    std::string 默认材质 = "default";
    std::string 强化材质 = "outline";

    void 设置强化(bool on);
    bool 满能量() const { return 当前能量 >= 总能量; }
    engine::Vec3 底座() const;
    int 朝向() const { return 攻击方向.x < 0 ? -1 : 1; }
    // Pure effect `片段` of 技能预制体[1] at world `at`.
    void 纯特效(const char* 片段, engine::Vec2 at, engine::Vec2 大小 = {1, 1}, 跟随类型值 跟随 = "不跟随");

    // ---- overrides ----
    INKSTORM_OVERRIDES(VisitFields, Awake, Start, 切换上场, Update, 默认状态维护, 霸体更新, 冷却重置, 使用普攻, 使用一技能, 使用二技能, 使用秘卷,
                       使用奥义, 受击事件, 命中回调, A动画事件, 困难人机自定义)
};
