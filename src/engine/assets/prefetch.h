#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "base/task.h"

namespace rq {

/// Parses a YAML file on the task pool, then every file that it names, and so on, and runs their importers. A file that
/// fails is passed over here; loading it reports the error.
class Prefetch {
 public:
  static std::shared_ptr<Prefetch> Start(std::string path);

  /// From 0 to 1.
  float Progress() const { return progress; }
  bool IsDone() const { return task.IsCompleted(); }
  void Wait() const { task.Wait(); }

  /// The files met that have an importer. For use once it is done.
  const std::vector<std::string>& Imported() const { return imported; }

 private:
  void Run(const std::string& path);

  std::atomic<float> progress = 0;
  std::vector<std::string> imported;
  TaskSource<> finished;
  Task<> task = finished.GetTask();
};

}  // namespace rq
