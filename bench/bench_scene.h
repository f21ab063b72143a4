#pragma once

#include <string>

namespace rq {

/// One of the game's scenes in the benchmarks' run, with the audio manager and the services that boot would leave it.
/// All of that goes again with this.
class BenchScene {
 public:
  /// Throws `Error` when the scene does not load.
  explicit BenchScene(const std::string& name);
  ~BenchScene();
  BenchScene(const BenchScene&) = delete;
  BenchScene& operator=(const BenchScene&) = delete;

 private:
  int keptBefore = 0;
};

}  // namespace rq
