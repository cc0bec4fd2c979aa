#pragma once
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "fighter/Character.h"

class 人机控制脚本;

// The counter fighter of the black rods. Skill two opens a one-second counter stance: while it
// runs, the trigger child `防反检测` (Jendrash防反脚本) sorts every opposing box that reaches him
// into a blow, a projectile or a technique and calls 触发防反; a blow is answered at once, a
// projectile or a technique is absorbed, lengthens the stance and offers the two sub-skills. During
// the stance the normal, skill one and the ultimate button play enhanced moves. Energy regenerates
// up to 75; some moves take off into a short flight that others renew; a skill-one grab on a
// fighter below 16 % health unlocks the execution for the rest of the battle; the scrolls "时空间"
// and "扦插" are replaced by moves of his own. The frame script is Jendrash帧表.cpp, the effect
// objects Jendrash技能特效脚本.
class Jendrash : public Character {
    ENGINE_COMPONENT(Jendrash)
public:
    float 飞行计时 = 0;
    float 二技能虚化计时 = 0;  // the counter stance is on while above 0
    engine::Ref<engine::GameObject> 防反检测;
    bool 普攻6a命中 = false;
    bool 一技能抓取命中 = false;
    bool 奥义是否追踪 = false;
    bool 普攻4a命中 = false;
    bool 是否可夺舍 = false;  // the execution is unlocked; never cleared again
    bool 是否已经缩小 = false;
    bool 是否可夺舍特写 = false;
    engine::Ref<Character> 夺舍目标;  // the victim the execution's grab holds
    engine::Ref<Character> 普攻追踪目标;
    std::vector<engine::Ref<Character>> 奥义追踪目标;
    std::string 描边材质 = "outline";
    std::string 斩杀材质 = "negative";
    std::string 默认材质 = "default";
    // The full ultimate made him vanish and has not shown him again yet.
    bool 奥义消失中 = false;

    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void 切换上场() override;
    void Update() override;
    void 霸体更新() override;
    void 冷却重置() override;
    void 使用普攻() override;
    void 使用一技能() override;
    void 使用二技能() override;
    void 使用秘卷() override;
    void 使用通灵() override;
    void 使用奥义() override;
    void 使用子技能一() override;
    void 使用子技能二() override;
    void 命中回调(const std::string& 回调效果, Character* 特效绑定角色, Character* 命中目标) override;
    void 抓取回调(const std::string& 回调效果, Character* 特效绑定角色, Character* 命中目标) override;
    void A动画事件(int 触发帧) override;
    void 困难人机自定义(人机控制脚本* 人机) override;

    void 飞行启动();
    void 飞行解除();
    // The counter, called by the trigger child with "体术", "飞行物" or "忍术".
    void 触发防反(const std::string& 防反类型);

    bool 虚化中() const { return 二技能虚化计时 > 0; }
    bool 飞行中() const { return 特殊形态 == "飞行"; }
    // `飞行启动` only when already flying.
    void 续飞();
    // Ends the stance at once: sub-skills closed, skill-one icon back, trigger off, plain material.
    void 虚化结束();
    // Offers both sub-skills when 25 energy are there.
    void 子技能提供();
    // The pure effect of template 2 playing `clip` at the sprite (or at the base), facing, unfollowed.
    void 纯特效(const std::string& clip, bool 在底座 = false);
    // An effect object of template `序号` playing `clip` at (dx × facing, dy) from the base.
    engine::GameObject* 特效对象(const std::string& clip, float dx, float dy = 0, int 序号 = 0);
    // Invulnerable for t s unless a longer invulnerability runs.
    void 至少无敌(float t);
    void 换材质(const std::string& 材质);

private:
    void 图标();
    // The computer's execution ultimate.
    void 人机奥义();
    void 转阶段(const std::string& 阶段, int 帧, bool 翻转);
};
