#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace rq {
class RectTransform;
class Text;
}  // namespace rq

namespace rq::UI {

/// The reward-multiplier meter: an arrow that sweeps to and fro along a row of blocks.
class MultipleClockHorizontal final : public Component {
 public:
  void Describe(Fields& fields) override;

  /// The arrow moves, on scaled time, only between these two.
  void RunClock() { isRunning = true; }
  void StopClock() { isRunning = false; }

  /// The multiplier of the first block that the arrow points at. Logs and gives 1 when there is none.
  float GetMulti() const;

 private:
  struct MultiBlockInfo {
    void Describe(Fields& fields);

    Ref<RectTransform> block;
    Ref<Text> textValue;
    float multi = 1;
  };

  void Start() override;
  void Update() override;

  std::vector<MultiBlockInfo> listBlock;
  Ref<GameObject> blockContainer;
  std::string multiDisplayFormat = "x{0:0.#}";
  Ref<RectTransform> arrowArea;  ///< Its width bounds the sweep.
  Ref<GameObject> arrow;
  float arrowMoveSpeed = 500;

  bool isRunning = false;
  float arrowMoveDirection = 1;
};

}  // namespace rq::UI
