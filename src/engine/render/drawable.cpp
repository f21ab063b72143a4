/*
 * Gives each drawable a serial that settles the draw order between equals, and tests its object's
 * layer against a camera's culling mask.
 */
#include "engine/render/drawable.h"

#include <atomic>

#include "engine/render/camera.h"

namespace rq {
namespace {

std::atomic<std::uint64_t> drawablesMade = 0;

}  // namespace

Drawable::Drawable() : serial(drawablesMade++) {}

// Delegates, so that a group takes a serial too.
Drawable::Drawable(AsGroup) : Drawable() { isGroup = true; }

void Drawable::Describe(Fields& fields) {
  fields("sortingLayer", sortingLayer);
  fields("sortingOrder", sortingOrder);
  fields("maskInteraction", maskInteraction);
}

bool Drawable::IsSeenBy(const Camera& camera) const { return camera.cullingMask.Contains(Object().layer); }

}  // namespace rq
