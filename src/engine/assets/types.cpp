/*
 * Keeps two tables that Register fills together: names lead to a type and its factory for Create,
 * and types lead back to a name for NameOf.
 */
#include "engine/assets/types.h"

#include <cstdlib>
#include <map>
#include <typeindex>
#include <unordered_map>

#include <cxxabi.h>
#include <fmt/core.h>

#include "base/errors.h"
#include "base/immortal.h"

namespace rq::Types {
namespace {

struct Registry {
  std::map<std::string, std::pair<std::type_index, Factory>, std::less<>> byName;
  std::unordered_map<std::type_index, std::string> names;
};

}  // namespace

void Register(std::string_view name, const std::type_info& type, Factory factory) {
  auto& registry = Immortal<Registry>();
  // An existing entry stays as it is, so the same type registered again under its name keeps the
  // first factory. Another type is refused before `names` changes.
  const auto entry = registry.byName.try_emplace(std::string(name), type, factory).first;
  if (entry->second.first != type) throw InvalidOperationError(fmt::format("Two types are named {}", name));
  registry.names[type] = name;
}

std::unique_ptr<Describable> Create(std::string_view name) {
  const auto& byName = Immortal<Registry>().byName;
  const auto found = byName.find(name);
  return found == byName.end() ? nullptr : found->second.second();
}

std::string NameOf(const std::type_info& type) {
  const auto& names = Immortal<Registry>().names;
  if (const auto found = names.find(type); found != names.end()) return found->second;

  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
  const std::string name = demangled ? demangled.get() : type.name();
  // The search starts at the first `<`, so colons in template arguments do not count:
  // `rq::Foo<rq::Bar>` gives `Foo<rq::Bar>`.
  const size_t colon = name.rfind(':', name.find('<'));
  return colon == std::string::npos ? name : name.substr(colon + 1);
}

}  // namespace rq::Types
