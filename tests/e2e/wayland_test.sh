#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The game as a native Wayland client: weston's headless back end as the
# compositor, the program started on it, still running after a few seconds,
# and a screenshot that shows more than one colour. The protocol log shows
# what the compositor is told: the first settings dialog is a child of the
# main window (so a desktop places it over the board), and both windows have
# one size only (so a desktop offers no maximising).
#
#   wayland_test.sh PROGRAM DATA SCREENSHOT
set -u

programm=$1 daten=$2 bild=$3

tmp=$(mktemp -d)
weston_pid=""
spiel_pid=""
aufraeumen() {
    [ -n "$spiel_pid" ] && kill "$spiel_pid" 2>/dev/null
    [ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$tmp"
}
trap aufraeumen EXIT

export XDG_RUNTIME_DIR="$tmp/laufzeit"
mkdir -m 700 "$XDG_RUNTIME_DIR"
# --debug allows weston-screenshooter; pixman needs no graphics card.
weston --backend=headless-backend.so --use-pixman --debug --socket=wupe-test \
    --width=1024 --height=768 >"$tmp/weston.log" 2>&1 &
weston_pid=$!
i=0
while [ ! -S "$XDG_RUNTIME_DIR/wupe-test" ] && [ "$i" -lt 100 ]; do
    sleep 0.1
    i=$((i + 1))
done
if [ ! -S "$XDG_RUNTIME_DIR/wupe-test" ]; then
    cat "$tmp/weston.log"
    echo "FAILED: weston did not start"
    exit 1
fi

cp -r "$daten" "$tmp/spiel"
(cd "$tmp/spiel" && exec env -u DISPLAY WAYLAND_DISPLAY=wupe-test QT_QPA_PLATFORM=wayland \
    SDL_AUDIODRIVER=dummy WAYLAND_DEBUG=client "$programm") >"$tmp/spiel.log" 2>&1 &
spiel_pid=$!
sleep 4
if ! kill -0 "$spiel_pid" 2>/dev/null; then
    cat "$tmp/spiel.log"
    echo "FAILED: the game ended under Wayland"
    exit 1
fi

(cd "$tmp" && WAYLAND_DISPLAY=wupe-test weston-screenshooter) >"$tmp/schirm.log" 2>&1
foto=$(ls "$tmp"/wayland-screenshot-*.png 2>/dev/null | head -n 1)
if [ -z "$foto" ]; then
    cat "$tmp/schirm.log"
    echo "FAILED: no screenshot"
    exit 1
fi
cp "$foto" "$bild"
# The game's window and its first dialog on the desktop: many colours, not
# an empty screen.
farben=$(convert "$foto" -format '%k' info:)
if [ "$farben" -lt 50 ]; then
    echo "FAILED: the screenshot shows $farben colours only ($bild)"
    exit 1
fi
echo "the game runs under Wayland; screenshot with $farben colours: $bild"

# The protocol requests the game sent for the window titled $1.
fenster() {
    grep -o "xdg_toplevel@[0-9]*\.set_title(\"$1\")" "$tmp/spiel.log" | head -n 1 |
        sed 's/^xdg_toplevel@\([0-9]*\)\..*/\1/'
}
haupt=$(fenster "Wu-Pe")
dialog=$(fenster "Einstellungen Wu-Pe")
if [ -z "$haupt" ] || [ -z "$dialog" ]; then
    echo "FAILED: the main window ($haupt) or the settings dialog ($dialog) never got a title"
    exit 1
fi
if ! grep -q "xdg_toplevel@$dialog\.set_parent(xdg_toplevel@$haupt)" "$tmp/spiel.log"; then
    echo "FAILED: the settings dialog is not a child of the main window"
    exit 1
fi
for f in "$haupt" "$dialog"; do
    min=$(grep -o "xdg_toplevel@$f\.set_min_size([0-9, ]*)" "$tmp/spiel.log" | tail -n 1 | sed 's/.*(//')
    max=$(grep -o "xdg_toplevel@$f\.set_max_size([0-9, ]*)" "$tmp/spiel.log" | tail -n 1 | sed 's/.*(//')
    if [ -z "$min" ] || [ "$min" != "$max" ] || [ "$min" = "0, 0)" ]; then
        echo "FAILED: window $f may change its size: minimum ($min, maximum ($max"
        exit 1
    fi
done
echo "the settings dialog is a child of the main window; both have one size"
