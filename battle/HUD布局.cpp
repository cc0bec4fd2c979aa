#include "battle/HUD布局.h"

#include <algorithm>
#include <cstdio>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "battle/显示UI脚本.h"
#include "battle/战斗玩法宝箱脚本.h"
#include "fighter/贴图存储脚本.h"
#include "control/手机按键脚本.h"
#include "control/手机普攻脚本.h"
#include "control/手机操作布局.h"
#include "control/手机点按脚本.h"
#include "engine/Application.h"
#include "engine/AnimationClip.h"
#include "engine/Animator.h"
#include "engine/AudioSource.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/SpriteView.h"
#include "engine/UIButton.h"
#include "engine/UIDragArea.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"
#include "engine/WebHost.h"
#include "engine/World.h"
#include "state/全局管理脚本.h"

ENGINE_REGISTER_COMPONENT(HUD可视区域);
ENGINE_REGISTER_COMPONENT(HUD触控尺寸);

namespace {

using engine::Color;
using engine::GameObject;
using engine::UIImage;
using engine::UIText;
using engine::Vec2;

const Color kBarBack{0.08f, 0.08f, 0.1f, 0.85f};
const Color kHealth{0.2f, 0.85f, 0.3f, 1};
const Color kWhiteTrail{1, 1, 1, 0.9f};
const Color kEnergy{0.25f, 0.6f, 1, 1};
const Color kYellow{1, 0.85f, 0.15f, 1};
const Color kOverlay{0, 0, 0, 0.6f};
const Color kPortrait{0.55f, 0.5f, 0.62f, 1};
// Icons stay narrower than the 100 units between the desktop rows' slots at scale 1.1.
constexpr float kIcon = 90;
// Placeholder art prints an image's label; " " prints nothing (the HUD writes its own captions).
const char* const kNoLabel = " ";

// The desktop skill rows hang beside the status group: the row's centre lies this far in from
// the visible area's side edge and this far below its top edge (mirrored for the opposing side).
constexpr float kDesktopRowInset = 365;
constexpr float kDesktopRowDrop = 230;
// The phone joystick's centre lies this far in from the visible area's left and bottom edges.
constexpr Vec2 kStickInset{300, 260};
// The own panel's pivot from the visible area's lower-right corner.
constexpr Vec2 kOwnPanelInset{200, 260};
// The combo text's centre from its status group's top corner.
constexpr float kComboInset = 690;
constexpr float kComboDrop = -175;
// The own panel's child that holds its touch buttons (all but the joystick).
const char* const kButtonLayer = "触控按键层";
const char* const kOpposingPanel = "敌方UI面板";

// The icon objects of a control panel: its children, and those of its button layer.
std::vector<GameObject*> 面板图标对象(GameObject* panel) {
    std::vector<GameObject*> out;
    for (const auto& child : panel->children()) {
        if (child->name != kButtonLayer) {
            out.push_back(child.get());
            continue;
        }
        for (const auto& icon : child->children()) out.push_back(icon.get());
    }
    return out;
}

// Caption of each action icon: the phone's (in the icon) and the desktop's (one word, beside it).
struct 图标名称 {
    const char* 对象 = nullptr;
    const char* 手机 = nullptr;
    const char* 电脑 = nullptr;
};
constexpr 图标名称 kIconCaptions[] = {
    {"通灵图标", "通灵", "灵"},       {"秘卷图标", "秘卷", "卷"},       {"替身图标", "替身", "替"},
    {"一技能图标", "一技能", "一"},   {"二技能图标", "二技能", "二"},   {"奥义图标", "奥义", "奥"},
    {"子技能一图标", "子技一", "子一"}, {"子技能二图标", "子技二", "子二"}, {"普攻图标", "普攻", "攻"},
};

// Places an action icon's caption and cooldown number: in rows (one word above the icon, below a
// sub-skill icon, for the rows' small scale) or in the icon's top part at 字号 (a touch button).
void 图标名称布局(GameObject* icon, bool rows, float 字号) {
    for (const 图标名称& caption : kIconCaptions) {
        if (icon->name != caption.对象) continue;
        const bool below = rows && (icon->name == "子技能一图标" || icon->name == "子技能二图标");
        for (const auto& child : icon->children()) {
            auto* rect = child->GetComponent<engine::RectTransform>();
            auto* text = child->GetComponent<UIText>();
            if (!rect || !text) continue;
            if (child->name == "名称") {
                text->text = rows ? caption.电脑 : caption.手机;
                // Rows: 24 canvas units at the rows' scale (0.45 x 1.1) beside the icon.
                text->fontSize = rows ? 48 : 字号;
                rect->anchor = {0.5f, rows ? (below ? 0.0f : 1.0f) : 1.0f};
                rect->anchoredPosition = {0, rows ? (below ? -30.0f : 30.0f) : -16.0f};
                rect->size = {kIcon, rows ? 56.0f : 字号 + 4};
            } else if (child->name == "冷却文本") {
                text->fontSize = rows ? 56 : kIcon * 0.45f;
                rect->anchoredPosition = {0, rows ? 0.0f : -10.0f};
            }
        }
    }
}

GameObject* 控件(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size) {
    GameObject* o = parent->CreateChild(name);
    auto* rect = o->AddComponent<engine::RectTransform>();
    rect->anchor = anchor;
    rect->anchoredPosition = position;
    rect->size = size;
    return o;
}

UIImage* 图片(GameObject* o, const std::string& sprite, Color color, bool catchesPointers = false) {
    auto* image = o->AddComponent<UIImage>();
    image->sprite = sprite;
    image->color = color;
    image->raycastTarget = catchesPointers;
    return image;
}

UIImage* 图片控件(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size,
                  const std::string& sprite, Color color) {
    return 图片(控件(parent, name, anchor, position, size), sprite, color);
}

UIText* 文字(GameObject* o, const std::string& text, float fontSize, Color color = Color::White(), int alignment = 0) {
    auto* label = o->AddComponent<UIText>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = color;
    label->alignment = alignment;
    return label;
}

UIText* 文字控件(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size,
                 const std::string& text, float fontSize, Color color = Color::White(), int alignment = 0) {
    return 文字(控件(parent, name, anchor, position, size), text, fontSize, color, alignment);
}

// An icon's caption along its top edge, on a dark backing that keeps it readable over any tile
// colour and any stage.
void 添加图标名称(GameObject* icon, const std::string& text, float width) {
    GameObject* label = 控件(icon, "名称", {0.5f, 1}, {0, -16}, {width, 24});
    图片(label, "", HUD布局::kCaptionBacking)->label = kNoLabel;
    文字(label, text, HUD触控尺寸::kPhoneCaption);
}

// A portrait that prints a name (its sprite, on placeholder art) prints it through a caption of
// its own, which 显示UI脚本 fits to the box; the image itself prints nothing.
void 添加名牌(UIImage* portrait) {
    portrait->label = kNoLabel;
    const Vec2 box = portrait->GetComponent<engine::RectTransform>()->size;
    文字控件(portrait->gameObject(), "名牌", {0.5f, 0.5f}, {0, 0}, {box.x, box.y * 0.5f}, "", 24);
}

engine::ClipPtr 片段(const std::string& name, float length, bool loop) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = name;
    clip->length = length;
    clip->loop = loop;
    return clip;
}

engine::Animator* 动画器(GameObject* o, const std::vector<engine::ClipPtr>& clips, const std::string& entry) {
    auto* animator = o->AddComponent<engine::Animator>();
    animator->SetClips(clips);
    animator->defaultState = entry;
    return animator;
}

// A bar: a dark back, then the fills drawn over it in order. Returns the fills.
std::vector<UIImage*> 条(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size,
                         const std::vector<std::pair<std::string, Color>>& fills) {
    GameObject* back = 控件(parent, name + "底", anchor, position, {size.x + 8, size.y + 8});
    图片(back, "", kBarBack);
    std::vector<UIImage*> out;
    for (const auto& [fillName, color] : fills) {
        UIImage* fill = 图片控件(back, fillName, {0.5f, 0.5f}, {0, 0}, size, "", color);
        out.push_back(fill);
    }
    return out;
}

// The widgets of one side's status group (portrait, bars, points, combo), mirrored for the
// opposing side: `dir` is 1 on the left edge and -1 on the right.
struct 状态控件 {
    UIImage *头像 = nullptr, *头像2 = nullptr, *头像3 = nullptr, *叉2 = nullptr, *叉3 = nullptr, *血条 = nullptr, *白条 = nullptr, *能量条 = nullptr;
    UIText *名称 = nullptr, *连击文本 = nullptr;
    engine::Animator *奥义点 = nullptr, *保护值显示框 = nullptr;
    GameObject* 摸头 = nullptr;
};

