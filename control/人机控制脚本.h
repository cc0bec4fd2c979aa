#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "state/E_人机难度.h"

namespace engine {
class Transform;
}
class Character;

// The computer opponent. It sits next to the fighter on the fighter's object and stays idle until
// the battle director sets `是否启用人机`. Once on, it plays the fighter through the same entry
// points a player uses: every frame it writes `输入方向` and calls the fighter's virtual actions,
// whose overrides decide whether an action is possible.
//
// Its behaviour is a small state machine ("待机", "挨打", "走位", "追击", "攻击") re-evaluated
// every `思考间隔`, with a locked target (the nearest live foe within `最大锁定距离`), distance
// bands, commitment times, evasion with edge escape, delayed scroll and summon use and the
// substitution escape when hit, tuned by six difficulty levels. From "困难" on the fighter may take
// over its skill choice through `Character::困难人机自定义`.
//
// Random numbers come from the engine's global generator, so a seeded battle repeats.
class 人机控制脚本 : public engine::Component {
    ENGINE_COMPONENT(人机控制脚本)
public:
    // The scroll or summon use waiting for its delay.
    enum class E_待释放动作 : int { 无 = 0, 秘卷 = 1, 通灵 = 2 };

    bool 是否启用人机 = false;     // set by the director
    bool 攻击状态 = false;         // wants to fight
    bool 位置状态 = false;         // the target is within both chase ranges
    bool 水平追击 = false;         // must close the horizontal distance
    bool 竖直追击 = false;         // must close the depth distance
    bool 是否躲避通灵 = false;     // an opposing summon is near
    bool 是否放手一搏 = false;     // not read
    bool 困难人机是否通用 = false;  // the generic hard logic instead of the fighter's hook
    E_人机难度 人机难度 = E_人机难度::简单;
    std::string 人机状态 = "待机";
    engine::Ref<Character> 绑定角色;
    engine::Ref<Character> 锁定目标;
    engine::Ref<engine::Transform> 底座位置;  // the driven fighter's base
    engine::Vec2 通灵远离位置;
    engine::Vec2 参考远离位置;
    float 水平追击范围 = 4.5f;
    float 竖直追击范围 = 1;
    float 水平边缘警戒距离 = 3;
    float 竖直边缘警戒距离 = 1.2f;
    float 边缘退出距离倍率 = 2;
    bool 正在脱离左边缘 = false;
    bool 正在脱离右边缘 = false;
    bool 正在脱离下边缘 = false;
    bool 正在脱离上边缘 = false;
    float 思考间隔 = 0.12f;
    float 动作承诺时间 = 0.2f;
    float 锁定刷新间隔 = 0.15f;
    float 最大锁定距离 = 50;
    E_人机难度 上一次难度 = E_人机难度::简单;
    float 思考计时 = 0;
    float 动作承诺计时 = 0;
    float 锁定刷新计时 = 0;
    std::string 承诺状态 = "待机";
    float 当前水平距离 = 0;
    float 当前竖直距离 = 0;
    float 当前平面距离 = 0;
    float 替身判定计时 = 0;
    float 替身判定间隔 = 0.3f;
    float 替身触发概率 = 0;
    float 待释放计时 = 0;
    float 待释放最小时间 = 0;
    float 待释放最大时间 = 0;
    E_待释放动作 待释放动作 = E_待释放动作::无;
    float 简单人机发呆计时 = 0;
    bool 简单人机是否发呆 = false;

    void VisitFields(engine::FieldVisitor& v) override;
    // Binds the fighter of this object and applies the difficulty.
    void Awake() override;
    // One frame of the opponent: difficulty change, timers, target, thinking, movement, actions.
    void Update() override;

    // ---- difficulty ----
    // The parameters of 人机难度, then the clamps of every level. "地狱" plays with the values the
    // template gave (kept at creation), so it does not inherit the level applied before it.
    void 应用难度参数();

    // ---- timers and target ----
    void 更新计时器();
    // The horizontal, depth and planar distance from this fighter's base to the target's.
    struct 目标距离 {
        float 水平 = 0, 竖直 = 0, 平面 = 0;
    };
    // Whether the target is still one to fight (alive, in the battle, within 最大锁定距离);
    // when it is, 距离 (if given) receives the distances it measured.
    bool 锁定目标有效(目标距离* 距离 = nullptr) const;
    // The nearest foe in 战斗对象缓存 (the first listed among equals); keeps the target when none.
    void 更新锁定目标();
    void 清空锁定目标();
    // Clears the target when it is no longer valid.
    void 锁定丢失();

    // ---- thinking ----
    void 更新距离数据();
    void 记下距离(const 目标距离& 距离);
    void 更新位置状态();
    void 更新攻击状态();
    void 更新人机状态();
    bool 是否必须立即规避() const;
    float 获取当前状态承诺时间(const std::string& 状态) const;
    // The first opposing summon within 20 horizontally and 3 in depth becomes the thing to evade.
    void 通灵检测();

    // ---- movement ----
    void Move();
    engine::Vec2 计算基础走位方向();
    engine::Vec2 修正地图边缘走位(engine::Vec2 原始方向);
    void 更新边缘脱离状态(engine::Vec2 自身位置, float 左边缘, float 右边缘, float 下边缘, float 上边缘);
    void 清空边缘脱离状态();

    // ---- actions ----
    void 人机攻击();
    void 尝试延迟释放秘卷通灵(E_待释放动作 动作);
    void 设置秘卷延迟范围();
    void 设置通灵延迟范围();
    void 更新待释放动作();
    void 清空待释放动作();
    void 人机替身();
    bool 替身条件满足() const;
    float 获取下一次替身判定间隔() const;
    // The idle period of "简单": waits `time` scaled seconds, then freezes for 2 to 5 s.
    engine::Routine 简单人机发呆携程(float time);

    float 水平距离判断() const { return 当前水平距离; }
    float 竖直距离判断() const { return 当前竖直距离; }
    float 平面距离判断() const { return 当前平面距离; }

private:
    // The five difficulty parameters as the template set them.
    struct 难度参数 {
        float 思考间隔 = 0, 动作承诺时间 = 0, 锁定刷新间隔 = 0, 替身判定间隔 = 0, 替身触发概率 = 0;
    };
    难度参数 模板参数{0.12f, 0.2f, 0.15f, 0.3f, 0};

    bool 至少困难() const { return static_cast<int>(人机难度) >= static_cast<int>(E_人机难度::困难); }
    // The driven fighter's base on the floor plane (x, y); (0, 0) without one.
    engine::Vec2 自身位置() const;
    // A base on the floor plane (x, y); (0, 0) for none. From the start of Update to the actions
    // nothing moves a fighter, so there the own base and the target's are read once and kept.
    engine::Vec2 平面位置(const engine::Transform* base) const;
    // The planar distance between two bases; 0 when either is missing.
    float 平面距离(const engine::Transform* a, const engine::Transform* b) const;
    struct 读到的位置 {
        const engine::Transform* base = nullptr;
        engine::Vec2 at;
    };
    mutable 读到的位置 本帧位置[2];  // the own base, the target's
    mutable bool 位置不变 = false;     // within that stretch of Update
    void 追击方向(engine::Vec2& 输入) const;
};
