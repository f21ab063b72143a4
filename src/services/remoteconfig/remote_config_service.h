#pragma once

#include <optional>

#include "core/tokens/wait_token.h"
#include "engine/scene/component.h"
#include "services/boxed_value.h"

namespace rq::Norvo::RemoteConfigSystem {

/// Where remote values come from.
class RemoteConfigService : public Component {
 public:
  /// True once it is ready.
  virtual WaitToken<bool> Initialize() = 0;
  /// True once the values are fetched and active.
  virtual WaitToken<bool> FetchConfig() = 0;
  /// The fetched value of `key`, in the kind that `like` has; nothing when there is none or it cannot be read so.
  virtual std::optional<BoxedValue> TryGetValue(const std::string& key, const BoxedValue& like) = 0;
};

}  // namespace rq::Norvo::RemoteConfigSystem
