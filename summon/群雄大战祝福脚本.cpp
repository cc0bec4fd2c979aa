/*
 * Turns one random draw into a clip change and, when a fighter touches the area, turns the playing
 * clip back into a reward. No drawn index is stored: the clip name alone carries the result, so
 * the names in the table and those compared in 祝福 must stay identical. Frame events of the clip
 * switch the pickup flag, contact tests it, and a pickup clears it before paying out.
 */
#include "summon/群雄大战祝福脚本.h"

#include <array>

#include "battle/显示UI脚本.h"
#include "engine/Animator.h"
#include "engine/TriggerArea.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "fighter/Character.h"
#include "summon/秘卷通灵功能.h"

ENGINE_REGISTER_COMPONENT(群雄大战祝福脚本);
ENGINE_DECLARE_EVENT_FUNCTION(群雄大战祝福_祝福初始化, "祝福初始化");

namespace {

void 字幕(const std::string& 内容) {
    if (显示UI脚本* hud = 显示UI脚本::Instance.Get()) hud->字幕显示(内容, 3);
}

engine::Vec3 底座(const Character& c) {
    return c.底座位置 ? c.底座位置->position() : c.gameObject()->transform()->position();
}

}  // namespace

群雄大战祝福脚本::群雄大战祝福脚本() { 下落加速度 = -20; }

const std::string& 群雄大战祝福脚本::祝福片段(int 序号) {
    static const std::array<std::string, 7> clips = {"群雄大战祝福风", "群雄大战祝福攻", "群雄大战祝福火",
                                                     "群雄大战祝福韧", "群雄大战祝福土", "群雄大战祝福命",
                                                     "群雄大战祝福暴"};
    static const std::string none;
    // Outside 0 to 6 the result is an empty name; both it and the table are static, so the
    // returned reference stays valid.
    if (序号 < 0 || 序号 >= static_cast<int>(clips.size())) return none;
    return clips[static_cast<size_t>(序号)];
}

void 群雄大战祝福脚本::祝福初始化() {
    const int r = engine::Random::Range(0, 7);
    特效转阶段(祝福片段(r), 0);
    播放音效(0);
}

void 群雄大战祝福脚本::B动画事件(int 触发帧) {
    攻击特效脚本::B动画事件(触发帧);
    if (触发帧 == 1) 是否可以拾取 = true;
    else if (触发帧 == 2) 是否可以拾取 = false;
}

bool 群雄大战祝福脚本::OnAnimationEvent(const std::string& function, const engine::ClipEventArg& arg) {
    if (function == "祝福初始化") {
        祝福初始化();
        return true;
    }
    return 攻击特效脚本::OnAnimationEvent(function, arg);
}

void 群雄大战祝福脚本::OnBoxEnter(engine::TriggerArea* other) {
    攻击特效脚本::OnBoxEnter(other);
    if (!other) return;
    Character* c = other->gameObject()->GetComponentInChildren<Character>();
    // Conditions are judged at this contact only; a fighter refused here is not remembered for
    // when the window opens.
    if (!c || !是否可以拾取 || c->角色归属 != 归属 || !(c->是否主控 || c->是否副控)) return;
    祝福(*c);
}

void 群雄大战祝福脚本::生成阵(Character& 角色, const std::string& 模板, const std::string& 动画) {
    // Tested before loading, so a missing template costs the formation but not the rest of the
    // blessing.
    if (!engine::Resources::Has(模板)) {
        engine::Log::Warning("群雄大战祝福脚本：找不到特效模板 " + 模板 + "，跳过");
        return;
    }
    const engine::Vec3 base = 底座(角色);
    角色.生成攻击特效(engine::Resources::Load(模板), {base.x, base.y}, {1, 1}, 攻击方向, 动画, &角色, 归属, "暂无", 0);
}

void 群雄大战祝福脚本::祝福(Character& 角色) {
    // Closed before anything is granted, so a second fighter entering during the pickup clip gets
    // nothing.
    是否可以拾取 = false;
    // Must be read before the stage change below, which replaces the playing clip; the pickup
    // clip's name would match no branch.
    const std::string clip = 特效动画 ? 特效动画->CurrentStateName() : 当前动画名;
    特效转阶段("群雄大战祝福拾取", 0);
    秘卷通灵功能* service = 秘卷通灵功能::Instance.Get();
    if (clip == "群雄大战祝福风") {
        生成阵(角色, "风杀阵", "风杀阵（群战）");
        字幕("风之祝福！");
        return;
    }
    if (clip == "群雄大战祝福攻") {
        // Without a service the blessing is still used up, but no buff starts.
        if (service) service->秘卷通灵加攻击(0.3f, 15, &角色);
    } else if (clip == "群雄大战祝福火") {
        生成阵(角色, "火炎阵", "火炎阵（群战）");
        字幕("火之祝福！");
    } else if (clip == "群雄大战祝福韧") {
        角色.霸体(15);
        字幕("韧之祝福！");
    } else if (clip == "群雄大战祝福土") {
        if (service) service->秘卷通灵加减防御(4, 20, &角色);
        字幕("土之祝福！");
    } else if (clip == "群雄大战祝福命") {
        // Heals 30% of 总血量 with the fraction cut off: 1005 gives 301.
        角色.血量回复(static_cast<int>(static_cast<float>(角色.总血量) * 0.3f));
        字幕("命之祝福！");
    } else if (clip == "群雄大战祝福暴") {
        角色.冷却重置();
        if (engine::Resources::Has("灵能")) {
            const engine::Vec3 base = 底座(角色);
            角色.生成纯特效({.特效 = engine::Resources::Load("灵能"), .生成位置 = {base.x, base.y + 1.5f},
                      .水平方向 = static_cast<int>(角色.攻击方向.x), .动画 = "灵能", .绑定角色 = &角色});
        }
        字幕("暴走祝福！");
    } else {
        return;  // used up, nothing given
    }
    播放音效(1);
}
