#pragma once
// What the two throwers of the marker group share: the mark they hang on a hit opponent, kept far
// below the stage while it shows on no one, and their set-up at start.
#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "fighter/Character.h"
#include "state/全局管理脚本.h"

namespace 标记组 {

// Where the mark waits while it shows on no one.
inline const engine::Vec3 k藏起{0, -100, 0};

// At start: the mark made from 模板 (none without it or without a base), hung hidden under the
// fighter's base, and the fighter's sound source at the battle's effect volume.
inline void 起始准备(Character& c, const engine::GameObject* 模板, engine::Ref<engine::Transform>& 标记,
                     engine::Ref<engine::AudioSource>& 声音) {
    if (模板 && c.底座位置) {
        engine::GameObject* mark = c.world()->Instantiate(*模板, k藏起, engine::Vec3());
        mark->transform()->SetParent(c.底座位置.Get(), true);
        标记 = mark->transform();
    }
    if (engine::AudioSource* source = c.GetComponent<engine::AudioSource>()) {
        声音 = source;
        if (全局管理脚本* g = 全局管理脚本::Instance.Get()) source->SetVolume(g->音效音量);
    }
    if (engine::Transform* mark = 标记.Get()) mark->SetPosition(k藏起);
}

}  // namespace 标记组
