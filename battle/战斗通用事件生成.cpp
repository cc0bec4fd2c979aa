// The director's spawners: test and practice, versus, strong versus, the gauntlet boss, the arena
// and the endless floors. They put the fighters chosen by the front end on the stage, tag them
// with their side, bind the camera and the HUD, apply the mode's health, ultimate-point and
// strength rules, equip the lineup's scroll and summon and set the computer opponent.
//
// A missing global state, table, template, lineup entry or carry-over record is logged and that
// part of the spawn is skipped; nothing here aborts the battle.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "battle/战斗UI管理脚本.h"
#include "battle/战斗通用事件.h"
#include "battle/显示UI脚本.h"
#include "battle/镜头跟随脚本.h"
#include "control/人机控制脚本.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SoundPreload.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "fighter/Character.h"
#include "fighter/基础阶段.h"
#include "state/MyTools.h"
#include "state/全局管理脚本.h"
#include "state/存档读档脚本.h"
#include "state/预制体池.h"

namespace {

constexpr const char* k己方 = "己方";
constexpr const char* k敌方 = "敌方";

// Truncation toward zero of a health product. Factors such as 1.16 or 0.7 are not exact in
// binary, so a whole result (10000 x 1.16) may come out a hair below itself; a margin of 1e-4
// keeps it whole instead of losing one point.
int 截断(double x) { return static_cast<int>(x >= 0 ? std::floor(x + 1e-4) : -std::floor(-x + 1e-4)); }

全局管理脚本* 全局() {
    全局管理脚本* global = 全局管理脚本::Instance.Get();
    if (!global) engine::Log::Error("战斗通用事件: no global state, nothing is spawned");
    return global;
}

const 角色信息SO* 表(const 角色信息SO 预制体池::*table) {
    预制体池* pool = 预制体池::Instance.Get();
    if (!pool) {
        engine::Log::Error("战斗通用事件: no roster tables (预制体池)");
        return nullptr;
    }
    return &(pool->*table);
}

// The row at `位置` of a table, or nullptr (logged).
const 角色信息类* 行(const 角色信息SO 预制体池::*table, int 位置, const char* what) {
    const 角色信息SO* t = 表(table);
    if (!t) return nullptr;
    const 角色信息类* row = t->取行(位置);
    if (!row) engine::Log::Warning(std::string("战斗通用事件: no ") + what + " row at " + std::to_string(位置));
    return row;
}

// Entry `序号` of a lineup, or -1 (logged) when the lineup is too short.
int 阵容项(const std::vector<int>& 阵容, int 序号) {
    if (序号 < 0 || 序号 >= static_cast<int>(阵容.size())) {
        engine::Log::Warning("战斗通用事件: lineup has no entry " + std::to_string(序号));
        return -1;
    }
    return 阵容[序号];
}

// The template bound to a fighter-table row, or nullptr (logged).
const engine::GameObject* 角色模板(int 位置) {
    const 角色信息类* row = 行(&预制体池::忍者池, 位置, "fighter");
    if (!row) return nullptr;
    const engine::GameObject* tpl = row->图标绑定对象.Get();
    if (!tpl) engine::Log::Warning("战斗通用事件: fighter row " + std::to_string(位置) + " has no template");
    return tpl;
}

engine::GameObject* 根对象(Character* c) {
    if (engine::GameObject* root = c->底座对象()) return root;
    engine::Transform* t = c->transform();
    while (t->parent()) t = t->parent();
    return t->gameObject();
}

engine::Animator* 动画of(Character* c) {
    if (engine::Animator* a = c->角色动画.Get()) return a;
    return 根对象(c)->GetComponentInChildren<engine::Animator>(true);
}

void 播放(Character* c, const std::string& 状态) {
    if (engine::Animator* a = 动画of(c)) a->Play(状态);
}

人机控制脚本* 人机of(engine::GameObject* object) {
    return object ? object->GetComponentInChildren<人机控制脚本>(true) : nullptr;
}

人机控制脚本* 人机of(Character* c) {
    if (人机控制脚本* ai = c->人机控制器.Get()) return ai;
    return 人机of(根对象(c));
}

void 设置难度(Character* c, E_人机难度 难度) {
    if (人机控制脚本* ai = 人机of(c)) ai->人机难度 = 难度;
}

显示UI脚本* 界面() { return 显示UI脚本::Instance.Get(); }

// Instantiates a fighter object at `位置` with no rotation, activates it and returns its
// Character; nullptr (logged, and the object removed) when the template or its Character is missing.
Character* 实例化角色(engine::World& world, const engine::GameObject* 模板, engine::Vec3 位置) {
    if (!模板) {
        engine::Log::Error("战斗通用事件: no fighter template to spawn");
        return nullptr;
    }
    // The fighter's sounds are readied over the opening frames, not where each first plays.
    engine::PreloadSoundsOf(模板->name);
    engine::GameObject* object = world.Instantiate(*模板, 位置, {0, 0, 0});
    if (!object) return nullptr;
    object->SetActive(true);
    Character* c = object->GetComponent<Character>();
    if (!c) c = object->GetComponentInChildren<Character>(true);
    if (!c) {
        engine::Log::Error("战斗通用事件: template '" + 模板->name + "' carries no Character");
        world.Destroy(object);
        return nullptr;
    }
    return c;
}

// Place: at (x, -2, 0), tagged with the side.
Character* 放置(engine::World& world, const engine::GameObject* 模板, const std::string& 归属, float x) {
    Character* c = 实例化角色(world, 模板, {x, -2, 0});
    if (!c) return nullptr;
    c->角色归属 = 归属;
    c->角色控制方 = 归属;
    return c;
}

// Enter: bound to the HUD, state and clip "出场".
void 进场(Character* c, const std::string& 归属) {
    if (显示UI脚本* hud = 界面()) hud->UI绑定(c, 归属);
    c->攻击状态 = 基础阶段::出场;
    播放(c, "出场");
}

void 镜头绑定(Character* c) {
    if (镜头跟随脚本* follow = 镜头跟随脚本::主镜头()) follow->镜头绑定(根对象(c));
}

// The versus spawners' start: the fighter the front end chose for the side, placed on its start
// line, the camera bound to the own one and the side's instance set; nullptr when nothing spawned.
Character* 对战登场(engine::World& world, 全局管理脚本& g, bool 己方, const std::string& 归属) {
    Character* c = 放置(world, 己方 ? g.己方登场角色.Get() : g.敌方登场角色.Get(), 归属, 己方 ? -9.5f : 9.5f);
    if (!c) return nullptr;
    if (己方) 镜头绑定(c);
    (己方 ? g.己方角色实例 : g.敌方角色实例) = c;
    return c;
}

// The scroll and summon names and icons of lineup slot `s` (entries s + 3 and s + 6).
struct 装备信息 {
    std::string 秘卷 = "暂无";
    std::string 通灵 = "暂无";
    std::string 秘卷图标;
    std::string 通灵图标;
};

// The template a scroll or summon row spawns: the one the table names, else the row's name.
const std::string& 模板名(const 角色信息类& row) {
    return row.图标绑定对象名称.empty() ? row.图标名称 : row.图标绑定对象名称;
}

装备信息 读取装备(const std::vector<int>& 阵容, int s) {
    装备信息 out;
    if (s < 0 || s > 2) {
        engine::Log::Warning("战斗通用事件: squad slot " + std::to_string(s) + " is outside 0..2, no scroll or summon");
        return out;
    }
    // The scroll's and the summon's sounds are readied ahead, as the fighters' are.
    if (const 角色信息类* row = 行(&预制体池::秘卷池, 阵容项(阵容, s + 3), "scroll")) {
        out.秘卷 = row->图标名称;
        out.秘卷图标 = row->图标贴图;
        engine::PreloadSoundsOf(模板名(*row));
    }
    if (const 角色信息类* row = 行(&预制体池::通灵池, 阵容项(阵容, s + 6), "summon")) {
        out.通灵 = row->图标名称;
        out.通灵图标 = row->图标贴图;
        engine::PreloadSoundsOf(模板名(*row));
    }
    return out;
}

// Equip: 绑定秘卷 and 绑定通灵 from the lineup slot, icons to the HUD.
void 装备(Character* c, const std::string& 归属, const std::vector<int>& 阵容, int s) {
    装备信息 e = 读取装备(阵容, s);
    c->绑定秘卷 = e.秘卷;
    c->绑定通灵 = e.通灵;
    if (显示UI脚本* hud = 界面()) hud->秘卷通灵图标更新(c, 阵营of(归属), {.秘卷 = e.秘卷图标, .通灵 = e.通灵图标});
}

// The HUD icons only, from the lineup slot (the endless and gauntlet spawners).
void 更新图标(Character* c, const std::string& 归属, const std::vector<int>& 阵容, int s) {
    装备信息 e = 读取装备(阵容, s);
    if (显示UI脚本* hud = 界面()) hud->秘卷通灵图标更新(c, 阵营of(归属), {.秘卷 = e.秘卷图标, .通灵 = e.通灵图标});
}

int 登场位(const 全局管理脚本& g, int 侧) {
    if (侧 < static_cast<int>(g.双方当前登场位.size())) return g.双方当前登场位[侧];
    engine::Log::Warning("战斗通用事件: no team slot for side " + std::to_string(侧) + ", using 0");
    return 0;
}

const 全局管理脚本::对战继承信息& 继承(const std::optional<全局管理脚本::对战继承信息>& record) {
    static const 全局管理脚本::对战继承信息 kFresh{};
    if (record) return *record;
    engine::Log::Warning("战斗通用事件: no carry-over record, the fighter starts fresh");
    return kFresh;
}

// The practice panel's switch that hands the opposing fighter to the computer.
bool 是人机启用面板() {
    const 战斗UI管理脚本* panels = 战斗UI管理脚本::Instance.Get();
    return panels && panels->是否人机启用;
}

// ---- endless blessings ----------------------------------------------------------------------

int 等级(const std::vector<int>& 列表, int i) { return i < static_cast<int>(列表.size()) ? 列表[i] : 0; }

// The statistics of the small, medium and large blessings and the one-floor boost, applied in
// their fixed order to an own fighter of the endless trial.
void 应用祝福(Character* c, const 存档类玩法& r, bool 小队) {
    const auto& k = r.无尽试炼小祝福;
    const auto& m = r.无尽试炼中祝福;
    const auto& b = r.无尽试炼大祝福;
    c->伤害加成 += 0.025f * 等级(k, 0);
    c->总血量 = 截断(c->总血量 * (1 + 0.08 * 等级(k, 1)));
    // A run carried over with no health left still enters with a sliver of it.
    float ratio = r.无尽当前血量比例;
    if (!(ratio >= 0.01f)) {
        engine::Log::Warning("战斗通用事件: endless health ratio " + std::to_string(ratio) + " raised to 0.01");
        ratio = 0.01f;
    }
    c->当前血量 = std::max(1, 截断(static_cast<double>(ratio) * c->总血量));
    c->当前奥义点数 = r.无尽当前奥义点;
    c->移动速度 += 0.4f * 等级(k, 2);
    c->奥义伤害加成 += 0.08f * 等级(k, 3);
    c->普攻伤害加成 += 0.07f * 等级(k, 4);
    c->一技能伤害加成 += 0.11f * 等级(k, 5);
    c->二技能伤害加成 += 0.11f * 等级(k, 6);
    c->秘卷伤害加成 += 0.18f * 等级(k, 7);
    c->通灵伤害加成 += 0.25f * 等级(k, 8);
    c->暴击倍率 += 0.25f * 等级(m, 0);
    c->暴击率 += 5.0f * 等级(m, 1);
    c->替身冷却 -= static_cast<float>(等级(m, 5));
    c->一技能冷却缩减比例 += 0.08f * std::min(等级(m, 4), 10);
    c->二技能冷却缩减比例 += 0.08f * std::min(等级(m, 6), 10);
    c->替身无敌延长时间 += 0.4f * 等级(m, 7);
    c->叠加防御力 += 0.05f * 等级(m, 8);
    switch (r.无尽下局增幅) {
        case 1: c->伤害加成 += 小队 ? 0.08f : 0.15f; break;
        case 2: c->伤害加成 += 小队 ? 0.15f : 0.3f; break;
        case 3: c->叠加防御力 += 小队 ? 0.5f : 1.0f; break;
        case 4: c->叠加防御力 += 小队 ? 1.0f : 2.0f; break;
        case 5:
            c->暴击率 += 小队 ? 10.0f : 15.0f;
            c->暴击倍率 += 小队 ? 0.3f : 0.5f;
            break;
        case 6:
            c->暴击率 += 小队 ? 10.0f : 25.0f;
            c->暴击倍率 += 小队 ? 0.5f : 0.8f;
            break;
        case 7: c->强化形态 = "强者"; break;
        default: break;
    }
    if (等级(b, 3) >= 1) c->秘卷伤害加成 += 2.0f * 等级(b, 3);
    if (等级(b, 7) >= 1) c->通灵冷却缩减 += 3.5f * 等级(b, 7);
}

struct 层数强度 {
    int A = 0, B = 0;
    float C = 0, D = 0;
};

层数强度 敌方强度(int f) {
    if (f <= 25) return {50, 5000, 0.002f, 0};
    if (f <= 50) return {60, 6000, 0.003f, 0};
    if (f <= 75) return {70, 7000, 0.004f, 0};
    if (f <= 100) return {80, 7000, 0.005f, 0};
    if (f <= 150) return {90, 8000, 0.005f, 0.05f};
    if (f <= 200) return {100, 9000, 0.005f, 0.1f};
    if (f <= 250) return {110, 10000, 0.005f, 0.15f};
    if (f <= 300) return {120, 10000, 0.005f, 0.2f};
    if (f <= 350) return {130, 11000, 0.005f, 0.25f};
    if (f <= 400) return {140, 12000, 0.006f, 0.3f};
    if (f <= 450) return {150, 13000, 0.007f, 0.35f};
    return {160, 13000, 0.008f, 0.4f};
}

// Extra-foe set-up of the endless floors.
void 额外敌人设置(Character* c) {
    设置难度(c, E_人机难度::简单);
    c->角色归属 = k敌方;
    c->攻击状态 = 基础阶段::出场;
    c->绑定秘卷 = "禁用";
    c->绑定通灵 = "禁用";
    播放(c, "出场");
}

}  // namespace

