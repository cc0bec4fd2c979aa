#include "battle/显示UI脚本.h"
#include "battle/战斗服务实现.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "battle/HUD布局.h"
#include "battle/启动参数.h"
#include "battle/小怪血条脚本.h"
#include "battle/战斗通用事件.h"
#include "control/手机按键脚本.h"
#include "engine/Animator.h"
#include "engine/Application.h"
#include "engine/Canvas.h"
#include "engine/ComponentRegistry.h"
#include "engine/Fields.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/TextMesh.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"
#include "engine/World.h"
#include "fighter/Character.h"
#include "fighter/特效绘制.h"
#include "fighter/角色图形.h"
#include "state/ObjectPool.h"
#include "state/全局管理脚本.h"
#include "state/预制体池.h"

ENGINE_REGISTER_COMPONENT(显示UI脚本);

engine::Ref<显示UI脚本> 显示UI脚本::Instance;

namespace {

// The name over a mob bar: its height in world units, how far over the bar's centre, its order
// (over every fighter, as the name of an ultimate is).
constexpr float k血条名称字高 = 0.6f;
constexpr int k血条名称排序 = 特效绘制::k前景排序 - 3;

using engine::Ref;
using engine::UIImage;
using engine::UIText;

// The widgets of one side, resolved for the length of one call.
struct 侧控件 {
    UIImage* 头像 = nullptr;
    UIText* 名称 = nullptr;
    UIImage* 血条 = nullptr;
    UIImage* 白条 = nullptr;
    UIImage* 能量条 = nullptr;
    engine::Animator* 奥义点 = nullptr;
    engine::Animator* 保护值显示框 = nullptr;
    engine::GameObject* 摸头 = nullptr;
    UIImage *一技能图标 = nullptr, *一技能冷却图层 = nullptr, *一技能黄条 = nullptr;
    UIText* 一技能冷却文本 = nullptr;
    UIImage *二技能图标 = nullptr, *二技能冷却图层 = nullptr, *二技能黄条 = nullptr;
    UIText* 二技能冷却文本 = nullptr;
    UIImage *奥义图标 = nullptr, *奥义冷却图层 = nullptr, *奥义黄条 = nullptr;
    UIText* 奥义冷却文本 = nullptr;
    UIImage *普攻图标 = nullptr, *普攻黄条 = nullptr;
    UIImage *替身图标 = nullptr, *替身冷却图层 = nullptr;
    UIText* 替身冷却文本 = nullptr;
    UIImage *秘卷图标 = nullptr, *秘卷冷却图层 = nullptr, *秘卷黄条 = nullptr;
    UIText* 秘卷冷却文本 = nullptr;
    UIImage *通灵图标 = nullptr, *通灵冷却图层 = nullptr;
    UIText* 通灵冷却文本 = nullptr;
    UIImage *子技能一图标 = nullptr, *子技能二图标 = nullptr;
    const std::vector<Ref<UIImage>>* 秘卷充能点 = nullptr;
    UIText* 连击文本 = nullptr;
};

侧控件 控件of(const 显示UI脚本& h, bool 己方) {
    if (己方)
        return {h.己方角色头像.Get(), h.己方角色名称.Get(), h.己方角色血条.Get(), h.己方角色白条.Get(),
                h.己方角色能量条.Get(), h.己方奥义点.Get(), h.己方保护值显示框.Get(), h.己方摸头.Get(),
                h.己方一技能图标.Get(), h.己方一技能冷却图层.Get(), h.己方一技能黄条.Get(), h.己方一技能冷却文本.Get(),
                h.己方二技能图标.Get(), h.己方二技能冷却图层.Get(), h.己方二技能黄条.Get(), h.己方二技能冷却文本.Get(),
                h.己方奥义图标.Get(), h.己方奥义冷却图层.Get(), h.己方奥义黄条.Get(), h.己方奥义冷却文本.Get(),
                h.己方普攻图标.Get(), h.己方普攻黄条.Get(), h.己方替身图标.Get(), h.己方替身冷却图层.Get(),
                h.己方替身冷却文本.Get(), h.己方秘卷图标.Get(), h.己方秘卷冷却图层.Get(), h.己方秘卷黄条.Get(),
                h.己方秘卷冷却文本.Get(), h.己方通灵图标.Get(), h.己方通灵冷却图层.Get(), h.己方通灵冷却文本.Get(),
                h.己方子技能一图标.Get(), h.己方子技能二图标.Get(), &h.己方秘卷充能点, h.己方连击文本.Get()};
    return {h.敌方角色头像.Get(), h.敌方角色名称.Get(), h.敌方角色血条.Get(), h.敌方角色白条.Get(),
            h.敌方角色能量条.Get(), h.敌方奥义点.Get(), h.敌方保护值显示框.Get(), h.敌方摸头.Get(),
            h.敌方一技能图标.Get(), h.敌方一技能冷却图层.Get(), h.敌方一技能黄条.Get(), h.敌方一技能冷却文本.Get(),
            h.敌方二技能图标.Get(), h.敌方二技能冷却图层.Get(), h.敌方二技能黄条.Get(), h.敌方二技能冷却文本.Get(),
            h.敌方奥义图标.Get(), h.敌方奥义冷却图层.Get(), h.敌方奥义黄条.Get(), h.敌方奥义冷却文本.Get(),
            h.敌方普攻图标.Get(), h.敌方普攻黄条.Get(), h.敌方替身图标.Get(), h.敌方替身冷却图层.Get(),
            h.敌方替身冷却文本.Get(), h.敌方秘卷图标.Get(), h.敌方秘卷冷却图层.Get(), h.敌方秘卷黄条.Get(),
            h.敌方秘卷冷却文本.Get(), h.敌方通灵图标.Get(), h.敌方通灵冷却图层.Get(), h.敌方通灵冷却文本.Get(),
            h.敌方子技能一图标.Get(), h.敌方子技能二图标.Get(), &h.敌方秘卷充能点, h.敌方连击文本.Get()};
}

// One widget of a side, for the calls a fighter makes every frame (控件of resolves them all).
template <class T>
T* 侧(bool 己方, const Ref<T>& own, const Ref<T>& opposing) {
    return (己方 ? own : opposing).Get();
}

engine::GameObject* 对象of(const engine::Component* c) { return c ? c->gameObject() : nullptr; }

void 显示(engine::Component* widget, bool shown) {
    if (engine::GameObject* o = 对象of(widget)) o->SetActive(shown);
}

bool 是否显示(const engine::Component* widget) {
    const engine::GameObject* o = 对象of(widget);
    return o && o->activeSelf();
}

void 设置贴图(UIImage* image, std::string_view sprite) {
    if (image && !sprite.empty()) image->sprite = sprite;
}

void 设置文本(UIText* label, const std::string& text) {
    if (label) label->text = text;
}

void 设置填充(UIImage* image, float fill) {
    if (image) image->SetFillAmount(fill);
}

// A cooldown written as the ceiling of its seconds: 2.1 s shows 3.
std::string 冷却数字(float seconds) { return std::to_string(static_cast<int>(std::ceil(seconds))); }

float 比例(float value, float total) {
    if (!(total != 0)) return 0;
    return std::clamp(value / total, 0.0f, 1.0f);
}

void 设置位置与缩放(engine::Component* icon, engine::Vec2 position, float scale) {
    engine::GameObject* o = 对象of(icon);
    if (!o) return;
    显示UI脚本::设置本地位置(o, {position.x, position.y, 0});
    o->transform()->localScale = {scale, scale, 1};
}

void 设置锚点(engine::GameObject* o, engine::Vec2 anchor) {
    if (!o) return;
    if (auto* rect = o->GetComponent<engine::RectTransform>()) rect->anchor = anchor;
}

// The unscaled size of an object's rect: a canvas (or nothing) is the reference canvas, an
// object without a rect fills its parent.
engine::Vec2 矩形尺寸(const engine::GameObject* o) {
    if (!o || o->GetComponent<engine::Canvas>())
        return {engine::Canvas::kReferenceWidth, engine::Canvas::kReferenceHeight};
    if (const auto* rect = o->GetComponent<engine::RectTransform>()) return rect->size;
    return 矩形尺寸(o->parent());
}

// Placeholder look of the ultimate points: the animator's object holds one pip image per point;
// the first `total` are shown, the first `current` lit.
void 奥义点外观(engine::Animator* animator, int current, int total) {
    engine::GameObject* o = 对象of(animator);
    if (!o) return;
    int k = 0;
    for (const auto& child : o->children()) {
        auto* pip = child->GetComponent<UIImage>();
        if (!pip) continue;
        child->SetActive(k < total);
        pip->color = k < current ? engine::Color{1, 0.55f, 0.1f, 1} : engine::Color{0.25f, 0.2f, 0.2f, 0.9f};
        ++k;
    }
}

// Placeholder look of the protection frame: its image takes the colour of the state.
void 保护框外观(engine::Animator* animator, const std::string& state) {
    auto* frame = animator ? animator->GetComponent<UIImage>() : nullptr;
    if (!frame) return;
    if (state == "红保护")
        frame->color = {1, 0.15f, 0.1f, 0.9f};
    else if (state == "黄保护")
        frame->color = {1, 0.85f, 0.1f, 0.9f};
    else
        frame->color = engine::Color::Clear();
}

void 播放(engine::Animator* animator, const std::string& state) {
    if (animator && animator->HasState(state)) animator->Play(state);
}

// "摸头" once more: a finished emote starts over, a running one goes on.
void 播放表情(engine::GameObject* emote) {
    auto* animator = emote ? emote->GetComponent<engine::Animator>() : nullptr;
    if (!animator || !animator->HasState("摸头")) return;
    if (animator->IsCurrent("摸头") && !animator->HasPendingPlay() && animator->NormalizedTime() >= 1)
        animator->Play("摸头", 0, 0);
    else
        animator->Play("摸头");
}

const std::string& 图标贴图of(int 阵容值) {
    static const std::string kNone;
    const 预制体池* pool = 预制体池::Instance.Get();
    if (!pool) return kNone;
    const 角色信息类* row = pool->忍者池.取行(阵容值);
    return row ? row->图标贴图 : kNone;
}

int 阵容项(const std::vector<int>& 阵容, int i) {
    return i >= 0 && i < static_cast<int>(阵容.size()) ? 阵容[static_cast<size_t>(i)] : -1;
}

// A portrait box shows the fighter's generated head in its scheme instead of the sprite's name.
void 画头像到(UIImage* image, const 配色& 色, bool 敌方, 饰物 物 = 饰物::无) {
    if (!image) return;
    image->sketch.clear();
    画头像(色, 敌方, image->sketch, 物);
    image->label.assign(1, ' ');
}

// Without a figure to draw, the box shows its sprite's name again, not an earlier fighter's head.
void 清除头像(UIImage* image) {
    if (!image) return;
    image->sketch.clear();
    image->label.clear();
}

// The head of lineup entry `阵容值` in its row's scheme (the alternate one for the opposing copy of
// a fighter the own side fields too).
void 阵容头像(UIImage* image, int 阵容值, bool 敌方) {
    const 预制体池* pool = 预制体池::Instance.Get();
    // A head is only a picture: a run that draws nothing does not work out its colours (the
    // palette is built on its first use, at a cost a headless start would otherwise pay).
    if (!image || engine::Application::drawsNothing) return;
    if (!pool || !pool->忍者池.取行(阵容值)) {
        // No figure to draw: the box stays blank, and its caption (名牌) prints the name.
        image->sketch.clear();
        image->label.assign(1, ' ');
        return;
    }
    配色 色 = 角色配色(pool->忍者池, 阵容值);
    const 全局管理脚本* g = 全局管理脚本::Instance.Get();
    if (敌方 && g && std::find(g->己方阵容.begin(), g->己方阵容.end(), 阵容值) != g->己方阵容.end()) 色 = 替换配色(色);
    画头像到(image, 色, 敌方, 角色饰物(pool->忍者池.取行(阵容值)->图标名称, ""));
}

void 名牌(UIImage* portrait, const std::string& name);

// A team portrait: lineup entry i's sprite and head, and its row's name on its caption.
void 小队贴图(UIImage* image, const std::vector<int>& 阵容, int i, bool 敌方) {
    const int 阵容值 = 阵容项(阵容, i);
    设置贴图(image, 图标贴图of(阵容值));
    阵容头像(image, 阵容值, 敌方);
    const 预制体池* pool = 预制体池::Instance.Get();
    const 角色信息类* row = pool ? pool->忍者池.取行(阵容值) : nullptr;
    名牌(image, !row ? std::string() : !row->展示名称.empty() ? row->展示名称 : row->图标名称);
}

// Small portraits of one side: the two members not fighting, defeated ones crossed out.
void 小队头像(UIImage* 头像2, UIImage* 头像3, UIImage* 叉2, UIImage* 叉3, const std::vector<int>& 阵容, int 登场位,
              bool 敌方) {
    if (登场位 == 0) {
        小队贴图(头像2, 阵容, 1, 敌方);
        小队贴图(头像3, 阵容, 2, 敌方);
        return;
    }
    小队贴图(头像2, 阵容, 0, 敌方);
    显示(叉2, true);
    if (登场位 == 1) {
        小队贴图(头像3, 阵容, 2, 敌方);
    } else if (登场位 == 2) {
        小队贴图(头像3, 阵容, 1, 敌方);
        显示(叉3, true);
    }
}

// A name printed in its box on one line: the font shrinks to fit the box's width.
void 适合名称(UIText* label, const std::string& name, float 最大字号) {
    if (!label) return;
    label->text = name;
    const auto* rect = label->GetComponent<engine::RectTransform>();
    label->fontSize = rect ? HUD布局::适合字号(name, rect->size.x * 0.95f, 最大字号) : 最大字号;
}

// The caption of a team portrait: the fighter's name (never its sprite's).
void 名牌(UIImage* portrait, const std::string& name) {
    engine::GameObject* o = 对象of(portrait);
    if (!o) return;
    for (const auto& child : o->children())
        if (child->name == "名牌")
            if (auto* label = child->GetComponent<UIText>()) 适合名称(label, name, 24);
}

UIImage* 红叉(const 显示UI脚本& h, size_t i) { return i < h.战败红叉.size() ? h.战败红叉[i].Get() : nullptr; }

bool 是测试或演练(const 全局管理脚本* global) {
    return global && (global->玩法模式 == 玩法::测试模式 || global->玩法模式 == 玩法::演练模式);
}

}  // namespace

