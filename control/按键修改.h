#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/UISlider.h"
#include "engine/UIText.h"

// The key and button layout editor of the scene "按键修改". Two panels share one saved record
// (the key-layout section, 存档类键位):
// - the button-layout panel (`按键`): the ten on-screen controls of the phone layout, dragged to
//   new places and scaled with a slider;
// - the key panel (`按键1`): the nine action keys of each of the two desktop players, rebound by
//   selecting a row and pressing a key.
// Nothing is stored until 保存; the write reloads the layout into the global state at once.
//
// Layout order of 位置对应, 位置 and 缩放: 0 skill one, 1 skill two, 2 ultimate, 3 substitution,
// 4 sub-skill one, 5 sub-skill two, 6 scroll, 7 summon, 8 normal attack, 9 joystick. Each control
// image sits under a parent placed at the control's default spot; a stored position is the
// image's anchored position plus its parent's, so an unmoved control stores its parent's spot.
//
// The key panel's children: the first holds the nine key rows (each an image whose second child
// is the key label), the third is the player label.
class 按键修改 : public engine::Component {
    ENGINE_COMPONENT(按键修改)
public:
    static constexpr int kControlCount = 10;
    static constexpr int kKeysPerPlayer = 9;
    static constexpr int kEditedKeyCount = 18;  // entries 0-17; the emotes 18 and 19 are kept as read
    static constexpr float kSliderOffset = 0.5f;  // slider value = scale - 0.5

    // The key rows' actions, in the order of the key list: normal attack, skill one, skill two,
    // ultimate, scroll, summon, sub-skill one, sub-skill two, substitution.
    static constexpr std::array<const char*, kKeysPerPlayer> kKeyRows = {
        "普攻", "一技能", "二技能", "奥义", "秘卷", "通灵", "子技能一", "子技能二", "替身",
    };

    // Default scales by layout index.
    static float 默认缩放(int index);
    // The name the key panel shows for a key code ("J", "7", "Space", "Keypad 1", "F5" ...).
    static std::string 按键名称(int keyCode);
    // The scale as the label shows it: whole percent followed by "%".
    static std::string 缩放百分比(float scale);

    // What leaving the editor does when there is no menu scene to return to: the application sets
    // it to stop its loop. Unset, the request is only logged.
    static inline std::function<void()> 退出程序;

    // Scene objects.
    engine::Ref<engine::GameObject> 按键;      // the button-layout panel
    engine::Ref<engine::GameObject> 按键1;     // the key panel
    engine::Ref<engine::GameObject> 返回按钮;  // hidden while a panel is open
    // The menu's buttons (返回 among them): hidden while a panel is open over them.
    std::vector<engine::Ref<engine::GameObject>> 菜单按钮;
    // The child of a control image that frames it while it is the picked one.
    static constexpr const char* k选中框 = "选中框";
    // The line under the key rows that says what a pressed key did to another row (a key is on
    // one row only: one already in use moves to the row it came from), and the line of the button
    // layout that says why a control went back (the controls never lie on each other).
    engine::Ref<engine::UIText> 按键提示;
    engine::Ref<engine::UIText> 布局提示;
    engine::Ref<engine::UIText> 放缩显示1;     // name of the selected control
    engine::Ref<engine::UIText> 放缩显示2;     // its scale
    engine::Ref<engine::UISlider> 放缩调整;    // value = scale - 0.5
    std::vector<engine::Ref<engine::RectTransform>> 位置对应;  // the draggable control images
    // The layer of the nine buttons (every control but the joystick), at the own panel's corner.
    // On a phone it grows about that corner, as the battle grows its buttons, so that the smallest
    // button is at least kMinButtonCss CSS px across, as far as the buttons stay on the canvas below
    // the panel's top row; the stored positions and scales are the same at any size.
    engine::Ref<engine::GameObject> 按键层;
    static constexpr float kMinButtonCss = 44;
    static constexpr float kMaxLayerScale = 3;
    static constexpr float kLayerTop = 872;  // canvas units from the bottom: the top row is above
    // Device pixels per CSS pixel; 0 asks the page (engine::WebHost::PixelRatio).
    float 像素比 = 0;

    std::vector<int> 默认;  // default keys (scene setting)
    std::vector<engine::Vec2> 位置;
    std::vector<float> 缩放;
    std::vector<int> key;
    int 放缩选中 = -1;
    int 选择修改 = -1;
    int 按键选择方 = 0;  // 0 first player, 1 second player

    // Button-layout panel.
    void 开();
    void 关();
    void 选择放缩(int x);
    // Moves control image `index` by a drag of `canvasDelta` canvas units, keeping its pivot (its
    // centre) on the part of the canvas the screen shows.
    void 拖动控件(int index, engine::Vec2 canvasDelta);
    // The drag of control image `index` begins or ends: dropped on another control it goes back to
    // where the drag began.
    void 开始拖动(int index);
    void 放下控件(int index);

    // Key panel.
    void 开1();
    void 关1();
    void 选择修改_(int x);
    void 切换选择方();

    // The key-layout section.
    void 读取();
    void 保存();

    // Resets.
    void 重置();   // positions and scales
    void 重置1();  // the shown player's nine keys
    void 重置2();  // every key
    void 判断空(bool pd);
    void 高亮重置();

    // Leaves the editor: the scene "主界面" when the build has one, else the application quits.
    void 返回主界面();

    void Start() override;
    void Update() override;
    void VisitFields(engine::FieldVisitor& visitor) override;

private:
    void 更新放缩();
    void 显示菜单(bool shown);
    void 按键层尺寸();
    void 捕获按键();
    // Puts every control image where 位置 and 缩放 say.
    void 摆放控件();
    // The control image i and its parent's layout, or nullptr.
    engine::RectTransform* 控件(int i) const;
    static engine::RectTransform* 父级(const engine::RectTransform& image);
    static void 设置缩放(engine::RectTransform& image, float scale);
    // Whether control image `index` lies on (or touches) another shown control image.
    bool 叠放(int index) const;
    void 提示(engine::Ref<engine::UIText>& line, const std::string& text);
    // The name of key entry `entry` for the lines: its row, with the player before it when it is
    // not the shown player's.
    std::string 行名(size_t entry) const;
    int 拖动序号 = -1;
    engine::Vec2 拖动起点;
};
