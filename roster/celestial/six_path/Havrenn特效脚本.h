#pragma once
#include <string>

#include "engine/Object.h"
#include "engine/Transform.h"
#include "fighter/攻击特效脚本.h"

class Character;

// The effect objects of the six-path bodies: the 天道 rods, skill-one grabs, combination and
// ultimate objects, the team's link and burst objects, the king of hell and the summoned animals.
// One script serves them all; the clip now playing picks the frame table (Havrenn特效帧表.cpp). On
// the small hell hound it is also a counter: an opposing box entering the hound's area while its
// window is open stops time, slows the game and sends the hound after the attacker.
class Havrenn特效脚本 : public 攻击特效脚本 {
    ENGINE_COMPONENT(Havrenn特效脚本)
public:
    engine::Ref<engine::Transform> 特效子物体;  // the child whose local height "组合技特效" reads
    bool 是否可延长抓取 = false;
    bool 是否阎王可检测 = false;
    bool 是否可以触发狗防反 = false;
    bool 人间道抓取命中 = false;
    engine::Ref<Character> 狗追踪目标;

    std::string 特效子物体名称;  // authored: path of 特效子物体 below the root

    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;

    void B动画事件(int 触发帧) override;
    void 命中回调(const std::string& 回调效果, Character* 特效绑定角色, Character* 命中目标) override;
    void 抓取回调(const std::string& 回调效果, Character* 特效绑定角色, Character* 命中目标) override;
    void OnBoxEnter(engine::TriggerArea* other) override;

    // ---- helpers the frame tables use ----
    std::string 当前片段() const;
    engine::Vec3 根位置() const;
    float 子物体高度() const;
    // A pure effect of the owner: template `序号` of this object's list at (dx × facing, dy).
    void 角色纯特效(int 序号, const std::string& clip, float dx, float dy, float size, 跟随类型值 跟随);
    void 投射物();
};
