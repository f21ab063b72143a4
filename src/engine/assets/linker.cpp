/*
 * Follows a reference by its kind: null stays null, a link goes through its live handle, and a
 * text is loaded as a file.
 */
#include "engine/assets/linker.h"

#include "base/errors.h"
#include "engine/assets/assets.h"
#include "engine/scene/component.h"

namespace rq {

Entity* Wanted::PickFrom(Entity& entity) const {
  if (accepts(entity)) return &entity;
  if (const auto* object = dynamic_cast<GameObject*>(&entity)) {
    for (const auto& component : object->Components()) {
      if (accepts(*component)) return component.get();
    }
  }
  return nullptr;
}

Entity* Linker::Resolve(const Data& reference, const Wanted& wanted) const {
  if (reference.Is(Data::Kind::Null)) return nullptr;
  if (reference.Is(Data::Kind::Link)) {
    Entity* target = Handle::FromBits(reference.Target()).Resolve();
    // A link whose entity is gone gives null and no error.
    return target ? wanted.PickFrom(*target) : nullptr;
  }
  try {
    return &Assets::Load(reference.Text(), wanted);
  } catch (const DataError&) {
    // This error already has its own place in the data, which wrapping it would replace with the
    // reference's.
    throw;
  } catch (const std::exception& error) {
    reference.Fail(error.what());
  }
}

}  // namespace rq
