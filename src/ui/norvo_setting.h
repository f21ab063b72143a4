#pragma once

#include "engine/assets/resources.h"

namespace rq::Norvo {

/// Base of a settings asset of the framework, of which the first under the resource folder "Norvo" counts.
template <class T>
class NorvoSetting : public Asset {
 public:
  /// Empty when there is none.
  static Ref<T> Instance() { return Resources::LoadFirst<T>("Norvo"); }
};

}  // namespace rq::Norvo
