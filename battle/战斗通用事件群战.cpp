// The war mode "群雄大战": the players' fighters, the waves of both stages, the wave clock, the
// war death rules and the six spawners of mobs, bosses and allies.
#include <string>
#include <vector>

#include "battle/战斗通用事件.h"
#include "battle/显示UI脚本.h"
#include "control/人机控制脚本.h"
#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SoundPreload.h"
#include "engine/Transform.h"
#include "engine/UIText.h"
#include "engine/World.h"
#include "fighter/Character.h"
#include "fighter/基础阶段.h"
#include "state/全局管理脚本.h"
#include "state/预制体池.h"

#include "battle/镜头跟随脚本.h"

namespace {

// Runs the wave war from spawning the players to judging each death. Each call of 群雄大战刷怪 raises
// 当前层数 and hands it to the wave function of the chosen level, which calls the spawners and may
// re-arm 群雄大战刷怪倒计时. Waves that leave the clock alone are continued by 群战死亡结算, which counts kills
// and sets the clock once the expected totals are reached. Wave contents and kill totals therefore
// depend on each other: a fighter added to or removed from a wave shifts the totals that release
// later ones. The spawners share one path: create from a template, set side and health, adjust,
// then enter.
constexpr const char* k己方 = "己方";
constexpr const char* k敌方 = "敌方";
constexpr const char* k禁用 = "禁用";
constexpr const char* kMelvrik战场 = "Melvrik战场";
constexpr const char* kVarreth入侵 = "Varreth入侵";

显示UI脚本* 界面() { return 显示UI脚本::Instance.Get(); }

// Falls back to the topmost transform when the fighter has no 底座对象, so callers get an object even
// then. The fighter itself must not be null.
engine::GameObject* 根对象(Character* c) {
    if (engine::GameObject* root = c->底座对象()) return root;
    engine::Transform* t = c->transform();
    while (t->parent()) t = t->parent();
    return t->gameObject();
}

void 播放(Character* c, const std::string& 状态) {
    engine::Animator* a = c->角色动画.Get();
    if (!a) a = 根对象(c)->GetComponentInChildren<engine::Animator>(true);
    if (a) a->Play(状态);
}

// Prefers the controller the fighter already refers to and searches below its root only when that
// reference is empty; may return nullptr, which 设置难度 accepts.
人机控制脚本* 人机of(Character* c) {
    if (人机控制脚本* ai = c->人机控制器.Get()) return ai;
    return 根对象(c)->GetComponentInChildren<人机控制脚本>(true);
}

void 设置难度(Character* c, E_人机难度 难度) {
    if (人机控制脚本* ai = 人机of(c)) ai->人机难度 = 难度;
}

// A uniform real in [a, b].
float U(float a, float b) { return engine::Random::Range(a, b); }

// value × r truncated toward zero.
int 乘倍率(int 值, float r) { return 战斗通用事件::血量取整(static_cast<float>(值) * r); }

// The row `位置` of a roster table, or nullptr (logged).
const 角色信息类* 表行(const 角色信息SO 预制体池::*table, const std::vector<int>& 阵容, int 序号,
                       const char* what) {
    // A lineup may be shorter than the position asked for, so the index is checked before use. The
    // row lookup can also yield nothing, and callers need a fallback for both cases.
    if (序号 < 0 || 序号 >= static_cast<int>(阵容.size())) {
        engine::Log::Warning(std::string("群雄大战: lineup has no ") + what + " entry " + std::to_string(序号));
        return nullptr;
    }
    预制体池* pool = 预制体池::Instance.Get();
    if (!pool) {
        engine::Log::Warning("群雄大战: no roster tables (预制体池)");
        return nullptr;
    }
    // The pointer to member selects the table, so one lookup serves both scrolls and summons; the
    // lineup entry is the key passed to it, not the row itself.
    return (pool->*table).取行(阵容[序号]);
}

// Creates a war mob from its template at `位置` with no rotation, active; nullptr (logged) when
// the template or its Character is missing.
Character* 生成对象(engine::World& world, const engine::GameObject* 模板, engine::Vec3 位置) {
    if (!模板) {
        engine::Log::Warning("群雄大战: a wave names no template; nothing spawned");
        return nullptr;
    }
    engine::PreloadSoundsOf(模板->name);
    engine::GameObject* object = world.Instantiate(*模板, 位置, {0, 0, 0});
    if (!object) return nullptr;
    object->SetActive(true);
    Character* c = object->GetComponent<Character>();
    if (!c) c = object->GetComponentInChildren<Character>(true);
    if (!c) {
        engine::Log::Error("群雄大战: template '" + 模板->name + "' carries no Character");
        // The object already exists in the world at this point, so it is destroyed before giving
        // up; otherwise a figure that nothing controls or counts would stay on the field.
        world.Destroy(object);
        return nullptr;
    }
    return c;
}

// Without a global manager the war counts as single-player, and the health multiplier falls back
// to 1.
bool 双人(const 全局管理脚本* g) { return g && g->群战是否双人挑战; }
float 血量倍率(const 全局管理脚本* g) { return g ? g->群战敌人血量倍率 : 1.0f; }

// The first text label among the children of the war panel.
engine::UIText* 波次文本(engine::GameObject* panel) {
    return panel ? panel->GetComponentInChildren<engine::UIText>(true) : nullptr;
}

// Declared early because 群雄大战刷怪 calls them before their definitions, which sit in a later block of
// the same unnamed namespace.
void Melvrik战场波次(战斗通用事件& d, int w);
void Varreth入侵波次(战斗通用事件& d, int w);

// The war spawners' common ending: entrance, delayed computer control and a mob health bar.
void 群战登场(战斗通用事件& d, Character* c) {
    c->攻击状态 = 基础阶段::出场;
    播放(c, "出场");
    d.StartRoutine(d.启动人机(根对象(c), 0.8f));
    if (显示UI脚本* hud = 界面()) hud->生成小怪血条(c);
}

// The war spawners' common beginning: the fighter from its template with its side, health, speed
// and computer difficulty; nullptr when nothing could be spawned.
Character* 生成群战单位(engine::World& world, const engine::GameObject* 模板, engine::Vec3 位置, const char* 归属,
                        int 总血量, int 当前血量, float 移动速度, E_人机难度 难度) {
    // Health is assigned exactly as passed in: enemy spawners scale it by the multiplier
    // beforehand, ally spawners do not.
    Character* c = 生成对象(world, 模板, 位置);
    if (!c) return nullptr;
    c->角色归属 = 归属;
    c->总血量 = 总血量;
    c->当前血量 = 当前血量;
    c->移动速度 = 移动速度;
    设置难度(c, 难度);
    return c;
}

// Binds the scroll and the summon a war fighter carries, then lets it enter.
void 装备并登场(战斗通用事件& d, Character* c, const char* 秘卷, const char* 通灵) {
    c->绑定秘卷 = 秘卷;
    c->绑定通灵 = 通灵;
    群战登场(d, c);
}

}  // namespace

