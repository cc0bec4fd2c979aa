#pragma once

#include "engine/Object.h"
#include "fighter/攻击特效脚本.h"
#include "fighter/角色钩子.h"

class Fennock;

// Fennock's effect objects, told apart by the clip they play: the sword-light waves of skill one,
// the rolling flame of skill two and the lingering flame it leaves, the flame's explosion (which
// may first jump onto the first opponent it detects), the strong variant's eruption, the flame
// around the fighter while its buff lasts, the lightning ball of the fourth hit, and the
// ultimate's blast.
class Fennock特效脚本 : public 攻击特效脚本 {
    ENGINE_COMPONENT(Fennock特效脚本)
public:
    bool 是否可以追踪 = false;  // the explosion seeks a target first; the template's value on each spawn
    bool 雷球爆炸 = false;
    bool 黑炎追踪 = false;
    float 雷球追踪计时 = 0;  // on (0.7) or off (0): the ball homes on the owner's point
    int 循环次数 = 0;
    engine::Ref<Fennock> 临时绑定角色;

    INKSTORM_OVERRIDES(VisitFields, Awake, OnEnable, Update, B动画事件, 命中回调)

    // The owner as a Fennock, or nullptr.
    Fennock* 主人() const;
    // Spawns `clip` from the owner's 技能预制体[0] at `at`, with this effect's facing and side.
    engine::GameObject* 派生(const std::string& clip, engine::Vec2 at);

private:
    bool 模板追踪 = false;  // 是否可以追踪 as the template gives it
};
