/*
 * Runs Rolvane's effect objects from their animation: an animation event reaches B动画事件, which
 * hands the playing state's name and the event number to the lookup in k帧表. The lambdas there
 * spawn hit and grab boxes from the constant rows above the table and add movement, shakes, sound
 * and blur. A box may carry a callback name; when that name arrives in 命中回调, the effect jumps to
 * another stage, whose events run from the same table. 一技能是否命中 is the latch these paths share, so
 * that the fireball or the clone bomb goes off once per flight.
 */
#include "battle/镜头效果.h"
#include "roster/organisation/Rolvane/Rolvane特效脚本.h"

#include "battle/战斗通用事件.h"
#include "battle/显示UI脚本.h"
#include "engine/Animator.h"
#include "engine/ComponentRegistry.h"
#include "engine/SpriteView.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "fighter/Character.h"
#include "fighter/帧事件表.h"
#include "roster/organisation/Rolvane/Rolvane.h"
#include "roster/organisation/Rolvane/Rolvane行.h"
#include "state/MyTools.h"
#include "state/RadialBlur.h"

ENGINE_REGISTER_COMPONENT(Rolvane特效脚本);

namespace {

using namespace rolvane;
using S = Rolvane特效脚本;

constexpr 框跟随值 底 = "跟随底座";
constexpr 框跟随值 不 = "不跟随";

// Rows read from the inside out: B fills the box and each wrapper changes one group of fields.
// Here B gives 50 damage at strength 0 in a box 6 wide, 1.5 deep and 0 to 5 high, shifted by -2
// and lasting 0.2; 抖 then adds the shake and 花 the spark.
constexpr 行 k分1a = 花(抖(B("普攻", "普攻", 50, 0, 底, -2, 6, 1.5f, 离地(5), 0.2f, 飞(4), 僵(0.5f, "地面受击1"), 飞(3), 0, 30, 5, 0), "单次", 1), "斩击", 1);
constexpr 行 k分1b = 花(抖(B("普攻", "普攻", 80, 0, 底, -2, 10, 1.5f, 离地(5.5f), 0.15f, 飞(6), 僵(0.8f, "地面受击1"), 飞(5), 0, 23, 6, 1), "单次", 1), "斩击", 1);
constexpr 行 k分1c = 花(肉(B("普攻", "普攻", 150, 0, 底, 0, 10, 2, 离地(7), 0.2f, 飞(12), 飞(14), 飞(14), 0, 10, 10, 3), 0.2f), "属性", 4);
constexpr 行 k手1 = 花(抖(吸(B("普攻4段", "普攻", 60, 0, 底, 7.5f, 16, 1.5f, 离地(7), 0.15f, 浮(2.5f), 飞(6), 飞(6), 0, 23, 7, 2), "水平吸附", 0, 0.1f, 15), "单次", 1), "打击", 6);
constexpr 行 k手2 = 花(抖(肉(B("普攻4段", "普攻", 150, 0, 底, 7.5f, 17, 1.5f, 离地(8), 0.15f, 飞(10), 飞(12), 飞(12), 0, 10, 15, 2), 0.15f), "单次", 1), "打击", 6);
constexpr 行 k手3 = 花(肉(B("普攻", "普攻", 200, 0, 底, 0, 10, 2, 离地(8), 0.2f, 飞(12), 飞(14), 飞(14), 0, 10, 10, 3), 0.2f), "属性", 4);
// The box of the flight: long-lived, without knock-back, and with the callback that ends the
// flight. The heavy blow is k火球2 with 200 damage, spawned by event 2.
constexpr 行 k火球1 = 回(无退(B("一技能", "普攻", 50, 0, 底, -2, 8, 2, 离地(6), 0.55f, 检(3.5f), 僵(0.5f, "空中受击1"), 检(5), 0, 0, 0, 0)), "火球爆炸");
constexpr 行 k火球2 = 滤(花(肉(B("普攻", "普攻", 200, 0, 底, 0, 12, 2.5f, 离地(7), 0.2f, 飞(13), 飞(15), 飞(15), 0, 5, 16, 1), 0.16f), "属性", 1), "闪红");
// A probe: 0 damage, no knock-back and 检 for all three reactions, so what it contributes is the
// callback 分身爆炸. The damage comes from k炸2, k炸3 and k炸4.
constexpr 行 k炸1 = 回(无退(B("一技能", "一技能", 0, 1, 底, -1, 7, 2.5f, 离地(7), 0.55f, 检(3.5f), 检(5), 检(5), 0, 0, 0, 0)), "分身爆炸");
constexpr 行 k炸2 = 滤(花(抖(吸(B("秘卷", "秘卷", 120, 1, 底, 1, 8, 2, 离地(7), 0.2f, 飞(10), 飞(12), 飞(12), 1, 10, 16, 2), "水平吸附", 1, 0.1f, 20), "单次", 1), "斩击", 1), "闪黑");
// The height band starts at 3 instead of at the ground, so the box spans 3 to 10.
constexpr 行 k炸3 = 花(肉(吸(B("秘卷", "秘卷", 120, 1, 底, 1, 8, 2, 带(3, 10), 0.2f, 浮(6), 飞(12), {"暂无", 8, "空中受击1"}, 1, 1, 16, 0), "水平吸附", 1, 0.1f, 20), 0.1f), "斩击", 1);
constexpr 行 k炸4 = 滤(花(肉(B("秘卷", "秘卷", 250, 1, 底, 0, 12, 2, 离地(13), 0.2f, 飞(15), 飞(17), 飞(17), 1, 10, 16, 5), 0.15f), "属性", 4), "闪黑");
// Has the size and damage of k炸42 but lasts 1 instead of 0.2, uses 检 reactions and carries a
// callback. k炸42, the box of event 42, throws the target and sets no callback.
constexpr 行 k炸41 = 回(花(肉(B("秘卷", "秘卷", 250, 1, 底, 0, 12, 2, 离地(7), 1, 检(15), 检(17), 检(17), 1, 10, 16, 5), 0.15f), "属性", 4), "分身大爆炸检测");
constexpr 行 k炸42 = 滤(花(肉(B("秘卷", "秘卷", 250, 1, 底, 0, 12, 2, 离地(7), 0.2f, 飞(15), 飞(17), 飞(17), 1, 10, 16, 5), 0.15f), "属性", 4), "闪黑");
constexpr 行 k冥火移 = 回(花(抖(无退(B("一技能", "一技能", 100, 1, 底, 0, 6, 1.8f, 离地(5), 0.2f, 检(6), 检(8), 检(8), 0, 0, 0, 4)), "单次", 1), "属性", 4), "冥火触发");
// Common base of the narrow and the wide flame, so a change here reaches both. The wide one
// differs by width 15, the 组合技 category and a depth of 3 instead of 2.5.
constexpr 行 k黑炎(float 宽, const char* 豆) {
    return 滤(花(无退(B("黑炎", 豆, 30, 1, 不, 0, 宽, 2.5f, 离地(4), 0.15f, 纯(9), 纯(10), 纯(10), 0, 0, 0, 4)), "属性", 4), "闪黑");
}
constexpr 行 k冥火3 = k黑炎(12, "一技能");
constexpr 行 k冥火3宽 = [] { 行 r = k黑炎(15, "组合技"); r.深 = 3; return r; }();
// G has no parameters for hit filter, shake, spark or callback, so grab rows set these on its
// result inside a lambda that is called at once, which keeps the row constexpr.
constexpr 抓 k冥火11 = [] {
    抓 r = G("一技能", "一技能", 150, 不, -2, 15, 3, 18, "Rolvane一技能抓取", 3.5f, "抓取受击1", 0.6f, "Rolvane一技能抓取", 2, 1);
    r.命中滤镜 = "闪白";
    return r;
}();
constexpr 行 k冥火21 = 滤(花(抖(肉(吸(B("一技能", "一技能", 100, 1, 底, 0, 10, 2.5f, 离地(12), 0.2f, 飞(6), 飞(8), 飞(8), 1, 10, 16, 4), "中心吸附", 0, 0.1f, 20), 0.1f), "单次", 1), "属性", 4), "闪黑");
constexpr 行 k冥火22 = 花(抖(B("一技能", "一技能", 100, 1, 底, 0, 11, 2.5f, 离地(18), 0.2f, 飞(4), 飞(8), 飞(8), 1, 1, 16, 4), "单次", 0), "属性", 4);
constexpr 行 k冥火23 = 滤(花(抖(肉(B("一技能", "一技能", 200, 1, 底, 0, 12, 3, 离地(18), 0.2f, 飞(15), 飞(17), 飞(17), 1, 5, 16, 5), 0.15f), "两次", 2), "属性", 4), "闪黑");
constexpr 行 k组3 = 滤(花(抖(肉(抓效(B("一技能", "组合技", 100, 1, 底, 0, 15, 3, 离地(12), 0.2f, 飞(14), 飞(16), 飞(16), 1, 5, 16, 5), {"暂无", 18, "空中受击1"}), 0.2f), "两次", 2), "属性", 4), "闪黑");
constexpr 抓 k组11 = [] {
    抓 r = G("组合技", "组合技", 150, 不, 0, 16, 3, 12, "Rolvane一技能抓取", 0.5f, "抓取受击1", 2.5f, "Rolvane一技能抓取", 0, 1);
    r.抖动 = {"单次", 2};
    r.命中滤镜 = "闪白";
    r.抓取回调 = "彩蛋检测";
    return r;
}();
constexpr 行 k组21 = 滤(花(抖(肉(吸(B("一技能", "组合技", 100, 1, 底, 0, 13, 2.5f, 离地(7), 0.2f, 飞(6), 飞(8), 飞(8), 1, 10, 16, 4), "中心吸附", 0, 0.1f, 20), 0.1f), "单次", 1), "属性", 4), "闪黑");
constexpr 行 k组22 = 花(抖(B("一技能", "组合技", 80, 1, 底, 0, 15, 2.5f, 离地(12), 0.2f, 飞(4), 飞(8), 飞(8), 1, 1, 16, 4), "单次", 0), "属性", 4);
// The 破抓标志 given here is the same string that k组11 sets as its 抓取标志; rename them together.
constexpr 行 k组23 = 滤(花(抖(肉(抓效(B("一技能", "组合技", 120, 1, 底, 0, 15, 3, 离地(12), 0.2f, 飞(12), 飞(13), 飞(13), 1, 5, 16, 5), 飞(15), "Rolvane一技能抓取"), 0.2f), "单次", 1), "属性", 4), "闪黑");
constexpr 行 k分二 = 花(肉(B("二技能", "二技能", 150, 1, 底, 0, 10, 2, 离地(7), 0.2f, 飞(12), 飞(14), 飞(14), 1, 10, 10, 3), 0.2f), "属性", 4);
// This grab sets 奥义彩蛋检测 as its callback and k奥3 sets none, so the ultimate's subtitle is tried at
// the first grab only.
constexpr 抓 k奥1 = [] {
    抓 r = G("奥义", "奥义", 100, 不, 0, 25, 5, 20, "Rolvane奥义抓取", 2, "抓取受击1", 6, "Rolvane奥义抓取", 0, 0);
    r.抖动 = {"两次", 2};
    r.火花 = {"打击", 3};
    r.命中滤镜 = "闪白";
    r.抓取回调 = "奥义彩蛋检测";
    return r;
}();
constexpr 行 k奥2 = 花(抖(吸(B("奥义", "奥义", 150, 2, 不, 0, 20, 4, 离地(20), 0.15f, 浮(2), 浮(2), 浮(2), 2, 10, 5, 1), "中心吸附", 0, 0.2f, 20), "单次", 1), "斩击", 2);
constexpr 抓 k奥3 = [] {
    抓 r = G("奥义", "奥义", 100, 不, 0, 18, 5, 20, "Rolvane奥义抓取", 0, "地面受击2", 4, "Rolvane奥义抓取", 0, 0);
    r.抖动 = {"两次", 2};
    r.火花 = {"打击", 3};
    r.命中滤镜 = "闪白";
    return r;
}();
constexpr 行 k奥4 = 花(抖(肉(抓效(B("奥义", "奥义", 100, 1, 不, 0, 25, 5, 离地(120), 0.15f, 飞(3), 僵(1, "地面受击2"), 飞(5), 1, 5, 15, 2), 僵(1, "地面受击1"), "Rolvane奥义抓取"), 0.2f), "单次", 2), "打击", 7);
// A function and not a constant because the standing reaction varies: 幻境41 draws a number per
// call, and 1 selects 地面受击1, otherwise 地面受击2.
constexpr 行 奥41(bool one) {
    return 花(抖(肉(抓效(B("奥义", "奥义", 90, 1, 不, 0, 25, 5, 离地(20), 0.15f, 飞(3), 僵(1, one ? "地面受击1" : "地面受击2"), 飞(5), 1, 5, 15, 2), {"暂无", 1, "地面受击2"}), 0.1f), "单次", 2), "打击", 7);
}
constexpr 行 k奥42 = 花(抖(肉(抓效(B("奥义", "奥义", 200, 1, 不, 0, 30, 6, 离地(20), 0.2f, 飞(13), 飞(15), 飞(15), 1, 15, 10, 2), {"暂无", 1, "地面受击2"}), 0.2f), "定格", 2), "打击", 4);

using 镜头效果::抖动;

void 重击(S& s, const 行& r) {
    s.生成攻击框(r);
    抖动("上下", 2);
    抖动("单次", 2);
    s.播放音效(3);
}
RadialBlur* 模糊() { return RadialBlur::OnMainCamera(); }
// Null when no fighter is bound or the bound one is not a Rolvane, so callers have to test the
// result.
Rolvane* 主人(const S& s) { return dynamic_cast<Rolvane*>(s.绑定角色.Get()); }
// Falls back to the origin when there is no base transform.
engine::Vec3 根(const S& s) {
    const engine::Transform* t = s.底座变换();
    return t ? t->position() : engine::Vec3{};
}
// The direction is flipped first and the rotation derived from the new value, which keeps the two
// in step: 1 becomes -1 with 180 degrees, anything else becomes 1 with 0 degrees.
void 转身(S& s) {
    s.攻击方向 = s.攻击方向 == 1 ? -1 : 1;
    if (engine::Transform* t = s.底座变换()) t->SetEulerAngles({0, s.攻击方向 == 1 ? 0.0f : 180.0f, 0});
}
void 特写(const S& s, float dy, float v, float t, float z, float zs) {
    if (战斗通用事件* d = 战斗通用事件::Instance.Get()) {
        const engine::Vec3 p = 根(s);
        d->镜头特写不限位({p.x, p.y + dy, 0}, v, t, z, zs);
    }
}
// Opens the illusion scene. The dummies take the marked enemy's sprite and colour of this moment;
// with no marked enemy in play, or none with an image, their sprites are cleared so that an
// earlier picture does not stay. The negative image needs a marked enemy, while the close-up and
// the grab box come in either case.
void 幻境1(S& s) {
    Rolvane* owner = 主人(s);
    Character* marked = owner ? Rolvane::在场(owner->奥义标记敌方) : nullptr;
    engine::SpriteView* image = marked ? marked->gameObject()->GetComponentInChildren<engine::SpriteView>() : nullptr;
    for (const engine::Ref<engine::SpriteView>& dummy : s.奥义假人)
        if (engine::SpriteView* v = dummy.Get()) {
            if (image) {
                v->sprite = image->sprite;
                v->color = image->color;
            } else {
                v->sprite.clear();
            }
        }
    if (marked) s.StartRoutine(s.负片效果(marked, 3.3f));
    特写(s, 4.8f, 60, 7, 1.15f, 30);
    s.生成抓取框(k奥1);
}
// stop is the one difference between the two ultimate clips: 奥义特效 also stops time for 1.8 through
// the owner, 奥义特效2 does not.
void 幻境3(S& s, bool stop) {
    特写(s, 5, 20, 5, 1, 20);
    s.生成抓取框(k奥3);
    if (RadialBlur* b = 模糊()) b->径向模糊(7.5f, 3);
    if (stop)
        if (Character* owner = s.绑定角色.Get()) owner->时停(1.8f);
}
void 幻境5(S&) {
    if (RadialBlur* b = 模糊()) b->反色(0.4f);
    镜头效果::镜头恢复();
}
void 幻境41(S& s) { s.生成攻击框(奥41(MyTools::生成随机数(0, 1) == 1)); }
void 幻境42(S& s) { s.生成攻击框(k奥42); 抖动("上下", 2); }

// The strings have to equal the animator's state names and the numbers the arguments of the
// animation events. The numbers are labels, not a running count: 11, 41 and 42 mark side branches
// next to the low ones.
const 帧事件行<S> k帧表[] = {
    {"分身普攻1", 1, [](S& s) { s.是否飞行物 = true; s.播放音效(0); s.生成攻击框(k分1a); s.水平移动(15, 45); }},
    {"分身普攻1", 2, [](S& s) { s.生成攻击框(k分1b); }},
    {"分身普攻1", 3, [](S& s) { 重击(s, k分1c); }},
    {"分身普攻1", 11, [](S& s) { s.特效限位 = true; }},
    {"分身手里剑", 0, [](S& s) { s.水平移动(0.1f, 20); s.播放音效(1); 转身(s); }},
    {"分身手里剑", 1, [](S& s) { s.生成攻击框(k手1); }},
    {"分身手里剑", 2, [](S& s) { s.生成攻击框(k手2); }},
    {"分身手里剑", 3, [](S& s) { 重击(s, k手3); }},
    {"烈火球", 1,
     [](S& s) {
         // 是否飞行物 decides how a parry treats the effect, since Rolvane防反脚本 turns only flying ones
         // over to its own side. The latch is opened with it so that the first hit of this flight
         // can set off the blast.
         s.特效限位 = s.是否飞行物 = true;
         s.一技能是否命中 = false;
         s.生成攻击框(k火球1);
         s.水平移动(18, 30);
     }},
    {"烈火球", 2,
     [](S& s) {
         s.一技能是否命中 = true;
         s.播放音效(2);
         s.生成攻击框(k火球2);
         抖动("上下", 2);
         抖动("单次", 2);
     }},
    {"分身大爆炸", 1,
     [](S& s) {
         s.特效限位 = s.是否飞行物 = true;
         s.一技能是否命中 = false;
         s.生成攻击框(k炸1);
         s.水平移动(19, 35);
     }},
    {"分身大爆炸", 2, [](S& s) { s.是否飞行物 = false; s.生成攻击框(k炸2); }},
    {"分身大爆炸", 3, [](S& s) { s.生成攻击框(k炸3); }},
    {"分身大爆炸", 4, [](S& s) { 重击(s, k炸4); }},
    {"分身大爆炸", 11,
     [](S& s) {
         // With the latch closed, a late 分身爆炸 is ignored, and with the flight over a parry goes to
         // the owner instead of taking the bomb over.
         s.一技能是否命中 = true;
         s.是否飞行物 = false;
         s.水平移动(0.1f, 25);
         // 29 here, like the 10 for the fireball in 命中回调, has no row in this table, so the number
         // given to 特效转阶段 need not be an event number.
         s.特效转阶段("分身大爆炸", 29);
     }},
    {"分身大爆炸", 41, [](S& s) { s.生成攻击框(k炸41); }},
    {"分身大爆炸", 42, [](S& s) { s.一技能是否命中 = true; 重击(s, k炸42); }},
    {"冥火移动", 1, [](S& s) { s.是否飞行物 = true; s.生成攻击框(k冥火移); }},
    {"冥火移动", 2,
     [](S& s) {
         Character* owner = s.绑定角色.Get();
         // Repeats the flame's travel for as long as the fighter's second-stage window is open.
         // Once the timer has run out, or 冥火触发 has set it to 0, the clip is no longer sent back
         // and can reach event 3, which starts 冥火一技能.
         if (owner && owner->一技能2段可接计时 > 0) s.特效转阶段("冥火移动", 1);
     }},
    {"冥火移动", 3, [](S& s) { s.特效转阶段("冥火一技能", 1); }},
    {"冥火一技能", 1, [](S& s) { s.特效单次限位(0); s.特效限位 = true; }},
    {"冥火一技能", 3, [](S& s) { s.生成攻击框(k冥火3); }},
    {"冥火一技能", 11, [](S& s) { s.播放音效(4); s.生成抓取框(k冥火11); 抖动("两次", 2); 抖动("上下", 2); }},
    {"冥火一技能", 21, [](S& s) { s.生成攻击框(k冥火21); 抖动("上下", 2); 抖动("单次", 2); }},
    {"冥火一技能", 22, [](S& s) { s.生成攻击框(k冥火22); }},
    {"冥火一技能", 23, [](S& s) { s.生成攻击框(k冥火23); }},
    {"组合技一", 1, [](S& s) { s.特效单次限位(0); s.特效限位 = true; }},
    {"组合技一", 3, [](S& s) { s.生成攻击框(k组3); }},
    {"组合技一", 4, [](S& s) { s.生成攻击框(k冥火3宽); }},
    {"组合技一", 11, [](S& s) { s.生成抓取框(k组11); 抖动("上下", 2); }},
    {"组合技一", 21, [](S& s) { s.生成攻击框(k组21); 抖动("上下", 2); 抖动("单次", 2); }},
    {"组合技一", 22, [](S& s) { s.生成攻击框(k组22); }},
    {"组合技一", 23, [](S& s) { s.生成攻击框(k组23); 抖动("上下", 2); 抖动("单次", 2); }},
    {"分身二技能", 2, [](S& s) { 重击(s, k分二); }},
    {"奥义特效", 1, [](S& s) { 幻境1(s); }},
    {"奥义特效", 2, [](S& s) { s.生成攻击框(k奥2); }},
    {"奥义特效", 3, [](S& s) { 幻境3(s, true); }},
    {"奥义特效", 4, [](S& s) { s.生成攻击框(k奥4); }},
    {"奥义特效", 5, [](S& s) { 幻境5(s); }},
    {"奥义特效", 41, [](S& s) { 幻境41(s); }},
    {"奥义特效", 42, [](S& s) { 幻境42(s); }},
    {"奥义特效2", 1, [](S& s) { 幻境1(s); }},
    {"奥义特效2", 2, [](S& s) { s.生成攻击框(k奥2); }},
    {"奥义特效2", 3, [](S& s) { 幻境3(s, false); }},
    {"奥义特效2", 4, [](S& s) { s.生成攻击框(k奥4); }},
    {"奥义特效2", 5, [](S& s) { 幻境5(s); }},
    {"奥义特效2", 41, [](S& s) { 幻境41(s); }},
    {"奥义特效2", 42, [](S& s) { 幻境42(s); }},
};

}  // namespace

