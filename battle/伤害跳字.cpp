#include "battle/伤害跳字.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/ComponentRegistry.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/TextMesh.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "fighter/角色图形.h"
#include "state/ObjectPool.h"

ENGINE_REGISTER_COMPONENT(伤害跳字);

void 伤害跳字::Awake() {
    DrawHook::Awake();
    if (文本组件 == nullptr) 文本组件 = GetComponent<engine::TextMesh>();
}

void 伤害跳字::VisitFields(engine::FieldVisitor& v) {
    DrawHook::VisitFields(v);
    v.Field("预设颜色0", 预设颜色[0]);
    v.Field("预设颜色1", 预设颜色[1]);
    v.Field("预设颜色2", 预设颜色[2]);
    v.Field("预设颜色3", 预设颜色[3]);
    v.Field("预设颜色4", 预设颜色[4]);
    v.Field("停留时间", 停留时间);
    v.Field("销毁速度", 销毁速度);
    v.Field("移动速度", 移动速度);
    v.Field("字号比例", 字号比例);
}

void 伤害跳字::初始化(int 伤害值, 阵营值 归属, bool 暴击) {
    是否暴击 = 暴击;
    if (!暴击) 停留时间 = 0.2f;  // a critical hit keeps the 0.5 s it came back from the pool with
    if (归属 == "敌方")
        显示(伤害值, 暴击 ? 敌方暴击 : 敌方普通, 暴击 ? 10 : 8);
    else
        显示(伤害值, 暴击 ? 己方暴击 : 己方普通, 暴击 ? 10 : 8);
}

void 伤害跳字::初始化(int 恢复值) {
    停留时间 = 0.6f;
    显示(恢复值, 恢复, 9);
}

void 伤害跳字::显示(int 数值, int 预设, int 字号) {
    颜色 = 预设颜色[static_cast<size_t>(预设)];
    字体大小 = 字号;
    if (engine::TextMesh* text = 文本组件.Get()) {
        text->text = std::to_string(数值);
        text->color = 颜色;
        text->size = static_cast<float>(字号) * 字号比例;
        保持可读();
    }
    头旁侧_ = 0;
    static uint64_t 序号计数 = 0;
    序号_ = ++序号计数;
    // The newest start: it goes to the end of the shown ones.
    std::vector<伤害跳字*>& shown = 在场();
    if (auto it = std::find(shown.begin(), shown.end(), this); it != shown.end()) std::rotate(it, it + 1, shown.end());
    避开其他跳字();
}

std::vector<伤害跳字*>& 伤害跳字::在场() {
    static std::vector<伤害跳字*> shown;
    return shown;
}

void 伤害跳字::OnEnable() {
    DrawHook::OnEnable();
    // In the order they started: one that comes back mid-way (its object switched off and on
    // again) takes its old place.
    std::vector<伤害跳字*>& shown = 在场();
    shown.insert(std::upper_bound(shown.begin(), shown.end(), 序号_,
                                  [](uint64_t 序号, const 伤害跳字* n) { return 序号 < n->序号_; }),
                 this);
}

void 伤害跳字::OnDisable() {
    std::erase(在场(), this);
    DrawHook::OnDisable();
}

namespace {

// The half extents of a number's drawn box (伤害跳字::文字框). Digits are about 0.6 of the line
// wide; a gap of half a digit on each side keeps two neighbours from reading as one number.
engine::Vec2 文字半(size_t 字数, float 字高) {
    return {std::max<float>(static_cast<float>(字数), 1) * 字高 * 0.3f + 字高 * 0.3f, 字高 * 0.55f};
}

}  // namespace

engine::Bounds2D 伤害跳字::文字框(engine::Vec2 中心, size_t 字数, float 字高) {
    const engine::Vec2 half = 文字半(字数, 字高);
    return {中心 - half, 中心 + half};
}

