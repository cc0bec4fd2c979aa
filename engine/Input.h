#pragma once
#include <unordered_set>
#include <vector>

#include "engine/Math.h"

namespace engine {

// The game's integer key codes: lower-case ASCII for letters, digits and space, 256+n for keypad n.
// The digit keys of the main keyboard are their characters ('1' .. '4' are 49 .. 52). The keypad's
// other keys follow on from its digits: . / * - + Enter are 266 .. 271 (and = is 272), so the
// keypad's divide, multiply, plus and minus are 267, 268, 270 and 269.
namespace KeyCode {
constexpr int Backspace = 8;
constexpr int Tab = 9;
constexpr int Return = 13;
constexpr int Escape = 27;
constexpr int Space = 32;
constexpr int Delete = 127;
constexpr int Keypad0 = 256;  // Keypad0 + n for keypad digit n
constexpr int KeypadPeriod = 266;
constexpr int KeypadDivide = 267;
constexpr int KeypadMultiply = 268;
constexpr int KeypadMinus = 269;
constexpr int KeypadPlus = 270;
constexpr int KeypadEnter = 271;
constexpr int UpArrow = 273;
constexpr int DownArrow = 274;
constexpr int RightArrow = 275;
constexpr int LeftArrow = 276;
constexpr int F1 = 282;  // F1 + n - 1 for Fn, up to F12
constexpr int F11 = 292;
constexpr int RightShift = 303;
constexpr int LeftShift = 304;
constexpr int RightControl = 305;
constexpr int LeftControl = 306;
constexpr int RightAlt = 307;
constexpr int LeftAlt = 308;
}  // namespace KeyCode

// One pointer: the mouse (id -1) or a finger (id >= 0). Positions are in screen pixels with the
// origin at the lower-left corner.
struct PointerState {
    int id = -1;
    Vec2 position;
    bool held = false;
    bool pressed = false;   // went down this frame
    bool released = false;  // went up this frame
};

// Input gathered by the platform before a frame; read by the game through Input.
class InputState {
public:
    void BeginFrame();  // forgets this frame's presses and releases, drops lifted fingers

    void SetKey(int code, bool down);
    void SetMouseButton(int button, bool down);
    void SetMousePosition(Vec2 screen);
    void SetTouch(int id, Vec2 screen, bool down);

    bool Key(int code) const { return held_.count(code) != 0; }
    bool KeyDown(int code) const { return pressed_.count(code) != 0; }
    bool KeyUp(int code) const { return released_.count(code) != 0; }
    bool AnyKey() const { return !held_.empty(); }
    const std::vector<int>& KeysPressedInOrder() const { return pressedOrder_; }
    bool MouseButton(int b) const { return b >= 0 && b < 3 && mouseHeld_[b]; }
    bool MouseButtonDown(int b) const { return b >= 0 && b < 3 && mousePressed_[b]; }
    bool MouseButtonUp(int b) const { return b >= 0 && b < 3 && mouseReleased_[b]; }
    Vec2 MousePosition() const { return mouse_; }
    // The mouse (as pointer -1, present while the window has it) and every finger.
    const std::vector<PointerState>& Pointers() const { return pointers_; }

    Vec2 screenSize{1280, 720};

private:
    PointerState& PointerFor(int id);
    std::unordered_set<int> held_, pressed_, released_;
    std::vector<int> pressedOrder_;
    bool mouseHeld_[3] = {}, mousePressed_[3] = {}, mouseReleased_[3] = {};
    Vec2 mouse_;
    std::vector<PointerState> pointers_;
};

// Static view of the current world's input.
class Input {
public:
    static bool GetKey(int code);
    static bool GetKeyDown(int code);
    static bool GetKeyUp(int code);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vec2 mousePosition();
    static bool anyKeyDown();
    static bool anyKey();  // some key is held
};

}  // namespace engine
