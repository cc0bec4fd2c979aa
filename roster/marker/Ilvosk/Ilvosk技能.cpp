// Ilvosk's effect objects: the falling kunai, the frame script of every clip and the callbacks.
#include "battle/镜头效果.h"
#include "roster/marker/Ilvosk/Ilvosk技能.h"

#include <algorithm>

#include "battle/战斗通用事件.h"
#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/ComponentRegistry.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/ShapeMask.h"
#include "engine/SpriteView.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "fighter/Character.h"
#include "fighter/帧事件表.h"
#include "fighter/抓取框行.h"
#include "fighter/攻击框.h"
#include "fighter/攻击框行.h"
#include "roster/marker/Ilvosk/Ilvosk.h"
#include "state/RadialBlur.h"

ENGINE_REGISTER_COMPONENT(Ilvosk技能);

namespace {

using 行 = 攻击框行;
using 效 = 攻击框行::状态效果;
using 类 = 攻击框行::类型参数;
using 特 = Ilvosk技能;

// These helpers name the effect type once, so a table row only gives the strength and, where it
// differs from the default, the reaction clip. 飞(14, "空中受击2") becomes {"击飞", 14, "空中受击2"}.
constexpr 效 飞(float a, const char* 动作 = "空中受击1") { return {"击飞", a, 动作}; }
constexpr 效 浮(float a, const char* 动作 = "空中受击1") { return {"浮空", a, 动作}; }
constexpr 效 无{"暂无", 0, "受击动作"};
constexpr 攻击框行::抖动参数 暂(int n) { return {"暂无", n}; }
constexpr 类 自(int n) { return {"自定义", n}; }

// Positional shorthand for a complete row. Many neighbouring arguments share a type, so swapping
// two of them (低 with 高, or 宽 with 深) still compiles. 吸附 and 破抓标志 are not parameters: they keep
// their defaults unless 吸 or one of the lambdas below sets them. The designated initialisers must
// follow the member order of 攻击框行.
constexpr 行 R(框跟随值 跟随, const char* 说明, float 低, float 高, float 宽, float 深, float dx, float 持续, int 伤害, int 强度,
              const char* 豆, 效 浮空, 效 站立, 效 躺地, 效 被抓, int 退强, int 退向, float 退速, float 退阻, float 卡肉, 攻击框行::抖动参数 抖动,
              int 音效, 类 火花, const char* 滤镜, const char* 回调) {
    return 行{.说明 = 说明, .给豆类型 = 豆, .伤害 = 伤害, .强度 = 强度, .跟随 = 跟随, .dx = dx, .宽 = 宽, .深 = 深, .持续 = 持续,
            .高度 = {false, 低, 高}, .浮空 = 浮空, .站立 = 站立, .躺地 = 躺地, .击退 = {"水平击退", 退强, 退速, 退阻}, .卡肉 = 卡肉, .抖动 = 抖动,
            .音效 = 音效, .火花 = 火花, .被抓 = 被抓, .击退方向 = 退向, .命中滤镜 = 滤镜, .命中回调 = 回调};
}
// Takes the row by value and returns the changed copy, so a pull can be wrapped around any R(...)
// at compile time.
constexpr 行 吸(行 r, float at, float t, float v) {
    r.吸附 = {"水平吸附", at, t, v};
    return r;
}
constexpr 框跟随值 k原 = "不跟随";

// The box of a landed kunai. Its dx of 0 is only a starting value: Update copies the row and
// writes a new dx for each landing.
constexpr 行 kL = R("不跟随", "普攻", 0, 3, 6.5f, 2.2f, 0, 0.2f, 80, 0, "普攻", 飞(10, "空中受击2"), 飞(10, "空中受击2"),
                    飞(14, "空中受击2"), 无, 0, 1, 5, 8, 0, 暂(2), 1, 自(0), "", "迅雷印");
// The text "删除" is more than a label: on landing, Update destroys the children whose box carries
// this 说明. Rename it here and the falling box would outlive the fall.
constexpr 行 kK1 = R("跟随底座", "删除", 0, 11, 12, 2.2f, 0, 0.3f, 10, 0, "普攻", 飞(-15), {"僵直", 1, "地面受击1"},
                     {"暂无", -3, "空中受击1"}, 无, 0, 1, 25, 16, 0, {"单次", 1}, 0, 自(0), "", "迅雷印");
// Starts from kK1 and so inherits the "删除" text that the landing clean-up searches for; only the
// width (12 to 6) and 卡肉 (0 to 0.1) change.
constexpr 行 kK2 = [] {
    行 r = kK1;
    r.宽 = 6;
    r.卡肉 = 0.1f;
    return r;
}();
constexpr 行 kX1 = R(k原, "一技能", 0, 6, 24, 2.8f, 12, 0.3f, 250, 1, "一技能", 飞(13, "空中受击2"), 飞(16, "空中受击2"), 飞(16), 无, 1,
                     1, 5, 3, 0.2f, 暂(3), 100, 自(1), "闪白", "迅雷印");
constexpr 行 kA0_4 = R(k原, "普攻", 0, 11, 18, 2, 4.5f, 0.2f, 50, 0, "普攻", 飞(3, "空中受击2"), 飞(12, "空中受击2"),
                       飞(12, "空中受击2"), 无, 0, 1, 20, 2, 0, 暂(2), 11, 自(1), "", "迅雷印");
constexpr 行 kA0_5 = R(k原, "普攻", 0, 11, 18, 2, 5, 0.2f, 50, 0, "普攻", 飞(3, "空中受击2"), 飞(16, "空中受击2"),
                       飞(16, "空中受击2"), 无, 0, 1, 15, 12, 0, 暂(2), 11, 自(1), "", "迅雷印");
constexpr 行 kA1_4 = R(k原, "普攻", 0, 8, 18, 2, 8.5f, 0.3f, 140, 0, "普攻", 飞(8), 飞(12), 飞(12), 无, 0, 1, 15, 8, 0.1f, 暂(3), 12,
                       自(1), "闪白", "迅雷印");
constexpr 行 kA1_5 = R(k原, "普攻", 0, 8, 22, 2, 12, 0.3f, 140, 0, "普攻", 飞(14), 飞(17), 飞(17), 无, 0, 1, 33, 10, 0.15f, 暂(3), 12,
                       自(1), "闪白", "迅雷印");
constexpr 行 kR1 = 吸(R("跟随底座", "二技能", 0, 12, 20, 4, 0, 0.15f, 80, 1, "二技能", 浮(3), 飞(6), 飞(6), 无, 1, 1, 6, 8, 0, 暂(1),
                        15, {"打击", 1}, "暂无", "暂无"),
                      0, 0.1f, 10);
constexpr 行 kR2 = 吸(R("跟随底座", "二技能", 0, 12, 22, 4, 0, 0.15f, 200, 1, "二技能", 飞(10, "空中受击2"), 飞(10, "空中受击2"),
                        飞(10, "空中受击2"), 无, 1, 1, 6, 8, 0.2f, 暂(2), 16, {"打击", 1}, "闪蓝", "暂无"),
                      -6, 0.1f, 20);
constexpr 行 kE1 = R("跟随底座", "二技能", 0, 8.5f, 13, 2.5f, 3.08f, 0.3f, 350, 1, "二技能", 飞(16, "空中受击2"), 飞(16, "空中受击2"),
                     飞(16, "空中受击2"), 无, 0, 0, 0, 0, 0.2f, 暂(3), 0, {"打击", 2}, "闪蓝", "暂无");
constexpr 行 kE2 = R("跟随底座", "二技能", 0, 10, 16, 2.5f, 0, 0.3f, 300, 1, "二技能", 飞(18, "空中受击2"), 飞(18, "空中受击2"),
                     飞(18, "空中受击2"), {"", 0, "空中受击1"}, 0, 0, 0, 0, 0.2f, 暂(3), 1, {"打击", 4}, "闪蓝", "暂无");
constexpr 行 kF0 = 吸(R("不跟随", "一技能", 0, 12.5f, 24, 2.5f, 6.5f, 0.3f, 40, 1, "一技能", 飞(12), 飞(12), {"暂无", 0, ""}, 无, 1, 1,
                        23, 10, 0, 暂(2), 11, {"斩击", 1}, "", "迅雷印"),
                      4, 0.2f, 25);
constexpr 行 kF1a = R(k原, "一技能", 0, 10, 22, 2.5f, 12, 0.3f, 40, 1, "一技能", 飞(12, "空中受击2"), 飞(12, "空中受击2"),
                      {"暂无", 15, "空中受击1"}, 无, 1, 1, 33, 10, 0, 暂(3), 100, {"斩击", 1}, "闪白", "迅雷印");
// Spawned in the same frame as kF1a. That row does not follow the base and knocks back, while this
// one follows the base, has zero knockback and pulls through 吸附.
constexpr 行 kF1b = 吸(R("跟随底座", "一技能", 0, 12, 26, 2.5f, 10.7f, 0.3f, 50, 1, "一技能", 浮(6), 浮(6), {"暂无", 6, "空中受击1"},
                         {"", 0, "空中受击1"}, 0, 0, 0, 0, 0, 暂(2), 2, {"斩击", 4}, "暂无", "迅雷印"),
                       2.54f, 0.3f, 9);
constexpr 行 kF2 = R(k原, "一技能", 0, 12, 22, 2.5f, 12, 0.3f, 150, 1, "一技能", 浮(5, "空中受击2"), 浮(5, "空中受击2"),
                     浮(5, "空中受击2"), 无, 1, 1, 33, 10, 0, 暂(3), 3, 自(1), "闪白", "迅雷印");
constexpr 行 kU0 = 吸(R("不跟随", "奥义", 0, 12.5f, 27, 4, 8, 0.3f, 40, 1, "奥义", 飞(12), 飞(12), 飞(12, "空中受击2"), 无, 1, 1, 23, 10,
                        0, 暂(2), 10, 自(1), "", "迅雷印"),
                      4, 0.2f, 25);
constexpr 行 kU1a = R(k原, "奥义", 0, 12, 29, 4, 12, 0.3f, 50, 1, "奥义", 飞(12, "空中受击2"), 飞(12, "空中受击2"), 飞(15), 无, 1, 1, 33,
                      10, 0, 暂(3), 1, {"斩击", 1}, "闪白", "迅雷印");
constexpr 行 kU1b = 吸(R("跟随底座", "奥义", 0, 14, 30, 4, 10.7f, 0.3f, 40, 1, "奥义", 浮(6), 浮(6), 浮(6), {"", 0, "空中受击1"}, 0, 0,
                         0, 0, 0, 暂(2), 200, {"斩击", 4}, "暂无", "迅雷印"),
                       2.54f, 0.3f, 9);
constexpr 行 kU2 = R(k原, "奥义", 0, 14, 30, 4, 12.5f, 0.3f, 100, 1, "奥义", 浮(5), 浮(5), 浮(5), 无, 1, 1, 33, 10, 0, 暂(3), 3, 自(1),
                     "闪白", "迅雷印");
// The height band 90 to 110 surrounds the 抓取高度 of 100 that 奥义抓 gives its victim, so this row is
// meant for a caught opponent, not for one on the ground. Change the two places together.
constexpr 行 kU6 = R(k原, "奥义", 90, 110, 24, 4, 12, 0.3f, 100, 1, "奥义", 飞(12, "空中受击2"), 飞(12, "空中受击2"), 飞(15), 无, 1, 1,
                     33, 10, 0, 暂(3), 22, {"暂无", 1}, "闪白", "迅雷印");
// Keeps the band of kU6 but drops the callback: with "暂无" a hit no longer passes the name test in
// 命中回调, so 飞标 is not called for these repeated hits.
constexpr 行 kU7 = [] {
    行 r = kU6;
    r.伤害 = 55;
    r.音效 = 15;
    r.命中回调 = "暂无";
    return r;
}();
// The finishing hit on the caught opponent. Its 破抓标志 has to equal the 抓取标志 "奥义抓" set in 奥义抓, and
// 被抓 supplies the launch for a grabbed target, which kU6 leaves at 无.
constexpr 行 kU8a = [] {
    行 r = kU6;
    r.伤害 = 450;
    r.被抓 = 浮(20, "空中受击2");
    r.破抓标志 = "奥义抓";
    r.击退 = {"水平击退", 1, 3, 10};
    r.音效 = 19;
    r.命中回调 = "暂无";
    return r;
}();
// The same finisher for the ground: band 0 to 8 instead of 90 to 110. The two bands do not
// overlap, so frame 8 of the ultimate spawns both rows to cover both heights.
constexpr 行 kU8b = [] {
    行 r = kU8a;
    r.高度 = {false, 0, 8};
    r.持续 = 0.1f;
    r.被抓 = 浮(12, "空中受击2");
    return r;
}();

using 镜头效果::抖动;

engine::Vec3 根(const 特& s) { return s.底座变换()->position(); }
// Yields nullptr when nothing is bound or the bound character is of another class, so callers must
// test the result.
Ilvosk* 主人(const 特& s) { return dynamic_cast<Ilvosk*>(s.绑定角色.Get()); }

// The ultimate's teleports: the owner's base onto point 7, or onto the x of points 4-6 after a
// flash at points 0-2.
void 传送(特& s, int flash, int point) {
    Character* owner = s.绑定角色.Get();
    // A negative flash index means no flash, and it also selects the full-position move at the end
    // of the function.
    if (flash >= 0)
        if (engine::Transform* f = s.点(2, flash))
            s.生成纯特效({.特效 = s.通用特效(0), .生成位置 = {f->position().x, f->position().y}, .水平方向 = s.攻击方向, .动画 = "闪光1",
                     .绑定特效 = &s});
    engine::Transform* to = s.点(2, point);
    if (!owner || !owner->底座位置 || !to) return;
    const engine::Vec3 b = owner->底座位置->position();
    // With a flash only x comes from the point: an owner at (3, 2) sent to a point at (9, 5) ends
    // at (9, 2, 0). Without one, the owner takes the point's whole position.
    owner->底座位置->SetPosition(flash >= 0 ? engine::Vec3{to->position().x, b.y, 0} : to->position());
}

// Splits the throw in two: the whole object travels horizontally, while the chosen child drops at
// -50 relative to it. Update joins the two motions and ends both on landing. An index past the
// last child leaves only the horizontal motion.
void 投掷(特& s, float 速度, int child) {
    s.水平移动(100, 速度);
    const auto& children = s.gameObject()->children();
    if (static_cast<std::size_t>(child) < children.size()) s.子物体竖直位移(children[child].get(), -50);
}

// The strike happens for whichever owner is bound, but only an Ilvosk plants kunai. The offsets
// are mirrored by the facing: from x = 20 with d = -1 the three land at x = 9, 15 and 3.
void 取消插标(特& s) {
    s.播放音效(0);
    抖动("上下", 1);
    s.生成攻击框(kX1);
    Ilvosk* f = 主人(s);
    if (!f) return;
    const engine::Vec3 p = s.transform()->position();
    const float d = static_cast<float>(s.攻击方向);
    f->技能生成苦无({p.x + 11 * d, p.y + 1.8f, 0});
    f->技能生成苦无({p.x + 5 * d, p.y - 1.4f, 0});
    f->技能生成苦无({p.x + 17 * d, p.y, 0});
}

// The strength s is used by kind 0 alone; the other kinds take only the time. A null camera, or
// one without a RadialBlur, makes the call do nothing.
void 模糊于(engine::Camera* camera, float s, float t, int kind) {
    RadialBlur* blur = camera ? camera->GetComponent<RadialBlur>() : nullptr;
    if (!blur) return;
    if (kind == 0) blur->径向模糊(s, t);
    else if (kind == 1) blur->反色(t);
    else blur->黑白化(t);
}

// Opens the grab that decides how the rest of the ultimate plays. The 抓取回调 name must match the
// string compared in Ilvosk技能::抓取回调, which sets the success flag read in frame 9. The close-up
// started here is undone there if the grab missed.
void 奥义抓(特& s) {
    Character* owner = s.绑定角色.Get();
    if (!owner) return;
    const engine::Vec3 at = 根(s);
    const float d = static_cast<float>(s.攻击方向);
    s.生成抓取框(抓取框行{.说明 = "奥义抓", .给豆类型 = "奥义", .伤害 = 100, .跟随 = k原, .宽 = 30, .深 = 4,
                          .高度 = {.高 = 18}, .抓取标志 = "奥义抓", .抓取高度 = 100, .受击动作 = "抓取受击1",
                          .抓取时间 = 100, .破抓标志 = "无", .偏移 = 0.6f, .抖动 = {"单次", 3}, .音效 = 11,
                          .火花 = {"暂无", 1}, .命中滤镜 = "", .抓取回调 = "Ilvosk奥义抓取成功"},
                 {at.x + 12.5f * d, at.y}, d);
    if (owner->底座位置)
        if (战斗通用事件* dir = 战斗通用事件::Instance.Get()) {
            const engine::Vec3 b = owner->底座位置->position();
            dir->镜头特写({b.x + 10 * d, b.y + 1, 0}, 20, 3, 0.1f, 18);
        }
}

// Rows for negative frame numbers. B动画事件 looks them up with an empty clip name, so the first
// column must stay empty and the events work from whichever clip fires them.
const 帧事件行<特> k通用表[] = {
    {"", -7, [](特& s) { 传送(s, -1, 7); }},
    {"", -6, [](特& s) { 传送(s, 2, 6); }},
    {"", -5, [](特& s) { 传送(s, 1, 5); }},
    {"", -4, [](特& s) { 传送(s, 0, 4); }},
};

// Rows keyed by the animator's current state name and the event's frame number; both must match
// the clip data exactly.
const 帧事件行<特> k帧表[] = {
    {"消失", 0,
     [](特& s) {
         // Leave the owner's two kunai lists before going back to the pool. 捡标 finds kunai by
         // comparing object pointers, so a stale entry would match this object again in a later
         // use.
         if (Ilvosk* f = s.Ilvosk.Get()) {
             engine::GameObject* self = s.底座变换()->gameObject();
             auto mine = [&](const engine::Ref<engine::GameObject>& k) { return k.Get() == self; };
             std::erase_if(f->技能苦无, mine);
             std::erase_if(f->普攻苦无, mine);
         }
         s.对象池销毁();
     }},
    {"普攻插标1", 0, [](特& s) { 投掷(s, 25, 0); s.生成攻击框(kK1); }},
    {"普攻插标2", 0, [](特& s) { 投掷(s, 76, 1); s.生成攻击框(kK2); }},
    {"技能取消插标", 0, [](特& s) { 取消插标(s); }},
    {"4a", 0, [](特& s) { s.播放音效(1); s.生成攻击框(kA0_4); }},
    {"4a", 1, [](特& s) { 抖动("上下", 2); s.生成攻击框(kA1_4); }},
    {"5a", 0, [](特& s) { s.播放音效(2); s.生成攻击框(kA0_5); }},
    {"5a", 1, [](特& s) { 抖动("两次", 2); s.生成攻击框(kA1_5); }},
    {"防反成功标", 0, [](特& s) { s.播放音效(1); s.水平移动(5, 70); }},
    {"防反成功一技能标", 0, [](特& s) { s.播放音效(1); s.水平移动(11, 20); }},
    {"防反旋光丸", 1, [](特& s) { s.生成攻击框(kR1); 抖动("上下", 3); }},
    {"防反旋光丸", 2,
     [](特& s) {
         s.播放音效(3);
         s.生成攻击框(kR2);
         抖动("定格", 3);
         // Counterpart of the 开启滤镜 call made when the counter triggers in 接触.
         if (Ilvosk* f = 主人(s)) f->关闭滤镜();
     }},
    {"Ilvosk旋光丸爆炸", 0, [](特& s) { s.播放音效(0); 抖动("两次", 3); s.生成攻击框(kE1); }},
    {"盖帽旋光丸爆炸", 0, [](特& s) { s.播放音效(1); 抖动("上下", 3); s.生成攻击框(kE2); }},
    {"迅雷印(new)", 0, [](特& s) { s.播放音效(4); 抖动("单次", 3); s.生成攻击框(kF0); }},
    {"迅雷印(new)", 1, [](特& s) { s.播放音效(5); 抖动("单次", 2); s.生成攻击框(kF1a); s.生成攻击框(kF1b); }},
    {"迅雷印(new)", 2, [](特& s) { s.播放音效(1); 抖动("上下", 3); s.生成攻击框(kF2); }},
    // The ultimate.
    {"奥义", 0,
     [](特& s) {
         s.播放音效(4);
         // The object comes from a pool, so the previous use may have left portraits, a counter
         // value and a success flag behind. All are reset before the first hit.
         for (const engine::Ref<engine::SpriteView>& r : s.需设置敌方sp)
             if (engine::SpriteView* v = r.Get()) v->sprite.clear();
         s.a = 0;
         s.奥义是否抓取成功 = false;
         抖动("单次", 3);
         s.生成攻击框(kU0);
     }},
    {"奥义", 1, [](特& s) { s.播放音效(5); 抖动("单次", 2); s.生成攻击框(kU1a); s.生成攻击框(kU1b); }},
    {"奥义", 2, [](特& s) { s.播放音效(1); 抖动("定格", 1); s.生成攻击框(kU2); }},
    {"奥义", 3, [](特& s) { s.播放音效(1); s.播放音效(6); 奥义抓(s); }},
    {"奥义", 4, [](特& s) { s.a = 0; 模糊于(s.奥义视角.Get(), 0, 0.3f, 1); }},
    {"奥义", 5,
     [](特& s) {
         模糊于(s.奥义视角.Get(), 0, 0.3f, 2);
         镜头效果::黑白化(0.3f);
     }},
    {"奥义", 6,
     [](特& s) {
         s.播放音效(7);
         s.生成攻击框(kU6);
         // Each firing fills one portrait slot with the sprite stored by 抓取回调. Three firings from
         // a = 0 fill slots 0, 1 and 2 and bring a back to 0.
         if (s.a >= 0 && static_cast<std::size_t>(s.a) < s.需设置敌方sp.size())
             if (engine::SpriteView* v = s.需设置敌方sp[s.a].Get()) v->sprite = s.敌方sp;
         s.a = s.a < 2 ? s.a + 1 : 0;
     }},
    {"奥义", 7,
     [](特& s) {
         // Shares the counter a with frame 6 but wraps after 5, giving masks 0 to 5 and then 0
         // again. It starts at mask 0 only if frame 6 has completed its round of three. An index
         // beyond the loaded list skips the mask but still advances.
         if (engine::ShapeMask* m = s.遮罩.Get(); m && s.a >= 0 && static_cast<std::size_t>(s.a) < s.遮罩sp.size())
             m->SetSprite(s.遮罩sp[s.a]);
         s.a = s.a < 5 ? s.a + 1 : 0;
         s.生成攻击框(kU7);
     }},
    {"奥义", 8, [](特& s) { s.生成攻击框(kU8a); s.生成攻击框(kU8b); }},
    {"奥义", 9,
     [](特& s) {
         // A successful grab switches on the second camera that shows the lifted scene; a miss
         // hands the view back from the close-up. The grab callback therefore has to arrive before
         // this frame.
         if (s.奥义是否抓取成功) {
             if (engine::Camera* c = s.奥义视角.Get()) {
                 c->gameObject()->SetActive(true);
                 模糊于(c, 1, 10, 0);
             }
         } else if (战斗通用事件* d = 战斗通用事件::Instance.Get()) {
             d->镜头恢复();
         }
     }},
    {"奥义", 10,
     [](特& s) {
         if (engine::Camera* c = s.奥义视角.Get()) c->gameObject()->SetActive(false);
         抖动("两次", 3);
     }},
};

}  // namespace