状态控件 创建状态面板(GameObject* group, float dir) {
    状态控件 w{};
    const float ax = dir > 0 ? 0.0f : 1.0f;
    auto x = [dir](float v) { return v * dir; };

    w.头像 = 图片控件(group, "角色头像", {ax, 1}, {x(100), -100}, {150, 150}, "头像", kPortrait);
    w.名称 = 文字控件(group, "角色名称", {ax, 1}, {x(100), -197}, {220, 46}, "", 36);
    // The team portraits 110 apart, so that the names printed on them (up to eight letters) stay apart.
    w.头像2 = 图片控件(group, "角色头像2", {ax, 1}, {x(55), -260}, {70, 70}, "", kPortrait);
    w.头像3 = 图片控件(group, "角色头像3", {ax, 1}, {x(165), -260}, {70, 70}, "", kPortrait);
    w.叉2 = 图片控件(w.头像2->gameObject(), "战败红叉", {0.5f, 0.5f}, {0, 0}, {70, 70}, "败", {0.9f, 0.1f, 0.1f, 0.75f});
    w.叉3 = 图片控件(w.头像3->gameObject(), "战败红叉", {0.5f, 0.5f}, {0, 0}, {70, 70}, "败", {0.9f, 0.1f, 0.1f, 0.75f});
    w.叉2->label = w.叉3->label = kNoLabel;  // red over the portrait, whose name stays readable
    for (UIImage* small : {w.头像2, w.头像3}) 添加名牌(small);
    for (UIImage* small : {w.头像2, w.头像3, w.叉2, w.叉3}) small->gameObject()->SetActive(false);

    // The protection frame sits behind the health bar and shows as a coloured rim.
    GameObject* frame = 控件(group, "保护值显示框", {ax, 1}, {x(520), -70}, {660, 62});
    图片(frame, "", Color::Clear());
    w.保护值显示框 = 动画器(frame, {片段("无保护", 0.5f, true), 片段("黄保护", 0.5f, true), 片段("红保护", 0.5f, true)},
                            "无保护");
    std::vector<UIImage*> health = 条(group, "血条", {ax, 1}, {x(520), -70}, {620, 40},
                                      {{"白条", kWhiteTrail}, {"血条", kHealth}});
    w.白条 = health[0];
    w.血条 = health[1];
    w.能量条 = 条(group, "能量条", {ax, 1}, {x(490), -118}, {560, 18}, {{"能量条", kEnergy}})[0];
    w.能量条->SetFillAmount(0);
    // Fighters give the bar a sprite of its own; at 18 units high its printed name could not be read.
    w.能量条->label = kNoLabel;

    GameObject* points = 控件(group, "奥义点", {ax, 1}, {x(400), -160}, {400, 44});
    std::vector<engine::ClipPtr> pointStates;
    for (int total = 1; total <= HUD布局::kMaxUltimatePoints; ++total)
        for (int current = 0; current <= total; ++current)
            pointStates.push_back(片段("奥义点" + std::to_string(current) + "_" + std::to_string(total), 0.5f, true));
    w.奥义点 = 动画器(points, pointStates, "奥义点0_4");
    for (int k = 0; k < HUD布局::kMaxUltimatePoints; ++k) {
        float slot = -175 + 50.0f * static_cast<float>(k);
        UIImage* pip = 图片控件(points, "点" + std::to_string(k + 1), {0.5f, 0.5f}, {x(slot), 0}, {38, 38}, "",
                                {0.25f, 0.2f, 0.2f, 0.9f});
        pip->gameObject()->SetActive(k < 4);  // the base total until a fighter is bound
    }

    // Below the inner end of the bars, beside the points: high above where the fighters stand and
    // clear of the desktop skill row under the points.
    w.连击文本 = 文字控件(group, "连击文本", {ax, 1}, {x(kComboInset), kComboDrop}, {220, 70}, "", 56);
    动画器(w.连击文本->gameObject(), {片段("连击文本静止", 0.1f, true), 片段("连击文本动画", 0.3f, false)}, "连击文本静止");

    w.摸头 = 控件(group, "摸头", {ax, 1}, {x(230), -40}, {90, 60});
    图片(w.摸头, "摸头", {1, 0.6f, 0.75f, 1})->SetEnabled(false);
    动画器(w.摸头, {片段("空闲", 0.5f, true), 片段("摸头", 1.2f, false)}, "空闲");
    return w;
}

// One action icon of a control panel, drawn in this order: the icon, its yellow bar (empty) along
// its bottom edge, the waiting team-mate's portrait (hidden; the scroll and summon slots), the
// cooldown overlay (hidden), the caption and the cooldown number (empty).
struct 图标控件 {
    UIImage* 图标 = nullptr;
    UIImage* 冷却图层 = nullptr;
    UIImage* 黄条 = nullptr;
    UIImage* 位头像 = nullptr;
    UIText* 冷却文本 = nullptr;
};

图标控件 创建图标(GameObject* panel, const std::string& name, const std::string& sprite, Vec2 position, float size,
                  Color color, bool cooldown, bool yellow, const std::string& portrait = "") {
    图标控件 w{};
    GameObject* icon = 控件(panel, name, {0.5f, 0.5f}, position, {size, size});
    w.图标 = 图片(icon, sprite, color, true);
    w.图标->label = kNoLabel;
    if (yellow) {
        w.黄条 = 图片控件(icon, "黄条", {0.5f, 0}, {0, 6}, {size - 10, 10}, "", kYellow);
        w.黄条->SetFillAmount(0);
    }
    if (!portrait.empty()) {
        w.位头像 = 图片控件(icon, portrait, {0.5f, 0.5f}, {0, 0}, {size, size}, "", kPortrait);
        w.位头像->label = kNoLabel;
        w.位头像->gameObject()->SetActive(false);
    }
    if (cooldown) {
        GameObject* overlay = icon->CreateChild("冷却图层");
        w.冷却图层 = 图片(overlay, "", kOverlay);
        overlay->SetActive(false);
    }
    for (const 图标名称& caption : kIconCaptions)
        if (name == caption.对象) 添加图标名称(icon, caption.手机, size);
    if (cooldown) w.冷却文本 = 文字控件(icon, "冷却文本", {0.5f, 0.5f}, {0, -10}, {size, 48}, "", size * 0.45f);
    return w;
}

// Everything of one control panel. The positions are the phone layout's for the own panel and the
// desktop rows for the opposing one (the HUD lays the own panel out again at start).
struct 面板控件 {
    图标控件 一技能, 二技能, 奥义, 普攻, 替身, 秘卷, 通灵, 子技能一, 子技能二;
    std::vector<UIImage*> 充能点;
    UIImage *秘卷位头像 = nullptr, *通灵位头像 = nullptr;
};

面板控件 创建控制面板(GameObject* panel, bool phone) {
    auto at = [phone](Vec2 onPhone, Vec2 onDesktop) { return phone ? onPhone : onDesktop; };
    面板控件 w;
    w.通灵 = 创建图标(panel, "通灵图标", "通灵", at({-34, 297}, {-250, 0}), kIcon, {0.75f, 0.55f, 0.35f, 1}, true, false,
                      "通灵位头像");
    w.秘卷 = 创建图标(panel, "秘卷图标", "秘卷", at({-34, 215}, {-150, 0}), kIcon, {0.6f, 0.5f, 0.85f, 1}, true, true,
                      "秘卷位头像");
    w.替身 = 创建图标(panel, "替身图标", "替身", at({-253, -7}, {-50, 0}), kIcon, {0.45f, 0.6f, 0.75f, 1}, true, false);
    w.一技能 = 创建图标(panel, "一技能图标", "一技能", at({-149, -7}, {50, 0}), kIcon, {0.85f, 0.45f, 0.3f, 1}, true, true);
    w.二技能 = 创建图标(panel, "二技能图标", "二技能", at({-139, 100}, {150, 0}), kIcon, {0.85f, 0.6f, 0.25f, 1}, true, true);
    w.奥义 = 创建图标(panel, "奥义图标", "奥义", at({-34, 123}, {250, 0}), kIcon, {0.8f, 0.3f, 0.55f, 1}, true, true);
    w.子技能一 = 创建图标(panel, "子技能一图标", "子技能一", at({-224, 110}, {50, -100}), kIcon,
                          {0.55f, 0.75f, 0.4f, 1}, false, false);
    w.子技能二 = 创建图标(panel, "子技能二图标", "子技能二", at({-140, 186}, {150, -100}), kIcon,
                          {0.4f, 0.7f, 0.55f, 1}, false, false);
    w.子技能一.图标->gameObject()->SetActive(false);
    w.子技能二.图标->gameObject()->SetActive(false);

    // The normal-attack icon with its yellow bar. The own panel's is the round button, made by the
    // caller.
    if (!phone) w.普攻 = 创建图标(panel, "普攻图标", "普攻", {350, 0}, kIcon, {0.85f, 0.3f, 0.25f, 1}, false, true);

    // The charge pips: a column along the scroll icon's right edge, clear of its caption and number.
    GameObject* scroll = w.秘卷.图标->gameObject();
    for (int k = 0; k < 3; ++k) {
        UIImage* pip = 图片控件(scroll, "充能点" + std::to_string(k + 1), {1, 0.5f}, {-10, 24 - 24.0f * static_cast<float>(k)},
                                {14, 14}, "", {0.5f, 0.5f, 0.5f, 1});
        pip->gameObject()->SetActive(false);
        w.充能点.push_back(pip);
    }
    w.秘卷位头像 = w.秘卷.位头像;
    w.通灵位头像 = w.通灵.位头像;
    return w;
}

