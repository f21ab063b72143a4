#include "games/quendle/iq/install.h"

#include "engine/assets/types.h"
#include "games/quendle/iq/quendle_question_table.h"

namespace rq {

void InstallQuendleIq() {
  using namespace QuendleIQTest;
  Types::Register<GameDataTable::QuendleQuestionTable>("QuendleQuestionTable");
}

}  // namespace rq
