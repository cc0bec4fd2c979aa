/*
 * Drives the water objects Jastrel leaves on the stage, from the gathering water and its pools to
 * the falling, steered, hunting and surfacing sharks. Animation labels enter through B动画事件, which
 * looks up the current state's name in one table. A shark's detection box reports a touch to 命中回调,
 * which switches the shark to its surfacing clip and leaves pool one behind. Fighter and objects
 * refer to each other, so an object that ends or surfaces clears the fighter's reference only when
 * it still points to that object.
 */
#include "battle/镜头效果.h"
#include "roster/organisation/Jastrel/Jastrel特效脚本.h"

#include "engine/Animator.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "fighter/帧事件表.h"
#include "fighter/攻击框行.h"
#include "roster/organisation/Jastrel/Jastrel.h"

ENGINE_REGISTER_COMPONENT(Jastrel特效脚本);

namespace {

using 行 = 攻击框行;
using 效 = 攻击框行::状态效果;
using 特 = Jastrel特效脚本;

constexpr 效 无{"暂无", 0, "受击动作"};
constexpr 效 飞(float a) { return {"击飞", a, "空中受击1"}; }
constexpr 效 检{"检测", 0, "空中受击1"};

// A box of these objects: label and points "一技能", at the root, no knock-back, hit sound 0,
// spark "打击" 1.
constexpr 行 B(float 宽, float 深, float 高, int 伤害, int 强度, 效 浮空, 效 站立, 效 躺地, float 卡肉, const char* 回调 = "暂无") {
    return 行{.说明 = "一技能", .给豆类型 = "一技能", .伤害 = 伤害, .强度 = 强度, .跟随 = "跟随底座", .宽 = 宽, .深 = 深, .持续 = 0.2f,
            .高度 = {false, 0, 高}, .浮空 = 浮空, .站立 = 站立, .躺地 = 躺地, .卡肉 = 卡肉, .音效 = 0, .火花 = {"打击", 1}, .被抓 = 无,
            .命中回调 = 回调};
}
constexpr 行 吸(行 r, float t) { r.吸附 = {"中心吸附", 0, t, 25}; return r; }

constexpr 行 k集中1 = 吸(B(14, 2.5f, 12, 300, 2, 飞(7), 飞(10), 飞(10), 0.2f), 0.5f);
constexpr 行 k集中6 = 吸(B(18, 3, 12, 200, 2, 飞(10), 飞(12), 飞(12), 0.1f), 0.2f);
constexpr 行 k集中61 = 吸(B(17, 3, 12, 300, 2, {"浮空", 6.5f, "空中受击1"}, 飞(13), 飞(13), 0.2f), 0.2f);
// Deals 0 damage: the box exists for its callback name, which must match the string compared in
// 命中回调, or a touch would not make the shark surface.
constexpr 行 k鲨鱼检测 = B(6, 1.5f, 5, 0, 1, 检, 检, 检, 0, "Jastrel是否碰到对方检测");
constexpr 行 k强者检测 = B(4, 1.2f, 5, 0, 1, 检, 检, 检, 0, "Jastrel强者是否碰到对方检测");
constexpr 行 k出水 = B(13, 2.5f, 12, 700, 1, 飞(15), 飞(16), 飞(16), 0.15f);
constexpr 行 k落下 = B(7, 2, 12, 100, 1, 飞(4), 飞(5), 飞(5), 0.1f);
constexpr 行 k升起 = B(9, 2, 12, 150, 1, 飞(8), 飞(9), 飞(9), 0.1f);

using 镜头效果::抖动;

// Null when there is no owner or the owner isn't a Jastrel, so callers test the result before
// using it.
Jastrel* 主人(特& s) { return dynamic_cast<Jastrel*>(s.绑定角色.Get()); }
bool 有池二(特& s) {
    Jastrel* j = 主人(s);
    return j && j->水潭二();
}
void 落(特& s, float x, float y) {
    if (Jastrel* j = 主人(s)) j->生成一技能鲨鱼(x, y);
}

// The six rising sharks of a surfacing shark and of the water gathering (doubled with pool two).
void 出水(特& s, float x, float y) {
    // With pool two a second shark rises at the same point, so a target there meets two boxes of
    // 150 instead of one.
    if (有池二(s)) s.生成二技能鲨鱼升起(x, y);
    s.生成一技能鲨鱼升起(x, y);
}

void 出水击(特& s, int 伤害) {
    s.是否飞行物 = false;
    s.播放音效(0);
    抖动("两次", 2);
    行 r = k出水;
    r.伤害 = 伤害;
    s.生成攻击框(r);
}

const 帧事件行<特> k帧表[] = {
    // Pools: the fighter forgets a pool that ends.
    {"Jastrel1技能水潭", 0,
     [](特& s) {
         // The comparison matters when a newer pool has already taken the place of this one: the
         // old pool must not erase the new reference.
         if (Jastrel* j = 主人(s); j && j->一技能水潭.Get() == &s) j->一技能水潭 = nullptr;
     }},
    {"Jastrel2技能水潭", 0,
     [](特& s) {
         if (Jastrel* j = 主人(s); j && j->二技能水潭.Get() == &s) j->二技能水潭 = nullptr;
     }},
    // The water gathering.
    {"Jastrel一技能水集中", 1,
     [](特& s) {
         // Pool one has to exist before the first falling shark, because 落 places its sharks
         // relative to that pool.
         if (Jastrel* j = 主人(s)) j->生成一技能水潭();
         落(s, 1, 1);
         抖动("两次", 3);
         s.生成攻击框(k集中1);
     }},
    {"Jastrel一技能水集中", 2,
     [](特& s) {
         // Rising sharks are placed from this object's own base, unlike the falling ones. Labels 2
         // to 5 add 1, 2, 2 and 1 of them.
         if (有池二(s)) s.生成二技能鲨鱼升起(4, -2);
         落(s, 4, -1);
         落(s, 2, 1);
     }},
    {"Jastrel一技能水集中", 3,
     [](特& s) {
         s.播放音效(0);
         if (有池二(s)) {
             s.生成二技能鲨鱼升起(1, 0);
             s.生成二技能鲨鱼升起(-3, -1);
         }
         落(s, -3, -1);
         落(s, 2, 0);
     }},
    {"Jastrel一技能水集中", 4,
     [](特& s) {
         if (有池二(s)) {
             s.生成二技能鲨鱼升起(4, 1);
             s.生成二技能鲨鱼升起(-1, -2);
         }
         落(s, -5, -2);
         落(s, 4, 2);
     }},
    {"Jastrel一技能水集中", 5,
     [](特& s) {
         if (有池二(s)) s.生成二技能鲨鱼升起(-5, -1);
         落(s, 3, -1);
         落(s, -4, 1);
     }},
    {"Jastrel一技能水集中", 6, [](特& s) { s.生成攻击框(k集中6); }},
    {"Jastrel一技能水集中", 61, [](特& s) { s.生成攻击框(k集中61); }},
    // The steered shark.
    {"Jastrel一技能鲨鱼特效", 1, [](特& s) { s.特效限位 = true; s.生成攻击框(k鲨鱼检测); }},
    {"Jastrel一技能鲨鱼特效", 2, [](特& s) { s.特效转阶段("Jastrel一技能鲨鱼特效", 0); }},
    // The hunting shark.
    {"Jastrel强者一技能鲨鱼特效", 1, [](特& s) { s.特效限位 = true; s.生成攻击框(k强者检测); }},
    {"Jastrel强者一技能鲨鱼特效", 2,
     [](特& s) {
         // Arrivals one to four count up while label 3 loops the clip; the fifth resets the count
         // and makes the shark surface without having touched anyone.
         if (s.强者一技能计数 < 4) {
             ++s.强者一技能计数;
         } else {
             s.强者一技能计数 = 0;
             s.特效转阶段("Jastrel强者鲨鱼潭出水", 0);
             s.鲨鱼生成一技能水潭();
         }
     }},
    {"Jastrel强者一技能鲨鱼特效", 3, [](特& s) { s.特效转阶段("Jastrel强者一技能鲨鱼特效", 0); }},
    // The surfacing sharks.
    {"Jastrel鲨鱼潭出水", 1, [](特& s) { 出水(s, 4, -2); }},
    {"Jastrel鲨鱼潭出水", 2, [](特& s) { 出水(s, 1, 0); }},
    {"Jastrel鲨鱼潭出水", 3, [](特& s) { s.播放音效(1); 出水(s, -3, -1); }},
    {"Jastrel鲨鱼潭出水", 4, [](特& s) { 出水(s, 4, 1); }},
    {"Jastrel鲨鱼潭出水", 5, [](特& s) { 出水(s, -1, -2); }},
    {"Jastrel鲨鱼潭出水", 6, [](特& s) { 出水(s, -5, -1); }},
    {"Jastrel鲨鱼潭出水", 7, [](特& s) { 出水击(s, 700); }},
    {"Jastrel强者鲨鱼潭出水", 1, [](特& s) { 出水(s, 4, -2); }},
    {"Jastrel强者鲨鱼潭出水", 2, [](特& s) { 出水(s, 1, 0); }},
    {"Jastrel强者鲨鱼潭出水", 3, [](特& s) { s.播放音效(1); 出水(s, -3, -1); }},
    {"Jastrel强者鲨鱼潭出水", 4, [](特& s) { 出水(s, 4, 1); }},
    {"Jastrel强者鲨鱼潭出水", 5, [](特& s) { 出水(s, -1, -2); }},
    {"Jastrel强者鲨鱼潭出水", 6, [](特& s) { 出水(s, -5, -1); }},
    {"Jastrel强者鲨鱼潭出水", 7, [](特& s) { 出水击(s, 250); }},
    {"Jastrel一技能鲨鱼落下", 1, [](特& s) { s.播放音效(0); 抖动("两次", 1); s.生成攻击框(k落下); }},
    {"Jastrel一技能鲨鱼出水", 1, [](特& s) { s.播放音效(1); 抖动("两次", 1); s.生成攻击框(k升起); }},
};

}  // namespace

