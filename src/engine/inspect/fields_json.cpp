/*
 * Writes an object's components as JSON text for inspection. ComponentsJson turns each component's
 * fields into Data and passes them to DataJson, which calls itself for lists and maps and leaves
 * links to LinkJson. Scalars come out as quoted text, numbers included.
 */
#include "engine/inspect/fields_json.h"

#include <vector>

#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/assets/fields.h"
#include "engine/inspect/inspection.h"
#include "engine/scene/component.h"

namespace rq {
namespace {

std::string LinkJson(const Data& link) {
  const Entity* target = Handle::FromBits(link.Target()).Resolve();
  // A link whose target no longer resolves becomes a bare null, not a quoted name.
  if (!target) return "null";
  const auto* component = dynamic_cast<const Component*>(target);
  const auto* object = component ? &component->Object() : dynamic_cast<const GameObject*>(target);
  std::string name = object ? object->Path() : "";
  if (component) name += ":" + ClassNameOf(*component);
  // An asset's file path replaces the scene path and class name. For a component the file is
  // looked up by its object.
  if (const std::string file = Assets::PathOf(object ? *object : *target); !file.empty()) name = file;
  return JsonQuoted(name);
}

}  // namespace

std::string DataJson(const Data& value) {
  std::vector<std::string> parts;
  if (value.Is(Data::Kind::Scalar)) return JsonQuoted(value.Text());
  if (value.Is(Data::Kind::Link)) return LinkJson(value);
  if (value.Is(Data::Kind::List)) {
    for (const Data& item : value.Items()) parts.push_back(DataJson(item));
    return fmt::format("[{}]", fmt::join(parts, ","));
  }
  if (value.Is(Data::Kind::Map)) {
    for (const Data& entry : value.Entries()) parts.push_back(JsonQuoted(entry.Key()) + ":" + DataJson(entry));
    // Doubled braces are literal ones to fmt, so the outer pairs print the map's own braces around
    // the joined entries.
    return fmt::format("{{{}}}", fmt::join(parts, ","));
  }
  return "null";
}

std::string ComponentsJson(GameObject& object) {
  std::vector<std::string> components;
  for (const auto& component : object.Components()) {
    components.push_back(fmt::format(R"({{"class":{},"enabled":{},"fields":{}}})", JsonQuoted(ClassNameOf(*component)),
                                     component->IsEnabled(), DataJson(Fields::Write(*component))));
  }
  return fmt::format("[{}]", fmt::join(components, ","));
}

}  // namespace rq
