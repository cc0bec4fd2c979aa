/*
 * Exposes the stored sprite names and texts as named fields.
 */
#include "fighter/贴图存储脚本.h"

#include "engine/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(贴图存储脚本);

void 贴图存储脚本::VisitFields(engine::FieldVisitor& v) {
    v.Field("贴图", 贴图);
    v.Field("文本", 文本);
}
