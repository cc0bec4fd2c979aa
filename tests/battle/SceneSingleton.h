#pragma once
// The rule every scene singleton keeps (the director, the HUD, the scroll service): the first live
// one takes Instance and a later one removes its own object; a holder from an earlier scene, or
// one destroyed in this scene, reads as empty and the next one takes over. Each test executable
// checks the singletons of its own folder with these.
#include <functional>

#include <gtest/gtest.h>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/World.h"

struct SingletonKind {
    const char* name;
    std::function<engine::Component*(engine::GameObject*)> add;
    std::function<engine::Component*()> instance;
};

inline void CheckTheFirstLiveOneWins(const SingletonKind& kind) {
    SCOPED_TRACE(kind.name);
    constexpr float kFrame = 1.0f / 60.0f;
    engine::World world;
    engine::Component* first = kind.add(world.CreateObject("first"));
    engine::GameObject* secondObject = world.CreateObject("second");
    kind.add(secondObject);
    EXPECT_EQ(kind.instance(), first);
    world.Step(kFrame);
    EXPECT_EQ(world.Find("second"), nullptr) << "the duplicate's object is destroyed";
    EXPECT_NE(world.Find("first"), nullptr);
    EXPECT_EQ(kind.instance(), first);
}

inline void CheckOneFromAnEarlierSceneCountsAsEmpty(const SingletonKind& kind) {
    SCOPED_TRACE(kind.name);
    constexpr float kFrame = 1.0f / 60.0f;
    {
        engine::World earlier;
        kind.add(earlier.CreateObject("earlier"));
        ASSERT_NE(kind.instance(), nullptr);
    }
    EXPECT_EQ(kind.instance(), nullptr);
    engine::World world;
    engine::Component* next = kind.add(world.CreateObject("next"));
    EXPECT_EQ(kind.instance(), next);

    // Within one scene too: once the holder is destroyed, the next one takes over.
    world.Destroy(world.Find("next"));
    world.Step(kFrame);
    engine::Component* after = kind.add(world.CreateObject("after"));
    EXPECT_EQ(kind.instance(), after);
}
