/*
 * Turns animation events of pooled effect objects into hit boxes, grabs, sounds, camera moves and
 * further effects. An event enters through B动画事件, which looks up the playing clip and the event
 * number in k帧表 and runs that row's lambda; the box data it spawns is built at compile time by the
 * small row helpers. Hits come back through 命中回调, matched by the text key stored in the box row,
 * and may move the effect or jump its clip. Update handles the movement between events, for the
 * ball and the attached flame. Because the objects are reused, OnEnable has to reset the per-spawn
 * state before the first event arrives.
 */
#include "battle/镜头效果.h"
#include "roster/heroes/Fennock/Fennock特效脚本.h"

#include <algorithm>
#include <cmath>

#include "battle/战斗通用事件.h"
#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/ComponentRegistry.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "fighter/主镜头.h"
#include "fighter/帧事件表.h"
#include "fighter/抓取框行.h"
#include "fighter/攻击框行.h"
#include "roster/heroes/Fennock/Fennock.h"

ENGINE_REGISTER_COMPONENT(Fennock特效脚本);

namespace {

using 行 = 攻击框行;
using 抓 = 抓取框行;
using 效 = 攻击框行::状态效果;
using 特 = Fennock特效脚本;

constexpr 行::高度带 到(float h) { return {false, 0, h}; }
constexpr 效 飞(float p) { return {"击飞", p, "空中受击1"}; }
constexpr 效 浮(float p) { return {"浮空", p, "空中受击1"}; }
constexpr 效 纯(float p) { return {"纯伤害", p, "空中受击1"}; }
constexpr 行::类型参数 T(const char* t, int n) { return {t, n}; }

// A box of these effects: follows the root, knock-back "水平击退" unless the row names another.
constexpr 行 框(const char* 说明, const char* 豆, float dx, float 宽, float 深, float R, float 持续, int 伤害, int 强度,
               效 浮空, 效 站立, 效 躺地, 行::击退参数 击退, float 卡肉, 行::抖动参数 抖动, int 音效, 行::类型参数 火花,
               const char* 滤镜 = "暂无") {
    // Whatever the parameters do not cover, such as the pull, the callback key and 原点为角色, keeps
    // the row type's default until a helper below sets it.
    return 行{.说明 = 说明, .给豆类型 = 豆, .伤害 = 伤害, .强度 = 强度, .跟随 = "跟随底座", .dx = dx, .宽 = 宽, .深 = 深, .持续 = 持续,
            .高度 = 到(R), .浮空 = 浮空, .站立 = 站立, .躺地 = 躺地, .击退 = 击退, .卡肉 = 卡肉, .抖动 = 抖动, .音效 = 音效, .火花 = 火花,
            .命中滤镜 = 滤镜};
}
constexpr 行::击退参数 K(int s, float v, float d, const char* kind = "水平击退") { return {kind, s, v, d}; }
// This helper and the two after it take the row by value and return the changed copy, so they nest
// in a constant expression: k爆炸检测 is 回(跟随(框(...))).
constexpr 行 跟随(行 r, 框跟随值 kind) {
    r.跟随 = kind;
    return r;
}
constexpr 行 吸(行 r, float 位置, float 时间, float 速度) {
    r.吸附 = {"水平吸附", 位置, 时间, 速度};
    return r;
}
constexpr 行 回(行 r, const char* key) {
    r.命中回调 = key;
    return r;
}

// "二技能生成": the rolling strike.
constexpr 行 滚(float dx, float 宽, float 深, float R, float t, int 伤害, 效 浮空, 效 站立, 效 躺地,
               行::击退参数 k = K(1, 30, 5), float 卡肉 = 0, 行::抖动参数 抖动 = {"单次", 1}, const char* 滤镜 = "闪黑") {
    return 框("二技能", "二技能", dx, 宽, 深, R, t, 伤害, 1, 浮空, 站立, 躺地, k, 卡肉, 抖动, 1, T("自定义", 0), 滤镜);
}
// The index is the event number of "二技能生成", so the order of the rows matters. The boxes walk
// forward from 1.2 to 15.5 while they grow, and an opponent hit by all six takes a base damage of
// 80 + 80 + 100 + 150 + 150 + 200 = 760.
constexpr 行 k生成[] = {
    滚(1.2f, 6, 2, 4, 0.1f, 80, 浮(1.5f), 飞(5), 飞(5)),
    滚(2, 8, 2, 4, 0.1f, 80, 浮(1.5f), 飞(5), 飞(5)),
    滚(3.2f, 9, 2, 5, 0.1f, 100, 浮(2), 飞(6), 飞(6)),
    吸(滚(10, 10, 2, 7, 0.1f, 150, 浮(2), 飞(6), 飞(6), K(1, 30, 5), 0.1f), 5, 0.12f, 30),
    吸(滚(14, 11, 2.5f, 7.5f, 0.1f, 150, 浮(2), 飞(6), 飞(6), K(1, 10, 15), 0.15f), 1, 0.12f, 230),
    滚(15.5f, 15, 2, 8.5f, 0.2f, 200, 飞(15), 飞(17), 飞(17), K(1, 5, 10), 0.25f, {"两次", 2}, "暂无"),
};

// Shared by the lingering flame (width 8) and the last event of the explosion (width 10), so a
// change here alters both.
constexpr 行 黑炎(float 宽) {
    return 跟随(框("黑炎", "二技能", 0, 宽, 2, 4, 0.2f, 50, 1, 纯(9), 纯(10), 纯(10), K(1, 15, 10, "暂无"), 0,
                   {"暂无", 1}, 3, T("暂无", 1), "闪黑"),
                "不跟随");
}
constexpr 行 k持续 = 黑炎(8);

// A probe for the seeking explosion. At 19 wide it reaches further than the 14 and 15 of the
// blasts after it. It stays where it was spawned, while those blasts follow the root, so moving
// the root in 命中回调 carries them to the opponent. The key must match the text compared there.
constexpr 行 k爆炸检测 = 回(跟随(框("二技能", "二技能", 0, 19, 4.5f, 7.5f, 0.2f, 50, 2, {"检测", 3.5f, "空中受击1"},
                                     {"检测", 6, "空中受击1"}, {"检测", 6, "空中受击1"}, K(2, 2, 15), 0, {"暂无", 1},
                                     0, T("暂无", 1), "闪黑"),
                                "不跟随"),
                           "黑炎追踪检测");
constexpr 行 k爆炸1 = 框("二技能", "二技能", 0, 14, 3, 7.5f, 0.15f, 100, 2, 浮(2.5f), 飞(6), 飞(6), K(2, 2, 15), 0.1f,
                          {"暂无", 1}, 0, T("暂无", 1), "闪黑");
constexpr 行 k爆炸2 = 框("二技能", "二技能", 0, 15, 3.5f, 8.5f, 0.2f, 300, 2, 飞(18), 飞(20), 飞(20), K(2, 5, 10), 0.3f,
                          {"暂无", 2}, 1, T("自定义", 0));
constexpr 行 k爆炸3 = 黑炎(10);

constexpr 行 k刀光1 = 吸(框("一技能", "一技能", 1, 17, 2, 4.5f, 0.2f, 250, 1, 浮(2), 飞(6), 飞(6), K(1, 25, 6), 0.25f,
                            {"单次", 1}, 0, T("自定义", 2)),
                         6, 0.15f, 55);
constexpr 行 k刀光2 = 框("一技能", "一技能", 1.5f, 18, 2, 5, 0.2f, 400, 1, 飞(14), 飞(15), 飞(15), K(1, 20, 10), 0.35f,
                          {"单次", 1}, 2, T("自定义", 2));
// The buffed pair of sword lights deals 400 + 550 = 950 against 250 + 400 = 650 for the plain
// pair, and its boxes are 2.5 deep instead of 2.
constexpr 行 k黑炎刀光1 = 吸(框("一技能", "一技能", 1, 17, 2.5f, 4.5f, 0.2f, 400, 1, 浮(2), 飞(6), 飞(6), K(1, 35, 6),
                                0.25f, {"单次", 1}, 0, T("自定义", 0)),
                             6, 0.15f, 55);
constexpr 行 k黑炎刀光2 = 框("一技能", "一技能", 1.5f, 18, 2.5f, 5, 0.2f, 550, 1, 飞(14.5f), 飞(15.5f), 飞(15.5f),
                              K(1, 20, 10), 0.4f, {"单次", 1}, 2, T("自定义", 0), "闪黑");

constexpr 抓 k冥火抓 = [] {
    return 抓{.说明 = "二技能抓取", .给豆类型 = "二技能", .伤害 = 50, .强度 = 2, .跟随 = "不跟随", .宽 = 14, .深 = 2.3f, .高度 = 到(12),
            .对地 = true, .抓取标志 = "骨架冥火抓取", .对抓取效果 = "固定抓取", .抓取高度 = 4.5f, .受击动作 = "抓取受击1", .抓取时间 = 0.6f,
            .破抓标志 = "骨架冥火抓取", .抖动 = {"暂无", 2}, .音效 = 0, .火花 = T("暂无", 2), .命中滤镜 = "闪黑",
            .击退 = {"暂无", 2, 10, 20}};
}();
constexpr 行 k冥火2 = 框("二技能", "二技能", 0, 13.5f, 2.3f, 10, 0.12f, 40, 1, 浮(4.5f), 飞(6), 飞(6), K(1, 1, 15), 0,
                          {"暂无", 1}, 1, T("属性", 4));
constexpr 行 k冥火4 = 框("二技能", "二技能", 0, 13.5f, 2.3f, 12, 0.2f, 50, 1, 飞(14), 飞(16), 飞(16), K(1, 5, 10), 0.2f,
                          {"两次", 2}, 1, T("暂无", 3), "闪黑");

// Built in a lambda because 原点为角色 has no helper of its own, and the row can still be a
// compile-time constant this way.
constexpr 行 k附着 = [] {
    行 r = 跟随(框("黑炎", "普攻", 0, 5, 2, 6, 0.2f, 50, 0, 纯(9), 纯(10), 纯(10), K(1, 15, 10, "暂无"), 0, {"暂无", 1},
                   0, T("暂无", 1), "闪黑"),
                "不跟随");
    r.原点为角色 = true;
    return r;
}();

// Lasts 0.7, the same value event 2 puts into 雷球追踪计时 when it spawns this box. The key "雷球检测" is
// what makes a touch set the ball off in 命中回调.
constexpr 行 k雷球检测 = 回(框("普攻", "普攻", 0, 5.5f, 2, 9, 0.7f, 20, 0, 飞(1), {"僵直", 0.5f, "地面受击1"},
                               {"触地", 0.5f, "地面受击2"}, K(0, 10, 10, "急停"), 0.15f, {"暂无", 1}, 0, T("暂无", 1)),
                           "雷球检测");
constexpr 行 k雷球爆 = 框("普攻", "普攻", 0, 9, 3.5f, 10, 0.2f, 180, 0, 飞(13), 飞(15.5f), 飞(15.5f), K(0, 5, 10), 0.2f,
                           {"暂无", 2}, 1, T("属性", 2), "闪蓝");

constexpr 行 k奥义2 = 跟随(框("奥义", "奥义", 0, 32, 6, 13, 0.2f, 500, 1, 飞(11), 飞(13), 飞(13), K(1, 5, 10), 0.1f,
                              {"暂无", 2}, 0, T("打击", 4), "闪白"),
                          "不跟随");
constexpr 抓 k奥义抓 = [] {
    return 抓{.说明 = "奥义抓取", .给豆类型 = "奥义", .伤害 = 150, .强度 = 2, .跟随 = "不跟随", .宽 = 25, .深 = 5, .高度 = 到(10),
            .对地 = true, .抓取标志 = "Fennock奥义抓取", .对抓取效果 = "固定抓取", .抓取高度 = 3, .受击动作 = "空中受击1", .抓取时间 = 1,
            .破抓标志 = "Fennock奥义抓取", .抖动 = {"单次", 1}, .音效 = 0, .火花 = T("暂无", 2), .击退 = {"暂无", 2, 10, 20}};
}();
constexpr 行 k奥义41 = 跟随(框("奥义", "奥义", 0, 35, 7, 10, 0.1f, 100, 1, 飞(3), 飞(8), 飞(8), K(1, 6, 10), 0,
                               {"单次", 1}, 1, T("自定义", 0), "闪黑"),
                           "不跟随");
constexpr 行 k奥义42 = 跟随(框("奥义", "奥义", 0, 38, 8, 12, 0.2f, 200, 1, 飞(11), 飞(13), 飞(13), K(1, 45, 10), 0.2f,
                               {"暂无", 2}, 1, T("自定义", 0), "闪黑"),
                           "不跟随");

// Needs an effect that has a root transform, as the result is dereferenced directly.
engine::Vec3 根(const 特& s) { return s.底座变换()->position(); }
engine::Vec2 根2(const 特& s) { return {根(s).x, 根(s).y}; }

using 镜头效果::抖动;

// A box whose x is kept inside the stage's horizontal edges.
void 限边框(特& s, 行 r) {
    // The clamp works on the stage position and then turns the result back into a forward offset,
    // since dx is measured along the facing. With the root at 20, facing left and dx 10, the box
    // would stand at 10; if the left edge is 12 it is moved to 12, and dx becomes (12 - 20) * -1 =
    // 8. The row is a copy, so the constant keeps its own dx.
    const 战斗通用事件* d = 战斗通用事件::Instance.Get();
    const float f = static_cast<float>(s.攻击方向 >= 0 ? 1 : -1);
    const float x0 = 根(s).x;
    float x = x0 + r.dx * f;
    if (d) x = std::clamp(x, d->地图x轴边缘[0], d->地图x轴边缘[1]);
    r.dx = (x - x0) * f;
    s.生成攻击框(r);
}

void 闪白(特& s) {
    const engine::GameObject* tpl = s.通用特效(1);
    if (!tpl) return;
    engine::Vec2 at = 主镜头位置();
    s.生成纯特效({.特效 = tpl, .生成位置 = at, .水平方向 = s.攻击方向, .动画 = "奥义闪白", .跟随类型 = "跟随相机", .绑定特效 = &s});
}

void 特写(特& s, float up, float v, float t, float z, float zs) {
    if (战斗通用事件* d = 战斗通用事件::Instance.Get()) d->镜头特写不限位({根(s).x, 根(s).y + up, 0}, v, t, z, zs);
}

bool 强者(const 特& s) {
    const Character* owner = s.绑定角色.Get();
    return owner && owner->强化形态 == "强者";
}

// The owner's buff is still running.
bool 黑炎仍在(const 特& s) {
    const Fennock* f = s.主人();
    return f && f->黑炎强化计时 > 0;
}

// Rows are found by clip name and by the number the animation event passes in, so both must agree
// with the clip's own events. The frames given to 特效转阶段 are a separate matter: the jumps to 8 and
// 11 go to numbers that have no row here.
const 帧事件行<特> k帧表[] = {
    {"二技能生成", 0, [](特& s) { s.是否飞行物 = true; s.生成攻击框(表行(k生成, 0)); }},
    {"二技能生成", 1, [](特& s) { s.生成攻击框(表行(k生成, 1)); }},
    {"二技能生成", 2, [](特& s) { s.生成攻击框(表行(k生成, 2)); }},
    {"二技能生成", 3, [](特& s) { 限边框(s, 表行(k生成, 3)); }},
    {"二技能生成", 4, [](特& s) { 限边框(s, 表行(k生成, 4)); }},
    {"二技能生成", 5, [](特& s) { 限边框(s, 表行(k生成, 5)); 抖动("两次", 2); }},
    {"二技能生成", 6,
     [](特& s) {
         s.临时绑定角色 = s.主人();
         // The flame lands 15 ahead of the roll's root, close to the last box at 15.5. The facing
         // scales the distance directly, so it has to be 1 or -1: from x 4 facing left, the flame
         // stands at -11.
         engine::GameObject* flame = s.派生("二技能持续", {根(s).x + 15 * s.攻击方向, 根(s).y});
         if (Fennock* f = s.主人()) f->收下持续黑炎(flame);
     }},
    {"二技能持续", 0, [](特& s) { s.特效单次限位(0); s.生成攻击框(k持续); }},
    {"二技能持续", 1, [](特& s) { s.生成攻击框(k持续); }},
    {"二技能2段爆炸", 0,
     [](特& s) {
         s.特效单次限位(0);
         s.是否飞行物 = true;
         // The flag is cleared before the probe goes out, so each explosion can jump to one
         // opponent. Without 是否可以追踪 no probe is spawned and the blasts stay at the spawn point.
         if (s.是否可以追踪) {
             s.黑炎追踪 = false;
             s.生成攻击框(k爆炸检测);
         }
         抖动("上下", 2);
     }},
    {"二技能2段爆炸", 1, [](特& s) { s.生成攻击框(k爆炸1); }},
    {"二技能2段爆炸", 2,
     [](特& s) {
         // Reads the root at this moment, so the eruption appears where the explosion is now,
         // including after a jump to an opponent.
         if (强者(s)) s.派生("二技能黑炎强化", 根2(s));
         s.生成攻击框(k爆炸2);
         抖动("两次", 2);
     }},
    {"二技能2段爆炸", 3, [](特& s) { s.生成攻击框(k爆炸3); }},
    {"一技能刀光", 1, [](特& s) { s.特效单次限位(0); s.生成攻击框(k刀光1); }},
    {"一技能刀光", 2, [](特& s) { s.生成攻击框(k刀光2); }},
    {"一技能黑炎刀光", 1, [](特& s) { s.特效单次限位(0); s.生成攻击框(k黑炎刀光1); }},
    {"一技能黑炎刀光", 2, [](特& s) { s.生成攻击框(k黑炎刀光2); }},
    {"二技能黑炎强化", 1,
     [](特& s) {
         s.播放音效(1);
         s.特效单次限位(0);
         s.循环次数 = 0;
         s.生成抓取框(k冥火抓);
         抖动("两次", 2);
         抖动("上下", 2);
     }},
    {"二技能黑炎强化", 2, [](特& s) { s.生成攻击框(k冥火2); 抖动("单次", 1); }},
    {"二技能黑炎强化", 3,
     [](特& s) {
         // Jumps back to frame 11 three times. The counter, zeroed by event 1, goes 0, 1, 2, 3; on
         // the fourth arrival it is 3, the test holds and the clip runs on to its end.
         if (s.循环次数 > 2) return;
         ++s.循环次数;
         s.特效转阶段("二技能黑炎强化", 11);
     }},
    {"二技能黑炎强化", 4, [](特& s) { s.生成攻击框(k冥火4); 抖动("上下", 2); }},
    {"黑炎附着", 0, [](特& s) { s.临时绑定角色 = s.主人(); }},
    {"黑炎附着", 1,
     [](特& s) {
         s.生成攻击框(k附着);
         if (!黑炎仍在(s)) s.对象池销毁();
     }},
    {"黑炎附着", 2,
     [](特& s) {
         // Loops the clip for as long as the owner's buff timer is above 0, so the flame needs no
         // duration of its own. An owner that is gone counts as a buff that has ended.
         if (黑炎仍在(s)) s.特效转阶段("黑炎附着", 2);
         else s.对象池销毁();
     }},
    {"普攻雷球", 1, [](特& s) { s.临时绑定角色 = s.主人(); s.雷球爆炸 = false; }},
    {"普攻雷球", 2, [](特& s) { s.生成攻击框(k雷球检测); s.雷球追踪计时 = 0.7f; }},
    {"普攻雷球", 3,
     [](特& s) {
         const Fennock* f = s.临时绑定角色.Get();
         const engine::Vec3 p = 根(s);
         // Without its owner the ball has no point to wait for: it goes off where it is.
         const float distance = f ? std::sqrt((p.x - f->雷球追踪位置.x) * (p.x - f->雷球追踪位置.x) +
                                              (p.y - f->雷球追踪位置.y) * (p.y - f->雷球追踪位置.y) +
                                              (p.z - f->雷球追踪位置.z) * (p.z - f->雷球追踪位置.z))
                                  : 0;
         // Keeps the ball in flight by jumping back to frame 4 until it is within 0.2 of the
         // point. Update puts it exactly on the point when it arrives, so a steady point is not
         // overshot again and again.
         if (distance > 0.2f && !s.雷球爆炸) {
             s.特效转阶段("普攻雷球", 4);
         } else {
             // Set here as well as in 命中回调, so a touch that comes in after the arrival cannot
             // restart the explosion from frame 8.
             s.雷球爆炸 = true;
             s.特效转阶段("普攻雷球", 8);
             s.雷球追踪计时 = 0;
         }
     }},
    {"普攻雷球", 4, [](特& s) { s.生成攻击框(k雷球爆); s.播放音效(0); 抖动("上下", 2); }},
    {"奥义特效", 1, [](特& s) { 特写(s, 9.5f, 16, 2, 1.1f, 15); }},
    {"奥义特效", 2, [](特& s) { 抖动("定格", 1); s.生成攻击框(k奥义2); 闪白(s); }},
    {"奥义特效", 3, [](特& s) { s.生成抓取框(k奥义抓); 特写(s, 6, 60, 3, 1.2f, 60); }},
    {"奥义特效", 5,
     [](特& s) {
         // Ends the owner's stopped animation from the effect's side, so the timing of the release
         // belongs to this clip.
         if (Character* owner = s.绑定角色.Get()) owner->动画停止解除();
         if (强者(s)) s.派生("二技能黑炎强化", 根2(s));
     }},
    {"奥义特效", 41, [](特& s) { s.生成攻击框(k奥义41); }},
    {"奥义特效", 42, [](特& s) { s.生成攻击框(k奥义42); 抖动("两次", 2); 闪白(s); }},
};

}  // namespace

