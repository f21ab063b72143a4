#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "games/quendle/invaders/singleton.h"

namespace rq::Quendle {

/// Hands out copies of its templates, which it knows by their names. A copy is free again once it is deactivated.
class ObjectPoolManager final : public Singleton<ObjectPoolManager> {
 public:
  void Describe(Fields& fields) override { fields("objects", objects); }

  /// The oldest free copy or else a new one, activated. Empty, after an error line, for a name without a template.
  Ref<GameObject> GetObject(std::string_view name);
  /// That copy's `T`; empty, after an error line, when it has none.
  template <class T>
  Ref<T> GetObject(std::string_view name) {
    const auto copy = GetObject(name);
    if (!copy) return nullptr;
    const auto component = copy->GetComponent<T>();
    if (!component) Log::Error("{} Component is NULL!", name);
    return component;
  }
  /// Adds a copy to the pool, free ones or not. Empty, after an error line, for a name without a template.
  Ref<GameObject> NewObject(std::string_view name);
  void Release(GameObject& copy);

 private:
  /// A template and its copies, oldest first.
  struct Stock {
    Ref<GameObject> original;
    std::vector<Ref<GameObject>> copies;
    /// How many at the front were found taken in `searchedFrame`, since the last release. The search goes on from
    /// there.
    size_t taken = 0;
    std::int64_t searchedFrame = 0;
  };

  /// Throws `ArgumentError` for two templates of one name.
  void Awake() override;
  Ref<GameObject> FindFree(std::string_view name);

  std::vector<Ref<GameObject>> objects;
  std::map<std::string, Stock, std::less<>> pool;
};

}  // namespace rq::Quendle
