#pragma once

#include "engine/scene/component.h"

namespace rq {

/// Turns each successful coin or gem transaction into an analytics event.
class AnalyticsLogMoneyOnChanged final : public Component {
 private:
  void Start() override;
};

}  // namespace rq
