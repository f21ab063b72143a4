/*
 * Enters the quiz's table, resource and components in the type registry under plain names.
 */
#include "games/quendle/iq/install.h"

#include "engine/assets/types.h"
#include "games/quendle/iq/answer_button.h"
#include "games/quendle/iq/quendle_iq_manager.h"
#include "games/quendle/iq/quendle_iq_resource.h"
#include "games/quendle/iq/quendle_question_table.h"
#include "games/quendle/iq/question_ui.h"

namespace rq {

void InstallQuendleIq() {
  // The names are literals without a namespace, so renaming or moving a class doesn't change the
  // name it is registered under.
  Types::Register<QuendleIQTest::GameDataTable::QuendleQuestionTable>("QuendleQuestionTable");
  Types::Register<QuendleIQTest::QuendleIQResource>("QuendleIQResource");
  Types::Register<QuendleIQTest::UI::QuendleIQManager>("QuendleIQManager");
  Types::Register<QuendleIQTest::UI::QuestionUI>("QuestionUI");
  Types::Register<QuendleIQTest::UI::AnswerButton>("AnswerButton");
}

}  // namespace rq
