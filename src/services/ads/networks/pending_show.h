#pragma once

#include <memory>

#include "core/norvo_rx.h"
#include "core/tokens/wait_token.h"

namespace rq::Norvo::AdsSystem {

/// The duty to finish a show's token. Copies share it. When the last is dropped with the duty undone, as when a network
/// is destroyed in mid-show, the show ends `Failed`, so that nobody waits for ever.
template <class Result>
class PendingShow {
 public:
  const WaitToken<Result>& Token() const { return duty->token; }
  void Finish(Result result) const { duty->token.SetResult(result); }

 private:
  struct Duty {
    ~Duty() {
      if (token.IsFinished()) return;
      // Not at once: this may be the middle of the destruction of a scene.
      constexpr float kMoment = 0.001F;
      NorvoRx::RunActionDelayUnscaledTime([token = token] { token.SetResult(Result::Failed); }, kMoment);
    }

    WaitToken<Result> token;
  };

  std::shared_ptr<Duty> duty = std::make_shared<Duty>();
};

}  // namespace rq::Norvo::AdsSystem
