/*
 * Turns a window sorting layer's id into the first canvas order of its band. GetStartOrderInLayer
 * asks GetLayerIndexById for the layer's position in the list, which comes from an id-to-index map
 * built when first needed, and adds up the room taken before it.
 */
#include "ui/windows/window_sorting_database.h"

#include "base/errors.h"
#include "engine/assets/resources.h"

namespace rq::Norvo::WindowSystem {

void WindowSortingDatabase::WindowSortingLayerData::Describe(Fields& fields) {
  fields("id", id);
  fields("name", name);
  fields("spacingStart", spacingStart);
}

Ref<WindowSortingDatabase> WindowSortingDatabase::Instance() {
  const auto database = Resources::Load<WindowSortingDatabase>(windowSortingDatabaseFolderPath);
  if (!database) Log::Error("Cannot found Window Sorting Database at path: {}", windowSortingDatabaseAssetPath);
  return database;
}

void WindowSortingDatabase::Describe(Fields& fields) {
  fields("activeWindowCapacityPerLayer", activeWindowCapacityPerLayer);
  fields("listWindowSortingLayerData", listWindowSortingLayerData);
}

int WindowSortingDatabase::GetStartOrderInLayer(int windowSortingLayerId) {
  const int index = GetLayerIndexById(windowSortingLayerId);
  if (index < 0) return 0;
  int start = index * activeWindowCapacityPerLayer;
  // The layer's own spacing counts too: with the default list and capacity, id 1 has index 1 and
  // starts at 1 * 20 + 5 + 5 = 30.
  for (int i = 0; i <= index; ++i) start += listWindowSortingLayerData[i].spacingStart;
  return start;
}

int WindowSortingDatabase::GetLayerIndexById(int windowSortingLayerId) {
  // DictIdToIndex() fills the map before it is indexed, and the contains() test keeps [] from
  // adding an unknown id.
  if (DictIdToIndex().contains(windowSortingLayerId)) return dictIdToIndex[windowSortingLayerId];
  Log::Error("Không tìm thấy index với window sorting layer id: {}", windowSortingLayerId);
  return -1;
}

const std::map<int, int>& WindowSortingDatabase::DictIdToIndex() {
  if (!dictIdToIndex.empty()) return dictIdToIndex;
  for (int index = 0; const auto& layer : listWindowSortingLayerData) {
    if (!dictIdToIndex.emplace(layer.id, index++).second) {
      throw ArgumentError(fmt::format("two layers have the id {}", layer.id));
    }
  }
  return dictIdToIndex;
}

}  // namespace rq::Norvo::WindowSystem
