// Battle end: the general, war and arena end sequences, the squad bouts of a versus team battle,
// the result panel with its coins and mode records, and the war chest.
//
// A battle ends once: every end sequence starts only while no result is set and sets it at once,
// so a second call (a late death, the timer, the wave past the last one) does nothing, and the
// result panel pays and saves once.
#include <algorithm>
#include <string>
#include <vector>

#include "battle/HUD布局.h"
#include "battle/战斗通用事件.h"
#include "control/人机控制脚本.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/UIButton.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"
#include "engine/World.h"
#include "fighter/Character.h"
#include "state/BattleResultRecorder.h"
#include "state/SaveLimits.h"
#include "state/TimeDelayer.h"
#include "state/全局管理脚本.h"
#include "state/存档读档脚本.h"
#include "state/预制体池.h"

#include "battle/战斗UI管理脚本.h"
#include "battle/显示UI脚本.h"
#include "battle/战斗玩法宝箱脚本.h"

namespace {

constexpr const char* k胜利 = "胜利";
constexpr const char* k失败 = "失败";
constexpr const char* k平局 = "平局";

// The fighter-table rows whose lead in a ranked squad battle counts towards a season achievement:
// Arvost for 赛季成就2 (any result), Zenvrik for 赛季成就3 and Umrath for 赛季成就4 (a win in which
// the lead beat all three opponents without falling).
constexpr int kArvost序号 = 71;
constexpr int kZenvrik序号 = 70;
constexpr int kUmrath序号 = 69;

// Entries of the banner's sprite list.
constexpr int k胜利图 = 3;
constexpr int k失败图 = 4;
constexpr int k平局图 = 5;

engine::GameObject* 对象of(engine::GameObject* o) { return o; }
engine::GameObject* 对象of(engine::Component* c) { return c ? c->gameObject() : nullptr; }

void 显示(engine::GameObject* o, bool shown) {
    if (o) o->SetActive(shown);
}

float 血量比例(const Character* c) {
    if (!c || c->总血量 == 0) return 0;
    return static_cast<float>(c->当前血量) / static_cast<float>(c->总血量);
}

bool 暂停中() {
    if (战斗UI管理脚本* panels = 战斗UI管理脚本::Instance.Get()) return panels->是否暂停;
    return false;
}

// The banner of an outcome, shown again (the opening show hides its image once it has played
// out): the outcome's picture of its sprite list and its animator state, whose word it prints.
void 横幅(const std::string& 状态) {
    战斗UI管理脚本* panels = 战斗UI管理脚本::Instance.Get();
    const int 序号 = 状态 == k胜利 ? k胜利图 : 状态 == k失败 ? k失败图 : k平局图;
    HUD布局::过场展示切换(panels ? 对象of(panels->过场展示.Get()) : nullptr, 序号, 状态);
}

// The word of a squad's lost bout or battle: against the computer the player lost; against a
// second player at the same screen, that player won.
const char* 小队败局(const 全局管理脚本& g) { return g.玩法模式细分 == 玩法细分::玩家小队 ? k胜利 : k失败; }

// The portrait of fighter-table row `位置` into portrait k (1-3), enabled, with the fighter's head
// drawn as the HUD draws it (`敌方` for the opposing squad); an empty slot shows none.
void 头像(int k, int 位置, bool 敌方) {
    战斗UI管理脚本* panels = 战斗UI管理脚本::Instance.Get();
    预制体池* pool = 预制体池::Instance.Get();
    if (!panels || !pool) return;
    engine::UIImage* image = k == 1 ? panels->结算头像1.Get() : k == 2 ? panels->结算头像2.Get() : panels->结算头像3.Get();
    const 角色信息类* row = pool->忍者池.取行(位置);
    if (!image || !row) return;
    image->sprite = row->图标贴图;
    显示UI脚本::阵容头像显示(image, 位置, 敌方);
    image->SetEnabled(true);
    显示(image->gameObject(), true);
}

void 奖励文本(const std::string& text) {
    if (战斗UI管理脚本* panels = 战斗UI管理脚本::Instance.Get()) {
        if (engine::UIText* label = panels->奖励结算文本.Get()) label->text = text;
        显示(对象of(panels->奖励结算面板.Get()), true);
    }
}

// Shows the result panel with the buttons 再战, 退出, 玩法复活, 玩法继续 as given.
void 结束按钮(bool 再战, bool 退出, bool 复活, bool 继续) {
    战斗UI管理脚本* panels = 战斗UI管理脚本::Instance.Get();
    if (!panels) return;
    显示(对象of(panels->战斗结束面板.Get()), true);
    const bool shown[4] = {再战, 退出, 复活, 继续};
    for (size_t i = 0; i < panels->战斗结束按钮.size() && i < 4; ++i)
        显示(对象of(panels->战斗结束按钮[i].Get()), shown[i]);
}

// Every computer control in the scene, or those whose fighter is on `只限归属` when it is set.
void 停止人机(engine::World* world, const std::string& 只限归属 = "") {
    if (!world) return;
    for (人机控制脚本* ai : world->FindObjectsOfType<人机控制脚本>(true)) {
        if (!只限归属.empty()) {
            const Character* c = ai->绑定角色.Get();
            if (!c) c = ai->gameObject()->GetComponent<Character>();
            if (!c || c->角色归属 != 只限归属) continue;
        }
        ai->是否启用人机 = false;
    }
}

int 阵容项(const std::vector<int>& 阵容, int i) {
    return i >= 0 && i < static_cast<int>(阵容.size()) ? 阵容[i] : -1;
}

const engine::GameObject* 角色模板(int 位置) {
    预制体池* pool = 预制体池::Instance.Get();
    const 角色信息类* row = pool ? pool->忍者池.取行(位置) : nullptr;
    return row ? row->图标绑定对象.Get() : nullptr;
}

// A fresh carry-over record holding the fighter's points and its health ratio + 0.2 in [0.01, 1].
全局管理脚本::对战继承信息 胜者继承(const Character* c) {
    全局管理脚本::对战继承信息 record;
    if (!c) return record;
    record.当前奥义点数 = c->当前奥义点数;
    record.当前血量比例 = std::clamp(血量比例(c) + 0.2f, 0.01f, 1.0f);
    return record;
}

bool 擂台押中(const 全局管理脚本& g, const std::string& 结果) {
    return (结果 == k胜利 && g.忍术擂台助威方 == 0) || (结果 == k失败 && g.忍术擂台助威方 == 1);
}

bool 排位小队(const 全局管理脚本& g) { return g.是否计算积分 && g.玩法模式细分 == 玩法细分::人机小队; }

// ---- the sequences ------------------------------------------------------------------------------

engine::Routine 小队回合(engine::Ref<战斗通用事件> director) {
    全局管理脚本* g = 全局管理脚本::Instance.Get();
    战斗通用事件* d = director.Get();
    if (!g || !d) co_return;
    if (g->双方当前登场位.size() < 2) g->双方当前登场位.resize(2, 0);
    int& s0 = g->双方当前登场位[0];
    int& s1 = g->双方当前登场位[1];
    const std::string 结果 = d->战斗结果;
    if (结果 == k胜利) {
        横幅(k胜利);
        s1 += 1;
        g->敌方对战继承信息 = 全局管理脚本::对战继承信息{};
        g->己方对战继承信息 = 胜者继承(g->己方角色实例.Get());
    } else if (结果 == k失败) {
        横幅(小队败局(*g));
        s0 += 1;
        g->己方对战继承信息 = 全局管理脚本::对战继承信息{};
        g->敌方对战继承信息 = 胜者继承(g->敌方角色实例.Get());
    } else {
        横幅(k平局);
        s1 += 1;
        s0 += 1;
    }

    co_await TimeDelayer::TimeDelay(1.5f);
    g = 全局管理脚本::Instance.Get();
    if (!g || !director) co_return;
    const int a = g->双方当前登场位[0], b = g->双方当前登场位[1];

    if (a <= 2 && b < 3) {
        // Both squads have members left: the next bout.
        if (结果 == k胜利) 头像(1, 阵容项(g->己方阵容, a), false);
        else if (结果 == k失败) 头像(1, 阵容项(g->敌方阵容, b), true);
        g->己方登场角色 = 角色模板(阵容项(g->己方阵容, a));
        const int 敌方项 = 阵容项(g->敌方阵容, b);
        g->敌方登场角色 = 敌方项 == -1 ? nullptr : 角色模板(敌方项);
        co_await TimeDelayer::TimeDelay(2.5f);
        if (战斗通用事件* live = director.Get()) live->world()->LoadScene("战斗加载场景");
        co_return;
    }

    // The squad battle is over; its outcome, not the last bout's, decides the panel and ladder.
    const bool 排位 = 排位小队(*g);
    std::string 小队结果 = k平局;
    if (a < b) {
        小队结果 = k胜利;
        横幅(k胜利);
        for (int k = 0; k < 3; ++k) 头像(k + 1, 阵容项(g->己方阵容, k), false);
    } else if (b < a) {
        小队结果 = k失败;
        横幅(小队败局(*g));
        for (int k = 0; k < 3; ++k) 头像(k + 1, 阵容项(g->敌方阵容, k), true);
    } else {
        横幅(k平局);
    }

    co_await TimeDelayer::TimeDelay(3);
    g = 全局管理脚本::Instance.Get();
    if (!g || !director) co_return;
    结束按钮(true, true, false, false);
    if (!排位) co_return;
    director.Get()->排位已结算 = true;

    const std::string id0 = std::to_string(阵容项(g->己方阵容, 0));
    const std::string id1 = std::to_string(阵容项(g->己方阵容, 1));
    const std::string id2 = std::to_string(阵容项(g->己方阵容, 2));
    if (小队结果 == k胜利) {
        BattleResultRecorder::BattleSettle(id0, id1, id2, true);
        奖励文本("积分：+" + std::to_string(g->获胜积分奖励));
    } else if (小队结果 == k失败) {
        BattleResultRecorder::BattleSettle(id0, id1, id2, false);
        奖励文本("积分：-" + std::to_string(g->失败积分惩罚));
    } else {
        奖励文本("积分不变！");
    }
    const int lead = 阵容项(g->己方阵容, 0);
    const bool 零封 = a == 0 && b >= 3;
    if (lead == kArvost序号) BattleResultRecorder::AddSeasonAchievementProgress("赛季成就2", 1, 3);
    else if (lead == kZenvrik序号 && 零封) BattleResultRecorder::AddSeasonAchievementProgress("赛季成就3", 1, 2);
    else if (lead == kUmrath序号 && 零封) BattleResultRecorder::AddSeasonAchievementProgress("赛季成就4", 1, 2);
}

engine::Routine 通用结束序列(engine::Ref<战斗通用事件> director) {
    co_await TimeDelayer::TimeDelay(1);
    战斗通用事件* d = director.Get();
    const 全局管理脚本* g = 全局管理脚本::Instance.Get();
    if (!d || !g) co_return;
    if (g->玩法模式 == 玩法::忍术对战 && g->是否小队模式) {
        co_await 小队回合(director);
        co_return;
    }
    const std::string& 结果 = d->战斗结果;
    横幅(结果);
    co_await TimeDelayer::TimeDelay(1.5f);
    if (战斗通用事件* live = director.Get()) live->结束面板();
}

// The war and arena ends: banner after 1.5 s, the result panel 1.5 s later.
engine::Routine 横幅结束序列(engine::Ref<战斗通用事件> director, bool 胜利横幅) {
    co_await TimeDelayer::TimeDelay(1.5f);
    if (!director) co_return;
    横幅(胜利横幅 ? k胜利 : k失败);
    co_await TimeDelayer::TimeDelay(1.5f);
    if (战斗通用事件* live = director.Get()) live->结束面板();
}

}  // namespace

