#pragma once

#include <string>

#include "base/data.h"
#include "engine/scene/game_object.h"

namespace rq {

/// The value as JSON: scalars as strings, and a link as what it names, an object's path (with ":Class" for one of its
/// components) or an asset's file, or null once it names nothing.
std::string DataJson(const Data& value);

/// The object's components as a JSON list of {"class", "enabled", "fields"}, the fields as their descriptions write
/// them.
std::string ComponentsJson(GameObject& object);

}  // namespace rq
