#include "control/按键修改场景.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <utility>
#include <functional>
#include <string>

#include "control/按键修改.h"
#include "control/画面适应.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/UIButton.h"
#include "engine/UIDragArea.h"
#include "engine/UIImage.h"
#include "engine/UISlider.h"
#include "engine/UIText.h"
#include "engine/World.h"
#include "state/全局管理脚本.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

const Color kBackground{0.11f, 0.12f, 0.16f, 1};
const Color kPanel{0.14f, 0.16f, 0.21f, 1};
const Color kButton{0.2f, 0.45f, 0.8f, 1};
const Color kSaveButton{0.2f, 0.62f, 0.36f, 1};
const Color kResetButton{0.7f, 0.42f, 0.18f, 1};
const Color kDarkText{0.08f, 0.09f, 0.12f, 1};
const Color kHintText{0.72f, 0.75f, 0.82f, 1};
// What the editor says about the last press (a key moved from another row, a control put back).
const Color kSelectedText{1, 0.86f, 0.35f, 1};
// The frame of the picked control of the button layout: the yellow of a picked key row.
const Color kPickedFrame{1, 235.0f / 255.0f, 4.0f / 255.0f, 1};
// A touchable control is at least this high and a text at least this large (canvas units): 44 and
// 12 CSS px on a phone page 360 CSS px high, where a canvas unit is 360 / 1080 CSS px.
constexpr float kTouch = 132;
constexpr float kSmallText = 36;
// The height of the button layout's top row (the slider, 重置, 保存, 关闭) from the middle.
constexpr float kTopRow = 400;

// One control of the phone layout: its name (shown in the scale label) and caption, its
// default spot in the frame of the own button panel, its image size and colour.
struct ControlPlace {
    const char* name = nullptr;
    const char* caption = nullptr;  // what the battle prints on it on a phone
    Vec2 spot;
    float size = 0;
    Color color;
};

// In layout order. The eight icons sit where the battle HUD puts them by default, as large as it
// draws them (so that at their default scales they stand apart as there); the normal attack button
// next to them and the joystick on the far left.
const std::array<ControlPlace, 按键修改::kControlCount> kControls = {{
    {"一技能", "一技能", {-149, -7}, 90, {0.85f, 0.45f, 0.3f, 1}},
    {"二技能", "二技能", {-139, 100}, 90, {0.85f, 0.6f, 0.25f, 1}},
    {"奥义", "奥义", {-34, 123}, 90, {0.8f, 0.3f, 0.55f, 1}},
    {"替身", "替身", {-253, -7}, 90, {0.45f, 0.6f, 0.75f, 1}},
    {"子技能一", "子技一", {-224, 110}, 90, {0.55f, 0.75f, 0.4f, 1}},
    {"子技能二", "子技二", {-140, 186}, 90, {0.4f, 0.7f, 0.55f, 1}},
    {"秘卷", "秘卷", {-34, 215}, 90, {0.6f, 0.5f, 0.85f, 1}},
    {"通灵", "通灵", {-34, 297}, 90, {0.75f, 0.55f, 0.35f, 1}},
    {"普攻", "普攻", {-10, -40}, 140, {0.85f, 0.3f, 0.3f, 1}},
    {"摇杆", "摇杆", {-1420, 0}, 250, {0.5f, 0.52f, 0.6f, 1}},
}};

// The own button panel of the phone HUD: anchored at the bottom-right corner, its origin this far
// from the corner.
constexpr Vec2 kControlPanelOrigin{-200, 260};

constexpr const auto& kKeyRows = 按键修改::kKeyRows;

GameObject* AddWidget(GameObject* parent, const std::string& name, Vec2 position, Vec2 size,
                      Vec2 anchor = {0.5f, 0.5f}) {
    GameObject* o = parent->CreateChild(name);
    auto* rect = o->AddComponent<engine::RectTransform>();
    rect->anchor = anchor;
    rect->anchoredPosition = position;
    rect->size = size;
    return o;
}

