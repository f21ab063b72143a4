#pragma once

#include <utility>

#include "engine/scene/component.h"
#include "ui/windows/first_action.h"
#include "ui/windows/window_options.h"
#include "ui/windows/window_sorting.h"

namespace rq::Norvo::WindowSystem {

class WindowAnim;

/// A popup, a screen or an overlay, on the root object of its view. A request for the state that it is in, or is on its
/// way to, is ignored; one for the opposite turns it round.
class Window : public Component {
 public:
  void Describe(Fields& fields) override;

  /// Every request ends in one of these two. A delayed one is dropped if the window goes first.
  virtual void OpenWithOption(const OpenOption& option);
  virtual void CloseWithOption(const CloseOption& option);

  /// Shorthands. `Silent` raises no events, and `Immediate` jumps instead of animating.
  void Open() { Open(openDuration, 0, true); }
  void Open(float duration, float delay, bool fireEvent) { OpenWithOption({duration, delay, fireEvent}); }
  void OpenSilent() { Open(openDuration, 0, false); }
  void OpenImmediate() { Open(0, 0, true); }
  void OpenImmediateSilent() { Open(0, 0, false); }
  void OpenDelay(float delay) { Open(openDuration, delay, true); }
  void OpenDelaySilent(float delay) { Open(openDuration, delay, false); }
  void OpenImmediateDelay(float delay) { Open(0, delay, true); }
  void OpenImmediateDelaySilent(float delay) { Open(0, delay, false); }
  void OpenInDuration(float duration) { Open(duration, 0, true); }
  void OpenInDurationSilent(float duration) { Open(duration, 0, false); }
  void OpenWithParameters(WindowParameters parameters) {
    OpenWithOption({openDuration, 0, true, std::move(parameters)});
  }
  void OpenWithParameter(std::string key, std::any value);
  OpenOption CreateDefaultOpenOption() const { return {openDuration}; }

  void Close() { Close(closeDuration, 0, true); }
  void Close(float duration, float delay, bool fireEvent) { CloseWithOption({duration, delay, fireEvent}); }
  void CloseSilent() { Close(closeDuration, 0, false); }
  void CloseImmediate() { Close(0, 0, true); }
  void CloseImmediateSilent() { Close(0, 0, false); }
  void CloseDelay(float delay) { Close(closeDuration, delay, true); }
  void CloseDelaySilent(float delay) { Close(closeDuration, delay, false); }
  void CloseImmediateDelay(float delay) { Close(0, delay, true); }
  void CloseImmediateDelaySilent(float delay) { Close(0, delay, false); }
  void CloseInDuration(float duration) { Close(duration, 0, true); }
  void CloseInDurationSilent(float duration) { Close(duration, 0, false); }
  void CloseWithParameters(WindowParameters parameters) {
    CloseWithOption({closeDuration, 0, true, std::move(parameters)});
  }
  void CloseWithParameter(std::string key, std::any value);
  CloseOption CreateDefaultCloseOption() const { return {closeDuration}; }

  /// Closes it if it is opening or opened, and otherwise opens it.
  void Reverse();
  void ExecuteFirstAction();

  /// The object that opening activates and closing deactivates.
  virtual GameObject& GetWindowObject() const { return Object(); }

  bool IsOpening() const { return windowState == WindowState::Opening; }
  bool IsOpened() const { return windowState == WindowState::Opened; }
  bool IsClosing() const { return windowState == WindowState::Closing; }
  bool IsClosed() const { return windowState == WindowState::Closed; }
  bool IsOpeningOrOpened() const { return IsOpening() || IsOpened(); }

  /// Each tells the event's listeners and then its one-shot callback.
  void FireEvent_OnOpen(const WindowEventData& eventData);
  void FireEvent_OnOpened(const WindowEventData& eventData);
  void FireEvent_OnClose(const WindowEventData& eventData);
  void FireEvent_OnClosed(const WindowEventData& eventData);

  float openDuration = 0.35F;
  float closeDuration = 0.35F;
  bool ignoreTimeScale = true;
  bool disableWhenClosed = true;
  Ref<WindowAnim> windowAnim;  ///< Without one, transitions finish at once.
  WindowSortingConfig sortingConfig;
  FirstAction firstAction;
  WindowEvents windowEvents;
  WindowEventsOnce windowEventsOnce;
  WindowState windowState = WindowState::Null;
  WindowState preWindowState = WindowState::Null;

 protected:
  void Awake() override { ExecuteFirstActionIfDue(FirstAction::WhenType::Awake); }
  void OnEnable() override;

 private:
  void ExecuteFirstActionIfDue(FirstAction::WhenType now);
  Timeline FirstActionNextFrame();
  void RunWindowAnim_OpenImmediate(const WindowParameters& parameters);
  void RunWindowAnim_CloseImmediate(const WindowParameters& parameters);
  void Enter(WindowState state) { preWindowState = std::exchange(windowState, state); }
};

}  // namespace rq::Norvo::WindowSystem
