/*
 * Turns a description into either a fixed point, settled once in the constructor, or a search that
 * `Objects` runs afresh on each call. The search takes the text before the first "." or "[" as a
 * component's class and follows the rest through fields; if no component has that class, it
 * compares the whole text with the ends of object paths. The fields are walked as `Data` values:
 * `ObjectAfter` cuts off one step at a time and `Pick` applies it, opening links on the way.
 */
#include "engine/inspect/target.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include <fmt/format.h>

#include "base/errors.h"
#include "engine/assets/types.h"
#include "engine/host/screen.h"
#include "engine/scene/world.h"

namespace rq {
namespace {

std::optional<Vec2> ParsePixel(const std::string& text) {
  Vec2 pixel;
  int length = 0;
  if (std::sscanf(text.c_str(), "%f ,%f%n", &pixel.x, &pixel.y, &length) != 2) return std::nullopt;
  if (length != std::ssize(text) || !std::isfinite(pixel.x + pixel.y)) return std::nullopt;
  return pixel;
}

Entity* Follow(const Data& link) { return Handle::FromBits(link.Target()).Resolve(); }

/// The entry that ".name" or "[index]" picks; null while there is none.
Data Pick(const Data& value, std::string_view step) {
  // Null stays null for the remaining steps, so a wrong field name behind an unset link is not
  // reported until the link is set.
  if (value.Is(Data::Kind::Null)) return {};
  // A link is opened by writing out the fields of what it points to, and the same step is then
  // applied to those.
  if (value.Is(Data::Kind::Link)) return Follow(value) ? Pick(Fields::Write(*Follow(value)), step) : Data();
  if (step.starts_with('.')) {
    if (const Data* field = value.Find(step.substr(1))) return *field;
    throw ArgumentError(fmt::format("There is no field {}", step.substr(1)));
  }
  size_t index = 0;
  const auto [end, error] = std::from_chars(step.data() + 1, step.data() + step.size(), index);
  // Exactly "]" must remain after the digits, so "[2", "[x]" and "[-1]" throw. A sound index past
  // the end gives null instead, as the list may still grow.
  if (error != std::errc() || std::string_view(end, step.data() + step.size()) != "]" || !value.Is(Data::Kind::List)) {
    throw ArgumentError(fmt::format("{} is not an index into a list", step));
  }
  return index < value.Items().size() ? value.Items()[index] : Data();
}

/// The object that `steps`, such as ".listDish[2]", lead to; null while they lead nowhere.
GameObject* ObjectAfter(const Component& start, std::string_view steps) {
  // Starting from a link to the component itself lets the first step open its fields. Without
  // steps, the loop is skipped and the component's own object is the result.
  Data value = Data::Link(start.GetHandle().Bits());
  while (!steps.empty()) {
    // Searching from 1 passes over the step's own mark: ".listDish[2]" gives ".listDish", then
    // "[2]".
    const auto step = steps.substr(0, steps.find_first_of(".[", 1));
    value = Pick(value, step);
    steps.remove_prefix(step.size());
  }
  if (value.Is(Data::Kind::Null)) return nullptr;
  if (!value.Is(Data::Kind::Link)) throw ArgumentError("The field does not refer to an object");
  if (const auto* component = dynamic_cast<Component*>(Follow(value))) return &component->Object();
  return dynamic_cast<GameObject*>(Follow(value));
}

}  // namespace

Target::Target(std::string description) : description(std::move(description)) {
  // The parameter has been moved from by now, so the member has to be named through `this`.
  if (this->description.empty()) throw ArgumentError("A target is missing");
  if (const auto pixel = ParsePixel(this->description)) {
    // A finger cannot touch beside the screen.
    const Vec2 size = Screen::Size();
    if (pixel->x < 0 || pixel->y < 0 || pixel->x >= size.x || pixel->y >= size.y) {
      throw ArgumentError(fmt::format("The pixel {} is off the {} x {} screen", this->description, size.x, size.y));
    }
    point = FlipVertically(*pixel);
  }
}

Target::Target(Vec2 screenPoint)
    : description(fmt::format("{},{}", screenPoint.x, FlipVertically(screenPoint).y)), point(screenPoint) {}

std::vector<Ref<GameObject>> Target::Objects(Include include) const {
  std::vector<Ref<GameObject>> found;
  const auto keep = [&](GameObject* candidate) {
    if (candidate && (include == Include::Inactive || candidate->IsActive())) found.emplace_back(candidate);
  };
  if (object) {
    keep(object->Get());
    return found;
  }
  const auto className = std::string_view(description).substr(0, description.find_first_of(".["));
  const auto steps = std::string_view(description).substr(className.size());
  // With steps, an inactive owner may still refer to an active object, so all owners are searched
  // and `keep` filters what they lead to.
  const auto objects = AllObjects(steps.empty() ? include : Include::Inactive);
  bool isClass = false;
  for (const GameObject* owner : objects) {
    for (const auto& component : owner->Components()) {
      if (ClassNameOf(*component) != className) continue;
      // Set even if the fields lead nowhere yet, so that the text is not then tried as a path.
      isClass = true;
      keep(ObjectAfter(*component, steps));
    }
  }
  if (isClass) return found;
  for (GameObject* candidate : objects) {
    if (candidate->HasPathEnding(description)) keep(candidate);
  }
  return found;
}

std::string ClassNameOf(const Component& component) { return Types::NameOf(typeid(component)); }

// Its own inverse as long as the screen keeps its height: at 960, y 900 becomes 60 and 60 becomes
// 900.
Vec2 FlipVertically(Vec2 point) { return {point.x, Screen::Size().y - point.y}; }

std::vector<GameObject*> AllObjects(Include include) {
  std::vector<GameObject*> objects;
  for (const GameObject* holder : {&World::Scene(), &World::Kept()}) {
    holder->Search(include, [&](GameObject& object) {
      if (&object != holder) objects.push_back(&object);
      return false;
    });
  }
  return objects;
}

}  // namespace rq