// ---- test, practice and the gauntlet's own side ------------------------------------------------

void 战斗通用事件::角色生成(const std::string& 归属) {
    全局管理脚本* g = 全局();
    if (!g) return;
    const bool 测试 = g->玩法模式 == 玩法::测试模式;
    const bool 演练 = g->玩法模式 == 玩法::演练模式;
    if (归属 == k己方) {
        Character* c = 放置(*world(), g->己方登场角色.Get(), k己方, -9.5f);
        if (!c) return;
        镜头绑定(c);
        g->己方角色实例 = c;
        if (显示UI脚本* hud = 界面()) hud->UI绑定(c, k己方);
        if ((测试 || 演练) && g->是否设置强者) c->强化形态 = "强者";
        if (测试 && g->是否显示角色状态) 生成调试文字(c);
        c->攻击状态 = 基础阶段::出场;
        播放(c, "出场");
        c->是否主控 = true;
        装备(c, k己方, g->己方阵容, 0);
    } else if (归属 == k敌方) {
        Character* c = 放置(*world(), g->敌方登场角色.Get(), k敌方, 9.5f);
        if (!c) return;
        g->敌方角色实例 = c;
        if (显示UI脚本* hud = 界面()) hud->UI绑定(c, k敌方);
        if (测试 && g->是否设置强者) c->强化形态 = "强者";
        if (测试 && g->是否显示角色状态) 生成调试文字(c);
        c->攻击状态 = 基础阶段::无;
        播放(c, "待机");
        设置难度(c, E_人机难度::困难);
        装备(c, k敌方, g->敌方阵容, 0);
        if (是人机启用面板())
            if (人机控制脚本* ai = 人机of(c)) ai->是否启用人机 = true;
    }
}

