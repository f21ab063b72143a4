// How a tab view's two positions change.

#include <algorithm>
#include <cmath>

#include "base/errors.h"
#include "base/invariant.h"
#include "ui/tabs/tab_view.h"

namespace rq::Norvo::TabSystem {
namespace {

// The tolerance scales with the larger magnitude: about 3e-6 near 3, but nothing at zero, so only
// an exact 0 matches 0.
bool Approximately(float a, float b) { return std::abs(a - b) <= 1e-6F * std::max(std::abs(a), std::abs(b)); }

// Separators at either end are dropped, but doubled ones inside leave an empty id: "/a/b/" gives
// "a", "b" and "a//b" gives "a", "", "b". The result has at least one id, so a path of separators
// alone gives a single empty one.
std::vector<std::string> SplitPath(std::string_view path) {
  constexpr std::string_view kSeparators = "/\\";
  path.remove_prefix(std::min(path.find_first_not_of(kSeparators), path.size()));
  path = path.substr(0, path.find_last_not_of(kSeparators) + 1);
  std::vector<std::string> ids(1);
  for (const char letter : path) {
    if (kSeparators.find(letter) == std::string_view::npos) {
      ids.back() += letter;
    } else {
      ids.emplace_back();
    }
  }
  return ids;
}

}  // namespace

// Halves go to the even neighbour in the default rounding mode: 1.5 and 2.5 both give 2. With no
// tabs the outer max still returns 0, so callers have to check the index.
int TabView::NearestTab(float smoothIndex) const {
  return std::max(std::min(static_cast<int>(std::nearbyint(smoothIndex)), TabCount() - 1), 0);
}

bool TabView::SetCurrentTabIndex(int index, bool notify) {
  if (!HasIndex(index)) throw OutOfRangeError(fmt::format("Tab index out of range: {}", index));
  // The first call counts as a change even when the index equals the initial one, so listeners
  // hear of the opening tab.
  if (std::exchange(everChangedTabIndex, true) && index == currentTabIndex) return false;
  preTabIndex = std::exchange(currentTabIndex, index);
  if (notify) NotifyTabViewTransition();
  return true;
}

bool TabView::SetCurrentSmoothTabIndex(float value, bool notify) {
  if (std::exchange(everChangedSmoothTabIndex, true) && Approximately(value, currentSmoothTabIndex)) return false;
  preSmoothTabIndex = std::exchange(currentSmoothTabIndex, value);
  if (notify) NotifyTabViewTransition();
  return true;
}

void TabView::StopCurrentTweenSmoothTabIndex() {
  // A running Transition compares this serial with its own after each frame and ends itself. It
  // then leaves the block in place, so the block is lifted here.
  ++transitionSerial;
  isBlockInteractive = false;
}

float TabView::CalculateTransitionDuration(float end) const {
  // Seconds grow with distance: from 0 to 3 at speed 6 takes 0.5.
  if (transitionType == TabViewTransitionType::Speed) return std::abs(currentSmoothTabIndex - end) / transitionSpeed;
  if (transitionType != TabViewTransitionType::Duration) {
    Log::Error("Not code for transition type: {}", EnumName(transitionType));
  }
  return transitionDuration;
}

void TabView::SnapTab() {
  const int index = NearestTab(currentSmoothTabIndex);
  OpenTab(index, std::abs(static_cast<float>(index) - currentSmoothTabIndex) / snapSpeed);
  // NearestTab gives 0 for an empty list, for which SetCurrentTabIndex would throw.
  if (HasIndex(index)) SetCurrentTabIndex(index, false);
}

void TabView::RunFirstAction(FirstAction::WhenType now) {
  // The moment is compared first, so a call for another moment does not use up the action.
  if (firstAction.when != now || std::exchange(firstAction.isPerformed, true)) return;
  if (Invariant::Trim(firstAction.openTab).empty()) return;
  switch (firstAction.actionType) {
    case FirstAction::ActionType::Open:
      return OpenTab(firstAction.openTab);
    case FirstAction::ActionType::OpenImmediate:
      return OpenTabImmediate(firstAction.openTab);
  }
  Log::Error("Not code for firstAction.actionType: {}", EnumName(firstAction.actionType));
}

void TabView::Open(int index, Manner manner, std::optional<float> duration) {
  InitIfNot();
  if (listTabData.empty()) return Log::Error("List tab empty");
  if (!HasIndex(index)) throw OutOfRangeError("Tab index out of range");
  // An explicit open before the first action's moment cancels that action.
  firstAction.isPerformed = true;

  const auto end = static_cast<float>(index);
  const bool isThere = Approximately(currentSmoothTabIndex, end);
  if (manner != Manner::Immediate && !duration) duration = CalculateTransitionDuration(end);
  // Worked out before SetCurrentTabIndex, which would make the index comparison true every time.
  // The duration is read only after Immediate is ruled out, when it is sure to hold a value.
  const bool isImmediate =
      manner == Manner::Immediate || (index == currentTabIndex && isThere) || *duration == 0 || !IsActiveAndEnabled();

  const bool tabChanged = SetCurrentTabIndex(index, false);
  if (isImmediate) {
    // The setter stands first so that it runs even when the tab has changed; both changes then
    // share one notification.
    if (SetCurrentSmoothTabIndex(end, false) || tabChanged) NotifyTabViewTransition();
  } else if (!everChangedSmoothTabIndex || !isThere) {
    // Comes before the two lines below: it clears the block that may be set next, and the new
    // timeline must read the raised serial.
    StopCurrentTweenSmoothTabIndex();
    isBlockInteractive = manner == Manner::Blocking;
    StartTimeline(Transition(end, *duration));
  }
}

void TabView::OpenPath(std::string_view path, Manner manner) {
  if (path.empty()) return Log::Error("TabPath cannot empty");
  const std::vector<std::string> ids = SplitPath(path);
  Ref<TabView> view = this;
  for (size_t level = 0; level < ids.size(); ++level) {
    // The view is null only after a first step, so level - 1 is in range. Levels already opened
    // stay open.
    if (!view) return Log::Error("Tab '{}' has no childTabView to open tab '{}'", ids[level - 1], ids[level]);
    const std::optional<TabData> opened = view->OpenId(ids[level], manner);
    if (!opened) return;
    view = opened->childTabView;
  }
}

std::optional<TabData> TabView::OpenId(std::string_view id, Manner manner) {
  const auto found = std::ranges::find(listTabData, id, &TabData::id);
  if (found == listTabData.end()) {
    Log::Error("Has not tab with id: {}", id);
    return std::nullopt;
  }
  // Copied before Open, so the returned tab does not depend on what happens to the list meanwhile.
  TabData tab = *found;
  Open(static_cast<int>(found - listTabData.begin()), manner);
  return tab;
}

Timeline TabView::Transition(float end, float duration) {
  const int serial = transitionSerial;
  const float from = currentSmoothTabIndex;
  for (float time = 0; time < duration; time += ignoreTimeScale ? Time::UnscaledDelta() : Time::Delta()) {
    SetCurrentSmoothTabIndex(Lerp(from, end, time / duration), true);
    co_await NextFrame();
    if (serial != transitionSerial) co_return;
  }
  SetCurrentSmoothTabIndex(end, true);
  // Listeners told of the last step may have opened another tab; the block then belongs to the
  // newer transition.
  if (serial == transitionSerial) isBlockInteractive = false;
}

}  // namespace rq::Norvo::TabSystem
