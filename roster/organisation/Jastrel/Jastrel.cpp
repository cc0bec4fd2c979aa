/*
 * Runs a fighter who can submerge, using two pools and a steered shark that live as separate
 * effect objects. 特殊形态 holds the dive and 潜水计数 its clock of up to 3 s; the handlers read both the
 * dive and the pools to choose between a fresh skill, travel to a pool and surfacing. Update
 * counts the clocks down, works out whether the fighter is inside a pool, and finally carries out
 * any travel in progress. Pools and shark are reached through accessors that return null once the
 * object is out of use.
 */
#include "roster/organisation/Jastrel/Jastrel.h"

#include <cmath>

#include "battle/显示UI脚本.h"
#include "control/人机控制脚本.h"
#include "engine/Animator.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "roster/organisation/Jastrel/Jastrel特效脚本.h"
#include "summon/秘卷通灵功能.h"
#include "fighter/子物体.h"
#include "fighter/角色面板.h"

ENGINE_REGISTER_COMPONENT(Jastrel);

namespace {

// Whether the pooled effect `e` is out of its pool for `owner`.
Jastrel特效脚本* 有效(const engine::Ref<Jastrel特效脚本>& ref, const Jastrel* owner) {
    // A live pointer is not enough: an object put back in its pool still exists and may later
    // serve another fighter, so the root must be active and the owner must match.
    Jastrel特效脚本* e = ref.Get();
    if (!e) return nullptr;
    const engine::GameObject* root = e->特效底座.Get();
    return root && root->activeInHierarchy() && e->绑定角色.Get() == owner ? e : nullptr;
}

// The limits are exclusive: 5.9 to the side counts as inside, 6 does not.
bool 在区内(const engine::Vec3& a, const engine::Vec3& b) { return std::fabs(a.x - b.x) < 6 && std::fabs(a.y - b.y) < 2; }

}  // namespace

Jastrel特效脚本* Jastrel::水潭一() const { return 有效(一技能水潭, this); }
Jastrel特效脚本* Jastrel::水潭二() const { return 有效(二技能水潭, this); }
Jastrel特效脚本* Jastrel::鲨鱼() const { return 有效(一技能鲨鱼, this); }

void Jastrel::Awake() {
    // Kept as the base for 设潜水速度倍率, and read before the parent's Awake can alter the speed.
    默认移动速度 = 移动速度;
    Character::Awake();
}

void Jastrel::普通图标() {
    角色面板::技能图标更新(*this, {.一技能 = 角色面板::图标(*this, 0), .二技能 = 角色面板::图标(*this, 1), .奥义 = 角色面板::图标(*this, 2)});
}

void Jastrel::Start() {
    角色面板::能量条图标更新(*this, 角色面板::图标(*this, 3));
    Character::Start();
    普通图标();
}

void Jastrel::切换上场() { 普通图标(); }

void Jastrel::持续无敌() {
    // 持有无敌 pairs one 无敌 with one 无敌解除, so repeated calls neither stack nor release protection that
    // came from elsewhere.
    if (!持有无敌) 无敌();
    持有无敌 = true;
}

void Jastrel::结束持续无敌() {
    if (!持有无敌) return;
    持有无敌 = false;
    无敌解除();
}

void Jastrel::设一技能水潭(Jastrel特效脚本* pool) {
    // Only one such pool stays in use: the old one is removed, unless it is the same object being
    // registered again.
    if (Jastrel特效脚本* old = 水潭一(); old && old != pool) old->水潭销毁(0);
    一技能水潭 = pool;
}

void Jastrel::生成一技能水潭() {
    if (!底座位置) return;
    const engine::Vec3 b = 底座位置->position();
    engine::GameObject* o = 生成攻击特效(技能特效(2), {b.x, b.y}, {1, 1}, static_cast<int>(攻击方向.x), "Jastrel1技能水潭", this,
                                         角色归属, "暂无", 0);
    if (o) 设一技能水潭(o->GetComponentInChildren<Jastrel特效脚本>(true));
}

void Jastrel::生成一技能鲨鱼(float x, float y) {
    Jastrel特效脚本* pool = 水潭一();
    if (!pool) return;
    const engine::Vec3 p = pool->底座变换()->position();
    生成攻击特效(技能特效(3), {p.x + 攻击方向.x * x, p.y + y}, {1, 1}, static_cast<int>(攻击方向.x), "Jastrel一技能鲨鱼落下", this,
                 角色归属, "暂无", 0);
}

