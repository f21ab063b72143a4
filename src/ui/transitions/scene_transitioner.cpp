/*
 * Covers a scene change with a window and drives it by that window's events. BeginTransition
 * stores the scene name and opens the window; once it is open, OnViewOpened starts the Load
 * timeline, which loads, reports progress, waits for activation and for the new scene to settle,
 * and closes the window. OnViewClosed then announces the end and destroys a transitioner that is
 * not the default. The stored name and activation flag are shared by these steps.
 */
#include "ui/transitions/scene_transitioner.h"

#include "core/first_instance.h"
#include "core/waits/frame_waits.h"
#include "engine/gui/image.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scenes.h"
#include "ui/once_callback.h"
#include "ui/progress/progressor.h"
#include "ui/transitions/scene_transitioner_setting.h"

namespace rq::Norvo::SceneTransitionerSystem {
namespace {

// Progress at which the load counts as ready while its activation is held back.
constexpr float kLoaded = 0.9F;
constexpr int kSettlingFrames = 10;
/// The longest that the curtain waits for the scene's pictures to be made and uploaded, in seconds.
constexpr double kLongestWaitForPictures = 3;

Ref<SceneTransitioner> DefaultTemplate() {
  const auto setting = SceneTransitionerSetting::Instance();
  if (setting && setting->m_default) return setting->m_default;
  Log::Info(
      "<color=red>You are using Scene Transitioner Sample. Create a default in the menu Norvo/Scene "
      "Transitioner/Setting</color>");
  return Resources::LoadFirst<SceneTransitioner>("Norvo/SceneTransitionerSample");
}

}  // namespace

void SceneTransitioner::SceneTransitionerEvent::Describe(Fields& fields) {
  fields("onLoadStart", onLoadStart);
  fields("onLoadDone", onLoadDone);
  fields("onTransitionEnd", onTransitionEnd);
  fields("onProgressChanged", onProgressChanged);
}

void SceneTransitioner::Describe(Fields& fields) {
  fields("isDefault", isDefault);
  fields("window", window);
  fields("progressor", progressor);
  fields("mainBackground", mainBackground);
  fields("minDuration", minDuration);
  fields("listDeactiveWhenWaitSceneActivation", listDeactiveWhenWaitSceneActivation);
  fields("instanceEvent", instanceEvent);
}

Ref<SceneTransitioner> SceneTransitioner::Default() {
  if (!m_default) m_default = Instantiate(DefaultTemplate());
  // Awake calls this as well; m_inited makes whichever call comes second do nothing.
  m_default->InitIfNot();
  return m_default;
}

void SceneTransitioner::Awake() {
  constexpr std::string_view kDuplicate = "<color=red>Chỉ được có 1 SceneTransitioner Default tồn tại ---> Xóa</color>";
  // A rejected duplicate leaves before it is kept across scenes or hooks up its window.
  if (isDefault && !KeepFirstInstance(m_default, *this, kDuplicate)) return;
  Object().KeepAcrossScenes();
  InitIfNot();
}

void SceneTransitioner::InitIfNot() {
  if (std::exchange(m_inited, true)) return;
  window->windowEvents.onOpen.Add(this, &SceneTransitioner::OnViewOpen);
  window->windowEvents.onOpened.Add(this, &SceneTransitioner::OnViewOpened);
  window->windowEvents.onClosed.Add(this, &SceneTransitioner::OnViewClosed);
  // The look and duration found at initialisation become the defaults that every later transition
  // returns to.
  m_defaultMainBackground = mainBackground->GetSprite();
  m_defaultMinDuration = minDuration;
}

void SceneTransitioner::LoadSceneAsync(std::string sceneName) { BeginTransition(std::move(sceneName), true); }

void SceneTransitioner::LoadSceneAsync(std::string sceneName, bool allowSceneActivation) {
  if (window->IsOpened()) Log::Info("View Opened");
  BeginTransition(std::move(sceneName), allowSceneActivation);
}

void SceneTransitioner::BeginTransition(std::string sceneName, bool allowSceneActivation) {
  m_sceneToLoad = std::move(sceneName);
  m_allowSceneActivation = allowSceneActivation;
  if (window->IsOpened()) {
    // Calls the handler directly and so skips OnViewOpen: the bar is not reset there and
    // onTransitionStart is not emitted.
    OnViewOpened();
  } else {
    window->Open();
  }
  SetParameterToDefault();
}

void SceneTransitioner::SetAllowSceneActivation() { m_allowSceneActivation = true; }

void SceneTransitioner::SetParameterToDefault() {
  SetMainBackground(m_defaultMainBackground);
  SetMinDuration(m_defaultMinDuration);
}

void SceneTransitioner::SetMainBackground(Ref<Sprite> background) { mainBackground->SetSprite(background); }

void SceneTransitioner::SetProgressUI(float progress) {
  m_progressUI = progress;
  if (progressor) progressor->SetProgress(progress);
}

float SceneTransitioner::GetAnimateProgressUI() const {
  // With no progress bar the reported value counts as already drawn, so Load does not wait for an
  // animation.
  return progressor ? progressor->AnimateProgress() : m_progressUI;
}

// Listeners run in a fixed order: the instance's lasting ones, its one-time one, then the shared
// pair. The argument is deduced by value, so a scene name stays intact even if a listener starts
// another load and replaces m_sceneToLoad.
template <class Argument, class Listeners, class Once>
void SceneTransitioner::Raise(Listeners SceneTransitionerEvent::* listeners, Once SceneTransitionerEventOnce::* once,
                              Argument argument) {
  (instanceEvent.*listeners).Invoke(argument);
  CallOnce(instanceEventOnce.*once, argument);
  (Event().*listeners).Invoke(argument);
  CallOnce(EventOnce().*once, argument);
}

void SceneTransitioner::OnViewOpen() {
  SetProgressUI(0);
  // The animated value is reset along with the target, so the bar does not run back from the
  // previous load.
  if (progressor) progressor->SetAnimateProgress(0);
  Event().onTransitionStart.Emit(m_sceneToLoad);
}

void SceneTransitioner::OnViewOpened() {
  // A window opened with no scene name set loads nothing.
  if (!m_sceneToLoad.empty()) StartTimeline(Load(m_sceneToLoad));
}

void SceneTransitioner::OnViewClosed() {
  Raise(&SceneTransitionerEvent::onTransitionEnd, &SceneTransitionerEventOnce::onTransitionEnd, m_sceneToLoad);
  if (!isDefault) Destroy(Object());
}

// The name is taken by value because the coroutine outlives the call and m_sceneToLoad may change
// while it is suspended.
Timeline SceneTransitioner::Load(std::string sceneName) {
  Raise(&SceneTransitionerEvent::onLoadStart, &SceneTransitionerEventOnce::onLoadStart, sceneName);
  const double start = Time::RealNow();
  m_progressUI = 0;
  ShowWhileLoading(true);

  const auto load = Scenes::LoadAsync(sceneName);
  // Held back so that the new scene cannot take over before the loop below has seen it ready.
  load->allowActivation = false;
  while (load->Progress() < kLoaded) {
    ReportProgress(load->Progress());
    co_await EndOfFrame();
  }
  ReportProgress(kLoaded);
  load->allowActivation = m_allowSceneActivation;
  ReportProgress(1);
  co_await Until([&] { return GetAnimateProgressUI() >= 1; });

  // Tests the value copied before the bar's animation. If permission came during that animation,
  // the wait below finds its condition already true.
  if (!load->allowActivation) {
    ShowWhileLoading(false);
    co_await Until([&] { return m_allowSceneActivation; });
    load->allowActivation = true;
  }
  co_await load;

  // A failed load skips the settling, the minimum duration and onLoadDone, but still closes the
  // window, so onTransitionEnd is raised.
  if (!load->HasFailed()) {
    co_await EndsOfFrame(kSettlingFrames);
    // The scene shows whole when the curtain opens: no picture of it comes in a frame later.
    const double settled = Time::RealNow();
    co_await Until([&] { return Renderer::ShowedAll() || Time::RealNow() - settled > kLongestWaitForPictures; });
    if (!Renderer::ShowedAll()) Log::Info("The curtain opens on '{}' before all of its pictures are shown", sceneName);
    // Counts from the start of the load, with the settling included: a minimum of 1 second after
    // 0.4 spent leaves 0.6 to wait.
    const double remaining = minDuration - (Time::RealNow() - start);
    if (remaining > 0) co_await RealSeconds(remaining);
    Raise(&SceneTransitionerEvent::onLoadDone, &SceneTransitionerEventOnce::onLoadDone, sceneName);
  }
  window->Close();
}

void SceneTransitioner::ReportProgress(float progress) {
  SetProgressUI(progress);
  Raise(&SceneTransitionerEvent::onProgressChanged, &SceneTransitionerEventOnce::onProgressChanged, progress);
}

void SceneTransitioner::ShowWhileLoading(bool shown) const {
  for (const Ref<GameObject> object : listDeactiveWhenWaitSceneActivation) object->SetActive(shown);
}

}  // namespace rq::Norvo::SceneTransitionerSystem