void 绑定状态(显示UI脚本& h, const 状态控件& s, bool own) {
    (own ? h.己方角色头像 : h.敌方角色头像) = s.头像;
    (own ? h.己方角色名称 : h.敌方角色名称) = s.名称;
    (own ? h.己方角色头像2 : h.敌方角色头像2) = s.头像2;
    (own ? h.己方角色头像3 : h.敌方角色头像3) = s.头像3;
    (own ? h.己方角色血条 : h.敌方角色血条) = s.血条;
    (own ? h.己方角色白条 : h.敌方角色白条) = s.白条;
    (own ? h.己方角色能量条 : h.敌方角色能量条) = s.能量条;
    (own ? h.己方奥义点 : h.敌方奥义点) = s.奥义点;
    (own ? h.己方保护值显示框 : h.敌方保护值显示框) = s.保护值显示框;
    (own ? h.己方摸头 : h.敌方摸头) = s.摸头;
    (own ? h.己方连击文本 : h.敌方连击文本) = s.连击文本;
}

void 绑定面板(显示UI脚本& h, const 面板控件& p, bool own) {
    auto set = [](engine::Ref<UIImage>& icon, engine::Ref<UIImage>& overlay, engine::Ref<UIText>& text,
                  const 图标控件& w) {
        icon = w.图标;
        overlay = w.冷却图层;
        text = w.冷却文本;
    };
    if (own) {
        set(h.己方一技能图标, h.己方一技能冷却图层, h.己方一技能冷却文本, p.一技能);
        set(h.己方二技能图标, h.己方二技能冷却图层, h.己方二技能冷却文本, p.二技能);
        set(h.己方奥义图标, h.己方奥义冷却图层, h.己方奥义冷却文本, p.奥义);
        set(h.己方替身图标, h.己方替身冷却图层, h.己方替身冷却文本, p.替身);
        set(h.己方秘卷图标, h.己方秘卷冷却图层, h.己方秘卷冷却文本, p.秘卷);
        set(h.己方通灵图标, h.己方通灵冷却图层, h.己方通灵冷却文本, p.通灵);
        h.己方一技能黄条 = p.一技能.黄条;
        h.己方二技能黄条 = p.二技能.黄条;
        h.己方奥义黄条 = p.奥义.黄条;
        h.己方秘卷黄条 = p.秘卷.黄条;
        h.己方普攻图标 = p.普攻.图标;
        h.己方普攻黄条 = p.普攻.黄条;
        h.己方子技能一图标 = p.子技能一.图标;
        h.己方子技能二图标 = p.子技能二.图标;
        for (UIImage* pip : p.充能点) h.己方秘卷充能点.emplace_back(pip);
        h.秘卷位头像 = p.秘卷位头像;
        h.通灵位头像 = p.通灵位头像;
    } else {
        set(h.敌方一技能图标, h.敌方一技能冷却图层, h.敌方一技能冷却文本, p.一技能);
        set(h.敌方二技能图标, h.敌方二技能冷却图层, h.敌方二技能冷却文本, p.二技能);
        set(h.敌方奥义图标, h.敌方奥义冷却图层, h.敌方奥义冷却文本, p.奥义);
        set(h.敌方替身图标, h.敌方替身冷却图层, h.敌方替身冷却文本, p.替身);
        set(h.敌方秘卷图标, h.敌方秘卷冷却图层, h.敌方秘卷冷却文本, p.秘卷);
        set(h.敌方通灵图标, h.敌方通灵冷却图层, h.敌方通灵冷却文本, p.通灵);
        h.敌方一技能黄条 = p.一技能.黄条;
        h.敌方二技能黄条 = p.二技能.黄条;
        h.敌方奥义黄条 = p.奥义.黄条;
        h.敌方秘卷黄条 = p.秘卷.黄条;
        h.敌方普攻图标 = p.普攻.图标;
        h.敌方普攻黄条 = p.普攻.黄条;
        h.敌方子技能一图标 = p.子技能一.图标;
        h.敌方子技能二图标 = p.子技能二.图标;
        for (UIImage* pip : p.充能点) h.敌方秘卷充能点.emplace_back(pip);
    }
}

手机操作布局::面板图标 触控图标(const 面板控件& p, bool withNormalAttack) {
    手机操作布局::面板图标 icons;
    icons.一技能 = p.一技能.图标->gameObject();
    icons.二技能 = p.二技能.图标->gameObject();
    icons.奥义 = p.奥义.图标->gameObject();
    icons.替身 = p.替身.图标->gameObject();
    icons.秘卷 = p.秘卷.图标->gameObject();
    icons.通灵 = p.通灵.图标->gameObject();
    icons.子技能一 = p.子技能一.图标->gameObject();
    icons.子技能二 = p.子技能二.图标->gameObject();
    if (withNormalAttack && p.普攻.图标) icons.普攻 = p.普攻.图标->gameObject();
    return icons;
}

}  // namespace

显示UI脚本* HUD布局::创建战斗HUD(engine::World& world) {
    GameObject* canvasObject = world.CreateObject("战斗HUD");
    canvasObject->AddComponent<engine::Canvas>()->sortingOrder = 10;
    auto* hud = canvasObject->AddComponent<显示UI脚本>();

    // The visible area first: every group below hangs from its edges.
    GameObject* area = 控件(canvasObject, "可视区域", {0.5f, 0.5f}, {0, 0},
                            {engine::Canvas::kReferenceWidth, engine::Canvas::kReferenceHeight});
    area->AddComponent<HUD可视区域>();
    // The joystick's place is measured across the area sideways (a battle may start upright).
    const engine::Vec2 screen = world.input.screenSize;
    const float areaWidth =
        HUD可视区域::可见画布(engine::Camera::Upright(screen) ? engine::Vec2{screen.y, screen.x} : screen).width;

    // Status groups on the two top corners, each laid out on a reference-size rect hung by its
    // corner, which the area shrinks on screens narrower than 16:9 (the bars keep clear of the
    // timer in the middle).
    GameObject* ownStatus = 控件(area, "己方状态面板", {0, 1}, {0, 0},
                                 {engine::Canvas::kReferenceWidth, engine::Canvas::kReferenceHeight});
    GameObject* otherStatus = 控件(area, "敌方状态面板", {1, 1}, {0, 0},
                                   {engine::Canvas::kReferenceWidth, engine::Canvas::kReferenceHeight});
    ownStatus->GetComponent<engine::RectTransform>()->pivot = {0, 1};
    otherStatus->GetComponent<engine::RectTransform>()->pivot = {1, 1};
    area->GetComponent<HUD可视区域>()->缩放对象 = {ownStatus, otherStatus};
    状态控件 own = 创建状态面板(ownStatus, 1);
    状态控件 other = 创建状态面板(otherStatus, -1);
    绑定状态(*hud, own, true);
    绑定状态(*hud, other, false);
    hud->己方状态面板 = ownStatus;
    hud->敌方状态面板 = otherStatus;
    hud->战败红叉 = {own.叉2, own.叉3, other.叉2, other.叉3};
    UIImage* mark = 图片控件(ownStatus, "己方至高标", {0, 1}, {36, -36}, {56, 56}, "至高", {1, 0.8f, 0.2f, 1});
    mark->SetEnabled(false);
    hud->己方至高标 = mark;

    // Control panels: zero-size anchors, so their icons sit at their local positions. The own
    // panel hangs from the bottom-right corner; the opposing one from the top-right corner, its
    // desktop row beside the opposing status group (the own desktop row mirrors it on the left).
    GameObject* ownPanel = 控件(area, "己方UI面板", {1, 0}, {-kOwnPanelInset.x, kOwnPanelInset.y}, {0, 0});
    // The own touch buttons on a layer at the panel's origin, which grows them on a small screen;
    // the joystick, at the far side of the screen, hangs from the panel itself.
    GameObject* ownButtons = 控件(ownPanel, kButtonLayer, {0.5f, 0.5f}, {0, 0}, {0, 0});
    ownButtons->AddComponent<HUD触控尺寸>();
    GameObject* otherPanel = 控件(area, kOpposingPanel, {1, 1}, {-kDesktopRowInset, -kDesktopRowDrop}, {0, 0});
    otherPanel->transform()->localScale = {0.45f, 0.45f, 1};
    面板控件 ownIcons = 创建控制面板(ownButtons, true);
    面板控件 otherIcons = 创建控制面板(otherPanel, false);
    for (const 图标控件* icon : {&otherIcons.通灵, &otherIcons.秘卷, &otherIcons.替身, &otherIcons.一技能,
                                 &otherIcons.二技能, &otherIcons.奥义, &otherIcons.子技能一, &otherIcons.子技能二})
        icon->图标->transform()->localScale = {1.1f, 1.1f, 1};
    绑定面板(*hud, ownIcons, true);
    绑定面板(*hud, otherIcons, false);
    hud->己方UI面板 = ownPanel;
    hud->敌方UI面板 = otherPanel;
    手机操作布局::添加面板按键(触控图标(ownIcons, false), "己方");
    手机操作布局::添加面板按键(触控图标(otherIcons, true), "敌方");
    GameObject* normalAttack = 手机操作布局::创建普攻按键(ownButtons, "己方普攻", "己方", {-10, -40}, 140);
    hud->己方普攻 = normalAttack;
    normalAttack->GetComponent<UIImage>()->label = kNoLabel;
    添加图标名称(normalAttack, "普攻", 100);
    hud->己方普攻图标 = normalAttack->GetComponent<UIImage>();
    UIImage* normalBar = 图片控件(normalAttack, "黄条", {0.5f, 0}, {0, 10}, {100, 10}, "", kYellow);
    normalBar->SetFillAmount(0);
    hud->己方普攻黄条 = normalBar;
    // The joystick near the lower-left corner of the screen the battle starts on.
    hud->虚拟摇杆 = 手机操作布局::创建虚拟摇杆(
        ownPanel, {-(areaWidth - kOwnPanelInset.x - kStickInset.x), kStickInset.y - kOwnPanelInset.y});
    area->GetComponent<HUD可视区域>()->操作面板 = ownPanel;
    area->GetComponent<HUD可视区域>()->对方面板 = otherPanel;
    area->GetComponent<HUD可视区域>()->摇杆 = hud->虚拟摇杆;

    // The subtitle along the bottom edge, below the result panel's buttons.
    hud->字幕显示文本 = 文字控件(area, "字幕", {0.5f, 0}, {0, 40}, {1400, 64}, "", 44);

    // Mob health bars live in the world, under one layer at the origin.
    GameObject* barLayer = world.CreateObject("血条层");
    hud->血条层 = barLayer->transform();
    return hud;
}

