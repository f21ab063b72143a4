#!/usr/bin/env bash
# Opens the real window on a virtual display, clicks in it, and checks how the program refuses to start and how it ends.
# Then plays the shipped game from its first launch into a mini-game.
set -euo pipefail
game=$(realpath "$1")
assets=$(cd "$(dirname "$0")/../assets" && pwd)
source "$(dirname "$0")/../support/desktop_test.sh"
echo "{firstScene: Showcase, assetRoots: ['$assets']}" >showcase.yaml

eventually() {
  for _ in $(seq 600); do
    "$@" && return
    sleep 0.1
  done
  fail "never so: $*"
}

# refuses COMPLAINT FLAGS...: the game ends with a failure and that one line.
refuses() {
  local complaint=$1 output
  shift
  output=$("$game" "$@" 2>&1) && fail "started in spite of: $complaint"
  [[ $output == *"$complaint"* && $output != *$'\n'* ]] || fail "expected one line with '$complaint', got: $output"
}

# shows X Y RRGGBB: that pixel of the display has that colour.
shows() {
  local header=$(($(stat -c %s Xvfb_screen0) - 1280 * 1000 * 4))
  [[ $(od -An -tx4 -N4 -j $((header + ($2 * 1280 + $1) * 4)) Xvfb_screen0) == *$3 ]]
}

refuses "no display"
refuses "Cannot write to the data folder" --data-dir showcase.yaml/saves

Xvfb -displayfd 3 -screen 0 1280x1000x24 -fbdir . -noreset 3>display 2>/dev/null &
eventually test -s display
export DISPLAY=:$(<display)
LIBGL_DRIVERS_PATH=$work __EGL_VENDOR_LIBRARY_DIRS=$work refuses "OpenGL ES 3 or 2"
refuses "missing.yaml" --settings missing.yaml
echo "firstScene: Nowhere" >nowhere.yaml
refuses "Nowhere" --settings nowhere.yaml
echo "save: {keyTemplate: ''}" >no_key.yaml
refuses 'no_key.yaml:1: keyTemplate: the setting "save.keyTemplate" must not be empty' --settings no_key.yaml

"$game" --settings showcase.yaml >terminal 2>&1 &
running=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name "Rovat & Quendle")
refuses "already running" --settings showcase.yaml

# Hidden, as a minimised window is, the game pauses and all but leaves the processor alone.
busy_ticks() { awk '{print $14 + $15}' /proc/$running/stat; }
xdotool windowunmap "$window"
sleep 0.5
idle_from=$(busy_ticks)
sleep 2
(($(busy_ticks) - idle_from <= 20)) || fail "a hidden window kept the processor busy"
xdotool windowmap "$window"

# A wide window shows a 720 x 960 picture, and beside it the picture's edges carried on, never bare black. A click
# far along the slider fills it.
xdotool windowmove "$window" 0 0 windowsize "$window" 1200 960
eventually shows 825 850 fff3dc
eventually shows 700 625 2e2150
for x in 5 230 970 1195; do ! shows $x 480 000000 || fail "the side of the window at $x is bare black"; done
xdotool mousemove 780 622 click 1
eventually shows 700 625 52c79a

# A window narrower than 9:21 shows the picture between filled bands above and below, and clicks still land exactly:
# one near the slider's start empties it back to there.
xdotool windowsize "$window" 300 1000
eventually shows 180 579 52c79a
for y in 40 970; do ! shows 150 $y 000000 || fail "the window at height $y is bare black"; done
xdotool mousemove 100 579 click 1
eventually shows 180 579 2e2150
shows 70 579 52c79a || fail "the click emptied the slider past where it landed"

kill -TERM $running
wait $running || fail "SIGTERM did not end the game properly"
[[ -f data/rovat-quendle/game.log ]] || fail "there is no log"
[[ ! -s terminal ]] || fail "the terminal was not quiet: $(<terminal)"
grep -q "draws with OpenGL ES 3 on .*, by way of GLX on X11" data/rovat-quendle/game.log ||
  fail "the window does not draw with OpenGL ES 3 by way of GLX"

# opens_on DISPLAY WHAT FLAGS...: the game opens its window there, says that it draws with WHAT, and ends properly.
# Leaves the window's size in `opened`.
opens_on() {
  local display=$1 what=$2 log=data/rovat-quendle/game.log
  shift 2
  rm -f $log
  DISPLAY=$display "$game" --settings showcase.yaml "$@" &
  local running=$! window
  window=$(DISPLAY=$display timeout 60 xdotool search --sync --onlyvisible --name "Rovat & Quendle")
  opened=$(DISPLAY=$display xdotool getwindowgeometry "$window" | grep -o '[0-9]*x[0-9]*')
  eventually grep -q "draws with" $log
  kill -TERM $running
  wait $running || fail "the game did not end properly"
  grep -q "draws with $what" $log || fail "expected it to draw with $what: $(grep "draws with" $log)"
}

# Where the X server has no GLX, EGL still draws; and OpenGL ES 2 is there for the asking.
Xvfb -displayfd 3 -screen 0 1280x1000x24 -extension GLX -noreset 3>display_without_glx 2>/dev/null &
eventually test -s display_without_glx
opens_on ":$(<display_without_glx)" "OpenGL ES 2 on .*, by way of EGL on X11" --gles2

# A phone's screen is taller than wide, and the window fills it. Many a phone's driver offers only OpenGL ES 2, as
# Mesa's then do.
Xvfb -displayfd 3 -screen 0 540x960x24 -noreset 3>portrait_display 2>/dev/null &
eventually test -s portrait_display
MESA_GLES_VERSION_OVERRIDE=2.0 opens_on ":$(<portrait_display)" "OpenGL ES 2 on OpenGL ES 2.0"
[[ $opened == 540x960 ]] || fail "the window opened at $opened on a portrait display of 540x960"

# click_on X Y RRGGBB: clicks there once that colour shows and has come to rest.
click_on() {
  eventually shows "$@"
  sleep 1
  xdotool mousemove "$1" "$2" click 1
}

"$game" --data-dir player &
running=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name "Rovat & Quendle")
xdotool windowmove "$window" 0 0 windowsize "$window" 720 960
click_on 200 780 52c79a # Accept.
eventually grep -q open_app player/game.log
click_on 262 825 52c79a # Play.
click_on 580 690 fff3dc # Quendle.
click_on 150 440 b8365f # His trap cellar.
eventually grep -q start_quendle_trap player/game.log
kill -INT $running
wait $running || fail "SIGINT did not end the game properly"
[[ -s player/SaveGame/FileSplit/db.0/db.dat ]] || fail "no save was written"
! grep " exception: " player/game.log || fail "the log has exceptions"