void Jastrel::潜水重置() {
    普通图标();
    潜水计数 = 0;
    一技能2段可接计时 = 0;
    二技能2段可接计时 = 0;
    设潜水速度倍率(1);
}

void Jastrel::设潜水速度倍率(float 倍率) {
    // Applies the difference between the factors, so other speed changes survive. With a base of
    // 10, going from 1 to 1.5 adds 5, on to 2 adds 5 more, and back to 1 takes away 10.
    移动速度 += 默认移动速度 * (倍率 - 潜水速度倍率);
    潜水速度倍率 = 倍率;
}

// Moves the fighter towards the pool a step per frame until it arrives, then enters the given
// stage. If the pool vanishes on the way, the stage starts where the fighter is, so the travel
// cannot hang.
void Jastrel::移向水潭(bool& flag, engine::Ref<Jastrel特效脚本>& ref, const char* stage) {
    if (受击状态 != "无" || !flag) return;
    Jastrel特效脚本* pool = 有效(ref, this);
    auto arrive = [&] {
        攻击转阶段(stage, stage, 0, false);
        flag = false;
        ref = nullptr;
    };
    if (!pool) {
        arrive();
        return;
    }
    const engine::Vec3 to = pool->底座变换()->position(), at = 底座位置->position();
    设置朝向(to.x > at.x ? 1 : -1);
    移动方向.x = 攻击方向.x;
    落地();
    const float step = 40 * engine::Time::deltaTime();
    const engine::Vec3 d = {to.x - at.x, to.y - at.y, 0};
    const float len = std::sqrt(d.x * d.x + d.y * d.y);
    // Snapping to the target makes the equality test below come true and also covers a distance of
    // 0, which must not reach the division. At 60 frames a second a step is about 0.67.
    if (len <= step) 底座位置->SetPosition({to.x, to.y, at.z});
    else 底座位置->SetPosition({at.x + d.x / len * step, at.y + d.y / len * step, at.z});
    const engine::Vec3 now = 底座位置->position();
    if (now.x == to.x && now.y == to.y) {
        pool->对象池销毁();
        arrive();
    }
}

