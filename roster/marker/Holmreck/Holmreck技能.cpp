// Holmreck's effect objects: the frame script of the skill effects and of the ultimate.
#include "battle/镜头效果.h"
#include "roster/marker/Holmreck/Holmreck技能.h"

#include "engine/Camera.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "fighter/Attack.h"
#include "fighter/Character.h"
#include "fighter/帧事件表.h"
#include "fighter/抓取框行.h"
#include "fighter/攻击框行.h"
#include "roster/marker/Holmreck/Holmreck框行.h"
#include "roster/marker/Holmreck/Holmreck.h"
#include "state/ObjectPool.h"

ENGINE_REGISTER_COMPONENT(Holmreck技能);
ENGINE_REGISTER_COMPONENT(Holmreck奥义);
// OnAnimationEvent of Holmreck技能 answers this name itself, before the base class gets to see it.
ENGINE_DECLARE_EVENT_FUNCTION(Holmreck技能_对象池销毁1, "对象池销毁1");

namespace {

using 行 = 攻击框行;
using 抓 = 抓取框行;
using 效 = 攻击框行::状态效果;
using 类 = 攻击框行::类型参数;
using 特 = Holmreck技能;

// Shorthands for the hit reactions of a row: 飞(7) expands to {"击飞", 7, "空中受击1"}. The second
// argument swaps only the hit animation.
constexpr 效 飞(float a, const char* 动作 = "空中受击1") { return {"击飞", a, 动作}; }
constexpr 效 浮(float a, const char* 动作 = "空中受击1") { return {"浮空", a, 动作}; }

using Holmreck框行::R;
// This helper and the ones below take the row by value, change a few fields and return the copy,
// so they nest at compile time and are read from the inside out. 退 also sets 击退方向 to 1, where R
// leaves 0.
constexpr 行 退(行 r, int 强度, float 速度, float 阻力) {
    r.击退 = {"水平击退", 强度, 速度, 阻力};
    r.击退方向 = 1;
    return r;
}
// The key is what the box reports back. 命中回调 further down tests "一技能命中", "迅雷印" and "迅雷印1"; other
// keys used here, such as "无" and "旋光丸弹墙", match none of its branches.
constexpr 行 回(行 r, const char* key, const char* 滤镜 = "暂无") {
    r.命中回调 = key;
    r.命中滤镜 = 滤镜;
    return r;
}
// Sets the reaction of a target that is already held, together with the flag of the hold the hit
// refers to. Leaving out the second argument overwrites a flag set earlier with the default.
constexpr 行 抓后(行 r, 效 被抓, const char* 破抓 = "") {
    r.被抓 = 被抓;
    r.破抓标志 = 破抓;
    return r;
}
constexpr 行 卡(行 r, float t) {
    r.卡肉 = t;
    return r;
}
// Only the pull changes. The knock-back entry R wrote stays in the row, which is why kT20 clears
// it by hand afterwards.
constexpr 行 吸(行 r, float at, float t, float v) {
    r.吸附 = {"水平吸附", at, t, v};
    return r;
}
constexpr 攻击框行::抖动参数 单(int n) { return {"单次", n}; }
constexpr 类 自(int n) { return {"自定义", n}; }
constexpr 攻击框行::抖动参数 上下3{"上下", 3};
constexpr 类 暂无0{"暂无", 0};
constexpr 效 无动作{"暂无", 0, "无"};
constexpr 效 空抓{"", 0, "空中受击1"};

// From the inside out: R fills the row, 退 adds a knock-back of strength 1, speed 3 and drag 15, 回
// sets the key "一技能命中", and 卡 a hit stop of 0.5. That key is the one that moves the owner from the
// first to the second stage of skill one.
constexpr 行 kT0 = 卡(回(退(R({.跟随 = "跟随底座", .说明 = "一技能", .高 = 5, .持续 = 0.5f, .伤害 = 350, .强度 = 1,
                              .豆 = "一技能", .dx = 0.43f, .宽 = 6, .深 = 2.2f, .浮空 = 飞(7),
                              .站立 = {"僵直", 1, "地面受击1"}, .躺地 = 无动作, .抖动 = 单(2), .音效 = 0,
                              .火花 = 自(1)}),
                            1, 3, 15),
                          "一技能命中", ""),
                       0.5f);
// The flag "旋光丸抓" is the one kG12 and kG16 hold under, so the three texts have to change together.
constexpr 行 kT13 = 回(抓后(R({.跟随 = "跟随底座", .说明 = "一技能", .高 = 6.5f, .持续 = 0.4f, .伤害 = 200, .强度 = 1,
                              .豆 = "一技能", .dx = -3.99f, .宽 = 25, .深 = 3.7f, .浮空 = 飞(23), .站立 = 飞(23),
                              .躺地 = 飞(23), .抖动 = 上下3, .音效 = 10, .火花 = 暂无0}),
                            飞(23), "旋光丸抓"),
                       "无");
constexpr 行 kT17 = 回(R({.跟随 = "跟随底座", .说明 = "一技能", .高 = 6.5f, .持续 = 0.5f, .伤害 = 150, .强度 = 1,
                         .豆 = "一技能", .dx = 3.08f, .宽 = 13, .深 = 2.2f, .浮空 = 飞(16), .站立 = 飞(16),
                         .躺地 = 飞(16), .抖动 = 上下3, .音效 = 10, .火花 = 暂无0}),
                       "一技能命中", "");
// Spawned by 弹墙击 through the owner and not by this effect; its knock-back distance is set there on
// the finished box, not in this row.
constexpr 行 kT18 = 回(退(R({.跟随 = "不跟随", .说明 = "二技能1段", .高 = 6.5f, .持续 = 0.15f, .伤害 = 80, .强度 = 1,
                            .豆 = "一技能", .dx = 8.24f, .宽 = 25, .深 = 2.2f, .浮空 = 飞(13), .站立 = 飞(13),
                            .躺地 = 飞(13), .抖动 = 单(3), .音效 = 10, .火花 = {"打击", 7}}),
                          0, 90, 2),
                       "旋光丸弹墙");
constexpr 行 kT19 = 回(退(R({.跟随 = "不跟随", .说明 = "一技能", .高 = 6.5f, .持续 = 0.5f, .伤害 = 200, .强度 = 1,
                            .豆 = "一技能", .dx = 7.34f, .宽 = 17, .深 = 2.2f, .浮空 = 飞(6),
                            .站立 = {"僵直", 1, "地面受击1"}, .躺地 = 飞(6), .抖动 = 单(2), .音效 = 0, .火花 = 自(1)}),
                          1, 15, 8),
                       "迅雷印", "");
// Built in a lambda because R writes "水平击退" into each row and the entry can only be replaced
// afterwards. With 0 damage and "纯吸附" for all three postures, the row just pulls the target and
// reports "迅雷印", which marks it.
constexpr 行 kT20 = [] {
    行 r = 回(吸(R({.跟随 = "不跟随", .说明 = "一技能", .高 = 6.5f, .持续 = 0.3f, .伤害 = 0, .强度 = 1, .豆 = "一技能",
                   .dx = 2.53f, .宽 = 10, .深 = 2.5f, .浮空 = {"纯吸附", 0, ""}, .站立 = {"纯吸附", 1, ""},
                   .躺地 = {"纯吸附", 0, ""}, .抖动 = 单(2), .音效 = 10, .火花 = 暂无0}),
                 4, 0.12f, 15),
              "迅雷印", "");
    r.击退 = {"暂无", 0, 0, 0};
    return r;
}();
constexpr 行 kT21 = 回(吸(抓后(R({.跟随 = "跟随底座", .说明 = "一技能", .高 = 10, .持续 = 0.3f, .伤害 = 90, .强度 = 1,
                                 .豆 = "一技能", .dx = 10.7f, .宽 = 26, .深 = 2.5f, .浮空 = 浮(6), .站立 = 浮(6),
                                 .躺地 = 浮(6), .抖动 = 单(2), .音效 = 1, .火花 = 自(1)}),
                              空抓),
                          2.54f, 0.12f, 9),
                       "迅雷印");
// Equal to kT21 except for the pull: 0, 0.12, 13 here against 2.54, 0.12, 9 there. A change to
// damage, size or reaction usually belongs in both.
constexpr 行 kT22 = 回(吸(抓后(R({.跟随 = "跟随底座", .说明 = "一技能", .高 = 10, .持续 = 0.3f, .伤害 = 90, .强度 = 1,
                                 .豆 = "一技能", .dx = 10.7f, .宽 = 26, .深 = 2.5f, .浮空 = 浮(6), .站立 = 浮(6),
                                 .躺地 = 浮(6), .抖动 = 单(2), .音效 = 1, .火花 = 自(1)}),
                              空抓),
                          0, 0.12f, 13),
                       "迅雷印");
constexpr 行 kT24 = 回(抓后(R({.跟随 = "跟随底座", .说明 = "一技能", .高 = 7, .持续 = 0.4f, .伤害 = 400, .强度 = 1,
                              .豆 = "一技能", .dx = 0, .宽 = 15.74f, .深 = 2, .浮空 = 飞(18, "空中受击2"),
                              .站立 = 飞(18, "空中受击2"), .躺地 = 飞(18, "空中受击2"), .抖动 = 上下3, .音效 = 10,
                              .火花 = 暂无0}),
                            空抓),
                       "无");
// Shared by events 25, 26 and 27, the last two placing it 0.6 above and below the root, so one
// edit here changes three boxes.
constexpr 行 kT25 = 回(抓后(R({.跟随 = "跟随底座", .说明 = "一技能", .高 = 8, .持续 = 0.3f, .伤害 = 300, .强度 = 1,
                              .豆 = "二技能", .dx = 4.8f, .宽 = 17, .深 = 2, .浮空 = 飞(10, "空中受击2"),
                              .站立 = {"僵直", 0.7f, "地面受击2"}, .躺地 = 飞(11, "空中受击2"), .抖动 = 单(2),
                              .音效 = 0, .火花 = 自(1)}),
                            空抓),
                       "无");
// The key "迅雷印1" marks the target like "迅雷印" and also raises 普攻标记 on the owner.
constexpr 行 kT28 = 回(退(R({.跟随 = "跟随底座", .说明 = "普攻", .高 = 5, .持续 = 0.5f, .伤害 = 160, .强度 = 0,
                            .豆 = "普攻", .dx = -0.2f, .宽 = 7, .深 = 1.5f, .浮空 = 飞(6),
                            .站立 = {"僵直", 0.7f, "地面受击1"}, .躺地 = 无动作, .抖动 = 单(2), .音效 = 0,
                            .火花 = 自(1)}),
                          0, 12, 6),
                       "迅雷印1", "");

// Common shape of the grab rows: strength 2, hold animation "抓取受击1". The last argument decides who
// carries the target: with "一技能抓" 抓取回调 lists it in 三段抓取 and Update moves it along, while any other
// key leaves it out of that list.
constexpr 抓 G(框跟随值 跟随, float dx, float 高, float 持续, int 伤害, float 宽, float 深, const char* 标志, const char* 效果,
              float 高度, float 时间, const char* 破抓, float 偏移, 攻击框行::抖动参数 抖动, int 音效, 类 火花, const char* 滤镜, const char* 回调) {
    return 抓{.说明 = "二技能抓取", .给豆类型 = "一技能", .伤害 = 伤害, .强度 = 2, .跟随 = 跟随, .dx = dx, .宽 = 宽, .深 = 深,
            .高度 = {false, 0, 高}, .对地 = true, .抓取标志 = 标志, .对抓取效果 = 效果, .抓取高度 = 高度, .受击动作 = "抓取受击1", .抓取时间 = 时间,
            .破抓标志 = 破抓, .偏移 = 偏移, .抖动 = 抖动, .音效 = 音效, .火花 = 火花, .命中滤镜 = 滤镜, .抓取回调 = 回调, .持续 = 持续};
}
// The hold and break flags form a chain: 迅雷印抓 holds under "迅雷印抓a", which this row names as its
// break flag; this row holds under "一技能抓2", which kG16 names in turn. Renaming one flag alone cuts
// the chain.
constexpr 抓 kG8 = G("跟随底座", 0, 6, 0.4f, 300, 6, 2.5f, "一技能抓2", "原地抓取", 0.2f, 2.5f, "迅雷印抓a", 0, 单(3), 10,
                     {"暂无", 1}, "闪白", "一技能抓");
// Hold flag and break flag are the same text here, and the callback "无" keeps the target out of
// 三段抓取, so Update does not drag it.
constexpr 抓 kG12 = G("不跟随", 10.67f, 6.5f, 0.3f, 95, 28, 3.1f, "旋光丸抓", "固定抓取", 0.5f, 0.3f, "旋光丸抓", 3, 单(2), 1,
                      {"打击", 1}, "无", "无");
constexpr 抓 kG16 = G("跟随底座", 0, 6.5f, 0.4f, 90, 6, 2, "旋光丸抓", "原地抓取", 0.2f, 0.7f, "一技能抓2", 0, 单(3), 0,
                      {"暂无", 1}, "闪白", "一技能抓");

engine::Vec3 根(const 特& s) { return s.底座变换()->position(); }
engine::Vec3 自身(const 特& s) { return s.transform()->position(); }

// Plants a kunai 11 units ahead of the effect object, not of the fighter. With the object at x =
// 4, facing 1 gives 15 and facing -1 gives -7; dy spreads events 1 to 3 over the heights 0, 2 and
// -2.
void 苦无(特& s, float dy) {
    if (Holmreck* h = s.主人()) {
        const engine::Vec3 p = 自身(s);
        h->生成苦无({p.x + 11.0f * s.攻击方向, p.y + dy, 0});
    }
}

// Shows a flash at one reference point and moves the owner's root to another. The two halves are
// independent: a missing point skips only its own half.
void 瞬点(特& s, int flash, int point) {
    if (engine::Transform* f = s.参考点(2, flash))
        s.生成纯特效({.特效 = s.通用特效(0), .生成位置 = {f->position().x, f->position().y}, .水平方向 = s.攻击方向, .动画 = "闪光1", .绑定特效 = &s});
    Character* owner = s.绑定角色.Get();
    engine::Transform* to = s.参考点(2, point);
    if (owner && owner->底座位置 && to) {
        const engine::Vec3 b = owner->底座位置->position();
        // Only x comes from the point. The root keeps its own y, so the teleport does not change
        // the fighter's height on the stage.
        owner->底座位置->SetPosition({to->position().x, b.y, 0});
    }
}

void 转阶段于(特& s, const char* stage, const char* clip) {
    Character* owner = s.绑定角色.Get();
    // The effect can still send events after its owner has gone on to something else. Without the
    // clip test, a late event 10 or 11 would pull the owner out of that other action.
    if (owner && owner->当前片段名() == "一技能6段") owner->攻击转阶段(stage, clip, 0, false);
}

// T25 at y + dy: the row at a place beside the root.
void 偏高(特& s, 行 r, float dy) {
    if (!s.绑定角色.Get()) return;
    const engine::Vec3 at = 根(s);
    const float f = static_cast<float>(s.攻击方向);
    // dx is mirrored by hand, as the position is passed in explicitly: with the root at x = 2 and
    // facing -1, kT25 lands at 2 - 4.8 = -2.8.
    s.生成攻击框(r, {at.x + r.dx * f, at.y + dy}, f);
}

// Event 18: the owner's own box, which the bounce wall answers; it knocks 20 far.
void 弹墙击(特& s) {
    Character* owner = s.绑定角色.Get();
    if (!owner) return;
    const engine::Vec3 at = 根(s);
    const float f = static_cast<float>(s.攻击方向);
    const 行& r = kT18;
    engine::GameObject* box = owner->生成攻击框(r, {at.x + r.dx * f, at.y}, f);
    // The distance belongs to the spawned Attack, so it can only be set once the box exists; when
    // no box or no Attack comes back, nothing is changed.
    if (Attack* a = box ? box->GetComponentInChildren<Attack>(true) : nullptr) a->击退距离 = 20;
}

void 迅雷印抓(特& s) {
    Holmreck* h = s.主人();
    Character* target = h ? h->迅雷印.Get() : nullptr;
    // Needs the skill button still counted as held, and a marked fighter that still exists and has
    // a root; otherwise the event does nothing.
    if (!h || h->一技能长按 <= 0 || !target || !target->底座位置) return;
    const engine::Vec3 p = target->底座位置->position();
    // Written out rather than built with G because it is placed at the marked fighter's root,
    // however far that is from the effect. Its callback "一技能抓" adds the target to 三段抓取.
    s.生成抓取框(抓取框行{.说明 = "二技能抓取", .给豆类型 = "一技能", .伤害 = 100, .宽 = 6, .深 = 2.5f, .高度 = {.高 = 8},
                          .抓取标志 = "迅雷印抓a", .对抓取效果 = "原地抓取", .抓取高度 = 0.2f, .受击动作 = "抓取受击1",
                          .抓取时间 = 2.5f, .破抓标志 = "无", .抖动 = {"单次", 3}, .火花 = {"暂无", 1}, .命中滤镜 = "",
                          .抓取回调 = "一技能抓"},
                 {p.x, p.y}, static_cast<float>(s.攻击方向));
}

// The number in each row is the 触发帧 that B动画事件 passes on from the clip. Renumbering a row
// therefore means changing the clip's events as well.
const 帧事件行<特> k帧表[] = {
    {"", 0, [](特& s) { s.生成攻击框(kT0); }},
    {"", 1, [](特& s) { 苦无(s, 0); }},
    {"", 2, [](特& s) { 苦无(s, 2); }},
    {"", 3, [](特& s) { 苦无(s, -2); }},
    {"", 4, [](特& s) { 瞬点(s, 0, 4); }},
    {"", 5, [](特& s) { 瞬点(s, 1, 5); }},
    {"", 6, [](特& s) { 瞬点(s, 2, 6); }},
    {"", 7,
     [](特& s) {
         Character* owner = s.绑定角色.Get();
         engine::Transform* to = s.参考点(2, 7);
         // Unlike 瞬点, this copies the whole position of point 7, height included.
         if (owner && owner->底座位置 && to) owner->底座位置->SetPosition(to->position());
     }},
    {"", 8, [](特& s) { s.生成抓取框(kG8); }},
    {"", 9, [](特& s) { s.特效转阶段(s.三段抓取.empty() ? "s一技能8" : "s一技能9", 0); }},
    {"", 10, [](特& s) { 转阶段于(s, "一技能7", "一技能7段"); }},
    {"", 11, [](特& s) { 转阶段于(s, "一技能8", "一技能8段"); }},
    {"", 12, [](特& s) { s.生成抓取框(kG12); }},
    {"", 13, [](特& s) { s.生成攻击框(kT13); }},
    {"", 14,
     [](特& s) {
         if (Character* owner = s.绑定角色.Get()) {
             const engine::Vec3 p = 自身(s);
             // The explosion is spawned through the owner as an attack effect with its own clip,
             // 14 units ahead of this object, whereas event 15 spawns a plain visual bound to this
             // effect.
             owner->生成攻击特效(s.通用特效(0), {p.x + 14.0f * s.攻击方向, p.y}, {1, 1}, s.攻击方向, "旋光丸爆炸1", owner, s.归属,
                                 "无", 0);
         }
     }},
    {"", 15,
     [](特& s) {
         // Falls back to the object itself when it has no children, since indexing an empty child
         // list would be undefined.
         engine::Transform* point = s.transform()->gameObject()->children().empty()
                                        ? s.transform()
                                        : s.transform()->gameObject()->children()[0]->transform();
         s.生成纯特效({.特效 = s.通用特效(1), .生成位置 = {point->position().x, point->position().y}, .水平方向 = s.攻击方向, .动画 = "闪光",
                  .绑定特效 = &s});
     }},
    {"", 16, [](特& s) { s.生成抓取框(kG16); }},
    {"", 17, [](特& s) { s.生成攻击框(kT17); }},
    {"", 18, [](特& s) { 弹墙击(s); }},
    {"", 19, [](特& s) { s.生成攻击框(kT19); }},
    {"", 20, [](特& s) { s.生成攻击框(kT20); }},
    {"", 21, [](特& s) { s.生成攻击框(kT21); }},
    {"", 22, [](特& s) { s.生成攻击框(kT22); }},
    {"", 23, [](特& s) { 迅雷印抓(s); }},
    {"", 24, [](特& s) { s.生成攻击框(kT24); }},
    {"", 25, [](特& s) { s.生成攻击框(kT25); }},
    {"", 26, [](特& s) { 偏高(s, kT25, 0.6f); }},
    {"", 27, [](特& s) { 偏高(s, kT25, -0.6f); }},
    {"", 28, [](特& s) { s.生成攻击框(kT28); }},
};

// ---- the ultimate ---------------------------------------------------------------------------------

using 奥 = Holmreck奥义;

// Common shape of the ultimate's hits: centred on the root, 12 high, lasting 0.3. The four
// reactions are given in the order airborne, standing, lying, grabbed; knock-back and its
// direction are passed separately, so 退 is not used here.
constexpr 行 UR(int 伤害, float 宽, float 深, 效 浮空, 效 站立, 效 躺地, 效 被抓, int 退强, int 退向, float 退速, float 退阻, float 卡,
               攻击框行::抖动参数 抖动, int 音效, int 火花) {
    行 r = R({.跟随 = "跟随底座", .说明 = "一技能", .高 = 12, .持续 = 0.3f, .伤害 = 伤害, .强度 = 1, .豆 = "奥义",
             .dx = 0, .宽 = 宽, .深 = 深, .浮空 = 浮空, .站立 = 站立, .躺地 = 躺地, .抖动 = 抖动, .音效 = 音效,
             .火花 = {"打击", 火花}});
    r.被抓 = 被抓;
    r.击退 = {"水平击退", 退强, 退速, 退阻};
    r.击退方向 = 退向;
    r.卡肉 = 卡;
    r.命中回调 = "无";
    return r;
}
constexpr 行 kU3 = UR(350, 26, 5.5f, 飞(6), 飞(6), 飞(6), 空抓, 0, 0, 0, 0, 2, 上下3, 0, 4);
constexpr 行 kU5 = UR(150, 20, 5.5f, 浮(7, "空中受击2"), 浮(7, "空中受击2"), 浮(7, "空中受击2"), 空抓, 1, 1, 0, 0, 0, 单(2), 1, 1);
// Adds the break flag under which kUG holds its targets. Its reaction for a grabbed target is a
// real launch of 15, where kU5 and kU8 pass 空抓.
constexpr 行 kU6 = [] {
    行 r = UR(150, 26, 5.5f, 飞(15, "空中受击2"), 飞(15, "空中受击2"), 飞(15, "空中受击2"), 飞(15, "空中受击2"), 1, 1, 0, 0, 0.2f,
              单(2), 4, 1);
    r.破抓标志 = "Holmreck奥义抓取";
    return r;
}();
constexpr 行 kU8 = UR(80, 25, 5.5f, 浮(4, "空中受击2"), 浮(4, "空中受击2"), 浮(4, "空中受击2"), 空抓, 1, 1, 0, 0, 0, 单(1), 4, 1);
// The one row of the ultimate with knock-back speed: 25 with drag 10, where the others pass 0 and
// 0.
constexpr 行 kU9 = UR(200, 30, 6, 飞(16, "空中受击2"), 飞(18, "空中受击2"), 飞(18, "空中受击2"), {"暂无", 20, "空中受击2"}, 1, 1, 25,
                      10, 0.2f, {"定格", 2}, 5, 1);
// The box is open for only 0.2, but the hold it starts lasts up to 5, long enough to span the hits
// that follow.
constexpr 抓 kUG = [] {
    return 抓{.说明 = "奥义抓取", .给豆类型 = "奥义", .伤害 = 100, .强度 = 2, .跟随 = "跟随底座", .宽 = 26, .深 = 5.5f,
            .高度 = {false, 0, 12}, .对地 = true, .抓取标志 = "Holmreck奥义抓取", .对抓取效果 = "固定抓取", .抓取高度 = 0.8f,
            .受击动作 = "空中受击1", .抓取时间 = 5, .破抓标志 = "Holmreck奥义抓取", .抖动 = 单(2), .音效 = 3, .火花 = {"暂无", 1},
            .命中滤镜 = "闪白", .持续 = 0.2f, .击退 = {"暂无", 0, 0, 0}, .击退方向 = 0};
}();

// Places the filter at the first active camera and lets it follow, or at the default position when
// there is none. The direction is fixed at 1, so the screen filter is not mirrored with the
// fighter's facing.
void 奥义滤镜(奥& s, const char* clip) {
    Character* owner = s.绑定角色.Get();
    if (!owner) return;
    const engine::Camera* camera = engine::Camera::FirstActive(*s.world());
    const engine::Vec3 at = camera ? camera->transform()->position() : engine::Vec3{};
    const engine::Vec3 scale = s.底座变换()->localScale;
    owner->生成纯特效({.特效 = s.通用特效(0), .生成位置 = {at.x, at.y}, .生成大小 = {scale.x, scale.y}, .水平方向 = 1, .动画 = clip,
                  .跟随类型 = "跟随相机", .绑定角色 = owner});
}

const 帧事件行<奥> k奥义表[] = {
    {"", 0, [](奥& s) { 奥义滤镜(s, "Holmreck奥义滤镜"); }},
    {"", 1, [](奥& s) { 奥义滤镜(s, "Holmreck奥义滤镜2"); }},
    {"", 3, [](奥& s) { s.播放音效(0); s.生成攻击框(kU3); }},
    {"", 4, [](奥& s) { s.生成抓取框(kUG); }},
    {"", 5, [](奥& s) { s.生成攻击框(kU5); }},
    {"", 6, [](奥& s) { s.生成攻击框(kU6); }},
    {"", 7, [](奥& s) { if (Character* owner = s.绑定角色.Get()) owner->时停(0.55f); }},
    {"", 8, [](奥& s) { s.生成攻击框(kU8); }},
    {"", 9,
     [](奥& s) {
         // The last blow comes first, then the camera is restored. No other row of this table
         // restores it, so a clip that drops event 9 would not reset it from here.
         s.生成攻击框(kU9);
         镜头效果::镜头恢复();
     }},
};

}  // namespace

