// Stages and actions of Character: the stage switch, the end of an attack, the follow-up windows
// that clip events open, the expert opponent's facing lock, the scroll, summon, ultimate and
// substitution actions, the stop and the shared second strike.
#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>

#include "engine/Animator.h"
#include "engine/Assert.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "fighter/Character.h"
#include "fighter/Character内部.h"
#include "fighter/基础阶段.h"
#include "fighter/攻击框行.h"
#include "fighter/状态名.h"

using engine::Vec2;
using engine::Vec3;
using namespace 角色内部;

namespace {

// A float as the log shows it: shortest form, no trailing zeros.
std::string FloatText(float v) {
    std::ostringstream out;
    // The stream's default precision keeps six significant digits, so 1.2345678 prints as 1.23457.
    out << v;
    return out.str();
}

}  // namespace

// ---- stages and follow-up windows -------------------------------------------------------------

void Character::攻击转阶段(const std::string& 状态, const std::string& 动画, int 动画帧) {
    // This must come first: it compares the new stage with 攻击状态 and reads the follow-up windows,
    // both overwritten below.
    记录出招(状态);
    // While this is above 0, 攻击结束 does not end the stage and 后摇移动可接 opens nothing, so a late event
    // of the previous clip cannot cut the new stage short.
    攻击转阶段保护计时 = 0.1f;
    攻击状态 = 状态;
    是否冲刺 = false;
    移动可接 = 一技能可接 = 二技能可接 = 奥义可接 = 秘卷通灵可接 = 普攻可接 = 组合技可接 = false;
    if (engine::Animator* animator = 角色动画.Get()) {
        INKSTORM_ASSERT(animator->HasState(动画), 角色名称 + ": stage " + 状态 + " plays clip " + 动画 + ", which its clips lack");
        animator->Play(动画);
        // Play takes a fraction of the clip: frame 6 at 12 frames per second is 0.5 seconds, which
        // in a 2 second clip is 0.25.
        if (engine::ClipPtr clip = animator->FindClip(动画))
            animator->Play(动画, 0, static_cast<float>(动画帧) / clip->frameRate / clip->length);
    }
    // The input turns the fighter first, so the expert opponent's lock has the last word on the
    // facing.
    角色翻转();
    极难以上人机锁定攻击朝向();
}

void Character::攻击转阶段(const std::string& 状态, const std::string& 动画, int 动画帧, bool 翻转) {
    记录出招(状态);
    (void)翻转;  // callers pass false; the facing is left alone either way
    攻击转阶段保护计时 = 0.1f;
    攻击状态 = 状态;
    是否冲刺 = false;
    移动可接 = 一技能可接 = 二技能可接 = 奥义可接 = 秘卷通灵可接 = 普攻可接 = 组合技可接 = false;
    if (engine::Animator* animator = 角色动画.Get()) {
        INKSTORM_ASSERT(animator->HasState(动画), 角色名称 + ": stage " + 状态 + " plays clip " + 动画 + ", which its clips lack");
        // Must be read before Play replaces it: the start fraction below uses this clip's frame
        // rate and length. With no clip playing, the new one starts without an offset.
        engine::ClipPtr current = animator->CurrentClip();  // the clip playing when the stage changes
        animator->Play(动画);
        if (current) animator->Play(动画, 0, static_cast<float>(动画帧) / current->frameRate / current->length);
    }
}

void Character::攻击结束() {
    移动可接 = false;
    // A fighter that has left the battle is moved away to x -99 once its exit stage ends; this
    // does not wait for the protection timer.
    if (是否脱战 && 状态是(攻击状态, 基础阶段::退场))
        if (engine::Transform* base = 底座位置.Get()) base->SetPosition(Vec3(-99, 0, 0));
    if (!状态是(攻击状态, 基础阶段::无) && 攻击转阶段保护计时 <= 0) {
        普攻可接 = 组合技可接 = 一技能可接 = 二技能可接 = 奥义可接 = 秘卷通灵可接 = false;
        // Gives back the level that an action may have raised to 3: both flags give 3, 是否霸体 alone
        // 2, and a shield without it 0.
        霸体等级 = 是否霸体 && 是否护盾 ? 3 : (是否霸体 ? 2 : 0);
        攻击状态 = 基础阶段::无;
    }
}