// ---- the players' fighters ---------------------------------------------------------------------

void 战斗通用事件::角色生成in群战(const std::string& 归属) {
    全局管理脚本* g = 全局管理脚本::Instance.Get();
    if (!g) return;
    // The argument names the controlling side, not the side fought for. Anything other than the
    // two known sides spawns nothing.
    const bool 主 = 归属 == k己方;
    if (!主 && 归属 != k敌方) return;

    const engine::GameObject* 模板 = 主 ? g->己方登场角色.Get() : g->敌方登场角色.Get();
    Character* c = 生成对象(*world(), 模板, 主 ? engine::Vec3{-9, -2, 0} : engine::Vec3{-5, -2, 0});
    if (!c) return;
    // Both players fight for 己方, and only 角色控制方 tells them apart. The second player is still
    // stored as 敌方角色实例, which is why 群战死亡结算 compares instances as well as sides.
    c->角色归属 = k己方;
    c->角色控制方 = 主 ? k己方 : k敌方;
    if (主) {
        if (engine::Camera* camera = engine::Camera::FirstActive(*world()))
            if (auto* follow = camera->gameObject()->GetComponent<镜头跟随脚本>()) follow->镜头绑定(根对象(c));
        g->己方角色实例 = c;
    } else {
        g->敌方角色实例 = c;
    }
    const std::string S = 主 ? k己方 : k敌方;
    const std::vector<int>& L = 主 ? g->己方阵容 : g->敌方阵容;

    // Tied to the first player's call so that spawning a second player does not request the same
    // sounds again.
    if (主 && g->群战关卡选择 == kMelvrik战场) {
        // The waves' fighters: their sounds are readied over the frames ahead, after the own side's.
        for (const engine::GameObject* mob : {Melvrik预制体.Get(), 小Polvrin预制体.Get(), Orrisk预制体.Get(),
                                              武士预制体.Get(), 魔像预制体.Get()})
            if (mob) engine::PreloadSoundsOf(mob->name);
    } else if (主 && g->群战关卡选择 == kVarreth入侵) {
        for (const auto& mob : 群战Varreth入侵角色预制体)
            if (const engine::GameObject* t = mob.Get()) engine::PreloadSoundsOf(t->name);
    }
    // Binding must precede the icon update below, because 秘卷通灵图标更新 ignores a fighter not bound to
    // the given side. S is the controlling side, so the second player gets the opposing panel.
    if (显示UI脚本* hud = 界面()) hud->UI绑定(c, S);
    c->攻击状态 = 基础阶段::出场;
    播放(c, "出场");
    if (主) c->是否主控 = true;
    else c->是否副控 = true;
    // Entry 3 of the lineup is the scroll and entry 6 the summon. If either is missing, the
    // fighter carries "暂无" and an empty sprite name is passed, which leaves the icon's present
    // picture unchanged.
    const 角色信息类* scroll = 表行(&预制体池::秘卷池, L, 3, "scroll");
    const 角色信息类* summon = 表行(&预制体池::通灵池, L, 6, "summon");
    c->绑定秘卷 = scroll ? scroll->图标名称 : "暂无";
    c->绑定通灵 = summon ? summon->图标名称 : "暂无";
    if (显示UI脚本* hud = 界面())
        hud->秘卷通灵图标更新(c, 阵营of(S), {.秘卷 = scroll ? scroll->图标贴图 : "", .通灵 = summon ? summon->图标贴图 : ""});
    c->替身冷却 = 10;
}

