/*
 * Turns button presses, hits and elapsed time into the fighter's stages. The 使用 methods check the
 * hit state, cooldowns and follow-up windows, then switch stage through 攻击转阶段 and leave timers and
 * flags behind. Update runs the ultimate and filter timers, drops references to effects that have
 * left, refreshes the icons and drives the extras of the two boss forms. Hit and grab callbacks
 * arrive as text and raise the bounce wall, play sounds or record a catch. The computer player
 * goes through the same buttons, so it obeys the same checks.
 */
#include "roster/celestial/Nerrath/Nerrath.h"

#include <algorithm>
#include <cmath>

#include "battle/战斗通用事件.h"
#include "battle/显示UI脚本.h"
#include "control/人机控制脚本.h"
#include "engine/Animator.h"
#include "engine/ComponentRegistry.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "fighter/纯特效脚本.h"
#include "fighter/角色面板.h"
#include "roster/celestial/Nerrath/Nerrath技能特效脚本.h"

ENGINE_REGISTER_COMPONENT(Nerrath);

namespace {

// Order is the order of the chain. 是普攻段 lists the entries one by one, so a further stage has to be
// added there and in 使用普攻 too.
constexpr const char* k普攻段[] = {"普攻1段", "普攻2段", "普攻3段", "普攻4段", "普攻5段"};

bool 是普攻段(const std::string& s) {
    return Character::属于(s, {k普攻段[0], k普攻段[1], k普攻段[2], k普攻段[3], k普攻段[4]});
}

}  // namespace

void Nerrath::VisitFields(engine::FieldVisitor& v) {
    Character::VisitFields(v);
    v.Field("普攻加二", 普攻加二);
}

std::string Nerrath::图标(int i) const { return 角色面板::图标(*this, i); }

// Being active is not enough: a pooled object can be out again for another fighter while this
// reference still points at it, hence the owner check.
Nerrath技能特效脚本* Nerrath::在场(const engine::Ref<Nerrath技能特效脚本>& 特效) const {
    Nerrath技能特效脚本* s = 特效.Get();
    if (!s || !s->gameObject() || !s->gameObject()->activeInHierarchy()) return nullptr;
    return s->绑定角色.Get() == this ? s : nullptr;
}

纯特效脚本* Nerrath::在场滤镜() const {
    纯特效脚本* s = 滤镜.Get();
    if (!s || !s->gameObject() || !s->gameObject()->activeInHierarchy()) return nullptr;
    return s->绑定角色.Get() == this ? s : nullptr;
}

// No owner check here, since the target belongs to the opponent; an inactive one counts as gone.
engine::Transform* Nerrath::抓取目标() const {
    engine::Transform* t = 长按抓取角色.Get();
    return t && t->gameObject() && t->gameObject()->activeInHierarchy() ? t : nullptr;
}

// The reference is dropped even when no fade could be started, so Update does not come back to a
// stale filter.
void Nerrath::滤镜淡出() {
    if (纯特效脚本* f = 在场滤镜()) f->特效转阶段("Varreth滤镜2", 0);
    滤镜 = nullptr;
}

void Nerrath::图标刷新(int 一技能图标, int 奥义图标) {
    角色面板::技能图标更新(*this, {.一技能 = 图标(一技能图标), .二技能 = 图标(3), .奥义 = 图标(奥义图标)});
}

void Nerrath::Start() {
    Character::Start();
    图标刷新(0, 4);
    if (强者()) 伤害加成 += 0.2f;
}

void Nerrath::切换上场() { 图标刷新(0, 4); }

