// The scroll service in a battle scene: it keeps the scene-singleton rule, and the four charge
// scrolls switch the fighter they are equipped on to charges, with or without a HUD.
#include <string>

#include <gtest/gtest.h>

#include "battle/显示UI脚本.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "fighter/Character.h"
#include "summon/秘卷通灵功能.h"
#include "tests/battle/BattleTestFighter.h"
#include "tests/battle/SceneSingleton.h"

namespace {

// Hands the shared singleton checks a label, a way to add the service to an object and a way to
// read whichever instance currently counts as the live one.
const SingletonKind kService = {
    "秘卷通灵功能", [](engine::GameObject* o) -> engine::Component* { return o->AddComponent<秘卷通灵功能>(); },
    []() -> engine::Component* { return 秘卷通灵功能::Instance.Get(); }};

TEST(ScrollServiceSingletonTest, TheFirstLiveOneWinsAndALaterOneRemovesItsObject) {
    CheckTheFirstLiveOneWins(kService);
}

TEST(ScrollServiceSingletonTest, AOneLeftFromAnEarlierSceneCountsAsEmpty) {
    CheckOneFromAnEarlierSceneCountsAsEmpty(kService);
}

TEST(ScrollChargeTest, TheFourChargeScrollsSwitchTheFighterToCharges) {
    // The uncharged rows expect zeros in the three number columns: an ordinary scroll, an empty
    // name and 暂无 must leave the fighter without charges.
    struct Case {
        const char* scroll;
        bool charged;
        int current;
        int total;
        float seconds;
    } cases[] = {
        {"水缚术", true, 1, 2, 22}, {"鬼灯笼", true, 2, 3, 14}, {"粽子", true, 2, 3, 18},
        {"传送门", true, 2, 2, 18}, {"雷切", false, 0, 0, 0},   {"", false, 0, 0, 0},
        {"暂无", false, 0, 0, 0},
    };
    for (bool withHud : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.scroll) + (withHud ? " with a HUD" : " without a HUD"));
            // A fresh world for each combination keeps the service, fighter and HUD of one case
            // from reaching the next.
            engine::World world;
            auto* service = world.CreateObject("秘卷通灵功能")->AddComponent<秘卷通灵功能>();
            BattleTestFighter own = BattleTestFighter::Make(world, "己方");
            // The HUD is bound before the charges are set up, so the call below already finds a
            // fighter with a display attached.
            if (withHud) world.CreateObject("HUD")->AddComponent<显示UI脚本>()->UI绑定(own.character, "己方");
            // No frame is stepped afterwards, so the values checked are exactly those the call
            // wrote, before any recharge could move them.
            service->充能秘卷初始化(c.scroll, own.character);
            EXPECT_EQ(own.character->开启秘卷充能, c.charged);
            EXPECT_EQ(own.character->当前秘卷充能点, c.current);
            EXPECT_EQ(own.character->总秘卷充能点, c.total);
            EXPECT_FLOAT_EQ(own.character->秘卷充能总时间, c.seconds);
        }
    }
}

}  // namespace
