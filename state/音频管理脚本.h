#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

// The scene's sound service: plays one-shot sound effects (hits, skills, voices, interface sounds)
// on pooled player objects at the effect volume 全局管理脚本.音效音量. A player comes from
// ObjectPool and goes back there by itself (音频销毁脚本) when its clip has ended. Music does not
// go through here.
//
// One per scene: the first one created becomes Instance; a later one destroys its scene object.
class 音频管理脚本 : public engine::Component {
    ENGINE_COMPONENT(音频管理脚本)
public:
    // The name of the built-in player template, used when content names none.
    static constexpr const char* kBuiltInPlayerName = "音频播放器";

    static engine::Ref<音频管理脚本> Instance;

    // The template of a sound player: an object with an AudioSource and a 音频销毁脚本. Content
    // names it (field 音频播放器预制体); a name nothing defines falls back to the built-in player.
    engine::Ref<const engine::GameObject> 音频播放器预制体;
    std::string 音频播放器预制体名称 = kBuiltInPlayerName;

    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;

    // Plays the clip `音频` once at 音效音量 x 音量 and returns the player object. Returns nullptr,
    // playing nothing and taking no player, when the effect volume is 0, the clip name is empty or
    // no content knows the clip, or no player can be had.
    engine::GameObject* 播放音频(const std::string& 音频, float 音量);

    // The built-in player template (an AudioSource and a 音频销毁脚本), registered with
    // Resources under kBuiltInPlayerName the first time it is needed unless content defines one.
    static const engine::GameObject* BuiltInPlayerTemplate();

private:
    const engine::GameObject* PlayerTemplate();
};
