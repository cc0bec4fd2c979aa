#pragma once
#include "engine/Math.h"

// Where the main camera stands on the stage (effects that follow the camera are spawned there), or
// 没有镜头时 when the scene has no main camera.
engine::Vec2 主镜头位置(engine::Vec2 没有镜头时 = {0, 0});
