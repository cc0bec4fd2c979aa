#pragma once
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "fighter/攻击特效脚本.h"
#include "fighter/角色钩子.h"

class Character;

// The clay creatures of Jorrath: birds, mines, spider, clay man, snake, centipede, small dragon,
// thunder pig, the dragon's mine, the ultimate's opening wave and the falling bomb. On top of the
// base's horizontal travel a creature can raise or drop one of its parts to the ground line,
// track the height of a target fighter, drift up or down as one of a forked pair, and ride on its
// fighter's base. Its detection boxes are harmless: their hit switches the creature to its
// explosion clip, whose first frame deals the damage.
//
// Tree of a creature: the root (the pooled object, 特效底座) holds at child index 1 the object
// that carries this script and the animator; the parts 子物体 are found below it by name.
class Jorrath特效 : public 攻击特效脚本 {
    ENGINE_COMPONENT(Jorrath特效)
public:
    std::vector<engine::Ref<engine::GameObject>> 子物体;  // resolved at creation from 子物体名称
    std::vector<std::string> 子物体名称;                   // authored: paths below this object
    bool 是否跟随角色 = false;
    bool 是否上升 = false;
    engine::Ref<engine::GameObject> 上升子物体;
    float 上升速度 = 0;
    bool 是否设置界限 = false;
    float 界限 = 0;
    engine::Ref<Character> 追随目标;
    float 追随速度 = 0;
    bool 是否追随 = false;
    bool 普攻是否上分叉 = false;
    bool 普攻是否下分叉 = false;
    float 上分叉速度 = 3;  // authored
    float 下分叉速度 = 3;  // authored

    INKSTORM_OVERRIDES(VisitFields, Awake)
    // Taken from the pool: a new use starts with no motion of its own and its parts where the
    // template puts them, so nothing of an earlier owner's use carries over.
    void OnEnable() override;

    // ---- overrides, in slot order ----
    INKSTORM_OVERRIDES(Update, B动画事件, 命中回调, 抓取回调)

    void 子物体竖直位移(engine::GameObject* 子物体, float 速度, bool 是否设置界限, float 界限);
    void 子物体追踪(Character* 目标, float 速度);
    void 消除攻击框();
    void 骑鸟冲刺();

    // ---- helpers the frame table uses ----
    // 子物体 entry k, or nullptr when the list does not reach it (logged).
    engine::GameObject* 部件(int k) const;
    // Moves 子物体 entry k to (its own x, y).
    void 部件到高度(int k, float y);
    // Entry k rises (v > 0) or falls to the ground line (v < 0), with no height limit.
    void 升降(int k, float v);
    void 设置限位(float 裕度);
    // The world y of entry k (0 when it is missing).
    float 部件y(int k) const;
    // Plays 动画 from frame 帧; clears tracking and forks for every other clip passed on the way.
    void 跳转(const std::string& 动画, int 帧);
    // Plays 动画 from frame 帧 without clearing anything.
    void 播放自帧(const std::string& 动画, int 帧);
    void 清除运动();
    engine::Vec3 根位置() const;

private:
    std::vector<engine::Vec3> 部件初始位置_;  // local positions of the parts in the template
};
