/*
 * Gives the pillars and fires their boxes, sounds and shakes, and answers the hits those boxes
 * land. An animation label reaches B动画事件, which looks up clip and label in the table; the row
 * found there spawns a box built by E. The callback name stored in that box comes back through
 * 命中回调, which colours the target and pays energy to the bound fighter. The names in the rows and
 * those compared in the callback must therefore match exactly.
 */
#include "roster/guests2/Istovar/Wolstrin特效脚本.h"

#include "battle/镜头效果.h"
#include "engine/Animator.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/SpriteView.h"
#include "fighter/Character.h"
#include "fighter/帧事件表.h"
#include "fighter/攻击框行.h"
#include "roster/guests2/Istovar/Istovar.h"

ENGINE_REGISTER_COMPONENT(Wolstrin特效脚本);

namespace {

using 行 = 攻击框行;
using 效 = 攻击框行::状态效果;
using 特 = Wolstrin特效脚本;
using namespace 镜头效果;

constexpr 效 飞(float a, const char* m = "空中受击1") { return {"击飞", a, m}; }
constexpr 效 浮(float a, const char* m = "空中受击1") { return {"浮空", a, m}; }
constexpr 效 僵(float a, const char* m) { return {"僵直", a, m}; }

// A box of the effect at `dx` along its direction: not following, 0.2 s, strength 1, knock-back
// "水平击退" of strength 1 in direction `方向`, no grab-break tag, shake or pull.
constexpr 行 E(const char* 说明, int 伤害, float dx, float 宽, float 深, float 高, 效 空, 效 站, 效 躺, float 速度, float 阻力,
              float 卡, int 音, 攻击框行::类型参数 火 = {}, const char* 滤镜 = "暂无", const char* 回调 = "暂无",
              int 方向 = 1) {
    // 说明 also fills 给豆类型, so the word passed first settles both how the hit is labelled and which
    // kind of point gain it counts as.
    return 行{.说明 = 说明, .给豆类型 = 说明, .伤害 = 伤害, .强度 = 1, .跟随 = "不跟随", .dx = dx, .宽 = 宽, .深 = 深, .持续 = 0.2f,
            .高度 = {false, 0, 高}, .浮空 = 空, .站立 = 站, .躺地 = 躺, .击退 = {"水平击退", 1, 速度, 阻力}, .卡肉 = 卡, .音效 = 音,
            .火花 = 火, .击退方向 = 方向, .命中滤镜 = 滤镜, .命中回调 = 回调};
}

// Shared by both pillar boxes. 命中回调 compares against the same text written out in full, so a
// change here must be made there too.
constexpr const char* k变紫 = "Wolstrin光柱命中变紫";

// E1 .. E9
constexpr 行 kE1 = E("一技能", 100, -1, 12, 2.3f, 18, 浮(0, "地面受击1"), 僵(1.5f, "地面受击1"), 浮(0, "地面受击1"), 20, 10,
                     0.1f, 0, {}, "暂无", k变紫);
constexpr 行 kE2 = E("一技能", 130, 0, 12, 2.5f, 18, 僵(0.6f, "地面受击2"), 僵(0.6f, "地面受击2"), 僵(0.6f, "地面受击2"), 15, 10,
                     0.05f, 1, {"自定义", 1}, "暂无", k变紫);
// The first of two strikes: a weak launch of 4 keeps the target near the pillar for kE4, which
// throws it with 13 to 15. These two rows are the only ones to pass -1 as the knock-back
// direction.
constexpr 行 kE3 = E("奥义", 100, 2, 16, 3, 18.5f, 飞(4), 飞(4), 飞(4), 10, 6, 0.1f, 5, {"自定义", 0}, "闪紫",
                     "Wolstrin奥义光柱命中变紫", -1);
constexpr 行 kE4 = E("奥义", 200, 2, 16, 3, 18.5f, 飞(13), 飞(15), 飞(15), 20, 10, 0.15f, 2, {"自定义", 1}, "闪白",
                     "Wolstrin命中闪白", -1);
// The fires follow the same pattern, a low lift first and a strong launch after. With no callback
// named, this row neither colours the target nor pays energy.
constexpr 行 kE5 = E("一技能", 100, 0, 13, 2.5f, 8.5f, 浮(2), 浮(2), 浮(2), 10, 10, 0.05f, 0, {"打击", 1});
constexpr 行 kE6 = E("一技能", 160, 1, 14, 3, 10, 飞(12), 飞(13), 飞(13), 20, 10, 0.1f, 1, {"自定义", 1});
constexpr 行 kE7 = E("一技能", 110, 0, 13, 2.5f, 10, 浮(3), 浮(3), 浮(3), 10, 10, 0.05f, 0, {"自定义", 0});
constexpr 行 kE8 = E("一技能", 150, 0, 15, 3, 12.5f, 飞(15), 飞(17), 飞(17), 20, 10, 0.15f, 4, {"自定义", 1}, "暂无",
                     "Wolstrin技能命中增加能量1");
constexpr 行 kE9 = E("一技能", 110, 0, 12, 3, 12, 飞(10), 飞(11), 飞(11), 15, 10, 0.1f, 3, {"斩击", 2});

const 帧事件行<特> k帧表[] = {
    {"Wolstrin光柱", 1, [](特& s) { s.播放音效(0); s.播放音效(6); s.生成攻击框(kE1); 抖动("上下", 1); }},
    {"Wolstrin光柱", 2, [](特& s) { s.生成攻击框(kE2); }},
    {"Wolstrin奥义光柱", 0, [](特& s) { s.播放音效(1); s.播放音效(5); s.生成攻击框(kE3); 抖动("上下", 3); }},
    {"Wolstrin奥义光柱", 1, [](特& s) { s.生成攻击框(kE4); 抖动("定格", 2); }},
    {"Wolstrin落地火", 0,
     [](特& s) {
         s.播放音效(2);
         s.播放音效(4);
         s.播放音效(5);
         s.生成攻击框(kE5);
         抖动("上下", 1);
     }},
    {"Wolstrin落地火", 1, [](特& s) { s.生成攻击框(kE6); 抖动("上下", 3); }},
    {"Wolstrin起飞火", 0,
     [](特& s) {
         s.播放音效(3);
         s.播放音效(4);
         s.播放音效(6);
         s.播放音效(7);
         s.生成攻击框(kE7);
         抖动("上下", 1);
     }},
    {"Wolstrin起飞火", 1, [](特& s) { s.生成攻击框(kE8); 抖动("上下", 3); }},
    {"Wolstrin起飞火", 11, [](特& s) { s.生成攻击框(kE9); 抖动("上下", 2); }},
};

}  // namespace

