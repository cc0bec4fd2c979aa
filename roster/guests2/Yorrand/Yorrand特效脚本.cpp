// The frame script of Yorrand's effect objects and the boxes they spawn at their root, along the
// effect's facing. Every box is bound to the effect, so its callback keys come back here.
#include "roster/guests2/Yorrand/Yorrand特效脚本.h"

#include "battle/战斗通用事件.h"
#include "battle/镜头效果.h"
#include "engine/ComponentRegistry.h"
#include "engine/Transform.h"
#include "fighter/帧事件表.h"
#include "fighter/Character.h"
#include "roster/guests2/Yorrand/Yorrand特效框行.h"
#include "state/MyTools.h"

ENGINE_REGISTER_COMPONENT(Yorrand特效脚本);

namespace {

using namespace 镜头效果;
using namespace Yorrand特效框;
using E = Yorrand特效脚本;

engine::Vec3 P(const E& e) { return e.底座变换()->position(); }

// Aims the camera relative to the effect's root, with dx mirrored by the facing: from x = 10, a dx
// of -6 aims at 4 when 攻击方向 is 1 and at 16 when it is -1. Without a 战斗通用事件 instance nothing
// happens.
void 特写(const E& e, float dx, float dy, float 速度, float 时间, float 缩放, float 缩放速度) {
    const engine::Vec3 p = P(e);
    if (战斗通用事件* d = 战斗通用事件::Instance.Get())
        d->镜头特写不限位({p.x + dx * e.攻击方向, p.y + dy, 0}, 速度, 时间, 缩放, 缩放速度);
}

// Rows are keyed by clip and event number. A ball clears 雷球是否命中 before its first box is created,
// so an earlier hit cannot count for the new flight. The first two spikes hand over to the next
// clip at event 3; the third calls 刺追踪 at event 0, ahead of its grabs at events 1 and 2, because
// those boxes are placed from the effect's root.
const 帧事件行<E> k帧表[] = {
    {"普攻雷球1", 1, [](E& e) { e.是否飞行物 = true; e.雷球是否命中 = false; e.生成攻击框(B1); e.水平移动(17, 40); }},
    {"普攻雷球1", 3, [](E& e) { e.播放音效(0); e.生成攻击框(B2); }},
    {"普攻雷球2", 1, [](E& e) { e.是否飞行物 = true; e.雷球是否命中 = false; e.生成攻击框(B3); e.水平移动(19, 42); }},
    {"普攻雷球2", 3, [](E& e) { e.播放音效(0); e.生成攻击框(B4); }},
    {"二技能刺1", 0, [](E& e) { e.特效单次限位(-2); e.播放音效(2); }},
    {"二技能刺1", 1, [](E& e) { 抖动("上下", 1); e.生成攻击框(B5); }},
    {"二技能刺1", 2, [](E& e) { e.生成攻击框(B6); }},
    {"二技能刺1", 3, [](E& e) { e.下一根刺("二技能刺2"); }},
    {"二技能刺2", 0, [](E& e) { e.特效单次限位(-2); e.播放音效(2); }},
    {"二技能刺2", 1, [](E& e) { e.播放音效(2); 抖动("上下", 1); e.生成攻击框(B5); }},
    {"二技能刺2", 2, [](E& e) { e.生成攻击框(B6); }},
    {"二技能刺2", 3, [](E& e) { e.下一根刺("二技能刺3"); }},
    {"二技能刺3", 0, [](E& e) { e.特效单次限位(0); e.刺追踪(); e.播放音效(1); }},
    {"二技能刺3", 1, [](E& e) { 抖动("上下", 1); e.生成抓取框(B7); }},
    {"二技能刺3", 2, [](E& e) { e.生成抓取框(B8); }},
    {"二技能刺3", 3, [](E& e) { e.生成攻击框(B9); }},
    {"奥义1段", 0, [](E& e) { e.特效单次限位(-2); }},
    {"奥义1段", 1, [](E& e) { 特写(e, 0, 2, 30, 4, 0.9f, 30); e.生成抓取框(B10); }},
    {"奥义1段", 3, [](E& e) { e.生成抓取框(B11); 特写(e, 0, 2, 8, 2, 0.8f, 8); }},
    {"奥义1段", 5,
     [](E& e) {
         // Lets the fighter's clip run on after the freeze that 鸣神剑士::奥义追击 began. The owner is
         // checked because the reference can be empty by the time this event comes.
         if (Character* owner = e.绑定角色.Get()) owner->动画停止解除();
     }},
    {"奥义1段", 21, [](E& e) { e.生成攻击框(B12); }},
    {"奥义1段", 22, [](E& e) { e.生成抓取框(B13); }},
    {"奥义1段", 31, [](E& e) { e.播放音效(MyTools::生成随机数(0, 1) == 0 ? 4 : 5); }},
    {"奥义1段", 41, [](E& e) { e.播放音效(3); }},
    {"奥义1段", 42, [](E& e) { 抖动("上下", 2); e.生成攻击框(B14); }},
    {"奥义1段", 43, [](E&) { 镜头恢复(); }},
};

// The clips of the dark form Zenvrik.
const 帧事件行<E> kZenvrik帧表[] = {
    {"一技能特效1", 1, [](E& e) { e.是否飞行物 = true; e.生成攻击框(Z1); }},
    {"一技能特效1", 2, [](E& e) { e.生成攻击框(Z2); }},
    {"一技能特效1", 3, [](E& e) { e.生成攻击框(Z3); }},
    {"一技能特效2", 1, [](E& e) { e.是否飞行物 = true; e.生成攻击框(Z4); }},
    {"一技能特效2", 2, [](E& e) { e.生成攻击框(Z5); }},
    {"一技能特效2", 3, [](E& e) { e.生成攻击框(Z6); }},
    {"一技能特效3", 1, [](E& e) { e.是否飞行物 = true; e.生成攻击框(Z7); }},
    {"一技能特效3", 2, [](E& e) { e.生成攻击框(Z8); }},
    {"一技能特效3", 3, [](E& e) { e.生成攻击框(Z9); }},
    {"一技能组合技", 1, [](E& e) { e.播放音效(1); 反色(0.25f); e.播放音效(10); }},
    {"一技能组合技", 2, [](E& e) { 抖动("上下", 2); e.生成抓取框(Z10); }},
    {"一技能组合技", 3, [](E& e) { e.生成抓取框(Z11); }},
    {"一技能组合技", 4, [](E& e) { e.生成攻击框(Z12); 抖动("单次", 1); 抖动("上下", 1); }},
    {"一技能组合技", 5, [](E& e) { 抖动("上下", 2); e.生成攻击框(Z13); }},
    {"一技能组合技", 31, [](E& e) { e.播放音效(0); }},
    {"Zenvrik奥义特效", 1,
     [](E& e) {
         // A draw of 0 plays sound 5, any other result sound 6.
         e.播放音效(MyTools::生成随机数(0, 1) == 0 ? 5 : 6);
         e.特效单次限位(0);
         特写(e, -6, 2, 30, 4, 0.7f, 30);
         e.生成抓取框(Z14);
     }},
    {"Zenvrik奥义特效", 2, [](E& e) { 特写(e, -6, 3, 20, 4, 1.1f, 15); }},
    {"Zenvrik奥义特效", 3, [](E& e) { 特写(e, 0, 3, 20, 4, 0.8f, 15); }},
    {"Zenvrik奥义特效", 4, [](E& e) { e.生成攻击框(Z15); }},
    {"Zenvrik奥义特效", 5, [](E& e) { 特写(e, 0, 3, 30, 5, 1.25f, 30); }},
    {"Zenvrik奥义特效", 6, [](E& e) { 抖动("上下", 2); e.生成攻击框(Z16); }},
    {"Zenvrik奥义特效", 7, [](E&) { 镜头恢复(); }},
    {"Zenvrik奥义特效", 21, [](E& e) { e.播放音效(2); }},
    {"Zenvrik奥义特效", 31, [](E& e) { e.播放音效(3); 径向模糊(0.5f, 1.6f); }},
    {"Zenvrik奥义特效", 51, [](E& e) { e.播放音效(7); e.播放音效(MyTools::生成随机数(0, 1) == 0 ? 8 : 9); }},
    {"Zenvrik奥义特效", 52, [](E& e) { e.播放音效(4); }},
};

}  // namespace

// Looks the event up in Yorrand's table first and in Zenvrik's only when that lookup returns
// false. No clip name appears in both tables, so neither hides a row of the other; a name added to
// both would run Yorrand's row first.
void Yorrand特效脚本::B动画事件(int 触发帧) {
    const std::string clip = 当前片段();
    // The clip name was copied before the first lookup, so both tables are searched for the same
    // clip.
    if (!执行帧事件<E>("Yorrand特效帧表", k帧表, *this, clip, 触发帧))
        执行帧事件<E>("Zenvrik特效帧表", kZenvrik帧表, *this, clip, 触发帧);
}
