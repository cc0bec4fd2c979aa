/*
 * Drives the lightning ball and the ground spikes while they are on the field. A clip event arms
 * the ball's timer and a sensor touch arrives as a hit callback; both lead to the same explosion,
 * which sets 雷球是否命中 so that later touches are ignored. The explosion's own hits return through the
 * same callback as "雷球标记" and are noted on the owner. Spikes form a chain: each spawns its
 * successor through the owner.
 */
#include "roster/guests2/Yorrand/鸣神特效脚本.h"

#include <cmath>
#include <string>

#include "engine/Animator.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "fighter/Character.h"
#include "roster/guests2/Yorrand/鸣神剑士.h"

ENGINE_DECLARE_EVENT_FUNCTION(鸣神雷球定时爆炸, "雷球定时爆炸");

std::string 鸣神特效脚本::当前片段() const {
    const engine::Animator* a = 特效动画.Get();
    return a ? a->CurrentStateName() : std::string();
}

void 鸣神特效脚本::雷球爆炸() {
    雷球是否命中 = true;
    水平移动(0.2f, 20);
    是否开始特效事件 = false;
    // A ball explodes into its own clip: ball two has its own explosion frames.
    特效转阶段(当前片段() == "普攻雷球2" ? "普攻雷球2" : "普攻雷球1", 13);
}

void 鸣神特效脚本::特效事件(const std::string& 效果) {
    if (效果 == "雷球爆炸") 雷球爆炸();
}

void 鸣神特效脚本::命中回调(const std::string& 回调效果, Character*, Character* 命中目标) {
    if (回调效果 == "雷球爆炸" || 回调效果 == "雷球爆炸2") {
        // A touch after the ball has exploded, by timer or by an earlier touch, ends here;
        // otherwise the clip would jump back to frame 13 and the explosion would play again.
        if (雷球是否命中) return;
        雷球是否命中 = true;
        水平移动(0.2f, 20);
        是否开始特效事件 = false;
        特效转阶段(回调效果 == "雷球爆炸" ? "普攻雷球1" : "普攻雷球2", 13);
    } else if (回调效果 == "雷球标记") {
        if (鸣神剑士* owner = dynamic_cast<鸣神剑士*>(绑定角色.Get())) owner->雷球标记目标 = 命中目标;
    }
}

bool 鸣神特效脚本::OnAnimationEvent(const std::string& function, const engine::ClipEventArg& arg) {
    if (function == "雷球定时爆炸") {
        定时特效事件(arg.floatValue, "雷球爆炸");
        return true;
    }
    return 攻击特效脚本::OnAnimationEvent(function, arg);
}

void 鸣神特效脚本::刺追踪(float 追踪x, float 追踪y) {
    engine::Transform* root = 底座变换();
    const engine::World* world = this->world();
    if (!root || !world) return;
    // The homing needs a side to oppose: with any 归属 other than these two there is no target and
    // the spike stays put.
    const std::string 对方 = 归属 == "己方" ? "敌方" : 归属 == "敌方" ? "己方" : "";
    if (对方.empty()) return;
    const engine::Vec3 p = root->position();
    float best = 100;
    Character* target = nullptr;
    for (Character* c : world->FindObjectsOfType<Character>()) {
        if (c->角色归属 != 对方 || !c->底座位置) continue;
        const float d = engine::Vec3::Distance(c->底座位置->position(), p);
        if (d <= best) {
            best = d;
            target = c;
        }
    }
    if (!target) return;
    const engine::Vec3 t = target->底座位置->position();
    const float dx = std::fabs(t.x - p.x), dy = std::fabs(t.y - p.y);
    if (归属 == "己方")
        engine::Log::Info("追踪距离x：" + std::to_string(dx) + ";追踪距离y: " + std::to_string(dy));
    // The window is tested on the nearest fighter alone. With 追踪x 10 and 追踪y 1, a nearest one 3
    // straight above fails, and another 8 away on the same height is not tried.
    if (dx <= 追踪x && dy <= 追踪y) root->SetPosition({t.x, t.y, 0});
}

void 鸣神特效脚本::下一根刺(const char* 片段) {
    Character* owner = 绑定角色.Get();
    engine::Transform* root = 底座变换();
    if (!owner || !root) return;
    const engine::GameObject* tpl = owner->技能特效(0);
    if (!tpl) return;
    const engine::Vec3 p = root->position();
    // From a root at (10, 1) with 攻击方向 -1 and 特殊序号 2 the spike appears at (4, 4). It inherits 特殊序号
    // unchanged.
    owner->生成攻击特效(tpl, {p.x + 6.0f * 攻击方向, p.y + 1.5f * 特殊序号}, {1, 1}, 攻击方向, 片段, owner, 归属, "暂无", 特殊序号);
}