float HUD布局::适合字号(const std::string& 文本, float 宽度, float 最大字号) {
    float em = 0;
    for (size_t i = 0; i < 文本.size();) {
        const auto c = static_cast<unsigned char>(文本[i]);
        i += c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        em += c < 0x80 ? (c == ' ' ? 0.3f : 0.62f) : 1.0f;
    }
    return em > 0 && 宽度 > 0 ? std::min(最大字号, 宽度 / em) : 最大字号;
}

engine::GameObject* HUD布局::可视区域(engine::GameObject* 画布) {
    if (!画布) return nullptr;
    auto* area = 画布->GetComponentInChildren<HUD可视区域>(true);
    return area ? area->gameObject() : 画布;
}

void HUD布局::图标文字布局(显示UI脚本& HUD, const std::string& 设备类型) {
    const bool desktop = 设备类型 == "电脑";
    if (!desktop && 设备类型 != "手机") return;
    // The phone's touch buttons lie over the field: translucent there, so a fighter behind them
    // stays in sight; the desktop rows are opaque.
    if (GameObject* own = HUD.己方UI面板.Get())
        for (GameObject* icon : 面板图标对象(own))
            if (auto* image = icon->GetComponent<UIImage>(); image && image->raycastTarget && image->color.a > 0)
                image->color.a = desktop ? 1.0f : kTouchAlpha;
    for (engine::GameObject* panel : {HUD.己方UI面板.Get(), HUD.敌方UI面板.Get()}) {
        if (!panel) continue;
        // The opposing panel keeps its desktop rows in both layouts.
        const bool rows = desktop || panel == HUD.敌方UI面板.Get();
        for (GameObject* icon : 面板图标对象(panel)) 图标名称布局(icon, rows, HUD触控尺寸::kPhoneCaption);
    }
}

// ---- touch sizes ---------------------------------------------------------------------------------

namespace {

bool 是触控按键(const GameObject& o) {
    return o.GetComponent<手机按键脚本>() || o.GetComponent<手机点按脚本>() || o.GetComponent<手机普攻脚本>() ||
           o.GetComponent<engine::UIButton>();
}

// The shown touch buttons of the layer with their hit rect's shorter side at layer scale 1, and
// their caption texts.
template <class Visit>
void 遍历按键(const GameObject& layer, Visit visit) {
    for (const auto& icon : layer.children()) {
        if (!icon->activeSelf()) continue;
        bool button = 是触控按键(*icon);
        for (const auto& child : icon->children())
            if (child->name == "按键" && 是触控按键(*child)) button = true;
        if (!button) continue;
        const auto* rect = icon->GetComponent<engine::RectTransform>();
        if (!rect) continue;
        const engine::Vec3 scale = icon->transform()->localScale;
        const float side = std::min(std::fabs(rect->size.x * scale.x), std::fabs(rect->size.y * scale.y));
        UIText* caption = nullptr;
        for (const auto& child : icon->children())
            if (child->name == "名称" && child->activeSelf()) caption = child->GetComponent<UIText>();
        visit(side, std::fabs(scale.y), caption);
    }
}

bool 手机布局() {
    const 全局管理脚本* global = 全局管理脚本::Instance.Get();
    return global && global->设备显示类型 == "手机";
}

}  // namespace

float HUD触控尺寸::CSS每单位(engine::Vec2 屏幕尺寸, float 像素比) {
    return engine::Canvas::ScaleFor(屏幕尺寸) / (像素比 > 0 ? 像素比 : 1);
}

float HUD触控尺寸::有效像素比() const { return 像素比 > 0 ? 像素比 : engine::WebHost::PixelRatio(); }

HUD触控尺寸::屏幕尺寸 HUD触控尺寸::当前尺寸() const {
    屏幕尺寸 out;
    const engine::World* w = world();
    const GameObject* layer = gameObject();
    if (!w || !layer) return out;
    const float css = CSS每单位(w->input.screenSize, 有效像素比());
    // The layer's and its parents' scales as drawn.
    const float layerScale = engine::RectTransform::CanvasScaleOf(*layer).y;
    float button = 0, caption = 0;
    遍历按键(*layer, [&](float side, float iconScale, UIText* text) {
        const float b = side * layerScale * css;
        button = button == 0 ? b : std::min(button, b);
        if (text) {
            const float t = text->fontSize * iconScale * layerScale * css;
            caption = caption == 0 ? t : std::min(caption, t);
        }
    });
    out.最小按键 = button;
    out.最小文字 = caption;
    return out;
}

float HUD触控尺寸::最大缩放() const {
    const engine::World* w = world();
    GameObject* layer = gameObject();
    if (!w || !layer) return 1;
    // The buttons grow about the layer's origin; each must stay on the visible area and below the
    // status groups at its top.
    const engine::Rect visible = HUD可视区域::可见画布(w->input.screenSize);
    const float left = visible.x, right = visible.x + visible.width, bottom = 0;
    const float top = visible.height - kTopClear;
    const float current = std::max(std::fabs(layer->transform()->localScale.x), 1e-3f);
    const engine::Rect here = engine::RectTransform::CanvasRectOf(*layer);
    const engine::Vec2 origin{here.x + here.width / 2, here.y + here.height / 2};
    float most = kMaxScale;
    auto limit = [&](float corner, float edge, float from) {
        const float reach = (corner - from) / current;  // at layer scale 1
        if (reach > 1e-3f && edge > from) most = std::min(most, (edge - from) / reach);
        if (reach < -1e-3f && edge < from) most = std::min(most, (edge - from) / reach);
    };
    for (const auto& icon : layer->children()) {
        if (!icon->activeSelf() || !icon->GetComponent<UIImage>()) continue;
        const engine::Rect r = engine::RectTransform::CanvasRectOf(*icon);
        limit(r.x + r.width, right, origin.x);
        limit(r.x, left, origin.x);
        limit(r.y + r.height, top, origin.y);
        limit(r.y, bottom, origin.y);
    }
    return most;
}

void HUD触控尺寸::Update() {
    Component::Update();
    const engine::World* w = world();
    GameObject* layer = gameObject();
    if (!w || !layer) return;
    const bool phone = 手机布局();
    if (!phone || 外部排布) {
        layer->transform()->localScale = {1, 1, 1};
        return;
    }
    float scale = 1;
    const float css = CSS每单位(w->input.screenSize, 有效像素比());
    // The panel's own scale (1 in the phone layouts) and the canvas above it.
    const float above = layer->parent() ? engine::RectTransform::CanvasScaleOf(*layer->parent()).y : 1;
    if (css > 0 && above > 0) {
        float smallest = 0;
        遍历按键(*layer, [&](float side, float, UIText*) { smallest = smallest == 0 ? side : std::min(smallest, side); });
        if (smallest > 0) scale = std::clamp(kMinButtonCss / (smallest * above * css), 1.0f, std::max(1.0f, 最大缩放()));
    }
    layer->transform()->localScale = {scale, scale, 1};
    if (css > 0 && above > 0) {
        // Captions: the phone size, or larger where the screen shows it under the minimum.
        遍历按键(*layer, [&](float, float iconScale, UIText* text) {
            if (!text || iconScale <= 0) return;
            text->fontSize = std::max(kPhoneCaption, kMinCaptionCss / (iconScale * scale * above * css));
            if (auto* rect = text->GetComponent<engine::RectTransform>()) rect->size.y = text->fontSize + 4;
        });
    }
    // What the player gets, once per change (the browser's test reads it from the console).
    const 屏幕尺寸 now = 当前尺寸();
    const float key = now.最小按键 * 1000 + now.最小文字;
    if (std::fabs(key - 已报告) > 0.5f) {
        已报告 = key;
        engine::Log::Info("touch sizes of " + layer->name + ": smallest button " + std::to_string(now.最小按键) + " css px, smallest caption " +
                          std::to_string(now.最小文字) + " css px, button scale " + std::to_string(scale));
    }
}

