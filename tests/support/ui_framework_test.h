#pragma once

#include "core/install.h"
#include "savegame/install.h"
#include "support/engine_test.h"
#include "ui/install.h"

namespace rq {

/// A run with the UI framework and the layers below it.
class UiFrameworkTest : public EngineTest {
 protected:
  static void Install() {
    InstallCore();
    InstallSaveGame();
    InstallUi();
  }

  void SetUp() override { Launch(Install); }
};

}  // namespace rq
