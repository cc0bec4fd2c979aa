// Gavrinn's effect objects: the frame script of the kunai, markers, golden strikes and ultimate.
#include "roster/marker/Gavrinn/Gavrinn特效脚本.h"

#include "battle/显示UI脚本.h"
#include "engine/Animator.h"
#include "engine/ComponentRegistry.h"
#include "engine/Transform.h"
#include "fighter/Character.h"
#include "fighter/帧事件表.h"
#include "fighter/抓取框行.h"
#include "fighter/攻击框行.h"
#include "roster/marker/Gavrinn/Gavrinn.h"

ENGINE_REGISTER_COMPONENT(Gavrinn特效脚本);

namespace {

using 行 = 攻击框行;
using 抓 = 抓取框行;
using 效 = 攻击框行::状态效果;
using 类 = 攻击框行::类型参数;
using 吸 = 攻击框行::吸附参数;
using 特 = Gavrinn特效脚本;

constexpr 效 无{"暂无", 0, "受击动作"};
constexpr 效 飞(float a) { return {"击飞", a, "空中受击1"}; }
constexpr 效 浮(float a) { return {"浮空", a, "空中受击1"}; }
constexpr 效 僵(float a) { return {"僵直", a, "地面受击1"}; }
constexpr 吸 不吸{};
constexpr 吸 平吸(float at, float t, float v) { return {"水平吸附", at, t, v}; }

constexpr 行 R(const char* 说明, const char* 豆, int 强度, int 退强, float dx, float 宽, float 深, float 高, float 持续, int 伤害,
              效 浮空, 效 站立, 效 躺地, float 退速, float 退阻, 吸 吸附, float 卡肉, 攻击框行::抖动参数 抖动, int 音效, 类 火花, const char* 回调) {
    // Designated initialisers have to follow the order in which 攻击框行 declares its fields, so
    // moving a field there can break this build. Hit strength and knock-back strength are separate
    // arguments here: kK2 hits with 1 but pushes with 0.
    return 行{.说明 = 说明, .给豆类型 = 豆, .伤害 = 伤害, .强度 = 强度, .跟随 = "跟随底座", .dx = dx, .宽 = 宽, .深 = 深, .持续 = 持续,
            .高度 = {false, 0, 高}, .浮空 = 浮空, .站立 = 站立, .躺地 = 躺地, .击退 = {"水平击退", 退强, 退速, 退阻}, .卡肉 = 卡肉, .抖动 = 抖动,
            .音效 = 音效, .火花 = 火花, .吸附 = 吸附, .命中回调 = 回调};
}
constexpr 攻击框行::抖动参数 单(int n) { return {"单次", n}; }
constexpr 类 自(int n) { return {"自定义", n}; }
constexpr 类 打7{"打击", 7};

// Follows the effect's base, so the box flies along with the kunai for its 0.8. The callback name
// is one that 命中回调 below translates for the owner.
constexpr 行 kK1 = R("普攻3a苦无", "普攻", 0, 0, -2, 6, 1.8f, 6, 0.8f, 130, 飞(5), {"僵直", 0.83f, "地面受击1"}, 无, 10, 10, 不吸,
                     0.1f, 单(2), 3, 自(0), "普攻苦无标记");
constexpr 行 kK2 = R("一技能苦无", "一技能", 1, 0, -1, 7, 2, 6.5f, 0.8f, 160, 飞(5), 僵(0.8f), 无, 10, 10, 不吸, 0, 单(2), 3, 自(0),
                     "一技能苦无标记");
// Needs the lambda because R writes "跟随底座" into its rows. This box stays where it was spawned
// while the marker itself flies on at an angle.
constexpr 行 kK3 = [] {
    行 r = R("一技能连段苦无", "一技能", 1, 0, -2, 10, 2, 12, 0.5f, 160, 飞(5), {"击飞", 0.8f, "地面受击1"}, 无, 10, 10, 不吸, 0,
             单(1), 5, 自(0), "普攻苦无标记");
    r.跟随 = "不跟随";
    return r;
}();
constexpr 行 kK4 = R("一技能金身迅雷印连段1", "一技能", 1, 1, 4, 24, 2, 10, 0.5f, 100, 浮(4), 僵(1), 飞(8), 5, 10,
                     平吸(2, 0.1f, 15), 0, 单(1), 1, 自(0), "普攻苦无标记");
constexpr 行 kK5 = R("一技能金身迅雷印连段2", "一技能", 1, 1, 12, 24, 2, 10, 0.5f, 100, 浮(4), 僵(1), 无, 5, 10,
                     平吸(-2, 0.1f, 15), 0, 单(1), 1, 自(0), "普攻苦无标记");
// The ultimate's strikes share size, damage and pull; only the three reactions differ. kU0 opens,
// kU1 serves the three middle events with weaker launches, and kU4 closes with the strongest.
constexpr 行 U(效 浮空, 效 站立, 效 躺地) {
    return R("奥义迅雷印", "奥义", 1, 1, 9, 26, 3.5f, 10, 0.5f, 100, 浮空, 站立, 躺地, 5, 10, 平吸(2, 0.1f, 30), 0, 单(1), 1, 自(1),
             "");
}
constexpr 行 kU0 = U(飞(6), 飞(8), 飞(8));
constexpr 行 kU1 = U(飞(4), 飞(5), 飞(5));
constexpr 行 kU4 = U(飞(8), 飞(10), 飞(10));
// The first ball hit also reaches a target still held by the ultimate's grab: 被抓 gives the
// reaction for that state, and 破抓标志 must match the 抓取标志 in 奥义抓取. kB2 repeats the numbers without
// these two fields and with a lighter shake.
constexpr 行 kB1 = [] {
    行 r = R("奥义旋光丸", "奥义", 1, 1, 10, 18, 3, 10, 0.5f, 120, 飞(2), 飞(5), 飞(5), 0, 0, 平吸(0, 0.1f, 30), 0, 单(2), 2, 打7,
             "暂无");
    r.被抓 = 飞(5);
    r.破抓标志 = "奥义迅雷印抓取";
    return r;
}();
constexpr 行 kB2 = R("奥义旋光丸", "奥义", 1, 1, 10, 18, 3, 10, 0.5f, 120, 飞(2), 飞(5), 飞(5), 0, 0, 平吸(0, 0.1f, 30), 0, 单(1), 2,
                     打7, "暂无");
constexpr 行 kB3 = R("奥义旋光丸", "奥义", 1, 1, 10, 18, 3, 10, 0.5f, 200, 飞(17), 飞(18), 飞(18), 5, 10, 不吸, 0.15f, 单(3), 2, 打7,
                     "暂无");
// The landing strikes of a flying kunai; the grabbed-target reaction is an empty text.
constexpr 行 M(float dx, float 宽) {
    // Near and far strikes differ only in offset and width: kM sits 2 ahead and is 6 wide, kM2
    // sits 10.5 ahead and is 5 wide.
    行 r = R("普攻插标伤害", "普攻", 0, 0, dx, 宽, 2.5f, 8, 0.3f, 100, 飞(9), {"僵直", 0.7f, "地面受击1"}, 飞(11), 0, 0, 不吸, 0,
             单(1), 5, {"斩击", 3}, "无");
    r.被抓 = {"", 0, "受击动作"};
    return r;
}
constexpr 行 kM = M(2, 6);
constexpr 行 kM2 = M(10.5f, 5);

// The skill-one variant of the landing strikes (特殊序号 1).
行 技能变体(行 r, bool 远, int 伤害, bool 无方向) {
    // Works on a copy, so the shared rows keep their normal-attack values. A near strike launches
    // an airborne target with 3 and others with 4, a far one with 7 and 9. The new callback name
    // makes 命中回调 report a skill hit instead of a normal one.
    r.强度 = 1;
    r.击退.强度 = 1;
    r.给豆类型 = "一技能";
    r.命中回调 = "一技能插标";
    const float a = 远 ? 7 : 3, b = 远 ? 9 : 4;
    r.浮空 = 飞(a);
    r.站立 = 飞(b);
    r.躺地 = 飞(b);
    r.伤害 = 伤害;
    if (无方向) r.击退方向 = 0;
    return r;
}

engine::Vec3 根(const 特& s) { return s.底座变换()->position(); }

void 纯(特& s, const char* clip, float dx = 0, float dy = 0) {
    const engine::Vec3 at = 根(s);
    s.生成纯特效({.特效 = s.通用特效(0), .生成位置 = {at.x + dx * s.攻击方向, at.y + dy}, .水平方向 = s.攻击方向, .动画 = clip, .绑定特效 = &s});
}

// The landing of a flying kunai: at events 111, 121, 131 (rows 0, 1, 2: y + 0, + 2, - 2).
void 落点(特& s, float dy) {
    // The cast doubles as the owner check: markers can only be planted through a Gavrinn, so
    // another owner, or none, plants nothing.
    Gavrinn* owner = dynamic_cast<Gavrinn*>(s.绑定角色.Get());
    if (!owner) return;
    const engine::Vec3 at = 根(s);
    // The marker lands 10 units ahead of the effect's base, close to the far strike at 10.5. With
    // the base at x 3 and direction -1 it stands at x -7.
    owner->生成插标({at.x + 10.0f * s.攻击方向, at.y + dy, 0}, 2);
}

// Events 112/122/132 (near) and 113/123/133 (far): the landing strikes at y + 0, + 1.2, - 1.2.
void 落击(特& s, bool 远, int 行号, float dy) {
    行 r = 远 ? kM2 : kM;
    // With 特殊序号 1, row 0 does 160 and rows 1 and 2 do 480, and only the far strike of row 0 has
    // its knock-back direction set to 0. With another value the row keeps its 100 damage and
    // normal reactions.
    if (s.特殊序号 == 1) r = 技能变体(r, 远, 行号 == 0 ? 160 : 480, 远 && 行号 == 0);
    if (!s.绑定角色.Get()) return;
    const engine::Vec3 at = 根(s);
    const float f = static_cast<float>(s.攻击方向);
    // The position is passed in explicitly, so the row's dx has to be added here and mirrored by
    // the direction. From x 0 facing left, the far strike spawns at x -10.5.
    s.生成攻击框(r, {at.x + r.dx * f, at.y + dy}, f);
}

void 奥义抓取(特& s) {
    Character* owner = s.绑定角色.Get();
    if (!owner) return;
    const engine::Vec3 at = 根(s);
    // The grab covers the same area as the strikes before it: 26 wide, 3.5 deep, 10 high, 9 units
    // ahead. A target those strikes could reach is thus in range of the grab. 抓取回调 is the name
    // that the method of the same name waits for.
    s.生成抓取框(抓取框行{.说明 = "奥义", .伤害 = 100, .强度 = 1, .跟随 = "跟随底座", .宽 = 26, .深 = 3.5f,
                          .高度 = {.高 = 10}, .抓取标志 = "奥义迅雷印抓取", .抓取高度 = 2, .受击动作 = "抓取受击1",
                          .抓取时间 = 2.5f, .破抓标志 = "奥义迅雷印抓取", .偏移 = 1.0f, .抖动 = {"单次", 3}, .音效 = 1,
                          .火花 = {"自定义", 1}, .抓取回调 = "奥义迅雷印抓取命中", .持续 = 0.5f},
                 {at.x + 9.0f * s.攻击方向, at.y}, static_cast<float>(s.攻击方向));
    纯(s, "Gavrinn闪光3", 10, 5);
    纯(s, "Gavrinn奥义金色滤镜", 10, 5);
}

const 帧事件行<特> k帧表[] = {
    {"Gavrinn3a苦无", 0, [](特& s) { s.水平移动(10, 60); s.是否飞行物 = true; s.生成攻击框(kK1); }},
    {"Gavrinn一技能苦无", 0, [](特& s) { s.水平移动(22, 80); s.是否飞行物 = true; s.生成攻击框(kK2); }},
    {"Gavrinn连段迅雷印标", 0,
     [](特& s) {
         // Sideways and vertical movement get equal values, which sends the marker off diagonally.
         s.水平移动(5, 60);
         s.竖直移动(5, 60);
         s.是否飞行物 = true;
         s.生成攻击框(kK3);
     }},
    {"Gavrinn金身迅雷印2", 1, [](特& s) { s.生成攻击框(kK4); }},
    {"Gavrinn金身迅雷印2", 2, [](特& s) { s.生成攻击框(kK5); }},
    {"Gavrinn奥义前段迅雷印", 0, [](特& s) { s.生成攻击框(kU0); }},
    {"Gavrinn奥义前段迅雷印", 1, [](特& s) { s.生成攻击框(kU1); 纯(s, "Gavrinn闪光2", 22.12f, 2.46f); }},
    {"Gavrinn奥义前段迅雷印", 2, [](特& s) { s.生成攻击框(kU1); 纯(s, "Gavrinn闪光2", 8.82f, -1.01f); }},
    {"Gavrinn奥义前段迅雷印", 3, [](特& s) { s.生成攻击框(kU1); 纯(s, "Gavrinn闪光2", 19.08f, 8.5f); }},
    {"Gavrinn奥义前段迅雷印", 4, [](特& s) { s.生成攻击框(kU4); 纯(s, "Gavrinn闪光2", 19.72f, -1.28f); }},
    {"Gavrinn奥义前段迅雷印", 5, [](特& s) { 奥义抓取(s); }},
    {"Gavrinn奥义后段旋光丸改", 1, [](特& s) { s.生成攻击框(kB1); }},
    {"Gavrinn奥义后段旋光丸改", 2, [](特& s) { s.生成攻击框(kB2); }},
    {"Gavrinn奥义后段旋光丸改", 3, [](特& s) { s.生成攻击框(kB3); }},
    {"Gavrinn奥义后段旋光丸改", 4, [](特& s) { 纯(s, "Gavrinn奥义炸坑"); }},
    {"插标1", 1, [](特& s) { s.播放音效(1); }},
    {"插标2", 1, [](特& s) { s.播放音效(1); 纯(s, "插标初始"); }},
};

// The flying kunai's landing labels, in whatever clip carries them.
const 帧事件行<特> k落地表[] = {
    {"", 111, [](特& s) { 落点(s, 0); }},
    {"", 121, [](特& s) { 落点(s, 2); }},
    {"", 131, [](特& s) { 落点(s, -2); }},
    {"", 112, [](特& s) { 落击(s, false, 0, 0); }},
    {"", 122, [](特& s) { 落击(s, false, 1, 1.2f); }},
    {"", 132, [](特& s) { 落击(s, false, 2, -1.2f); }},
    {"", 113, [](特& s) { 落击(s, true, 0, 0); }},
    {"", 123, [](特& s) { 落击(s, true, 1, 1.2f); }},
    {"", 133, [](特& s) { 落击(s, true, 2, -1.2f); }},
};

}  // namespace

