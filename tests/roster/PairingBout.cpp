#include "tests/roster/PairingBout.h"

#include <algorithm>

#include "battle/启动参数.h"
#include "battle/战斗UI管理脚本.h"
#include "battle/战斗通用事件.h"
#include "battle/通用战斗场景.h"
#include "control/人机控制脚本.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "fighter/Character.h"
#include "state/全局管理脚本.h"
#include "state/预制体池.h"
#include "summon/秘卷通灵功能.h"

namespace pairing {

namespace {

std::vector<std::string> Usable(const std::vector<std::string>& names) {
    std::vector<std::string> out;
    for (const std::string& n : names)
        if (n != "禁用") out.push_back(n);
    return out;
}

}  // namespace

bool EveryKind(const std::set<std::string>& shown) {
    for (const char* kind : kKinds)
        if (!shown.count(kind)) return false;
    return true;
}

std::string KindOf(const std::string& stage) {
    if (stage.find("奥义") != std::string::npos) return "奥义";
    for (const char* kind : {"一技能", "二技能", "秘卷", "通灵"})
        if (stage.rfind(kind, 0) == 0) return kind;
    return "";
}

std::vector<std::string> UsableScrolls() { return Usable(秘卷通灵功能::秘卷名称表()); }
std::vector<std::string> UsableSummons() { return Usable(秘卷通灵功能::通灵名称表()); }

std::string Member(const std::string& fighter, int scroll, int summon) {
    const std::vector<std::string> scrolls = UsableScrolls();
    const std::vector<std::string> summons = UsableSummons();
    return fighter + ":" + scrolls[scroll % scrolls.size()] + ":" + summons[summon % summons.size()];
}

bool ResultShown() {
    const 战斗通用事件* d = 战斗通用事件::Instance.Get();
    const 战斗UI管理脚本* panels = 战斗UI管理脚本::Instance.Get();
    return d && !d->战斗结果.empty() && panels && panels->战斗结束面板 && panels->战斗结束面板->activeSelf();
}

UsedKinds FightBout(engine::World& world, 全局管理脚本& global, 预制体池& tables, const BoutRules& rules) {
    UsedKinds used;
    启动参数 options;
    options.玩法模式 = "忍术对战";
    options.己方阵容 = rules.own;
    options.敌方阵容 = rules.enemy;
    options.人机难度 = rules.difficulty;
    options.血量倍率 = rules.healthScale;
    std::string error;
    EXPECT_TRUE(options.写入(global, tables, error)) << error;
    if (!error.empty()) return used;
    SCOPED_TRACE(options.己方阵容 + " vs " + options.敌方阵容);

    auto goalMet = [&] {
        return rules.goal ? rules.goal(used) : EveryKind(used["己方"]) && EveryKind(used["敌方"]);
    };
    auto note = [&](Character* c, const std::string& name) {
        const std::string kind = rules.kindOf(name);
        if (!kind.empty()) used[c->角色归属].insert(kind);
    };
    engine::LogCapture log;
    world.LoadScene(k通用战斗场景);
    std::set<std::string> roots;  // root object names of the fighters seen
    bool cut = !rules.timerAtStart, ended = false;
    int frames = 0;
    const int limit = 60 * static_cast<int>(rules.longestBout + rules.boutSeconds + rules.spareSeconds);
    for (; frames < limit && !ResultShown(); ++frames) {
        战斗通用事件* d = 战斗通用事件::Instance.Get();
        if (d && d->是否战斗状态 && d->战斗结果.empty()) {
            for (人机控制脚本* ai : world.FindObjectsOfType<人机控制脚本>()) {
                const Character* fighter = ai->绑定角色.Get();
                ai->是否启用人机 = true;
                ai->人机难度 = fighter && fighter->角色归属 == "己方" ? rules.ownLevel : rules.enemyLevel;
            }
            if (!cut) {
                cut = true;
                d->战斗倒计时 = rules.boutSeconds;
            }
            // Until the goal is met (at most longestBout seconds), nobody falls and the timer does
            // not run out; then the bout ends within boutSeconds.
            const float fought = static_cast<float>(frames) * kFrame;
            if (!goalMet() && fought < rules.longestBout) {
                d->战斗倒计时 = std::max(d->战斗倒计时, 10.0f);
                for (Character* c : world.FindObjectsOfType<Character>())
                    c->当前血量 = std::max(c->当前血量, c->总血量 / 4);
            } else if (!ended) {
                ended = true;
                d->战斗倒计时 = std::min(d->战斗倒计时, rules.boutSeconds);
            }
            for (Character* c : world.FindObjectsOfType<Character>()) {
                const std::string foeSide = c->角色归属 == "己方" ? "敌方" : "己方";
                if (!used[foeSide].count("奥义")) c->替身冷却计时 = std::max(c->替身冷却计时, 8.5f);
                if (!used[c->角色归属].count("奥义")) c->当前奥义点数 = c->总奥义点数;
            }
            for (Character* c : world.FindObjectsOfType<Character>()) {
                if (c->底座位置) roots.insert(c->底座位置->gameObject()->name);
                note(c, c->攻击状态);
                // The clip, where a move keeps the stage idle.
                if (rules.clipsShowMoves) note(c, c->当前动画名);
            }
        }
        world.Step(kFrame);
    }
    EXPECT_TRUE(ResultShown()) << "no result after " << frames << " frames";
    // The table rows spawn the fighters themselves, not a stand-in.
    for (const std::string& who : rules.mustFight)
        EXPECT_TRUE(roots.count(who + "(Clone)")) << who << " never fought";
    ExpectNoErrorLine(log);
    return used;
}

}  // namespace pairing
