/*
 * Makes and copies materials and keeps their float parameters by name.
 */
#include "engine/render/material.h"

#include "engine/assets/assets.h"
#include "engine/render/sprite.h"

namespace rq {

Ref<Material> Material::Create(Shader shader) {
  const Ref<Material> material = Assets::Create<Material>();
  material->shader = shader;
  return material;
}

// A new member must be added here and in `Describe`, or copies lose it. The floats are duplicated,
// so setting one on the copy leaves the source alone.
Ref<Material> Material::Copy() const {
  const Ref<Material> copy = Create(shader);
  copy->mainTexture = mainTexture;
  copy->mainTextureOffset = mainTextureOffset;
  copy->floats = floats;
  return copy;
}

void Material::Describe(Fields& fields) {
  fields("shader", shader);
  fields("mainTexture", mainTexture);
  fields("mainTextureOffset", mainTextureOffset);
  fields("floats", floats);
}

float Material::GetFloat(std::string_view name) const {
  // The map's transparent comparison finds a `string_view` without building a string.
  const auto found = floats.find(name);
  return found == floats.end() ? 0 : found->second;
}

void Material::SetFloat(std::string_view name, float value) { floats[std::string(name)] = value; }

}  // namespace rq
