#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/scene/waits.h"

namespace rq {

/// A coroutine on the frame loop. Start one with `Component::StartTimeline`, or `co_await` it from another, which runs
/// it in place and passes on what it throws. It can also `co_await` any `WaitInstruction`, or a smart pointer to one
/// (an empty pointer waits one frame). Ending it unwinds its locals. Write it as a function that takes its arguments by
/// value, never as a capturing lambda.
class [[nodiscard]] Timeline {
 public:
  class promise_type;

  Timeline() = default;
  Timeline(Timeline&& other) noexcept : frame(std::exchange(other.frame, {})) {}
  Timeline& operator=(Timeline other) noexcept {
    std::swap(frame, other.frame);
    return *this;
  }
  ~Timeline() {
    if (frame) frame.destroy();
  }

  explicit operator bool() const { return static_cast<bool>(frame); }

 private:
  friend class TimelineRunner;
  using Frame = std::coroutine_handle<promise_type>;

  /// What a suspended timeline waits for.
  struct Wait {
    virtual bool KeepWaiting() = 0;

    Moment moment = Moment::AfterUpdate;

   protected:
    ~Wait() = default;
  };

  template <class Stored>
  struct InstructionAwaiter;
  struct ChildAwaiter;

  explicit Timeline(Frame frame) : frame(frame) {}

  Frame frame;
};

template <class Stored>
struct Timeline::InstructionAwaiter final : Wait {
  explicit InstructionAwaiter(Stored awaited) : instruction(std::forward<Stored>(awaited)) {
    using Plain = std::remove_cvref_t<Stored>;
    if constexpr (requires { Plain::kMoment; }) moment = Plain::kMoment;
  }

  bool KeepWaiting() override {
    if constexpr (WaitInstruction<Stored>) {
      return instruction.KeepWaiting();
    } else {
      return instruction && instruction->KeepWaiting();
    }
  }

  bool await_ready() const { return false; }
  void await_suspend(auto waiting) { waiting.promise().wait = this; }
  void await_resume() const {}

  Stored instruction;
};

struct Timeline::ChildAwaiter {
  bool await_ready() const { return !child; }
  void await_suspend(Frame waiting) const;
  void await_resume() const;

  Timeline child;
};

class Timeline::promise_type {
 public:
  Timeline get_return_object() { return Timeline(Frame::from_promise(*this)); }
  std::suspend_always initial_suspend() const { return {}; }
  std::suspend_always final_suspend() const noexcept { return {}; }
  void return_void() const {}
  void unhandled_exception() { failure = std::current_exception(); }

  ChildAwaiter await_transform(Timeline timeline) const { return {std::move(timeline)}; }

  template <WaitInstruction T>
  auto await_transform(T&& instruction) const {
    using Plain = std::remove_cvref_t<T>;
    constexpr bool kCopied = requires { Plain::kAwaitByCopy; };
    return InstructionAwaiter<std::conditional_t<kCopied, Plain, T&>>(instruction);
  }

  template <class Pointer>
    requires(!WaitInstruction<Pointer> && requires(Pointer pointer) { pointer->KeepWaiting(); })
  auto await_transform(Pointer pointer) const {
    return InstructionAwaiter<Pointer>(std::move(pointer));
  }

 private:
  friend class Timeline;
  friend class TimelineRunner;

  Wait* wait = nullptr;
  Frame child;   ///< Set from awaiting another timeline until the runner has entered it.
  Frame caller;  ///< The timeline that awaits this one.
  std::exception_ptr failure;
};

class Component;
struct TimelineRun;

/// Refers to a started timeline, or to none. Awaiting it waits for that timeline's end, however it comes.
class TimelineHandle {
 public:
  static constexpr bool kAwaitByCopy = true;

  TimelineHandle() = default;
  explicit TimelineHandle(std::shared_ptr<TimelineRun> run) : run(std::move(run)) {}

  /// Whether it refers to a timeline, running or ended.
  explicit operator bool() const { return run != nullptr; }
  bool IsRunning() const;
  bool KeepWaiting() const { return IsRunning(); }
  /// Whether it refers to a timeline that `owner` started and that is still running.
  bool RunsOn(const Component& owner) const;

  /// Ends the timeline, if there is one. One that stops itself runs on to its next wait.
  void Stop() const;

 private:
  std::shared_ptr<TimelineRun> run;
};

}  // namespace rq
