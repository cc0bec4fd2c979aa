#pragma once
#include <string>

#include "engine/Application.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/UIText.h"

// Sets the application's frame-rate cap when it is created and shows the version and a frame-rate
// readout ("59.9FPS") on two labels. In "测试模式" both labels stay empty.
//
// The cap and the sync setting go to engine::Application, which the desktop loop honours. They
// stay in force after the scene that set them is left.
class FrameLimit : public engine::Component {
    ENGINE_COMPONENT(FrameLimit)
public:
    // The value is the target frame rate itself; NoLimt is no cap.
    enum class LimitType { NoLimt = -1, Limit30 = 30, Limit60 = 60, Limit120 = 120 };


    LimitType limitType = LimitType::Limit60;
    float 帧率显示频率 = 1;  // seconds between readouts
    engine::Ref<engine::UIText> framerateText;
    engine::Ref<engine::UIText> 版本号文本;
    float _timer = 0;             // countdown to the next readout
    float _averageFramerate = 0;  // last measured frame rate

    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void Update() override;

    // The smoothed frame time the readout uses (unscaled, so a pause does not read as infinite).
    float smoothedFrameTime() const { return smoothedFrameTime_; }

private:
    float smoothedFrameTime_ = 0;
};
