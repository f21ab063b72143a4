#pragma once

#include "games/rovat/common/mode_base.h"

namespace rq {
class Image;
class Puppet;
}  // namespace rq

namespace rq::RovatJigsaw {

class JigsawBoard;
class JigsawController;
class JigsawPieceSandBox;

/// Runs a level of the jigsaw: shows the picture, breaks it up, and counts the moves until it is whole or they run out.
class RovatJigsawMode final : public Rovat::ModeBase {
 public:
  static constexpr char STATE_NAME_playing[] = "playing";

  RovatJigsawMode() : ModeBase(Rovat::jigsawProfile) {}

  void Describe(Fields& fields) override;

  Ref<RovatJigsaw::JigsawBoard> JigsawBoard() const;

  void UpdateMoveCounter();
  /// Puts the tray under its point of the UI and across the screen, scaled down where that is narrow.
  void UpdateJigsawSandboxTransform();
  /// Counts a move, while the level is being played. The move that completes the picture wins even as the last.
  void JigsawController_OnPutPieceInGrid_WithNewPosInGrid();
  void ButtonAddMove_OnClick();

 private:
  void Awake() override;
  void Start() override;
  void Update() override;
  void BuildGraph() override;
  Ref<GameObject> CoinOrigin() const override;

  void Lobby_OnStateEnter();
  void FitToScreen();
  void SetPlaying(bool playing);
  Timeline PrePlayingTimeline();
  void PreLose_OnStateEnter();
  Timeline PreWinTimeline();

  Ref<JigsawController> jigsawController;
  Ref<JigsawPieceSandBox> jigsawSandbox;
  Ref<GameObject> jigsawSandboxPointRelativeScreen;
  Ref<GameObject> lobbyUI;
  Ref<GameObject> playingUI;
  Ref<Text> textMoveCounter;
  Ref<Button> buttonAddMove;
  Ref<Image> imagePreviewAnswer;
  Ref<GameObject> winUI;
  Ref<GameObject> loseUI;
  Ref<GameObject> textOutOfMove;
  Ref<Puppet> onlooker;  ///< Rovat, who cheers or rages at the outcome.
  Ref<Norvo::AudioSystem::AudioAsset> dealSfx;

  int maxNumberMove = 0;
  int currentNumberMove = 0;
  Vec2 fittedScreenSize{0};
};

}  // namespace rq::RovatJigsaw
