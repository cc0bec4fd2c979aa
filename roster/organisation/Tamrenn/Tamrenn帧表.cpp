// Tamrenn's frame script: what each clip's frame labels do, and every box those labels spawn.
#include <string>

#include "battle/战斗通用事件.h"
#include "battle/镜头效果.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/SpriteView.h"
#include "engine/Transform.h"
#include "fighter/主镜头.h"
#include "fighter/帧事件表.h"
#include "fighter/抓取框行.h"
#include "fighter/攻击框行.h"
#include "fighter/纯特效脚本.h"
#include "roster/organisation/Tamrenn/Tamrenn.h"
#include "roster/阶段内消失.h"
#include "state/RadialBlur.h"

namespace {

using 行 = 攻击框行;
using 抓 = 抓取框行;
using 效 = 攻击框行::状态效果;

// B writes this into 被抓 of the rows it builds; 破 replaces it where a box has a reaction for a
// grabbed opponent.
constexpr 效 无{"暂无", 0, "受击动作"};
// These four build a reaction from its number and animation. The default animation differs by
// kind, so the rows name one only where they depart from it, as k普2a does with "空中受击2".
constexpr 效 飞(float a, const char* 动作 = "空中受击1") { return {"击飞", a, 动作}; }
constexpr 效 落(float a, const char* 动作 = "空中受击2") { return {"击落", a, 动作}; }
constexpr 效 浮(float a, const char* 动作 = "空中受击1") { return {"浮空", a, 动作}; }
constexpr 效 僵(float a, const char* 动作 = "地面受击1") { return {"僵直", a, 动作}; }

// One hit box: label "普攻1段" unless given, depth 1.5 for the normals and 2 for the skills.
struct 框参 {
    // The rows below fill this struct by position, so moving or inserting a field shifts their
    // numbers, often without a compile error. A new field belongs at the end with a default, like
    // 说明.
    框跟随值 跟随;
    float dx, 宽, 深, 低, 高, 持续;
    int 伤害, 强度;
    const char* 豆;
    效 浮空, 站立, 躺地;
    // 击强, 击速 and 击阻 go together into 击退, but 击向 goes alone into 击退方向.
    int 击强, 击向;
    float 击速, 击阻;
    float 吸位, 吸时, 吸速;
    int 震;  // "单次" strength; 0 for none (a "单次" shake of strength 0 is a real one: such a row sets it with 震())
    int 音效;
    const char* 回调;
    const char* 说明 = "普攻1段";
};
// Expands the short form into a full row at compile time. The pull is chosen from its numbers:
// k一2a with 3, 0.1, 50 gets "水平吸附", while k一3击 with three zeros gets "暂无". Spark {"打击", 1} and 被抓
// = 无 are fixed here, so a row that differs needs one of the wrappers below.
constexpr 行 B(const 框参& p) {
    return 行{.说明 = p.说明, .给豆类型 = p.豆, .伤害 = p.伤害, .强度 = p.强度, .跟随 = p.跟随, .dx = p.dx, .宽 = p.宽, .深 = p.深,
            .持续 = p.持续, .高度 = {false, p.低, p.高}, .浮空 = p.浮空, .站立 = p.站立, .躺地 = p.躺地,
            .击退 = {"水平击退", p.击强, p.击速, p.击阻}, .抖动 = {p.震 > 0 ? 抖动方式::单次 : 抖动方式::暂无, p.震}, .音效 = p.音效, .火花 = {"打击", 1},
            .被抓 = 无, .击退方向 = p.击向, .吸附 = {p.吸速 > 0 || p.吸位 != 0 ? "水平吸附" : "暂无", p.吸位, p.吸时, p.吸速},
            .命中回调 = p.回调};
}
// The wrappers take and return a row by value, so they nest and stay constexpr: k一4 runs through
// B, 破, 卡 and 震, each changing its own fields. `self` is the fighter's own 自身卡肉 and stays 0 unless
// given.
constexpr 行 卡(行 r, float t, float self = 0) { r.卡肉 = t; r.自身卡肉 = self; return r; }
// Replaces the shake B derived: k普3 passes 1 to B but ends with {"单次", 3}.
constexpr 行 震(行 r, 抖动类型值 k, int n) { r.抖动 = {k, n}; return r; }
constexpr 行 无火(行 r) { r.火花 = {"暂无", 0}; return r; }
// Sets the reaction of a grabbed opponent together with the flag of the grab concerned. The flag
// is a plain string that has to match the 抓取标志 of that grab: k一3击 repeats the "Tamrenn一技能抓取" of
// k一3抓4.
constexpr 行 破(行 r, 效 抓取, const char* 标志) { r.被抓 = 抓取; r.破抓标志 = 标志; return r; }

constexpr 框跟随值 底 = "跟随底座";
constexpr 框跟随值 定 = "不跟随";

// Normals.
constexpr 行 k普1 = B({底, 0.7f, 5.27f, 1.5f, 0, 5, 0.2f, 180, 0, "普攻", 飞(4), 僵(0.5f), 无, 0, 1, 10, 2, 4, 0.1f, 20, 1, 0, "Tamrenn普攻标记"});
constexpr 行 k普2a = B({底, 0.6f, 7, 1.5f, 0, 5, 0.08f, 130, 0, "普攻", 飞(5, "空中受击2"), 僵(0.5f, "地面受击2"), 无, 0, 1, 15, 2, 4, 0.2f, 20, 1, 5, "Tamrenn"});
constexpr 行 k普2b = B({底, 1.54f, 5.27f, 1.5f, 0, 5, 0.08f, 140, 0, "普攻", 飞(4), 僵(0.5f), 无, 0, 1, 15, 2, 4, 0.1f, 20, 1, 5, "Tamrenn"});
constexpr 行 k普3 = 震(B({底, 0.7f, 9, 1.5f, 0, 5, 0.1f, 140, 0, "普攻", 飞(8), 飞(11), 飞(11), 0, 1, 8, 2, 6, 0.2f, 10, 1, 1, "Tamrenn"}), "单次", 3);
// "普攻4段" strikes with three boxes of 70 damage each, from frames 6, 7 and 8. This one knocks an
// airborne opponent down and stuns a standing one, the next launches at 15, and the last gives a
// small float of 1.
constexpr 行 k普4a = 无火(B({底, 0.7f, 9, 1.5f, 0, 8, 0.1f, 70, 0, "普攻", 落(10), 僵(1, "地面受击2"), 无, 0, 1, 5, 2, 6, 0.2f, 40, 0, 100, "Tamrenn"}));
// This box and the next carry the marking callback, as k普1 does; 普攻2瞬移 uses the marked fighter as
// its destination.
constexpr 行 k普4b = B({底, 0.7f, 9, 1.5f, 0, 8, 0.09f, 70, 0, "普攻", 飞(15), 飞(15), 飞(15), 0, 1, 5, 2, 3, 0.1f, 20, 0, 2, "Tamrenn普攻标记"});
constexpr 行 k普4c = 无火(B({底, 0.7f, 9, 1.5f, 0, 8, 0.03f, 70, 0, "普攻", 浮(1, "空中受击2"), 浮(1, "空中受击2"), 浮(1, "空中受击2"), 0, 1, 5, 2, 4, 0.1f, 40, 0, 0,
                             "Tamrenn普攻标记"}));
constexpr 行 k普5a = B({底, 0.7f, 9, 1.5f, 1, 9, 0.1f, 100, 0, "普攻", 浮(5), 浮(5), 无, 0, 1, 8, 2, 5, 0.15f, 25, 1, 3, "Tamrenn"});
constexpr 行 k普5b = 震(卡(B({底, 0.7f, 9, 1.5f, 1, 9, 0.1f, 100, 0, "普攻", 飞(11), 飞(11), 无, 0, 1, 15, 2, 9, 0.2f, 40, 1, 3, "Tamrenn"}), 0.2f), "单次", 2);
// Frame 5 sets 普攻6a before it spawns this box, so the flag is already true when a hit is reported.
// The two boxes of the stage split the height: this one covers 0.5 to 10, k普6b only 0 to 0.8 along
// the ground.
constexpr 行 k普6a = B({底, 1.5f, 11, 1.5f, 0.5f, 10, 0.1f, 100, 0, "普攻", 落(19), 落(19), 落(19), 0, 1, 10, 2, 9, 0.2f, 20, 1, 1, "Tamrenn6a1"});
constexpr 行 k普6b = 震(卡(B({底, 2, 9, 1.5f, 0, 0.8f, 0.2f, 230, 0, "普攻", 飞(14), 无, 飞(14), 0, 1, 5, 2, 5, 0.2f, 20, 1, 4, "Tamrenn6a"}), 0.2f), "两次", 3);

// Skill one.
constexpr 行 k一1a = B({定, 5.56f, 15.5f, 2, 0, 7, 0.1f, 120, 1, "一技能", 浮(2), 浮(2), 浮(2), 1, 1, 10, 2, 7.0400004f, 0.1f, 50, 0, 100,
                        "Tamrenn一技能"});
constexpr 行 k一1b = 震(B({定, 1, 8, 2, 0, 5, 0.1f, 200, 1, "一技能", 飞(11), 飞(13), 飞(13), 1, 1, 10, 2, 2, 0.1f, 50, 1, 2, "Tamrenn三技能2段"}), "单次", 2);
// The two boxes of "一技能2段" deal 50 each and have no knockback speed, so the pull alone moves the
// opponent sideways. The first lifts by 4.4, the second launches by 10; a lying opponent gets no
// reaction from either.
constexpr 行 k一2a = B({定, 2.33f, 9, 2, 0, 7, 0.1f, 50, 1, "一技能", 浮(4.4f), 浮(4.4f), 无, 1, 1, 0, 0, 3, 0.1f, 50, 1, 0, "Tamrenn"});
constexpr 行 k一2b = B({定, 2.33f, 9, 2, 0, 7, 0.1f, 50, 1, "一技能", 飞(10), 飞(10), 无, 1, 1, 0, 0, 3, 0.1f, 50, 1, 0, "Tamrenn"});
constexpr 行 k一3击 = 震(破(B({定, 2.33f, 9, 2, 0, 8, 0.1f, 400, 1, "一技能", 飞(13), 飞(13), 飞(13), 1, 1, 15, 2, 0, 0, 0, 0, 2, "Tamrenn三技能2段"}),
                           飞(13), "Tamrenn一技能抓取"), "两次", 2);
// The only row with a hit pause for the fighter too: 0.25 for 卡肉 and 0.1 for 自身卡肉. It has neither
// knockback nor pull.
constexpr 行 k一4 = 震(卡(破(B({定, 1.22f, 6, 2, 0, 8, 0.1f, 600, 1, "一技能", 飞(12), 飞(15), 飞(15), 1, 0, 0, 0, 0, 0, 0, 0, 2, "Tamrenn三技能2段"}),
                            飞(13), ""), 0.25f, 0.1f), "两次", 3);

// Third skill.
constexpr 行 k三1 = 震(B({底, 0, 9, 2, 0, 6, 0.2f, 400, 1, "二技能", 飞(10), 飞(13), 飞(13), 1, 1, 8, 2, 4, 0.28f, 21, 1, 2, "Tamrenn三技能1段"}), "单次", 2);
constexpr 行 k三2 = 震(卡(B({底, 0.3f, 4.5f, 2, 0, 8, 0.15f, 390, 1, "二技能", 飞(10), 飞(12), 飞(12), 1, 1, 8, 2, 5, 0.15f, 19, 0, 2, "Tamrenn三技能2段"}), 0.1f), "单次", 0);
// Built in a lambda that runs at compile time, because B turns a shake of 0 into "暂无" and this row
// needs a "单次" of strength 0. The band starts at 3, clear of the ground.
constexpr 行 k三3 = [] {
    行 r = B({底, 0.3f, 9, 2, 3, 12, 0.1f, 300, 1, "二技能", 落(5, "空中受击1"), 飞(13), 无, 1, 1, 12, 3, 7, 0.2f, 17, 0, 2, "Tamrenn"});
    r.说明 = "";
    r.抖动 = {"单次", 0};
    return r;
}();
constexpr 行 k三4 = 震(破(B({定, 1.22f, 6, 2, 0, 8, 0.1f, 600, 1, "二技能", 飞(12), 飞(17), 飞(17), 1, 1, 9, 3, 0, 0, 0, 0, 2, "Tamrenn三技能2段"}), 飞(13),
                      ""), "两次", 2);

// The ultimate ("奥义1"; "奥义2" changes what the table says).
constexpr 行 奥3(int 伤害, const char* 回调) {
    // Damage and callback are parameters because both forms of the ultimate share this box: 奥义事件
    // passes 400 for the normal form and 300 for the strong one.
    行 r = B({定, 2, 8, 3, 0, 6, 0.2f, 伤害, 1, "奥义", 飞(14), 飞(14), 飞(14), 1, 1, 10, 2, 0, 0.1f, 20, 1, 0, 回调});
    r.说明 = "";
    r.吸附.效果 = "水平吸附";
    return r;
}
// The last blow of the ultimate. Its flag "Tamrenn奥义抓取1" is the one both ultimate grabs set, so
// the three strings have to change together. The pull effect is written after B because B would
// choose "暂无" for a distance and speed of zero.
constexpr 行 奥7(const char* 回调) {
    行 r = 破(B({定, 0, 9, 3, 0, 6, 0.2f, 700, 2, "奥义", 飞(17), 飞(17), 飞(17), 2, 1, 11, 2, 0, 0, 0, 0, 0, 回调}), 飞(17), "Tamrenn奥义抓取1");
    r.说明 = "";
    r.吸附.效果 = "水平吸附";
    return r;
}
constexpr 抓 抓行(const char* 说明, 框跟随值 跟随, float dx, float 宽, float 深, float 低, float 高, int 伤害, const char* 豆, bool 对地,
                const char* 标志, float 抓高, const char* 动作, float 时间, const char* 破抓, float 偏移, int 震, int 音效, bool 火花,
                const char* 命中回调, const char* 抓取回调) {
    // Strength 2, the fixed hold and the life of 0.2 are the same for the grabs built here; a grab
    // that differs changes the result, as k一3抓4 does with "跟随抓取". As in B, a shake of 0 means
    // none.
    return 抓{.说明 = 说明, .给豆类型 = 豆, .伤害 = 伤害, .强度 = 2, .跟随 = 跟随, .dx = dx, .宽 = 宽, .深 = 深, .高度 = {false, 低, 高},
            .对地 = 对地, .抓取标志 = 标志, .对抓取效果 = "固定抓取", .抓取高度 = 抓高, .受击动作 = 动作, .抓取时间 = 时间, .破抓标志 = 破抓, .偏移 = 偏移,
            .抖动 = {震 > 0 ? 抖动方式::单次 : 抖动方式::暂无, 震}, .音效 = 音效, .火花 = {火花 ? "打击" : "暂无", 火花 ? 1 : 0}, .命中回调 = 命中回调,
            .抓取回调 = 抓取回调, .持续 = 0.2f};
}
constexpr 抓 k一3抓4 = [] {
    抓 r = 抓行("一技能", 底, 0, 7, 2, 0, 7, 250, "一技能", false, "Tamrenn一技能抓取", 1, "抓取受击2", 1.5f, "Tamrenn一技能抓取1", 1, 2, 0, true,
                "暂无", "Tamrenn");
    r.对抓取效果 = "跟随抓取";
    return r;
}();
// Frames 7, 8 and 9 of "一技能3段" grab in turn, lowering the hold height from 5.3 to 3 to 1 and the
// offset from 5.2 to 1.2 to -0.92. Frames 8 and 9 spawn their box only while 一技能抓取 is set; without
// it, frame 10 restarts the stage at frame 88.
constexpr 抓 k一3抓7 = 抓行("二技能", 底, 5, 14, 2, 0, 8, 30, "一技能", false, "Tamrenn一技能抓取1", 5.3f, "抓取受击1", 0.5f, "Tamrenn一技能抓取1", 5.2f,
                          2, 3, true, "Tamrenn", "Tamrenn一技能抓取");
constexpr 抓 k一3抓8 = 抓行("二技能", 底, 5.8f, 13, 2, 0, 7, 30, "一技能", false, "Tamrenn一技能抓取1", 3, "抓取受击1", 0.5f, "Tamrenn一技能抓取1",
                          1.1999998f, 1, 100, false, "Tamrenn", "");
constexpr 抓 k一3抓9 = 抓行("二技能", 底, 3.92f, 9, 2, 0, 7, 20, "一技能", false, "Tamrenn一技能抓取1", 1, "抓取受击1", 0.5f, "Tamrenn一技能抓取1",
                          -0.9200001f, 2, 100, false, "Tamrenn", "");

// Used as a sign in the position sums below: distance × facing points ahead, a subtracted distance
// points behind.
float 朝向(const Tamrenn& t) { return t.攻击方向.x; }
// Gives the origin for a character without a base, so callers can read a position without a test
// of their own; 移到 tests again before it writes.
engine::Vec3 底座(const Character& c) { return c.底座位置 ? c.底座位置->position() : engine::Vec3{}; }
using 镜头效果::径向模糊;
using 镜头效果::抖动;

// Returns nullptr when the fighter has no effect under that index, so a caller that uses the
// result has to test it. The effect takes the facing at the moment of the call and is bound to
// this fighter.
engine::GameObject* 纯特效(Tamrenn& t, int 序号, engine::Vec2 at, const char* clip, 跟随类型值 跟随) {
    const engine::GameObject* tpl = t.技能特效(序号);
    return tpl ? t.生成纯特效({.特效 = tpl, .生成位置 = at, .水平方向 = static_cast<int>(朝向(t)), .动画 = clip, .跟随类型 = 跟随, .绑定角色 = &t}) : nullptr;
}
void 纯特效在底座(Tamrenn& t, const char* clip) {
    const engine::Vec3 b = 底座(t);
    纯特效(t, 0, {b.x, b.y}, clip, "不跟随");
}
// Sets the base outright, with z back at 0; a fighter without a base stays where it is.
void 移到(Tamrenn& t, float x, float y) {
    if (t.底座位置) t.底座位置->SetPosition({x, y, 0});
}

// "普攻2段" frame 0: onto the marked target when it stands ahead, three units short of it, facing
// either way; else a blink of 3.5.
void 普攻2瞬移(Tamrenn& t) {
    Character* target = t.普攻命中.Get();
    const float f = 朝向(t);
    if (target && target->底座位置 && !target->是否死亡 && t.底座位置) {
        const engine::Vec3 p = target->底座位置->position(), own = 底座(t);
        // A target at the same x counts as ahead. The distance is not checked, so a close target
        // moves the fighter back: standing at 10 and facing right with the target at 12, the base
        // goes to 12 - 3 = 9.
        if ((f < 0 && p.x <= own.x) || (f > 0 && p.x >= own.x)) {
            移到(t, p.x - 3 * f, p.y);
            // The mark is spent by the blink, so the next one needs a new hit that marks. A marked
            // target behind the fighter keeps its mark, and the plain blink is used.
            t.普攻命中 = nullptr;
            return;
        }
    }
    t.水平瞬移(3.5f);
}

void 设朝向(Tamrenn& t, int f) { t.设置朝向(f); }

// Puts the fighter at the target's back, looking the same way: a target at 20 facing right gives
// 17, one facing left gives 23. The turn comes before the move because the offset reads the facing
// again. Without a target the order is reversed: 14 ahead along the old facing first, then the
// turn, so the fighter looks back to where it came from.
void 一技能4段瞬移(Tamrenn& t) {
    Character* target = t.一技能追踪敌方.Get();
    if (target && target->底座位置) {
        // Only a full left or right is taken over; with another value the fighter keeps its own
        // facing.
        if (target->攻击方向.x == 1 || target->攻击方向.x == -1) 设朝向(t, static_cast<int>(target->攻击方向.x));
        const engine::Vec3 p = target->底座位置->position();
        移到(t, p.x - 3 * 朝向(t), p.y);
    } else {
        const engine::Vec3 b = 底座(t);
        移到(t, b.x + 14 * 朝向(t), b.y);
        设朝向(t, 朝向(t) == 1 ? -1 : 1);
    }
}

// Places the fighter `behind` units short of the target along its own facing, or `blink` units
// ahead without a target. With 2 and 7, facing right at 10, a target at 20 gives 18 and no target
// gives 17. Unlike 一技能4段瞬移 it keeps the fighter's own height and facing. The target comes from
// 搜索目标, so the search frame has to run first.
void 贴近目标(Tamrenn& t, float behind, float blink) {
    const engine::Vec3 b = 底座(t);
    Character* target = t.一技能追踪敌方.Get();
    if (target && target->底座位置) 移到(t, target->底座位置->position().x - behind * 朝向(t), b.y);
    else 移到(t, b.x + blink * 朝向(t), b.y);
}

// The ultimate's cut-in, with the grabbed opponent's sprite on it.
void 奥义切入(Tamrenn& t, bool strong) {
    // The cut-in plays even when nobody is held or a child is absent; only the opponent's picture
    // is then left out.
    engine::GameObject* o = 纯特效(t, strong ? 4 : 3, 主镜头位置(), strong ? "Tamrenn奥义2" : "Tamrenn奥义1", "跟随相机");
    Character* held = t.奥义抓取.Get();
    if (!o || !held || !held->角色贴图) return;
    engine::Transform* child = o->transform()->childCount() > 0 ? o->transform()->GetChild(0) : nullptr;
    // In the strong effect the picture sits one level deeper: the first child of the first child.
    if (child && strong) child = child->childCount() > 0 ? child->GetChild(0) : nullptr;
    if (!child) return;
    if (engine::SpriteView* view = child->gameObject()->GetComponent<engine::SpriteView>())
        view->sprite = held->角色贴图->sprite;
}

// Both forms of the ultimate run through the same frame numbers, so a change here reaches both.
// `strong` selects the other cut-in, lower damage per hit (300, 200 and 100 for 400, 350 and 200
// in frames 3, 4 and 6) and a longer invulnerable time, 7.5 instead of 5.5.
void 奥义事件(Tamrenn& t, int frame, bool strong) {
    switch (frame) {
    case 0: 奥义切入(t, strong); break;
    case 1:
        // Cleared before the strikes so that a hit from an earlier ultimate cannot count; frame 5
        // reads it.
        t.奥义命中 = false;
        t.搜索目标(7, 3, 0.3f, true);
        break;
    case 2: 贴近目标(t, 2, 7); break;
    case 3: t.生成攻击框(strong ? 奥3(300, "Tamrenn三技能2段") : 奥3(400, "Tamrenn三技能3段")); break;
    case 4: {
        // Lifts the opponent to height 30, which is where the 28 to 32 band of frame 6 and the
        // boxes of the cut-in reach. Changing this height means changing those bands too.
        抓 r = 抓行("二技能", 定, 2, 8, 3, 0, 12, 350, "奥义", true, "Tamrenn奥义抓取1", 30, "抓取受击1", 15, "", -2, 2, 3, true,
                    "Tamrenn三技能3段", "Tamrenn奥义抓取");
        if (strong) {
            r.伤害 = 200;
            r.受击动作 = "空中受击1";
            r.命中回调 = "Tamrenn三技能2段";
        }
        t.生成抓取框(r);
        break;
    }
    case 5:
        // Unless the flag was set since frame 1, the ultimate breaks off here, before the second
        // grab and the final blow.
        if (!t.奥义命中) t.攻击转阶段("奥义取消", "奥义取消", 0);
        break;
    case 6: {
        // Takes the opponent over from the hold at height 30 and brings it down to 1, within the 0
        // to 6 band of the final blow in frame 7.
        抓 r = 抓行("二技能", 定, 2, 8, 3, 28, 32, 200, "奥义", true, "Tamrenn奥义抓取1", 1, "抓取受击1", 6, "Tamrenn奥义抓取1", -2, 0, 3,
                    true, "Tamrenn三技能3段", "");
        if (strong) {
            r.伤害 = 100;
            r.抓取时间 = 5;
            r.命中回调 = "Tamrenn三技能2段";
        }
        t.生成抓取框(r);
        break;
    }
    case 7:
        // The inversion and blur are skipped when the main camera has no blur component; the shake
        // and the blow still follow.
        if (RadialBlur* blur = RadialBlur::OnMainCamera()) {
            blur->反色(0.15f);
            if (strong) blur->径向模糊(3, 0.3f);
        }
        纯特效在底座(t, "Tamrenn纯特效5");
        抖动("两次", 3);
        t.生成攻击框(奥7(strong ? "Tamrenn" : "Tamrenn奥义1"));
        break;
    case 8: t.起跳(4, 17, 3); break;
    case 9: t.起跳(4, -17, 3); break;
    case 10: t.水平冲刺(strong ? 4.0f : 3.0f, -12, 4); break;
    case 11: t.急停(); break;
    case 12: t.播放音效(23); break;
    case 13: t.播放音效(strong ? 25 : 24); break;
    case 14: 阶段内定时无敌(t, strong ? 7.5f : 5.5f, {"奥义取消"}); break;
    default: break;
    }
}

// Makes a separate function for each frame number, since a table handler receives only the
// fighter. The number in the angle brackets has to equal the frame number of its row.
template <int F>
void 奥义1(Tamrenn& t) { 奥义事件(t, F, false); }
template <int F>
void 奥义2(Tamrenn& t) { 奥义事件(t, F, true); }

// Shared by "三技能3段" and "三技能3段2", whose rows name the same nine frames, so both stages move and
// strike alike.
void 三技能3(Tamrenn& t, int frame) {
    switch (frame) {
    case 0: t.滞空(5.2f); break;
    case 1: {
        const engine::Vec3 b = 底座(t);
        t.生成攻击特效(t.技能特效(1), {b.x + 0.1f * 朝向(t), b.y}, {1, 1}, static_cast<int>(朝向(t)), "Tamrenn技能1", &t,
                       t.角色归属, "暂无", 0);
        break;
    }
    case 2: t.生成攻击框(k三3); break;
    case 3: t.水平冲刺(1, 25, 9); break;
    case 4: t.水平冲刺(1, -20, 3); break;
    case 5: t.起跳(6, -25, 0); break;
    case 6: t.落地(); t.急停(); break;
    case 7: t.角色翻转(); break;
    case 8: t.播放音效(20); break;
    default: break;
    }
}
template <int F>
void 三3(Tamrenn& t) { 三技能3(t, F); }

// Each row ties a clip or stage name and an event number to an action. The numbers are labels and
// need not be continuous: "普攻6段" has no 4, and "二技能2" starts at 1. Names have to match the string
// that A动画事件 passes on, character for character.
const 帧事件行<Tamrenn> k帧表[] = {
    // Normals.
    {"普攻1段", 0, [](Tamrenn& t) { t.水平冲刺(0.3f, 25, 14); }},
    {"普攻1段", 1, [](Tamrenn& t) { t.生成攻击框(k普1); }},
    {"普攻1段", 2, [](Tamrenn& t) { t.播放音效(0, 1); }},
    {"普攻2段", 0, 普攻2瞬移},
    {"普攻2段", 1, [](Tamrenn& t) { t.水平冲刺(0.5f, 35, 15); }},
    {"普攻2段", 2, [](Tamrenn& t) { t.定时消失(0.3f); }},
    {"普攻2段", 3, [](Tamrenn& t) { t.水平冲刺(0.4f, 33, 20); }},
    {"普攻2段", 4, [](Tamrenn& t) { t.生成攻击框(k普2a); }},
    {"普攻2段", 5, [](Tamrenn& t) { t.生成攻击框(k普2b); }},
    {"普攻2段", 6, [](Tamrenn& t) { t.播放音效(2); }},
    {"普攻3段", 0, [](Tamrenn& t) { t.水平冲刺(0.5f, 25, 5); }},
    {"普攻3段", 1, [](Tamrenn& t) { t.生成攻击框(k普3); }},
    {"普攻3段", 2, [](Tamrenn& t) { t.播放音效(3, 4, 5); }},
    {"普攻4段", 0, [](Tamrenn& t) { t.定时消失(0.2f); }},
    {"普攻4段", 1, [](Tamrenn& t) { t.滞空(7); }},
    {"普攻4段", 2, [](Tamrenn& t) { t.起跳(10, -60, 10); }},
    {"普攻4段", 3, [](Tamrenn& t) { t.水平冲刺(1.5f, 75, 15); }},
    {"普攻4段", 4, [](Tamrenn& t) { t.急停(); }},
    {"普攻4段", 5, [](Tamrenn& t) { 纯特效在底座(t, "Tamrenn纯特效1"); }},
    {"普攻4段", 6, [](Tamrenn& t) { t.生成攻击框(k普4a); }},
    {"普攻4段", 7, [](Tamrenn& t) { t.生成攻击框(k普4b); }},
    {"普攻4段", 8, [](Tamrenn& t) { t.生成攻击框(k普4c); }},
    {"普攻4段", 9, [](Tamrenn&) { 抖动("两次", 2); }},
    {"普攻4段", 10, [](Tamrenn& t) { t.播放音效(6, 7); }},
    {"普攻5段", 0, [](Tamrenn& t) { t.滞空(4); }},
    {"普攻5段", 1, [](Tamrenn& t) { t.水平冲刺(11, 21, 6); }},
    {"普攻5段", 2, [](Tamrenn& t) { t.起跳(10, -25, 10); }},
    {"普攻5段", 3,
     [](Tamrenn& t) {
         // Starts at the fighter's own transform instead of the base that 纯特效在底座 uses, and then
         // follows the base.
         const engine::Vec3 p = t.transform()->position();
         纯特效(t, 0, {p.x, p.y}, "Tamrenn纯特效2", "跟随底座");
     }},
    {"普攻5段", 4, [](Tamrenn& t) { t.定时消失(0.3f); }},
    {"普攻5段", 5, [](Tamrenn& t) { t.生成攻击框(k普5a); }},
    {"普攻5段", 6, [](Tamrenn& t) { t.生成攻击框(k普5b); }},
    {"普攻5段", 7, [](Tamrenn& t) { t.水平瞬移(4); t.角色翻转(); t.自身翻转(); }},
    {"普攻5段", 8, [](Tamrenn& t) { t.播放音效(8, 9); }},
    {"普攻6段", 0, [](Tamrenn& t) { t.滞空(5); }},
    {"普攻6段", 1, [](Tamrenn& t) { t.水平瞬移(11); t.角色翻转(); t.自身翻转(); }},
    {"普攻6段", 2, [](Tamrenn& t) { t.起跳(10, -25, 10); }},
    {"普攻6段", 3, [](Tamrenn& t) { t.定时消失(0.3f); }},
    {"普攻6段", 5, [](Tamrenn& t) { t.普攻6a = true; t.生成攻击框(k普6a); }},
    {"普攻6段", 6, [](Tamrenn& t) { t.生成攻击框(k普6b); }},
    {"普攻6段", 7, [](Tamrenn& t) { t.播放音效(10, 11); }},
    // Skill two: motion only.
    {"二技能", 0, [](Tamrenn& t) { t.四面瞬移(0, 1.7f); }},
    {"二技能", 1, [](Tamrenn& t) { t.水平冲刺(4.5f, 60, 40); }},
    {"二技能", 2, [](Tamrenn& t) { t.水平冲刺(0.5f, 15, 8); }},
    {"二技能", 3, [](Tamrenn& t) { t.定时消失(0.55f); }},
    {"二技能", 4, [](Tamrenn& t) { t.定时无敌(0.18f); }},
    {"二技能", 5, [](Tamrenn& t) { t.播放音效(21, 22); }},
    {"二技能2", 1, [](Tamrenn& t) { t.四面瞬移(11, 1.6f); }},
    {"二技能2", 2, [](Tamrenn& t) { t.滞空(5); }},
    {"二技能2", 3, [](Tamrenn& t) { t.定时消失(0.3f); }},
    {"二技能2", 4, [](Tamrenn& t) { t.定时无敌(0.3f); }},
    {"二技能2", 5, [](Tamrenn& t) { t.起跳(10, -25, 10); }},
    {"二技能2", 6, [](Tamrenn& t) { t.播放音效(21, 22); }},
    {"二技能3", 0, [](Tamrenn& t) { t.四面瞬移(9.5f, 1.6f); }},
    {"二技能3", 1, [](Tamrenn& t) { t.定时无敌(0.4f); }},
    {"二技能3", 2, [](Tamrenn& t) { t.播放音效(21, 22); }},
    // Skill one.
    {"一技能1段", 0, [](Tamrenn& t) { t.水平冲刺(4.8f, 60, 40); }},
    {"一技能1段", 1, [](Tamrenn& t) { t.水平冲刺(0.8f, 16, 8); }},
    {"一技能1段", 2, [](Tamrenn& t) { t.水平冲刺(0.4f, 13, 9); }},
    {"一技能1段", 3,
     [](Tamrenn& t) { t.生成框于(k一1a, {t.一技能位置.x + 5.56f * 朝向(t), t.一技能位置.y}, 朝向(t)); }},
    {"一技能1段", 4, [](Tamrenn& t) { t.生成攻击框(k一1b); }},
    {"一技能2段", 0, [](Tamrenn& t) { t.水平冲刺(0.5f, 15, 8); }},
    {"一技能2段", 1, [](Tamrenn& t) { t.生成攻击框(k一2a); }},
    {"一技能2段", 2, [](Tamrenn& t) { t.生成攻击框(k一2b); }},
    {"一技能2段", 3, [](Tamrenn& t) { t.播放音效(14); }},
    {"一技能3段", 0, [](Tamrenn& t) { t.水平冲刺(8, 30, 1000); }},
    {"一技能3段", 1, [](Tamrenn& t) { t.起跳(2.8f, 10.5f, 0); }},
    {"一技能3段", 2, [](Tamrenn& t) { t.起跳(10, -15, 0); }},
    {"一技能3段", 3, [](Tamrenn& t) { t.水平冲刺(2, 20, 7); }},
    {"一技能3段", 4, [](Tamrenn& t) { t.生成抓取框(k一3抓4); }},
    {"一技能3段", 5, [](Tamrenn& t) { 径向模糊(3, 0.3f); t.生成攻击框(k一3击); }},
    {"一技能3段", 6, [](Tamrenn& t) { t.起跳(3, 5, 0); }},
    {"一技能3段", 7, [](Tamrenn& t) { t.生成抓取框(k一3抓7); }},
    {"一技能3段", 8, [](Tamrenn& t) { if (t.一技能抓取) t.生成抓取框(k一3抓8); }},
    {"一技能3段", 9, [](Tamrenn& t) { if (t.一技能抓取) t.生成抓取框(k一3抓9); }},
    {"一技能3段", 10, [](Tamrenn& t) { if (!t.一技能抓取) t.攻击转阶段("一技能3段", "一技能3段", 88); }},
    {"一技能3段", 11,
     [](Tamrenn&) {
         // Without the shared event object the zoom is skipped and the stage goes on.
         if (战斗通用事件* d = 战斗通用事件::Instance.Get()) d->视野缩放(0.8f, 0.6f);
     }},
    {"一技能3段", 12,
     [](Tamrenn& t) {
         if (!t.是否强化) return;
         // A filter still showing from an earlier use is sent to "Tamrenn滤镜2" before the new one
         // takes its place, because afterwards no reference to it would remain here. 有效滤镜 keeps
         // the call away from an effect that is already back in its pool.
         if (纯特效脚本* f = t.有效滤镜(t.滤镜)) f->特效转阶段("Tamrenn滤镜2", 0);
         // Emptied before the spawn, so a failed spawn leaves no reference to the old filter.
         t.滤镜 = nullptr;
         if (engine::GameObject* o = 纯特效(t, 2, 主镜头位置(), "Tamrenn滤镜1", "跟随相机"))
             t.滤镜 = o->GetComponentInChildren<纯特效脚本>(true);
         t.滤镜时间 = 6;
     }},
    {"一技能3段", 13,
     [](Tamrenn& t) {
         if (!t.是否强化) return;
         // Ends the filter that frame 12 started and drops the reference, so a later frame 12 does
         // not switch it a second time.
         if (纯特效脚本* f = t.有效滤镜(t.滤镜)) {
             f->特效转阶段("Tamrenn滤镜2", 0);
             t.滤镜 = nullptr;
         }
     }},
    {"一技能3段", 14, [](Tamrenn& t) { t.播放音效(17); }},
    {"一技能3段", 15, [](Tamrenn& t) { t.播放音效(15, 16); }},
    {"一技能4段", 0, [](Tamrenn& t) { t.定时消失(0.5f); }},
    {"一技能4段", 1, [](Tamrenn& t) { t.定时无敌(0.2f); }},
    {"一技能4段", 2, [](Tamrenn& t) { t.搜索目标(17, 1.5f, 0.5f, false); }},
    {"一技能4段", 3, 一技能4段瞬移},
    {"一技能4段", 4, [](Tamrenn& t) { 径向模糊(3, 0.3f); 抖动("两次", 3); t.生成攻击框(k一4); }},
    // Third skill.
    {"三技能1段", 0, [](Tamrenn& t) { t.变速解除(); }},
    {"三技能1段", 1, [](Tamrenn& t) { t.水平冲刺(3, 85, 32); }},
    {"三技能1段", 2, [](Tamrenn& t) { t.生成攻击框(k三1); }},
    {"三技能1段", 3, [](Tamrenn& t) { t.水平冲刺(1, 25, 9); }},
    {"三技能1段", 4, [](Tamrenn& t) { t.角色翻转(); }},
    {"三技能2段", 1, [](Tamrenn& t) { t.水平冲刺(5, 20, 1000); }},
    {"三技能2段", 2, [](Tamrenn& t) { t.生成攻击框(k三2); }},
    {"三技能2段", 3, [](Tamrenn& t) { t.起跳(6, 24, 0); }},
    {"三技能2段", 4, [](Tamrenn& t) { t.起跳(6, -25, 0); }},
    {"三技能2段", 5, [](Tamrenn& t) { t.落地(); t.急停(); }},
    {"三技能2段", 6, [](Tamrenn& t) { t.水平冲刺(1, 15, 1); }},
    {"三技能2段", 7, [](Tamrenn&) { 抖动("上下", 2); }},
    {"三技能2段", 8, [](Tamrenn& t) { 纯特效在底座(t, "Tamrenn纯特效4"); }},
    {"三技能2段", 9, [](Tamrenn& t) { t.播放音效(19); }},
    {"三技能3段", 0, 三3<0>}, {"三技能3段", 1, 三3<1>}, {"三技能3段", 2, 三3<2>},
    {"三技能3段", 3, 三3<3>}, {"三技能3段", 4, 三3<4>}, {"三技能3段", 5, 三3<5>},
    {"三技能3段", 6, 三3<6>}, {"三技能3段", 7, 三3<7>}, {"三技能3段", 8, 三3<8>},
    {"三技能3段2", 0, 三3<0>}, {"三技能3段2", 1, 三3<1>}, {"三技能3段2", 2, 三3<2>},
    {"三技能3段2", 3, 三3<3>}, {"三技能3段2", 4, 三3<4>}, {"三技能3段2", 5, 三3<5>},
    {"三技能3段2", 6, 三3<6>}, {"三技能3段2", 7, 三3<7>}, {"三技能3段2", 8, 三3<8>},
    {"三技能4段", 0, [](Tamrenn& t) { t.定时消失(0.5f); }},
    {"三技能4段", 1, [](Tamrenn& t) { t.定时无敌(0.2f); }},
    {"三技能4段", 2, [](Tamrenn& t) { t.搜索目标(17, 1.5f, 0.3f, false); }},
    {"三技能4段", 3, [](Tamrenn& t) { 贴近目标(t, 1, 13); }},
    {"三技能4段", 4, [](Tamrenn& t) { 抖动("两次", 2); t.生成攻击框(k三4); }},
    // Entrance and ultimate.
    {"出场", 0, [](Tamrenn& t) { t.播放音效(27, 28); }},
    {"奥义1", 0, 奥义1<0>}, {"奥义1", 1, 奥义1<1>}, {"奥义1", 2, 奥义1<2>}, {"奥义1", 3, 奥义1<3>},
    {"奥义1", 4, 奥义1<4>}, {"奥义1", 5, 奥义1<5>}, {"奥义1", 6, 奥义1<6>}, {"奥义1", 7, 奥义1<7>},
    {"奥义1", 8, 奥义1<8>}, {"奥义1", 9, 奥义1<9>}, {"奥义1", 10, 奥义1<10>}, {"奥义1", 11, 奥义1<11>},
    {"奥义1", 12, 奥义1<12>}, {"奥义1", 13, 奥义1<13>}, {"奥义1", 14, 奥义1<14>},
    {"奥义2", 0, 奥义2<0>}, {"奥义2", 1, 奥义2<1>}, {"奥义2", 2, 奥义2<2>}, {"奥义2", 3, 奥义2<3>},
    {"奥义2", 4, 奥义2<4>}, {"奥义2", 5, 奥义2<5>}, {"奥义2", 6, 奥义2<6>}, {"奥义2", 7, 奥义2<7>},
    {"奥义2", 8, 奥义2<8>}, {"奥义2", 9, 奥义2<9>}, {"奥义2", 10, 奥义2<10>}, {"奥义2", 11, 奥义2<11>},
    {"奥义2", 12, 奥义2<12>}, {"奥义2", 13, 奥义2<13>}, {"奥义2", 14, 奥义2<14>},
};

}  // namespace

