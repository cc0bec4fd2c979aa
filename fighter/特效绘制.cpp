#include "fighter/特效绘制.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/TextMesh.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "fighter/Character.h"
#include "fighter/墙体框.h"
#include "fighter/攻击特效脚本.h"
#include "fighter/文字方向固定.h"
#include "fighter/纯特效脚本.h"
#include "fighter/角色图形.h"
#include "state/ObjectPool.h"

ENGINE_REGISTER_COMPONENT(特效绘制);

using engine::Color;
using engine::SketchPart;
using engine::Vec2;

namespace {

constexpr float kPi = 3.14159265f;
// Root speed (world units per second) from which an attack effect counts as travelling.
constexpr float k移动速度 = 1.0f;
// The effect template whose standing forms are sand.
constexpr const char* k沙特效 = "Ulrevin特效";
// Seconds a wall takes to fade in and to fade out.
constexpr float k墙淡入 = 0.15f, k墙淡出 = 0.25f;

Color 乘(float shade, float a) { return {shade, shade, shade, std::clamp(a, 0.0f, 1.0f)}; }

// A pure effect of a template named a screen or a filter tints the camera's whole view.
bool 屏幕模板(std::string_view name) { return name.ends_with("屏幕") || name.ends_with("滤镜"); }

engine::ShapeKind 视图形状(const engine::SpriteView& view) {
    return view.shape == "ellipse" ? engine::ShapeKind::Ellipse : engine::ShapeKind::Rectangle;
}

// A translucent field filling `half` around the origin: a faint body, a brighter inner layer, a
// rim and a ripple that runs once per half clip.
void 场(std::vector<SketchPart>& out, Vec2 half, engine::ShapeKind shape, float a, float t) {
    // Parts are few and plain: every one costs a software renderer its whole bounding box.
    out.push_back(SketchPart::Disc({}, half, 乘(1, 0.4f * a), 0, shape));
    const float rim = std::clamp(std::min(half.x, half.y) * 0.12f, 0.04f, 0.25f);
    // The rim runs just inside the edge, so the field stays within its sprite.
    const Vec2 edge = half - Vec2{rim / 2, rim / 2};
    const float phase = t * 2 - std::floor(t * 2);
    if (shape == engine::ShapeKind::Ellipse) {
        constexpr int kSegments = 16;
        for (int i = 0; i < kSegments; ++i) {
            // Each segment overlaps the next a little, so the ring has no gaps.
            const float a0 = 2 * kPi * (i - 0.1f) / kSegments, a1 = 2 * kPi * (i + 1.1f) / kSegments;
            out.push_back(SketchPart::Bar({edge.x * std::cos(a0), edge.y * std::sin(a0)},
                                          {edge.x * std::cos(a1), edge.y * std::sin(a1)}, rim, 乘(1, 0.9f * a),
                                          engine::ShapeKind::Rectangle));
        }
        out.push_back(SketchPart::Disc({}, half * phase, 乘(1, 0.3f * a * (1 - phase)), 0, shape));
    } else {
        const Vec2 c[4] = {{-edge.x, -edge.y}, {edge.x, -edge.y}, {edge.x, edge.y}, {-edge.x, edge.y}};
        for (int i = 0; i < 4; ++i)
            out.push_back(SketchPart::Bar(c[i], c[(i + 1) % 4], rim, 乘(1, 0.9f * a), engine::ShapeKind::Rectangle));
        const float y = -half.y + 2 * half.y * phase;
        out.push_back(SketchPart::Bar({-half.x * 0.9f, y}, {half.x * 0.9f, y}, rim * 1.5f,
                                      乘(1, 0.45f * a * (1 - phase)), engine::ShapeKind::Rectangle));
    }
}

// Spikes from the centre, opening with the clip's time p.
void 射线(std::vector<SketchPart>& out, float r, int count, float from, float to, float start, float a, float p) {
    const float width = std::max(r * 0.2f * (1 - p), 0.04f);
    for (int i = 0; i < count; ++i) {
        const float angle = start + (to - from) * (count > 1 ? static_cast<float>(i) / (count - 1) : 0.5f) + from;
        const Vec2 d{std::cos(angle), std::sin(angle)}, n{-d.y, d.x};
        const Vec2 base = d * (r * (0.15f + 0.35f * p));
        out.push_back(SketchPart::Triangle(base + n * (width / 2), d * (r * (0.5f + 0.7f * p)), base - n * (width / 2),
                                           乘(1, a)));
    }
}

// The burst of a spark kind at the origin, `p` the clip's normalised time.
void 火花(std::vector<SketchPart>& out, const std::string& kind, int variant, Vec2 half, float a, float p) {
    // The bursts open a little past the spark's sprite, so they read at a glance.
    const float r = std::max(half.x, half.y) * 1.4f;
    const float turn = 0.3f * static_cast<float>(variant);
    if (kind == "斩击") {
        // One long cut (the box turns the spark at random) with two thinner ones beside it.
        const float reach = half.x * std::min(1.0f, 0.3f + p * 2.5f);
        const float w = std::max(half.y * 0.9f * (1 - p), 0.04f);
        out.push_back(SketchPart::Bar({-reach, 0}, {reach, 0}, w, 乘(1, a)));
        out.push_back(SketchPart::Bar({-reach * 0.7f, half.y * 0.9f}, {reach * 0.6f, half.y * 0.9f}, w * 0.4f, 乘(1, 0.7f * a)));
        out.push_back(SketchPart::Bar({-reach * 0.5f, -half.y * 0.9f}, {reach * 0.8f, -half.y * 0.9f}, w * 0.4f, 乘(1, 0.7f * a)));
        return;
    }
    if (kind == "属性") {
        // A ring that widens, with a glow that shrinks inside it.
        constexpr int kBeads = 12;
        const float ring = r * (0.3f + 0.8f * p);
        for (int i = 0; i < kBeads; ++i) {
            const float angle = 2 * kPi * i / kBeads + turn + p;
            out.push_back(SketchPart::Disc(Vec2{std::cos(angle), std::sin(angle)} * ring, {r * 0.11f, r * 0.11f},
                                           乘(1, a), angle + kPi / 4, engine::ShapeKind::Rectangle));
        }
        out.push_back(SketchPart::Disc({}, Vec2{r, r} * (0.35f * (1 - p) + 0.05f), 乘(1, 0.8f * a)));
        return;
    }
    if (kind == "弹墙") {
        // Rays to both sides of an upright impact bar.
        射线(out, r, 4, -0.6f, 0.6f, 0, a, p);
        射线(out, r, 4, kPi - 0.6f, kPi + 0.6f, 0, a, p);
        out.push_back(SketchPart::Bar({0, -r * (0.5f + 0.4f * p)}, {0, r * (0.5f + 0.4f * p)},
                                      std::max(r * 0.18f * (1 - p), 0.05f), 乘(1, a), engine::ShapeKind::Rectangle));
        return;
    }
    // "打击", "自定义" and anything else: a star of rays round a white-hot core.
    out.push_back(SketchPart::Disc({}, Vec2{r, r} * (0.6f + 0.5f * p), 乘(1, 0.3f * a)));
    射线(out, r, 8, 0, 2 * kPi * 7 / 8, turn, a, p);
    out.push_back(SketchPart::Disc({}, Vec2{r, r} * (0.45f * (1 - p) + 0.1f), 乘(1, a)));
    out.push_back(SketchPart::Disc({}, Vec2{r, r} * (0.25f * (1 - p) + 0.05f), 乘(1, a)));
}

// A mound of sand filling `half`: a dark foot, the heap, a lit crest, ripples along it and a few
// grains that trickle off its ends.
void 沙丘(std::vector<SketchPart>& out, Vec2 half, float a, float t) {
    out.push_back(SketchPart::Disc({0, -half.y * 0.2f}, {half.x, half.y * 0.8f}, 乘(0.7f, a)));
    out.push_back(SketchPart::Disc({0, half.y * 0.05f}, {half.x * 0.92f, half.y * 0.75f}, 乘(1, a)));
    out.push_back(SketchPart::Disc({-half.x * 0.1f, half.y * 0.35f}, {half.x * 0.55f, half.y * 0.3f}, 乘(1.25f, a)));
    for (int i = 0; i < 3; ++i) {
        const float y = half.y * (-0.35f + 0.3f * static_cast<float>(i));
        const float w = half.x * (0.75f - 0.18f * static_cast<float>(i));
        out.push_back(SketchPart::Bar({-w, y}, {w * 0.8f, y + half.y * 0.08f}, half.y * 0.08f, 乘(0.78f, a)));
    }
    for (int i = 0; i < 4; ++i) {
        float phase = t * 0.8f + static_cast<float>(i) / 4;
        phase -= std::floor(phase);
        const float side = i % 2 == 0 ? 1.0f : -1.0f;
        const Vec2 at{side * half.x * (0.8f + 0.15f * phase), half.y * (0.2f - 0.9f * phase)};
        const float r = std::max(half.y * 0.09f, 0.02f);
        out.push_back(SketchPart::Disc(at, {r, r}, 乘(0.9f, a * (1 - phase))));
    }
}

// A pillar of sand filling `half`: wider at its foot, in strata of darker and lighter sand, a
// crumbling top and grains falling down its face.
void 沙柱形(std::vector<SketchPart>& out, Vec2 half, float a, float t) {
    const float foot = half.x, top = half.x * 0.72f;
    auto widthAt = [&](float y) { return foot + (top - foot) * (y + half.y) / (2 * half.y); };
    out.push_back(SketchPart{engine::ShapeKind::Polygon,
                             {{-foot, -half.y}, {foot, -half.y}, {top, half.y * 0.85f}, {-top, half.y * 0.85f}},
                             乘(0.85f, a)});
    out.push_back(SketchPart{engine::ShapeKind::Polygon,
                             {{-foot * 0.55f, -half.y}, {foot * 0.1f, -half.y}, {top * 0.05f, half.y * 0.85f},
                              {-top * 0.5f, half.y * 0.85f}},
                             乘(1.1f, a)});
    constexpr int kStrata = 5;
    for (int i = 0; i < kStrata; ++i) {
        const float y = -half.y + 2 * half.y * (0.12f + 0.17f * static_cast<float>(i));
        const float w = widthAt(y);
        out.push_back(SketchPart::Bar({-w, y}, {w, y + half.y * 0.03f}, half.y * 0.05f, 乘(0.65f, a),
                                      engine::ShapeKind::Rectangle));
    }
    // The top breaks into lumps.
    for (int i = 0; i < 4; ++i) {
        const float x = -top + 2 * top * (0.15f + 0.23f * static_cast<float>(i));
        const float r = top * (0.32f - 0.05f * static_cast<float>(i % 2));
        out.push_back(SketchPart::Disc({x, half.y * (0.82f + 0.05f * static_cast<float>(i % 2))}, {r, r * 0.8f},
                                       乘(0.95f, a)));
    }
    for (int i = 0; i < 3; ++i) {
        float phase = t * 0.9f + static_cast<float>(i) / 3;
        phase -= std::floor(phase);
        const float y = half.y * (0.8f - 1.7f * phase);
        const float x = widthAt(y) * (i == 1 ? -1.05f : 1.05f);
        const float r = std::max(half.x * 0.07f, 0.02f);
        out.push_back(SketchPart::Disc({x, y}, {r, r}, 乘(0.9f, a * (1 - phase))));
    }
}

// A shell of sand round the body: a faint fill, a grainy rim of lumps and a lit crown.
void 沙壳(std::vector<SketchPart>& out, Vec2 half, float a, float t) {
    out.push_back(SketchPart::Disc({}, half, 乘(1, 0.35f * a)));
    constexpr int kLumps = 18;
    for (int i = 0; i < kLumps; ++i) {
        const float angle = 2 * kPi * static_cast<float>(i) / kLumps + 0.2f * t;
        const float r = std::min(half.x, half.y) * (i % 3 == 0 ? 0.13f : 0.1f);
        out.push_back(SketchPart::Disc({std::cos(angle) * (half.x - r), std::sin(angle) * (half.y - r)}, {r, r},
                                       乘(i % 2 == 0 ? 1.0f : 0.8f, 0.9f * a)));
    }
    out.push_back(SketchPart::Disc({0, half.y * 0.55f}, {half.x * 0.45f, half.y * 0.18f}, 乘(1.2f, 0.5f * a)));
}

// Is `view` drawn by the hook `self`: no other effect drawing or fighter between it and `root`?
bool 属于(const engine::SpriteView& view, const 特效绘制* self, const engine::GameObject* root) {
    for (const engine::GameObject* o = view.gameObject(); o; o = o->parent()) {
        if (const auto* hook = o->GetComponent<特效绘制>(); hook && hook != self) return false;
        if (o->GetComponent<Character>()) return false;
        if (o == root) return true;
    }
    return true;
}

}  // namespace

