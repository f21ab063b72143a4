/*
 * Couples a scroll view and a tab view in both directions. While a press that began on the scroll
 * view is held, its scroll position drives the view's positions; otherwise the motor writes the
 * view's smooth position back to a horizontal scroll view. On release the strip is stopped and the
 * view's own transition takes over.
 */
#include "ui/tabs/tab_scrolling.h"

#include "engine/gui/pointer_query.h"
#include "engine/gui/scroll_view.h"
#include "engine/input/input.h"
#include "ui/tabs/tab_view.h"

namespace rq::Norvo::TabSystem {
namespace {

/// Logs an error when it does not.
bool ScrollsOneWay(const ScrollView& scroll) {
  // A scroll view with neither axis enabled also passes.
  const bool both = scroll.horizontal && scroll.vertical;
  if (both) Log::Error("ScrollRect enable both horizontal and vertical, please enable only one");
  return !both;
}

}  // namespace

void TabInteractiveScrollViewSimple::Describe(Fields& fields) { fields("scrollRect", scrollRect); }

void TabInteractiveScrollViewSimple::Update() {
  if (!ScrollsOneWay(*scrollRect)) return;
  if (Input::PointerDown()) {
    const Ref<GameObject> hit = UiObjectAt(Input::PointerPosition());
    touchDownValid = hit && hit->IsWithin(scrollRect->Object());
  }
  if (!GetTabView() || GetTabView()->TabCount() == 0) touchDownValid = false;
  // Clears the flag on release, so the follow step below is skipped in the frame that starts the
  // snap.
  if (Input::PointerUp() && std::exchange(touchDownValid, false)) SnapOrFling();
  if (touchDownValid) FollowScrollView();
}

void TabInteractiveScrollViewSimple::FollowScrollView() const {
  const float share = scrollRect->NormalizedPosition(scrollRect->horizontal ? Axis::Horizontal : Axis::Vertical);
  // The share covers the gaps between tabs, one fewer than the tabs: 0.5 of four tabs is 1.5.
  const float smooth = share * static_cast<float>(GetTabView()->TabCount() - 1);
  // Both positions are set silently, then one notification goes out, so listeners do not see one
  // changed without the other.
  SetCurrentTabIndex(GetTabView()->NearestTab(smooth), false);
  SetCurrentSmoothTabIndex(smooth, false);
  NotifyTabViewTransition();
}

void TabInteractiveScrollViewSimple::SnapOrFling() const {
  if (!scrollRect->horizontal) return;
  TabView& view = *GetTabView();
  // Read before the strip is stopped, as the fling is judged by it.
  const float velocity = scrollRect->velocity.x;
  scrollRect->StopMovement();  // From here on the view moves the strip.
  if (view.isBlockInteractive) return;
  if (std::abs(velocity) < kFlingSpeed) return view.SnapTab();

  const float smooth = view.CurrentSmoothTabIndex();
  // From 1.3 a leftward fling aims at 2 and a rightward one at 1; from exactly 2 they aim at 3 and
  // 1.
  const int target = view.NearestTab(velocity < 0 ? std::floor(smooth) + 1 : std::ceil(smooth) - 1);
  const float tabsPerSecond = Time::Delta() > 0 ? std::abs(smooth - view.PreSmoothTabIndex()) / Time::Delta() : 0;
  // Keeps the swipe's pace but never goes below `snapSpeed`: 0.7 of a tab at 4 tabs per second
  // takes 0.175 seconds.
  view.OpenTab(target, std::abs(static_cast<float>(target) - smooth) / std::max(tabsPerSecond, view.snapSpeed));
}

void TabMotorScrollViewSimple::Describe(Fields& fields) { fields("scrollRect", scrollRect); }

void TabMotorScrollViewSimple::OnTabViewTransition() {
  if (!scrollRect->horizontal || !ScrollsOneWay(*scrollRect)) return;
  // The inverse of FollowScrollView's scaling; at least 1, so a single tab does not divide by
  // zero.
  const auto steps = static_cast<float>(std::max(GetTabView()->TabCount() - 1, 1));
  scrollRect->SetNormalizedPosition(Axis::Horizontal, GetTabView()->CurrentSmoothTabIndex() / steps);
}

}  // namespace rq::Norvo::TabSystem
