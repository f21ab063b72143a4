#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "base/enum_names.h"
#include "base/settings.h"

/// How the settings under "sdk" tell a stand-in what to do.
namespace rq::Steering {

/// The member of `E` that `value` names. Throws `DataError` when there is none.
template <NamedEnum E>
E Parse(const Data& value) {
  const auto member = ParseEnum<E>(value.Text());
  if (!member) value.Fail("a stand-in does not know \"" + value.Text() + "\"");
  return *member;
}

/// The member of `E` that the setting `key` names, or `fallback` when it is not set.
template <NamedEnum E>
E Choice(std::string_view key, E fallback) {
  const auto value = Settings::Find(key);
  return value ? Parse<E>(*value) : fallback;
}

/// How a call with a later answer goes. `Fault` and `Cancel` are ends of a task; without one they are `Silent`.
BOOST_DEFINE_ENUM_CLASS(Outcome, Succeed, Fault, Cancel, Silent, Throw)

/// The outcome that the setting `key` asks for; when that is `Throw`, throws instead.
Outcome OutcomeOf(std::string_view key);

/// Runs `answer` on the stand-ins' thread, provided that the setting `key` lets the call succeed.
void Answer(std::string_view key, std::function<void()> answer);

}  // namespace rq::Steering
