/*
 * Keeps one tree of settings behind one mutex. Files and maps are laid over the tree, and readers
 * walk it by dotted key and get copies, so that nobody reads it outside the lock. A file is read
 * whole, parsed, compared with the tree as it stands and only then laid over it. The typed getters
 * treat a written null as absent, while the functions that refuse a setting look at the null
 * itself to point at it.
 */
#include "base/settings.h"

#include <cerrno>
#include <cstring>
#include <mutex>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/errors.h"
#include "base/immortal.h"
#include "base/interrupted.h"
#include "base/log.h"
#include "base/scope_exit.h"

namespace rq::Settings {
namespace {

struct State {
  std::mutex mutex;
  Data root = Data::Map();
};

// The value under `key` as it was written, null included.
std::optional<Data> FindWritten(std::string_view key) {
  auto& state = Immortal<State>();
  const std::scoped_lock lock(state.mutex);
  const Data* value = &state.root;
  // For "save.keyTemplate" the first turn looks up "save" and the second "keyTemplate"; without a
  // dot, the rest of the key is the last part. A part that is missing ends the walk with null, and
  // an empty key gives the root.
  while (value && !key.empty()) {
    const size_t dot = key.find('.');
    value = value->Find(key.substr(0, dot));
    key = dot == std::string_view::npos ? "" : key.substr(dot + 1);
  }
  if (!value) return std::nullopt;
  return *value;
}

// Warns of each key in `given` that `known` lacks, below maps that both have.
void WarnOfUnknown(const Data& known, const Data& given) {
  for (const Data& entry : given.Entries()) {
    const Data* match = known.Find(entry.Key());
    if (!match) {
      try {
        // Called for its message alone: the error it throws is caught at once and logged, so an
        // unknown key does not stop the start.
        entry.Fail(fmt::format("the setting \"{}\" is not one that the game knows; it is ignored", entry.Key()));
      } catch (const DataError& error) {
        Log::Warning(error.what());
      }
    } else if (match->Is(Data::Kind::Map) && entry.Is(Data::Kind::Map)) {
      WarnOfUnknown(*match, entry);
    }
  }
}

std::string ReadBounded(const std::filesystem::path& file) {
  // Not blocking, so that a pipe given as the file cannot stall the start.
  const int handle = open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (handle < 0) throw IoError(fmt::format("Cannot read {}: {}", file.string(), std::strerror(errno)));
  const ScopeExit closing([&] { close(handle); });
  struct stat status{};
  // Asks the open handle rather than the path, so what is checked is what is read.
  if (fstat(handle, &status) != 0 || !S_ISREG(status.st_mode)) {
    throw IoError(fmt::format("Cannot read {}: it is not a regular file", file.string()));
  }
  // One byte more than the limit: a file of exactly 1048576 bytes still passes, while a larger one
  // fills the extra byte and is refused below, even if it grew after it was opened.
  std::string text(kLargestFile + 1, '\0');
  size_t filled = 0;
  while (filled < text.size()) {
    const ssize_t count = RetryInterrupted([&] { return read(handle, text.data() + filled, text.size() - filled); });
    if (count < 0) throw IoError(fmt::format("Cannot read {}: {}", file.string(), std::strerror(errno)));
    if (count == 0) break;
    filled += count;
  }
  if (filled > kLargestFile) {
    throw IoError(fmt::format("Cannot read {}: it is larger than {} KB", file.string(), kLargestFile >> 10));
  }
  text.resize(filled);
  return text;
}

}  // namespace

void OverlayFile(const std::filesystem::path& file) {
  const Data settings = Data::Parse(ReadBounded(file), file.string());
  if (settings.Entries().empty()) return;
  {
    auto& state = Immortal<State>();
    const std::scoped_lock lock(state.mutex);
    // Must come before the overlay, after which each of the file's keys would be known. The block
    // ends the lock, since `Overlay` takes the same mutex again.
    WarnOfUnknown(state.root, settings);
  }
  Overlay(settings);
}

void Refuse(std::string_view key, std::string_view problem) {
  // Looks for the value as written, so that a null can still be reported where it stands.
  const auto value = FindWritten(key);
  if (!value) throw DataError(fmt::format("The setting \"{}\" {}", key, problem));
  value->Fail(fmt::format("the setting \"{}\" {}", key, problem));
}

void Overlay(const Data& settings) {
  if (settings.Entries().empty()) return;
  auto& state = Immortal<State>();
  const std::scoped_lock lock(state.mutex);
  state.root.Overlay(settings);
}

std::optional<Data> Find(std::string_view key) {
  auto value = FindWritten(key);
  // A null counts as not set, which gives the getters' callers their fallback.
  if (value && value->Is(Data::Kind::Null)) return std::nullopt;
  return value;
}

std::string Text(std::string_view key, std::string_view fallback) {
  const auto value = Find(key);
  return value ? value->Text() : std::string(fallback);
}

bool Bool(std::string_view key, bool fallback) {
  const auto value = Find(key);
  return value ? value->Bool() : fallback;
}

double Number(std::string_view key, double fallback) {
  const auto value = Find(key);
  return value ? value->Number() : fallback;
}

void RequireText(std::string_view key) {
  // A null on the way, as in "save: ~", is where the setting was emptied.
  std::string_view written = key;
  auto value = FindWritten(written);
  while (!value && written.find('.') != std::string_view::npos) {
    written = written.substr(0, written.rfind('.'));
    value = FindWritten(written);
  }
  const bool isNull = value && value->Is(Data::Kind::Null);
  // With "save: ~", the loop stops at "save" with a null, which is reported below. If "save" is a
  // map that lacks the key, the loop stops there too, but the setting counts as missing.
  if (!value || (written != key && !isNull)) throw DataError(fmt::format("The setting \"{}\" is missing", key));
  if (!isNull && !value->Text().empty()) return;
  value->Fail(fmt::format("the setting \"{}\" must not be empty", key));
}

}  // namespace rq::Settings
