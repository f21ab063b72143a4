#pragma once

#include "engine/scene/component.h"

namespace rq::Norvo::AdsSystem {

/// A rule in a format manager's list. A show needs every one of them to allow it.
class AdsCondition : public Component {
 public:
  virtual bool CanShow() const = 0;
};

}  // namespace rq::Norvo::AdsSystem
