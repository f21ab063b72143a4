#pragma once

#include "engine/scene/component.h"

namespace rq {
class SortingGroup;
class Sprite;
class SpriteRenderer;
}  // namespace rq

namespace rq::RovatJigsaw {

/// A column and a row of the board, from its bottom left.
using Cell = glm::ivec2;

/// One piece, a world unit square but for its tabs. It carries a copy of the whole picture, which its shape masks.
class JigsawPiece final : public Component {
 public:
  static constexpr Cell kOffBoard{-1, -1};

  void Describe(Fields& fields) override;

  /// In the world.
  Vec3 Position() const { return GetTransform().Position(); }
  void SetPosition(Vec3 position) { GetTransform().SetPosition(position); }
  /// It stays where it is in the world.
  void SetParent(Ref<GameObject> parent) { Object().SetParent(parent); }
  void SetScale(Vec3 localScale) { GetTransform().SetLocalScale(localScale); }
  void SetSiblingIndex(int index) { Object().SetSiblingIndex(index); }

  void SetSortingToFront();
  void SetSortingToBack();
  bool IsInFront() const;

  /// These three set up its copy of the picture.
  void SetAnswerSprite(Ref<Sprite> sprite);
  void SetAnswerImageScale(Vec3 localScale);
  void SetAnswerImagePosition(Vec3 worldPosition);

  void SetCurrentPosInGridToUndefined() { currentPosInGrid = kOffBoard; }

  Cell correctPosInGrid{0, 0};
  Cell currentPosInGrid = kOffBoard;

 private:
  Ref<SpriteRenderer> answerImage;
  Ref<SortingGroup> sortingGroup;
};

}  // namespace rq::RovatJigsaw
