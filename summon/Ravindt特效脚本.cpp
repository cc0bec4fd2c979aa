/*
 * Plays the summon's probe, grab and combo clips as a script of numbered frames. B动画事件 looks up
 * the animator's current clip and the frame number in k帧表, whose steps call members such as 生成框,
 * and 生成框 finds the boxes for that clip and frame in k攻击框 and k抓取框. Hits of the two probe boxes
 * come back through 命中回调: the wide one fills Ravindt吸取目标, from which 挂链 builds chains, and the
 * near one switches the clip to "Ravindt抓". 收链 must run before a new probe, because it clears both
 * the chains and the target list.
 */
#include "battle/镜头效果.h"
#include "summon/Ravindt特效脚本.h"

#include <cmath>

#include "engine/Animator.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "fighter/Character.h"
#include "fighter/帧事件表.h"
#include "fighter/抓取框行.h"
#include "fighter/攻击框行.h"
#include "state/ObjectPool.h"
#include "summon/Ravindt闪电脚本.h"

ENGINE_REGISTER_COMPONENT(Ravindt特效脚本);

namespace {

using 行 = 攻击框行;
using 抓 = 抓取框行;

constexpr const char* 空1 = "空中受击1";
constexpr const char* 空2 = "空中受击2";
constexpr const char* 地1 = "地面受击1";
constexpr const char* 地2 = "地面受击2";

constexpr 行::高度带 离地(float h) { return {false, 0, h}; }

// Every attack box gives summon beans; the rest is the scroll baseline (the row defaults).
constexpr 行 通灵框(行 r) {
    r.给豆类型 = "通灵";
    return r;
}

// Every grab box: summon beans, carried by the root, 0.2 s, on the ground too, a fixed hold, a
// horizontal knock-back of strength 2 at speed 30 with drag 50, no hit-stop, no flash, no callbacks.
constexpr 抓 通灵抓(抓 r) {
    // These assignments come after the row's own values and replace them, so a different duration,
    // knock-back or 对地 written in a row has no effect.
    r.给豆类型 = "通灵";
    r.跟随 = "跟随底座";
    r.对地 = true;
    r.对抓取效果 = "固定抓取";
    r.持续 = 0.2f;
    r.击退 = {"水平击退", 2, 30, 50};
    return r;
}

// 生成框 selects rows by 片段 and 帧, so a new row appears in play only if a step of k帧表 asks for that
// same pair. The 命中回调 names of the two probe rows must match the texts compared in the member
// 命中回调; a changed spelling would leave the probe without chains or without the grab.
constexpr 行 k攻击框[] = {
    // "Ravindt吸": the wide probe, the near probe, the pull
    通灵框({.片段 = "Ravindt吸", .帧 = 0, .说明 = "Ravindt检测", .伤害 = 0, .强度 = 2, .跟随 = "跟随底座", .dx = 10,
            .宽 = 40, .深 = 4, .持续 = 0.1f, .高度 = 离地(10), .浮空 = {"检测", 8, 空1}, .站立 = {"检测", 1, 地2},
            .躺地 = {"检测", 1, 地2}, .击退 = {"暂无", 2, 15, 15}, .抖动 = {"单次", 1}, .音效 = 0,
            .被抓 = {"检测", 0, "受击动作"}, .命中回调 = "Ravindt吸检测对方"}),
    通灵框({.片段 = "Ravindt吸", .帧 = 1, .说明 = "Ravindt检测", .伤害 = 0, .强度 = 2, .跟随 = "跟随底座", .dx = 2,
            .宽 = 10, .深 = 3, .持续 = 0.85f, .高度 = 离地(10), .浮空 = {"检测", 8, 空1}, .站立 = {"检测", 1, 地2},
            .躺地 = {"检测", 1, 地2}, .击退 = {"暂无", 2, 15, 15}, .抖动 = {"单次", 1}, .音效 = 0,
            .被抓 = {"检测", 0, "受击动作"}, .命中回调 = "Ravindt抓检测对方"}),
    通灵框({.片段 = "Ravindt吸", .帧 = 3, .说明 = "Ravindt吸", .伤害 = 0, .强度 = 1, .跟随 = "跟随底座", .dx = 10,
            .宽 = 40, .深 = 4, .持续 = 0.1f, .高度 = 离地(10), .浮空 = {"纯吸附", 0, 空1}, .站立 = {"纯吸附", 0, 地1},
            .躺地 = {"纯吸附", 0, 地2}, .击退 = {"暂无", 2, 15, 15}, .抖动 = {"单次", 1}, .音效 = 0,
            .吸附 = {"中心吸附", -7, 0.1f, 30}}),
    // "Ravindt抓": the launch, the drop
    通灵框({.片段 = "Ravindt抓", .帧 = 7, .说明 = "Ravindt抓取", .伤害 = 300, .强度 = 1, .跟随 = "跟随底座", .dx = -6,
            .宽 = 18, .深 = 4.5f, .持续 = 0.3f, .高度 = 离地(7), .浮空 = {"击飞", 13, 空1}, .站立 = {"击飞", 15, 空1},
            .躺地 = {"击飞", 15, 空1}, .击退 = {"水平击退", 1, 15, 10}, .卡肉 = 0.15f, .抖动 = {"定格", 3}, .音效 = 0,
            .火花 = {"打击", 1}, .被抓 = {"暂无", 15, 空1}}),
    通灵框({.片段 = "Ravindt抓", .帧 = 61, .说明 = "Ravindt抓取", .伤害 = 50, .强度 = 1, .跟随 = "跟随底座",
            .dx = -4.5f, .宽 = 10, .深 = 2, .持续 = 0.15f, .高度 = 离地(3), .浮空 = {"暂无", 13, 空1},
            .站立 = {"暂无", 15, 空1}, .躺地 = {"暂无", 15, 空1}, .击退 = {"停止", 1, 15, 10}, .卡肉 = 0.2f,
            .音效 = 0, .被抓 = {"僵直", 2.5f, "躺地"}, .破抓标志 = "Ravindt抓取"}),
    // "Ravindt连抓": the strike that stays, two carried strikes, the release
    通灵框({.片段 = "Ravindt连抓", .帧 = 2, .说明 = "Ravindt", .伤害 = 50, .强度 = 1, .跟随 = "不跟随", .dx = 0,
            .宽 = 13, .深 = 3.5f, .持续 = 0.2f, .高度 = 离地(7.5f), .浮空 = {"击飞", 3, 空1}, .站立 = {"僵直", 1.8f, 地1},
            .躺地 = {"触地", 1.8f, 地1}, .击退 = {"水平击退", 1, 5, 8}, .卡肉 = 0.05f, .抖动 = {"单次", 1}, .音效 = 4,
            .火花 = {"打击", 2}}),
    通灵框({.片段 = "Ravindt连抓", .帧 = 3, .说明 = "Ravindt", .伤害 = 100, .强度 = 1, .跟随 = "跟随底座", .dx = 0,
            .宽 = 12, .深 = 3.5f, .持续 = 0.3f, .高度 = 离地(8), .浮空 = {"击飞", 6, 空2}, .站立 = {"击飞", 12, 空2},
            .躺地 = {"击飞", 12, 空2}, .击退 = {"水平击退", 1, 15, 6}, .音效 = 2, .火花 = {"打击", 4}}),
    通灵框({.片段 = "Ravindt连抓", .帧 = 4, .说明 = "Ravindt", .伤害 = 100, .强度 = 1, .跟随 = "跟随底座", .dx = 0,
            .宽 = 12, .深 = 3.5f, .持续 = 0.3f, .高度 = 离地(8), .浮空 = {"击飞", 6, 空2}, .站立 = {"击飞", 12, 空2},
            .躺地 = {"击飞", 12, 空2}, .击退 = {"水平击退", 1, 15, 6}, .音效 = 1, .火花 = {"打击", 4}}),
    通灵框({.片段 = "Ravindt连抓", .帧 = 7, .说明 = "Ravindt抓取", .伤害 = 200, .强度 = 1, .跟随 = "跟随底座",
            .dx = -2, .宽 = 10, .深 = 3.5f, .持续 = 0.2f, .高度 = 离地(7), .浮空 = {"击飞", 10, 空1},
            .站立 = {"击飞", 12, 空1}, .躺地 = {"击飞", 12, 空1}, .击退 = {"水平击退", 1, 15, 10}, .卡肉 = 0.15f,
            .抖动 = {"单次", 3}, .音效 = 2, .火花 = {"打击", 1}, .被抓 = {"击飞", 12, 空1},
            .破抓标志 = "Ravindt抓取"}),
};

// Each frame issues its own grab with a new hold: in "Ravindt抓" 抓取高度 goes 4, 7, 7, 0, 6, 0 over
// frames 1 to 6, with "躺地" as the pose at both zeros. All rows share the 抓取标志 and 破抓标志
// "Ravindt抓取", and the strikes on frame 61 and on frame 7 of the combo name the same 破抓标志.
constexpr 抓 k抓取框[] = {
    // "Ravindt抓"
    通灵抓({.片段 = "Ravindt抓", .帧 = 1, .说明 = "Ravindt抓取", .伤害 = 150, .强度 = 2, .dx = 3, .宽 = 16, .深 = 3.5f,
            .高度 = 离地(7), .对地 = true, .抓取标志 = "Ravindt抓取", .抓取高度 = 4, .受击动作 = "抓取受击1",
            .抓取时间 = 4, .破抓标志 = "Ravindt抓取", .偏移 = 1, .抖动 = {"单次", 1}, .音效 = 1, .火花 = {"打击", 1}}),
    通灵抓({.片段 = "Ravindt抓", .帧 = 2, .说明 = "Ravindt抓取", .伤害 = 0, .强度 = 2, .dx = 2, .宽 = 10, .深 = 3.5f,
            .高度 = 离地(7), .对地 = true, .抓取标志 = "Ravindt抓取", .抓取高度 = 7, .受击动作 = "抓取受击1",
            .抓取时间 = 4, .破抓标志 = "Ravindt抓取", .偏移 = 0, .抖动 = {"单次", 1}, .音效 = 1, .火花 = {"打击", 1}}),
    通灵抓({.片段 = "Ravindt抓", .帧 = 3, .说明 = "Ravindt抓取", .伤害 = 0, .强度 = 2, .dx = 2, .宽 = 10, .深 = 3.5f,
            .高度 = 离地(7), .对地 = true, .抓取标志 = "Ravindt抓取", .抓取高度 = 7, .受击动作 = "抓取受击1",
            .抓取时间 = 4, .破抓标志 = "Ravindt抓取", .偏移 = -1, .抖动 = {"单次", 1}, .音效 = 1, .火花 = {"打击", 1}}),
    通灵抓({.片段 = "Ravindt抓", .帧 = 4, .说明 = "Ravindt抓取", .伤害 = 200, .强度 = 2, .dx = 0, .宽 = 10, .深 = 3.5f,
            .高度 = 离地(7), .对地 = true, .抓取标志 = "Ravindt抓取", .抓取高度 = 0, .受击动作 = "躺地",
            .抓取时间 = 4, .破抓标志 = "Ravindt抓取", .偏移 = -4, .抖动 = {"单次", 3}, .音效 = 2, .火花 = {"打击", 1}}),
    通灵抓({.片段 = "Ravindt抓", .帧 = 5, .说明 = "Ravindt抓取", .伤害 = 150, .强度 = 2, .dx = 2, .宽 = 16, .深 = 3.5f,
            .高度 = 离地(7), .对地 = true, .抓取标志 = "Ravindt抓取", .抓取高度 = 6, .受击动作 = "抓取受击1",
            .抓取时间 = 8, .破抓标志 = "Ravindt抓取", .偏移 = 0.5f, .抖动 = {"单次", 1}, .音效 = 1, .火花 = {"打击", 1}}),
    通灵抓({.片段 = "Ravindt抓", .帧 = 6, .说明 = "Ravindt抓取", .伤害 = 50, .强度 = 2, .dx = 0, .宽 = 10, .深 = 3.5f,
            .高度 = 离地(7), .对地 = true, .抓取标志 = "Ravindt抓取", .抓取高度 = 0, .受击动作 = "躺地",
            .抓取时间 = 4, .破抓标志 = "Ravindt抓取", .偏移 = -4.5f, .抖动 = {"单次", 1}, .音效 = 1, .火花 = {"打击", 1}}),
    // "Ravindt连抓"
    通灵抓({.片段 = "Ravindt连抓", .帧 = 5, .说明 = "Ravindt抓取", .伤害 = 100, .强度 = 2, .dx = 2, .宽 = 10, .深 = 3.5f,
            .高度 = 离地(7), .对地 = true, .抓取标志 = "Ravindt抓取", .抓取高度 = 7, .受击动作 = "抓取受击1",
            .抓取时间 = 4, .破抓标志 = "Ravindt抓取", .偏移 = 0, .抖动 = {"单次", 1}, .音效 = 2, .火花 = {"打击", 1}}),
    通灵抓({.片段 = "Ravindt连抓", .帧 = 6, .说明 = "Ravindt抓取", .伤害 = 100, .强度 = 2, .dx = -2, .宽 = 12, .深 = 3.5f,
            .高度 = 离地(7), .对地 = true, .抓取标志 = "Ravindt抓取", .抓取高度 = 0, .受击动作 = "躺地",
            .抓取时间 = 4, .破抓标志 = "Ravindt抓取", .偏移 = -2, .抖动 = {"单次", 1}, .音效 = 3, .火花 = {"打击", 1}}),
};

void 抖动(抖动类型值 类型, int 参数) {
    镜头效果::抖动(类型, 参数);
}

void 反色(float 时间) {
    镜头效果::反色(时间);
}

void 径向模糊(float 强度, float 时间) {
    镜头效果::径向模糊(强度, 时间);
}

using 帧 = 帧事件行<Ravindt特效脚本>;

// Steps that spawn boxes repeat their frame number in the 生成框 call, so renumbering one means
// changing this table and the box tables together. In frame 0 of "Ravindt吸" 收链 comes before the
// box, as it could otherwise wipe out targets that box has reported. Frame 2 moves on to
// "Ravindt连抓", the path taken when the near probe has not already switched to "Ravindt抓".
const 帧 k帧表[] = {
    // "Ravindt吸": probe and pull
    {"Ravindt吸", 0, [](Ravindt特效脚本& s) { s.收链(); s.生成框("Ravindt吸", 0); }},
    {"Ravindt吸", 1, [](Ravindt特效脚本& s) { s.生成框("Ravindt吸", 1); s.挂链(); }},
    {"Ravindt吸", 2, [](Ravindt特效脚本& s) { if (s.特效动画 != nullptr) s.特效动画->Play("Ravindt连抓"); }},
    {"Ravindt吸", 3, [](Ravindt特效脚本& s) { s.生成框("Ravindt吸", 3); }},
    {"Ravindt吸", 4, [](Ravindt特效脚本& s) { s.收链(); }},
    {"Ravindt吸", 5, [](Ravindt特效脚本& s) { s.播放音效(engine::Random::Range(0, 2) == 1 ? 9 : 8); }},
    // "Ravindt抓": the grab
    {"Ravindt抓", 0, [](Ravindt特效脚本& s) { s.收链(); }},
    {"Ravindt抓", 1, [](Ravindt特效脚本& s) { s.生成框("Ravindt抓", 1); }},
    {"Ravindt抓", 2, [](Ravindt特效脚本& s) { s.生成框("Ravindt抓", 2); }},
    {"Ravindt抓", 3, [](Ravindt特效脚本& s) { s.生成框("Ravindt抓", 3); }},
    {"Ravindt抓", 4, [](Ravindt特效脚本& s) {
         // The hold drops to height 0 here, from 7 on frame 3, hence the pit and the screen
         // effects on this frame.
         s.生成框("Ravindt抓", 4);
         s.砸地坑();
         抖动("单次", 3);
         反色(0.2f);
     }},
    {"Ravindt抓", 5, [](Ravindt特效脚本& s) { s.生成框("Ravindt抓", 5); }},
    {"Ravindt抓", 6, [](Ravindt特效脚本& s) { s.生成框("Ravindt抓", 6); }},
    {"Ravindt抓", 7, [](Ravindt特效脚本& s) { s.生成框("Ravindt抓", 7); 径向模糊(3, 0.5f); }},
    {"Ravindt抓", 61, [](Ravindt特效脚本& s) { s.生成框("Ravindt抓", 61); }},
    // "Ravindt连抓": the combo
    {"Ravindt连抓", 0, [](Ravindt特效脚本& s) { s.收链(); }},
    {"Ravindt连抓", 1, [](Ravindt特效脚本& s) { s.追踪(12, 4); }},
    {"Ravindt连抓", 2, [](Ravindt特效脚本& s) { s.生成框("Ravindt连抓", 2); }},
    {"Ravindt连抓", 3, [](Ravindt特效脚本& s) { s.生成框("Ravindt连抓", 3); 径向模糊(2, 0.5f); }},
    {"Ravindt连抓", 4, [](Ravindt特效脚本& s) { s.生成框("Ravindt连抓", 4); 径向模糊(2, 0.5f); }},
    {"Ravindt连抓", 5, [](Ravindt特效脚本& s) { s.生成框("Ravindt连抓", 5); }},
    {"Ravindt连抓", 6, [](Ravindt特效脚本& s) { s.生成框("Ravindt连抓", 6); }},
    {"Ravindt连抓", 7, [](Ravindt特效脚本& s) {
         s.生成框("Ravindt连抓", 7);
         抖动("单次", 3);
         s.砸地坑();
         反色(0.1f);
     }},
};

}  // namespace