void 显示UI脚本::Awake() {
    Component::Awake();
    if (Instance != nullptr && Instance.Get() != this) {
        world()->Destroy(gameObject());
        return;
    }
    Instance = this;
    安装面板服务();
}

void 显示UI脚本::Start() {
    Component::Start();
    engine::Vec3 own = 本地位置(己方UI面板.Get());
    engine::Vec3 other = 本地位置(敌方UI面板.Get());
    初始己方UI水平位置 = own.x;
    初始己方UI竖直位置 = own.y;
    初始敌方UI水平位置 = other.x;
    初始敌方UI竖直位置 = other.y;
    const 全局管理脚本* global = 全局管理脚本::Instance.Get();
    图标显示模式(global && global->设备显示类型 == "手机" ? "手机" : "电脑");
    // The arena's four fighters carry bars of their own and none is bound to a side: the big bars
    // would stand for nobody.
    if (global && global->玩法模式 == 玩法::忍术擂台)
        for (engine::GameObject* group : {己方状态面板.Get(), 敌方状态面板.Get()})
            if (group) group->SetActive(false);
    // Until a fighter is bound (a squad's next bout loading), each big portrait shows the head of
    // the lineup entry due to fight rather than an empty box.
    if (!global) return;
    for (const bool 敌方 : {false, true}) {
        UIImage* portrait = (敌方 ? 敌方角色头像 : 己方角色头像).Get();
        const int slot = 阵容项(global->双方当前登场位, 敌方 ? 1 : 0);
        if (portrait && portrait->sketch.empty())
            阵容头像(portrait, 阵容项(敌方 ? global->敌方阵容 : global->己方阵容, std::max(slot, 0)), 敌方);
    }
}

