#pragma once

#include "engine/gui/pointer_query.h"
#include "engine/render/camera.h"

namespace rq::Rovat {

/// The point of the world plane that the main camera shows under an object of the UI.
inline Vec3 WorldPointUnder(const GameObject& uiPoint) {
  return {Camera::Main()->ScreenToWorld(ScreenPointOf(uiPoint)), 0};
}

}  // namespace rq::Rovat
