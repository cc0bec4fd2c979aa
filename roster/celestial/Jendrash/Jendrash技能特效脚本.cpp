// Jendrash's effect objects: the frame events of their clips, one row per (clip, label), the boxes
// those rows spawn and the objects' hit and grab callbacks. Places are measured from the object's
// root along its facing; every box is bound to the object and owned by the fighter.
#include "roster/celestial/Jendrash/Jendrash技能特效脚本.h"

#include "battle/战斗通用事件.h"
#include "battle/镜头效果.h"
#include "engine/Animator.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SpriteView.h"
#include "engine/Transform.h"
#include "fighter/Character.h"
#include "fighter/帧事件表.h"
#include "fighter/抓取框行.h"
#include "fighter/攻击框行.h"
#include "state/MyTools.h"

// The execution order to keep in mind is: a clip's frame event reaches B动画事件, which picks the row
// in k帧表, and the row spawns the box. If that box lands, its 命中回调 or 抓取回调 string comes back to
// this object, where it may change the clip and so the rows that run next.
ENGINE_REGISTER_COMPONENT(Jendrash技能特效脚本);

namespace {

using namespace 镜头效果;
using E = Jendrash技能特效脚本;
using 行 = 攻击框行;
using 抓 = 抓取框行;
using 效 = 攻击框行::状态效果;

// Both macros expand to designated initializers. C++ wants designators in declaration order, so in
// a row they must stand where .高度 and .击退 fall among the fields of 攻击框行.
#define 带(lo, hi) .高度 = {false, lo, hi}
#define 退(s, v, d) .击退 = {"水平击退", s, v, d}

// One launch entry of the given strength. The rows use it for .浮空, .站立, .躺地 and .被抓 alike, so a
// row can throw a standing target harder than one already in the air, as k3 does with 16 against
// 14.
constexpr 效 飞(float p, const char* a = "空中受击1") { return {"击飞", p, a}; }
constexpr 行::抖动参数 单次2{"单次", 2}, 两次1{"两次", 1}, 两次3{"两次", 3};
constexpr 行::类型参数 打击4{"打击", 4};
constexpr const char* k一棒 = "Jendrash一技能黑棒抓取";
constexpr const char* k子棒 = "Jendrash子技能黑棒抓取";
constexpr const char* k坠 = "Jendrash奥义1段抓取";
constexpr const char* k地 = "Jendrash奥义地面抓取";

// Takes the row by value and returns the changed copy, so it can wrap a whole row inside a
// constexpr definition. The attack rows below pass through it directly or through 棒击 and 坠击; a new
// row written without it would keep the default follow mode.
constexpr 行 随(行 r) {
    r.跟随 = "跟随底座";
    return r;
}

// A fixed grab of these objects: grounded targets too, no knock-back, flash "闪黑".
constexpr 抓 G(const char* 说明, const char* 豆, int 伤害, float dx, float 宽, float 深, float hi, const char* 标志, float 高,
              const char* 动作, float 时间, float 偏移, const char* 破抓, 行::抖动参数 抖动, int 音效,
              const char* 抓取回调 = "暂无", bool 跟随 = false, float 持续 = 0.2f) {
    抓 r{};
    r.说明 = 说明;
    r.给豆类型 = 豆;
    r.伤害 = 伤害;
    r.强度 = 2;
    // Grabs stay where they were spawned unless the row asks otherwise. The rods thrown by the
    // sub-skill (k8, k9, k11) and the falling blocks (k13, k15, k17) pass true, because their
    // object may still be moving.
    r.跟随 = 跟随 ? 框跟随方式::跟随底座 : 框跟随方式::不跟随;
    r.dx = dx;
    r.宽 = 宽;
    r.深 = 深;
    r.高度 = {false, 0, hi};
    r.对地 = true;
    r.抓取标志 = 标志;
    r.对抓取效果 = "固定抓取";
    r.抓取高度 = 高;
    r.受击动作 = 动作;
    r.抓取时间 = 时间;
    r.偏移 = 偏移;
    r.破抓标志 = 破抓;
    r.击退 = {"暂无", 0, 0, 0};
    r.抖动 = 抖动;
    r.音效 = 音效;
    r.命中滤镜 = "闪黑";
    r.抓取回调 = 抓取回调;
    r.持续 = 持续;
    return r;
}

// The rod's follow-up blow on a held target (rows 5, 7, 10 and 22).
constexpr 行 棒击(const char* 豆, const char* 破抓, float 宽, float hi) {
    // The effect is given under .被抓 alone, with no entry for standing, lying or airborne targets.
    // 破抓 has to repeat the 抓取标志 of the grab before it: k5 answers k4 through k一棒, while k7, k10
    // and k22 answer their grabs through k子棒.
    return 随({.说明 = "一技能抓取", .给豆类型 = 豆, .伤害 = 100, .强度 = 1, .宽 = 宽, .深 = 2, .持续 = 0.2f, 带(0, hi), 退(1, 10, 10), .卡肉 = 0.15f, .抖动 = 两次1, .音效 = 0, .火花 = 打击4,
               .被抓 = 飞(15), .破抓标志 = 破抓, .命中滤镜 = "闪黑"});
}

// First of the fireball's three boxes: it lifts airborne targets a little and pulls them to the
// centre, so that k2 and then the heavy k3 can still reach them.
constexpr 行 k1 = 随({.说明 = "普攻", .给豆类型 = "一技能", .伤害 = 100, .强度 = 1, .dx = -1, .宽 = 9, .深 = 2, .持续 = 0.15f,
                     带(3, 13), .浮空 = {"浮空", 4, "空中受击1"}, 退(1, 10, 15), .卡肉 = 0.1f, .音效 = 0,
                     .吸附 = {"中心吸附", 3.5f, 0.15f, 40}});
constexpr 行 k2 = 随({.说明 = "普攻", .给豆类型 = "一技能", .伤害 = 100, .强度 = 1, .dx = -1, .宽 = 9, .深 = 2, .持续 = 0.15f,
                     带(0, 10), .浮空 = {"浮空", 1.5f, "空中受击1"}, .站立 = 飞(6), .躺地 = 飞(6), 退(1, 10, 15),
                     .卡肉 = 0.1f, .音效 = 0, .吸附 = {"中心吸附", 3.5f, 0.15f, 40}});
// The final burst does five times the damage of k1 or k2 and has no pull. Its callback "火球命中" is
// what reports the hit to the fighter.
constexpr 行 k3 = 随({.说明 = "普攻", .给豆类型 = "普攻", .伤害 = 500, .强度 = 1, .宽 = 11.5f, .深 = 2.5f, .持续 = 0.2f,
                     带(0, 10), .浮空 = 飞(14), .站立 = 飞(16), .躺地 = 飞(16), 退(1, 10, 10), .卡肉 = 0.2f, .音效 = 1,
                     .火花 = {"属性", 1}, .被抓 = 飞(16), .破抓标志 = "Jendrash一技能抓取", .命中回调 = "火球命中"});
constexpr 抓 k4 = G("一技能抓取", "一技能", 300, 0, 8, 2, 10, k一棒, 0.1f, "地面受击2", 2, 0, "Jendrash一技能抓取", 单次2, 2);
constexpr 行 k5 = 棒击("一技能", k一棒, 8, 8);
constexpr 抓 k6 = G("一技能抓取", "秘卷", 300, 0, 8, 2, 10, k子棒, 0.1f, "地面受击2", 2.5f, 0, k子棒, 单次2, 2, "黑棒命中检测");
constexpr 行 k7 = 棒击("秘卷", k子棒, 8, 8);
// The travelling catch, shared in purpose with k11: its callback "子技能命中检测" moves the object on to
// the later part of the ground clip. k9 then takes hold again there without a callback, so the
// switch can't repeat, and k10 ends the hold.
constexpr 抓 k8 = G("二技能抓取", "二技能", 300, 0, 8, 2, 6, k子棒, 0.5f, "抓取受击2", 2, 0, k子棒, 单次2, 0, "子技能命中检测",
                   true, 0.3f);
constexpr 抓 k9 = G("二技能抓取", "二技能", 300, 0, 8, 2, 6, k子棒, 0.6f, "抓取受击2", 2, 0, k子棒, {}, 2, "暂无", true);
constexpr 行 k10 = 棒击("二技能", k子棒, 8, 7);
constexpr 抓 k11 = G("二技能抓取", "二技能", 300, 0, 8, 2, 12, k子棒, 0.5f, "抓取受击2", 2, 0, k子棒, 单次2, 0, "子技能命中检测",
                    true, 0.3f);
constexpr 行 k12 = 随({.说明 = "二技能", .给豆类型 = "二技能", .伤害 = 800, .强度 = 1, .宽 = 21, .深 = 5.5f, .持续 = 0.2f,
                      带(0, 15), .浮空 = 飞(15), .站立 = 飞(17), .躺地 = 飞(17), 退(1, 15, 15), .卡肉 = 0.45f, .音效 = 3,
                      .命中滤镜 = "闪黑"});
constexpr 抓 k13 = G("奥义", "奥义", 600, 0, 12, 2, 10, k坠, 0.1f, "空中受击1", 2.5f, 0, k坠, {}, 1, "暂无", true);
// The blow that follows each falling-block grab. The three blocks differ in reach and launch, and
// all of them slow the victim through "玄方坠命中".
constexpr 行 坠击(const char* 说明, float 宽, float 深, float 飞起) {
    return 随({.说明 = 说明, .给豆类型 = "奥义", .伤害 = 200, .强度 = 1, .宽 = 宽, .深 = 深, .持续 = 0.2f, 带(0, 8),
               退(1, 15, 15), .卡肉 = 0.2f, .抖动 = 两次3, .音效 = 1, .被抓 = 飞(飞起), .破抓标志 = k坠, .命中滤镜 = "闪黑",
               .命中回调 = "玄方坠命中"});
}
constexpr 行 k14 = 坠击("二技能", 10, 2, 13);
constexpr 抓 k15 = G("奥义", "奥义", 800, 0, 14, 3, 10, k坠, 0.1f, "空中受击1", 2.5f, 0, "Jendrash5a抓取", {}, 1, "暂无", true);
constexpr 行 k16 = 坠击("二技能", 12, 2.5f, 13);
constexpr 抓 k17 = G("奥义", "奥义", 1200, 0, 18, 4, 10, k坠, 0.1f, "空中受击1", 2.5f, 0, k一棒, {}, 1, "暂无", true);
constexpr 行 k18 = 坠击("奥义", 15, 4, 15);
constexpr 抓 k19 = G("一技能抓取", "秘卷", 200, -0.5f, 12, 2.8f, 10, k子棒, 0.1f, "地面受击2", 3, 0.5f, k子棒, 单次2, 2,
                    "黑棒命中检测");
constexpr 抓 k20 = G("一技能抓取", "秘卷", 150, -0.5f, 12, 2.8f, 10, k子棒, 0.1f, "地面受击1", 3, 0.5f, k子棒, 单次2, 2);
constexpr 抓 k21 = G("一技能抓取", "秘卷", 150, 0, 10, 2.8f, 7, k子棒, 0.1f, "地面受击2", 3, 0, k子棒, 单次2, 2, "暂无", false,
                    0.15f);
constexpr 行 k22 = 棒击("秘卷", k子棒, 10, 8);
constexpr 抓 k23 = G("奥义", "奥义", 150, 0, 28, 6, 12, k地, 0.1f, "空中受击1", 2, 8, k地, {}, 1);
// The second ground grab asks for a 6 s hold where k23 asks for 2 s, which bridges the long part
// of the clip up to k25. k25 names k地 as its 破抓标志, so renaming that flag in one row would separate
// the hold from its release.
constexpr 抓 k24 = G("奥义", "奥义", 200, 0, 32, 7, 12, k地, 0.1f, "空中受击1", 6, 0, k地, {}, 0);
constexpr 行 k25 = 随({.说明 = "奥义", .给豆类型 = "奥义", .伤害 = 500, .强度 = 1, .宽 = 50, .深 = 8, .持续 = 0.2f, 带(0, 13),
                      .浮空 = 飞(13), .站立 = 飞(15), .躺地 = 飞(15), 退(1, 15, 15), .卡肉 = 0.2f, .抖动 = {"定格", 1},
                      .音效 = 3, .被抓 = 飞(15), .破抓标志 = k地});
constexpr 行 k26 = 随({.说明 = "奥义", .给豆类型 = "奥义", .伤害 = 150, .强度 = 1, .宽 = 55, .深 = 8, .持续 = 0.2f, 带(0, 13),
                      .浮空 = {"浮空", 4, "空中受击1"}, .站立 = 飞(6), .躺地 = 飞(6), 退(1, 6, 10), .抖动 = 单次2, .音效 = 2});
constexpr 行 k27 = 随({.说明 = "奥义", .给豆类型 = "奥义", .伤害 = 200, .强度 = 1, .宽 = 55, .深 = 8, .持续 = 0.2f, 带(0, 13),
                      .浮空 = 飞(12), .站立 = 飞(14), .躺地 = 飞(14), 退(1, 25, 5), .卡肉 = 0.15f, .抖动 = {"两次", 2},
                      .音效 = 3});

// A close-up without limits at (0, dy) from the root.
void 特写(E& e, float dy, float v, float t, float z, float s) {
    // Without the battle event object the close-up is skipped and the rest of the row still runs.
    // The focus keeps the root's x, adds dy to its y and sets z to 0.
    战斗通用事件* d = 战斗通用事件::Instance.Get();
    if (!d) return;
    const engine::Vec3 p = e.根位置();
    d->镜头特写不限位({p.x, p.y + dy, 0}, v, t, z, s);
}

// Writes flipX for both facings instead of setting it just when facing left, because a pooled
// object may still carry the flip of its last use.
void 文字翻转(E& e) {
    const bool flip = e.攻击方向 == -1;
    if (flip) engine::Log::Info("文字翻转");
    for (engine::SpriteView* s : {e.文字贴图.Get(), e.文字贴图2.Get()})
        if (s) s->flipX = flip;
}

// Rows are matched by clip name and label, so a clip renamed in the animator silently loses its
// boxes until its rows are renamed too. The lambdas capture nothing and act through the object
// passed in; clamping, sounds and shakes stand in the same row as the box they belong to.
const 帧事件行<E> k帧表[] = {
    {"一技能火球", 1, [](E& e) { e.是否飞行物 = true; e.水平移动(9, 40); e.生成攻击框(k1); }},
    {"一技能火球", 2, [](E& e) { e.限位一次(); e.生成攻击框(k2); }},
    {"一技能火球", 3, [](E& e) { e.限位一次(); e.生成攻击框(k3); 抖动("定格", 1); 抖动("上下", 2); }},
    {"一技能黑棒", 1, [](E& e) { e.限位一次(); e.播放音效(0); 抖动("上下", 2); e.生成抓取框(k4); }},
    {"一技能黑棒", 2, [](E& e) { e.播放音效(2); e.生成攻击框(k5); }},
    {"秘卷黑棒", 1, [](E& e) { e.限位一次(); e.播放音效(0); 抖动("上下", 2); e.生成抓取框(k6); }},
    {"秘卷黑棒", 2, [](E& e) { e.播放音效(2); e.生成攻击框(k7); }},
    {"子技能黑棒地面", 1,
     [](E& e) {
         // The counter trigger reads this flag from the effect bound to a box, so it decides
         // whether the rod is treated there as a projectile or as a technique.
         e.是否飞行物 = true;
         // Opens the catch window. It must be cleared before the box spawns: a value left true by
         // an earlier throw would make 抓取回调 return at once. Label 2 sets it again, so a rod that
         // caught nobody by then can no longer switch clips.
         e.子技能是否命中 = false;
         e.水平移动(18, 70);
         e.生成抓取框(k8);
     }},
    {"子技能黑棒地面", 2, [](E& e) { e.子技能是否命中 = true; }},
    {"子技能黑棒地面", 3, [](E& e) { e.播放音效(0); 抖动("上下", 2); 抖动("定格", 1); e.生成抓取框(k9); }},
    {"子技能黑棒地面", 4, [](E& e) { e.播放音效(2); e.生成攻击框(k10); }},
    {"子技能黑棒空中", 1,
     [](E& e) {
         // The air clip needs no rows for labels 3 and 4, since a catch sends the object to
         // "子技能黑棒地面" at frame 24 and that clip's rows finish the move. A miss simply plays the air
         // clip out.
         e.是否飞行物 = true;
         e.子技能是否命中 = false;
         e.水平移动(15, 60);
         e.生成抓取框(k11);
     }},
    {"子技能黑棒空中", 2, [](E& e) { e.子技能是否命中 = true; }},
    {"子技能石柱", 1, [](E& e) { e.限位一次(); e.播放音效(1); }},
    {"子技能石柱", 2, [](E& e) { e.生成攻击框(k12); 抖动("定格", 2); 抖动("上下", 3); }},
    {"奥义玄方坠", 1, [](E& e) { e.限位一次(); e.是否飞行物 = true; }},
    {"奥义玄方坠", 2, [](E& e) { 抖动("定格", 1); 抖动("上下", 2); e.生成抓取框(k13); }},
    {"奥义玄方坠", 3, [](E& e) { e.生成攻击框(k14); }},
    {"奥义玄方坠强化", 1, [](E& e) { e.是否飞行物 = true; e.限位一次(); }},
    {"奥义玄方坠强化", 2, [](E& e) { 抖动("定格", 2); 抖动("上下", 2); e.生成抓取框(k15); }},
    {"奥义玄方坠强化", 3, [](E& e) { e.生成攻击框(k16); }},
    {"奥义三玄方坠", 1, [](E& e) { e.限位一次(); }},
    {"奥义三玄方坠", 2, [](E& e) { 抖动("定格", 2); 抖动("上下", 3); e.生成抓取框(k17); }},
    {"奥义三玄方坠", 3, [](E& e) { e.生成攻击框(k18); }},
    {"秘卷时雨", 0, [](E& e) { e.限位一次(); e.播放音效(0); }},
    {"秘卷时雨", 1, [](E& e) { 抖动("上下", 2); e.生成抓取框(k19); }},
    {"秘卷时雨", 2, [](E& e) { 抖动("上下", 1); e.生成抓取框(k20); }},
    {"秘卷时雨", 3, [](E& e) { e.生成抓取框(k21); }},
    {"秘卷时雨", 4, [](E& e) { e.播放音效(2); e.生成攻击框(k22); }},
    {"斩杀技", 1, [](E& e) { 文字翻转(e); }},
    {"斩杀技", 2, [](E&) { 抖动("上下", 2); 抖动("定格", 1); }},
    {"奥义地面", 1, [](E& e) { e.播放音效(0); 特写(e, 2, 10, 6, 1.3f, 10); }},
    {"奥义地面", 2, [](E& e) { e.播放音效(0); 抖动("上下", 2); 抖动("单次", 2); e.生成抓取框(k23); }},
    {"奥义地面", 3,
     [](E& e) {
         抖动("上下", 2);
         抖动("定格", 1);
         e.生成抓取框(k24);
         const int pick = MyTools::生成随机数(0, 2);
         e.播放音效(pick == 1 ? 3 : pick == 2 ? 4 : 2);
     }},
    {"奥义地面", 4, [](E& e) { e.播放音效(1); 抖动("上下", 2); 抖动("定格", 1); e.生成攻击框(k25); }},
    {"奥义地面", 5, [](E& e) { e.生成攻击框(k26); }},
    {"奥义地面", 6, [](E& e) { e.生成攻击框(k27); }},
    {"奥义地面", 11, [](E& e) { e.水平瞬移(10); e.限位一次(); 特写(e, 6, 100, 6, 1.5f, 100); }},
    {"奥义地面", 12,
     [](E& e) {
         特写(e, 10, 15, 6, 2, 30);
         // The time stop belongs to the fighter, so it is skipped when the binding is gone, while
         // the close-up above still plays.
         if (Character* owner = e.绑定角色.Get()) owner->时停(1.2f);
     }},
    {"奥义地面", 13, [](E&) { 镜头恢复(); }},
};

}  // namespace

