#include "savegame/storage/writer_thread.h"

#include "base/log.h"
#include "base/task_pool.h"
#include "core/norvo_rx.h"

namespace rq::Norvo::SaveGameSystem::StorageServices {

void WriterThread::Start() {
  Stop();
  const std::scoped_lock lock(mutex);
  stopping = false;
  fault = nullptr;
  finished = false;
  thread = std::thread(&WriterThread::Run, this);
}

void WriterThread::Stop() {
  std::unique_lock lock(mutex);
  stopping = true;
  std::thread ending = std::move(thread);
  lock.unlock();
  wake.notify_all();
  if (ending.joinable()) ending.join();
}

bool WriterThread::Sleep(std::chrono::milliseconds duration) {
  std::unique_lock lock(mutex);
  return !wake.wait_for(lock, duration, [this] { return stopping; });
}

std::exception_ptr WriterThread::Fault() const {
  const std::scoped_lock lock(mutex);
  return fault;
}

void WriterThread::Run() {
  try {
    while (!IsStopping()) cycle();
  } catch (...) {
    const std::scoped_lock lock(mutex);
    fault = std::current_exception();
  }
  if (Fault()) {
    // Posting can wait for the main thread, which may be waiting for this one to end: the pool does it.
    TaskPool::Post([weak = std::weak_ptr(self)] {
      NorvoRx::RunAction([weak] {
        if (const auto writer = weak.lock()) (*writer)->Restart();
      });
    });
  }
  finished = true;
}

bool WriterThread::IsStopping() const {
  const std::scoped_lock lock(mutex);
  return stopping;
}

void WriterThread::Restart() {
  if (IsStopping() || !Fault()) return;
  Log::Exception(Fault());
  Log::Info("Thread Update To Disk error -> restart...");
  Start();
  Log::Info("Thread Update To Disk restart success");
}

}  // namespace rq::Norvo::SaveGameSystem::StorageServices
