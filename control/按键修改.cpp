/*
 * Edits a working copy of the key codes, control positions and scales, and writes it to the save
 * through 保存. 读取 fills that copy from the record, replaces short lists with defaults and puts the
 * controls in place. While the layout panel is active, Update turns the slider value into a scale
 * and sizes the button layer; while the key panel is active, it takes the next pressed key for the
 * selected row. A dragged position lives on the control image and reaches 位置 when 保存 collects it.
 */
#include "control/按键修改.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "control/画面适应.h"
#include "engine/Canvas.h"
#include "engine/ComponentRegistry.h"
#include "engine/Fields.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/UIImage.h"
#include "engine/WebHost.h"
#include "engine/World.h"
#include "state/SaveSystem.h"
#include "state/存档类键位.h"

ENGINE_REGISTER_COMPONENT(按键修改);

namespace {

const engine::Color kSelectedRow{1, 235.0f / 255.0f, 4.0f / 255.0f, 1};
const engine::Color kPlainRow = engine::Color::White();

}  // namespace

float 按键修改::默认缩放(int index) {
    switch (index) {
        case 0: case 1: case 3: return 0.9f;
        case 4: case 5: case 6: case 7: return 0.8f;
        default: return 1.0f;
    }
}

std::string 按键修改::按键名称(int code) {
    using namespace engine::KeyCode;
    // The ranges are tested before the single names: 'j' shows as "J", Keypad0 + 3 as "Keypad 3",
    // F1 + 4 as "F5".
    if (code >= 'a' && code <= 'z') return std::string(1, static_cast<char>(code - 'a' + 'A'));
    if (code >= Keypad0 && code <= Keypad0 + 9) return std::string("Keypad ").append(std::to_string(code - Keypad0));
    if (code >= F1 && code < F1 + 12) return std::string("F").append(std::to_string(code - F1 + 1));
    switch (code) {
        case Backspace: return "Backspace";
        case Tab: return "Tab";
        case Return: return "Return";
        case Escape: return "Escape";
        case Space: return "Space";
        case Delete: return "Delete";
        case KeypadPeriod: return "Keypad .";
        case KeypadDivide: return "Keypad /";
        case KeypadMultiply: return "Keypad *";
        case KeypadMinus: return "Keypad -";
        case KeypadPlus: return "Keypad +";
        case KeypadEnter: return "Keypad Enter";
        case UpArrow: return "Up";
        case DownArrow: return "Down";
        case RightArrow: return "Right";
        case LeftArrow: return "Left";
        case RightShift: return "Right Shift";
        case LeftShift: return "Left Shift";
        case RightControl: return "Right Ctrl";
        case LeftControl: return "Left Ctrl";
        case RightAlt: return "Right Alt";
        case LeftAlt: return "Left Alt";
        default: break;
    }
    // Letters have returned above, so '7' arrives here and shows as itself. A code without any
    // name shows as its number, so a bound row does not look empty.
    if (code > Space && code < Delete) return std::string(1, static_cast<char>(code));  // digits, punctuation
    return "Key " + std::to_string(code);
}

std::string 按键修改::缩放百分比(float scale) {
    // A float scale such as 0.85 may sit a hair below its decimal value; the percentage is of the
    // value the player set, so a rounding error of the representation must not cost a percent.
    double percent = static_cast<double>(scale) * 100.0;
    // 0.9f is about 89.9999976 percent, which plain truncation would show as 89; the added 0.0001
    // makes it 90, while 89.5 still shows 89. The nudge takes the sign of the value because
    // truncation goes towards zero on both sides.
    return std::to_string(static_cast<int>(std::trunc(percent + (percent >= 0 ? 1e-4 : -1e-4)))) + "%";
}

