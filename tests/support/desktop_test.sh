# Sourced by the tests that run the real program: a work folder of their own, removed at the end with whatever they
# started, an environment with no display or data of the developer's, and `fail`.
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$work"' EXIT
cd "$work"
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER XDG_RUNTIME_DIR
export XDG_DATA_HOME=$work/data
# The system's display and sound libraries keep memory to the end.
export ASAN_OPTIONS=detect_leaks=0

fail() {
  echo "FAILED: $*" >&2
  exit 1
}
