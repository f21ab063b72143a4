#pragma once

#include <algorithm>
#include <optional>
#include <ranges>
#include <span>
#include <utility>
#include <vector>

#include "base/ordered_map.h"
#include "engine/assets/describable.h"
#include "engine/assets/fields.h"

namespace rq {

/// Any serializable dictionary.
class DrawableDictionary : public Describable {
 protected:
  DrawableDictionary() = default;
};

/// A map that can be a field, stored as two parallel lists: `{_keys: [Saw, Spike], _values: [2, 5]}`. A repeated key
/// keeps its last value, and a key without a value gets the default one.
template <class TKey, class TValue>
class SerializableDictionaryBase : public DrawableDictionary, public OrderedMap<TKey, TValue> {
  using Map = OrderedMap<TKey, TValue>;

 public:
  using Pair = std::pair<TKey, TValue>;
  using Map::Add;
  using Map::Remove;

  /// Live views.
  auto Keys() const { return std::views::keys(*this); }
  auto Values() const { return std::views::values(*this); }

  /// Throws `KeyNotFoundError`.
  const TValue& operator[](const KeyView<TKey>& key) const { return this->At(key); }
  /// Adds or replaces.
  void Set(const KeyView<TKey>& key, TValue value) { this->GetOrAdd(key) = std::move(value); }

  /// On a miss, `value` becomes the default one.
  bool TryGetValue(const KeyView<TKey>& key, TValue& value) const {
    const TValue* found = this->Find(key);
    value = found ? *found : TValue();
    return found != nullptr;
  }

  bool IsReadOnly() const { return false; }
  void Add(const Pair& pair) { Add(pair.first, pair.second); }

  /// Whether the key is there with an equal value.
  bool Contains(const Pair& pair) const {
    const TValue* found = this->Find(pair.first);
    return found && *found == pair.second;
  }
  bool Remove(const Pair& pair) { return Contains(pair) && Remove(pair.first); }

  /// Throws `OutOfRangeError` unless all of the pairs fit.
  void CopyTo(std::span<Pair> array, int arrayIndex) const {
    if (this->Count() == 0) return;
    if (arrayIndex < 0 || std::ssize(array) - arrayIndex < this->Count()) throw OutOfRangeError("The pairs do not fit");
    std::copy(this->begin(), this->end(), array.begin() + arrayIndex);
  }

  void Describe(Fields& fields) override {
    fields("_keys", _keys);
    fields("_values", _values);
  }

  void BeforeWrite() override {
    DropLists();
    if (this->Count() == 0) return;
    _keys.emplace(Keys().begin(), Keys().end());
    _values.emplace(Values().begin(), Values().end());
  }

  void AfterRead() override {
    if (_keys && _values) {
      this->Clear();
      _values->resize(_keys->size());
      for (size_t i = 0; i < _keys->size(); ++i) Set((*_keys)[i], std::move((*_values)[i]));
    }
    DropLists();
  }

 private:
  void DropLists() {
    _keys.reset();
    _values.reset();
  }

  std::optional<std::vector<TKey>> _keys;
  std::optional<std::vector<TValue>> _values;
};

}  // namespace rq
