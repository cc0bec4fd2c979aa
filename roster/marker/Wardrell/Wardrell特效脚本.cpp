// Wardrell's effect objects: fields, callbacks and the frame script of every clip they play.
#include "battle/镜头效果.h"
#include "roster/marker/Wardrell/Wardrell特效脚本.h"

#include "battle/战斗通用事件.h"
#include "battle/显示UI脚本.h"
#include "engine/Animator.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "fighter/Character.h"
#include "fighter/帧事件表.h"
#include "fighter/抓取框行.h"
#include "fighter/攻击框行.h"
#include "roster/marker/Wardrell/Wardrell.h"
#include "state/MyTools.h"

ENGINE_REGISTER_COMPONENT(Wardrell特效脚本);

namespace {

using 行 = 攻击框行;
using 抓 = 抓取框行;
using 效 = 攻击框行::状态效果;
using 退 = 攻击框行::击退参数;
using 吸 = 攻击框行::吸附参数;
using 类 = 攻击框行::类型参数;
using 特 = Wardrell特效脚本;

constexpr 效 无{"暂无", 0, "受击动作"};
constexpr 效 飞(float a) { return {"击飞", a, "空中受击1"}; }
constexpr 效 浮(float a) { return {"浮空", a, "空中受击1"}; }
constexpr 效 僵(float a, const char* 动作 = "地面受击2") { return {"僵直", a, 动作}; }

// A hit box of the effect, with the columns of its row; follows the root, hit sound 1, spark "斩击"
// 3, the flash "闪白" of the skill-one boxes (the later rows override what differs).
constexpr 行 R(const char* 豆, int 伤害, int 强度, float dx, float 宽, float 深, float 持续, float 高, 效 浮空, 效 站立,
              效 躺地, 退 击退, 吸 吸附, float 卡肉, 攻击框行::抖动参数 抖动) {
    return 行{.说明 = 豆, .给豆类型 = 豆, .伤害 = 伤害, .强度 = 强度, .跟随 = "跟随底座", .dx = dx, .宽 = 宽, .深 = 深, .持续 = 持续,
            .高度 = {false, 0, 高}, .浮空 = 浮空, .站立 = 站立, .躺地 = 躺地, .击退 = 击退, .卡肉 = 卡肉, .抖动 = 抖动, .音效 = 1,
            .火花 = {"斩击", 3}, .吸附 = 吸附, .命中滤镜 = "闪白"};
}
// Unless a filter is passed, this also clears the flash "闪白" that R sets; kW3 passes it again to
// keep it.
constexpr 行 声火(行 r, int 音效, 类 火花, const char* 滤镜 = "暂无") {
    r.音效 = 音效;
    r.火花 = 火花;
    r.命中滤镜 = 滤镜;
    return r;
}
// The box stays where it was spawned. The stage-five clone relies on this, since label 3 of its
// clip moves it backwards, and the ultimate's strikes get it through U.
constexpr 行 世界(行 r) {
    r.跟随 = "不跟随";
    return r;
}
// The key comes back as the first argument of 命中回调 below, which compares it with a literal, so the
// two strings must agree. The flash is dropped as well.
constexpr 行 回调(行 r, const char* key) {
    r.命中回调 = key;
    r.命中滤镜 = "暂无";
    return r;
}
constexpr 吸 不吸{};
constexpr 吸 水平(float at, float t, float v) { return {"水平吸附", at, t, v}; }
constexpr 吸 中心(float at, float t, float v) { return {"中心吸附", at, t, v}; }
constexpr 退 平(int s, float v, float d) { return {"水平击退", s, v, d}; }

// Seal clones and the held chain.
constexpr 行 kC1 = R("一技能", 300, 1, -3, 22, 2, 0.2f, 5, 飞(10), 僵(1.4f), {"触地", 1.4f, "地面受击1"}, 平(1, 5, 6),
                     水平(6.5f, 0.15f, 30), 0.15f, {"单次", 2});
// Size and damage match the fighter's own kS2, but the knock-back speed is 18 instead of 25. kC1
// and kC3 also pull the target in, which this row does not.
constexpr 行 kC2 = R("一技能", 300, 1, -4, 22, 2, 0.25f, 5.5f, 飞(11), 僵(1.6f), 飞(13), 平(1, 18, 6), 不吸, 0.15f,
                     {"单次", 2});
constexpr 行 kC3 = R("一技能", 300, 1, -4, 22, 2, 0.25f, 5, 浮(3), 僵(1.4f), 飞(12), 平(1, 16, 6), 水平(5, 0.15f, 30),
                     0.15f, {"单次", 2});
constexpr 行 kH2 = R("一技能", 300, 1, -4, 22, 2, 0.25f, 5.5f, 飞(8), 僵(1.6f), 飞(12), 平(1, 18, 6), 水平(7, 0.2f, 30),
                     0.15f, {"单次", 2});
constexpr 行 kH3 = R("一技能", 300, 1, -4, 22, 2, 0.25f, 5.5f, 浮(3), 僵(1.4f), 飞(12), 平(1, 16, 6), 水平(5, 0.15f, 30),
                     0.2f, {"单次", 2});
// The sword wave.
constexpr 行 kW1 = 声火(R("一技能", 80, 1, 0, 20, 2, 0.2f, 5.5f, {"浮空", 2.5f, "空中受击1"}, 僵(1), 飞(4), 平(1, 10, 16),
                          水平(0, 0.1f, 15), 0, {"单次", 1}),
                        0, {"暂无", 3});
constexpr 行 kW2 = 声火(R("一技能", 80, 1, 0, 20, 2, 0.2f, 5.5f, 飞(6), 僵(1.3f), 飞(8), 平(1, 10, 16), 水平(0, 0.1f, 15),
                          0.1f, {"单次", 2}),
                        0, {"暂无", 3});
// The last of the three wave boxes is narrower (15 against 20) and launches a target in any of the
// three states. Someone caught by all three meets 80 + 80 + 100 = 260 of row damage.
constexpr 行 kW3 = 声火(R("一技能", 100, 1, 0, 15, 2, 0.2f, 5.5f, 飞(11), 飞(13), 飞(13), 平(1, 10, 16), 水平(0, 0.1f, 15),
                          0.15f, {"两次", 2}),
                        1, {"暂无", 3}, "闪白");
// The thrown kunai: both boxes pass the mark on.
constexpr 行 kP1 = 回调(R("普攻", 80, 0, -2, 6, 1.5f, 0.2f, 5, 飞(4), 僵(0.5f, "地面受击1"), 无, 平(0, 28, 5), 不吸, 0,
                          {"单次", 1}),
                        "普攻标记");
// Wider than kP1 (12 against 6) and set farther back. A target the first box missed can still be
// marked by this one, while 普攻是否标记 stops a second mark.
constexpr 行 kP2 = 回调(R("普攻", 80, 0, -5, 12, 1.5f, 0.2f, 6, 飞(6), 僵(0.62f, "地面受击1"), 无, 平(0, 18, 8), 不吸, 0,
                          {"单次", 1}),
                        "普攻标记");
// The combo clone's strikes, the stage-five clone and the ultimate.
constexpr 类 属性3{"属性", 3}, 暂无4{"暂无", 4};
// Has the same numbers as the fighter's kK1, as kCB2 has those of kK2, apart from the hit sound.
// To keep the clone and the fighter equal, a change must be made in both tables.
constexpr 行 kCB1 = 声火(R("二技能", 100, 1, 2, 8, 2, 0.15f, 5, 浮(2), 飞(10), 飞(10), 平(2, 5, 16), 不吸, 0, {"单次", 2}),
                         0, 属性3);
constexpr 行 kCB2 = [] {
    行 r = 声火(R("二技能", 150, 1, 2, 9, 2, 0.15f, 7, 飞(13), 飞(16), 飞(16), 平(2, 10, 16), 不吸, 0.25f, {"定格", 1}), 0,
                属性3);
    r.被抓 = 飞(16);
    r.破抓标志 = "Wardrell二技能抓取";
    return r;
}();
constexpr 行 kNC = [] {
    行 r = 世界(声火(R("普攻", 200, 0, 7, 15, 2, 0.2f, 8.5f, 飞(15), 飞(17), 飞(17), 平(0, 5, 10), 不吸, 0.2f, {"单次", 2}),
                     1, 属性3));
    r.击退方向 = -1;
    return r;
}();
constexpr 效 落(float a) { return {"僵直", a, "下落"}; }
// The ultimate's strikes share depth 6, sound 2, the spark and a box that stays put. Height
// defaults to 12 and duration to 0.15; the first three rows pass a height of 8 instead.
constexpr 行 U(int 伤害, int 强度, float dx, float 宽, 效 浮空, 效 站立, 效 躺地, 退 击退, 吸 吸附, float 卡肉, 攻击框行::抖动参数 抖动,
              float 高 = 12, float 持续 = 0.15f) {
    return 世界(声火(R("奥义", 伤害, 强度, dx, 宽, 6, 持续, 高, 浮空, 站立, 躺地, 击退, 吸附, 卡肉, 抖动), 2, 暂无4));
}
constexpr 行 kU2 = U(100, 2, 6.5f, 38, 落(3), 落(3), 落(3), 平(2, 10, 5), 中心(6, 0.2f, 20), 0, {"单次", 1}, 8);
constexpr 行 kU11 = U(150, 2, 1.5f, 40, 飞(10), 飞(12), 飞(12), 平(2, 20, 5), 水平(11.5f, 0.2f, 35), 0, {"单次", 1}, 8);
constexpr 行 kU12 = U(100, 2, 6.5f, 38, 浮(3), 飞(12), 飞(12), 平(2, 20, 5), 中心(6, 0.2f, 20), 0, {"单次", 1}, 8);
// Pulls the target in without a knock-back, and gives one still held by the ultimate's grab a
// launch of 6 through 被抓.
constexpr 行 kU41 = [] {
    行 r = U(150, 1, 14, 33, 浮(8), 飞(12), 飞(12), {"暂无", 1, 0, 0}, 水平(0, 0.1f, 20), 0.2f, {"单次", 2});
    r.被抓 = 飞(6);
    r.破抓标志 = "Wardrell奥义抓取";
    return r;
}();
constexpr 行 kU43 = U(80, 1, 14, 33, 浮(8), 飞(12), 飞(12), 平(0, 5, 15), 不吸, 0.1f, {"单次", 1});
constexpr 行 kU61 = U(120, 1, 14, 35, 飞(3), 飞(5), 飞(5), 平(0, 5, 15), 不吸, 0.1f, {"单次", 1});
constexpr 行 kU62 = U(180, 1, 14, 36, 飞(12), 飞(15), 飞(15), 平(0, 10, 15), 不吸, 0.2f, {"单次", 2}, 12, 0.2f);

// Grab boxes: strength 2, no hit-stop.
constexpr 抓 G(const char* 豆, 框跟随值 跟随, float dx, float 宽, float 深, float 高, float 持续, int 伤害, bool 对地,
              const char* 标志, float 高度, const char* 动作, float 时间, float 偏移, 退 击退, 攻击框行::抖动参数 抖动, int 音效, 类 火花,
              const char* 滤镜, const char* 回调) {
    return 抓{.说明 = 豆, .给豆类型 = 豆, .伤害 = 伤害, .强度 = 2, .跟随 = 跟随, .dx = dx, .宽 = 宽, .深 = 深, .高度 = {false, 0, 高},
            .对地 = 对地, .抓取标志 = 标志, .对抓取效果 = "固定抓取", .抓取高度 = 高度, .受击动作 = 动作, .抓取时间 = 时间, .破抓标志 = 标志, .偏移 = 偏移,
            .抖动 = 抖动, .音效 = 音效, .火花 = 火花, .命中滤镜 = 滤镜, .抓取回调 = 回调, .持续 = 持续, .击退 = 击退};
}
// These two must equal the literals in kCB2 and kU41 above, which are written out because they
// come before the constants. The fighter's frame table repeats the first one.
constexpr const char* k二抓 = "Wardrell二技能抓取";
constexpr const char* k奥抓 = "Wardrell奥义抓取";
// CG1's knock-back speed is set when it is spawned (30 behind a mark, 35 otherwise).
constexpr 抓 kCG1 = G("二技能", "跟随底座", 1, 8, 2, 6.5f, 0.15f, 100, true, k二抓, 0.5f, "抓取受击2", 3.5f, 2.5f,
                      平(2, 35, 7), {"暂无", 0}, 2, {"暂无", 1}, "暂无", "二技能抓取命中检测");
// Its callback key leads only to the caption in 抓取回调, so a catch by this box does not set 二技能抓取命中;
// kCG1 and kCG3 do that.
constexpr 抓 kCG2 = G("二技能", "跟随底座", 2, 8, 2.5f, 6, 0.15f, 50, false, k二抓, 0, "地面受击2", 3.5f, 3.5f,
                      {"停止", 2, 5, 20}, {"单次", 1}, 2, {"暂无", 3}, "暂无", "彩蛋检测");
constexpr 抓 kCG3 = G("二技能", "跟随底座", -3, 10, 2, 6.5f, 0.1f, 200, true, k二抓, 0.5f, "抓取受击2", 3.5f, 5,
                      {"停止", 2, 30, 7}, {"单次", 2}, 2, {"暂无", 1}, "暂无", "二技能抓取命中检测");
constexpr 抓 kUG1 = G("奥义", "不跟随", 14, 33, 5, 12, 0.2f, 150, true, k奥抓, 2, "空中受击1", 1, 0, {"停止", 2, 5, 5},
                      {"单次", 2}, 1, {"打击", 3}, "闪白", "暂无");
constexpr 抓 kUG2 = G("奥义", "不跟随", 12, 35, 5, 12, 0.15f, 150, true, k奥抓, 8, "下落", 4, 2, {"停止", 2, 5, 5},
                      {"两次", 2}, 1, {"打击", 3}, "闪白", "暂无");

engine::Vec3 根(const 特& s) { return s.底座变换()->position(); }

// Pure effect `序号` of the script's list playing `clip` at (x + dx × facing, y + dy).
void 纯(特& s, int 序号, const char* clip, float dx = 0, float dy = 0, float 大小 = 1) {
    const engine::Vec3 at = 根(s);
    s.生成纯特效({.特效 = s.通用特效(序号), .生成位置 = {at.x + dx * s.攻击方向, at.y + dy}, .生成大小 = {大小, 大小}, .水平方向 = s.攻击方向, .动画 = clip,
             .绑定特效 = &s});
}
void 烟雾(特& s, float dx, float dy) { 纯(s, 0, "分身烟雾", dx, dy); }
void 冲刺烟雾(特& s) { 纯(s, 2, "冲刺烟雾2", 1); }

// The owner spawns its effect template `序号` with `clip` at (x + dx × facing, y), with this
// effect's facing and side.
void 主人特效(特& s, int 序号, const char* clip, float dx) {
    // The template and the ownership come from the fighter, but the position and facing are this
    // effect's: a clone at x 10 facing left with dx -6 gives 10 + 6 = 16. Without an owner nothing
    // is spawned.
    Character* owner = s.绑定角色.Get();
    if (!owner) return;
    const engine::Vec3 at = 根(s);
    owner->生成攻击特效(owner->技能特效(序号), {at.x + dx * s.攻击方向, at.y}, {1, 1}, s.攻击方向, clip, owner, s.归属,
                        "暂无", 0);
}

using 镜头效果::抖动;

void 特写(特& s, float dx, float dy, float v, float t, float z, float zv) {
    if (战斗通用事件* d = 战斗通用事件::Instance.Get()) {
        const engine::Vec3 at = 根(s);
        d->镜头特写不限位({at.x + dx * s.攻击方向, at.y + dy, 0}, v, t, z, zv);
    }
}

// Sound a or b: b when the draw of 0 or 1 is non-zero.
void 随机音效(特& s, int a, int b) { s.播放音效(MyTools::生成随机数(0, 1) != 0 ? a : b); }

void 组合技冲刺(特& s) {
    s.特效单次限位(0);
    // A copy is needed because kCG1 is a constant and the knock-back speed depends on the branch.
    // Behind a mark the clone already stands close, so it moves 9 instead of 14 and knocks back at
    // 30 instead of 35.
    抓 grab = kCG1;
    if (s.分身瞬移到标记身后()) {
        s.水平移动(9, 70);
        grab.击退.速度 = 30;
    } else {
        s.水平移动(14, 85);
        纯(s, 2, "冲刺烟雾1");
    }
    s.生成抓取框(grab);
}

void 组合技开窗(特& s, float 时间) {
    // The timer belongs to the fighter and is reached through 绑定Wardrell, so label 1 of "组合技" must
    // have called 绑定() first. With no Wardrell bound, no window opens.
    if (Wardrell* owner = s.绑定Wardrell.Get()) owner->二技能2段可接计时 = 时间;
}

const 帧事件行<特> k帧表[] = {
    // Seal clones.
    {"一技能1段", 1,
     [](特& s) {
         s.绑定();
         // Cleared here and read at label 4, so the clone goes on to "一技能2段长按" only if the flag
         // was set while this clip was running. Otherwise it ends in a puff of smoke.
         s.分身是否长按 = false;
         s.特效单次限位(0);
         s.播放音效(0);
         烟雾(s, 1, 2);
     }},
    {"一技能1段", 2, [](特& s) { s.特效单次限位(0); s.水平移动(7, 45); }},
    {"一技能1段", 3, [](特& s) { s.特效单次限位(0); s.生成攻击框(kC1); }},
    {"一技能1段", 4,
     [](特& s) {
         if (s.分身是否长按) s.特效转阶段("一技能2段长按", 0);
         else 烟雾(s, 0, 2);
     }},
    {"一技能1段", 11,
     [](特& s) {
         // The move behind the mark has already clamped the root, so nothing is left to do.
         // Without a mark the clone jumps 6 at once and is clamped afterwards.
         if (s.分身瞬移到标记身后()) return;
         s.水平瞬移(6);
         s.特效单次限位(0);
     }},
    {"一技能1段", 31, [](特& s) { 冲刺烟雾(s); }},
    {"一技能2段", 1, [](特& s) { s.绑定(); s.分身是否长按 = false; 随机音效(s, 2, 1); 烟雾(s, 1, 2); }},
    {"一技能2段", 2, [](特& s) { s.特效单次限位(0); s.水平移动(7, 45); }},
    {"一技能2段", 3, [](特& s) { s.特效单次限位(0); s.生成攻击框(kC2); }},
    {"一技能2段", 4, [](特& s) { 烟雾(s, 0, 2); }},
    {"一技能2段", 11,
     [](特& s) {
         // Without a mark this stage moves at a speed instead of jumping as stage one does, so the
         // clamp comes before it sets off.
         if (s.分身瞬移到标记身后()) return;
         s.特效单次限位(0);
         s.水平移动(7, 75);
     }},
    {"一技能2段", 31, [](特& s) { 冲刺烟雾(s); }},
    {"一技能3段", 1, [](特& s) { s.绑定(); s.分身是否长按 = false; 随机音效(s, 4, 3); 烟雾(s, 1, 2); }},
    {"一技能3段", 2, [](特& s) { s.特效单次限位(0); s.水平移动(7, 45); }},
    {"一技能3段", 3, [](特& s) { s.特效单次限位(0); s.生成攻击框(kC3); }},
    {"一技能3段", 4, [](特& s) { 主人特效(s, 2, "剑气特效", -6); }},
    {"一技能3段", 5, [](特& s) { 烟雾(s, 0, 2); }},
    {"一技能3段", 11,
     [](特& s) {
         if (s.分身瞬移到标记身后()) return;
         s.特效单次限位(0);
         s.水平移动(8, 75);
     }},
    {"一技能3段", 31, [](特& s) { 冲刺烟雾(s); }},
    // The held chain.
    {"一技能2段长按", 1, [](特& s) { s.特效限位 = false; 随机音效(s, 2, 1); }},
    {"一技能2段长按", 2, [](特& s) { s.边缘转向(); s.水平移动(8, 45); }},
    {"一技能2段长按", 3, [](特& s) { s.特效限位 = true; s.生成攻击框(kH2); }},
    {"一技能2段长按", 4, [](特& s) { s.特效转阶段("一技能3段长按", 0); }},
    {"一技能2段长按", 31, [](特& s) { 冲刺烟雾(s); }},
    {"一技能3段长按", 1, [](特& s) { s.特效限位 = false; s.播放音效(5); }},
    {"一技能3段长按", 2, [](特& s) { s.边缘转向(); s.水平移动(8, 45); }},
    {"一技能3段长按", 3, [](特& s) { s.特效限位 = true; s.生成攻击框(kH3); }},
    {"一技能3段长按", 4, [](特& s) { 主人特效(s, 2, "剑气特效", -6); }},
    {"一技能3段长按", 5, [](特& s) { 烟雾(s, 0, 2); }},
    {"一技能3段长按", 31, [](特& s) { 冲刺烟雾(s); }},
    // Sword wave, kunai and water.
    {"剑气特效", 1, [](特& s) { s.生成攻击框(kW1); }},
    {"剑气特效", 2, [](特& s) { s.生成攻击框(kW2); }},
    {"剑气特效", 3, [](特& s) { s.生成攻击框(kW3); }},
    {"普攻苦无", 1,
     [](特& s) {
         // Must be false before kP1 is spawned, since a hit by that box may already pass the mark
         // on.
         s.普攻是否标记 = false;
         s.水平移动(13, 60);
         s.是否飞行物 = true;
         s.生成攻击框(kP1);
     }},
    {"普攻苦无", 2, [](特& s) { s.生成攻击框(kP2); }},
    {"二技能地面水", 1, [](特& s) { s.特效单次限位(0); }},
    // The combo clone.
    {"组合技", 1,
     [](特& s) {
         s.绑定();
         // Label 23 reads this flag. 分身可换位 stays false until either a miss at label 23 or the last
         // strike at label 42.
         s.二技能抓取命中 = false;
         s.分身可换位 = false;
     }},
    {"组合技", 2, [](特& s) { 组合技冲刺(s); }},
    {"组合技", 3,
     [](特& s) {
         s.播放音效(6);
         s.特效单次限位(0);
         s.生成抓取框(kCG2);
         主人特效(s, 0, "二技能地面水", 5.5f);
     }},
    {"组合技", 5, [](特& s) { 烟雾(s, 0, 2); }},
    {"组合技", 22, [](特& s) { s.特效单次限位(0); s.生成抓取框(kCG3); }},
    {"组合技", 23,
     [](特& s) {
         // After a catch the clip simply plays on. With none it jumps to 62, and the swap is
         // allowed at once instead of waiting for label 42.
         if (s.二技能抓取命中) return;
         s.特效转阶段("组合技", 62);
         s.分身可换位 = true;
     }},
    {"组合技", 31, [](特& s) { 纯(s, 2, "冲刺烟雾2"); }},
    {"组合技", 32, [](特& s) { s.水平移动(2, 30); }},
    {"组合技", 41, [](特& s) { s.生成攻击框(kCB1); }},
    {"组合技", 42, [](特& s) { s.生成攻击框(kCB2); s.分身可换位 = true; }},
    {"组合技", 43, [](特& s) { 组合技开窗(s, 2.5f); }},
    {"组合技", 44, [](特& s) { 组合技开窗(s, 2); }},
    // The stage-five clone.
    {"普攻分身", 1, [](特& s) { 烟雾(s, 0, 6); }},
    {"普攻分身", 2, [](特& s) { 抖动("上下", 2); s.生成攻击框(kNC); }},
    {"普攻分身", 3, [](特& s) { s.水平移动(3, -15); }},
    {"普攻分身", 4, [](特& s) { 纯(s, 3, "落地烟雾", 0, 0, 1.5f); }},
    {"普攻分身", 11, [](特& s) { 纯(s, 1, "水滩", 11); }},
    // The ultimate.
    {"奥义特效", 2, [](特& s) { s.生成攻击框(kU2); }},
    {"奥义特效", 5,
     [](特& s) {
         // The close-up below is centred 14 ahead, the same dx as this grab, so the camera looks
         // at the place where the grab lands.
         s.生成抓取框(kUG1);
         镜头效果::径向模糊(4, 3);
         特写(s, 14, 7, 60, 5, 1.875f, 20);
     }},
    {"奥义特效", 7,
     [](特& s) {
         // The fighter stopped its own clip at label 3 of "奥义" and cannot go on alone, so the
         // effect first puts it at 40 and then lets the clip run again.
         if (Character* owner = s.绑定角色.Get()) {
             owner->攻击转阶段("奥义", "奥义", 40, false);
             owner->动画停止解除();
         }
         if (Wardrell* owner = s.绑定Wardrell.Get()) owner->奥义定格 = false;
         镜头效果::镜头恢复();
     }},
    {"奥义特效", 11, [](特& s) { 抖动("上下", 2); s.生成攻击框(kU11); 特写(s, 14, 5, 20, 5, 1.25f, 20); }},
    {"奥义特效", 12, [](特& s) { s.生成攻击框(kU12); }},
    {"奥义特效", 31, [](特& s) { s.生成抓取框(kUG2); 特写(s, 14, 12, 60, 3, 2.25f, 20); }},
    {"奥义特效", 32, [](特& s) { 特写(s, 14, 12, 1, 5, 1.25f, 15); }},
    {"奥义特效", 41, [](特& s) { s.生成攻击框(kU41); }},
    {"奥义特效", 42, [](特& s) { if (Character* owner = s.绑定角色.Get()) owner->时停(1.2f); }},
    {"奥义特效", 43, [](特& s) { s.生成攻击框(kU43); }},
    {"奥义特效", 61, [](特& s) { s.生成攻击框(kU61); }},
    {"奥义特效", 62, [](特& s) { s.生成攻击框(kU62); 抖动("两次", 2); }},
};

}  // namespace