std::vector<HUD触控尺寸::触控控件> HUD触控尺寸::触控控件列表(const engine::World& world, float 像素比) {
    std::vector<触控控件> out;
    const engine::Vec2 screen = world.input.screenSize;
    const float ratio = 像素比 > 0 ? 像素比 : 1;
    for (engine::Canvas* canvas : engine::Canvas::ActiveCanvases(world)) {
        if (!canvas->isActiveAndEnabled()) continue;
        for (GameObject* o : canvas->ObjectsInDrawOrder()) {
            auto* button = o->GetComponent<engine::UIButton>();
            auto* drag = o->GetComponent<engine::UIDragArea>();
            const bool takes = (button && button->isActiveAndEnabled()) || (drag && drag->isActiveAndEnabled());
            auto* image = o->GetComponent<UIImage>();
            if (!takes || !image || !image->isActiveAndEnabled() || !image->raycastTarget) continue;
            const engine::Rect r = image->CanvasRect();
            const Vec2 low = engine::Canvas::CanvasToScreen({r.x, r.y}, screen);
            const Vec2 high = engine::Canvas::CanvasToScreen({r.x + r.width, r.y + r.height}, screen);
            std::string name = o->name == "按键" && o->parent() ? o->parent()->name + "/按键" : o->name;
            // The opposing side's buttons carry the same names as the own ones.
            for (const GameObject* up = o->parent(); up; up = up->parent())
                if (up->name == kOpposingPanel) name = "敌方/" + name;
            out.push_back({name, {low.x / ratio, (screen.y - high.y) / ratio, (high.x - low.x) / ratio, (high.y - low.y) / ratio},
                           image->color});
        }
    }
    return out;
}

std::string HUD触控尺寸::触控控件说明(const std::vector<触控控件>& 控件) {
    auto number = [](float v) {
        char text[32];
        std::snprintf(text, sizeof text, "%.1f", static_cast<double>(v));
        return std::string(text);
    };
    std::string out = "touch controls:";
    for (size_t i = 0; i < 控件.size(); ++i) {
        const 触控控件& c = 控件[i];
        out += (i ? "; " : " ") + c.名称;
        for (float v : {c.矩形.x, c.矩形.y, c.矩形.width, c.矩形.height}) out += " " + number(v);
        for (float v : {c.颜色.r, c.颜色.g, c.颜色.b, c.颜色.a})
            out += " " + std::to_string(static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)));
    }
    return out;
}

// ---- visible area --------------------------------------------------------------------------------

engine::Rect HUD可视区域::可见画布(engine::Vec2 屏幕尺寸) {
    const float scale = engine::Canvas::ScaleFor(屏幕尺寸);
    const float width = std::min(engine::Canvas::kReferenceWidth, 屏幕尺寸.x / scale);
    return {(engine::Canvas::kReferenceWidth - width) / 2, 0, width, engine::Canvas::kReferenceHeight};
}

void HUD可视区域::Awake() {
    Component::Awake();
    适应();
}

void HUD可视区域::Update() {
    Component::Update();
    // The layout is only seen (and touched): a run that draws nothing keeps the one it started with.
    if (engine::Application::drawsNothing) return;
    适应();
    报告控件();
}

void HUD可视区域::报告控件() {
    // The browser's test reads what a thumb gets from the console: the touchable controls, twice a
    // second while they change.
    if (!手机布局() || ++sinceReport_ < 30) return;
    sinceReport_ = 0;
    const engine::World* w = world();
    if (!w) return;
    std::string line = HUD触控尺寸::触控控件说明(HUD触控尺寸::触控控件列表(*w, engine::WebHost::PixelRatio()));
    if (line == reported_) return;
    reported_ = line;
    engine::Log::Info(line);
}

engine::Rect HUD可视区域::场地(engine::Vec2 屏幕尺寸) {
    const engine::Rect visible = 可见画布(屏幕尺寸);
    if (!engine::Camera::Upright(屏幕尺寸)) return visible;
    const float height = std::min(visible.height, visible.width * 9 / 16);
    return {visible.x, visible.height - height, visible.width, height};
}

void HUD可视区域::适应() {
    auto* rect = GetComponent<engine::RectTransform>();
    const engine::World* w = world();
    if (!rect || !w) return;
    const engine::Vec2 screen = w->input.screenSize;
    const engine::Rect visible = 可见画布(screen);
    rect->anchor = {0.5f, 0.5f};
    rect->anchoredPosition = {0, 0};
    rect->size = {visible.width, visible.height};
    const bool upright = engine::Camera::Upright(screen);
    const float scale = upright ? kUprightStatusScale : visible.width / engine::Canvas::kReferenceWidth;
    const engine::Rect field = 场地(screen);
    // Upright, the rows below the field: own first, opposing under it (each hangs by its top corner).
    float drop = upright ? field.height : 0, tallest = 0;
    for (const auto& o : 缩放对象) {
        if (!o) continue;
        o->transform()->localScale = {scale, scale, 1};
        if (auto* group = o->GetComponent<engine::RectTransform>()) group->anchoredPosition = {0, -drop};
        if (o->activeSelf()) tallest = std::max(tallest, 行高(*o) * scale);
        if (upright && o->activeSelf()) drop += 行高(*o) * scale;
        if (upright) 名牌竖放(*o, scale);
        else 名牌还原(*o);
    }
    // Below the status groups (sideways: their compact height at the top; upright: their rows).
    float top = visible.height - (upright ? drop : tallest);
    工具竖放(upright, visible, top);
    const bool touch = upright && 手机布局() && 摇杆 && 摇杆->activeSelf();
    // Upright without the own touch buttons (rows only), the pause button heads the room.
    if (upright && !touch) top = 暂停居中(top);
    top = 排按键行(upright, visible, top);
    if (touch) {
        竖放控件({visible.x, 0, visible.width, visible.height}, top);
    } else {
        还原(panel_, 操作面板.Get());
        还原(stick_, 摇杆.Get());
        if (!upright) 还原(pause_, 暂停按键.Get());
    }
    放到场地(upright, field);
    让出结算(upright);
    垫底(upright, field);
}

void HUD可视区域::垫底(bool upright, engine::Rect field) {
    // An image of the area itself, drawn under everything on it: no fill, and upright a rectangle
    // over the part below the field (image units: the area from -0.5 to 0.5 each way).
    auto* image = GetComponent<UIImage>();
    if (!image) {
        image = gameObject()->AddComponent<UIImage>();
        image->raycastTarget = false;
        image->label = kNoLabel;
        image->SetFillAmount(0);
    }
    image->sketch.clear();
    if (upright && field.y > 0) {
        const float top = field.y / std::max(field.y + field.height, 1.0f) - 0.5f;
        image->sketch.push_back(engine::SketchPart::Disc({0, (top - 0.5f) / 2}, {0.5f, (top + 0.5f) / 2}, kUprightBacking, 0,
                                                         engine::ShapeKind::Rectangle));
    }
}

namespace {
bool 仍是竖放(const engine::RectTransform& r, const engine::Transform& t, Vec2 position, engine::Vec3 scale) {
    return r.anchoredPosition.x == position.x && r.anchoredPosition.y == position.y && t.localScale.x == scale.x;
}
}  // namespace

bool HUD可视区域::记下(摆放& k, GameObject* o) {
    auto* r = o ? o->GetComponent<engine::RectTransform>() : nullptr;
    if (!r) return false;
    if (k.placed && 仍是竖放(*r, *o->transform(), k.uprightPosition, k.uprightScale)) return true;
    // Moved by someone else: its new place is the landscape one, and so is its scale unless that
    // is still the one given here (a layout that only moves it).
    const bool ownScale = k.placed && k.kept && o->transform()->localScale.x == k.uprightScale.x;
    k.kept = true;
    k.position = r->anchoredPosition;
    if (!ownScale) k.scale = o->transform()->localScale;
    return true;
}

void HUD可视区域::放下(摆放& k, GameObject* o, Vec2 position, engine::Vec3 scale) {
    o->GetComponent<engine::RectTransform>()->anchoredPosition = position;
    o->transform()->localScale = scale;
    k.placed = true;
    k.uprightPosition = position;
    k.uprightScale = scale;
}

void HUD可视区域::还原(摆放& k, GameObject* o) {
    auto* r = o ? o->GetComponent<engine::RectTransform>() : nullptr;
    // Only what is still where the upright layout put it goes back.
    if (r && k.placed && k.kept && 仍是竖放(*r, *o->transform(), k.uprightPosition, k.uprightScale)) {
        r->anchoredPosition = k.position;
        o->transform()->localScale = k.scale;
    }
    k = {};
}

