/*
 * Repeats the cycle on a background thread until `Stop` clears the continue flag or the cycle
 * throws. The thread then keeps the exception in `fault` and posts an action that calls `Restart`,
 * which goes through `Start` again. The flags and the fault share one mutex, which is not held
 * while the cycle runs.
 */
#include "savegame/storage/writer_thread.h"

#include "base/log.h"
#include "core/norvo_rx.h"
#include "engine/host/browser_page.h"

namespace rq::Norvo::SaveGameSystem::StorageServices {

void WriterThread::Start() {
  // Joins the previous thread, which stays joinable even after a fault; assigning over a joinable
  // `std::thread` would terminate the process. It also means that the old thread's `finished =
  // true` cannot come after the reset below.
  Stop();
  const std::scoped_lock lock(mutex);
  m_continueThreadUpdateToDisk = true;
  fault = nullptr;
  finished = false;
  m_taskUpdateToDisk = std::thread(&WriterThread::ThreadUpdateToDisk, this);
}

void WriterThread::Stop() {
  std::unique_lock lock(mutex);
  m_continueThreadUpdateToDisk = false;
  // The handle is taken under the lock but joined after unlocking, because the ending thread needs
  // the mutex in `Sleep` and `IsStopping`. A second `Stop` finds an empty handle and joins
  // nothing.
  std::thread ending = std::move(m_taskUpdateToDisk);
  lock.unlock();
  wake.notify_all();
  if (ending.joinable()) ending.join();
}

bool WriterThread::Sleep(std::chrono::milliseconds duration) {
  std::unique_lock lock(mutex);
  // `woken` keeps a wake that comes before the wait starts, and one sleep uses it up.
  wake.wait_for(lock, duration, [this] { return !m_continueThreadUpdateToDisk || woken; });
  woken = false;
  return m_continueThreadUpdateToDisk;
}

void WriterThread::Wake() {
  {
    const std::scoped_lock lock(mutex);
    woken = true;
  }
  wake.notify_all();
}

std::exception_ptr WriterThread::Fault() const {
  const std::scoped_lock lock(mutex);
  return fault;
}

void WriterThread::ThreadUpdateToDisk() {
  try {
    while (!IsStopping()) {
      cycle();
      // Between two cycles no commit is under way.
      PersistDataFolder();
    }
  } catch (...) {
    const std::scoped_lock lock(mutex);
    fault = std::current_exception();
  }
  if (Fault()) {
    // Holds only a weak pointer, so an action that runs after the writer is gone does nothing.
    NorvoRx::RunAction([weak = std::weak_ptr(self)] {
      if (const auto writer = weak.lock()) (*writer)->Restart();
    });
  }
  finished = true;
}

bool WriterThread::IsStopping() const {
  const std::scoped_lock lock(mutex);
  return !m_continueThreadUpdateToDisk;
}

void WriterThread::Restart() {
  // Asks again, since the writer may have been stopped or started anew after the action was
  // posted; `Start` clears the fault.
  if (IsStopping() || !Fault()) return;
  Log::Exception(Fault());
  Log::Info("Thread Update To Disk error -> restart...");
  Start();
  Log::Info("Thread Update To Disk restart success");
}

}  // namespace rq::Norvo::SaveGameSystem::StorageServices
