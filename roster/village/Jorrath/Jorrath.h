#pragma once
#include <string>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "fighter/Character.h"
#include "fighter/角色钩子.h"

class 纯特效脚本;
class Jorrath特效;
class 人机控制脚本;

// The clay-bomb fighter. Its energy (0-100, starting at 50) regenerates by itself and pays for skill
// two, the sub-skills and every move of the dragon form. Skill two arms an enhancement (the aura
// `爆气`); armed, skill two again releases "强化普攻", the sub-skills take their enhanced forms and
// the ultimate with 50 energy on the ground becomes the dragon transformation. Skill one pressed in
// the arming clip is the counter stance. Below 30 % health the self-destruct "c0自爆" unlocks.
//
// The frame-event tables are in Jorrath帧表.cpp; the clay creatures run Jorrath特效.
class Jorrath : public Character {
    ENGINE_COMPONENT(Jorrath)
public:
    bool 是否强化下次技能 = false;
    bool 是否防反成功 = false;
    bool 是否可以自爆 = false;
    bool 是否正在防反 = false;
    engine::Ref<engine::GameObject> 爆气;   // the aura; the child named 爆气名称, found at creation
    std::string 爆气名称 = "爆气";          // authored
    engine::Ref<纯特效脚本> 树林;           // the forest of the ultimates while it is on the stage
    engine::Ref<engine::GameObject> a;      // the carrier bird of the airborne enhanced sub-skill two
    int a出池代数 = -1;                     // the use of the carrier bird that `a` names
    bool aa = false;

    // The two subtitles of the self-destruct.
    static constexpr const char* k自爆预告 = "终极艺术即将完成……";
    static constexpr const char* k自爆台词 = "这就是我最后的艺术！";

    void VisitFields(engine::FieldVisitor& v) override;

    // ---- overrides, in slot order ----
    INKSTORM_OVERRIDES(Awake, Start, 切换上场, Update, 角色死亡, 霸体更新, 冷却重置, 使用普攻, 使用一技能, 使用二技能, 使用秘卷, 使用通灵, 使用奥义,
                       使用替身, 使用子技能一, 使用子技能二, 受击事件, 命中回调, 抓取回调, A动画事件, 困难人机自定义)

    // The dragon's hurt box was struck by a launching opposing box: costs 4 energy.
    void 龙受击();

    // ---- helpers the frame tables use ----
    bool 着地() const { return 浮空高度 <= 1; }
    void 显示爆气(bool 显示);
    void 解除强化();
    // The fighter this one fights: the live instance of the other side in the global state, or none.
    Character* 对手实例() const;
    // Moves the base to (x − k × facing, y) of the opponent's base; nothing without an opponent.
    void 瞬移到对手(float k);
    // The carrier bird's script while `a` still names the use this fighter spawned, else nullptr.
    Jorrath特效* 载具小鸟() const;
    // Whether 树林 still names this fighter's forest on the stage (active, bound to it, playing
    // "树林"): a forest back in its pool, or handed out again for another effect, is not.
    bool 树林仍在() const;
    // Returns the forest to its pool when it is still this fighter's live forest; clears the field.
    void 回收树林();
    // Keeps a freshly spawned forest.
    void 记录树林(engine::GameObject* 对象);
    // Icon name `i` of 技能图标, or an empty name past the list.
    std::string 图标(int i) const;
    // The icon sets of the HUD.
    void 显示普通图标();

    // Spawns (entry, clip) at p as an attack effect of this fighter; returns its script.
    Jorrath特效* 生成黏土(int 序号, engine::Vec2 p, const std::string& 动画);
    void 生成纯(int 序号, engine::Vec2 p, int 朝向, const std::string& 动画, engine::Vec2 大小 = {1, 1});

private:
    void 每帧图标();
};
