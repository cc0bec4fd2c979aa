#pragma once
#include <string>

#include "fighter/攻击特效脚本.h"

namespace engine {
class TriggerArea;
}

// The war blessing the battle director places on the stage in "群雄大战". Its appearance clip
// calls 祝福初始化, which draws one of seven blessings; the blessing clip's frame events open
// (frame 1) and close (frame 2) the pickup window. The first player-controlled fighter of the
// blessing's side to enter it gets the blessing of the clip now playing.
class 群雄大战祝福脚本 : public 攻击特效脚本 {
    ENGINE_COMPONENT(群雄大战祝福脚本)
public:
    bool 是否可以拾取 = false;

    群雄大战祝福脚本();

    // The blessing clips, in the order of the draw.
    static const std::string& 祝福片段(int 序号);

    void 祝福初始化();
    void B动画事件(int 触发帧) override;
    // Clip event "祝福初始化"; the rest go to the effect base.
    bool OnAnimationEvent(const std::string& function, const engine::ClipEventArg& arg) override;
    void OnBoxEnter(engine::TriggerArea* other) override;

private:
    void 祝福(Character& 角色);
    void 生成阵(Character& 角色, const std::string& 模板, const std::string& 动画);
};
