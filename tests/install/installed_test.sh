#!/usr/bin/env bash
# Installs the game into a prefix, moves the prefix, and checks what a desktop reads there and that the moved program
# plays from its own data, not from the checkout that it was built from.
set -euo pipefail
build=$(realpath "$1")
source "$(dirname "$0")/../support/desktop_test.sh"

# A prefix on no one's PATH, whose name needs quoting in a desktop entry.
first='first "$HOME" `x` 100%'
cmake --install "$build" --prefix "$work/$first" >/dev/null
id=org.rovatquendle.RovatQuendle

# The desktop entry's command, unescaped as a desktop does: a string's escapes, then a shell's double quotes.
command=$(sed -n 's/^Exec=//p' "$first/share/applications/$id.desktop")
command=${command//\\\\/\\}
eval "arguments=(${command//%%/%})"
[[ ${#arguments[@]} == 1 && ${arguments[0]} == "$work/$first/games/rovat-quendle" ]] ||
  fail "the desktop entry starts '${arguments[*]}'"
PATH=/usr/bin:/bin "${arguments[0]}" --version >/dev/null || fail "the desktop entry's command does not run"

mv "$first" moved
prefix=$work/moved

[[ -x $prefix/games/rovat-quendle ]] || fail "the program is not under games/"
[[ -f $prefix/share/rovat-quendle/settings.yaml ]] || fail "the data is not under share/rovat-quendle"
for size in 16 24 32 48 64 128 256 512; do
  file "$prefix/share/icons/hicolor/${size}x$size/apps/$id.png" | grep -q "PNG image data, $size x $size" ||
    fail "no $size-pixel icon"
done
[[ -f $prefix/share/icons/hicolor/scalable/apps/$id.svg ]] || fail "no scalable icon"
zcat "$prefix/share/man/man6/rovat-quendle.6.gz" >manual
grep -qF 'data\-dir' manual || fail "the manual page lacks the flags"
desktop-file-validate "$prefix/share/applications/$id.desktop"
grep -qx 'X-Purism-FormFactor=Workstation;Mobile;' "$prefix/share/applications/$id.desktop" ||
  fail "the desktop entry does not offer the game to phones"
appstreamcli validate --no-net --explain "$prefix/share/metainfo/$id.metainfo.xml" >appstream ||
  fail "the metadata is not valid: $(<appstream)"

# The moved data names a scene that does not exist, which only a program that reads it complains of.
echo "firstScene: Nowhere" >>"$prefix/share/rovat-quendle/settings.yaml"
Xvfb -displayfd 3 -screen 0 720x1280x24 -noreset 3>display 2>/dev/null &
for _ in $(seq 100); do [[ -s display ]] && break || sleep 0.1; done
export DISPLAY=:$(<display)
output=$(timeout 60 "$prefix/games/rovat-quendle" 2>&1) && fail "the moved program played on the checkout's data"
[[ $output == *Nowhere* ]] || fail "the moved program did not read its own data: $output"