// ---- versus ------------------------------------------------------------------------------------

int 战斗通用事件::血量取整(double 乘积) {
    if (!(乘积 >= 1)) return 1;
    if (乘积 >= k血量上限) return k血量上限;
    return 截断(乘积);
}

void 战斗通用事件::角色生成in对战(const std::string& 归属) {
    全局管理脚本* g = 全局();
    if (!g) return;
    const bool 己方 = 归属 == k己方;
    if (!己方 && 归属 != k敌方) return;
    const auto& R = 继承(己方 ? g->己方对战继承信息 : g->敌方对战继承信息);
    const int s = 登场位(*g, 己方 ? 0 : 1);

    Character* c = 对战登场(*world(), *g, 己方, 归属);
    if (!c) return;
    c->总血量 = 血量取整(static_cast<double>(g->对战玩法血量倍率) * c->总血量);
    c->当前血量 = 截断(static_cast<double>(R.当前血量比例) * c->总血量);
    c->当前奥义点数 = R.当前奥义点数;
    进场(c, 归属);
    if (己方) {
        c->是否主控 = true;
    } else if (g->是否计算积分 && g->玩法模式细分 == 玩法细分::人机小队) {
        // The ranked team battle picks the opponent from the ladder points.
        const int p = g->当前积分;
        设置难度(c, p < 300   ? E_人机难度::一般
                   : p < 600 ? E_人机难度::困难
                   : p < 900 ? E_人机难度::极难
                             : E_人机难度::超凡);
    } else {
        设置难度(c, g->对战玩法人机难度);
    }
    装备(c, 归属, 己方 ? g->己方阵容 : g->敌方阵容, s);
}

