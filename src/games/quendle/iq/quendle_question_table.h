#pragma once

#include <array>
#include <string>

#include "base/enum_names.h"
#include "toolkit/tables/so_table_by_id.h"

namespace rq {
class Sprite;
}

namespace rq::QuendleIQTest {

/// A game asks its questions in this order, and never those of `none`.
BOOST_DEFINE_ENUM_CLASS(QuestionBranch, calculation, logic, geometry, none)
BOOST_DEFINE_ENUM_CLASS(QuestionTypes, Doc, Image)
BOOST_DEFINE_ENUM_CLASS(QuestionDifficulty, Easy, Medium, Hard)
BOOST_DEFINE_ENUM_CLASS(QuestionCategorys, None, Math, Logic)

namespace GameDataTable {

struct QuendleQuestionRow {
  static constexpr int kMaxAnswers = 6;

  void Describe(Fields& fields);

  /// The picture of an `Image` question; empty for a `Doc` one, and while its file is missing.
  Ref<Sprite> Icon() const;

  int questionId = 0;
  QuestionCategorys questionCategory = QuestionCategorys::None;
  QuestionBranch questionBranch = QuestionBranch::calculation;
  QuestionTypes questionType = QuestionTypes::Doc;
  QuestionDifficulty questionDifficulty = QuestionDifficulty::Easy;
  int questionTime = 0;          ///< Seconds to answer.
  std::string questionContent;   ///< The text, or the picture's name under "Quendle Question/".
  std::string questionContent2;  ///< A second line, if any.
  /// `answer1` to `answer6` in the data. An empty one has no button.
  std::array<std::string, kMaxAnswers> answers;
  int answerCorrect = 1;  ///< Counted from 1.
  int coinsReward = 0;

 private:
  mutable Ref<Sprite> iconCached;
};

class QuendleQuestionTable final
    : public Norvo::DataTableSystem::SoTableSystem::SoTableOneId<QuendleQuestionTable, QuendleQuestionRow, int> {
 private:
  std::string_view MainPath() const override { return "Database/Quendle Question"; }
  int GetRowId(const QuendleQuestionRow& row) const override { return row.questionId; }
};

}  // namespace GameDataTable
}  // namespace rq::QuendleIQTest
