#pragma once

#include <string>

#include "engine/scene/component.h"

namespace rq::QuendleIQTest {

enum class QuendleAnimation { Idle, Eat, Cough, Talk, JumpScale, Die };
enum class QuendleSkin { Default, Glass, Knife };

}  // namespace rq::QuendleIQTest

namespace rq::Quendle {

using QuendleIQTest::QuendleAnimation;
using QuendleIQTest::QuendleSkin;

/// Directs the `Puppet` on its object, also while that is hidden.
class QuendlePuppetAnimation final : public Component {
 public:
  /// The one that woke last.
  static inline Ref<QuendlePuppetAnimation> instance;

  void Describe(Fields& fields) override;

  void SetSkinQuendle(QuendleSkin skin);
  /// Without `loop`, he goes back to idling afterwards. From `Die` he never does.
  void SetAnimQuendle(QuendleAnimation animation, bool loop);
  /// He talks alike after a right and a wrong answer.
  void QuendleTalk(bool /*resultQuestion*/, bool loop) { SetAnimQuendle(QuendleAnimation::Talk, loop); }

 private:
  void Awake() override;

  std::string idleAnim = "Idle";
  std::string talkAnim = "Talk";
  std::string eatAnim = "Eat";
  std::string coughAnim = "Cough";
  std::string JumpScareAnim = "JumpScare_Idle";
  std::string dieAnim = "Die";
  std::string defaultSkin = "default";
  std::string glassSkin = "glass";
  std::string knifeSkin = "knife";
  std::string purpleSkin = "purple";
  bool hideAfterInit = false;
};

}  // namespace rq::Quendle
