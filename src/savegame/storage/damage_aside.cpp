#include "savegame/storage/damage_aside.h"

#include <cerrno>

#include <fmt/format.h>

#include "base/log.h"
#include "savegame/storage/save_folder.h"

namespace rq::Norvo::SaveGameSystem::StorageServices {

std::string FreeDamagedName(const std::set<std::string, std::less<>>& taken, std::string_view name) {
  for (int number = 1;; ++number) {
    std::string candidate = fmt::format("damaged-{}.{}", number, name);
    if (!taken.contains(candidate)) return candidate;
  }
}

DamageAside::DamageAside(FileSystem& files, const FileSystem::Folder& parent, std::string name,
                         std::function<std::optional<std::string>()> password)
    : files(files), parent(parent), name(std::move(name)), password(std::move(password)) {}

const FileSystem::Folder& DamageAside::Folder() {
  if (folder) return *folder;
  const std::vector<std::string> names = files.List(parent);
  const std::string aside = FreeDamagedName({names.begin(), names.end()}, name);
  // Made and synced in its parent before anything is moved into it.
  FileSystem::Folder made = std::move(*files.OpenFolder(parent, aside, true));
  taken.clear();
  // The password goes along, since nothing there can be read without it.
  Log::Guard([&] {
    if (const auto content = password()) {
      files.WriteNew(made, SaveFolder::kPasswordName, *content);
      files.Sync(made);
      taken.emplace(SaveFolder::kPasswordName);
    }
  });
  return folder.emplace(std::move(made));
}

std::string DamageAside::FreeName(std::string_view file) {
  // One look in the common case, where the name is free: thousands of names may go aside in one start.
  if (const auto [where, isFree] = taken.emplace(file); isFree) return *where;
  std::string target = FreeDamagedName(taken, file);
  taken.insert(target);
  return target;
}

std::optional<FileSystem::Path> DamageAside::Move(const FileSystem::Folder& from, std::string_view file) {
  const FileSystem::Folder& aside = Folder();
  const std::string target = FreeName(file);
  try {
    files.Move(from, file, aside, target);
  } catch (const FileError& error) {
    taken.erase(target);
    if (error.code == ENOENT) return std::nullopt;  // Gone already: nothing to keep.
    throw;
  }
  unsynced = true;
  return aside.Where() / target;
}

FileSystem::Path DamageAside::Copy(std::string_view file, std::string_view content) {
  const FileSystem::Folder& aside = Folder();
  const std::string target = FreeName(file);
  files.WriteNew(aside, target, content);
  files.Sync(aside);
  return aside.Where() / target;
}

void DamageAside::Sync(const FileSystem::Folder& from) {
  if (!unsynced) return;
  files.Sync(Folder());
  files.Sync(from);
  unsynced = false;
}

void DamageAside::Forget() {
  folder.reset();
  taken.clear();
  unsynced = false;
}

}  // namespace rq::Norvo::SaveGameSystem::StorageServices