void 显示UI脚本::阵容头像显示(engine::UIImage* 图片, int 阵容值, bool 敌方) { 阵容头像(图片, 阵容值, 敌方); }

void 显示UI脚本::VisitFields(engine::FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("白条减少速度", 白条减少速度);
    v.Field("小怪血条预制体名称", 小怪血条预制体名称);
}

void 显示UI脚本::设置本地位置(engine::GameObject* 对象, engine::Vec3 位置) {
    if (!对象) return;
    对象->transform()->localPosition = 位置;
    auto* rect = 对象->GetComponent<engine::RectTransform>();
    if (!rect) return;
    engine::Vec2 parent = 矩形尺寸(对象->parent());
    rect->anchoredPosition = {位置.x - (rect->anchor.x - 0.5f) * parent.x, 位置.y - (rect->anchor.y - 0.5f) * parent.y};
}

engine::Vec3 显示UI脚本::本地位置(const engine::GameObject* 对象) {
    if (!对象) return {};
    engine::Vec3 local = 对象->transform()->localPosition;
    const auto* rect = 对象->GetComponent<engine::RectTransform>();
    if (!rect) return local;
    engine::Vec2 parent = 矩形尺寸(对象->parent());
    return {rect->anchoredPosition.x + (rect->anchor.x - 0.5f) * parent.x,
            rect->anchoredPosition.y + (rect->anchor.y - 0.5f) * parent.y, local.z};
}