void HUD可视区域::让出结算(bool upright) {
    GameObject* result = 结算面板.Get();
    const bool showing = upright && result && result->activeInHierarchy();
    if (showing && aside_.empty()) {
        std::vector<GameObject*> others{操作面板.Get(), 对方面板.Get(), 暂停按键.Get()};
        for (const auto& o : 缩放对象) others.push_back(o.Get());
        for (GameObject* o : others) {
            if (!o || !o->activeSelf()) continue;
            o->SetActive(false);
            aside_.emplace_back(o);
        }
    } else if (!showing && !aside_.empty()) {
        for (const auto& o : aside_)
            if (o) o->SetActive(true);
        aside_.clear();
    }
}

void HUD可视区域::放到场地(bool upright, engine::Rect field) {
    onField_.resize(场地对象.size());
    const float scale = field.width / engine::Canvas::kReferenceWidth;
    const float middle = field.y + field.height / 2 - engine::Canvas::kReferenceHeight / 2;
    for (size_t i = 0; i < 场地对象.size(); ++i) {
        摆放& k = onField_[i];
        GameObject* o = 场地对象[i].Get();
        if (!upright) {
            还原(k, o);
            continue;
        }
        // Where it lies over a 16:9 field, over the band.
        if (!记下(k, o)) continue;
        放下(k, o, {k.position.x * scale, middle + k.position.y * scale}, {k.scale.x * scale, k.scale.y * scale, k.scale.z});
    }
}

void HUD可视区域::竖放控件(engine::Rect area, float top) {
    GameObject* panel = 操作面板.Get();
    GameObject* stick = 摇杆.Get();
    auto* panelRect = panel ? panel->GetComponent<engine::RectTransform>() : nullptr;
    auto* stickRect = stick ? stick->GetComponent<engine::RectTransform>() : nullptr;
    if (!panelRect || !stickRect) return;
    // What someone else laid out since (or before the first turn) is the landscape placement.
    记下(panel_, panel);
    记下(stick_, stick);

    // The shown buttons' box in the panel's own units.
    const engine::Rect origin = engine::RectTransform::CanvasRectOf(*panel);
    const float panelScale = std::max(std::fabs(engine::RectTransform::CanvasScaleOf(*panel).x), 1e-3f);
    float left = 1e9f, right = -1e9f, low = 1e9f, high = -1e9f;
    for (GameObject* icon : 面板图标对象(panel)) {
        if (icon == stick || !icon->activeSelf() || !icon->GetComponent<UIImage>()) continue;
        const engine::Rect r = engine::RectTransform::CanvasRectOf(*icon);
        left = std::min(left, (r.x - origin.x) / panelScale);
        right = std::max(right, (r.x + r.width - origin.x) / panelScale);
        low = std::min(low, (r.y - origin.y) / panelScale);
        high = std::max(high, (r.y + r.height - origin.y) / panelScale);
    }
    if (!(right > left) || !(high > low)) return;
    const float m = kUprightMargin;
    const float room = std::max(top - 2 * m, 1.0f);
    const float scale = std::min({1.0f, room / (high - low), kUprightButtonShare * area.width / (right - left)});
    // The buttons' box in the lower-right corner (the panel hangs from the area's lower-right corner).
    const engine::Vec2 at{area.x + area.width - m - right * scale, m - low * scale};
    放下(panel_, panel, {at.x - (area.x + area.width), at.y - area.y}, {scale, scale, 1});
    // The joystick: a square in the rest of the width, level with the buttons' middle.
    const float buttonsLeft = at.x + left * scale;
    const float side = std::max(std::min(buttonsLeft - area.x - 2 * m, room), 1.0f);
    const float size = std::max(stickRect->size.x, 1.0f);
    const engine::Vec2 centre{area.x + m + side / 2, std::clamp(at.y + (low + high) / 2 * scale, m + side / 2, std::max(m + side / 2, top - m - side / 2))};
    放下(stick_, stick, {(centre.x - at.x) / scale, (centre.y - at.y) / scale}, {side / size / scale, side / size / scale, 1});

    // The pause button above the joystick, in the corner of the controls' room.
    if (GameObject* pause = 暂停按键.Get(); pause && 记下(pause_, pause)) {
        const float middleX = area.x + area.width / 2;
        放下(pause_, pause, {area.x + m + side / 2 - middleX, top - m - engine::Canvas::kReferenceHeight}, pause_.scale);
    }
}

namespace {
// What an object and its shown descendants draw, on the canvas.
engine::Rect 绘制外框(GameObject& o) {
    float left = 1e9f, right = -1e9f, low = 1e9f, high = -1e9f;
    auto add = [&](const engine::Component* c) {
        const engine::Rect r = engine::RectTransform::CanvasRectOf(*c->gameObject());
        left = std::min(left, r.x);
        right = std::max(right, r.x + r.width);
        low = std::min(low, r.y);
        high = std::max(high, r.y + r.height);
    };
    for (const UIImage* image : o.GetComponentsInChildren<UIImage>(false)) add(image);
    for (const UIText* text : o.GetComponentsInChildren<UIText>(false)) add(text);
    if (right < left) return {};
    return {left, low, right - left, high - low};
}
}  // namespace

float HUD可视区域::暂停居中(float top) {
    GameObject* pause = 暂停按键.Get();
    if (!pause || !记下(pause_, pause)) return top;
    放下(pause_, pause, {0, top - kUprightMargin - engine::Canvas::kReferenceHeight}, pause_.scale);
    const engine::Rect box = 绘制外框(*pause);
    return box.height > 0 ? box.y : top;
}

void HUD可视区域::工具竖放(bool upright, engine::Rect visible, float top) {
    GameObject* tools = 辅助面板.Get();
    if (!tools) return;
    // Sideways on a phone the joystick holds the lower-left corner, where the column would stand.
    GameObject* stick = 摇杆.Get();
    const bool sideways = !upright && 手机布局() && stick && stick->activeInHierarchy();
    if (!(upright || sideways) || !tools->activeInHierarchy()) {
        for (工具按键& t : tools_) {
            GameObject* b = t.button.Get();
            auto* r = b ? b->GetComponent<engine::RectTransform>() : nullptr;
            if (!r || !t.placed) continue;
            r->anchoredPosition = t.position;
            r->size = t.size;
            if (auto* text = b->GetComponentInChildren<UIText>(true)) {
                text->fontSize = t.font;
                if (auto* tr = text->GetComponent<engine::RectTransform>()) tr->size = t.size;
            }
        }
        tools_.clear();
        还原(toolsPanel_, tools);
        return;
    }
    std::vector<GameObject*> buttons;
    for (engine::UIButton* b : tools->GetComponentsInChildren<engine::UIButton>(true)) buttons.push_back(b->gameObject());
    if (buttons.empty() || !记下(toolsPanel_, tools)) return;
    if (tools_.size() != buttons.size()) {
        tools_.clear();
        for (GameObject* b : buttons) {
            auto* r = b->GetComponent<engine::RectTransform>();
            auto* text = b->GetComponentInChildren<UIText>(true);
            if (!r) continue;
            tools_.push_back({b, r->anchoredPosition, r->size, text ? text->fontSize : 0, true});
        }
    }
    const float m = kUprightMargin, g = kUprightToolGap;
    if (sideways) {
        工具成格(*tools, visible, top, *stick);
        return;
    }
    const auto n = static_cast<float>(tools_.size());
    const float width = (visible.width - 2 * m - (n - 1) * g) / n;
    for (size_t i = 0; i < tools_.size(); ++i) {
        工具按键& t = tools_[i];
        GameObject* b = t.button.Get();
        auto* r = b ? b->GetComponent<engine::RectTransform>() : nullptr;
        if (!r) continue;
        r->size = {width, kUprightToolHeight};
        r->anchoredPosition = {static_cast<float>(i) * (width + g), 0};
        if (auto* text = b->GetComponentInChildren<UIText>(true)) {
            text->fontSize = HUD布局::适合字号(text->text, width * 0.85f, std::min(t.font, kUprightToolHeight * 0.5f));
            if (auto* tr = text->GetComponent<engine::RectTransform>()) tr->size = r->size;
        }
    }
    // The row's top-left corner at the band's top-left corner.
    auto* rect = tools->GetComponent<engine::RectTransform>();
    if (!rect) return;
    放下(toolsPanel_, tools, rect->anchoredPosition, toolsPanel_.scale);
    const engine::Rect box = 绘制外框(*tools);
    if (box.width <= 0) return;
    const Vec2 delta{visible.x + m - box.x, visible.height - m - (box.y + box.height)};
    放下(toolsPanel_, tools, rect->anchoredPosition + delta, toolsPanel_.scale);
}

