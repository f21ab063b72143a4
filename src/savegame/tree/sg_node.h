#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "base/big_int.h"
#include "base/date_time.h"
#include "base/decimal.h"
#include "savegame/tree/sg_container.h"

namespace rq::Norvo::SaveGameSystem {

/// One node of a save tree: nothing yet, a typed value, or children.
class SGNode final : public SGContainer {
 public:
  static constexpr DateTime kDefaultDateTime{};
  static constexpr DateTime kDefaultDate{};
  static constexpr DateTime kDefaultTime{};

  const std::string& Key() const { return key; }
  SaveGameSystem::Database& Database() const { return database; }
  /// Null for a top-level node.
  SGNode* Parent() const { return container.node; }
  /// The top-level node of this branch.
  SGNode& Root() { return IsRoot() ? *this : Parent()->Root(); }
  bool IsRoot() const { return !Parent(); }

  SaveGameSystem::NodeType NodeType() const { return nodeType; }
  /// Whether nothing has been stored here yet.
  bool IsUndefined() const { return nodeType == NodeType::Undefined; }
  bool IsPrimitive() const { return nodeType != NodeType::Object; }
  /// Names the node's own document. A node gets it when it first becomes an object, and keeps it.
  std::int64_t NodeId() const { return nodeId; }
  bool HasNodeId() const { return nodeId > Core::SGConstant::kDefaultNodeId; }

  /// Deletes this node from its container. It stays usable, but nothing done to it is stored.
  void Delete();
  bool IsDeleted() const { return isDeleted; }

  /// Each converts from any numeric kind, and gives the default while the node is undefined. Throws
  /// `InvalidCastError` for a text or an object, and `OverflowError` when a decimal or a big integer is involved and
  /// the value does not fit.
  int GetInt(int defaultValue = 0) const;
  std::int64_t GetLong(std::int64_t defaultValue = 0) const;
  float GetFloat(float defaultValue = 0) const;
  Decimal GetDecimal(const Decimal& defaultValue = {}) const;
  BigInt GetBigInt(const BigInt& defaultValue = {}) const;
  bool GetBool(bool defaultValue = false) const { return GetInt(defaultValue) != 0; }

  /// The default while the node is undefined; empty for an absent text. Throws `InvalidCastError` for other kinds.
  std::string GetString(std::string_view defaultValue = "") const;
  /// As `GetString`, but tells an absent text from an empty one.
  std::optional<std::string> GetStringOrAbsent(std::optional<std::string> defaultValue = "") const;

  /// Each reads a text in any of the three date patterns; no text gives the default. Throws as `GetString` does, and
  /// `FormatError`. Only `GetDate` cuts what it read, to its date.
  DateTime GetDateTime(DateTime defaultValue = kDefaultDateTime) const;
  DateTime GetDate(DateTime defaultValue = kDefaultDate) const;
  DateTime GetTime(DateTime defaultValue = kDefaultTime) const { return GetDateTime(defaultValue); }
  /// Whether the hour, the minute and the second are those of `other`.
  bool EqualsTime(DateTime other) const;

  /// Each replaces the kind and the value, and has the container's document written. None waits for the disk.
  void SetInt(int value) { Set(NodeType::Int, value); }
  void SetLong(std::int64_t value) { Set(NodeType::Long, value); }
  void SetFloat(float value) { Set(NodeType::Float, value); }
  void SetDecimal(const Decimal& value) { Set(NodeType::Decimal, value); }
  void SetBigInt(const BigInt& value) { Set(NodeType::BigInteger, value); }
  void SetBool(bool value) { Set(NodeType::Bool, value ? 1 : 0); }
  void SetString(std::optional<std::string> text);
  void SetDateTime(DateTime value) { SetString(value.ToString(DateTime::Pattern::DateAndTime)); }
  void SetDate(DateTime value) { SetString(value.ToString(DateTime::Pattern::Date)); }
  void SetTime(DateTime value) { SetString(value.ToString(DateTime::Pattern::Time)); }

  /// Each kind's value as a property: the reader with its fixed default, and the setter.
  std::string StringValue() const { return GetString(); }
  void StringValue(std::optional<std::string> text) { SetString(std::move(text)); }
  int IntValue() const { return GetInt(); }
  void IntValue(int value) { SetInt(value); }
  float FloatValue() const { return GetFloat(); }
  void FloatValue(float value) { SetFloat(value); }
  std::int64_t LongValue() const { return GetLong(); }
  void LongValue(std::int64_t value) { SetLong(value); }
  Decimal DecimalValue() const { return GetDecimal(); }
  void DecimalValue(const Decimal& value) { SetDecimal(value); }
  bool BoolValue() const { return GetBool(); }
  void BoolValue(bool value) { SetBool(value); }
  BigInt BigIntValue() const { return GetBigInt(); }
  void BigIntValue(const BigInt& value) { SetBigInt(value); }
  DateTime DateTimeValue() const { return GetDateTime(); }
  void DateTimeValue(DateTime value) { SetDateTime(value); }
  DateTime DateValue() const { return GetDate(); }
  void DateValue(DateTime value) { SetDate(value); }
  DateTime TimeValue() const { return GetTime(); }
  void TimeValue(DateTime value) { SetTime(value); }

 private:
  friend class SGContainer;
  friend class NodeTypeHandler;

  /// Nothing stands for an absent text, and for a record that had no value.
  using Value = std::variant<std::monostate, std::string, int, float, std::int64_t, Decimal, BigInt>;

  SGNode(SGContainer& container, std::string_view key, SaveGameSystem::NodeType nodeType, std::int64_t nodeId);

  void Set(SaveGameSystem::NodeType kind, Value newValue);
  template <class Result, class Convert>
  Result GetNumber(const Result& defaultValue, Convert convert) const;
  std::optional<DateTime> ParseDateTime() const;
  void BecomeObject();
  /// Flags this node and all below it, and has their files removed.
  void DeleteInternal();

  SGContainer& container;
  const std::string key;
  std::atomic<SaveGameSystem::NodeType> nodeType;
  std::atomic<std::int64_t> nodeId;
  std::atomic<bool> isDeleted;
  Value value;
};

}  // namespace rq::Norvo::SaveGameSystem
