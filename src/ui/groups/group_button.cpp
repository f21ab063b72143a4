/*
 * Moves elements between unselected, being selected and selected, raises the matching events and
 * answers queries about them. The public forms in the header end in the private `Select`,
 * `UnSelect`, `UnSelectAll` and `SelectAll`, which take `Events` to say whether listeners hear of
 * it. The group keeps no list of its buttons: each call searches the hierarchy again, so the state
 * lives in the elements' `m_state`.
 */
#include "ui/groups/group_button.h"

#include <algorithm>

#include "base/errors.h"

namespace rq::Norvo::GroupButtonSystem {

using ELState = ElementButton::ELState;

void GroupButtonEvent::Describe(Fields& fields) {
  fields("m_OnSelect", m_OnSelect);
  fields("m_OnSelected", m_OnSelected);
  fields("m_onSelectedAgain", m_onSelectedAgain);
  fields("m_OnUnSelected", m_OnUnSelected);
}

void GroupButton::Describe(Fields& fields) {
  fields("m_selectMode", m_selectMode);
  fields("m_selectOnStart", m_selectOnStart);
  fields("m_clickAgainToUnSelect", m_clickAgainToUnSelect);
  fields("m_onlyFirstLayer", m_onlyFirstLayer);
  fields("m_event", m_event);
}

void GroupButton::Start() {
  // A selection in `Single` mode, or unselecting `m_selectOnStart`, clears the flag, so a choice
  // made before `Start` is not overridden.
  if (m_hasSelectOnStart) Select(m_selectOnStart);
}

void GroupButton::Select(Element element, Events events) {
  if (!element) return;
  ElementButton& button = *element;
  const bool raise = events == Events::Raised;
  if (button.IsSelected()) {
    if (m_clickAgainToUnSelect) {
      UnSelect(element, events);
    } else if (raise) {
      m_event.m_onSelectedAgain.Invoke(element);
    }
    return;
  }

  if (raise) {
    button.isCancelEventSelect = false;
    // While the listeners run, `GetButtonSelect` finds this button and `IsSelected` is still
    // false.
    button.m_state = ELState::Select;
    m_event.m_OnSelect.Invoke(element);
    // A refusal returns before the others are unselected, so the earlier selection survives.
    if (button.isCancelEventSelect) {
      button.m_state = ELState::UnSelected;
      return button.RefreshLook();
    }
  }
  // The others go first. With A selected, selecting B raises `m_OnSelect` for B, `m_OnUnSelected`
  // for A, then `m_OnSelected` for B.
  if (m_selectMode == SelectMode::Single) {
    m_hasSelectOnStart = false;
    UnSelectAll(element, events);
  }
  button.m_state = ELState::Selected;
  if (raise) m_event.m_OnSelected.Invoke(element);
  button.RefreshLook();
}

void GroupButton::UnSelect(Element element, Events events) {
  if (!element) return;
  ElementButton& button = *element;
  if (element == m_selectOnStart) m_hasSelectOnStart = false;
  // A button that was already unselected raises no event and is not redrawn.
  if (std::exchange(button.m_state, ELState::UnSelected) == ELState::UnSelected) return;
  if (events == Events::Raised) m_event.m_OnUnSelected.Invoke(element);
  button.RefreshLook();
}

void GroupButton::UnSelectAll(Element ignore, Events events) {
  // `Members` returns a new vector, so a listener that adds or removes buttons does not disturb
  // this loop.
  for (const Element member : Members()) {
    if (member != ignore) UnSelect(member, events);
  }
}

void GroupButton::SelectAll(Events events) {
  if (m_selectMode == SelectMode::Single) {
    return Log::Info("<color=red>You cannot select all in select mode single</color>");
  }
  for (const Element member : Members()) Select(member, events);
}

void GroupButton::SetSelectMode(SelectMode mode) {
  const Element first = First(Members(), &ElementButton::IsSelected);
  // Raises `m_OnUnSelected` for each selected member it drops.
  if (mode == SelectMode::Single && first) UnSelectAll(first);
  m_selectMode = mode;
}

GroupButton::Element GroupButton::GetButtonSelected() const { return First(Elements(), &ElementButton::IsSelected); }

std::vector<GroupButton::Element> GroupButton::GetButtonsSelected() const {
  std::vector<Element> elements = Elements();
  std::erase_if(elements, [](Element element) { return !element->IsSelected(); });
  return elements;
}

GroupButton::Element GroupButton::GetButtonSelect() const {
  return First(Elements(), [](const ElementButton& element) { return element.m_state == ELState::Select; });
}

GroupButton::Element GroupButton::GetButtonAt(int index) const { return At(Elements(Include::ActiveOnly), index); }

int GroupButton::CountButton() const { return static_cast<int>(Members(Include::ActiveOnly).size()); }

int GroupButton::IndexOfFirstSelected() const {
  const std::vector<Element> members = Members();
  const auto found = std::ranges::find_if(members, &ElementButton::IsSelected);
  // Inactive members count too, as in `Select(int)`, so the result can be passed back to it.
  return found == members.end() ? -1 : static_cast<int>(found - members.begin());
}

bool GroupButton::IsInReach(const ElementButton& element) const {
  // With `m_onlyFirstLayer` the direct parent must be the group's object, which rules out
  // grandchildren and an element on the group's own object.
  return !m_onlyFirstLayer || element.Object().Parent().Get() == &Object();
}

GroupButton::Element GroupButton::At(const std::vector<Element>& elements, int index) {
  // `std::ssize` is signed, so the comparison with `index` mixes no signs. With three elements, 0
  // to 2 pass.
  if (index < 0 || index >= std::ssize(elements)) throw OutOfRangeError(fmt::format("There is no button {}", index));
  return elements[index];
}

// Gives null when nothing fits, which `Select` ignores.
GroupButton::Element GroupButton::First(const std::vector<Element>& elements, const Predicate& predicate) {
  const auto found = std::ranges::find_if(elements, [&](Element element) { return predicate(*element); });
  return found == elements.end() ? nullptr : *found;
}

std::vector<GroupButton::Element> GroupButton::Elements(Include include) const {
  return Object().GetComponentsInChildren<ElementButton>(include);
}

std::vector<GroupButton::Element> GroupButton::Members(Include include) const {
  std::vector<Element> elements = Elements(include);
  std::erase_if(elements, [this](Element element) { return !IsInReach(*element); });
  return elements;
}

}  // namespace rq::Norvo::GroupButtonSystem
