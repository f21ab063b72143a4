/*
 * Records file operations as numbered steps and rebuilds from them the states that a crash could
 * leave. After keeps the steps in order and gives each created file a number, its inode, so that
 * content follows a file through renames and links. ForEachState picks a prefix of the steps and
 * what to lose from it, Replay runs that choice in memory, and Materialize puts a resulting state
 * on disk. Folder names end with a slash throughout, and the parent lookups and prefix matches
 * depend on it.
 */
#include "savegame/crash_states.h"

#include <fstream>
#include <set>

#include "base/errors.h"

namespace rq::Norvo::SaveGameSystem {
namespace {

using Operation = FileSystem::Operation;

// The search starts before the last character, so a folder's own slash is passed over: "a/b/" and
// "a/b" both give "a/", and "a/" gives an empty string, which ends a walk upwards.
std::string ParentOf(const std::string& path) {
  const size_t slash = path.rfind('/', path.size() - 2);
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

bool ChangesNames(Operation operation) {
  return operation == Operation::Create || operation == Operation::Rename || operation == Operation::Remove ||
         operation == Operation::MakeFolder || operation == Operation::Link;
}

// Both contents are kept because a crash may leave either: Write replaces the first, and Sync
// copies it to the second.
struct Inode {
  std::string content;
  std::string synced;
};

}  // namespace

std::string CrashStates::Relative(const Path& path) const {
  const std::string relative = path.lexically_relative(root).string();
  if (relative.empty() || relative.starts_with("..")) return "";
  return relative;
}

void CrashStates::After(Operation operation, const Path& path, const Path& from, std::string_view content) {
  std::string name = Relative(path);
  // The root itself and whatever lies outside it leave no step.
  if (name.empty() || name == ".") return;
  Step step{.operation = operation, .path = name, .from = from.empty() ? "" : Relative(from), .content = {}};
  switch (operation) {
    case Operation::MakeFolder:
      step.path += '/';
      break;
    case Operation::SyncFolder:
      step.path += '/';
      break;
    case Operation::Create:
      // A name that is created again gets a new number, so a link to the earlier file keeps its
      // old content.
      step.inode = live[name] = inodes++;
      break;
    case Operation::Write:
      // Throws if the file's creation was not recorded, since there is then no inode to write to.
      step.inode = live.at(name);
      step.content = std::string(content);
      break;
    case Operation::Sync:
      step.inode = live.at(name);
      break;
    case Operation::Rename:
    case Operation::Link: {
      // A folder that moves is found by its name with a slash.
      const bool isFolder = !live.contains(step.from);
      if (isFolder) {
        step.from += '/';
        step.path += '/';
        std::map<std::string, int> moved;
        for (auto entry = live.begin(); entry != live.end();) {
          if (entry->first.starts_with(step.from)) {
            moved[step.path + entry->first.substr(step.from.size())] = entry->second;
            entry = live.erase(entry);
          } else {
            ++entry;
          }
        }
        // Moved entries are collected apart and merged after the loop, so the walk never meets a
        // name it has just added.
        live.merge(moved);
      } else {
        step.inode = live[name] = live.at(step.from);
        if (operation == Operation::Rename) live.erase(step.from);
      }
      break;
    }
    case Operation::Remove:
      live.erase(name);
      break;
    default:
      return;
  }
  steps.push_back(std::move(step));
}

void CrashStates::Overwrite(const Path& file, std::string_view content) {
  FileSystem::Real().Write(file, content);
  const std::string name = Relative(file);
  steps.push_back(
      {.operation = Operation::Write, .path = name, .content = std::string(content), .inode = live.at(name)});
  steps.push_back({.operation = Operation::Sync, .path = name, .inode = live.at(name)});
}

// A step counts as durable once each folder it touched is synced after it and inside the prefix.
// For a rename from "a/x" to "b/x" at step 3, syncs of "a/" at 4 and "b/" at 5 make it durable
// from prefix 6; with whereTo, "b/" alone decides.
bool CrashStates::IsDurable(std::size_t index, std::size_t prefix, bool whereTo) const {
  const Step& step = steps[index];
  std::set<std::string> folders{ParentOf(step.path)};
  if (!step.from.empty() && !whereTo) folders.insert(ParentOf(step.from));
  for (std::size_t later = index + 1; later < prefix && !folders.empty(); ++later) {
    if (steps[later].operation == Operation::SyncFolder) folders.erase(steps[later].path);
  }
  return folders.empty();
}

CrashStates::State CrashStates::Replay(std::size_t prefix, std::size_t skipped, bool half, int damagedInode, Loss loss,
                                       bool allLost) const {
  std::map<std::string, int> names;  // -1 for a folder.
  // Sized for every inode ever recorded, so that a step's number can index it whatever the prefix.
  std::vector<Inode> files(inodes);
  for (std::size_t index = 0; index < prefix; ++index) {
    const Step& step = steps[index];
    if (index == skipped || (allLost && ChangesNames(step.operation) && !IsDurable(index, prefix))) {
      // A move between folders that only its old folder made durable is gone from both.
      if (index == skipped && half) {
        for (auto entry = names.begin(); entry != names.end();) {
          const bool moved = entry->first == step.from || (step.inode < 0 && entry->first.starts_with(step.from));
          entry = moved ? names.erase(entry) : std::next(entry);
        }
      }
      continue;
    }
    switch (step.operation) {
      case Operation::MakeFolder:
        names[step.path] = -1;
        break;
      case Operation::Create:
        names[step.path] = step.inode;
        break;
      case Operation::Write:
        files[step.inode].content = step.content;
        break;
      case Operation::Sync:
        files[step.inode].synced = files[step.inode].content;
        break;
      case Operation::Rename:
      case Operation::Link:
        if (!names.contains(step.from)) break;  // What it names was itself never made durable.
        if (step.inode < 0) {
          std::map<std::string, int> moved;
          for (auto entry = names.begin(); entry != names.end();) {
            if (entry->first.starts_with(step.from)) {
              moved[step.path + entry->first.substr(step.from.size())] = entry->second;
              entry = names.erase(entry);
            } else {
              ++entry;
            }
          }
          names.merge(moved);
        } else {
          names[step.path] = names[step.from];
          if (step.operation == Operation::Rename) names.erase(step.from);
        }
        break;
      case Operation::Remove:
        names.erase(step.path);
        break;
      default:
        break;
    }
  }
  // A name counts only while every folder above it exists, so losing the step that made "a/" also
  // hides "a/b/x".
  const auto reachable = [&](const std::string& name) {
    for (std::string folder = ParentOf(name); !folder.empty(); folder = ParentOf(folder)) {
      if (!names.contains(folder)) return false;
    }
    return true;
  };
  State state;
  for (const auto& [name, inode] : names) {
    if (!reachable(name)) continue;
    if (inode < 0) {
      state[name] = "";
      continue;
    }
    const Inode& file = files[inode];
    std::string content = file.content;
    if (allLost || inode == damagedInode) {
      // A file that was never synced comes back empty here, as its synced content was never set.
      if (loss == Loss::Lost || allLost) content = file.synced;
      if (loss == Loss::Empty) content.clear();
      // Rounds down: 5 written bytes leave the first 2.
      if (loss == Loss::Half) content = file.content.substr(0, file.content.size() / 2);
    }
    state[name] = std::move(content);
  }
  return state;
}

std::size_t CrashStates::ForEachState(const std::function<void(const State& state, std::size_t prefix)>& visit) const {
  // By a hash of the whole state: keeping the states themselves would take far more memory.
  std::set<std::size_t> seen;
  const auto offer = [&](const State& state, std::size_t prefix) {
    std::string text;
    // The length and the zero bytes mark where each name and content ends, so different states
    // cannot run together into the same text.
    for (const auto& [name, content] : state) text += name + '\0' + std::to_string(content.size()) + '\0' + content;
    if (seen.insert(std::hash<std::string>()(text)).second) visit(state, prefix);
  };
  constexpr std::size_t kNone = static_cast<std::size_t>(-1);
  // Runs from the empty record to the whole one, so even with no steps one empty state is visited.
  for (std::size_t prefix = 0; prefix <= steps.size(); ++prefix) {
    offer(Replay(prefix, kNone, false, -1, Loss::None, false), prefix);
    offer(Replay(prefix, kNone, false, -1, Loss::None, true), prefix);
    std::set<int> unsynced;
    std::map<int, bool> synced;
    for (std::size_t index = 0; index < prefix; ++index) {
      const Step& step = steps[index];
      if (ChangesNames(step.operation) && !IsDurable(index, prefix)) {
        // Loses this one name change while later steps still apply, as when a later rename reached
        // the disk first.
        offer(Replay(prefix, index, false, -1, Loss::None, false), prefix);
        // Within a single folder both names depend on the same sync, so only a move between
        // folders can be half durable.
        if (step.operation == Operation::Rename && ParentOf(step.path) != ParentOf(step.from) &&
            !IsDurable(index, prefix, true)) {
          offer(Replay(prefix, index, true, -1, Loss::None, false), prefix);
        }
      }
      // The last write or sync in the prefix decides: with a write at step 4 and its sync at 5,
      // prefix 5 may lose the content and prefix 6 may not. A file only created has no entry,
      // having no content to lose.
      if (step.operation == Operation::Write) synced[step.inode] = false;
      if (step.operation == Operation::Sync) synced[step.inode] = true;
    }
    for (const auto& [inode, isSynced] : synced) {
      if (isSynced) continue;
      for (const Loss loss : {Loss::Lost, Loss::Empty, Loss::Half}) {
        offer(Replay(prefix, kNone, false, inode, loss, false), prefix);
      }
    }
  }
  return seen.size();
}

// Deletes everything under the root first. Names that shared an inode become separate files with
// equal content, because a state holds no links. The recorded steps stay as they were.
void CrashStates::Materialize(const State& state) const {
  std::filesystem::remove_all(root);
  std::filesystem::create_directories(root);
  for (const auto& [name, content] : state) {
    const Path path = root / name;
    if (name.ends_with('/')) {
      std::filesystem::create_directories(path);
    } else {
      std::filesystem::create_directories(path.parent_path());
      std::ofstream(path, std::ios::binary) << content;
    }
  }
}

}  // namespace rq::Norvo::SaveGameSystem