// ---- the waves ---------------------------------------------------------------------------------

void 战斗通用事件::群雄大战刷怪() {
    // While the chest is open, the clock is pushed back by half a second without touching 当前层数, so
    // the waiting wave is postponed rather than skipped.
    if (!是否战斗状态) {
        // The chest holds the fight until a choice is made: the wave comes once it is.
        if (战斗结果.empty() && 群战宝箱面板 && 群战宝箱面板->activeSelf()) 群雄大战刷怪倒计时 = 0.5f;
        return;
    }
    if (!战斗结果.empty()) return;
    const 全局管理脚本* g = 全局管理脚本::Instance.Get();
    if (!g) return;
    const std::string& 关卡 = g->群战关卡选择;
    // Checked before the counter moves, so an unknown level neither uses up a wave number nor
    // changes the label.
    if (关卡 != kMelvrik战场 && 关卡 != kVarreth入侵) return;

    当前层数 += 1;
    if (engine::UIText* label = 波次文本(群战模式面板.Get())) label->text = "当前波次：" + std::to_string(当前层数);

    if (关卡 == kMelvrik战场) Melvrik战场波次(*this, 当前层数);
    else Varreth入侵波次(*this, 当前层数);
}

namespace {

void Melvrik战场波次(战斗通用事件& d, int w) {
    const engine::GameObject* N = d.Melvrik预制体.Get();
    const engine::GameObject* P = d.小Polvrin预制体.Get();
    const engine::GameObject* S = d.Orrisk预制体.Get();
    const engine::GameObject* W = d.武士预制体.Get();
    auto 小怪 = [&](const engine::GameObject* t, float x, float y, int h) { d.生成小怪in群战(t, {x, y, 0}, h); };
    // The two mobs share the right edge but split the height around -2: with m = 1.5, N lands
    // between -2 and -0.5 and P between -3.5 and -2.
    auto Pair = [&](int h, float m) {
        小怪(N, 10, U(0, m) - 2, h);
        小怪(P, 10, U(-m, 0) - 2, h);
    };
    auto Rear = [&](int h) { 小怪(N, -10, U(-2, 2) - 2, h); };
    auto Guard = [&] { d.生成武士in群战(W, {-10, U(-2, 0) - 2, 0}, 3000); };
    auto Scatter = [&](int h) {
        // x is drawn in its own statement because C++ leaves the evaluation order of function
        // arguments open; two draws inside one call could swap and change the random sequence.
        float x = U(-10, 10);
        小怪(P, x, U(0, 2) - 2, h);
        x = U(-10, 10);
        小怪(N, x, U(-2, 0) - 2, h);
        x = U(-10, 10);
        小怪(P, x, U(-2, 2) - 2, h);
        x = U(-10, 10);
        小怪(N, x, U(0, 2) - 2, h);
    };
    // A position drawn x first, then y.
    auto 随机位置 = [&](float y0, float y1) {
        const float x = U(-10, 10);
        const float y = U(y0, y1) - 2;
        return engine::Vec3{x, y, 0};
    };

    // Each branch tests only an upper bound and relies on the earlier ones having failed, so the
    // order of the ladder matters.
    if (w <= 5) 小怪(N, 10, -2, 1000);
    else if (w <= 9) 小怪(N, 10, -2, 1300);
    else if (w == 10) {
        // Guards are allies: they add nothing to the kill totals, and in a two-player war their
        // spawner returns without creating them.
        Guard();
        d.生成首领in群战(N, {10, U(-1.5f, 1.5f) - 2, 0}, 1500);
    } else if (w <= 15) Pair(1500, 1.5f);
    else if (w <= 19) Pair(1800, 1.5f);
    else if (w == 20) {
        Guard();
        Guard();
        Pair(1800, 1.5f);
        d.生成首领in群战(S, {10, -2, 0}, 6000);
    } else if (w <= 25) Pair(2000, 1.5f);
    else if (w <= 29) {
        Pair(2000, 2);
        Rear(2000);
    } else if (w == 30) {
        // Waves 21 to 25 bring 2 counted mobs each, 26 to 29 bring 3 each, and this one 3: 10 + 12
        // + 3 = 25, which lifts the total from 30 to 55. The two S fighters raise the other
        // counter from 1 to 3.
        Guard();
        Guard();
        Guard();
        Pair(2000, 2);
        Rear(2000);
        小怪(S, 10, -2, 10000);
        d.生成首领in群战(S, {10, -2, 0}, 10000);
    } else if (w <= 35) {
        Pair(2300, 2);
        Rear(2300);
    } else if (w <= 39) Scatter(2500);
    else if (w == 40) {
        Guard();
        Guard();
        d.生成武士in群战(W, {-10, U(0, 2) - 2, 0}, 3000);
        d.生成小怪in群战(S, 随机位置(0, 2), 7000);
        d.生成首领in群战(S, 随机位置(0, 2), 9000);
        d.生成小怪in群战(S, 随机位置(0, 2), 7000);
    } else if (w <= 45) Scatter(3000);
    else if (w <= 49) {
        Scatter(3200);
        d.生成小怪in群战(N, 随机位置(-2, 0), 3200);
    } else if (w == 50) {
        Guard();
        Guard();
        d.生成武士in群战(W, {-10, U(0, 2) - 2, 0}, 3000);
        d.生成小怪in群战(S, 随机位置(0, 2), 8000);
        d.生成小怪in群战(S, 随机位置(0, 2), 8000);
        // This wave has no follow-up by clock or by count; the death of the fighter named "魔像"
        // ends the war in victory.
        d.生成魔像in群战(d.魔像预制体.Get(), {10, -2, 0}, 20000);
    } else {
        d.战斗结束();
        return;
    }

    // Time-paced waves re-arm the clock; the tenth waves wait for kills.
    if (w % 10 == 0) return;
    // Wave 19 leaves 5 seconds, wave 21 leaves 8 and wave 41 leaves 12. The next wave comes even
    // if the present one still stands, so fighters can pile up.
    if (w < 20) d.群雄大战刷怪倒计时 = 5;
    else if (w < 40) d.群雄大战刷怪倒计时 = 8;
    else if (w < 50) d.群雄大战刷怪倒计时 = 12;
}

// Waves 1, 2, 4 and 6 set the clock themselves. Waves 3 and 5 leave it to the kill counts in
// 群战死亡结算, and wave 7 ends with the death of its boss.
void Varreth入侵波次(战斗通用事件& d, int w) {
    // An index outside the list yields nullptr, which 生成对象 reports and skips, so a short list
    // costs a fighter but does not stop the wave.
    auto E = [&](int i) -> const engine::GameObject* {
        if (i < 0 || i >= static_cast<int>(d.群战Varreth入侵角色预制体.size())) {
            engine::Log::Warning("群雄大战: no invasion fighter " + std::to_string(i));
            return nullptr;
        }
        return d.群战Varreth入侵角色预制体[i].Get();
    };
    auto 字幕 = [](const std::string& text) {
        if (显示UI脚本* hud = 界面()) hud->字幕显示(text, 3);
    };
    switch (w) {
        case 1:
            d.生成首领in群战(E(0), {10, -2, 0}, 8000);
            d.群雄大战刷怪倒计时 = 30;
            break;
        case 2:
            d.生成首领in群战(E(1), {-10, -2, 0}, 8000);
            d.群雄大战刷怪倒计时 = 30;
            break;
        case 3:
            字幕("Halvrisk赶来支援！");
            d.生成援助in群战(E(7), {-10, -2, 0}, 10000);
            // With the single bosses of waves 1 and 2, these two make the 4 ordinary kills that
            // release wave 4. The supporter above is on the players' side and is not counted.
            d.生成首领in群战(E(2), {10, -1, 0}, 10000);
            d.生成首领in群战(E(3), {10, -3, 0}, 10000);
            break;
        case 4:
            d.生成首领in群战(E(4), {10, -2, 0}, 12000);
            字幕("开始复活被打倒的Varreth！");
            d.群雄大战刷怪倒计时 = 40;
            break;
        case 5:
            字幕("Varreth天道出现！");
            d.生成首领in群战(E(5), {10, -2, 0}, 15000);
            break;
        case 6:
            字幕("人间道，修罗道复活！");
            d.生成首领in群战(E(2), {10, -1, 0}, 12000);
            d.生成首领in群战(E(3), {10, -3, 0}, 12000);
            d.群雄大战刷怪倒计时 = 30;
            break;
        case 7:
            字幕("接下来是最终的决战了！!");
            d.生成Nerrathin群战(E(6), {10, -2, 0}, 16000);
            break;
        default: d.战斗结束(); break;
    }
}

}  // namespace

