#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "base/file_system.h"

namespace rq::Norvo::SaveGameSystem {

/// Records what every operation under one folder did, and builds from the record each state that a file system may
/// leave there after a power loss.
///
/// The states follow a model of what is durable: a file's content once it was synced, and a name once the folder that
/// holds it was synced after it was made, renamed, linked or removed. A crash after any prefix of the operations may
/// find any write that was not synced yet lost, empty or half there, any name that was not made durable yet missing (or
/// still there, for a removal), a move between folders gone from both when only its old folder was synced, and a
/// rename durable before the writes that came earlier.
class CrashStates final : public FileSystem {
 public:
  /// What the folder holds, by path below it; folders have no content and end with a slash.
  using State = std::map<std::string, std::string>;

  explicit CrashStates(Path root) : root(std::move(root)) {}

  /// Writes a file that is durable at once, as damage from outside is, and records it.
  void Overwrite(const Path& file, std::string_view content);
  std::size_t Steps() const { return steps.size(); }

  /// Calls `visit` once for each distinct state, in order of the prefix it comes from, with that prefix's length.
  /// Returns the number of distinct states.
  std::size_t ForEachState(const std::function<void(const State& state, std::size_t prefix)>& visit) const;

  /// Makes the folder hold `state` and nothing else.
  void Materialize(const State& state) const;

 protected:
  void After(Operation operation, const Path& path, const Path& from, std::string_view content) override;

 private:
  struct Step {
    Operation operation;
    std::string path;
    std::string from;
    std::string content;
    int inode = -1;  ///< The file that a write or sync concerns, or that a name is given.
  };
  /// How a crash treats one file's unsynced write.
  enum class Loss { None, Lost, Empty, Half };

  /// The state after `prefix` steps but `skipped`, of which only the half in the old folder persisted when `half` says
  /// so; with one file's unsynced write treated as `loss` says, or everything that is not durable lost.
  State Replay(std::size_t prefix, std::size_t skipped, bool half, int damagedInode, Loss loss, bool allLost) const;
  /// Whether the name that step `index` made or removed was durable by `prefix`: in its new folder alone, when
  /// `whereTo` says so.
  bool IsDurable(std::size_t index, std::size_t prefix, bool whereTo = false) const;
  std::string Relative(const Path& path) const;

  const Path root;
  std::vector<Step> steps;
  std::map<std::string, int> live;  ///< The inode of each name, as the recorded operations leave it.
  int inodes = 0;
};

}  // namespace rq::Norvo::SaveGameSystem