// A pooled pillar starts every use without the fighter of an earlier one.
void Wolstrin特效脚本::OnEnable() {
    攻击特效脚本::OnEnable();
    Wolstrin = nullptr;
}

// The same label numbers recur in several clips, so the animator's current state has to complete
// the key.
void Wolstrin特效脚本::B动画事件(int 触发帧) {
    engine::Animator* animator = 特效动画.Get();
    if (!animator) return;
    执行帧事件<特>("Wolstrin特效帧表", k帧表, *this, animator->CurrentStateName(), 触发帧);
}

void Wolstrin特效脚本::变紫(Character* 目标, float 时间) {
    if (!目标) return;
    if (engine::SpriteView* sprite = 目标->角色贴图.Get()) {
        // The colour is written first and 命中滤镜 then starts the timed flash. A target without a
        // sprite skips the colouring but still gets that call.
        sprite->material.SetFloat("_FlashAmount", 0.75f);
        sprite->material.SetColor("_FlashColor", engine::Color{0.65f, 0, 1, 1});
    }
    目标->命中滤镜(时间);
}

void Wolstrin特效脚本::命中回调(const std::string& 回调效果, Character*, Character* 命中目标) {
    // The effect may outlive its link to the fighter, so each payment checks owner first; the
    // colouring does not need it.
    Character* owner = 绑定角色.Get();
    if (回调效果 == "Wolstrin光柱命中变紫") {
        变紫(命中目标, 2);
        // Paid per reported hit. A target struck once by both boxes of all six pillars brings 12 ×
        // 0.5 = 6 energy.
        if (owner) owner->当前能量 += 0.5f;
    } else if (回调效果 == "Wolstrin奥义光柱命中变紫") {
        变紫(命中目标, 1);
    } else if (回调效果 == "Wolstrin命中闪白") {
        变紫(命中目标, 1);
        // Looks the fighter up through the owner, because the field Wolstrin is filled only for
        // the skill's row of pillars and this callback belongs to the large one.
        Istovar* fighter = owner ? owner->gameObject()->GetComponentInChildren<Istovar>(true) : nullptr;
        if (fighter) fighter->开启滤镜("Wolstrin滤镜5");
    } else if (回调效果 == "Wolstrin技能命中增加能量1") {
        if (owner) owner->当前能量 += 2;
    }
}