void 按键修改::Start() {
    Component::Start();
    放缩选中 = -1;
    选择修改 = -1;
    按键选择方 = 0;
    // The editor begins with what is saved, so that a save from either panel never writes an
    // empty key list or the default layout over the player's file.
    读取();
    // Without a record 读取 returns early and leaves the lists as they were. These two lines then
    // supply defaults in memory, and nothing is written.
    判断空(false);
    if (key.size() < static_cast<size_t>(kEditedKeyCount)) key = 默认;
    高亮重置();
}

void 按键修改::Update() {
    Component::Update();
    if (按键 != nullptr && 按键->activeInHierarchy()) {
        // The scale is settled first, so that the layer is sized from the control rectangles of
        // this frame.
        更新放缩();
        按键层尺寸();
    }
    if (按键1 != nullptr && 按键1->activeInHierarchy()) 捕获按键();
}

void 按键修改::按键层尺寸() {
    engine::GameObject* layer = 按键层.Get();
    const engine::World* w = world();
    if (!layer || !w) return;
    const float ratio = 像素比 > 0 ? 像素比 : engine::WebHost::PixelRatio();
    // CSS pixels per canvas unit. A 像素比 above 0 takes the place of the page's value, and a ratio
    // that is still not positive counts as 1.
    const float css = engine::Canvas::ScaleFor(w->input.screenSize) / (ratio > 0 ? ratio : 1);
    // The rectangles below are measured on the layer as already grown, so they are divided by its
    // current scale: 144 units at scale 2 count as 72. Without this the result would feed back
    // into the next frame. The floor avoids a division by zero.
    const float now = std::max(layer->transform()->localScale.x, 1e-3f);
    const engine::Rect corner = engine::RectTransform::CanvasRectOf(*layer);
    const engine::Vec2 origin{corner.x, corner.y};
    // In the layer's own units (as at scale 1): the smallest button and how far the buttons reach
    // left of and above the corner.
    float smallest = 0, left = 0, up = 0;
    for (size_t i = 0; i < 位置对应.size(); ++i) {
        const engine::RectTransform* image = 位置对应[i].Get();
        if (!image || !image->gameObject()->activeInHierarchy()) continue;
        bool below = false;
        // Walks up all the parents, because a control image hangs under its spot object and not
        // directly under the layer.
        for (const engine::GameObject* o = image->gameObject(); o && !below; o = o->parent()) below = o == layer;
        if (!below) continue;
        const engine::Rect r = image->CanvasRect();
        const float side = std::min(r.width, r.height) / now;
        smallest = smallest == 0 ? side : std::min(smallest, side);
        left = std::max(left, (origin.x - r.x) / now);
        up = std::max(up, (r.y + r.height - origin.y) / now);
    }
    float scale = 1;
    // With a smallest button of 72 units and a third of a CSS pixel per unit, the button is 24 CSS
    // px across and the scale becomes 44 / 24, about 1.83. Buttons that are large enough keep 1,
    // as does a layer with no shown button.
    if (smallest > 0 && css > 0) scale = std::max(1.0f, kMinButtonCss / (smallest * css));
    scale = std::min(scale, kMaxLayerScale);
    // Only as far as the left edge of what the screen shows (held upright, a band of the canvas).
    const float shownLeft = (engine::Canvas::kReferenceWidth - 画面适应::可见宽度(w->input.screenSize)) / 2;
    if (left > 0) scale = std::min(scale, std::max(1.0f, (origin.x - shownLeft) / left));
    // With the corner at 260 and a reach of 333, the cap is (872 - 260) / 333, about 1.84. The
    // inner max keeps both caps at 1 or more, so buttons that already reach too far do not shrink
    // the layer.
    if (up > 0) scale = std::min(scale, std::max(1.0f, (kLayerTop - origin.y) / up));
    layer->transform()->localScale = {scale, scale, 1};
}

