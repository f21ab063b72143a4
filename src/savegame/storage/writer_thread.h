#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace rq::Norvo::SaveGameSystem::StorageServices {

/// Runs a cycle again and again on a thread of its own. A cycle that throws ends the thread; the main thread then logs
/// the error and starts another, unless the writer has been stopped.
class WriterThread {
 public:
  explicit WriterThread(std::function<void()> cycle) : cycle(std::move(cycle)) {}
  ~WriterThread() { Stop(); }

  void Start();
  /// Waits for the cycle under way.
  void Stop();

  /// For the cycle. Returns false, at once, when it should give up because the writer is being stopped.
  bool Sleep(std::chrono::milliseconds duration);
  /// Ends the cycle's sleep under way, or the next one, early. Any thread may call it.
  void Wake();

  bool IsFinished() const { return finished; }
  /// What ended the thread; null while it runs, and when it was stopped.
  std::exception_ptr Fault() const;

 private:
  void ThreadUpdateToDisk();
  bool IsStopping() const;
  void Restart();

  const std::function<void()> cycle;
  mutable std::mutex mutex;
  std::condition_variable wake;
  bool m_continueThreadUpdateToDisk = true;
  bool woken = false;
  std::exception_ptr fault;
  std::atomic<bool> finished = false;
  std::thread m_taskUpdateToDisk;
  /// A posted restart holds it weakly.
  const std::shared_ptr<WriterThread*> self = std::make_shared<WriterThread*>(this);
};

}  // namespace rq::Norvo::SaveGameSystem::StorageServices