void Jendrash技能特效脚本::Awake() {
    攻击特效脚本::Awake();
    // The search starts at the effect's root where there is one, otherwise at this object's own
    // transform. References already set are kept, and a child that isn't found leaves null, which
    // 文字翻转 passes over.
    engine::GameObject* root = 特效底座.Get();
    engine::Transform* t = root ? root->transform() : transform();
    if (!文字贴图)
        if (engine::Transform* c = t->Find("文字贴图")) 文字贴图 = c->gameObject()->GetComponent<engine::SpriteView>();
    if (!文字贴图2)
        if (engine::Transform* c = t->Find("文字贴图2")) 文字贴图2 = c->gameObject()->GetComponent<engine::SpriteView>();
}

std::string Jendrash技能特效脚本::当前片段() const {
    engine::Animator* a = 特效动画.Get();
    return a ? a->CurrentStateName() : std::string();
}

engine::Vec3 Jendrash技能特效脚本::根位置() const { return 底座变换()->position(); }

void Jendrash技能特效脚本::B动画事件(int 触发帧) {
    攻击特效脚本::B动画事件(触发帧);
    // The clip name is read after the base handler has run, so the row chosen belongs to the clip
    // current at that moment.
    执行帧事件<E>("Jendrash特效帧表", k帧表, *this, 当前片段(), 触发帧);
}

