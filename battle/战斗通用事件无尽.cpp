// The endless trial's rules, run once per fixed step while an endless battle is on: the blessings
// that act during the fight (timed healing and ultimate points, lightning on substitution, super
// armour, fervour on ultimates, last stand, blood fury, damage reflection, relief on skills) and
// the floor rules that make the opposing side harder (second wind, regeneration, traps and, from
// floor 100, interfering mobs or timed super armour).
//
// The blessings that only change statistics are applied at spawn (战斗通用事件生成.cpp).
#include <cmath>
#include <string>
#include <vector>

#include "battle/战斗通用事件.h"
#include "battle/显示UI脚本.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "fighter/Character.h"
#include "fighter/基础阶段.h"
#include "state/MyTools.h"
#include "state/全局管理脚本.h"
#include "state/存档读档脚本.h"
#include "state/音频管理脚本.h"

namespace {

// Clocks add whole fixed steps of 0.02 s; a period counts as reached within this margin, so that
// a 5 s clock fires on its 250th step and not one later through rounding.
constexpr float kClockMargin = 1e-4f;

// Adds dt to a clock; true (and the clock back to 0) when it has reached its period.
bool 计时(float& 时钟, float 周期, float dt) {
    时钟 += dt;
    if (时钟 + kClockMargin < 周期) return false;
    时钟 = 0;
    return true;
}

// Truncation toward zero of a health product, with a margin of 1e-4 so that a whole result of
// inexact factors (0.07 x 10000) does not lose one point.
int 截断(double x) { return static_cast<int>(x >= 0 ? std::floor(x + 1e-4) : -std::floor(-x + 1e-4)); }

int 等级(const std::vector<int>& 列表, int i) { return i < static_cast<int>(列表.size()) ? 列表[i] : 0; }

int 方向of(const Character* c) { return static_cast<int>(c->攻击方向.x); }

engine::Vec2 底座of(const Character* c) {
    if (const engine::Transform* t = c->底座位置.Get()) {
        const engine::Vec3 p = t->position();
        return {p.x, p.y};
    }
    return {};
}

engine::Vec2 角色位置of(const Character* c) {
    if (const engine::Transform* t = c->角色位置.Get()) {
        const engine::Vec3 p = t->position();
        return {p.x, p.y};
    }
    return {};
}

void 字幕(const std::string& 内容, float time) {
    if (显示UI脚本* hud = 显示UI脚本::Instance.Get()) hud->字幕显示(内容, time);
}

void 音频(const std::string& clip) {
    if (音频管理脚本* audio = 音频管理脚本::Instance.Get()) audio->播放音频(clip, 1);
}

const engine::GameObject* 资源(const std::string& name) {
    const engine::GameObject* object = engine::Resources::Load(name);
    if (!object) engine::Log::Warning("无尽试炼: no object '" + name + "' among the built-in resources");
    return object;
}

// An effect object of `owner` with size (1, 1), special function "暂无" and index 0.
void 特效(Character* owner, const std::string& 对象, engine::Vec2 位置, int 方向, const std::string& 动画,
          const std::string& 归属) {
    if (const engine::GameObject* tpl = 资源(对象))
        owner->生成攻击特效(tpl, 位置, {1, 1}, 方向, 动画, owner, 归属, "暂无", 0);
}

bool 含有(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }

float 敌方霸体时间(int f) {
    if (f < 150) return 1.5f;
    if (f < 200) return 2;
    if (f < 250) return 2.5f;
    if (f < 300) return 3;
    if (f < 350) return 3.5f;
    if (f < 400) return 4;
    if (f < 450) return 4.5f;
    return 5;
}

}  // namespace

