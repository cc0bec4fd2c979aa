// Prendal's frame script: what each clip's frame events do, and the boxes they spawn.
#include "battle/战斗通用事件.h"
#include "battle/显示UI脚本.h"
#include "battle/镜头效果.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "fighter/帧事件表.h"
#include "fighter/抓取框行.h"
#include "fighter/攻击框行.h"
#include "fighter/攻击特效脚本.h"
#include "roster/variants/Prendal/Prendal.h"
#include "roster/阶段内消失.h"

namespace {

using 行 = 攻击框行;
using 抓 = 抓取框行;
using 效 = 攻击框行::状态效果;
using P = Prendal;

constexpr 行::高度带 离地(float h) { return {false, 0, h}; }
// The reaction clip defaults to "空中受击1"; rows that want another pass it by name.
constexpr 效 飞(float a, const char* 动作 = "空中受击1") { return {"击飞", a, 动作}; }
constexpr 效 浮(float a, const char* 动作) { return {"浮空", a, 动作}; }
constexpr 效 k无{"暂无", 0, "受击动作"};

// 被抓 is the reaction of a target already held in a grab, separate from the airborne, standing and
// lying ones. Knockback strength is fixed at 0 for these rows.
constexpr 行 B(const char* 说明, const char* 豆, int 伤害, int 强度, const char* 跟随, float dx, float 宽, float 深, float 高,
              float 持续, 效 浮空, 效 站立, 效 躺地, 效 被抓, float 击速, float 击阻, int 音, 行::类型参数 火花) {
    行 r{.说明 = 说明, .给豆类型 = 豆, .伤害 = 伤害, .强度 = 强度, .跟随 = 跟随, .dx = dx, .宽 = 宽, .深 = 深, .持续 = 持续,
         .高度 = 离地(高), .浮空 = 浮空, .站立 = 站立, .躺地 = 躺地, .击退 = {"水平击退", 0, 击速, 击阻}, .音效 = 音,
         .火花 = 火花, .被抓 = 被抓};
    return r;
}
// Each helper changes a copy of the row, so a shared row can be reused without altering it; k二9
// relies on this.
constexpr 行 肉(行 r, float a, float b = 0) { r.卡肉 = a; r.自身卡肉 = b; return r; }
constexpr 行 抖(行 r, const char* k, int n) { r.抖动 = {k, n}; return r; }
constexpr 行 吸(行 r, float 位置, float 时间, float 速度) { r.吸附 = {"水平吸附", 位置, 时间, 速度}; return r; }
// Names the grab this box ends. It has to equal the 抓取标志 of the grab before it, or the held target
// is not released by it.
constexpr 行 破(行 r, const char* t) { r.破抓标志 = t; return r; }
constexpr 行 滤(行 r, const char* f) { r.命中滤镜 = f; return r; }
constexpr 行 伤(行 r, int d) { r.伤害 = d; return r; }
constexpr 行::类型参数 斩(int n) { return {"斩击", n}; }
constexpr 行::类型参数 打(int n) { return {"打击", n}; }

// Grabs share depth 2, strength 2, a 0.2 s box and "跟随抓取"; rows that need something else change
// the result afterwards.
constexpr 抓 G(const char* 豆, int 伤害, float dx, float 宽, float 高, const char* 标志, float 抓高, const char* 动作,
              float 时间, const char* 破抓, float 偏移, int 音) {
    抓 r{.说明 = "抓取", .给豆类型 = 豆, .伤害 = 伤害, .强度 = 2, .跟随 = "跟随底座", .dx = dx, .宽 = 宽, .深 = 2,
         .高度 = 离地(高), .对地 = true, .抓取标志 = 标志, .对抓取效果 = "跟随抓取", .抓取高度 = 抓高, .受击动作 = 动作,
         .抓取时间 = 时间, .破抓标志 = 破抓, .偏移 = 偏移, .音效 = 音, .持续 = 0.2f, .击退 = {"停止", 2, 15, 10}};
    return r;
}
constexpr 抓 G抖(抓 r, int n) { r.抖动 = {"单次", n}; return r; }
constexpr 抓 G时(抓 r, float t) { r.抓取时间 = t; return r; }
constexpr 抓 G音(抓 r, int i) { r.音效 = i; return r; }

// Two tags keep the holds apart: the fourth normal and the start of skill one hold with k抓, while
// the slam and what follows it hold with k一抓.
constexpr const char* k抓 = "Prendal抓取";
constexpr const char* k一抓 = "Prendal一技能抓取";

constexpr 行 k普攻1 = 抖(B("普攻1段", "普攻", 140, 0, "跟随底座", 1.6f, 7.3f, 1.5f, 5.5f, 0.15f, 飞(5), {"僵直", 0.55f, "地面受击1"}, k无, k无, 18, 6, 1, 斩(2)), "单次", 1);
constexpr 行 k普攻2 = 抖(B("普攻2段", "普攻", 160, 0, "跟随底座", 1.87f, 7.5f, 1.5f, 7, 0.15f, 飞(9), 飞(12), 飞(12), k无, 30, 7, 2, 斩(2)), "单次", 1);
constexpr 行 k普攻3a = 吸(B("普攻3段", "普攻", 30, 0, "不跟随底座", 1, 13.5f, 1.5f, 6, 0.15f, 浮(2.5f, "空中受击1"), 飞(12), 飞(6), k无, 25, 8, 0, 打(5)), 6, 0.1f, 35);
constexpr 行 k普攻3b = 抖(肉(B("普攻3段", "普攻", 170, 0, "跟随底座", 2.3f, 12.3f, 1.5f, 6.5f, 0.2f, 飞(9.5f), 飞(11), 飞(11), k无, 48, 8, 3, 打(4)), 0.15f), "两次", 2);
// Built in a lambda called on the spot, which lets a constexpr row set fields that G takes no
// argument for.
constexpr 抓 k普攻4抓 = [] {
    抓 r = G("普攻", 150, -1.5f, 13, 6.5f, k抓, 0.5f, "抓取受击2", 1.5f, "", 2.3f, 4);
    r.持续 = 0.16f;
    r.抖动 = {"两次", 2};
    // Prendal::抓取回调 compares this text to set 普攻抓取命中, which frame 21 of the clip reads.
    r.抓取回调 = "普攻抓取命中检测";
    return r;
}();
// Ends the hold of k普攻4抓. The other three reactions are empty, so a held target alone is launched,
// with 飞(10).
constexpr 行 k普攻4 = 抖(肉(破(B("普攻4段", "普攻", 50, 0, "跟随底座", 2.3f, 6, 2, 4, 0.15f, k无, k无, k无, 飞(10), 15, 6, 0, {}), k抓), 0.1f), "单次", 1);
// Spawned after a teleport of 7 ahead, so an offset of -6 puts it 1 ahead of where the fighter
// stood and catches those it passed.
constexpr 行 k普攻5a = 吸(B("普攻3段", "普攻", 50, 0, "不跟随底座", -6, 13, 2, 6, 0.15f, 浮(2.5f, "空中受击2"), 飞(12, "空中受击2"), 飞(6, "空中受击2"), k无, 20, 10, 0, {}), 9, 0.1f, 40);
constexpr 行 k普攻5b = 滤(抖(肉(B("普攻5段", "普攻", 200, 0, "跟随底座", -5, 22, 2, 6.5f, 0.2f, 飞(13), 飞(15), 飞(15), k无, 25, 7, 5, 斩(2)), 0.3f, 0.1f), "定格", 1), "闪红");
constexpr 抓 k一2 = G抖(G("一技能", 200, 0, 8, 7, k抓, 0.5f, "抓取受击2", 1, k抓, -1, 3), 2);
constexpr 抓 k一3 = G("一技能", 50, 1, 8, 7.5f, k抓, 0.8f, "抓取受击2", 1, k抓, -1, 0);
constexpr 抓 k一5 = [] {
    // The hand-over: it breaks a k抓 hold and starts a k一抓 one, which the later rows of the skill
    // keep up or end.
    抓 r = G("一技能", 200, 0, 9, 7, k一抓, 0.1f, "空中受击1", 1.5f, k抓, 2, 3);
    r.对抓取效果 = "跟随抓取";
    r.命中滤镜 = "闪红";
    r.抓取回调 = "一技能抓取命中检测";
    return r;
}();
constexpr 抓 k一7 = G抖(G("一技能", 50, 2.4f, 10, 6, k一抓, 0.5f, "抓取受击1", 0.5f, k一抓, 1.8f, 0), 1);
constexpr 抓 k一8 = [] {
    抓 r = G抖(G("一技能", 50, 2.6f, 8, 6, k一抓, 0.1f, "抓取受击2", 2, k一抓, 1.5f, 3), 2);
    r.火花 = 打(7);
    return r;
}();
constexpr 行 k一9 = 抖(肉(B("一技能1段", "一技能", 50, 1, "跟随底座", 2.6f, 6.5f, 2, 6, 0.15f, 浮(2.5f, "空中受击2"), 飞(10, "空中受击2"), 飞(10, "空中受击2"), k无, 15, 6, 6, {}), 0.1f), "单次", 2);
// Pulls to 7, while the frame event puts its effect at 9. The enhanced k二10 pulls to 13 with the
// effect at 15, the same gap of 2.
constexpr 行 k一10 = 吸(抖(肉(破(B("一技能1段", "一技能", 80, 1, "跟随底座", 2, 6.5f, 2, 6, 0.2f, 飞(12, "空中受击2"), 飞(14, "空中受击2"), 飞(14, "空中受击2"), 飞(12, "空中受击2"), 20, 5, 3, 打(4)), k一抓), 0.2f), "定格", 1), 7, 0.2f, 60);
constexpr 抓 k一71 = G抖(G("一技能", 50, 2.4f, 10, 6, k一抓, 0.6f, "抓取受击1", 1.5f, k一抓, 1.6f, 0), 1);
// The enhanced skill one reuses the normal rows with small changes: a hold of 3 instead of 2 here,
// then 60 damage for 50 and 100 for 80.
constexpr 抓 k二8 = G时(k一8, 3);
constexpr 行 k二9 = 伤(k一9, 60);
constexpr 行 k二10 = [] {
    行 r = 伤(k一10, 100);
    r.吸附 = {"水平吸附", 13, 0.2f, 60};
    return r;
}();
constexpr 抓 k二71 = G音(k一71, 3);
constexpr 抓 k三1 = G抖(G("二技能", 150, 2.4f, 10, 6, k一抓, 0.5f, "抓取受击2", 2, k一抓, 2.5f, 3), 1);

float 朝向(const P& p) { return p.攻击方向.x; }
// Gives the origin when there is no base, so the helpers below need no check of their own.
engine::Vec3 底座(const P& p) { return p.底座位置 ? p.底座位置->position() : engine::Vec3{}; }
engine::Vec3 贴图(const P& p) { return p.角色位置 ? p.角色位置->position() : 底座(p); }

using 镜头效果::抖动;

engine::Vec2 前(const P& p, float dx, float dy = 0) {
    const engine::Vec3 b = 底座(p);
    // Offsets follow the facing: base x 12, facing -1 and dx 9 give x 3.
    return {b.x + dx * 朝向(p), b.y + dy};
}
void 纯(P& p, const engine::GameObject* tpl, const char* clip, float dx, float dy = 0) {
    // A null template draws nothing, so an effect that could not be loaded does not stop the rest
    // of the event.
    if (tpl) p.生成纯特效(tpl, 前(p, dx, dy), {1, 1}, static_cast<int>(朝向(p)), clip, "不跟随", &p);
}
void 特写(P& p, float dx, float dy, float v, float t, float z, float s) {
    if (战斗通用事件* d = 战斗通用事件::Instance.Get()) {
        const engine::Vec3 at = 贴图(p);
        d->镜头特写不限位({at.x + dx * 朝向(p), at.y + dy, 0}, v, t, z, s);
    }
}
// Chooses the enhanced skill one: 90 energy in the normal variant, any amount in the strong one.
bool 强化(const P& p) { return p.当前能量 >= 90 || p.强者(); }

// Rows are matched by clip name and frame number. A lambda may switch the clip, so later rows of
// the same clip can be skipped or reached by a jump. The lambdas capture nothing and work through
// the fighter passed in.
const 帧事件行<P> k帧表[] = {
    {"出场", 1, [](P& p) { p.播放音效(1); }},
    {"普攻1段", 1, [](P& p) { p.水平冲刺(0.5f, 20, 20); p.播放音效(2, 3); }},
    {"普攻1段", 2, [](P& p) { p.生成攻击框(k普攻1); }},
    {"普攻2段", 1, [](P& p) { p.水平冲刺(2, 30, 20); p.播放音效(4, 5); }},
    {"普攻2段", 2, [](P& p) { p.生成攻击框(k普攻2); }},
    {"普攻3段", 1, [](P& p) { p.水平冲刺(2, 20, 10); p.播放音效(6, 7); }},
    {"普攻3段", 2, [](P& p) { p.生成攻击框(k普攻3a); p.水平冲刺(5, 35, 10); }},
    {"普攻3段", 3, [](P& p) { p.生成攻击框(k普攻3b); }},
    {"普攻4段", 1,
     [](P& p) {
         // Cleared before the grab of frame 2. If it is still false at frame 21, the clip jumps to
         // 27 and leaves out the follow-up.
         p.普攻抓取命中 = false;
         p.水平冲刺(5, 35, 20);
         p.播放音效(8, 9);
         p.定时无敌(0.3f);
     }},
    {"普攻4段", 2, [](P& p) { p.生成抓取框(k普攻4抓); }},
    {"普攻4段", 3, [](P& p) { p.生成攻击框(k普攻4); }},
    {"普攻4段", 11, [](P& p) { p.水平冲刺(2, 40, 20); }},
    {"普攻4段", 21, [](P& p) { if (!p.普攻抓取命中) p.攻击转阶段("普攻4段", "普攻4段", 27); }},
    {"普攻5段", 1, [](P& p) { p.播放音效(10, 11, 12, 13); }},
    {"普攻5段", 2, [](P& p) { p.水平冲刺(1, 15, 10); p.定时无敌(0.2f); }},
    {"普攻5段", 3, [](P& p) { p.水平瞬移(7); p.生成攻击框(k普攻5a); }},
    {"普攻5段", 41, [](P& p) { p.水平冲刺(1, 25, 15); }},
    {"普攻5段", 42, [](P& p) { p.生成攻击框(k普攻5b); 抖动("上下", 2); }},
    {"一技能1段", 1,
     [](P& p) {
         if (p.当前能量 >= 90) {
             p.播放音效(16, 17);
             p.定时无敌(0.35f);
         } else {
             p.播放音效(14, 15);
         }
         // Cleared before the slam at frame 5, so frame 6 sees the result of this use and not the
         // last one.
         p.一技能抓取命中 = false;
     }},
    {"一技能1段", 2,
     [](P& p) {
         // The enhanced dash goes 8.5 instead of 7. A normal-variant fighter with 90 energy was
         // given 0.35 s of invulnerability at frame 1; below 90 it gets 0.2 s here.
         if (强化(p)) {
             p.水平冲刺(8.5f, 40, 25);
         } else {
             p.定时无敌(0.2f);
             p.水平冲刺(7, 40, 25);
         }
         p.生成抓取框(k一2);
     }},
    {"一技能1段", 3, [](P& p) { p.生成抓取框(k一3); }},
    {"一技能1段", 4, [](P& p) { p.起跳(5, -30, 20); p.水平冲刺(2, 45, 35); }},
    {"一技能1段", 5,
     [](P& p) {
         // Ends the leap of frame 4 first, so that the slam's grab and its effect start from the
         // ground.
         p.落地();
         p.生成抓取框(k一5);
         纯(p, p.技能特效(3), "一技能下砸", 1);
         抖动("上下", 2);
         抖动("两次", 2);
     }},
    {"一技能1段", 6,
     [](P& p) {
         // A miss lets the clip run on. A catch goes to the enhanced second stage when 强化 holds,
         // or else jumps to 37 in this clip.
         if (!p.一技能抓取命中) return;
         if (强化(p)) p.攻击转阶段("一技能2段", "一技能2段", 0);
         else p.攻击转阶段("一技能1段", "一技能1段", 37);
     }},
    {"一技能1段", 7, [](P& p) { p.生成抓取框(k一7); }},
    {"一技能1段", 8, [](P& p) { p.生成抓取框(k一8); }},
    {"一技能1段", 9, [](P& p) { p.生成攻击框(k一9); }},
    {"一技能1段", 10, [](P& p) { p.生成攻击框(k一10); p.生成技能特效(1, "一技能普通", 前(p, 9)); }},
    {"一技能1段", 21, [](P& p) { p.四面瞬移(0, 1.4f); p.起跳(3, 20, 20); }},
    {"一技能1段", 71, [](P& p) { p.播放音效(18, 19); p.生成抓取框(k一71); }},
    {"一技能2段", 7, [](P& p) { p.生成抓取框(k一7); }},
    {"一技能2段", 8,
     [](P& p) {
         p.生成抓取框(k二8);
         // The camera call is optional; the grab above and the filter effect below happen without
         // it.
         if (战斗通用事件* d = 战斗通用事件::Instance.Get()) {
             const engine::Vec3 at = 贴图(p);
             d->镜头特写限位({at.x + 1 * 朝向(p), at.y + 3, 0}, 35, 1.2f, 0.7f, 30, 4, 2);
         }
         纯(p, p.技能特效(3), "一技能滤镜", 0);
     }},
    {"一技能2段", 9, [](P& p) { p.生成攻击框(k二9); }},
    {"一技能2段", 10, [](P& p) { p.生成攻击框(k二10); p.生成技能特效(1, "一技能强化", 前(p, 15)); }},
    {"一技能2段", 71, [](P& p) { p.播放音效(20, 21); p.生成抓取框(k二71); }},
    {"二技能1段", 1, [](P& p) { p.播放音效(22); p.Prendal能量增加(30); }},
    {"二技能1段", 2, [](P& p) { p.播放音效(10); p.生成技能特效(0, "二技能法阵", 前(p, 10)); }},
    {"二技能2段", 1, [](P& p) { p.播放音效(24, 25); p.Prendal能量增加(60); }},
    {"二技能2段", 2, [](P& p) { p.播放音效(10); p.生成技能特效(0, "二技能强化", 前(p, 0)); }},
    {"二技能3段", 1, [](P& p) { p.播放音效(26, 27); p.Prendal能量增加(60); p.生成抓取框(k三1); }},
    {"二技能3段", 2, [](P& p) { p.播放音效(10); p.生成技能特效(0, "二技能组合技", 前(p, 0)); }},
    {"特殊技", 1,
     [](P& p) {
         纯(p, engine::Resources::Load("通灵印"), "通灵印", 2);
         // Spends the whole energy, also what went over 90, and hides the aura that showed it. The
         // value is written directly, so the HUD has to be told.
         p.当前能量 = 0;
         p.显示强化特效(false);
         if (显示UI脚本* hud = 显示UI脚本::Instance.Get()) hud->状态UI更新();
     }},
    {"特殊技", 2, [](P& p) { p.播放音效(30, 31); p.召唤Quenvak(0, -1); }},
    {"奥义", 1, [](P& p) { p.时停(6.2f); p.播放音效(28, 29); 特写(p, 0, 4, 12, 4, 0.9f, 15); }},
    {"奥义", 2,
     [](P& p) {
         特写(p, 0, 20, 60, 5, 1, 25);
         engine::GameObject* close = p.生成技能特效(1, "奥义特写", 前(p, 0));
         阶段内定时消失(p, 6.5f);
         p.显示强化特效(false);
         // The clip stands still from here, so frame 3 comes after the release by 解除奥义冻结.
         p.动画停止();
         攻击特效脚本* script = close ? close->GetComponentInChildren<攻击特效脚本>(true) : nullptr;
         // The freeze is recorded only when there is a script to watch. The effect and its
         // generation are stored together, because Update needs both to tell this use from a later
         // one of the same pooled object.
         p.奥义冻结中 = script != nullptr;
         p.奥义特效 = close;
         p.奥义特效代数 = script ? script->出池代数 : 0;
         if (!script) p.动画停止解除();  // nothing would release it
     }},
    {"奥义", 3,
     [](P& p) {
         // Undoes frame 2 after the release: the aura returns at 90 energy or more, then the
         // camera is restored.
         if (p.当前能量 >= 90) p.显示强化特效(true);
         镜头效果::镜头恢复();
         if (p.强者()) {
             p.播放音效(30, 31);
             p.召唤Quenvak(-5, -1);
         }
     }},
};

}  // namespace

void Prendal::A动画事件(int 触发帧) {
    // The base handler runs first, then the row for the current clip.
    Character::A动画事件(触发帧);
    执行帧事件<Prendal>("Prendal帧表", k帧表, *this, 当前动画名, 触发帧);
}
