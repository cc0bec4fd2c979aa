#include "battle/战斗报告脚本.h"

#include <string>

#include "battle/战斗UI管理脚本.h"
#include "battle/战斗通用事件.h"
#include "battle/战斗玩法宝箱脚本.h"
#include "control/人机控制脚本.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "state/全局管理脚本.h"

ENGINE_REGISTER_COMPONENT(战斗报告脚本);

namespace {

bool 结果面板已开(const 战斗通用事件& director) {
    const 战斗UI管理脚本* panels = 战斗UI管理脚本::Instance.Get();
    return !director.战斗结果.empty() && panels && panels->战斗结束面板 && panels->战斗结束面板->activeSelf();
}

}  // namespace

std::string 战斗报告脚本::结果行(const std::string& 结果, uint64_t 帧, const std::vector<参战记录>& 参战) {
    std::string line = "result: " + 结果 + " frame=" + std::to_string(帧);
    for (const 参战记录& r : 参战) {
        const Character::出招统计& n = r.出招次数;
        line += " | " + r.名称 + " hp=" + std::to_string(r.血量) + " normal=" + std::to_string(n.普攻) +
                " skill=" + std::to_string(n.技能) + " ultimate=" + std::to_string(n.奥义) +
                " scroll=" + std::to_string(n.秘卷) + " summon=" + std::to_string(n.通灵) +
                " substitution=" + std::to_string(n.替身);
    }
    return line;
}

void 战斗报告脚本::记下(Character* 角色) {
    if (!角色) return;
    size_t i = 0;
    while (i < 角色_.size() && 角色_[i].Get() != 角色) ++i;
    if (i == 角色_.size()) {
        角色_.emplace_back(角色);
        记录_.emplace_back();
    }
}

void 战斗报告脚本::Update() {
    Component::Update();
    战斗通用事件* director = 战斗通用事件::Instance.Get();
    if (!director) return;
    if (战斗_.Get() != director) {  // a new battle scene: a new report
        战斗_ = director;
        角色_.clear();
        记录_.clear();
        已报告_ = false;
    }
    const 全局管理脚本* global = 全局管理脚本::Instance.Get();
    if (global) {
        记下(global->己方角色实例.Get());
        记下(global->敌方角色实例.Get());
    }
    for (size_t i = 0; i < 角色_.size(); ++i) {
        const Character* c = 角色_[i].Get();
        if (!c) continue;  // gone from the field: its record keeps what it last showed
        记录_[i].名称 = c->角色名称;
        记录_[i].血量 = c->当前血量;
        记录_[i].出招次数 = c->出招次数;
    }

    // The own computer plays at the level the opposing one was given (the battle's difficulty).
    if (己方人机 && global && director->是否战斗状态 && director->战斗结果.empty())
        if (Character* own = global->己方角色实例.Get())
            if (人机控制脚本* ai = own->人机控制器.Get()) {
                ai->是否启用人机 = true;
                if (const Character* foe = global->敌方角色实例.Get())
                    if (const 人机控制脚本* theirs = foe->人机控制器.Get()) ai->人机难度 = theirs->人机难度;
            }
    // The computer plays the war chest too: an open chest takes its first choice, so the waves go on.
    if (己方人机 && director->战斗结果.empty())
        if (engine::GameObject* panel = director->群战宝箱面板.Get(); panel && panel->activeSelf())
            if (auto* chest = panel->GetComponent<战斗玩法宝箱脚本>(); chest && chest->是否初始化) chest->宝箱选择(0);

    if (!已报告_ && 结果面板已开(*director)) {
        已报告_ = true;
        if (报告) 报告(结果行(director->战斗结果, world()->time.frameCount, 记录_));
    }
}