void Ilvosk技能::VisitFields(engine::FieldVisitor& v) {
    攻击特效脚本::VisitFields(v);
    v.Field("遮罩sp", 遮罩sp);
}

void Ilvosk技能::Awake() {
    攻击特效脚本::Awake();
    // The scene parts are found by name among the direct children. The rfind test with position 0
    // is a prefix match, so "敌方sp0" and "敌方sp1" both qualify, and their sibling order becomes the
    // slot order used in frame 6.
    for (const auto& child : gameObject()->children()) {
        if (child->name == "奥义视角") 奥义视角 = child->GetComponent<engine::Camera>();
        if (child->name == "遮罩") 遮罩 = child->GetComponent<engine::ShapeMask>();
        if (child->name.rfind("敌方sp", 0) == 0) 需设置敌方sp.push_back(child->GetComponent<engine::SpriteView>());
    }
}

// Both indices are sibling positions, so reordering children in the template changes which point
// is returned: 点(2, 7) is the eighth child of the third child.
engine::Transform* Ilvosk技能::点(int group, int i) const {
    const auto& children = gameObject()->children();
    if (group < 0 || static_cast<std::size_t>(group) >= children.size()) return nullptr;
    const auto& points = children[group]->children();
    if (i < 0 || static_cast<std::size_t>(i) >= points.size()) return nullptr;
    return points[i]->transform();
}

