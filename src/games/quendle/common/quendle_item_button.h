#pragma once

#include "engine/scene/component.h"
#include "games/quendle/common/quendle_enums.h"

namespace rq {
class Text;
namespace Norvo::AudioSystem {
class AudioAsset;
}
}  // namespace rq

namespace rq::Quendle::UI {

/// Sells one item, and shows what would pay for it: the player's own, else coins, else an advertisement.
class QuendleItemButton final : public Component {
 public:
  /// The one on that button.
  static QuendleItemButton& Of(const Component& button) { return *button.GetComponent<QuendleItemButton>(); }

  void Describe(Fields& fields) override;

  /// Takes the payment, then runs `effect` and refreshes the button. Coins that the save store refuses to take, and an
  /// advertisement that is not watched to its end, change nothing; the player is told of the first. Bind the effect to
  /// its owner, because it may come seconds later.
  void Purchase(Action effect);

  void UpdateUI();
  /// Marks an item whose effect lasts, for as long as it does.
  void ShowInUse(bool inUse) { markInUse->SetActive(inUse); }

  /// Raised after each effect.
  Event<> onUsed;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnCoinChange() { UpdateUI(); }
  void Apply(const Action& effect);

  QuendleItemEnum type = QuendleItemEnum::IqHint;
  Ref<GameObject> iconVideo;
  Ref<GameObject> markInUse;
  /// Each of these two is shown and hidden with its parent.
  Ref<Text> textPrice;
  Ref<Text> textAmount;
  Ref<Norvo::AudioSystem::AudioAsset> soundUsed;
};

}  // namespace rq::Quendle::UI
