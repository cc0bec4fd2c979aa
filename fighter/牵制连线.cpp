/*
 * Rebuilds the hold and pull lines from the current fighter and pull-area state each time it is
 * called to draw. One step gathers the lines in world units; the next turns them into the child
 * view's own units and sketches them. Only the view is kept between frames, so a line vanishes
 * once its condition no longer holds.
 */
#include "fighter/牵制连线.h"

#include <algorithm>
#include <cmath>

#include "engine/BoxTrigger.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/SpriteView.h"
#include "engine/Transform.h"
#include "fighter/Character.h"
#include "fighter/特效绘制.h"
#include "fighter/纯吸附脚本.h"

ENGINE_REGISTER_COMPONENT(牵制连线);

using engine::Color;
using engine::SketchPart;
using engine::Vec2;

namespace {

// How far above the pull areas' points and their targets' feet the pull lines run.
constexpr float k腰高 = 1.2f;

// A missing transform counts as the world origin.
Vec2 世界(const engine::Transform* t) { return t ? t->position().xy() : Vec2{}; }

// The middle of a fighter's body: its body sprite, else its own object.
Vec2 身体(const Character& c) {
    if (const engine::SpriteView* body = c.角色贴图.Get()) return 世界(body->transform());
    return 世界(c.transform());
}

}  // namespace

std::vector<牵制连线::线段> 牵制连线::当前线段() const {
    std::vector<线段> out;
    if (const Character* c = GetComponent<Character>()) {
        // Both the state and its timer must hold, and without a source or a followed transform
        // there is no line.
        if (c->受击状态 == "抓取" && c->抓取计时 > 0) {
            const engine::Transform* from = c->抓取来源.Get();
            if (!from) from = c->跟随抓取绑定位置.Get();
            if (from) out.push_back({世界(from), 身体(*c), false});
        }
        if (c->是否吸附 && c->吸附计时 > 0) {
            const Vec2 body = 身体(*c);
            const Vec2 base = 世界(c->底座位置.Get());
            // The pull target is matched with the fighter's base, so the line's start is raised by
            // the body's offset from it. With the base at (2, 0), the body at (2, 1.5) and the
            // target at (5, 0), the line runs level from (5, 1.5) to (2, 1.5).
            out.push_back({c->吸附目标位置 + (body - base), body, true});
        }
    }
    if (const 纯吸附脚本* pull = GetComponent<纯吸附脚本>(); pull && pull->isActiveAndEnabled()) {
        const engine::BoxTrigger* box = pull->box.Get();
        // A pull area without a box still shows its lines; one whose box is switched off shows
        // none.
        if (const engine::Transform* point = pull->吸附位置.Get(); point && (!box || box->isActiveAndEnabled()))
            for (const engine::Ref<Character>& ref : pull->target)
                if (const Character* target = ref.Get())
                    out.push_back({世界(point) + Vec2{0, k腰高}, 世界(target->transform()) + Vec2{0, k腰高}, true});
    }
    return out;
}

void 牵制连线::BeforeDraw() {
    const std::vector<线段> lines = 当前线段();
    engine::SpriteView* view = 视图_.Get();
    if (!view) {
        // An object that has never had a line to show gets no child.
        if (lines.empty()) return;
        engine::GameObject* child = gameObject()->CreateChild("牵制连线");
        view = child->AddComponent<engine::SpriteView>();
        view->sortingOrder = 特效绘制::k前景排序 - 1;  // over the fighters, under the sparks
        视图_ = view;
    }
    view->sketch.clear();
    // No line: nothing shows (an empty sketch would draw the view's own quad).
    view->SetEnabled(!lines.empty());
    const engine::Transform* t = view->transform();
    // Sketch points are relative to the view, so this undoes the place, turn and scale it takes
    // from its parents.
    auto local = [t](Vec2 world) { return t->InverseTransformPoint({world.x, world.y, 0}).xy(); };
    for (const 线段& line : lines) {
        const Vec2 a = local(line.起点), b = local(line.终点);
        const Color outer = line.吸附 ? Color{0.45f, 0.85f, 1.0f, 0.75f} : Color{1.0f, 0.85f, 0.4f, 0.85f};
        const Color inner = line.吸附 ? Color{0.85f, 0.97f, 1.0f, 0.9f} : Color{1.0f, 0.97f, 0.8f, 0.95f};
        view->sketch.push_back(SketchPart::Bar(a, b, 0.22f, outer));
        view->sketch.push_back(SketchPart::Bar(a, b, 0.08f, inner));
        if (line.吸附) {
            // Arrowheads along the line, pointing to the pull point.
            const Vec2 along = a - b;
            const float length = along.Length();
            // With the body on the pull point there is no direction, and dividing by the length
            // would fail.
            if (length > 1e-3f) {
                const Vec2 d = along / length, n{-d.y, d.x};
                for (float k : {0.35f, 0.7f}) {
                    const Vec2 tip = b + along * k;
                    view->sketch.push_back(SketchPart::Triangle(tip, tip - d * 0.45f + n * 0.3f, tip - d * 0.45f - n * 0.3f, outer));
                }
            }
        } else {
            view->sketch.push_back(SketchPart::Disc(a, {0.25f, 0.25f}, outer));
            view->sketch.push_back(SketchPart::Disc(b, {0.3f, 0.3f}, outer));
        }
    }
}
