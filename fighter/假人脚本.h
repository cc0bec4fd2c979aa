#pragma once
#include "fighter/Character.h"

// The training dummy: a fighter without behaviour. It keeps armour level 3, is not registered
// with the battle's fighters, gets no side set-up, runs no frame upkeep (so it never falls, gets
// up or dies) and never acts; boxes still change its fields through the damage and reaction
// operations. Its creation hook only finds the parts of its tree, as its content would name them.
class 假人脚本 : public Character {
    ENGINE_COMPONENT(假人脚本)
public:
    void Awake() override;
    void Start() override;
    void Update() override;
    void 霸体更新() override;
    void A动画事件(int 触发帧) override;
    void 使用普攻() override {}
    void 使用一技能() override {}
    void 使用二技能() override {}
    void 使用秘卷() override {}
    void 使用通灵() override {}
    void 使用奥义() override {}
    void 使用替身() override {}
    void 使用子技能一() override {}
    void 使用子技能二() override {}
};
