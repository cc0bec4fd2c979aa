#pragma once
#include <string>
#include <vector>

#include "engine/Math.h"
#include "fighter/Character.h"

// The plain fighter of the tests: everything of the base plus one move, a normal attack ("普攻")
// whose clip spawns one hit box in front of the fighter at frame event A动画事件(1). The box's
// description is the public fields below, so a test can change any of them before attacking.
// Its template is "测试角色" (tests/content/fighters/test_fighter.yaml, a test-only content folder).
class TestFighter : public Character {
    ENGINE_COMPONENT(TestFighter)
public:
    // The hit box of the normal attack.
    float 普攻前方距离 = 1.5f;  // box centre in front of the base
    engine::Vec2 普攻框大小{3, 2};
    std::vector<float> 普攻对空范围{0, 6};
    float 普攻持续时间 = 0.15f;
    int 普攻伤害 = 500;
    int 普攻强度 = 1;
    std::string 普攻给豆类型 = "普攻";
    std::string 对浮空效果 = "击飞";
    float 对浮空参数 = 8;
    std::string 对浮空受击动作 = "空中受击1";
    std::string 对站立效果 = "僵直";
    float 对站立参数 = 0.5f;
    std::string 对站立受击动作 = "地面受击1";
    std::string 对躺地效果 = "击飞";
    float 对躺地参数 = 10;
    std::string 对躺地受击动作 = "空中受击2";
    std::string 对抓取效果 = "暂无";
    float 对抓取参数 = 0;
    std::string 对抓取受击动作 = "受击动作";
    std::string 破抓标志;
    std::string 击退效果 = "水平击退";
    int 击退强度 = 1;
    float 击退速度 = 8;
    float 击退阻力 = 15;
    float 卡肉时间 = 0.1f;
    float 自身卡肉时间 = 0;
    std::string 命中回调效果 = "暂无";

    // What happened, for the tests.
    int 普攻次数 = 0;
    int 命中回调次数 = 0;
    std::string 最近回调效果;
    engine::Ref<Character> 最近命中目标;

    void VisitFields(engine::FieldVisitor& v) override;
    void 使用普攻() override;
    void A动画事件(int 触发帧) override;
    void 命中回调(const std::string& 回调效果, Character* 绑定角色, Character* 命中目标) override;
};