engine::UIText* AddLabel(GameObject* parent, const std::string& name, Vec2 position, Vec2 size,
                         const std::string& text, float fontSize, Color color = Color::White(), int alignment = 0) {
    auto* label = AddWidget(parent, name, position, size)->AddComponent<engine::UIText>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = color;
    label->alignment = alignment;
    return label;
}

engine::UIImage* AddImage(GameObject* object, Color color) {
    auto* image = object->AddComponent<engine::UIImage>();
    image->color = color;
    return image;
}

GameObject* AddButton(GameObject* parent, const std::string& name, Vec2 position, Vec2 size,
                      const std::string& caption, Color color, std::function<void()> onClick,
                      Vec2 anchor = {0.5f, 0.5f}) {
    GameObject* o = AddWidget(parent, name, position, size, anchor);
    AddImage(o, color);
    AddLabel(o, "文字", {0, 0}, size, caption, 40);
    o->AddComponent<engine::UIButton>()->AddClickListener(std::move(onClick));
    return o;
}

GameObject* AddFullPanel(GameObject* parent, const std::string& name, Color color) {
    GameObject* panel = AddWidget(parent, name, {0, 0},
                                  {engine::Canvas::kReferenceWidth, engine::Canvas::kReferenceHeight});
    AddImage(panel, color);
    return panel;
}

// The panel's direct child of that name, or nullptr.
GameObject* ChildNamed(GameObject* parent, const std::string& name) {
    if (!parent) return nullptr;
    for (const auto& child : parent->children())
        if (child->name == name) return child.get();
    return nullptr;
}

engine::UIText* TextOf(GameObject* o) { return o ? o->GetComponentInChildren<engine::UIText>(true) : nullptr; }

// The narrow arrangements lay everything out in the shown band, this far from its edges and
// between neighbours (canvas units; 12 CSS px and a few on a phone held upright).
constexpr float kEdge = 16;
constexpr float kGap = 12;
// Held upright the text sizes (canvas units, about 0.78 CSS px each there).
constexpr float kNarrowText = 26;
constexpr float kNarrowCaption = 30;

// A row of buttons (children of `panel` by name) across the band at height y, each as wide as the
// widest of `across` buttons fits.
// The scene's two lines of help ("说明", "说明2") in a narrow band: one above the other at the
// heights given, each the band's inner width, with the shorter texts the band has room for.
void HelpLines(画面适应& fit, GameObject* parent, float inner, Vec2 heights, float height,
               std::pair<const char*, const char*> texts, float size) {
    const std::pair<const char*, float> lines[] = {{"说明", heights.x}, {"说明2", heights.y}};
    for (size_t i = 0; i < 2; ++i) {
        GameObject* line = ChildNamed(parent, lines[i].first);
        fit.放(line, {0, lines[i].second}, {inner, height});
        fit.文字(TextOf(line), i == 0 ? texts.first : texts.second);
        fit.字号(TextOf(line), size);
    }
}

void ButtonRow(画面适应& fit, GameObject* panel, float width, float y, float height, std::initializer_list<const char*> names,
               size_t across) {
    const float each = (width - 2 * kEdge - kGap * static_cast<float>(across - 1)) / static_cast<float>(across);
    const float first = -(each + kGap) * static_cast<float>(names.size() - 1) / 2;
    float x = first;
    for (const char* name : names) {
        GameObject* button = ChildNamed(panel, name);
        fit.放(button, {x, y}, {each, height});
        fit.字号(TextOf(button), kNarrowCaption);
        x += each + kGap;
    }
}