void 战斗通用事件::角色生成in强者对战(const std::string& 归属) {
    全局管理脚本* g = 全局();
    if (!g) return;
    const bool 己方 = 归属 == k己方;
    if (!己方 && 归属 != k敌方) return;
    const auto& R = 继承(己方 ? g->己方对战继承信息 : g->敌方对战继承信息);
    const int s = 登场位(*g, 己方 ? 0 : 1);

    Character* c = 对战登场(*world(), *g, 己方, 归属);
    if (!c) return;
    c->强化形态 = "强者";
    const int 血量 = 血量取整(static_cast<double>(g->对战玩法血量倍率) * 10000.0 * 1.3);
    c->总血量 = 血量;
    c->当前血量 = 血量;
    c->当前奥义点数 = R.当前奥义点数;
    c->替身冷却 -= 3;
    进场(c, 归属);
    if (己方)
        c->是否主控 = true;
    else
        设置难度(c, g->对战玩法人机难度);
    装备(c, 归属, 己方 ? g->己方阵容 : g->敌方阵容, s);
}

// ---- the gauntlet boss ---------------------------------------------------------------------------

void 战斗通用事件::角色生成in强者(const std::string& 难度) {
    全局管理脚本* g = 全局();
    if (!g) return;
    Character* c = 放置(*world(), g->敌方登场角色.Get(), k敌方, 10);
    if (!c) return;
    const bool 普通 = 难度 == "普通";
    c->强化形态 = "强者";
    g->敌方角色实例 = c;
    c->总血量 = 普通 ? 15000 : 30000;
    c->当前血量 = c->总血量;
    c->当前奥义点数 = 普通 ? 2 : 4;
    进场(c, k敌方);
    设置难度(c, E_人机难度::困难);
    装备信息 e = 读取装备(g->敌方阵容, 0);
    c->绑定秘卷 = e.秘卷;
    c->绑定通灵 = e.通灵;
    更新图标(c, k敌方, g->敌方阵容, 登场位(*g, 1));
}

