#pragma once

#include <vector>

#include "ui/progress/progress_target.h"

namespace rq {
class Image;
class Sprite;
}  // namespace rq

namespace rq::Norvo::UI::ProgressSystem {

/// Lights the first elements of a row: whole ones only, but at least one as soon as there is any progress.
class ProgressTargetOfList : public ProgressTargetOfShare {
 private:
  void Show(float share) final;

  virtual size_t Count() const = 0;
  virtual void ShowElement(size_t index, bool filled) = 0;
};

/// Tints a row of images.
class ProgressTargetImageChangeColor final : public ProgressTargetOfList {
 public:
  void Describe(Fields& fields) override;

 private:
  size_t Count() const override { return listImage.size(); }
  void ShowElement(size_t index, bool filled) override;

  Color emptyColor{0.5F, 0.5F, 0.5F};
  Color fillColor{0, 1, 0};
  std::vector<Ref<Image>> listImage;
};

/// Swaps the sprites of a row of images.
class ProgressTargetImageChangeSprite final : public ProgressTargetOfList {
 public:
  void Describe(Fields& fields) override;

 private:
  size_t Count() const override { return listImage.size(); }
  void ShowElement(size_t index, bool filled) override;

  Ref<Sprite> emptySprite;
  Ref<Sprite> fillSprite;
  std::vector<Ref<Image>> listImage;
};

/// Activates a row of objects.
class ProgressTargetSetActiveObject final : public ProgressTargetOfList {
 public:
  void Describe(Fields& fields) override;

 private:
  size_t Count() const override { return listObject.size(); }
  void ShowElement(size_t index, bool filled) override { listObject[index]->SetActive(filled); }

  std::vector<Ref<GameObject>> listObject;
};

}  // namespace rq::Norvo::UI::ProgressSystem
