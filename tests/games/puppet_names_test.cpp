// The clips and skins that the mini-games ask of the two puppets by name.

#include <set>

#include "engine/animation/puppet.h"
#include "engine/assets/assets.h"
#include "games/quendle/common/install.h"
#include "games/quendle/common/quendle_puppet_animation.h"
#include "games/rovat/crazy/rovat_crazy_character.h"
#include "games/rovat/feeding/rovat_feeding_character.h"
#include "support/engine_test.h"

namespace rq {
namespace {

using Quendle::QuendleAnimation;
using Quendle::QuendlePuppetAnimation;
using Quendle::QuendleSkin;

class PuppetNames : public EngineTest {
 protected:
  void SetUp() override { Launch(InstallQuendleCommon); }
};

// The names are constants that compile whether or not the rig has such clips, so each is asked of
// the loaded rig, where an unknown one is expected to throw.
TEST_F(PuppetNames, RovatHasEveryClipThatHisModesPlay) {
  const Ref<PuppetRig> rig = Assets::Load<PuppetRig>("puppets/rovat.yaml");
  for (const std::string_view name :
       {Rovat::CharacterBase::ANIM_NAME_idle, Rovat::CharacterBase::ANIM_NAME_talk,
        Rovat::CharacterBase::ANIM_NAME_angry_talk, RovatCrazy::RovatCrazyCharacter::ANIM_NAME_angry_idle,
        RovatCrazy::RovatCrazyCharacter::ANIM_NAME_eat_medicine, RovatFeeding::RovatFeedingCharacter::ANIM_NAME_eat}) {
    EXPECT_NO_THROW(rig->ClipNamed(name)) << name;
  }
}

TEST_F(PuppetNames, QuendleHasADistinctClipForEachAnimationAndASkinForEachSkin) {
  LoadScene("objects: [{name: Quendle, template: templates/characters/quendle.yaml, QuendlePuppetAnimation: {}}]");
  const auto director = Find<QuendlePuppetAnimation>("Quendle");
  const auto puppet = Find<Puppet>("Quendle");

  // A set shows whether two animations share a clip: the repeat would leave five entries instead
  // of six. The name is read after each call, before the next one replaces it.
  std::set<std::string> clips;
  for (const QuendleAnimation animation :
       {QuendleAnimation::Idle, QuendleAnimation::Eat, QuendleAnimation::Cough, QuendleAnimation::Talk,
        QuendleAnimation::JumpScale, QuendleAnimation::Die}) {
    director->SetAnimQuendle(animation, true);
    clips.insert(puppet->Animation());
  }
  EXPECT_EQ(clips.size(), 6);

  std::set<std::string> skins;
  // Default comes last, so it has to be reached from another skin and cannot pass merely by being
  // the one worn at the start.
  for (const QuendleSkin skin : {QuendleSkin::Glass, QuendleSkin::Knife, QuendleSkin::Default}) {
    director->SetSkinQuendle(skin);
    skins.insert(puppet->Skin());
  }
  EXPECT_EQ(skins.size(), 3);
  // Asked of the puppet by name, as this skin is not among those set through the director above.
  EXPECT_NO_THROW(puppet->SetSkin("purple")) << "the angry double's";
}

}  // namespace
}  // namespace rq
