#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/World.h"
#include "engine/headless/HeadlessRunner.h"

using namespace engine;

namespace {

// The sub-skill wheel's keys: digits 1-4 for one side, the keypad's / * + - for the other.
const int kWheelKeys[] = {'1', '2', '3', '4', KeyCode::KeypadDivide, KeyCode::KeypadMultiply,
                          KeyCode::KeypadPlus, KeyCode::KeypadMinus};

// Writes, every frame, which wheel keys are held ("h"), went down ("d") or came up ("u").
class KeyWatcher : public Component {
    ENGINE_COMPONENT(KeyWatcher)
public:
    std::vector<std::string> frames;
    void Update() override {
        std::string line;
        for (int code : kWheelKeys) {
            line += Input::GetKey(code) ? 'h' : '.';
            line += Input::GetKeyDown(code) ? 'd' : '.';
            line += Input::GetKeyUp(code) ? 'u' : '.';
            line += ' ';
        }
        frames.push_back(line);
    }
};

}  // namespace

TEST(InputKeys, ScriptedWheelKeysReadAsHeldPressedAndReleased) {
    World world;
    auto* watcher = world.CreateObject("watcher")->AddComponent<KeyWatcher>();
    HeadlessRunner runner{world};
    runner.script.HoldKey('1', 1, 3);                      // two frames
    runner.script.HoldKey(KeyCode::KeypadMinus, 2, 3);     // one frame
    runner.script.TapKey(KeyCode::KeypadDivide, 3);
    runner.script.HoldKey('4', 1, 1);                      // ends where it starts: never released
    runner.Run(4);

    ASSERT_EQ(watcher->frames.size(), 4u);
    //                        1     2     3     4     /     *     +     -
    EXPECT_EQ(watcher->frames[0], "hd. ... ... hd. ... ... ... ... ");
    EXPECT_EQ(watcher->frames[1], "h.. ... ... h.. ... ... ... hd. ");
    EXPECT_EQ(watcher->frames[2], "..u ... ... h.. hd. ... ... ..u ");
    EXPECT_EQ(watcher->frames[3], "... ... ... h.. ..u ... ... ... ");
}