void HUD可视区域::工具成格(GameObject& tools, engine::Rect visible, float top, GameObject& stick) {
    // The buttons keep their height (the layer grows them to a thumb's size) and narrow to what
    // their captions need, kSideToolColumns to a row, from the first one down.
    const float g = kUprightToolGap;
    for (size_t i = 0; i < tools_.size(); ++i) {
        工具按键& t = tools_[i];
        GameObject* b = t.button.Get();
        auto* r = b ? b->GetComponent<engine::RectTransform>() : nullptr;
        if (!r) continue;
        const auto column = static_cast<float>(i % kSideToolColumns), row = static_cast<float>(i / kSideToolColumns);
        r->size = {kSideToolWidth, t.size.y};
        r->anchoredPosition = {kSideToolWidth / 2 + column * (kSideToolWidth + g), -row * (t.size.y + g)};
        if (auto* text = b->GetComponentInChildren<UIText>(true)) {
            text->fontSize = HUD布局::适合字号(text->text, kSideToolWidth * 0.85f, t.font);
            if (auto* tr = text->GetComponent<engine::RectTransform>()) tr->size = r->size;
        }
    }
    auto* rect = tools.GetComponent<engine::RectTransform>();
    if (!rect) return;
    放下(toolsPanel_, &tools, rect->anchoredPosition, toolsPanel_.scale);
    const engine::Rect box = 绘制外框(tools);
    if (box.width <= 0) return;
    // Below the status groups at the left edge, above the joystick's pad; where the stored layout
    // puts the pad higher than the grid reaches, the grid stands right of the pad instead.
    const float m = kUprightMargin;
    const engine::Rect pad = engine::RectTransform::CanvasRectOf(stick);
    float left = visible.x + m;
    const bool clearAbove = top - m - box.height >= pad.y + pad.height + m;
    const bool clearBeside = left + box.width + m <= pad.x;
    if (!clearAbove && !clearBeside) left = pad.x + pad.width + m;
    放下(toolsPanel_, &tools, rect->anchoredPosition + Vec2{left - box.x, top - m - (box.y + box.height)}, toolsPanel_.scale);
}

float HUD可视区域::css() const {
    const engine::World* w = world();
    if (!w) return 1;
    return HUD触控尺寸::CSS每单位(w->input.screenSize, 像素比 > 0 ? 像素比 : engine::WebHost::PixelRatio());
}

float HUD可视区域::排按键行(bool upright, engine::Rect visible, float top) {
    GameObject* own = 操作面板.Get();
    GameObject* other = 对方面板.Get();
    const bool phone = 手机布局();
    // The own panel is in rows while the joystick is hidden (the desktop layout).
    const bool ownTouch = 摇杆 && 摇杆->activeSelf();
    const bool ownRows = own && own->activeSelf() && !ownTouch;
    const bool otherRows = other && other->activeSelf();
    GameObject* ownLayer = nullptr;
    if (own)
        for (const auto& child : own->children())
            if (child->name == kButtonLayer) ownLayer = child.get();
    auto* ownSizes = ownLayer ? ownLayer->GetComponent<HUD触控尺寸>() : nullptr;
    if (ownSizes) ownSizes->外部排布 = phone && ownRows;
    // A desktop window held sideways keeps its rows where they were laid out.
    if (!phone && !upright) {
        还原按键行(ownRows_, own, !ownTouch);
        还原按键行(otherRows_, other, true);
        return top;
    }
    if (!ownRows) 还原按键行(ownRows_, own, false);
    if (!otherRows) 还原按键行(otherRows_, other, true);

    const float m = kUprightMargin;
    const float left = visible.x + m, right = visible.x + visible.width - m;
    float below = top;
    if (phone) {
        // Sideways: the own rows at the left edge, the opposing ones at the right edge, or beside
        // the practice tools at the left when the own touch buttons hold the right. Upright: side
        // by side below the status rows, or a strip across the top of the controls' room.
        float from = left;
        if (GameObject* tools = 辅助面板.Get(); tools && tools->activeInHierarchy() && !upright)
            for (UIImage* image : tools->GetComponentsInChildren<UIImage>(false))
                from = std::max(from, image->CanvasRect().x + image->CanvasRect().width + m);
        if (ownRows) 排成网格(ownRows_, own, kGridColumns, {left, top - m}, false);
        if (otherRows) {
            const bool strip = upright && !ownRows;
            const int columns = strip ? 0 : kGridColumns;
            const engine::Rect box =
                排成网格(otherRows_, other, columns, {ownRows || upright ? (ownRows ? right : left) : from, top - m}, ownRows);
            if (strip) below = box.y;
        }
        return below;
    }
    // A tall desktop window: the rows as laid out, below the status rows, the own then the opposing.
    if (ownRows) below = 排成网格(ownRows_, own, -1, {left, below - m}, false).y;
    if (otherRows) below = 排成网格(otherRows_, other, -1, {right, below - m}, true).y;
    return top;
}

namespace {

// The grid's slots, row by row.
constexpr const char* kGridOrder[] = {"一技能图标", "二技能图标", "奥义图标", "替身图标", "秘卷图标",
                                      "通灵图标", "子技能一图标", "子技能二图标", "普攻图标"};
constexpr int kGridSlots = static_cast<int>(std::size(kGridOrder));

int 网格位(const std::string& name) {
    for (int i = 0; i < kGridSlots; ++i)
        if (name == kGridOrder[i]) return i;
    return -1;
}

// What a panel draws: its shown icons with what they hold, on the canvas.
engine::Rect 面板外框(GameObject* panel) {
    float left = 1e9f, right = -1e9f, low = 1e9f, high = -1e9f;
    auto add = [&](const GameObject& o) {
        if (!o.GetComponent<UIImage>() && !o.GetComponent<UIText>()) return;
        const engine::Rect r = engine::RectTransform::CanvasRectOf(o);
        left = std::min(left, r.x);
        right = std::max(right, r.x + r.width);
        low = std::min(low, r.y);
        high = std::max(high, r.y + r.height);
    };
    for (GameObject* icon : 面板图标对象(panel)) {
        if (!icon->activeSelf() || !icon->GetComponent<UIImage>()) continue;
        add(*icon);
        for (const auto& child : icon->children())
            if (child->activeSelf()) add(*child);
    }
    if (right < left) return {};
    return {left, low, right - left, high - low};
}

}  // namespace

engine::Rect HUD可视区域::排成网格(按键行& rows, GameObject* panel, int columns, Vec2 corner, bool fromRight) {
    auto* rect = panel ? panel->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect || !记下(rows.panel, panel)) return {};
    const float landscapeScale = std::max(std::fabs(rows.panel.scale.x), 1e-3f);
    float scale = landscapeScale;
    const bool grid = columns >= 0;
    if (grid) {
        // The icons in their slots, each icon at its own scale.
        const float panelScale = std::max(std::fabs(engine::RectTransform::CanvasScaleOf(*panel).x), 1e-3f);
        const float cssPerUnit = css();
        float side = 0;
        std::vector<GameObject*> icons;
        for (GameObject* icon : 面板图标对象(panel)) {
            if (网格位(icon->name) < 0 || !icon->GetComponent<UIImage>()) continue;
            icons.push_back(icon);
            const engine::Rect r = engine::RectTransform::CanvasRectOf(*icon);
            const float s = std::min(r.width, r.height) / panelScale;
            if (icon->activeSelf() && s > 0) side = side == 0 ? s : std::min(side, s);
        }
        if (side > 0 && cssPerUnit > 0) scale = std::max(landscapeScale, HUD触控尺寸::kMinButtonCss * 1.005f / (side * cssPerUnit));
        if (columns == 0) {
            // A strip: two rows or more, as few as the visible width allows.
            const float room = 可见画布(world()->input.screenSize).width - 2 * kUprightMargin;
            const int fits = std::max(1, static_cast<int>((room - side * scale) / (kGridStep * scale)) + 1);
            const int lines = std::max(2, (kGridSlots + fits - 1) / fits);
            columns = (kGridSlots + lines - 1) / lines;
        }
        for (GameObject* icon : icons) {
            auto it = std::find_if(rows.icons.begin(), rows.icons.end(), [&](const auto& e) { return e.first.Get() == icon; });
            if (it == rows.icons.end()) {
                rows.icons.emplace_back(icon, 摆放{});
                it = rows.icons.end() - 1;
            }
            if (!记下(it->second, icon)) continue;
            const int slot = 网格位(icon->name);
            放下(it->second, icon, {kGridStep * static_cast<float>(slot % columns), -kGridStep * static_cast<float>(slot / columns)},
                 it->second.scale);
            // Over the field, translucent like the own touch buttons.
            if (auto* image = icon->GetComponent<UIImage>(); image && image->color.a > 0) image->color.a = HUD布局::kTouchAlpha;
            const float iconScale = std::max(std::fabs(it->second.scale.y), 1e-3f);
            图标名称布局(icon, false, std::max(HUD触控尺寸::kPhoneCaption, HUD触控尺寸::kMinCaptionCss / (iconScale * scale * cssPerUnit)));
        }
        rows.grid = true;
    }
    // The panel at its scale, moved so that its box's corner lies on `corner`.
    放下(rows.panel, panel, rect->anchoredPosition, {scale, scale, rows.panel.scale.z});
    const engine::Rect box = 面板外框(panel);
    const Vec2 at{fromRight ? box.x + box.width : box.x, box.y + box.height};
    放下(rows.panel, panel, rect->anchoredPosition + Vec2{corner.x - at.x, corner.y - at.y}, {scale, scale, rows.panel.scale.z});
    return {box.x + corner.x - at.x, box.y + corner.y - at.y, box.width, box.height};
}

