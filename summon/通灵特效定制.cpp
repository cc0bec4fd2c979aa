// The frame scripts of the summons that go beyond the creature summons: Yarvolt and Hendrisk, the
// multi-phase creatures (鹰, 队长, 怒鬼, 骸骨骑士, 古魔像, 新春木龙), the first group of guest
// summons (Tendrisk, Zestrin, Wendrik, Yostrel, Bendrow, Sulvorn), the second group (Ambrisk,
// Mendrask, Ubrell酱, 星空Axvolm, Dalvrok, Vostrim, Welmark) and the evolving Quorvask.
//
// One frame table holds every (clip, label) these summons act on, by clip in the catalogue's order;
// a row's action is the list of what that frame does, in order. The boxes are the rows of
// 通灵定制攻击框 / 通灵定制抓取框. What a row cannot say in a line (counters, target searches,
// spawned companions, the Quorvask stages) is a small function of its own below.
#include <algorithm>
#include <string>
#include <vector>

#include "battle/战斗通用事件.h"
#include "battle/显示UI脚本.h"
#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "fighter/Character.h"
#include "fighter/帧事件表.h"
#include "state/MyTools.h"
#include "summon/新春木龙红包脚本.h"
#include "summon/秘卷通灵功能.h"
#include "summon/通灵框表.h"
#include "summon/通灵特效脚本.h"

