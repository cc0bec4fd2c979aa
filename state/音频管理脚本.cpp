/*
 * Turns a clip name into a playing sound object. 播放音频 checks the volume and the clip, takes a
 * player built from PlayerTemplate out of the pool, sets up its AudioSource and hands that source
 * to the player's 音频销毁脚本, which later returns the player to the pool.
 */
#include "state/音频管理脚本.h"

#include <memory>
#include <set>

#include "engine/SoundClipLibrary.h"
#include "engine/AudioSource.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "state/ObjectPool.h"
#include "state/全局管理脚本.h"
#include "state/音频销毁脚本.h"

ENGINE_REGISTER_COMPONENT(音频管理脚本);

engine::Ref<音频管理脚本> 音频管理脚本::Instance;

namespace {
// The effect volume; a fresh global state's value when there is none.
float EffectVolume() {
    全局管理脚本* global = 全局管理脚本::Instance.Get();
    return global ? global->音效音量 : 1.0f;
}

// One warning per clip name, so a missing sound played on every hit does not flood the log.
void WarnMissingClip(const std::string& clip) {
    static std::set<std::string> warned;
    if (warned.insert(clip).second) engine::Log::Warning("音频管理：没有名为" + clip + "的音频，不播放");
}
}  // namespace

void 音频管理脚本::VisitFields(engine::FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("音频播放器预制体", 音频播放器预制体名称);
}

void 音频管理脚本::Awake() {
    Component::Awake();
    if (Instance != nullptr && Instance.Get() != this) {
        world()->Destroy(gameObject());
        return;
    }
    Instance = this;
}

const engine::GameObject* 音频管理脚本::BuiltInPlayerTemplate() {
    // Checking Resources first lets a template that content registered under this name win, and
    // keeps later calls from adding a second one.
    if (engine::Resources::Has(kBuiltInPlayerName)) return engine::Resources::Load(kBuiltInPlayerName);
    auto root = std::make_unique<engine::GameObject>(kBuiltInPlayerName);
    root->AddComponent<engine::AudioSource>();
    root->AddComponent<音频销毁脚本>();
    engine::TemplateInfo info;
    info.name = kBuiltInPlayerName;
    engine::Resources::Add(std::move(root), std::move(info));
    return engine::Resources::Load(kBuiltInPlayerName);
}

const engine::GameObject* 音频管理脚本::PlayerTemplate() {
    if (音频播放器预制体 != nullptr) return 音频播放器预制体.Get();
    if (!音频播放器预制体名称.empty() && 音频播放器预制体名称 != kBuiltInPlayerName) {
        if (engine::Resources::Has(音频播放器预制体名称)) {
            音频播放器预制体 = engine::Resources::Load(音频播放器预制体名称);
            return 音频播放器预制体.Get();
        }
        engine::Log::Error("音频管理：没有名为" + 音频播放器预制体名称 + "的播放器预制体，改用内置播放器");
        // Overwriting the bad name, together with the template cached below, limits this error to
        // one log line.
        音频播放器预制体名称 = kBuiltInPlayerName;
    }
    音频播放器预制体 = BuiltInPlayerTemplate();
    return 音频播放器预制体.Get();
}

engine::GameObject* 音频管理脚本::播放音频(const std::string& 音频, float 音量) {
    const float effectVolume = EffectVolume();
    // Tested before the clip lookup, so a muted game logs no missing clips.
    if (effectVolume <= 0) return nullptr;
    if (音频.empty()) return nullptr;
    if (!engine::SoundClipLibrary::Has(音频)) {
        WarnMissingClip(音频);
        return nullptr;
    }
    engine::GameObject* player = ObjectPool::Instance().GetObject(PlayerTemplate());
    if (!player) return nullptr;
    auto* source = player->GetComponent<engine::AudioSource>();
    auto* recycler = player->GetComponent<音频销毁脚本>();
    if (!source || !recycler) {
        engine::Log::Error("音频管理：播放器" + player->name + "缺少AudioSource或音频销毁脚本，不播放");
        ObjectPool::Instance().PushObject(player);
        return nullptr;
    }
    // Volume, clip and loop are set for every sound, as the player may come from an earlier one;
    // effect volume 0.5 and 音量 0.8 give 0.4.
    source->SetVolume(effectVolume * 音量);
    source->clip = 音频;
    source->loop = false;
    source->Play();
    recycler->音频源 = source;
    // The recycler switches itself off when it returns a player, so a reused one must be switched
    // on again or it would never go back.
    recycler->SetEnabled(true);
    return player;
}
