#pragma once
#include <vector>

#include "engine/Camera.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {

// One step of a camera shake: wait `waitSeconds` on the wall clock, then move the camera up by
// `rise` (down when negative).
struct CameraShakeStep {
    float waitSeconds = 0;
    float rise = 0;
};

// Shakes `camera` (usually Camera::main()) through `steps`, moving only its y. The waits are on
// the wall clock, so a pause or a time scale of 0 does not hold the shake: it ends when the waits
// of its steps have passed. When it ends, at its last step or cut short by its owner (a
// component's routine ends with its object), the camera is moved back by what the shake moved
// it, so it comes to rest where it would stand without the shake. A camera without an object
// (the stand-in of Camera::main()) or one destroyed meanwhile ends the shake.
//
// Start it on the component it belongs to: StartRoutine(ShakeCamera(Camera::main(), steps)).
Routine ShakeCamera(Ref<Camera> camera, std::vector<CameraShakeStep> steps);

}  // namespace engine
