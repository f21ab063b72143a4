/*
 * Gives a node its typed value and its change into an object with children. A setter replaces kind
 * and value together and marks the container, because a child's value is stored in the container's
 * document. The readers check the kind first and then convert what the variant holds; dates and
 * times are texts that are parsed on reading. A node's own document, named by its id, is for its
 * children, and the id survives a later change to a plain value.
 */
#include "savegame/tree/sg_node.h"

#include "base/errors.h"
#include "base/overloaded.h"
#include "base/truncate.h"
#include "savegame/tree/database.h"

namespace rq::Norvo::SaveGameSystem {

// A child created under a deleted node starts out deleted too.
SGNode::SGNode(SGContainer& container, std::string_view key, SaveGameSystem::NodeType nodeType, std::int64_t nodeId)
    : SGContainer(container.database, container.mutex, this),
      container(container),
      key(key),
      nodeType(nodeType),
      nodeId(nodeId),
      isDeleted(container.node && container.node->IsDeleted()) {}

void SGNode::Delete() {
  const auto lock = Lock();
  // The key may since have been given to another node, which is not this one's to delete.
  if (SGNode* holder = container.Find(key); !holder || holder == this) container.DeleteChild(key);
}

// Needs the subtree loaded beforehand, as SGContainer::Delete does, because it visits the children
// in memory without loading more.
void SGNode::DeleteInternal() {
  for (SGNode* child : children) child->DeleteInternal();
  ForgetChildren();
  isDeleted = true;
  // Comes after the flag is set, so the storage finds the node already deleted when it is told.
  // Without an id there is no document to remove.
  if (HasNodeId()) MarkChanged();
}

// Expects the lock held. A first id comes from the database's sequence, so 100 becomes 101, and
// the node's own document is then marked. A node that was an object before keeps its id and only
// changes kind. The container is marked as well, since its record of this child holds the kind and
// the id.
void SGNode::BecomeObject() {
  if (!IsPrimitive() && HasNodeId()) return;
  if (!HasNodeId()) {
    database.IncreaseNodeIdSeq();
    nodeId = database.NodeIdSeq();
    MarkChanged();
  }
  nodeType = NodeType::Object;
  container.MarkChanged();
}

void SGNode::Set(SaveGameSystem::NodeType kind, Value newValue) {
  const auto lock = Lock();
  nodeType = kind;
  value = std::move(newValue);
  container.MarkChanged();
}

// An absent text still makes the node a String, so readers no longer take it for undefined.
void SGNode::SetString(std::optional<std::string> text) {
  Set(NodeType::String, text ? Value(std::move(*text)) : Value());
}

// The kind decides whether reading is allowed, and the type held in the variant picks the
// conversion. A bool is held as the int 1 or 0. A numeric kind with no value, or with a text,
// gives the default.
template <class Result, class Convert>
Result SGNode::GetNumber(const Result& defaultValue, Convert convert) const {
  const auto lock = Lock();
  switch (nodeType) {
    case NodeType::Undefined:
      return defaultValue;
    case NodeType::Object:
      throw InvalidCastError("Node value is not primitive");
    case NodeType::String:
      throw InvalidCastError("Node value is not number");
    case NodeType::Int:
    case NodeType::Float:
    case NodeType::Long:
    case NodeType::Decimal:
    case NodeType::Bool:
    case NodeType::BigInteger:
      // Naming Result lets the conversions return different types, such as int and 64-bit integers
      // in GetLong.
      return std::visit<Result>(Overloaded{[&](std::monostate) { return defaultValue; },
                                           [&](const std::string&) { return defaultValue; }, convert},
                                value);
  }
  // Reached only when the kind is a number that NodeType does not name.
  throw NotSupportedError("Not programmed for this value type yet: " + EnumName(NodeType()));
}

// A long is cut to its low 32 bits without an error, so 4294967301 gives 5.
int SGNode::GetInt(int defaultValue) const {
  return GetNumber(defaultValue, Overloaded{[](std::integral auto number) { return static_cast<int>(number); },
                                            [](float number) { return Truncate<int>(number); },
                                            [](const Decimal& number) { return number.ToInt(); },
                                            [](const BigInt& number) { return number.ToInt(); }});
}

std::int64_t SGNode::GetLong(std::int64_t defaultValue) const {
  return GetNumber(defaultValue, Overloaded{[](std::integral auto number) { return number; },
                                            [](float number) { return Truncate<std::int64_t>(number); },
                                            [](const Decimal& number) { return number.ToLong(); },
                                            [](const BigInt& number) { return number.ToLong(); }});
}

// Large integers are rounded to what a float can hold: 16777217 gives 16777216.
float SGNode::GetFloat(float defaultValue) const {
  return GetNumber(defaultValue, Overloaded{[](std::integral auto number) { return static_cast<float>(number); },
                                            [](float number) { return number; },
                                            [](const Decimal& number) { return number.ToFloat(); },
                                            [](const BigInt& number) { return number.ToFloat(); }});
}

Decimal SGNode::GetDecimal(const Decimal& defaultValue) const {
  return GetNumber(defaultValue, Overloaded{[](std::integral auto number) { return Decimal(number); },
                                            [](float number) { return Decimal::FromFloat(number); },
                                            [](const Decimal& number) { return number; },
                                            [](const BigInt& number) { return Decimal(number); }});
}

BigInt SGNode::GetBigInt(const BigInt& defaultValue) const {
  return GetNumber(defaultValue, Overloaded{[](std::integral auto number) { return BigInt(number); },
                                            [](float number) { return BigInt::FromFloat(number); },
                                            [](const Decimal& number) { return number.ToBigInt(); },
                                            [](const BigInt& number) { return number; }});
}

// The default stands in only for an undefined node; an absent text becomes empty instead.
std::string SGNode::GetString(std::string_view defaultValue) const {
  return GetStringOrAbsent(std::string(defaultValue)).value_or("");
}

std::optional<std::string> SGNode::GetStringOrAbsent(std::optional<std::string> defaultValue) const {
  const auto lock = Lock();
  if (IsUndefined()) return defaultValue;
  if (nodeType != NodeType::String) throw InvalidCastError("Node value is not string");
  const auto* text = std::get_if<std::string>(&value);
  return text ? std::optional(*text) : std::nullopt;
}

// The first two patterns are tried without throwing. The time pattern comes last and uses Parse,
// so a text that fits none ends in its FormatError. An undefined node, an absent text and an empty
// one all give nothing.
std::optional<DateTime> SGNode::ParseDateTime() const {
  const std::string text = GetString();
  if (text.empty()) return std::nullopt;
  for (const auto pattern : {DateTime::Pattern::DateAndTime, DateTime::Pattern::Date}) {
    if (const auto parsed = DateTime::TryParse(text, pattern)) return parsed;
  }
  return DateTime::Parse(text, DateTime::Pattern::Time);
}

DateTime SGNode::GetDateTime(DateTime defaultValue) const { return ParseDateTime().value_or(defaultValue); }

// Cuts only a parsed value; the default is returned as given, with any time of day it has.
DateTime SGNode::GetDate(DateTime defaultValue) const {
  const auto parsed = ParseDateTime();
  return parsed ? parsed->Date() : defaultValue;
}

// Fractions of a second in the argument are dropped, so 10:15:30.9 equals a stored 10:15:30. A
// node without text is compared as kDefaultTime.
bool SGNode::EqualsTime(DateTime other) const {
  return GetTime().TimeOfDay() == std::chrono::floor<std::chrono::seconds>(other.TimeOfDay());
}

}  // namespace rq::Norvo::SaveGameSystem
