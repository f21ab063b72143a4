/*
 * Implements a container's list operations for `ChildValue`, whose alternative decides how a child
 * is read, compared and written. Searching and deleting go through `Holds`, which reads a child in
 * the wanted kind, and deleting first asks `Concerns` whether the child counts at all. Adding
 * picks the matching setter instead.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include "base/overloaded.h"
#include "savegame/tree/sg_node.h"

namespace rq::Norvo::SaveGameSystem {
namespace {

using Text = std::optional<std::string>;

// The tolerance is a millionth of the larger magnitude: 1000 and 1000.0005 are close, 1 and
// 1.00001 are not. The tiny floor lets two zeros match, as the comparison is strict and the
// relative part would be 0.
bool AreClose(float a, float b) {
  return std::abs(a - b) <
         std::max(1e-6F * std::max(std::abs(a), std::abs(b)), 8 * std::numeric_limits<float>::denorm_min());
}

// Reads the child in the kind of its default.
ChildValue Read(const SGNode& child, const ChildValue& defaultValue) {
  // The alternative of `defaultValue` picks the getter and its content is the getter's fallback.
  // The result has that same alternative, which the `std::get<T>` in `Holds` relies on.
  return std::visit<ChildValue>(
      Overloaded{[&](const Text& text) { return child.GetStringOrAbsent(text); },
                 [&](int number) { return child.GetInt(number); }, [&](float number) { return child.GetFloat(number); },
                 [&](std::int64_t number) { return child.GetLong(number); },
                 [&](const Decimal& number) { return child.GetDecimal(number); },
                 [&](bool flag) { return child.GetBool(flag); },
                 [&](DateTime moment) { return child.GetDateTime(moment); },
                 [&](DateOnly date) { return DateOnly{child.GetDate(date.value)}; },
                 [&](TimeOnly time) { return TimeOnly{child.GetTime(time.value)}; }},
      defaultValue);
}

// Only the alternative of `kind` counts, not its content. Text needs its own case because `T{}`
// would be an absent string rather than an empty one.
ChildValue FixedDefault(const ChildValue& kind) {
  return std::visit<ChildValue>(Overloaded{[](const Text&) { return Text(""); }, []<class T>(const T&) { return T{}; }},
                                kind);
}

bool Holds(const SGNode& child, const ChildValue& value) {
  // Floats match within a tolerance and times through `EqualsTime`; the other kinds must be equal
  // once the child has been read in the wanted kind.
  return std::visit(
      Overloaded{[&](float wanted) { return AreClose(child.GetFloat(), wanted); },
                 [&](TimeOnly wanted) { return child.EqualsTime(wanted.value); },
                 [&]<class T>(T wanted) { return std::get<T>(Read(child, FixedDefault(value))) == wanted; }},
      value);
}

// Whether deleting values of that kind looks at the child.
bool Concerns(const SGNode& child, const ChildValue& kind) {
  // `bool` is arithmetic too, so numbers and flags look at every child, whatever its node type.
  // Texts, dates and times look only at String nodes.
  const bool numeric =
      std::visit([]<class T>(const T&) { return std::is_arithmetic_v<T> || std::same_as<T, Decimal>; }, kind);
  return numeric || child.NodeType() == NodeType::String;
}

}  // namespace

bool SGContainer::HasChildValue(const ChildValue& value) {
  const auto lock = LockLoaded();
  return std::ranges::any_of(children, [&](const SGNode* child) { return Holds(*child, value); });
}

SGNode& SGContainer::AddChildValue(const ChildValue& value) {
  // Held over both steps, so that no other thread taking the lock sees the new child before it has
  // its value.
  const auto lock = Lock();
  SGNode& child = AddChild();
  std::visit(
      Overloaded{[&](const Text& text) { child.SetString(text); }, [&](int number) { child.SetInt(number); },
                 [&](float number) { child.SetFloat(number); }, [&](std::int64_t number) { child.SetLong(number); },
                 [&](const Decimal& number) { child.SetDecimal(number); }, [&](bool flag) { child.SetInt(flag); },
                 [&](DateTime moment) { child.SetDateTime(moment); }, [&](DateOnly date) { child.SetDate(date.value); },
                 [&](TimeOnly time) { child.SetTime(time.value); }},
      value);
  return child;
}

bool SGContainer::DeleteChildValue(const ChildValue& value) {
  const auto* date = std::get_if<DateOnly>(&value);
  // A date loses its time of day before the search, so asking for 1 May 14:30 deletes a child that
  // holds 1 May.
  const ChildValue wanted = date ? DateOnly{date->value.Date()} : value;
  const auto lock = LockLoaded();
  // Finds the first match only; further children with an equal value stay.
  const auto found = std::ranges::find_if(
      children, [&](const SGNode* child) { return Concerns(*child, wanted) && Holds(*child, wanted); });
  if (found == children.end()) return false;
  Delete({*found});
  return true;
}

int SGContainer::DeleteAllOfKind(const ChildValue& kind, const std::function<bool(const ChildValue&)>& match) {
  // `Concerns` comes first, so `match` is not called for a child that the kind leaves out. The
  // content of `kind` is the fallback for reading.
  return DeleteAllChild([&](const SGNode& child) { return Concerns(child, kind) && match(Read(child, kind)); });
}

std::optional<ChildValue> SGContainer::ReadChild(const ChildKey& key, const ChildValue& defaultValue) {
  const SGNode* child = TryGetChild(key);
  // The default serves only a child that exists; a missing child gives nothing, so the caller can
  // tell the two apart.
  return child ? std::optional(Read(*child, defaultValue)) : std::nullopt;
}

}  // namespace rq::Norvo::SaveGameSystem