void 战斗通用事件::战斗结束() {
    if (!是否战斗状态 || !战斗结果.empty()) return;
    是否战斗状态 = false;
    if (!暂停中()) engine::Time::SetTimeScale(1);
    停止人机(world());

    const 全局管理脚本* g = 全局管理脚本::Instance.Get();
    const float a = 血量比例(g ? g->己方角色实例.Get() : nullptr);
    const float b = 血量比例(g ? g->敌方角色实例.Get() : nullptr);
    战斗结果 = a > b ? k胜利 : a < b ? k失败 : k平局;
    world()->StartTask(通用结束序列(this));
}

void 战斗通用事件::群战玩法战斗结束(const std::string& 结果) {
    if (!战斗结果.empty()) return;
    是否战斗状态 = false;
    停止人机(world(), "敌方");  // the own side's allies keep fighting
    战斗结果 = 结果;
    world()->StartTask(横幅结束序列(this, 结果 == k胜利));
}

void 战斗通用事件::忍术擂台玩法战斗结束(const std::string& 结果) {
    if (!战斗结果.empty()) return;
    是否战斗状态 = false;
    停止人机(world());
    战斗结果 = 结果;
    const 全局管理脚本* g = 全局管理脚本::Instance.Get();
    world()->StartTask(横幅结束序列(this, g && 擂台押中(*g, 结果)));
}