void Ravindt特效脚本::VisitFields(engine::FieldVisitor& v) {
    攻击特效脚本::VisitFields(v);
    v.Field("Ravindt吸取目标链", Ravindt吸取目标链名称);
}

void Ravindt特效脚本::Awake() {
    攻击特效脚本::Awake();
    if (Ravindt吸取目标链 == nullptr && !Ravindt吸取目标链名称.empty())
        Ravindt吸取目标链 = engine::Resources::Load(Ravindt吸取目标链名称);
}

void Ravindt特效脚本::B动画事件(int 触发帧) {
    engine::Animator* animator = 特效动画.Get();
    if (!animator) return;
    // The clip is read at the moment of the event, because frame numbers repeat between clips: 1
    // means near probe and chains in "Ravindt吸", a grab in "Ravindt抓" and the jump to an enemy in
    // "Ravindt连抓".
    执行帧事件<Ravindt特效脚本>("Ravindt帧表", k帧表, *this, animator->CurrentStateName(), 触发帧);
}

void Ravindt特效脚本::生成框(const char* 片段, int 帧) {
    const std::string clip = 片段;
    // Both tables are searched to the end and every match spawns, so one frame may carry several
    // boxes. "Ravindt抓" 4 finds only a grab row, "Ravindt抓" 7 only an attack row, and a pair in
    // neither table spawns nothing.
    for (const 行& row : k攻击框)
        if (row.帧 == 帧 && clip == row.片段) 生成攻击框(row);
    for (const 抓& row : k抓取框)
        if (row.帧 == 帧 && clip == row.片段) 生成抓取框(row);
}

