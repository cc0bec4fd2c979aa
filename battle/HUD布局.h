#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"

namespace engine {
class GameObject;
class World;
class UIText;
}  // namespace engine
class 显示UI脚本;
class 战斗玩法宝箱脚本;

// Builds the head-up display of the battle scene in code, with placeholder art: a canvas holding
// 显示UI脚本 and every widget it draws (portraits with names and team portraits, health, white,
// energy and yellow bars, ultimate-point pips, protection frames, the action icons with their
// cooldown overlays and numbers, scroll-charge pips, combo texts, emotes, subtitles), the two
// control panels with their touch buttons, the normal-attack button and the joystick, and a
// world-space layer for the mob health bars.
//
// Everything is laid out on the canvas's visible area (HUD可视区域), anchored to its corners and
// edges, so that nothing falls off a screen narrower than 16:9. The first child of the canvas is
// that area; the scene puts its other panels there too.
class HUD布局 {
public:
    // The HUD of the battle scene in `world`; returns its script (already Instance when it is the
    // first live HUD). The chest panel and the result show are built by the functions below.
    static 显示UI脚本* 创建战斗HUD(engine::World& world);

    // The war-mode chest panel on a canvas (hidden; the director shows it).
    static 战斗玩法宝箱脚本* 创建宝箱面板(engine::GameObject* 画布);

    // The result show (`过场展示`): an image with a 贴图存储脚本 (sprites 0 "开始战斗", 1 "胜负已分",
    // 3 "胜利", 4 "失败", 5 "平局"), the word of the state it plays printed large on it, an animator with the
    // states "开始战斗", "胜负已分", "胜利", "失败", "平局" and an audio source. Hidden until shown.
    static engine::GameObject* 创建过场展示(engine::GameObject* 画布);
    // Puts sprite 贴图序号 of the show's 贴图存储脚本 on its image, shows it and plays 状态 on its
    // animator (the show is activated first), whose word it then prints. An index out of range
    // keeps the sprite.
    static void 过场展示切换(engine::GameObject* 过场展示, int 贴图序号, const std::string& 状态);
    // Shows or hides the show's image and its word.
    static void 过场展示可见(engine::GameObject* 过场展示, bool 可见);

    // The visible area of the HUD's canvas (the object the scene's panels go on), or the canvas
    // itself when it has none.
    static engine::GameObject* 可视区域(engine::GameObject* 画布);

    // Places the captions and cooldown numbers of the own and opposing action icons for the
    // device layout ("手机": captions in the icons' top part, large enough on a phone; "电脑": one
    // short word above each icon of the skill row and below each sub-skill icon, since the
    // desktop row is too narrow to hold both in an icon).
    static void 图标文字布局(显示UI脚本& HUD, const std::string& 设备类型);

    // The states of the ultimate-point animator are made for these totals.
    static constexpr int kMaxUltimatePoints = 8;

    // The backing under the action icons' captions: white text on it reads at more than 7:1 over
    // a white stage and over any tile colour.
    static constexpr engine::Color kCaptionBacking{0, 0, 0, 0.72f};
    // The alpha of the phone's touch buttons (the field shows through them).
    static constexpr float kTouchAlpha = 0.45f;

    // The largest font size up to 最大字号 at which 文本 fits a line 宽度 units wide (a generous
    // estimate of the glyphs' widths: a CJK glyph one font size, a Latin one 0.62).
    static float 适合字号(const std::string& 文本, float 宽度, float 最大字号);
};

// Keeps the own touch buttons big enough for a thumb on the screen in use. It sits on the own
// panel's button layer (every touch button of the panel but the joystick, at the panel's origin)
// and, in the phone layout, scales that layer about the origin so that the smallest shown
// button is at least kMinButtonCss CSS pixels across (as far as the buttons stay on the screen
// below the status groups; upright, HUD可视区域 gives them room of that size below the field), and
// raises the buttons' caption font so that a caption is at least kMinCaptionCss CSS pixels high.
// The buttons' positions and scales stay as laid out (the phone table or the stored layout): the
// on-screen size is derived from them. In the desktop layout the layer keeps scale 1. Set every
// frame; each change of the sizes a player gets is logged ("touch sizes of LAYER: ...").
//
// The same component on another control's layer (the pause button's) grows that control: a
// touch button is any object with a phone button script or a UIButton.
class HUD触控尺寸 : public engine::Component {
    ENGINE_COMPONENT(HUD触控尺寸)
public:
    static constexpr float kMinButtonCss = 44;
    static constexpr float kMinCaptionCss = 12;
    static constexpr float kMaxScale = 4;
    // The buttons stay this far below the visible area's top edge (the status groups).
    static constexpr float kTopClear = 190;
    static constexpr float kPhoneCaption = 20;  // the caption font in the phone layout, canvas units

