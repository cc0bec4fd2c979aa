// Ulrevin's frame script: what the frame events of the fighter's clips do, keyed on the clip now
// playing and the event's number. The fighter spawns no box itself: every hit comes from an
// effect of its template (Ulrevin特效帧表.cpp).
#include "battle/战斗通用事件.h"
#include "battle/镜头效果.h"
#include "engine/Transform.h"
#include "fighter/帧事件表.h"
#include "roster/village/Ulrevin/Ulrevin.h"
#include "roster/village/Ulrevin/Ulrevin特效脚本.h"
#include "roster/阶段内消失.h"

namespace {

using U = Ulrevin;

// The x of the attack direction serves as the factor on forward offsets, so a negative value puts
// the point to the left of the base.
float f(const U& u) { return u.攻击方向.x; }
// The height is the base's own and only x is shifted: with the base at x 10 and a factor of -1, a
// distance of 3 gives x 7.
engine::Vec2 前方(const U& u, float d) {
    const engine::Vec3 b = u.底座坐标();
    return {b.x + f(u) * d, b.y};
}
using 镜头效果::抖动;

// Events of different clips depend on each other through the fighter's fields, so a row can't be
// changed alone: 普攻2段 stores the point at which the next two stages spawn.
const 帧事件行<U> k帧表[] = {
    {"出场", 0, [](U& u) { u.播放音效(46, 44); }},
    {"沙化", 0, [](U& u) { u.变速启动(u.移动速度 * 0.9f, u.移动速度 * 0.9f); u.定时无敌(0.6f); }},
    {"普攻1段", 0, [](U& u) { u.播放音效(5, 6); u.水平冲刺(0.05f, 20, 30); u.生成特效("Ulrevin1a", 前方(u, 0)); }},
    {"普攻2段", 0, [](U& u) {
         u.生成特效("Ulrevin2a", 前方(u, 0));
         // Fixed here for the stages that follow. 普攻3段 spawns at this point and 普攻4段 4 units
         // further on, which is 8.5 from where the base stood at this frame if the direction is
         // unchanged, even when the fighter has moved since.
         u.生成位置 = 前方(u, 4.5f);
     }},
    {"普攻2段", 1, [](U& u) { u.播放音效(7, 8); u.是否可沙化 = true; }},
    {"普攻2段", 2, [](U& u) { u.是否可沙化 = false; }},
    {"普攻3段", 0, [](U& u) { u.播放音效(9, 10); u.生成特效("Ulrevin3a", u.生成位置); }},
    {"普攻4段", 0, [](U& u) {
         u.播放音效(11, 12);
         u.生成特效("Ulrevin4a", {u.生成位置.x + f(u) * 4, u.生成位置.y});
     }},
    {"普攻4段", 1, [](U& u) { u.起跳(5, -25, -20); }},
    {"普攻4段", 2, [](U& u) { 阶段内定时无敌(u, 0.8f, {"普攻5段", "强化普攻1段"}); }},
    {"普攻5段", 0, [](U& u) {
         u.播放音效(33);
         u.播放音效(30, 31);
         u.起跳(2.75f, 45, 50);
         u.变速启动(u.移动速度 * 1.2f, u.移动速度 * 1.1f);
     }},
    {"强化普攻1段", 0, [](U& u) {
         u.播放音效(15, 16);
         // The flag is set on the spawned instance because OnEnable clears it; from then on the
         // effect's Update keeps placing it relative to the base.
         if (Ulrevin特效脚本* e = u.生成特效("Ulrevin强化1a", 前方(u, 3))) e->是否跟随角色 = true;
     }},
    {"强化普攻2段", 0, [](U& u) {
         u.播放音效(17, 18);
         if (Ulrevin特效脚本* e = u.生成特效("Ulrevin强化2a", 前方(u, 3))) e->是否跟随角色 = true;
     }},
    {"强化普攻3段", 0, [](U& u) {
         u.播放音效(19, 20);
         Ulrevin特效脚本* e = u.生成特效("Ulrevin强化3a", 前方(u, 3.5f));
         engine::GameObject* child = e ? e->子物体of(0) : nullptr;
         if (child && u.角色位置) {
             // Child 0 keeps its x but takes its height from the fighter's position: with the
             // fighter at y 2 it goes to y 5. The effect's OnEnable puts the child back for the
             // next use.
             const engine::Vec3 p = child->transform()->position();
             child->transform()->SetPosition({p.x, u.角色位置->position().y + 3, 0});
         }
     }},
    {"强化普攻3段", 1, [](U& u) { u.下沙判定 = true; }},
    {"退出沙底座", 0, [](U& u) { u.起跳(10, -27, -20); u.变速启动(u.移动速度, u.移动速度); }},
    {"一技能1段", 0, [](U& u) { u.播放音效(34, 39); }},
    {"一技能1段", 1, [](U& u) { u.下沙判定 = true; }},
    {"一技能1段", 2, [](U& u) { u.生成特效("Ulrevin1技能", 前方(u, 0)); 抖动("单次", 2); }},
    {"一技能2段", 0, [](U& u) { u.播放音效(47, 45); }},
    {"一技能2段", 1, [](U& u) { u.下沙判定 = true; }},
    {"二技能1段", 0, [](U& u) { u.播放音效(36); u.生成特效("Ulrevin2技能", 前方(u, 3)); 抖动("单次", 3); }},
    {"二技能1段", 1, [](U& u) { u.下沙判定 = true; }},
    {"二技能2段", 0, [](U& u) { u.播放音效(27, 28); 抖动("单次", 3); }},
    {"二技能2段", 1, [](U& u) { u.下沙判定 = true; }},
    {"子技能1段", 0, [](U& u) {
         u.播放音效(26, 46);
         // Each pit still valid is itself moved to the recall clip, so no new effect is spawned;
         // with no valid pit this event only plays its sound.
         if (Ulrevin特效脚本* pit = u.一技能沙坑有效()) pit->特效转阶段("Ulrevin子技能收沙", 0);
         if (Ulrevin特效脚本* pit = u.二技能沙坑有效()) pit->特效转阶段("Ulrevin子技能收沙", 0);
     }},
    {"子技能1段", 1, [](U& u) {
         u.播放音效(32);
         // The whole && is the condition of the choice, so two valid pits give 10 and one or none
         // gives 5: from 60 the energy goes to 70 or 65. Above 95 nothing is added.
         if (u.当前能量 <= 95) u.当前能量 += u.一技能沙坑有效() && u.二技能沙坑有效() ? 10.0f : 5.0f;
     }},
    {"子技能1段", 2, [](U& u) { u.下沙判定 = true; }},
    {"奥义", 0, [](U& u) {
         u.播放音效(0);
         const engine::Vec3 b = u.底座坐标();
         // Without a director the close-up is skipped and the ultimate still spawns its effect.
         if (战斗通用事件* director = 战斗通用事件::Instance.Get())
             director->镜头特写不限位({b.x + f(u) * 12, b.y + 6.2f, 0}, 10, 6.6f, 1.125f, 10);
         u.生成特效("Ulrevin奥义", 前方(u, 3));
     }},
    {"奥义", 1, [](U& u) { u.播放音效(45); u.播放音效(42); u.播放音效(1); }},
    {"奥义", 2, [](U& u) { u.播放音效(40); }},
    {"奥义", 3, [](U& u) {
         // The links to the next normal and to skill 1 open only in the form 沙底座; the link to
         // skill 2 below opens in either case.
         if (u.特殊形态 == "沙底座") {
             u.普攻下一段可接(1);
             u.后摇一技能可接(1);
         }
         u.后摇二技能可接(1);
     }},
};

}  // namespace

void Ulrevin::A动画事件(int 触发帧) {
    Character::A动画事件(触发帧);
    // The clip name is read after the base handler has run, so if that handler changes the clip,
    // the row is looked up under the new name.
    执行帧事件<Ulrevin>("Ulrevin帧表", k帧表, *this, 当前动画名, 触发帧);
}
