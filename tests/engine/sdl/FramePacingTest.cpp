#include <gtest/gtest.h>

#include "engine/sdl/SdlPlatform.h"

using namespace engine;

// The wait after a present, from the time since the one before. A driver that claims vertical
// sync but returns at once (as under Xvfb) must not lift the cap: only a host that paces the
// frames itself is trusted when no target is set.
TEST(FramePacing, HoldsTheCapWhetherOrNotTheDriverPaces) {
    struct Case {
        const char* what;
        int target;
        bool hostPaces;
        double since;
        double wait;
    };
    const Case cases[] = {
        {"no target, a present that took no time: the game's 60 Hz", -1, false, 0.0015, 1.0 / 60 - 0.0015},
        {"no target set at all (0) is the same", 0, false, 0.0, 1.0 / 60},
        {"a present that took the frame already: no wait", -1, false, 1.0 / 60, 0},
        {"a slow frame: no wait", -1, false, 0.05, 0},
        {"a target of 30", 30, false, 0.01, 1.0 / 30 - 0.01},
        {"a target of 120", 120, false, 0.001, 1.0 / 120 - 0.001},
        {"a host that paces, no target: trusted", -1, true, 0.0015, 0},
        {"a host that paces still keeps a target", 30, true, 0.01, 1.0 / 30 - 0.01},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(SdlPlatform::PacingDelaySeconds(c.target, c.hostPaces, c.since), c.wait, 1e-9);
    }
}