void Character::后摇一技能可接(int a) { 一技能可接 = a != 0; }
void Character::后摇二技能可接(int a) { 二技能可接 = a != 0; }
void Character::后摇双技能可接(int a) { 一技能可接 = 二技能可接 = a != 0; }
void Character::后摇奥义可接(int a) { 奥义可接 = a != 0; }
void Character::后摇秘卷通灵可接(int a) { 秘卷通灵可接 = a != 0; }
void Character::后摇移动可接(int a) {
    // Only 1 opens this window, and no value closes it; the next stage switch or 攻击结束 does.
    if (a == 1 && 攻击转阶段保护计时 <= 0) 移动可接 = true;
}
void Character::后摇可接(int a) { 一技能可接 = 二技能可接 = 奥义可接 = 秘卷通灵可接 = a != 0; }
void Character::前摇组合技可接(int a) { 组合技可接 = a != 0; }
void Character::普攻下一段可接(int a) { 普攻可接 = a != 0; }

void Character::极难以上人机锁定攻击朝向() {
    操作接口* controls = Controls();
    // The controller's handle is resolved before it is queried, and difficulties up to 2 keep the
    // facing their input gave.
    if (!controls || !Live(人机控制器) || !controls->人机启用(人机控制器) ||
        static_cast<int>(controls->人机难度(人机控制器)) <= 2)
        return;
    Character* target = controls->锁定目标(人机控制器);
    if (!target || target == this || !target->底座位置 || !底座位置) return;
    if (target->是否死亡 || target->是否脱战) return;
    float dx = target->底座位置->position().x - 底座位置->position().x;
    // Almost level with the target, the sign of dx would flip on tiny movements, so the facing
    // stays.
    if (std::fabs(dx) <= 0.05f) return;
    设置朝向(dx > 0 ? 1 : -1);
}

// ---- actions --------------------------------------------------------------------------------

namespace {
std::string ScrollClip(const Character& c) {
    if (c.是否双形态受击 && !状态是(c.特殊形态, "暂无")) return "秘卷通灵（" + c.特殊形态 + "）";
    return "秘卷通灵";
}
}  // namespace

void Character::使用秘卷() {
    秘卷接口* service = 秘卷接口::当前();
    // A free fighter, or one whose follow-up window is open, enters a stage of its own; one being
    // hit, but not grabbed, only calls the service and keeps its current stage. Neither branch
    // starts the cooldown here.
    if (受击状态 == "无" && (状态是(攻击状态, 基础阶段::无) || 秘卷通灵可接) && 秘卷冷却计时 <= 0 && !是否时停) {
        攻击转阶段(基础阶段::秘卷, ScrollClip(*this), 0);
        霸体等级 = 3;
        落地();
        急停();
        if (service) service->秘卷(绑定秘卷, this);
    } else if (受击状态 != "无" && 受击状态 != "抓取" && 秘卷冷却计时 <= 0 && !是否时停) {
        if (service) service->受击秘卷(绑定秘卷, this);
    }
}

void Character::使用通灵() {
    秘卷接口* service = 秘卷接口::当前();
    // The follow-up window is shared with 使用秘卷, but the cooldown is separate.
    if (受击状态 == "无" && (状态是(攻击状态, 基础阶段::无) || 秘卷通灵可接) && 通灵冷却计时 <= 0 && !是否时停) {
        攻击转阶段(基础阶段::通灵, ScrollClip(*this), 0);
        霸体等级 = 3;
        落地();
        急停();
        if (service) service->通灵(绑定通灵, this);
    } else if (受击状态 != "无" && 受击状态 != "抓取" && 通灵冷却计时 <= 0 && !是否时停) {
        if (service) service->受击通灵(绑定通灵, this);
    }
}

void Character::使用奥义() {
    // Four points are the entry price, yet the use spends all of them: 6 points also drop to 0.
    if (当前奥义点数 < 4 || 受击状态 != "无" || 是否时停) return;
    if (!状态是(攻击状态, 基础阶段::无) && !奥义可接) return;
    攻击转阶段("奥义", "奥义", 0);
    当前奥义点数 = 0;
    落地();
    霸体等级 = 3;
}

void Character::使用替身() {
    // A substitution is an escape from a hit, so it needs a hit state other than a grab or death.
    if (受击状态 == "抓取" || 受击状态 == "无" || 受击状态 == "死亡") return;
    if (是否时停 || 当前奥义点数 <= 0 || 替身冷却计时 > 0) return;
    替身();
}

