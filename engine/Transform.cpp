/*
 * Places objects in the world by combining each local position, turn and scale with those of the
 * parents. World matrices are built on demand and cached per transform; a read walks up to the
 * root and compares the local fields and the parent's build number with those of the last build,
 * so the public fields can be written directly without any notice. Points and positions go through
 * these matrices, while world angles and scales are combined component by component. SetParent
 * changes the object tree, from which parent() is read.
 */
#include "engine/Transform.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Switches.h"
#include "engine/World.h"

namespace engine {

namespace {

// Affine map: m (row-major 3x3) then translation t.
struct Affine {
    float m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    Vec3 t;

    Vec3 Apply(Vec3 v) const { return ApplyLinear(v) + t; }
    Vec3 ApplyLinear(Vec3 v) const {
        return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
                m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
    }
    Affine Then(const Affine& inner) const {  // this * inner
        Affine r;
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                r.m[i][j] = m[i][0] * inner.m[0][j] + m[i][1] * inner.m[1][j] + m[i][2] * inner.m[2][j];
        // The inner translation passes through the whole outer map: an outer scale of 2 at x = 10
        // takes an inner x of 1 to 12.
        r.t = Apply(inner.t);
        return r;
    }
    // Inverse; a degenerate map (zero scale) inverts to the translation only.
    Affine Inverse() const {
        float a = m[0][0], b = m[0][1], c = m[0][2], d = m[1][0], e = m[1][1], f = m[1][2], g = m[2][0],
              h = m[2][1], k = m[2][2];
        float det = a * (e * k - f * h) - b * (d * k - f * g) + c * (d * h - e * g);
        Affine r;
        // The determinant is the product of the scales, so a uniform scale below about 0.0001
        // already counts as degenerate and leaves the linear part as the identity.
        if (std::fabs(det) > 1e-12f) {
            float inv = 1.0f / det;
            r.m[0][0] = (e * k - f * h) * inv;
            r.m[0][1] = (c * h - b * k) * inv;
            r.m[0][2] = (b * f - c * e) * inv;
            r.m[1][0] = (f * g - d * k) * inv;
            r.m[1][1] = (a * k - c * g) * inv;
            r.m[1][2] = (c * d - a * f) * inv;
            r.m[2][0] = (d * h - e * g) * inv;
            r.m[2][1] = (b * g - a * h) * inv;
            r.m[2][2] = (a * e - b * d) * inv;
        }
        // Undoing v -> M v + t gives M^-1 v - M^-1 t, so the new translation needs the inverted
        // linear part and must come after it.
        r.t = -r.ApplyLinear(t);
        return r;
    }
};

Affine Rotation(Vec3 euler) {
    float cx = std::cos(euler.x * kDegToRad), sx = std::sin(euler.x * kDegToRad);
    float cy = std::cos(euler.y * kDegToRad), sy = std::sin(euler.y * kDegToRad);
    float cz = std::cos(euler.z * kDegToRad), sz = std::sin(euler.z * kDegToRad);
    Affine rx, ry, rz;
    rx.m[1][1] = cx; rx.m[1][2] = -sx; rx.m[2][1] = sx; rx.m[2][2] = cx;
    ry.m[0][0] = cy; ry.m[0][2] = sy; ry.m[2][0] = -sy; ry.m[2][2] = cy;
    rz.m[0][0] = cz; rz.m[0][1] = -sz; rz.m[1][0] = sz; rz.m[1][1] = cz;
    return ry.Then(rx).Then(rz);  // z first, then x, then y
}

// Snaps the sines and cosines of the quarter turns so that a half turn mirrors exactly.
float Snap(float v) {
    float r = std::round(v);
    return std::fabs(v - r) < 1e-6f ? r : v;
}

Affine LocalMatrix(const Transform& t) {
    Affine r = Rotation(t.localEulerAngles);
    // Snapping comes before the scale, so only rotation terms are rounded and a tiny scale is not
    // turned into 0. The cosine of 90 degrees, a tiny nonzero float, becomes 0 here.
    for (auto& row : r.m)
        for (float& v : row) v = Snap(v);
    for (int i = 0; i < 3; ++i) {
        // Scaling the columns applies the scale along the object's own axes, before the turn.
        r.m[i][0] *= t.localScale.x;
        r.m[i][1] *= t.localScale.y;
        r.m[i][2] *= t.localScale.z;
    }
    r.t = t.localPosition;
    return r;
}

// The bits where two vectors differ, folded into one word (0: the same bits): x and y as one
// 64-bit word, z as a 32-bit one, so a check of several vectors is one test at the end.
uint64_t BitsApart(const Vec3& a, const Vec3& b) {
    // The copies below take x and y as eight adjoining bytes, which needs a vector of three floats
    // without padding.
    static_assert(sizeof(Vec3) == 12);
    uint64_t l, r;
    uint32_t lz, rz;
    std::memcpy(&l, &a, sizeof l);
    std::memcpy(&r, &b, sizeof r);
    std::memcpy(&lz, &a.z, sizeof lz);
    std::memcpy(&rz, &b.z, sizeof rz);
    // Comparing bits lets a NaN match itself, so it does not force a rebuild on each read; 0 and
    // -0 differ, which costs one extra build.
    return (l ^ r) | (lz ^ rz);
}

bool SameBits(const Vec3& a, const Vec3& b) { return BitsApart(a, b) == 0; }

// One counter for all transforms, so no two builds share a number. 0 is kept for "never built" and
// for "no parent".
uint64_t g_lastBuild = 0;

}  // namespace

struct TransformAccess {
    // The parent's world matrix times the local one, built again only when the local placement,
    // the parent or the parent's matrix changed since the last build.
    static Transform::WorldCache& World(const Transform& t) {
        Transform::WorldCache& cache = t.cache_;
        const Transform* p = t.parent();
        // The parent is brought up to date first, and through it all ancestors. If it was rebuilt,
        // its number no longer matches the one stored here, so this matrix is rebuilt even when
        // the local fields stand still.
        const Transform::WorldCache* parentCache = p ? &World(*p) : nullptr;
        const uint64_t parentBuild = parentCache ? parentCache->build : 0;
        if (cache.build != 0 && cache.parent == p && cache.parentBuild == parentBuild &&
            (BitsApart(cache.position, t.localPosition) | BitsApart(cache.euler, t.localEulerAngles) |
             BitsApart(cache.scale, t.localScale)) == 0)
            return cache;
        // A move leaves the turn and scale as they were: their part of the local matrix (sines,
        // cosines and snapping) is taken from the last build then.
        Affine local;
        // This also serves a rebuild caused by the parent alone. The build check matters because a
        // cache never built has no local matrix to reuse.
        if (cache.build != 0 && SameBits(cache.euler, t.localEulerAngles) && SameBits(cache.scale, t.localScale)) {
            std::memcpy(local.m, cache.local, sizeof local.m);
            local.t = t.localPosition;
        } else {
            local = LocalMatrix(t);
        }
        Affine world = local;
        if (parentCache) {
            Affine parent;
            std::memcpy(parent.m, parentCache->m, sizeof parent.m);
            parent.t = parentCache->t;
            world = parent.Then(local);
        }
        std::memcpy(cache.m, world.m, sizeof cache.m);
        cache.t = world.t;
        std::memcpy(cache.local, local.m, sizeof cache.local);
        cache.position = t.localPosition;
        cache.euler = t.localEulerAngles;
        cache.scale = t.localScale;
        cache.parent = p;
        cache.parentBuild = parentBuild;
        // The new number tells the children, and the cached inverse, that what they took from this
        // matrix is out of date.
        cache.build = ++g_lastBuild;
        return cache;
    }
};

namespace {

Affine WorldMatrix(const Transform& t) {
    const Transform::WorldCache& cache = TransformAccess::World(t);
    Affine r;
    std::memcpy(r.m, cache.m, sizeof r.m);
    r.t = cache.t;
    return r;
}

// The inverse of the world matrix, kept with the build it was taken from.
Affine InverseWorldMatrix(const Transform& t) {
    Transform::WorldCache& cache = TransformAccess::World(t);
    Affine r;
    // The inverse is worked out only when asked for, so an object that moves each frame without
    // needing it pays nothing.
    if (cache.inverseBuild != cache.build) {
        std::memcpy(r.m, cache.m, sizeof r.m);
        r.t = cache.t;
        r = r.Inverse();
        std::memcpy(cache.inverse, r.m, sizeof cache.inverse);
        cache.inverseT = r.t;
        cache.inverseBuild = cache.build;
        return r;
    }
    std::memcpy(r.m, cache.inverse, sizeof r.m);
    r.t = cache.inverseT;
    return r;
}

}  // namespace

Vec3 Transform::position() const { return TransformAccess::World(*this).t; }

Vec3 Transform::OffsetFrom(const Transform& other) const {
    // This read also refreshes the caches of all ancestors, which is why the loop below may take
    // an ancestor's cached translation directly. An `other` outside the chain needs its own
    // lookup.
    const Vec3 own = TransformAccess::World(*this).t;
    if (&other == this) return own - own;
    for (const Transform* p = parent(); p; p = p->parent())
        if (p == &other) return own - p->cache_.t;
    return own - other.position();
}

void Transform::SetPosition(Vec3 world) {
    Transform* p = parent();
    // Under a parent of degenerate scale the inverse only subtracts the parent's position.
    localPosition = p ? InverseWorldMatrix(*p).Apply(world) : world;
}

// Adds the angles along the chain instead of reading them from the matrix. Turns about one axis
// add up exactly, 30 and 20 about z giving 50; turns about mixed axes need not match the matrix.
// The sum is not wrapped, so 300 and 100 give 400.
Vec3 Transform::eulerAngles() const {
    Vec3 sum = localEulerAngles;
    for (Transform* p = parent(); p; p = p->parent()) sum += p->localEulerAngles;
    return sum;
}

void Transform::SetEulerAngles(Vec3 world) {
    Transform* p = parent();
    // The reverse of the sum in eulerAngles: 90 wanted under parents adding up to 30 stores 60.
    localEulerAngles = p ? world - p->eulerAngles() : world;
}

// Ignores the turns between the levels but keeps signs, so a mirrored parent gives a negative
// factor; callers that want a size take the absolute value.
Vec3 Transform::lossyScale() const {
    Vec3 s = localScale;
    for (Transform* p = parent(); p; p = p->parent()) s = Vec3::Scale(s, p->localScale);
    return s;
}

Vec3 Transform::right() const { return TransformDirection({1, 0, 0}).Normalized(); }

Vec3 Transform::TransformPoint(Vec3 local) const { return WorldMatrix(*this).Apply(local); }

Vec3 Transform::InverseTransformPoint(Vec3 world) const { return InverseWorldMatrix(*this).Apply(world); }

Vec3 Transform::TransformDirection(Vec3 local) const { return WorldMatrix(*this).ApplyLinear(local); }

Transform* Transform::parent() const {
    GameObject* o = gameObject();
    return o && o->parent() ? o->parent()->transform() : nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    GameObject* self = gameObject();
    if (!self) return;
    GameObject* target = newParent ? newParent->gameObject() : nullptr;
    if (target == self->parent()) return;
    // Starts at the target itself, so parenting an object to itself is refused too. A cycle would
    // make the walks up to the root endless.
    for (GameObject* o = target; o; o = o->parent()) {
        if (o == self) {
            Log::Error("cannot parent " + self->name + " under its own descendant");
            return;
        }
    }
    if (target && target->world() != self->world()) {
        Log::Error("cannot parent " + self->name + " under an object of another scene");
        return;
    }
    // Taken while the old parent is still linked; afterwards position() would answer for the new
    // one.
    Vec3 world = position();
    bool wasActive = self->activeInHierarchy();
    Switches::Note();

    std::unique_ptr<GameObject> owned;
    World* w = self->world();
    if (self->parent()) {
        auto& siblings = self->parent()->children_;
        for (auto it = siblings.begin(); it != siblings.end(); ++it) {
            if (it->get() == self) {
                // Ownership moves out before the erase, since erasing an entry that still held the
                // object would destroy it. Until it is handed on below, `owned` alone keeps it
                // alive.
                owned = std::move(*it);
                siblings.erase(it);
                break;
            }
        }
    } else if (w) {
        owned = w->Detach(self);
    }
    if (!owned) {
        Log::Error("cannot re-parent an object that nothing owns: " + self->name);
        return;
    }
    self->parent_ = target;
    if (target) {
        target->children_.push_back(std::move(owned));
    } else if (w) {
        w->Adopt(std::move(owned), nullptr);
    }
    if (w) w->RefreshActive(*self);
    // Only the position is kept. The local turn and scale stay as they are, so the object takes on
    // those of the new parent.
    if (worldPositionStays) SetPosition(world);

    if (w) {
        bool nowActive = self->activeInHierarchy();
        // Comes last, when the tree, the active state and the position are settled. An active
        // object moved under an inactive parent takes this branch; the opposite move takes the
        // next one.
        if (wasActive && !nowActive) w->DeactivateTree(*self);
        if (!wasActive && nowActive) w->ActivateTree(*self);
    }
}

int Transform::childCount() const {
    GameObject* o = gameObject();
    return o ? static_cast<int>(o->children().size()) : 0;
}

Transform* Transform::GetChild(int index) const {
    GameObject* o = gameObject();
    if (!o || index < 0 || index >= static_cast<int>(o->children().size())) return nullptr;
    return o->children()[static_cast<size_t>(index)]->transform();
}

// Goes down one level per path part: "a/b" looks for "a" among the children, then for "b" among
// those of "a". The first child of a name wins and later namesakes are not tried, even if the rest
// of the path fails there. An empty path gives this transform, and a trailing slash changes
// nothing.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty() && current) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (const auto& child : current->gameObject()->children()) {
            if (child->name == part) {
                next = child->transform();
                break;
            }
        }
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current);
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent()) t = t->parent();
    return const_cast<Transform*>(t);
}

void Transform::VisitFields(FieldVisitor& v) {
    // The values are local to the parent, whatever the field names suggest. Writing them needs no
    // further call, as the next read notices the change.
    v.Field("position", localPosition);
    v.Field("rotation", localEulerAngles);
    v.Field("scale", localScale);
}

}  // namespace engine
