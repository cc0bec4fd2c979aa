/*
 * Plays out Harvolt's spawned objects: B动画事件 reads the animator's current state and runs the
 * matching row, which spawns boxes, moves the object or jumps within its clip. Wind and pit find
 * each other through 特殊功能, a tag set while the wind flies or the pit burns and cleared when that
 * phase ends. The wind can end by hitting, by running out or by meeting a pit, and 风是否爆炸 records
 * that one of these has happened. Both counters are reset whenever the object is enabled.
 */
#include "battle/镜头效果.h"
#include "roster/organisation/Harvolt/Harvolt技能特效脚本.h"

#include "engine/Animator.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/TriggerArea.h"
#include "fighter/Character.h"
#include "fighter/帧事件表.h"
#include "fighter/抓取框行.h"
#include "fighter/攻击框.h"
#include "fighter/攻击框行.h"

ENGINE_REGISTER_COMPONENT(Harvolt技能特效脚本);

namespace {

using 行 = 攻击框行;
using 抓 = 抓取框行;
using 效 = 攻击框行::状态效果;
using S = Harvolt技能特效脚本;

constexpr 行::高度带 离地(float h) { return {false, 0, h}; }
constexpr 效 飞(float a) { return {"击飞", a, "空中受击1"}; }
constexpr 效 浮(float a) { return {"浮空", a, "空中受击1"}; }
// Used by the wind's probe box, which does no damage and serves to report a hit.
constexpr 效 检(float a) { return {"检测", a, "空中受击1"}; }
constexpr 效 k无{"暂无", 0, "受击动作"};

constexpr 行 B(const char* 说明, int 伤害, int 强度, 框跟随值 跟随, float dx, float 宽, float 深, float 高, float 持续,
              效 浮空, 效 站立, 效 躺地, int 击强, float 击速, float 击阻, int 音, 行::类型参数 火花) {
    行 r{.说明 = 说明, .给豆类型 = "二技能", .伤害 = 伤害, .强度 = 强度, .跟随 = 跟随, .dx = dx, .宽 = 宽, .深 = 深,
         .持续 = 持续, .高度 = 离地(高), .浮空 = 浮空, .站立 = 站立, .躺地 = 躺地, .击退 = {"水平击退", 击强, 击速, 击阻},
         .音效 = 音, .火花 = 火花, .被抓 = k无};
    return r;
}
constexpr 行 豆(行 r, const char* k) { r.给豆类型 = k; return r; }
constexpr 行 肉(行 r, float a) { r.卡肉 = a; return r; }
constexpr 行 抖(行 r, 抖动类型值 k, int n) { r.抖动 = {k, n}; return r; }
constexpr 行 吸(行 r, const char* k, float 位置, float 时间, float 速度) { r.吸附 = {k, 位置, 时间, 速度}; return r; }
constexpr 行 红(行 r) { r.命中滤镜 = "闪红"; return r; }
constexpr 行::类型参数 打(int n) { return {"打击", n}; }
constexpr 行::类型参数 火{"属性", 1};

constexpr 行 k炸气 = 抖(肉(B("二技能", 200, 1, "不跟随", 0, 14, 2, 7.5f, 0.15f, 飞(8), 飞(13), 飞(13), 1, 15, 10, 1, 打(5)), 0.25f), "两次", 2);
// Holds the target at a fixed spot for k手击, whose 破抓标志 must repeat this 抓取标志. Together they deal
// 600 + 200 = 800 base damage.
constexpr 抓 k手抓{.说明 = "一技能", .给豆类型 = "一技能", .伤害 = 600, .强度 = 2, .跟随 = "跟随底座", .宽 = 6, .深 = 2,
                  .高度 = 离地(10), .对地 = true, .抓取标志 = "Ivrand一技能2段抓取", .对抓取效果 = "固定抓取", .抓取高度 = 5,
                  .受击动作 = "空中受击1", .抓取时间 = 2, .破抓标志 = "暂无", .偏移 = 0, .抖动 = {"两次", 2}, .音效 = 3,
                  .火花 = 打(4), .持续 = 0.2f, .击退 = {"急停", 2, 15, 5}};
constexpr 行 k手击 = [] {
    // Built in a lambda because two fields have no wrapper here. Only 被抓 gets a reaction, so the
    // blow launches the target that the hand is holding.
    行 r = 豆(抖(肉(B("一技能", 200, 1, "跟随底座", 0, 6, 2, 6, 0.2f, k无, k无, k无, 1, 5, 10, 0, 打(4)), 0.2f), "单次", 1), "一技能");
    r.被抓 = 飞(10);
    r.破抓标志 = "Ivrand一技能2段抓取";
    return r;
}();
constexpr 行 k火1 = 红(抖(肉(吸(B("二技能", 90, 1, "跟随底座", 7.7f, 16.5f, 2, 6, 0.2f, 浮(2.5f), 飞(10), 飞(10), 1, 2, 10, 1, 火), "水平吸附", 3, 0.1f, 25), 0.05f), "单次", 1));
constexpr 行 k火2 = 红(抖(吸(B("二技能", 110, 1, "跟随底座", 9.6f, 18.5f, 2, 6, 0.2f, 浮(2.5f), 飞(10), 飞(10), 1, 2, 10, 1, 火), "水平吸附", 2, 0.1f, 15), "单次", 1));
constexpr 行 k火坑 = 红(抖(B("二技能2段", 30, 0, "跟随底座", 0, 12, 2, 2, 0.15f, 飞(3), 飞(4), 飞(4), 0, 1, 15, 1, 火), "单次", 1));
constexpr 行 k风检 = [] {
    // The probe deals 0 damage and has its knockback cleared; its job is the 风命中 callback, which
    // leads to the 700 damage of k风爆.
    行 r = B("二技能", 0, 1, "跟随底座", 0, 4, 2.5f, 7, 0.5f, 检(3.5f), 检(5), 检(5), 1, 0, 0, 0, {});
    r.击退 = {};
    r.命中回调 = "风命中";
    return r;
}();
constexpr 行 k风爆 = 肉(B("二技能", 700, 1, "跟随底座", 0, 10, 3, 9, 0.2f, 飞(12), 飞(14), 飞(14), 1, 5, 10, 2, 打(4)), 0.2f);
constexpr 行 火风(int 伤害) {
    return 红(抖(吸(B("二技能", 伤害, 1, "跟随底座", -0.75f, 12, 3, 8, 0.2f, 浮(3), 飞(10), 飞(10), 1, 2, 10, 1, 火), "中心吸附", 1, 0.1f, 15), "单次", 1));
}
constexpr 行 k火风1 = 火风(120);
constexpr 行 k火风2 = 火风(130);
// The last of three pulses, 120 + 130 + 150 = 400. The first two pull towards the centre and this
// one throws out.
constexpr 行 k火风3 = 红(抖(肉(B("二技能", 150, 1, "跟随底座", -0.75f, 12, 3, 8, 0.2f, 飞(13), 飞(15), 飞(15), 1, 3, 10, 2, 火), 0.25f), "定格", 1));

using 镜头效果::抖动;
using 镜头效果::波动;

// The fire's pit 11.5 ahead: a new object of this class, owned by the fighter.
void 火坑(S& s) {
    // Spawning through the fighter gives the pit the same 绑定角色 as the wind, which OnBoxEnter
    // requires. Without an owner there is no pit.
    Character* owner = s.绑定角色.Get();
    const engine::Transform* root = s.底座变换();
    if (!owner || !root) return;
    const engine::Vec3 p = root->position();
    owner->生成攻击特效(owner->技能特效(1), {p.x + 11.5f * static_cast<float>(s.攻击方向), p.y}, {1, 1}, s.攻击方向,
                        "二技能火坑", owner, s.归属, "暂无", 0);
}

const 帧事件行<S> k帧表[] = {
    {"二技能炸气", 1,
     [](S& s) {
         抖动("上下", 2);
         波动(0.4f, 30);
         抖动("上下", 2);
         s.生成攻击框(k炸气);
     }},
    {"一技能手", 1, [](S& s) { 抖动("上下", 2); s.生成抓取框(k手抓); }},
    {"一技能手", 2, [](S& s) { s.生成攻击框(k手击); }},
    {"二技能火", 1, [](S& s) { s.生成攻击框(k火1); }},
    {"二技能火", 2, [](S& s) { s.生成攻击框(k火2); }},
    {"二技能火", 3, [](S& s) { 火坑(s); }},
    {"二技能火坑", 0,
     [](S& s) {
         // Must stay outside the part repeated from frame 6: resetting the count inside the loop
         // would keep the pit burning for ever.
         s.火坑循环计数 = 0;
         s.特效单次限位(0);
         s.生成攻击框(k火坑);
         s.特殊功能 = "Kravinn火";
     }},
    {"二技能火坑", 1, [](S& s) { s.生成攻击框(k火坑); }},
    {"二技能火坑", 2,
     [](S& s) {
         // Allows five jumps back, so the looped part plays six times before the clip runs on to
         // event 3, which clears the tag.
         if (s.火坑循环计数 >= 5) return;
         s.火坑循环计数 += 1;
         s.特效转阶段("二技能火坑", 6);
     }},
    {"二技能火坑", 3, [](S& s) { s.特殊功能 = "暂无"; }},
    {"二技能风", 1,
     [](S& s) {
         s.播放音效(0);
         s.风是否爆炸 = false;
         s.特效限位 = true;
         s.是否飞行物 = true;
         s.特殊功能 = "Kravinn风";
     }},
    {"二技能风", 11, [](S& s) { s.生成攻击框(k风检); s.水平移动(19, 30); }},
    {"二技能风", 2,
     [](S& s) {
         // The flight ended without a hit. Clearing the tag stops a late merge with a pit, and the
         // flag stops a late hit from jumping the clip.
         s.特殊功能 = "暂无";
         s.水平移动(0.1f, 20);
         s.风是否爆炸 = true;
     }},
    {"二技能风", 3,
     [](S& s) {
         s.播放音效(1);
         抖动("上下", 2);
         s.生成攻击框(k风爆);
         抖动("两次", 2);
     }},
    {"二技能火风", 1,
     [](S& s) {
         s.播放音效(2);
         s.播放音效(0);
         s.水平移动(5.5f, 10);
         s.生成攻击框(k火风1);
     }},
    {"二技能火风", 2, [](S& s) { s.生成攻击框(k火风2); }},
    {"二技能火风", 3, [](S& s) { s.生成攻击框(k火风3); 抖动("上下", 2); }},
};

}  // namespace