特效绘制::生物类 特效绘制::生物类Of(const std::string& 模板, const std::string& 片段) {
    struct 项 {
        const char* 模板;
        生物类 类;
        const char* 非本体;  // a clip of the template that is no creature ("" none)
    };
    static const 项 k表[] = {
        {"熊猫", 生物类::熊, ""},     {"大象", 生物类::四足, ""},       {"犀牛", 生物类::四足, ""},
        {"忍犬", 生物类::四足, ""},     {"Ambrisk", 生物类::四足, ""},    {"Yarvolt", 生物类::四足, ""},
        {"Quorvask", 生物类::四足, ""}, {"Hendrisk", 生物类::蛙, ""},     {"Ulvick", 生物类::蛙, "Ulvick"},
        {"Mendrask", 生物类::蛇, ""},   {"新春木龙", 生物类::蛇, ""},     {"鲨鱼", 生物类::鱼, ""},
        {"鹰", 生物类::鸟, ""},         {"螃蟹", 生物类::蟹, ""},         {"西瓜", 生物类::球, ""},
        {"贝壳", 生物类::贝, ""},       {"蛞蝓", 生物类::蛞蝓, ""},       {"怒鬼", 生物类::鬼, ""},
        {"Nestrom", 生物类::鬼, ""},    {"Ubrell酱", 生物类::小兽, ""},   {"Bendrow", 生物类::人形, ""},
        {"Dalvrok", 生物类::人形, ""},  {"Ravindt", 生物类::人形, ""},    {"Sulvorn", 生物类::人形, ""},
        {"Tendrisk", 生物类::人形, ""}, {"Trosvin", 生物类::人形, ""},    {"Vostrim", 生物类::人形, ""},
        {"Welmark", 生物类::人形, ""},  {"Wendrik", 生物类::人形, ""},    {"Yostrel", 生物类::人形, ""},
        {"古魔像", 生物类::人形, "古魔像雷电"}, {"星空Axvolm", 生物类::人形, ""}, {"队长", 生物类::人形, ""},
        {"骸骨骑士", 生物类::人形, ""},
    };
    for (const 项& e : k表)
        if (模板 == e.模板) return *e.非本体 && 片段 == e.非本体 ? 生物类::无 : e.类;
    struct 片段项 {
        const char* 模板;
        const char* 片段;
        生物类 类;
    };
    static const 片段项 k片段表[] = {
        {"Jorrath黏土", "Grenvol黏土人自爆", 生物类::黏土人},
    };
    for (const 片段项& e : k片段表)
        if (模板 == e.模板 && 片段 == e.片段) return e.类;
    return 生物类::无;
}

