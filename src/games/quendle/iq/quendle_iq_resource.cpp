/*
 * Supplies the quiz with its winning score and its questions. The score follows the saved
 * difficulty; the questions are drawn in fixed shares for each difficulty and then put in branch
 * order. PointsTarget relies on AfterRead having refused an empty score list.
 */
#include "games/quendle/iq/quendle_iq_resource.h"

#include <algorithm>

#include "games/quendle/common/quendle_resource.h"
#include "games/quendle/common/quendle_utility.h"
#include "games/quendle/iq/quendle_iq_mode_di.h"
#include "games/quendle/iq/quendle_question_table.h"

namespace rq::QuendleIQTest {
namespace {

struct Share {
  QuestionDifficulty difficulty;
  int inLongList;
  int inShortList;
};

// The shares must add up to kLongList and kShortList: 7 + 4 + 3 = 14 and 6 + 2 + 1 = 9.
constexpr Share kShares[] = {
    {QuestionDifficulty::Easy, 7, 6},
    {QuestionDifficulty::Medium, 4, 2},
    {QuestionDifficulty::Hard, 3, 1},
};

}  // namespace

Ref<QuendleIQResource> QuendleIQResource::Instance() {
  return Quendle::QuendleResource::Instance()->quendleIQTest.As<QuendleIQResource>();
}

void QuendleIQResource::Describe(Fields& fields) {
  fields("questionTable", questionTable);
  fields("questMaxPoint", questMaxPoint);
  fields("introduceText", introduceText);
}

void QuendleIQResource::AfterRead() {
  if (questMaxPoint.empty()) throw ArgumentError("questMaxPoint is empty");
}

// With three entries, a saved difficulty of 5 is clamped to index 2.
int QuendleIQResource::PointsTarget() const {
  const int last = static_cast<int>(questMaxPoint.size()) - 1;
  return questMaxPoint[std::clamp(QuendleIQModeDI::GetCurrentDifficult(), 0, last)];
}

// Rows of branch `none` are dropped after the draw, so they use up a share and can leave the list
// shorter than `count`. The stable sort keeps the order of kShares within each branch.
std::vector<Question> QuendleIQResource::QuestionRowList(int count) const {
  std::vector<Question> drawn;
  for (const Share& share : kShares) {
    std::vector<Question> pool;
    for (const auto& [id, row] : questionTable->DictRowI()) {
      if (row->questionDifficulty == share.difficulty) pool.push_back(row);
    }
    for (const Question& row : QuendleUtility::Draw(pool, count == kLongList ? share.inLongList : share.inShortList)) {
      if (row->questionBranch != QuestionBranch::none) drawn.push_back(row);
    }
  }
  std::ranges::stable_sort(drawn, {}, [](const Question& row) { return row->questionBranch; });
  return drawn;
}

}  // namespace rq::QuendleIQTest
