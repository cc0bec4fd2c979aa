#pragma once
#include <string_view>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

// Position, rotation (Euler degrees, applied z, then x, then y) and scale relative to the parent.
// A half turn about y mirrors a sprite: that is how facing is shown.
class Transform : public Component {
    ENGINE_COMPONENT(Transform)
public:
    Vec3 localPosition;
    Vec3 localEulerAngles;
    Vec3 localScale{1, 1, 1};

    Vec3 position() const;
    // position() - other.position(), with one walk of the parents where `other` is this transform
    // or one of its ancestors (that walk already brings the ancestors' matrices up to date).
    Vec3 OffsetFrom(const Transform& other) const;
    void SetPosition(Vec3 world);
    Vec3 eulerAngles() const;  // sum of the chain (exact for the single-axis turns the game uses)
    void SetEulerAngles(Vec3 world);
    Vec3 lossyScale() const;
    Vec3 right() const;  // world direction of local +x

    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec3 TransformDirection(Vec3 local) const;

    Transform* parent() const;
    // worldPositionStays keeps the world position (not rotation or scale) across the move.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const;
    Transform* GetChild(int index) const;
    // A child by name, or a path of names separated by '/'. Inactive children count.
    Transform* Find(std::string_view path) const;
    Transform* root() const;

    void VisitFields(FieldVisitor& v) override;

    // The world matrix as last built, and what it was built from: the local placement, the
    // parent and the parent's build. A query rebuilds it only when one of those changed (the
    // local fields are public, so they are compared, not tracked). Copies start without one.
    struct WorldCache {
        float m[3][3] = {};
        Vec3 t;
        float local[3][3] = {};            // the local turn and scale of `euler` and `scale`
        float inverse[3][3] = {};          // the inverse of the world matrix, once asked for
        Vec3 inverseT;
        uint64_t inverseBuild = 0;         // the build `inverse` was taken from (0: none)
        Vec3 position, euler, scale;       // the local placement it was built from
        const Transform* parent = nullptr;
        uint64_t parentBuild = 0;
        uint64_t build = 0;                // 0: never built
        WorldCache() = default;
        WorldCache(const WorldCache&) {}
        WorldCache& operator=(const WorldCache&) { return *this; }
    };

private:
    friend struct TransformAccess;
    mutable WorldCache cache_;
};

}  // namespace engine
