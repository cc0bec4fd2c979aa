// Gavrinn's frame script: the clips of the entrance, the normal chain, the swaps and cancels, the
// skills, the golden skills and the ultimate, and every box they spawn.
#include <cmath>

#include "battle/战斗通用事件.h"
#include "engine/Transform.h"
#include "fighter/帧事件表.h"
#include "fighter/攻击框行.h"
#include "roster/marker/Gavrinn/Gavrinn.h"
#include "roster/marker/Gavrinn/Gavrinn特效脚本.h"
#include "state/MyTools.h"
#include "state/RadialBlur.h"

namespace {

using 行 = 攻击框行;
using 效 = 攻击框行::状态效果;
using 类 = 攻击框行::类型参数;
using 吸 = 攻击框行::吸附参数;

// The empty reaction. The rows below put it in the 躺地 column: with kN1 a lying target gets
// strength 0, while standing and airborne targets still react.
constexpr 效 无{"暂无", 0, "受击动作"};
constexpr 效 飞(float a, const char* 动作 = "空中受击1") { return {"击飞", a, 动作}; }
constexpr 效 浮(float a, const char* 动作 = "空中受击1") { return {"浮空", a, 动作}; }
constexpr 效 僵(float a) { return {"僵直", a, "地面受击1"}; }
constexpr 吸 不吸{};
constexpr 吸 平吸(float at, float t, float v) { return {"水平吸附", at, t, v}; }

// A hit box of this fighter: follows the base, knock-back "水平击退" of strength `强度`; the
// arguments are the columns of its row.
constexpr 行 R(const char* 说明, const char* 豆, int 强度, float dx, float 宽, float 深, float 高, float 持续, int 伤害, 效 浮空,
              效 站立, 效 躺地, float 退速, float 退阻, 吸 吸附, float 卡肉, float 自身卡肉, 类 抖动, int 音效, 类 火花,
              const char* 回调 = "暂无") {
    行 r{};
    r.说明 = 说明;
    r.给豆类型 = 豆;
    r.伤害 = 伤害;
    r.强度 = 强度;
    r.跟随 = "跟随底座";
    r.dx = dx;
    r.宽 = 宽;
    r.深 = 深;
    r.持续 = 持续;
    r.高度 = {false, 0, 高};
    r.浮空 = 浮空;
    r.站立 = 站立;
    r.躺地 = 躺地;
    // 强度 goes in twice, as the strength of the hit and as the strength of the knock-back, so the
    // two move together in the rows built here. A row that needs them apart has to overwrite one
    // field afterwards, the way the lambdas below overwrite others.
    r.击退 = {"水平击退", 强度, 退速, 退阻};
    r.吸附 = 吸附;
    r.卡肉 = 卡肉;
    r.自身卡肉 = 自身卡肉;
    r.抖动 = 抖动;
    r.音效 = 音效;
    r.火花 = 火花;
    r.命中回调 = 回调;
    return r;
}
constexpr 类 单(int n) { return {"单次", n}; }
constexpr 类 两(int n) { return {"两次", n}; }
constexpr 类 斩(int n) { return {"斩击", n}; }
constexpr 类 打(int n) { return {"打击", n}; }
constexpr 类 自0{"自定义", 0};
// Normal-chain boxes: knock-back strength 0; skill boxes: 1.
constexpr 行 N(const char* 说明, float dx, float 宽, float 深, float 高, float 持续, int 伤害, 效 浮空, 效 站立, 效 躺地,
              float 退速, float 退阻, 吸 吸附, float 卡肉, float 自身卡肉, 类 抖动, int 音效, 类 火花) {
    // No callback is passed, so a normal-chain box keeps the default "暂无". Unlike S, this wrapper
    // leaves 自身卡肉 to the row; kN4 uses that to hold the target for 0.12 and the fighter himself
    // for 0.05.
    return R(说明, "普攻", 0, dx, 宽, 深, 高, 持续, 伤害, 浮空, 站立, 躺地, 退速, 退阻, 吸附, 卡肉, 自身卡肉, 抖动, 音效, 火花);
}
constexpr 行 S(const char* 说明, const char* 豆, float dx, float 宽, float 深, float 高, float 持续, int 伤害, 效 浮空, 效 站立,
              效 躺地, float 退速, float 退阻, 吸 吸附, float 卡肉, 类 抖动, int 音效, 类 火花, const char* 回调 = "暂无") {
    // The 0 after 卡肉 fixes 自身卡肉 for skill rows, which is why kS7 sets that field by hand. The
    // arguments are positional and many are plain floats, so two swapped numbers still compile and
    // quietly give a different box.
    return R(说明, 豆, 1, dx, 宽, 深, 高, 持续, 伤害, 浮空, 站立, 躺地, 退速, 退阻, 吸附, 卡肉, 0, 抖动, 音效, 火花, 回调);
}

// Read by column: 1 ahead of the base, 7 wide, 1.5 deep, 4.7 high, lasting 0.15, damage 120. An
// airborne target takes 飞(4), a standing one 僵(0.5), a lying one nothing; then come knock-back
// speed 20 with drag 10, and the pull with its three values 2, 0.1 and 10.
constexpr 行 kN1 = N("普攻1段", 1, 7, 1.5f, 4.7f, 0.15f, 120, 飞(4), 僵(0.5f), 无, 20, 10, 平吸(2, 0.1f, 10), 0, 0, 单(0), 1, 斩(1));
constexpr 行 kN2 = N("普攻2段", 1, 7, 1.5f, 5.2f, 0.15f, 150, 飞(5), 僵(0.56f), 无, 20, 5, 不吸, 0, 0, 单(1), 2, 打(7));
constexpr 行 kN4 = N("普攻4段1", 0.5f, 9, 1.8f, 6, 0.15f, 180, 飞(10), 飞(12), 飞(12), 20, 6, 不吸, 0.12f, 0.05f, 单(2), 4, 打(4));
constexpr 行 kN6 = N("普攻6段3", -3, 24, 2, 6.5f, 0.15f, 200, 飞(13), 飞(15), 飞(15), 30, 6.6f, 不吸, 0.15f, 0, 两(2), 1, 斩(1));

constexpr const char* k一 = "一技能";
constexpr const char* k二 = "二技能";
constexpr 行 kS1 = S("一技能连段冲刺1", k一, -2, 10, 2, 10, 0.1f, 120, 飞(6), 僵(1), 无, 30, 10, 不吸, 0, 单(1), 1, 斩(1));
constexpr 行 kS2 = S("一技能连段高踢1", k一, 2, 10, 2, 10, 0.1f, 200, 飞(14), 飞(15), 飞(15), 20, 10, 不吸, 0, 单(2), 2, 打(1));
constexpr 行 kS3 = S("一技能连段上挑1", k一, -2, 10, 2, 14, 0.1f, 160, 飞(6), 飞(7), 飞(7), 40, 30, 不吸, 0, 单(1), 1, 斩(1));
constexpr 行 kS4 = S("一技能连段上踢1", k一, 2, 10, 2, 12, 0.1f, 160, 飞(5), 飞(6), 飞(6), 20, 10, 不吸, 0, 单(1), 2, 打(1));
constexpr 行 kS5 = S("一技能连段上踢2", k一, 2, 10, 2, 12, 0.1f, 160, 飞(7), 飞(10), 飞(10), 20, 10, 不吸, 0, 单(1), 2, 打(1));
constexpr 行 kS6 = S("一技能连段下砸1", k一, 2, 10, 2, 16, 0.1f, 160, 浮(2.5f), 飞(8), 无, 40, 10, 不吸, 0, 单(0), 2, 打(1));
// Built in a lambda because S has no column for 自身卡肉. It is set to 0.1, equal to the 卡肉 of the
// row, so attacker and target freeze for the same length on this closing hit.
constexpr 行 kS7 = [] {
    行 r = S("一技能连段下砸2", k一, 2, 10, 2, 12, 0.1f, 240, 飞(15), 飞(16), 飞(16), 0, 0, 平吸(1, 0.12f, 20), 0.1f, 两(2), 2,
             打(1));
    r.自身卡肉 = 0.1f;
    return r;
}();
constexpr 行 kS8 = S("一技能金身连段", k一, 4, 14, 2, 12, 0.15f, 80, 飞(10), 僵(1), 飞(12), 60, 30, 不吸, 0, 单(0), 1, 自0, "普攻标记");
constexpr 行 kS9 = S("一技能金身冲1", k一, -6, 18, 2.4f, 7, 0.25f, 100, 飞(15), 飞(16), 飞(16), 70, 30, 不吸, 0.2f,
                     {"定格", 1}, 1, 自0, "Gavrinn金身迅雷印连段斩击");
constexpr 行 kT1 = S("一技能丸冲1", k二, 1, 8, 2, 5, 0.1f, 80, 飞(3), 飞(5), 飞(5), 60, 10, 不吸, 0, 单(0), 2, 打(7));
constexpr 行 kT2 = S("一技能丸冲2", k二, 4, 12, 2, 5, 0.1f, 110, 浮(3), 飞(5), 飞(5), 0, 0, 平吸(3, 0.1f, 60), 0, 单(0), 2, 打(7));
// Shares its description text with kT2 but is a different hit: 200 damage with a launch of 13 or
// 14 and a push, where kT2 does 110 and pulls the target in. Tell these rows apart by constant,
// not by text.
constexpr 行 kT3 = S("一技能丸冲2", k二, 4, 12, 2, 6, 0.1f, 200, 飞(13), 飞(14), 飞(14), 20, 20, 不吸, 0.2f, 两(2), 2, 打(7));
constexpr 行 kU1 = S("二技能盖帽斩1", k二, 0, 8, 2, 12, 0.1f, 150, 飞(9), 飞(10), 飞(10), 3, 10, 平吸(0, 0.1f, 20), 0.1f, 单(3), 1,
                     斩(3), "Gavrinn盖帽彩蛋检测");
// An airborne target gets "击落" here instead of the usual "击飞", so the effect is spelled out rather
// than made by 飞. Standing and lying targets still get 飞(5).
constexpr 行 kU2 = S("二技能盖帽浮空1", k二, 0, 10, 2, 10, 0.1f, 100, {"击落", 10, "空中受击1"}, 飞(5), 飞(5), 3, 10, 不吸, 0, 单(0),
                     2, 打(7));
constexpr 行 kU3 = S("二技能盖帽浮空1", k二, 0, 10, 2, 8, 0.1f, 110, 飞(3), 飞(5), 飞(5), 3, 10, 不吸, 0, 单(0), 2, 打(7));
constexpr 行 kU4 = S("二技能盖帽击飞1", k二, 0, 10, 2, 8, 0.1f, 200, 飞(14), 飞(15), 飞(15), 5, 10, 不吸, 0.15f, 两(0), 2, 打(7),
                     "普攻标记");
constexpr 行 kU5 = S("二技能盖帽浮空1", k二, 0, 10, 2, 8, 0.1f, 120, 浮(3), 飞(5), 飞(5), 3, 10, 不吸, 0, 单(0), 2, 打(7));
constexpr 行 kG1 = S("二技能丸冲1", k二, -6, 14, 2, 5.5f, 0.1f, 120, 飞(3), 飞(5), 飞(5), 64, 10, 不吸, 0, 单(0), 2, 打(7));
constexpr 行 kG2 = S("二技能丸冲2", k二, 2, 14, 2, 5.5f, 0.1f, 160, 浮(3), 飞(5), 飞(5), 0, 0, 平吸(3, 0.1f, 20), 0, 单(0), 2, 打(7));
constexpr 行 kG3 = S("一技能丸冲3", k二, 4, 14, 2, 6.5f, 0.15f, 200, 飞(13), 飞(14), 飞(14), 20, 20, 不吸, 0.2f, 两(2), 2, 打(7));
// The same box and damage as kG2, but with a push of 20 and drag 20 in place of the pull. Event 77
// of 二技能金身旋光丸 uses it, while event 7 uses kG2.
constexpr 行 kG4 = S("二技能丸冲2", k二, 2, 14, 2, 5.5f, 0.1f, 160, 浮(3), 飞(5), 飞(5), 20, 20, 不吸, 0, 单(0), 2, 打(7));
// Spawned by events 3, 4 and 44 of 二技能金身抓取, so a change to its damage or reaction shows up at
// three points of that skill.
constexpr 行 kH1 = S("二技能丸冲2", k二, 4, 13, 2, 6, 0.1f, 120, 浮(3, "空中受击2"), 飞(5, "空中受击2"), 飞(5, "空中受击2"), 0, 0,
                     平吸(3, 0.12f, 60), 0, 单(0), 2, 打(7));
// The finishing hit of the golden grab. It adds a reaction for a target that is being held, and
// its 破抓标志 must stay the same text as the 抓取标志 given in 金身抓取 and tested in 金身抓取按住. If one of them
// is renamed alone, the hit no longer names the grab it belongs to.
constexpr 行 kH2 = [] {
    行 r = S("二技能丸冲3", k二, 4, 14, 2, 7, 0.15f, 220, 飞(13), 飞(14), 飞(14), 5, 10, 不吸, 0.1f, 两(2), 2, 打(7),
             "Gavrinn金身抓取彩蛋检测");
    r.被抓 = 飞(14);
    r.破抓标志 = "Gavrinn金身抓取1";
    return r;
}();

using G = Gavrinn;

// Used as a factor on forward offsets, so a positive dx means ahead of the fighter on either side.
// The spawn helpers also cast it to int, which cuts off fractions: the value has to be a whole 1
// or -1 for the cast to keep the direction.
float 朝向(const G& o) { return o.攻击方向.x; }
engine::Vec3 底座(const G& o) { return o.底座位置 ? o.底座位置->position() : engine::Vec3{}; }
// Falls back to the base when there is no body transform, and 底座 in turn falls back to the origin,
// so the helpers below can use the result without a null check.
engine::Vec3 身体(const G& o) { return o.角色位置 ? o.角色位置->position() : 底座(o); }

// Spawns an effect that can attack, placed from the base and not from the body: a fighter in the
// air has to pass his 浮空高度 as dy, as 一技能1段 does. 特殊序号 travels with the effect and selects the
// skill variant of the landing strikes when it is 1. The returned object may be null, which 金身迅雷印
// checks.
engine::GameObject* 特效(G& o, int 序号, const char* clip, float dx, float dy = 0, int 特殊序号 = 0) {
    const engine::Vec3 b = 底座(o);
    return o.生成攻击特效(o.技能特效(序号), {b.x + dx * 朝向(o), b.y + dy}, {1, 1}, static_cast<int>(朝向(o)), clip, &o,
                          o.角色归属, "暂无", 特殊序号);
}
// For effects without a hit box. They stay where they were spawned unless 跟随 says otherwise; the
// dash effects pass "跟随底座" because the base moves off right after the spawn.
void 纯(G& o, const char* clip, float dx = 0, float dy = 0, const char* 跟随 = "不跟随") {
    const engine::Vec3 b = 底座(o);
    o.生成纯特效(o.技能特效(1), {b.x + dx * 朝向(o), b.y + dy}, {1, 1}, static_cast<int>(朝向(o)), clip, 跟随, &o);
}
// Placed at the body, so the effect appears at the fighter's real height while he is in the air. 纯
// gets a similar result only when the caller adds 浮空高度 to dy.
void 纯于身(G& o, const char* clip) {
    const engine::Vec3 p = 身体(o);
    o.生成纯特效(o.技能特效(1), {p.x, p.y}, {1, 1}, static_cast<int>(朝向(o)), clip, "不跟随", &o);
}
void 抖动(const char* type, int n) {
    if (战斗通用事件* d = 战斗通用事件::Instance.Get()) d->屏幕抖动(type, n);
}
void 模糊(float s, float t) {
    if (RadialBlur* blur = RadialBlur::OnMainCamera()) blur->径向模糊(s, t);
}
// The camera point is measured from the body, with dx mirrored by the facing: at body x 10 facing
// -1, a dx of 3 aims at x 7. 不限位 picks the camera call without limits, which the ultimate uses for
// its point 10 units ahead.
void 特写(G& o, float dx, float dy, float v, float t, float z, float zv, bool 不限位 = false) {
    战斗通用事件* d = 战斗通用事件::Instance.Get();
    if (!d) return;
    const engine::Vec3 p = 身体(o);
    const engine::Vec3 at{p.x + dx * 朝向(o), p.y + dy, 0};
    if (不限位) d->镜头特写不限位(at, v, t, z, zv);
    else d->镜头特写(at, v, t, z, zv);
}
// Both comparisons are strict, so a direction of exactly 0.2 or -0.2 still gives the middle clip.
// 0.5 gives "Gavrinn标上", -0.5 "Gavrinn标下", and an untouched 0 "Gavrinn标中".
const char* 标(float 方向) { return 方向 > 0.2f ? "Gavrinn标上" : 方向 < -0.2f ? "Gavrinn标下" : "Gavrinn标中"; }

// "普攻4段" event 0: with a mark, onto the marked opponent's near side unless the stick points away.
void 四段落点(G& o) {
    // Runs after 四面瞬移 in the same event and replaces the position that call left. Without a live
    // mark it returns early and the plain teleport stands.
    Character* foe = o.Gavrinn标记目标.Get();
    if (!foe || !foe->底座位置 || !o.底座位置) return;
    const float stick = o.输入方向.x;
    const engine::Vec3 T = foe->底座位置->position();
    // Stops 4 units short of the target, measured against the facing: with the target at x 20 and
    // facing 1 he lands at x 16, with facing -1 at x 24.
    auto move = [&] { o.底座位置->SetPosition({T.x - 4 * 朝向(o), T.y, 10}); };
    if (stick >= 0.2f && T.x >= 底座(o).x) move();
    // A stick to the left needs the target at the same x or further left, the mirror of the test
    // above. A centred stick moves him in either case, while a slight tilt such as 0.1 matches no
    // branch and keeps the earlier teleport.
    if (stick <= -0.2f) {
        if (T.x <= 底座(o).x) move();
    } else if (stick == 0) {
        move();
    }
}

// "二技能盖帽" event 1: onto the marked opponent; when the mark has lapsed, 3 units forward as the
// chain teleport does.
void 盖帽落点(G& o) {
    Character* foe = o.Gavrinn标记目标.Get();
    if (foe && foe->底座位置 && o.底座位置) {
        const engine::Vec3 p = foe->底座位置->position();
        o.底座位置->SetPosition({p.x, p.y, 0});
        // Puts him 2 above the target's own height, so a target at height 3 gives 5. The base
        // alone is not enough, since it holds the ground position and the height is kept apart
        // from it.
        o.滞空(foe->浮空高度 + 2);
    } else {
        o.水平瞬移(3);
    }
}

void 金身抓取(G& o) {
    // The sound comes before the mark is checked, so it plays even when there is no target and no
    // grab box follows.
    o.播放音效(46);
    Character* foe = o.Gavrinn标记目标.Get();
    if (!foe || !foe->底座位置) return;
    // The grab box is centred on the marked target and not on the fighter, so his own distance
    // does not matter. The clone and the flash go 2 units past the target along the facing: target
    // x 10 and facing -1 put them at x 8.
    const engine::Vec3 p = foe->底座位置->position();
    const float f = 朝向(o);
    o.生成抓取框({p.x, p.y}, "不跟随", {8, 2.5f}, "二技能", &o, {0, 18}, 0.2f, 120, 2, "二技能", true, "Gavrinn金身抓取1",
                 "固定抓取", 0, "抓取受击1", 3, "Gavrinn金身抓取1", 1.2f * f, "暂无", 2, 1, 10, 20, 0, 0, "单次", 1, 1, "斩击",
                 1, "暂无", "暂无", "金身抓取反馈位置");
    o.生成纯特效(o.技能特效(1), {p.x + 2 * f, p.y}, {1, 1}, static_cast<int>(f), "Gavrinn金身抓取分身", "不跟随", &o);
    o.生成纯特效(o.技能特效(1), {p.x + 2 * f, p.y + 2.3f}, {1, 1}, static_cast<int>(f), "Gavrinn闪光2", "不跟随", &o);
}

void 金身抓取按住(G& o) {
    // Reads 金身抓取标记目标, a different field from the mark that 金身抓取 uses to place its box. The state
    // and the flag are both checked so that a target who slipped out, or who is held by some other
    // grab, is not dragged along.
    Character* foe = o.金身抓取标记目标.Get();
    if (!foe || foe->受击状态 != "抓取" || foe->抓取标志 != "Gavrinn金身抓取1" || !foe->底座位置) return;
    // Base and body get the same point, 5 units ahead, which takes out any height the held target
    // had above his base. Moving the base alone could leave the two apart.
    const engine::Vec3 b = 底座(o);
    const engine::Vec3 at{b.x + 5 * 朝向(o), b.y, 0};
    foe->底座位置->SetPosition(at);
    if (foe->角色位置) foe->角色位置->SetPosition(at);
}

void 金身迅雷印(G& o) {
    o.生成攻击框(kS8);
    o.定时消失(2.5f);
    // The strike object is remembered together with its 出池代数, and the pair is set as one: either
    // both describe the new strike or they read null and -1. Keep them together, because a stored
    // object from an earlier use must not be matched with a newer count.
    engine::GameObject* strike = 特效(o, 0, "Gavrinn金身迅雷印2", 0);
    Gavrinn特效脚本* script = strike ? strike->GetComponentInChildren<Gavrinn特效脚本>(true) : nullptr;
    o.Gavrinn金身迅雷印 = script ? strike : nullptr;
    o.Gavrinn金身迅雷印代数 = script ? script->出池代数 : -1;
}

// Each row ties a clip name and an event number to one action. The numbers are labels placed in
// the clip and not a running order, so event 11 or 22 need not come after all the small ones. The
// clip name must match 当前动画名 exactly.
const 帧事件行<G> k帧表[] = {
    // The entrance.
    {"出场", 1, [](G& o) { 特效(o, 0, "Gavrinn标出场", -6.5f); }},
    {"出场", 2, [](G& o) { o.播放音效(15, 16); o.生成插标(底座(o), 1); }},
    {"出场", 3, [](G& o) { o.播放音效(34, 35); o.闪光2(); }},
    {"出场", 4, [](G& o) { o.生成插标(底座(o), 1); }},
    // The sub-skill swap: only onto a marker still on the stage.
    {"子技能换位", 1, [](G& o) { o.闪光(); }},
    {"子技能换位", 3, [](G& o) { o.闪光(); }},
    {"子技能换位", 2,
     [](G& o) {
         // The sound plays whether or not the swap succeeds. A new marker is left at 记录原底座位置, the
         // place he came from, and only when 换位移动 reports that he moved.
         o.播放音效(16, 17);
         if (o.换位移动()) o.生成插标(o.记录原底座位置, 1);
     }},
    // The normal chain.
    {"普攻1段", 1,
     [](G& o) {
         o.水平冲刺(1, 10, 25);
         o.播放音效(0, 1, 2);
         o.生成攻击框(kN1);
         // Closes the follow-up windows as the first swing starts. Event 2 then opens Gavrinn插标强化,
         // and event 22 closes it again and allows the next normal attack.
         o.Gavrinn插标强化 = o.普攻可接 = o.组合技可接 = false;
     }},
    {"普攻1段", 2, [](G& o) { o.Gavrinn插标强化 = true; }},
    {"普攻1段", 11, [](G& o) { o.判断1a长按时间 = 0.1f; }},
    {"普攻1段", 22, [](G& o) { o.Gavrinn插标强化 = false; o.普攻下一段可接(1); }},
    {"普攻2段", 1, [](G& o) { o.播放音效(3, 4, 5, 6); o.起跳(0.2f, 30, 10); }},
    {"普攻2段", 2, [](G& o) { o.水平冲刺(1, 25, 20); o.生成攻击框(kN2); }},
    {"普攻2段", 3, [](G& o) { o.起跳(0.3f, -15, 15); }},
    {"普攻2段", 4, [](G& o) { o.落地(); o.播放音效(56); }},
    {"普攻3段", 1, [](G& o) { o.播放音效(7); }},
    {"普攻3段", 2, [](G& o) { o.水平冲刺(1, -25, 15); 特效(o, 0, "Gavrinn3a苦无", 0); }},
    {"普攻3段", 3, [](G& o) { o.起跳(0.3f, -15, 15); }},
    {"普攻3段", 4, [](G& o) { o.落地(); }},
    {"普攻4段", 0, [](G& o) { o.四面瞬移(4, 6.5f, 1.3f); 四段落点(o); }},
    {"普攻4段", 1, [](G& o) { o.落地(); o.播放音效(8, 9, 10); o.定时无敌(0.3f); }},
    {"普攻4段", 2, [](G& o) { o.水平冲刺(1.5f, 25, 15); }},
    {"普攻4段", 3, [](G& o) { o.生成攻击框(kN4); }},
    {"普攻5段", 1,
     [](G& o) {
         o.播放音效(11, 12, 13, 14);
         o.水平冲刺(0.4f, -20, 15);
         o.起跳(4.5f, 50, 10);
         if (o.人机驱动()) o.自身翻转();
     }},
    {"普攻5段", 2,
     [](G& o) {
         o.水平冲刺(0.3f, -20, 10);
         // Uses the direction gathered since event 11, which resets it to 0 and allows 0.4 for
         // reading the stick. Event 11 therefore has to come first in the clip, or the kunai would
         // follow the direction of an earlier use.
         o.Gavrinn5a迅雷印标 = 标(o.Gavrinn5a方向);
         特效(o, 0, o.Gavrinn5a迅雷印标.c_str(), 0);
     }},
    {"普攻5段", 3, [](G& o) { o.起跳(4.5f, -35, 10); }},
    {"普攻5段", 4, [](G& o) { o.落地(); o.播放音效(56); }},
    {"普攻5段", 11, [](G& o) { o.Gavrinn5a方向 = 0; o.Gavrinn5a检测摇杆时间 = 0.4f; }},
    {"普攻6段", 0, [](G& o) { o.落地(); o.水平瞬移(-2); }},
    {"普攻6段", 1, [](G& o) { o.播放音效(19, 20, 21, 22); 纯(o, "Gavrinn6a纯特效", 0, 0, "跟随底座"); o.水平冲刺(5.4f, 60, 15); }},
    {"普攻6段", 2, [](G& o) { o.水平冲刺(3.6f, 20, 15); }},
    {"普攻6段", 4, [](G& o) { o.生成攻击框(kN6); }},
    // Recovery clips.
    {"技能换位后摇", 1, [](G& o) { o.播放音效(31, 32); o.组合技可接 = o.换位前摇可接 = false; }},
    {"一技能取消后摇", 1, [](G& o) { o.播放音效(42); o.组合技可接 = o.换位前摇可接 = false; }},
    {"一技能金身取消后摇", 1, [](G& o) { o.播放音效(43); o.组合技可接 = o.换位前摇可接 = false; }},
    // Skill one.
    {"一技能1段", 1,
     [](G& o) {
         // Holding is off at the start, on from event 11, and off again at event 12 or at the
         // throw in event 2, so a hold cannot carry over past the throw.
         o.一技能可长按 = false;
         o.播放音效(23, 24, 25);
         o.Gavrinn换位前摇可接(10);
         o.起跳(1, 30, 10);
         o.水平冲刺(0.5f, -20, 15);
     }},
    {"一技能1段", 2,
     [](G& o) {
         o.滞空(1);
         特效(o, 0, "Gavrinn一技能苦无", 2, o.浮空高度);
         o.一技能可长按 = false;
     }},
    {"一技能1段", 3, [](G& o) { o.水平冲刺(0.3f, -15, 15); }},
    {"一技能1段", 4, [](G& o) { o.起跳(1, -30, 10); }},
    {"一技能1段", 5, [](G& o) { o.落地(); }},
    {"一技能1段", 11, [](G& o) { o.一技能可长按 = true; }},
    {"一技能1段", 12, [](G& o) { o.一技能可长按 = false; }},
    {"一技能高跳", 1,
     [](G& o) {
         o.播放音效(11, 12, 13, 14);
         o.闪光();
         o.滞空(5.5f);
         o.闪光();
         // Starts the stick reading for event 2 from a neutral 0, with a window of 0.2. Without
         // the reset an earlier jump's direction would pick the clip.
         o.Gavrinn一技能高跳方向 = 0;
         o.Gavrinn一技能高跳检测摇杆时间 = 0.2f;
         o.Gavrinn换位前摇可接(10);
     }},
    {"一技能高跳", 2,
     [](G& o) {
         o.播放音效(11, 12, 13, 14);
         o.Gavrinn一技能高跳迅雷印标 = 标(o.Gavrinn一技能高跳方向);
         // The last argument, 1, is the 特殊序号 that turns this kunai's landing strikes into
         // skill-one hits. 普攻5段 throws the same clips with the default 0 and keeps the
         // normal-attack strikes.
         特效(o, 0, o.Gavrinn一技能高跳迅雷印标.c_str(), 0, 0, 1);
         o.水平冲刺(1, -20, 12);
     }},
    {"一技能高跳", 3, [](G& o) { o.起跳(8, -30, 10); }},
    {"一技能高跳", 4, [](G& o) { o.落地(); o.播放音效(56); }},
    {"一技能命中连段", 1, [](G& o) { o.播放音效(47); o.二技能可接 = true; o.水平冲刺(5, 30, 15); o.生成攻击框(kS1); }},
    {"一技能命中连段", 2, [](G& o) { o.Gavrinn迅雷印连段瞬移(2, 0); }},
    {"一技能命中连段", 3, [](G& o) { o.播放音效(50); o.水平冲刺(1, 45, 45); o.生成攻击框(kS2); }},
    {"一技能命中连段", 4, [](G& o) { o.Gavrinn迅雷印连段瞬移(4, -2); }},
    {"一技能命中连段", 5,
     [](G& o) {
         // The combo alternates moving and hitting: events 2, 4, 6 and 10 teleport him to the next
         // spot, and kS1 to kS7 come out at events 1, 3, 5, 7, 8, 11 and 12. Shifting one event
         // changes where the box after it appears.
         o.播放音效(51);
         o.水平冲刺(6, 40, 25);
         o.起跳(3, 30, 10);
         o.生成攻击框(kS3);
     }},
    {"一技能命中连段", 6, [](G& o) { o.Gavrinn迅雷印连段瞬移(2, -1); }},
    {"一技能命中连段", 7,
     [](G& o) {
         o.播放音效(52, 53);
         o.水平冲刺(1, 20, 15);
         o.起跳(0.5f, 20, 10);
         o.生成攻击框(kS4);
     }},
    {"一技能命中连段", 8, [](G& o) { o.水平冲刺(1, 20, 15); o.起跳(0.5f, 20, 10); o.生成攻击框(kS5); }},
    {"一技能命中连段", 9,
     [](G& o) {
         特效(o, 0, "Gavrinn连段迅雷印标", 0, o.浮空高度);
         o.水平冲刺(1, -20, 15);
         o.起跳(0.5f, -20, 10);
     }},
    {"一技能命中连段", 10, [](G& o) { o.Gavrinn迅雷印连段瞬移(3, 3); }},
    {"一技能命中连段", 11,
     [](G& o) {
         o.播放音效(54, 55);
         o.水平冲刺(4, 40, 25);
         o.起跳(14, -76, 10);
         o.生成攻击框(kS6);
     }},
    {"一技能命中连段", 12, [](G& o) { o.落地(); 纯(o, "Gavrinn连段炸坑"); o.生成攻击框(kS7); o.普攻可接 = false; }},
    // Skill two.
    {"二技能1段", 1,
     [](G& o) {
         o.二技能可长按 = true;
         o.播放音效(28);
         // A vertical stick of at most 0.1 either way, such as 0.05, takes the jump marked 24.
         // With 0.5 the call is skipped and the clip carries on from here.
         if (std::fabs(o.输入方向.y) <= 0.1f) o.攻击转阶段("二技能1段", "二技能1段", 24);
     }},
    {"二技能1段", 2, [](G& o) { o.变速启动(o.移动速度 * 1.2f); }},
    {"二技能1段", 3,
     [](G& o) {
         o.二技能可长按 = false;
         // Ends the speed-up that event 2 started at 1.2 times the move speed, before the dash
         // sets its own motion.
         o.变速解除();
         o.角色翻转();
         o.播放音效(26);
         o.水平冲刺(8, 60, 32);
         o.生成攻击框(kT1);
     }},
    {"二技能1段", 4, [](G& o) { o.生成攻击框(kT2); }},
    {"二技能1段", 11, [](G& o) { o.落地(); o.Gavrinn换位前摇可接(24); }},
    {"二技能1段", 44,
     [](G& o) {
         o.二技能可长按 = false;
         o.播放音效(33);
         o.生成攻击框(kT3);
         纯(o, "Gavrinn旋光丸炸坑", 5);
         抖动("上下", 1);
         模糊(4, 0.5f);
     }},
    {"二技能盖帽", 1,
     [](G& o) {
         o.二技能可长按 = false;
         o.播放语音(30);
         // 二技能1段 ends its speed-up at its own event 3, so a change to this clip before that point
         // would bring the higher speed along. Ending it here covers that case.
         o.变速解除();
         盖帽落点(o);
         o.闪光();
         o.生成攻击框(kU1);
         o.起跳(2.5f, 20, 10);
     }},
    {"二技能盖帽", 2, [](G& o) { o.变速解除(); o.起跳(2, -30, 10); o.生成攻击框(kU2); }},
    {"二技能盖帽", 3, [](G& o) { o.生成攻击框(kU3); }},
    {"二技能盖帽", 4, [](G& o) { o.生成攻击框(kU4); 纯(o, "Gavrinn盖帽白滤镜"); 抖动("上下", 1); }},
    {"二技能盖帽", 5, [](G& o) { o.起跳(1, 20, 10); o.水平冲刺(2, -20, 15); }},
    {"二技能盖帽", 6, [](G& o) { o.起跳(4, -30, 10); }},
    {"二技能盖帽", 7, [](G& o) { o.落地(); o.播放音效(56); }},
    {"二技能盖帽", 23, [](G& o) { o.滞空(2.5f); }},
    {"二技能盖帽", 33, [](G& o) { o.生成攻击框(kU5); 纯(o, "Gavrinn盖帽爆炸"); }},
    // Golden skills.
    {"一技能金身迅雷印", 1, [](G& o) { o.播放语音(MyTools::生成随机数(40, 41)); o.起跳(2, 30, 10); o.水平冲刺(1, -20, 15); }},
    {"一技能金身迅雷印", 2, [](G& o) { 金身迅雷印(o); }},
    {"一技能金身迅雷印", 4, [](G& o) { o.落地(); o.水平瞬移(-4); o.闪光2(); }},
    {"一技能金身迅雷印", 5,
     [](G& o) {
         纯(o, "Gavrinn金身冲刺", 0, 0, "跟随底座");
         o.水平冲刺(13, 80, 50);
         抖动("上下", 2);
     }},
    {"一技能金身迅雷印", 6, [](G& o) { o.播放音效(49); }},
    {"一技能金身迅雷印", 22,
     [](G& o) {
         o.滞空(2);
         o.定时无敌(2.6f);
         特写(o, 3, 4, 35, 0.3f, 0.95f, 35);
         // These three are placed at the body because he is held in the air at this event.
         纯于身(o, "Gavrinn奥义金色滤镜");
         纯于身(o, "Gavrinn金身火焰");
         纯于身(o, "Gavrinn金身迅雷印滤镜");
     }},
    {"一技能金身迅雷印", 33, [](G& o) { o.水平瞬移(8); }},
    {"一技能金身迅雷印", 51, [](G& o) { o.生成攻击框(kS9); }},
    {"二技能金身旋光丸", 1,
     [](G& o) {
         o.播放音效(44);
         // Starts the count afresh for this use of the skill; events 66 and 67 each add one, so
         // passing both leaves 2.
         o.金身换位次数 = 0;
         纯(o, "Gavrinn奥义金色滤镜", 0, o.浮空高度);
         纯(o, "Gavrinn金身火焰", 0, o.浮空高度);
         纯(o, "Gavrinn金身buff");
     }},
    {"二技能金身旋光丸", 2, [](G& o) { o.二技能可长按 = true; }},
    {"二技能金身旋光丸", 4, [](G& o) { o.二技能可长按 = false; o.定时无敌(0.6f); }},
    {"二技能金身旋光丸", 5, [](G& o) { o.角色翻转(); o.四面瞬移(8, 1.2f); }},
    {"二技能金身旋光丸", 6,
     [](G& o) {
         o.二技能可长按 = false;
         o.水平冲刺(5, 60, 36);
         纯(o, "Gavrinn金身冲刺", 0, 0, "跟随底座");
         o.生成攻击框(kG1);
     }},
    {"二技能金身旋光丸", 7, [](G& o) { o.生成攻击框(kG2); }},
    {"二技能金身旋光丸", 8, [](G& o) { o.播放音效(45); 抖动("上下", 2); 纯(o, "Gavrinn盖帽白滤镜"); o.生成攻击框(kG3); }},
    {"二技能金身旋光丸", 9, [](G& o) { o.播放音效(49); }},
    {"二技能金身旋光丸", 66, [](G& o) { ++o.金身换位次数; }},
    {"二技能金身旋光丸", 67, [](G& o) { ++o.金身换位次数; }},
    {"二技能金身旋光丸", 77, [](G& o) { o.生成攻击框(kG4); 纯(o, "Gavrinn金身旋光丸炸坑", 5.5f); }},
    {"二技能金身抓取", 1, [](G& o) { 金身抓取(o); }},
    {"二技能金身抓取", 2, [](G& o) { 金身抓取按住(o); }},
    {"二技能金身抓取", 3, [](G& o) { 特写(o, 3, 4, 35, 1.2f, 0.8f, 35); o.生成攻击框(kH1); }},
    {"二技能金身抓取", 4, [](G& o) { o.生成攻击框(kH1); }},
    {"二技能金身抓取", 5,
     [](G& o) {
         特写(o, 1, 4, 35, 0.6f, 1, 35);
         纯(o, "Gavrinn奥义金色滤镜", 0, o.浮空高度);
         o.生成攻击框(kH2);
         抖动("上下", 1);
         模糊(4, 0.5f);
     }},
    {"二技能金身抓取", 6, [](G& o) { o.播放音效(49); }},
    {"二技能金身抓取", 44, [](G& o) { o.生成攻击框(kH1); 纯(o, "Gavrinn金身旋光丸炸坑", 5); }},
    // The ultimate.
    {"奥义", 0,
     [](G& o) {
         // Event 0 stops time and sets a wide close-up, event 2 replaces it with a longer one, and
         // event 4 gives the camera back. Dropping event 4 would leave that release undone in this
         // clip.
         o.播放音效(36);
         o.时停(0.9f);
         特写(o, 10, 4, 100, 2, 1.1f, 100, true);
         特效(o, 4, "Gavrinn奥义前段背景", 0);
     }},
    {"奥义", 1, [](G& o) { 纯(o, "Gavrinn奥义金色滤镜", 0, o.浮空高度); 纯(o, "Gavrinn金身buff"); }},
    {"奥义", 2,
     [](G& o) {
         特写(o, 10, 4, 100, 5, 1.2f, 100, true);
         特效(o, 4, "Gavrinn奥义前段迅雷印", 0);
         纯(o, "Gavrinn闪光2", -3.92f, 2.3f);
     }},
    {"奥义", 3, [](G& o) { o.定时消失(3.3f); 特效(o, 4, "Gavrinn奥义后段旋光丸改", 0); }},
    {"奥义", 4, [](G&) { if (战斗通用事件* d = 战斗通用事件::Instance.Get()) d->镜头恢复(); }},
    {"奥义", 33, [](G& o) { 特效(o, 4, "Gavrinn奥义后段背景", 0); }},
};

}  // namespace

void Gavrinn::A动画事件(int 触发帧) {
    Character::A动画事件(触发帧);
    // 111 is taken here for any clip and returns before the lookup, so a row numbered 111 in k帧表
    // would not run. The base class has already seen the event by then, and 当前动画名 is read after
    // that call.
    if (触发帧 == 111) {
        换位前摇可接 = true;
        return;
    }
    执行帧事件<Gavrinn>("Gavrinn帧表", k帧表, *this, 当前动画名, 触发帧);
}
