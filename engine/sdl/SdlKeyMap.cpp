/*
 * Turns one SDL key code into the game's integer key code, or -1, without keeping any state.
 * Printable characters are settled by two range checks, and the switch handles the control
 * characters, keypad, navigation, function and modifier keys that those checks let through.
 */
#include "engine/sdl/SdlKeyMap.h"

#include <SDL.h>

#include "engine/Input.h"

namespace engine {

int SdlKeyMap::ToGameCode(int key) {
    // SDL gives printable keys their unshifted character, letters in lower case.
    if (key >= 'A' && key <= 'Z') return key - 'A' + 'a';
    // Covers space (32) to '~' (126), whose codes are the same on both sides. Delete is 127, just
    // past the range, and Backspace, Tab, Return and Escape lie below 32, so they all reach the
    // switch.
    if (key >= 32 && key < 127) return key;
    switch (key) {
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_RETURN: return KeyCode::Return;
        case SDLK_ESCAPE: return KeyCode::Escape;
        case SDLK_DELETE: return KeyCode::Delete;
        case SDLK_KP_0: return KeyCode::Keypad0;
        // The digits are spelled out because SDL numbers the keypad 1 to 9 and then 0, so one
        // offset from SDLK_KP_0 would give wrong codes.
        case SDLK_KP_1: return KeyCode::Keypad0 + 1;
        case SDLK_KP_2: return KeyCode::Keypad0 + 2;
        case SDLK_KP_3: return KeyCode::Keypad0 + 3;
        case SDLK_KP_4: return KeyCode::Keypad0 + 4;
        case SDLK_KP_5: return KeyCode::Keypad0 + 5;
        case SDLK_KP_6: return KeyCode::Keypad0 + 6;
        case SDLK_KP_7: return KeyCode::Keypad0 + 7;
        case SDLK_KP_8: return KeyCode::Keypad0 + 8;
        case SDLK_KP_9: return KeyCode::Keypad0 + 9;
        case SDLK_KP_PERIOD: return KeyCode::KeypadPeriod;
        case SDLK_KP_DIVIDE: return KeyCode::KeypadDivide;
        case SDLK_KP_MULTIPLY: return KeyCode::KeypadMultiply;
        case SDLK_KP_MINUS: return KeyCode::KeypadMinus;
        case SDLK_KP_PLUS: return KeyCode::KeypadPlus;
        case SDLK_KP_ENTER: return KeyCode::KeypadEnter;
        case SDLK_KP_EQUALS: return 272;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_INSERT: return 277;
        case SDLK_HOME: return 278;
        case SDLK_END: return 279;
        case SDLK_PAGEUP: return 280;
        case SDLK_PAGEDOWN: return 281;
        case SDLK_F1: return KeyCode::F1;
        // Function keys count up from F1 at 282, so F2 is 283 and F15 is 296, which stays below
        // the lock keys at 300.
        case SDLK_F2: return KeyCode::F1 + 1;
        case SDLK_F3: return KeyCode::F1 + 2;
        case SDLK_F4: return KeyCode::F1 + 3;
        case SDLK_F5: return KeyCode::F1 + 4;
        case SDLK_F6: return KeyCode::F1 + 5;
        case SDLK_F7: return KeyCode::F1 + 6;
        case SDLK_F8: return KeyCode::F1 + 7;
        case SDLK_F9: return KeyCode::F1 + 8;
        case SDLK_F10: return KeyCode::F1 + 9;
        case SDLK_F11: return KeyCode::F1 + 10;
        case SDLK_F12: return KeyCode::F1 + 11;
        case SDLK_F13: return KeyCode::F1 + 12;
        case SDLK_F14: return KeyCode::F1 + 13;
        case SDLK_F15: return KeyCode::F1 + 14;
        case SDLK_NUMLOCKCLEAR: return 300;
        case SDLK_CAPSLOCK: return 301;
        case SDLK_SCROLLLOCK: return 302;
        case SDLK_RSHIFT: return KeyCode::RightShift;
        case SDLK_LSHIFT: return KeyCode::LeftShift;
        case SDLK_RCTRL: return KeyCode::RightControl;
        case SDLK_LCTRL: return KeyCode::LeftControl;
        case SDLK_RALT: return KeyCode::RightAlt;
        case SDLK_LALT: return KeyCode::LeftAlt;
        case SDLK_RGUI: return 309;
        case SDLK_LGUI: return 310;
        // SdlPlatform::HandleEvent drops a negative code, so an unmapped key never reaches the
        // input state.
        default: return -1;
    }
}

}  // namespace engine