void 特效绘制::画生物(生物类 类, Vec2 half, float a, float t, std::vector<SketchPart>& out) {
    const float w = std::max(half.x, 0.1f), h = std::max(half.y, 0.1f);
    const float m = std::min(w, h);
    const float step = std::sin(t * 4 * kPi);  // a stride or beat, twice per clip
    auto at = [&](float x, float y) { return Vec2{x * w, y * h}; };
    auto disc = [&](float x, float y, float rx, float ry, float shade, float angle = 0) {
        out.push_back(SketchPart::Disc(at(x, y), {rx * w, ry * h}, 乘(shade, a), angle));
    };
    auto bar = [&](float x0, float y0, float x1, float y1, float width, float shade) {
        out.push_back(SketchPart::Bar(at(x0, y0), at(x1, y1), width * m, 乘(shade, a)));
    };
    auto tri = [&](float x0, float y0, float x1, float y1, float x2, float y2, float shade) {
        out.push_back(SketchPart::Triangle(at(x0, y0), at(x1, y1), at(x2, y2), 乘(shade, a)));
    };
    auto eye = [&](float x, float y) { out.push_back(SketchPart::Disc(at(x, y), {0.06f * m, 0.06f * m}, 乘(0.05f, a))); };
    switch (类) {
        case 生物类::无: return;
        case 生物类::人形: {
            // The jointed figure, striking in turn, in shades the sprite's colour tints.
            配色 grey{{1, 1, 1, 1}, {0.62f, 0.62f, 0.62f, 1}, {0.35f, 0.35f, 0.35f, 1}, {0.9f, 0.9f, 0.9f, 1}, {0.25f, 0.25f, 0.25f, 1}};
            const 姿势 pose = 计算姿势(动作类别::攻击, t, {0.3f, 0.65f}, 出招式::横扫);
            const size_t first = out.size();
            // Somewhat shorter than its sprite, so raised arms stay inside it.
            画出(pose, grey, 1.7f * h, {0, -h}, 饰物::无, out);
            for (size_t i = first; i < out.size(); ++i) out[i].color.a *= a;
            return;
        }
        case 生物类::黏土人: {
            // Standing on its foot: the body with a neck up to the head, stubby arms, two thumb
            // presses and a glint; it swells as its burst nears.
            const float swell = 1 + 0.08f * std::clamp(t, 0.0f, 1.0f);
            disc(0, -0.72f, 0.85f, 0.28f, 0.72f);
            disc(-0.72f * swell, 0.05f, 0.2f, 0.42f, 0.8f, -0.45f);
            disc(0.72f * swell, 0.05f, 0.2f, 0.42f, 0.8f, 0.45f);
            disc(0, -0.1f, 0.62f * swell, 0.72f, 0.9f);
            bar(0, 0.4f, 0, 1, 0.4f, 0.85f);
            bar(-0.3f, -0.05f, 0.1f, 0.1f, 0.09f, 0.62f);
            bar(-0.05f, -0.4f, 0.32f, -0.28f, 0.09f, 0.62f);
            disc(-0.28f, 0.35f, 0.14f, 0.09f, 1, -0.3f);
            return;
        }
        case 生物类::四足:
        case 生物类::熊: {
            // Body, head with ear and snout ahead, four legs striding, a tail; a bear's legs, ear
            // and eye patch dark.
            const bool bear = 类 == 生物类::熊;
            const float near = bear ? 0.18f : 0.85f, far = bear ? 0.12f : 0.6f;
            for (int i = 0; i < 2; ++i) {
                const float swing = (i == 0 ? step : -step) * 0.12f;
                bar(0.38f, -0.25f, 0.38f + swing, -0.92f, 0.16f, i == 0 ? near : far);
                bar(-0.4f, -0.25f, -0.4f - swing, -0.92f, 0.16f, i == 0 ? far : near);
            }
            disc(0, -0.05f, 0.6f, 0.36f, 1);
            disc(0.05f, -0.22f, 0.42f, 0.14f, bear ? 0.2f : 0.85f);
            bar(-0.55f, 0.1f, -0.8f, 0.3f + 0.08f * step, 0.1f, bear ? 0.9f : 0.8f);
            if (bear) disc(0.55f, 0.58f, 0.1f, 0.12f, 0.15f);
            disc(0.66f, 0.3f, 0.26f, 0.34f, 1);
            disc(0.88f, 0.2f, 0.13f, 0.14f, 0.75f);
            if (bear) disc(0.74f, 0.36f, 0.08f, 0.1f, 0.2f);
            else tri(0.5f, 0.55f, 0.62f, 0.85f, 0.7f, 0.58f, 0.7f);
            eye(0.74f, 0.38f);
            return;
        }
        case 生物类::蛙: {
            // A squat body, hind legs folded at the sides, two eyes on top, a wide mouth.
            const float hop = std::max(0.0f, step) * 0.12f;
            disc(-0.55f, -0.6f + hop, 0.35f, 0.3f, 0.7f);
            disc(0, -0.3f + hop, 0.68f, 0.5f, 1);
            disc(0.1f, -0.55f + hop, 0.45f, 0.22f, 0.9f);
            bar(0.45f, -0.6f + hop, 0.6f, -0.95f, 0.16f, 0.75f);
            disc(0.25f, 0.22f + hop, 0.18f, 0.2f, 1);
            disc(0.55f, 0.18f + hop, 0.16f, 0.18f, 1);
            eye(0.3f, 0.25f + hop);
            eye(0.6f, 0.2f + hop);
            bar(0.35f, -0.15f + hop, 0.66f, -0.12f + hop, 0.05f, 0.2f);
            return;
        }
        case 生物类::蛇: {
            // A chain of coils waving along its length, the head ahead with its jaw and horns.
            constexpr int kCoils = 9;
            for (int i = 0; i < kCoils; ++i) {
                const float u = static_cast<float>(i) / (kCoils - 1);
                const float x = -0.9f + 1.55f * u;
                const float y = 0.35f * std::sin(u * 2.5f * kPi - t * 4 * kPi) - 0.1f;
                disc(x, y, 0.13f, 0.28f + 0.1f * u, i % 2 == 0 ? 1.0f : 0.8f);
            }
            disc(0.8f, 0.05f, 0.17f, 0.36f, 1);
            tri(0.85f, -0.1f, 1.0f, -0.2f, 0.8f, -0.3f, 0.75f);
            tri(0.72f, 0.3f, 0.6f, 0.85f, 0.82f, 0.35f, 0.65f);
            eye(0.86f, 0.12f);
            return;
        }
        case 生物类::鱼: {
            // A long body with its fin up and its tail beating behind.
            disc(0.05f, -0.1f, 0.7f, 0.4f, 1);
            tri(-0.1f, 0.2f, 0.2f, 0.95f, 0.3f, 0.2f, 0.85f);
            const float beat = 0.2f * step;
            tri(-0.6f, -0.1f, -1.0f, 0.45f + beat, -1.0f, -0.6f + beat, 0.85f);
            disc(0.2f, -0.3f, 0.5f, 0.15f, 0.8f);
            eye(0.55f, 0.0f);
            bar(0.5f, -0.25f, 0.72f, -0.2f, 0.05f, 0.15f);
            return;
        }
        case 生物类::鸟: {
            // A body with its wings beating, a beak ahead and a tail behind.
            const float flap = 0.6f * step;
            tri(-0.1f, 0.05f, 0.25f, 0.05f, -0.35f, 0.3f + flap, 0.75f);
            disc(0, 0, 0.45f, 0.3f, 1);
            tri(-0.35f, 0, -0.95f, 0.25f, -0.95f, -0.25f, 0.85f);
            disc(0.5f, 0.15f, 0.2f, 0.26f, 1);
            tri(0.66f, 0.22f, 0.95f, 0.05f, 0.66f, 0.02f, 0.55f);
            tri(-0.1f, 0.05f, 0.3f, 0.05f, -0.2f, 0.35f - flap, 0.9f);
            eye(0.56f, 0.22f);
            return;
        }
        case 生物类::蟹: {
            // A wide shell on three pairs of legs, two claws raised ahead, eyes on stalks.
            for (int i = 0; i < 3; ++i) {
                const float x = -0.4f + 0.3f * static_cast<float>(i);
                const float lift = (i % 2 == 0 ? step : -step) * 0.05f;
                bar(x, -0.3f, x - 0.25f, -0.95f + lift, 0.09f, 0.75f);
            }
            disc(0, -0.15f, 0.62f, 0.4f, 1);
            const float snap = 0.1f * step;
            bar(0.45f, -0.05f, 0.7f, 0.45f, 0.12f, 0.85f);
            disc(0.75f, 0.62f + snap, 0.18f, 0.22f, 1);
            tri(0.72f, 0.62f, 0.98f, 0.85f + snap, 0.98f, 0.55f, 0.85f);
            bar(0.2f, 0.2f, 0.22f, 0.45f, 0.05f, 0.8f);
            bar(0.38f, 0.2f, 0.42f, 0.45f, 0.05f, 0.8f);
            eye(0.22f, 0.48f);
            eye(0.42f, 0.48f);
            return;
        }
        case 生物类::球: {
            // A round fruit rolling: its stripes turn with the clip.
            disc(0, 0, 0.95f, 0.95f, 1);
            const float turn = t * 2 * kPi;
            for (int i = 0; i < 3; ++i) {
                const float angle = turn + static_cast<float>(i) * kPi / 3;
                const Vec2 d{std::cos(angle) * 0.85f, std::sin(angle) * 0.85f};
                bar(-d.x, -d.y, d.x, d.y, 0.12f, 0.55f);
            }
            disc(-0.3f, 0.35f, 0.2f, 0.14f, 1);
            return;
        }
        case 生物类::贝: {
            // A fan of ribs from its hinge, opening and closing with the clip.
            const float open = 0.85f + 0.15f * step;
            constexpr int kRibs = 7;
            for (int i = 0; i < kRibs; ++i) {
                const float angle = kPi * (0.1f + 0.8f * static_cast<float>(i) / (kRibs - 1));
                const float x = std::cos(angle) * open, y = -0.9f + std::sin(angle) * 1.7f * open;
                tri(0, -0.9f, x - 0.14f, y, x + 0.14f, y, i % 2 == 0 ? 1.0f : 0.8f);
            }
            disc(0, -0.85f, 0.25f, 0.12f, 0.7f);
            return;
        }
        case 生物类::蛞蝓: {
            // A low mound with two feelers ahead.
            disc(0, -0.55f, 0.92f, 0.45f + 0.04f * step, 1);
            disc(0.2f, -0.65f, 0.7f, 0.2f, 0.85f);
            bar(0.6f, -0.3f, 0.75f, 0.35f, 0.06f, 0.85f);
            bar(0.72f, -0.3f, 0.95f, 0.25f, 0.06f, 0.85f);
            eye(0.75f, 0.35f);
            eye(0.95f, 0.25f);
            return;
        }
        case 生物类::鬼: {
            // A hooded spectre on a ragged hem, arms reaching ahead.
            const float sway = 0.06f * step;
            for (int i = 0; i < 3; ++i) disc(-0.45f + 0.45f * static_cast<float>(i) + sway, -0.7f, 0.25f, 0.25f, 0.8f);
            disc(sway, -0.1f, 0.55f, 0.62f, 1);
            disc(0.1f + sway, 0.55f, 0.38f, 0.32f, 1);
            bar(0.2f, 0.0f, 0.85f, 0.1f + sway, 0.14f, 0.85f);
            eye(0.22f + sway, 0.58f);
            eye(0.4f + sway, 0.58f);
            return;
        }
        case 生物类::小兽: {
            // A round little creature: big head with ears, small body, hopping.
            const float hop = std::max(0.0f, step) * 0.1f;
            disc(0, -0.5f + hop, 0.55f, 0.42f, 0.9f);
            disc(0.1f, 0.25f + hop, 0.62f, 0.55f, 1);
            tri(-0.3f, 0.6f + hop, -0.2f, 1.0f + hop, 0.0f, 0.7f + hop, 0.9f);
            tri(0.25f, 0.7f + hop, 0.45f, 1.0f + hop, 0.5f, 0.6f + hop, 0.9f);
            eye(0.3f, 0.3f + hop);
            eye(0.55f, 0.28f + hop);
            return;
        }
    }
}

