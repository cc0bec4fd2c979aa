// Damage, critical hits, protection and blocking of Character.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "fighter/战斗服务.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "fighter/Character.h"
#include "fighter/状态名.h"
#include "state/全局管理脚本.h"
#include "state/音频管理脚本.h"

namespace {

constexpr const char* k格挡音效 = "通用格挡音效";
constexpr const char* k增益特效 = "buff特效";
// The smallest divisor a hit is ever divided by, so a lowered defence never multiplies damage
// without bound.
constexpr float k最小防御 = 0.1f;

// World position of the fighter's sprite.
engine::Vec3 精灵位置(const Character& self) {
    if (const engine::Transform* sprite = self.角色位置.Get()) return sprite->position();
    return self.transform() ? self.transform()->position() : engine::Vec3{};
}

// Health changes count only while the fighter is alive and the battle is in its fight state.
bool 可以结算(const Character& self) {
    if (self.受击状态 == "死亡" || self.当前血量 < 1) return false;
    const 战斗接口* director = 战斗接口::当前();
    return director && director->是否战斗状态();
}

bool 练习关闭暴击() {
    const 全局管理脚本* global = 全局管理脚本::Instance.Get();
    return global && global->玩法模式 == 玩法::演练模式 && global->是否练习场关闭暴击;
}

void 显示伤害(int 伤害值, engine::Vec2 位置, const std::string& 归属, bool 是否暴击) {
    if (战斗接口* director = 战斗接口::当前())
        director->生成伤害跳字({.伤害值 = 伤害值, .生成位置 = 位置, .归属 = 阵营of(归属), .是否暴击 = 是否暴击});
}

}  // namespace

void Character::伤害结算(int 伤害值, float 攻击方暴击率, float 攻击方暴击倍率, float 额外加成,
                         bool 是否奥义伤害) {
    if (!可以结算(*this)) return;

    // The roll is drawn even when critical hits are off, so a seeded battle draws the same numbers
    // whatever the practice setting.
    const int roll = engine::Random::Range(0, 100);
    const bool critical = !练习关闭暴击() && static_cast<float>(roll) <= 攻击方暴击率;

    const float bonus = std::clamp(额外加成 + 1.0f, 0.0f, 99.0f);
    // Both reductions are fractions of the damage: outside 0..1 a hit would heal or grow.
    const float shield = std::clamp(1.0f - 免伤率, 0.0f, 1.0f);
    const float protection = 是否奥义伤害 ? 1.0f : std::clamp(1.0f - 保护值免伤率, 0.0f, 1.0f);
    const float defence = std::max(k最小防御, 格挡防御 + 叠加防御力);

    float amount = static_cast<float>(伤害值);
    if (critical) amount = amount * 攻击方暴击倍率;
    amount = amount * bonus * shield * protection / defence;
    const int d = static_cast<int>(amount);  // truncated towards zero

    保护值更新(d);
    当前血量 -= d;

    const engine::Vec3 sprite = 精灵位置(*this);
    if (critical) {
        显示伤害(d, {sprite.x, sprite.y + 3.5f}, 角色归属, true);
    } else {
        const float dx = engine::Random::Range(-1.0f, 1.0f);
        const float dy = engine::Random::Range(-0.5f, 0.5f);
        显示伤害(d, {sprite.x + dx, sprite.y + 3.5f + dy}, 角色归属, false);
    }
}

void Character::直接伤害结算(int 伤害值) {
    if (!可以结算(*this)) return;
    保护值更新(伤害值);
    当前血量 -= 伤害值;
    const engine::Vec3 sprite = 精灵位置(*this);
    显示伤害(伤害值, {sprite.x, sprite.y + 3.5f}, 角色归属, true);
}

void Character::保护值更新(int 伤害值) {
    // The level is a share of the maximum health: without one there is nothing to measure.
    if (总血量 <= 0) return;

    if (受击状态 == "浮空" || (受击状态 == "抓取" && 浮空高度 > 0.1f)) 浮空保护值 += 伤害值;
    if (受击状态 == "躺地") 扫地保护值 += 伤害值;

    // One level per tenth of the maximum health taken in the air.
    const int level = static_cast<int>(
        std::floor(static_cast<double>(浮空保护值) * 10.0 / static_cast<double>(总血量)));
    下落加速度 = -static_cast<float>(level + 29);
    浮空保护等级 = level;
    保护值免伤率 = level < 3 ? 0.0f : static_cast<float>(level) * 0.04f;

    if (面板接口* hud = 面板接口::当前()) hud->保护值UI更新(this, 阵营of(角色控制方), level);
}

void Character::格挡结算() {
    if (是否格挡 && (Nestrom格挡次数 > 0 || 格挡次数 > 0)) {
        if (Nestrom格挡次数 >= 1)
            --Nestrom格挡次数;
        else
            --格挡次数;

        if (音频管理脚本* audio = 音频管理脚本::Instance.Get()) audio->播放音频(k格挡音效, 1);

        if (const engine::GameObject* effect = engine::Resources::Load(k增益特效)) {
            const engine::Vec3 sprite = 精灵位置(*this);
            生成纯特效({.特效 = effect, .生成位置 = {sprite.x, sprite.y + 2.5f}, .水平方向 = static_cast<int>(攻击方向.x), .动画 = "格挡触发",
                   .跟随类型 = "跟随角色", .绑定角色 = this});
        }

        if (Nestrom格挡次数 < 1 && 格挡次数 < 1) {
            if (!(霸体持续计时 > 0)) 是否霸体 = false;
            是否格挡 = false;
            格挡次数 = 0;
            Nestrom格挡次数 = 0;
            格挡防御 = 1;
            if (霸体等级 <= 2 && !是否护盾) 霸体等级 = 1;
        }
    }
    受击事件();
}

void Character::血量回复(int 恢复值) {
    if (受击状态 == "死亡" || 当前血量 <= 0) return;
    当前血量 += 恢复值;  // the state upkeep cuts it to 总血量 in the next frame
    const engine::Vec3 sprite = 精灵位置(*this);
    if (战斗接口* director = 战斗接口::当前())
        director->生成恢复跳字(恢复值, {sprite.x, sprite.y + 3.5f});
    if (面板接口* hud = 面板接口::当前()) hud->状态UI更新();
}
