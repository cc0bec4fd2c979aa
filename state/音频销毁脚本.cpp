/*
 * Watches the AudioSource of a pooled sound player and returns the player to the pool once it
 * falls silent.
 */
#include "state/音频销毁脚本.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "state/ObjectPool.h"

ENGINE_REGISTER_COMPONENT(音频销毁脚本);

void 音频销毁脚本::Start() {
    Component::Start();
    if (音频源 == nullptr) 音频源 = GetComponent<engine::AudioSource>();
}

void 音频销毁脚本::FixedUpdate() {
    Component::FixedUpdate();
    engine::AudioSource* source = 音频源.Get();
    if ((source && source->isPlaying()) || 是否全局暂停) return;
    if (source) source->SetVolume(1);
    是否全局暂停 = false;
    ObjectPool::Instance().PushObject(gameObject());
    // Off while pooled, so the next steps cannot push the player twice.
    SetEnabled(false);
}
