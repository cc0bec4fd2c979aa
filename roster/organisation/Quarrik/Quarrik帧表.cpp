// Quarrik's frame script: what each clip's frame labels do, and every box those labels spawn.
#include "battle/战斗通用事件.h"
#include "battle/镜头效果.h"
#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "fighter/帧事件表.h"
#include "fighter/抓取框行.h"
#include "fighter/攻击框行.h"
#include "roster/organisation/Quarrik/Quarrik.h"

namespace {

using 行 = 攻击框行;
using 抓 = 抓取框行;
using 效 = 攻击框行::状态效果;

// An effect is a kind, an amount and a reaction clip, in that order. 无 is the neutral one: B also
// stores it in 被抓, so a box has no special answer for a grabbed target until 破 or a direct
// assignment replaces it.
constexpr 效 无{"暂无", 0, "受击动作"};
constexpr 效 飞(float a, const char* 动作 = "空中受击1") { return {"击飞", a, 动作}; }
constexpr 效 浮(float a, const char* 动作 = "空中受击1") { return {"浮空", a, 动作}; }
constexpr 效 僵(float a, const char* 动作 = "地面受击1") { return {"僵直", a, 动作}; }
// The kind stays "暂无" as in 无, but the amount is not zero and the clip is an air reaction, so the
// two are not interchangeable.
constexpr 效 停(float a) { return {"暂无", a, "空中受击1"}; }

// A hit box: label, follow kind, dx, size, reach, time, damage/strength, points, reactions,
// knock-back strength/direction/speed/drag ("暂无" when 击速 < 0), hit-stop, shake, sound, spark.
constexpr 行 B(const char* 说明, const char* 跟随, float dx, float 宽, float 深, float 高, float 持续, int 伤害, int 强度, const char* 豆,
              效 浮空, 效 站立, 效 躺地, int 击强, int 击向, float 击速, float 击阻, float 卡肉, float 自卡, const char* 震, int 震度,
              int 音效, const char* 火花, int 火度) {
    // Value-initialised, so the fields B has no parameter for (吸附, 破抓标志, 命中回调) start from their
    // defaults and the function stays usable in constant expressions. 吸, 破 or a lambda below fills
    // them where a box needs them.
    行 r{};
    r.说明 = 说明;
    r.给豆类型 = 豆;
    r.伤害 = 伤害;
    r.强度 = 强度;
    r.跟随 = 跟随;
    r.dx = dx;
    r.宽 = 宽;
    r.深 = 深;
    r.持续 = 持续;
    r.高度 = {false, 0, 高};
    r.浮空 = 浮空;
    r.站立 = 站立;
    r.躺地 = 躺地;
    // A negative 击速 is a marker and must not reach the box as a speed. k重1a passes -1 and gets
    // {"暂无", 0, 0, 0}; k普1 passes 20 and gets {"水平击退", 0, 20, 10}. A 击速 of 0 is not negative and
    // would still count as "水平击退".
    r.击退 = {击速 < 0 ? "暂无" : "水平击退", 击强, 击速 < 0 ? 0 : 击速, 击阻};
    r.击退方向 = 击向;
    r.卡肉 = 卡肉;
    r.自身卡肉 = 自卡;
    r.抖动 = {震, 震度};
    r.音效 = 音效;
    r.火花 = {火花, 火度};
    r.被抓 = 无;
    return r;
}
// Takes the row by value and returns the changed copy, so calls nest inside a constexpr
// initialiser. k重3 ends with the pull {"水平吸附", 9, 0.1, 50}; the order against 破 does not matter,
// since each writes different fields.
constexpr 行 吸(行 r, float x, float t, float v) { r.吸附 = {"水平吸附", x, t, v}; return r; }
// Sets the reaction of a grabbed target together with the flag that names the grab. For a
// follow-up box this flag has to be the same constant that was given to G, as with k空4抓 and k空4落.
constexpr 行 破(行 r, 效 抓取, const char* 标志) { r.被抓 = 抓取; r.破抓标志 = 标志; return r; }

// Builds a grab box. Fields that are the same for Quarrik's grabs are fixed in the body (ground
// targets on, "跟随抓取", a single shake of 1, a "打击" 1 spark); a row that needs another value changes
// it afterwards, as k奥抓 does with the shake.
constexpr 抓 G(const char* 说明, const char* 跟随, float dx, float 宽, float 深, float 高, float 持续, int 伤害, int 强度, const char* 豆,
              const char* 标志, float 抓高, const char* 动作, float 时间, float 偏移, int 音效, const char* 抓取回调) {
    抓 r{};
    r.说明 = 说明;
    r.给豆类型 = 豆;
    r.伤害 = 伤害;
    r.强度 = 强度;
    r.跟随 = 跟随;
    r.dx = dx;
    r.宽 = 宽;
    r.深 = 深;
    r.高度 = {false, 0, 高};
    r.对地 = true;
    r.抓取标志 = 标志;
    r.对抓取效果 = "跟随抓取";
    r.抓取高度 = 抓高;
    r.受击动作 = 动作;
    r.抓取时间 = 时间;
    // The same flag goes in here as in 抓取标志 above, so a grab and its release are always named by
    // one string and cannot drift apart.
    r.破抓标志 = 标志;
    r.偏移 = 偏移;
    r.抖动 = {"单次", 1};
    r.音效 = 音效;
    r.火花 = {"打击", 1};
    r.抓取回调 = 抓取回调;
    r.持续 = 持续;
    return r;
}

constexpr const char* 底 = "跟随底座";
constexpr const char* 定 = "不跟随";
constexpr const char* 原 = "no跟随底座";
// These strings tie each grab to the boxes that follow it. Both sides take the constant, so a
// rename happens in one place; a literal typed by hand on one side could silently stop matching.
constexpr const char* k空4 = "Jolvane空中普攻4段抓取";
constexpr const char* k重一 = "Jolvane重岩一技能抓取";
constexpr const char* k空一 = "Jolvane空中一技能抓取";
constexpr const char* k奥 = "Jolvane奥义抓取";

constexpr 行 k普1 = B("普攻1段", 底, 0.8f, 4, 1.5f, 3.5f, 0.15f, 100, 0, "普攻", 飞(6), 僵(0.5f), 无, 0, 1, 20, 10, 0, 0, "单次", 1, 0, "打击", 7);
constexpr 行 k普2 = B("普攻2段", 底, 0.7f, 8, 1.7f, 5.3f, 0.2f, 120, 0, "普攻", 飞(7), 飞(10), 飞(10), 0, 1, 13, 5, 0, 0, "单次", 2, 1, "打击", 7);
constexpr 行 k普3 = B("普攻3段", 底, 0.5f, 8, 1.5f, 6.3f, 0.2f, 120, 0, "普攻", 飞(7), 飞(10), 停(8), 0, 1, 30, 6, 0.2f, 0, "单次", 2, 0, "打击", 3);
constexpr 行 k普4 = B("普攻4段", 底, 1, 8, 2, 7.5f, 0.2f, 170, 0, "普攻", 飞(10), 飞(12), 停(8), 0, -1, 10, 5, 0.15f, 0, "单次", 2, 2, "打击", 3);
// A light 30-damage box with a pull and no knock-back, spawned at label 2 so that targets are
// drawn in before k重1b deals its 200 at label 3.
constexpr 行 k重1a = 吸(B("重岩普攻1段", 底, 0, 10, 1.7f, 7.5f, 0.15f, 30, 0, "普攻", 浮(2), 僵(0.4f), 飞(4), 0, 1, -1, 0, 0, 0, "暂无", 0, 0, "暂无", 0), 2,
                      0.1f, 20);
constexpr 行 k重1b = B("重岩普攻1段", 底, 1, 8, 1.7f, 5.3f, 0.2f, 200, 0, "普攻", 飞(9), 飞(13), 飞(13), 0, 1, 20, 5, 0.1f, 0, "单次", 2, 8, "打击", 3);
constexpr 行 k重2 = 吸(B("重岩普攻2段", 底, 0, 10, 1.7f, 5.3f, 0.2f, 130, 0, "普攻", 浮(1.8f, "空中受击2"), 飞(8, "空中受击2"), 飞(8), 0, 1, 15, 5, 0.05f,
                       0, "单次", 1, 9, "打击", 3), 2.5f, 0.1f, 25);
constexpr 行 k重3 = 吸(B("重岩普攻3段", 底, -3, 13, 2, 6.5f, 0.3f, 260, 0, "普攻", 飞(11), 飞(12), 飞(13), 0, 1, 62, 20, 0.05f, 0.05f, "暂无", 0, 10, "打击",
                       3), 9, 0.1f, 50);
constexpr 行 k空1b = 吸(B("空中普攻1段", 原, 0, 10, 2.2f, 15, 0.1f, 60, 0, "普攻", 飞(4, "空中受击2"), 飞(4, "地面受击1"), 飞(4, "空中受击2"), 0, -1, 20, 10,
                        0, 0, "暂无", 0, 1, "打击", 5), 3, 0.1f, 20);
// The mirror twin of k空1b: 击退方向 goes from -1 to 1 and 吸附.位置 from 3 to -3. Everything else is
// copied, so a change to damage or size in k空1b reaches both labels, 6 and 9.
constexpr 行 k空1c = [] {
    行 r = k空1b;
    r.击退方向 = 1;
    r.吸附.位置 = -3;
    return r;
}();
constexpr 行 k空2 = B("普攻2段", 底, 0.5f, 8, 1.5f, 15, 0.2f, 120, 0, "普攻", 飞(7), 飞(10), 停(8), 0, 1, 26, 12, 0.2f, 0, "单次", 2, 2, "打击", 3);
constexpr 行 k空3 = B("普攻2段", 底, 0.5f, 7, 1.5f, 15, 0.2f, 140, 0, "普攻", 飞(7), 飞(10), 停(8), 0, 1, 35, 20, 0.2f, 0, "单次", 2, 3, "打击", 3);
constexpr 抓 k空4抓 = G("Jolvane空中普攻4段", 底, 0, 10, 2.7f, 15, 0.2f, 120, 0, "普攻", k空4, 1.7f, "抓取受击2", 5, 0, 5, "Jolvane空中普攻4段抓取命中");
constexpr 行 k空4落 = 破(B("空中普攻4段", 底, 0.5f, 8, 2, 7.3f, 0.2f, 160, 0, "普攻", 飞(7), 飞(10), 飞(8), 0, 1, 10, 5, 0.2f, 0, "单次", 2, 4, "打击", 3), 飞(10),
                       k空4);
constexpr 抓 k空4中0 = G("Jolvane空中普攻4段", "跟随", 0, 8, 2, 10, 0.2f, 150, 0, "普攻", k空4, 4, "下落", 5, -1, 0, "Jolvane空中普攻4段抓取命中");
constexpr 行 k空4中1 = 破(B("空中普攻4段破抓", 定, 0, 10, 2, 7, 0.3f, 200, 0, "普攻", 飞(10), 僵(0.5f), 飞(10), 0, 1, 5, 5, 0.2f, 0.1f, "单次", 3, 2, "暂无", 0),
                        飞(14), k空4);
constexpr 抓 k空4中2 = G("Jolvane空中普攻4段", "跟随", 0, 8, 2, 10, 0.15f, 0, 0, "普攻", k空4, 0.1f, "下落", 5, 2, 4, "Jolvane空中普攻4段抓取命中");
constexpr 行 k一0 = B("一技能", 底, 0, 9, 2, 5.5f, 0.2f, 300, 1, "一技能", 飞(5), 飞(10), 飞(8), 1, 1, 25, 5, 0, 0, "单次", 1, 2, "打击", 3);
constexpr 行 k一2 = B("一技能", 底, -0.5f, 10, 2, 6, 0.2f, 300, 1, "一技能", 飞(6), 飞(8), 飞(8), 1, 1, 25, 5, 0, 0, "单次", 2, 1, "打击", 3);
constexpr 行 k一3 = B("一技能", 底, 0, 11, 2, 6.5f, 0.2f, 350, 1, "一技能", 飞(11), 飞(13), 飞(13), 0, 1, 25, 10, 0.25f, 0, "单次", 2, 1, "打击", 3);
constexpr 抓 k重一抓 = G("重岩一技能", 底, -2, 11, 2.4f, 6.8f, 0.25f, 250, 2, "一技能", k重一, 0, "抓取受击2", 2, 2, 0, "Jolvane重岩一技能抓取命中");
// The 800 damage here is for the plain skill. Label 1 of "重岩一技能命中" copies the row and changes the
// copy when the combo is on.
constexpr 行 k重一砸 = 破(B("重岩一技能抓取", 定, 0, 6, 2.2f, 4, 0.3f, 800, 1, "二技能", 飞(10), 飞(8), 飞(10), 1, 1, 5, 5, 0.2f, 0.1f, "单次", 2, 2, "暂无", 0),
                        飞(14), k重一);
constexpr 抓 k重一抓2 = G("重岩一技能", 底, -4, 15, 2.4f, 9, 0.3f, 0, 2, "一技能", k重一, 0, "下落", 2.5f, 0.5f, 0, "Jolvane重岩一技能抓取命中");
// Carries the first skill's flag k重一 because the combo enters "重岩二技能" from the hit clip, where
// k重一抓2 has grabbed under that flag. A flag of its own would leave that grab without a matching
// follow-up.
constexpr 行 k重二 = 破(B("重岩二技能", 底, 0, 11, 2.2f, 6, 0.3f, 1200, 1, "二技能", 飞(14), 飞(14), 飞(15), 1, 1, 2, 5, 0.2f, 0.1f, "暂无", 0, 5, "打击", 3),
                      飞(14), k重一);
// The opening box only finds the target: 60 damage, and a 命中回调 name for the hit. Label 3 then
// decides from 是否自动拾取3 and the stored opponent where the dive comes down.
constexpr 行 k空一1 = [] {
    行 r = 吸(破(B("飞天一技能", 定, 7, 19, 2.5f, 15, 0.3f, 60, 1, "一技能", 浮(5), 飞(8), 飞(6), 1, 1, 2, 5, 0, 0, "单次", 1, 0, "打击", 3), 飞(14), ""),
             3.5f, 0.1f, 20);
    r.命中回调 = "Jolvane空中一技能";
    return r;
}();
constexpr 抓 k空一抓 = G("空中一技能", 底, 0, 7, 2.5f, 20, 0.5f, 150, 1, "一技能", k空一, 0, "下落", 2, 1.2f, 6, "Jolvane空中一技能抓取命中");
constexpr 行 k空一6 = 破(B("空中一技能", 底, 0, 6, 2.5f, 30, 0.3f, 200, 1, "一技能", 飞(3), 飞(3), 飞(4), 1, 1, -1, 0, 0.2f, 0, "上下", 1, 5, "打击", 3), 飞(14), "");
constexpr 行 k空一中0 = 破(B("空中一技能", 定, 0, 7, 2, 4.2f, 0.3f, 250, 1, "一技能", 飞(3), 飞(3), 飞(4), 1, 1, -1, 0, 0.1f, 0, "单次", 1, 7, "打击", 7), 飞(14), "");
constexpr 行 k空一中1 = 破(B("空中一技能", 定, 0, 16, 2, 4, 0.3f, 150, 1, "一技能", 飞(10), 飞(8), 飞(10), 1, 1, 5, 5, 0.1f, 0.1f, "定格", 1, 2, "暂无", 0), 飞(14),
                         k空一);
// G fixes the shake at strength 1, so the row is built in a lambda called on the spot, which
// raises it to 2 and still leaves a constexpr value.
constexpr 抓 k奥抓 = [] {
    抓 r = G("奥义", 定, 10, 25, 2.5f, 30, 0.5f, 150, 1, "奥义", k奥, 5, "下落", 5.8f, 6, 5, "Jolvane奥义抓取命中");
    r.抖动 = {"单次", 2};
    return r;
}();
// Shared shape of the ultimate's blows at labels 9 and 10: label 9 passes height 20 and damage
// 100, label 10 height 50 and damage 1600. 被抓 is set directly instead of through 破, so these boxes
// do not name k奥; that is left to k奥11.
constexpr 行 奥击(float 高, int 伤害, float 卡肉, const char* 震, int 震度, int 音效) {
    行 r = B("奥义", 定, 10, 25, 2.5f, 高, 0.3f, 伤害, 1, "奥义", 飞(5), 飞(4), 飞(7), 1, 1, -1, 0, 卡肉, 0, 震, 震度, 音效, "打击", 3);
    r.被抓 = 停(14);
    return r;
}
// The closing box of the ultimate, the one that carries k奥 as its break flag. Its grabbed reaction
// is "浮空" with 32, far above the 停(14) of the blows before it, while its own damage is just 200.
constexpr 行 k奥11 = [] {
    行 r = 破(B("奥义", 定, 10, 25, 2.5f, 50, 0.3f, 200, 1, "奥义", 停(8), 停(8), 停(8), 1, 1, -1, 0, 0.3f, 0, "上下", 3, 0, "打击", 3),
             {"浮空", 32, "空中受击1"}, k奥);
    return r;
}();

// Used as a sign: forward distances are multiplied by it, so 12 ahead becomes -12 when facing
// left. It has to be 1 or -1, as any other value would stretch or shrink those distances.
float 朝向(const Quarrik& q) { return q.攻击方向.x; }
// Falls back to the origin when there is no base, so callers can do arithmetic on the result
// without a test of their own.
engine::Vec3 底座(const Character& c) { return c.底座位置 ? c.底座位置->position() : engine::Vec3{}; }
engine::Vec3 自身(const Quarrik& q) { return q.transform()->position(); }
using 镜头效果::径向模糊;
using 镜头效果::抖动;

// Places a visual relative to the fighter's own transform, not the base, so in the air it appears
// at the fighter's height. Only the offset is mirrored by the facing; the picture keeps dir 1
// unless the caller passes another. Without a template nothing is spawned.
void 纯(Quarrik& q, int 序号, const char* clip, float dx, float dy, const char* 跟随, int dir = 1, engine::Vec2 size = {1, 1}) {
    const engine::Vec3 p = 自身(q);
    if (const engine::GameObject* tpl = q.技能特效(序号))
        q.生成纯特效(tpl, {p.x + dx * 朝向(q), p.y + dy}, size, dir, clip, 跟随, &q);
}
// The counterpart of 纯 for stage coordinates: x and y are taken as they are, so the caller must
// already have applied the facing.
void 在(Quarrik& q, int 序号, const char* clip, float x, float y, const char* 跟随, int dir, engine::Vec2 size) {
    if (const engine::GameObject* tpl = q.技能特效(序号)) q.生成纯特效(tpl, {x, y}, size, dir, clip, 跟随, &q);
}
// Anchored at the base, so the fighter's height above it does not lift the effect. The facing is
// used twice, to mirror the offset and as the effect's direction.
void 特效(Quarrik& q, int 序号, const char* clip, float dx) {
    const engine::Vec3 b = 底座(q);
    q.生成攻击特效(q.技能特效(序号), {b.x + dx * 朝向(q), b.y}, {1, 1}, static_cast<int>(朝向(q)), clip, &q, q.角色归属, "暂无", 0);
}
// Does nothing when no 战斗通用事件 instance exists, so frame events can ask for a shot without
// checking. The same holds for 特写 below.
void 特写不限位(float x, float y, float v, float t, float z, float zs) {
    if (战斗通用事件* d = 战斗通用事件::Instance.Get()) d->镜头特写不限位({x, y, 0}, v, t, z, zs);
}
void 特写(float x, float y, float v, float t, float z, float zs) {
    if (战斗通用事件* d = 战斗通用事件::Instance.Get()) d->镜头特写({x, y, 0}, v, t, z, zs);
}
// Starts a clip directly on the animator and passes no stage name, unlike 攻击转阶段. The two skills
// that switch to their "命中" clip this way use it in the middle of the skill.
void 播放(Quarrik& q, const char* clip) {
    if (q.角色动画) q.角色动画->Play(clip, 0, 0);
}
float 高差(const Quarrik& q) { return 自身(q).y - 底座(q).y; }
// Lifts opponents towards the fighter with a damage-free box. The amount depends on the present
// height, so the row is built at run time: with the fighter at y 5 and its base at y 1 the lift is
// 4 + 2 = 6.
void 空中托起(Quarrik& q) {
    q.定时无敌(1);
    行 r = 吸(B("空中普攻1段", 原, 0, 10, 2.2f, 15, 0.1f, 0, 0, "普攻", 浮(0, "空中受击2"), 浮(0, "地面受击1"), 浮(0, "空中受击2"), 0, 1, 8, 5, 0, 0, "暂无", 0,
                1, "打击", 5), 2, 0.1f, 20);
    const float lift = 高差(q) + 2;
    // Overwrites the zeros given to 浮 above, so floating, standing and lying targets get the same
    // lift. 被抓 keeps the neutral 无.
    r.浮空.参数 = r.站立.参数 = r.躺地.参数 = lift;
    q.生成攻击框(r);
}
// Tells the ultimate's labels whether the grab caught someone. The table only reads this flag and
// does not write it.
bool 抓到(const Quarrik& q) { return q.是否自动拾取5; }

// Each row is a clip name, a label number and a function; the current clip and the triggered label
// select what runs, so the names must match the clips exactly. The lambdas capture nothing, so
// whatever one label must tell a later one lives in members of Quarrik, such as the 是否自动拾取 flags.
const 帧事件行<Quarrik> k帧表[] = {
    {"出场", 0, [](Quarrik& q) { q.播放音效(32); }},
    {"起身", 1, [](Quarrik& q) { q.当前形态 = q.当前技能形态 = 0; }},
    {"替身", 1, [](Quarrik& q) { q.当前形态 = q.当前技能形态 = 0; }},
    {"普攻落地", 0, [](Quarrik& q) { q.播放音效(29); }},
    {"空中2技能落地", 0, [](Quarrik& q) { q.播放音效(29); }},
    // Ground chain.
    {"普攻1段", 2, [](Quarrik& q) { q.播放音效(0, 1, 1); q.水平冲刺(0.3f, 17, 30); q.生成攻击框(k普1); }},
    {"普攻2段", 1, [](Quarrik& q) { q.播放音效(2, 3, 1); q.水平冲刺(1, 20, 20); q.生成攻击框(k普2); }},
    {"普攻3段", 2, [](Quarrik& q) { q.播放音效(4, 5, 1); q.水平冲刺(0.1f, 20, 10); q.生成攻击框(k普3); }},
    {"普攻4段", 1, [](Quarrik& q) { q.定时无敌(0.2f); }},
    {"普攻4段", 2, [](Quarrik& q) { q.播放音效(27); q.水平瞬移(6.5f); }},
    {"普攻4段", 3, [](Quarrik& q) { q.水平冲刺(5, 25, 20); }},
    {"普攻4段", 4, [](Quarrik& q) { q.播放音效(6, 7, 1); q.起跳(4, 25, 10); }},
    {"普攻4段", 5, [](Quarrik& q) { q.生成攻击框(k普4); }},
    {"普攻4段", 6, [](Quarrik& q) { q.起跳(5, -30, 20); }},
    // Heavy-rock chain.
    {"重岩普攻1段", 0, [](Quarrik& q) { q.播放音效(17); q.起跳(7, 20, 10); q.水平冲刺(4, 13, 25); q.定时无敌(0.2f); }},
    {"重岩普攻1段", 1, [](Quarrik& q) { q.起跳(10, -20, 20); }},
    {"重岩普攻1段", 2, [](Quarrik& q) { q.生成攻击框(k重1a); }},
    {"重岩普攻1段", 3,
     [](Quarrik& q) {
         // The facing is passed explicitly because 纯 would otherwise draw the effect with
         // direction 1 on both sides.
         纯(q, 5, "普攻砸地", 0, 0, "不跟", static_cast<int>(朝向(q)));
         抖动("上下", 1);
         q.生成攻击框(k重1b);
     }},
    {"重岩普攻1段", 11, [](Quarrik& q) { q.格挡(0.9f, 3, 2); }},
    {"重岩普攻2段", 0, [](Quarrik& q) { q.水平冲刺(0.5f, 20, 10); q.生成攻击框(k重2); }},
    {"重岩普攻2段", 1, [](Quarrik& q) { q.格挡(0.76f, 3, 2); q.播放音效(18, 19, 1); }},
    {"重岩普攻3段", 0, [](Quarrik& q) { q.播放音效(20, 21, 1); q.水平冲刺(8, 70, 30); 径向模糊(3, 0.5f); }},
    {"重岩普攻3段", 1, [](Quarrik& q) { 抖动("单次", 3); q.生成攻击框(k重3); }},
    {"重岩普攻3段", 2, [](Quarrik& q) { q.格挡(0.66f, 3, 2); }},
    // Air chain.
    {"空中普攻1段", 0, [](Quarrik& q) { q.播放音效(9); q.起跳(5.5f, 8, 10); }},
    {"空中普攻1段", 1, [](Quarrik& q) { q.起跳(10, -20, 10); }},
    {"空中普攻1段", 4, 空中托起},
    {"空中普攻1段", 6, [](Quarrik& q) { q.生成攻击框(k空1b); }},
    {"空中普攻1段", 9, [](Quarrik& q) { q.生成攻击框(k空1c); }},
    {"空中普攻2段", 0,
     [](Quarrik& q) {
         q.播放音效(10, 11, 1);
         q.起跳(10, -15, 10);
         q.四面瞬移(0, 0.9f);
         q.水平冲刺(7, 30, 20);
         q.生成攻击框(k空2);
     }},
    {"空中普攻2段", 1, [](Quarrik& q) { q.起跳(2, -3, 10); }},
    {"空中普攻2段", 2, [](Quarrik& q) { q.起跳(5, -15, 10); }},
    {"空中普攻2段", 3, [](Quarrik& q) { q.起跳(5, 8, 10); }},
    {"空中普攻3段", 0, [](Quarrik& q) { q.播放音效(12); q.起跳(10, 5, 0); q.水平冲刺(1, 10, 30); }},
    {"空中普攻3段", 1, [](Quarrik& q) { q.起跳(5, -5, 0); }},
    {"空中普攻3段", 2, [](Quarrik& q) { q.起跳(5, -15, 0); }},
    {"空中普攻3段", 3, [](Quarrik& q) { q.生成攻击框(k空3); }},
    {"空中普攻4段", 0,
     [](Quarrik& q) {
         q.播放音效(14);
         // Cleared before the grab is spawned. A true left over from an earlier use would send
         // label 5 into the hit stage even though this grab missed.
         q.是否自动拾取 = false;
         q.起跳(10, 5, 0);
         q.水平冲刺(1, 10, 30);
         q.生成抓取框(k空4抓);
     }},
    {"空中普攻4段", 1, [](Quarrik& q) { q.起跳(5, -5, 0); }},
    {"空中普攻4段", 2, [](Quarrik& q) { q.起跳(100, 25, 0); q.变速启动(q.移动速度 * 1.2f); }},
    {"空中普攻4段", 3, [](Quarrik& q) { q.起跳(100, -35, 0); }},
    {"空中普攻4段", 4, [](Quarrik& q) { q.播放音效(13); }},
    {"空中普攻4段", 5,
     [](Quarrik& q) {
         // Landing comes before the branch because both outcomes need it.
         q.落地();
         // A catch goes on into the hit stage, and the return keeps the landing effects and the
         // 160-damage box of the miss from being spawned as well.
         if (q.是否自动拾取) {
             q.攻击转阶段("空中普攻4段命中", "空中普攻4段命中", 0, false);
             return;
         }
         纯(q, 5, "落地1", 0, 0, "不跟");
         纯(q, 5, "落地3", 0, 0, "不跟");
         q.生成攻击框(k空4落);
     }},
    {"空中普攻4段", 6, [](Quarrik& q) { q.起跳(3, 10, 10); q.水平冲刺(3, -13, 8); }},
    {"空中普攻4段", 7, [](Quarrik& q) { q.起跳(5, -15, 10); }},
    {"空中普攻4段命中", 0,
     [](Quarrik& q) {
         纯(q, 5, "落地1", 0, 0, "不跟");
         纯(q, 5, "落地3", 0, 0, "不跟");
         // Grabs again under k空4, so the hold carries over into this stage. If everything
         // connects, the rows give 120 from the opening grab, 150 here, 200 at label 1 and 0 at
         // label 2, together 470.
         q.生成抓取框(k空4中0);
     }},
    {"空中普攻4段命中", 1, [](Quarrik& q) { 抖动("上下", 2); 径向模糊(3, 0.5f); q.播放音效(14); q.生成攻击框(k空4中1); }},
    {"空中普攻4段命中", 2, [](Quarrik& q) { q.生成抓取框(k空4中2); }},
    // Ground skills.
    {"一技能1段", 0, [](Quarrik& q) { q.播放音效(8); q.四面瞬移(0, 1.2f); q.水平冲刺(3, 30, 25); q.生成攻击框(k一0); }},
    {"一技能1段", 2, [](Quarrik& q) { q.水平冲刺(2, 30, 15); q.生成攻击框(k一2); }},
    {"一技能1段", 3, [](Quarrik& q) { q.水平冲刺(2, 30, 15); q.生成攻击框(k一3); }},
    {"二技能1段", 0, [](Quarrik& q) { q.播放音效(25); 特效(q, 0, "脱手石笋", 9); }},
    // Heavy-rock skills.
    {"重岩一技能", 0,
     [](Quarrik& q) {
         q.播放音效(22);
         // Both flags start false with every use. The first decides at label 1 whether the hit
         // clip plays, the second turns the hit clip into the combo at its labels 1 and 3.
         q.是否自动拾取1 = q.是否组合技 = false;
         q.水平冲刺(6, 70, 25);
         q.生成抓取框(k重一抓);
     }},
    {"重岩一技能", 1, [](Quarrik& q) { if (q.是否自动拾取1) 播放(q, "重岩一技能命中"); }},
    {"重岩一技能", 2, [](Quarrik& q) { q.格挡(1, 3, 2); }},
    {"重岩一技能命中", 0, [](Quarrik& q) { q.格挡(1, 3, 2); q.水平冲刺(7, 30, 7); q.起跳(7, 30, 7); }},
    {"重岩一技能命中", 1,
     [](Quarrik& q) {
         抖动("定格", 2);
         q.播放音效(26);
         纯(q, 5, "落地2", 0, 0, "不跟");
         纯(q, 5, "砸地2", 0, 0, "不跟");
         q.落地();
         // A copy, since the table's row is constexpr and must stay the same for the next use.
         行 r = k重一砸;
         // In the combo the blow deals 900 instead of 800 and gives up k重一 as its break flag:
         // k重一抓2 and then k重二 go on with that grab, and label 3 moves to "重岩二技能".
         if (q.是否组合技) {
             r.伤害 = 900;
             r.破抓标志 = "";
         }
         q.生成攻击框(r);
     }},
    {"重岩一技能命中", 2, [](Quarrik& q) { q.生成抓取框(k重一抓2); q.起跳(10, -35, 10); 径向模糊(3, 0.5f); }},
    {"重岩一技能命中", 3, [](Quarrik& q) { if (q.是否组合技) q.攻击转阶段("重岩二技能", "重岩二技能", 0); }},
    {"重岩二技能", 0,
     [](Quarrik& q) {
         抖动("定格", 3);
         纯(q, 5, "落地2", 0, 0, "不跟");
         纯(q, 5, "砸地4", 0, 0, "不跟");
         // Also used when the skill is reached from the combo. There the 900 of the altered blow
         // and the 1200 of this box follow each other.
         q.生成攻击框(k重二);
         径向模糊(4, 0.5f);
     }},
    {"重岩二技能", 1, [](Quarrik& q) { 纯(q, 5, "砸地3", 0, 0, "不跟"); }},
    {"重岩二技能", 2, [](Quarrik& q) { q.播放音效(26); q.播放音效(23, 24, 1); }},
    {"重岩二技能", 3, [](Quarrik& q) { q.格挡(1.3f, 3, 2); }},
    // Air skills.
    {"空中一技能", 0,
     [](Quarrik& q) {
         q.播放音效(15);
         q.是否自动拾取2 = false;
         // Prefers 角色位置 and uses the base when it is null. The shot aims 12 ahead: from x 5 facing
         // left the centre is 5 - 12 = -7.
         const engine::Vec3 p = q.角色位置 ? q.角色位置->position() : 底座(q);
         特写(p.x + 12 * 朝向(q), p.y, 30, 2.7f, 1, 0);
     }},
    {"空中一技能", 1, [](Quarrik& q) { q.是否自动拾取3 = false; q.生成攻击框(k空一1); }},
    {"空中一技能", 2, [](Quarrik& q) { q.起跳(10, 150, 0); }},
    {"空中一技能", 3,
     [](Quarrik& q) {
         // Onto the opponent the opening box hit, while it is still there; else a blink ahead.
         Character* hit = q.Jolvane1技能命中敌方.Get();
         // The flag is reset at label 1, but the reference is dropped only at label 7. If the clip
         // is cut short between them, an old opponent may still be stored, and the flag keeps the
         // next dive from going to it.
         if (q.是否自动拾取3 && hit && hit->底座位置 && q.底座位置) {
             const engine::Vec3 p = hit->底座位置->position();
             // Moves the base rather than the fighter's transform, so the fighter's ground point
             // is now the target's; z is set to 0.
             q.底座位置->SetPosition({p.x, p.y, 0});
         } else {
             q.水平瞬移(5.5f);
         }
         径向模糊(3, 0.6f);
         q.起跳(20, -150, 0);
         // Spawned after the move, so the grab follows the base at its new place.
         q.生成抓取框(k空一抓);
     }},
    {"空中一技能", 4, [](Quarrik& q) { q.起跳(1, 5, 0); q.水平冲刺(2, -7, 20); }},
    {"空中一技能", 5, [](Quarrik& q) { q.起跳(5, -5, 0); }},
    {"空中一技能", 6,
     [](Quarrik& q) {
         q.生成攻击框(k空一6);
         抖动("上下", 2);
         // The box above is spawned on either outcome. After a catch the hit clip takes over with
         // its own sound and camera, so the landing sound and dust belong to the miss alone.
         if (q.是否自动拾取2) {
             播放(q, "空中一技能命中");
         } else {
             q.播放音效(16);
             纯(q, 5, "砸地1", 0, 0, "不跟");
             纯(q, 5, "落地1", 0, 0, "不跟");
         }
     }},
    {"空中一技能", 7, [](Quarrik& q) { q.Jolvane1技能命中敌方 = nullptr; q.定时无敌(1.9f); }},
    {"空中一技能命中", 0,
     [](Quarrik& q) {
         q.播放音效(28);
         const engine::Vec3 p = q.角色位置 ? q.角色位置->position() : 底座(q);
         特写(p.x, p.y - 0.2f, 30, 0.45f, 0.7f, 30);
         q.生成攻击框(k空一中0);
     }},
    {"空中一技能命中", 1,
     [](Quarrik& q) {
         抖动("上下", 2);
         镜头效果::反色(0.2f);
         q.生成攻击框(k空一中1);
     }},
    {"空中一技能命中", 2, [](Quarrik& q) { q.起跳(1, 5, 0); q.水平冲刺(2, -7, 20); }},
    {"空中一技能命中", 3, [](Quarrik& q) { q.起跳(5, -5, 0); }},
    {"空中二技能", 0, [](Quarrik& q) { 特效(q, 1, "出场", 0); }},
    {"空中二技能", 1, [](Quarrik& q) { 特效(q, 2, "出场", 0); }},
    {"空中二技能", 2, [](Quarrik& q) { 特效(q, 3, "出场", 0); }},
    {"空中二技能", 3, [](Quarrik& q) { 特效(q, 4, "出场", 0); }},
    {"空中二技能", 4, [](Quarrik& q) { q.播放音效(30, 31); q.起跳(1, 15, 10); }},
    {"空中二技能", 6, [](Quarrik& q) { q.起跳(20, -20, 0); }},
    {"空中二技能", 7, [](Quarrik& q) { q.起跳(2, 7, 0); q.水平冲刺(3, -15, 10); }},
    // The ultimate.
    {"奥义", 0,
     [](Quarrik& q) {
         q.起跳(17, 40, 0);
         q.水平冲刺(2, -10, 20);
         const engine::Vec3 p = 自身(q);
         // Uses the position at the moment of the event and aims 20 above it, ahead of the jump
         // just started.
         特写不限位(p.x + 2 * 朝向(q), p.y + 20, 40, 5, 0.5f, 20);
     }},
    {"奥义", 1, [](Quarrik& q) { q.滞空(17); }},
    {"奥义", 4,
     [](Quarrik& q) {
         const engine::Vec3 p = 自身(q);
         特写不限位(p.x + 11.7f * 朝向(q), p.y - 7.5f, 70, 20, 1.375f, 50);
     }},
    {"奥义", 5,
     [](Quarrik& q) {
         const float f = 朝向(q);
         const engine::Vec3 p = 自身(q);
         // One clip serves both outcomes, so this label splits them: a catch builds the scene high
         // above the stage, a miss shows only a filter and keeps the fighter hanging.
         if (抓到(q)) {
             特写不限位(p.x + 5.7f * f, 2.3f, 1000, 7, 1.125f, 20);
             // Sets the height outright instead of relying on how far the jump got; x is kept, so
             // the offsets computed from p still fit. The base is not moved.
             q.transform()->SetPosition({p.x, 15, 0});
             // Mirrored through the width, {f, 1}, with dir left at 1: facing left gives a scale
             // of -1.
             在(q, 6, "地图2", p.x + 9 * f, 4.5f, "不跟", 1, {f, 1});
             在(q, 6, "Jolvane大拳", p.x + 9 * f, 4.5f, "不跟", 1, {f, 1});
         } else {
             engine::Vec2 cam{0, 0};
             // Without a main camera the filter starts at (0, 0).
             if (engine::Camera* camera = engine::Camera::main(); camera && camera->gameObject()) {
                 const engine::Vec3 c = camera->transform()->position();
                 cam = {c.x, c.y};
             }
             在(q, 6, "滤镜", cam.x, cam.y, "跟随相机", static_cast<int>(f), {1, 1});
             q.滞空(70);
             特写(p.x, 2, 1, 0.01f, 0.9f, 1);
         }
     }},
    {"奥义", 6,
     [](Quarrik& q) {
         // The clip keeps running after a miss, so each later label that belongs to the catch has
         // to test for it again.
         if (!抓到(q)) return;
         const float f = 朝向(q);
         const engine::Vec3 p = 自身(q);
         // Same offset as "地图2" and "Jolvane大拳" at label 5, so the three line up as long as the
         // fighter's x does not change in between.
         在(q, 6, "地图3", p.x + 9 * f, 4.5f, "不跟", 1, {f, 1});
         特写不限位(p.x + 8 * f, 3, 1000, 1.67f, 1.1f, 100);
     }},
    {"奥义", 7,
     [](Quarrik& q) {
         if (!抓到(q)) return;
         const engine::Vec3 p = 自身(q);
         特写不限位(p.x + 7.3f * 朝向(q), 2.97f, 20, 4, 0.3f, 20);
     }},
    {"奥义", 8, [](Quarrik& q) { q.生成抓取框(k奥抓); }},
    {"奥义", 9, [](Quarrik& q) { q.生成攻击框(奥击(20, 100, 0.2f, "单次", 1, 7)); }},
    {"奥义", 10, [](Quarrik& q) { if (抓到(q)) q.生成攻击框(奥击(50, 1600, 0.2f, "定格", 2, 8)); }},
    {"奥义", 11, [](Quarrik& q) { if (抓到(q)) q.生成攻击框(k奥11); }},
};

}  // namespace

// The shared handling in Character runs first, then Quarrik's own rows. The clip name is read
// after the base call, so a clip change made there would already count for the lookup.
void Quarrik::A动画事件(int 触发帧) {
    Character::A动画事件(触发帧);
    执行帧事件<Quarrik>("Quarrik帧表", k帧表, *this, 当前动画名, 触发帧);
}
