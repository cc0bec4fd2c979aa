#include "control/手机操作布局.h"

#include "control/Stick.h"
#include "control/圆盘.h"
#include "control/手机按键脚本.h"
#include "control/手机普攻脚本.h"
#include "control/手机点按脚本.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/UIButton.h"
#include "engine/UIImage.h"

namespace {

// A pointer needs an image to hit; an icon without one gets a clear image of its rect.
void 确保可点击(engine::GameObject& 对象) {
    for (engine::UIImage* image : 对象.GetComponents<engine::UIImage>())
        if (image->raycastTarget) return;
    auto* image = 对象.AddComponent<engine::UIImage>();
    image->color = engine::Color::Clear();
}

// The button comes first: a script added to a live object wires itself to it at once.
void 确保按钮(engine::GameObject& 对象) {
    确保可点击(对象);
    if (!对象.GetComponent<engine::UIButton>()) 对象.AddComponent<engine::UIButton>();
}

engine::RectTransform* 添加矩形(engine::GameObject& 对象, engine::Vec2 位置, engine::Vec2 大小) {
    auto* rect = 对象.GetComponent<engine::RectTransform>();
    if (!rect) rect = 对象.AddComponent<engine::RectTransform>();
    rect->anchor = {0, 0};
    rect->anchoredPosition = 位置;
    rect->size = 大小;
    return rect;
}

}  // namespace

void 手机操作布局::添加面板按键(const 面板图标& 图标, const std::string& 归属) {
    if (图标.一技能) 添加按键(图标.一技能, 归属, 1);
    if (图标.二技能) 添加按键(图标.二技能, 归属, 2);
    if (图标.奥义) 添加按键(图标.奥义, 归属, 3);
    if (图标.替身) 添加点按(图标.替身, 归属, 4);
    if (图标.秘卷) 添加按键(图标.秘卷, 归属, 5);
    if (图标.通灵) 添加按键(图标.通灵, 归属, 6);
    if (图标.子技能一) 添加下层按键(图标.子技能一, 归属, 7);
    if (图标.子技能二) 添加下层按键(图标.子技能二, 归属, 8);
    if (图标.普攻) 添加普攻(图标.普攻, 归属);
}

手机按键脚本* 手机操作布局::添加按键(engine::GameObject* 图标, const std::string& 归属, int 按键功能) {
    if (!图标) return nullptr;
    确保按钮(*图标);
    auto* script = 图标->AddComponent<手机按键脚本>();
    script->归属 = 归属;
    script->按键功能 = 按键功能;
    return script;
}

手机点按脚本* 手机操作布局::添加点按(engine::GameObject* 图标, const std::string& 归属, int 按键功能) {
    if (!图标) return nullptr;
    确保按钮(*图标);
    auto* script = 图标->AddComponent<手机点按脚本>();
    script->归属 = 归属;
    script->按键功能 = 按键功能;
    return script;
}

手机普攻脚本* 手机操作布局::添加普攻(engine::GameObject* 图标, const std::string& 归属) {
    if (!图标) return nullptr;
    确保按钮(*图标);
    auto* script = 图标->AddComponent<手机普攻脚本>();
    script->归属 = 归属;
    return script;
}

手机按键脚本* 手机操作布局::添加下层按键(engine::GameObject* 图标, const std::string& 归属, int 按键功能) {
    if (!图标) return nullptr;
    engine::GameObject* 按键 = 图标->CreateChild("按键");
    // A plain object (no rect of its own) covers its parent's rect.
    auto* image = 按键->AddComponent<engine::UIImage>();
    image->color = engine::Color::Clear();
    按键->AddComponent<engine::UIButton>();
    auto* script = 按键->AddComponent<手机按键脚本>();
    script->归属 = 归属;
    script->按键功能 = 按键功能;
    return script;
}

engine::GameObject* 手机操作布局::创建普攻按键(engine::GameObject* 父节点, const std::string& 名称,
                                               const std::string& 归属, engine::Vec2 位置, float 直径) {
    if (!父节点) return nullptr;
    engine::GameObject* 按键 = 父节点->CreateChild(名称);
    添加矩形(*按键, 位置, {直径, 直径});
    auto* image = 按键->AddComponent<engine::UIImage>();
    image->sprite = "普攻";
    image->color = {0.85f, 0.3f, 0.25f, 0.85f};
    添加普攻(按键, 归属);
    return 按键;
}

engine::GameObject* 手机操作布局::创建虚拟摇杆(engine::GameObject* 父节点, engine::Vec2 位置) {
    if (!父节点) return nullptr;
    engine::GameObject* 摇杆 = 父节点->CreateChild("虚拟摇杆");
    添加矩形(*摇杆, 位置, {kStickSize, kStickSize});
    // The drag area catches the pointers over the whole square; what shows is a translucent round
    // pad in it, with a rounder, brighter knob, so the field stays visible through both.
    auto* base = 摇杆->AddComponent<engine::UIImage>();
    base->sprite = "摇杆";
    base->label.assign(1, ' ');
    base->color = engine::Color::Clear();
    摇杆->CreateChild("底盘")->AddComponent<圆盘>()->颜色 = kPadColour;

    // The knob sits on the joystick's centre; it lets pointers through to the joystick.
    engine::GameObject* 摇杆头 = 摇杆->CreateChild("摇杆头");
    auto* knob = 摇杆头->AddComponent<engine::RectTransform>();
    knob->size = {kKnobSize, kKnobSize};
    auto* knobImage = 摇杆头->AddComponent<engine::UIImage>();
    knobImage->color = engine::Color::Clear();
    knobImage->label.assign(1, ' ');
    knobImage->raycastTarget = false;
    摇杆头->CreateChild("头盘")->AddComponent<圆盘>()->颜色 = kKnobColour;

    // Added last, so that a live joystick finds its knob when it wakes.
    摇杆->AddComponent<Stick>()->content = knob;
    return 摇杆;
}
