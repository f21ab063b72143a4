#pragma once

#include "engine/render/line_renderer.h"
#include "engine/render/material.h"

namespace rq {

/// Makes a line's texture run along it.
class LaserMaterialOffset final : public Component {
 public:
  void Describe(Fields& fields) override {
    fields("laser", laser);
    fields("offsetSpeed", offsetSpeed);
    fields("use", use);
  }

  bool use = false;

 private:
  void Update() override {
    if (!use) return;
    laser->OwnMaterial().mainTextureOffset = {laserTextureOffset, 0};
    laserTextureOffset -= Time::Delta() * offsetSpeed;
  }

  Ref<LineRenderer> laser;
  float offsetSpeed = 10;  ///< Texture widths per second.
  float laserTextureOffset = 0;
};

}  // namespace rq
