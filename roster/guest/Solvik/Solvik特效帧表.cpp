// The familiar's frame script: the clips of the normal attacks and the enhanced rush, the skills,
// the counter and the time-stop moves, and every box they spawn at the familiar's root along its
// facing D.
#include "battle/战斗通用事件.h"
#include "battle/镜头效果.h"
#include "engine/Animator.h"
#include "engine/Transform.h"
#include "fighter/帧事件表.h"
#include "fighter/抓取框行.h"
#include "fighter/攻击框行.h"
#include "roster/guest/Solvik/Solvik.h"
#include "roster/guest/Solvik/Solvik特效脚本.h"

namespace {

using 行 = 攻击框行;
using 抓 = 抓取框行;
using 效 = 攻击框行::状态效果;
using 吸 = 攻击框行::吸附参数;
using 型 = 攻击框行::类型参数;
using 特 = Solvik特效脚本;

constexpr 效 浮(float a, const char* m = "空中受击2") { return {"浮空", a, m}; }
constexpr 效 飞(float a, const char* m = "空中受击1") { return {"击飞", a, m}; }
constexpr 吸 无吸{"暂无", 0, 0, 0};
constexpr 吸 平(float x, float t, float v) { return {"水平吸附", x, t, v}; }

// One familiar box: the defaults of its group (label and category, strength) and the row's values.
constexpr 行 B(const char* 说明, int 强度, float dx, float 宽, float 深, float 高, int 伤害, 效 空, 效 站, 效 躺, float 速度,
              float 阻力, 吸 吸附, float 卡, float 自卡, 攻击框行::抖动参数 抖, int 音, 型 火, const char* 回调 = "暂无", float 持续 = 0.2f,
              float 低 = 0) {
    // 说明 serves as both the label and the 给豆类型, so renaming a label also changes the category, and
    // 强度 fills both the box strength and the knock-back strength. A box built here has no break
    // tag and no reaction for a grabbed target; 抓后 adds both.
    return 行{.说明 = 说明, .给豆类型 = 说明, .伤害 = 伤害, .强度 = 强度, .跟随 = "跟随底座", .dx = dx, .宽 = 宽, .深 = 深, .持续 = 持续,
            .高度 = {false, 低, 高}, .浮空 = 空, .站立 = 站, .躺地 = 躺, .击退 = {"水平击退", 强度, 速度, 阻力}, .卡肉 = 卡, .自身卡肉 = 自卡,
            .抖动 = 抖, .音效 = 音, .火花 = 火, .被抓 = {"暂无", 10, "暂无"}, .破抓标志 = "暂无", .吸附 = 吸附, .命中回调 = 回调};
}
// Works on its own copy of the row. The tag ties the box to a grab: it has to equal the 抓取标志 of
// the hold it is meant to end, and 被抓 is then the reaction of the target that was held.
constexpr 行 抓后(行 r, 效 被抓, const char* 破抓) {
    r.被抓 = 被抓;
    r.破抓标志 = 破抓;
    return r;
}
// Normal-attack and rush boxes (strength 0) and the skill boxes (strength 1).
constexpr 行 N(float dx, float 宽, float 高, int 伤害, 效 空, 效 站, 效 躺, float 速度, float 阻力, 吸 吸附, float 卡,
              float 自卡, 攻击框行::抖动参数 抖, int 音, 型 火, const char* 回调 = "暂无") {
    return B("普攻", 0, dx, 宽, 2, 高, 伤害, 空, 站, 躺, 速度, 阻力, 吸附, 卡, 自卡, 抖, 音, 火, 回调);
}
// Passed by the rows whose hits should add energy. The rush boxes k强1 to k强5 leave their callback
// at 暂无, so a hit in the rush does not go through it.
constexpr const char* k能 = "Irvolm普攻增加能量条";
constexpr 型 自2{"自定义", 2};

// One grab of the skill clips: fixed, on the ground too, knock-back "暂无" 2 1 10 20, no hit-stop,
// its break tag its own tag.
constexpr 抓 G(const char* 说明, float dx, float 宽, float 深, float 高, float 持续, int 伤害, const char* 标志, float 抓高,
              const char* 动作, float 时间, float 偏移, 攻击框行::抖动参数 抖, int 音, 型 火, const char* 滤镜, const char* 回调,
              框跟随值 跟随 = "跟随底座") {
    return 抓{.说明 = 说明, .给豆类型 = 说明, .伤害 = 伤害, .强度 = 1, .跟随 = 跟随, .dx = dx, .宽 = 宽, .深 = 深, .高度 = {false, 0, 高},
            .对地 = true, .抓取标志 = 标志, .对抓取效果 = "固定抓取", .抓取高度 = 抓高, .受击动作 = 动作, .抓取时间 = 时间, .破抓标志 = 标志, .偏移 = 偏移,
            .抖动 = 抖, .音效 = 音, .火花 = 火, .命中滤镜 = 滤镜, .抓取回调 = 回调, .持续 = 持续};
}

// ---- normal attacks and the rush ----
constexpr 行 k普5[] = {
    N(0.5f, 10, 7.5f, 50, 浮(2.5f), 浮(2.5f), 浮(2.5f), 15, 10, 平(1.7f, 0.1f, 20), 0.2f, 0.1f, {"单次", 2}, 12, 自2, k能),
    N(0, 8, 7.5f, 80, 飞(11), 飞(13), 飞(13), 10, 10, 无吸, 0.25f, 0, {"单次", 3}, 12, 自2, k能),
};
constexpr 行 k强1 = N(0, 8, 7, 150, 飞(5), 飞(12), 飞(12), 30, 10, 平(2, 0.1f, 40), 0.15f, 0, {"单次", 2}, 3, {"打击", 2});
constexpr 行 k强2 = N(0, 8, 6, 140, 飞(5), 飞(7), 飞(7), 20, 10, 无吸, 0.2f, 0.1f, {"单次", 2}, 3, {"打击", 2});
constexpr 行 k强3 = N(0.5f, 10, 8, 180, 飞(9), 飞(13), 飞(13), 20, 10, 平(3, 0.1f, 20), 0.2f, 0, {"单次", 2}, 2, {"打击", 1});
constexpr 行 k强4[] = {
    N(0.5f, 10, 12, 120, 浮(2), 飞(8), 飞(8), 15, 10, 平(1.7f, 0.1f, 20), 0.2f, 0.1f, {"单次", 2}, 12, 自2),
    N(0, 8, 12, 160, 飞(10), 飞(11), 飞(11), 10, 10, 无吸, 0.2f, 0, {"单次", 3}, 12, 自2),
};
// The last row treats targets by state: an airborne one is knocked down at 15, while a standing or
// lying one is launched at 15. Row 0 comes first with a light lift and a pull, which gathers the
// target for the heavier row.
constexpr 行 k强5[] = {
    N(0.5f, 10, 11, 50, 浮(2), 飞(6), 飞(6), 15, 10, 平(2, 0.1f, 40), 0, 0, {"暂无", 3}, 13, 自2),
    N(0, 8, 9, 200, {"击落", 15, "空中受击1"}, 飞(15), 飞(15), 10, 8, 无吸, 0.12f, 0, {"定格", 1}, 3, 自2),
};
// Built in a lambda because G uses a grab's own tag as its break tag, and this one needs two
// different tags: it breaks the hold of skill one's grab, Solvik一技能抓取, and takes the target over
// under Solvik一技能抓取地面, which k地面 then breaks.
constexpr 抓 k地抓 = [] {
    抓 r = G("一技能", 1.5f, 7, 2, 7, 0.2f, 300, "Solvik一技能抓取地面", 0.1f, "空中受击1", 2, -0.5f, {"单次", 3}, 13,
             {"自定义", 3}, "暂无", "暂无");
    r.破抓标志 = "Solvik一技能抓取";
    return r;
}();
// A free target takes the 150 damage but gets 暂无 as its state, whereas one held by k地抓 is launched
// at 13. The low top of 3 suits that grab, which holds its target at a height of 0.1.
constexpr 行 k地面 = 抓后(B("一技能", 1, -1, 10, 2, 3, 150, {"暂无", 15, "空中受击2"}, {"暂无", 15, "空中受击2"},
                           {"暂无", 15, "空中受击2"}, 5, 15, 无吸, 0.15f, 0, {"单次", 1}, 2, {"暂无", 3}),
                         飞(13, "空中受击2"), "Solvik一技能抓取地面");

// ---- skill one ----
constexpr 行 一(float dx, float 宽, float 高, int 伤害, 效 e, float 速度, float 阻力, 吸 吸附, float 卡, float 自卡, int 音) {
    return B("一技能", 1, dx, 宽, 2, 高, 伤害, e, e, e, 速度, 阻力, 吸附, 卡, 自卡, {"单次", 3}, 音, 自2);
}
// Rows 0, 1 and 2 go out at events 1, 2 and 4; the grab 一抓 comes between them at event 3. Row 2
// carries that grab's tag, so it ends the hold with a launch at 12, and its negative speed and
// pull offset act the opposite way to those of the first two rows.
constexpr 行 k一段[] = {
    一(0, 8, 8, 100, 浮(3), 15, 10, 平(5, 0.1f, 40), 0.2f, 0.1f, 2),
    一(6, 9, 8, 250, 浮(3), 15, 10, 平(5, 0.1f, 40), 0.2f, 0.1f, 2),
    抓后(一(6, 12, 8, 200, 飞(10), -10, 10, 平(-6, 0.1f, 40), 0.5f, 0, 3), 飞(12), "Solvik一技能抓取"),
};
constexpr 抓 一抓(float 宽, float 高, int 伤害) {
    return G("一技能", 4, 宽, 2, 高, 0.2f, 伤害, "Solvik一技能抓取", 1.2f, "抓取受击2", 1, 6, {"单次", 3}, 0, 自2, "闪白", "z");
}
// Same order of events as the short form with higher damage: if the three boxes and the grab all
// land, the listed values give 200 + 300 + 500 + 300 = 1300 against 100 + 250 + 400 + 200 = 950.
constexpr 行 k一段长[] = {
    一(0, 8, 7, 200, 浮(3), 15, 10, 平(6, 0.1f, 40), 0.2f, 0.1f, 2),
    一(0, 8, 7, 300, 浮(3), 15, 10, 平(7, 0.1f, 40), 0.2f, 0.1f, 2),
    抓后(一(8, 15, 8, 300, 飞(10), -10, 10, 平(-6, 0.1f, 40), 0.5f, 0, 3), 飞(12), "Solvik一技能抓取"),
};

// ---- skill two ----
constexpr 行 二(float dx, float 宽, float 深, float 高, int 伤害, 效 空, 效 站, 效 躺, float 速度, float 阻力, 吸 吸附, float 卡,
              攻击框行::抖动参数 抖, int 音, 型 火, const char* 回调 = "暂无", float 持续 = 0.2f) {
    return B("二技能", 1, dx, 宽, 深, 高, 伤害, 空, 站, 躺, 速度, 阻力, 吸附, 卡, 0, 抖, 音, 火, 回调, 持续);
}
constexpr 效 抓飞14 = {"击飞", 14, "空中受击1"};
// Both rows carry skill one's tag, so skill two can follow up on a target still held by that grab
// and launch it at 14. The first row lasts 0.05 and floats a free target into the second, heavier
// one.
constexpr 行 k二一段[] = {
    抓后(二(-3, 11, 2, 6, 100, 浮(3), 浮(3), 浮(3), 30, 10, 平(10, 0.15f, 60), 0, {"暂无", 1}, 2, 自2, k能, 0.05f), 抓飞14,
         "Solvik一技能抓取"),
    抓后(二(-2, 13, 2, 6, 300, 飞(10, "空中受击2"), 飞(12, "空中受击2"), 飞(12, "空中受击2"), 20, 10, 平(3, 0.1f, 80), 0.23f,
           {"定格", 3}, 15, 自2, k能),
         抓飞14, "Solvik一技能抓取"),
};
// One box where the short form has two. Speed 150 against a drag of 2 carries the target far along
// the facing, and the box names its own callback in place of the energy one.
constexpr 行 k二一段长 = 抓后(二(1, 10, 2.3f, 6.5f, 450, 飞(10, "空中受击2"), 飞(14, "空中受击2"), 飞(14, "空中受击2"), 150, 2,
                               无吸, 0, {"定格", 3}, 15, 自2, "Solvik二技能一段长按命中", 0.3f),
                            抓飞14, "Solvik一技能抓取");
constexpr 行 k二二段[] = {
    二(1, 12, 2.3f, 7.5f, 100, 浮(1.5f), 浮(1.5f), 浮(1.5f), 35, 10, 平(3, 0.1f, 50), 0.2f, {"单次", 1}, 12, 自2, k能, 0.1f),
    二(1, 12, 2.3f, 8, 120, 浮(2.5f), 浮(2.5f), 浮(2.5f), 35, 10, 平(3, 0.1f, 50), 0.2f, {"定格", 1}, 12, 自2, k能, 0.1f),
    二(1, 12, 2.3f, 8, 200, 飞(14, "空中受击2"), 飞(15, "空中受击2"), 飞(15, "空中受击2"), 15, 10, 平(3, 0.1f, 30), 0.25f,
       {"定格", 2}, 15, 自2),
};
// The longest hold of the grabs here, 6, because four boxes of k二二长 follow before the last of them
// breaks it.
constexpr 抓 k二二长抓 = G("二技能", 1, 10, 2.5f, 8, 0.65f, 200, "Solvik二技能一段长按抓取", 1.5f, "抓取受击2", 6, 3,
                           {"定格", 2}, 0, {"打击", 6}, "暂无", "暂无", "不跟随");
// The first three rows have no break tag and leave the target held by k二二长抓; row 3 carries the tag
// and ends the hold with a launch at 15. Grab and boxes add up to 200 + 100 + 70 + 100 + 200 = 670
// if all land.
constexpr 行 k二二长[] = {
    二(-1, 12, 2.3f, 8, 100, 浮(1.5f), 浮(1.5f), 浮(1.5f), 35, 10, 平(5, 0.1f, 30), 0.2f, {"单次", 1}, 2, 自2),
    二(-0.5f, 12, 2.3f, 8, 70, 浮(1.5f), 浮(1.5f), 浮(1.5f), 35, 10, 平(5, 0.1f, 30), 0, {"单次", 2}, 2, 自2, "Solvik二技能命中1"),
    二(-1, 14, 2.5f, 9, 100, 飞(15, "空中受击2"), 飞(15, "空中受击2"), 飞(15, "空中受击2"), 15, 10, 平(1, 0.1f, 30), 0.2f,
       {"单次", 3}, 2, 自2, "Solvik二技能命中2"),
    抓后(二(-1, 14, 2.5f, 9, 200, 飞(15, "空中受击2"), 飞(15, "空中受击2"), 飞(15, "空中受击2"), 15, 10, 平(5, 0.1f, 30), 0.2f,
           {"定格", 3}, 2, {"自定义", 3}, "Solvik二技能命中2"),
         飞(15, "空中受击2"), "Solvik二技能一段长按抓取"),
};

// ---- the time-stop moves ----
constexpr 行 奥(float dx, float 宽, float 深, float 高, int 伤害, 效 空, 效 站, 效 躺, float 速度, float 阻力, 吸 吸附, 攻击框行::抖动参数 抖,
              int 音, 型 火, float 持续 = 0.2f) {
    return B("奥义", 1, dx, 宽, 深, 高, 伤害, 空, 站, 躺, 速度, 阻力, 吸附, 0.2f, 0, 抖, 音, 火, "暂无", 持续);
}
constexpr 效 时抓{"暂无", 15, "空中受击2"};
constexpr 行 k时一[] = {
    抓后(奥(6, 24, 4, 12, 120, 浮(3), 浮(3), 浮(3), 15, 10, {"中心吸附", 1, 0.1f, 30}, {"单次", 1}, 2, {"打击", 2}), 时抓,
         "Solvik二技能一段长按抓取"),
    抓后(奥(6, 24, 4, 12, 150, 飞(14), 飞(15), 飞(15), 15, 10, {"中心吸附", 1, 0.1f, 30}, {"单次", 3}, 2, {"打击", 2}), 时抓,
         "Solvik二技能一段长按抓取"),
};
constexpr 行 k时二[] = {
    奥(-2, 12, 2.3f, 8, 130, 浮(2), 浮(2), 浮(2), 35, 10, 平(5, 0.1f, 50), {"单次", 2}, 2, {"打击", 1}, 0.15f),
    奥(-2, 12, 2.3f, 8, 130, 浮(2), 浮(2), 浮(2), 35, 10, 平(5, 0.1f, 50), {"定格", 1}, 3, 自2, 0.15f),
    奥(-1, 14, 2.5f, 8, 200, 飞(15, "空中受击2"), 飞(15, "空中受击2"), 飞(15, "空中受击2"), 15, 10, 平(5, 0.1f, 30), {"定格", 2},
      2, 自2),
};

// ---- the counter ----
constexpr 抓 k防反抓 = G("普攻", 1, 8, 2.5f, 7.5f, 0.2f, 200, "Solvik防反成功抓取", 1.5f, "抓取受击2", 2, 1.5f, {"单次", 2}, 0,
                         {"打击", 6}, "暂无", "暂无", "不跟随");
// Both rows carry the counter grab's tag. The first gives the held target no launch; the second
// launches it at 13 with speed 150, toward the edge where 弹墙 puts its wall at event 4.
constexpr 行 k防反[] = {
    抓后(B("普攻", 1, 1, 8, 2.3f, 8, 70, 浮(1.5f), 浮(1.5f), 浮(2), 35, 10, 无吸, 0, 0, {"单次", 2}, 2, 自2),
         {"暂无", 2.5f, "空中受击2"}, "Solvik防反成功抓取"),
    抓后(B("普攻", 1, 1, 8, 2.5f, 7.5f, 150, 飞(13), 飞(13), 飞(13), 150, 10, 无吸, 0.5f, 0.1f, {"定格", 3}, 2, 自2), 飞(13),
         "Solvik防反成功抓取"),
};

using 镜头效果::径向模糊;
using 镜头效果::抖动;

float D(const 特& s) { return static_cast<float>(s.方向()); }
void 声(特& s) {
    s.播放音效(0);
    s.播放音效(2);
}
// Close-up (dx, dy) from the owner's sprite, or from the body.
void 特写(特& s, bool fromBody, float dx, float dy, float v, float t, float z, float zs) {
    战斗通用事件* d = 战斗通用事件::Instance.Get();
    if (!d) return;
    engine::Vec3 at;
    if (fromBody) {
        engine::GameObject* body = s.Irvolm.Get();
        at = body ? body->transform()->position() : s.transform()->position();
    } else {
        Solvik* owner = s.主人();
        if (!owner) return;
        at = owner->精灵();
    }
    d->镜头特写限位({at.x + dx * D(s), at.y + dy, 0}, v, t, z, zs, 2, 2);
}
void 身抬(特& s) {
    // The height is set from the script's own object, not added to the body's, so a repeat does
    // not stack. If the body is that same object it is skipped, as each call would then lift the
    // whole familiar by another 3.
    if (engine::GameObject* body = s.Irvolm.Get(); body && body != s.gameObject()) {
        const engine::Vec3 p = s.transform()->position();
        body->transform()->SetPosition({p.x, p.y + 3, p.z});
    }
}

// The counter's bounce wall beyond the edge the fighter faces.
void 弹墙(特& s) {
    战斗通用事件* d = 战斗通用事件::Instance.Get();
    Solvik* owner = s.主人();
    if (!d || !owner) return;
    const int f = owner->朝向();
    const float edge = f == 1 ? d->地图x轴边缘[1] : d->地图x轴边缘[0];
    const float dist = std::fabs(edge - owner->精灵().x);
    // The farther the edge, the harder the rebound: speed rises and drag falls in bands of 9. At
    // distance 12 it is 25 with drag 9; exactly 9 already belongs to that second band, and from 27
    // on it is 35 with drag 7.
    const float speed = dist < 9 ? 20 : dist < 18 ? 25 : dist < 27 ? 30 : 35;
    const float drag = dist < 9 ? 10 : dist < 18 ? 9 : dist < 27 ? 8 : 7;
    // The push runs against the owner's facing, back into the stage. The wall stands 0.7 past the
    // edge: facing right with the edge at 30, it is placed at 30.7.
    d->生成墙体框({.说明 = "弹墙", .墙体类型 = "反弹", .宽 = 3, .深 = 3, .高度 = {.高 = 20}, .持续 = 1, .伤害 = 100,
                   .强度 = 0, .击飞力度 = 12, .击退 = {"水平击退", 0, speed, drag}, .击退方向 = -f, .卡肉 = 0.1f,
                   .抖动 = {"单次", 2}}, {edge + 0.7f * static_cast<float>(f), s.根().y}, owner);
    d->镜头恢复();
}

void 地裂(特& s) {
    Solvik* owner = s.主人();
    if (!owner) return;
    const engine::GameObject* tpl = owner->通用特效(5);
    if (!tpl) return;
    const engine::Vec3 r = s.根();
    // The crack is an effect object of its own that plays Solvik地面. Its rows in k帧表 shake the
    // camera at event 1 and spawn k地面 at event 2, so the hit that frees the target held by k地抓
    // comes from the crack and not from the familiar's clip. If the template is missing, that hit
    // does not come.
    owner->生成攻击特效(tpl, {r.x + 1.5f * D(s), r.y}, {1, 1}, s.方向(), "Solvik地面", owner, s.归属, "暂无", 0);
}

// The long second stage takes the pinned target: the root beside the owner, the 6-s grab.
void 长按二段起手(特& s) {
    Solvik* owner = s.主人();
    if (owner && s.归属 != owner->角色归属) s.归属 = owner->角色归属;
    // Brings the body back onto the script's object, since an earlier clip may have left it
    // raised, as 身抬 does by 3.
    if (engine::GameObject* body = s.Irvolm.Get(); body && body != s.gameObject())
        body->transform()->SetPosition(s.transform()->position());
    if (owner) {
        const engine::Vec3 o = owner->精灵();
        s.底座变换()->SetPosition({o.x + 2 * static_cast<float>(owner->朝向()), o.y, 0});
    }
    // Spawned after the move above because this grab does not follow the base: with the order
    // swapped it would stay at the old spot. Floating and following are then switched off, so the
    // familiar keeps its place in front of the owner during the hold.
    s.生成抓取框(k二二长抓);
    s.特效限位 = true;
    s.Irvolm浮空 = s.Irvolm跟随 = false;
    s.特效限位裕度 = 3;
}

// The fighter's table starts the attack clips through 时灵, and their own events carry on from
// there. The number given to 表行 is the row in the box array, not the event number: row 0 of k强4
// goes out at event 2.
const 帧事件行<特> k帧表[] = {
    // Normal attacks and the rush (the fighter's own fifth stage, the idle clips, the enhanced rush).
    {"Solvik普攻5a", 0, [](特& s) { s.到位(1, false); }},
    {"Solvik普攻5a", 1, [](特& s) { s.特效限位裕度 = 1; s.水平移动(10, 10); }},
    {"Solvik普攻5a", 2, [](特& s) { s.随机火花(); s.猛拳生成字幕(); 声(s); s.生成攻击框(表行(k普5, 0)); }},
    {"Solvik普攻5a", 3, [](特& s) { s.播放音效(1); s.生成攻击框(表行(k普5, 1)); }},
    {"Solvik普攻5a", 4, [](特& s) { s.替身后摇回收(); }},
    {"Irvolm时停", 1, [](特& s) { s.替身后摇回收(); }},
    {"Solvik待机回归", 1, [](特& s) { s.Irvolm跟随 = true; }},
    {"Solvik待机", 1, [](特& s) { s.Irvolm跟随 = true; }},
    {"Solvik待机回归", 2, [](特& s) { s.特效转阶段("Solvik待机回归", 5); s.Irvolm跟随 = true; }},
    {"Solvik待机", 2, [](特& s) { s.特效转阶段("Solvik待机", 5); s.Irvolm跟随 = true; }},
    {"Solvik强化普攻1a", 0, [](特& s) { s.到位(1); }},
    {"Solvik强化普攻1a", 1,
     [](特& s) {
         // The same familiar goes from move to move, so the margin of the last clip would still
         // stand; it is set anew before the dash of 9 begins.
         s.特效限位裕度 = 3;
         s.水平移动(9, 70);
         s.播放音效(1);
         s.火花("Solvik攻击特效1", 0, 0);
         s.生成攻击框(k强1);
     }},
    {"Solvik强化普攻1a", 3, [](特& s) { s.替身后摇回收(); }},
    {"Solvik强化普攻2a", 0, [](特& s) { s.到位(1); }},
    {"Solvik强化普攻2a", 1, [](特& s) { s.特效限位裕度 = 3; s.播放音效(1); s.水平移动(2, 15); s.生成攻击框(k强2); }},
    {"Solvik强化普攻2a", 3, [](特& s) { s.替身后摇回收(); }},
    {"Solvik强化普攻3a", 0, [](特& s) { s.Irvolm浮空 = false; }},
    {"Solvik强化普攻3a", 2, [](特& s) { s.特效限位裕度 = 1; s.水平移动(2, 20); 声(s); s.生成攻击框(k强3); }},
    {"Solvik强化普攻3a", 3, [](特& s) { s.替身后摇回收(); }},
    {"Solvik强化普攻4a", 0, [](特& s) { s.到位(1); }},
    {"Solvik强化普攻4a", 2, [](特& s) { 声(s); s.生成攻击框(表行(k强4, 0)); }},
    {"Solvik强化普攻4a", 3, [](特& s) { s.播放音效(1); s.生成攻击框(表行(k强4, 1)); }},
    {"Solvik强化普攻4a", 4, [](特& s) { s.替身后摇回收(); }},
    {"Solvik强化普攻5a", 0, [](特& s) { s.到位(1); 身抬(s); }},
    {"Solvik强化普攻5a", 1, [](特& s) { s.特效限位裕度 = 1; s.Irvolm浮空 = true; s.水平移动(2, 40); }},
    {"Solvik强化普攻5a", 2, [](特& s) { 声(s); s.生成攻击框(表行(k强5, 0)); }},
    {"Solvik强化普攻5a", 3, [](特& s) { 抖动("定格", 1); s.播放音效(1); s.生成攻击框(表行(k强5, 1)); }},
    {"Solvik强化普攻5a", 4, [](特& s) { s.替身后摇回收(); }},
    {"Solvik一技能接普攻", 0, [](特& s) { s.到位(2); 身抬(s); }},
    {"Solvik一技能接普攻", 1,
     [](特& s) {
         s.特效限位裕度 = 3;
         s.Irvolm浮空 = true;
         s.火花("Solvik攻击特效1", 0, 0);
         s.水平移动(5.3f, 48);
         声(s);
     }},
    {"Solvik一技能接普攻", 3, [](特& s) { 抖动("定格", 3); s.播放音效(1); 地裂(s); s.生成抓取框(k地抓); }},
    {"Solvik一技能接普攻", 4, [](特& s) { s.替身后摇回收(); }},
    {"Solvik地面", 1, [](特& s) { s.特效单次限位(0); 抖动("上下", 2); }},
    {"Solvik地面", 2, [](特& s) { s.生成攻击框(k地面); }},
    {"时停", 0, [](特& s) { s.播放音效(0); }},
    {"小时停", 0, [](特& s) { s.播放音效(1); }},
    // Skill one.
    {"Solvik一技能一段", 0, [](特& s) { s.到位(2); }},
    {"Solvik一技能一段", 1,
     [](特& s) {
         s.特效限位裕度 = 2;
         s.火花("Solvik攻击特效1", 2, 0);
         声(s);
         s.水平移动(2, 40);
         s.生成攻击框(表行(k一段, 0));
     }},
    {"Solvik一技能一段", 2, [](特& s) { s.生成攻击框(表行(k一段, 1)); }},
    {"Solvik一技能一段", 3, [](特& s) { s.播放音效(1); s.生成抓取框(一抓(16, 8, 400)); }},
    {"Solvik一技能一段", 4, [](特& s) { s.播放音效(1); s.生成攻击框(表行(k一段, 2)); }},
    {"Solvik一技能一段", 5, [](特& s) { s.替身后摇回收(); }},
    {"Solvik一技能一段长按", 0, [](特& s) { s.到位(3); }},
    {"Solvik一技能一段长按", 1,
     [](特& s) {
         s.特效限位裕度 = 2;
         s.火花("Solvik攻击特效1", 0, 0);
         声(s);
         s.水平移动(2, 40);
         s.生成攻击框(表行(k一段长, 0));
     }},
    {"Solvik一技能一段长按", 2, [](特& s) { s.生成攻击框(表行(k一段长, 1)); }},
    {"Solvik一技能一段长按", 3, [](特& s) { s.播放音效(1); s.生成抓取框(一抓(26, 7, 500)); }},
    {"Solvik一技能一段长按", 4, [](特& s) { s.播放音效(1); s.生成攻击框(表行(k一段长, 2)); }},
    {"Solvik一技能一段长按", 5, [](特& s) { s.替身后摇回收(); }},
    // Skill two.
    {"Solvik二技能一段", 0, [](特& s) { s.到位(2); }},
    {"Solvik二技能一段", 1,
     [](特& s) {
         s.特效限位裕度 = 2;
         s.火花("Solvik攻击特效1", 0, 0);
         声(s);
         s.水平移动(13, 75);
         s.生成攻击框(表行(k二一段, 0));
     }},
    {"Solvik二技能一段", 2, [](特& s) { s.生成攻击框(表行(k二一段, 1)); }},
    {"Solvik二技能一段", 3, [](特& s) { s.替身后摇回收(); }},
    {"Solvik二技能一段长按", 0, [](特& s) { s.到位(2); }},
    {"Solvik二技能一段长按", 1,
     [](特& s) {
         s.特效限位裕度 = 2;
         s.火花("Solvik打击特效1", 0, 0, true);
         s.火花("Solvik攻击特效1", 0, 0);
         声(s);
         s.水平移动(14, 85);
         // The box follows the base and lasts 0.3, so it sweeps along with the dash of 14 started
         // just above.
         s.生成攻击框(k二一段长);
     }},
    {"Solvik二技能一段长按", 3, [](特& s) { s.替身后摇回收(); }},
    {"Solvik二技能2段", 0, [](特& s) { s.到位(2); }},
    {"Solvik二技能2段", 1, [](特& s) { s.特效限位裕度 = 2; 声(s); s.水平移动(12, 18); s.生成攻击框(表行(k二二段, 0)); }},
    {"Solvik二技能2段", 2, [](特& s) { s.随机火花(); s.猛拳生成字幕(); 声(s); s.生成攻击框(表行(k二二段, 1)); }},
    {"Solvik二技能2段", 3, [](特& s) { 声(s); s.生成攻击框(表行(k二二段, 2)); }},
    {"Solvik二技能2段", 4, [](特& s) { s.替身后摇回收(); }},
    {"Solvik二技能二段长按", 0, [](特& s) { 长按二段起手(s); }},
    {"Solvik二技能二段长按", 1, [](特& s) { 特写(s, false, 2, 3, 10, 4, 0.8f, 30); 声(s); s.生成攻击框(表行(k二二长, 0)); }},
    {"Solvik二技能二段长按", 2, [](特& s) { s.随机火花(); s.猛拳生成字幕(); 声(s); s.生成攻击框(表行(k二二长, 1)); }},
    {"Solvik二技能二段长按", 3, [](特& s) { 特写(s, false, 2, 3, 10, 4, 1.2f, 10); 声(s); s.生成攻击框(表行(k二二长, 2)); }},
    {"Solvik二技能二段长按", 4,
     [](特& s) {
         s.火花("Solvik打击特效1", 0, 0);
         s.火花("Solvik攻击特效1", 0, 0);
         特写(s, false, 4, 3, 10, 0.3f, 0.7f, 50);
         声(s);
         // Row 3 is the one with the break tag, so it has to stay the last hit: the target leaves
         // the hold with it.
         s.生成攻击框(表行(k二二长, 3));
         抖动("定格", 3);
     }},
    {"Solvik二技能二段长按", 5, [](特& s) { s.替身后摇回收(); }},
    // The time-stop moves.
    {"Solvik时停1技能", 0, [](特& s) { s.到位(2); }},
    {"Solvik时停1技能", 1, [](特& s) { s.生成攻击框(表行(k时一, 0)); }},
    {"Solvik时停1技能", 2, [](特& s) { s.生成攻击框(表行(k时一, 1)); }},
    {"Solvik时停1技能", 3, [](特& s) { s.替身后摇回收(); }},
    {"Solvik时停2技能", 0, [](特& s) { s.到位(2); }},
    {"Solvik时停2技能", 1, [](特& s) { s.特效限位裕度 = 2; 声(s); s.水平移动(10, 10); s.生成攻击框(表行(k时二, 0)); }},
    {"Solvik时停2技能", 2, [](特& s) { s.随机火花(); s.猛拳生成字幕(); 声(s); s.生成攻击框(表行(k时二, 1)); }},
    {"Solvik时停2技能", 3, [](特& s) { 声(s); s.生成攻击框(表行(k时二, 2)); }},
    {"Solvik时停2技能", 4, [](特& s) { s.替身后摇回收(); }},
    // The counter.
    {"Solvik主动替身防反", 0, [](特& s) { s.到位(2); }},
    {"Solvik主动替身防反", 1, [](特& s) { s.替身后摇回收(); }},
    {"Solvik主动防反成功", 0, [](特& s) { s.到位(2); }},
    {"Solvik主动防反成功", 1, [](特& s) { 特写(s, true, 4, 3, 50, 0.5f, 0.9f, 50); 声(s); s.生成抓取框(k防反抓); }},
    {"Solvik主动防反成功", 2,
     [](特& s) {
         s.火花("Solvik打击特效2", 3, 4);
         s.火花("Solvik攻击特效3", 0, 3);
         声(s);
         s.生成攻击框(表行(k防反, 0));
     }},
    {"Solvik主动防反成功", 3,
     [](特& s) {
         s.火花("Solvik打击特效1", 0, 0, true);
         s.火花("Solvik攻击特效1", 0, 0);
         s.火花("Solvik打击特效2", 3, 4);
         s.火花("Solvik攻击特效3", 0, 3);
         径向模糊(1, 0.3f);
         抖动("定格", 3);
         特写(s, true, 2, 2, 50, 1, 0.6f, 60);
         声(s);
         s.生成攻击框(表行(k防反, 1));
     }},
    {"Solvik主动防反成功", 4, [](特& s) { 弹墙(s); }},
    {"Solvik主动防反成功", 5, [](特& s) { s.替身后摇回收(); }},
    {"Solvik主动防反成功", 33, [](特& s) { 特写(s, true, 4, 4, 50, 1, 0.8f, 60); }},
    {"Solvik主动防反成功", 34, [](特& s) { 特写(s, true, 3, 4, 50, 1, 0.75f, 60); }},
    {"Solvik主动防反成功", 35, [](特& s) { 特写(s, true, 2, 4, 50, 1, 0.7f, 60); }},
};

}  // namespace

void Solvik特效脚本::B动画事件(int 触发帧) {
    engine::Animator* animator = 特效动画.Get();
    if (!animator) return;
    // The name is that of the state playing now, so after a switch of clip an event is matched
    // against the new clip's rows. Without an animator there is no name to look up and the event
    // is dropped above.
    执行帧事件<特>("Solvik特效帧表", k帧表, *this, animator->CurrentStateName(), 触发帧);
}
