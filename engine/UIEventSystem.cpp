/*
 * Turns the frame's pointer states into enter, exit, down, up, click and drag calls on widgets.
 * Dispatch first cancels the tracks whose pointer is gone, then runs Process on a copy of each
 * remaining pointer's track and writes the copy back. Process hit-tests once, compares the result
 * with what the track remembers and delivers through the Send helpers. The tracks are the state
 * kept between frames, so a press, drag or hover can be matched with its end.
 */
#include "engine/UIEventSystem.h"

#include <algorithm>

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/UIButton.h"
#include "engine/UIDragArea.h"
#include "engine/UIImage.h"
#include "engine/UISlider.h"
#include "engine/UIToggle.h"
#include "engine/World.h"

namespace engine {

namespace {

// Handles to the active widgets of type T on an object, taken before any listener runs.
template <class T>
std::vector<Ref<T>> WidgetsOn(const Ref<GameObject>& object) {
    // A null or destroyed object gives an empty list, so the senders need no null check of their
    // target.
    std::vector<Ref<T>> out;
    if (GameObject* o = object.Get())
        for (T* widget : o->GetComponents<T>())
            if (widget->isActiveAndEnabled()) out.emplace_back(widget);
    return out;
}

// Re-checked right before each delivery: an earlier listener may have destroyed or
// deactivated the widget.
template <class T>
T* StillLive(const Ref<T>& widget) {
    T* w = widget.Get();
    return w && w->isActiveAndEnabled() ? w : nullptr;
}

// An object whose widgets are all disabled does not count, so the search goes on to its parent.
bool HasWidget(const GameObject& object) {
    for (const auto& c : object.components()) {
        Component* widget = c.get();
        if (!dynamic_cast<UIButton*>(widget) && !dynamic_cast<UIToggle*>(widget) &&
            !dynamic_cast<UISlider*>(widget) && !dynamic_cast<UIDragArea*>(widget))
            continue;
        if (widget->isActiveAndEnabled()) return true;
    }
    return false;
}

bool HasDragWidget(const Ref<GameObject>& object) {
    return !WidgetsOn<UISlider>(object).empty() || !WidgetsOn<UIDragArea>(object).empty();
}

// A slider is hit by its own rect even without an image. Buttons, toggles and drag areas fall
// through to false and rely on an image.
bool CatchesPointer(const Component& c, Vec2 position) {
    if (!c.isActiveAndEnabled()) return false;
    if (auto* image = dynamic_cast<const UIImage*>(&c)) return image->raycastTarget && image->CanvasRect().Contains(position);
    if (auto* slider = dynamic_cast<const UISlider*>(&c)) return slider->CanvasRect().Contains(position);
    return false;
}

void SendEnter(const Ref<GameObject>& target, const UIPointerEvent& e) {
    for (const Ref<UIButton>& b : WidgetsOn<UIButton>(target))
        if (UIButton* button = StillLive(b)) button->OnPointerEnter(e);
}

void SendExit(const Ref<GameObject>& target, const UIPointerEvent& e) {
    for (const Ref<UIButton>& b : WidgetsOn<UIButton>(target))
        if (UIButton* button = StillLive(b)) button->OnPointerExit(e);
}

void SendDown(const Ref<GameObject>& target, const UIPointerEvent& e) {
    for (const Ref<UIButton>& b : WidgetsOn<UIButton>(target))
        if (UIButton* button = StillLive(b)) button->OnPointerDown(e);
}

void SendUp(const Ref<GameObject>& target, const UIPointerEvent& e) {
    for (const Ref<UIButton>& b : WidgetsOn<UIButton>(target))
        if (UIButton* button = StillLive(b)) button->OnPointerUp(e);
}

void SendClick(const Ref<GameObject>& target) {
    // Both lists are taken before the first button listener runs, so a toggle enabled by that
    // listener is not flipped by the same click.
    std::vector<Ref<UIButton>> buttons = WidgetsOn<UIButton>(target);
    std::vector<Ref<UIToggle>> toggles = WidgetsOn<UIToggle>(target);
    for (const Ref<UIButton>& b : buttons)
        if (UIButton* button = StillLive(b)) button->Click();
    for (const Ref<UIToggle>& t : toggles)
        if (UIToggle* toggle = StillLive(t)) toggle->Click();
}

void SendBeginDrag(const Ref<GameObject>& target, const UIPointerEvent& e) {
    // A slider takes the pressed position at once, so a press without movement already sets its
    // value.
    std::vector<Ref<UISlider>> sliders = WidgetsOn<UISlider>(target);
    std::vector<Ref<UIDragArea>> areas = WidgetsOn<UIDragArea>(target);
    for (const Ref<UISlider>& s : sliders)
        if (UISlider* slider = StillLive(s)) slider->SetValueFromPosition(e.position);
    for (const Ref<UIDragArea>& a : areas)
        if (UIDragArea* area = StillLive(a)) area->OnBeginDrag(e);
}

void SendDrag(const Ref<GameObject>& target, const UIPointerEvent& e) {
    std::vector<Ref<UISlider>> sliders = WidgetsOn<UISlider>(target);
    std::vector<Ref<UIDragArea>> areas = WidgetsOn<UIDragArea>(target);
    for (const Ref<UISlider>& s : sliders)
        if (UISlider* slider = StillLive(s)) slider->SetValueFromPosition(e.position);
    for (const Ref<UIDragArea>& a : areas)
        if (UIDragArea* area = StillLive(a)) area->OnDrag(e);
}

void SendEndDrag(const Ref<GameObject>& target, const UIPointerEvent& e) {
    for (const Ref<UIDragArea>& a : WidgetsOn<UIDragArea>(target))
        if (UIDragArea* area = StillLive(a)) area->OnEndDrag(e);
}

}  // namespace

UIEventSystem::UIEventSystem(World& world) : world_(world) {}

// All three loops run backwards, so the last catching component of the last object on the last
// canvas wins.
GameObject* UIEventSystem::RaycastTarget(Vec2 position) const {
    std::vector<Canvas*> canvases = Canvas::ActiveCanvases(world_);
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        std::vector<GameObject*> objects = (*canvas)->ObjectsInDrawOrder();
        for (auto object = objects.rbegin(); object != objects.rend(); ++object) {
            const auto& components = (*object)->components();
            for (auto c = components.rbegin(); c != components.rend(); ++c)
                if (CatchesPointer(**c, position)) return *object;
        }
    }
    return nullptr;
}

