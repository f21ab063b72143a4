/*
 * Implements JSON nodes as handles to a shared body, so a change made through one copy of a handle
 * shows in the others. Reading a missing member yields a placeholder that remembers its parent and
 * key. Nothing is added to the tree until something is written through the placeholder or it is
 * asked for as an object or array; then it attaches a new container to its parent, which may be a
 * placeholder doing the same. Most calls on the wrong kind of node do nothing or give an absent
 * node, while an absent node itself throws.
 */
#include "savegame/json/sg_json_node.h"

#include "base/immortal.h"
#include "base/random.h"
#include "savegame/json/sg_json_body.h"

namespace rq::Norvo::SaveGameSystem {
namespace {

// Fills in 30 random hex digits and leaves the dashes, the 4 and the 8 alone, which gives the
// shape of a version 4 UUID.
std::string RandomKey() {
  std::string key = "xxxxxxxx-xxxx-4xxx-8xxx-xxxxxxxxxxxx";
  for (char& digit : key) {
    if (digit == 'x') digit = "0123456789abcdef"[Random::Range(0, 16)];
  }
  return key;
}

// A double holds whole numbers exactly only up to 2 to the 53rd, so larger ones may be rounded
// unless longAsString keeps them as text.
template <class Integer>
SGJsonNode FromLong(Integer value) {
  return SGJsonNode::longAsString ? SGJsonNode(std::to_string(value)) : SGJsonNode(static_cast<double>(value));
}

}  // namespace

SGJsonNode::SGJsonNode(Body value) : body(std::make_shared<Body>(std::move(value))) {}
SGJsonNode::SGJsonNode(std::string text) : SGJsonNode(Body{std::move(text)}) {}
SGJsonNode::SGJsonNode(const std::optional<std::string>& text)
    : SGJsonNode(text ? SGJsonNode(*text) : SGJsonNull::CreateOrGet()) {}
SGJsonNode::SGJsonNode(bool value) : SGJsonNode(Body{value}) {}
SGJsonNode::SGJsonNode(double value) : SGJsonNode(Body{value}) {}
SGJsonNode::SGJsonNode(std::int64_t value) : SGJsonNode(FromLong(value)) {}
SGJsonNode::SGJsonNode(std::uint64_t value) : SGJsonNode(FromLong(value)) {}

SGJsonObject::SGJsonObject() : SGJsonNode(Body{JsonMembers(true)}) {}
SGJsonArray::SGJsonArray() : SGJsonNode(Body{JsonMembers(false)}) {}
SGJsonNull::SGJsonNull() : SGJsonNode(Body{nullptr}) {}
SGJsonLazyCreator::SGJsonLazyCreator(const SGJsonNode& parent, std::optional<std::string> key)
    : SGJsonNode(Body{JsonPlaceholder{parent, std::move(key)}}) {}

// One instance can serve everywhere because no method here alters a null body.
SGJsonNode SGJsonNull::CreateOrGet() { return reuseSameInstance ? Immortal<SGJsonNull>() : SGJsonNull(); }

SGJsonNodeType SGJsonNode::Tag() const {
  using enum SGJsonNodeType;
  if (const auto* members = As<JsonMembers>()) return members->keyed ? Object : Array;
  if (As<std::string>()) return String;
  if (As<double>()) return Number;
  if (As<bool>()) return Boolean;
  // A placeholder reports None, which sets it apart from a null that is really stored.
  return As<JsonPlaceholder>() ? None : NullValue;
}

bool SGJsonNode::Inline() const {
  const auto* members = As<JsonMembers>();
  return members && members->isInline;
}

void SGJsonNode::SetInline(bool value) const {
  if (auto* members = As<JsonMembers>()) members->isInline = value;
}

int SGJsonNode::Count() const {
  const auto* members = As<JsonMembers>();
  return members ? static_cast<int>(members->Entries().size()) : 0;
}

// A stored null is a node with a body, so its key counts as present.
bool SGJsonNode::HasKey(std::string_view key) const { return !GetValueOrDefault(key, {}).IsAbsent(); }

// Lets paths be written in one go: on an empty object, node["a"]["b"] gives a placeholder whose
// parent is the placeholder for "a", and setting a member on it creates both objects. An array has
// no keys, so there the placeholder would append.
SGJsonNode SGJsonNode::operator[](std::string_view key) const {
  if (IsArray()) return SGJsonLazyCreator(*this);
  if (!IsObject() && !IsPlaceholder()) return {};
  const SGJsonNode member = GetValueOrDefault(key, {});
  return member.IsAbsent() ? SGJsonLazyCreator(*this, std::string(key)) : member;
}

SGJsonNode SGJsonNode::operator[](int index) const {
  if (const auto* members = As<JsonMembers>(); members && members->Holds(index)) {
    return members->Entries()[index].second;
  }
  // The index itself is forgotten: writing through [7] on an array of two makes the third item.
  return IsArray() || IsPlaceholder() ? SGJsonLazyCreator(*this) : SGJsonNode();
}

SGJsonNode SGJsonNode::GetValueOrDefault(std::string_view key, const SGJsonNode& fallback) const {
  const auto* members = As<JsonMembers>();
  const int index = members ? members->IndexOf(key) : -1;
  return index < 0 ? fallback : members->Entries()[index].second;
}

// Strings, numbers, booleans and nulls have no members, so on them this does nothing.
void SGJsonNode::Set(std::string_view key, const SGJsonNode& item) const {
  if (IsPlaceholder()) return AsObject().Set(key, item);
  if (auto* members = As<JsonMembers>()) members->Put(key, item);
}

// An index outside an array appends instead, while an object ignores it because there is no key to
// store under.
void SGJsonNode::Set(int index, const SGJsonNode& item) const {
  if (auto* members = As<JsonMembers>(); members && members->Holds(index)) return members->Replace(index, item);
  if (!IsObject()) Add(item);
}

// Without a key, an object gets a random one so that the item does not replace another.
void SGJsonNode::Add(std::optional<std::string_view> key, const SGJsonNode& item) const {
  Set(key ? std::string(*key) : RandomKey(), item);
}

void SGJsonNode::Add(const SGJsonNode& item) const { (IsPlaceholder() ? AsArray() : *this).Set("", item); }

SGJsonNode SGJsonNode::Remove(std::string_view key) const {
  auto* members = As<JsonMembers>();
  return members ? members->Take(members->IndexOf(key)) : SGJsonNode();
}

SGJsonNode SGJsonNode::Remove(int index) const {
  auto* members = As<JsonMembers>();
  return members ? members->Take(index) : SGJsonNode();
}

// Removes only the first match. The handle is copied first because the argument may refer to the
// very entry that Remove erases.
SGJsonNode SGJsonNode::RemoveValue(const SGJsonNode& item) const {
  SGJsonNode result = item;
  for (int index = 0; index < Count(); ++index) {
    if (IsObject() ? (*this)[index] == item : (*this)[index].Equals(item)) {
      Remove(index);
      return result;
    }
  }
  return IsObject() ? SGJsonNode() : result;
}

// Empties the shared body in place and keeps its kind, so every handle to it sees the change.
// Nulls and placeholders stay as they are.
void SGJsonNode::Clear() const {
  if (auto* members = As<JsonMembers>()) members->Clear();
  if (auto* text = As<std::string>()) text->clear();
  if (auto* number = As<double>()) *number = 0;
  if (auto* flag = As<bool>()) *flag = false;
}

// Copies containers member by member at every depth, so later changes to the copy do not reach the
// original.
SGJsonNode SGJsonNode::Clone() const {
  if (IsPlaceholder()) return {};
  if (IsNull()) return SGJsonNull::CreateOrGet();
  const auto* members = As<JsonMembers>();
  if (!members) return SGJsonNode(*body);
  JsonMembers copy(members->keyed);
  for (const auto& [key, item] : members->Entries()) copy.Put(key, item.Clone());
  return SGJsonNode(Body{std::move(copy)});
}

SGJsonNode SGJsonNode::AsArray() const {
  if (IsPlaceholder()) return Attach(SGJsonArray());
  return IsArray() ? *this : SGJsonNode();
}

// On a placeholder this is a write: the new object joins the parent even if nothing is put in it.
SGJsonNode SGJsonNode::AsObject() const {
  if (IsPlaceholder()) return Attach(SGJsonObject());
  return IsObject() ? *this : SGJsonNode();
}

// Strings and numbers compare by value, but two separate objects or arrays are unequal even with
// the same contents. An absent node matches only a placeholder, as neither holds a value.
bool SGJsonNode::Equals(const SGJsonNode& other) const {
  if (other.IsAbsent()) return IsPlaceholder();
  if (body == other.body) return true;
  if (Tag() != other.Tag()) return false;
  if (IsString()) return Value() == other.Value();
  return IsNumber() ? AsDouble() == other.AsDouble() : IsNull();
}

size_t SGJsonNode::GetHashCode() const {
  if (const auto* text = As<std::string>()) return std::hash<std::string>()(*text);
  if (const auto* number = As<double>()) return std::hash<double>()(*number);
  if (const auto* flag = As<bool>()) return std::hash<bool>()(*flag);
  return IsNullLike() ? 0 : std::hash<Body*>()(body.get());
}

SGJsonNode SGJsonNode::Attach(const SGJsonNode& value) const {
  // Emptying the placeholder as its parent and key are taken out lets it join only once; a second
  // try finds no parent and throws. Callers go on with the returned node.
  const auto [parent, key] = std::exchange(*As<JsonPlaceholder>(), {});
  if (parent.IsAbsent()) throw InvalidOperationError("The JSON placeholder has already joined its parent");
  if (key) {
    parent.Set(*key, value);
  } else {
    parent.Add(value);
  }
  return value;
}

}  // namespace rq::Norvo::SaveGameSystem
