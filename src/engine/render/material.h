#pragma once

#include <map>
#include <string>
#include <string_view>

#include <boost/describe/enum.hpp>

#include "engine/assets/asset.h"

namespace rq {

class Sprite;

/// How a picture's colours reach the screen: as they are, drained by the float "_EffectAmount" (0 to 1), or added to
/// what lies below.
BOOST_DEFINE_ENUM_CLASS(Shader, Normal, Gray, Additive)

/// A shader with its parameters. All that share a material change with it.
class Material final : public Asset {
 public:
  static constexpr std::string_view kEffectAmount = "_EffectAmount";

  /// A material that belongs to no file; its maker destroys it.
  static Ref<Material> Create(Shader shader);
  /// A copy that belongs to no file; its maker destroys it.
  Ref<Material> Copy() const;

  void Describe(Fields& fields) override;

  /// 0 for a name that was never set.
  float GetFloat(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  /// From 0, the picture's own colours, to 1.
  float GrayAmount() const { return shader == Shader::Gray ? GetFloat(kEffectAmount) : 0; }

  Shader shader = Shader::Normal;
  Ref<Sprite> mainTexture;    ///< The picture of lines and particles that name none of their own.
  Vec2 mainTextureOffset{0};  ///< Slides the picture, which repeats; 1 is its whole width or height.

 private:
  std::map<std::string, float, std::less<>> floats;
};

}  // namespace rq
