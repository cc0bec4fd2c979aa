// Abrevo's frame script: what each clip's frame events do, and the boxes they spawn.
#include "battle/战斗通用事件.h"
#include "battle/显示UI脚本.h"
#include "battle/镜头效果.h"
#include "control/人机控制脚本.h"
#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "fighter/主镜头.h"
#include "fighter/帧事件表.h"
#include "fighter/攻击框行.h"
#include "roster/organisation/Abrevo/Abrevo.h"
#include "roster/organisation/Abrevo/Abrevo标记.h"
#include "roster/organisation/Abrevo/Abrevo特效脚本.h"
#include "roster/阶段内消失.h"

namespace {

using 行 = 攻击框行;
using 效 = 攻击框行::状态效果;

constexpr 行::高度带 离地(float h) { return {false, 0, h}; }
// The effect is always 击飞; a is its strength and the reaction clip defaults to the first air
// reaction, so 飞(12, "空中受击2") becomes {"击飞", 12, "空中受击2"}.
constexpr 效 飞(float a, const char* 动作 = "空中受击1") { return {"击飞", a, 动作}; }
// Used as the lying reaction of the first two normals; the third and fourth launch a lying target
// instead, at 17 and 15.
constexpr 效 k无{"暂无", 0, "受击动作"};

// Every box of the fighter follows its base.
constexpr 行 k普攻1{.说明 = "普攻1段", .给豆类型 = "普攻", .伤害 = 100, .强度 = 0, .跟随 = "跟随底座", .dx = 1.2f, .宽 = 8,
                    .深 = 1.5f, .持续 = 0.15f, .高度 = 离地(5), .浮空 = 飞(5), .站立 = {"僵直", 0.55f, "地面受击1"},
                    .躺地 = k无, .击退 = {"水平击退", 0, 14, 10}, .抖动 = {"单次", 1}, .音效 = 2, .火花 = {"自定义", 6},
                    .被抓 = k无};
constexpr 行 k普攻2{.说明 = "普攻1段", .给豆类型 = "普攻", .伤害 = 120, .强度 = 0, .跟随 = "跟随底座", .dx = 1.1f,
                    .宽 = 7.8f, .深 = 1.5f, .持续 = 0.15f, .高度 = 离地(5.5f), .浮空 = 飞(6),
                    .站立 = {"僵直", 0.63f, "地面受击1"}, .躺地 = k无, .击退 = {"水平击退", 0, 24, 7}, .卡肉 = 0.05f,
                    .抖动 = {"单次", 1}, .音效 = 3, .火花 = {"自定义", 6}, .被抓 = k无};
// The callback name ties this box to the flag and target that 普攻4段追击 reads, so the fourth normal's
// chase depends on this string staying as the hit handler expects it.
constexpr 行 k普攻3{.说明 = "普攻3段", .给豆类型 = "普攻", .伤害 = 170, .强度 = 0, .跟随 = "跟随底座", .dx = 0.5f, .宽 = 10,
                    .深 = 1.7f, .持续 = 0.25f, .高度 = 离地(8), .浮空 = 飞(13), .站立 = 飞(17), .躺地 = 飞(17),
                    .击退 = {"水平击退", 0, 27, 4}, .卡肉 = 0.15f, .音效 = 1, .火花 = {"自定义", 6}, .被抓 = k无,
                    .命中滤镜 = "闪白", .命中回调 = "Abrevo普攻检测命中"};
constexpr 行 k普攻4{.说明 = "普攻3段", .给豆类型 = "普攻", .伤害 = 270, .强度 = 0, .跟随 = "跟随底座", .宽 = 13, .深 = 2,
                    .持续 = 0.3f, .高度 = 离地(10), .浮空 = 飞(13), .站立 = 飞(15), .躺地 = 飞(15),
                    .击退 = {"水平击退", 0, 15, 7}, .卡肉 = 0.25f, .音效 = 5, .火花 = {"自定义", 6}, .被抓 = k无,
                    .命中滤镜 = "闪黑"};
constexpr 行 k一技能1{.说明 = "一技能1段", .给豆类型 = "一技能", .伤害 = 300, .强度 = 1, .跟随 = "跟随底座", .宽 = 12,
                      .深 = 2.5f, .持续 = 0.25f, .高度 = 离地(6.5f), .浮空 = 飞(11), .站立 = 飞(12), .躺地 = 飞(12),
                      .击退 = {"水平击退", 1, 5, 10}, .卡肉 = 0.2f, .自身卡肉 = 0.1f, .音效 = 6, .火花 = {"自定义", 6},
                      .被抓 = k无, .命中滤镜 = "闪黑", .命中回调 = "Abrevo命中加能量"};
constexpr 效 k检测浮{"检测", 0, "空中受击1"};
// Carries 0 damage and the effect 检测 for each target state, since its purpose is to report a
// character through the callback. 放刺 then reads the result, so the box has to be out before the
// spike is placed.
constexpr 行 k二技能检测{.说明 = "二技能1段", .给豆类型 = "二技能", .伤害 = 0, .强度 = 0, .跟随 = "跟随底座", .dx = 8.5f,
                         .宽 = 18, .深 = 2, .持续 = 0.3f, .高度 = 离地(10), .浮空 = k检测浮,
                         .站立 = {"检测", 0, "地面受击1"}, .躺地 = {"检测", 0, "受击动作"}, .音效 = 1000,
                         .被抓 = {"检测", 0, "受击动作"}, .命中回调 = "Abrevo刺检测命中"};
constexpr 行 k长按0{.说明 = "二技能", .给豆类型 = "二技能", .伤害 = 200, .强度 = 1, .跟随 = "跟随底座", .dx = 2, .宽 = 18,
                    .深 = 2.4f, .持续 = 0.2f, .高度 = 离地(8), .浮空 = 飞(10, "空中受击2"), .站立 = 飞(12, "空中受击2"),
                    .躺地 = 飞(12, "空中受击2"), .击退 = {"水平击退", 1, 10, 10}, .卡肉 = 0.2f, .抖动 = {"单次", 1},
                    .音效 = 10, .火花 = {"斩击", 1}, .被抓 = {"暂无", 15, "暂无"}, .命中滤镜 = "闪白"};
// Differs from k长按0 in how it treats a grabbed target: it launches at 15 and names the grab in
// 破抓标志, where the first box carries 暂无 and leaves that flag unset.
constexpr 行 k长按1{.说明 = "二技能", .给豆类型 = "二技能", .伤害 = 500, .强度 = 1, .跟随 = "跟随底座", .dx = 2, .宽 = 22,
                    .深 = 2.4f, .持续 = 0.2f, .高度 = 离地(8), .浮空 = 飞(10, "空中受击2"), .站立 = 飞(12, "空中受击2"),
                    .躺地 = 飞(12, "空中受击2"), .击退 = {"水平击退", 1, 10, 10}, .卡肉 = 0.4f, .自身卡肉 = 0.2f,
                    .抖动 = {"单次", 3}, .音效 = 8, .火花 = {"自定义", 6}, .被抓 = 飞(15, "空中受击2"),
                    .破抓标志 = "Stavrin2技能刺抓取", .命中滤镜 = "闪白"};

// Serves both as the factor on forward offsets and, cut to int, as the direction of spawned
// objects; a value between -1 and 1 would become direction 0.
float 朝向(const Abrevo& a) { return a.攻击方向.x; }
// Without a base the result is the zero vector, so effects placed from it land around the world
// origin instead of reading through a null pointer.
engine::Vec3 底座(const Abrevo& a) { return a.底座位置 ? a.底座位置->position() : engine::Vec3{}; }
engine::Vec3 贴图(const Abrevo& a) { return a.角色位置 ? a.角色位置->position() : 底座(a); }

using 镜头效果::抖动;

// An effect object of entry i at the base plus (dx x facing, dy).
engine::GameObject* 特效(Abrevo& a, int i, const char* clip, float dx, float dy = 0) {
    // dx counts forward, not to the right: with the base at x 10 and the fighter facing -1, a dx
    // of 8 spawns at x 2. dy is added unmirrored.
    const engine::Vec3 b = 底座(a);
    return a.生成攻击特效(a.通用特效(i), {b.x + dx * 朝向(a), b.y + dy}, {1, 1}, static_cast<int>(朝向(a)), clip, &a,
                          a.角色归属, "暂无", 0);
}
void 纯(Abrevo& a, int i, const char* clip, float dx, float dy, engine::Vec2 size, 跟随类型值 follow) {
    const engine::Vec3 b = 底座(a);
    // A missing template drops the effect quietly; the rest of the frame event still runs.
    if (const engine::GameObject* tpl = a.通用特效(i))
        a.生成纯特效({.特效 = tpl, .生成位置 = {b.x + dx * 朝向(a), b.y + dy}, .生成大小 = size, .水平方向 = static_cast<int>(朝向(a)),
                 .动画 = clip, .跟随类型 = follow, .绑定角色 = &a});
}
// A full-screen filter on the main camera.
void 相机纯(Abrevo& a, int i, const char* clip) {
    const engine::GameObject* tpl = a.通用特效(i);
    if (!tpl) return;
    // Placed at the main camera rather than the fighter, scaled to 100 and told to follow the
    // camera, so the filter stays over the view while the fighter moves.
    engine::Vec2 at = 主镜头位置();
    a.生成纯特效({.特效 = tpl, .生成位置 = at, .生成大小 = {100, 100}, .水平方向 = static_cast<int>(朝向(a)), .动画 = clip, .跟随类型 = "跟随相机",
             .绑定角色 = &a});
}

void 移到(Abrevo& a, const engine::Ref<Character>& target) {
    // A target that died or left since the hit gives nullptr, and the fighter then stays where it
    // is.
    Character* t = Abrevo::在场(target);
    if (!t || !a.底座位置) return;
    const engine::Vec3 p = t->底座位置->position();
    // Lands exactly on the target's base, with no offset for facing, and writes z as 0 whatever z
    // the target has.
    a.底座位置->SetPosition({p.x, p.y, 0});
}

// "普攻4段" event 3: onto the third normal's target without stick input, else a teleport along the
// input; the computer always lands on that target.
void 普攻4段追击(Abrevo& a) {
    // The comparison with 0 is exact, so the slightest stick input on either axis chooses the
    // teleport over the chase.
    if (a.Abrevo普攻是否命中 && a.输入方向.x == 0 && a.输入方向.y == 0) 移到(a, a.Abrevo普攻命中);
    else a.四面瞬移(7.5f, 2);
    // Runs after the choice above and overrides its teleport, because the computer may have stick
    // input at this moment. If the third normal missed, the teleport stands.
    const 人机控制脚本* ai = a.人机控制器.Get();
    if (ai && ai->是否启用人机 && a.Abrevo普攻是否命中) 移到(a, a.Abrevo普攻命中);
    a.起跳(5, 3, 2);
}

// "二技能1段" event 0: the spike at what the detection box found, else 12 ahead.
void 放刺(Abrevo& a) {
    抖动("单次", 3);
    engine::GameObject* spike = nullptr;
    // The flag alone is not enough: the character found may have died between the detection box
    // and this event. That case gives nullptr and falls through to the spike 12 ahead.
    Character* found = a.Abrevo刺是否命中 ? Abrevo::在场(a.Abrevo刺命中) : nullptr;
    if (found) {
        const engine::Vec3 p = found->底座位置->position();
        spike = a.生成攻击特效(a.通用特效(2), {p.x, p.y}, {1, 1}, static_cast<int>(朝向(a)), "Stavrin刺出现", &a,
                               a.角色归属, "暂无", 0);
    } else {
        spike = 特效(a, 2, "Stavrin刺出现", 12);
    }
    // The spike is a pooled object, so the pointer alone can't tell this use from a later one.
    // Storing its 出池代数 beside it lets 当前刺() reject a spike that has gone back and come out again.
    // Both fields must be written together.
    a.刺 = spike;
    Abrevo特效脚本* script = spike ? spike->GetComponentInChildren<Abrevo特效脚本>(true) : nullptr;
    a.刺出池代数 = script ? script->出池代数 : 0;
}

// Without a catch nothing happens here and the fighter stays in stage one. After a catch the
// second stage starts even if the spike has meanwhile gone; just its clip change is skipped.
void 刺多加(Abrevo& a) {
    if (!a.Abrevo刺是否抓取命中) return;
    if (Abrevo特效脚本* spike = a.当前刺())
        if (engine::Animator* anim = spike->特效动画.Get()) anim->Play("Stavrin刺多加2个", 0, 0);
    a.攻击转阶段("二技能2段", "二技能2段", 0, false);
}

void 长按爆炸(Abrevo& a) {
    // The spike's blast and the fighter's box are separate: a spike that is gone loses its
    // explosion, but k长按1 still comes out, following the fighter's base.
    if (Abrevo特效脚本* spike = a.当前刺()) spike->爆炸();
    a.生成攻击框(k长按1);
    抖动("单次", 3);
    镜头效果::反色(0.2f);
    if (战斗通用事件* d = 战斗通用事件::Instance.Get()) {
        // The close-up centres 2 ahead of the sprite: at x 10 facing -1 it looks at x 8.
        const engine::Vec3 p = 贴图(a);
        d->镜头特写({p.x + 2 * 朝向(a), p.y, 0}, 18, 0.25f, 0.7f, 15);
    }
}

// "子技能2" event 0: every mark becomes a block riding on its character.
void 标记变方块(Abrevo& a) {
    // The list alone decides who gets a block; a listed character whose mark has already gone
    // still gets one. The entries stay until event 1 of the same clip clears them, so that event
    // has to come after this one.
    for (const engine::Ref<Character>& ref : a.Abrevo标记人物) {
        Character* c = Abrevo::在场(ref);
        if (!c) continue;
        // The mark goes back to its pool before the block appears, so the character doesn't carry
        // both.
        if (Abrevo标记* mark = c->gameObject()->GetComponentInChildren<Abrevo标记>()) mark->对象池销毁();
        const engine::Vec3 p = c->底座位置->position();
        engine::GameObject* block = a.生成攻击特效(a.通用特效(9), {p.x, p.y}, {1, 1}, static_cast<int>(朝向(a)),
                                                   "Abrevo子技能方块", &a, a.角色归属, "暂无", 0);
        // Set after the spawn because coming out of the pool resets the character of an earlier
        // use; assigned sooner, it would be lost.
        if (Abrevo特效脚本* s = block ? block->GetComponentInChildren<Abrevo特效脚本>(true) : nullptr) s->跟随对方角色 = c;
    }
}

void 奥义开始(Abrevo& a) {
    a.播放音效(0, 1);
    a.时停(1.3f, 0);
    特效(a, 10, "Abrevo大招召唤砂铁", 8);
    // The gain is a flat 25 for energy below 100, so 60 becomes 85 and 80 becomes 105 at this
    // point; at 100 or more nothing is added. The HUD is refreshed either way.
    if (a.当前能量 < 100) a.当前能量 += 25;
    if (显示UI脚本* hud = 显示UI脚本::Instance.Get()) hud->状态UI更新();
}

// A row is found by clip name and event number. The number is an identifier, not a place in time:
// in 二技能1段 event 1 prepares what event 0 uses. Renaming a clip or renumbering its events must be
// matched here.
const 帧事件行<Abrevo> k帧表[] = {
    {"普攻1段", 0, [](Abrevo& a) { a.水平冲刺(0.05f, 20, 30); a.生成攻击框(k普攻1); }},
    {"普攻1段", 1, [](Abrevo& a) { 纯(a, 0, "Stavrin特效1a", 1, 2.95f, {3, 3}, "不跟随"); }},
    {"普攻2段", 0,
     [](Abrevo& a) {
         纯(a, 0, "Stavrin特效2a", 2, 2.95f, {3, 3}, "不跟随");
         a.水平冲刺(0.5f, 20, 20);
         a.生成攻击框(k普攻2);
     }},
    {"普攻3段", 0,
     [](Abrevo& a) {
         // Cleared before the new box spawns, so a hit from an earlier chain can't pull the fourth
         // normal to an old target. The stored target may stay, since it is read only together
         // with this flag.
         a.Abrevo普攻是否命中 = false;
         a.水平冲刺(8, 22, 15);
         a.起跳(20, 32, 10);
         a.生成攻击框(k普攻3);
         抖动("单次", 2);
         纯(a, 11, "冲刺烟雾1", 0, 0, {1, 1}, "不跟随");
     }},
    {"普攻3段", 1, [](Abrevo& a) { a.起跳(18, -40, -15); }},
    {"普攻3段", 2, [](Abrevo& a) { 纯(a, 0, "Stavrin特效3a", 0, 0, {-1, 1}, "跟随角色"); }},
    {"普攻4段", 0,
     [](Abrevo& a) {
         a.播放音效(13);
         a.播放音效(22);
         a.生成攻击框(k普攻4);
         a.落地();
         抖动("上下", 2);
         纯(a, 0, "Stavrin特效4a", 1, 0, {1.2f, 1}, "不跟随");
     }},
    {"普攻4段", 1, [](Abrevo& a) { a.起跳(5, -25, -20); }},
    {"普攻4段", 2, [](Abrevo& a) { 阶段内定时无敌(a, 0.8f); }},
    {"普攻4段", 3, [](Abrevo& a) { 普攻4段追击(a); }},
    {"强化普攻1段", 0, [](Abrevo& a) { a.播放音效(44, 45); 特效(a, 7, "Stavrin强普1a", 11.5f); }},
    {"强化普攻1段", 1, [](Abrevo& a) { a.水平冲刺(0.3f, 20, 30); }},
    {"强化普攻2段", 0, [](Abrevo& a) { 特效(a, 7, "Stavrin强普2a", 10.6f); }},
    {"强化普攻2段", 1, [](Abrevo& a) { 特效(a, 7, "Stavrin强普1a", 11.5f); }},
    {"强化普攻2段", 2, [](Abrevo& a) { a.水平冲刺(3, 15, 20); }},
    {"强化普攻2段", 3, [](Abrevo& a) { a.水平冲刺(3, -24, 40); }},
    {"强化普攻3段", 0, [](Abrevo& a) { 特效(a, 7, "Stavrin强普3a", 6.5f); }},
    {"强化普攻4段", 0, [](Abrevo& a) { 特效(a, 7, "Stavrin强普4a", 10); }},
    {"强化普攻4段", 1, [](Abrevo& a) { a.起跳(2, 2, 1); }},
    {"强化普攻4段", 2, [](Abrevo& a) { a.起跳(5, -20, -20); }},
    {"强化普攻4段", 3, [](Abrevo& a) { 特效(a, 7, "Stavrin强普5a", 10); }},
    {"一技能1段", 0,
     [](Abrevo& a) {
         a.播放音效(52);
         a.播放音效(55);
         a.生成攻击框(k一技能1);
         抖动("单次", 3);
         纯(a, 1, "Stavrin特效一技能捏", -1.3f, 3.4f, {0.2f, 0.2f}, "不跟随");
     }},
    {"一技能2段", 0, [](Abrevo& a) { a.一技能长按可接 = true; }},
    {"一技能2段", 1, [](Abrevo& a) { a.一技能长按可接 = false; }},
    {"一技能2段", 2, [](Abrevo& a) { a.水平冲刺(5, -50, 20); }},
    {"一技能2段", 3, [](Abrevo& a) { 特效(a, 4, "Stavrin方块", 0); }},
    {"一技能3段", 0, [](Abrevo& a) { 特效(a, 4, "Stavrin方块砂铁骤雨", 8); }},
    {"一技能3段", 1, [](Abrevo& a) { 相机纯(a, 5, "Stavrin1技能长按滤镜"); }},
    {"二技能1段", 1,
     [](Abrevo& a) {
         // Has to run before event 0. It drops the previous use's spike, target and both hit
         // flags, then sends out the detection box; run afterwards, it would forget the spike just
         // planted and event 2 would never see a catch.
         a.刺 = nullptr;
         a.Abrevo刺是否命中 = false;
         a.Abrevo刺是否抓取命中 = false;
         a.Abrevo刺命中 = nullptr;
         a.生成攻击框(k二技能检测);
     }},
    {"二技能1段", 0, [](Abrevo& a) { 放刺(a); }},
    {"二技能1段", 2, [](Abrevo& a) { 刺多加(a); }},
    {"二技能2段", 0, [](Abrevo& a) { a.二技能长按可接 = true; }},
    {"二技能2段", 1, [](Abrevo& a) { a.二技能长按可接 = false; }},
    {"二技能长按", 0, [](Abrevo& a) { a.水平冲刺(8, 50, 20); a.生成攻击框(k长按0); }},
    {"二技能长按", 1, [](Abrevo& a) { 长按爆炸(a); }},
    {"二技能长按", 2, [](Abrevo& a) { 相机纯(a, 5, "Stavrin2技能砍滤镜"); }},
    {"子技能2", 0, [](Abrevo& a) { 标记变方块(a); }},
    {"子技能2", 1, [](Abrevo& a) { 抖动("单次", 1); a.Abrevo标记人物.clear(); }},
    {"奥义", 0, [](Abrevo& a) { 奥义开始(a); }},
    {"奥义", 1,
     [](Abrevo& a) {
         a.起跳(5, 5, 10);
         if (战斗通用事件* d = 战斗通用事件::Instance.Get()) {
             const engine::Vec3 p = 贴图(a);
             // Aims 7 above the sprite, following the rise started just before.
             d->镜头特写不限位({p.x, p.y + 7, 0}, 10, 0.835f, 0.7f, 10);
         }
     }},
    {"奥义", 2, [](Abrevo& a) { a.水平冲刺(10, 20, 20); }},
    {"奥义", 3, [](Abrevo& a) { a.消失(); a.奥义消失中 = true; }},
    {"奥义", 4,
     [](Abrevo& a) {
         a.起跳(5, -5, -10);
         // The hiding may already have ended by another path, so it is undone only while the flag
         // still stands.
         if (a.奥义消失中) a.消失解除();
         a.奥义消失中 = false;
     }},
};

}  // namespace

// The base class handles the event first; the table is then searched with the clip name as it
// stands after that call.
void Abrevo::A动画事件(int 触发帧) {
    Character::A动画事件(触发帧);
    执行帧事件<Abrevo>("Abrevo帧表", k帧表, *this, 当前动画名, 触发帧);
}
