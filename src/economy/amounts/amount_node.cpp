/*
 * Moves amounts in and out of save nodes, choosing the node's getter or setter by kind.
 */
#include "economy/amounts/amount_node.h"

namespace rq::GameItemSystem {

Amount ReadAmount(const SGNode& node, AmountType type) {
  if (type == AmountType::Long) return node.GetLong();
  if (type == AmountType::Decimal) return node.GetDecimal();
  if (type == AmountType::BigInt) return node.GetBigInt();
  RejectAmountType(type);
}

void WriteAmount(SGNode& node, const Amount& amount) {
  if (amount.Type() == AmountType::Long) return node.SetLong(amount.ToLong());
  if (amount.Type() == AmountType::Decimal) return node.SetDecimal(amount.ToDecimal());
  // Only a big integer is left here, because `Type` yields just the three kinds.
  node.SetBigInt(amount.ToBigInt());
}

}  // namespace rq::GameItemSystem
