#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rq {

/// One of at most 32 groups of objects that cameras and physics tell apart. A name gets its number on first use.
class Layer {
 public:
  /// The layer "Default".
  Layer() = default;
  static Layer Named(std::string_view name);
  /// Every layer named so far.
  static std::vector<Layer> Known();

  const std::string& Name() const;
  int Index() const { return index; }

  friend bool operator==(Layer, Layer) = default;

 private:
  std::uint8_t index = 0;
};

/// A set of layers. In data: `all`, a name, or a list of names.
struct LayerMask {
  static constexpr LayerMask All() { return {~0U}; }
  static LayerMask Of(Layer layer) { return {1U << layer.Index()}; }
  static LayerMask Of(std::string_view name) { return Of(Layer::Named(name)); }

  bool Contains(Layer layer) const { return (bits & Of(layer).bits) != 0; }

  friend LayerMask operator|(LayerMask left, LayerMask right) { return {left.bits | right.bits}; }
  friend bool operator==(LayerMask, LayerMask) = default;

  std::uint32_t bits = 0;
};

}  // namespace rq
