#pragma once

#include <atomic>
#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/decimal.h"

namespace rq::Norvo::SaveGameSystem {

/// `None` is the placeholder for a missing member; no node reports `Custom`.
enum class SGJsonNodeType { Array = 1, Object, String, Number, NullValue, Boolean, None, Custom = 255 };
enum class SGJsonTextMode { Compact, Indent };

template <class Item>
class SGJsonRange;

/// A shared handle to a JSON value; only `Clone` copies the value. The default handle is absent, and most operations
/// on it throw `NullReferenceError`. Nothing else fails on data: a missing member gives a placeholder that joins its
/// parent when it is written, or read as a number or a bool, and a text that does not parse reads as 0.
/// One tree is for one thread at a time.
class SGJsonNode {
 public:
  /// An array's keys are empty.
  using Entry = std::pair<std::string, SGJsonNode>;

  static inline std::atomic<bool> forceASCII = false;        ///< The writer escapes everything beyond ASCII.
  static inline std::atomic<bool> longAsString = false;      ///< 64-bit integers become strings.
  static inline std::atomic<bool> allowLineComments = true;  ///< The reader skips from // to the end of the line.

  SGJsonNode() = default;
  SGJsonNode(const SGJsonNode&) = default;
  SGJsonNode(SGJsonNode&&) = default;
  /// Only a variable can be assigned: `node["key"] = value` would change nothing, so write `node.Set("key", value)`.
  SGJsonNode& operator=(const SGJsonNode&) & = default;
  SGJsonNode& operator=(SGJsonNode&&) & = default;

  SGJsonNode(std::string text);
  SGJsonNode(const char* text) : SGJsonNode(std::string(text)) {}
  /// An absent text gives the null node.
  SGJsonNode(const std::optional<std::string>& text);
  SGJsonNode(bool value);
  SGJsonNode(double value);
  SGJsonNode(int value) : SGJsonNode(static_cast<double>(value)) {}
  SGJsonNode(std::int64_t value);
  SGJsonNode(std::uint64_t value);
  /// A string, so that no digit is lost.
  SGJsonNode(const Decimal& value) : SGJsonNode(value.ToString()) {}

  /// Reads a text tolerantly: quotes and closing brackets may be missing. Throws `FormatError`.
  static SGJsonNode Parse(std::string_view text);
  /// The value that one token of a text stands for.
  static SGJsonNode ParseElement(std::string token, bool quoted);
  /// The text as it is written between quotes.
  static std::string Escape(std::string_view text);

  /// The compact text.
  std::string ToString() const;
  /// The text with one member to a line, each level indented by `step` spaces.
  std::string ToString(int step) const;
  void WriteToStringBuilder(std::string& buffer, int indent, int step, SGJsonTextMode mode) const;

  bool IsAbsent() const { return !body; }
  /// Absent, null or a placeholder. A container stores all three as null.
  bool IsNullLike() const { return !body || IsNull() || IsPlaceholder(); }
  SGJsonNodeType Tag() const;
  bool IsArray() const { return Tag() == SGJsonNodeType::Array; }
  bool IsObject() const { return Tag() == SGJsonNodeType::Object; }
  bool IsString() const { return Tag() == SGJsonNodeType::String; }
  bool IsNumber() const { return Tag() == SGJsonNodeType::Number; }
  bool IsBoolean() const { return Tag() == SGJsonNodeType::Boolean; }
  bool IsNull() const { return Tag() == SGJsonNodeType::NullValue; }

  /// Whether the indenting writer keeps this container on one line.
  bool Inline() const;
  void SetInline(bool value) const;

  int Count() const;
  bool HasKey(std::string_view key) const;
  /// The member, or a placeholder for it. Absent from a plain value, and for an object's position out of range.
  SGJsonNode operator[](std::string_view key) const;
  SGJsonNode operator[](int index) const;
  SGJsonNode GetValueOrDefault(std::string_view key, const SGJsonNode& fallback) const;

  /// Replaces an object's member in its place or adds it last. An array appends; a plain value ignores the call.
  void Set(std::string_view key, const SGJsonNode& item) const;
  /// Replaces the member at that position. Out of range, an array appends and an object ignores the call.
  void Set(int index, const SGJsonNode& item) const;
  /// As `Set`; an object makes up a random key for an absent one.
  void Add(std::optional<std::string_view> key, const SGJsonNode& item) const;
  /// Appends to an array; an object keeps the item under the empty key.
  void Add(const SGJsonNode& item) const;

  /// Each returns what it removed, or absent.
  SGJsonNode Remove(std::string_view key) const;
  SGJsonNode Remove(int index) const;
  /// Removes the first member equal to `item` and returns `item`; an object without one returns absent.
  SGJsonNode RemoveValue(const SGJsonNode& item) const;
  /// Empties a container and resets a plain value.
  void Clear() const;
  /// A deep copy without the `Inline` flags; absent for a placeholder.
  SGJsonNode Clone() const;

  /// The members in order; see "sg_json_range.h".
  SGJsonRange<Entry> Entries() const;
  SGJsonRange<std::string> Keys() const;
  SGJsonRange<SGJsonNode> Values() const;
  /// Other names for `Entries` and `Values`.
  SGJsonRange<Entry> Linq() const;
  SGJsonRange<SGJsonNode> Children() const;
  /// Every descendant, each before its own.
  std::vector<SGJsonNode> DeepChildren() const;

