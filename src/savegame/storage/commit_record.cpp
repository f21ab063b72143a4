/*
 * Writes the list of what a commit does as sealed text, and reads it back under strict rules.
 * Parse takes each line as a rename, a removal or the commit's number, in any order, and a single
 * line that fits none of them rejects the whole record. The name checks keep a record from
 * reaching outside its folder or touching files that commits do not manage.
 */
#include "savegame/storage/commit_record.h"

#include <fmt/format.h>

#include "base/errors.h"
#include "base/invariant.h"
#include "savegame/storage/checksums.h"
#include "savegame/storage/save_folder.h"

namespace rq::Norvo::SaveGameSystem::StorageServices {
namespace {

// What a commit may rename a draft to: a document, its checksums, or the first generation before of a new document.
bool IsRenameTarget(std::string_view name) {
  // IsCommittable refuses names with this suffix, so one is taken off first. A name that carries
  // it twice still fails.
  if (name.ends_with(SaveFolder::kPreviousSuffix)) name.remove_suffix(SaveFolder::kPreviousSuffix.size());
  return IsCommittable(name) && name.size() + SaveFolder::kPreviousSuffix.size() <= CommitRecord::kLongestName;
}

}  // namespace

bool IsCommittable(std::string_view name) {
  // The explicit length 4 is needed because the literal contains a NUL, where the view would
  // otherwise end. Spaces and newlines are refused since they separate the words and lines of a
  // record.
  return !name.empty() && name.size() <= CommitRecord::kLongestName &&
         name.find_first_of(std::string_view("/\0 \n", 4)) == std::string_view::npos && name != "." && name != ".." &&
         name != CommitRecord::kName && !name.starts_with(SaveFolder::kPasswordName) && !SaveFolder::IsDraft(name) &&
         !name.ends_with(SaveFolder::kPreviousSuffix);
}

CommitRecord CommitRecord::Parse(std::string_view text) {
  const auto lines = SealedLines(text);
  if (!lines) throw FormatError("is incomplete or garbled");
  CommitRecord record;
  for (const std::string_view line : *lines) {
    const std::vector<std::string_view> words = Words(line);
    if (words.size() == 4 && words[0] == "rename" && IsRenameTarget(words[2]) && SaveFolder::IsDraft(words[1]) &&
        words[1].size() <= kLongestName && words[1].starts_with(std::string(words[2]) + ".") && IsChecksum(words[3])) {
      // The draft's name had to begin with the target's name and a dot, so a record cannot move
      // one document's draft onto another.
      record.renames.push_back({std::string(words[1]), std::string(words[2]), std::string(words[3])});
    } else if (words.size() == 2 && words[0] == "remove" && IsCommittable(words[1]) &&
               words[1].size() + SaveFolder::kPreviousSuffix.size() <= kLongestName) {
      record.removals.emplace_back(words[1]);
    } else if (words.size() == 2 && words[0] == "commit" && record.number < 0 && Invariant::ParseLong(words[1]) &&
               *Invariant::ParseLong(words[1]) > 0) {
      // The number is negative only until the first such line, so a second "commit" line ends in
      // the throw below, as does "commit 0".
      record.number = *Invariant::ParseLong(words[1]);
    } else {
      throw FormatError("names something that no commit could");
    }
  }
  return record;
}

std::string CommitRecord::Text() const {
  // An unknown number writes no line, and Parse then leaves it at -1, so it survives the round
  // trip.
  std::string body = number > 0 ? fmt::format("commit {}\n", number) : std::string();
  for (const Rename& rename : renames) body += fmt::format("rename {} {} {}\n", rename.draft, rename.name, rename.sum);
  for (const std::string& removal : removals) body += fmt::format("remove {}\n", removal);
  return Sealed(body);
}

std::vector<std::string> CommitRecord::Drafts() const {
  std::vector<std::string> drafts;
  for (const Rename& rename : renames) drafts.push_back(rename.draft);
  return drafts;
}

}  // namespace rq::Norvo::SaveGameSystem::StorageServices
