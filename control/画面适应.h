#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/UIText.h"

// A screen built in code for the full 1920x1080 canvas, laid out again for a narrow screen. The
// canvas's height always fills the screen, so a phone held upright shows only a band of its middle
// (about 500 canvas units of a 390 x 844 CSS px page): what lies beside the band is off the screen.
//
// While the band is narrower than `需要宽度` (what the wide arrangement takes), `窄排布` lays the
// screen out for the band's width with 放, 字号 and 文字; whatever it moved, resized or rewrote goes
// back exactly as built once the band is wide enough again. It runs at the first frame and whenever
// the band's width changes (a phone turned).
class 画面适应 : public engine::Component {
    ENGINE_COMPONENT(画面适应)
public:
    float 需要宽度 = 1920;
    std::function<void(画面适应&, float 宽度)> 窄排布;

    // The width of the canvas a screen of `screen` pixels shows (canvas units, at most 1920).
    static float 可见宽度(engine::Vec2 screen);
    // Whether the narrow arrangement is laid out now.
    bool 窄() const { return narrow_; }

    // Places o (its rect and scale) for the narrow arrangement.
    void 放(engine::GameObject* o, engine::Vec2 position, engine::Vec2 size, engine::Vec2 anchor = {0.5f, 0.5f},
           float scale = 1);
    // Gives a text another size or another line for the narrow arrangement.
    void 字号(engine::UIText* text, float size);
    void 文字(engine::UIText* text, const std::string& line);

    void Update() override;

private:
    struct 原样 {
        engine::Ref<engine::RectTransform> rect;
        engine::Vec2 anchor, position, size;
        engine::Vec3 scale;
    };
    struct 原文 {
        engine::Ref<engine::UIText> text;
        float size = 0;
        std::string line;
        bool rewritten = false;  // 文字 gave it another line (a size alone keeps what others write)
    };
    原文& 记下(engine::UIText* text);
    void 还原();
    std::vector<原样> rects_;
    std::vector<原文> texts_;
    float width_ = -1;
    bool narrow_ = false;
};
