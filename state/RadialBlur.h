#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Material.h"
#include "engine/Object.h"
#include "engine/RenderList.h"
#include "engine/ScreenEffects.h"

// Short full-screen effects on a camera: radial blur, colour inversion, greyscale, a black-then-
// white flash, a fading wave and a rising hue split. Put it on the main camera's object; callers
// reach it with OnMainCamera() each time they need it.
//
// One effect runs at a time: every start operation is ignored while one runs. The motion effects
// (radial blur, wave, hue split) are also ignored while 全局管理脚本.是否动态模糊 is off. A running
// effect counts down scaled time, so it holds its look while the game is paused. An effect started
// with a duration of 0 or less ends at once.
//
// Each effect has its own material whose float parameters are set by name ("_BlurAmount",
// "_WaveStrength", "_TotalIntensity", "_Invert", "_Hardness"). Every frame the material in use is
// drawn through the engine's full-screen passes (a ScreenEffects on the same object, added when
// missing):
//
//   径向模糊材质  radial blur of strength _BlurAmount / kBlurAmountAtFullStrength
//   反色材质      inversion at full strength
//   黑白化材质    greyscale at full strength
//   波动材质      wave of strength _WaveStrength / kWaveStrengthAtFull
//   色相分离材质  hue split of strength _TotalIntensity
//   黑白闪材质    greyscale with a black (_Invert 0) or white (_Invert 1) flash over it, of strength
//                 0.5 + 0.5 x _Hardness (clamped)
class RadialBlur : public engine::Component {
    ENGINE_COMPONENT(RadialBlur)
public:
    static constexpr float kBlurAmountAtFullStrength = 4;
    static constexpr float kWaveStrengthAtFull = 100;

    // The effect material in use (a pointer to one of the six members below), or none.
    engine::Material RadialBlur::*_material = nullptr;
    float 持续时间 = 0;      // seconds left of the running effect
    float 模糊强度 = 0;      // blur amount of the radial blur
    float 波动等级 = 0;      // peak strength of the wave
    float 波动总时间 = 0;    // full duration of the wave or hue split, for the fade
    float 暗闪持续时间 = 0;  // seconds left of the black phase of the flash
    bool 是否启用 = false;   // an effect is running

    engine::Material 径向模糊材质;
    engine::Material 反色材质;
    engine::Material 黑白化材质;
    engine::Material 波动材质;
    engine::Material 色相分离材质;
    engine::Material 黑白闪材质;

    // The RadialBlur on the main camera's object, or nullptr.
    static RadialBlur* OnMainCamera();

    // Start operations (ignored while an effect runs; "motion" ones also while motion blur is off).
    void 径向模糊(float 强度, float 时间);  // motion
    void 反色(float 时间);
    void 黑白化(float 时间);
    void 黑白闪(float 暗闪时间, float 白闪时间, float 渐变强度);
    void 波动(float 时间, float 波动等级);  // motion
    void 色相分离(float 时间);              // motion

    const engine::Material* materialInUse() const { return _material ? &(this->*_material) : nullptr; }

    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    bool Accepts(bool motion) const;
    // Sets `是否启用` and ends an effect whose duration is not above 0 at once.
    void Begin(engine::Material RadialBlur::*material, float duration);
    // Hands the look of this frame to the engine's passes.
    void Present();
    void ClearOwnedPasses();
    void SetPass(engine::ScreenPassKind kind, float strength, engine::Color color = engine::Color::White());

    engine::Ref<engine::ScreenEffects> effects_;
    std::vector<engine::ScreenPassKind> ownedPasses_;  // the passes this component set
};
