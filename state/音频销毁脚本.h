#pragma once
#include "engine/AudioSource.h"
#include "engine/Component.h"
#include "engine/Object.h"

// The component of a pooled sound player: once the player's clip has ended it returns the player
// to the object pool. Stopping the source therefore recycles the player at the next fixed step,
// which is how a caller ends a sound it keeps playing.
class 音频销毁脚本 : public engine::Component {
    ENGINE_COMPONENT(音频销毁脚本)
public:
    engine::Ref<engine::AudioSource> 音频源;  // the player's own source, taken at its start
    // While set the player is kept even when its source is not playing (the ultimate-kill splash
    // sets it on every player while it pauses them).
    bool 是否全局暂停 = false;

    void Start() override;
    // Every fixed step: when the source has stopped and no global pause holds the player, resets
    // the volume to 1, clears the pause flag, returns the player to the pool and disables itself.
    void FixedUpdate() override;
};