void 特效绘制::画物件(const engine::SpriteView& view, float a, float t, std::vector<SketchPart>& out) {
    const Vec2 half = view.size * 0.5f;
    const std::string& name = view.gameObject()->name;
    if (name == "沙底座") 沙丘(out, half, a, t);
    else if (name == "沙柱") 沙柱形(out, half, a, t);
    else if (name == "沙盾") 沙壳(out, half, a, t);
    else out.push_back(SketchPart::Disc({}, half, 乘(1, a), 0, 视图形状(view)));
}

float 特效绘制::淡入淡出(float t, bool 循环) {
    if (!(t >= 0)) t = 0;
    if (循环) return t >= 1 ? 1.0f : std::clamp(t / 0.12f, 0.0f, 1.0f);
    const float in = std::clamp(t / 0.12f, 0.0f, 1.0f);
    const float out = 1 - 0.75f * std::clamp((t - 0.75f) / 0.25f, 0.0f, 1.0f);
    return in * out;
}

void 特效绘制::标记火花(engine::GameObject* spark, const std::string& 类型, int 参数) {
    if (!spark) return;
    if (auto* hook = spark->GetComponentInChildren<特效绘制>(true)) {
        hook->火花类型 = 类型;
        hook->火花参数 = 参数;
    }
}