void Nerrath::Update() {
    Character::Update();
    const float dt = engine::Time::deltaTime();
    // Icons and the skill-one follow-up bar.
    const int one = 一技能2段可接计时 > 0 ? 1 : 一技能3段可接计时 > 0 ? 2 : 0;
    int ult = 4;
    if (奥义二段 > 0) {
        // The icon is chosen before the new value is tested, so the frame in which the window runs
        // out still shows 5 and the next one shows 4.
        奥义二段 -= dt;
        ult = 5;
    }
    图标刷新(one, ult);
    // Each window opens at 3, so dividing by 3 gives a bar from 1 down: 1.5 left shows as 0.5.
    一技能黄条值 = std::max(一技能2段可接计时, 一技能3段可接计时) / 3;
    // A hit in the first or third stage takes the field away.
    if (受击状态 != "无" && (一技能段数 == 0 || 一技能段数 == 2)) {
        if (Nerrath技能特效脚本* field = 在场(一技能)) {
            field->二段抓取.clear();
            field->对象池销毁();
        }
    }
    if (Nerrath技能特效脚本* wave = 在场(二技能))
        if (engine::Animator* a = wave->特效动画.Get()) a->speed = 是否时停 ? 0.0f : 1.0f;
    if (!在场(一技能)) 一技能 = nullptr;
    if (!在场(二技能)) 二技能 = nullptr;
    if (!在场(奥义)) 奥义 = nullptr;
    // The slide is armed only while the repel move can still turn into it.
    if (二技能滑普攻 > 0 && 攻击状态 != "二技能1段") 二技能滑普攻 = 0;
    // The hold of the skill-one button.
    if (!是否时停) {
        // A held button makes 使用一技能 raise 一技能长按 between updates, so a changed value means still
        // held. 0.1 is stored first; if the next update finds 0.1 again, the button was released
        // and both go to 0. Skipped during a time stop, which therefore does not end the hold.
        if (一技能长按1 != 一技能长按) 一技能长按1 = 一技能长按;
        else if (一技能长按 != 0) 一技能长按 = 一技能长按1 = 0;
    }
    if (滤镜时间 > 0) {
        滤镜时间 -= dt;
    } else {
        滤镜时间 = 0;
        if (滤镜) 滤镜淡出();
    }
    if (强者()) {
        float period = 20;
        const char* taunt = "就这点本事吗？";
        if (总血量 * 0.5f > 当前血量) {
            // The latch grants the bonus once, for 0.5 in total with the 0.2 from Start. The
            // shorter period is tested anew each frame, so healing above half brings 20 back.
            if (!强者半血) {
                强者半血 = true;
                伤害加成 += 0.3f;
                if (显示UI脚本* hud = 角色面板::界面()) hud->字幕显示("吼——！天之力量，尽归我身！", 2);
            }
            period = 15;
            taunt = "区区凡人，也敢与天相争！";
        }
        强者霸体计时 += dt;
        if (强者霸体计时 >= period) {
            强者霸体计时 = 0;
            霸体(2);
            if (显示UI脚本* hud = 角色面板::界面()) hud->字幕显示(taunt, 2);
        }
    }
    if (群战() && !是否霸体) 霸体(10);
}

void Nerrath::霸体更新() {
    Character::霸体更新();
    const std::string& s = 攻击状态;
    if (属于(s, {"奥义", "奥义2", "奥义3"})) {
        // Raises the level to 3 but never lowers a higher one. The skills below set 1 and the
        // normals 0 only while 是否霸体 is off, so timed armour keeps its level.
        if (霸体等级 <= 2) 霸体等级 = 3;
    } else if (属于(s, {"一技能1段", "一技能2段", "一技能3段", "一技能4段", "二技能1段", "二技能2段", "二技能3段"})) {
        if (!是否霸体) 霸体等级 = 1;
    } else if (是普攻段(s)) {
        if (!是否霸体 && 霸体等级 >= 1) 霸体等级 = 0;
    }
}

