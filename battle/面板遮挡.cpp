/*
 * Before drawing, passes the canvas rectangle of each active, enabled image under this object to
 * the render collector as opaque.
 */
#include "battle/面板遮挡.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/RenderCollector.h"
#include "engine/UIImage.h"

ENGINE_REGISTER_COMPONENT(面板遮挡);

void 面板遮挡::BeforeDraw() {
    for (const engine::UIImage* image : gameObject()->GetComponentsInChildren<engine::UIImage>(false))
        if (image->isActiveAndEnabled()) engine::RenderCollector::KeepOpaque(image->CanvasRect());
}