void Jastrel::Update() {
    Character::Update();
    const float dt = engine::Time::deltaTime();
    // The untimed invincibility ends with the stage that started it, or when the fighter is hit.
    if (持有无敌 && (受击状态 != "无" || !属于(攻击状态, {"水潭潜水", "水潭潜水2", "潜水1技能", "潜水2技能", "奥义"})))
        结束持续无敌();
    Jastrel特效脚本* shark = 鲨鱼();
    if (!shark) 一技能鲨鱼 = nullptr;
    if (受击状态 == "无" && 一技能长按 && 攻击状态 == "一技能长按" && shark) shark->鲨鱼移动(输入方向.x, 输入方向.y);
    // Letting go or being hit releases the shark, which then takes off and leaves a pool.
    if (shark && (!一技能长按 || 受击状态 != "无")) {
        shark->鲨鱼起飞();
        shark->鲨鱼生成一技能水潭();
    }
    if (攻击状态 == "无" && 受击状态 == "无" && 潜水中()) {
        设潜水速度倍率(是否在水潭移动 ? 2.0f : 1.5f);
        if (角色动画) 角色动画->Play(是否在水潭移动 ? "水潭潜水移动" : "潜水移动");
    }
    if (可下海计数 >= 0) 可下海计数 = std::max(0.0f, 可下海计数 - dt);
    显示UI脚本* hud = 显示UI脚本::Instance.Get();
    // 0 passes this test too: the count dips below it and 潜水重置 puts it back, so at rest the normal
    // icons and speed are restored each frame. A count of 1.5 shows half bars and 50 energy.
    if (潜水计数 >= 0) {
        一技能黄条值 = 潜水计数 / 3;
        if (水潭一()) 一技能2段可接计时 = 潜水计数;
        二技能黄条值 = 潜水计数 / 3;
        if (水潭二()) 二技能2段可接计时 = 潜水计数;
        当前能量 = 潜水计数 * 100 / 3;
        if (hud) hud->状态UI更新();
        潜水计数 -= dt;
        if (潜水计数 <= 0) {
            // Surfacing waits for an idle fighter. If the clock runs out during an attack, the
            // reset count of 0 brings the code back here next frame, until this test passes.
            if (潜水中() && 攻击状态 == "无" && 受击状态 == "无") {
                普攻可接 = false;
                攻击转阶段("普攻出水", "普攻出水", 0);
                特殊形态 = "暂无";
            }
            潜水重置();
        }
    }
    if (潜水中()) {
        if (受击状态 != "无") {
            // A hit cancels the dive and any travel, so the fighter does not glide on afterwards.
            一技能移动水潭 = 二技能移动水潭 = false;
            特殊形态 = "暂无";
            潜水重置();
        }
        // Uses the inside-pool flags from the last Update, since they are recalculated below. The
        // names ending in 1 mean being inside a pool; those without it mean travelling to one.
        是否在水潭移动 = 一技能移动水潭1 || 二技能移动水潭1;
        const engine::Vec3 b = 底座位置 ? 底座位置->position() : engine::Vec3{};
        Jastrel特效脚本* one = 水潭一();
        Jastrel特效脚本* two = 水潭二();
        if (one) {
            角色面板::技能图标更新(*this, {.一技能 = 角色面板::图标(*this, 4), .二技能 = "", .奥义 = 角色面板::图标(*this, 2)});
            一技能移动水潭1 = 在区内(b, one->底座变换()->position());
            // Refilled while inside, so a dive does not run out in a pool.
            if (一技能移动水潭1) 潜水计数 = 3;
        }
        if (two) {
            角色面板::技能图标更新(*this, {.一技能 = "", .二技能 = 角色面板::图标(*this, 4), .奥义 = 角色面板::图标(*this, 2)});
            二技能移动水潭1 = 在区内(b, two->底座变换()->position());
            if (二技能移动水潭1) 潜水计数 = 3;
        } else if (!one) {
            一技能移动水潭1 = 二技能移动水潭1 = 是否在水潭移动 = false;
        }
    }
    移向水潭(一技能移动水潭, 一技能水潭, "潜水1技能");
    移向水潭(二技能移动水潭, 二技能水潭, "潜水2技能");
}

void Jastrel::霸体更新() {
    Character::霸体更新();
    const std::string& clip = 当前动画名;
    if (clip == "奥义") {
        if (霸体等级 <= 2) 霸体等级 = 3;
    } else if (!是否霸体) {
        if (属于(clip, {"一技能1段", "二技能1段", "一技能长按", "水潭潜水", "水潭潜水2", "潜水1技能", "潜水2技能", "一技能强者"}))
            霸体等级 = 1;
        else if (属于(clip, {"普攻1段", "普攻2段", "普攻3段", "普攻4段", "普攻5段", "普攻出水", "普攻潜水"}))
            霸体等级 = 0;
    }
}

void Jastrel::使用普攻() {
    if (受击状态 != "无") return;
    if (!潜水中()) {
        auto go = [&](const char* stage, int frame = 0, bool turn = true) {
            普攻可接 = false;
            if (turn) 攻击转阶段(stage, stage, frame);
            else 攻击转阶段(stage, stage, frame, false);
        };
        const std::string& s = 攻击状态;
        // Tested before the combo, so holding down within the window dives even where a follow-up
        // normal was possible.
        if (可下海计数 > 0 && (普攻可接 || s == "无") && 输入方向.y < 0) {
            go("普攻潜水");
            特殊形态 = "潜水";
        } else if (s == "无") {
            go(强者() ? "普攻2段" : "普攻1段");
        } else if (普攻可接) {
            if (s == "普攻1段") go("普攻2段");
            else if (s == "普攻2段") 强者() ? go("普攻2段", 12) : go("普攻3段", 0, false);
            else if (s == "普攻3段") go("普攻4段");
            else if (s == "普攻4段") go("普攻5段");
        }
        return;
    }
    if (普攻可接 || 攻击状态 == "无") {
        普攻可接 = false;
        攻击转阶段("普攻出水", "普攻出水", 0);
        离开潜水();
    }
}