// ---- the arena -----------------------------------------------------------------------------------

std::vector<int> 战斗通用事件::获取位置() {
    std::vector<int> spots = {0, 1, 2, 3};
    const int first = engine::Random::Range(0, 4);
    std::vector<int> out = {spots[first]};
    spots.erase(spots.begin() + first);
    out.push_back(spots[engine::Random::Range(0, 3)]);
    return out;
}

void 战斗通用事件::角色生成in忍术擂台() {
    全局管理脚本* g = 全局();
    if (!g) return;
    static constexpr engine::Vec2 kSpots[4] = {{15, -2}, {7, -2}, {15, -6}, {7, -6}};
    const E_人机难度 难度 = g->忍术擂台难度 != 0 ? E_人机难度::困难 : E_人机难度::一般;
    for (int side = 0; side < 2; ++side) {
        const bool 己方 = side == 0;
        const float sign = 己方 ? -1.0f : 1.0f;
        const std::vector<int> p = 获取位置();
        for (int k = 0; k < 2; ++k) {
            Character* c = 实例化角色(*world(), 角色模板(g->忍术擂台阵容信息[2 * side + k]), {15 * sign, -2, 0});
            if (!c) continue;
            const engine::Vec2 spot = kSpots[p[k]];
            根对象(c)->transform()->SetPosition({sign * spot.x, spot.y, 0});
            c->角色归属 = 己方 ? k己方 : k敌方;
            擂台角色.emplace_back(c);
            if (显示UI脚本* hud = 界面()) hud->生成小怪血条(c);
            设置难度(c, 难度);
            c->攻击状态 = 基础阶段::出场;
            播放(c, "出场");
            c->绑定秘卷 = "禁用";
            c->绑定通灵 = "禁用";
            c->秘卷冷却计时 = k不再冷却;
            c->通灵冷却计时 = k不再冷却;
        }
    }
}