void Rolvane特效脚本::Awake() {
    攻击特效脚本::Awake();
    // A list that is already filled is kept. rfind with position 0 tests only the start of the
    // name, so "假人1" matches and a name with 假人 further in does not.
    if (奥义假人.empty())
        for (engine::SpriteView* v : gameObject()->GetComponentsInChildren<engine::SpriteView>(true))
            if (v->gameObject()->name.rfind("假人", 0) == 0) 奥义假人.emplace_back(v);
}

void Rolvane特效脚本::OnEnable() {
    攻击特效脚本::OnEnable();
    // A latch left closed by an earlier run would make 命中回调 ignore the next fireball or bomb.
    一技能是否命中 = false;
}

void Rolvane特效脚本::OnDisable() {
    结束负片();
    攻击特效脚本::OnDisable();
}

void Rolvane特效脚本::结束负片() {
    if (engine::SpriteView* v = 负片目标.Get()) v->SetMaterial(原材质);
    负片目标 = nullptr;
}

engine::Routine Rolvane特效脚本::负片效果(engine::Ref<Character> 命中目标, float time) {
    Character* target = 命中目标.Get();
    engine::SpriteView* v = target ? target->gameObject()->GetComponentInChildren<engine::SpriteView>() : nullptr;
    if (v) {
        // The running image must end before the material is read. If the same enemy is marked
        // again, 原材质 would otherwise store the negative material and the enemy would keep it for
        // good.
        结束负片();
        原材质 = v->material;
        负片目标 = v;
        v->SetMaterial(负片材质);
    }
    co_await engine::Seconds{time};
    结束负片();
}

