#include "engine/CameraShake.h"

#include "engine/Camera.h"
#include "engine/Transform.h"

namespace engine {

namespace {

// Lives in the routine's frame: whenever the routine goes (finished, stopped, its owner gone),
// it takes back the rise it gave the camera.
struct ShakenCamera {
    Ref<Transform> camera;
    float risen = 0;

    bool Rise(float rise) {
        Transform* t = camera.Get();
        if (!t) return false;
        Vec3 p = t->position();
        p.y += rise;
        t->SetPosition(p);
        risen += rise;
        return true;
    }
    ~ShakenCamera() {
        if (risen != 0) Rise(-risen);
    }
};

}  // namespace

Routine ShakeCamera(Ref<Camera> camera, std::vector<CameraShakeStep> steps) {
    Camera* shakenCamera = camera.Get();
    ShakenCamera shaken{shakenCamera ? Ref<Transform>(shakenCamera->transform()) : Ref<Transform>()};
    if (!shaken.camera) co_return;
    for (const CameraShakeStep& step : steps) {
        if (step.waitSeconds > 0) co_await WallSeconds{step.waitSeconds};
        if (!shaken.Rise(step.rise)) co_return;
    }
}

}  // namespace engine
