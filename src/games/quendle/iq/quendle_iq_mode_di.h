#pragma once

#include "games/quendle/common/mode_save.h"

namespace rq::QuendleIQTest {

/// The quiz's save node, "quendleIQMode".
class QuendleIQModeDI final : public Quendle::ModeDI<Quendle::QuendleGameType::QuendleIQTest> {
 public:
  static SGNode& QuendleIQDataNode() { return Save().Node(); }

  /// The points with which a revived game goes on.
  static int GetCurrentCorrentAnswer() { return Save().Progress(); }
  static void SetCorrectAnswer(int value) { Save().SetProgress(value); }
};

}  // namespace rq::QuendleIQTest