void Jastrel特效脚本::Update() {
    攻击特效脚本::Update();
    const engine::Animator* animator = 特效动画.Get();
    if (animator && animator->CurrentStateName() == "Jastrel强者一技能鲨鱼特效") 强者鲨鱼追踪();
}

void Jastrel特效脚本::B动画事件(int 触发帧) {
    engine::Animator* animator = 特效动画.Get();
    if (!animator) return;
    执行帧事件<特>("Jastrel特效帧表", k帧表, *this, animator->CurrentStateName(), 触发帧);
}

void Jastrel特效脚本::命中回调(const std::string& 回调效果, Character*, Character*) {
    const char* clip = 回调效果 == "Jastrel是否碰到对方检测"       ? "Jastrel鲨鱼潭出水"
                       : 回调效果 == "Jastrel强者是否碰到对方检测" ? "Jastrel强者鲨鱼潭出水"
                                                                   : nullptr;
    if (!clip) return;
    // Reset here as well, since a hunt cut short by a touch would otherwise leave its count for
    // the next one.
    强者一技能计数 = 0;
    特效转阶段(clip, 0);
    鲨鱼生成一技能水潭();
}

// a and b are directions, and any a other than exactly 1 faces the shark left. Vertical travel is
// scaled by 0.4: at speed 12 and a frame of 0.02, a = b = 1 moves it 0.24 across and 0.096 up.
void Jastrel特效脚本::移动(float a, float b, float speed) {
    engine::Transform* root = 底座变换();
    root->SetEulerAngles({0, a == 1 ? 0.0f : 180.0f, 0});
    const float dt = engine::Time::deltaTime();
    const engine::Vec3 p = root->position();
    const float y = transform()->position().y;
    root->SetPosition({p.x + a * speed * dt, y + b * 0.4f * speed * dt, 0});
}

