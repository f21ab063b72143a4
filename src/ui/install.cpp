/*
 * Runs the installers of the UI framework's parts one after another, so that a single call
 * registers them all. A part added to the framework needs its header included and its installer
 * called here.
 */
#include "ui/install.h"

#include "ui/audio/install.h"
#include "ui/effects/install.h"
#include "ui/groups/install.h"
#include "ui/popups/install.h"
#include "ui/progress/install.h"
#include "ui/recycling/install.h"
#include "ui/screen/install.h"
#include "ui/tabs/install.h"
#include "ui/toasts/install.h"
#include "ui/transitions/install.h"
#include "ui/widgets/install.h"
#include "ui/windows/install.h"

namespace rq {

void InstallUi() {
  InstallGameAudio();
  InstallWindows();
  InstallTransitions();
  InstallToasts();
  InstallPopups();
  InstallProgress();
  InstallScreen();
  InstallWidgets();
  InstallTabs();
  InstallGroups();
  InstallRecycling();
  InstallEffects();
}

}  // namespace rq
