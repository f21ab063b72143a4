#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <variant>

#include "base/enum_names.h"
#include "base/invariant.h"
#include "engine/scene/ref.h"

namespace rq::Norvo::PoolSystem {

/// For a game to list its pools in.
enum class PoolID {};

/// A pool's id: a text in any letter case, a number or an enumerator (of its own type), an object or a component.
class PoolKey {
 public:
  /// No id.
  PoolKey() = default;

  template <std::convertible_to<std::string_view> Chars>
  PoolKey(const Chars& name) : text(name), value(Invariant::ToLower(text)) {}

  template <class T>
    requires std::is_integral_v<T> || std::is_enum_v<T>
  PoolKey(T number) : value(Number(typeid(T), static_cast<std::int64_t>(number))) {
    if constexpr (NamedEnum<T>) text = EnumName(number);
  }

  template <class T>
  PoolKey(Ref<T> entity) {
    if (entity.GetHandle().IsSet()) value = Ref<Entity>(entity);
  }

  explicit operator bool() const { return value.index() != 0; }
  bool operator==(const PoolKey& other) const { return value == other.value; }

  /// The id as its user wrote it.
  std::string ToString() const;
  size_t Hash() const;

 private:
  using Number = std::pair<std::type_index, std::int64_t>;

  std::string text;
  std::variant<std::monostate, std::string, Number, Ref<Entity>> value;
};

}  // namespace rq::Norvo::PoolSystem

template <>
struct std::hash<rq::Norvo::PoolSystem::PoolKey> {
  size_t operator()(const rq::Norvo::PoolSystem::PoolKey& key) const { return key.Hash(); }
};