void Fennock特效脚本::VisitFields(engine::FieldVisitor& v) {
    攻击特效脚本::VisitFields(v);
    v.Field("是否可以追踪", 是否可以追踪);
}

void Fennock特效脚本::Awake() {
    攻击特效脚本::Awake();
    // Remembers the template's value, because a spawner may change the public flag on one
    // particular spawn.
    模板追踪 = 是否可以追踪;
}

void Fennock特效脚本::OnEnable() {
    攻击特效脚本::OnEnable();
    // Undoes a change made during the previous use of this object; otherwise a seeking explosion
    // could pass its seeking on to the next effect.
    是否可以追踪 = 模板追踪;
    雷球爆炸 = false;
    黑炎追踪 = false;
    雷球追踪计时 = 0;
    循环次数 = 0;
    // Dropped so that a reused object does not follow or home on its former owner before an event
    // binds the new one.
    临时绑定角色 = nullptr;
}

Fennock* Fennock特效脚本::主人() const { return dynamic_cast<Fennock*>(绑定角色.Get()); }

engine::GameObject* Fennock特效脚本::派生(const std::string& clip, engine::Vec2 at) {
    Character* owner = 绑定角色.Get();
    if (!owner) return nullptr;
    // The new effect is bound to the owner and not to this effect, so it can outlive it. Callers
    // get nullptr when the owner is gone.
    return owner->生成攻击特效(owner->技能特效(0), at, {1, 1}, 攻击方向, clip, owner, 归属, "暂无", 0);
}

