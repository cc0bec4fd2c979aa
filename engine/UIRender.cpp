#include "engine/UIRender.h"

#include <cstdint>
#include <utility>

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Switches.h"
#include "engine/UIImage.h"
#include "engine/UISlider.h"
#include "engine/UIText.h"
#include "engine/World.h"

namespace engine {

namespace {

// The UI elements of a world's canvases in drawing order. Which objects the canvases hold, in
// what order, and which of their components are images, texts or sliders change only when an
// object is switched, moved under another parent, made or given up (engine::Switches,
// ObjectStamp) or a canvas is reordered: the list is found again then. Whether each element is
// shown, and what it draws, is read every frame.
struct UIElements {
    enum class Kind { image, text, slider };
    struct Element {
        const Component* component;
        Kind kind;
    };
    const World* world = nullptr;
    uint64_t switches = 0;
    ObjectStamp objects;
    std::vector<std::pair<const Canvas*, int>> canvases;
    std::vector<Element> elements;
    bool found = false;

    bool Stale(const World& w) {
        bool stale = !found || world != &w || switches != Switches::Count();
        stale |= objects.Renew();
        size_t i = 0;
        for (const Component* c : w.liveCanvases()) {
            const auto* canvas = static_cast<const Canvas*>(c);
            if (i >= canvases.size() || canvases[i].first != canvas || canvases[i].second != canvas->sortingOrder) stale = true;
            ++i;
        }
        return stale || i != canvases.size();
    }

    void Find(const World& w) {
        world = &w;
        switches = Switches::Count();
        found = true;
        canvases.clear();
        for (const Component* c : w.liveCanvases()) {
            const auto* canvas = static_cast<const Canvas*>(c);
            canvases.emplace_back(canvas, canvas->sortingOrder);
        }
        elements.clear();
        // Canvases by sortingOrder; within one, objects parents first and siblings in order;
        // within an object, its widgets in component order.
        for (Canvas* canvas : Canvas::ActiveCanvases(w))
            for (GameObject* object : canvas->ObjectsInDrawOrder())
                for (const auto& c : object->components()) {
                    if (dynamic_cast<const UIImage*>(c.get())) elements.push_back({c.get(), Kind::image});
                    else if (dynamic_cast<const UIText*>(c.get())) elements.push_back({c.get(), Kind::text});
                    else if (dynamic_cast<const UISlider*>(c.get())) elements.push_back({c.get(), Kind::slider});
                }
    }
};

thread_local UIElements kept;

}  // namespace

void CollectUIDraws(World& world, std::vector<UIDraw>& out) {
    if (kept.Stale(world)) kept.Find(world);
    // The elements' draws read their placements and change none.
    const RectTransform::SamePlacements placements;
    for (const UIElements::Element& e : kept.elements) {
        if (!e.component->isActiveAndEnabled()) continue;
        switch (e.kind) {
            case UIElements::Kind::image: out.push_back(static_cast<const UIImage*>(e.component)->Draw()); break;
            case UIElements::Kind::text: out.push_back(static_cast<const UIText*>(e.component)->Draw()); break;
            case UIElements::Kind::slider: static_cast<const UISlider*>(e.component)->AppendDraws(out); break;
        }
    }
}

}  // namespace engine
