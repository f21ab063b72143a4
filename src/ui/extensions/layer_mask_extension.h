#pragma once

#include <string_view>

#include "engine/scene/layer.h"

/// A layer number counts modulo 32, and a name that nothing has used counts as -1, which is bit 31.
namespace rq::LayerMaskExtension {

inline LayerMask MaskOf(int layer) { return {1U << (layer & 31)}; }

inline LayerMask MaskOf(std::string_view layerName) {
  for (const Layer layer : Layer::Known()) {
    if (layer.Name() == layerName) return LayerMask::Of(layer);
  }
  return MaskOf(-1);
}

/// Whether `combined` has every layer of `mask`.
inline bool IsLayerMaskInLayerMask(LayerMask mask, LayerMask combined) { return (mask | combined) == combined; }
inline bool IsLayerInLayerMask(int layer, LayerMask combined) {
  return IsLayerMaskInLayerMask(MaskOf(layer), combined);
}
inline bool IsLayerNameInLayerMask(std::string_view layerName, LayerMask combined) {
  return IsLayerMaskInLayerMask(MaskOf(layerName), combined);
}

/// `combined` with the given layers added.
inline LayerMask CombineLayerMaskWithLayerMask(LayerMask mask, LayerMask combined) { return mask | combined; }
inline LayerMask CombineLayerWithLayerMask(int layer, LayerMask combined) { return MaskOf(layer) | combined; }
inline LayerMask CombineLayerNameWithLayerMask(std::string_view layerName, LayerMask combined) {
  return MaskOf(layerName) | combined;
}

}  // namespace rq::LayerMaskExtension
