#pragma once

#include <functional>
#include <string>

#include "base/enum_names.h"
#include "sdk/ad_error.h"

namespace rq {

/// One thing that an ad network's stand-in does in answer to a load or a show. `Card` shows the test card and lasts as
/// long as it; `Throw` makes the call itself throw; `Empty` and `LoadedWithError` are odd answers that only AdMob has.
BOOST_DEFINE_ENUM_CLASS(AdStep, Loaded, NoFill, Empty, LoadedWithError, Displayed, DisplayFailed, Card, Paid, Reward,
                        Closed, Throw)

/// The errors that go with `AdStep::NoFill` and `AdStep::DisplayFailed`.
inline const AdError kNoFillError{1, "No fill"};
inline const AdError kDisplayError{2, "Could not be displayed"};

/// Plays the setting `key`, a list of steps and of seconds to wait between them. `report` gets each step on the
/// stand-ins' thread. Without the setting nothing happens.
void PlayAdScript(const std::string& key, const std::function<void(AdStep)>& report);

}  // namespace rq