void Ravindt特效脚本::挂链() {
    const engine::GameObject* chainTemplate = Ravindt吸取目标链.Get();
    if (!chainTemplate) return;
    for (const engine::Ref<Character>& handle : Ravindt吸取目标) {
        Character* target = handle.Get();
        if (!target) continue;  // gone since the probe reported it
        engine::GameObject* chain = ObjectPool::Instance().GetObject(chainTemplate);
        if (!chain) return;
        // Recorded before the link is looked up, so that 收链 also returns a chain that has no
        // Ravindt闪电脚本.
        Ravindt吸取链.emplace_back(chain);
        Ravindt闪电脚本* link = chain->GetComponent<Ravindt闪电脚本>();
        if (!link) link = chain->GetComponentInChildren<Ravindt闪电脚本>(true);
        if (!link) continue;
        link->敌方tr = target->transform();
        link->我方tr = transform();
        link->x偏差 = 攻击方向 == 1 ? 7.5f : -7.5f;
        link->y偏差 = 5.7f;
    }
}

void Ravindt特效脚本::收链() {
    // Chains that are gone or already inactive are skipped. Both lists are emptied afterwards, so
    // a second call in a row finds nothing to do.
    for (const engine::Ref<engine::GameObject>& handle : Ravindt吸取链)
        if (engine::GameObject* chain = handle.Get(); chain && chain->activeSelf()) ObjectPool::Instance().PushObject(chain);
    Ravindt吸取链.clear();
    Ravindt吸取目标.clear();
}

