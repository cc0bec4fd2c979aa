/*
 * Runs a table of SDL keycodes through the key map and compares each result with the game's code,
 * then tries one key without a counterpart.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/Input.h"
#include "engine/sdl/SdlKeyMap.h"

using namespace engine;

TEST(SdlKeyMap, DesktopKeysBecomeTheGamesCodes) {
    struct Case {
        int sdlKey;
        int code;
    };
    // SDL numbers keypad 0 after keypad 9, while the game's digits count up from Keypad0, so
    // SDLK_KP_4 must give Keypad0 + 4.
    const Case cases[] = {
        {SDLK_1, '1'},
        {SDLK_2, '2'},
        {SDLK_3, '3'},
        {SDLK_4, '4'},
        {SDLK_a, 'a'},
        {SDLK_SPACE, KeyCode::Space},
        {SDLK_KP_0, KeyCode::Keypad0},
        {SDLK_KP_4, KeyCode::Keypad0 + 4},
        {SDLK_KP_DIVIDE, KeyCode::KeypadDivide},
        {SDLK_KP_MULTIPLY, KeyCode::KeypadMultiply},
        {SDLK_KP_PLUS, KeyCode::KeypadPlus},
        {SDLK_KP_MINUS, KeyCode::KeypadMinus},
        {SDLK_KP_ENTER, KeyCode::KeypadEnter},
        {SDLK_LEFT, KeyCode::LeftArrow},
        {SDLK_ESCAPE, KeyCode::Escape},
    };
    // A mismatch doesn't end the loop, so one run names every wrong key.
    for (const Case& c : cases) EXPECT_EQ(SdlKeyMap::ToGameCode(c.sdlKey), c.code) << SDL_GetKeyName(c.sdlKey);
    EXPECT_EQ(SdlKeyMap::ToGameCode(SDLK_MENU), -1) << "a key the game has no code for";
}
