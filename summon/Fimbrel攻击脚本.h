#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

class Character;

// The delayed name-strike: a component on the visual effects "Fimbrel攻击特效" (scroll) and
// "Fimbrel攻击特效2" (summon), which follow the marked fighter. The creator sets 绑定角色 (the
// attacker) and 命中目标 (the marked fighter) right after spawning the effect; a frame event of the
// strike clip strikes the marked fighter where it stands then. Either fighter gone: no strike.
class Fimbrel攻击脚本 : public engine::Component {
    ENGINE_COMPONENT(Fimbrel攻击脚本)
public:
    engine::Ref<Character> 绑定角色;
    engine::Ref<Character> 命中目标;
    std::string 音效;  // the strike sound (a clip name)

    void VisitFields(engine::FieldVisitor& v) override;
    // Clip events "Fimbrel生效", "Fimbrel生效强化" and "播放音效".
    bool OnAnimationEvent(const std::string& function, const engine::ClipEventArg& arg) override;

    void Fimbrel生效();      // the scroll's strike
    void Fimbrel生效强化();  // the summon's stronger strike
    void 播放音效();

private:
    void 打击(const std::string& 说明, float 持续时间, int 伤害, float 参数, float 卡肉时间);
};