void Nerrath::使用普攻() {
    // During the slide window the press is recorded for the slide and starts no normal. This comes
    // before the hit check.
    if (二技能滑普攻 > 0) {
        二技能滑普攻1 = true;
        二技能滑普攻 = 0;
        return;
    }
    if (受击状态 != "无") return;
    const char* next = nullptr;
    bool clearGrab = false;
    // Opens the chain from idle or out of another move that allows it. Normals are excluded,
    // otherwise a follow-up press would restart at the first stage.
    if ((攻击状态 == "无" && 特殊形态 == "暂无") || (普攻可接 && !是普攻段(攻击状态))) {
        next = k普攻段[0];
    } else if (攻击状态 == k普攻段[0] && 普攻可接) {
        next = k普攻段[1];
    } else if (攻击状态 == k普攻段[1] && 普攻可接) {
        next = k普攻段[2];
    } else if (攻击状态 == k普攻段[2] && 普攻可接 && !群战()) {
        next = k普攻段[3];
        // Entering the fourth stage clears the grab flag, so the fifth needs a grab made during
        // the fourth.
        clearGrab = true;
    } else if (攻击状态 == k普攻段[3] && 普攻可接 && 普攻抓取) {
        next = k普攻段[4];
        clearGrab = true;
    }
    if (!next) return;
    if (clearGrab) 普攻抓取 = false;
    普攻可接 = false;
    攻击转阶段(next, next, 0);
}

void Nerrath::使用一技能() {
    if (一技能长按 > 0) 一技能长按 += engine::Time::deltaTime();
    if (受击状态 != "无" || !(攻击状态 == "无" || 一技能可接)) return;
    // Open windows are tested before the cooldown, so follow-ups work while it runs. Stage one
    // opens the second window, stage two swaps it for the third; 一技能段数 counts from 0.
    if (一技能3段可接计时 > 0) {
        落地();
        技能冷却("一技能", 12);
        攻击转阶段("一技能3段", "一技能3段", 0);
        一技能段数 = 2;
        一技能3段可接计时 = 0;
    } else if (一技能2段可接计时 > 0) {
        落地();
        技能冷却("一技能", 15);
        攻击转阶段("一技能2段", "一技能2段", 0);
        一技能段数 = 1;
        一技能2段可接计时 = 0;
        一技能3段可接计时 = 3;
    } else if (一技能冷却计时 <= 0) {
        落地();
        技能冷却("一技能", 15);
        攻击转阶段("一技能1段", "一技能1段", 0);
        长按抓取角色 = nullptr;
        一技能长按 = 0.1f;
        一技能长按1 = 0;
        一技能段数 = 0;
        一技能2段可接计时 = 3;
        一技能3段可接计时 = 0;
    }
}

void Nerrath::使用二技能() {
    if (受击状态 != "无" || 二技能冷却计时 > 0) return;
    if (攻击状态 == "普攻4段" && 普攻加二 && 普攻抓取) {
        技能冷却("二技能", 5);
        攻击转阶段("二技能3段", "二技能3段", 0);
        普攻抓取 = false;
    } else if (攻击状态 == "无" || 二技能可接) {
        落地();
        技能冷却("二技能", 5);
        攻击转阶段("二技能1段", "二技能1段", 0);
        // Update cancels this window as soon as the fighter leaves "二技能1段", even if part of the
        // 0.5 remains.
        二技能滑普攻 = 0.5f;
        二技能滑普攻1 = false;
    }
}

void Nerrath::使用奥义() {
    // A second press only marks the ultimate's effect; zeroing the window makes it count once.
    if (受击状态 == "无" && 攻击状态 == "奥义" && 奥义二段 > 0) {
        if (Nerrath技能特效脚本* u = 在场(奥义)) u->是否二段 = true;
        奥义二段 = 0;
    }
    if (当前奥义点数 >= 4 && 受击状态 == "无" && (攻击状态 == "无" || 奥义可接) && !是否时停) {
        攻击转阶段("奥义", "奥义", 0);
        奥义二段 = 0;
        当前奥义点数 = 0;
        落地();
        if (显示UI脚本* hud = 角色面板::界面()) hud->状态UI更新();
        霸体等级 = 3;
    }
}

// Upper bounds are exclusive: 8.9 gives 10, 9 gives 20, and 27 or more gives 30.
float Nerrath::弹墙速度(float d) {
    if (d < 9) return 10;
    if (d < 18) return 20;
    if (d < 27) return 25;
    return 30;
}