void 按键修改::更新放缩() {
    int s = 放缩选中;
    // The picked control wears its frame.
    for (size_t i = 0; i < 位置对应.size(); ++i)
        if (engine::RectTransform* control = 位置对应[i].Get())
            for (const auto& child : control->gameObject()->children())
                if (child->name == k选中框) child->SetActive(static_cast<int>(i) == s);
    engine::RectTransform* image = 控件(s);
    if (s < 0 || !image || static_cast<size_t>(s) >= 缩放.size()) {
        // One caption names the slider until a control is picked.
        if (放缩调整) 放缩调整->SetValueWithoutNotify(0);
        if (放缩显示1) 放缩显示1->text = "放缩大小";
        if (放缩显示2) 放缩显示2->text = "";
        return;
    }
    if (放缩显示1) 放缩显示1->text = image->gameObject()->name;
    if (放缩显示2) 放缩显示2->text = 缩放百分比(缩放[s]);
    if (!放缩调整) return;
    const float before = 缩放[s];
    const float wanted = 放缩调整->value() + kSliderOffset;
    // 选择放缩 puts the slider at scale - 0.5, so a freshly picked control with a scale the slider can
    // show compares equal here and stays as it is.
    if (wanted == before) return;
    设置缩放(*image, wanted);
    // Grown onto another control, it keeps the size it had and the slider goes back to it.
    if (wanted > before && 叠放(s)) {
        设置缩放(*image, before);
        放缩调整->SetValueWithoutNotify(before - kSliderOffset);
        提示(布局提示, image->gameObject()->name + " 再放大会盖住别的按键");
        return;
    }
    // Stored after the test, so the size to fall back on in the next frame is one that was
    // accepted.
    缩放[s] = wanted;
}

void 按键修改::捕获按键() {
    if (选择修改 < 0 || !world()) return;
    const std::vector<int>& pressed = world()->input.KeysPressedInOrder();
    if (pressed.empty()) return;
    // Row 2 of the second player is entry 2 + 9 * 1 = 11.
    size_t index = static_cast<size_t>(选择修改 + kKeysPerPlayer * 按键选择方);
    if (index < key.size()) {
        // A key acts on one row only: taken from another row, that row gets this row's old key;
        // one the editor does not show (an emote's) is refused.
        const int pressedKey = pressed.front(), old = key[index];
        提示(按键提示, "");
        for (size_t other = 0; other < key.size() && pressedKey != old; ++other) {
            if (other == index || key[other] != pressedKey) continue;
            // Entries from 18 on have no row where the player could see a swap. Returning here
            // leaves this row's own entry unchanged.
            if (other >= static_cast<size_t>(kEditedKeyCount)) {
                提示(按键提示, 按键名称(pressedKey) + " 已用于表情，" + 行名(index) + " 仍为 " + 按键名称(old));
                选择修改 = -1;
                高亮重置();
                return;
            }
            // With J on this row and K on the other, pressing K gives the other row J and this one
            // K. A list without duplicates therefore stays without them.
            key[other] = old;
            提示(按键提示, 按键名称(pressedKey) + " 原是" + 行名(other) + "的按键，已互换：" + 行名(other) + " 改为 " + 按键名称(old));
        }
        key[index] = pressedKey;
    } else {
        engine::Log::Warning("按键修改: 按键列表只有 " + std::to_string(key.size()) + " 项，无法修改第 " +
                             std::to_string(index) + " 项");
    }
    选择修改 = -1;
    高亮重置();
}

engine::RectTransform* 按键修改::控件(int i) const {
    // Callers may pass -1 for "none picked"; 更新放缩 does so before it checks the index itself.
    if (i < 0 || static_cast<size_t>(i) >= 位置对应.size()) return nullptr;
    return 位置对应[static_cast<size_t>(i)].Get();
}

engine::RectTransform* 按键修改::父级(const engine::RectTransform& image) {
    engine::GameObject* parent = image.gameObject()->parent();
    return parent ? parent->GetComponent<engine::RectTransform>() : nullptr;
}