Character* 显示UI脚本::绑定角色of(阵营值 控制方) const {
    if (控制方 == "己方") return 己方角色.Get();
    if (控制方 == "敌方") return 敌方角色.Get();
    return nullptr;
}

bool 显示UI脚本::是否绑定角色(const Character* 角色, 阵营值 控制方) const {
    const Character* bound = 绑定角色of(控制方);
    return 角色 && bound == 角色;
}

// ---- frame update ------------------------------------------------------------------------------

void 显示UI脚本::Update() {
    Component::Update();
    const float dt = engine::Time::deltaTime();

    for (bool 己方 : {true, false}) {
        float& timer = 己方 ? 己方连击计时 : 敌方连击计时;
        if (timer > 0) {
            timer -= dt;
        } else {
            (己方 ? 己方连击数 : 敌方连击数) = 0;
            设置文本((己方 ? 己方连击文本 : 敌方连击文本).Get(), "");
        }
    }
    // The rest keeps the picture up to date.
    if (engine::Application::drawsNothing) return;

    if (字幕显示倒计时 > 0) {
        字幕显示倒计时 -= dt;
        if (字幕显示倒计时 <= 0) 设置文本(字幕显示文本.Get(), "");
    }

    for (bool 己方 : {true, false}) {
        if (!(己方 ? 己方角色 : 敌方角色).Get()) continue;
        侧控件 w = 控件of(*this, 己方);
        if (!w.白条 || !w.血条) continue;
        float white = w.白条->fillAmount();
        float health = w.血条->fillAmount();
        if (white > health)
            w.白条->SetFillAmount(white - 白条减少速度 * dt);
        else if (white < health)
            w.白条->SetFillAmount(health);
    }

    const 全局管理脚本* global = 全局管理脚本::Instance.Get();
    if (是测试或演练(global))
        if (UIImage* mark = 己方至高标.Get()) mark->SetEnabled(global->是否设置强者);

    状态UI更新();

    // Placeholder look of the emotes: their image shows while "摸头" plays.
    for (engine::GameObject* emote : {己方摸头.Get(), 敌方摸头.Get()}) {
        if (!emote) continue;
        auto* animator = emote->GetComponent<engine::Animator>();
        auto* image = emote->GetComponent<UIImage>();
        if (animator && image)
            image->SetEnabled(animator->HasPendingPlay() ||
                              (animator->IsCurrent("摸头") && animator->NormalizedTime() < 1));
    }
    if (engine::GameObject* show = 过场展示.Get()) {
        auto* animator = show->GetComponent<engine::Animator>();
        auto* image = show->GetComponent<UIImage>();
        // Hidden once its clip is through: the show's texts are searched only while its image shows.
        if (animator && image && image->enabled() && !animator->HasPendingPlay()) {
            engine::ClipPtr clip = animator->CurrentClip();
            if (clip && !clip->loop && animator->NormalizedTime() >= 1) HUD布局::过场展示可见(show, false);
        }
    }
}

// ---- binding and bars --------------------------------------------------------------------------

void 显示UI脚本::UI绑定(Character* 角色, const std::string& 归属) {
    if (归属 == "己方")
        己方角色 = 角色;
    else if (归属 == "敌方")
        敌方角色 = 角色;
    else
        return;
    状态UI更新();
    保护值UI更新(角色, 阵营of(归属), 0);
    if (!角色) return;
    UIImage* portrait = 侧(归属 == "己方", 己方角色头像, 敌方角色头像);
    设置贴图(portrait, 角色->角色头像);
    // The figure in the portrait is picture only (and its colours the dearest part of a bind).
    if (engine::Application::drawsNothing) return;
    engine::GameObject* body = 角色->角色贴图 ? 角色->角色贴图->gameObject() : nullptr;
    if (角色图形* figure = body ? body->GetComponent<角色图形>() : nullptr) {
        // The fighter is bound as it is made, before it names itself after its template.
        const engine::GameObject* root = 角色->底座对象();
        const std::string kind = root ? ObjectPool::KeyOf(root->name) : 角色->角色名称;
        画头像到(portrait, figure->显示配色(), 归属 == "敌方", 角色饰物(kind, 角色->特殊形态));
    } else {
        清除头像(portrait);
    }
}

