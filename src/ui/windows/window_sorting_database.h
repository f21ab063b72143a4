#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"

namespace rq::Norvo::WindowSystem {

/// Lays the windows' sorting layers out as bands of canvas orders. An id that no layer has logs an error.
class WindowSortingDatabase final : public Asset {
 public:
  static constexpr std::string_view windowSortingDatabaseFolderPath = "Norvo/WindowSystem/Window Sorting Database";
  static constexpr std::string_view windowSortingDatabaseAssetPath = "Norvo/WindowSystem/Window Sorting Database.asset";

  struct WindowSortingLayerData {
    void Describe(Fields& fields);

    int id = 0;
    std::string name;
    int spacingStart = 5;
  };

  /// Empty, after an error line, when the asset is missing.
  static Ref<WindowSortingDatabase> Instance();

  void Describe(Fields& fields) override;
  void AfterRead() override { DictIdToIndex(); }

  /// 0 for an unknown id.
  int GetStartOrderInLayer(int windowSortingLayerId);
  /// -1 for an unknown id.
  int GetLayerIndexById(int windowSortingLayerId);
  /// Built on first use. Throws `ArgumentError` when two layers share an id.
  const std::map<int, int>& DictIdToIndex();

 private:
  int activeWindowCapacityPerLayer = 20;
  std::vector<WindowSortingLayerData> listWindowSortingLayerData{
      {0, "Base"}, {1, "Bar"}, {2, "Popup"}, {3, "Front All"}};
  std::map<int, int> dictIdToIndex;
};

}  // namespace rq::Norvo::WindowSystem
