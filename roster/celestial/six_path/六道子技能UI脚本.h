#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"

namespace engine {
class Canvas;
class UIButton;
class UIDragArea;
class UIImage;
class UIText;
}  // namespace engine
class 六道管理脚本;
class HUD触控尺寸;

// The sub-skill wheel of a six-path team: four summon buttons around a central button, placed at
// the HUD's sub-skill-one icon of the team's side, with the cooldown of the open sub-skill. On a
// desktop it also answers held keys: 1-4 for the own side, keypad / * + - for the other side.
class 六道子技能UI脚本 : public engine::Component {
    ENGINE_COMPONENT(六道子技能UI脚本)
public:
    std::vector<engine::Ref<engine::UIImage>> 孙技能图标;  // 0-3 summon buttons, 4 the central one
    std::vector<engine::Ref<engine::GameObject>> 孙物体;
    engine::Ref<六道管理脚本> 绑定六道管理器;
    std::string 归属;
    bool 是否启用 = false;
    engine::Ref<engine::UIText> 子技能冷却文本;

    void Update() override;

    void 初始化(六道管理脚本* 管理器);
    void 启用轮盘(int 类型);
    void 关闭轮盘();
    void 畜生道子技能图标更新();
    void 孙技能一点击();
    void 孙技能二点击();
    void 孙技能三点击();
    void 孙技能四点击();
    void 子技能点击();

    // Builds the wheel object: five buttons (功能 1-4 summon, 5 central) and the cooldown label.
    static engine::GameObject* 创建轮盘(engine::World& world);

    // The caption a wheel button wears for its icon's sprite (the path, or the central button's
    // sub-skill), "" for a sprite the wheel does not know.
    static std::string 按键文字(const std::string& 贴图);

private:
    void 跟随图标(bool 每帧);
    engine::Ref<engine::RectTransform> 本框_, 图标框_;  // the wheel's rect and the icon's, as last found
    // Puts each shown summon button on the first spot around the centre (its own first) that lies
    // on the shown part of the canvas, off the field and clear of every other control, and sizes
    // the captions to read on the screen.
    void 避让();
    // `缩放`: the wheel's scale on the canvas (upright).
    void 更新文字(float 缩放);
    // What the last placement was made for: the centre's rect, the screen and the other controls.
    std::vector<float> 避让依据_;

    // The canvases' objects the placement may have to steer clear of (those with a text, a button
    // or a drag area, outside the wheel), in drawing order, and the sizes the captions read: found
    // again only after an object was switched, moved under another parent, made or given up, or a
    // canvas was reordered. Whether each one shows, and where, is read every frame.
    struct 旁物 {
        engine::GameObject* object = nullptr;
        const engine::UIText* text = nullptr;
        const engine::UIButton* button = nullptr;
        const engine::UIDragArea* drag = nullptr;
    };
    bool 旁物过时();
    std::vector<旁物> 旁物_;
    std::vector<std::pair<const engine::Canvas*, int>> 画布_;
    std::vector<const HUD触控尺寸*> 尺寸_;  // the wheel's parents' touch sizes, inner first
    uint64_t 开关_ = 0;
    engine::ObjectStamp 对象_;
    bool 已找_ = false;
    // What the other controls' rects were last worked out from: the screen, which of them showed
    // (a text, a control; then the wheel's buttons) and the placements of those and the wheel's.
    engine::Vec2 屏幕_, 缩放_;
    std::vector<uint8_t> 显示_;
    engine::RectTransform::PlacementWatch 位置_;
    // The captions as last fitted, and for what: the least size, the buttons' alpha, their sprites.
    std::vector<std::string> 文字依据_;
    float 文字最小_ = -1, 文字透明_ = -1;
};

// One button of the wheel: held while the pointer is down, calling its function every frame.
class 六道子技能点击脚本 : public engine::Component {
    ENGINE_COMPONENT(六道子技能点击脚本)
public:
    engine::Ref<六道子技能UI脚本> 绑定UI;
    int 按键功能 = 0;
    bool 是否按下 = false;

    void Awake() override;
    void Update() override;
    void 按下();
    void 抬起();
};