void Holmreck技能::Awake() {
    攻击特效脚本::Awake();
    // Found by name, not by index. Without such a child the reference stays empty and Update
    // carries nobody.
    for (const auto& child : gameObject()->children())
        if (child->name == "抓取位置") 抓取位置 = child->transform();
}

void Holmreck技能::Update() {
    攻击特效脚本::Update();
    engine::Transform* hold = 抓取位置.Get();
    if (!hold) return;
    // Writes the root of each listed fighter onto the hold point every frame, so several captives
    // share one spot. References whose fighter is gone yield null and are skipped, though they
    // stay in the list.
    for (const engine::Ref<Character>& c : 三段抓取)
        if (Character* held = c.Get(); held && held->底座位置) held->底座位置->SetPosition(hold->position());
}

// Gives nullptr both without an owner and when the owner is another kind of fighter, so callers
// test the result.
Holmreck* Holmreck技能::主人() const { return dynamic_cast<Holmreck*>(绑定角色.Get()); }

// Points are addressed by child order, so reordering the template's children changes where
// teleports end. The sign is tested before the cast, and an index out of range yields nullptr.
engine::Transform* Holmreck技能::参考点(int group, int i) const {
    const auto& children = gameObject()->children();
    if (group < 0 || static_cast<std::size_t>(group) >= children.size()) return nullptr;
    const auto& points = children[group]->children();
    if (i < 0 || static_cast<std::size_t>(i) >= points.size()) return nullptr;
    return points[i]->transform();
}

