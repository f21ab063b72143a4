/*
 * Counts quick taps on one button and opens the code window when enough come in a row.
 */
#include "shell/cheats/button_open_enable_cheat.h"

#include "engine/gui/button.h"
#include "ui/windows/window_manager.h"

namespace rq::CheatSystem {
namespace {

using Norvo::WindowSystem::WindowManager;

constexpr int kTapsNeeded = 5;
constexpr double kLongestGap = 0.25;

}  // namespace

void ButtonOpenEnableCheat::Describe(Fields& fields) { fields("buttonEnableCheat", buttonEnableCheat); }

void ButtonOpenEnableCheat::Awake() { buttonEnableCheat->onClick.Add(this, &ButtonOpenEnableCheat::OnTap); }

void ButtonOpenEnableCheat::Update() {
  // Checked on each update: taps 0.2 s apart add up, while a gap of 0.3 s clears the count and the
  // next tap is the first again.
  if (Time::UnscaledNow() - lastTimeClick > kLongestGap) clickedButtonEnableCheat = 0;
}

void ButtonOpenEnableCheat::OnTap() {
  lastTimeClick = Time::UnscaledNow();
  if (++clickedButtonEnableCheat >= kTapsNeeded) WindowManager::OpenWindow("popup enable cheat");
}

}  // namespace rq::CheatSystem