    // Device pixels per CSS pixel; 0 asks the page (engine::WebHost::PixelRatio).
    float 像素比 = 0;
    // Set while the HUD lays this layer's buttons out itself (the own rows in a grid on a phone):
    // the layer keeps scale 1 and the captions stay as given.
    bool 外部排布 = false;

    // CSS pixels per canvas unit on a screen of 屏幕尺寸 device pixels.
    static float CSS每单位(engine::Vec2 屏幕尺寸, float 像素比);
    // What a player gets on screen, in CSS pixels: the smallest shown button's hit area (its
    // shorter side) and the smallest shown caption's font.
    struct 屏幕尺寸 {
        float 最小按键 = 0;
        float 最小文字 = 0;
    };
    屏幕尺寸 当前尺寸() const;

    void Update() override;

    // Every shown touchable control of the world's canvases (an object with a UIButton or a drag
    // area, and its image): its name (the opposing panel's with "敌方/" before it), its rect on the page in CSS px (from the top-left corner,
    // y down) and its image's colour, on a screen of the world's size at the pixel ratio.
    struct 触控控件 {
        std::string 名称;
        engine::Rect 矩形;
        engine::Color 颜色;
    };
    static std::vector<触控控件> 触控控件列表(const engine::World& world, float 像素比);
    // The list as one log line ("touch controls: NAME X Y W H R G B A; ...", numbers rounded).
    static std::string 触控控件说明(const std::vector<触控控件>& 控件);

private:
    float 有效像素比() const;
    // The largest layer scale at which every shown button stays on the visible area, below the
    // status groups (at most kMaxScale).
    float 最大缩放() const;
    float 已报告 = -1;
};

// Keeps its object's rect on the part of the canvas the screen shows: the whole canvas on a
// screen of 16:9 or wider, the middle band of full height on a narrower one (the canvas fits the
// screen's height), and scales the objects of 缩放对象 by the band's share of the canvas width.
// Set when it wakes and every frame.
//
// Held upright (a screen taller than wide) the field takes the 16:9 band across the top
// (engine::Camera::FieldArea) and the HUD makes use of the space below it: the status groups of
// 缩放对象 (own, then opposing) stand there in two rows at kUprightStatusScale (more where the
// names over the bars would read under 12 CSS px), and in the phone layout the controls fill what is left, the own panel
// 操作面板's touch buttons in its lower-right part and the joystick 摇杆 to their left, as large
// as the room allows. The buttons keep their arrangement (the phone table's or the stored
// layout's): the panel only moves and shrinks to fit. The landscape positions and scales of the
// panel and the joystick are kept as they were laid out and come back when the screen turns; a
// layout applied while upright becomes the one that comes back. The objects of 场地对象 follow the
// field's band the same way. Upright the team portraits' names stand beside their boxes, and the
// practice tools make one row across the top of the field's band (sideways on a phone, a grid
// above the joystick).
//
// The panels of buttons in rows (the opposing one, shown in practice and for a second player, and
// the own one in the desktop layout) stay as laid out on a wide desktop window. In the phone layout
// each becomes a grid of translucent thumb-sized buttons: sideways below the status groups at its
// side's edge (the opposing one beside the practice tools when the own touch buttons hold the
// right), upright below the status rows side by side, or as a strip over the own touch buttons.
// A desktop window taller than wide puts the rows, at their laid-out size, below the status rows
// and the pause button. The stored layout is never written: these places are derived each frame.
class HUD可视区域 : public engine::Component {
    ENGINE_COMPONENT(HUD可视区域)
public:
    std::vector<engine::Ref<engine::GameObject>> 缩放对象;
    engine::Ref<engine::GameObject> 操作面板;
    engine::Ref<engine::GameObject> 摇杆;
    // Objects that show over the field, anchored to the middle of the canvas (the result show):
    // upright they show over the field's band as over a 16:9 field, at the band's scale.
    std::vector<engine::Ref<engine::GameObject>> 场地对象;
    // The pause button's layer: upright it goes to the top-left corner of the controls' room
    // (over the field it would cover a quarter of its height).
    engine::Ref<engine::GameObject> 暂停按键;
    // The result panel: upright, while it shows, it takes the screen below the field, and the
    // status rows, the controls and the pause button stand aside.
    engine::Ref<engine::GameObject> 结算面板;
    // The pause panel: upright it stands in the room below the field, so it covers none of the band
    // (a small image over a fighter is drawn see-through), shortened to what it holds if need be.
    engine::Ref<engine::GameObject> 暂停面板;
    // The opposing control panel (its buttons in the desktop rows), and the practice tools
    // (sideways, the opposing buttons stand beside them).
    engine::Ref<engine::GameObject> 对方面板;
    engine::Ref<engine::GameObject> 辅助面板;
    // Device pixels per CSS pixel; 0 asks the page (engine::WebHost::PixelRatio).
    float 像素比 = 0;

