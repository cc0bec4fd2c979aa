/*
 * Runs one timed full-screen effect at a time and turns its state into engine passes. A start
 * method checks Accepts, stores its parameters in a material and calls Begin, which sets the timer
 * and presents at once. Update then counts down, animates the parameters and presents again.
 * Present rebuilds the passes from nothing each time, so the end of an effect needs no separate
 * cleanup.
 */
#include "state/RadialBlur.h"

#include <algorithm>

#include "engine/Camera.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "state/全局管理脚本.h"

ENGINE_REGISTER_COMPONENT(RadialBlur);

namespace {
float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

// With no global object present, motion effects count as off.
bool MotionEffectsOn() {
    全局管理脚本* global = 全局管理脚本::Instance.Get();
    return global && global->是否动态模糊;
}
}  // namespace

RadialBlur* RadialBlur::OnMainCamera() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera || !camera->gameObject()) return nullptr;
    return camera->GetComponent<RadialBlur>();
}

void RadialBlur::Awake() {
    Component::Awake();
    effects_ = GetComponent<engine::ScreenEffects>();
    if (effects_ == nullptr) effects_ = gameObject()->AddComponent<engine::ScreenEffects>();
}

bool RadialBlur::Accepts(bool motion) const { return !是否启用 && (!motion || MotionEffectsOn()); }

// The material is held as a member pointer, which lets Update and Present tell the effects apart
// by comparing it.
void RadialBlur::Begin(engine::Material RadialBlur::*material, float duration) {
    _material = material;
    持续时间 = duration;
    是否启用 = true;
    if (!(持续时间 > 0)) {  // 0, negative or not a number: over before it starts
        持续时间 = 0;
        是否启用 = false;
    }
    Present();
}

void RadialBlur::径向模糊(float 强度, float 时间) {
    // This test must come before any write; otherwise an ignored start would change the parameters
    // of the running effect.
    if (!Accepts(true)) return;
    模糊强度 = 强度;
    径向模糊材质.SetFloat("_BlurAmount", 强度);
    Begin(&RadialBlur::径向模糊材质, 时间);
}

void RadialBlur::反色(float 时间) {
    if (!Accepts(false)) return;
    Begin(&RadialBlur::反色材质, 时间);
}

void RadialBlur::黑白化(float 时间) {
    if (!Accepts(false)) return;
    Begin(&RadialBlur::黑白化材质, 时间);
}

void RadialBlur::黑白闪(float 暗闪时间, float 白闪时间, float 渐变强度) {
    if (!Accepts(false)) return;
    黑白闪材质.SetFloat("_Hardness", 渐变强度);
    暗闪持续时间 = 暗闪时间;
    // A black phase of no length is over already: the flash starts white.
    黑白闪材质.SetFloat("_Invert", 暗闪持续时间 > 0 ? 0.0f : 1.0f);
    // The timer covers both phases: with 0.1 and 0.2 the effect lasts 0.3, black for the first 0.1
    // and white for the rest.
    Begin(&RadialBlur::黑白闪材质, 暗闪时间 + 白闪时间);
}

void RadialBlur::波动(float 时间, float 等级) {
    if (!Accepts(true)) return;
    波动等级 = 等级;
    波动总时间 = 时间;
    波动材质.SetFloat("_WaveStrength", 等级);  // the fade starts at the peak
    Begin(&RadialBlur::波动材质, 时间);
}

void RadialBlur::色相分离(float 时间) {
    if (!Accepts(true)) return;
    // Shared with the wave, which works because the two cannot run together.
    波动总时间 = 时间;
    色相分离材质.SetFloat("_TotalIntensity", 0);  // the rise starts at 0
    Begin(&RadialBlur::色相分离材质, 时间);
}

void RadialBlur::Update() {
    Component::Update();
    if (是否启用 && 持续时间 > 0) {
        const float dt = world()->time.deltaTime;
        持续时间 -= dt;
        // The divisor is the start duration, above 0 whenever an effect got this far. With peak
        // 50, total 2 and 0.5 left, the wave is at 12.5, while a hue split with the same times is
        // at 0.75.
        if (_material == &RadialBlur::波动材质)
            波动材质.SetFloat("_WaveStrength", 波动等级 * (持续时间 / 波动总时间));
        else if (_material == &RadialBlur::色相分离材质)
            色相分离材质.SetFloat("_TotalIntensity", 1 - 持续时间 / 波动总时间);
        if (暗闪持续时间 > 0) {
            暗闪持续时间 -= dt;
            if (暗闪持续时间 <= 0) 黑白闪材质.SetFloat("_Invert", 1);  // black phase over: white
        }
        // The last step may take the time below 0, but the flag is cleared before Present, so
        // values computed from the overshoot are not drawn.
        if (持续时间 <= 0) 是否启用 = false;
    }
    Present();
}

void RadialBlur::OnDisable() {
    // Only the passes go; the flag and the time left stay, so a later Update carries on with the
    // effect.
    ClearOwnedPasses();
    Component::OnDisable();
}

// Clears just the kinds recorded by SetPass, leaving other passes on the shared ScreenEffects
// alone.
void RadialBlur::ClearOwnedPasses() {
    if (engine::ScreenEffects* effects = effects_.Get())
        for (engine::ScreenPassKind kind : ownedPasses_) effects->ClearPass(kind);
    ownedPasses_.clear();
}

void RadialBlur::SetPass(engine::ScreenPassKind kind, float strength, engine::Color color) {
    engine::ScreenEffects* effects = effects_.Get();
    if (!effects) return;
    effects->SetPass(kind, strength, color);
    ownedPasses_.push_back(kind);
}

void RadialBlur::Present() {
    ClearOwnedPasses();
    if (!是否启用 || !_material) return;
    engine::Material& material = this->*_material;
    // Written from the field on every call, so a change to 模糊强度 during a radial blur shows at the
    // next Present: 2 gives strength 0.5.
    material.SetFloat("_BlurAmount", 模糊强度);
    using Kind = engine::ScreenPassKind;
    if (_material == &RadialBlur::径向模糊材质) {
        SetPass(Kind::RadialBlur, material.GetFloat("_BlurAmount") / kBlurAmountAtFullStrength);
    } else if (_material == &RadialBlur::反色材质) {
        SetPass(Kind::Invert, 1);
    } else if (_material == &RadialBlur::黑白化材质) {
        SetPass(Kind::Greyscale, 1);
    } else if (_material == &RadialBlur::波动材质) {
        SetPass(Kind::Wave, material.GetFloat("_WaveStrength") / kWaveStrengthAtFull);
    } else if (_material == &RadialBlur::色相分离材质) {
        SetPass(Kind::HueSplit, material.GetFloat("_TotalIntensity"));
    } else if (_material == &RadialBlur::黑白闪材质) {
        // _Invert is a float used as a switch, hence the threshold. A _Hardness of 0.6 gives flash
        // strength 0.8, and 0 still gives 0.5.
        bool white = material.GetFloat("_Invert") >= 0.5f;
        SetPass(Kind::Greyscale, 1);
        SetPass(Kind::Flash, 0.5f + 0.5f * Clamp01(material.GetFloat("_Hardness")),
                white ? engine::Color::White() : engine::Color{0, 0, 0, 1});
    }
}
