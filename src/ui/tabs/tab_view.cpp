// A tab view's tabs and modules. Its positions are in tab_view_opening.cpp.

#include "ui/tabs/tab_view.h"

#include "base/errors.h"

namespace rq::Norvo::TabSystem {
namespace {

/// Visits the tab's button, if it has one, then its content.
template <class Visit>
void ForEachPart(const TabData& tab, Visit visit) {
  // The references are copied before the first visit, and `tab` is not read again, so a visitor
  // may change the tab list.
  for (const Ref<TabPart> part : std::array<Ref<TabPart>, 2>{tab.GetTabButton(), tab.GetTabContent()}) {
    if (part) visit(*part);
  }
}

template <class Module>
Ref<Module> LookUpOnce(std::optional<Ref<Module>>& cached, Ref<GameObject> object) {
  // The optional tells "not looked up yet" from "looked up, none there". An absence is remembered
  // too, so a module put on the object after the first lookup is not found.
  if (!cached) cached = object ? object->GetComponent<Module>() : nullptr;
  return *cached;
}

}  // namespace

void TabData::Describe(Fields& fields) {
  fields("id", id);
  fields("button", button);
  fields("content", content);
  fields("childTabView", childTabView);
}

Ref<TabButton> TabData::GetTabButton() const { return LookUpOnce(tabButton, button); }
Ref<TabContent> TabData::GetTabContent() const { return LookUpOnce(tabContent, content); }

void FirstAction::Describe(Fields& fields) {
  fields("when", when);
  fields("actionType", actionType);
  fields("openTab", openTab);
}

void TabView::Describe(Fields& fields) {
  fields("listTabData", listTabData);
  fields("listTabMotor", listTabMotor);
  fields("tabInteractive", tabInteractive);
  fields("ignoreTimeScale", ignoreTimeScale);
  fields("transitionType", transitionType);
  fields("transitionDuration", transitionDuration);
  fields("transitionSpeed", transitionSpeed);
  fields("snapSpeed", snapSpeed);
  fields("firstAction", firstAction);
  fields("onTransition", onTransition);
  // The lambda picks the path overload, with its animated transition, from the several named
  // OpenTab.
  fields.Method<std::string>("OpenTab", [this](const std::string& path) { OpenTab(path); });
}

void TabView::InitIfNot() {
  if (std::exchange(isInitialized, true)) return;
  for (const TabData& tab : listTabData) ForEachPart(tab, [](TabPart& part) { part.InitIfNot(); });
  if (tabInteractive) tabInteractive->InitIfNot();
  for (const Ref<TabMotor> motor : listTabMotor) {
    if (motor) motor->InitIfNot();
  }
}

void TabView::Awake() {
  // Sets up the listed modules before binding any of them, so a module's OnTabViewChanged can rely
  // on the others being ready.
  InitIfNot();
  for (int index = 0; index < TabCount(); ++index) {
    ForEachPart(listTabData[index], [&](TabPart& part) { part.SetTabView(this, index); });
  }
  Bind(tabInteractive);
  for (const Ref<TabMotor> motor : listTabMotor) Bind(motor);
  // A view inside a page may have been opened by a path while it slept, when nothing was bound to show it.
  if (everChangedTabIndex) NotifyTabViewTransition();
  // Comes after the binding, because unbound parts and motors are passed over when a transition is
  // told.
  RunFirstAction(FirstAction::WhenType::Awake);
}

void TabView::OnEnable() {
  if (std::exchange(isFirstEnable, false)) {
    RunFirstAction(FirstAction::WhenType::FirstEnable);
  } else {
    // OnDisable stops a running transition, which can leave the smooth position between tabs.
    // Disabled at 1.4 on the way to tab 2, the view comes back at 2.
    SetCurrentSmoothTabIndex(static_cast<float>(currentTabIndex), true);
  }
}

void TabView::Bind(Ref<TabModule> module) {
  if (!module) return;
  // Does nothing for a module that is already set up, so one handed over at run time and one
  // listed from the start take the same route.
  module->InitIfNot();
  module->SetTabView(this);
}

template <class Tell>
void TabView::TellMotors(Tell tell) {
  // Goes by index, rereads the size and copies the reference, because a motor may add or remove
  // motors while being told.
  for (size_t i = 0; i < listTabMotor.size(); ++i) {
    const Ref<TabMotor> motor = listTabMotor[i];
    if (motor && motor->GetTabView()) Log::Guard([&] { tell(*motor); });
  }
}

void TabView::NotifyTabViewTransition() {
  for (int index = 0; index < TabCount(); ++index) {
    ForEachPart(listTabData[index], [](TabPart& part) {
      // Before Awake has bound them, parts have no view and are skipped; Awake tells them later if
      // a tab was opened meanwhile.
      if (part.GetTabView()) Log::Guard([&] { part.OnTabViewTransition(); });
    });
  }
  // Motors follow the buttons and contents, and `onTransition` comes last, so its subscribers find
  // the modules already told.
  TellMotors([](TabMotor& motor) { motor.OnTabViewTransition(); });
  onTransition.Invoke();
}

void TabView::AddTab(std::string id, Ref<GameObject> button, Ref<GameObject> content, Ref<TabView> childTab) {
  // A local copy serves the callbacks below, so they keep a valid tab even if one of them changes
  // the list.
  const TabData tab{std::move(id), button, content, childTab};
  // The count before the insertion is the new tab's index: with three tabs it is 3.
  const int index = TabCount();
  listTabData.push_back(tab);
  ForEachPart(tab, [](TabPart& part) { part.InitIfNot(); });
  ForEachPart(tab, [&](TabPart& part) { part.SetTabView(this, index); });
  TellMotors([&](TabMotor& motor) { motor.OnTabViewAddTab(tab, index); });
  onAddTab.Invoke(tab, index);
}

void TabView::RemoveTab(int index) {
  if (!HasIndex(index)) throw OutOfRangeError("TabIndex out of range");
  // Moved out before the erase, so motors and subscribers can still be given the removed tab.
  const TabData tab = std::move(listTabData[index]);
  listTabData.erase(listTabData.begin() + index);
  // Removing tab 1 of four turns 2 and 3 into 1 and 2. This precedes the callbacks, so they see
  // final numbers. Tabs ahead of the gap are set to the index they had, which makes their
  // OldTabIndex equal to it.
  for (int place = 0; place < TabCount(); ++place) {
    ForEachPart(listTabData[place], [&](TabPart& part) { part.SetTabIndex(place); });
  }
  TellMotors([&](TabMotor& motor) { motor.OnTabViewRemoveTab(tab, index); });
  onRemoveTab.Invoke(tab, index);
}

// Removes from the end, so the remaining tabs keep their numbers throughout.
void TabView::RemoveAllTab() {
  while (TabCount() > 0) RemoveTab(TabCount() - 1);
}

void TabView::AddTabMotor(Ref<TabMotor> motor) {
  listTabMotor.push_back(motor);
  // A motor added before Awake is bound again there, so its OnTabViewChanged must bear a second
  // call with the same view.
  Bind(motor);
}

void TabView::RemoveTabMotor(int index) {
  if (index < 0 || index >= std::ssize(listTabMotor)) throw OutOfRangeError(fmt::format("There is no motor {}", index));
  listTabMotor.erase(listTabMotor.begin() + index);
}

void TabView::SetTabInteractive(Ref<TabInteractive> interactive) {
  // An empty reference is accepted and leaves the view without an interactive module, as Bind
  // ignores it.
  tabInteractive = interactive;
  Bind(interactive);
}

}  // namespace rq::Norvo::TabSystem
