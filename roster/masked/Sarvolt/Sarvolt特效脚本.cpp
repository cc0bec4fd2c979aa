/*
 * Runs Sarvolt's effect objects from one table of clip name and event number, where each row is a
 * small action that spawns a box, moves the object or steers the camera. A fireball first carries
 * a damage-free probe; the probe's callback name comes back through 命中回调, which moves the clip on
 * towards the real blast. 一技能是否命中 is the latch between those two steps, so it has to be false
 * before a flight begins. The ultimate's clip also reaches back into its owner and ends the wait
 * there.
 */
#include "battle/镜头效果.h"
#include "roster/masked/Sarvolt/Sarvolt特效脚本.h"

#include "battle/战斗通用事件.h"
#include "engine/Animator.h"
#include "engine/ComponentRegistry.h"
#include "engine/Transform.h"
#include "fighter/帧事件表.h"
#include "fighter/攻击框行.h"
#include "roster/masked/面具组框行.h"
#include "roster/masked/Sarvolt/Sarvolt.h"
#include "state/MyTools.h"

ENGINE_REGISTER_COMPONENT(Sarvolt特效脚本);

namespace {

using E = Sarvolt特效脚本;
using 效 = 攻击框行::状态效果;

constexpr 效 S(const char* e, float p) { return {e, p, "空中受击1"}; }
using 镜头效果::径向模糊;
using 镜头效果::抖动;

void 特写(const E& e, float dy, float v, float t, float z, float zv) {
    战斗通用事件* d = 战斗通用事件::Instance.Get();
    if (!d) return;
    const engine::Vec3 r = e.底座变换()->position();
    d->镜头特写不限位({r.x, r.y + dy, 0}, v, t, z, zv);
}

// The effect's boxes are the masked group's rows at strength 1 with no hit sound.
using 面具组::框;
using 面具组::跟随;
using 面具组::回调;
// The fire ball's probe and its blast; 命中 is the hit callback.
constexpr 攻击框行 检测(const char* 命中) {
    // Damage, hit-stop, shake and sound are all zero or empty because contact alone matters here:
    // the callback name is what turns a touch into the blast.
    return 回调(框({.说明 = "一技能", .dx = -1.5f, .宽 = 8, .深 = 2.5f, .高 = 6.5f, .持续 = 0.6f, .伤害 = 0, .强度 = 1,
                   .豆 = "一技能", .浮空 = S("检测", 3.5f), .站立 = S("检测", 5), .躺地 = S("检测", 5), .击退 = {}, .卡肉 = 0,
                   .自身卡肉 = 0, .抖动 = {}, .音效 = 0, .火花 = {}}),
                命中);
}
constexpr 攻击框行 爆炸(int 伤害, const char* 命中) {
    return 回调(框({.说明 = "一技能", .dx = -1, .宽 = 10, .深 = 3, .高 = 7.5f, .持续 = 0.2f, .伤害 = 伤害, .强度 = 1,
                   .豆 = "一技能", .浮空 = S("击飞", 15), .站立 = S("击飞", 16), .躺地 = S("击飞", 16),
                   .击退 = {"水平击退", 1, 5, 10}, .卡肉 = 0.1f, .自身卡肉 = 0, .抖动 = {"单次", 2}, .音效 = 0,
                   .火花 = {"属性", 1}}),
                命中);
}
constexpr 攻击框行 k火检测 = 检测("火球爆炸");
constexpr 攻击框行 k双火检测 = 检测("火球爆炸2");
constexpr 攻击框行 k火爆炸 = 爆炸(1300, "暂无");
// Of the two blasts only this one reports back, as 火球命中, which is how the cooldown change in 命中回调
// is reached; the single fireball's blast passes 暂无 and matches no branch there.
constexpr 攻击框行 k双火爆炸 = 爆炸(700, "火球命中");
constexpr 攻击框行 k符1 = 框({.说明 = "二技能", .dx = 0, .宽 = 14, .深 = 3.5f, .高 = 7, .持续 = 0.2f, .伤害 = 300, .强度 = 1, .豆 = "二技能",
                        .浮空 = S("击飞", 15), .站立 = S("击飞", 16), .躺地 = S("击飞", 16), .击退 = {"水平击退", 1, 5, 10}, .卡肉 = 0.1f,
                        .自身卡肉 = 0, .抖动 = {}, .音效 = 0, .火花 = {"属性", 1}});
constexpr 攻击框行 k符2 = 框({.说明 = "二技能", .dx = -0.5f, .宽 = 10.5f, .深 = 2.5f, .高 = 8, .持续 = 0.2f, .伤害 = 300, .强度 = 1,
                        .豆 = "二技能", .浮空 = S("击飞", 13), .站立 = S("击飞", 15), .躺地 = S("击飞", 15), .击退 = {"水平击退", 1, 5, 10},
                        .卡肉 = 0.2f, .自身卡肉 = 0, .抖动 = {}, .音效 = 0, .火花 = {"属性", 1}});
constexpr 攻击框行 k奥义a = 跟随(框({.说明 = "奥义", .dx = 0, .宽 = 30, .深 = 5, .高 = 12, .持续 = 0.2f, .伤害 = 350, .强度 = 1, .豆 = "奥义",
                            .浮空 = S("击飞", 4), .站立 = S("击飞", 6), .躺地 = S("击飞", 6), .击退 = {"水平击退", 1, 2, 10}, .卡肉 = 0,
                            .自身卡肉 = 0, .抖动 = {}, .音效 = 0, .火花 = {"打击", 1}}), "不跟随");
constexpr 攻击框行 k奥义b = 跟随(框({.说明 = "奥义", .dx = 0, .宽 = 35, .深 = 5.5f, .高 = 13, .持续 = 0.2f, .伤害 = 400, .强度 = 1, .豆 = "奥义",
                            .浮空 = S("击飞", 11), .站立 = S("击飞", 13), .躺地 = S("击飞", 13), .击退 = {"水平击退", 1, 15, 10},
                            .卡肉 = 0.1f, .自身卡肉 = 0, .抖动 = {}, .音效 = 0, .火花 = {"打击", 1}}), "不跟随");

void 出发(E& e) {
    e.是否飞行物 = true;
    e.一技能是否命中 = false;
}

const 帧事件行<E> k特效帧表[] = {
    {"一技能火", 0, [](E& e) { 出发(e); }},
    {"一技能火", 1, [](E& e) { e.生成攻击框(k火检测); e.水平移动(14, 30); }},
    {"一技能火", 2, [](E& e) { e.生成攻击框(k火爆炸); }},
    {"一技能双火", 0, [](E& e) { 出发(e); }},
    {"一技能双火", 1, [](E& e) { e.生成攻击框(k双火检测); e.水平移动(14, 30); }},
    {"一技能双火", 2, [](E& e) { e.生成攻击框(k双火爆炸); }},
    {"爆裂符1", 0,
     [](E& e) {
         e.播放音效(MyTools::生成随机数(0, 1) == 0 ? 3 : 2);
         e.是否飞行物 = true;
     }},
    {"爆裂符1", 1,
     [](E& e) {
         抖动("两次", 2);
         e.生成攻击框(k符1);
         径向模糊(2, 0.5f);
     }},
    {"爆裂符2", 1,
     [](E& e) {
         e.播放音效(1);
         e.是否飞行物 = true;
         抖动("两次", 2);
         e.生成攻击框(k符2);
         径向模糊(3, 0.5f);
     }},
    {"奥义特效", 0, [](E& e) { 特写(e, 8, 20, 2, 1.5f, 10); }},
    {"奥义特效", 1, [](E& e) { 特写(e, 5, 9, 3, 1.25f, 8); }},
    {"奥义特效", 2, [](E& e) { e.生成攻击框(k奥义a); }},
    {"奥义特效", 3, [](E& e) { e.生成攻击框(k奥义b); }},
    {"奥义特效", 4,
     [](E& e) {
         // The owner is unfrozen before its wait flag is cleared; both steps are skipped when the
         // owner is gone, and the flag also needs the owner to be a Sarvolt.
         if (Character* c = e.绑定角色.Get()) {
             c->动画停止解除();
             if (Sarvolt* s = c->gameObject()->GetComponent<Sarvolt>()) s->奥义等待 = false;
         }
     }},
    {"奥义特效", 11, [](E& e) { 特写(e, 11, 8, 3, 1.1f, 8); }},
};

}  // namespace