// Spawns a box at a world point, whatever the fighter's base has done since. Frame 3 of "一技能1段"
// needs this: the box belongs 5.56 ahead of where the stage began, although the dash has carried
// the fighter on.
void Tamrenn::生成框于(const 攻击框行& r, engine::Vec2 at, float f) {
    行 row = r;
    const engine::Vec3 base = 底座(*this);
    // Rewrites the offset relative to the present base. With the start at 0, facing right and the
    // base now at 4.8, the point 5.56 gives dx = 0.76; facing left, (-5.56 + 4.8) / -1 gives 0.76
    // as well. A facing of 0 would divide by zero, so the row then keeps its own dx.
    if (f != 0) row.dx = (at.x - base.x) / f;
    // The row forms place boxes at the base's height; a box at another height goes through the
    // long form.
    战斗通用事件* d = 战斗通用事件::Instance.Get();
    // Without the shared event object no box is spawned.
    if (!d) return;
    d->生成攻击框(row, at, f, this);
}

void Tamrenn::A动画事件(int 触发帧) {
    Character::A动画事件(触发帧);
    // The first stages of both chains are told by the stage, every other clip by its name.
    std::string clip = 当前动画名;
    // In these two stages the stage name replaces the clip name, so their rows are found whatever
    // the clip is called. The listed normal and skill-two clips are excepted: if "二技能" is playing
    // while the stage is still "一技能1段", its events run the rows of "二技能".
    if ((攻击状态 == "一技能1段" || 攻击状态 == "三技能1段") &&
        !属于(clip, {"普攻1段", "普攻2段", "普攻3段", "普攻4段", "普攻5段", "普攻6段", "二技能", "二技能2", "二技能3"}))
        clip = 攻击状态;
    执行帧事件<Tamrenn>("Tamrenn帧表", k帧表, *this, clip, 触发帧);
}
