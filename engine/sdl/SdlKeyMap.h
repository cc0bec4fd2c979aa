#pragma once

namespace engine {

// SDL key codes to the game's integer key codes (engine/Input.h KeyCode).
class SdlKeyMap {
public:
    // Letters, digits, space and other printable ASCII as their lower-case character; keypad n as
    // 256 + n; arrows 273..276; F1.. from 282; shifts, controls, alts 303..308; Return 13, Tab 9,
    // Escape 27, Backspace 8, Delete 127. -1 for a key the game has no code for.
    static int ToGameCode(int sdlKeycode);
};

}  // namespace engine