void 显示UI脚本::状态UI更新() {
    // The bars, points and name only show the fighters' state.
    if (engine::Application::drawsNothing) return;
    if (Character* c = 己方角色.Get()) 单侧状态更新(c, true);
    if (Character* c = 敌方角色.Get()) 单侧状态更新(c, false);
}

void 显示UI脚本::单侧状态更新(Character* 角色, bool 己方) {
    侧控件 w = 控件of(*this, 己方);
    设置填充(w.血条, 比例(static_cast<float>(角色->当前血量), static_cast<float>(角色->总血量)));
    设置填充(w.能量条, 比例(角色->当前能量, 角色->总能量));
    int total = 角色->总奥义点数;
    int current = std::clamp(角色->当前奥义点数, 0, std::max(total, 0));
    播放(w.奥义点, "奥义点" + std::to_string(current) + "_" + std::to_string(total));
    奥义点外观(w.奥义点, current, total);
    设置填充(w.一技能黄条, 角色->一技能黄条值);
    设置填充(w.二技能黄条, 角色->二技能黄条值);
    设置填充(w.奥义黄条, 角色->奥义黄条值);
    设置填充(w.普攻黄条, 角色->普攻黄条值);
    const std::string name = 显示名(*角色);
    if (w.名称 && !name.empty() && w.名称->text != name) 适合名称(w.名称, name, 36);
}

std::string 显示UI脚本::显示名(const Character& 角色) {
    if (角色.角色名称 != 启动参数::k占位角色模板) return 角色.角色名称;
    // The placeholder template stands for every row no fighter is written for: the row is the one
    // its side fields in the slot on stage.
    const 全局管理脚本* g = 全局管理脚本::Instance.Get();
    const 预制体池* pools = 预制体池::Instance.Get();
    const int side = 角色.角色归属 == "己方" ? 0 : 角色.角色归属 == "敌方" ? 1 : -1;
    if (!g || !pools || side < 0 || side >= static_cast<int>(g->双方当前登场位.size())) return 角色.角色名称;
    const std::vector<int>& lineup = side == 0 ? g->己方阵容 : g->敌方阵容;
    const int slot = g->双方当前登场位[static_cast<size_t>(side)];
    if (slot < 0 || slot >= static_cast<int>(lineup.size())) return 角色.角色名称;
    const 角色信息类* row = pools->忍者池.取行(lineup[static_cast<size_t>(slot)]);
    if (!row || row->图标绑定对象名称 != 启动参数::k占位角色模板) return 角色.角色名称;
    return !row->展示名称.empty() ? row->展示名称 : !row->图标名称.empty() ? row->图标名称 : 角色.角色名称;
}

void 显示UI脚本::保护值UI更新(Character* 角色, 阵营值 归属, int 保护等级) {
    if (!是否绑定角色(角色, 归属)) return;
    engine::Animator* frame = 控件of(*this, 归属 == "己方").保护值显示框;
    if (!frame) return;
    if (归属 == "敌方" && !frame->isActiveAndEnabled()) return;
    const char* state = 保护等级 >= 5 ? "红保护" : 保护等级 >= 2 ? "黄保护" : "无保护";
    播放(frame, state);
    保护框外观(frame, state);
}

void 显示UI脚本::冷却UI更新(阵营值 归属) {
    if (归属 == "己方") {
        if (Character* c = 己方角色.Get()) 单侧冷却更新(c, true);
    } else if (归属 == "敌方") {
        engine::GameObject* panel = 敌方UI面板.Get();
        if (Character* c = 敌方角色.Get(); c && panel && panel->activeInHierarchy()) 单侧冷却更新(c, false);
    }
}

显示UI脚本::冷却读数 显示UI脚本::读冷却(const Character& c, uint64_t 帧) {
    // (The browser build's library has no std::bit_cast.)
    auto bits = [](float v) {
        uint32_t u = 0;
        std::memcpy(&u, &v, sizeof u);
        return u;
    };
    return {帧,
            &c,
            {bits(c.一技能冷却计时), bits(c.二技能冷却计时), bits(c.奥义冷却计时), bits(c.替身冷却计时),
             bits(c.秘卷冷却计时), bits(c.秘卷充能计时), bits(c.秘卷充能总时间), bits(c.通灵冷却计时)},
            {c.当前奥义点数, c.奥义解锁点数, c.当前秘卷充能点},
            {c.一技能禁用, c.二技能禁用, c.主动替身可用, c.开启秘卷充能, c.一技能2段可接计时 > 0 || c.一技能3段可接计时 > 0,
             c.二技能2段可接计时 > 0 || c.二技能3段可接计时 > 0, c.三技能2段可接计时 > 0 || c.三技能3段可接计时 > 0}};
}