// x is rebuilt from the base's position but y continues from this object's own, at rates of 10 and
// 4 per second: with dt 0.02, a = 1 and b = 1 give base x + 0.2 and y + 0.08. Any a other than 1,
// 0 included, turns the flame to 180 degrees.
void Rolvane特效脚本::冥火移动(float a, float b) {
    engine::Transform* t = transform();
    const float dt = engine::Time::deltaTime();
    t->SetEulerAngles({0, a == 1 ? 0.0f : 180.0f, 0});
    const engine::Vec3 p = t->position();
    const float rootX = 底座变换() ? 底座变换()->position().x : p.x;
    t->SetPosition({rootX + a * 10 * dt, p.y + b * 0.4f * 10 * dt, 0});
}

void Rolvane特效脚本::B动画事件(int 触发帧) {
    engine::Animator* animator = 特效动画.Get();
    if (!animator) return;
    执行帧事件<S>("Rolvane特效帧表", k帧表, *this, animator->CurrentStateName(), 触发帧);
}

// The latch lets only the first report of a flight through, so a box that touches several enemies
// changes the stage once. 冥火触发 does not look at the latch; it zeroes the owner's window instead,
// which ends the repeat in event 2 of 冥火移动.
void Rolvane特效脚本::命中回调(const std::string& 回调效果, Character*, Character*) {
    if (回调效果 == "分身爆炸" && !一技能是否命中) {
        一技能是否命中 = true;
        水平移动(4, 15);
        特效转阶段("分身大爆炸", 11);
    } else if (回调效果 == "火球爆炸" && !一技能是否命中) {
        一技能是否命中 = true;
        水平移动(0.1f, 20);
        特效转阶段("烈火球", 10);
    } else if (回调效果 == "冥火触发") {
        if (Character* owner = 绑定角色.Get()) owner->一技能2段可接计时 = 0;
        特效转阶段("冥火一技能", 1);
    } else if (回调效果 == "分身大爆炸检测" && !一技能是否命中) {
        是否飞行物 = false;
        一技能是否命中 = true;
        特效转阶段("分身大爆炸", 42);
    }
}

