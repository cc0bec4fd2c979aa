#include "engine/UIRender.h"

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/UIImage.h"
#include "engine/UISlider.h"
#include "engine/UIText.h"
#include "engine/World.h"

namespace engine {

// Canvases by sortingOrder; within one, objects parents first and siblings in order; within an
// object, its widgets in component order.
void CollectUIDraws(World& world, std::vector<UIDraw>& out) {
    // The elements' draws read their placements and change none.
    const RectTransform::SamePlacements placements;
    for (Canvas* canvas : Canvas::ActiveCanvases(world)) {
        for (GameObject* object : canvas->ObjectsInDrawOrder()) {
            for (const auto& c : object->components()) {
                if (!c->isActiveAndEnabled()) continue;
                if (auto* image = dynamic_cast<const UIImage*>(c.get()))
                    out.push_back(image->Draw());
                else if (auto* text = dynamic_cast<const UIText*>(c.get()))
                    out.push_back(text->Draw());
                else if (auto* slider = dynamic_cast<const UISlider*>(c.get()))
                    slider->AppendDraws(out);
            }
        }
    }
}

}  // namespace engine