void Jastrel特效脚本::鲨鱼移动(float a, float b) { 移动(a, b, 12); }
void Jastrel特效脚本::强者鲨鱼移动(float a, float b) { 移动(a, b, 10); }

void Jastrel特效脚本::鲨鱼起飞() { 特效转阶段("Jastrel鲨鱼潭出水", 0); }

void Jastrel特效脚本::鲨鱼生成一技能水潭() {
    Jastrel* owner = dynamic_cast<Jastrel*>(绑定角色.Get());
    if (!owner) return;
    const engine::Vec3 p = 底座变换()->position();
    engine::GameObject* o = owner->生成攻击特效(owner->技能特效(2), {p.x, p.y}, {1, 1}, 攻击方向, "Jastrel1技能水潭", owner, 归属,
                                                "暂无", 0);
    // If the spawn fails, the existing pool one stays, because closing it is left to 设一技能水潭.
    if (o) owner->设一技能水潭(o->GetComponentInChildren<Jastrel特效脚本>(true));
    // Ends the steering once the shark surfaces. A hunting shark isn't stored there, so the test
    // leaves a steered one alone.
    if (owner->一技能鲨鱼.Get() == this) owner->一技能鲨鱼 = nullptr;
}

// 0 means pool one and any other value pool two. Closing jumps to 510 in the pool's clip, while
// 水潭重置 goes back to 30 in the same clip.
void Jastrel特效脚本::水潭销毁(int a) { 特效转阶段(a == 0 ? "Jastrel1技能水潭" : "Jastrel2技能水潭", 510); }
void Jastrel特效脚本::水潭重置(int a) { 特效转阶段(a == 0 ? "Jastrel1技能水潭" : "Jastrel2技能水潭", 30); }

// Toward the owner's nearest opponent; with none the shark holds its course for the frame.
void Jastrel特效脚本::强者鲨鱼追踪() {
    Character* owner = 绑定角色.Get();
    Character* target = owner ? owner->追踪最近敌方() : nullptr;
    if (!target || !target->底座位置) return;
    const engine::Vec3 t = target->底座位置->position(), at = 底座变换()->position();
    // Equal coordinates count as 1, so neither direction is ever 0 and the shark keeps moving on
    // both axes even right over its target.
    强者鲨鱼移动(t.x < at.x ? -1.0f : 1.0f, t.y < at.y ? -1.0f : 1.0f);
}

// x counts along 攻击方向: from a base at (10, 1) facing -1, the values 4 and -2 put the shark at (6,
// -1).
void Jastrel特效脚本::生成一技能鲨鱼升起(float x, float y) {
    Character* owner = 绑定角色.Get();
    if (!owner) return;
    const engine::Vec3 p = 底座变换()->position();
    owner->生成攻击特效(owner->技能特效(3), {p.x + 攻击方向 * x, p.y + y}, {1, 1}, 攻击方向, "Jastrel一技能鲨鱼出水", owner, 归属, "暂无",
                        0);
}

void Jastrel特效脚本::生成二技能鲨鱼升起(float x, float y) { 生成一技能鲨鱼升起(x, y); }