void 战斗通用事件::无尽试炼事件() {
    全局管理脚本* g = 全局管理脚本::Instance.Get();
    const 存档类玩法* record = 存档读档脚本::存档实例玩法.get();
    if (!g || !record) return;
    Character* own = g->己方角色实例.Get();
    Character* foe = g->敌方角色实例.Get();
    const float fdt = engine::Time::fixedDeltaTime();
    const int f = record->无尽试炼当前层;
    const auto& m = record->无尽试炼中祝福;
    const auto& b = record->无尽试炼大祝福;

    // ---- blessings of the own side ----
    if (own) {
        // 1. Regeneration.
        if (const int m2 = 等级(m, 2); m2 >= 1 && 计时(无尽己方回血计时, 5, fdt))
            own->血量回复(截断(m2 * 0.01 * own->总血量));

        // 2. Ultimate points.
        if (const int m3 = 等级(m, 3); m3 >= 1 && 计时(无尽己方回豆计时, 8, fdt))
            if (MyTools::生成随机数(0, 100) <= 10 * m3) own->奥义点变动(1);

        // 3. Lightning on each substitution.
        if (const int b0 = 等级(b, 0); b0 >= 1) {
            if (无尽试炼是否替身落雷) {
                if (own->攻击状态 != 基础阶段::替身) 无尽试炼是否替身落雷 = false;
            } else if (own->攻击状态 == 基础阶段::替身) {
                无尽试炼是否替身落雷 = true;
                const engine::Vec2 at = 底座of(own);
                特效(own, "雷电击", at, 方向of(own), "雷电击（无尽）", own->角色归属);
                for (int i = 1; i < b0; ++i) {
                    const int dx = MyTools::生成随机数(-4, 3);
                    const int dy = MyTools::生成随机数(-2, 1);
                    特效(own, "雷电击", {at.x + dx, at.y + dy}, 方向of(own), "雷电击", own->角色归属);
                }
                字幕("雷光降临", 2);
            }
        }

        // 4. Super armour.
        if (const int b5 = 等级(b, 5); b5 >= 1 && 计时(无尽己方霸体计时, 10, fdt)) {
            if (MyTools::生成随机数(0, 99) <= 70) {
                own->霸体(1.5f * b5 + 1.5f);
                字幕("势不可挡！", 2);
            }
        }

        // 5. Fervour on each ultimate.
        if (const int b1 = 等级(b, 1); b1 >= 1) {
            const bool 奥义中 = 含有(own->攻击状态, "奥义");
            if (无尽试炼是否热血) {
                if (!奥义中) 无尽试炼是否热血 = false;
            } else if (奥义中) {
                无尽试炼是否热血 = true;
                own->血量回复(截断(b1 * 0.1 * own->总血量));
                if (MyTools::生成随机数(0, 100) <= 10 * b1) {
                    own->奥义点变动(1);
                    字幕("啊啊啊~热血沸腾！！", 2.5f);
                } else {
                    字幕("热血！！！", 2);
                }
            }
        }

        // 6. Last stand, once per floor.
        if (const int b2 = 等级(b, 2);
            b2 >= 1 && !无尽试炼是否坚持 && static_cast<float>(own->总血量) * 0.3f > static_cast<float>(own->当前血量)) {
            无尽试炼是否坚持 = true;
            字幕("还能再撑一下！", 2);
            own->无敌层数 = 1;
            own->是否无敌 = true;
            own->替身无敌计时 = 0.5f * b2 + 2.5f;
            own->角色透明(0.5f);
            own->血量回复(截断(b2 * 0.15 * own->总血量));
        }

        // 7. Blood fury, once per floor.
        if (const int b4 = 等级(b, 4);
            b4 >= 1 && !无尽试炼是否血怒 && static_cast<float>(own->总血量) * 0.2f > static_cast<float>(own->当前血量)) {
            无尽试炼是否血怒 = true;
            字幕("血怒，燃！！", 2);
            own->伤害加成 += 0.5f * b4;
            音频("怒");
            if (const engine::GameObject* tpl = 资源("buff特效"))
                own->生成纯特效({.特效 = tpl, .生成位置 = 角色位置of(own), .水平方向 = 方向of(own), .动画 = "攻击提升", .跟随类型 = "跟随角色",
                            .绑定角色 = own, .消失时间 = 200});
        }

        // 8. Damage reflection (not in the squad).
        if (const int b6 = 等级(b, 6); b6 >= 1 && g->玩法模式细分 != 玩法细分::无尽小队 && 计时(无尽反甲计时, 1, fdt)) {
            if (own->当前血量 < 无尽反甲血量记录 && foe)
                foe->直接伤害结算(截断(b6 * 0.7 * (无尽反甲血量记录 - own->当前血量)));
            无尽反甲血量记录 = own->当前血量;
        }

        // 9. Relief: each new skill state rolls once.
        if (const int b8 = 等级(b, 8); b8 >= 1) {
            if (含有(own->攻击状态, "技能")) {
                if (own->攻击状态 != 无尽技能状态记录) {
                    if (MyTools::生成随机数(0, 99) <= 10 * b8) {
                        own->血量回复(截断(own->总血量 * 0.05));
                        字幕("舒服多了~", 1);
                    }
                }
                无尽技能状态记录 = own->攻击状态;
            } else {
                无尽技能状态记录 = "暂无";
            }
        }
    }

    // ---- floor rules of the opposing side ----
    if (!foe) return;

    // 10. Second wind, once per floor.
    if (f >= 20 && !无尽敌方是否回豆 && static_cast<float>(foe->总血量) * 0.2f > static_cast<float>(foe->当前血量)) {
        无尽敌方是否回豆 = true;
        字幕("敌人还没倒下！！", 2);
        foe->奥义点变动(4);
        音频("灵能");
        if (const engine::GameObject* tpl = 资源("灵能")) {
            const engine::Vec2 at = 角色位置of(foe);
            foe->生成纯特效({.特效 = tpl, .生成位置 = {at.x, at.y + 1.5f}, .水平方向 = 方向of(foe), .动画 = "灵能", .绑定角色 = foe});
        }
    }

    // 11. Regeneration.
    if (f >= 60 && 计时(无尽敌方回血计时, 10, fdt))
        foe->血量回复(截断(foe->总血量 * 0.01));

    // 12. Traps.
    if (f >= 40 && 计时(无尽敌方陷阱计时, 35, fdt)) {
        const engine::Vec2 at = 底座of(foe);
        const int r = MyTools::生成随机数(0, 2);
        if (r == 1 || r == 2) {
            if (MyTools::生成随机数(0, 2) == 1) {
                字幕("圣光陷阱出现！", 3);
                特效(foe, "圣光", at, 方向of(foe), "圣光", "敌方");
            } else {
                字幕("水龙卷陷阱出现！", 3);
                特效(foe, "水龙卷", at, 方向of(foe), "水龙卷（无尽）", "敌方");
            }
        } else {
            字幕("风杀陷阱出现！", 3);
            // The wind starts at a stage edge at the own fighter's depth and faces inward.
            const float y = own ? 底座of(own).y : at.y;
            if (MyTools::生成随机数(0, 1) == 1)
                特效(foe, "风杀阵", {地图x轴边缘[0], y}, 1, "风杀阵（无尽）", "敌方");
            else
                特效(foe, "风杀阵", {地图x轴边缘[1], y}, -1, "风杀阵（无尽）", "敌方");
        }
    }

    // 13. Interference: mobs or timed super armour, from floor 100.
    if (f >= 100) {
        无尽敌方霸体Melvrik计时 += fdt;
        if (无尽敌方霸体Melvrik计时 + kClockMargin >= 30) {
            if (MyTools::生成随机数(0, 1) == 1) {
                无尽敌方霸体Melvrik计时 = 0;
                字幕("干扰Melvrik出现！", 3);
                // N: the normal mob, S: the strong one.
                const char* wave = f < 150 ? "N" : f < 200 ? "NN" : f < 250 ? "SNN" : f < 450 ? "SSN" : "SSS";
                for (const char* kind = wave; *kind; ++kind) {
                    const bool strong = *kind == 'S';
                    const float u = engine::Random::Range(-5.0f, 5.0f);
                    const float v = engine::Random::Range(-4.0f, 0.0f);
                    生成小怪in群战(strong ? Orrisk预制体.Get() : Melvrik预制体.Get(), {u + 10, v, 0},
                                   strong ? 8 * f + 1500 : 5 * f + 1000);
                }
            } else {
                无尽敌方霸体Melvrik计时 = 5;
                字幕("敌人被强化了！", 3);
                foe->霸体(敌方霸体时间(f));
            }
        }
    }
}
