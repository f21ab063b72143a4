#include "savegame/storage/save_folder.h"

#include <algorithm>
#include <cerrno>
#include <set>

#include <fmt/format.h>
#include <openssl/evp.h>

#include "base/errors.h"
#include "base/log.h"

namespace rq::Norvo::SaveGameSystem::StorageServices {
namespace {

using Found = FileSystem::Found;

constexpr std::string_view kDraftSuffix = ".tmp";
constexpr size_t kRandomDigits = 32;

bool IsHex(std::string_view text) {
  return std::ranges::all_of(text, [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

bool IsSum(std::string_view text) { return text.size() == 64 && IsHex(text); }

std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  while (!line.empty()) {
    const size_t end = std::min(line.find(' '), line.size());
    if (end > 0) words.push_back(line.substr(0, end));
    line.remove_prefix(std::min(end + 1, line.size()));
  }
  return words;
}

// The lines of a text that ends with "sum <checksum of what comes before>"; nothing when it does not.
std::optional<std::vector<std::string_view>> SealedLines(std::string_view text) {
  if (!text.ends_with('\n')) return std::nullopt;
  const size_t last = text.rfind('\n', text.size() - 2);
  const size_t start = last == std::string_view::npos ? 0 : last + 1;
  const std::vector<std::string_view> seal = Words(text.substr(start, text.size() - 1 - start));
  if (seal.size() != 2 || seal[0] != "sum" || seal[1] != Checksum(text.substr(0, start))) return std::nullopt;
  std::vector<std::string_view> lines;
  for (std::string_view body = text.substr(0, start); !body.empty();) {
    const size_t end = body.find('\n');
    lines.push_back(body.substr(0, end));
    body.remove_prefix(end + 1);
  }
  return lines;
}

std::string Sealed(const std::string& body) { return body + fmt::format("sum {}\n", Checksum(body)); }

// The name of a file that a commit may replace or remove.
bool IsCommittable(std::string_view name) {
  return !name.empty() && name.find_first_of(std::string_view("/\0 \n", 4)) == std::string_view::npos && name != "." &&
         name != ".." && name != SaveFolder::kCommitName && name != SaveFolder::kPasswordName &&
         !SaveFolder::IsDraft(name) && !name.ends_with(SaveFolder::kPreviousSuffix);
}

// What a commit may rename a draft to: a document, its checksums, or the first generation before of a new document.
bool IsRenameTarget(std::string_view name) {
  if (name.ends_with(SaveFolder::kPreviousSuffix)) name.remove_suffix(SaveFolder::kPreviousSuffix.size());
  return IsCommittable(name);
}

std::string Describe(const Found& found) {
  switch (found.kind) {
    case Found::Kind::Link:
      return "is a symbolic link";
    case Found::Kind::Other:
      return "is not a plain file";
    case Found::Kind::TooLarge:
      return fmt::format("is larger than {} MB", SaveFolder::kLargestFile >> 20);
    case Found::Kind::File:
      return found.content.empty() ? "is empty" : "";
    case Found::Kind::Missing:
      return "";
  }
  return "";
}

// A name in the folder that nothing has yet, for what `name` held.
std::string FreeName(const std::vector<std::string>& taken, std::string_view name) {
  for (int number = 1;; ++number) {
    std::string candidate = fmt::format("damaged-{}.{}", number, name);
    if (std::ranges::count(taken, candidate) == 0) return candidate;
  }
}

}  // namespace

std::string Checksum(std::string_view content) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (EVP_Digest(content.data(), content.size(), digest, &length, EVP_sha256(), nullptr) != 1) {
    throw Error("SHA-256 is not available");
  }
  std::string text;
  for (unsigned int i = 0; i < length; ++i) text += fmt::format("{:02x}", digest[i]);
  return text;
}

bool SaveFolder::IsDraft(std::string_view name) {
  if (!name.ends_with(kDraftSuffix) || name.size() < kDraftSuffix.size() + kRandomDigits + 2) return false;
  const std::string_view random = name.substr(name.size() - kDraftSuffix.size() - kRandomDigits, kRandomDigits);
  return name[name.size() - kDraftSuffix.size() - kRandomDigits - 1] == '.' && IsHex(random);
}

SaveFolder::SaveFolder(FileSystem& files, const FileSystem::Folder& parent, std::string_view name)
    : files(files), parent(parent), name(name), folder(OpenOrMoveAside(files, parent, name)) {}

FileSystem::Folder SaveFolder::OpenOrMoveAside(FileSystem& files, const FileSystem::Folder& parent,
                                               std::string_view name) {
  try {
    return std::move(*files.OpenFolder(parent, name, true));
  } catch (const FileError& error) {
    if (error.code != ENOTDIR && error.code != ELOOP) throw;
  }
  const std::string aside = FreeName(files.List(parent), name);
  files.Move(parent, name, parent, aside);
  files.Sync(parent);
  Log::Warning("The save folder {} is no folder; it was moved to {}", (parent.Where() / name).string(),
               (parent.Where() / aside).string());
  return std::move(*files.OpenFolder(parent, name, true));
}

void SaveFolder::Recover() {
  const std::vector<std::string> names = files.List(folder);
  if (const auto record = ReadRecord()) {
    Apply(*record);
    files.Remove(folder, kCommitName);
    Log::Info("The save's last commit was finished: {}", (Where() / kCommitName).string());
  }
  for (const std::string& each : names) {
    if (IsDraft(each)) {
      try {
        files.Remove(folder, each);
      } catch (const FileError&) {
        MoveAside(each, "is an unfinished draft that cannot be removed");
      }
      continue;
    }
    // Whatever is no file is set aside before anything reads it or a commit renames over it.
    if (each == kCommitName) continue;
    std::string why;
    try {
      why = Describe({.kind = files.Inspect(folder, each, kLargestFile), .content = "-"});
    } catch (const IoError& error) {
      why = fmt::format("cannot be inspected ({})", error.what());
    }
    if (!why.empty()) MoveAside(each, why);
  }
}

std::optional<SaveFolder::Record> SaveFolder::ReadRecord() {
  Found found;
  std::string why;
  try {
    found = Read(kCommitName);
    if (found.kind == Found::Kind::Missing) return std::nullopt;
    why = Describe(found);
  } catch (const IoError& error) {
    why = fmt::format("cannot be read ({})", error.what());
  }
  Record record;
  if (why.empty()) {
    const auto lines = SealedLines(found.content);
    if (!lines) why = "is incomplete or garbled";
    for (const std::string_view line : lines.value_or(std::vector<std::string_view>())) {
      const std::vector<std::string_view> words = Words(line);
      if (words.size() == 4 && words[0] == "rename" && IsRenameTarget(words[2]) && IsDraft(words[1]) &&
          words[1].starts_with(std::string(words[2]) + ".") && IsSum(words[3])) {
        record.renames.push_back({std::string(words[1]), std::string(words[2]), std::string(words[3])});
      } else if (words.size() == 2 && words[0] == "remove" && IsCommittable(words[1])) {
        record.removals.emplace_back(words[1]);
      } else {
        why = "names something that no commit could";
        break;
      }
    }
  }
  if (why.empty()) return record;
  // Without a whole record, nothing of that commit has been renamed yet: its drafts are removed.
  MoveAside(kCommitName, why + "; its commit was undone");
  return std::nullopt;
}

void SaveFolder::Apply(const Record& record) {
  for (const auto& rename : record.renames) {
    // A draft that is gone was renamed before a crash.
    if (files.Inspect(folder, rename.draft, kLargestFile) == Found::Kind::Missing) continue;
    if (!rename.name.ends_with(kSumSuffix) && !rename.name.ends_with(kPreviousSuffix)) {
      try {
        files.Rename(folder, rename.name, rename.name + std::string(kPreviousSuffix));
      } catch (const FileError& error) {
        if (error.code != ENOENT) throw;
      }
    }
    files.Rename(folder, rename.draft, rename.name);
  }
  for (const std::string& removal : record.removals) {
    files.Remove(folder, removal);
    files.Remove(folder, removal + std::string(kPreviousSuffix));
    files.Remove(folder, removal + std::string(kSumSuffix));
  }
  files.Sync(folder);
}

bool SaveFolder::IsMissing(std::string_view file) {
  try {
    return files.Inspect(folder, file, kLargestFile) == Found::Kind::Missing;
  } catch (const IoError&) {
    return false;  // Whatever it is, the commit's own rename will meet it.
  }
}

void SaveFolder::Commit(const std::vector<Change>& changes) {
  const std::scoped_lock lock(mutex);
  Record record;
  std::vector<std::string> drafts;
  std::vector<std::string> contents;  // Of the checksum files and the record.
  contents.reserve(changes.size() + 1);
  std::vector<std::pair<std::string, std::string>> newSums;
  std::vector<std::pair<std::string, std::string_view>> writes;
  try {
    for (const Change& change : changes) {
      if (!change.content) {
        record.removals.push_back(change.name);
        continue;
      }
      const std::string sum = Checksum(*change.content);
      // The file that this one replaces becomes the generation before, and its checksum goes along. A file written
      // for the first time is its own generation before, so that even a file that is never written again has one.
      const bool isFirst = IsMissing(change.name);
      const auto known = sums.find(change.name);
      const std::string before = known != sums.end() ? known->second : isFirst ? sum : std::string("-");
      const std::string& sumsText = contents.emplace_back(Sealed(fmt::format("{}\n{}\n", sum, before)));
      std::vector<std::pair<std::string, std::string_view>> written{{change.name, *change.content},
                                                                    {change.name + std::string(kSumSuffix), sumsText}};
      if (isFirst) written.emplace_back(change.name + std::string(kPreviousSuffix), *change.content);
      for (const auto& [name, content] : written) {
        drafts.push_back(FileSystem::UnforeseeableName(name, kDraftSuffix));
        record.renames.push_back({drafts.back(), name, Checksum(content)});
        writes.emplace_back(drafts.back(), content);
      }
      newSums.emplace_back(change.name, sum);
    }

    std::string recordText;
    for (const auto& rename : record.renames) {
      recordText += fmt::format("rename {} {} {}\n", rename.draft, rename.name, rename.sum);
    }
    for (const std::string& removal : record.removals) recordText += fmt::format("remove {}\n", removal);
    const std::string& sealedRecord = contents.emplace_back(Sealed(recordText));
    drafts.push_back(FileSystem::UnforeseeableName(kCommitName, kDraftSuffix));
    writes.emplace_back(drafts.back(), sealedRecord);
    // Every new file and the record are on the disk before the record has its name.
    files.WriteNew(folder, writes);
    files.Rename(folder, drafts.back(), kCommitName);
  } catch (const IoError&) {
    for (const std::string& each : drafts) Log::Guard([&] { files.Remove(folder, each); });
    throw;
  }
  // From here on the commit lands: at once, or when the folder is next recovered.
  files.Sync(folder);
  Apply(record);
  files.Remove(folder, kCommitName);
  for (auto& [name, sum] : newSums) sums[name] = std::move(sum);
  for (const std::string& removal : record.removals) sums.erase(removal);
}

std::array<std::optional<std::string>, 3> SaveFolder::SumsOf(std::string_view file) {
  std::array<std::optional<std::string>, 3> known;
  const std::string name = std::string(file) + std::string(kSumSuffix);
  std::string why;
  try {
    const Found found = Read(name);
    if (found.kind == Found::Kind::Missing) return known;  // Written before there were checksums.
    why = Describe(found);
    const auto lines = why.empty() ? SealedLines(found.content) : std::nullopt;
    if (why.empty() && (!lines || lines->size() != 2)) why = "is incomplete or garbled";
    for (size_t generation = 1; why.empty() && generation <= 2; ++generation) {
      const std::string_view line = (*lines)[generation - 1];
      if (IsSum(line)) {
        known[generation] = std::string(line);
      } else if (line != "-") {
        why = "is garbled";
      }
    }
  } catch (const IoError& error) {
    why = fmt::format("cannot be read ({})", error.what());
  }
  if (why.empty()) return known;
  Log::Guard([&] { MoveAside(name, why + "; the file is read without its checksum"); });
  return {};
}

int SaveFolder::Load(std::string_view file, const Decode& decode) {
  struct Damage {
    std::string name;
    std::string why;
    bool isFile;
  };
  std::vector<Damage> damage;
  int used = 0;
  bool salvaged = false;
  bool currentMissing = false;
  std::string usedContent;
  const auto known = SumsOf(file);
  for (int generation = 1; generation <= 2 && used == 0; ++generation) {
    const std::string name = generation == 1 ? std::string(file) : std::string(file) + std::string(kPreviousSuffix);
    Found found;
    std::string why;
    try {
      found = Read(name);
      why = Describe(found);
    } catch (const IoError& error) {
      why = fmt::format("cannot be read ({})", error.what());
    }
    if (why.empty() && found.kind == Found::Kind::Missing) {
      currentMissing = currentMissing || generation == 1;
      continue;
    }
    if (why.empty()) {
      const std::string sum = Checksum(found.content);
      bool intact = !known[generation] || *known[generation] == sum;
      try {
        decode(found.content, generation, intact);
        if (intact) {
          used = generation;
          usedContent = std::move(found.content);
          if (generation == 1) {
            const std::scoped_lock lock(mutex);
            sums[std::string(file)] = sum;
          }
        } else {
          why = "is damaged but partly readable";
          salvaged = salvaged || generation == 1;
        }
      } catch (const CryptographicError& error) {
        why = fmt::format("cannot be decrypted ({})", error.what());
      } catch (const FormatError& error) {
        why = fmt::format("cannot be parsed ({})", error.what());
      }
    }
    if (used == 0) damage.push_back({name, why, found.kind == Found::Kind::File});
  }

  for (const Damage& each : damage) {
    std::string outcome = "what it held is lost to this run";
    if (each.name != file) {
      outcome = "it was not needed";
    } else if (used == 2) {
      outcome = "the generation before it is used";
    } else if (salvaged) {
      outcome = "what could be read of it is used";
    }
    Log::Guard([&] {
      if (each.name == file && salvaged && used == 0) {
        // Kept in place until it is next written, so that a restart finds it again; a copy goes aside.
        const std::scoped_lock lock(mutex);
        const auto content = Read(each.name);
        const FileSystem::Folder& aside = DamagedFolder();
        const std::vector<std::string> taken = files.List(aside);
        files.WriteNew(aside, std::ranges::count(taken, each.name) == 0 ? each.name : FreeName(taken, each.name),
                       content.content);
        Log::Warning("The save file {} {}; a copy was put in {}, and {}", (Where() / each.name).string(), each.why,
                     aside.Where().string(), outcome);
        return;
      }
      MoveAside(each.name, fmt::format("{}; {}", each.why, outcome));
    });
  }
  if (used == 2 && currentMissing) {
    Log::Warning("The save file {} is missing; the generation before it is used", (Where() / file).string());
  }
  // The generation before takes the place of the lost file, so that the next start finds it there.
  if (used == 2) Log::Guard([&] { Commit({{std::string(file), usedContent}}); });
  return used != 0 ? used : (salvaged ? 1 : 0);
}

void SaveFolder::Replace(std::string_view file, std::string_view content) {
  const std::string draft = FileSystem::UnforeseeableName(file, kDraftSuffix);
  const std::scoped_lock lock(mutex);
  try {
    files.WriteNew(folder, draft, content);
    files.Rename(folder, draft, file);
    files.Sync(folder);
  } catch (const IoError&) {
    Log::Guard([&] { files.Remove(folder, draft); });
    throw;
  }
}

const FileSystem::Folder& SaveFolder::DamagedFolder() {
  if (damaged) return *damaged;
  const std::string aside = FreeName(files.List(parent), name);
  FileSystem::Folder made = std::move(*files.OpenFolder(parent, aside, true));
  // The password goes along, since nothing there can be read without it.
  Log::Guard([&] {
    const Found password = Read(kPasswordName);
    if (password.kind == Found::Kind::File) files.WriteNew(made, kPasswordName, password.content);
  });
  return damaged.emplace(std::move(made));
}

void SaveFolder::MoveAside(std::string_view file, std::string_view why) {
  const std::scoped_lock lock(mutex);
  const FileSystem::Folder& aside = DamagedFolder();
  const std::vector<std::string> taken = files.List(aside);
  const std::string target = std::ranges::count(taken, file) == 0 ? std::string(file) : FreeName(taken, file);
  try {
    files.Move(folder, file, aside, target);
  } catch (const FileError& error) {
    if (error.code == ENOENT) return;  // Gone already: nothing to keep.
    throw;
  }
  files.Sync(folder);
  sums.erase(std::string(file));
  Log::Warning("The save file {} {}; it was moved to {}", (Where() / file).string(), why,
               (aside.Where() / target).string());
}

void SaveFolder::MoveAllAside(std::string_view why) {
  const std::scoped_lock lock(mutex);
  const std::string aside = FreeName(files.List(parent), name);
  files.Move(parent, name, parent, aside);
  files.Sync(parent);
  Log::Warning("The save folder {} {}; it was moved to {}", Where().string(), why, (parent.Where() / aside).string());
  folder = OpenOrMoveAside(files, parent, name);
  sums.clear();
  damaged.reset();
}

}  // namespace rq::Norvo::SaveGameSystem::StorageServices
