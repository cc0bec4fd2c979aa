// Harvolt's frame script: what each clip's frame events do, and the boxes they spawn.
#include "battle/战斗通用事件.h"
#include "battle/镜头效果.h"
#include "engine/Transform.h"
#include "fighter/帧事件表.h"
#include "fighter/抓取框行.h"
#include "fighter/攻击框行.h"
#include "roster/organisation/Harvolt/Harvolt.h"
#include "state/RadialBlur.h"

namespace {

using 行 = 攻击框行;
using 抓 = 抓取框行;
using 效 = 攻击框行::状态效果;
using H = Harvolt;

// The lower end is fixed at 0, so the 高 given to B and G is the top of the band: 离地(7) is {false,
// 0, 7}.
constexpr 行::高度带 离地(float h) { return {false, 0, h}; }
constexpr 效 飞(float a, const char* 动作 = "空中受击1") { return {"击飞", a, 动作}; }
constexpr 效 浮(float a, const char* 动作) { return {"浮空", a, 动作}; }
constexpr 效 僵(float a, const char* 动作) { return {"僵直", a, 动作}; }
// Fills the reaction slots a box leaves unused. The finishers k普攻4d and k普攻5c use it for all but
// 被抓, so their one real reaction is for a grabbed target.
constexpr 效 k无{"暂无", 0, "受击动作"};

// Follows the base.
constexpr 行 B(const char* 说明, const char* 豆, int 伤害, int 强度, float dx, float 宽, float 深, float 高, float 持续,
              效 浮空, 效 站立, 效 躺地, 效 被抓, int 击强, int 击向, float 击速, float 击阻, int 音, 行::类型参数 火花) {
    // Designated initialisers must follow the field order of 攻击框行, not the argument order, so a
    // new field has to go in at its declared place.
    行 r{.说明 = 说明, .给豆类型 = 豆, .伤害 = 伤害, .强度 = 强度, .跟随 = "跟随底座", .dx = dx, .宽 = 宽, .深 = 深,
         .持续 = 持续, .高度 = 离地(高), .浮空 = 浮空, .站立 = 站立, .躺地 = 躺地, .击退 = {"水平击退", 击强, 击速, 击阻},
         .音效 = 音, .火花 = 火花, .被抓 = 被抓, .击退方向 = 击向};
    return r;
}
// These wrappers take the row by value, change one group of fields and return the copy. They can
// be nested freely and still build the rows at compile time.
constexpr 行 肉(行 r, float a, float b = 0) { r.卡肉 = a; r.自身卡肉 = b; return r; }
constexpr 行 抖(行 r, 抖动类型值 k, int n) { r.抖动 = {k, n}; return r; }
constexpr 行 吸(行 r, float 位置, float 时间, float 速度) { r.吸附 = {"水平吸附", 位置, 时间, 速度}; return r; }
constexpr 行 破(行 r, const char* t) { r.破抓标志 = t; return r; }
constexpr 行 滤(行 r, const char* f) { r.命中滤镜 = f; return r; }
constexpr 行 回(行 r, const char* k) { r.命中回调 = k; return r; }
constexpr 行::类型参数 打(int n) { return {"打击", n}; }

constexpr 抓 G(const char* 说明, const char* 豆, int 伤害, float dx, float 宽, float 高, bool 对地, const char* 标志,
              float 抓高, const char* 动作, float 时间, const char* 破抓, float 偏移, int 音, 行::类型参数 火花) {
    // Strength 2, depth 2 and duration 0.15 are the same for the grabs built here; a grab that
    // needs other values must set them after this call.
    抓 r{.说明 = 说明, .给豆类型 = 豆, .伤害 = 伤害, .强度 = 2, .跟随 = "跟随底座", .dx = dx, .宽 = 宽, .深 = 2,
         .高度 = 离地(高), .对地 = 对地, .抓取标志 = 标志, .对抓取效果 = "跟随抓取", .抓取高度 = 抓高, .受击动作 = 动作,
         .抓取时间 = 时间, .破抓标志 = 破抓, .偏移 = 偏移, .音效 = 音, .火花 = 火花, .持续 = 0.15f};
    return r;
}
constexpr 抓 G抖(抓 r, 抖动类型值 k, int n) { r.抖动 = {k, n}; return r; }
constexpr 抓 G肉(抓 r, float a, float b) { r.卡肉 = a; r.自身卡肉 = b; return r; }
constexpr 抓 G滤(抓 r, const char* f) { r.命中滤镜 = f; return r; }
constexpr 抓 G回(抓 r, const char* k) { r.抓取回调 = k; return r; }

// A grab's 抓取标志 and the 破抓标志 of the box that ends it must be the same text, so both sides use one
// constant.
constexpr const char* k4a = "Harvolt4a抓取";
constexpr const char* k5a = "Harvolt5a抓取";

constexpr 行 k普攻1 = 抖(B("普攻1段", "普攻", 140, 0, 0.74f, 5.2f, 1.5f, 5, 0.15f, 飞(5), 僵(0.5f, "地面受击1"), k无, k无, 0, 1, 15, 6, 1, 打(7)), "单次", 1);
constexpr 行 k普攻2 = 抖(B("普攻1段", "普攻", 150, 0, 0.3f, 6, 1.5f, 5.5f, 0.15f, 飞(6), 僵(0.62f, "地面受击2"), k无, k无, 0, 1, 25, 5, 1, 打(7)), "单次", 1);
constexpr 行 k普攻3 = 抖(肉(吸(B("普攻3段", "普攻", 170, 0, 4, 15, 1.5f, 6.5f, 0.2f, 飞(8), 僵(0.8f, "地面受击1"), 飞(12), k无, 0, 1, 15, 12, 3, 打(5)), 0, 0.1f, 20), 0.1f), "单次", 2);
// The fourth normal is three grabs and a finisher. The grabs share the mark k4a, and k普攻4d names
// it as its 破抓标志 to throw the held target. The base damage is 60 + 100 + 60 + 60 = 280.
constexpr 抓 k普攻4a = G("普攻5段", "普攻", 60, 4.3f, 12.3f, 7, false, k4a, 0.5f, "空中受击2", 0.5f, k4a, 7.5f, 1, 打(5));
constexpr 抓 k普攻4b = G抖(G("普攻5段", "普攻", 100, 6.6f, 13, 7, false, k4a, 0.5f, "空中受击2", 0.5f, k4a, 10.5f, 2, 打(5)), "单次", 2);
constexpr 抓 k普攻4c = G肉(G("普攻5段", "普攻", 60, 6, 12, 7, false, k4a, 0.5f, "空中受击2", 0.5f, k4a, 6, 2, 打(5)), 0, 0.15f);
constexpr 行 k普攻4d = 抖(肉(破(B("普攻4段", "普攻", 60, 0, 5, 10, 1.5f, 7, 0.2f, k无, k无, k无, 飞(9), 0, -1, 20, 10, 1, 打(5)), k4a), 0.15f), "单次", 1);
// Takes over from the fourth normal: it grabs under k5a but names k4a as the mark to break. k普攻5b
// and k普攻5c then work on k5a, for 50 + 180 + 50 = 280 in all.
constexpr 抓 k普攻5a = G("普攻5段", "普攻", 50, 2.5f, 11.3f, 6, true, k5a, 0.5f, "空中受击2", 0.5f, k4a, 4, 1, 打(7));
constexpr 抓 k普攻5b = G抖(G肉(G("普攻5段", "普攻", 180, 5, 12, 6, true, k5a, 0.5f, "空中受击2", 0.5f, k5a, 6, 3, 打(4)), 0, 0.15f), "定格", 1);
constexpr 行 k普攻5c = 肉(破(B("普攻3段", "普攻", 50, 0, 5, 12, 1.5f, 6, 0.2f, k无, k无, k无, 飞(12), 0, -1, 20, 8, 0, 打(7)), k5a), 0.18f);
constexpr 行 k强化2 = 吸(B("普攻3段", "一技能", 200, 1, 0.5f, 9.5f, 2, 7, 0.2f, 浮(1.3f, "空中受击2"), 飞(12, "空中受击2"), 飞(10, "空中受击2"), k无, 1, 1, 25, 10, 6, 打(5)), 4, 0.12f, 40);
constexpr 行 k强化3 = 吸(B("普攻3段", "一技能", 200, 0, 0.5f, 9.5f, 2, 7, 0.2f, 浮(1.3f, "空中受击2"), 飞(12, "空中受击2"), 飞(10, "空中受击2"), k无, 1, 1, 25, 10, 6, 打(5)), 5, 0.12f, 40);
// The last of the three enhanced boxes (200, 200, 300) is the one that carries the callback, so
// the 20 energy is earned by landing the end of the move.
constexpr 行 k强化4 = 回(滤(抖(肉(B("普攻3段", "一技能", 300, 1, 1.4f, 9.5f, 2, 7, 0.2f, 飞(11, "空中受击2"), 飞(13, "空中受击2"), 飞(13, "空中受击2"), k无, 1, 1, 25, 10, 7, 打(4)), 0.4f, 0.15f), "定格", 2), "闪白"), "强化普攻命中");
constexpr 抓 k一技能3抓 = G回(G抖(G("一技能抓", "一技能", 300, 2.4f, 6, 7, true, "Harvolt一技能3段抓取", 0.5f, "抓取受击1", 2, "Harvolt一技能3段抓取", 1.8f, 8, 打(5)), "两次", 2), "彩蛋检测");
// Ends the grab above through the shared mark, for 300 + 900 = 1200 base damage. It launches
// targets in all four states, so it also works on someone the grab did not hold.
constexpr 行 k一技能3击 = 滤(抖(肉(破(B("一技能抓", "一技能", 900, 1, 2.5f, 8, 2, 7, 0.2f, 飞(13), 飞(15), 飞(15), 飞(15), 0, 1, 15, 10, 9, {}), "Harvolt一技能3段抓取"), 0.4f, 0.1f), "定格", 2), "闪红");
constexpr 抓 k雷抓 = G滤(G抖(G("普攻5段", "二技能", 100, 7.8f, 18, 8, true, "Harvolt二技能雷抓取", 1, "空中受击2", 1, "Harvolt二技能雷抓取", 11.5f, 3, {"属性", 2}), "单次", 1), "闪白");
// Breaks the mark set by k雷抓; renaming one of the two strings alone would separate the pull from
// its finishing blow.
constexpr 行 k雷击 = 滤(抖(肉(破(B("二技能", "二技能", 150, 1, 5.6f, 16, 2.5f, 8, 0.2f, 飞(8), 飞(10), 飞(10), 飞(14), 1, -1, 10, 15, 1, {"属性", 2}), "Harvolt二技能雷抓取"), 0.2f), "单次", 2), "闪白");

float 朝向(const H& h) { return h.攻击方向.x; }
engine::Vec3 底座(const H& h) { return h.底座位置 ? h.底座位置->position() : engine::Vec3{}; }
// Falls back to the base, and that in turn to the origin, so callers always get a point.
engine::Vec3 贴图(const H& h) { return h.角色位置 ? h.角色位置->position() : 底座(h); }

using 镜头效果::抖动;

// dx is multiplied by the facing, so a positive value means ahead of the fighter on either side.
// Template slot 0 is for pure effects; 特效于 uses slot 1, whose clips have their events in
// Harvolt技能特效脚本.cpp.
void 纯(H& h, const char* clip, float dx = 0, float dy = 0) {
    const engine::Vec3 b = 底座(h);
    if (const engine::GameObject* tpl = h.技能特效(0))
        h.生成纯特效({.特效 = tpl, .生成位置 = {b.x + dx * 朝向(h), b.y + dy}, .水平方向 = static_cast<int>(朝向(h)), .动画 = clip,
                 .绑定角色 = &h});
}
void 特效于(H& h, const char* clip, engine::Vec2 at) {
    h.生成攻击特效(h.技能特效(1), at, {1, 1}, static_cast<int>(朝向(h)), clip, &h, h.角色归属, "暂无", 0);
}
void 特效(H& h, const char* clip, float dx = 0) {
    const engine::Vec3 b = 底座(h);
    特效于(h, clip, {b.x + dx * 朝向(h), b.y});
}
void 特写(H& h, float dx, float dy, float v, float t, float z, float s, bool 不限位) {
    战斗通用事件* d = 战斗通用事件::Instance.Get();
    if (!d) return;
    const engine::Vec3 p = 贴图(h);
    const engine::Vec3 at{p.x + dx * 朝向(h), p.y + dy, 0};
    if (不限位) d->镜头特写不限位(at, v, t, z, s);
    else d->镜头特写(at, v, t, z, s);
}
RadialBlur* 模糊() { return RadialBlur::OnMainCamera(); }

// The ultimate's boxes grow with the level fixed at its start.
行 奥义框(const H& h, bool second) {
    行 r = second ? 抖(肉(B("奥义", "奥义", 300, 1, 11, 25, 5, 7, 0.2f, 飞(14, "空中受击2"), 飞(16, "空中受击2"), 飞(16, "空中受击2"), k无, 0, 1, 25, 10, 11, 打(4)), 0.25f), "定格", 2)
                  : 抖(吸(B("奥义", "奥义", 200, 1, 11, 24, 5, 9, 0.2f, 浮(2.5f, "空中受击2"), 飞(12, "空中受击2"), 飞(12, "空中受击2"), k无, 0, 1, 10, 10, 10, 打(5)), 4, 0.1f, 20), "单次", 1);
    // Level 5 gives 200 + 200 = 400 for the first box and 300 + 300 = 600 for the second. Each
    // level adds 20% of the base, the same rate the computer player assumes in its kill estimate,
    // so change them together.
    r.伤害 += (second ? 60 : 40) * h.奥义强化等级;
    return r;
}

// Rows are keyed by clip name and event number. The numbers need not be continuous: 奥义 uses 1 to
// 5, then 11 and 22.
const 帧事件行<H> k帧表[] = {
    {"出场", 1, [](H& h) { h.播放音效(11, 12); }},
    {"出场", 2, [](H&) { 抖动("上下", 1); }},
    {"替身", 1, [](H& h) { h.播放音效(13); }},
    {"普攻1段", 1, [](H& h) { h.播放音效(0, 1, 2); h.水平冲刺(1, 20, 20); h.生成攻击框(k普攻1); }},
    {"普攻2段", 1, [](H& h) { h.播放音效(3, 4); }},
    {"普攻2段", 2, [](H& h) { h.水平冲刺(2.5f, 23, 15); h.生成攻击框(k普攻2); }},
    {"普攻3段", 1, [](H& h) { h.播放音效(5, 6); h.水平冲刺(0.5f, 20, 25); }},
    {"普攻3段", 2, [](H& h) { 纯(h, "普攻坑", 6); h.生成攻击框(k普攻3); 抖动("上下", 2); }},
    {"普攻4段", 1, [](H& h) { h.水平冲刺(1.5f, 25, 20); h.播放音效(7, 8); }},
    {"普攻4段", 2, [](H& h) { h.生成抓取框(k普攻4a); }},
    {"普攻4段", 3, [](H& h) { h.生成抓取框(k普攻4b); }},
    {"普攻4段", 4, [](H& h) { h.生成抓取框(k普攻4c); }},
    {"普攻4段", 5, [](H& h) { h.生成攻击框(k普攻4d); }},
    {"普攻5段", 1, [](H& h) { h.播放音效(9, 10); }},
    {"普攻5段", 2, [](H& h) { h.水平冲刺(2.5f, 30, 20); }},
    {"普攻5段", 3, [](H& h) { h.生成抓取框(k普攻5a); }},
    {"普攻5段", 4, [](H& h) { h.生成抓取框(k普攻5b); }},
    {"普攻5段", 5, [](H& h) { h.生成攻击框(k普攻5c); }},
    {"强化普攻", 1, [](H& h) { h.强化普攻命中 = false; h.播放音效(17); }},
    {"强化普攻", 2,
     [](H& h) {
         h.四面瞬移(0, 1.2f);
         h.水平冲刺(8.5f, 60, 20);
         纯(h, "强化普攻烟");
         h.生成攻击框(k强化2);
     }},
    {"强化普攻", 3, [](H& h) { 纯(h, "强化普攻烟"); h.生成攻击框(k强化3); }},
    {"强化普攻", 4, [](H& h) { 纯(h, "强化普攻烟"); h.生成攻击框(k强化4); }},
    {"强化普攻", 5, [](H& h) { if (h.是否护盾) h.护盾解除(); }},
    {"一技能1段", 1,
     [](H& h) {
         // Runs under the 0.99 s shield given by 使用一技能. Event 2 trades that shield for the 0.5 s
         // counter, and event 3 drops what is left.
         h.播放音效(20);
         h.播放音效(14);
         纯(h, "一技能残影土");
         纯(h, "普攻坑");
         抖动("上下", 2);
     }},
    {"一技能1段", 2, [](H& h) { h.护盾解除(); h.防反(0.5f); }},
    {"一技能1段", 3, [](H& h) { h.护盾解除(); }},
    {"一技能格挡", 1, [](H& h) { h.护盾解除(); }},
    {"一技能2段", 1,
     [](H& h) {
         // The shield and the time stop are given the same 0.5 s.
         h.护盾(0.5f);
         h.播放音效(16, 15);
         h.时停(0.5f);
         纯(h, "防反滤镜", 0, 5);
     }},
    {"一技能2段", 2,
     [](H& h) {
         Character* foe = h.追踪最近敌方();
         if (!foe || !foe->底座位置) return;  // nobody to grab: the hand stays away
         // The foe's position is read at this event, so the hand appears where the foe stands now,
         // whatever the distance or facing.
         const engine::Vec3 p = foe->底座位置->position();
         特效于(h, "一技能手", {p.x, p.y});
     }},
    {"一技能2段", 3, [](H& h) { h.护盾解除(); }},
    {"一技能3段", 1, [](H& h) { h.播放音效(18, 19); h.时停(0.1f, 1.4f); }},
    {"一技能3段", 2,
     [](H& h) {
         Character* foe = h.追踪最近敌方();
         if (!foe || !foe->底座位置 || !h.底座位置) return;  // nobody to stand before
         const engine::Vec3 p = foe->底座位置->position();
         // Puts the fighter 1.5 short of the foe and facing it: with the foe at x = 10, facing 1
         // gives 8.5 and facing -1 gives 11.5. It must precede the grab of event 3, and the filter
         // below already uses the new place.
         h.底座位置->SetPosition({p.x - 1.5f * 朝向(h), p.y, 0});
         纯(h, "完美防反滤镜", 0, 5);
     }},
    {"一技能3段", 3, [](H& h) { h.生成抓取框(k一技能3抓); }},
    {"一技能3段", 4,
     [](H& h) {
         // Heals 8% of full health plus 1, so the result is never 0: 10000 gives 801. It does not
         // depend on the blow landing.
         h.血量回复(static_cast<int>(static_cast<float>(h.总血量) * 0.08f + 1));
         if (RadialBlur* b = 模糊()) b->径向模糊(3, 0.4f);
         h.生成攻击框(k一技能3击);
     }},
    {"一技能3段", 5, [](H& h) { h.护盾解除(); }},
    {"二技能1段", 1,
     [](H& h) {
         h.播放音效(21, 22, 23);
         // The handler has already run 模式开始; what is added here is the protection, the speed and
         // the blast.
         h.定时无敌(0.4f);
         h.移速增加(0.3f, 1.5f);
         特效(h, "二技能炸气");
     }},
    {"二技能1段", 2, [](H& h) { h.Kravinn普攻强化计时 = 1.5f; }},
    {"二技能火", 1, [](H& h) { h.二技能命中 = false; h.播放音效(28, 29); }},
    {"二技能火", 2, [](H& h) { 特效(h, "二技能火"); 抖动("上下", 2); }},
    {"二技能火", 3, [](H& h) { h.Kravinn普攻强化计时 = 1.5f; }},
    {"二技能风", 1, [](H& h) { h.二技能命中 = false; h.播放音效(30, 31); }},
    {"二技能风", 2,
     [](H& h) {
         h.播放音效(33);
         特效(h, "二技能风", 0.3f);
         // The one dash in this table with a negative speed: the fighter recoils as the wind
         // leaves.
         h.水平冲刺(2, -25, 20);
         抖动("上下", 2);
     }},
    {"二技能风", 3, [](H& h) { h.Kravinn普攻强化计时 = 1.5f; }},
    {"二技能雷", 1, [](H& h) { h.二技能命中 = false; h.播放音效(32); }},
    {"二技能雷", 2, [](H& h) { h.生成抓取框(k雷抓); }},
    {"二技能雷", 3, [](H& h) { h.生成攻击框(k雷击); }},
    {"二技能雷", 4, [](H& h) { h.Kravinn普攻强化计时 = 1.5f; }},
    {"奥义", 1, [](H& h) { h.时停(2); 特写(h, 0, 2, 25, 2, 0.7f, 20, false); 纯(h, "奥义背景"); }},
    {"奥义", 2,
     [](H& h) {
         if (RadialBlur* b = 模糊()) b->波动(0.9f, 30);
         特写(h, 4.5f, 4, 15, 5, 0.7f, 60, true);
     }},
    {"奥义", 3, [](H& h) { h.生成攻击框(奥义框(h, false)); }},
    {"奥义", 4, [](H& h) { h.生成攻击框(奥义框(h, true)); }},
    {"奥义", 5,
     [](H& h) {
         h.播放音效(26);
         镜头效果::镜头恢复();
     }},
    {"奥义", 11, [](H& h) { h.播放音效(24, 25); }},
    {"奥义", 22,
     [](H& h) {
         特写(h, 9, 4.5f, 50, 5, 0.95f, 100, true);
         抖动("两次", 2);
         if (RadialBlur* b = 模糊()) b->径向模糊(2, 2.5f);
     }},
};

}  // namespace

// Rows are found by the clip now playing, not by 攻击状态. 转阶段 gives both the same name, so renaming a
// stage means changing it in Harvolt.cpp and in the table.
void Harvolt::A动画事件(int 触发帧) {
    Character::A动画事件(触发帧);
    执行帧事件<Harvolt>("Harvolt帧表", k帧表, *this, 当前动画名, 触发帧);
}
