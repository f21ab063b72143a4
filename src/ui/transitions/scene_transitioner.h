#pragma once

#include <string>
#include <vector>

#include "base/immortal.h"
#include "core/rx/subject.h"
#include "ui/windows/window.h"

namespace rq {
class Image;
class Sprite;
namespace Norvo::UI::ProgressSystem {
class Progressor;
}  // namespace Norvo::UI::ProgressSystem
}  // namespace rq

namespace rq::Norvo::SceneTransitionerSystem {

/// Loads a scene behind a loading window with a progress bar. It survives the load; unless it is the default one, it
/// goes when its window has closed. When the scene cannot be loaded the window closes again on the old one.
class SceneTransitioner final : public Component {
 public:
  using LoadEvent = rq::Event<const std::string&>;
  using ProgressEvent = rq::Event<float>;

  struct SceneTransitionerEvent {
    void Describe(Fields& fields);

    LoadEvent onLoadStart;
    LoadEvent onLoadDone;
    LoadEvent onTransitionEnd;
    ProgressEvent onProgressChanged;
  };

  /// Each is called the next time only.
  struct SceneTransitionerEventOnce {
    LoadEvent::Listener onLoadStart;
    LoadEvent::Listener onLoadDone;
    LoadEvent::Listener onTransitionEnd;
    ProgressEvent::Listener onProgressChanged;
  };

  struct SharedEvents : SceneTransitionerEvent {
    RxSystem::Subject<std::string> onTransitionStart;  ///< When the window begins to open.
  };

  /// For every transitioner; they are told after the instance's own.
  static SharedEvents& Event() { return Immortal<SharedEvents>(); }
  static SceneTransitionerEventOnce& EventOnce() { return Immortal<SceneTransitionerEventOnce>(); }

  /// Created on first use and kept for the run.
  static Ref<SceneTransitioner> Default();
  static bool HasDefault() { return static_cast<bool>(m_default); }

  void Describe(Fields& fields) override;

  /// Opens the window and then loads; if it is open already, loads at once. Both forms put the backdrop and the minimum
  /// duration back to their defaults, so set those afterwards.
  void LoadSceneAsync(std::string sceneName);
  /// With false, the loaded scene waits behind the window until `SetAllowSceneActivation`.
  void LoadSceneAsync(std::string sceneName, bool allowSceneActivation);
  void SetAllowSceneActivation();

  void SetMainBackground(Ref<Sprite> background);
  /// Real seconds from the start of the load to the closing of the window.
  void SetMinDuration(float duration) { minDuration = duration; }
  void SetProgressUI(float progress);
  float GetAnimateProgressUI() const;

  Ref<WindowSystem::Window> Window() const { return window; }
  Ref<UI::ProgressSystem::Progressor> Progressor() const { return progressor; }

  SceneTransitionerEvent instanceEvent;
  SceneTransitionerEventOnce instanceEventOnce;

 private:
  void Awake() override;
  void InitIfNot();
  void BeginTransition(std::string sceneName, bool allowSceneActivation);
  void SetParameterToDefault();

  void OnViewOpen();
  void OnViewOpened();
  void OnViewClosed();
  Timeline Load(std::string sceneName);
  void ReportProgress(float progress);
  void ShowWhileLoading(bool shown) const;

  template <class Argument, class Listeners, class Once>
  void Raise(Listeners SceneTransitionerEvent::* listeners, Once SceneTransitionerEventOnce::* once, Argument argument);

  static inline Ref<SceneTransitioner> m_default;

  bool isDefault = false;
  Ref<WindowSystem::Window> window;
  Ref<UI::ProgressSystem::Progressor> progressor;
  Ref<Image> mainBackground;
  float minDuration = 1;
  std::vector<Ref<GameObject>> listDeactiveWhenWaitSceneActivation;

  std::string m_sceneToLoad;
  bool m_allowSceneActivation = true;
  Ref<Sprite> m_defaultMainBackground;
  float m_defaultMinDuration = 0;
  bool m_inited = false;
  float m_progressUI = 0;
};

}  // namespace rq::Norvo::SceneTransitionerSystem
