/*
 * Drives the toad through one table keyed by clip and frame: each animation event looks up its
 * row, which may spawn a hit or grab box, step the toad, set 特效限位 or choose the next clip. The
 * boxes are compile-time rows passed through one helper for their common values. Hits whose row
 * names the mark callback come back through 命中回调, which marks the target on the fighter. Attack
 * clips send themselves back to idle, while the departure clip first asks the fighter whether this
 * toad still belongs to it, then either returns to the pool or goes on to idle.
 */
#include "roster/village/Cindrow/Cindrow蛤蟆脚本.h"

#include "engine/Animator.h"
#include "engine/ComponentRegistry.h"
#include "engine/Transform.h"
#include "fighter/帧事件表.h"
#include "fighter/抓取框行.h"
#include "fighter/攻击框行.h"
#include "roster/village/Cindrow/Cindrow.h"

ENGINE_REGISTER_COMPONENT(Cindrow蛤蟆脚本);

namespace {

using 行 = 攻击框行;

// What every toad hit box shares: follows the toad, 0.1 s, knock-back along the toad's facing,
// a single shake, no filter, spark parameter 1, grabbed targets left alone.
constexpr 攻击框行 蛤蟆框(攻击框行 r) {
    // These assignments run after the row's own initialisers and win over them. A row written with
    // .击退 = {"", 0, 15, 10} and .抖动 = {"暂无", 1} comes out with "水平击退" and "单次" but keeps its
    // numbers, so a value set here can't be varied from a row.
    r.跟随 = "跟随底座";
    r.持续 = 0.1f;
    r.击退.效果 = "水平击退";
    r.抖动.类型 = "单次";
    r.火花.参数 = 1;
    return r;
}

// 飞(7) stands for {"击飞", 7, "空中受击1"}; rows that need another reaction spell the triple out.
constexpr 行::状态效果 飞(float p) { return {"击飞", p, "空中受击1"}; }

// Hit boxes, in the order of their table; "mark" = "Cindrow普攻标记".
constexpr 攻击框行 k唱歌出场 = 蛤蟆框({.片段 = "蛤蟆出场", .帧 = 1, .说明 = "蛤蟆唱歌", .给豆类型 = "普攻", .伤害 = 50,
                                       .强度 = 0, .宽 = 12, .深 = 2.5f, .高度 = {false, 0, 10}, .浮空 = 飞(7),
                                       .站立 = 飞(8), .躺地 = 飞(8), .击退 = {"", 0, 15, 10}, .卡肉 = 0.1f,
                                       .抖动 = {"暂无", 1}, .音效 = 0, .火花 = {"打击", 1},
                                       .命中回调 = "Cindrow普攻标记"});
constexpr 攻击框行 k唱歌退场 = 蛤蟆框({.片段 = "蛤蟆退场", .帧 = 1, .说明 = "蛤蟆唱歌", .给豆类型 = "普攻", .伤害 = 100,
                                       .强度 = 0, .宽 = 10, .深 = 2.5f, .高度 = {false, 0, 8}, .浮空 = 飞(4),
                                       .站立 = 飞(5), .躺地 = 飞(5), .击退 = {"", 0, 15, 10}, .卡肉 = 0.1f,
                                       .抖动 = {"暂无", 1}, .音效 = 0, .火花 = {"打击", 1},
                                       .命中回调 = "Cindrow普攻标记"});
// The one box that leaves a standing target on the ground, with a 0.8 "僵直" where the others use 飞.
// Like the 2a and 4a rows it names no hit callback, so these hits do not ask for a mark.
constexpr 攻击框行 k蛤蟆1a = 蛤蟆框({.片段 = "蛤蟆1a", .帧 = 1, .说明 = "蛤蟆1a", .给豆类型 = "普攻", .伤害 = 50,
                                     .强度 = 0, .dx = 2, .宽 = 8, .深 = 1.8f, .高度 = {false, 0, 7}, .浮空 = 飞(4),
                                     .站立 = {"僵直", 0.8f, "地面受击1"}, .躺地 = {"暂无", 5, "空中受击1"},
                                     .击退 = {"", 0, 25, 20}, .卡肉 = 0.1f, .抖动 = {"暂无", 1}, .音效 = 0,
                                     .火花 = {"打击", 1}});
// Both 2a rows have zero knock-back and pull with 吸附 instead, 6 here and 3 in the second hit; a
// non-zero knock-back would work against the pull.
constexpr 攻击框行 k蛤蟆2a1 = 蛤蟆框({.片段 = "蛤蟆2a", .帧 = 1, .说明 = "蛤蟆2a1", .给豆类型 = "普攻", .伤害 = 60,
                                      .强度 = 0, .dx = 2, .宽 = 8, .深 = 1.8f, .高度 = {false, 0, 7}, .浮空 = 飞(6),
                                      .站立 = 飞(8), .躺地 = 飞(8), .击退 = {"", 0, 0, 0}, .卡肉 = 0.1f,
                                      .抖动 = {"暂无", 1}, .音效 = 1, .火花 = {"打击", 1},
                                      .吸附 = {"中心吸附", 6, 0.1f, 30}});
constexpr 攻击框行 k蛤蟆2a2 = 蛤蟆框({.片段 = "蛤蟆2a", .帧 = 3, .说明 = "蛤蟆2a2", .给豆类型 = "普攻", .伤害 = 80,
                                      .强度 = 0, .dx = 2, .宽 = 8, .深 = 1.8f, .高度 = {false, 0, 7},
                                      .浮空 = {"浮空", 5, "空中受击1"}, .站立 = 飞(8), .躺地 = 飞(8),
                                      .击退 = {"", 0, 0, 0}, .卡肉 = 0.1f, .抖动 = {"暂无", 1}, .音效 = 1,
                                      .火花 = {"打击", 1}, .吸附 = {"中心吸附", 3, 0.1f, 30}});
constexpr 攻击框行 k蛤蟆4a1 = 蛤蟆框({.片段 = "蛤蟆4a", .帧 = 1, .说明 = "蛤蟆4a1", .给豆类型 = "普攻", .伤害 = 50,
                                      .强度 = 0, .dx = 2, .宽 = 8, .深 = 1.8f, .高度 = {false, 0, 7}, .浮空 = 飞(6),
                                      .站立 = 飞(8), .躺地 = 飞(8), .击退 = {"", 0, 72, 60}, .卡肉 = 0.1f,
                                      .抖动 = {"暂无", 1}, .音效 = 1, .火花 = {"打击", 1}});
constexpr 攻击框行 k蛤蟆4a2 = 蛤蟆框({.片段 = "蛤蟆4a", .帧 = 2, .说明 = "蛤蟆4a2", .给豆类型 = "普攻", .伤害 = 80,
                                      .强度 = 0, .dx = 2, .宽 = 8, .深 = 1.8f, .高度 = {false, 0, 7}, .浮空 = 飞(10),
                                      .站立 = 飞(12), .躺地 = 飞(12), .击退 = {"", 0, 72, 54}, .卡肉 = 0.1f,
                                      .抖动 = {"暂无", 1}, .音效 = 4, .火花 = {"打击", 1}});
constexpr 攻击框行 k蛤蟆喷水 = 蛤蟆框({.片段 = "蛤蟆喷水", .帧 = 1, .说明 = "蛤蟆喷水", .给豆类型 = "一技能",
                                       .伤害 = 100, .强度 = 1, .dx = 5, .宽 = 12, .深 = 2.5f, .高度 = {false, 0, 7},
                                       .浮空 = 飞(6), .站立 = 飞(8), .躺地 = 飞(8), .击退 = {"", 1, 20, 10},
                                       .卡肉 = 0.1f, .抖动 = {"暂无", 1}, .音效 = 2, .火花 = {"斩击", 1}, .被抓 = 飞(8),
                                       .破抓标志 = "蛤蟆吐舌抓取", .命中回调 = "Cindrow普攻标记"});
// Lands on frame 4 of the clip whose frame 2 makes the grab. Its 破抓标志 must stay the same string as
// the 抓取标志 of k吐舌抓取, which pairs the two; a held target then gets 飞(16), against 8 or 10 for the
// others.
constexpr 攻击框行 k蛤蟆榨汁 = 蛤蟆框({.片段 = "蛤蟆吐舌", .帧 = 4, .说明 = "蛤蟆榨汁", .给豆类型 = "二技能",
                                       .伤害 = 200, .强度 = 1, .dx = 6, .宽 = 14, .深 = 2.5f, .高度 = {false, 0, 9},
                                       .浮空 = 飞(8), .站立 = 飞(10), .躺地 = 飞(10), .击退 = {"", 0, 0, 0},
                                       .卡肉 = 0.2f, .抖动 = {"暂无", 3}, .音效 = 2, .火花 = {"斩击", 1}, .被抓 = 飞(16),
                                       .破抓标志 = "蛤蟆吐舌抓取", .命中回调 = "Cindrow普攻标记"});

// The tongue: holds the target 6 in front of the toad for 2.5 s; its callback key is ignored.
constexpr 抓取框行 k吐舌抓取{.片段 = "蛤蟆吐舌", .帧 = 2, .说明 = "蛤蟆吐舌抓取", .给豆类型 = "二技能", .伤害 = 150,
                             .强度 = 1, .跟随 = "跟随底座", .dx = 5, .宽 = 12, .深 = 2.3f, .高度 = {false, 0, 7},
                             .对地 = true, .抓取标志 = "蛤蟆吐舌抓取", .对抓取效果 = "固定抓取", .抓取高度 = 1,
                             .受击动作 = "抓取受击1", .抓取时间 = 2.5f, .破抓标志 = "蛤蟆吐舌抓取", .偏移 = 6,
                             .抖动 = {"单次", 3}, .音效 = 1, .火花 = {"斩击", 1}, .命中滤镜 = "暂无",
                             .命中回调 = "暂无", .抓取回调 = "蛤蟆吐舌抓取命中", .持续 = 0.2f,
                             .击退 = {"暂无", 2, 10, 20}, .卡肉 = 0, .自身卡肉 = 0, .击退方向 = 1};

// Every box row of this script, for the one spawn step below.
void 出框(Cindrow蛤蟆脚本& s, const 攻击框行& r) { s.生成攻击框(r); }

void 移动(Cindrow蛤蟆脚本& s, float d, float v) { s.水平移动(d, v); }

using 蛤蟆行 = 帧事件行<Cindrow蛤蟆脚本>;

// The lambdas capture nothing, because the table is shared by every toad; anything that must last
// between events belongs in the script. 特效限位 keeps its value from row to row, and the idle, water,
// tongue and departure rows leave it as the previous clip set it.
const 蛤蟆行 k蛤蟆帧表[] = {
    {"蛤蟆出场", 1, [](Cindrow蛤蟆脚本& s) { s.特效限位 = true; 出框(s, k唱歌出场); }},
    {"蛤蟆出场", 2, [](Cindrow蛤蟆脚本& s) { s.特效限位 = true; s.待机末尾(); }},
    {"蛤蟆待机", 2, [](Cindrow蛤蟆脚本& s) { s.待机(1); }},
    {"蛤蟆1a", 1, [](Cindrow蛤蟆脚本& s) { s.特效限位 = false; 移动(s, 2, 30); 出框(s, k蛤蟆1a); }},
    {"蛤蟆1a", 2, [](Cindrow蛤蟆脚本& s) { s.特效限位 = true; s.待机(0); }},
    {"蛤蟆1a", 11, [](Cindrow蛤蟆脚本& s) { s.特效限位 = true; }},
    {"蛤蟆2a", 1, [](Cindrow蛤蟆脚本& s) { s.特效限位 = false; 移动(s, 2, 35); 出框(s, k蛤蟆2a1); }},
    {"蛤蟆2a", 2, [](Cindrow蛤蟆脚本& s) { 移动(s, 3, 15); s.特效限位 = true; }},
    {"蛤蟆2a", 3, [](Cindrow蛤蟆脚本& s) { 移动(s, 2, 35); 出框(s, k蛤蟆2a2); s.特效限位 = false; }},
    {"蛤蟆2a", 4, [](Cindrow蛤蟆脚本& s) { s.待机(0); s.特效限位 = false; }},
    {"蛤蟆4a", 1, [](Cindrow蛤蟆脚本& s) { s.特效限位 = true; 移动(s, 6, 60); 出框(s, k蛤蟆4a1); }},
    {"蛤蟆4a", 2, [](Cindrow蛤蟆脚本& s) { s.特效限位 = true; 移动(s, 6, 60); 出框(s, k蛤蟆4a2); }},
    {"蛤蟆4a", 4, [](Cindrow蛤蟆脚本& s) { s.待机(0); s.特效限位 = false; }},
    {"蛤蟆喷水", 1, [](Cindrow蛤蟆脚本& s) { 出框(s, k蛤蟆喷水); }},
    {"蛤蟆喷水", 2, [](Cindrow蛤蟆脚本& s) { s.待机(0); }},
    {"蛤蟆吐舌", 1, [](Cindrow蛤蟆脚本& s) { s.循环次数 = 0; }},
    {"蛤蟆吐舌", 2, [](Cindrow蛤蟆脚本& s) { s.生成抓取框(k吐舌抓取); }},
    {"蛤蟆吐舌", 4, [](Cindrow蛤蟆脚本& s) { 出框(s, k蛤蟆榨汁); }},
    {"蛤蟆吐舌", 5, [](Cindrow蛤蟆脚本& s) { s.待机末尾(); }},
    {"蛤蟆退场", 1, [](Cindrow蛤蟆脚本& s) { 出框(s, k唱歌退场); }},
    {"蛤蟆退场", 3,
     [](Cindrow蛤蟆脚本& s) {
         // Runs one event before the departure is decided, so a toad that ends up staying resumes
         // at the fighter's base. Without a fighter or a base it keeps its place.
         Character* owner = s.绑定角色.Get();
         if (owner && owner->底座位置) {
             const engine::Vec3 p = owner->底座位置->position();
             s.底座变换()->SetPosition({p.x, p.y, 0});
         }
     }},
    {"蛤蟆退场", 4, [](Cindrow蛤蟆脚本& s) { s.退场判定(); }},
    {"蛤蟆退场", 5, [](Cindrow蛤蟆脚本& s) { s.待机末尾(); }},
};

}  // namespace

