#pragma once

#include <string>
#include <thread>

#include "core/install.h"
#include "core/norvo_rx.h"
#include "support/engine_test.h"

namespace rq {

/// A run with the scheduler in it, and a trace of what has been called.
class CoreTest : public EngineTest {
 protected:
  void SetUp() override { Launch(InstallCore); }

  /// An action that appends `mark` to the trace.
  auto Mark(std::string mark) {
    return [this, mark] { trace += mark; };
  }
  std::string TakeTrace() { return std::exchange(trace, {}); }

  /// Runs `work` to its end on another thread.
  static void OnWorker(const std::function<void()>& work) { std::thread(work).join(); }

  /// Waits on `instruction`, then appends `mark` to the trace.
  template <class Instruction>
  Timeline MarkAfter(Instruction instruction, std::string mark) {
    co_await instruction;
    trace += mark;
  }

  std::string trace;
};

}  // namespace rq
