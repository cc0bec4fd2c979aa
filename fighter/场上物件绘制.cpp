/*
 * Gives sprites that have only a label a drawn shape, in two passes before each drawn frame. The
 * first pass redraws sprites already taken (接管_) whose label, size or shape changed; the second
 * scans the kept scene list and takes those still without a sketch. The order matters: after the
 * first pass each live taken sprite has a sketch, so the second cannot record it twice. Both draw
 * through 物件形, and the scene list is refreshed before either pass runs.
 */
#include "fighter/场上物件绘制.h"

#include <algorithm>
#include <cmath>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Physics2D.h"
#include "engine/World.h"
#include "fighter/Character.h"
#include "fighter/角色图形.h"
#include "state/全局管理脚本.h"

ENGINE_REGISTER_COMPONENT(场上物件绘制);

using engine::Color;
using engine::SketchPart;
using engine::Vec2;

namespace {

// An empty string counts as blank too, since the search then finds nothing.
bool 空白(const std::string& s) { return s.find_first_not_of(' ') == std::string::npos; }

// What a sprite prints (SpriteView::DisplayLabel), without a copy.
const std::string& 标签(const engine::SpriteView& view) { return view.label.empty() ? view.name() : view.label; }

Color 白(float shade, float a) { return {shade, shade, shade, std::clamp(a, 0.0f, 1.0f)}; }

}  // namespace

void 场上物件绘制::物件形(const std::string& 标签, Vec2 half, engine::ShapeKind 形状, float a,
                          std::vector<SketchPart>& out) {
    // The floor of 0.05 keeps a very thin sprite's labelled drawing visible; the plain shape at
    // the end uses the sprite's own half extents.
    const float w = std::max(half.x, 0.05f), h = std::max(half.y, 0.05f);
    if (标签 == "苦无") {
        // Lying along x: the grip and its ring at the back, the leaf-shaped blade to the front.
        const float t = std::min(h, w * 0.4f);
        out.push_back(SketchPart::Bar({-w * 0.95f, 0}, {-w * 0.2f, 0}, t * 0.5f, 白(0.45f, a)));
        out.push_back(SketchPart::Disc({-w * 0.95f, 0}, {t * 0.45f, t * 0.45f}, 白(0.6f, a), 0, engine::ShapeKind::Ellipse));
        out.push_back(SketchPart::Triangle({-w * 0.2f, t}, {w, 0}, {-w * 0.2f, -t}, 白(0.9f, a)));
    } else if (标签 == "迅雷印") {
        // The seal stays round in an oblong sprite because its radius is the shorter half extent.
        const float r = std::min(w, h);
        constexpr int kSegments = 16;
        // Bar i joins angle i/16 of the turn to angle (i+1)/16, so the last one ends where the
        // first began and the ring closes.
        for (int i = 0; i < kSegments; ++i) {
            const float a0 = 6.2831853f * static_cast<float>(i) / kSegments, a1 = 6.2831853f * static_cast<float>(i + 1) / kSegments;
            out.push_back(SketchPart::Bar({r * 0.85f * std::cos(a0), r * 0.85f * std::sin(a0)},
                                          {r * 0.85f * std::cos(a1), r * 0.85f * std::sin(a1)}, r * 0.16f, 白(1, a),
                                          engine::ShapeKind::Rectangle));
        }
        // The strokes start at x = -0.3r, 0 and 0.3r, and each leans 0.1r to the right on its way
        // up.
        for (int i = -1; i <= 1; ++i)
            out.push_back(SketchPart::Bar({r * 0.3f * static_cast<float>(i), -r * 0.5f},
                                          {r * 0.3f * static_cast<float>(i) + r * 0.1f, r * 0.5f}, r * 0.12f, 白(0.9f, a)));
    } else if (标签 == "闪电") {
        // A bolt along the longer side, zigzagging across the shorter one.
        const bool alongX = w >= h;
        const float length = alongX ? w : h, width = alongX ? h : w;
        constexpr int kSteps = 6;
        Vec2 last = alongX ? Vec2{-length, 0} : Vec2{0, -length};
        for (int i = 1; i <= kSteps; ++i) {
            const float s = -length + 2 * length * static_cast<float>(i) / kSteps;
            // Odd steps swing to +0.7 of the width and even ones to -0.7, while the last returns
            // to the centre line. With length 3 the joints stand at -2, -1, 0, 1, 2 and 3, and the
            // bolt ends exactly at the tip.
            const float side = i == kSteps ? 0 : (i % 2 ? 0.7f : -0.7f) * width;
            const Vec2 next = alongX ? Vec2{s, side} : Vec2{side, s};
            out.push_back(SketchPart::Bar(last, next, std::max(width * 0.35f, 0.05f), 白(1, a)));
            last = next;
        }
    } else if (标签 == "月球") {
        out.push_back(SketchPart::Disc({}, {w, h}, 白(0.92f, a), 0, engine::ShapeKind::Ellipse));
        // Crater centres and sizes are fractions of the half extents, so they stretch with the
        // disc.
        const Vec2 craters[] = {{-0.35f, 0.25f}, {0.3f, -0.2f}, {0.1f, 0.45f}, {-0.15f, -0.45f}};
        const float sizes[] = {0.22f, 0.18f, 0.1f, 0.12f};
        for (int i = 0; i < 4; ++i)
            out.push_back(SketchPart::Disc({craters[i].x * w, craters[i].y * h}, {sizes[i] * w, sizes[i] * h},
                                           白(0.7f, a), 0, engine::ShapeKind::Ellipse));
    } else {
        out.push_back(SketchPart::Disc({}, half, 白(1, a), 0,
                                       形状 == engine::ShapeKind::Ellipse ? 形状 : engine::ShapeKind::Rectangle));
    }
}

