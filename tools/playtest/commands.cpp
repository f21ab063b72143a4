#include "playtest/commands.h"

#include <vector>

#include <fmt/format.h>
#include <utf8cpp/utf8.h>

#include "base/chars.h"
#include "base/errors.h"
#include "base/log.h"
#include "engine/gui/pointer_query.h"
#include "engine/render/offscreen.h"
#include "engine/scene/scenes.h"

namespace rq {
namespace {

constexpr std::string_view kSpace = " \t\r\n";
constexpr double kLongestWait = 1e7;

std::string Quoted(std::string_view text) {
  std::string quoted = "\"";
  for (const char byte : utf8::replace_invalid(text)) {
    if (byte == '"' || byte == '\\') quoted += '\\';
    if (static_cast<unsigned char>(byte) < ' ') {
      quoted += fmt::format("\\u{:04x}", static_cast<int>(byte));
    } else {
      quoted += byte;
    }
  }
  return quoted + '"';
}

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

std::string ObjectJson(GameObject& object) {
  std::vector<std::string> components;
  for (const auto& component : object.Components()) {
    components.push_back(Quoted(ClassNameOf(*component)));
  }
  const Vec2 pixel = FlipVertically(ScreenPointOf(object));
  const std::string text = PlayDriver::TextOf(object);
  return fmt::format(R"({{"path":{},"x":{},"y":{},"components":[{}]{}}})", Quoted(object.Path()), std::lround(pixel.x),
                     std::lround(pixel.y), fmt::join(components, ","), text.empty() ? "" : ",\"text\":" + Quoted(text));
}

std::string Tree() {
  std::vector<std::string> objects;
  for (GameObject* object : AllObjects(Include::ActiveOnly)) objects.push_back(ObjectJson(*object));
  return fmt::format(R"(,"scene":{},"objects":[{}])", Quoted(Scenes::ActiveName()), fmt::join(objects, ","));
}

std::string Where(std::string_view target) {
  const auto point = PlayDriver::ReachablePoint(std::string(target));
  if (!point) throw Error(fmt::format("Nothing of {} can be pressed now", target));
  const Vec2 pixel = FlipVertically(*point);
  return fmt::format(R"(,"x":{},"y":{})", std::lround(pixel.x), std::lround(pixel.y));
}

std::string Stats() {
  return fmt::format(R"(,"frames":{},"objects":{},"draw_calls":{},"exceptions":{})", Time::FrameCount(),
                     World::ObjectCount(), Offscreen::DrawCalls(), Log::Count(Log::Level::Exception));
}

void Act(PlayDriver& driver, std::string_view line) {
  const auto withArgument = [&](std::string_view words) {
    if (line == words) throw ArgumentError(fmt::format("\"{}\" needs an argument", words));
    return TakeWords(line, words);
  };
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
  if (line == "tree") return Tree();
  if (line == "stats") return Stats();
  if (TakeWords(line, "where")) return Where(line);
  Act(driver, line);
  return "";
}

}  // namespace

Reply RunCommand(PlayDriver& driver, std::string_view line) {
  try {
    return {true, fmt::format(R"({{"ok":true{}}})", Answer(driver, Trimmed(line)))};
  } catch (const std::exception& error) {
    return {false, fmt::format(R"({{"ok":false,"error":{}}})", Quoted(error.what()))};
  }
}

std::string_view Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(kSpace);
  return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

bool TakeWords(std::string_view& line, std::string_view words) {
  if (!line.starts_with(words) || line.find_first_of(kSpace, words.size()) != words.size()) return false;
  line = Trimmed(line.substr(words.size()));
  return true;
}

}  // namespace rq
