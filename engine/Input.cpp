/*
 * Turns the key, mouse and touch states reported to it into held states plus presses and releases
 * that last until the next BeginFrame. A press or release is recorded only when a report differs
 * from the held state, so repeated "down" reports count once. Mouse button 0 also drives pointer
 * -1, which lets mouse and fingers be read from one list. The static Input functions read the
 * current world's state and fall back to false or a default position without one.
 */
#include "engine/Input.h"

#include <algorithm>

#include "engine/World.h"

namespace engine {

void InputState::BeginFrame() {
    pressed_.clear();
    released_.clear();
    pressedOrder_.clear();
    for (int b = 0; b < 3; ++b) mousePressed_[b] = mouseReleased_[b] = false;
    // A lifted finger stays listed until here so that its release can be read; the mouse, with its
    // negative id, is kept.
    pointers_.erase(std::remove_if(pointers_.begin(), pointers_.end(),
                                   [](const PointerState& p) { return p.id >= 0 && !p.held; }),
                    pointers_.end());
    for (PointerState& p : pointers_) p.pressed = p.released = false;
}

// A key that goes down and up between two BeginFrame calls is in both pressed_ and released_,
// though no longer held.
void InputState::SetKey(int code, bool down) {
    bool held = held_.count(code) != 0;
    if (down && !held) {
        held_.insert(code);
        pressed_.insert(code);
        pressedOrder_.push_back(code);
    } else if (!down && held) {
        held_.erase(code);
        released_.insert(code);
    }
}

// The reference points into the vector, so a later call that adds a pointer can invalidate it.
PointerState& InputState::PointerFor(int id) {
    for (PointerState& p : pointers_)
        if (p.id == id) return p;
    pointers_.push_back({});
    pointers_.back().id = id;
    return pointers_.back();
}

void InputState::SetMouseButton(int button, bool down) {
    if (button < 0 || button >= 3) return;
    if (down && !mouseHeld_[button]) mousePressed_[button] = true;
    if (!down && mouseHeld_[button]) mouseReleased_[button] = true;
    mouseHeld_[button] = down;
    if (button == 0) {
        PointerState& p = PointerFor(-1);
        p.position = mouse_;
        if (down && !p.held) p.pressed = true;
        if (!down && p.held) p.released = true;
        p.held = down;
    }
}

void InputState::SetMousePosition(Vec2 screen) {
    mouse_ = screen;
    PointerFor(-1).position = screen;
}

void InputState::SetTouch(int id, Vec2 screen, bool down) {
    // Negative ids are refused because -1 belongs to the mouse.
    if (id < 0) return;
    PointerState& p = PointerFor(id);
    p.position = screen;
    if (down && !p.held) p.pressed = true;
    if (!down && p.held) p.released = true;
    p.held = down;
}

namespace {
const InputState* Current() {
    World* w = World::Current();
    return w ? &w->input : nullptr;
}
}  // namespace

bool Input::GetKey(int code) { auto* s = Current(); return s && s->Key(code); }
bool Input::GetKeyDown(int code) { auto* s = Current(); return s && s->KeyDown(code); }
bool Input::GetKeyUp(int code) { auto* s = Current(); return s && s->KeyUp(code); }
bool Input::GetMouseButton(int b) { auto* s = Current(); return s && s->MouseButton(b); }
bool Input::GetMouseButtonDown(int b) { auto* s = Current(); return s && s->MouseButtonDown(b); }
bool Input::GetMouseButtonUp(int b) { auto* s = Current(); return s && s->MouseButtonUp(b); }
Vec2 Input::mousePosition() { auto* s = Current(); return s ? s->MousePosition() : Vec2{}; }
bool Input::anyKeyDown() { auto* s = Current(); return s && !s->KeysPressedInOrder().empty(); }
bool Input::anyKey() { auto* s = Current(); return s && s->AnyKey(); }

}  // namespace engine
