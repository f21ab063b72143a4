/*
 * Does arithmetic on an item's amount in the item's own kind, whatever the kind of the operand.
 */
#include "economy/items/game_item_data.h"

#include "economy/amounts/amount_calculator.h"

namespace rq::GameItemSystem {

void GameItemData::PlusAmount(const Amount& operand) { amountObj = PlusIn(amountType, amountObj, operand); }

void GameItemData::MinusAmount(const Amount& operand) { amountObj = MinusIn(amountType, amountObj, operand); }

void GameItemData::MultiAmount(const Amount& multiplier, RoundType roundType) {
  // The lambda's parameter only carries the number type that selects the calculator. The
  // assignment happens after the calculation returns, so an exception leaves the old amount in
  // place.
  amountObj = WithAmountType(amountType, [&]<class Number>(Number) {
    return AmountCalculator<Number>::MultiObj(amountObj, multiplier, roundType);
  });
}

void GameItemData::DivideAmount(const Amount& divisor, RoundType roundType) {
  amountObj = WithAmountType(amountType, [&]<class Number>(Number) {
    return AmountCalculator<Number>::DivideObj(amountObj, divisor, roundType);
  });
}

}  // namespace rq::GameItemSystem