void 战斗通用事件::结束面板() {
    全局管理脚本* g = 全局管理脚本::Instance.Get();
    if (!g) return;
    const std::optional<玩法> 模式 = g->玩法模式.模式();
    const bool 胜 = 战斗结果 == k胜利;
    const Character* 己方 = g->己方角色实例.Get();
    const float h = 血量比例(己方);
    const float r = g->群战敌人血量倍率;
    int C = 0;
    int P = 0;
    bool 强者胜 = false;
    // Every section this end writes was stored; the panel says so when one was not.
    bool 已保存 = true;
    存档类玩法* record = 存档读档脚本::存档实例玩法.get();
    if (!record && ((模式 == 玩法::无尽试炼 && 胜) || (模式 == 玩法::强者挑战 && 胜))) {
        engine::Log::Error("战斗通用事件: no play record, the battle's floor or score is not stored");
        已保存 = false;
    }

    if (模式 == 玩法::无尽试炼 && 胜 && record) {
        存档类玩法& play = *record;
        const int f = play.无尽试炼当前层;
        C = f <= 49 ? 1 : f <= 249 ? 2 : 3;
        // A win with no health left still carries a sliver into the next floor.
        play.无尽当前血量比例 = std::max(h, 0.01f);
        if (己方) {
            play.无尽当前奥义点 = 己方->当前奥义点数;
            play.无尽当前能量 = 己方->当前能量;
        }
        play.无尽试炼最高层 = std::max(play.无尽试炼最高层, play.无尽试炼当前层);
        play.无尽是否再战 = false;
        play.无尽试炼当前层 = SaveLimits::NextFloor(play.无尽试炼当前层);
        已保存 = 存档读档脚本::保存存档("玩法");
    } else if (模式 == 玩法::强者挑战 && 胜) {
        强者胜 = true;
        const float T = 战斗倒计时;
        if (g->强者挑战难度 == "普通") {
            C = 5;
            P = static_cast<int>(h * 75) + (T >= 150 ? 75 : static_cast<int>(T) / 2);
        } else if (g->强者挑战难度 == "困难") {
            C = 12;
            P = static_cast<int>(h * 150) + (T >= 150 ? 150 : static_cast<int>(T));
        }
        const int i = g->强者挑战目标序号;
        std::vector<int>* best = record ? &record->强者挑战最高分 : nullptr;
        if (best && (i < 0 || i >= static_cast<int>(best->size()))) {
            engine::Log::Warning("战斗通用事件: gauntlet target " + std::to_string(i) +
                                 " has no best-score entry; the score is not stored");
            已保存 = false;
        } else if (best && P > (*best)[i]) {
            (*best)[i] = P;
            已保存 = 存档读档脚本::保存存档("玩法");
        }
    } else if (模式 == 玩法::忍术擂台) {
        if (擂台押中(*g, 战斗结果)) C = g->忍术擂台金币奖励;
    } else if (模式 == 玩法::群雄大战) {
        if (g->群战关卡选择 == "Melvrik战场") {
            const int w = 当前层数;
            const int k = w / 10 + w / 2 + 2 * (w / 20) + 3 * (w / 30) + 4 * (w / 40);
            C = static_cast<int>(r * static_cast<float>(胜 ? k + 15 : k));
        } else if (g->群战关卡选择 == "Varreth入侵") {
            const int q = 3 * 击败Melvrik数量 + 6 * 击败强化Melvrik数量;
            C = static_cast<int>(r * static_cast<float>(胜 ? q + 15 : q));
        }
    }

    g->金币数量 = SaveLimits::AddCoins(g->金币数量, C);
    if (!存档读档脚本::保存存档("基本")) 已保存 = false;

    std::string 文本 = "金币+" + std::to_string(C);
    if (强者胜) 文本 = "分数：" + std::to_string(P) + "\n" + 文本;
    if (!已保存) 文本 += "\n结果未能保存";
    奖励文本(文本);

    if (模式 == 玩法::忍术对战 || 模式 == 玩法::群雄大战 || 模式 == 玩法::强者挑战) 结束按钮(true, true, false, false);
    else if (模式 == 玩法::无尽试炼 && 胜) 结束按钮(false, true, false, true);
    else if (模式 == 玩法::无尽试炼) 结束按钮(true, true, true, false);
    else 结束按钮(false, true, false, false);
}

void 战斗通用事件::群雄大战宝箱奖励(int 波次) {
    if (波次 <= 0 || 波次 % 10 != 0) return;
    engine::GameObject* panel = 群战宝箱面板.Get();
    if (!panel) {
        // Without a chest nothing would resume the fight, so the fight goes on.
        engine::Log::Warning("战斗通用事件: no war chest panel in the scene");
        return;
    }
    panel->SetActive(true);
    if (auto* chest = panel->GetComponent<战斗玩法宝箱脚本>()) chest->初始化("小宝箱");
    是否战斗状态 = false;
    群雄大战刷怪倒计时 = 3;
}
