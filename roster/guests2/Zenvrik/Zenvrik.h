#pragma once
#include <string>

#include "engine/Math.h"
#include "fighter/Character.h"

class 人机控制脚本;

// The dark form of the lightning swordsman, built around a charging dash. Skill two starts a
// 2.5 s dash (walk speed + 2, a block of 3 hits) that a hit it holds turns into the shielded
// counter stance "二技能2段", with the counter "普攻防反" and the combo grab "一技能组合技" out of
// it; a normal attack during the dash is the running grab "强化普攻". The normal chain's fourth
// stage loops through four variants, each played twice; skill one has three stages on one
// cooldown with 3.5 s windows; the ultimate is a grab that ends in a large effect or skips ahead.
// The energy bar shows the dash time left.
//
// The frame script (A动画事件) is the table in Zenvrik帧表.cpp; its effect objects are Yorrand's
// (Yorrand特效脚本), played with Zenvrik's own clips.
class Zenvrik : public Character {
    ENGINE_COMPONENT(Zenvrik)
public:
    bool 是否防御成功 = false;     // the counter fired since skill two was last used
    bool 是否奥义抓取命中 = false;
    bool 是否普攻抓取命中 = false;
    bool 冲刺是否加速 = false;     // the dash's +2 on 移动速度 is applied
    int 普攻循环次数 = 0;
    int 二技能格挡次数 = 0;
    float 二技能冲刺计时 = 0;       // dash time left

    // The dash start: cooldown 10, 2.5 s, a 3 s block of 3 hits, the speed bonus once.
    void Yorrand加速();
    int 朝向() const { return 攻击方向.x < 0 ? -1 : 1; }
    engine::Vec3 底座() const;
    bool 一技能可用() const { return 一技能冷却计时 <= 0 || 一技能2段可接计时 > 0 || 一技能3段可接计时 > 0; }

    void Start() override;
    void 切换上场() override;
    void Update() override;
    void 默认状态维护() override;
    void 霸体更新() override;
    void 使用普攻() override;
    void 使用一技能() override;
    void 使用二技能() override;
    void 使用秘卷() override;
    void 使用通灵() override;
    void 使用奥义() override;
    void 受击事件() override;
    void 命中回调(const std::string&, Character*, Character*) override {}
    void 抓取回调(const std::string& 回调效果, Character* 绑定角色, Character* 命中目标) override;
    void A动画事件(int 触发帧) override;
    void 困难人机自定义(人机控制脚本* 人机) override;

private:
    // The dash ends at once: timer 0, the bonus taken back and the block ended.
    void 冲刺结束();
    // The speed bonus taken back, when applied.
    void 撤销加速();
    void 图标();
    void 能量条图标();
    // The close-up at the sprite 4 ahead, `dy` up, zoom `zoom`.
    void 连段特写(float dy, float zoom);
    // Scroll (true) or summon (false): the base rules, a running dash cut to 0.1 s.
    void 秘卷通灵(bool 秘卷);
};