engine::Vec2 伤害跳字::避让位置(engine::Vec2 起点, engine::Vec2 半, const std::vector<engine::Bounds2D>& 占用,
                                float 上限, float 左, float 右) {
    auto clearAt = [&](engine::Vec2 c) {
        const engine::Bounds2D box{c - 半, c + 半};
        return std::none_of(占用.begin(), 占用.end(), [&](const engine::Bounds2D& b) { return box.Overlaps(b); });
    };
    if (clearAt(起点)) return 起点;
    // Straight up: each place just above a box in the way.
    engine::Vec2 c = 起点;
    for (size_t step = 0; step <= 占用.size(); ++step) {
        const engine::Bounds2D box{c - 半, c + 半};
        float top = c.y;
        bool blocked = false;
        for (const engine::Bounds2D& b : 占用)
            if (box.Overlaps(b)) top = std::max(top, b.max.y + 半.y + 1e-3f), blocked = true;
        if (!blocked) return c;
        c.y = top;
        if (c.y + 半.y > 上限) break;
    }
    // Aside, at the start's height (or under the band), then a row lower each time, nearest first;
    // never past the sides.
    const float y0 = std::min(起点.y, 上限 - 半.y);
    const size_t reach = 2 * 占用.size() + 2;
    for (size_t row = 0; row <= 占用.size(); ++row) {
        const float y = y0 - 2 * 半.y * static_cast<float>(row);
        for (size_t step = row == 0 ? 1 : 0; step <= reach; ++step) {
            const float dx = 2 * 半.x * static_cast<float>((step + 1) / 2) * (step % 2 == 1 ? 1.0f : -1.0f);
            const float x = 起点.x + dx;
            if (x - 半.x < 左 - 1e-4f || x + 半.x > 右 + 1e-4f) continue;
            if (clearAt({x, y})) return {x, y};
        }
    }
    return 起点;
}

engine::Vec2 伤害跳字::头旁位置(engine::Vec2 起点, engine::Vec2 半, const std::vector<engine::Bounds2D>& 头部, int 侧,
                                float 间隙, float 左, float 右) {
    auto inWay = [&](float x, float& 左端, float& 右端) {
        const engine::Bounds2D box{engine::Vec2{x, 起点.y} - 半, engine::Vec2{x, 起点.y} + 半};
        bool any = false;
        for (const engine::Bounds2D& h : 头部) {
            const engine::Bounds2D kept{h.min - engine::Vec2{间隙, 间隙}, h.max + engine::Vec2{间隙, 间隙}};
            if (!box.Overlaps(kept)) continue;
            左端 = any ? std::min(左端, kept.min.x) : kept.min.x;
            右端 = any ? std::max(右端, kept.max.x) : kept.max.x;
            any = true;
        }
        return any;
    };
    float lo = 0, hi = 0;
    if (!inWay(起点.x, lo, hi)) return 起点;
    for (const int side : {侧 < 0 ? -1 : 1, 侧 < 0 ? 1 : -1}) {
        float x = 起点.x;
        // Past the heads in the way, then past those that place runs into, one step a head.
        for (size_t step = 0; step <= 头部.size(); ++step) {
            if (!inWay(x, lo, hi)) break;
            x = side > 0 ? hi + 半.x + 1e-3f : lo - 半.x - 1e-3f;
        }
        if (!inWay(x, lo, hi) && x - 半.x >= 左 - 1e-4f && x + 半.x <= 右 + 1e-4f) return {x, 起点.y};
    }
    return 起点;
}

