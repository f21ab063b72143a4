/*
 * Takes a window through opening and closing. The shorthands, Reverse and the first action all end
 * in OpenWithOption or CloseWithOption, which wait out a delay, ignore repeats, enter the
 * in-between state, fire the first event and then animate or jump. The finish action enters the
 * final state and fires the second event. The first action may run on Awake, on enabling or a
 * frame later, but only while the state is still Null.
 */
#include "ui/windows/window.h"

#include "core/norvo_rx.h"
#include "ui/once_callback.h"
#include "ui/windows/anim/window_anim.h"

namespace rq::Norvo::WindowSystem {
namespace {

WindowParameters OneParameter(std::string key, std::any value) {
  auto parameters = std::make_shared<WindowParameters::element_type>();
  parameters->emplace(std::move(key), std::move(value));
  return parameters;
}

/// Makes the request again once its delay is over.
template <class Option>
void Postpone(Window& window, void (Window::*request)(const Option&), Option option) {
  // The copy sent on has a delay of 0, or the repeated request would be postponed again: a delay
  // of 2 waits once and then runs.
  const float delay = std::exchange(option.delay, 0);
  NorvoRx::RunActionDelay({window, std::bind_front(request, &window, option)}, delay, window.ignoreTimeScale);
}

void Fire(WindowEngineEvent& event, WindowCallback& once, const WindowEventData& eventData) {
  event.Invoke(eventData);
  CallOnce(once, eventData);
}

}  // namespace

void Window::Describe(Fields& fields) {
  fields("openDuration", openDuration);
  fields("closeDuration", closeDuration);
  fields("ignoreTimeScale", ignoreTimeScale);
  fields("disableWhenClosed", disableWhenClosed);
  fields("windowAnim", windowAnim);
  fields("sortingConfig", sortingConfig);
  fields("firstAction", firstAction);
  fields("windowEvents", windowEvents);
  fields.Method("Open", [this] { Open(); });
  fields.Method("Close", [this] { Close(); });
  fields.Method("OpenImmediate", [this] { OpenImmediate(); });
  fields.Method("CloseImmediate", [this] { CloseImmediate(); });
  fields.Method("Reverse", [this] { Reverse(); });
}

void Window::OpenWithOption(const OpenOption& option) {
  // A postponed request changes nothing yet. Sorting and the state checks are done when it comes
  // back, against the state of that moment.
  if (option.delay > 0) return Postpone(*this, &Window::OpenWithOption, option);

  // Done before the repeat check, so that opening a window that is already open still brings it to
  // the front.
  if (sortingConfig.useWindowSorting) BringToFront(Object(), sortingConfig.windowSortingLayerId);
  // Before the first request the view may stand in any pose, so it is put in the closed one to
  // give the opening a defined start.
  if (windowState == WindowState::Null) RunWindowAnim_CloseImmediate(option.parameters);
  if (IsOpeningOrOpened()) return;

  Enter(WindowState::Opening);
  // Activating can run Awake and OnEnable. The state has already left Null, so the first action
  // can't cut in.
  GetWindowObject().SetActive(true);
  if (option.fireEvent) FireEvent_OnOpen({this, option.parameters});
  if (!IsOpening()) return;  // A listener has closed it again.

  // Keeps its own copy of the option, since an animation may finish long after this call has
  // returned.
  const Action finish(this, [this, option] {
    Enter(WindowState::Opened);
    if (option.fireEvent) FireEvent_OnOpened({this, option.parameters});
  });
  // With no animation, no duration or an inactive object, the end pose is shown and finish runs
  // before this call returns.
  if (windowAnim && option.duration > 0 && GetWindowObject().IsActive()) {
    windowAnim->Open(*this, option.duration, ignoreTimeScale, option.parameters, finish);
  } else {
    RunWindowAnim_OpenImmediate(option.parameters);
    finish();
  }
}

void Window::CloseWithOption(const CloseOption& option) {
  if (option.delay > 0) return Postpone(*this, &Window::CloseWithOption, option);

  // The mirror of opening: a first request to close starts from the open pose.
  if (windowState == WindowState::Null) RunWindowAnim_OpenImmediate(option.parameters);
  if (IsClosing() || IsClosed()) return;

  Enter(WindowState::Closing);
  if (option.fireEvent) FireEvent_OnClose({this, option.parameters});
  if (!IsClosing()) return;  // A listener has opened it again.

  const Action finish(this, [this, option] {
    Enter(WindowState::Closed);
    // Comes after the state change and before the event, so listeners of the closed event find the
    // object already inactive.
    if (disableWhenClosed) GetWindowObject().SetActive(false);
    if (option.fireEvent) FireEvent_OnClosed({this, option.parameters});
  });
  if (windowAnim && option.duration > 0 && GetWindowObject().IsActive()) {
    windowAnim->Close(*this, option.duration, ignoreTimeScale, option.parameters, finish);
  } else {
    RunWindowAnim_CloseImmediate(option.parameters);
    finish();
  }
}

void Window::RunWindowAnim_OpenImmediate(const WindowParameters& parameters) {
  if (windowAnim) windowAnim->OpenImmediate(*this, parameters);
}

void Window::RunWindowAnim_CloseImmediate(const WindowParameters& parameters) {
  if (windowAnim) windowAnim->CloseImmediate(*this, parameters);
}

void Window::OpenWithParameter(std::string key, std::any value) {
  OpenWithParameters(OneParameter(std::move(key), std::move(value)));
}

void Window::CloseWithParameter(std::string key, std::any value) {
  CloseWithParameters(OneParameter(std::move(key), std::move(value)));
}

void Window::Reverse() {
  switch (windowState) {
    case WindowState::Null:
    case WindowState::Closing:
    case WindowState::Closed:
      return Open();
    case WindowState::Opening:
    case WindowState::Opened:
      return Close();
  }
  Log::Error("Not code for windowState: {}", EnumName(windowState));
}

void Window::ExecuteFirstAction() {
  const auto& [when, actionType, fireEvent, delay] = firstAction;
  switch (actionType) {
    case FirstAction::ActionType::Open:
      return Open(openDuration, delay, fireEvent);
    // A duration of 0 is what makes a request jump, and the configured delay still applies.
    case FirstAction::ActionType::OpenImmediate:
      return Open(0, delay, fireEvent);
    case FirstAction::ActionType::Close:
      return Close(closeDuration, delay, fireEvent);
    case FirstAction::ActionType::CloseImmediate:
      return Close(0, delay, fireEvent);
  }
  Log::Error("Not code for FirstAction.ActionType: {}", EnumName(actionType));
}

void Window::FireEvent_OnOpen(const WindowEventData& eventData) {
  Fire(windowEvents.onOpen, windowEventsOnce.OnOpen, eventData);
}

void Window::FireEvent_OnOpened(const WindowEventData& eventData) {
  Fire(windowEvents.onOpened, windowEventsOnce.OnOpened, eventData);
}

void Window::FireEvent_OnClose(const WindowEventData& eventData) {
  Fire(windowEvents.onClose, windowEventsOnce.OnClose, eventData);
}

void Window::FireEvent_OnClosed(const WindowEventData& eventData) {
  Fire(windowEvents.onClosed, windowEventsOnce.OnClosed, eventData);
}

void Window::OnEnable() {
  ExecuteFirstActionIfDue(FirstAction::WhenType::FirstEnable);
  // Still Null means that nothing has opened or closed the window yet. If an undelayed request
  // does so during the coming frame, the check after the wait drops the first action.
  if (windowState == WindowState::Null) StartTimeline(FirstActionNextFrame());
}

void Window::ExecuteFirstActionIfDue(FirstAction::WhenType now) {
  if (windowState == WindowState::Null && firstAction.when == now) ExecuteFirstAction();
}

Timeline Window::FirstActionNextFrame() {
  co_await NextFrame();
  ExecuteFirstActionIfDue(FirstAction::WhenType::Start);
}

}  // namespace rq::Norvo::WindowSystem