void Ravindt特效脚本::砸地坑() {
    const engine::Vec3 root = 底座变换()->position();
    // The pit lies 5 units behind the root, against the facing: with the root at x 10 it is at 5
    // for facing 1 and at 15 for facing -1.
    生成纯特效({.特效 = 通用特效(0), .生成位置 = {root.x - 5.0f * static_cast<float>(攻击方向), root.y}, .生成大小 = {1.5f, 1.5f},
           .水平方向 = 攻击方向, .动画 = "砸地坑", .绑定特效 = this});
}

void Ravindt特效脚本::命中回调(const std::string& 回调效果, Character*, Character* 命中目标) {
    if (回调效果 == "Ravindt吸检测对方") {
        if (命中目标) Ravindt吸取目标.emplace_back(命中目标);
    } else if (回调效果 == "Ravindt抓检测对方") {
        // The near probe stays out for 0.85 s, so this can come at any time in that span and takes
        // over from whichever clip is playing.
        if (engine::Animator* animator = 特效动画.Get()) animator->Play("Ravindt抓");
    }
}

// No row of k抓取框 names a callback, so there is nothing to react to here.
void Ravindt特效脚本::抓取回调(const std::string&, Character*, Character*) {}

// Snaps the whole effect onto the nearest fighter of the other side if that one lies inside the
// given box; a 归属 other than the two sides does nothing.
void Ravindt特效脚本::追踪(float 追踪x, float 追踪y) {
    std::string enemy;
    if (归属 == "己方")
        enemy = "敌方";
    else if (归属 == "敌方")
        enemy = "己方";
    else
        return;
    engine::Transform* root = 底座变换();
    const engine::Vec3 r = root->position();
    // The start value doubles as the search radius: fighters beyond 100 are never chosen. With <=
    // a later fighter at the same distance replaces an earlier one.
    float best = 100;
    bool found = false;
    engine::Vec3 target;
    for (Character* fighter : world()->FindObjectsOfType<Character>()) {
        if (fighter->角色归属 != enemy || fighter->底座位置 == nullptr) continue;
        const engine::Vec3 b = fighter->底座位置->position();
        const float d = std::hypot(b.x - r.x, b.y - r.y);
        if (d <= best) {
            best = d;
            target = b;
            found = true;
        }
    }
    if (!found) return;
    // Only the nearest fighter is tested. With 追踪(12, 4) one at offset (10, 3) is reached, while
    // one at (3, 5) keeps the root in place even if another stands at (10, 3), since 5.8 is nearer
    // than 10.4.
    if (std::fabs(target.x - r.x) <= 追踪x && std::fabs(target.y - r.y) <= 追踪y) root->SetPosition({target.x, target.y, 0});
}