const std::vector<engine::Bounds2D>& 伤害跳字::场上头部(const engine::World& w, bool 画前) {
    // The figures are looked for again only once an object was made or given up.
    static std::vector<engine::Ref<角色图形>> figures;
    static engine::ObjectStamp found;
    static const engine::World* foundIn = nullptr;
    static std::vector<engine::Bounds2D> heads;
    // The frame whose posed heads `heads` holds (none while they were read mid-step).
    static std::optional<uint64_t> posedFrame;
    const bool renewed = found.Renew() || foundIn != &w;
    if (!renewed && 画前 && posedFrame == engine::Time::frameCount()) return heads;
    posedFrame.reset();
    if (renewed) {
        foundIn = &w;
        figures.clear();
        for (角色图形* f : w.FindObjectsOfType<角色图形>(true)) figures.emplace_back(f);
    }
    if (画前) posedFrame = engine::Time::frameCount();
    heads.clear();
    for (const engine::Ref<角色图形>& ref : figures) {
        engine::Bounds2D box;
        if (const 角色图形* f = ref.Get(); f && f->world() == &w && f->头部框(box)) heads.push_back(box);
    }
    return heads;
}

void 伤害跳字::让开头部(const std::vector<engine::Bounds2D>& heads) {
    const engine::TextMesh* text = 文本组件.Get();
    if (!text || heads.empty()) return;
    engine::Transform* t = transform();
    const engine::Vec3 p = t->position();
    const engine::Vec2 half = 文字半(text->text.size(), text->size);
    if (头旁侧_ == 0) {
        // The side of the head it started nearest to, which it keeps from then on.
        const engine::Bounds2D* nearest = nullptr;
        float best = std::numeric_limits<float>::infinity();
        for (const engine::Bounds2D& h : heads) {
            const float d = std::fabs(h.Center().x - p.x) + std::fabs(h.Center().y - p.y);
            if (d < best) best = d, nearest = &h;
        }
        头旁侧_ = nearest && p.x < nearest->Center().x ? -1 : 1;
    }
    float 左 = -std::numeric_limits<float>::infinity(), 右 = std::numeric_limits<float>::infinity();
    视野(左, 右);
    const engine::Vec2 at = 头旁位置(p.xy(), half, heads, 头旁侧_, k头旁间隙, 左, 右);
    if (at != p.xy()) t->SetPosition({at.x, at.y, p.z});
}

float 伤害跳字::顶部上限() const {
    const engine::World* w = world();
    const engine::Camera* camera = w ? engine::Camera::FirstActive(*w) : nullptr;
    if (!camera) return std::numeric_limits<float>::infinity();
    const float size = camera->orthographicSize;
    return camera->transform()->position().y + size - 2 * size * 顶部HUD占比;
}

bool 伤害跳字::视野(float& 左, float& 右) const {
    const engine::World* w = world();
    const engine::Camera* camera = w ? engine::Camera::FirstActive(*w) : nullptr;
    if (!camera) return false;
    const engine::Rect field = engine::Camera::FieldArea(camera->ScreenSize());
    const float halfView = field.height > 0 ? camera->orthographicSize * field.width / field.height : 0;
    const float centre = camera->transform()->position().x;
    左 = centre - halfView;
    右 = centre + halfView;
    return halfView > 0;
}

bool 伤害跳字::显示中() const { return 文本组件.Get() && 颜色.a > 0 && isActiveAndEnabled(); }

