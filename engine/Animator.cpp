#include "engine/Animator.h"

#include <cmath>

#include "engine/ClipLibrary.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"

namespace engine {

void Animator::VisitFields(FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("controller", controller);
    v.Field("defaultState", defaultState);
    v.Field("speed", speed);
    v.Field("useUnscaledTime", useUnscaledTime);
}

void Animator::Awake() {
    Component::Awake();
    LoadControllerClips();
    if (world()) world()->RegisterAnimator(this);
}

void Animator::OnDisable() {
    // The state does not survive a disable: an enabled animator starts over from its entry state.
    current_ = nullptr;
    time_ = 0;
    awaitingFirstStep_ = false;
    pending_ = {};
    ++requestSerial_;
    Component::OnDisable();
}

void Animator::OnDestroy() {
    if (world()) world()->UnregisterAnimator(this);
    Component::OnDestroy();
}

// ---- states ---------------------------------------------------------------------------------

void Animator::AddClip(ClipPtr clip) {
    if (!clip) return;
    clips_.push_back(std::move(clip));
}

void Animator::SetClips(std::vector<ClipPtr> clips) {
    clips_.clear();
    for (ClipPtr& clip : clips) AddClip(std::move(clip));
}

void Animator::LoadControllerClips() {
    if (!clips_.empty() || controller.empty() || triedController_ == controller) return;
    triedController_ = controller;
    if (const std::vector<ClipPtr>* set = ClipLibrary::Find(controller))
        SetClips(*set);
    else
        Log::Warning("animator on " + name() + ": no clip set named " + controller);
}

ClipPtr Animator::FindClip(const std::string& stateName) const {
    for (const ClipPtr& clip : clips_)
        if (clip->name == stateName) return clip;
    return nullptr;
}

bool Animator::HasState(const std::string& stateName) const { return FindClip(stateName) != nullptr; }

ClipPtr Animator::EntryClip() const {
    if (!defaultState.empty())
        if (ClipPtr clip = FindClip(defaultState)) return clip;
    return clips_.empty() ? nullptr : clips_.front();
}

ClipPtr Animator::FindClipOrWarn(const std::string& stateName) {
    LoadControllerClips();
    ClipPtr clip = FindClip(stateName);
    if (!clip && warnedStates_.insert(stateName).second)
        Log::Warning("animator on " + name() + " has no state " + stateName);
    return clip;
}

// ---- playing --------------------------------------------------------------------------------

void Animator::Play(const std::string& stateName) {
    ClipPtr clip = FindClipOrWarn(stateName);
    if (!clip) return;
    if (pending_.clip) {
        if (pending_.clip->name == stateName) return;  // already requested
    }
    ClipPtr current = CurrentClip();
    if (current && current->name == stateName) {
        pending_ = {};  // back to the state that plays: it goes on undisturbed
        return;
    }
    pending_ = {clip, false, 0};
    ++requestSerial_;
}

void Animator::Play(const std::string& stateName, int layer, float normalizedTime) {
    if (layer != 0 && layer != -1 && !warnedLayer_) {
        warnedLayer_ = true;
        Log::Warning("animator on " + name() + " has one layer; layer " + std::to_string(layer) +
                     " plays on layer 0");
    }
    if (std::isinf(normalizedTime) && normalizedTime < 0) {  // "no particular time"
        Play(stateName);
        return;
    }
    ClipPtr clip = FindClipOrWarn(stateName);
    if (!clip) return;
    if (!(normalizedTime > 0)) normalizedTime = 0;  // negative or NaN
    pending_ = {clip, true, static_cast<double>(normalizedTime) * clip->length};
    ++requestSerial_;
}

void Animator::EnterState(ClipPtr clip, double startTime) {
    current_ = std::move(clip);
    time_ = startTime;
    awaitingFirstStep_ = true;
}

// ---- queries --------------------------------------------------------------------------------

ClipPtr Animator::CurrentClip() const { return current_ ? current_ : EntryClip(); }

const std::string& Animator::CurrentStateName() const {
    static const std::string none;
    if (current_) return current_->name;
    ClipPtr entry = EntryClip();
    return entry ? entry->name : none;
}

bool Animator::IsCurrent(const std::string& stateName) const {
    ClipPtr clip = CurrentClip();
    return clip && clip->name == stateName;
}

float Animator::NormalizedTime() const {
    // Without a current state there is no time into a clip (the entry clip only waits to start).
    if (!current_) return 0;
    const float length = current_->length;
    if (length <= 0) return 1;
    return static_cast<float>(time_ / length);
}

float Animator::CurrentClipLength() const {
    ClipPtr clip = CurrentClip();
    return clip ? clip->length : 0;
}

// ---- the update -----------------------------------------------------------------------------

void Animator::Advance(float scaledDeltaTime, float unscaledDeltaTime) {
    LoadControllerClips();
    if (pending_.clip) {
        PlayRequest request = std::move(pending_);
        pending_ = {};
        if (request.restart || !current_ || current_->name != request.clip->name)
            EnterState(std::move(request.clip), request.restart ? request.startTime : 0);
    } else if (!current_) {
        if (ClipPtr entry = EntryClip()) EnterState(entry, 0);
    }
    if (!current_) return;

    float rate = speed > 0 ? speed : 0;  // negative (or NaN) speed freezes
    double step = static_cast<double>(useUnscaledTime ? unscaledDeltaTime : scaledDeltaTime) * rate;
    if (!(step > 0)) return;  // frozen: time and events wait, including those at the start

    double t0 = time_;
    double t1 = time_ + step;
    bool includeStart = awaitingFirstStep_;
    time_ = t1;
    awaitingFirstStep_ = false;
    if (current_->events.empty()) return;
    ClipPtr clip = current_;  // handlers may drop the state; keep the clip alive while firing
    FireEvents(clip, t0, t1, includeStart);
}

void Animator::FireEvents(const ClipPtr& clip, double t0, double t1, bool includeStart) {
    const std::vector<ClipEvent>& events = clip->events;
    if (events.empty()) return;
    const uint64_t serial = requestSerial_;
    // A clip entered at a start time fires the events at that time too: a start given as a frame
    // (frame / rate / length, in float) may land a hair past an event placed on that frame.
    constexpr double kStartSlack = 1e-5;
    auto inRange = [&](double at) { return (includeStart ? at >= t0 - kStartSlack : at > t0) && at <= t1; };

    const double length = clip->length;
    if (!clip->loop || length <= 0) {
        // Once past its length a clip that does not loop fires nothing more. The events are in
        // time order: the first one past t1 (or past the end) ends the scan.
        for (const ClipEvent& event : events) {
            if (event.time > length || event.time > t1) return;
            if (inRange(event.time) && !Dispatch(event, serial)) return;
        }
        return;
    }
    double firstPass = std::floor(t0 / length);
    double lastPass = std::floor(t1 / length);
    if (lastPass > firstPass + kMaxLoopsPerUpdate) lastPass = firstPass + kMaxLoopsPerUpdate;
    for (double pass = firstPass; pass <= lastPass; pass += 1) {
        for (const ClipEvent& event : events) {
            if (event.time > length) continue;
            double at = pass * length + event.time;
            if (inRange(at) && !Dispatch(event, serial)) return;
        }
    }
}

bool Animator::Dispatch(const ClipEvent& event, uint64_t serial) {
    Ref<Animator> self(this);
    GameObject* object = gameObject();
    if (!object) return false;
    for (size_t i = 0; i < object->components().size(); ++i) {
        Component* c = object->components()[i].get();
        if (!c->isActiveAndEnabled()) continue;
        c->OnAnimationEvent(event.function, event.arg);  // an unhandled name is not an error
        if (self == nullptr || !isActiveAndEnabled() || object->destroyRequested())
            return false;  // destroyed, about to be, or switched off
    }
    // A handler that asked for another state (or a restart) abandons the rest of this update.
    return requestSerial_ == serial;
}

}  // namespace engine
