/*
 * Finds asset files across the roots and does the slow reading of each, by parsing YAML or by
 * running the importer for its extension. Each path has one `Source`: the state's lock covers only
 * the lookup and the source's own lock the reading, so different files load side by side while
 * threads that want the same one wait. `Import` leaves its result there and `TakeImported` moves
 * it out. Roots and importers are read without a lock, so they must not change once other threads
 * run.
 */
#include "engine/assets/asset_files.h"

#include <atomic>
#include <cctype>
#include <map>
#include <mutex>
#include <set>

#include "base/errors.h"
#include "base/immortal.h"
#include "engine/assets/asset.h"

namespace rq::AssetFiles {
namespace {

/// What has been done with one file. Its lock is held for the whole of that work.
struct Source {
  std::mutex mutex;
  std::optional<Data> document;
  std::unique_ptr<Asset> imported;
  // Keeps a late `Import` from reading a file whose asset has already been asked for.
  bool taken = false;
};

struct State {
  std::vector<std::filesystem::path> roots;  // The last added comes first.
  std::map<std::string, Importer, std::less<>> importers;
  std::mutex mutex;
  std::map<std::string, Source> sources;
  std::atomic<int> reads = 0;
};

Source& SourceOf(const std::string& path) {
  auto& state = Immortal<State>();
  const std::scoped_lock lock(state.mutex);
  // The reference outlives the lock because a map's nodes do not move and no entry is erased.
  return state.sources[path];
}

const Importer* ImporterOf(std::string_view path) {
  const auto& importers = Immortal<State>().importers;
  // Without a dot `rfind` gives `npos`, which `min` turns into the length, so that `substr` does
  // not throw.
  const auto found = importers.find(path.substr(std::min(path.rfind('.'), path.size())));
  return found == importers.end() ? nullptr : &found->second;
}

std::filesystem::path Require(const std::string& path) {
  const auto file = Locate(path);
  if (!file) throw IoError("there is no " + path);
  return *file;
}

std::unique_ptr<Asset> RunImporter(const std::string& path) {
  const Importer* importer = ImporterOf(path);
  if (!importer) throw IoError(path + " is no kind of asset");
  ++Immortal<State>().reads;
  return (*importer)(Require(path));
}

}  // namespace

void AddRoot(std::filesystem::path root) {
  auto& roots = Immortal<State>().roots;
  roots.insert(roots.begin(), std::move(root));
}

void RegisterImporter(std::string extension, Importer importer) {
  Immortal<State>().importers[std::move(extension)] = std::move(importer);
}

bool IsDocument(std::string_view path) { return path.ends_with(".yaml"); }

bool IsAssetPath(std::string_view text) { return IsDocument(text) || ImporterOf(text); }

std::optional<std::filesystem::path> Locate(std::string_view path) {
  for (const auto& root : Immortal<State>().roots) {
    std::error_code ignored;
    if (std::filesystem::exists(root / path, ignored)) return root / path;
  }
  return std::nullopt;
}

std::vector<std::string> List(std::string_view folder) {
  // The set sorts the paths and merges a file that several roots have.
  std::set<std::string> paths;
  for (const auto& root : Immortal<State>().roots) {
    std::error_code notAFolder;
    // The trailing separator has a folder that is a link followed everywhere: Emscripten's file layer on node's
    // otherwise opens the link itself, and lists nothing.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder / "", notAFolder)) {
      if (IsAssetPath(entry.path().native())) paths.insert(entry.path().lexically_relative(root));
    }
  }
  return {paths.begin(), paths.end()};
}

std::string FileName(std::string_view name) {
  std::string file;
  bool gap = false;
  for (const unsigned char letter : name) {
    if (letter != '/' && letter < 0x80 && !std::isalnum(letter)) {
      // A run of other characters becomes one underscore, and none at the start, at the end or
      // beside a slash: " Window / Popup-" gives "window/popup". Bytes from 0x80 up are kept, so
      // UTF-8 letters survive.
      gap = !file.empty() && file.back() != '/';
      continue;
    }
    if (std::exchange(gap, false) && letter != '/') file += '_';
    file += static_cast<char>(std::tolower(letter));
  }
  return file;
}

const Data& Document(const std::string& path) {
  Source& source = SourceOf(path);
  const std::scoped_lock lock(source.mutex);
  // A failed load leaves this empty, so the next call tries again. Once set it is not replaced, so
  // callers can use the reference without the lock.
  if (!source.document) {
    ++Immortal<State>().reads;
    source.document = Data::Load(Require(path));
  }
  return *source.document;
}

int FilesRead() { return Immortal<State>().reads; }

void Import(const std::string& path) {
  Source& source = SourceOf(path);
  const std::scoped_lock lock(source.mutex);
  if (source.imported || source.taken) return;
  try {
    source.imported = RunImporter(path);
  } catch (const std::exception&) {
    return;  // `TakeImported` meets the same failure, where it can be reported.
  }
}

std::unique_ptr<Asset> TakeImported(const std::string& path) {
  Source& source = SourceOf(path);
  const std::scoped_lock lock(source.mutex);
  source.taken = true;
  // The move leaves null behind, so a second take imports the file afresh.
  return source.imported ? std::move(source.imported) : RunImporter(path);
}

}  // namespace rq::AssetFiles
