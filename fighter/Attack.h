#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace engine {
class BoxTrigger;
class TriggerArea;
class Transform;
}  // namespace engine

class Character;
class 攻击特效脚本;

// The base of the two damaging boxes, the attack box 攻击框 and the grab box 抓取框: everything one
// hit carries, the list of opposing fighters inside the box and the re-test that visits them.
//
// A box is made from its template by the battle director, placed, sized, maybe parented to its
// owner, and then its own 初始化 copies the hit's description into the fields below. Opposing
// fighters that enter the trigger area are listed; every 0.04 s of scaled time the listed ones are
// tested once (攻击命中判定, the box kind's own rule). A fighter an effect was applied to leaves the
// list, so one entry into the area gives one hit; a fighter that got nothing stays and is tested
// again at the next interval. The box destroys itself after 持续时间.
//
// Owner and bound effect are checked handles. A box whose owner is gone tests nobody (no damage,
// no callback); a box bound to an effect that went back to its pool, or was taken again for
// another use, no longer reaches that effect (no callback, no sound or spark from its lists).
class Attack : public engine::Component {
public:
    // Opposing fighters inside the box that have not been affected yet.
    std::vector<engine::Ref<Character>> allEnemys;
    float declineInterval = 0.04f;  // seconds between two re-tests
    float curTime = 0.03f;          // accumulated toward the next re-test: the first comes after 0.01 s

    bool 是否随身框 = false;  // set by the spawner: carried on the owner's base, dies when it is hit
    // The owner's 阶段序号 when it opened its own box during a stage, else -1: a walk-out ends
    // that stage and closes the box (an effect's boxes fly on with their effect).
    long long 所属阶段序号 = -1;
    std::string 说明;         // free label
    std::string 归属;         // "己方" or "敌方"
    engine::Ref<Character> 绑定角色;
    engine::Ref<攻击特效脚本> 绑定特效;
    engine::Ref<engine::BoxTrigger> 碰撞组件;  // found at creation: the trigger area
    std::vector<float> 对空范围 = {0, 0};           // height band [lowest, highest]
    float 持续时间 = 0;
    int 攻击伤害 = 0;
    int 攻击强度 = 0;
    std::string 给豆类型;
    std::string 对浮空效果;
    float 对浮空参数 = 0;
    std::string 对浮空受击动作;
    std::string 对站立效果;
    float 对站立参数 = 0;
    std::string 对站立受击动作;
    std::string 对躺地效果;
    float 对躺地参数 = 0;
    std::string 对躺地受击动作;
    std::string 对抓取效果 = "暂无";  // against a grabbed target; the grab kind of a grab box
    float 抓取高度 = 0;               // the attack box keeps its 对抓取参数 here
    std::string 对抓取受击动作;
    std::string 抓取效果;             // not read
    bool 抓取是否对地 = false;
    float 抓取时间 = 0;
    std::string 抓取标志;
    std::string 破抓标志;
    float 抓取水平偏移 = 0;
    int 抓取偏移方向 = 0;  // not read
    std::string 击退效果;
    int 击退强度 = 0;  // also the strength of the pull
    int 击退方向 = 0;  // already multiplied by the owner's or the effect's facing
    float 击退距离 = 0;  // not read
    float 击退速度 = 0;
    float 击退阻力 = 0;
    std::string 吸附效果;
    float 吸附水平位置 = 0;
    float 吸附距离 = 0;  // the pull's duration in seconds
    float 吸附速度 = 0;
    float 卡肉时间 = 0;      // hit-stop of the target; 0 or less: none
    float 自身卡肉时间 = 0;  // hit-stop of the owner
    std::string 抖动类型;
    int 抖动参数 = 0;
    int 命中音效索引 = 0;
    std::string 命中特效类型;
    int 命中特效参数 = 0;
    std::string 命中滤镜;
    std::string 命中回调 = "暂无";
    std::string 抓取回调 = "暂无";
    // Spark templates: [0] strike, [1] slash, [2] element. Resolved at creation from the names.
    std::vector<engine::Ref<const engine::GameObject>> 命中特效集;
    std::vector<std::string> 命中特效集名称;
    // Anchor of the pull point and the grab point: the child "攻击框位置", else the box itself.
    engine::Ref<engine::Transform> 攻击框位置;
    float 额外伤害加成 = 0;  // the owner's bonus for 给豆类型, taken at 初始化

    // The bound effect's use at 初始化 (攻击特效脚本::出池代数); -1 without an effect.
    int 绑定特效代数 = -1;

    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Update() override;
    void OnBoxEnter(engine::TriggerArea* other) override;
    void OnBoxExit(engine::TriggerArea* other) override;

    // What the box does to one listed fighter; the box kinds override it.
    virtual void 攻击命中判定(Character* 敌人);

    void 初始化();
    void 显示判定框();

    // One effect kind with its parameter, hit animation and strength (the attack box's table).
    void 通用攻击效果(Character* 敌人, const std::string& 攻击效果, float 攻击效果参数, const std::string& 受击动作,
                      int 通用攻击强度);
    // Damage and hit feedback without a reaction.
    void 仅伤害效果(Character* 敌人);
    // The grab of a grab box by kind.
    void 抓取攻击效果(Character* 敌人, const std::string& 攻击效果, float 攻击效果参数, const std::string& 受击动作);

    void 给豆判定(const std::string& 给豆类型);
    void 生成命中滤镜(Character* 敌人, const std::string& 命中滤镜);
    void 播放命中音效(int 命中音效索引);
    void 生成命中特效(Character* 敌人, const std::string& 命中特效);

    // The height test shared by every box: the body [bottom, top] against the band 对空范围.
    // A band with fewer than two entries reaches nothing.
    static bool 高度可及(const std::vector<float>& 对空范围, float bottom, float top);
    // The target's body against this box's band (top from 角色体型 by the target's state).
    bool 高度判定(const Character* 敌人) const;
    // The owner's bonus for a point-gain category (the table of 初始化).
    static float 类别伤害加成(const Character& 角色, const std::string& 给豆类型);
    // The flash colour and amount of a flash name; false for a name outside the table.
    static bool 滤镜参数(const std::string& 命中滤镜, float& r, float& g, float& b, float& amount);

    // The bound effect while it is still the use the box was made for, else nullptr.
    攻击特效脚本* 当前特效() const;
    // The box was made for an effect (whether or not that use is still live).
    bool 绑定过特效() const { return 绑定特效代数 >= 0; }

protected:
    // The shared tail of both 初始化 overloads: 归属, 击退方向 and the bonus from the owner or
    // the effect, then the collider, the timed destruction and 显示判定框.
    void 完成初始化(Character* 绑定角色, 攻击特效脚本* 绑定特效, int 给定击退方向);
    // The hit callback of step 11: the live effect's when bound to one, else the owner's.
    void 命中回调调用(Character* 敌人);
    // Steps 5.1.1-2 and 5.1.4-7 that every damaging hit shares (no owner hit-stop, no callback).
    void 伤害与反馈(Character* 敌人, bool 自身卡肉);
    void 移出列表(Character* 敌人);
    bool 已列出(const Character* 敌人) const;
    // The spark template of an index of 命中特效集, or nullptr.
    const engine::GameObject* 特效模板(int 序号) const;
};
