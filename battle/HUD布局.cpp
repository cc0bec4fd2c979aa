// Building the HUD: the canvas, its visible area, the status groups, the control panels (the own
// one in the phone's places, the opposing one in the desktop rows), their bindings to 显示UI脚本,
// the device captions, the war-mode chest panel and the result show.
#include "battle/HUD布局.h"

#include <memory>
#include <string>
#include <vector>

#include "battle/HUD布局内部.h"
#include "battle/显示UI脚本.h"
#include "battle/面板遮挡.h"
#include "battle/战斗玩法宝箱脚本.h"
#include "fighter/贴图存储脚本.h"
#include "control/手机操作布局.h"
#include "engine/AnimationClip.h"
#include "engine/Animator.h"
#include "engine/AudioSource.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/UIButton.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"
#include "engine/World.h"

ENGINE_REGISTER_COMPONENT(HUD可视区域);
ENGINE_REGISTER_COMPONENT(HUD触控尺寸);

using namespace HUD内部;

namespace {

using engine::Color;

const Color kBarBack{0.08f, 0.08f, 0.1f, 0.85f};
const Color kHealth{0.2f, 0.85f, 0.3f, 1};
const Color kWhiteTrail{1, 1, 1, 0.9f};
const Color kEnergy{0.25f, 0.6f, 1, 1};
const Color kYellow{1, 0.85f, 0.15f, 1};
const Color kOverlay{0, 0, 0, 0.6f};
const Color kPortrait{0.55f, 0.5f, 0.62f, 1};
// Icons stay narrower than the 100 units between the desktop rows' slots at scale 1.1.
constexpr float kIcon = 90;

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
// The result show's centre above the canvas centre, and its height.
constexpr float kBannerRise = 145;
constexpr float kBannerHeight = 180;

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

}  // namespace

namespace HUD内部 {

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

}  // namespace HUD内部

namespace {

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
    w.名称 = 文字控件(group, kNameText, {ax, 1}, {x(kNameX), -197}, kNameBox, "", kNameFont);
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
    w.连击文本->outerRim = true;  // over the stage: two rims, so that it reads over any stage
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
    // In the band between the status groups (down to the team portraits, 295 units below the top)
    // and the fighters' heads (from about 495 below the top, standing): the fighters stay in sight.
    // The result panel's portraits, reward and buttons come below it.
    GameObject* show = 控件(画布, "过场展示", {0.5f, 0.5f}, {0, kBannerRise}, {900, kBannerHeight});
    // Placeholder art: the picture's word, large, across the banner (in place of the printed name).
    图片(show, "开始战斗", {0.95f, 0.85f, 0.55f, 1})->label = kNoLabel;  // opaque: the battle does not show through
    show->AddComponent<面板遮挡>();
    文字控件(show, "文字", {0.5f, 0.5f}, {0, 0}, {900, kBannerHeight}, "开始战斗", 130, {0.45f, 0.08f, 0.05f, 1});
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
    auto* animator = 过场展示->GetComponent<engine::Animator>();
    if (!animator || !animator->HasState(状态)) return;
    animator->Play(状态, 0, 0);
    // The banner prints the state it plays (a picture's name is not what happened).
    for (UIText* word : 过场展示->GetComponentsInChildren<UIText>(true)) word->text = 状态;
}

void HUD布局::过场展示可见(engine::GameObject* 过场展示, bool 可见) {
    if (!过场展示) return;
    auto* image = 过场展示->GetComponent<UIImage>();
    if (image) image->SetEnabled(可见);
    for (UIText* word : 过场展示->GetComponentsInChildren<UIText>(true)) word->SetEnabled(可见);
}
