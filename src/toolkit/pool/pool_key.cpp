/*
 * Gives pool ids their printed form and their hash, each chosen by the kind of value held.
 * Equality uses the value alone, so the text kept for printing does not affect it: "Enemy" and
 * "ENEMY" are one id but print as written.
 */
#include "toolkit/pool/pool_key.h"

#include "engine/scene/component.h"

namespace rq::Norvo::PoolSystem {

std::string PoolKey::ToString() const {
  if (const auto* entity = std::get_if<Ref<Entity>>(&value)) {
    if (const auto component = entity->As<Component>()) return component->Object().name;
    if (const auto object = entity->As<GameObject>()) return object->name;
    return "null";
  }
  const auto* number = std::get_if<Number>(&value);
  // An enumerator with a name prints that name, and other numbers print their digits.
  return number && text.empty() ? std::to_string(number->second) : text;
}

size_t PoolKey::Hash() const {
  if (const auto* name = std::get_if<std::string>(&value)) return std::hash<std::string>()(*name);
  // The type is left out, so an int 3 and an enumerator 3 share a hash but still compare unequal.
  if (const auto* number = std::get_if<Number>(&value)) return static_cast<size_t>(number->second);
  if (const auto* entity = std::get_if<Ref<Entity>>(&value)) return std::hash<Ref<Entity>>()(*entity);
  return 0;
}

}  // namespace rq::Norvo::PoolSystem
