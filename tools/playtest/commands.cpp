/*
 * Turns a line of text into an inspection or a call on the driver, and the outcome into a line of
 * JSON. RunCommand trims the line, Answer offers it to Inspect first, and Act takes whatever
 * Inspect does not answer. Every failure below travels up as an exception, which RunCommand alone
 * turns into a reply.
 */
#include "playtest/commands.h"

#include <fmt/format.h>

#include "base/chars.h"
#include "base/errors.h"

namespace rq {
namespace {

constexpr double kLongestWait = 1e7;

// The whole text must be a number, so "5s" is refused at its "s". Starting from -1 refuses a text
// that yields no value, and NaN fails both comparisons.
double ParseSeconds(std::string_view text) {
  double seconds = -1;
  const auto [end, error] = FromChars(text.data(), text.data() + text.size(), seconds);
  if (end == text.data() + text.size() && seconds >= 0 && seconds <= kLongestWait) return seconds;
  throw ArgumentError(fmt::format("\"{}\" is not a number of seconds", text));
}

void Drag(PlayDriver& driver, std::string_view targets) {
  const size_t arrow = targets.find("->");
  if (arrow == std::string_view::npos) throw ArgumentError("Expected: drag TARGET -> TARGET");
  driver.Drag(std::string(Trimmed(targets.substr(0, arrow))), std::string(Trimmed(targets.substr(arrow + 2))));
}

void Act(PlayDriver& driver, std::string_view line) {
  // Cuts the words off the front of `line`, so that "until scene Main" leaves "Main" for the call.
  // A line with the words alone is an error.
  const auto withArgument = [&](std::string_view words) {
    if (line == words) throw ArgumentError(fmt::format("\"{}\" needs an argument", words));
    return TakeWords(line, words);
  };
  // These must match exactly: "pause now" falls through to the unknown command.
  if (line == "release") return driver.Release();
  if (line == "back") return driver.Back();
  if (line == "pause") return driver.SetPaused(true);
  if (line == "resume") return driver.SetPaused(false);
  if (withArgument("wait")) return driver.Wait(ParseSeconds(line));
  if (withArgument("until scene")) return driver.UntilScene(line);
  if (withArgument("until visible")) return driver.UntilVisible(std::string(line));
  if (withArgument("tap")) return driver.Tap(std::string(line));
  if (withArgument("press")) return driver.Press(std::string(line));
  if (withArgument("move")) return driver.Move(std::string(line));
  if (withArgument("drag")) return Drag(driver, line);
  if (withArgument("type")) return driver.Type(line);
  if (withArgument("shot")) return driver.Shot(line);
  throw ArgumentError(fmt::format("Unknown command: {}", line));
}

/// The members that follow "ok" in the reply.
std::string Answer(PlayDriver& driver, std::string_view line) {
  if (auto answer = Inspect(line)) return *std::move(answer);
  Act(driver, line);
  return "";
}

}  // namespace

Reply RunCommand(PlayDriver& driver, std::string_view line) {
  try {
    // What Answer returns goes directly after `true`, so it must be empty or begin with a comma.
    return {true, fmt::format(R"({{"ok":true{}}})", Answer(driver, Trimmed(line)))};
  } catch (const std::exception& error) {
    return {false, fmt::format(R"({{"ok":false,"error":{}}})", JsonQuoted(error.what()))};
  }
}

}  // namespace rq
