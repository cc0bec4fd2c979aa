#pragma once
#include <string>

#include "engine/Object.h"
#include "fighter/Character.h"

namespace engine {
class ParticleSource;
}
class 人机控制脚本;

// The light sword: a release state (奥义强化) entered by the first ultimate press with at least 4
// points, which fills the release energy to 100 and lights the release particles. While released
// each skill has an enhanced form costing 50 energy; the next ultimate press fires the finisher
// "终极奥义" at full energy, else the 2-point "奥义", which ends the release. The strong variant is
// released from its entry, may use the enhanced skills without energy and arms the finisher with
// the 2-point ultimate instead of leaving the release. A five-step normal chain, and two windows
// (the small one from the normal skills, the big one from the enhanced skills and ultimates) turn
// the next normal attack into a finisher with a sword wave.
//
// The frame script (A动画事件) and every box are in Valdrisk帧表.cpp; the waves and winds are
// Valdrisk特效脚本.
class Valdrisk : public Character {
    ENGINE_COMPONENT(Valdrisk)
public:
    bool 一技能可长按 = false;
    bool 二技能抓取命中 = false;
    bool 奥义抓取命中 = false;
    bool 奥义强化 = false;
    bool 强者奥义强化 = false;
    float 普攻大强化计时 = 0;
    engine::Ref<engine::ParticleSource> 解放粒子特效;  // child "解放粒子", found at creation

    bool 是强者() const { return 强化形态 == "强者"; }
    int 朝向() const { return 攻击方向.x < 0 ? -1 : 1; }
    void 解放粒子(bool 播放);

    // ---- overrides ----
    void Awake() override;
    void Start() override;
    void 切换上场() override;
    void Update() override;
    void 霸体更新() override;
    void 使用普攻() override;
    void 使用一技能() override;
    void 使用二技能() override;
    void 使用奥义() override;
    void 使用替身() override;
    void 抓取回调(const std::string& 回调效果, Character* 绑定角色, Character* 命中目标) override;
    void A动画事件(int 触发帧) override;
    void 困难人机自定义(人机控制脚本* 人机) override;

private:
    void 图标(int 一技能图标, int 二技能图标, int 奥义图标);
    void 强化技能(const char* 类型);
    bool 斩杀窗口(const 人机控制脚本& 人机) const;
};
