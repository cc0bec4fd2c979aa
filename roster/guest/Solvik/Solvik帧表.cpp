// Solvik's frame script: its own normal-attack boxes, the familiar's moves, the time-stop objects,
// the backdrops, the time stops, camera work and the revive roll.
#include <cmath>
#include <string>

#include "battle/战斗通用事件.h"
#include "battle/显示UI脚本.h"
#include "battle/镜头效果.h"
#include "engine/Camera.h"
#include "engine/World.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "fighter/帧事件表.h"
#include "fighter/攻击框行.h"
#include "roster/guest/Solvik/Solvik.h"
#include "roster/guest/Solvik/Solvik特效脚本.h"
#include "state/RadialBlur.h"

namespace {

using 行 = 攻击框行;
using 效 = 攻击框行::状态效果;
using S = Solvik;

// Every box of this fighter: strength 0, "普攻", follows the base, kb strength 0, spark "打击", and
// the energy callback.
constexpr 行 B(const char* 说明, float dx, float 宽, float 高, float 持续, int 伤害, 效 空, 效 站, 效 躺, float 速度, float 阻力,
              攻击框行::吸附参数 吸, float 卡, float 自卡, 攻击框行::抖动参数 抖, int 音, int 火) {
    return 行{.说明 = 说明, .给豆类型 = "普攻", .伤害 = 伤害, .强度 = 0, .跟随 = "跟随底座", .dx = dx, .宽 = 宽, .深 = 1.5f, .持续 = 持续,
            .高度 = {false, 0, 高}, .浮空 = 空, .站立 = 站, .躺地 = 躺, .击退 = {"水平击退", 0, 速度, 阻力}, .卡肉 = 卡, .自身卡肉 = 自卡,
            .抖动 = 抖, .音效 = 音, .火花 = {"打击", 火}, .被抓 = {"暂无", 0, "受击动作"}, .破抓标志 = "", .吸附 = 吸,
            .命中回调 = "Solvik普攻增加能量条"};
}
constexpr 效 飞(float a) { return {"击飞", a, "空中受击1"}; }
constexpr 攻击框行::吸附参数 无吸{"暂无", 0, 0, 0};

constexpr 行 k普1 = B("普攻1段", 1, 4.4f, 4.5f, 0.15f, 140, 飞(4), {"僵直", 0.78f, "地面受击1"}, {"暂无", 0, "受击动作"}, 20, 7,
                      无吸, 0, 0, {"单次", 1}, 13, 1);
constexpr 行 k普2 = B("普攻2段", 0.5f, 6.7f, 7.2f, 0.1f, 50, 飞(4.5f), {"僵直", 0.8f, "地面受击2"}, {"暂无", 8, "空中受击1"}, 12,
                      5, {"水平吸附", 2, 0.1f, 10}, 0.1f, 0, {"单次", 1}, 14, 5);
// Row 0 goes out at event 1 of the stage and row 1 at event 2. The first pulls the target in and
// merely staggers a standing one, which keeps it near for the second; that one pulls nothing and
// launches an airborne target at 8 instead of floating it at 1.5.
constexpr 行 k普3[] = {
    B("普攻3段", 2, 10, 5.5f, 0.1f, 80, {"浮空", 1.5f, "空中受击1"}, {"僵直", 0.5f, "地面受击1"}, 飞(3.5f), 10, 10,
      {"水平吸附", 1.3f, 0.1f, 20}, 0, 0, {"两次", 1}, 13, 5),
    B("普攻3段", 2, 9, 5.5f, 0.1f, 100, 飞(8), {"僵直", 0.68f, "地面受击1"}, 飞(3.5f), 10, 10, 无吸, 0.1f, 0, {"两次", 1}, 13, 5),
};
constexpr 行 k普4 = B("普攻3段", 1, 6.5f, 5.5f, 0.1f, 170, 飞(8), 飞(9), 飞(9), 20, 5, 无吸, 0.2f, 0.1f, {"单次", 2}, 16, 5);

float F(const S& s) { return static_cast<float>(s.朝向()); }
// Offsets are written as if the fighter faced right, and F flips x for the other side. With the
// base at x 10 and facing left, 前(s, 3, 0) gives x 7.
engine::Vec2 前(const S& s, float x, float y) {
    const engine::Vec3 b = s.底座();
    return {b.x + x * F(s), b.y + y};
}
using 镜头效果::抖动;

// Close-up (1, 3) from the sprite with the limits 2, 2.
void 特写(S& s, float t, float z) {
    if (战斗通用事件* d = 战斗通用事件::Instance.Get()) {
        const engine::Vec3 p = s.精灵();
        d->镜头特写限位({p.x + F(s), p.y + 3, 0}, 15, t, z, 30, 2, 2);
    }
}
void 字幕(const char* text) {
    if (显示UI脚本* hud = 显示UI脚本::Instance.Get()) hud->字幕显示(text, 2);
}
void 背景(S& s, engine::Vec2 at, const char* clip) {
    if (const engine::GameObject* tpl = s.通用特效(2)) s.生成纯特效({.特效 = tpl, .生成位置 = at, .水平方向 = s.朝向(), .动画 = clip,
                                                            .绑定角色 = &s});
}
// A point relative to the nearest opponent N, or nullptr's fallback.
bool 敌方点(S& s, float x, float y, engine::Vec2& out, float* dx = nullptr, float* dy = nullptr) {
    // On false, out, dx and dy are left untouched, so a caller needs its own fallback point. The
    // distances run from base to base and ignore the offset: with the fighter at x 4 facing right
    // and the opponent at x 10, x = -0.5 gives the point 9.5 but dx = 6.
    Character* n = s.追踪最近敌方();
    if (!n || !n->底座位置) return false;
    const engine::Vec3 p = n->底座位置->position(), b = s.底座();
    out = {p.x + x * F(s), p.y + y};
    if (dx) *dx = std::fabs(p.x - b.x);
    if (dy) *dy = std::fabs(p.y - b.y);
    return true;
}

void 起搏(S& s) {
    s.播放音效(25);
    // Raises the rate that 掷骰 reads at event 2 of the same clip; from 0, two beats make it 50.
    s.复活成功率 += 25;
    特写(s, 0.5f, 0.7f);
    镜头效果::波动(0.4f, 200);
    抖动("单次", 1);
    s.播放音效(0);
}

void 掷骰(S& s) {
    engine::Log::Info("复活成功率：" + std::to_string(s.复活成功率));
    const int roll = engine::Random::Range(0, 100);
    engine::Log::Info("随机数：" + std::to_string(roll));
    // A tie revives: at a rate of 25, a roll of 25 succeeds and 26 fails. A failed roll asks for
    // the pacemaker stage again and returns, so none of the recovery below runs; event 3 of that
    // clip is where death is carried out.
    if (roll > s.复活成功率) {
        s.攻击转阶段("Irvolm起搏器", "Irvolm起搏器", 0, false);
        return;
    }
    if (RadialBlur* blur = RadialBlur::OnMainCamera()) {
        blur->是否启用 = false;
        blur->反色(0.3f);
    }
    抖动("上下", 2);
    s.播放音效(3);
    s.攻击转阶段("复活成功", "复活成功", 0);
    // 15 % of full health, cut to a whole number: 1250 gives 187, not 187.5.
    s.血量回复(static_cast<int>(static_cast<float>(s.总血量) * 0.15f));
    字幕("心跳还在，这一局还没完！");
    s.当前能量 += 99;
    s.特殊形态 = "强化普攻";
}

void 普攻五段(S& s) {
    s.播放音效(5, 6);
    engine::Vec2 near, far;
    float dx = 0, dy = 0;
    const bool hasN = 敌方点(s, -0.5f, 0, near, &dx, &dy);
    // A familiar in play is reused. It jumps to 0.5 back from the opponent along the fighter's
    // facing if that one is less than 4 away across and 2 up or down, and otherwise strikes from
    // where it stands. Following is switched off before the clip changes so that it stays at its
    // spot; the idle clips switch it on again.
    if (Solvik特效脚本* familiar = s.当前Irvolm()) {
        if (hasN && dx < 4 && dy < 2) familiar->底座变换()->SetPosition({near.x, near.y, 0});
        familiar->Irvolm跟随 = false;
        familiar->Solvik动画转("Solvik普攻5a", 0);
        return;
    }
    // A new familiar may reach further, up to 6 across, and appears 1 beyond the opponent along
    // the fighter's facing. The point far is filled within this test, so the other branch cannot
    // use it and takes 3 ahead of the base.
    if (hasN && dx < 6 && dy < 2 && 敌方点(s, 1, 0, far)) s.时灵("Solvik普攻5a", far, false);
    else s.时灵("Solvik普攻5a", 前(s, 3, 0), false);
}

// Event 1 of "二技能长按2段": the fighter turns toward the pinned opponent (else the nearest one)
// and stands 8 before it; with neither it stays where it is.
void 长按二段瞬移(S& s) {
    Character* e = s.长按抓取目标.Get();
    if (!e || e->当前血量 < 1 || !e->底座位置) e = s.追踪最近敌方();
    if (!e || !e->底座位置 || !s.底座位置) return;
    const engine::Vec3 p = e->底座位置->position(), b = s.底座();
    // The turn must come before the move, since F(s) below reads the new facing and puts the
    // fighter on the side it came from: with the opponent at x 20, a fighter at x 5 lands at 12
    // and one at x 30 lands at 28. At equal x the facing is kept.
    if ((p.x > b.x && s.攻击方向.x < 0) || (p.x < b.x && s.攻击方向.x > 0)) s.自身翻转();
    s.底座位置->SetPosition({p.x - 8 * F(s), p.y, 0});
}

void 奥义时停(S& s) {
    字幕("时间，由我来停下。");
    s.刷新技能图标(1, 3, 4);
    // Both cooldowns are cleared so that the skills are ready at once for their time-stop
    // variants.
    s.技能冷却("二技能", 0);
    s.技能冷却("一技能", 0);
    s.播放音效(43, 44);
    s.播放音效(14, 13);
    s.播放音效(17);
    if (engine::GameObject* a = s.气焰.Get()) a->SetActive(false);
    if (engine::GameObject* a = s.气焰2.Get()) a->SetActive(true);
    // The 5 given to the ending routine equals the sum of the two values passed to 时停 below, 4.4
    // and 0.6, so a change to one has to be weighed against the others.
    s.StartRoutine(s.时停结束(5));
    s.时停(4.4f, 0.6f);
    s.定时无敌(0.8f);
    s.是否启动时停 = true;
    engine::Vec3 cam = s.精灵();
    // The stand-in camera of a world without one belongs to no object: it sits at the origin.
    if (const engine::Camera* c = s.world() ? engine::Camera::FirstActive(*s.world()) : nullptr) cam = c->transform()->position();
    else cam = {0, 0, 0};
    背景(s, {cam.x - 8 * F(s), cam.y}, "Solvik奥义特写");
    s.时灵("Irvolm时停", 前(s, 3, 0), true);
}

const 帧事件行<S> k帧表[] = {
    {"Irvolm起搏器", 0,
     [](S& s) {
         特写(s, 3, 0.8f);
         镜头效果::径向模糊(5, 1.6f);
     }},
    {"Irvolm起搏器", 1, [](S& s) { 起搏(s); }},
    {"Irvolm起搏器", 2, [](S& s) { 掷骰(s); }},
    {"Irvolm起搏器", 3,
     [](S& s) {
         s.收回Irvolm();
         s.角色死亡();
     }},
    {"复活成功", 1, [](S& s) { s.时停(1.5f); }},
    {"子技能1段", 1,
     [](S& s) {
         s.时停物件("强化时停");
         s.特殊形态 = "强化普攻";
         s.播放音效(17);
         s.时停(0.8f, 0.4f);
         特写(s, 0.7f, 0.8f);
         抖动("两次", 1);
     }},
    {"子技能1段", 2, [](S&) { 字幕("现在才是真正的开始。"); }},
    {"出场", 1, [](S& s) { s.播放音效(11, 12); }},
    {"彩蛋出场", 0, [](S& s) { s.播放音效(36, 42); }},
    {"主动替身防反", 0, [](S& s) { s.时灵("Solvik主动替身防反", 前(s, 3, 0), true); }},
    {"主动替身防反", 1, [](S& s) { s.播放音效(5, 40); }},
    {"主动替身防反成功", 0,
     [](S& s) {
         s.当前能量 += 50;
         s.播放音效(46);
         s.播放音效(18, 19);
         s.播放音效(14, 13);
         s.播放音效(17);
         s.时停(0.3f, 0.3f);
         s.时停物件("小时停");
     }},
    {"主动替身防反成功", 1,
     [](S& s) {
         s.播放音效(33, 39);
         engine::Vec2 at;
         if (!敌方点(s, -0.5f, 0, at)) at = 前(s, 3, 0);
         s.时灵("Solvik主动防反成功", at, true);
     }},
    {"强化普攻1", 0,
     [](S& s) {
         s.播放音效(1);
         // A familiar already out is switched over and moved 3 ahead, except in the state 强化普攻1原地,
         // where it starts from its own place. With none out, a new one appears at the fighter's
         // base.
         if (s.当前Irvolm()) s.时灵("Solvik强化普攻1a", 前(s, 3, 0), s.攻击状态 != "强化普攻1原地");
         else s.时灵("Solvik强化普攻1a", 前(s, 0, 0), false);
     }},
    {"强化普攻2", 0, [](S& s) { s.播放音效(2); s.时灵("Solvik强化普攻2a", 前(s, 3.5f, 0), false); }},
    {"强化普攻3", 0, [](S& s) { s.播放音效(8); s.时灵("Solvik强化普攻3a", 前(s, 3.5f, 0), false); }},
    {"强化普攻4", 0, [](S& s) { s.播放音效(4); s.时灵("Solvik强化普攻4a", 前(s, 3.5f, 0), false); }},
    {"强化普攻5", 0, [](S& s) { s.播放音效(24); s.时灵("Solvik强化普攻5a", 前(s, 3.5f, 0), false); }},
    {"一技能接普攻", 0, [](S& s) { s.播放音效(24); s.时灵("Solvik一技能接普攻", 前(s, 3.5f, 0), false); }},
    {"普攻1段", 1, [](S& s) { s.播放音效(1); s.水平冲刺(1.2f, 30, 35); s.生成攻击框(k普1); }},
    {"普攻2段", 0, [](S& s) { s.水平冲刺(1, 25, 30); s.生成攻击框(k普2); s.播放音效(2); }},
    {"普攻3段", 0, [](S& s) { s.播放音效(3); s.水平冲刺(1.5f, 25, 30); }},
    {"普攻3段", 1, [](S& s) { s.生成攻击框(表行(k普3, 0)); }},
    {"普攻3段", 2, [](S& s) { s.生成攻击框(表行(k普3, 1)); }},
    {"普攻4段", 1, [](S& s) { s.水平冲刺(2.2f, 30, 20); s.播放音效(2); s.生成攻击框(k普4); }},
    {"普攻5段", 0, [](S& s) { 普攻五段(s); }},
    {"时停一技能奥义", 0, [](S& s) { s.播放音效(29, 30); s.时灵("Solvik时停1技能", 前(s, 3, 0), false); }},
    {"一技能1段", 2,
     [](S& s) {
         s.播放音效(34, 35);
         // The short and the long form share this clip, so the attack state tells them apart; in
         // another state the event plays its sound and brings out no familiar.
         if (s.攻击状态 == "一技能1段") s.时灵("Solvik一技能一段", 前(s, 0, 0), false);
         else if (s.攻击状态 == "一技能1段长") s.时灵("Solvik一技能一段长按", 前(s, 0, 0), false);
     }},
    {"二技能1段", 0,
     [](S& s) {
         s.播放音效(8);
         if (s.在强化()) s.时灵("Solvik二技能一段长按", 前(s, -1, 0), false);
         else s.时灵("Solvik二技能一段", 前(s, 0, 0), false);
     }},
    {"二技能1段", 1, [](S& s) { s.Solvik二技能一段长按抓取是否命中 = false; }},
    {"二技能2段", 0, [](S& s) { s.播放音效(6, 7); s.时灵("Solvik二技能2段", 前(s, 2, 0), false); }},
    {"二技能2段", 1,
     [](S& s) {
         // The flag is cleared at event 1 of the first stage, so a catch from an earlier use
         // cannot lead into the long stage. Without a catch the ordinary second stage plays on.
         if (!s.Solvik二技能一段长按抓取是否命中) return;
         s.时停(1.2f);
         s.Solvik二技能一段长按抓取是否命中 = false;
         s.二技能2段可接计时 = 0;
         s.技能冷却("二技能", 11);
         s.攻击转阶段("二技能长按2段", "二技能长按2段", 0);
     }},
    {"二技能长按2段", 0, [](S& s) { s.播放音效(9, 10); s.播放音效(45); s.水平冲刺(4.5f, 10, 25); }},
    {"二技能长按2段", 1, [](S& s) { 长按二段瞬移(s); }},
    {"二技能长按2段", 2, [](S& s) { s.播放音效(26); s.时灵("Solvik二技能二段长按", 前(s, 3, 0), false); }},
    {"二技能长按2段", 3, [](S& s) { s.水平冲刺(0, 0, 0); 背景(s, 前(s, 0, 1), "Solvik背景"); }},
    {"时停二技能奥义", 0, [](S& s) { s.水平冲刺(7, 11, 0); }},
    {"时停二技能奥义", 1, [](S& s) { s.时灵("Solvik时停2技能", 前(s, 3, 0), true); }},
    {"时停二技能奥义", 2, [](S& s) { s.播放音效(31, 32); }},
    {"奥义", 0, [](S& s) { 奥义时停(s); }},
    {"奥义", 1, [](S& s) { 背景(s, {0, 0}, "Solvik奥义背景"); s.时停物件("时停"); }},
};

}  // namespace

void Solvik::A动画事件(int 触发帧) {
    // The base handler runs first; 当前动画名 is read after it returns, so the lookup goes by the clip
    // set at that moment.
    Character::A动画事件(触发帧);
    执行帧事件<Solvik>("Solvik帧表", k帧表, *this, 当前动画名, 触发帧);
}