// An object may be enabled again after earlier use, so what the last run left behind is cleared.
void Harvolt技能特效脚本::OnEnable() {
    攻击特效脚本::OnEnable();
    火坑循环计数 = 0;
    风是否爆炸 = false;
}

void Harvolt技能特效脚本::B动画事件(int 触发帧) {
    engine::Animator* animator = 特效动画.Get();
    if (!animator) return;
    执行帧事件<S>("Harvolt特效帧表", k帧表, *this, animator->CurrentStateName(), 触发帧);
}

void Harvolt技能特效脚本::命中回调(const std::string& 回调效果, Character*, Character*) {
    // The probe may touch several targets; the first hit stops the wind and jumps to frame 18, and
    // later ones are ignored.
    if (回调效果 != "风命中" || 风是否爆炸) return;
    特殊功能 = "暂无";
    风是否爆炸 = true;
    水平移动(0.1f, 20);
    特效转阶段("二技能风", 18);
}

// A flying wind that touches a box of the same fighter's burning pit becomes the fire-wind.
void Harvolt技能特效脚本::OnBoxEnter(engine::TriggerArea* other) {
    攻击特效脚本::OnBoxEnter(other);
    if (特殊功能 != "Kravinn风" || !other) return;
    攻击框* box = other->gameObject()->GetComponentInChildren<攻击框>();
    if (!box) return;
    攻击特效脚本* pit = box->当前特效();
    // The pit must belong to the same fighter and still carry its burning tag.
    if (!pit || pit == this || box->绑定角色.Get() != 绑定角色.Get() || pit->特殊功能 != "Kravinn火") return;
    // Set before the clip changes, so a hit from the probe box still in flight cannot pull the
    // fire-wind back into 二技能风.
    风是否爆炸 = true;
    特殊功能 = "暂无";
    特效转阶段("二技能火风", 0);
}