    // Upright, the screen below the field is this colour under the HUD (the world goes on below
    // the field's floor there).
    static constexpr engine::Color kUprightBacking{0.07f, 0.08f, 0.1f, 1};
    static constexpr float kUprightStatusScale = 0.55f;
    // The reference status group's rows (portrait, bars, name, team portraits) are this high.
    static constexpr float kStatusRowHeight = 300;
    static constexpr float kUprightMargin = 16;
    // The buttons take at most this share of the width; the joystick the rest.
    static constexpr float kUprightButtonShare = 0.62f;
    // Upright, where the own touch buttons as arranged would not reach a thumb's size in the room
    // below the status rows (the smallest phones), they stand in a grid of this many columns and
    // rows at the room's lower right, each HUD触控尺寸::kMinButtonCss across and this far apart
    // (canvas units), the normal attack two cells each way in its lower right; the room above the
    // grid stays free (a fighter's own controls on the button layer, a wheel, find their place there).
    static constexpr int kCompactColumns = 4;
    static constexpr int kCompactRows = 3;
    static constexpr float kCompactGap = 8;
    // A panel of buttons in rows (the opposing side's, and the own one in the desktop layout) on a
    // phone: its buttons in a grid of this many columns, this far apart (panel units), at least
    // HUD触控尺寸::kMinButtonCss across.
    static constexpr int kGridColumns = 3;
    static constexpr float kGridStep = 106;
    // A status row without team portraits is this high.
    static constexpr float kCompactRowHeight = 230;
    // Upright, a team portrait's name stands beside it on a line this wide (status-row units).
    static constexpr float kUprightTagWidth = 300;
    // Upright, the practice tools' row is this high (44.5 CSS px on a phone 844 CSS px high), or a
    // thumb's height where that is more (the smallest phones), and its buttons this far apart.
    static constexpr float kUprightToolHeight = 57;
    static constexpr float kUprightToolGap = 8;
    // Sideways on a phone, the practice tools stand in a grid of this many columns, each button this
    // wide (tool-layer units: the caption "设置位置" fits it at the phone's caption font).
    static constexpr int kSideToolColumns = 2;
    static constexpr float kSideToolWidth = 96;

    // The visible part of the reference canvas on a screen of `屏幕尺寸` pixels.
    static engine::Rect 可见画布(engine::Vec2 屏幕尺寸);
    // The field's band on the visible part (canvas units): all of it, or upright its top.
    static engine::Rect 场地(engine::Vec2 屏幕尺寸);

