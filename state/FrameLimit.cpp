/*
 * Sets the target frame rate when the component awakes and shows the version and a smoothed frame
 * rate in two optional texts. In test mode Start empties both texts and Update returns before
 * measuring.
 */
#include "state/FrameLimit.h"

#include <cstdio>

#include "engine/ComponentRegistry.h"
#include "engine/World.h"
#include "state/全局管理脚本.h"

ENGINE_REGISTER_COMPONENT(FrameLimit);

namespace {
// Weight of the newest frame in the smoothed frame time.
constexpr float kSmoothing = 0.2f;

bool InTestMode() {
    全局管理脚本* global = 全局管理脚本::Instance.Get();
    return global && global->玩法模式 == 玩法::测试模式;
}
}  // namespace

void FrameLimit::VisitFields(engine::FieldVisitor& v) {
    Component::VisitFields(v);
    int limit = static_cast<int>(limitType);
    v.Field("limitType", limit);
    // Copied back after the visit so that a value the visitor has written into the local int
    // reaches the enum.
    limitType = static_cast<LimitType>(limit);
    v.Field("帧率显示频率", 帧率显示频率);
}

void FrameLimit::Awake() {
    Component::Awake();
    engine::Application::targetFrameRate = static_cast<int>(limitType);
    engine::Application::vSync = false;
}

void FrameLimit::Start() {
    Component::Start();
    if (InTestMode()) {
        if (framerateText) framerateText->text.clear();
        if (版本号文本) 版本号文本->text.clear();
        return;
    }
    if (版本号文本) 版本号文本->text = "v" + engine::Application::version;
}

void FrameLimit::Update() {
    Component::Update();
    if (InTestMode()) return;
    float frame = world()->time.unscaledDeltaTime;
    // The first frame seeds the average; later ones move it a fifth of the way: 0.020 followed by
    // a frame of 0.030 gives 0.022.
    smoothedFrameTime_ = smoothedFrameTime_ > 0 ? smoothedFrameTime_ + (frame - smoothedFrameTime_) * kSmoothing : frame;
    float dt = smoothedFrameTime_;
    // The timer is either counted down or refilled in a frame, never both, so the text changes on
    // the frame that brings it to zero or below and the refill follows one frame later.
    if (_timer > 0)
        _timer -= dt;
    else
        _timer = 帧率显示频率;
    // The test on dt keeps a zero frame time out of the division; 0.02 shows as 50.0FPS.
    if (_timer <= 0 && dt > 0) {
        _averageFramerate = 1 / dt;
        char text[32];
        std::snprintf(text, sizeof text, "%.1fFPS", static_cast<double>(_averageFramerate));
        if (framerateText) framerateText->text = text;
    }
}
