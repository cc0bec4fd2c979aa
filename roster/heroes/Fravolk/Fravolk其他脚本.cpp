/*
 * Plays out effect clips by their frame events: B动画事件 reads the clip the animator is in and 执行帧事件
 * looks up clip and event number in k帧表, whose rows create hit boxes, move the camera or copy a
 * picture. The boxes are constexpr rows built from a few helpers, so a row holds just the numbers
 * that differ. A hit whose row names "Fravolk普攻标记" comes back through 命中回调 and marks the target on
 * the owning fighter.
 */
#include "battle/镜头效果.h"
#include "roster/heroes/Fravolk/Fravolk其他脚本.h"

#include "battle/战斗通用事件.h"
#include "engine/Animator.h"
#include "engine/ComponentRegistry.h"
#include "engine/SpriteView.h"
#include "engine/Transform.h"
#include "fighter/帧事件表.h"
#include "fighter/攻击框行.h"
#include "roster/heroes/Fravolk/Fravolk.h"

ENGINE_REGISTER_COMPONENT(Fravolk其他脚本);

namespace {

using 行 = 攻击框行;
using 效 = 攻击框行::状态效果;
using 特 = Fravolk其他脚本;

constexpr 效 飞(float p) { return {"击飞", p, "空中受击1"}; }
constexpr 效 浮(float p) { return {"浮空", p, "空中受击1"}; }

// The three state arguments are the reactions of an airborne, a standing and a lying target, in
// that order; duration 0.08, strength 1 and following the root are the same for the whole set.
constexpr 行 框(const char* 说明, const char* 豆, float 宽, float 深, float R, int 伤害, 效 浮空, 效 站立, 效 躺地,
               float 速度, float 阻力, float 卡肉, int 抖动, int 音效, const char* 回调) {
    return {.说明 = 说明, .给豆类型 = 豆, .伤害 = 伤害, .强度 = 1, .跟随 = "跟随底座", .宽 = 宽, .深 = 深, .持续 = 0.08f,
            .高度 = {false, 0, R}, .浮空 = 浮空, .站立 = 站立, .躺地 = 躺地, .击退 = {"水平击退", 1, 速度, 阻力},
            .卡肉 = 卡肉, .抖动 = {"单次", 抖动}, .音效 = 音效, .火花 = {"打击", 1}, .命中回调 = 回调};
}
// Takes the row by value, so the pull is added to a copy and the result can still be constexpr.
constexpr 行 吸(行 r, float 位置, float 速度) {
    r.吸附 = {"水平吸附", 位置, 0.1f, 速度};
    return r;
}
constexpr 行 在角色(行 r) {
    r.原点为角色 = true;
    return r;
}

// A standing target gets "僵直" here instead of a launch; kV3, two events later, launches it with
// 16.
constexpr 行 kV1 = 框("普攻火2", "一技能", 20, 3, 7, 80, 飞(3), {"僵直", 0.8f, "地面受击1"}, 飞(10), 1, 8, 0, 2, 1,
                       "Fravolk普攻标记");
constexpr 行 kV3 = 框("普攻火2", "一技能", 20, 3, 8, 200, 飞(14), 飞(16), 飞(16), 4, 8, 0.2f, 2, 1, "Fravolk普攻标记");
constexpr 行 kW1 = 吸(框("旋光丸", "奥义", 20, 5, 12, 120, 浮(3), 飞(6), 飞(6), 6, 8, 0, 1, 0, ""), 0, 10);
constexpr 行 kW2 = 吸(框("普攻火2", "奥义", 22, 5, 12, 300, 飞(10), 飞(10), 飞(10), 6, 8, 0.2f, 2, 1, ""), -8, 20);
constexpr 行 kX3 = 在角色(吸(框("旋光丸", "奥义", 20, 5, 12, 100, 浮(3), 飞(6), 飞(6), 6, 8, 0, 1, 0, ""), 0, 10));
constexpr 行 kX4 = 在角色(吸(框("普攻火2", "奥义", 22, 5, 12, 200, 飞(10), 飞(10), 飞(10), 6, 4, 0.2f, 2, 1, ""), -6, 45));

// `dx` counts along the facing: -3 looks 3 behind the effect, which is x + 3 when 攻击方向 is -1.
void 特写(特& s, float dx, float v, float t, float z) {
    战斗通用事件* d = 战斗通用事件::Instance.Get();
    if (!d) return;
    const engine::Vec3 p = s.底座变换()->position();
    d->镜头特写不限位({p.x + dx * s.攻击方向, p.y + 1, 0}, v, t, z, 10);
}

const 帧事件行<特> k帧表[] = {
    {"黄泉火山", 1, [](特& s) { s.生成攻击框(kV1); }},
    {"黄泉火山", 3, [](特& s) { s.生成攻击框(kV3); }},
    {"奥义旋光丸", 1, [](特& s) { s.生成攻击框(kW1); }},
    {"奥义旋光丸", 2, [](特& s) { s.生成攻击框(kW2); }},
    {"奥义抓取", 1,
     [](特& s) {
         // With no fighter, target or picture the sprite is emptied, so the picture of an earlier
         // catch does not stay on view.
         if (engine::SpriteView* view = s.绑定贴图.Get()) {
             const Fravolk* f = dynamic_cast<const Fravolk*>(s.绑定角色.Get());
             const Character* target = f ? f->奥义抓取目标.Get() : nullptr;
             const engine::SpriteView* picture = target ? target->角色贴图.Get() : nullptr;
             view->sprite = picture ? picture->sprite : std::string();
         }
         特写(s, -3, 60, 1, 1.1f);
     }},
    {"奥义抓取", 2, [](特& s) { 特写(s, 0, 60, 1, 0.9f); }},
    {"奥义抓取", 3, [](特& s) { s.生成攻击框(kX3); }},
    {"奥义抓取", 4, [](特& s) { s.生成攻击框(kX4); }},
    {"奥义抓取", 5, [](特&) {
         镜头效果::镜头恢复();
     }},
    {"奥义抓取", 23, [](特& s) { 特写(s, 0, 60, 1, 0.8f); }},
    {"奥义抓取", 233, [](特& s) { 特写(s, 0, 60, 2.5f, 0.7f); }},
    {"奥义抓取", 2333, [](特& s) { 特写(s, 0, 60, 1, 1.2f); }},
};

}  // namespace

void Fravolk其他脚本::Awake() {
    攻击特效脚本::Awake();
    if (!绑定贴图) 绑定贴图 = gameObject()->GetComponentInChildren<engine::SpriteView>(true);
}

void Fravolk其他脚本::命中回调(const std::string& 回调效果, Character*, Character* 命中目标) {
    if (回调效果 != "Fravolk普攻标记" || !命中目标) return;
    if (Fravolk* f = dynamic_cast<Fravolk*>(绑定角色.Get())) f->标记(命中目标);
}

void Fravolk其他脚本::B动画事件(int 触发帧) {
    攻击特效脚本::B动画事件(触发帧);
    const std::string clip = 特效动画 ? 特效动画->CurrentStateName() : std::string();
    执行帧事件<特>("Fravolk其他帧表", k帧表, *this, clip, 触发帧);
}
