#pragma once

#include <functional>
#include <list>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>

#include "base/errors.h"

namespace rq {

/// What a key is looked up by: a text needs no copy.
template <class Key>
using KeyView = std::conditional_t<std::is_same_v<Key, std::string>, std::string_view, Key>;

/// A hash map that is walked in the order of insertion. Entries keep their address until they are removed.
template <class Key, class Value>
class OrderedMap {
 public:
  using Entry = std::pair<const Key, Value>;

  OrderedMap() = default;
  OrderedMap(const OrderedMap& other) {
    for (const auto& [key, value] : other) Append(key, value);
  }
  OrderedMap(OrderedMap&&) = default;
  OrderedMap& operator=(OrderedMap other) {
    entries.swap(other.entries);
    index.swap(other.index);
    return *this;
  }

  int Count() const { return static_cast<int>(entries.size()); }
  bool ContainsKey(const KeyView<Key>& key) const { return index.contains(key); }

  /// The value under `key`, or null.
  const Value* Find(const KeyView<Key>& key) const { return Locate(key); }
  Value* Find(const KeyView<Key>& key) { return Locate(key); }

  /// The value under `key`. Throws `KeyNotFoundError`.
  const Value& At(const KeyView<Key>& key) const { return Require(key); }
  Value& At(const KeyView<Key>& key) { return Require(key); }

  /// Appends an entry. Throws `ArgumentError` if the key is taken.
  Value& Add(Key key, Value value) {
    if (ContainsKey(key)) throw ArgumentError("An item with the same key has already been added");
    return Append(std::move(key), std::move(value));
  }

  /// The value under `key`, appended as a default value if there is none.
  Value& GetOrAdd(const KeyView<Key>& key) {
    Value* found = Locate(key);
    return found ? *found : Append(Key(key), Value());
  }

  /// Returns whether the key was there.
  bool Remove(const KeyView<Key>& key) {
    const auto found = index.find(key);
    if (found == index.end()) return false;
    const auto entry = found->second;
    index.erase(found);
    entries.erase(entry);
    return true;
  }

  /// Removes each entry for which `match(key, value)` holds and returns how many those were.
  template <class Match>
  int RemoveIf(Match match) {
    const int before = Count();
    for (auto next = entries.begin(); next != entries.end();) {
      auto& [key, value] = *next++;
      if (match(key, value)) Remove(key);
    }
    return before - Count();
  }

  void Clear() {
    index.clear();
    entries.clear();
  }

  auto begin() const { return entries.begin(); }
  auto end() const { return entries.end(); }
  auto begin() { return entries.begin(); }
  auto end() { return entries.end(); }

 private:
  Value* Locate(const KeyView<Key>& key) const {
    const auto found = index.find(key);
    return found == index.end() ? nullptr : &found->second->second;
  }

  Value& Require(const KeyView<Key>& key) const {
    if (Value* found = Locate(key)) return *found;
    throw KeyNotFoundError("The given key was not present in the dictionary");
  }

  Value& Append(Key key, Value value) {
    const auto entry = entries.emplace(entries.end(), std::move(key), std::move(value));
    index.emplace(entry->first, entry);
    return entry->second;
  }

  std::list<Entry> entries;
  std::unordered_map<KeyView<Key>, typename std::list<Entry>::iterator> index;
};

}  // namespace rq
