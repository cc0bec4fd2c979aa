/*
 * Maps the current clip and frame to a table row that spawns one of two attack boxes, both built
 * at compile time. Each box carries a callback key, and 命中回调 uses that key to choose the slow,
 * damage and tint for the fighter hit.
 */
#include "summon/Ulvick脚本.h"

#include "engine/Animator.h"
#include "engine/ComponentRegistry.h"
#include "engine/SpriteView.h"
#include "fighter/Character.h"
#include "fighter/帧事件表.h"
#include "fighter/攻击框行.h"

ENGINE_REGISTER_COMPONENT(Ulvick脚本);

namespace {

using 行 = 攻击框行;

// What both boxes share: carried by the root, summon damage, horizontal knock-back of strength 1,
// no pull (position 2 ahead, 0.1 s, speed 20), a single shake, hit sound 1, a strike spark, a white
// flash.
constexpr 行 蛤蟆框(行 r) {
    r.说明 = "通灵";
    r.强度 = 1;
    r.跟随 = "跟随底座";
    // Only these two members of 击退 are written, so the speed and 阻力 given by each row survive.
    r.击退.效果 = "水平击退";
    r.击退.强度 = 1;
    r.抖动 = {"单次", 1};
    r.音效 = 1;
    r.火花 = {"打击", 7};
    r.吸附 = {"暂无", 2, 0.1f, 20};
    r.命中滤镜 = "闪白";
    return r;
}

constexpr 行 k冲击框 = 蛤蟆框({.伤害 = 300, .宽 = 20, .深 = 6, .持续 = 0.2f, .高度 = {false, 0, 7},
                                .浮空 = {"击飞", 11, "空中受击1"}, .站立 = {"僵直", 2, "地面受击1"},
                                .躺地 = {"击飞", 13, "空中受击1"}, .击退 = {.速度 = 10, .阻力 = 15}, .卡肉 = 0.3f,
                                .命中回调 = "蛤蟆命中"});
constexpr 行 k震波框 = 蛤蟆框({.伤害 = 100, .宽 = 45, .深 = 10, .持续 = 0.1f, .高度 = {false, 0, 12},
                                .浮空 = {"击飞", 3, "空中受击1"}, .站立 = {"检测", 1.5f, "地面受击1"},
                                .躺地 = {"击飞", 5, "空中受击1"}, .击退 = {.速度 = 5, .阻力 = 15},
                                .命中回调 = "蛤蟆减速"});

const 帧事件行<Ulvick脚本> k帧表[] = {
    {"Ulvick攻击", 1, [](Ulvick脚本& s) {
         s.播放音效(0);
         s.生成攻击框(k冲击框);
         if (Character* owner = s.绑定角色.Get()) owner->定时消失(0.5f);
     }},
    {"Ulvick", 1, [](Ulvick脚本& s) { s.生成攻击框(k震波框); }},
};

}  // namespace

Ulvick脚本::Ulvick脚本() { 下落加速度 = -20; }

void Ulvick脚本::B动画事件(int 触发帧) {
    engine::Animator* animator = 特效动画.Get();
    if (!animator) return;
    执行帧事件<Ulvick脚本>("Ulvick帧表", k帧表, *this, animator->CurrentStateName(), 触发帧);
}

void Ulvick脚本::命中回调(const std::string& 回调效果, Character*, Character* 命中目标) {
    if (!命中目标) return;
    if (回调效果 == "蛤蟆命中") {
        命中目标->移速减少(0.6f, 1.7f);
        播放音效(1);
    } else if (回调效果 == "蛤蟆减速") {
        命中目标->移速减少(0.6f, 0.9f);
        // The cast drops the fraction: a maximum of 350 loses 3, and one of 99 loses nothing.
        命中目标->直接伤害结算(static_cast<int>(static_cast<float>(命中目标->总血量) * 0.01f));
        // A 霸体等级 above 2 skips only the hit stop; the slow and the damage have already been
        // applied.
        if (命中目标->霸体等级 <= 2) 命中目标->卡肉(0.2f);
        播放音效(1);
        if (engine::SpriteView* sprite = 命中目标->角色贴图.Get()) {
            sprite->material.SetFloat("_FlashAmount", 0.5f);
            sprite->material.SetColor("_FlashColor", engine::Color{1, 0, 0, 1});
        }
        // The filter is requested after the material values are set, and also when the fighter has
        // no sprite.
        命中目标->命中滤镜(0.2f);
    }
}
