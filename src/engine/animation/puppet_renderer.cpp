/*
 * Draws the puppet on the same object in world space, or nothing if there is none.
 */
#include "engine/animation/puppet_renderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/animation/puppet.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"

namespace rq {

void PuppetRenderer::Describe(Fields& fields) {
  Drawable::Describe(fields);
  fields("color", color);
  fields("pivot", pivot);
}

void PuppetRenderer::Draw(DrawList& list) {
  const Mat4 toWorld = glm::scale(GetTransform().Matrix(), Vec3(1 / Camera::kDesignPixelsPerUnit));
  if (const Ref<Puppet> puppet = GetComponent<Puppet>()) {
    // The translation is applied before the scale in toWorld, so the pivot can stay in design
    // pixels.
    puppet->Draw(list, {color}, glm::translate(toWorld, Vec3(-pivot, 0)));
  }
}

}  // namespace rq