void 特效绘制::OnEnable() {
    DrawHook::OnEnable();
    出现时刻_ = engine::Time::time();
}

void 特效绘制::OnDisable() {
    // A pooled effect ends its use: the next one starts afresh.
    火花类型.clear();
    火花参数 = 0;
    有记录_ = false;
    已移动_ = false;
    DrawHook::OnDisable();
}

void 特效绘制::找视图() {
    已找视图_ = true;
    engine::GameObject* self = gameObject();
    攻击特效_ = self->GetComponent<攻击特效脚本>();
    纯特效_ = self->GetComponent<纯特效脚本>();
    墙_ = self->GetComponent<墙体框>();
    engine::GameObject* root = self;
    if (攻击特效脚本* fx = 攻击特效_.Get()) {
        if (engine::GameObject* base = fx->特效底座.Get()) root = base;
        动画_ = fx->特效动画.Get();
    }
    底座_ = root;
    模板_ = ObjectPool::KeyOf(root->name);
    if (!动画_) 动画_ = self->GetComponentInChildren<engine::Animator>(true);
    if (!动画_) 动画_ = root->GetComponentInChildren<engine::Animator>(true);

    if (墙_ && !self->GetComponent<engine::SpriteView>()) {
        auto* view = self->AddComponent<engine::SpriteView>();
        view->sortingOrder = 4;
    }
    engine::SpriteView* main = nullptr;
    for (engine::SpriteView* view : self->GetComponentsInChildren<engine::SpriteView>(true))
        if (属于(*view, this, self)) {
            main = view;
            break;
        }
    主视图_ = main;
    主视图排序_ = main ? main->sortingOrder : 0;
    其他视图_.clear();
    其他视图排序_.clear();
    const 文字方向固定* keeper = root->GetComponentInChildren<文字方向固定>(true);
    文字贴图_ = keeper ? keeper->文字贴图.Get() : nullptr;
    for (engine::SpriteView* view : root->GetComponentsInChildren<engine::SpriteView>(true))
        if (view != main && 属于(*view, this, root)) {
            其他视图_.emplace_back(view);
            其他视图排序_.push_back(view->sortingOrder);
        }
}