    void Awake() override;
    void Update() override;
    // Lays the HUD out again at once: the team portraits' names written after this frame's layout
    // ran (a bout's line-up shown) are drawn in this frame as laid out, not at the size they were
    // written with.
    void 重新适应();

private:
    // A control's landscape placement, and the upright one last given to it.
    struct 摆放 {
        bool kept = false, placed = false;
        engine::Vec2 position, uprightPosition;
        engine::Vec3 scale, uprightScale;
    };
    void 适应();
    void 垫底(bool upright, engine::Rect field);
    void 竖放控件(engine::Rect area, float bottom);
    // Upright: the own touch buttons in the compact grid when their arrangement, sized for a thumb,
    // leaves the room (`room`: its height, `width`: what the buttons may take of it); returns the
    // grid's box on the canvas, or an empty one (the arrangement stands, the icons as laid out).
    engine::Rect 紧凑排布(engine::GameObject* panel, engine::Rect area, float room, float width);
    // The panels in rows: on a phone each in a grid of thumb-sized buttons at its side's edge
    // (sideways below the status groups, upright below the status rows, or as a strip across the
    // top of the controls' room when the own touch buttons are there too); upright on a desktop
    // the rows as they are, below the status rows. `top` is where they may start; returns where
    // the room below them starts.
    float 排按键行(bool upright, engine::Rect visible, float top);
    // Puts a panel's icons in the grid (or back) and gives it a placement.
    struct 按键行 {
        摆放 panel;
        std::vector<std::pair<engine::Ref<engine::GameObject>, 摆放>> icons;
        bool grid = false;
    };
    // Lays a panel of buttons in rows out: `columns` of them in a grid at a thumb's size (0: as
    // many as the width holds in two rows or more; below 0: the rows as they are, at their scale),
    // its top-left corner (top-right: fromRight) at `corner`. Returns the box it takes.
    engine::Rect 排成网格(按键行& rows, engine::GameObject* panel, int columns, engine::Vec2 corner, bool fromRight);
    // Puts the panel and its icons back (their captions in rows when the panel still is).
    void 还原按键行(按键行& rows, engine::GameObject* panel, bool stillRows);
    // The height of a status row (kStatusRowHeight with team portraits, else kCompactRowHeight).
    static float 行高(const engine::GameObject& group);
    // Upright, each team portrait's name stands beside it at 12 CSS px or more; sideways on it.
    void 名牌竖放(engine::GameObject& group, float scale);
    void 名牌还原(engine::GameObject& group);
    // Sideways, a name over the bars that would read under 12 CSS px in its box takes a wider one
    // from the portrait's outer edge inwards (on a phone no desktop rows lie there); otherwise, and
    // upright, the box is as laid out.
    void 名称放宽(engine::GameObject& group, bool upright);
    // A status group's team portraits (the second, the third) with their name tags, found again
    // only after an object was switched, moved under another parent, made or given up; and the
    // group's scale on the canvas, worked out again only when its placement changed.
    struct 名牌位 {
        engine::RectTransform *portrait = nullptr, *tag = nullptr;
        engine::UIText* text = nullptr;
    };
    struct 名牌组 {
        const engine::GameObject* group = nullptr;
        std::vector<名牌位> tags;
        // The name over the bars and its box.
        engine::UIText* name = nullptr;
        engine::RectTransform* nameBox = nullptr;
        bool scaled = false;
        float scale = 0;
        engine::RectTransform::PlacementWatch placement;
    };
    名牌组& 名牌组Of(engine::GameObject& group);
    float 组尺度(名牌组& tags, const engine::GameObject& group);
    std::vector<名牌组> 名牌组_;
    uint64_t 名牌开关_ = 0;
    engine::ObjectStamp 名牌对象_;
    void 放到场地(bool upright, engine::Rect field);
    // Upright with the own buttons in the compact grid, the subtitle stands at the foot of the
    // field's band (over the grid it would lie under the bottom row); else where it was laid out.
    void 字幕竖放(bool onBand, engine::Rect field);
    void 让出结算(bool upright);
    void 报告控件();
    // Upright: keeps o's placement as the landscape one unless it is still the upright one given
    // last (false: o has no rect), then gives it an upright one. 还原 puts back the landscape one.
    static bool 记下(摆放& k, engine::GameObject* o);
    static void 放下(摆放& k, engine::GameObject* o, engine::Vec2 position, engine::Vec3 scale);
    static void 还原(摆放& k, engine::GameObject* o);
    // Upright, the practice tools stand as one row across the top of the field's band (the room
    // below the field is the controls'); sideways on a phone they make a grid below `top` (the
    // status groups) clear of the joystick; on a desktop window held wide they come back as laid out.
    void 工具竖放(bool upright, engine::Rect visible, float top);
    void 工具成格(engine::GameObject& tools, engine::Rect visible, float top, engine::GameObject& stick);
    struct 工具按键 {
        engine::Ref<engine::GameObject> button;
        engine::Vec2 position, size;
        float font = 0;
        bool placed = false;
    };
    std::vector<工具按键> tools_;
    摆放 toolsPanel_;
    float css() const;
    // Upright without the own touch buttons: the pause button at the top middle of the room below
    // `top`; returns where the room below it starts.
    float 暂停居中(float top);
    // Upright, the pause panel in the room below the field; sideways, where it was laid out.
    void 暂停面板竖放(bool upright, engine::Rect visible, engine::Rect field);
    struct 面板原位 {
        bool kept = false;
        engine::Vec2 position, size;
    };
    面板原位 pausePanel_;
    摆放 panel_, stick_, pause_, subtitle_;
    按键行 ownRows_, otherRows_, compact_;
    std::vector<engine::Ref<engine::GameObject>> aside_;
    std::vector<摆放> onField_;
    int sinceReport_ = 0;
    std::string reported_;
};
