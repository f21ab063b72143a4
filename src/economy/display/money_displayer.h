#pragma once

#include "economy/money/money_transaction.h"
#include "ui/effects/emission_and_fly_effect_ui.h"

namespace rq::MoneyDisplayerSystem {

/// The on-screen counter of one currency. To show a reward, add the money and ask for a plus effect in the same frame:
/// the counter then rises as the cells land instead of jumping.
class MoneyDisplayer final : public Component {
 public:
  void Describe(Fields& fields) override;

  /// What it shows, which lags behind the real amount during an effect.
  const Decimal& AnimateAmount() const { return currentAnimateAmount; }
  void SetAnimateAmount(const Decimal& amount);
  void PlusAnimationAmount(const Decimal& amount) { SetAnimateAmount(currentAnimateAmount + amount); }

  /// Flies an amount in from an object on a canvas, or from a world point that a camera sees. An amount of zero or less
  /// does nothing, and `onFinished` is not called.
  void ShowPlusEffect(Ref<GameObject> emissionPoint, const Decimal& amountPlussed, Action onFinished = {});
  void ShowPlusEffect(Ref<Camera> camera, Vec3 emissionPoint, const Decimal& amountPlussed, Action onFinished = {});
  /// The same for whatever it does not show yet.
  void ShowPlusEffect(Ref<GameObject> emissionPoint, Action onFinished = {});
  void ShowPlusEffect(Ref<Camera> camera, Vec3 emissionPoint, Action onFinished = {});

  /// Holds the counter while the caller plays an effect of its own. The real amount shows when the last has ended.
  void BeginCustomPlusEffect();
  void EndCustomPlusEffect();

 private:
  void Start() override;
  void OnEnable() override;

  Decimal RealAmount() const;
  void ShowRealAmount();
  void OnTransaction(const DataSystem::Money::MoneyTransactionData& transaction);
  Timeline ShowUnlessEffectFollows();
  void OnPlusEffectFinished();

  DataSystem::Money::MoneyType moneyType = DataSystem::Money::MoneyType::Coin;
  Ref<Text> textAmount;
  bool useAbbreviated = false;
  Ref<Norvo::UI::EmissionAndFlyEffectUI> emissionAndFlyEffect;  ///< Without one it never animates.
  Ref<GameObject> destFlyPoint;

  Decimal currentAnimateAmount;
  bool isBehind = false;  ///< A transaction has come that neither the label nor an effect has taken up.
  int countPlusEffectPlaying = 0;
};

}  // namespace rq::MoneyDisplayerSystem
