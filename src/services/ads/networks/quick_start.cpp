/*
 * Implements the services of a network on top of cells, at most one per placement name in
 * dictAdsCell. A preloaded format goes through Load, waits in WaitToShow, is shown once and then
 * loses its cell. A view format creates its cell on the first Show, loads it there, and reuses it
 * for later shows until it fails. Both run their waiting as timelines on the network, and a
 * PendingShow carries the result back to the token that Show returned.
 */
#include "services/ads/networks/quick_start.h"

#include "services/ads/cells/native_ads_cell.h"
#include "services/ads/cells/rewarded_ads_cell.h"
#include "services/ads/networks/ads_service.h"

namespace rq::Norvo::AdsSystem {

template <class Service, class Cell>
void CellKeeper<Service, Cell>::Describe(Fields& fields) {
  fields("listPlacementAndroid", this->listPlacement);
  fields("listPlacementIos", listPlacementIos);
}

template <class Service, class Cell>
std::shared_ptr<Cell> CellKeeper<Service, Cell>::FindCell(const std::string& placementName) const {
  const auto found = dictAdsCell.find(placementName);
  return found == dictAdsCell.end() ? nullptr : found->second;
}

template <class Service, class Cell>
bool CellKeeper<Service, Cell>::HasCellIn(const std::string& placementName, AdsCellStatus status) const {
  const auto cell = FindCell(placementName);
  return cell && cell->AdsStatus() == status;
}

template <class Service, class Cell>
void CellKeeper<Service, Cell>::DropCell(const std::string& placementName) {
  // The entry leaves the map before Destroy runs, so a lookup made during the destruction no
  // longer finds the cell. A name without a cell is ignored.
  if (const auto entry = dictAdsCell.extract(placementName)) entry.mapped()->Destroy();
}

template <class Format, class... Content>
bool PreloadedAdsServiceQuickStart<Format, Content...>::IsReady(const std::string& placementName) const {
  // Only a loaded cell that has not been shown counts; one that is loading, showing or failed does
  // not.
  return this->HasCellIn(placementName, AdsCellStatus::WaitToShow);
}

template <class Format, class... Content>
void PreloadedAdsServiceQuickStart<Format, Content...>::Load(const std::string& placementName) {
  // Dropping the failed cell makes the lookup below come back empty, which leads to a new cell.
  // Without this the placement would be stuck with the failed one.
  if (this->HasCellIn(placementName, AdsCellStatus::Failed)) this->DropCell(placementName);
  auto cell = this->FindCell(placementName);
  if (!cell) {
    const AdsPlacement* placement = this->FindLoadable(placementName);
    if (!placement) return;
    cell = CreateAdsCell(*placement);
    // Stored before loading starts, so that code called from within Load can already find the
    // cell.
    this->dictAdsCell[placementName] = cell;
  }
  cell->Load();
}

template <class Format, class... Content>
auto PreloadedAdsServiceQuickStart<Format, Content...>::Show(const std::string& placementName, Content... content,
                                                             const AdsParameters& parameters) -> Token {
  // Also guarantees that the lookup below yields a cell, as IsReady is false without one.
  if (!IsReady(placementName)) return Token::CreateHasResulted(Format::ShowResult::Failed);
  const auto cell = this->FindCell(placementName);
  cell->parameters = parameters;
  const PendingShow<typename Format::ShowResult> show;
  // The timeline gets its own copy of show, which shares the duty with the local one. If the
  // timeline is dropped before it finishes, the token still ends as Failed.
  this->Network().StartTimeline(ShowTimeline(cell, show, content...));
  return show.Token();
}

template <class Format, class... Content>
Timeline PreloadedAdsServiceQuickStart<Format, Content...>::ShowTimeline(std::shared_ptr<Cell> cell,
                                                                         PendingShow<typename Format::ShowResult> show,
                                                                         Content... content) {
  // The cell and show are taken by value, because this coroutine goes on after the Show call that
  // started it has returned.
  cell->Show(content...);
  while (cell->AdsStatus() == AdsCellStatus::Showing) co_await NextFrame();
  // A cell that failed may have been replaced by a load already, and its successor must stay.
  const std::string& name = cell->Placement().name;
  // Dropping comes before Finish, so whoever reacts to the result by loading again finds the slot
  // free and gets a new cell. The cell parameter keeps the object alive, so its name and status
  // can still be read.
  if (this->FindCell(name) == cell) this->DropCell(name);
  show.Finish(Format::ResultOf(cell->AdsStatus()));
}

template <class Format>
bool ViewAdsServiceQuickStart<Format>::IsShowing(const std::string& placementName) const {
  return this->HasCellIn(placementName, AdsCellStatus::Showing);
}

template <class Format>
bool ViewAdsServiceQuickStart<Format>::IsShowingOrWillShow(const std::string& placementName) const {
  const auto cell = this->FindCell(placementName);
  return cell && cell->IsShowingOrWillShow();
}

template <class Format>
auto ViewAdsServiceQuickStart<Format>::Show(const std::string& placementName, Position position, Size size,
                                            const AdsParameters& parameters) -> Token {
  // A failed view is thrown away here, so this call starts again with a new cell and a new load.
  if (this->HasCellIn(placementName, AdsCellStatus::Failed)) this->DropCell(placementName);
  if (const auto cell = this->FindCell(placementName)) {
    // Only a hidden view takes the new parameters; one that is loading or showing keeps those of
    // the show under way.
    if (cell->AdsStatus() == AdsCellStatus::Hiding) cell->parameters = parameters;
    const AdsCellStatus status = cell->Show();
    // The call that started the load holds the token that will report its outcome. A second Show
    // during the load gets Pending at once and starts no second timeline.
    if (status == AdsCellStatus::Loading) return Token::CreateHasResulted(ShowResult::Pending);
    return Token::CreateHasResulted(status == AdsCellStatus::Showing ? ShowResult::Success : ShowResult::Failed);
  }

  const AdsPlacement* placement = this->FindLoadable(placementName);
  if (!placement) return Token::CreateHasResulted(ShowResult::Failed);
  // The only place where position and size are used, so later calls that find this cell cannot
  // move or resize it.
  const auto cell = CreateAdsCell(*placement, position, size);
  this->dictAdsCell[placementName] = cell;
  cell->parameters = parameters;
  const PendingShow<ShowResult> show;
  this->Network().StartTimeline(LoadTimeline(cell, show));
  return show.Token();
}

template <class Format>
Timeline ViewAdsServiceQuickStart<Format>::LoadTimeline(std::shared_ptr<ViewAdsCell> cell,
                                                        PendingShow<ShowResult> show) {
  cell->Load();
  while (cell->AdsStatus() == AdsCellStatus::Loading) co_await NextFrame();
  // Any state other than Failed counts as Success once loading is over, so a cell that is Hiding
  // by then gives Success too.
  show.Finish(cell->AdsStatus() == AdsCellStatus::Failed ? ShowResult::Failed : ShowResult::Success);
}

template <class Format>
void ViewAdsServiceQuickStart<Format>::Hide(const std::string& placementName) {
  // The cell stays in the map, so the next Show can bring it back without creating another.
  if (const auto cell = this->FindCell(placementName)) cell->Hide();
}

// CellKeeper is listed by service and cell type, the other two templates by format. A new format
// needs an entry in both groups, or its members will not link.
template class CellKeeper<InterstitialAdsService, FullScreenAdsCell>;
template class CellKeeper<RewardedAdsService, RewardedAdsCell>;
template class CellKeeper<AppOpenAdsService, FullScreenAdsCell>;
template class CellKeeper<NativeAdsService, NativeAdsCell>;
template class CellKeeper<BannerAdsService, ViewAdsCell>;
template class CellKeeper<MRecAdsService, ViewAdsCell>;
template class PreloadedAdsServiceQuickStart<InterstitialFormat>;
template class PreloadedAdsServiceQuickStart<RewardedFormat>;
template class PreloadedAdsServiceQuickStart<AppOpenFormat>;
template class PreloadedAdsServiceQuickStart<NativeFormat, NativeLayoutPtr>;
template class ViewAdsServiceQuickStart<BannerFormat>;
template class ViewAdsServiceQuickStart<MRecFormat>;

}  // namespace rq::Norvo::AdsSystem
