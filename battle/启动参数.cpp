/*
 * Turns launch options, held as text and numbers, into the battle settings of the global state,
 * and prints the lists and key help that describe them. 写入 runs four reading steps in a fixed
 * order, and each puts its checked results into one local 读出; the first step settles the mode and
 * sub-mode that the later ones depend on. The first refusal ends the run with its message, and
 * only 写全局, called after all four succeed, changes the global state. Fighters, scrolls and summons
 * are all resolved to table rows through 查找行, and 列表文本 prints the same row numbers, so what is
 * listed can be typed back as an option.
 */
#include "battle/启动参数.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "battle/战斗UI管理脚本.h"
#include "battle/战斗通用事件.h"
#include "control/按键修改.h"
#include "engine/Resources.h"
#include "state/MyTools.h"
#include "state/全局管理脚本.h"
#include "state/存档读档脚本.h"
#include "state/角色信息SO.h"
#include "state/预制体池.h"

namespace {

// Three blocks of three: member m has its fighter at m, its scroll at m + 3 and its summon at m +
// 6, so member 1 uses entries 1, 4 and 7.
constexpr int kLineupSize = 9;
constexpr int kMembers = 3;
constexpr int kPracticeStages = 8;  // 演练模式地图序号 0-7
constexpr int kFirstRandomFighter = 0;
constexpr int kLastRandomFighter = 14;
constexpr int k大Melvrik序号 = 60;       // the giant mobs' rows of the fighter table
constexpr int kDunvrik大巨灵序号 = 61;

// Joins names for the error messages and the lists. An empty entry is spelled out as "(none)",
// because 细分列表 uses the empty string for a mode that needs no sub-mode and it would otherwise be
// invisible.
std::string 连接(const std::vector<std::string>& items) {
    std::string out;
    for (const std::string& item : items) {
        if (!out.empty()) out += ", ";
        out += item.empty() ? "(none)" : item;
    }
    return out;
}

bool 包含(const std::vector<std::string>& items, const std::string& item) {
    return std::find(items.begin(), items.end(), item) != items.end();
}

// Keeps empty parts: "F::N" gives "F", "" and "N", which lets a member leave out its scroll and
// still name a summon. An empty text gives one empty part, not none, so callers test for an empty
// option before they split it.
std::vector<std::string> 拆分(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string current;
    for (char c : text) {
        if (c == separator) {
            parts.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    parts.push_back(current);
    return parts;
}

bool 是整数(const std::string& text) {
    // Nine digits is the longest text std::stoi is sure to fit in an int, since 999,999,999 is
    // below 2,147,483,647. A longer run of digits counts as a name and not as a row. Signs are not
    // digits, so "-1" is no number here either.
    if (text.empty() || text.size() > 9) return false;
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Asks only for a template, so a row that plays the placeholder fighter passes. A fighter named by
// the user is held to this test, while random picks first go by the stricter 已制作.
bool 可出战(const 角色信息SO& table, int row) {
    const 角色信息类* r = table.取行(row);
    return r && r->图标绑定对象 != nullptr;
}

// The rows of the war mode's mobs: built, but only fought when named.
bool 群战小怪行(int row) {
    return (row >= MyTools::Melvrik序号 && row <= MyTools::魔像序号) || row == k大Melvrik序号 ||
           row == kDunvrik大巨灵序号;
}

bool 是六道集结(const 角色信息SO& fighters, int row) {
    const 角色信息类* r = row >= 0 ? fighters.取行(row) : nullptr;
    return r && r->图标名称 == "六道集结天道";
}

int 随机角色(const 角色信息SO& fighters, bool 不含六道集结 = false) {
    // A random one of the built fighters (the war mobs left out). A table without any (all
    // placeholders) draws among the first rows that have a template, else takes the first row
    // with one.
    const int rows = static_cast<int>(fighters.角色信息.size());
    std::vector<int> built;
    for (int row = 0; row < rows; ++row)
        if (启动参数::已制作(fighters, row) && !群战小怪行(row) && !(不含六道集结 && 是六道集结(fighters, row)))
            built.push_back(row);
    // Each listed row is one entry of built, so the draw runs over indexes 0 to size - 1; the test
    // for an empty list must come first, or the upper bound would be -1.
    if (!built.empty()) return built[MyTools::生成随机数(0, static_cast<int>(built.size()) - 1)];
    // The number of draws is capped because none of these rows may have a template; the scan below
    // then settles the matter. Neither fallback leaves out the war mobs or the six-path team, so
    // 读阵容 checks the result for the latter again.
    for (int attempt = 0; attempt < 16; ++attempt) {
        int row = MyTools::生成随机数(kFirstRandomFighter, kLastRandomFighter);
        if (可出战(fighters, row)) return row;
    }
    for (int row = 0; row < rows; ++row)
        if (可出战(fighters, row)) return row;
    // Reached only when no row has a template. 读阵容 turns this -1 into an error before it can be
    // used as a row.
    return -1;
}

// An unset sub-mode equals none of the three, so modes without one count as single battles.
bool 团队模式(std::optional<玩法细分> sub) {
    return sub == 玩法细分::人机小队 || sub == 玩法细分::玩家小队 || sub == 玩法细分::无尽小队;
}

// Reads one lineup option into nine entries.
bool 读取阵容(const std::string& text, const char* option, bool team, bool 不含六道集结, const 预制体池& tables,
              std::vector<int>& lineup, std::string& error) {
    // Starts from all empty slots. A single battle then fills only entries 0, 3 and 6 and leaves
    // the others at -1, which 模板 and 名称 read as nothing there.
    lineup.assign(kLineupSize, -1);
    std::vector<std::string> members = text.empty() ? std::vector<std::string>{} : 拆分(text, ',');
    if (members.size() > kMembers) {
        error = std::string(option) + ": at most 3 members, written F[:SCROLL[:SUMMON]] separated by commas";
        return false;
    }
    // Counts the slots to fill, not the members written: with "A,B" in a team mode the third pass
    // finds no text, so it draws a random fighter with the general scroll and summon.
    const int count = team ? kMembers : 1;
    if (!team && members.size() > 1) {
        error = std::string(option) + ": a single battle takes one member (team modes: 人机小队, 玩家小队, 无尽小队)";
        return false;
    }
    for (int m = 0; m < count; ++m) {
        std::vector<std::string> parts =
            m < static_cast<int>(members.size()) ? 拆分(members[m], ':') : std::vector<std::string>{};
        if (parts.size() > 3) {
            error = std::string(option) + ": a member is F[:SCROLL[:SUMMON]]";
            return false;
        }
        const std::string fighter = parts.size() > 0 ? parts[0] : "";
        if (fighter.empty()) {
            // The draw can give -1, which is not refused here: 读阵容 checks the first slot of both
            // lineups once they are read.
            lineup[m] = 随机角色(tables.忍者池, 不含六道集结);
        } else {
            lineup[m] = 启动参数::查找行(tables.忍者池, fighter);
            if (!可出战(tables.忍者池, lineup[m])) {
                error = std::string(option) + ": no fighter '" + fighter + "' (see --list for fighters)";
                return false;
            }
        }
        const std::string scroll = parts.size() > 1 ? parts[1] : "";
        // The general scroll goes through the same row check as a named one, so a table without
        // that row is refused as well; the message then shows an empty name. The summon below
        // works the same way.
        lineup[m + 3] = scroll.empty() ? MyTools::通用秘卷常量 : 启动参数::查找行(tables.秘卷池, scroll);
        if (lineup[m + 3] < 0 || !tables.秘卷池.取行(lineup[m + 3])) {
            error = std::string(option) + ": no scroll '" + scroll + "' (see --list for scrolls)";
            return false;
        }
        const std::string summon = parts.size() > 2 ? parts[2] : "";
        lineup[m + 6] = summon.empty() ? MyTools::通用通灵常量 : 启动参数::查找行(tables.通灵池, summon);
        if (lineup[m + 6] < 0 || !tables.通灵池.取行(lineup[m + 6])) {
            error = std::string(option) + ": no summon '" + summon + "' (see --list for summons)";
            return false;
        }
    }
    return true;
}

const engine::GameObject* 模板(const 角色信息SO& table, int row) {
    const 角色信息类* r = row >= 0 ? table.取行(row) : nullptr;
    return r ? r->图标绑定对象.Get() : nullptr;
}

std::string 名称(const 角色信息SO& table, int row) {
    const 角色信息类* r = row >= 0 ? table.取行(row) : nullptr;
    return r ? r->图标名称 : std::string();
}

}  // namespace

const std::vector<std::string>& 启动参数::玩法模式列表() {
    // Built once from k玩法表 on the first call, so the names offered and accepted follow that table
    // and the returned reference stays valid.
    static const std::vector<std::string> modes = [] {
        std::vector<std::string> names;
        for (const auto& row : k玩法表) names.emplace_back(row.名称);
        return names;
    }();
    return modes;
}

std::vector<std::string> 启动参数::细分列表(const std::string& 模式) {
    const std::optional<玩法> mode = 解析玩法(模式);
    std::vector<std::string> subs;
    if (mode == 玩法::忍术对战) {
        for (const auto& row : k玩法细分表)
            if (row.值 != 玩法细分::无尽小队) subs.emplace_back(row.名称);
        return subs;
    }
    // The empty entry comes first, so leaving the sub-mode out is accepted in these modes. Test
    // and endless modes add the endless squad to it.
    subs.emplace_back();
    if (mode == 玩法::测试模式 || mode == 玩法::无尽试炼) subs.emplace_back(细分名(玩法细分::无尽小队));
    return subs;
}

const std::vector<std::string>& 启动参数::人机难度列表() {
    // The order is part of the meaning: 读数值 casts a name's position to E_人机难度, so "困难" at position
    // 2 becomes the value 2. A level added or moved here must match the enum.
    static const std::vector<std::string> levels = {"简单", "一般", "困难", "极难", "超凡", "地狱"};
    return levels;
}

const std::vector<std::string>& 启动参数::地图列表() {
    // The position of the first kPracticeStages entries is their practice number, so those eight
    // must keep their places. Later entries are loaded by name in 读地图, so their text has to match
    // the resource name exactly.
    static const std::vector<std::string> stages = {
        "地图（决斗场）", "地图（列国议厅）", "地图（月球）", "地图（林城暴雨）", "地图（雪地）",
        "地图（警卫所）", "地图（Uvrell）", "地图（雾港）", "地图（草地）", "地图（大桥）",
        "地图（擂台）", "地图（强者）", "地图（森林）", "地图（Varreth入侵）", "地图（断崖谷）",
        "地图（忍术擂台）"};
    return stages;
}

// The placeholder is told apart by its template's name, as its rows do have a template object and
// would pass a plain null test.
bool 启动参数::已制作(const 角色信息SO& 表, int 行) {
    const 角色信息类* r = 表.取行(行);
    return r && r->图标绑定对象 != nullptr && r->图标绑定对象名称 != k占位角色模板;
}

int 启动参数::查找行(const 角色信息SO& 表, const std::string& 名称) {
    const int rows = static_cast<int>(表.角色信息.size());
    // Digits are taken as a row index and never fall through to the names: in a table of 40 rows
    // "39" gives row 39 and "40" gives -1, even if some fighter were called "40".
    if (是整数(名称)) {
        int row = std::stoi(名称);
        return row < rows ? row : -1;
    }
    // This pass covers the whole table before template names are tried, so a table name wins over
    // an equal template name in an earlier row. Among equal names the lowest row wins.
    for (int row = 0; row < rows; ++row)
        if (表.角色信息[row].图标名称 == 名称 || 表.角色信息[row].展示名称 == 名称) return row;
    // The name the HUD shows is the fighter's template name (its root without "(Clone)"); the
    // placeholder template stands for several rows and names none of them.
    for (int row = 0; row < rows; ++row) {
        const std::string& 模板 = 表.角色信息[row].图标绑定对象名称;
        if (!模板.empty() && 模板 != k占位角色模板 && 模板 == 名称) return row;
    }
    return -1;
}

// What 写入 read and checked, step by step, before it writes anything.
struct 启动参数::读出 {
    // Holds the defaults until 读模式 runs; the other steps read this field and 细分, so they cannot go
    // before it.
    玩法 模式 = 玩法::忍术对战;
    std::string sub;  // the sub-mode's name, the mode's default filled in
    std::optional<玩法细分> 细分;
    bool playerVersus = false;
    bool computerVersus = false;
    E_人机难度 level = E_人机难度::简单;
    std::string warStage;
    std::string bossLevel;
    // Stays -1 when no practice stage was asked for. 读地图 sets at most one of this and
    // stageTemplate, and 写全局 uses that to tell a number, a template and no choice apart.
    int practiceStage = -1;
    const engine::GameObject* stageTemplate = nullptr;
    bool team = false;
    // Nine entries each after 读阵容, including in single battles, so 写全局 can index 0, 3 and 6
    // without a size check.
    std::vector<int> own, enemy;
    // Rows of the arena's fighters, two own and then two opposing. They stay 0 in the other modes.
    std::array<int, 4> arena{};
};

bool 启动参数::写入(全局管理脚本& g, const 预制体池& tables, std::string& error) const {
    读出 r;
    // The order matters: 读模式 fills the mode and sub-mode the others test. The chain stops at the
    // first failure, so error holds one message and g is still untouched.
    if (!读模式(r, error) || !读数值(r, error) || !读地图(r, error) || !读阵容(tables, r, error)) return false;
    写全局(tables, r, g);
    return true;
}

// The mode and the sub-mode, and whether two players or the computer fight.
bool 启动参数::读模式(读出& r, std::string& error) const {
    if (!包含(玩法模式列表(), 玩法模式)) {
        error = "--mode: '" + 玩法模式 + "' is not a mode (allowed: " + 连接(玩法模式列表()) + ")";
        return false;
    }
    // The dereference relies on the check above, which lets only listed mode names through.
    r.模式 = *解析玩法(玩法模式);
    const 玩法 模式 = r.模式;
    std::string& sub = r.sub;
    sub = 玩法模式细分;
    // Versus cannot run without a sub-mode, so the default follows the player count: 玩家单人 with 双人,
    // otherwise 人机单人. Other modes keep the empty name, which their list accepts.
    if (sub.empty() && 模式 == 玩法::忍术对战) sub = 细分名(双人 ? 玩法细分::玩家单人 : 玩法细分::人机单人);
    const std::vector<std::string> subs = 细分列表(玩法模式);
    if (!包含(subs, sub)) {
        error = "--sub: '" + sub + "' does not go with " + 玩法模式 + " (allowed: " + 连接(subs) + ")";
        return false;
    }
    r.细分 = 解析细分(sub);
    const std::optional<玩法细分> 细分 = r.细分;
    // Both flags are false outside versus, so computerVersus is not simply the opposite of
    // playerVersus; the war mode with two players has neither set.
    r.playerVersus = 模式 == 玩法::忍术对战 && 细分 && 是玩家对战(*细分);
    r.computerVersus = 模式 == 玩法::忍术对战 && 细分 && !是玩家对战(*细分);
    const bool playerVersus = r.playerVersus, computerVersus = r.computerVersus;
    if (双人 && !playerVersus && 模式 != 玩法::群雄大战) {
        error = "--two-player: only for 忍术对战 (玩家单人, 玩家小队, 玩家强者) and 群雄大战";
        return false;
    }
    if (双人 && computerVersus) {
        error = "--two-player: " + sub + " is against the computer (two players: 玩家单人, 玩家小队, 玩家强者)";
        return false;
    }
    return true;
}

// The difficulty and the numbers of the modes: time, health, the war's stage, the boss, the
// arena's bet, the ladder points.
bool 启动参数::读数值(读出& r, std::string& error) const {
    const 玩法 模式 = r.模式;
    const std::optional<玩法细分> 细分 = r.细分;
    E_人机难度& level = r.level;
    level = E_人机难度::简单;
    if (!人机难度.empty()) {
        const auto& levels = 人机难度列表();
        auto it = std::find(levels.begin(), levels.end(), 人机难度);
        if (it == levels.end()) {
            error = "--difficulty: '" + 人机难度 + "' (allowed: " + 连接(levels) + ")";
            return false;
        }
        // The distance from the start of the list is the enum's value: "简单" gives 0 and "地狱" gives
        // 5.
        level = static_cast<E_人机难度>(it - levels.begin());
    }
    // Written as a negated comparison so that NaN is refused too: NaN > 0 is false, whereas a test
    // for <= 0 would let it pass. The health multiplier below is tested in the same way.
    if (战斗时间 && !(*战斗时间 > 0)) {
        error = "--time: a number of seconds above 0 (999: no limit)";
        return false;
    }
    if (血量倍率 && !(*血量倍率 >= k最小血量倍率 && *血量倍率 <= k最大血量倍率)) {
        error = "--hp-mult: a number from 0.001 to 500 (health stays between 1 and 10,000,000)";
        return false;
    }
    std::string& warStage = r.warStage;
    // The default is filled in for every mode because 写全局 stores the stage each time. The mode
    // check further down therefore looks at the raw option, or the default itself would be refused
    // outside the war mode.
    warStage = 群战关卡.empty() ? "Melvrik战场" : 群战关卡;
    if (warStage != "Melvrik战场" && warStage != "Varreth入侵") {
        error = "--war-stage: '" + warStage + "' (allowed: Melvrik战场, Varreth入侵)";
        return false;
    }
    if (!群战关卡.empty() && 模式 != 玩法::群雄大战) {
        error = "--war-stage: only for 群雄大战";
        return false;
    }
    std::string& bossLevel = r.bossLevel;
    bossLevel = 强者挑战难度.empty() ? "普通" : 强者挑战难度;
    if (bossLevel != "普通" && bossLevel != "困难") {
        error = "--boss-difficulty: '" + bossLevel + "' (allowed: 普通, 困难)";
        return false;
    }
    if ((!强者挑战难度.empty() || 强者挑战目标序号) && 模式 != 玩法::强者挑战) {
        error = "--boss-difficulty and --boss-index: only for 强者挑战";
        return false;
    }
    // Has to come before the cast to size_t below, where a negative index would wrap to a huge
    // number and give a misleading message.
    if (强者挑战目标序号 && *强者挑战目标序号 < 0) {
        error = "--boss-index: a whole number from 0";
        return false;
    }
    // A target's won score goes into its stored best score, so a target past the stored list
    // could be played but never stored.
    if (强者挑战目标序号) {
        // These records come from the save's play section, so it must be read before 写入;
        // 启动准备::创建常驻对象 does that when it creates the save script. Without records stored is 0 and
        // every explicit target is refused. With 5 scores, target 4 passes and 5 is refused with
        // the range "0 to 4".
        const 存档类玩法* play = 存档读档脚本::存档实例玩法.get();
        const size_t stored = play ? play->强者挑战最高分.size() : 0;
        if (static_cast<size_t>(*强者挑战目标序号) >= stored) {
            error = "--boss-index: target " + std::to_string(*强者挑战目标序号) + ", but only " +
                    std::to_string(stored) + " best scores stored" +
                    (stored > 0 ? " (0 to " + std::to_string(stored - 1) + ")" : "");
            return false;
        }
    }
    // Tests whether the options were given, not their values, so a stake of 0 is refused outside
    // the arena too.
    if ((!擂台阵容.empty() || 擂台助威方 || 擂台助威金币) && 模式 != 玩法::忍术擂台) {
        error = "--arena, --bet-side and --stake: only for 忍术擂台";
        return false;
    }
    if (擂台助威方 && *擂台助威方 != 0 && *擂台助威方 != 1) {
        error = "--bet-side: 0 (the own side) or 1 (the opposing side)";
        return false;
    }
    if (擂台助威金币 && *擂台助威金币 < 0) {
        error = "--stake: a whole number of coins from 0";
        return false;
    }
    // 写全局 treats the presence of these points as the mark of a ranked battle, so this check is
    // what keeps ranking out of the other modes.
    if (天梯积分 && !(模式 == 玩法::忍术对战 && 细分 == 玩法细分::人机小队)) {
        error = "--ladder-points: only for a ranked 忍术对战 人机小队 battle";
        return false;
    }
    if (天梯积分 && *天梯积分 < 0) {
        error = "--ladder-points: a whole number from 0";
        return false;
    }
    return true;
}

// The stage of the practice and test modes: a practice number or a stage's template.
bool 启动参数::读地图(读出& r, std::string& error) const {
    const 玩法 模式 = r.模式;
    int& practiceStage = r.practiceStage;
    const engine::GameObject*& stageTemplate = r.stageTemplate;
    if (!地图.empty()) {
        if (模式 != 玩法::演练模式 && 模式 != 玩法::测试模式) {
            error = "--stage: only for 演练模式 and 测试模式 (the other modes choose their stage)";
            return false;
        }
        const auto& stages = 地图列表();
        auto it = std::find(stages.begin(), stages.end(), 地图);
        // A practice stage can be given both ways: "2" and "地图（月球）" both end as number 2. A number
        // from 8 up matches no branch and is refused, as the later stages go by name only.
        if (是整数(地图) && std::stoi(地图) < kPracticeStages) {
            practiceStage = std::stoi(地图);
        } else if (it != stages.end() && it - stages.begin() < kPracticeStages) {
            practiceStage = static_cast<int>(it - stages.begin());
        } else if (it != stages.end() && engine::Resources::Has(地图)) {
            stageTemplate = engine::Resources::Load(地图);
        } else {
            error = "--stage: '" + 地图 + "' (allowed: 0-7 or " + 连接(stages) + ")";
            return false;
        }
    }
    return true;
}

// Both lineups, and the arena's four fighters.
bool 启动参数::读阵容(const 预制体池& tables, 读出& r, std::string& error) const {
    const 玩法 模式 = r.模式;
    const std::string& sub = r.sub;
    const std::optional<玩法细分> 细分 = r.细分;
    r.team = 团队模式(细分);
    const bool team = r.team;
    std::vector<int>& own = r.own;
    std::vector<int>& enemy = r.enemy;
    // The six-path team is not offered in the endless squad mode and the two-player war.
    const bool 不含六道集结 = 细分 == 玩法细分::无尽小队 || (模式 == 玩法::群雄大战 && 双人);
    if (!读取阵容(己方阵容, "--own", team, 不含六道集结, tables, own, error)) return false;
    // In the endless squad mode only the own side is a team. The enemy option is read as for a
    // single battle there, so a list of several foes is refused.
    if (!读取阵容(敌方阵容, "--enemy", team && 细分 != 玩法细分::无尽小队, 不含六道集结, tables, enemy, error)) return false;
    // Looking at the first slot is enough: a random draw gives -1 only when no row at all has a
    // template, and then a named fighter would already have been refused.
    if (own[0] < 0 || enemy[0] < 0) {
        error = "--own/--enemy: the fighter table has no fighter with a template";
        return false;
    }
    // The random draw avoids this team where it can, but a fighter named in the option, or one
    // from the draw's fallback, has not been tested yet. Empty slots hold -1 and are skipped by
    // 是六道集结.
    if (不含六道集结) {
        for (const std::vector<int>* lineup : {&own, &enemy})
            for (int m = 0; m < 3 && m < static_cast<int>(lineup->size()); ++m)
                if (是六道集结(tables.忍者池, (*lineup)[m])) {
                    error = "--own/--enemy: 六道集结天道 (the six-path team) does not play in " + (sub.empty() ? 玩法模式 : sub);
                    return false;
                }
    }
    std::array<int, 4>& arena = r.arena;
    if (模式 == 玩法::忍术擂台) {
        std::vector<std::string> names = 擂台阵容.empty() ? std::vector<std::string>{} : 拆分(擂台阵容, ',');
        if (!names.empty() && names.size() != 4) {
            error = "--arena: four fighters a,b,c,d (two own, two opposing)";
            return false;
        }
        for (int k = 0; k < 4; ++k) {
            // Each unnamed place is drawn on its own, so one fighter can appear more than once
            // among the four. The exclusion flag is left off, so the six-path team can be drawn
            // here.
            arena[k] = names.empty() ? 随机角色(tables.忍者池) : 查找行(tables.忍者池, names[k]);
            if (!可出战(tables.忍者池, arena[k])) {
                error = "--arena: no fighter '" + (names.empty() ? std::string() : names[k]) + "' (see --list)";
                return false;
            }
        }
    }
    return true;
}

// The global state the menus would have written, from what was read.
void 启动参数::写全局(const 预制体池& tables, const 读出& r, 全局管理脚本& g) const {
    const 玩法 模式 = r.模式;
    const std::string& sub = r.sub;
    const bool team = r.team, playerVersus = r.playerVersus, computerVersus = r.computerVersus;
    const std::vector<int>& own = r.own;
    const std::vector<int>& enemy = r.enemy;
    const E_人机难度 level = r.level;
    const int practiceStage = r.practiceStage;
    const engine::GameObject* const stageTemplate = r.stageTemplate;
    const std::string& warStage = r.warStage;
    const std::string& bossLevel = r.bossLevel;
    const std::array<int, 4>& arena = r.arena;
    g.玩法模式 = 模式;
    g.玩法模式细分 = 玩法细分值::解析(sub);
    // Narrower than team: the endless squad has three members as well, but this flag is set for
    // versus squads only.
    g.是否小队模式 = 模式 == 玩法::忍术对战 && team;
    g.是否有2p选人 = playerVersus || (模式 == 玩法::群雄大战 && 双人);
    g.是否对战人机 = computerVersus;
    g.己方阵容 = own;
    g.敌方阵容 = enemy;
    g.双方当前登场位 = {0, 0};
    g.己方对战继承信息 = 全局管理脚本::对战继承信息{};
    g.敌方对战继承信息 = 全局管理脚本::对战继承信息{};
    // The first member enters first, matching the slots set to 0 above: its fighter is entry 0,
    // its scroll entry 3 and its summon entry 6.
    g.己方登场角色 = 模板(tables.忍者池, own[0]);
    g.敌方登场角色 = 模板(tables.忍者池, enemy[0]);
    g.己方登场秘卷 = 名称(tables.秘卷池, own[3]);
    g.敌方登场秘卷 = 名称(tables.秘卷池, enemy[3]);
    g.己方登场通灵 = 名称(tables.通灵池, own[6]);
    g.敌方登场通灵 = 名称(tables.通灵池, enemy[6]);
    g.己方角色实例 = nullptr;
    g.敌方角色实例 = nullptr;
    g.对战玩法人机难度 = level;
    // One option feeds two fields. With a multiplier of 2 the war mode writes 1 here and 2 to
    // 群战敌人血量倍率 below, while every other mode writes 2 here and 1 there.
    g.对战玩法血量倍率 = 模式 == 玩法::群雄大战 ? 1.0f : 血量倍率.value_or(1.0f);
    g.对战玩法战斗时间 = 战斗时间.value_or(99.0f);

    g.地图场景 = stageTemplate;
    // A chosen number is stored as it is; practice or test without a choice goes back to stage 0,
    // so the number of an earlier battle does not linger. With a template, or in other modes, the
    // old number is left alone.
    if (practiceStage >= 0) g.演练模式地图序号 = practiceStage;
    else if (!stageTemplate && (模式 == 玩法::演练模式 || 模式 == 玩法::测试模式)) g.演练模式地图序号 = 0;

    g.是否计算积分 = 天梯积分.has_value();
    g.当前积分 = 天梯积分.value_or(0);
    // These stakes rest on the given points alone. When the battle is written through 启动准备::写入战斗,
    // the flag set above makes it set the points and stakes again from the stored record.
    if (天梯积分) {
        const 战斗UI管理脚本::排位奖惩 stakes = 战斗UI管理脚本::计算排位奖惩(*天梯积分, 0);
        g.获胜积分奖励 = stakes.获胜积分奖励;
        g.失败积分惩罚 = stakes.失败积分惩罚;
    } else {
        g.获胜积分奖励 = 0;
        g.失败积分惩罚 = 0;
    }

    g.群战关卡选择 = warStage;
    g.群战是否双人挑战 = 模式 == 玩法::群雄大战 && 双人;
    g.群战敌人血量倍率 = 模式 == 玩法::群雄大战 ? 血量倍率.value_or(1.0f) : 1.0f;
    g.群战己方死亡次数 = 0;

    g.强者挑战难度 = bossLevel;
    // The boss is the enemy lineup's first fighter, stored by its table name; the target index is
    // a separate option and does not choose the fighter.
    g.强者挑战目标 = 模式 == 玩法::强者挑战 ? 名称(tables.忍者池, enemy[0]) : "暂无";
    g.强者挑战目标序号 = 强者挑战目标序号.value_or(0);

    g.忍术擂台阵容信息 = arena;
    g.忍术擂台助威方 = 擂台助威方.value_or(0);
    g.忍术擂台助威金币 = 擂台助威金币.value_or(0);
    // The prize includes the stake: a bet of 50 stores a prize of 100, a net gain of 50, because
    // 启动准备::写入战斗 takes the 50 from the stored coins when the battle starts.
    g.忍术擂台金币奖励 = 2 * g.忍术擂台助威金币;
    // The six levels fold into two: 简单 and 一般 give 0, 困难 and above give 1.
    g.忍术擂台难度 = level >= E_人机难度::困难 ? 1 : 0;

    // Without the option the field keeps its value, so an already detected device type is not
    // overwritten.
    if (手机布局) g.设备显示类型 = "手机";
}

std::string 启动参数::列表文本(const 预制体池& tables) {
    std::string out;
    auto section = [&out](const char* title, const 角色信息SO& table, bool needsTemplate) {
        out += title;
        out += ":\n";
        for (size_t row = 0; row < table.角色信息.size(); ++row) {
            const 角色信息类& r = table.角色信息[row];
            // Fighters without a template cannot be chosen and are skipped, but the printed number
            // is still the table row. The fighter numbers may therefore have gaps, and they match
            // what 查找行 accepts.
            if (needsTemplate && !r.图标绑定对象) continue;
            out += "  " + std::to_string(row) + " " + r.图标名称;
            if (r.展示名称 != r.图标名称 && !r.展示名称.empty()) out += " (" + r.展示名称 + ")";
            const bool built = needsTemplate && 已制作(table, static_cast<int>(row));
            // The HUD shows the template's name; --own and --enemy take it too.
            if (built && r.图标绑定对象名称 != r.图标名称 && r.图标绑定对象名称 != r.展示名称)
                out += " (HUD: " + r.图标绑定对象名称 + ")";
            if (needsTemplate && !built) out += " (占位)";
            out += "\n";
        }
    };
    section("fighters", tables.忍者池, true);
    section("scrolls", tables.秘卷池, false);
    section("summons", tables.通灵池, false);
    out += "stages (演练模式 and 测试模式; 0-7 by number):\n";
    const auto& stages = 地图列表();
    for (size_t i = 0; i < stages.size(); ++i) {
        out += "  ";
        if (i < kPracticeStages) out += std::to_string(i) + " ";
        out += stages[i] + "\n";
    }
    out += "modes (--mode, then --sub):\n";
    for (const std::string& mode : 玩法模式列表()) out += "  " + mode + ": " + 连接(细分列表(mode)) + "\n";
    out += "difficulties (--difficulty): " + 连接(人机难度列表()) + "\n";
    return out;
}

std::string 启动参数::操作说明(const 全局管理脚本& g) {
    static const char* const kActions[] = {"normal attack", "skill one",     "skill two",     "ultimate",
                                           "scroll",        "summon",        "sub-skill one", "sub-skill two",
                                           "substitution"};
    constexpr int kActionCount = 9;
    // Follows from the layout: two sides of kActionCount keys fill indexes 0 to 17. A change to
    // the number of actions moves this index too.
    constexpr int kEmoteKey = 18;  // 18 the own side's emote, 19 the opposing side's
    auto key = [&g](int index) {
        // A layout shorter than expected shows "(none)" for the keys it lacks instead of reading
        // past its end.
        return index < static_cast<int>(g.电脑按键.size()) ? 按键修改::按键名称(g.电脑按键[index]) : std::string("(none)");
    };
    std::string out = "Controls (the key layout in force; change it with --scene 按键修改):\n";
    const char* const players[] = {"player 1, the own side", "player 2, the opposing side"};
    for (int side = 0; side < 2; ++side) {
        // Movement keys come from the battle's own table and not from the layout in g, so a change
        // to 电脑按键 does not alter these lines.
        const auto& move = 战斗通用事件::k移动按键[side];
        out += "  " + std::string(players[side]) + ":\n";
        out += "    move     " + 按键修改::按键名称(move[0]) + " left, " + 按键修改::按键名称(move[1]) + " right, " +
               按键修改::按键名称(move[2]) + " up, " + 按键修改::按键名称(move[3]) + " down\n";
        out += "    actions  ";
        for (int k = 0; k < kActionCount; ++k) {
            // Breaks the line after every third action, so the nine fill three rows; the spaces
            // after the break line up with the first row.
            if (k > 0) out += k % 3 == 0 ? ",\n             " : ", ";
            // The second player's keys follow the first player's nine: the ultimate is k = 3, so
            // it is key 3 for player 1 and key 12 for player 2. The order of kActions must
            // therefore match the order of the layout.
            out += std::string(kActions[k]) + " " + key(side * kActionCount + k);
        }
        out += ",\n             emote " + key(kEmoteKey + side) + "\n";
    }
    out += "  jump: no key of its own; fighters leave the ground through their moves\n"
           "  pause: the pause button at the top of the battle screen (mouse or touch) opens the pause\n"
           "    panel; there is no pause key\n"
           "  mouse: presses the on-screen buttons (pause, the result panel, the stand-in menus); with\n"
           "    --phone-layout it also holds the touch buttons and drags the joystick\n"
           "  touch: the phone layout's action buttons (held to act, as the keys) and the joystick (drag to move)\n"
           "  practice and test modes: Return restarts; test mode: Tab freezes time, Alt steps one\n"
           "    frame while frozen, N resets both sides' cooldowns, H heals both, B puts the foe on you, M\n"
           "    changes the stage, X switches the foe's computer control\n"
           "  V: switches between the phone layout (touch buttons and joystick) and the desktop layout\n"
           "  F11: full screen (in the window)\n";
    return out;
}
