#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/assets/describable.h"

/// The names by which data files ask for components, data assets and the members of mixed lists.
namespace rq::Types {

using Factory = std::unique_ptr<Describable> (*)();

/// Throws `InvalidOperationError` when another type has that name.
void Register(std::string_view name, const std::type_info& type, Factory factory);

/// `name` is the class's own, without its namespace.
template <class T>
void Register(std::string_view name) {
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
