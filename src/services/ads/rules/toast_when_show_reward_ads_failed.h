#pragma once

#include "engine/scene/component.h"

namespace rq {

/// Tells the player when the rewarded advertisement that they asked for could not be shown.
class ToastWhenShowRewardAdsFailed final : public Component {
 public:
  void Describe(Fields& fields) override { fields("message", message); }

 private:
  void Start() override;

  std::string message = "Ads not available now, please try again later";
};

}  // namespace rq