// The button-layout panel: scale labels and slider on top, the ten controls where the battle
// shows them.
GameObject* BuildLayoutPanel(GameObject* canvas, 按键修改& editor, engine::Ref<按键修改> ref) {
    GameObject* panel = AddFullPanel(canvas, "按键", kPanel);
    // A press on the empty panel drops the selection.
    panel->AddComponent<engine::UIButton>()->AddClickListener([ref] {
        if (ref) ref->选择放缩(-1);
    });

    // The title at the top edge and the slider's row under it, high enough for the button layer
    // to grow below them (按键修改::kLayerTop).
    AddLabel(panel, "标题", {0, 505}, {800, 60}, "按键布局", 56);
    editor.放缩显示1 = AddLabel(panel, "放缩显示1", {-720, 430}, {360, 60}, "放缩大小", 40);
    editor.放缩显示2 = AddLabel(panel, "放缩显示2", {-720, 365}, {360, 60}, "", 40);
    // The handle stands half its width beyond the slider's ends at the least and the most: the
    // end labels keep clear of it there.
    GameObject* sliderObject = AddWidget(panel, "放缩调整", {-170, kTopRow}, {520, kTouch});
    auto* slider = sliderObject->AddComponent<engine::UISlider>();
    slider->handleWidth = kTouch;
    slider->minValue = 0;
    slider->maxValue = 1;
    slider->backgroundColor = {0.3f, 0.32f, 0.4f, 1};
    editor.放缩调整 = slider;
    AddLabel(panel, "滑条最小", {-560, kTopRow}, {120, 40}, "50%", kSmallText, kHintText);
    AddLabel(panel, "滑条最大", {215, kTopRow}, {120, 40}, "150%", kSmallText, kHintText);

    AddButton(panel, "重置", {380, kTopRow}, {180, kTouch}, "重置", kResetButton, [ref] {
        if (ref) ref->重置();
    });
    AddButton(panel, "保存", {590, kTopRow}, {180, kTouch}, "保存", kSaveButton, [ref] {
        if (ref) ref->保存();
    });
    AddButton(panel, "关闭", {800, kTopRow}, {180, kTouch}, "关闭", kButton, [ref] {
        if (ref) ref->关();
    });
    AddLabel(panel, "说明", {-300, 265}, {1300, 50}, "拖动按键改变位置；点中一个按键后拖动滑条改变大小", kSmallText, kHintText);
    AddLabel(panel, "说明2", {-300, 225}, {1300, 50}, "", kSmallText, kHintText);
    editor.布局提示 = AddLabel(panel, "布局提示", {-300, 175}, {1300, 50}, "", kSmallText, kSelectedText);

    GameObject* area = AddWidget(panel, "按键区", kControlPanelOrigin, {0, 0}, {1, 0});
    // The buttons on a layer of their own, grown on a phone about the corner; the joystick beside,
    // on a holder of its own (which a narrow screen moves and shrinks, the stored spot unchanged).
    GameObject* layer = AddWidget(area, "按键层", {0, 0}, {0, 0});
    GameObject* stickHolder = AddWidget(area, "摇杆区", {0, 0}, {0, 0});
    editor.按键层 = layer;
    for (size_t i = 0; i < kControls.size(); ++i) {
        const ControlPlace& place = kControls[i];
        GameObject* holder = std::string(place.name) == "摇杆" ? stickHolder : layer;
        GameObject* spot = AddWidget(holder, std::string(place.name) + "位置", place.spot, {place.size, place.size});
        GameObject* image = AddWidget(spot, place.name, {0, 0}, {place.size, place.size});
        AddImage(image, place.color);
        // Three characters at most, inside the control at its smallest default scale.
        AddLabel(image, "名称", {0, 0}, {place.size, 40}, place.caption, place.size >= 200 ? 44 : 28, kDarkText);
        // The frame the picked control wears: a thin band round its edges, clear of its caption.
        constexpr float kFrame = 6;
        GameObject* frame = AddWidget(image, 按键修改::k选中框, {0, 0}, {place.size + 2 * kFrame, place.size + 2 * kFrame});
        auto* frameImage = AddImage(frame, kPickedFrame);
        frameImage->raycastTarget = false;
        frameImage->label = " ";
        frameImage->SetFillAmount(0);
        const float t = 0.5f - kFrame / (place.size + 2 * kFrame);  // the frame's inner edge (the image's edge), in its own units
        for (const auto& [centre, half] : {std::pair<Vec2, Vec2>{{0, 0.5f - (0.5f - t) / 2}, {0.5f, (0.5f - t) / 2}},
                                           {{0, -0.5f + (0.5f - t) / 2}, {0.5f, (0.5f - t) / 2}},
                                           {{-0.5f + (0.5f - t) / 2, 0}, {(0.5f - t) / 2, 0.5f}},
                                           {{0.5f - (0.5f - t) / 2, 0}, {(0.5f - t) / 2, 0.5f}}})
            frameImage->sketch.push_back(engine::SketchPart::Disc(centre, half, kPickedFrame, 0, engine::ShapeKind::Rectangle));
        frame->SetActive(false);
        image->transform()->localScale = {按键修改::默认缩放(static_cast<int>(i)),
                                          按键修改::默认缩放(static_cast<int>(i)), 1};
        auto* drag = image->AddComponent<engine::UIDragArea>();
        int index = static_cast<int>(i);
        drag->AddBeginDragListener([ref, index](const engine::UIPointerEvent&) {
            if (ref) ref->开始拖动(index);
        });
        drag->AddEndDragListener([ref, index](const engine::UIPointerEvent&) {
            if (ref) ref->放下控件(index);
        });
        drag->AddDragListener([ref, index](const engine::UIPointerEvent& e) {
            if (ref) ref->拖动控件(index, e.delta);
        });
        editor.位置对应.push_back(image->GetComponent<engine::RectTransform>());
    }
    return panel;
}