void Sarvolt特效脚本::OnEnable() {
    攻击特效脚本::OnEnable();
    一技能是否命中 = false;
}

// Events carry only a number, so the current state name picks the row: 1 moves a fireball but
// makes 爆裂符1 explode.
void Sarvolt特效脚本::B动画事件(int 触发帧) {
    engine::Animator* animator = 特效动画.Get();
    if (!animator) return;
    执行帧事件<E>("Sarvolt特效帧表", k特效帧表, *this, animator->CurrentStateName(), 触发帧);
}

void Sarvolt特效脚本::命中回调(const std::string& 回调效果, Character*, Character*) {
    // The probe stays out for 0.6 s and could touch several targets, so the first contact sets the
    // latch and later ones fall through without a second blast.
    if ((回调效果 == "火球爆炸" || 回调效果 == "火球爆炸2") && !一技能是否命中) {
        一技能是否命中 = true;
        水平移动(0.1f, 20);
        特效转阶段(回调效果 == "火球爆炸" ? "一技能火" : "一技能双火", 10);
    } else if (回调效果 == "火球命中") {
        Character* owner = 绑定角色.Get();
        if (!owner || owner->强化形态 != "强者") return;
        // A hit by the strong form calls for a skill one cooldown of 1, and with 时空间 bound the
        // scroll timer is overwritten with 0.2 whatever it held.
        owner->技能冷却("一技能", 1);
        if (owner->绑定秘卷 == "时空间") owner->秘卷冷却计时 = 0.2f;
    }
}