// ---- the war death rules -------------------------------------------------------------------------

void 战斗通用事件::群战死亡结算(Character* 角色) {
    全局管理脚本* g = 全局管理脚本::Instance.Get();
    if (!g || !角色) return;
    Character* 己方 = g->己方角色实例.Get();
    Character* 敌方 = g->敌方角色实例.Get();

    if (角色->角色归属 == k己方) {
        // Alone, only the player's own fighter decides defeat; a fallen guard or supporter changes
        // nothing.
        if (!双人(g)) {
            if (角色 == 己方) 群战玩法战斗结束("失败");
            return;
        }
        if (角色 == 己方 || 角色 == 敌方) {
            // With two players the first death is only counted and the second loses the war.
            // Fallen allies of any other kind do not reach this counter.
            己方死亡次数 += 1;
            if (己方死亡次数 == 2) 群战玩法战斗结束("失败");
        }
        return;
    }

    // A kill heals the players that are still standing.
    auto 回复 = [&](int 单人, int 每人) {
        if (!双人(g)) {
            if (己方 && !己方->是否死亡) 己方->血量回复(单人);
            return;
        }
        if (己方 && !己方->是否死亡) 己方->血量回复(每人);
        if (敌方 && !敌方->是否死亡) 敌方->血量回复(每人);
    };
    // The next wave in `秒` seconds; never once the battle has a result.
    auto 下一波 = [&](float 秒) {
        if (!战斗结果.empty()) return;
        群雄大战刷怪倒计时 = 秒;
        // 群雄大战刷怪 refuses to start a wave outside the fighting state, so setting the clock alone
        // would not be enough.
        是否战斗状态 = true;
    };

    if (g->群战关卡选择 == kMelvrik战场) {
        const std::string& 名称 = 角色->角色名称;
        // Both ordinary mobs feed one counter, while the stronger kind has its own, because the
        // later thresholds need the two totals together.
        if (名称 == "Melvrik" || 名称 == "Polvrin小怪") 击败Melvrik数量 += 1;
        else if (名称 == "强化Melvrik") 击败强化Melvrik数量 += 1;
        else if (名称 == "魔像") 群战玩法战斗结束("胜利");
        回复(100, 50);
        if (当前层数 > 49) return;
        const int n = 击败Melvrik数量, s = 击败强化Melvrik数量;
        // Waves 1 to 10 bring 10 ordinary enemies, and waves 11 to 20 add ten pairs for 30 plus
        // one strong boss. The comparisons are exact, so each gate opens on the kill that
        // completes both totals, whichever kind falls last.
        if (n == 10 || (n == 30 && s == 1) || (n == 55 && s == 3) || (n == 86 && s == 6)) {
            下一波(3);
            // A cleared tenth wave opens the chest, which holds the fight until a choice.
            if (战斗结果.empty()) 群雄大战宝箱奖励(当前层数);
        }
    } else if (g->群战关卡选择 == kVarreth入侵) {
        // The root's name is compared with its "(Clone)" suffix included. A renamed root, or none
        // at all, falls through to the ordinary count.
        engine::GameObject* root = 角色->底座对象();
        const std::string 根名 = root ? root->name : std::string();
        if (根名 == "六道天道(Clone)" || 根名 == "六道地狱道(Clone)") 击败强化Melvrik数量 += 1;
        else if (根名 == "Nerrath(Clone)") 群战玩法战斗结束("胜利");
        else 击败Melvrik数量 += 1;
        回复(1500, 600);
        // From wave 6 on, the strong count can still be 2, so without this return every later kill
        // would set the clock again.
        if (当前层数 > 5) return;
        // The first gate opens after the 4 ordinary kills of waves 1 to 3. The second needs both
        // strong enemies, however many ordinary ones have fallen.
        if ((击败Melvrik数量 == 4 && 击败强化Melvrik数量 == 0) || 击败强化Melvrik数量 == 2) 下一波(6);
    }
}

