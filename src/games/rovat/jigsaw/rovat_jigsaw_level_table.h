#pragma once

#include <string>
#include <string_view>

#include "toolkit/tables/so_table_by_id.h"

namespace rq {
class Sprite;
}

namespace rq::RovatJigsaw {

/// One puzzle.
class RovatJigsawLevelRow {
 public:
  void Describe(Fields& fields);

  /// Loaded on first use; empty while there is no such sprite.
  Ref<Sprite> AnswerSprite() const;

  int level = 0;
  int width = 1;                 ///< In pieces.
  int height = 1;                ///< In pieces.
  int numberMove = 0;            ///< The move budget.
  std::string linkAnswerSprite;  ///< The picture's name in "Database/Rovat Jigsaw Level/Answer".

 private:
  mutable Ref<Sprite> answerSpriteCached;
};

/// The puzzles, by level.
class RovatJigsawLevelTable final
    : public Norvo::DataTableSystem::SoTableSystem::SoTableOneId<RovatJigsawLevelTable, RovatJigsawLevelRow, int> {
 public:
  /// Logs and gives no sprite for a level that has no row.
  static Ref<Sprite> GetAnswerSprite(int level);

 private:
  std::string_view MainPath() const override { return "Database/Rovat Jigsaw Level"; }
  int GetRowId(const RovatJigsawLevelRow& row) const override { return row.level; }
};

}  // namespace rq::RovatJigsaw