void HUD可视区域::还原按键行(按键行& rows, GameObject* panel, bool stillRows) {
    还原(rows.panel, panel);
    for (auto& [icon, k] : rows.icons) {
        还原(k, icon.Get());
        if (!rows.grid || !icon) continue;
        // Back in rows (the desktop's, opaque), or taken over by the phone layout, which sets its own.
        if (auto* image = icon->GetComponent<UIImage>(); image && image->color.a > 0 && stillRows) image->color.a = 1;
        if (stillRows) 图标名称布局(icon.Get(), true, HUD触控尺寸::kPhoneCaption);
    }
    rows.icons.clear();
    rows.grid = false;
}

float HUD可视区域::行高(const GameObject& group) {
    for (const auto& child : group.children())
        if (child->name == "角色头像2" && child->activeSelf()) return kStatusRowHeight;
    return kCompactRowHeight;
}

namespace {
// The team portraits of a status group (the second, the third) with their name tags; the group's
// pivot tells its side (1: the left edge, -1: the right).
struct 名牌位 {
    engine::RectTransform *portrait = nullptr, *tag = nullptr;
    UIText* text = nullptr;
};
std::vector<名牌位> 名牌列表(GameObject& group) {
    std::vector<名牌位> out;
    for (const auto& child : group.children()) {
        if (child->name != "角色头像2" && child->name != "角色头像3") continue;
        名牌位 p;
        p.portrait = child->GetComponent<engine::RectTransform>();
        for (const auto& sub : child->children())
            if (sub->name == "名牌") {
                p.tag = sub->GetComponent<engine::RectTransform>();
                p.text = sub->GetComponent<UIText>();
            }
        if (p.portrait && p.tag && p.text) out.push_back(p);
    }
    return out;
}
float 方向(const GameObject& group) {
    const auto* r = group.GetComponent<engine::RectTransform>();
    return r && r->pivot.x > 0.5f ? -1.0f : 1.0f;
}
// The team portraits' boxes and their places (status-row units from the group's top corner).
constexpr float kTeamBox = 70, kTeamFirst = 55, kTeamSecond = 165, kTagGap = 8;
}  // namespace

void HUD可视区域::名牌竖放(GameObject& group, float scale) {
    const float dir = 方向(group);
    const float least = HUD触控尺寸::kMinCaptionCss / std::max(scale * css(), 1e-3f);
    int i = 0;
    for (const 名牌位& p : 名牌列表(group)) {
        // [box][name]  [box][name]: each name on a line of its own beside its box.
        const float x = kTeamFirst + static_cast<float>(i++) * (kTeamBox + 2 * kTagGap + kUprightTagWidth + kTagGap);
        p.portrait->anchoredPosition.x = dir * x;
        p.tag->anchoredPosition = {dir * (kTeamBox / 2 + kTagGap + kUprightTagWidth / 2), 0};
        p.tag->size = {kUprightTagWidth, std::max(kTeamBox / 2, least + 8)};
        p.text->alignment = dir > 0 ? -1 : 1;
        p.text->fontSize = HUD布局::适合字号(p.text->text, kUprightTagWidth * 0.95f, std::max(24.0f, least));
        p.text->SetEnabled(true);
    }
}

void HUD可视区域::名牌还原(GameObject& group) {
    const float dir = 方向(group);
    int i = 0;
    for (const 名牌位& p : 名牌列表(group)) {
        p.portrait->anchoredPosition.x = dir * (i++ == 0 ? kTeamFirst : kTeamSecond);
        p.tag->anchoredPosition = {0, 0};
        p.tag->size = {kTeamBox, kTeamBox / 2};
        p.text->alignment = 0;
        p.text->fontSize = HUD布局::适合字号(p.text->text, kTeamBox * 0.95f, 24);
        // A name too small to read on this screen is left out: the box shows the fighter's head.
        const float least = HUD触控尺寸::kMinCaptionCss /
                            std::max(std::fabs(engine::RectTransform::CanvasScaleOf(group).y) * css(), 1e-3f);
        p.text->SetEnabled(p.text->fontSize >= least - 0.01f);
    }
}

战斗玩法宝箱脚本* HUD布局::创建宝箱面板(engine::GameObject* 画布) {
    if (!画布) return nullptr;
    GameObject* panel = 控件(画布, "群战宝箱面板", {0.5f, 0.5f}, {0, 0},
                             {engine::Canvas::kReferenceWidth, engine::Canvas::kReferenceHeight});
    // Dark enough that its yellow coins read 4.5:1 over a white stage.
    图片(panel, "", {0, 0, 0, 0.8f}, true);
    auto* chest = panel->AddComponent<战斗玩法宝箱脚本>();
    chest->名称文本列表.resize(4);
    chest->描述文本列表.resize(4);
    chest->按钮列表.resize(4);
    for (int i = 0; i < 3; ++i) {
        GameObject* card = 控件(panel, "选项" + std::to_string(i + 1), {0.5f, 0.5f},
                                {-420 + 420.0f * static_cast<float>(i), 20}, {360, 420});
        图片(card, "", {0.22f, 0.2f, 0.3f, 0.95f}, true);
        chest->按钮列表[static_cast<size_t>(i)] = card->AddComponent<engine::UIButton>();
        chest->名称文本列表[static_cast<size_t>(i)] = 文字控件(card, "名称", {0.5f, 1}, {0, -70}, {340, 70}, "", 48, kYellow);
        chest->描述文本列表[static_cast<size_t>(i)] = 文字控件(card, "描述", {0.5f, 0.5f}, {0, -30}, {340, 60}, "", 40);
    }
    chest->名称文本列表[3] = 文字控件(panel, "宝箱标题", {0.5f, 0.5f}, {0, 330}, {800, 90}, "", 64);
    GameObject* refresh = 控件(panel, "刷新", {0.5f, 0.5f}, {0, -290}, {320, 150});
    图片(refresh, "", {0.2f, 0.45f, 0.8f, 1}, true);
    chest->按钮列表[3] = refresh->AddComponent<engine::UIButton>();
    文字(refresh->CreateChild("文字"), "刷新（3金币）", 40);
    chest->描述文本列表[3] = 文字控件(panel, "刷新提示", {0.5f, 0.5f}, {0, -400}, {600, 50}, "", 40);
    文字控件(panel, "金币", {0.5f, 0.5f}, {330, -290}, {160, 60}, "金币：", 40, kYellow, 1);
    chest->金币数量文本 = 文字控件(panel, "金币数量", {0.5f, 0.5f}, {490, -290}, {160, 60}, "0", 40, kYellow, -1);
    panel->SetActive(false);
    return chest;
}

engine::GameObject* HUD布局::创建过场展示(engine::GameObject* 画布) {
    if (!画布) return nullptr;
    // Above the middle: the result panel's portraits, reward and buttons come below it.
    GameObject* show = 控件(画布, "过场展示", {0.5f, 0.5f}, {0, 100}, {900, 200});
    // Placeholder art: the picture's word, large, across the banner (in place of the printed name).
    图片(show, "开始战斗", {0.95f, 0.85f, 0.55f, 1})->label = kNoLabel;  // opaque: the battle does not show through
    文字控件(show, "文字", {0.5f, 0.5f}, {0, 0}, {900, 220}, "开始战斗", 130, {0.45f, 0.08f, 0.05f, 1});
    auto* store = show->AddComponent<贴图存储脚本>();
    // Entries 1 (the result is in), 3 (win), 4 (loss) and 5 (draw) are the ones the battle end shows.
    store->贴图 = {"开始战斗", "胜负已分", "开始战斗", "胜利", "失败", "平局"};
    动画器(show,
           {片段("开始战斗", 2, false), 片段("胜负已分", 2, false), 片段("胜利", 1, true), 片段("失败", 1, true),
            片段("平局", 1, true)},
           "开始战斗");
    show->AddComponent<engine::AudioSource>()->clip = "开始战斗";
    show->SetActive(false);
    if (auto* area = 画布->GetComponentInChildren<HUD可视区域>(true)) area->场地对象.emplace_back(show);
    return show;
}

void HUD布局::过场展示切换(engine::GameObject* 过场展示, int 贴图序号, const std::string& 状态) {
    if (!过场展示) return;
    过场展示->SetActive(true);
    if (auto* store = 过场展示->GetComponent<贴图存储脚本>(); store && 贴图序号 >= 0 &&
                                                                贴图序号 < static_cast<int>(store->贴图.size()))
        if (auto* image = 过场展示->GetComponent<UIImage>()) image->sprite = store->贴图[static_cast<size_t>(贴图序号)];
    过场展示可见(过场展示, true);
    if (auto* animator = 过场展示->GetComponent<engine::Animator>(); animator && animator->HasState(状态))
        animator->Play(状态, 0, 0);
}

void HUD布局::过场展示可见(engine::GameObject* 过场展示, bool 可见) {
    if (!过场展示) return;
    auto* image = 过场展示->GetComponent<UIImage>();
    if (image) image->SetEnabled(可见);
    for (UIText* word : 过场展示->GetComponentsInChildren<UIText>(true)) {
        if (image) word->text = image->sprite;
        word->SetEnabled(可见);
    }
}
