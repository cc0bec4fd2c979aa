// Corrath's frame script: what each clip's frame labels do, and every box those labels spawn at the
// fighter's base along its facing.
#include "battle/显示UI脚本.h"
#include "battle/战斗通用事件.h"
#include "battle/镜头效果.h"
#include "engine/Animator.h"
#include "engine/SpriteView.h"
#include "engine/Transform.h"
#include "fighter/帧事件表.h"
#include "fighter/抓取框行.h"
#include "fighter/攻击框行.h"
#include "roster/guests2/Corrath/Corrath.h"

namespace {

using namespace 镜头效果;
using 行 = 攻击框行;
using 抓 = 抓取框行;
using 效 = 攻击框行::状态效果;
using 吸 = 攻击框行::吸附参数;
using 型 = 攻击框行::类型参数;
using T = Corrath;

// These four helpers build the reaction a box causes: kind, value and the victim's clip. 检 fixes
// the value at 0 because its boxes only detect.
constexpr 效 飞(float a, const char* m = "空中受击1") { return {"击飞", a, m}; }
constexpr 效 浮(float a, const char* m) { return {"浮空", a, m}; }
constexpr 效 僵(float a, const char* m) { return {"僵直", a, m}; }
constexpr 效 检(const char* m) { return {"检测", 0, m}; }

// One box: label, point category, follow, damage, strength, the three reactions, knock-back
// ("水平击退" unless given: strength, speed, drag), pull, hit-stop, shake, hit sound, spark,
// callback and the geometry (offset, size, air range, duration).
constexpr 行 B(const char* 说明, const char* 豆, bool 跟随, int 伤害, int 强度, 效 空, 效 站, 效 躺, int 退强, float 速度,
              float 阻力, 吸 吸附, float 卡, 型 抖, int 音, 型 火, const char* 回调, float dx, float 宽, float 深, float 高,
              float 持续) {
    行 r{};
    r.说明 = 说明;
    r.给豆类型 = 豆;
    r.伤害 = 伤害;
    r.强度 = 强度;
    r.跟随 = 跟随 ? "跟随底座" : "不跟随底座";
    r.dx = dx;
    r.宽 = 宽;
    r.深 = 深;
    r.持续 = 持续;
    r.高度 = {false, 0, 高};
    r.浮空 = 空;
    r.站立 = 站;
    r.躺地 = 躺;
    r.击退 = {"水平击退", 退强, 速度, 阻力};
    r.吸附 = 吸附;
    r.卡肉 = 卡;
    r.抖动 = 抖;
    r.音效 = 音;
    r.火花 = 火;
    r.命中回调 = 回调;
    // Held targets get no reaction unless a row replaces these two fields, as kB3 does.
    r.被抓 = {"暂无", 0, "受击动作"};
    r.破抓标志 = "";
    return r;
}
constexpr 吸 无吸(float x, float t, float v) { return {"暂无", x, t, v}; }
constexpr 型 无火{"暂无", 5};

// A box that exists for its callback: no damage, and detection reactions for all target states, so
// the hit only reaches 命中回调, which moves the wall.
constexpr 行 k检测(const char* 回调, float dx, float 宽) {
    行 r = B("普攻", "普攻", true, 0, 0, 检("空中受击1"), 检("地面受击1"), 检("受击动作"), 0, 0, 0, 无吸(0, 0, 0), 0, {"暂无", 0}, 0,
            {"暂无", 0}, 回调, dx, 宽, 3, 15, 0.2f);
    r.击退 = {"暂无", 0, 0, 0};
    r.被抓 = 检("受击动作");
    return r;
}

// clang-format off
constexpr 行 kB1 = B("普攻3段", "普攻", true, 40, 0, 浮(2, "空中受击2"), 僵(0.6f, "地面受击2"), {"暂无", 12, "空中受击1"}, 2, 5, 10, {"水平吸附", -6, 0.1f, 25}, 0, {"单次", 1}, 0, 无火, "暂无", 10, 24.7f, 1.5f, 9, 0.1f);
constexpr 抓 kB2 = [] {
    抓 r{};
    r.说明 = "普攻";
    r.给豆类型 = "普攻";
    r.伤害 = 150;
    r.强度 = 1;
    r.跟随 = "跟随底座";
    r.dx = 6;
    r.宽 = 16;
    r.深 = 1.5f;
    r.高度 = {false, 0, 6};
    r.对地 = false;
    r.抓取标志 = "Corrath普攻抓取";
    r.对抓取效果 = "跟随抓取";
    r.抓取高度 = 0.7f;
    r.受击动作 = "抓取受击1";
    r.抓取时间 = 1.8f;
    // kB3 carries the same tag and a launch for held targets, which is what ties the throw's
    // finishing hit to this hold; change both together.
    r.破抓标志 = "Corrath普攻抓取";
    r.偏移 = 3;
    r.抖动 = {"单次", 2};
    r.音效 = 0;
    r.火花 = {"打击", 4};
    r.抓取回调 = "普攻抓取命中检测";
    r.持续 = 0.15f;
    r.击退 = {"暂无", 2, 10, 20};
    return r;
}();
constexpr 行 kB3 = [] {
    行 r = B("普攻5段", "普攻", true, 260, 0, 飞(13), 飞(15), 飞(15), 0, 33, 7, 无吸(0, 0.1f, 25), 0.15f, {"定格", 2}, 0, {"打击", 7}, "暂无", 8.5f, 22, 2, 10, 0.2f);
    r.破抓标志 = "Corrath普攻抓取";
    r.被抓 = 飞(17);
    r.命中滤镜 = "闪白";
    r.自身卡肉 = 0.05f;
    return r;
}();
constexpr 行 kB4 = B("普攻3段", "普攻", true, 150, 0, 飞(6), 飞(8), 飞(8), 0, 15, 10, 无吸(0, 0.1f, 25), 0, {"单次", 1}, 1, {"打击", 7}, "暂无", 3, 12, 2, 7, 0.2f);
// The far wall uses the longer box (offset 8, width 17) and the callback that sets it beyond the
// target; the near one uses 6 and 13 and sets it in front.
constexpr 行 kB5远 = k检测("骨墙追踪检测1", 8, 17);
constexpr 行 kB5近 = k检测("骨墙追踪检测2", 6, 13);
constexpr 行 kB6 = B("普攻1段", "普攻", true, 150, 1, 飞(8), 僵(1.2f, "地面受击1"), 飞(10), 1, 10, 10, 无吸(0, 0.1f, 25), 0, {"单次", 1}, 1, 无火, "暂无", 3, 10, 2, 8, 0.15f);
// The callback names must match those in 命中回调: this one slows, and kB8's adds 1.5 to the target's
// substitution cooldown.
constexpr 行 kB7 = B("普攻1段", "普攻", true, 250, 1, 飞(10), 僵(1.4f, "地面受击2"), 飞(12), 1, 10, 10, 无吸(0, 0.1f, 25), 0, {"单次", 2}, 1, 无火, "子技能减速", 3, 12, 2, 8, 0.15f);
constexpr 行 kB8 = B("普攻1段", "普攻", true, 250, 1, 飞(4), 僵(1.4f, "地面受击1"), 飞(7), 1, 10, 10, 无吸(0, 0.1f, 25), 0, {"单次", 2}, 1, 无火, "子技能恐惧", 3, 12, 2, 8, 0.15f);
constexpr 行 kB9 = B("普攻1段", "普攻", true, 250, 1, 飞(5), 僵(1.4f, "地面受击1"), 飞(5), 1, 10, 10, 无吸(0, 0.1f, 25), 0, {"单次", 2}, 1, 无火, "暂无", 3, 12, 2, 8, 0.15f);
constexpr 行 kB10 = B("普攻1段", "普攻", true, 800, 1, 飞(10), 飞(12), 飞(12), 1, 15, 10, 无吸(-6, 0.1f, 25), 0.2f, {"定格", 2}, 1, 无火, "暂无", 0, 30, 5, 14, 0.2f);
// kB11 and kB12 are the light hits of labels 31 and 41. With the other five boxes the charge adds
// up to 150 + 3 x 250 + 2 x 50 + 800 = 1800 table damage.
constexpr 行 kB11 = B("普攻1段", "普攻", true, 50, 1, 飞(3), 僵(1.4f, "地面受击2"), 飞(7), 1, 10, 10, 无吸(0, 0.1f, 25), 0, {"单次", 2}, 1, 无火, "暂无", 3, 12, 2, 8, 0.15f);
constexpr 行 kB12 = B("普攻1段", "普攻", true, 50, 1, 飞(3), 僵(1.4f, "地面受击2"), 飞(5), 1, 10, 10, 无吸(0, 0.1f, 25), 0, {"单次", 2}, 1, 无火, "暂无", 3, 12, 2, 8, 0.15f);
// The damage of 1 is only a carrier: the kill happens in the callback, which tests the health
// line. The box is 100 wide and does not follow the fighter.
constexpr 行 kB13 = B("普攻1段", "普攻", false, 1, 0, 飞(10), 飞(12), 飞(12), 0, 15, 10, 无吸(0, 0.1f, 25), 0.15f, {"定格", 2}, 1, 无火, "小斩杀", 0, 100, 13, 12, 0.15f);
constexpr 行 kB14 = B("奥义", "奥义", false, 1, 0, 飞(10), 飞(12), 飞(12), 0, 15, 10, 无吸(0, 0.1f, 25), 0.15f, {"定格", 2}, 1, 无火, "大斩杀", 0, 100, 13, 15, 0.15f);
constexpr 行 kB15 = B("奥义", "奥义", true, 100, 0, 飞(10), 飞(13), 飞(13), 0, 30, 5, 无吸(6, 0.1f, 25), 0, {"单次", 2}, 1, 无火, "暂无", 0, 15, 3, 9, 0.15f);
// clang-format on

float F(const T& t) { return static_cast<float>(t.朝向()); }
// Turns an offset along the facing into a world point: base x 10 with offset 2.4 gives 12.4 facing
// right and 7.6 facing left; negative offsets lie behind.
engine::Vec2 前(const T& t, float x) {
    const engine::Vec3 b = t.底座();
    return {b.x + x * F(t), b.y};
}
engine::Vec3 精灵(const T& t) { return t.角色位置 ? t.角色位置->position() : t.底座(); }
void 纯(T& t, int n, const char* clip, engine::Vec2 at, const char* follow = "不跟随") {
    if (const engine::GameObject* tpl = t.技能特效(n)) t.生成纯特效(tpl, at, {1, 1}, t.朝向(), clip, follow, &t);
}
// Position follows the facing while 方向 only turns the effect, so a wall can stand ahead and look
// back. Returns null without a template, which 保存骨墙 and 保存奥义特效 accept.
engine::GameObject* 特效(T& t, const char* clip, float x, int 方向) {
    const engine::GameObject* tpl = t.技能特效(0);
    return tpl ? t.生成攻击特效(tpl, 前(t, x), {1, 1}, 方向, clip, &t, t.角色归属, "暂无", 0) : nullptr;
}
void 特写(engine::Vec3 at, float 速度, float 时间, float 缩放, float 缩放速度) {
    if (战斗通用事件* d = 战斗通用事件::Instance.Get()) d->镜头特写不限位(at, 速度, 时间, 缩放, 缩放速度);
}
void 字幕(const char* text, float time) {
    if (显示UI脚本* hud = 显示UI脚本::Instance.Get()) hud->字幕显示(text, time);
}

// Rows are matched by clip name and label. Some labels depend on earlier ones: 普攻4段 clears the
// grab flag at label 1, spawns the grab at 3 and tests the flag at 4, so without the reset an old
// hit would trigger the throw.
const 帧事件行<T> k帧表[] = {
    {"出场", 1, [](T& t) { t.播放音效(0, 1); 纯(t, 1, "传送门特效", 前(t, -0.5f)); }},
    {"替身", 1, [](T& t) { t.播放音效(6); 纯(t, 1, "替身特效", 前(t, 0)); }},
    {"普攻1段", 1, [](T& t) { t.播放音效(2); t.播放音效(29, 10); }},
    {"普攻1段", 2, [](T& t) { 特效(t, "普攻1段特效", 2.4f, t.朝向()); }},
    {"普攻2段", 1, [](T& t) { t.播放音效(2); }},
    {"普攻2段", 2, [](T& t) { 特效(t, "普攻1段特效", 2.4f, t.朝向()); }},
    {"普攻3段", 1, [](T& t) { t.播放音效(4, 27, 10); }},
    {"普攻3段", 2, [](T& t) { t.播放音效(3); 特效(t, "普攻3段特效", 1, t.朝向()); }},
    {"普攻4段", 1, [](T& t) { t.播放音效(5); t.播放音效(26, 10); t.普攻抓取命中 = false; }},
    {"普攻4段", 2, [](T& t) { t.生成攻击框(kB1); }},
    {"普攻4段", 3, [](T& t) { t.生成抓取框(kB2); }},
    {"普攻4段", 4, [](T& t) { if (t.普攻抓取命中) t.攻击转阶段("普攻5段", "普攻5段", 0, false); }},
    {"普攻5段", 1, [](T& t) { t.播放音效(25, 10); }},
    {"普攻5段", 2, [](T& t) { t.播放音效(6); 抖动("上下", 2); t.生成攻击框(kB3); }},
    {"普攻6段", 1,
     [](T& t) {
         t.播放音效(7);
         t.播放音效(28, 10);
         t.水平冲刺(2.5f, -25, 25);
         纯(t, 1, "传送门特效", 前(t, -2));
         t.定时消失(0.55f);
     }},
    {"普攻6段", 3, [](T& t) { t.四面瞬移可控(0, 9, 1.8f); }},
    {"普攻6段", 4,
     [](T& t) {
         纯(t, 1, "传送门特效", 前(t, 0));
         t.生成攻击框(kB4);
         t.水平冲刺(3, 25, 25);
         t.强化普攻计时 = 1.6f;
     }},
    {"一技能1段", 1, [](T& t) { t.播放音效(11, 12); }},
    {"一技能1段", 2,
     [](T& t) {
         t.播放音效(30);
         const bool far = t.一技能长按计时 > 0;
         // With the hold window open the wall appears 12 ahead, turned back to the fighter;
         // otherwise 4 ahead, facing away. It is saved because label 3's detection box moves it
         // later.
         t.保存骨墙(特效(t, "一技能骨墙特效", far ? 12 : 4, far ? -t.朝向() : t.朝向()));
     }},
    {"一技能1段", 3, [](T& t) { t.生成攻击框(t.一技能长按计时 > 0 ? kB5远 : kB5近); }},
    {"二技能1段", 1, [](T& t) { t.播放音效(13, 14); }},
    {"二技能1段", 2, [](T& t) { t.播放音效(15); 特效(t, "二技能风暴特效", 3, t.朝向()); }},
    {"子技能一", 0,
     [](T& t) {
         t.播放音效(16, 17);
         if (engine::SpriteView* mark = t.等级标志.Get()) mark->flipX = t.朝向() == -1;
         t.子技能蓄力计时 = 5;
     }},
    {"子技能一", 1, [](T& t) { t.播放音效(18); t.生成攻击框(kB6); }},
    {"子技能一", 2, [](T& t) { t.播放音效(19); t.生成攻击框(kB7); }},
    {"子技能一", 3, [](T& t) { t.播放音效(20); t.生成攻击框(kB8); }},
    {"子技能一", 4, [](T& t) { t.播放音效(21); t.生成攻击框(kB9); t.暴击率提升(); }},
    {"子技能一", 5,
     [](T& t) {
         t.播放音效(22);
         t.播放音效(31);
         t.生成攻击框(kB10);
         反色(0.2f);
         // The charge is spent before the strengthening is set: from here sub-skill one's slot is
         // free for the ultimate execution, lit by the scan at 4 points.
         t.子技能一可接 = false;
         t.子技能关闭(1);
         if (engine::Animator* a = t.强化特效.Get()) a->Play("强化特效", 0, 0);
         t.是否强化斩杀 = true;
     }},
    {"子技能一", 31, [](T& t) { t.生成攻击框(kB11); }},
    {"子技能一", 41, [](T& t) { t.生成攻击框(kB12); }},
    {"子技能二", 1, [](T& t) { t.播放音效(23); }},
    {"子技能二", 2,
     [](T& t) {
         t.播放音效(24);
         t.时停(0.9f, 0.5f);
         // Rebuilds the list on the bare line. The box that follows kills up to 1.2 times that, so
         // with the 12 % line a target at 13 % can die unmarked.
         t.标记斩杀目标(t.斩杀线1, "标记特效", false);
         字幕("斩杀", 2);
     }},
    {"子技能二", 3, [](T& t) { 反色(0.2f); t.生成攻击框(kB13); t.斩杀目标.clear(); }},
    {"奥义死终", 1,
     [](T& t) {
         t.播放音效(33);
         纯(t, 2, "死终特效", 前(t, 0), "跟随角色");
         t.时停(6.5f, 2);
     }},
    {"奥义死终", 2,
     [](T& t) {
         const engine::Vec3 s = 精灵(t);
         特写({s.x, s.y + 4.5f, 0}, 20, 9, 0.8f, 20);
         t.标记斩杀目标(t.斩杀线2, "标记特效2", true);
     }},
    {"奥义死终", 3,
     [](T& t) {
         镜头恢复();
         纯(t, 1, "音波特效", 前(t, 0), "跟随角色");
         字幕("死终：名单上的人，一个也走不了。", 3);
     }},
    {"奥义死终", 4, [](T& t) { t.生成攻击框(kB14); 反色(0.2f); t.斩杀目标.clear(); }},
    {"奥义", 1,
     [](T& t) {
         t.时停(3.8f);
         const engine::Vec3 s = 精灵(t);
         特写({s.x, s.y + 4, 0}, 20, 4, 0.8f, 20);
         t.播放音效(32);
     }},
    {"奥义", 2,
     [](T& t) {
         t.生成攻击框(kB15);
         const engine::Vec3 s = 精灵(t);
         // Looks 16 units ahead, where label 3 places the strike.
         特写({s.x + 16 * F(t), s.y + 8, 0}, 40, 6, 1.5f, 60);
     }},
    {"奥义", 3, [](T& t) { t.保存奥义特效(特效(t, "奥义特效", 16, t.朝向())); }},
    {"奥义", 4,
     [](T& t) {
         // Label 3 has saved the strike by now; Update lifts the halt when that strike is gone, or
         // on a hit, death or stage change. The halt and its flag go up together, as Update drops
         // the flag when the animation is running.
         t.动画停止();
         t.奥义冻结中 = true;
     }},
};

}  // namespace

// Passes the clip name, not the stage, so stage 奥义 can run the 奥义死终 rows.
void Corrath::A动画事件(int 触发帧) { 执行帧事件<T>("Corrath帧表", k帧表, *this, 当前动画名, 触发帧); }