// A hit on an image inside a button climbs to the button, unless an object between them has an
// active widget of its own.
GameObject* UIEventSystem::WidgetObjectAt(Vec2 position) const {
    for (GameObject* o = RaycastTarget(position); o; o = o->parent())
        if (HasWidget(*o)) return o;
    return nullptr;
}

// An untracked pointer reads as false; that includes a finger after the dispatch in which it
// lifted.
bool UIEventSystem::IsPointerOverUI(int pointerId) const {
    for (const PointerTrack& track : tracks_)
        if (track.id == pointerId) return track.overUI;
    return false;
}

void UIEventSystem::Dispatch() {
    const std::vector<PointerState> pointers = world_.input.Pointers();

    // Pointers gone without a release (the mouse left the window, a finger the platform dropped).
    std::vector<PointerTrack> vanished;
    // The index moves on only past a kept track, because erase shifts the next one into slot i.
    // With ids 0, 1, 2 and only 2 present, i stays 0 for two erasures, then becomes 1.
    for (size_t i = 0; i < tracks_.size();) {
        int id = tracks_[i].id;
        bool present = std::any_of(pointers.begin(), pointers.end(), [id](const PointerState& p) { return p.id == id; });
        if (present) {
            ++i;
        } else {
            vanished.push_back(tracks_[i]);
            tracks_.erase(tracks_.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    // Listeners run only after the sweep, so none of them can disturb the loop that erases from
    // the table.
    for (PointerTrack& track : vanished) Cancel(track);

    for (const PointerState& pointer : pointers) {
        auto found = std::find_if(tracks_.begin(), tracks_.end(), [&](const PointerTrack& t) { return t.id == pointer.id; });
        PointerTrack track;
        if (found != tracks_.end()) {
            track = *found;
        } else {
            track.id = pointer.id;
            // A new track starts at the pointer's current position, which makes its first delta
            // zero instead of the distance from the origin.
            track.position = Canvas::ScreenToCanvas(pointer.position, world_.input.screenSize);
        }
        // Listeners run on a copy; the table is only written between pointers.
        Process(pointer, track);
        // Looked up again, so the write-back does not rely on an iterator taken before listeners
        // ran.
        found = std::find_if(tracks_.begin(), tracks_.end(), [&](const PointerTrack& t) { return t.id == pointer.id; });
        bool lifted = pointer.id >= 0 && !pointer.held;  // a finger is gone once released
        if (lifted) {
            if (found != tracks_.end()) tracks_.erase(found);
        } else if (found != tracks_.end()) {
            *found = track;
        } else {
            tracks_.push_back(track);
        }
    }
}

void UIEventSystem::Process(const PointerState& pointer, PointerTrack& track) {
    UIPointerEvent e;
    e.pointerId = pointer.id;
    e.position = Canvas::ScreenToCanvas(pointer.position, world_.input.screenSize);
    // Taken before the stored position is overwritten: from (10, 5) to (13, 5) gives (3, 0).
    Vec2 delta = e.position - track.position;
    track.position = e.position;
    // An image without a widget counts here although `over` is then null. The result goes into the
    // copy, so a listener asking IsPointerOverUI still gets the previous dispatch's answer.
    track.overUI = RaycastTarget(e.position) != nullptr;
    Ref<GameObject> over = WidgetObjectAt(e.position);
    bool fingerLifted = pointer.id >= 0 && pointer.released;

    if (pointer.pressed) {
        // Hover moves first, so a button gets its enter before its down.
        MoveHover(track, over, e);
        track.pressed = over;
        track.dragged = nullptr;
        SendDown(over, e);
        // Asked after the down listeners, so one that disables the area or slider keeps the drag
        // from beginning.
        if (HasDragWidget(over)) {
            track.dragged = over;
            SendBeginDrag(over, e);
        }
    } else {
        // A lifting finger does not move its hover, or it would enter a new button only to exit it
        // again below.
        if (!fingerLifted) MoveHover(track, over, e);
        // Movement in the release frame is still sent here, ahead of the up and the end of the
        // drag.
        if (track.dragged != nullptr && (delta.x != 0 || delta.y != 0)) {
            if (HasDragWidget(track.dragged)) {
                // The delta goes into a copy, so the up and end events that follow keep a zero
                // delta.
                UIPointerEvent moved = e;
                moved.delta = delta;
                SendDrag(track.dragged, moved);
            } else {
                track.dragged = nullptr;  // disabled or destroyed mid-drag: the drag is over
            }
        }
    }

    // Not an else branch: a tap pressed and released within one frame gets its down, up and click
    // in this one call.
    if (pointer.released) {
        Ref<GameObject> pressed = track.pressed;
        Ref<GameObject> dragged = track.dragged;
        track.pressed = nullptr;
        track.dragged = nullptr;
        if (pressed != nullptr) {
            SendUp(pressed, e);
            // The null test matters because an up listener may destroy the object: both handles
            // would then be null and compare equal.
            if (over != nullptr && over.Get() == pressed.Get()) SendClick(pressed);
        }
        if (dragged != nullptr) SendEndDrag(dragged, e);
        // The mouse keeps its hover after a release, since it is still there; a finger exits last,
        // after click and end of drag.
        if (pointer.id >= 0) MoveHover(track, nullptr, e);
    }
}

// The pointer has no current state any more, so its last tracked position goes into the events.
void UIEventSystem::Cancel(PointerTrack& track) {
    UIPointerEvent e;
    e.pointerId = track.id;
    e.position = track.position;
    Ref<GameObject> pressed = track.pressed;
    Ref<GameObject> dragged = track.dragged;
    track.pressed = nullptr;
    track.dragged = nullptr;
    if (pressed != nullptr) SendUp(pressed, e);
    if (dragged != nullptr) SendEndDrag(dragged, e);
    MoveHover(track, nullptr, e);
}

void UIEventSystem::MoveHover(PointerTrack& track, const Ref<GameObject>& over, const UIPointerEvent& e) {
    // A destroyed hovered object compares as null: moving to nothing then sends no event, and
    // moving to another object sends only the enter.
    if (track.hovered.Get() == over.Get()) return;
    Ref<GameObject> left = track.hovered;
    track.hovered = over;
    if (left != nullptr) SendExit(left, e);
    // Tested after the exit listeners have run, since one of them may have destroyed the object
    // being entered.
    if (over != nullptr) SendEnter(over, e);
}

}  // namespace engine