void Jastrel::使用一技能() {
    const bool open = 受击状态 == "无" && (一技能可接 || 攻击状态 == "无");
    const bool 池一 = 水潭一() != nullptr;
    // Diving with pool one in use is left to the next branch, which travels to that pool and does
    // not ask for the cooldown.
    const bool ready = open && 攻击状态 != "一技能1段" && 一技能冷却计时 <= 0 && !(潜水中() && 池一);
    if (ready) {
        一技能是否可长按 = false;
        一技能移动水潭 = false;
        if (强者()) {
            技能冷却("一技能", 12);
            攻击转阶段("一技能强者", "一技能强者", 0);
        } else {
            技能冷却("一技能", 11);
            攻击转阶段("一技能1段", "一技能1段", 潜水中() ? 10 : 0);
        }
        一技能是否长按 = 一技能长按 = false;
        // Must follow the stage change, whose start frame depends on still being submerged: 10
        // from a dive, 0 otherwise.
        离开潜水();
    } else if (open && 潜水中() && 池一) {
        落地();
        一技能移动水潭 = false;
        技能冷却("一技能", 11);
        攻击转阶段("水潭潜水", "水潭潜水", 0);
        // Has no timer; Update ends it when 攻击状态 leaves its list of stages, so the stage must be
        // set first.
        持续无敌();
        水潭一()->水潭重置(0);
        特殊形态 = "潜水";
        一技能是否长按 = false;
        潜水计数 = 3;
        一技能长按 = false;
    } else if (受击状态 == "无" && 攻击状态 == "一技能1段" && 一技能是否可长按 && !潜水中() && !强者()) {
        一技能移动水潭 = false;
        技能冷却("一技能", 12);
        攻击转阶段("一技能长按", "一技能长按", 0);
        一技能是否长按 = 一技能是否可长按 = 一技能长按 = false;
    } else if (一技能是否长按 && 攻击状态 == "一技能长按" && !潜水中() && 一技能长按时间 < 2 && !强者()) {
        一技能移动水潭 = false;
        一技能长按 = true;
        // Each call returns to frame 20 and adds one frame's time, so the pose lasts while calls
        // keep coming, up to 2 s in total. The direction is not updated.
        攻击转阶段("一技能长按", "一技能长按", 20, false);
        一技能长按时间 += engine::Time::deltaTime();
    }
}

void Jastrel::使用二技能() {
    const bool open = 受击状态 == "无" && (攻击状态 == "无" || 二技能可接);
    const bool 池二 = 水潭二() != nullptr;
    if (open && 二技能冷却计时 <= 0 && !(潜水中() && 池二)) {
        二技能移动水潭 = false;
        技能冷却("二技能", 10);
        攻击转阶段("二技能1段", "二技能1段", 潜水中() ? 19 : 0);
        离开潜水();
        强者二技能计数 = 0;
    }
    if (受击状态 == "无" && 攻击状态 == "二技能1段" && !(潜水中() && 水潭二()) && 二技能是否可长按) {
        if (Jastrel特效脚本* one = 水潭一(); one && 底座位置) {
            const engine::Vec3 b = 底座位置->position();
            // The effect is spawned before the jump so that it marks the place being left; the
            // fighter then lands on pool one with its own z.
            生成攻击特效(技能特效(0), {b.x, b.y}, {1, 1}, static_cast<int>(攻击方向.x), "Jastrel二技能换位", this, 角色归属, "暂无",
                         0);
            const engine::Vec3 p = one->底座变换()->position();
            底座位置->SetPosition({p.x, p.y, b.z});
            二技能移动水潭 = false;
            技能冷却("二技能", 10);
            离开潜水();
        }
    }
    if (受击状态 == "无" && (攻击状态 == "无" || 二技能可接) && 潜水中() && 水潭二()) {
        落地();
        二技能移动水潭 = false;
        技能冷却("二技能", 11);
        特殊形态 = "潜水";
        潜水计数 = 3;
        攻击转阶段("水潭潜水2", "水潭潜水2", 0);
        持续无敌();
        水潭二()->水潭重置(2);
    }
}

void Jastrel::使用秘卷() {
    秘卷通灵功能* service = 秘卷通灵功能::Instance.Get();
    if (受击状态 == "无" && (攻击状态 == "无" || 秘卷通灵可接) && 秘卷冷却计时 <= 0 && !是否时停) {
        离开潜水();
        // Scroll and summon are separate stages that share one clip, so code that tells them apart
        // must read 攻击状态, not the clip name.
        攻击转阶段("秘卷", "秘卷通灵", 0);
        霸体等级 = 3;
        落地();
        急停();
        if (service) service->秘卷(绑定秘卷, this);
    } else if (受击状态 != "无" && 秘卷冷却计时 <= 0 && !是否时停) {
        // A fighter being hit can still use the scroll, but through the service's own entry and
        // without a stage change.
        if (service) service->受击秘卷(绑定秘卷, this);
    }
}