void Gavrinn特效脚本::B动画事件(int 触发帧) {
    engine::Animator* animator = 特效动画.Get();
    // Without an animator there is no clip name to look up, so the event is dropped.
    if (!animator) return;
    const std::string clip = animator->CurrentStateName();
    // A true result means that a row has handled the event, and nothing more is tried.
    if (执行帧事件<特>("Gavrinn特效帧表", k帧表, *this, clip, 触发帧)) return;
    // Any other clip (the flying kunai) acts on its landing labels.
    for (const 帧事件行<特>& row : k帧表)
        if (clip == row.片段) return;
    执行帧事件<特>("Gavrinn苦无落地表", k落地表, *this, "", 触发帧);
}

void Gavrinn特效脚本::命中回调(const std::string& 回调效果, Character* 特效绑定角色, Character* 命中目标) {
    // The marks are kept by the fighter, so without an owner there is nobody to report the hit to.
    if (!特效绑定角色) return;
    if (回调效果 == "普攻苦无标记") {
        特效绑定角色->命中回调("普攻标记", 特效绑定角色, 命中目标);
    } else if (回调效果 == "一技能苦无标记") {
        特效绑定角色->命中回调("一技能标记", 特效绑定角色, 命中目标);
        // The skill-one kunai also moves its own clip on to 15 after a hit; the other two
        // callbacks leave the effect's clip as it is.
        特效转阶段("Gavrinn一技能苦无", 15);
    } else if (回调效果 == "一技能插标") {
        特效绑定角色->命中回调("一技能插标标记", 特效绑定角色, 命中目标);
    }
}

