#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class SpriteView;
}

class Character;

// A pure effect: a pooled animated object with no hit logic (hit sparks, bounce sparks, auras,
// marks, buff icons). The director's pure-effect spawner (or a hit box) takes it from the pool,
// places it, calls 初始化, plays its clip, scales and faces it; it goes back to its pool after a
// time (定时销毁), from a frame event of its clip, or when a subclass decides (对象池销毁).
//
// The component sits on the root of the pure-effect template. Subclasses override Update, the one
// virtual operation (empty here), and call this Awake/OnEnable when they override those.
class 纯特效脚本 : public engine::Component {
    ENGINE_COMPONENT(纯特效脚本)
public:
    std::string 特殊功能;          // for subclasses
    int 特殊序号 = 0;              // for subclasses
    float 持续时间 = 0;            // for subclasses
    float 消失时间 = 0;            // for subclasses
    float 飞行时间 = 0;            // for subclasses
    bool 是否触发 = false;         // for subclasses
    bool 是否定时销毁 = false;     // while set, 定时销毁 starts no timer; cleared by 初始化
    engine::Color 颜色{0, 0, 0, 0};  // the sprite's colour when the object was first enabled
    engine::Ref<engine::SpriteView> 贴图;  // first sprite renderer of the tree, found at creation
    engine::Ref<Character> 绑定角色;           // owner of the current use (may be none)
    engine::Vec2 原始大小;                     // local scale (x, y) when 初始化 ran
    // Clip names. When left empty, the template's sound list "特效音频".
    std::vector<std::string> 特效音频;

    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    // The per-frame operation: empty here.
    void Update() override;

    // Frame events bound by name: 对象池销毁, 定时销毁 and 播放音效.
    bool OnAnimationEvent(const std::string& function, const engine::ClipEventArg& arg) override;

    // Binds one use: clears 是否定时销毁 here; on the pure-effect component of 特效实体 (the
    // caller passes the effect's own root) records its local scale and the owner, so a pooled
    // effect taken by another owner, or by none, keeps nothing of the earlier use.
    void 初始化(Character* 绑定角色, engine::GameObject* 特效实体);
    // Back to the pool with the scale recorded by 初始化.
    void 对象池销毁();
    // Unless 是否定时销毁 is set, returns the effect after `time` scaled seconds.
    void 定时销毁(float time);
    engine::Routine 定时销毁协程(float time);
    // Plays 特效音频[音频索引] at volume 1; an index outside the list plays nothing.
    void 播放音效(int 音频索引);
    // Plays clip 动画 on layer 0 from frame 动画帧; no clip of that name: nothing.
    void 特效转阶段(const std::string& 动画, int 动画帧);

private:
    bool 已记录大小_ = false;  // 初始化 ran since this object was made
    bool 已记录颜色_ = false;
};
