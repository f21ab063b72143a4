#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "economy/amounts/amount.h"

namespace rq::GameItemSystem {

/// The children of an item's save node, and the members of its JSON object.
namespace GameItemDataField {

inline constexpr std::string_view id = "id";
inline constexpr std::string_view amount = "amount";
inline constexpr std::string_view nftId = "nftId";

}  // namespace GameItemDataField

/// Some of one item, in memory. Its amount keeps the kind that it was made with; a failed operation leaves it as it
/// was.
class GameItemData {
 public:
  explicit GameItemData(GameItemSystem::AmountType amountType, std::string id = "")
      : id(std::move(id)), amountType(amountType) {}
  virtual ~GameItemData() = default;

  GameItemSystem::AmountType AmountType() const { return amountType; }
  /// Absent until it is set.
  const std::optional<Amount>& AmountObj() const { return amountObj; }
  /// The amount in its own kind, zero while it is absent.
  Amount AmountOrZero() const { return amountObj.value_or(0).To(amountType); }
  std::int64_t AmountLong() const { return AmountOrZero().ToLong(); }
  Decimal AmountDecimal() const { return AmountOrZero().ToDecimal(); }
  BigInt AmountBigInt() const { return AmountOrZero().ToBigInt(); }
  void SetAmount(const Amount& amount) { amountObj = amount.To(amountType); }

  /// Each follows `AmountCalculator`.
  virtual void PlusAmount(const Amount& operand);
  virtual void MinusAmount(const Amount& operand);
  virtual void MultiAmount(const Amount& multiplier, RoundType roundType);
  virtual void DivideAmount(const Amount& divisor, RoundType roundType);

  std::string id;
  std::string nftId;  ///< The key of its inventory entry; empty for a singleton item.

 private:
  GameItemSystem::AmountType amountType;
  std::optional<Amount> amountObj;
};

using GameItemPointer = std::shared_ptr<GameItemData>;
using GameItemList = std::vector<GameItemPointer>;

}  // namespace rq::GameItemSystem