// ---- delayed computer control ----------------------------------------------------------------------

engine::Routine 战斗通用事件::启动人机(engine::Ref<engine::GameObject> 角色, float 时间) {
    co_await engine::Seconds{时间};
    if (人机控制脚本* ai = 人机of(角色.Get())) ai->是否启用人机 = true;
}

// ---- the endless floors ----------------------------------------------------------------------------

void 战斗通用事件::角色生成in无尽(const std::string& 归属) {
    全局管理脚本* g = 全局();
    if (!g) return;
    if (!存档读档脚本::存档实例玩法) {
        engine::Log::Error("战斗通用事件: no play record, no endless fighter is spawned");
        return;
    }
    const 存档类玩法& r = *存档读档脚本::存档实例玩法;
    if (归属 == k己方) {
        Character* c = 放置(*world(), g->己方登场角色.Get(), k己方, -9.5f);
        if (!c) return;
        镜头绑定(c);
        g->己方角色实例 = c;
        应用祝福(c, r, /*小队=*/false);
        进场(c, k己方);
        c->是否主控 = true;
        const 装备信息 e = 读取装备(g->己方阵容, 0);
        c->绑定秘卷 = e.秘卷;
        c->绑定通灵 = e.通灵;
        if (显示UI脚本* hud = 界面()) {
            hud->状态UI更新();
            hud->秘卷通灵图标更新(c, 阵营of(k己方), {.秘卷 = e.秘卷图标, .通灵 = e.通灵图标});
        }
    } else if (归属 == k敌方) {
        const int f = r.无尽试炼当前层;
        Character* c = 放置(*world(), g->敌方登场角色.Get(), k敌方, 9.5f);
        if (!c) return;
        g->敌方角色实例 = c;
        c->伤害加成 -= 0.5f;
        const 层数强度 s = 敌方强度(f);
        c->总血量 = s.A * f + s.B;
        c->伤害加成 += s.C * static_cast<float>(f) + s.D;
        c->当前血量 = c->总血量;
        进场(c, k敌方);
        设置难度(c, f <= 49 ? E_人机难度::一般 : E_人机难度::困难);
        装备(c, k敌方, g->敌方阵容, 0);

        // The extra foe of some floors: the golem on 100, 200 and 300, a random fighter from 400.
        Character* extra = nullptr;
        if (f == 100 || f == 200 || f == 300) {
            const 角色信息类* row = 行(&预制体池::忍者池, MyTools::魔像序号, "golem");
            魔像预制体 = row ? row->图标绑定对象 : engine::Ref<const engine::GameObject>();
            extra = 实例化角色(*world(), 魔像预制体.Get(), {8, 0, 0});
            if (extra) {
                extra->总血量 = extra->当前血量 = 10000 * (f / 100 + 1);
                extra->移动速度 = 8;
            }
        } else if (f >= 400) {
            extra = 实例化角色(*world(), 角色模板(MyTools::生成随机数(0, 14)), {8, 0, 0});
            if (extra) {
                extra->总血量 = 80 * f + 8000;
                extra->伤害加成 += 0.006f * static_cast<float>(f) + 0.3f;
                extra->当前血量 = extra->总血量;
            }
        }
        if (extra) {
            额外敌人设置(extra);
            StartRoutine(启动人机(根对象(extra), 4));
            if (f >= 400)
                if (显示UI脚本* hud = 界面()) hud->生成小怪血条(extra);
        }
    }
}

