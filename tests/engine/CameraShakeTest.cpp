/*
 * Runs a camera shake as a routine on a small world and checks where the camera's y stands after
 * each fixed step. A step is a wait followed by a y move, and the moves add up to zero, so a full
 * run ends where it began. The tests cover three endings: the shake runs out, its owner or routine
 * is cut off, or the camera is absent or destroyed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/Camera.h"
#include "engine/CameraShake.h"
#include "engine/GameObject.h"
#include "engine/World.h"

using namespace engine;

namespace {

constexpr float kFrame = 0.01f;

// The y moves of a short counter shake, 0.1 s in all.
const std::vector<CameraShakeStep> kCounterShake = {{0.02f, 0.7f}, {0.03f, -0.7f}, {0.03f, -0.4f}, {0.02f, 0.4f}};

class Owner : public Component {
    ENGINE_COMPONENT(Owner)
};

struct ShakeScene {
    World world;
    // World comes first because the initialisers of camera and owner use it. The owner is a
    // separate object, so a test can switch it off or destroy it without touching the camera.
    Camera* camera = world.CreateObject("camera")->AddComponent<Camera>();
    Owner* owner = world.CreateObject("owner")->AddComponent<Owner>();
    RoutineHandle shake;

    // The expected heights all count from this y of 2.
    ShakeScene() { camera->transform()->localPosition = {3, 2, -10}; }
    float CameraY() const { return camera->transform()->position().y; }
    bool Shaking() const { return !world.RoutineFinished(shake.entry); }
};

}  // namespace

TEST(CameraShake, RunsOnTheWallClockWhateverTheTimeScaleAndEndsAtRest) {
    for (float timeScale : {1.0f, 0.0f, 0.2f}) {
        SCOPED_TRACE(timeScale);
        ShakeScene s;
        s.world.time.timeScale = timeScale;
        s.shake = s.owner->StartRoutine(ShakeCamera(Camera::main(), kCounterShake));
        EXPECT_FLOAT_EQ(s.CameraY(), 2) << "the first step waits";

        std::vector<float> seen;
        for (int frame = 0; frame < 9; ++frame) {  // 0.09 s: the last wait is not over
            s.world.Step(kFrame);
            seen.push_back(s.CameraY());
        }
        EXPECT_TRUE(s.Shaking());
        // The peak is 2 + 0.7 = 2.7 after 0.02 s. The second move returns to 2 and the third, at
        // 0.08 s, goes down to 1.6, where the camera stays until the last wait ends.
        EXPECT_NEAR(*std::max_element(seen.begin(), seen.end()), 2.7f, 1e-5);
        EXPECT_NEAR(*std::min_element(seen.begin(), seen.end()), 1.6f, 1e-5);
        EXPECT_NEAR(seen.back(), 1.6f, 1e-5);
        EXPECT_EQ(s.camera->transform()->position().x, 3) << "only y moves";

        s.world.Step(kFrame);
        s.world.Step(kFrame);
        EXPECT_FALSE(s.Shaking()) << "the shake ends at its duration";
        EXPECT_NEAR(s.CameraY(), 2, 1e-5);
    }
}

TEST(CameraShake, CutShortTheCameraComesBackByWhatTheShakeMovedIt) {
    struct Cut {
        const char* name;
        void (*cut)(ShakeScene&);
    };
    const Cut cuts[] = {
        {"owner switched off", [](ShakeScene& s) { s.owner->gameObject()->SetActive(false); }},
        {"owner destroyed", [](ShakeScene& s) { s.world.Destroy(s.owner->gameObject()); }},
        {"routine stopped", [](ShakeScene& s) { s.owner->StopRoutine(s.shake); }},
    };
    for (const Cut& c : cuts) {
        SCOPED_TRACE(c.name);
        ShakeScene s;
        s.shake = s.owner->StartRoutine(ShakeCamera(s.camera, {{0, 1.5f}, {10, -1.5f}}));
        s.world.Step(kFrame);
        EXPECT_FLOAT_EQ(s.CameraY(), 3.5f);
        // Something else moves the camera meanwhile (a follow): that move stays.
        s.camera->transform()->localPosition.y += 4;
        c.cut(s);
        s.world.Step(kFrame);
        s.world.Step(kFrame);  // a routine that was stopped goes at the next routine pass
        EXPECT_FALSE(s.Shaking());
        // The shake had added 1.5 and the follow 4, so y was 7.5. Taking back only the 1.5 gives
        // 6, while restoring the starting height would give 2.
        EXPECT_FLOAT_EQ(s.CameraY(), 6);
    }
}

TEST(CameraShake, WithoutACameraOrLosingItTheShakeEnds) {
    ShakeScene s;
    s.camera->gameObject()->SetActive(false);
    // No active camera: Camera::main() is the stand-in, which belongs to no object.
    s.shake = s.owner->StartRoutine(ShakeCamera(Camera::main(), kCounterShake));
    EXPECT_FALSE(s.Shaking());

    s.camera->gameObject()->SetActive(true);
    s.shake = s.owner->StartRoutine(ShakeCamera(Camera::main(), kCounterShake));
    s.world.Step(kFrame);
    s.world.Step(kFrame);
    s.world.Destroy(s.camera->gameObject());
    // Only 0.05 s of the 0.1 s shake has passed after these steps, so it ended because the camera
    // went, not because its time ran out.
    for (int frame = 0; frame < 3; ++frame) s.world.Step(kFrame);
    EXPECT_FALSE(s.Shaking());
}