// ---- the spawners --------------------------------------------------------------------------------

void 战斗通用事件::生成小怪in群战(const engine::GameObject* 小怪预制体, engine::Vec3 生成位置, int 血量) {
    const float r = 血量倍率(全局管理脚本::Instance.Get());
    // Maximum and current health differ: a mob of 1000 with multiplier 1.5 starts with 1500 out of
    // 15000. The other enemy spawners pass the same value for both and so start full.
    Character* c = 生成群战单位(*world(), 小怪预制体, 生成位置, k敌方, 乘倍率(10000, r), 乘倍率(血量, r), 10,
                                E_人机难度::简单);
    if (!c) return;
    c->伤害加成 -= 0.5f;
    c->起身无敌时间 = 0.5f;
    装备并登场(*this, c, k禁用, k禁用);
}

void 战斗通用事件::生成首领in群战(const engine::GameObject* 小怪预制体, engine::Vec3 生成位置, int 血量) {
    const float r = 血量倍率(全局管理脚本::Instance.Get());
    Character* c = 生成群战单位(*world(), 小怪预制体, 生成位置, k敌方, 乘倍率(血量, r), 乘倍率(血量, r), 10,
                                E_人机难度::一般);
    if (!c) return;
    c->伤害加成 -= 0.5f;
    // Starts with a finite value, unlike the golem's 替身冷却计时 below, which takes the same constant
    // as its scroll and summon timers.
    c->替身冷却计时 = 3;
    c->起身无敌时间 = 0.5f;
    c->秘卷冷却计时 = k不再冷却;
    c->通灵冷却计时 = k不再冷却;
    装备并登场(*this, c, k禁用, k禁用);
}