std::string 按键修改::行名(size_t entry) const {
    // Entry 11 is player 1, row 2, and reads "2P 二技能" while the first player is shown. Entries
    // must stay below 18, since everything past the first nine counts as 2P.
    const size_t player = entry / static_cast<size_t>(kKeysPerPlayer);
    const std::string row = kKeyRows[entry % static_cast<size_t>(kKeysPerPlayer)];
    return player == static_cast<size_t>(按键选择方) ? row : (player == 0 ? "1P " : "2P ") + row;
}

void 按键修改::提示(engine::Ref<engine::UIText>& line, const std::string& text) {
    if (engine::UIText* t = line.Get()) t->text = text;
}

bool 按键修改::叠放(int index) const {
    const engine::RectTransform* mine = 控件(index);
    if (!mine) return false;
    // Apart means a little air between the two (canvas units).
    constexpr float kAir = 2;
    const engine::Rect a = mine->CanvasRect();
    for (int i = 0; i < static_cast<int>(位置对应.size()); ++i) {
        const engine::RectTransform* other = 控件(i);
        if (i == index || !other || !other->gameObject()->activeInHierarchy()) continue;
        const engine::Rect b = other->CanvasRect();
        // The rectangles collide when they are less than kAir apart on both axes. If a ends at x =
        // 100, a neighbour starting at 101 collides and one starting at 102 is clear.
        if (a.x < b.x + b.width + kAir && b.x < a.x + a.width + kAir && a.y < b.y + b.height + kAir && b.y < a.y + a.height + kAir)
            return true;
    }
    return false;
}

void 按键修改::开始拖动(int index) {
    选择放缩(index);
    if (const engine::RectTransform* image = 控件(index)) {
        拖动序号 = index;
        拖动起点 = image->anchoredPosition;
    }
}

void 按键修改::放下控件(int index) {
    engine::RectTransform* image = 控件(index);
    // 拖动起点 belongs to the drag that began last, so a drop of any other control is ignored.
    if (!image || index != 拖动序号) return;
    拖动序号 = -1;
    if (!叠放(index)) {
        提示(布局提示, "");
        return;
    }
    image->anchoredPosition = 拖动起点;
    提示(布局提示, image->gameObject()->name + " 不能叠在别的按键上，已放回原处");
}

void 按键修改::设置缩放(engine::RectTransform& image, float scale) {
    // A flat UI: z carries nothing, and 1 keeps the transform invertible.
    image.transform()->localScale = {scale, scale, 1};
}

void 按键修改::显示菜单(bool shown) {
    if (返回按钮) 返回按钮->SetActive(shown);
    for (const auto& button : 菜单按钮)
        if (button) button->SetActive(shown);
}

// Does not read the record again, unlike 开1, so moves not yet saved are still on the controls when
// the panel reopens.
void 按键修改::开() {
    显示菜单(false);
    提示(布局提示, "");
    if (放缩调整) 放缩调整->SetValueWithoutNotify(0);
    放缩选中 = -1;
    if (按键) 按键->SetActive(true);
}

void 按键修改::关() {
    显示菜单(true);
    if (按键) 按键->SetActive(false);
}

void 按键修改::选择放缩(int x) {
    if (x >= 0 && (!控件(x) || static_cast<size_t>(x) >= 缩放.size())) {
        engine::Log::Warning("按键修改: 没有第 " + std::to_string(x) + " 个按键可以放缩");
        x = -1;
    }
    放缩选中 = x;
    // The slider has to match the picked control at once: 更新放缩 takes its value as the wanted
    // scale, so a leftover position would resize the control. A scale of 0.8 puts it at 0.3.
    if (x >= 0 && 放缩调整) 放缩调整->SetValueWithoutNotify(缩放[static_cast<size_t>(x)] - kSliderOffset);
}

