#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "engine/assets/describable.h"
#include "engine/scene/slabs.h"

/// The names by which data files ask for components, data assets and the members of mixed lists.
namespace rq::Types {

using Factory = std::unique_ptr<Describable> (*)();

/// Throws `InvalidOperationError` when another type has that name.
void Register(std::string_view name, const std::type_info& type, Factory factory);

/// `name` is the class's own, without its namespace. A type whose pieces come from the slabs and that needs more
/// alignment than they give does not compile here, as data files make it only at run time.
template <class T>
void Register(std::string_view name) {
  static_assert(!std::is_base_of_v<InSlabs, T> || alignof(T) <= Slabs::kAlignment,
                "A registered type's memory comes from the slabs, which align it less");
  Register(name, typeid(T), []() -> std::unique_ptr<Describable> { return std::make_unique<T>(); });
}

/// A new instance, or null for an unknown name.
std::unique_ptr<Describable> Create(std::string_view name);

/// Likewise, and null when the type of that name is no `T`.
template <class T>
std::unique_ptr<T> Create(std::string_view name) {
  auto made = Create(name);
  if (!dynamic_cast<T*>(made.get())) return nullptr;
  return std::unique_ptr<T>(dynamic_cast<T*>(made.release()));
}

/// The registered name, or else the class's name without its namespace.
std::string NameOf(const std::type_info& type);

}  // namespace rq::Types