// The grabbed fighter is recognised by the name of its parent object, so these strings must match
// that name including "(Clone)". For 彩蛋检测 the colour inversion plays whoever was grabbed; a name
// without a line here just gets no subtitle.
void Rolvane特效脚本::抓取回调(const std::string& 回调效果, Character*, Character* 命中目标) {
    if (!命中目标) return;
    engine::Transform* parent = 命中目标->transform()->parent();
    const std::string name = parent ? parent->gameObject()->name : std::string();
    显示UI脚本* hud = 显示UI脚本::Instance.Get();
    if (回调效果 == "彩蛋检测") {
        if (RadialBlur* b = 模糊()) b->反色(0.2f);
        const char* line = name == "Elvanor(Clone)"   ? "你的眼睛，骗不过我。"
                           : name == "Fennock(Clone)" ? "黑炎？我的火更冷。"
                           : name == "Dastrel(Clone)" ? "分身对分身，看谁是真的。"
                           : name == "Falstren(Clone)" ? "幻术里没有退路。"
                                                       : nullptr;
        if (line && hud) hud->字幕显示(line, 2);
    } else if (回调效果 == "奥义彩蛋检测" && name == "Lorrand(Clone)") {
        if (hud) hud->字幕显示("这一场梦，你醒不过来。", 3);
    }
}
