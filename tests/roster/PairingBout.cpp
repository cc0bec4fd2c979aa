/*
 * Runs computer-controlled bouts for the pairing tests and reports which kinds of move each side
 * showed. FightBout writes the launch options, loads the battle scene, then arranges, samples and
 * steps the world frame by frame until ResultShown or a frame limit. The two fixtures turn a
 * sample entry into BoutRules, seed a fresh world and go through Fight, and their FightSample
 * methods merge the watched fighter's kinds across bouts. The goal reads the same record the loop
 * is filling, so a newly seen move changes the arrangement while the bout runs.
 */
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
    // Extra entries do no harm: a set that also holds "技能" from KindOrSkill still passes once all
    // of kKinds is there.
    for (const char* kind : kKinds)
        if (!shown.count(kind)) return false;
    return true;
}

std::string KindOf(const std::string& stage) {
    // The ultimate is tested first and anywhere in the name, so "小奥义" counts as "奥义". The others
    // must be a prefix: "一技能1段" gives "一技能", while "组合技" gives "".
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
    // The indexes wrap: with 5 usable scrolls, 7 picks position 2. Both lists must be non-empty,
    // and the indexes non-negative, since the remainder is taken in unsigned arithmetic.
    return fighter + ":" + scrolls[scroll % scrolls.size()] + ":" + summons[summon % summons.size()];
}

bool ResultShown() {
    const 战斗通用事件* d = 战斗通用事件::Instance.Get();
    const 战斗UI管理脚本* panels = 战斗UI管理脚本::Instance.Get();
    // A missing instance or panel counts as no result, so the bout loop can ask from its first
    // frame.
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
    // Without valid options no scene is loaded; the caller gets an empty record.
    if (!error.empty()) return used;
    SCOPED_TRACE(options.己方阵容 + " vs " + options.敌方阵容);

    auto goalMet = [&] {
        return rules.goal ? rules.goal(used) : EveryKind(used["己方"]) && EveryKind(used["敌方"]);
    };
    auto note = [&](Character* c, const std::string& name) {
        const std::string kind = rules.kindOf(name);
        if (!kind.empty()) used[c->角色归属].insert(kind);
    };
    // Capture starts before the scene loads, so error lines logged while loading fail the bout
    // too.
    engine::LogCapture log;
    world.LoadScene(k通用战斗场景);
    std::set<std::string> roots;  // root object names of the fighters seen
    // With timerAtStart off, cut begins true and the battle keeps its own starting timer.
    bool cut = !rules.timerAtStart, ended = false;
    int frames = 0;
    // With the default rules this is 60 * (240 + 30 + 30) = 18000 frames.
    const int limit = 60 * static_cast<int>(rules.longestBout + rules.boutSeconds + rules.spareSeconds);
    for (; frames < limit && !ResultShown(); ++frames) {
        战斗通用事件* d = 战斗通用事件::Instance.Get();
        if (d && d->是否战斗状态 && d->战斗结果.empty()) {
            // Repeated every battle frame, so a controller that appears later is switched on as
            // well. One with no bound fighter gets the enemy level.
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
                // Done once, so the timer then runs down freely. The minimum only shortens it: a
                // timer already at 10 s stays there when boutSeconds is 20.
                ended = true;
                d->战斗倒计时 = std::min(d->战斗倒计时, rules.boutSeconds);
            }
            for (Character* c : world.FindObjectsOfType<Character>()) {
                const std::string foeSide = c->角色归属 == "己方" ? "敌方" : "己方";
                // The cooldown is held on the opponent of the side still owing its ultimate, the
                // gauge on that side itself. Topping up to 8.5 before each step leaves it above 8
                // after the frame.
                if (!used[foeSide].count("奥义")) c->替身冷却计时 = std::max(c->替身冷却计时, 8.5f);
                if (!used[c->角色归属].count("奥义")) c->当前奥义点数 = c->总奥义点数;
            }
            for (Character* c : world.FindObjectsOfType<Character>()) {
                // Names are gathered during the fight, so a fighter gone by the end still counts
                // for mustFight.
                if (c->底座位置) roots.insert(c->底座位置->gameObject()->name);
                note(c, c->攻击状态);
                // The clip, where a move keeps the stage idle.
                if (rules.clipsShowMoves) note(c, c->当前动画名);
            }
        }
        // Stepping stays outside the battle check, because the scene must also advance before
        // fighting starts and between the result and its panel.
        world.Step(kFrame);
    }
    EXPECT_TRUE(ResultShown()) << "no result after " << frames << " frames";
    // The table rows spawn the fighters themselves, not a stand-in.
    for (const std::string& who : rules.mustFight)
        EXPECT_TRUE(roots.count(who + "(Clone)")) << who << " never fought";
    ExpectNoErrorLine(log);
    return used;
}

std::vector<RoundBout> RoundOf(std::span<const char* const> group, std::span<const char* const> sparring) {
    std::vector<RoundBout> out;
    int index = 0;
    for (size_t a = 0; a < group.size(); ++a) {
        // The index runs on across both inner loops. Three fighters and two partners give 3 + 3 *
        // 2 = 9 bouts, numbered 0 to 8.
        for (size_t b = a + 1; b < group.size(); ++b) out.push_back({group[a], group[b], index++});
        for (const char* partner : sparring) out.push_back({group[a], partner, index++});
    }
    return out;
}