void 显示UI脚本::单侧冷却更新(Character* c, bool 己方) {
    冷却读数& last = 上次冷却_[己方 ? 0 : 1];
    const 冷却读数 now = 读冷却(*c, world()->time.frameCount);
    if (now == last) return;
    last = now;
    侧控件 w = 控件of(*this, 己方);

    auto skill = [](UIImage* overlay, UIText* text, float timer, bool disabled, bool followUp) {
        if (timer <= 0) {
            显示(overlay, disabled);
            设置文本(text, "");
        } else if (followUp) {
            显示(overlay, false);
            设置文本(text, "");
        } else {
            显示(overlay, true);
            设置文本(text, 冷却数字(timer));
        }
    };
    skill(w.一技能冷却图层, w.一技能冷却文本, c->一技能冷却计时, c->一技能禁用,
          c->一技能2段可接计时 > 0 || c->一技能3段可接计时 > 0);
    skill(w.二技能冷却图层, w.二技能冷却文本, c->二技能冷却计时, c->二技能禁用,
          c->二技能2段可接计时 > 0 || c->二技能3段可接计时 > 0);

    if ((c->奥义冷却计时 <= 0 && c->当前奥义点数 >= c->奥义解锁点数) || c->三技能2段可接计时 > 0 ||
        c->三技能3段可接计时 > 0) {
        显示(w.奥义冷却图层, false);
        设置文本(w.奥义冷却文本, "");
    } else {
        显示(w.奥义冷却图层, true);
        if (c->奥义冷却计时 > 0) 设置文本(w.奥义冷却文本, 冷却数字(c->奥义冷却计时));
    }

    设置文本(w.替身冷却文本, c->替身冷却计时 > 0 ? 冷却数字(c->替身冷却计时) : "");
    if (c->替身冷却计时 > 0 || c->当前奥义点数 == 0)
        显示(w.替身冷却图层, !c->主动替身可用);
    else
        显示(w.替身冷却图层, false);

    auto timed = [](UIImage* overlay, UIText* text, float timer) {
        if (timer > 0) {
            显示(overlay, true);
            设置文本(text, 冷却数字(timer));
        } else if (是否显示(overlay)) {
            显示(overlay, false);
            设置文本(text, "");
        }
    };
    timed(w.秘卷冷却图层, w.秘卷冷却文本, c->秘卷冷却计时);

    for (size_t k = 0; k < w.秘卷充能点->size() && k < 3; ++k) {
        UIImage* pip = (*w.秘卷充能点)[k].Get();
        if (!pip) continue;
        float v = c->当前秘卷充能点 > static_cast<int>(k) ? 1.0f : 0.5f;
        pip->color = {v, v, v, 1};
    }
    if (c->开启秘卷充能) 设置填充(w.秘卷黄条, 比例(c->秘卷充能计时, c->秘卷充能总时间));

    timed(w.通灵冷却图层, w.通灵冷却文本, c->通灵冷却计时);
}

// ---- icon setters --------------------------------------------------------------------------------

void 显示UI脚本::技能图标更新(Character* 绑定角色, 阵营值 控制方, const 技能图标组& 图标) {
    if (!是否绑定角色(绑定角色, 控制方)) return;
    const bool 己方 = 控制方 == "己方";
    设置贴图(侧(己方, 己方一技能图标, 敌方一技能图标), 图标.一技能);
    设置贴图(侧(己方, 己方二技能图标, 敌方二技能图标), 图标.二技能);
    设置贴图(侧(己方, 己方奥义图标, 敌方奥义图标), 图标.奥义);
}

void 显示UI脚本::普攻图标更新(Character* 绑定角色, 阵营值 控制方, const std::string& 普攻图标) {
    if (!是否绑定角色(绑定角色, 控制方)) return;
    设置贴图(侧(控制方 == "己方", 己方普攻图标, 敌方普攻图标), 普攻图标);
}

void 显示UI脚本::替身图标更新(Character* 绑定角色, 阵营值 控制方, const std::string& 替身图标) {
    if (!是否绑定角色(绑定角色, 控制方)) return;
    设置贴图(侧(控制方 == "己方", 己方替身图标, 敌方替身图标), 替身图标);
}

void 显示UI脚本::能量条图标更新(Character* 绑定角色, 阵营值 控制方, const std::string& 能量条图标) {
    if (!是否绑定角色(绑定角色, 控制方)) return;
    设置贴图(侧(控制方 == "己方", 己方角色能量条, 敌方角色能量条), 能量条图标);
}

void 显示UI脚本::秘卷通灵图标更新(Character* 绑定角色, 阵营值 归属, const 秘卷通灵图标组& 图标) {
    if (!是否绑定角色(绑定角色, 归属)) return;
    const bool 己方 = 归属 == "己方";
    设置贴图(侧(己方, 己方秘卷图标, 敌方秘卷图标), 图标.秘卷);
    设置贴图(侧(己方, 己方通灵图标, 敌方通灵图标), 图标.通灵);
}

void 显示UI脚本::子技能启用(Character* 绑定角色, 阵营值 控制方, const 子技能图标组& 图标) {
    if (!是否绑定角色(绑定角色, 控制方)) return;
    侧控件 w = 控件of(*this, 控制方 == "己方");
    设置贴图(w.子技能一图标, 图标.子技能一);
    设置贴图(w.子技能二图标, 图标.子技能二);
    显示(w.子技能一图标, true);
    显示(w.子技能二图标, true);
}

void 显示UI脚本::子技能一启用(Character* 绑定角色, 阵营值 控制方, const std::string& 子技能一图标) {
    if (!是否绑定角色(绑定角色, 控制方)) return;
    侧控件 w = 控件of(*this, 控制方 == "己方");
    设置贴图(w.子技能一图标, 子技能一图标);
    显示(w.子技能一图标, true);
}

void 显示UI脚本::子技能二启用(Character* 绑定角色, 阵营值 控制方, const std::string& 子技能二图标) {
    if (!是否绑定角色(绑定角色, 控制方)) return;
    侧控件 w = 控件of(*this, 控制方 == "己方");
    设置贴图(w.子技能二图标, 子技能二图标);
    显示(w.子技能二图标, true);
}

