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

Character::出招统计 合计(const Character::出招统计& a, const Character::出招统计& b) {
    return {a.普攻 + b.普攻, a.技能 + b.技能, a.奥义 + b.奥义, a.秘卷 + b.秘卷, a.通灵 + b.通灵, a.替身 + b.替身};
}

// A squad battle's bout after the first: a squad slot has moved on.
bool 下一回合(const 全局管理脚本* global) {
    if (!global || !global->是否小队模式) return false;
    for (int slot : global->双方当前登场位)
        if (slot > 0) return true;
    return false;
}

}  // namespace

std::string 战斗报告脚本::出招文本(const Character::出招统计& n) {
    return "normal=" + std::to_string(n.普攻) + " skill=" + std::to_string(n.技能) + " ultimate=" +
           std::to_string(n.奥义) + " scroll=" + std::to_string(n.秘卷) + " summon=" + std::to_string(n.通灵) +
           " substitution=" + std::to_string(n.替身);
}

std::string 战斗报告脚本::结果行(const std::string& 结果, uint64_t 帧, const std::vector<参战记录>& 参战) {
    std::string line = "result: " + 结果 + " frame=" + std::to_string(帧);
    for (const 参战记录& r : 参战) line += " | " + r.名称 + " hp=" + std::to_string(r.血量) + " " + 出招文本(r.出招次数);
    return line;
}

void 战斗报告脚本::记下(Character* 角色, std::string_view 成员) {
    if (!角色) return;
    size_t i = 0;
    while (i < 出场_.size() && 出场_[i].角色.Get() != 角色 && (成员.empty() || 出场_[i].成员 != 成员)) ++i;
    if (i == 出场_.size()) {
        出场_.push_back({角色, std::string(成员), {}});
        记录_.emplace_back();
    } else if (出场_[i].角色.Get() != 角色) {
        // The member again in a later bout, as a new fighter object: its moves add up.
        出场_[i].角色 = 角色;
        出场_[i].先前 = 记录_[i].出招次数;
    }
}

void 战斗报告脚本::Update() {
    Component::Update();
    战斗通用事件* director = 战斗通用事件::Instance.Get();
    if (!director) return;
    const 全局管理脚本* global = 全局管理脚本::Instance.Get();
    if (战斗_.Get() != director) {
        // A new battle scene is a new report, but for the next bout of a squad battle: those
        // start with a squad slot past the first member, and the report goes on with them.
        战斗_ = director;
        if (已报告_ || !下一回合(global)) {
            出场_.clear();
            记录_.clear();
            已报告_ = false;
        }
    }
    // Fighters join while a bout is undecided (after it, the squad slots move on to the next
    // members while the last ones are still on the field).
    if (global && director->战斗结果.empty()) {
        if (global->是否小队模式) {
            auto slot = [&](size_t side) {
                const int at = side < global->双方当前登场位.size() ? global->双方当前登场位[side] : 0;
                return std::string(side == 0 ? "己方" : "敌方") + std::to_string(at);
            };
            记下(global->己方角色实例.Get(), slot(0));
            记下(global->敌方角色实例.Get(), slot(1));
        } else {
            记下(global->己方角色实例.Get(), {});
            记下(global->敌方角色实例.Get(), {});
        }
        for (const engine::Ref<Character>& c : director->擂台角色) 记下(c.Get(), {});
    }
    for (size_t i = 0; i < 出场_.size(); ++i) {
        const Character* c = 出场_[i].角色.Get();
        if (!c) continue;  // gone from the field: its record keeps what it last showed
        if (记录_[i].名称 != c->角色名称) 记录_[i].名称 = c->角色名称;
        记录_[i].血量 = c->当前血量;
        记录_[i].出招次数 = 合计(出场_[i].先前, c->出招次数);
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
