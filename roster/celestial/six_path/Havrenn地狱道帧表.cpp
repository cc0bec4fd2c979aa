// The 地狱道 body's frames: the two-hit chain, the king of hell's strike of skill one, the grab
// thrown against a bouncing wall of skill two, the revive, the ultimate that refills the revives
// and the entries, with every box they spawn.
#include <algorithm>

#include "battle/显示UI脚本.h"
#include "engine/Camera.h"
#include "engine/Random.h"
#include "fighter/帧事件表.h"
#include "roster/celestial/six_path/Havrenn.h"
#include "roster/celestial/six_path/Havrenn帧工具.h"
#include "roster/阶段内消失.h"

namespace {

using namespace 六道帧;
using 行 = 攻击框行;
using 抓 = 抓取框行;

// These two macros expand to designated initializers, which C++ requires in the order the fields
// are declared, so they must keep their place within each row.
#define 带(lo, hi) .高度 = {false, lo, hi}
#define 退(s, v, d) .击退 = {"水平击退", s, v, d}

constexpr 行::抖动参数 单次1{"单次", 1}, 单次2{"单次", 2}, 单次3{"单次", 3};

constexpr 行::类型参数 打击1{"打击", 1}, 打击4{"打击", 4};
// One flag for the whole body: each grab built by G both sets and breaks it, so a new grab can
// take a victim over from the previous one, and the finishing hits name it to end the hold.
constexpr const char* k抓 = "地狱道抓取";
constexpr 行::状态效果 k躺10{"暂无", 10, "空中受击1"};

// A grab of this body: grabs grounded targets, breaks "地狱道抓取" and sparks "打击" 4 unless the row
// names another spark ({} for none).
constexpr 抓 G(const char* 豆, int 伤害, float dx, float 宽, float 深, float lo, float hi, const char* 效果, float 高,
              const char* 动作, float 时间, float 偏移, int 音效, bool 随, float 持续 = 0.2f, const char* 抓回调 = "暂无",
              const char* 回调 = "暂无", 行::击退参数 击退 = {"暂无", 2, 10, 20}, const char* 滤镜 = "暂无",
              行::类型参数 火花 = 打击4) {
    抓 r{};
    r.说明 = r.给豆类型 = 豆;
    r.伤害 = 伤害;
    // Strength is fixed at 2 for every grab of this body; a row that needs another value must
    // change it after G returns.
    r.强度 = 2;
    r.跟随 = 随 ? 框跟随方式::跟随底座 : 框跟随方式::不跟随;
    r.dx = dx;
    r.宽 = 宽;
    r.深 = 深;
    r.高度 = {false, lo, hi};
    r.抓取标志 = k抓;
    r.对抓取效果 = 效果;
    r.抓取高度 = 高;
    r.受击动作 = 动作;
    r.抓取时间 = 时间;
    r.破抓标志 = k抓;
    r.偏移 = 偏移;
    r.音效 = 音效;
    r.火花 = 火花;
    r.命中滤镜 = 滤镜;
    r.命中回调 = 回调;
    r.抓取回调 = 抓回调;
    r.持续 = 持续;
    r.击退 = 击退;
    return r;
}

constexpr 行 k普1 = 随底座({.说明 = "普攻", .伤害 = 160, .强度 = 0, .dx = 0.2f, .宽 = 6, .深 = 1.8f, .持续 = 0.1f, 带(0, 5),
                          .浮空 = 飞(7), .站立 = {"僵直", 0.7f, "地面受击1"}, .躺地 = k躺10, 退(0, 18, 5), .卡肉 = 0.2f,
                          .自身卡肉 = 0.05f, .抖动 = 单次2, .音效 = 1, .火花 = 打击1});
constexpr 行 k普2 = 随底座({.说明 = "普攻", .伤害 = 240, .强度 = 0, .宽 = 9, .深 = 2, .持续 = 0.25f, 带(0, 6.5f), .浮空 = 飞(10),
                          .站立 = 飞(11), .躺地 = 飞(11), 退(0, 20, 5), .卡肉 = 0.3f, .自身卡肉 = 0.1f, .抖动 = {"两次", 3},
                          .音效 = 2, .火花 = 打击4, .命中滤镜 = "闪白"});
constexpr 行 k一1 = {.说明 = "一技能", .伤害 = 200, .强度 = 1, .dx = -1.5f, .宽 = 9, .深 = 3, .持续 = 0.1f, 带(0, 8),
                    .浮空 = 飞(7), .站立 = {"僵直", 1.2f, "地面受击1"}, .躺地 = 飞(9), 退(0, 15, 5), .卡肉 = 0.1f,
                    .抖动 = 单次1, .音效 = 4, .火花 = {"打击", 0}};
// Event 1 of "二技能1段" clears 二技能抓取命中 before this grab appears, and event 3 reads it to choose
// between the throw and the miss.
constexpr 抓 k二2 = G("二技能", 300, 0, 8, 2.2f, 0, 5, "固定抓取", 1.4f, "抓取受击1", 1, 2, 3, true, 0.15f, "二技能抓取命中检测");
constexpr 抓 k二4 = G("二技能", 200, 0, 6, 2.5f, 0, 5, "固定抓取", 2.4f, "空中受击2", 2, 2.5f, 0, true);
// The throw itself: it breaks the hold, launches a grabbed victim at 12 and knocks back at speed
// 50, one event after the wall has been placed.
constexpr 行 k二6 = 随底座({.说明 = "二技能", .伤害 = 200, .强度 = 2, .dx = 1, .宽 = 7, .深 = 2.5f, .持续 = 0.15f, 带(0, 5),
                          .浮空 = {"暂无", 11, "空中受击1"}, .站立 = {"暂无", 12, "空中受击1"}, .躺地 = {"暂无", 12, "空中受击1"},
                          退(2, 50, 5), .卡肉 = 0.05f, .抖动 = 单次3, .音效 = 3, .被抓 = 飞(12, "空中受击2"), .破抓标志 = k抓});
constexpr 抓 k二11 = G("二技能", 100, -2.5f, 10, 2.2f, 0, 5.5f, "跟随抓取", 0.6f, "抓取受击2", 0.5f, 2.5f, 0, true, 0.1f,
                       "二技能抓取命中检测", "暂无", {"水平击退", 2, 15, 10}, "暂无", {});
constexpr 行 k二31 = 随底座({.说明 = "二技能", .伤害 = 60, .强度 = 1, .dx = 0.5f, .宽 = 6, .深 = 2, .持续 = 0.15f, 带(0, 4),
                           .浮空 = 飞(5), .站立 = {"僵直", 0.7f, "地面受击1"}, .躺地 = k躺10, 退(0, 5, 5), .音效 = 5});
constexpr 行 k复活 = {.说明 = "普攻", .伤害 = 150, .强度 = 1, .dx = -4, .宽 = 10, .深 = 3, .持续 = 0.1f, 带(0, 7), .浮空 = 飞(7),
                     .站立 = {"僵直", 1.2f, "地面受击1"}, .躺地 = 飞(8), 退(0, 15, 5), .抖动 = 单次2, .音效 = 2, .火花 = 打击4};
// A pulling hit. The knock-back's first value follows the box strength: k奥2 has strength 1 and
// gets 0, k六2 has strength 2 and gets 2.
constexpr 行 拉(const char* 豆, int 伤害, float 宽, float hi, int 强度, const char* 破抓, 行::状态效果 被抓) {
    return 随底座({.说明 = 豆, .伤害 = 伤害, .强度 = 强度, .dx = -2, .宽 = 宽, .深 = 3, .持续 = 0.1f, 带(0, hi),
                  .浮空 = {"浮空", 2.5f, "空中受击2"}, .站立 = 飞(11, "空中受击2"), .躺地 = 飞(11, "空中受击2"),
                  退(强度 == 2 ? 2 : 0, 20, 10), .抖动 = 单次1, .音效 = 3, .火花 = 打击1, .被抓 = 被抓, .破抓标志 = 破抓,
                  .吸附 = {"水平吸附", 4.5f, 0.1f, 15}});
}
// A slam that ends a hold: a victim held under k抓 is launched by 被抓高, while others take the fixed
// 11 or 12 of the normal states.
constexpr 行 砸(const char* 豆, int 伤害, float 速度, float 卡肉, 行::抖动参数 抖动, float 被抓高, const char* 回调 = "暂无") {
    return 随底座({.说明 = 豆, .伤害 = 伤害, .强度 = 2, .dx = 1, .宽 = 7, .深 = 2.5f, .持续 = 0.15f, 带(0, 5),
                  .浮空 = {"暂无", 11, "空中受击1"}, .站立 = {"暂无", 12, "空中受击1"}, .躺地 = {"暂无", 12, "空中受击1"},
                  退(2, 速度, 5), .卡肉 = 卡肉, .抖动 = 抖动, .音效 = 3, .被抓 = 飞(被抓高, "空中受击2"), .破抓标志 = k抓,
                  .命中回调 = 回调});
}
constexpr 行 k奥2 = 拉("奥义", 80, 8, 5.5f, 1, k抓, {"浮空", 2.5f, "空中受击2"});
// The tag stands in the 回调 argument, not in 抓回调, so this grab reports as a hit callback and not as
// a grab callback.
constexpr 抓 k奥3 = G("奥义", 400, 0.5f, 12, 3.5f, 0, 8, "跟随抓取", 1, "抓取受击2", 2, 1, 3, false, 0.2f, "暂无", "奥义命中检测",
                      {"暂无", 2, 10, 20}, "闪白");
constexpr 行 k奥4 = 砸("奥义", 300, 25, 0.2f, {"定格", 2}, 13, "奥义命中检测");
constexpr 抓 k奥8 = G("奥义", 300, 0.5f, 10, 3, 0, 7, "固定抓取", 0.1f, "空中受击1", 3, 0, 3, false, 0.2f, "暂无", "暂无",
                      {"暂无", 2, 10, 20}, "闪白");
// Lifts the victim to height 20. The next two boxes depend on that number, so change them
// together.
constexpr 抓 k奥10 = G("奥义", 250, 0.5f, 12, 3.5f, 0, 8, "固定抓取", 20, "抓取受击1", 4, 0, 3, false, 0.2f, "暂无", "暂无",
                       {"暂无", 2, 10, 20}, "闪白");
// The band of 19 to 21 surrounds the victims held at 20 by k奥10, so opponents on the ground below
// are not hit.
constexpr 行 k奥11 = {.说明 = "奥义", .伤害 = 200, .强度 = 1, .宽 = 14, .深 = 3, .持续 = 0.15f, 带(19, 21), .浮空 = 飞(4),
                     .站立 = 飞(5), .躺地 = 飞(5), 退(1, 10, 8), .抖动 = 单次1, .音效 = 2, .火花 = 打击4,
                     .被抓 = {"暂无", 15, "空中受击1"}};
// Catches the victim in the same band of 19 to 21 and takes it down to height 0.5, where the band
// of k奥13, 0 to 5, can reach it.
constexpr 抓 k奥12 = G("奥义", 50, 0.5f, 12, 3.5f, 19, 21, "固定抓取", 0.5f, "空中受击1", 1, 1.5f, 3, false, 0.2f, "暂无", "暂无",
                       {"暂无", 2, 10, 20}, "闪白");
constexpr 行 k奥13 = 砸("奥义", 200, 20, 0.1f, {"两次", 2}, 13);
constexpr 行 k奥21 = [] {
    行 r = 拉("奥义", 80, 12, 5.5f, 1, "", {});
    return r;
}();
constexpr 行 k六2 = 拉("普攻", 50, 8, 6, 2, k抓, {"浮空", 2.5f, "空中受击2"});
constexpr 抓 k六3 = G("普攻", 50, 0.5f, 12, 3.5f, 0, 8, "跟随抓取", 1, "抓取受击2", 2, 1, 3, false, 0.2f, "暂无", "奥义命中检测",
                      {"暂无", 2, 10, 20}, "闪白");
// Starts from the shared slam and replaces only its knock-back, whose last value becomes 6 instead
// of 5.
constexpr 行 k六4 = [] {
    行 r = 砸("普攻", 100, 20, 0.15f, {"定格", 2}, 12, "奥义命中检测");
    r.击退 = {"水平击退", 2, 20, 6};
    return r;
}();

const engine::GameObject* T(Havrenn& h, int i) { return h.技能特效(i); }
const engine::GameObject* U(Havrenn& h, int i) { return h.通用特效(i); }

// The king of hell as an effect object at (x, y) in the world, facing `dir`.
void 阎王(Havrenn& h, const char* clip, float x, float y, int dir) {
    if (const engine::GameObject* tpl = T(h, 2))
        h.生成攻击特效(tpl, {x, y}, {1, 1}, dir, clip, &h, h.角色归属, "暂无", 0);
}

// "二技能1段" 5: the bouncing wall and the rising king 12 ahead, clamped 0.7 outside the stage.
void 弹墙与阎王(Havrenn& h) {
    if (!h.底座位置) return;
    const engine::Vec3 base = h.底座位置->position();
    const 战斗通用事件* d = 战斗通用事件::Instance.Get();
    // Without a battle director the stage is taken to run from -15 to 15.
    const float left = d ? d->地图x轴边缘[0] : -15, right = d ? d->地图x轴边缘[1] : 15;
    const float f = h.攻击方向.x;
    // With those edges and the base at x = 8, facing right gives 20, clamped to 15.7; facing left
    // gives -4, which stays. The clamp keeps the wall within reach of the thrown victim near an
    // edge.
    const float x = std::clamp(base.x + 12 * f, left - 0.7f, right + 0.7f);
    h.相机纯特效(T(h, 1), "闪白", 1);
    // Both the wall's knock-back and the king's facing use -f, so the victim bounces back towards
    // the body that threw it.
    h.生成墙体框({.说明 = "弹墙", .墙体类型 = "反弹", .宽 = 3, .深 = 8, .高度 = {.高 = 10}, .持续 = 1, .伤害 = 350,
                  .强度 = 2, .击飞力度 = 13, .击退 = {"水平击退", 0, 30, 10}, .击退方向 = static_cast<int>(-f),
                  .卡肉 = 0.15f, .抖动 = {"单次", 2}}, {x, -2}, &h);
    阎王(h, "阎王出场", x, base.y, static_cast<int>(-f));
    h.播放音效(10);
}

void 复活打击(Havrenn& h) {
    h.纯特效(U(h, 1), "分身烟雾", 0, 2, 2, "不跟随");
    抖动("单次", 2);
    h.生成攻击框(k复活);
}

// Rows are matched by the body's current clip name and the event number. Several events work in
// sequence within a clip, so a flag cleared in an early row must stay ahead of the grab that
// reports it.
const 帧事件行<Havrenn> k帧表[] = {
    {"普攻1段", 1, [](Havrenn& h) { h.水平冲刺(1, 15, 20); h.生成攻击框(k普1); h.播放音效(1); }},
    {"普攻1段", 2, [](Havrenn& h) { h.水平冲刺(0.5f, 15, 5); }},
    {"普攻2段", 1,
     [](Havrenn& h) {
         h.水平冲刺(3, 25, 10);
         // Drawing 0 passes sounds 2 and 3, any other draw 4 and 5.
         if (engine::Random::Range(0, 2) == 0) h.播放音效(2, 3);
         else h.播放音效(4, 5);
     }},
    {"普攻2段", 2, [](Havrenn& h) { h.生成攻击框(k普2); }},
    {"一技能1段", 1, [](Havrenn& h) { h.生成攻击框(k一1); }},
    {"一技能1段", 2,
     [](Havrenn& h) {
         抖动("上下", 1);
         h.播放音效(6, 7);
         h.特效对象(T(h, 2), "阎王攻击", -4.2f);
         h.相机纯特效(T(h, 1), "闪白", 1);
     }},
    {"二技能1段", 1,
     [](Havrenn& h) {
         h.二技能抓取命中 = false;
         h.水平冲刺(6, 40, 20);
         h.定时无敌(0.25f);
         h.播放音效(8, 9);
     }},
    {"二技能1段", 2, [](Havrenn& h) { h.生成抓取框(k二2); 抖动("单次", 2); }},
    {"二技能1段", 3,
     [](Havrenn& h) {
         // After a miss the clip jumps to frame 17 and the handler returns, so the dark
         // background, close-up and blur appear only for a grab that landed.
         if (!h.二技能抓取命中) return h.转阶段("二技能1段", 17);
         h.相机纯特效(T(h, 1), "背景变暗", 1);
         角色特写(h, 0.5f, 2.5f, 8, 0.8f, 0.8f, 8);
         径向模糊(3, 0.8f);
     }},
    {"二技能1段", 4, [](Havrenn& h) { h.自身翻转(); h.生成抓取框(k二4); }},
    {"二技能1段", 5, [](Havrenn& h) { 弹墙与阎王(h); }},
    {"二技能1段", 6, [](Havrenn& h) { h.生成攻击框(k二6); }},
    {"二技能1段", 11, [](Havrenn& h) { h.生成抓取框(k二11); h.四面瞬移(0, 0.8f); }},
    {"二技能1段", 31, [](Havrenn& h) { h.生成攻击框(k二31); }},
    {"复活", 1, [](Havrenn& h) { 复活打击(h); }},
    {"复活", 2, [](Havrenn& h) { 复活打击(h); }},
    {"复活", 3,
     [](Havrenn& h) {
         // Health is set to 1 first so the heal starts from a known value. The cast drops the
         // fraction: a total of 1010 gives 80.8 and heals 80. 是否死亡 is cleared here so the body
         // counts as alive again.
         h.当前血量 = 1;
         h.血量回复(static_cast<int>(h.总血量 * 0.08f));
         h.是否死亡 = false;
         if (显示UI脚本* hud = 显示UI脚本::Instance.Get()) hud->字幕显示("六道之力，岂会就此倒下！", 2);
         h.播放音效(12, 13);
     }},
    {"复活", 21, [](Havrenn& h) { h.播放音效(10); }},
    {"复活", 22, [](Havrenn& h) { h.播放音效(11); }},
    {"奥义", 1,
     [](Havrenn& h) {
         h.时停(0.5f);
         // Cleared at the start of each ultimate, so event 6 cannot act on a grab from the
         // previous one.
         h.奥义抓取命中 = false;
         角色特写(h, 0, 3, 6, 0.8f, 0.8f, 10);
         h.播放音效(14, 15);
         h.水平冲刺(1.5f, -6, 10);
         径向模糊(3.5f, 1);
     }},
    {"奥义", 2,
     [](Havrenn& h) {
         h.相机纯特效(T(h, 1), "地狱道奥义", 1);
         h.水平冲刺(12, 35, 10);
         角色特写(h, 8, 3, 8, 1, 0.7f, 10);
         h.生成攻击框(k奥2);
     }},
    {"奥义", 3,
     [](Havrenn& h) {
         特写(h, 5, 4.5f, 25, 1.2f, 0.7f, 8, true);
         h.生成抓取框(k奥3);
         h.时缓(0.3f, 0.5f);
     }},
    {"奥义", 4, [](Havrenn& h) { 径向模糊(5, 0.5f); h.生成攻击框(k奥4); }},
    {"奥义", 5, [](Havrenn& h) { 阶段内定时消失(h, 0.6f); h.水平冲刺(1.5f, 8, 10); }},
    {"奥义", 6,
     [](Havrenn& h) {
         // The body turns before its new place is worked out, because both offsets below are
         // multiplied by the facing.
         h.自身翻转();
         Character* t = h.当前追踪目标.Get();
         if (h.底座位置) {
             const engine::Vec3 own = h.底座位置->position();
             if (h.奥义抓取命中 && t && t->底座位置) {
                 const engine::Vec3 p = t->底座位置->position();
                 // With a landed grab and a tracked target the body is placed half a unit behind
                 // it: for a target at x = 4 and a facing of 1, that is 3.5.
                 h.底座位置->SetPosition({p.x - 0.5f * h.攻击方向.x, p.y, 0});
             } else {
                 // With no victim to follow, the body simply moves 3 ahead of where it stands, so
                 // the rest of the clip still has a place to play.
                 h.底座位置->SetPosition({own.x + 3 * h.攻击方向.x, own.y, 0});
             }
         }
         // Holds the body in the air until event 7 starts the dive; event 8 then lands it before
         // the ground effect and the grab are spawned.
         h.滞空(4);
         特写(h, 0, 1, 15, 2, 0.8f, 12, true);
     }},
    {"奥义", 7, [](Havrenn& h) { h.起跳(5, -20, 10); 特写(h, 0.5f, 3, 15, 2, 0.7f, 12); }},
    {"奥义", 8,
     [](Havrenn& h) {
         h.落地();
         抖动("上下", 2);
         h.纯特效(U(h, 0), "砸地坑", 0, 0, 2, "不跟随");
         h.生成抓取框(k奥8);
     }},
    {"奥义", 9,
     [](Havrenn& h) {
         特写(h, 0, 3.5f, 15, 3, 0.8f, 6, true);
         径向模糊(3.5f, 2.5f);
         // Built directly instead of through 相机纯特效 because that helper has no argument for the
         // vanish time of 2.5.
         if (const engine::GameObject* tpl = U(h, 2)) {
             engine::Vec3 p;
             if (engine::Camera* cam = h.world() ? engine::Camera::FirstActive(*h.world()) : nullptr)
                 p = cam->transform()->position();
             h.生成纯特效({.特效 = tpl, .生成位置 = {p.x, p.y}, .生成大小 = {0.8f, 0.8f}, .水平方向 = static_cast<int>(h.攻击方向.x),
                      .动画 = "聚焦线条", .跟随类型 = "跟随相机", .绑定角色 = &h, .消失时间 = 2.5f});
         }
     }},
    {"奥义", 10, [](Havrenn& h) { 阶段内定时消失(h, 2.1f); h.生成抓取框(k奥10); 抖动("定格", 2); }},
    {"奥义", 11, [](Havrenn& h) { h.生成攻击框(k奥11); h.血量回复(static_cast<int>(h.总血量 * 0.005f)); }},
    {"奥义", 12,
     [](Havrenn& h) {
         // Adds a revive only while there are fewer than two, then derives the energy from the
         // count: 0 becomes 1 with 50 energy, 1 becomes 2 with 100, and 2 stays at 100. 角色死亡 uses
         // the same 50 per revive, so both places must agree.
         if (h.复活次数 <= 1) h.复活次数 += 1;
         h.当前能量 = h.复活次数 * 50.0f;
         if (显示UI脚本* hud = 显示UI脚本::Instance.Get()) hud->状态UI更新();
         h.生成抓取框(k奥12);
         h.纯特效(U(h, 1), "分身烟雾", 0, 2, 2, "不跟随");
     }},
    {"奥义", 13, [](Havrenn& h) { h.生成攻击框(k奥13); }},
    {"奥义", 21, [](Havrenn& h) { h.生成攻击框(k奥21); }},
    {"出场", 1, [](Havrenn& h) { h.相机纯特效(T(h, 1), "闪白", 1); h.播放音效(0); }},
    {"出场", 2, [](Havrenn& h) { h.特效对象(T(h, 2), "阎王出场", -2.5f); h.播放音效(10); }},
    {"六道普攻", 1,
     [](Havrenn& h) {
         // The team entry: turn, jump by -5.5, then a short dash of -6 speed before event 2 rushes
         // in with the pulling hit.
         h.自身翻转();
         h.水平瞬移(-5.5f);
         h.播放音效(8, 9);
         h.水平冲刺(1.5f, -6, 10);
         h.纯特效(h.管理器特效(0), "瞬身", 0, 0, 1, "不跟随", true);
     }},
    {"六道普攻", 2, [](Havrenn& h) { h.水平冲刺(4, 35, 10); h.生成攻击框(k六2); }},
    {"六道普攻", 3, [](Havrenn& h) { h.生成抓取框(k六3); }},
    {"六道普攻", 4, [](Havrenn& h) { h.生成攻击框(k六4); }},
};

}  // namespace

// The clip name is read at the moment of the event, so the same number n means something different
// in each clip.
void Havrenn::地狱道帧(int n) { 执行帧事件<Havrenn>("Havrenn地狱道帧表", k帧表, *this, 当前动画名, n); }
