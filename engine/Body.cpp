/*
 * Hands the body's three settings to a visitor by name, base fields first.
 */
#include "engine/Body.h"

namespace engine {

void Body::VisitFields(FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("velocity", velocity);
    v.Field("gravityScale", gravityScale);
    v.Field("bodyType", bodyType);
}

}  // namespace engine
