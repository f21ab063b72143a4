#pragma once

#include <string_view>

#include "engine/assets/asset.h"

/// What code loads by name, from assets/resources/. "Database/Game Item" is resources/database/game_item.* there.
/// Assets of different types can share a name by adding a second extension: database.items.yaml, database.waves.yaml.
namespace rq::Resources {

Entity* Load(std::string_view name, const Wanted& wanted);
Entity* LoadFirst(std::string_view folder, const Wanted& wanted);

/// The asset, template or template's component of that name and type. Empty when there is none, and when its file is
/// bad, which is logged.
template <class T>
Ref<T> Load(std::string_view name) {
  return static_cast<T*>(Load(name, Wanted::Type<T>()));
}

/// The first `T` in or below a folder, in the order of the files' paths.
template <class T>
Ref<T> LoadFirst(std::string_view folder) {
  return static_cast<T*>(LoadFirst(folder, Wanted::Type<T>()));
}

}  // namespace rq::Resources