// Only arms the motion; Update carries it out. One child is tracked at a time, so a second call
// replaces the first. A negative speed means falling.
void Ilvosk技能::子物体竖直位移(engine::GameObject* 子物体, float 速度) {
    上升子物体 = 子物体;
    是否上升 = true;
    上升速度 = 速度;
}

void Ilvosk技能::Update() {
    engine::GameObject* child = 上升子物体.Get();
    const engine::Vec3 own = transform()->position();
    if (child && 是否上升 && child->transform()->position().y > own.y) {
        const engine::Vec3 c = child->transform()->position();
        // Pinning x to the root makes the child share the throw's horizontal travel. At -50 and a
        // frame of 1/60 second it drops about 0.83 units.
        child->transform()->SetPosition({own.x, c.y + engine::Time::deltaTime() * 上升速度, 0});
        if (child->transform()->position().y < own.y) {
            // Clearing 是否上升 along with hiding the child makes the landing run once per throw.
            child->SetActive(false);
            停止移动();
            是否上升 = false;
            for (const auto& other : gameObject()->children()) {
                攻击框* box = other->GetComponentInChildren<攻击框>(true);
                if (box && box->说明 == "删除") world()->Destroy(other.get());
            }
            抖动("单次", 2);
            // kL is constexpr, so the per-landing dx goes into a local copy.
            行 landing = kL;
            if (Character* owner = 绑定角色.Get()) {
                engine::Vec3 at = 根(*this);
                if (const 战斗通用事件* d = 战斗通用事件::Instance.Get()) {
                    // Keeps the landing box inside the arena; std::clamp requires each edge pair
                    // to be ordered low, high.
                    at.x = std::clamp(at.x, d->地图x轴边缘[0], d->地图x轴边缘[1]);
                    at.y = std::clamp(at.y, d->地图y轴边缘[0], d->地图y轴边缘[1]);
                }
                const engine::Vec3 root = 根(*this);
                // dx is measured along the facing, hence the multiplication. With the root at 52
                // and the edge at 50, facing 1 gives -2 and facing -1 gives 2; both put the box at
                // 50.
                landing.dx = (at.x - root.x) * static_cast<float>(攻击方向);
                (void)owner;
            }
            生成攻击框(landing);
            播放音效(0);
            // Inside this class the field Ilvosk hides the class of the same name, so the type
            // needs the leading ::.
            if (::Ilvosk* f = 主人(*this)) f->普攻生成苦无({own.x, own.y, 0});
        }
    }
    攻击特效脚本::Update();
}

