/*
 * Sweeps an arrow across a row of blocks and reads off the multiplier under it. `Start` writes the
 * block labels, `Update` moves the arrow while the clock runs, and `GetMulti` compares positions
 * on demand.
 */
#include "ui/widgets/multiple_clock_horizontal.h"

#include "base/invariant_format.h"
#include "base/log.h"
#include "engine/gui/layout.h"
#include "engine/gui/text.h"

namespace rq::UI {

void MultipleClockHorizontal::MultiBlockInfo::Describe(Fields& fields) {
  fields("block", block);
  fields("textValue", textValue);
  fields("multi", multi);
}

void MultipleClockHorizontal::Describe(Fields& fields) {
  fields("listBlock", listBlock);
  fields("blockContainer", blockContainer);
  fields("multiDisplayFormat", multiDisplayFormat);
  fields("arrowArea", arrowArea);
  fields("arrow", arrow);
  fields("arrowMoveSpeed", arrowMoveSpeed);
}

float MultipleClockHorizontal::GetMulti() const {
  // Pending layout could still move the blocks, so it is settled before their positions are read.
  Layout::Flush();
  const float x = blockContainer->transform.ToLocal(arrow->transform.Position()).x;
  for (const MultiBlockInfo& info : listBlock) {
    // The local position counts as the block's centre: 100 wide at x 200 covers 150 to 250. On a
    // shared edge the earlier block in the list wins.
    if (std::abs(x - info.block->GetTransform().LocalPosition().x) <= info.block->Width() / 2) return info.multi;
  }
  Log::Error("Ko tìm thấy block nào arrow đang chỉ vào");
  return 1;
}

void MultipleClockHorizontal::Start() {
  for (const MultiBlockInfo& info : listBlock) {
    info.textValue->SetText(Invariant::Format(multiDisplayFormat, info.multi));
  }
}

void MultipleClockHorizontal::Update() {
  if (!isRunning) return;
  constexpr float kInside = 0.1F;
  const float reach = arrowArea->Width() / 2;
  Vec3 position = arrow->transform.LocalPosition();
  position.x += arrowMoveDirection * arrowMoveSpeed * Time::Delta();
  if (std::abs(position.x) > reach) {
    const float side = glm::sign(position.x);
    // With a reach of 300, an arrow at 305 is put at 299.9 and turned to the left.
    position.x = side * (reach - kInside);
    arrowMoveDirection = -side;
  }
  arrow->transform.SetLocalPosition(position);
}

}  // namespace rq::UI