float 特效绘制::片段时间(bool& 循环) const {
    循环 = false;
    const engine::Animator* animator = 动画_.Get();
    if (!animator) return 0.5f;
    const engine::ClipPtr clip = animator->CurrentClip();
    if (!clip) return 0.5f;
    循环 = clip->loop;
    return animator->NormalizedTime();
}

std::string 特效绘制::当前片段() const {
    const engine::Animator* animator = 动画_.Get();
    const engine::ClipPtr clip = animator ? animator->CurrentClip() : nullptr;
    return clip ? clip->name : std::string();
}

void 特效绘制::BeforeDraw() {
    if (!已找视图_) 找视图();
    engine::SpriteView* main = 主视图_.Get();

    // Where the root went since the last drawn frame of this use.
    攻击特效脚本* fx = 攻击特效_.Get();
    engine::Vec2 方向{1, 0};
    float 速度 = 0;
    if (fx) {
        if (fx->出池代数 != 记录代数_) {
            记录代数_ = fx->出池代数;
            有记录_ = false;
            已移动_ = false;
        }
        const Vec2 here = fx->底座变换()->position().xy();
        const float now = engine::Time::time();
        if (有记录_ && now > 上次时刻_) 速度_ = (here - 上次位置_) / (now - 上次时刻_);
        else if (!有记录_) 速度_ = {};
        有记录_ = true;
        上次位置_ = here;
        上次时刻_ = now;
        Vec2 v = 速度_;
        if (!fx->是否停止移动 && fx->水平移动速度 != 0)
            v.x = fx->水平移动速度 * static_cast<float>(fx->攻击方向 == 0 ? 1 : fx->攻击方向);
        if (!fx->是否落地 && fx->竖直移动速度 != 0) v.y = fx->竖直移动速度;
        速度 = v.Length();
        if (速度 >= k移动速度 || fx->是否飞行物) 已移动_ = true;
        if (main && 速度 > 0) {
            // The travel in the sprite's own units: the root's turn and mirror apply.
            const engine::Transform* t = main->transform();
            const engine::Vec3 p = t->position();
            const Vec2 local = (t->InverseTransformPoint(p + engine::Vec3{v.x, v.y, 0}) - t->InverseTransformPoint(p)).xy();
            if (local.SqrLength() > 1e-8f) 方向 = local.Normalized();
            if (main->flipX) 方向.x = -方向.x;
            if (main->flipY) 方向.y = -方向.y;
        }
    }

    bool 循环 = false;
    const float t = 片段时间(循环);
    float a = 淡入淡出(t, 循环);
    if (墙体框* wall = 墙_.Get()) {
        const float age = engine::Time::time() - 出现时刻_;
        a = std::clamp(age / k墙淡入, 0.0f, 1.0f) * std::clamp((wall->持续时间 - age) / k墙淡出, 0.0f, 1.0f);
    }

    const 生物类 creature = fx ? 生物类Of(模板_, 当前片段()) : 生物类::无;
    if (墙_) 形态_ = 形态::墙;
    else if (纯特效_ && !火花类型.empty()) 形态_ = 形态::火花;
    else if (纯特效_ && 屏幕模板(模板_)) 形态_ = 形态::屏幕;
    else if (creature != 生物类::无) 形态_ = 形态::生物;
    else if (fx && 已移动_) 形态_ = 形态::飞行物;
    else 形态_ = 形态::场;

    // Sparks lie over the fighters they hit; attack effects and walls sort by their depth on the
    // floor as the fighters do, their own orders breaking ties; other pure effects keep theirs.
    int 排序 = 0;
    if (形态_ == 形态::火花) 排序 = k前景排序;
    else if (fx || 墙_) 排序 = -static_cast<int>((fx ? fx->底座变换() : transform())->position().y * 100);
    if (main) main->sortingOrder = 主视图排序_ + 排序;
    for (size_t i = 0; i < 其他视图_.size(); ++i)
        if (engine::SpriteView* view = 其他视图_[i].Get()) view->sortingOrder = 其他视图排序_[i] + 排序;

    if (main) {
        main->sketch.clear();
        switch (形态_) {
            case 形态::墙: 画墙(*main); break;
            case 形态::火花: {
                // A spark flares at once and dies away with its clip.
                const float p = std::clamp(t, 0.0f, 1.0f);
                火花(main->sketch, 火花类型, 火花参数, main->size * 0.5f, std::min(1.0f, p / 0.05f) * (1 - 0.85f * p * p), p);
                break;
            }
            case 形态::飞行物: 画飞行物(*main, a, 方向, 速度 >= k移动速度 ? 速度 : 0); break;
            case 形态::场:
                // The sand fighter's standing effects (its pits and platforms) are sand.
                if (模板_ == k沙特效) 沙丘(main->sketch, main->size * 0.5f, a, engine::Time::time());
                else 场(main->sketch, main->size * 0.5f, 视图形状(*main), a, t);
                break;
            case 形态::生物: 画生物(creature, main->size * 0.5f, a, t, main->sketch); break;
            case 形态::屏幕: 画屏幕(*main, a); break;
        }
        if (形态_ == 形态::墙)
            for (SketchPart& part : main->sketch) part.color.a *= a;
    }
    const engine::Animator* animator = 动画_.Get();
    for (const engine::Ref<engine::SpriteView>& ref : 其他视图_)
        if (engine::SpriteView* view = ref.Get()) {
            view->sketch.clear();
            // A part named after one of its object's clips is the text that clip shows (an
            // ultimate's caption on an object that also plays the waves and blasts): its label,
            // while that clip plays, and nothing under the object's other clips.
            // A part tagged with a clip's name is that clip's text the same way (a glyph two parts
            // of one object show together).
            const std::string& name = view->gameObject()->name;
            const std::string& tag = view->gameObject()->tag;
            const std::string* part = animator && animator->HasState(name) ? &name
                                      : animator && !tag.empty() && animator->HasState(tag) ? &tag
                                                                                            : nullptr;
            if (part)
                片段文字(*view, animator->CurrentStateName() == *part ? a : 0);
            else if (view->transform() == 文字贴图_.Get())
                // The buff icon's text names the state it shows.
                片段文字(*view, a, animator ? animator->CurrentStateName() : std::string());
            else
                画物件(*view, a, engine::Time::time(), view->sketch);
        }
}