void 按键修改::拖动控件(int index, engine::Vec2 delta) {
    engine::RectTransform* image = 控件(index);
    if (!image) return;
    engine::Rect canvas = engine::Canvas::FullRect();
    if (const engine::World* w = world()) {
        const float shown = 画面适应::可见宽度(w->input.screenSize);
        // The shown band lies in the middle of the canvas: 600 units shown out of 1000 would allow
        // x from 200 to 800.
        canvas = {(engine::Canvas::kReferenceWidth - shown) / 2, 0, shown, engine::Canvas::kReferenceHeight};
    }
    engine::Rect rect = image->CanvasRect();
    engine::Vec2 pivot{rect.x + image->pivot.x * rect.width, rect.y + image->pivot.y * rect.height};
    pivot = pivot + delta;
    // The pivot is clamped, not the edges, so part of the image may hang over the border. Overlap
    // is left to 放下控件, which lets a control be dragged across others.
    pivot.x = std::fmin(std::fmax(pivot.x, canvas.x), canvas.x + canvas.width);
    pivot.y = std::fmin(std::fmax(pivot.y, canvas.y), canvas.y + canvas.height);
    image->anchoredPosition = image->AnchoredPositionFor(pivot);
}

void 按键修改::开1() {
    显示菜单(false);
    提示(按键提示, "");
    选择修改 = -1;
    按键选择方 = 0;
    // Loads the whole record, so unsaved key changes and unsaved control moves are both replaced
    // by what is stored.
    读取();
    高亮重置();
    if (按键1) 按键1->SetActive(true);
}

void 按键修改::关1() {
    显示菜单(true);
    选择修改 = -1;
    按键选择方 = 0;
    if (按键1) 按键1->SetActive(false);
}

void 按键修改::选择修改_(int x) {
    选择修改 = 选择修改 == x ? -1 : x;
    if (选择修改 >= 0) 提示(按键提示, "");
    高亮重置();
}

void 按键修改::切换选择方() {
    按键选择方 = 按键选择方 == 0 ? 1 : 0;
    // The selection is a row number without a player; kept across the switch, it would rebind the
    // other player's entry.
    选择修改 = -1;
    高亮重置();
}

void 按键修改::读取() {
    std::shared_ptr<存档类键位> record = SaveSystem::读取键位存档();
    if (!record) return;
    位置 = record->手机键位;
    缩放 = record->手机按键缩放;
    key = record->电脑按键;
    // A short record is replaced by defaults and written back at once. The controls are placed
    // from the file before that write, so that mending the keys keeps a good layout and mending
    // the layout keeps good keys; one write carries both repairs.
    bool layoutShort = 位置.size() < static_cast<size_t>(kControlCount) || 缩放.size() < static_cast<size_t>(kControlCount);
    bool keysShort = key.size() < static_cast<size_t>(kEditedKeyCount);
    if (layoutShort) 重置();
    else 摆放控件();
    if (keysShort) 重置2();
    if (layoutShort || keysShort) 保存();
}

void 按键修改::摆放控件() {
    for (size_t i = 0; i < 位置对应.size() && i < 位置.size() && i < 缩放.size(); ++i) {
        engine::RectTransform* image = 位置对应[i].Get();
        if (!image) continue;
        engine::RectTransform* parent = 父级(*image);
        engine::Vec2 parentSpot = parent ? parent->anchoredPosition : engine::Vec2{};
        // A stored (-129, 13) under a parent at (-149, -7) gives the image (20, 20). 保存 adds the
        // same parent spot back, so the two must change together.
        image->anchoredPosition = 位置[i] - parentSpot;
        设置缩放(*image, 缩放[i]);
    }
}

void 按键修改::保存() {
    // Makes both lists long enough first, because the loop below stops at the shortest one.
    判断空(false);
    for (size_t i = 0; i < 位置对应.size() && i < 位置.size() && i < 缩放.size(); ++i) {
        engine::RectTransform* image = 位置对应[i].Get();
        if (!image) continue;
        engine::RectTransform* parent = 父级(*image);
        engine::Vec2 parentSpot = parent ? parent->anchoredPosition : engine::Vec2{};
        位置[i] = image->anchoredPosition + parentSpot;
        // Takes the image's own scale and not the layer's, so the enlargement made by 按键层尺寸 stays
        // out of the record.
        缩放[i] = image->transform()->localScale.x;
    }
    存档类键位 record;
    record.电脑按键 = key;
    record.手机键位 = 位置;
    record.手机按键缩放 = 缩放;
    SaveSystem::创建具体存档(record);
}

