#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "playtest/play_driver.h"
#include "support/engine_test.h"

namespace rq {

/// Plays the shipped game as a player would, on a data folder of its own. The test fails on any exception line, and on
/// any error line that is not allowed.
class PlayTest : public EngineTest {
 protected:
  void TearDown() override;

  /// Starts the game, up to just before its first frame. `Configure` and `options` count up to here.
  void Launch();
  /// Starts the game, agrees to the consent window if it comes, and waits until the hub can be used.
  void LaunchToHub();

  /// Carry a text from an `EarlierRun` to a later one.
  void Remember(const std::string& name, std::string_view text) const;
  std::string Recall(const std::string& name) const;

  /// Lets error lines that contain `text` pass.
  void AllowError(std::string text) { allowedErrors.push_back(std::move(text)); }
  /// Fails for each active text that overflows its box or lacks a glyph.
  static void ExpectTextsFit();
  /// Fails for each control that a tap would reach now and that is smaller than a fingertip: 7 mm, or 80 units of a
  /// canvas, which are 44 pixels on the narrowest screen that a phone of 160 dots an inch shows.
  static void ExpectTargetsFitAFinger();
  /// Marks a moment worth seeing: checks the texts and the targets, and when the variable RQ_SHOTS names a folder,
  /// draws a PNG there.
  void Look(std::string_view name);

 private:
  std::vector<std::string> allowedErrors;
};

}  // namespace rq