void 战斗通用事件::生成魔像in群战(const engine::GameObject* 小怪预制体, engine::Vec3 生成位置, int 血量) {
    const float r = 血量倍率(全局管理脚本::Instance.Get());
    Character* c = 生成群战单位(*world(), 小怪预制体, 生成位置, k敌方, 乘倍率(血量, r), 乘倍率(血量, r), 8,
                                E_人机难度::一般);
    if (!c) return;
    c->伤害加成 -= 0.5f;
    c->替身冷却计时 = k不再冷却;
    c->秘卷冷却计时 = k不再冷却;
    c->通灵冷却计时 = k不再冷却;
    装备并登场(*this, c, k禁用, k禁用);
}

void 战斗通用事件::生成Nerrathin群战(const engine::GameObject* 小怪预制体, engine::Vec3 生成位置, int 血量) {
    const float r = 血量倍率(全局管理脚本::Instance.Get());
    Character* c = 生成群战单位(*world(), 小怪预制体, 生成位置, k敌方, 乘倍率(血量, r), 乘倍率(血量, r), 8,
                                E_人机难度::困难);
    if (!c) return;
    // Gives up less of its damage bonus than the other enemies, 0.2 against 0.5, and it alone
    // among them enters with a scroll and a summon bound instead of 禁用.
    c->伤害加成 -= 0.2f;
    c->强化形态 = "群战";
    c->替身冷却计时 = k不再冷却;
    c->秘卷冷却计时 = k不再冷却;
    c->通灵冷却计时 = k不再冷却;
    c->起身无敌时间 = 0.5f;
    装备并登场(*this, c, "霸体", "熊猫");
}

void 战斗通用事件::生成武士in群战(const engine::GameObject* 小怪预制体, engine::Vec3 生成位置, int 血量) {
    if (双人(全局管理脚本::Instance.Get())) return;  // allies fight only beside a single player
    // The enemy health multiplier is left out for allies: a guard asked for with 3000 has 3000 out
    // of 10000 at any setting.
    Character* c = 生成群战单位(*world(), 小怪预制体, 生成位置, k己方, 10000, 血量, 10, E_人机难度::一般);
    if (!c) return;
    c->伤害加成 -= 0.5f;
    装备并登场(*this, c, k禁用, k禁用);
}

void 战斗通用事件::生成援助in群战(const engine::GameObject* 小怪预制体, engine::Vec3 生成位置, int 血量) {
    if (双人(全局管理脚本::Instance.Get())) return;
    Character* c = 生成群战单位(*world(), 小怪预制体, 生成位置, k己方, 10000, 血量, 10, E_人机难度::一般);
    if (!c) return;
    // Unlike the guard, the supporter keeps its template's full damage bonus and brings a summon
    // of its own.
    c->秘卷冷却计时 = k不再冷却;
    c->通灵冷却计时 = k不再冷却;
    装备并登场(*this, c, k禁用, "忍犬");
}