// The button-layout panel in a narrow band (a phone held upright): the title, the picked control's
// name and scale, the slider with its end labels below it, the three buttons and the two lines of
// help down the top half; the nine buttons in the lower-right corner of the band as the battle
// shows them, the joystick shrunk beside them.
void NarrowLayoutPanel(画面适应& fit, GameObject* panel, float width) {
    const float inner = width - 2 * kEdge;
    fit.放(ChildNamed(panel, "标题"), {0, 480}, {inner, 80});
    for (auto [name, x] : {std::pair{"放缩显示1", -1.0f}, std::pair{"放缩显示2", 1.0f}}) {
        GameObject* o = ChildNamed(panel, name);
        fit.放(o, {x * width / 4, 405}, {inner / 2 - kGap, 50});
        fit.字号(TextOf(o), 36);
    }
    const float sliderWidth = inner - kTouch;  // the handle stays on the band at either end
    fit.放(ChildNamed(panel, "放缩调整"), {0, 320}, {sliderWidth, 100});
    for (auto [name, x] : {std::pair{"滑条最小", -1.0f}, std::pair{"滑条最大", 1.0f}}) {
        GameObject* o = ChildNamed(panel, name);
        fit.放(o, {x * sliderWidth / 2, 238}, {120, 40});
        fit.字号(TextOf(o), kNarrowText);
    }
    ButtonRow(fit, panel, width, 160, 90, {"重置", "保存", "关闭"}, 3);
    HelpLines(fit, panel, inner, {80, 44}, 40, {"拖动按键改变位置；", "点中一个按键后拖动滑条改变大小"}, kNarrowText);

    // The buttons' box reaches 300 left of the corner spot, 70 right of it, 110 below it and 340
    // above it (at the default scales).
    GameObject* area = ChildNamed(panel, "按键区");
    const float bandRight = -(engine::Canvas::kReferenceWidth - width) / 2;
    const Vec2 corner{bandRight - kEdge - 70, 130};
    fit.放(area, corner, {0, 0}, {1, 0});
    // The joystick in the room left of the box, level with its middle.
    const float room = std::max(inner - (300 + 70) - kGap, 60.0f);
    const float shrink = room / kControls.back().size;
    const Vec2 stickCentre{-(300 + kGap + room / 2), 115};
    fit.放(ChildNamed(area, "摇杆区"), {stickCentre.x - kControls.back().spot.x * shrink, stickCentre.y}, {0, 0},
           {0.5f, 0.5f}, shrink);
    if (GameObject* stick = ChildNamed(ChildNamed(ChildNamed(area, "摇杆区"), "摇杆位置"), "摇杆"))
        fit.字号(TextOf(ChildNamed(stick, "名称")), kNarrowText / shrink);
}