void 伤害跳字::避开其他跳字(bool 画前) {
    // Where a number stands is only seen; a run that draws nothing leaves it where it rose.
    if (engine::Application::drawsNothing) return;
    const engine::World* w = world();
    if (!w || !显示中()) return;
    // The heads are in the way of every number that gives way, once the figures have posed for
    // drawing (mid-step they are still moving, and the frame's drawing places the number again).
    static const std::vector<engine::Bounds2D> 无头部;
    const std::vector<engine::Bounds2D>& heads = 画前 ? 场上头部(*w, true) : 无头部;
    让开头部(heads);
    // Every number of the world that shows gives way to those that started before it, wherever
    // it stands now, so whichever moved last in a frame (rose, was held inside the view, or
    // started) stands clear of every other once the frame is done. Each start and each step ends
    // here, so before this one moved every number stood clear of those before it: those stay
    // where they are, this one gives way to them, and after it only a number that a place given
    // so far runs into gives way again (to every one before it). A step costs a look at each
    // number rather than a placing of each against all the others.
    float 左 = -std::numeric_limits<float>::infinity(), 右 = std::numeric_limits<float>::infinity();
    float 上限 = 0;
    bool 有界 = false;
    std::vector<engine::Bounds2D> taken, moved, 避开;
    taken.reserve(在场().size());
    bool 已到 = false;
    for (伤害跳字* n : 在场()) {
        if (n->world() != w || !n->显示中()) continue;
        const engine::TextMesh* text = n->文本组件.Get();
        engine::Transform* t = n->transform();
        const engine::Vec3 p = t->position();
        // A box is worked out one way only, so the place given is the box the next look reads.
        const engine::Vec2 half = 文字半(text->text.size(), text->size);
        const engine::Bounds2D box{p.xy() - half, p.xy() + half};
        const bool 本身 = n == this;
        if (本身) 已到 = true;
        const bool 让 = 本身 ? !taken.empty()
                             : 已到 && std::any_of(moved.begin(), moved.end(),
                                                    [&](const engine::Bounds2D& b) { return box.Overlaps(b); });
        engine::Vec2 at = p.xy();
        if (让) {
            if (!有界) {
                视野(左, 右);
                上限 = 顶部上限();
                有界 = true;
            }
            if (heads.empty()) {
                at = 避让位置(p.xy(), half, taken, 上限, 左, 右);
            } else {
                避开.assign(heads.begin(), heads.end());
                for (engine::Bounds2D& h : 避开) h = {h.min - engine::Vec2{k头旁间隙, k头旁间隙}, h.max + engine::Vec2{k头旁间隙, k头旁间隙}};
                避开.insert(避开.end(), taken.begin(), taken.end());
                at = 避让位置(p.xy(), half, 避开, 上限, 左, 右);
            }
            if (at != p.xy()) t->SetPosition({at.x, at.y, p.z});
        }
        const engine::Bounds2D placed{at - half, at + half};
        if (本身 || at != p.xy()) moved.push_back(placed);
        taken.push_back(placed);
    }
}

void 伤害跳字::保持可读() {
    // Only seen: a run that draws nothing keeps the preset's size.
    engine::TextMesh* text = 文本组件.Get();
    if (engine::Application::drawsNothing || !text) return;
    text->size = text->ReadableSize(static_cast<float>(字体大小) * 字号比例);
}

void 伤害跳字::BeforeDraw() {
    保持可读();
    避开其他跳字(true);
}

void 伤害跳字::Update() {
    DrawHook::Update();
    保持可读();
    const float dt = engine::Time::deltaTime();
    if (停留时间 > 0) {
        停留时间 -= dt;
        留在场内();
        避开其他跳字();
        return;
    }
    // Rising is only seen too.
    if (!engine::Application::drawsNothing) {
        engine::Transform* t = transform();
        t->SetPosition(t->position() + 移动速度 * dt);
    }
    留在场内();
    避开其他跳字();
    颜色.a -= 销毁速度 * dt;
    if (engine::TextMesh* text = 文本组件.Get()) text->color = 颜色;
    if (颜色.a <= 0) {
        停留时间 = 默认停留时间;
        ObjectPool::Instance().PushObject(gameObject());
    }
}

void 伤害跳字::留在场内() {
    // Only seen, like the giving way: a run that draws nothing leaves the number where it rose.
    if (engine::Application::drawsNothing) return;
    const engine::TextMesh* text = 文本组件.Get();
    const float half = text ? text->size / 2 : 0;
    const float ceiling = 顶部上限() - half;
    engine::Transform* t = transform();
    engine::Vec3 p = t->position();
    if (p.y > ceiling) p.y = ceiling;
    // Nor past the sides of the view, where it would be cut.
    float 左 = 0, 右 = 0;
    if (text && 视野(左, 右)) {
        const float halfText = 文字框({0, 0}, text->text.size(), text->size).max.x;
        if (右 - 左 > 2 * halfText) p.x = std::clamp(p.x, 左 + halfText, 右 - halfText);
    }
    if (p != t->position()) t->SetPosition(p);
}
