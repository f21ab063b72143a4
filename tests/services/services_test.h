#pragma once

#include <string>

#include "core/tokens/wait_token.h"
#include "support/engine_test.h"

namespace rq {

/// Runs the shipped services against the stand-ins. Unlike in the shipped settings, consent does not apply and every
/// format fills and shows without the test card.
class ServicesTest : public EngineTest {
 protected:
  ServicesTest();

  /// Launches, if that has not happened, and loads a scene with the services. `overrides` is the YAML map for their
  /// template, and `more` a list's worth of further objects.
  void Boot(const std::string& overrides = "{}", const std::string& more = "");
  /// The same, and waits until everything has started and the first advertisements are loaded.
  void BootAndLoad(const std::string& overrides = "{}", const std::string& more = "");

  /// Sets a key under "sdk" in the settings, such as "max.load.Rewarded".
  void Steer(const std::string& key, const std::string& value);

  /// Runs frames until the token has its result.
  template <class T>
  T Await(const WaitToken<T>& token) {
    EXPECT_TRUE(WaitUntil([&] { return token.IsFinished(); }, 60));
    return token.Result();
  }

  /// Takes all info lines, and gives what follows `prefix` in those that start with it.
  std::vector<std::string> TakeLines(std::string_view prefix);
};

}  // namespace rq
