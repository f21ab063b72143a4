/*
 * Holds the link between a tab view and its modules: one-time setup, the bound view, and a part's
 * tab index. Buttons and interactive modules send requests to the view through that link, so it
 * must be bound before they act.
 */
#include "ui/tabs/tab_module.h"

#include "base/errors.h"
#include "engine/gui/button.h"
#include "ui/tabs/tab_view.h"

namespace rq::Norvo::TabSystem {
namespace {

void RequireView(Ref<TabView> view) {
  if (!view) throw ArgumentError("TabView to setup is null");
}

}  // namespace

void TabModule::InitIfNot() {
  // The flag is set before the call, so a nested InitIfNot does not run the setup twice.
  if (!std::exchange(isInitialized, true)) ExecuteInit();
}

void TabModule::SetTabView(Ref<TabView> view) {
  RequireView(view);
  oldTabView = std::exchange(tabView, view);
  OnTabViewChanged();
}

void TabPart::SetTabView(Ref<TabView> view, int index) {
  // Checked before the index changes, so a throw leaves the part as it was. The index is then set
  // first, so that OnTabViewChanged already sees the new one.
  RequireView(view);
  oldTabIndex = std::exchange(tabIndex, index);
  TabModule::SetTabView(view);
}

void TabPart::SetTabIndex(int index) {
  oldTabIndex = std::exchange(tabIndex, index);
  OnTabIndexChanged();
}

bool TabPart::IsSelected() const { return GetTabView() && GetTabView()->CurrentTabIndex() == tabIndex; }

void TabButton::Describe(Fields& fields) { fields("button", button); }

void TabButton::ExecuteInit() {
  if (!button) button = GetComponent<Button>();
  // View and index are read at the click, so a button renumbered by RemoveTab opens its present
  // tab.
  button->onClick.Add(this, [this] { GetTabView()->OpenTab(TabIndex()); });
}

Ref<RectTransform> TabContent::ContentRectTransform() const { return Content().GetComponent<RectTransform>(); }

void TabInteractive::SetCurrentTabIndex(int index, bool notify) const {
  if (GetTabView()->isBlockInteractive) return;
  GetTabView()->StopCurrentTweenSmoothTabIndex();
  GetTabView()->SetCurrentTabIndex(index, notify);
}

void TabInteractive::SetCurrentSmoothTabIndex(float value, bool notify) const {
  if (GetTabView()->isBlockInteractive) return;
  GetTabView()->StopCurrentTweenSmoothTabIndex();
  GetTabView()->SetCurrentSmoothTabIndex(value, notify);
}

void TabInteractive::NotifyTabViewTransition() const {
  if (!GetTabView()->isBlockInteractive) GetTabView()->NotifyTabViewTransition();
}

}  // namespace rq::Norvo::TabSystem