void Jendrash技能特效脚本::命中回调(const std::string& 回调效果, Character*, Character* 命中目标) {
    if (!命中目标) return;
    if (回调效果 == "玄方坠命中") {
        命中目标->移速减少(0.2f, 3.5f);
    } else if (回调效果 == "火球命中") {
        // Handed on as "4a命中检测", so the fighter handles the burst like a hit of his own move. The
        // owner may be gone by the time the fireball lands, hence the check.
        if (Character* owner = 绑定角色.Get()) owner->命中回调("4a命中检测", owner, 命中目标);
    }
}

void Jendrash技能特效脚本::抓取回调(const std::string& 回调效果, Character*, Character*) {
    if (回调效果 == "子技能命中检测") {
        // One box can catch several targets and call back for each. The first call sets the flag
        // and the others return here, so the clip is switched and the screen flashed once per
        // throw.
        if (子技能是否命中) return;
        子技能是否命中 = true;
        // Brakes the rod from its launch speed of 18 or 15 to nearly nothing, so the ground clip's
        // grab and blow happen where the target was caught.
        水平移动(0.1f, 20);
        特效转阶段("子技能黑棒地面", 24);
        反色(0.1f);
    } else if (回调效果 == "黑棒命中检测") {
        if (!子技能是否命中) 反色(0.1f);
    }
}