void 特效绘制::画屏幕(engine::SpriteView& view, float a) {
    const engine::Camera* camera = engine::Camera::main();
    const engine::Transform* t = view.transform();
    if (!camera || !t) return;
    // The screen's corners in the sprite's own units (mirrored as the sprite is), a little past.
    const engine::Vec2 screen = camera->ScreenSize();
    Vec2 low{1e9f, 1e9f}, high{-1e9f, -1e9f};
    for (const Vec2 corner : {Vec2{0, 0}, Vec2{screen.x, 0}, Vec2{0, screen.y}, screen}) {
        Vec2 p = t->InverseTransformPoint(camera->ScreenToWorldPoint({corner.x, corner.y, 0})).xy();
        if (view.flipX) p.x = -p.x;
        if (view.flipY) p.y = -p.y;
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    const Vec2 half = (high - low) * 0.55f;
    view.sketch.push_back(SketchPart::Disc((low + high) * 0.5f, half, 乘(1, a), 0, engine::ShapeKind::Rectangle));
}

void 特效绘制::片段文字(engine::SpriteView& view, float a) { 片段文字(view, a, view.label); }

void 特效绘制::片段文字(engine::SpriteView& view, float a, const std::string& 文字) {
    // The part's own shape stays unseen (a sprite with no sketch would draw its plain shape).
    view.sketch.assign(1, SketchPart::Disc({}, {0, 0}, Color{0, 0, 0, 0}));
    engine::TextMesh* text = view.gameObject()->GetComponent<engine::TextMesh>();
    if (!text) {
        if (a <= 0) return;
        text = view.gameObject()->AddComponent<engine::TextMesh>();
        text->outerRim = true;
    }
    text->text = 文字;
    text->size = text->ReadableSize(view.size.y * 0.8f);
    text->color = {view.color.r, view.color.g, view.color.b, a};
    text->sortingOrder = view.sortingOrder;
    text->SetEnabled(a > 0 && !文字.empty());
}

void 特效绘制::画飞行物(engine::SpriteView& view, float a, Vec2 d, float 速度) {
    std::vector<SketchPart>& out = view.sketch;
    const Vec2 half = view.size * 0.5f;
    const float along = std::max(half.x, 0.1f), across = std::max(half.y, 0.1f);
    const float angle = std::atan2(d.y, d.x);
    const Vec2 n{-d.y, d.x};
    // The trail: a streak and shrinking puffs behind, longer the faster it goes.
    if (速度 > 0) {
        const float scale = std::max(std::fabs(view.transform()->lossyScale().x), 1e-3f);
        const float length = std::clamp(速度 * 0.12f, 0.5f, 3.0f) / scale + along * 0.4f;
        out.push_back(SketchPart::Bar(d * (-along * 0.3f), d * (-along * 0.3f - length), across * 0.5f, 乘(1, 0.3f * a)));
        for (int i = 1; i <= 3; ++i) {
            const float k = static_cast<float>(i) / 3;
            out.push_back(SketchPart::Disc(d * (-along * 0.4f - length * k), Vec2{across, across} * (0.7f - 0.18f * i),
                                           乘(1, (0.55f - 0.14f * i) * a)));
        }
    }
    // The body, pointed at the front, with a bright core.
    out.push_back(SketchPart::Disc({}, {along * 0.7f, across * 0.6f}, 乘(1, 0.85f * a), angle));
    out.push_back(SketchPart::Triangle(d * along, d * (along * 0.25f) + n * (across * 0.55f),
                                       d * (along * 0.25f) - n * (across * 0.55f), 乘(1, 0.85f * a)));
    out.push_back(SketchPart::Disc(d * (along * 0.15f), {along * 0.35f, across * 0.3f}, 乘(1, a), angle));
}

void 特效绘制::画墙(engine::SpriteView& view) {
    墙体框* wall = 墙_.Get();
    if (!wall) return;
    if (wall->墙体类型 == "反弹") view.color = {1.0f, 0.63f, 0.25f, 0.7f};
    else if (wall->墙体类型 == "阻挡") view.color = {0.63f, 0.75f, 0.9f, 0.7f};
    else if (wall->墙体类型 == "阻挡攻击") view.color = {0.5f, 0.88f, 1.0f, 0.7f};
    else view.color = {0.75f, 0.75f, 0.75f, 0.5f};
    // The object is a unit square scaled to the footprint; the pane rises to the top of the band.
    const float depth = std::max(std::fabs(wall->transform()->lossyScale().y), 1e-3f);
    const float top = wall->对空范围.size() >= 2 ? std::clamp(wall->对空范围[1], 0.0f, 8.0f) : 0.0f;
    const float up = 0.5f + top / depth;
    std::vector<SketchPart>& out = view.sketch;
    out.push_back(SketchPart::Bar({0, -0.5f}, {0, up}, 1.0f, 乘(1, 0.3f), engine::ShapeKind::Rectangle));
    out.push_back(SketchPart::Disc({}, {0.5f, 0.5f}, 乘(0.8f, 0.45f), 0, engine::ShapeKind::Rectangle));
    out.push_back(SketchPart::Bar({-0.45f, -0.5f}, {-0.45f, up}, 0.1f, 乘(1, 0.9f), engine::ShapeKind::Rectangle));
    out.push_back(SketchPart::Bar({0.45f, -0.5f}, {0.45f, up}, 0.1f, 乘(1, 0.9f), engine::ShapeKind::Rectangle));
    const float age = engine::Time::time() - 出现时刻_;
    for (int i = 0; i < 3; ++i) {
        float phase = age * 0.7f + static_cast<float>(i) / 3;
        phase -= std::floor(phase);
        const float y = -0.5f + (up + 0.5f) * phase;
        out.push_back(SketchPart::Bar({-0.45f, y}, {0.45f, y}, 0.08f * (up + 0.5f) / 4, 乘(1, 0.5f * (1 - phase)),
                                      engine::ShapeKind::Rectangle));
    }
}
