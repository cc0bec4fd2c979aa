#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Material.h"
#include "engine/RenderList.h"

namespace engine {

// Full-screen passes over what the camera drew (the UI is drawn after them, unaffected).
// Put it on the camera's object. A pass comes from SetPass, or from a float of `material`:
//
//   "invert"     Invert      strength 0..1
//   "greyscale"  Greyscale   strength 0..1
//   "flash"      Flash       strength 0..1, colour "flashColor" (default white)
//   "blur"       RadialBlur  strength 0..1, centre "blurCenterX", "blurCenterY" (viewport 0..1,
//                            default 0.5)
//   "wave"       Wave        strength 0..1
//   "hueSplit"   HueSplit    strength 0..1
//
// A pass set with SetPass takes precedence over the material float of the same kind. Strengths
// are clamped to 0..1 and a pass of strength 0 is not drawn. Passes are drawn in a fixed order:
// the distortions (wave, hue split, radial blur), then the colour changes (greyscale, invert),
// then the flash on top.
class ScreenEffects : public Component {
    ENGINE_COMPONENT(ScreenEffects)
public:
    Material material;

    void SetPass(ScreenPassKind kind, float strength, Color color = Color::White(), Vec2 center = {0.5f, 0.5f});
    void ClearPass(ScreenPassKind kind);
    void ClearAllPasses();
    bool HasPass(ScreenPassKind kind) const;
    const std::vector<ScreenPassDraw>& passes() const { return passes_; }

    // The passes to draw this frame, in drawing order.
    std::vector<ScreenPassDraw> ActivePasses() const;

    // The material float that drives a pass kind ("invert", "blur" ...).
    static const char* MaterialFloatName(ScreenPassKind kind);

private:
    std::vector<ScreenPassDraw> passes_;
};

}  // namespace engine