std::string KindOrSkill(const std::string& stage) {
    const std::string kind = KindOf(stage);
    // KindOf goes first, so "二技能强化" stays "二技能" and only a name such as "子技能一" becomes "技能".
    if (kind.empty() && stage.find("技能") != std::string::npos) return "技能";
    return kind;
}

UsedKinds SampleBoutsTest::FightOne(const SampleBout& b) {
    // The old world goes before the pool is reset, the same order as in TearDown.
    world_.reset();
    ObjectPool::Instance().对象池初始化();
    FreshSeeded(round_.seedBase + b.index);
    // Converted to a string so that the text is compared, not the pointers; any other text means
    // the ordinary level.
    const E_人机难度 level = std::string(b.difficulty) == "困难" ? E_人机难度::困难 : E_人机难度::一般;
    BoutRules rules;
    // With the default offsets, bout 2 gives the own side entries 6 and the enemy side entries 7,
    // before wrapping.
    rules.own = Member(b.fighter, 3 * b.index + round_.ownScroll, 3 * b.index + round_.ownSummon);
    rules.enemy = Member(b.other, 3 * b.index + round_.enemyScroll, 3 * b.index + round_.enemySummon);
    rules.difficulty = b.difficulty;
    rules.healthScale = 2;
    rules.ownLevel = rules.enemyLevel = level;
    rules.boutSeconds = 20;
    rules.longestBout = 90;
    rules.kindOf = round_.kindOf;
    rules.mustFight = {b.fighter};
    UsedKinds used = Fight(rules);
    EXPECT_TRUE(used["己方"].count("一技能") || used["己方"].count("二技能"))
        << b.fighter << " used no skill against " << b.other;
    return used;
}

std::set<std::string> SampleBoutsTest::FightSample(const std::string& fighter, std::span<const SampleBout> bouts) {
    std::set<std::string> shown;
    for (const SampleBout& b : bouts) {
        // If no entry names the fighter, nothing is fought and the result is empty, so
        // ExpectSampleShows fails for each kind it asks for.
        if (fighter != b.fighter) continue;
        UsedKinds used = FightOne(b);
        shown.insert(used["己方"].begin(), used["己方"].end());
    }
    return shown;
}

void SampleBoutsTest::ExpectSampleShows(const std::string& fighter, std::span<const SampleBout> bouts,
                                        std::initializer_list<const char*> kinds) {
    const std::set<std::string> shown = FightSample(fighter, bouts);
    for (const char* kind : kinds) EXPECT_TRUE(shown.count(kind)) << fighter << " never used " << kind;
}

UsedKinds SidesSampleTest::FightOne(const SidesSample& s, const std::string& own, const std::string& enemy, int seed,
                                    const std::string& side, const std::set<std::string>& shown) {
    FreshSeeded(seedBase_ + seed);
    BoutRules rules;
    rules.own = Member(own, 3 * seed, 3 * seed);
    rules.enemy = Member(enemy, 3 * seed + 1, 3 * seed + 1);
    // Clears the default factor of 3.
    rules.healthScale.reset();
    rules.ownLevel = rules.enemyLevel = level_;
    rules.timerAtStart = false;
    // Joins earlier bouts' kinds with this one's for the watched side only. If they already cover
    // the sample, the goal holds from the first battle frame and the timer is cut to at most 20 s
    // at once. The captured references stay valid because Fight returns before this method does.
    rules.goal = [&](const UsedKinds& used) {
        std::set<std::string> all = shown;
        if (auto it = used.find(side); it != used.end()) all.insert(it->second.begin(), it->second.end());
        for (const char* k : s.kinds)
            if (!all.count(k)) return false;
        return true;
    };
    rules.boutSeconds = 20;
    rules.longestBout = 150;
    rules.spareSeconds = 80;
    rules.clipsShowMoves = true;
    rules.mustFight = {own, enemy};
    return Fight(rules);
}

std::set<std::string> SidesSampleTest::FightSample(const SidesSample& s) {
    std::set<std::string> shown;
    int k = 0;
    for (const char* opponent : s.opponents) {
        // Even bouts put the fighter on the own side, odd ones on the enemy side. For seed 2, the
        // fourth opponent has k = 3, so seed 23 and the enemy side.
        const bool own = k % 2 == 0;
        const std::string side = own ? "己方" : "敌方", other = own ? "敌方" : "己方";
        UsedKinds used = own ? FightOne(s, s.fighter, opponent, 10 * s.seed + k, side, shown)
                             : FightOne(s, opponent, s.fighter, 10 * s.seed + k, side, shown);
        for (const char* kind : s.everyBout)
            EXPECT_TRUE(used[side].count(kind)) << s.fighter << " never used " << kind << " against " << opponent;
        EXPECT_TRUE(used[other].count("一技能") || used[other].count("二技能")) << opponent << " never used a skill";
        // Merged only after the bout, so the next bout's goal starts from everything shown so far.
        shown.insert(used[side].begin(), used[side].end());
        ++k;
    }
    return shown;
}

void SidesSampleTest::ExpectSampleShows(const SidesSample& s) {
    // Stops here when the fighter's resource is absent, before any bout is fought.
    ASSERT_TRUE(engine::Resources::Has(s.fighter));
    const std::set<std::string> shown = FightSample(s);
    for (const char* kind : s.kinds) EXPECT_TRUE(shown.count(kind)) << s.fighter << " never used " << kind;
}

}  // namespace pairing