namespace {
using 脚本 = 通灵特效脚本;
using 帧行 = 帧事件行<通灵特效脚本>;

// ---- small shared steps ------------------------------------------------------------------------

// MyTools.生成随机数(0, 1): 0 or 1.
int 抽签() { return MyTools::生成随机数(0, 1); }
// The engine's uniform draw from 0 to n − 1.
int 抽签(int n) { return engine::Random::Range(0, n); }

// Plays 甲 when a 0/1 draw gives 1, else 乙.
void 随机音效(脚本& s, int 甲, int 乙) { s.播放音效(抽签() == 1 ? 甲 : 乙); }

int 朝向of(const Character& c) { return static_cast<int>(c.攻击方向.x); }

engine::Vec3 底座of(const Character& c) {
    if (const engine::Transform* base = c.底座位置.Get()) return base->position();
    return c.transform()->position();
}

engine::Vec3 身体of(const Character& c) {
    if (const engine::Transform* body = c.角色位置.Get()) return body->position();
    return c.transform()->position();
}

engine::Vec3 相机位置(const 脚本& s) {
    const engine::World* w = s.world();
    const engine::Camera* camera = w ? engine::Camera::FirstActive(*w) : nullptr;
    return camera ? camera->transform()->position() : engine::Vec3{};
}

// A pure effect of the summon's first template on the main camera, following it.
void 相机特效(脚本& s, const char* 动画) {
    const engine::GameObject* tpl = s.通用特效(0);
    if (!tpl) return;
    const engine::Vec3 at = 相机位置(s);
    s.生成纯特效({.特效 = tpl, .生成位置 = {at.x, at.y}, .水平方向 = s.攻击方向, .动画 = 动画, .跟随类型 = "跟随相机", .绑定特效 = &s});
}

// The smoke the summons appear and leave in.
void 烟雾(脚本& s) { s.生成通用纯特效("分身烟雾", 0, 2, {2, 2}, "不跟随"); }

// Puts the root on a fighter's base.
void 落到(脚本& s, const Character& c) {
    const engine::Vec3 b = 底座of(c);
    s.底座变换()->SetPosition({b.x, b.y, 0});
}

// Faces +1 (root unrotated) or -1 (root turned half about the vertical axis).
void 设朝向(脚本& s, int 方向) {
    s.攻击方向 = 方向;
    s.底座变换()->SetEulerAngles({0, 方向 == -1 ? 180.0f : 0.0f, 0});
}

// Spawns the rows of one of this file's tables for the clip, label and variant as they stand
// (the common spawner gives every box the summon's points; the Yarvolt probes give a scroll's).
void 生成原样框体(脚本& s, const std::string& 片段, int 帧, int 变体) {
    for (const 攻击框行& row : 通灵定制攻击框())
        if (片段 == row.片段 && row.帧 == 帧 && row.变体 == 变体) s.生成攻击框(row);
}

// The boxes of a clip's frame.
void 框(脚本& s, const char* 片段, int 帧) { s.生成表中框体(片段, 帧); }

// ---- Yarvolt ---------------------------------------------------------------------------------

// "Yarvolt" frame 0: three probes, then the summon leaves.
void Yarvolt循环(脚本& s) {
    if (s.循环计数 < 2) {
        ++s.循环计数;
        return;
    }
    s.循环计数 = 0;
    if (engine::Animator* animator = s.特效动画.Get()) animator->Play("Yarvolt销毁");
}

// "Yarvolt" frame 1: the probe of the current phase; phases outside 0..2 probe nothing.
void Yarvolt探测(脚本& s) {
    if (s.循环计数 >= 0 && s.循环计数 <= 2) 生成原样框体(s, "Yarvolt", 1, s.循环计数);
}

// ---- Hendrisk --------------------------------------------------------------------------------

// Frame 2: the draw picks the standing reaction (the row's variant).
void Hendrisk出击(脚本& s, const char* 片段) { s.生成表中框体(片段, 2, 抽签()); }

// ---- 鹰 --------------------------------------------------------------------------------------

void 鹰俯冲(脚本& s) {
    s.特效限位 = true;
    s.水平移动(16, 60);
    s.播放音效(2);
    s.屏幕抖动("上下", 1);
    s.径向模糊(3, 0.5f);
    s.生成表中框体("鹰", 4);
}

// ---- 队长 ------------------------------------------------------------------------------------

// Frame 22: the second strike's effect stands 8 ahead, never past the arena's edges.
void 队长特效2(脚本& s) {
    const engine::GameObject* tpl = s.通用特效(0);
    if (!tpl) return;
    const engine::Vec3 root = s.底座世界位置();
    float x = root.x + 8 * static_cast<float>(s.攻击方向);
    if (const 战斗通用事件* director = 战斗通用事件::Instance.Get())
        x = std::clamp(x, director->地图x轴边缘[0], std::max(director->地图x轴边缘[0], director->地图x轴边缘[1]));
    s.生成纯特效({.特效 = tpl, .生成位置 = {x, root.y}, .水平方向 = s.攻击方向, .动画 = "队长攻击特效2", .绑定特效 = &s});
}

// ---- 骸骨骑士 --------------------------------------------------------------------------------

// The knight appears on the summoner's nearest opponent, facing against that opponent's facing.
void 骑士落位(脚本& s) {
    Character* summoner = s.绑定角色.Get();
    Character* target = summoner ? summoner->追踪最近敌方() : nullptr;
    if (!target) return;
    设朝向(s, 朝向of(*target) != -1 ? -1 : 1);
    落到(s, *target);
}

// ---- 古魔像 ----------------------------------------------------------------------------------

// Lightning n: another object of the template "古魔像" playing "古魔像雷电" at the summoner.
void 古魔像雷电(脚本& s, int n) {
    s.屏幕抖动("上下", 1);
    Character* summoner = s.绑定角色.Get();
    if (!summoner) return;
    if (!engine::Resources::Has("古魔像")) {
        engine::Log::Warning("通灵特效脚本：找不到特效模板 古魔像，雷电跳过");
        return;
    }
    const engine::Vec3 base = 底座of(*summoner);
    summoner->生成攻击特效(engine::Resources::Load("古魔像"), {base.x, base.y}, {1, 1}, 朝向of(*summoner), "古魔像雷电",
                          summoner, s.归属, "暂无", n);
}

// "古魔像雷电" frame 0: each bolt seeks the nearest opponent within its own reach.
void 雷电追踪(脚本& s) {
    switch (s.特殊序号) {
        case 1: s.追踪(12, 2); break;
        case 2: s.追踪(15, 3); break;
        case 3: s.追踪(40, 8); break;
        default: break;
    }
}

// ---- 新春木龙 --------------------------------------------------------------------------------

// Frame 5: three red packets at -10, 0 and 10 along the summoner's facing.
void 新春红包(脚本& s) {
    Character* summoner = s.绑定角色.Get();
    const engine::GameObject* tpl = s.通用特效(0);
    if (!summoner || !tpl) return;
    const engine::Vec3 root = s.底座世界位置();
    const int facing = 朝向of(*summoner);
    for (float offset : {-10.0f, 0.0f, 10.0f}) {
        engine::GameObject* packet =
            summoner->生成攻击特效(tpl, {root.x + offset * summoner->攻击方向.x, root.y}, {1, 1}, facing, "红包0",
                                  summoner, summoner->角色归属, "暂无", 0);
        新春木龙红包脚本* script = packet ? packet->GetComponentInChildren<新春木龙红包脚本>(true) : nullptr;
        if (script) script->红包初始化();
    }
}

// ---- Tendrisk and Zestrin ------------------------------------------------------------------

struct 偏移 {
    float dx = 0, dy = 0;
};

void 三连特效(脚本& s, const char* 动画, std::initializer_list<偏移> at) {
    for (const 偏移& p : at) s.生成通用纯特效(动画, p.dx, p.dy, {1, 1}, "不跟随");
}

void Zestrin特效对(脚本& s, 偏移 a, 偏移 b) {
    s.生成通用纯特效("Zestrin攻击特效", a.dx, a.dy, {1, 1}, "不跟随");
    s.生成通用纯特效("Zestrin攻击特效2", b.dx, b.dy, {1, 1}, "不跟随");
}

// ---- Wendrik ---------------------------------------------------------------------------------

void Wendrik加速(脚本& s) {
    随机音效(s, 1, 0);
    if (Character* summoner = s.绑定角色.Get()) summoner->移速增加(0.6f, 1.5f);
}

void Wendrik出击(脚本& s) {
    随机音效(s, 3, 2);
    Character* summoner = s.绑定角色.Get();
    if (const engine::GameObject* tpl = s.通用特效(0); tpl && summoner) {
        const engine::Vec3 base = 底座of(*summoner);
        summoner->生成纯特效({.特效 = tpl, .生成位置 = {base.x, base.y}, .水平方向 = s.攻击方向, .动画 = "Wendrik攻击特效", .跟随类型 = "跟随底座",
                         .绑定角色 = summoner});
    }
    相机特效(s, "Wendrik滤镜");
    s.生成表中框体("Wendrik", 2);
}

// Frame 4: an ultimate point, +20 critical chance and its icon for 8 s, then the last strike.
void Wendrik强化(脚本& s) {
    if (Character* summoner = s.绑定角色.Get()) {
        summoner->奥义点变动(1);
        if (秘卷通灵功能* service = 秘卷通灵功能::Instance.Get()) service->通灵加暴击(20, 8, summoner);
        if (engine::Resources::Has("buff特效")) {
            const engine::Vec3 base = 底座of(*summoner);
            summoner->生成纯特效({.特效 = engine::Resources::Load("buff特效"), .生成位置 = {base.x, base.y}, .水平方向 = 朝向of(*summoner),
                             .动画 = "攻击增加", .跟随类型 = "跟随角色", .绑定角色 = summoner, .消失时间 = 8});
        }
    }
    s.生成表中框体("Wendrik", 4);
}

// ---- Yostrel ---------------------------------------------------------------------------------

void Yostrel出场(脚本& s) {
    s.播放音效(0);
    s.循环计数 = 0;
    烟雾(s);
    Character* summoner = s.绑定角色.Get();
    if (!summoner) return;
    const engine::Vec3 root = s.底座世界位置();
    summoner->生成墙体框({.说明 = "Yostrel", .墙体类型 = "阻挡", .归属 = s.归属.c_str(), .宽 = 2.5f, .深 = 3.5f,
                          .高度 = {.高 = 7}, .持续 = 4.2f}, {root.x + 1.5f * static_cast<float>(s.攻击方向), root.y},
                          summoner);
}

// Frame 2: the normal strike with the two bouncing walls at the arena's edges, or, on the eighth
// strike (循环计数 7), the finishing strike alone.
void Yostrel出击(脚本& s) {
    s.播放音效(2);
    if (s.循环计数 == 7) {
        s.生成表中框体("Yostrel", 2, 1);
        return;
    }
    s.生成表中框体("Yostrel", 2, 0);
    战斗通用事件* director = 战斗通用事件::Instance.Get();
    Character* summoner = s.绑定角色.Get();
    if (!director || !summoner) return;
    for (int edge : {0, 1}) {
        director->生成墙体框({.说明 = "弹墙", .墙体类型 = "反弹", .宽 = 2, .深 = 8, .高度 = {.高 = 12}, .持续 = 0.4f,
                              .伤害 = 50, .强度 = 2, .击飞力度 = 6, .击退 = {"水平击退", 2, 65, 3},
                              .击退方向 = edge == 0 ? 1 : -1, .卡肉 = 0.1f, .抖动 = {"单次", 2}},
                              {director->地图x轴边缘[edge], -2}, summoner);
    }
}

void Yostrel循环(脚本& s) {
    if (s.循环计数 > 6) return;
    ++s.循环计数;
    s.特效转阶段("Yostrel", 8);
}

// ---- Bendrow ---------------------------------------------------------------------------------

void Bendrow换位(脚本& s) {
    if (const Character* target = s.追踪目标.Get())
        落到(s, *target);
    else
        s.水平瞬移(4);
    s.反转朝向();
    s.特效单次限位(0);
}

void Bendrow跟随(脚本& s) {
    if (const Character* target = s.追踪目标.Get()) 落到(s, *target);
}

// ---- Sulvorn ---------------------------------------------------------------------------------

// Frame 61: the countered fighter is marked and time stops, unless it is armoured beyond a grab;
// the sound and the shake come in every case, also when the fighter is gone.
void Sulvorn反击(脚本& s) {
    Character* target = s.追踪目标.Get();
    if (target && target->霸体等级 <= 2) {
        if (const engine::GameObject* tpl = s.通用特效(0)) {
            const engine::Vec3 body = 身体of(*target);
            target->生成纯特效({.特效 = tpl, .生成位置 = {body.x, body.y + 2}, .水平方向 = s.攻击方向, .动画 = "Sulvorn命中特效", .跟随类型 = "跟随角色",
                           .绑定角色 = target});
        }
        if (Character* summoner = s.绑定角色.Get()) summoner->时停(1.3f, 0.3f);
    }
    s.播放音效(2);
    s.屏幕抖动("上下", 2);
}

// Frame 62: the summon stands behind the countered fighter, facing the way it faces.
void Sulvorn绕后(脚本& s) {
    const Character* target = s.追踪目标.Get();
    if (!target) return;
    const engine::Vec3 b = 底座of(*target);
    s.底座变换()->SetPosition({b.x - target->攻击方向.x, b.y, 0});
    s.攻击方向 = 朝向of(*target);
    if (s.攻击方向 == 1) s.底座变换()->SetEulerAngles({0, 0, 0});
    if (s.攻击方向 == -1) s.底座变换()->SetEulerAngles({0, 180, 0});
}

// ---- Ambrisk新春, Ubrell酱 -------------------------------------------------------------------

void 新春回血(脚本& s) { s.通灵范围回血(16, 4, 0.006f); }

// Every ally within 13 across and 3 in depth: both skills 1.5 s sooner, the ultimate too when it
// is cooling down, and the boost shown on it.
void Ubrell减冷却(脚本& s) {
    engine::World* w = s.world();
    if (!w) return;
    const engine::Vec3 root = s.底座世界位置();
    const engine::GameObject* tpl = s.通用特效(0);
    std::vector<engine::Ref<Character>> allies;
    for (Character* c : w->FindObjectsOfType<Character>()) {
        if (c->角色归属 != s.归属 || c->底座位置 == nullptr) continue;
        const engine::Vec3 b = c->底座位置->position();
        if (std::fabs(b.x - root.x) <= 13 && std::fabs(b.y - root.y) <= 3) allies.emplace_back(c);
    }
    for (const engine::Ref<Character>& ally : allies) {
        Character* c = ally.Get();
        if (!c) continue;
        c->技能冷却("一技能", c->一技能冷却计时 - 1.5f);
        c->技能冷却("二技能", c->二技能冷却计时 - 1.5f);
        if (c->奥义冷却计时 > 0) c->技能冷却("奥义", c->奥义冷却计时 - 1.5f);
        if (tpl) {
            const engine::Vec3 body = 身体of(*c);
            c->生成纯特效({.特效 = tpl, .生成位置 = {body.x, body.y}, .水平方向 = s.攻击方向, .动画 = "Ubrell强化特效", .跟随类型 = "跟随角色",
                      .绑定角色 = c});
        }
    }
}

// ---- Dalvrok ---------------------------------------------------------------------------------

// Frames 2 and 3 strike only for the summon used normally (特殊序号 0), not for the one raised
// while its summoner is being hit.
void Dalvrok出击(脚本& s, int 帧) {
    if (s.特殊序号 == 0) s.生成表中框体("Dalvrok", 帧);
}

void Dalvrok护盾(脚本& s) {
    s.效果计时器 = 0.05f;
    s.是否触发效果 = true;
    Dalvrok出击(s, 3);
    s.屏幕抖动("两次", 2);
    s.屏幕抖动("上下", 2);
}

void Dalvrok立墙(脚本& s) {
    if (Character* summoner = s.绑定角色.Get()) {
        const engine::Vec3 root = s.底座世界位置();
        summoner->生成墙体框({.说明 = "Dalvrok", .墙体类型 = "阻挡攻击", .归属 = s.归属.c_str(), .宽 = 13, .深 = 3,
                              .高度 = {.高 = 9}, .持续 = 1.5f}, {root.x, root.y}, summoner);
    }
    s.波动(0.8f, 40);
    s.屏幕抖动("定格", 1);
}

// ---- Vostrim, Welmark -----------------------------------------------------------------------

void Welmark出场(脚本& s) {
    s.播放音效(抽签(3));
    s.是否触发效果 = false;
    if (Character* summoner = s.绑定角色.Get()) summoner->时停(0.2f);
}

// Frame 4: keeps the name label readable on a summon that faces left.
void Welmark名字(脚本& s) {
    s.播放音效(抽签(2) == 1 ? 5 : 4);
    engine::Transform* label = s.transform()->Find("名字");
    if (label && s.攻击方向 == -1) label->localEulerAngles = {0, 180, 0};
}

// ---- Quorvask --------------------------------------------------------------------------------

// One stage of the evolving summon: the marker that selects it, the markers it leaves, the clip,
// the summon cooldown and the HUD icon (an entry of 图标贴图).
struct Quorvask阶段 {
    const char* 标志 = nullptr;  // "" for the stage chosen when no marker is present
    const char* 移除 = nullptr;  // "" for none
    const char* 添加 = nullptr;  // "" for none
    const char* 片段 = nullptr;
    float 冷却 = 0;
    int 图标 = 0;
};
constexpr Quorvask阶段 kQuorvask阶段[] = {
    {"Quorvask4", "Quorvask4", "", "Quorvask4", 20, 0},
    {"Quorvask3", "Quorvask3", "Quorvask4", "Quorvask3", 20, 3},
    {"Quorvask2", "Quorvask2", "Quorvask3", "Quorvask2", 15, 2},
    {"", "", "Quorvask2", "Quorvask1", 10, 1},
};

// "Quorvask" frame 1: picks the stage from the summoner's markers (first match), starts its clip,
// sets its cooldown and shows its icon. With the summoner gone the first stage plays on its own.
void Quorvask进化(脚本& s) {
    s.播放音效(0);
    Character* summoner = s.绑定角色.Get();
    const Quorvask阶段* stage = &kQuorvask阶段[std::size(kQuorvask阶段) - 1];
    if (summoner) {
        for (const Quorvask阶段& row : kQuorvask阶段) {
            if (*row.标志 && !summoner->有标志(row.标志)) continue;
            stage = &row;
            break;
        }
    }
    s.特效转阶段(stage->片段, 0);
    if (!summoner) return;
    std::vector<std::string>& flags = summoner->特殊标志位表;
    if (*stage->移除) {
        auto at = std::find(flags.begin(), flags.end(), std::string(stage->移除));
        if (at != flags.end()) flags.erase(at);
    }
    if (*stage->添加) flags.emplace_back(stage->添加);
    summoner->技能冷却("通灵", stage->冷却);
    std::string icon;
    if (stage->图标 < static_cast<int>(s.图标贴图.size()))
        icon = s.图标贴图[static_cast<std::size_t>(stage->图标)];
    else
        engine::Log::Warning("通灵特效脚本：Quorvask 缺少第 " + std::to_string(stage->图标) + " 个图标");
    if (显示UI脚本* hud = 显示UI脚本::Instance.Get()) hud->秘卷通灵图标更新(summoner, 阵营of(summoner->角色控制方), {.秘卷 = "", .通灵 = icon});
}

void Quorvask时停(脚本& s) {
    s.播放音效(5);
    if (Character* summoner = s.绑定角色.Get()) summoner->时停(0.6f, 0.2f);
}

// ---- the frame table -------------------------------------------------------------------------

const 帧行 k定制帧表[] = {
    // Yarvolt: the probe cycle (label 1 probes with the current phase, label 0 counts it)
    {"Yarvolt", 0, Yarvolt循环},
    {"Yarvolt", 1, Yarvolt探测},
    {"Yarvolt", 3, [](脚本& s) { 随机音效(s, 5, 0); }},
    {"Yarvolt舔对面", 0, [](脚本& s) { 框(s, "Yarvolt舔对面", 0); }},
    {"Yarvolt舔对面", 1, [](脚本& s) { 框(s, "Yarvolt舔对面", 1); }},
    {"Yarvolt舔对面", 3, [](脚本& s) { 随机音效(s, 3, 2); }},
    {"Yarvolt砸地", 0,
     [](脚本& s) {
         s.是否触发效果 = false;
         框(s, "Yarvolt砸地", 0);
         s.屏幕抖动("上下", 2);
     }},
    {"Yarvolt喷火", 0, [](脚本& s) { 框(s, "Yarvolt喷火", 0); }},
    {"Yarvolt喷火", 1, [](脚本& s) { 框(s, "Yarvolt喷火", 1); }},
    {"Yarvolt砸地2", 0, [](脚本& s) { s.追踪(12, 6); }},
    {"Yarvolt砸地2", 1, [](脚本& s) { 框(s, "Yarvolt砸地2", 1); s.屏幕抖动("上下", 3); }},

    // Tendrisk
    {"Tendrisk", 0, [](脚本& s) { s.播放音效(1); }},
    {"Tendrisk", 1,
     [](脚本& s) {
         s.播放音效(0);
         三连特效(s, "Tendrisk攻击特效", {{3.5f, 1.5f}, {5.5f, 5}, {3, 9}});
     }},
    {"Tendrisk", 2, [](脚本& s) { 三连特效(s, "Tendrisk攻击特效", {{-3.5f, 2}, {-5.5f, 5.5f}, {-3, 9.5f}}); }},
    {"Tendrisk", 3, [](脚本& s) { s.生成通用纯特效("Tendrisk攻击特效2", 12, 0, {1.2f, 1.2f}, "不跟随"); }},
    {"Tendrisk", 21, [](脚本& s) { 框(s, "Tendrisk", 21); }},
    {"Tendrisk", 22, [](脚本& s) { 框(s, "Tendrisk", 22); }},
    {"Tendrisk", 31, [](脚本& s) { 框(s, "Tendrisk", 31); s.屏幕抖动("上下", 2); }},
    {"Tendrisk", 32,
     [](脚本& s) {
         框(s, "Tendrisk", 32);
         s.径向模糊(4, 0.3f);
         s.屏幕抖动("定格", 1);
     }},
    // Zestrin
    {"Zestrin", 0, [](脚本& s) { s.播放音效(2); }},
    {"Zestrin", 3, [](脚本& s) { s.生成通用纯特效("Zestrin攻击特效3", 12, 0, {1.2f, 1.2f}, "不跟随"); }},
    {"Zestrin", 11, [](脚本& s) { Zestrin特效对(s, {-3, 10}, {28, 10}); }},
    {"Zestrin", 12, [](脚本& s) { Zestrin特效对(s, {3, 11}, {23, 11}); }},
    {"Zestrin", 13,
     [](脚本& s) {
         s.播放音效(0);
         Zestrin特效对(s, {8, 13}, {18, 13});
     }},
    {"Zestrin", 21, [](脚本& s) { 框(s, "Zestrin", 21); }},
    {"Zestrin", 22, [](脚本& s) { 框(s, "Zestrin", 22); }},
    {"Zestrin", 23, [](脚本& s) { 框(s, "Zestrin", 23); }},
    {"Zestrin", 31, [](脚本& s) { 框(s, "Zestrin", 31); s.屏幕抖动("上下", 2); }},
    {"Zestrin", 32, [](脚本& s) { 框(s, "Zestrin", 32); s.屏幕抖动("定格", 1); }},
    // Wendrik
    {"Wendrik", 1, Wendrik加速},
    {"Wendrik", 2, Wendrik出击},
    {"Wendrik", 3, [](脚本& s) { 框(s, "Wendrik", 3); }},
    {"Wendrik", 4, Wendrik强化},
    // Yostrel
    {"Yostrel", 1, Yostrel出场},
    {"Yostrel", 2, Yostrel出击},
    {"Yostrel", 3, Yostrel循环},
    {"Yostrel", 4, [](脚本& s) { s.播放音效(1); }},
    {"Yostrel", 5,
     [](脚本& s) {
         烟雾(s);
         s.播放音效(3);
     }},
    // Bendrow
    {"Bendrow", 0,
     [](脚本& s) {
         s.播放音效(0);
         s.追踪目标 = nullptr;
     }},
    {"Bendrow", 1,
     [](脚本& s) {
         s.播放音效(5);
         框(s, "Bendrow", 1);
         s.屏幕抖动("上下", 1);
     }},
    {"Bendrow", 2, [](脚本& s) { s.播放音效(2); 框(s, "Bendrow", 2); }},
    {"Bendrow", 3, [](脚本& s) { s.播放音效(6); 框(s, "Bendrow", 3); }},
    {"Bendrow", 4,
     [](脚本& s) {
         s.播放音效(1);
         s.播放音效(5);
         框(s, "Bendrow", 4);
         s.屏幕抖动("上下", 1);
     }},
    {"Bendrow", 5, [](脚本& s) { 框(s, "Bendrow", 5); }},
    {"Bendrow", 6,
     [](脚本& s) {
         s.播放音效(2);
         s.播放音效(7);
         s.水平移动(12, 40);
     }},
    {"Bendrow", 7,
     [](脚本& s) {
         s.播放音效(3);
         s.特效单次限位(0);
         框(s, "Bendrow", 7);
     }},
    {"Bendrow", 8, Bendrow换位},
    {"Bendrow", 9, [](脚本& s) { s.播放音效(6); 框(s, "Bendrow", 9); }},
    {"Bendrow", 10, [](脚本& s) { s.播放音效(8); s.播放音效(4); }},
    {"Bendrow", 11, [](脚本& s) { 框(s, "Bendrow", 11); s.屏幕抖动("上下", 2); }},
    {"Bendrow", 61, Bendrow跟随},
    // 队长
    {"队长", 1, [](脚本& s) { s.播放音效(0); }},
    {"队长", 3,
     [](脚本& s) {
         s.水平瞬移(18);
         相机特效(s, "队长攻击滤镜");
         框(s, "队长", 3);
     }},
    {"队长", 4,
     [](脚本& s) {
         框(s, "队长", 4);
         s.屏幕抖动("定格", 2);
         s.屏幕抖动("上下", 2);
     }},
    {"队长", 21,
     [](脚本& s) {
         相机特效(s, "队长攻击滤镜");
         s.生成通用纯特效("队长攻击特效1", 8, 0, {1, 1}, "不跟随");
         框(s, "队长", 21);
         s.屏幕抖动("上下", 1);
         s.径向模糊(3, 0.3f);
     }},
    {"队长", 22,
     [](脚本& s) {
         队长特效2(s);
         框(s, "队长", 22);
         s.屏幕抖动("定格", 1);
     }},
    // 怒鬼1
    {"怒鬼1", 0, 烟雾},
    {"怒鬼1", 1,
     [](脚本& s) {
         s.特效限位 = true;
         s.水平移动(1, 20);
         s.播放音效(2);
         框(s, "怒鬼1", 1);
     }},
    {"怒鬼1", 2,
     [](脚本& s) {
         s.水平移动(2, 25);
         s.播放音效(3);
         框(s, "怒鬼1", 2);
     }},
    {"怒鬼1", 3,
     [](脚本& s) {
         s.水平移动(2, 25);
         s.播放音效(3);
         框(s, "怒鬼1", 3);
     }},
    {"怒鬼1", 4, [](脚本& s) { s.播放音效(1); 烟雾(s); }},
    {"怒鬼1", 11, [](脚本& s) { 框(s, "怒鬼1", 11); }},
    // 怒鬼2
    {"怒鬼2", 0,
     [](脚本& s) {
         s.播放音效(1);
         s.屏幕抖动("上下", 2);
         烟雾(s);
         框(s, "怒鬼2", 0);
     }},
    {"怒鬼2", 1,
     [](脚本& s) {
         s.特效限位 = true;
         s.水平移动(8, 35);
     }},
    {"怒鬼2", 2, [](脚本& s) { s.播放音效(4); 框(s, "怒鬼2", 2); }},
    {"怒鬼2", 3,
     [](脚本& s) {
         s.播放音效(5);
         s.水平移动(3, 30);
         框(s, "怒鬼2", 3);
     }},
    {"怒鬼2", 4, [](脚本& s) { s.播放音效(1); 烟雾(s); }},
    {"怒鬼2", 11, [](脚本& s) { 框(s, "怒鬼2", 11); }},
    // 怒鬼3 (frame 3 does nothing)
    {"怒鬼3", 0, 烟雾},
    {"怒鬼3", 1,
     [](脚本& s) {
         s.特效限位 = true;
         s.水平移动(22, 50);
         s.播放音效(6);
         框(s, "怒鬼3", 1);
     }},
    {"怒鬼3", 2, [](脚本& s) { 框(s, "怒鬼3", 2); }},
    {"怒鬼3", 4, [](脚本& s) { s.播放音效(1); 烟雾(s); }},
    {"怒鬼3", 11, [](脚本& s) { 框(s, "怒鬼3", 11); }},
    {"怒鬼3", 31, [](脚本& s) { s.水平移动(3, 45); 框(s, "怒鬼3", 31); }},
    {"怒鬼3", 32,
     [](脚本& s) {
         s.播放音效(7);
         框(s, "怒鬼3", 32);
         s.屏幕抖动("两次", 2);
         s.屏幕抖动("上下", 2);
     }},
    // Sulvorn: 1-4 the stance, 51-54 the normal strike, 61-66 the counter (from frame 98)
    {"Sulvorn", 1,
     [](脚本& s) {
         s.是否触发效果 = false;
         s.追踪目标 = nullptr;
         s.播放音效(0);
     }},
    {"Sulvorn", 2, [](脚本& s) { s.屏幕抖动("上下", 1); }},
    {"Sulvorn", 3, [](脚本& s) { if (s.是否触发效果) s.特效转阶段("Sulvorn", 98); }},
    {"Sulvorn", 4,
     [](脚本& s) {
         s.水平瞬移(4);
         s.追踪(15, 2);
         s.播放音效(1);
     }},
    {"Sulvorn", 51, [](脚本& s) { s.屏幕抖动("上下", 1); 框(s, "Sulvorn", 51); }},
    {"Sulvorn", 52, [](脚本& s) { s.屏幕抖动("上下", 1); 框(s, "Sulvorn", 52); }},
    {"Sulvorn", 53, [](脚本& s) { s.追踪(6, 1); s.水平瞬移(-1); }},
    {"Sulvorn", 54, [](脚本& s) { s.屏幕抖动("上下", 2); 框(s, "Sulvorn", 54); }},
    {"Sulvorn", 61, Sulvorn反击},
    {"Sulvorn", 62, Sulvorn绕后},
    {"Sulvorn", 63, [](脚本& s) { s.屏幕抖动("上下", 1); 框(s, "Sulvorn", 63); }},
    {"Sulvorn", 64, [](脚本& s) { s.屏幕抖动("上下", 1); 框(s, "Sulvorn", 64); }},
    {"Sulvorn", 65, [](脚本& s) { 框(s, "Sulvorn", 65); }},
    {"Sulvorn", 66, [](脚本& s) { s.屏幕抖动("上下", 2); 框(s, "Sulvorn", 66); }},
    // Ambrisk and Ambrisk强化
    {"Ambrisk", 0,
     [](脚本& s) {
         s.播放音效(0);
         s.命中目标列表.clear();
     }},
    {"Ambrisk", 1,
     [](脚本& s) {
         框(s, "Ambrisk", 1);
         s.屏幕抖动("上下", 2);
         s.播放音效(1);
     }},
    {"Ambrisk", 2, [](脚本& s) { 框(s, "Ambrisk", 2); }},
    {"Ambrisk", 3, [](脚本& s) { s.播放音效(0); 框(s, "Ambrisk", 3); }},
    {"Ambrisk", 41,
     [](脚本& s) {
         s.播放音效(0);
         框(s, "Ambrisk", 41);
         s.屏幕抖动("上下", 2);
         s.播放音效(1);
     }},
    {"Ambrisk", 42, [](脚本& s) { 框(s, "Ambrisk", 42); }},
    {"Ambrisk", 43, [](脚本& s) { s.播放音效(0); 框(s, "Ambrisk", 43); }},
    // Ambrisk新春
    {"Ambrisk新春", 0, [](脚本& s) { s.播放音效(2); }},
    {"Ambrisk新春", 1,
     [](脚本& s) {
         框(s, "Ambrisk新春", 1);
         s.屏幕抖动("上下", 2);
         s.播放音效(1);
     }},
    {"Ambrisk新春", 2, [](脚本& s) { 框(s, "Ambrisk新春", 2); 新春回血(s); }},
    {"Ambrisk新春", 3,
     [](脚本& s) {
         s.播放音效(0);
         框(s, "Ambrisk新春", 3);
         新春回血(s);
     }},
    {"Ambrisk新春", 41, [](脚本& s) { s.播放音效(3); }},
    {"Ambrisk新春", 42, [](脚本& s) { 框(s, "Ambrisk新春", 42); 新春回血(s); }},
    {"Ambrisk新春", 43,
     [](脚本& s) {
         s.播放音效(0);
         框(s, "Ambrisk新春", 43);
         新春回血(s);
     }},
    // Mendrask
    {"Mendrask", 1, [](脚本& s) { s.特效单次限位(0); s.播放音效(0); }},
    {"Mendrask", 2,
     [](脚本& s) {
         s.播放音效(1);
         s.播放音效(2);
         框(s, "Mendrask", 2);
     }},
    {"Mendrask", 3, [](脚本& s) { 框(s, "Mendrask", 3); }},
    {"Mendrask", 4, [](脚本& s) { 框(s, "Mendrask", 4); }},
    {"Mendrask", 5, [](脚本& s) { 框(s, "Mendrask", 5); }},
    {"Mendrask", 6, [](脚本& s) { 框(s, "Mendrask", 6); }},
    {"Mendrask", 7, [](脚本& s) { s.播放音效(3); }},
    // Ubrell酱
    {"Ubrell酱", 1,
     [](脚本& s) {
         s.特效单次限位(0);
         s.播放音效(0);
         s.水平移动(2.5f, 15);
         框(s, "Ubrell酱", 1);
     }},
    {"Ubrell酱", 2,
     [](脚本& s) {
         s.播放音效(0);
         s.播放音效(1);
         s.特效单次限位(0);
         s.水平移动(2.5f, 15);
         框(s, "Ubrell酱", 2);
     }},
    {"Ubrell酱", 3,
     [](脚本& s) {
         s.特效单次限位(0);
         框(s, "Ubrell酱", 3);
         s.屏幕抖动("上下", 2);
         Ubrell减冷却(s);
     }},
    {"Ubrell酱", 4,
     [](脚本& s) {
         s.播放音效(2);
         框(s, "Ubrell酱", 4);
         s.屏幕抖动("上下", 1);
         Ubrell减冷却(s);
     }},
    {"Ubrell酱", 5,
     [](脚本& s) {
         s.播放音效(2);
         框(s, "Ubrell酱", 5);
         s.屏幕抖动("上下", 2);
         Ubrell减冷却(s);
     }},
    // 鹰: the dive (frames 3-6) unless the probe jumped on to frame 72; frame 81 skips the
    // follow-up (to frame 170) when the strike of frame 8 hit nobody
    {"鹰", 1,
     [](脚本& s) {
         s.播放音效(0);
         s.是否触发效果 = false;
         s.是否触发效果2 = false;
     }},
    {"鹰", 2, [](脚本& s) { 框(s, "鹰", 2); }},
    {"鹰", 3, [](脚本& s) { s.是否触发效果 = true; }},
    {"鹰", 4, 鹰俯冲},
    {"鹰", 5, [](脚本& s) { 框(s, "鹰", 5); }},
    {"鹰", 6, [](脚本& s) { 框(s, "鹰", 6); }},
    {"鹰", 8, [](脚本& s) { 框(s, "鹰", 8); }},
    {"鹰", 9, [](脚本& s) { s.播放音效(1); 框(s, "鹰", 9); }},
    {"鹰", 10, [](脚本& s) { s.播放音效(1); 框(s, "鹰", 10); }},
    {"鹰", 11, [](脚本& s) { s.播放音效(0); }},
    {"鹰", 21, [](脚本& s) { s.播放音效(1); }},
    {"鹰", 41, [](脚本& s) { 框(s, "鹰", 41); }},
    {"鹰", 81, [](脚本& s) { if (!s.是否触发效果2) s.特效转阶段("鹰", 170); }},
    // 骸骨骑士
    {"骸骨骑士", 1,
     [](脚本& s) {
         随机音效(s, 2, 1);
         骑士落位(s);
     }},
    {"骸骨骑士", 2,
     [](脚本& s) {
         if (Character* summoner = s.绑定角色.Get()) summoner->时缓(0.3f, 0.3f);
         s.屏幕抖动("上下", 2);
         框(s, "骸骨骑士", 2);
     }},
    {"骸骨骑士", 3, [](脚本& s) { 框(s, "骸骨骑士", 3); }},
    {"骸骨骑士", 4, [](脚本& s) { 框(s, "骸骨骑士", 4); }},
    {"骸骨骑士", 5, [](脚本& s) { 框(s, "骸骨骑士", 5); }},
    {"骸骨骑士", 6,
     [](脚本& s) {
         骑士落位(s);
         s.播放音效(4);
     }},
    {"骸骨骑士", 11, [](脚本& s) { s.播放音效(0); }},
    {"骸骨骑士", 70, [](脚本& s) { s.播放音效(3); }},
    {"骸骨骑士", 71, [](脚本& s) { 框(s, "骸骨骑士", 71); }},
    {"骸骨骑士", 72, [](脚本& s) { 框(s, "骸骨骑士", 72); }},
    {"骸骨骑士", 73, [](脚本& s) { 框(s, "骸骨骑士", 73); }},
    // Quorvask: the entry clip picks the stage
    {"Quorvask", 1, Quorvask进化},
    {"Quorvask1", 0, [](脚本& s) { s.特效限位 = true; }},
    {"Quorvask1", 1,
     [](脚本& s) {
         s.播放音效(1);
         s.水平移动(3, 25);
         框(s, "Quorvask1", 1);
     }},
    {"Quorvask1", 2,
     [](脚本& s) {
         s.播放音效(1);
         s.水平移动(2, 20);
         框(s, "Quorvask1", 2);
     }},
    {"Quorvask1", 3,
     [](脚本& s) {
         s.播放音效(1);
         s.水平移动(3, 30);
         框(s, "Quorvask1", 3);
     }},
    {"Quorvask2", 0, [](脚本& s) { s.播放音效(2); s.特效限位 = true; }},
    {"Quorvask2", 1, [](脚本& s) { 框(s, "Quorvask2", 1); }},
    {"Quorvask2", 2, [](脚本& s) { 框(s, "Quorvask2", 2); }},
    {"Quorvask3", 0, [](脚本& s) { s.播放音效(3); s.特效限位 = true; }},
    {"Quorvask3", 1,
     [](脚本& s) {
         s.屏幕抖动("上下", 1);
         s.径向模糊(3, 0.5f);
         框(s, "Quorvask3", 1);
     }},
    {"Quorvask3", 2, [](脚本& s) { 框(s, "Quorvask3", 2); }},
    {"Quorvask3", 3, [](脚本& s) { 框(s, "Quorvask3", 3); }},
    {"Quorvask3", 4, [](脚本& s) { 框(s, "Quorvask3", 4); }},
    {"Quorvask3", 5, [](脚本& s) { 框(s, "Quorvask3", 5); }},
    {"Quorvask3", 6, [](脚本& s) { 框(s, "Quorvask3", 6); }},
    {"Quorvask4", 0, Quorvask时停},
    {"Quorvask4", 1,
     [](脚本& s) {
         s.屏幕抖动("上下", 2);
         s.径向模糊(4, 0.5f);
         框(s, "Quorvask4", 1);
     }},
    {"Quorvask4", 2, [](脚本& s) { 框(s, "Quorvask4", 2); }},
    {"Quorvask4", 3,
     [](脚本& s) {
         s.生成通用纯特效("Quorvask火坑", 12, 0, {1, 1}, "不跟随");
         框(s, "Quorvask4", 3);
     }},
    {"Quorvask4", 4, [](脚本& s) { 框(s, "Quorvask4", 4); }},
    {"Quorvask4", 5, [](脚本& s) { 框(s, "Quorvask4", 5); }},
    {"Quorvask4", 6,
     [](脚本& s) {
         s.特效限位 = true;
         s.水平移动(20, 40);
         框(s, "Quorvask4", 6);
     }},
    {"Quorvask4", 7, [](脚本& s) { 框(s, "Quorvask4", 7); }},
    {"Quorvask4", 8, [](脚本& s) { 框(s, "Quorvask4", 8); }},
    {"Quorvask4", 11, [](脚本& s) { s.播放音效(4); }},
    // 新春木龙
    {"新春木龙", 0, [](脚本& s) { s.屏幕抖动("上下", 1); s.播放音效(0); }},
    {"新春木龙", 1, [](脚本& s) { 框(s, "新春木龙", 1); }},
    {"新春木龙", 2, [](脚本& s) { 框(s, "新春木龙", 2); }},
    {"新春木龙", 3, [](脚本& s) { 框(s, "新春木龙", 3); }},
    {"新春木龙", 4, [](脚本& s) { 框(s, "新春木龙", 4); s.屏幕抖动("上下", 2); }},
    {"新春木龙", 5, 新春红包},
    {"新春木龙", 6, [](脚本& s) { s.播放音效(1); }},
    // 星空Axvolm
    {"星空Axvolm", 1,
     [](脚本& s) {
         s.屏幕抖动("上下", 1);
         s.波动(0.5f, 30);
         s.播放音效(0);
     }},
    {"星空Axvolm", 2,
     [](脚本& s) {
         s.播放音效(1);
         框(s, "星空Axvolm", 2);
         s.屏幕抖动("上下", 1);
     }},
    {"星空Axvolm", 3, [](脚本& s) { 框(s, "星空Axvolm", 3); }},
    {"星空Axvolm", 4, [](脚本& s) { 框(s, "星空Axvolm", 4); s.屏幕抖动("上下", 2); }},
    {"星空Axvolm", 11, [](脚本& s) { s.播放音效(抽签(2) == 1 ? 3 : 2); }},
    {"星空Axvolm", 12, [](脚本& s) { s.播放音效(抽签(2) == 1 ? 5 : 4); }},
    // 古魔像 and its lightning
    {"古魔像", 0, [](脚本& s) { s.屏幕抖动("上下", 1); s.播放音效(0); }},
    {"古魔像", 1,
     [](脚本& s) {
         s.屏幕抖动("上下", 2);
         s.屏幕抖动("两次", 2);
         框(s, "古魔像", 1);
     }},
    {"古魔像", 2, [](脚本& s) { 框(s, "古魔像", 2); 古魔像雷电(s, 1); }},
    {"古魔像", 3, [](脚本& s) { s.屏幕抖动("单次", 1); 古魔像雷电(s, 2); }},
    {"古魔像", 4, [](脚本& s) { s.屏幕抖动("单次", 1); 古魔像雷电(s, 3); }},
    {"古魔像", 5,
     [](脚本& s) {
         s.屏幕抖动("单次", 1);
         s.屏幕抖动("上下", 1);
         s.播放音效(1);
     }},
    {"古魔像雷电", 0, 雷电追踪},
    {"古魔像雷电", 1,
     [](脚本& s) {
         s.播放音效(2);
         s.屏幕抖动("上下", 2);
         s.屏幕抖动("两次", 1);
         框(s, "古魔像雷电", 1);
     }},
    // Dalvrok: the protection pulse runs from frame 3 to frame 5, the wall rises at frame 4
    {"Dalvrok", 1, [](脚本& s) { s.播放音效(0); s.播放音效(抽签(2) == 1 ? 3 : 2); }},
    {"Dalvrok", 2, [](脚本& s) { Dalvrok出击(s, 2); }},
    {"Dalvrok", 3, Dalvrok护盾},
    {"Dalvrok", 4, Dalvrok立墙},
    {"Dalvrok", 5,
     [](脚本& s) {
         s.屏幕抖动("上下", 1);
         s.特效限位 = true;
         s.是否触发效果 = false;
         s.水平移动(13, 28);
     }},
    {"Dalvrok", 6, [](脚本& s) { 框(s, "Dalvrok", 6); }},
    {"Dalvrok", 7, [](脚本& s) { s.屏幕抖动("上下", 2); 框(s, "Dalvrok", 7); }},
    {"Dalvrok", 42,
     [](脚本& s) {
         s.屏幕抖动("两次", 2);
         s.屏幕抖动("上下", 2);
         框(s, "Dalvrok", 42);
     }},
    {"Dalvrok", 43, [](脚本& s) { s.播放音效(1); }},
    // Vostrim
    {"Vostrim", 1, [](脚本& s) { s.播放音效(0); s.播放音效(1 + 抽签(3)); }},
    {"Vostrim", 2, [](脚本& s) { 框(s, "Vostrim", 2); s.屏幕抖动("单次", 1); }},
    {"Vostrim", 3, [](脚本& s) { s.播放音效(4 + 抽签(3)); }},
    {"Vostrim", 4,
     [](脚本& s) {
         框(s, "Vostrim", 4);
         s.屏幕抖动("上下", 2);
         s.屏幕抖动("定格", 1);
         s.径向模糊(1.5f, 0.3f);
     }},
    // Welmark: frame 3 jumps to the follow-up (frame 120) after a hit
    {"Welmark", 1, Welmark出场},
    {"Welmark", 2, [](脚本& s) { s.屏幕抖动("上下", 1); 框(s, "Welmark", 2); }},
    {"Welmark", 3,
     [](脚本& s) {
         if (s.是否触发效果)
             s.特效转阶段("Welmark", 120);
         else
             s.播放音效(6);
     }},
    {"Welmark", 4, Welmark名字},
    {"Welmark", 21, [](脚本& s) { s.播放音效(3); }},
    // Hendrisk
    {"Hendrisk", 1, [](脚本& s) { s.特效单次限位(0); s.播放音效(0); }},
    {"Hendrisk", 2, [](脚本& s) { Hendrisk出击(s, "Hendrisk"); }},
    {"Hendrisk大笑", 0, [](脚本& s) { s.特效单次限位(0); }},
    {"Hendrisk大笑", 1, [](脚本& s) { s.播放音效(1); }},
    {"Hendrisk大笑", 2, [](脚本& s) { Hendrisk出击(s, "Hendrisk大笑"); }},
};

// The clip the table knows a clip by: "Ambrisk强化" plays the rows of "Ambrisk".
std::string 表中片段(const std::string& 片段) { return 片段 == "Ambrisk强化" ? "Ambrisk" : 片段; }

bool 是定制片段(const std::string& 片段) {
    return std::any_of(std::begin(k定制帧表), std::end(k定制帧表), [&](const 帧行& row) { return 片段 == row.片段; });
}
}  // namespace

bool 通灵特效脚本::定制帧事件(const std::string& 片段, int 帧) {
    const std::string key = 表中片段(片段);
    if (!是定制片段(key)) return false;
    // A clip of these summons is handled here whether or not the label is one of its frames.
    执行帧事件<通灵特效脚本>("通灵定制帧表", k定制帧表, *this, key, 帧);
    return true;
}
