/*
 * Walks the files that a document names, round by round: each round parses its documents in
 * parallel, then sorts the new names into documents for the next round and files to import. The
 * imports run last, also in parallel, and drive the progress.
 */
#include "engine/assets/prefetch.h"

#include <set>

#include "base/errors.h"
#include "base/scope_exit.h"
#include "engine/assets/asset_files.h"

namespace rq {
namespace {

/// Nothing says which values are references before their types exist, so every text that looks like a file counts.
void CollectPaths(const Data& data, std::vector<std::string>& paths) {
  if (data.Is(Data::Kind::Scalar) && AssetFiles::IsAssetPath(data.Text())) paths.push_back(data.Text());
  for (const Data& child : data.Children()) CollectPaths(child, paths);
}

std::vector<std::string> FilesNamedIn(const std::string& path) {
  std::vector<std::string> paths;
  try {
    const Data& document = AssetFiles::Document(path);
    CollectPaths(document, paths);
    if (const Data* preload = document.Find("preload")) {
      for (const Data& folder : preload->Items()) {
        for (std::string& file : AssetFiles::List(folder.Text())) paths.push_back(std::move(file));
      }
    }
  } catch (const Error&) {
    // Paths gathered before the error are dropped as well.
    return {};
  }
  std::erase_if(paths, [](const std::string& named) { return !AssetFiles::Locate(named); });
  return paths;
}

}  // namespace

std::shared_ptr<Prefetch> Prefetch::Start(std::string path) {
  auto prefetch = std::make_shared<Prefetch>();
  // The job holds a share of the object, so the caller may let go of it early.
  TaskPool::Post([prefetch, path = std::move(path)] {
    // Runs even if `Run` throws, since otherwise `Wait` would never return.
    const ScopeExit finish([&] { prefetch->finished.SetResult(); });
    prefetch->Run(path);
  });
  return prefetch;
}

void Prefetch::Run(const std::string& path) {
  // Holds the first path from the start, so files that name each other in a circle end the walk.
  std::set<std::string> seen{path};
  for (std::vector<std::string> documents{path}; !documents.empty();) {
    // One slot for each document lets the workers write without a lock; the merge below is on one
    // thread.
    std::vector<std::vector<std::string>> named(documents.size());
    ParallelFor(0, static_cast<int>(documents.size()), [&](int i) { named[i] = FilesNamedIn(documents[i]); });
    documents.clear();
    for (const auto& files : named) {
      for (const std::string& file : files) {
        if (seen.insert(file).second) (AssetFiles::IsDocument(file) ? documents : imported).push_back(file);
      }
    }
  }
  ParallelFor(0, static_cast<int>(imported.size()), [&](int i) {
    AssetFiles::Import(imported[i]);
    // With four files, each adds 0.25.
    progress += 1.0F / static_cast<float>(imported.size());
  });
}

}  // namespace rq