void 显示UI脚本::子技能关闭(Character* 绑定角色, 阵营值 控制方, int 序号) {
    if (!是否绑定角色(绑定角色, 控制方)) return;
    const bool 己方 = 控制方 == "己方";
    auto hide = [](UIImage* icon) {
        engine::GameObject* o = 对象of(icon);
        // Fighters close their sub-skills every frame; a hidden icon's buttons were let go when it
        // was hidden and take no touch since.
        if (!o || !o->activeSelf()) return;
        o->SetActive(false);
        // A button held at this moment stops firing.
        for (手机按键脚本* button : o->GetComponentsInChildren<手机按键脚本>(true)) button->是否按下 = false;
    };
    if (序号 != 2) hide(侧(己方, 己方子技能一图标, 敌方子技能一图标));
    if (序号 != 1) hide(侧(己方, 己方子技能二图标, 敌方子技能二图标));
}

void 显示UI脚本::充能点开启(Character* 绑定角色) {
    // The panel the fighter is bound to: in a two-player war the second player's fighter fights
    // for "己方" on the opposing panel.
    if (!绑定角色 || !是否绑定角色(绑定角色, 阵营of(绑定角色->角色控制方))) return;
    const auto& pips = 绑定角色->角色控制方 == "己方" ? 己方秘卷充能点 : 敌方秘卷充能点;
    int count = std::min(绑定角色->总秘卷充能点, static_cast<int>(pips.size()));
    for (int k = 0; k < count; ++k) 显示(pips[static_cast<size_t>(k)].Get(), true);
}

// ---- combo, subtitles, emotes ----------------------------------------------------------------------

void 显示UI脚本::连击统计更新(阵营值 归属) {
    const bool 己方 = 归属 == "己方";
    int& count = 己方 ? 己方连击数 : 敌方连击数;
    ++count;
    (己方 ? 己方连击计时 : 敌方连击计时) = 2;
    UIText* label = (己方 ? 己方连击文本 : 敌方连击文本).Get();
    if (!label) return;
    label->text = std::to_string(count) + "hit";
    播放(label->GetComponent<engine::Animator>(), "连击文本动画");
    if (count > 49)
        label->color = {1, 0, 0, 1};
    else if (count > 29)
        label->color = {1, 235.0f / 255.0f, 4.0f / 255.0f, 1};
    else if (count > 9)
        label->color = {0, 1, 0, 1};
    else
        label->color = engine::Color::White();
}

void 显示UI脚本::字幕显示(const std::string& 内容, float time) {
    设置文本(字幕显示文本.Get(), 内容);
    字幕显示倒计时 = time;
}

void 显示UI脚本::己方表情() {
    播放表情(己方摸头.Get());
    全局管理脚本* global = 全局管理脚本::Instance.Get();
    if (!是测试或演练(global)) return;
    global->是否设置强者 = !global->是否设置强者;
    设置文本(字幕显示文本.Get(), global->是否设置强者 ? "进入强者模式，复位后生效！" : "取消强者模式，复位后生效！");
    字幕显示倒计时 = 3;
}

void 显示UI脚本::敌方表情() { 播放表情(敌方摸头.Get()); }

// ---- layout and team portraits ---------------------------------------------------------------------

void 显示UI脚本::敌方控制台开关() {
    engine::GameObject* panel = 敌方UI面板.Get();
    if (!panel) return;
    设置本地位置(panel, {-初始敌方UI水平位置, 初始敌方UI竖直位置, 0});
    panel->SetActive(true);
}

void 显示UI脚本::图标显示模式(const std::string& 设备类型) {
    engine::GameObject* ownPanel = 己方UI面板.Get();
    engine::GameObject* otherPanel = 敌方UI面板.Get();
    if (设备类型 == "电脑") {
        if (ownPanel) ownPanel->transform()->localScale = {0.45f, 0.45f, 1};
        设置位置与缩放(己方通灵图标.Get(), {-250, 0}, 1.1f);
        设置位置与缩放(己方秘卷图标.Get(), {-150, 0}, 1.1f);
        设置位置与缩放(己方替身图标.Get(), {-50, 0}, 1.1f);
        设置位置与缩放(己方一技能图标.Get(), {50, 0}, 1.1f);
        设置位置与缩放(己方二技能图标.Get(), {150, 0}, 1.1f);
        设置位置与缩放(己方奥义图标.Get(), {250, 0}, 1.1f);
        设置位置与缩放(己方子技能一图标.Get(), {50, -100}, 1.1f);
        设置位置与缩放(己方子技能二图标.Get(), {150, -100}, 1.1f);
        设置锚点(ownPanel, {0, 1});
        设置本地位置(ownPanel, {-初始敌方UI水平位置, 初始敌方UI竖直位置, 0});
        if (engine::GameObject* o = 己方普攻.Get()) o->SetActive(false);
        if (engine::GameObject* o = 虚拟摇杆.Get()) o->SetActive(false);
        设置本地位置(otherPanel, {初始敌方UI水平位置, 初始敌方UI竖直位置, 0});
        HUD布局::图标文字布局(*this, 设备类型);
        return;
    }
    if (设备类型 != "手机") return;

    const 全局管理脚本* global = 全局管理脚本::Instance.Get();
    if (global && global->是否按键修改) {
        engine::GameObject* controls[10] = {
            对象of(己方一技能图标.Get()), 对象of(己方二技能图标.Get()),   对象of(己方奥义图标.Get()),
            对象of(己方替身图标.Get()),   对象of(己方子技能一图标.Get()), 对象of(己方子技能二图标.Get()),
            对象of(己方秘卷图标.Get()),   对象of(己方通灵图标.Get()),     己方普攻.Get(),
            虚拟摇杆.Get(),
        };
        const auto& positions = global->手机按键位置;
        const auto& scales = global->手机按键缩放;
        // Each control takes its saved scale once, as its local scale, the way the layout editor
        // shows it; the joystick keeps its own size (its reach follows from the size and the scale).
        for (size_t i = 0; i < 10; ++i) {
            engine::GameObject* o = controls[i];
            if (!o) continue;
            if (i < positions.size()) 设置本地位置(o, {positions[i].x, positions[i].y, 0});
            if (i < scales.size()) o->transform()->localScale = {scales[i], scales[i], 1};
        }
    } else {
        设置位置与缩放(己方通灵图标.Get(), {-34, 297}, 0.8f);
        设置位置与缩放(己方秘卷图标.Get(), {-34, 215}, 0.8f);
        设置位置与缩放(己方替身图标.Get(), {-253, -7}, 0.9f);
        设置位置与缩放(己方一技能图标.Get(), {-149, -7}, 0.9f);
        设置位置与缩放(己方二技能图标.Get(), {-139, 100}, 0.9f);
        设置位置与缩放(己方子技能一图标.Get(), {-224, 110}, 0.8f);
        设置位置与缩放(己方子技能二图标.Get(), {-140, 186}, 0.8f);
        设置位置与缩放(己方奥义图标.Get(), {-34, 123}, 0.9f);
    }
    if (engine::GameObject* o = 己方普攻.Get()) o->SetActive(true);
    if (engine::GameObject* o = 虚拟摇杆.Get()) o->SetActive(true);
    if (ownPanel) {
        设置锚点(ownPanel, {1, 0});
        设置本地位置(ownPanel, {初始己方UI水平位置, 初始己方UI竖直位置, 0});
        ownPanel->transform()->localScale = {1, 1, 1};
    }
    设置本地位置(otherPanel, {-初始敌方UI水平位置, 初始敌方UI竖直位置, 0});
    HUD布局::图标文字布局(*this, 设备类型);
}

