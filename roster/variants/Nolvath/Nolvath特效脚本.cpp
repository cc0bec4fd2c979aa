/*
 * Plays Nolvath's phantom clones and the ultimate's explosion from one effect script, choosing
 * movement, boxes and smoke by clip and frame. The dashing clone is the one with state: its dash
 * spawns a box that reports the first touch, the callback removes that box and switches to an
 * attack clip chosen by 特殊序号, and that clip's own events then strike. 分身是否触发 guards the switch,
 * and both it and the box reference are reset for every use from the pool.
 */
#include "battle/镜头效果.h"
#include "roster/variants/Nolvath/Nolvath特效脚本.h"

#include "engine/Animator.h"
#include "engine/ComponentRegistry.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "fighter/Attack.h"
#include "fighter/Character.h"
#include "fighter/帧事件表.h"
#include "fighter/攻击框行.h"

ENGINE_REGISTER_COMPONENT(Nolvath特效脚本);

namespace {

using 行 = 攻击框行;
using 效 = 攻击框行::状态效果;
using S = Nolvath特效脚本;

constexpr 行::高度带 离地(float h) { return {false, 0, h}; }
constexpr 效 飞(float a) { return {"击飞", a, "空中受击1"}; }
constexpr 效 k无{"暂无", 0, "受击动作"};

constexpr 行 B(const char* 说明, const char* 豆, int 伤害, 框跟随值 跟随, float dx, float 宽, float 深, float 高, float 持续,
              效 浮空, 效 站立, 效 躺地, int 击强, float 击速, float 击阻, int 音, int 火花) {
    行 r{.说明 = 说明, .给豆类型 = 豆, .伤害 = 伤害, .强度 = 1, .跟随 = 跟随, .dx = dx, .宽 = 宽, .深 = 深, .持续 = 持续,
         .高度 = 离地(高), .浮空 = 浮空, .站立 = 站立, .躺地 = 躺地, .击退 = {"水平击退", 击强, 击速, 击阻}, .音效 = 音,
         .火花 = {"打击", 火花}, .被抓 = k无};
    return r;
}
// These helpers take a row by value and return the changed copy, so they nest inside a constexpr
// initialiser. Each writes a different field, so the nesting order does not matter.
constexpr 行 肉(行 r, float a) { r.卡肉 = a; return r; }
constexpr 行 抖(行 r, int n) { r.抖动 = {"单次", n}; return r; }
constexpr 行 向(行 r, int d) { r.击退方向 = d; return r; }
constexpr 行 回(行 r, const char* k) { r.命中回调 = k; return r; }
constexpr 行 吸(行 r) { r.吸附 = {"水平吸附", 0, 0.1f, 10}; return r; }

constexpr 行 k4a1 = 抖(B("普攻4段", "普攻", 120, "跟随底座", -0.5f, 7, 1.5f, 4.5f, 0.2f, 飞(6), 飞(7), 飞(7), 0, 24, 10, 1, 1), 1);
constexpr 行 k4a2a = B("普攻4段", "普攻", 50, "跟随底座", 0.5f, 5, 1.5f, 3, 0.2f, 飞(3), 飞(5), 飞(5), 0, 12, 10, 0, 1);
// The second strike of this clone: 150 after the 50 of k4a2a, with the knockback direction set to
// -1.
constexpr 行 k4a2b = 向(抖(肉(B("普攻4段", "普攻", 150, "跟随底座", -0.5f, 8, 1.5f, 4.5f, 0.2f, 飞(11), 飞(12), 飞(12), 0, 10, 10, 2, 4), 0.2f), 3), -1);
// The one row here with a callback name. 冲刺 finds its box by that name and 命中回调 answers to it, so
// the three strings must stay equal.
constexpr 行 k冲刺 = 回(B("一技能分身", "一技能", 100, "跟随底座", 0, 5, 2, 4, 1, 飞(3), 飞(5), 飞(5), 1, 10, 10, 0, 1), "命中检测");
constexpr 行 k攻1 = 抖(肉(B("一技能分身", "一技能", 270, "跟随底座", 0.5f, 5, 2, 4, 1, 飞(11), {"僵直", 1.5f, "地面受击1"}, 飞(12), 1, 15, 10, 2, 4), 0.15f), 2);
constexpr 行 k攻2 = 抖(肉(B("一技能分身", "一技能", 280, "跟随底座", 1, 5, 2, 4.5f, 1, 飞(13), 飞(14), 飞(14), 1, 10, 10, 2, 4), 0.15f), 2);
constexpr 行 k攻3a = B("一技能分身", "一技能", 50, "跟随底座", 1, 5, 2, 4.5f, 1, 飞(5), 飞(6), 飞(6), 1, 8, 10, 0, 1);
constexpr 行 k攻3b = 抖(肉(B("一技能分身", "一技能", 300, "跟随底座", 1.5f, 7, 2, 6, 1, 飞(14), 飞(15), 飞(15), 1, 15, 10, 2, 4), 0.2f), 3);
constexpr 效 k浮3{"浮空", 3, "空中受击1"};
constexpr 行 k爆2 = 吸(B("奥义爆炸", "奥义", 150, "不跟随", 0, 12, 5, 6, 0.2f, k浮3, 飞(6), 飞(6), 1, 10, 10, 0, 1));
// Used nine times, at frames 4 to 36 in steps of 4. With 150 at frame 2 and 300 at frame 40, the
// rows add up to 150 + 9 x 130 + 300 = 1620 damage.
constexpr 行 k爆n = 抖(吸(B("奥义爆炸", "奥义", 130, "不跟随", 0, 12, 5, 6, 0.2f, k浮3, 飞(6), 飞(6), 1, 10, 10, 1, 1)), 1);
constexpr 行 k爆40 = 肉(B("普攻4段", "奥义", 300, "不跟随", 0, 15, 6, 8, 0.3f, 飞(14), 飞(15), 飞(15), 1, 20, 20, 2, 4), 0.1f);

using 镜头效果::抖动;

void 烟雾(S& s) {
    const engine::Transform* root = s.底座变换();
    Character* owner = s.绑定角色.Get();
    // Smoke needs both a place and an owner, since the owner supplies the template and spawns it.
    if (!root || !owner) return;
    const engine::Vec3 p = root->position();
    if (const engine::GameObject* tpl = owner->通用特效(0))
        owner->生成纯特效({.特效 = tpl, .生成位置 = {p.x, p.y + 2}, .水平方向 = s.攻击方向, .动画 = "分身烟雾", .绑定角色 = owner});
}
// The dash box of this use, kept so that the first touch can take it away.
void 冲刺(S& s) {
    s.分身是否触发 = false;
    s.生成攻击框(k冲刺);
    // Cleared first, so that if the search finds nothing the callback has no old box to destroy.
    s.冲刺框 = nullptr;
    if (engine::World* w = s.world())
        for (Attack* box : w->FindObjectsOfType<Attack>())
            if (box->绑定特效.Get() == &s && box->绑定特效代数 == s.出池代数 && box->命中回调 == "命中检测")
                s.冲刺框 = box->gameObject();
    s.水平移动(15, 27);
    s.特效限位 = true;
}
void 爆(S& s, const 行& r) { s.生成攻击框(r); }

// Frame 12 of the dash sets 分身是否触发, so a touch after it no longer starts an attack. The attack
// clips clear the flag again when they spawn their main box; those boxes carry no "命中检测", so they
// cannot start a second switch.
const 帧事件行<S> k帧表[] = {
    {"分身4a1", 3, [](S& s) { s.水平移动(4.5f, 40); }},
    {"分身4a1", 5, [](S& s) { s.生成攻击框(k4a1); }},
    {"分身4a2", 4, [](S& s) { s.水平移动(7.5f, 45); s.特效限位 = true; }},
    {"分身4a2", 5, [](S& s) { s.生成攻击框(k4a2a); }},
    {"分身4a2", 8, [](S& s) { s.生成攻击框(k4a2b); }},
    {"分身一技能1", 3, [](S& s) { 冲刺(s); }},
    {"分身一技能1", 12, [](S& s) { s.分身是否触发 = true; }},
    {"分身一技能攻击1", 3, [](S& s) { s.水平移动(2, 35); s.特效限位 = true; }},
    {"分身一技能攻击1", 5, [](S& s) { s.分身是否触发 = false; s.生成攻击框(k攻1); }},
    {"分身一技能攻击1", 9, [](S& s) { 烟雾(s); }},
    {"分身一技能攻击2", 3, [](S& s) { s.水平移动(2, 30); s.特效限位 = true; }},
    {"分身一技能攻击2", 5, [](S& s) { s.分身是否触发 = false; s.生成攻击框(k攻2); }},
    {"分身一技能攻击2", 9, [](S& s) { 烟雾(s); }},
    {"分身一技能攻击3", 1,
     [](S& s) {
         // Stage three strikes twice, 50 here and 300 at frame 4, where stages one and two strike
         // once for 270 and 280.
         s.生成攻击框(k攻3a);
         s.水平移动(2, 35);
         s.特效限位 = true;
         s.竖直移动(1.2f, 20);
     }},
    {"分身一技能攻击3", 4, [](S& s) { s.分身是否触发 = false; s.生成攻击框(k攻3b); }},
    {"分身一技能攻击3", 8, [](S& s) { 烟雾(s); }},
    {"Nolvath奥义爆炸", 2, [](S& s) { 爆(s, k爆2); 抖动("两次", 2); s.特效限位 = true; }},
    {"Nolvath奥义爆炸", 4, [](S& s) { 爆(s, k爆n); }},
    {"Nolvath奥义爆炸", 8, [](S& s) { 爆(s, k爆n); }},
    {"Nolvath奥义爆炸", 12, [](S& s) { 爆(s, k爆n); }},
    {"Nolvath奥义爆炸", 16, [](S& s) { 爆(s, k爆n); }},
    {"Nolvath奥义爆炸", 20, [](S& s) { 爆(s, k爆n); }},
    {"Nolvath奥义爆炸", 24, [](S& s) { 爆(s, k爆n); }},
    {"Nolvath奥义爆炸", 28, [](S& s) { 爆(s, k爆n); }},
    {"Nolvath奥义爆炸", 32, [](S& s) { 爆(s, k爆n); }},
    {"Nolvath奥义爆炸", 36, [](S& s) { 爆(s, k爆n); }},
    {"Nolvath奥义爆炸", 40, [](S& s) { s.生成攻击框(k爆40); 抖动("上下", 3); }},
    {"Nolvath奥义爆炸", 50, [](S&) { 抖动("两次", 3); }},
};

}  // namespace

