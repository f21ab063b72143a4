#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "games/rovat/common/mode_profile.h"
#include "toolkit/fsm/action_state.h"
#include "toolkit/fsm/fsm_graph.h"
#include "ui/audio/audio_asset.h"

namespace rq {
class Button;
class Camera;
class JumpScare;
class Text;
namespace MoneyDisplayerSystem {
class MoneyDisplayer;
}
}  // namespace rq

namespace rq::Rovat {

class PopupLoseMode;
class PopupWinMode;

/// Base of the three mode controllers: the steps with which a level starts, is won, is lost and is left. A subclass
/// that overrides `Describe` or `Awake` calls this class's first.
class ModeBase : public Component {
 public:
  static constexpr int coinReward_Win = 10;

  static Ref<Camera> CurrentCamera();

  void Describe(Fields& fields) override;

  const ModeProfile& Profile() const { return profile; }
  int CurrentLevel() const { return currentLevel; }
  std::string_view CurrentStateName() const { return mainGraph->CurrentStateName(); }

  /// Each leaves the scene after an interstitial, whatever becomes of that. Only the first of two requests counts.
  void ButtonBack_OnClick();
  void PopupLose_ClickReplay() { Leave("lose_replay", ReplayGame); }
  void PopupLose_ClickHome() { Leave("lose_home", BackToHome); }
  void PopupWin_ClickNext() { Leave("win_next", {this, &ModeBase::PlayNextLevel}); }
  void PopupWin_ClickHome() { Leave("win_home", BackToHome); }

  static void ReplayGame();
  void PlayNextLevel();
  static void BackToHome();

 protected:
  explicit ModeBase(ModeProfile& profile) : profile(profile) {}

  /// Builds the graph, and binds the back button and the result windows.
  void Awake() override;

  /// Empties the graph, hands it to the driver and has `BuildGraph` fill it.
  void InitMainGraph();
  /// Adds the mode's states and transitions, among them the entry state "lobby".
  virtual void BuildGraph() = 0;
  Norvo::FsmSystem::ActionState& AddState(std::string name, Vec2 position, Action onEnter);

  /// Loops the music, fading it in.
  void PlayMusic();
  /// Takes up the selected level, reports its start and shows its number.
  void BeginLevel();

  /// Grants at once what the player has earned and is still being shown, by default the win of a "pre_win" state. It is
  /// called whenever the show may not get to its end: on Back, and at a pause, which also comes before quitting.
  virtual void SettleEarnings();
  /// Where in the world a won level's coins fly from. A mode without one pays nothing for the level.
  virtual Ref<GameObject> CoinOrigin() const { return nullptr; }
  /// Saves, pays for and reports the win. Only the first call counts.
  void RecordWin();

  /// The "win" state. Input is blocked while `celebration` runs, between recording the win and opening its window.
  Timeline WinTail(Timeline celebration);
  /// The celebration of a mode that pays for the level.
  static Timeline WatchCoinsFly();

  /// A "pre_lose" state: with input blocked, pops `banner` in and scares; then fires "finished".
  Timeline PreLoseTimeline(Ref<GameObject> banner);
  /// Fades the music out and plays the jump scare to its end.
  Timeline ScareTimeline();
  /// The "lose" state. A mode that has not scared yet passes `scare`, which runs with input blocked.
  Timeline LoseTail(Timeline scare = {});

  ModeProfile& profile;
  const std::shared_ptr<Norvo::FsmSystem::FsmGraph> mainGraph = Norvo::FsmSystem::FsmGraph::Create();
  int currentLevel = 1;
  Ref<MoneyDisplayerSystem::MoneyDisplayer> coinDisplayer;
  Ref<Norvo::AudioSystem::AudioAsset> winSfx;

 private:
  void OnPause(bool paused) override;

  void Leave(std::string reason, Action exit);
  Timeline AfterInterstitial(std::string reason, Action then) const;
  void GiveMainCameraToLoseCanvas() const;

  Ref<Button> buttonBack;
  Ref<Text> textLevel;
  Ref<PopupLoseMode> popupLose;
  Ref<PopupWinMode> popupWin;
  Ref<JumpScare> jumpScare;
  Ref<Norvo::AudioSystem::AudioAsset> bgMusic;

  Ref<Norvo::AudioSystem::AudioSourceController> ascBgMusic;
  TimelineHandle crLeave;
  bool isWinRecorded = false;
};

}  // namespace rq::Rovat