void Character::替身() {
    // This move does not pass through 攻击转阶段, so it does its own counting; the changed number also
    // tells 按下 that a move began.
    ++出招序号;
    if (按下层数 == 0) ++出招次数.替身;  // a press counts its own
    进行中出招 = 出招种类::替身;
    是否吸附 = 是否冲刺 = 是否击退 = 是否跳跃 = false;
    替身冷却计时 = std::max(替身冷却, 0.5f);
    当前奥义点数 -= 1;

    // Earlier layers are replaced, not stacked: three layers and a running timer become one
    // untimed layer.
    if (无敌持续计时 > 0) 无敌持续计时 = 0;
    无敌层数 = 1;
    是否无敌 = true;
    // Until this runs out, 解除全部无敌 leaves the sprite half transparent.
    替身无敌计时 = 替身无敌延长时间 + 1.8f;

    攻击状态 = 基础阶段::替身;
    受击动画("替身");
    秘卷通灵可接 = 普攻可接 = 移动可接 = 一技能可接 = 二技能可接 = 奥义可接 = false;
    角色透明(0.5f);
    受击状态 = "无";

    engine::Transform* base = 底座位置.Get();
    if (替身特效 && base) {
        Vec3 p = base->position();
        生成纯特效({.特效 = 替身特效.Get(), .生成位置 = Vec2(p.x, p.y), .水平方向 = static_cast<int>(攻击方向.x), .动画 = "替身特效", .绑定角色 = this});
    }

    // The protection gathered in the combo is dropped, so the next hits build it up from 0 again.
    保护值免伤率 = 0;
    扫地保护值 = 0;
    是否首次击飞 = true;
    是否可弹地 = true;
    浮空保护值 = 0;
    浮空保护等级 = 0;
    if (面板接口* hud = Hud()) hud->保护值UI更新(this, 阵营of(角色控制方), 0);

    std::string opposite;
    if (状态是(角色归属, "己方")) opposite = "敌方";
    else if (状态是(角色归属, "敌方")) opposite = "己方";
    else return;
    if (!base) return;

    Vec3 own = base->position();
    // 100 is both the search limit and the mark for nobody found. Only the horizontal distance
    // ranks opponents, those more than 3.2 apart vertically are skipped, and on a tie the later
    // one wins.
    float best = 100;
    Vec3 targetPoint;
    int facing = 0;
    for (Character* other : world()->FindObjectsOfType<Character>()) {
        if (other == this || other->角色归属 != opposite || !other->底座位置) continue;
        Vec3 q = other->底座位置->position();
        float dx = std::fabs(q.x - own.x);
        float dy = std::fabs(q.y - own.y);
        if (dx <= best && dy <= 3.2f) {
            best = dx;
            targetPoint = q;
            facing = static_cast<int>(other->攻击方向.x);
        }
    }
    if (状态是(角色归属, "己方")) engine::Log::Info("替身距离:" + FloatText(best));

    engine::Transform* sprite = 角色位置.Get();
    if (best < 10) {
        // Lands 1.5 behind the opponent's back: one at x 4 facing right (1) gives 2.5, one facing
        // left (-1) gives 5.5. The facing is then copied, so the fighter looks at that back.
        base->SetPosition(Vec3(targetPoint.x - 1.5f * facing, targetPoint.y, 0));
        if (sprite) {
            Vec3 b = base->position();
            // The sprite joins the base, which ends any height above it, but keeps its own z.
            sprite->SetPosition(Vec3(b.x, b.y, sprite->position().z));
        }
        if (facing == -1) 设置朝向(-1);
        else if (facing == 1) 设置朝向(1);
    } else if (sprite) {
        // With no opponent within 10, the fighter stays at its own base and only the sprite comes
        // down to it.
        sprite->SetPosition(base->position());
    }
}

void Character::急停() {
    是否冲刺 = false;
    冲刺阻力 = 0;
    冲刺速度 = Vec2();
    冲刺距离 = 0;
    // The dash origin moves to the present x, so the distance covered counts from 0.
    if (角色位置) 当前冲刺距离 = 角色位置->position().x;
}

void Character::切换攻击() {
    // The attack box follows the base, so without one neither the box nor the shake is made.
    if (!底座位置) return;
    // The row holds separate reactions for a target in the air, standing or lying down, so one box
    // serves all three.
    生成攻击框(攻击框行{.说明 = "普攻2段", .给豆类型 = "通灵", .伤害 = 150, .跟随 = "跟随底座", .宽 = 7, .深 = 2,
                        .持续 = 0.15f, .高度 = {.高 = 6}, .浮空 = {"击飞", 8, "空中受击2"},
                        .站立 = {"僵直", 1.3f, "地面受击2"}, .躺地 = {"击飞", 12, "空中受击2"},
                        .击退 = {"水平击退", 1, 10, 15}, .卡肉 = 0.1f, .抖动 = {"单次", 2}, .火花 = {"打击", 7}});
    if (战斗接口* director = Director()) director->屏幕抖动("上下", 1);
}