void 按键修改::重置() {
    放缩选中 = -1;
    if (放缩调整) 放缩调整->SetValueWithoutNotify(0);
    判断空(true);
    for (size_t i = 0; i < 位置对应.size(); ++i) {
        engine::RectTransform* image = 位置对应[i].Get();
        if (!image) continue;
        // The parent carries the default spot, so zero is the default place. 判断空 has put zeros in
        // 位置 as well; the real spots are filled in from the images by 保存.
        image->anchoredPosition = {0, 0};
        设置缩放(*image, 默认缩放(static_cast<int>(i)));
    }
}

void 按键修改::重置1() {
    // For the second player this covers entries 9 to 17; the entries after them are left alone.
    size_t first = static_cast<size_t>(kKeysPerPlayer * 按键选择方);
    for (size_t i = first; i < first + kKeysPerPlayer; ++i)
        if (i < key.size() && i < 默认.size()) key[i] = 默认[i];
    选择修改 = -1;
    高亮重置();
}

void 按键修改::重置2() {
    // Replaces the whole list, including any entries from 18 on.
    key = 默认;
    选择修改 = -1;
    高亮重置();
}

void 按键修改::判断空(bool pd) {
    size_t needed = static_cast<size_t>(kControlCount);
    // With pd true the lists are rebuilt in any case, otherwise when either is too short. Both are
    // rebuilt together, one item per control image, so their indices stay in step.
    if (!pd && 位置.size() >= needed && 缩放.size() >= needed) return;
    位置.assign(位置对应.size(), engine::Vec2{0, 0});
    缩放.clear();
    for (size_t i = 0; i < 位置对应.size(); ++i) 缩放.push_back(默认缩放(static_cast<int>(i)));
}

// Rows and labels are found by child position, so the order in which the panel is built matters.
// Nothing refreshes them per frame: code that changes key, 选择修改 or 按键选择方 while the panel is open
// has to call this.
void 按键修改::高亮重置() {
    engine::GameObject* panel = 按键1.Get();
    if (!panel) return;
    const auto& parts = panel->children();
    if (!parts.empty()) {
        const auto& rows = parts[0]->children();
        for (size_t i = 0; i < rows.size(); ++i) {
            engine::GameObject& row = *rows[i];
            if (auto* image = row.GetComponent<engine::UIImage>())
                image->color = static_cast<int>(i) == 选择修改 ? kSelectedRow : kPlainRow;
            if (row.children().size() < 2) continue;
            auto* label = row.children()[1]->GetComponent<engine::UIText>();
            if (!label) continue;
            // The same formula as in 捕获按键, so the label shows the entry that a press would change.
            // An entry beyond the list leaves the label blank.
            size_t index = i + static_cast<size_t>(kKeysPerPlayer * 按键选择方);
            label->text = index < key.size() ? 按键名称(key[index]) : "";
        }
    }
    if (parts.size() >= 3)
        if (auto* player = parts[2]->GetComponent<engine::UIText>())
            player->text = 按键选择方 == 0 ? "1P玩家" : "2P玩家";
}

void 按键修改::返回主界面() {
    if (engine::World::HasScene("主界面")) {
        if (world()) world()->LoadScene("主界面");
        return;
    }
    engine::Log::Info("按键修改: 没有主界面可以返回，退出程序");
    if (退出程序) 退出程序();
    else engine::Log::Warning("按键修改: 程序没有设置退出方式");
}

void 按键修改::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    // The working lists are not visited; Start fills them from the record or from 默认.
    visitor.Field("默认", 默认);
    visitor.Field("放缩选中", 放缩选中);
    visitor.Field("选择修改", 选择修改);
    visitor.Field("按键选择方", 按键选择方);
}
