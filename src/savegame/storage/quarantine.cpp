/*
 * Damaged saves are kept by renaming a whole folder aside, or by copying single noted files with
 * their password file into a numbered folder beside it. Noted paths wait in a set guarded by the
 * mutex, and a note is erased after its copies were written, so a throw leaves it for another try.
 */
#include "savegame/storage/quarantine.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/log.h"

namespace rq::Norvo::SaveGameSystem::StorageServices {

void Quarantine::MoveAside(const std::filesystem::path& folder) {
  const std::filesystem::path aside = FreeFolderBeside(folder);
  files.Rename(folder, aside);
  Log::Warning("The unreadable save was moved to {}", aside.string());
  const std::scoped_lock lock(mutex);
  noted.clear();
}

void Quarantine::Note(const std::filesystem::path& file) {
  const std::scoped_lock lock(mutex);
  noted.insert(file);
}

void Quarantine::CopyAsideIfNoted(const std::filesystem::path& file, const std::filesystem::path& passwordFile) {
  std::unique_lock lock(mutex);
  if (!noted.contains(file)) return;
  lock.unlock();

  // The mutex is released here, so `Note` need not wait for file work; `copiesFolder` is thus
  // unguarded. Once chosen, it serves later copies too.
  if (copiesFolder.empty()) copiesFolder = FreeFolderBeside(file.parent_path());
  files.CreateFolder(copiesFolder);
  for (const std::filesystem::path& kept : {passwordFile, file}) {
    if (const auto content = files.Read(kept)) files.Replace(copiesFolder / kept.filename(), *content);
  }
  Log::Warning("The damaged save file {} was copied to {}", file.filename().string(), copiesFolder.string());

  lock.lock();
  noted.erase(file);
}

std::filesystem::path Quarantine::FreeFolderBeside(const std::filesystem::path& folder) {
  const std::vector<std::string> taken = files.List(folder.parent_path());
  // With "damaged-1.db.0" taken, "damaged-2.db.0" is returned.
  for (int number = 1;; ++number) {
    const std::string name = fmt::format("damaged-{}.{}", number, folder.filename().string());
    if (std::ranges::count(taken, name) == 0) return folder.parent_path() / name;
  }
}

}  // namespace rq::Norvo::SaveGameSystem::StorageServices
