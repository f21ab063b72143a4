#pragma once

namespace rq::Norvo::AdsSystem {

/// Where a cell stands. Some formats have a word of their own for a step.
enum class AdsCellStatus {
  Failed = -1,
  WaitToLoad,
  Loading,
  WaitToShow,
  Showing,
  ShowSuccess,
  Finished,               ///< A rewarded advertisement that has earned its reward.
  Skipped = ShowSuccess,  ///< A rewarded advertisement that has not.
  Hiding = WaitToShow,    ///< A view that is loaded and off screen.
};

}  // namespace rq::Norvo::AdsSystem
