#pragma once
// Timed routines as C++20 coroutines. Write them as member functions of a component and start them
// with Component::StartRoutine:
//
//     eng::Routine Unloader::Loop() {
//         for (;;) { co_await eng::WaitSeconds(1800); Unload(); }
//     }
//
// A routine resumes on the main thread between Update and the tweens (World.h). It runs at once up
// to its first co_await. Its owner's death (or the owner's object going inactive) ends it; the
// coroutine frame is destroyed without resuming, so code after a wait never sees a dead owner.
// Do not write routines as capturing lambdas: the lambda object dies before the routine.
#include <cstdint>
#include <functional>
#include <version>

// The coroutine types come from <coroutine>; libc++ before 14 (the one the WebAssembly build
// uses) has the same types only under <experimental/coroutine>, which its compiler also accepts
// for co_await.
#if !defined(_LIBCPP_VERSION) || _LIBCPP_VERSION >= 14000
#include <coroutine>
namespace eng::coro {
using std::coroutine_handle;
using std::suspend_always;
}  // namespace eng::coro
#else
#include <experimental/coroutine>
namespace eng::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
}  // namespace eng::coro
#endif

namespace eng {

struct RoutineWait {
    enum class Kind { None, NextFrame, GameSeconds, RealSeconds, Until };
    Kind kind = Kind::None;
    double seconds = 0;
    std::function<bool()> until;
};

class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        Routine get_return_object() { return Routine(coro::coroutine_handle<promise_type>::from_promise(*this)); }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }
    };
    using Handle = coro::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = o.h_;
            o.h_ = {};
        }
        return *this;
    }
    ~Routine() {
        if (h_) h_.destroy();
    }
    Handle Release() {
        Handle h = h_;
        h_ = {};
        return h;
    }

private:
    Handle h_;
};

namespace detail {
struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept { h.promise().wait = std::move(wait); }
    void await_resume() const noexcept {}
};
}  // namespace detail

// Resume after this many seconds of scaled game time (stops while the time scale is 0).
inline detail::WaitAwaiter WaitSeconds(double s) { return {{RoutineWait::Kind::GameSeconds, s, {}}}; }
// Resume after this many seconds of real time, whatever the time scale.
inline detail::WaitAwaiter WaitRealSeconds(double s) { return {{RoutineWait::Kind::RealSeconds, s, {}}}; }
// Resume at the next frame.
inline detail::WaitAwaiter NextFrame() { return {{RoutineWait::Kind::NextFrame, 0, {}}}; }
// Resume at the first frame at which the predicate holds (checked once a frame).
inline detail::WaitAwaiter WaitUntil(std::function<bool()> p) {
    return {{RoutineWait::Kind::Until, 0, std::move(p)}};
}

// Identifies one started routine so that it can be stopped; 0 is none.
using RoutineHandle = uint64_t;

}  // namespace eng