void 场上物件绘制::BeforeDraw() {
    engine::World* w = world();
    if (!w) return;
    const 全局管理脚本* g = 全局管理脚本::Instance.Get();
    if (engine::Physics2D::showHitBoxes || (g && g->是否显示判定框)) return;
    // The scene list holds plain pointers, so it must be renewed before they are used; records of
    // destroyed sprites are dropped at the same moment.
    if (已找_.Renew()) {
        场上图_ = w->FindObjectsOfType<engine::SpriteView>(true);
        std::erase_if(接管_, [](const 接管& t) { return t.图.Get() == nullptr; });
    }
    // What was taken before is drawn again where it is no longer what was drawn.
    for (接管& t : 接管_) {
        engine::SpriteView* view = t.图.Get();
        if (!view) continue;
        const std::string& label = 标签(*view);
        const engine::ShapeKind shape = view->shapeKind();
        // An empty sketch fails this test, so a drawing cleared elsewhere is made again even when
        // nothing else changed.
        if (!view->sketch.empty() && label == t.标签 && view->size == t.尺寸 && shape == t.形状) continue;
        // 物件形 only appends, so the old parts have to go first.
        view->sketch.clear();
        物件形(label, view->size * 0.5f, shape, 1, view->sketch);
        t.标签 = label;
        t.尺寸 = view->size;
        t.形状 = shape;
    }
    for (engine::SpriteView* view : 场上图_) {
        // A sketch that is already there, from the pass above or from another drawer, is left
        // alone.
        if (!view->sketch.empty() || !view->isActiveAndEnabled()) continue;
        const engine::ShapeKind shape = view->shapeKind();
        if (shape == engine::ShapeKind::Outline) continue;
        const std::string& label = 标签(*view);
        if (空白(label)) continue;
        engine::GameObject* o = view->gameObject();
        // A fighter's body sprite is its figure.
        if (Character* c = o->GetComponentInParent<Character>(); c && c->角色贴图.Get() == view) {
            // A body sprite whose figure exists but has not drawn yet falls through and is drawn
            // by its label.
            if (!o->GetComponent<角色图形>()) {
                // The new figure draws at once, so the fighter has a picture in this very frame.
                o->AddComponent<角色图形>()->BeforeDraw();
                continue;
            }
        }
        物件形(label, view->size * 0.5f, shape, 1, view->sketch);
        接管_.push_back({view, label, view->size, shape});
    }
}
