/*
 * Keeps a block on the summoner while the possession lasts. Nestrom初始化 adds the bonuses and the
 * first block, then Update alternates between waiting for 是否格挡 to clear and waiting to grant the
 * next block. The fifth spent block takes the bonuses back and plays the death clip. 是否开始附身 gates
 * all of this, and 是否格挡生效 tells which of the two waits is running.
 */
#include "summon/Nestrom脚本.h"

#include "battle/显示UI脚本.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "fighter/Character.h"
#include "state/MyTools.h"

ENGINE_REGISTER_COMPONENT(Nestrom脚本);
ENGINE_DECLARE_EVENT_FUNCTION(Nestrom_绑定, "Nestrom绑定");
ENGINE_DECLARE_EVENT_FUNCTION(Nestrom_初始化, "Nestrom初始化");

namespace {
// The bonuses of one possession, added at its start and taken back exactly at its end.
constexpr float k暴击率 = 10;
constexpr float k冷却缩减 = 0.1f;
constexpr float k替身冷却 = 2;
// The block Nestrom grants: one hit, 99 s, damage halved.
constexpr float k格挡时间 = 99;
constexpr int k格挡次数 = 1;
constexpr float k格挡防御 = 2;
constexpr int k最多格挡 = 5;
constexpr float k格挡重置时间 = 2.5f;
}  // namespace

Nestrom脚本::Nestrom脚本() { 下落加速度 = -20; }

bool Nestrom脚本::OnAnimationEvent(const std::string& function, const engine::ClipEventArg& arg) {
    if (function == "Nestrom绑定") {
        Nestrom绑定();
        return true;
    }
    if (function == "Nestrom初始化") {
        Nestrom初始化();
        return true;
    }
    return 攻击特效脚本::OnAnimationEvent(function, arg);
}

void Nestrom脚本::随机音效(int 一, int 零) { 播放音效(MyTools::生成随机数(0, 1) == 1 ? 一 : 零); }

void Nestrom脚本::Nestrom绑定() {
    Character* owner = 绑定角色.Get();
    if (!owner) return;
    // The root moves, not only this object: the pool takes the effect back whole.
    底座变换()->SetParent(owner->transform(), true);
    播放音效(0);
    随机音效(2, 1);
}

void Nestrom脚本::Nestrom初始化() {
    Character* owner = 绑定角色.Get();
    if (!owner) return;
    是否开始附身 = true;
    owner->移速增加(0.2f, 10);
    owner->暴击率 += k暴击率;
    owner->一技能冷却缩减比例 += k冷却缩减;
    owner->二技能冷却缩减比例 += k冷却缩减;
    owner->替身冷却 -= k替身冷却;
    owner->Nestrom格挡(k格挡时间, k格挡次数, k格挡防御);
    是否格挡生效 = true;
    if (显示UI脚本* hud = 显示UI脚本::Instance.Get()) hud->字幕显示("Nestrom附身！", 2);
}

void Nestrom脚本::Update() {
    攻击特效脚本::Update();
    if (!是否开始附身) return;
    Character* owner = 绑定角色.Get();
    // With the summoner gone there is nobody to take the bonuses back from.
    if (!owner) {
        是否开始附身 = false;
        return;
    }

    if (是否格挡生效) {
        // Update learns that the block is spent only from this flag going false on the summoner.
        if (owner->是否格挡) return;
        是否格挡生效 = false;
        ++当前受击次数;
        随机音效(4, 3);
        特效转阶段("Nestrom冷却", 0);
        // Nestrom初始化 grants block one and the renewals grant blocks two to five, so the count
        // reaches 5 when the fourth renewal is spent.
        if (当前受击次数 >= k最多格挡) {
            随机音效(6, 5);
            owner->暴击率 -= k暴击率;
            owner->一技能冷却缩减比例 -= k冷却缩减;
            owner->二技能冷却缩减比例 -= k冷却缩减;
            owner->替身冷却 += k替身冷却;
            是否开始附身 = false;
            当前受击次数 = 0;
            格挡重置冷却计时 = 0;
            特效转阶段("Nestrom死亡", 0);
        }
    } else {
        格挡重置冷却计时 += engine::Time::deltaTime();
        // The time keeps growing while the summoner is being hit; a summoner freed after 4 s gets
        // the block back in that same frame, not 2.5 s later.
        if (格挡重置冷却计时 >= k格挡重置时间 && owner->受击状态 == "无") {
            格挡重置冷却计时 = 0;
            owner->Nestrom格挡(k格挡时间, k格挡次数, k格挡防御);
            是否格挡生效 = true;
            特效转阶段("Nestrom待机", 0);
        }
    }
}