void Fennock特效脚本::Update() {
    攻击特效脚本::Update();
    engine::Transform* root = 底座变换();
    if (雷球追踪计时 > 0) {
        if (const Fennock* f = 临时绑定角色.Get()) {
            const engine::Vec3 p = root->position(), to = f->雷球追踪位置;
            const engine::Vec3 d{to.x - p.x, to.y - p.y, to.z - p.z};
            const float distance = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
            const float step = 40 * engine::Time::deltaTime();
            // Snaps to the point once the rest is no longer than one step, which also keeps a
            // distance of 0 away from the division below. At 1/60 s a step is about 0.67, so a
            // ball 0.5 away lands exactly, and one 2 away moves a third of the way.
            if (distance <= step) root->SetPosition(to);
            else root->SetPosition({p.x + d.x / distance * step, p.y + d.y / distance * step, p.z + d.z / distance * step});
        }
    }
    // The flame around the fighter: its root follows the fighter's sprite, so the whole effect
    // stays one tree and goes back to its pool as one.
    if (当前动画名 == "黑炎附着")
        if (const Fennock* f = 临时绑定角色.Get(); f && f->角色位置) root->SetPosition(f->角色位置->position());
}

void Fennock特效脚本::命中回调(const std::string& 回调效果, Character*, Character* 命中目标) {
    // The flag lets the first touch through and ignores later ones, even when the box hits several
    // opponents.
    if (回调效果 == "雷球检测" && !雷球爆炸) {
        雷球追踪计时 = 0;
        雷球爆炸 = true;
        特效转阶段("普攻雷球", 8);
    } else if (回调效果 == "黑炎追踪检测" && !黑炎追踪) {
        // Set before the target is examined, so the first hit uses up the jump even if it brings
        // no usable position. Later opponents do not drag the explosion along.
        黑炎追踪 = true;
        if (命中目标 && 命中目标->底座位置) {
            const engine::Vec3 p = 命中目标->底座位置->position();
            底座变换()->SetPosition({p.x, p.y, 0});
        }
    }
}

void Fennock特效脚本::B动画事件(int 触发帧) {
    // The base goes first and the clip name is read afterwards, so the lookup uses whatever clip
    // is playing by then.
    攻击特效脚本::B动画事件(触发帧);
    const std::string clip = 特效动画 ? 特效动画->CurrentStateName() : std::string();
    执行帧事件<特>("Fennock特效帧表", k帧表, *this, clip, 触发帧);
}
