#pragma once
#include <cstdint>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class Physics2DWorld;

// A 2D trigger area. While enabled on an active object it is part of its world's trigger pairs:
// the components of both objects of an overlapping pair get OnBoxEnter, OnBoxStay
// and OnBoxExit.
class TriggerArea : public Component {
public:
    bool isTrigger = true;
    Vec2 offset;  // local offset of the area's centre

    ~TriggerArea() override;

    // The area in world space (axis-aligned).
    virtual Bounds2D WorldBounds() const = 0;
    bool Overlaps(const TriggerArea& other) const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void VisitFields(FieldVisitor& v) override;

private:
    friend class Physics2DWorld;
    // Where this collider is registered, and its place in the registration order (which orders
    // pairs and query results). Copies start unregistered.
    struct Registration {
        Physics2DWorld* physics = nullptr;
        uint64_t order = 0;
        Registration() = default;
        Registration(const Registration&) {}
        Registration& operator=(const Registration&) { return *this; }
    };
    Registration registration_;
};

}  // namespace engine
