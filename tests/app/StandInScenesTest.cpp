// The scenes that stand in for the menus, as a phone shows them: every button a thumb across and
// every text readable, on the page sizes of a phone.
#include <string>

#include <gtest/gtest.h>

#include "app/StandInScenes.h"
#include "engine/World.h"
#include "engine/headless/HeadlessRunner.h"
#include "tests/support/PhoneSizes.h"

namespace {

TEST(StandInScenesTest, EveryButtonAndTextIsLargeEnoughOnAPhone) {
    for (const char* scene : {StandInScenes::kMainMenu, StandInScenes::kSelectScreen}) {
        for (const PhonePage& page : kPhonePages) {
            SCOPED_TRACE(std::string(scene) + " " + page.name);
            engine::World world;
            world.MakeCurrent();
            world.input.screenSize = page.Screen();
            StandInScenes::Register([] { return false; });
            world.LoadScene(scene);
            engine::HeadlessRunner runner(world);
            runner.Run(2);
            int buttons = 0;
            for (const std::string& f : SmallOnAPhone(world, page.Screen(), page.ratio)) ADD_FAILURE() << f;
            for (const char* name : {"Canvas/再来一局", "Canvas/退出游戏"}) buttons += world.Find(name) != nullptr;
            EXPECT_EQ(buttons, 2);
        }
    }
}

}  // namespace