void Ilvosk技能::B动画事件(int 触发帧) {
    // Negative frames are handled before the animator is fetched, so the teleports do not depend
    // on one being present.
    if (触发帧 < 0) {
        执行帧事件<特>("Ilvosk技能通用表", k通用表, *this, "", 触发帧);
        return;
    }
    engine::Animator* animator = 特效动画.Get();
    if (!animator) return;
    执行帧事件<特>("Ilvosk技能帧表", k帧表, *this, animator->CurrentStateName(), 触发帧);
}

// Rows opt in by naming "迅雷印" as their callback; any other name ends here. The cast also filters
// out an owner that is not an Ilvosk.
void Ilvosk技能::命中回调(const std::string& 回调效果, Character* 特效绑定角色, Character* 命中目标) {
    if (回调效果 != "迅雷印") return;
    if (::Ilvosk* f = dynamic_cast<::Ilvosk*>(特效绑定角色)) f->飞标(命中目标);
}

void Ilvosk技能::抓取回调(const std::string& 回调效果, Character*, Character* 命中目标) {
    if (回调效果 != "Ilvosk奥义抓取成功" || !命中目标) return;
    // The victim's current sprite is copied now, at the moment of the grab, and frame 6 later
    // shows that copy in the portrait slots.
    if (engine::SpriteView* v = 命中目标->角色贴图.Get()) 敌方sp = v->sprite;
    奥义是否抓取成功 = true;
    if (::Ilvosk* f = 主人(*this)) f->奥义抓取对象 = 命中目标;
}

// Falls back to the object's base when child 3 has no point n, so the flash still appears.
void Ilvosk技能::闪光(int n) {
    engine::Transform* p = 点(3, n);
    const engine::Vec3 at = p ? p->position() : 根(*this);
    生成纯特效({.特效 = 通用特效(0), .生成位置 = {at.x, at.y}, .水平方向 = 攻击方向, .动画 = "闪光1", .绑定特效 = this});
}