void Cindrow蛤蟆脚本::OnEnable() {
    攻击特效脚本::OnEnable();
    // Member initialisers run once, at construction, so a reused toad would otherwise start with
    // the values of its last use.
    是否命中 = false;
    循环次数 = 0;
}

void Cindrow蛤蟆脚本::B动画事件(int 触发帧) {
    // The event brings just a number, and frame 1 alone has a row in seven clips, so the
    // animator's current state supplies the other half of the key. Without an animator the event
    // is dropped.
    engine::Animator* animator = 特效动画.Get();
    if (!animator) return;
    执行帧事件<Cindrow蛤蟆脚本>("Cindrow蛤蟆帧表", k蛤蟆帧表, *this, animator->CurrentStateName(), 触发帧);
}

void Cindrow蛤蟆脚本::命中回调(const std::string& 回调效果, Character* 特效绑定角色, Character* 命中目标) {
    if (回调效果 != "Cindrow普攻标记") return;
    // The cast yields null for a missing fighter or one of another class, and then nobody is
    // marked.
    if (auto* owner = dynamic_cast<Cindrow*>(特效绑定角色)) owner->标记目标(命中目标);
}

void Cindrow蛤蟆脚本::待机(int 帧) { 特效转阶段("蛤蟆待机", 帧); }

void Cindrow蛤蟆脚本::待机末尾() {
    // Position 1 is the end of the clip, where idle event 2 fires and calls 待机(1), which starts
    // the idle loop.
    if (engine::Animator* animator = 特效动画.Get()) animator->Play("蛤蟆待机", 0, 1);
}

void Cindrow蛤蟆脚本::退场判定() {
    auto* owner = dynamic_cast<Cindrow*>(绑定角色.Get());
    // A toad whose fighter is gone, or that the fighter has replaced by a newer one, leaves too:
    // nobody would ever send it away otherwise.
    const bool 仍是本体蛤蟆 = owner && owner->Cindrow蛤蟆.Get() == 特效底座.Get();
    // All three must hold for the toad to stay: a living fighter, the Velgrim form, and the
    // fighter's own reference pointing at this toad. Re-entering Velgrim during the departure
    // therefore keeps the same toad, unless a newer one has taken its place.
    if (owner && owner->是Velgrim() && 仍是本体蛤蟆) return;
    // The fighter is told before the object goes back to the pool, while 特效底座 still identifies
    // this toad; with no fighter the return happens all the same.
    if (owner) owner->蛤蟆归池(特效底座.Get());
    对象池销毁();
}
