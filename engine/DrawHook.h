#pragma once
#include "engine/Component.h"

namespace engine {

// A component that gets ready for a drawn frame: RenderCollector calls BeforeDraw on every
// active, enabled one (in creation order) before it gathers the frame. A frame that is not drawn
// (a headless run) calls nothing, so work that only feeds the picture (a generated figure's
// pose, say) costs nothing there.
// A hook that places what stands clear of what the others draw (a number beside a drawn head)
// says DrawsLate: the late ones run after every other hook of the frame.
class DrawHook : public Component {
public:
    virtual void BeforeDraw() {}
    virtual bool DrawsLate() const { return false; }
};

}  // namespace engine
