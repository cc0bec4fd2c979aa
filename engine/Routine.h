#pragma once
#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>  // the browser build's standard library keeps them here
#endif
#include <cstdint>
#include <functional>
#include <utility>

#include "engine/Object.h"

namespace engine {

#if __has_include(<coroutine>)
namespace coro = std;
#else
namespace coro = std::experimental;
#endif

class World;

// What a suspended routine waits for.
enum class WaitKind { None, NextFrame, ScaledTime, UnscaledTime, WallClock, Predicate, Child };

struct RoutineWait {
    WaitKind kind = WaitKind::None;
    double due = 0;                    // for the timed kinds, on the matching clock
    std::function<bool()> predicate;   // for Predicate
    uint64_t child = 0;                // for Child

    static RoutineWait Of(WaitKind kind, double due = 0) {
        RoutineWait w;
        w.kind = kind;
        w.due = due;
        return w;
    }
};

// A resumable routine: a C++20 coroutine returning Routine.
// Start it with Component::StartRoutine (scaled-time routine owned by the component) or
// World::StartTask (a wall-clock task owned by the scene). It runs at once until its first wait.
class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        uint64_t entry = 0;  // scheduler entry, set when started
        World* world = nullptr;

        Routine get_return_object() {
            return Routine(coro::coroutine_handle<promise_type>::from_promise(*this));
        }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = coro::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : handle_(handle) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    Handle Release() { return std::exchange(handle_, {}); }
    bool Valid() const { return static_cast<bool>(handle_); }

    // `co_await SomeRoutine()` inside a routine runs the child and waits until it ends.
    struct ChildAwaiter {
        Handle child;
        uint64_t childEntry = 0;
        bool await_ready() const noexcept { return !child; }
        bool await_suspend(Handle parent);
        void await_resume() const noexcept {}
    };
    ChildAwaiter operator co_await() && { return ChildAwaiter{Release()}; }

private:
    Handle handle_;
};

// Handle of a started routine, for StopRoutine.
struct RoutineHandle {
    uint64_t entry = 0;
    bool IsNone() const { return entry == 0; }
};

// Waits. Each resumes no earlier than the next frame's routine pass.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept { h.promise().wait = RoutineWait::Of(WaitKind::NextFrame); }
    void await_resume() const noexcept {}
};

// Scaled seconds: stands still while the time scale is 0.
struct Seconds {
    float seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Unscaled seconds of frame time.
struct RealSeconds {
    float seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Wall-clock seconds (the asynchronous delays). Simulated from the frame time when headless.
struct WallSeconds {
    float seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Resumes at the first routine pass where the predicate holds.
struct Until {
    std::function<bool()> predicate;
    bool await_ready() const { return predicate && predicate(); }
    void await_suspend(Routine::Handle h) const { RoutineWait w = RoutineWait::Of(WaitKind::Predicate);
        w.predicate = predicate;
        h.promise().wait = std::move(w); }
    void await_resume() const noexcept {}
};

}  // namespace engine
