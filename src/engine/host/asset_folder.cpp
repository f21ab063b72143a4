#include "engine/host/asset_folder.h"

#include <algorithm>
#include <system_error>

namespace rq {
namespace {

bool HoldsData(const std::filesystem::path& folder) {
  std::error_code error;
  return std::filesystem::is_regular_file(folder / "settings.yaml", error);
}

/// Whether `path` is `folder` or lies somewhere under it; both are taken as they are on the disk.
bool LiesWithin(const std::filesystem::path& path, const std::filesystem::path& folder) {
  std::error_code error;
  const auto real = std::filesystem::weakly_canonical(path, error);
  const auto root = std::filesystem::weakly_canonical(folder, error);
  if (error || root.empty()) return false;
  const auto [end, _] = std::mismatch(root.begin(), root.end(), real.begin(), real.end());
  // A trailing separator leaves an empty last element.
  return end == root.end() || (std::next(end) == root.end() && end->empty());
}

}  // namespace

std::filesystem::path FindAssetFolder(const AssetPlaces& places) {
  const auto fromCheckout = places.checkout / "assets";
  const auto installed = (places.program.parent_path() / places.installed).lexically_normal();
  const bool checkoutHoldsData = !places.checkout.empty() && HoldsData(fromCheckout);
  if (checkoutHoldsData && !places.program.empty() && LiesWithin(places.program, places.checkout)) return fromCheckout;
  if (!places.program.empty() && HoldsData(installed)) return installed;
  if (checkoutHoldsData) return fromCheckout;
  return installed;
}

}  // namespace rq
