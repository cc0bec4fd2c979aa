#pragma once
// What the source files of the HUD's layout share (not part of its interface): the names its
// objects go by and the small look-ups and measures more than one layout uses.
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"

namespace engine {
class UIImage;
class UIText;
}  // namespace engine

namespace HUD内部 {

using engine::GameObject;
using engine::UIImage;
using engine::UIText;
using engine::Vec2;

// Placeholder art prints an image's label; " " prints nothing (the HUD writes its own captions).
inline const char* const kNoLabel = " ";
// The own panel's child that holds its touch buttons (all but the joystick).
inline const char* const kButtonLayer = "触控按键层";
inline const char* const kOpposingPanel = "敌方UI面板";
// A status group's name over its bars.
inline const char* const kNameText = "角色名称";
// The name's box as laid out: centred kNameX in from the group's edge, under the portrait whose
// outer edge is kPortraitEdge in; its largest font.
inline constexpr Vec2 kNameBox{220, 46};
inline constexpr float kNameX = 100, kPortraitEdge = 25, kNameFont = 36;

// The icon objects of a control panel: its children, and those of its button layer.
std::vector<engine::GameObject*> 面板图标对象(engine::GameObject* panel);
// Places an action icon's caption and cooldown number: in rows (one word above the icon, below a
// sub-skill icon, for the rows' small scale) or in the icon's top part at 字号 (a touch button).
void 图标名称布局(engine::GameObject* icon, bool rows, float 字号);
// Whether the device layout in use is the phone's.
bool 手机布局();
// What an object and its shown descendants draw, on the canvas.
engine::Rect 绘制外框(engine::GameObject& o);

}  // namespace HUD内部