void Wardrell特效脚本::OnEnable() {
    // An effect object can come back for another use, so whatever the last use left behind is
    // cleared, the binding included. A clip that needs the Wardrell has to bind it again.
    攻击特效脚本::OnEnable();
    普攻是否标记 = 二技能抓取命中 = 分身是否长按 = 分身可换位 = false;
    绑定Wardrell = nullptr;
}

void Wardrell特效脚本::绑定() {
    Character* owner = 绑定角色.Get();
    // The cast gives null for an owner of another class, so users of 绑定Wardrell must test it.
    绑定Wardrell = owner ? dynamic_cast<Wardrell*>(owner) : nullptr;
}

void Wardrell特效脚本::设置朝向(int 方向) {
    // Other values are ignored and the old facing is kept. 攻击方向 is a factor in the spawn offsets,
    // so a 0 would cancel them.
    if (方向 != 1 && 方向 != -1) return;
    攻击方向 = 方向;
    底座变换()->localEulerAngles.y = 方向 < 0 ? 180.0f : 0.0f;
}

bool Wardrell特效脚本::分身瞬移到标记身后() {
    Wardrell* owner = 绑定Wardrell.Get();
    // Binds on demand, so a clip that has not called 绑定() can still find the mark.
    if (!owner) 绑定();
    owner = 绑定Wardrell.Get();
    Character* foe = owner ? owner->普攻标记敌方.Get() : nullptr;
    if (!foe || !foe->底座位置) return false;
    if (foe->攻击方向.x == 1) 设置朝向(1);
    else if (foe->攻击方向.x == -1) 设置朝向(-1);
    const engine::Vec3 p = foe->底座位置->position();
    // A marked opponent at x -14 facing right gives -14 - 3 = -17, beyond an edge at -15. That is
    // why the clamp follows the move, and the flash comes last so that it shows at the final
    // place.
    底座变换()->SetPosition({p.x - 3.0f * 攻击方向, p.y, 0});
    特效单次限位(0);
    纯(*this, 1, "迅雷印闪光");
    return true;
}

