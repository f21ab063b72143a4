/*
 * Hands out layer numbers as positions in one shared list of names, which only grows, so a number
 * keeps its name.
 */
#include "engine/scene/layer.h"

#include <algorithm>
#include <deque>

#include "base/errors.h"
#include "base/immortal.h"

namespace rq {
namespace {

struct Layers {
  // Appending to a deque leaves references to its elements valid, which `Name` relies on.
  std::deque<std::string> names{"Default"};
};

}  // namespace

Layer Layer::Named(std::string_view name) {
  auto& names = Immortal<Layers>().names;
  Layer layer;
  layer.index = static_cast<std::uint8_t>(std::ranges::find(names, name) - names.begin());
  // An unknown name gets the list's size as its index, so this stops a 33rd name, while known ones
  // still resolve.
  if (layer.index == 32) throw OutOfRangeError("There is no room for the layer " + std::string(name));
  if (layer.index == names.size()) names.emplace_back(name);
  return layer;
}

std::vector<Layer> Layer::Known() {
  std::vector<Layer> layers;
  for (const std::string& name : Immortal<Layers>().names) layers.push_back(Named(name));
  return layers;
}

const std::string& Layer::Name() const { return Immortal<Layers>().names[index]; }

}  // namespace rq
