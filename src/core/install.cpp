#include "core/install.h"

#include "core/events/event_listeners.h"
#include "core/norvo_rx.h"
#include "engine/assets/types.h"
#include "engine/host/application.h"

namespace rq {

void InstallCore() {
  Types::Register<EventDispatcher>("EventDispatcher");
  Types::Register<EvenDisableListener>("EvenDisableListener");
  Types::Register<EventDestroyListener>("EventDestroyListener");
  Application::AddStartupHook(NorvoRx::AutoInitialize);
}

}  // namespace rq
