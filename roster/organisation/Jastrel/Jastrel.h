#pragma once
#include <string>

#include "engine/Object.h"
#include "fighter/Character.h"
#include "fighter/角色钩子.h"

class 人机控制脚本;
class Jastrel特效脚本;

// The water fighter: a dive form ("潜水") entered from a normal attack with the stick down, two
// pools its skills leave on the stage, into which the diving fighter plunges to travel under water
// and burst out with a grab, a skill one that gathers water (pool one, raining sharks) and, held,
// launches a shark steered with the stick (the strong variant's shark hunts by itself), and a dash
// grab that leaves pool two, with a short window to swap to pool one. The frame script is
// Jastrel帧表.cpp; the pools, sharks and water are Jastrel特效脚本.
class Jastrel : public Character {
    ENGINE_COMPONENT(Jastrel)
public:
    float 可下海计数 = 0;  // while above 0 a normal attack with the stick down dives
    float 潜水计数 = 0;    // the dive's timer
    engine::Ref<Jastrel特效脚本> 一技能水潭;
    engine::Ref<Jastrel特效脚本> 二技能水潭;
    engine::Ref<Jastrel特效脚本> 一技能鲨鱼;
    float 一技能长按时间 = 0;
    bool 一技能是否长按 = false;
    bool 一技能是否可长按 = false;
    bool 二技能是否可长按 = false;
    bool 一技能长按 = false;
    bool 普攻5段抓取 = false;
    bool 一技能移动水潭 = false;
    bool 一技能移动水潭1 = false;
    bool 二技能移动水潭 = false;
    bool 二技能移动水潭1 = false;
    bool 是否在水潭移动 = false;
    float 默认移动速度 = 0;
    // The dive's share of the speed: the dive scales the default by this factor (1 on land) and
    // leaves whatever else was added to 移动速度 (blessings, pickups) where it was.
    float 潜水速度倍率 = 1;
    int 强者二技能计数 = 0;
    // The untimed invincibility of a pool plunge or of the ultimate is held; it ends with them.
    bool 持有无敌 = false;

    INKSTORM_OVERRIDES(Awake, Start, 切换上场, Update, 霸体更新, 使用普攻, 使用一技能, 使用二技能, 使用秘卷, 使用通灵, 使用奥义, 使用替身, 命中回调,
                       抓取回调, A动画事件, 困难人机自定义)

    // Pool one at the base (an older pool one is closed).
    void 生成一技能水潭();
    // A falling shark on pool one + (facing × x, y); needs pool one.
    void 生成一技能鲨鱼(float x, float y);
    // The pool, the shark: while out of the object pool for this fighter, else nullptr.
    Jastrel特效脚本* 水潭一() const;
    Jastrel特效脚本* 水潭二() const;
    Jastrel特效脚本* 鲨鱼() const;
    // Makes `pool` pool one, closing the pool one it replaces.
    void 设一技能水潭(Jastrel特效脚本* pool);
    // The untimed invincibility of a plunge or of the ultimate, and its end.
    void 持续无敌();
    void 结束持续无敌();

private:
    bool 强者() const { return 强化形态 == "强者"; }
    bool 潜水中() const { return 特殊形态 == "潜水"; }
    void 离开潜水() {
        特殊形态 = "暂无";
        潜水计数 = 0;
    }
    void 潜水重置();
    // Moves 移动速度 from the current dive factor to `倍率`, keeping every other addition to it.
    void 设潜水速度倍率(float 倍率);
    void 普通图标();
    // Toward the pool `pool`: the travel of the plunge; arriving starts `stage`.
    void 移向水潭(bool& flag, engine::Ref<Jastrel特效脚本>& pool, const char* stage);
};
