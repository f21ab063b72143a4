#pragma once

#include <functional>
#include <vector>

#include "ui/groups/element_button.h"

namespace rq::Norvo::GroupButtonSystem {

/// What a group tells of its elements.
struct GroupButtonEvent {
  using GroupButtonEngineEvent = Event<Ref<ElementButton>>;

  void Describe(Fields& fields);

  /// Before a selection, which a listener may refuse through `isCancelEventSelect`.
  GroupButtonEngineEvent m_OnSelect;
  GroupButtonEngineEvent m_OnSelected;
  GroupButtonEngineEvent m_onSelectedAgain;
  GroupButtonEngineEvent m_OnUnSelected;
};

/// Makes radio buttons or check buttons of its members: the elements on and below its object, active or not, or with
/// `m_onlyFirstLayer` those on its children. The `_NoFireEvent` forms raise no event, so nothing can refuse them. An
/// index out of range throws `OutOfRangeError`.
class GroupButton final : public Component {
 public:
  enum class SelectMode { Single, Multiple };
  BOOST_DESCRIBE_NESTED_ENUM(SelectMode, Single, Multiple)
  using Element = Ref<ElementButton>;
  using Predicate = std::function<bool(const ElementButton&)>;

  void Describe(Fields& fields) override;

  /// One that is already selected is unselected with `m_clickAgainToUnSelect`, and otherwise raises
  /// `m_onSelectedAgain`.
  void Select(Element element) { Select(element, Events::Raised); }
  void Select(int index) { Select(At(Members(), index)); }
  /// The first member that fits, if any does.
  void Select(const Predicate& predicate) { Select(First(Members(), predicate)); }
  void UnSelect(Element element) { UnSelect(element, Events::Raised); }
  void UnSelectAll(Element ignore = nullptr) { UnSelectAll(ignore, Events::Raised); }
  /// In `Single` mode it only logs.
  void SelectAll() { SelectAll(Events::Raised); }

  void Select_NoFireEvent(Element element) { Select(element, Events::Silent); }
  void Select_NoFireEvent(int index) { Select_NoFireEvent(At(Members(), index)); }
  void Select_NoFireEvent(const Predicate& predicate) { Select_NoFireEvent(First(Members(), predicate)); }
  void UnSelect_NoFireEvent(Element element) { UnSelect(element, Events::Silent); }
  void UnSelectAll_NoFireEvent(Element ignore = nullptr) { UnSelectAll(ignore, Events::Silent); }
  void SelectAll_NoFireEvent() { SelectAll(Events::Silent); }

  /// Going to `Single` unselects all but the first selected member.
  void SetSelectMode(SelectMode mode);

  /// These three look at every element below the group, active or not.
  Element GetButtonSelected() const;
  std::vector<Element> GetButtonsSelected() const;
  /// The one whose `m_OnSelect` is running.
  Element GetButtonSelect() const;

  /// Among the active elements below the group.
  Element GetButtonAt(int index) const;
  /// How many members are active.
  int CountButton() const;
  /// Among the members; -1 when none is selected.
  int IndexOfFirstSelected() const;
  /// Whether `m_onlyFirstLayer` lets an element below the group belong to it.
  bool IsInReach(const ElementButton& element) const;

  GroupButtonEvent m_event;

 private:
  enum class Events { Raised, Silent };

  static Element At(const std::vector<Element>& elements, int index);
  static Element First(const std::vector<Element>& elements, const Predicate& predicate);

  void Start() override;

  std::vector<Element> Elements(Include include = Include::Inactive) const;
  std::vector<Element> Members(Include include = Include::Inactive) const;
  void Select(Element element, Events events);
  void UnSelect(Element element, Events events);
  void UnSelectAll(Element ignore, Events events);
  void SelectAll(Events events);

  SelectMode m_selectMode = SelectMode::Single;
  Element m_selectOnStart;
  bool m_clickAgainToUnSelect = false;
  bool m_onlyFirstLayer = false;
  bool m_hasSelectOnStart = true;
};

}  // namespace rq::Norvo::GroupButtonSystem