void Jastrel::使用通灵() {
    秘卷通灵功能* service = 秘卷通灵功能::Instance.Get();
    if (受击状态 == "无" && (攻击状态 == "无" || 秘卷通灵可接) && 通灵冷却计时 <= 0 && !是否时停) {
        离开潜水();
        攻击转阶段("通灵", "秘卷通灵", 0);
        霸体等级 = 3;
        落地();
        急停();
        if (service) service->通灵(绑定通灵, this);
    } else if (受击状态 != "无" && 通灵冷却计时 <= 0 && !是否时停) {
        if (service) service->受击通灵(绑定通灵, this);
    }
}

void Jastrel::使用奥义() {
    if (当前奥义点数 < 4 || 受击状态 != "无" || !(攻击状态 == "无" || 奥义可接) || 是否时停) return;
    离开潜水();
    攻击转阶段("奥义", "奥义", 0);
    当前奥义点数 = 0;
    落地();
    霸体等级 = 3;
}

void Jastrel::使用替身() {
    // Meant for escaping a hit, so it is refused when idle, grabbed or dead. It needs one point
    // and a finished cooldown.
    if (受击状态 != "抓取" && 受击状态 != "无" && 受击状态 != "死亡" && !是否时停 && 当前奥义点数 >= 1 && 替身冷却计时 <= 0) {
        离开潜水();
        替身();
    }
}

void Jastrel::命中回调(const std::string& 回调效果, Character*, Character* 命中目标) {
    if (回调效果 == "彩蛋检测" && 父对象名(命中目标) == "Rolvane(Clone)")
        if (显示UI脚本* hud = 显示UI脚本::Instance.Get()) hud->字幕显示("Rolvane，今天下雨，记得带伞！", 2);
}

void Jastrel::抓取回调(const std::string& 回调效果, Character*, Character*) {
    if (回调效果 == "Jastrel普攻5段抓取") 普攻5段抓取 = true;
}

void Jastrel::困难人机自定义(人机控制脚本* 人机) {
    if (!人机) return;
    const float h = 人机->当前水平距离, v = 人机->当前竖直距离;
    // Shared by the three states below: while submerged with the target within 6 by 1.2, it
    // presses the skill whose pool is in use, which starts the travel.
    auto pools = [&] {
        if ((攻击状态 == "无" || 二技能可接) && 潜水中() && 水潭二() && h <= 6 && v <= 1.2f) 按下(出招按键::二技能);
        if ((攻击状态 == "无" || 一技能可接) && 潜水中() && 水潭一() && h <= 6 && v <= 1.2f) 按下(出招按键::一技能);
    };
    const std::string& state = 人机->人机状态;
    if (state == "攻击") {
        if (一技能冷却计时 <= 0 && h <= 4 && v <= 1.5f) 按下(出招按键::一技能);
        if (二技能冷却计时 <= 0 && h <= 4 && v <= 1.2f) 按下(出招按键::二技能);
        pools();
    } else if (state == "追击") {
        if (一技能冷却计时 <= 0 && h <= 8 && v <= 1.5f && !强者()) 按下(出招按键::一技能);
        // 强者() widens the range for skill one from 8 by 1.5 to 15 by 3, because the press then
        // leads to 一技能强者.
        if (一技能冷却计时 <= 0 && h <= 15 && v <= 3 && 强者()) 按下(出招按键::一技能);
        if (二技能冷却计时 <= 0 && h <= 16 && v <= 1.2f && !强者()) 按下(出招按键::二技能);
        if (二技能冷却计时 <= 0 && h <= 17 && v <= 2 && 强者()) 按下(出招按键::二技能);
        pools();
        if (攻击状态 == "普攻1段" && h <= 9 && v <= 1.2f) 按下(出招按键::普攻);
        if (攻击状态 == "普攻3段" && h <= 10 && v <= 1.2f) 按下(出招按键::普攻);
    } else if (state == "走位") {
        pools();
        if (攻击状态 == "普攻3段" && h <= 3 && v <= 1) 按下(出招按键::普攻);
    }
}