void Wardrell特效脚本::边缘转向() {
    const 战斗通用事件* d = 战斗通用事件::Instance.Get();
    if (!d) return;
    const float x = 根(*this).x;
    // With the right edge at 15, a clone at 14.6 facing right passes 14.6 > 14.5 and turns left.
    // The held chain calls this before each move of 8, while 特效限位 is off, so that the move leads
    // back into the stage.
    if (攻击方向 == 1 && x > d->地图x轴边缘[1] - 0.5f) 设置朝向(-1);
    else if (攻击方向 == -1 && x < d->地图x轴边缘[0] + 0.5f) 设置朝向(1);
}

void Wardrell特效脚本::B动画事件(int 触发帧) {
    engine::Animator* animator = 特效动画.Get();
    // Without an animator there is no clip name to look up, so the label is dropped.
    if (!animator) return;
    执行帧事件<Wardrell特效脚本>("Wardrell特效帧表", k帧表, *this, animator->CurrentStateName(), 触发帧);
}

void Wardrell特效脚本::命中回调(const std::string& 回调效果, Character*, Character* 命中目标) {
    if (回调效果 != "普攻标记" || 普攻是否标记) return;
    // Set before the owner is told, so neither the second box nor another opponent hit by the same
    // one can pass the mark on again.
    普攻是否标记 = true;
    if (Character* owner = 绑定角色.Get()) owner->命中回调("普攻标记", owner, 命中目标);
}

void Wardrell特效脚本::抓取回调(const std::string& 回调效果, Character*, Character* 命中目标) {
    if (回调效果 == "二技能抓取命中检测") {
        // Reached through kCG1 and kCG3; label 23 of "组合技" then chooses between playing on and
        // jumping to 62.
        if (!二技能抓取命中) 二技能抓取命中 = true;
    } else if (回调效果 == "彩蛋检测") {
        const engine::Transform* body = 命中目标 ? 命中目标->transform() : nullptr;
        const engine::Transform* parent = body ? body->parent() : nullptr;
        // The caption needs the parent object of the target to bear exactly this name. A null
        // target or one without a parent also ends here, and 二技能抓取命中 is not touched.
        if (!parent || parent->gameObject()->name != "Gavrinn(Clone)") return;
        if (显示UI脚本* hud = 显示UI脚本::Instance.Get()) hud->字幕显示("你的印记，我也会用。", 2);
    }
}