// The key panel. Its first child holds the nine key rows, its third is the player label.
GameObject* BuildKeyPanel(GameObject* canvas, 按键修改& editor, engine::Ref<按键修改> ref) {
    GameObject* panel = AddFullPanel(canvas, "按键1", kPanel);

    // The nine rows in two columns, each row a thumb high.
    GameObject* rows = AddWidget(panel, "按键列表", {-300, -40}, {1300, 740});
    for (size_t i = 0; i < kKeyRows.size(); ++i) {
        int index = static_cast<int>(i);
        const float column = static_cast<float>(i / 5), line = static_cast<float>(i % 5);
        GameObject* row = AddWidget(rows, std::string("按键行") + std::to_string(i + 1),
                                    {-325 + 650 * column, 290 - 145 * line}, {620, kTouch});
        AddImage(row, Color::White());
        AddLabel(row, "动作", {-140, 0}, {300, 60}, kKeyRows[i], 36, kDarkText, -1);
        AddLabel(row, "按键名", {140, 0}, {300, 60}, "", 36, kDarkText, 1);
        row->AddComponent<engine::UIButton>()->AddClickListener([ref, index] {
            if (ref) ref->选择修改_(index);
        });
    }
    AddLabel(panel, "说明", {-300, 400}, {1200, 50}, "点击一行（变为黄色）后按下新的按键；再点一次取消", kSmallText, kHintText);
    AddLabel(panel, "玩家", {-300, 475}, {600, 80}, "1P玩家", 56);

    const float x = 620;
    AddButton(panel, "切换玩家", {x, 290}, {300, kTouch}, "切换玩家", kButton, [ref] {
        if (ref) ref->切换选择方();
    });
    AddButton(panel, "重置本方", {x, 145}, {300, kTouch}, "重置本方", kResetButton, [ref] {
        if (ref) ref->重置1();
    });
    AddButton(panel, "全部重置", {x, 0}, {300, kTouch}, "全部重置", kResetButton, [ref] {
        if (ref) ref->重置2();
    });
    AddButton(panel, "保存", {x, -145}, {300, kTouch}, "保存", kSaveButton, [ref] {
        if (ref) ref->保存();
    });
    AddButton(panel, "关闭", {x, -290}, {300, kTouch}, "关闭", kButton, [ref] {
        if (ref) ref->关1();
    });
    AddLabel(panel, "说明2", {-300, 360}, {1200, 50}, "", kSmallText, kHintText);
    editor.按键提示 = AddLabel(panel, "按键提示", {-300, -455}, {1300, 50}, "", kSmallText, kSelectedText);
    return panel;
}

// The key panel in a narrow band: the player and two lines of help on top, the nine rows in one
// column, the five buttons in two rows below.
void NarrowKeyPanel(画面适应& fit, GameObject* panel, float width) {
    const float inner = width - 2 * kEdge;
    // Every row and button a thumb high on the smallest phone held upright (76 units: 45 CSS px
    // at 360 x 640), the line of what a key did at the foot.
    fit.放(ChildNamed(panel, "玩家"), {0, 500}, {inner, 60});
    fit.字号(TextOf(ChildNamed(panel, "玩家")), 48);
    HelpLines(fit, panel, inner, {448, 418}, 30, {"点击一行（变为黄色）后按下新的按键；", "再点一次取消"}, kNarrowText - 2);
    GameObject* rows = ChildNamed(panel, "按键列表");
    fit.放(rows, {0, 0}, {inner, 740});
    for (size_t i = 0; i < kKeyRows.size(); ++i) {
        GameObject* row = ChildNamed(rows, std::string("按键行") + std::to_string(i + 1));
        fit.放(row, {0, 360 - 80 * static_cast<float>(i)}, {inner, 76});
        for (auto [name, side] : {std::pair{"动作", -1.0f}, std::pair{"按键名", 1.0f}}) {
            GameObject* label = ChildNamed(row, name);
            fit.放(label, {side * (inner / 4 - 8), 0}, {inner / 2 - 24, 50});
            fit.字号(TextOf(label), kNarrowCaption);
        }
    }
    ButtonRow(fit, panel, width, -366, 78, {"切换玩家", "重置本方", "全部重置"}, 3);
    ButtonRow(fit, panel, width, -452, 78, {"保存", "关闭"}, 3);
    GameObject* said = ChildNamed(panel, "按键提示");
    fit.放(said, {0, -515}, {inner, 40});
    fit.字号(TextOf(said), kNarrowText - 2);
}