void Holmreck技能::闪光(int n) {
    // Without a point `n` the flash appears at the root instead of being dropped.
    engine::Transform* point = 参考点(3, n);
    const engine::Vec3 at = point ? point->position() : 底座变换()->position();
    生成纯特效({.特效 = 通用特效(0), .生成位置 = {at.x, at.y}, .水平方向 = 攻击方向, .动画 = "闪光1", .绑定特效 = this});
}

void Holmreck技能::对象池销毁1() {
    // The object is reused from the pool. Entries left in the list would make Update drag fighters
    // of the previous use to the new hold point.
    三段抓取.clear();
    对象池销毁();
}

bool Holmreck技能::OnAnimationEvent(const std::string& function, const engine::ClipEventArg& arg) {
    if (function == "对象池销毁1") {
        对象池销毁1();
        return true;
    }
    if (function == "闪光") {
        闪光(arg.intValue);
        return true;
    }
    return 攻击特效脚本::OnAnimationEvent(function, arg);
}

void Holmreck技能::B动画事件(int 触发帧) {
    执行帧事件<特>("Holmreck技能帧表", k帧表, *this, "", 触发帧);
}

void Holmreck技能::命中回调(const std::string& 回调效果, Character*, Character* 命中目标) {
    Holmreck* h = 主人();
    if (!h) return;
    if (回调效果 == "一技能命中") {
        h->飞标(命中目标);
        // kT17 carries the same key as kT0, so the stage only advances while the owner is still in
        // the first clip; later hits just renew the mark.
        if (h->当前片段名() == "一技能1段") h->攻击转阶段("一技能2", "一技能2段", 0);
    }
    if (回调效果 == "迅雷印") h->飞标(命中目标);
    if (回调效果 == "迅雷印1") {
        h->飞标(命中目标);
        h->普攻标记 = true;
    }
}

void Holmreck技能::抓取回调(const std::string& 回调效果, Character*, Character* 命中目标) {
    // Event 9 reads this list to choose between "s一技能8" (nobody caught) and "s一技能9". A fighter
    // caught by two grabs is listed twice, and Update then sets it to the same point twice.
    if (回调效果 == "一技能抓" && 命中目标) 三段抓取.push_back(命中目标);
}

void Holmreck奥义::B动画事件(int 触发帧) {
    执行帧事件<奥>("Holmreck奥义帧表", k奥义表, *this, "", 触发帧);
}
