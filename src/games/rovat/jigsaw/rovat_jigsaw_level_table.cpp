/*
 * Describes a puzzle's fields and fetches its picture by name from the resources, keeping it in
 * the row for later calls. The table's lookup goes through the row, so both share that cache.
 */
#include "games/rovat/jigsaw/rovat_jigsaw_level_table.h"

#include "engine/assets/resources.h"
#include "engine/render/sprite.h"

namespace rq::RovatJigsaw {

void RovatJigsawLevelRow::Describe(Fields& fields) {
  fields("level", level);
  fields("width", width);
  fields("height", height);
  fields("numberMove", numberMove);
  fields("linkAnswerSprite", linkAnswerSprite);
}

Ref<Sprite> RovatJigsawLevelRow::AnswerSprite() const {
  // An empty result is not remembered as a failure, so a missing sprite is looked up again on the
  // next call.
  if (!answerSpriteCached) {
    answerSpriteCached = Resources::Load<Sprite>("Database/Rovat Jigsaw Level/Answer/" + linkAnswerSprite);
  }
  return answerSpriteCached;
}

Ref<Sprite> RovatJigsawLevelTable::GetAnswerSprite(int level) {
  const RovatJigsawLevelRow* row = GetRowByIdWithLog(level);
  return row ? row->AnswerSprite() : nullptr;
}

}  // namespace rq::RovatJigsaw
