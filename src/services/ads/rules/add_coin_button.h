#pragma once

#include "engine/scene/component.h"

namespace rq {

class Button;
class Text;
namespace MoneyDisplayerSystem {
class MoneyDisplayer;
}

/// Pays a few coins for a rewarded advertisement that is watched to its end.
class AddCoinButton final : public Component {
 public:
  void ButtonAddCoin_OnClick();

  void Describe(Fields& fields) override;

 private:
  void Start() override;

  Ref<Button> buttonAddCoint;
  Ref<Text> coinText;
  int coinBonus = 0;
  std::string whereCoin;
  Ref<MoneyDisplayerSystem::MoneyDisplayer> coinDisplayer;  ///< Where the coins fly, if anywhere.
};

}  // namespace rq
