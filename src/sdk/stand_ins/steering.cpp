#include "sdk/stand_ins/steering.h"

#include <fmt/core.h>

#include "base/errors.h"
#include "sdk/stand_ins/sdk_thread.h"

namespace rq::Steering {

Outcome OutcomeOf(std::string_view key) {
  const Outcome outcome = Choice(key, Outcome::Succeed);
  if (outcome == Outcome::Throw) throw Error(fmt::format("The stand-in throws, as {} asks", key));
  return outcome;
}

void Answer(std::string_view key, std::function<void()> answer) {
  if (OutcomeOf(key) == Outcome::Succeed) SdkThread::Post(std::move(answer));
}

}  // namespace rq::Steering
