/*
 * Runs a pooled cannon shell from its animation: clip name and frame number pick an event, which
 * spawns a hit box from a constexpr row. A barrage shell repeats the flight part of its clip,
 * counted by 一技能循环次数, then bursts and clears its counters. A hit reported through 命中回调 cuts that
 * loop short by moving the clip on. The special shells use neither counter nor callback.
 */
#include "battle/镜头效果.h"
#include "roster/variants/Morrik/Morrik特效脚本.h"

#include "engine/Animator.h"
#include "engine/ComponentRegistry.h"
#include "fighter/帧事件表.h"
#include "fighter/攻击框行.h"

ENGINE_REGISTER_COMPONENT(Morrik特效脚本);

namespace {

using 行 = 攻击框行;
using S = Morrik特效脚本;

constexpr 行::高度带 离地(float h) { return {false, 0, h}; }
constexpr 行::状态效果 k无{"暂无", 0, "受击动作"};

// Hit sound 0, no shake, no pull.
constexpr 行 B(const char* L, int 伤害, int 强度, 框跟随值 跟随, float dx, float 宽, float 深, float 高, float 持续,
              行::状态效果 浮空, 行::状态效果 站立, 行::状态效果 躺地, float 击退速度, float 卡肉, const char* 回调) {
    // One label fills both 说明 and 给豆类型. Designated initialisers must keep the declaration order of
    // 攻击框行; fields not named here keep their defaults.
    行 r{.说明 = L, .给豆类型 = L, .伤害 = 伤害, .强度 = 强度, .跟随 = 跟随, .dx = dx, .宽 = 宽, .深 = 深, .持续 = 持续,
         .高度 = 离地(高), .浮空 = 浮空, .站立 = 站立, .躺地 = 躺地, .击退 = {"水平击退", 1, 击退速度, 10}, .卡肉 = 卡肉,
         .音效 = 0, .被抓 = k无, .命中回调 = 回调};
    return r;
}

constexpr 行 k小炮飞 = B("一技能", 20, 1, "跟随底座", 0, 3, 2, 4.3f, 0.3f, {"击飞", 2, "空中受击1"},
                         {"僵直", 1, "地面受击2"}, k无, 1, 0, "一技能命中检测");
constexpr 行 k小炮爆 = B("一技能", 100, 0, "跟随底座", 0.2f, 3.8f, 2.3f, 5, 0.2f, {"击飞", 4, "空中受击1"},
                         {"僵直", 1.3f, "地面受击1"}, k无, 1, 0.1f, "暂无");
constexpr 行 k大炮飞 = B("一技能", 50, 1, "跟随底座", -0.5f, 5, 2.3f, 5, 0.4f, {"击飞", 3, "空中受击1"},
                         {"僵直", 1.2f, "地面受击1"}, {"击飞", 3, "空中受击1"}, 1, 0, "一技能命中检测");
constexpr 行 k大炮爆 = B("一技能", 150, 0, "跟随底座", 0.2f, 6, 2.6f, 5.5f, 0.2f, {"击飞", 7, "空中受击1"},
                         {"僵直", 1.6f, "地面受击2"}, {"击飞", 10, "空中受击1"}, 2, 0.15f, "暂无");
constexpr 行 特殊炮(const char* L, bool 爆) {
    return 爆 ? B(L, 100, 0, "不跟随", 0.5f, 5, 2.2f, 4, 0.2f, {"击飞", 7, "空中受击1"}, {"僵直", 1.6f, "地面受击2"},
                  {"击飞", 9, "空中受击1"}, 3, 0.1f, "暂无")
              : B(L, 50, 1, "不跟随", 0, 4, 2, 7, 0.3f, {"浮空", 2, "空中受击1"}, {"僵直", 0.8f, "地面受击1"}, k无, 1, 0,
                  "暂无");
}
// Index 0 is the box of frame 1 (50 damage), index 1 the burst of frame 2 (100), so this order
// must match the table.
constexpr 行 k特殊1[] = {特殊炮("一技能", false), 特殊炮("一技能", true)};
constexpr 行 k特殊2[] = {特殊炮("二技能", false), 特殊炮("二技能", true)};

using 镜头效果::抖动;

// A flight run of a barrage shell: travel on the first run only, then the flight box.
void 飞行(S& s, float 距离, float 速度, const 行& box) {
    if (s.一技能循环次数 == 0) {
        s.水平移动(距离, 速度);
        s.是否飞行物 = true;
    }
    s.生成攻击框(box);
}
void 再飞(S& s, const char* clip) {
    // The counter goes 0 to 1 to 2, restarting the clip both times; at 2 the clip plays on into
    // frame 3, the burst. That gives three flight runs, with a new flight box on each.
    if (s.一技能循环次数 > 1) return;
    s.一技能循环次数 += 1;
    s.特效转阶段(clip, 0);
}
void 爆(S& s, const 行& box, int 抖) {
    s.播放音效(0);
    s.一技能循环次数 = 0;
    s.一技能是否命中 = false;
    s.生成攻击框(box);
    抖动("单次", 抖);
}

const 帧事件行<S> k帧表[] = {
    {"一技能小炮", 1, [](S& s) { 飞行(s, 17, 22, k小炮飞); }},
    {"一技能小炮", 2, [](S& s) { 再飞(s, "一技能小炮"); }},
    {"一技能小炮", 3, [](S& s) { 爆(s, k小炮爆, 1); }},
    {"一技能大炮", 1, [](S& s) { 飞行(s, 19, 30, k大炮飞); }},
    {"一技能大炮", 2, [](S& s) { 再飞(s, "一技能大炮"); }},
    {"一技能大炮", 3, [](S& s) { 爆(s, k大炮爆, 2); }},
    {"特殊技炮1", 1, [](S& s) { s.是否飞行物 = true; s.生成攻击框(表行(k特殊1, 0)); }},
    {"特殊技炮1", 2, [](S& s) { s.播放音效(0); s.生成攻击框(表行(k特殊1, 1)); 抖动("单次", 1); }},
    {"特殊技炮2", 1, [](S& s) { s.是否飞行物 = true; s.生成攻击框(表行(k特殊2, 0)); }},
    {"特殊技炮2", 2, [](S& s) { s.播放音效(0); s.生成攻击框(表行(k特殊2, 1)); 抖动("单次", 1); }},
};

}  // namespace

void Morrik特效脚本::OnEnable() {
    攻击特效脚本::OnEnable();
    // A shell put away with the counter at 2 would otherwise skip its travel on the next use and
    // burst after one run.
    一技能是否命中 = false;
    一技能循环次数 = 0;
}

void Morrik特效脚本::B动画事件(int 触发帧) {
    engine::Animator* animator = 特效动画.Get();
    if (!animator) return;
    执行帧事件<S>("Morrik特效帧表", k帧表, *this, animator->CurrentStateName(), 触发帧);
}

void Morrik特效脚本::命中回调(const std::string& 回调效果, Character*, Character*) {
    // The flag lets one report through when a flight box touches several targets. Burst rows carry
    // "暂无" and stop here.
    if (回调效果 != "一技能命中检测" || 一技能是否命中) return;
    一技能是否命中 = true;
    水平移动(0.1f, 1);
    engine::Animator* animator = 特效动画.Get();
    const std::string clip = animator ? animator->CurrentStateName() : std::string();
    // Entering at 5 instead of 0 keeps the flight run from being replayed.
    if (clip == "一技能大炮" || clip == "一技能小炮") 特效转阶段(clip, 5);
}