void 显示UI脚本::小队头像显示() {
    for (UIImage* portrait : {己方角色头像2.Get(), 己方角色头像3.Get(), 敌方角色头像2.Get(), 敌方角色头像3.Get()})
        显示(portrait, true);
    const 全局管理脚本* global = 全局管理脚本::Instance.Get();
    if (!global) return;
    int s0 = 阵容项(global->双方当前登场位, 0);
    int s1 = 阵容项(global->双方当前登场位, 1);
    小队头像(己方角色头像2.Get(), 己方角色头像3.Get(), 红叉(*this, 0), 红叉(*this, 1), global->己方阵容, s0, false);
    小队头像(敌方角色头像2.Get(), 敌方角色头像3.Get(), 红叉(*this, 2), 红叉(*this, 3), global->敌方阵容, s1, true);
    // The names are written after this frame's layout: they take their places and sizes in it.
    if (HUD可视区域* area = gameObject()->GetComponentInChildren<HUD可视区域>()) area->重新适应();
}

void 显示UI脚本::无尽小队秘卷通灵更新() {
    const 全局管理脚本* global = 全局管理脚本::Instance.Get();
    const 战斗通用事件* director = 战斗通用事件::Instance.Get();
    const auto& order = director ? director->无尽小队登场顺序 : std::array<int, 3>{0, 1, 2};
    int waiting[2] = {order[1], order[2]};
    UIImage* slots[2] = {秘卷位头像.Get(), 通灵位头像.Get()};
    for (int k = 0; k < 2; ++k) {
        UIImage* slot = slots[k];
        if (!slot) continue;
        显示(slot, true);
        if (!slot->enabled()) slot->SetEnabled(true);
        if (global) 设置贴图(slot, 图标贴图of(阵容项(global->己方阵容, waiting[k])));
    }
}

void 显示UI脚本::生成小怪血条(Character* 绑定小怪) {
    const engine::GameObject* templ = 小怪血条预制体.Get();
    if (!templ && !小怪血条预制体名称.empty()) {
        templ = engine::Resources::Load(小怪血条预制体名称);
        小怪血条预制体 = templ;
    }
    if (!templ || !world()) return;
    engine::GameObject* bar = world()->Instantiate(*templ, 血条层.Get());
    if (!bar) return;
    auto* script = bar->GetComponent<小怪血条脚本>();
    if (!script) script = bar->GetComponentInChildren<小怪血条脚本>(true);
    if (script)
        script->初始化(绑定小怪);
    else
        engine::Log::Warning("小怪血条预制体缺少小怪血条脚本");
    // Where no fighter is bound to either side (the arena's four), the bar is the only thing
    // that tells the fighters apart: it carries the fighter's name over it (the name its root
    // gives it when it starts, if it has not started yet).
    const engine::GameObject* root = 绑定小怪 ? 绑定小怪->底座对象() : nullptr;
    const std::string 名称 = !绑定小怪 ? std::string()
                             : !绑定小怪->角色名称.empty() ? 绑定小怪->角色名称
                             : root ? ObjectPool::KeyOf(root->name) : std::string();
    if (!名称.empty() && !己方角色.Get() && !敌方角色.Get()) {
        auto* name = bar->CreateChild("名称")->AddComponent<engine::TextMesh>();
        name->text = 名称;
        name->size = k血条名称字高;
        name->color = engine::Color::White();
        name->sortingOrder = k血条名称排序;
        name->transform()->localPosition = {0, 小怪血条脚本::k名称高度, 0};
    }
}
