// Gestrin's frame script: what each clip's frame labels do, and every box those labels spawn.
#include <algorithm>
#include <cmath>

#include "battle/战斗通用事件.h"
#include "battle/镜头效果.h"
#include "engine/Transform.h"
#include "fighter/帧事件表.h"
#include "fighter/抓取框行.h"
#include "fighter/攻击框行.h"
#include "fighter/攻击特效脚本.h"
#include "roster/organisation/Gestrin/Gestrin.h"

namespace {

using 行 = 攻击框行;
using 抓 = 抓取框行;
using 效 = 攻击框行::状态效果;

// B puts this in the 被抓 slot of each row it builds; k普1 also uses it for a lying target.
constexpr 效 无{"暂无", 0, "受击动作"};
// These helpers pair a strength with a reaction clip. 飞 and 浮 default to an airborne clip and 僵 to
// a standing one, so pass a name when a hit needs another.
constexpr 效 飞(float a, const char* 动作 = "空中受击1") { return {"击飞", a, 动作}; }
constexpr 效 浮(float a, const char* 动作 = "空中受击1") { return {"浮空", a, 动作}; }
constexpr 效 僵(float a, const char* 动作 = "地面受击1") { return {"僵直", a, 动作}; }

// A hit box that follows the base.
constexpr 行 B(const char* 说明, float dx, float 宽, float 深, float 高, float 持续, int 伤害, int 强度, const char* 豆, 效 浮空,
              效 站立, 效 躺地, int 击强, int 击向, float 击速, float 击阻, float 卡肉, 抖动类型值 震, int 震度, int 音效,
              const char* 火花, int 火度, const char* 回调 = "暂无") {
    // The arguments are positional, so keep the order in mind when editing a row: 击强, 击速 and 击阻 go
    // into 击退, while 击向, which sits between them, becomes the separate 击退方向.
    return 行{.说明 = 说明, .给豆类型 = 豆, .伤害 = 伤害, .强度 = 强度, .跟随 = "跟随底座", .dx = dx, .宽 = 宽, .深 = 深, .持续 = 持续,
            .高度 = {false, 0, 高}, .浮空 = 浮空, .站立 = 站立, .躺地 = 躺地, .击退 = {"水平击退", 击强, 击速, 击阻}, .卡肉 = 卡肉,
            .抖动 = {震, 震度}, .音效 = 音效, .火花 = {火花, 火度}, .被抓 = 无, .击退方向 = 击向, .命中回调 = 回调};
}
// Takes the row by value and returns the changed copy, so it can wrap a B call inside a constant
// expression.
constexpr 行 吸(行 r, const char* k, float x, float t, float v) { r.吸附 = {k, x, t, v}; return r; }

// A grab box that follows the base: kind, hold height, reaction and time, break tag and offset.
constexpr 抓 G(float dx, float 宽, float 低, float 高, float 持续, int 伤害, const char* 豆, bool 对地, const char* 标志,
              const char* 效果, float 抓高, const char* 动作, float 时间, const char* 破抓, float 偏移, 抖动类型值 震,
              int 震度, int 音效, const char* 火花, int 火度, const char* 命中回调, const char* 抓取回调, const char* 说明 = "普攻5段") {
    // Strength 2 and depth 2 are fixed here for all grabs built through G.
    return 抓{.说明 = 说明, .给豆类型 = 豆, .伤害 = 伤害, .强度 = 2, .跟随 = "跟随底座", .dx = dx, .宽 = 宽, .深 = 2,
            .高度 = {false, 低, 高}, .对地 = 对地, .抓取标志 = 标志, .对抓取效果 = 效果, .抓取高度 = 抓高, .受击动作 = 动作, .抓取时间 = 时间,
            .破抓标志 = 破抓, .偏移 = 偏移, .抖动 = {震, 震度}, .音效 = 音效, .火花 = {火花, 火度}, .命中回调 = 命中回调, .抓取回调 = 抓取回调,
            .持续 = 持续};
}

// These tags tie successive grabs together. The effect script repeats the same texts as literals
// in its pit and explosion rows, so a rename has to be made in both places.
constexpr const char* k5a = "Gestrin5a抓取";
constexpr const char* k组合 = "Gestrin组合技抓取";

constexpr 行 k普1 = B("普攻1段", 1.5f, 12.8f, 1.5f, 5.5f, 0.15f, 130, 0, "普攻", 飞(6), 僵(0.62f), 无, 0, 1, 10, 8, 0.1f, "单次", 1, 1, "自定义", 0, "中毒效果");
constexpr 行 k普2 = B("普攻1段", 0, 16, 1.5f, 5.8f, 0.15f, 150, 0, "普攻", 飞(6.5f), 僵(0.72f, "地面受击2"), 飞(9), 0, 1, 15, 7, 0.1f, "单次", 1, 1,
                     "自定义", 0, "中毒效果");
// Passes -1 as knockback direction where the other B rows pass 1, matching the backward dash on
// the same label.
constexpr 行 k普3 = B("普攻3段", 3.7f, 15, 1.5f, 8.5f, 0.2f, 170, 0, "普攻", 飞(11), 飞(14), 飞(14), 0, -1, 25, 7, 0.13f, "单次", 2, 1, "自定义", 0,
                     "中毒效果");
// Opens the grab chain and names no tag to break. Its callback sets 普攻抓取命中, which label 1 cleared;
// label 4 and the combination move both read it.
constexpr 抓 k普5a = G(4.75f, 16.3f, 0, 11, 0.2f, 100, "普攻", true, k5a, "跟随抓取", 3.8f, "抓取受击2", 2, "", 11, "单次", 2, 2, "自定义", 0,
                      "中毒效果", "普攻抓取命中检测");
// Shares the callback of k普5a, so either box can mark the grab as connected.
constexpr 抓 k普5b = G(7.5f, 10, 2, 10, 0.2f, 100, "普攻", false, k5a, "跟随抓取", 3.6f, "抓取受击2", 2, k5a, 10, "暂无", 0, 0, "打击", 5,
                      "中毒效果", "普攻抓取命中检测");
// The hold offset shrinks along the chain, 11, 10, 7.3 and then 2, which draws the victim in
// toward Gestrin.
constexpr 抓 k普5c = G(7.3f, 10, 2, 5, 0.15f, 50, "普攻", false, k5a, "跟随抓取", 3.6f, "抓取受击2", 2, k5a, 7.3f, "暂无", 0, 0, "暂无", 0, "暂无",
                      "暂无");
constexpr 抓 k普5d = G(4, 10, 2, 5, 0.15f, 50, "普攻", false, k5a, "跟随抓取", 3, "抓取受击2", 2, k5a, 2, "暂无", 0, 0, "暂无", 0, "暂无", "暂无");
// Ends the chain by changing from the following hold to the fixed one at height 0.2, near the
// ground where the pit appears.
constexpr 抓 k普5e = G(4, 12, 2, 5, 0.15f, 100, "普攻", false, k5a, "固定抓取", 0.2f, "空中受击1", 2, k5a, 2, "单次", 2, 3, "打击", 4, "中毒效果",
                      "暂无");
constexpr 行 k一1 = B("一技能", 2, 6, 2, 6, 0.15f, 50, 1, "一技能", 飞(3, "空中受击2"), 飞(5, "空中受击2"), 飞(5, "空中受击2"), 0, 1, 30, 5, 0.1f, "单次", 1,
                     3, "打击", 5);
constexpr 行 k一2 = B("一技能", 1.5f, 9, 2, 6, 0.15f, 50, 1, "一技能", 飞(8, "空中受击2"), 飞(10, "空中受击2"), 飞(10, "空中受击2"), 0, 1, 20, 15, 0.15f,
                     "单次", 1, 3, "打击", 5);
// Takes the victim over from the fifth normal: it holds under the combination tag but names the
// fifth normal's tag as the one to break. The later grabs of the move use the combination tag for
// both.
constexpr 抓 k组2 = G(4, 10, 2, 5, 0.15f, 50, "一技能", false, k组合, "跟随抓取", 3, "抓取受击2", 2, k5a, 2, "暂无", 0, 0, "暂无", 0, "暂无", "彩蛋检测");
constexpr 抓 k组3 = G(4, 12, 2, 5, 0.15f, 100, "一技能", false, k组合, "固定抓取", 0.2f, "空中受击1", 2, k组合, 2, "暂无", 0, 3, "打击", 4, "中毒效果",
                     "暂无");
constexpr 抓 k组42 = G(3, 12, 0, 8, 0.2f, 80, "一技能", false, k组合, "跟随抓取", 0.2f, "抓取受击2", 2, k组合, 1.8f, "单次", 2, 1, "打击", 5, "暂无",
                      "暂无", "组合技");
constexpr 行 k二1a = 吸(B("二技能", 2.3f, 16, 2, 7.5f, 0.15f, 150, 1, "二技能", 飞(4), 僵(1.2f), 飞(6), 1, 1, 10, 15, 0.1f, "单次", 1, 1, "自定义", 0,
                         "中毒效果"), "中心吸附", 2, 0.1f, 30);
constexpr 行 k二1b = 吸(B("二技能", -0.5f, 20, 2, 8, 0.2f, 200, 1, "二技能", 飞(11), 飞(13), 飞(13), 1, 1, 15, 10, 0.25f, "单次", 2, 1, "自定义", 0,
                         "中毒效果"), "中心吸附", 5, 0.15f, 60);
// Its callback sets 二技能抓取命中, cleared at label 1 and read at label 41, where a miss moves the clip
// on to a different point. The pit effect breaks this tag with its own hit.
constexpr 抓 k二2抓 = G(3.5f, 18, 0, 12.5f, 0.15f, 300, "普攻", true, "Gestrin二技能抓取", "固定抓取", 0.2f, "空中受击1", 3.2f, k5a, 6, "暂无", 0, 3,
                       "打击", 4, "中毒效果", "二技能抓取命中检测");
constexpr 行 k二2击 = 吸(B("二技能", 5.6f, 16, 2.5f, 8, 0.2f, 60, 1, "二技能", 浮(3), 飞(5), 飞(5), 1, 1, 10, 15, 0, "单次", 1, 1, "自定义", 0, "中毒效果"),
                        "中心吸附", 0, 0.12f, 20);
constexpr 行 k奥1段3 = B("普攻1段", 0, 10, 2, 7, 0.15f, 80, 1, "奥义", 飞(8), 飞(12), 飞(12), 1, 1, 10, 15, 0.15f, "单次", 2, 1, "自定义", 0, "中毒效果");
// The pull of 2.5 and the light float keep the target close for the heavier k奥1段3.
constexpr 行 k奥1段21 = 吸(B("普攻1段", 0, 10, 2, 7, 0.15f, 60, 1, "奥义", 浮(2, "空中受击2"), 僵(0.57f), 飞(5, "空中受击2"), 1, 1, 10, 25, 0, "单次", 1, 1,
                            "自定义", 0, "中毒效果"), "水平吸附", 2.5f, 0.1f, 20);

// Used as a sign: offsets are multiplied by it, so positive values mean forward for either facing.
float 朝向(const Gestrin& g) { return g.攻击方向.x; }
// Falls back to the origin when the base is missing, which spares callers a null test.
engine::Vec3 底座(const Character& c) { return c.底座位置 ? c.底座位置->position() : engine::Vec3{}; }
using 镜头效果::抖动;

engine::GameObject* 特效(Gestrin& g, int 序号, const char* clip, float dx) {
    const engine::Vec3 b = 底座(g);
    // The offset is mirrored by the facing: dx 6 with facing -1 spawns 6 to the left. Gestrin is
    // passed as owner along with his side, which the effect's own hits and lookups rely on.
    return g.生成攻击特效(g.技能特效(序号), {b.x + dx * 朝向(g), b.y}, {1, 1}, static_cast<int>(朝向(g)), clip, &g, g.角色归属,
                          "暂无", 0);
}
engine::Vec3 精灵(const Gestrin& g) { return g.角色位置 ? g.角色位置->position() : 底座(g); }

// Rows are keyed by clip name and label together, so the same number in two clips is unrelated.
// Labels such as 21 or 41 are identifiers, not counts. The clip is not the attack state: the
// active substitution plays "替身" under the state "主动替身", which is why those rows test the state.
const 帧事件行<Gestrin> k帧表[] = {
    {"出场", 1, [](Gestrin& g) { g.播放音效(18, 19); }},
    {"出场", 2, [](Gestrin&) { 抖动("定格", 1); }},
    {"移动", 1, [](Gestrin& g) { g.播放音效(0); }},
    {"移动", 2, [](Gestrin& g) { g.播放音效(1); }},
    {"替身", 1, [](Gestrin& g) { g.播放音效(32); }},
    {"替身", 2, [](Gestrin& g) { if (g.攻击状态 == "主动替身") g.后摇可接(1); }},
    {"替身", 3, [](Gestrin& g) { if (g.攻击状态 == "主动替身") g.后摇移动可接(1); }},
    // The normal chain.
    {"普攻1段", 1, [](Gestrin& g) { g.播放音效(2, 3, 4); }},
    {"普攻1段", 2, [](Gestrin& g) { g.水平冲刺(0.5f, 20, 20); g.生成攻击框(k普1); }},
    {"普攻2段", 1, [](Gestrin& g) { g.播放音效(5); }},
    {"普攻2段", 2, [](Gestrin& g) { g.水平冲刺(2, 20, 20); g.生成攻击框(k普2); }},
    {"普攻3段", 1, [](Gestrin& g) { g.播放音效(6, 7); }},
    {"普攻3段", 2, [](Gestrin& g) { g.起跳(2, 20, 20); g.水平冲刺(4, -25, 15); g.生成攻击框(k普3); 抖动("上下", 1); }},
    {"普攻3段", 3, [](Gestrin& g) { g.起跳(2, -25, 20); }},
    {"普攻3段", 4, [](Gestrin& g) { g.落地(); }},
    {"普攻4段", 1, [](Gestrin& g) { g.播放音效(8, 9); }},
    {"普攻4段", 2, [](Gestrin& g) { 特效(g, 0, "普攻千本", 0); }},
    {"普攻5段", 1, [](Gestrin& g) { g.播放音效(10); g.普攻抓取命中 = false; }},
    {"普攻5段", 2, [](Gestrin& g) { g.水平冲刺(1.5f, 35, 20); g.生成抓取框(k普5a); }},
    {"普攻5段", 3, [](Gestrin& g) { g.生成抓取框(k普5b); }},
    {"普攻5段", 4, [](Gestrin& g) { if (g.普攻抓取命中) g.攻击转阶段("普攻5段", "普攻5段", 30, false); }},
    {"普攻5段", 5, [](Gestrin& g) { g.水平冲刺(1, -10, 15); g.生成抓取框(k普5c); }},
    {"普攻5段", 6, [](Gestrin& g) { g.播放音效(11, 12); g.生成抓取框(k普5d); }},
    {"普攻5段", 7,
     [](Gestrin& g) {
         抖动("上下", 2);
         g.生成抓取框(k普5e);
         // Placed before the backward dash starts, so the 6 units are measured from where the grab
         // ends.
         特效(g, 0, "普攻毒坑", 6);
         g.水平冲刺(3, -40, 25);
     }},
    // Skill one and the combination move.
    {"一技能1段", 1, [](Gestrin& g) { g.播放音效(13, 14, 15); }},
    {"一技能1段", 2, [](Gestrin& g) { g.水平冲刺(1.5f, -25, 20); g.生成攻击框(k一1); }},
    {"一技能1段", 3, [](Gestrin& g) { 特效(g, 0, "一技能地面", 2.3f); }},
    {"一技能2段", 2, [](Gestrin& g) { g.生成攻击框(k一2); 特效(g, 0, "一技能空中", 1.5f); }},
    {"组合技1段", 1, [](Gestrin& g) { g.播放音效(16, 17); }},
    {"组合技1段", 2, [](Gestrin& g) { g.生成抓取框(k组2); }},
    {"组合技1段", 3,
     [](Gestrin& g) {
         g.生成抓取框(k组3);
         // Cleared first, so that a failed spawn cannot leave label 41 with the pit of an earlier
         // move.
         g.组合技毒坑 = nullptr;
         if (engine::GameObject* o = 特效(g, 0, "组合技毒坑", 6))
             if (攻击特效脚本* pit = o->GetComponentInChildren<攻击特效脚本>(true)) {
                 g.组合技毒坑 = pit;
                 // The generation is stored with the reference because the pool may hand the same
                 // object out again; 有效毒坑 compares the two.
                 g.组合技毒坑代数 = pit->出池代数;
             }
         // Backs away from the pit, which gives label 41 a distance to cover.
         g.水平冲刺(4, -40, 25);
         抖动("上下", 2);
     }},
    {"组合技1段", 41,
     [](Gestrin& g) {
         // Back toward the pit this move planted; without it there is nothing to go back to.
         攻击特效脚本* pit = g.有效毒坑();
         if (!pit) return;
         const float pitX = pit->底座变换()->position().x;
         // Stops 3 short of the pit: 10 away gives a dash of 7. At 3 or closer the result would be
         // zero or negative, so 0.1 is the floor.
         g.水平冲刺(std::max(std::fabs(pitX - 底座(g).x) - 3, 0.1f), 45, 30);
     }},
    {"组合技1段", 42, [](Gestrin& g) { g.生成抓取框(k组42); }},
    {"组合技1段", 43, [](Gestrin& g) { 抖动("上下", 2); 特效(g, 0, "一技能组合技", 2.5f); g.水平冲刺(3.5f, -40, 20); }},
    {"组合技1段", 44,
     [](Gestrin& g) {
         if (战斗通用事件* d = 战斗通用事件::Instance.Get()) {
             const engine::Vec3 p = 精灵(g);
             // Centres the shot one unit ahead of the sprite and one above it. Without the shared
             // event object the close-up is skipped and the move goes on.
             d->镜头特写({p.x + 朝向(g), p.y + 1, 0}, 25, 0.5f, 0.8f, 25);
         }
     }},
    // Skill two.
    {"二技能1段", 1, [](Gestrin& g) { g.播放音效(20, 21); }},
    {"二技能1段", 2, [](Gestrin& g) { 抖动("上下", 1); g.水平冲刺(3, 30, 20); g.生成攻击框(k二1a); }},
    {"二技能1段", 3, [](Gestrin& g) { g.四面瞬移(0, 1.2f); }},
    {"二技能1段", 4, [](Gestrin& g) { g.生成攻击框(k二1b); }},
    {"二技能2段", 1, [](Gestrin& g) { g.播放音效(22); g.二技能抓取命中 = false; }},
    {"二技能2段", 2, [](Gestrin& g) { g.水平冲刺(1.5f, 30, 30); }},
    {"二技能2段", 3,
     [](Gestrin& g) {
         // Ends the dash from label 2 first, so the pit's 9.5 units count from a settled position.
         g.急停();
         g.生成抓取框(k二2抓);
         特效(g, 0, "二技能毒坑", 9.5f);
         抖动("上下", 2);
     }},
    {"二技能2段", 4, [](Gestrin& g) { 抖动("上下", 1); g.生成攻击框(k二2击); }},
    {"二技能2段", 41, [](Gestrin& g) { if (!g.二技能抓取命中) g.攻击转阶段("二技能2段", "二技能2段", 43, false); }},
    {"二技能2段", 42, [](Gestrin& g) { g.播放音效(23, 24); g.水平冲刺(2.5f, -30, 25); }},
    // The ultimate.
    {"奥义1段", 1, [](Gestrin& g) { g.播放音效(25, 26, 27); g.是否可反弹 = true; g.定时无敌(0.2f); }},
    {"奥义1段", 2, [](Gestrin& g) { g.播放音效(30); g.防反(0.5f); 抖动("定格", 1); 抖动("上下", 2); }},
    {"奥义1段", 3,
     [](Gestrin& g) {
         // Closes the window opened at label 1. The reflect trigger also tests the attack state,
         // so a flag left set by an interrupted clip has no effect outside "奥义1段".
         g.是否可反弹 = false;
         g.生成攻击框(k奥1段3);
         // The strong form drops just the guard flag and the damage reduction from the counter
         // stance, without the full release the other form goes through.
         if (g.强化形态 == "强者") {
             g.是否护盾 = false;
             g.免伤率 = 0;
         } else {
             g.护盾解除();
         }
         抖动("上下", 2);
     }},
    {"奥义1段", 21, [](Gestrin& g) { g.生成攻击框(k奥1段21); }},
    {"奥义", 1,
     [](Gestrin& g) {
         // Both forms release the shield here, unlike in the first stage.
         g.护盾解除();
         // 使用奥义 refuses requests while 是否时停 is set, so the freeze also blocks another ultimate.
         g.时停(1.7f);
         抖动("两次", 2);
         g.播放音效(28, 29);
         if (战斗通用事件* d = 战斗通用事件::Instance.Get()) {
             const engine::Vec3 p = 精灵(g);
             d->镜头特写({p.x, p.y + 3, 0}, 12, 2, 0.7f, 6);
         }
     }},
    {"奥义", 2,
     [](Gestrin& g) {
         if (战斗通用事件* d = 战斗通用事件::Instance.Get()) {
             const engine::Vec3 p = 精灵(g);
             // Looks 7.5 ahead, toward the puppets spawned 10 ahead below, and uses the call
             // without limits. The puppet effect restores the camera at its own label 5.
             d->镜头特写不限位({p.x + 7.5f * 朝向(g), p.y + 7, 0}, 25, 5, 1.1f, 20);
         }
         特效(g, 1, "奥义群傀", 10);
     }},
};

}  // namespace

void Gestrin::A动画事件(int 触发帧) {
    // The base class handles the label first; the table then adds what is particular to Gestrin.
    Character::A动画事件(触发帧);
    // Looks up by clip name, so renaming a clip silences its rows unless the table follows.
    执行帧事件<Gestrin>("Gestrin帧表", k帧表, *this, 当前动画名, 触发帧);
}
