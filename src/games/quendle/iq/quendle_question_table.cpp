/*
 * Maps a question row to its data fields and loads the picture of an image question on first use.
 */
#include "games/quendle/iq/quendle_question_table.h"

#include "engine/assets/resources.h"
#include "engine/render/sprite.h"

namespace rq::QuendleIQTest::GameDataTable {

void QuendleQuestionRow::Describe(Fields& fields) {
  fields("questionId", questionId);
  fields("questionCategory", questionCategory);
  fields("questionBranch", questionBranch);
  fields("questionType", questionType);
  fields("questionDifficulty", questionDifficulty);
  fields("questionTime", questionTime);
  fields("questionContent", questionContent);
  fields("questionContent2", questionContent2);
  // Index 0 is stored as "answer1", which matches answerCorrect counting from 1.
  for (int index = 0; index < kMaxAnswers; ++index) fields(fmt::format("answer{}", index + 1), answers[index]);
  fields("answerCorrect", answerCorrect);
  fields("coinsReward", coinsReward);
}

Ref<Sprite> QuendleQuestionRow::Icon() const {
  if (questionType != QuestionTypes::Image) return nullptr;
  // Only a successful load is kept. After a failed one iconCached stays empty, and the next call
  // tries again.
  if (!iconCached) iconCached = Resources::Load<Sprite>("Quendle Question/" + questionContent);
  return iconCached;
}

}  // namespace rq::QuendleIQTest::GameDataTable
