#pragma once

#include <type_traits>
#include <typeinfo>

#include "base/data.h"
#include "engine/scene/entity.h"

namespace rq {

class Asset;

/// The type that a reference has to lead to.
struct Wanted {
  template <class T>
  static Wanted Type() {
    return {typeid(T), std::is_base_of_v<Asset, T>,
            [](const Describable& candidate) { return dynamic_cast<const T*>(&candidate) != nullptr; }};
  }

  /// `entity` if it fits; else, if it is an object, its first component that does; else null.
  Entity* PickFrom(Entity& entity) const;

  const std::type_info& type;
  bool isAsset;
  bool (*accepts)(const Describable&);
};

/// Turns the references in data into what they refer to. This one knows files and live links; those of scenes and
/// clones know more.
class Linker {
 public:
  virtual ~Linker() = default;

  /// Null for a null reference. Throws `DataError` for one that leads nowhere or to another type.
  virtual Entity* Resolve(const Data& reference, const Wanted& wanted) const;
};

}  // namespace rq
