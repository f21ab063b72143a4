#include "ui/install.h"

#include "ui/effects/install.h"
#include "ui/progress/install.h"
#include "ui/screen/install.h"
#include "ui/widgets/install.h"

namespace rq {

void InstallUi() {
  InstallProgress();
  InstallScreen();
  InstallWidgets();
  InstallEffects();
}

}  // namespace rq
