#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/render/drawable.h"

namespace rq {

class SpriteMask;

/// The enabled drawables of one frame, in the order in which they are drawn.
class DrawQueue {
 public:
  /// Takes stock of the scene. What it finds is good for this frame only.
  void Gather();
  /// Draws what the camera sees or, without one, the overlays. A drawable that throws is logged.
  void Draw(const Camera* camera, DrawList& list) const { DrawGroup(nullptr, camera, list); }

 private:
  struct Entry {
    auto operator<=>(const Entry&) const = default;

    const Drawable* group;  ///< The nearest above it, so that a group's members lie together.
    SortingLayer layer;
    int order;
    float nearness;
    std::uint64_t serial;
    Drawable* drawable;
    bool isGroup;
  };

  /// The sorting group on that object or the nearest above it.
  const Drawable* GroupAt(const GameObject* object) const;
  void DrawGroup(const Drawable* group, const Camera* camera, DrawList& list) const;
  void DrawOne(const Entry& entry, DrawList& list) const;

  std::vector<Entry> entries;
  std::vector<std::pair<const GameObject*, const Drawable*>> groups;  ///< Sorted.
  std::vector<std::pair<const Drawable*, const SpriteMask*>> masks;   ///< Each with its group.
};

}  // namespace rq
