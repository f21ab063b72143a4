/*
 * Changes to a save folder land through a commit record: new contents are written as drafts, the
 * record that names them takes its name, and then the renames and removals are carried out. The
 * same carrying-out step serves a running commit and the recovery after a crash, so it has to bear
 * being repeated. After opening, recovery comes first, since it completes or discards a half-done
 * commit; settling then checks the files against their checksums and learns the highest commit
 * number, from which later commits count on. Loading falls back from a file to its generation
 * before and writes that back as a new commit. One recursive mutex guards the shared state, so
 * locked methods may call each other.
 */
#include "savegame/storage/save_folder.h"

#include <algorithm>
#include <cerrno>
#include <limits>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "base/errors.h"
#include "base/log.h"

namespace rq::Norvo::SaveGameSystem::StorageServices {
namespace {

using Found = FileSystem::Found;

constexpr std::string_view kDraftSuffix = ".tmp";
constexpr size_t kRandomDigits = 32;
/// How many names set aside at once are logged one by one; the rest are counted in one line.
constexpr int kLoggedEach = 20;

bool IsHex(std::string_view text) {
  return std::ranges::all_of(text, [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// Gives an empty text both for a usable file and for a missing one, so a caller to whom absence
// matters must test for `Missing` itself. An empty file counts as damage.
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

// Checksum files and previous generations are replaced outright; a document first has its old
// content kept under the ".prev" name, and its checksum is remembered in `known`.
bool IsDocument(std::string_view name) {
  return !name.ends_with(SaveFolder::kSumSuffix) && !name.ends_with(SaveFolder::kPreviousSuffix);
}

// An error that says the folder holds something that a record did not expect, not that the machine is failing.
bool IsObstacle(const FileError& error) {
  return error.code == EISDIR || error.code == ENOTDIR || error.code == ENOTEMPTY || error.code == EEXIST ||
         error.code == ENAMETOOLONG || error.code == EINVAL || error.code == ELOOP || error.code == EBUSY;
}

std::string NameOf(std::string_view file, int generation) {
  return generation == 1 ? std::string(file) : std::string(file) + std::string(SaveFolder::kPreviousSuffix);
}

}  // namespace

bool SaveFolder::IsDraft(std::string_view name) {
  // The shortest draft has 38 characters: one of the file's name, a dot, 32 digits and ".tmp". The
  // size test also keeps the subtractions below from wrapping around.
  if (!name.ends_with(kDraftSuffix) || name.size() < kDraftSuffix.size() + kRandomDigits + 2) return false;
  const std::string_view random = name.substr(name.size() - kDraftSuffix.size() - kRandomDigits, kRandomDigits);
  return name[name.size() - kDraftSuffix.size() - kRandomDigits - 1] == '.' && IsHex(random);
}

// `parent` is kept as a reference and must outlive this object. The lambda looks the password up
// when it is called, so it finds one that was read long after construction.
SaveFolder::SaveFolder(FileSystem& files, const FileSystem::Folder& parent, std::string_view name)
    : files(files),
      parent(parent),
      name(name),
      folder(OpenOrMoveAside(files, parent, name)),
      aside(files, parent, std::string(name), [this] { return PasswordForAside(); }) {}

FileSystem::Folder SaveFolder::OpenOrMoveAside(FileSystem& files, const FileSystem::Folder& parent,
                                               std::string_view name) {
  try {
    return std::move(*files.OpenFolder(parent, name, true));
  } catch (const FileError& error) {
    // These two codes mean that something other than a folder has the name. Other errors say
    // nothing of the sort, so they go to the caller and nothing is moved.
    if (error.code != ENOTDIR && error.code != ELOOP) throw;
  }
  const std::vector<std::string> names = files.List(parent);
  const std::string moved = FreeDamagedName({names.begin(), names.end()}, name);
  files.Move(parent, name, parent, moved);
  files.Sync(parent);
  Log::Warning("The save folder {} is no folder; it was moved to {}", (parent.Where() / name).string(),
               (parent.Where() / moved).string());
  return std::move(*files.OpenFolder(parent, name, true));
}

void SaveFolder::Recover() {
  const std::scoped_lock lock(mutex);
  const std::vector<std::string> names = files.List(folder);
  // The record is dealt with before the drafts are cleared below. In the other order, the drafts
  // that a whole record still has to rename into place would be deleted, and the commit could not
  // be finished.
  if (const auto record = ReadRecord()) {
    std::string why = Obstacle(*record);
    if (why.empty()) {
      try {
        Apply(*record);
      } catch (const FileError& error) {
        // An error that is no obstacle, such as a failing disk, leaves the record under its name,
        // so another run can take it up again. An obstacle would come back at each start, so that
        // record is given up instead.
        if (!IsObstacle(error)) throw;
        why = fmt::format("cannot be carried out ({})", error.what());
      }
    }
    if (why.empty()) {
      // `Apply` has synced the folder by now. Were the record removed before that sync, a power
      // loss could keep the removal and lose some of the renames, with nothing left to repeat
      // them.
      files.Remove(folder, kCommitName);
      files.Sync(folder);
      Log::Info("The save's last commit was finished: {}", (Where() / kCommitName).string());
    } else {
      SetAsideRecord(&*record, why);
    }
  }
  // The names were listed before the record was handled, so a draft among them may have been
  // renamed or set aside already.
  for (const std::string& each : names) {
    if (IsDraft(each)) {
      try {
        files.Remove(folder, each);
      } catch (const FileError&) {
        MoveAsideLater(each, "is an unfinished draft that cannot be removed");
      }
      continue;
    }
    // Whatever is no file is set aside before anything reads it or a commit renames over it.
    if (each == kCommitName) continue;
    std::string why;
    try {
      // `Inspect` tells the kind without the content. The "-" stands in for it, so that `Describe`
      // does not call a file empty that was not read.
      why = Describe({.kind = files.Inspect(folder, each, kLargestFile), .content = "-"});
    } catch (const IoError& error) {
      why = fmt::format("cannot be inspected ({})", error.what());
    }
    if (!why.empty()) MoveAsideLater(each, why);
  }
  SyncAside();
}

std::optional<CommitRecord> SaveFolder::ReadRecord() {
  std::string why;
  try {
    const Found found = Read(kCommitName);
    if (found.kind == Found::Kind::Missing) return std::nullopt;
    why = Describe(found);
    if (why.empty()) return CommitRecord::Parse(found.content);
  } catch (const FormatError& error) {
    why = error.what();
  } catch (const IoError& error) {
    why = fmt::format("cannot be read ({})", error.what());
  }
  // Without a whole record, nothing of that commit has been renamed yet: its drafts are removed.
  SetAsideRecord(nullptr, why);
  return std::nullopt;
}

// The record goes first: once it has lost its name, no later start tries to carry it out, and
// drafts left behind by a crash here are cleared as unfinished ones. With a null record no drafts
// are known, and `Recover` removes those it finds.
void SaveFolder::SetAsideRecord(const CommitRecord* record, std::string_view why) {
  const auto moved = aside.Move(folder, kCommitName);
  int drafts = 0;
  for (const std::string& draft : record ? record->Drafts() : std::vector<std::string>()) {
    if (aside.Move(folder, draft)) ++drafts;
  }
  SyncAside();
  if (!moved) return;
  Log::Warning(
      "The save's commit record {} {}; it was moved to {}{}, its commit was undone, and the save goes on "
      "from what the folder holds",
      (Where() / kCommitName).string(), why, moved->string(),
      drafts > 0 ? fmt::format(" with the {} drafts that it names", drafts) : std::string());
}

// Everything is checked before `Apply` changes anything, so a refused record leaves the files as
// they were. Say a commit of two files stopped after its first rename: the first draft is missing
// but its target has the recorded checksum, the second draft is still there, and the record
// passes. Errors from looking at the files are not turned into a reason; they reach the caller of
// `Recover`.
std::string SaveFolder::Obstacle(const CommitRecord& record) {
  const auto isPlain = [&](std::string_view file) {
    const Found::Kind kind = files.Inspect(folder, file, kLargestFile);
    return kind == Found::Kind::Missing || kind == Found::Kind::File;
  };
  for (const auto& rename : record.renames) {
    if (!isPlain(rename.draft)) return fmt::format("names a draft, {}, that is no plain file", rename.draft);
    for (const std::string& target : {rename.name, rename.name + std::string(kPreviousSuffix)}) {
      if (!isPlain(target)) return fmt::format("would rename onto {}, which is no plain file", target);
    }
    // A draft that is gone was renamed before a crash, and its target holds it.
    if (files.Inspect(folder, rename.draft, kLargestFile) == Found::Kind::Missing) {
      const Found target = Read(rename.name);
      if (target.kind != Found::Kind::File || Checksum(target.content) != rename.sum) {
        return fmt::format("names a draft, {}, that is missing, and {} does not hold it", rename.draft, rename.name);
      }
    }
  }
  for (const std::string& removal : record.removals) {
    for (const std::string& file :
         {removal, removal + std::string(kPreviousSuffix), removal + std::string(kSumSuffix)}) {
      // A missing file passes as plain, so removals that were done before a crash do not stand in
      // the way of the rest.
      if (!isPlain(file)) return fmt::format("would remove {}, which is no plain file", file);
    }
  }
  return "";
}

// May run again over a half-finished earlier run: renames whose draft is gone are skipped, and
// removals are simply repeated. Callers delete the record after this returns, because the sync
// inside is what makes the renames last.
void SaveFolder::Apply(const CommitRecord& record) {
  for (const auto& rename : record.renames) {
    if (IsMissing(rename.draft)) continue;  // Renamed before a crash: `Obstacle` saw its target hold it.
    if (IsDocument(rename.name) && !IsMissing(rename.name)) {
      // The file keeps its name until the new one takes it: the generation before is a second name for it first.
      const std::string previous = rename.name + std::string(kPreviousSuffix);
      // A link cannot be made onto a name that is taken, and deleting the old ".prev" first would
      // leave a time without one. So the link gets a fresh name and is renamed over ".prev" in one
      // step.
      const std::string link = FileSystem::UnforeseeableName(previous, kDraftSuffix);
      try {
        files.Link(folder, rename.name, link);
        files.Rename(folder, link, previous);
        // A rename between two names of one file, as when a crash came after this step, leaves both.
        files.Remove(folder, link);
      } catch (const FileError& error) {
        if (error.code == EPERM || error.code == EOPNOTSUPP || error.code == EMLINK) {
          // For a moment the file has no name of its own. After a crash at this point the draft is
          // still there and the old content is under ".prev", so the repeated run finds the name
          // missing, skips the keeping and renames the draft.
          files.Rename(folder, rename.name, previous);  // A file system without links.
        } else if (error.code != ENOENT) {              // Without a file, there is nothing to keep.
          throw;
        }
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
  // What the record says is what the folder now holds, whatever the commit's own run knew.
  for (const auto& rename : record.renames) {
    // The next commit that replaces the file takes its "generation before" checksum and number
    // from here.
    if (IsDocument(rename.name)) known[rename.name] = {.sum = rename.sum, .commit = record.number};
  }
  for (const std::string& removal : record.removals) known.erase(removal);
  lastCommit = std::max(lastCommit, record.number);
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
  CommitLocked(changes, false);
}

// `restoring` is set when the contents are earlier ones being put back; it changes just the number
// noted for the generation before. The size test runs over the whole batch first, so one oversized
// file refuses all of it before a draft exists.
void SaveFolder::CommitLocked(const std::vector<Change>& changes, bool restoring) {
  for (const Change& change : changes) {
    if (change.content && change.content->size() > kLargestFile) {
      throw FileError(fmt::format("Cannot save {}: it would be larger than {} MB", (Where() / change.name).string(),
                                  kLargestFile >> 20),
                      EFBIG);
    }
  }
  CommitRecord record;
  // `lastCommit` itself is raised in `Apply`, so a commit that fails before that point leaves its
  // number to be used again.
  record.number = lastCommit + 1;
  std::vector<std::string> drafts;
  std::vector<std::string> contents;  // Of the checksum files and the record.
  // `writes` holds views into these strings. If the vector grew, short strings would move along
  // with their characters and the views would dangle. There is at most one checksum text for each
  // change, plus the record, so this capacity suffices; anything more added to `contents` must be
  // counted here.
  contents.reserve(changes.size() + 1);
  std::vector<std::pair<std::string, std::string_view>> writes;
  try {
    for (const Change& change : changes) {
      if (!change.content) {
        record.removals.push_back(change.name);
        continue;
      }
      Generations generations;
      // Index 1 is the new content and index 2 the one before. If "a" was written by commit 7 and
      // is replaced in commit 8, the numbers are 8 and 7. If "a" is new in commit 8, both
      // checksums are equal and the second number is `kNoneBefore`, or 8 when restoring.
      generations.sums[1] = Checksum(*change.content);
      generations.commits[1] = record.number;
      // The file that this one replaces becomes the generation before, and its checksum goes along. A file written
      // for the first time is its own generation before, so that even a file that is never written again has one.
      const bool isFirst = IsMissing(change.name);
      if (isFirst) {
        generations.sums[2] = generations.sums[1];
        // `kNoneBefore` allows `Settle` to take the file away when it undoes this commit. A
        // restored file did exist earlier, so it gets equal numbers instead, at which `Settle`
        // stops rather than removing it.
        generations.commits[2] = restoring ? record.number : Generations::kNoneBefore;
      } else if (const auto before = known.find(change.name); before != known.end()) {
        generations.sums[2] = before->second.sum;
        generations.commits[2] = before->second.commit;
      }
      const std::string& sumsText = contents.emplace_back(generations.Text());
      std::vector<std::pair<std::string, std::string_view>> written{{change.name, *change.content},
                                                                    {change.name + std::string(kSumSuffix), sumsText}};
      if (isFirst) written.emplace_back(change.name + std::string(kPreviousSuffix), *change.content);
      for (const auto& [file, content] : written) {
        drafts.push_back(FileSystem::UnforeseeableName(file, kDraftSuffix));
        // The checksum lets `Obstacle` tell, once the draft is gone, whether the target really
        // received its content.
        record.renames.push_back({drafts.back(), file, Checksum(content)});
        writes.emplace_back(drafts.back(), content);
      }
    }
    const std::string& recordText = contents.emplace_back(record.Text());
    drafts.push_back(FileSystem::UnforeseeableName(kCommitName, kDraftSuffix));
    writes.emplace_back(drafts.back(), recordText);
    // Every new file and the record, and their names, are on the disk before the record has its name.
    files.WriteNew(folder, writes);
    files.Sync(folder);
    // This rename decides the commit. Before it, a restart finds drafts without a record and
    // removes them; after it, a restart finds the record and finishes the work.
    files.Rename(folder, drafts.back(), kCommitName);
  } catch (const IoError&) {
    for (const std::string& each : drafts) Log::Guard([&] { files.Remove(folder, each); });
    throw;
  }
  // From here on the commit lands: at once, or when the folder is next recovered.
  files.Sync(folder);
  // If this throws, the record stays. Another commit would rename its own record over it and the
  // rest of this one would be lost, which is why `Recover` has to come in between.
  Apply(record);
  // Gone for good, so that a power loss cannot bring it back after later changes to what it names.
  files.Remove(folder, kCommitName);
  files.Sync(folder);
}

// A lost or garbled companion does not condemn its file: the caller gets nothing, and the content
// is then judged by decoding alone.
std::optional<Generations> SaveFolder::GenerationsOf(std::string_view file, bool now) {
  const std::string sums = std::string(file) + std::string(kSumSuffix);
  std::string why;
  try {
    const Found found = Read(sums);
    if (found.kind == Found::Kind::Missing) return std::nullopt;  // Written before there were checksums.
    why = Describe(found);
    if (why.empty()) {
      if (auto generations = Generations::Parse(found.content)) return generations;
      why = "is incomplete or garbled";
    }
  } catch (const IoError& error) {
    why = fmt::format("cannot be read ({})", error.what());
  }
  Log::Guard([&] { MoveAsideLocked(sums, why + "; the file is read without its checksum", now); });
  return std::nullopt;
}

// The checks run from presence to kind, checksum and decoding, and the first that fails gives the
// reason. `content` is set only when all pass. `decode` may already have kept a partial result
// when a reason is returned, and `Load` relies on that.
std::string SaveFolder::Damage(std::string_view file, int generation, const std::optional<std::string>& sum,
                               const Decode& decode, std::string& content) {
  Found found;
  try {
    found = Read(NameOf(file, generation));
  } catch (const IoError& error) {
    return fmt::format("cannot be read ({})", error.what());
  }
  // `Load` compares this text and "is damaged but partly readable" literally, so the wording must
  // change in both places together.
  if (found.kind == Found::Kind::Missing) return "is missing";
  if (std::string why = Describe(found); !why.empty()) return why;
  // Done before decoding, since content that was altered or swapped may still decode without
  // complaint.
  if (sum && *sum != Checksum(found.content)) return "does not match its checksum";
  bool intact = true;
  try {
    decode(found.content, generation, intact);
  } catch (const CryptographicError& error) {
    return fmt::format("cannot be decrypted ({})", error.what());
  } catch (const FormatError& error) {
    return fmt::format("cannot be parsed ({})", error.what());
  }
  if (!intact) return "is damaged but partly readable";
  content = std::move(found.content);
  return "";
}

// Suppose "a" was written by commits 7 and 5, "b" is new in 7 and "c" comes from 6. If "a" is
// damaged, the target is 6: "a" returns to its content of commit 5, "b" is taken away and "c"
// stays. The result is written as a new commit.
void SaveFolder::Settle(const Decode& decode) {
  const std::scoped_lock lock(mutex);
  struct Committed {
    std::string file;
    Generations generations;
  };
  std::vector<Committed> committed;
  for (const std::string& each : files.List(folder)) {
    if (!each.ends_with(kSumSuffix)) continue;
    std::string file = each.substr(0, each.size() - kSumSuffix.size());
    if (!IsCommittable(file)) continue;
    // Files of older saves carry no commit numbers; each is checked by itself when it is loaded.
    const auto generations = GenerationsOf(file, false);
    if (!generations || generations->commits[1] <= 0) continue;
    // Keeps the numbers of coming commits above those already in the folder; the comparisons below
    // depend on that order.
    lastCommit = std::max(lastCommit, generations->commits[1]);
    committed.push_back({std::move(file), *generations});
  }
  SyncAside();

  std::int64_t target = std::numeric_limits<std::int64_t>::max();  // The last commit whose every file is whole.
  std::vector<std::string> damage;
  for (const auto& [file, generations] : committed) {
    std::string content;
    std::string why = Damage(file, 1, generations.sums[1], decode, content);
    // A copy that the commit wrote beside a new file stands in for it, as `Load` will have it.
    const auto& commits = generations.commits;
    // Either number says that ".prev" was written with the same content as the file, so a whole
    // copy means that nothing of the commit is lost.
    if (!why.empty() && (commits[2] == Generations::kNoneBefore || commits[2] == commits[1]) &&
        Damage(file, 2, generations.sums[2], decode, content).empty()) {
      why.clear();
    }
    if (why.empty()) {
      known[file] = {.sum = Checksum(content), .commit = generations.commits[1]};
    } else {
      // A commit counts as a unit, so one damaged file rules out all of it. Damage in commits 7
      // and 5 gives a target of 4.
      target = std::min(target, generations.commits[1] - 1);
      damage.push_back(fmt::format("{} {}", (Where() / file).string(), why));
    }
  }
  if (damage.empty()) return;

  // Each file that a later commit wrote goes back to its generation before, or away when it had none.
  std::vector<Change> changes;
  for (const auto& [file, generations] : committed) {
    const auto& commits = generations.commits;
    if (commits[1] <= target) continue;
    if (commits[2] == Generations::kNoneBefore) {
      changes.push_back({file, std::nullopt});
      continue;
    }
    std::string content;
    // The kept generation is of no use when its origin is unknown, when it is a copy from the same
    // commit, or when it is itself too new: with a target of 4, a file written by 7 and 6 no
    // longer has its older content. The changes were only gathered in memory so far, so returning
    // leaves these files in place.
    if (commits[2] == Generations::kUnknown || commits[2] >= commits[1] || commits[2] > target ||
        !Damage(file, 2, generations.sums[2], decode, content).empty()) {
      return;  // What the commit held is lost to some file: each falls back by itself when it is loaded.
    }
    changes.push_back({file, std::move(content)});
  }
  std::vector<std::string> later;
  FileSystem::Path where;
  for (const Change& change : changes) {
    std::vector<std::string> moving{change.name};
    // A removal in the commit deletes ".prev" too, so it is set aside as well. For a file that
    // goes back, ".prev" stays, because it holds the very content being restored; if a crash
    // follows, the next `Settle` sees the file missing and can use it again.
    if (!change.content) moving.push_back(NameOf(change.name, 2));
    for (const std::string& each : moving) {
      if (const auto moved = aside.Move(folder, each)) {
        later.push_back(each);
        where = moved->parent_path();
      }
    }
    known.erase(change.name);
  }
  SyncAside();
  Log::Warning(
      "The save file {}; the save goes back to its last commit whose every file is whole, and what the "
      "commits after it wrote ({}) was moved to {}",
      fmt::format("{}", fmt::join(damage, " and ")), fmt::format("{}", fmt::join(later, ", ")), where.string());
  CommitLocked(changes, true);
}

int SaveFolder::Load(std::string_view file, const Decode& decode) {
  const std::scoped_lock lock(mutex);
  std::vector<std::pair<std::string, std::string>> damage;  // Names and why.
  int used = 0;
  bool salvaged = false;
  bool currentMissing = false;
  std::string usedContent;
  const auto generations = GenerationsOf(file);
  for (int generation = 1; generation <= 2 && used == 0; ++generation) {
    std::string content;
    // Without a known checksum, `Damage` skips that comparison.
    const std::optional<std::string> sum = generations ? generations->sums[generation] : std::nullopt;
    const std::string why = Damage(file, generation, sum, decode, content);
    if (why.empty()) {
      used = generation;
      if (generation == 1) {
        known[std::string(file)] = {.sum = Checksum(content),
                                    .commit = generations ? generations->commits[1] : Generations::kUnknown};
      }
      usedContent = std::move(content);
      continue;
    }
    // There is nothing to move aside for a missing generation, so it is left out of `damage`; a
    // missing current file gets its own log line further down.
    if (why == "is missing") {
      currentMissing = currentMissing || generation == 1;
      continue;
    }
    // Only the first generation can be salvaged. If ".prev" turns out whole, it wins over the
    // partial reading.
    salvaged = salvaged || (generation == 1 && why == "is damaged but partly readable");
    damage.emplace_back(NameOf(file, generation), why);
  }

  for (const auto& [each, why] : damage) {
    std::string outcome = "what it held is lost to this run";
    if (each != file) {
      outcome = "it was not needed";
    } else if (used == 2) {
      outcome = "the generation before it is used";
    } else if (salvaged) {
      outcome = "what could be read of it is used";
    }
    Log::Guard([&] {
      if (each == file && salvaged && used == 0) {
        // Kept in place until it is next written, so that a restart finds it again; a copy goes aside.
        const auto content = Read(each);
        const FileSystem::Path copy = aside.Copy(each, content.content);
        Log::Warning("The save file {} {}; a copy was put in {}, and {}", (Where() / each).string(), why,
                     copy.parent_path().string(), outcome);
        return;
      }
      MoveAsideLocked(each, fmt::format("{}; {}", why, outcome), true);
    });
  }
  if (used == 2 && currentMissing) {
    Log::Warning("The save file {} is missing; the generation before it is used", (Where() / file).string());
  }
  // The generation before takes the place of the lost file, so that the next start finds it there.
  if (used == 2) Log::Guard([&] { CommitLocked({{std::string(file), usedContent}}, true); });
  // A partly readable file beside a garbled ".prev" ends with `used` at 0 and `salvaged` set, and
  // gives 1: the caller takes what `decode` kept under that number.
  return used != 0 ? used : (salvaged ? 1 : 0);
}

// Unlike `Load`, this checks both copies even when the first is whole, so that a bad second copy
// is replaced while a good one still exists.
FileSystem::Found SaveFolder::ReadPassword(const std::function<void(const std::string& content)>& check) {
  const std::scoped_lock lock(mutex);
  const std::string copyName = NameOf(kPasswordName, 2);
  const auto generations = GenerationsOf(kPasswordName);
  const auto whole = [&](int generation, Found& found) -> std::string {
    try {
      found = Read(NameOf(kPasswordName, generation));
    } catch (const IoError& error) {
      // Marks the file as present but unusable, so that the repair below sets it aside instead of
      // reporting it missing.
      found = {.kind = Found::Kind::Other};
      return fmt::format("cannot be read ({})", error.what());
    }
    if (found.kind == Found::Kind::Missing) return "is missing";
    if (std::string why = Describe(found); !why.empty()) return why;
    if (generations && generations->sums[generation] && *generations->sums[generation] != Checksum(found.content)) {
      return "does not match its checksum";
    }
    try {
      check(found.content);
    } catch (const CryptographicError& error) {
      return fmt::format("cannot be decrypted ({})", error.what());
    } catch (const FormatError& error) {
      return fmt::format("cannot be parsed ({})", error.what());
    }
    return "";
  };
  Found first;
  Found second;
  const std::string firstDamage = whole(1, first);
  const std::string secondDamage = whole(2, second);
  if (firstDamage.empty()) {
    password = first.content;
    // A folder of an older save gets its copy quietly.
    if (!secondDamage.empty() || !generations) {
      Log::Guard([&] {
        if (second.kind != Found::Kind::Missing) {
          MoveAsideLocked(copyName, secondDamage + "; it is written again from the password file", true);
        }
        StorePassword(first.content);
      });
    }
    return first;
  }
  if (!secondDamage.empty()) return first;
  // Set before anything is moved, so that `PasswordForAside` answers with the whole copy and does
  // not read the damaged file.
  password = second.content;
  // Should this fail, the next start finds the copy again.
  Log::Guard([&] {
    if (first.kind == Found::Kind::Missing) {
      Log::Warning("The save file {} is missing; its copy is used", (Where() / kPasswordName).string());
    } else {
      MoveAsideLocked(kPasswordName, firstDamage + "; its copy is used", true);
    }
    StorePassword(second.content);
  });
  return second;
}

// Works without a commit record and relies on the order of its renames. `ReadPassword` calls it
// with the mutex held, which the recursive mutex allows.
void SaveFolder::StorePassword(std::string_view content) {
  const std::scoped_lock lock(mutex);
  Generations generations;
  generations.sums[1] = generations.sums[2] = Checksum(content);
  const std::string sums = generations.Text();
  // The copy first: a folder that has the password file has its copy too.
  const std::pair<std::string, std::string_view> written[] = {
      {NameOf(kPasswordName, 2), content},
      {std::string(kPasswordName) + std::string(kSumSuffix), sums},
      {std::string(kPasswordName), content},
  };
  std::vector<std::pair<std::string, std::string_view>> writes;
  for (const auto& [file, text] : written) writes.emplace_back(FileSystem::UnforeseeableName(file, kDraftSuffix), text);
  try {
    files.WriteNew(folder, writes);
    files.Sync(folder);
    // If the run stops after the copy, the old file still matches the old checksums. If it stops
    // after the checksums, the new copy matches them and the old file does not, so the copy is
    // used. Another order could leave neither matching.
    for (size_t index = 0; index < writes.size(); ++index)
      files.Rename(folder, writes[index].first, written[index].first);
    files.Sync(folder);
  } catch (const IoError&) {
    for (const auto& each : writes) Log::Guard([&] { files.Remove(folder, each.first); });
    throw;
  }
  password = std::string(content);
}

// Before a password was read or stored, the file is taken as it is, without a checksum test;
// anything but a plain file gives nothing.
std::optional<std::string> SaveFolder::PasswordForAside() {
  if (password) return password;
  const Found found = Read(kPasswordName);
  return found.kind == Found::Kind::File ? std::optional(found.content) : std::nullopt;
}

void SaveFolder::MoveAside(std::string_view file, std::string_view why) {
  const std::scoped_lock lock(mutex);
  MoveAsideLocked(file, why, true);
}

void SaveFolder::MoveAsideLater(std::string_view file, std::string_view why) {
  const std::scoped_lock lock(mutex);
  MoveAsideLocked(file, why, false);
}

// For 25 names moved in one batch, 20 get their own line and `SyncAside` reports the other 5. With
// `now` set, the counters start again after each call.
void SaveFolder::MoveAsideLocked(std::string_view file, std::string_view why, bool now) {
  const auto where = aside.Move(folder, file);
  if (where) {
    known.erase(std::string(file));
    if (loggedAside < kLoggedEach) {
      ++loggedAside;
      Log::Warning("The save file {} {}; it was moved to {}", (Where() / file).string(), why, where->string());
    } else {
      ++unloggedAside;
    }
  }
  if (now) SyncAside();
}

void SaveFolder::SyncAside() {
  const std::scoped_lock lock(mutex);
  aside.Sync(folder);
  if (unloggedAside > 0) {
    Log::Warning("{} more names in the save folder {} were moved aside in the same way", unloggedAside,
                 Where().string());
  }
  loggedAside = unloggedAside = 0;
}

void SaveFolder::MoveAllAside(std::string_view why) {
  const std::scoped_lock lock(mutex);
  const std::vector<std::string> names = files.List(parent);
  const std::string moved = FreeDamagedName({names.begin(), names.end()}, name);
  files.Move(parent, name, parent, moved);
  files.Sync(parent);
  Log::Warning("The save folder {} {}; it was moved to {}", Where().string(), why, (parent.Where() / moved).string());
  folder = OpenOrMoveAside(files, parent, name);
  // These describe the folder that was moved away. The old password would still be handed out by
  // `PasswordForAside`, and the first commit in the new folder is number 1 again.
  known.clear();
  password.reset();
  lastCommit = 0;
  aside.Forget();
}

}  // namespace rq::Norvo::SaveGameSystem::StorageServices
