#pragma once

#include <string_view>

#include "base/enum_names.h"
#include "core/tokens/wait_token.h"

namespace rq::Norvo {

BOOST_DEFINE_ENUM_CLASS(InitStatus, NotInit, Initing, InitSuccess, InitFailed)

/// A manager's one start-up: how far it has come, and a token for those who wait on it.
class InitProgress {
 public:
  explicit InitProgress(std::string_view managerName) : managerName(managerName) {}

  InitStatus Status() const { return status; }
  /// Finishes once, with `InitSuccess` or `InitFailed`.
  const WaitToken<InitStatus>& Token() const { return wtInit; }

  /// Answers true the first time, when the caller is to start up; afterwards it only logs how that went.
  bool Begin();
  void Finish(bool succeeded);

 private:
  std::string_view managerName;
  InitStatus status = InitStatus::NotInit;
  WaitToken<InitStatus> wtInit;
};

}  // namespace rq::Norvo
