#pragma once
#include <string>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "fighter/Character.h"

class 人机控制脚本;

// The grab fighter of the seal and the beast. Its normal chain and skill one catch and slam; skill
// two takes three forms by what the fighter is doing (the seal circle on its own, an enhanced strike
// out of the fourth normal's window, a combo grab out of skill one's). In the normal variant only
// skill two fills the energy, and at 90 the aura shows and the sub-skill opens the special move that
// calls up the beast; in the strong variant the beast joins the fifth normal, skill two and the
// ultimate, and the energy is a revenge meter that fills while the fighter is hit. The frame script
// is Prendal帧表.cpp, the effects Prendal技能特效脚本.
class Prendal : public Character {
    ENGINE_COMPONENT(Prendal)
public:
    engine::Ref<engine::GameObject> 强化特效;  // the aura child "强化特效"
    bool 普攻抓取命中 = false;   // the fourth normal's grab caught someone
    bool 一技能抓取命中 = false; // skill one's slam grab caught someone
    // The ultimate froze the fighter until its explosion releases it; the effect of that use.
    bool 奥义冻结中 = false;
    engine::Ref<engine::GameObject> 奥义特效;
    int 奥义特效代数 = 0;

    void Awake() override;
    void Start() override;
    void 切换上场() override;
    void Update() override;
    void 霸体更新() override;
    void 使用普攻() override;
    void 使用一技能() override;
    void 使用二技能() override;
    void 使用子技能一() override;
    void 抓取回调(const std::string& 回调效果, Character* 特效绑定角色, Character* 命中目标) override;
    void A动画事件(int 触发帧) override;
    void 困难人机自定义(人机控制脚本* 人机) override;

    // Skill two's energy in the normal variant; at 90 or more the aura and the sub-skill.
    void Prendal能量增加(int 能量);
    bool 强者() const { return 强化形态 == "强者"; }
    void 显示强化特效(bool 显示);
    // The beast at the base + (dx x facing, dy).
    void 召唤Quenvak(float dx, float dy);
    // An effect of skill template `序号` with `动画` at a world point; returns the spawned root.
    engine::GameObject* 生成技能特效(int 序号, const std::string& 动画, engine::Vec2 位置);
    // Ends the ultimate's freeze.
    void 解除奥义冻结();

private:
    void 图标();
};
