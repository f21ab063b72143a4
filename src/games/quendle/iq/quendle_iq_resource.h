#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/scene/ref.h"

namespace rq::QuendleIQTest {

namespace GameDataTable {
struct QuendleQuestionRow;
class QuendleQuestionTable;
}  // namespace GameDataTable

using Question = std::shared_ptr<const GameDataTable::QuendleQuestionRow>;

/// The quiz's part of `QuendleResource`.
class QuendleIQResource final : public Asset {
 public:
  static constexpr int kLongList = 14;
  static constexpr int kShortList = 9;

  static Ref<QuendleIQResource> Instance();

  void Describe(Fields& fields) override;
  void AfterRead() override;

  /// The points that win at the saved difficulty.
  int PointsTarget() const;

  /// Draws the long list, or for any other count the short one: branch by branch, and in each the easy questions first.
  /// Throws `OutOfRangeError` when the table has too few of a difficulty.
  std::vector<Question> QuestionRowList(int count) const;

  Ref<GameDataTable::QuendleQuestionTable> questionTable;
  std::vector<int> questMaxPoint;  ///< By difficulty; the last holds for all beyond it.
  std::string introduceText;
};

}  // namespace rq::QuendleIQTest
