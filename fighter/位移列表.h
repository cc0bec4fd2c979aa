#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

class Character;

// A table of dash moves on a fighter's object: the clip event `冲刺 n` plays dash n through the
// fighter's 水平冲刺. Only this component answers that event: the fighter's own per-frame 冲刺 is
// never called by a clip.
//
// Content writes each table as one flat list of numbers: 列表 in groups of three (冲刺距离,
// 冲刺速度, 冲刺阻力), 列表1 in groups of four (冲刺距离, 冲刺速度, 竖直速度, 冲刺阻力).
class 位移列表 : public engine::Component {
    ENGINE_COMPONENT(位移列表)
public:
    struct node {
        float 冲刺距离 = 0;
        float 冲刺速度 = 0;
        float 冲刺阻力 = 0;
    };
    struct node1 {
        float 冲刺距离 = 0;
        float 冲刺速度 = 0;
        float 竖直速度 = 0;
        float 冲刺阻力 = 0;
    };

    std::vector<node> 列表;    // indexed by the event's number
    std::vector<node1> 列表1;  // template data, not read by code
    engine::Ref<Character> 角色;  // the fighter on this object, found when first enabled

    void VisitFields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    bool OnAnimationEvent(const std::string& function, const engine::ClipEventArg& arg) override;

    // The owner's 水平冲刺 with entry n of 列表; an index outside the table does nothing.
    void 冲刺(int n);
};
