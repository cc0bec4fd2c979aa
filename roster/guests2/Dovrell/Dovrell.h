#pragma once
#include <string>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "fighter/Character.h"
#include "fighter/角色钩子.h"

namespace engine {
class Animator;
class SpriteView;
}  // namespace engine
class 人机控制脚本;
class Dovrell特效脚本;

// The hovering fighter. It never stands on the ground: in low flight "低飞" its body hovers 2
// above its shadow and the gauge refills; sub-skill one rises to high flight "高飞" (from 50 of
// the gauge), with its own normal chain and a steered projectile, while the gauge drains; a hit, an
// empty gauge, the descent or the ultimate bring it down again. Skill one sends a wave that turns
// opposing projectiles around, a second press within 3 s dashes with a pulling strike; skill two
// raises a shield that soaks hits (it breaks on the third, the fifth for the strong variant) and
// bursts on a second press for 400 + 150 per hit absorbed; skill one then skill two grabs.
//
// The frame script (A动画事件) is the table in Dovrell帧表.cpp; its effects are Dovrell特效脚本.
class Dovrell : public Character {
    ENGINE_COMPONENT(Dovrell)
public:
    int 护盾受击次数 = 0;
    float 二技能护盾计时 = 0;
    bool 是否可控3a = false;
    bool 是否技能图标切换 = false;
    bool 是否组合技抓取命中 = false;
    engine::Ref<engine::Animator> 护盾动画;  // child "护盾", found at creation
    // The projectile of the last "普攻3段（飞行）" with its 出池代数; read it through 当前3a特效().
    engine::Ref<engine::GameObject> Dovrell3a特效;
    int Dovrell3a特效出池代数 = 0;
    engine::Vec2 Dovrell4a追踪位置;

    bool 是强者() const { return 强化形态 == "强者"; }
    int 朝向() const { return 攻击方向.x < 0 ? -1 : 1; }
    engine::Vec3 底座() const;
    engine::Vec3 身体() const;
    // The steered projectile while it is still out for this fighter; else nullptr.
    Dovrell特效脚本* 当前3a特效();
    void 保存3a特效(engine::GameObject* 对象);
    void 护盾动画播放(const char* 状态);
    // Cuts a running shield to 0.2 s (a move started during it).
    void 护盾缩短();
    void 刷新图标(int 一技能图标);

    // ---- overrides ----
private:
    // The shield's picture, found once on the object of 护盾动画 (looked up again when that changes).
    engine::Ref<engine::SpriteView> 护盾图_;

public:
    INKSTORM_OVERRIDES(Awake, Start, 切换上场, Update, 默认状态维护, 霸体更新, 冷却重置, 使用普攻, 使用一技能, 使用二技能, 使用秘卷, 使用通灵, 使用奥义,
                       使用子技能一, 受击事件, 抓取回调, A动画事件, 困难人机自定义)
};
