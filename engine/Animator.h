#pragma once
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/AnimationClip.h"
#include "engine/Component.h"

namespace engine {

// Clip player. Its states are named after its clips; one state plays at a time (layer 0).
//
// - The entry state is the clip named by `defaultState`, else the first clip. It is what the
//   animator reports and plays until something else is played.
// - Play(name) asks for a state; the request becomes the current state at the next animator
//   update (queries report the old state until then). A state that is already current or already
//   requested is left alone. Play(name, layer, normalizedTime) restarts the state at that point.
// - Time runs at `speed` (0 freezes time and events) on scaled time, or on unscaled time when
//   `useUnscaledTime` is set. Normalised time keeps growing: past 1 once a clip that does not
//   loop is over, and 1.25 a quarter into the second pass of a looping clip.
// - Every update fires the clip events that the step crossed, in time order, by calling
//   OnAnimationEvent on every active and enabled component of the object.
// - Disabling the animator (or deactivating its object) drops the current state: once enabled
//   again it starts over from the entry state, so pooled objects replay their clips.
class Animator : public Component {
    ENGINE_COMPONENT(Animator)
public:
    // Authored fields.
    std::string controller;    // clip set of the ClipLibrary used when the animator has no clips
    std::string defaultState;  // entry state; empty: the first clip
    float speed = 1;           // 0 (or less) freezes the animator
    bool useUnscaledTime = false;

    void VisitFields(FieldVisitor& v) override;
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

    // States.
    void AddClip(ClipPtr clip);
    void SetClips(std::vector<ClipPtr> clips);
    const std::vector<ClipPtr>& clips() const { return clips_; }
    bool HasState(const std::string& name) const;
    // The first clip named `name`, or nullptr.
    ClipPtr FindClip(const std::string& name) const;

    // Requests a state; see the class comment. An unknown state logs a warning and does nothing.
    void Play(const std::string& name);
    void Play(const std::string& name, int layer, float normalizedTime);

    // The current state (the entry state before the first update), or nothing without clips.
    ClipPtr CurrentClip() const;
    const std::string& CurrentStateName() const;
    bool IsCurrent(const std::string& name) const;
    // Seconds into the current state divided by the clip length.
    float NormalizedTime() const;
    float CurrentClipLength() const;
    // True while a Play request waits for the next update.
    bool HasPendingPlay() const { return pending_.clip != nullptr; }

    // Called by the frame loop once per frame.
    void Advance(float scaledDeltaTime, float unscaledDeltaTime);

    // A large step over a very short looping clip fires at most this many passes of it.
    static constexpr int kMaxLoopsPerUpdate = 4;

private:
    struct PlayRequest {
        ClipPtr clip;
        bool restart = false;
        double startTime = 0;  // seconds into the clip, for a restart
    };

    void LoadControllerClips();
    ClipPtr EntryClip() const;
    ClipPtr FindClipOrWarn(const std::string& name);
    void EnterState(ClipPtr clip, double startTime);
    // Fires the events of `clip` in (t0, t1] (or [t0, t1] when `includeStart`). Stops early when a
    // handler asks for another state, or the animator stops running.
    void FireEvents(const ClipPtr& clip, double t0, double t1, bool includeStart);
    // Calls one event on the object's components; false when firing must stop.
    bool Dispatch(const ClipEvent& event, uint64_t requestSerial);

    std::vector<ClipPtr> clips_;
    std::string triedController_;  // controller name already looked up in the library

    ClipPtr current_;              // nullptr until the first update: the entry state stands in
    double time_ = 0;              // seconds into the current state (keeps growing)
    bool awaitingFirstStep_ = false;  // the state has not moved yet: events at its start are due
    PlayRequest pending_;
    uint64_t requestSerial_ = 0;   // grows with every request that changes or restarts the state

    bool warnedLayer_ = false;
    std::set<std::string> warnedStates_;
};

}  // namespace engine