void Nerrath::Varreth生成弹墙() {
    战斗通用事件* d = 战斗通用事件::Instance.Get();
    if (!d || !底座位置) return;
    const bool right = 攻击方向.x == 1;
    const float edge = right ? d->地图x轴边缘[1] : d->地图x轴边缘[0];
    const float offset = right ? 0.7f : -0.7f;
    const engine::Vec3 b = 底座位置->position();
    // Facing right at x 12 with the edge at 30, the distance is 18, so the speed is 25. The wall
    // stands at 30.7 and knocks back with direction -1, away from the edge.
    const float speed = 弹墙速度(std::fabs(edge - b.x));
    const int facing = static_cast<int>(攻击方向.x);
    生成墙体框({.说明 = "弹墙", .墙体类型 = "反弹", .宽 = 3, .深 = 3, .高度 = {.高 = 20}, .持续 = 0.5f, .伤害 = 200,
                .强度 = 2, .击飞力度 = 10, .击退 = {"水平击退", 0, speed, 3}, .击退方向 = -facing, .卡肉 = 0.1f,
                .抖动 = {"单次", 2}}, {edge + offset, b.y}, this);
}

void Nerrath::命中回调(const std::string& 回调效果, Character*, Character*) {
    if (回调效果 == "Varreth弹墙") {
        Varreth生成弹墙();
        播放音效(32);
    } else if (回调效果 == "大斥力") {
        播放音效(33);
    } else if (回调效果 == "1a") {
        播放音效(34);
    }
}

void Nerrath::抓取回调(const std::string& 回调效果, Character*, Character*) {
    if (回调效果 == "引力抓取3" && !一技能3段抓取命中) 一技能3段抓取命中 = true;
}

void Nerrath::困难人机自定义(人机控制脚本* 人机) {
    if (!人机) return;
    Character* target = 人机->锁定目标.Get();
    if (!target) return;
    const float h = 人机->当前水平距离, v = 人机->当前竖直距离;
    auto opening = [&] {
        if (当前奥义点数 >= 4 && target->替身冷却计时 > 7 && h <= 13 && v <= 2 && 二技能冷却计时 < 4) 按下(出招按键::奥义);
        // Presses the second stage only when the estimate covers the target's health: a bonus of
        // 0.2 gives 3240, enough for 3000 but not for 3500.
        if (攻击状态 == "奥义" && !target->是否无敌 && (target->伤害加成 + 1) * 2700 >= target->当前血量 &&
            target->替身冷却计时 > 3)
            按下(出招按键::奥义);
    };
    const std::string& state = 人机->人机状态;
    // Negative means no slide in this state; chasing allows it within 5 and positioning within 4.
    float slide = -1;
    if (state == "攻击") {
        opening();
        if ((一技能冷却计时 <= 0 || 一技能2段可接计时 > 0 || 一技能3段可接计时 > 0) && h <= 8 && v <= 1.5f) 按下(出招按键::一技能);
        if (二技能冷却计时 <= 0 && h <= 4 && v <= 1.5f && target->替身冷却计时 > 6) 按下(出招按键::二技能);
        if (二技能冷却计时 <= 0 && 攻击状态 == "普攻4段" && 普攻抓取 && 普攻加二 && target->替身冷却计时 > 3) 按下(出招按键::二技能);
    } else if (state == "追击") {
        opening();
        if ((一技能冷却计时 <= 0 || 一技能3段可接计时 > 0) && h <= 16 && v <= 1.5f) 按下(出招按键::一技能);
        if (一技能2段可接计时 > 0 && h <= 12 && v <= 1.5f) 按下(出招按键::一技能);
        if (二技能冷却计时 <= 0 && h <= 5 && v <= 1.5f) 按下(出招按键::二技能);
        slide = 5;
    } else if (state == "走位") {
        if (二技能冷却计时 <= 0 && h <= 5 && v <= 1.5f) 按下(出招按键::二技能);
        slide = 4;
    }
    if (slide > 0 && 攻击状态 == "二技能1段" && h <= slide && v <= 1.8f) 按下(出招按键::普攻);
}
