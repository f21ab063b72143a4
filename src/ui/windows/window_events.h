#pragma once

#include <any>
#include <map>
#include <memory>
#include <string>

#include "engine/assets/fields.h"
#include "engine/scene/event.h"

namespace rq::Norvo::WindowSystem {

class Window;

/// What a request to open or close carries to the window's listeners. It may be null.
using WindowParameters = std::shared_ptr<std::map<std::string, std::any, std::less<>>>;

struct WindowEventData {
  /// The same parameters, from another window.
  static WindowEventData CloneEventData(const WindowEventData& eventData, Ref<Window> newWindow) {
    return {newWindow, eventData.parameters};
  }

  Ref<Window> window;
  WindowParameters parameters;
};

using WindowEngineEvent = Event<const WindowEventData&>;
using WindowCallback = Callback<void(const WindowEventData&)>;

/// The beginning and the end of each of a window's two transitions.
struct WindowEvents {
  void Describe(Fields& fields) {
    fields("onOpen", onOpen);
    fields("onOpened", onOpened);
    fields("onClose", onClose);
    fields("onClosed", onClosed);
  }

  WindowEngineEvent onOpen;
  WindowEngineEvent onOpened;
  WindowEngineEvent onClose;
  WindowEngineEvent onClosed;
};

/// Each is called after its event's listeners, the next time only.
struct WindowEventsOnce {
  WindowCallback OnOpen;
  WindowCallback OnOpened;
  WindowCallback OnClose;
  WindowCallback OnClosed;
};

}  // namespace rq::Norvo::WindowSystem