// The editor reads and writes the key section; the global state takes the saved layout at once.
// Started on its own (from the launcher), the scene brings the global state the game would have.
void EnsureGlobalState(engine::World& world) {
    if (全局管理脚本::Instance != nullptr) return;
    GameObject* holder = world.CreateObject("全局管理");
    holder->SetActive(false);
    holder->AddComponent<全局管理脚本>()->设备显示类型 = "暂无";
    holder->SetActive(true);
}


// The menu in a narrow band: the title, two lines of help, the two panel buttons one above the
// other, 返回 in the band's top-left corner.
void NarrowMenu(画面适应& fit, GameObject* canvas, float width) {
    const float inner = width - 2 * kEdge;
    fit.放(ChildNamed(canvas, "标题"), {0, 330}, {inner, 100});
    HelpLines(fit, canvas, inner, {225, 185}, 40, {"手机按键的位置和大小、", "电脑键盘的按键都在这里修改"}, kNarrowCaption);
    const Vec2 button{std::min(440.0f, inner), 140};
    fit.放(ChildNamed(canvas, "按键布局按钮"), {0, 30}, button);
    fit.放(ChildNamed(canvas, "键盘按键按钮"), {0, -140}, button);
    fit.放(ChildNamed(canvas, "返回按钮"), {-width / 2 + kEdge + 90, -kEdge - 55}, {180, 110}, {0.5f, 1});
}

}  // namespace

void Build按键修改Scene(engine::World& world) {
    EnsureGlobalState(world);

    GameObject* canvas = world.CreateObject("按键修改界面");
    canvas->AddComponent<engine::Canvas>();
    auto* editor = canvas->AddComponent<按键修改>();
    engine::Ref<按键修改> ref = editor;
    editor->默认.assign(全局管理脚本::kDefaultDesktopKeys.begin(), 全局管理脚本::kDefaultDesktopKeys.end());

    AddFullPanel(canvas, "背景", kBackground);
    AddLabel(canvas, "标题", {0, 380}, {900, 100}, "按键修改", 80);
    AddLabel(canvas, "说明", {0, 270}, {1400, 60}, "手机按键的位置和大小、电脑键盘的按键都在这里修改", 36, kHintText);
    AddLabel(canvas, "说明2", {0, 230}, {1400, 60}, "", 36, kHintText);
    // The menu's own buttons: hidden while a panel is open over them, so a touch reaches only the
    // open panel.
    editor->菜单按钮.emplace_back(AddButton(canvas, "按键布局按钮", {-280, 0}, {440, 150}, "按键布局", kButton, [ref] {
        if (ref) ref->开();
    }));
    editor->菜单按钮.emplace_back(AddButton(canvas, "键盘按键按钮", {280, 0}, {440, 150}, "键盘按键", kButton, [ref] {
        if (ref) ref->开1();
    }));
    editor->返回按钮 = AddButton(canvas, "返回按钮", {150, -90}, {220, kTouch}, "返回", kButton, [ref] {
        if (ref) ref->返回主界面();
    }, {0, 1});
    editor->菜单按钮.emplace_back(editor->返回按钮);

    GameObject* layout = BuildLayoutPanel(canvas, *editor, ref);
    GameObject* keys = BuildKeyPanel(canvas, *editor, ref);
    editor->按键 = layout;
    editor->按键1 = keys;
    layout->SetActive(false);
    keys->SetActive(false);

    // A band narrower than the canvas (a phone held upright) lays the three screens out again.
    auto* fit = canvas->AddComponent<画面适应>();
    fit->需要宽度 = 1700;  // a 16:10 window keeps the wide arrangement
    fit->窄排布 = [canvas, layout, keys](画面适应& f, float width) {
        NarrowMenu(f, canvas, width);
        NarrowLayoutPanel(f, layout, width);
        NarrowKeyPanel(f, keys, width);
    };
}

void Register按键修改Scene() { engine::World::RegisterScene(k按键修改场景, Build按键修改Scene); }
