// Wardrell's frame script: what each clip's frame labels do, and every box those labels spawn.
#include "battle/战斗通用事件.h"
#include "battle/镜头效果.h"
#include "engine/Transform.h"
#include "fighter/帧事件表.h"
#include "fighter/抓取框行.h"
#include "fighter/攻击框行.h"
#include "roster/marker/Wardrell/Wardrell.h"
#include "roster/marker/Wardrell/Wardrell特效脚本.h"

namespace {

using 行 = 攻击框行;
using 抓 = 抓取框行;
using 效 = 攻击框行::状态效果;
using 退 = 攻击框行::击退参数;
using 类 = 攻击框行::类型参数;

constexpr 效 无{"暂无", 0, "受击动作"};
constexpr 效 飞(float a) { return {"击飞", a, "空中受击1"}; }

// A hit box of this fighter: follows the base, knocks back horizontally, hit sound 1, spark
// "斩击" 3; the arguments are the columns of its row.
constexpr 行 R(const char* 说明, const char* 豆, int 伤害, int 强度, float dx, float 宽, float 深, float 持续, float 高,
              效 浮空, 效 站立, 效 躺地, 退 击退, float 卡肉, 攻击框行::抖动参数 抖动) {
    // 命中滤镜, 击退方向, 被抓 and 破抓标志 are left at the defaults of 攻击框行 here; the wrappers and lambdas
    // below set them on a copy of the row.
    return 行{.说明 = 说明, .给豆类型 = 豆, .伤害 = 伤害, .强度 = 强度, .跟随 = "跟随底座", .dx = dx, .宽 = 宽, .深 = 深, .持续 = 持续,
            .高度 = {false, 0, 高}, .浮空 = 浮空, .站立 = 站立, .躺地 = 躺地, .击退 = 击退, .卡肉 = 卡肉, .抖动 = 抖动, .音效 = 1,
            .火花 = {"斩击", 3}};
}
constexpr 行 闪白(行 r) {
    r.命中滤镜 = "闪白";
    return r;
}
// Replaces the sound 1 and the spark "斩击" that R fills in, so it has to wrap R's result.
constexpr 行 属性(行 r, int 音效) {
    r.音效 = 音效;
    r.火花 = {"属性", 3};
    return r;
}

constexpr 行 kN1 = R("普攻1段", "普攻", 140, 0, 1, 7.5f, 1.5f, 0.15f, 5, 飞(5), {"僵直", 0.5f, "地面受击1"}, 无,
                     {"水平击退", 0, 18, 5}, 0, {"单次", 1});
constexpr 行 kN3 = R("普攻3段", "普攻", 170, 0, -1, 12, 1.5f, 0.18f, 5.5f, 飞(7), 飞(10), 飞(11), {"水平击退", 0, 35, 8.5f},
                     0.1f, {"单次", 2});
constexpr 行 kN4a = R("普攻2段", "普攻", 140, 0, 0.6f, 10, 1.5f, 0.1f, 6, 飞(4), 飞(9), 无, {"水平击退", 0, 22, 8}, 0.05f,
                      {"单次", 1});
constexpr 行 kN4b = R("普攻2段", "普攻", 160, 0, 0, 13, 1.5f, 0.1f, 6, 飞(7.5f), 飞(12), 无, {"水平击退", 0, 15, 5}, 0.1f,
                      {"单次", 1});
// Carries the same numbers as the stage-five clone's kNC, apart from the hit sound. The box does
// not follow the fighter, because label 3 of the clip moves the fighter back and up while the blow
// must stay where it fell.
constexpr 行 kN6 = [] {
    行 r = 属性(R("普攻", "普攻", 200, 0, 7, 15, 2, 0.2f, 8.5f, 飞(15), 飞(17), 飞(17), {"水平击退", 0, 5, 10}, 0.2f,
                  {"单次", 2}),
                0);
    r.击退方向 = -1;
    r.跟随 = "不跟随";
    return r;
}();
// dx is negative in the three skill-one rows: label 2 dashes the fighter forward before label 3
// spawns the box, so the box is set back over the path just covered.
constexpr 行 kS1 = 闪白(R("一技能", "一技能", 300, 1, -3, 22, 2, 0.2f, 5, 飞(8), {"僵直", 1.4f, "地面受击2"},
                          {"触地", 1.4f, "地面受击1"}, {"水平击退", 1, 20, 6}, 0.2f, {"单次", 2}));
constexpr 行 kS2 = 闪白(R("一技能", "一技能", 300, 1, -4, 22, 2, 0.25f, 5.5f, 飞(9), {"僵直", 1.6f, "地面受击2"}, 飞(12),
                          {"水平击退", 1, 25, 6}, 0.2f, {"单次", 2}));
constexpr 行 kS3 = 闪白(R("一技能", "一技能", 300, 1, -4, 22, 2, 0.25f, 5.5f, {"浮空", 3, "空中受击1"},
                          {"僵直", 1.4f, "地面受击2"}, 飞(12), {"水平击退", 1, 20, 6}, 0.2f, {"单次", 2}));
constexpr 行 kK1 = 属性(R("二技能", "二技能", 100, 1, 2, 8, 2, 0.15f, 5, {"浮空", 2, "空中受击1"}, 飞(10), 飞(10),
                          {"水平击退", 2, 5, 16}, 0, {"单次", 2}),
                        3);
// The flag is the same string that both grabs below carry. If one changes, the other must follow,
// or this strike no longer names the hold it ends.
constexpr 行 kK2 = [] {
    行 r = 属性(R("二技能", "二技能", 150, 1, 2, 9, 2, 0.15f, 7, 飞(13), 飞(16), 飞(16), {"水平击退", 2, 10, 16}, 0.25f,
                  {"定格", 1}),
                3);
    r.被抓 = 飞(16);
    r.破抓标志 = "Wardrell二技能抓取";
    return r;
}();

// The two grabs of skill two: follow the base, strength 2, no knock-back, hit sound 0.
constexpr 抓 G(float dx, float 宽, float 深, float 持续, int 伤害, bool 对地, const char* 效果, float 高度,
              const char* 动作, float 时间, float 偏移, int 抖动, int 火花, const char* 回调) {
    return 抓{.说明 = "二技能", .给豆类型 = "二技能", .伤害 = 伤害, .强度 = 2, .跟随 = "跟随底座", .dx = dx, .宽 = 宽, .深 = 深,
            .高度 = {false, 0, 0}, .对地 = 对地, .抓取标志 = "Wardrell二技能抓取", .对抓取效果 = 效果, .抓取高度 = 高度, .受击动作 = 动作,
            .抓取时间 = 时间, .破抓标志 = "Wardrell二技能抓取", .偏移 = 偏移, .抖动 = {"单次", 抖动}, .音效 = 0, .火花 = {"暂无", 火花},
            .抓取回调 = 回调, .持续 = 持续};
}
constexpr 抓 高(抓 r, float h) {
    r.高度 = {false, 0, h};
    return r;
}
// The dash grab lasts 0.35, more than twice the 0.15 of kG2, as it is spawned together with the
// dash at label 2. It names a callback for a catch, while kG2 passes "暂无".
constexpr 抓 kG1 = 高(G(0, 8, 2, 0.35f, 300, true, "跟随抓取", 0.5f, "抓取受击2", 2, 3.5f, 2, 1, "二技能抓取命中检测"), 6);
constexpr 抓 kG2 = 高(G(1, 10, 2.5f, 0.15f, 50, false, "固定抓取", 0, "地面受击2", 1.5f, 5, 1, 3, "暂无"), 5);

using W = Wardrell;

float 朝向(const W& o) { return o.攻击方向.x; }
// Falls back to the world origin when the fighter has no base, so a spawn still gets a position
// instead of a null access.
engine::Vec3 底座(const W& o) { return o.底座位置 ? o.底座位置->position() : engine::Vec3{}; }

// A pure effect of skill template `序号` at (x + dx × facing, y + dy) of the base.
void 纯(W& o, int 序号, const char* clip, float dx = 0, float dy = 0, float 大小 = 1) {
    // dx is mirrored by the facing but dy is not: with the base at x 4, facing left (-1), dx 11
    // gives 4 - 11 = -7.
    const engine::Vec3 b = 底座(o);
    o.生成纯特效({.特效 = o.技能特效(序号), .生成位置 = {b.x + dx * 朝向(o), b.y + dy}, .生成大小 = {大小, 大小}, .水平方向 = static_cast<int>(朝向(o)),
             .动画 = clip, .绑定角色 = &o});
}
void 闪光(W& o) { 纯(o, 1, "迅雷印闪光"); }

// The effect object of skill template `序号` playing `clip` at (x + dx × facing, y), facing `方向`.
engine::GameObject* 特效(W& o, int 序号, const char* clip, float dx, int 方向) {
    const engine::Vec3 b = 底座(o);
    return o.生成攻击特效(o.技能特效(序号), {b.x + dx * 朝向(o), b.y}, {1, 1}, 方向, clip, &o, o.角色归属, "暂无", 0);
}
engine::GameObject* 特效(W& o, int 序号, const char* clip, float dx) {
    return 特效(o, 序号, clip, dx, static_cast<int>(朝向(o)));
}

using 镜头效果::抖动;

// The stage-five clone: 6 behind the fighter facing its way at a stage edge it faces, else 12
// ahead facing back toward it.
void 五段分身(W& o) {
    const 战斗通用事件* d = 战斗通用事件::Instance.Get();
    // Without the battle object the edges default to -15 and 15.
    const float left = d ? d->地图x轴边缘[0] : -15, right = d ? d->地图x轴边缘[1] : 15;
    const float x = 底座(o).x, f = 朝向(o);
    // With those edges, a fighter at x 14 facing right passes 14 > 13 and gets its clone at 14 - 6
    // = 8, facing right. At x 0 facing right the clone stands at 12, facing left. Near an edge at
    // its back the second case still applies.
    const bool atEdge = (left + 2 > x && f < 0) || (x > right - 2 && f > 0);
    if (atEdge) 特效(o, 0, "普攻分身", -6);
    else 特效(o, 0, "普攻分身", 12, static_cast<int>(-f));
}

// The seal's clone of the running stage, 1 ahead; none in any other state.
void 结印分身(W& o) {
    // All three stages play the clip "一技能结印", so 攻击状态 tells them apart, and its text is also the
    // clip the clone plays. Label 1 has already emptied 当前分身, so it stays empty when nothing
    // matches.
    for (const char* stage : {"一技能1段", "一技能2段", "一技能3段"})
        if (o.攻击状态 == stage) W::存分身(特效(o, 0, stage, 1), o.当前分身, o.当前分身代数);
}

void 换位(W& o) {
    // A clone that has left the stage, been reused or gone on to another clip gives nullptr, and
    // the fighter then stays where it is.
    Wardrell特效脚本* clone = o.有效分身(o.组合技分身, o.组合技分身代数, "组合技");
    if (!clone || !o.底座位置) return;
    const engine::Vec3 at = clone->底座变换()->position();
    o.底座位置->SetPosition({at.x, at.y, 0});
    闪光(o);
    // Leaving the clip "组合技" also makes the clone fail 有效分身, so the fighter cannot swap onto the
    // same one twice.
    clone->特效转阶段("分身消失", 0);
}

// Each row is a clip name, a label and an action. The names must match the animation clips
// exactly, and the labels are plain keys that need not be consecutive.
const 帧事件行<W> k帧表[] = {
    {"出场", 1, [](W& o) { o.播放音效(29); }},
    // The ultimate.
    {"奥义", 1,
     [](W& o) {
         o.时停(0.8f);
         if (战斗通用事件* d = 战斗通用事件::Instance.Get()) {
             const engine::Vec3 body = o.角色位置 ? o.角色位置->position() : 底座(o);
             d->镜头特写({body.x, body.y + 3, 0}, 20, 2, 0.9f, 20);
         }
         o.播放音效(28);
     }},
    {"奥义", 2, [](W& o) { W::存分身(特效(o, 3, "奥义特效", 0), o.奥义特效, o.奥义特效代数); }},
    {"奥义", 3,
     [](W& o) {
         // This must come after label 2 has spawned the effect, since a stopped clip raises no
         // further labels of its own. Label 7 of "奥义特效" later moves this clip to 40 and starts it
         // again.
         o.动画停止();
         o.奥义定格 = true;
     }},
    {"奥义", 4, [](W& o) { 闪光(o); }},
    {"奥义", 5, [](W&) { 镜头效果::镜头恢复(); }},
    {"奥义", 6, [](W& o) { o.消失解除(); }},
    {"奥义", 21, [](W& o) { o.消失(); }},
    // The normal chain.
    {"普攻1段", 1, [](W& o) { o.水平冲刺(1, 25, 15); o.播放音效(0, 1, 2, 3); }},
    {"普攻1段", 2, [](W& o) { o.生成攻击框(kN1); }},
    {"普攻2段", 1, [](W& o) { o.水平冲刺(1.2f, 20, 20); o.播放音效(4, 5, 6, 7); }},
    {"普攻2段", 2, [](W& o) { 纯(o, 5, "冲刺烟雾2", 0, 0, 0.6f); 特效(o, 0, "普攻苦无", 3); }},
    {"普攻3段", 0, [](W& o) { o.播放音效(8, 9, 10, 11); }},
    {"普攻3段", 1, [](W& o) { 闪光(o); o.定时消失(0.35f); o.水平瞬移(8); }},
    {"普攻3段", 2, [](W& o) { o.瞬移到标记身后(); }},
    {"普攻3段", 3, [](W& o) { 闪光(o); o.水平冲刺(4, 20, 12); }},
    {"普攻3段", 4, [](W& o) { 纯(o, 5, "冲刺烟雾1", 2); o.生成攻击框(kN3); }},
    {"普攻4段", 1, [](W& o) { o.水平冲刺(1.5f, 20, 20); o.播放音效(12, 13, 14); }},
    {"普攻4段", 2, [](W& o) { o.生成攻击框(kN4a); }},
    {"普攻4段", 3, [](W& o) { o.水平冲刺(1.8f, 25, 20); }},
    {"普攻4段", 4, [](W& o) { o.生成攻击框(kN4b); }},
    {"普攻5段", 2, [](W& o) { o.播放音效(15, 16); 五段分身(o); }},
    {"普攻6段", 1,
     [](W& o) {
         o.定时消失(0.25f);
         o.播放音效(15, 16);
         闪光(o);
         // The jump goes along the facing the clip began with, and only then does the fighter turn
         // to look back. In the other order it would jump the opposite way.
         o.水平瞬移(10);
         o.滞空(4);
         o.自身翻转();
     }},
    {"普攻6段", 2, [](W& o) { 抖动("上下", 2); o.生成攻击框(kN6); }},
    {"普攻6段", 3, [](W& o) { o.水平冲刺(2, -20, 15); o.起跳(6, -25, 20); }},
    {"普攻6段", 4, [](W& o) { o.落地(); 纯(o, 6, "落地烟雾", 0, 0, 1.5f); }},
    {"普攻6段", 11, [](W& o) { 纯(o, 1, "迅雷印闪光", 0, 4); }},
    {"普攻6段", 12, [](W& o) { 纯(o, 1, "水滩", 11); }},
    // Skill one: the seal and the fighter's own follow-up slashes.
    {"一技能结印", 1, [](W& o) { o.落地(); o.当前分身 = nullptr; }},
    {"一技能结印", 2, [](W& o) { 结印分身(o); }},
    {"一技能1段", 1, [](W& o) { o.播放音效(23); o.定时消失(0.25f); 闪光(o); }},
    {"一技能1段", 2, [](W& o) { 闪光(o); o.水平冲刺(7, 45, 25); }},
    {"一技能1段", 3, [](W& o) { o.生成攻击框(kS1); }},
    {"一技能1段", 4, [](W& o) { 纯(o, 5, "冲刺烟雾2", 1); }},
    {"一技能1段", 11, [](W& o) { if (!o.瞬移到标记身后()) o.水平瞬移(6); }},
    {"一技能2段", 1, [](W& o) { o.定时消失(0.3f); o.播放音效(24, 25); 闪光(o); }},
    {"一技能2段", 2, [](W& o) { 闪光(o); o.水平冲刺(6, 45, 25); }},
    {"一技能2段", 3, [](W& o) { o.生成攻击框(kS2); }},
    {"一技能2段", 4, [](W& o) { 纯(o, 5, "冲刺烟雾2", 1); }},
    {"一技能2段", 11, [](W& o) { if (!o.瞬移到标记身后()) o.水平瞬移(7); }},
    {"一技能3段", 1, [](W& o) { o.定时消失(0.3f); o.播放音效(26, 27); 闪光(o); }},
    {"一技能3段", 2, [](W& o) { 闪光(o); o.水平冲刺(6, 45, 25); }},
    {"一技能3段", 3, [](W& o) { o.生成攻击框(kS3); }},
    {"一技能3段", 4, [](W& o) { 纯(o, 5, "冲刺烟雾2", 1); 特效(o, 2, "剑气特效", -6); }},
    {"一技能3段", 11, [](W& o) { if (!o.瞬移到标记身后()) o.水平瞬移(7); }},
    // Skill two, the combo and the swap.
    {"二技能1段", 1, [](W& o) { o.落地(); o.二技能抓取命中 = false; o.播放音效(17, 18, 19, 20); }},
    {"二技能1段", 2,
     [](W& o) {
         // Label 1 cleared 二技能抓取命中 before this grab is spawned, because label 3 reads it: if it is
         // still false nothing was caught, and the clip jumps to 66.
         纯(o, 5, "冲刺烟雾1");
         o.水平冲刺(12, 75, 60);
         o.定时无敌(0.2f);
         o.生成抓取框(kG1);
     }},
    {"二技能1段", 3, [](W& o) { if (!o.二技能抓取命中) o.攻击转阶段("二技能1段", "二技能1段", 66, false); }},
    {"二技能1段", 4, [](W& o) { o.播放音效(21); o.生成抓取框(kG2); 特效(o, 0, "二技能地面水", 6); }},
    {"二技能1段", 5, [](W& o) { 纯(o, 5, "冲刺烟雾2"); o.水平冲刺(2, 20, 25); o.起跳(4, 25, 20); }},
    {"二技能1段", 6, [](W& o) { o.起跳(1.5f, -25, 20); }},
    {"二技能1段", 8, [](W& o) { o.水平冲刺(2, -20, 15); o.落地(); }},
    {"二技能1段", 71, [](W& o) { o.生成攻击框(kK1); }},
    {"二技能1段", 72, [](W& o) { o.生成攻击框(kK2); }},
    {"组合技", 1, [](W& o) { o.组合技分身 = nullptr; o.播放音效(10, 11); }},
    {"组合技", 2, [](W& o) { W::存分身(特效(o, 0, "组合技", 1), o.组合技分身, o.组合技分身代数); }},
    {"二技能换位", 1, [](W& o) { o.落地(); o.播放音效(22); }},
    {"二技能换位", 2, [](W& o) { 闪光(o); o.定时消失(0.35f); }},
    {"二技能换位", 3, [](W& o) { 换位(o); }},
};

}  // namespace

// Returns false before changing anything, which lets label 11 of the skill-one clips fall back to
// 水平瞬移. "普攻3段" ignores the result and carries on from where it stands.
bool Wardrell::瞬移到标记身后() {
    Character* foe = 普攻标记敌方.Get();
    if (!foe || !foe->底座位置 || !底座位置) return false;
    // The turn has to come before the move, because the offset below uses this fighter's own
    // facing. A value other than exactly 1 or -1 leaves the facing as it was.
    if (foe->攻击方向.x == 1) 设置朝向(1);
    else if (foe->攻击方向.x == -1) 设置朝向(-1);
    const engine::Vec3 p = foe->底座位置->position();
    // A marked opponent at x 5 facing right puts the fighter at 5 - 3 = 2; one facing left puts it
    // at 5 + 3 = 8.
    底座位置->SetPosition({p.x - 3 * 攻击方向.x, p.y, 0});
    return true;
}

void Wardrell::A动画事件(int 触发帧) {
    Character::A动画事件(触发帧);
    执行帧事件<Wardrell>("Wardrell帧表", k帧表, *this, 当前动画名, 触发帧);
}