void Nolvath特效脚本::OnEnable() {
    攻击特效脚本::OnEnable();
    // A clone put away after its dash would otherwise start the next use with the flag set.
    分身是否触发 = false;
    冲刺框 = nullptr;
}

void Nolvath特效脚本::B动画事件(int 触发帧) {
    engine::Animator* animator = 特效动画.Get();
    if (!animator) return;
    执行帧事件<S>("Nolvath特效帧表", k帧表, *this, animator->CurrentStateName(), 触发帧);
}

void Nolvath特效脚本::命中回调(const std::string& 回调效果, Character*, Character*) {
    if (回调效果 != "命中检测") return;
    // The box goes before the flag is tested, so even a late touch removes it. The reference may
    // already be empty if the box has expired.
    if (engine::GameObject* box = 冲刺框.Get()) {
        if (engine::World* w = world()) w->Destroy(box);
    }
    冲刺框 = nullptr;
    if (分身是否触发) return;
    // Set before the switch, so a second target touched by the same dash does not restart the
    // attack clip.
    分身是否触发 = true;
    // Another number leaves the clone in its dash clip, with its box gone and the flag set.
    switch (特殊序号) {
    case 1:
        水平移动(0.1f, 5);
        特效转阶段("分身一技能攻击1", 0);
        播放音效(0);
        break;
    case 2:
        水平移动(0.1f, 5);
        特效转阶段("分身一技能攻击2", 0);
        播放音效(1);
        break;
    case 3:
        水平移动(1, 8);
        特效转阶段("分身一技能攻击3", 0);
        播放音效(2);
        break;
    default:
        break;
    }
}
