/*
 * Keeps a list of dots parallel to the view's tabs and places the selected dot between two of
 * them. Start builds the list, the add and remove callbacks keep it matched, and LateUpdate reads
 * the smooth position each frame, which is why the transition callback is empty.
 */
#include "ui/tabs/tab_motor_dot_simple.h"

#include "engine/gui/layout.h"
#include "engine/gui/rect_transform.h"
#include "engine/scene/instantiate.h"
#include "ui/extensions/transform_extension.h"
#include "ui/tabs/tab_view.h"

namespace rq::Norvo::TabSystem {

void TabMotorDotSimple::Describe(Fields& fields) {
  fields("selectedDot", selectedDot);
  fields("normalDotContainer", normalDotContainer);
  fields("dotTemplate", dotTemplate);
}

void TabMotorDotSimple::OnTabViewAddTab(const TabData&, int index) {
  // Before Start no dot is made, because Start makes one for each tab present by then; adding here
  // too would double it.
  if (initialized) InsertDot(index);
}

void TabMotorDotSimple::OnTabViewRemoveTab(const TabData&, int index) {
  // Also covers a removal before Start, while the list is still empty.
  if (index >= std::ssize(listNormalDot)) return;
  if (listNormalDot[index]) listNormalDot[index]->Object().DestroyImmediate();
  listNormalDot.erase(listNormalDot.begin() + index);
}

void TabMotorDotSimple::Start() {
  initialized = true;
  TransformExtension::SetActiveAllChild(normalDotContainer->Object(), false);  // Out of this frame's layout too.
  TransformExtension::DestroyAllChild(normalDotContainer->Object());
  for (int index = 0; GetTabView() && index < GetTabView()->TabCount(); ++index) InsertDot(index);
}

void TabMotorDotSimple::LateUpdate() {
  const Ref<TabView> view = GetTabView();
  if (!view) return;
  const float smooth = view->CurrentSmoothTabIndex();
  // At 1.3 these are tabs 1 and 2, and the dot goes 0.3 of the way. At a whole number both are the
  // same tab.
  const int before = view->NearestTab(std::floor(smooth));
  const int after = view->NearestTab(std::ceil(smooth));
  // Guards the indexing below while the position has no matching dot.
  const bool hasDots = view->TabCount() > 0 && after < std::ssize(listNormalDot);
  selectedDot->Object().SetActive(hasDots);
  if (!hasDots) return;

  // Layout has to run before positions are read, or dots just added or removed would leave stale
  // places.
  Layout::Flush();
  const auto placeOf = [&](int index) { return listNormalDot[index]->GetTransform().Position(); };
  selectedDot->GetTransform().SetPosition(Lerp(placeOf(before), placeOf(after), smooth - static_cast<float>(before)));
}

void TabMotorDotSimple::InsertDot(int index) {
  const Ref<RectTransform> dot = Instantiate(dotTemplate, normalDotContainer->Object());
  dot->Object().SetActive(true);
  listNormalDot.insert(listNormalDot.begin() + index, dot);
}

}  // namespace rq::Norvo::TabSystem
