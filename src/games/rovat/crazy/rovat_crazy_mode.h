#pragma once

#include "games/rovat/common/mode_base.h"

namespace rq {
class Graphic;
class Image;
namespace Norvo::UI::ProgressSystem {
class Progressor;
}
}  // namespace rq

namespace rq::RovatCrazy {

class Gun;
class RovatCrazyCharacter;

/// The slingshot game: cure the raging Rovat with medicine before the time runs out.
class RovatCrazyMode final : public Rovat::ModeBase {
 public:
  static constexpr int playingTimeAddByAds = 10;
  static constexpr int bulletsAddByAds = 10;

  RovatCrazyMode() : ModeBase(Rovat::crazyProfile) {}

  void Describe(Fields& fields) override;

  /// Each stops the clock for an advertisement, and grants its boost if that is watched to the end.
  void ButtonAddPlayingTimeByAds_OnClick();
  void ButtonAddBulletByAds_OnClick();

  /// Each refreshes a counter, which flashes while it shows a number to worry about.
  void UpdateTimerUI();
  void UpdateBulletAmountUI();

  Vec3 ConvertBossSpawnPointToWorldPoint() const;

 private:
  void Awake() override;
  void Start() override;
  void BuildGraph() override;
  Ref<GameObject> CoinOrigin() const override;

  void Lobby_OnStateEnter();
  Timeline PrePlayingTimeline();
  void Playing_OnStateEnter();
  void Playing_OnStateUpdate();
  void Playing_OnStateExit();
  void PreLose_OnStateEnter();
  Timeline PreWinTimeline();
  Timeline BoostTimeline(std::string reason, Action grant);
  void AddPlayingTime();
  void AddBullets();
  /// Turns the graphic red and then white again, each in `seconds`. The flag, a member, is clear for that long.
  void Flash(bool& canDoColor, Ref<Graphic> graphic, float seconds);

  Ref<RovatCrazyCharacter> rovatCharacter;
  float rovatCharacterMoveSpeedMin = 2;  ///< When play starts.
  float rovatCharacterMoveSpeedMax = 4;  ///< When the time runs out.
  Ref<Gun> gun;
  Ref<GameObject> lobbyUI;
  Ref<GameObject> bossSpawnPoint;  ///< On a canvas.
  Ref<GameObject> playingUI;
  Ref<GameObject> hint;  ///< Goes with the first shot, or when play ends without one.
  Ref<Norvo::UI::ProgressSystem::Progressor> progressorBossHpBar;
  Ref<Text> textPlayingTimer;
  Ref<Image> imagePlayingTimer;
  Ref<Text> textCurrentBulletAmount;
  Ref<Button> buttonAddPlayingTimeByAds;
  Ref<Text> textValueAddPlayingTimeByAds;
  Ref<Button> buttonAddBulletByAds;
  Ref<Text> textValueAddBulletByAds;
  Ref<GameObject> textTimeout;
  Ref<Norvo::AudioSystem::AudioAsset> timeOutSfx;
  Ref<Norvo::AudioSystem::AudioAsset> boostSfx;

  float maxPlayingTime = 0;
  float remainingPlayingTime = 0;
  bool isPausePlayingTime = false;
  bool timeOutStarted = false;
  bool canDoColorTimer = true;
  bool canDoColorBulletAmount = true;
};

}  // namespace rq::RovatCrazy