void 战斗通用事件::角色生成in无尽小队() {
    全局管理脚本* g = 全局();
    if (!g) return;
    if (!存档读档脚本::存档实例玩法) {
        engine::Log::Error("战斗通用事件: no play record, no endless squad is spawned");
        return;
    }
    const 存档类玩法& r = *存档读档脚本::存档实例玩法;
    static constexpr engine::Vec3 kAt[3] = {{-9.5f, -2, 0}, {-12, -4, 0}, {-12, 0, 0}};
    for (int k = 0; k < 3; ++k) {
        Character* c = 实例化角色(*world(), 角色模板(阵容项(g->己方阵容, k)), kAt[k]);
        // A member that cannot be spawned leaves an empty handle, so that positions in the list
        // keep matching the lineup and 无尽小队登场顺序.
        无尽小队角色.push_back(c ? 根对象(c) : nullptr);
        if (!c) continue;
        c->角色归属 = k己方;
        c->角色控制方 = k己方;
        if (k == 0) {
            镜头绑定(c);
            g->己方角色实例 = c;
        }
        应用祝福(c, r, /*小队=*/true);
        c->绑定秘卷 = "队友";
        c->绑定通灵 = "队友";
        if (k == 0) {
            if (显示UI脚本* hud = 界面()) hud->UI绑定(c, k己方);
            c->攻击状态 = 基础阶段::出场;
            播放(c, "出场");
            c->是否主控 = true;
            if (显示UI脚本* hud = 界面()) {
                hud->状态UI更新();
                hud->无尽小队秘卷通灵更新();
            }
        } else {
            // The reserves wait at the left edge, out of combat.
            c->攻击状态 = 基础阶段::退场;
            播放(c, "秘卷通灵");
            c->是否主控 = false;
            c->是否脱战 = true;
        }
    }
}
