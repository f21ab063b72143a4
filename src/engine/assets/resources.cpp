#include "engine/assets/resources.h"

#include <map>
#include <typeindex>

#include "base/immortal.h"
#include "engine/assets/assets.h"
#include "engine/assets/types.h"

namespace rq::Resources {
namespace {

struct Found {
  std::map<std::pair<std::string, std::type_index>, Ref<Entity>> byPrefix;
};

/// Tells, without loading it, whether a file might hold what is wanted.
bool MayHold(const std::string& path, const Wanted& wanted) {
  if (!AssetFiles::IsDocument(path)) return wanted.isAsset;
  const Data* type = AssetFiles::Document(path).Find("type");
  if (!type) return !wanted.isAsset;
  const auto blank = Types::Create(type->Text());
  return !blank || wanted.accepts(*blank);  // An unknown type is for the loader to report.
}

/// The first wanted thing among the files whose path starts with `prefix`.
Entity* FirstWithPrefix(const std::string& prefix, const Wanted& wanted) {
  Ref<Entity>& found = Immortal<Found>().byPrefix[{prefix, wanted.type}];
  if (found) return found.Get();

  for (const std::string& path : AssetFiles::List(prefix.substr(0, prefix.rfind('/')))) {
    if (!path.starts_with(prefix)) continue;
    try {
      if (MayHold(path, wanted)) found = wanted.PickFrom(Assets::Load(path));
    } catch (const std::exception& error) {
      Log::Error(error.what());
    }
    if (found) break;
  }
  return found.Get();
}

}  // namespace

Entity* Load(std::string_view name, const Wanted& wanted) {
  return FirstWithPrefix("resources/" + AssetFiles::FileName(name) + '.', wanted);
}

Entity* LoadFirst(std::string_view folder, const Wanted& wanted) {
  std::string prefix = "resources/" + AssetFiles::FileName(folder);
  if (!prefix.ends_with('/')) prefix += '/';
  return FirstWithPrefix(prefix, wanted);
}

}  // namespace rq::Resources
