#pragma once
#include <string>
#include <vector>

#include "engine/Math.h"
#include "fighter/Character.h"

// The fighter of the computer-opponent fights: a normal attack, two skills, an ultimate, a
// scroll and a summon, each a move whose clip spawns one hit box in front of the fighter
// (template "控制测试角色", content/fighters/control_test_fighter.yaml). A move first turns toward
// the nearest foe and the attacks step forward, as the roster's moves do; once its box is out, a
// normal attack may be cancelled into a scroll or a summon (`秘卷通灵可接`), as the roster's chains
// open that window in their recovery. The scroll and summon start their own cooldowns, so the
// fight does not depend on what the scroll service carries out.
// Every use that really starts a move is counted.
class ControlTestFighter : public Character {
    ENGINE_COMPONENT(ControlTestFighter)
public:
    // One move: its stage and clip, its cooldown and the box its frame event spawns.
    struct 招式 {
        float 冷却 = 0;
        float 前方距离 = 1.5f;
        engine::Vec2 框大小{3, 2};
        int 伤害 = 300;
        int 强度 = 1;
        std::string 给豆类型;
        std::string 对站立效果 = "僵直";
        float 对站立参数 = 0.4f;
        float 击退速度 = 6;
        float 冲刺距离 = 0;  // the step forward at the start of the move
    };
    招式 普攻{0, 1.5f, {3, 2}, 300, 1, "普攻", "僵直", 0.4f, 6, 1.5f};
    招式 一技能{6, 2.5f, {5, 2}, 700, 1, "一技能", "击飞", 8, 8, 2};
    招式 二技能{9, 2, {4, 2}, 900, 2, "二技能", "僵直", 0.8f, 10, 2};
    招式 秘卷{12, 2, {5, 2}, 800, 2, "秘卷", "击飞", 9, 8};
    招式 通灵{20, 3, {7, 2}, 1000, 2, "通灵", "击飞", 10, 8};
    招式 奥义{0, 2, {7, 3}, 2500, 3, "奥义", "击飞", 12, 12};

    // What the fighter did, for the tests.
    int 普攻次数 = 0;
    int 一技能次数 = 0;
    int 二技能次数 = 0;
    int 奥义次数 = 0;
    int 秘卷次数 = 0;
    int 通灵次数 = 0;
    int 替身次数 = 0;

    void VisitFields(engine::FieldVisitor& v) override;
    void 使用普攻() override;
    void 使用一技能() override;
    void 使用二技能() override;
    void 使用奥义() override;
    void 使用秘卷() override;
    void 使用通灵() override;
    void 使用替身() override;
    void A动画事件(int 触发帧) override;

private:
    bool 可出招(float 冷却计时) const;
    // Turns toward the nearest foe and steps forward: every move starts so.
    void 起手(const 招式& 招);
    void 出框(const 招式& 招);
};
