/*
 * Suspends routines by storing in the promise what they wait for; timed waits become an absolute
 * due time on the matching world clock. An awaited child gets a scheduler entry of its own, which
 * the parent then waits on.
 */
#include "engine/Routine.h"

#include "engine/Log.h"
#include "engine/World.h"

namespace engine {

namespace {

World* WorldOf(Routine::Handle h) {
    World* w = h.promise().world;
    return w ? w : World::Current();
}

}  // namespace

// The exception goes no further: the routine proceeds to its final suspend as if it had returned.
void Routine::promise_type::unhandled_exception() {
    Log::Error("a routine ended with an exception");
}

bool Routine::ChildAwaiter::await_suspend(Handle parent) {
    World* w = WorldOf(parent);
    if (!w) {
        // With no world to run it, the child's frame is freed here and the parent continues at
        // once.
        child.destroy();
        child = {};
        return false;
    }
    // The child belongs to whoever owns the parent and runs at once until its first wait.
    uint64_t parentEntry = parent.promise().entry;
    ObjectId owner;
    bool task = true;
    w->DescribeRoutine(parentEntry, owner, task);
    RoutineHandle started = w->StartRoutine(child, owner, task);
    child = {};
    childEntry = started.entry;
    // A child that ended without waiting leaves the parent nothing to wait for.
    if (w->RoutineFinished(childEntry)) return false;
    RoutineWait wait = RoutineWait::Of(WaitKind::Child);
    wait.child = childEntry;
    parent.promise().wait = std::move(wait);
    return true;
}

// Awaiting 2 seconds at time 10 gives due 12.
void Seconds::await_suspend(Routine::Handle h) const {
    World* w = WorldOf(h);
    h.promise().wait = RoutineWait::Of(WaitKind::ScaledTime, (w ? w->time.time : 0) + seconds);
}

void RealSeconds::await_suspend(Routine::Handle h) const {
    World* w = WorldOf(h);
    h.promise().wait = RoutineWait::Of(WaitKind::UnscaledTime, (w ? w->time.unscaledTime : 0) + seconds);
}

void WallSeconds::await_suspend(Routine::Handle h) const {
    World* w = WorldOf(h);
    h.promise().wait = RoutineWait::Of(WaitKind::WallClock, (w ? w->time.wallClock : 0) + seconds);
}

}  // namespace engine
