// The frame script of Umrath's effect objects: Yorrand's balls, spikes and follow-up with Umrath's
// numbers, spawned at the effect's root along its facing and bound to the effect.
#include "roster/guests2/Umrath/Umrath特效脚本.h"

#include "battle/战斗通用事件.h"
#include "battle/镜头效果.h"
#include "engine/ComponentRegistry.h"
#include "engine/Transform.h"
#include "fighter/Character.h"
#include "fighter/帧事件表.h"
#include "roster/guests2/Yorrand/Yorrand特效框行.h"

ENGINE_REGISTER_COMPONENT(Umrath特效脚本);

namespace {

using namespace 镜头效果;
using namespace Yorrand特效框;
using E = Umrath特效脚本;

constexpr 类 属性2{"属性", 2};

// As in the fighter's table, a row defined here hides Yorrand's row of the same name. B1, B3, B7
// to B10 and B12 are used below exactly as Yorrand has them.
inline constexpr 行 B2 = [] {
    行 r = Yorrand特效框::B2;
    r.伤害 = 80;
    r.浮空 = 飞(4);
    r.火花 = 属性2;
    return r;
}();
inline constexpr 行 B4 = [] {
    行 r = Yorrand特效框::B4;
    r.高度 = {false, 0, 6.5f};
    r.躺地 = 飞(8);
    r.火花 = 属性2;
    return r;
}();
// A damage of 0 means that the row keeps its own. B5 is strengthened that way, while B6 becomes
// two rows, 150 for the first spike and 200 for the second.
constexpr 行 加强(行 r, int 伤害) {
    r.强度 = 2;
    r.击退.强度 = 2;
    if (伤害 > 0) r.伤害 = 伤害;
    return r;
}
inline constexpr 行 B5 = 加强(Yorrand特效框::B5, 0);
inline constexpr 行 B6刺1 = 加强(Yorrand特效框::B6, 150);
inline constexpr 行 B6刺2 = 加强(Yorrand特效框::B6, 200);
inline constexpr 抓 B11 = [] {
    抓 r = Yorrand特效框::B11;
    r.伤害 = 50;
    return r;
}();
inline constexpr 抓 B13 = [] {
    抓 r = Yorrand特效框::B13;
    r.音效 = 1;
    return r;
}();
inline constexpr 行 B14 = [] {
    行 r = Yorrand特效框::B14;
    r.帧 = 4;
    r.击退方向 = 1;
    r.音效 = 4;
    return r;
}();

engine::Vec3 P(const E& e) { return e.底座变换()->position(); }

// Centres the camera dy above the effect's base, not on the fighter: an effect at y 1 with dy 2 is
// framed at y 3.
void 特写(const E& e, float dy, float 速度, float 时间, float 缩放, float 缩放速度) {
    const engine::Vec3 p = P(e);
    if (战斗通用事件* d = 战斗通用事件::Instance.Get()) d->镜头特写不限位({p.x, p.y + dy, 0}, 速度, 时间, 缩放, 缩放速度);
}

// A ball clears its hit flag before it puts out its first box, so the flag speaks for this ball
// alone. The spikes form a chain: event 3 of the first asks for the second, and event 3 of the
// second for the third, which adjusts its place on event 0 before its grab box appears on event 1.
const 帧事件行<E> k帧表[] = {
    {"普攻雷球1", 1, [](E& e) { e.播放音效(0); e.雷球是否命中 = false; e.生成攻击框(B1); e.水平移动(15, 35); }},
    {"普攻雷球1", 3, [](E& e) { e.生成攻击框(B2); }},
    {"普攻雷球2", 1, [](E& e) { e.播放音效(0); e.雷球是否命中 = false; e.生成攻击框(B3); e.水平移动(16, 35); }},
    {"普攻雷球2", 3, [](E& e) { e.生成攻击框(B4); }},
    {"二技能刺1", 0, [](E& e) { e.特效单次限位(-2); }},
    {"二技能刺1", 1, [](E& e) { e.播放音效(2); 抖动("上下", 1); e.生成攻击框(B5); }},
    {"二技能刺1", 2, [](E& e) { e.生成攻击框(B6刺1); }},
    {"二技能刺1", 3, [](E& e) { e.下一根刺("二技能刺2"); }},
    {"二技能刺2", 0, [](E& e) { e.特效单次限位(-2); }},
    {"二技能刺2", 1, [](E& e) { e.播放音效(2); 抖动("上下", 1); e.生成攻击框(B5); }},
    {"二技能刺2", 2, [](E& e) { e.生成攻击框(B6刺2); }},
    {"二技能刺2", 3, [](E& e) { e.下一根刺("二技能刺3"); }},
    {"二技能刺3", 0, [](E& e) { e.特效单次限位(0); e.刺追踪(); }},
    {"二技能刺3", 1, [](E& e) { e.播放音效(2); 抖动("上下", 1); e.生成抓取框(B7); }},
    {"二技能刺3", 2, [](E& e) { e.生成抓取框(B8); }},
    {"二技能刺3", 3, [](E& e) { e.生成攻击框(B9); }},
    {"奥义1段", 0, [](E& e) { e.特效单次限位(-2); }},
    {"奥义1段", 1, [](E& e) { 特写(e, 2, 30, 4, 0.9f, 30); e.生成抓取框(B10); }},
    {"奥义1段", 3, [](E& e) { e.生成抓取框(B11); 特写(e, 2, 8, 2, 0.8f, 8); }},
    {"奥义1段", 4, [](E& e) { 抖动("上下", 2); e.生成攻击框(B14); }},
    {"奥义1段", 5,
     [](E& e) {
         // The effect can outlive its fighter, so the owner is looked up again before its
         // animation is released.
         if (Character* owner = e.绑定角色.Get()) owner->动画停止解除();
     }},
    {"奥义1段", 21, [](E& e) { e.生成攻击框(B12); }},
    {"奥义1段", 22, [](E& e) { e.生成抓取框(B13); }},
};

}  // namespace

// One class serves all the clips, so the clip playing now selects the rows.
void Umrath特效脚本::B动画事件(int 触发帧) { 执行帧事件<E>("Umrath特效帧表", k帧表, *this, 当前片段(), 触发帧); }