  /// A plain value's text ("True" and "False" for a bool); empty for a container or a placeholder.
  std::string Value() const;
  double AsDouble() const;
  float AsFloat() const { return static_cast<float>(AsDouble()); }
  int AsInt() const;
  std::int64_t AsLong() const;
  std::uint64_t AsULong() const;
  Decimal AsDecimal() const { return Decimal::TryParse(Value()).value_or(0); }
  /// What the words "true" and "false" say; any other text is true unless it is empty.
  bool AsBool() const;
  /// This node if it is of that kind, else absent. A placeholder becomes one.
  SGJsonNode AsArray() const;
  SGJsonNode AsObject() const;

  /// Each keeps the node's kind, and its old value when the new one does not convert to that kind.
  void SetValue(std::string_view text) const;
  void SetAsDouble(double value) const;
  void SetAsFloat(float value) const { SetAsDouble(value); }
  void SetAsInt(int value) const { SetAsDouble(value); }
  void SetAsLong(std::int64_t value) const;
  void SetAsULong(std::uint64_t value) const;
  void SetAsDecimal(const Decimal& value) const { SetValue(value.ToString()); }
  void SetAsBool(bool value) const;

  /// As the readers above, but a null-like node gives nothing, 0 or false and stays as it is.
  std::optional<std::string> ToText() const { return IsNullLike() ? std::nullopt : std::optional(Value()); }
  double ToDouble() const { return IsNullLike() ? 0 : AsDouble(); }
  float ToFloat() const { return IsNullLike() ? 0 : AsFloat(); }
  int ToInt() const { return IsNullLike() ? 0 : AsInt(); }
  std::int64_t ToLong() const { return IsNullLike() ? 0 : AsLong(); }
  std::uint64_t ToULong() const { return IsNullLike() ? 0 : AsULong(); }
  bool ToBool() const { return !IsNullLike() && AsBool(); }

  /// Strings, numbers and nulls compare by value, everything else by identity; a placeholder also equals absent.
  bool Equals(const SGJsonNode& other) const;
  size_t GetHashCode() const;
  /// As `Equals`, except that all null-like nodes are equal.
  bool operator==(const SGJsonNode& other) const { return IsNullLike() ? other.IsNullLike() : Equals(other); }
  bool operator==(std::same_as<bool> auto value) const { return body && IsBoolean() && AsBool() == value; }
  bool operator==(std::same_as<Decimal> auto value) const { return *this == ParseElement(value.ToString(), false); }
  template <class Number>
    requires(std::is_arithmetic_v<Number> && !std::same_as<Number, bool>)
  bool operator==(Number value) const {
    return *this == SGJsonNode(static_cast<double>(value));
  }

 protected:
  struct Body;

  explicit SGJsonNode(Body value);

 private:
  friend class SGJsonCursor;

  /// The node's state if it is of that kind, else null.
  template <class Kind>
  Kind* As() const;
  bool IsPlaceholder() const { return Tag() == SGJsonNodeType::None; }
  /// Puts `value` where this placeholder stands, and returns it.
  SGJsonNode Attach(const SGJsonNode& value) const;
  template <class Integer>
  void SetAsInteger(Integer value) const;

  std::shared_ptr<Body> body;
};

/// A new, empty object; its members keep the order in which they were added.
struct SGJsonObject : SGJsonNode {
  SGJsonObject();
};

/// A new, empty array.
struct SGJsonArray : SGJsonNode {
  SGJsonArray();
};

struct SGJsonString : SGJsonNode {
  explicit SGJsonString(std::string text) : SGJsonNode(std::move(text)) {}
};

/// Every number is held as a double, and written with 15 digits.
struct SGJsonNumber : SGJsonNode {
  explicit SGJsonNumber(double value) : SGJsonNode(value) {}
  explicit SGJsonNumber(std::string_view text) : SGJsonNode(0) { SetValue(text); }

  /// Whether the value is a plain number, which a number node can be compared with.
  template <class T>
  static constexpr bool IsNumeric(const T&) {
    return (std::is_arithmetic_v<T> && !std::same_as<T, bool>) || std::same_as<T, Decimal>;
  }
};

struct SGJsonBool : SGJsonNode {
  explicit SGJsonBool(std::same_as<bool> auto value) : SGJsonNode(value) {}
  explicit SGJsonBool(std::string_view text) : SGJsonNode(false) { SetValue(text); }
};

struct SGJsonNull : SGJsonNode {
  static inline std::atomic<bool> reuseSameInstance = true;

  SGJsonNull();
  /// The shared null node, or a new one unless `reuseSameInstance`.
  static SGJsonNode CreateOrGet();
};

/// The placeholder for a member that `parent` lacks; without a key it appends. It can join its parent once.
struct SGJsonLazyCreator : SGJsonNode {
  explicit SGJsonLazyCreator(const SGJsonNode& parent, std::optional<std::string> key = std::nullopt);
};

namespace SGJson {

/// See `SGJsonNode::Parse`.
inline SGJsonNode Parse(std::string_view text) { return SGJsonNode::Parse(text); }

}  // namespace SGJson
}  // namespace rq::Norvo::SaveGameSystem
