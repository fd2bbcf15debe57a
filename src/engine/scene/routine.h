#pragma once

#include <coroutine>
#include <exception>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/base/ref.h"

class RoutineRun;

/// Behaviour that takes time, written as a coroutine: `Routine Door::Close() { co_await Seconds(2); ... }`.
/// It does nothing until a component starts it or another routine awaits it.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : coroutine(std::exchange(other.coroutine, {})) {}
    ~Routine();

    // Awaiting a routine runs it as a part of the one that waits: they stop together.
    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(Coroutine caller) const;
    void await_resume() const;

private:
    friend class RoutineRun;

    struct ReturnToCaller : std::suspend_always {
        std::coroutine_handle<> await_suspend(Coroutine finished) const noexcept;
    };

    explicit Routine(Coroutine coroutine) : coroutine(coroutine) {}

    Coroutine coroutine;
};

struct Routine::promise_type {
    Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    ReturnToCaller final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() { exception = std::current_exception(); }

    RoutineRun* run = nullptr;
    std::coroutine_handle<> caller;
    std::exception_ptr exception;
};

template <class Self, class... Args>
struct std::coroutine_traits<Routine, Self, Args...> {
    static_assert(((!std::is_reference_v<Args> && !std::is_same_v<Args, std::string_view>) && ...),
                  "a routine outlives its call, so it takes its arguments by value");
    using promise_type = Routine::promise_type;
};

/// Base of what a routine can `co_await`. A subclass says when it is over, and is asked once a frame.
class Wait {
public:
    enum class Phase { Frame, EndOfFrame };

    virtual ~Wait() = default;
    virtual bool IsOver() { return true; }

    bool await_ready() { return endsAtOnceIfOver && IsOver(); }
    void await_suspend(Routine::Coroutine waiting);
    void await_resume() const {}

protected:
    /// A condition: the routine does not pause when it holds already.
    Wait() = default;
    /// A delay: the routine pauses at least until that phase next comes.
    explicit Wait(Phase phase) : phase(phase), endsAtOnceIfOver(false) {}

private:
    Phase phase = Phase::Frame;
    bool endsAtOnceIfOver = true;
};

/// Also at time scale 0.
struct NextFrame : Wait {
    NextFrame() : Wait(Phase::Frame) {}
};

/// After `OnLateFrame`. One that is begun there resumes a frame later.
struct EndOfFrame : Wait {
    EndOfFrame() : Wait(Phase::EndOfFrame) {}
};

/// Scaled time. 0 takes a frame.
class Seconds : public Wait {
public:
    explicit Seconds(float duration);
    bool IsOver() override;

private:
    double end;
};

/// Unscaled time. 0 takes a frame.
class RealSeconds : public Wait {
public:
    explicit RealSeconds(float duration);
    bool IsOver() override;

private:
    double end;
};

/// `co_await Until([this] { return isOpen; });`
template <class Condition>
class Until : public Wait {
public:
    explicit Until(Condition condition) : condition(std::move(condition)) {}
    bool IsOver() override { return static_cast<bool>(condition()); }

private:
    Condition condition;
};

/// A started routine or delayed call. It is false once that has ended or was stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Ref<RoutineRun> run) : run(run) {}

    /// Harmless when it has ended. From inside the routine, it ends at its next wait.
    void Stop() const;
    explicit operator bool() const { return static_cast<bool>(run); }

    /// Awaiting a handle waits for a routine that runs by itself.
    auto operator co_await() const {
        return Until([watched = run] { return !watched; });
    }

private:
    Ref<RoutineRun> run;
};
