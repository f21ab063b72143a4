/*
 * Drives a jigsaw level as a graph of states. The lobby builds the board from the level's row,
 * pre_playing leaves the picture on show for a while and then deals the pieces into the tray, and
 * playing turns dragging on. From there, drops in new cells use up moves and lead through pre_win
 * to win or through pre_lose to lose. The camera box and the tray are fitted when a level is set
 * up and again whenever the screen size changes.
 */
#include "games/rovat/jigsaw/rovat_jigsaw_mode.h"

#include <algorithm>

#include "engine/animation/puppet.h"
#include "engine/animation/tweens.h"
#include "engine/gui/button.h"
#include "engine/gui/image.h"
#include "engine/gui/text.h"
#include "engine/host/screen.h"
#include "games/rovat/common/screen_point.h"
#include "games/rovat/jigsaw/jigsaw_board.h"
#include "games/rovat/jigsaw/jigsaw_controller.h"
#include "games/rovat/jigsaw/jigsaw_piece_sand_box.h"
#include "games/rovat/jigsaw/rovat_jigsaw_level_table.h"
#include "ui/screen/screen_in_world.h"

namespace rq::RovatJigsaw {
namespace {

using Norvo::AudioSystem::AudioAssetExtension::PlayIfSet;

constexpr float kRoomBesideBoard = 1.5F;  // Both sides together, in cells.
// Width over height, so a view 9 wide is 16 high.
constexpr float kViewAspect = 0.5625F;
constexpr float kLeastTrayWidth = 6;  // In its own units.
constexpr int kAddedMoves = 5;
constexpr float kLookSeconds = 2;
constexpr float kPopScale = 1.1F;
constexpr float kPopSeconds = 0.1F;
constexpr float kSecondsAfterPops = 0.3F;

// Swells the piece, shrinks it back to full size and then hides it, which takes two lots of
// kPopSeconds. The object is only deactivated, not destroyed.
void PopAway(Ref<GameObject> piece) {
  Sequence(piece)
      .Append(Tweens::Scale(piece, kPopScale, kPopSeconds).SetEase(Ease::OutSine))
      .Append(Tweens::Scale(piece, 1, kPopSeconds).SetEase(Ease::InSine))
      .OnComplete([piece] { piece->SetActive(false); });
}

}  // namespace

void RovatJigsawMode::Describe(Fields& fields) {
  ModeBase::Describe(fields);
  fields("jigsawController", jigsawController);
  fields("jigsawSandbox", jigsawSandbox);
  fields("jigsawSandboxPointRelativeScreen", jigsawSandboxPointRelativeScreen);
  fields("lobbyUI", lobbyUI);
  fields("playingUI", playingUI);
  fields("textMoveCounter", textMoveCounter);
  fields("buttonAddMove", buttonAddMove);
  fields("imagePreviewAnswer", imagePreviewAnswer);
  fields("winUI", winUI);
  fields("loseUI", loseUI);
  fields("textOutOfMove", textOutOfMove);
  fields("onlooker", onlooker);
  fields("dealSfx", dealSfx);
}

Ref<JigsawBoard> RovatJigsawMode::JigsawBoard() const { return jigsawController->JigsawBoard(); }

void RovatJigsawMode::Awake() {
  ModeBase::Awake();
  buttonAddMove->onClick.Add(this, &RovatJigsawMode::ButtonAddMove_OnClick);
  jigsawController->onPutPieceInGrid_WithNewPosInGrid.Add(
      this, &RovatJigsawMode::JigsawController_OnPutPieceInGrid_WithNewPosInGrid);
}

// The panels and dragging are switched off before the graph starts, because entering a state can
// switch them on again.
void RovatJigsawMode::Start() {
  lobbyUI->SetActive(false);
  loseUI->SetActive(false);
  SetPlaying(false);
  mainGraph->StartGraph();
  PlayMusic();
}

void RovatJigsawMode::Update() {
  if (Screen::Size() != fittedScreenSize) FitToScreen();
}

// Exit handlers undo what entering showed or enabled. Leaving playing therefore stops dragging at
// once, whether the level was won or lost.
void RovatJigsawMode::BuildGraph() {
  AddState("lobby", {-175, -100}, {this, &RovatJigsawMode::Lobby_OnStateEnter})
      .RegisterOnStateExit({this, [this] { lobbyUI->SetActive(false); }});
  AddState("pre_playing", {42, 9}, {this, [this] { StartTimeline(PrePlayingTimeline()); }});
  AddState(STATE_NAME_playing, {208, 135}, {this, [this] { SetPlaying(true); }}).RegisterOnStateExit({this, [this] {
                                                                                                        SetPlaying(
                                                                                                            false);
                                                                                                      }});
  AddState("pre_lose", {61, 298}, {this, &RovatJigsawMode::PreLose_OnStateEnter});
  AddState("pre_win", {376, 313}, {this, [this] { StartTimeline(PreWinTimeline()); }});
  AddState("win", {536, 420}, {this, [this] { StartTimeline(WinTail(WatchCoinsFly())); }});
  AddState("lose", {-92, 395}, {this, [this] { StartTimeline(LoseTail()); }});

  // Several transitions share the "finished" trigger and are told apart by the state they leave,
  // so a timeline need not know what follows it.
  mainGraph->AddTransition("lobby", "play", "pre_playing");
  mainGraph->AddTransition("pre_playing", "finished", STATE_NAME_playing);
  mainGraph->AddTransition(STATE_NAME_playing, "all_piece_correct", "pre_win");
  mainGraph->AddTransition(STATE_NAME_playing, "out_of_move", "pre_lose");
  mainGraph->AddTransition("pre_lose", "finished", "lose");
  mainGraph->AddTransition("pre_win", "finished", "win");
}

Ref<GameObject> RovatJigsawMode::CoinOrigin() const { return JigsawBoard()->Object(); }

// Sets the level up and moves straight on to pre_playing. The trigger comes last because the next
// state deals out the pieces spawned here. A level without a row returns early, so the lobby stays
// up and no trigger is set.
void RovatJigsawMode::Lobby_OnStateEnter() {
  BeginLevel();
  lobbyUI->SetActive(true);
  const RovatJigsawLevelRow* row = RovatJigsawLevelTable::GetRowByIdWithLog(currentLevel);
  if (!row) return;

  maxNumberMove = currentNumberMove = row->numberMove;
  UpdateMoveCounter();
  auto& board = *JigsawBoard();
  board.boardWidth = row->width;
  board.boardHeight = row->height;
  board.SpawnPieces();
  board.SetAnswerSprite(row->AnswerSprite());
  board.SetActiveAnswerImage(false);
  // Update refits only when the screen size changes, so a new board size needs this call of its
  // own.
  FitToScreen();
  imagePreviewAnswer->SetSprite(row->AnswerSprite());
  mainGraph->SetTrigger("play");
}

// The box is the board's width plus the margin, with the height following from the aspect: a board
// 4 wide asks for 5.5 by about 9.8. The tray comes after the box because it is laid out from the
// camera's view size.
void RovatJigsawMode::FitToScreen() {
  fittedScreenSize = Screen::Size();
  const float width = JigsawBoard()->Size().x + kRoomBesideBoard;
  ScreenInWorld::Instance()->SetBoxSizeInWorldEnvelopeScreen({width, width / kViewAspect});
  UpdateJigsawSandboxTransform();
}

// The width is divided by the scale so that the scaled tray still spans the view. A view 4.5 wide
// gives scale 0.75 and width 6, which shows as 4.5; a view 9 wide keeps scale 1 and width 9.
void RovatJigsawMode::UpdateJigsawSandboxTransform() {
  const float visibleWidth = CurrentCamera()->ViewSize().x;
  const float scale = std::min(1.0F, visibleWidth / kLeastTrayWidth);
  jigsawSandbox->GetTransform().SetPosition(Rovat::WorldPointUnder(*jigsawSandboxPointRelativeScreen));
  jigsawSandbox->GetTransform().SetLocalScale({scale, scale, 1});
  jigsawSandbox->SetWidth(visibleWidth / scale);
}

void RovatJigsawMode::SetPlaying(bool playing) {
  playingUI->SetActive(playing);
  jigsawController->SetEnabled(playing);
}

// Runs while dragging is still off, so the player can only look until the pieces are in the tray
// and the graph moves on.
Timeline RovatJigsawMode::PrePlayingTimeline() {
  co_await Seconds(kLookSeconds);
  const auto pieces = JigsawBoard()->GetAllPiece();
  // Moving a piece into the tray does not touch its cell, so the cell is cleared here.
  for (const Ref<JigsawPiece> piece : pieces) piece->SetCurrentPosInGridToUndefined();
  jigsawSandbox->HoldListPieceAndRandomIndex(pieces);
  PlayIfSet(dealSfx);
  mainGraph->SetTriggerFinished();
}

// Shows the moves left over the budget, such as 7/10.
void RovatJigsawMode::UpdateMoveCounter() {
  textMoveCounter->SetText(fmt::format("{}/{}", currentNumberMove, maxNumberMove));
}

void RovatJigsawMode::JigsawController_OnPutPieceInGrid_WithNewPosInGrid() {
  if (CurrentStateName() != STATE_NAME_playing) return;
  // The floor at 0 means that a level with no moves to begin with still reaches the out_of_move
  // test on its first counted drop.
  currentNumberMove = std::max(0, currentNumberMove - 1);
  UpdateMoveCounter();
  if (JigsawBoard()->IsAllPieceInCorrectPosInGrid()) {
    mainGraph->SetTrigger("all_piece_correct");
  } else if (currentNumberMove == 0) {
    mainGraph->SetTrigger("out_of_move");
  }
}

// Raising both numbers keeps the count of used moves the same: 3/10 becomes 8/15, with 7 used
// either way.
void RovatJigsawMode::ButtonAddMove_OnClick() {
  maxNumberMove += kAddedMoves;
  currentNumberMove += kAddedMoves;
  UpdateMoveCounter();
}

void RovatJigsawMode::PreLose_OnStateEnter() {
  loseUI->SetActive(true);
  onlooker->Play("Angry_Idle", true);
  StartTimeline(PreLoseTimeline(textOutOfMove));
}

Timeline RovatJigsawMode::PreWinTimeline() {
  PlayIfSet(winSfx);
  winUI->SetActive(true);
  onlooker->Play("Talk", true);
  // The whole picture is switched on before the pieces go, so it is there when they have vanished.
  JigsawBoard()->SetActiveAnswerImage(true);
  for (const Ref<JigsawPiece> piece : JigsawBoard()->GetAllPiece()) {
    PopAway(piece->Object());
    // A pop lasts twice this wait, so each piece starts while the one before is shrinking. Twelve
    // pieces take 1.2 seconds, and the pause after the loop outlasts the last pop.
    co_await Seconds(kPopSeconds);
  }
  co_await Seconds(kSecondsAfterPops);
  mainGraph->SetTriggerFinished();
}

}  // namespace rq::RovatJigsaw
