/*
 * Queues the host's pointer and keyboard reports and hands them out frame by frame. The Queue
 * functions only append or merge; BeginFrame alone moves reports into the state that the query
 * functions read, which is why answers hold still in between.
 */
#include "engine/input/input.h"

#include <optional>
#include <utility>
#include <variant>
#include <vector>

#include "base/immortal.h"
#include "engine/host/application.h"

namespace rq::Input {
namespace {

struct PointerReport {
  Vec2 position;
  std::optional<bool> held;  // Unset for a plain move.
};

struct State {
  std::vector<std::variant<PointerReport, Keystroke>> queue;
  std::vector<Keystroke> keystrokes;
  Vec2 position{-1};  // Off the screen until the first report.
  bool held = false;
  bool wasHeld = false;
};

State& TheState() { return Immortal<State>(); }

void Queue(Keystroke keystroke) {
  if (!Application::IsPaused()) TheState().queue.emplace_back(std::move(keystroke));
}

}  // namespace

Vec2 PointerPosition() { return TheState().position; }
bool PointerDown() { return TheState().held && !TheState().wasHeld; }
bool PointerHeld() { return TheState().held; }
bool PointerUp() { return !TheState().held && TheState().wasHeld; }
std::span<const Keystroke> Keystrokes() { return TheState().keystrokes; }

void QueueMove(Vec2 position) {
  auto& queue = TheState().queue;
  auto* last = queue.empty() ? nullptr : std::get_if<PointerReport>(&queue.back());
  // This asks whether held is set, not whether it is true. Only a plain move is overwritten, so a
  // press or release keeps its own position.
  if (last && !last->held) {
    last->position = position;
  } else {
    queue.emplace_back(PointerReport{position});
  }
}

void QueuePress(Vec2 position) {
  if (!Application::IsPaused()) TheState().queue.emplace_back(PointerReport{position, true});
}

// Releases are taken even during a pause, or a pointer pressed before it would stay held.
void QueueRelease(Vec2 position) { TheState().queue.emplace_back(PointerReport{position, false}); }
void QueueText(std::string text) { Queue({Key::Text, std::move(text)}); }
void QueueKey(Key key) { Queue({key}); }

void BeginFrame() {
  State& state = TheState();
  state.wasHeld = state.held;
  state.keystrokes.clear();

  auto next = state.queue.begin();
  // The loop ends once held has changed. With a press and a release queued together, this frame
  // takes the press and the next one the release; a second press while held changes nothing and
  // does not end it.
  for (; next != state.queue.end() && state.held == state.wasHeld; ++next) {
    if (const auto* report = std::get_if<PointerReport>(&*next)) {
      state.position = report->position;
      state.held = report->held.value_or(state.held);
    } else {
      state.keystrokes.push_back(std::get<Keystroke>(std::move(*next)));
    }
  }
  state.queue.erase(state.queue.begin(), next);
}

}  // namespace rq::Input