void Gavrinn特效脚本::抓取回调(const std::string& 回调效果, Character*, Character* 命中目标) {
    if (回调效果 != "奥义迅雷印抓取命中") return;
    // The lines are matched against the name of the target's parent object, not of the target
    // itself, so a target without a parent gets no line.
    const engine::Transform* body = 命中目标 ? 命中目标->transform() : nullptr;
    const engine::Transform* parent = body ? body->parent() : nullptr;
    if (!parent) return;
    struct Line {
        const char* who;
        const char* text;
        bool emote;
    };
    static constexpr Line lines[] = {
        {"Kolvrin(Clone)", "好样的，不愧是我的孩子！", true},
        {"Osvrin(Clone)", "再变强一些吧！", true},
        {"Lenvask(Clone)", "再变强一些吧！", true},
        {"Dastrel(Clone)", "真是个优秀的孩子。", false},
        {"Emvolt(Clone)", "前辈，失礼了。", false},
        {"Wardrell(Clone)", "我的迅雷印，用得还顺手吗？", false},
        {"Mostrell(Clone)", "你的同伴呢？", false},
    };
    显示UI脚本* hud = 显示UI脚本::Instance.Get();
    for (const Line& l : lines) {
        // The whole name has to be equal, including the "(Clone)" ending, so a parent object named
        // without it finds no line.
        if (parent->gameObject()->name != l.who) continue;
        if (!hud) return;
        hud->字幕显示(l.text, 2);
        if (l.emote) {
            // The side of this effect decides whose emote is shown. A row with emote false, such
            // as "Dastrel(Clone)", brings up the subtitle alone.
            if (归属 == "己方") hud->己方表情();
            else hud->敌方表情();
        }
        return;
    }
}
