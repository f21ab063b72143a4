/*
 * Keeps a shared map from lower-cased window names to window instances, and sends open and close
 * requests through it. Opening goes through GetWindow, which fills an empty entry from a prefab,
 * whereas closing looks only at the map. Requests to open on a scene load wait in one shared slot,
 * which the handler added by Awake empties.
 */
#include "ui/windows/window_manager.h"

#include <map>

#include "base/immortal.h"
#include "base/invariant.h"
#include "core/first_instance.h"
#include "core/norvo_rx.h"
#include "engine/assets/resources.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scenes.h"

namespace rq::Norvo::WindowSystem {
namespace {

struct State {
  std::map<std::string, Ref<Window>> dictWindowInstance;
  Ref<WindowManager> instance;
  bool isInitialized = false;
  Action onSceneLoadedActionOnce;
};

// Looking up an unknown name adds an empty entry, so a key in the map does not prove that a window
// exists: callers must test the reference.
Ref<Window>& EntryOf(std::string_view windowName) {
  return Immortal<State>().dictWindowInstance[Invariant::ToLower(windowName)];
}

Ref<Window> LivingWindow(std::string_view windowName) {
  const Ref<Window> window = EntryOf(windowName);
  if (!window) Log::Info("<color=red>Không tìm thấy Window: {0}</color>", Invariant::ToLower(windowName));
  return window;
}

using Opener = Ref<Window> (*)(std::string_view);

// The name is taken by value because the coroutine can outlive its caller's string across a wait.
// A delay of zero or less skips both waits.
Timeline OpenAfter(Opener open, std::string windowName, float delay, bool ignoreTimeScale) {
  if (delay > 0 && ignoreTimeScale) co_await RealSeconds(delay);
  if (delay > 0 && !ignoreTimeScale) co_await Seconds(delay);
  open(windowName);
}

void OpenWhenSceneLoaded(Opener open, std::string windowName, float delay, bool ignoreTimeScale) {
  // Awake adds the scene handler, so without a manager nothing would run the stored action.
  WindowManager::CreateInstanceIfNot();
  Immortal<State>().onSceneLoadedActionOnce = [=, windowName = std::move(windowName)] {
    NorvoRx::RunCoroutine(OpenAfter(open, windowName, delay, ignoreTimeScale));
  };
}

}  // namespace

Ref<WindowManager> WindowManager::Instance() {
  CreateInstanceIfNot();
  return Immortal<State>().instance;
}

void WindowManager::CreateInstanceIfNot() {
  if (!Immortal<State>().instance) GameObject::Create("Window Manager")->AddComponent<WindowManager>();
}

void WindowManager::Awake() {
  auto& state = Immortal<State>();
  if (!KeepFirstInstance(state.instance, *this, "Chỉ có một Window Manager được tồn tại ---> Xóa")) return;
  // The flag sits in the shared state, not in the component, so a later manager does not add a
  // second handler.
  if (std::exchange(state.isInitialized, true)) return;
  // The slot is emptied before the action runs, so a request serves one load and its action may
  // store the next.
  Scenes::OnLoaded().Add([] { std::exchange(Immortal<State>().onSceneLoadedActionOnce, {})(); });
}

Ref<Window> WindowManager::GetWindow(std::string_view windowName) {
  // std::map keeps its elements in place, so this reference stays valid even if other names are
  // added before it is assigned.
  Ref<Window>& entry = EntryOf(windowName);
  if (entry) return entry;

  const std::string name = Invariant::ToLower(windowName);
  // The path uses the lower-cased name too: "Shop" loads Window/shop.
  const std::string path = fmt::format("{}/{}", rootFolderResource, name);
  if (const auto model = Resources::Load<Window>(path)) {
    entry = Instantiate(model);
  } else {
    Log::Error("Cannot find window <color=red>{0}</color> prefab from: Resources/{1}", name, path);
  }
  return entry;
}

Ref<Window> WindowManager::OpenWindow(std::string_view windowName) {
  const auto window = GetWindow(windowName);
  if (window) window->Open();
  return window;
}

Ref<Window> WindowManager::OpenWindowImmediate(std::string_view windowName) {
  const auto window = GetWindow(windowName);
  if (window) window->OpenImmediate();
  return window;
}

void WindowManager::PreLoadWindow(std::string_view windowName) {
  if (const auto window = GetWindow(windowName)) window->CloseImmediateSilent();
}

void WindowManager::CloseWindow(std::string_view windowName) {
  if (const auto window = LivingWindow(windowName)) window->Close();
}

void WindowManager::CloseWindowImmediate(std::string_view windowName) {
  if (const auto window = LivingWindow(windowName)) window->CloseImmediate();
}

bool WindowManager::IsHasWindowInstance(std::string_view windowName) { return static_cast<bool>(EntryOf(windowName)); }

bool WindowManager::RegisterWindow(std::string_view windowName, Ref<Window> window) {
  Ref<Window>& entry = EntryOf(windowName);
  // An empty entry left by an earlier lookup does not block the registration.
  if (entry) {
    Log::Info("<color=red>Window này đã tồn tại</color>");
    return false;
  }
  entry = window;
  return true;
}

void WindowManager::OpenWindowWhenSceneLoaded(std::string windowName, float delay, bool delayIgnoreTimeScale) {
  OpenWhenSceneLoaded(OpenWindow, std::move(windowName), delay, delayIgnoreTimeScale);
}

void WindowManager::OpenWindowImmediateWhenSceneLoaded(std::string windowName, float delay, bool delayIgnoreTimeScale) {
  OpenWhenSceneLoaded(OpenWindowImmediate, std::move(windowName), delay, delayIgnoreTimeScale);
}

int WindowManager::CountWindowOpen(std::string_view ignoreWindow) {
  // The keys are lower case, so the ignored name has to be as well to match.
  const std::string ignored = Invariant::ToLower(ignoreWindow);
  int count = 0;
  for (const auto& [name, window] : Immortal<State>().dictWindowInstance) {
    count += name != ignored && window && window->IsOpeningOrOpened();
  }
  return count;
}

}  // namespace rq::Norvo::WindowSystem
