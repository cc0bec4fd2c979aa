/*
 * Passes the body's velocity, gravity scale and type to a visitor after the base fields.
 */
#include "engine/Rigidbody2D.h"

namespace engine {

void Rigidbody2D::VisitFields(FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("velocity", velocity);
    v.Field("gravityScale", gravityScale);
    v.Field("bodyType", bodyType);
}

}  // namespace engine
