/*
 * Answers one-line questions about the running game with JSON put together as text. `InspectReply`
 * trims the line, `Inspect` picks a helper by the first words, and the helper returns members that
 * start with a comma, ready to follow "ok":true. A helper without an answer throws, and
 * `InspectReply` turns the exception into the "ok":false reply. Points are handled from the bottom
 * left and flipped to the top left when written out.
 */
#include "engine/inspect/inspection.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include <fmt/format.h>
#include <utf8cpp/utf8.h>

#include "base/errors.h"
#include "base/log.h"
#include "engine/gui/pointer_query.h"
#include "engine/host/application.h"
#include "engine/host/screen.h"
#include "engine/inspect/fields_json.h"
#include "engine/render/camera.h"
#include "engine/render/offscreen.h"
#include "engine/render/text_block.h"
#include "engine/scene/scenes.h"

namespace rq {
namespace {

constexpr std::string_view kSpace = " \t\r\n";

// The members come without braces, so a caller can set them in an object of its own. On a screen
// 960 high, the point (10.4, 900) gives "x":10,"y":60.
std::string PixelJson(Vec2 point) {
  const Vec2 pixel = FlipVertically(point);
  return fmt::format(R"("x":{},"y":{})", std::lround(pixel.x), std::lround(pixel.y));
}

std::string ObjectJson(GameObject& object) {
  std::vector<std::string> components;
  for (const auto& component : object.Components()) components.push_back(JsonQuoted(ClassNameOf(*component)));
  const std::string text = TextOf(object);
  return fmt::format(R"({{"path":{},{},"components":[{}]{}}})", JsonQuoted(object.Path()),
                     PixelJson(ScreenPointOf(object)), fmt::join(components, ","),
                     text.empty() ? "" : ",\"text\":" + JsonQuoted(text));
}

std::string Tree() {
  std::vector<std::string> objects;
  for (GameObject* object : AllObjects(Include::ActiveOnly)) objects.push_back(ObjectJson(*object));
  const Vec2 size = Screen::Size();
  return fmt::format(R"(,"scene":{},"width":{},"height":{},"objects":[{}])", JsonQuoted(Scenes::ActiveName()),
                     std::lround(size.x), std::lround(size.y), fmt::join(objects, ","));
}

std::string Where(std::string_view target) {
  const auto point = ReachablePoint(std::string(target));
  if (!point) throw Error(fmt::format("Nothing of {} can be pressed now", target));
  return "," + PixelJson(*point);
}

// When no object fits, the list is empty; unlike `Where`, that is not an error.
std::string FieldsOf(std::string_view target) {
  std::vector<std::string> objects;
  for (const auto& object : Target(std::string(target)).Objects(Include::Inactive)) {
    const Vec3 world = object->transform.Position();
    const Vec3 up = object->transform.Up();
    const std::string text = TextOf(*object);
    objects.push_back(fmt::format(R"({{"path":{},"active":{},{},"world":[{},{},{}],"up":[{},{}],"components":{}{}}})",
                                  JsonQuoted(object->Path()), object->IsActive(), PixelJson(ScreenPointOf(*object)),
                                  world.x, world.y, world.z, up.x, up.y, ComponentsJson(*object),
                                  text.empty() ? "" : ",\"text\":" + JsonQuoted(text)));
  }
  return fmt::format(R"(,"objects":[{}])", fmt::join(objects, ","));
}

std::string PixelOfWorld(std::string_view point) {
  Vec2 world;
  int length = 0;
  const std::string text(point);
  const auto camera = Camera::Main();
  // `%n` stores how many characters were read but is not counted in the result, so a full match
  // returns 2. Comparing that length with the text's refuses a tail, as in "1,2x". The sum is not
  // finite when either number is not, so one test covers both.
  if (std::sscanf(text.c_str(), "%f ,%f%n", &world.x, &world.y, &length) != 2 || length != std::ssize(text) ||
      !std::isfinite(world.x + world.y) || !camera) {
    throw ArgumentError("Expected: pixel X,Y of the world, with a main camera");
  }
  return "," + PixelJson(Vec2(camera->WorldToScreenPoint(Vec3(world, 0))));
}

std::string Stats() {
  return fmt::format(R"(,"frames":{},"objects":{},"draw_calls":{},"exceptions":{})", Time::FrameCount(),
                     World::ObjectCount(), Offscreen::DrawCalls(), Log::Count(Log::Level::Exception));
}

}  // namespace

// A fixed point is passed on without asking what lies there. Among objects, the first in tree
// order that can be pressed wins, so a covered one does not hide a free one after it.
std::optional<Vec2> ReachablePoint(const Target& target) {
  if (target.FixedPoint()) return target.FixedPoint();
  if (Application::IsPaused()) return std::nullopt;
  for (const auto object : target.ActiveObjects()) {
    const Vec2 point = ScreenPointOf(*object);
    if (IsPressable(*object, point)) return point;
  }
  return std::nullopt;
}

Vec2 PointOf(const Target& target) {
  if (target.FixedPoint()) return *target.FixedPoint();
  const auto objects = target.ActiveObjects();
  if (objects.empty()) {
    throw Error(fmt::format("{} is not visible in the scene \"{}\"", target.Description(), Scenes::ActiveName()));
  }
  return ScreenPointOf(*objects.front());
}

std::string TextOf(const GameObject& object) {
  const auto* text = object.TryComponent<TextBlock>();
  return text ? text->ShownText() : "";
}

// `TakeWords` shortens `query` only when it succeeds, so each test sees the whole question until
// one fits.
std::optional<std::string> Inspect(std::string_view query) {
  if (query == "tree") return Tree();
  if (query == "stats") return Stats();
  if (TakeWords(query, "where")) return Where(query);
  if (TakeWords(query, "fields")) return FieldsOf(query);
  if (TakeWords(query, "pixel")) return PixelOfWorld(query);
  return std::nullopt;
}

std::string InspectReply(std::string_view query) {
  try {
    const auto answer = Inspect(Trimmed(query));
    if (!answer) throw ArgumentError(fmt::format("Unknown question: {}", Trimmed(query)));
    return fmt::format(R"({{"ok":true{}}})", *answer);
  } catch (const std::exception& error) {
    return fmt::format(R"({{"ok":false,"error":{}}})", JsonQuoted(error.what()));
  }
}

std::string JsonQuoted(std::string_view text) {
  std::string quoted = "\"";
  for (const char byte : utf8::replace_invalid(text)) {
    if (byte == '"' || byte == '\\') quoted += '\\';
    // Where `char` is signed, the bytes of a multi-byte character are negative and would pass for
    // control characters without the cast. Escaping line breaks here keeps a reply on one line.
    if (static_cast<unsigned char>(byte) < ' ') {
      quoted += fmt::format("\\u{:04x}", static_cast<int>(byte));
    } else {
      quoted += byte;
    }
  }
  return quoted + '"';
}

// The result points into `text`, which has to outlive it.
std::string_view Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(kSpace);
  return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

bool TakeWords(std::string_view& line, std::string_view words) {
  // The first space from the end of the words on must come right behind them: "where /Canvas" has
  // it at 5 and leaves "/Canvas", while "whereabouts x" has it at 11 and is refused. A line that
  // ends with the words is refused too.
  if (!line.starts_with(words) || line.find_first_of(kSpace, words.size()) != words.size()) return false;
  line = Trimmed(line.substr(words.size()));
  return true;
}

}  // namespace rq
